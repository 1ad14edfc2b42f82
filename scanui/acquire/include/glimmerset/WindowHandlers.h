// SPDX-License-Identifier: GPL-3.0-or-later
// The window manager's handlers of the bus's messages: the event handlers
// the bus delivers to, by target, and the command handlers the four
// forwards (PWCall and its kin) reach. The window manager installs them
// with the bus when the framework loads.
#pragma once

#include <toolbox/MacTypes.h>

SInt16 PWEvent(SInt16 message, long p1, long p2);
SInt16 SWEvent(SInt16 message, long p1, long p2);
SInt16 SJWEvent(SInt16 message, long p1, long p2);
SInt16 IWEvent(SInt16 message, long p1, long p2);
SInt16 AIEEvent(SInt16 message, long p1, long p2);
SInt16 WM_PWCommand(SInt16 message, SInt16 sender, long p1, long p2);
SInt16 WM_SWCommand(SInt16 message, SInt16 sender, long p1, long p2);
SInt16 WM_SJWCommand(SInt16 message, SInt16 sender, long p1, long p2);
SInt16 WM_IWCommand(SInt16 message, SInt16 sender, long p1, long p2);

// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's dust-removal controls: usable, or greyed with the
// help tag of the reason (DustRemovalControls.h).
#pragma once

#include <toolbox/MacTypes.h>

// The controls made usable, or greyed with the reason's help tag; without
// the scanner's infrared pass they are greyed for that whatever the reason.
void SetDustRemovalControls(SInt16 reason);

// SPDX-License-Identifier: GPL-3.0-or-later
// A request the X server refuses, made on a connection of its own as SDL
// makes its wake-ups: an event sent to a window already destroyed. Apart
// from the probe's code, as X's names clash with the toolbox's.
#pragma once

namespace probe {

// Sends the event and waits for the server's answer; false when no
// connection to the server could be opened.
bool SendToAWindowAlreadyGone();

}  // namespace probe

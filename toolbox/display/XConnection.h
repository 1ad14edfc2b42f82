// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's X connection, watched for its end. Xlib ends the process
// (exit) when the server goes away (a logout, a server restart, a remote
// session dropped); instead the display notes the loss, SDL's calls on the
// connection return, and the program ends in order. A request the server
// refuses is noted and the program goes on. Kept apart from the
// display's other code: X's names clash with the toolbox's.
#pragma once

struct SDL_Window;

namespace display {

// Watches the X connection SDL draws `window` through (once; nothing on a
// desktop that is not X).
void WatchConnection(SDL_Window* window);
// Whether the watched connection has ended; any thread may ask.
bool ConnectionLost();
// From now on a request the X server refuses (on any of the process's
// connections) is noted on standard error instead of ending the process.
void GoOnAfterRefusals();

}  // namespace display

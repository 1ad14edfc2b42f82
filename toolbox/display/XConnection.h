// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's X connection, watched for its end and waited on. Xlib ends
// the process (exit) when the server goes away (a logout, a server
// restart, a remote session dropped); instead the display notes the loss,
// SDL's calls on the connection return, and the program ends in order. A
// request the server refuses is noted and the program goes on. Kept apart
// from the display's other code: X's names clash with the toolbox's.
#pragma once

struct SDL_Window;

namespace display {

// Watches the X connection SDL draws `window` through (once a connection;
// nothing on a desktop that is not X).
void WatchConnection(SDL_Window* window);
// Stops watching, before SDL closes the connection.
void ForgetConnection();
// Whether a connection is watched (and can be waited on).
bool Watching();
// Whether the watched connection has ended; any thread may ask.
bool ConnectionLost();
// From now on a request the X server refuses (on any of the process's
// connections) is noted on standard error instead of ending the process.
void GoOnAfterRefusals();

// Runs `read`, in which SDL reads and handles what the desktop sent. When
// the connection breaks in it, `read` is left there and then (SDL would go
// on handling what came before the break, and some of its handlers do not
// survive a failed request) and the answer is false; false at once when
// the connection had ended before. After false SDL may not be called on
// the connection again: it is held by the call that was left.
bool ReadFromDesktop(void (*read)(void* data), void* data);
// Sleeps until the watched connection has something to read (true), or
// until WakeWait is called or `ms` milliseconds pass (-1: no limit).
bool WaitForConnection(int ms);
// Ends WaitForConnection's sleep, or the next one; any thread may call it.
void WakeWait();

}  // namespace display

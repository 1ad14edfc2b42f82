// SPDX-License-Identifier: GPL-3.0-or-later
// Xlib calls its I/O error handler when the server's connection breaks, and
// then the connection's exit handler, which by default ends the process
// with the exit handlers running under whatever the program was doing.
// Here both return: Xlib marks the connection broken and its later calls
// return at once, so the display can leave SDL alone from then on. Nothing
// here calls SDL: any event put into its queue wakes its wait through a
// second connection to the same dead server, whose exit handler is Xlib's.

#include "XConnection.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <X11/Xlib.h>

#include <atomic>

namespace {

std::atomic<bool> gLost{false};
std::atomic<Display*> gWatched{nullptr};

int NoteLoss(Display*) {
  gLost = true;
  return 0;
}

void KeepRunning(Display*, void*) {}

}  // namespace

namespace display {

void WatchConnection(SDL_Window* window) {
  if (gWatched) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display) return;
  gWatched = info.info.x11.display;
  XSetIOErrorExitHandler(info.info.x11.display, KeepRunning, nullptr);
  XSetIOErrorHandler(NoteLoss);
}

bool ConnectionLost() { return gLost; }

}  // namespace display

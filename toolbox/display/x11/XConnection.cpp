// SPDX-License-Identifier: GPL-3.0-or-later
// Xlib calls its I/O error handler when the server's connection breaks, and
// then the connection's exit handler, which by default ends the process
// with the exit handlers running under whatever the program was doing.
// Here both return: Xlib marks the connection broken and its later calls
// return at once, so the display can leave SDL alone from then on. Nothing
// here calls SDL: any event put into its queue wakes its wait through a
// second connection to the same dead server, whose exit handler is Xlib's.
//
// Xlib's default handler for a request the server refused ends the process
// too. The usual refusal is a request about a window already gone: SDL wakes
// a waiting thread by sending an event to a window through that second
// connection, and the main thread may have closed the window before the
// server reads the event. Such a request did nothing; the program notes the
// error and goes on.

#include "XConnection.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <X11/Xlib.h>

#include <atomic>
#include <cstdio>

namespace {

std::atomic<bool> gLost{false};
std::atomic<Display*> gWatched{nullptr};

int NoteLoss(Display*) {
  gLost = true;
  return 0;
}

void KeepRunning(Display*, void*) {}

int NoteRefusal(Display* display, XErrorEvent* error) {
  char text[160];
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "X request %d refused (%s); going on\n", error->request_code, text);
  return 0;
}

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

void GoOnAfterRefusals() { XSetErrorHandler(NoteRefusal); }

}  // namespace display

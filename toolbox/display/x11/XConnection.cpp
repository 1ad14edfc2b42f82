// SPDX-License-Identifier: GPL-3.0-or-later
// Xlib calls its I/O error handler when the server's connection breaks, and
// then the connection's exit handler, which by default ends the process
// with the exit handlers running under whatever the program was doing.
// Here the exit handler returns: Xlib marks the connection broken and its
// later calls return at once, so the display can leave SDL alone from then
// on. While SDL reads the desktop's events the I/O error handler does not
// return but leaves the read (Xlib's own advice for its I/O error
// handlers): SDL would go on handling the events read before the break,
// and a handler whose request then fails reads through a null answer.
//
// The program waits on the connection itself, beside a wake other threads
// can give, rather than in SDL's wait: that is woken through a second
// connection of SDL's to the same server, whose exit handler is Xlib's, so
// a wake sent after the server went would end the process.
//
// Xlib's default handler for a request the server refused ends the process
// too. The usual refusal is a request about a window already gone: the
// main thread may have closed a window before the server reads a request
// about it. Such a request did nothing; the program notes the error and
// goes on.

#include "XConnection.h"

#include <toolbox/TerminalText.h>

#include <SDL.h>
#include <SDL_syswm.h>

#include <X11/Xlib.h>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <csetjmp>
#include <cstdint>
#include <cstdio>

namespace {

std::atomic<bool> gLost{false};
std::atomic<Display*> gWatched{nullptr};
// Where a read from the desktop on this thread goes back to when the
// connection breaks in it.
thread_local sigjmp_buf* tReading = nullptr;

int NoteLoss(Display*) {
  gLost = true;
  if (sigjmp_buf* back = tReading) {
    tReading = nullptr;
    siglongjmp(*back, 1);
  }
  return 0;
}

void KeepRunning(Display*, void*) {}

int NoteRefusal(Display* display, XErrorEvent* error) {
  char text[160];
  XGetErrorText(display, error->error_code, text, sizeof text);
  // The text comes from the server's error database and its extensions.
  std::fprintf(stderr, "X request %d refused (%s); going on\n", error->request_code, Printable(text).c_str());
  return 0;
}

// Written by a wake, read by the wait it ends.
int WakeFd() {
  static const int fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  return fd;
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

void ForgetConnection() { gWatched = nullptr; }

bool Watching() { return gWatched != nullptr; }

bool ConnectionLost() { return gLost; }

void GoOnAfterRefusals() { XSetErrorHandler(NoteRefusal); }

bool ReadFromDesktop(void (*read)(void*), void* data) {
  if (gLost) return false;
  sigjmp_buf back;
  if (sigsetjmp(back, 0) != 0) return false;
  tReading = &back;
  read(data);
  tReading = nullptr;
  return true;
}

bool WaitForConnection(int ms) {
  Display* watched = gWatched;
  if (!watched) return false;
  pollfd fds[2] = {{ConnectionNumber(watched), POLLIN, 0}, {WakeFd(), POLLIN, 0}};
  if (poll(fds, 2, ms) <= 0) return false;
  if (fds[1].revents == 0) return true;
  std::uint64_t wakes = 0;
  (void)!read(fds[1].fd, &wakes, sizeof wakes);
  return false;
}

void WakeWait() {
  const std::uint64_t one = 1;
  (void)!write(WakeFd(), &one, sizeof one);
}

}  // namespace display

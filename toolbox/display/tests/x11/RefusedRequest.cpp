// SPDX-License-Identifier: GPL-3.0-or-later
#include "RefusedRequest.h"

#include <X11/Xlib.h>

namespace probe {

bool SendToAWindowAlreadyGone() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  const Window gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
  // The server handles one connection's requests in order, so the window is destroyed before the
  // event sent to its id is read, and that request is answered with BadWindow.
  XDestroyWindow(display, gone);
  XEvent wake{};
  wake.xclient.type = ClientMessage;
  wake.xclient.window = gone;
  wake.xclient.format = 32;
  XSendEvent(display, gone, False, NoEventMask, &wake);
  XSync(display, False);  // the refusal reaches the error handler here
  XCloseDisplay(display);
  return true;
}

}  // namespace probe

// SPDX-License-Identifier: GPL-3.0-or-later
// The classic press-and-track loop of a dialog, for tests that drive
// controls with the driver's mouse.
#pragma once

#include <toolbox/Controls.h>
#include <toolbox/Events.h>
#include <toolbox/Windows.h>

namespace testsupport {

// Takes the next press in the queue and tracks the control of `window`
// under it; -1 when no press is queued, 0 when it hit no control.
inline ControlPartCode TrackNextPress(WindowRef window, ControlRef* hit = nullptr,
                                      ControlActionUPP action = kControlUseOwnAction) {
  EventRecord event;
  while (WaitNextEvent(everyEvent, &event, 0, nullptr) && event.what != mouseDown) {
  }
  if (event.what != mouseDown) return -1;
  SetPortWindowPort(window);
  Point where = event.where;
  GlobalToLocal(&where);
  ControlRef control = nullptr;
  FindControl(where, window, &control);
  if (hit) *hit = control;
  return control ? TrackControl(control, where, action) : ControlPartCode(kControlNoPart);
}

}  // namespace testsupport

// SPDX-License-Identifier: GPL-3.0-or-later
// Outside input for the event loop: a display that shows the screens on a
// desktop and turns a person's mouse and keyboard into queued events.
// Without one (headless, the default) a wait that finds nothing queued and
// no timer due ends at once; with one, waits sleep in the source until
// input arrives, a timer is due or their time is up.
#pragma once

#include <toolbox/MacTypes.h>

struct TBInputSource {
  // Queues what arrived, without waiting, and shows what changed.
  void (*poll)(void* refCon);
  // Shows what changed, then sleeps until input arrives, wake is called or
  // seconds pass (negative: no limit), and queues what arrived.
  void (*wait)(void* refCon, double seconds);
  // Ends a wait early; any thread may call it.
  void (*wake)(void* refCon);
  void* refCon;
};

// Null goes back to headless. The source must outlive its installation.
void TBSetInputSource(const TBInputSource* source);
const TBInputSource* TBGetInputSource();

// SPDX-License-Identifier: GPL-3.0-or-later
// The hook between the waits and a display: the installed source, polling
// it on every turn of a wait, sleeping in it, and waking it when another
// thread posts an event.

#include "EventInternals.h"

#include <toolbox/InputSource.h>
#include <toolbox/Threads.h>

#include <algorithm>
#include <atomic>

namespace {

std::atomic<const TBInputSource*> gSource{nullptr};

}  // namespace

namespace evt {

void PollInput() {
  if (const TBInputSource* s = gSource.load()) s->poll(s->refCon);
}

bool WaitForInput(EventTime deadline) {
  const TBInputSource* s = gSource.load();
  if (!s) return false;
  const EventTime now = Now();
  if (now >= deadline) return false;
  EventTime wake = deadline;
  NextTimerTime(&wake);
  wake = std::min(wake, deadline);
  double seconds = wake == std::numeric_limits<EventTime>::infinity() ? -1.0 : std::max(0.0, wake - now);
  if (TBOtherThreadsReady()) seconds = 0;  // the threads' turn comes first
  s->wait(s->refCon, seconds);
  RunTimersAndThreads();
  return true;
}

void WakeInputWait() {
  if (const TBInputSource* s = gSource.load()) s->wake(s->refCon);
}

}  // namespace evt

void TBSetInputSource(const TBInputSource* source) { gSource.store(source); }

const TBInputSource* TBGetInputSource() { return gSource.load(); }

// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's last notice, given on whichever thread the engine runs on (a
// scan's preemptive task too) and taken by the wait's watch on a cooperative
// thread: its code, and its seconds at its tick. The three are given and
// taken together under a lock, so that two notices given at once (the
// scan's task and another engine call) are never taken mixed.
#pragma once

#include <toolbox/MacTypes.h>

#include <cstdint>
#include <mutex>

class PendingNotice {
 public:
  struct Notice {
    std::int16_t code = 0;
    long seconds = 0;
    UInt32 tick = 0;
  };
  void Give(const Notice& notice) {
    std::lock_guard lock(mutex_);
    notice_ = notice;
    ++serial_;
  }
  // The serial of the last notice given.
  std::uint32_t Serial() const {
    std::lock_guard lock(mutex_);
    return serial_;
  }
  // The last notice, when one was given since `*serial` (which then names
  // it); false when none was.
  bool TakeNewer(std::uint32_t* serial, Notice* out) const {
    std::lock_guard lock(mutex_);
    if (serial_ == *serial) return false;
    *serial = serial_;
    *out = notice_;
    return true;
  }

 private:
  mutable std::mutex mutex_;
  std::uint32_t serial_ = 0;
  Notice notice_;
};

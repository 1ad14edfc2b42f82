// SPDX-License-Identifier: GPL-3.0-or-later
// The process-wide requests that end the waits for a busy device, and the
// one wait between a busy device's tries, counted in the clock's ticks.
#include <toolbox/DeviceWaits.h>
#include <toolbox/Time.h>

#include <algorithm>
#include <atomic>

namespace {
std::atomic<bool> gDeviceWaitsEnded{false}, gDeviceWaitsStopped{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from signal handlers");
// The wind-down's bound: the tick it ends at, in the low half, and whether
// one is set, in the high half; and whether a wait ended there.
std::atomic<UInt64> gDeviceWaitsBound{0};
std::atomic<bool> gDeviceWaitsCutShort{false};
constexpr UInt64 kBoundSet = UInt64(1) << 32;
// The ticks the wind-down's bound leaves from `now`: none once passed, the
// most a tick count holds when no bound is set.
UInt32 BoundTicksLeft(UInt32 now) {
  const UInt64 bound = gDeviceWaitsBound.load(std::memory_order_relaxed);
  if (!(bound & kBoundSet)) return kTBNoBusyLimit;
  const SInt32 left = SInt32(UInt32(bound) - now);
  return left > 0 ? UInt32(left) : 0;
}
// The most a sleep between two tries lasts before the requests are looked at.
constexpr UInt32 kBusySleepSliceTicks = 6;
}  // namespace

void TBEndDeviceWaits() { gDeviceWaitsEnded.store(true, std::memory_order_relaxed); }
void TBStopDeviceWaits() { gDeviceWaitsStopped.store(true, std::memory_order_relaxed); }
void TBResumeDeviceWaits() {
  gDeviceWaitsStopped.store(false, std::memory_order_relaxed);
  gDeviceWaitsBound.store(0, std::memory_order_relaxed);
  gDeviceWaitsCutShort.store(false, std::memory_order_relaxed);
}
bool TBDeviceWaitsEnded() {
  return gDeviceWaitsEnded.load(std::memory_order_relaxed) || gDeviceWaitsStopped.load(std::memory_order_relaxed);
}
bool TBDeviceWaitsStopped() {
  return gDeviceWaitsStopped.load(std::memory_order_relaxed) && !TBProgramEnding();
}
bool TBProgramEnding() { return gDeviceWaitsEnded.load(std::memory_order_relaxed); }

UInt32 TBDeviceBusyTicksLeft(UInt32 start, UInt32 limitTicks) {
  if (TBDeviceWaitsEnded()) return 0;
  const UInt32 now = TickCount(), waited = now - start;
  return std::min(waited < limitTicks ? limitTicks - waited : 0, BoundTicksLeft(now));
}

bool TBDeviceBusyWaitOver(UInt32 start, UInt32 limitTicks) {
  if (TBDeviceWaitsEnded()) return true;
  const UInt32 now = TickCount();
  if (now - start > limitTicks) return true;
  if (BoundTicksLeft(now) > 0) return false;
  gDeviceWaitsCutShort.store(true, std::memory_order_relaxed);
  return true;
}

bool TBDeviceBusyRetry(UInt32 start, UInt32 limitTicks, UInt32 retryTicks, TBTickSleep sleep) {
  if (!sleep) sleep = Delay;
  for (UInt32 left = std::max<UInt32>(retryTicks, 1); left > 0;) {
    if (TBDeviceWaitsEnded()) return false;
    const UInt32 piece = std::min(left, kBusySleepSliceTicks);
    sleep(piece, nullptr);
    left -= piece;
  }
  return !TBDeviceBusyWaitOver(start, limitTicks);
}

void TBBoundDeviceWaits(UInt32 ticks) {
  gDeviceWaitsCutShort.store(false, std::memory_order_relaxed);
  gDeviceWaitsBound.store(kBoundSet | UInt32(TickCount() + ticks), std::memory_order_relaxed);
}

bool TBDeviceWaitsCutShort() { return gDeviceWaitsCutShort.load(std::memory_order_relaxed); }

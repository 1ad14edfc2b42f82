// SPDX-License-Identifier: GPL-3.0-or-later
// The process clock behind ticks, uptime and the date, and the calendar
// arithmetic of the 1904-based date count.
#include <toolbox/Time.h>

#include <algorithm>
#include <ctime>
#include <limits>
#include <mutex>

#include "CivilDays.h"

namespace {

// The clock counts thirds of a nanosecond, so that ticks (1/60 s),
// microseconds and nanoseconds are all whole numbers of units and advancing
// by one tick moves TickCount by exactly one. 2^64 units last 194 years.
constexpr UInt64 kUnitsPerSecond = 3'000'000'000ULL;
constexpr UInt64 kUnitsPerTick = kUnitsPerSecond / 60;
constexpr UInt64 kUnitsPerMillisecond = kUnitsPerSecond / 1000;
constexpr UInt64 kUnitsPerMicrosecond = kUnitsPerSecond / 1'000'000;
constexpr UInt64 kUnitsPerNanosecond = 3;

constexpr SInt64 kSecondsPerDay = 86400;

struct ClockState {
  std::mutex mu;
  bool manual = false;
  // Added to the system clock, so that it resumes where a manual clock left off.
  UInt64 offset = 0;
  // The manual clock's reading.
  UInt64 frozen = 0;
  // On the manual clock the date is pinnedDate at reading pinnedAt.
  UInt32 pinnedDate = 0;
  UInt64 pinnedAt = 0;
};

ClockState& Clock() {
  static ClockState state;
  return state;
}

UInt64 SystemUnits() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return UInt64(ts.tv_sec) * kUnitsPerSecond + UInt64(ts.tv_nsec) * kUnitsPerNanosecond;
}

// Caller holds the clock's mutex.
UInt64 NowLocked(const ClockState& c) { return c.manual ? c.frozen : SystemUnits() + c.offset; }

UInt64 Now() {
  ClockState& c = Clock();
  std::lock_guard lock(c.mu);
  return NowLocked(c);
}

long LocalOffset(time_t t) {
  tm local{};
  localtime_r(&t, &local);
  return local.tm_gmtoff;
}

UInt32 WallClockDate() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return TBMacDateFromUnix(ts.tv_sec);
}

void SetManualLocked(ClockState& c) {
  if (c.manual) return;
  c.frozen = SystemUnits() + c.offset;
  c.manual = true;
  c.pinnedDate = WallClockDate();
  c.pinnedAt = c.frozen;
}

void WaitUntilUnits(UInt64 target) {
  ClockState& c = Clock();
  for (;;) {
    UInt64 systemTarget;
    {
      std::lock_guard lock(c.mu);
      if (c.manual) {
        c.frozen = std::max(c.frozen, target);
        return;
      }
      if (SystemUnits() + c.offset >= target) return;
      systemTarget = target - c.offset;
    }
    UInt64 ns = (systemTarget + kUnitsPerNanosecond - 1) / kUnitsPerNanosecond;
    timespec until{time_t(ns / 1'000'000'000ULL), long(ns % 1'000'000'000ULL)};
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr);
  }
}

void Advance(UInt64 units) {
  ClockState& c = Clock();
  std::lock_guard lock(c.mu);
  if (c.manual) c.frozen += units;
}

SInt64 FloorDiv(SInt64 a, SInt64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

UInt32 TickCount() { return UInt32(Now() / kUnitsPerTick); }

void Delay(UInt32 numTicks, UInt32* finalTicks) {
  WaitUntilUnits((Now() / kUnitsPerTick + numTicks) * kUnitsPerTick);
  if (finalTicks) *finalTicks = TickCount();
}

void GetDateTime(UInt32* secs) {
  if (!secs) return;
  ClockState& c = Clock();
  {
    std::lock_guard lock(c.mu);
    if (c.manual) {
      *secs = UInt32(c.pinnedDate + (c.frozen - c.pinnedAt) / kUnitsPerSecond);
      return;
    }
  }
  *secs = WallClockDate();
}

void SecondsToDate(UInt32 secs, DateTimeRec* d) {
  if (!d) return;
  const SInt64 days = SInt64(secs) / kSecondsPerDay;
  const SInt64 rest = SInt64(secs) % kSecondsPerDay;
  SInt64 y, m, day;
  toolbox::CivilFromDays(days - kSecondsFrom1904To1970 / kSecondsPerDay, &y, &m, &day);
  d->year = SInt16(y);
  d->month = SInt16(m);
  d->day = SInt16(day);
  d->hour = SInt16(rest / 3600);
  d->minute = SInt16(rest / 60 % 60);
  d->second = SInt16(rest % 60);
  // 1904-01-01 was a Friday (6).
  d->dayOfWeek = SInt16((days + 5) % 7 + 1);
}

void DateToSeconds(const DateTimeRec* d, UInt32* secs) {
  if (!d || !secs) return;
  const SInt64 months = SInt64(d->year) * 12 + (d->month - 1);
  const SInt64 days = toolbox::DaysFromCivil(FloorDiv(months, 12), months - FloorDiv(months, 12) * 12 + 1, 1) +
                      (d->day - 1) + kSecondsFrom1904To1970 / kSecondsPerDay;
  const SInt64 total = days * kSecondsPerDay + SInt64(d->hour) * 3600 + SInt64(d->minute) * 60 + d->second;
  *secs = UInt32(UInt64(total));
}

void Microseconds(UnsignedWide* microTickCount) {
  if (!microTickCount) return;
  const UInt64 us = Now() / kUnitsPerMicrosecond;
  microTickCount->hi = UInt32(us >> 32);
  microTickCount->lo = UInt32(us);
}

AbsoluteTime UpTime() { return Now() / kUnitsPerNanosecond; }

Nanoseconds AbsoluteToNanoseconds(AbsoluteTime t) { return t; }

AbsoluteTime NanosecondsToAbsolute(Nanoseconds ns) { return ns; }

AbsoluteTime DurationToAbsolute(Duration d) {
  if (d == kDurationForever) return std::numeric_limits<AbsoluteTime>::max();
  if (d >= 0) return AbsoluteTime(d) * 1'000'000ULL;
  return AbsoluteTime(-SInt64(d)) * 1'000ULL;
}

Duration AbsoluteToDuration(AbsoluteTime t) {
  const UInt64 us = t / 1'000ULL;
  if (us < 0x80000000ULL) return -Duration(us);
  const UInt64 ms = t / 1'000'000ULL;
  return ms < UInt64(kDurationForever) ? Duration(ms) : kDurationForever;
}

void TBClockSetManual(bool manual) {
  ClockState& c = Clock();
  std::lock_guard lock(c.mu);
  if (manual) {
    SetManualLocked(c);
  } else if (c.manual) {
    const UInt64 system = SystemUnits();
    c.offset = std::max(c.offset, c.frozen > system ? c.frozen - system : 0);
    c.manual = false;
  }
}

bool TBClockIsManual() {
  ClockState& c = Clock();
  std::lock_guard lock(c.mu);
  return c.manual;
}

void TBClockAdvanceTicks(UInt32 ticks) { Advance(UInt64(ticks) * kUnitsPerTick); }

void TBClockAdvanceMilliseconds(UInt32 ms) { Advance(UInt64(ms) * kUnitsPerMillisecond); }

void TBClockSetDateTime(UInt32 secs) {
  ClockState& c = Clock();
  std::lock_guard lock(c.mu);
  SetManualLocked(c);
  c.pinnedDate = secs;
  c.pinnedAt = c.frozen;
}

void TBClockWaitUntil(AbsoluteTime deadline) {
  const UInt64 limit = std::numeric_limits<UInt64>::max() / kUnitsPerNanosecond;
  WaitUntilUnits(deadline >= limit ? std::numeric_limits<UInt64>::max() : deadline * kUnitsPerNanosecond);
}

UInt32 TBMacDateFromUnix(time_t t) {
  SInt64 mac = SInt64(t) + LocalOffset(t) + kSecondsFrom1904To1970;
  return UInt32(std::clamp<SInt64>(mac, 0, SInt64(std::numeric_limits<UInt32>::max())));
}

time_t TBUnixFromMacDate(UInt32 macDate) {
  const time_t local = time_t(SInt64(macDate) - kSecondsFrom1904To1970);
  // The offset to take back is the one in force at the moment itself, not at
  // the local reading taken as UTC: when the offset changes between the two
  // (within hours of a summer-time change) the first estimate is off by the
  // change, and one more step from it settles.
  const time_t estimate = local - LocalOffset(local);
  return local - LocalOffset(estimate);
}

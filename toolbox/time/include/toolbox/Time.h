// SPDX-License-Identifier: GPL-3.0-or-later
// Time: the 60 Hz tick count, delays, the date and time, and the uptime clock.
//
// Every reading comes from one process-wide clock. Normally it follows the
// system's monotonic clock (ticks and uptime count from boot) and the wall
// clock (dates). Tests switch it to a manual clock that stands still until
// they advance it; a Delay or a wait on the manual clock advances it instead
// of sleeping, so timed code runs at once and deterministically. Multiprocessing
// Services time-outs are real waits and do not use this clock. All calls are
// thread-safe.
#pragma once

#include <toolbox/MacTypes.h>

#include <ctime>

// A 64-bit value in two halves, most significant first.
struct UnsignedWide {
  UInt32 hi;
  UInt32 lo;
};

// Uptime in nanoseconds.
using AbsoluteTime = UInt64;
using Nanoseconds = UInt64;

// A span of time: positive in milliseconds, negative in microseconds.
using Duration = SInt32;
enum : Duration {
  kDurationImmediate = 0,
  kDurationForever = 0x7FFFFFFF,
  kDurationMillisecond = 1,
  kDurationMicrosecond = -1,
};

// ---- Ticks and delays --------------------------------------------------
// Sixtieths of a second since boot; wraps at 32 bits.
UInt32 TickCount();
// Returns once the tick count has reached its value at the call plus
// numTicks, and reports the tick count then in *finalTicks (may be null).
void Delay(UInt32 numTicks, UInt32* finalTicks);

// ---- Date and time -----------------------------------------------------
// Classic calendar record; dayOfWeek runs from 1 (Sunday) to 7 (Saturday).
struct DateTimeRec {
  SInt16 year;
  SInt16 month;
  SInt16 day;
  SInt16 hour;
  SInt16 minute;
  SInt16 second;
  SInt16 dayOfWeek;
};

// Long calendar record (28 bytes), as the clock control keeps its date and
// time: fourteen 16-bit fields, the last three reserved; pm is 1 after noon.
struct LongDateRec {
  SInt16 era;
  SInt16 year;
  SInt16 month;
  SInt16 day;
  SInt16 hour;
  SInt16 minute;
  SInt16 second;
  SInt16 dayOfWeek;
  SInt16 dayOfYear;
  SInt16 weekOfYear;
  SInt16 pm;
  SInt16 ldReserved1;
  SInt16 ldReserved2;
  SInt16 ldReserved3;
};
static_assert(sizeof(LongDateRec) == 28);

// Local seconds since 1904-01-01 00:00 (no time zone is stored with them).
// The count is unsigned 32-bit and runs out on 2040-02-06 06:28:15.
void GetDateTime(UInt32* secs);

// Seconds from 1904-01-01 to 1970-01-01: 66 years holding 17 leap days.
constexpr SInt64 kSecondsFrom1904To1970 = 24107LL * 86400;

// POSIX time to and from local seconds since 1904 (file dates), clamped to
// the 32-bit range of the count.
UInt32 TBMacDateFromUnix(time_t t);
time_t TBUnixFromMacDate(UInt32 macDate);
void SecondsToDate(UInt32 secs, DateTimeRec* d);
// dayOfWeek is ignored. Fields out of their range carry into the next
// larger one (month 13 is January of the next year, second 60 the next
// minute, day 0 the last day of the month before). A date outside the
// range of the count wraps modulo 2^32, as the count itself does.
void DateToSeconds(const DateTimeRec* d, UInt32* secs);

// ---- Uptime and durations ---------------------------------------------
// Microseconds since boot.
void Microseconds(UnsignedWide* microTickCount);
AbsoluteTime UpTime();
Nanoseconds AbsoluteToNanoseconds(AbsoluteTime t);
AbsoluteTime NanosecondsToAbsolute(Nanoseconds ns);
// kDurationForever becomes the largest AbsoluteTime, and back.
AbsoluteTime DurationToAbsolute(Duration d);
// A span that does not fit a Duration becomes kDurationForever; spans below
// 2^31 microseconds keep microsecond precision.
Duration AbsoluteToDuration(AbsoluteTime t);

// ---- Test clock and the event loop (this port) -----------------------------
// Switches between the manual clock (true) and the system clock (false).
// Readings never go backwards across a switch: the manual clock starts where
// the system clock was, and the system clock resumes from where the manual
// one was left.
void TBClockSetManual(bool manual);
bool TBClockIsManual();
// Move the manual clock forward; nothing happens on the system clock.
void TBClockAdvanceTicks(UInt32 ticks);
void TBClockAdvanceMilliseconds(UInt32 ms);
// Switches to the manual clock and makes GetDateTime answer secs now; the
// date then moves with the manual clock.
void TBClockSetDateTime(UInt32 secs);
// Returns once UpTime has reached deadline: sleeps on the system clock,
// advances the manual clock. Event-loop timers wait through this.
void TBClockWaitUntil(AbsoluteTime deadline);

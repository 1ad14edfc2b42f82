// SPDX-License-Identifier: GPL-3.0-or-later
#include <toolbox/Time.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// Each test that drives the clock leaves it on the system clock again.
class ManualClock : public ::testing::Test {
 protected:
  void SetUp() override { TBClockSetManual(true); }
  // The clock is shared by the whole process, so a test that left it on manual would stop time for
  // the tests after it.
  void TearDown() override { TBClockSetManual(false); }
};

UInt64 MicrosecondsNow() {
  UnsignedWide w{};
  Microseconds(&w);
  // hi is widened before the shift, because shifting a 32-bit value by 32 is undefined.
  return (UInt64(w.hi) << 32) | w.lo;
}

TEST_F(ManualClock, StandsStillUntilAdvanced) {
  const UInt32 t0 = TickCount();
  const UInt64 us0 = MicrosecondsNow();
  const AbsoluteTime up0 = UpTime();
  EXPECT_EQ(TickCount(), t0);
  EXPECT_EQ(UpTime(), up0);

  // Six ticks are 100 ms and the 1000 ms below are 60 more, which makes 66 ticks or 1.1 s in all.
  TBClockAdvanceTicks(6);
  EXPECT_EQ(TickCount(), t0 + 6);

  TBClockAdvanceMilliseconds(1000);
  EXPECT_EQ(TickCount(), t0 + 66);
  // 1.1 s: whole microseconds, so the readings differ exactly by it.
  EXPECT_EQ(AbsoluteToNanoseconds(UpTime() - up0), 1'100'000'000u);
  EXPECT_EQ(MicrosecondsNow() - us0, 1'100'000u);
}

TEST_F(ManualClock, TicksStayExactOverManyAdvances) {
  const UInt32 t0 = TickCount();
  // A tick is 16,666,666.67 ns, so a clock that cut each advance to whole nanoseconds would be 400
  // ns short after 600 of them and could read 599.
  for (int i = 0; i < 600; ++i) TBClockAdvanceTicks(1);
  EXPECT_EQ(TickCount(), t0 + 600);
}

TEST_F(ManualClock, DelayAdvancesInsteadOfSleeping) {
  const UInt32 t0 = TickCount();
  UInt32 final = 0;
  // An hour of ticks: on a sleeping clock this test would time out.
  Delay(60 * 3600, &final);
  EXPECT_EQ(final, t0 + 60 * 3600);
  EXPECT_EQ(TickCount(), final);
  Delay(0, nullptr);
  EXPECT_EQ(TickCount(), final);
}

TEST_F(ManualClock, DelayCountsFromTheStartOfTheCurrentTick) {
  TBClockAdvanceMilliseconds(5);  // somewhere inside a tick
  const UInt32 t0 = TickCount();
  UInt32 final = 0;
  // Delay aims at a tick count, not at an elapsed time: begun inside a tick, it reaches t0 + 2
  // before two full ticks have passed.
  Delay(2, &final);
  EXPECT_EQ(final, t0 + 2);
}

TEST_F(ManualClock, WaitUntilMovesTheClockToTheDeadline) {
  const AbsoluteTime deadline = UpTime() + DurationToAbsolute(250);
  TBClockWaitUntil(deadline);
  EXPECT_EQ(UpTime(), deadline);
  TBClockWaitUntil(deadline - 1);  // a past deadline leaves the clock alone
  EXPECT_EQ(UpTime(), deadline);
}

TEST_F(ManualClock, DateMovesWithTheManualClock) {
  TBClockSetDateTime(3792126615u);
  UInt32 secs = 0;
  GetDateTime(&secs);
  EXPECT_EQ(secs, 3792126615u);
  // The half second is dropped: 2.5 s move the date by 2, which needs the set date to start on a
  // whole second.
  TBClockAdvanceMilliseconds(2500);
  GetDateTime(&secs);
  EXPECT_EQ(secs, 3792126617u);
}

TEST(SystemClock, ReadingsNeverGoBackAcrossSwitches) {
  TBClockSetManual(true);
  EXPECT_TRUE(TBClockIsManual());
  TBClockAdvanceMilliseconds(10'000);
  const UInt32 leftAt = TickCount();
  const AbsoluteTime upLeftAt = UpTime();
  // The manual clock is ten seconds ahead by now. The system clock has to carry that lead on, or
  // its readings would fall about 600 ticks behind leftAt.
  TBClockSetManual(false);
  EXPECT_FALSE(TBClockIsManual());
  EXPECT_GE(TickCount(), leftAt);
  EXPECT_GE(UpTime(), upLeftAt);
  TBClockAdvanceTicks(1000);  // ignored on the system clock
  // Had the advance counted, the reading would be at least leftAt + 1000; real time alone needs
  // over 16 s to get there.
  EXPECT_LT(TickCount(), leftAt + 1000);
}

TEST(SystemClock, DelayWaitsForTheTicks) {
  const UInt32 t0 = TickCount();
  UInt32 final = 0;
  Delay(2, &final);
  EXPECT_GE(final, t0 + 2);
  EXPECT_GE(TickCount(), final);
}

TEST(SystemClock, DateIsLocalSecondsSince1904) {
  UInt32 secs = 0;
  GetDateTime(&secs);
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff is the local offset in seconds east of UTC and the constant is the span from 1904 to
  // 1970. The tolerance below allows for a second turning between the two readings.
  const SInt64 expected = SInt64(now) + local.tm_gmtoff + 2082844800LL;
  EXPECT_NEAR(double(secs), double(UInt32(expected)), 2.0);
}

// Sets the process's time zone for the life of a test.
class TimeZone {
 public:
  explicit TimeZone(const char* tz) {
    // The old value is copied, since setenv may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv("TZ")) saved_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~TimeZone() {
    if (saved_.empty()) unsetenv("TZ");
    else setenv("TZ", saved_.c_str(), 1);
    tzset();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

 private:
  std::string saved_;
};

TEST(FileDates, LocalSecondsConvertBackAcrossOffsetChanges) {
  // One hour east of UTC, two in summer; the offset changes at 01:00 UTC on
  // the last Sundays of March and October.
  TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  const struct {
    const char* name;
    time_t utc;
    bool readTwice;  // the local reading also belongs to another moment
  } cases[] = {
      {"winter", 1705320000, false},                    // 2024-01-15 12:00Z
      {"hour_before_spring_change", 1711845000, false},  // 2024-03-31 00:30Z, 01:30 local
      {"hour_after_spring_change", 1711848600, false},   // 01:30Z, 03:30 local
      {"summer", 1719792000, false},                     // 2024-07-01 00:00Z
      {"two_hours_before_autumn_change", 1729985400, false},  // 2024-10-26 23:30Z, 01:30 local
      {"hour_before_autumn_change", 1729989000, true},   // 00:30Z, 02:30 local, as again at 01:30Z
      {"after_autumn_change", 1729996200, false},        // 02:30Z, 03:30 local
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const UInt32 local = TBMacDateFromUnix(c.utc);
    const time_t back = TBUnixFromMacDate(local);
    // This holds for the repeated hour too: whichever moment the way back picks must show the same
    // local reading.
    EXPECT_EQ(TBMacDateFromUnix(back), local);
    // 02:30 local on the autumn change day is both 1729989000 and 1729992600, an hour apart, so
    // neither can be demanded.
    if (!c.readTwice) {
      EXPECT_EQ(back, c.utc);
    }
  }
}

struct KnownDate {
  const char* name;
  UInt32 secs;
  DateTimeRec date;
};

// The rows sit on edges of the calendar rules. 5140800 is 59.5 days, hence noon on 29 February
// 1904; 2000 is a leap year although it ends a century, because 400 divides it; the last row is
// the largest count that 32 bits hold.
const KnownDate kKnownDates[] = {
    {"epoch_is_a_friday", 0, {1904, 1, 1, 0, 0, 0, 6}},
    {"leap_day_1904", 5140800, {1904, 2, 29, 12, 0, 0, 2}},
    {"day_after_leap_day", 5184000, {1904, 3, 1, 0, 0, 0, 3}},
    {"unix_epoch", 2082844800u, {1970, 1, 1, 0, 0, 0, 5}},
    {"leap_century_2000", 3034713599u, {2000, 2, 29, 23, 59, 59, 3}},
    {"after_leap_year_2000", 3061152000u, {2001, 1, 1, 0, 0, 0, 2}},
    {"ordinary_date", 3792126615u, {2024, 3, 1, 8, 30, 15, 6}},
    {"last_second", 0xFFFFFFFFu, {2040, 2, 6, 6, 28, 15, 2}},
};

TEST(DateConversion, KnownDatesBothWays) {
  for (const KnownDate& k : kKnownDates) {
    SCOPED_TRACE(k.name);
    DateTimeRec d{};
    SecondsToDate(k.secs, &d);
    EXPECT_EQ(d.year, k.date.year);
    EXPECT_EQ(d.month, k.date.month);
    EXPECT_EQ(d.day, k.date.day);
    EXPECT_EQ(d.hour, k.date.hour);
    EXPECT_EQ(d.minute, k.date.minute);
    EXPECT_EQ(d.second, k.date.second);
    EXPECT_EQ(d.dayOfWeek, k.date.dayOfWeek);
    // Starts at 1 so that the epoch row, which expects 0, fails if nothing is written.
    UInt32 back = 1;
    DateToSeconds(&k.date, &back);
    EXPECT_EQ(back, k.secs);
  }
}

// Day 0 of March 2000 has to give 29 February, so the carry must use the month lengths of that
// year. The given dayOfWeek is 0, which is no weekday, and must not matter.
TEST(DateConversion, OutOfRangeFieldsCarry) {
  struct Case {
    const char* name;
    DateTimeRec given;
    UInt32 secs;
  } cases[] = {
      {"month_13_is_next_january", {1999, 13, 1, 0, 0, 0, 0}, 3029529600u},  // 2000-01-01
      {"day_0_is_last_of_previous_month", {2000, 3, 0, 23, 59, 59, 0}, 3034713599u},
      {"second_60_is_next_minute", {2000, 2, 29, 23, 59, 60, 0}, 3034713600u},
      {"month_0_is_previous_december", {2001, 0, 1, 0, 0, 0, 0}, 3058473600u},  // 2000-12-01
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UInt32 secs = 0;
    DateToSeconds(&c.given, &secs);
    EXPECT_EQ(secs, c.secs);
  }
}

TEST(Durations, ConvertBothWays) {
  EXPECT_EQ(DurationToAbsolute(kDurationImmediate), 0u);
  EXPECT_EQ(DurationToAbsolute(250 * kDurationMillisecond), 250'000'000u);
  EXPECT_EQ(DurationToAbsolute(-1500), 1'500'000u);  // microseconds
  EXPECT_EQ(DurationToAbsolute(kDurationForever), ~AbsoluteTime(0));
  // 1,500,000 ns are 1500 µs, far below 2^31, so the span comes back negative, in microseconds.
  EXPECT_EQ(AbsoluteToDuration(1'500'000), -1500);
  EXPECT_EQ(AbsoluteToDuration(DurationToAbsolute(3'000'000)), 3'000'000);  // past 2^31 µs: ms
  EXPECT_EQ(AbsoluteToDuration(~AbsoluteTime(0)), kDurationForever);
  EXPECT_EQ(AbsoluteToNanoseconds(NanosecondsToAbsolute(123)), 123u);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Day numbers of the proleptic Gregorian calendar: the one conversion behind
// the 1904-based date count and the dates of property lists. Private to the
// toolbox.
#pragma once

#include <toolbox/MacTypes.h>

namespace toolbox {

// Days since 1970-01-01 of a date; month 1..12, day 1..31 (a larger day runs
// on into the next month).
constexpr SInt64 DaysFromCivil(SInt64 y, SInt64 m, SInt64 d) {
  y -= m <= 2;
  const SInt64 era = (y >= 0 ? y : y - 399) / 400;
  const SInt64 yoe = y - era * 400;
  const SInt64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const SInt64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The date of a day since 1970-01-01.
constexpr void CivilFromDays(SInt64 z, SInt64* y, SInt64* m, SInt64* d) {
  z += 719468;
  const SInt64 era = (z >= 0 ? z : z - 146096) / 146097;
  const SInt64 doe = z - era * 146097;
  const SInt64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const SInt64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const SInt64 mp = (5 * doy + 2) / 153;
  *d = doy - (153 * mp + 2) / 5 + 1;
  *m = mp < 10 ? mp + 3 : mp - 9;
  *y = yoe + era * 400 + (*m <= 2);
}

}  // namespace toolbox

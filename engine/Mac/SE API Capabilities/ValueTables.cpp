// SPDX-License-Identifier: GPL-3.0-or-later
// Segmented value tables and their conversions.
#include "ValueTables.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr std::size_t kMaxSegments = 50;
}

SInt32 ValueTable::Total() const {
  if (segments.empty() || segments.size() >= kMaxSegments) return 0;
  SInt32 total = 0;
  for (const ValueSegment& s : segments) total += s.count;
  return total;
}

bool ValidValueTable(const ValueTable& table) {
  const bool walkable = std::all_of(table.segments.begin(), table.segments.end(), [](const ValueSegment& s) {
    return s.count > 0 && (s.count == 1 ? s.maximum >= s.minimum : s.Step() > 0);
  });
  // Positions grow with values: a segment starting below the one before it
  // would make the table's range and its snapping disagree.
  const auto descending = std::adjacent_find(table.segments.begin(), table.segments.end(),
                                             [](const ValueSegment& a, const ValueSegment& b) { return b.minimum < a.maximum; });
  return walkable && descending == table.segments.end();
}

void GetCapab(void* out, const ValueTable& table) {
  const SInt32 total = table.Total();
  auto* words = static_cast<SInt32*>(out);
  if (total > 0) {
    words[0] = table.segments.front().minimum;
    words[1] = table.segments.back().maximum;
  }
  words[2] = total;
}

SInt16 Index2Value(SInt32 index, SInt32* out, const ValueTable& table) {
  if (index < 0 || index >= table.Total()) return kValueOutOfRange;
  for (const ValueSegment& s : table.segments) {
    if (index < s.count) {
      *out = s.minimum + index * s.Step();
      return 1;
    }
    index -= s.count;
  }
  return kValueOutOfRange;
}

SInt16 Value2Index(SInt32 value, SInt32* out, const ValueTable& table) {
  if (table.Total() == 0 || value > table.segments.back().maximum) return kValueOutOfRange;
  SInt32 before = 0;
  for (const ValueSegment& s : table.segments) {
    if (s.maximum >= value) {
      // Values come from callers: far below the table they must not
      // overflow, and the rounded-down step can leave the top of a segment
      // past its last position.
      const SInt64 step = s.Step();
      const SInt64 offset = std::max<SInt64>(SInt64(value) - s.minimum, 0);
      *out = before + (step > 0 ? SInt32(std::min<SInt64>(offset / step, s.count - 1)) : 0);
      return 1;
    }
    before += s.count;
  }
  return kValueOutOfRange;
}

SInt16 DoConverSetting(SInt32 value, SInt32* out, const ValueTable& table) {
  if (table.Total() == 0) return kValueOutOfRange;
  value = std::clamp(value, table.segments.front().minimum, table.segments.back().maximum);
  SInt32 index = 0;
  if (Value2Index(value, &index, table) != 1 || Index2Value(index, out, table) != 1) return kValueOutOfRange;
  return 1;
}

SInt16 PlaneToIndex(UInt32 selector) {
  switch (selector) {
    case 32: return 0;
    case 16: return 1;
    case 8: return 2;
    case 1:
    case 2:
    case 4: return 3;
    default: return kValueOutOfRange;
  }
}

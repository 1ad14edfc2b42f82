// SPDX-License-Identifier: GPL-3.0-or-later
// Segmented value tables: the ranges of the ranged settings, as lists of
// {minimum, maximum, number of values} segments whose positions form one
// index range, with conversion between positions and values.
#pragma once

#include <devicecodes/DeviceResults.h>

#include <toolbox/MacTypes.h>

#include <vector>

struct ValueSegment {
  SInt32 minimum;
  SInt32 maximum;
  SInt32 count;
  // A one-value segment has no step.
  SInt32 Step() const { return count > 1 ? (maximum - minimum) / (count - 1) : 0; }
};

// Segments end at the first one that holds no value; a table of 50 or more
// segments counts as empty.
struct ValueTable {
  std::vector<ValueSegment> segments;
  SInt32 Total() const;
};

// A table is usable when every segment holds values in order: a segment of
// several values with a zero step (or a reversed one) is refused.
bool ValidValueTable(const ValueTable& table);

// Writes {minimum, maximum, total} (32-bit each) to out; total 0 for an
// empty table, with minimum and maximum left alone.
void GetCapab(void* out, const ValueTable& table);
SInt16 Index2Value(SInt32 index, SInt32* out, const ValueTable& table);
SInt16 Value2Index(SInt32 value, SInt32* out, const ValueTable& table);
// Clamps to the table's ends and snaps down onto the table.
SInt16 DoConverSetting(SInt32 value, SInt32* out, const ValueTable& table);
// Plane selector: 32 red 0, 16 green 1, 8 blue 2, 1/2/4 master 3; else
// kValueOutOfRange.
SInt16 PlaneToIndex(UInt32 selector);

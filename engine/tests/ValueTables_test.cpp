// SPDX-License-Identifier: GPL-3.0-or-later
// Segmented value tables: positions and values, snapping, and the tables
// that cannot be walked.
#include "Mac/SE API Capabilities/ValueTables.h"

#include <gtest/gtest.h>

namespace {

// A segment is lowest value, highest value and number of positions. The step is the span divided
// by one less than the count: 2300 / 23 = 100, so position 0 is 100 and position 23 is 2400.
const ValueTable kOne{{{100, 2400, 24}}};
// Steps are 50 / 5 = 10 and 450 / 9 = 50. Positions run on across segments: 0 to 5 give 50 to 100,
// and 6 to 15 give 150 to 600.
const ValueTable kTwo{{{50, 100, 6}, {150, 600, 10}}};

TEST(ValueTables, OneSegment) {
  SInt32 out = 0, range[3] = {};
  GetCapab(range, kOne);
  EXPECT_EQ(range[0], 100);
  EXPECT_EQ(range[1], 2400);
  EXPECT_EQ(range[2], 24);
  EXPECT_EQ(Index2Value(23, &out, kOne), 1);
  EXPECT_EQ(out, 2400);
  EXPECT_EQ(Index2Value(24, &out, kOne), -108);
  // 250 lies 1.5 steps above 100 and the fraction is dropped, giving position 1. Snapping the same
  // value below therefore yields 200, not 300.
  EXPECT_EQ(Value2Index(250, &out, kOne), 1);
  EXPECT_EQ(out, 1);
  EXPECT_EQ(Value2Index(2401, &out, kOne), -108);
  EXPECT_EQ(DoConverSetting(250, &out, kOne), 1);
  EXPECT_EQ(out, 200);
  // Snapping raises a value below the table to its lowest entry instead of refusing it.
  EXPECT_EQ(DoConverSetting(50, &out, kOne), 1);
  EXPECT_EQ(out, 100);
}

TEST(ValueTables, TwoSegments) {
  SInt32 out = 0, range[3] = {};
  GetCapab(range, kTwo);
  EXPECT_EQ(range[2], 16);
  EXPECT_EQ(Index2Value(6, &out, kTwo), 1);
  EXPECT_EQ(out, 150);
  EXPECT_EQ(Value2Index(160, &out, kTwo), 1);
  EXPECT_EQ(out, 6);
}

TEST(ValueTables, OneValueSegmentsNeedNoStep) {
  // With a count of 1 the step formula would divide by zero, so such a segment is its single
  // value. The second segment starts at position 1 with step 600 / 6 = 100, which puts 700 at
  // position 2.
  const ValueTable single{{{300, 300, 1}, {600, 1200, 7}}};
  ASSERT_TRUE(ValidValueTable(single));
  SInt32 out = 0;
  EXPECT_EQ(Index2Value(0, &out, single), 1);
  EXPECT_EQ(out, 300);
  EXPECT_EQ(Value2Index(300, &out, single), 1);
  EXPECT_EQ(out, 0);
  EXPECT_EQ(DoConverSetting(200, &out, single), 1);
  EXPECT_EQ(out, 300);
  EXPECT_EQ(Index2Value(2, &out, single), 1);
  EXPECT_EQ(out, 700);
}

TEST(ValueTables, TablesThatCannotBeWalkedAreRefused) {
  EXPECT_FALSE(ValidValueTable(ValueTable{{{0, 5, 10}}}));    // step 5 / 9 is 0
  EXPECT_FALSE(ValidValueTable(ValueTable{{{100, 50, 3}}}));  // reversed
  EXPECT_FALSE(ValidValueTable(ValueTable{{{100, 50, 1}}}));
  EXPECT_TRUE(ValidValueTable(kTwo));
  // Even unchecked, a zero step never divides.
  const ValueTable flat{{{7, 7, 4}}};
  SInt32 out = -1;
  EXPECT_EQ(Value2Index(7, &out, flat), 1);
  EXPECT_EQ(out, 0);
}

// Values from callers anywhere in the 32-bit range, and a segment whose
// rounded-down step leaves its top past its last position.
TEST(ValueTables, ValuesFarOutsideAndPastTheLastPositionStayInTheTable) {
  const ValueTable wide{{{-32768, 65535, 65535}}};  // step 1: the last position is 32766
  struct Case {
    const ValueTable* table;
    SInt32 value, index;
  };
  // The lowest 32-bit value must not overflow when compared with the table. 65535 is within the
  // wide segment but 98303 steps from its start, so it is held at the last position, 65534. 600 is
  // 6 + 9 = 15.
  for (const Case& c : {Case{&kTwo, -2147483647 - 1, 0}, Case{&wide, 65535, 65534}, Case{&kTwo, 600, 15}}) {
    SInt32 out = -1;
    EXPECT_EQ(Value2Index(c.value, &out, *c.table), 1) << c.value;
    EXPECT_EQ(out, c.index) << c.value;
  }
  SInt32 snapped = 0;
  EXPECT_EQ(DoConverSetting(2147483647, &snapped, wide), 1);
  EXPECT_EQ(snapped, 32766);
}

TEST(ValueTables, SegmentsOutOfOrderAreRefused) {
  EXPECT_FALSE(ValidValueTable(ValueTable{{{1000, 1200, 3}, {0, 10, 2}}}));
  EXPECT_FALSE(ValidValueTable(ValueTable{{{50, 300, 6}, {200, 1200, 5}}}));  // overlapping
  EXPECT_TRUE(ValidValueTable(ValueTable{{{50, 300, 6}, {300, 1200, 10}}}));  // touching
}

TEST(ValueTables, EmptyOrOverlongTablesHaveNoValues) {
  ValueTable empty, overlong;
  overlong.segments.assign(50, ValueSegment{0, 10, 11});
  for (const ValueTable* t : {&empty, &overlong}) {
    // The -1 marks show what GetCapab writes: the lowest value stays untouched while the count
    // becomes 0.
    SInt32 range[3] = {-1, -1, -1};
    GetCapab(range, *t);
    EXPECT_EQ(range[0], -1);
    EXPECT_EQ(range[2], 0);
    SInt32 out = 0;
    EXPECT_EQ(Index2Value(0, &out, *t), -108);
  }
}

TEST(ValueTables, PlaneSelectors) {
  EXPECT_EQ(PlaneToIndex(32), 0);
  EXPECT_EQ(PlaneToIndex(16), 1);
  EXPECT_EQ(PlaneToIndex(8), 2);
  for (UInt32 master : {1u, 2u, 4u}) EXPECT_EQ(PlaneToIndex(master), 3);
  // 3 combines two accepted selectors, 1 and 2, and is refused: a selector names one plane.
  EXPECT_EQ(PlaneToIndex(3), -108);
}

}  // namespace

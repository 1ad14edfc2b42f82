// SPDX-License-Identifier: GPL-3.0-or-later
#include <utilkit/LongRect.h>

#include <gtest/gtest.h>

#include <climits>

namespace {

// Compares the four edges as stored. Two empty rectangles with different edges are not the same
// here, which lets the tests tell a cleared output from one left alone.
bool Same(const LONGRECT& a, const LONGRECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

::testing::AssertionResult RectIs(const LONGRECT& r, SInt32 l, SInt32 t, SInt32 rt, SInt32 b) {
  // The expected edges come in the field order of LONGRECT: left, top, right, bottom. A failure
  // prints both rectangles, where a plain true or false would hide which edge is wrong.
  if (Same(r, LONGRECT{l, t, rt, b})) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom
                                       << ") expected (" << l << ", " << t << ", " << rt << ", " << b << ")";
}

// The null results differ by function: SetLongRect and OffsetLongRect still return 1, while
// CopyLongRect returns 0 if either pointer is null. Callers can't use one rule for all three.
TEST(LongRect, SetCopyOffsetKeepFieldOrder) {
  LONGRECT r;
  EXPECT_EQ(SetLongRect(&r, 1, 2, 3, 4), 1);
  EXPECT_TRUE(RectIs(r, 1, 2, 3, 4));
  EXPECT_EQ(SetLongRect(nullptr, 1, 2, 3, 4), 1);

  LONGRECT c{};
  EXPECT_EQ(CopyLongRect(&r, &c), 1);
  EXPECT_TRUE(RectIs(c, 1, 2, 3, 4));
  EXPECT_EQ(CopyLongRect(nullptr, &c), 0);
  EXPECT_EQ(CopyLongRect(&r, nullptr), 0);

  // The first amount moves left and right, the second top and bottom: 1 + 10 = 11 and 3 + 10 = 13,
  // 2 - 20 = -18 and 4 - 20 = -16.
  EXPECT_EQ(OffsetLongRect(&c, 10, -20), 1);
  EXPECT_TRUE(RectIs(c, 11, -18, 13, -16));
  EXPECT_EQ(OffsetLongRect(nullptr, 1, 1), 1);
}

// Going past the largest value continues at the smallest: INT32_MAX - 1 + 2 becomes INT32_MIN.
// Both edges wrap in this case, so the width is still 1.
TEST(LongRect, OffsetWrapsAtThe32BitEdge) {
  LONGRECT r{INT32_MAX - 1, 0, INT32_MAX, 1};
  OffsetLongRect(&r, 2, 0);
  EXPECT_EQ(r.left, INT32_MIN);
  EXPECT_EQ(r.right, INT32_MIN + 1);
}

TEST(LongRect, ConversionsBetweenTheThreeOrders) {
  LONGRECT r{1, 2, 3, 4};
  // Checked by field name and with four different values, so two swapped edges can't cancel out.
  VRect v;
  EXPECT_EQ(LongRect2VRect(&r, &v), 1);
  EXPECT_EQ(v.top, 2);
  EXPECT_EQ(v.left, 1);
  EXPECT_EQ(v.bottom, 4);
  EXPECT_EQ(v.right, 3);
  LONGRECT back{};
  EXPECT_EQ(VRect2LongRect(&v, &back), 1);
  EXPECT_TRUE(RectIs(back, 1, 2, 3, 4));

  // Narrowing to 16 bits keeps the low half and does not clamp: 70000 - 65536 = 4464, -70000 +
  // 65536 = -4464, and 32768 becomes -32768.
  LONGRECT wide{70000, -1, -70000, 32768};
  Rect q;
  EXPECT_EQ(LongRect2Rect(&wide, &q), 1);
  EXPECT_EQ(q.left, 4464);
  EXPECT_EQ(q.top, -1);
  EXPECT_EQ(q.right, -4464);
  EXPECT_EQ(q.bottom, -32768);

  // A Rect lists top, left, bottom, right, so this one has left -6 and top -5. The conversion has
  // to reorder the edges as well as widen them.
  Rect neg{-5, -6, 7, 8};
  EXPECT_EQ(Rect2LongRect(&neg, &back), 1);
  EXPECT_TRUE(RectIs(back, -6, -5, 8, 7));

  EXPECT_EQ(LongRect2Rect(nullptr, &q), 0);
  EXPECT_EQ(Rect2LongRect(&neg, nullptr), 0);
  EXPECT_EQ(LongRect2VRect(&r, nullptr), 0);
  EXPECT_EQ(VRect2LongRect(nullptr, &back), 0);
}

TEST(LongRect, EmptinessAndContainment) {
  // Zero width, zero height, right before left, and bottom before top. Inverted rectangles count
  // as empty just like those without area.
  const LONGRECT cases[] = {{0, 0, 0, 10}, {0, 0, 10, 0}, {5, 0, 4, 10}, {0, 5, 10, 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(EmptyLRect(&c), 1);
    VRect v;
    // The same four cases go through the conversion, which holds both emptiness tests to one rule.
    LongRect2VRect(&c, &v);
    EXPECT_EQ(EmptyVRect(&v), 1);
  }
  const LONGRECT full{0, 0, 1, 1};
  VRect fv{0, 0, 1, 1};
  EXPECT_EQ(EmptyLRect(&full), 0);
  EXPECT_EQ(EmptyVRect(&fv), 0);
  EXPECT_EQ(EmptyLRect(nullptr), 1);
  EXPECT_EQ(EmptyVRect(nullptr), 1);

  // The first argument is the one that must lie inside, and shared edges are allowed, so a
  // rectangle contains itself. One unit past the left edge, as in out, is enough to fail.
  const LONGRECT outer{0, 0, 100, 100}, inner{10, 0, 100, 50}, out{-1, 0, 50, 50};
  EXPECT_EQ(LRectInLRect(&outer, &outer), 1);
  EXPECT_EQ(LRectInLRect(&inner, &outer), 1);
  EXPECT_EQ(LRectInLRect(&out, &outer), 0);
  EXPECT_EQ(LRectInLRect(&outer, &inner), 0);
  EXPECT_EQ(LRectInLRect(nullptr, &outer), 0);

  // In Rect order the 101 in px is its bottom edge, one past the bottom of po.
  const Rect po{0, 0, 100, 100}, pi{0, 10, 50, 100}, px{0, 0, 101, 100};
  EXPECT_EQ(RectInRect(&po, &po), 1);
  EXPECT_EQ(RectInRect(&pi, &po), 1);
  EXPECT_EQ(RectInRect(&px, &po), 0);
  EXPECT_EQ(RectInRect(&po, nullptr), 0);
}

// The strips are the parts of second that first does not cover, in the slots left, right, top,
// bottom. An unused slot is all zero.
struct SectCase {
  const char* name;
  LONGRECT first, second;
  SInt32 result;
  LONGRECT sect;
  LONGRECT strips[4];
};

// The left and right strips are as high as the intersection, and the top and bottom strips as wide
// as the second rectangle, so none overlap. When second surrounds first the areas are 100 + 100 +
// 300 + 300, plus 100 for the intersection, which makes the full 30 x 30.
TEST(LongRect, SectLongRectTilesTheSecondRectangle) {
  const SectCase cases[] = {
      {"touching edges are disjoint", {0, 0, 10, 10}, {10, 0, 20, 10}, 0, {}, {}},
      {"far apart", {0, 0, 10, 10}, {50, 50, 60, 60}, 0, {}, {}},
      {"equal", {3, 4, 30, 40}, {3, 4, 30, 40}, -1, {3, 4, 30, 40}, {}},
      {"second surrounds first",
       {10, 10, 20, 20},
       {0, 0, 30, 30},
       2,
       {10, 10, 20, 20},
       {{0, 10, 10, 20}, {20, 10, 30, 20}, {0, 0, 30, 10}, {0, 20, 30, 30}}},
      {"only right strip", {0, 0, 100, 100}, {50, 50, 150, 80}, 1, {50, 50, 100, 80}, {{}, {100, 50, 150, 80}, {}, {}}},
      {"second inside first", {0, 0, 100, 100}, {10, 10, 20, 20}, 3, {10, 10, 20, 20}, {}},
      {"top-left corner",
       {10, 10, 100, 100},
       {0, 0, 50, 50},
       1,
       {10, 10, 50, 50},
       {{0, 10, 10, 50}, {}, {0, 0, 50, 10}, {}}},
  };
  for (const auto& c : cases) {
    // The outputs start with values that no case expects. Disjoint rectangles must therefore clear
    // the intersection and all four strips, not just return 0.
    LONGRECT out{7, 7, 7, 7};
    LONGRECT strips[4];
    for (auto& s : strips) s = LONGRECT{9, 9, 9, 9};
    EXPECT_EQ(SectLongRect(&c.first, &c.second, &out, strips), c.result) << c.name;
    EXPECT_TRUE(Same(out, c.sect)) << c.name;
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Same(strips[i], c.strips[i])) << c.name << " slot " << i;

    // The strips are optional, and leaving them out must not change the result code.
    LONGRECT out2;
    EXPECT_EQ(SectLongRect(&c.first, &c.second, &out2, nullptr), c.result) << c.name << " without strips";
  }
}

TEST(LongRect, SectLongRectRefusesNullAndAllowsAliasing) {
  LONGRECT a{0, 0, 10, 10}, b{5, 5, 15, 15}, out{1, 1, 1, 1};
  EXPECT_EQ(SectLongRect(nullptr, &b, &out, nullptr), 0);
  EXPECT_EQ(SectLongRect(&a, nullptr, &out, nullptr), 0);
  EXPECT_EQ(SectLongRect(&a, &b, nullptr, nullptr), 0);
  EXPECT_TRUE(RectIs(out, 1, 1, 1, 1));

  // Intersecting into the second rectangle itself still sees its old edges.
  LONGRECT strips[4];
  // The output is also the second input. The strips reach to 15, the old right and bottom of b, so
  // those edges must be read before the intersection ending at 10 is written over them.
  EXPECT_EQ(SectLongRect(&a, &b, &b, strips), 1);
  EXPECT_TRUE(RectIs(b, 5, 5, 10, 10));
  EXPECT_TRUE(RectIs(strips[kSectStripRight], 10, 5, 15, 10));
  EXPECT_TRUE(RectIs(strips[kSectStripBottom], 5, 10, 15, 15));
}

}  // namespace

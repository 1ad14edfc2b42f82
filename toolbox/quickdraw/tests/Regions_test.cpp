// SPDX-License-Identifier: GPL-3.0-or-later
#include "QDTestWorld.h"

#include <toolbox/Memory.h>
#include <toolbox/QuickDraw.h>

#include <gtest/gtest.h>

namespace {

using qdtest::R;

// A region owned by the test.
class Rgn {
 public:
  Rgn() : h_(NewRgn()) {}
  // Delegating to the default constructor makes h_ a valid region before RectRgn fills it.
  explicit Rgn(Rect r) : Rgn() { RectRgn(h_, &r); }
  ~Rgn() { DisposeRgn(h_); }
  // A copy would hold the same handle and dispose it a second time.
  Rgn(const Rgn&) = delete;
  Rgn& operator=(const Rgn&) = delete;
  // Lets an Rgn be passed straight to calls that take a RgnHandle. Where the handle is
  // dereferenced or reinterpreted, the conversion has to be spelled out, as in RgnHandle(r).
  operator RgnHandle() const { return h_; }

 private:
  RgnHandle h_;
};

// Arguments come as h, v while Point stores v first, so the swap is made here once for the
// callers.
bool In(RgnHandle rgn, SInt16 h, SInt16 v) { return PtInRgn(Point{v, h}, rgn); }

Rect Bounds(RgnHandle rgn) {
  Rect r;
  GetRegionBounds(rgn, &r);
  return r;
}

// Every pixel of the frame area answers as the expected set does.
template <typename Expected>
void ExpectPixels(RgnHandle rgn, Rect area, Expected expected) {
  for (SInt16 v = area.top; v < area.bottom; ++v) {
    for (SInt16 h = area.left; h < area.right; ++h) {
      // ASSERT_EQ leaves only this helper at the first wrong pixel; the calling test goes on.
      // Callers often pass an area larger than the shape, so that stray pixels outside it are
      // found too.
      ASSERT_EQ(In(rgn, h, v), expected(h, v)) << "at (" << h << ", " << v << ")";
    }
  }
}

bool InRect(Rect r, SInt16 h, SInt16 v) { return PtInRect(Point{v, h}, &r); }

TEST(QDRegions, NewRegionIsEmptyAndRectangularRegionIsItsHeaderAlone) {
  Rgn empty;
  EXPECT_TRUE(EmptyRgn(empty));
  Rgn r(R(10, 20, 30, 40));
  EXPECT_FALSE(EmptyRgn(r));
  EXPECT_TRUE(IsRegionRectangular(r));
  // A rectangle needs no band data, so both the handle's size and the rgnSize field equal the bare
  // header.
  EXPECT_EQ(GetHandleSize(reinterpret_cast<Handle>(RgnHandle(r))), Size(sizeof(MacRegion)));
  EXPECT_EQ((**RgnHandle(r)).rgnSize, sizeof(MacRegion));
  Rect b = Bounds(r), expected = R(10, 20, 30, 40);
  EXPECT_TRUE(EqualRect(&b, &expected));
  // Edges: left and top inside, right and bottom outside.
  EXPECT_TRUE(In(r, 10, 20));
  EXPECT_TRUE(In(r, 29, 39));
  EXPECT_FALSE(In(r, 30, 25));
  EXPECT_FALSE(In(r, 15, 40));
}

TEST(QDRegions, EmptyRectangleGivesEmptyRegion) {
  // Left and right are both 10, so the rectangle is 10 high but has no columns.
  Rgn r(R(10, 10, 10, 20));
  EXPECT_TRUE(EmptyRgn(r));
  Rect b = Bounds(r);
  EXPECT_TRUE(EmptyRect(&b));
}

// Pairs a region operation, which writes its result to the third argument, with the same operation
// stated for a single pixel: given whether the pixel lies in A and in B, whether it must lie in
// the result.
struct BooleanCase {
  const char* name;
  void (*op)(RgnHandle, RgnHandle, RgnHandle);
  bool (*expect)(bool inA, bool inB);
};

const BooleanCase kBooleanCases[] = {
    {"union", UnionRgn, [](bool a, bool b) { return a || b; }},
    {"sect", SectRgn, [](bool a, bool b) { return a && b; }},
    {"diff", DiffRgn, [](bool a, bool b) { return a && !b; }},
    {"xor", XorRgn, [](bool a, bool b) { return a != b; }},
};

TEST(QDRegions, BooleanOperationsOfOverlappingRectanglesMatchPixelSets) {
  const Rect a = R(0, 0, 20, 10), b = R(10, 5, 30, 25);
  for (const BooleanCase& c : kBooleanCases) {
    SCOPED_TRACE(c.name);
    Rgn ra(a), rb(b), out;
    c.op(ra, rb, out);
    // The union spans (0, 0)-(30, 25), so the checked area leaves a margin of two or three pixels
    // on every side.
    ExpectPixels(out, R(-2, -2, 33, 28),
                 [&](SInt16 h, SInt16 v) { return c.expect(InRect(a, h, v), InRect(b, h, v)); });
  }
}

TEST(QDRegions, OperationsMayWriteIntoAnOperand) {
  Rgn a(R(0, 0, 10, 10)), b(R(5, 0, 15, 10));
  // The destination is also the first operand, so its old contents must be read before they are
  // overwritten. Columns 0 to 9 joined with 5 to 14 give one rectangle 15 wide.
  UnionRgn(a, b, a);
  EXPECT_TRUE(IsRegionRectangular(a));
  Rect bounds = Bounds(a);
  Rect expected = R(0, 0, 15, 10);
  EXPECT_TRUE(EqualRect(&bounds, &expected));
}

TEST(QDRegions, DifferenceOfRectanglesHasTheHoleAndBoundsOfTheOuter) {
  Rgn outer(R(0, 0, 100, 100)), hole(R(40, 40, 60, 60)), ring;
  // The result is the first region minus the second. The hole takes columns and rows 40 to 59, so
  // 39 and 60 still belong to the ring.
  DiffRgn(outer, hole, ring);
  EXPECT_FALSE(IsRegionRectangular(ring));
  EXPECT_TRUE(In(ring, 39, 50));
  EXPECT_FALSE(In(ring, 40, 50));
  EXPECT_FALSE(In(ring, 59, 59));
  EXPECT_TRUE(In(ring, 60, 59));
  Rect b = Bounds(ring), expected = R(0, 0, 100, 100);
  EXPECT_TRUE(EqualRect(&b, &expected));
  // The handle's size covers the band data that follows the header.
  EXPECT_GT(GetHandleSize(reinterpret_cast<Handle>(RgnHandle(ring))), Size(sizeof(MacRegion)));
  // Filling the hole again gives back the plain rectangle.
  Rgn back;
  UnionRgn(ring, hole, back);
  EXPECT_TRUE(EqualRgn(back, outer));
  EXPECT_TRUE(IsRegionRectangular(back));
}

TEST(QDRegions, EqualSetsBuiltDifferentlyAreEqual) {
  // An L shape as two different unions of rectangles.
  Rgn a1(R(0, 0, 10, 20)), a2(R(10, 10, 20, 20)), b1(R(0, 0, 10, 10)), b2(R(0, 10, 20, 20));
  Rgn a, b;
  // Both unions cover the same 300 pixels: 10 x 20 + 10 x 10 here, and 10 x 10 + 20 x 10 for the
  // other. Equality must depend on the pixels covered and not on how the region was put together.
  // The full square c has 400.
  UnionRgn(a1, a2, a);
  UnionRgn(b1, b2, b);
  EXPECT_TRUE(EqualRgn(a, b));
  Rgn c(R(0, 0, 20, 20));
  EXPECT_FALSE(EqualRgn(a, c));
}

TEST(QDRegions, RectInRegionNeedsACommonPixel) {
  Rgn outer(R(0, 0, 100, 100)), hole(R(40, 40, 60, 60)), ring;
  DiffRgn(outer, hole, ring);
  const struct {
    Rect r;
    bool meets;
  } cases[] = {
      {R(45, 45, 55, 55), false},   // inside the hole
      {R(30, 45, 41, 55), true},    // reaches into the ring
      {R(100, 0, 110, 10), false},  // touches the right edge only
      {R(99, 99, 110, 110), true},  // shares the corner pixel
  };
  // The first case lies within the ring's bounds but wholly in its hole, so a test against the
  // bounds alone would wrongly answer true.
  for (const auto& c : cases) EXPECT_EQ(RectInRgn(&c.r, ring), c.meets);
}

TEST(QDRegions, OffsetMovesEveryPixel) {
  Rgn outer(R(0, 0, 10, 10)), hole(R(3, 3, 6, 6)), ring;
  DiffRgn(outer, hole, ring);
  // Moving by (100, -50) takes the outer square to (100, -50)-(110, -40) and the hole to (103,
  // -47)-(106, -44). The checked area reaches five pixels further on each side.
  OffsetRgn(ring, 100, -50);
  ExpectPixels(ring, R(95, -55, 115, -35), [](SInt16 h, SInt16 v) {
    return InRect(R(100, -50, 110, -40), h, v) && !InRect(R(103, -47, 106, -44), h, v);
  });
}

TEST(QDRegions, InsetShrinksAndGrowsByWholePixels) {
  Rgn r(R(10, 10, 30, 20));
  // Two columns go from the left and right and three rows from the top and bottom: 10 + 2 = 12, 30
  // - 2 = 28, 10 + 3 = 13 and 20 - 3 = 17.
  InsetRgn(r, 2, 3);
  Rect b = Bounds(r), expected = R(12, 13, 28, 17);
  EXPECT_TRUE(EqualRect(&b, &expected));
  // An L shape grown by one pixel keeps its inner corner square.
  Rgn a(R(0, 0, 10, 20)), c(R(10, 10, 20, 20)), l;
  UnionRgn(a, c, l);
  // Negative insets grow the shape. Each of the two rectangles gains a pixel on every side, and
  // the expected set is their union.
  InsetRgn(l, -1, -1);
  ExpectPixels(l, R(-3, -3, 23, 23), [](SInt16 h, SInt16 v) {
    return InRect(R(-1, -1, 11, 21), h, v) || InRect(R(-1, 9, 21, 21), h, v);
  });
  // Shrinking past the size empties it.
  InsetRgn(l, 20, 20);
  // The grown shape spans -1 to 21, which is 22 pixels each way, so taking 20 from every side
  // leaves nothing.
  EXPECT_TRUE(EmptyRgn(l));
}

TEST(QDRegions, CopyAndSetEmpty) {
  Rgn outer(R(0, 0, 10, 10)), hole(R(3, 3, 6, 6)), ring, copy;
  DiffRgn(outer, hole, ring);
  CopyRgn(ring, copy);
  EXPECT_TRUE(EqualRgn(ring, copy));
  SetEmptyRgn(copy);
  EXPECT_TRUE(EmptyRgn(copy));
  // An emptied region is still a usable handle and can take a new rectangle.
  SetRectRgn(copy, 1, 2, 3, 4);
  Rect b = Bounds(copy), expected = R(1, 2, 3, 4);
  EXPECT_TRUE(EqualRect(&b, &expected));
}

TEST(QDRegions, RecordedFrameOvalIsTheFilledOval) {
  qdtest::World world(64, 64);
  const Rect r = R(4, 8, 44, 38);
  Rgn recorded;
  // Until CloseRgn, framing calls add to an outline instead of drawing. CloseRgn then stores the
  // enclosed area in a region the caller already owns.
  OpenRgn();
  FrameOval(&r);
  CloseRgn(recorded);
  EXPECT_EQ(QDError(), noErr);
  // Nothing was drawn while recording.
  EXPECT_EQ(world.Count(R(0, 0, 64, 64), qdtest::kWhite), 64 * 64);
  // The region has exactly the pixels PaintOval paints.
  PaintOval(&r);
  // The painted pixels of the world serve as the expected set, so the recorded outline and the
  // filled oval must agree on every pixel.
  ExpectPixels(recorded, R(0, 0, 64, 64),
               [&](SInt16 h, SInt16 v) { return world.At(h, v) == qdtest::kBlack; });
  Rect b = Bounds(recorded);
  EXPECT_TRUE(EqualRect(&b, &r));
  // Recording ended: the pen draws again.
  MoveTo(0, 60);
  LineTo(10, 60);
  EXPECT_EQ(world.At(5, 60), qdtest::kBlack);
}

TEST(QDRegions, RecordedClosedLinesEncloseTheirPolygonAndOverlapsCancel) {
  qdtest::World world(64, 64);
  Rgn triangle, twoRects;
  OpenRgn();
  MoveTo(0, 0);
  LineTo(20, 0);
  LineTo(20, 20);
  // The last line returns to the start and closes the outline. Its corners are (0, 0), (20, 0) and
  // (20, 20), so points right of the diagonal such as (15, 10) are inside, (5, 15) is below it,
  // and column 20 is the excluded right edge.
  LineTo(0, 0);
  CloseRgn(triangle);
  EXPECT_TRUE(In(triangle, 19, 1));
  EXPECT_TRUE(In(triangle, 15, 10));
  EXPECT_FALSE(In(triangle, 5, 15));
  EXPECT_FALSE(In(triangle, 20, 10));

  const Rect a = R(0, 0, 10, 10), b = R(5, 5, 15, 15);
  OpenRgn();
  FrameRect(&a);
  FrameRect(&b);
  CloseRgn(twoRects);
  // The shared square (5, 5)-(10, 10) is enclosed twice and cancels, so the expected set is an
  // exclusive or, not a union.
  ExpectPixels(twoRects, R(0, 0, 16, 16), [&](SInt16 h, SInt16 v) { return InRect(a, h, v) != InRect(b, h, v); });
}

TEST(QDRegions, BitMapToRegionTakesTheOneBits) {
  // 16 x 3 bits: row 0 0xF0 0x0F, row 1 all clear, row 2 0x81 0x80.
  UInt8 bits[] = {0xF0, 0x0F, 0x00, 0x00, 0x81, 0x80};
  BitMap map{reinterpret_cast<Ptr>(bits), 2, R(0, 0, 16, 3)};
  Rgn rgn;
  ASSERT_EQ(BitMapToRegion(rgn, &map), noErr);
  ExpectPixels(rgn, R(0, 0, 16, 3), [&](SInt16 h, SInt16 v) {
    // Two bytes make a row and the highest bit is the leftmost pixel. For h 15, v 0 this reads
    // byte 1, 0x0F, with a shift of 0, and gives 1.
    return ((bits[v * 2 + h / 8] >> (7 - h % 8)) & 1) != 0;
  });
  // A deeper map is refused.
  qdtest::World world(8, 8);
  EXPECT_EQ(BitMapToRegion(rgn, world.bits()), pixMapTooDeepErr);
}

TEST(QDRegions, ForeignHandlesAreRefused) {
  // Two bytes are fewer than a region header needs, so the handle cannot be a region. The
  // operation must report paramErr, and the hit test must answer false.
  Handle notARegion = NewHandle(2);
  Rgn r(R(0, 0, 5, 5));
  UnionRgn(reinterpret_cast<RgnHandle>(notARegion), r, r);
  EXPECT_EQ(QDError(), paramErr);
  EXPECT_FALSE(PtInRgn(Point{0, 0}, reinterpret_cast<RgnHandle>(notARegion)));
  DisposeHandle(notARegion);
}

// A block one byte longer than its header holds no band: it reads as empty.
TEST(QDRegions, ABlockTooShortForABandReadsAsEmpty) {
  Rgn r(R(0, 0, 5, 5));
  // Only the handle's size changes. The header still describes the 5 by 5 rectangle, yet the
  // region must read as empty.
  SetHandleSize(reinterpret_cast<Handle>(static_cast<RgnHandle>(r)), Size(sizeof(MacRegion)) + 1);
  ASSERT_EQ(MemError(), noErr);
  EXPECT_TRUE(EmptyRgn(r));
  EXPECT_FALSE(PtInRgn(Point{1, 1}, r));
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include <glimmerset/PreviewManager.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the maps between an unrotated overview, its stored form after mirroring and quarter
// turns, and scan bed units. One small image is built for each turn, and points, rectangles and
// unit frames are sent through a map and back, which must restore them exactly. Separate tests fix
// one turn's result by value, the effect of clipping, and the handling of null records. Buffer
// coordinates count from the image's own corner, while bed units include the place given by its
// bounds.
struct Turn {
  bool mirrored;
  int angle;
};

const Turn kTurns[] = {{false, 0}, {false, 90}, {false, 180}, {false, 270},
                       {true, 0},  {true, 90},  {true, 180},  {true, 270}};

// A stored image of 7 x 4 pixels (as rotated), placed at (20, 30).
PREVIEWIMAGE Image(const Turn& t) {
  PREVIEWIMAGE p{};
  // At 72 dpi one pixel is 144000 / 72 = 2000 internal units, the factor used in the unit tests
  // below.
  p.resolution = 72;
  // Unequal sides and a corner away from 0 make exchanged axes or a forgotten offset show up.
  p.bounds = Rect{30, 20, 34, 27};
  p.flags = (UInt32(t.angle / 90) << kPVRotationShift) | (t.mirrored ? UInt32(kPVMirrored) : 0u);
  return p;
}

class EveryTurn : public ::testing::TestWithParam<Turn> {};

TEST_P(EveryTurn, PointsAndRectanglesGoThereAndBack) {
  const PREVIEWIMAGE image = Image(GetParam());
  Rect unrotated{};
  PRVMGetUnrotatedBounds(&image, &unrotated);
  // At 90 and 270 degrees the sides change places, so the loops then cover 4 by 7 pixels instead
  // of 7 by 4.
  const SInt16 w = SInt16(unrotated.right - unrotated.left), h = SInt16(unrotated.bottom - unrotated.top);
  for (SInt16 v = 0; v < h; ++v)
    for (SInt16 x = 0; x < w; ++x) {
      const Point p{v, x};
      Point r{}, back{};
      ASSERT_EQ(1, PRVMOrigBufferPoint2RotatedBufferPoint(&image, &p, &r));
      // Every pixel lands inside the stored image, and inside the rectangle
      // map of its own one-pixel rectangle.
      ASSERT_TRUE(r.v >= 0 && r.v < 4 && r.h >= 0 && r.h < 7) << v << "," << x;
      // Pixels and edges flip differently. Along a side of 7, pixel 2 goes to 4, but the cell's
      // edges 2 and 3 go to 5 and 4 and must be put back in order as 4 and 5.
      const Rect cell{v, x, SInt16(v + 1), SInt16(x + 1)};
      Rect mapped{};
      ASSERT_EQ(1, PRVMOrigBufferRect2RotatedBufferRect(&image, &cell, &mapped));
      EXPECT_EQ(r.v, mapped.top);
      EXPECT_EQ(r.h, mapped.left);
      EXPECT_EQ(r.v + 1, mapped.bottom);
      EXPECT_EQ(r.h + 1, mapped.right);
      ASSERT_EQ(1, PRVMRotatedBufferPoint2OrigBufferPoint(&image, &r, &back));
      EXPECT_EQ(p.v, back.v);
      EXPECT_EQ(p.h, back.h);
    }
  // In and out may be the same record.
  Rect r{1, 2, 3, 5};
  const Rect original = r;
  PRVMOrigBufferRect2RotatedBufferRect(&image, &r, &r);
  PRVMRotatedBufferRect2OrigBufferRect(&image, &r, &r);
  EXPECT_EQ(original.top, r.top);
  EXPECT_EQ(original.left, r.left);
  EXPECT_EQ(original.bottom, r.bottom);
  EXPECT_EQ(original.right, r.right);
}

TEST_P(EveryTurn, ScanBedUnitsGoThereAndBack) {
  const PREVIEWIMAGE image = Image(GetParam());
  // Pixel edges inside the unrotated image, in internal units at 72 dpi.
  Rect u{};
  PRVMGetUnrotatedBounds(&image, &u);
  // A square of 2 by 2 pixels, one pixel in from the corner, fits inside under every turn, so
  // clipping removes nothing. Its place in the buffer depends on the turn, but its area stays 4.
  const LONGRECT units{(u.left + 1) * 2000, (u.top + 1) * 2000, (u.left + 3) * 2000, (u.top + 3) * 2000};
  LONGRECT buffer{};
  Rect pixels{};
  ASSERT_EQ(1, PRVM_IURect2PWRect(&image, &units, &buffer, &pixels, 1));
  EXPECT_EQ(4, (buffer.right - buffer.left) * (buffer.bottom - buffer.top));
  LONGRECT back{};
  ASSERT_EQ(1, PRVM_PWRect2IURect(&image, &pixels, &back, 1));
  EXPECT_EQ(units.left, back.left);
  EXPECT_EQ(units.top, back.top);
  EXPECT_EQ(units.right, back.right);
  EXPECT_EQ(units.bottom, back.bottom);
}

// The suffix, such as Mirrored90, must be unique and alphanumeric for the test framework.
INSTANTIATE_TEST_SUITE_P(Turns, EveryTurn, ::testing::ValuesIn(kTurns), [](const auto& info) {
  return std::string(info.param.mirrored ? "Mirrored" : "Plain") + std::to_string(info.param.angle);
});

TEST(PreviewMaps, MirroredAtThreeQuartersExchangesTheAxes) {
  const PREVIEWIMAGE image = Image({true, 270});
  // The mirror's reversal and the turn's cancel out, leaving a plain exchange of v and h in which
  // the image's size plays no part.
  const Point p{2, 5};
  Point r{};
  PRVMOrigBufferPoint2RotatedBufferPoint(&image, &p, &r);
  EXPECT_EQ(5, r.v);
  EXPECT_EQ(2, r.h);
}

TEST(PreviewMaps, ClippingCutsToTheImageFirst) {
  const PREVIEWIMAGE image = Image({false, 0});
  // From two pixels left of the image to its third column.
  const LONGRECT units{18 * 2000, 31 * 2000, 23 * 2000, 32 * 2000};
  LONGRECT clipped{}, whole{};
  // The last argument turns clipping on. The left edge is 18 - 20 = -2, cut to 0 only when
  // clipping; the right edge is 23 - 20 = 3 either way.
  PRVM_IURect2PWRect(&image, &units, &clipped, nullptr, 1);
  PRVM_IURect2PWRect(&image, &units, &whole, nullptr, 0);
  EXPECT_EQ(0, clipped.left);
  EXPECT_EQ(3, clipped.right);
  EXPECT_EQ(-2, whole.left);
  EXPECT_EQ(3, whole.right);
}

TEST(PreviewMaps, NullRecordsLeaveTheOutputAlone) {
  const PREVIEWIMAGE image = Image({false, 90});
  // The nines are markers: a refused call returns 0 and must not have written over them.
  Rect out{9, 9, 9, 9};
  Point pout{9, 9};
  EXPECT_EQ(0, PRVMOrigBufferRect2RotatedBufferRect(&image, nullptr, &out));
  EXPECT_EQ(0, PRVMRotatedBufferRect2OrigBufferRect(&image, &out, nullptr));
  EXPECT_EQ(0, PRVMOrigBufferPoint2RotatedBufferPoint(&image, nullptr, &pout));
  EXPECT_EQ(0, PRVM_IURect2PWRect(&image, nullptr, nullptr, &out, 1));
  EXPECT_EQ(0, PRVM_PWRect2IURect(&image, nullptr, nullptr, 1));
  EXPECT_EQ(9, out.top);
  EXPECT_EQ(9, pout.v);
}

}  // namespace

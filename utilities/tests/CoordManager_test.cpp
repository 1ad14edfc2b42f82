// SPDX-License-Identifier: GPL-3.0-or-later
#include <utilkit/CoordManager.h>

#include <toolbox/Memory.h>

#include <gtest/gtest.h>

namespace {

// Checks how a coordinate record converts points between window, document, view and image space.
// Going to the image, the display area's corner is subtracted, the scroll offset added and the sum
// divided by the zoom; the other direction runs the same steps backwards. A zoom is packed into 32
// bits, numerator high and denominator low. The remaining tests cover scroll limits, pixel offsets
// in a buffer and the refusal of bad arguments and records.
constexpr UInt32 Zoom(UInt16 num, UInt16 den) { return (UInt32(num) << 16) | den; }

// Each test gets its own record, made when the fixture is constructed. TearDown expects to dispose
// it successfully, so a test must not dispose id_ itself.
class CoordTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(DisposeCoord(id_), 1); }

  void SetUpView(Rect display, UInt32 zoom, LPoint origin = {0, 0}) {
    ASSERT_EQ(CMSetDocCoord(id_, &display), 1);
    ASSERT_EQ(CMSetViewCoord(id_, &origin, &zoom), 1);
  }

  // The odd starting values show up in a failure if the conversion wrote nothing. Document and
  // view points are optional outputs and are passed as null.
  LPoint ToImage(Point window, SInt16 mode) {
    LPoint image{-999, -999};
    EXPECT_EQ(CMConvert(id_, kCMWindowToImage, &window, nullptr, nullptr, &image, mode), 1);
    return image;
  }

  // Returns the view point, taken before the scroll offset and the display corner are applied, so
  // the zoom's rounding can be seen alone.
  Point ToView(LPoint image, SInt16 mode) {
    Point view{-999, -999};
    EXPECT_EQ(CMConvert(id_, kCMImageToWindow, nullptr, nullptr, &view, &image, mode), 1);
    return view;
  }

  // At 8 bits a pixel takes one byte, so the row length equals the width.
  void SetImageSize(SInt32 width, SInt32 height) {
    IMAGEBUF image{};
    image.depth = 8;
    image.rowBytes = width;
    image.width = width;
    image.height = height;
    ASSERT_EQ(CMSetImageCoord(id_, &image), 1);
  }

  CoordID id_ = NewCoord();
};

TEST_F(CoordTest, NewRecordIsIdentity) {
  ASSERT_NE(id_, nullptr);
  Rect display{1, 1, 1, 1};
  LPoint origin{7, 7};
  UInt32 zoom = 0;
  EXPECT_EQ(CMGetDocCoord(id_, &display), 1);
  EXPECT_EQ(CMGetViewCoord(id_, &origin, &zoom), 1);
  // The combined value is 0 only if all four sides are; they started at 1 to prove that they were
  // written.
  EXPECT_EQ(display.top | display.left | display.bottom | display.right, 0);
  EXPECT_EQ(origin.h, 0);
  EXPECT_EQ(origin.v, 0);
  EXPECT_EQ(zoom, kCMZoom1to1);

  // Point lists v before h, while LPoint lists h before v. This point is 20 across and 10 down.
  Point window{10, 20};
  Point doc{}, view{};
  LPoint image{};
  EXPECT_EQ(CMConvert(id_, kCMWindowToImage, &window, &doc, &view, &image, kCMTruncate), 1);
  EXPECT_EQ(image.h, 20);
  EXPECT_EQ(image.v, 10);
  EXPECT_EQ(doc.v, 10);
  EXPECT_EQ(view.h, 20);
}

TEST_F(CoordTest, WindowToImageRounding) {
  struct Case {
    UInt32 zoom;
    SInt16 windowH;
    SInt16 mode;
    SInt32 imageH;
  } const cases[] = {
      {Zoom(1, 3), 6, kCMRoundUpToView, 3}, {Zoom(1, 3), 6, kCMRoundUp, 3},
      {Zoom(1, 3), 7, kCMRoundUpToView, 6}, {Zoom(1, 3), 7, kCMRoundUp, 6},
      {Zoom(3, 1), 7, kCMRoundUpToView, 0}, {Zoom(3, 1), 7, kCMRoundUp, 1},
      {Zoom(3, 1), 7, kCMTruncate, 0},
      {Zoom(3, 1), 3, kCMRoundUp, -1},  // left of the display area: symmetric about zero
  };
  for (const auto& c : cases) {
    // The display starts at 5, so window 7 is 2 pixels in. At 1:3 that gives 2 × 3 = 6; at 3:1 it
    // gives 2/3, which kCMRoundUp takes to 1 while kCMRoundUpToView truncates in this direction.
    // Window 3 gives -2/3, rounded away from zero to -1.
    SetUpView(Rect{5, 5, 100, 100}, c.zoom);
    EXPECT_EQ(ToImage(Point{5, c.windowH}, c.mode).h, c.imageH)
        << std::hex << c.zoom << std::dec << " h " << c.windowH << " mode " << c.mode;
  }
}

TEST_F(CoordTest, ImageToViewRounding) {
  struct Case {
    UInt32 zoom;
    SInt32 imageH;
    SInt16 mode;
    SInt16 viewH;
  } const cases[] = {
      {Zoom(3, 1), -1, kCMRoundUpToView, -3}, {Zoom(3, 1), -1, kCMRoundUp, -3}, {Zoom(3, 1), -1, kCMTruncate, -3},
      {Zoom(1, 3), -1, kCMRoundUpToView, -1}, {Zoom(1, 3), -1, kCMRoundUp, -1}, {Zoom(1, 3), -1, kCMTruncate, 0},
      {Zoom(1, 3), 4, kCMRoundUpToView, 2},   {Zoom(1, 3), 4, -1, 1},
  };
  for (const auto& c : cases) {
    // In this direction kCMRoundUpToView does round up: 4/3 becomes 2. The unknown mode -1
    // truncates to 1.
    SetUpView(Rect{0, 0, 100, 100}, c.zoom);
    EXPECT_EQ(ToView(LPoint{c.imageH, 0}, c.mode).h, c.viewH)
        << std::hex << c.zoom << std::dec << " image " << c.imageH << " mode " << c.mode;
  }
}

TEST_F(CoordTest, RoundTripThroughAllSpaces) {
  // Origin 50, 40 at 2:1 gives offsets 100 and 80. Image h 60 becomes view 120, document 20 and,
  // with the display's left edge at 30, window 50.
  SetUpView(Rect{20, 30, 220, 330}, Zoom(2, 1), LPoint{50, 40});
  LPoint image{60, 45};
  Point window{}, doc{}, view{};
  ASSERT_EQ(CMConvert(id_, kCMImageToWindow, &window, &doc, &view, &image, kCMTruncate), 1);
  EXPECT_EQ(view.h, 120);
  EXPECT_EQ(view.v, 90);
  EXPECT_EQ(doc.h, 20);  // view minus the offset 100
  EXPECT_EQ(doc.v, 10);
  EXPECT_EQ(window.h, 50);
  EXPECT_EQ(window.v, 30);
  LPoint back = ToImage(window, kCMTruncate);
  EXPECT_EQ(back.h, 60);
  EXPECT_EQ(back.v, 45);
}

TEST_F(CoordTest, RectanglesCornerByCorner) {
  SetUpView(Rect{10, 10, 110, 110}, Zoom(1, 2));
  const Rect window{10, 11, 20, 21};  // top, left, bottom, right
  LONGRECT image{};
  // The first mode applies to the top left corner and the second to the bottom right. Left is (11
  // - 10) × 2 = 2 and right (21 - 10) × 2 = 22.
  EXPECT_EQ(CMWCRect2ICRect(id_, &image, &window, kCMTruncate, kCMTruncate), 1);
  EXPECT_EQ(image.left, 2);
  EXPECT_EQ(image.top, 0);
  EXPECT_EQ(image.right, 22);
  EXPECT_EQ(image.bottom, 20);

  const LONGRECT odd{3, 3, 5, 5};
  Rect back{};
  // The image rectangle comes before the window rectangle in both calls, whichever of them is
  // written. Results include the display's corner at 10: 10 + 1 and 10 + 3.
  EXPECT_EQ(CMICRect2WCRect(id_, &odd, &back, kCMTruncate, kCMRoundUp), 1);
  EXPECT_EQ(back.left, 11);   // 3/2 truncated
  EXPECT_EQ(back.top, 11);
  EXPECT_EQ(back.right, 13);  // 5/2 rounded up
  EXPECT_EQ(back.bottom, 13);

  EXPECT_EQ(CMWCRect2ICRect(id_, nullptr, &window, 0, 0), 0);
  EXPECT_EQ(CMICRect2WCRect(id_, &odd, nullptr, 0, 0), 0);
  EXPECT_EQ(CMWCRect2ICRect(nullptr, &image, &window, 0, 0), 0);
}

TEST_F(CoordTest, ViewOffsetsFollowTheOrigin) {
  LPoint origin{5, 0};
  UInt32 zoom = Zoom(2, 3);
  ASSERT_EQ(CMSetViewCoord(id_, &origin, &zoom), 1);
  SInt32 h = 0, v = -1;
  EXPECT_EQ(CMGet2SBValues(id_, &h, &v), 1);
  EXPECT_EQ(h, 4);  // (5 × 2 + 2) / 3
  EXPECT_EQ(v, 0);

  // Changing only the zoom recomputes the offsets from the kept origin.
  zoom = Zoom(4, 1);
  // The result is 5 × 4 = 20. Working from the rounded offset 4 instead of the origin would let
  // errors build up with each zoom change.
  ASSERT_EQ(CMSetViewCoord(id_, nullptr, &zoom), 1);
  CMGet2SBValues(id_, &h, nullptr);
  EXPECT_EQ(h, 20);
}

TEST_F(CoordTest, ZoomWithAZeroOrNegativeHalfIsRefused) {
  LPoint origin{9, 9};
  // The halves count as signed 16-bit numbers, so 0x8000 and 0xFFFF are negative. A refused zoom
  // also discards the origin passed with it.
  for (UInt32 bad : {Zoom(0, 1), Zoom(1, 0), Zoom(0x8000, 1), Zoom(1, 0xFFFF)}) {
    UInt32 zoom = bad;
    EXPECT_EQ(CMSetViewCoord(id_, &origin, &zoom), 0) << std::hex << bad;
  }
  LPoint kept{};
  UInt32 zoom = 0;
  CMGetViewCoord(id_, &kept, &zoom);
  EXPECT_EQ(zoom, kCMZoom1to1);
  EXPECT_EQ(kept.h, 0);
}

TEST_F(CoordTest, ScrollBars) {
  SetUpView(Rect{0, 0, 200, 300}, kCMZoom1to1);
  SetImageSize(100, 450);
  SInt32 hMax = 0, vMax = 0;
  // The maximum is the zoomed image size less the display size: 100 - 300 = -200 across and 450 -
  // 200 = 250 down.
  EXPECT_EQ(CMGetSBMax(id_, &hMax, &vMax), 1);
  EXPECT_EQ(hMax, -200);  // the image is narrower than the display
  EXPECT_EQ(vMax, 250);

  SetImageSize(400, 450);
  const SInt32 request = 1000, negative = -7;
  EXPECT_EQ(CMSetSBValues(id_, &negative, &request), 1);
  SInt32 h = 0, v = 0;
  CMGet2SBValues(id_, &h, &v);
  EXPECT_EQ(h, -7);  // no lower bound
  EXPECT_EQ(v, 250);
  LPoint origin{};
  CMGetViewCoord(id_, &origin, nullptr);
  EXPECT_EQ(origin.v, 250);
  EXPECT_EQ(origin.h, -7);

  // At 3:2 the origin comes back truncated: 250 × 2 / 3.
  UInt32 zoom = Zoom(3, 2);
  CMSetViewCoord(id_, nullptr, &zoom);
  // The limit at 3:2 is 675 - 200 = 475, so 250 is not clamped. The null horizontal value leaves
  // that offset alone.
  const SInt32 want = 250;
  CMSetSBValues(id_, nullptr, &want);
  CMGetViewCoord(id_, &origin, nullptr);
  EXPECT_EQ(origin.v, 166);
}

// A 2:1 view of a 30000-pixel image is 60000 view pixels wide: beyond 16 bits.
TEST_F(CoordTest, LargeViewsKeep32BitOffsets) {
  SetUpView(Rect{0, 0, 500, 500}, Zoom(2, 1));
  SetImageSize(30000, 100);
  SInt32 hMax = 0;
  CMGetSBMax(id_, &hMax, nullptr);
  EXPECT_EQ(hMax, 59500);
  const SInt32 request = 50000;
  ASSERT_EQ(CMSetSBValues(id_, &request, nullptr), 1);
  SInt32 h = 0;
  CMGet2SBValues(id_, &h, nullptr);
  EXPECT_EQ(h, 50000);

  // (100 + 50000) / 2 = 25050; an offset cut to 16 bits would land elsewhere.
  LPoint image = ToImage(Point{0, 100}, kCMTruncate);
  EXPECT_EQ(image.h, 25050);
  Point window{};
  LPoint in{25050, 0};
  ASSERT_EQ(CMConvert(id_, kCMImageToWindow, &window, nullptr, nullptr, &in, kCMTruncate), 1);
  EXPECT_EQ(window.h, 100);
}

TEST_F(CoordTest, ImageOffset) {
  struct Case {
    SInt16 depth, format;
    SInt32 rowBytes;
    LPoint p;
    SInt32 offset;
  } const cases[] = {
      {24, kIBFormat0rgb, 400, {3, 2}, 812},
      {24, kIBFormatRGB, 400, {3, 2}, 803},  // one byte per plane
      {24, kIBFormatcrgb, 400, {3, 2}, 809},
      {16, kIBFormatRGB, 100, {5, 1}, 110},
      {1, kIBFormatRGB, 10, {9, 1}, 12},  // bilevel rounds up to whole bytes
  };
  for (const auto& c : cases) {
    IMAGEBUF image{};
    image.depth = c.depth;
    image.format = c.format;
    image.rowBytes = c.rowBytes;
    CMSetImageCoord(id_, &image);
    EXPECT_EQ(CMGetImageOffset(id_, c.p), c.offset) << c.depth << "/" << c.format;
  }
  IMAGEBUF huge{};
  huge.depth = 8;
  huge.rowBytes = 1 << 20;
  CMSetImageCoord(id_, &huge);
  // 4096 rows of 2^20 bytes make 2^32, which does not fit in 32 bits and would wrap to 0, a valid
  // offset. The answer is -1 instead.
  EXPECT_EQ(CMGetImageOffset(id_, LPoint{0, 1 << 12}), -1);
}

TEST_F(CoordTest, OtherDirectionsWriteNothing) {
  Point window{1, 2}, doc{3, 4}, view{5, 6};
  LPoint image{7, 8};
  for (SInt16 direction : {SInt16(1), SInt16(2), SInt16(-1)}) {
    EXPECT_EQ(CMConvert(id_, direction, &window, &doc, &view, &image, 0), 0);
  }
  EXPECT_EQ(window.h, 2);
  EXPECT_EQ(doc.v, 3);
  EXPECT_EQ(view.h, 6);
  EXPECT_EQ(image.h, 7);
  // The required source point is missing.
  EXPECT_EQ(CMConvert(id_, kCMWindowToImage, nullptr, &doc, &view, &image, 0), 0);
  EXPECT_EQ(CMConvert(id_, kCMImageToWindow, &window, &doc, &view, nullptr, 0), 0);
  EXPECT_EQ(image.v, 8);
}

TEST(CoordManager, SetLPtSwapsTheOrder) {
  LPoint p{};
  // Takes v first, unlike LPoint's own braces, and returns the pointer it was given, null
  // included.
  EXPECT_EQ(SetLPt(&p, 3, 4), &p);
  EXPECT_EQ(p.v, 3);
  EXPECT_EQ(p.h, 4);
  EXPECT_EQ(SetLPt(nullptr, 1, 2), nullptr);
}

TEST(CoordManager, NullStaleAndForeignRecordsAreRefused) {
  CoordID stale = NewCoord();
  ASSERT_EQ(DisposeCoord(stale), 1);
  // A valid handle that NewCoord did not make. DisposeCoord must refuse it and leave it allocated,
  // so the test frees it at the end.
  Handle foreign = NewHandleClear(16);
  for (CoordID id : {CoordID(nullptr), stale, foreign}) {
    Rect r{};
    LPoint p{};
    UInt32 zoom = kCMZoom1to1;
    SInt32 h = 0;
    Point w{};
    EXPECT_EQ(CMSetDocCoord(id, &r), 0);
    EXPECT_EQ(CMGetDocCoord(id, &r), 0);
    EXPECT_EQ(CMSetViewCoord(id, &p, &zoom), 0);
    EXPECT_EQ(CMGetViewCoord(id, &p, &zoom), 0);
    EXPECT_EQ(CMConvert(id, kCMWindowToImage, &w, nullptr, nullptr, &p, 0), 0);
    // Failure is -1 here because 0 is the offset of the first pixel.
    EXPECT_EQ(CMGetImageOffset(id, p), -1);
    EXPECT_EQ(CMGetSBMax(id, &h, &h), 0);
    EXPECT_EQ(CMSetSBValues(id, &h, &h), 0);
    EXPECT_EQ(CMGet2SBValues(id, &h, &h), 0);
    EXPECT_EQ(DisposeCoord(id), 0);
  }
  EXPECT_TRUE(IsHandleValid(foreign));
  DisposeHandle(foreign);
}

}  // namespace

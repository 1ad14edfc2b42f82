// SPDX-License-Identifier: GPL-3.0-or-later
// Window and buffer points of the preview and the frame drags' rectangle
// routines, on the preview window over an overview of the chart.
#include "PreviewWindowFixture.h"

#include <glimmerset/PreviewGeometry.h>

#include <servicore/EngineCalls.h>
#include <servicore/EngineInterface.h>

#include <array>
#include <cstring>

namespace {

using namespace previewtest;

bool Same(const Rect& a, const Rect& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string Show(const Rect& r) {
  return std::to_string(r.top) + "," + std::to_string(r.left) + "," + std::to_string(r.bottom) + "," +
         std::to_string(r.right);
}

class PreviewGeometryTest : public PreviewWindowTest {
 protected:
  Rect Area() {
    Rect area{};
    GetDisplayArea(&area);
    return area;
  }
};

TEST_F(PreviewGeometryTest, WindowPointsRoundByModeAndTruncateTowardsZero) {
  const Rect area = Area();
  struct Case {
    SInt16 dx, zoom, rounding, expected;
  } cases[] = {
      {3, 4, kPWTruncate, 0}, {3, 4, kPWRoundNearest, 1}, {3, 4, kPWRoundUp, 1},
      {-1, 4, kPWTruncate, 0}, {-1, 4, kPWRoundNearest, 0}, {-1, 4, kPWRoundUp, 0},
      {7, 1, kPWTruncate, 7}, {7, 1, kPWRoundNearest, 7}, {7, 1, kPWRoundUp, 7},
      {9, 8, kPWRoundNearest, 1}, {9, 8, kPWRoundUp, 2}, {9, 8, 5, 1},
  };
  for (const Case& c : cases) {
    Point p{SInt16(area.top + c.dx), SInt16(area.left + c.dx)};
    UI2BufferPoint(&p, c.rounding, c.zoom, 1);
    EXPECT_EQ(c.expected, p.h) << c.dx << " at " << c.zoom << " mode " << c.rounding;
    EXPECT_EQ(c.expected, p.v) << c.dx << " at " << c.zoom << " mode " << c.rounding;
  }
  // The scroll values are added only when asked for.
  gPWZoomLevel = 4;
  SetScrollValue();
  SetControlValue(gPreviewWindow->horizontalBar, 20);
  ASSERT_EQ(20, GetControlValue(gPreviewWindow->horizontalBar));
  Point p{area.top, SInt16(area.left + 8)}, q = p;
  UI2BufferPoint(&p, kPWTruncate, 4, 1);
  UI2BufferPoint(&q, kPWTruncate, 4, 0);
  EXPECT_EQ(22, p.h);
  EXPECT_EQ(2, q.h);
  // Buffer to window and back gives the same pixel.
  for (SInt16 h : {20, 21, 57}) {
    Point b{3, h};
    Buffer2UIPoint(&b);
    UI2BufferPoint(&b, kPWTruncate, gPWZoomLevel, 1);
    EXPECT_EQ(h, b.h);
    EXPECT_EQ(3, b.v);
  }
}

// A frame far to the right of the view at a high zoom lies beyond the
// window; 16-bit products wrapped it round to the window's left.
TEST_F(PreviewGeometryTest, BufferRectanglesFarOffTheViewStayBeyondTheWindow) {
  gPWZoomLevel = 16;
  const Rect area = Area();
  Rect far{10, 2100, 40, 2300};
  Buffer2UIRect(&far);
  EXPECT_GE(far.left, area.right) << Show(far);
  EXPECT_GE(far.right, far.left) << Show(far);
  Rect before{10, -2300, 40, -2100};
  Buffer2UIRect(&before);
  EXPECT_LE(before.right, area.left) << Show(before);
  EXPECT_LE(before.left, before.right) << Show(before);
  Point p{-3000, 3000};
  Buffer2UIPoint(&p);
  EXPECT_LT(p.v, area.top);
  EXPECT_GT(p.h, area.right);
}

TEST_F(PreviewGeometryTest, WindowRectanglesAreKeptInsideTheBuffer) {
  const Rect area = Area();
  Rect bounds{};
  GetBufferBounds(&bounds);
  Rect r{SInt16(area.top - 50), SInt16(area.left - 50), SInt16(area.top + 10), SInt16(area.left + 10)};
  EXPECT_TRUE(UI2BufferRect(&r, kPWRoundUp, 1, 1));
  EXPECT_TRUE(Same(r, Rect{0, 0, 10, 10})) << Show(r);
  Rect outside{SInt16(area.top - 50), SInt16(area.left - 50), SInt16(area.top - 10), SInt16(area.left - 10)};
  EXPECT_FALSE(UI2BufferRect(&outside, kPWTruncate, 1, 1));
  EXPECT_TRUE(EmptyRect(&outside));
  Rect beyond{area.top, SInt16(area.left + bounds.right + 5), SInt16(area.top + 9),
              SInt16(area.left + bounds.right + 30)};
  EXPECT_FALSE(UI2BufferRect(&beyond, kPWTruncate, 1, 1));
}

TEST_F(PreviewGeometryTest, TheJobsFrameLiesInTheBufferUnlessItLeavesTheOverview) {
  EXPECT_EQ(1, IsJobInCurrentBuffer(job_));
  Job()->setRect(uisb::kScanFrame, LONGRECT{kUnitsPerInch, kUnitsPerInch, 3 * kUnitsPerInch, 9 * kUnitsPerInch});
  EXPECT_EQ(0, IsJobInCurrentBuffer(job_));
  EXPECT_EQ(0, IsJobInCurrentBuffer(job_ + 1000));
}

TEST_F(PreviewGeometryTest, DraggedCornersCoverTheAnchorAndThePixelUnderTheMouse) {
  const Rect area = Area();
  const Point anchor{10, 10};
  struct Case {
    SInt16 mh, mv;  // the mouse's buffer pixel
    Rect expected;
  } cases[] = {
      {10, 10, Rect{10, 10, 10, 10}},  // on the anchor: empty
      {11, 10, Rect{10, 10, 11, 12}},  // one to the right: two wide, one high
      {5, 14, Rect{10, 5, 15, 11}},    // left and below
      {14, 6, Rect{6, 10, 11, 15}},    // right and above
  };
  for (const Case& c : cases) {
    Point p1{}, p2{};
    GetFramePoints(anchor, &p1, &p2, Point{SInt16(area.top + c.mv), SInt16(area.left + c.mh)});
    Rect r{};
    SetMobiusRect(&r, p1.h, p1.v, p2.h, p2.v);
    EXPECT_TRUE(Same(r, c.expected)) << c.mh << "," << c.mv << ": " << Show(r);
    Rect swapped{};
    SetMobiusRect(&swapped, p2.h, p2.v, p1.h, p1.v);
    EXPECT_TRUE(Same(r, swapped));
  }
}

TEST_F(PreviewGeometryTest, AspectLocksRecomputeOneSideAndGrowOnlyWithinTheBounds) {
  const Rect bounds{0, 0, 100, 200};
  struct Case {
    const char* what;
    Rect r;
    double ratio;
    bool fromLeft, fromTop;
    SInt16 mode;
    Rect expected;
  } cases[] = {
      {"corner, too wide, keeps the right edge", Rect{10, 10, 30, 110}, 2.0, true, false, kPWLockCorner,
       Rect{10, 70, 30, 110}},
      {"corner, too wide", Rect{10, 10, 30, 110}, 2.0, false, false, kPWLockCorner, Rect{10, 10, 30, 50}},
      {"corner, too high", Rect{10, 10, 90, 50}, 2.0, false, true, kPWLockCorner, Rect{70, 10, 90, 50}},
      {"right edge, height clamped at the bottom, width follows", Rect{60, 10, 70, 110}, 2.0, false, false,
       kPWLockRight, Rect{60, 10, 100, 90}},
      {"bottom edge, width clamped at the right, height follows", Rect{10, 150, 90, 160}, 1.0, false, false,
       kPWLockBottom, Rect{10, 150, 60, 200}},
      {"no ratio, no change", Rect{10, 10, 30, 110}, 0.0, false, false, kPWLockCorner, Rect{10, 10, 30, 110}},
  };
  for (const Case& c : cases) {
    Rect r = c.r;
    AdjustBufferRectForLock(&r, &bounds, c.ratio, c.fromLeft, c.fromTop, c.mode);
    EXPECT_TRUE(Same(r, c.expected)) << c.what << ": " << Show(r);
  }
}

// A locked job whose output size is not set yet has no shape to keep; a
// zero output height made the ratio infinite.
TEST_F(PreviewGeometryTest, FramesLockOnlyWithBothOutputSizesAboveZero) {
  UISB* s = Job();
  s->setS16(uisb::kFrameLock, 1);
  struct Case {
    SInt32 width, height;
    double ratio;
  } cases[] = {{200, 100, 2.0}, {200, 0, 0.0}, {0, 100, 0.0}, {-200, -100, 0.0}};
  for (const Case& c : cases) {
    s->setS32(uisb::kOutputWidth, c.width);
    s->setS32(uisb::kOutputHeight, c.height);
    EXPECT_EQ(c.ratio, FrameLockRatio(s)) << c.width << " x " << c.height;
  }
  s->setS16(uisb::kFrameLock, 0);
  s->setS32(uisb::kOutputHeight, 100);
  EXPECT_EQ(0.0, FrameLockRatio(s));
}

TEST_F(PreviewGeometryTest, AMovedFrameStopsAtTheBufferWhenTheViewCannotScroll) {
  const Rect area = Area();
  Rect visible{};
  GetSrcDestRect(nullptr, &visible, nullptr, false);
  ASSERT_EQ(0, GetControlValue(gPreviewWindow->horizontalBar));
  // The frame already touches the visible image's left edge: check keeps it.
  Rect frame{10, 2, 30, 42};
  Rect check{};
  const Point mouse{SInt16(area.top + 20), SInt16(area.left + 12)};
  SetCheckRect(frame, visible, &check, mouse);
  EXPECT_EQ(visible.left + 10, check.left);
  EXPECT_EQ(visible.top + 10, check.top);
  const Point left{mouse.v, SInt16(check.left - 3)};
  const SInt16 moved = AutoScrollBufferRect(left, visible, check, &frame, 0);
  EXPECT_EQ(0, moved & kPWScrolled);
  EXPECT_EQ(0, GetControlValue(gPreviewWindow->horizontalBar));
  // check.left differs from visible.left: the frame goes to the view's edge.
  EXPECT_EQ(0, frame.left) << Show(frame);
  EXPECT_EQ(40, frame.right - frame.left);
  // Sticking out already, it stops at the buffer bounds only.
  Rect out{10, 0, 30, 40};
  check = visible;
  EXPECT_EQ(0, AutoScrollBufferRect(left, visible, check, &out, 0));
  EXPECT_EQ(0, out.left);
}

TEST_F(PreviewGeometryTest, ResizingPastTheViewScrollsItAndStretchesTheFrame) {
  gPWZoomLevel = 4;
  SetScrollValue();
  const Rect area = Area();
  Rect visible{};
  GetSrcDestRect(nullptr, &visible, nullptr, false);
  Rect vb = visible;
  UI2BufferRect(&vb, kPWTruncate, 4, 1);
  Rect r{10, 10, 30, vb.right};
  const SInt16 got = AutoScrollBufferRect(Point{SInt16(area.top + 40), SInt16(visible.right + 4)}, visible, visible,
                                          &r, 1);
  EXPECT_EQ(kPWScrolled | kPWRectMoved, got);
  EXPECT_EQ(5, GetControlValue(gPreviewWindow->horizontalBar));
  EXPECT_EQ(vb.right + 5, r.right);
  EXPECT_EQ(10, r.left);
  // Keys scroll only while the frame touches an edge.
  Rect inside{20, 20, 30, 30};
  EXPECT_EQ(0, autoScrollRectByKeys(visible, &inside, 5));
  Rect touching{20, 20, 30, SInt16(vb.right + 5)};
  EXPECT_EQ(1, autoScrollRectByKeys(visible, &touching, 5));
  EXPECT_EQ(10, GetControlValue(gPreviewWindow->horizontalBar));
}

TEST_F(PreviewGeometryTest, SmallFramesAreDrawnAsATargetLargerOnesAsAnOutline) {
  const Rect area = Area();
  SetPortWindowPort(gPreviewWindow->window);
  const RGBColor black{0, 0, 0};
  RGBForeColor(&black);
  PenNormal();
  const Rect small{20, 20, 38, 38};     // 18 x 18 window pixels at zoom 1
  const Rect large{60, 60, 78, 79};     // 19 wide
  FrameBufferRect(small, false);
  FrameBufferRect(large, false);
  TBUITestSaveWindowPNG(gPreviewWindow->window, TBUITestPicturePath("preview_window_frame_outlines").c_str());
  auto at = [&](SInt16 v, SInt16 h) { return PixelAt(Point{SInt16(area.top + v), SInt16(area.left + h)}).red >> 8; };
  // The outline's corner is drawn; the target leaves its corner alone and
  // ticks its centre row (centre 29, 29: the square's corner is 23, 23).
  EXPECT_EQ(0, at(60, 60));
  EXPECT_NE(0, at(20, 20));
  EXPECT_EQ(0, at(23 + 6, 23));
  EXPECT_EQ(0, at(23 + 7, 23 + 1));
  EXPECT_EQ(0, at(23, 23 + 6));
}

TEST_F(PreviewGeometryTest, ThePreviewResolutionOfAZoomRectangleNeverPassesTheOpticalOne) {
  UInt32 optical[4] = {};
  SInt16 status = 0;
  ASSERT_EQ(1, SECapAvail(kSECmdOpticalRes, 0, SEData(optical), &status));
  ASSERT_GT(optical[0], 0u);
  Rect area{}, bounds{};
  GetDisplayArea(&area);
  GetBufferBounds(&bounds);
  UInt16 shown = 0;
  PRVMGetPreviewInfo(&shown, nullptr, nullptr, nullptr, nullptr);
  // The whole buffer back into the area it fills now: about the resolution
  // it has; half of it: about twice that.
  const UInt16 whole = ComputePreviewRes(area, bounds);
  EXPECT_GE(whole, shown - 2);
  EXPECT_LE(whole, shown + 2);
  const Rect half{0, 0, SInt16(bounds.bottom / 2), SInt16(bounds.right / 2)};
  const UInt16 doubled = ComputePreviewRes(area, half);
  EXPECT_GE(doubled, 2 * shown - 4);
  EXPECT_LE(doubled, 2 * shown + 4);
  // A few pixels would need far more than the scanner reads.
  EXPECT_EQ(optical[0], ComputePreviewRes(area, Rect{10, 10, 12, 12}));
  EXPECT_EQ(0, ComputePreviewRes(area, Rect{10, 10, 10, 30})) << "an empty rectangle";
}

TEST_F(PreviewGeometryTest, TheDisplayAreaIsKnownBeforeTheWindowExists) {
  Rect withWindow{}, expected{};
  GetDisplayArea(&expected);
  GetPWSize(&withWindow, &prefs_);
  EXPECT_TRUE(Same(expected, withWindow));
  GetPWSize(nullptr, &prefs_);

  PreviewWindowRecord* open = gPreviewWindow;
  gPreviewWindow = nullptr;
  // A remembered size: the area of a window of that size.
  prefs_.set16(uipb::kWindowPlaces, UInt16(prefs_.u16(uipb::kWindowPlaces) | 0x1000));
  for (SInt16 i = 0; i < 4; ++i)
    prefs_.setS16(uipb::kWindowPlaces + 2 + 2 * i, std::array<SInt16, 4>{40, 60, 840, 660}[std::size_t(i)]);
  Rect remembered{};
  GetPWSize(&remembered, &prefs_);
  EXPECT_EQ(nullptr, gPreviewWindow);
  const Rect window{0, 0, 600, 800};
  gPreviewWindow = open;
  WMPWGetRect(&expected, kPWPartImage, &window);
  EXPECT_TRUE(Same(expected, remembered)) << Show(remembered);
  // Without one: the window resource's own size.
  gPreviewWindow = nullptr;
  prefs_.set16(uipb::kWindowPlaces, UInt16(prefs_.u16(uipb::kWindowPlaces) & ~0x1000));
  Rect plain{};
  GetPWSize(&plain, &prefs_);
  gPreviewWindow = open;
  EXPECT_GT(plain.right - plain.left, 0);
  EXPECT_NE(remembered.right - remembered.left, plain.right - plain.left);
}

}  // namespace

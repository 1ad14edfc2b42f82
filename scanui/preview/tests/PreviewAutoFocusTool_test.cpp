// The auto-focus tool on the preview window over the chart, through the
// test driver: an area drawn inside the job's frame, a click that leaves a
// point, an area resized by its edge (and to nothing), one moved, a double
// click that gives the whole frame, and a click on another job's frame.
#include "PreviewWindowFixture.h"

#include <glimmerset/PreviewAutoFocus.h>
#include <glimmerset/PreviewFrameEdit.h>

#include <cstring>
#include <string>

namespace {

using namespace previewtest;

class AutoFocusTool : public PreviewBodiesTest {
 protected:
  void SetUp() override {
    PreviewBodiesTest::SetUp();
    gPWCurrentTool = kPWToolAutoFocus;
    gPWCurrentCursor = 127;
  }
  void TearDown() override {
    gPWCurrentCursor = 0;
    gPWCurrentTool = kPWToolFrame;
    PreviewBodiesTest::TearDown();
  }
  static Rect InBuffer(const LONGRECT& units) {
    Rect r{};
    PRVM_IURect2PWRect(&units, nullptr, &r, 0);
    return r;
  }
  Rect Area() { return InBuffer(Job()->rect(uisb::kSecondFrame)); }
  Rect Frame() { return InBuffer(Job()->rect(uisb::kScanFrame)); }
  static Point ToWindow(SInt16 h, SInt16 v) {
    Point p{v, h};
    Buffer2UIPoint(&p);
    return p;
  }
  static std::string Show(const Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
  }
  void Save(const std::string& name) {
    TBUITestSaveWindowPNG(gPreviewWindow->window, TBUITestPicturePath(("preview_autofocus_" + name).c_str()).c_str());
  }
};

TEST_F(AutoFocusTool, ADragDrawsAnAreaInsideTheFrameAndLeavesTheFrameAlone) {
  const LONGRECT frameUnits = Job()->rect(uisb::kScanFrame);
  const Rect f = Frame();
  Drag(ToWindow(SInt16(f.left + 10), SInt16(f.top + 10)), ToWindow(SInt16(f.left + 40), SInt16(f.top + 30)));
  const Rect a = Area();
  EXPECT_EQ(f.left + 10, a.left) << Show(a);
  EXPECT_EQ(f.top + 10, a.top) << Show(a);
  // The pixel under the mouse is covered.
  EXPECT_EQ(f.left + 41, a.right) << Show(a);
  EXPECT_EQ(f.top + 31, a.bottom) << Show(a);
  const LONGRECT frameAfter = Job()->rect(uisb::kScanFrame);
  EXPECT_EQ(0, std::memcmp(&frameUnits, &frameAfter, sizeof frameUnits));
  // Past the frame's corner the area stops at the frame.
  Drag(ToWindow(SInt16(f.right - 10), SInt16(f.bottom - 10)), ToWindow(SInt16(f.right + 30), SInt16(f.bottom + 30)));
  const Rect b = Area();
  EXPECT_EQ(f.right, b.right) << Show(b);
  EXPECT_EQ(f.bottom, b.bottom) << Show(b);
  EXPECT_EQ(f.right - 10, b.left) << Show(b);
}

TEST_F(AutoFocusTool, AClickLeavesThePointClickedAndItsMarkIsDrawn) {
  const Rect f = Frame();
  const Point at = ToWindow(SInt16(f.left + 50), SInt16(f.top + 40));
  Click(at);
  const Rect a = Area();
  EXPECT_TRUE(EmptyRect(&a));
  EXPECT_EQ(f.left + 50, a.left);
  EXPECT_EQ(f.top + 40, a.top);
  SJDB_SetJobSelection(job_, 1);
  for (int i = 0; i < 1000 && IsPreviewUpdateActive(); ++i) MThreadYieldCPU();
  Redraw();
  DrawAutoFocusMarker();
  // The mark's circle runs 7 pixels left of the point.
  const RGBColor c = PixelAt(Point{SInt16(at.v + 1), SInt16(at.h - 6)});
  EXPECT_EQ(0xFF, c.red >> 8);
  EXPECT_EQ(0, c.green >> 8);
  Save("point");
}

TEST_F(AutoFocusTool, TheRightEdgeWidensTheAreaAndResizingToNothingTakesTheWholeFrame) {
  const Rect f = Frame();
  Drag(ToWindow(SInt16(f.left + 10), SInt16(f.top + 10)), ToWindow(SInt16(f.left + 39), SInt16(f.top + 29)));
  const Rect a = Area();
  ASSERT_EQ(f.left + 40, a.right) << Show(a);
  gPWCurrentCursor = kPWCursorRightEdge;
  Drag(ToWindow(a.right, SInt16(a.top + 5)), ToWindow(SInt16(a.right + 20), SInt16(a.top + 5)));
  const Rect wider = Area();
  EXPECT_EQ(a.left, wider.left) << Show(wider);
  EXPECT_EQ(a.top, wider.top) << Show(wider);
  EXPECT_EQ(a.bottom, wider.bottom) << Show(wider);
  EXPECT_EQ(a.right + 20, wider.right) << Show(wider);
  // The edge dragged onto the left one: a beep, and the frame is the area.
  TBUITestClearEffects();
  Drag(ToWindow(wider.right, SInt16(a.top + 5)), ToWindow(wider.left, SInt16(a.top + 5)));
  const Rect whole = Area();
  EXPECT_EQ(0, std::memcmp(&f, &whole, sizeof f)) << Show(whole);
  EXPECT_EQ(1u, TBUITestCountEffects(kTBEffectBeep));
}

TEST_F(AutoFocusTool, AnAreaMovesWithTheMouseInsideTheFrameKeepingItsSize) {
  const Rect f = Frame();
  Drag(ToWindow(SInt16(f.left + 10), SInt16(f.top + 10)), ToWindow(SInt16(f.left + 39), SInt16(f.top + 29)));
  const LONGRECT before = Job()->rect(uisb::kSecondFrame);
  const Rect a = Area();
  Drag(ToWindow(SInt16(a.left + 5), SInt16(a.top + 5)), ToWindow(SInt16(a.left + 25), SInt16(a.top + 15)));
  const Rect moved = Area();
  EXPECT_EQ(a.left + 20, moved.left) << Show(moved);
  EXPECT_EQ(a.top + 10, moved.top) << Show(moved);
  const LONGRECT after = Job()->rect(uisb::kSecondFrame);
  EXPECT_EQ(before.right - before.left, after.right - after.left);
  EXPECT_EQ(before.bottom - before.top, after.bottom - after.top);
  // Far past the frame's left edge it stops there.
  Drag(ToWindow(SInt16(moved.left + 5), SInt16(moved.top + 5)), ToWindow(SInt16(f.left - 60), SInt16(moved.top + 5)));
  EXPECT_EQ(f.left, Area().left) << Show(Area());
}

TEST_F(AutoFocusTool, ADoubleClickMakesTheWholeFrameTheArea) {
  const Rect f = Frame();
  const Point at = ToWindow(SInt16(f.left + 50), SInt16(f.top + 40));
  // Two clicks further apart than 4 pixels leave a point.
  Click(at);
  Click(Point{at.v, SInt16(at.h + 5)});
  const Rect point = Area();
  EXPECT_TRUE(EmptyRect(&point)) << Show(point);
  TBUITestAdvanceTicks(GetDblTime() + 1);
  Click(at);
  Click(Point{SInt16(at.v + 4), SInt16(at.h - 4)});
  const LONGRECT frame = Job()->rect(uisb::kScanFrame), area = Job()->rect(uisb::kSecondFrame);
  EXPECT_EQ(0, std::memcmp(&frame, &area, sizeof frame)) << Show(Area());
  SJDB_SetJobSelection(job_, 1);
  for (int i = 0; i < 1000 && IsPreviewUpdateActive(); ++i) MThreadYieldCPU();
  Redraw();
  DrawAutoFocusMarker();
  Save("whole_frame");
}

TEST_F(AutoFocusTool, WhileAPrescanRunsAClickOnlyBeeps) {
  const Rect f = Frame();
  const LONGRECT before = Job()->rect(uisb::kSecondFrame);
  gPreviewWindow->busy = 2;
  TBUITestClearEffects();
  Click(ToWindow(SInt16(f.left + 50), SInt16(f.top + 40)));
  gPreviewWindow->busy = 0;
  const LONGRECT after = Job()->rect(uisb::kSecondFrame);
  EXPECT_EQ(0, std::memcmp(&before, &after, sizeof before));
  EXPECT_EQ(1u, TBUITestCountEffects(kTBEffectBeep));
}

TEST_F(AutoFocusTool, AClickOnAnotherFrameMakesItsJobCurrentAndSelected) {
  const SJDBJobID other = AddJob(LONGRECT{4 * kUnitsPerInch, kUnitsPerInch, 5 * kUnitsPerInch, 2 * kUnitsPerInch});
  SJDBSetCur(job_);
  SJDB_JobSelect(1, job_);
  const Rect o = InBuffer(LONGRECT{4 * kUnitsPerInch, kUnitsPerInch, 5 * kUnitsPerInch, 2 * kUnitsPerInch});
  const Point at = ToWindow(SInt16((o.left + o.right) / 2), SInt16((o.top + o.bottom) / 2));
  gPWCurrentCursor = kPWCursorArrow;
  gPreviewWindow->viewMode = 2;
  Click(at);
  EXPECT_EQ(job_, SJDBGetCur()) << "not while a prescan is shown";
  gPreviewWindow->viewMode = 1;
  TBUITestAdvanceTicks(GetDblTime() + 1);
  Click(at);
  EXPECT_EQ(other, SJDBGetCur());
  EXPECT_TRUE(SJDB_IsJobSelected(other));
  EXPECT_FALSE(SJDB_IsJobSelected(job_));
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The auto-focus tool on the preview window over the chart, through the
// test driver: an area drawn inside the job's frame, a click that leaves a
// point, an area resized by its edge (and to nothing), one moved, a double
// click that gives the whole frame, and a click on another job's frame.
// Then the same window on a scanner that focuses: its tool button, the area
// drawn with the current frame's ants, and the tool led by the tracked
// cursor.
#include "PreviewWindowFixture.h"

#include <glimmerset/PreviewAutoFocus.h>
#include <glimmerset/PreviewFrameEdit.h>
#include <glimmerset/PreviewFrames.h>

#include <toolbox/Time.h>

#include <cstring>
#include <string>
#include <vector>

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

// ---- A scanner that focuses ---------------------------------------------------------

bool IsAreaRed(const RGBColor& c) { return c.red >> 8 == 0xFF && c.green >> 8 == 0 && c.blue >> 8 == 0; }

class FocusingScanner : public OnAFocusingScanner<AutoFocusTool> {
 protected:
  // The focus tool picked by its button; the job selected.
  void SetUp() override {
    OnAFocusingScanner<AutoFocusTool>::SetUp();
    gPWCurrentTool = kPWToolFrame;
    ClickControl(gPreviewWindow->autoFocusButton);
    ASSERT_EQ(kPWToolAutoFocus, gPWCurrentTool);
    SJDB_SetJobSelection(job_, 1);
  }
  // The press where the tracking leaves the cursor: a drag, or a click
  // when it ends where it starts.
  void DragFromHover(Point from, Point to) {
    HoverTracked(from);
    if (from.h == to.h && from.v == to.v)
      Click(from);
    else
      Drag(from, to);
  }
  Rect WindowArea() {
    Rect r = Area();
    Buffer2UIRect(&r);
    return r;
  }
  Rect WindowFrame() {
    Rect r = Frame();
    Buffer2UIRect(&r);
    return r;
  }
  // The image drawn afresh, then one step of the ants as the idle event
  // makes it; answers which of `points` the step turned to the area's red.
  std::vector<bool> RedAfterAStep(const std::vector<Point>& points) {
    for (int i = 0; i < 1000 && IsPreviewUpdateActive(); ++i) MThreadYieldCPU();
    Redraw();
    std::vector<bool> before;
    for (Point p : points) before.push_back(IsAreaRed(PixelAt(p)));
    TBClockAdvanceTicks(5);
    AnimateCurrentFrame();
    std::vector<bool> out;
    for (std::size_t i = 0; i < points.size(); ++i) out.push_back(!before[i] && IsAreaRed(PixelAt(points[i])));
    return out;
  }
};

TEST_F(FocusingScanner, TheFocusButtonPicksTheToolWhileTheMaterialLetsItFocus) {
  ControlRef button = gPreviewWindow->autoFocusButton;
  ASSERT_NE(nullptr, button);
  struct Case {
    const char* what;
    SInt16 material, reflective, film;
    SInt16 tool;
  } cases[] = {
      {"reflective, focusing on", 0, 1, 0, kPWToolAutoFocus},
      {"reflective, focusing off", 0, 0, 1, kPWToolFrame},
      {"film, focusing on", 1, 0, 1, kPWToolAutoFocus},
      {"film, focusing off", 1, 1, 0, kPWToolFrame},
  };
  for (const Case& c : cases) {
    ClickControl(gPreviewWindow->marqueeButton);
    ASSERT_EQ(kPWToolFrame, gPWCurrentTool) << c.what;
    prefs_.setS16(uipb::kMaterial, c.material);
    prefs_.setS16(uipb::kPreviewDisplay1, c.reflective);
    prefs_.setS16(uipb::kPreviewDisplay2, c.film);
    // The preferences dialog sets the button up again after a change.
    WMPWSetupToolsButton(button, kPWToolAutoFocus, 0);
    EXPECT_EQ(c.tool == kPWToolAutoFocus, bool(IsControlActive(button))) << c.what;
    ClickControl(button);
    EXPECT_EQ(c.tool, gPWCurrentTool) << c.what;
    EXPECT_EQ(c.tool == kPWToolAutoFocus ? 1 : 0, GetControlValue(button)) << c.what;
    EXPECT_EQ(c.tool == kPWToolFrame ? 1 : 0, GetControlValue(gPreviewWindow->marqueeButton)) << c.what;
    if (c.material == 0) Save(c.tool == kPWToolAutoFocus ? "tool_picked" : "tool_dimmed");
  }
  prefs_.setS16(uipb::kMaterial, 0);
}

// Areas drawn with the tool, each shown by the next step of the ants: a
// large one outlined (one pixel inside) and labelled "AF" when the label
// fits, a small one and a point as a target mark at their centre.
TEST_F(FocusingScanner, TheAreaIsDrawnWithTheCurrentFrameByItsSize) {
  const Rect f = WindowFrame();
  struct Case {
    const char* name;
    SInt16 width, height;  // window pixels covered; 0: a click
    bool outline, label;
  } cases[] = {
      {"wide", 30, 20, true, true},
      {"tall", 20, 30, true, false},
      {"small", 12, 12, false, false},
      {"point", 0, 0, false, false},
  };
  // Each drawn below the last, clear of the area before it.
  SInt16 top = SInt16(f.top + 8);
  for (const Case& c : cases) {
    TBUITestAdvanceTicks(GetDblTime() + 1);
    const Point from{top, SInt16(f.left + 20)};
    top = SInt16(top + c.height + 8);
    ASSERT_LT(top, f.bottom) << c.name;
    const Point to = c.width ? Point{SInt16(from.v + c.height - 1), SInt16(from.h + c.width - 1)} : from;
    DragFromHover(from, to);
    const Rect a = WindowArea();
    ASSERT_EQ(c.width, a.right - a.left) << c.name;
    ASSERT_EQ(c.height, a.bottom - a.top) << c.name;
    const SInt16 ch = SInt16(a.left + (a.right - a.left + 1) / 2), cv = SInt16(a.top + (a.bottom - a.top + 1) / 2);
    // Points apart from one another's drawing: where the outline's corner,
    // the label box and the mark's lower stroke would lie.
    const std::vector<Point> points = {
        {SInt16(a.bottom - 2), SInt16(a.right - 2)},
        {SInt16(a.top + 2), SInt16(a.left + 23)},
        {SInt16(cv + 5), ch},
        {SInt16(cv + 6), SInt16(ch + 1)},
    };
    const std::vector<bool> red = RedAfterAStep(points);
    EXPECT_EQ(c.outline, bool(red[0])) << c.name;
    EXPECT_EQ(c.label, bool(red[1])) << c.name;
    EXPECT_EQ(!c.outline, bool(red[2])) << c.name;
    EXPECT_EQ(!c.outline, bool(red[3])) << c.name;
    if (c.label) {
      // The label's text in the light tag colour.
      int light = 0;
      for (SInt16 y = SInt16(a.top + 1); y < a.top + 13; ++y)
        for (SInt16 x = SInt16(a.left + 1); x < a.left + 25; ++x) {
          const RGBColor p = PixelAt(Point{y, x});
          light += p.red >> 8 == 0xFF && p.green >> 8 > 0xC0;
        }
      EXPECT_GT(light, 5);
    }
    Save(std::string("area_") + c.name);
  }
}

TEST_F(FocusingScanner, OnlyTheSelectedCurrentJobShowsItsAreaWhereTheMaterialLetsItFocus) {
  const Rect f = WindowFrame();
  DragFromHover(Point{SInt16(f.top + 20), SInt16(f.left + 20)}, Point{SInt16(f.top + 49), SInt16(f.left + 59)});
  const Rect a = WindowArea();
  const Point side{SInt16((a.top + a.bottom) / 2), SInt16(a.right - 2)};
  struct Case {
    const char* what;
    SInt16 model;
    bool selected;
    SInt16 material, reflective, film;
    bool shown;
  } cases[] = {
      {"selected, reflective, focusing on", kFocusingModel, true, 0, 1, 0, true},
      {"not selected", kFocusingModel, false, 0, 1, 0, false},
      {"reflective, focusing off", kFocusingModel, true, 0, 0, 1, false},
      {"film, focusing on", kFocusingModel, true, 1, 0, 1, true},
      {"film, focusing off", kFocusingModel, true, 1, 1, 0, false},
      {"the other model focusing on", 65, true, 0, 1, 1, true},
      {"a scanner that does not focus", foundModel_, true, 0, 1, 1, false},
  };
  for (const Case& c : cases) {
    SEM2_GetScannerList()[0].modelCode = c.model;
    SJDB_SetJobSelection(job_, c.selected ? 1 : 0);
    prefs_.setS16(uipb::kMaterial, c.material);
    prefs_.setS16(uipb::kPreviewDisplay1, c.reflective);
    prefs_.setS16(uipb::kPreviewDisplay2, c.film);
    EXPECT_EQ(c.shown, bool(RedAfterAStep({side})[0])) << c.what;
  }
  SEM2_GetScannerList()[0].modelCode = kFocusingModel;
  prefs_.setS16(uipb::kMaterial, 0);
}

// The tracking leaves the cursor the tool's press follows: an edge of the
// area widens it, a click elsewhere in the frame moves the point there, a
// double click gives the area the whole frame; the ants show each.
TEST_F(FocusingScanner, TheTrackedCursorLeadsTheToolAroundTheArea) {
  const Rect f = WindowFrame();
  DragFromHover(Point{SInt16(f.top + 20), SInt16(f.left + 20)}, Point{SInt16(f.top + 49), SInt16(f.left + 59)});
  const Rect a = WindowArea();
  const SInt16 midV = SInt16((a.top + a.bottom) / 2);
  const Point away{SInt16(f.bottom - 30), SInt16(f.right - 40)};
  struct Where {
    const char* what;
    Point p;
    SInt16 code;
  } places[] = {
      {"beside the frame", Point{SInt16(f.bottom + 20), f.left}, kPWCursorArrow},
      {"in the frame, away from the area", away, kPWCursorAutoFocus},
      {"in the area", Point{midV, SInt16((a.left + a.right) / 2)}, kPWCursorAutoFocus},
      {"on the area's right edge", Point{midV, SInt16(a.right - 1)}, kPWCursorRightEdge},
      {"on its bottom edge", Point{SInt16(a.bottom - 1), SInt16((a.left + a.right) / 2)}, kPWCursorBottomEdge},
  };
  for (const Where& w : places) EXPECT_EQ(w.code, HoverTracked(w.p)) << w.what;

  DragFromHover(Point{midV, SInt16(a.right - 1)}, Point{midV, SInt16(a.right + 29)});
  const Rect wider = WindowArea();
  EXPECT_EQ(a.left, wider.left);
  EXPECT_EQ(a.top, wider.top);
  EXPECT_EQ(a.bottom, wider.bottom);
  EXPECT_EQ(a.right + 30, wider.right);
  std::vector<bool> red = RedAfterAStep({Point{midV, SInt16(wider.right - 2)}, Point{midV, SInt16(a.right - 2)}});
  EXPECT_TRUE(red[0]) << "the outline's new right side";
  EXPECT_FALSE(red[1]) << "nothing where it was";
  Save("widened");

  TBUITestAdvanceTicks(GetDblTime() + 1);
  DragFromHover(away, away);
  const Rect point = WindowArea();
  EXPECT_TRUE(EmptyRect(&point));
  EXPECT_EQ(away.h, point.left);
  EXPECT_EQ(away.v, point.top);
  red = RedAfterAStep({away, Point{midV, SInt16(wider.right - 2)}});
  EXPECT_TRUE(red[0]) << "the mark at the point";
  EXPECT_FALSE(red[1]) << "the area's outline is gone";
  Save("point_moved");

  TBUITestAdvanceTicks(GetDblTime() + 1);
  const Point inside{SInt16(f.top + 60), SInt16(f.left + 100)};
  HoverTracked(inside);
  Click(inside);
  Click(inside);
  const LONGRECT frame = Job()->rect(uisb::kScanFrame), area = Job()->rect(uisb::kSecondFrame);
  EXPECT_EQ(0, std::memcmp(&frame, &area, sizeof frame)) << Show(Area());
  red = RedAfterAStep({Point{SInt16((f.top + f.bottom) / 2), SInt16(f.left + 1)},
                       Point{SInt16(f.top + 2), SInt16(f.left + 23)}, away});
  EXPECT_TRUE(red[0]) << "the outline just inside the frame";
  EXPECT_TRUE(red[1]) << "the label";
  EXPECT_FALSE(red[2]) << "no mark at the old point";
  Save("whole_frame_shown");
}

// Drawing a new frame on a focusing scanner finds its focus point on the
// chart: a point inside the new frame, shown by its mark.
TEST_F(FocusingScanner, ANewFrameTakesAFocusPointFoundOnTheChart) {
  ClickControl(gPreviewWindow->marqueeButton);
  const Rect f = WindowFrame();
  const Point from{SInt16(f.bottom + 20), SInt16(f.left + 10)}, to{SInt16(f.bottom + 120), SInt16(f.left + 150)};
  ASSERT_EQ(kPWCursorNewFrame, HoverTracked(from));
  Drag(from, to);
  const Rect drawn = WindowFrame();
  ASSERT_NEAR(from.v, drawn.top, 1);
  const Rect point = WindowArea();
  EXPECT_TRUE(EmptyRect(&point)) << Show(point);
  EXPECT_TRUE(PtInRect(Point{point.top, point.left}, &drawn)) << Show(point) << " in " << Show(drawn);
  EXPECT_TRUE(RedAfterAStep({Point{point.top, point.left}})[0]);
  Save("new_frame_point");
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The preview window over an overview of the simulated scanner's chart:
// its controls and status modes, the image at several zoom levels, the
// tools and buttons clicked through the test driver, the scan button's
// checks and the values the dropper picks.
#include "PreviewWindowFixture.h"

#include <glimmerset/FrameworkIcons.h>

#include <cstring>

namespace {

using namespace previewtest;

TEST_F(PreviewWindowTest, SetUpMakesTheControlsAtTheirLayoutPlacesAndTheFrameToolCurrent) {
  PreviewWindowRecord* pw = gPreviewWindow;
  for (ControlRef c : {pw->marqueeButton, pw->zoomButton, pw->moveButton, pw->dropperButton, pw->overviewButton,
                       pw->prescanButton, pw->scanButton, pw->verticalBar, pw->horizontalBar, pw->progressBar,
                       pw->materialButton, pw->zoomOutButton, pw->zoomInButton, pw->rulerPopup})
    EXPECT_NE(nullptr, c);
  EXPECT_EQ(nullptr, pw->autoFocusButton);  // the simulated scanner does not focus
  EXPECT_EQ(nullptr, pw->cancelButton);
  EXPECT_EQ(kPWToolFrame, gPWCurrentTool);
  EXPECT_EQ(1, GetControlValue(pw->marqueeButton));
  EXPECT_EQ(kPWStatusIdle, pw->statusMode);
  EXPECT_FALSE(IsControlVisible(pw->progressBar));
  // At zoom level 1 only zooming in is offered.
  EXPECT_FALSE(IsControlActive(pw->zoomOutButton));
  EXPECT_TRUE(IsControlActive(pw->zoomInButton));
  // Scroll bars sit at their layout parts, against the window's edges.
  Rect bar{}, part{};
  GetControlBounds(pw->verticalBar, &bar);
  WMPWGetRect(&part, kPWPartVerticalBar);
  EXPECT_EQ(0, std::memcmp(&bar, &part, sizeof bar));
  EXPECT_EQ(640, part.right);
  // The progress bar lies in the status area, 255 pixels short of its end.
  Rect status{}, progress{};
  WMPWGetRect(&status, kPWPartStatus);
  GetControlBounds(pw->progressBar, &progress);
  EXPECT_EQ(status.left + 5, progress.left);
  EXPECT_EQ(status.right - 255, progress.right);
  const SInt16 d = SInt16((status.bottom - status.top - 16) / 2);
  EXPECT_EQ(status.top + d + 2, progress.top);
  EXPECT_EQ(status.bottom - d, progress.bottom);
  // The maker's logo, its blue at the centre of its part.
  Rect logo{};
  WMPWGetRect(&logo, kPWPartLogo);
  const RGBColor centre = PixelAt(Point{SInt16((logo.top + logo.bottom) / 2 + 2), SInt16(logo.left + 8)});
  EXPECT_EQ(0x1F, centre.red >> 8);
  EXPECT_EQ(0x4E, centre.green >> 8);
  EXPECT_EQ(0x9C, centre.blue >> 8);
  Picture("setup");
}

TEST_F(PreviewWindowTest, LayoutPartsFollowTheirEdgeRules) {
  const Rect frame{10, 20, 410, 620};
  struct Case {
    SInt16 part;
    Rect expected;
  } cases[] = {
      {kPWPartStatus, {391, 232, 409, 604}},          // B-e L+f B-g R-h
      {kPWPartResolution, {391, 160, 409, 228}},      // B-e L+f-1 B-g+1 L+h+1
      {kPWPartLogo, {389, 132, 407, 156}},            // B-e L+f B-g L+h
      {kPWPartHorizontalBar, {374, 44, 390, 604}},    // B-e L+f B-g+1 R-h+1
      {kPWPartVerticalBar, {80, 604, 374, 620}},      // T+e R-f B-g+1 R-h+1
      {kPWPartHorizontalRuler, {64, 44, 80, 604}},    // T+e L+f T+g-1 R-h
      {kPWPartVerticalRuler, {80, 28, 374, 44}},      // T+e L+f B-g L+h-1
      {kPWPartRulerUnitCell, {64, 28, 80, 44}},       // T+e+1 L+f T+g L+h
      {kPWPartImage, {80, 44, 374, 604}},             // T+e L+f B-g R-h
      {kPWPartZoomLevel, {391, 44, 409, 90}},         // B-e L+f B-g+1 L+h+1
      {kPWPartAbsolute, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Rect r{};
    EXPECT_EQ(1, WMPWGetRect(&r, c.part, &frame)) << c.part;
    EXPECT_EQ(0, std::memcmp(&r, &c.expected, sizeof r))
        << c.part << ": " << r.top << "," << r.left << "," << r.bottom << "," << r.right;
  }
  Rect r{1, 1, 1, 1};
  EXPECT_EQ(0, WMPWGetRect(&r, 18099, &frame));
  EXPECT_EQ(0, r.right);
}

// The window drawn at its first size, then made taller (as after a
// prescan): the margin beside the vertical ruler, where the zoom-out button
// stood at the smaller size, is one colour from top to bottom.
TEST_F(PreviewWindowTest, AGrownWindowKeepsNothingOfItsSmallerSizeInItsMargins) {
  Rect oldZoomOut{};
  GetControlBounds(gPreviewWindow->zoomOutButton, &oldZoomOut);
  SizeWindow(gPreviewWindow->window, 700, 900, true);
  Update();
  Rect ruler{};
  WMPWGetRect(&ruler, kPWPartVerticalRuler);
  ASSERT_GT(ruler.bottom, oldZoomOut.bottom) << "the old button's place is beside the ruler now";
  ASSERT_LT(oldZoomOut.left, ruler.left);
  const RGBColor margin = PixelAt(Point{ruler.top, 0});
  int stray = 0;
  for (SInt16 v = ruler.top; v < ruler.bottom; ++v)
    for (SInt16 h = 0; h < ruler.left; ++h) {
      const RGBColor c = PixelAt(Point{v, h});
      if (c.red != margin.red || c.green != margin.green || c.blue != margin.blue) ++stray;
    }
  EXPECT_EQ(0, stray);
  Picture("grown");
}

TEST_F(PreviewWindowTest, TheOverviewFillsTheImageAreaAndTheBedOutsideTheFrameIsSmoked) {
  Rect area{};
  GetDisplayArea(&area);
  Rect src{}, dst{};
  GetSrcDestRect(&src, &dst, nullptr, false);
  EXPECT_GT(src.right, 0);
  EXPECT_EQ(area.left, dst.left);
  // The chart's white paper inside the job's frame is white; outside it the
  // same paper is smoked (192 at most).
  Rect frame{};
  LONGRECT units = Job()->rect(uisb::kScanFrame);
  ASSERT_EQ(1, PRVM_IURect2PWRect(&units, nullptr, &frame, 1));
  Buffer2UIRect(&frame);
  prefs_.setS16(uipb::kFrameToolWord, 2);
  Redraw();
  const RGBColor inside = PixelAt(Point{SInt16(frame.top + 3), SInt16(frame.left + 3)});
  const RGBColor outside = PixelAt(Point{SInt16(frame.top + 3), SInt16(frame.left - 3)});
  EXPECT_GT(inside.red >> 8, 200);
  EXPECT_LE(outside.red >> 8, 192);
  EXPECT_GE(outside.red >> 8, 64);
  Picture("smoked");
  prefs_.setS16(uipb::kFrameToolWord, 0);
  Redraw();
  EXPECT_GT(PixelAt(Point{SInt16(frame.top + 3), SInt16(frame.left - 3)}).red >> 8, 200);
}

TEST_F(PreviewWindowTest, ZoomButtonsStepTheLevelAndStopAtTheEnds) {
  PreviewWindowRecord* pw = gPreviewWindow;
  for (SInt16 level : {2, 4, 8, 16}) {
    ClickControl(pw->zoomInButton);
    EXPECT_EQ(level, gPWZoomLevel);
    Picture("zoom" + std::to_string(level));
  }
  EXPECT_FALSE(IsControlActive(pw->zoomInButton));
  EXPECT_TRUE(IsControlActive(pw->zoomOutButton));
  HandleZoomButtonClick(1);  // already at 16: nothing changes
  EXPECT_EQ(16, gPWZoomLevel);
  EXPECT_EQ(16, gPWPreZoomLevel);
  // Zoomed, the scroll bars reach over the whole image.
  EXPECT_GT(GetControlMaximum(pw->horizontalBar), 0);
  for (int i = 0; i < 4; ++i) ClickControl(pw->zoomOutButton);
  EXPECT_EQ(1, gPWZoomLevel);
  EXPECT_FALSE(IsControlActive(pw->zoomOutButton));
}

TEST_F(PreviewWindowTest, TheZoomToolCentresOnTheClickAndOptionZoomsOut) {
  HandlePWToolClick(kPWToolZoom);
  Rect area{};
  GetDisplayArea(&area);
  Rect src{};
  GetSrcDestRect(&src, nullptr, nullptr, false);
  // A click right of the middle of the image at level 1.
  const Point at{SInt16(area.top + (src.bottom - src.top) / 2), SInt16(area.left + (src.right - src.left) * 3 / 4)};
  Click(at);
  EXPECT_EQ(2, gPWZoomLevel);
  GetSrcDestRect(&src, nullptr, nullptr, false);
  const SInt16 centre = SInt16((src.left + src.right) / 2);
  Point buffer = at;
  gPWZoomLevel = 1;
  EXPECT_NEAR(centre, SInt16((at.h - area.left)), 2 + (area.right - area.left) / 4);
  gPWZoomLevel = 2;
  (void)buffer;
  Picture("zoomtool");
  Click(at, optionKey);
  EXPECT_EQ(1, gPWZoomLevel);
}

TEST_F(PreviewWindowTest, ScrollArrowsAndPagesMoveTheImageAtTheZoomLevel) {
  PreviewWindowRecord* pw = gPreviewWindow;
  gPWZoomLevel = 4;
  SetScrollValue();
  ASSERT_GT(GetControlMaximum(pw->verticalBar), 120);
  Rect area{};
  GetDisplayArea(&area);
  HandleScrollByArrow(pw->verticalBar, true, GetControlValue(pw->verticalBar));
  EXPECT_EQ(5, GetControlValue(pw->verticalBar));
  HandleScrollByPage(pw->verticalBar, true, GetControlValue(pw->verticalBar));
  EXPECT_EQ(5 + (area.bottom - area.top) / 4, GetControlValue(pw->verticalBar));
  HandleScrollByPage(pw->horizontalBar, true, 0);
  Picture("scrolled4");
  // A click in the bar below its thumb pages down once.
  Rect bar{};
  GetControlBounds(pw->verticalBar, &bar);
  const SInt16 before = GetControlValue(pw->verticalBar);
  Click(Point{SInt16(bar.bottom - 24), SInt16((bar.left + bar.right) / 2)});
  EXPECT_EQ(before + (area.bottom - area.top) / 4, GetControlValue(pw->verticalBar));
}

// The wheel over the image scrolls it as the arrows do, three steps a
// notch; Shift's sideways wheel moves it across. What it shows follows.
TEST_F(PreviewWindowTest, TheWheelScrollsTheZoomedImage) {
  PreviewWindowRecord* pw = gPreviewWindow;
  gPWZoomLevel = 4;
  SetScrollValue();
  NewDrawImage(2, 1);
  Rect image{};
  GetDisplayArea(&image);
  const Point over = TBUITestLocalToGlobal(pw->window, Point{SInt16((image.top + image.bottom) / 2),
                                                             SInt16((image.left + image.right) / 2)});
  const struct {
    SInt32 delta;
    EventMouseWheelAxis axis;
    SInt16 v, h;
  } turns[] = {{-2, kEventMouseWheelAxisY, 30, 0},
               {1, kEventMouseWheelAxisY, 15, 0},
               {-1, kEventMouseWheelAxisX, 15, 15},
               {5, kEventMouseWheelAxisY, 0, 15}};
  for (const auto& t : turns) {
    TBUITestWheelGlobal(over, t.delta, t.axis);
    TBUITestRunQueuedEvents();
    EXPECT_EQ(t.v, GetControlValue(pw->verticalBar)) << t.delta;
    EXPECT_EQ(t.h, GetControlValue(pw->horizontalBar)) << t.delta;
  }
  Picture("wheel_scrolled");
}

// The icon a button shows, as registered under the framework's creator.
bool ShowsIcon(ControlRef button, OSType type) {
  ControlButtonContentInfo content{};
  GetControlData(button, kControlEntireControl, kControlBevelButtonContentTag, sizeof content, &content, nullptr);
  IconRef expected = nullptr;
  if (GetIconRef(kOnSystemDisk, kFrameworkIconCreator, type, &expected) != noErr) return false;
  ReleaseIconRef(expected);
  return content.contentType == kControlContentIconRef && content.u.iconRef == expected;
}

TEST_F(PreviewWindowTest, ClickingAToolButtonPressesItAndReleasesTheOld) {
  PreviewWindowRecord* pw = gPreviewWindow;
  EXPECT_TRUE(ShowsIcon(pw->marqueeButton, FourCC("mqe2")));
  EXPECT_TRUE(ShowsIcon(pw->dropperButton, FourCC("drp1")));
  ClickControl(pw->dropperButton);
  EXPECT_EQ(kPWToolDropper, gPWCurrentTool);
  EXPECT_EQ(1, GetControlValue(pw->dropperButton));
  EXPECT_EQ(0, GetControlValue(pw->marqueeButton));
  EXPECT_TRUE(ShowsIcon(pw->dropperButton, FourCC("drp2")));
  EXPECT_TRUE(ShowsIcon(pw->marqueeButton, FourCC("mqe1")));
  EXPECT_TRUE(ShowsIcon(pw->zoomButton, FourCC("zom1")));
  EXPECT_TRUE(ShowsIcon(pw->moveButton, FourCC("mov1")));
  // The chosen tool's icon lies on its light blue plate.
  Update();
  Rect b{};
  GetControlBounds(pw->dropperButton, &b);
  int plate = 0;
  for (SInt16 v = b.top; v < b.bottom; ++v)
    for (SInt16 h = b.left; h < b.right; ++h) {
      const RGBColor c = PixelAt(Point{v, h});
      plate += (c.red >> 8) == 0xB4 && (c.green >> 8) == 0xCD && (c.blue >> 8) == 0xEF;
    }
  EXPECT_GT(plate, 100);
  ClickControl(pw->dropperButton);  // the current tool: nothing changes
  EXPECT_EQ(1, GetControlValue(pw->dropperButton));
  Picture("dropper_tool");
}

TEST_F(PreviewWindowTest, TheHandToolDragsTheEnlargedImage) {
  PreviewWindowRecord* pw = gPreviewWindow;
  HandleZoomButtonClick(1);
  HandleZoomButtonClick(1);
  ASSERT_EQ(4, gPWZoomLevel);
  HandlePWToolClick(kPWToolMove);
  const SInt16 h = GetControlValue(pw->horizontalBar), v = GetControlValue(pw->verticalBar);
  Rect area{};
  GetDisplayArea(&area);
  const Point from{SInt16(area.top + 200), SInt16(area.left + 200)}, to{SInt16(area.top + 160), SInt16(area.left + 120)};
  Drag(from, to);
  // Dragged 80 pixels left and 40 up at 4 window pixels a buffer pixel.
  EXPECT_EQ(h + 20, GetControlValue(pw->horizontalBar));
  EXPECT_EQ(v + 10, GetControlValue(pw->verticalBar));
  Picture("hand_tool");
}

TEST_F(PreviewWindowTest, StatusModesSwapTheButtonsForTheProgressArea) {
  PreviewWindowRecord* pw = gPreviewWindow;
  WMPWSetPreviewStatusMode(kPWStatusOverview);
  EXPECT_FALSE(IsControlVisible(pw->overviewButton));
  EXPECT_TRUE(IsControlVisible(pw->overviewCancelButton));
  // Stop can be pressed before the first progress comes.
  EXPECT_TRUE(IsControlActive(pw->overviewCancelButton));
  EXPECT_TRUE(IsControlVisible(pw->progressBar));
  Boolean indeterminate = false;
  GetControlData(pw->progressBar, 0, kControlProgressBarIndeterminateTag, sizeof indeterminate, &indeterminate,
                 nullptr);
  EXPECT_TRUE(indeterminate);
  WMPWSetProgBarValue(-1);  // stays indeterminate
  GetControlData(pw->progressBar, 0, kControlProgressBarIndeterminateTag, sizeof indeterminate, &indeterminate,
                 nullptr);
  EXPECT_TRUE(indeterminate);
  EXPECT_EQ(0, GetControlValue(pw->progressBar));
  WMPWSetProgBarValue(150);
  EXPECT_EQ(100, GetControlValue(pw->progressBar));
  EXPECT_TRUE(IsControlActive(pw->overviewCancelButton));
  WMPWSetProgBarValue(40);
  DrawPreviewProgressBarStatus(reinterpret_cast<const unsigned char*>("\x14Scanning the preview"));
  Picture("overview_progress");
  // The cancel button asks the running progress object to stop.
  ProgBase* bar = NewPWProgBar(kPWStatusOverview);
  WMPWSetProgBar(bar);
  ClickControl(pw->overviewCancelButton);
  EXPECT_EQ(1, bar->testAbort(0));
  delete bar;
  EXPECT_EQ(nullptr, pw->progress);
  WMPWSetPreviewStatusMode(kPWStatusIdle);
  EXPECT_TRUE(IsControlVisible(pw->overviewButton));
  EXPECT_FALSE(IsControlVisible(pw->progressBar));
}

TEST_F(PreviewWindowTest, DraggingWithTheFrameToolGivesTheCurrentJobItsFrame) {
  Rect area{};
  GetDisplayArea(&area);
  const Point from{SInt16(area.top + 20), SInt16(area.left + 30)}, to{SInt16(area.top + 120), SInt16(area.left + 200)};
  // Away from every frame the cursor offers a new one.
  gPWCurrentCursor = kPWCursorNewFrame;
  Drag(from, to);
  gPWCurrentCursor = kPWCursorArrow;
  const LONGRECT frame = Job()->rect(uisb::kScanFrame);
  Rect shown{};
  ASSERT_EQ(1, PRVM_IURect2PWRect(&frame, nullptr, &shown, 1));
  Buffer2UIRect(&shown);
  EXPECT_NEAR(from.h, shown.left, 2);
  EXPECT_NEAR(from.v, shown.top, 2);
  EXPECT_NEAR(to.h, shown.right, 2);
  EXPECT_NEAR(to.v, shown.bottom, 2);
  EXPECT_GT(Job()->s32(uisb::kOutputWidth), 0);
  Update();
  Picture("new_frame");
}

TEST_F(PreviewWindowTest, TheScanButtonNeedsAMarkedJobOfAScannableSize) {
  PreviewWindowRecord* pw = gPreviewWindow;
  // With no job marked the person is asked whether to mark the current
  // one: Cancel leaves it as it was, OK marks it and scans.
  gMarkedCount = 0;
  Job()->setS16(uisb::kMarked, 0);
  TBUITestAnswerAlert(2);
  ClickControl(pw->scanButton);
  EXPECT_EQ(0, gDone);
  EXPECT_EQ(0, Job()->s16(uisb::kMarked));
  ASSERT_EQ(1u, TBUITestCountEffects(kTBEffectAlert));
  for (const TBEffect& e : TBUITestEffects())
    if (e.kind == kTBEffectAlert) EXPECT_NE(e.text.find("Mark the current job"), std::string::npos) << e.text;
  TBUITestAnswerAlert(1);
  ClickControl(pw->scanButton);
  EXPECT_EQ(1, Job()->s16(uisb::kMarked));
  EXPECT_EQ(0x11, gDone);
  Picture("scan_marked_the_current_job");
  gDone = 0;
  // A marked job is measured in pixels at its output resolution: 30000 on
  // a side fit, one more is refused (one pixel at 3000 dpi is 48 units).
  gMarkedCount = 1;
  Job()->setS16(uisb::kMarked, 1);
  Job()->set32(uisb::kResolution, 3000);
  Job()->setS32(uisb::kOutputHeight, kUnitsPerInch);
  Job()->setS32(uisb::kOutputWidth, 10 * kUnitsPerInch + 48);
  TBUITestAnswerAlert(1);
  ClickControl(pw->scanButton);
  EXPECT_EQ(0, gDone);
  EXPECT_EQ(3u, TBUITestCountEffects(kTBEffectAlert));
  EXPECT_EQ(TBUITestEffects().back().text,
            "A marked scan job is larger than 30000 pixels on a side at its output resolution. Make its frame or its "
            "resolution smaller.");
  Job()->setS32(uisb::kOutputWidth, 10 * kUnitsPerInch);
  ClickControl(pw->scanButton);
  EXPECT_EQ(0x11, gDone);
}

TEST_F(PreviewWindowTest, TheDropperPicksAWhitePointIntoTheJob) {
  HandlePWToolClick(kPWToolDropper);
  Rect frame{};
  LONGRECT units = Job()->rect(uisb::kScanFrame);
  ASSERT_EQ(1, PRVM_IURect2PWRect(&units, nullptr, &frame, 1));
  Buffer2UIRect(&frame);
  const UInt16 before = Job()->u16(uisb::kHighlight + 2);
  // Command with the dropper picks the white point.
  Click(Point{SInt16(frame.top + 4), SInt16(frame.left + 4)}, cmdKey);
  EXPECT_EQ(kPWCursorWhitePoint, gPWCurrentCursor);
  EXPECT_NE(before, Job()->u16(uisb::kHighlight + 2));
  EXPECT_GT(Job()->u16(uisb::kHighlight + 2), 0xC000);  // the chart's paper
  gPWCurrentCursor = 0;
}

// The preview-effect flag follows the mark of the item that shows it, also
// while the preference items are shifted by one.
TEST_F(PreviewWindowTest, ThePreviewEffectFlagFollowsTheMarkOfItsItem) {
  MenuRef prefsMenu = GetMenuHandle(16137);  // installed by the window's menu bar
  ASSERT_NE(nullptr, prefsMenu);
  struct Case {
    SInt16 offset, item, toggled;
    SInt16 flag;  // after the call; -1 unchanged
  } cases[] = {{0, 11, 11, 1}, {1, 11, 12, 1}, {1, 10, 11, -1}};
  for (const Case& c : cases) {
    for (SInt16 i = 1; i <= CountMenuItems(prefsMenu); ++i) CheckMenuItem(prefsMenu, i, false);
    prefs_.setS16(1236, c.offset);
    prefs_.setS16(uipb::kPreviewEffect, 7);
    HandlePrefEffectChoice(prefsMenu, c.item);
    CharParameter mark = 0;
    GetItemMark(prefsMenu, c.toggled, &mark);
    EXPECT_NE(0, mark) << c.offset << " " << c.item;
    EXPECT_EQ(c.flag == -1 ? 7 : c.flag, prefs_.s16(uipb::kPreviewEffect)) << c.offset << " " << c.item;
    HandlePrefEffectChoice(prefsMenu, c.item);  // and back
    if (c.flag != -1) {
      EXPECT_EQ(0, prefs_.s16(uipb::kPreviewEffect));
    }
  }
  for (const EventRecord& e : TBUITestRunQueuedEvents()) (void)e;
  prefs_.setS16(1236, 0);
}

TEST_F(PreviewWindowTest, TheGuidesMenuStoresItsModeAndMarksOneItem) {
  MenuRef guides = GetMenu(129);
  ASSERT_NE(nullptr, guides);
  for (auto [item, mode] : {std::pair{1, 3}, {2, 1}, {3, 2}, {4, 0}}) {
    HandleCheckAuxLines(guides, SInt16(item));
    EXPECT_EQ(mode, prefs_.s16(uipb::kAuxLines));
    for (SInt16 i = 1; i <= 4; ++i) {
      CharParameter mark = 0;
      GetItemMark(guides, i, &mark);
      EXPECT_EQ(i == item, mark != 0);
    }
  }
  DisposeMenu(guides);
}

TEST(PickedValues, NeutralPointOfGreyAndPureColours) {
  struct Case {
    UInt16 r, g, b;
    SInt16 sign, depth;
    UInt16 radius;
    SInt16 angle;
  } cases[] = {
      {128, 128, 128, 1, 8, 0, 0},     {128, 128, 128, 0, 8, 0, 180},
      {255, 0, 0, 1, 8, 65535, 0},     {0, 255, 0, 1, 8, 65535, 120},
      {0, 0, 255, 1, 8, 65535, 240},   {0, 0, 255, 0, 8, 65535, 60},
      {0xFF00, 0, 0, 1, 16, 65535, 0},  // only the top 8 bits count
  };
  for (const Case& c : cases) {
    UInt16 radius = 1;
    SInt16 angle = -1;
    EXPECT_EQ(1, setNeutralPointRGB(c.r, c.g, c.b, c.sign, c.depth, &radius, &angle));
    EXPECT_EQ(c.radius, radius) << c.r << " " << c.g << " " << c.b;
    EXPECT_EQ(c.angle, angle) << c.r << " " << c.g << " " << c.b;
  }
  UInt16 radius = 0;
  EXPECT_EQ(0, setNeutralPointRGB(1, 2, 3, 1, 8, &radius, nullptr));
}

}  // namespace

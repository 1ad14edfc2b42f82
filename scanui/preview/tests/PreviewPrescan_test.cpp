// SPDX-License-Identifier: GPL-3.0-or-later
// The prescan button of the preview window over the chart, through the
// test driver and the message bus: the selected jobs prescanned in turn on
// the simulated scanner, the preview after a prescan, the clicks that
// start nothing, and the focus area a scanner that focuses is given.
#include "PreviewWindowFixture.h"

#include <glimmerset/PreviewPrescan.h>
#include <glimmerset/PreviewThreads.h>

#include <widgetry/Rulers.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace previewtest;

class PreviewPrescanTest : public PreviewPrescanningTest {
 protected:
  // The job's preview is its own prescan.
  static bool Prescanned(SJDBJobID job) {
    UInt32 reference = 0;
    return SJDBGetJobRefCon(job, &reference) && (reference & kPVKindMask) == kPVKindPrescan;
  }
};

TEST_F(PreviewPrescanTest, ThePrescanButtonPrescansEverySelectedJobInTurn) {
  const SJDBJobID b = AddJob(LONGRECT{3 * kUnitsPerInch, 3 * kUnitsPerInch, 4 * kUnitsPerInch, 4 * kUnitsPerInch});
  const SJDBJobID unselected = AddJob(LONGRECT{4 * kUnitsPerInch, kUnitsPerInch, 5 * kUnitsPerInch, 2 * kUnitsPerInch});
  SJDBSetCur(job_);
  SJDB_SetJobSelection(job_, 1);
  SJDB_SetJobSelection(b, 1);
  SJDB_SetJobSelection(unselected, 0);
  prefs_.setS16(uipb::kScannerControl, 0x2);
  ClickControl(gPreviewWindow->prescanButton);
  EXPECT_NE(nullptr, gPrescanMT) << "the chain runs";
  EXPECT_EQ(2, gPreviewWindow->busy);
  EXPECT_EQ(1, prefs_.s16(uipb::kCalibrationMode)) << "calibration asked for before the prescan";
  Finish();
  EXPECT_EQ(nullptr, gPrescanMT);
  EXPECT_TRUE(Prescanned(job_));
  EXPECT_TRUE(Prescanned(b));
  EXPECT_FALSE(Prescanned(unselected));
  EXPECT_EQ(kPWToolFrame, gPWCurrentTool);
  Picture("after_prescan");
}

// The horizontal ruler's pixels, row by row.
std::vector<UInt32> RulerPixels(const Rect& r) {
  SetPortWindowPort(gPreviewWindow->window);
  std::vector<UInt32> pixels;
  for (SInt16 v = r.top; v < r.bottom; ++v)
    for (SInt16 h = r.left; h < r.right; ++h) {
      RGBColor c{};
      GetCPixel(h, v, &c);
      pixels.push_back(UInt32(c.red >> 8) << 16 | UInt32(c.green >> 8) << 8 | UInt32(c.blue >> 8));
    }
  return pixels;
}

// On a prescan the rulers count from the glass's corner, as the Information
// window's readouts do: the ruler drawn is the one whose zero lies where the
// glass begins, the image's own place on the glass before its first column.
TEST_F(PreviewPrescanTest, ThePrescansRulerCountsFromTheGlass) {
  const SJDBJobID job = job_;
  Job()->setRect(uisb::kScanFrame, LONGRECT{kUnitsPerInch * 3 / 2, kUnitsPerInch, 3 * kUnitsPerInch, 2 * kUnitsPerInch});
  SJDB_SetJobSelection(job, 1);
  ClickControl(gPreviewWindow->prescanButton);
  ASSERT_NE(nullptr, gPrescanMT);
  const Rect display = gPrescanMT->fDisplayRect;
  Finish();
  ASSERT_TRUE(Prescanned(job));
  // The prescan shown in the preview.
  const LONGRECT frame = Job()->rect(uisb::kScanFrame);
  ASSERT_EQ(1, PRVMDoPreviewSSEQNew(reinterpret_cast<long>(PRVMGetPreviewBuffers()), &display, &frame,
                                    PRVMGetPreviewImage(), nullptr, job));
  UInt16 resolution = 0;
  Rect bounds{};
  PRVMGetPreviewInfo(&resolution, nullptr, nullptr, &bounds, nullptr);
  ASSERT_GT(resolution, 0);
  ASSERT_GE(bounds.left, resolution) << "the image starts past the glass's first inch";
  Redraw();
  Picture("prescan_rulers");
  Rect ruler{};
  WMPWGetRect(&ruler, kPWPartHorizontalRuler);
  const std::vector<UInt32> drawn = RulerPixels(ruler);
  SetPortWindowPort(gPreviewWindow->window);
  const SInt16 unit = prefs_.s16(uipb::kRulerUnit) == -1 ? SInt16(resolution) : prefs_.s16(uipb::kRulerUnit);
  ASSERT_EQ(1, gPWZoomLevel);
  DrawHRulerClip(SInt16(resolution), unit, 1, SInt16(bounds.left + GetControlValue(gPreviewWindow->horizontalBar)),
                 &ruler);
  EXPECT_TRUE(drawn == RulerPixels(ruler)) << "the ruler counts from the glass's corner";
}

// After a prescan the window grows by the size mode of the parameter block
// (byte 104): to the screen less its margins (1), 85 % of that (2), 70 % (3),
// or not at all (4). The prescan is made for the image area of a window of
// that size; shown, it is whole, the window never larger than the mode
// allows, and on its screen.
TEST_F(PreviewPrescanTest, TheWindowGrowsAfterAPrescanByItsSizeMode) {
  const Rect screen = (*GetMainDevice())->gdRect;
  Rect bar{};
  TBGetMenuBarRect(&bar);
  const long across = screen.right - screen.left - 40, down = screen.bottom - screen.top - (bar.bottom - bar.top) - 40;
  // The image area's margins in the window ('RECT' 18010).
  constexpr long kAcross = 24 + 16, kDown = 70 + 36;
  struct Case {
    SInt16 mode;
    long percent;  // of the screen less its margins; 0: the window as it is
  };
  SInt16 lastHeight = 0x7FFF;
  for (const Case c : {Case{1, 100}, Case{2, 85}, Case{3, 70}, Case{4, 0}}) {
    SCOPED_TRACE(c.mode);
    // Each mode from the same window, cleared of the last mode's larger one.
    SizeWindow(gPreviewWindow->window, 640, 560, true);
    MoveWindow(gPreviewWindow->window, 10, SInt16(bar.bottom + 30), false);
    SetPortWindowPort(gPreviewWindow->window);
    Rect all{};
    GetWindowPortBounds(gPreviewWindow->window, &all);
    EraseRect(&all);
    Redraw();
    Rect area{};
    GetDisplayArea(&area);
    Overview(1800 * 1800, area);  // room for a prescan as large as the screen
    gTogglePWZoomInOut = 1;
    prefs_.setS16(uipb::kPrefWord104, c.mode);
    SJDB_SetJobSelection(job_, 1);
    ClickControl(gPreviewWindow->prescanButton);
    ASSERT_NE(nullptr, gPrescanMT);
    const long allowedW = c.percent ? across * c.percent / 100 : 640, allowedH = c.percent ? down * c.percent / 100 : 560;
    const Rect display = gPrescanMT->fDisplayRect;
    EXPECT_EQ(allowedW - kAcross, display.right - display.left);
    EXPECT_EQ(allowedH - kDown, display.bottom - display.top);
    Finish();
    ASSERT_TRUE(Prescanned(job_));
    // The prescan shown in the preview, then the step after a prescan.
    const LONGRECT frame = Job()->rect(uisb::kScanFrame);
    PREVIEWIMAGE* image = PRVMGetPreviewImage();
    ASSERT_EQ(1, PRVMDoPreviewSSEQNew(reinterpret_cast<long>(PRVMGetPreviewBuffers()), &display, &frame, image,
                                      nullptr, job_));
    HandlePostPrescanClick(1);
    Rect port{}, structure{};
    GetWindowPortBounds(gPreviewWindow->window, &port);
    GetWindowBounds(gPreviewWindow->window, kWindowStructureRgn, &structure);
    const SInt16 w = SInt16(port.right - port.left), h = SInt16(port.bottom - port.top);
    Update();
    Picture("after_prescan_mode_" + std::to_string(c.mode));
    if (c.percent == 0) {
      EXPECT_EQ(640, w);
      EXPECT_EQ(560, h);
      continue;
    }
    EXPECT_LE(w, allowedW);
    EXPECT_LE(h, allowedH);
    // The job is square: its prescan takes the height the mode allows.
    EXPECT_GE(h, allowedH * 9 / 10);
    EXPECT_LT(h, lastHeight) << "a smaller mode, a smaller window";
    lastHeight = h;
    EXPECT_GE(w - kAcross, image->bounds.right - image->bounds.left) << "the image is shown whole";
    EXPECT_GE(h - kDown, image->bounds.bottom - image->bounds.top);
    EXPECT_GE(structure.top, screen.top);
    EXPECT_LE(structure.bottom, screen.bottom);
    EXPECT_LE(structure.right, screen.right);
  }
}

TEST_F(PreviewPrescanTest, NothingStartsWhileBusyOrWithoutASelectedJob) {
  SJDB_SetJobSelection(job_, 1);
  gPreviewWindow->busy = 1;
  HandlePrescanClick();
  EXPECT_EQ(nullptr, gPrescanMT);
  EXPECT_FALSE(Prescanned(job_));
  EXPECT_EQ(0u, TBUITestCountEffects(kTBEffectAlert));
  gPreviewWindow->busy = 0;
  SJDB_SetJobSelection(job_, 0);
  TBUITestAnswerAlert(1);
  ClickControl(gPreviewWindow->prescanButton);
  EXPECT_EQ(nullptr, gPrescanMT);
  EXPECT_EQ(1u, TBUITestCountEffects(kTBEffectAlert));
  EXPECT_FALSE(Prescanned(job_));
}

TEST_F(PreviewPrescanTest, AFailedPrescanBringsBackTheJobWhoseImageThePreviewHeld) {
  const SJDBJobID b = AddJob(LONGRECT{3 * kUnitsPerInch, 3 * kUnitsPerInch, 4 * kUnitsPerInch, 4 * kUnitsPerInch});
  PREVIEWIMAGE* image = PRVMGetPreviewImage();
  const UInt32 saved = image->job;
  image->job = job_;
  SJDBSetCur(b);
  // The preview is asked to show the job it held again.
  static long asked[2];
  asked[0] = asked[1] = -2;
  GetWindowBodies().WMPWDoViewChanged = [](long job, long previous) {
    asked[0] = job;
    asked[1] = previous;
  };
  HandlePostPrescanClick(-1);
  EXPECT_EQ(job_, SJDBGetCur());
  EXPECT_EQ(b, image->job);
  EXPECT_EQ(long(job_), asked[0]);
  EXPECT_EQ(long(b), asked[1]);
  EXPECT_TRUE(SJDB_IsJobSelected(job_));
  image->job = saved;
}

TEST_F(PreviewPrescanTest, ADoubleClickInTheCurrentFramePrescansIt) {
  SJDB_JobSelect(1, job_);
  const LONGRECT frame = Job()->rect(uisb::kScanFrame);
  Rect r{};
  PRVM_IURect2PWRect(&frame, nullptr, &r, 0);
  Buffer2UIRect(&r);
  const Point at{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
  gPWCurrentCursor = kPWCursorMoveFrame;
  Click(at);
  EXPECT_EQ(nullptr, gPrescanMT) << "one click only moves";
  Click(at);
  EXPECT_NE(nullptr, gPrescanMT);
  Finish();
  EXPECT_TRUE(Prescanned(job_));
  // Once the job's prescan is kept under its View-menu item, a double
  // click shows it instead of prescanning again.
  UInt32 reference = 0;
  SJDBGetJobRefCon(job_, &reference);
  SJDBSetJobRefCon(job_, (reference & 0xFFFFFF) | 1u << 24 | kPVStateStored | kPVKindPrescan);
  TBUITestClearEffects();
  TBUITestAdvanceTicks(GetDblTime() + 1);
  Click(at);
  Click(at);
  EXPECT_EQ(nullptr, gPrescanMT);
  EXPECT_EQ(0u, TBUITestCountEffects(kTBEffectAlert));
  gPWCurrentCursor = 0;
}

// On a scanner that focuses the first job's area goes to the scanner with
// the prescan; an area drawn as a rectangle gives way to the point found
// on the chart, a point stays where the person put it. A scanner that does
// not focus is sent nothing and the area stays.
class FocusingPrescan : public OnAFocusingScanner<PreviewPrescanTest> {};

TEST_F(FocusingPrescan, APrescanTakesTheAutomaticPointInPlaceOfADrawnArea) {
  const LONGRECT frame = Job()->rect(uisb::kScanFrame);
  struct Case {
    const char* what;
    bool focusing;
    SInt16 width, height;  // of the tool's drag; 0: a click
    bool found;
  } cases[] = {
      {"a drawn area", true, 40, 30, true},
      {"a point", true, 0, 0, false},
      {"a drawn area, the scanner not focusing", false, 40, 30, false},
  };
  SJDB_SetJobSelection(job_, 1);
  for (const Case& c : cases) {
    SEM2_GetScannerList()[0].modelCode = kFocusingModel;
    TBUITestAdvanceTicks(GetDblTime() + 1);
    // A point in the frame's far corner, clear of where the person starts.
    Job()->setRect(uisb::kSecondFrame, LONGRECT{frame.right - 1, frame.bottom - 1, frame.right - 1, frame.bottom - 1});
    Rect f{};
    PRVM_IURect2PWRect(&frame, nullptr, &f, 0);
    Buffer2UIRect(&f);
    const Point from{SInt16(f.top + 20), SInt16(f.left + 20)};
    // The area as a person sets it: the focus tool, then a drag or a click.
    ClickControl(gPreviewWindow->autoFocusButton);
    ASSERT_EQ(kPWToolAutoFocus, gPWCurrentTool) << c.what;
    ASSERT_EQ(kPWCursorAutoFocus, HoverTracked(from)) << c.what;
    if (c.width)
      Drag(from, Point{SInt16(from.v + c.height), SInt16(from.h + c.width)});
    else
      Click(from);
    const LONGRECT set = Job()->rect(uisb::kSecondFrame);
    ASSERT_EQ(c.width != 0, set.left != set.right) << c.what;
    if (!c.focusing) SEM2_GetScannerList()[0].modelCode = foundModel_;
    ClickControl(gPreviewWindow->prescanButton);
    ASSERT_NE(nullptr, gPrescanMT) << c.what;
    const LONGRECT sent = Job()->rect(uisb::kSecondFrame);
    Finish();
    EXPECT_TRUE(Prescanned(job_)) << c.what;
    if (c.found) {
      EXPECT_EQ(sent.left, sent.right) << c.what;
      EXPECT_EQ(sent.top, sent.bottom) << c.what;
      EXPECT_TRUE(sent.left >= frame.left && sent.left < frame.right && sent.top >= frame.top &&
                  sent.top < frame.bottom)
          << c.what;
    } else {
      EXPECT_EQ(0, std::memcmp(&set, &sent, sizeof set)) << c.what;
    }
  }
  SEM2_GetScannerList()[0].modelCode = kFocusingModel;
}

}  // namespace

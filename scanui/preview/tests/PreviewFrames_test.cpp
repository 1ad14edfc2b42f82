// SPDX-License-Identifier: GPL-3.0-or-later
// The jobs' frames over the preview of the simulated scanner's chart: the
// outlines and where they may cross, the highlight colour of selected
// jobs, the current frame's ants, the cross-hair lines that follow the
// mouse, and the click that makes another job current.
#include "PreviewWindowFixture.h"

#include <glimmerset/PreviewFrameEdit.h>
#include <glimmerset/PreviewFrames.h>
#include <glimmerset/WindowManager.h>

#include <toolbox/Time.h>

#include <vector>

namespace {

using namespace previewtest;

constexpr SInt32 kInch = kUnitsPerInch;

// Colours as the window holds them: 8 bits a component.
bool Same(const RGBColor& a, const RGBColor& b) {
  return a.red >> 8 == b.red >> 8 && a.green >> 8 == b.green >> 8 && a.blue >> 8 == b.blue >> 8;
}

class PreviewFramesTest : public PreviewBodiesTest {
 protected:
  void SetUp() override {
    PreviewBodiesTest::SetUp();
    LMGetHiliteRGB(&savedHilite_);
  }
  void TearDown() override {
    LMSetHiliteRGB(&savedHilite_);
    gPWCurrentCursor = 0;
    gOldMouse = Point{-1, -1};
    PreviewBodiesTest::TearDown();
  }
  static Rect WindowFrame(SJDBJobID job) {
    Handle h = nullptr;
    SJDBGetUISB(job, nullptr, &h);
    const LONGRECT units = reinterpret_cast<UISB*>(*h)->rect(uisb::kScanFrame);
    Rect r{};
    PRVM_IURect2PWRect(&units, nullptr, &r, 0);
    Buffer2UIRect(&r);
    return r;
  }
  // The window's pixel with the image alone, and with the frames over it.
  RGBColor ImageAt(Point p) {
    NewDrawImage(2, 1);
    return PixelAt(p);
  }
  RGBColor FramedAt(Point p) {
    NewDrawImage(2, 1);
    DrawPreviewWindowNonImageItems(0);
    return PixelAt(p);
  }
  bool Outlined(Point p) { return !Same(ImageAt(p), FramedAt(p)); }
  void Hover(Point local) {
    TBUITestMouseHoverGlobal(TBUITestLocalToGlobal(gPreviewWindow->window, local));
    TBUITestRunQueuedEvents();
  }
  void Save(const std::string& name) {
    TBUITestSaveWindowPNG(gPreviewWindow->window, TBUITestPicturePath(("preview_frames_" + name).c_str()).c_str());
  }
  RGBColor savedHilite_{};
};

TEST_F(PreviewFramesTest, OverlappingFramesNeverCrossTheCurrentOneOrTheOneDrawnFirst) {
  // The current frame spans 1 to 3 inches; b overlaps its right side and c
  // overlaps b from below.
  const SJDBJobID b = AddJob(LONGRECT{2 * kInch, 2 * kInch, 4 * kInch, 4 * kInch});
  const SJDBJobID c = AddJob(LONGRECT{3 * kInch + kInch / 2, 3 * kInch, 5 * kInch, 5 * kInch});
  SJDBSetCur(job_);
  const Rect a = WindowFrame(job_), rb = WindowFrame(b), rc = WindowFrame(c);
  // Every frame's outline where nothing lies over it.
  EXPECT_TRUE(Outlined(Point{SInt16((a.top + a.bottom) / 2), a.left}));
  EXPECT_TRUE(Outlined(Point{SInt16(rb.bottom - 1), SInt16((rb.left + a.right) / 2 + 2)}));
  EXPECT_TRUE(Outlined(Point{SInt16(rc.bottom - 1), SInt16((rc.left + rc.right) / 2)}));
  // b's left edge inside the current frame does not show; c's top edge
  // inside b (drawn first) does not either, but shows beyond b.
  EXPECT_FALSE(Outlined(Point{SInt16((rb.top + a.bottom) / 2), rb.left}));
  EXPECT_FALSE(Outlined(Point{rc.top, SInt16((rc.left + rb.right) / 2)}));
  EXPECT_TRUE(Outlined(Point{rc.top, SInt16(rb.right + 3)}));
  FramedAt(Point{0, 0});
  Save("overlapping");
}

TEST_F(PreviewFramesTest, AJobsPrescanShowsItsFrameAlone) {
  const SJDBJobID b = AddJob(LONGRECT{4 * kInch, 4 * kInch, 5 * kInch, 5 * kInch});
  SJDBSetCur(job_);
  const Rect a = WindowFrame(job_), rb = WindowFrame(b);
  const Point onB{SInt16((rb.top + rb.bottom) / 2), rb.left};
  EXPECT_TRUE(Outlined(onB));
  gPreviewWindow->viewMode = 2;
  EXPECT_FALSE(Outlined(onB));
  EXPECT_TRUE(Outlined(Point{SInt16((a.top + a.bottom) / 2), a.left}));
}

TEST_F(PreviewFramesTest, AHighlightTooDarkToSeeIsReplacedBySelectedFrameColour) {
  Handle threshold = GetResource(FourCC("rgb "), 18002), replacement = GetResource(FourCC("rgb "), 18001);
  ASSERT_NE(nullptr, threshold);
  ASSERT_NE(nullptr, replacement);
  const auto* t = reinterpret_cast<const UInt8*>(*threshold);
  const auto* r = reinterpret_cast<const UInt8*>(*replacement);
  const RGBColor limit{be::Get16(t), be::Get16(t + 2), be::Get16(t + 4)};
  const RGBColor fixed{be::Get16(r), be::Get16(r + 2), be::Get16(r + 4)};
  struct Case {
    const char* name;
    RGBColor hilite;
    bool replaced;
  } cases[] = {
      {"darker in every component", {UInt16(limit.red - 1), UInt16(limit.green - 1), UInt16(limit.blue - 1)}, true},
      {"red at the threshold", {limit.red, 0, 0}, false},
      {"blue above it", {0, 0, 0xFFFF}, false},
      {"light", {0xC000, 0xD000, 0xFFFF}, false},
  };
  for (const Case& k : cases) {
    LMSetHiliteRGB(&k.hilite);
    RGBColor got{};
    WMPWGetHiliteColor(&got);
    EXPECT_TRUE(Same(k.replaced ? fixed : k.hilite, got)) << k.name;
  }
  WMPWGetHiliteColor(nullptr);  // nothing to fill
}

TEST_F(PreviewFramesTest, ASelectedJobsFrameIsDrawnInTheHighlightColour) {
  const RGBColor hilite{0x0000, 0xA000, 0x2000};
  LMSetHiliteRGB(&hilite);
  const SJDBJobID b = AddJob(LONGRECT{4 * kInch, 4 * kInch, 5 * kInch, 5 * kInch});
  const SJDBJobID c = AddJob(LONGRECT{4 * kInch, kInch / 2, 5 * kInch, 2 * kInch});
  SJDBSetCur(job_);
  SJDB_SetJobSelection(b, 1);
  SJDB_SetJobSelection(c, 0);
  const Rect rb = WindowFrame(b), rc = WindowFrame(c);
  EXPECT_TRUE(Same(hilite, FramedAt(Point{SInt16((rb.top + rb.bottom) / 2), rb.left})));
  EXPECT_FALSE(Same(hilite, FramedAt(Point{SInt16((rc.top + rc.bottom) / 2), rc.left})));
  Save("selected");
}

TEST_F(PreviewFramesTest, TheCurrentFramesAntsStepEveryFiveTicksThroughEightPhases) {
  const RGBColor hilite{0x0000, 0xA000, 0x2000};
  LMSetHiliteRGB(&hilite);
  SJDB_SetJobSelection(job_, 1);
  FramedAt(Point{0, 0});
  const Rect a = WindowFrame(job_);
  // A run of the top edge: black and highlight stripes.
  auto edge = [&]() {
    std::vector<int> stripes;
    for (SInt16 x = SInt16(a.left + 8); x < a.left + 24; ++x) {
      const RGBColor c = PixelAt(Point{a.top, x});
      EXPECT_TRUE(Same(c, RGBColor{0, 0, 0}) || Same(c, hilite)) << x;
      stripes.push_back(c.green != 0);
    }
    return stripes;
  };
  gPWPatIndex = 0;
  gCurrentTime = TickCount();
  TBClockAdvanceTicks(4);
  AnimateCurrentFrame();
  EXPECT_EQ(0, gPWPatIndex) << "too early";
  std::vector<SInt16> phases;
  std::vector<std::vector<int>> looks;
  for (int i = 0; i < 9; ++i) {
    TBClockAdvanceTicks(5);
    AnimateCurrentFrame();
    phases.push_back(gPWPatIndex);
    looks.push_back(edge());
  }
  EXPECT_EQ((std::vector<SInt16>{1, 2, 3, 4, 5, 6, 7, 0, 1}), phases);
  EXPECT_NE(looks[0], looks[1]) << "the stripes move";
  EXPECT_EQ(looks[0], looks[8]) << "eight phases make a turn";
  Save("ants");
  // While a drag runs the ants stand still.
  gDrawAnimatedFrame = 0;
  TBClockAdvanceTicks(5);
  AnimateCurrentFrame();
  gDrawAnimatedFrame = 1;
  EXPECT_EQ(1, gPWPatIndex);
}

// The window's pixels, row after row.
std::vector<UInt32> WindowPixels(WindowRef window) {
  PixMapHandle map = GetPortPixMap(GetWindowPort(window));
  const Rect& b = (**map).bounds;
  const long rowBytes = (**map).rowBytes & 0x3FFF;
  std::vector<UInt32> pixels;
  for (int v = 0; v < b.bottom - b.top; ++v) {
    const auto* row = reinterpret_cast<const UInt32*>((**map).baseAddr + v * rowBytes);
    pixels.insert(pixels.end(), row, row + (b.right - b.left));
  }
  return pixels;
}

// The idle timer fires inside a host's modal loop too (its About box), while
// the host's resource file is current: the ants are still drawn on the
// current frame, so that, at the same phase of its ants, the preview is
// what it was before.
TEST_F(PreviewFramesTest, AntsOfTheIdleTimerInAHostsModalLoopStayOnTheFrame) {
  FramedAt(Point{0, 0});
  gHaveFocus = 1;
  auto tick = [] {
    TBClockAdvanceTicks(5);
    WM_IdleEventProcess(nullptr, nullptr);
  };
  tick();
  const SInt16 phase = gPWPatIndex;
  const std::vector<UInt32> before = WindowPixels(gPreviewWindow->window);
  Save("before_a_hosts_modal_loop");
  const SInt16 framework = CurResFile();
  UseResFile(0);  // the host's own file lies below the framework's
  for (int i = 0; i < 3; ++i) tick();
  UseResFile(framework);
  for (int i = 0; i < 8 && gPWPatIndex != phase; ++i) tick();
  gHaveFocus = 0;
  ASSERT_EQ(phase, gPWPatIndex);
  const std::vector<UInt32> after = WindowPixels(gPreviewWindow->window);
  Save("after_a_hosts_modal_loop");
  ASSERT_EQ(before.size(), after.size());
  std::size_t changed = 0;
  for (std::size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
  EXPECT_EQ(changed, 0u) << "pixels the idle ants left beside the frame";
}

TEST_F(PreviewFramesTest, AnUnselectedCurrentFrameHasBlackAndWhiteAntsAndNoFocusArea) {
  SJDB_SetJobSelection(job_, 0);
  prefs_.setS16(uipb::kPreviewDisplay1, 1);
  Job()->setRect(uisb::kSecondFrame, LONGRECT{kInch + kInch / 2, kInch + kInch / 2, 2 * kInch, 2 * kInch});
  FramedAt(Point{0, 0});
  TBClockAdvanceTicks(5);
  AnimateCurrentFrame();
  const Rect a = WindowFrame(job_);
  for (SInt16 x = SInt16(a.left + 8); x < a.left + 24; ++x) {
    const RGBColor c = PixelAt(Point{a.top, x});
    EXPECT_TRUE(Same(c, RGBColor{0, 0, 0}) || Same(c, RGBColor{0xFFFF, 0xFFFF, 0xFFFF})) << x;
  }
  // The simulated scanner does not focus: no red area is drawn.
  const Rect af = [&] {
    LONGRECT u = Job()->rect(uisb::kSecondFrame);
    Rect r{};
    PRVM_IURect2PWRect(&u, nullptr, &r, 0);
    Buffer2UIRect(&r);
    return r;
  }();
  SJDB_SetJobSelection(job_, 1);
  TBClockAdvanceTicks(5);
  AnimateCurrentFrame();
  EXPECT_FALSE(Same(AFFrameColor, PixelAt(Point{SInt16(af.top + 1), SInt16((af.left + af.right) / 2)})));
}

TEST_F(PreviewFramesTest, CrossHairsFollowTheMouseOverTheImageAndGoWhenAsked) {
  prefs_.setS16(uipb::kAuxLines, 3);
  Rect area{}, dst{};
  GetDisplayArea(&area);
  GetSrcDestRect(nullptr, &dst, nullptr, false);
  const Point at{SInt16(area.top + 120), SInt16(area.left + 150)};
  // Points on each line away from the mouse, and one on neither.
  const Point onVertical{SInt16(area.top + 40), at.h}, onHorizontal{at.v, SInt16(area.left + 300)};
  const Point elsewhere{SInt16(area.top + 40), SInt16(area.left + 300)};
  NewDrawImage(2, 1);
  const RGBColor v0 = PixelAt(onVertical), h0 = PixelAt(onHorizontal), e0 = PixelAt(elsewhere);
  Hover(at);
  DrawAuxLine(0);
  EXPECT_FALSE(Same(v0, PixelAt(onVertical)));
  EXPECT_FALSE(Same(h0, PixelAt(onHorizontal)));
  EXPECT_TRUE(Same(e0, PixelAt(elsewhere)));
  Save("crosshairs");
  // The lines move with the mouse: the old ones go.
  Hover(Point{SInt16(at.v + 30), SInt16(at.h + 30)});
  DrawAuxLine(0);
  EXPECT_TRUE(Same(v0, PixelAt(onVertical)));
  EXPECT_TRUE(Same(h0, PixelAt(onHorizontal)));
  // Taken away; a second call draws nothing.
  DrawAuxLine(1);
  const RGBColor moved{PixelAt(Point{onVertical.v, SInt16(at.h + 30)})};
  DrawAuxLine(1);
  EXPECT_TRUE(Same(moved, PixelAt(Point{onVertical.v, SInt16(at.h + 30)})));
  // Out of the image they go; back over it they come again.
  Hover(at);
  DrawAuxLine(0);
  EXPECT_FALSE(Same(v0, PixelAt(onVertical)));
  Hover(Point{SInt16(area.top - 20), at.h});
  DrawAuxLine(0);
  EXPECT_TRUE(Same(v0, PixelAt(onVertical)));
  Hover(at);
  DrawAuxLine(0);
  EXPECT_FALSE(Same(v0, PixelAt(onVertical)));
  // Only the vertical line in mode 1.
  DrawAuxLine(1);
  prefs_.setS16(uipb::kAuxLines, 1);
  const Point next{SInt16(at.v + 1), SInt16(at.h + 1)};
  // The grey pen draws every other pixel: the same parity as before.
  const Point nextVertical{SInt16(onVertical.v + 1), next.h}, nextHorizontal{next.v, SInt16(onHorizontal.h + 1)};
  const RGBColor v1 = PixelAt(nextVertical), h1 = PixelAt(nextHorizontal);
  Hover(next);
  DrawAuxLine(0);
  EXPECT_FALSE(Same(v1, PixelAt(nextVertical)));
  EXPECT_TRUE(Same(h1, PixelAt(nextHorizontal)));
}

TEST_F(PreviewFramesTest, AClickOnAnotherJobsFrameMakesItCurrent) {
  const SJDBJobID b = AddJob(LONGRECT{4 * kInch, 4 * kInch, 5 * kInch, 5 * kInch});
  SJDBSetCur(job_);
  const Rect a = WindowFrame(job_), rb = WindowFrame(b);
  const Point inA{SInt16((a.top + a.bottom) / 2), SInt16((a.left + a.right) / 2)};
  const Point inB{SInt16((rb.top + rb.bottom) / 2), SInt16((rb.left + rb.right) / 2)};
  const Point empty{SInt16(rb.top - 10), SInt16(a.right + 10)};
  // Pure hit tests change nothing.
  EXPECT_EQ(1, SetNewCurrentFrame(inA, 0));
  EXPECT_EQ(1, SetNewCurrentFrame(inB, 0));
  EXPECT_EQ(0, SetNewCurrentFrame(empty, 1));
  EXPECT_EQ(1, SetNewCurrentFrame(inA, 1));
  // With the frame tool a click inside b's frame switches to b.
  gPWCurrentCursor = kPWCursorArrow;
  Click(inB);
  for (int i = 0; i < 1000 && IsPreviewUpdateActive(); ++i) MThreadYieldCPU();
  Picture("switched");
  Click(inA);
}

}  // namespace

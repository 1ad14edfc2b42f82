// SPDX-License-Identifier: GPL-3.0-or-later
// Rulers drawn in a window: tick positions and lengths for each kind of
// subdivision, the spacing rule, labels, the scroll origin and zoom, the
// two clipping rules, colours left as they were, and a ruler following a
// scroll bar dragged with the driver's mouse.
#include "WidgetWindow.h"

#include <widgetry/Rulers.h>

#include <map>
#include <string>

namespace rulers_test {

constexpr UInt32 kBlack = 0x000000u;
constexpr RGBColor kBlackColour{0, 0, 0};
constexpr RGBColor kWhiteColour{0xFFFF, 0xFFFF, 0xFFFF};

// Column (or row) offset from the ruler's start -> tick length, as the run
// of pen pixels from the base line inward (the length plus the base pixel).
using Ticks = std::map<int, int>;

class RulersTest : public widgettest::WidgetWindowTest {
 protected:
  void SetUp() override {
    WidgetWindowTest::SetUp();
    Ruler_SetPenColor(kBlackColour);
    Ruler_SetBackColor(kWhiteColour);
    SetPortWindowPort(window_);
  }

  // Ticks of a horizontal ruler in [from, to) of its columns; ticks shorter
  // than minimum pixels (labels are drawn above the short ones) are skipped.
  Ticks HorizontalTicks(const Rect& r, int from, int to, int minimum = 1) const {
    Ticks found;
    for (int x = from; x < to; ++x) {
      int run = 0;
      while (run <= r.bottom - r.top && Pixel(SInt16(r.left + x), SInt16(r.bottom - run)) == kBlack) ++run;
      if (run >= minimum) found[x] = run;
    }
    return found;
  }
  bool AnyInk(const Rect& r) const {
    for (SInt16 v = r.top; v < r.bottom; ++v)
      for (SInt16 h = r.left; h < r.right; ++h)
        if (Pixel(h, v) != 0xFFFFFFu) return true;
    return false;
  }
  Ticks VerticalTicks(const Rect& r, int from, int to) const {
    Ticks found;
    for (int y = from; y < to; ++y) {
      int run = 0;
      while (run <= r.right - r.left && Pixel(SInt16(r.right - run), SInt16(r.top + y)) == kBlack) ++run;
      if (run > 0) found[y] = run;
    }
    return found;
  }
};

TEST_F(RulersTest, SpacingFollowsTheUnitAndTheZoom) {
  struct Case {
    const char* what;
    UInt32 resolution;
    SInt16 zoom, units, step, code;
    double spacing;
  };
  const Case cases[] = {
      {"inch at 72", 72, 1, 0, 1, 2, 72.0},
      {"inch at 72, zoom 2", 72, 2, 0, 1, 2, 144.0},
      {"centimetre doubled once", 72, 1, 1, 2, 5, 72 / 2.54 * 2},
      {"millimetre doubled twice", 72, 1, 2, 20, 5, 72 * 5 / 25.4 * 4},
      {"point doubled twice", 72, 1, 3, 36, 3, 36.0},
      {"pica", 72, 1, 4, 3, 6, 36.0},
      {"pixels of a 300-dpi image: every two inches' worth", 72, 1, 300, 600, 15, 144.0},
      {"pixels at 8 per inch keep the doubling", 72, 1, 8, 25, 15, 72.0 * 25 / 8},
      {"pixels at 72 per inch zoomed 4x", 72, 3, 72, 144, 15, 576.0},
  };
  for (const Case& c : cases) {
    SInt16 step = 0, code = 0;
    double spacing = 0;
    EXPECT_EQ(SetRulerUnits(c.resolution, c.zoom, c.units, &step, &code, &spacing), 1);
    EXPECT_EQ(step, c.step) << c.what;
    EXPECT_EQ(code, c.code) << c.what;
    EXPECT_NEAR(spacing, c.spacing, 1e-9) << c.what;
  }
}

TEST_F(RulersTest, LabelsOfClippedRulersAreAbbreviated) {
  const std::pair<long, const char*> cases[] = {{0, "0"},       {999, "999"},     {1500, "1.5K"},
                                                {12500, "12.5K"}, {999999, "1000.0K"}, {2500000, "2.5M"}};
  for (const auto& [value, text] : cases) {
    char buffer[kRulerLabelSize];
    RulerToBuf(value, buffer);
    EXPECT_STREQ(buffer, text) << value;
  }
}

TEST_F(RulersTest, InchesAreHalvedDownToSixteenths) {
  const Rect r{10, 20, 26, 340};
  ASSERT_EQ(DrawHRulerClip(72, 0, 1, 0, &r), 1);
  // Run = length + 1: main 16, halves 12, quarters 8, eighths 4, sixteenths
  // at least 3. Labels lie above row 20, clear of every run shorter than 7.
  const Ticks expected{{0, 17},  {5, 4},  {9, 5},  {14, 4}, {18, 9},  {23, 4}, {27, 5},  {32, 4},
                       {36, 13}, {41, 4}, {45, 5}, {50, 4}, {54, 9},  {59, 4}, {63, 5},  {68, 4}};
  EXPECT_EQ(HorizontalTicks(r, 0, 72), expected);
  EXPECT_EQ(HorizontalTicks(r, 72, 73), (Ticks{{72, 17}}));
  EXPECT_EQ(HorizontalTicks(r, 144, 145), (Ticks{{144, 17}}));
  // The label "1" of the second inch is drawn just right of its tick.
  EXPECT_TRUE(AnyInk(Rect{r.top, SInt16(r.left + 73), SInt16(r.top + 10), SInt16(r.left + 82)}));
  EXPECT_FALSE(AnyInk(Rect{r.top, SInt16(r.left + 37), SInt16(r.top + 10), SInt16(r.left + 53)})) << "no label at halves";
}

TEST_F(RulersTest, CentimetresAreHalvedThenCutInFifths) {
  const Rect r{10, 20, 30, 340};  // 20 high: main 20, half 16, millimetres 12
  ASSERT_EQ(DrawHRuler(72, 1, 1, 0, &r), 1);
  // Two centimetres every 57 pixels: halves at 28 (1 cm), then fifths of
  // each (millimetres are not subdivided further: 5.7 pixels).
  EXPECT_EQ(HorizontalTicks(r, 0, 58, 14), (Ticks{{0, 21}, {28, 17}, {57, 21}}));
  EXPECT_EQ(HorizontalTicks(r, 29, 57), (Ticks{{33, 13}, {39, 13}, {45, 13}, {51, 13}}));
}

TEST_F(RulersTest, ScrollingAndZoomShiftTheTicks) {
  struct Case {
    SInt16 zoom, origin;
    Ticks main;  // full-length ticks in the first 150 columns
  };
  const Case cases[] = {{1, 0, {{0, 17}, {72, 17}, {144, 17}}},
                        {1, 36, {{36, 17}, {108, 17}}},
                        {2, 18, {{108, 17}}},
                        {1, 1000, {{8, 17}, {80, 17}}}};
  for (const Case& c : cases) {
    const Rect r{10, 20, 26, 340};
    ASSERT_EQ(DrawHRulerClip(72, 0, c.zoom, c.origin, &r), 1);
    EXPECT_EQ(HorizontalTicks(r, 0, 150, 17), c.main) << c.zoom << " " << c.origin;
  }
}

TEST_F(RulersTest, VerticalRulersTickFromTheRightEdge) {
  const Rect r{20, 10, 300, 26};
  Ruler_SetBackColor(RGBColor{0xFFFF, 0xFFFF, 0xE000});
  ASSERT_EQ(DrawVRulerClip(72, 0, 1, 0, &r), 1);
  // Labels are drawn down the left, one character a line, clear of the
  // ticks' right half.
  const Ticks ticks = VerticalTicks(r, 0, 40);
  EXPECT_EQ(ticks.at(0), 17);
  EXPECT_EQ(ticks.at(36), 13);
  EXPECT_EQ(ticks.at(18), 9);
  EXPECT_EQ(ticks.at(9), 5);
  EXPECT_EQ(Pixel(SInt16(r.right - 1), SInt16(r.top + 2)), 0xFFFFE0u) << "the background colour";
}

TEST_F(RulersTest, ClippedRulersKeepToThePortClip) {
  const Rect r{10, 20, 26, 340};
  for (bool clipped : {true, false}) {
    EraseRect(&r);
    RgnHandle saved = NewRgn();
    GetClip(saved);
    const Rect left{0, 0, 200, 100};
    ClipRect(&left);
    ASSERT_EQ(clipped ? DrawHRulerClip(72, 0, 1, 0, &r) : DrawHRuler(72, 0, 1, 0, &r), 1);
    RgnHandle after = NewRgn();
    GetClip(after);
    Rect bounds;
    GetRegionBounds(after, &bounds);
    EXPECT_TRUE(EqualRect(&bounds, &left));
    SetClip(saved);
    DisposeRgn(saved);
    DisposeRgn(after);
    EXPECT_EQ(Pixel(SInt16(r.left + 144), SInt16(r.bottom)) == kBlack, !clipped) << clipped;
    EXPECT_EQ(Pixel(SInt16(r.left + 72), SInt16(r.bottom)), kBlack) << clipped;
  }
}

TEST_F(RulersTest, NoResolutionDrawsNothingAndKeepsTheColours) {
  const Rect r{10, 20, 26, 340};
  const RGBColor fore{0x1000, 0x2000, 0x3000}, back{0xF000, 0xE000, 0xD000};
  RGBForeColor(&fore);
  RGBBackColor(&back);
  for (SInt16 resolution : {SInt16(0), SInt16(-72)}) {
    EXPECT_EQ(DrawHRulerClip(resolution, 0, 1, 0, &r), 0);
    EXPECT_EQ(DrawVRuler(resolution, 0, 1, 0, &r), 0);
  }
  EXPECT_EQ(Pixel(SInt16(r.left), SInt16(r.bottom)), 0xFFFFFFu);
  EXPECT_EQ(DrawHRuler(72, 0, 1, 0, &r), 1);
  RGBColor nowFore, nowBack;
  GetForeColor(&nowFore);
  GetBackColor(&nowBack);
  EXPECT_EQ(nowFore.red, fore.red);
  EXPECT_EQ(nowBack.blue, back.blue);
  EXPECT_EQ(GetPortTextFont(GetWindowPort(window_)), systemFont);
}

// The live scroll bar redraws the ruler at every step of the thumb, with
// the bar's value as the ruler's origin.
constexpr Rect kTrackedRuler{10, 20, 26, 340};
void RedrawRuler(ControlRef bar, ControlPartCode) {
  DrawHRulerClip(72, 0, 1, GetControlValue(bar), &kTrackedRuler);
}

TEST_F(RulersTest, TheRulerFollowsTheScrollBar) {
  const Rect barBounds{40, 20, 56, 340};
  ControlRef bar = NewControl(window_, &barBounds, widgettest::PStr(""), true, 0, 0, 36, kControlScrollBarLiveProc, 0);
  ASSERT_NE(bar, nullptr);
  DrawHRulerClip(72, 0, 1, 0, &kTrackedRuler);
  EXPECT_EQ(HorizontalTicks(kTrackedRuler, 36, 37), (Ticks{{36, 13}}));
  Point thumb{-1, -1};
  for (SInt16 h = barBounds.left; h < barBounds.right && thumb.h < 0; ++h) {
    if (TestControl(bar, Point{48, h}) == kControlIndicatorPart) thumb = Point{48, SInt16(h + 4)};
  }
  ASSERT_GE(thumb.h, 0);
  TBUITestDrag(window_, thumb, Point{48, 339}, 0, 6);
  EXPECT_EQ(testsupport::TrackNextPress(window_, nullptr, RedrawRuler), kControlIndicatorPart);
  EXPECT_EQ(GetControlValue(bar), 36);
  EXPECT_EQ(HorizontalTicks(kTrackedRuler, 0, 1), (Ticks{{0, 13}})) << "the half inch is now at the start";
  EXPECT_EQ(HorizontalTicks(kTrackedRuler, 36, 37), (Ticks{{36, 17}})) << "and the first inch a half inch in";

  // The picture: every unit across, and a vertical ruler in a column of its own.
  for (auto [units, top] : {std::pair<SInt16, SInt16>{1, 70}, {2, 96}, {3, 122}, {4, 148}, {300, 174}}) {
    const Rect r{top, 20, SInt16(top + 16), 340};
    DrawHRulerClip(72, units, 1, 0, &r);
  }
  const Rect plain{200, 20, 216, 340};
  DrawHRuler(72, 50, 1, 400, &plain);
  const Rect vertical{70, 2, 236, 18};
  DrawVRulerClip(72, 1, 2, 0, &vertical);
  EXPECT_EQ(TBUITestSaveWindowPNG(window_, TBUITestPicturePath("rulers").c_str()), noErr);
}

}  // namespace rulers_test

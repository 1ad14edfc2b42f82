// SPDX-License-Identifier: GPL-3.0-or-later
// The slider's track (range narrowed by the end caps, colours split at the
// indicator, ticks) and the lightness gradient (ramp rows, rebuilding on a
// new a and b, no tracking), checked by pixel probes.
#include "EchoConverter.h"
#include "TestIcon.h"
#include "WidgetWindow.h"

#include <widgetry/Sliders.h>

#include <vector>

namespace sliders_test {

using widgettest::EchoConverter;
using widgettest::TestIcon;
using widgettest::WorldPixel;

// These tests put a slider or a gradient in a pane of the test window and check it by reading
// pixels back from the window or the offscreen world. LinkControl comes before Init, and Draw is
// called where Init alone has not put the picture in the window. Mouse drags are prepared with
// TBUITestDrag and carried out by the following TrackNextPress. Positions from GetIndicatorUIInfo
// are window columns, so the pane's left edge of 20 is part of them.
constexpr UInt32 kBlack = 0x000000u, kWhite = 0xFFFFFFu;

class SlidersTest : public widgettest::WidgetWindowTest {
 protected:
  TestIcon icon_{11, 8};
};

TEST_F(SlidersTest, RangeStaysClearOfTheEndCaps) {
  QHSlider s;
  ControlRef c = MakePane(Rect{30, 20, 70, 120}, kQFeatureTracking);
  s.LinkControl(c);
  ASSERT_EQ(s.Init(c, 1, icon_.Handle(), 0, 100, 0, 5), 1);
  short p, mn, mx;
  s.GetIndicatorUIInfo(&p, &mn, &mx);
  // The range leaves room for half the icon and 3 pixels at each end: 20 + 5 + 3 = 28 on the left,
  // 120 - 6 - 3 = 111 on the right.
  EXPECT_EQ(mn, 28);
  EXPECT_EQ(mx, 111);
  // The drag stops 3 pixels short of the end caps.
  TBUITestDrag(window_, Point{33, 28}, Point{33, -100}, 0, 4);
  EXPECT_EQ(TrackNextPress(), kControlIndicatorPart);
  s.GetIndicatorUIInfo(&p, nullptr, nullptr);
  EXPECT_EQ(p, 28);
  // The first drag left the indicator at 28, so the second can start there again.
  TBUITestDrag(window_, Point{33, 28}, Point{33, 300}, 0, 4);
  EXPECT_EQ(TrackNextPress(), kControlIndicatorPart);
  s.GetIndicatorUIInfo(&p, nullptr, nullptr);
  EXPECT_EQ(p, 111);

  QHSlider narrow;  // 16 wide: an 11-pixel icon plus 6 does not fit
  ControlRef n = MakePane(Rect{80, 20, 120, 36}, kQFeatureTracking);
  narrow.LinkControl(n);
  // Init refuses with 0, as 11 + 6 = 17 pixels are needed.
  EXPECT_EQ(narrow.Init(n, 2, icon_.Handle(), 0, 100, 0, 5), 0);
  Close();
}

TEST_F(SlidersTest, TicksAreSpreadBetweenTenPixelMargins) {
  struct Case {
    short width, ticks;
    std::vector<short> at;
  };
  // Width 221 leaves columns 10 to 210 for five ticks, 200 / 4 = 50 apart. A single tick goes to
  // the middle, column 50 of 101.
  const Case cases[] = {{221, 5, {10, 60, 110, 160, 210}}, {101, 1, {50}}, {101, 0, {}}, {101, 3, {10, 50, 90}}};
  for (const Case& k : cases) {
    QHSlider s;
    ControlRef c = MakePane(Rect{30, 20, 70, SInt16(20 + k.width)}, kQFeatureTracking);
    s.LinkControl(c);
    ASSERT_EQ(s.Init(c, 1, icon_.Handle(), 0, 100, 0, k.ticks), 1);
    s.Draw(0);  // the value did not move, so Init drew nothing
    std::vector<short> found;
    for (short x = 0; x < k.width; ++x)
      if (Pixel(SInt16(20 + x), 30 + 18) == kBlack) found.push_back(x);
    EXPECT_EQ(found, k.at) << k.width << " " << k.ticks;
    // The scan has shown that this neighbour is not black; here it must also be white, so a tick
    // has no grey edge.
    for (short x : k.at) EXPECT_EQ(Pixel(SInt16(20 + x - 1), 30 + 18), kWhite) << x;
    // The control goes before the slider linked to it leaves scope at the end of the pass.
    DisposeControl(c);
  }
  Close();
}

TEST_F(SlidersTest, ColoursSplitAtTheIndicator) {
  QHSlider s;
  ControlRef c = MakePane(Rect{30, 20, 70, 120}, kQFeatureTracking);
  s.LinkControl(c);
  RGBColor left{65535, 0, 32768}, right{0, 0, 0xFFFF};
  ASSERT_EQ(s.Init(c, 1, icon_.Handle(), &left, &right, 0, 100, 0, 10, 7), 1);
  s.Draw(0);
  // x = 8: the left colour fills 2..7, the right one 8..97 (rows 5..14).
  const SInt16 row = 30 + 12;
  EXPECT_EQ(Pixel(20 + 2, row), 0xFF0000u) << "drawn as 65280, 0, 0";
  EXPECT_EQ(Pixel(20 + 7, row), 0xFF0000u);
  EXPECT_EQ(Pixel(20 + 8, row), 0x0000FFu);
  EXPECT_EQ(Pixel(20 + 97, row), 0x0000FFu);
  // No Draw follows, so this call itself has to repaint the track; the split is then looked for at
  // the reported position.
  s.SetIndicatorValue(50, 1);
  short p;
  s.GetIndicatorUIInfo(&p, nullptr, nullptr);
  EXPECT_EQ(Pixel(SInt16(p - 1), row), 0xFF0000u);
  EXPECT_EQ(Pixel(p, row), 0x0000FFu);
  int ticks = 0;
  // Each comparison adds 0 or 1, which counts the black columns across the whole pane.
  for (short x = 0; x < 100; ++x) ticks += Pixel(SInt16(20 + x), 30 + 18) == kBlack;
  EXPECT_EQ(ticks, 7);
  Close();
}

TEST_F(SlidersTest, GradientRunsFromLightToDark) {
  // The echoing converter hands its input through, so a pixel shows lightness, a and b as red,
  // green and blue: 254, 128, 128 reads 0xFE8080.
  EchoConverter converter;
  QVGradientIndicator g;
  ControlRef c = MakePane(Rect{0, 300, 256, 310}, kQFeatureTracking);
  g.LinkControl(c);
  ASSERT_EQ(g.Init(c, 1, &converter, 128, 128, 0, 100, 50), 1);
  // Init has already filled this world, so it can be read without a Draw.
  GWorldPtr world = g.GetOffScreenPort();
  for (int h : {0, 9}) {
    EXPECT_EQ(WorldPixel(world, h, 0), 0xFE8080u);
    EXPECT_EQ(WorldPixel(world, h, 255), 0x008080u);
  }
  EXPECT_EQ(WorldPixel(world, 5, 128), UInt32(QVGradientIndicator::Lightness(128, 256)) << 16 | 0x8080u);
  Close();
}

TEST_F(SlidersTest, LightnessRowsStopAtBlackOnShortGradients) {
  struct Case {
    int row, height;
    UInt8 l;
  };
  // The last row is 0 at every height, even at height 1, where it is also the first. The top row
  // depends on the height: 254 for 256 rows, 252 for 100.
  for (Case k : {Case{0, 256, 254}, Case{255, 256, 0}, Case{0, 100, 252}, Case{98, 100, 2}, Case{99, 100, 0},
                 Case{127, 128, 0}, Case{0, 1, 0}, Case{9, 10, 0}})
    EXPECT_EQ(QVGradientIndicator::Lightness(k.row, k.height), k.l) << k.row << " of " << k.height;
  EchoConverter converter;
  QVGradientIndicator g;
  ControlRef c = MakePane(Rect{20, 300, 120, 310}, kQFeatureTracking);
  g.LinkControl(c);
  ASSERT_EQ(g.Init(c, 1, &converter, 100, 150, 0, 100, 50), 1);
  g.Draw(0);
  // Lightness 252, a 100 and b 150 are FC, 64 and 96 in hexadecimal.
  EXPECT_EQ(Pixel(305, 20), 0xFC6496u);
  EXPECT_EQ(Pixel(305, 119), 0x006496u) << "the last row is black, not white";
  Close();
}

TEST_F(SlidersTest, NewABRebuildsTheGradientForTheNextDraw) {
  EchoConverter converter;
  QVGradientIndicator g;
  ControlRef c = MakePane(Rect{20, 300, 120, 310}, kQFeatureTracking);
  g.LinkControl(c);
  // Without a converter Init fails, and the same object can still be set up by the next call.
  EXPECT_EQ(g.Init(c, 1, nullptr, 100, 150, 0, 100, 50), 0);
  ASSERT_EQ(g.Init(c, 1, &converter, 100, 150, 0, 100, 50), 1);
  g.Draw(0);
  // The conversion was made in Init; drawing copies the finished world and adds no call.
  EXPECT_EQ(converter.calls, 1);
  EXPECT_EQ(g.SetBackgroundAB(100, 150), 1);
  EXPECT_EQ(converter.calls, 1) << "same a and b: nothing rebuilt";
  EXPECT_EQ(g.SetBackgroundAB(10, 20), 1);
  EXPECT_EQ(converter.calls, 2);
  EXPECT_EQ(WorldPixel(g.GetOffScreenPort(), 0, 0), 0xFC0A14u);
  EXPECT_EQ(Pixel(300, 20), 0xFC6496u) << "the window waits for the draw";
  g.Draw(0);
  EXPECT_EQ(Pixel(300, 20), 0xFC0A14u);
  // A failed conversion keeps what the world held.
  converter.fail = true;
  // The result is not looked at; what counts is that the world still shows 10 and 20 (0A, 14)
  // instead of a half-built gradient.
  g.SetBackgroundAB(30, 40);
  EXPECT_EQ(WorldPixel(g.GetOffScreenPort(), 0, 0), 0xFC0A14u);
  // The pane was made with the tracking feature, so it is the gradient itself that answers 0 to
  // the press.
  TBUITestDrag(window_, Point{50, 305}, Point{90, 305}, 0, 2);
  EXPECT_EQ(TrackNextPress(), 0) << "the gradient is not tracked";
  Close();
}

}  // namespace sliders_test

// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-cast pane: points and a/b as tables, refused values, the
// computed plane, the mark kept on the edge when dragged out, and the
// default lightness from the mark's height.
#include "EchoConverter.h"
#include "WidgetWindow.h"

#include <widgetry/ColorCastPane.h>

namespace colorcastpane_test {

using widgettest::EchoConverter;
using widgettest::WorldPixel;

// A 128 x 128 pane at (20, 20): centre h 84, v 83.
class ColorCastPaneTest : public widgettest::WidgetWindowTest {
 protected:
  // Init is left to the tests, because each picks its own lightness and cast, and one of them
  // calls the pane before it is set up.
  void SetUp() override {
    WidgetWindowTest::SetUp();
    control_ = MakePane(Rect{20, 20, 148, 148}, kQFeatureTracking | kQFeatureIdle);
    pane_.LinkControl(control_);
  }
  // Close runs while pane_ and converter_ still exist; the fixture's members are destroyed only
  // after TearDown.
  void TearDown() override {
    Close();
    WidgetWindowTest::TearDown();
  }
  // Window pixels differing from the plane's colour around p (the ring).
  int RingPixels(Point p) {
    // Looks at the 7 x 7 square around p, less whatever falls outside the pane (20 to 147 each
    // way). The expected colour is built from the pane's own Pt2AB, so this judges what is drawn
    // over the plane and not the conversion itself.
    int n = 0;
    for (int dv = -3; dv <= 3; ++dv)
      for (int dh = -3; dh <= 3; ++dh) {
        const SInt16 h = SInt16(p.h + dh), v = SInt16(p.v + dv);
        if (h < 20 || v < 20 || h >= 148 || v >= 148) continue;
        short a, b;
        pane_.Pt2AB(Point{v, h}, pane_.Center(), &a, &b);
        // The converter's colours carry lightness, a and b as the three bytes, a and b shifted by
        // 128 to be non-negative: lightness 128 with a and b 0 gives 0x808080.
        const UInt32 plane = UInt32(pane_.GetL()) << 16 | UInt32(a + 128) << 8 | UInt32(b + 128);
        n += Pixel(h, v) != plane;
      }
    return n;
  }

  // Declared before pane_ and so destroyed after it, since Init hands the pane its address.
  EchoConverter converter_;
  QColorCastPane pane_;
  ControlRef control_ = nullptr;
};

TEST_F(ColorCastPaneTest, PointsAndCastsConvertBothWays) {
  ASSERT_EQ(pane_.Init(control_, 1, &converter_, 128, 0, 0), 1);
  EXPECT_EQ(pane_.Center().h, 84);
  EXPECT_EQ(pane_.Center().v, 83) << "one pixel above the middle";
  EXPECT_EQ(pane_.Mark().h, 84);
  EXPECT_EQ(pane_.Mark().v, 83);
  short a = 9, b = 9;
  EXPECT_EQ(pane_.GetCurrentAB(&a, &b), 1);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  struct Case {
    short a, b, h, v;
  };
  // Positive a lies to the right and positive b upwards, at about two units a pixel: a 40 is 20
  // pixels right of 84, at 104, and b -20 is 9 pixels below 83, at 92. The extreme values still
  // land inside the pane.
  for (Case c : {Case{127, 0, 147, 83}, Case{-128, 0, 21, 83}, Case{0, 127, 84, 20}, Case{0, -128, 84, 146},
                 Case{40, -20, 104, 92}}) {
    Point p;
    ASSERT_EQ(pane_.AB2Pt(c.a, c.b, &p, pane_.Center()), 1);
    EXPECT_EQ(p.h, c.h) << c.a << " " << c.b;
    EXPECT_EQ(p.v, c.v) << c.a << " " << c.b;
    short ra, rb;
    pane_.Pt2AB(p, pane_.Center(), &ra, &rb);
    EXPECT_NEAR(ra, c.a, 3) << c.a;  // two units a pixel, and the two roundings
    EXPECT_NEAR(rb, c.b, 3) << c.b;
  }
  EXPECT_EQ(pane_.Pt2AB(Point{0, 0}, pane_.Center(), &a, nullptr), 0);
  EXPECT_EQ(pane_.AB2Pt(0, 0, nullptr, pane_.Center()), 0);
}

TEST_F(ColorCastPaneTest, OutOfRangeValuesAreRefused) {
  EXPECT_EQ(pane_.SetL(128, true), 1) << "unchanged lightness: nothing to do, even unset up";
  EXPECT_EQ(converter_.calls, 0);
  ASSERT_EQ(pane_.Init(control_, 1, &converter_, 128, 10, 20), 1);
  const Point before = pane_.Mark();
  struct Case {
    short a, b;
  };
  // Each pair has one value just past an end of -128 to 127 and the other valid, so either one
  // alone is enough to refuse the pair, and the mark stays where it was.
  for (Case c : {Case{128, 0}, Case{0, -129}, Case{-129, 0}, Case{0, 128}}) {
    EXPECT_EQ(pane_.SetCurrentAB(c.a, c.b, true), 0) << c.a << " " << c.b;
    EXPECT_EQ(pane_.Mark().h, before.h);
    EXPECT_EQ(pane_.Mark().v, before.v);
  }
  // Lightness runs from 0 to 255; a refused value leaves the old one standing.
  EXPECT_EQ(pane_.SetL(256, true), 0);
  EXPECT_EQ(pane_.SetL(-1, true), 0);
  EXPECT_EQ(pane_.GetL(), 128);
  QColorCastPane unbound;
  EXPECT_EQ(unbound.Init(128, 0, 0), 0);
  EXPECT_EQ(unbound.Init(nullptr, 1, &converter_, 128, 0, 0), 0);
}

TEST_F(ColorCastPaneTest, PlaneCarriesTheLightnessAndEveryPixelsCast) {
  ASSERT_EQ(pane_.Init(control_, 1, &converter_, 200, 0, 0), 1);
  GWorldPtr world = pane_.OffScreen();
  // 0xC8 is the lightness 200. The other bytes are a and b plus 128: -127 gives 0x01 and 126 gives
  // 0xFE.
  EXPECT_EQ(WorldPixel(world, 0, 0), 0xC801FEu) << "top left: a -127, b 126";
  EXPECT_EQ(WorldPixel(world, 127, 127), 0xC8FE01u) << "bottom right: a 126, b -127";
  // Column 64 is the centre's, 84 in the window. Row 20 is 40 in the window, 43 rows above the
  // centre at 83, and two units a row make b 86.
  EXPECT_EQ(WorldPixel(world, 64, 20), 0xC880D6u) << "above the centre: a 0, b 86";
  pane_.Draw(0);
  EXPECT_GT(RingPixels(pane_.Mark()), 8) << "the ring of the mark, drawn at the centre";
  // With true the window is brought up to date at once: the checks below pass without another
  // Draw. The new mark is far enough away that the two squares examined do not overlap.
  ASSERT_EQ(pane_.SetCurrentAB(60, 60, true), 1);
  EXPECT_EQ(RingPixels(Point{83, 84}), 0) << "the old place is restored";
  EXPECT_GT(RingPixels(pane_.Mark()), 8);
}

TEST_F(ColorCastPaneTest, DragOutKeepsTheMarkOnTheEdge) {
  ASSERT_EQ(pane_.Init(control_, 1, &converter_, 128, 0, 0), 1);
  pane_.Draw(0);
  TBUITestDrag(window_, Point{80, 80}, Point{80, 300}, 0, 4);
  // The pane reports no part even when the drag took effect, so the mark itself has to be checked.
  EXPECT_EQ(TrackNextPress(), 0);
  EXPECT_EQ(pane_.Mark().h, 147);
  EXPECT_EQ(pane_.Mark().v, 80);
  // The bound is lower than elsewhere because only columns 144 to 147 of the ring's square lie
  // inside the pane.
  EXPECT_GT(RingPixels(pane_.Mark()), 4) << "a ring cut by the edge";
  // Back inside: the mark follows and is drawn once the button is up.
  TBUITestDrag(window_, Point{80, 140}, Point{60, 60}, 0, 4);
  EXPECT_EQ(TrackNextPress(), 0);
  EXPECT_EQ(RingPixels(Point{80, 147}), 0) << "nothing left on the edge";
  EXPECT_GT(RingPixels(pane_.Mark()), 8);
}

TEST_F(ColorCastPaneTest, DefaultHookTakesLightnessFromTheHeight) {
  ASSERT_EQ(pane_.Init(control_, 1, &converter_, 200, 0, 0), 1);
  struct Case {
    SInt16 v;
    short l;
  };
  // Four units of lightness for three rows below the pane's top, rounded down: row 96 gives 128
  // and the last row, 127, gives 169. The 200 set by Init is thus out of a click's reach and
  // cannot pass for a result.
  for (Case c : {Case{20 + 96, 128}, Case{20 + 48, 64}, Case{20, 0}, Case{20 + 127, 169}}) {
    TBUITestClick(window_, Point{c.v, 84});
    EXPECT_EQ(TrackNextPress(), 0);
    EXPECT_EQ(pane_.GetL(), c.l) << c.v;
    // The shift leaves only the lightness byte, so the cast at this pixel does not matter.
    EXPECT_EQ(WorldPixel(pane_.OffScreen(), 10, 10) >> 16, UInt32(c.l)) << "the plane follows";
  }
}

}  // namespace colorcastpane_test

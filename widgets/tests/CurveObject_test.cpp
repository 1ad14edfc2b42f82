// SPDX-License-Identifier: GPL-3.0-or-later
// Curve editor: conversions and curve coordinates as tables, the handle
// array in both directions, the curve columns, the gamma curve, and the
// drawing checked by pixel probes (with a PNG of the editor).
#include "CurveFixture.h"

#include <string>

namespace curveobject_test {

using widgettest::Curve;
using widgettest::kBlack;
using widgettest::kGrey;
using widgettest::kWhite;
using widgettest::kX0;
using widgettest::kY0;
using widgettest::PlotPoint;

class CurveObjectTest : public widgettest::CurveTest {};

struct Conversion {
  short bitDepth;
  const char* op;
  unsigned short in;
  unsigned short out;
};

TEST_F(CurveObjectTest, ConversionsAtTheWholeRange) {
  const Conversion table[] = {
      {8, "LutC2DispC", 255, 191},      {8, "LutC2DispC", 128, 96},   {8, "dispC2LutC", 95, 127},
      {8, "dispC2LutC", 191, 255},      {8, "dispC2LutC", 0, 0},      {8, "dispC2PrintLutC", 95, 127},
      {8, "dispC2PrintLutC", 0, 0},     {8, "dispWidth2LutC", 0, 255}, {16, "LutC2DispC", 65535, 191},
      {16, "dispC2LutC", 1, 512},       {16, "dispC2PrintLutC", 1, 681}, {16, "dispWidth2LutC", 0, 65535},
      {12, "LutC2DispC", 4095, 191},    {8, "hndlC2LutC", 65280, 255}, {8, "LutC2HndlC", 255, 65280},
      {16, "LutC2HndlC", 65535, 65535},
  };
  for (const auto& row : table) {
    auto c = MakeCurve(row.bitDepth);
    const std::string op = row.op;
    unsigned short got = 0;
    if (op == "LutC2DispC") got = c->LutC2DispC(row.in);
    if (op == "dispC2LutC") got = c->dispC2LutC(row.in);
    if (op == "dispC2PrintLutC") got = c->dispC2PrintLutC(row.in);
    if (op == "dispWidth2LutC") got = c->dispWidth2LutC();
    if (op == "hndlC2LutC") got = CurveObject::hndlC2LutC(row.bitDepth, row.in);
    if (op == "LutC2HndlC") got = CurveObject::LutC2HndlC(row.bitDepth, row.in);
    EXPECT_EQ(got, row.out) << row.bitDepth << " bits, " << op << "(" << row.in << ")";
  }
}

TEST_F(CurveObjectTest, CurveCoordinatesOfWindowPoints) {
  auto c = MakeCurve(8);
  struct Case {
    Point where;
    int result;
    UInt16 input, output;
  } cases[] = {
      {PlotPoint(191, 191), 1, 255, 255},  // the top-right pixel
      {PlotPoint(0, 0), 1, 0, 0},
      {PlotPoint(95, 95), 1, 127, 127},
      {PlotPoint(192, 10), 0, 0, 0},  // one pixel right of the plot
      {PlotPoint(10, -1), 0, 0, 0},   // one below
  };
  for (const auto& k : cases) {
    UPOINT u{9, 9};
    Point p = k.where;
    EXPECT_EQ(c->getCurveCoordinates(&p, &u), k.result) << p.h << "," << p.v;
    EXPECT_EQ(u.input, k.input) << p.h << "," << p.v;
    EXPECT_EQ(u.output, k.output) << p.h << "," << p.v;
  }
  EXPECT_EQ(c->getCurveCoordinates(nullptr, nullptr), 0);
  const Point p = c->scrnC2DispC(PlotPoint(40, 70));
  EXPECT_EQ(p.h, 40);
  EXPECT_EQ(p.v, 70);
  const Point back = c->dispC2ScrnC(UPOINT{70, 40});
  EXPECT_TRUE(EqualPt(back, PlotPoint(40, 70)));
}

TEST_F(CurveObjectTest, HandleArraysLoadAndSave) {
  auto c = MakeCurve(8);
  UPOINT out[33];
  // The defaults replace a list whose first input is not 0.
  ASSERT_EQ(c->getCurveHandles(out), 1);
  EXPECT_EQ(out[0].input, 0);
  EXPECT_EQ(out[1].input, 65280);
  EXPECT_EQ(out[1].output, 65280);
  EXPECT_EQ(out[2].input, 0);
  EXPECT_EQ(out[2].output, 0);  // the terminator after 2 records
  EXPECT_EQ(c->getHandleCount(), 2);

  // A repeated input ends the list before it.
  UPOINT repeat[] = {{0, 0}, {100, 1000}, {200, 1000}, {300, 2000}};
  EXPECT_EQ(c->handlesFromArray(repeat), 2);

  // 32 rising records without a terminator load 32 handles and come back
  // without one.
  UPOINT full[32];
  for (int i = 0; i < 32; ++i) full[i] = UPOINT{UInt16(i * 2048), UInt16(i * 2048)};
  ASSERT_EQ(c->setCurveHandles(full), 1);
  EXPECT_EQ(c->getHandleCount(), 32);
  out[32] = UPOINT{7, 7};
  c->handlesToArray(out);
  EXPECT_EQ(out[31].input, 31 * 2048);
  EXPECT_EQ(out[32].input, 7);  // untouched

  // Fewer records reuse the first nodes and free the rest.
  UPOINT three[] = {{0, 0}, {40000, 30000}, {65535, 65535}, {0, 0}};
  ASSERT_EQ(c->setCurveHandles(three), 1);
  EXPECT_EQ(c->getHandleCount(), 3);
  c->handlesToArray(out);
  EXPECT_EQ(out[1].output, 40000);
  EXPECT_EQ(out[3].input, 0);
  EXPECT_EQ(c->setCurveHandles(nullptr), 0);
  EXPECT_EQ(c->getCurveHandles(nullptr), 0);
}

TEST_F(CurveObjectTest, IdentityGivesTheExactDiagonal) {
  for (short method : {1, 2}) {
    auto c = MakeCurve(16, method);
    UPOINT diagonal[] = {{0, 0}, {30000, 30000}, {65535, 65535}, {0, 0}};
    c->setCurveHandles(diagonal);
    for (short i = 0; i < 192; ++i) ASSERT_EQ(c->getCurveColumn(i), i) << "method " << method;
  }
}

TEST_F(CurveObjectTest, SegmentsAndSplinePassThroughTheHandles) {
  // A middle handle at LUT (128, 64) of an 8-bit table: display (96, 48).
  UPOINT bend[] = {{0, 0}, {64 << 8, 128 << 8}, {65280, 65280}, {0, 0}};
  for (short method : {1, 2}) {
    auto c = MakeCurve(8, method);
    c->setCurveHandles(bend);
    EXPECT_NEAR(c->getCurveColumn(96), 48, 1) << "method " << method;
    EXPECT_EQ(c->getCurveColumn(0), 0);
    EXPECT_EQ(c->getCurveColumn(191), 191);  // the right-end handle's output
    EXPECT_EQ(Pixel(kX0 + 80, kY0 - c->getCurveColumn(80)), kBlack);
  }
  auto straight = MakeCurve(8, 2);
  straight->setCurveHandles(bend);
  EXPECT_NEAR(straight->getCurveColumn(48), 24, 1);  // halfway along the first segment
}

TEST_F(CurveObjectTest, DrawsFrameGridCurveAndHandles) {
  auto c = MakeCurve(8);
  c->Draw(0);
  EXPECT_EQ(Pixel(20, 100), kGrey);                 // frame, left
  EXPECT_EQ(Pixel(215, 100), kGrey);                // frame, right
  EXPECT_EQ(Pixel(kX0 + 23, kY0 - 100), kGrey);     // first vertical grid line
  EXPECT_EQ(Pixel(kX0 + 100, kY0 - 95), kGrey);     // middle horizontal grid line
  EXPECT_EQ(Pixel(kX0 + 60, kY0 - 60), kBlack);     // the diagonal
  EXPECT_EQ(Pixel(kX0 + 60, kY0 - 100), kWhite);
  EXPECT_EQ(Pixel(kX0 + 1, kY0 - 1), kBlack);       // left-end handle square
  EXPECT_EQ(Pixel(kX0, kY0), kWhite);               // its centre
  EXPECT_EQ(Pixel(kX0 + 190, kY0 - 190), kBlack);   // right-end handle square
  EXPECT_EQ(Pixel(kX0 + 191, kY0 - 191), kWhite);

  RGBColor red{0xFFFF, 0, 0};
  ASSERT_EQ(c->setCurveColor(&red), 1);
  EXPECT_EQ(c->refreshCurve(), 1);
  EXPECT_EQ(Pixel(kX0 + 60, kY0 - 60), 0xFF0000u);
  RGBColor got;
  EXPECT_EQ(c->getCurveColor(&got), 1);
  EXPECT_EQ(got.red, 0xFFFF);
  EXPECT_EQ(c->setCurveColor(nullptr), 0);
}

TEST_F(CurveObjectTest, SplineBelowZeroRunsAlongTheBottomEdge) {
  auto c = MakeCurve(8);
  // Falls steeply to 0 at input 64 and stays at 0 to input 128: the natural
  // spline overshoots below 0 between them.
  UPOINT dip[] = {{40000, 0}, {0, 64 << 8}, {0, 128 << 8}, {65280, 65280}, {0, 0}};
  c->setCurveHandles(dip);
  short below = -1;
  for (short i = 48; i < 96 && below < 0; ++i) {
    if (c->getCurveColumn(i) < 0) below = i;
  }
  ASSERT_GE(below, 0);
  EXPECT_EQ(Pixel(kX0 + below + 2, kY0), kBlack);
  // The PNG of the test's editor, for a look at the drawing.
  c->Draw(0);
  EXPECT_EQ(TBUITestSaveWindowPNG(window_, "curve_editor.png"), noErr);
}

TEST_F(CurveObjectTest, GammaCurveAndItsMidtoneHandle) {
  struct {
    short gamma;
    short column;
  } midtones[] = {{100, 96}, {50, 135}, {200, 48}, {999, 1}};
  for (const auto& m : midtones) {
    EXPECT_EQ(CurveObject::computeMidtoneLoc(kX0, kX0 + 191, m.gamma), kX0 + m.column) << m.gamma;
  }
  EXPECT_EQ(CurveObject::computeGamma(kX0, kX0 + 191, kX0 + 96), 99);
  EXPECT_EQ(CurveObject::computeGamma(kX0, kX0 + 191, kX0 + 1), 999);
  EXPECT_EQ(CurveObject::computeGamma(kX0, kX0 + 191, kX0 + 191), 1);

  auto c = MakeCurve(8);
  const int limits = c->inputLimits;
  ASSERT_EQ(c->setCurveMethod(3), 1);
  EXPECT_EQ(c->inputLimits, limits + 1);
  EXPECT_EQ(c->setCurveMethod(3), 0);
  ASSERT_EQ(c->setGammaValue(100), 1);
  EXPECT_EQ(Pixel(kX0 + 97, kY0 - 96), kBlack);  // the midtone handle's square
  EXPECT_EQ(Pixel(kX0 + 96, kY0 - 95), kWhite);
  EXPECT_EQ(Pixel(kX0 + 23, kY0 - 100), kWhite);  // no grid
  EXPECT_EQ(Pixel(kX0 + 150, kY0 - 150), kBlack);  // gamma 100 is the diagonal
  // Back to the spline: the limits are reported again, nothing redrawn.
  const int before = c->inputLimits;
  ASSERT_EQ(c->setCurveMethod(1), 1);
  EXPECT_EQ(c->inputLimits, before + 1);
  EXPECT_EQ(Pixel(kX0 + 97, kY0 - 96), kBlack);
}

TEST_F(CurveObjectTest, SettersRefuseNullsAndZero) {
  auto c = MakeCurve(8);
  EXPECT_EQ(c->setZoomValue(0), 0);
  EXPECT_EQ(c->setZoomValue(250), 1);
  EXPECT_EQ(c->getZoomValue(), 250);
  Rect r;
  EXPECT_EQ(c->getItemRect(&r), 1);
  EXPECT_EQ(r.right, 216);
  EXPECT_EQ(c->setItemRect(nullptr), 0);
  unsigned short lo = 1, hi = 1;
  c->setInputTicks(3, 4);
  c->getInputTicks(&lo, &hi);
  EXPECT_EQ(lo, 3);
  EXPECT_EQ(hi, 4);
  EXPECT_EQ(c->getOutputTicks(nullptr, &hi), 1);
  EXPECT_EQ(c->Init(nullptr, &r, 8), 0);
  c->Term();
  c->Term();
  EXPECT_EQ(c->getOffScreen(), nullptr);
  EXPECT_EQ(c->getHandleCount(), 0);
}

TEST_F(CurveObjectTest, MovedItemRectangleMovesThePlot) {
  auto c = MakeCurve(8);
  Rect moved{30, 120, 226, 316};
  c->setItemRect(&moved);
  c->calibrateOffscreenRect();
  c->refreshCurve();
  EXPECT_EQ(Pixel(122 + 60, 223 - 60), kBlack);
}

}  // namespace curveobject_test

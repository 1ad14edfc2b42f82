// SPDX-License-Identifier: GPL-3.0-or-later
// The auto-focus point: the contrast search on small images, and the point
// found on an overview of the chart.
#include "PreviewFixture.h"

#include <glimmerset/PreviewAutoFocus.h>

#include <simscanner/originals/Chart.h>

#include <servicore/UISB.h>

#include <vector>

namespace previewtest {
namespace {

// An interleaved RGB image whose green samples are given row by row; rows
// carry `pad` bytes after their last pixel.
struct Green {
  Green(SInt32 w, SInt32 h, int pad = 0) : bytes(std::size_t((3 * w + pad) * h), 0) {
    image.depth = 24;
    image.format = kIBFormatcrgb;
    image.width = w;
    image.height = h;
    image.rowBytes = 3 * w + pad;
    image.planes[0] = reinterpret_cast<Ptr>(bytes.data());
  }
  UInt8& at(SInt32 x, SInt32 y) { return bytes[std::size_t(y * image.rowBytes + 3 * x + 1)]; }
  std::vector<UInt8> bytes;
  IMAGEBUF image{};
};

TEST(AFDetect, FindsTheRowAndWindowOfMostContrast) {
  // Row 2 has the most contrast, in its right half; row 1 as much as row 2
  // only in a copy below, which loses (the upper one wins).
  Green g(12, 4);
  for (SInt32 x = 7; x < 12; x += 2) g.at(x, 2) = 200;
  for (SInt32 x = 7; x < 12; x += 2) g.at(x, 3) = 200;
  g.at(1, 0) = 50;
  LONGRECT area{100, 40, 112, 44};
  EXPECT_EQ(1, AFDetect(&g.image, 4, &area));
  // Windows of 4 from x = 0 to 8: the first with the largest sum (four
  // steps of 200) starts at 6, its centre at 7.
  EXPECT_EQ(107, area.left);
  EXPECT_EQ(42, area.top);
  EXPECT_EQ(area.left, area.right);
  EXPECT_EQ(area.top, area.bottom);
}

TEST(AFDetect, ANarrowFrameGetsTheMiddleOfItsRow) {
  Green g(5, 3);
  g.at(2, 1) = 90;
  LONGRECT area{10, 20, 15, 23};
  EXPECT_EQ(1, AFDetect(&g.image, 8, &area));
  EXPECT_EQ(12, area.left);
  EXPECT_EQ(21, area.top);
}

// The last window ends at the row's end; what lies after the row (here the
// row's padding) takes no part.
TEST(AFDetect, TheLastWindowReadsNothingPastItsRow) {
  Green g(8, 1, 3);
  g.at(1, 0) = 10;         // a little contrast near the start
  g.bytes[3 * 8 + 1] = 255;  // the pad, where a ninth pixel's green would be
  LONGRECT area{0, 0, 8, 1};
  EXPECT_EQ(1, AFDetect(&g.image, 3, &area));
  EXPECT_EQ(0 + 1, area.left);  // window 0..2, centre 1
  // With the row ending at its allocation's end nothing beyond is read
  // (the sanitizer would see it).
  Green tight(8, 1);
  tight.at(1, 0) = 10;
  LONGRECT t{0, 0, 8, 1};
  EXPECT_EQ(1, AFDetect(&tight.image, 3, &t));
  EXPECT_EQ(1, t.left);
}

TEST(AFDetect, NoContrastOrAnotherLayoutFindsNothing) {
  struct Case {
    const char* what;
    SInt16 depth, format;
    UInt8 value;
  } cases[] = {
      {"uniform", 24, kIBFormatcrgb, 0},
      {"grey", 8, kIBFormatRGB, 200},
      {"four samples a pixel", 24, kIBFormat0rgb, 200},
      {"interleaved but not 8 bits a sample", 48, kIBFormatcrgb, 200},
  };
  for (const Case& c : cases) {
    Green g(6, 2);
    g.at(3, 1) = c.value;
    g.image.depth = c.depth;
    g.image.format = c.format;
    LONGRECT area{1, 2, 7, 4};
    EXPECT_EQ(-1, AFDetect(&g.image, 2, &area)) << c.what;
    EXPECT_EQ(1, area.left) << c.what;
    EXPECT_EQ(7, area.right) << c.what;
  }
}

namespace originals = simscanner::originals;

class AutoFocus : public PreviewTest {
 protected:
  void SetUp() override {
    Open("chart", {0, 0, 8 * kUnitsPerInch, 3 * kUnitsPerInch / 2});
    Overview(400 * 100, Rect{0, 0, 100, 400});
  }
  static UISB* Settings(SJDBJobID job) {
    Handle h = nullptr;
    return SJDBGetUISB(job, nullptr, &h) && h ? reinterpret_cast<UISB*>(*h) : nullptr;
  }
};

// On the chart's grey wedge the point lies on a row of the wedge inside the
// frame.
TEST_F(AutoFocus, ThePointLiesInTheFrameWhereThePreviewShowsContrast) {
  const originals::Rect first = originals::Chart::WedgeStep(0);
  const originals::Rect last = originals::Chart::WedgeStep(originals::Chart::kWedgeSteps - 1);
  auto units = [](double inches) { return SInt32(inches * kUnitsPerInch); };
  const LONGRECT wedge{units(first.left), units(first.top + 0.1), units(last.right()), units(last.bottom() - 0.1)};
  SJDBSetCur(AddJob(wedge));
  FindAutoFocusFrame();
  const LONGRECT point = Settings(SJDBGetCur())->rect(uisb::kSecondFrame);
  EXPECT_EQ(point.left, point.right);
  EXPECT_EQ(point.top, point.bottom);
  EXPECT_GE(point.left, wedge.left);
  EXPECT_LT(point.left, wedge.right);
  EXPECT_GE(point.top, wedge.top);
  EXPECT_LT(point.top, wedge.bottom);

}

TEST_F(AutoFocus, AnAreaIsPushedBackInsideTheFrameWithItsSize) {
  SJDBSetCur(AddJob({kUnitsPerInch, kUnitsPerInch / 4, 2 * kUnitsPerInch, kUnitsPerInch}));
  const LONGRECT frame = Settings(SJDBGetCur())->rect(uisb::kScanFrame);
  Rect f{};
  ASSERT_EQ(1, PRVM_IURect2PWRect(&frame, nullptr, &f, 0));
  Rect r{SInt16(f.top + 2), SInt16(f.right - 3), SInt16(f.top + 6), SInt16(f.right + 5)};
  CheckAFRectBoundary(&r);
  EXPECT_EQ(f.right, r.right);
  EXPECT_EQ(8, r.right - r.left);
  EXPECT_EQ(f.top + 2, r.top);
  // Larger than the frame: aligned with its right and bottom sides.
  Rect big{SInt16(f.top - 5), SInt16(f.left - 5), SInt16(f.bottom + 5), SInt16(f.right + 5)};
  CheckAFRectBoundary(&big);
  EXPECT_EQ(f.right, big.right);
  EXPECT_EQ(f.bottom, big.bottom);
}

}  // namespace
}  // namespace previewtest

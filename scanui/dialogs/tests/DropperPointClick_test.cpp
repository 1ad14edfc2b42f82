// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's black and white point droppers over the chart's overview:
// a click reads the job's values before its corrections through the
// dropper's scenarios, 16 bits a sample, in the format the job's tools take,
// and makes them the job's shadow or highlight.
#include "DropperScenarioFile.h"
#include "PreviewWindowFixture.h"

#include <glimmerset/DropperUtils.h>

#include <servicore/LchBuffers.h>
#include <servicore/ScannerList.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace previewtest;

class DropperPointClickTest : public PreviewWindowTest {
 protected:
  void SetUp() override {
    PreviewWindowTest::SetUp();
    readouttest::InstallDropperScenarios();
    // The LCH modules borrow their conversion tables from the process's
    // cache, which the application sets up with its managers.
    ASSERT_EQ(1, T3_LCH2LABInit(nullptr));
    HandlePWToolClick(kPWToolDropper);
  }
  void TearDown() override {
    gPWCurrentCursor = 0;
    T3DU_TermDropperSequenceList();
    PreviewWindowTest::TearDown();
    T3_LCH2LABTerm();
  }
  // A spot of the chart's paper inside the job's frame.
  Point PaperSpot() {
    Rect frame{};
    LONGRECT units = Job()->rect(uisb::kScanFrame);
    EXPECT_EQ(1, PRVM_IURect2PWRect(&units, nullptr, &frame, 1));
    Buffer2UIRect(&frame);
    return Point{SInt16(frame.top + 4), SInt16(frame.left + 4)};
  }
  // The values before the job's corrections at a window point, as the
  // dropper reads them for a point click.
  SInt16 Before(Point where, SInt16 format, UInt16 values[4]) {
    Rect image{}, avg{};
    EXPECT_EQ(1, T3DU_GetImageAndAveragingRect(&image, &avg, &where, prefs_.s16(uipb::kDropperSize)));
    SInt16 count = 0, depth = 16;
    DropperRequest request;
    request.before = DropperGroup{&count, values, &depth, &format};
    EXPECT_EQ(1, T3DU_GetValuesFromDropper(Job(), &prefs_, GetCurrentModelCode(), kT3DUNoScreen, &image, &avg,
                                           &request));
    EXPECT_EQ(16, depth);
    return count;
  }
};

// Each kind of job takes its point in its own terms: RGB levels, CMYK inks
// (a white point is the lower ink in CMYK), the lightness of Lab, and the
// LCH lightness on the LCH tool set, whose tools CMYK and Lab jobs go
// through too.
TEST_F(DropperPointClickTest, APointClickSetsTheJobsPointInItsOwnFormat) {
  struct Case {
    const char* name;
    SInt16 imageType, toolSet, cursor, format, count;
    int field;  // the job's field of the first value
  };
  const Case cases[] = {
      {"rgb_highlight", 3, 0, kPWCursorWhitePoint, kIBFormatcrgb, 3, uisb::kHighlight + 2},
      {"rgb_shadow", 3, 0, kPWCursorBlackPoint, kIBFormatcrgb, 3, uisb::kShadow + 2},
      {"cmyk_white_point", 5, 0, kPWCursorWhitePoint, kIBFormatCMYK, 4, uisb::kCMYKShadow + 2},
      {"lab_highlight", 6, 0, kPWCursorWhitePoint, kIBFormatLAB, 3, uisb::kLabHighlight},
      {"lch_highlight", 3, 1, kPWCursorWhitePoint, kIBFormatLCH, 3, uisb::kLchHighlightL},
      {"lch_cmyk_highlight", 5, 1, kPWCursorWhitePoint, kIBFormatLCH, 3, uisb::kLchHighlightL},
      {"lch_lab_shadow", 6, 1, kPWCursorBlackPoint, kIBFormatLCH, 3, uisb::kLchShadowL},
  };
  const Point spot = PaperSpot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Job()->setS16(uisb::kImageType, c.imageType);
    prefs_.setS16(uipb::kAutoCorrectionMode, c.toolSet);
    T3DU_FlushDropperScenarios();
    UInt16 expected[4] = {};
    ASSERT_EQ(c.count, Before(spot, c.format, expected));
    // Ctrl with the dropper picks the white point, Alt the black point.
    Click(spot, c.cursor == kPWCursorWhitePoint ? cmdKey : optionKey);
    EXPECT_EQ(c.cursor, gPWCurrentCursor);
    Update();
    Picture(std::string("dropper_point_") + c.name);
    EXPECT_EQ(expected[0], Job()->u16(c.field));
    EXPECT_GT(expected[0], 0) << "a value was read";
    if (c.format == kIBFormatcrgb)
      for (int k = 1; k < 3; ++k) EXPECT_EQ(expected[k], Job()->u16(c.field + 2 * k)) << "channel " << k;
  }
  prefs_.setS16(uipb::kAutoCorrectionMode, 0);
}

}  // namespace

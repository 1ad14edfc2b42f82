// SPDX-License-Identifier: GPL-3.0-or-later
// The dropper on an overview of the chart from the simulated scanner: the
// grey wedge's steps read back as the densities of what the scanner
// delivers for them. The suite's density table is the identity, so a step
// reads as the density of its level through the scanner's curve (gamma
// 1.8), not as the chart's density.
#include "DropperScenarioFile.h"
#include "PreviewFixture.h"

#include <glimmerset/DropperUtils.h>

#include <servicore/DensityTables.h>
#include <servicore/FolderUtils.h>
#include <servicore/LchBuffers.h>
#include <servicore/PreviewImage.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <simscanner/originals/Chart.h>

#include <colourdata/ColourData.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

namespace previewtest {
namespace {

using simscanner::originals::Chart;

class DropperChartTest : public PreviewTest {
 protected:
  ~DropperChartTest() override { DCTMTerm(); }
  void TearDown() override {
    T3DU_TermDropperSequenceList();
    PreviewTest::TearDown();
  }
  // The model's reflective density table as the suite installs it.
  void InstallDensityTable(SInt16 model) {
    FSSpec maker{};
    ASSERT_EQ(1, SJFMGetKorvessaFolder(&maker, 0));
    std::string makerPath;
    ASSERT_EQ(noErr, FSSpecToPath(&maker, &makerPath));
    const std::filesystem::path folder = std::filesystem::path(makerPath) / "Color Data";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(colourdata::WriteFile((folder / colourdata::DensityTableName(UInt16(model), false)).string(),
                                      colourdata::DensityTableImage(16)));
    ASSERT_EQ(1, DCTMInit(nullptr));
  }
};

TEST_F(DropperChartTest, TheWedgeStepsReadBackAsTheirDensities) {
  // The wedge's band of the chart, an inch and a half high.
  Open("chart", {0, 0, 8 * kUnitsPerInch, 3 * kUnitsPerInch / 2});
  Overview(800 * 200, Rect{0, 0, 150, 800});
  const PREVIEWIMAGE* image = PRVMGetPreviewImage();
  ASSERT_NE(nullptr, image);
  const double dpi = image->resolution;
  ASSERT_GT(dpi, 0);
  const SJDBJobID job = AddJob({0, 0, 8 * kUnitsPerInch, 3 * kUnitsPerInch / 2});
  Handle h = nullptr;
  ASSERT_EQ(1, SJDBGetUISB(job, nullptr, &h));
  InstallDensityTable(prefs_.s16(uipb::kModelCode));
  readouttest::InstallDropperScenarios();
  double previous = -1;
  for (int step = 0; step < Chart::kWedgeSteps; step += 4) {
    const auto r = Chart::WedgeStep(step);
    const Point p{SInt16((r.top + r.height / 2) * dpi - image->bounds.top),
                  SInt16((r.left + r.width / 2) * dpi - image->bounds.left)};
    Rect patch{}, avg{};
    ASSERT_EQ(1, T3DU_GetImageAndAveragingRectForBufferPoint(nullptr, &patch, &avg, &p, 5));
    SInt16 count = 0, depth = 0;
    UInt16 densities[4] = {};
    DropperRequest request;
    request.input = DropperGroup{&count, densities, &depth, nullptr};
    ASSERT_EQ(1, T3DU_GetValuesFromDropper(reinterpret_cast<UISB*>(*h), &prefs_, prefs_.s16(uipb::kModelCode), -1,
                                           &patch, &avg, &request));
    ASSERT_EQ(3, count);
    // Densities are kept at 0.05 D and above.
    const double delivered =
        std::max(0.05, -std::log10(Chart::Encode(std::pow(10.0, -Chart::WedgeDensity(step))) / 65535.0));
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(delivered, densities[c] / 10000.0, 0.02) << "step " << step << " channel " << c;
    EXPECT_GT(densities[1], previous) << "denser step by step";
    previous = densities[1];
  }
}

// The readout scenarios on the chart's overview: a job's values after its
// corrections come in the job's own colour format.
class DropperScenarioTest : public DropperChartTest {
 protected:
  void SetUp() override {
    Open("chart", {0, 0, 8 * kUnitsPerInch, 3 * kUnitsPerInch / 2});
    Overview(800 * 200, Rect{0, 0, 150, 800});
    readouttest::InstallDropperScenarios();
    ASSERT_EQ(1, T3_LCH2LABInit(nullptr));
    job_ = AddJob({0, 0, 8 * kUnitsPerInch, 3 * kUnitsPerInch / 2});
  }
  void TearDown() override {
    DropperChartTest::TearDown();
    T3_LCH2LABTerm();
  }

  struct Readout {
    SInt16 result = 0;
    SInt16 beforeCount = 0, afterCount = 0, displayCount = 0, beforeFormat = -1, afterFormat = -1, afterDepth = -1;
    UInt16 before[4] = {}, after[4] = {}, display[4] = {};
  };
  // The readout inside the wedge's band for the job as `imageType`, before
  // and after asked in `format` (-1: as delivered), for `screen` (-1: the
  // dropper's current tool screen).
  // `bits` a sample: the job's (0: as it was made).
  Readout Read(SInt16 imageType, Point p = Point{40, 300}, SInt16 format = -1, SInt16 screen = -1, SInt16 bits = 0) {
    Handle h = nullptr;
    EXPECT_EQ(1, SJDBGetUISB(job_, nullptr, &h));
    UISB* settings = reinterpret_cast<UISB*>(*h);
    if (!madeBits_) madeBits_ = settings->s16(uisb::kBitsPerChannel);
    settings->setS16(uisb::kImageType, imageType);
    settings->setS16(uisb::kBitsPerChannel, bits ? bits : madeBits_);
    T3DU_FlushDropperScenarios();
    Readout r;
    r.beforeFormat = r.afterFormat = format;
    Rect patch{}, avg{};
    EXPECT_EQ(1, T3DU_GetImageAndAveragingRectForBufferPoint(nullptr, &patch, &avg, &p, 1));
    SInt16 beforeDepth = -1, displayDepth = 0;
    DropperRequest request;
    request.before = DropperGroup{&r.beforeCount, r.before, &beforeDepth, &r.beforeFormat};
    request.after = DropperGroup{&r.afterCount, r.after, &r.afterDepth, &r.afterFormat};
    request.display = DropperGroup{&r.displayCount, r.display, &displayDepth, nullptr};
    r.result =
        T3DU_GetValuesFromDropper(settings, &prefs_, prefs_.s16(uipb::kModelCode), screen, &patch, &avg, &request);
    return r;
  }

  // The preview image's pixel at a buffer point (three bytes).
  std::array<UInt8, 3> PreviewPixel(Point p) {
    IMAGEBUF whole{};
    std::array<UInt8, 3> pixel{};
    if (!PRVMLockPreviewBuffer(kPreviewImageBuffer, &whole)) return pixel;
    std::memcpy(pixel.data(), whole.planes[0] + Size(p.v) * whole.rowBytes + Size(p.h) * 3, 3);
    PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
    return pixel;
  }

  SJDBJobID job_ = kSJDBNoJob;
  SInt16 madeBits_ = 0;
};

TEST_F(DropperScenarioTest, ColourJobsReadInTheirOwnFormat) {
  struct Case {
    SInt16 imageType, count, format;
  };
  for (const Case c : {Case{5, 4, kIBFormatCMYK}, Case{6, 3, kIBFormatLAB}}) {
    const Readout r = Read(c.imageType);
    ASSERT_EQ(1, r.result) << "image type " << c.imageType;
    EXPECT_EQ(c.count, r.afterCount) << "image type " << c.imageType;
    EXPECT_EQ(c.format, r.afterFormat) << "image type " << c.imageType;
    EXPECT_EQ(8, r.afterDepth);
    UInt32 sum = 0;
    for (int k = 0; k < c.count; ++k) sum += r.after[k];
    EXPECT_GT(sum, 0u) << "image type " << c.imageType << ": the values are the transform's, not zeros";
  }
}

TEST_F(DropperScenarioTest, AnRGBJobShowsItsOutputAsItsDisplay) {
  const Readout r = Read(3);
  ASSERT_EQ(1, r.result);
  ASSERT_EQ(3, r.afterCount);
  ASSERT_EQ(3, r.displayCount);
  EXPECT_EQ(3, r.beforeCount);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(r.after[k], r.display[k]) << "channel " << k;
}

// The colour, CMYK and Lab jobs have their readouts at either preview
// depth, and colour jobs a readout for each tool screen.
TEST_F(DropperScenarioTest, TheColourKindsHaveTheirScenarios) {
  for (SInt16 depth : {0, 1}) {
    for (SInt16 type : {3, 8, 9, 5, 6})
      EXPECT_NE(nullptr, T3DU_GetDropperScenario(0, type, depth, -1)) << "type " << type << " depth " << depth;
    for (SInt16 type : {3, 8, 9})
      for (SInt16 screen = 0; screen <= 5; ++screen)
        EXPECT_NE(nullptr, T3DU_GetDropperScenario(0, type, depth, screen))
            << "type " << type << " depth " << depth << " screen " << screen;
    // On the LCH tool set every kind but the bilevel ones, for either
    // readout and each of the set's screens.
    for (SInt16 type : {3, 8, 9, 13, 4, 7, 10, 12, 2, 5, 11, 6})
      for (SInt16 lch : {0, 1})
        for (SInt16 screen = -1; screen <= 7; ++screen)
          EXPECT_NE(nullptr, T3DU_GetDropperScenario(1, type, depth, screen, lch))
              << "LCH set, type " << type << " depth " << depth << " screen " << screen << " LCH readout " << lch;
  }
}

// A tool screen's dropper reads before the screen's own tool: the white and
// black points after the brightness, the density range before it.
TEST_F(DropperScenarioTest, AToolScreenReadsBeforeItsOwnTool) {
  Handle h = nullptr;
  ASSERT_EQ(1, SJDBGetUISB(job_, nullptr, &h));
  reinterpret_cast<UISB*>(*h)->setS16(uisb::kBrightness, 40);
  struct Case {
    SInt16 screen;
    bool brightened;
  };
  const Readout plain = Read(3);
  for (const Case c : {Case{0, false}, Case{3, true}, Case{1, true}}) {
    ASSERT_EQ(1, T3DU_SetAICScreen(c.screen));
    const Readout r = Read(3);
    ASSERT_EQ(1, r.result) << "screen " << c.screen;
    EXPECT_EQ(plain.after[1], r.after[1]) << "screen " << c.screen << ": after the whole tone";
    if (c.brightened)
      EXPECT_GT(r.before[1], plain.before[1]) << "screen " << c.screen;
    else
      EXPECT_EQ(plain.before[1], r.before[1]) << "screen " << c.screen;
  }
  T3DU_SetAICScreen(kT3DUNoScreen);
  EXPECT_GT(plain.after[1], plain.before[1]) << "the brightness shows after";
}

// On the LCH tool set a screen's dropper reads before the screen's own LCH
// tool: with the white point moved, the colour cast and the white and black
// points screens read ahead of it, the gradation, saturation and selective
// colour screens after it; after the whole chain every screen reads the
// same. CMYK and Lab jobs go through the same LCH tools. The saturation and
// selective colour screens are asked by their code, as the tool window's
// dropper asks: the dropper's own screen number stays within 0 to 5.
TEST_F(DropperScenarioTest, AnLchToolScreenReadsBeforeItsOwnTool) {
  prefs_.setS16(uipb::kAutoCorrectionMode, 1);
  prefs_.set16(uipb::kColorMeter, 0x10);
  Handle h = nullptr;
  ASSERT_EQ(1, SJDBGetUISB(job_, nullptr, &h));
  reinterpret_cast<UISB*>(*h)->set16(uisb::kLchHighlightL, 40000);
  for (SInt16 type : {3, 5, 6}) {
    SCOPED_TRACE("image type " + std::to_string(type));
    const Readout plain = Read(type);
    ASSERT_EQ(1, plain.result);
    ASSERT_EQ(3, plain.afterCount);
    EXPECT_NE(plain.before[0], plain.after[0]) << "the white point shows after";
    struct Case {
      SInt16 screen;
      bool afterWhitePoint;
    };
    for (const Case c : {Case{5, false}, Case{3, false}, Case{4, true}, Case{6, true}, Case{7, true}}) {
      ASSERT_EQ(c.screen <= 5 ? 1 : 0, T3DU_SetAICScreen(c.screen));
      const Readout r = Read(type, Point{40, 300}, -1, c.screen);
      ASSERT_EQ(1, r.result) << "screen " << c.screen;
      EXPECT_EQ(plain.after[0], r.after[0]) << "screen " << c.screen << ": after the whole chain";
      EXPECT_EQ(c.afterWhitePoint ? plain.after[0] : plain.before[0], r.before[0]) << "screen " << c.screen;
    }
    T3DU_SetAICScreen(kT3DUNoScreen);
  }
}

// The selective colour screen's droppers take lightness, chroma and hue:
// its dropper reads them under the plain readout too, for every colour
// kind on the LCH tool set.
TEST_F(DropperScenarioTest, TheSelectiveColourDropperReadsLchUnderEitherReadout) {
  prefs_.setS16(uipb::kAutoCorrectionMode, 1);
  constexpr SInt16 kSelectiveColourScreen = 7;
  for (UInt16 meter : {0, 0x10})
    for (SInt16 type : {3, 4, 5, 6}) {
      SCOPED_TRACE("image type " + std::to_string(type) + " colour meter " + std::to_string(meter));
      prefs_.set16(uipb::kColorMeter, meter);
      const Readout r = Read(type, Point{40, 300}, -1, kSelectiveColourScreen);
      ASSERT_EQ(1, r.result);
      EXPECT_EQ(3, r.beforeCount);
      EXPECT_EQ(kIBFormatLCH, r.beforeFormat);
      EXPECT_LT(r.before[1], 24) << "the chroma of the wedge's grey";
    }
}

// Every kind of job reads in its own terms on the wedge: grey and line art
// the green sample of the preview as one grey value, indexed colour its
// three colours, CMYK four inks and Lab three values, each denser step
// darker than the one before. On the LCH tool set colour and indexed jobs
// read their colours through the LCH tools, CMYK and Lab jobs their inks or
// Lab values (asked in their own format, as the information window asks),
// and under the LCH readout every colour kind lightness, chroma and hue.
TEST_F(DropperScenarioTest, EachKindReadsTheWedgeInItsOwnTerms) {
  struct Case {
    const char* name;
    SInt16 imageType, count, format;
    SInt16 toolSet = 0;
    UInt16 colourMeter = 0;
    SInt16 asked = -1;
    SInt16 bits = 0;  // a sample, when not as the job was made
  };
  const Case cases[] = {{"grey", 2, 1, 0},
                        {"line art", 0, 1, 0},
                        {"line art of one bit a sample, as the Type menu makes it", 0, 1, 0, 0, 0, -1, 1},
                        {"indexed colour", 4, 3, kIBFormatcrgb},
                        {"CMYK", 5, 4, kIBFormatCMYK},
                        {"Lab", 6, 3, kIBFormatLAB},
                        {"colour, LCH tools", 3, 3, kIBFormatcrgb, 1},
                        {"indexed colour, LCH tools", 4, 3, kIBFormatcrgb, 1},
                        {"CMYK, LCH tools", 5, 4, kIBFormatCMYK, 1, 0, kIBFormatCMYK},
                        {"Lab, LCH tools", 6, 3, kIBFormatLAB, 1, 0, kIBFormatLAB},
                        {"colour, LCH readout", 3, 3, kIBFormatLCH, 1, 0x10},
                        {"indexed colour, LCH readout", 7, 3, kIBFormatLCH, 1, 0x10},
                        {"CMYK, LCH readout", 5, 3, kIBFormatLCH, 1, 0x10},
                        {"Lab, LCH readout", 6, 3, kIBFormatLCH, 1, 0x10},
                        {"grey, LCH tools", 2, 1, 0, 1},
                        {"grey, LCH readout", 2, 1, 0, 1, 0x10}};
  const PREVIEWIMAGE* image = PRVMGetPreviewImage();
  ASSERT_NE(nullptr, image);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs_.setS16(uipb::kAutoCorrectionMode, c.toolSet);
    prefs_.set16(uipb::kColorMeter, c.colourMeter);
    int previousLightness = 1 << 20;
    for (int step = 0; step < Chart::kWedgeSteps; step += 6) {
      const auto r = Chart::WedgeStep(step);
      const Point p{SInt16((r.top + r.height / 2) * image->resolution - image->bounds.top),
                    SInt16((r.left + r.width / 2) * image->resolution - image->bounds.left)};
      const Readout got = Read(c.imageType, p, c.asked, -1, c.bits);
      ASSERT_EQ(1, got.result) << "step " << step;
      ASSERT_EQ(c.count, got.beforeCount) << "step " << step;
      ASSERT_EQ(c.count, got.afterCount) << "step " << step;
      EXPECT_EQ(c.format, got.afterFormat) << "step " << step;
      const std::array<UInt8, 3> pixel = PreviewPixel(p);
      int lightness = 0;
      if (c.format == kIBFormatLCH) {
        // The wedge is grey: little chroma, and the tools at rest keep the
        // lightness.
        EXPECT_LT(got.after[1], 24) << "step " << step << ": the chroma of a grey";
        EXPECT_NEAR(got.before[0], got.after[0], 2) << "step " << step;
        lightness = got.after[0];
      } else if (c.toolSet == 1 && c.format == kIBFormatcrgb) {
        for (int k = 0; k < 3; ++k) {
          EXPECT_EQ(pixel[k], got.before[k]) << "step " << step << " channel " << k;
          EXPECT_NEAR(pixel[k], got.after[k], 40) << "step " << step << " channel " << k << ": near the preview";
        }
        EXPECT_EQ(3, got.displayCount) << "step " << step;
        lightness = got.after[1];
      } else {
        switch (c.imageType) {
          case 0:
          case 2:
            EXPECT_EQ(pixel[1], got.before[0]) << "step " << step << ": the green sample";
            EXPECT_EQ(got.before[0], got.after[0]) << "step " << step << ": no corrections";
            lightness = got.before[0];
            break;
          case 4:
            for (int k = 0; k < 3; ++k) EXPECT_EQ(pixel[k], got.before[k]) << "step " << step << " channel " << k;
            lightness = got.before[1];
            break;
          case 5: lightness = -(got.before[0] + got.before[1] + got.before[2] + got.before[3]); break;
          case 6: lightness = got.before[0]; break;
        }
      }
      if (c.toolSet == 1 && c.asked != -1) {
        // With the tools at rest the values after the LCH space and the
        // job's own curve are those before it, as near as the conversions
        // come; the after values darken step by step too.
        EXPECT_EQ(c.format, got.beforeFormat) << "step " << step;
        for (int k = 0; k < c.count; ++k)
          EXPECT_NEAR(got.before[k], got.after[k], 4) << "step " << step << " channel " << k;
      }
      EXPECT_LT(lightness, previousLightness) << "step " << step << ": darker than the step before";
      previousLightness = lightness;
    }
  }
}

}  // namespace
}  // namespace previewtest

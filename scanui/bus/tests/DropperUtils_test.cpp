// SPDX-License-Identifier: GPL-3.0-or-later
// The dropper: rectangles around a pixel, averaging with the buffer's edge
// repeated, depth and format conversion, and values read from a synthetic
// preview whose pixels are known.
#include "FamilyLinks.h"
#include "SyntheticPreview.h"

#include <glimmerset/DropperUtils.h>

#include <servicore/BaseGlobals.h>
#include <servicore/PreviewImage.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <testsupport/FrameworkGlobals.h>
#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

namespace readouttest {
namespace {

bool Same(const Rect& a, const Rect& b) {
  return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

TEST(DropperScreen, OnlyToolScreensAndNoneAreAccepted) {
  ASSERT_EQ(1, T3DU_SetAICScreen(3));
  for (SInt16 bad : {6, -2, 100}) {
    EXPECT_EQ(0, T3DU_SetAICScreen(bad)) << bad;
    EXPECT_EQ(3, T3DU_GetAICScreen());
  }
  for (SInt16 good : {-99, -1, 0, 5}) {
    EXPECT_EQ(1, T3DU_SetAICScreen(good)) << good;
    EXPECT_EQ(good, T3DU_GetAICScreen());
  }
  T3DU_SetAICScreen(kT3DUNoScreen);
}

TEST(DropperRects, AveragingSquaresOfEachSize) {
  const struct {
    SInt16 size;
    Rect want;
  } cases[] = {{1, {10, 10, 11, 11}}, {2, {10, 10, 12, 12}}, {3, {9, 9, 12, 12}}, {4, {9, 9, 13, 13}},
               {5, {8, 8, 13, 13}}};
  for (const auto& c : cases) {
    Rect r{};
    EXPECT_TRUE(Same(*T3DU_GetAveragingRect(&r, 10, 10, c.size), c.want)) << c.size;
  }
}

// The 5 x 5 patch is shifted, never shrunk, into the buffer, and the
// clicked pixel's offset in it follows.
TEST(DropperRects, PatchShiftsIntoTheBufferAndTheSquareFollowsThePixel) {
  const Rect bounds{0, 0, 30, 40};
  const struct {
    Point p;
    Rect image, avg;
  } cases[] = {
      {{15, 20}, {13, 18, 18, 23}, {2, 2, 3, 3}},   // inside: the pixel at (2, 2)
      {{10, 0}, {8, 0, 13, 5}, {2, 0, 3, 1}},      // first column: offset 0
      {{29, 39}, {25, 35, 30, 40}, {4, 4, 5, 5}},  // bottom-right corner
  };
  for (const auto& c : cases) {
    Rect image{}, avg{};
    ASSERT_EQ(1, T3DU_GetImageAndAveragingRectForBufferPoint(&bounds, &image, &avg, &c.p, 1));
    EXPECT_TRUE(Same(image, c.image)) << c.p.h << "," << c.p.v;
    EXPECT_TRUE(Same(avg, c.avg)) << c.p.h << "," << c.p.v;
  }
  Rect image{}, avg{};
  const Point p{15, 20};
  EXPECT_EQ(0, T3DU_GetImageAndAveragingRectForBufferPoint(&bounds, nullptr, &avg, &p, 1));
  ASSERT_EQ(1, T3DU_GetImageAndAveragingRectForBufferPoint(&bounds, &image, &avg, &p, 9));  // 9 means 5
  EXPECT_TRUE(Same(avg, Rect{0, 0, 5, 5}));
  // A buffer smaller than the patch: the patch is the buffer.
  const Rect tiny{0, 0, 3, 2};
  ASSERT_EQ(1, T3DU_GetImageRectForBufferPoint(&tiny, &p, 5, &image));
  EXPECT_TRUE(Same(image, tiny));
}

// A one-row image: grey bytes, 16-bit grey words, three-sample and
// four-sample (leading pad) pixels.
struct Row {
  std::vector<UInt8> bytes;
  IMAGEBUF image{};
  Row(SInt16 depth, SInt16 format, const std::vector<UInt16>& samples, int width) {
    const bool words = depth == 16 || depth == 48;
    bytes.resize(samples.size() * (words ? 2 : 1));
    for (size_t i = 0; i < samples.size(); ++i) {
      if (words) reinterpret_cast<UInt16*>(bytes.data())[i] = samples[i];
      else bytes[i] = UInt8(samples[i]);
    }
    image.depth = depth;
    image.format = format;
    image.width = width;
    image.height = 1;
    image.rowBytes = SInt32(bytes.size());
    image.planes[0] = reinterpret_cast<Ptr>(bytes.data());
  }
};

TEST(DropperAverage, CutColumnsRepeatTheEdgePixelAtEveryDepth) {
  // Columns 2 to 4 requested on a 4-pixel row: the last pixel counts twice.
  const Rect pastRight{0, 2, 1, 5};
  Row grey8(8, 0, {10, 20, 30, 90}, 4);
  EXPECT_EQ((30 + 90 + 90) / 3, AveragePixelsInRect(&grey8.image, &pastRight, 0));
  Row grey16(16, 0, {1000, 2000, 3000, 60000}, 4);
  EXPECT_EQ((3000 + 60000 + 60000) / 3, AveragePixelsInRect(&grey16.image, &pastRight, 0));
  // Cut on the left: the first pixel repeats.
  const Rect pastLeft{0, -2, 1, 1};
  EXPECT_EQ((10 + 10 + 10) / 3, AveragePixelsInRect(&grey8.image, &pastLeft, 0));
  // Channel of a pad-first pixel: the pad is skipped.
  Row padded(24, kIBFormat0rgb, {7, 1, 2, 3, 7, 5, 6, 9}, 2);
  EXPECT_EQ(3, AveragePixelsInRect(&padded.image, nullptr, 0));
  EXPECT_EQ(6, AveragePixelsInRect(&padded.image, nullptr, 2));
}

// A band of 16-bit samples that starts at an odd byte of its buffer (the
// preview's work buffers hand out such bands) is read sample by sample.
TEST(DropperAverage, SixteenBitSamplesAtAnOddAddressAreRead) {
  const std::vector<UInt16> samples{1000, 2000, 3000, 60000};
  std::vector<UInt8> store(samples.size() * 2 + 1);
  std::memcpy(store.data() + 1, samples.data(), samples.size() * 2);
  IMAGEBUF odd{};
  odd.depth = 16;
  odd.width = 4;
  odd.height = 1;
  odd.rowBytes = 8;
  odd.planes[0] = reinterpret_cast<Ptr>(store.data() + 1);
  const Rect all{0, 0, 1, 4};
  EXPECT_EQ((1000 + 2000 + 3000 + 60000) / 4, AveragePixelsInRect(&odd, &all, 0));
}

// An empty square or one wholly off the buffer has nothing to average.
TEST(DropperAverage, EmptyOrOutsideRectanglesAverageToZero) {
  Row grey8(8, 0, {10, 20, 30, 90}, 4);
  for (const Rect& r : {Rect{0, 2, 1, 2}, Rect{0, 3, 1, 1}, Rect{0, 6, 1, 9}, Rect{3, 0, 5, 2}})
    EXPECT_EQ(0, AveragePixelsInRect(&grey8.image, &r, 0)) << r.left << "," << r.right;
}

// Sums of many bright 16-bit pixels do not wrap.
TEST(DropperAverage, LargeSquaresOfBrightSamplesDoNotOverflow) {
  std::vector<UInt16> samples(300 * 3, 65535);
  Row wide(48, kIBFormatcrgb, samples, 300);
  const Rect all{0, 0, 1, 300};
  EXPECT_EQ(65535, AveragePixelsInRect(&wide.image, &all, 1));
}

TEST(DropperDepth, WideningRepeatsTheBitPatternAndNarrowingShifts) {
  const struct {
    UInt16 v;
    SInt16 from, to;
    UInt16 want;
  } cases[] = {{255, 8, 16, 65535}, {128, 8, 16, 0x8080}, {65535, 16, 8, 255}, {0x1234, 16, 8, 0x12},
               {1, 1, 8, 255},      {5, 3, 8, 0xB6},     {1023, 10, 16, 65535}, {200, 8, 8, 200}};
  for (const auto& c : cases) EXPECT_EQ(c.want, ChangeSampleDepth(c.v, c.from, c.to)) << c.v << " " << c.from;
  UInt16 values[4] = {255, 0, 128, 0};
  EXPECT_EQ(16, SetRequestedDepth(16, 8, 1, 3, values));
  EXPECT_EQ(65535, values[0]);
  EXPECT_EQ(0x8080, values[2]);
  EXPECT_EQ(8, SetRequestedDepth(-1, 8, 1, 3, values + 3));  // as delivered
  EXPECT_EQ(8, SetRequestedDepth(9, 8, 1, 3, values + 3));   // not a depth the readouts use
}

TEST(DropperFormat, GreyIgnoresFormatsAndLabGoesStraightToLCH) {
  SInt16 count = 1;
  UInt16 grey[4] = {77, 0, 0, 0};
  EXPECT_EQ(0, SetRequestedFormat(kIBFormatcrgb, 8, 0, &count, grey, nullptr, nullptr));
  EXPECT_EQ(77, grey[0]);
  // Neutral Lab at 8 bits: a and b at the middle have no chroma.
  count = 3;
  UInt16 lab[4] = {200, 128, 128, 0};
  EXPECT_EQ(kIBFormatLCH, SetRequestedFormat(kIBFormatLCH, 8, kIBFormatLAB, &count, lab, nullptr, nullptr));
  EXPECT_EQ(3, count);
  EXPECT_EQ(200, lab[0]);
  EXPECT_LE(lab[1], 1);
  // Without the job's converter an RGB value cannot become Lab: it stays RGB
  // and says so.
  UInt16 rgb[4] = {10, 20, 30, 0};
  EXPECT_EQ(kIBFormatcrgb, SetRequestedFormat(kIBFormatLAB, 8, kIBFormatcrgb, &count, rgb, nullptr, nullptr));
  EXPECT_EQ(10, rgb[0]);
}

TEST(DropperChannels, EachImageTypeTakesItsChannels) {
  IMAGEBUF rgb{};
  rgb.depth = 24;
  rgb.format = kIBFormatcrgb;
  IMAGEBUF cmyk{};
  cmyk.depth = 32;
  cmyk.format = kIBFormatCMYK;
  const struct {
    SInt16 type;
    const IMAGEBUF* buffer;
    bool delivers;
    SInt16 first, last, depth, format;
  } cases[] = {{3, &rgb, true, 0, 2, 8, 1}, {2, &rgb, true, 1, 1, 8, 0}, {5, &cmyk, true, 0, 3, 8, 7},
               {1, &rgb, false, 0, 0, 0, 0}, {5, &rgb, false, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    SInt16 first = -1, last = -1, depth = -1, format = -1;
    ASSERT_EQ(c.delivers, T3DU_GetBeforeAfterChannelsDepth(c.type, c.buffer, &first, &last, &depth, &format))
        << c.type;
    if (!c.delivers) continue;
    EXPECT_EQ(c.first, first);
    EXPECT_EQ(c.last, last);
    EXPECT_EQ(c.depth, depth);
    EXPECT_EQ(c.format, format);
  }
}

// The synthetic preview as the preview's base image, an RGB job and a
// parameter block; the preview window's part, the bounds of its buffer, as
// the window manager hooks it.
class DropperValuesTest : public ::testing::Test {
 protected:
  DropperValuesTest() {
    bounds_ = std::exchange(GetFamilyLinks().GetBufferBounds, [](Rect* bounds) {
      *bounds = Rect{0, 0, SInt16(kHeight), SInt16(kWidth)};
    });
    res_ = testsupport::OpenFrameworkResources();
    GetDefaultUIPB(&prefs_);
    BaseModule_Init(nullptr, &prefs_, res_, 0, nullptr);
    PRVMInitBasePreviewImage(&image_);
    job_ = NewUISBHandleClear();
    GetDefaultUISB(Job(), 0, 0);
    SetImageType(3);
  }
  ~DropperValuesTest() override {
    PRVMFreePreviewBuffers();
    PRVMInitBasePreviewImage(nullptr);
    DisposeUISBHandle(job_, kAllBlocksMask);
    testsupport::RestFrameworkUIPB();
    if (res_ > 0) CloseResFile(res_);
    GetFamilyLinks().GetBufferBounds = bounds_;
  }
  UISB* Job() { return reinterpret_cast<UISB*>(*job_); }
  void SetImageType(SInt16 type) { Job()->setS16(uisb::kImageType, type); }
  UIPB& Prefs() { return prefs_; }

  testsupport::TempRoot root_;
  SInt16 res_ = -1;
  UIPB prefs_{};
  PREVIEWIMAGE image_{};
  Handle job_ = nullptr;
  void (*bounds_)(Rect*) = nullptr;
};

// Before values are the preview image's, after and display values the
// display buffer's, averaged over the square.
TEST_F(DropperValuesTest, ValuesComeFromTheKnownPixelsAveragedOverTheSquare) {
  SyntheticPreview();
  for (SInt16 size : {1, 3, 5}) {
    const Point p{12, 20};
    Rect image{}, avg{};
    ASSERT_EQ(1, T3DU_GetImageAndAveragingRectForBufferPoint(nullptr, &image, &avg, &p, size));
    SInt16 beforeCount = 0, afterCount = 0, displayCount = 0, inputCount = 0;
    SInt16 beforeDepth = 8, afterDepth = 8, beforeFormat = 1, afterFormat = 1, displayDepth = 0, inputDepth = 0;
    UInt16 before[4] = {}, after[4] = {}, display[4] = {}, input[4] = {};
    DropperRequest request;
    request.input = DropperGroup{&inputCount, input, &inputDepth, nullptr};
    request.before = DropperGroup{&beforeCount, before, &beforeDepth, &beforeFormat};
    request.after = DropperGroup{&afterCount, after, &afterDepth, &afterFormat};
    request.display = DropperGroup{&displayCount, display, &displayDepth, nullptr};
    ASSERT_EQ(1, T3DU_GetValuesFromDropper(Job(), &Prefs(), 0, -1, &image, &avg, &request));
    ASSERT_EQ(3, beforeCount);
    ASSERT_EQ(3, afterCount);
    ASSERT_EQ(3, displayCount);
    EXPECT_EQ(3, inputCount);
    // The formulas are linear, so the square's average is the centre's value.
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(Before(c, 20, 12), before[c]) << "size " << size << " channel " << c;
      EXPECT_EQ(After(c, 20, 12), after[c]) << "size " << size << " channel " << c;
      EXPECT_EQ(After(c, 20, 12), display[c]);
    }
    EXPECT_EQ(8, beforeDepth);
    EXPECT_EQ(1, afterFormat);
  }
}

TEST_F(DropperValuesTest, SixteenBitsAndGreyAreDeliveredAsAsked) {
  SyntheticPreview();
  const Point p{4, 5};
  Rect image{}, avg{};
  T3DU_GetImageAndAveragingRectForBufferPoint(nullptr, &image, &avg, &p, 1);
  SInt16 count = 0, depth = 16, format = -1;
  UInt16 values[4] = {};
  DropperRequest request;
  request.before = DropperGroup{&count, values, &depth, &format};
  ASSERT_EQ(1, T3DU_GetValuesFromDropper(Job(), &Prefs(), 0, -1, &image, &avg, &request));
  EXPECT_EQ(16, depth);
  EXPECT_EQ(Before(0, 5, 4) * 257, values[0]);
  SetImageType(2);  // grey: the green sample, one value
  depth = 8;
  format = 1;
  ASSERT_EQ(1, T3DU_GetValuesFromDropper(Job(), &Prefs(), 0, -1, &image, &avg, &request));
  EXPECT_EQ(1, count);
  EXPECT_EQ(0, format);
  EXPECT_EQ(Before(1, 5, 4), values[0]);
}

TEST_F(DropperValuesTest, WithoutSettingsOrPreviewNothingIsWritten) {
  const Rect image{0, 0, 5, 5}, avg{2, 2, 3, 3};
  SInt16 count = -5;
  UInt16 values[4] = {1, 2, 3, 4};
  DropperRequest request;
  request.before = DropperGroup{&count, values, nullptr, nullptr};
  EXPECT_EQ(kT3DUNoSettings, T3DU_GetValuesFromDropper(nullptr, &Prefs(), 0, -1, &image, &avg, &request));
  EXPECT_EQ(-5, count);
  // A job but no preview image: no values, counts 0.
  EXPECT_EQ(kT3DUNoSettings, T3DU_GetValuesFromDropper(Job(), &Prefs(), 0, -1, &image, &avg, &request));
  EXPECT_EQ(0, count);
}

}  // namespace
}  // namespace readouttest

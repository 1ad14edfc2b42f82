// SPDX-License-Identifier: GPL-3.0-or-later
// The unsharp-mask bundle run through the filter host, band by band, against
// a direct whole-image reference; its parameters and its checks on the
// strips the host hands it.
#include "UnsharpMask.h"

#include "FrameworkFiles.h"
#include "Reference.h"

#include <servicore/ImageFilters.h>

#include <testsupport/FileModules.h>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Picture {
  int planes, bytes, bitsPerPixel;
  SInt16 format;
};

class UnsharpMaskTest : public jobstest::JobServicesTest {
 protected:
  void SetUp() override {
    testsupport::InstallFilter(root_, "Filters", "UnsharpMask");
    ASSERT_EQ(FM2_Init(nullptr), 1);
    ASSERT_EQ(FM2_AddFilter(nullptr, nullptr, 0, nullptr), 1);
    id_ = FM2_FindFilterID(nullptr, "Unsharp Mask", nullptr);
    ASSERT_NE(id_, 0u);
  }
  void TearDown() override {
    if (params_) DisposeHandle(params_);
    FM2_Term();
  }

  void SetParameters(UInt32 amount, UInt32 radius, UInt32 threshold) {
    params_ = NewHandleClear(unsharp::kParameterBytes);
    be::Put32(*params_ + unsharp::kAmount, amount);
    be::Put32(*params_ + unsharp::kRadius, radius);
    be::Put32(*params_ + unsharp::kThreshold, threshold);
  }

  // Runs the filter over the whole picture, passing each band it asks for
  // at its place in the source and destination, as the pipeline does.
  std::vector<std::uint8_t> Run(const Picture& p, const std::vector<std::uint8_t>& src, int w, int h) {
    std::vector<std::uint8_t> dst(src.size());
    const SInt32 pixel = p.planes * p.bytes, rowBytes = w * pixel;
    FMImageInfo info{};
    info.bitsPerPixel = SInt16(p.bitsPerPixel);
    info.pixelFormat = p.format;
    info.inRowBytes = info.outRowBytes = rowBytes;
    info.width = w;
    info.height = h;
    SInt16 result = 0;
    const FM2Run run = FM2_Start(id_, 0, params_, &info, &result);
    EXPECT_EQ(result, 1);
    if (!run) return dst;
    LONGRECT in = info.inArea, out = info.outArea;
    EXPECT_EQ(info.filterArea.right, w);  // the whole picture stood for the zero area
    int bands = 0;
    while (out.bottom > out.top && bands++ < h) {
      auto* inData = const_cast<UInt8*>(src.data()) + in.top * rowBytes + in.left * pixel;
      UInt8* outData = dst.data() + out.top * rowBytes + out.left * pixel;
      EXPECT_EQ(FM2_Continue(run, inData, &in, outData, &out), 1);
    }
    EXPECT_EQ(bands, (h + unsharp::kBandRows - 1) / unsharp::kBandRows);
    EXPECT_EQ(FM2_Finish(run), 1);
    return dst;
  }

  FM2FilterID id_ = 0;
  Handle params_ = nullptr;
};

struct SharpenCase {
  const char* name;
  Picture picture;
  UInt32 amount, radius, threshold;
};

class UnsharpMaskCases : public UnsharpMaskTest, public ::testing::WithParamInterface<SharpenCase> {};

TEST_P(UnsharpMaskCases, BandsGiveTheWholeImageReference) {
  const SharpenCase& sc = GetParam();
  const Picture& p = sc.picture;
  constexpr int w = 19, h = 150;  // three bands
  const double top = p.bytes == 1 ? 255 : 65535;
  const std::vector<double> img = filtertest::TestPicture(w, h, p.planes, top);
  const std::vector<std::uint8_t> src = filtertest::ToSamples(img, p.bytes);
  SetParameters(sc.amount, sc.radius, sc.threshold);
  const std::vector<std::uint8_t> got = Run(p, src, w, h);
  const std::vector<double> blur = filtertest::ReferenceBlur(img, w, h, p.planes, sc.radius / 10.0);
  int changed = 0;
  for (std::size_t i = 0; i < img.size(); ++i) {
    const double diff = img[i] - blur[i];
    const double want = std::abs(diff) < sc.threshold ? img[i] : std::clamp(img[i] + sc.amount / 100.0 * diff, 0.0, top);
    // Single precision may round a value lying on a half the other way.
    ASSERT_NEAR(filtertest::SampleAt(got, i, p.bytes), std::round(want), 1.0) << i;
    changed += filtertest::SampleAt(got, i, p.bytes) != img[i];
  }
  EXPECT_GT(changed, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, UnsharpMaskCases,
    ::testing::Values(SharpenCase{"Grey8", {1, 1, 8, 0}, 150, 15, 0}, SharpenCase{"Rgb24", {3, 1, 24, 1}, 100, 10, 4},
                      SharpenCase{"Rgb48", {3, 2, 48, 1}, 250, 25, 0}, SharpenCase{"Cmyk32", {4, 1, 32, 7}, 80, 8, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnsharpMaskTest, AThresholdAboveEveryEdgeLeavesThePictureAlone) {
  const Picture p{1, 1, 8, 0};
  std::vector<std::uint8_t> src(std::size_t(9 * 9));
  for (std::size_t i = 0; i < src.size(); ++i) src[i] = std::uint8_t(i % 9 * 20);
  SetParameters(300, 20, 256);
  EXPECT_EQ(Run(p, src, 9, 9), src);
}

TEST_F(UnsharpMaskTest, AStripWithoutItsMarginIsRefused) {
  std::vector<std::uint8_t> src(std::size_t(20 * 20), 100), dst(src.size());
  FMImageInfo info{};
  info.bitsPerPixel = 8;
  info.inRowBytes = info.outRowBytes = 20;
  info.width = info.height = 20;
  SInt16 result = 0;
  const FM2Run run = FM2_Start(id_, 0, nullptr, &info, &result);
  ASSERT_NE(run, 0u);
  // Rows 0 to 20 asked for; the host offers rows 5 to 20 only.
  LONGRECT in = info.inArea, out = info.outArea;
  in.top = 5;
  EXPECT_EQ(FM2_Continue(run, src.data() + 5 * 20, &in, dst.data(), &out), paramErr);
  // Nor may the output area leave the filter area.
  in = info.inArea;
  out = {0, 0, 21, 20};
  EXPECT_EQ(FM2_Continue(run, src.data(), &in, dst.data(), &out), paramErr);
  EXPECT_EQ(FM2_Finish(run), 1);
}

TEST_F(UnsharpMaskTest, AnImageOfNoPlanesIsRefusedAtStart) {
  FMImageInfo info{};
  info.bitsPerPixel = 24;  // format 0: neither RGB nor Lab
  info.width = info.height = 4;
  SInt16 result = 0;
  EXPECT_EQ(FM2_Start(id_, 0, nullptr, &info, &result), 0u);
  EXPECT_EQ(result, paramErr);
}

}  // namespace

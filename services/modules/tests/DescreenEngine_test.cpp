// SPDX-License-Identifier: GPL-3.0-or-later
// The descreen engine: scan resolution and kernel of a job, loading the blur
// bundle (and refusing one without its entry), the negotiation's refusals,
// and a halftone screen removed from a test image, measured against plain
// resampling.
#include "HalftoneFixture.h"

#include <servicore/DescreenEngine.h>

#include <pixelmill/Interpolate.h>
#include <testsupport/BuildTree.h>
#include <testsupport/TempRoot.h>
#include <toolbox/Folders.h>
#include <toolbox/Memory.h>

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace descreenengine_test {

namespace fs = std::filesystem;
using halftonetest::Halftone;

const std::string kBlurPath = TBInstalledPath(kTBInstallBundles, "Application Support/Korvessa/Support Bundles/Others/RODErid.imagefilter");

struct ParamCase {
  const char* name;
  UInt16 optical, screen, output;
  long scan;
  SInt16 kernel;  // 0: no blur
};

class DescreenParameters : public ::testing::TestWithParam<ParamCase> {};

TEST_P(DescreenParameters, ChooseTheScanResolutionAndKernel) {
  const ParamCase& c = GetParam();
  DescreenParam p{c.optical, c.screen, c.output, 2, 11};
  long scan = 0;
  ASSERT_EQ(DSCRN_Parameter(&p, &scan), 1);
  EXPECT_EQ(scan, c.scan);
  EXPECT_EQ(DSCRN_BlurKernel(), c.kernel);
  DSCRN_Term();
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, DescreenParameters,
    ::testing::Values(ParamCase{"LowOutputNeverBlurs", 1200, 150, 133, 300, 0},
                      ParamCase{"OutputAtMostTheRuling", 1200, 150, 150, 600, 0},
                      ParamCase{"OutputAboveTheRuling", 1200, 150, 175, 300, 2},
                      ParamCase{"WellBelowAThird", 2400, 150, 300, 600, 4},
                      ParamCase{"AboveAThirdAddsToTheKernel", 2400, 133, 1200, 1200, 12},
                      ParamCase{"OddOpticalIsNeverHalved", 1201, 150, 100, 1201, 0},
                      ParamCase{"KernelNeverBelowTwo", 600, 600, 250, 600, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DescreenParameterErrors, RefuseBadModesKindsAndZeros) {
  long scan = 0;
  for (DescreenParam p : {DescreenParam{2400, 150, 300, 3, 11}, DescreenParam{2400, 150, 300, 2, 15},
                          DescreenParam{2400, 150, 0, 2, 11}, DescreenParam{0, 150, 300, 2, 21}})
    EXPECT_EQ(DSCRN_Parameter(&p, &scan), 0);
  EXPECT_EQ(DSCRN_Parameter(nullptr, &scan), 0);
  DSCRN_Term();
}

class DescreenInit : public testsupport::TempRootTest {
 protected:
  // Puts a bundle named as the blur filter under the root; its executable
  // is a copy of `executable`.
  FSSpec InstallBlur(const std::string& executable) {
    const fs::path bundle = fs::path(root_.path()) / "Support Bundles/Others/RODErid.imagefilter";
    fs::create_directories(bundle / "Contents/MacOS");
    fs::copy_file(executable, bundle / "Contents/MacOS/RODErid");
    fs::copy_file(fs::path(kBlurPath) / "Contents/Info.plist", bundle / "Contents/Info.plist");
    return Folder();
  }
  FSSpec Folder() {
    FSSpec folder{};
    EXPECT_EQ(PathToFSSpec(root_.path().c_str(), &folder), noErr);
    return folder;
  }
};

TEST_F(DescreenInit, LoadsTheBlurBundleBelowTheFolder) {
  FSSpec folder = InstallBlur(kBlurPath + "/Contents/MacOS/RODErid");
  EXPECT_EQ(DSCRN_Init(&folder, nullptr), 1);
  DSCRN_Term();
}

TEST_F(DescreenInit, FailsWithoutTheBundle) {
  FSSpec folder = Folder();
  EXPECT_EQ(DSCRN_Init(&folder, nullptr), 0);
  EXPECT_EQ(DSCRN_Init(nullptr, nullptr), 0);
}

// A bundle that loads but lacks the entry fails the start-up, and a job
// that needs the blur then fails instead of calling through no entry.
TEST_F(DescreenInit, FailsWhenTheBundleLacksItsEntry) {
  FSSpec folder = InstallBlur(testsupport::BuildPath(NO_ENTRY_LIBRARY));
  EXPECT_EQ(DSCRN_Init(&folder, nullptr), 0);
  DescreenParam p{2400, 150, 300, 2, 11};
  long scan = 0;
  ASSERT_EQ(DSCRN_Parameter(&p, &scan), 1);
  const SInt32 sizes[4] = {48, 48, 96, 96};
  LONGRECT in{}, out{};
  EXPECT_EQ(DSCRN_GetMinInOutRect(sizes, &in, &out), 0);
  DSCRN_Term();
}

// ---- Descreening a halftone ---------------------------------------------------------

constexpr int kSrc = 96, kDst = 48;  // 600 dpi scanned, 300 dpi wanted; a 150 lpi screen has a 4-pixel cell

// Energy of the image at the screen's frequencies: the 4-pixel cell at 600
// dpi lies at half a cycle per pixel at 300 dpi, on either axis or both.
double ScreenEnergy(const std::vector<UInt8>& img, int w, int h) {
  double energy = 0;
  for (auto [fx, fy] : {std::pair{0.5, 0.0}, std::pair{0.0, 0.5}, std::pair{0.5, 0.5}}) {
    std::complex<double> sum = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        sum += double(img[std::size_t(y * w + x)]) * std::polar(1.0, -2 * std::numbers::pi * (fx * x + fy * y));
    energy += std::norm(sum) / double(w * h);
  }
  return energy;
}

double Mean(const std::vector<UInt8>& img) {
  double s = 0;
  for (UInt8 v : img) s += v;
  return s / double(img.size());
}

IMAGEBUF Grey(int w, int h) {
  IMAGEBUF b{};
  b.depth = 8;
  b.width = w;
  b.height = h;
  b.rowBytes = w;
  return b;
}

// The same reduction without descreening: the interpolation service alone,
// over the whole image at once.
std::vector<UInt8> PlainResample(const std::vector<UInt8>& src, int dstSize) {
  IMAGEBUF in = Grey(kSrc, kSrc), out = Grey(dstSize, dstSize);
  std::vector<UInt8> dst(std::size_t(dstSize * dstSize));
  Handle work = NewHandle(IP_InterpolateNegotiate(2, &in, &out, kSrc));
  EXPECT_EQ(IP_InterpolateStart(work, 2, &in, &out), 1);
  EXPECT_EQ(IP_InterpolateBits(work, src.data(), dst.data(), kSrc), dstSize);
  IP_InterpolateFinish(work);
  DisposeHandle(work);
  return dst;
}

class DescreenRun : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    FSSpec folder{};
    const fs::path others = fs::path(root_.path()) / "Support Bundles/Others";
    fs::create_directories(others);
    fs::copy(kBlurPath, others / "RODErid.imagefilter", fs::copy_options::recursive);
    ASSERT_EQ(PathToFSSpec(root_.path().c_str(), &folder), noErr);
    ASSERT_EQ(DSCRN_Init(&folder, nullptr), 1);
  }
  void TearDown() override { DSCRN_Term(); }

  // Runs the job block by block as the descreen module does, offering
  // `rows` input rows a block (0: the smallest block).
  // The job scans at 600 dpi: with an output of 300 dpi it blurs, with
  // one of 150 dpi (below the ruling) it only resamples.
  // Sets the job up; the smallest input block and its output block.
  void Prepare(UInt16 output, LONGRECT* in, LONGRECT* out) {
    DescreenParam p{2400, 150, output, 2, 11};
    const SInt32 dstSize = kSrc * output / 600;
    long scan = 0;
    ASSERT_EQ(DSCRN_Parameter(&p, &scan), 1);
    EXPECT_EQ(scan, 600);
    const SInt32 sizes[4] = {dstSize, dstSize, kSrc, kSrc};
    ASSERT_EQ(DSCRN_GetMinInOutRect(sizes, in, out), 1);
  }

  std::vector<UInt8> Descreen(const std::vector<UInt8>& src, SInt32 rows, UInt16 output = 300) {
    const int dstSize = kSrc * output / 600;
    LONGRECT in{}, out{};
    Prepare(output, &in, &out);
    if (rows) in.bottom = rows;
    DescreenBuffers b{};
    EXPECT_EQ(DSCRN_Negotiate(&in, &out, &b), 1);
    EXPECT_EQ(b.blurSize > 0, output == 300);
    if (b.blurSize) b.blur = NewHandle(b.blurSize);
    b.work = NewHandle(b.workSize);
    std::vector<UInt8> dst(std::size_t(dstSize * dstSize));
    EXPECT_EQ(DSCRN_Start(&in, &out, kSrc, dstSize, &b), 1);
    for (int steps = 0; !(in.left == 0 && in.top == 0 && in.right == 0 && in.bottom == 0) && steps <= kSrc; ++steps) {
      EXPECT_LE(out.bottom, dstSize);
      EXPECT_EQ(DSCRN_Continue(&in, &out, src.data() + in.top * kSrc, dst.data() + out.top * dstSize, &b), 1)
          << steps;
    }
    DSCRN_Finish(&b);
    DisposeHandle(b.blur);
    DisposeHandle(b.work);
    return dst;
  }
};

TEST_F(DescreenRun, RemovesTheHalftoneScreen) {
  const std::vector<UInt8> src = Halftone(kSrc);
  const std::vector<UInt8> plain = PlainResample(src, kDst);
  const std::vector<UInt8> descreened = Descreen(src, 0);
  const double before = ScreenEnergy(plain, kDst, kDst), after = ScreenEnergy(descreened, kDst, kDst);
  // The screen survives plain resampling; the blur takes out nearly all of it.
  EXPECT_GT(before, 1000.0);
  EXPECT_LT(after * 100, before) << "screen energy " << before << " -> " << after;
  RecordProperty("ScreenEnergyFactor", std::to_string(before / after));
  // The tone stays.
  EXPECT_NEAR(Mean(descreened), Mean(src), 2.0);
}

TEST_F(DescreenRun, ATallerBlockGivesTheSameImage) {
  const std::vector<UInt8> src = Halftone(kSrc);
  EXPECT_EQ(Descreen(src, 60), Descreen(src, 0));
}

// Below the ruling the job resamples only, block by block: the rows equal
// those of the interpolation service run over the whole image at once.
TEST_F(DescreenRun, WithoutBlurTheBlocksGivePlainResampling) {
  const std::vector<UInt8> src = Halftone(kSrc);
  EXPECT_EQ(Descreen(src, 0, 150), PlainResample(src, kSrc / 4));
}

TEST_F(DescreenRun, NegotiationRefusesBlocksNotFromTheTopOrSmallerThanTheSmallest) {
  LONGRECT in{}, out{};
  Prepare(300, &in, &out);
  DescreenBuffers b{};
  LONGRECT moved{in.left, 1, in.right, in.bottom + 1}, smaller{in.left, 0, in.right, in.bottom - 1};
  EXPECT_EQ(DSCRN_Negotiate(&moved, &out, &b), 0);
  EXPECT_EQ(DSCRN_Negotiate(&smaller, &out, &b), 0);
  EXPECT_EQ(DSCRN_Negotiate(&in, &out, &b), 1);
}

// A blur handle smaller than the filter's output rows is refused before
// the filter writes into it.
TEST_F(DescreenRun, AShortBlurBufferFailsTheStep) {
  LONGRECT in{}, out{};
  Prepare(300, &in, &out);
  DescreenBuffers b{};
  ASSERT_EQ(DSCRN_Negotiate(&in, &out, &b), 1);
  b.blur = NewHandle(kSrc);  // one row
  b.work = NewHandle(b.workSize);
  ASSERT_EQ(DSCRN_Start(&in, &out, kSrc, kDst, &b), 1);
  const std::vector<UInt8> src = Halftone(kSrc);
  std::vector<UInt8> dst(std::size_t(kDst * kDst));
  EXPECT_EQ(DSCRN_Continue(&in, &out, src.data(), dst.data(), &b), 0);
  DSCRN_Finish(&b);
  DisposeHandle(b.blur);
  DisposeHandle(b.work);
}

}  // namespace descreenengine_test

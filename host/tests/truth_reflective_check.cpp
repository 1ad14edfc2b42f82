// SPDX-License-Identifier: GPL-3.0-or-later
// Reflective scans held against what lies on the glass: Quasset, without a
// display, scans the simulated chart in every image type and depth it
// offers; each file is read as a person's image viewer reads it (libtiff and
// the embedded profile through LittleCMS, none of our code) and compared
// with the chart's known patches and wedge. capiscan's line art at a low
// resolution goes the same way. A failing kind names its worst place and the
// two values there.
//
// usage: quasset_truth_check <Quasset> <capiscan>
#include <testsupport/FileModules.h>
#include <testsupport/GroundTruth.h>
#include <testsupport/OwnFolders.h>

#include <simscanner/originals/Chart.h>

#include <gtest/gtest.h>
#include <tiffio.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using simscanner::originals::Chart;
using simscanner::originals::Rect;
using testsupport::LabD50;
using testsupport::Pair;
using testsupport::Placement;
using testsupport::Summarise;
using testsupport::TruthImage;

std::string gQuasset, gCapiscan;

// Colour files through their profile: the bounds every colour file is held
// to (mean 3, max 6), about twice what the scanner's reflective profile and
// the output profile lose between them (mean 1.3, max 3.0 measured): a cast
// or a wrong curve (a few ΔE00 on every patch) does not pass.
constexpr double kColourMean = 3, kColourMax = 6;
// CMYK: patches the inks can print are held to the colour bounds. A patch
// is outside the ink gamut when its nearest printable colour (taken to inks
// and back through the file's profile) lies more than kOutOfGamut from it
// (inside it the round trip's own loss stays below that); those are mapped
// onto the gamut's edge, so their mean is held to twice the colour mean.
constexpr double kOutOfGamut = 2, kCmykOutsideMean = 6;
// An indexed file holds an adaptive palette of 256 colours picked from
// 5-bit bins in boxes of 4 x 4 x 8 bins, its busiest bins first: a patch
// whose own bin lost its box's share to busier ones (paper, the wedge's
// greys, the blends at edges) takes an entry a few bins away, 8 to 16 levels
// of the output RGB's 255, which is a few ΔE00 (mean 5.6, max 8.1 measured).
// The bounds are twice the colour mean and the colour max plus one such
// step; a palette read in the wrong space (no profile: mean 6.5) fails them.
constexpr double kIndexedMean = 6, kIndexedMax = 10;
// Grey: the neutral patches and the wedge's L* within 3 of their own (a step
// of the wedge is 4 to 5 L* from the next in its middle, so a wrong display curve or
// an inversion shows), neutral within chroma 3 (the eye sees a tint from
// about there), and darker step by step.
constexpr double kGreyLightness = 3, kGreyChroma = 3;
// Line art at the default threshold (half the scale, on the green samples):
// paper and the light neutral patches white, the patches darker than L* 40
// black, nearly to the pixel (their edges aside, which the centres keep
// clear of). Light saturated patches fall either side by their green.
constexpr double kLineArtWhite = 97, kLineArtBlack = 3;

enum class Check { Colour, Indexed, Cmyk, Grey, LineArt };

struct Kind {
  const char* name;   // Quasset's --type
  Check check;
  int widthQuarters;  // the frame from the glass's top left, in quarter inches
  int heightQuarters;
};

// The patches lie within 5.8 by 4.9 inches, the wedge within 7.5 by 1.25.
constexpr Kind kKinds[] = {
    {"lineart", Check::LineArt, 24, 20}, {"grey", Check::Grey, 30, 20},       {"grey16", Check::Grey, 30, 20},
    {"color", Check::Colour, 24, 20},    {"color16", Check::Colour, 24, 20},  {"cmyk", Check::Cmyk, 24, 20},
    {"lab", Check::Colour, 24, 20},      {"indexed", Check::Indexed, 24, 20},
};

// A throw-away home on the simulated scanner for the whole run.
class Home : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string folder = (std::filesystem::temp_directory_path() / "quasset-truth-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    path = folder;
    unsetenv("SUITE_HOME");
    folders.emplace(path);
    setenv("SUITE_USB", "simulated", 1);
    std::filesystem::create_directories(path + "/out");
  }
  void TearDown() override {
    folders.reset();
    std::filesystem::remove_all(path);
  }
  std::string path;
  std::optional<testsupport::OwnFolders> folders;
};
Home* gHome = nullptr;

// Scans through a program into out/<name>.tif and reads it back.
void ScanAndRead(const std::vector<std::string>& argv, const std::string& file, TruthImage* image) {
  std::string output;
  ASSERT_EQ(testsupport::RunTool(argv, &output), 0) << output;
  ASSERT_TRUE(image->Read(file)) << image->Error();
}

LabD50 Sample(const TruthImage& image, const Rect& area) {
  const Placement at{0, 0, image.XDpi(), image.YDpi()};
  bool inside = false;
  const LabD50 lab = image.MeanLab(at.Pixels(testsupport::Centre(area)), &inside);
  EXPECT_TRUE(inside) << "the frame misses an area at " << area.left << ", " << area.top;
  return lab;
}

std::vector<Pair> Patches(const TruthImage& image, int first = 0, int last = Chart::kPatches - 1) {
  std::vector<Pair> pairs;
  for (int k = first; k <= last; ++k)
    pairs.push_back({"patch " + std::to_string(k), testsupport::ChartPatchLab(k), Sample(image, Chart::Patch(k))});
  return pairs;
}

void CheckColour(const TruthImage& image, double mean, double max) {
  const auto s = Summarise(Patches(image), testsupport::DeltaE00, "ΔE00");
  std::printf("  %s\n", s.text.c_str());
  EXPECT_LE(s.mean, mean) << s.text;
  EXPECT_LE(s.max, max) << s.text;
}

void CheckCmyk(const TruthImage& image) {
  std::vector<Pair> inside, outside;
  for (const Pair& p : Patches(image))
    (testsupport::DeltaE00(p.want, image.RoundTrip(p.want)) > kOutOfGamut ? outside : inside).push_back(p);
  const auto in = Summarise(inside, testsupport::DeltaE00, "ΔE00 inside the inks");
  const auto out = Summarise(outside, testsupport::DeltaE00, "ΔE00 outside the inks");
  std::printf("  %s\n  %s\n", in.text.c_str(), out.text.c_str());
  EXPECT_FALSE(inside.empty());
  EXPECT_LE(in.mean, kColourMean) << in.text;
  EXPECT_LE(in.max, kColourMax) << in.text;
  EXPECT_LE(out.mean, kCmykOutsideMean) << out.text;
}

void CheckGrey(const TruthImage& image) {
  std::vector<Pair> neutral = Patches(image, 18, 23), wedge;
  for (int k = 0; k < Chart::kWedgeSteps; ++k)
    wedge.push_back({"wedge step " + std::to_string(k), testsupport::ChartWedgeLab(k), Sample(image, Chart::WedgeStep(k))});
  std::vector<Pair> held = neutral;
  held.insert(held.end(), wedge.begin(), wedge.end());
  const auto s = Summarise(held, testsupport::LightnessDifference, "L*");
  std::printf("  %s\n", s.text.c_str());
  EXPECT_LE(s.max, kGreyLightness) << s.text;
  for (std::size_t k = 0; k < wedge.size(); ++k) {
    EXPECT_LE(wedge[k].got.Chroma(), kGreyChroma) << wedge[k].name << ": " << testsupport::Describe(wedge[k].got);
    if (k > 0)
      EXPECT_LT(wedge[k].got.L, wedge[k - 1].got.L)
          << wedge[k].name << " " << testsupport::Describe(wedge[k].got) << " is not darker than "
          << testsupport::Describe(wedge[k - 1].got);
  }
}

// Paper between the wedge and the patches, the neutral patches lighter than
// L* 60 and the patches darker than L* 40.
void CheckLineArt(const TruthImage& image) {
  EXPECT_EQ(image.BitsPerSample(), 1);
  std::vector<Pair> white{{"paper", {100, 0, 0}, Sample(image, {0.5, 1.28, 5.3, 0.2})}}, black;
  for (const Pair& p : Patches(image)) {
    if (p.want.L > 60 && p.want.Chroma() < 3) white.push_back({p.name, {100, 0, 0}, p.got});
    if (p.want.L < 40) black.push_back({p.name, {0, 0, 0}, p.got});
  }
  const auto w = Summarise(white, testsupport::LightnessDifference, "L* from white");
  const auto b = Summarise(black, testsupport::LightnessDifference, "L* from black");
  std::printf("  %s\n  %s\n", w.text.c_str(), b.text.c_str());
  EXPECT_LE(w.max, 100 - kLineArtWhite) << w.text;
  EXPECT_LE(b.max, kLineArtBlack) << b.text;
}

void CheckKind(Check check, const TruthImage& image) {
  switch (check) {
    case Check::Colour: return CheckColour(image, kColourMean, kColourMax);
    case Check::Indexed: return CheckColour(image, kIndexedMean, kIndexedMax);
    case Check::Cmyk: return CheckCmyk(image);
    case Check::Grey: return CheckGrey(image);
    case Check::LineArt: return CheckLineArt(image);
  }
}

void PrintTo(const Kind& k, std::ostream* out) { *out << k.name; }

class ReflectiveTruth : public ::testing::TestWithParam<Kind> {};

TEST_P(ReflectiveTruth, FileMatchesTheChart) {
  const Kind& k = GetParam();
  const std::string file = gHome->path + "/out/" + k.name + ".tif";
  TruthImage image;
  ScanAndRead({gQuasset, "--folder", gHome->path + "/out", "--name", k.name, "--type", k.name, "--width",
               std::to_string(k.widthQuarters), "--height", std::to_string(k.heightQuarters), "--replace"},
              file, &image);
  if (HasFatalFailure()) return;
  std::printf("%s: %ld x %ld at %.0f dpi, photometric %u, %u bits, %s\n", k.name, image.Width(), image.Height(),
              image.XDpi(), image.Photometric(), image.BitsPerSample(), image.HasProfile() ? "profile" : "no profile");
  CheckKind(k.check, image);
}

INSTANTIATE_TEST_SUITE_P(Quasset, ReflectiveTruth, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// capiscan's line art at 50 dpi (its frame in thousandths of an inch).
TEST(ReflectiveTruthCapiscan, LineArtIsBlackOnWhite) {
  const std::string file = gHome->path + "/out/capiscan-lineart.tif";
  TruthImage image;
  ScanAndRead({gCapiscan, "--type", "lineart", "--resolution", "50", "--frame", "6000,5000", file}, file, &image);
  if (HasFatalFailure()) return;
  CheckLineArt(image);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <Quasset> <capiscan>\n", argv[0]);
    return 2;
  }
  gQuasset = argv[1], gCapiscan = argv[2];
  TIFFSetWarningHandler(nullptr);
  gHome = new Home;
  ::testing::AddGlobalTestEnvironment(gHome);
  return RUN_ALL_TESTS();
}

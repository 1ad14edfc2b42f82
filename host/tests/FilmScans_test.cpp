// SPDX-License-Identifier: GPL-3.0-or-later
// Film scanned as a person scans it, without a display: the host's own run
// (Quasset's unattended scan into TIFF files) on the real framework, engine
// bundle and simulated scanner, the material and the jobs set as the
// windows would set them. Each file is read as an image viewer reads it
// (libtiff, its embedded profile through LittleCMS) and held against the
// clean scene of the frame scanned. Cheap: one frame at 50 dpi.
//
// The scene's colours: its linear RGB levels are those the simulated scanner
// would read from a perfect transparency of it, so their Lab is what the
// generic transparency scanner profile gives them (encoded at its gamma).
#include "FrameworkFiles.h"

#include <quasset/HostMain.h>
#include <quasset/HostPrefs.h>
#include <quasset/SaveDialog.h>
#include <quasset/Unattended.h>

#include <glimmerset/AcquireHooks.h>

#include <servicore/JobDatabase.h>
#include <servicore/NegFilmProfiles.h>
#include <servicore/NewJobs.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <simscanner/originals/Film.h>
#include <testsupport/BuildTree.h>
#include <testsupport/FileModules.h>
#include <testsupport/GroundTruth.h>
#include <testsupport/ProfileFiles.h>

#include <toolbox/Time.h>
#include <toolbox/UITestDriver.h>
#include <toolbox/USB.h>
#include <utilkit/Units.h>

#include <gtest/gtest.h>
#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using simscanner::originals::Film;
using simscanner::originals::FilmKind;
using testsupport::LabD50;

constexpr double kUnitsPerInch = 144000;
constexpr double kDpi = 50;
constexpr int kFrame = 1;
constexpr SInt16 kMaterialSlide = 1, kMaterialNegative = 2;

// A job on the frame as the windows make it: image type, the negative scan
// settings' colour temperature and exposure, and the film type chosen.
struct FilmJob {
  SInt16 type = 3;  // 2 grey, 3 colour
  UInt16 kelvin = 5000;
  double exposure = 0;
  const char* film = nullptr;  // the film table's file name; none: the job's default
  int frame = kFrame;          // the holder's frame, 0-based
  double dpi = kDpi;
};

std::vector<FilmJob> gJobs;
SInt16 gMaterial = kMaterialNegative;
SInt16 gToolSet = 0;  // More Preferences > Tools: 0 the standard tool set, 1 LCH
int gShows = 0;
SInt16 (*gUnattendedShow)(SInt16, UIPB*) = nullptr;

// The unattended stand-in's turn (it presses Scan once), then at the first
// turn what a person sets in the windows: the material and the jobs.
SInt16 ShowFilmJobs(SInt16 mode, UIPB* uipb) {
  if (const SInt16 answer = gUnattendedShow(mode, uipb); answer != 0) return answer;
  if (++gShows > 1) return 0;
  uipb->setS16(uipb::kMaterial, gMaterial);
  uipb->setS16(uipb::kAutoCorrectionMode, gToolSet);
  SEMSetMaterial(3, gMaterial);
  for (const FilmJob& j : gJobs) {
    // The frame as the holder's templates give it.
    const auto f = Film::Frame(j.frame);
    const LONGRECT frame{CalcInterUnits(f.left, kUnitInch), CalcInterUnits(f.top, kUnitInch),
                         CalcInterUnits(f.right(), kUnitInch), CalcInterUnits(f.bottom(), kUnitInch)};
    Handle job = nullptr;
    Str255 name{};
    if (CIMCreateNewOneJob(&job, name) != 1 || !job) return -1;
    auto* s = reinterpret_cast<UISB*>(*job);
    s->setS16(uisb::kImageType, j.type);
    s->setS16(uisb::kBitsPerChannel, 8);
    s->setS16(uisb::kMarked, 1);
    s->set32(uisb::kResolution, UInt32(j.dpi));
    s->setRect(uisb::kScanFrame, frame);
    s->setS32(uisb::kOutputWidth, frame.right - frame.left);
    s->setS32(uisb::kOutputHeight, frame.bottom - frame.top);
    s->set16(uisb::kColorTemperature, j.kelvin);
    s->setF64(uisb::kNegExposure, j.exposure);
    if (j.film) {
      SInt16 index = -1;
      NEGCFPM_GetProfileIndexByFileName(&index, reinterpret_cast<const unsigned char*>(j.film));
      s->setS16(uisb::kNegFilmType, index);
    }
    SJDBAdd(job, name, nullptr);
    DisposeUISBHandle(job, 0xFFFFFFFF);
  }
  return 0;
}

// The frame's clean scene at the file's pixels, in Lab, through the generic
// transparency profile.
std::vector<LabD50> SceneLab(FilmKind kind, long width, long height, const std::string& profile) {
  const Film film(kind);
  const auto f = Film::Frame(kFrame);
  std::vector<std::uint16_t> scene(std::size_t(width) * std::size_t(height) * 3);
  simscanner::originals::Strip strip;
  strip.count = std::uint32_t(height);
  strip.scene = scene.data();
  EXPECT_TRUE(film.Render({f.left, f.top, kDpi, kDpi, std::uint32_t(width), std::uint32_t(height)}, strip));
  for (std::uint16_t& v : scene)
    v = std::uint16_t(std::lround(65535 * std::pow(v / 65535.0, 1 / Film::kTransparencyGamma)));
  // Lab in the 16-bit encoding of version 4: L 0 to 100, a and b -128 to 127.
  const std::vector<std::uint8_t> bytes =
      testsupport::LcmsConvert(profile, TYPE_RGB_16, "", TYPE_Lab_16, scene.data(), scene.size() / 3);
  std::vector<LabD50> lab(scene.size() / 3);
  EXPECT_EQ(bytes.size(), lab.size() * 3 * sizeof(std::uint16_t));
  for (std::size_t i = 0; i < lab.size() && (i + 1) * 3 * sizeof(std::uint16_t) <= bytes.size(); ++i) {
    std::uint16_t w[3];
    std::memcpy(w, bytes.data() + i * sizeof w, sizeof w);
    lab[i] = {w[0] * 100.0 / 65535, w[1] / 257.0 - 128, w[2] / 257.0 - 128};
  }
  return lab;
}

// The scene's lightness alone, as a black-and-white film records it (its
// silver follows the luminance).
std::vector<LabD50> Neutral(const std::vector<LabD50>& lab) {
  std::vector<LabD50> grey(lab.size());
  for (std::size_t i = 0; i < lab.size(); ++i) grey[i] = {lab[i].L, 0, 0};
  return grey;
}

struct Scanned {
  long width = 0, height = 0;
  std::vector<LabD50> lab;
  std::vector<testsupport::Pair> Pairs(const std::vector<LabD50>& want) const {
    std::vector<testsupport::Pair> pairs;
    for (std::size_t i = 0; i < lab.size() && i < want.size(); ++i)
      pairs.push_back({"pixel (" + std::to_string(long(i) % width) + ", " + std::to_string(long(i) / width) + ")",
                       want[i], lab[i]});
    return pairs;
  }
  LabD50 Mean() const {
    LabD50 m;
    for (const LabD50& v : lab) m = {m.L + v.L, m.a + v.a, m.b + v.b};
    const double n = double(std::max<std::size_t>(lab.size(), 1));
    return {m.L / n, m.a / n, m.b / n};
  }
};

// Correlation of the file's lightness with the scene's: near 1 for a
// positive, negative for a negative.
double LightnessCorrelation(const std::vector<LabD50>& x, const std::vector<LabD50>& y) {
  double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
  const double n = double(std::min(x.size(), y.size()));
  for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
    sx += x[i].L;
    sy += y[i].L;
    sxx += x[i].L * x[i].L;
    syy += y[i].L * y[i].L;
    sxy += x[i].L * y[i].L;
  }
  return (sxy - sx * sy / n) / std::sqrt((sxx - sx * sx / n) * (syy - sy * sy / n));
}

// The mean Lab of blocks of `block` x `block` pixels of a `width`-wide image,
// row by row (the incomplete blocks at the edges left out).
std::vector<LabD50> Blocks(const std::vector<LabD50>& lab, long width, int block) {
  const long height = width ? long(lab.size()) / width : 0;
  std::vector<LabD50> means;
  for (long by = 0; by + block <= height; by += block)
    for (long bx = 0; bx + block <= width; bx += block) {
      LabD50 m;
      for (long y = by; y < by + block; ++y)
        for (long x = bx; x < bx + block; ++x) {
          const LabD50& v = lab[std::size_t(y * width + x)];
          m = {m.L + v.L, m.a + v.a, m.b + v.b};
        }
      const double n = double(block) * block;
      means.push_back({m.L / n, m.a / n, m.b / n});
    }
  return means;
}

class FilmScans : public jobstest::JobServicesTest {
 protected:
  FilmScans() {
    testsupport::InstallProfiles(root_);
    testsupport::InstallFileModule(root_, "TIFFExport");
    const std::string maker = jobstest::MakerFolder(root_);
    std::filesystem::create_directories(maker + "/Support Bundles/Scanner_Drivers");
    std::filesystem::copy(testsupport::BuildPath(ENGINE_BUNDLE), maker + "/Support Bundles/Scanner_Drivers/EngineR26QT.se",
                          std::filesystem::copy_options::recursive);
    std::filesystem::copy(testsupport::BuildPath(COLOUR_DATA), maker + "/Color Data",
                          std::filesystem::copy_options::recursive);
    setenv("XDG_CACHE_HOME", root_.Join("cache").c_str(), 1);
    setenv("SUITE_USB", "simulated", 1);
    TBClockSetManual(false);
    out_ = root_.Join("scans");
    std::filesystem::create_directories(out_);
    profile_ = root_.Join(std::string(testsupport::kProfilesFolder) + "/VGGenTK.PF");
  }
  ~FilmScans() override {
    // The unattended run's stand-ins go with it: the host's other tests run
    // a person's scan.
    ResetAcquireHooks();
    SetSaveDialogProc(nullptr);
    SetTargetConfirmed(false);
    SetQuassetUnattended(false);
    TBUSBSetBackend(nullptr);
    unsetenv("SUITE_USB");
    unsetenv("SUITE_SIM_ORIGINAL");
    unsetenv("XDG_CACHE_HOME");
  }

  // Scans the jobs on one original in one run of the host; the files read,
  // in job order.
  std::vector<Scanned> Scan(const char* original, SInt16 material, const std::vector<FilmJob>& jobs,
                            SInt16 toolSet = 0) {
    setenv("SUITE_SIM_ORIGINAL", original, 1);
    // An earlier run's files on the same original are not this run's.
    for (const auto& e : std::filesystem::directory_iterator(out_))
      if (e.path().filename().string().rfind(std::string(original) + "_", 0) == 0) std::filesystem::remove(e.path());
    TBUSBSetBackend(nullptr);  // the simulated scanner takes the original up again
    UnattendedScan scan;
    scan.jobs = 0;
    scan.folder = out_;
    scan.name = original;
    scan.numbering = 1;
    scan.replace = true;
    scan.answered = true;
    InstallUnattendedScan(scan);
    gJobs = jobs;
    gMaterial = material;
    gToolSet = toolSet;
    gShows = 0;
    gUnattendedShow = GetAcquireHooks().showUI;
    GetAcquireHooks().showUI = ShowFilmJobs;
    EXPECT_EQ(0, QuassetMain(ScannerServiceEntry));
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(out_))
      if (e.path().filename().string().rfind(std::string(original) + "_", 0) == 0) files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    std::vector<Scanned> read;
    for (const std::string& f : files) {
      testsupport::TruthImage image;
      EXPECT_TRUE(image.Read(f)) << f << ": " << image.Error();
      read.push_back({image.Width(), image.Height(), image.Rows(0, image.Height())});
    }
    EXPECT_EQ(jobs.size(), read.size()) << original << ": " << QuassetLastFailure();
    return read;
  }

  TBUITestSession session_;
  std::string out_, profile_;
};

// Slides and colour negatives at their film type's defaults give the scene
// back; the colour temperature and the exposure correction of a negative
// move the file the way the negative scan settings say.
TEST_F(FilmScans, SlidesAndColourNegativesGiveTheSceneBack) {
  // The figure a person would call the same picture: a mean ΔE00 of 6 (the
  // bound the true-scans check set for film). Measured 1.3 for the slide
  // and 0.8 for the colour negative.
  constexpr double kSceneMean = 6;
  const std::vector<Scanned> slide = Scan("slide", kMaterialSlide, {FilmJob{}});
  ASSERT_EQ(slide.size(), 1u);
  const testsupport::Summary s = testsupport::Summarise(
      slide[0].Pairs(SceneLab(FilmKind::Slide, slide[0].width, slide[0].height, profile_)), testsupport::DeltaE00,
      "ΔE00");
  EXPECT_LE(s.mean, kSceneMean) << "slide: " << s.text;

  const std::vector<Scanned> negative = Scan("negative", kMaterialNegative,
                                          {FilmJob{}, FilmJob{3, 7300}, FilmJob{3, 5000, 2.0}});
  ASSERT_EQ(negative.size(), 3u);
  const std::vector<LabD50> scene = SceneLab(FilmKind::ColourNegative, negative[0].width, negative[0].height, profile_);
  const testsupport::Summary n = testsupport::Summarise(negative[0].Pairs(scene), testsupport::DeltaE00, "ΔE00");
  EXPECT_LE(n.mean, kSceneMean) << "colour negative: " << n.text;

  // 7300 K takes the light as bluer than daylight (5000 K) and corrects it
  // to daylight: the file is warmer, its mean b* higher. Measured +34; the
  // test asks for the direction and at least a third of that.
  const double warmer = negative[1].Mean().b - negative[0].Mean().b;
  EXPECT_GT(warmer, 10) << "mean b* at 5000 K " << negative[0].Mean().b << ", at 7300 K " << negative[1].Mean().b;
  // Exposure +2.0 lightens the positive: measured +4.8 L* on the mean; the
  // test asks for the direction and at least 2 L*, and no more than 10.
  const double lighter = negative[2].Mean().L - negative[0].Mean().L;
  EXPECT_GT(lighter, 2) << "mean L* at exposure 0 " << negative[0].Mean().L << ", at +2.0 " << negative[2].Mean().L;
  EXPECT_LT(lighter, 10) << "mean L* at exposure 0 " << negative[0].Mean().L << ", at +2.0 " << negative[2].Mean().L;
}

// A black-and-white negative on its own film type, in a colour job and in a
// greyscale job: a neutral positive whose lightness follows the scene's.
TEST_F(FilmScans, BlackAndWhiteNegativesGiveANeutralPositive) {
  // Neutral: chroma at most 3 everywhere (the true-scans check's bound for
  // neutrals). Positive: the lightness correlates with the scene's (a
  // negative's would run against it; measured 0.99). Lightness: the scene's
  // within a mean of 6 L* (measured 0.9 in colour; the grey file is read as
  // any viewer reads a grey file).
  constexpr double kChroma = 3, kCorrelation = 0.95, kLightnessMean = 6;
  const std::vector<Scanned> files = Scan("bw-negative", kMaterialNegative,
                                       {FilmJob{3, 5000, 0, "MN100.00N7"}, FilmJob{2, 5000, 0, "MN100.00N7"}});
  ASSERT_EQ(files.size(), 2u);
  const std::vector<LabD50> scene =
      Neutral(SceneLab(FilmKind::BlackWhiteNegative, files[0].width, files[0].height, profile_));
  for (std::size_t k = 0; k < files.size(); ++k) {
    SCOPED_TRACE(k == 0 ? "colour job" : "greyscale job");
    const std::vector<testsupport::Pair> pairs = files[k].Pairs(scene);
    const auto chroma = [](const LabD50&, const LabD50& got) { return got.Chroma(); };
    const testsupport::Summary c = testsupport::Summarise(pairs, +chroma, "chroma");
    EXPECT_LE(c.max, kChroma) << c.text;
    EXPECT_GT(LightnessCorrelation(files[k].lab, scene), kCorrelation);
    const testsupport::Summary l = testsupport::Summarise(pairs, testsupport::LightnessDifference, "ΔL*");
    EXPECT_LE(l.mean, kLightnessMean) << l.text;
  }
}

// On the LCH tool set a negative is turned positive as on the standard one:
// a colour job gives the scene back within the same bound, a greyscale job
// a positive that follows the scene's lightness.
TEST_F(FilmScans, NegativesOnTheLCHToolSetGiveTheSceneBack) {
  // The bounds of the two tests above: a mean ΔE00 of 6 for the colour
  // negative (measured 3.5), the lightness correlation of a positive for the
  // grey job (measured 0.98; a negative's runs against the scene).
  constexpr double kSceneMean = 6, kCorrelation = 0.95;
  const std::vector<Scanned> files = Scan("negative", kMaterialNegative, {FilmJob{}, FilmJob{2}}, 1);
  ASSERT_EQ(files.size(), 2u);
  const std::vector<LabD50> scene = SceneLab(FilmKind::ColourNegative, files[0].width, files[0].height, profile_);
  const testsupport::Summary n = testsupport::Summarise(files[0].Pairs(scene), testsupport::DeltaE00, "ΔE00");
  EXPECT_LE(n.mean, kSceneMean) << "colour job: " << n.text;
  EXPECT_GT(LightnessCorrelation(files[1].lab, scene), kCorrelation) << "greyscale job";
}

// Every other image type a negative can be scanned as, on both tool sets:
// CMYK, Lab and indexed color give the scene back, halftone a positive
// whose share of black follows the scene's darkness.
TEST_F(FilmScans, NegativesOfEveryImageTypeComeOutPositive) {
  // A positive's lightness over blocks of 4 x 4 pixels (the halftone's dots
  // averaged as an eye does) rises with the scene's: measured 0.99 to 1.0
  // for the continuous kinds, 0.95 and 0.97 for halftone; a negative's falls
  // (-0.7 to -0.8), or holds no picture at all. The continuous kinds hold
  // the scene within the colour job's bound, a mean ΔE00 of 6: measured 1.4
  // (CMYK), 0.8 (Lab) and 4.4 (indexed, the palette's dither) on the
  // standard tool set, 3.5, 3.5 and 4.4 on the LCH one.
  constexpr double kCorrelation = 0.9, kSceneMean = 6;
  constexpr int kBlock = 4;
  struct Kind {
    const char* name;
    SInt16 type;
    bool continuous;
  };
  constexpr Kind kKinds[] = {{"CMYK", 5, true}, {"Lab", 6, true}, {"indexed color", 4, true}, {"halftone", 1, false}};
  for (const SInt16 toolSet : {SInt16(0), SInt16(1)}) {
    std::vector<FilmJob> jobs;
    for (const Kind& k : kKinds) jobs.push_back(FilmJob{k.type});
    const std::vector<Scanned> files = Scan("negative", kMaterialNegative, jobs, toolSet);
    ASSERT_EQ(files.size(), std::size(kKinds));
    const std::vector<LabD50> scene = SceneLab(FilmKind::ColourNegative, files[0].width, files[0].height, profile_);
    for (std::size_t k = 0; k < files.size(); ++k) {
      SCOPED_TRACE(std::string(kKinds[k].name) + (toolSet ? ", LCH tool set" : ", standard tool set"));
      const std::vector<LabD50> blocks = Blocks(files[k].lab, files[k].width, kBlock);
      EXPECT_GT(LightnessCorrelation(blocks, Blocks(scene, files[k].width, kBlock)), kCorrelation)
          << "mean " << testsupport::Describe(files[k].Mean());
      if (!kKinds[k].continuous) continue;
      const testsupport::Summary n = testsupport::Summarise(files[k].Pairs(scene), testsupport::DeltaE00, "ΔE00");
      EXPECT_LE(n.mean, kSceneMean) << n.text;
    }
  }
}

// The holder's template frames scanned at 300 dpi: each file lies inside
// its picture. The dark frame line between two pictures is far from the
// picture's edge pixels, so an edge line of a file that took in part of it
// is much darker than the line beside it (it read 78/79/73 against about
// 131/151/160 on frames 3 and 4, whose left edges fall less than half a
// scanner pixel inside a pixel's boundary).
TEST_F(FilmScans, TemplateFramesLieInsideTheirPictures) {
  constexpr double kTemplateDpi = 300, kEdgeDifference = 6;  // L*
  std::vector<FilmJob> jobs;
  for (int frame = 0; frame < Film::kFramesPerStrip; ++frame)
    jobs.push_back(FilmJob{3, 5000, 0, nullptr, frame, kTemplateDpi});
  const std::vector<Scanned> files = Scan("negative", kMaterialNegative, jobs);
  ASSERT_EQ(files.size(), jobs.size());
  for (std::size_t k = 0; k < files.size(); ++k) {
    const Scanned& file = files[k];
    ASSERT_GT(file.width, 4);
    ASSERT_GT(file.height, 4);
    // The mean L* of a line of pixels from (x, y) in steps of (dx, dy).
    const auto line = [&file](long x, long y, long dx, long dy, long count) {
      double sum = 0;
      for (long i = 0; i < count; ++i) sum += file.lab[std::size_t((y + i * dy) * file.width + x + i * dx)].L;
      return sum / double(count);
    };
    const long w = file.width, h = file.height;
    const struct {
      const char* edge;
      double outer, inner;
    } edges[] = {{"left", line(0, 0, 0, 1, h), line(1, 0, 0, 1, h)},
                 {"right", line(w - 1, 0, 0, 1, h), line(w - 2, 0, 0, 1, h)},
                 {"top", line(0, 0, 1, 0, w), line(0, 1, 1, 0, w)},
                 {"bottom", line(0, h - 1, 1, 0, w), line(0, h - 2, 1, 0, w)}};
    for (const auto& e : edges)
      EXPECT_LT(std::abs(e.outer - e.inner), kEdgeDifference)
          << "frame " << k + 1 << ", " << e.edge << " edge: mean L* " << e.outer << " beside " << e.inner;
  }
}

}  // namespace

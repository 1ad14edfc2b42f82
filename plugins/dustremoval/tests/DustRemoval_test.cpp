// SPDX-License-Identifier: GPL-3.0-or-later
// The staged dust-removal libraries run as the dust-removal scan module
// runs them: begin, detect and correct (or process) over raw pass files,
// then end. The passes are a small film of our own: a scene of ramps, a
// disc with a hard edge and film grain; dust specks, a hair and a long
// scratch that darken both passes (soft-edged, as the optics blur them);
// cyan dye that leaks into the infrared pass. The clean scene and the true
// defect map are known.
#include <servicore/DustRemovalInterface.h>

#include <toolbox/Endian.h>
#include <toolbox/Folders.h>

#include <gtest/gtest.h>

#include "FilmPasses.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// ---- The film --------------------------------------------------------------------

struct FilmSpec {
  std::int32_t width = 180, lines = 150, bits = 8;
  double leak = 0.25;       // log infrared per log red: the cyan dye's leak
  bool grey = false;        // a neutral scene (a grey job is scanned in colour)
  bool silver = false;      // black-and-white silver film: infrared follows the picture
  double faint = 0;         // an extra speck that keeps this share of the infrared
  double blot = 0;          // the radius of an extra large speck
  double scratch = 2;       // half the width of the scratch
};

struct Film {
  std::int32_t width, lines, bits;
  std::vector<double> clean, visible, infrared;  // linear, 0..1, 3 a pixel (infrared 1)
  std::vector<std::uint8_t> truth;                // 1 where a defect darkens the passes
  std::vector<std::uint8_t> faint;                // the faint speck's pixels
  std::size_t Pixels() const { return std::size_t(width) * std::size_t(lines); }
};

// Coverage of a soft-edged shape: 1 inside, falling to 0 over 1.5 pixels
// beyond distance `radius` from its centre line.
double Soft(double distance, double radius) { return std::clamp((radius + 1.5 - distance) / 1.5, 0.0, 1.0); }

Film MakeFilm(const FilmSpec& s) {
  Film f{s.width, s.lines, s.bits, {}, {}, {}, {}, {}};
  const std::size_t n = f.Pixels();
  f.clean.resize(3 * n);
  f.visible.resize(3 * n);
  f.infrared.resize(n);
  f.truth.assign(n, 0);
  f.faint.assign(n, 0);
  std::uint32_t seed = 12345;
  auto grain = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return (double(seed >> 8) / double(1u << 24) - 0.5) * 0.02;
  };
  for (std::int32_t y = 0; y < f.lines; ++y)
    for (std::int32_t x = 0; x < f.width; ++x) {
      const std::size_t i = std::size_t(y) * std::size_t(f.width) + std::size_t(x);
      const double u = double(x) / f.width, v = double(y) / f.lines;
      const bool disc = std::hypot(x - 0.7 * f.width, y - 0.4 * f.lines) < 0.18 * f.lines;
      double rgb[3] = {0.15 + 0.6 * u, 0.25 + 0.5 * v, 0.55 - 0.3 * u};
      if (disc) rgb[0] = 0.04, rgb[1] = 0.5, rgb[2] = 0.6;  // dense cyan: little red passes
      const double g = grain();
      for (int c = 0; c < 3; ++c) {
        const double value = s.grey ? rgb[1] : rgb[c];
        f.clean[3 * i + std::size_t(c)] = std::clamp(value + g, 0.0, 1.0);
      }
      const double red = f.clean[3 * i];
      f.infrared[i] = s.silver ? 0.9 * f.clean[3 * i + 1] : 0.9 * std::pow(red / 0.75, s.leak);
      // How much light the defects let through, 1 for clean film.
      double pass = 1;
      const double specks[][3] = {{30, 30, 2}, {90, 110, 3}, {140, 60, 1.5}, {60, 75, 2.5}};
      for (const auto& k : specks) pass = std::min(pass, 1 - 0.9 * Soft(std::hypot(x - k[0], y - k[1]), k[2]));
      // A hair: a long gentle curve. A scratch: straight down the frame.
      const double hair = std::fabs(y - (20 + 0.4 * x + 12 * std::sin(x / 15.0)));
      if (x > 20 && x < 160) pass = std::min(pass, 1 - 0.85 * Soft(hair, 0.8));
      pass = std::min(pass, 1 - 0.8 * Soft(std::fabs(x - (0.45 * f.width + 0.05 * y)), s.scratch));
      if (s.blot > 0) pass = std::min(pass, 1 - 0.9 * Soft(std::hypot(x - 40, y - 120), s.blot));
      f.truth[i] = pass < 0.995;
      if (s.faint > 0) {
        const double keep = 1 - (1 - s.faint) * Soft(std::hypot(x - 150, y - 120), 3);
        f.faint[i] = keep < 0.995;
        f.truth[i] = f.truth[i] || f.faint[i];
        pass = std::min(pass, keep);
      }
      for (int c = 0; c < 3; ++c) f.visible[3 * i + std::size_t(c)] = f.clean[3 * i + std::size_t(c)] * pass;
      f.infrared[i] *= pass;
    }
  return f;
}

// Raw rows as the scan module writes them: RGB, 8 bits or 16 big-endian.
std::vector<std::uint8_t> Raw(const std::vector<double>& samples, std::int32_t bits, int repeat = 1) {
  std::vector<std::uint8_t> raw;
  for (double v : samples)
    for (int k = 0; k < repeat; ++k) {
      if (bits > 8) {
        const auto w = std::uint16_t(std::lround(v * 65535));
        raw.push_back(std::uint8_t(w >> 8));
        raw.push_back(std::uint8_t(w));
      } else {
        raw.push_back(std::uint8_t(std::lround(v * 255)));
      }
    }
  return raw;
}

// Samples of a raw image at 16-bit scale.
std::vector<int> Samples(const std::vector<std::uint8_t>& raw, std::int32_t bits) {
  std::vector<int> out;
  if (bits > 8)
    for (std::size_t i = 0; i + 1 < raw.size(); i += 2) out.push_back(raw[i] << 8 | raw[i + 1]);
  else
    for (std::uint8_t b : raw) out.push_back(b * 257);
  return out;
}

// ---- The library, as the scan module reaches it ------------------------------

// The three model families' libraries are built from one source: the
// behaviour is tested on one of them, and each staged one cleans a film.
class DustRemovalTest : public ::testing::Test {
 protected:
  void SetUp() override { Load("DICEw67_C"); }
  void Load(const std::string& name) {
    const std::string library = TBInstalledPath(
        kTBInstallBundles, "Application Support/Korvessa/Support Bundles/Others/" + name + ".shl/Contents/MacOS/" + name);
    handle_ = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << dlerror();
    begin_ = reinterpret_cast<DICEBeginProc>(dlsym(handle_, "DICEBegin"));
    detect_ = reinterpret_cast<DICEDetectProc>(dlsym(handle_, "DICEDetect"));
    correct_ = reinterpret_cast<DICECorrectProc>(dlsym(handle_, "DICECorrect"));
    process_ = reinterpret_cast<DICEProcessProc>(dlsym(handle_, "DICEProcess"));
    end_ = reinterpret_cast<DICEEndProc>(dlsym(handle_, "DICEEnd"));
    setProgress_ = reinterpret_cast<DICESetProgressProc>(dlsym(handle_, "DICESetProgress"));
    ASSERT_TRUE(begin_ && detect_ && correct_ && process_ && end_ && setProgress_);
    dir_ = std::filesystem::temp_directory_path() / ("dice-" + std::to_string(::getpid()) + name);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    if (handle_) dlclose(handle_);
  }

  std::string File(const char* name) const { return (dir_ / name).string(); }
  static void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  static std::vector<std::uint8_t> Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::int32_t Begin(std::int32_t lines, std::int32_t pixels, std::int32_t bits, std::int32_t strength = 9,
                     std::int32_t resolution = 600) {
    std::uint8_t block[dice::kBeginBlockBytes] = {};
    const std::uint32_t words[] = {36, std::uint32_t(lines), std::uint32_t(pixels), std::uint32_t(resolution),
                                   std::uint32_t(bits), 5, 2, std::uint32_t(strength), 3};
    for (std::size_t i = 0; i < 9; ++i) be::Put32(block + 4 * i, words[i]);
    return begin_(block, 0);
  }
  void WritePasses(const Film& f) {
    Write(File("ICEImage1.raw"), Raw(f.visible, f.bits));
    Write(File("ICEImage2.raw"), Raw(f.infrared, f.bits, 3));
  }
  // Detect then correct: the result of the pair, the map left in *map.
  std::int32_t DetectAndCorrect(const Film& f, std::int32_t strength, std::vector<std::uint8_t>* map) {
    WritePasses(f);
    EXPECT_EQ(dice::kOK, Begin(f.lines, f.width, f.bits, strength));
    std::int32_t result = detect_(File("BaseImage.raw").c_str(), File("DefectMap.raw").c_str(),
                                  File("ICEImage1.raw").c_str(), File("ICEImage2.raw").c_str(), strength);
    if (result == dice::kOK) {
      *map = Read(File("DefectMap.raw"));
      result = correct_(File("ICEOutput.raw").c_str(), File("BaseImage.raw").c_str(), File("DefectMap.raw").c_str());
    }
    EXPECT_EQ(dice::kOK, end_());
    return result;
  }

  void* handle_ = nullptr;
  DICEBeginProc begin_ = nullptr;
  DICEDetectProc detect_ = nullptr;
  DICECorrectProc correct_ = nullptr;
  DICEProcessProc process_ = nullptr;
  DICEEndProc end_ = nullptr;
  DICESetProgressProc setProgress_ = nullptr;
  std::filesystem::path dir_;
};

struct Case {
  const char* name;
  FilmSpec spec;
};

// Every defect pixel is in the map and few clean ones; pixels outside the
// map come out as scanned, to the bit; filled pixels come close to the
// clean scene.
TEST_F(DustRemovalTest, TheMapHoldsEveryDefectAndTheFillComesCloseToTheCleanScene) {
  const Case cases[] = {
      {"colour, 8 bits", {}},
      {"colour, 16 bits", {180, 150, 16}},
      {"grey scene, 8 bits", {180, 150, 8, 0.25, true}},
      {"strong leak, 16 bits", {180, 150, 16, 0.5}},
      {"taller than a strip", {90, 300, 8}},
      // Wider than half the level's window: the level must not follow it
      // down.
      {"wide scratch", {180, 150, 16, 0.25, false, false, 0, 0, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Film f = MakeFilm(c.spec);
    std::vector<std::uint8_t> map;
    ASSERT_EQ(dice::kOK, DetectAndCorrect(f, 9, &map));
    ASSERT_EQ(f.Pixels(), map.size());
    std::size_t missed = 0, falselyMarked = 0, clean = 0;
    for (std::size_t i = 0; i < map.size(); ++i) {
      missed += f.truth[i] && !map[i];
      clean += !f.truth[i];
      falselyMarked += !f.truth[i] && map[i];
    }
    EXPECT_EQ(0u, missed);
    EXPECT_LT(double(falselyMarked) / double(clean), 0.05);

    const std::vector<int> scanned = Samples(Raw(f.visible, f.bits), f.bits);
    const std::vector<int> truth = Samples(Raw(f.clean, f.bits), f.bits);
    const std::vector<int> out = Samples(Read(File("ICEOutput.raw")), f.bits);
    ASSERT_EQ(scanned.size(), out.size());
    double error = 0;
    std::size_t filled = 0, changedOutside = 0;
    for (std::size_t i = 0; i < map.size(); ++i)
      for (std::size_t k = 3 * i; k < 3 * i + 3; ++k) {
        if (!map[i]) {
          changedOutside += out[k] != scanned[k];
          continue;
        }
        error += std::abs(out[k] - truth[k]) / 257.0;
        ++filled;
      }
    EXPECT_EQ(0u, changedOutside);
    EXPECT_LT(error / double(filled), 4.0) << "mean error in 8-bit steps";
  }
}

// Inside a large speck the fill carries the film's grain on: its samples
// vary from pixel to pixel as much as the clean film's do there.
TEST_F(DustRemovalTest, TheInsideOfALargeSpeckKeepsTheGrain) {
  FilmSpec spec;
  spec.bits = 16;
  spec.blot = 7;
  const Film f = MakeFilm(spec);
  std::vector<std::uint8_t> map;
  ASSERT_EQ(dice::kOK, DetectAndCorrect(f, 9, &map));
  const std::vector<int> out = Samples(Read(File("ICEOutput.raw")), f.bits);
  const std::vector<int> truth = Samples(Raw(f.clean, f.bits), f.bits);
  // Grain as the mean step from one pixel to the next inside the speck,
  // green samples (the scene's own ramps change far less a pixel).
  auto spread = [&](const std::vector<int>& image) {
    double sum = 0, n = 0;
    for (std::int32_t y = 116; y <= 124; ++y)
      for (std::int32_t x = 36; x < 44; ++x) {
        const std::size_t i = std::size_t(y) * std::size_t(f.width) + std::size_t(x);
        sum += std::abs(image[3 * i + 4] - image[3 * i + 1]), ++n;
      }
    return sum / n;
  };
  const double grain = spread(truth);
  ASSERT_GT(grain, 100);
  // Marching alone keeps about four fifths of it.
  EXPECT_GT(spread(out), 0.9 * grain);
  EXPECT_LT(spread(out), 1.5 * grain);
}

// A faint speck, a fifth darker in infrared than the film around it, is
// taken at the strength of level 2 (9) and left at that of level 1 (3).
TEST_F(DustRemovalTest, TheThresholdFollowsTheStrength) {
  FilmSpec spec;
  spec.faint = 0.8;
  const Film f = MakeFilm(spec);
  for (const std::int32_t strength : {9, 3}) {
    SCOPED_TRACE(strength);
    std::vector<std::uint8_t> map;
    ASSERT_EQ(dice::kOK, DetectAndCorrect(f, strength, &map));
    std::size_t faint = 0, found = 0;
    for (std::size_t i = 0; i < map.size(); ++i)
      if (f.faint[i] && !(f.truth[i] && !f.faint[i])) faint++, found += map[i] != 0;
    ASSERT_GT(faint, 10u);
    if (strength == 9)
      EXPECT_EQ(faint, found);
    else
      EXPECT_LT(found, faint / 4);
  }
}

// Black-and-white silver film blocks infrared wherever its picture is
// dense: the library refuses it and writes nothing, in one step or two.
TEST_F(DustRemovalTest, SilverFilmIsRefusedAndNothingWritten) {
  FilmSpec spec;
  spec.silver = true;
  spec.grey = true;
  const Film f = MakeFilm(spec);
  WritePasses(f);
  ASSERT_EQ(dice::kOK, Begin(f.lines, f.width, f.bits));
  std::uint8_t work[256] = {};
  EXPECT_EQ(dice::kInfraredUnusable,
            process_(File("ICEOutput.raw").c_str(), File("ICEImage1.raw").c_str(), File("ICEImage2.raw").c_str(), work));
  EXPECT_EQ(dice::kInfraredUnusable, detect_(File("BaseImage.raw").c_str(), File("DefectMap.raw").c_str(),
                                             File("ICEImage1.raw").c_str(), File("ICEImage2.raw").c_str(), 3));
  EXPECT_EQ(dice::kOK, end_());
  for (const char* name : {"ICEOutput.raw", "ICEOutput.raw.defects", "BaseImage.raw", "DefectMap.raw"})
    EXPECT_FALSE(std::filesystem::exists(File(name))) << name;
}

// The progress procedure hears of every row, in both steps of a process
// call; answering non-zero stops the run, which leaves no output behind.
TEST_F(DustRemovalTest, ProgressReportsTheRowsAndStopsTheRun) {
  FilmSpec spec;
  spec.lines = 200;
  const Film f = MakeFilm(spec);
  WritePasses(f);
  struct Calls {
    std::int32_t last = 0, total = 0, stopAt = 0;
  };
  auto proc = [](void* refcon, std::int32_t done, std::int32_t total) -> std::int32_t {
    auto* calls = static_cast<Calls*>(refcon);
    EXPECT_GT(done, calls->last);
    calls->last = done;
    calls->total = total;
    return calls->stopAt && done >= calls->stopAt;
  };
  std::uint8_t work[256] = {};
  Calls whole;
  ASSERT_EQ(dice::kOK, Begin(f.lines, f.width, f.bits));
  setProgress_(proc, &whole);
  EXPECT_EQ(dice::kOK,
            process_(File("ICEOutput.raw").c_str(), File("ICEImage1.raw").c_str(), File("ICEImage2.raw").c_str(), work));
  EXPECT_EQ(2 * f.lines, whole.total);
  EXPECT_EQ(2 * f.lines, whole.last);

  Calls stopped;
  stopped.stopAt = f.lines + 1;  // during the fill
  setProgress_(proc, &stopped);
  EXPECT_EQ(dice::kStopped,
            process_(File("ICEOutput.raw").c_str(), File("ICEImage1.raw").c_str(), File("ICEImage2.raw").c_str(), work));
  EXPECT_LT(stopped.last, 2 * f.lines);
  EXPECT_FALSE(std::filesystem::exists(File("ICEOutput.raw")));
  EXPECT_EQ(dice::kOK, end_());
}

TEST_F(DustRemovalTest, BadCallsAreRefused) {
  std::uint8_t block[dice::kBeginBlockBytes] = {};
  EXPECT_EQ(dice::kBadArgs, begin_(block, 0));  // size word 0
  EXPECT_EQ(dice::kBadArgs, correct_(File("out").c_str(), File("a").c_str(), File("b").c_str()));
  EXPECT_EQ(dice::kWarning, end_());  // no run begun
  ASSERT_EQ(dice::kOK, Begin(16, 24, 8));
  EXPECT_EQ(dice::kFileError, detect_(File("base").c_str(), File("map").c_str(), File("missing1").c_str(),
                                      File("missing2").c_str(), 3));
  Write(File("empty"), {});
  EXPECT_EQ(dice::kFileError, correct_(File("out").c_str(), File("empty").c_str(), File("empty").c_str()));
  EXPECT_EQ(dice::kOK, end_());
}

// A pass shorter than the image (the scanner stopped early) keeps its
// missing rows black; the output still holds every row.
TEST_F(DustRemovalTest, AShortPassGivesAWholeOutput) {
  const Film f = MakeFilm({});
  std::vector<std::uint8_t> visible = Raw(f.visible, f.bits), infrared = Raw(f.infrared, f.bits, 3);
  visible.resize(visible.size() / 2);
  Write(File("ICEImage1.raw"), visible);
  Write(File("ICEImage2.raw"), infrared);
  ASSERT_EQ(dice::kOK, Begin(f.lines, f.width, f.bits));
  std::uint8_t work[256] = {};
  EXPECT_EQ(dice::kOK,
            process_(File("ICEOutput.raw").c_str(), File("ICEImage1.raw").c_str(), File("ICEImage2.raw").c_str(), work));
  EXPECT_EQ(dice::kOK, end_());
  EXPECT_EQ(std::uintmax_t(f.Pixels() * 3), std::filesystem::file_size(File("ICEOutput.raw")));
}

// The simulated scanner's film, a frame as the scan module hands it over:
// every pixel a defect touches is in the map, fewer than 0.5 % of the clean
// ones are; the filled pixels come within a mean colour difference of 3 of
// the clean film (as the picture: a negative turned back into its scene);
// every other pixel is as scanned. Black-and-white film is refused.
TEST_F(DustRemovalTest, TheSimulatedFilmComesOutClean) {
  struct FilmCase {
    dusttest::FilmKind kind;
    int frame;
    double dpi;
    std::int32_t bits;
  };
  const FilmCase cases[] = {
      {dusttest::FilmKind::ColourNegative, 2, 1200, 16},
      {dusttest::FilmKind::Slide, 4, 1000, 8},
  };
  for (const FilmCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << ", frame " << c.frame << ", " << c.dpi << " dpi, "
                                    << c.bits << " bits");
    const dusttest::Film film(c.kind);
    const dusttest::FilmScan scan =
        dusttest::WriteFilmPasses(film, c.frame, c.dpi, c.bits, File("ICEImage1.raw"), File("ICEImage2.raw"), true);
    ASSERT_EQ(dice::kOK, Begin(scan.lines, scan.width, scan.bits, 9, std::int32_t(c.dpi)));
    ASSERT_EQ(dice::kOK, detect_(File("BaseImage.raw").c_str(), File("DefectMap.raw").c_str(),
                                 File("ICEImage1.raw").c_str(), File("ICEImage2.raw").c_str(), 9));
    ASSERT_EQ(dice::kOK, correct_(File("ICEOutput.raw").c_str(), File("BaseImage.raw").c_str(),
                                  File("DefectMap.raw").c_str()));
    EXPECT_EQ(dice::kOK, end_());
    const dusttest::Score score =
        dusttest::ScoreResult(scan, c.kind, Read(File("ICEImage1.raw")), Read(File("DefectMap.raw")),
                              Read(File("ICEOutput.raw")));
    ASSERT_GT(score.defects, 1000u);
    EXPECT_EQ(0u, score.missed);
    EXPECT_LT(score.FalseShare(), 0.005);
    EXPECT_LT(score.meanDeltaE, 3.0);
    EXPECT_EQ(0u, score.changedOutside);
  }
  const dusttest::Film silver(dusttest::FilmKind::BlackWhiteNegative);
  const dusttest::FilmScan scan =
      dusttest::WriteFilmPasses(silver, 1, 600, 16, File("ICEImage1.raw"), File("ICEImage2.raw"), false);
  ASSERT_EQ(dice::kOK, Begin(scan.lines, scan.width, scan.bits, 9, 600));
  std::uint8_t work[256] = {};
  EXPECT_EQ(dice::kInfraredUnusable,
            process_(File("ICEOutput.raw").c_str(), File("ICEImage1.raw").c_str(), File("ICEImage2.raw").c_str(), work));
  EXPECT_EQ(dice::kOK, end_());
}

class StagedLibraryTest : public DustRemovalTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { Load(GetParam()); }
};

TEST_P(StagedLibraryTest, CleansAFilm) {
  const Film f = MakeFilm({});
  std::vector<std::uint8_t> map;
  ASSERT_EQ(dice::kOK, DetectAndCorrect(f, 9, &map));
  std::size_t missed = 0;
  for (std::size_t i = 0; i < map.size(); ++i) missed += f.truth[i] && !map[i];
  EXPECT_EQ(0u, missed);
  EXPECT_EQ(Raw(f.visible, f.bits).size(), Read(File("ICEOutput.raw")).size());
}

INSTANTIATE_TEST_SUITE_P(Libraries, StagedLibraryTest, ::testing::Values("DICEw67_C", "DICEw73_C", "DICEYv20_C"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace

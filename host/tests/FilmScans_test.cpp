// Film scanned through the host without a display, on the real framework,
// engine and simulated scanner, into TIFF files read as an image viewer reads
// them (libtiff and the embedded profile through LittleCMS) and held against
// the simulated film's clean scene.
#include "FrameworkFiles.h"

#include <quasset/HostMain.h>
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
#include <testsupport/ProfileFiles.h>

#include <toolbox/Memory.h>
#include <toolbox/Time.h>
#include <toolbox/UITestDriver.h>
#include <toolbox/USB.h>

#include <gtest/gtest.h>
#include <lcms2.h>
#include <tiffio.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using simscanner::originals::Film;
using simscanner::originals::FilmKind;

constexpr double kUnitsPerInch = 144000;
constexpr double kDpi = 50;
constexpr int kFrame = 1;

struct FilmJob {
  SInt16 type = 3;  // 2 grey, 3 colour
  UInt16 kelvin = 5000;
  double exposure = 0;
  const char* film = nullptr;  // the film table's file name; none: the first
};

struct Lab {
  double L = 0, a = 0, b = 0;
};

std::vector<FilmJob> gJobs;
SInt16 gMaterial = 2;
int gShows = 0;
SInt16 (*gUnattendedShow)(SInt16, UIPB*) = nullptr;

// The unattended stand-in's turn (it presses Scan once), then, at the first
// turn, the material and the jobs.
SInt16 ShowFilmJobs(SInt16 mode, UIPB* uipb) {
  if (const SInt16 answer = gUnattendedShow(mode, uipb); answer != 0) return answer;
  if (++gShows > 1) return 0;
  uipb->setS16(uipb::kMaterial, gMaterial);
  SEMSetMaterial(3, gMaterial);
  const auto f = Film::Frame(kFrame);
  for (const FilmJob& j : gJobs) {
    Handle job = nullptr;
    Str255 name{};
    if (CIMCreateNewOneJob(&job, name) != 1 || !job) return -1;
    auto* s = reinterpret_cast<UISB*>(*job);
    s->setS16(uisb::kImageType, j.type);
    s->setS16(uisb::kBitsPerChannel, 8);
    s->setS16(uisb::kMarked, 1);
    s->set32(uisb::kResolution, UInt32(kDpi));
    const LONGRECT frame{SInt32(std::lround(f.left * kUnitsPerInch)), SInt32(std::lround(f.top * kUnitsPerInch)),
                         SInt32(std::lround(f.right() * kUnitsPerInch)), SInt32(std::lround(f.bottom() * kUnitsPerInch))};
    s->setRect(uisb::kScanFrame, frame);
    s->setS32(uisb::kOutputWidth, frame.right - frame.left);
    s->setS32(uisb::kOutputHeight, frame.bottom - frame.top);
    s->set16(uisb::kColorTemperature, j.kelvin);
    s->setF64(uisb::kNegExposure, j.exposure);
    if (j.film) {
      SInt16 index = -1;
      NEGCFPM_GetProfileIndexByFileName(&index, reinterpret_cast<const unsigned char*>(j.film));
      s->setS16(uisb::kNegFilmType, index);
      std::printf("film %s index %d\n", j.film, index);
    }
    SJDBAdd(job, name, nullptr);
    DisposeUISBHandle(job, 0xFFFFFFFF);
  }
  return 0;
}

struct Image {
  long width = 0, height = 0;
  std::vector<Lab> lab;
  std::vector<double> rgb;  // the samples, 0 to 1, three a pixel (grey repeated)
};

bool ReadImage(const std::string& path, Image* out) {
  TIFF* tif = TIFFOpen(path.c_str(), "r");
  if (!tif) return false;
  uint32_t w = 0, h = 0;
  uint16_t bits = 8, spp = 1, photometric = 0;
  TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
  TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
  TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &spp);
  TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric);
  uint32_t profileSize = 0;
  void* profileData = nullptr;
  cmsHPROFILE from = nullptr;
  if (TIFFGetField(tif, TIFFTAG_ICCPROFILE, &profileSize, &profileData))
    from = cmsOpenProfileFromMem(profileData, profileSize);
  if (from) { char d[128] = {}; cmsGetProfileInfoASCII(from, cmsInfoDescription, "en", "US", d, sizeof d); std::printf("profile %s\n", d); }
  if (!from) {
    if (spp == 3) {
      from = cmsCreate_sRGBProfile();
    } else {
      cmsToneCurve* srgb = cmsBuildParametricToneCurve(nullptr, 4, std::array<double, 5>{2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045}.data());
      from = cmsCreateGrayProfile(cmsD50_xyY(), srgb);
      cmsFreeToneCurve(srgb);
    }
  }
  out->width = w;
  out->height = h;
  std::vector<UInt16> samples(std::size_t(w) * h * spp);
  std::vector<UInt8> row(TIFFScanlineSize(tif));
  for (uint32_t y = 0; y < h; ++y) {
    TIFFReadScanline(tif, row.data(), y);
    for (uint32_t i = 0; i < w * spp; ++i)
      samples[std::size_t(y) * w * spp + i] =
          bits == 16 ? reinterpret_cast<UInt16*>(row.data())[i] : UInt16(row[i] * 257);
  }
  TIFFClose(tif);
  cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
  cmsHTRANSFORM t = cmsCreateTransform(from, spp == 3 ? TYPE_RGB_16 : TYPE_GRAY_16, lab, TYPE_Lab_DBL,
                                       INTENT_RELATIVE_COLORIMETRIC, 0);
  out->lab.resize(std::size_t(w) * h);
  if (t) cmsDoTransform(t, samples.data(), out->lab.data(), w * h);
  if (t) cmsDeleteTransform(t);
  cmsCloseProfile(lab);
  cmsCloseProfile(from);
  out->rgb.resize(std::size_t(w) * h * 3);
  for (std::size_t p = 0; p < std::size_t(w) * h; ++p)
    for (int c = 0; c < 3; ++c) out->rgb[3 * p + c] = samples[p * spp + (spp == 3 ? c : 0)] / 65535.0;
  return t != nullptr;
}

// The clean scene of the frame at the file's pixels, in Lab.
std::vector<Lab> SceneLab(FilmKind kind, long width, long height, const std::string& profile) {
  const Film film(kind);
  const auto f = Film::Frame(kFrame);
  std::vector<std::uint16_t> scene(std::size_t(width) * height * 3);
  simscanner::originals::Strip strip;
  strip.count = std::uint32_t(height);
  strip.scene = scene.data();
  film.Render({f.left, f.top, kDpi, kDpi, std::uint32_t(width), std::uint32_t(height)}, strip);
  cmsToneCurve* linear = cmsBuildGamma(nullptr, 1.0);
  cmsHPROFILE device = cmsOpenProfileFromFile(profile.c_str(), "r");
  std::vector<Lab> out(scene.size() / 3);
  double m[3] = {};
  for (std::size_t i = 0; i < scene.size(); ++i) m[i % 3] += std::pow(scene[i] / 65535.0, 1 / 2.0);
  std::printf("scene encoded 2.0 mean %.3f %.3f %.3f\n", m[0] * 3 / scene.size(), m[1] * 3 / scene.size(), m[2] * 3 / scene.size());
  // The scene's linear RGB in the transparency profile's primaries.
  std::vector<UInt16> encoded(scene.size());
  for (std::size_t i = 0; i < scene.size(); ++i) encoded[i] = UInt16(std::lround(65535 * std::pow(scene[i] / 65535.0, 1 / 2.0)));
  cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
  cmsHTRANSFORM t = cmsCreateTransform(device, TYPE_RGB_16, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
  cmsDoTransform(t, encoded.data(), out.data(), std::uint32_t(out.size()));
  cmsDeleteTransform(t);
  cmsCloseProfile(lab);
  cmsCloseProfile(device);
  cmsFreeToneCurve(linear);
  return out;
}

double DE00(const Lab& x, const Lab& y) {
  const cmsCIELab a{x.L, x.a, x.b}, b{y.L, y.a, y.b};
  return cmsCIE2000DeltaE(&a, &b, 1, 1, 1);
}

class FilmScanTest : public jobstest::JobServicesTest {
 protected:
  FilmScanTest() {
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
    TBUSBSetBackend(nullptr);
    TBClockSetManual(false);
    out_ = root_.Join("scans");
    std::filesystem::create_directories(out_);
  }
  ~FilmScanTest() override {
    ResetAcquireHooks();
    TBUSBSetBackend(nullptr);
    unsetenv("SUITE_USB");
    unsetenv("SUITE_SIM_ORIGINAL");
    unsetenv("XDG_CACHE_HOME");
  }

  // Scans the jobs of one original; the files in job order.
  std::vector<std::string> Scan(const char* original, SInt16 material, const std::vector<FilmJob>& jobs) {
    setenv("SUITE_SIM_ORIGINAL", original, 1);
    TBUSBSetBackend(nullptr);
    UnattendedScan scan;
    scan.folder = out_;
    scan.name = original;
    scan.numbering = 1;
    scan.replace = true;
    scan.answered = true;
    scan.jobs = 0;
    InstallUnattendedScan(scan);
    gJobs = jobs;
    gMaterial = material;
    gShows = 0;
    gUnattendedShow = GetAcquireHooks().showUI;
    GetAcquireHooks().showUI = ShowFilmJobs;
    EXPECT_EQ(0, QuassetMain(ScannerServiceEntry));
    std::printf("shows %d failure %d written %d\n", gShows, int(QuassetLastFailure()), int(QuassetFilesWritten()));
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(out_))
      if (e.path().filename().string().rfind(original, 0) == 0) files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    return files;
  }

  TBUITestSession session_;
  std::string out_;
};

void Report(const char* what, const Image& img, const std::vector<Lab>& truth) {
  double sum = 0, rgb[3] = {};
  for (std::size_t i = 0; i < img.lab.size() && i < truth.size(); ++i) sum += DE00(img.lab[i], truth[i]);
  for (std::size_t i = 0; i < img.rgb.size(); ++i) rgb[i % 3] += img.rgb[i];
  double L = 0, a = 0, b = 0, tL = 0, ta = 0, tb = 0;
  for (std::size_t i = 0; i < img.lab.size(); ++i) { L += img.lab[i].L; a += img.lab[i].a; b += img.lab[i].b; }
  for (std::size_t i = 0; i < truth.size(); ++i) { tL += truth[i].L; ta += truth[i].a; tb += truth[i].b; }
  const double n = double(img.lab.size());
  { double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0; for (std::size_t i = 0; i < img.lab.size(); ++i) { const double x = img.lab[i].L, y = truth[i].L; sx += x; sy += y; sxx += x * x; syy += y * y; sxy += x * y; } const double N = double(img.lab.size()); std::printf("corr %.3f\n", (sxy - sx * sy / N) / std::sqrt((sxx - sx * sx / N) * (syy - sy * sy / N))); }
  std::printf("px30 %.3f %.3f %.3f\n", img.rgb[90], img.rgb[91], img.rgb[92]);
  std::printf("%s: %ldx%ld dE00 mean %.2f; rgb %.3f %.3f %.3f; Lab %.1f %.1f %.1f vs scene %.1f %.1f %.1f\n", what,
              img.width, img.height, sum / n, rgb[0] / n, rgb[1] / n, rgb[2] / n, L / n, a / n, b / n, tL / truth.size(),
              ta / truth.size(), tb / truth.size());
}

TEST_F(FilmScanTest, Probe) {
  struct Kind {
    const char* original;
    FilmKind kind;
    SInt16 material;
    std::vector<FilmJob> jobs;
  };
  const std::vector<Kind> kinds = {
      {"slide", FilmKind::Slide, 1, {FilmJob{}}},
      {"negative", FilmKind::ColourNegative, 2, {FilmJob{}, FilmJob{3, 7300, 0}, FilmJob{3, 5000, 2.0}}},
      {"bw-negative", FilmKind::BlackWhiteNegative, 2, {FilmJob{3, 5000, 0, "MN100.00N7"}, FilmJob{2, 5000, 0, "MN100.00N7"}}},
  };
  const std::string profile = root_.Join(std::string(testsupport::kProfilesFolder) + "/" + std::string(std::getenv("TRUTH") ? std::getenv("TRUTH") : "VGGenTK.PF"));
  for (const Kind& k : kinds) {
    const std::vector<std::string> files = Scan(k.original, k.material, k.jobs);
    ASSERT_EQ(k.jobs.size(), files.size()) << k.original;
    for (const std::string& f : files) {
      Image img;
      ASSERT_TRUE(ReadImage(f, &img)) << f;
      std::filesystem::copy_file(f, "/tmp/tsf/" + std::filesystem::path(f).filename().string(), std::filesystem::copy_options::overwrite_existing);
      Report(f.c_str(), img, SceneLab(k.kind, img.width, img.height, profile));
    }
  }
}

}  // namespace
#include <pixelmill/FilmTables.h>
namespace {
TEST_F(FilmScanTest, ProbeTable) {
  for (const char* name : {"CN100.00N7", "CN400.00N7"}) {
    const std::string path = jobstest::MakerFolder(root_) + "/Color Data/" + name;
    for (UInt16 bits : {16, 12, 8}) {
      const intptr_t rec = NEG_Start(path.c_str(), bits);
      ASSERT_GT(rec, 0);
      if (bits == 16) {
        NEG_ExposureCorrection(reinterpret_cast<Handle>(rec), 0);
        UInt16 in[3] = {680, 8326, 2324}, out[3] = {};
        IMAGEBUF src{48, 1, 6, 1, 1, {reinterpret_cast<Ptr>(in)}, {}};
        IMAGEBUF dst = src;
        dst.planes[0] = reinterpret_cast<Ptr>(out);
        NEG_Continue(reinterpret_cast<Handle>(rec), &src, &dst);
        std::printf("%s %u %u %u\n", name, out[0], out[1], out[2]);
      }
      NEG_Finish(reinterpret_cast<Handle>(rec));
    }
  }
}
}  // namespace
namespace {
TEST_F(FilmScanTest, ProbeFrame) {
  const std::string path = jobstest::MakerFolder(root_) + "/Color Data/CN100.00N7";
  const intptr_t rec = NEG_Start(path.c_str(), 16);
  const Film film(FilmKind::ColourNegative);
  const auto f = Film::Frame(kFrame);
  const int w = 71, h = 47;
  std::vector<std::uint16_t> raw(w * h * 3), scene(w * h * 3), out(w * h * 3);
  simscanner::originals::Strip strip;
  strip.count = h;
  strip.rgb = raw.data();
  strip.scene = scene.data();
  film.Render({f.left, f.top, kDpi, kDpi, std::uint32_t(w), std::uint32_t(h)}, strip);
  IMAGEBUF src{48, 1, 6 * w, w, h, {reinterpret_cast<Ptr>(raw.data())}, {}};
  IMAGEBUF dst = src;
  dst.planes[0] = reinterpret_cast<Ptr>(out.data());
  NEG_Continue(reinterpret_cast<Handle>(rec), &src, &dst);
  NEG_Finish(reinterpret_cast<Handle>(rec));
  double m[3] = {}, s[3] = {};
  double r[3] = {};
  for (int i = 0; i < w * h * 3; ++i) r[i % 3] += raw[i] / 65535.0;
  std::printf("raw %.4f %.4f %.4f\n", r[0] / (w * h), r[1] / (w * h), r[2] / (w * h));
  for (int i = 0; i < w * h * 3; ++i) { m[i % 3] += out[i] / 65535.0; s[i % 3] += std::pow(scene[i] / 65535.0, 1 / 2.2); }
  std::printf("table %.3f %.3f %.3f scene %.3f %.3f %.3f\n", m[0] / (w * h), m[1] / (w * h), m[2] / (w * h), s[0] / (w * h), s[1] / (w * h), s[2] / (w * h));
}
}  // namespace

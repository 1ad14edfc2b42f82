// What the preview shows of a job, as a person sees it in the window: a
// colour negative shown positive, and, with Preferences > Preview Shows
// Effects ticked, a job's frame shown as its scan will come out.
#include "FilmTablesFixture.h"
#include "PreviewWindowFixture.h"

#include <glimmerset/ScanManager.h>

#include <testsupport/GroundTruth.h>
#include <simscanner/originals/Chart.h>
#include <simscanner/originals/Film.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <tiffio.h>

namespace previewtest {
namespace {

namespace originals = simscanner::originals;

// The window's pixels over a rectangle of the bed (inches), row by row.
struct Shown {
  std::vector<RGBColor> pixels;
  int width = 0, height = 0;
};

class PreviewEffects : public PreviewWindowTest {
 protected:
  // The display runs the jobs' preview sequences, as the windows' set-up
  // makes them ready.
  void SetUp() override {
    ASSERT_EQ(1, InitPreviewScenarioList());
    PreviewWindowTest::SetUp();
  }
  void TearDown() override {
    for (int i = 0; i < 1000 && IsPreviewUpdateActive(); ++i) MThreadYieldCPU();
    TermPreviewScenarioList();
    PreviewWindowTest::TearDown();
  }
  // The frame's area of the window, inset by `inset` pixels.
  Rect OnWindow(const LONGRECT& units, int inset = 2) {
    Rect r{};
    LONGRECT copy = units;
    EXPECT_EQ(1, PRVM_IURect2PWRect(&copy, nullptr, &r, 1));
    Buffer2UIRect(&r);
    return Rect{SInt16(r.top + inset), SInt16(r.left + inset), SInt16(r.bottom - inset), SInt16(r.right - inset)};
  }
  Shown Read(const Rect& r) {
    Redraw();
    Shown s;
    s.width = r.right - r.left;
    s.height = r.bottom - r.top;
    for (SInt16 v = r.top; v < r.bottom; ++v)
      for (SInt16 h = r.left; h < r.right; ++h) s.pixels.push_back(PixelAt(Point{v, h}));
    return s;
  }
};

// Ticking the preference, as a person does, through the menu's handler.
void TickPreviewShowsEffects() {
  MenuRef prefsMenu = GetMenuHandle(16137);
  ASSERT_NE(nullptr, prefsMenu);
  HandlePrefEffectChoice(prefsMenu, 11);
}

TEST_F(PreviewEffects, AGreyJobsFrameIsGreyAndLighterOnThePreview) {
  UISB* s = Job();
  s->setS16(uisb::kImageType, 2);
  s->setS16(uisb::kBrightness, 30);
  const Rect frame = OnWindow(s->rect(uisb::kScanFrame));
  const Shown before = Read(frame);
  ASSERT_NO_FATAL_FAILURE(TickPreviewShowsEffects());
  Update();
  Picture("grey_job");
  const Shown after = Read(frame);
  double colourful = 0, lighter = 0;
  for (std::size_t i = 0; i < after.pixels.size(); ++i) {
    const RGBColor& c = after.pixels[i];
    colourful = std::max(colourful, double(std::max({std::abs(c.red - c.green), std::abs(c.green - c.blue)}) >> 8));
    lighter += (c.green >> 8) - (before.pixels[i].green >> 8);
  }
  EXPECT_LE(colourful, 1) << "the grey job's frame shows colour";
  EXPECT_GT(lighter / double(after.pixels.size()), 10) << "brightness +30 does not show";
}

// ---- The preview against the file ----------------------------------------------------

std::vector<unsigned char> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// An 8-bit RGB image as a strip TIFF with its resolution and an embedded
// ICC profile, the way the host's TIFF output writes a scan.
void WriteTiff(const std::string& path, int width, int height, const std::vector<UInt8>& rgb, double dpi,
               const std::vector<unsigned char>& profile) {
  TIFF* tif = TIFFOpen(path.c_str(), "w");
  ASSERT_NE(nullptr, tif) << path;
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, width);
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, height);
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 16);
  TIFFSetField(tif, TIFFTAG_XRESOLUTION, float(dpi));
  TIFFSetField(tif, TIFFTAG_YRESOLUTION, float(dpi));
  TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
  if (!profile.empty()) TIFFSetField(tif, TIFFTAG_ICCPROFILE, std::uint32_t(profile.size()), profile.data());
  for (int y = 0; y < height; ++y)
    ASSERT_EQ(1, TIFFWriteScanline(tif, const_cast<UInt8*>(rgb.data()) + std::size_t(y) * std::size_t(width) * 3, y));
  TIFFClose(tif);
}

// The job's final scan through the table the scan manager picks for it,
// into memory: 8-bit RGB rows.
std::vector<UInt8> FinalScan(UISB* job, UIPB* prefs, int* width, int* height) {
  std::vector<UInt8> rgb;
  ModuleTableHdl table = SMGetFinalScanTable(job, prefs);
  EXPECT_NE(nullptr, table);
  if (!table) return rgb;
  auto seq = std::make_unique<SSEQ>(table);
  EXPECT_EQ(1, seq->init());
  EXPECT_EQ(1, PFLM_SetProfileSet2Job(job, prefs));
  NEGCFPM_SetNegProfileRef2Job(job, prefs);
  EXPECT_EQ(1, seq->parameters(job, prefs, prefs->s16(uipb::kModelCode)));
  BufferListRef list = seq->allocation(0, 0);
  EXPECT_NE(nullptr, list);
  EXPECT_EQ(1, seq->assignBuffers(list));
  ImageInfo info{-1, -1, 0};
  EXPECT_EQ(1, seq->imageInfo(&info));
  *width = info.width;
  *height = info.height;
  EXPECT_EQ(1, seq->lockBuffers());
  EXPECT_EQ(1, seq->start(nullptr, nullptr));
  for (SInt32 top = 0; top < info.height;) {
    LONGRECT want{0, top, info.width, std::min(top + 16, info.height)}, rows{};
    IMAGEBUF strip{};
    const SInt16 result = seq->cont(&want, &rows, &strip, nullptr);
    EXPECT_EQ(1, result);
    if (result != 1 || rows.bottom <= rows.top) break;
    for (SInt32 y = 0; y < rows.bottom - rows.top; ++y) {
      const UInt8* row = reinterpret_cast<UInt8*>(strip.planes[0]) + std::size_t(y) * std::size_t(strip.rowBytes);
      rgb.insert(rgb.end(), row, row + 3 * info.width);
    }
    top = rows.bottom;
  }
  seq->finish();
  seq->unlockBuffers();
  seq->deallocation(list);
  seq->term();
  seq.reset();
  SSEQ::disposeSequence(table);
  return rgb;
}

// With the jobs' effects shown, the job's frame on the preview, read through
// the display's profile, is its scan, read through the file's embedded
// profile: the file resampled to the preview's pixels, cell by cell.
TEST_F(PreviewEffects, TheFrameOnThePreviewIsTheScanOfTheJob) {
  // Where the limit comes from: the bound for preview against file
  // (mean ΔE00 5), which leaves room for the 8-bit preview and the
  // preview's coarser sampling of the patches' edges.
  constexpr double kMeanLimit = 5;
  UISB* s = Job();
  s->setS16(uisb::kBrightness, 30);
  const LONGRECT frame = s->rect(uisb::kScanFrame);
  constexpr SInt32 kDpi = 72;
  s->set32(uisb::kResolution, kDpi);
  s->setS32(uisb::kOutputWidth, frame.right - frame.left);
  s->setS32(uisb::kOutputHeight, frame.bottom - frame.top);
  ASSERT_NO_FATAL_FAILURE(TickPreviewShowsEffects());
  Update();
  Picture("colour_job_effects");
  const Rect onWindow = OnWindow(frame, 0);
  const Shown shown = Read(onWindow);
  std::vector<UInt8> window;
  for (const RGBColor& c : shown.pixels)
    for (UInt16 v : {c.red, c.green, c.blue}) window.push_back(UInt8(v >> 8));
  const std::string profiles = root_.Join(testsupport::kProfilesFolder);
  const double previewDpi = shown.width / ((frame.right - frame.left) / double(kUnitsPerInch));
  const std::string previewPath = root_.Join("preview.tif"), filePath = root_.Join("scan.tif");
  ASSERT_NO_FATAL_FAILURE(
      WriteTiff(previewPath, shown.width, shown.height, window, previewDpi, FileBytes(profiles + "/Display.PF")));
  int width = 0, height = 0;
  const std::vector<UInt8> scan = FinalScan(s, &prefs_, &width, &height);
  ASSERT_EQ(std::size_t(width) * std::size_t(height) * 3, scan.size());
  std::string scannerProfile;
  FSSpec spec = s->fsspec(uisb::kScannerProfile);
  ASSERT_EQ(noErr, FSSpecToPath(&spec, &scannerProfile));
  ASSERT_NO_FATAL_FAILURE(WriteTiff(filePath, width, height, scan, kDpi, FileBytes(scannerProfile)));

  testsupport::TruthImage preview, file;
  ASSERT_TRUE(preview.Read(previewPath)) << preview.Error();
  ASSERT_TRUE(file.Read(filePath)) << file.Error();
  const double left = frame.left / double(kUnitsPerInch), top = frame.top / double(kUnitsPerInch);
  const testsupport::Placement previewAt{left, top, preview.XDpi(), preview.YDpi()};
  const testsupport::Placement fileAt{left, top, file.XDpi(), file.YDpi()};
  // Cells of 6 x 6 preview pixels, a pixel in from each side.
  constexpr int kCell = 6;
  std::vector<testsupport::Pair> pairs;
  for (int y = 1; y + kCell < shown.height; y += kCell)
    for (int x = 1; x + kCell < shown.width; x += kCell) {
      const originals::Rect cell{left + x / preview.XDpi(), top + y / preview.YDpi(), kCell / preview.XDpi(),
                                 kCell / preview.YDpi()};
      pairs.push_back({"cell at " + std::to_string(x) + "," + std::to_string(y),
                       file.MeanLab(fileAt.Pixels(cell)), preview.MeanLab(previewAt.Pixels(cell))});
    }
  const testsupport::Summary summary = testsupport::Summarise(pairs, testsupport::DeltaE00, "ΔE00");
  std::printf("preview against file: %s\n", summary.text.c_str());
  EXPECT_LE(summary.mean, kMeanLimit) << summary.text;
}

}  // namespace
}  // namespace previewtest

namespace previewtest {
namespace {

// A colour negative in the film holder, the material set to negative film
// and the shipped film tables installed, as the windows find them.
class NegativePreview : public PreviewEffects {
 protected:
  static constexpr int kChosenFrame = 1;
  const char* Original() const override { return "negative"; }
  void BeforeOverview() override {
    films_ = std::make_unique<FilmTables>(MakerFolder(), prefs_.s16(uipb::kModelCode));
    prefs_.setS16(uipb::kMaterial, kMaterialNegative);
    prefs_.setRect(UIPB::previewFrameAt(kMaterialNegative), LONGRECT{0, 0, kBed, kBed});
    ASSERT_EQ(1, SEMSetMaterial(3, kMaterialNegative));
  }
  std::unique_ptr<FilmTables> films_;
  // The job framed a little inside the chosen frame of the film.
  void FrameTheChosenFrame() {
    const originals::Rect f = originals::Film::Frame(kChosenFrame);
    constexpr double kInset = 0.05;
    const auto units = [](double inches) { return SInt32(std::lround(inches * kUnitsPerInch)); };
    Job()->setRect(uisb::kScanFrame, LONGRECT{units(f.left + kInset), units(f.top + kInset),
                                              units(f.right() - kInset), units(f.bottom() - kInset)});
  }
};

// The scene's linear reflectance over a rectangle of the glass, gamma
// encoded as a display shows it, `w` x `h` samples.
std::vector<std::array<double, 3>> Scene(const originals::Rect& area, int w, int h) {
  const originals::Film film(originals::FilmKind::ColourNegative);
  std::vector<std::uint16_t> scene(std::size_t(w) * std::size_t(h) * 3);
  originals::Strip strip;
  strip.count = std::uint32_t(h);
  strip.scene = scene.data();
  EXPECT_TRUE(film.Render({area.left, area.top, w / area.width, h / area.height, std::uint32_t(w), std::uint32_t(h)},
                          strip));
  std::vector<std::array<double, 3>> out(std::size_t(w) * std::size_t(h));
  for (std::size_t i = 0; i < out.size(); ++i)
    for (int c = 0; c < 3; ++c) out[i][std::size_t(c)] = std::pow(scene[3 * i + std::size_t(c)] / 65535.0, 1 / 2.2);
  return out;
}

double Correlation(const std::vector<double>& x, const std::vector<double>& y) {
  double mx = 0, my = 0;
  for (std::size_t i = 0; i < x.size(); ++i) mx += x[i], my += y[i];
  mx /= double(x.size()), my /= double(y.size());
  double sxy = 0, sxx = 0, syy = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    sxy += (x[i] - mx) * (y[i] - my);
    sxx += (x[i] - mx) * (x[i] - mx);
    syy += (y[i] - my) * (y[i] - my);
  }
  return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : 0;
}

// The overview of the holder is shown positive, whether the jobs' effects
// are shown or not: over the chosen frame each channel rises with the
// scene's (a negative's falls), so the mask is gone and light is light.
TEST_F(NegativePreview, TheOverviewOfAColourNegativeIsShownPositive) {
  FrameTheChosenFrame();
  const originals::Rect frame = originals::Film::Frame(kChosenFrame);
  for (const bool effects : {false, true}) {
    if (effects) ASSERT_NO_FATAL_FAILURE(TickPreviewShowsEffects());
    Update();
    Picture(effects ? "negative_effects" : "negative");
    const Shown shown = Read(OnWindow(Job()->rect(uisb::kScanFrame), 0));
    // The window shows the job's frame; the scene over the same area.
    const originals::Rect area{frame.left + 0.05, frame.top + 0.05, frame.width - 0.1, frame.height - 0.1};
    const auto scene = Scene(area, shown.width, shown.height);
    // Blocks of 4 x 4 pixels: the comparison holds against a pixel's
    // misplacement and the film's grain.
    constexpr int kBlock = 4;
    for (int c = 0; c < 3; ++c) {
      std::vector<double> display, truth;
      for (int by = 0; by + kBlock <= shown.height; by += kBlock)
        for (int bx = 0; bx + kBlock <= shown.width; bx += kBlock) {
          double d = 0, t = 0;
          for (int y = by; y < by + kBlock; ++y)
            for (int x = bx; x < bx + kBlock; ++x) {
              const std::size_t i = std::size_t(y) * std::size_t(shown.width) + std::size_t(x);
              const RGBColor& p = shown.pixels[i];
              d += (c == 0 ? p.red : c == 1 ? p.green : p.blue) / 65535.0;
              t += scene[i][std::size_t(c)];
            }
          display.push_back(d);
          truth.push_back(t);
        }
      EXPECT_GT(Correlation(display, truth), 0.8) << "channel " << c << (effects ? ", effects shown" : "");
    }
  }
}

}  // namespace
}  // namespace previewtest

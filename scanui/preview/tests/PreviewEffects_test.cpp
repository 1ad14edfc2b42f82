// SPDX-License-Identifier: GPL-3.0-or-later
// What the preview shows of a job, as a person sees it in the window: a
// colour negative shown positive, and, with Preferences > Preview Shows
// Effects ticked, a job's frame shown as its scan will come out.
#include "AcquireState.h"
#include "NegativeFilmFixture.h"
#include "PreviewWindowFixture.h"

#include <glimmerset/ScanManager.h>

#include <servicore/ColorModules.h>
#include <servicore/LchBuffers.h>

#include <pixelmill/IndexedColor.h>
#include <pixelmill/Palette.h>

#include <testsupport/GroundTruth.h>
#include <simscanner/originals/Chart.h>
#include <simscanner/originals/Film.h>

#include <algorithm>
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

struct PreviewKind;

class PreviewEffects : public PreviewWindowTest {
 protected:
  // The display runs the jobs' preview sequences, as the windows' set-up
  // makes them ready, and the LCH tool set's conversion tables as the
  // framework's start makes them.
  void SetUp() override {
    ASSERT_EQ(1, InitPreviewScenarioList());
    ASSERT_EQ(1, T3_LCH2LABInit(nullptr));
    PreviewWindowTest::SetUp();
  }
  void TearDown() override {
    for (int i = 0; i < 1000 && IsPreviewUpdateActive(); ++i) MThreadYieldCPU();
    TermPreviewScenarioList();
    PreviewWindowTest::TearDown();
    T3_LCH2LABTerm();
  }
  // The frame's area of the window, inset by `inset` pixels.
  Rect OnWindow(const LONGRECT& units, int inset = 2) {
    Rect r{};
    LONGRECT copy = units;
    EXPECT_EQ(1, PRVM_IURect2PWRect(&copy, nullptr, &r, 1));
    Buffer2UIRect(&r);
    return Rect{SInt16(r.top + inset), SInt16(r.left + inset), SInt16(r.bottom - inset), SInt16(r.right - inset)};
  }
  // The job scanned at `dpi` at its frame's size.
  void SetOutputAt(SInt32 dpi) {
    UISB* s = Job();
    const LONGRECT frame = s->rect(uisb::kScanFrame);
    s->set32(uisb::kResolution, dpi);
    s->setS32(uisb::kOutputWidth, frame.right - frame.left);
    s->setS32(uisb::kOutputHeight, frame.bottom - frame.top);
  }
  testsupport::Summary AgainstFile(const PreviewKind& kind, const std::string& name, int cell);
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

// How a file of each image type lies in a TIFF, as the host's TIFF output
// writes it: photometric interpretation, samples and bits per pixel.
struct TiffLayout {
  std::uint16_t photometric, samples, bits;
};

// A strip TIFF with its resolution and, when given, an embedded ICC profile;
// a palette image with the 256 colours of `palette` (red, green and blue
// bytes) as its colour map. `rows` holds the rows packed, each
// `(bits x width + 7) / 8` bytes.
void WriteTiff(const std::string& path, int width, int height, const TiffLayout& layout,
               const std::vector<UInt8>& rows, double dpi, const std::vector<unsigned char>& profile,
               const std::vector<UInt8>& palette = {}) {
  TIFF* tif = TIFFOpen(path.c_str(), "w");
  ASSERT_NE(nullptr, tif) << path;
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, width);
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, height);
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, layout.samples);
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, layout.bits);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, layout.photometric);
  if (layout.photometric == PHOTOMETRIC_SEPARATED) TIFFSetField(tif, TIFFTAG_INKSET, INKSET_CMYK);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 16);
  TIFFSetField(tif, TIFFTAG_XRESOLUTION, float(dpi));
  TIFFSetField(tif, TIFFTAG_YRESOLUTION, float(dpi));
  TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
  if (!profile.empty()) TIFFSetField(tif, TIFFTAG_ICCPROFILE, std::uint32_t(profile.size()), profile.data());
  if (layout.photometric == PHOTOMETRIC_PALETTE) {
    std::vector<std::uint16_t> map(3 * 256);
    ASSERT_EQ(map.size(), palette.size()) << path;
    for (std::size_t i = 0; i < palette.size(); ++i) map[i % 3 * 256 + i / 3] = std::uint16_t(palette[i] * 257);
    TIFFSetField(tif, TIFFTAG_COLORMAP, map.data(), map.data() + 256, map.data() + 512);
  }
  const std::size_t rowBytes = (std::size_t(layout.samples) * layout.bits * std::size_t(width) + 7) / 8;
  for (int y = 0; y < height; ++y)
    ASSERT_EQ(1, TIFFWriteScanline(tif, const_cast<UInt8*>(rows.data()) + std::size_t(y) * rowBytes, y));
  TIFFClose(tif);
}

// The job's final scan as the scan manager runs it for the host (an indexed
// job's palette made by the acquire entry's palette procedure), into
// memory: its rows packed at the depth the scan gives.
std::vector<UInt8> FinalScan(Handle job, UIPB* prefs, int* width, int* height) {
  std::vector<UInt8> rows;
  SInt64 freeSpace = SInt64(1) << 40;
  SInt16 result = 0;
  ICMPaletteRecord palette{};
  SMRef scan = SMStartScan(prefs->s16(uipb::kModelCode), job, prefs, &freeSpace, nullptr, AIMSetupPalette,
                           reinterpret_cast<long>(&palette), &result);
  EXPECT_EQ(1, result);
  if (!scan) return rows;
  SInt32 w = 0, h = 0;
  EXPECT_EQ(1, SMGetImageInfo(scan, &w, &h, nullptr));
  *width = int(w);
  *height = int(h);
  SInt32 done = 0;
  while ((result = SMContinueScan(scan)) == 1) {
    IMAGEBUF band{};
    EXPECT_EQ(1, SMGetOutBuffer(scan, &band));
    const std::size_t rowLength = (std::size_t(band.depth) * std::size_t(w) + 7) / 8;
    for (SInt32 y = 0; y < band.height; ++y) {
      const UInt8* row = reinterpret_cast<UInt8*>(band.planes[0]) + std::size_t(y) * std::size_t(band.rowBytes);
      rows.insert(rows.end(), row, row + rowLength);
    }
    done += band.height;
  }
  EXPECT_EQ(0, result) << "after " << done << " rows";
  SInt16 state = 0;
  SMFinishScan(scan, &state, result != 0);
  return rows;
}

// Each image type's file as the host writes it, and the profile it carries:
// RGB the scanner's (the job tagged with it), CMYK the CMYK destination;
// line art (a set bit black), halftone and Lab (CIELab by their
// photometric interpretation, a and b offset as the scan gives them) none.
// An indexed file is read by its colour map alone, as the preview shows
// the palette's colours as they are.
enum class Embedded { kScanner, kCMYK, kNone };
struct PreviewKind {
  const char* name;
  SInt16 imageType;
  TiffLayout layout;
  Embedded profile;
  SInt16 toolSet = 0;  // More Preferences > Tools: 0 the standard tool set, 1 LCH
};
constexpr PreviewKind kPreviewKinds[] = {
    {"colour", 3, {PHOTOMETRIC_RGB, 3, 8}, Embedded::kScanner},
    {"line_art", 0, {PHOTOMETRIC_MINISWHITE, 1, 1}, Embedded::kNone},
    {"halftone", 1, {PHOTOMETRIC_MINISWHITE, 1, 1}, Embedded::kNone},
    {"cmyk", 5, {PHOTOMETRIC_SEPARATED, 4, 8}, Embedded::kCMYK},
    {"lab", 6, {PHOTOMETRIC_ICCLAB, 3, 8}, Embedded::kNone},
    {"lch_colour", 3, {PHOTOMETRIC_RGB, 3, 8}, Embedded::kScanner, 1},
    {"lch_cmyk", 5, {PHOTOMETRIC_SEPARATED, 4, 8}, Embedded::kCMYK, 1},
    {"lch_lab", 6, {PHOTOMETRIC_ICCLAB, 3, 8}, Embedded::kNone, 1},
};
constexpr PreviewKind kIndexedKind{"indexed", 4, {PHOTOMETRIC_PALETTE, 1, 8}, Embedded::kNone};

// The job's frame on the preview, read through the display's profile (an
// indexed job's as it is), against its scan, read as a viewer reads the
// file: the file resampled to the preview's pixels, cell by cell (`cell`
// preview pixels a side, a pixel in from each side). The preview and the
// file are kept as TIFFs named after `name`.
testsupport::Summary PreviewEffects::AgainstFile(const PreviewKind& kind, const std::string& name, int cell) {
  UISB* s = Job();
  const LONGRECT frame = s->rect(uisb::kScanFrame);
  const std::string profiles = root_.Join(testsupport::kProfilesFolder);
  testsupport::Summary summary;
  // What the window shows of the frame: a prescan may reach past its
  // image area at the right and the bottom.
  const Rect whole = OnWindow(frame, 0);
  Rect onWindow = whole, area{};
  GetDisplayArea(&area);
  SectRect(&whole, &area, &onWindow);
  const Shown shown = Read(onWindow);
  std::vector<UInt8> window;
  for (const RGBColor& c : shown.pixels)
    for (UInt16 v : {c.red, c.green, c.blue}) window.push_back(UInt8(v >> 8));
  const double previewDpi = (whole.right - whole.left) / ((frame.right - frame.left) / double(kUnitsPerInch));
  const std::string previewPath = root_.Join("preview_" + name + ".tif"), filePath = root_.Join("scan_" + name + ".tif");
  const bool indexed = kind.layout.photometric == PHOTOMETRIC_PALETTE;
  WriteTiff(previewPath, shown.width, shown.height, {PHOTOMETRIC_RGB, 3, 8}, window, previewDpi,
            indexed ? std::vector<unsigned char>{} : FileBytes(profiles + "/Display.PF"));
  int width = 0, height = 0;
  const std::vector<UInt8> scan = FinalScan(JobHandle(), &prefs_, &width, &height);
  const std::size_t rowBytes = (std::size_t(kind.layout.samples) * kind.layout.bits * std::size_t(width) + 7) / 8;
  EXPECT_EQ(rowBytes * std::size_t(height), scan.size());
  if (rowBytes * std::size_t(height) != scan.size()) return summary;
  std::vector<unsigned char> embedded;
  if (kind.profile != Embedded::kNone) {
    FSSpec spec =
        kind.profile == Embedded::kScanner ? s->fsspec(uisb::kScannerProfile) : prefs_.fsspec(uipb::kCMYKProfile);
    std::string path;
    EXPECT_EQ(noErr, FSSpecToPath(&spec, &path));
    embedded = FileBytes(path);
  }
  const double dpi = s->u32(uisb::kResolution);
  // The palette the scan made is the job's until the preview makes its own.
  std::vector<UInt8> palette;
  if (Handle colours = indexed ? s->blockHandle(kBlockPalette) : nullptr)
    palette.assign(reinterpret_cast<UInt8*>(*colours), reinterpret_cast<UInt8*>(*colours) + 768);
  WriteTiff(filePath, width, height, kind.layout, scan, dpi, embedded, palette);

  testsupport::TruthImage preview, file;
  EXPECT_TRUE(preview.Read(previewPath)) << preview.Error();
  EXPECT_TRUE(file.Read(filePath)) << file.Error();
  const double left = frame.left / double(kUnitsPerInch), top = frame.top / double(kUnitsPerInch);
  const testsupport::Placement previewAt{left, top, preview.XDpi(), preview.YDpi()};
  const testsupport::Placement fileAt{left, top, file.XDpi(), file.YDpi()};
  std::vector<testsupport::Pair> pairs;
  for (int y = 1; y + cell < shown.height; y += cell)
    for (int x = 1; x + cell < shown.width; x += cell) {
      const originals::Rect area{left + x / preview.XDpi(), top + y / preview.YDpi(), cell / preview.XDpi(),
                                 cell / preview.YDpi()};
      pairs.push_back({"cell at " + std::to_string(x) + "," + std::to_string(y), file.MeanLab(fileAt.Pixels(area)),
                       preview.MeanLab(previewAt.Pixels(area))});
    }
  summary = testsupport::Summarise(pairs, testsupport::DeltaE00, "ΔE00");
  std::printf("%s preview against file: %s\n", name.c_str(), summary.text.c_str());
  return summary;
}

// With the jobs' effects shown, the job's frame on the preview is its scan.
// Line art and halftone show black and white as the file holds them, CMYK
// and Lab their colours as converted for the screen.
TEST_F(PreviewEffects, TheFrameOnThePreviewIsTheScanOfTheJob) {
  // Where the limit comes from: the bound for preview against file
  // (mean ΔE00 5), which leaves room for the 8-bit preview and the
  // preview's coarser sampling of the patches' edges. A bilevel cell
  // compares its share of black pixels.
  constexpr double kMeanLimit = 5;
  UISB* s = Job();
  s->setS16(uisb::kBrightness, 30);
  SetOutputAt(72);
  ASSERT_NO_FATAL_FAILURE(TickPreviewShowsEffects());
  for (const PreviewKind& kind : kPreviewKinds) {
    SCOPED_TRACE(kind.name);
    prefs_.setS16(uipb::kAutoCorrectionMode, kind.toolSet);
    s = Job();
    s->setS16(uisb::kImageType, kind.imageType);
    s->setS16(uisb::kBitsPerChannel, 8);
    Update();
    Picture(std::string(kind.name) + "_job_effects");
    // Cells of 6 x 6 preview pixels.
    EXPECT_LE(AgainstFile(kind, kind.name, 6).mean, kMeanLimit);
  }
}

// An indexed job's frame on the preview is its file, in both palettes the
// image-type menu gives (Web: the uniform one, the job's palette method
// cleared; Adaptive: one made from the job's area) with the default error
// diffusion: over the overview, where the whole preview shows through the
// job, and where only the job's frame does (the jobs' effects shown), and
// over the job's prescan. The left third of the preview came out as stripes
// and noise (the indices overwrote the colours before they were read),
// with the jobs' effects shown the palette was made from a corner of the
// frame only, and the Web palette was neither shown nor scanned.
TEST_F(PreviewEffects, AnIndexedJobsFrameOnThePreviewIsItsFile) {
  constexpr double kMeanLimit = 3, kWorstLimit = 12;
  SetOutputAt(72);
  const struct {
    const char* name;
    SInt16 method;
  } palettes[] = {{"web", 0}, {"adaptive", kPaletteAdaptive}};
  // The preview is dithered at its own resolution and the file at 72 dpi:
  // cells of about 6 x 6 of the file's pixels average the dither out, 6
  // preview pixels a side on the overview, 18 on the prescan (three times
  // its resolution).
  const struct {
    const char* name;
    bool effects, prescan;
    int cell;
  } views[] = {{"overview", false, false, 6}, {"effects", true, false, 6}, {"prescan", true, true, 18}};
  for (const auto& view : views) {
    SCOPED_TRACE(view.name);
    if (view.effects && prefs_.s16(uipb::kPreviewEffect) == 0) ASSERT_NO_FATAL_FAILURE(TickPreviewShowsEffects());
    if (view.prescan) {
      Rect display{};
      GetDisplayArea(&display);
      const LONGRECT frame = Job()->rect(uisb::kScanFrame);
      ASSERT_EQ(1, PRVMDoPreviewSSEQNew(reinterpret_cast<long>(PRVMGetPreviewBuffers()), &display, &frame,
                                        PRVMGetPreviewImage(), nullptr, job_));
      gPreviewWindow->viewMode = 2;
      SetScrollValue();
    }
    for (const auto& palette : palettes) {
      SCOPED_TRACE(palette.name);
      UISB* s = Job();
      s->setS16(uisb::kImageType, 4);
      s->setS16(uisb::kBitsPerChannel, 8);
      s->setS16(uisb::kPaletteMethod, palette.method);
      s->setS16(uisb::kDithering, kDitherDiffusion);
      Update();
      const std::string name = std::string("indexed_") + palette.name + "_" + view.name;
      Picture(name);
      const testsupport::Summary summary = AgainstFile(kIndexedKind, name, view.cell);
      EXPECT_LE(summary.mean, kMeanLimit) << summary.text;
      EXPECT_LE(summary.max, kWorstLimit) << summary.text;
    }
  }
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
  void BeforeOverview() override { films_ = PutNegativeFilmIn(MakerFolder(), prefs_); }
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

// The overview of the holder is shown positive, whether the jobs' effects
// are shown or not, and on the LCH tool set too: over the chosen frame each
// channel rises with the scene's (a negative's falls), so the mask is gone
// and light is light.
TEST_F(NegativePreview, TheOverviewOfAColourNegativeIsShownPositive) {
  FrameTheChosenFrame();
  const originals::Rect frame = originals::Film::Frame(kChosenFrame);
  const struct {
    bool effects;
    SInt16 toolSet;
    const char* picture;
  } views[] = {{false, 0, "negative"}, {true, 0, "negative_effects"}, {true, 1, "negative_effects_lch"}};
  for (const auto& [effects, toolSet, picture] : views) {
    SCOPED_TRACE(picture);
    if (effects && prefs_.s16(uipb::kPreviewEffect) == 0) ASSERT_NO_FATAL_FAILURE(TickPreviewShowsEffects());
    prefs_.setS16(uipb::kAutoCorrectionMode, toolSet);
    Update();
    Picture(picture);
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
      EXPECT_GT(Correlation(display, truth), 0.8) << "channel " << c;
    }
  }
}

// The levels a channel takes over the job's frame on the preview: a smooth
// scene takes many, a film step done on too few levels a handful (bands).
int LevelsShown(const Shown& shown, int channel) {
  std::array<bool, 256> seen{};
  for (const RGBColor& c : shown.pixels) seen[(channel == 0 ? c.red : channel == 1 ? c.green : c.blue) >> 8] = true;
  return int(std::count(seen.begin(), seen.end(), true));
}

// A colour negative's preview shows what its scan writes, with the jobs'
// effects shown or not: the same colours (cells of 8 x 8 preview pixels)
// and no contour bands, each channel taking as many levels over the frame
// as a smooth scene does (a film step done on the preview's bytes of level
// gave the blue about forty).
TEST_F(NegativePreview, TheNegativesPreviewIsItsScan) {
  // The window is read here through the display's profile by this
  // program's own conversion, which leaves a colour job's preview 3.0 from
  // its file (the real window's scenario holds the negative to 3).
  constexpr double kMeanLimit = 5.5;
  constexpr int kSmoothLevels = 100;
  FrameTheChosenFrame();
  SetOutputAt(72);
  const PreviewKind colour = kPreviewKinds[0];
  for (const bool effects : {false, true}) {
    SCOPED_TRACE(effects ? "effects shown" : "the current job over the whole preview");
    if (effects) ASSERT_NO_FATAL_FAILURE(TickPreviewShowsEffects());
    Update();
    const std::string name = effects ? "negative_job_effects" : "negative_job";
    Picture(name);
    EXPECT_LE(AgainstFile(colour, name, 8).mean, kMeanLimit);
    const Shown shown = Read(OnWindow(Job()->rect(uisb::kScanFrame)));
    for (int c = 0; c < 3; ++c) EXPECT_GE(LevelsShown(shown, c), kSmoothLevels) << "channel " << c;
  }
}


// The overview of the holder as the window shows it (its display pixels,
// under the frames drawn over them) has no row that stands apart from both
// its neighbours while they agree with each other: no seam where one strip
// of the scan meets the next (the first row of each strip came out with its
// bytes turned round in pairs, a red and yellow dotted line every 64 rows).
// An edge of the picture is no seam: the rows on either side of it differ.
TEST_F(NegativePreview, TheOverviewsRowsJoinWithoutSeams) {
  FrameTheChosenFrame();
  Update();
  Picture("negative_rows");
  const std::vector<UInt8> shown = PreviewPixels(kPreviewDisplayBuffer);
  const PREVIEWIMAGE* image = PRVMGetPreviewImage();
  const int width = image->bounds.right - image->bounds.left, height = image->bounds.bottom - image->bounds.top;
  ASSERT_EQ(std::size_t(width) * std::size_t(height) * 4, shown.size());
  ASSERT_GT(height, 128);
  // The mean difference of two rows over the three colour bytes of each
  // display pixel (the first is padding), in levels.
  const auto apart = [&](int a, int b) {
    double sum = 0;
    for (std::size_t i = 0; i < std::size_t(width) * 4; ++i)
      if (i % 4 != 0) sum += std::abs(shown[std::size_t(a * width) * 4 + i] - shown[std::size_t(b * width) * 4 + i]);
    return sum / (3.0 * width);
  };
  constexpr double kSeam = 4;
  for (int y = 1; y + 1 < height; ++y) {
    const double across = apart(y - 1, y + 1);
    EXPECT_LT(std::min(apart(y, y - 1), apart(y, y + 1)), 2 * across + kSeam) << "row " << y;
  }
}

}  // namespace
}  // namespace previewtest

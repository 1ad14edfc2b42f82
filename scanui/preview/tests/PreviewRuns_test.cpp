// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixtures.h"
#include "PreviewFixture.h"

#include <servicore/PreviewFileCalls.h>
#include <servicore/ProgBar.h>
#include <servicore/ScannerAccess.h>
#include <servicore/SequenceSelection.h>

#include <utilkit/LongRect.h>
#include <utilkit/Units.h>

#include <algorithm>

#include <glimmerset/PreviewRuns.h>

#include <gtest/gtest.h>

namespace previewtest {
namespace {

class PreviewRuns : public PreviewTest {};

// Also at sizes whose rows the sequence pads otherwise than to whole
// pixels: the preview reads the rows as they were written.
TEST_F(PreviewRuns, AnOverviewOfTheStripePageFillsThePreview) {
  Open("stripes");
  ASSERT_EQ(1, PRVMAllocatePreviewBuffers(200 * 200));
  for (const SInt16 side : {100, 97, 91}) {
    SCOPED_TRACE(side);
    const Rect display{0, 0, side, side};
    PREVIEWIMAGE* image = PRVMGetPreviewImage();
    ASSERT_EQ(1, PRVMDoPreviewSSEQNew(reinterpret_cast<long>(PRVMGetPreviewBuffers()), &display, nullptr, image,
                                      nullptr, 0));
    EXPECT_EQ(kPVKindOverview | kPVStateScanned, image->flags);
    const SInt32 w = image->bounds.right - image->bounds.left, h = image->bounds.bottom - image->bounds.top;
    EXPECT_GT(w, 0);
    EXPECT_LE(w, side);
    EXPECT_EQ(w, h);
    EXPECT_EQ(simscanner::TestPage(UInt32(w), UInt32(h), 3, 8), PreviewPixels());
    // The display laid out again over the image (as the windows coming up
    // do) leaves its rows as they were written.
    ASSERT_EQ(1, PRVMSetupDisplayBuffer(0));
    EXPECT_EQ(simscanner::TestPage(UInt32(w), UInt32(h), 3, 8), PreviewPixels());
  }
}

}  // namespace
}  // namespace previewtest

namespace previewtest {
namespace {

// A background prescan with buffers of its own: the resolution comes back,
// and the job's reference word (its low byte replaced) and preview bounds
// say where its stored prescan lies.
TEST_F(PreviewRuns, ABackgroundPrescanStampsTheJob) {
  Open("stripes");
  const SJDBJobID job = AddJob({0, 0, kUnitsPerInch / 4, kUnitsPerInch / 4});
  SJDBSetJobRefCon(job, 0x12345600);
  LONGRECT frame{0, 0, kUnitsPerInch / 4, kUnitsPerInch / 4};
  const Rect display{0, 0, 60, 60};
  PREVIEWIMAGE image{};
  UInt16 res = 0;
  PreviewFiles files = pipelinetest::PreviewWritesTaken();
  SetPreviewFiles(&files);
  EXPECT_EQ(1, PRVMDoBKPreview(0, job, &display, &frame, &res, &image, nullptr));
  SetPreviewFiles(nullptr);
  EXPECT_GT(res, 0);
  EXPECT_EQ(res, image.resolution);
  EXPECT_NEAR(InterUnits2Pixels(res, kUnitsPerInch / 4), image.bounds.right - image.bounds.left, 1);
  UInt32 reference = 0;
  ASSERT_TRUE(SJDBGetJobRefCon(job, &reference));
  EXPECT_EQ(0x12345600u | kPVKindPrescan | kPVStateStored, reference);
  LONGRECT bounds{};
  ASSERT_TRUE(SJDBGetPvBounds(job, &bounds));
  EXPECT_EQ(0, bounds.left);
  EXPECT_NEAR(kUnitsPerInch / 4, bounds.right, 144000 / res);
}

}  // namespace
}  // namespace previewtest

namespace previewtest {
namespace {

// The chart: an overview of the bed and a prescan of one job's area; the
// job's frame maps onto the prescan and back.
TEST_F(PreviewRuns, AnOverviewAndAPrescanOfTheChart) {
  Open("chart", LONGRECT{0, 0, 8 * kUnitsPerInch, 11 * kUnitsPerInch / 2});
  ASSERT_EQ(1, PRVMAllocatePreviewBuffers(400 * 300));
  const Rect display{0, 0, 300, 400};
  PREVIEWIMAGE* image = PRVMGetPreviewImage();
  const long buffers = reinterpret_cast<long>(PRVMGetPreviewBuffers());
  ASSERT_EQ(1, PRVMDoPreviewSSEQNew(buffers, &display, nullptr, image, nullptr, 0));
  const auto overview = PreviewPixels();
  ASSERT_FALSE(overview.empty());
  // The chart has dark and light areas: its wedge runs from black to white.
  const auto [dark, light] = std::minmax_element(overview.begin(), overview.end());
  EXPECT_LT(*dark, 40);
  EXPECT_GT(*light, 200);
  SInt16 fullRes = 0;
  PRVMGetFullPagePreviewInfo(&fullRes, nullptr);
  EXPECT_EQ(image->resolution, fullRes);

  const LONGRECT frame{kUnitsPerInch, kUnitsPerInch, 3 * kUnitsPerInch, 2 * kUnitsPerInch};
  const SJDBJobID job = AddJob(frame);
  ASSERT_EQ(1, PRVMDoPreviewSSEQNew(buffers, &display, &frame, image, nullptr, job));
  EXPECT_EQ(UInt32(kPVKindPrescan | kPVStateScanned), image->flags);
  EXPECT_EQ(job, image->job);
  EXPECT_GT(image->resolution, fullRes) << "a job's area is prescanned finer";
  UInt32 reference = 0;
  ASSERT_TRUE(SJDBGetJobRefCon(job, &reference));
  EXPECT_EQ(UInt32(kPVKindPrescan | kPVStateScanned), reference & 0xFF);
  const auto prescan = PreviewPixels();
  EXPECT_NE(overview.size(), prescan.size());
  LONGRECT pixels{};
  ASSERT_EQ(1, PRVM_IURect2PWRect(&frame, &pixels, nullptr, 1));
  EXPECT_EQ(0, pixels.left);
  EXPECT_EQ(0, pixels.top);
  EXPECT_NEAR(image->bounds.right - image->bounds.left, pixels.right, 1);
  Rect r{};
  LongRect2Rect(&pixels, &r);
  LONGRECT back{};
  ASSERT_EQ(1, PRVM_PWRect2IURect(&r, &back, 1));
  EXPECT_NEAR(frame.left, back.left, 144000 / image->resolution);
  EXPECT_NEAR(frame.bottom, back.bottom, 144000 / image->resolution);
}

// The stored image turned a quarter and mirrored: every pixel is where the
// coordinate maps say; turned back it is the image as scanned.
TEST_F(PreviewRuns, TheStoredImageTurnsAsTheMapsSay) {
  Open("stripes");
  ASSERT_EQ(1, PRVMAllocatePreviewBuffers(200 * 200));
  const Rect display{0, 0, 60, 90};
  PREVIEWIMAGE* image = PRVMGetPreviewImage();
  const long buffers = reinterpret_cast<long>(PRVMGetPreviewBuffers());
  const LONGRECT wide{0, 0, kUnitsPerInch, kUnitsPerInch / 2};
  prefs_.setRect(UIPB::previewFrameAt(0), wide);
  ASSERT_EQ(1, PRVMDoPreviewSSEQNew(buffers, &display, nullptr, image, nullptr, 0));
  const PREVIEWIMAGE scanned = *image;
  const auto before = PreviewPixels();
  const SInt32 w = scanned.bounds.right - scanned.bounds.left, h = scanned.bounds.bottom - scanned.bounds.top;
  ASSERT_EQ(1, PRVMRotatePrescan(buffers, nullptr, image, 90, 1));
  EXPECT_EQ(h, image->bounds.right - image->bounds.left);
  EXPECT_EQ(w, image->bounds.bottom - image->bounds.top);
  const auto turned = PreviewPixels();
  for (SInt16 v = 0; v < h; v += 3)
    for (SInt16 x = 0; x < w; x += 2) {
      const Point from{v, x};
      Point to{};
      PRVMOrigBufferPoint2RotatedBufferPoint(image, &from, &to);
      for (int c = 0; c < 3; ++c)
        ASSERT_EQ(before[std::size_t(v * w + x) * 3 + c], turned[std::size_t(to.v * h + to.h) * 3 + c]) << v << "," << x;
    }
  // Asking for the state it is in changes nothing.
  ASSERT_EQ(1, PRVMRotatePrescan(buffers, nullptr, image, 90, 1));
  EXPECT_EQ(turned, PreviewPixels());
  ASSERT_EQ(1, PRVMRotatePrescan(buffers, nullptr, image, 0, 0));
  EXPECT_EQ(before, PreviewPixels());
  EXPECT_EQ(scanned.bounds.right, image->bounds.right);
  EXPECT_EQ(scanned.bounds.bottom, image->bounds.bottom);
  EXPECT_EQ(scanned.flags, image->flags);
}

}  // namespace
}  // namespace previewtest

namespace previewtest {
namespace {

// At start, without a stored overview, the preview is a blank page of the
// default preview frame: an overview that was never scanned. Read before
// the window is made, it is laid out again to fit the window once it is
// (only once).
TEST_F(PreviewRuns, WithoutAStoredOverviewThePreviewStartsBlank) {
  Open("stripes");
  ASSERT_EQ(1, PRVMAllocatePreviewBuffers(300 * 300));
  const PreviewFiles none = pipelinetest::NoPreviews();
  SetPreviewFiles(&none);
  EXPECT_EQ(1, PRVMSetupOriginalBuffer(0));
  const Rect window{0, 0, 60, 80};
  const Rect unfitted = PRVMGetPreviewImage()->bounds;
  ASSERT_GT(unfitted.bottom - unfitted.top, window.bottom) << "the page fits no window before there is one";
  EXPECT_EQ(1, PRVMFitBlankPageToWindow(window));
  EXPECT_EQ(0, PRVMFitBlankPageToWindow(window));
  SetPreviewFiles(nullptr);
  EXPECT_LE(PRVMGetPreviewImage()->bounds.bottom - PRVMGetPreviewImage()->bounds.top, window.bottom);
  EXPECT_LE(PRVMGetPreviewImage()->bounds.right - PRVMGetPreviewImage()->bounds.left, window.right);
  const PREVIEWIMAGE* image = PRVMGetPreviewImage();
  EXPECT_EQ(UInt32(kPVKindOverview), image->flags);
  EXPECT_EQ(0u, image->job);
  EXPECT_GT(image->bounds.right - image->bounds.left, 0);
  const auto pixels = PreviewPixels();
  ASSERT_FALSE(pixels.empty());
  EXPECT_EQ(std::vector<UInt8>(pixels.size(), 255), pixels);
  SInt16 fullRes = 0;
  PRVMGetFullPagePreviewInfo(&fullRes, nullptr);
  EXPECT_EQ(image->resolution, fullRes);
}

// The blank page (no stored preview to read) laid out for `display`.
void LayOutBlankPage(const Rect& display) {
  const PreviewFiles none = pipelinetest::NoPreviews();
  SetPreviewFiles(&none);
  ASSERT_EQ(1, PRVMSetupOriginalBuffer(0));
  ASSERT_EQ(1, PRVMFitBlankPageToWindow(display));
  SetPreviewFiles(nullptr);
}

// The blank page is laid out at the resolution the overview that takes its
// place comes at, whatever the window's height: a frame drawn on it keeps
// its place on the overview.
TEST_F(PreviewRuns, TheBlankPageIsLaidOutAtTheOverviewsResolution) {
  Open("stripes");
  ASSERT_EQ(1, PRVMAllocatePreviewBuffers(300 * 300));
  for (const SInt16 side : {60, 61, 75, 76, 97}) {
    SCOPED_TRACE(side);
    const Rect display{0, 0, side, side};
    ASSERT_NO_FATAL_FAILURE(LayOutBlankPage(display));
    PREVIEWIMAGE* image = PRVMGetPreviewImage();
    const UInt32 blank = image->resolution;
    ASSERT_EQ(1, PRVMDoPreviewSSEQNew(reinterpret_cast<long>(PRVMGetPreviewBuffers()), &display, nullptr, image,
                                      nullptr, 0));
    EXPECT_EQ(blank, image->resolution);
  }
}

// The blank page at its smallest is the page a display too small to hold
// it is given: the bed's whole size (8.5 by 11.69 inches, 425 by 584.5
// pixels) at the scanner's smallest resolution (50 dpi), which a window's
// image area keeps room for.
TEST_F(PreviewRuns, TheSmallestBlankPageIsThePageATooSmallDisplayShows) {
  Open("stripes", LONGRECT{0, 0, 1224000, 1683360});
  const ScannerAccess engine = Scanner();
  ScannerAccess floored = engine;
  floored.SEMAdjustValue = [](SInt16 capability, UInt32 value) -> UInt32 {
    return capability == kCapResolution ? std::max<UInt32>(value, 50) : value;
  };
  SetScannerAccess(&floored);
  ASSERT_EQ(1, PRVMAllocatePreviewBuffers(600 * 600));
  const Point smallest = PRVMSmallestBlankPage();
  EXPECT_NEAR(585, smallest.v, 1);
  EXPECT_EQ(425, smallest.h);
  for (const SInt16 side : {1, 20, 49}) {
    SCOPED_TRACE(side);
    ASSERT_NO_FATAL_FAILURE(LayOutBlankPage(Rect{0, 0, side, side}));
    const PREVIEWIMAGE* image = PRVMGetPreviewImage();
    EXPECT_EQ(smallest.v, image->bounds.bottom - image->bounds.top);
    EXPECT_EQ(smallest.h, image->bounds.right - image->bounds.left);
  }
  SetScannerAccess(&engine);
}

// The scanner offers deeper samples than the preview buffer holds: the
// blank page is still laid out at the buffer's three bytes a pixel, also
// at widths whose rows are padded, so every pixel of it is white (before,
// rows twice as long put their padding along a slanting line).
TEST_F(PreviewRuns, TheBlankPageOfADeepPreviewIsWhiteAtEveryWidth) {
  Open("stripes", LONGRECT{0, 0, 3 * kUnitsPerInch, 4 * kUnitsPerInch});
  ASSERT_GT(Policy_PreviewDepth(nullptr, nullptr), 8) << "the simulated scanner offers deeper samples";
  const PreviewFiles none = pipelinetest::NoPreviews();
  SetPreviewFiles(&none);
  bool padded = false;
  for (const SInt64 budget : {300 * 400, 294 * 392, 450 * 600, 306 * 408, 297 * 396}) {
    SCOPED_TRACE(budget);
    ASSERT_EQ(1, PRVMAllocatePreviewBuffers(budget));
    ASSERT_EQ(1, PRVMSetupOriginalBuffer(0));
    ASSERT_EQ(1, PRVMSetupDisplayBuffer(0));
    IMAGEBUF image{};
    ASSERT_EQ(1, PRVMLockPreviewBuffer(kPreviewImageBuffer, &image));
    PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
    padded = padded || image.rowBytes > image.width * 3;
    const std::vector<UInt8> pixels = PreviewPixels();
    EXPECT_EQ(std::vector<UInt8>(pixels.size(), 255), pixels) << image.width << " x " << image.height;
  }
  SetPreviewFiles(nullptr);
  EXPECT_TRUE(padded) << "a width whose rows are padded was met";
}

// The stripes laid out again at another width: what the buffer holds is no
// image at the new rows, so it is blank, black for negative film.
TEST_F(PreviewRuns, ALayoutOfAnotherSizeLeavesTheImageBlank) {
  Open("stripes");
  ASSERT_EQ(1, PRVMAllocatePreviewBuffers(200 * 200));
  const Rect display{0, 0, 100, 100};
  ASSERT_EQ(1, PRVMDoPreviewSSEQNew(reinterpret_cast<long>(PRVMGetPreviewBuffers()), &display, nullptr,
                                    PRVMGetPreviewImage(), nullptr, 0));
  const std::vector<UInt8> striped = PreviewPixels();
  ASSERT_NE(std::vector<UInt8>(striped.size(), 255), striped);
  // The same layout again keeps the image.
  IMAGEBUF image{};
  ASSERT_EQ(1, PRVMLockPreviewBuffer(kPreviewImageBuffer, &image));
  PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
  ASSERT_EQ(1, PRVMSetPreviewLayout(image.width, image.height, 100, image.rowBytes));
  EXPECT_EQ(striped, PreviewPixels());
  struct Case {
    SInt16 material;
    SInt32 width, height;
    UInt8 blank;
  };
  for (const Case c : {Case{kMaterialReflective, image.width - 7, image.height - 5, 255},
                       Case{kMaterialNegative, image.width - 3, image.height, 0}}) {
    SCOPED_TRACE(c.material);
    prefs_.setS16(uipb::kMaterial, c.material);
    ASSERT_EQ(1, PRVMSetPreviewLayout(c.width, c.height, 100));
    const std::vector<UInt8> blank = PreviewPixels();
    EXPECT_EQ(std::vector<UInt8>(Size(c.width) * c.height * 3, c.blank), blank);
  }
}

}  // namespace
}  // namespace previewtest

namespace previewtest {
namespace {

// The bed fits the preview buffer only below the scanner's lowest
// resolution: the overview is refused before anything is scanned, and the
// preview is left blank rather than larger than its buffer.
TEST_F(PreviewRuns, AnOverviewTheBufferCannotHoldAtAnyEngineResolutionIsRefused) {
  const LONGRECT bed{0, 0, 17 * kUnitsPerInch / 2, 4 * kUnitsPerInch};
  Open("stripes", bed);
  ASSERT_EQ(1, PRVMAllocatePreviewBuffers(80000));
  const Rect display{0, 0, 1000, 1000};
  PREVIEWIMAGE* image = PRVMGetPreviewImage();
  EXPECT_EQ(-108, PRVMDoPreviewSSEQNew(reinterpret_cast<long>(PRVMGetPreviewBuffers()), &display, nullptr, image,
                                       nullptr, 0));
  EXPECT_EQ(0u, image->flags & kPVKindMask);
}

}  // namespace
}  // namespace previewtest

namespace previewtest {
namespace {

// A person's Stop, pressed once the first rows of the run lie in the
// preview's image: they differ from the blank page the run's own layout
// starts from.
class StopAfterTheFirstRows : public ProgBase {
 public:
  OSErr drawProgressBar(UInt32, UInt32, LONGRECT*, IMAGEBUF*) override { return 0; }
  UInt32 update(UInt32 amount, LONGRECT* area, IMAGEBUF* image) override {
    const UInt32 done = ProgBase::update(amount, area, image);
    IMAGEBUF shown{};
    if (!testAbort(0) && PRVMLockPreviewBuffer(kPreviewImageBuffer, &shown)) {
      const auto* row = reinterpret_cast<const UInt8*>(shown.planes[0]);
      if (std::any_of(row, row + 3 * shown.width, [](UInt8 b) { return b != 255; })) {
        rows_ = true;
        setAbort();
      }
      PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
    }
    return done;
  }
  bool Stopped() const { return rows_; }

 private:
  bool rows_ = false;
};

// An overview of the chart, then another at a larger view (another
// resolution and layout) stopped once its first rows have come: the
// preview keeps the first, its image, layout and record, as a preview
// stopped before its first rows does (the bed was left blank).
TEST_F(PreviewRuns, AnOverviewStoppedAfterItsFirstRowsPutsTheOneBeforeBack) {
  Open("chart", LONGRECT{0, 0, 8 * kUnitsPerInch, 11 * kUnitsPerInch / 2});
  Overview(480 * 360, Rect{0, 0, 300, 400});
  PREVIEWIMAGE* image = PRVMGetPreviewImage();
  const PREVIEWIMAGE before = *image;
  const std::vector<UInt8> pixels = PreviewPixels();
  StopAfterTheFirstRows stop;
  const Rect larger{0, 0, 360, 480};
  EXPECT_EQ(kSSEQUserStopErr, PRVMDoPreviewSSEQNew(reinterpret_cast<long>(PRVMGetPreviewBuffers()), &larger,
                                                   nullptr, image, &stop, 0));
  ASSERT_TRUE(stop.Stopped()) << "no rows came";
  EXPECT_TRUE(PRVMLastRunKeptImage());
  EXPECT_EQ(before.resolution, image->resolution);
  EXPECT_EQ(before.flags, image->flags);
  EXPECT_TRUE(EqualRect(&before.bounds, &image->bounds));
  EXPECT_TRUE(pixels == PreviewPixels()) << "the image shown before";
}

}  // namespace
}  // namespace previewtest

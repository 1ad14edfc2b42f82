// SPDX-License-Identifier: GPL-3.0-or-later
// Job thumbnails: the band-by-band thumbnail of a prescan grown from the
// simulated scanner's chart and film frames, its row arithmetic, the stock
// pictures given to jobs, and the list's thumbnail cells.
#include "ScanJobDriving.h"

#include <glimmerset/JobThumbnails.h>
#include <glimmerset/PreviewThreads.h>
#include <glimmerset/PreviewWindow.h>
#include <glimmerset/ScanJobProgress.h>

#include <simscanner/originals/Chart.h>
#include <simscanner/originals/Film.h>

#include <toolbox/Memory.h>

#include <cstring>
#include <memory>
#include <vector>

namespace sjwtest {

namespace originals = simscanner::originals;

// Drives the thumbnail code of a prescan by hand: a start call allocates work memory, continue
// calls take bands of RGB lines in order and redraw the job's picture, and a finish call frees the
// memory. The fixture keeps the state these calls share (work handle, progress rectangle,
// thumbnail buffer, count received) and points the global gPrescanMT at a prescan it owns, which
// must be set before the start call. Two later tests let progress bar objects make the same calls
// themselves. Sizes are cut to whole pixels, so 200 x 600 gives 28 * 200 / 600 = 9 wide.
TEST(JobThumbnailSizeTest, TheLargestSizeWithinFortyTwoByTwentyEight) {
  const struct {
    SInt32 w, h, width, height;
  } cases[] = {{600, 400, 42, 28}, {600, 200, 42, 14}, {200, 600, 9, 28}, {0, 100, 0, 0}};
  for (const auto& c : cases) {
    SInt32 w = -1, h = -1;
    SJWThumbnailSize(c.w, c.h, &w, &h);
    EXPECT_EQ(w, c.width) << c.w << "x" << c.h;
    EXPECT_EQ(h, c.height) << c.w << "x" << c.h;
  }
}

// Derived tests need a scan job window, opened with Open(), before they ask for jobs or settings.
class JobThumbnailsTest : public ScanJobWindowTest {
 protected:
  // The global must not outlive prescan_, which the fixture destroys after this, so it is cleared
  // before the window is torn down.
  void TearDown() override {
    gPrescanMT = nullptr;
    ScanJobWindowTest::TearDown();
  }
  // A prescan of `job` over `pixels` x `lines` at 100 dpi.
  void StartPrescan(SJDBJobID job, SInt32 pixels, SInt32 lines) {
    // The job, resolution and frame are filled in before the start call, because the thumbnail
    // code gets them through gPrescanMT and not as arguments.
    prescan_ = std::make_unique<MPrescanThread>();
    prescan_->fJob = job;
    prescan_->fResolution = 100;
    prescan_->fFrame = LONGRECT{0, 0, pixels * 1440, lines * 1440};  // 1/100 inch is 1440 units
    gPrescanMT = prescan_.get();
    ASSERT_EQ(WMSJWCreateThumbnailProgress_Start(&work_), 1);
    ASSERT_NE(work_, nullptr);
    // The three values carry over from band to band, so a new prescan has to begin with them
    // empty; Prescan() runs several times within one test.
    progress_ = Rect{};
    thumbnail_ = IMAGEBUF{};
    received_ = 0;
  }
  // One band of interleaved RGB pixels, as the prescan delivers them,
  // rendered from an original.
  void Band(const originals::Original& original, const originals::Sampling& sampling, SInt32 first, SInt32 count) {
    // The renderer writes 16-bit samples, three per pixel, for just the lines of this strip.
    std::vector<std::uint16_t> rgb(std::size_t(sampling.pixels) * std::size_t(count) * 3);
    originals::Strip strip;
    strip.first = std::uint32_t(first);
    strip.count = std::uint32_t(count);
    strip.rgb = rgb.data();
    ASSERT_TRUE(original.Render(sampling, strip));
    std::vector<UInt8> pixels(rgb.size());
    // The high byte is the 8-bit sample: 0xFFFF gives 255 and 0x80FF gives 128.
    for (std::size_t i = 0; i < rgb.size(); ++i) pixels[i] = UInt8(rgb[i] >> 8);
    Feed(pixels, SInt32(sampling.pixels), first, count);
  }
  void Feed(std::vector<UInt8>& pixels, SInt32 width, SInt32 first, SInt32 count) {
    // Rows are packed, width * 3 bytes each, in a single plane. The buffer borrows the vector's
    // memory, so the vector has to stay alive and unchanged in size during the call.
    IMAGEBUF band{24, kIBFormatcrgb, width * 3, width, count, {reinterpret_cast<Ptr>(pixels.data()), nullptr, nullptr}, {}};
    EXPECT_EQ(WMSJWCreateThumbnailProgress_Continue(LONGRECT{0, first, width, first + count}, &band, &progress_,
                                                    &thumbnail_, work_, &received_),
              1);
  }
  void Finish() {
    EXPECT_EQ(WMSJWCreateThumbnailProgress_Finish(&work_), 1);
    EXPECT_EQ(work_, nullptr);
  }
  // Prescans a whole original into the job's thumbnail, band by band.
  void Prescan(SJDBJobID job, const originals::Original& original, const originals::Sampling& sampling) {
    StartPrescan(job, SInt32(sampling.pixels), SInt32(sampling.lines));
    for (SInt32 line = 0; line < SInt32(sampling.lines); line += 10)
      Band(original, sampling, line, std::min<SInt32>(10, SInt32(sampling.lines) - line));
    Finish();
  }
  // The job keeps its thumbnail as a picture in a settings block. With its origin at 0, the
  // frame's right and bottom are the thumbnail's width and height.
  Rect PictureFrame(SJDBJobID job) {
    Rect frame{};
    QDGetPictureBounds(reinterpret_cast<PicHandle>(Settings(job).blockHandle(kBlockThumbnail)), &frame);
    return frame;
  }

  std::unique_ptr<MPrescanThread> prescan_;
  Handle work_ = nullptr;
  Rect progress_{};
  IMAGEBUF thumbnail_{};
  long received_ = 0;
};

TEST_F(JobThumbnailsTest, RowsComeFromAllTheLinesReceivedAndStopAtTheThumbnail) {
  Open();
  StartPrescan(JobAt(0), 1000, 600);  // a 42 x 25 thumbnail
  // A pattern that is neither white nor the grey fed below shows which bytes the calls write: the
  // first band has to whiten the thumbnail, and what lies behind it must keep 0xA5.
  std::memset(*work_, 0xA5, std::size_t(GetHandleSize(work_)));
  std::vector<UInt8> grey(1000 * 10 * 3, 0x80);
  Feed(grey, 1000, 0, 10);
  EXPECT_EQ(thumbnail_.width, 42);
  EXPECT_EQ(thumbnail_.height, 25);
  EXPECT_EQ(progress_.right, 42);
  // Started white: every pixel of the work area.
  EXPECT_EQ(UInt8((*work_)[1]), 255);
  // A pixel takes four bytes, the colours in the last three, so this is the last colour byte of
  // the last row.
  EXPECT_EQ(UInt8((*work_)[42 * 25 * 4 - 1]), 255);
  // Ten lines are not enough for a row: 42 * 10 / 1000 is 0. Twenty give 840 / 1000, still 0.
  EXPECT_EQ(progress_.bottom, 0);
  Feed(grey, 1000, 10, 10);
  EXPECT_EQ(progress_.bottom, 0);
  Feed(grey, 1000, 20, 10);  // 42 x 30 / 1000 = 1
  EXPECT_EQ(progress_.top, 0);
  EXPECT_EQ(progress_.bottom, 1);
  EXPECT_EQ(UInt8((*work_)[1]), 0x80);
  EXPECT_EQ(UInt8((*work_)[42 * 4 + 1]), 255) << "the second row is not yet due";
  // Far more lines than the frame holds: the thumbnail ends at its last row.
  for (SInt32 line = 30; line < 900; line += 10) Feed(grey, 1000, line, 10);
  // Uncapped, 900 lines would come to 42 * 900 / 1000 = 37 rows, 12 more than the thumbnail has.
  EXPECT_EQ(progress_.bottom, 25);
  EXPECT_EQ(UInt8((*work_)[42 * 25 * 4 - 1]), 0x80);
  EXPECT_EQ(UInt8((*work_)[42 * 25 * 4]), 0xA5) << "nothing written past the thumbnail";
  EXPECT_EQ(UInt8((*work_)[GetHandleSize(work_) - 1]), 0xA5);
  // The job has its picture while the prescan is still running, before the work memory is freed.
  EXPECT_EQ(PictureFrame(JobAt(0)).right, 42);
  Finish();
}

TEST_F(JobThumbnailsTest, ABarWithoutWorkMemoryOrBandBuildsNothing) {
  Open();
  StartPrescan(JobAt(0), 1000, 600);
  IMAGEBUF none{};
  // Work memory and band data are both missing here, yet the result is 1, so a prescan goes on
  // without a thumbnail. The handle from the start call stays in work_ for Finish().
  EXPECT_EQ(WMSJWCreateThumbnailProgress_Continue(LONGRECT{0, 0, 1000, 10}, &none, &progress_, &thumbnail_, nullptr,
                                                  &received_),
            1);
  EXPECT_EQ(Settings(JobAt(0)).blockHandle(kBlockThumbnail), nullptr);
  Finish();
}

TEST_F(JobThumbnailsTest, StockPicturesAreCopiesTheJobOwns) {
  Open();
  EXPECT_EQ(WMSJWSetPrescanThumbnail(JobAt(1), 0), 1);
  Handle copy = Settings(JobAt(1)).blockHandle(kBlockThumbnail);
  ASSERT_NE(copy, nullptr);
  // A job disposes its thumbnail when it gets another, so sharing the window's picture would
  // destroy it for everybody else.
  EXPECT_NE(copy, reinterpret_cast<Handle>(gScanJobWindow->noThumbnailPicture));
  EXPECT_EQ(Settings(JobAt(1)).blockSize(kBlockThumbnail), GetHandleSize(copy));
  EXPECT_EQ(WMSJWSetPrescanThumbnail(JobAt(1), 1), 1);  // the old copy goes
  EXPECT_FALSE(IsHandleValid(copy));
  EXPECT_TRUE(IsHandleValid(reinterpret_cast<Handle>(gScanJobWindow->noThumbnailPicture)));
  // An unknown kind also returns 1; the result does not tell whether a picture was set.
  EXPECT_EQ(WMSJWSetPrescanThumbnail(JobAt(1), 2), 1);  // no such kind: unchanged
  EXPECT_NE(Settings(JobAt(1)).blockHandle(kBlockThumbnail), nullptr);
}

TEST_F(JobThumbnailsTest, TheListShowsThumbnailsOfTheChartAndOfFilmFrames) {
  Open();
  const originals::Chart chart;
  originals::Sampling page;
  page.xdpi = page.ydpi = 100;
  page.pixels = 800;
  page.lines = 550;
  Prescan(JobAt(0), chart, page);
  EXPECT_EQ(PictureFrame(JobAt(0)).right, 42);
  // The height is 42 * 550 / 800 = 28.875, cut to 28, so the width need not shrink to fit.
  EXPECT_EQ(PictureFrame(JobAt(0)).bottom, 28);
  const originals::Film film(originals::FilmKind::Slide);
  // The number picks both the film frame and the job. Job 0 is left out because it holds the
  // chart.
  for (SInt16 frame : {1, 2, 3}) Prescan(JobAt(frame), film, originals::Film::FrameSampling(frame, 100));
  EXPECT_EQ(WMSJWSetPrescanThumbnail(JobAt(4), 1), 1);
  // The chart's thumbnail spans the cell's 42 pixels, centred, one pixel low.
  const Rect cell = Cell(1, kSJWThumbnailColumn);
  ClickRow(1);
  ClickRow(2, cmdKey);
  Save("scan_job_window_thumbnails");
  // Jobs count from 0 but list rows from 1, so the cell of row 1 belongs to JobAt(0).
  const Rect place = SJWThumbnailPlace(PictureFrame(JobAt(0)), cell);
  EXPECT_EQ(place.right - place.left, 42);
}


TEST_F(JobThumbnailsTest, TheScanJobProgressBarCountsToItsTotalAndGrowsTheThumbnail) {
  Open();
  // StartPrescan() is not used, because the bar makes the start call itself and keeps the work
  // handle in its own fBuild.
  prescan_ = std::make_unique<MPrescanThread>();
  prescan_->fJob = JobAt(2);
  prescan_->fResolution = 100;
  prescan_->fFrame = LONGRECT{0, 0, 100 * 1440, 60 * 1440};
  gPrescanMT = prescan_.get();
  ProgBase* bar = new T3_WMSJWProgBar(kPWStatusPrescan);
  EXPECT_EQ(bar->openDialog(0, nullptr, nullptr, nullptr, nullptr), 0);
  bar->setTotalWeight(0xFFFFFFF0u);
  EXPECT_EQ(bar->update(0xFFFFFF00u, nullptr, nullptr), 0xFFFFFF00u);
  // In 32 bits 0xFFFFFF00 + 0x1000 would wrap to 0xF00, and the bar would jump back. Just 0xF0 is
  // left to the total, so the sum has to be limited before it is formed.
  EXPECT_EQ(bar->update(0x1000u, nullptr, nullptr), 0xFFFFFFF0u) << "stops at the total, no wrap";
  std::vector<UInt8> red(100 * 60 * 3);
  for (std::size_t i = 0; i < red.size(); i += 3) red[i] = 0xFF;
  IMAGEBUF band{24, kIBFormatcrgb, 300, 100, 60, {reinterpret_cast<Ptr>(red.data()), nullptr, nullptr}, {}};
  LONGRECT rect{0, 0, 100, 60};
  // The weight is already at its total, but the band still reaches the thumbnail. It holds the
  // whole prescan, so one call makes all 42 * 60 / 100 = 25 rows.
  bar->update(1, &rect, &band);
  ASSERT_NE(Settings(JobAt(2)).blockHandle(kBlockThumbnail), nullptr);
  EXPECT_EQ(PictureFrame(JobAt(2)).right, 42);
  EXPECT_EQ(PictureFrame(JobAt(2)).bottom, 25);
  EXPECT_EQ(bar->closeDialog(), 0);
  EXPECT_EQ(static_cast<T3_WMSJWProgBar*>(bar)->fBuild.work, nullptr);
  // Opened again it starts a new thumbnail; deleted while open it frees
  // its work memory.
  EXPECT_EQ(bar->openDialog(0, nullptr, nullptr, nullptr, nullptr), 0);
  // Opening resets the weight too; otherwise a second prescan would start with a full bar.
  EXPECT_EQ(bar->fProcessedWeight, 0u);
  EXPECT_NE(static_cast<T3_WMSJWProgBar*>(bar)->fBuild.work, nullptr);
  delete bar;
}


TEST_F(JobThumbnailsTest, ThePrescanProgressDialogMovesItsBarAndGrowsTheThumbnail) {
  Open();
  prescan_ = std::make_unique<MPrescanThread>();
  prescan_->fJob = JobAt(3);
  prescan_->fResolution = 100;
  prescan_->fFrame = LONGRECT{0, 0, 100 * 1440, 60 * 1440};
  gPrescanMT = prescan_.get();
  auto* bar = new T3_WMPWProgBar_NonBK();
  EXPECT_EQ(bar->fDialogID, 16100);
  bar->openDialog(0, nullptr, testsupport::PStr("Delta"), nullptr, nullptr);
  ASSERT_NE(bar->fDialog, nullptr);
  bar->setTotalWeight(100);
  bar->update(40, nullptr, nullptr);  // no band: only the bar moves
  EXPECT_EQ(Settings(JobAt(3)).blockHandle(kBlockThumbnail), nullptr);
  ControlRef gauge = nullptr;
  GetDialogItemAsControl(bar->fDialog, 2, &gauge);
  ASSERT_NE(gauge, nullptr);
  // Compared as a percentage, since the control's maximum need not equal the total weight of 100.
  EXPECT_EQ(GetControl32BitValue(gauge) * 100 / GetControl32BitMaximum(gauge), 40);
  std::vector<UInt8> blue(100 * 60 * 3);
  for (std::size_t i = 2; i < blue.size(); i += 3) blue[i] = 0xFF;
  IMAGEBUF band{24, kIBFormatcrgb, 300, 100, 60, {reinterpret_cast<Ptr>(blue.data()), nullptr, nullptr}, {}};
  LONGRECT rect{0, 0, 100, 60};
  // 40 + 200 is held at the total of 100, and the return value is the limited sum, not the weight
  // passed in.
  EXPECT_EQ(bar->update(200, &rect, &band), 100u);
  EXPECT_EQ(GetControl32BitValue(gauge), GetControl32BitMaximum(gauge));
  EXPECT_EQ(PictureFrame(JobAt(3)).bottom, 25);
  bar->closeDialog();
  EXPECT_EQ(bar->fBuild.work, nullptr);
  delete static_cast<ProgBase*>(bar);
}

}  // namespace sjwtest

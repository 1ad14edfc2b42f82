// Job thumbnails from the preview: an overview of the simulated scanner's
// chart and a prescan through the preview window's button, after which the
// job's row in the scan-job window shows the thumbnail the window's
// sequence made from the preview image.
#include "PreviewWindowFixture.h"

#include <glimmerset/JobThumbnails.h>
#include <glimmerset/ScanJobWindow.h>

#include <servicore/UISB.h>

#include <toolbox/Endian.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

using namespace previewtest;

class JobThumbnailScanTest : public PreviewPrescanningTest {
 protected:
  void SetUp() override {
    PreviewPrescanningTest::SetUp();
    InstallScanJobWindowBodies();
    gScanJobWindow = static_cast<ScanJobWindowRecord*>(std::calloc(1, sizeof(ScanJobWindowRecord)));
    gScanJobWindow->window = GetNewCWindow(131, nullptr, reinterpret_cast<WindowRef>(-1));
    ASSERT_NE(nullptr, gScanJobWindow->window);
    InitScanJobWindow();
    ShowWindow(gScanJobWindow->window);
  }
  void TearDown() override {
    Finish();
    if (gScanJobWindow) {
      TermScanJobWindow();
      DisposeWindow(gScanJobWindow->window);
      std::free(gScanJobWindow);
      gScanJobWindow = nullptr;
    }
    PreviewPrescanningTest::TearDown();
  }
  void SaveJobWindow(const char* name) {
    SetPortWindowPort(gScanJobWindow->window);
    DrawControls(gScanJobWindow->window);
    EXPECT_EQ(noErr, TBUITestSaveWindowPNG(gScanJobWindow->window, TBUITestPicturePath(name).c_str()));
  }
  static Handle Thumbnail(SJDBJobID job) {
    Handle h = nullptr;
    SJDBGetUISB(job, nullptr, &h);
    return h ? reinterpret_cast<UISB*>(*h)->blockHandle(kBlockThumbnail) : nullptr;
  }
  static Rect Frame(Handle picture) {
    Rect r{};
    QDGetPictureBounds(reinterpret_cast<PicHandle>(picture), &r);
    return r;
  }
};

TEST_F(JobThumbnailScanTest, AfterAPrescanTheJobsRowShowsItsThumbnail) {
  ASSERT_NE(nullptr, gScanJobWindow->thumbnailSequence);
  ASSERT_NE(nullptr, gScanJobWindow->thumbnailBuffers);
  SJDB_SetJobSelection(job_, 1);
  ClickControl(gPreviewWindow->prescanButton);
  Finish();
  UInt32 reference = 0;
  ASSERT_TRUE(SJDBGetJobRefCon(job_, &reference) && (reference & kPVKindMask) == kPVKindPrescan);
  // What the window manager sends the scan-job window once the prescan is
  // in the preview.
  CIMCallSelf(CIM_MakePrescanThumbnail, kCIMScanJob, long(job_), 0);
  const Handle picture = Thumbnail(job_);
  ASSERT_NE(nullptr, picture);
  // The preview is square: the thumbnail is 28 x 28.
  EXPECT_EQ(28, Frame(picture).right);
  EXPECT_EQ(28, Frame(picture).bottom);
  SaveJobWindow("scan_job_window_prescan_thumbnail");
  // The run describes the thumbnail in the window's buffers as display
  // pixels of the chart: not a blank page.
  IMAGEBUF out{};
  ASSERT_EQ(1, WMSJWDoThumbnailSSEQ(job_, &out));
  EXPECT_EQ(28, out.width);
  EXPECT_EQ(28, out.height);
  EXPECT_EQ(24, out.depth);
  std::set<UInt32> colours;
  for (SInt32 y = 0; y < out.height; ++y)
    for (SInt32 x = 0; x < out.width; ++x)
      colours.insert(be::Get32(out.planes[0] + Size(y) * out.rowBytes + x * 4) & 0xFFFFFF);
  EXPECT_GT(colours.size(), 8u);
}

// Grey jobs and line art get grey thumbnails, colour jobs colour ones.
TEST_F(JobThumbnailScanTest, TheJobsImageTypeDecidesBetweenGreyAndColour) {
  const struct {
    SInt16 type;
    bool grey;
  } cases[] = {{0, true}, {2, true}, {5, false}, {3, false}, {2, true}};
  for (const auto& c : cases) {
    Handle h = nullptr;
    SJDBGetUISB(job_, nullptr, &h);
    reinterpret_cast<UISB*>(*h)->setS16(uisb::kImageType, c.type);
    IMAGEBUF out{};
    ASSERT_EQ(1, WMSJWDoThumbnailSSEQ(job_, &out)) << c.type;
    ASSERT_EQ(out.depth, 24) << c.type;
    // Display pixels, pad, red, green, blue: the chart's colour patches come
    // through only for colour jobs.
    bool tinted = false;
    for (SInt32 y = 0; y < out.height; ++y)
      for (SInt32 x = 0; x < out.width; ++x) {
        const UInt8* p = reinterpret_cast<const UInt8*>(out.planes[0]) + Size(y) * out.rowBytes + x * 4;
        tinted = tinted || p[1] != p[2] || p[2] != p[3];
      }
    EXPECT_EQ(tinted, !c.grey) << c.type;
    CIMCallSelf(CIM_MakePrescanThumbnail, kCIMScanJob, long(job_), 0);
    ASSERT_NE(nullptr, Thumbnail(job_)) << c.type;
  }
  SaveJobWindow("scan_job_window_grey_thumbnail");
}

// Once the overview is in, every job without a prescan shows its own part
// of it: jobs over different parts of the chart get different pictures of
// their frames' proportions, and a frame moved gets the part it now covers.
TEST_F(JobThumbnailScanTest, AfterAnOverviewEachJobShowsItsPartOfIt) {
  const SJDBJobID wide = AddJob(LONGRECT{3 * kUnitsPerInch, 3 * kUnitsPerInch, 5 * kUnitsPerInch, 4 * kUnitsPerInch});
  SJDBSetCur(job_);
  ASSERT_EQ(nullptr, Thumbnail(job_));
  // What the window manager sends the scan-job window once the overview
  // is in the preview.
  CIMCallSelf(CIM_OverviewDone, kCIMScanJob, 0, 0);
  const Handle square = Thumbnail(job_), oblong = Thumbnail(wide);
  ASSERT_NE(nullptr, square);
  ASSERT_NE(nullptr, oblong);
  EXPECT_EQ(28, Frame(square).right);
  EXPECT_EQ(28, Frame(square).bottom);
  EXPECT_EQ(42, Frame(oblong).right);
  EXPECT_EQ(21, Frame(oblong).bottom);
  SaveJobWindow("scan_job_window_overview_thumbnails");
  const auto bytes = [](Handle h) { return std::string(*h, std::size_t(GetHandleSize(h))); };
  const std::string before = bytes(square);
  Handle h = nullptr;
  SJDBGetUISB(job_, nullptr, &h);
  reinterpret_cast<UISB*>(*h)->setRect(uisb::kScanFrame, LONGRECT{3 * kUnitsPerInch, kUnitsPerInch,
                                                                   5 * kUnitsPerInch, 3 * kUnitsPerInch});
  CIMCallSelf(CIM_SettingsChanged, kCIMScanJob, kCIMFrameChanged, long(job_));
  ASSERT_NE(nullptr, Thumbnail(job_));
  EXPECT_NE(bytes(Thumbnail(job_)), before) << "the moved frame shows another part of the chart";
  SaveJobWindow("scan_job_window_overview_thumbnail_moved");
}

TEST_F(JobThumbnailScanTest, AFailedRunKeepsTheJobsPicture) {
  // Without the preview's buffers the run has nothing to read.
  ASSERT_EQ(1, WMSJWSetPrescanThumbnail(job_, 0));
  const Handle stock = Thumbnail(job_);
  ASSERT_NE(nullptr, stock);
  PRVMFreePreviewBuffers();
  EXPECT_NE(1, WMSJWCreateJobPrescanThumbnail(job_));
  EXPECT_EQ(stock, Thumbnail(job_));
}

}  // namespace

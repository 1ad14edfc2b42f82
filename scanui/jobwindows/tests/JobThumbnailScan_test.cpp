// SPDX-License-Identifier: GPL-3.0-or-later
// Job thumbnails from the preview: an overview of the simulated scanner's
// chart and a prescan through the preview window's button, after which the
// job's row in the scan-job window shows the thumbnail the window's
// sequence made from the preview image.
#include "NegativeFilmFixture.h"

#include <glimmerset/JobThumbnails.h>
#include <glimmerset/ScanJobWindow.h>

#include <servicore/UISB.h>

#include <simscanner/originals/Chart.h>
#include <simscanner/originals/Film.h>

#include <toolbox/Endian.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace previewtest;

class JobThumbnailScanTest : public PreviewPrescanningTest {
 protected:
  void SetUp() override {
    PreviewPrescanningTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(BeforeJobWindow());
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
  virtual void BeforeJobWindow() {}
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

// The job's thumbnail, as drawn in the window, is grey and shows the chart
// under the job's frame.
void ExpectTheChartInGrey(SJDBJobID id, const char* picture) {
  Handle h = nullptr;
  SJDBGetUISB(id, nullptr, &h);
  const LONGRECT job = reinterpret_cast<UISB*>(*h)->rect(uisb::kScanFrame);
  const double inch = kUnitsPerInch, left = job.left / inch, top = job.top / inch;
  const double across = (job.right - job.left) / inch, down = (job.bottom - job.top) / inch;
  const Handle thumbnail = reinterpret_cast<UISB*>(*h)->blockHandle(kBlockThumbnail);
  ASSERT_NE(nullptr, thumbnail);
  Rect frame{};
  QDGetPictureBounds(reinterpret_cast<PicHandle>(thumbnail), &frame);
  const int w = frame.right - frame.left, h2 = frame.bottom - frame.top;
  ASSERT_EQ(28, w);
  ASSERT_EQ(28, h2);
  SetPortWindowPort(gScanJobWindow->window);
  DrawControls(gScanJobWindow->window);
  EXPECT_EQ(noErr, TBUITestSaveWindowPNG(gScanJobWindow->window, TBUITestPicturePath(picture).c_str()));
  DrawPicture(reinterpret_cast<PicHandle>(thumbnail), &frame);
  // The chart under the frame, one sample a thumbnail pixel, its
  // luminance gamma encoded; the thumbnail's one-pixel border left out.
  std::vector<std::uint16_t> scene(std::size_t(w) * std::size_t(h2) * 3);
  simscanner::originals::Strip strip;
  strip.count = std::uint32_t(h2);
  strip.scene = scene.data();
  ASSERT_TRUE(simscanner::originals::Chart().Render(
      {left, top, w / across, h2 / down, std::uint32_t(w), std::uint32_t(h2)}, strip));
  std::vector<double> shown, truth;
  int tinted = 0;
  for (int y = 1; y < h2 - 1; ++y)
    for (int x = 1; x < w - 1; ++x) {
      RGBColor p{};
      GetCPixel(SInt16(frame.left + x), SInt16(frame.top + y), &p);
      if (std::abs(p.red - p.green) > 0x200 || std::abs(p.green - p.blue) > 0x200) ++tinted;
      shown.push_back(p.green / 65535.0);
      const std::uint16_t* s = &scene[3 * (std::size_t(y) * std::size_t(w) + std::size_t(x))];
      truth.push_back(std::pow((0.2126 * s[0] + 0.7152 * s[1] + 0.0722 * s[2]) / 65535.0, 1 / 2.2));
    }
  EXPECT_EQ(0, tinted) << "pixels in colour";
  EXPECT_GT(Correlation(shown, truth), 0.8);
}

// Line art and grey jobs: the thumbnail made from the overview is the
// chart under the frame in grey (the run's result read as the one-channel
// image it is, not as three channels).
TEST_F(JobThumbnailScanTest, AGreyJobsThumbnailIsTheChartUnderItsFrameInGrey) {
  for (const SInt16 type : {SInt16(0), SInt16(2)}) {
    SCOPED_TRACE(type);
    Job()->setS16(uisb::kImageType, type);
    CIMCallSelf(CIM_OverviewDone, kCIMScanJob, 0, 0);
    ExpectTheChartInGrey(job_, ("scan_job_window_grey_thumbnail_type" + std::to_string(type)).c_str());
  }
}

// A colour job turned grey or line art shows its thumbnail in grey at once,
// before any scan of it; turned back, in colour again.
TEST_F(JobThumbnailScanTest, AJobTurnedGreyShowsItsThumbnailInGreyAtOnce) {
  Job()->setS16(uisb::kImageType, 5);
  CIMCallSelf(CIM_OverviewDone, kCIMScanJob, 0, 0);
  for (const SInt16 type : {SInt16(2), SInt16(0)}) {
    SCOPED_TRACE(type);
    Job()->setS16(uisb::kImageType, type);
    // What the window manager sends the scan-job window once the settings
    // window applied the image type picked in its menu.
    CIMCallSelf(CIM_ImageTypeChanged, kCIMScanJob, long(job_), 0);
    ExpectTheChartInGrey(job_, ("scan_job_window_turned_grey_type" + std::to_string(type)).c_str());
  }
  Job()->setS16(uisb::kImageType, 5);
  CIMCallSelf(CIM_ImageTypeChanged, kCIMScanJob, long(job_), 0);
  const Handle picture = Thumbnail(job_);
  ASSERT_NE(nullptr, picture);
  const Rect frame = Frame(picture);
  SetPortWindowPort(gScanJobWindow->window);
  DrawPicture(reinterpret_cast<PicHandle>(picture), &frame);
  int tinted = 0;
  for (int y = 1; y < frame.bottom - 1; ++y)
    for (int x = 1; x < frame.right - 1; ++x) {
      RGBColor p{};
      GetCPixel(SInt16(x), SInt16(y), &p);
      if (std::abs(p.red - p.green) > 0x200 || std::abs(p.green - p.blue) > 0x200) ++tinted;
    }
  EXPECT_GT(tinted, 20) << "in colour again";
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

// Started again: the overview the last run stored comes back into the
// preview before the scan-job window is set up, and each job without a
// prescan shows its part of it from the start.
class RestartedJobThumbnailTest : public JobThumbnailScanTest {
 protected:
  // The overview in the preview, as the start's reading of the stored
  // overview file leaves it.
  void BeforeJobWindow() override {
    PRVMSetPVFlag(&PRVMGetPreviewImage()->flags, kPVStateMask, kPVStateStored);
  }
};

TEST_F(RestartedJobThumbnailTest, EachJobShowsItsPartOfTheStoredOverview) {
  const Handle picture = Thumbnail(job_);
  ASSERT_NE(nullptr, picture) << "the job's cell shows the stock picture";
  const Rect frame = Frame(picture);
  EXPECT_EQ(28, frame.right);
  EXPECT_EQ(28, frame.bottom);
  SaveJobWindow("scan_job_window_stored_overview_thumbnail");
  // The picture drawn as the list draws it shows the chart's patches.
  SetPortWindowPort(gScanJobWindow->window);
  DrawPicture(reinterpret_cast<PicHandle>(picture), &frame);
  std::set<UInt32> colours;
  for (SInt16 y = 1; y < 27; ++y)
    for (SInt16 x = 1; x < 27; ++x) {
      RGBColor p{};
      GetCPixel(x, y, &p);
      colours.insert(UInt32(p.red >> 11) << 10 | UInt32(p.green >> 11) << 5 | UInt32(p.blue >> 11));
    }
  EXPECT_GT(colours.size(), 8u);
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

// A colour negative in the film holder, the material negative film and the
// shipped film tables installed: a job over a frame shows that frame as the
// preview shows it, a positive. Each channel of the thumbnail, as drawn in
// the window, rises with the scene's; the negative as scanned falls.
class NegativeJobThumbnailTest : public JobThumbnailScanTest {
 protected:
  const char* Original() const override { return "negative"; }
  void BeforeOverview() override { films_ = PutNegativeFilmIn(MakerFolder(), prefs_); }
  std::unique_ptr<FilmTables> films_;
};

TEST_F(NegativeJobThumbnailTest, ANegativeJobsThumbnailShowsItsFramePositive) {
  namespace originals = simscanner::originals;
  const originals::Rect f = originals::Film::Frame(1);
  constexpr double kInset = 0.05;
  const originals::Rect area{f.left + kInset, f.top + kInset, f.width - 2 * kInset, f.height - 2 * kInset};
  const auto units = [](double inches) { return SInt32(std::lround(inches * kUnitsPerInch)); };
  Job()->setRect(uisb::kScanFrame, LONGRECT{units(area.left), units(area.top), units(area.right()),
                                            units(area.bottom())});
  CIMCallSelf(CIM_OverviewDone, kCIMScanJob, 0, 0);
  const Handle picture = Thumbnail(job_);
  ASSERT_NE(nullptr, picture);
  const Rect frame = Frame(picture);
  const int w = frame.right - frame.left, h = frame.bottom - frame.top;
  ASSERT_GT(w, 20);
  ASSERT_GT(h, 10);
  SaveJobWindow("scan_job_window_negative_thumbnail");
  // The picture drawn as the list draws it, read back from the window.
  SetPortWindowPort(gScanJobWindow->window);
  DrawPicture(reinterpret_cast<PicHandle>(picture), &frame);
  // The scene over the frame, one sample a thumbnail pixel; the
  // thumbnail's one-pixel border left out.
  const auto scene = Scene(area, w, h);
  for (int c = 0; c < 3; ++c) {
    std::vector<double> shown, truth;
    for (int y = 1; y < h - 1; ++y)
      for (int x = 1; x < w - 1; ++x) {
        RGBColor p{};
        GetCPixel(SInt16(frame.left + x), SInt16(frame.top + y), &p);
        shown.push_back((c == 0 ? p.red : c == 1 ? p.green : p.blue) / 65535.0);
        truth.push_back(scene[std::size_t(y) * std::size_t(w) + std::size_t(x)][std::size_t(c)]);
      }
    EXPECT_GT(Correlation(shown, truth), 0.6) << "channel " << c;
  }
}

// A black-and-white negative in the film holder, shown through a new job's
// colour-negative film first: each change of the job's film, colour
// temperature or exposure, posted as the film windows post it, shows in
// the job's thumbnail at once, as it does in the preview.
class BlackAndWhiteNegativeJobThumbnailTest : public NegativeJobThumbnailTest {
 protected:
  const char* Original() const override { return "bw-negative"; }
  // With the reference colour process, which a colour temperature other
  // than daylight's needs.
  void BeforeOverview() override {
    const std::string colourData = MakerFolder() + "/Color Data";
    std::filesystem::create_directories(colourData);
    for (const std::string& name :
         {std::string("VGREF.CP"), filmdata::ColorProcessName(UInt16(prefs_.s16(uipb::kModelCode)))})
      ASSERT_TRUE(filmdata::WriteBytes(colourData + "/" + name, filmdata::ColorProcessImage()));
    NegativeJobThumbnailTest::BeforeOverview();
  }
  struct Look {
    double red = 0, green = 0, blue = 0;
    double spread = 0;  // the widest gap between two channels of a pixel, of 65535
  };
  // The thumbnail drawn as the list draws it, read back from the window;
  // its one-pixel border left out.
  Look Shown() {
    const Handle picture = Thumbnail(job_);
    EXPECT_NE(nullptr, picture);
    Look look;
    if (!picture) return look;
    const Rect frame = Frame(picture);
    SetPortWindowPort(gScanJobWindow->window);
    DrawPicture(reinterpret_cast<PicHandle>(picture), &frame);
    int n = 0;
    for (SInt16 y = SInt16(frame.top + 1); y < frame.bottom - 1; ++y)
      for (SInt16 x = SInt16(frame.left + 1); x < frame.right - 1; ++x, ++n) {
        RGBColor p{};
        GetCPixel(x, y, &p);
        look.red += p.red, look.green += p.green, look.blue += p.blue;
        look.spread = std::max(look.spread, double(std::max({p.red, p.green, p.blue}) - std::min({p.red, p.green, p.blue})));
      }
    look.red /= n, look.green /= n, look.blue /= n;
    return look;
  }
  // Black & White 100 chosen in the film type dialog, posted as it posts it.
  void ChooseBlackAndWhiteFilm() {
    SInt16 blackAndWhite = -1;
    ASSERT_EQ(0,
              NEGCFPM_GetProfileIndexByFileName(&blackAndWhite, reinterpret_cast<const unsigned char*>("MN100.00N7")));
    Job()->setS16(uisb::kNegFilmType, blackAndWhite);
    CIMEvent(CIM_SettingsEdited, kCIMSettings, kCIMFilmChanged, 0);
    Finish();
  }
  // From the thumbnail on a neutral film, a warmer colour temperature and
  // then more exposure in the negative scan settings window each show in it.
  void ExpectWarmerThenLighter(const Look& neutral, const char* picture) {
    Job()->setS16(uisb::kColorTemperature, 7300);
    CIMEvent(CIM_SettingsEdited, kCIMSettings, kCIMNegativeSettingsEdited, 0);
    Finish();
    const Look warmer = Shown();
    EXPECT_GT((warmer.red - warmer.blue) - (neutral.red - neutral.blue), 0x800) << "warmer at 7300 K";
    Job()->setF64(uisb::kNegExposure, 2.0);
    CIMEvent(CIM_SettingsEdited, kCIMSettings, kCIMNegativeSettingsEdited, 0);
    Finish();
    const Look lighter = Shown();
    SaveJobWindow(picture);
    EXPECT_GT(lighter.green - warmer.green, 0x400) << "lighter at exposure +2.0";
  }
};

// A prescanned job's thumbnail, made from its prescan, follows its film too.
TEST_F(BlackAndWhiteNegativeJobThumbnailTest, APrescannedJobsThumbnailFollowsItsFilm) {
  SJDB_SetJobSelection(job_, 1);
  ClickControl(gPreviewWindow->prescanButton);
  Finish();
  CIMCallSelf(CIM_MakePrescanThumbnail, kCIMScanJob, long(job_), 0);
  ASSERT_GT(Shown().spread, 0x1000);
  ASSERT_NO_FATAL_FAILURE(ChooseBlackAndWhiteFilm());
  EXPECT_LE(Shown().spread, 0x400) << "the prescan's thumbnail is grey on Black & White 100";
}

TEST_F(BlackAndWhiteNegativeJobThumbnailTest, TheThumbnailFollowsTheJobsFilmTemperatureAndExposure) {
  namespace originals = simscanner::originals;
  const originals::Rect f = originals::Film::Frame(1);
  constexpr double kInset = 0.05;
  const auto units = [](double inches) { return SInt32(std::lround(inches * kUnitsPerInch)); };
  Job()->setRect(uisb::kScanFrame, LONGRECT{units(f.left + kInset), units(f.top + kInset),
                                            units(f.right() - kInset), units(f.bottom() - kInset)});
  CIMCallSelf(CIM_OverviewDone, kCIMScanJob, 0, 0);
  const Look colourNegativeFilm = Shown();
  SaveJobWindow("scan_job_window_bw_negative_on_colour_film");
  // Through a colour negative's film the black-and-white negative is tinted.
  ASSERT_GT(colourNegativeFilm.spread, 0x1000);

  ASSERT_NO_FATAL_FAILURE(ChooseBlackAndWhiteFilm());
  const Look neutral = Shown();
  SaveJobWindow("scan_job_window_bw_negative_on_bw_film");
  EXPECT_LE(neutral.spread, 0x400) << "the thumbnail is grey on Black & White 100";
  ExpectWarmerThenLighter(neutral, "scan_job_window_bw_negative_warmer_lighter");
}


// A job prescanned in an earlier run, started again: the job comes back
// with its stored prescan (as the loading of its job file marks it) and
// the picture it kept, and the preview with the stored overview. Its film,
// colour temperature, exposure and frame change what the preview shows of
// it, and its thumbnail with them (it stayed the picture of the earlier
// run).
class RestoredPrescannedJobThumbnailTest : public BlackAndWhiteNegativeJobThumbnailTest {
 protected:
  void BeforeJobWindow() override {
    PRVMSetPVFlag(&PRVMGetPreviewImage()->flags, kPVStateMask, kPVStateStored);
    namespace originals = simscanner::originals;
    const originals::Rect f = originals::Film::Frame(1);
    constexpr double kInset = 0.05;
    const auto units = [](double inches) { return SInt32(std::lround(inches * kUnitsPerInch)); };
    const LONGRECT frame{units(f.left + kInset), units(f.top + kInset), units(f.right() - kInset),
                         units(f.bottom() - kInset)};
    Job()->setRect(uisb::kScanFrame, frame);
    UInt32 reference = 0;
    ASSERT_TRUE(SJDBGetJobRefCon(job_, &reference));
    ASSERT_TRUE(SJDBSetJobRefCon(job_, reference | kPVStateStored | kPVKindPrescan));
    ASSERT_TRUE(SJDBSetPvBounds(job_, &frame));
    ASSERT_EQ(1, SJDB_IsJobPrescaned(job_));
  }
};

TEST_F(RestoredPrescannedJobThumbnailTest, TheThumbnailFollowsTheJobsFilmTemperatureExposureAndFrame) {
  // The picture the job file kept: here the stock one, which no film
  // changes.
  ASSERT_EQ(1, WMSJWSetPrescanThumbnail(job_, 1));
  const auto bytes = [](Handle h) { return h ? std::string(*h, std::size_t(GetHandleSize(h))) : std::string(); };
  const std::string kept = bytes(Thumbnail(job_));
  SaveJobWindow("scan_job_window_restored_job_kept");
  ASSERT_NO_FATAL_FAILURE(ChooseBlackAndWhiteFilm());
  ASSERT_NE(kept, bytes(Thumbnail(job_))) << "the film changed the thumbnail";
  const Look neutral = Shown();
  SaveJobWindow("scan_job_window_restored_job_bw_film");
  EXPECT_LE(neutral.spread, 0x400) << "the thumbnail is grey on Black & White 100";
  ExpectWarmerThenLighter(neutral, "scan_job_window_restored_job_warmer_lighter");
  // The frame moved to the strip's next frame, as the preview posts it.
  const std::string before = bytes(Thumbnail(job_));
  LONGRECT frame = Job()->rect(uisb::kScanFrame);
  const SInt32 step = SInt32(std::lround(simscanner::originals::Film::Frame(2).left * kUnitsPerInch)) -
                      SInt32(std::lround(simscanner::originals::Film::Frame(1).left * kUnitsPerInch));
  frame.left += step;
  frame.right += step;
  Job()->setRect(uisb::kScanFrame, frame);
  CIMEvent(CIM_SettingsEdited, kCIMPreview, kCIMFrameChanged, long(job_));
  Finish();
  EXPECT_NE(before, bytes(Thumbnail(job_))) << "the moved frame changed the thumbnail";
  SaveJobWindow("scan_job_window_restored_job_moved");
}

}  // namespace

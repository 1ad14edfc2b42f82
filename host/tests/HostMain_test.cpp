// SPDX-License-Identifier: GPL-3.0-or-later
// The host's main loop against a scripted framework: every image mode
// written through the TIFF module and read back by libtiff byte for byte,
// acquire-again chains with numbering, failing images, thumbnails in the
// cache, and the hand-over of the files in batches of ten.
#include "HostFixture.h"

#include <quasset/Failures.h>
#include <quasset/HostPrefs.h>
#include <quasset/ThumbnailCache.h>
#include <quasset/Unattended.h>

#include <glimmerset/AcquireHooks.h>

#include <glimmerset/ScanManager.h>

#include <servicore/EngineInterface.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/IEFMBlocks.h>
#include <servicore/ScannerCapabilities.h>

#include <toolbox/Controls.h>
#include <toolbox/DeviceWaits.h>
#include <toolbox/Processes.h>
#include <toolbox/Scrap.h>

#include <utilkit/CommandLine.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace hosttest {
namespace {

// The rows of a TIFF file as libtiff gives them, and its photometric.
struct TiffImage {
  bool ok = false;
  uint32_t width = 0, height = 0;
  uint16_t photometric = 0, samples = 0, bits = 0;
  std::vector<std::vector<UInt8>> rows;
  uint32_t profileBytes = 0;
  std::vector<uint16_t> red;
};

TiffImage ReadTiff(const std::string& path) {
  TiffImage t;
  TIFF* tif = TIFFOpen(path.c_str(), "r");
  if (!tif) return t;
  TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &t.width);
  TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &t.height);
  TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &t.photometric);
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &t.samples);
  TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &t.bits);
  void* profile = nullptr;
  TIFFGetField(tif, TIFFTAG_ICCPROFILE, &t.profileBytes, &profile);
  uint16_t *r = nullptr, *g = nullptr, *b = nullptr;
  if (TIFFGetField(tif, TIFFTAG_COLORMAP, &r, &g, &b)) t.red.assign(r, r + 256);
  std::vector<UInt8> row(std::size_t(TIFFScanlineSize(tif)));
  for (uint32_t y = 0; y < t.height; ++y) {
    if (TIFFReadScanline(tif, row.data(), y, 0) != 1) {
      TIFFClose(tif);
      return t;
    }
    t.rows.push_back(row);
  }
  TIFFClose(tif);
  t.ok = true;
  return t;
}

struct ModeCase {
  const char* name;
  Image image;
  uint16_t photometric;
  bool inverted;  // CMYK samples are inverted on their way to the file
};

Image Mode(SInt16 mode, SInt16 depth, SInt16 planes) {
  Image i;
  i.mode = mode;
  i.depth = depth;
  i.planes = planes;
  i.withProfile = mode == 3;
  return i;
}

const ModeCase kModes[] = {
    {"Bitmap", Mode(0, 1, 1), PHOTOMETRIC_MINISWHITE, false}, {"Grey", Mode(1, 8, 1), PHOTOMETRIC_MINISBLACK, false},
    {"Indexed", Mode(2, 8, 1), PHOTOMETRIC_PALETTE, false},   {"RGB", Mode(3, 8, 3), PHOTOMETRIC_RGB, false},
    {"CMYK", Mode(4, 8, 4), PHOTOMETRIC_SEPARATED, true},     {"Lab", Mode(9, 8, 3), PHOTOMETRIC_ICCLAB, false},
    {"Grey16", Mode(10, 16, 1), PHOTOMETRIC_MINISBLACK, false}, {"RGB48", Mode(11, 16, 3), PHOTOMETRIC_RGB, false},
    {"CMYK16", Mode(4, 16, 4), PHOTOMETRIC_SEPARATED, true},   {"Lab16", Mode(9, 16, 3), PHOTOMETRIC_ICCLAB, false},
};

class HostModes : public HostTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(HostModes, EveryModeIsReadBackExactly) {
  const ModeCase& c = GetParam();
  ASSERT_EQ(0, Run({c.image}));
  const TiffImage t = ReadTiff(Out("Scan.tif"));
  ASSERT_TRUE(t.ok);
  EXPECT_EQ(c.photometric, t.photometric);
  ASSERT_EQ(uint32_t(c.image.width), t.width);
  ASSERT_EQ(uint32_t(c.image.height), t.height);
  const SInt32 lineBytes = (c.image.width * c.image.depth * c.image.planes + 7) / 8;
  for (SInt32 y = 0; y < c.image.height; ++y)
    for (SInt32 x = 0; x < lineBytes; ++x) {
      const UInt8 sent = Pattern(0, y, x);
      ASSERT_EQ(c.inverted ? UInt8(255 - sent) : sent, t.rows[std::size_t(y)][std::size_t(x)]) << y << "," << x;
    }
  if (c.image.mode == 9) {
    // The module was handed a and b as signed numbers: the host turned the
    // framework's band (offset by 128) in place before handing it over.
    std::vector<UInt8> sent(static_cast<std::size_t>(lineBytes));
    for (SInt32 x = 0; x < lineBytes; ++x) sent[std::size_t(x)] = Pattern(0, 0, x);
    IEFMFlipLabSigns(sent.data(), lineBytes, c.image.width, 1, c.image.depth);
    const std::vector<UInt8>& band = S().bands.at(0);
    ASSERT_EQ(sent, std::vector<UInt8>(band.begin(), band.begin() + lineBytes));
  }
  if (c.image.withProfile) {
    EXPECT_EQ(132u, t.profileBytes);
    // The host owns the profile handle the framework gave it.
    ASSERT_EQ(1u, S().profiles.size());
    EXPECT_FALSE(IsHandleValid(S().profiles[0]));
  }
  if (c.image.mode == 2) {
    ASSERT_EQ(256u, t.red.size());
    EXPECT_EQ(200 * 256, t.red[200]);
  }
  // The thumbnail sits in the cache under the MD5 of the file's URI; CMYK
  // and Lab thumbnails need the job's profiles, which this framework names
  // none of, so those files have none.
  const bool colourManaged = c.image.mode == 4 || c.image.mode == 9;
  EXPECT_EQ(!colourManaged, std::filesystem::exists(ThumbnailCachePath(ThumbnailURI(Out("Scan.tif")))));
}

INSTANTIATE_TEST_SUITE_P(Modes, HostModes, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

// A save that cannot go ahead (a job of an image type the TIFF module
// cannot store) shows the framework's message for it, with the floating
// windows hidden while it is up and shown again after; nothing is written.
TEST_F(HostTest, ARefusedSaveShowsTheFrameworksMessageWithTheFloatersHidden) {
  const Rect bounds{80, 80, 140, 240};
  WindowRef floater = nullptr;
  ASSERT_EQ(noErr, CreateNewWindow(kFloatingWindowClass, kWindowStandardFloatingAttributes, &bounds, &floater));
  ShowWindow(floater);
  bool hiddenWhileUp = false, alertUp = false;
  TBUITestWhenIdle([&] {
    DialogRef alert = GetDialogFromWindow(TBAppModalWindow());
    alertUp = alert != nullptr;
    if (!alert) return;
    hiddenWhileUp = !IsWindowVisible(floater);
    TBUITestSaveWindowPNG(GetDialogWindow(alert), "quasset_save_refused.png");
    ControlRef ok = nullptr;
    Rect r{};
    if (GetDialogItemAsControl(alert, 1, &ok) == noErr) GetControlBounds(ok, &r);
    TBUITestClick(GetDialogWindow(alert), Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)});
  });
  Image lch = Mode(3, 8, 3);
  lch.jobType = 8;
  Run({lch});
  EXPECT_EQ(0, S().startScanAnswer);
  EXPECT_TRUE(alertUp);
  EXPECT_TRUE(hiddenWhileUp);
  EXPECT_TRUE(IsWindowVisible(floater));
  std::vector<std::string> shown;
  for (const TBEffect& e : TBUITestEffects())
    if (e.kind == kTBEffectAlert) shown.push_back(e.text);
  ASSERT_EQ(1u, shown.size());
  EXPECT_NE(std::string::npos, shown[0].find("The chosen format cannot store the scans.")) << shown[0];
  EXPECT_FALSE(std::filesystem::exists(Out("Scan.tif")));
  DisposeWindow(floater);
}

// An acquire-again chain keeps the module loaded and numbering goes on
// across the jobs; existing numbered files are skipped, not overwritten.
TEST_F(HostTest, ChainsNumberTheirFilesAndSkipExistingOnes) {
  root_.WriteFile("scans/Scan_2.tif", "keep");
  gAnswer.numbering = 1;
  gAnswer.startNumber = 1;
  Image a = Mode(1, 8, 1);
  a.again = true;
  Image b = a, c = a;
  b.startScan = false;
  c.startScan = false;
  c.again = false;
  ASSERT_EQ(0, Run({a, b, c}));
  EXPECT_TRUE(ReadTiff(Out("Scan_1.tif")).ok);
  EXPECT_EQ("keep", root_.ReadFile("scans/Scan_2.tif"));
  EXPECT_TRUE(ReadTiff(Out("Scan_3.tif")).ok);
  EXPECT_TRUE(ReadTiff(Out("Scan_4.tif")).ok);
  EXPECT_EQ(5, gStHeader.s16(qsset::kNextNumber));
}

// A failing band ends that image: its partial file is removed, the failure
// reported, and its number stays free: the next acquisition writes its
// file under it.
TEST_F(HostTest, AFailedImageLeavesNoFileAndIsReported) {
  gAnswer.numbering = 1;
  gAnswer.startNumber = 1;
  Image bad = Mode(3, 8, 3);
  bad.failAtBand = 1;
  bad.again = true;
  Image good = Mode(3, 8, 3);
  good.startScan = false;
  ASSERT_EQ(0, Run({bad, good}));
  const TiffImage file = ReadTiff(Out("Scan_1.tif"));
  ASSERT_TRUE(file.ok);
  EXPECT_EQ(Pattern(1, 0, 0), file.rows.at(0).at(0)) << "the second image's";
  EXPECT_FALSE(std::filesystem::exists(Out("Scan_2.tif")));
  EXPECT_EQ(2, S().finishes);
}

// A numbered scan stopped, or failing, before its file is whole leaves the
// counter where it was, in the run and in the stored settings: its number
// is the next file's.
TEST_F(HostTest, AScanWrittenToNoFileLeavesTheCounterWhereItWas) {
  const struct {
    const char* name;
    SInt16 failure;
  } cases[] = {{"stopped", kSSEQUserStopErr}, {"failed", -9210}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    S() = Script{};
    gAnswer.numbering = 1;
    gAnswer.startNumber = 2;
    Image image = Mode(3, 8, 3);
    image.failAtBand = 1;
    image.failure = c.failure;
    testing::internal::CaptureStderr();
    Run({image});
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(std::filesystem::exists(Out("Scan_2.tif"))) << said;
    EXPECT_EQ(2, gStHeader.s16(qsset::kNextNumber)) << said;
    QSSETHeader stored{};
    ASSERT_EQ(0, GetQuassetPreference(&stored));
    EXPECT_EQ(2, stored.s16(qsset::kNextNumber)) << said;
  }
}

// A run takes back the empty names that killed runs of its user reserved
// in the folder it writes to, whatever name it writes itself, as it
// removes their temporaries; one in another folder stays.
TEST_F(HostTest, TheEmptyNamesKilledRunsReservedGoFromTheFolderWrittenTo) {
  const std::string elsewhere = root_.Join("elsewhere");
  jobstest::MakeFolder(elsewhere);
  const pid_t killed = fork();
  ASSERT_GE(killed, 0);
  if (killed == 0)
    _exit(TBReserveName(Out("killed_1.tif").c_str()) == 0 && TBReserveName((elsewhere + "/killed_1.tif").c_str()) == 0
              ? 0
              : 1);
  int status = -1;
  ASSERT_EQ(killed, waitpid(killed, &status, 0));
  ASSERT_EQ(0, status);
  ASSERT_EQ(0, Run({Mode(3, 8, 3)}));
  EXPECT_TRUE(ReadTiff(Out("Scan.tif")).ok);
  EXPECT_FALSE(std::filesystem::exists(Out("killed_1.tif")));
  EXPECT_TRUE(std::filesystem::exists(elsewhere + "/killed_1.tif"));
}

// A scan that fails once its file was begun is said as the scan's failure,
// in the scanner's words, never as a file that could not be written (the
// half file's own end fails too): a scanner that stayed busy past its
// wait, one that stopped answering. The next Scan goes on.
TEST_F(HostTest, AScanFailingPartWayIsSaidAsTheScansFailure) {
  for (const SInt16 code : {SInt16(kSEErrBusy), SInt16(-180)}) {
    SCOPED_TRACE(code);
    S() = Script{};
    Image bad = Mode(3, 8, 3);
    bad.failAtBand = 1;
    bad.failure = code;
    testing::internal::CaptureStderr();
    ASSERT_EQ(0, Run({bad, Mode(3, 8, 3)}));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, QuassetLastFailure()) << said;
    EXPECT_EQ(std::string::npos, said.find("could not be written")) << said;
    ASSERT_EQ(1u, TBUITestCountEffects(kTBEffectAlert)) << said;
    const std::string shown = TBUITestEffects().back().text, number = " (" + std::to_string(code) + ")";
    EXPECT_EQ(0u, shown.rfind("The scan failed: ", 0)) << shown;
    EXPECT_NE(std::string::npos, shown.find(number)) << shown;
    EXPECT_NE(std::string::npos, said.find("Quasset: The scan failed: ")) << said;
    EXPECT_TRUE(ReadTiff(Out("Scan.tif")).ok) << said;
    std::filesystem::remove(Out("Scan.tif"));
    TBUITestClearEffects();
  }
}

// The windows that cannot come back after a scan (no scanner answers as
// they come back, and the person declines to search again) end the run
// failed, said in an alert and on standard error with where the last scan
// was saved: its file, or its folder and files; nothing after a scan that
// failed part-way (its failure said before).
TEST_F(HostTest, TheWindowsNotComingBackAfterAScanEndTheRunFailedSayingWhereItWasSaved) {
  const std::string folder = std::filesystem::canonical(out_).string();
  const std::string notBack = "The windows could not come back for the next scan: " +
                              ErrorMessageLine(kAcqNoScanner) + " (-9302)";
  const struct {
    const char* what;
    int images;     // in the scan
    int failAtBand;  // of its first image; -1: none
    std::string saved;
  } cases[] = {
      {"one file", 1, -1, "The last scan is saved in \"" + folder + "/Scan.tif\""},
      {"a batch", 2, -1, "The last scan's 2 files are saved in \"" + folder + "\""},
      {"failed part-way", 1, 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    S() = Script{};
    gAnswer.numbering = c.images > 1 ? 1 : 0;
    gAnswer.startNumber = 1;
    std::vector<Image> images(std::size_t(c.images), Mode(3, 8, 3));
    images[0].failAtBand = c.failAtBand;
    images[0].failure = -180;
    for (std::size_t i = 1; i < images.size(); ++i) images[i].startScan = false;
    for (std::size_t i = 0; i + 1 < images.size(); ++i) images[i].again = true;
    Image gone = Mode(3, 8, 3);
    gone.startScan = false;
    gone.startAnswer = kAcqNoScanner;
    images.push_back(gone);
    TBUITestClearEffects();
    testing::internal::CaptureStderr();
    const int ran = Run(images);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(1, ran) << said;
    EXPECT_NE(std::string::npos, said.find("Quasset: " + notBack + "\n")) << said;
    const std::string alert = TBUITestEffects().empty() ? std::string() : TBUITestEffects().back().text;
    EXPECT_EQ(0u, alert.rfind(notBack, 0)) << alert;
    if (c.saved.empty()) {
      EXPECT_EQ(std::string::npos, said.find("saved in")) << said;
      EXPECT_EQ(std::string::npos, alert.find("saved in")) << alert;
    } else {
      EXPECT_NE(std::string::npos, said.find("Quasset: " + c.saved + "\n")) << said;
      EXPECT_NE(std::string::npos, alert.find("\n" + c.saved)) << alert;
    }
    std::filesystem::remove_all(out_);
    jobstest::MakeFolder(out_);
  }
}

// With the windows, settings that cannot be stored are said in an alert as
// well as on standard error, once, as the save dialog is answered: the scan
// goes on and its file is written.
TEST_F(HostTest, SettingsTheWindowsCannotStoreAreSaidInAnAlertOnce) {
  // Once the run has read them, the preferences cannot be replaced: a
  // folder takes their place as the person answers the save dialog.
  static std::string preferences;
  preferences = PrefPath(root_);
  SetSaveDialogProc([](const QSSETHeader&, const IEFM_ShowUI*, SaveDialogAnswer* a) {
    *a = gAnswer;
    std::filesystem::remove(preferences);
    std::filesystem::create_directories(preferences);
    return true;
  });
  TBUITestClearEffects();
  testing::internal::CaptureStderr();
  const int ran = Run({Mode(3, 8, 3)});
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(0, ran) << said;
  EXPECT_TRUE(ReadTiff(Out("Scan.tif")).ok);
  const std::string words = QuassetMessage(34, {PrefPath(root_)}) + ": ";
  EXPECT_EQ(0u, said.find("Quasset: " + words)) << said;
  EXPECT_EQ(1, std::count(said.begin(), said.end(), '\n')) << said;
  std::vector<std::string> alerts;
  for (const TBEffect& e : TBUITestEffects())
    if (e.text.find("settings") != std::string::npos) alerts.push_back(e.text);
  ASSERT_EQ(1u, alerts.size());
  EXPECT_EQ(0u, alerts[0].rfind(words, 0)) << alerts[0];
  std::filesystem::remove(PrefPath(root_));
}

// A run with the windows that a signal or the loss of the display ends
// says the settings were saved only when they were: the preferences can
// be stored (saved), cannot be once the save dialog is answered (not
// saved), or could not be then but can be again by the time the scan's
// file is written (saved).
TEST_F(HostTest, TheWindowsEndingUnaskedSayTheSettingsSavedOnlyWhenTheyWere) {
  static std::string preferences;
  static bool blocked;
  preferences = PrefPath(root_);
  // A folder takes the preferences' place once the run has read them.
  SetSaveDialogProc([](const QSSETHeader&, const IEFM_ShowUI*, SaveDialogAnswer* a) {
    *a = gAnswer;
    if (blocked) std::filesystem::create_directories(preferences);
    return true;
  });
  const struct {
    const char* name;
    bool blocked, freedAfterTheDialog;
    int signal;
    const char *bySignal, *byDisplay;
    bool unread = false;  // a folder in the preferences' place from the start
  } cases[] = {
      {"saved", false, false, SIGTERM,
       "ended by signal 15 (Terminated) as by Quit; the scan jobs and settings are saved",
       "the display went away; the scan jobs, settings and window places are saved"},
      {"not saved", true, false, SIGINT,
       "ended by signal 2 (Interrupt) as by Quit; the scan jobs are saved, but not the settings",
       "the display went away; the scan jobs and window places are saved, but not the settings"},
      {"saved after a failure", true, true, SIGHUP,
       "ended by signal 1 (Hangup) as by Quit; the scan jobs and settings are saved",
       "the display went away; the scan jobs, settings and window places are saved"},
      {"left unread", false, false, SIGTERM,
       "ended by signal 15 (Terminated) as by Quit; the scan jobs are saved, but not the settings",
       "the display went away; the scan jobs and window places are saved, but not the settings", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    S() = Script{};
    std::filesystem::remove_all(preferences);
    if (c.unread) std::filesystem::create_directories(preferences);
    blocked = c.blocked;
    if (c.freedAfterTheDialog) S().afterStartScan = [] { std::filesystem::remove(preferences); };
    testing::internal::CaptureStderr();
    const int ran = Run({Mode(3, 8, 3)});
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(0, ran) << said;
    EXPECT_EQ(c.bySignal, QuassetWindowsEnded(c.signal));
    EXPECT_EQ(c.byDisplay, QuassetWindowsEnded(0));
  }
  std::filesystem::remove_all(preferences);
}

// With the windows as unattended, once every file the scan asked for is
// whole the commands that close it wait a few seconds at most for a
// scanner still busy: the last job's finish is bounded, a job's before it
// is not. A wait the bound ends (the engine's, for a scanner busy for
// minutes) is said, the file kept; the next work waits as long as ever.
TEST_F(HostTest, TheLastJobsFinishWaitsAFewSecondsAtMostForABusyScanner) {
  for (const int jobs : {1, 2}) {
    SCOPED_TRACE(jobs);
    S() = Script{};
    gAnswer.numbering = 1;
    gAnswer.startNumber = 1;
    std::vector<Image> images(std::size_t(jobs), Mode(3, 8, 3));
    for (std::size_t i = 1; i < images.size(); ++i) images[i].startScan = false;
    for (std::size_t i = 0; i + 1 < images.size(); ++i) images[i].again = true;
    images[0].jobs = SInt16(jobs);
    std::vector<UInt32> bounds;  // the ticks each finish may wait at most
    std::vector<int> tries;      // of the busy scanner each finish waited for
    S().atFinish = [&] {
      bounds.push_back(TBDeviceBusyTicksLeft(TickCount(), kTBNoBusyLimit));
      const UInt32 start = TickCount();
      int n = 0;
      while (n < 200 && TBDeviceBusyRetry(start, 2 * 60 * 60, 60)) ++n;
      tries.push_back(n);
    };
    testing::internal::CaptureStderr();
    ASSERT_EQ(0, Run(images));
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_EQ(std::size_t(jobs), bounds.size()) << said;
    for (int j = 0; j + 1 < jobs; ++j) EXPECT_EQ(kTBNoBusyLimit, bounds[std::size_t(j)]) << "job " << j + 1;
    EXPECT_LE(bounds.back(), kSEWindDownTicks) << "the last job's finish was not bounded";
    EXPECT_LE(tries.back(), int(kSEWindDownTicks / 60)) << "the bound did not end the wait";
    EXPECT_NE(std::string::npos, said.find("Quasset: " + QuassetKeptPastBusyScanner() + "\n")) << said;
    EXPECT_EQ(kTBNoBusyLimit, TBDeviceBusyTicksLeft(TickCount(), kTBNoBusyLimit)) << "the bound outlived the scan";
    EXPECT_FALSE(TBDeviceWaitsCutShort());
    std::filesystem::remove_all(out_);
    jobstest::MakeFolder(out_);
  }
}

// A batch the busy scanner ended once a job's wind-down had waited its time
// for it (the framework's finish answers kSEErrBusy, starting no more
// jobs): the next job could not start, said so in the scanner's words, in
// an alert with the windows and on standard error either way; the file
// finished before it is kept. With the windows the person's next Scan goes
// on; an unattended run ends there, failed.
TEST_F(HostTest, ABatchEndedByABusyScannerSaysTheNextJobCouldNotStart) {
  for (const bool unattended : {false, true}) {
    SCOPED_TRACE(unattended ? "unattended" : "with the windows");
    S() = Script{};
    gAnswer.numbering = 1;
    gAnswer.startNumber = 1;
    ClearQuassetFailure();
    SetQuassetUnattended(unattended);
    Image first = Mode(3, 8, 3), next = Mode(3, 8, 3);
    first.finishAnswer = kSEErrBusy;
    next.startScan = false;
    testing::internal::CaptureStderr();
    const int ran = Run({first, next});
    const std::string said = testing::internal::GetCapturedStderr();
    SetQuassetUnattended(false);
    ASSERT_EQ(0, ran) << said;
    EXPECT_EQ(kSEErrBusy, QuassetLastFailure()) << said;
    const std::string line = "Quasset: The scan could not start: " + ErrorMessageLine(kSEErrBusy) + " (-100)\n";
    EXPECT_NE(std::string::npos, said.find(line)) << said;
    EXPECT_EQ(unattended ? 0u : 1u, TBUITestCountEffects(kTBEffectAlert)) << said;
    if (!unattended && TBUITestCountEffects(kTBEffectAlert) == 1)
      EXPECT_EQ(0u, TBUITestEffects().back().text.rfind("The scan could not start: ", 0)) << TBUITestEffects().back().text;
    EXPECT_TRUE(ReadTiff(Out("Scan_1.tif")).ok) << said;
    EXPECT_EQ(unattended ? 1 : 2, S().starts) << said;
    std::filesystem::remove_all(out_);
    jobstest::MakeFolder(out_);
    TBUITestClearEffects();
  }
}

// The chosen folder removed, or a file put in its place, between the save
// dialog and the file: the failure names the folder, as an unattended run
// names a folder that cannot hold the files.
TEST_F(HostTest, AFolderGoneBeforeTheFileIsWrittenIsNamed) {
  const std::string folder = std::filesystem::canonical(out_).string();
  for (const bool fileInItsPlace : {false, true}) {
    SCOPED_TRACE(fileInItsPlace ? "a file in its place" : "removed");
    S() = Script{};
    S().afterStartScan = [this, fileInItsPlace] {
      std::filesystem::remove_all(out_);
      if (fileInItsPlace) root_.WriteFile("scans", "not a folder");
    };
    testing::internal::CaptureStderr();
    ASSERT_EQ(0, Run({Mode(3, 8, 3)}));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(dirNFErr, QuassetLastFailure()) << said;
    std::string shown;
    for (const TBEffect& e : TBUITestEffects())
      if (e.kind == kTBEffectAlert) shown = e.text;
    EXPECT_NE(std::string::npos, shown.find(folder)) << shown;
    EXPECT_NE(std::string::npos,
              said.find("The scanned files cannot be saved in \"" + folder + "\": The folder could not be found. (-120)"))
        << said;
    std::filesystem::remove_all(out_);
    jobstest::MakeFolder(out_);
  }
}

// Stop pressed while the scan starts, before its image, or Cancel in a
// question before it (the lamp's warm-up): no failure, the output says the
// scan was cancelled, and Quasset goes on to the person's next Scan.
TEST_F(HostTest, AScanCalledOffAsItStartsIsCancelledAndQuassetGoesOn) {
  for (const SInt16 answer : {SInt16(kSSEQUserStopErr), SInt16(kAcqJobCancelled)}) {
    SCOPED_TRACE(answer);
    S() = Script{};
    Image stopped = Mode(3, 8, 3);
    stopped.startAnswer = answer;
    testing::internal::CaptureStderr();
    ASSERT_EQ(0, Run({stopped, Mode(3, 8, 3)}));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(0, QuassetLastFailure()) << said;
    EXPECT_NE(std::string::npos, said.find("The scan was cancelled")) << said;
    EXPECT_EQ(std::string::npos, said.find("could not start")) << said;
    EXPECT_EQ(2, S().starts);
    EXPECT_TRUE(ReadTiff(Out("Scan.tif")).ok) << said;
    std::filesystem::remove(Out("Scan.tif"));
  }
}

// A scan that cannot start says why in the words of what failed: a disk
// too full for the scan, a scan whose steps are missing.
TEST_F(HostTest, AScanThatCannotStartSaysWhatFailed) {
  const struct {
    SInt16 code;
    const char* said;
  } cases[] = {
      {kAcqNoDiskSpace, "Quasset: The scan could not start: There is not enough disk space for the scan. Make room on the disk of "
              "the working folder chosen in More Preferences, or make the frame or the resolution smaller. (-9205)"},
      {kSMNoModuleTable, "Quasset: The scan could not start: The steps of this scan could not be found. Reinstall the scanner "
              "software. (-9312)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    S() = Script{};
    Image failed = Mode(3, 8, 3);
    failed.startAnswer = c.code;
    testing::internal::CaptureStderr();
    Run({failed});
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(c.code, QuassetLastFailure());
    EXPECT_NE(std::string::npos, said.find(c.said)) << said;
  }
}

// Replacing the chosen file: nothing is deleted before the scan; a failed
// scan leaves the old file, a good one overwrites it.
TEST_F(HostTest, ReplacingOverwritesOnlyWithAWholeImage) {
  root_.WriteFile("scans/Scan.tif", "old");
  gAnswer.replaceAnswer = 1;
  Image bad = Mode(1, 8, 1);
  bad.failAtBand = 2;
  ASSERT_EQ(0, Run({bad}));
  EXPECT_EQ(1, S().starts);
  EXPECT_EQ("old", root_.ReadFile("scans/Scan.tif"));
  S() = Script{};
  ASSERT_EQ(0, Run({Mode(1, 8, 1)}));
  EXPECT_TRUE(ReadTiff(Out("Scan.tif")).ok);
}

// The names in a folder, a line each.
std::string Listing(const std::string& folder) {
  std::string names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names += entry.path().filename().string() + "\n";
  return names;
}

// Names given to unattended runs in any script, and one longer than the
// settings' 63-byte name field, come back as given: the next run without
// a name, into another folder, writes under that name; and a numbered run
// whose start number is taken is refused, as for a short ASCII name, not
// moved on to the next number.
TEST_F(HostTest, AGivenNameInAnyScriptComesBackAndNumbersAsAnyOther) {
  struct Unattended {
    ~Unattended() {
      ResetAcquireHooks();
      SetQuassetUnattended(false);
    }
  } unattended;
  const std::string other = root_.Join("other");
  jobstest::MakeFolder(other);
  const auto run = [this](const std::string& folder, const std::string& name, bool numbered) {
    UnattendedScan scan;
    scan.folder = folder;
    scan.name = name;
    scan.answered = true;
    scan.numbering = numbered ? 1 : 0;
    scan.startNumber = numbered ? 1 : 0;
    InstallUnattendedScan(scan);
    S() = Script{};
    EXPECT_EQ(0, Run({Mode(1, 8, 1)}));
    return QuassetLastFailure();
  };
  // ASCII, Japanese, Cyrillic, an emoji, a right-to-left override, 70 bytes.
  const std::string names[] = {"Photo",
                               "\xE3\x82\xB9\xE3\x82\xAD\xE3\x83\xA3\xE3\x83\xB3",
                               "\xD1\x81\xD0\xBA\xD0\xB0\xD0\xBD",
                               "\xF0\x9F\x93\xB7",
                               "\xE2\x80\xAEgpj",
                               std::string(70, 'l')};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(noErr, run(out_, name, false));
    EXPECT_TRUE(ReadTiff(Out(name + ".tif")).ok);
    EXPECT_EQ(noErr, run(other, "", false));
    EXPECT_TRUE(ReadTiff(other + "/" + name + ".tif").ok) << Listing(other);
    EXPECT_EQ(noErr, run(out_, name, true));
    EXPECT_EQ(dupFNErr, run(out_, name, true));
    EXPECT_TRUE(ReadTiff(Out(name + "_1.tif")).ok);
    EXPECT_FALSE(std::filesystem::exists(Out(name + "_2.tif")));
    std::filesystem::remove_all(other);
    jobstest::MakeFolder(other);
  }
}

// A scan refused in the save dialog writes nothing and the program ends.
TEST_F(HostTest, CancelledSaveDialogScansNothing) {
  gAnswer.save = false;
  ASSERT_EQ(0, Run({Mode(3, 8, 3)}));
  EXPECT_EQ(0, S().starts);
  EXPECT_TRUE(std::filesystem::is_empty(out_));
}

// The user's own list and target, as the preferences dialog leaves them,
// with the save dialog's send box as given: a viewer that notes the files
// it is started with.
class HandOverTest : public HostTest {
 protected:
  HandOverTest() { setenv("TB_LAUNCH_PROBE_OUT", root_.Join("args.txt").c_str(), 1); }
  ~HandOverTest() override {
    unsetenv("TB_LAUNCH_PROBE_OUT");
    ProcessSerialNumber psn{0, kNoProcess};
    std::vector<ProcessSerialNumber> launched;
    while (GetNextProcess(&psn) == noErr) launched.push_back(psn);
    for (ProcessSerialNumber& p : launched) TBWaitForProcess(&p, nullptr);
  }
  void StoreViewer(SInt16 send) {
    const std::string probe = TBInstalledPath(kTBInstallPrograms, "launch_probe");
    StoreTarget("viewer.desktop", "[Desktop Entry]\nType=Application\nName=Viewer\nExec=" + probe + " %F\n", send);
  }
  // The desktop entry `file` holding `entry`, as the list's only one and
  // the target.
  void StoreTarget(const char* file, const std::string& entry, SInt16 send) {
    root_.WriteFile(file, entry);
    FSSpec app{};
    ASSERT_EQ(noErr, PathToFSSpec(root_.Join(file).c_str(), &app));
    QSSETHeader prefs{};
    GetQSSETDefaultHeader(&prefs);
    prefs.setFSSpec(qsset::AppEntry(0), app);
    prefs.setFSSpec(qsset::kTargetApp, app);
    prefs.setS16(qsset::kSendToApp, send);
    ASSERT_EQ(noErr, SaveQuassetPreference(&prefs));
  }
  static std::vector<long> Batches() {
    std::vector<long> batches;
    for (const auto& e : TBUITestEffects())
      if (e.kind == kTBEffectLaunch) batches.push_back(e.value);
    return batches;
  }
  static SInt16 StoredSend() {
    QSSETHeader prefs{};
    GetQuassetPreference(&prefs);
    return prefs.s16(qsset::kSendToApp);
  }
};

// With the send flag, files go to the confirmed target application in
// batches of ten: 1 to 10 as soon as the tenth is written, the rest at the
// end of the chain; the confirmation is asked once.
TEST_F(HandOverTest, FilesAreHandedOverInBatchesOfTen) {
  StoreViewer(0);
  gAnswer.numbering = 1;
  gAnswer.send = 1;
  gAnswer.startNumber = 1;
  TBUITestAnswerAlert(kAlertStdAlertOKButton);
  std::vector<Image> chain(12, Mode(1, 8, 1));
  for (std::size_t i = 0; i < chain.size(); ++i) {
    chain[i].again = i + 1 < chain.size();
    chain[i].startScan = i == 0;
  }
  ASSERT_EQ(0, Run(chain));
  EXPECT_EQ((std::vector<long>{10, 2}), Batches());
  EXPECT_EQ(1u, TBUITestCountEffects(kTBEffectAlert));
}

// Answers from the arguments hand the files over exactly when they say
// so, whatever send box the person's save dialog left stored, and leave
// that box as it was; a person's answer stores what the box showed.
struct SendCase {
  const char* name;
  bool fromArguments;
  SInt16 stored, send;
  std::vector<long> batches;
  SInt16 storedAfter;
};

class SendAnswers : public HandOverTest, public ::testing::WithParamInterface<SendCase> {};

TEST_P(SendAnswers, HandOverAsTheAnswerSays) {
  const SendCase& c = GetParam();
  StoreViewer(c.stored);
  gAnswer.fromArguments = c.fromArguments;
  gAnswer.send = c.send;
  SetTargetConfirmed(true);
  ASSERT_EQ(0, Run({Mode(1, 8, 1)}));
  EXPECT_EQ(c.batches, Batches());
  EXPECT_EQ(c.storedAfter, StoredSend());
  EXPECT_EQ(0u, TBUITestCountEffects(kTBEffectAlert));
}

const SendCase kSendCases[] = {
    {"ArgumentsWithoutSendAfterAPersonsSend", true, 1, 0, {}, 1},
    {"ArgumentsWithSendKeepThePersonsBoxClear", true, 0, 1, {1}, 0},
    {"APersonsBoxIsStored", false, 1, 0, {}, 0},
};
INSTANTIATE_TEST_SUITE_P(Runs, SendAnswers, ::testing::ValuesIn(kSendCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An application that is not the user's own, or no application, receives nothing.
TEST_F(HandOverTest, OnlyTheUsersOwnApplicationReceivesFiles) {
  StoreTarget("tool.desktop", "[Desktop Entry]\nType=Link\nURL=file:///\n", 0);
  gAnswer.send = 1;
  ASSERT_EQ(0, Run({Mode(1, 8, 1)}));
  EXPECT_EQ(0u, TBUITestCountEffects(kTBEffectLaunch));
}

// The menu bar, the about box and the application's commands, played by
// the driver through the next-event callback as the framework calls it.
class HostMenus : public HostTest {
 protected:
  HostMenus() {
    InitQuassetMenus(0);
    gEvents.clear();
  }
  ~HostMenus() override {
    for (const SInt16 menu : {kAppMenu, kFileMenu, kEditMenu}) DisposeMenu(GetMenuHandle(menu));
  }
  // The framework's event procedure: it records what it is given.
  static SInt16 FrameworkProc(EventRecord* event) {
    gEvents.push_back(*event);
    return 0;
  }
  static EventRecord NextEvent() {
    EventRecord event{};
    GetNExtEventCallBackProc(SInt16(everyEvent), &event, 0, nullptr, FrameworkProc);
    return event;
  }
  static void Choose(SInt16 menu, MenuItemIndex item) {
    Rect title{}, row{};
    TBGetMenuTitleRect(menu, &title);
    TBGetPopUpMenuItemRect(GetMenuHandle(menu), SInt16(title.bottom + 1), title.left, 1, item, &row);
    const Point on{SInt16((row.top + row.bottom) / 2), SInt16(row.left + 20)};
    TBUITestMouseDownGlobal(Point{10, SInt16(title.left + 8)});
    TBUITestMouseMoveGlobal(on);
    TBUITestMouseUpGlobal(on);
  }

  TBUITestSession session_;
  static inline std::vector<EventRecord> gEvents;
};

TEST_F(HostMenus, TheMenuBarHoldsThreeMenus) {
  ASSERT_NE(GetMenuHandle(kAppMenu), nullptr);
  EXPECT_FALSE(IsMenuItemEnabled(GetMenuHandle(kFileMenu), 0));
  EXPECT_TRUE(IsMenuItemEnabled(GetMenuHandle(kAppMenu), kPreferencesItem));
  EXPECT_TRUE(IsMenuItemEnabled(GetMenuHandle(kEditMenu), kApplicationsItem));
  EXPECT_FALSE(IsMenuItemEnabled(GetMenuHandle(kEditMenu), 1));
  EXPECT_EQ(TBUITestSaveScreenPNG("quasset_menu_bar.png"), noErr);
}

TEST_F(HostMenus, TheAboutBoxShowsTheVersionUntilClose) {
  std::string version, button;
  Choose(kAppMenu, kAboutItem);
  TBUITestWhenIdle([&version, &button] {
    DialogRef about = GetDialogFromWindow(FrontWindow());
    ASSERT_NE(about, nullptr);
    DialogItemType type = 0;
    Handle h = nullptr;
    Rect box{};
    GetDialogItem(about, kAboutVersionItem, &type, &h, &box);
    Str255 text;
    GetDialogItemText(h, text);
    version.assign(reinterpret_cast<const char*>(text + 1), text[0]);
    ControlRef close = nullptr;
    GetDialogItemAsControl(about, ok, &close);
    Str255 title{};
    if (close) GetControlTitle(close, title);
    button.assign(reinterpret_cast<const char*>(title + 1), title[0]);
    TBUITestSaveWindowPNG(FrontWindow(), "quasset_about.png");
    // Keys other than Return, Enter and Escape (the window manager's close
    // box) and a click off Close leave it open; Close ends it.
    TBUITestPressKey(kVK_Space, ' ');
    TBUITestClick(FrontWindow(), Point{20, 20});
    TBUITestWhenIdle([] {
      ASSERT_NE(FrontWindow(), nullptr);
      Rect r{};
      ControlRef c = nullptr;
      GetDialogItemAsControl(GetDialogFromWindow(FrontWindow()), ok, &c);
      GetControlBounds(c, &r);
      TBUITestClick(FrontWindow(), Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)});
    });
  });
  // The press in the menu bar is consumed: a null event is handed back at
  // once; Close tracked its own click to the release.
  EXPECT_EQ(NextEvent().what, nullEvent);
  EXPECT_EQ(NextEvent().what, nullEvent);
  // The version --version says, made from the one the build is given.
  EXPECT_EQ("Quasset (scanner-suite) " + version + "\n", VersionLine("Quasset"));
  EXPECT_EQ(button, "Close");
  EXPECT_EQ(FrontWindow(), nullptr);
  EXPECT_EQ(TBGetHilitedMenu(), 0);
}

TEST_F(HostMenus, CommandQGoesToTheFrameworkFirst) {
  TBUITestPressKey(0x0C, 'q', cmdKey);
  const EventRecord event = NextEvent();
  EXPECT_EQ(event.what, keyDown);
  ASSERT_EQ(gEvents.size(), 1u);
  EXPECT_EQ(gEvents[0].what, keyDown);
  // Q without the Command key is handed back only.
  gEvents.clear();
  TBUITestPressKey(0x0C, 'q');
  EXPECT_EQ(NextEvent().what, keyDown);
  EXPECT_TRUE(gEvents.empty());
}

TEST_F(HostMenus, TheQuitCommandSavesAndClosesTheFramework) {
  GetQSSETDefaultHeader(&gStHeader);
  const EventTypeSpec command{kEventClassCommand, kEventCommandProcess};
  EventHandlerRef handler = nullptr;
  ASSERT_EQ(InstallApplicationEventHandler(QSSET_AppEventHandler, 1, &command, nullptr, &handler), noErr);
  Choose(kAppMenu, kQuitItem);
  // The choice ends the wait: the key typed after it is still queued.
  TBUITestPressKey(TBUITestKeyCodeOf('x'), 'x');
  EXPECT_EQ(NextEvent().what, nullEvent);
  ASSERT_EQ(gEvents.size(), 1u);
  EXPECT_EQ(gEvents[0].what, keyDown);
  EXPECT_EQ(gEvents[0].message, kQuitKeyMessage);
  EXPECT_EQ(gEvents[0].modifiers, cmdKey);
  QSSETHeader saved{};
  EXPECT_EQ(GetQuassetPreference(&saved), 0);
  EXPECT_EQ(std::memcmp(saved.bytes, gStHeader.bytes, kQSSETHeaderSize), 0);
  EXPECT_EQ(NextEvent().what, keyDown);
  // The preferences command opens the preferences dialog.
  std::string title;
  TBUITestChooseCommand(kHICommandPreferences);
  TBUITestWhenIdle([&title] {
    Str255 text;
    GetWTitle(FrontWindow(), text);
    title.assign(reinterpret_cast<const char*>(text + 1), text[0]);
    TBUITestPressKey(kVK_Escape, 27);
  });
  NextEvent();
  EXPECT_EQ(title, "Quasset Preferences");
  RemoveEventHandler(handler);
}

// The Edit menu's commands chosen with the mouse act on the focused text
// field of the window in front as their keys do, and are greyed where the
// field could not take them.
class HostEditMenu : public HostMenus {
 protected:
  HostEditMenu() {
    const Rect bounds{80, 40, 200, 340};
    window_ = NewCWindow(nullptr, &bounds, reinterpret_cast<ConstStr255Param>("\x04" "Edit"), true, documentProc,
                         kFirstWindowOfClass, false, 0);
    ChangeWindowAttributes(window_, kWindowStandardHandlerAttribute, 0);
    SelectWindow(window_);
    const Rect box{20, 20, 40, 220};
    field_ = NewControl(window_, &box, reinterpret_cast<ConstStr255Param>(""), true, 0, 0, 1, kControlEditTextProc, 0);
    SetKeyboardFocus(window_, field_, kControlEditTextPart);
    TBUITestRunQueuedEvents();
    ClearCurrentScrap();
  }
  ~HostEditMenu() override { DisposeWindow(window_); }
  void Set(const std::string& text, SInt16 start, SInt16 end) {
    SetControlData(field_, 0, kControlEditTextTextTag, Size(text.size()), text.data());
    const ControlEditTextSelectionRec selection{start, end};
    SetControlData(field_, 0, kControlEditTextSelectionTag, sizeof selection, &selection);
  }
  std::string Text() const {
    char buffer[64];
    Size size = 0;
    GetControlData(field_, 0, kControlEditTextTextTag, sizeof buffer, buffer, &size);
    return std::string(buffer, std::size_t(size));
  }
  // The Edit items enabled as the menu showed them when last opened: U, X,
  // C, V, L for Undo, Cut, Copy, Paste and Clear.
  static std::string Offered() {
    std::string offered;
    for (const auto& [item, letter] : {std::pair{1, 'U'}, {3, 'X'}, {4, 'C'}, {5, 'V'}, {6, 'L'}})
      if (IsMenuItemEnabled(GetMenuHandle(kEditMenu), MenuItemIndex(item))) offered += letter;
    return offered;
  }
  void ChooseEdit(MenuItemIndex item) {
    Choose(kEditMenu, item);
    NextEvent();
    TBUITestRunQueuedEvents();
  }
  WindowRef window_ = nullptr;
  ControlRef field_ = nullptr;
};

TEST_F(HostEditMenu, CutCopyPasteAndClearActOnTheFocusedField) {
  Set("2400 dpi", 0, 4);
  ChooseEdit(3);  // Cut
  EXPECT_EQ(Text(), " dpi");
  Set("x= dpi", 2, 2);
  ChooseEdit(5);  // Paste
  EXPECT_EQ(Text(), "x=2400 dpi");
  EXPECT_EQ(Offered(), "V") << "no selection: only Paste";
  Set("x=2400 dpi", 6, 10);
  ChooseEdit(4);  // Copy
  EXPECT_EQ(Text(), "x=2400 dpi");
  EXPECT_EQ(Offered(), "XCVL") << "a selection and the clipboard's text";
  std::string clipboard;
  ASSERT_TRUE(TBGetScrapText(&clipboard));
  EXPECT_EQ(clipboard, " dpi");
  ChooseEdit(6);  // Clear: the selection goes, the clipboard stays
  EXPECT_EQ(Text(), "x=2400");
  ASSERT_TRUE(TBGetScrapText(&clipboard));
  EXPECT_EQ(clipboard, " dpi");
  EXPECT_EQ(TBUITestSaveScreenPNG("quasset_edit_menu_used.png"), noErr);
}

// A name being edited in a window floating over the one in front (a job's
// name in the scan-job list) takes the Edit commands; once its edit has
// closed, the front window's field has them again.
TEST_F(HostEditMenu, ANameEditedInAFloatingWindowTakesTheCommands) {
  Set("300", 3, 3);
  const Rect bounds{220, 40, 300, 340};
  WindowRef list = nullptr;
  ASSERT_EQ(noErr, CreateNewWindow(kFloatingWindowClass, kWindowStandardFloatingAttributes | kWindowStandardHandlerAttribute,
                                   &bounds, &list));
  ShowWindow(list);
  const Rect box{20, 20, 40, 220};
  ControlRef name = NewControl(list, &box, reinterpret_cast<ConstStr255Param>(""), true, 0, 0, 1, kControlEditTextProc, 0);
  const std::string job = "Reflective Scan 2";
  SetControlData(name, 0, kControlEditTextTextTag, Size(job.size()), job.data());
  SetKeyboardFocus(list, name, kControlEditTextPart);
  const ControlEditTextSelectionRec number{16, 17};
  SetControlData(name, 0, kControlEditTextSelectionTag, sizeof number, &number);
  const auto nameText = [name] {
    char buffer[64];
    Size size = 0;
    GetControlData(name, 0, kControlEditTextTextTag, sizeof buffer, buffer, &size);
    return std::string(buffer, std::size_t(size));
  };
  ChooseEdit(4);  // Copy
  EXPECT_EQ(Offered(), "XCL") << "the name's selection";
  ChooseEdit(3);  // Cut
  EXPECT_EQ(nameText(), "Reflective Scan ");
  ChooseEdit(5);  // Paste
  ChooseEdit(5);
  EXPECT_EQ(nameText(), "Reflective Scan 22");
  EXPECT_EQ(Text(), "300") << "the front window's field is left as it was";
  // The edit closes: its field hides and lets the keyboard go.
  SetKeyboardFocus(list, name, kControlFocusNoPart);
  HideControl(name);
  Set("300", 0, 3);
  ChooseEdit(6);  // Clear
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(nameText(), "Reflective Scan 22");
  DisposeWindow(list);
}

TEST_F(HostEditMenu, CommandsNothingCanTakeAreGreyed) {
  Set("300", 0, 3);
  ChooseEdit(1);  // Undo: no field takes it
  EXPECT_EQ(Text(), "300");
  EXPECT_EQ(Offered(), "XCL") << "an empty clipboard gives nothing to paste";
  SetKeyboardFocus(window_, field_, kControlFocusNoPart);
  ChooseEdit(3);
  EXPECT_EQ(Text(), "300") << "no field has the keyboard";
  EXPECT_EQ(Offered(), "");
}

}  // namespace
}  // namespace hosttest

// SPDX-License-Identifier: GPL-3.0-or-later
// A person's run with the windows on the real framework, engine bundle and
// simulated scanner, without a display (the framework's interface runs end
// at once, as a person leaving it): the jobs an earlier run left unscanned,
// which the start offers and the host names as that run named its files,
// and the scan jobs the framework could not store as its windows ended.
// Cheap: frames of a fifth of an inch at 50 dpi.
#include "HostFixture.h"

#include <quasset/Failures.h>
#include <quasset/HostPrefs.h>

#include <glimmerset/AcquireHooks.h>
#include <glimmerset/ScanJobUtils.h>

#include <servicore/JobFiles.h>
#include <servicore/NewJobs.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UISB.h>

#include <testsupport/BuildTree.h>
#include <testsupport/ProfileFiles.h>

#include <toolbox/Controls.h>
#include <toolbox/Time.h>
#include <toolbox/USB.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace hosttest {
namespace {

constexpr double kUnitsPerInch = 144000;

// The jobs the windows hold as the run before left them: job k's frame is k
// fifths of an inch wide (10 k pixels at 50 dpi), so each file tells which
// job it was; the first `scanned` jobs were scanned (ticked again), the
// rest still queued for the scan that was interrupted.
struct LeftJobs {
  int jobs = 0, scanned = 0;
  // Something the person's folders meet while the windows are open.
  std::function<void(const std::string& jobFile)> meanwhile;
};
LeftJobs gLeft;

SInt16 HoldJobs(SInt16, UIPB*) {
  for (int k = 1; k <= gLeft.jobs; ++k) {
    Handle job = nullptr;
    Str255 name{};
    if (CIMCreateNewOneJob(&job, name) != 1 || !job) return -1;
    auto* s = reinterpret_cast<UISB*>(*job);
    s->setS16(uisb::kImageType, 2);
    s->setS16(uisb::kBitsPerChannel, 8);
    s->set32(uisb::kResolution, 50);
    const LONGRECT frame{0, 0, SInt32(k * kUnitsPerInch / 5), SInt32(kUnitsPerInch / 5)};
    s->setRect(uisb::kScanFrame, frame);
    s->setS32(uisb::kOutputWidth, frame.right);
    s->setS32(uisb::kOutputHeight, frame.bottom);
    s->setS16(uisb::kMarked, k <= gLeft.scanned ? kJobMarked : kJobQueued);
    SJDBAdd(job, name, nullptr);
    DisposeUISBHandle(job, 0xFFFFFFFF);
    FSSpec folder{};
    std::string path;
    if (gLeft.meanwhile && SJFGetWIDDir(&folder) == noErr && FSSpecToPath(&folder, &path) == noErr)
      gLeft.meanwhile(path + "/" + std::string(reinterpret_cast<const char*>(name + 1), name[0]));
  }
  return 0;
}

class WindowedScans : public HostTest {
 protected:
  WindowedScans() {
    testsupport::InstallProfiles(root_);
    const std::string engines = jobstest::MakerFolder(root_) + "/Support Bundles/Scanner_Drivers";
    std::filesystem::create_directories(engines);
    std::filesystem::copy(testsupport::BuildPath(ENGINE_BUNDLE), engines + "/EngineR26QT.se",
                          std::filesystem::copy_options::recursive);
    setenv("SUITE_USB", "simulated", 1);
    TBClockSetManual(false);
    // A person's save dialog: none may come for the jobs an earlier run
    // left (headless, it would end cancelled and nothing be scanned).
    SetSaveDialogProc(nullptr);
    gLeft = LeftJobs{};
  }
  ~WindowedScans() override {
    ResetAcquireHooks();
    TBUSBSetBackend(nullptr);
    unsetenv("SUITE_USB");
  }

  // One run of the person's windows, on the framework as a fresh process
  // has it (the splash and the search for jobs left allowed: a run's scan
  // turns them off for its next start); what it said on standard error.
  std::string RunWindows(int* answer = nullptr) {
    TBUSBSetBackend(nullptr);
    AcquireRecord record{};
    SInt16 allowed = 1, result = 0;
    ScannerServiceEntry(kSelShowAboutBox, &record, reinterpret_cast<long*>(&allowed), &result);
    testing::internal::CaptureStderr();
    const int ran = QuassetMain(ScannerServiceEntry);
    if (answer) *answer = ran;
    return testing::internal::GetCapturedStderr();
  }

  // The run that was interrupted: its jobs left in the list, and its
  // settings as it stored them (its folder and base name, numbering, the
  // jobs of its scan and the counter).
  void Interrupted(int jobs, int scanned, const std::string& name, bool numbering, SInt16 counter) {
    gLeft.jobs = jobs;
    gLeft.scanned = scanned;
    GetAcquireHooks().showUI = HoldJobs;
    RunWindows();
    ResetAcquireHooks();
    QSSETHeader r{};
    GetQSSETDefaultHeader(&r);
    QSSETSetSaveSpec(&r, SpecOf(Out(name)), name);
    r.setS16(qsset::kNumbering, numbering ? 1 : 0);
    r.setS16(qsset::kJobsInScan, SInt16(jobs));
    r.setS16(qsset::kNextNumber, counter);
    r.setS16(qsset::kExtensionFlag, 1);
    QSSETSetExtension(&r, ".tif");
    r.set32(qsset::kExportType, FourCC("TIFF"));
    ASSERT_EQ(noErr, SaveQuassetPreference(&r));
  }

  // The width of a TIFF file; 0 when it is none.
  static uint32_t Width(const std::string& path) {
    TIFF* tif = TIFFOpen(path.c_str(), "r");
    if (!tif) return 0;
    uint32_t width = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
    TIFFClose(tif);
    return width;
  }

  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(out_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// The framework's own interface runs (which show nothing here), and
// whether one was reached since the run began.
SInt16 (*gShowNothing)(SInt16, UIPB*) = nullptr;
bool gInterfaceShown = false;
SInt16 NoteInterface(SInt16 mode, UIPB* uipb) {
  gInterfaceShown = true;
  return gShowNothing(mode, uipb);
}

// The confirmation before a file is replaced, answered with item `item`
// once it is in front; its words in *said. It is the first window to come,
// before the framework shows its interface, which may wait for events
// before it: until then the answer is looked for again.
void AnswerReplace(SInt16 item, std::string* said) {
  TBUITestWhenIdle([item, said] {
    if (!FrontWindow()) {
      if (!gInterfaceShown) AnswerReplace(item, said);
      return;
    }
    DialogRef d = GetDialogFromWindow(FrontWindow());
    ControlRef replace = nullptr;
    Str255 title{};
    if (!d || GetDialogItemAsControl(d, 1, &replace) != noErr || (GetControlTitle(replace, title), title[0] != 7) ||
        std::string(reinterpret_cast<const char*>(title + 1), 7) != "Replace")
      return;
    DialogItemType type = 0;
    Handle text = nullptr;
    Rect box{};
    GetDialogItem(d, 3, &type, &text, &box);
    Str255 words{};
    GetDialogItemText(text, words);
    said->assign(reinterpret_cast<const char*>(words + 1), words[0]);
    TBUITestSaveWindowPNG(FrontWindow(), TBUITestPicturePath("quasset_left_jobs_replace").c_str());
    GetDialogItem(d, item, &type, &text, &box);
    TBUITestClick(FrontWindow(), Point{SInt16((box.top + box.bottom) / 2), SInt16((box.left + box.right) / 2)});
  });
}

// A batch interrupted after some of its files, resumed as the next start
// offers it: each job left is written under its own number, from the next
// free one on (the name a killed run reserved there and left empty taken
// back), the files before kept, and the counter goes on after the last.
// So is the last job of a batch whose numbering only its size asked for.
TEST_F(WindowedScans, AnInterruptedBatchResumedWritesEachJobUnderItsOwnNumber) {
  const struct {
    const char* name;
    int jobs, scanned;
    bool numbering;
  } cases[] = {{"numbered, two of four written", 4, 2, true}, {"a batch's last job", 3, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(out_);
    jobstest::MakeFolder(out_);
    for (int k = 1; k <= c.scanned; ++k) root_.WriteFile("scans/hires_" + std::to_string(k) + ".tif", "kept");
    // The killed run's own reservation of the next name, left empty.
    const pid_t killed = fork();
    ASSERT_GE(killed, 0);
    if (killed == 0) _exit(TBReserveName(Out("hires_" + std::to_string(c.scanned + 1) + ".tif").c_str()) == 0 ? 0 : 1);
    int status = -1;
    ASSERT_EQ(killed, waitpid(killed, &status, 0));
    ASSERT_EQ(0, status);
    Interrupted(c.jobs, c.scanned, "hires", c.numbering, SInt16(c.scanned + 1));

    TBUITestClearEffects();
    TBUITestAnswerAlert(1);  // scan the jobs the earlier run left
    const std::string said = RunWindows();
    ASSERT_EQ(1u, TBUITestCountEffects(kTBEffectAlert)) << said;
    for (int k = 1; k <= c.jobs; ++k) {
      const std::string file = Out("hires_" + std::to_string(k) + ".tif");
      if (k <= c.scanned)
        EXPECT_EQ("kept", root_.ReadFile("scans/hires_" + std::to_string(k) + ".tif"));
      else
        EXPECT_EQ(uint32_t(10 * k), Width(file)) << file << "\n" << said;
    }
    EXPECT_EQ(std::size_t(c.jobs), Files().size()) << said;
    QSSETHeader stored{};
    ASSERT_EQ(0, GetQuassetPreference(&stored));
    EXPECT_EQ(c.jobs + 1, stored.s16(qsset::kNextNumber));
  }
}

// The job an earlier run left under a name of the person's own, unnumbered:
// written there when it is free; where a file stands there, asked about
// before the scan, naming it: Cancel keeps the person's file and scans
// nothing, Replace writes the scan over it.
TEST_F(WindowedScans, ALeftJobsNameThatStandsIsAskedAboutBeforeTheScan) {
  const struct {
    const char* name;
    bool there;
    SInt16 answer;  // 1 Replace, 2 Cancel
    bool scanned;
  } cases[] = {{"free", false, 0, true}, {"there, kept", true, 2, false}, {"there, replaced", true, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(out_);
    jobstest::MakeFolder(out_);
    if (c.there) root_.WriteFile("scans/holiday.tif", "mine");
    Interrupted(1, 0, "holiday", false, 1);
    TBUITestClearEffects();
    TBUITestAnswerAlert(1);
    std::string asked;
    gShowNothing = GetAcquireHooks().showUI;
    gInterfaceShown = false;
    GetAcquireHooks().showUI = NoteInterface;
    if (c.answer) AnswerReplace(c.answer, &asked);
    const std::string said = RunWindows();
    ResetAcquireHooks();
    EXPECT_EQ(c.answer ? "\"holiday.tif\" exists already. Replace it?" : "", asked);
    EXPECT_EQ(0u, TBUITestPendingIdleActions());
    EXPECT_EQ((std::vector<std::string>{"holiday.tif"}), Files()) << said;
    if (c.scanned)
      EXPECT_EQ(10u, Width(Out("holiday.tif"))) << said;
    else
      EXPECT_EQ("mine", root_.ReadFile("scans/holiday.tif"));
  }
}

// Scan jobs the framework could not store as its windows ended (a folder
// came where a job's file goes) are said: on standard error and in an
// alert at the run's end, and in the last line of an ending by a signal or
// by the display going away, which never says them saved; with the
// settings not saved either, neither is said saved.
TEST_F(WindowedScans, ScanJobsThatCouldNotBeStoredAreSaidAtTheEnding) {
  const struct {
    const char* name;
    bool settingsUnread;
    const char *bySignal, *byDisplay;
  } cases[] = {
      {"settings saved", false, "ended by signal 15 (Terminated) as by Quit; the settings are saved, but not the scan jobs",
       "the display went away; the settings and window places are saved, but not the scan jobs"},
      {"settings not saved", true, "ended by signal 15 (Terminated) as by Quit; neither the scan jobs nor the settings are saved",
       "the display went away; the window places are saved, but neither the scan jobs nor the settings"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(PrefPath(root_));
    if (c.settingsUnread) std::filesystem::create_directories(PrefPath(root_));
    std::string blocked;
    gLeft = LeftJobs{1, 1, [&blocked](const std::string& jobFile) {
                       blocked = jobFile;
                       std::filesystem::create_directories(jobFile);
                     }};
    GetAcquireHooks().showUI = HoldJobs;
    TBUITestClearEffects();
    ForgetQuassetRun();
    const std::string said = RunWindows();
    ASSERT_FALSE(blocked.empty());
    const std::string words = "The scan jobs were not saved (the next run starts from those before): \"" + blocked +
                              "\" could not be written";
    EXPECT_NE(std::string::npos, said.find("Quasset: " + words)) << said;
    std::vector<std::string> alerts;
    for (const TBEffect& e : TBUITestEffects())
      if (e.kind == kTBEffectAlert) alerts.push_back(e.text);
    EXPECT_TRUE(std::any_of(alerts.begin(), alerts.end(),
                            [&words](const std::string& a) { return a.find(words) != std::string::npos; }))
        << alerts.size() << " alerts";
    EXPECT_EQ(c.bySignal, QuassetWindowsEnded(SIGTERM));
    EXPECT_EQ(c.byDisplay, QuassetWindowsEnded(0));
    std::filesystem::remove_all(blocked);
  }
  std::filesystem::remove_all(PrefPath(root_));
}

}  // namespace
}  // namespace hosttest

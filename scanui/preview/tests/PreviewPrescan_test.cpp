// The prescan button of the preview window over the chart, through the
// test driver and the message bus: the selected jobs prescanned in turn on
// the simulated scanner, the preview after a prescan, and the clicks that
// start nothing.
#include "PipelineFixtures.h"
#include "PreviewWindowFixture.h"

#include <glimmerset/PreviewPrescan.h>
#include <glimmerset/PreviewThreads.h>

#include <servicore/JobFiles.h>
#include <servicore/PreviewFileCalls.h>

#include <toolbox/Time.h>

#include <filesystem>

namespace {

using namespace previewtest;


class PreviewPrescanTest : public PreviewWindowTest {
 protected:
  void SetUp() override {
    PreviewWindowTest::SetUp();
    GetWindowBodies() = WindowBodies{};
    PreviewWindowBodies(GetWindowBodies());
    // The bus and the busy flag as the window manager gives them.
    PreviewHooks hooks = GetPreviewHooks();
    hooks.CIMEvent = CIMEvent;
    hooks.PWCall = PWCall;
    hooks.WMPWIsBusy = []() -> SInt16 { return gPreviewWindow ? gPreviewWindow->busy : SInt16(0); };
    hooks.WM_GetPWDisplayRect = [](Rect* r) -> Boolean {
      GetDisplayArea(r);
      return true;
    };
    SetPreviewHooks(&hooks);
    // Prescanned images are kept by a file layer that takes every write.
    files_ = pipelinetest::NoPreviews();
    files_.SJFMWriteImageInfo = [](const FSSpec*, IMAGEBUF*, PREVIEWIMAGE*, Handle) -> SInt16 { return 0; };
    files_.SJFMWriteImageStart = files_.SJFMWriteImageInfo;
    files_.SJFMWriteImageContinue = [](Ptr, const Rect*, IMAGEBUF*, Handle) -> SInt16 { return 0; };
    files_.SJFMWriteImageFinish = [](Handle) -> SInt16 { return 0; };
    files_.SJFMWritePreviewHeader = [](const FSSpec*, const IMAGEBUF*, const PREVIEWIMAGE*) -> SInt16 { return 0; };
    SetPreviewFiles(&files_);
    SJFMInit();
    const std::string working = root_.Join("Context");
    std::filesystem::create_directories(working);
    FSSpec folder{};
    PathToFSSpec(working.c_str(), &folder);
    SJFSetWDir(&folder);
  }
  void TearDown() override {
    Finish();
    SetPreviewFiles(nullptr);
    ResetWindowBodies();
    PreviewWindowTest::TearDown();
    SJFMTerm();
  }
  // Lets the chain run; the scanner waits on the clock, moved on here.
  void Finish() {
    for (int i = 0; i < 200000 && (gPrescanMT || IsPreviewUpdateActive()); ++i) {
      TBClockAdvanceTicks(1);
      MThreadYieldCPU();
    }
  }
  // The job's preview is its own prescan.
  static bool Prescanned(SJDBJobID job) {
    UInt32 reference = 0;
    return SJDBGetJobRefCon(job, &reference) && (reference & kPVKindMask) == kPVKindPrescan;
  }
  PreviewFiles files_{};
};

TEST_F(PreviewPrescanTest, ThePrescanButtonPrescansEverySelectedJobInTurn) {
  const SJDBJobID b = AddJob(LONGRECT{3 * kUnitsPerInch, 3 * kUnitsPerInch, 4 * kUnitsPerInch, 4 * kUnitsPerInch});
  const SJDBJobID unselected = AddJob(LONGRECT{4 * kUnitsPerInch, kUnitsPerInch, 5 * kUnitsPerInch, 2 * kUnitsPerInch});
  SJDBSetCur(job_);
  SJDB_SetJobSelection(job_, 1);
  SJDB_SetJobSelection(b, 1);
  SJDB_SetJobSelection(unselected, 0);
  prefs_.setS16(uipb::kScannerControl, 0x2);
  ClickControl(gPreviewWindow->prescanButton);
  EXPECT_NE(nullptr, gPrescanMT) << "the chain runs";
  EXPECT_EQ(2, gPreviewWindow->busy);
  EXPECT_EQ(1, prefs_.s16(uipb::kCalibrationMode)) << "calibration asked for before the prescan";
  Finish();
  EXPECT_EQ(nullptr, gPrescanMT);
  EXPECT_TRUE(Prescanned(job_));
  EXPECT_TRUE(Prescanned(b));
  EXPECT_FALSE(Prescanned(unselected));
  EXPECT_EQ(kPWToolFrame, gPWCurrentTool);
  Picture("after_prescan");
}

TEST_F(PreviewPrescanTest, NothingStartsWhileBusyOrWithoutASelectedJob) {
  SJDB_SetJobSelection(job_, 1);
  gPreviewWindow->busy = 1;
  HandlePrescanClick();
  EXPECT_EQ(nullptr, gPrescanMT);
  EXPECT_FALSE(Prescanned(job_));
  EXPECT_EQ(0u, TBUITestCountEffects(kTBEffectAlert));
  gPreviewWindow->busy = 0;
  SJDB_SetJobSelection(job_, 0);
  TBUITestAnswerAlert(1);
  ClickControl(gPreviewWindow->prescanButton);
  EXPECT_EQ(nullptr, gPrescanMT);
  EXPECT_EQ(1u, TBUITestCountEffects(kTBEffectAlert));
  EXPECT_FALSE(Prescanned(job_));
}

TEST_F(PreviewPrescanTest, AFailedPrescanBringsBackTheJobWhoseImageThePreviewHeld) {
  const SJDBJobID b = AddJob(LONGRECT{3 * kUnitsPerInch, 3 * kUnitsPerInch, 4 * kUnitsPerInch, 4 * kUnitsPerInch});
  PREVIEWIMAGE* image = PRVMGetPreviewImage();
  const UInt32 saved = image->job;
  image->job = job_;
  SJDBSetCur(b);
  // The preview is asked to show the job it held again.
  static long asked[2];
  asked[0] = asked[1] = -2;
  GetWindowBodies().WMPWDoViewChanged = [](long job, long previous) {
    asked[0] = job;
    asked[1] = previous;
  };
  HandlePostPrescanClick(-1);
  EXPECT_EQ(job_, SJDBGetCur());
  EXPECT_EQ(b, image->job);
  EXPECT_EQ(long(job_), asked[0]);
  EXPECT_EQ(long(b), asked[1]);
  EXPECT_TRUE(SJDB_IsJobSelected(job_));
  image->job = saved;
}

TEST_F(PreviewPrescanTest, ADoubleClickInTheCurrentFramePrescansIt) {
  SJDB_JobSelect(1, job_);
  const LONGRECT frame = Job()->rect(uisb::kScanFrame);
  Rect r{};
  PRVM_IURect2PWRect(&frame, nullptr, &r, 0);
  Buffer2UIRect(&r);
  const Point at{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
  gPWCurrentCursor = kPWCursorMoveFrame;
  Click(at);
  EXPECT_EQ(nullptr, gPrescanMT) << "one click only moves";
  Click(at);
  EXPECT_NE(nullptr, gPrescanMT);
  Finish();
  EXPECT_TRUE(Prescanned(job_));
  // Once the job's prescan is kept under its View-menu item, a double
  // click shows it instead of prescanning again.
  UInt32 reference = 0;
  SJDBGetJobRefCon(job_, &reference);
  SJDBSetJobRefCon(job_, (reference & 0xFFFFFF) | 1u << 24 | kPVStateStored | kPVKindPrescan);
  TBUITestClearEffects();
  TBUITestAdvanceTicks(GetDblTime() + 1);
  Click(at);
  Click(at);
  EXPECT_EQ(nullptr, gPrescanMT);
  EXPECT_EQ(0u, TBUITestCountEffects(kTBEffectAlert));
  gPWCurrentCursor = 0;
}

}  // namespace

// The settings window set up from its resources over the current job, in
// both tool modes, and edited as a person does: clicks into its fields and
// typed keys, routed as the window manager routes them.
#include <glimmerset/MultiEdit.h>
#include <glimmerset/SettingFlags.h>
#include <glimmerset/SettingsWindow.h>

#include "SettingTextFields.h"
#include "WindowFixture.h"
#include "WindowMenus.h"
#include "WindowRecords.h"

#include <servicore/ErrorAlerts.h>
#include <servicore/FrameEngine.h>
#include <servicore/ScanPolicy.h>
#include <servicore/ScannerAccess.h>

#include <testsupport/ResourceFiles.h>

#include <toolbox/Resources.h>
#include <toolbox/UITestDriver.h>

#include <cstdlib>
#include <string>

namespace wmtest {
namespace {

using namespace uisb;

constexpr UInt32 kDiceCapability = 160;
constexpr SInt32 kInch = 144000;

UInt32 MinScan() { return 50; }
UInt32 MaxScan() { return 9600; }
UInt32 MaxPreview() { return 600; }
UInt32 MaxScaling() { return 1600; }
constexpr ScanPolicy kPolicy{MinScan, MaxScan, MaxPreview, MaxScaling, nullptr};

class SettingsWindowSetupTest : public WindowTest {
 protected:
  void SetUp() override {
    SetErrorMessageDlgFeature(0);
    // A 1200-dpi scan bed of 8.5 by 11.7 inches, resolutions 50 to 9600.
    SetScanPolicy(&kPolicy);
    const ESCANFRAMECAP cap{1200, 0, 0, 10199, 14039};
    const _ERANGE range{50, 9600, 1};
    FEInitFrameEngineForScanner(&cap, &range, nullptr, nullptr);
    const SInt16 optical = 1200;
    FEInitFrameEngineOpticalRes(&optical);
    job_ = AddJob("First");
    SJDBSetCur(job_);
    // A 4 by 6 inch frame at 300 dpi, delivered at its own size.
    Job().setRect(kScanFrame, LONGRECT{0, 0, 4 * 144000, 6 * 144000});
    Job().setS32(kOutputWidth, 4 * 144000);
    Job().setS32(kOutputHeight, 6 * 144000);
    Job().set32(kResolution, 300);
    InstallSettingWindowBodies();
  }
  void TearDown() override {
    if (gSettingWindow) {
      if (gSettingWindow->window) DisposeT2WindowReference(gSettingWindow->window);
      std::free(gSettingWindow);
      gSettingWindow = nullptr;
    }
    if (gMECB.backupSettings) DisposeHandle(gMECB.backupSettings);
    gMECB = MultiEditControlBlock{};
    SetScannerAccess(nullptr);
    TermT3Menu();  // the popups' menus
    SetScanPolicy(nullptr);
    FETermFrameEngineForScanner();
  }

  void Open(SInt16 toolMode = 0) {
    gAIM.uipb.setS16(uipb::kAutoCorrectionMode, toolMode);
    gSettingWindow = static_cast<SettingWindowRecord*>(std::calloc(1, sizeof(SettingWindowRecord)));
    gSettingWindow->window = SetUpWindow(129);
    ASSERT_NE(gSettingWindow->window, nullptr);
    InitSettingWindow();
    ShowReferencedWindow(gSettingWindow->window);
    SelectReferencedWindow(gSettingWindow->window);
  }
  void Save(const char* name) {
    DrawControls(gSettingWindow->window);
    EXPECT_EQ(noErr, TBUITestSaveWindowPNG(gSettingWindow->window, TBUITestPicturePath(name).c_str()));
  }
  UISB& Job(SJDBJobID job = 0) {
    Handle h = nullptr;
    SJDBGetUISB(job ? job : job_, nullptr, &h);
    return *reinterpret_cast<UISB*>(*h);
  }
  // Selects the whole text of a field and types over it.
  void TypeInto(ControlRef field, const char* text) {
    ClickInto(field);
    TBUITestPressKey(TBUITestKeyCodeOf('a'), 'a', cmdKey);
    Route();
    Type(text);
  }
  // The text of the last alert shown, and whether it said error n.
  static bool AlertSaid(SInt16 n) {
    Str255 text{};
    GetErrorMessageString(n, text);
    const std::string message(reinterpret_cast<const char*>(text + 1), text[0]);
    for (const TBEffect& e : TBUITestEffects())
      if (e.kind == kTBEffectAlert && e.text.find(message.substr(message.find("++") == std::string::npos ? 0 : message.find("++") + 2)) != std::string::npos)
        return true;
    return false;
  }
  static std::string Text(ControlRef field) {
    char text[64];
    const SInt16 n = WMSWGetControlEditText(field, text, 63);
    return std::string(text, size_t(std::min<SInt16>(n, 63)));
  }
  // Clicks into a field and plays the events as the window manager routes
  // them: a click on an edit field moves the focus there, keys go to the
  // settings window's key handler.
  void ClickInto(ControlRef field) {
    Rect r{};
    GetControlBounds(field, &r);
    TBUITestClick(gSettingWindow->window, Point{SInt16((r.top + r.bottom) / 2), SInt16(r.right - 4)});
    Route();
  }
  void Type(const char* text) {
    TBUITestTypeText(text);
    Route();
  }
  void Press(UInt8 c) {
    TBUITestPressKey(TBUITestKeyCodeOf(char(c)), c);
    Route();
  }
  void Route() {
    for (EventRecord& e : TBUITestRunQueuedEvents()) {
      if (e.what == keyDown || e.what == autoKey) {
        DoTEKey(&e);
      } else if (e.what == mouseDown) {
        Point local = e.where;
        SetPortWindowPort(gSettingWindow->window);
        GlobalToLocal(&local);
        ControlRef hit = FindControlUnderMouse(local, gSettingWindow->window, nullptr);
        if (SWEditFieldFlag(hit)) SwitchToNewArea(gSettingWindow->window, hit);
      }
    }
  }

  SJDBJobID job_ = 0;
};

TEST_F(SettingsWindowSetupTest, BuildsEveryControlForTheClassicTools) {
  Open(0);
  const SettingWindowRecord& w = *gSettingWindow;
  for (ControlRef c : {w.rootControl, w.jobMenu, w.imageTypeMenu, w.resolutionUnitMenu, w.rulerUnitMenu,
                       w.frameSizeLockButton, w.outputSizeLockButton, w.proportionLockButton, w.resolutionMenu,
                       w.rotateButton, w.scanFrameMenu, w.scalingMenu, w.outputMenu, w.jobSizeText, w.profileMenu,
                       w.imageCategoryMenu, w.samplingMenu, w.expandButton, w.autoCorrectionCheckBox,
                       w.oneShotCorrectionButton, w.acrCheckBox, w.resetButton, w.bottomSeparator, w.filmTypeMenu,
                       w.thresholdButton, w.lchToneCurveMenu, w.selectiveColorButton})
    EXPECT_NE(c, nullptr);
  for (int i = 0; i < 6; ++i) EXPECT_NE(w.*kSWEditFields[i], nullptr) << i;
  EXPECT_EQ(w.frameWidthField, w.frameWidthEdit);
  EXPECT_EQ(w.outputHeightField, w.outputHeightEdit);
  for (ControlRef twin : {w.frameWidthText, w.frameHeightText, w.outputWidthText, w.outputHeightText}) {
    ASSERT_NE(twin, nullptr);
    EXPECT_FALSE(IsControlVisible(twin));
  }
  EXPECT_EQ(w.diceIcon, nullptr) << "no scanner offers Digital ICE here";
  EXPECT_EQ(w.diceMenu, nullptr);
  EXPECT_EQ(w.textAreaActive, 1);
  EXPECT_EQ(GetControlMaximum(w.frameSizeLockButton), 2);
  ControlRef focus = nullptr;
  GetKeyboardFocus(w.window, &focus);
  EXPECT_EQ(focus, w.resolutionEdit);
  EXPECT_EQ(w.focusTextControl, w.resolutionEdit);
  EXPECT_TRUE(IsControlVisible(w.toneCurveButton));
  EXPECT_FALSE(IsControlVisible(w.lchToneCurveButton));
  EXPECT_FALSE(IsControlVisible(w.filmTypeMenu));
  ASSERT_NE(gMECB.backupSettings, nullptr);
  EXPECT_EQ(GetHandleSize(gMECB.backupSettings), kUISBSize);
  // The first value update filled the fields from the job.
  EXPECT_EQ(Text(w.resolutionEdit), std::to_string(Job().u32(kResolution)));
  EXPECT_FALSE(Text(w.frameWidthEdit).empty());
  EXPECT_NE(w.jobSizeString[0], 0);
  Save("settings_window_classic");
}

TEST_F(SettingsWindowSetupTest, LCHToolModeShowsTheLCHRows) {
  Open(1);
  const SettingWindowRecord& w = *gSettingWindow;
  EXPECT_TRUE(IsControlVisible(w.lchToneCurveButton));
  EXPECT_TRUE(IsControlVisible(w.selectiveColorMenu));
  EXPECT_FALSE(IsControlVisible(w.toneCurveButton));
  EXPECT_FALSE(IsControlVisible(w.colorCorrectionMenu));
  Rect a{}, b{};
  GetControlBounds(w.lchToneCurveButton, &a);
  GetControlBounds(w.lchWhiteBlackPointsButton, &b);
  EXPECT_NE(a.top, b.top) << "each row in its own place";
  Save("settings_window_lch");
}

TEST_F(SettingsWindowSetupTest, ScannerWithDigitalICEGetsItsControls) {
  ScannerAccess access = Scanner();
  access.IsScanner = []() -> SInt16 { return 1; };
  access.SECapAvail = [](SInt16 capability, UInt32, void*, SInt16* offered) -> SInt16 {
    if (offered) *offered = capability == SInt16(kDiceCapability);
    return 1;
  };
  SetScannerAccess(&access);
  Job().setS16(kDustRemoval, 1);
  Job().set16(kRestoreAuto, 1);
  Open(0);
  ASSERT_NE(gSettingWindow->diceMenu, nullptr);
  EXPECT_NE(gSettingWindow->diceIcon, nullptr);
  EXPECT_EQ(GetControlValue(gSettingWindow->diceMenu), 2);
  EXPECT_EQ(GetControlValue(gSettingWindow->acrCheckBox), 1);
}

TEST_F(SettingsWindowSetupTest, ASixteenthCharacterIsRefused) {
  Open(0);
  ClickInto(gSettingWindow->frameWidthEdit);
  WMSWSetControlEditText(gSettingWindow->frameWidthEdit, "", 0);
  Type("1234567890.12345");
  EXPECT_EQ(Text(gSettingWindow->frameWidthEdit), "1234567890.1234");
}

TEST_F(SettingsWindowSetupTest, ARejectedScalingIsRedUntilItsCommitReportsIt) {
  Open(0);
  const std::string outputBefore = Text(gSettingWindow->outputWidthEdit);
  TypeInto(gSettingWindow->scalingEdit, "0");
  EXPECT_TRUE(gSettingWindow->badValueFlags & kSWScalingEdit) << "the engine raised the scaling";
  EXPECT_EQ(Text(gSettingWindow->scalingEdit), "0") << "the field being typed in is not rewritten";
  EXPECT_NE(Text(gSettingWindow->outputWidthEdit), outputBefore) << "the dependent fields follow";
  EXPECT_EQ(Job().s32(kOutputWidth), 4 * kInch) << "the job takes the value only at the commit";
  EXPECT_EQ(gMECB.pendingEdit, 1);
  Save("settings_window_rejected_scaling");
  TBUITestClearEffects();
  TBUITestAnswerAlert(1);
  Press(9);  // Tab commits
  EXPECT_TRUE(AlertSaid(-14));
  EXPECT_EQ(gSettingWindow->badValueFlags, 0u);
  EXPECT_NE(Text(gSettingWindow->scalingEdit), "0") << "the engine's scaling replaces the typed one";
  EXPECT_LT(Job().s32(kOutputWidth), 4 * kInch);
  EXPECT_GT(Job().s32(kOutputWidth), 0);
  EXPECT_EQ(gMECB.pendingEdit, 0);
  EXPECT_LE(std::strlen(gSettingWindow->jobSizeString), 9u);
}

TEST_F(SettingsWindowSetupTest, AResolutionBeyondAnyNumberNeverReachesTheEngine) {
  Open(0);
  TypeInto(gSettingWindow->resolutionEdit, "99999999999");
  EXPECT_TRUE(gSettingWindow->badValueFlags & kSWResolutionEdit);
  TBUITestClearEffects();
  TBUITestAnswerAlert(1);
  Press(13);  // Return commits
  EXPECT_TRUE(AlertSaid(-15));
  EXPECT_EQ(Job().u32(kResolution), 300u) << "the refused value changed nothing";
  EXPECT_EQ(Text(gSettingWindow->resolutionEdit), "300");
}

TEST_F(SettingsWindowSetupTest, TheJobSizeTextStaysWithinItsRoom) {
  Open(0);
  // Interface strings whose kilobyte unit is longer than the record's room.
  std::string list = std::string("\x00\xB5", 2);  // 181 strings
  for (int i = 1; i <= 181; ++i) {
    const std::string item = i == 155 ? " kilobytes of image data" : "";
    list += char(item.size()) + item;
  }
  const std::string path = root_.Join("long-units.rsrc");
  ASSERT_EQ(noErr, testsupport::WriteResourceFile(path, {{FourCC("STR#"), 10000, "", list}}));
  FSSpec spec{};
  ASSERT_EQ(noErr, PathToFSSpec(path.c_str(), &spec));
  const SInt16 file = FSpOpenResFile(&spec, fsRdPerm);
  ASSERT_GT(file, 0);
  const Rect noPage{};
  BaseModule_Init(nullptr, &gAIM.uipb, file, 0, &noPage);
  TypeInto(gSettingWindow->resolutionEdit, "50");
  BaseModule_Init(nullptr, &gAIM.uipb, res_, 0, &noPage);
  CloseResFile(file);
  EXPECT_EQ(std::string(gSettingWindow->jobSizeString), "176 kilob");
}

TEST_F(SettingsWindowSetupTest, ACommitWritesTheEditedJobEvenAfterTheEngineServedAnother) {
  const SJDBJobID other = AddJob("Other");
  Job(other).setRect(kScanFrame, LONGRECT{kInch, kInch, 3 * kInch, 2 * kInch});
  SJDBSetCur(job_);
  Open(0);
  TypeInto(gSettingWindow->frameWidthEdit, "2");
  FEFrameFromUI(&Job(other), 0);  // another job through the shared engine
  Press(9);
  const LONGRECT frame = Job().rect(kScanFrame);
  EXPECT_EQ(frame.left, 0);
  EXPECT_EQ(frame.top, 0);
  EXPECT_EQ(frame.right, 2 * kInch);
  EXPECT_EQ(frame.bottom, 6 * kInch);
}

TEST_F(SettingsWindowSetupTest, AnOutputWidthReachesTheOtherJobsAsItIs) {
  const SJDBJobID twice = AddJob("Twice"), same = AddJob("Same");
  // Twice: a 2 by 3 inch frame delivered at 4 by 6 (200 %).
  Job(twice).setRect(kScanFrame, LONGRECT{0, 0, 2 * kInch, 3 * kInch});
  Job(twice).setS32(kOutputWidth, 4 * kInch);
  Job(twice).setS32(kOutputHeight, 6 * kInch);
  for (SJDBJobID j : {job_, twice, same}) SJDB_SetJobSelection(j, 1);
  SJDBSetCur(job_);
  Open(0);
  WMSWMEFindUpdateCtrlFlags(nullptr, nullptr);
  ASSERT_EQ(gMECB.active, 1);
  TypeInto(gSettingWindow->outputWidthEdit, "5");
  EXPECT_EQ(Job(twice).s32(kOutputWidth), 4 * kInch) << "nothing is copied while typing";
  Press(9);
  EXPECT_EQ(Job().s32(kOutputWidth), 5 * kInch);
  EXPECT_EQ(Job(twice).s32(kOutputWidth), 5 * kInch) << "the edited output width itself";
  EXPECT_EQ(Job(same).s32(kOutputWidth), 5 * kInch);
  Save("settings_window_three_jobs");
}

}  // namespace
}  // namespace wmtest

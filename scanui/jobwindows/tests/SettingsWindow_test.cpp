// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window set up from its resources over the current job, in
// both tool modes, and edited as a person does: clicks into its fields and
// typed keys, routed as the window manager routes them.
#include "SettingWindowDriving.h"

#include <widgetry/YellowTags.h>

#include <servicore/FrameEngine.h>
#include <servicore/JobDatabase.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace wmtest {
namespace {

// Open(0) builds the window in classic mode, and the test then reads the window's record directly.
// Whether a control exists and whether it shows are checked separately: filmTypeMenu must be
// non-null and yet hidden, because controls that do not apply at the moment are built too.
TEST_F(SettingWindowTest, BuildsEveryControlForTheClassicTools) {
  Open(0);
  const SettingWindowRecord& w = *gSettingWindow;
  for (ControlRef c : {w.rootControl, w.jobMenu, w.imageTypeMenu, w.resolutionUnitMenu, w.rulerUnitMenu,
                       w.frameSizeLockButton, w.outputSizeLockButton, w.proportionLockButton, w.resolutionMenu,
                       w.rotateButton, w.scanFrameMenu, w.scalingMenu, w.outputMenu, w.jobSizeText, w.profileMenu,
                       w.imageCategoryMenu, w.samplingMenu, w.expandButton, w.autoCorrectionCheckBox,
                       w.oneShotCorrectionButton, w.acrCheckBox, w.resetButton, w.bottomSeparator, w.filmTypeMenu,
                       w.thresholdButton, w.lchToneCurveMenu, w.selectiveColorButton})
    EXPECT_NE(c, nullptr);
  // kSWEditFields holds pointers to members of the record, so each entry is resolved against the
  // open window. The six entries must lead to real controls before other tests type into them.
  for (int i = 0; i < 6; ++i) EXPECT_NE(w.*kSWEditFields[i], nullptr) << i;
  // For the frame and output sizes the "Field" pointer is the same control as the "Edit" one while
  // the size can be edited. The "Text" twin is a separate control that must exist but stay hidden.
  EXPECT_EQ(w.frameWidthField, w.frameWidthEdit);
  EXPECT_EQ(w.outputHeightField, w.outputHeightEdit);
  for (ControlRef twin : {w.frameWidthText, w.frameHeightText, w.outputWidthText, w.outputHeightText}) {
    ASSERT_NE(twin, nullptr);
    EXPECT_FALSE(IsControlVisible(twin));
  }
  // No scanner here has an infrared pass: the dust-removal controls are
  // there, inactive, and their help tag says why.
  for (ControlRef c : {w.diceIcon, w.diceCaption, w.diceMenu}) {
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(IsControlActive(c));
    Rect r{};
    GetControlBounds(c, &r);
    // The tag is looked up at the control's centre in window coordinates. Its text is a Pascal
    // string: byte 0 is the length and the characters start at byte 1.
    YTag** tag = FindYellowTagByPointInWindow(w.window, Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)});
    ASSERT_NE(tag, nullptr);
    const std::string text(reinterpret_cast<const char*>((*tag)->text + 1), (*tag)->text[0]);
    EXPECT_NE(text.find("no infrared pass"), std::string::npos) << text;
  }
  // Menu items count from 1, so value 1 is the first item. With kDustRemoval set to 1, the test
  // for a capable scanner expects 2.
  EXPECT_EQ(GetControlValue(w.diceMenu), 1);
  EXPECT_EQ(w.textAreaActive, 1);
  // A maximum of 2 gives the lock button three values: 0 open, 1 closed and 2 mixed.
  EXPECT_EQ(GetControlMaximum(w.frameSizeLockButton), 2);
  ControlRef focus = nullptr;
  GetKeyboardFocus(w.window, &focus);
  // The focus is kept in two places, the toolbox's own and focusTextControl in the record. They
  // have to agree once the window is up.
  EXPECT_EQ(focus, w.resolutionEdit);
  EXPECT_EQ(w.focusTextControl, w.resolutionEdit);
  EXPECT_TRUE(IsControlVisible(w.toneCurveButton));
  EXPECT_FALSE(IsControlVisible(w.lchToneCurveButton));
  EXPECT_FALSE(IsControlVisible(w.filmTypeMenu));
  ASSERT_NE(gMECB.backupSettings, nullptr);
  EXPECT_EQ(GetHandleSize(gMECB.backupSettings), kUISBSize);
  // The first value update filled the fields from the job.
  EXPECT_EQ(Text(w.resolutionEdit), std::to_string(Job().u32(kResolution)));
  EXPECT_EQ(Text(w.frameWidthEdit), "4.000");
  EXPECT_EQ(Text(w.outputHeightEdit), "6.000");
  EXPECT_EQ(Text(w.scalingEdit), "100.0") << "trailing zeros cut, one decimal kept";
  EXPECT_NE(w.jobSizeString[0], 0);
  Save("settings_window_classic");
}

// The pointer resting on a greyed dust-removal control brings up the tag
// that says why it is greyed.
TEST_F(SettingWindowTest, TheGreyedDustControlsSayWhyWhenThePointerRests) {
  Open(0);
  const SettingWindowRecord& w = *gSettingWindow;
  for (ControlRef c : {w.diceIcon, w.diceCaption, w.diceMenu}) {
    ASSERT_NE(c, nullptr);
    Rect r{};
    GetControlBounds(c, &r);
    // Effects pile up across the three controls. Without this clearing, the tag shown for one
    // control could satisfy the check for the next.
    TBUITestClearEffects();
    TBUITestMouseHoverGlobal(
        TBUITestLocalToGlobal(w.window, Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)}));
    // The first Route hands on the pointer's move. The second comes after 0.6 simulated seconds,
    // when the pointer has rested long enough for the tag to be expected.
    Route();
    TBUITestAdvanceSeconds(0.6);
    Route();
    std::string shown;
    // The loop runs on to the end, so the last help tag recorded is the one compared.
    for (const TBEffect& e : TBUITestEffects())
      if (e.kind == kTBEffectHelpTag) shown = e.text;
    EXPECT_NE(shown.find("no infrared pass"), std::string::npos) << "control at " << r.left << "," << r.top << ": "
                                                                << shown;
    if (c == w.diceMenu) EXPECT_EQ(noErr, TBUITestSaveScreenPNG(TBUITestPicturePath("settings_dust_reason").c_str()));
  }
}

// The lock buttons wear the padlock faces of the framework's icon files:
// open and closed show the padlock's gold body, mixed a grey one.
TEST_F(SettingWindowTest, TheLockButtonsShowTheirFaces) {
  Open(0);
  SettingWindowRecord& w = *gSettingWindow;
  struct Case {
    SInt16 state;
    bool gold;
  };
  // The three states are set directly through the button's setup call, so no jobs with locked or
  // differing frames are needed to reach the mixed face.
  for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
    WMSWSetupFrameLockButton(w.frameSizeLockButton, 135, c.state, &w.frameSizeLockIcon);
    // The button has to be drawn before its pixels can be sampled, and GetCPixel reads from the
    // current port, which is why the window's port is set below.
    DrawControls(w.window);
    Rect r{};
    GetControlBounds(w.frameSizeLockButton, &r);
    SetPortWindowPort(w.window);
    RGBColor body{};
    // Left of the keyhole, in the padlock's body.
    GetCPixel(SInt16((r.left + r.right) / 2 - 4), SInt16((r.top + r.bottom) / 2 + 2), &body);
    // Colour components run to 0xFFFF. Gold is taken as red above three quarters (0xC000) with
    // blue below one quarter (0x4000). Grey has equal red and blue, and the upper limit on red
    // keeps a white background from passing as grey.
    if (c.gold) {
      EXPECT_GT(body.red, 0xC000) << "state " << c.state;
      EXPECT_LT(body.blue, 0x4000) << "state " << c.state;
    } else {
      EXPECT_EQ(body.red, body.blue) << "state " << c.state;
      EXPECT_LT(body.red, 0xC000) << "state " << c.state;
    }
    Save(c.state == 0 ? "settings_lock_open" : c.state == 1 ? "settings_lock_closed" : "settings_lock_mixed");
  }
}

TEST_F(SettingWindowTest, SizesInPixelsAreWholeNumbers) {
  // The unit is set before Open because the first value update, which fills the fields, runs while
  // the window is being opened.
  gAIM.uipb.setS16(uipb::kRulerUnit, -1);
  Open(0);
  // The job's frame is 4 by 6 inches, and at 300 pixels to the inch that makes 1200 across and
  // 1800 down, shown without decimals.
  EXPECT_EQ(Text(gSettingWindow->frameWidthEdit), "1200");
  EXPECT_EQ(Text(gSettingWindow->outputHeightEdit), "1800");
  char unit[16];
  WMSWGetControlStatText(gSettingWindow->rulerUnitMenu, unit, 15);
  EXPECT_STREQ(unit, "Pixels");
  EXPECT_EQ(GetControlValue(gSettingWindow->rulerUnitMenu), 6);
}

TEST_F(SettingWindowTest, LCHToolModeShowsTheLCHRows) {
  Open(1);
  const SettingWindowRecord& w = *gSettingWindow;
  EXPECT_TRUE(IsControlVisible(w.lchToneCurveButton));
  EXPECT_TRUE(IsControlVisible(w.selectiveColorMenu));
  EXPECT_FALSE(IsControlVisible(w.toneCurveButton));
  EXPECT_FALSE(IsControlVisible(w.colorCorrectionMenu));
  Rect a{}, b{};
  // Both rectangles start out zeroed, so if neither were filled in, the tops would be equal and
  // the check below would fail instead of passing by accident.
  GetControlBounds(w.lchToneCurveButton, &a);
  GetControlBounds(w.lchWhiteBlackPointsButton, &b);
  EXPECT_NE(a.top, b.top) << "each row in its own place";
  Save("settings_window_lch");
}

TEST_F(SettingWindowTest, ChoosingTheLCHToolsLaysTheirRowsOutAtOnce) {
  Open(0);
  const SettingWindowRecord& w = *gSettingWindow;
  // One window is switched to LCH and back again, so the second pass also shows that returning to
  // classic hides the LCH rows.
  for (SInt16 mode : {1, 0}) {
    // As the tool-mode menu and the preferences tell the windows.
    gAIM.uipb.setS16(uipb::kAutoCorrectionMode, mode);
    ASSERT_NE(GetMenuOwners().ToolModeLayout, nullptr);
    // Writing the mode alone does not move the rows. The layout runs through this hook, which must
    // be installed by the time the window is open.
    GetMenuOwners().ToolModeLayout();
    // No row of the other mode left showing, and no two rows on one line.
    EXPECT_EQ(mode == 1, IsControlVisible(w.lchGradationButton)) << mode;
    EXPECT_EQ(mode == 0, IsControlVisible(w.toneCurveButton)) << mode;
    std::vector<SInt16> tops;
    for (ControlRef c : {w.densityRangeButton, w.whiteBlackPointsButton, w.toneCurveButton, w.brightnessContrastButton,
                         w.colorCorrectionButton, w.filterButton, w.descreenButton, w.lchWhiteBlackPointsButton,
                         w.lchToneCurveButton, w.lchGradationButton, w.lchColorCastButton, w.lchSaturationButton,
                         w.selectiveColorButton}) {
      // Only rows that are showing count. A hidden row of the other mode may share a line with a
      // visible one, and a button that was not built is passed over.
      if (!c || !IsControlVisible(c)) continue;
      Rect r{};
      GetControlBounds(c, &r);
      EXPECT_EQ(std::count(tops.begin(), tops.end(), r.top), 0) << "two rows at " << r.top << ", mode " << mode;
      tops.push_back(r.top);
    }
    Save(mode ? "settings_window_switched_to_lch" : "settings_window_switched_to_classic");
  }
}

TEST_F(SettingWindowTest, ScannerWithDigitalICEGetsItsControls) {
  // The scanner's ability and the job's values go in before Open, since they decide how the
  // controls are set up. Dust removal 1 then selects menu item 2, and kRestoreAuto 1 ticks the
  // check box.
  Capable(true);
  Job().setS16(kDustRemoval, 1);
  Job().set16(kRestoreAuto, 1);
  Open(0);
  ASSERT_NE(gSettingWindow->diceMenu, nullptr);
  EXPECT_NE(gSettingWindow->diceIcon, nullptr);
  EXPECT_EQ(GetControlValue(gSettingWindow->diceMenu), 2);
  EXPECT_EQ(GetControlValue(gSettingWindow->acrCheckBox), 1);
  // The icon wears the ice crystal of its icon file: blue at its centre.
  DrawControls(gSettingWindow->window);
  Rect r{};
  GetControlBounds(gSettingWindow->diceIcon, &r);
  SetPortWindowPort(gSettingWindow->window);
  RGBColor centre{};
  GetCPixel(SInt16((r.left + r.right) / 2 - 1), SInt16((r.top + r.bottom) / 2 - 1), &centre);
  EXPECT_GT(centre.blue, centre.red);
  Save("settings_window_dust_removal");
}

// Another window brought forward takes the keyboard from the field being
// edited; bringing the settings window back gives it to that field again.
TEST_F(SettingWindowTest, ActivationGivesTheKeysBackToTheEditedField) {
  Open(0);
  SettingWindowRecord& w = *gSettingWindow;
  ClickInto(w.frameWidthEdit);
  WindowRef other = SetUpWindow(128);
  ASSERT_NE(other, nullptr);
  ShowReferencedWindow(other);
  SelectReferencedWindow(other);
  // Preset to the field, so that a call leaving its output alone would fail the null check below.
  ControlRef focus = w.frameWidthEdit;
  GetKeyboardFocus(w.window, &focus);
  EXPECT_EQ(focus, nullptr) << "the inactive window shows no caret";
  EXPECT_EQ(w.focusTextControl, w.frameWidthEdit) << "the field is remembered";
  Save("settings_window_inactive");

  SelectReferencedWindow(w.window);
  GetKeyboardFocus(w.window, &focus);
  EXPECT_EQ(focus, w.frameWidthEdit);
  // Coming back to the front must also make this window's port the current one, as later drawing
  // goes to whatever port is set.
  GrafPtr port = nullptr;
  GetPort(&port);
  EXPECT_EQ(port, GetWindowPort(w.window));
  Save("settings_window_reactivated");
  DisposeT2WindowReference(other);
}

// Every control the window shows, its whole bounds, lies inside the window
// (the window keeps its width whatever the tool mode).
void ExpectShownControlsInside(WindowRef window) {
  Rect port{};
  GetWindowPortBounds(window, &port);
  ControlRef root = nullptr;
  ASSERT_EQ(noErr, GetRootControl(window, &root));
  UInt16 count = 0;
  CountSubControls(root, &count);
  for (UInt16 i = 1; i <= count; ++i) {
    ControlRef c = nullptr;
    GetIndexedSubControl(root, i, &c);
    if (!c || !IsControlVisible(c)) continue;
    Rect r{};
    GetControlBounds(c, &r);
    Str255 title{};
    GetControlTitle(c, title);
    EXPECT_TRUE(r.left >= port.left && r.right <= port.right && r.top >= port.top && r.bottom <= port.bottom)
        << "control " << i << " \"" << std::string(reinterpret_cast<const char*>(title + 1), title[0]) << "\" at ("
        << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ") in a window " << port.right << " x "
        << port.bottom;
  }
}

TEST_F(SettingWindowTest, TheDustRemovalRowFitsTheWindowInBothToolModes) {
  Capable(true);
  for (SInt16 mode : {SInt16(0), SInt16(1)}) {
    SCOPED_TRACE(mode);
    // Each pass opens its own window, so the Close at the end of the loop must come before the
    // next Open.
    Open(mode);
    ASSERT_NE(gSettingWindow->diceMenu, nullptr);
    ASSERT_TRUE(IsControlVisible(gSettingWindow->diceMenu));
    ExpectShownControlsInside(gSettingWindow->window);
    if (mode == 1) Save("settings_window_dust_removal_lch");
    Close();
  }
}

TEST_F(SettingWindowTest, ASixteenthCharacterIsRefused) {
  Open(0);
  ClickInto(gSettingWindow->frameWidthEdit);
  WMSWSetControlEditText(gSettingWindow->frameWidthEdit, "", 0);
  // Sixteen characters are typed into an emptied field: ten digits, the point and five more.
  // Fifteen stay, so the final 5 is dropped. Tab is not pressed, so the number is not committed
  // and its range plays no part.
  Type("1234567890.12345");
  EXPECT_EQ(Text(gSettingWindow->frameWidthEdit), "1234567890.1234");
}

// A value typed out of its field's range changes nothing behind it while it
// is typed, and its commit (Tab) tells the person the field and its range;
// the field keeps the text, all of it selected, and the job stays as it was.
struct OutOfRange {
  const char* name;
  ControlRef SettingWindowRecord::*field;
  UInt32 flag;
  const char* typed;
  const char* said;  // the message's first sentence
};
// The rows cover both ends of a range, a negative number, and 99999999999, which does not fit in
// 32 bits and must still give the ordinary range message.
const OutOfRange kOutOfRange[] = {
    {"resolution_zero", &SettingWindowRecord::resolutionEdit, kSWResolutionEdit, "0",
     "The resolution must be from 50 dpi to 9600 dpi."},
    {"resolution_too_high", &SettingWindowRecord::resolutionEdit, kSWResolutionEdit, "99999",
     "The resolution must be from 50 dpi to 9600 dpi."},
    {"resolution_beyond_any_number", &SettingWindowRecord::resolutionEdit, kSWResolutionEdit, "99999999999",
     "The resolution must be from 50 dpi to 9600 dpi."},
    {"width_negative", &SettingWindowRecord::frameWidthEdit, kSWFrameWidth, "-3",
     "The scan frame's width must be from 0.042 in to 8.500 in."},
    {"height_too_large", &SettingWindowRecord::frameHeightEdit, kSWFrameHeight, "20",
     "The scan frame's height must be from 0.042 in to 11.700 in."},
    {"scaling_zero", &SettingWindowRecord::scalingEdit, kSWScalingEdit, "0",
     "The scaling must be from 16.67% to 1600.0%."},
};

TEST_F(SettingWindowTest, AValueOutOfRangeIsNamedWithItsRangeAndKeptForCorrecting) {
  for (const OutOfRange& c : kOutOfRange) {
    SCOPED_TRACE(c.name);
    Open(0);
    SettingWindowRecord& w = *gSettingWindow;
    ControlRef field = w.*c.field;
    // The texts are kept in the order of this list. The comparison after the commit walks the same
    // list with an index, so the two must stay in step.
    std::vector<std::string> shown;
    for (ControlRef other : {w.resolutionEdit, w.frameWidthEdit, w.frameHeightEdit, w.outputWidthEdit,
                             w.outputHeightEdit, w.scalingEdit})
      shown.push_back(Text(other));
    const std::string size = w.jobSizeString;
    // A copy by value, not a reference: it is the snapshot that the job's bytes are compared with
    // and later restored from.
    const UISB job = Job();
    Handle settings = nullptr;
    ASSERT_EQ(SJDBGetUISB(SJDBGetCur(), nullptr, &settings), 1);
    GrafPtr port = nullptr;
    GetPort(&port);

    TypeInto(field, c.typed);
    EXPECT_EQ(Text(field), c.typed);
    EXPECT_TRUE(w.badValueFlags & c.flag) << "shown in red";
    EXPECT_EQ(std::string(w.jobSizeString), size) << "nothing follows the value while it is typed";
    TBUITestClearEffects();
    // The answer is given ahead of the key press, because Tab raises the alert within Press and
    // nothing else could dismiss it there.
    TBUITestAnswerAlert(1);
    Press(9);  // Tab commits
    GrafPtr after = nullptr;
    GetPort(&after);
    EXPECT_EQ(after, port) << "the updates leave the port as they found it";
    EXPECT_FALSE(HGetState(settings) & kHandleLockedMask) << "and the job's settings unlocked";
    const std::string said = LastAlert();
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_NE(said.find(std::string("\"") + c.typed + "\""), std::string::npos) << said;
    Save((std::string("settings_window_out_of_range_") + c.name).c_str());

    EXPECT_EQ(w.focusTextControl, field) << "Tab stays in the field";
    EXPECT_EQ(Text(field), c.typed);
    const ControlEditTextSelectionRec sel = Selection(field);
    EXPECT_EQ(sel.selStart, 0);
    // The end of the selection is only required to reach the text's length, since a select-all may
    // report a larger end.
    EXPECT_GE(sel.selEnd, SInt16(std::strlen(c.typed)));
    EXPECT_TRUE(w.badValueFlags & c.flag);
    int i = 0;
    for (ControlRef other : {w.resolutionEdit, w.frameWidthEdit, w.frameHeightEdit, w.outputWidthEdit,
                             w.outputHeightEdit, w.scalingEdit}) {
      if (other != field) EXPECT_EQ(Text(other), shown[std::size_t(i)]) << "field " << i;
      ++i;
    }
    EXPECT_EQ(std::string(w.jobSizeString), size);
    EXPECT_EQ(std::memcmp(job.bytes, Job().bytes, sizeof job.bytes), 0) << "the job is untouched";

    // Corrected, the value is taken and Tab moves on.
    TBUITestClearEffects();
    // The refused text is still selected, so typing replaces it. The replacements lie within the
    // ranges: 50 %, 600 dpi or 2 inches.
    Type(c.flag == kSWScalingEdit ? "50" : c.flag == kSWResolutionEdit ? "600" : "2");
    Press(9);
    EXPECT_EQ(LastAlert(), "");
    EXPECT_NE(w.focusTextControl, field);
    EXPECT_EQ(w.badValueFlags & c.flag, 0u);
    EXPECT_NE(std::memcmp(job.bytes, Job().bytes, sizeof job.bytes), 0) << "the corrected value is the job's";
    // The next row has to start from the same job, so the corrected value is undone.
    std::memcpy(Job().bytes, job.bytes, sizeof job.bytes);
    Close();
  }
}

TEST_F(SettingWindowTest, TheJobSizeTextStaysWithinItsRoom) {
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
  // Points the base module at the file with the long unit, just for the typing below. The usual
  // file must be put back before this one is closed, or later string lookups would go to a closed
  // file.
  BaseModule_Init(nullptr, &gAIM.uipb, file, 0, &noPage);
  TypeInto(gSettingWindow->resolutionEdit, "50");
  BaseModule_Init(nullptr, &gAIM.uipb, res_, 0, &noPage);
  CloseResFile(file);
  // At 50 dpi the 4 by 6 inch frame is 200 by 300 pixels, which at three bytes each is 180000
  // bytes, or 176 after dividing by 1024 and rounding. The unit brings its own leading space and
  // is cut so that the text ends at nine characters.
  EXPECT_EQ(std::string(gSettingWindow->jobSizeString), "176 kilob");
}

// The other job's frame starts at (1, 1) inch and the edited one's at (0, 0). If the commit worked
// from what the engine last held, the left and top edges would come out at one inch instead of
// zero.
TEST_F(SettingWindowTest, ACommitWritesTheEditedJobEvenAfterTheEngineServedAnother) {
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

TEST_F(SettingWindowTest, ASelectionChangeMarksWhatTheJobsDifferIn) {
  const SJDBJobID other = AddJob("Other");
  Job(other).setRect(kScanFrame, LONGRECT{0, 0, 2 * kInch, 6 * kInch});
  SJDBSetCur(job_);
  Open(0);
  // The two frames are 4 by 6 and 2 by 6 inches, so of the two size flags only the width's may be
  // set. The flags are read after the CIM_UpdateSelection message, which follows each change of
  // selection.
  for (SJDBJobID j : {job_, other}) SJDB_SetJobSelection(j, 1);
  CIMCallSelf(CIM_UpdateSelection, kCIMSettings, 0, 0);
  EXPECT_EQ(gMECB.active, 1);
  EXPECT_EQ(gMECB.swDiffers & (kSWFrameWidth | kSWFrameHeight), kSWFrameWidth);
  SJDB_SetJobSelection(other, 0);
  CIMCallSelf(CIM_UpdateSelection, kCIMSettings, 0, 0);
  // With one job left selected there is nothing to compare, so multiple editing switches off and
  // its flags are cleared.
  EXPECT_EQ(gMECB.active, 0);
  EXPECT_EQ(gMECB.swDiffers, 0u);
}

TEST_F(SettingWindowTest, AnOutputWidthReachesTheOtherJobsAsItIs) {
  const SJDBJobID twice = AddJob("Twice"), same = AddJob("Same");
  // Twice: a 2 by 3 inch frame delivered at 4 by 6 (200 %).
  Job(twice).setRect(kScanFrame, LONGRECT{0, 0, 2 * kInch, 3 * kInch});
  Job(twice).setS32(kOutputWidth, 4 * kInch);
  Job(twice).setS32(kOutputHeight, 6 * kInch);
  // The edited job's frame size is locked: its output width changes its
  // scaling, which must not reach the others.
  Job().setS16(kFrameLock, 0x2);
  for (SJDBJobID j : {job_, twice, same}) SJDB_SetJobSelection(j, 1);
  SJDBSetCur(job_);
  Open(0);
  // The jobs were selected before the window opened and no selection message was sent, so the
  // multiple-editing state is worked out here by a direct call.
  WMSWMEFindUpdateCtrlFlags(nullptr, nullptr);
  ASSERT_EQ(gMECB.active, 1);
  TypeInto(gSettingWindow->outputWidthEdit, "5");
  EXPECT_EQ(Job(twice).s32(kOutputWidth), 4 * kInch) << "nothing is copied while typing";
  Press(9);
  EXPECT_EQ(Job().s32(kOutputWidth), 5 * kInch);
  EXPECT_EQ(Job().rect(kScanFrame).right, 4 * kInch) << "its frame is locked";
  EXPECT_EQ(Job(twice).s32(kOutputWidth), 5 * kInch) << "the edited output width itself";
  EXPECT_EQ(Job(same).s32(kOutputWidth), 5 * kInch);
  // Only the output width went over: each job keeps its own scaling and
  // derives its own frame, and no output height is copied.
  const LONGRECT frame = Job(twice).rect(kScanFrame);
  // Five inches at this job's own 200 % needs a frame of 2.5 inches. Had the edited job's new
  // scaling of 125 % (5 over 4) been copied, the frame would be 4 inches wide.
  EXPECT_EQ(frame.right - frame.left, 5 * kInch / 2);
  EXPECT_EQ(Job(twice).s32(kOutputHeight), 6 * kInch);
  Save("settings_window_three_jobs");
}

}  // namespace
}  // namespace wmtest

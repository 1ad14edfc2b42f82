// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window redrawn from the current job as the window manager
// redraws it (an update event), and clicked at its controls' places.
#include "SettingWindowDriving.h"

#include <glimmerset/SettingsMenus.h>
#include <glimmerset/WindowManager.h>

#include <testsupport/PascalStrings.h>

#include <toolbox/Menus.h>

#include <algorithm>

namespace wmtest {
namespace {

using SettingWindowDrawTest = SettingWindowTest;

// Each pass locks and then unlocks the frame size in one tool mode, so the job's lock bit is clear
// again when the next mode opens its own window. Clicks are checked against the job straight away,
// and the controls only after a redraw, because it is the redraw that carries the job's state back
// to them.
TEST_F(SettingWindowDrawTest, FrameSizeLockClickedOnAndOffInBothToolModes) {
  for (SInt16 mode : {SInt16(0), SInt16(1)}) {
    SCOPED_TRACE(mode);
    Open(mode);
    // The reference is taken inside the loop, after Open, since the record of the pass before has
    // been freed.
    SettingWindowRecord& w = *gSettingWindow;
    // The focus is placed in the width field first, so that finding it in the scaling field after
    // the redraw proves it moved.
    ClickInto(w.frameWidthEdit);
    ASSERT_EQ(w.focusTextControl, w.frameWidthEdit);
    ClickOn(w.frameSizeLockButton);
    EXPECT_EQ(Job().s16(kFrameLock) & 0x2, 0x2);
    Redraw();
    EXPECT_EQ(GetControlValue(w.frameSizeLockButton), 1);
    EXPECT_EQ(w.frameWidthField, w.frameWidthText) << "a locked size shows as text";
    EXPECT_TRUE(IsControlVisible(w.frameHeightText));
    EXPECT_FALSE(IsControlVisible(w.frameWidthEdit));
    EXPECT_EQ(w.focusTextControl, w.scalingEdit) << "the focus leaves the locked field";
    EXPECT_FALSE(IsControlActive(w.proportionLockButton));
    Save(mode ? "settings_frame_locked_lch" : "settings_frame_locked_classic");

    ClickOn(w.frameSizeLockButton);
    EXPECT_EQ(Job().s16(kFrameLock) & 0x2, 0);
    Redraw();
    EXPECT_EQ(w.frameWidthField, w.frameWidthEdit);
    EXPECT_TRUE(IsControlVisible(w.frameWidthEdit));
    EXPECT_TRUE(IsControlActive(w.proportionLockButton));
    // The order matters: w refers into the record, so the window has to be disposed of through
    // w.window before the record is freed. The global is then cleared so that nothing later
    // follows a freed pointer.
    TermSettingWindow();
    DisposeT2WindowReference(w.window);
    std::free(gSettingWindow);
    gSettingWindow = nullptr;
  }
}

// Two selected jobs disagree on the lock. The button then takes its third value, and a click
// resolves the mix to on rather than toggling the current job's own bit.
TEST_F(SettingWindowDrawTest, AMixedLockTurnsOnWhenClicked) {
  const SJDBJobID other = AddJob("Other");
  Job(other).setS16(kFrameLock, 0x2);
  for (SJDBJobID j : {job_, other}) SJDB_SetJobSelection(j, 1);
  SJDBSetCur(job_);
  Open(0);
  // The differences are worked out by hand once both jobs are selected and the window is open, and
  // before the redraw. The assertion ends the test early if they were not found, as the mixed
  // value below would mean nothing.
  WMSWMEFindUpdateCtrlFlags(nullptr, nullptr);
  ASSERT_TRUE(gMECB.swDiffers & kSWFrameSizeLock);
  Redraw();
  // 2 is the mixed state, beside 0 for off and 1 for on in the lock test above.
  EXPECT_EQ(GetControlValue(gSettingWindow->frameSizeLockButton), 2);
  EXPECT_EQ(gSettingWindow->frameWidthField, gSettingWindow->frameWidthText) << "shown as text while it differs";
  ClickOn(gSettingWindow->frameSizeLockButton);
  EXPECT_EQ(Job().s16(kFrameLock) & 0x2, 0x2);
}

TEST_F(SettingWindowDrawTest, DifferingJobsShowStarsAndOneExtraJobItem) {
  const SJDBJobID other = AddJob("Other");
  Job(other).setRect(kScanFrame, LONGRECT{0, 0, 2 * kInch, 6 * kInch});
  Job(other).setS32(kOutputWidth, 2 * kInch);
  // Both jobs carry the lock, so the lock itself does not differ and the stars can be put down to
  // the width alone.
  Job().setS16(kFrameLock, 0x2);
  Job(other).setS16(kFrameLock, 0x2);
  for (SJDBJobID j : {job_, other}) SJDB_SetJobSelection(j, 1);
  SJDBSetCur(job_);
  Open(1);
  WMSWMEFindUpdateCtrlFlags(nullptr, nullptr);
  ASSERT_TRUE(gMECB.swDiffers & kSWFrameWidth);
  Redraw();
  EXPECT_EQ(Text(gSettingWindow->frameWidthEdit), "");
  // The buffer is one byte longer than the limit passed with it, which leaves room for the
  // terminating zero.
  char twin[16];
  WMSWGetControlStatText(gSettingWindow->frameWidthText, twin, 15);
  EXPECT_STREQ(twin, "***");
  ASSERT_TRUE(gMECB.swDiffers & kSWJobMenu);
  {
    MenuRef menu = GetMenuFromControl(gSettingWindow->jobMenu);
    ASSERT_NE(menu, nullptr);
    // The count is kept to compare with a second redraw: a redraw that appended its item each time
    // would go from 3 to 4.
    const UInt16 items = CountMenuItems(menu);
    EXPECT_EQ(items, 3);
    EXPECT_EQ(GetControlValue(gSettingWindow->jobMenu), 3);
    Redraw();
    EXPECT_EQ(CountMenuItems(menu), items) << "added once";
  }
  Save("settings_several_jobs_lch");
}

// Line art uses the threshold in place of brightness and contrast, in the
// classic tools' brightness row and in the LCH tools' colour-cast row.
TEST_F(SettingWindowDrawTest, ThresholdOrBrightnessByImageTypeAndToolMode) {
  struct Case {
    SInt16 mode, type;
    // The two flags are separate because one case has neither button: type 5 in mode 1. They are
    // never both true.
    bool threshold, brightness;
  } cases[] = {{0, 0, true, false}, {0, 2, false, true}, {1, 0, true, false}, {1, 1, false, true}, {1, 5, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.type);
    Job().setS16(kImageType, c.type);
    Open(c.mode);
    Redraw();
    EXPECT_EQ(IsControlVisible(gSettingWindow->thresholdButton), c.threshold);
    EXPECT_EQ(IsControlVisible(gSettingWindow->brightnessContrastButton), c.brightness);
    // Only type 0 is pictured, once in each mode. The file name holds the mode but not the type,
    // so picturing other types would write over the same file.
    if (c.type == 0) Save(c.mode ? "settings_line_art_lch" : "settings_line_art_classic");
    TermSettingWindow();
    DisposeT2WindowReference(gSettingWindow->window);
    std::free(gSettingWindow);
    gSettingWindow = nullptr;
  }
}

// Controls that do not apply are treated in two ways here: the profile, category and correction
// controls stay in view but inactive, while the descreen controls are hidden altogether.
TEST_F(SettingWindowDrawTest, NegativeFilmDisablesWhatDoesNotApply) {
  Job().setS16(kImageType, 5);
  for (SInt16 mode : {SInt16(0), SInt16(1)}) {
    SCOPED_TRACE(mode);
    // Set inside the loop because each pass ends with the material back at 0.
    gAIM.uipb.setS16(uipb::kMaterial, 2);
    Open(mode);
    Redraw();
    const SettingWindowRecord& w = *gSettingWindow;
    EXPECT_FALSE(IsControlActive(w.profileMenu));
    EXPECT_FALSE(IsControlActive(w.profileCaption));
    EXPECT_FALSE(IsControlActive(w.imageCategoryMenu));
    EXPECT_EQ(GetControlValue(w.imageCategoryMenu), 1);
    EXPECT_FALSE(IsControlActive(w.autoCorrectionCheckBox));
    EXPECT_FALSE(IsControlActive(w.oneShotCorrectionButton));
    EXPECT_FALSE(IsControlVisible(w.descreenMenu));
    EXPECT_FALSE(IsControlVisible(w.descreenButton));
    Save(mode ? "settings_negative_lch" : "settings_negative_classic");

    // A material change refreshes the control states, then the window.
    gAIM.uipb.setS16(uipb::kMaterial, 0);
    GetWindowBodies().WMSWHiliteControls(w.hiliteState, 2);
    Redraw();
    // The job still has image type 5, so the change of material alone accounts for these controls
    // coming back.
    EXPECT_TRUE(IsControlActive(w.profileMenu));
    EXPECT_TRUE(IsControlActive(w.autoCorrectionCheckBox));
    EXPECT_TRUE(IsControlVisible(w.descreenMenu));
    TermSettingWindow();
    DisposeT2WindowReference(gSettingWindow->window);
    std::free(gSettingWindow);
    gSettingWindow = nullptr;
  }
}

// The item is the power of two plus one: 1 gives item 1, 4 gives item 3 and 16 gives item 5. A
// value that is no power of two, such as 3, falls back to item 1. With sampling unavailable the
// value is 0 and the menu inactive, even for 4, which would otherwise choose item 3.
TEST_F(SettingWindowDrawTest, SamplingItemFollowsTheJob) {
  struct Case {
    SInt16 available;
    UInt32 sampling;
    SInt16 item;
  } cases[] = {{1, 1, 1}, {1, 4, 3}, {1, 16, 5}, {1, 3, 1}, {0, 4, 0}};
  // One window serves all the cases, so every redraw also has to replace the item left by the case
  // before, as when 16 is followed by 3.
  Open(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sampling);
    gAIM.uipb.set32(uipb::kMultiSampling, UInt32(c.available));
    Job().set32(kSampling, c.sampling);
    Redraw();
    EXPECT_EQ(GetControlValue(gSettingWindow->samplingMenu), c.item);
    EXPECT_EQ(IsControlActive(gSettingWindow->samplingMenu), c.available != 0);
  }
}

TEST_F(SettingWindowDrawTest, RestoreBoxOffClearsItsValuesAndOnSetsOnlyItsBit) {
  Job().set16(kRestoreAuto, 0x1F);
  // Eight 16-bit values lie two bytes apart and start as 10 to 17, so none of them already equals
  // the 0 or -1 that turning the box off writes.
  for (int i = 0; i < 8; ++i) Job().setS16(kRestoreValues + 2 * i, SInt16(10 + i));
  Open(0);
  ASSERT_EQ(GetControlValue(gSettingWindow->acrCheckBox), 1);
  ClickOn(gSettingWindow->acrCheckBox);
  EXPECT_EQ(Job().u16(kRestoreAuto), 0);
  // Off is not one value for all: the first four become 0 and the last four -1.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Job().s16(kRestoreValues + 2 * i), i < 4 ? 0 : -1) << i;
  Redraw();
  EXPECT_EQ(GetControlValue(gSettingWindow->acrCheckBox), 0);
  // This is the eighth value (2 * 7 = 14), now -1. Setting it to 5 between the clicks shows
  // whether turning the box on resets the values again.
  Job().setS16(kRestoreValues + 14, 5);
  ClickOn(gSettingWindow->acrCheckBox);
  // The bits cleared by the first click do not come back: the field was 0x1F at the start and is
  // 0x1 now.
  EXPECT_EQ(Job().u16(kRestoreAuto), 0x1) << "on, its automatic work to be done again";
  EXPECT_EQ(Job().s16(kRestoreValues + 14), 5) << "turning on keeps the values";
  Redraw();
  EXPECT_EQ(GetControlValue(gSettingWindow->acrCheckBox), 1);
}

// Quarter turns count from item 1, and mirroring adds four: 270 mirrored is 3 + 4 + 1 = 8, and 180
// mirrored is 2 + 4 + 1 = 7. An angle that is no quarter turn, such as 45, shows as item 1.
TEST_F(SettingWindowDrawTest, RotationItemFollowsAngleAndMirror) {
  struct Case {
    SInt16 angle, mirror, item;
  } cases[] = {{0, 0, 1}, {90, 0, 2}, {270, 1, 8}, {180, 1, 7}, {45, 0, 1}};
  Open(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    Job().setS16(kRotation, c.angle);
    Job().setS16(kMirror, c.mirror);
    Redraw();
    EXPECT_EQ(GetControlValue(gSettingWindow->rotateButton), c.item);
  }
}

TEST_F(SettingWindowDrawTest, DrawingJobsOfDifferentDustClassesKeepsTheirModes) {
  Capable(true);
  gAIM.uipb.set32(uipb::kPrefFlags, 0x10000);  // dust removal for reflective originals
  const SJDBJobID other = AddJob("Other");
  Job().setS16(kImageType, 2);
  // The stored mode is deliberately not the one the menu will show. With the jobs of different
  // classes the menu stands at 1, so a redraw that wrote its shown value back would turn this 2
  // into 1.
  Job().setS16(kDustRemoval, 2);
  Job(other).setS16(kImageType, 5);
  for (SJDBJobID j : {job_, other}) SJDB_SetJobSelection(j, 1);
  SJDBSetCur(job_);
  Open(0);
  // The menu pointer can be null, so it is asserted before the checks that use it.
  ASSERT_NE(gSettingWindow->diceMenu, nullptr);
  WMSWMEFindUpdateCtrlFlags(nullptr, nullptr);
  ASSERT_TRUE(gMECB.swNotApplicable & kSWDigitalICE);
  Redraw();
  EXPECT_TRUE(IsControlVisible(gSettingWindow->diceMenu));
  EXPECT_FALSE(IsControlActive(gSettingWindow->diceMenu));
  EXPECT_EQ(GetControlValue(gSettingWindow->diceMenu), 1);
  EXPECT_EQ(Job().s16(kDustRemoval), 2) << "drawing changes no job";
}

// Returns a copy of the bounds as they are now. After a click that moves controls it has to be
// called again, as the expand test does.
Rect BoundsOf(ControlRef c) {
  Rect r{};
  GetControlBounds(c, &r);
  return r;
}

TEST_F(SettingWindowDrawTest, ExpandButtonCollapsesAndExpandsInBothToolModes) {
  for (SInt16 mode : {SInt16(0), SInt16(1)}) {
    SCOPED_TRACE(mode);
    Open(mode);
    SettingWindowRecord& w = *gSettingWindow;
    const bool lch = mode == 1;
    // Each mode has its own control for this row. The one in use must follow the expand button,
    // while the other must stay hidden even when the window opens out again.
    ControlRef firstRow = lch ? w.lchWhiteBlackPointsButton : w.whiteBlackPointsButton;
    ControlRef otherFirstRow = lch ? w.whiteBlackPointsButton : w.lchWhiteBlackPointsButton;
    // Rows 24 pixels apart under the density-range row.
    EXPECT_EQ(BoundsOf(firstRow).top, BoundsOf(w.densityRangeButton).top + 24);
    // Two rows down, so 2 * 24 = 48.
    EXPECT_EQ(BoundsOf(lch ? w.lchGradationMenu : w.toneCurveMenu).top, BoundsOf(w.densityRangeMenu).top + 48);
    EXPECT_EQ(GetControlValue(w.expandButton), 1);
    Rect expanded{};
    GetWindowPortBounds(w.window, &expanded);
    EXPECT_GT(expanded.bottom, BoundsOf(w.resetButton).bottom) << "nothing cut off";
    EXPECT_GT(BoundsOf(w.resetButton).top, BoundsOf(w.acrCheckBox).bottom);

    ClickOn(w.expandButton);
    // The stored setting runs against its name: nonzero means collapsed and 0 expanded. The
    // button's value runs the other way, with 1 for expanded.
    EXPECT_NE(gAIM.uipb.s16(uipb::kSettingsExpanded), 0) << "collapsed";
    EXPECT_EQ(GetControlValue(w.expandButton), 0);
    EXPECT_FALSE(IsControlVisible(w.densityRangeMenu));
    EXPECT_FALSE(IsControlVisible(firstRow));
    // The reset button moves up to close the gap left by the hidden rows, and the shorter window
    // must still reach below it.
    EXPECT_EQ(BoundsOf(w.resetButton).top, BoundsOf(w.autoCorrectionCheckBox).top + 34);
    Rect collapsed{};
    GetWindowPortBounds(w.window, &collapsed);
    EXPECT_LT(collapsed.bottom, expanded.bottom);
    EXPECT_GT(collapsed.bottom, BoundsOf(w.resetButton).bottom);
    Redraw();
    Save(lch ? "settings_collapsed_lch" : "settings_collapsed_classic");

    ClickOn(w.expandButton);
    EXPECT_EQ(gAIM.uipb.s16(uipb::kSettingsExpanded), 0);
    EXPECT_TRUE(IsControlVisible(firstRow));
    EXPECT_FALSE(IsControlVisible(otherFirstRow)) << "the other mode's row stays hidden";
    // The variable is used again for the reopened window, whose bottom must return exactly to
    // where it was before the collapse.
    GetWindowPortBounds(w.window, &collapsed);
    EXPECT_EQ(collapsed.bottom, expanded.bottom);
    TermSettingWindow();
    DisposeT2WindowReference(w.window);
    std::free(gSettingWindow);
    gSettingWindow = nullptr;
  }
}

// Dark pixels (text, outlines) inside a control's rectangle of the window.
int DarkPixelsIn(WindowRef window, ControlRef control) {
  const Rect r = BoundsOf(control);
  // GetCPixel reads from the current port, so the window's port has to be set before the loop.
  SetPortWindowPort(window);
  int dark = 0;
  for (SInt16 v = r.top; v < r.bottom; ++v)
    for (SInt16 h = r.left; h < r.right; ++h) {
      RGBColor c{};
      GetCPixel(h, v, &c);
      // All three channels must be below 0x6000 of 0xFFFF, so a strong colour with one bright
      // channel is not counted. The comparison adds 0 or 1.
      dark += c.red < 0x6000 && c.green < 0x6000 && c.blue < 0x6000;
    }
  return dark;
}

TEST_F(SettingWindowDrawTest, OpeningOutDrawsTheRowsItUncovers) {
  // Set before Open, so that the window starts out collapsed.
  collapsed_ = 1;
  Open(0);
  // The collapsed window is drawn in full first. What Update draws after the click is then owed to
  // the opening out.
  Redraw();
  SettingWindowRecord& w = *gSettingWindow;
  ClickOn(w.expandButton);
  // Visibility only says that the control is switched on. The pixel counts below show that it was
  // really drawn.
  ASSERT_TRUE(IsControlVisible(w.toneCurveMenu));
  // Only what the size change left to update is drawn, as on the desktop.
  Update();
  EXPECT_EQ(noErr, TBUITestSaveWindowPNG(Window(), TBUITestPicturePath("settings_opened_out").c_str()));
  EXPECT_GT(DarkPixelsIn(Window(), w.densityRangeMenu), 20) << "the first row uncovered";
  EXPECT_GT(DarkPixelsIn(Window(), w.toneCurveMenu), 20) << "a row in the grown part";
  EXPECT_GT(DarkPixelsIn(Window(), w.resetButton), 20) << "the button moved into the grown part";
}

// The rightmost column of a pop-up's face holding text ink, left of its
// triangle (whose box is the face's last 16 pixels); -1 when there is none.
int RightmostInk(WindowRef window, ControlRef popup) {
  const Rect r = BoundsOf(popup);
  SetPortWindowPort(window);
  int rightmost = -1;
  // Three pixels are skipped at the top, bottom and left so that the outline is not taken for
  // text. On the right the scan runs to right - 14, three columns into the arrow's box, which
  // starts at right - 16. With right at 100 it reads up to column 86 and the box starts at 84, so
  // text running into the box is found, not missed.
  for (SInt16 v = SInt16(r.top + 3); v < r.bottom - 3; ++v)
    for (SInt16 h = SInt16(r.left + 3); h < r.right - 13; ++h) {
      RGBColor c{};
      GetCPixel(h, v, &c);
      // The maximum is kept over all rows, since a lower row may end further left than one above
      // it.
      if (c.red < 0x6000 && c.green < 0x6000 && c.blue < 0x6000) rightmost = std::max<int>(rightmost, h);
    }
  return rightmost;
}

// The largest resolution chosen from the pop-up, named in its menu as the
// stored values are ("9600 dpi"), shows on the face as its number, drawn whole
// left of the arrow; so does the longest resolution unit beside it.
TEST_F(SettingWindowDrawTest, TheLongestResolutionAndUnitAreDrawnWholeOnTheirFaces) {
  Open(0);
  SettingWindowRecord& w = *gSettingWindow;
  MenuRef menu = GetMenuFromControl(w.resolutionMenu);
  ASSERT_NE(menu, nullptr);
  Str255 name{};
  ResolutionToText(name, SInt32(MaxScan()));
  // The item is added with a plain placeholder and named afterwards, because AppendMenu treats
  // some characters as formatting commands while SetMenuItemText takes the text as it stands.
  AppendMenu(menu, testsupport::PStr("X"));
  const MenuItemIndex largest = CountMenuItems(menu);
  SetMenuItemText(menu, largest, name);
  // The control's maximum has to grow with its menu, as a control's value is held within its range
  // and the new last item could not be selected otherwise.
  SetControl32BitMaximum(w.resolutionMenu, largest);
  ASSERT_EQ(testsupport::FromPStr(name), "9600 dpi");
  // The lower bound also rejects the -1 that RightmostInk gives for an empty face, which would
  // pass the upper bound unnoticed.
  auto drawnWhole = [this](ControlRef popup) {
    const Rect r = BoundsOf(popup);
    const int ink = RightmostInk(Window(), popup);
    EXPECT_GT(ink, r.left + 6) << "the face shows its text";
    EXPECT_LT(ink, r.right - 16) << "no glyph reaches the arrow's box";
  };

  ChooseFrom(w.resolutionMenu, SInt16(largest));
  ASSERT_EQ(GetControlValue(w.resolutionMenu), largest);
  EXPECT_EQ(Text(w.resolutionEdit), "9600");
  Redraw();
  Save("settings_resolution_largest");
  drawnWhole(w.resolutionMenu);
  // The name is read back after the face was drawn, to show that shortening the text to a number
  // on the face did not rename the item.
  GetMenuItemText(menu, largest, name);
  EXPECT_EQ(testsupport::FromPStr(name), "9600 dpi") << "the menu keeps the stored name";

  ChooseFrom(w.resolutionUnitMenu, 3);
  ASSERT_EQ(GetControlValue(w.resolutionUnitMenu), 3);
  Str255 unit{};
  GetMenuItemText(GetMenuFromControl(w.resolutionUnitMenu), 3, unit);
  ASSERT_EQ(testsupport::FromPStr(unit), "lpi x 1.5");
  Redraw();
  Save("settings_resolution_unit_longest");
  drawnWhole(w.resolutionUnitMenu);

  // The row's controls stay apart and within the window's width.
  const Rect field = BoundsOf(w.resolutionEdit), presets = BoundsOf(w.resolutionMenu),
             units = BoundsOf(w.resolutionUnitMenu);
  EXPECT_LT(field.right, presets.left);
  EXPECT_LT(presets.right, units.left);
  EXPECT_LE(units.right, BoundsOf(w.imageTypeMenu).right);
}

// A scanner profile's description wider than the face ends in an ellipsis
// left of the arrow.
TEST_F(SettingWindowDrawTest, ALongProfileNameStopsShortOfTheArrow) {
  Open(0);
  SettingWindowRecord& w = *gSettingWindow;
  MenuRef menu = GetMenuFromControl(w.profileMenu);
  ASSERT_NE(menu, nullptr);
  // Inserting after item 0 puts the new item at the top, which makes it item 1 for the calls
  // below.
  InsertMenuItem(menu, testsupport::PStr("X"), 0);
  SetMenuItemText(menu, 1, testsupport::PStr("Reflective Scanner Profile, Wide Gamut"));
  SetControl32BitMaximum(w.profileMenu, CountMenuItems(menu));
  SetControl32BitValue(w.profileMenu, 1);
  Redraw();
  Save("settings_profile_long_name");
  const Rect r = BoundsOf(w.profileMenu);
  const int ink = RightmostInk(Window(), w.profileMenu);
  // Forty pixels ask for a good part of the name, so a face showing little more than an ellipsis
  // would fail.
  EXPECT_GT(ink, r.left + 40) << "the face shows the name's start";
  EXPECT_LT(ink, r.right - 16) << "no glyph reaches the arrow's box";
}

// The pixels of a control's rectangle as the window shows them.
std::vector<UInt16> PixelsOf(WindowRef window, ControlRef control) {
  const Rect r = BoundsOf(control);
  SetPortWindowPort(window);
  std::vector<UInt16> pixels;
  for (SInt16 v = r.top; v < r.bottom; ++v)
    for (SInt16 h = r.left; h < r.right; ++h) {
      RGBColor c{};
      GetCPixel(h, v, &c);
      // The three channels are folded into one value to compare. A grey keeps its own value, since
      // a ^ a ^ a is a, so black text stays distinct from a white face.
      pixels.push_back(UInt16(c.red ^ c.green ^ c.blue));
    }
  return pixels;
}

// A resolution typed and committed with Return shows on the pop-up's face
// at once, as a whole redraw of the window draws it.
TEST_F(SettingWindowDrawTest, ATypedResolutionShowsOnThePopupAtOnce) {
  Open(0);
  // The window is drawn in full first, so the pixels kept as the old face are those of a finished
  // drawing.
  Redraw();
  SettingWindowRecord& w = *gSettingWindow;
  const std::vector<UInt16> before = PixelsOf(Window(), w.resolutionMenu);
  TypeInto(w.resolutionEdit, "1200");
  Press('\r');
  ASSERT_EQ(Job().u32(kResolution), 1200u);
  Update();
  // Pictured as it is shown, nothing drawn again for the picture.
  EXPECT_EQ(noErr, TBUITestSaveWindowPNG(Window(), TBUITestPicturePath("settings_resolution_typed").c_str()));
  // Taken before the full redraw below, which would hide a face that the typed value had failed to
  // refresh.
  const std::vector<UInt16> shown = PixelsOf(Window(), w.resolutionMenu);
  EXPECT_NE(shown, before) << "the face left at the old value";
  Redraw();
  EXPECT_EQ(shown, PixelsOf(Window(), w.resolutionMenu)) << "the face differs from a fresh drawing";
}

// The face shows a typed resolution's whole number, one of its items or
// not: four digits reach two digits' width further than "72" does, three
// digits one digit's.
TEST_F(SettingWindowDrawTest, ATypedResolutionShowsWholeOnThePopup) {
  Open(0);
  SettingWindowRecord& w = *gSettingWindow;
  // Types, commits and handles only the pending update, with no full redraw, so the result
  // measures what the commit itself brought to the face.
  auto inkAfter = [&](const char* typed) {
    TypeInto(w.resolutionEdit, typed);
    Press('\r');
    Update();
    return RightmostInk(Window(), w.resolutionMenu);
  };
  const int two = inkAfter("72");
  // The distances allow five pixels for each digit beyond the two of "72": 2 * 5 for four digits
  // and 5 for three.
  const struct {
    const char* typed;
    int further;
  } cases[] = {{"1200", 10}, {"2400", 10}, {"321", 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // A lower bound rather than an exact distance, because the ink of different last digits ends
    // at different columns.
    EXPECT_GE(inkAfter(c.typed), two + c.further) << "the number cut short or not shown";
    Save((std::string("settings_resolution_face_") + c.typed).c_str());
  }
  // Drawn afresh, the face shows the same.
  const int shown = RightmostInk(Window(), w.resolutionMenu);
  Redraw();
  EXPECT_EQ(RightmostInk(Window(), w.resolutionMenu), shown);
}

}  // namespace
}  // namespace wmtest

// SPDX-License-Identifier: GPL-3.0-or-later
// Set-up of the settings window: every control made from its control
// resource into the record, the first values, the keyboard focus in the
// resolution field, then the first value update.
#include <glimmerset/MultiEdit.h>
#include <glimmerset/SettingFlags.h>
#include <glimmerset/SettingsMenus.h>
#include <glimmerset/SettingsWindow.h>

#include "BodyCalls.h"
#include "DustRemovalControls.h"
#include "SettingDustRemoval.h"
#include "FamilyLinks.h"
#include "HookTable.h"
#include "MenuOwners.h"
#include "SettingsMenuCommon.h"
#include "SettingTextFields.h"
#include "SettingWindowRecord.h"
#include "SettingWindowSteps.h"

#include <glimmerset/MessageBus.h>

#include <servicore/BaseGlobals.h>
#include <servicore/EngineInterface.h>
#include <servicore/JobDatabase.h>
#include <servicore/ScannerAccess.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <utilkit/ControlAccess.h>
#include <utilkit/KeyFilters.h>


#include <toolbox/Appearance.h>
#include <toolbox/Menus.h>

#include <cstdio>
#include <cstring>

// Builds the settings window section by section, brings it to its first state and takes it down
// again. InitSettingWindow prepares the port, a fresh multi-edit block and the icons, then runs
// the section builders, which store controls in this record through pointers to members. Later
// sections place controls by the bounds of earlier ones, so the order of the builders counts. The
// first value update and the menu fills follow once the controls exist. TermSettingWindow gives
// back the hook, icon references, profile record and menus, and InstallSettingWindowBodies puts
// these functions into the tables other code calls through.
SettingWindowRecord* gSettingWindow = nullptr;

namespace {

using R = SettingWindowRecord;

// Offset handed to AdjustSettingWindowControl for the tool rows, the dust-removal controls, the
// check box and button after them and the bottom separator. The upper sections pass 0.
constexpr SInt16 kToolOffset = 39;
constexpr SInt16 kTextHeight = 11;
constexpr SInt16 kRulerUnitMenuID = 16130;
constexpr SInt16 kMsgScannerProfiles = 135;
constexpr OSType kCreator = FourCC("zrQ5"), kDiceIcon = FourCC("dice");

// There is no test here, so gSettingWindow must be known to be set before this is called.
R& SW() { return *gSettingWindow; }

void Adjust(ControlRef c, SInt16 offset = 0) { AdjustSettingWindowControl(c, offset, kTextHeight, kTextHeight); }

// The control's resource title becomes its text.
void TitleText(ControlRef c) {
  // The title is a Pascal string, so its text starts at byte 1 and its length is byte 0.
  if (!c) return;
  Str255 title{};
  GetControlTitle(c, title);
  WMSWSetControlStatText(c, reinterpret_cast<const char*>(title + 1), title[0]);
}

// The control belongs to the window and goes away with it, so nothing here disposes of one. The
// result can be null, and the helpers below test for that before they call the toolbox with it.
ControlRef Make(SInt16 id) { return GetNewControl(id, SW().window); }

// A caption: made, adjusted (by offset), its title its text.
ControlRef Caption(SInt16 id, SInt16 offset = 0, bool center = false) {
  ControlRef c = Make(id);
  Adjust(c, offset);
  TitleText(c);
  if (center) AdjustSettingWindowTextControl(c, kTextHeight);
  return c;
}

// Menu items count from 1, so a minimum of 0 leaves the pop-up a value that stands for no item.
ControlRef Popup(SInt16 id, SInt16 offset = 0) {
  ControlRef c = Make(id);
  if (c) SetControlMinimum(c, 0);
  Adjust(c, offset);
  return c;
}

// The filter is read from the record, so textKeyFilter has to be made before the first field; a
// field made earlier would go without one.
ControlRef EditField(SInt16 id) {
  ControlRef c = Make(id);
  Adjust(c);
  if (c && SW().textKeyFilter) SetEditTextKeyFilter(c, SW().textKeyFilter);
  return c;
}

void MoveTo(ControlRef c, SInt16 left, SInt16 top) {
  if (c) MoveControl(c, left, top);
}

// A null control gives an empty rectangle, and positions derived from it then count from 0.
Rect Bounds(ControlRef c) {
  Rect r{};
  if (c) GetControlBounds(c, &r);
  return r;
}

// A size's edit field and its static twin, the twin hidden.
void SizeField(ControlRef R::*edit, ControlRef R::*twin, ControlRef R::*slot, SInt16 editID, SInt16 twinID) {
  // The members are passed as pointers so that one helper serves each size. Scaling passes no twin
  // and no slot and gets the edit field alone. The slot starts on the edit field because the twin
  // starts hidden.
  SW().*edit = EditField(editID);
  if (twin) {
    SW().*twin = Make(twinID);
    Adjust(SW().*twin);
    if (SW().*twin) HideControl(SW().*twin);
  }
  if (slot) SW().*slot = SW().*edit;
}

// One tool's button and settings menu with their resource numbers. ToolSections walks tables of
// these, so a further tool takes one more row and its two members in the record.
struct ToolRow {
  ControlRef R::*button;
  SInt16 buttonID;
  ControlRef R::*menu;
  SInt16 menuID;
};

void ToolButton(ControlRef R::*field, SInt16 id) { SW().*field = Caption(id, kToolOffset, true); }

void UpperSection(const UIPB* pb) {
  SW().jobCaption = Caption(16144, 0, true);
  SW().jobMenu = Make(154);
  Adjust(SW().jobMenu);
  // Reaches the function through the table that InstallSettingWindowBodies fills.
  // InitSettingWindow fills the menu once more after the first value update.
  BodyCall(&WindowBodies::FillInSWJobMenu);
  SW().imageTypeCaption = Caption(16145);
  SW().imageTypeMenu = Popup(151);
  SW().resolutionCaption = Caption(16146);
  SW().resolutionMenu = Popup(155);
  if (ControlRef c = SW().resolutionMenu) {
    // The stored items are named "<n> dpi"; the unit pop-up beside it names
    // the unit, so the face shows the number alone.
    Str255 suffix{};
    CopyUIString(kUIStrResolutionSuffix, suffix);
    // The control gets the suffix without its length byte: suffix[0] is passed as the size and the
    // text starts at suffix + 1.
    SetControlData(c, kControlEntireControl, kControlPopupButtonFaceSuffixTag, suffix[0], suffix + 1);
  }
  SW().resolutionUnitMenu = Popup(152);
  // Must stay ahead of the EditField calls, which attach this filter to each field as it is made.
  SW().textKeyFilter = NewControlKeyFilterUPP(LimitTo15Characters);
  SW().resolutionEdit = EditField(16128);
  Make(16141);  // a decoration the window keeps
  // These four get their title as text but not the adjustment that Caption would add.
  for (auto [field, id] : {std::pair{&R::frameWidthCaption, SInt16(16149)}, {&R::frameHeightCaption, SInt16(16150)},
                           {&R::outputWidthCaption, SInt16(16152)}, {&R::outputHeightCaption, SInt16(16153)}}) {
    SW().*field = Make(id);
    TitleText(SW().*field);
  }
  SW().scanFrameMenu = Caption(161);
  SW().scalingMenu = Caption(162);
  SW().outputMenu = Caption(163);

  SW().rulerUnitMenu = Make(153);
  if (ControlRef c = SW().rulerUnitMenu) {
    // Inserted like the window manager's menus, which take it away at the end.
    MenuRef units = GetMenuHandle(kRulerUnitMenuID);
    // GetMenuHandle finds a menu only once it is in the menu list, so the resource is loaded and
    // inserted when it is not there yet, and an inserted menu is used again. If neither works,
    // units stays null, the maximum becomes 0 and the check marks and text below are skipped.
    if (!units && (units = GetMenu(kRulerUnitMenuID))) InsertMenu(units, kInsertHierarchicalMenu);
    SetControlMaximum(c, units ? SInt16(CountMenuItems(units)) : 0);
    Adjust(c);
    SInt16 item = 1;
    // Without a UIPB the unit is taken as 0. The item starts at 1, so the control has a valid
    // value even if the conversion writes none.
    SWUIPBToRulerUnit(&item, pb ? pb->s16(uipb::kRulerUnit) : 0);
    SetControlValue(c, item);
    if (units) {
      // Walks the whole menu so that the chosen unit alone carries the mark, whatever was marked
      // when the menu was last used.
      for (MenuItemIndex i = 1; i <= CountMenuItems(units); ++i) CheckMenuItem(units, i, i == item);
      Str255 text{};
      GetMenuItemText(units, MenuItemIndex(item), text);
      WMSWSetControlStatText(c, reinterpret_cast<const char*>(text + 1), text[0]);
    }
  }
  SizeField(&R::frameWidthEdit, &R::frameWidthText, &R::frameWidthField, 16129, 16135);
  SizeField(&R::frameHeightEdit, &R::frameHeightText, &R::frameHeightField, 16130, 16136);
  SizeField(&R::scalingEdit, nullptr, nullptr, 16131, 0);
  SizeField(&R::outputWidthEdit, &R::outputWidthText, &R::outputWidthField, 16132, 16137);
  SizeField(&R::outputHeightEdit, &R::outputHeightText, &R::outputHeightField, 16133, 16138);
  SW().scalingCaption = Make(16151);
  TitleText(SW().scalingCaption);
  SW().jobSizeText = Make(16134);
  Adjust(SW().jobSizeText);
  SW().jobSizeCaption = Caption(16139);
}

void LocksAndRotation(const UISB* job) {
  const struct {
    ControlRef R::*button;
    SInt16 id;
    IconRef R::*icon;
  } locks[] = {{&R::frameSizeLockButton, 135, &R::frameSizeLockIcon},
               {&R::outputSizeLockButton, 136, &R::outputSizeLockIcon},
               {&R::proportionLockButton, 137, &R::proportionLockIcon}};
  // The buttons start with state 0, the unlocked face, and the maximum of 2 admits the locked and
  // mixed states. Each icon reference goes into the record's slot, which TermSettingWindow
  // releases.
  for (const auto& l : locks) {
    SW().*l.button = WMSWSetupFrameLockButton(nullptr, l.id, 0, &(SW().*l.icon));
    if (SW().*l.button) SetControlMaximum(SW().*l.button, 2);
    Adjust(SW().*l.button);
  }
  // The conversion writes nothing for a null job or an angle that is no quarter turn, so the
  // button then starts at item 1, unrotated and not mirrored.
  SInt16 item = 1;
  WMSWUISBToRotateMenu(job, &item);
  SW().rotateButton = WMSWSetupRotateMenuButton(nullptr, item, 1);
}

void ProfileAndCategory() {
  SW().profileCaption = Make(184);
  Adjust(SW().profileCaption);
  AdjustSettingWindowTextControl(SW().profileCaption, kTextHeight);
  TitleText(SW().profileCaption);
  SW().profileMenu = Popup(182);
  Make(16142);
  Make(16143);
  SW().imageCategoryCaption = Caption(187);
  SW().imageCategoryMenu = Make(186);
  Adjust(SW().imageCategoryMenu);
  // Taken after both controls were adjusted, since the controls that follow are placed from these
  // bounds. A category menu at left 100, top 300 puts the sampling menu at 100, 275 and its
  // caption at 25, 275. Moving the category row moves them along.
  const Rect c = Bounds(SW().imageCategoryCaption), m = Bounds(SW().imageCategoryMenu);
  SW().samplingCaption = Caption(16162, 0, true);
  MoveTo(SW().samplingCaption, SInt16(m.left - 75), SInt16(m.top - 25));
  SW().samplingMenu = Popup(16161);
  MoveTo(SW().samplingMenu, m.left, SInt16(m.top - 25));
  SW().expandButton = Make(16158);
  Adjust(SW().expandButton);
  MoveTo(SW().expandButton, 10, SInt16(c.top + 17));
  SW().oneShotCorrectionButton = Make(16160);
  Adjust(SW().oneShotCorrectionButton);
  MoveTo(SW().oneShotCorrectionButton, SInt16(m.left - 30), SInt16(c.top + 25));
  SW().autoCorrectionCheckBox = Make(16159);
  Adjust(SW().autoCorrectionCheckBox);
  MoveTo(SW().autoCorrectionCheckBox, m.left, SInt16(m.top + 27));
}

void ToolSections() {
  const ToolRow classic[] = {{&R::densityRangeButton, 128, &R::densityRangeMenu, 170},
                             {&R::whiteBlackPointsButton, 129, &R::whiteBlackPointsMenu, 171},
                             {&R::toneCurveButton, 130, &R::toneCurveMenu, 172},
                             {&R::brightnessContrastButton, 131, &R::brightnessContrastMenu, 173},
                             {&R::colorCorrectionButton, 132, &R::colorCorrectionMenu, 174},
                             {&R::filterButton, 133, &R::filterMenu, 175},
                             {&R::descreenButton, 179, &R::descreenMenu, 176}};
  for (const ToolRow& row : classic) {
    ToolButton(row.button, row.buttonID);
    SW().*row.menu = Make(row.menuID);
    Adjust(SW().*row.menu, kToolOffset);
    // The names need the control's menu, so they go in as soon as it is made, and they are there
    // before SWInitAllSettingsMenus runs at the end of the set-up.
    if (row.menu == &R::filterMenu) SWBuildFilterMenu(SW().filterMenu);
  }
  SW().filmTypeButton = Caption(180, 0, true);
  SW().filmTypeMenu = Make(177);
  // For negative film the film type takes the scanner profile's row.
  if (SW().filmTypeButton && SW().profileCaption) {
    // Copies the bounds of the profile's controls, so ProfileAndCategory has to run before this
    // section.
    const Rect caption = Bounds(SW().profileCaption);
    SetControlBounds(SW().filmTypeButton, &caption);
  }
  if (SW().filmTypeMenu && SW().profileMenu) {
    const Rect menu = Bounds(SW().profileMenu);
    SetControlBounds(SW().filmTypeMenu, &menu);
  }
  // The film type now lies exactly over the scanner profile, so it starts hidden and leaves the
  // row to the profile.
  for (ControlRef c : {SW().filmTypeButton, SW().filmTypeMenu})
    if (c) HideControl(c);
  ToolButton(&R::thresholdButton, 181);
  if (SW().thresholdButton) HideControl(SW().thresholdButton);
  const ToolRow lch[] = {{&R::lchWhiteBlackPointsButton, 211, &R::lchWhiteBlackPointsMenu, 212},
                         {&R::lchGradationButton, 201, &R::lchGradationMenu, 206},
                         {&R::lchColorCastButton, 202, &R::lchColorCastMenu, 207},
                         {&R::lchSaturationButton, 203, &R::lchSaturationMenu, 208},
                         {&R::selectiveColorButton, 204, &R::selectiveColorMenu, 209},
                         {&R::lchToneCurveButton, 205, &R::lchToneCurveMenu, 210}};
  for (const ToolRow& row : lch) {
    ToolButton(row.button, row.buttonID);
    SW().*row.menu = Make(row.menuID);
    Adjust(SW().*row.menu, kToolOffset);
  }
}

// The dust-removal controls are always there; without the scanner's
// infrared pass they stay inactive and their help tag says why.
void DigitalICEAndACR(const UISB* job) {
  UInt32 ice = 0;
  SW().diceOffered = ScannerOffers(kSECmdDustRemoval, &ice);
  {
    SW().diceIcon = Make(16154);
    if (ControlRef icon = SW().diceIcon) {
      // The reference stays in the record until TermSettingWindow releases it. If the icon is not
      // found, the control is still made, styled and adjusted, only without a picture.
      if (GetIconRef(kOnSystemDisk, kCreator, kDiceIcon, &SW().diceIconRef) == noErr && SW().diceIconRef) {
        ControlButtonContentInfo content{};
        content.contentType = kControlContentIconRef;
        content.u.iconRef = SW().diceIconRef;
        SetControlData(icon, 0, kControlBevelButtonContentTag, sizeof content, &content);
      }
      ControlFontStyleRec style{};
      style.flags = kControlUseSizeMask;
      style.size = kTextHeight;
      SetControlFontStyle(icon, &style);
      Adjust(icon, kToolOffset);
    }
    SW().diceCaption = Caption(16156, kToolOffset, true);
    SW().diceMenu = Popup(16155, kToolOffset);
    // Stored modes count from 0 and items from 1, so mode 2 shows item 3. When dust removal is not
    // offered, the menu shows item 1 whatever the job holds, and the job itself is not changed.
    if (job && SW().diceMenu)
      SetControlValue(SW().diceMenu, SW().diceOffered ? SInt16(job->s16(uisb::kDustRemoval) + 1) : SInt16(1));
    if (!SW().diceOffered) SetDustRemovalControls(kDustNoInfrared);
  }
  SW().acrCheckBox = Make(16157);
  Adjust(SW().acrCheckBox, kToolOffset);
  // Only bit 0 belongs to the check box; the mask keeps the other bits out, so the value is 0 or
  // 1.
  if (job && SW().acrCheckBox) SetControlValue(SW().acrCheckBox, SInt16(job->s16(uisb::kRestoreAuto) & 0x1));
  SW().resetButton = Make(178);
  Adjust(SW().resetButton, kToolOffset);
}

// The platform's focus must be on the resolution field now.
void CheckFocus() {
  // A wrong focus is only reported on stderr and the set-up goes on. The test makes sense only
  // after SetKeyboardFocus has been called.
  ControlRef focus = nullptr;
  if (GetKeyboardFocus(SW().window, &focus) != noErr || focus != SW().resolutionEdit)
    std::fputs(" Focus is wrong\n", stderr);
}

}  // namespace

// Expects the zero-filled record with its window already in place and returns at once without
// them. The port current on entry is put back at the end.
void InitSettingWindow() {
  if (!gSettingWindow || !SW().window) return;
  GrafPtr saved;
  GetPort(&saved);
  SetPortWindowPort(SW().window);
  RGBColor background{};
  if (GetThemeBrushAsColor(kThemeBrushDialogBackgroundActive, 32, true, &background) == noErr) RGBBackColor(&background);
  TextFont(systemFont);
  TextSize(kTextHeight);

  // The old handle has to be disposed of before the block is reset, because the reset clears the
  // pointer to it. The new backup is a zeroed block the size of one UISB.
  if (gMECB.backupSettings) DisposeHandle(gMECB.backupSettings);
  gMECB = MultiEditControlBlock{};
  gMECB.backupSettings = NewHandleClear(kUISBSize);
  Handle settings = nullptr;
  SJDBGetUISB(SJDBGetCur(), nullptr, &settings);
  // Without settings for the current job this is null, and the sections then start the controls
  // from their default values.
  const UISB* job = settings && *settings ? reinterpret_cast<const UISB*>(*settings) : nullptr;
  const UIPB* pb = BaseGetUIPB();

  // Has to come before the sections: the lock buttons and the dust-removal icon look their
  // pictures up by creator and type, which works only once the icons are registered.
  WMSWInitIcons();
  InstallSettingWindowMenuHooks();
  // The root control has to exist before any other control is made in the window, so that the
  // later ones are embedded in it.
  CreateRootControl(SW().window, &SW().rootControl);
  UpperSection(pb);
  LocksAndRotation(job);
  ProfileAndCategory();
  ToolSections();
  DigitalICEAndACR(job);

  WMSWSetUpControlFlags();
  SWAdjustAICControlsForColorSpace(pb ? pb->s16(uipb::kAutoCorrectionMode) : 0);  // the tool mode
  SW().bottomSeparator = Make(16141);
  Adjust(SW().bottomSeparator, kToolOffset);
  // Only the left edge is set; the top stays where the adjustment put it.
  MoveTo(SW().bottomSeparator, 10, Bounds(SW().bottomSeparator).top);

  SW().settingsMenusLoaded = 0;
  // Two records of the focus have to agree: this member, which the activate handler uses, and the
  // platform's own, set by SetKeyboardFocus below.
  SW().focusTextControl = SW().resolutionEdit;
  ExpandCollapseSettingWindowByUIPB();
  if (SW().resolutionEdit) SetKeyboardFocus(SW().window, SW().resolutionEdit, kControlEditTextPart);
  CheckFocus();

  CIMCallSelf(kMsgScannerProfiles, kCIMSettings, 0, 0);
  // Turned on only now, so that keys do not reach the edit fields while the window is still being
  // built.
  SW().textAreaActive = 1;
  UpdateSettingValue(-1, -1, 0, 0);

  FillInSWJobMenu();
  SWInitAllSettingsMenus();
  SWInitAllImageSizeMenus();
  SWInitAllGeneralMenus();
  SWIMAddOpticalResToResolutionMenu();
  SWSMRebuildFilmTypeMenu();
  // The hook keeps a pointer to AddDescreenToMenu until TermSettingWindow replaces it with null.
  CallHook(GetFamilyLinks().SetDescreenMenuAddProc, AddDescreenToMenu);
  WMSWHiliteControls(SW().hiliteState, 2);
  SetPort(saved);
}

// Takes back what the set-up acquired. The parts that use the record are guarded, so it also runs
// when there is none, and each released reference or handle is set to null, so a second run does
// not release it twice.
void TermSettingWindow() {
  // Done first, so that AddDescreenToMenu is no longer reachable through the hook while the menus
  // are taken down.
  CallHook(GetFamilyLinks().SetDescreenMenuAddProc, nullptr);
  // The references the set-up took for the lock buttons' faces and the
  // dust-removal icon (the controls hold their own).
  if (gSettingWindow)
    for (IconRef* face :
         {&SW().frameSizeLockIcon, &SW().outputSizeLockIcon, &SW().proportionLockIcon, &SW().diceIconRef}) {
      if (*face) ReleaseIconRef(*face);
      *face = nullptr;
    }
  // The record's own references are gone by now; this drops the ones from registering and then the
  // registrations.
  WMSWTermIcons();
  // The custom profile's record, allocated by SWUISBToScannerProfileItem, belongs to this window
  // and is freed here at the latest.
  if (gSettingWindow && SW().profileListHandle) {
    DisposeHandle(SW().profileListHandle);
    SW().profileListHandle = nullptr;
  }
  SWTermAllSettingsMenus();
  SWTermAllImageSizeMenus();
  SWTermAllGeneralMenus();
  ResetSettingsMenuHooks();
}

// focusTextControl is kept while the window is inactive, so the same field gets the text area back
// on activation. After activation the window's port stays current; after deactivation the former
// port is put back.
void SettingWinActivateHandler(WindowRef window, Boolean active) {
  if (!gSettingWindow || !window) return;
  GrafPtr saved = nullptr;
  GetPort(&saved);
  SetPortWindowPort(window);
  if (active) {
    InitCursor();
    TurnOnTextArea(window, SW().focusTextControl);
  } else {
    TurnOffTextArea(window, SW().focusTextControl);
    SetPort(saved);
  }
}

// Only stores functions, so it can run before a window exists; the lambdas capture nothing and
// look at gSettingWindow when they are called. They convert arguments or drop results where an
// entry's form differs from the function's.
void InstallSettingWindowBodies() {
  WindowBodies& bodies = GetWindowBodies();
  bodies.InitSettingWindow = InitSettingWindow;
  bodies.TermSettingWindow = TermSettingWindow;
  bodies.SettingWinActivateHandler = SettingWinActivateHandler;
  bodies.UpdateSettingValue = UpdateSettingValue;
  bodies.InvalidateSWRects = [](long sw, long aic) { InvalidateSWRects(UInt32(sw), UInt32(aic)); };
  bodies.WMSWMEMultiEditState = WMSWMEMultiEditState;
  bodies.WMSWMEFindUpdateCtrlFlags = WMSWMEFindUpdateCtrlFlags;
  bodies.WMSWInvalidateOutputWidthHeightLabels = WMSWInvalidateOutputWidthHeightLabels;
  bodies.WMSWHandleWebStyleControlIdle = WMSWHandleWebStyleControlIdle;
  bodies.UpdateCurSorSW = UpdateCurSorSW;
  bodies.SWApplyImageType = [](long job, long item) { return SWApplyImageType(job, SInt16(item)); };
  bodies.SWSetRulerUnit = [](long unit) { SWSetRulerUnit(SInt16(unit)); };
  bodies.DrawSettingWindow = DrawSettingWindow;
  bodies.HandleSettingsWindowClick = HandleSettingsWindowClick;
  bodies.FillInSWJobMenu = []() { FillInSWJobMenu(); };
  bodies.SwitchSWJobMenuItems = [](SInt16 a, SInt16 b) { SwitchSWJobMenuItems(a, b); };
  // The other code may set the job item at a time when there is no window or no job menu, and the
  // call then does nothing.
  bodies.SetSWJobPopup = [](SInt16 item) {
    if (gSettingWindow && SW().jobMenu) SetControlValue(SW().jobMenu, item);
  };
  bodies.SWSMRebuildFilmTypeMenu = SWSMRebuildFilmTypeMenu;
  bodies.WMSWHiliteControls = [](long state, SInt16 mode) { WMSWHiliteControls(SInt16(state), mode); };
  bodies.SWBuildScannerProfileMenu = []() { SWBuildScannerProfileMenu(); };
  bodies.InvalidateScannerProfileControl = []() { InvalidateSWRects(kSWScannerProfile, 0); };
  // The entry takes a handle and the hook a plain pointer, so the handle is dereferenced here,
  // after both levels have been tested.
  bodies.DoLpiCustomDlg = [](UISB** job) {
    if (job && *job) CallHook(GetFamilyLinks().DoLpiCustomDlg, *job);
  };
  bodies.SWToolMenuToCustom = [](SInt16 index) { ShowCustomItem(SWSMSMIndexToMenuControl(index)); };
  // answer is the address of a SettingsMenuAnswer passed as a long and must be valid, since it is
  // written without a test. The custom item goes into the upper 16 bits, so item 5 is stored as
  // 0x50000; a pop-up without menu information gives 0.
  bodies.SWGetSettingsMenuControl = [](long index, long answer) {
    auto* a = reinterpret_cast<SettingsMenuAnswer*>(answer);
    ControlRef popup = SWSMSMIndexToMenuControl(SInt16(index));
    SettingsMenuInfo** info = MenuInfoOf(popup);
    a->control = popup;
    a->customItem = info ? SInt32(UInt32(UInt16((*info)->customItem)) << 16) : 0;
  };
  // The tool window's own settings menu: a stored item applied as the
  // popup's choice, or the tool's settings added as a new item.
  bodies.SWSelectSettingsMenuItem = [](long, long indexAndItem, Boolean add) {
    Handle job = CurrentJobSettings();
    // When adding, indexAndItem is the menu index alone. Otherwise the index is in the upper 16
    // bits and the item in the lower: 0x30005 is item 5 of menu 3.
    if (add) {
      if (ControlRef popup = SWSMSMIndexToMenuControl(SInt16(indexAndItem))) SWSMAddNewSettingToMenu(job, popup);
      return;
    }
    ControlRef popup = SWSMSMIndexToMenuControl(SInt16(indexAndItem >> 16));
    if (!popup) return;
    // Must be read before the new value is set, because HandleSettingsMenuSwitch is also given the
    // item shown until now.
    const SInt16 previous = GetControlValue(popup);
    SetControlValue(popup, SInt16(indexAndItem & 0xFFFF));
    HandleSettingsMenuSwitch(job, popup, previous);
  };
  bodies.HandleNegFilmTypeSelection = []() {
    if (!gSettingWindow) return;
    HandleNegFilmTypeSelection(FourCC("fsel"), SW().filmTypeButton, 1);
  };
  MenuOwners& owners = GetMenuOwners();
  owners.IsAutoCorrectionSetInUISB = IsAutoCorrectionSetInUISB;
  owners.SetAutoCorrChkBoxUIByUIPB_UISB = SetAutoCorrChkBoxUIByUIPB_UISB;
  owners.ToolModeLayout = SWToolModeLayout;
  owners.HandleAIEButtonClick = HandleAIEButtonClick;
  // The same action as the entry in the bodies table, for callers that come through the menu
  // owners; a change to one belongs in the other as well.
  owners.HandleNegFilmTypeSelection = []() {
    if (!gSettingWindow) return;
    HandleNegFilmTypeSelection(FourCC("fsel"), SW().filmTypeButton, 1);
  };
}

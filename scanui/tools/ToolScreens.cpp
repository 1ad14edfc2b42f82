// SPDX-License-Identifier: GPL-3.0-or-later
// The tool dialog's screens: which class serves a screen, tool mode and
// image type, the number maps, the screen's record to and from the job, the
// messages of the screens and of the dialog's items, and the settings menu.
#include "WindowLinks.h"
#include "ToolDialogParts.h"

#include "FamilyLinks.h"
#include "FilterUI.h"
#include "HookTable.h"

#include <glimmerset/BCScreen.h>
#include <glimmerset/ColorCorrScreen.h>
#include <glimmerset/CurveScreen.h>
#include <glimmerset/DRangeScreen.h>
#include <glimmerset/FilterScreen.h>
#include <glimmerset/MessageBus.h>
#include <glimmerset/ThresholdScreen.h>
#include <glimmerset/WBPointsScreen.h>

#include <servicore/ErrorAlerts.h>
#include <servicore/JobDatabase.h>
#include <servicore/MThread.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <widgetry/YellowTags.h>

#include <toolbox/Menus.h>

#include <cstring>
#include <memory>

namespace {

// The registry shared by all tool dialogs, made on first use so that registration does not depend
// on the order of static initialisation. ClassFor hands out pointers into this vector, so
// registering or clearing classes invalidates them.
std::vector<AICScreenClass>& Classes() {
  static std::vector<AICScreenClass> classes;
  return classes;
}

// Length-prefixed strings. AppendMenu treats some characters as commands, so real text is never
// passed to it: an item is added as "x" and renamed with SetMenuItemText. A leading "-" makes a
// divider.
constexpr unsigned char kPlaceholder[] = {1, 'x'}, kDivider[] = {1, '-'};

// The field groups of `flags` set to the current model's defaults for the
// material; 0 without a job, flags or memory.
SInt16 ResetGroupsToDefaults(UISB* job, SInt32 flags, SInt16 material, const UIPB* params) {
  if (!job || flags == 0) return 0;
  auto defaults = std::make_unique<UISB>();
  if (GetDefaultUISB(defaults.get(), params ? params->s16(uipb::kModelCode) : 0, material) != 1) return 0;
  const OSErr copied = CopyUISB2UISB(defaults.get(), job, flags);
  // Runs whether or not the copy worked; the unique_ptr frees the record itself but not the blocks
  // it refers to.
  SJFDeleteExternalBlocks(defaults.get());
  return copied == noErr ? 1 : 0;
}

bool IsColour(SInt16 type) { return type >= 3 && type <= 7; }

// The white/black-point preferences' panel of the preview's markers, and
// the display option that tells the preview their search area changed.
constexpr SInt16 kWBMarkerPanel = 3;
constexpr long kMarkerSearchAreaChanged = 0x400000;

// Each change the white/black-point preferences hand over redraws the
// dialog's thumbnails.
SInt16 AIC_WBUpdateCallBack(UIPB*, long dialog) {
  // The dialog travels through the hook as a long; ListenToMessage passes its own this, so the
  // cast back is exact.
  reinterpret_cast<AICMainDlg*>(dialog)->UpdateThumbnail(1, 1);
  return 1;
}

// The settings window's tool indices and the job's names of their last
// applied menu items.
constexpr std::size_t kSettingNames[] = {1550, 1582, 1614, 1646, 1678, 1710, 0, 2690, 2722, 2754, 2786, 2818};

}  // namespace

// Pairs a screen with the message that carries its edited record. ListenToMessage compares an
// incoming message with this answer, so an edit is accepted only from the screen in front.
long AICRecordMessage(SInt16 screen) {
  switch (screen) {
    case 10: return qmsg_ThresholdScreenSetValue;
    case 11: return qmsg_DRangeScreenSetValue;
    case 12: return qmsg_WBPointsScreenSetValue;
    case 13: return qmsg_CurveScreenSetValue;
    case 14: return qmsg_BCScreenSetValue;
    case 15: return qmsg_ColorCorrScnSetValue;
    case 16: return qmsg_FilterScreenSetValue;
    case 22: return qmsg_LCHWBScnSetValue;
    case 23: return qmsg_GradScnSetValue;
    case 24: return qmsg_ColorCastScnSetValue;
    case 25: return qmsg_SatCurveScnSetValue;
    case 26: return qmsg_SelClrScreenSetValue;
    default: return 0;
  }
}

// An entry is identified by its screen and its exact image type mask. Registering the same pair
// again replaces the old entry, and one without a make function just removes it. Masks of one
// screen that differ coexist, and where they overlap ClassFor takes the earlier entry.
void AICRegisterScreenClass(const AICScreenClass& screenClass) {
  auto& classes = Classes();
  classes.erase(std::remove_if(classes.begin(), classes.end(),
                               [&](const AICScreenClass& c) {
                                 return c.screen == screenClass.screen && c.imageTypes == screenClass.imageTypes;
                               }),
                classes.end());
  if (screenClass.make) classes.push_back(screenClass);
}

void AICClearScreenClasses() { Classes().clear(); }

void AICRegisterBuiltinScreens() {
  AICRegisterDRangeScreens();
  AICRegisterCurveScreens();
  AICRegisterBCScreen();
  AICRegisterWBPointsScreens();
  AICRegisterThresholdScreen();
  AICRegisterColorCorrScreen();
  AICRegisterFilterScreen();
  // These screens come through a link that may be empty; without it ClassFor finds no class for
  // the screens it would have registered.
  if (auto lch = GetWindowLinks().LCHRegisterScreens) lch();
}

// ---- Number maps ------------------------------------------------------------------------

SInt16 AICMainDlg::AdjustScreenForImageType(SInt16 mode, SInt16 screen) const {
  // Screens 10, 14 and 23 share one place in the tool set, and the image type decides which is
  // shown. In mode 1 a request for 14 gives 10 for type 0, 14 for type 1 and 23 for the rest.
  const SInt16 type = ImageType();
  if (mode == 0 && (screen == 10 || screen == 14)) return type == 0 ? 10 : 14;
  if (mode == 1 && (screen == 10 || screen == 14 || screen == 23)) return type == 0 ? 10 : type == 1 ? 14 : 23;
  return screen;
}

SInt16 AICMainDlg::SWScreenNumberToAICScreenNumber(SInt16 mode, SInt16 tool) const {
  // Indexed by tool number, with 0 where the mode lacks the tool. Tool 4 differs by mode, 14 or
  // 23, before the image type is applied.
  static constexpr SInt16 kClassic[13] = {0, 11, 12, 13, 14, 15, 16, 0, 0, 0, 0, 0, 0};
  static constexpr SInt16 kLCH[13] = {0, 11, 0, 13, 23, 0, 16, 0, 22, 23, 24, 25, 26};
  // Keeps the index inside the 13 entries and rejects modes without a table.
  if (tool < 1 || tool > 12 || (mode != 0 && mode != 1)) return 0;
  const SInt16 screen = mode == 0 ? kClassic[tool] : kLCH[tool];
  return screen ? AdjustScreenForImageType(mode, screen) : 0;
}

// Not a strict inverse of the map above: in mode 1, tool 4 can lead to screen 23, which comes back
// as 9. Screens 22 to 26 map to 8 to 12, and screens foreign to the mode give 0.
SInt16 AICMainDlg::AICScreenNumberToSWScreenNumber(SInt16 mode, SInt16 screen) const {
  switch (screen) {
    case 11: return 1;
    case 13: return 3;
    case 10:
    case 14: return 4;
    case 16: return 6;
    case 12: return mode == 0 ? 2 : 0;
    case 15: return mode == 0 ? 5 : 0;
    case 22: case 23: case 24: case 25: case 26: return mode == 1 ? SInt16(screen - 14) : 0;
    default: return 0;
  }
}

SInt16 AICMainDlg::ScreenNumberToScreenMenu(SInt16 mode, SInt16 screen) const {
  if (mode == 0) {
    // Screen 10 has no item of its own and takes that of 14, in this mode the fourth.
    if (screen == 10) return 4;
    return screen >= 11 && screen <= 16 ? SInt16(screen - 10) : 0;
  }
  switch (screen) {
    // In mode 1 the shared item is the third, the same one that 23 reaches through screen - 20.
    case 10: case 14: return 3;
    case 11: return 1;
    case 13: return 7;
    case 16: return 8;
    case 22: case 23: case 24: case 25: case 26: return SInt16(screen - 20);
    default: return 0;
  }
}

SInt16 AICMainDlg::ScreenMenuToScreenNumber(SInt16 mode, SInt16 item, long* message) const {
  SInt16 screen = 0;
  // The item is not range checked, so callers must pass one from the menu. Item 4 gives 14, which
  // becomes 10 for an image of type 0.
  if (mode == 0) screen = SInt16(item + 10);
  else screen = item == 1 ? 11 : item == 7 ? 13 : item == 8 ? 16 : SInt16(item + 20);
  screen = AdjustScreenForImageType(mode, screen);
  if (message) {
    static constexpr std::pair<SInt16, long> kMessages[] = {
        {11, qmsg_DRangeClicked}, {12, qmsg_SHClicked}, {13, qmsg_CurveClicked}, {14, qmsg_BCClicked},
        {15, qmsg_ColorCastClicked}, {16, qmsg_FilterClicked}, {22, qmsg_LCHWBPointsClicked},
        {23, qmsg_LCHGradClicked}, {24, qmsg_LCHColorCastClicked}, {25, qmsg_LCHSatCurveClicked},
        {26, qmsg_LCHSelColorClicked}};
    *message = 0;
    // A screen without an entry, such as 10, leaves the message at 0.
    for (auto [s, m] : kMessages)
      if (s == screen) *message = m;
  }
  return screen;
}

SInt16 AICMainDlg::MessageToScreenNumber(long message) const {
  switch (message) {
    case qmsg_DRangeClicked: return 11;
    case qmsg_SHClicked: return 12;
    case qmsg_CurveClicked: return 13;
    // The one message whose screen depends on the image: it can lead to 10, 14 or 23. Every other
    // message names its screen directly.
    case qmsg_BCClicked: return AdjustScreenForImageType(ToolMode(), 14);
    case qmsg_ColorCastClicked: return 15;
    case qmsg_FilterClicked: return 16;
    case qmsg_LCHWBPointsClicked: return 22;
    case qmsg_LCHGradClicked: return 23;
    case qmsg_LCHColorCastClicked: return 24;
    case qmsg_LCHSatCurveClicked: return 25;
    case qmsg_LCHSelColorClicked: return 26;
    default: return 0;
  }
}

// Screen 10 has no icon item and borrows the one of 14; all other screen numbers double as item
// numbers.
SInt16 AICMainDlg::ScreenNumberToItemNumber(SInt16, SInt16 screen) const { return screen == 10 ? 14 : screen; }

// The settings groups a screen edits, as bits for CopyUISB2UISB and for the backup copy.
// InitScreen keeps the answer in mToolFlag, which limits Restore and ResetToDefaults to the
// current tool. Screen 15 covers two groups, 0x400 and 0x800.
UInt32 AICMainDlg::ScreenNumberToUISBFLag(SInt16 mode, SInt16 screen) const {
  switch (AdjustScreenForImageType(mode, screen)) {
    case 10: return 0x4;
    case 11: return 0x10000;
    case 12: return mode == 0 ? 0x8 : 0;
    case 13: return 0x10;
    case 14: return 0x2;
    case 15: return mode == 0 ? 0xC00 : 0;
    case 16: return 0x1000;
    case 22: return mode == 1 ? 0x1000000 : 0;
    case 23: return mode == 1 ? 0x2000000 : 0;
    case 24: return mode == 1 ? 0x8000000 : 0;
    case 25: return mode == 1 ? 0x4000000 : 0;
    case 26: return mode == 1 ? 0x10000000 : 0;
    default: return 0;
  }
}

// A numbering separate from the tool and menu numbers. In mode 1, screens 22 to 26 become 3 to 7;
// a 0 means the screen has no number here, as for 11 in both modes.
SInt16 AICMainDlg::ScreenNumberToSCSQScreenNumber(SInt16 mode, SInt16 screen) const {
  if (mode == 0) {
    switch (screen) {
      case 10: case 14: return 4;
      case 12: return 3;
      case 13: return 1;
      case 15: return 5;
      case 16: return 2;
      default: return 0;
    }
  }
  switch (screen) {
    case 10: return 4;
    case 13: return 1;
    case 16: return 2;
    case 22: case 23: case 24: case 25: case 26: return SInt16(screen - 19);
    default: return 0;
  }
}

SInt16 AICMainDlg::getCustomSettingNameFromJob(StringPtr name) const {
  const SInt16 tool = AICScreenNumberToSWScreenNumber(ToolMode(), mScreenNumber);
  // Tool 7 has no name in the job, marked by offset 0. The range test must come before the table
  // is indexed.
  if (!name || !Job() || tool < 1 || tool > 12 || kSettingNames[tool - 1] == 0) return 0;
  const UInt8* stored = Job()->bytes + kSettingNames[tool - 1];
  // A damaged or longer length is cut to 31, so at most 32 bytes are written to name. An empty
  // name still returns 1, and callers test name[0].
  const UInt8 length = std::min<UInt8>(stored[0], 31);
  name[0] = length;
  std::memcpy(name + 1, stored + 1, length);
  return 1;
}

SInt16 AICMainDlg::ToolIndex() const { return AICScreenNumberToSWScreenNumber(ToolMode(), mScreenNumber); }

// ---- Screens ---------------------------------------------------------------------------------

const AICScreenClass* AICMainDlg::ClassFor(SInt16 screen) const {
  const SInt16 mode = ToolMode(), type = ImageType();
  // Screens 12 and 15 exist only in mode 0, 22 to 26 only in mode 1, and 24 to 26 also need a
  // colour image. These rules hold even if a registered mask is wider.
  if ((screen == 12 || screen == 15) && mode != 0) return nullptr;
  if (screen >= 22 && screen <= 26 && mode != 1) return nullptr;
  if (screen >= 24 && screen <= 26 && !IsColour(type)) return nullptr;
  if ((screen == 11 || screen == 12 || screen == 13) && (type == 0 || type == 1)) return nullptr;
  // The type is checked against 0 to 7 before the shift, so a negative or large type never reaches
  // it. Type 3 tests bit 0x8 of the mask.
  for (const AICScreenClass& c : Classes())
    if (c.screen == screen && type >= 0 && type <= 7 && (c.imageTypes & (1u << type))) return &c;
  return nullptr;
}

Handle AICMainDlg::NewScreenData(SInt16 screen) {
  const AICScreenClass* c = ClassFor(screen);
  // Null also when the class declares no record size, and InitScreen then gives the screen up.
  return c && c->recordSize > 0 ? NewHandleClear(c->recordSize) : nullptr;
}

SInt16 AICMainDlg::SetUpScreenData(SInt16 screen, Handle record) {
  const AICScreenClass* c = ClassFor(screen);
  if (!c || !record || !c->fromSettings) return 0;
  // Counts are made before the record is filled, so that fromSettings can find them in the dialog.
  // Storage already present is reused, which spares a recount at each Reload. A failed count does
  // not stop the screen.
  if ((screen == 10 || screen == 11 || screen == 12 || screen == 22) && !mHistogramStorage) SetUpAICHistogramSeq();
  HLock(record);
  const SInt16 result = c->fromSettings(*record, Job(), mUIPB, this);
  HUnlock(record);
  return result;
}

void AICMainDlg::DisposeScreenData(Handle record) {
  if (record) DisposeHandle(record);
}

QLabConverter* AICMainDlg::LabConverter() {
  // Made on first use and kept until TermScreen. It is initialised from the job's profiles once,
  // so a profile changed in between takes effect with the next screen.
  if (!mLabConverter && Job() && mUIPB) {
    mLabConverter = new (std::nothrow) QLabConverter;
    if (mLabConverter) mLabConverter->Init(mUIPB->u32(uipb::kGroupManager), Job()->u32(uisb::kProfileSetRef));
  }
  return mLabConverter;
}

SInt16 AICMainDlg::InitScreen(SInt16 screen) {
  // The old screen's icon is switched off first, while mScreenNumber still names it.
  if (mScreen) {
    SInt32 off = 0;
    SendCommand(ScreenNumberToItemNumber(ToolMode(), mScreenNumber), qcmd_SetValue, &off);
    TermScreen();
  }
  // Set before the new class is tried, because the title, the settings menu and ToolIndex all read
  // it. It keeps the new number even if the screen cannot be made.
  mScreenNumber = screen;
  const AICScreenClass* c = ClassFor(screen);
  mScreen = c ? c->make(mDialog, SInt16(-mScreenAnchorItem), this) : nullptr;
  if (!mScreen) return 0;
  PutTitleOnScreen();
  SetupSettingsMenu();
  if (c->helpTags) YTMRegisterYellowTagsByResource(GetDialogWindow(mDialog), 0, c->helpTags);
  mScreenData = NewScreenData(screen);
  bool running = false;
  // Three steps must succeed: allocating the record, filling it from the job, and the screen's own
  // Init. Listening starts only after that, so the dialog gets no messages from a half-made
  // screen.
  if (mScreenData && SetUpScreenData(screen, mScreenData)) {
    // Not unlocked here: the screen was given the bare pointer. SetUpScreenData unlocks the record
    // after each refill, which is why Reload locks it again.
    HLock(mScreenData);
    if (mScreen->Init(*mScreenData) == 1) {
      mScreen->AddListener(this);
      running = true;
    }
  }
  if (!running) {
    delete mScreen;
    mScreen = nullptr;
    DisposeScreenData(mScreenData);
    mScreenData = nullptr;
    return 0;
  }
  SInt32 menuItem = ScreenNumberToScreenMenu(ToolMode(), screen);
  SendCommand(31, qcmd_SetValue, &menuItem);
  // Set before the sequences start, so that they and later updates see the groups of the new
  // screen.
  mToolFlag = ScreenNumberToUISBFLag(ToolMode(), screen);
  const SInt16 sequences = InitSequences();
  UInt16 word = mUIPB->u16(uipb::kPrefWord124);
  // Screen 11 needs the preview to follow, so the user's choice is kept as 0 or 1 for TermScreen
  // to put back; -1 means nothing was saved. If the flag was off, 0 is kept, the box shows
  // checked, and leaving the screen clears the flag again.
  mSavedPreviewFlag = screen == 11 ? SInt16((word & kPreviewFollows) ? 1 : 0) : SInt16(-1);
  const SInt16 type = ImageType();
  if (screen == 11 || type == 4 || type == 7) {
    word |= kPreviewFollows;
    mUIPB->set16(uipb::kPrefWord124, word);
    // A hilite of 255 greys the check box, since the choice is forced here; 0 makes it active.
    HiliteControl(ItemControl(19), 255);
  } else {
    HiliteControl(ItemControl(19), 0);
  }
  SInt32 follows = (word & kPreviewFollows) ? 1 : 0;
  SendCommand(19, qcmd_SetValue, &follows);
  // The screen's items are made where its list puts them and then placed:
  // the whole dialog is drawn again, so that nothing of the screen before
  // nor of the places the items passed stays.
  InvalWholeWindow(GetDialogWindow(mDialog));
  // A negative result reports a sequence error with the screen already up; 0 is kept for a screen
  // that could not be opened.
  return sequences < 0 ? sequences : 1;
}

SInt16 AICMainDlg::TermScreen() {
  // Dropping the high bit changes what the thumbnails show, so they are redrawn while the screen
  // still exists.
  if (mUIPB && (mUIPB->u16(kAICSelColorWord) & 0x8000)) {
    mUIPB->set16(kAICSelColorWord, UInt16(mUIPB->u16(kAICSelColorWord) & 0x7FFF));
    UpdateThumbnail(1, 1);
  }
  if (mSavedPreviewFlag != -1 && mUIPB) {
    const UInt16 word = mUIPB->u16(uipb::kPrefWord124);
    mUIPB->set16(uipb::kPrefWord124, UInt16(mSavedPreviewFlag ? (word | kPreviewFollows) : (word & ~kPreviewFollows)));
    mSavedPreviewFlag = -1;
  }
  if (mHistogramStorage) DisposeHistogram256Storage(mHistogramStorage);
  mHistogramStorage = nullptr;
  // The screen goes before its record because Init was given a pointer into it.
  delete mScreen;  // its destructor removes its items
  mScreen = nullptr;
  DisposeScreenData(mScreenData);
  mScreenData = nullptr;
  // Dropped with the screen so that the next one builds its converter from the job's current
  // profiles.
  delete mLabConverter;
  mLabConverter = nullptr;
  return 1;
}

void AICMainDlg::PutTitleOnScreen() {
  static constexpr std::pair<SInt16, SInt16> kNames[] = {{10, 16508}, {11, 16502}, {12, 16503}, {13, 16504},
                                                         {14, 16505}, {15, 16506}, {16, 16507}, {22, 16509},
                                                         {23, 16510}, {24, 16511}, {25, 16512}, {26, 16513}};
  const SInt16 screen = AdjustScreenForImageType(ToolMode(), mScreenNumber);
  // The general name stays when the screen has no menu item in the current mode.
  SInt16 name = 16500;
  for (auto [s, n] : kNames)
    if (s == screen && ScreenNumberToScreenMenu(ToolMode(), screen) != 0) name = n;
  Str255 title{};
  const ConstStringPtr head = UIString(16501);
  std::memcpy(title, head, head[0] + 1);
  const ConstStringPtr tail = UIString(name);
  // Keeps the joined title within the 255 characters a length byte can express: a head of 20 and a
  // tail of 240 leave room for 235.
  const UInt8 room = UInt8(std::min(255 - title[0], int(tail[0])));
  std::memcpy(title + 1 + title[0], tail + 1, room);
  title[0] = UInt8(title[0] + room);
  SetWTitle(GetDialogWindow(mDialog), title);
}

void AICMainDlg::SetScreenIconsForModeAndImageType() {
  ControlRef popup = ItemControl(31);
  MenuRef menu = nullptr;
  if (!popup || GetControlData(popup, 0, kControlPopupButtonMenuHandleTag, sizeof menu, &menu, nullptr) != noErr ||
      !menu)
    return;
  while (CountMenuItems(menu) > 0) DeleteMenuItem(menu, CountMenuItems(menu));
  const SInt16 type = ImageType();
  const bool lch = ToolMode() == 1;
  // The order is fixed by ScreenMenuToScreenNumber, which turns an item's position into a screen.
  // Moving a string here without changing that map would open the wrong tool.
  const std::vector<SInt16> strings = lch ? std::vector<SInt16>{161, 162, 169, 170, 171, 172, 163, 166}
                                          : std::vector<SInt16>{161, 162, 163, 164, 165, 166};
  // Position of the only item that types 0 and 1 can use; its text follows the type as well.
  const SInt16 single = lch ? 3 : 4;
  for (size_t i = 0; i < strings.size(); ++i) {
    SInt16 text = strings[i];
    if ((type == 0 || type == 1) && SInt16(i + 1) == single) text = type == 0 ? 168 : 164;
    AppendMenu(menu, kPlaceholder);
    SetMenuItemText(menu, SInt16(i + 1), InterfaceString(text));
    bool off = false;
    const SInt16 n = SInt16(i + 1);
    // Items are greyed rather than left out, so positions stay the same for all types. In mode 1 a
    // type 2 image loses items 4 to 7, which are screens 24, 25, 26 and 13.
    if (type == 0 || type == 1) off = n != single;
    else if (!lch) off = ((type == 5 || type == 6) && (n == 4 || n == 5)) || (type == 2 && n == 5);
    else off = type == 2 && n >= 4 && n <= 7;
    if (off) DisableMenuItem(menu, n);
  }
  SetControlMaximum(popup, SInt16(strings.size()));
}

bool AICMainDlg::CheckForPreviewChecked(SInt16 errorNumber) {
  // The automatic functions ask here first; with the box off the user gets the message and nothing
  // else happens.
  if (GetControlValue(ItemControl(19))) return true;
  ErrorMessage(FourCC("AIC "), 2, 1, errorNumber, 0);
  return false;
}

// ---- Messages -------------------------------------------------------------------------------

void AICMainDlg::Edit(void* record) {
  const AICScreenClass* c = ClassFor(mScreenNumber);
  // The opposite direction to SetUpScreenData: the screen's record goes into the job. A class
  // without toSettings ignores the edit.
  if (c && c->toSettings && record) c->toSettings(record, Job(), mUIPB, this);
}

void AICMainDlg::Reload() {
  // Job to record, then record to screen. Call it after anything but the screen itself has changed
  // the settings.
  if (!mScreenData || !SetUpScreenData(mScreenNumber, mScreenData)) return;
  HLock(mScreenData);
  SendCommandToScreen(qcmd_SetValue, *mScreenData);
}

void AICMainDlg::SwitchScreens(long message) {
  // Taken before InitScreen changes mScreenNumber, since the event reports the old and the new
  // tool.
  const SInt16 before = ToolIndex();
  const SInt16 screen = MessageToScreenNumber(message);
  if (InitScreen(screen) != 0) CIMEvent(CIM_ToolScreenSwitch, kCIMToolDialog, before, ToolIndex());
}

void AICMainDlg::PreviewCheckBox(SInt32 on) {
  Handle scratch = nullptr;
  // Switching off shows the backup settings once. The job is set aside in scratch, the backup
  // takes its place for one preview update, and then the edits return. Without memory for scratch
  // nothing is changed.
  if (!on) {
    scratch = NewUISBHandleClear();
    if (!scratch) return;
    CopyUISB2UISB(Job(), reinterpret_cast<UISB*>(*scratch), kWholeRecord);
    SJDBCopyBackup2Job(SJDBGetCur(), kWholeRecord);
  } else {
    mUIPB->set16(uipb::kPrefWord124, UInt16(mUIPB->u16(uipb::kPrefWord124) | kPreviewFollows));
  }
  // When switching off the flag is still set at this point, so the preview is updated with the
  // backup; it is cleared at the end.
  if (mUIPB->u16(uipb::kPrefWord124) & kPreviewFollows) UpdateThumbnail(0, 1);
  if (on) return;
  // The job must hold the backup until the preview is finished; restoring it sooner would put the
  // edited settings into that preview.
  WaitForPreviewUpdate(false);
  CopyUISB2UISB(reinterpret_cast<UISB*>(*scratch), Job(), kWholeRecord);
  DisposeUISBHandle(scratch, kAllBlocksMask);
  mUIPB->set16(uipb::kPrefWord124, UInt16(mUIPB->u16(uipb::kPrefWord124) & ~kPreviewFollows));
}

void AICMainDlg::SettingsMenuPick() {
  // Tool in the high part, menu item in the low 16 bits: tool 3 with item 5 is 3 * 65536 + 5 =
  // 196613.
  const long packed = long(ToolIndex()) * 65536 + mSettingsMenuValue;
  const bool filter = mScreenNumber == 16;
  // A filter setting may call back into this dialog while the event runs. The object is set only
  // for that time and cleared afterwards, so no pointer to the dialog is left behind.
  if (filter) {
    FilterSetupAICCallbacks();
    FilterSetAICObject(this);
  }
  CIMEvent(CIM_ToolMenuSwitch, kCIMToolDialog, reinterpret_cast<long>(mUISB), packed);
  if (filter) {
    FilterSetAICObject(nullptr);
    FilterUnsetupAICCallbacks();
  }
  // The event's receiver changes the job, so the screen, the thumbnails and the menu are refreshed
  // from it in turn.
  Reload();
  UpdateThumbnail(1, 0);
  SetupSettingsMenu();
}

void AICMainDlg::Restore() {
  // Only the current tool's groups return to the backup; edits made with other tools stay.
  if (SJDBCopyBackup2Job(SJDBGetCur(), SInt32(mToolFlag)) != 1) return;
  Str255 name{};
  getCustomSettingNameFromJob(name);
  SInt16 item = 0;
  bool applied = false;
  MenuRef menu = nullptr;
  ControlRef popup = ItemControl(21);
  if (popup) GetControlData(popup, 0, kControlPopupButtonMenuHandleTag, sizeof menu, &menu, nullptr);
  // No stored name means the first item. Otherwise the menu is searched from the bottom, so the
  // lowest of equal names wins, and a name not found leaves the menu as it is.
  if (name[0] == 0) {
    item = 1;
  } else if (menu) {
    for (SInt16 n = CountMenuItems(menu); n >= 1 && !item; --n) {
      Str255 text{};
      GetMenuItemText(menu, n, text);
      if (text[0] == name[0] && std::memcmp(text + 1, name + 1, name[0]) == 0) item = n;
    }
    // A named setting that is not already showing is applied through the same event as a pick. The
    // custom item has no setting to apply, so it is skipped.
    if (item && item != mSettingsMenuValue && item != mSettingsMenuCustomItem) {
      CIMEvent(CIM_ToolMenuSwitch, kCIMToolDialog, reinterpret_cast<long>(mUISB), long(ToolIndex()) * 65536 + item);
      applied = true;
    }
  }
  Reload();
  UpdateThumbnail(1, applied ? 0 : 1);
  if (item) {
    mSettingsMenuValue = item;
    SInt32 value = item;
    SendCommand(21, qcmd_SetValue, &value);
    if (item == 1) CIMEvent(CIM_ToolMenusReset, kCIMToolDialog, long(mToolFlag), 0);
  }
}

void AICMainDlg::ListenToMessage(long message, void* param) {
  auto redraw = [this] { UpdateThumbnail(1, 1); };
  // The common path for edits: job first, then thumbnails, then the menu turns to custom. The
  // filter screen is left out because its own case compares settings from before and after the
  // edit.
  if (message == AICRecordMessage(mScreenNumber) && message != qmsg_FilterScreenSetValue) {
    Edit(param);
    // Edit may leave a request to recompute the range. It is served once, the screen reloads to
    // show the result, and the bit is cleared so that the next edit does not recompute again.
    if (message == qmsg_DRangeScreenSetValue && (Job()->u16(uisb::kAutoFlags) & uisb::kAutoRecompute)) {
      DoAutoDynamicRange();
      Reload();
      Job()->set16(uisb::kAutoFlags, UInt16(Job()->u16(uisb::kAutoFlags) & ~uisb::kAutoRecompute));
    }
    if (message == qmsg_ColorCastScnSetValue) Job()->set16(2332, UInt16(Job()->u16(2332) & ~0x1F));
    redraw();
    SetSettingsMenuToCustom();
    return;
  }
  switch (message) {
    case qmsg_OK: OKOrCancel(true); break;
    case qmsg_Cancel: OKOrCancel(false); break;
    case qmsg_ResetClicked: ResetWithChoice(); break;
    case qmsg_DefaultsClicked: ResetToDefaults(); break;
    case qmsg_RevertClicked: Restore(); break;
    case qmsg_AddToMenuClicked:
      CIMEvent(CIM_ToolMenuCustom, kCIMToolDialog, reinterpret_cast<long>(mUISB), ToolIndex());
      SetupSettingsMenu();
      break;
    case qmsg_DRangeClicked: case qmsg_SHClicked: case qmsg_BCClicked: case qmsg_CurveClicked:
    case qmsg_ColorCastClicked: case qmsg_FilterClicked: case qmsg_LCHWBPointsClicked: case qmsg_LCHGradClicked:
    case qmsg_LCHColorCastClicked: case qmsg_LCHSatCurveClicked: case qmsg_LCHSelColorClicked:
      SwitchScreens(message);
      break;
    case qmsg_Preview:
      if (param) PreviewCheckBox(*static_cast<SInt32*>(param));
      break;
    case qmsg_ShowThumbnail: {
      // Holds the state before the toggle, so a set bit means that the thumbnails are about to be
      // shown.
      const UInt16 word = mUIPB->u16(uipb::kPrefWord124);
      mUIPB->set16(uipb::kPrefWord124, UInt16(word ^ kThumbnailsHidden));
      // The dialog moves its own items; the screen moves its own (qcmd_MoveScreen).
      ShowHideThumbnails(word & kThumbnailsHidden, (word & kThumbnailsHidden) ? 0 : 1, mThumbnailBlockHeight, 1,
                         mBaseItemCount);
      break;
    }
    case qmsg_SettingPopup: SettingsMenuPick(); break;
    case qmsg_BeforeThumbnailStartDraw: PreThumbnailDraw(9); break;
    case qmsg_BeforeThumbnailEndDraw: PostThumbnailDraw(9); break;
    case qmsg_AfterThumbnailStartDraw: PreThumbnailDraw(10); break;
    case qmsg_AfterThumbnailEndDraw: PostThumbnailDraw(10); break;
    case qmsg_ChannelSwitchOnly:
      if (param) mUIPB->setS16(uipb::kToneChannel, SInt16(*static_cast<SInt32*>(param)));
      break;
    case qmsg_CancelDropper:
      SetAICDropperItem(0);
      SetupAICDropperCursor();
      break;
    case qmsg_FilterScreenSetValue: {
      // Read before Edit so that the case can tell what was changed. If neither value moved, the
      // message was a choice of filter; a change of the first alone only redraws.
      const SInt16 first = mUIPB->s16(uipb::kFilterPreview), second = mUIPB->s16(uipb::kFilterFlag2);
      Edit(param);
      if (first == mUIPB->s16(uipb::kFilterPreview) && second == mUIPB->s16(uipb::kFilterFlag2)) {
        // A filter choice: the plug-in's own dialog runs from here. When it
        // is cancelled the job keeps its filter and the screen shows it again.
        if (param && DoFilterSelection(static_cast<const FilterScreenData*>(param)->filterIndex) ==
                         kFilterDialogCancelled)
          Reload();
        else
          SetSettingsMenuToCustom();
        InitSequences();
      } else if (second != mUIPB->s16(uipb::kFilterFlag2)) {
        InitSequences();
      }
      redraw();
      break;
    }
    case qmsg_DRangeDMaxDropper: case qmsg_DRangeDMinDropper: case qmsg_WBPointsShadowDropper:
    case qmsg_WBPointsHiliteDropper: case qmsg_ColorCorrNeutralizeDropper: case qmsg_ThresholdScreenDropper:
    case qmsg_SCSColorDropperFrom: case qmsg_SCSColorDropperTo: case qmsg_SCSColorWedgeDropper:
    case qmsg_LCHWBPointsShadowDropper: case qmsg_LCHWBPointsHiliteDropper: case qmsg_GradSatLoDropper:
    case qmsg_GradSatHiDropper: case qmsg_LCHCCNeutralizeDropper:
      // A nonzero value arms the dropper under the message's own number; zero or no parameter puts
      // it away.
      SetAICDropperItem(param && *static_cast<SInt32*>(param) ? message : 0);
      SetupAICDropperCursor();
      break;
    case qmsg_DoWBPointsDialog: {
      // The preferences write each accepted change into the block and the
      // thumbnails follow while the dialog is up; the screen is reloaded
      // when anything changed, and a new marker search area goes to the
      // preview. The dialog opens on the markers' panel only from the
      // preview's menu.
      auto before = std::make_unique<UIPB>(*mUIPB);
      const SInt16 searchArea = mUIPB->s16(uipb::kMarkerSearchArea);
      if (mUIPB->s16(uipb::kWBPanel) == kWBMarkerPanel) mUIPB->setS16(uipb::kWBPanel, 1);
      CallHook(GetFamilyLinks().DoWBPointsDialog, AIC_WBUpdateCallBack, mUIPB, reinterpret_cast<long>(this));
      AIC_WBUpdateCallBack(mUIPB, reinterpret_cast<long>(this));
      if (mUIPB->s16(uipb::kMarkerSearchArea) != searchArea)
        CIMEvent(CIM_DisplayOptionsChanged, kCIMToolDialog, kMarkerSearchAreaChanged, 0);
      if (std::memcmp(before.get(), mUIPB, sizeof(UIPB)) != 0) {
        Reload();
        UpdateThumbnail(1, 1);
      }
      break;
    }
    case qmsg_LCHWBPointsAutoClicked: case qmsg_WBPointsAutoClicked: case qmsg_GradAutoClicked:
    case qmsg_LCHColorCastAutoClicked:
      // An automatic function: the settings menu's automatic item, applied
      // by the settings window as a pick.
      if (!CheckForPreviewChecked(kToolNeedsPreviewErr)) break;
      // The item is selected first because the control's value is read back and sent out as if the
      // user had picked it.
      SetSettingsMenuToAutomatic();
      {
        SInt32 value = GetControlValue(ItemControl(21));
        mSettingsMenuValue = SInt16(value);
        BroadcastItemMessage(21, qmsg_SettingPopup, &value);
      }
      UpdateThumbnail(1, 0);
      break;
    default: break;
  }
}

void AICMainDlg::ResetToDefaults() {
  if (!Job()) return;
  const SInt32 flags = SInt32(mToolFlag);
  if (ResetGroupsToDefaults(Job(), flags, mUIPB->s16(uipb::kMaterial), mUIPB) == 0) return;
  // Default values do not include a range measured from this image. With the automatic range on, a
  // recompute is requested here and carried out by AfterReset.
  if (mToolFlag == 0x10000 && (Job()->u16(uisb::kAutoFlags) & uisb::kAutoDensityRange))
    Job()->set16(uisb::kAutoFlags, UInt16(Job()->u16(uisb::kAutoFlags) | uisb::kAutoRecompute));
  AfterReset(flags);
}

void AICMainDlg::ResetWithChoice() {
  if (!Job()) return;
  // The groups last chosen for the tool set in use are offered again.
  const std::size_t word = ToolMode() == 1 ? std::size_t(kAICLCHResetFlags) : std::size_t(uipb::kResetWord);
  long flags = mUIPB->s32(word);
  // A 0 from the dialog ends the reset before the flags are stored, so the earlier choice stays.
  if (CallHook(GetFamilyLinks().doResetDialog, Job(), mUIPB, &flags) == 0) return;
  mUIPB->setS32(word, SInt32(flags));
  AfterReset(SInt32(flags));
}

void AICMainDlg::AfterReset(SInt32 flags) {
  // Runs before Reload, so that the screen shows the recomputed range and not the plain defaults.
  if (Job()->u16(uisb::kAutoFlags) & uisb::kAutoRecompute) {
    DoAutoDynamicRange();
    Job()->set16(uisb::kAutoFlags, UInt16(Job()->u16(uisb::kAutoFlags) & ~uisb::kAutoRecompute));
  }
  Reload();
  ControlRef menu = ItemControl(21);
  // The menu describes only the current tool and changes only if that tool was among those reset.
  if ((UInt32(flags) & mToolFlag) && menu) {
    // The density range and the filter show the item their settings name
    // names; the other tools their first item.
    SInt16 item = 1;
    const SInt16 tool = ToolIndex();
    Str255 name{};
    if ((tool == 1 || tool == 6) && getCustomSettingNameFromJob(name)) {
      auto find = GetWindowLinks().SWUISBStringToSettingsMenuItem;
      item = find ? find(name, menu) : 0;
      // A name the menu lacks, or no link to look it up with, shows the custom item.
      if (item == 0) item = mSettingsMenuCustomItem;
    }
    mSettingsMenuValue = item;
    SInt32 value = item;
    SendCommand(21, qcmd_SetValue, &value);
  }
  // The preview window follows every tool that was reset.
  const UInt32 tool = mToolFlag;
  // UpdateThumbnail is run with all reset groups in mToolFlag rather than the current tool's
  // alone. The old value must return at once, since Restore and ResetToDefaults use it as their
  // limit.
  mToolFlag = UInt32(flags);
  UpdateThumbnail(1, 1);
  mToolFlag = tool;
  CIMEvent(CIM_ToolMenusReset, kCIMToolDialog, flags, 0);
}

// ---- Settings menu --------------------------------------------------------------------------

void AICMainDlg::SetupSettingsMenu() {
  SettingsMenuAnswer answer{nullptr, 0};
  // The settings window answers with its own popup for the tool, and the dialog mirrors that menu.
  // With no answer, or a control no longer valid, the present menu stays.
  CIMEvent(CIM_GetSettingsMenu, kCIMToolDialog, ToolIndex(), reinterpret_cast<long>(&answer));
  ControlRef source = answer.control;
  ControlRef mine = ItemControl(21);
  if (!source || !mine || !IsValidControlHandle(source)) return;
  MenuRef from = nullptr, to = nullptr;
  GetControlData(source, 0, kControlPopupButtonMenuHandleTag, sizeof from, &from, nullptr);
  GetControlData(mine, 0, kControlPopupButtonMenuHandleTag, sizeof to, &to, nullptr);
  if (!from || !to) return;
  while (CountMenuItems(to) > 0) DeleteMenuItem(to, CountMenuItems(to));
  for (SInt16 n = 1; n <= CountMenuItems(from); ++n) {
    Str255 text{};
    GetMenuItemText(from, n, text);
    // Text starting with "-" is a divider in the source menu and is added as one, so item numbers
    // agree in both menus.
    if (text[0] > 0 && text[1] == '-') {
      AppendMenu(to, kDivider);
    } else {
      AppendMenu(to, kPlaceholder);
      SetMenuItemText(to, CountMenuItems(to), text);
    }
  }
  if (mScreenNumber == 13 && ToolMode() == 1) DisableMenuItem(to, 2);
  mSettingsMenuValue = GetControlValue(source);
  // The custom item's number sits in the high half of the answer: 0x00050000 means item 5.
  mSettingsMenuCustomItem = SInt16(UInt32(answer.customItem) >> 16);
  if (QMsgBase* object = ItemObject(21)) {
    SInt32 value = mSettingsMenuValue;
    object->SetMinMaxValues(nullptr, nullptr);
    object->SetControlValue(&value);
  }
  Draw1Control(mine);
}

void AICMainDlg::SetSettingsMenuToCustom() {
  // The item may be greyed, so it is enabled before it is selected.
  SetSettingsMenuCustomState(true);
  mSettingsMenuValue = mSettingsMenuCustomItem;
  SInt32 value = mSettingsMenuValue;
  SendCommand(21, qcmd_SetValue, &value);
}

void AICMainDlg::SetSettingsMenuToAutomatic() {
  // Item 2 is the automatic item in every tool's menu that offers one; SetupSettingsMenu greys the
  // same position for screen 13 in mode 1.
  mSettingsMenuValue = 2;
  SInt32 value = 2;
  SendCommand(21, qcmd_SetValue, &value);
}

void AICMainDlg::SetSettingsMenuCustomState(Boolean enable) {
  ControlRef popup = ItemControl(21);
  MenuRef menu = nullptr;
  // A custom item of 0 must stop here: to the Menu Manager item 0 is the whole menu, and disabling
  // it would grey everything.
  if (!popup || mSettingsMenuCustomItem <= 0 ||
      GetControlData(popup, 0, kControlPopupButtonMenuHandleTag, sizeof menu, &menu, nullptr) != noErr || !menu)
    return;
  // While the custom item is the one showing, a request to disable it enables it instead, so the
  // current choice is never grey.
  if (enable || GetControlValue(popup) == mSettingsMenuCustomItem) EnableMenuItem(menu, mSettingsMenuCustomItem);
  else DisableMenuItem(menu, mSettingsMenuCustomItem);
}

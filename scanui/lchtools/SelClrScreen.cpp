// SPDX-License-Identifier: GPL-3.0-or-later
// The selective-colour screen: the current replacement on the wheel, the
// lightness bar and the fields, the droppers, the list with New and Delete,
// and the mapping colour.
#include <glimmerset/LchScreens.h>
#include <glimmerset/SelClrScreen.h>
#include <glimmerset/ToolScreenClass.h>
#include <glimmerset/ToolMessages.h>

#include <pixelmill/LabLch.h>

#include <servicore/UIStrings.h>
#include <utilkit/KeyFilters.h>

#include <toolbox/ColorPicker.h>
#include <toolbox/Icons.h>
#include <toolbox/Menus.h>
#include <toolbox/Resources.h>

#include <string>

namespace {

// The screen keeps lightness and chroma on 0 to 1000 and hue on 0 to 3600, where 3600 is a full
// turn. Records passed in and out use another scale, reached through Data_Normal2SCS and
// Data_SCS2Normal, so it matters at each step which scale a setting is in.
constexpr UInt16 kSCSLCMax = 1000, kSCSHueMax = 3600, kSCSByteMax = 255, kSCSWordMax = 65535;
constexpr short kSCSThumbSwitch = 18, kSCSAreaItem = 7, kPickerMargin = 8;
constexpr SInt16 kSCSFormatLab = 8, kSCSFormatLCH = 9;
constexpr EventModifiers kOptionFlag = 0x800;
constexpr MenuID kMappingMenuID = 17248, kSpaceMenuID = 17249;
constexpr SInt16 kCustomIcon = 383, kFixedIcons[3] = {386, 385, 384};
constexpr SInt16 kFromIcon = 17240, kToIcon = 17241, kLoIcon = 17242, kHiIcon = 17243, kFromEditIcon = 17252,
                 kToEditIcon = 17253, kRampPicture = 17240;
constexpr SInt16 kPromptStrings = 550;
constexpr short kCheckMark = 18;

SInt32 ParamLong(const void* param) { return *static_cast<const SInt32*>(param); }
UInt16 ParamLow16(const void* param) { return UInt16(ParamLong(param)); }

// A key has to pass both filters. The length filter runs first, and a key it blocks doesn't reach
// the number filter.
ControlKeyFilterResult SelClrKeyFilter(ControlRef control, SInt16* keyCode, SInt16* charCode,
                                       EventModifiers* modifiers) {
  const ControlKeyFilterResult length = LimitTo15Characters(control, keyCode, charCode, modifiers);
  return length == kControlKeyFilterBlockKey ? length
                                             : BasicUnsignedDecimalNumberFilter(control, keyCode, charCode, modifiers);
}

// Gives a pointer into the colour itself, so callers can write through it. Any k other than 0 or 1
// means hue; loops pair k = 0, 1, 2 with consecutive item and command numbers.
UInt16* Channel(SCS_LCH& c, int k) { return k == 0 ? &c.L : k == 1 ? &c.C : &c.H; }

}  // namespace

// The icons the indicators and the bar draw: loaded with the screen's
// items, disposed of once the items have gone.
struct QSelClrScreen::Icons {
  // GetCIcon hands out a new handle per call, which must go back through DisposeCIcon. It gives
  // null when the resource can't be loaded, so nulls are skipped here and tested before use
  // elsewhere.
  ~Icons() {
    for (CIcon** icon : {from, to, fromEdit, toEdit, lo, hi})
      if (icon) DisposeCIcon(icon);
  }
  CIcon** from = GetCIcon(kFromIcon);
  CIcon** to = GetCIcon(kToIcon);
  CIcon** fromEdit = GetCIcon(kFromEditIcon);
  CIcon** toEdit = GetCIcon(kToEditIcon);
  CIcon** lo = GetCIcon(kLoIcon);
  CIcon** hi = GetCIcon(kHiIcon);
};

QSelClrScreen::QSelClrScreen(DialogRef dialog, short placement, QLabConverter* converter, SInt16 maximum)
    : QScreenBase(dialog, placement), QSelClrValues(converter), mMaxSettings(maximum) {
  mErrorNumber = kLchFieldRangeErr;
  // The four-character codes registered here are the ones Init later passes to BindPickerIcons, so
  // a code changed in one place must be changed in the other.
  RegisterPickerIcons({{"AIC_Tools_SelClrFromUp.icns", FourCC("slf1")},
                       {"AIC_Tools_SelClrFromDown.icns", FourCC("slf2")},
                       {"AIC_Tools_SelClrToUp.icns", FourCC("slt1")},
                       {"AIC_Tools_SelClrToDown.icns", FourCC("slt2")},
                       {"AIC_Tools_SelClrRangeUp.icns", FourCC("slr1")},
                       {"AIC_Tools_SelClrRangeDown.icns", FourCC("slr2")},
                       {"AIC_Tools_ClrListNew.icns", FourCC("new1")},
                       {"AIC_Tools_ClrListDel.icns", FourCC("del1")}});
}

// Term can run twice, as after a failed list set-up in Init, because it nulls the pointers it
// frees. The menu is disposed of after the items have gone.
QSelClrScreen::~QSelClrScreen() {
  QSelClrScreen::Term();
  LCHDisposeMenus({kSpaceMenuID});
}

// The record mixes two scales. The replacement is on the screen's 1000 and 3600 scales, so it
// needs Data_SCS2Normal before it is treated as an outside record. The mapping LCH is on 65535:
// 34734 is lightness 530 of 1000, and 7136 is hue 392 of 3600.
int QSelClrScreen::GetDefSCSSettings(SCS_ScreenSetting* record) {
  if (!record) return 0;
  *record = SCS_ScreenSetting{};
  record->mappingOn = 0;
  record->mappingColorKind = 1;
  record->mappingLCH = SCS_LCH{34734, 27063, 7136};
  record->customMappingRGB = RGBColor{32768, 32768, 32768};
  record->areaFlags = kSCSAreaRGB;
  record->settingCount = 1;
  record->currentSetting = 0;
  record->settings[0] = SCS_OneSetting{1, {1000, 1000, 300}, {0, 0, 150}, {500, 500, 0}, {500, 500, 0}};
  return 1;
}

// ---- Commands to the controls -----------------------------------------------------------

SInt32 QSelClrScreen::SendValue(short item, long command, SInt32 value) {
  // The receiver gets the address of the local value, so the result is whatever it left there,
  // which may differ from what was sent.
  SendCommand(item, command, &value);
  return value;
}

// The value starts at 0, so a command that nothing answers reads as 0.
SInt32 QSelClrScreen::ReadValue(short item, long command) {
  SInt32 value = 0;
  SendCommand(item, command, &value);
  return value;
}

SInt32 QSelClrScreen::RowCount() { return ReadValue(kList, qcmd_SCS_ListBox_GetCount); }

// ---- Set-up ----------------------------------------------------------------------------

int QSelClrScreen::Init(void* record) {
  mFirstIdle = true;
  auto* data = static_cast<SCS_ScreenSetting*>(record);
  if (!mLabConverter || !data) return 0;
  // This block is what HandleSCSDataChanged fills and broadcasts, and SetAllSettingsToListBox
  // writes to it too, so it has to exist before the list is filled.
  mReturnBlock = new (std::nothrow) SCS_ScreenSetting{};
  if (!mReturnBlock) return 0;
  // A record whose current replacement lies outside it starts from the
  // defaults, as one without any.
  const bool loaded = data->settingCount > 0 && SetCurrentSetting(data);
  // SetCurrentSetting has already put the chosen replacement into mSetting on the screen's scale.
  // It must run before SetAllSettingsToListBox, which converts the record in place; the other way
  // round, the replacement would be converted twice.
  if (!loaded) GetDefSCSSettings(&mSetting);

  // The switch is one of the dialog's own items, not one added for this screen, so Term takes the
  // listener off it by hand.
  mThumbnailSwitch = QMsgBase::FromControl(ItemControl(kSCSThumbSwitch));
  if (!AppendScreenItems(kItemList, 0)) return 0;
  mIcons = new Icons;

  // The results of the wheel and bar set-up are ignored, so the screen still opens without them.
  // The list is different: without it there is nowhere to keep the replacements, and Init gives
  // up.
  SetupColorWheelItem();
  SetupLBar();
  if (ControlRef control = ItemControl(short(mItemBase + kMappingButton))) {
    auto* button = new SCSColorIcon(control, kMappingButton);
    button->LinkControl(control);
    // A kind outside 1 to 4 falls back to 1 here, before it is used to find the button's colour.
    if (mSetting.mappingColorKind < 1 || mSetting.mappingColorKind > 4) mSetting.mappingColorKind = 1;
    RGBColor colour = MappingColour(mSetting.mappingColorKind);
    button->Init(&colour);
    button->AddListener(this);
  }
  if (!SetupClrSetList()) {
    Term();
    return 0;
  }
  // Fields 1 to 3 are the range widths, 4 to 6 the from colour, 7 to 9 the to colour, 10 to 13 the
  // from colour in RGB or CMYK, and 14 to 17 the same for the to colour. ItemHit and
  // ListenToMessage rely on this numbering.
  for (short k = 1; k <= 17; ++k) {
    const bool lch = k <= 9;
    auto* field = new SCSEditTextControl(21000 + k, lch ? 0 : 21012 + k, lch ? 10 : 1, lch ? 1 : 0);
    SInt32 value = 128;
    if (lch) {
      const SCS_OneSetting& s = Current();
      SCS_LCH c = k <= 3 ? s.rangeWidth : k <= 6 ? s.fromColor : s.toColor;
      // Field 5, for example, picks the from colour and channel (5 - 1) % 3 = 1, its chroma. Every
      // third field is a hue and gets the 3600 limit.
      value = *Channel(c, (k - 1) % 3);
    } else {
      // The RGB and CMYK fields start hidden with a stand-by 128. SetupSCSAllControls later fills
      // them and shows those that suit the colour space.
      HideDialogItem(mDialog, short(mItemBase + k));
    }
    const long maximum = lch ? ((k % 3 == 0) ? kSCSHueMax : kSCSLCMax) : kSCSByteMax;
    if (SetupControlEditTextObj(k, field, maximum, 0, value, SelClrKeyFilter)) field->AddListener(this);
  }
  for (short k : {kFromIndicator, kToIndicator, kBar, kWheel})
    if (QMsgBase* object = QMsgBase::FromControl(ItemControl(short(mItemBase + k)))) object->AddListener(this);
  if (mThumbnailSwitch) mThumbnailSwitch->AddListener(this);

  if (!loaded) {
    // The defaults are on the screen's scale, but SetAllSettingsToListBox expects the outside
    // scale and converts back in place. Converting here first makes the round trip come out right,
    // and mSetting ends on the screen's scale again.
    Data_SCS2Normal(&mSetting.settings[0]);
    SetAllSettingsToListBox(&mSetting);
  } else if (!SetAllSettingsToListBox(data)) {
    return 0;
  }
  if (MenuRef menu = GetMenuHandle(kSpaceMenuID)) SetupMappingMenuItemText(menu);
  // This comes after the list is filled because the count text and the New and Delete buttons
  // depend on the number of rows.
  SetupSCSAllControls();
  GetKeyboardFocus(GetDialogWindow(mDialog), &mFocusControl);
  PlacePickers();
  BindPickerIcons(kFromDropper, FourCC("slf1"), FourCC("slf2"));
  BindPickerIcons(kRangeDropper, FourCC("slr1"), FourCC("slr2"));
  BindPickerIcons(kToDropper, FourCC("slt1"), FourCC("slt2"));
  BindPickerIcons(kNew, FourCC("new1"), FourCC("new1"));
  BindPickerIcons(kDelete, FourCC("del1"), FourCC("del1"));
  ShowPickerIcons();
  return 1;
}

int QSelClrScreen::SetupColorWheelItem() {
  ControlRef control = ItemControl(short(mItemBase + kWheel));
  if (!control) return 0;
  auto* wheel = new SCSColorWheel(control, kWheel);
  wheel->LinkControl(control);
  const SCS_OneSetting& s = Current();
  // The values are positional, with hue before chroma in each pair. UpdateColorWheel builds the
  // same structure and must keep the same order.
  const ColorWheelData data{s.rangeLow.H, s.rangeWidth.H, s.rangeLow.C, s.rangeWidth.C,
                            s.fromColor.H, s.fromColor.C, s.toColor.H, s.toColor.C};
  return wheel->Init(&data);
}

// The to indicator is made only if the from indicator could be made. The result is 1 when the from
// indicator or the bar exists, so it doesn't prove that the whole group is there.
int QSelClrScreen::SetupLBar() {
  int made = 0;
  ControlRef fromControl = ItemControl(short(mItemBase + kFromIndicator));
  ControlRef toControl = ItemControl(short(mItemBase + kToIndicator));
  if (mIcons->from && fromControl) {
    auto* from = new SCSFromToIndicator(fromControl, kFromIndicator, mIcons->from, 0, kSCSLCMax, 0);
    from->LinkControl(fromControl);
    from->Init(fromControl, kFromIndicator, mIcons->from, 0, kSCSLCMax, 0);
    // Gives the indicator the command that sets it and the message it sends when moved.
    // ListenToMessage passes that message on to HandleLValueChanged.
    from->SetListenCommand(qcmd_SCS_SetFromIndL, 0, qmsg_SCS_FromLIndMoved);
    ++made;
    if (mIcons->to && toControl) {
      auto* to = new SCSFromToIndicator(toControl, kToIndicator, mIcons->to, 0, kSCSLCMax, 0);
      to->LinkControl(toControl);
      to->Init(toControl, kToIndicator, mIcons->to, 0, kSCSLCMax, 0);
      to->SetListenCommand(qcmd_SCS_SetToIndL, 0, qmsg_SCS_ToLIndMoved);
    }
  }
  ControlRef barControl = ItemControl(short(mItemBase + kBar));
  if (mIcons->lo && mIcons->hi && barControl) {
    auto* bar = new SCSLBar(barControl, kBar, mIcons->lo, mIcons->hi, kRampPicture);
    bar->LinkControl(barControl);
    bar->Init(0, kSCSLCMax);
    bar->SetStickValue(500);
    bar->SetUserUnitInterval(50);
    ++made;
  }
  return made ? 1 : 0;
}

// The list is given its full item number, with mItemBase included, whereas the other controls here
// get their number within the screen.
int QSelClrScreen::SetupClrSetList() {
  ControlRef control = ItemControl(short(mItemBase + kList));
  if (!control) return 0;
  auto* list = new SCSColorList(mDialog, short(mItemBase + kList));
  list->LinkControl(control);
  if (list->Init() != 1) return 0;
  list->AddListener(this);
  return 1;
}

// Works from each button's present position and moves it by the difference, so a repeated call
// with an unchanged area moves nothing. With the area's right edge at 400, its bottom at 300 and
// buttons 24 square, the to, from and range droppers get left edges 376, 352 and 328 and a top of
// 300 - 24 - 8 = 268.
void QSelClrScreen::PlacePickers() {
  DialogItemType type = 0;
  Handle handle = nullptr;
  Rect area{};
  GetDialogItem(mDialog, kSCSAreaItem, &type, &handle, &area);
  // Side by side from the area's right edge, each as wide as its button.
  short right = area.right;
  for (short item : {kToDropper, kFromDropper, kRangeDropper}) {
    Rect r{};
    GetDialogItem(mDialog, short(mItemBase + item), &type, &handle, &r);
    right = short(right - (r.right - r.left));
    const short dh = short(right - r.left), dv = short(area.bottom - (r.bottom - r.top) - kPickerMargin - r.top);
    if (dh || dv) OffsetDialogItems(mDialog, short(mItemBase + item), short(mItemBase + item), dh, dv);
  }
}

// The order matters. The rows' copies are freed while the list still exists to hand them over,
// then the items go, then the icons they draw. A null mReturnBlock makes a second call skip the
// rows.
void QSelClrScreen::Term() {
  if (mThumbnailSwitch) mThumbnailSwitch->RemoveListener(this);
  mThumbnailSwitch = nullptr;
  if (mReturnBlock && ItemControl(short(mItemBase + kList))) {
    mReturnBlock->settingCount = SInt16(RowCount());
    FreeAllRows();
  }
  QScreenBase::Term();  // the indicators and the bar go with their items before their icons
  mActivePicker = 0;
  delete mIcons;
  mIcons = nullptr;
  delete mReturnBlock;
  mReturnBlock = nullptr;
}

// Rows are numbered from 1. The list still holds the freed pointers until the reset, so nothing
// may read a row between the loop and that command.
void QSelClrScreen::FreeAllRows() {
  const SInt32 count = RowCount();
  for (SInt16 row = 1; row <= count; ++row) {
    QSelColListData data{};
    SCSListRowRequest request{row, &data};
    SendCommand(kList, qcmd_SCS_ListBox_GetDataByIndex, &request);
    delete static_cast<SCS_OneSetting*>(data.attachedData);
  }
  SInt32 unused = 0;
  SendCommand(kList, qcmd_SCS_ListBox_Reset, &unused);
}

// ---- Records ---------------------------------------------------------------------------

int QSelClrScreen::SetCurrentSetting(const SCS_ScreenSetting* record) {
  // The index has to lie inside both the record's count and the fixed array; with three
  // replacements, 3 is already refused. On refusal mSetting is left as it was.
  if (!record || record->currentSetting < 0 || record->currentSetting >= record->settingCount ||
      record->currentSetting >= kSCSMaxSettings)
    return 0;
  mSetting.mappingOn = record->mappingOn;
  mSetting.areaFlags = record->areaFlags;
  mSetting.mappingColorKind = record->mappingColorKind;
  mSetting.customMappingRGB = record->customMappingRGB;
  mSetting.mappingLCH = record->mappingLCH;
  // mSetting holds just the replacement being edited, in slot 0. Only this copy is converted to
  // the screen's scale, and the record keeps its own.
  mSetting.settings[0] = record->settings[record->currentSetting];
  Data_Normal2SCS(&mSetting.settings[0]);
  mSetting.settingCount = 1;
  mSetting.currentSetting = 0;
  return 1;
}

// Converts the record's replacements in place, so the caller's record is on the screen's scale
// afterwards and must not be passed in again unconverted. Replacements past the screen's maximum
// or the array size are not added. If a row can't be made, the rows already added stay in the
// list.
int QSelClrScreen::SetAllSettingsToListBox(SCS_ScreenSetting* record) {
  if (!record) return 0;
  const SInt16 count = std::min<SInt16>(record->settingCount, std::min<SInt16>(mMaxSettings, kSCSMaxSettings));
  for (SInt16 i = 0; i < count; ++i) {
    Data_Normal2SCS(&record->settings[i]);
    QSelColListData row{};
    if (!Data_SCS2ListBox(&record->settings[i], &row)) return 0;
    SendCommand(kList, qcmd_SCS_ListBox_Add, &row);
  }
  mReturnBlock->settingCount = count;
  // The list counts rows from 1 and the record from 0, so replacement 0 is row 1.
  SendValue(kList, qcmd_SCS_ListBox_SetIndex, record->currentSetting + 1);
  return 1;
}

// The common end of an edit: it stores the current replacement in its row, rebuilds the outgoing
// record from the whole list and broadcasts it. Current() must already match the selected row, or
// the row would be overwritten with another replacement.
void QSelClrScreen::HandleSCSDataChanged() {
  ReplaceCurrentRow(QMsgBase::FromControl(ItemControl(short(mItemBase + kList))), &Current());
  SCS_ScreenSetting& out = *mReturnBlock;
  out.mappingOn = mSetting.mappingOn;
  out.areaFlags = mSetting.areaFlags;
  out.mappingColorKind = mSetting.mappingColorKind;
  out.mappingLCH = mSetting.mappingLCH;
  out.customMappingRGB = mSetting.customMappingRGB;
  const SInt32 count = std::min<SInt32>(RowCount(), kSCSMaxSettings);
  out.settingCount = SInt16(count);
  out.currentSetting = SInt16(ReadValue(kList, qcmd_SCS_ListBox_GetCurIndex) - 1);
  for (SInt16 row = 1; row <= count; ++row) {
    QSelColListData data{};
    SCSListRowRequest request{row, &data};
    SendCommand(kList, qcmd_SCS_ListBox_GetDataByIndex, &request);
    // A row with no attached copy is skipped, so its slot in the block keeps what it held before.
    if (!data.attachedData) continue;
    SCS_OneSetting& copy = out.settings[row - 1];
    copy = *static_cast<const SCS_OneSetting*>(data.attachedData);
    // The list's own check mark takes precedence over the flag in the attached copy. The
    // conversion below works on the outgoing copy, so the list's data stays on the screen's scale.
    copy.enabled = data.checkValue;
    Data_SCS2Normal(&copy);
  }
  // Listeners get a pointer to the block this screen owns. The next change overwrites it and Term
  // deletes it.
  BroadcastMessage(qmsg_SelClrScreenSetValue, mReturnBlock);
}

// ---- Showing the current replacement -----------------------------------------------------

RGBColor QSelClrScreen::MappingColour(SInt16 kind) const {
  if (kind == 4) return mSetting.customMappingRGB;
  RGBColor colour{0, 0, 0};
  // Kinds 1, 2 and 3 take their colour from icons 386, 385 and 384. Any other kind except 4 is
  // treated as 1, which keeps the index inside the table.
  GetCIconIXColor(kFixedIcons[(kind >= 1 && kind <= 3 ? kind : 1) - 1], 0, &colour);
  return colour;
}

// Pushes mSetting out to the controls without storing or announcing a change. Callers that changed
// the data follow it with HandleSCSDataChanged, after Current() has been set.
void QSelClrScreen::SetupSCSAllControls() {
  SetControlValue(ItemControl(short(mItemBase + kMappingCheck)), mSetting.mappingOn ? 1 : 0);
  RGBColor colour = MappingColour(mSetting.mappingColorKind);
  SendCommand(kMappingButton, qcmd_SCS_Set_ColorIconColor, &colour);
  ControlRef area = ItemControl(short(mItemBase + kAreaCheck));
  SetControlValue(area, 1);
  HideDialogItem(mDialog, short(mItemBase + kAreaCheck));
  // The area is forced on and its check box hidden, so a record that arrives with the flag off
  // still shows the area.
  mSetting.areaFlags |= kSCSAreaShown;
  SetupMappingColorArea(mSetting.areaFlags);
  SetupFromToTEsArea(1, 1, false);
  SetupFromToTEsArea(1, 2, false);
  SCS_OneSetting& s = Current();
  for (int k = 0; k < 3; ++k) {
    SendValue(short(kDeltaL + k), qcmd_SCS_SetDeltaL + k, *Channel(s.rangeWidth, k));
    SendValue(short(kFromL + k), qcmd_SCS_SetFromL + k, *Channel(s.fromColor, k));
    SendValue(short(kToL + k), qcmd_SCS_SetToL + k, *Channel(s.toColor, k));
  }
  UpdateColorWheel(0);
  SendValue(kFromIndicator, qcmd_SCS_SetFromIndL, s.fromColor.L);
  SendValue(kBar, qcmd_SCS_SetFromIndL, s.fromColor.L);
  SendValue(kToIndicator, qcmd_SCS_SetToIndL, s.toColor.L);
  // The range travels as one long, with the low end in the upper 16 bits and the width in the
  // lower 16. A low end of 200 with width 300 is 200 * 65536 + 300 = 13107500.
  SendValue(kBar, qcmd_SCS_SetLBarData, SInt32(UInt32(s.rangeLow.L) << 16 | s.rangeWidth.L));
  const SInt32 n = RowCount();
  ControlRef newButton = ItemControl(short(mItemBase + kNew)), deleteButton = ItemControl(short(mItemBase + kDelete));
  const SInt32 limit = std::min<SInt32>(mMaxSettings, kSCSMaxSettings);
  if (n >= limit) DeactivateControl(newButton);
  else ActivateControl(newButton);
  // Delete needs at least two rows, so one replacement is left to edit. NewSetting and
  // DeleteSetting check the same limits themselves.
  if (n < 2) DeactivateControl(deleteButton);
  else ActivateControl(deleteButton);
  // The number shown is kept between 1 and the limit, then stored as a Pascal string: 12 becomes a
  // length byte of 2 followed by the two digits.
  const std::string count = std::to_string(std::max<SInt32>(1, std::min(n, limit)));
  Str255 text{UInt8(count.size())};
  std::copy(count.begin(), count.end(), text + 1);
  DialogItemType type = 0;
  Handle handle = nullptr;
  Rect r{};
  GetDialogItem(mDialog, short(mItemBase + kCount), &type, &handle, &r);
  SetDialogItemText(handle, text);
  // Applying the mode it already has refreshes the captions, radio buttons, wheel and indicator
  // icons together.
  SetFromToMode(mFromToMode);
}

int QSelClrScreen::SetupMappingColorArea(UInt16 flags) {
  auto show = [&](short k, bool on) {
    const short item = short(mItemBase + k);
    if (on) {
      ShowDialogItem(mDialog, item);
      return;
    }
    ControlRef focus = nullptr;
    GetKeyboardFocus(GetDialogWindow(mDialog), &focus);
    // A field that has the keyboard focus gives it up before it is hidden, so that typing doesn't
    // go to a field the user can't see.
    if (focus && focus == ItemControl(item)) ClearKeyboardFocus(GetDialogWindow(mDialog));
    HideDialogItem(mDialog, item);
  };
  if (!(flags & kSCSAreaShown)) {
    for (short k = 10; k <= 17; ++k) show(k, false);
    for (short k = 32; k <= 40; ++k) show(k, false);
    for (short k = 45; k <= 47; ++k) show(k, false);
    return 0;
  }
  for (short k : {10, 11, 12, 14, 15, 16, 40}) show(k, true);
  // The space bits are also the menu's item number: ItemHit stores the control's value straight
  // into them. The menu order and the flag values therefore have to stay in step.
  const bool cmyk = (flags & kSCSAreaSpaceMask) == kSCSAreaCMYK;
  SetControlValue(ItemControl(short(mItemBase + kSpaceMenu)), cmyk ? 2 : 1);
  for (short k : {13, 17, 32, 33, 34, 35}) show(k, cmyk);
  for (short k = 45; k <= 47; ++k) show(k, !cmyk);
  show(39, cmyk);
  // The two spaces share the first three captions, which are rewritten on a switch. The fourth, K,
  // is touched only for CMYK.
  const char* labels[] = {cmyk ? "C:" : "R:", cmyk ? "M:" : "G:", cmyk ? "Y:" : "B:", "K:"};
  for (short k = 0; k < (cmyk ? 4 : 3); ++k) {
    DialogItemType type = 0;
    Handle handle = nullptr;
    Rect r{};
    GetDialogItem(mDialog, short(mItemBase + 36 + k), &type, &handle, &r);
    Str255 text{UInt8(std::char_traits<char>::length(labels[k]))};
    std::copy(labels[k], labels[k] + text[0], text + 1);
    SetDialogItemText(handle, text);
  }
  return 1;
}

// Direction 1 converts the LCH colour into its RGB or CMYK fields; any other direction reads those
// fields back into LCH. With setMode the edited side also becomes the current one, so callers that
// merely refresh the display pass false.
void QSelClrScreen::SetupFromToTEsArea(short direction, short which, bool setMode) {
  // This is a reference into the current replacement, so the reverse conversion writes straight
  // into the record. The caller still has to call HandleSCSDataChanged.
  SCS_LCH& colour = which == 1 ? Current().fromColor : Current().toColor;
  const bool rgb = (mSetting.areaFlags & kSCSAreaSpaceMask) == kSCSAreaRGB;
  const short first = which == 1 ? kFromRGB : kToRGB;
  const long setFirst = which == 1 ? qcmd_SCS_SetFromCorR : qcmd_SCS_SetToCorR;
  const long getFirst = which == 1 ? qcmd_SCS_GetFromCorR : qcmd_SCS_GetToCorR;
  if (direction == 1) {
    UInt16 out[4]{};
    if (PixelConvert(colour.L, colour.C, colour.H, 0, &out[0], &out[1], &out[2], &out[3],
                     rgb ? SCS_LCH2RGB : SCS_LCH2CMYK))
      for (short k = 0; k < 4; ++k) SendValue(short(first + k), setFirst + k, out[k]);
  } else {
    UInt16 in[4]{};
    for (short k = 0; k < 4; ++k) in[k] = UInt16(ReadValue(short(first + k), getFirst + k));
    UInt16 unused = 0;
    if (PixelConvert(in[0], in[1], in[2], in[3], &colour.L, &colour.C, &colour.H, &unused,
                     rgb ? SCS_RGB2LCH : SCS_CMYK2LCH)) {
      const short lch = which == 1 ? kFromL : kToL;
      const long setLCH = which == 1 ? qcmd_SCS_SetFromL : qcmd_SCS_SetToL;
      // The LCH fields are set again from the converted colour so that both sets of fields show
      // the same thing.
      for (short k = 0; k < 3; ++k) SendValue(short(lch + k), setLCH + k, *Channel(colour, k));
    }
  }
  if (setMode) SetFromToMode(which);
}

void QSelClrScreen::SetStaticTextUnderLine(short item, bool on) {
  ControlRef control = ItemControl(short(mItemBase + item));
  if (!control) return;
  ControlFontStyleRec style{};
  style.flags = kControlUseFaceMask;  // the font, size and colours stay the resource's
  style.style = on ? 5 : 0;           // bold and underlined, or plain
  SetControlFontStyle(control, &style);
  Draw1Control(control);
}

// Sends the range and both colours in one go. Callers pass 1 after a typed chroma or hue width and
// 0 otherwise.
void QSelClrScreen::UpdateColorWheel(UInt8 recenter) {
  const SCS_OneSetting& s = Current();
  SCSWheelSetting setting{recenter, ColorWheelData{s.rangeLow.H, s.rangeWidth.H, s.rangeLow.C, s.rangeWidth.C,
                                                   s.fromColor.H, s.fromColor.C, s.toColor.H, s.toColor.C}};
  SendCommand(kWheel, qcmd_SCS_SetClrWheelData, &setting);
}

short QSelClrScreen::SetFromToMode(short mode) {
  // Anything other than 1 counts as the to side, so the mode is 1 or 2 from here on.
  mFromToMode = mode == 1 ? 1 : 2;
  const bool from = mFromToMode == 1;
  SetStaticTextUnderLine(kFromCaption, from);
  SetStaticTextUnderLine(kToCaption, !from);
  SetControlValue(ItemControl(short(mItemBase + kFromRadio)), from ? 1 : 0);
  SetControlValue(ItemControl(short(mItemBase + kToRadio)), from ? 0 : 1);
  SInt32 on = 1;
  // If the dropper for the chosen side is active, its message goes out again with the on value.
  // The range dropper belongs to neither side and sends nothing here.
  if (from && mActivePicker == kFromDropper) BroadcastMessage(qmsg_SCSColorDropperFrom, &on);
  if (!from && mActivePicker == kToDropper) BroadcastMessage(qmsg_SCSColorDropperTo, &on);
  SendValue(kWheel, qcmd_SCS_SetClrWheelSelMode, mFromToMode);
  if (mIcons) {
    CIcon** fromIcon = from ? mIcons->fromEdit : mIcons->from;
    CIcon** toIcon = from ? mIcons->to : mIcons->toEdit;
    // The command takes the address of the icon handle, not the handle. An icon that didn't load
    // is skipped, and the indicator keeps the one it has.
    if (fromIcon) SendCommand(kFromIndicator, qcmd_SCS_Set_FromToIndicatorIcon, &fromIcon);
    if (toIcon) SendCommand(kToIndicator, qcmd_SCS_Set_FromToIndicatorIcon, &toIcon);
  }
  return mFromToMode;
}

// ---- Edits -----------------------------------------------------------------------------

int QSelClrScreen::AdjustControlText(ControlRef control) {
  auto* object = dynamic_cast<QMsgIntEditTextCtrl*>(QMsgBase::FromControl(control));
  SInt32 value = 0;
  if (!object || !object->GetControlValue(&value)) return 0;
  // Writing the number back that was just read makes the field show its text in the control's own
  // form. Controls that aren't number fields fail the cast and give 0.
  object->SetControlValue(&value);
  return 1;
}

int QSelClrScreen::UpdateEditTextObject(QMsgIntEditTextCtrl* field) {
  if (!field || !CheckEditTextControl(field, nullptr, nullptr)) return 0;
  SInt32 value = 0;
  if (!field->GetControlValue(&value)) return 0;
  const short item = short(field->GetControlItemNum());
  if (item < 1 || item > 17) return 0;
  // The message number carries the field: field 5 sends qmsg_SelClrScreenSetValue + 5, which
  // ListenToMessage turns back into 5. The range check above keeps out 0, which would be the
  // screen's own change message.
  field->BroadcastMessage(qmsg_SelClrScreenSetValue + item, &value);
  return 1;
}

void QSelClrScreen::HandleLValueChanged(short which, UInt16 L, bool setMode) {
  SCS_OneSetting& s = Current();
  // Whether the two colours are equal is worked out before anything is written, because the first
  // assignment below would already make them differ.
  const bool linked = isFromEqualTo(&s);
  if (which == 1) {
    // An unchanged value ends here without a broadcast. This also stops the two sides from calling
    // each other without end when they are linked.
    if (L == s.fromColor.L) return;
    s.rangeLow.L = UInt16(UInt32(ReadValue(kBar, qcmd_SCS_GetLBarData)) >> 16);
    SendValue(kFromL, qcmd_SCS_SetFromL, L);
    s.fromColor.L = L;
    SetupFromToTEsArea(1, 1, setMode);
    SendValue(kBar, qcmd_SCS_SetFromIndL, L);
    // While the from side is current, equal colours move together: with both at 500, a drag to 620
    // sets from, and the nested call sets to. The nested call passes false so the mode stays on
    // from.
    if (mFromToMode == 1 && linked) {
      HandleLValueChanged(2, L, false);
      SendValue(kToIndicator, qcmd_SCS_SetToIndL, L);
    }
  } else {
    if (L == s.toColor.L) return;
    SendValue(kToL, qcmd_SCS_SetToL, L);
    s.toColor.L = L;
    // A drag of the to indicator arrives with setMode true, which switches to the to side here.
    // The link test below then fails, so the from colour stays put and the pair can be separated.
    SetupFromToTEsArea(1, 2, setMode);
    if (mFromToMode == 1 && linked) {
      HandleLValueChanged(1, L, false);
      SendValue(kFromIndicator, qcmd_SCS_SetFromIndL, L);
    }
  }
  HandleSCSDataChanged();
}

void QSelClrScreen::HandleWheel(const ColorWheelData& d) {
  SCS_OneSetting& s = Current();
  s.rangeLow.C = d.wedgeRadius;
  s.rangeLow.H = d.wedgeAngle;
  s.rangeWidth.C = d.wedgeDepth;
  s.rangeWidth.H = d.wedgeWidth;
  SendValue(kDeltaL + 1, qcmd_SCS_SetDeltaC, s.rangeWidth.C);
  SendValue(kDeltaL + 2, qcmd_SCS_SetDeltaH, s.rangeWidth.H);
  // If both colours are as before, only the range was dragged. Then the mode is taken from the
  // wheel and the colour fields are left alone.
  if (s.fromColor.C == d.fromRadius && s.fromColor.H == d.fromAngle && s.toColor.C == d.toRadius &&
      s.toColor.H == d.toAngle) {
    SetFromToMode(short(ReadValue(kWheel, qcmd_SCS_GetClrWheelSelMode)));
    HandleSCSDataChanged();
    return;
  }
  // The test comes before the new colours are stored, since storing one of them would break the
  // equality it looks for.
  const bool linked = isFromEqualTo(&s);
  const SInt32 mode = ReadValue(kWheel, qcmd_SCS_GetClrWheelSelMode);
  if (mode == 1 && linked) {
    s.fromColor.C = s.toColor.C = d.fromRadius;
    s.fromColor.H = s.toColor.H = d.fromAngle;
    // The wheel reported a new place for the from colour only. Sending the data back moves its to
    // marker onto the same spot.
    UpdateColorWheel(0);
  } else {
    s.fromColor.C = d.fromRadius;
    s.fromColor.H = d.fromAngle;
    s.toColor.C = d.toRadius;
    s.toColor.H = d.toAngle;
  }
  SendValue(kFromL + 1, qcmd_SCS_SetFromC, s.fromColor.C);
  SendValue(kFromL + 2, qcmd_SCS_SetFromH, s.fromColor.H);
  SendValue(kToL + 1, qcmd_SCS_SetToC, s.toColor.C);
  SendValue(kToL + 2, qcmd_SCS_SetToH, s.toColor.H);
  if (ReadValue(kWheel, qcmd_SCS_GetClrWheelSelMode) == 1) {
    SetupFromToTEsArea(1, 1, true);
    // A linked move changed the to colour as well, so its RGB or CMYK fields are refreshed too,
    // with false so that the from side stays current.
    if (linked) SetupFromToTEsArea(1, 2, false);
  } else {
    SetupFromToTEsArea(1, 2, true);
  }
  HandleSCSDataChanged();
}

// Copies the selected row's replacement into mSetting, taking the check state from the row itself.
// A row with no attached copy leaves the current replacement as it was.
void QSelClrScreen::LoadCurrentRow() {
  QSelColListData row{};
  SendCommand(kList, qcmd_SCS_ListBox_GetCurData, &row);
  if (row.attachedData) {
    Current() = *static_cast<const SCS_OneSetting*>(row.attachedData);
    Current().enabled = row.checkValue;
  }
}

void QSelClrScreen::NewSetting() {
  if (RowCount() >= std::min<SInt16>(mMaxSettings, kSCSMaxSettings)) return;
  SCS_ScreenSetting defaults{};
  GetDefSCSSettings(&defaults);
  QSelColListData row{};
  // The defaults are already on the list's scale, so they go in without conversion. If the row
  // can't be made, neither the list nor the current replacement has changed.
  if (!Data_SCS2ListBox(&defaults.settings[0], &row)) return;
  SendCommand(kList, qcmd_SCS_ListBox_Add, &row);
  Current() = defaults.settings[0];
  SetupSCSAllControls();
  HandleSCSDataChanged();
}

void QSelClrScreen::DeleteSetting() {
  if (RowCount() < 2) return;
  QSelColListData row{};
  // The row's data is fetched first because the copy can't be found once the row is deleted, and
  // it is freed only after the list has let go of it.
  SendCommand(kList, qcmd_SCS_ListBox_GetCurData, &row);
  SInt32 unused = 0;
  SendCommand(kList, qcmd_SCS_ListBox_Delete, &unused);
  delete static_cast<SCS_OneSetting*>(row.attachedData);
  // The list now has another current row. It must be loaded before HandleSCSDataChanged, which
  // would otherwise write the deleted replacement over it.
  LoadCurrentRow();
  SetupSCSAllControls();
  HandleSCSDataChanged();
}

void QSelClrScreen::HandleMappingColour() {
  MenuRef menu = GetMenu(kMappingMenuID);
  if (!menu) return;
  // PopUpMenuSelect needs the menu in the menu list, and -1 puts it there without a title in the
  // menu bar. It is taken out again below before it is disposed of, also when nothing was chosen.
  InsertMenu(menu, -1);
  ChangeCIconIXColor(kCustomIcon, 0, &mSetting.customMappingRGB);
  if (mSetting.mappingColorKind < 1 || mSetting.mappingColorKind > 4) mSetting.mappingColorKind = 1;
  for (MenuItemIndex i = 1; i <= 4; ++i) SetItemMark(menu, i, i == MenuItemIndex(mSetting.mappingColorKind) ? kCheckMark : 0);
  Rect r{};
  GetControlBounds(ItemControl(short(mItemBase + kMappingButton)), &r);
  Point corner{r.top, r.left};
  LocalToGlobal(&corner);
  const long chosen = PopUpMenuSelect(menu, corner.v, corner.h, mSetting.mappingColorKind);
  // The result has the menu's ID in its high word and the item in its low word. It is 0 when the
  // user chose nothing.
  const SInt16 item = SInt16(chosen & 0xFFFF);
  if (chosen && item >= 1 && item <= 4) {
    mSetting.mappingColorKind = item;
    if (item == 4) {
      Str255 prompt{};
      GetIndString(prompt, kPromptStrings, 1);
      RGBColor picked{};
      // GetColor gives false when the user cancels. The custom kind then stays chosen with the
      // previous custom colour.
      if (GetColor(Point{0, 0}, prompt, &mSetting.customMappingRGB, &picked)) mSetting.customMappingRGB = picked;
    }
    RGBColor colour = MappingColour(item);
    UInt16 lch[4]{};
    // The colour goes down to 0 to 255 for PixelConvert, and the LCH result goes up to the
    // record's 65535 scale. Hue is rounded: 900 of 3600 gives (900 * 65535 + 1800) / 3600 = 16384.
    // If the conversion fails, the earlier mapping LCH stays.
    if (PixelConvert(SCS_Normalize(kSCSWordMax, kSCSByteMax, colour.red), SCS_Normalize(kSCSWordMax, kSCSByteMax, colour.green),
                     SCS_Normalize(kSCSWordMax, kSCSByteMax, colour.blue), 0, &lch[0], &lch[1], &lch[2], &lch[3],
                     SCS_RGB2LCH))
      mSetting.mappingLCH = SCS_LCH{SCS_Normalize(kSCSLCMax, kSCSWordMax, lch[0]), SCS_Normalize(kSCSLCMax, kSCSWordMax, lch[1]),
                                    UInt16((UInt32(lch[2]) * kSCSWordMax + kSCSHueMax / 2) / kSCSHueMax)};
    SendCommand(kMappingButton, qcmd_SCS_Set_ColorIconColor, &colour);
    HandleSCSDataChanged();
  }
  DeleteMenu(kMappingMenuID);
  DisposeMenu(menu);
}

// ---- Droppers ----------------------------------------------------------------------------

void QSelClrScreen::HandleDropperClick(short item) {
  ControlRef button = ItemControl(short(mItemBase + item));
  // The new state is the opposite of what the button shows, so a click on the active dropper turns
  // it off.
  SInt32 on = GetControlValue(button) ? 0 : 1;
  if (!on) {
    mActivePicker = 0;
    SetControlValue(button, 0);
  } else {
    // The active dropper is recorded before SetFromToMode runs, since that method looks at it. The
    // loop lets one dropper be on at a time.
    mActivePicker = item;
    for (short other : {kFromDropper, kRangeDropper, kToDropper})
      SetControlValue(ItemControl(short(mItemBase + other)), other == item ? 1 : 0);
    if (item == kFromDropper) SetFromToMode(1);
    if (item == kToDropper) SetFromToMode(2);
  }
  const long message = item == kFromDropper    ? qmsg_SCSColorDropperFrom
                       : item == kRangeDropper ? qmsg_SCSColorWedgeDropper
                                               : qmsg_SCSColorDropperTo;
  BroadcastMessage(message, &on);
}

void QSelClrScreen::TakeReading(const void* param) {
  const auto* pick = static_cast<const AICDropperReading*>(param);
  // Readings of another kind are dropped without a change. The depth limits also protect the
  // scaling below, where a depth under 8 or over 16 would make a shift count negative.
  if (pick->channels != 3 || (pick->kind != kSCSFormatLab && pick->kind != kSCSFormatLCH)) return;
  if (pick->depth < 8 || pick->depth > 16) return;
  if (mActivePicker != kFromDropper && mActivePicker != kRangeDropper && mActivePicker != kToDropper) return;
  UInt16 v[3] = {pick->values[0], pick->values[1], pick->values[2]};
  if (pick->kind == kSCSFormatLab &&
      LCH_PixelLab2LCH(pick->depth, nullptr, pick->values[0], pick->values[1], pick->values[2], &v[0], &v[1], &v[2]) != 1)
    return;
  const int d = pick->depth;
  UInt16 lch[3]{};
  for (int k = 0; k < 3; ++k) {
    // Widens the value to 16 bits by filling the low bits from its own high bits, so full scale
    // stays full scale. At 8 bits 255 becomes 65280 + 255 = 65535, at 10 bits 1023 becomes 65472 +
    // 63 = 65535, and 16-bit values pass unchanged.
    const UInt16 wide = UInt16((UInt32(v[k]) << (16 - d)) + (UInt32(v[k]) >> (2 * (d - 8))));
    lch[k] = k < 2 ? SCS_Normalize(kSCSWordMax, kSCSLCMax, wide) : UInt16((UInt32(wide) * kSCSHueMax + kSCSWordMax / 2) / kSCSWordMax);
    if (k == 2 && lch[k] >= kSCSHueMax) lch[k] = 0;  // a full turn is 0
  }
  SCS_OneSetting& s = Current();
  if (mActivePicker == kRangeDropper) {
    // The option key selects the second way of adjusting the range; without it the first is used.
    AdjustByWedgeDropper(&s, (pick->modifiers & kOptionFlag) ? 2 : 1, lch[0], lch[1], lch[2]);
  } else {
    const bool linked = isFromEqualTo(&s);
    const SCS_LCH reading{lch[0], lch[1], lch[2]};
    if (mFromToMode == 2) {
      s.toColor = reading;
    } else {
      s.fromColor = reading;
      // A new from colour brings its lightness to the to colour even when the two differ. With to
      // at 500, 300, 900 and a reading of 620, 400, 1200, to becomes 620, 300, 900; if they were
      // equal it takes the whole reading.
      s.toColor.L = s.fromColor.L;
      if (linked) s.toColor = s.fromColor;
    }
  }
  HandleDropperInput();
  HandleSCSDataChanged();
}

void QSelClrScreen::HandleDropperInput() {
  SCS_OneSetting& s = Current();
  UpdateColorWheel(0);
  if (mActivePicker == kRangeDropper)
    for (int k = 0; k < 3; ++k) SendValue(short(kDeltaL + k), qcmd_SCS_SetDeltaL + k, *Channel(s.rangeWidth, k));
  if (mFromToMode == 1) {
    for (int k = 0; k < 3; ++k) SendValue(short(kFromL + k), qcmd_SCS_SetFromL + k, *Channel(s.fromColor, k));
    // In from mode the reading may also have changed the to colour's lightness, so that field and
    // the to side's RGB or CMYK fields are refreshed as well.
    SendValue(kToL, qcmd_SCS_SetToL, s.toColor.L);
    SetupFromToTEsArea(1, 2, false);
  } else {
    for (int k = 0; k < 3; ++k) SendValue(short(kToL + k), qcmd_SCS_SetToL + k, *Channel(s.toColor, k));
  }
  // Passing the current mode with true applies that mode again without changing it.
  SetupFromToTEsArea(1, mFromToMode, true);
  SendValue(kToIndicator, qcmd_SCS_SetToIndL, s.toColor.L);
  if (mFromToMode == 1) {
    SendValue(kFromIndicator, qcmd_SCS_SetFromIndL, s.fromColor.L);
    SendValue(kBar, qcmd_SCS_SetFromIndL, s.fromColor.L);
    // The bar and the record agree: the pair follows the record's range.
    SendValue(kBar, qcmd_SCS_SetLBarData, SInt32(UInt32(s.rangeLow.L) << 16 | s.rangeWidth.L));
  }
}

// ---- Events ------------------------------------------------------------------------------

int QSelClrScreen::ItemHit(short item, EventRecord*) {
  const short k = short(item - mItemBase);
  ControlRef control = ItemControl(item);
  if (k >= 1 && k <= 17) {
    // The field being left is dealt with before the mode changes. The range widths, fields 1 to 3,
    // belong to neither side and leave the mode alone.
    LeaveFocusedField(control);
    if ((k >= 4 && k <= 6) || (k >= 10 && k <= 13)) SetFromToMode(1);
    else if (k >= 7) SetFromToMode(2);
    return 0;
  }
  switch (k) {
    case kFromCaption: case kFromRadio: SetFromToMode(1); break;
    case kToCaption: case kToRadio: SetFromToMode(2); break;
    case kAreaCheck:
      if (GetControlValue(control)) mSetting.areaFlags |= kSCSAreaShown;
      else mSetting.areaFlags &= UInt16(~kSCSAreaShown);
      SetupMappingColorArea(mSetting.areaFlags);
      HandleSCSDataChanged();
      break;
    case kSpaceMenu: {
      const UInt16 space = UInt16(GetControlValue(control));
      if (space != (mSetting.areaFlags & kSCSAreaSpaceMask)) {
        mSetting.areaFlags = UInt16((mSetting.areaFlags & ~kSCSAreaSpaceMask) | space);
        SetupMappingColorArea(mSetting.areaFlags);
        // The fields now stand for other channels, so both sides are refilled from LCH, which is
        // the stored form. Passing false keeps the current side.
        SetupFromToTEsArea(1, 2, false);
        SetupFromToTEsArea(1, 1, false);
        HandleSCSDataChanged();
      }
      break;
    }
    case kMappingCheck:
      // The check box is flipped here by hand, and the setting is then read back from the control.
      SetControlValue(control, GetControlValue(control) ? 0 : 1);
      mSetting.mappingOn = GetControlValue(control) ? 1 : 0;
      HandleSCSDataChanged();
      break;
    case kFromDropper: case kRangeDropper: case kToDropper: HandleDropperClick(k); break;
    case kNew: NewSetting(); break;
    case kDelete: DeleteSetting(); break;
    default: break;
  }
  return 0;
}

int QSelClrScreen::KeyPress(EventRecord* event) { return KeyToFocusedField(event); }

void QSelClrScreen::Idle() {
  if (mFirstIdle) {
    mFirstIdle = false;
    // On the first idle after Init, a mapping colour that is already on is announced, so listeners
    // get the starting settings without waiting for an edit.
    if (mSetting.mappingOn) HandleSCSDataChanged();
  }
  IdleControls(GetDialogWindow(mDialog));
}

void QSelClrScreen::ListenToMessage(long message, void* param) {
  if (message == qmsg_ShowThumbnail) {
    PlacePickers();
    return;
  }
  if (message == qmsg_ColorDropper) {
    // This message may come without a parameter, which counts as off. It is handled before the
    // null test further down for that reason.
    mActivePicker = param && ParamLong(param) != 0 ? kFromDropper : 0;
    BroadcastMessage(mFromToMode == 1 ? qmsg_SCSColorDropperFrom : qmsg_SCSColorDropperTo, param);
    return;
  }
  if (message == qmsg_SCSColorIconClicked) {
    HandleMappingColour();
    return;
  }
  if (message == qmsg_SCS_ListBoxCheckboxChanged) {
    HandleSCSDataChanged();
    return;
  }
  if (message == qmsg_SCS_ListBoxSelectChanged) {
    // The newly selected row must be loaded before anything is stored. HandleSCSDataChanged writes
    // Current() into the selected row, so calling it first would copy the previous replacement
    // over this one.
    LoadCurrentRow();
    SetupSCSAllControls();
    HandleSCSDataChanged();
    return;
  }
  if (!param) return;
  SCS_OneSetting& s = Current();
  if (message > qmsg_SelClrScreenSetValue && message <= qmsg_SCS_ToKTEChanged) {
    const UInt16 v = ParamLow16(param);
    const short field = short(message - qmsg_SelClrScreenSetValue);
    if (field == 1) {
      s.rangeWidth.L = v;
      SetupFromToTEsArea(1, 1, false);
      SendValue(kBar, qcmd_SCS_SetLBarDeltaL, v);
      // The bar holds the low end and width as a pair, so the low end is read back after the new
      // width has been sent.
      s.rangeLow.L = UInt16(UInt32(ReadValue(kBar, qcmd_SCS_GetLBarData)) >> 16);
    } else if (field <= 3) {
      *Channel(s.rangeWidth, field - 1) = v;
      SetupFromToTEsArea(1, 1, false);
      UpdateColorWheel(1);
    } else if (field <= 9) {
      // Field 8, for example, belongs to the to side, and (8 - 1) % 3 = 1 makes it the chroma.
      // Lightness goes to the indicators and bar, while chroma and hue go to the wheel.
      const short which = field <= 6 ? 1 : 2;
      SCS_LCH& c = which == 1 ? s.fromColor : s.toColor;
      const int k = (field - 1) % 3;
      *Channel(c, k) = v;
      SetupFromToTEsArea(1, which, true);
      if (k == 0) {
        if (which == 1) {
          SendValue(kFromIndicator, qcmd_SCS_SetFromIndL, v);
          SendValue(kBar, qcmd_SCS_SetFromIndL, v);
        } else {
          SendValue(kToIndicator, qcmd_SCS_SetToIndL, v);
        }
      } else {
        UpdateColorWheel(0);
      }
    } else {
      // A typed RGB or CMYK value is converted back to LCH, fields 10 to 13 for the from colour
      // and 14 to 17 for the to colour.
      SetupFromToTEsArea(2, field <= 13 ? 1 : 2, true);
      UpdateColorWheel(0);
    }
    HandleSCSDataChanged();
    return;
  }
  switch (message) {
    case qmsg_SCS_FromLIndMoved: HandleLValueChanged(1, ParamLow16(param), true); return;
    case qmsg_SCS_ToLIndMoved: HandleLValueChanged(2, ParamLow16(param), true); return;
    case qmsg_SCS_LBarMoved: {
      const UInt32 packed = UInt32(ParamLong(param));
      s.rangeLow.L = UInt16(packed >> 16);
      // A width of 0 from the bar is not taken over, so the previous width stays while the low end
      // still follows.
      if (UInt16(packed) > 0) {
        s.rangeWidth.L = UInt16(packed);
        SendValue(kDeltaL, qcmd_SCS_SetDeltaL, s.rangeWidth.L);
      }
      HandleSCSDataChanged();
      return;
    }
    case qmsg_SCS_ClrWheelDataChanged: HandleWheel(*static_cast<const ColorWheelData*>(param)); return;
    default: return;
  }
}

void QSelClrScreen::ListenToCommand(long command, void* param) {
  if (!param) return;
  switch (command) {
    case qcmd_SetValue: {
      auto* record = static_cast<SCS_ScreenSetting*>(param);
      // The old rows' copies are freed before the new ones are added. The rest follows Init: the
      // current replacement is taken first, then the list is filled, because filling converts the
      // record in place.
      FreeAllRows();
      if (record->settingCount <= 0 || !SetCurrentSetting(record)) {
        GetDefSCSSettings(&mSetting);
        Data_SCS2Normal(&mSetting.settings[0]);
        SetAllSettingsToListBox(&mSetting);
      } else {
        SetAllSettingsToListBox(record);
      }
      SetupSCSAllControls();
      return;
    }
    case qcmd_MoveScreen: {
      const Point offset = *static_cast<const Point*>(param);
      // Moves everything from the screen's first item to the dialog's last one, which relies on
      // the screen's items being at the end of the dialog's list.
      OffsetScreenItems(short(mItemBase + 1), CountDITL(mDialog), offset.h, offset.v);
      return;
    }
    case qcmd_SetDropperValue: TakeReading(param); return;
    case qcmd_CheckEditTextItem: CheckFocusedFieldForOK(param); return;
    default: return;
  }
}

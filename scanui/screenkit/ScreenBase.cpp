// SPDX-License-Identifier: GPL-3.0-or-later
// The screen base: item bookkeeping inside the tool dialog, binding message
// objects, edit-field checks with the out-of-range alert, and Tab/Enter.
#include <glimmerset/ScreenBase.h>
#include <glimmerset/ToolMessages.h>

#include <servicore/ErrorAlerts.h>
#include <servicore/UIStrings.h>

#include <utilkit/ControlAccess.h>
#include <utilkit/KeyFilters.h>

#include <toolbox/Icons.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Resources.h>


#include <cstring>

namespace {

// Runs one screen's items inside a dialog it shares with other items. AppendScreenItems comes
// first: it notes how many items the dialog already has, and the screen's own item numbers are
// counted from there. Message objects are then bound to the controls, and Term takes the items out
// again. Tab, Enter, OK and leaving a field all go through TakeOrRefuse, which either accepts the
// number or sends the user back to it.
constexpr RGBColor kBlack{0, 0, 0}, kRed{65535, 0, 0};
constexpr SInt16 kAlertButtonTitles = 17290;
// Enter is the character 3; Return sends 13 and is not caught by these checks.
constexpr char kTab = 9, kEnter = 3;

bool SameColour(const RGBColor& a, const RGBColor& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

QMsgIntEditTextCtrl* FieldObject(ControlRef control) {
  return dynamic_cast<QMsgIntEditTextCtrl*>(QMsgBase::FromControl(control));
}

}  // namespace

QScreenBase::QScreenBase(DialogRef dialog, short placement) : mDialog(dialog), mItemPlacement(placement) {}

// Takes the dialog's own item number, so callers holding a screen item number must add mItemBase
// first. Gives null when the item has no control.
ControlRef QScreenBase::ItemControl(short dialogItem) const {
  ControlRef control = nullptr;
  return GetDialogItemAsControl(mDialog, dialogItem, &control) == noErr ? control : nullptr;
}

void DeleteDialogItemObject(DialogRef, DialogItemIndex, ControlRef control) {
  QMsgBase* object = QMsgBase::FromControl(control);
  if (!object) return;
  // The reference is cleared before the delete so that the control is not left pointing at a dead
  // object.
  SetControlReference(control, 0);
  delete object;
}

// Covers first to last inclusive. The control and the dialog's item box are moved together, and
// both the old and the new place are invalidated so that no trace stays behind.
void OffsetDialogItems(DialogRef dialog, short first, short last, short dh, short dv) {
  WindowRef window = GetDialogWindow(dialog);
  for (short n = first; n <= last; ++n) {
    DialogItemType type = 0;
    Handle handle = nullptr;
    Rect box{};
    GetDialogItem(dialog, n, &type, &handle, &box);
    if (window) InvalWindowRect(window, &box);
    // Every item is drawn by a control here, texts included.
    ControlRef control = nullptr;
    if (GetDialogItemAsControl(dialog, n, &control) == noErr && control)
      MoveControl(control, SInt16(box.left + dh), SInt16(box.top + dv));
    OffsetRect(&box, dh, dv);
    SetDialogItem(dialog, n, type, handle, &box);
    if (window) InvalWindowRect(window, &box);
  }
}

void QScreenBase::OffsetScreenItems(short first, short last, short dh, short dv) {
  OffsetDialogItems(mDialog, first, last, dh, dv);
}

void QScreenBase::PlaceInAreaCorner(short item, short fromRight) {
  // Item 7 belongs to the dialog itself, so mItemBase is not added here.
  ControlRef area = ItemControl(7);
  const short number = short(mItemBase + item);
  ControlRef control = ItemControl(number);
  if (!area || !control) return;
  Rect bounds{}, now{};
  GetControlBounds(area, &bounds);
  GetControlBounds(control, &now);
  // With the area's right and bottom at 500 and 400, the control's at 100 and 60, and fromRight
  // 20, the move is 380 across and 332 down. A second call then moves it by nothing.
  OffsetScreenItems(number, number, short(bounds.right - fromRight - now.right), short(bounds.bottom - 8 - now.bottom));
}

// Takes over the object: if the item has no control, the object is deleted and 0 returned, so the
// caller must not use it afterwards.
int QScreenBase::SetupControlObj(short item, QMsgBase* object, long maximum, long minimum, long value,
                                 ControlActionUPP action, long userData) {
  ControlRef control = object ? ItemControl(short(mItemBase + item)) : nullptr;
  if (!control) {
    delete object;
    return 0;
  }
  SetControlAction(control, action);
  object->LinkControl(control);
  object->SetUserData(userData);
  object->SetControlItemNum(item);
  const SInt32 high = SInt32(maximum), low = SInt32(minimum), v = SInt32(value);
  // The range goes in before the value, so the object knows its limits when the value arrives.
  object->SetMinMaxValues(&high, &low);
  object->SetControlValue(&v);
  return 1;
}

int QScreenBase::SetupControlEditTextObj(short item, QMsgBase* object, long maximum, long minimum, long value,
                                         ControlKeyFilterUPP keyFilter, long userData) {
  if (!SetupControlObj(item, object, maximum, minimum, value, nullptr, userData)) return 0;
  const OSErr error = SetEditTextKeyFilter(ItemControl(short(mItemBase + item)), keyFilter);
  // Success is exactly 1. A failed filter gives its error code, with the object already bound to
  // the control.
  return error == noErr ? 1 : error;
}

int QScreenBase::AdjustControlText(ControlRef control) {
  QMsgBase* object = QMsgBase::FromControl(control);
  SInt32 value = 0;
  if (!object || !object->GetControlValue(&value)) return 0;
  object->SetControlValue(&value);
  return 1;
}

// A missing object or control passes as valid. Null colours stand for black when valid and red
// when not.
int QScreenBase::CheckEditTextControl(QMsgIntEditTextCtrl* object, const RGBColor* valid, const RGBColor* error) {
  if (!object || !object->GetControlHandle()) return 1;
  const int ok = object->IsTextValid() ? 1 : 0;
  const RGBColor wanted = ok ? (valid ? *valid : kBlack) : (error ? *error : kRed);
  RGBColor now{};
  UTCGetControlColor(object->GetControlHandle(), &now, nullptr);
  // Recolouring only on a change spares the field a redraw at each check.
  if (!SameColour(now, wanted)) {
    UTCSetControlColor(object->GetControlHandle(), &wanted, nullptr);
    Draw1Control(object->GetControlHandle());
  }
  return ok;
}

SInt16 QScreenBase::ShowEditTextErrorDialog(QMsgIntEditTextCtrl* object, OSType moduleCode) {
  // Without an error number no alert appears, and the 0 returned makes TakeOrRefuse accept the
  // field.
  if (!object || mErrorNumber == 0) return 0;
  Str255 first{}, second{}, typed{}, low{}, high{};
  GetIndString(first, kAlertButtonTitles, 1);
  GetIndString(second, kAlertButtonTitles, 2);
  object->GetControlText(typed);
  object->ValueToText(object->GetMinimumValue(), low);
  object->ValueToText(object->GetMaximumValue(), high);
  ErrorDlgInfo info{};
  info.module = moduleCode;
  info.iconKind = 2;
  info.buttonCount = 2;
  info.buttonTitles[0] = first;
  info.buttonTitles[1] = second;
  info.defaultButton = 2;
  info.errorNumber = mErrorNumber;
  // The alert gets the typed text, then the lowest and highest allowed values. These are local
  // buffers, good only until this method returns.
  info.paramTexts[0] = typed;
  info.paramTexts[1] = low;
  info.paramTexts[2] = high;
  return DoErrorMessageDlg(&info);
}

// True means the caller may go on, false that the user chose to edit again. Controls that are not
// number fields always pass.
bool QScreenBase::TakeOrRefuse(ControlRef field) {
  QMsgIntEditTextCtrl* object = FieldObject(field);
  if (!object) return true;
  if (!CheckEditTextControl(object, nullptr, nullptr)) {
    // Button 2, the alert's default, means edit again; any other answer keeps the field's value
    // and lets the caller continue.
    if (ShowEditTextErrorDialog(object, FourCC("AIC ")) == 2) {
      SetEditTextSelection(field, 0, -1);
      return false;
    }
    AdjustControlText(field);
    UpdateEditTextObject(object);
    return true;
  }
  AdjustControlText(field);
  return true;
}

// The flag is left as it was unless a number field has the focus; then it becomes 1 or 0.
void QScreenBase::CheckFocusedFieldForOK(void* flag) {
  if (!flag || !FieldObject(mFocusControl)) return;
  *static_cast<SInt32*>(flag) = 1;
  if (!TakeOrRefuse(mFocusControl)) *static_cast<SInt32*>(flag) = 0;
}

void QScreenBase::LeaveFocusedField(ControlRef clicked) {
  WindowRef window = GetDialogWindow(mDialog);
  // A click in the same field skips the check. After a refusal the focus is taken off and given
  // back, with all the text selected.
  if (clicked != mFocusControl && FieldObject(mFocusControl) && !TakeOrRefuse(mFocusControl) && window) {
    ClearKeyboardFocus(window);
    SetKeyboardFocus(window, mFocusControl, kControlFocusNextPart);
    SetEditTextSelection(mFocusControl, 0, -1);
  }
  // Read back from the window, so that mFocusControl matches the real focus whichever way the
  // check went.
  if (window) GetKeyboardFocus(window, &mFocusControl);
}

bool QScreenBase::AppendScreenItems(short listID, short count) {
  // Must be read before the append: with 12 items already there, the screen's item 1 is dialog
  // item 13.
  mItemBase = CountDITL(mDialog);
  Handle items = GetResource(FourCC("DITL"), listID);
  if (!items) return false;
  AppendDITL(mDialog, items, DITLMethod(mItemPlacement));
  ReleaseResource(items);
  if (CountDITL(mDialog) >= mItemBase + count) return true;
  // Too few items arrived, so those that did are removed. The qualified call keeps a derived Term
  // from running on a half-built screen.
  QScreenBase::Term();
  return false;
}

QScreenBase::~QScreenBase() {
  // Term leaves the icons registered, so they are given back here.
  for (auto& [type, ref] : mPickerIcons) UnRegisterPickerIconRef(type, &ref);
}

OSErr QScreenBase::SetUpPickerItemIcon(short dialogItem, OSType iconType) {
  // The screen's own reference first: another window may have registered
  // the type anew, or unregistered it, since.
  for (const auto& [type, ref] : mPickerIcons)
    if (type == iconType) return SetBevelButtonIconRef(ItemControl(dialogItem), ref);
  return SetBevelButtonIcon(ItemControl(dialogItem), iconType);
}

OSErr QScreenBase::RegisterPickerIconRef(const char* fileName, OSType iconType, IconRef* out) {
  return RegisterFrameworkIcon(fileName, iconType, out);
}

void QScreenBase::UnRegisterPickerIconRef(OSType iconType, IconRef* ref) { UnregisterFrameworkIcon(iconType, ref); }

void QScreenBase::RegisterPickerIcons(std::initializer_list<PickerIconFile> files) {
  for (const PickerIconFile& f : files) {
    IconRef ref = nullptr;
    // An icon that fails to register is skipped; SetUpPickerItemIcon then falls back to looking it
    // up by type.
    if (RegisterPickerIconRef(f.fileName, f.type, &ref) == noErr) mPickerIcons.emplace_back(f.type, ref);
  }
}

void QScreenBase::BindPickerIcons(short item, OSType up, OSType down) {
  // The 0 says that no icon is shown yet, so the first ShowPickerIcons call sets one.
  mPickerButtons.push_back(PickerButton{item, up, down, 0});
}

void QScreenBase::ShowPickerIcons() {
  for (PickerButton& b : mPickerButtons) {
    const short number = short(mItemBase + b.item);
    ControlRef button = ItemControl(number);
    if (!button) continue;
    const OSType wanted = GetControlValue(button) ? b.down : b.up;
    // The shown type is noted only on success, so a failed icon is tried again at the next call.
    if (wanted != b.shown && SetUpPickerItemIcon(number, wanted) == noErr) b.shown = wanted;
  }
}

// A non-zero value at param means the picker was switched on, so the other one is switched off.
// Null or zero leaves no picker active.
void QScreenBase::SwitchPickerOfPair(short picker, short other, const void* param) {
  if (param && *static_cast<const SInt32*>(param)) {
    SInt32 off = 0;
    SendCommand(other, qcmd_SetValue, &off);
    // Set after the command, so it holds even if switching the other picker off changes
    // mActivePicker.
    mActivePicker = picker;
  } else {
    mActivePicker = 0;
  }
}

void QScreenBase::Term() {
  // Sent while the screen's items still exist, before they are cut from the dialog.
  if (mActivePicker != 0) BroadcastMessage(qmsg_CancelDropper, nullptr);
  mPickerButtons.clear();
  const short count = CountDITL(mDialog);
  // Cuts back to the count noted before the append, so a second call finds nothing to remove.
  if (count > mItemBase) ShortenDITL(mDialog, short(count - mItemBase));
}

// Returns 1 when the key is used up. Only Tab and Enter in a number field are; other keys return 0
// for the caller to pass on.
int QScreenBase::KeyPress(EventRecord* event) {
  const char key = char(event->message & charCodeMask);
  WindowRef window = GetDialogWindow(mDialog);
  ControlRef focus = nullptr;
  if (!window || GetKeyboardFocus(window, &focus) != noErr || !focus) return 0;
  if ((key != kTab && key != kEnter) || !FieldObject(focus)) return 0;
  mFocusControl = focus;
  if (!TakeOrRefuse(focus)) {
    // Edit again: the focus taken off the field and given back, its whole text selected.
    ClearKeyboardFocus(window);
    SetKeyboardFocus(window, focus, kControlFocusNextPart);
    SetEditTextSelection(focus, 0, -1);
    return 1;
  }
  // An accepted Enter leaves the focus where it is; Tab moves it on, or back with Shift.
  if (key == kTab) {
    if (event->modifiers & shiftKey) ReverseKeyboardFocus(window);
    else AdvanceKeyboardFocus(window);
    GetKeyboardFocus(window, &mFocusControl);
  }
  return 1;
}

int QScreenBase::KeyToFocusedField(EventRecord* event) {
  if (!event) return 0;
  WindowRef window = GetDialogWindow(mDialog);
  ControlRef focus = nullptr;
  if (!window || GetKeyboardFocus(window, &focus) != noErr || !focus) return 0;
  // Called by its qualified name, so a derived KeyPress that hands keys to the control itself
  // cannot process this one twice.
  if (QScreenBase::KeyPress(event)) return 1;
  const SInt16 keyCode = SInt16((event->message & keyCodeMask) >> 8);
  const SInt16 charCode = SInt16(event->message & charCodeMask);
  if (!HandleControlKey(focus, keyCode, charCode, event->modifiers)) return 0;
  UpdateEditTextObject(FieldObject(focus));
  return 1;
}

// Takes a screen item number and adds mItemBase. An item without an object is passed over
// silently.
void QScreenBase::SendCommand(short item, long command, void* param) {
  if (QMsgBase* object = QMsgBase::FromControl(ItemControl(short(mItemBase + item))))
    object->ListenToCommand(command, param);
}

// Unlike SendCommand, this takes the dialog's own item number, so mItemBase must already be in it.
void QScreenBase::BroadcastItemMessage(short dialogItem, long message, void* param) {
  BroadcastControlMessage(ItemControl(dialogItem), message, param);
}

void QScreenBase::BroadcastControlMessage(ControlRef control, long message, void* param) {
  if (QMsgBase* object = QMsgBase::FromControl(control)) object->BroadcastMessage(message, param);
}


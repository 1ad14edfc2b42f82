// SPDX-License-Identifier: GPL-3.0-or-later
// Control-data accessors and dialog-item helpers over the Control and
// Dialog Managers.
#include <utilkit/ControlAccess.h>

#include <algorithm>

namespace {

// Tags of the controls this port's Control Manager may not know yet; a
// control without them answers errDataNotSupported.
enum : ResType {
  // GetTag and SetTag pass the size of the C++ type as the data size, so a caller's argument must
  // have the type noted beside the tag.
  kListHandleTag = FourCC("lhan"),  // ListHandle
  kIconTransformTag = FourCC("trfm"),  // SInt16
  kIconAlignmentTag = FourCC("algn"),  // SInt16
  kClockDateTag = FourCC("date"),  // LongDateRec
};

// The most a Str255 can hold after its length byte.
constexpr SInt16 kMaxText = 255;
// A tick is about a sixtieth of a second, so the flash lasts roughly 0.13 seconds.
constexpr UInt32 kFlashTicks = 8;

// The type deduced for value fixes how many bytes the control receives, so callers pass exactly
// the type the tag stands for.
template <typename T>
OSErr SetTag(ControlRef control, ResType tag, const T& value) {
  if (!control) return paramErr;
  return SetControlData(control, kControlEntireControl, tag, sizeof value, &value);
}

// Leaves *value as the control left it on an error, which is why callers that convert the result
// read into an initialised local first.
template <typename T>
OSErr GetTag(ControlRef control, ResType tag, T* value) {
  if (!control || !value) return paramErr;
  return GetControlData(control, kControlEntireControl, tag, sizeof *value, value, nullptr);
}

OSErr GetText(ControlRef control, ResType tag, Str255 text) {
  if (!control || !text) return paramErr;
  Size actual = 0;
  // The characters go in after byte 0, which is kept for the length set below.
  const OSErr err = GetControlData(control, kControlEntireControl, tag, kMaxText, text + 1, &actual);
  // The reported size can be that of the whole text and not of the part copied: 300 characters
  // give a length of 255. An error gives an empty string.
  text[0] = err == noErr ? UInt8(std::clamp<Size>(actual, 0, kMaxText)) : 0;
  return err;
}

OSErr SetText(ControlRef control, ResType tag, ConstStr255Param text, Boolean redraw) {
  if (!control || !text) return paramErr;
  // The length byte is the data size, so an empty string sends 0 bytes.
  const OSErr err = SetControlData(control, kControlEntireControl, tag, text[0], text + 1);
  // Setting the data does not by itself show the new text, so a caller that passes false must see
  // to the drawing.
  if (err == noErr && redraw) Draw1Control(control);
  return err;
}

}  // namespace

OSErr GetEditTextText(ControlRef control, Str255 text) { return GetText(control, kControlEditTextTextTag, text); }

OSErr SetEditTextText(ControlRef control, ConstStr255Param text, Boolean redraw) {
  return SetText(control, kControlEditTextTextTag, text, redraw);
}

OSErr GetStaticTextText(ControlRef control, Str255 text) { return GetText(control, kControlStaticTextTextTag, text); }

OSErr SetStaticTextText(ControlRef control, ConstStr255Param text, Boolean redraw) {
  return SetText(control, kControlStaticTextTextTag, text, redraw);
}

OSErr GetEditTextPasswordText(ControlRef control, Str255 text) {
  return GetText(control, kControlEditTextPasswordTag, text);
}

OSErr GetStaticTextTextHeight(ControlRef control, SInt16* height) {
  return GetTag(control, kControlStaticTextTextHeightTag, height);
}

OSErr SetEditTextKeyFilter(ControlRef control, ControlKeyFilterUPP filter) {
  // A null filter is refused here, so this call cannot be used to take a filter away.
  if (!filter) return paramErr;
  return SetTag(control, kControlEditTextKeyFilterTag, filter);
}

OSErr SetListBoxKeyFilter(ControlRef control, ControlKeyFilterUPP filter) {
  if (!filter) return paramErr;
  return SetTag(control, kControlKeyFilterTag, filter);
}

OSErr SetEditTextSelection(ControlRef control, SInt16 start, SInt16 end) {
  const OSErr err = SetTag(control, kControlEditTextSelectionTag, ControlEditTextSelectionRec{start, end});
  if (err == noErr) Draw1Control(control);
  return err;
}

OSErr GetEditTextSelection(ControlRef control, SInt16* start, SInt16* end) {
  if (!start || !end) return paramErr;
  // Reading into a local record means the caller gets both ends or, on an error, neither.
  ControlEditTextSelectionRec selection{};
  const OSErr err = GetTag(control, kControlEditTextSelectionTag, &selection);
  if (err == noErr) {
    *start = selection.selStart;
    *end = selection.selEnd;
  }
  return err;
}

OSErr SetProgressIndicatorState(ControlRef control, Boolean determinate) {
  // The tag holds the opposite of the parameter. Keeping the result in a Boolean also makes SetTag
  // send a Boolean and not a C++ bool.
  const Boolean indeterminate = !determinate;
  return SetTag(control, kControlProgressBarIndeterminateTag, indeterminate);
}

OSErr GetProgressIndicatorState(ControlRef control, Boolean* determinate) {
  if (!determinate) return paramErr;
  Boolean indeterminate = false;
  const OSErr err = GetTag(control, kControlProgressBarIndeterminateTag, &indeterminate);
  if (err == noErr) *determinate = !indeterminate;
  return err;
}

OSErr SetPushButtonDefaultState(ControlRef control, Boolean isDefault) {
  return SetTag(control, kControlPushButtonDefaultTag, isDefault);
}

OSErr GetPushButtonDefaultState(ControlRef control, Boolean* isDefault) {
  return GetTag(control, kControlPushButtonDefaultTag, isDefault);
}

// Yields the handle itself, so the caller works on the control's own list and not on a copy.
OSErr GetListBoxListHandle(ControlRef control, ListHandle* list) { return GetTag(control, kListHandleTag, list); }

OSErr SetIconControlTransform(ControlRef control, SInt16 transform) {
  return SetTag(control, kIconTransformTag, transform);
}

OSErr SetIconControlAlignment(ControlRef control, SInt16 alignment) {
  return SetTag(control, kIconAlignmentTag, alignment);
}

OSErr SetClockDateTime(ControlRef control, const LongDateRec* date) {
  // The check must come before SetTag, since the date is dereferenced to make the call.
  if (!date) return paramErr;
  return SetTag(control, kClockDateTag, *date);
}

OSErr GetClockDateTime(ControlRef control, LongDateRec* date) { return GetTag(control, kClockDateTag, date); }

// ---- UDialogUtils -----------------------------------------------------------------

namespace {

// The initial values are what ReadItem returns for parts that GetDialogItem does not fill in.
struct ItemParts {
  DialogItemType type = 0;
  Handle handle = nullptr;
  Rect rect{0, 0, 0, 0};
};

ItemParts ReadItem(DialogRef dialog, SInt16 item) {
  ItemParts parts;
  GetDialogItem(dialog, item, &parts.type, &parts.handle, &parts.rect);
  return parts;
}

// Returns null on any failure. The optional err lets callers with an OSErr result pass on the
// reason; the others just do nothing or return 0.
ControlRef ItemControl(DialogRef dialog, SInt16 item, OSErr* err = nullptr) {
  ControlRef control = nullptr;
  const OSErr found = GetDialogItemAsControl(dialog, item, &control);
  if (err) *err = found;
  return found == noErr ? control : nullptr;
}

}  // namespace

Handle UDialogUtils::GetDialogItemHandle(DialogRef dialog, SInt16 item) { return ReadItem(dialog, item).handle; }

void UDialogUtils::SetDialogItemHandle(DialogRef dialog, SInt16 item, Handle handle) {
  // SetDialogItem writes type, handle and rectangle together, so the parts that are to stay are
  // read first and handed back.
  const ItemParts parts = ReadItem(dialog, item);
  SetDialogItem(dialog, item, parts.type, handle, &parts.rect);
}

void UDialogUtils::GetDialogItemRect(DialogRef dialog, SInt16 item, Rect* rect) {
  if (rect) *rect = ReadItem(dialog, item).rect;
}

void UDialogUtils::SetDialogItemRect(DialogRef dialog, SInt16 item, const Rect* rect) {
  if (!rect) return;
  // As with the handle, the type and handle are read so that only the rectangle changes.
  const ItemParts parts = ReadItem(dialog, item);
  SetDialogItem(dialog, item, parts.type, parts.handle, rect);
}

void UDialogUtils::FlashDialogItem(DialogRef dialog, SInt16 item) {
  ControlRef control = ItemControl(dialog, item);
  if (!control) return;
  HiliteControl(control, kControlLabelPart);
  // The wait blocks the caller; without it the highlight would be gone before it could be seen.
  Delay(kFlashTicks, nullptr);
  HiliteControl(control, kControlNoPart);
}

SInt16 UDialogUtils::GetDialogItemValue(DialogRef dialog, SInt16 item) {
  ControlRef control = ItemControl(dialog, item);
  // An item without a control also reads as 0, so the result alone does not tell the two apart.
  return control ? GetControlValue(control) : 0;
}

void UDialogUtils::SetDialogItemValue(DialogRef dialog, SInt16 item, SInt16 value) {
  if (ControlRef control = ItemControl(dialog, item)) SetControlValue(control, value);
}

SInt16 UDialogUtils::ToggleCheckBox(DialogRef dialog, SInt16 item) {
  // Any value other than 0 turns to 0, so a mixed check box (2) becomes unchecked. For an item
  // without a control the result is 1, though nothing was set.
  const SInt16 value = GetDialogItemValue(dialog, item) == 0 ? 1 : 0;
  SetDialogItemValue(dialog, item, value);
  return value;
}

void UDialogUtils::SetDialogItemText(DialogRef dialog, SInt16 item, ConstStr255Param text) {
  ControlRef root = nullptr;
  // A root control means that the dialog's items are controls, so the text goes in as control data
  // and is redrawn. Without one, the item's handle is the text itself and the Dialog Manager sets
  // it.
  if (GetRootControl(GetDialogWindow(dialog), &root) == noErr) {
    if (ControlRef control = ItemControl(dialog, item)) SetEditTextText(control, text, true);
  } else {
    ::SetDialogItemText(GetDialogItemHandle(dialog, item), text);
  }
}

void UDialogUtils::GetDialogItemText(DialogRef dialog, SInt16 item, Str255 text) {
  ::GetDialogItemText(GetDialogItemHandle(dialog, item), text);
}

OSErr UDialogUtils::EnableDialogItem(DialogRef dialog, SInt16 item, Boolean enable) {
  OSErr err = noErr;
  ControlRef control = ItemControl(dialog, item, &err);
  // The lookup's error is returned, so a wrong item number is reported and not ignored as in the
  // value calls.
  if (!control) return err;
  return enable ? ActivateControl(control) : DeactivateControl(control);
}

OSErr UDialogUtils::SetFontStyle(DialogRef dialog, SInt16 item, const ControlFontStyleRec* style) {
  OSErr err = noErr;
  ControlRef control = ItemControl(dialog, item, &err);
  if (!control) return err;
  return SetControlFontStyle(control, style);
}

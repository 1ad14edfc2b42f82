// SPDX-License-Identifier: GPL-3.0-or-later
// The colour picker dialog: built from calls, run with ModalDialog.
#include <toolbox/ColorPicker.h>
#include <toolbox/Dialogs.h>
#include <toolbox/Memory.h>
#include <toolbox/UITestDriver.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

namespace {

// Lets the user pick a colour by typing its three components. GetColor and PickColor place the
// window with PickerBounds and hand over to RunPicker, which takes an answer prepared by the test
// driver or builds the dialog with MakePicker and loops in ModalDialog. The field texts are the
// source of the colour: RunPicker reads them again after every return and stores the result in a
// PickerState, which DrawSwatch reaches through the window. These numbers follow the order in
// which MakePicker appends its items, so the two must change together.
enum : DialogItemIndex {
  kOK = 1,
  kCancel,
  kPrompt,
  kRedField,
  kGreenField,
  kBlueField,
  kRedLabel,
  kGreenLabel,
  kBlueLabel,
  kSwatch,
};

constexpr SInt16 kWidth = 320;
constexpr SInt16 kHeight = 176;
// Rect lists top, left, bottom, right: this one is 144 wide and 76 high, level with the three
// fields.
constexpr Rect kSwatchRect{52, 160, 128, 304};

struct PickerState {
  RGBColor original;
  RGBColor current;
};

// The picker's state rides in its window's reference constant.
PickerState* StateOf(DialogRef d) { return reinterpret_cast<PickerState*>(GetWRefCon(GetDialogWindow(d))); }

void DrawSwatch(DialogRef d, DialogItemIndex item) {
  DialogItemType type;
  Handle handle;
  Rect box;
  GetDialogItem(d, item, &type, &handle, &box);
  const PickerState* state = StateOf(d);
  Rect left = box, right = box;
  // For the swatch's box the middle is (160 + 304) / 2 = 232, so each half is 72 wide.
  left.right = right.left = SInt16((box.left + box.right) / 2);
  RGBForeColor(&state->original);
  PaintRect(&left);
  RGBForeColor(&state->current);
  PaintRect(&right);
  // Without this the frame would be drawn in the current colour.
  ForeColor(blackColor);
  FrameRect(&box);
}

ControlKeyFilterResult DigitsOnly(ControlRef, SInt16*, SInt16* charCode, EventModifiers*) {
  int ch = *charCode & 0xFF;
  // Backspace, forward delete and the arrow codes 28 to 31 have to pass or the field could not be
  // edited. Other non-digits are blocked, which FieldValue counts on when it subtracts '0'.
  bool editing = ch == 8 || ch == 0x7F || (ch >= 28 && ch <= 31);
  return (ch >= '0' && ch <= '9') || editing ? kControlKeyFilterPassKey : kControlKeyFilterBlockKey;
}

void AddItem(DialogRef d, DialogItemType type, const std::string& text, Rect box) {
  Handle h = nullptr;
  PtrToHand(text.data(), &h, Size(text.size()));
  // Inserting after the present last item appends, so the first call makes item 1.
  InsertDialogItem(d, CountDITL(d), type, h, &box);
  DisposeHandle(h);
}

UInt16 FieldValue(DialogRef d, DialogItemIndex item) {
  DialogItemType type;
  Handle handle;
  Rect box;
  GetDialogItem(d, item, &type, &handle, &box);
  Str255 text;
  GetDialogItemText(handle, text);
  unsigned long value = 0;
  // Stops as soon as the value passes 65535, so a long run of digits cannot overflow: 99999 ends
  // at 99999 and is then cut to 65535. An empty field gives 0.
  for (int i = 1; i <= text[0] && value <= 0xFFFF; ++i) value = value * 10 + (text[i] - '0');
  return UInt16(std::min<unsigned long>(value, 0xFFFF));
}

void SetField(DialogRef d, DialogItemIndex item, UInt16 value) {
  DialogItemType type;
  Handle handle;
  Rect box;
  GetDialogItem(d, item, &type, &handle, &box);
  Str255 text;
  // The digits go after the length byte, and snprintf's count becomes that byte: 65535 gives 5.
  text[0] = UInt8(std::snprintf(reinterpret_cast<char*>(text + 1), 255, "%u", unsigned(value)));
  SetDialogItemText(handle, text);
  ControlRef field = nullptr;
  ControlKeyFilterUPP filter = DigitsOnly;
  // The filter belongs to the field's control, so it can be set only once the item is in the
  // dialog.
  if (GetDialogItemAsControl(d, item, &field) == noErr) {
    SetControlData(field, 0, kControlEditTextKeyFilterTag, sizeof(filter), &filter);
  }
}

DialogRef MakePicker(const Rect& bounds, ConstStr255Param prompt, PickerState* state) {
  Handle empty = nullptr;
  const UInt8 noItems[2] = {0xFF, 0xFF};  // item count minus one: -1
  PtrToHand(noItems, &empty, sizeof(noItems));
  // The window starts hidden and gets the state as its reference constant at birth, so StateOf
  // works from the first drawing on. The state must outlive the dialog.
  DialogRef d = NewDialog(nullptr, &bounds, reinterpret_cast<const unsigned char*>(""), false, movableDBoxProc,
                          kFirstWindowOfClass, false, reinterpret_cast<long>(state), empty);
  if (!d) return nullptr;
  std::string promptText = prompt ? std::string(reinterpret_cast<const char*>(prompt + 1), prompt[0]) : "";
  AddItem(d, kButtonDialogItem, "OK", Rect{144, 228, 164, 304});
  AddItem(d, kButtonDialogItem, "Cancel", Rect{144, 136, 164, 212});
  AddItem(d, statText | itemDisable, promptText, Rect{12, 16, 44, 304});
  AddItem(d, kEditTextDialogItem, "", Rect{52, 76, 72, 140});
  AddItem(d, kEditTextDialogItem, "", Rect{80, 76, 100, 140});
  AddItem(d, kEditTextDialogItem, "", Rect{108, 76, 128, 140});
  AddItem(d, statText | itemDisable, "Red:", Rect{54, 16, 70, 70});
  AddItem(d, statText | itemDisable, "Green:", Rect{82, 16, 98, 70});
  AddItem(d, statText | itemDisable, "Blue:", Rect{110, 16, 126, 70});
  AddItem(d, userItem | itemDisable, "", kSwatchRect);
  // AddItem can only store text, so the swatch goes in with none and gets its drawing procedure
  // here. A user item keeps the procedure in place of its handle.
  SetDialogItem(d, kSwatch, userItem | itemDisable, reinterpret_cast<Handle>(DrawSwatch), &kSwatchRect);
  SetField(d, kRedField, state->original.red);
  SetField(d, kGreenField, state->original.green);
  SetField(d, kBlueField, state->original.blue);
  SetDialogDefaultItem(d, kOK);
  SetDialogCancelItem(d, kCancel);
  SelectDialogItemText(d, kRedField, 0, -1);
  return d;
}

// Runs the picker; nothing when the dialog cannot be made.
std::optional<bool> RunPicker(const Rect& bounds, ConstStr255Param prompt, const RGBColor& start, RGBColor* chosen) {
  // Recorded before looking for a prepared answer, so answered pickers and pickers run as dialogs
  // both leave an effect.
  TBUITestRecordEffect(kTBEffectColorPicker, 0,
                       prompt ? std::string(reinterpret_cast<const char*>(prompt + 1), prompt[0]) : "");
  bool ok = false;
  RGBColor answer;
  if (TBUITestTakeColorPickerAnswer(&ok, &answer)) {
    *chosen = ok ? answer : start;
    return ok;
  }
  // Lives on this stack frame while the window holds its address, so the dialog has to be disposed
  // of before returning.
  PickerState state{start, start};
  DialogRef d = MakePicker(bounds, prompt, &state);
  if (!d) return std::nullopt;
  ShowWindow(GetDialogWindow(d));
  SelectWindow(GetDialogWindow(d));
  DialogItemIndex item = 0;
  while (item != kOK && item != kCancel) {
    ModalDialog(nullptr, &item);
    // Read after every return, the one for OK included, so the answer matches the fields as they
    // stood when the dialog ended.
    state.current = RGBColor{FieldValue(d, kRedField), FieldValue(d, kGreenField), FieldValue(d, kBlueField)};
    ControlRef swatch = nullptr;
    if (GetDialogItemAsControl(d, kSwatch, &swatch) == noErr) Draw1Control(swatch);
    // ModalDialog came back without an item. Taking that as Cancel ends a loop that nothing might
    // ever end.
    if (item == 0) item = kCancel;
  }
  ok = item == kOK;
  *chosen = ok ? state.current : start;
  DisposeDialog(d);
  return ok;
}

Rect PickerBounds(bool centred, Point origin) {
  Rect screen = (*GetMainDevice())->gdRect;
  if (centred) {
    origin.h = SInt16((screen.left + screen.right - kWidth) / 2);
    // A third of the spare height goes above the window. On a 1024 by 768 screen at the origin,
    // left is (1024 - 320) / 2 = 352 and top is (768 - 176) / 3 = 197.
    origin.v = SInt16(screen.top + (screen.bottom - screen.top - kHeight) / 3);
  }
  return Rect{origin.v, origin.h, SInt16(origin.v + kHeight), SInt16(origin.h + kWidth)};
}

}  // namespace

Boolean GetColor(Point where, ConstStr255Param prompt, const RGBColor* inColor, RGBColor* outColor) {
  if (!inColor || !outColor) return false;
  // Copied first, so inColor and outColor may point to the same colour.
  RGBColor start = *inColor;
  std::optional<bool> ok = RunPicker(PickerBounds(where.h == 0 && where.v == 0, where), prompt, start, outColor);
  // RunPicker leaves outColor alone when no dialog could be made; the caller then sees the same
  // result as for Cancel.
  if (!ok) *outColor = start;
  return ok.value_or(false);
}

OSErr PickColor(ColorPickerInfo* theColorInfo) {
  if (!theColorInfo) return paramErr;
  const CMRGBColor& rgb = theColorInfo->theColor.color.rgb;
  RGBColor start{rgb.red, rgb.green, rgb.blue}, chosen;
  bool centred = theColorInfo->placeWhere != kAtSpecifiedOrigin;
  std::optional<bool> ok = RunPicker(PickerBounds(centred, theColorInfo->dialogOrigin), theColorInfo->prompt, start,
                                     &chosen);
  // Returns before anything is written, so the request stays as it was. After Cancel, chosen
  // equals start and the same colour is written back.
  if (!ok) return memFullErr;
  theColorInfo->newColorChosen = *ok;
  theColorInfo->theColor.color.rgb = CMRGBColor{chosen.red, chosen.green, chosen.blue};
  return noErr;
}

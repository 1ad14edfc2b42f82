// SPDX-License-Identifier: GPL-3.0-or-later
// Alerts from 'ALRT' resources, standard alerts built from arguments, and
// the signs (stop, note, caution) they show.
#include "DialogRecord.h"

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>
#include <toolbox/Sound.h>
#include <toolbox/UITestDriver.h>

#include <algorithm>

namespace {

// Builds and runs modal alerts on top of the dialog record. The resource path (RunAlert) and the
// argument path (StandardAlert) each make a hidden dialog with MakeDialog, add the sign pane, set
// the default and cancel items and hand the dialog to RunAlertDialog. That function shows it, or
// takes an answer from the test driver, and then disposes of it, so the dialog must not be touched
// afterwards. StandardAlert also lays its items out first, because the text heights can be
// measured only once the controls exist.
constexpr Rect kSignRect{10, 20, 42, 52};  // where the classic alert icon goes

// The sign of an alert type, drawn by a user pane whose reference is the type.
void DrawSign(ControlRef pane, SInt16) {
  Rect r;
  GetControlBounds(pane, &r);
  static const RGBColor kRed{0xDDDD, 0, 0}, kBlue{0, 0x4444, 0xCCCC}, kYellow{0xFFFF, 0xDDDD, 0};
  static const RGBColor kBlack{0, 0, 0}, kWhite{0xFFFF, 0xFFFF, 0xFFFF};
  UInt8 mark = '!';
  switch (AlertType(GetControlReference(pane))) {
    case kAlertStopAlert:
      RGBForeColor(&kRed);
      PaintOval(&r);
      break;
    case kAlertNoteAlert:
      RGBForeColor(&kBlue);
      PaintOval(&r);
      mark = 'i';
      break;
    case kAlertCautionAlert:
      RGBForeColor(&kYellow);
      PaintRoundRect(&r, 8, 8);
      RGBForeColor(&kBlack);
      FrameRoundRect(&r, 8, 8);
      break;
    default:
      return;
  }
  RGBForeColor(AlertType(GetControlReference(pane)) == kAlertCautionAlert ? &kBlack : &kWhite);
  TextFont(systemFont);
  TextSize(24);
  TextFace(bold);
  // Centres the mark by its measured width: in kSignRect a mark 10 pixels wide starts at (20 + 52
  // - 10) / 2 = 31, with its baseline at 42 - 6 = 36.
  MoveTo(SInt16((r.left + r.right - CharWidth(mark)) / 2), SInt16(r.bottom - 6));
  DrawChar(mark);
}

void AddSign(DialogRef d, AlertType type) {
  if (type == kAlertPlainAlert) return;
  // The pane belongs to the window but is not added to d->items, so the item numbers callers get
  // back stay as they were.
  ControlRef pane = NewControl(d->window, &kSignRect, nullptr, true, 0, 0, 0, kControlUserPaneProc, type);
  ControlUserPaneDrawUPP draw = DrawSign;
  if (pane) SetControlData(pane, 0, kControlUserPaneDrawProcTag, sizeof(draw), &draw);
}

bool IsButtonItem(DialogRef d, DialogItemIndex n) {
  // ItemAt gives null past the end of the list, so RunAlert can ask about item 2 of an alert that
  // has one item.
  const DialogItem* item = ItemAt(d, n);
  return item && DialogItemType(item->type & ~itemDisable) == kButtonDialogItem;
}

// The one button an alert shows, or 0 when it shows none or several.
DialogItemIndex SoleButton(DialogRef d) {
  DialogItemIndex sole = 0;
  for (DialogItemIndex n = 1; size_t(n) <= d->items.size(); ++n) {
    // Buttons hidden by StandardAlert still have numbers, so visibility must be checked or a lone
    // OK would count as one of four.
    if (!IsButtonItem(d, n) || !IsControlVisible(ItemAt(d, n)->control)) continue;
    if (sole) return 0;
    sole = n;
  }
  return sole;
}

// Shows the alert and runs it (or takes the driver's answer), then disposes
// of it. An alert with a single button takes Escape for it too: it is the
// only answer, and Escape closes an alert on every desktop.
DialogItemIndex RunAlertDialog(DialogRef d, long effectValue, ModalFilterUPP filter) {
  if (!d->cancelItem) SetDialogCancelItem(d, SoleButton(d));
  // The texts are read from the live items, so this must come before DisposeDialog.
  TBUITestRecordEffect(kTBEffectAlert, effectValue, DialogTexts(d));
  SInt16 answer = 0;
  DialogItemIndex item = 0;
  if (TBUITestTakeAlertAnswer(&answer)) {
    // A supplied answer skips ShowWindow and ModalDialog, so the filter is not run either.
    item = answer;
  } else {
    ShowWindow(d->window);
    SelectWindow(d->window);
    ModalDialog(filter, &item);
  }
  DisposeDialog(d);
  return item;
}

DialogItemIndex RunAlert(SInt16 alertID, ModalFilterUPP filter, AlertType sign) {
  Handle h = GetResource(FourCC("ALRT"), alertID);
  if (!h || !*h) return -1;
  be::Reader in(*h, size_t(GetHandleSize(h)));
  Rect bounds = ReadRect(in);
  SInt16 itemsID = in.S16();
  UInt16 stages = in.U16();
  if (!in.ok()) return -1;
  // The item list is parsed before any beep, so a malformed alert fails silently with -1.
  auto items = ParseItemList(GetResource(FourCC("DITL"), itemsID));
  if (!items) return -1;
  // Stage 1 lies in the low four bits.
  UInt16 stage = stages & 0xF;
  // The low two bits count the beeps, bit 2 shows the alert and bit 3 makes item 2 the default.
  // Stages 0x5555 give stage 5: one beep, shown, default item 1. Stage 13 differs only in the
  // default, item 2.
  for (int beeps = stage & 3; beeps > 0; --beeps) SysBeep(1);
  // A stage may beep without showing anything; the caller then gets -1, the same result as for a
  // failure.
  if (!(stage & 4)) return -1;
  DialogRef d = MakeDialog(bounds, reinterpret_cast<const unsigned char*>(""), false, dBoxProc, kFirstWindowOfClass,
                           false, 0, *items);
  if (!d) return -1;
  AddSign(d, sign);
  DialogItemIndex defaultItem = (stage & 8) ? 2 : 1;
  DialogItemIndex cancelItem = defaultItem == 1 ? 2 : 1;
  SetDialogDefaultItem(d, defaultItem);
  // The cancel item is whichever of items 1 and 2 is not the default, provided it is a button.
  // With a text as item 2 it stays 0, and RunAlertDialog then falls back to the sole button.
  if (IsButtonItem(d, cancelItem)) SetDialogCancelItem(d, cancelItem);
  return RunAlertDialog(d, alertID, filter);
}

// Layout of standard alerts, in pixels.
constexpr SInt16 kAlertWidth = 400;
constexpr SInt16 kMargin = 16;
constexpr SInt16 kTextLeft = 72;
constexpr SInt16 kButtonWidth = 80;
constexpr SInt16 kButtonHeight = 20;
constexpr SInt16 kButtonGap = 12;

std::string ButtonText(ConstStringPtr given, const char* standard) {
  // An all-ones pointer asks for the standard title and must be tested before given is read as a
  // string. Null or a zero length gives an empty title, which makes StandardAlert hide the button.
  if (given == reinterpret_cast<ConstStringPtr>(-1)) return standard;
  return given ? std::string(reinterpret_cast<const char*>(given + 1), given[0]) : std::string();
}

ItemTemplate Button(const std::string& title, SInt16 left) {
  // The top is 0 for now; PlaceButton moves the button down once the texts have been measured.
  return ItemTemplate{kButtonDialogItem, Rect{0, left, kButtonHeight, SInt16(left + kButtonWidth)}, title, 0};
}

ItemTemplate Text(ConstStr255Param text) {
  std::string s = text ? std::string(reinterpret_cast<const char*>(text + 1), text[0]) : std::string();
  // The text spans 72 to 384 and has no height until FitText measures it. Null becomes an empty
  // text, so the item still exists and keeps its number.
  return ItemTemplate{SInt16(statText | itemDisable), Rect{0, kTextLeft, 0, SInt16(kAlertWidth - kMargin)}, s, 0};
}

// Gives a text item the height its text needs, from top; its bottom.
SInt16 FitText(DialogRef d, DialogItemIndex n, SInt16 top) {
  DialogItem* item = ItemAt(d, n);
  SInt16 height = 0;
  // The height depends on the control's width and font, so both must be final before this call.
  // The item's rectangle and the control's bounds are then changed together to keep them in step.
  GetControlData(item->control, 0, kControlStaticTextTextHeightTag, sizeof(height), &height, nullptr);
  item->rect.top = top;
  item->rect.bottom = SInt16(top + height);
  SetControlBounds(item->control, &item->rect);
  return item->rect.bottom;
}

void PlaceButton(DialogRef d, DialogItemIndex n, SInt16 top) {
  DialogItem* item = ItemAt(d, n);
  // Shifts by the difference from the present top, which keeps the button's size and horizontal
  // place.
  OffsetRect(&item->rect, 0, SInt16(top - item->rect.top));
  SetControlBounds(item->control, &item->rect);
}

}  // namespace

DialogItemIndex Alert(SInt16 alertID, ModalFilterUPP modalFilter) {
  return RunAlert(alertID, modalFilter, kAlertPlainAlert);
}

DialogItemIndex StopAlert(SInt16 alertID, ModalFilterUPP modalFilter) {
  return RunAlert(alertID, modalFilter, kAlertStopAlert);
}

DialogItemIndex NoteAlert(SInt16 alertID, ModalFilterUPP modalFilter) {
  return RunAlert(alertID, modalFilter, kAlertNoteAlert);
}

DialogItemIndex CautionAlert(SInt16 alertID, ModalFilterUPP modalFilter) {
  return RunAlert(alertID, modalFilter, kAlertCautionAlert);
}

OSErr StandardAlert(AlertType inAlertType, ConstStr255Param inError, ConstStr255Param inExplanation,
                    const AlertStdAlertParamRec* inAlertParam, SInt16* outItemHit) {
  AlertStdAlertParamRec params{false, false, nullptr, kAlertDefaultOKText, nullptr, nullptr, kAlertStdAlertOKButton,
                               0, 0};
  // The caller's record replaces all the defaults above, not just the fields it filled in.
  if (inAlertParam) params = *inAlertParam;
  std::string texts[] = {ButtonText(params.defaultText, "OK"), ButtonText(params.cancelText, "Cancel"),
                         ButtonText(params.otherText, "Don't Save"), params.helpButton ? "Help" : ""};
  constexpr SInt16 right = kAlertWidth - kMargin;
  // The order fixes the item numbers: texts[n - 1] titles button n, and the error and explanation
  // are items 5 and 6. OK spans 304 to 384 and Cancel 212 to 292.
  std::vector<ItemTemplate> items{
      Button(texts[0], SInt16(right - kButtonWidth)),
      Button(texts[1], SInt16(right - 2 * kButtonWidth - kButtonGap)),
      Button(texts[2], kTextLeft),
      Button(texts[3], kMargin),
      Text(inError),
      Text(inExplanation),
  };
  Rect bounds{0, 0, 100, kAlertWidth};
  SInt16 procID = params.movable ? movableDBoxProc : dBoxProc;
  DialogRef d = MakeDialog(bounds, reinterpret_cast<const unsigned char*>(""), false, procID, kFirstWindowOfClass,
                           false, 0, items);
  if (!d) return memFullErr;
  for (DialogItemIndex n = kAlertStdAlertOKButton; n <= kAlertStdAlertHelpButton; ++n) {
    if (texts[n - 1].empty()) HideDialogItem(d, n);
  }
  ControlFontStyleRec boldStyle{kControlUseFaceMask, 0, 0, bold, 0, 0, {}, {}};
  // Bold must be set before FitText measures item 5, because it changes the width of the text and
  // so where its lines break.
  SetControlFontStyle(ItemAt(d, 5)->control, &boldStyle);
  SInt16 bottom = FitText(d, 5, kMargin);
  bottom = FitText(d, 6, SInt16(bottom + 8));
  // The buttons go below the texts or the sign, whichever reaches lower. An explanation ending at
  // 56 puts them at 72 and makes the window 72 + 20 + 16 = 108 high; one ending at 40 counts as
  // 42, the sign's bottom.
  SInt16 buttonsTop = SInt16(std::max<int>(bottom, kSignRect.bottom) + kMargin);
  for (DialogItemIndex n = kAlertStdAlertOKButton; n <= kAlertStdAlertHelpButton; ++n) PlaceButton(d, n, buttonsTop);
  AddSign(d, inAlertType);
  SetDialogDefaultItem(d, params.defaultButton);
  SetDialogCancelItem(d, params.cancelButton);

  // Centred across the main screen, a third of the way down.
  auto height = SInt16(buttonsTop + kButtonHeight + kMargin);
  Rect screen = (*GetMainDevice())->gdRect;
  SizeWindow(d->window, kAlertWidth, height, true);
  // On a 1024 by 768 screen a 108-pixel alert goes to x = (1024 - 400) / 2 = 312 and y = (768 -
  // 108) / 3 = 220.
  MoveWindow(d->window, SInt16((screen.left + screen.right - kAlertWidth) / 2),
             SInt16(screen.top + (screen.bottom - screen.top - height) / 3), false);
  DialogItemIndex item = RunAlertDialog(d, inAlertType, params.filterProc);
  if (outItemHit) *outItemHit = item;
  return noErr;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The single-channel white/black-point set-up: the green channel's clip
// percentages and output levels, typed into four fields and written into
// the parameter block on OK. Runs in single steps of the modal-dialog
// utilities with a key filter of its own.
#include "DialogSupport.h"
#include "PrefDialogItems.h"

#include <glimmerset/PreferenceDialogs.h>

#include <servicore/ModalDialogs.h>

#include <utilkit/ControlAccess.h>

#include <toolbox/Sound.h>

#include <cstdio>
#include <string>

namespace {
namespace oldwb {

using namespace prefitems;

// Edits four numbers of the parameter block in a modal dialog. DoWBPtSetupDlg fills the fields
// through InitBWSetupEdit, then steps the dialog with WBMyDlgFilter screening each key, and ends
// on Cancel or once SaveBWAllSettings accepts the input. The block holds clips in hundredths of a
// percent and levels on a scale of 0 to 65535, while the fields show percent for both.
constexpr SInt16 kOldWBDialog = 2400;
// The numbers must stay consecutive and in this order: FocusItem walks from the first to the last,
// and the filter takes those up to kHighlightClip as clip fields.
enum : SInt16 { kShadowClip = 3, kHighlightClip = 4, kShadowLevel = 5, kHighlightLevel = 6 };
// The green channel's entries of the four groups.
constexpr std::size_t kShadowClipAt = 1112, kHighlightClipAt = 1128, kShadowLevelAt = 1144, kHighlightLevelAt = 1160;

// 1 to 1000 print as 0.01 to 10.00; a value outside that range shows as 0.01.
std::string PrintClipValue(UInt16 value) {
  char text[16];
  std::snprintf(text, sizeof text, "%-.2f", value >= 1 && value <= 1000 ? value / 100.0 + 0.001 : 0.01);
  return text;
}

// The 0.1 offsets the cut made when the level was stored: 50 percent is kept as 32767, which gives
// 49.999 and would otherwise show as 49.
std::string Percent(UInt16 level) { return std::to_string(int(level / 65535.0 * 100 + 0.1)); }

}  // namespace oldwb
}  // namespace

void InitBWSetupEdit(DialogRef dialog, UIPB* block) {
  using namespace oldwb;
  SetText(dialog, kShadowClip, PrintClipValue(block->u16(kShadowClipAt)));
  SetText(dialog, kHighlightClip, PrintClipValue(block->u16(kHighlightClipAt)));
  const UInt16 shadow = block->u16(kShadowLevelAt), highlight = block->u16(kHighlightLevelAt);
  SetText(dialog, kShadowLevel, Percent(shadow));
  // A highlight that is not above the shadow is shown as 100.
  SetText(dialog, kHighlightLevel, shadow < highlight ? Percent(highlight) : std::string("100"));
}

// Reads and checks all four fields before writing the first, so refused input leaves the block
// unchanged. Returns 1 when stored, 0 when refused.
SInt16 SaveBWAllSettings(DialogRef dialog, UIPB* block) {
  using namespace oldwb;
  // 0.29 times 100 falls just short of 29 in binary and would be cut to 28; 0.291 times 100 gives
  // 29.
  auto clip = [&](SInt16 item) { return UInt16((Number(dialog, item) + 0.001) * 100); };
  auto level = [&](SInt16 item) { return UInt16(Number(dialog, item) + 0.1); };
  const UInt16 shadowClip = clip(kShadowClip), highlightClip = clip(kHighlightClip);
  const UInt16 shadow = level(kShadowLevel), highlight = level(kHighlightLevel);
  const bool ok = shadowClip >= 1 && shadowClip <= 1000 && highlightClip >= 1 && highlightClip <= 1000 && shadow <= 100 &&
                  highlight <= 100 && highlight >= shadow;
  if (!ok) {
    SysBeep(3);
    return 0;
  }
  block->set16(kShadowClipAt, shadowClip);
  block->set16(kHighlightClipAt, highlightClip);
  block->set16(kShadowLevelAt, UInt16(Number(dialog, kShadowLevel) * 65535 / 100 + 0.1));
  block->set16(kHighlightLevelAt, UInt16(Number(dialog, kHighlightLevel) * 65535 / 100 + 0.1));
  return 1;
}

namespace {
namespace oldwb {

SInt16 FocusItem(DialogRef dialog) {
  ControlRef focus = nullptr;
  GetKeyboardFocus(GetDialogWindow(dialog), &focus);
  for (SInt16 item = kShadowClip; item <= kHighlightLevel; ++item)
    if (focus && Control(dialog, item) == focus) return item;
  return 0;
}

// True means the event is dealt with here, false passes it on to the dialog. A missing dialog is
// answered as Cancel.
Boolean WBMyDlgFilter(DialogRef dialog, EventRecord* event, DialogItemIndex* item) {
  if (!dialog) {
    *item = kStdCancelItemIndex;
    return true;
  }
  if (event->what != keyDown && event->what != autoKey) return false;
  const char c = char(event->message & charCodeMask);
  SInt16 hit = 0;
  if (MDUIsReturnESC(c, &hit)) {
    MDUFlashButton(dialog, hit);
    *item = hit;
    return true;
  }
  // Tab, Backspace, the arrows and the editing commands are the field's.
  if (c == '\t' || c == 8 || (c >= 28 && c <= 31) || (event->modifiers & cmdKey)) return false;
  const SInt16 field = FocusItem(dialog);
  if (field == 0) return false;
  const std::string text = Text(dialog, field);
  SInt16 start = 0, end = 0;
  GetEditTextSelection(Control(dialog, field), &start, &end);
  // Five characters hold 10.00, three hold 100.
  const std::size_t limit = field <= kHighlightClip ? 5 : 3;
  // Selected text is about to be replaced, so it does not count: in a full 10.00 a digit is
  // refused, but with two characters selected the new length is 4 and it passes.
  if (c >= '0' && c <= '9' && text.size() - std::size_t(end - start) + 1 <= limit) return false;
  if (c == '.' && field <= kHighlightClip) {
    // A full stop within the selection disappears with the typing, so only one outside it blocks
    // another.
    const std::string outside = text.substr(0, std::size_t(start)) + text.substr(std::size_t(end));
    if (outside.find('.') == std::string::npos) return false;
  }
  SysBeep(1);
  // Emptying the event keeps the refused key from reaching the field.
  event->what = nullEvent;
  return true;
}

}  // namespace oldwb
}  // namespace

SInt16 DoWBPtSetupDlg(UISB*, UIPB* block) {
  using namespace oldwb;
  if (!block) return 0;
  DialogResourceScope file(CFSTR("T3_DLGOldWBPointMgr"));
  DialogRef dialog = file.IsOpen() ? MDUGetNewDialog(kOldWBDialog, nullptr, kFirstWindowOfClass) : nullptr;
  if (!dialog) return 0;
  SetDialogDefaultItem(dialog, kStdOkItemIndex);
  SetDialogCancelItem(dialog, kStdCancelItemIndex);
  SetPortWindowPort(GetDialogWindow(dialog));
  InitBWSetupEdit(dialog, block);
  ShowWindow(GetDialogWindow(dialog));
  DialogItemIndex item = 0;
  for (;;) {
    MDUModalDialog(1, dialog, WBMyDlgFilter, &item);
    // A dialog reported as closed leaves without the disposal below and counts as not saved.
    if (item == kMDUDialogClosed) return 0;
    if (item == kStdCancelItemIndex) break;
    // Refused input returns 0, and the loop goes on with the typed text still in the fields.
    if (item == kStdOkItemIndex && SaveBWAllSettings(dialog, block)) break;
  }
  MDUDisposeDialog(dialog);
  return item == kStdOkItemIndex ? 1 : 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Modal-dialog utilities: the yielding modal loop with its filter, the
// dialog records, pseudo events and closing requests, and small item and
// menu helpers.

#include <servicore/MThread.h>
#include <servicore/ModalDialogs.h>
#include <servicore/WindowLayers.h>

#include "DialogItems.h"

#include <toolbox/CarbonEvents.h>
#include <toolbox/Controls.h>
#include <toolbox/Sound.h>
#include <toolbox/Time.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <unordered_set>

namespace {

// Runs modal dialogs that keep yielding to worker threads, and offers helpers for their items.
// MDUGetNewDialog hangs a DialogRecord on the dialog's window, and the loop, the filter and the
// disposal share their state through its flags. MDUModalDialog takes a pseudo event or a real one
// on each pass, gives it to DialogFilter and then to DialogSelect. While a loop runs, disposing of
// its dialog only leaves a request; the loop itself carries it out on a later pass. The callbacks,
// the top dialog and the pseudo event are shared by all dialogs.
enum : UInt32 {
  kFloatersDeactivated = 0x1,
  kMovable = 0x2,
  kLoopRunning = 0x4,
  kCloseRequested = 0x8,
  kLoopDisposing = 0x10,
};

// Its address occupies the window's reference constant, so clients keep their own value in
// clientReference.
struct DialogRecord {
  ModalFilterUPP userFilter;
  long clientReference;
  UInt32 flags;
};

struct ModuleState {
  MDUEventProcPtr updateProc = nullptr;
  long updateParam = 0;
  MDUEventProcPtr activateProc = nullptr;
  long activateParam = 0;
  Rect dragArea{};
  // Set again on each pass of a loop, because disposing of a nested dialog clears it.
  DialogRef top = nullptr;
  // Room for one waiting event; a what of nullEvent means that none waits.
  EventRecord pseudo{};
  std::unordered_set<DialogRecord*> records;
};

ModuleState& M() {
  static ModuleState state;
  return state;
}

constexpr EventMask kLoopEventMask = 0xFBFF;  // all but high-level events
constexpr SInt16 kOutsideBeep = 10;
constexpr ControlPartCode kButtonPart = 10;

DialogRecord* RecordOf(DialogRef dialog) {
  WindowRef window = GetDialogWindow(dialog);
  if (!window) return nullptr;
  auto* record = reinterpret_cast<DialogRecord*>(GetWRefCon(window));
  // The pointer is only compared, not followed, until it is found in the set, so a window whose
  // reference constant holds something else gives null.
  return M().records.count(record) ? record : nullptr;
}

void FreeRecord(DialogRecord* record) {
  // For a pointer that is not in the set erase returns 0, so a record is deleted once at most.
  if (M().records.erase(record)) delete record;
}

// A mouse-down in a window other than the dialog's.
bool ClickOutside(DialogRef dialog, const EventRecord& event) {
  if (event.what != mouseDown) return false;
  WindowRef window = nullptr;
  FindWindow(event.where, &window);
  // A click that hits no window at all does not count as outside.
  return window && window != GetDialogWindow(dialog);
}

// Restores the port on each way out of the enclosing block, early returns included; with a null
// window the port is saved but not changed.
class PortScope {
 public:
  explicit PortScope(WindowRef window) {
    GetPort(&saved_);
    if (window) SetPortWindowPort(window);
  }
  ~PortScope() { SetPort(saved_); }
  PortScope(const PortScope&) = delete;
  PortScope& operator=(const PortScope&) = delete;

 private:
  GrafPtr saved_ = nullptr;
};

// Cuts what does not fit: with 250 characters in the target and 10 to add, n is 5.
void Append(Str255 to, ConstStr255Param what) {
  const size_t n = std::min<size_t>(what[0], 255 - to[0]);
  std::memcpy(to + 1 + to[0], what + 1, n);
  to[0] = UInt8(to[0] + n);
}

}  // namespace

SInt16 MDUInit(MDUEventProcPtr updateProc, long updateParam, MDUEventProcPtr activateProc, long activateParam,
               const Rect* dragArea) {
  ModuleState& m = M();
  m.updateProc = updateProc;
  m.updateParam = updateParam;
  m.activateProc = activateProc;
  m.activateParam = activateParam;
  // The rectangle is copied, so the caller's may go afterwards, but the pointer must not be null.
  m.dragArea = *dragArea;
  m.top = nullptr;
  m.pseudo = EventRecord{};
  return 1;
}

void MDUTerm() {
  M().top = nullptr;
  M().pseudo = EventRecord{};
}

// Floaters are deactivated before the dialog exists, so a failure has to activate them again here;
// on success the flag in the record leaves that to MDUDisposeDialog. Clients must not set the
// window's reference constant themselves, or the record is no longer found.
DialogRef MDUGetNewDialog(SInt16 dialogID, void* storage, WindowRef behind) {
  bool deactivated = false;
  if (behind == kFirstWindowOfClass && IsKVSAFloatingWindow(FrontWindow())) {
    DeactivateFloatersAndFirstDocumentWindow();
    deactivated = true;
  }
  DialogRef dialog = GetNewDialog(dialogID, storage, behind);
  // A failed dialog and a failed allocation both leave record null and share the clean-up below.
  auto* record = dialog ? new (std::nothrow) DialogRecord{nullptr, 0, 0} : nullptr;
  if (!record) {
    if (dialog) DisposeDialog(dialog);
    if (deactivated) ActivateFloatersAndFirstDocumentWindow();
    return nullptr;
  }
  M().records.insert(record);
  record->flags = deactivated ? UInt32(kFloatersDeactivated) : 0u;
  WindowRef window = GetDialogWindow(dialog);
  SetWRefCon(window, reinterpret_cast<long>(record));
  SetKvsaModalDialogGroup(window);
  return dialog;
}

// Returns when the filter or an item hit ends the loop, or with kMDUDialogClosed once the dialog
// has been disposed of; after that the caller must not use it again. A dialog without a record
// returns at once and leaves itemHit as it was.
void MDUModalDialog(SInt16 movable, DialogRef dialog, ModalFilterUPP filter, DialogItemIndex* itemHit) {
  DialogRecord* record = RecordOf(dialog);
  if (!record) return;
  record->flags |= kLoopRunning;
  if (movable) {
    record->flags |= kMovable;
  } else {
    record->flags &= ~kMovable;
  }
  record->userFilter = filter;
  for (;;) {
    M().top = dialog;
    // Worker threads run here. If one of them disposes of this dialog, MDUDisposeDialog only sets
    // a flag while the loop runs, so record stays valid.
    MThreadYieldCPU();
    EventRecord event;
    if (M().pseudo.what != nullEvent) {
      event = M().pseudo;
      // Emptied before the event is handled, so that a filter can post the next pseudo event
      // meanwhile.
      M().pseudo = EventRecord{};
    } else {
      // The caret time limits the wait, so the loop comes round to yield and to check for a
      // closing request even without input.
      WaitNextEvent(kLoopEventMask, &event, GetCaretTime(), nullptr);
    }
    // Checked after the wait, so a request made during the yield is honoured in the same pass; the
    // event just read is then dropped.
    if ((record->flags & kCloseRequested) || TBQuittingWithoutAsking()) {
      record->flags &= ~kCloseRequested;
      // Without this flag MDUDisposeDialog would see a running loop and only ask for closing
      // again.
      record->flags |= kLoopDisposing;
      MDUDisposeDialog(dialog);
      *itemHit = kMDUDialogClosed;
      return;
    }
    if (DialogFilter(dialog, &event, itemHit)) break;
    bool hit = false;
    // A click elsewhere must not work another dialog's items.
    const bool outside = ClickOutside(dialog, event);
    if (!outside) {
      DialogRef target = nullptr;
      // DialogSelect may report an item of another dialog; only a hit in this one ends the loop.
      hit = DialogSelect(&event, &target, itemHit) && target == dialog;
    }
    if (outside) SysBeep(kOutsideBeep);
    if (hit) break;
  }
  // A filter may have disposed of the dialog.
  if (DialogRecord* still = RecordOf(dialog)) still->flags &= ~kLoopRunning;
}

// The user filter goes first, and when it returns true nothing else here runs. Events handled for
// other windows are turned into null events in place, so neither StdFilterProc nor the loop's
// DialogSelect acts on them a second time.
Boolean DialogFilter(DialogRef dialog, EventRecord* event, DialogItemIndex* itemHit) {
  WindowRef window = GetDialogWindow(dialog);
  PortScope port(window);
  DialogRecord* record = RecordOf(dialog);
  if (record && record->userFilter && record->userFilter(dialog, event, itemHit)) return true;
  ModuleState& m = M();
  switch (event->what) {
    case updateEvt: {
      auto* other = reinterpret_cast<WindowRef>(event->message);
      // The dialog's own update is left unchanged for StdFilterProc and DialogSelect.
      if (other == window) break;
      // Another modal dialog behind this one gets its items redrawn through DialogSelect; a hit
      // reported there is ignored.
      if (WindowIsModal(other) && IsDialogEvent(event)) {
        DialogRef otherDialog = nullptr;
        DialogItemIndex ignored = 0;
        DialogSelect(event, &otherDialog, &ignored);
      }
      if (m.updateProc) m.updateProc(event, m.updateParam);
      event->what = nullEvent;
      break;
    }
    case activateEvt:
      if (reinterpret_cast<WindowRef>(event->message) == window) break;
      if (m.activateProc) m.activateProc(event, m.activateParam);
      event->what = nullEvent;
      break;
    case mouseDown:
      if (record && (record->flags & kMovable)) {
        // The bounds are fetched anew for each click, so they follow the current desktop region
        // and replace the rectangle given to MDUInit.
        GetRegionBounds(GetGrayRgn(), &m.dragArea);
        WindowRef clicked = nullptr;
        if (FindWindow(event->where, &clicked) == inDrag && clicked == window) {
          DragWindow(window, event->where, &m.dragArea);
          event->what = nullEvent;
        }
      } else if (ClickOutside(dialog, *event)) {
        SysBeep(kOutsideBeep);
      }
      break;
    default:
      break;
  }
  return StdFilterProc(dialog, event, itemHit);
}

// Only sets a flag; the loop does the closing. If no loop is running, the flag stays and the first
// pass of the next one closes the dialog.
SInt16 MDUExitModalDialog(DialogRef dialog) {
  DialogRecord* record = RecordOf(dialog);
  if (!record) return 0;
  record->flags |= kCloseRequested;
  return 1;
}

void MDUDisposeDialog(DialogRef dialog) {
  DialogRecord* record = RecordOf(dialog);
  if (!record) return;
  // The loop still uses the dialog and its record, so a call from a filter or a worker thread
  // becomes a closing request; only the loop's own call gets past this test.
  if ((record->flags & kLoopRunning) && !(record->flags & kLoopDisposing)) {
    MDUExitModalDialog(dialog);
    return;
  }
  M().top = nullptr;
  M().pseudo = EventRecord{};
  // Read now, because the record is gone by the time the floaters may come back, which is after
  // the dialog has been disposed of.
  const bool reactivate = record->flags & kFloatersDeactivated;
  FreeRecord(record);
  DisposeDialog(dialog);
  if (reactivate) ActivateFloatersAndFirstDocumentWindow();
}

long MDUGetDialogRefCon(DialogRef dialog) {
  DialogRecord* record = RecordOf(dialog);
  return record ? record->clientReference : 0;
}

void MDUSetDialogRefCon(DialogRef dialog, long reference) {
  if (DialogRecord* record = RecordOf(dialog)) record->clientReference = reference;
}

DialogRef MDUGetTopDialog() { return M().top; }

// Returns 0 when there is no event or no top dialog to receive it. A second call before the loop
// has taken the first event replaces it.
SInt16 MDUSetPseudoEvent(const EventRecord* event) {
  if (!event || !M().top) return 0;
  M().pseudo = *event;
  return 1;
}

void MDUClearPseudoEvent() { M().pseudo = EventRecord{}; }

void DragMyModalWindow(WindowRef window, Point start, const Rect* bounds) { DragWindow(window, start, bounds); }

// ---- Dialog items -------------------------------------------------------------------

SInt16 MDUToggleCheckBox(DialogRef dialog, SInt16 item) {
  PortScope port(GetDialogWindow(dialog));
  ControlRef control = ItemControl(dialog, item);
  if (!control) return 0;
  // Turns 0 into 1 and 1 into 0; the new value is returned, and a missing control also gives 0.
  const SInt16 value = SInt16(1 - GetControlValue(control));
  SetControlValue(control, value);
  return value;
}

// The one number serves both as item number and as command ID, so a command handler can tell the
// item from the command.
OSStatus SetDialogControlCommandID(DialogRef dialog, UInt32 id) {
  ControlRef control = nullptr;
  const OSErr err = GetDialogItemAsControl(dialog, SInt16(id), &control);
  if (err != noErr) return err;
  return SetControlCommandID(control, id);
}

SInt16 MDUFlashButton(DialogRef dialog, SInt16 item) {
  DialogItemType type = 0;
  Handle h = nullptr;
  Rect box;
  GetDialogItem(dialog, item, &type, &h, &box);
  // User items are panes here, but only control items have a button part.
  ControlRef control = (type & ctrlItem) ? ItemControl(dialog, item) : nullptr;
  if (!control) return 0;
  HiliteControl(control, kButtonPart);
  UInt32 finalTicks = 0;
  // Five ticks are about a twelfth of a second, long enough to see the button pressed; the call
  // blocks meanwhile.
  Delay(5, &finalTicks);
  HiliteControl(control, 0);
  return 1;
}

// Enter (3) and Return (13) stand for item 1 and Escape (27) for item 2; for other keys item is
// left as it was.
Boolean MDUIsReturnESC(char key, SInt16* item) {
  if (key == 3 || key == 13) {
    *item = 1;
    return true;
  }
  if (key == 27) {
    *item = 2;
    return true;
  }
  return false;
}

float MDUChangeItem(DialogRef dialog, SInt16 item) {
  PortScope port(GetDialogWindow(dialog));
  Str255 text{};
  if (Handle h = ItemHandle(dialog, item)) GetDialogItemText(h, text);
  const std::string digits(reinterpret_cast<const char*>(text + 1), text[0]);
  // Reads the number at the start of the text: "12.5 mm" gives 12.5, and an empty or non-numeric
  // text gives 0.
  return float(std::strtod(digits.c_str(), nullptr));
}

float MDUGetDoubleValueFromTextItem(DialogRef dialog, SInt16 item) { return MDUChangeItem(dialog, item); }

void MDUSetSelectButtonName(ConstStr255Param name, SInt16 enable, DialogRef dialog, SInt16 item,
                            ConstStr255Param prefix, ConstStr255Param suffix) {
  PortScope port(GetDialogWindow(dialog));
  DialogItemType type = 0;
  Handle h = nullptr;
  Rect box;
  GetDialogItem(dialog, item, &type, &h, &box);
  // The first title, prefix and suffix alone, only serves to measure the room left for the name.
  // In an item 200 wide with 60 taken by them, the name gets 140.
  Str255 title{};
  Append(title, prefix);
  Append(title, suffix);
  Str255 shortened;
  // TruncString shortens in place, so the caller's name is copied first.
  std::memcpy(shortened, name, size_t(name[0]) + 1);
  TruncString(SInt16(box.right - box.left - StringWidth(title)), shortened, truncMiddle);
  title[0] = 0;
  Append(title, prefix);
  Append(title, shortened);
  Append(title, suffix);
  if (ControlRef control = ItemControl(dialog, item)) {
    SetControlTitle(control, title);
    HiliteControl(control, enable ? 0 : kControlInactivePart);
  }
  SetDialogItem(dialog, item, type, h, &box);
}

void MDUSetControlButtonName(ConstStr255Param name, SInt16 enable, DialogRef dialog, SInt16 item,
                             ConstStr255Param prefix, ConstStr255Param suffix) {
  MDUSetSelectButtonName(name, enable, dialog, item, prefix, suffix);
}

void MDUOffsetDlgItems(DialogRef dialog, SInt16 first, SInt16 last, SInt16 dh, SInt16 dv) {
  WindowRef window = GetDialogWindow(dialog);
  PortScope port(window);
  RgnHandle savedClip = NewRgn();
  GetClip(savedClip);
  RgnHandle empty = NewRgn();
  // With an empty clip MoveControl draws nothing; the old and new rectangles are invalidated
  // instead and get redrawn by the next update.
  SetClip(empty);
  for (SInt16 item = first; item <= last; ++item) {
    DialogItemType type = 0;
    Handle h = nullptr;
    Rect box;
    GetDialogItem(dialog, item, &type, &h, &box);
    Rect moved = box;
    OffsetRect(&moved, dh, dv);
    // Edit texts are controls here: their text moves with them.
    if (ControlRef control = ItemControl(dialog, item)) MoveControl(control, moved.left, moved.top);
    InvalWindowRect(window, &box);
    InvalWindowRect(window, &moved);
    SetDialogItem(dialog, item, type, h, &moved);
  }
  SetClip(savedClip);
  DisposeRgn(empty);
  DisposeRgn(savedClip);
}

SInt16 MDUSameItem(ConstStr255Param name, MenuRef menu) {
  const SInt16 count = SInt16(CountMenuItems(menu));
  // The last two items are left out: with 5 items the search tries 3, 2 and 1. The match nearest
  // the end is returned, and 0 if there is none.
  for (SInt16 item = SInt16(count - 2); item >= 1; --item) {
    Str255 text;
    GetMenuItemText(menu, MenuItemIndex(item), text);
    // The comparison includes the length byte, so a name that is only the beginning of an item's
    // text does not match; case counts.
    if (std::memcmp(text, name, size_t(name[0]) + 1) == 0) return item;
  }
  return 0;
}

// Keeps one digit after the point: "12.500" has its point at 2, so keep is 4 and "12.5" remains,
// while "3.000" becomes "3.0". A text without a point is left alone, so "100" keeps its zeros.
void MDUSetEndZero(char* text) {
  size_t n = std::strlen(text);
  const char* point = std::strchr(text, '.');
  if (!point) return;
  const size_t keep = size_t(point - text) + 2;  // one digit after the point
  while (n > keep && text[n - 1] == '0') text[--n] = 0;
}

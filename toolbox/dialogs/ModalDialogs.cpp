// SPDX-License-Identifier: GPL-3.0-or-later
// The events of dialogs: telling dialog events apart, handling them for a
// dialog, the standard filter and the modal loop.
#include "DialogRecord.h"

#include <toolbox/CarbonEvents.h>
#include <toolbox/Sound.h>
#include <toolbox/Time.h>

namespace {

enum : UInt8 { kEnterChar = 3, kTabChar = 9, kReturnChar = 13, kEscapeChar = 27 };

bool IsEnabled(const DialogItem& item) { return !(item.type & itemDisable); }

bool IsControlKind(const DialogItem& item) {
  DialogItemType kind = DialogItemType(item.type & ~itemDisable);
  return (kind & ctrlItem) && kind < statText;
}

DialogRef FrontDialog() { return GetDialogFromWindow(FrontWindow()); }

// Hits the item's button as a user pressing it would, when it can be pressed.
bool PressItem(DialogRef d, DialogItemIndex itemNo, DialogItemIndex* itemHit) {
  DialogItem* item = ItemAt(d, itemNo);
  if (!item || !item->control || !IsControlVisible(item->control) || !IsControlActive(item->control)) return false;
  HiliteControl(item->control, kControlButtonPart);
  Delay(8, nullptr);
  HiliteControl(item->control, kControlNoPart);
  *itemHit = itemNo;
  return true;
}

bool SelectForClick(DialogRef d, const EventRecord& event, DialogItemIndex* itemHit) {
  Point where = event.where;
  CGrafPtr saved;
  GetPort(&saved);
  SetPortWindowPort(d->window);
  GlobalToLocal(&where);
  ControlPartCode part;
  ControlRef c = FindControlUnderMouse(where, d->window, &part);
  DialogItemIndex n = ItemOfControl(d, c);
  bool hit = false;
  if (c && part != kControlNoPart) {
    part = HandleControlClick(c, where, event.modifiers, kControlUseOwnAction);
    const DialogItem* item = ItemAt(d, n);
    hit = part != kControlNoPart && item && IsEnabled(*item);
  } else if (const DialogItem* item = ItemAt(d, n)) {
    // Texts, user items, icons and pictures report a click on them.
    hit = IsEnabled(*item) && !IsControlKind(*item) && PtInRect(where, &item->rect);
  }
  SetPort(saved);
  if (hit) *itemHit = n;
  return hit;
}

// Command keys go to the focused field too: its editing commands (cut,
// copy, paste, select all, undo) are its own; others it leaves.
bool SelectForKey(DialogRef d, const EventRecord& event, DialogItemIndex* itemHit) {
  auto ch = UInt8(event.message & charCodeMask);
  if (ch == kTabChar && !(event.modifiers & cmdKey)) {
    if (event.modifiers & shiftKey) {
      ReverseKeyboardFocus(d->window);
    } else {
      AdvanceKeyboardFocus(d->window);
    }
    return false;
  }
  ControlRef focus = nullptr;
  GetKeyboardFocus(d->window, &focus);
  if (!focus) return false;
  auto keyCode = SInt16((event.message & keyCodeMask) >> 8);
  if (HandleControlKey(focus, keyCode, ch, event.modifiers) == kControlNoPart) return false;
  DialogItemIndex n = ItemOfControl(d, focus);
  const DialogItem* item = ItemAt(d, n);
  if (!item || !IsEnabled(*item)) return false;
  *itemHit = n;
  return true;
}

// Headless, true when nothing could ever bring the loop another event;
// otherwise it returns once an event is waiting (the clock may have moved to
// the next timer).
bool NothingCanHappen() {
  EventRef next = nullptr;
  OSStatus status = ReceiveNextEvent(0, nullptr, kEventDurationForever, false, &next);
  if (next) ReleaseEvent(next);
  return status == eventLoopTimedOutErr;
}

}  // namespace

Boolean IsDialogEvent(const EventRecord* theEvent) {
  if (!theEvent) return false;
  switch (theEvent->what) {
    case updateEvt:
    case activateEvt:
      return GetDialogFromWindow(reinterpret_cast<WindowRef>(theEvent->message)) != nullptr;
    case mouseDown: {
      WindowRef window = nullptr;
      return FindWindow(theEvent->where, &window) == inContent && GetDialogFromWindow(window);
    }
    case keyDown:
    case autoKey:
    case nullEvent:
      return FrontDialog() != nullptr;
    default:
      return false;
  }
}

Boolean DialogSelect(const EventRecord* theEvent, DialogRef* theDialog, DialogItemIndex* itemHit) {
  if (!theEvent) return false;
  DialogRef d = nullptr;
  switch (theEvent->what) {
    case updateEvt: {
      d = GetDialogFromWindow(reinterpret_cast<WindowRef>(theEvent->message));
      if (d) {
        // The update region gets the window's background before the items.
        CGrafPtr saved;
        GetPort(&saved);
        SetPortWindowPort(d->window);
        BeginUpdate(d->window);
        Rect content;
        EraseRect(GetWindowPortBounds(d->window, &content));
        DrawDialog(d);
        EndUpdate(d->window);
        SetPort(saved);
      }
      break;
    }
    case activateEvt:
      // The Control Manager follows the window's activation on its own.
      d = GetDialogFromWindow(reinterpret_cast<WindowRef>(theEvent->message));
      break;
    case mouseDown: {
      WindowRef window = nullptr;
      if (FindWindow(theEvent->where, &window) == inContent) d = GetDialogFromWindow(window);
      DialogItemIndex hit;
      if (d && SelectForClick(d, *theEvent, &hit)) {
        if (theDialog) *theDialog = d;
        if (itemHit) *itemHit = hit;
        return true;
      }
      break;
    }
    case keyDown:
    case autoKey: {
      d = FrontDialog();
      DialogItemIndex hit;
      if (d && SelectForKey(d, *theEvent, &hit)) {
        if (theDialog) *theDialog = d;
        if (itemHit) *itemHit = hit;
        return true;
      }
      break;
    }
    case nullEvent:
      d = FrontDialog();
      if (d) IdleControls(d->window);
      break;
    default:
      break;
  }
  if (theDialog) *theDialog = d;
  return false;
}

Boolean StdFilterProc(DialogRef theDialog, EventRecord* event, DialogItemIndex* itemHit) {
  DialogRef d = LiveDialog(theDialog);
  if (!d || !event || !itemHit || (event->what != keyDown && event->what != autoKey)) return false;
  auto ch = UInt8(event->message & charCodeMask);
  if (ch == kReturnChar || ch == kEnterChar) return PressItem(d, d->defaultItem, itemHit);
  if (ch == kEscapeChar || (ch == '.' && (event->modifiers & cmdKey))) return PressItem(d, d->cancelItem, itemHit);
  return false;
}

OSErr GetStdFilterProc(ModalFilterUPP* theProc) {
  if (!theProc) return paramErr;
  *theProc = StdFilterProc;
  return noErr;
}

void ModalDialog(ModalFilterUPP modalFilter, DialogItemIndex* itemHit) {
  DialogItemIndex hit = 0;
  DialogRef d = FrontDialog();
  ModalFilterUPP filter = modalFilter ? modalFilter : StdFilterProc;
  // The dialog is the innermost modal window while the loop runs, over a
  // dialog run modally behind it too: its keys and clicks come to this loop.
  TBModalLoopScope modal(d ? d->window : nullptr, true);
  while (LiveDialog(d)) {
    EventRecord event;
    WaitNextEvent(everyEvent, &event, GetCaretTime(), nullptr);
    if (filter(d, &event, &hit)) break;
    if (!LiveDialog(d)) break;
    // Nobody is there to answer once the program quits without asking; the
    // close sent to the window in front was filtered above.
    if (TBQuittingWithoutAsking()) {
      hit = d->cancelItem;
      break;
    }
    if (event.what == mouseDown) {
      WindowRef window = nullptr;
      WindowPartCode part = FindWindow(event.where, &window);
      if (window == d->window && part == inDrag) DragWindow(window, event.where, nullptr);
      if (window != d->window && part != inMenuBar) {
        SysBeep(1);
        continue;
      }
    }
    DialogRef selected = nullptr;
    if (IsDialogEvent(&event) && DialogSelect(&event, &selected, &hit) && selected == d) break;
    if (event.what == nullEvent && NothingCanHappen()) {
      hit = d->cancelItem;
      break;
    }
  }
  if (itemHit) *itemHit = hit;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs: creation from 'DLOG' resources and arguments, disposal, items by
// number, item texts and parameter texts, default and cancel items.
#include "DialogRecord.h"

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <array>
#include <new>

namespace {

// Keeps the list of open dialogs and carries out the calls on them and their items. MakeDialog
// adds a dialog to the list and DisposeDialog takes it out; LiveDialog checks a reference against
// the list without reading through it, so a null or disposed dialog is treated as missing by the
// lookups built on it. Items are numbered from 1 and reached through ItemAt. Static texts keep a
// template beside the text their control shows, so that the four shared parameters can be put in
// again whenever ParamText changes them.
std::vector<DialogRef>& Live() {
  static std::vector<DialogRef> dialogs;
  return dialogs;
}

// The values for ^0 to ^3, shared by all dialogs. They start empty and stay until the next
// ParamText, so a dialog made later picks them up too.
std::array<std::string, 4>& Params() {
  static std::array<std::string, 4> params;
  return params;
}

std::string FromPascal(ConstStr255Param s) {
  // The first byte is the length, so at most 255 characters follow. Null is taken as an empty
  // string.
  return s ? std::string(reinterpret_cast<const char*>(s + 1), s[0]) : std::string();
}

// Drops the disabled flag so that kinds can be compared: a disabled static text, 8 + 128 = 136,
// compares as 8.
DialogItemType KindOf(const DialogItem& item) { return DialogItemType(item.type & ~itemDisable); }

// Makes the button of an item the window's default or cancel button.
OSErr SetButtonItem(DialogRef theDialog, DialogItemIndex newItem, DialogItemIndex OpaqueDialogPtr::*slot,
                    OSStatus (*setWindowButton)(WindowRef, ControlRef)) {
  DialogRef d = LiveDialog(theDialog);
  if (!d) return paramErr;
  // The number is stored even when no such item exists; the window's button is then cleared.
  // Passing 0 therefore removes the default or cancel item.
  d->*slot = newItem;
  DialogItem* item = ItemAt(d, newItem);
  setWindowButton(d->window, item ? item->control : nullptr);
  return noErr;
}

bool IsParamMarker(const std::string& text, size_t i) {
  // The length is checked before the next character is read. A caret at the end, or one before any
  // character other than 0 to 3, is ordinary text.
  return text[i] == '^' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '3';
}

// Whether the item's own text takes parameters: only such an item follows a
// later ParamText; any other keeps the text its owner gave its control.
bool TakesParamText(const DialogItem& item) {
  for (size_t i = 0; i < item.textTemplate.size(); ++i)
    if (IsParamMarker(item.textTemplate, i)) return true;
  return false;
}

}  // namespace

// ---- Shared helpers --------------------------------------------------------------

DialogRef LiveDialog(DialogRef d) {
  auto& live = Live();
  return d && std::find(live.begin(), live.end(), d) != live.end() ? d : nullptr;
}

DialogItem* ItemAt(DialogRef d, DialogItemIndex itemNo) {
  // The lower bound is tested before the cast, because a negative number would turn into a huge
  // size_t. The pointer returned goes stale when the item list grows or the dialog is disposed of.
  if (!LiveDialog(d) || itemNo < 1 || size_t(itemNo) > d->items.size()) return nullptr;
  return &d->items[size_t(itemNo) - 1];
}

DialogItemIndex ItemOfControl(DialogRef d, ControlRef c) {
  // A null control must be refused here, since items without a control hold null and would match
  // it.
  if (!LiveDialog(d) || !c) return 0;
  for (size_t i = 0; i < d->items.size(); ++i) {
    if (d->items[i].control == c) return DialogItemIndex(i + 1);
  }
  return 0;
}

void ApplyParamText(DialogItem* item) {
  std::string text;
  const std::string& source = item->textTemplate;
  for (size_t i = 0; i < source.size(); ++i) {
    if (IsParamMarker(source, i)) {
      // The ++i steps over the digit. Inserted text is not scanned again: "Open ^0" with a first
      // parameter of "a^1" shows "Open a^1".
      text += Params()[size_t(source[++i] - '0')];
    } else {
      text += source[i];
    }
  }
  SetControlData(item->control, 0, kControlStaticTextTextTag, Size(text.size()), text.data());
}

std::string DialogTexts(DialogRef d) {
  std::string texts;
  for (const DialogItem& item : d->items) {
    DialogItemType kind = KindOf(item);
    if (kind != statText && kind != editText) continue;
    Str255 text;
    // Reads what the control shows now, with parameters already filled in, up to 255 characters
    // per item.
    GetDialogItemText(reinterpret_cast<Handle>(item.control), text);
    // The separator depends on earlier text, so empty items at the start leave no blank line,
    // while later empty ones do.
    if (!texts.empty()) texts += '\n';
    texts.append(reinterpret_cast<const char*>(text + 1), text[0]);
  }
  return texts;
}

DialogRef MakeDialog(const Rect& bounds, ConstStr255Param title, Boolean visible, SInt16 procID, WindowRef behind,
                     Boolean goAway, long refCon, const std::vector<ItemTemplate>& items) {
  // The window is made hidden whatever visible says and shown at the end, so it does not appear
  // without its items.
  WindowRef window = NewCWindow(nullptr, &bounds, title, false, procID, behind, goAway, refCon);
  if (!window) return nullptr;
  auto* d = new (std::nothrow) OpaqueDialogPtr;
  if (!d) {
    DisposeWindow(window);
    return nullptr;
  }
  d->window = window;
  SetWindowKind(window, dialogKind);
  // The dialog is listed before its items are made, so lookups by reference or window already find
  // it during MakeItem.
  Live().push_back(d);
  for (const ItemTemplate& t : items) d->items.push_back(MakeItem(d, t));
  // Item 1 is the default until SetDialogDefaultItem changes it; the cancel item starts at 0,
  // meaning none.
  d->defaultItem = d->items.empty() ? 0 : 1;
  for (const DialogItem& item : d->items) {
    // The first edit text that has a control gets the focus, and the search then stops.
    if (KindOf(item) == editText && item.control) {
      SetKeyboardFocus(window, item.control, kControlFocusNextPart);
      break;
    }
  }
  if (visible) ShowWindow(window);
  return d;
}

// ---- Dialogs -------------------------------------------------------------------

DialogRef GetNewDialog(SInt16 dialogID, void* dStorage, WindowRef behind) {
  Handle h = GetResource(FourCC("DLOG"), dialogID);
  // Storage supplied by the caller is not used: passing any makes the call fail, here and in
  // NewDialog.
  if (dStorage || !h || !*h) return nullptr;
  be::Reader in(*h, size_t(GetHandleSize(h)));
  Rect bounds = ReadRect(in);
  SInt16 procID = in.S16();
  Boolean visible = in.U8();
  // Each flag takes two bytes, of which the first is read. Skipping the second puts refCon at
  // offset 14, the item list ID at 18 and the title at 20.
  in.U8();
  Boolean goAway = in.U8();
  in.U8();
  long refCon = in.S32();
  SInt16 itemsID = in.S16();
  Str255 title;
  title[0] = in.U8();
  in.Bytes(title + 1, title[0]);
  // One check covers all the reads above, so nothing read is used before it. The title's length
  // byte is at most 255, which fits Str255.
  if (!in.ok()) return nullptr;
  auto items = ParseItemList(GetResource(FourCC("DITL"), itemsID));
  if (!items) return nullptr;
  return MakeDialog(bounds, title, visible, procID, behind, goAway, refCon, *items);
}

DialogRef NewDialog(void* dStorage, const Rect* boundsRect, ConstStr255Param title, Boolean visible, SInt16 procID,
                    WindowRef behind, Boolean goAwayFlag, long refCon, Handle items) {
  // Parsing comes first because the handle may be disposed of next. It is consumed even when the
  // call then fails, so the caller must not use or free it afterwards unless it is a resource.
  auto list = ParseItemList(items);
  // The list becomes the dialog's; a resource stays the Resource Manager's.
  if (IsHandleValid(items) && !(HGetState(items) & kHandleIsResourceMask)) DisposeHandle(items);
  if (dStorage || !boundsRect || !list) return nullptr;
  return MakeDialog(*boundsRect, title, visible, procID, behind, goAwayFlag, refCon, *list);
}

void DisposeDialog(DialogRef theDialog) {
  DialogRef d = LiveDialog(theDialog);
  if (!d) return;
  auto& live = Live();
  // Leaving the list first means that a dispose procedure calling DisposeDialog again finds the
  // dialog no longer live and returns, instead of freeing it twice.
  live.erase(std::remove(live.begin(), live.end(), d), live.end());
  if (d->disposeProc) DisposeItems(d, 1, DialogItemIndex(d->items.size()));
  DisposeWindow(d->window);
  delete d;
}

WindowRef GetDialogWindow(DialogRef dialog) {
  DialogRef d = LiveDialog(dialog);
  return d ? d->window : nullptr;
}

DialogRef GetDialogFromWindow(WindowRef window) {
  for (DialogRef d : Live()) {
    // A null window matches nothing, and a window that is not a dialog's gives null.
    if (window && d->window == window) return d;
  }
  return nullptr;
}

CGrafPtr GetDialogPort(DialogRef dialog) {
  DialogRef d = LiveDialog(dialog);
  return d ? GetWindowPort(d->window) : nullptr;
}

void DrawDialog(DialogRef theDialog) {
  if (DialogRef d = LiveDialog(theDialog)) DrawControls(d->window);
}

// ---- Items ---------------------------------------------------------------------

void GetDialogItem(DialogRef theDialog, DialogItemIndex itemNo, DialogItemType* itemType, Handle* item, Rect* box) {
  const DialogItem* it = ItemAt(theDialog, itemNo);
  // The type is returned with its disabled flag, unlike the kinds compared below. A missing item
  // gives type 0, an empty box and a null handle.
  if (itemType) *itemType = it ? it->type : 0;
  if (box) *box = it ? it->rect : Rect{0, 0, 0, 0};
  if (!item) return;
  *item = nullptr;
  if (!it) return;
  // The order matters: a user item's procedure and a picture come before the control, since both
  // kinds may also have a pane, and the caller expects what it passed to SetDialogItem.
  if (KindOf(*it) == userItem && it->userProc) {
    *item = reinterpret_cast<Handle>(it->userProc);
  } else if (KindOf(*it) == picItem) {
    *item = it->handle;  // the picture
  } else if (it->control) {
    *item = reinterpret_cast<Handle>(it->control);
  } else {
    *item = it->handle;
  }
}

void SetDialogItem(DialogRef theDialog, DialogItemIndex itemNo, DialogItemType itemType, Handle item,
                   const Rect* box) {
  DialogItem* it = ItemAt(theDialog, itemNo);
  if (!it || !box) return;
  // The new type is stored first because the choices below go by it, not by the old one.
  it->type = itemType;
  it->rect = *box;
  auto control = reinterpret_cast<ControlRef>(item);
  // Pictures are handled before the control test, so the handle is kept as a picture and the
  // existing pane stays in place.
  if (KindOf(*it) == picItem) {
    it->handle = item;  // the picture its pane draws
    if (it->control) SetControlBounds(it->control, box);
  } else if (IsValidControlHandle(control)) {
    it->control = control;
  } else if (KindOf(*it) == userItem) {
    it->userProc = reinterpret_cast<UserItemUPP>(item);
  } else {
    it->handle = item;
  }
  // A user item given a procedure keeps the control it had, so that control has to be moved to the
  // new box here.
  if (KindOf(*it) == userItem && it->control) SetControlBounds(it->control, box);
}

OSErr GetDialogItemAsControl(DialogRef inDialog, SInt16 inItemNo, ControlRef* outControl) {
  if (!outControl) return paramErr;
  const DialogItem* item = ItemAt(inDialog, inItemNo);
  *outControl = item ? item->control : nullptr;
  // A missing item and an item without a control give the same error, and in both cases the output
  // is set to null.
  return *outControl ? OSErr(noErr) : OSErr(errItemNotControl);
}

void GetDialogItemText(Handle item, Str255 text) {
  if (!text) return;
  text[0] = 0;
  // The handle may be a control or a plain block of text, as GetDialogItem returns either. The
  // control test must come first to tell them apart.
  auto control = reinterpret_cast<ControlRef>(item);
  if (IsValidControlHandle(control)) {
    Size size = 0;
    if (GetControlData(control, 0, kControlEditTextTextTag, 255, text + 1, &size) == noErr) {
      // Controls that refuse the text tag, such as buttons, fall back to their title. The size is
      // capped because a reported 300 would wrap to 44 in the length byte.
      text[0] = UInt8(std::min<Size>(size, 255));
    } else {
      GetControlTitle(control, text);
    }
  } else if (IsHandleValid(item) && *item) {
    text[0] = UInt8(std::min<Size>(GetHandleSize(item), 255));
    std::copy_n(*item, text[0], text + 1);
  }
}

void SetDialogItemText(Handle item, ConstStr255Param text) {
  std::string value = FromPascal(text);
  auto control = reinterpret_cast<ControlRef>(item);
  if (IsValidControlHandle(control)) {
    DialogRef d = GetDialogFromWindow(GetControlOwner(control));
    // For a control outside any dialog, d is null and the item number 0, so ItemAt gives null and
    // the control is treated as ordinary.
    DialogItem* it = ItemAt(d, ItemOfControl(d, control));
    if (it && KindOf(*it) == statText) {
      // The raw text is kept as the template, markers included, so a later ParamText can fill it
      // in again. Edit texts have no such step and show a caret and digit as typed.
      it->textTemplate = value;
      ApplyParamText(it);
    } else if (SetControlData(control, 0, kControlEditTextTextTag, Size(value.size()), value.data()) != noErr) {
      SetControlTitle(control, text);
    }
    Draw1Control(control);
  } else if (IsHandleValid(item)) {
    // The block holds bare characters with no length byte, matching how GetDialogItemText reads
    // it. Resizing may move it, so *item is read afterwards, and only if the resize worked.
    SetHandleSize(item, Size(value.size()));
    if (MemError() == noErr) std::copy(value.begin(), value.end(), *item);
  }
}

void SelectDialogItemText(DialogRef theDialog, DialogItemIndex itemNo, SInt16 strtSel, SInt16 endSel) {
  DialogItem* item = ItemAt(theDialog, itemNo);
  if (!item || KindOf(*item) != editText || !item->control) return;
  SetKeyboardFocus(theDialog->window, item->control, kControlEditTextPart);
  ControlEditTextSelectionRec selection{strtSel, endSel};
  // The selection is set after the focus, because taking the focus can itself change what is
  // selected.
  SetControlData(item->control, 0, kControlEditTextSelectionTag, sizeof(selection), &selection);
  Draw1Control(item->control);
}

void HideDialogItem(DialogRef theDialog, DialogItemIndex itemNo) {
  // The item keeps its number and rectangle, so the numbers of those after it do not shift.
  if (DialogItem* item = ItemAt(theDialog, itemNo)) HideControl(item->control);
}

void ShowDialogItem(DialogRef theDialog, DialogItemIndex itemNo) {
  if (DialogItem* item = ItemAt(theDialog, itemNo)) ShowControl(item->control);
}

void ParamText(ConstStr255Param param0, ConstStr255Param param1, ConstStr255Param param2, ConstStr255Param param3) {
  // All four are replaced at once: passing null empties a parameter and does not keep its old
  // value.
  Params() = {FromPascal(param0), FromPascal(param1), FromPascal(param2), FromPascal(param3)};
  for (DialogRef d : Live()) {
    for (DialogItem& item : d->items) {
      // Items are rebuilt from their templates, not from the text on show, where the markers are
      // already gone.
      if (KindOf(item) == statText && item.control && TakesParamText(item)) ApplyParamText(&item);
    }
  }
}

// ---- Default and cancel items -----------------------------------------------------

OSErr SetDialogDefaultItem(DialogRef theDialog, DialogItemIndex newItem) {
  return SetButtonItem(theDialog, newItem, &OpaqueDialogPtr::defaultItem, SetWindowDefaultButton);
}

OSErr SetDialogCancelItem(DialogRef theDialog, DialogItemIndex newItem) {
  return SetButtonItem(theDialog, newItem, &OpaqueDialogPtr::cancelItem, SetWindowCancelButton);
}

DialogItemIndex GetDialogDefaultItem(DialogRef dialog) {
  DialogRef d = LiveDialog(dialog);
  return d ? d->defaultItem : 0;
}

DialogItemIndex GetDialogCancelItem(DialogRef dialog) {
  DialogRef d = LiveDialog(dialog);
  return d ? d->cancelItem : 0;
}

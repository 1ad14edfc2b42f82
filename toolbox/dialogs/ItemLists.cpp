// SPDX-License-Identifier: GPL-3.0-or-later
// Item lists: the 'DITL' codec, the controls items are made of, and lists
// appended, inserted into and shortened.
#include "DialogRecord.h"

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/QuickDraw.h>

#include <algorithm>

namespace {

// Turns a big-endian item list image into templates, templates into items with live controls, and
// edits a dialog's item vector. AppendDITL parses a list and builds its items through MakeItem,
// which InsertDialogItem also uses when it isn't handed a control; ShortenDITL ends in
// RemoveDialogItems. Item numbers start at 1 while the vector starts at 0, hence the subtractions
// around vector access. The two pane procedures look up their item from the control at draw time,
// so panes need no update when items are renumbered.
bool HasResourceID(DialogItemType kind) {
  return kind == kResourceControlDialogItem || kind == iconItem || kind == picItem;
}

// A user item's pane draws through the item's procedure.
void DrawUserItem(ControlRef pane, SInt16) {
  DialogRef d = GetDialogFromWindow(GetControlOwner(pane));
  DialogItemIndex n = ItemOfControl(d, pane);
  if (DialogItem* item = ItemAt(d, n); item && item->userProc) item->userProc(d, n);
}

// A picture item's pane draws its picture scaled into the item's rectangle.
void DrawPictureItem(ControlRef pane, SInt16) {
  DialogRef d = GetDialogFromWindow(GetControlOwner(pane));
  const DialogItem* item = ItemAt(d, ItemOfControl(d, pane));
  if (!item || !IsHandleValid(item->handle)) return;
  Rect r;
  GetControlBounds(pane, &r);
  DrawPicture(reinterpret_cast<PicHandle>(item->handle), &r);
}

// Grows the window so that its content holds every item.
void FitWindowToItems(DialogRef d) {
  Rect port;
  GetWindowPortBounds(d->window, &port);
  // Starting from the present size means the window can grow but not shrink: with port.left 0 and
  // a width of 300, an item ending at 340 gives 340, one ending at 200 leaves 300.
  int width = port.right - port.left, height = port.bottom - port.top;
  for (const DialogItem& item : d->items) {
    width = std::max(width, item.rect.right - port.left);
    height = std::max(height, item.rect.bottom - port.top);
  }
  SizeWindow(d->window, SInt16(width), SInt16(height), true);
}

}  // namespace

// An empty result means a malformed list, while a valid list without items gives an empty vector;
// callers must tell the two apart.
std::optional<std::vector<ItemTemplate>> ParseItemList(Handle items) {
  if (!IsHandleValid(items) || !*items) return std::nullopt;
  be::Reader in(*items, size_t(GetHandleSize(items)));
  // The stored word is the count minus one: 2 means three items, -1 an empty list, and anything
  // lower is refused below.
  int count = in.S16() + 1;
  if (!in.ok() || count < 0) return std::nullopt;
  std::vector<ItemTemplate> list;
  for (int i = 0; i < count; ++i) {
    ItemTemplate t;
    in.Take(4);
    t.rect = ReadRect(in);
    t.type = in.U8();
    UInt8 length = in.U8();
    const unsigned char* data = in.Take(length);
    if (!data) return std::nullopt;
    // The pad byte after odd data may be missing at the very end.
    if ((length & 1) && in.remaining() > 0) in.Take(1);
    // The disable bit is masked off first, so a disabled icon item (160 = 32 + 128) is still read
    // as carrying a resource ID.
    if (HasResourceID(DialogItemType(t.type & ~itemDisable))) {
      // The ID takes two bytes; with less data Get16 would read beyond this item.
      if (length < 2) return std::nullopt;
      t.resourceID = SInt16(be::Get16(data));
    } else {
      t.text.assign(reinterpret_cast<const char*>(data), length);
    }
    list.push_back(std::move(t));
  }
  return list;
}

// The returned item isn't in the dialog's list yet; the caller stores it. Its type keeps the
// disable bit, which is masked only to choose the control.
DialogItem MakeItem(DialogRef d, const ItemTemplate& t) {
  DialogItem item;
  item.type = t.type;
  item.rect = t.rect;
  WindowRef w = d->window;
  Str255 title;
  // A Str255 holds a length byte and at most 255 characters, so longer titles are cut. The text
  // cases use the whole of t.text instead.
  title[0] = UInt8(std::min<size_t>(t.text.size(), 255));
  std::copy_n(t.text.data(), title[0], title + 1);
  auto make = [&](SInt16 procID, SInt16 maximum) {
    return NewControl(w, &item.rect, title, true, 0, 0, maximum, procID, 0);
  };
  switch (DialogItemType(t.type & ~itemDisable)) {
    case kButtonDialogItem:
      item.control = make(pushButProc, 0);
      break;
    case kCheckBoxDialogItem:
      item.control = make(checkBoxProc, kControlCheckBoxMixedValue);
      break;
    case kRadioButtonDialogItem:
      item.control = make(radioButProc, kControlRadioButtonMixedValue);
      break;
    case kResourceControlDialogItem:
      item.control = GetNewControl(t.resourceID, w);
      // The control came with the bounds of its own resource; the item's rectangle replaces them.
      if (item.control) SetControlBounds(item.control, &item.rect);
      break;
    case kStaticTextDialogItem:
      item.control = NewControl(w, &item.rect, nullptr, true, 0, 0, 0, kControlStaticTextProc, 0);
      // The text is kept with its ^0 to ^3 placeholders, apart from what the control shows.
      item.textTemplate = t.text;
      ApplyParamText(&item);
      break;
    case kEditTextDialogItem:
      item.control = NewControl(w, &item.rect, nullptr, true, 0, 0, 0, kControlEditTextProc, 0);
      SetControlData(item.control, 0, kControlEditTextTextTag, Size(t.text.size()), t.text.data());
      break;
    // A help item keeps a null control but still takes up an item number.
    case helpItem:
      break;
    case picItem: {
      item.handle = reinterpret_cast<Handle>(GetPicture(t.resourceID));
      item.control = NewControl(w, &item.rect, nullptr, true, 0, 0, 0, kControlUserPaneProc, 0);
      ControlUserPaneDrawUPP draw = DrawPictureItem;
      if (item.control) SetControlData(item.control, 0, kControlUserPaneDrawProcTag, sizeof(draw), &draw);
      break;
    }
    default: {
      item.control = NewControl(w, &item.rect, nullptr, true, 0, 0, 0, kControlUserPaneProc, 0);
      ControlUserPaneDrawUPP draw = DrawUserItem;
      // Icon items and unknown types land here too and get a pane without a drawing procedure, so
      // they draw nothing.
      if ((t.type & ~itemDisable) == userItem) {
        SetControlData(item.control, 0, kControlUserPaneDrawProcTag, sizeof(draw), &draw);
      }
      break;
    }
  }
  return item;
}

// Disposes of controls only and leaves the entries in place, so the numbers passed to disposeProc
// still match the list. The caller erases the entries afterwards.
void DisposeItems(DialogRef d, DialogItemIndex first, DialogItemIndex count) {
  for (DialogItemIndex n = first; n < first + count; ++n) {
    ControlRef control = d->items[size_t(n - 1)].control;
    if (!control || !IsValidControlHandle(control)) continue;  // went with a control it was embedded in
    if (d->disposeProc) d->disposeProc(d, n, control);
    DisposeControl(control);
  }
}

void SetDialogItemDisposeProc(DialogRef theDialog, DialogItemDisposeProcPtr proc) {
  if (DialogRef d = LiveDialog(theDialog)) d->disposeProc = proc;
}

DialogItemIndex CountDITL(DialogRef theDialog) {
  DialogRef d = LiveDialog(theDialog);
  return d ? DialogItemIndex(d->items.size()) : 0;
}

void AppendDITL(DialogRef theDialog, Handle theHandle, DITLMethod method) {
  DialogRef d = LiveDialog(theDialog);
  // The whole list is parsed before the dialog is touched, so a malformed one adds nothing.
  auto items = d ? ParseItemList(theHandle) : std::nullopt;
  if (!items) return;
  Rect port;
  GetWindowPortBounds(d->window, &port);
  SInt16 dh = 0, dv = 0;
  if (method == appendDITLRight) dh = SInt16(port.right - port.left);
  if (method == appendDITLBottom) dv = SInt16(port.bottom - port.top);
  if (method < 0) {
    const DialogItem* relative = ItemAt(d, DialogItemIndex(-method));
    if (!relative) return;
    // The offsets are copied out because push_back below may move the items in memory. With method
    // -3 and item 3 at left 20, top 50, a rectangle at (5, 5) lands at left 25, top 55.
    dh = relative->rect.left;
    dv = relative->rect.top;
  }
  for (ItemTemplate& t : *items) {
    // The move comes first, since MakeItem creates the control at the template's rectangle.
    OffsetRect(&t.rect, dh, dv);
    d->items.push_back(MakeItem(d, t));
  }
  if (method == appendDITLRight || method == appendDITLBottom) FitWindowToItems(d);
}

void ShortenDITL(DialogRef theDialog, DialogItemIndex numberItems) {
  DialogRef d = LiveDialog(theDialog);
  if (!d || numberItems <= 0) return;
  DialogItemIndex count = CountDITL(d);
  // Of 8 items, removing 3 starts at 6; asking for 10 is cut to 8 and starts at 1.
  RemoveDialogItems(d, DialogItemIndex(count - std::min(numberItems, count) + 1), std::min(numberItems, count), true);
}

OSStatus InsertDialogItem(DialogRef theDialog, DialogItemIndex afterItem, DialogItemType itemType, Handle itemHandle,
                          const Rect* box) {
  DialogRef d = LiveDialog(theDialog);
  if (!d || !box || afterItem < 0) return paramErr;
  DialogItem item;
  auto control = reinterpret_cast<ControlRef>(itemHandle);
  if (IsValidControlHandle(control)) {
    // A control living in another window is refused.
    if (GetControlOwner(control) != d->window) return paramErr;
    item.type = itemType;
    item.rect = *box;
    item.control = control;
  } else {
    ItemTemplate t;
    t.type = itemType;
    t.rect = *box;
    if (IsHandleValid(itemHandle) && *itemHandle) t.text.assign(*itemHandle, size_t(GetHandleSize(itemHandle)));
    item = MakeItem(d, t);
  }
  // The number of the item before equals the vector index of the new one: 0 puts it first, and 99
  // in a list of 5 appends it.
  size_t at = std::min<size_t>(size_t(afterItem), d->items.size());
  d->items.insert(d->items.begin() + long(at), item);
  return noErr;
}

OSStatus RemoveDialogItems(DialogRef theDialog, DialogItemIndex itemNo, DialogItemIndex amountToRemove,
                           Boolean disposeItemData) {
  DialogRef d = LiveDialog(theDialog);
  // With 5 items, removing 2 from item 4 passes (3 + 2 = 5) and removing 3 is refused.
  if (!d || itemNo < 1 || amountToRemove < 0 || itemNo - 1 + amountToRemove > CountDITL(d)) return paramErr;
  // This must precede the erase, because DisposeItems finds the controls through the entries.
  if (disposeItemData) DisposeItems(d, itemNo, amountToRemove);
  auto first = d->items.begin() + (itemNo - 1);
  d->items.erase(first, first + amountToRemove);
  return noErr;
}

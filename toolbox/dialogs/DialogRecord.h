// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog record and the helpers the Dialog Manager's units share.
#pragma once

#include <toolbox/Dialogs.h>
#include <toolbox/Endian.h>

#include <optional>
#include <string>
#include <vector>

// One entry of a 'DITL' image.
struct ItemTemplate {
  DialogItemType type = userItem;
  Rect rect{};
  std::string text;      // buttons and texts
  SInt16 resourceID = 0;  // control, icon and picture items
};

struct DialogItem {
  DialogItemType type = userItem;
  Rect rect{};
  ControlRef control = nullptr;
  UserItemUPP userProc = nullptr;  // user items
  Handle handle = nullptr;         // what SetDialogItem gave an item without a control
  std::string textTemplate;        // static texts: the text before ParamText
};

struct OpaqueDialogPtr {
  WindowRef window = nullptr;
  std::vector<DialogItem> items;  // item n is items[n - 1]
  DialogItemIndex defaultItem = 0;
  DialogItemIndex cancelItem = 0;
  DialogItemDisposeProcPtr disposeProc = nullptr;  // told before an item's control goes
};

// A rectangle stored as top, left, bottom, right.
inline Rect ReadRect(be::Reader& in) {
  Rect r;
  r.top = in.S16();
  r.left = in.S16();
  r.bottom = in.S16();
  r.right = in.S16();
  return r;
}
// The entries of a 'DITL' image; nothing when it is malformed.
std::optional<std::vector<ItemTemplate>> ParseItemList(Handle items);
// The item of a template, with its control made in the dialog's window (an
// item whose control cannot be made has none).
DialogItem MakeItem(DialogRef d, const ItemTemplate& t);
// A new dialog from a parsed item list; null when the window cannot be made.
DialogRef MakeDialog(const Rect& bounds, ConstStr255Param title, Boolean visible, SInt16 procID, WindowRef behind,
                     Boolean goAway, long refCon, const std::vector<ItemTemplate>& items);
// The dialog when it is live, else null.
DialogRef LiveDialog(DialogRef d);
// The item of the dialog that has this control (0 for none).
DialogItemIndex ItemOfControl(DialogRef d, ControlRef c);
DialogItem* ItemAt(DialogRef d, DialogItemIndex itemNo);
// Disposes of items first to first + count - 1 (their controls), telling
// the dialog's dispose procedure first; the items stay in the list.
void DisposeItems(DialogRef d, DialogItemIndex first, DialogItemIndex count);
// Sets a static text item's control text from its template with ^0 to ^3
// replaced.
void ApplyParamText(DialogItem* item);
// The texts of the dialog's static and edit text items, one per line.
std::string DialogTexts(DialogRef d);

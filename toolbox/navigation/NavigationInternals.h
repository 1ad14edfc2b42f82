// SPDX-License-Identifier: GPL-3.0-or-later
// The record of a running file dialog and the helpers its units (and the test
// driver's file-dialog steps) share.
#pragma once

#include <toolbox/Icons.h>
#include <toolbox/Lists.h>
#include <toolbox/Navigation.h>

#include <memory>
#include <string>
#include <vector>

namespace nav {

enum class Kind { kOpen, kChooseFolder, kSave };

// The dialog's own items; custom items follow kItemCustomArea.
enum : DialogItemIndex {
  kItemDefault = 1,
  kItemCancel = 2,
  kItemUp = 3,
  kItemLocation = 4,
  kItemBrowser = 5,
  kItemShow = 6,
  kItemNameLabel = 7,
  kItemName = 8,
  kItemCustomArea = 9,  // an empty pane the size of the custom area
  kItemCount = kItemCustomArea,
};

struct Entry {
  FSSpec spec;
  std::string name;  // the file name, as the list is searched by
  bool folder;
  std::string shown;  // what the row shows: an application's own name, else the file name
  std::shared_ptr<CIcon*> icon;  // an application's icon, or none
};

}  // namespace nav

struct OpaqueNavContext {
  nav::Kind kind = nav::Kind::kOpen;
  NavDialogOptions options{};
  NavEventUPP eventProc = nullptr;
  NavObjectFilterUPP filterProc = nullptr;
  void* callBackUD = nullptr;
  std::vector<OSType> types;  // from the type list; empty: every file
  OSType fileType = 0, fileCreator = 0;

  DialogRef dialog = nullptr;
  Rect customRect{};
  bool started = false;  // kNavCBStart sent: custom items may exist

  // Browser.
  SInt32 dirID = 0;  // the folder shown
  std::string path;  // its path (UTF-8), kept when the folder goes away under the dialog
  std::vector<nav::Entry> entries;
  int selected = -1;  // index in entries
  ListHandle list = nullptr;

  // Show pop-up: the extension's items, then "All Files" when asked for.
  std::vector<NavMenuItemSpec> showItems;
  MenuRef showMenu = nullptr;

  // Ending.
  bool done = false;
  bool replacing = false;  // the user confirmed replacing the file saved (the caller's, kTBNavCBWrittenName)
  NavUserAction action = kNavUserActionNone;
};

namespace nav {

// The dialog running now (the innermost one), or null.
NavContext Running();

// ---- Browser (NavBrowser.cpp) ----
// Lists folder dirID (filtered) in the browser, clears the selection and
// redraws; tells the caller when a selection was cleared.
void ShowFolder(NavContext ctx, SInt32 dirID);
// Lists the current folder again (the Show choice changed).
void Refilter(NavContext ctx);
// Selects entry index (-1: none), scrolls it into view when `reveal`,
// redraws, and sends kNavCBSelectEntry when the selection changed. A click
// selects the row where it lies: a row scrolled under a still pointer would
// take the second click of a double click.
void Select(NavContext ctx, int index, bool reveal = true);
// The entry named name, or -1.
int FindEntry(NavContext ctx, const std::string& name);
// The rectangle of entry index in the window, after scrolling it into view.
Rect EntryRect(NavContext ctx, int index);
// The entry under a window-local point, or -1.
int EntryAt(NavContext ctx, Point local);
// The selection as a list of typeFSS descriptors.
OSErr SelectionList(NavContext ctx, AEDescList* list);
// Follows a click on the browser's scroll bar.
void TrackScrollBar(NavContext ctx, ControlRef bar, Point local, EventModifiers modifiers);
// Scrolls the browser by `rows` (negative: up) and shows it.
void ScrollBrowser(NavContext ctx, int rows);
// Draws the browser pane (the browser item's procedure).
void DrawBrowserItem(DialogRef dialog, DialogItemIndex item);
// Sets up and releases the browser's list for the browser item's rectangle.
void MakeList(NavContext ctx);
void DisposeList(NavContext ctx);

// ---- Layout (NavLayout.cpp) ----
// The dialog with its own items, invisible; null when it cannot be made.
DialogRef MakeDialog(NavContext ctx);
// Negotiates the custom area with the caller and lays the window out for it.
void NegotiateCustomArea(NavContext ctx);
// Grows (or shrinks) the dialog by dh, dv: the browser and the custom area
// follow; the caller gets kNavCBAdjustRect.
void Resize(NavContext ctx, SInt16 dh, SInt16 dv);
// Sets the Show pop-up's items and choice.
void BuildShowMenu(NavContext ctx);
// The rectangle of a dialog item's control (the item's own when it has none).
Rect ItemBounds(NavContext ctx, DialogItemIndex item);

// ---- Dialog (NavDialogs.cpp) ----
// Sends a message to the caller's event procedure.
void Notify(NavContext ctx, NavEventCallbackMessage message, void* param = nullptr);
// The default button's rule: activates it or not.
void UpdateDefaultButton(NavContext ctx);
// Chooses Show item index (0-based) as the user would: refilters and tells
// the caller.
void ChooseShowItem(NavContext ctx, int index);

}  // namespace nav

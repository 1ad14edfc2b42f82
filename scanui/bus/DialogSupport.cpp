// SPDX-License-Identifier: GPL-3.0-or-later
// The modal dialogs' shared steps: their resource file, their run, their
// help button and the lists they show.
#include "DialogSupport.h"

#include <servicore/BaseGlobals.h>
#include <servicore/FolderUtils.h>
#include <servicore/ModalDialogs.h>

#include <widgetry/DialogResourceFiles.h>

#include <toolbox/CFBundle.h>
#include <toolbox/Resources.h>

#include <algorithm>

namespace {

// Supplies the modal dialogs with their resource file, their event loop and a list drawn inside a
// dialog item. A DialogResourceScope has to be alive while a dialog is loaded, because the
// template comes from the current resource files. Commands are mostly the item numbers, so a
// handler can compare CommandOf with an item. MakeDialogList stores the DialogList's address in a
// user pane, and the draw and tracking callbacks find it there. The DialogList must therefore stay
// in place as long as the pane exists.
#define kFrameworkBundleID "org.scannersuite.GlimmersetCore"
constexpr SInt16 kHelpFolderString = 177;
constexpr SInt16 kHeaderHeight = 17;
constexpr SInt16 kRowHeight = 16;

DialogList* ListOfPane(ControlRef pane) { return reinterpret_cast<DialogList*>(GetControlReference(pane)); }

Rect PaneBounds(ControlRef pane) {
  Rect r{};
  GetControlBounds(pane, &r);
  return r;
}

// The rows' place: below the titles, left of the scroll bar.
Rect ListView(const Rect& pane) {
  // The sides go top, left, bottom, right: a pane of 100, 20, 200, 220 gives rows from 117 to 199,
  // starting at 21.
  return Rect{SInt16(pane.top + kHeaderHeight), SInt16(pane.left + 1), SInt16(pane.bottom - 1),
              SInt16(pane.right - kListScrollBarWidth)};
}

void DrawPane(ControlRef pane, SInt16) {
  DialogList* d = ListOfPane(pane);
  // The pane can be asked to draw when it has no list, for example after DisposeDialogList.
  if (!d || !d->list) return;
  const Rect bounds = PaneBounds(pane);
  EraseRect(&bounds);
  FrameRect(&bounds);
  const Rect view = ListView(bounds);
  // The data starts at column 0, so its right side is the column count; the minimum of 1 guards
  // the division below.
  const SInt16 columns = std::max<SInt16>(1, (*d->list)->dataBounds.right);
  const SInt16 width = SInt16((view.right - view.left) / columns);
  for (std::size_t c = 0; c < d->titles.size(); ++c) {
    MoveTo(SInt16(view.left + 4 + SInt16(c) * width), SInt16(bounds.top + 13));
    DrawText(d->titles[c].data(), 0, SInt16(std::min<std::size_t>(d->titles[c].size(), 255)));
  }
  MoveTo(bounds.left, SInt16(view.top - 1));
  LineTo(SInt16(bounds.right - 1), SInt16(view.top - 1));
  // Comes last, because EraseRect has wiped the cells as well.
  LUpdate(nullptr, d->list);
}

// Points on the titles or the scroll bar strip report no part, so the pane does not track them.
ControlPartCode HitPane(ControlRef pane, Point where) {
  const Rect view = ListView(PaneBounds(pane));
  return PtInRect(where, &view) ? kControlButtonPart : kControlNoPart;
}

ControlPartCode TrackPane(ControlRef pane, Point start, ControlActionUPP) {
  DialogList* d = ListOfPane(pane);
  if (!d || !d->list) return kControlNoPart;
  // LClick follows the mouse until release and is true for a double click; LLastClick then gives
  // the cell, whose v is the row.
  if (LClick(start, 0, d->list) && d->onDoubleClick) d->onDoubleClick(LLastClick(d->list).v, d->data);
  return kControlNoPart;
}

}  // namespace

DialogResourceScope::DialogResourceScope(CFStringRef name) : saved_(CurResFile()) {
  GetPort(&port_);
  FSSpec spec{};
  T3_DLG_GetResourceFSSpec(&spec, CFBundleGetBundleWithIdentifier(CFSTR(kFrameworkBundleID)), name, CFSTR("rsrc"));
  if (T3_DLG_OpenFlatResourceFile(&spec, &refNum_, fsRdPerm) != noErr || ResError() != noErr) {
    // The file may have opened and still left a resource error, so it is closed here. After any
    // failure refNum_ is 0 and the earlier file is current again.
    if (refNum_ > 0) CloseResFile(refNum_);
    refNum_ = 0;
    UseResFile(saved_);
  }
}

DialogResourceScope::~DialogResourceScope() {
  // Closing can change the current resource file, so the saved one is set afterwards. Scopes that
  // overlap must end in reverse order.
  if (refNum_ != 0) CloseResFile(refNum_);
  UseResFile(saved_);
  SetPort(port_);
}

DialogRef NewFrameworkDialog(SInt16 id) { return GetNewDialog(id, nullptr, kFirstWindowOfClass); }

void SetItemCommands(DialogRef dialog, std::initializer_list<SInt16> items) {
  for (SInt16 item : items) SetDialogControlCommandID(dialog, UInt32(item));
}

void SetItemCommand(DialogRef dialog, SInt16 item, UInt32 command) {
  ControlRef control = nullptr;
  if (GetDialogItemAsControl(dialog, item, &control) == noErr) SetControlCommandID(control, command);
}

// The button shows only when the help starts and has an entry for this index. It gets its command
// even while hidden.
void SetUpHelpButton(DialogRef dialog, SInt16 item, QKvsaHelpMgr& help, SInt16 index) {
  ControlRef button = nullptr;
  if (GetDialogItemAsControl(dialog, item, &button) == noErr) QKvsaHelpGetIcon(&button);
  SInt16 length = 0, found = 0;
  const unsigned char* folder = GetUIString(kHelpFolderString, 0, &length, &found);
  if (help.Init(folder) == noErr && help.isBtnHelpAvail(index) == noErr)
    ShowDialogItem(dialog, item);
  else
    HideDialogItem(dialog, item);
  SetDialogControlCommandID(dialog, UInt32(item));
}

// 0 stands for no command, so no control should use 0 as its own.
UInt32 CommandOf(EventRef event) {
  HICommand command{};
  if (GetEventParameter(event, kEventParamDirectObject, typeHICommand, nullptr, sizeof command, nullptr, &command) !=
      noErr)
    return 0;
  return command.commandID;
}

// Returns only after something, normally the handler, quits the modal loop for this window. The
// dialog is left for the caller to dispose of.
void RunDialogModally(DialogRef dialog, EventHandlerProcPtr handler, void* data) {
  WindowRef window = GetDialogWindow(dialog);
  ChangeWindowAttributes(window, kWindowStandardHandlerAttribute, 0);
  const EventTypeSpec command{kEventClassCommand, kEventCommandProcess};
  EventHandlerRef installed = nullptr;
  InstallWindowEventHandler(window, handler, 1, &command, data, &installed);
  ShowWindow(window);
  RunAppModalLoopForWindow(window);
  // The dialog outlives the run while data may not, so the handler must not stay installed.
  if (installed) RemoveEventHandler(installed);
}

ControlRef NewPaneInItemPlace(DialogRef dialog, SInt16 item, ControlUserPaneDrawUPP draw,
                              ControlUserPaneHitTestUPP hit, ControlUserPaneTrackingUPP track, void* refCon) {
  DialogItemType type = 0;
  Handle handle = nullptr;
  Rect box{};
  GetDialogItem(dialog, item, &type, &handle, &box);
  // For a user pane the initial value holds its feature bits; without this one the tracking
  // callback would not be called.
  ControlRef pane = NewControl(GetDialogWindow(dialog), &box, nullptr, true, SInt16(kControlHandlesTracking), 0, 0,
                               kControlUserPaneProc, long(reinterpret_cast<std::intptr_t>(refCon)));
  if (!pane) return nullptr;
  SetControlData(pane, 0, kControlUserPaneDrawProcTag, sizeof draw, &draw);
  SetControlData(pane, 0, kControlUserPaneHitTestProcTag, sizeof hit, &hit);
  SetControlData(pane, 0, kControlUserPaneTrackingProcTag, sizeof track, &track);
  // Removing the item and inserting the pane after item - 1 gives it the same number, so the later
  // items keep theirs.
  RemoveDialogItems(dialog, item, 1, true);
  InsertDialogItem(dialog, SInt16(item - 1), kUserDialogItem, reinterpret_cast<Handle>(pane), &box);
  return pane;
}

// The pane comes first, so the list's scroll bar is drawn over it.
bool MakeDialogList(DialogRef dialog, SInt16 item, SInt16 columns, ListDefUPP cellDraw, DialogList* out) {
  DialogItemType type = 0;
  Handle handle = nullptr;
  Rect box{};
  // Read before the item is replaced; the box serves both the list's layout and the way back on
  // failure.
  GetDialogItem(dialog, item, &type, &handle, &box);
  out->pane = NewPaneInItemPlace(dialog, item, DrawPane, HitPane, TrackPane, out);
  if (!out->pane) return false;
  const Rect view = ListView(box);
  // Starts with no rows; ResetDialogListRows adds them.
  const ListBounds data{0, 0, 0, columns};
  const Point cell{kRowHeight, SInt16((view.right - view.left) / std::max<SInt16>(columns, 1))};
  ListDefSpec spec{cellDraw ? kListDefUserProcType : kListDefStandardTextType, {cellDraw}};
  if (CreateCustomList(&view, &data, cell, &spec, GetDialogWindow(dialog), true, false, false, true, &out->list) !=
      noErr) {
    out->list = nullptr;
    // Puts an empty user item back in place of the pane, so the numbering holds, and a null pane
    // makes RedrawDialogList do nothing.
    RemoveDialogItems(dialog, item, 1, true);
    InsertDialogItem(dialog, SInt16(item - 1), kUserDialogItem, nullptr, &box);
    out->pane = nullptr;
    return false;
  }
  // Passing through UInt8 keeps the signed flag to its low byte, 0x80, instead of spreading the
  // sign over all 32 bits.
  SetListSelectionFlags(out->list, UInt32(UInt8(lOnlyOne)));
  return true;
}

void RetitleDialogList(DialogList* list, std::vector<std::string> titles) {
  list->titles = std::move(titles);
  RedrawDialogList(list);
}

void ResetDialogListRows(DialogList* list, SInt16 rows) {
  // A count of 0 deletes all the rows. The new ones are empty until SetDialogListText fills them.
  LDelRow(0, 0, list->list);
  if (rows > 0) LAddRow(rows, 0, list->list);
}

void SetDialogListText(DialogList* list, SInt16 row, SInt16 column, const std::string& text) {
  // Text is cut at 255 bytes, and rows and columns count from 0.
  LSetCell(text.data(), SInt16(std::min<std::size_t>(text.size(), 255)), Cell{row, column}, list->list);
}

void RedrawDialogList(DialogList* list) {
  if (list->pane) Draw1Control(list->pane);
}

void DisposeDialogList(DialogList* list) {
  if (list->list) LDispose(list->list);
  // Cleared so that a second call does nothing and a later draw of the pane returns early.
  list->list = nullptr;
}

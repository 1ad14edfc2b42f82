// SPDX-License-Identifier: GPL-3.0-or-later
// The remove-items dialog: a list of a block of menu items from which the
// user removes rows; each removed row clears its bit in the caller's array.
// Nothing is deleted here: the caller walks the bits afterwards.
#include <glimmerset/SettingsMenus.h>

#include "DialogSupport.h"

#include <glimmerset/HelpManager.h>

#include <toolbox/CoreFoundation.h>
#include <toolbox/DataBrowser.h>
#include <toolbox/Resources.h>

#include <vector>

// Shared by the help button's set-up, the help command and the final Term call, which ends each
// dialog that got opened, including one whose list could not be made.
QKvsaHelpMgr gSettingsMenusHelpMgr(nullptr, kHelpButtons);

namespace {
namespace removedialog {

constexpr SInt16 kRemoveDialog = 140;
enum : SInt16 { kOK = 1, kCancel = 2, kRemove = 3, kListPlace = 4, kHelpButton = 5 };
constexpr SInt16 kHelpIndex = 8;
constexpr DataBrowserPropertyID kTextProperty = 1;

// Lives on the stack of SWRemoveCustomItemDialog for one run of the dialog. Rows are numbered from
// 1 and menu items run from firstItem to lastItem inclusive, so with firstItem 5 row 3 stands for
// item 7.
struct RemoveDlgData {
  MenuRef menu;
  SInt16 firstItem;
  SInt16 lastItem;
  // The caller's array, one bit per row, counted from the top bit of the first word. It needs a
  // word for each started group of 32 rows.
  UInt32* keepBits;
  SInt16 removedCount;
  DialogRef dialog;
  ControlRef listControl;
};
// The list's data callback gets no pointer of ours, so it finds the dialog's data here. A non-null
// value also marks a dialog as open and makes a second call return at once.
RemoveDlgData* gRemoveDlgData = nullptr;

// Supplies row texts straight from the menu, which stays unchanged while rows disappear from the
// list, so a row's number keeps pointing to the same item.
OSStatus MyGetSetItemData(ControlRef, DataBrowserItemID item, DataBrowserPropertyID property,
                          DataBrowserItemDataRef itemData, Boolean setValue) {
  const RemoveDlgData* d = gRemoveDlgData;
  if (setValue || property != kTextProperty || !d) return paramErr;
  const SInt32 menuItem = d->firstItem + SInt32(item) - 1;
  if (menuItem < d->firstItem || menuItem > d->lastItem) return paramErr;
  Str255 text;
  GetMenuItemText(d->menu, MenuItemIndex(menuItem), text);
  CFStringRef string = CFStringCreateWithPascalString(nullptr, text, kCFStringEncodingMacRoman);
  SetDataBrowserItemDataText(itemData, string);
  CFRelease(string);
  return noErr;
}

// Selecting rows needs no reaction, because the Remove button depends on whether rows are left and
// not on the selection.
void MyItemNotification(ControlRef, DataBrowserItemID, DataBrowserItemNotification) {}

void SetRemoveActive(RemoveDlgData* d) {
  UInt32 rows = 0;
  GetDataBrowserItemCount(d->listControl, kDataBrowserNoItem, false, kDataBrowserItemAnyState, &rows);
  ControlRef remove = nullptr;
  if (GetDialogItemAsControl(d->dialog, kRemove, &remove) != noErr) return;
  if (rows > 0)
    ActivateControl(remove);
  else
    DeactivateControl(remove);
}

// Takes the selected rows out of the list, clears their bits and returns the running total. A row
// removed earlier is no longer in the list to be selected, so it is not counted twice.
SInt16 RemoveSelectedRowsFromList(RemoveDlgData* d) {
  const SInt32 rows = d->lastItem - d->firstItem + 1;
  std::vector<DataBrowserItemID> selected;
  for (SInt32 row = 1; row <= rows; ++row)
    if (IsDataBrowserItemSelected(d->listControl, DataBrowserItemID(row))) selected.push_back(DataBrowserItemID(row));
  for (DataBrowserItemID row : selected) {
    const UInt32 bit = UInt32(row - 1);
    // Row 34 gives bit 33, which is word 1 and shift 31 - 1 = 30, so the mask clears 0x40000000
    // there.
    d->keepBits[bit / 32] &= ~(UInt32(1) << (31 - bit % 32));
  }
  // The guard matters: a removal with a count of zero and no array empties the whole list.
  if (!selected.empty())
    RemoveDataBrowserItems(d->listControl, kDataBrowserNoItem, UInt32(selected.size()), selected.data(),
                           kDataBrowserItemNoProperty);
  d->removedCount = SInt16(d->removedCount + SInt16(selected.size()));
  return d->removedCount;
}

OSStatus SettingsMenusDlg_EventHandler(EventHandlerCallRef, EventRef event, void* data) {
  auto* d = static_cast<RemoveDlgData*>(data);
  switch (CommandOf(event)) {
    case kOK:
      QuitAppModalLoopForWindow(GetDialogWindow(d->dialog));
      return noErr;
    case kCancel:
      // A zero count tells the caller of the cancel. The bits cleared by earlier removals are not
      // set back here, so the count decides whether the array means anything.
      d->removedCount = 0;
      QuitAppModalLoopForWindow(GetDialogWindow(d->dialog));
      return noErr;
    case kRemove:
      RemoveSelectedRowsFromList(d);
      // Must follow the removal, since it counts the rows still in the list.
      SetRemoveActive(d);
      return noErr;
    case kHelpButton:
      gSettingsMenusHelpMgr.doBtnHelp(kHelpIndex, 0);
      return noErr;
    default:
      return eventNotHandledErr;
  }
}

// The list in the place of item 4: one text column, fill highlighting.
bool MakeList(RemoveDlgData* d) {
  DialogItemType type = 0;
  Handle handle = nullptr;
  Rect box{};
  // Item 4 serves to give the list its rectangle and is then hidden.
  GetDialogItem(d->dialog, kListPlace, &type, &handle, &box);
  HideDialogItem(d->dialog, kListPlace);
  if (CreateDataBrowserControl(GetDialogWindow(d->dialog), &box, kDataBrowserListView, &d->listControl) != noErr)
    return false;
  DataBrowserCallbacks callbacks{};
  InitDataBrowserCallbacks(&callbacks);
  callbacks.u.v1.itemDataCallback = NewDataBrowserItemDataUPP(MyGetSetItemData);
  callbacks.u.v1.itemNotificationCallback = NewDataBrowserItemNotificationUPP(MyItemNotification);
  // The callbacks go in before the rows, so the list can ask for texts as soon as it has rows.
  SetDataBrowserCallbacks(d->listControl, &callbacks);
  DataBrowserListViewColumnDesc column{};
  column.propertyDesc = {kTextProperty, kDataBrowserTextType, 0x70000};
  column.headerBtnDesc.version = kDataBrowserListViewLatestHeaderDesc;
  column.headerBtnDesc.minimumWidth = 235;
  column.headerBtnDesc.maximumWidth = 250;
  AddDataBrowserListViewColumn(d->listControl, &column, kDataBrowserListViewAppendColumn);
  SetDataBrowserHasScrollBars(d->listControl, false, true);
  SetDataBrowserSelectionFlags(d->listControl, kDataBrowserCmdTogglesSelection);
  SetDataBrowserTableViewHiliteStyle(d->listControl, kDataBrowserTableViewFillHilite);
  std::vector<DataBrowserItemID> rows;
  // Numbers start at 1 because 0 is kDataBrowserNoItem. The wider loop variable also lets the loop
  // end when lastItem is the largest SInt16.
  for (SInt32 item = d->firstItem; item <= d->lastItem; ++item) rows.push_back(DataBrowserItemID(item - d->firstItem + 1));
  if (!rows.empty())
    AddDataBrowserItems(d->listControl, kDataBrowserNoItem, UInt32(rows.size()), rows.data(),
                        kDataBrowserItemNoProperty);
  // A dialog item of its own, so that the dialog hands it its clicks.
  InsertDialogItem(d->dialog, CountDITL(d->dialog), kUserDialogItem, reinterpret_cast<Handle>(d->listControl), &box);
  SetKeyboardFocus(GetDialogWindow(d->dialog), d->listControl, kControlFocusNextPart);
  return true;
}

}  // namespace removedialog
}  // namespace

SInt16 SWRemoveCustomItemDialog(MenuRef menu, SInt16 firstItem, SInt16 lastItem, UInt32* keepBits) {
  using namespace removedialog;
  if (!menu || !keepBits || gRemoveDlgData) return 0;
  GrafPtr savedPort = nullptr;
  GetPort(&savedPort);
  DialogRef dialog = NewFrameworkDialog(kRemoveDialog);
  if (!dialog) return 0;
  // A lastItem before the block is raised to firstItem - 1, so 6 and 2 become 6 and 5, which makes
  // zero rows instead of a negative number.
  RemoveDlgData data{menu, firstItem, SInt16(std::max<SInt32>(lastItem, firstItem - 1)), keepBits, 0, dialog,
                     nullptr};
  // Has to be set before MakeList, whose rows get their texts through it.
  gRemoveDlgData = &data;
  SetPortWindowPort(GetDialogWindow(dialog));
  SetDialogDefaultItem(dialog, kOK);
  SetDialogCancelItem(dialog, kCancel);
  SInt16 removed = 0;
  if (MakeList(&data)) {
    SetUpHelpButton(dialog, kHelpButton, gSettingsMenusHelpMgr, kHelpIndex);
    SetItemCommands(dialog, {kOK, kCancel, kRemove, kHelpButton});
    SetRemoveActive(&data);
    RunDialogModally(dialog, SettingsMenusDlg_EventHandler, &data);
    removed = data.removedCount;
  }
  // Cleared before the dialog goes, so a late request for data gets paramErr instead of reading
  // this function's local record.
  gRemoveDlgData = nullptr;
  DisposeDialog(dialog);
  gSettingsMenusHelpMgr.Term();
  SetPort(savedPort);
  return removed;
}

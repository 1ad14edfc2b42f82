// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences dialog: its window, the list of applications and its
// edits, and the choice of the application at its top.
#include <quasset/PrefDialog.h>
#include <quasset/SaveDialog.h>

#include <toolbox/DataBrowser.h>
#include <toolbox/Sound.h>

#include <cstring>
#include <vector>

namespace {

// Edits a list of applications held in a fixed run of record entries and runs the modal dialog
// that shows it. The free functions work on a record alone, and the dialog applies them to its own
// heap copy, then brings the list control into line. Used entries stay packed from the front, so a
// row's item ID is its position in the record and the list fetches each row's text and icon
// through a static callback. Constructing the dialog runs it to its end: the result must be read
// from the copy before the object is destroyed, since the destructor frees it.
void Exchange(QSSETHeader* record, int a, int b) {
  UInt8 held[qsset::kFSSpecBytes];
  std::memcpy(held, record->at(qsset::AppEntry(a)), qsset::kFSSpecBytes);
  std::memcpy(record->at(qsset::AppEntry(a)), record->at(qsset::AppEntry(b)), qsset::kFSSpecBytes);
  std::memcpy(record->at(qsset::AppEntry(b)), held, qsset::kFSSpecBytes);
}

}  // namespace

// Counts up to the first unused entry, so the result is both the number of rows and the index
// where the next application goes. An entry behind a gap would not be counted.
SInt16 PrefRowCount(const QSSETHeader& record) {
  SInt16 rows = 0;
  while (rows < qsset::kAppListCount && QSSETEntryUsed(record, rows)) ++rows;
  return rows;
}

// Returns 1 only when an entry was written; a null argument, a file that is no application, a
// failed lookup, a duplicate or a full list gives 0.
SInt16 PrefAddApplication(QSSETHeader* record, const FSSpec* application) {
  if (!record || !application || !IsApplication(application)) return 0;
  FSSpec resolved{};
  if (FSMakeFSSpec(application->vRefNum, application->parID, application->name, &resolved) != noErr) return 0;
  for (int i = 0; i < qsset::kAppListCount; ++i) {
    if (!QSSETEntryUsed(*record, i)) {
      record->setFSSpec(qsset::AppEntry(i), resolved);
      return 1;
    }
    const FSSpec entry = record->fsspec(qsset::AppEntry(i));
    // The length byte and the characters are compared, not the folder, so an application of the
    // same name elsewhere counts as a duplicate.
    if (std::memcmp(entry.name, resolved.name, std::size_t(resolved.name[0]) + 1) == 0) return 0;
  }
  return 0;
}

SInt16 PrefRemoveApplication(QSSETHeader* record, SInt16 row) {
  if (!record || row < 0 || row >= PrefRowCount(*record)) return 0;
  // Successive exchanges carry the removed entry to the last slot while the later ones move up in
  // order: A, B, C without row 0 becomes B, C. Clearing the last slot then keeps the list packed.
  for (int i = row; i + 1 < qsset::kAppListCount; ++i) Exchange(record, i, i + 1);
  std::memset(record->at(qsset::AppEntry(qsset::kAppListCount - 1)), 0, qsset::kFSSpecBytes);
  return 1;
}

SInt16 PrefMoveApplication(QSSETHeader* record, SInt16 row, bool up) {
  if (!record || row < 0 || row >= PrefRowCount(*record)) return 0;
  const SInt16 other = up ? SInt16(row - 1) : SInt16(row + 1);
  // The neighbour must be a used row too: moving the first row up gives -1, and moving the last
  // one down would open a gap that hides it from PrefRowCount.
  if (other < 0 || other >= PrefRowCount(*record)) return 0;
  Exchange(record, row, other);
  return 1;
}

void PrefAccept(QSSETHeader* record, const FSSpec& current) {
  record->setFSSpec(qsset::kPrefDialogApp, current);
  // The target becomes the top application of the list, so the order of the rows matters. With an
  // empty list the unused first entry is copied as it is.
  std::memcpy(record->at(qsset::kTargetApp), record->at(qsset::AppEntry(0)), qsset::kFSSpecBytes);
}


// ---- The dialog -------------------------------------------------------------------

QSSETHeader* QuassetPrefDialog::stHeaderPtr = nullptr;
// Borrowed from the caller and not freed here, so the formats must outlive the dialog's run.
const IEFM_ShowUI* QuassetPrefDialog::sShowUIPtr = nullptr;
QuassetPrefDialog* QuassetPrefDialog::sRunning = nullptr;
std::map<std::string, CIconHandle> QuassetPrefDialog::sIcons;

namespace {

constexpr UInt16 kRowHeight = 18;
constexpr SInt16 kIconSize = 16, kButtonIconSize = 32;
constexpr UInt16 kColumnWidth = 400;
constexpr SInt16 kReturn = 13, kEnter = 3, kEscape = 27;

DataBrowserItemID RowID(SInt16 row) { return kPrefFirstRow + DataBrowserItemID(row); }

}  // namespace

OSStatus QuassetPrefDialog::ItemData(ControlRef, DataBrowserItemID item, DataBrowserPropertyID property,
                                     DataBrowserItemDataRef itemData, Boolean setValue) {
  // Requests to store a value, for other properties or for rows outside the list are answered with
  // noErr and no data. The null test covers calls outside the life of the record copy.
  if (setValue || property != kPrefNameProperty || !stHeaderPtr || item < kPrefFirstRow ||
      item >= kPrefFirstRow + qsset::kAppListCount)
    return noErr;
  const int index = int(item - kPrefFirstRow);
  if (!QSSETEntryUsed(*stHeaderPtr, index)) return noErr;
  const FSSpec entry = stHeaderPtr->fsspec(qsset::AppEntry(index));
  CFStringRef name = CFStringCreateWithCString(nullptr, ApplicationName(entry).c_str(), kCFStringEncodingMacRoman);
  if (!name) return noErr;
  SetDataBrowserItemDataText(itemData, name);
  CFRelease(name);
  if (CIconHandle icon = IconOf(entry, kIconSize)) SetDataBrowserItemDataIcon(itemData, icon);
  return noErr;
}

// The cache owns the icons, so callers must not dispose of them. The key is the size followed by
// the raw bytes of the specification, which keeps the 16 and 32 pixel icons of one application
// apart. A null result is cached as well and not looked up again.
CIconHandle QuassetPrefDialog::IconOf(const FSSpec& application, SInt16 size) {
  const std::string key = std::to_string(size) + std::string(reinterpret_cast<const char*>(&application), sizeof application);
  auto icon = sIcons.find(key);
  if (icon == sIcons.end()) icon = sIcons.emplace(key, GetIconSuiteHdlFromFSSpec(&application, size)).first;
  return icon->second;
}

void QuassetPrefDialog::ItemNotification(ControlRef, DataBrowserItemID, DataBrowserItemNotification message) {
  if (message == kDataBrowserItemSelected || message == kDataBrowserItemDoubleClicked) SysBeep(2);
}

// The dialog's resources are the host's own: they are current while the
// base class builds the dialog.
QuassetPrefDialog::QuassetPrefDialog(const QSSETHeader* record, const IEFM_ShowUI* formats)
    : BaseDialog((UseQuassetResources(), kPrefDialogID)) {
  stHeaderPtr = new QSSETHeader(record ? *record : QSSETHeader{});
  sShowUIPtr = formats;
  current_ = stHeaderPtr->fsspec(qsset::kPrefDialogApp);
  if (!GetDialog()) return;
  sRunning = this;
  CreateList();
  ShowCurrentApplication();
  // Blocks here until End quits the loop, so the list and the application box must be filled
  // before this call.
  RunAppModalLoopForWindow(GetWindowRef());
  sRunning = nullptr;
}

QuassetPrefDialog::~QuassetPrefDialog() {
  delete stHeaderPtr;
  stHeaderPtr = nullptr;
  for (const auto& [key, icon] : sIcons) DisposeCIcon(icon);
  sIcons.clear();
}

ControlRef QuassetPrefDialog::RunningList() { return sRunning ? sRunning->list_ : nullptr; }

void QuassetPrefDialog::CreateList() {
  DialogItemType type = 0;
  Handle item = nullptr;
  Rect frame{};
  GetDialogItem(GetDialog(), kPrefListFrame, &type, &item, &frame);
  // The hidden item serves only to give the list its rectangle.
  HideDialogItem(GetDialog(), kPrefListFrame);
  if (CreateDataBrowserControl(GetWindowRef(), &frame, kDataBrowserListView, &list_) != noErr) return;
  DataBrowserCallbacks callbacks;
  InitDataBrowserCallbacks(&callbacks);
  callbacks.u.v1.itemDataCallback = ItemData;
  callbacks.u.v1.itemNotificationCallback = ItemNotification;
  SetDataBrowserCallbacks(list_, &callbacks);
  DataBrowserListViewColumnDesc column{};
  column.propertyDesc = {kPrefNameProperty, kDataBrowserIconAndTextType, kDataBrowserDefaultPropertyFlags};
  column.headerBtnDesc.version = kDataBrowserListViewLatestHeaderDesc;
  // Equal minimum and maximum widths keep the column from being resized.
  column.headerBtnDesc.minimumWidth = column.headerBtnDesc.maximumWidth = kColumnWidth;
  AddDataBrowserListViewColumn(list_, &column, kDataBrowserListViewAppendColumn);
  SetDataBrowserTableViewRowHeight(list_, kRowHeight);
  SetDataBrowserSelectionFlags(list_, kDataBrowserSelectOnlyOne);
  SetDataBrowserHasScrollBars(list_, false, true);
  SetDataBrowserTableViewHiliteStyle(list_, kDataBrowserTableViewFillHilite);
  InsertDialogItem(GetDialog(), kPrefListAfter, kResourceControlDialogItem, reinterpret_cast<Handle>(list_), &frame);
  DrawControls(GetWindowRef());
  // Rows come last because the browser asks ItemData for their contents, which needs the callbacks
  // and the column in place.
  AddRows(0, PrefRowCount(*stHeaderPtr));
}

void QuassetPrefDialog::AddRows(SInt16 first, SInt16 count) {
  std::vector<DataBrowserItemID> rows;
  for (SInt16 row = first; row < first + count; ++row) rows.push_back(RowID(row));
  if (!rows.empty()) AddDataBrowserItems(list_, kDataBrowserNoItem, UInt32(rows.size()), rows.data(), kDataBrowserItemNoProperty);
}

void QuassetPrefDialog::RefreshRows() {
  // No items and a null array stand for every row, so all names and icons are fetched again.
  UpdateDataBrowserItems(list_, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty, kPrefNameProperty);
}

void QuassetPrefDialog::ShowCurrentApplication() {
  std::string path;
  Str255 text{};
  // A zero parID means no application is chosen; the text then stays empty and still replaces the
  // path shown before.
  if (current_.parID != 0 && FSSpecToPath(&current_, &path) == noErr) SetPString(text, path);
  DialogItemType type = 0;
  Handle item = nullptr;
  Rect box{};
  GetDialogItem(GetDialog(), kPrefAppPath, &type, &item, &box);
  SetDialogItemText(item, text);
  ControlRef button = nullptr;
  if (GetDialogItemAsControl(GetDialog(), kPrefAppIcon, &button) != noErr || !button) return;
  ControlButtonContentInfo content{};
  content.contentType = kControlContentCIconHandle;
  content.u.cIconHandle = reinterpret_cast<Handle>(IconOf(current_, kButtonIconSize));
  // Without an icon the button is switched to text only, so that it is not given a null icon
  // handle.
  if (!content.u.cIconHandle) content.contentType = kControlContentTextOnly;
  SetControlData(button, kControlEntireControl, kControlBevelButtonContentTag, sizeof content, &content);
  Draw1Control(button);
}

void QuassetPrefDialog::Choose(bool forList) {
  std::vector<SInt32> types;
  for (SInt32 i = 0; i < ShowUICount(sShowUIPtr); ++i) types.push_back(SInt32(ShowUIType(sShowUIPtr, i)));
  FSSpec chosen = forList ? FSSpec{} : current_;
  if (GetApplicationFSSpec(&chosen, nullptr, nullptr, types.data(), SInt16(types.size())) != 0) return;
  if (!forList) {
    current_ = chosen;
    ShowCurrentApplication();
    return;
  }
  // Taken before the edit, the count is the index of the new row: with two applications listed,
  // the third is entry 2 and AddRows(2, 1) shows it.
  const SInt16 before = PrefRowCount(*stHeaderPtr);
  if (PrefAddApplication(stHeaderPtr, &chosen) != 1) return;
  AddRows(before, 1);
  RefreshRows();
}

void QuassetPrefDialog::RemoveSelected() {
  UInt32 count = 0;
  DataBrowserItemID anchor = kDataBrowserNoItem;
  if (GetDataBrowserItemCount(list_, kDataBrowserNoItem, false, kDataBrowserItemAnyState, &count) != noErr) return;
  GetDataBrowserSelectionAnchor(list_, &anchor, nullptr);
  if (anchor == kDataBrowserNoItem) return;
  if (PrefRemoveApplication(stHeaderPtr, SInt16(anchor - kPrefFirstRow)) != 1) return;
  // Item IDs name positions, so the last one goes, whichever row was selected. Removing row 0 of
  // three moves the other entries to 0 and 1, drops RowID(2) and redraws the rest.
  const DataBrowserItemID last = RowID(SInt16(count - 1));
  RemoveDataBrowserItems(list_, kDataBrowserNoItem, 1, &last, kDataBrowserItemNoProperty);
  RefreshRows();
}

void QuassetPrefDialog::MoveSelected(bool up) {
  UInt32 selected = 0;
  DataBrowserItemID anchor = kDataBrowserNoItem;
  GetDataBrowserItemCount(list_, kDataBrowserNoItem, false, kDataBrowserItemIsSelected, &selected);
  GetDataBrowserSelectionAnchor(list_, &anchor, nullptr);
  if (anchor == kDataBrowserNoItem || (up && selected != 1)) return;
  // The IDs stay in place while the entries behind them change, so a redraw is enough.
  if (PrefMoveApplication(stHeaderPtr, SInt16(anchor - kPrefFirstRow), up) == 1) RefreshRows();
}

void QuassetPrefDialog::End() { QuitAppModalLoopForWindow(GetWindowRef()); }

SInt16 QuassetPrefDialog::HandleItemHit(SInt16 item) {
  switch (item) {
    case kPrefOK:
      // The choice is stored before the loop ends. Cancel skips this and leaves accepted_ alone,
      // but list edits already made remain in the copy, so accepted_ tells whether to use it.
      PrefAccept(stHeaderPtr, current_);
      accepted_ = true;
      End();
      break;
    case kPrefCancel: End(); break;
    case kPrefChooseApp: Choose(false); break;
    case kPrefAddApp: Choose(true); break;
    case kPrefRemoveApp: RemoveSelected(); break;
    case kPrefMoveUp: MoveSelected(true); break;
    case kPrefMoveDown: MoveSelected(false); break;
    default: break;
  }
  return 0;
}

void QuassetPrefDialog::HandleKeyDown(EventRecord& event) {
  const SInt16 key = SInt16(event.message & charCodeMask);
  // Keys go through HandleItemHit, so they take the same path as clicks on OK and Cancel.
  if (key == kReturn || key == kEnter) HandleItemHit(kPrefOK);
  else if (key == kEscape) HandleItemHit(kPrefCancel);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The colour list: rows of a check box and two swatches in a Data Browser
// list view over a dialog's user pane.
#include <glimmerset/ColorList.h>

#include <toolbox/QDOffscreen.h>
#include <toolbox/Resources.h>
#include <toolbox/Sound.h>

#include <algorithm>
#include <new>

namespace {

constexpr unsigned short kDefaultMaxRows = 8;
constexpr short kSwatchSize = 20;
constexpr SInt16 kColumnTitles = 550;  // string list: items 2 and 3 title the from and to columns
constexpr UInt16 kCheckColumnWidth = 37;
constexpr UInt16 kSwatchColumnWidth = 60;
constexpr SInt16 kFontSize = 10;
constexpr SInt16 kBeepTicks = 5;

// The swatch picture's frame, its right edge given.
Rect SwatchFrame(SInt16 right) { return Rect{2, 2, 16, right}; }

// A picture of the frame filled with the colour, recorded in a temporary
// 32-bit world clipped to it; null when the world cannot be made.
PicHandle SwatchPicture(const RGBColor* colour, const Rect& frame) {
  if (!colour) return nullptr;
  GWorldPtr world = nullptr;
  // The world's bounds are the frame itself, so drawing at the frame's own coordinates lands
  // inside it with no shift.
  if (NewGWorld(&world, 32, &frame, nullptr, nullptr, 0) != noErr) return nullptr;
  CGrafPtr port = nullptr;
  GDHandle device = nullptr;
  GetGWorld(&port, &device);
  SetGWorld(world, nullptr);
  const OpenCPicParams header{frame, 0x00480000, 0x00480000, -2, 0, 0};
  PicHandle picture = OpenCPicture(&header);
  // A new picture starts with a huge clip region, which can overflow when DrawPicture scales it;
  // recording a clip to the frame avoids that.
  ClipRect(&frame);
  RGBColor fore;
  GetForeColor(&fore);
  RGBForeColor(colour);
  PaintRect(&frame);
  RGBForeColor(&fore);
  // Recording belongs to the current port, so the picture is closed while the world is still set;
  // the caller's port and device come back before the world goes. The picture is a handle of its
  // own and outlives the world.
  ClosePicture();
  SetGWorld(port, device);
  DisposeGWorld(world);
  return picture;
}

void ColumnTitle(SInt16 index, Str255 text) { GetIndString(text, kColumnTitles, index); }

void AddColumn(ControlRef browser, DataBrowserPropertyID property, DataBrowserPropertyType type, UInt16 width,
               SInt16 titleIndex) {
  DataBrowserListViewColumnDesc column{};
  column.propertyDesc = {property, type,
                         kDataBrowserPropertyIsMutable | kDataBrowserListViewSelectionColumn |
                             kDataBrowserListViewMovableColumn | kDataBrowserListViewSortableColumn};
  column.headerBtnDesc.version = kDataBrowserListViewLatestHeaderDesc;
  column.headerBtnDesc.minimumWidth = column.headerBtnDesc.maximumWidth = width;
  CFStringRef title = nullptr;
  if (titleIndex) {
    Str255 text{};
    ColumnTitle(titleIndex, text);
    title = CFStringCreateWithPascalString(nullptr, text, kCFStringEncodingMacRoman);
  }
  column.headerBtnDesc.titleString = title;
  AddDataBrowserListViewColumn(browser, &column, kDataBrowserListViewAppendColumn);
  if (title) CFRelease(title);
}

}  // namespace

// Nothing is shown yet: the constructor notes the dialog's item and its bounds, and Init builds
// the browser. A maxItems of 0 gives a limit of kDefaultMaxRows, 8 rows.
QColorList::QColorList(DialogRef dialog, short item, unsigned short maxItems)
    : KVSACustomControl(kQFeatureTracking | kQFeatureIdle),
      dialog_(dialog),
      item_(item),
      maxRows_(maxItems ? maxItems : kDefaultMaxRows) {
  ControlRef control = nullptr;
  if (dialog && GetDialogItemAsControl(dialog, item, &control) == noErr) {
    LinkControl(control);
    SetControlItemNum(item);
    GetControlBounds(control, &bounds_);
  }
}

QColorList::~QColorList() {
  Term();
  rows_.clear();
}

// Returns 1 on success and 0 on failure. Call it before Add: CreateList makes no browser items for
// rows already stored, and a failure runs Term, which drops them.
int QColorList::Init() {
  if (CreateList()) return 1;
  Term();
  return 0;
}

void QColorList::Term() {
  DeleteAll();
  // The browser stays with the dialog's items; it no longer leads here.
  if (browser_ && IsValidControlHandle(browser_)) SetControlReference(browser_, 0);
  browser_ = nullptr;
}

int QColorList::CreateList() {
  if (!dialog_ || !GetControlHandle()) return 0;
  GrafPtr saved = nullptr;
  GetPort(&saved);
  WindowRef window = GetDialogWindow(dialog_);
  SetPortWindowPort(window);
  DialogItemType type = 0;
  Handle handle = nullptr;
  Rect place{};
  // The rectangle is read before HideDialogItem, which shifts a hidden item's rectangle far to the
  // side; the browser takes the place the item had.
  GetDialogItem(dialog_, item_, &type, &handle, &place);
  HideDialogItem(dialog_, item_);
  swatchSize_ = kSwatchSize;
  if (CreateDataBrowserControl(window, &place, kDataBrowserListView, &browser_) != noErr) {
    SetPort(saved);
    return 0;
  }
  // Set before the callbacks are installed, since they find their list through this reference.
  SetControlReference(browser_, reinterpret_cast<long>(this));
  InstallDataBrowserCallbacks(browser_);
  InstallDataBrowserCustomCallbacks(browser_);
  ConfigureDataBrowser(browser_);
  InsertDialogItem(dialog_, SInt16(item_ + 1), kResourceControlDialogItem, reinterpret_cast<Handle>(browser_),
                   &place);
  SetDataBrowserTableViewHiliteStyle(browser_, kDataBrowserTableViewFillHilite);
  SetDataBrowserSelectionFlags(browser_, kDataBrowserSelectOnlyOne);
  SetPort(saved);
  return 1;
}

void QColorList::ConfigureDataBrowser(ControlRef browser) {
  ControlFontStyleRec style{};
  style.flags = kControlUseSizeMask | kControlUseFaceMask | kControlUseJustMask;
  style.size = kFontSize;
  style.style = 0;  // plain
  style.just = teCenter;
  SetControlFontStyle(browser, &style);
  SetDataBrowserHasScrollBars(browser, false, true);
  AddColumn(browser, kQColorListCheck, kDataBrowserCheckboxType, kCheckColumnWidth, 0);
  AddColumn(browser, kQColorListFrom, kDataBrowserCustomType, kSwatchColumnWidth, 2);
  AddColumn(browser, kQColorListTo, kDataBrowserCustomType, kSwatchColumnWidth, 3);
}

void QColorList::InstallDataBrowserCallbacks(ControlRef browser) {
  DataBrowserCallbacks callbacks;
  InitDataBrowserCallbacks(&callbacks);
  callbacks.u.v1.itemDataCallback = NewDataBrowserItemDataUPP(MyGetSetItemData);
  callbacks.u.v1.itemNotificationCallback = NewDataBrowserItemNotificationUPP(MyItemNotification);
  SetDataBrowserCallbacks(browser, &callbacks);
}

void QColorList::InstallDataBrowserCustomCallbacks(ControlRef browser) {
  DataBrowserCustomCallbacks callbacks;
  InitDataBrowserCustomCallbacks(&callbacks);
  callbacks.u.v1.drawItemCallback = NewDataBrowserDrawItemUPP(myCustomDraw);
  callbacks.u.v1.hitTestCallback = NewDataBrowserHitTestUPP(myCustomHitTest);
  SetDataBrowserCustomCallbacks(browser, &callbacks);
}

// ---- Rows ------------------------------------------------------------------------

int QColorList::Add(const QSelColListData* row) {
  if (!row || count_ >= maxRows_) return 0;
  std::unique_ptr<QSelColListData> copy(new (std::nothrow) QSelColListData(*row));
  if (!copy) return 0;
  if (count_ == 0) {
    rows_.clear();
    rows_.push_back(std::move(copy));
    count_ = 1;
    if (browser_) {
      // DeleteAll leaves the browser's items alone, so old ones may still be there; a count of 0
      // with a null list removes them all before item 1 is added.
      RemoveDataBrowserItems(browser_, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
      const DataBrowserItemID first = 1;
      AddDataBrowserItems(browser_, kDataBrowserNoItem, 1, &first, kDataBrowserItemNoProperty);
    }
    HighlightCurrentData(0);
    return 1;
  }
  // current_ counts from 1, so as an index it points just behind the current row. With 3 rows and
  // current_ 2, the new row goes in at index 2 and becomes row 3; the clamp covers a current_ that
  // no longer fits the rows.
  const long after = std::clamp<long>(long(current_), 0, count_);
  rows_.insert(rows_.begin() + after, std::move(copy));
  ++count_;
  if (browser_) {
    // Item IDs are row positions, 1 to count_, not identities. An insertion in the middle
    // therefore adds the next ID at the end, and RedrawRows lets the items fetch the rows now
    // standing at their positions.
    const DataBrowserItemID last = DataBrowserItemID(count_);
    AddDataBrowserItems(browser_, kDataBrowserNoItem, 1, &last, kDataBrowserItemNoProperty);
  }
  HighlightCurrentData(after);
  RedrawRows();
  return 1;
}

// Copies both colours and attachedData but leaves checkValue, so the row keeps its check mark.
// Returns 0 if there is no current row.
int QColorList::UpdateCurrElem(const QSelColListData* row) {
  QSelColListData* current = Row(current_);
  if (!row || !current) return 0;
  current->fromColor = row->fromColor;
  current->toColor = row->toColor;
  current->attachedData = row->attachedData;
  RedrawRows();
  return 1;
}

void QColorList::Delete() {
  // The last remaining row cannot be deleted, and nothing happens when current_ lies outside the
  // rows.
  if (count_ < 2 || current_ < 1 || current_ > UInt32(count_)) return;
  if (browser_) {
    // The highest ID goes whichever row is deleted, as the rows behind it move up one position.
    const DataBrowserItemID last = DataBrowserItemID(count_);
    RemoveDataBrowserItems(browser_, kDataBrowserNoItem, 1, &last, kDataBrowserItemNoProperty);
  }
  rows_.erase(rows_.begin() + long(current_ - 1));
  --count_;
  // The row that moves into the gap becomes current, or the new last row if there is none:
  // deleting row 2 of 3 leaves current_ at 2, deleting row 3 of 3 makes it 2.
  HighlightCurrentData(long(std::min<UInt32>(current_, UInt32(count_))) - 1);
  RedrawRows();
}

// The browser is not told: its items stay until the next Add removes them, and until then Row
// gives null for them.
int QColorList::DeleteAll() {
  rows_.clear();
  count_ = 0;
  return 1;
}

void QColorList::SetCurr(long row) {
  // row counts from 1 and a value past the end picks the last row: with 5 rows, 9 becomes index 4.
  // Zero and negative values are ignored.
  if (row > 0) HighlightCurrentData(std::min<long>(row, std::max<long>(count_, 1)) - 1);
}

void QColorList::HighlightCurrentData(long index) {
  // index counts from 0, current_ from 1. current_ is set before the browser's selection, so a
  // selected notification for this item finds nothing new in MyItemNotification and
  // HandleFocusChange is not called.
  current_ = UInt32(index + 1);
  if (!browser_) return;
  const DataBrowserItemID item = current_;
  SetDataBrowserSelectedItems(browser_, 1, &item, kDataBrowserItemsAssign);
}

int QColorList::GetItemData(long row, QSelColListData* out) const {
  const QSelColListData* data = row > 0 ? Row(DataBrowserItemID(row)) : nullptr;
  if (!data || !out) {
    // On failure just attachedData is cleared; the other fields of out keep what they held, so
    // callers must check the result.
    if (out) out->attachedData = nullptr;
    return 0;
  }
  *out = *data;
  return 1;
}

void QColorList::Draw(short) {
  Rect now{};
  if (GetControlHandle() && !EqualRect(GetControlBounds(GetControlHandle(), &now), &bounds_)) ListTableMoved();
}

int QColorList::ListTableMoved() {
  if (!GetControlHandle()) return 0;
  GetControlBounds(GetControlHandle(), &bounds_);
  return 1;
}

PicHandle QColorList::DrawMyPict(const RGBColor* colour) const {
  return SwatchPicture(colour, SwatchFrame(SInt16(swatchSize_ - 2)));
}

PicHandle myDrawMyPict(const RGBColor* colour) { return SwatchPicture(colour, SwatchFrame(23)); }

QSelColListData* QColorList::Row(DataBrowserItemID item) const {
  // Guards the callbacks against IDs with no row: 0 and IDs past the end give null. It relies on
  // count_ matching rows_.size(), so the two must change together.
  return item >= 1 && item <= DataBrowserItemID(count_) ? rows_[item - 1].get() : nullptr;
}

void QColorList::RedrawRows() {
  if (browser_)
    UpdateDataBrowserItems(browser_, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty,
                           kDataBrowserItemNoProperty);
}

// ---- Browser callbacks -------------------------------------------------------------

QColorList* QColorList::FromBrowser(ControlRef browser) {
  return IsValidControlHandle(browser) ? reinterpret_cast<QColorList*>(GetControlReference(browser)) : nullptr;
}

OSStatus QColorList::MyGetSetItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                      DataBrowserItemDataRef itemData, Boolean setValue) {
  QColorList* list = FromBrowser(browser);
  // Items the browser still shows after the rows were deleted have no row,
  // whether the browser asks for their value or tells a new one.
  QSelColListData* row = list ? list->Row(item) : nullptr;
  if (!row || property != kQColorListCheck) return noErr;
  if (!setValue) return SetDataBrowserItemDataButtonValue(itemData, ThemeButtonValue(row->checkValue));
  list->HandleFocusChange();
  row = list->Row(item);  // the hook may have changed the rows
  if (!row) return noErr;
  // The new value is not read from itemData; the row's own value is toggled, and any nonzero value
  // becomes 0.
  row->checkValue = row->checkValue == 0 ? 1 : 0;
  const OSStatus status = SetDataBrowserItemDataButtonValue(itemData, ThemeButtonValue(row->checkValue));
  list->HandleCheckBoxChange();
  return status;
}

void QColorList::MyItemNotification(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message) {
  QColorList* list = FromBrowser(browser);
  if (!list) return;
  // Skips the item that is already current and items without a row. current_ is updated before the
  // hook, so code in HandleFocusChange sees the new row as current.
  if (message == kDataBrowserItemSelected && item != list->current_ && list->Row(item)) {
    list->current_ = item;
    list->HandleFocusChange();
  } else if (message == kDataBrowserItemDoubleClicked) {
    SysBeep(kBeepTicks);
  }
}

void QColorList::myCustomDraw(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                              DataBrowserItemState, const Rect* rect, SInt16, Boolean) {
  QColorList* list = FromBrowser(browser);
  const QSelColListData* row = list && rect ? list->Row(item) : nullptr;
  // The browser fills a selected row itself; the swatch covers its cell.
  if (!row) return;
  const RGBColor* colour = property == kQColorListFrom ? &row->fromColor
                           : property == kQColorListTo ? &row->toColor
                                                       : nullptr;
  if (!colour) return;
  PicHandle picture = myDrawMyPict(colour);
  if (!picture) return;
  // The picture is 21 by 14 and DrawPicture scales it to rect, so the swatch fills the whole cell
  // at any size.
  DrawPicture(picture, rect);
  KillPicture(picture);
}

Boolean QColorList::myCustomHitTest(ControlRef, DataBrowserItemID, DataBrowserPropertyID property, const Rect* rect,
                                    const Rect* mouseRect) {
  // The to column never reports a hit. Elsewhere the whole of mouseRect must lie inside the cell;
  // mere overlap is not enough.
  if (property == kQColorListTo || !rect || !mouseRect) return false;
  return mouseRect->top >= rect->top && mouseRect->left >= rect->left && mouseRect->bottom <= rect->bottom &&
         mouseRect->right <= rect->right;
}

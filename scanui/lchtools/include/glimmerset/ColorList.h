// SPDX-License-Identifier: GPL-3.0-or-later
// QColorList: a list of colour rows in a dialog, each a check box and two
// swatches (a from colour and a to colour) with a pointer its user attaches.
// The list shows its rows in a Data Browser list view that it puts over a
// user-pane item (the item only marks the place and is hidden); it keeps
// its own copies of the rows, in order, knows the current row (from 1; it
// is also the browser item of that row, as browser item n always shows the
// n-th row) and holds at most a fixed number of rows. A subclass hears of
// two things: the user made another row current (and, before a check box
// is toggled, HandleFocusChange), and a check box was toggled
// (HandleCheckBoxChange).
//
// Set-up: construct with the dialog and the user pane's item, then Init.
// The browser goes with the dialog's items; the list forgets it in Term.
#pragma once

#include <widgetry/CustomControl.h>

#include <toolbox/DataBrowser.h>
#include <toolbox/Dialogs.h>

#include <memory>
#include <vector>

struct QSelColListData {
  SInt16 checkValue;  // 1 checked, 0 not
  RGBColor fromColor;
  RGBColor toColor;
  void* attachedData;  // the user's; the list stores and returns it, never frees it
};

// The browser's columns.
enum : DataBrowserPropertyID { kQColorListCheck = 1, kQColorListFrom = 2, kQColorListTo = 3 };

class QColorList : public KVSACustomControl {
 public:
  // maxItems 0 means 8.
  QColorList(DialogRef dialog, short item, unsigned short maxItems);
  ~QColorList() override;

  // Keeps the user pane's bounds (the browser draws itself).
  void Draw(short part) override;
  // Clicks are the browser's.
  ControlPartCode Tracking(Point) override { return 0; }
  virtual void HandleFocusChange() {}
  virtual void HandleCheckBoxChange() = 0;

  // Creates the browser; 1, or 0 (after Term) when it could not be made.
  int Init();
  void Term();
  int CreateList();
  // A copy of the row after the current one, made current. 0 for null, a
  // full list or no memory (nothing changes).
  int Add(const QSelColListData* row);
  // The current row's colours and attached data (its check value stays);
  // 0 for null or an empty list.
  int UpdateCurrElem(const QSelColListData* row);
  // Deletes the current row while at least two exist; the row that
  // followed it, or the new last row, becomes current.
  void Delete();
  int DeleteAll();
  UInt32 GetCurr() const { return current_; }
  // Makes the row current (from 1; beyond the last row: the last row).
  void SetCurr(long row);
  void HighlightCurrentData(long index);
  unsigned short GetMaxItemNum() const { return maxRows_; }
  // Row `row` (from 1) into *out; 1. 0 for a row that does not exist or a
  // null out, and a non-null out then gets a null attached data.
  int GetItemData(long row, QSelColListData* out) const;
  short GetCount() const { return count_; }
  // Remembers the user pane's bounds; 0 without a control.
  int ListTableMoved();

  void ConfigureDataBrowser(ControlRef browser);
  void InstallDataBrowserCallbacks(ControlRef browser);
  void InstallDataBrowserCustomCallbacks(ControlRef browser);
  // A picture of a swatch in the colour, its right edge at the swatch size
  // minus 2; the caller kills it.
  PicHandle DrawMyPict(const RGBColor* colour) const;

  ControlRef Browser() const { return browser_; }

  static OSStatus MyGetSetItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                   DataBrowserItemDataRef itemData, Boolean setValue);
  static void MyItemNotification(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message);
  static void myCustomDraw(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                           DataBrowserItemState itemState, const Rect* rect, SInt16 depth, Boolean colourDevice);
  static Boolean myCustomHitTest(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                 const Rect* rect, const Rect* mouseRect);

 private:
  static QColorList* FromBrowser(ControlRef browser);
  QSelColListData* Row(DataBrowserItemID item) const;
  void RedrawRows();

  short count_ = 0;
  DialogRef dialog_;
  short swatchSize_ = 0;
  short item_;
  unsigned short maxRows_;
  Rect bounds_{0, 0, 0, 0};
  ControlRef browser_ = nullptr;
  std::vector<std::unique_ptr<QSelColListData>> rows_;
  UInt32 current_ = 0;
};

// A picture of the rectangle top 2, left 2, bottom 16, right 23 filled
// with the colour; the caller kills it.
PicHandle myDrawMyPict(const RGBColor* colour);

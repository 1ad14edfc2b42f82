// SPDX-License-Identifier: GPL-3.0-or-later
// Data Browser, list view: a control that shows rows of items in columns,
// left to right in the order they were added, whose values it asks of the
// program's item-data callback: texts (and icons, drawn before the text),
// check boxes, or cells the program draws itself through its custom
// callbacks. It tells the program of selections and double clicks through
// the item notification callback. This port keeps to what a list needs:
// items are numbers chosen by the program (0 is no item), rows keep the
// order in which items were added, one or many rows may be selected, and a
// click selects the row under it (with Command held it toggles that row when
// the selection flags say so; a list whose selection may never be empty
// keeps its last row). Every change of the selection ends with one
// kDataBrowserSelectionSetChanged notification (item kDataBrowserNoItem). A click in a check-box column whose
// property is mutable toggles the box instead (the item-data callback is
// told the new value) and leaves the selection alone; a click in a custom
// cell selects the row only when the hit-test callback, if there is one,
// says the click hits the cell's content. Column titles are drawn in a
// header row above the rows when any column has one. Scroll bars are
// accepted and not drawn: the rows that do not fit are not shown.
//
// Texts of a mutable column are edited in place. A plain click on such a
// cell in the row that was already the only selected one opens an edit
// field over the cell once the double-click time has passed without another
// click (a second click in time makes a double click instead);
// SetDataBrowserEditItem opens one at once. The field starts with the
// cell's text, all selected, and holds its window's keyboard focus: typed
// keys and pasted text (Command-V) edit it, at most 255 bytes of it; Return
// and Enter commit it, Escape cancels it, and a click in the list outside
// the field commits it before the click does its own work. A
// commit hands the text to the item-data callback as a set request (read
// with GetDataBrowserItemDataText); a callback that refuses the text
// answers a status other than noErr and may hand back the text to show
// instead (SetDataBrowserItemDataText). After Return or Enter a refused
// text leaves the field open, showing that text all selected;
// after a click, or when the program ends the edit, the field closes and
// the cell keeps its value. Clicks elsewhere are the program's to see: it
// ends the edit with SetDataBrowserEditItem(browser, kDataBrowserNoItem, ...).
// Removing the edited item closes the field without a commit.
//
// All calls belong to the main thread; a browser is a control (Controls.h)
// and goes with its window.
#pragma once

#include <toolbox/Controls.h>
#include <toolbox/CoreFoundation.h>

using DataBrowserItemID = UInt32;
using DataBrowserPropertyID = UInt32;
using DataBrowserPropertyType = OSType;
using DataBrowserPropertyFlags = UInt32;
using DataBrowserViewStyle = OSType;
using DataBrowserSelectionFlags = UInt32;
using DataBrowserItemNotification = UInt32;
using DataBrowserItemState = UInt32;
using DataBrowserSetOption = UInt32;
using DataBrowserTableViewHiliteStyle = UInt32;
using DataBrowserTableViewColumnIndex = UInt32;
using DataBrowserRevealOptions = UInt8;
struct OpaqueDataBrowserItemDataRef;
struct CIcon;  // Icons.h
using DataBrowserItemDataRef = OpaqueDataBrowserItemDataRef*;

enum : DataBrowserItemID { kDataBrowserNoItem = 0 };
enum : DataBrowserViewStyle { kDataBrowserListView = FourCC("lstv") };
enum : DataBrowserPropertyType {
  kDataBrowserTextType = FourCC("text"),
  kDataBrowserIconAndTextType = FourCC("ticn"),
  kDataBrowserCheckboxType = FourCC("chbx"),
  kDataBrowserCustomType = FourCC("????"),
};
enum : DataBrowserSelectionFlags {
  kDataBrowserDragSelect = 1u << 0,
  kDataBrowserSelectOnlyOne = 1u << 1,
  kDataBrowserResetSelection = 1u << 2,
  kDataBrowserCmdTogglesSelection = 1u << 3,
  kDataBrowserNoDisjointSelection = 1u << 4,
  kDataBrowserAlwaysExtendSelection = 1u << 5,
  kDataBrowserNeverEmptySelectionSet = 1u << 6,
};
enum : DataBrowserItemNotification {
  kDataBrowserItemAdded = 1,
  kDataBrowserItemRemoved = 2,
  kDataBrowserItemSelected = 5,
  kDataBrowserItemDeselected = 6,
  kDataBrowserItemDoubleClicked = 7,
  kDataBrowserSelectionSetChanged = 14,
};
enum : DataBrowserItemState { kDataBrowserItemAnyState = UInt32(-1), kDataBrowserItemIsSelected = 1 };
enum : DataBrowserRevealOptions { kDataBrowserRevealOnly = 0 };
enum : DataBrowserSetOption {
  kDataBrowserItemsAdd = 0,
  kDataBrowserItemsAssign = 1,
  kDataBrowserItemsToggle = 2,
  kDataBrowserItemsRemove = 3,
};
enum : DataBrowserTableViewHiliteStyle { kDataBrowserTableViewMinimalHilite = 0, kDataBrowserTableViewFillHilite = 1 };
enum : DataBrowserPropertyFlags {
  kDataBrowserDefaultPropertyFlags = 0,
  kDataBrowserPropertyIsMutable = 1u << 0,  // the user may change the value (check boxes)
  // Accepted and without effect here: every column selects, none moves or sorts.
  kDataBrowserListViewSelectionColumn = 1u << 16,
  kDataBrowserListViewMovableColumn = 1u << 17,
  kDataBrowserListViewSortableColumn = 1u << 18,
};
// A check box's value in the item data.
using ThemeButtonValue = UInt16;
enum : ThemeButtonValue { kThemeButtonOff = 0, kThemeButtonOn = 1, kThemeButtonMixed = 2 };
enum : DataBrowserPropertyID { kDataBrowserItemNoProperty = 0 };
// A set request's answer refusing the value it was told.
enum : OSStatus { errDataBrowserInvalidPropertyData = -4971 };
enum : DataBrowserTableViewColumnIndex { kDataBrowserListViewAppendColumn = UInt32(-1) };
enum : UInt32 { kDataBrowserLatestCallbacks = 0, kDataBrowserListViewLatestHeaderDesc = 0 };

// Asked for the value of an item's property (setValue false: the callback
// answers with SetDataBrowserItemDataText), or told a new one.
using DataBrowserItemDataProcPtr = OSStatus (*)(ControlRef browser, DataBrowserItemID item,
                                                DataBrowserPropertyID property, DataBrowserItemDataRef itemData,
                                                Boolean setValue);
using DataBrowserItemNotificationProcPtr = void (*)(ControlRef browser, DataBrowserItemID item,
                                                    DataBrowserItemNotification message);
using DataBrowserItemDataUPP = DataBrowserItemDataProcPtr;
using DataBrowserItemNotificationUPP = DataBrowserItemNotificationProcPtr;
inline DataBrowserItemDataUPP NewDataBrowserItemDataUPP(DataBrowserItemDataProcPtr p) { return p; }
inline void DisposeDataBrowserItemDataUPP(DataBrowserItemDataUPP) {}
inline DataBrowserItemNotificationUPP NewDataBrowserItemNotificationUPP(DataBrowserItemNotificationProcPtr p) {
  return p;
}
inline void DisposeDataBrowserItemNotificationUPP(DataBrowserItemNotificationUPP) {}

struct DataBrowserCallbacks {
  UInt32 version;
  union {
    struct {
      DataBrowserItemDataUPP itemDataCallback;
      DataBrowserItemNotificationUPP itemNotificationCallback;
    } v1;
  } u;
};

// Custom cells: the program draws the cell of an item's property inside
// theRect (the window's port current, clipped to the browser; itemState
// kDataBrowserItemIsSelected for a selected row), and says whether a click,
// the one-pixel mouseRect, hits the cell's content.
using DataBrowserDrawItemProcPtr = void (*)(ControlRef browser, DataBrowserItemID item,
                                            DataBrowserPropertyID property, DataBrowserItemState itemState,
                                            const Rect* theRect, SInt16 gdDepth, Boolean colorDevice);
using DataBrowserHitTestProcPtr = Boolean (*)(ControlRef browser, DataBrowserItemID itemID,
                                              DataBrowserPropertyID property, const Rect* theRect,
                                              const Rect* mouseRect);
using DataBrowserDrawItemUPP = DataBrowserDrawItemProcPtr;
using DataBrowserHitTestUPP = DataBrowserHitTestProcPtr;
inline DataBrowserDrawItemUPP NewDataBrowserDrawItemUPP(DataBrowserDrawItemProcPtr p) { return p; }
inline void DisposeDataBrowserDrawItemUPP(DataBrowserDrawItemUPP) {}
inline DataBrowserHitTestUPP NewDataBrowserHitTestUPP(DataBrowserHitTestProcPtr p) { return p; }
inline void DisposeDataBrowserHitTestUPP(DataBrowserHitTestUPP) {}

struct DataBrowserCustomCallbacks {
  UInt32 version;
  union {
    struct {
      DataBrowserDrawItemUPP drawItemCallback;
      DataBrowserHitTestUPP hitTestCallback;
    } v1;
  } u;
};

struct DataBrowserPropertyDesc {
  DataBrowserPropertyID propertyID;
  DataBrowserPropertyType propertyType;
  DataBrowserPropertyFlags propertyFlags;
};
struct DataBrowserListViewHeaderDesc {
  UInt32 version;
  UInt16 minimumWidth;  // the column's width; 0: the rest of the row
  UInt16 maximumWidth;
  SInt16 titleOffset;
  CFStringRef titleString;  // null: no title (the browser keeps a copy)
};
struct DataBrowserListViewColumnDesc {
  DataBrowserPropertyDesc propertyDesc;
  DataBrowserListViewHeaderDesc headerBtnDesc;
};

// A list view in the window's root, visible; paramErr for another style or
// a missing argument.
OSStatus CreateDataBrowserControl(WindowRef window, const Rect* boundsRect, DataBrowserViewStyle style,
                                  ControlRef* outControl);
// Clears the callbacks record for the latest version.
OSStatus InitDataBrowserCallbacks(DataBrowserCallbacks* callbacks);
OSStatus SetDataBrowserCallbacks(ControlRef browser, const DataBrowserCallbacks* callbacks);
OSStatus InitDataBrowserCustomCallbacks(DataBrowserCustomCallbacks* callbacks);
OSStatus SetDataBrowserCustomCallbacks(ControlRef browser, const DataBrowserCustomCallbacks* callbacks);
// A column after the others (the position is not used): its property, its
// type (text, icon and text, check box or custom) and its width, the
// minimum width (0: the rest of the row, the texts cut there). A second
// column of the same property, or another type, is refused with paramErr.
OSStatus AddDataBrowserListViewColumn(ControlRef browser, const DataBrowserListViewColumnDesc* column,
                                      DataBrowserTableViewColumnIndex position);
OSStatus SetDataBrowserTableViewRowHeight(ControlRef browser, UInt16 height);
OSStatus SetDataBrowserSelectionFlags(ControlRef browser, DataBrowserSelectionFlags flags);
// A vertical scroll bar at the list's right edge, under the titles, and the
// wheel over the list, scroll its rows whole (the horizontal one is not
// made: the columns keep their widths).
OSStatus SetDataBrowserHasScrollBars(ControlRef browser, Boolean horizontal, Boolean vertical);
OSStatus SetDataBrowserTableViewHiliteStyle(ControlRef browser, DataBrowserTableViewHiliteStyle style);

// Items go below the container (only kDataBrowserNoItem, the list itself);
// an item already in the list is not added twice. Removing no items (count
// 0) removes all. Updating redraws the rows.
OSStatus AddDataBrowserItems(ControlRef browser, DataBrowserItemID container, UInt32 numItems,
                             const DataBrowserItemID* items, DataBrowserPropertyID preSortProperty);
OSStatus RemoveDataBrowserItems(ControlRef browser, DataBrowserItemID container, UInt32 numItems,
                                const DataBrowserItemID* items, DataBrowserPropertyID preSortProperty);
OSStatus UpdateDataBrowserItems(ControlRef browser, DataBrowserItemID container, UInt32 numItems,
                                const DataBrowserItemID* items, DataBrowserPropertyID preSortProperty,
                                DataBrowserPropertyID propertyID);
// The items in a state (kDataBrowserItemAnyState or kDataBrowserItemIsSelected).
OSStatus GetDataBrowserItemCount(ControlRef browser, DataBrowserItemID container, Boolean recurse,
                                 DataBrowserItemState state, UInt32* numItems);
// The items in a state, in row order, as UInt32 item numbers in `items`
// (resized to hold them).
OSStatus GetDataBrowserItems(ControlRef browser, DataBrowserItemID container, Boolean recurse,
                             DataBrowserItemState state, Handle items);
// The first and last selected items in row order (both kDataBrowserNoItem
// when none is selected).
OSStatus GetDataBrowserSelectionAnchor(ControlRef browser, DataBrowserItemID* first, DataBrowserItemID* last);
OSStatus SetDataBrowserSelectedItems(ControlRef browser, UInt32 numItems, const DataBrowserItemID* items,
                                     DataBrowserSetOption operation);
Boolean IsDataBrowserItemSelected(ControlRef browser, DataBrowserItemID item);
// Scrolls the list the least that shows the item's row whole (the columns
// are always in view: the property and the options are not used); paramErr
// for an item not in the list.
OSStatus RevealDataBrowserItem(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID propertyID,
                               DataBrowserRevealOptions options);
// The answer of the item-data callback.
OSStatus SetDataBrowserItemDataText(DataBrowserItemDataRef itemData, CFStringRef theData);
// The text a set request tells (an edited cell's new text), as a new string
// the caller releases.
OSStatus GetDataBrowserItemDataText(DataBrowserItemDataRef itemData, CFStringRef* theData);
// A check box's value: set by the callback when asked; read by it when told
// a new one (the value the user's click gives).
OSStatus SetDataBrowserItemDataButtonValue(DataBrowserItemDataRef itemData, ThemeButtonValue theData);
OSStatus GetDataBrowserItemDataButtonValue(DataBrowserItemDataRef itemData, ThemeButtonValue* theData);
// The icon drawn before the item's text, at its own size (this port: a
// colour icon, Icons.h); the program keeps it alive while the row shows.
OSStatus SetDataBrowserItemDataIcon(DataBrowserItemDataRef itemData, CIcon** theData);

// Opens the edit field on the cell of the item's property (a text column
// whose property is mutable, an item in the list: else paramErr), ending
// an edit open elsewhere as a click would; kDataBrowserNoItem ends the open
// edit, committing it (see above).
OSStatus SetDataBrowserEditItem(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property);
// The cell being edited; kDataBrowserNoItem and kDataBrowserItemNoProperty
// when no field is open.
OSStatus GetDataBrowserEditItem(ControlRef browser, DataBrowserItemID* item, DataBrowserPropertyID* property);

// This port: the local rectangle of the row of an item (empty when the
// item is not in the list; above or below the list while scrolled away), and of its cell in the column of a property
// (empty also when the browser has no such column).
void TBGetDataBrowserItemRect(ControlRef browser, DataBrowserItemID item, Rect* rowRect);
void TBGetDataBrowserCellRect(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                              Rect* cellRect);

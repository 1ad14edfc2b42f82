// Data Browser, list view: a control that shows rows of items, one text
// column, whose texts (and icons, drawn before the text) it asks of the
// program's item-data callback, and
// tells the program of selections and double clicks through the item
// notification callback. This port keeps to what a single-column list
// needs: items are numbers chosen by the program (0 is no item), rows keep
// the order in which items were added, one or many rows may be selected,
// and a click selects the row under it. Scroll bars and header buttons are
// accepted and not drawn: the rows that do not fit are not shown.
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
struct OpaqueDataBrowserItemDataRef;
struct CIcon;  // Icons.h
using DataBrowserItemDataRef = OpaqueDataBrowserItemDataRef*;

enum : DataBrowserItemID { kDataBrowserNoItem = 0 };
enum : DataBrowserViewStyle { kDataBrowserListView = FourCC("lstv") };
enum : DataBrowserPropertyType { kDataBrowserTextType = FourCC("text"), kDataBrowserIconAndTextType = FourCC("ticn") };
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
enum : DataBrowserSetOption {
  kDataBrowserItemsAdd = 0,
  kDataBrowserItemsAssign = 1,
  kDataBrowserItemsToggle = 2,
  kDataBrowserItemsRemove = 3,
};
enum : DataBrowserTableViewHiliteStyle { kDataBrowserTableViewMinimalHilite = 0, kDataBrowserTableViewFillHilite = 1 };
enum : DataBrowserPropertyFlags { kDataBrowserDefaultPropertyFlags = 0 };
enum : DataBrowserPropertyID { kDataBrowserItemNoProperty = 0 };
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

struct DataBrowserPropertyDesc {
  DataBrowserPropertyID propertyID;
  DataBrowserPropertyType propertyType;
  DataBrowserPropertyFlags propertyFlags;
};
struct DataBrowserListViewHeaderDesc {
  UInt32 version;
  UInt16 minimumWidth;
  UInt16 maximumWidth;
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
// The one text column (a second column is refused with paramErr); its
// texts are cut at the minimum width (0: the browser's width).
OSStatus AddDataBrowserListViewColumn(ControlRef browser, const DataBrowserListViewColumnDesc* column,
                                      DataBrowserTableViewColumnIndex position);
OSStatus SetDataBrowserTableViewRowHeight(ControlRef browser, UInt16 height);
OSStatus SetDataBrowserSelectionFlags(ControlRef browser, DataBrowserSelectionFlags flags);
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
// The first and last selected items in row order (both kDataBrowserNoItem
// when none is selected).
OSStatus GetDataBrowserSelectionAnchor(ControlRef browser, DataBrowserItemID* first, DataBrowserItemID* last);
OSStatus SetDataBrowserSelectedItems(ControlRef browser, UInt32 numItems, const DataBrowserItemID* items,
                                     DataBrowserSetOption operation);
Boolean IsDataBrowserItemSelected(ControlRef browser, DataBrowserItemID item);
// The answer of the item-data callback.
OSStatus SetDataBrowserItemDataText(DataBrowserItemDataRef itemData, CFStringRef theData);
// The icon drawn before the item's text, at its own size (this port: a
// colour icon, Icons.h); the program keeps it alive while the row shows.
OSStatus SetDataBrowserItemDataIcon(DataBrowserItemDataRef itemData, CIcon** theData);

// This port: the local rectangle of the row of an item (empty when the
// item is not in the list).
void TBGetDataBrowserItemRect(ControlRef browser, DataBrowserItemID item, Rect* rowRect);

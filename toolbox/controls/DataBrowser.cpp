// The Data Browser's list view: rows of items in one text column, asked of
// the program's item-data callback as they are drawn, with selection by
// click and the item notifications.
#include "ControlDrawing.h"
#include "ControlKinds.h"

#include <toolbox/DataBrowser.h>
#include <toolbox/Events.h>
#include <toolbox/Icons.h>

#include <algorithm>

using namespace controlsdraw;

struct OpaqueDataBrowserItemDataRef {
  std::string text;
  CIcon** icon = nullptr;
};

namespace {

constexpr UInt16 kDefaultRowHeight = 18;

class ListView : public ControlDefinition {
 public:
  void Draw(ControlRef c) override {
    RGBBackColor(&kWhite);
    EraseRect(&c->bounds);
    const TextStyle style = ResolveTextStyle(c);
    UseTextStyle(style);
    for (std::size_t row = 0; row < items.size(); ++row) {
      Rect r = RowRect(c, row);
      if (r.top >= c->bounds.bottom - 1) break;
      r.bottom = std::min<SInt16>(r.bottom, SInt16(c->bounds.bottom - 1));
      const bool selected = IsSelected(items[row]);
      if (selected && fillHilite) {
        RGBForeColor(&kFill);
        PaintRect(&r);
      }
      const OpaqueDataBrowserItemDataRef data = DataOf(c, items[row]);
      Rect text = r;
      text.left = SInt16(text.left + kTextInset);
      // An icon goes before the text, at its own size.
      if (data.icon && *data.icon) {
        const Rect b = (**data.icon).iconPMap.bounds;
        const SInt16 top = SInt16(r.top + (r.bottom - r.top - (b.bottom - b.top)) / 2);
        const Rect place{top, SInt16(r.left + 3), SInt16(top + b.bottom - b.top), SInt16(r.left + 3 + b.right - b.left)};
        PlotCIcon(&place, data.icon);
        text.left = SInt16(place.right + kTextInset);
      }
      RGBForeColor(selected && fillHilite ? &kWhite : &style.fore);
      text.right = std::min<SInt16>(SInt16(r.left + columnWidth), r.right);
      DrawTextLine(data.text, text, teFlushLeft);
    }
    RGBForeColor(&kBorder);
    FrameRect(&c->bounds);
  }

  ControlPartCode HitTest(ControlRef c, Point where) override {
    return PtInRect(where, &c->bounds) ? ControlPartCode(kControlLabelPart) : ControlPartCode(kControlNoPart);
  }

  // A press selects the row under it; the press is followed to its end.
  ControlPartCode Track(ControlRef c, Point start, ControlPartCode, ControlActionUPP) override {
    const DataBrowserItemID item = ItemAt(c, start);
    const UInt32 now = TickCount();
    const bool twice = item != kDataBrowserNoItem && item == lastClicked && now - lastClickTicks <= GetDblTime();
    lastClicked = item;
    lastClickTicks = now;
    if (item != kDataBrowserNoItem) Select(c, {item}, kDataBrowserItemsAssign);
    if (twice) Notify(c, item, kDataBrowserItemDoubleClicked);
    Point where;
    bool cancelled = false;
    while (LiveControl(c) && NextTrackingPoint(c, &where, &cancelled)) {
    }
    return kControlNoPart;
  }

  Rect RowRect(ControlRef c, std::size_t row) const {
    const SInt16 top = SInt16(c->bounds.top + 1 + SInt32(row) * rowHeight);
    return Rect{top, SInt16(c->bounds.left + 1), SInt16(top + rowHeight), SInt16(c->bounds.right - 1)};
  }

  DataBrowserItemID ItemAt(ControlRef c, Point where) const {
    for (std::size_t row = 0; row < items.size(); ++row) {
      const Rect r = RowRect(c, row);
      if (r.top >= c->bounds.bottom - 1) break;
      if (PtInRect(where, &r)) return items[row];
    }
    return kDataBrowserNoItem;
  }

  bool IsSelected(DataBrowserItemID item) const {
    return std::find(selection.begin(), selection.end(), item) != selection.end();
  }

  OpaqueDataBrowserItemDataRef DataOf(ControlRef c, DataBrowserItemID item) const {
    OpaqueDataBrowserItemDataRef data;
    if (callbacks.u.v1.itemDataCallback) callbacks.u.v1.itemDataCallback(c, item, property, &data, false);
    return data;
  }

  void Notify(ControlRef c, DataBrowserItemID item, DataBrowserItemNotification message) const {
    if (callbacks.u.v1.itemNotificationCallback) callbacks.u.v1.itemNotificationCallback(c, item, message);
  }

  // Changes the selection and tells the program of every item whose state changed.
  void Select(ControlRef c, std::vector<DataBrowserItemID> chosen, DataBrowserSetOption operation) {
    std::vector<DataBrowserItemID> next;
    for (DataBrowserItemID item : items) {
      const bool named = std::find(chosen.begin(), chosen.end(), item) != chosen.end();
      bool on = IsSelected(item);
      switch (operation) {
        case kDataBrowserItemsAdd: on = on || named; break;
        case kDataBrowserItemsAssign: on = named; break;
        case kDataBrowserItemsToggle: on = named ? !on : on; break;
        case kDataBrowserItemsRemove: on = on && !named; break;
        default: break;
      }
      if (on && (selectOnlyOne && !next.empty())) on = false;
      if (on) next.push_back(item);
    }
    const std::vector<DataBrowserItemID> before = selection;
    selection = next;
    if (LiveControl(c)) Draw1Control(c);
    for (DataBrowserItemID item : before)
      if (!IsSelected(item)) Notify(c, item, kDataBrowserItemDeselected);
    for (DataBrowserItemID item : selection)
      if (std::find(before.begin(), before.end(), item) == before.end()) Notify(c, item, kDataBrowserItemSelected);
  }

  std::vector<DataBrowserItemID> items;  // row order
  std::vector<DataBrowserItemID> selection;
  DataBrowserCallbacks callbacks{};
  DataBrowserPropertyID property = kDataBrowserItemNoProperty;
  bool hasColumn = false;
  SInt16 columnWidth = 0x7FFF;
  UInt16 rowHeight = kDefaultRowHeight;
  bool selectOnlyOne = false;
  bool fillHilite = true;
  DataBrowserItemID lastClicked = kDataBrowserNoItem;
  UInt32 lastClickTicks = 0;
};

ListView* ViewOf(ControlRef browser) {
  ControlRef c = LiveControl(browser);
  return c ? dynamic_cast<ListView*>(c->def.get()) : nullptr;
}

}  // namespace

OSStatus CreateDataBrowserControl(WindowRef window, const Rect* boundsRect, DataBrowserViewStyle style,
                                  ControlRef* outControl) {
  if (!outControl || !boundsRect || style != kDataBrowserListView) return paramErr;
  *outControl = nullptr;
  ControlRef c = NewControl(window, boundsRect, reinterpret_cast<ConstStr255Param>(""), false, 0, 0, 0,
                            kControlUserPaneProc, 0);
  if (!c) return paramErr;
  c->def = std::make_unique<ListView>();
  ShowControl(c);
  *outControl = c;
  return noErr;
}

OSStatus InitDataBrowserCallbacks(DataBrowserCallbacks* callbacks) {
  if (!callbacks) return paramErr;
  *callbacks = DataBrowserCallbacks{};
  callbacks->version = kDataBrowserLatestCallbacks;
  return noErr;
}

OSStatus SetDataBrowserCallbacks(ControlRef browser, const DataBrowserCallbacks* callbacks) {
  ListView* v = ViewOf(browser);
  if (!v || !callbacks) return paramErr;
  v->callbacks = *callbacks;
  return noErr;
}

OSStatus AddDataBrowserListViewColumn(ControlRef browser, const DataBrowserListViewColumnDesc* column,
                                      DataBrowserTableViewColumnIndex) {
  ListView* v = ViewOf(browser);
  const DataBrowserPropertyType type = column ? column->propertyDesc.propertyType : 0;
  if (!v || !column || v->hasColumn || (type != kDataBrowserTextType && type != kDataBrowserIconAndTextType))
    return paramErr;
  v->hasColumn = true;
  v->property = column->propertyDesc.propertyID;
  const UInt16 width = column->headerBtnDesc.minimumWidth;
  v->columnWidth = width ? SInt16(std::min<UInt16>(width, 0x7FFF)) : SInt16(0x7FFF);
  return noErr;
}

OSStatus SetDataBrowserTableViewRowHeight(ControlRef browser, UInt16 height) {
  ListView* v = ViewOf(browser);
  if (!v || height == 0) return paramErr;
  v->rowHeight = height;
  Draw1Control(browser);
  return noErr;
}

OSStatus SetDataBrowserSelectionFlags(ControlRef browser, DataBrowserSelectionFlags flags) {
  ListView* v = ViewOf(browser);
  if (!v) return paramErr;
  v->selectOnlyOne = flags & kDataBrowserSelectOnlyOne;
  return noErr;
}

OSStatus SetDataBrowserHasScrollBars(ControlRef browser, Boolean, Boolean) { return ViewOf(browser) ? noErr : paramErr; }

OSStatus SetDataBrowserTableViewHiliteStyle(ControlRef browser, DataBrowserTableViewHiliteStyle style) {
  ListView* v = ViewOf(browser);
  if (!v) return paramErr;
  v->fillHilite = style == kDataBrowserTableViewFillHilite;
  return noErr;
}

OSStatus AddDataBrowserItems(ControlRef browser, DataBrowserItemID container, UInt32 numItems,
                             const DataBrowserItemID* items, DataBrowserPropertyID) {
  ListView* v = ViewOf(browser);
  if (!v || container != kDataBrowserNoItem || (numItems && !items)) return paramErr;
  for (UInt32 i = 0; i < numItems; ++i) {
    if (items[i] == kDataBrowserNoItem || std::count(v->items.begin(), v->items.end(), items[i])) continue;
    v->items.push_back(items[i]);
    v->Notify(browser, items[i], kDataBrowserItemAdded);
  }
  Draw1Control(browser);
  return noErr;
}

OSStatus RemoveDataBrowserItems(ControlRef browser, DataBrowserItemID container, UInt32 numItems,
                                const DataBrowserItemID* items, DataBrowserPropertyID) {
  ListView* v = ViewOf(browser);
  if (!v || container != kDataBrowserNoItem || (numItems && !items)) return paramErr;
  const std::vector<DataBrowserItemID> gone = numItems ? std::vector<DataBrowserItemID>(items, items + numItems) : v->items;
  for (DataBrowserItemID item : gone) {
    auto at = std::find(v->items.begin(), v->items.end(), item);
    if (at == v->items.end()) continue;
    v->items.erase(at);
    v->selection.erase(std::remove(v->selection.begin(), v->selection.end(), item), v->selection.end());
    v->Notify(browser, item, kDataBrowserItemRemoved);
  }
  Draw1Control(browser);
  return noErr;
}

OSStatus UpdateDataBrowserItems(ControlRef browser, DataBrowserItemID container, UInt32, const DataBrowserItemID*,
                                DataBrowserPropertyID, DataBrowserPropertyID) {
  if (!ViewOf(browser) || container != kDataBrowserNoItem) return paramErr;
  Draw1Control(browser);
  return noErr;
}

OSStatus GetDataBrowserItemCount(ControlRef browser, DataBrowserItemID container, Boolean, DataBrowserItemState state,
                                 UInt32* numItems) {
  ListView* v = ViewOf(browser);
  if (!v || !numItems || container != kDataBrowserNoItem) return paramErr;
  *numItems = UInt32(state == kDataBrowserItemIsSelected ? v->selection.size() : v->items.size());
  return noErr;
}

OSStatus GetDataBrowserSelectionAnchor(ControlRef browser, DataBrowserItemID* first, DataBrowserItemID* last) {
  ListView* v = ViewOf(browser);
  if (!v) return paramErr;
  const bool any = !v->selection.empty();
  if (first) *first = any ? v->selection.front() : kDataBrowserNoItem;
  if (last) *last = any ? v->selection.back() : kDataBrowserNoItem;
  return noErr;
}

OSStatus SetDataBrowserSelectedItems(ControlRef browser, UInt32 numItems, const DataBrowserItemID* items,
                                     DataBrowserSetOption operation) {
  ListView* v = ViewOf(browser);
  if (!v || (numItems && !items)) return paramErr;
  v->Select(browser, std::vector<DataBrowserItemID>(items, items + numItems), operation);
  return noErr;
}

Boolean IsDataBrowserItemSelected(ControlRef browser, DataBrowserItemID item) {
  ListView* v = ViewOf(browser);
  return v && v->IsSelected(item);
}

OSStatus SetDataBrowserItemDataText(DataBrowserItemDataRef itemData, CFStringRef theData) {
  if (!itemData || !theData) return paramErr;
  Str255 text{};
  if (!CFStringGetPascalString(theData, text, sizeof text, kCFStringEncodingMacRoman)) return paramErr;
  itemData->text.assign(reinterpret_cast<const char*>(text + 1), text[0]);
  return noErr;
}

OSStatus SetDataBrowserItemDataIcon(DataBrowserItemDataRef itemData, CIcon** theData) {
  if (!itemData) return paramErr;
  itemData->icon = theData;
  return noErr;
}

void TBGetDataBrowserItemRect(ControlRef browser, DataBrowserItemID item, Rect* rowRect) {
  if (!rowRect) return;
  *rowRect = Rect{0, 0, 0, 0};
  ListView* v = ViewOf(browser);
  if (!v) return;
  auto at = std::find(v->items.begin(), v->items.end(), item);
  if (at != v->items.end()) *rowRect = v->RowRect(browser, std::size_t(at - v->items.begin()));
}

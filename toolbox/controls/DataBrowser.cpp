// SPDX-License-Identifier: GPL-3.0-or-later
// The Data Browser's list view: rows of items in columns (texts, check
// boxes, cells the program draws), asked of the program's item-data callback
// as they are drawn, with selection by click, check boxes toggled by click,
// texts edited in place and the item notifications. Asked for a vertical
// scroll bar, it keeps one at its right edge (a live scroll bar embedded in
// it) that scrolls the rows whole, as the wheel over the list does.
#include "ControlDrawing.h"
#include "ControlKinds.h"

#include <toolbox/CarbonEvents.h>
#include <toolbox/DataBrowser.h>
#include <toolbox/Events.h>
#include <toolbox/Icons.h>
#include <toolbox/Memory.h>

#include <algorithm>
#include <cstring>

using namespace controlsdraw;

// Carries one cell's data between the list and the program: the list view fills or reads such a
// record around each item-data callback and keeps no cell contents itself. The public calls find
// the ListView behind a control through ViewOf, change its items, columns or selection, and
// redraw. Clicks enter through Track, which may start a timer that later opens an edit field over
// the cell. The scroll position lives in the scroll bar's value, shared by drawing, hit-testing
// and scrolling. Callbacks may dispose of the browser, so liveness is tested again after many of
// them.
struct OpaqueDataBrowserItemDataRef {
  std::string text;
  CIcon** icon = nullptr;
  ThemeButtonValue button = kThemeButtonOff;
};

namespace {

constexpr UInt16 kDefaultRowHeight = 18;
constexpr SInt16 kHeaderHeight = 17;
constexpr SInt16 kCheckBoxSize = 12;
constexpr Size kMaxCellText = 255;  // what a cell's text can hold (a Str255)
// An upper limit: FieldPlace gives the field less in lower rows, so at the default row height it
// is 18 high.
constexpr SInt16 kEditFieldHeight = 20;
constexpr SInt16 kScrollBarWidth = 15;
enum : SInt16 { kCellEnterChar = 3, kCellReturnChar = 13, kCellEscapeChar = 27 };

// The column types whose cells can be edited in place.
bool IsTextColumnType(DataBrowserPropertyType type) {
  return type == kDataBrowserTextType || type == kDataBrowserIconAndTextType;
}

// Declared ahead because ListView installs these procedures, while their bodies need the complete
// ListView.
ControlKeyFilterResult EditFieldKeyFilter(ControlRef field, SInt16* keyCode, SInt16* charCode,
                                          EventModifiers* modifiers);
void EditTimerFired(EventLoopTimerRef timer, void* browser);
void ScrollBarAction(ControlRef bar, ControlPartCode part);
OSStatus WheelOverList(EventHandlerCallRef, EventRef event, void* browser);

// Gives an empty string for a null reference and for text that does not convert or fit.
std::string PascalText(CFStringRef s) {
  Str255 text{};
  if (!s || !CFStringGetPascalString(s, text, sizeof text, kCFStringEncodingMacRoman)) return {};
  return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// Properties are unique within a list, as AddDataBrowserListViewColumn refuses a repeat;
// FindColumn can therefore stop at its first match.
struct Column {
  DataBrowserPropertyID property;
  DataBrowserPropertyType type;
  DataBrowserPropertyFlags flags;
  SInt16 width;  // 0x7FFF: the rest of the row
  std::string title;
};

// The box of a check-box cell, centred in it.
Rect CheckBoxIn(const Rect& cell) {
  // In a cell from 0 to 18 the box's top is (0 + 18 - 12) / 2 = 3 and its bottom 15.
  const SInt16 top = SInt16((cell.top + cell.bottom - kCheckBoxSize) / 2);
  const SInt16 left = SInt16((cell.left + cell.right - kCheckBoxSize) / 2);
  return Rect{top, left, SInt16(top + kCheckBoxSize), SInt16(left + kCheckBoxSize)};
}

void DrawCheckBox(const Rect& cell, ThemeButtonValue value) {
  Rect box = CheckBoxIn(cell);
  RGBForeColor(value == kThemeButtonOff ? &kWhite : &kFill);
  PaintRect(&box);
  RGBForeColor(value == kThemeButtonOff ? &kBorder : &kFill);
  FrameRect(&box);
  // Off is just the white, bordered box. On gets a check mark below, and any other value a dash.
  if (value == kThemeButtonOff) return;
  RGBForeColor(&kWhite);
  PenSize(2, 2);
  if (value == kThemeButtonOn) {
    MoveTo(SInt16(box.left + 2), SInt16(box.top + 5));
    LineTo(SInt16(box.left + 4), SInt16(box.top + 8));
    LineTo(SInt16(box.left + 9), SInt16(box.top + 2));
  } else {
    MoveTo(SInt16(box.left + 3), SInt16(box.top + 5));
    LineTo(SInt16(box.left + 8), SInt16(box.top + 5));
  }
  // The thick pen would otherwise carry over into the lines and frames drawn next.
  PenNormal();
}

class ListView : public ControlDefinition {
 public:
  void Draw(ControlRef c) override {
    // Comes first because the rows to draw depend on the bar's value, which may need pinning after
    // items, row height or bounds have changed.
    PlaceScrollBar(c);
    RGBBackColor(&kWhite);
    EraseRect(&c->bounds);
    const TextStyle style = ResolveTextStyle(c);
    UseTextStyle(style);
    if (HasHeader()) DrawHeader(c, style);
    for (std::size_t row = FirstShownRow(); row < items.size(); ++row) {
      Rect r = RowRect(c, row);
      // The last pixel row belongs to the frame, so rows stop one short of the bottom, and a row
      // that only partly fits is cut there.
      if (r.top >= c->bounds.bottom - 1) break;
      r.bottom = std::min<SInt16>(r.bottom, SInt16(c->bounds.bottom - 1));
      const bool selected = IsSelected(items[row]);
      if (selected && fillHilite) {
        RGBForeColor(&kFill);
        PaintRect(&r);
      }
      for (const Column& column : columns) {
        Rect cell = CellRect(c, r, column);
        // Columns past the right edge come out with no width and are not asked for data.
        if (cell.left >= cell.right) continue;
        DrawCell(c, items[row], column, cell, selected, style);
      }
    }
    // Drawn last, over whatever the cells left at the edges.
    RGBForeColor(&kBorder);
    FrameRect(&c->bounds);
  }

  void DrawCell(ControlRef c, DataBrowserItemID item, const Column& column, const Rect& cell, bool selected,
                const TextStyle& style) {
    if (column.type == kDataBrowserCustomType) {
      // Without a drawing callback a custom cell shows just the row's background.
      if (custom.u.v1.drawItemCallback)
        custom.u.v1.drawItemCallback(c, item, column.property, selected ? DataBrowserItemState(kDataBrowserItemIsSelected) : 0, &cell, 32,
                                     true);
      // The program's callback may have changed the port's text settings, which the following
      // cells depend on.
      UseTextStyle(style);
      return;
    }
    // Asked for at each drawing, so a redraw is enough to show changed data.
    const OpaqueDataBrowserItemDataRef data = DataOf(c, item, column.property);
    if (column.type == kDataBrowserCheckboxType) {
      DrawCheckBox(cell, data.button);
      return;
    }
    Rect text = cell;
    text.left = SInt16(text.left + kTextInset);
    // An icon goes before the text, at its own size.
    if (data.icon && *data.icon) {
      const Rect b = (**data.icon).iconPMap.bounds;
      // Centres the icon vertically: a 16-pixel icon in a cell from 0 to 18 gets top 0 + (18 - 16)
      // / 2 = 1.
      const SInt16 top = SInt16(cell.top + (cell.bottom - cell.top - (b.bottom - b.top)) / 2);
      const Rect place{top, SInt16(cell.left + 3), SInt16(top + b.bottom - b.top), SInt16(cell.left + 3 + b.right - b.left)};
      PlotCIcon(&place, data.icon);
      text.left = SInt16(place.right + kTextInset);
    }
    // White is readable only on the filled highlight; in the other highlight style a selected row
    // keeps the normal text colour.
    RGBForeColor(selected && fillHilite ? &kWhite : &style.fore);
    DrawTextLine(data.text, text, teFlushLeft);
  }

  // One titled column is enough to give the list a header, which moves the rows down by
  // kHeaderHeight.
  bool HasHeader() const {
    return std::any_of(columns.begin(), columns.end(), [](const Column& column) { return !column.title.empty(); });
  }

  void DrawHeader(ControlRef c, const TextStyle& style) {
    const Rect header = HeaderRect(c);
    RGBForeColor(&kFaceLow);
    PaintRect(&header);
    RGBForeColor(&kBorder);
    MoveTo(header.left, SInt16(header.bottom - 1));
    LineTo(SInt16(header.right - 1), SInt16(header.bottom - 1));
    for (const Column& column : columns) {
      // The header runs on above the scroll bar while rows stop beside it, so a column that takes
      // the rest of the row has a wider title cell than data cells.
      const Rect cell = CellRect(c, header, column);
      if (cell.left >= cell.right) continue;
      RGBForeColor(&kBorder);
      MoveTo(SInt16(cell.right - 1), header.top);
      LineTo(SInt16(cell.right - 1), SInt16(header.bottom - 2));
      RGBForeColor(&style.fore);
      DrawTextLine(column.title, cell, teCenter);
    }
  }

  // One part stands for the whole list; Track works out the row and column from the point.
  ControlPartCode HitTest(ControlRef c, Point where) override {
    return PtInRect(where, &c->bounds) ? ControlPartCode(kControlLabelPart) : ControlPartCode(kControlNoPart);
  }

  ~ListView() override {
    // Timer and wheel handler were both installed with the control's address as their data, so
    // they must not outlive it.
    if (editTimer) RemoveEventLoopTimer(editTimer);
    if (wheel) RemoveEventHandler(wheel);
  }

  // A press first commits an open edit; then it selects the row under it,
  // toggles a mutable check box, or selects the row only when a custom
  // cell's hit test agrees; a plain click on a mutable text in the row that
  // was the only selected one asks for an edit; the press is followed to
  // its end.
  ControlPartCode Track(ControlRef c, Point start, ControlPartCode, ControlActionUPP) override {
    // A new press withdraws the edit an earlier click asked for, so the second click of a double
    // click keeps it from opening.
    pendingItem = kDataBrowserNoItem;
    // Remembered because a click that closes one edit must not ask for another below.
    const bool endedEdit = editItem != kDataBrowserNoItem;
    if (endedEdit) {
      EndEdit(c, true, false);
      // Committing runs the program's callback, which may dispose of the browser; this object
      // would be gone with it.
      if (!LiveControl(c)) return kControlNoPart;
    }
    DataBrowserItemID item = ItemAt(c, start);
    const Column* column = item != kDataBrowserNoItem ? ColumnAt(c, start) : nullptr;
    // Taken before Select changes the selection: the edit needs a click on a row that was already
    // the only one selected.
    const bool wasOnlySelected = selection.size() == 1 && selection.front() == item;
    if (column && column->type == kDataBrowserCheckboxType) {
      if (column->flags & kDataBrowserPropertyIsMutable) ToggleCheckBox(c, item, column->property);
      // From here on the click counts as hitting no row, so it neither selects nor takes part in a
      // double click.
      item = kDataBrowserNoItem;
    } else if (column && column->type == kDataBrowserCustomType && custom.u.v1.hitTestCallback) {
      const Rect cell = CellRect(c, RowRect(c, RowOf(item)), *column);
      // The mouse position as a rectangle one pixel on each side, the form the hit-test callback
      // takes.
      const Rect mouse{start.v, start.h, SInt16(start.v + 1), SInt16(start.h + 1)};
      if (!custom.u.v1.hitTestCallback(c, item, column->property, &cell, &mouse)) item = kDataBrowserNoItem;
    }
    const UInt32 now = TickCount();
    // The unsigned difference stays right when the tick count wraps: a click at 5 after one at
    // 0xFFFFFFFB is 10 ticks later.
    const bool twice = item != kDataBrowserNoItem && item == lastClicked && now - lastClickTicks <= GetDblTime();
    lastClicked = item;
    lastClickTicks = now;
    const UInt32 modifiers = GetCurrentKeyModifiers();
    if (item != kDataBrowserNoItem) {
      // Without kDataBrowserCmdTogglesSelection a command-click selects like a plain one.
      const bool toggle = cmdToggles && (modifiers & cmdKey);
      Select(c, {item}, toggle ? kDataBrowserItemsToggle : kDataBrowserItemsAssign);
      if (!LiveControl(c)) return kControlNoPart;
    }
    if (twice) {
      Notify(c, item, kDataBrowserItemDoubleClicked);
    } else if (wasOnlySelected && !endedEdit && !(modifiers & (cmdKey | shiftKey | optionKey | controlKey)) &&
               column && IsTextColumnType(column->type) && (column->flags & kDataBrowserPropertyIsMutable)) {
      AskForEdit(c, item, column->property);
    }
    Point where;
    bool cancelled = false;
    // Consumes the mouse events up to the release. Liveness is tested first because the
    // notifications above may have disposed of the browser.
    while (LiveControl(c) && NextTrackingPoint(c, &where, &cancelled)) {
    }
    return kControlNoPart;
  }

  // ---- In-place editing ----

  // The edit opens when the double-click time has passed with no other
  // click (EditTimerFired).
  void AskForEdit(ControlRef c, DataBrowserItemID item, DataBrowserPropertyID property) {
    // GetDblTime counts ticks of a sixtieth of a second and the timer wants seconds: 30 ticks
    // become 0.5.
    const EventTime delay = GetDblTime() / 60.0;
    // Interval 0 makes a timer that fires once. It is created at the first request and kept, and
    // later requests only set its next fire time. If it cannot be made, no edit is left pending.
    if (!editTimer && InstallEventLoopTimer(GetMainEventLoop(), delay, 0, EditTimerFired, c, &editTimer) != noErr) return;
    SetEventLoopTimerNextFireTime(editTimer, delay);
    pendingItem = item;
    pendingProperty = property;
  }

  // RowOf gives items.size() for an unknown item, hence the last comparison.
  bool CanEdit(DataBrowserItemID item, DataBrowserPropertyID property) const {
    const Column* column = FindColumn(property);
    return column && IsTextColumnType(column->type) && (column->flags & kDataBrowserPropertyIsMutable) &&
           item != kDataBrowserNoItem && RowOf(item) < items.size();
  }

  // The field over the cell, vertically centred in it.
  Rect FieldPlace(ControlRef c, DataBrowserItemID item, const Column& column) const {
    Rect cell = CellRect(c, RowRect(c, RowOf(item)), column);
    // A row 40 high gets a field of 20, starting 10 below the cell's top; a row of 18 is filled by
    // the field.
    const SInt16 height = std::min<SInt16>(kEditFieldHeight, SInt16(cell.bottom - cell.top));
    cell.top = SInt16(cell.top + (cell.bottom - cell.top - height) / 2);
    cell.bottom = SInt16(cell.top + height);
    return cell;
  }

  // The caller must have had a yes from CanEdit, as the column found here is used without a check.
  // When the field cannot be made, editItem stays as it was, which is how SetDataBrowserEditItem
  // notices.
  void OpenEdit(ControlRef c, DataBrowserItemID item, DataBrowserPropertyID property) {
    const Rect place = FieldPlace(c, item, *FindColumn(property));
    // One field serves every edit; a new one is made only when there is none yet or the earlier
    // one has been disposed of.
    if (!LiveControl(field)) {
      field = NewControl(c->window, &place, reinterpret_cast<ConstStr255Param>(""), false, 0, 0, 0,
                         kControlEditTextProc, 0);
      if (!field) return;
      // NewControl has put the field under the root. EmbedControl would refuse the browser, since
      // ListView reports no embedding feature, so the move is made directly.
      MoveIntoContainer(field, c);
      ControlKeyFilterUPP filter = EditFieldKeyFilter;
      SetControlData(field, kControlEntireControl, kControlKeyFilterTag, sizeof filter, &filter);
    }
    SetControlBounds(field, &place);
    // The field shows its text in the list's own style, taken afresh at each edit.
    field->style = c->style;
    const std::string text = DataOf(c, item, property).text;
    SetControlData(field, kControlEntireControl, kControlEditTextTextTag, Size(text.size()), text.data());
    editItem = item;
    editProperty = property;
    ShowControl(field);
    SetKeyboardFocus(c->window, field, kControlEditTextPart);
    SelectAllOfField();
    // Sub-controls draw after their embedder, so the field ends up on top of the redrawn rows.
    Draw1Control(c);
  }

  void SelectAllOfField() {
    // The end is the most a cell can hold, so the actual length need not be looked up.
    const ControlEditTextSelectionRec all{0, SInt16(kMaxCellText)};
    SetControlData(field, kControlEntireControl, kControlEditTextSelectionTag, sizeof all, &all);
  }

  std::string FieldText() const {
    char text[kMaxCellText];
    Size length = 0;
    GetControlData(field, kControlEntireControl, kControlEditTextTextTag, sizeof text, text, &length);
    // The reported length is that of the whole data, which can exceed what was copied: for 300
    // bytes, the 255 in the buffer are used.
    return std::string(text, std::size_t(std::min(length, kMaxCellText)));
  }

  // Commits (commit true: the callback is told the text) or cancels the
  // open edit. A text refused after a key stays in the field.
  void EndEdit(ControlRef c, bool commit, bool byKey) {
    // With no edit open this does nothing, so callers need not check first.
    if (editItem == kDataBrowserNoItem) return;
    const DataBrowserItemID item = editItem;
    if (commit && callbacks.u.v1.itemDataCallback) {
      OpaqueDataBrowserItemDataRef data;
      data.text = FieldText();
      // The final true tells the callback that data is being set; DataOf passes false to ask for
      // it.
      const OSStatus status = callbacks.u.v1.itemDataCallback(c, item, editProperty, &data, true);
      // The callback may have changed the list, even taken it away.
      if (!LiveControl(c) || editItem != item) return;
      // Only an edit ended by a key stays open on refusal. One ended by a click, a scroll or a
      // call closes whatever the status, and the list then shows what the program still holds.
      if (status != noErr && byKey) {
        // Puts back data.text rather than the typed text, so a correction the callback made in the
        // record shows in the field.
        SetControlData(field, kControlEntireControl, kControlEditTextTextTag,
                       Size(std::min<std::size_t>(data.text.size(), kMaxCellText)), data.text.data());
        SelectAllOfField();
        Draw1Control(field);
        return;
      }
    }
    CloseEdit(c);
  }

  void CloseEdit(ControlRef c) {
    // Cleared before the focus moves, so code that runs on the way finds no edit open and EndEdit
    // returns at once.
    editItem = kDataBrowserNoItem;
    editProperty = kDataBrowserItemNoProperty;
    if (!LiveControl(field)) return;
    SetKeyboardFocus(c->window, field, kControlFocusNoPart);
    // Hidden rather than disposed of: OpenEdit uses the same field again.
    HideControl(field);
    Draw1Control(c);
  }

  // Return and Enter commit, Escape cancels; printable keys pass while the
  // text has room.
  ControlKeyFilterResult FieldKey(ControlRef c, SInt16 charCode) {
    // Works as the field's key filter: a blocked key has been dealt with here, a passed one goes
    // on to the field's own handling.
    switch (charCode) {
      case kCellReturnChar:
      case kCellEnterChar: EndEdit(c, true, true); return kControlKeyFilterBlockKey;
      case kCellEscapeChar: EndEdit(c, false, true); return kControlKeyFilterBlockKey;
      default: break;
    }
    // Control characters and Delete pass even when the text is full, as they do not add a
    // printable character.
    if (charCode < 0x20 || charCode == 0x7F) return kControlKeyFilterPassKey;
    ControlEditTextSelectionRec selection{};
    GetControlData(field, kControlEntireControl, kControlEditTextSelectionTag, sizeof selection, &selection, nullptr);
    // The selected text is about to be replaced, so it does not count: 255 bytes with 1 selected
    // leave 254, and the key passes; with none selected it is blocked.
    const bool full = Size(FieldText().size()) - (selection.selEnd - selection.selStart) >= kMaxCellText;
    return full ? kControlKeyFilterBlockKey : kControlKeyFilterPassKey;
  }

  // The callback is told the value the click gives (on becomes off, off or
  // mixed become on).
  void ToggleCheckBox(ControlRef c, DataBrowserItemID item, DataBrowserPropertyID property) {
    OpaqueDataBrowserItemDataRef data = DataOf(c, item, property);
    // Changes just this temporary record. The list stores no check state, so if the program does
    // not accept the value, the redraw below shows its old one.
    data.button = data.button == kThemeButtonOn ? kThemeButtonOff : kThemeButtonOn;
    if (callbacks.u.v1.itemDataCallback) callbacks.u.v1.itemDataCallback(c, item, property, &data, true);
    if (LiveControl(c)) Draw1Control(c);
  }

  Rect HeaderRect(ControlRef c) const {
    return Rect{SInt16(c->bounds.top + 1), SInt16(c->bounds.left + 1), SInt16(c->bounds.top + 1 + kHeaderHeight),
                SInt16(c->bounds.right - 1)};
  }

  // The part of a row (or the header) that a column covers.
  Rect CellRect(ControlRef c, const Rect& row, const Column& column) const {
    // With columns of 60 and 0x7FFF in a row from 1 to 200, the cells are 1 to 61 and 61 to 200.
    // The sum is made in 32 bits because 61 + 32767 would not fit an SInt16.
    SInt16 left = row.left;
    for (const Column& other : columns) {
      const SInt16 right = SInt16(std::min<SInt32>(SInt32(left) + other.width, row.right));
      // Compares addresses, so the column passed in must be an element of columns, not a copy.
      if (&other == &column) return Rect{row.top, left, row.bottom, right};
      left = right;
    }
    return Rect{0, 0, 0, 0};
  }

  const Column* ColumnAt(ControlRef c, Point where) const {
    // A strip one pixel high at the mouse; only the horizontal limits matter for finding the
    // column.
    const Rect row{where.v, SInt16(c->bounds.left + 1), SInt16(where.v + 1), SInt16(c->bounds.right - 1)};
    for (const Column& column : columns) {
      const Rect cell = CellRect(c, row, column);
      if (where.h >= cell.left && where.h < cell.right) return &column;
    }
    return nullptr;
  }

  const Column* FindColumn(DataBrowserPropertyID property) const {
    for (const Column& column : columns)
      if (column.property == property) return &column;
    return nullptr;
  }

  // Gives items.size() when the item is not in the list; callers compare against that.
  std::size_t RowOf(DataBrowserItemID item) const {
    return std::size_t(std::find(items.begin(), items.end(), item) - items.begin());
  }

  // Rows scrolled above the view lie above its top.
  Rect RowRect(ControlRef c, std::size_t row) const {
    // With row 3 shown first and rows 18 high, row 5 starts 36 below RowsTop and row 1 starts 36
    // above it.
    const SInt16 top = SInt16(RowsTop(c) + (SInt32(row) - SInt32(FirstShownRow())) * rowHeight);
    return Rect{top, SInt16(c->bounds.left + 1), SInt16(top + rowHeight), RowsRight(c)};
  }

  // ---- Scrolling ----

  SInt16 RowsTop(ControlRef c) const { return SInt16(c->bounds.top + 1 + (HasHeader() ? kHeaderHeight : 0)); }
  SInt16 RowsRight(ControlRef c) const { return SInt16(c->bounds.right - 1 - (bar ? kScrollBarWidth : 0)); }

  // The bar's value is the sole record of the scroll position, so a list without a bar starts at
  // row 0.
  std::size_t FirstShownRow() const { return LiveControl(bar) ? std::size_t(std::max<SInt32>(bar->value, 0)) : 0; }

  // The rows shown whole.
  SInt32 WholeRows(ControlRef c) const { return std::max<SInt32>((c->bounds.bottom - 1 - RowsTop(c)) / rowHeight, 1); }

  // The bar lies along the right edge under the titles; its range lets the
  // last row come into view whole.
  void PlaceScrollBar(ControlRef c) {
    if (!LiveControl(bar)) return;
    // Written straight into the record, without drawing: Draw calls this and the bar is drawn
    // after it as a sub-control.
    bar->bounds = Rect{RowsTop(c), RowsRight(c), SInt16(c->bounds.bottom - 1), SInt16(c->bounds.right - 1)};
    bar->minimum = 0;
    // 20 items with 6 whole rows in view give a maximum of 14, which shows rows 14 to 19. A list
    // that fits gets 0.
    bar->maximum = std::max<SInt32>(SInt32(items.size()) - WholeRows(c), 0);
    // Brings the value back into range when items have been removed or the view has grown.
    bar->value = std::clamp(bar->value, bar->minimum, bar->maximum);
  }

  // Shows the rows from `first` on; an open edit is committed first, as
  // its row moves away from the field.
  void ScrollTo(ControlRef c, SInt32 first) {
    if (!LiveControl(bar)) return;
    // The range may be out of date since the last drawing, and the clamp below depends on it.
    PlaceScrollBar(c);
    first = std::clamp(first, bar->minimum, bar->maximum);
    // Returning here also leaves an open edit alone when the list is already at its limit.
    if (first == bar->value) return;
    EndEdit(c, true, false);
    // Committing ran the program's callback, which may have disposed of the browser or turned its
    // scroll bar off.
    if (!LiveControl(c) || !LiveControl(bar)) return;
    bar->value = first;
    Draw1Control(c);
  }

  // Scrolls the least that shows the row whole.
  void Reveal(ControlRef c, std::size_t row) {
    if (!LiveControl(bar)) return;
    // With rows 3 to 8 in view, row 10 scrolls to 10 - 6 + 1 = 5, row 1 scrolls to 1, and row 5
    // moves nothing.
    const SInt32 first = SInt32(FirstShownRow()), shown = WholeRows(c), at = SInt32(row);
    if (at < first)
      ScrollTo(c, at);
    else if (at >= first + shown)
      ScrollTo(c, at - shown + 1);
  }

  void WantScrollBar(ControlRef c, bool wanted) {
    if (wanted == (bar != nullptr)) return;
    if (!wanted) {
      DisposeControl(bar);
      // Cleared before the redraw, because RowsRight keeps space for the bar as long as this is
      // set.
      bar = nullptr;
      if (wheel) RemoveEventHandler(wheel);
      wheel = nullptr;
      Draw1Control(c);
      return;
    }
    // The bar's width is subtracted by hand: bar is still null, so RowsRight would not allow for
    // it yet.
    const Rect place{RowsTop(c), SInt16(c->bounds.right - 1 - kScrollBarWidth), SInt16(c->bounds.bottom - 1),
                     SInt16(c->bounds.right - 1)};
    bar = NewControl(c->window, &place, reinterpret_cast<ConstStr255Param>(""), false, 0, 0, 0,
                     kControlScrollBarLiveProc, 0);
    if (!bar) return;
    // Moved directly, as for the edit field, because ListView does not announce that it can embed.
    // The bar was made invisible and is shown only once it is in place.
    MoveIntoContainer(bar, c);
    SetControlAction(bar, ScrollBarAction);
    ShowControl(bar);
    static const EventTypeSpec kWheel{kEventClassMouse, kEventMouseWheelMoved};
    // The handler sits on the window and so hears the wheel outside the list too; WheelOverList
    // tests the position itself.
    InstallWindowEventHandler(c->window, WheelOverList, 1, &kWheel, c, &wheel);
    Draw1Control(c);
  }

  // Covers the rows from the first shown to the bottom edge. A point in the header or on the
  // scroll bar lies in no row and gives kDataBrowserNoItem.
  DataBrowserItemID ItemAt(ControlRef c, Point where) const {
    for (std::size_t row = FirstShownRow(); row < items.size(); ++row) {
      const Rect r = RowRect(c, row);
      if (r.top >= c->bounds.bottom - 1) break;
      if (PtInRect(where, &r)) return items[row];
    }
    return kDataBrowserNoItem;
  }

  bool IsSelected(DataBrowserItemID item) const {
    return std::find(selection.begin(), selection.end(), item) != selection.end();
  }

  OpaqueDataBrowserItemDataRef DataOf(ControlRef c, DataBrowserItemID item, DataBrowserPropertyID property) const {
    // Starts out with empty text, no icon and the button off, which is what a cell shows when the
    // program has no callback or leaves the record untouched.
    OpaqueDataBrowserItemDataRef data;
    if (callbacks.u.v1.itemDataCallback) callbacks.u.v1.itemDataCallback(c, item, property, &data, false);
    return data;
  }

  // The program may do anything in its callback, including disposing of the browser, so callers
  // that go on using c have to test it again.
  void Notify(ControlRef c, DataBrowserItemID item, DataBrowserItemNotification message) const {
    if (callbacks.u.v1.itemNotificationCallback) callbacks.u.v1.itemNotificationCallback(c, item, message);
  }

  // Changes the selection and tells the program of every item whose state
  // changed, then that the set changed. A list whose selection may never
  // be empty keeps it when the change would leave none.
  void Select(ControlRef c, std::vector<DataBrowserItemID> chosen, DataBrowserSetOption operation) {
    std::vector<DataBrowserItemID> next;
    // Walking items rather than chosen keeps the result in row order, counts repeated names once
    // and drops those not in the list.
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
      // When only one may be selected, the topmost candidate wins: assigning rows 2 and 4 selects
      // row 2.
      if (on && (selectOnlyOne && !next.empty())) on = false;
      if (on) next.push_back(item);
    }
    if (next.empty() && neverEmpty && !selection.empty()) return;
    // No change means no redraw and no notifications.
    if (next == selection) return;
    // An edit waiting on its timer depended on the old selection.
    pendingItem = kDataBrowserNoItem;
    // Kept so that the notifications below can be worked out by comparing old and new.
    const std::vector<DataBrowserItemID> before = selection;
    selection = next;
    // The new selection is on screen before the program hears of it.
    if (LiveControl(c)) Draw1Control(c);
    for (DataBrowserItemID item : before)
      if (!IsSelected(item)) Notify(c, item, kDataBrowserItemDeselected);
    for (DataBrowserItemID item : selection)
      if (std::find(before.begin(), before.end(), item) == before.end()) Notify(c, item, kDataBrowserItemSelected);
    Notify(c, kDataBrowserNoItem, kDataBrowserSelectionSetChanged);
  }

  std::vector<DataBrowserItemID> items;  // row order
  // A subset of items in the same order; Select rebuilds it and RemoveDataBrowserItems takes
  // removed items out.
  std::vector<DataBrowserItemID> selection;
  DataBrowserCallbacks callbacks{};
  DataBrowserCustomCallbacks custom{};
  std::vector<Column> columns;  // left to right
  UInt16 rowHeight = kDefaultRowHeight;
  bool selectOnlyOne = false;
  bool cmdToggles = false;
  bool neverEmpty = false;
  bool fillHilite = true;
  // A press that hits no row resets this, so clicks on one row with such a press between them do
  // not make a double click.
  DataBrowserItemID lastClicked = kDataBrowserNoItem;
  UInt32 lastClickTicks = 0;
  // The edit field (made at the first edit, embedded in the browser, hidden
  // between edits), the cell it edits, and the cell a click asked to edit.
  ControlRef field = nullptr;
  // kDataBrowserNoItem means that no edit is open; the other methods test this, not whether the
  // field exists.
  DataBrowserItemID editItem = kDataBrowserNoItem;
  DataBrowserPropertyID editProperty = kDataBrowserItemNoProperty;
  DataBrowserItemID pendingItem = kDataBrowserNoItem;
  DataBrowserPropertyID pendingProperty = kDataBrowserItemNoProperty;
  EventLoopTimerRef editTimer = nullptr;
  ControlRef bar = nullptr;  // the vertical scroll bar; its value is the first row shown
  // Installed and removed together with the bar.
  EventHandlerRef wheel = nullptr;
};

// Null for a control that is not live and for one of another kind, which the public calls turn
// into paramErr.
ListView* ViewOf(ControlRef browser) {
  ControlRef c = LiveControl(browser);
  return c ? dynamic_cast<ListView*>(c->def.get()) : nullptr;
}

ControlKeyFilterResult EditFieldKeyFilter(ControlRef field, SInt16*, SInt16* charCode, EventModifiers*) {
  // OpenEdit embedded the field in the browser, so the field's embedder leads back to the view.
  ControlRef browser = LiveControl(field) ? field->super : nullptr;
  ListView* v = ViewOf(browser);
  if (!v || !charCode || v->field != field) return kControlKeyFilterPassKey;
  // Keeps the low byte alone, giving a character code from 0 to 255.
  return v->FieldKey(browser, SInt16(*charCode & 0xFF));
}

// The click that asked for the edit was not the first of a double click:
// the edit opens when its row is still the only one selected.
void EditTimerFired(EventLoopTimerRef, void* browser) {
  auto c = static_cast<ControlRef>(browser);
  ListView* v = ViewOf(c);
  if (!v || v->pendingItem == kDataBrowserNoItem) return;
  const DataBrowserItemID item = v->pendingItem;
  // Cleared first, so one click leads to one attempt at most, whether or not the conditions below
  // hold.
  v->pendingItem = kDataBrowserNoItem;
  // All of this is tested again because the delay left time for the row, the column or the
  // selection to change, or for another edit to open.
  if (v->editItem == kDataBrowserNoItem && v->CanEdit(item, v->pendingProperty) && v->selection.size() == 1 &&
      v->selection.front() == item && IsControlVisible(c) && IsControlActive(c))
    v->OpenEdit(c, item, v->pendingProperty);
}

// A press in the bar's arrows moves a row, in its track a view of whole
// rows; its live thumb has set the first row already.
void ScrollBarAction(ControlRef bar, ControlPartCode part) {
  ControlRef c = LiveControl(bar) ? bar->super : nullptr;
  ListView* v = ViewOf(c);
  if (!v || v->bar != bar) return;
  // A page is one row less than the whole rows, so one row stays in view for orientation: 6 rows
  // give 5. It is at least 1, so a low view still moves.
  const SInt32 page = std::max<SInt32>(v->WholeRows(c) - 1, 1);
  SInt32 first = bar->value;
  switch (part) {
    case kControlUpButtonPart: --first; break;
    case kControlDownButtonPart: ++first; break;
    case kControlPageUpPart: first -= page; break;
    case kControlPageDownPart: first += page; break;
    // The value has already changed, so ScrollTo would find nothing to do and return without
    // drawing; the redraw is made here instead.
    case kControlIndicatorPart: Draw1Control(c); return;
    default: return;
  }
  // first may be out of range at either end; ScrollTo pins it.
  v->ScrollTo(c, first);
}

// The wheel over the list scrolls it; elsewhere in the window it is left
// to the window's other handlers.
OSStatus WheelOverList(EventHandlerCallRef, EventRef event, void* browser) {
  auto c = static_cast<ControlRef>(browser);
  ListView* v = ViewOf(c);
  if (!v || !IsControlVisible(c) || !IsControlActive(c)) return eventNotHandledErr;
  // The starting value decides when the event carries no axis: it is then treated as horizontal
  // and not handled.
  EventMouseWheelAxis axis = kEventMouseWheelAxisX;
  SInt32 delta = 0;
  Point where{};
  GetEventParameter(event, kEventParamMouseWheelAxis, typeMouseWheelAxis, nullptr, sizeof axis, nullptr, &axis);
  GetEventParameter(event, kEventParamMouseWheelDelta, typeSInt32, nullptr, sizeof delta, nullptr, &delta);
  if (GetEventParameter(event, kEventParamMouseLocation, typeQDPoint, nullptr, sizeof where, nullptr, &where) != noErr)
    GetGlobalMouse(&where);
  if (axis != kEventMouseWheelAxisY) return eventNotHandledErr;
  {
    // GlobalToLocal converts for the current port, so the window's port must be current here.
    const ControlPortScope scope(c);
    GlobalToLocal(&where);
  }
  if (!PtInRect(where, &c->bounds)) return eventNotHandledErr;
  // A positive delta moves toward the first row, hence the subtraction. The event counts as
  // handled even when the list is already at its end.
  v->ScrollTo(c, SInt32(v->FirstShownRow()) - delta * kTBWheelScrollLines);
  return noErr;
}

}  // namespace

OSStatus CreateDataBrowserControl(WindowRef window, const Rect* boundsRect, DataBrowserViewStyle style,
                                  ControlRef* outControl) {
  if (!outControl || !boundsRect || style != kDataBrowserListView) return paramErr;
  *outControl = nullptr;
  // Created invisible as a user pane, so nothing shows until the definition has been replaced by a
  // ListView; ShowControl comes after that.
  ControlRef c = NewControl(window, boundsRect, reinterpret_cast<ConstStr255Param>(""), false, 0, 0, 0,
                            kControlUserPaneProc, 0);
  if (!c) return paramErr;
  c->def = std::make_unique<ListView>();
  ShowControl(c);
  *outControl = c;
  return noErr;
}

// Clears the whole structure, so callbacks the program does not set stay null, which the list view
// tests for before calling.
OSStatus InitDataBrowserCallbacks(DataBrowserCallbacks* callbacks) {
  if (!callbacks) return paramErr;
  *callbacks = DataBrowserCallbacks{};
  callbacks->version = kDataBrowserLatestCallbacks;
  return noErr;
}

OSStatus SetDataBrowserCallbacks(ControlRef browser, const DataBrowserCallbacks* callbacks) {
  ListView* v = ViewOf(browser);
  if (!v || !callbacks) return paramErr;
  // The structure is copied, so the caller's need not outlive the call. The list is not redrawn
  // here.
  v->callbacks = *callbacks;
  return noErr;
}

OSStatus InitDataBrowserCustomCallbacks(DataBrowserCustomCallbacks* callbacks) {
  if (!callbacks) return paramErr;
  *callbacks = DataBrowserCustomCallbacks{};
  callbacks->version = kDataBrowserLatestCallbacks;
  return noErr;
}

OSStatus SetDataBrowserCustomCallbacks(ControlRef browser, const DataBrowserCustomCallbacks* callbacks) {
  ListView* v = ViewOf(browser);
  if (!v || !callbacks) return paramErr;
  v->custom = *callbacks;
  return noErr;
}

OSStatus AddDataBrowserListViewColumn(ControlRef browser, const DataBrowserListViewColumnDesc* column,
                                      DataBrowserTableViewColumnIndex) {
  ListView* v = ViewOf(browser);
  // A property already shown in a column is refused, since FindColumn tells columns apart by it.
  if (!v || !column || v->FindColumn(column->propertyDesc.propertyID)) return paramErr;
  const DataBrowserPropertyType type = column->propertyDesc.propertyType;
  if (type != kDataBrowserTextType && type != kDataBrowserIconAndTextType && type != kDataBrowserCheckboxType &&
      type != kDataBrowserCustomType)
    return paramErr;
  // Width 0 becomes 0x7FFF, the rest of the row, and larger values are capped there to fit an
  // SInt16. New columns go to the right end whatever position was asked for.
  const UInt16 width = column->headerBtnDesc.minimumWidth;
  v->columns.push_back(Column{column->propertyDesc.propertyID, type, column->propertyDesc.propertyFlags,
                              width ? SInt16(std::min<UInt16>(width, 0x7FFF)) : SInt16(0x7FFF),
                              PascalText(column->headerBtnDesc.titleString)});
  Draw1Control(browser);
  return noErr;
}

OSStatus SetDataBrowserTableViewRowHeight(ControlRef browser, UInt16 height) {
  ListView* v = ViewOf(browser);
  // Zero is refused because WholeRows divides by the row height.
  if (!v || height == 0) return paramErr;
  v->rowHeight = height;
  Draw1Control(browser);
  return noErr;
}

OSStatus SetDataBrowserSelectionFlags(ControlRef browser, DataBrowserSelectionFlags flags) {
  ListView* v = ViewOf(browser);
  if (!v) return paramErr;
  // The flags act on later changes of the selection; what is selected now is not trimmed to fit
  // them.
  v->selectOnlyOne = flags & kDataBrowserSelectOnlyOne;
  v->cmdToggles = flags & kDataBrowserCmdTogglesSelection;
  v->neverEmpty = flags & kDataBrowserNeverEmptySelectionSet;
  return noErr;
}

// Only the vertical setting has an effect; the horizontal one is ignored.
OSStatus SetDataBrowserHasScrollBars(ControlRef browser, Boolean, Boolean vertical) {
  ListView* v = ViewOf(browser);
  if (!v) return paramErr;
  v->WantScrollBar(browser, vertical);
  return noErr;
}

OSStatus SetDataBrowserTableViewHiliteStyle(ControlRef browser, DataBrowserTableViewHiliteStyle style) {
  ListView* v = ViewOf(browser);
  if (!v) return paramErr;
  // Any style other than the filled one turns the fill off. The change shows at the next drawing.
  v->fillHilite = style == kDataBrowserTableViewFillHilite;
  return noErr;
}

OSStatus AddDataBrowserItems(ControlRef browser, DataBrowserItemID container, UInt32 numItems,
                             const DataBrowserItemID* items, DataBrowserPropertyID) {
  ListView* v = ViewOf(browser);
  // The list is flat, so kDataBrowserNoItem is the one container accepted.
  if (!v || container != kDataBrowserNoItem || (numItems && !items)) return paramErr;
  for (UInt32 i = 0; i < numItems; ++i) {
    // Item IDs stay unique, which RowOf and the selection depend on; repeats are passed over
    // without an error.
    if (items[i] == kDataBrowserNoItem || std::count(v->items.begin(), v->items.end(), items[i])) continue;
    v->items.push_back(items[i]);
    // The item is already in the list when the program hears of it. The redraw waits until all
    // have been added.
    v->Notify(browser, items[i], kDataBrowserItemAdded);
  }
  Draw1Control(browser);
  return noErr;
}

OSStatus RemoveDataBrowserItems(ControlRef browser, DataBrowserItemID container, UInt32 numItems,
                                const DataBrowserItemID* items, DataBrowserPropertyID) {
  ListView* v = ViewOf(browser);
  if (!v || container != kDataBrowserNoItem || (numItems && !items)) return paramErr;
  // A count of 0 means every item. It is a copy because v->items shrinks inside the loop.
  const std::vector<DataBrowserItemID> gone = numItems ? std::vector<DataBrowserItemID>(items, items + numItems) : v->items;
  for (DataBrowserItemID item : gone) {
    auto at = std::find(v->items.begin(), v->items.end(), item);
    if (at == v->items.end()) continue;
    v->items.erase(at);
    v->selection.erase(std::remove(v->selection.begin(), v->selection.end(), item), v->selection.end());
    if (v->pendingItem == item) v->pendingItem = kDataBrowserNoItem;
    // Closes the edit without committing, as its row no longer exists.
    if (v->editItem == item) v->CloseEdit(browser);
    // A removed item that was selected gets this notification alone, without one for being
    // deselected.
    v->Notify(browser, item, kDataBrowserItemRemoved);
  }
  Draw1Control(browser);
  return noErr;
}

OSStatus UpdateDataBrowserItems(ControlRef browser, DataBrowserItemID container, UInt32, const DataBrowserItemID*,
                                DataBrowserPropertyID, DataBrowserPropertyID) {
  if (!ViewOf(browser) || container != kDataBrowserNoItem) return paramErr;
  // Redraws the whole list whichever items were named; drawing asks the program for the data
  // again.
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

OSStatus GetDataBrowserItems(ControlRef browser, DataBrowserItemID container, Boolean, DataBrowserItemState state,
                              Handle items) {
  ListView* v = ViewOf(browser);
  if (!v || !items || container != kDataBrowserNoItem) return paramErr;
  // States other than kDataBrowserItemIsSelected are not told apart: they give the full list.
  const std::vector<DataBrowserItemID>& chosen = state == kDataBrowserItemIsSelected ? v->selection : v->items;
  SetHandleSize(items, Size(chosen.size() * sizeof(DataBrowserItemID)));
  if (MemError() != noErr) return MemError();
  // The handle is dereferenced only now, because resizing may have moved its block.
  if (!chosen.empty()) std::memcpy(*items, chosen.data(), chosen.size() * sizeof(DataBrowserItemID));
  return noErr;
}

OSStatus GetDataBrowserSelectionAnchor(ControlRef browser, DataBrowserItemID* first, DataBrowserItemID* last) {
  ListView* v = ViewOf(browser);
  if (!v) return paramErr;
  // The selection is kept in row order, so first and last are the topmost and lowest selected
  // rows. With none selected both come out as kDataBrowserNoItem.
  const bool any = !v->selection.empty();
  if (first) *first = any ? v->selection.front() : kDataBrowserNoItem;
  if (last) *last = any ? v->selection.back() : kDataBrowserNoItem;
  return noErr;
}

OSStatus SetDataBrowserSelectedItems(ControlRef browser, UInt32 numItems, const DataBrowserItemID* items,
                                     DataBrowserSetOption operation) {
  ListView* v = ViewOf(browser);
  if (!v || (numItems && !items)) return paramErr;
  // An empty set with kDataBrowserItemsAssign clears the selection, unless the list must keep one.
  // IDs not in the list are ignored by Select.
  v->Select(browser, std::vector<DataBrowserItemID>(items, items + numItems), operation);
  return noErr;
}

OSStatus RevealDataBrowserItem(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID,
                               DataBrowserRevealOptions) {
  ListView* v = ViewOf(browser);
  if (!v) return paramErr;
  const std::size_t row = v->RowOf(item);
  if (item == kDataBrowserNoItem || row >= v->items.size()) return paramErr;
  // Without a scroll bar nothing moves, and the call still succeeds.
  v->Reveal(browser, row);
  return noErr;
}

Boolean IsDataBrowserItemSelected(ControlRef browser, DataBrowserItemID item) {
  ListView* v = ViewOf(browser);
  return v && v->IsSelected(item);
}

OSStatus SetDataBrowserItemDataText(DataBrowserItemDataRef itemData, CFStringRef theData) {
  if (!itemData || !theData) return paramErr;
  Str255 text{};
  // Text longer than the 255 bytes a Str255 holds fails here, and the record keeps its earlier
  // text.
  if (!CFStringGetPascalString(theData, text, sizeof text, kCFStringEncodingMacRoman)) return paramErr;
  itemData->text.assign(reinterpret_cast<const char*>(text + 1), text[0]);
  return noErr;
}

// The string is created for the caller, who has to release it.
OSStatus GetDataBrowserItemDataText(DataBrowserItemDataRef itemData, CFStringRef* theData) {
  if (!itemData || !theData) return paramErr;
  *theData = CFStringCreateWithBytes(nullptr, reinterpret_cast<const UInt8*>(itemData->text.data()),
                                     CFIndex(itemData->text.size()), kCFStringEncodingMacRoman, false);
  return *theData ? OSStatus(noErr) : OSStatus(memFullErr);
}

OSStatus SetDataBrowserItemDataButtonValue(DataBrowserItemDataRef itemData, ThemeButtonValue theData) {
  if (!itemData) return paramErr;
  itemData->button = theData;
  return noErr;
}

OSStatus GetDataBrowserItemDataButtonValue(DataBrowserItemDataRef itemData, ThemeButtonValue* theData) {
  if (!itemData || !theData) return paramErr;
  *theData = itemData->button;
  return noErr;
}

OSStatus SetDataBrowserItemDataIcon(DataBrowserItemDataRef itemData, CIcon** theData) {
  if (!itemData) return paramErr;
  // Keeps the handle as given, without copying the icon; it must stay valid until DrawCell has
  // plotted it.
  itemData->icon = theData;
  return noErr;
}

void TBGetDataBrowserItemRect(ControlRef browser, DataBrowserItemID item, Rect* rowRect) {
  if (!rowRect) return;
  *rowRect = Rect{0, 0, 0, 0};
  ListView* v = ViewOf(browser);
  if (!v) return;
  auto at = std::find(v->items.begin(), v->items.end(), item);
  // For a row scrolled out of view the rectangle lies outside the browser's bounds; an unknown
  // item leaves it empty.
  if (at != v->items.end()) *rowRect = v->RowRect(browser, std::size_t(at - v->items.begin()));
}

void TBGetDataBrowserCellRect(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                              Rect* cellRect) {
  if (!cellRect) return;
  *cellRect = Rect{0, 0, 0, 0};
  ListView* v = ViewOf(browser);
  const Column* column = v ? v->FindColumn(property) : nullptr;
  if (!column) return;
  Rect row;
  TBGetDataBrowserItemRect(browser, item, &row);
  // Row heights are never 0, so an empty row rectangle means that the item was not found.
  if (row.bottom > row.top) *cellRect = v->CellRect(browser, row, *column);
}

OSStatus SetDataBrowserEditItem(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property) {
  ListView* v = ViewOf(browser);
  if (!v) return paramErr;
  // A call from the program overrides an edit still waiting on its timer.
  v->pendingItem = kDataBrowserNoItem;
  if (item == kDataBrowserNoItem) {
    v->EndEdit(browser, true, false);
    return noErr;
  }
  // Tested before the commit, so a request that cannot be met leaves the open edit as it is.
  if (!v->CanEdit(item, property)) return paramErr;
  v->EndEdit(browser, true, false);
  // The commit ran the program's callback, which may have removed the browser, the item or its
  // place in the list; both are looked up afresh.
  v = ViewOf(browser);
  if (!v || !v->CanEdit(item, property)) return paramErr;
  v->OpenEdit(browser, item, property);
  // OpenEdit returns nothing; if the field could not be made, editItem still says that no edit is
  // open.
  return v->editItem == item ? OSStatus(noErr) : OSStatus(memFullErr);
}

OSStatus GetDataBrowserEditItem(ControlRef browser, DataBrowserItemID* item, DataBrowserPropertyID* property) {
  ListView* v = ViewOf(browser);
  if (!v) return paramErr;
  // kDataBrowserNoItem tells the caller that no edit is open; an edit still waiting on the timer
  // is not reported.
  if (item) *item = v->editItem;
  if (property) *property = v->editProperty;
  return noErr;
}

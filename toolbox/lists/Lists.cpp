// SPDX-License-Identifier: GPL-3.0-or-later
// Lists: geometry, cells with their bytes and selection marks, clicks and
// drawing; see Lists.h.

#include <toolbox/Controls.h>
#include <toolbox/Lists.h>
#include <toolbox/Memory.h>

#include <algorithm>
#include <initializer_list>
#include <new>
#include <string>
#include <vector>

namespace {

// One cell's bytes and mark, row by row.
struct CellData {
  std::string bytes;
  bool selected = false;
};
using CellTable = std::vector<CellData>;

// Gate for the public calls: yields the record, or null for a null or invalid handle or one whose
// block is not exactly a ListRec in size.
ListPtr ListOf(ListHandle list) {
  Handle h = reinterpret_cast<Handle>(list);
  if (!list || !IsHandleValid(h) || GetHandleSize(h) != Size(sizeof(ListRec))) return nullptr;
  return *list;
}

// Cells needed to cover `pixels`, the last one perhaps in part.
SInt16 CellsCovering(SInt16 pixels, SInt16 cell) { return cell > 0 && pixels > 0 ? SInt16((pixels + cell - 1) / cell) : 0; }

// Scroll range: the cells beyond those that fit whole in the view.
SInt16 ScrollMaximum(SInt16 cells, SInt16 pixels, SInt16 cell) {
  // Only whole cells count here, unlike in CellsCovering: ten rows of 16 pixels in a 100-pixel
  // view give 6 whole and a maximum of 4, while 7 are partly visible. A cell size of 0 gives no
  // scroll range.
  const int whole = cell > 0 ? pixels / cell : cells;
  return SInt16(cells > whole ? cells - whole : 0);
}

// Value and minimum start at 0, so a bar counts cells scrolled past the start of dataBounds, not
// cell numbers.
ControlRef NewScrollBar(WindowRef window, const Rect& bounds, SInt16 maximum) {
  return NewControl(window, &bounds, reinterpret_cast<ConstStr255Param>("\0"), true, 0, 0, maximum, scrollBarProc, 0);
}

// Needs a non-null cells; LNew hands out a list only once its table exists.
CellTable& CellsOf(ListPtr l) { return *static_cast<CellTable*>(l->cells); }
SInt16 Rows(const ListRec& l) { return SInt16(l.dataBounds.bottom - l.dataBounds.top); }
SInt16 Columns(const ListRec& l) { return SInt16(l.dataBounds.right - l.dataBounds.left); }

bool Inside(const ListRec& l, Cell c) {
  return c.v >= l.dataBounds.top && c.v < l.dataBounds.bottom && c.h >= l.dataBounds.left && c.h < l.dataBounds.right;
}

// Cells are stored row by row, counted from dataBounds' corner: with three columns and bounds
// starting at (0, 0), cell (2, 1) is at 2 * 3 + 1 = 7. The pointer holds only until rows are
// inserted or removed. Null outside the list.
CellData* CellAt(ListPtr l, Cell c) {
  if (!Inside(*l, c)) return nullptr;
  return &CellsOf(l)[std::size_t((c.v - l->dataBounds.top) * Columns(*l) + (c.h - l->dataBounds.left))];
}

// The rows below the view follow the vertical bar; its range covers them.
void SyncScrolling(ListPtr l) {
  const SInt16 viewHeight = SInt16(l->rView.bottom - l->rView.top);
  SInt16 top = l->dataBounds.top;
  if (l->vScroll && IsValidControlHandle(l->vScroll)) {
    // The maximum is set before the value is read, so top takes in any change the control makes to
    // its value to fit the new range.
    SetControlMaximum(l->vScroll, ScrollMaximum(Rows(*l), viewHeight, l->cellSize.v));
    top = SInt16(top + GetControlValue(l->vScroll));
  }
  l->visible.top = top;
  // May run past the last row of a short list; LUpdate stops at dataBounds.
  l->visible.bottom = SInt16(top + CellsCovering(viewHeight, l->cellSize.v));
}

// Drawing paints the cell afresh and then inverts it if selected. Highlighting only inverts, which
// serves both selecting and deselecting, but relies on the screen showing the opposite state
// beforehand.
void StandardCellDraw(SInt16 message, Boolean selected, Rect* r, Cell cell, SInt16, SInt16, ListHandle list) {
  if (message != lDrawMsg && message != lHiliteMsg) return;
  if (message == lDrawMsg) {
    EraseRect(r);
    char text[256];
    // In: the room in text; out: the bytes copied. Longer cells are drawn cut to 256 bytes.
    SInt16 length = sizeof text;
    LGetCell(text, &length, cell, list);
    FontInfo font{};
    GetFontInfo(&font);
    const SInt16 height = SInt16(font.ascent + font.descent);
    // Centres the line and moves to its baseline: in a 20-pixel cell, ascent 9 and descent 3 give
    // (20 - 12) / 2 + 9 = 13 pixels below the top.
    MoveTo(SInt16(r->left + 4), SInt16(r->top + (r->bottom - r->top - height) / 2 + font.ascent));
    DrawText(text, 0, length);
  }
  if (selected || message == lHiliteMsg) InvertRect(r);
}

void DrawCell(ListPtr l, ListHandle list, Cell c, SInt16 message) {
  Rect r{};
  LRect(&r, c, list);
  Rect shown{};
  // shown is the part inside the view and becomes the clip, while the procedure gets the whole
  // rectangle, so a half-visible cell keeps its layout.
  if (!SectRect(&r, &l->rView, &shown)) return;
  CellData* cell = CellAt(l, c);
  if (!cell) return;
  GrafPtr saved = nullptr;
  GetPort(&saved);
  // The port must be switched first, as the clip calls act on the current port. Restoring runs the
  // other way: the clip while this port is still current, then the port.
  SetPort(l->port);
  RgnHandle clip = NewRgn();
  GetClip(clip);
  ClipRect(&shown);
  ListDefUPP proc = l->listDefProc ? l->listDefProc : StandardCellDraw;
  proc(message, cell->selected, &r, c, 0, SInt16(cell->bytes.size()), list);
  SetClip(clip);
  DisposeRgn(clip);
  SetPort(saved);
}

}  // namespace

ListHandle LNew(const Rect* rView, const ListBounds* dataBounds, Point cSize, SInt16, WindowRef theWindow, Boolean,
                Boolean, Boolean scrollHoriz, Boolean scrollVert) {
  if (!rView || !dataBounds || !IsValidWindowPtr(theWindow) || cSize.h < 0 || cSize.v < 0) return nullptr;
  // Zeroed memory matters: null scroll bars, cells and listDefProc are what let LDispose take a
  // half-built list.
  auto list = reinterpret_cast<ListHandle>(NewHandleClear(sizeof(ListRec)));
  if (!list) return nullptr;
  ListRec& l = **list;
  l.rView = *rView;
  l.port = GetWindowPort(theWindow);
  l.cellSize = cSize;
  l.dataBounds = *dataBounds;
  const SInt16 viewWidth = SInt16(rView->right - rView->left), viewHeight = SInt16(rView->bottom - rView->top);
  l.visible = ListBounds{dataBounds->top, dataBounds->left,
                         SInt16(dataBounds->top + CellsCovering(viewHeight, cSize.v)),
                         SInt16(dataBounds->left + CellsCovering(viewWidth, cSize.h))};
  const SInt16 rows = SInt16(dataBounds->bottom - dataBounds->top), columns = SInt16(dataBounds->right - dataBounds->left);
  bool made = true;
  if (scrollVert) {
    // Reaches one pixel past the view at both ends: a view from 10 to 110 gets a bar from 9 to
    // 111.
    const Rect bar{SInt16(rView->top - 1), rView->right, SInt16(rView->bottom + 1),
                   SInt16(rView->right + kListScrollBarWidth - 1)};
    l.vScroll = NewScrollBar(theWindow, bar, ScrollMaximum(rows, viewHeight, cSize.v));
    made = l.vScroll != nullptr;
  }
  if (made && scrollHoriz) {
    const Rect bar{rView->bottom, SInt16(rView->left - 1), SInt16(rView->bottom + kListScrollBarWidth - 1),
                   SInt16(rView->right + 1)};
    l.hScroll = NewScrollBar(theWindow, bar, ScrollMaximum(columns, viewWidth, cSize.h));
    made = l.hScroll != nullptr;
  }
  // Inverted bounds count as no cells instead of a negative number. A scroll bar that could not be
  // made leaves cells null, so it shares the cleanup below.
  l.cells = made ? new (std::nothrow) CellTable(std::size_t(std::max<int>(rows, 0) * std::max<int>(columns, 0))) : nullptr;
  l.lastClick = Cell{-1, -1};
  if (!l.cells) {
    LDispose(list);
    return nullptr;
  }
  return list;
}

OSStatus CreateCustomList(const Rect* rView, const ListBounds* dataBounds, Point cellSize, const ListDefSpec* theSpec,
                          WindowRef theWindow, Boolean drawIt, Boolean hasGrow, Boolean scrollHoriz,
                          Boolean scrollVert, ListHandle* outList) {
  if (!outList || !theSpec) return paramErr;
  *outList = nullptr;
  // Checked before LNew, so there is no list to undo.
  if (theSpec->defType == kListDefUserProcType && !theSpec->u.userProc) return paramErr;
  ListHandle list = LNew(rView, dataBounds, cellSize, 0, theWindow, drawIt, hasGrow, scrollHoriz, scrollVert);
  if (!list) return rView && dataBounds && IsValidWindowPtr(theWindow) ? memFullErr : paramErr;
  // Any other type leaves listDefProc null, which DrawCell takes as the standard drawing.
  if (theSpec->defType == kListDefUserProcType) {
    (*list)->listDefProc = theSpec->u.userProc;
    Rect none{};
    // Sent once the record holds the procedure and the cells exist, so it can already use the
    // list; *outList is still null at this point.
    theSpec->u.userProc(lInitMsg, false, &none, Cell{0, 0}, 0, 0, list);
  }
  *outList = list;
  return noErr;
}

void LDispose(ListHandle lHandle) {
  ListPtr l = ListOf(lHandle);
  if (!l) return;
  // The closing message goes out while cells and bars still exist, so the procedure can read them
  // one last time.
  if (l->listDefProc && l->cells) {
    Rect none{};
    l->listDefProc(lCloseMsg, false, &none, Cell{0, 0}, 0, 0, lHandle);
    // Fetched again through the handle, since the procedure has run in between and a handle's
    // block can move.
    l = *lHandle;
  }
  for (ControlRef bar : {l->vScroll, l->hScroll}) {
    // The window may already have disposed of its controls, so each bar is checked first.
    if (bar && IsValidControlHandle(bar)) DisposeControl(bar);
  }
  // The cast gives delete the real type, without which the cells' strings would not be destroyed.
  // It must come before the handle goes, as the pointer lives in that block.
  delete static_cast<CellTable*>(l->cells);
  DisposeHandle(reinterpret_cast<Handle>(lHandle));
}

void LRect(Rect* cellRect, Cell theCell, ListHandle lHandle) {
  ListPtr l = ListOf(lHandle);
  if (!cellRect || !l) return;
  // Offsets count from the first visible cell: with visible.top 3, a view top of 10 and 16-pixel
  // rows, row 5 spans 42 to 58. Scrolled-off cells get rectangles outside the view, which DrawCell
  // then rejects.
  const SInt16 left = SInt16(l->rView.left + (theCell.h - l->visible.left) * l->cellSize.h);
  const SInt16 top = SInt16(l->rView.top + (theCell.v - l->visible.top) * l->cellSize.v);
  *cellRect = Rect{top, left, SInt16(top + l->cellSize.v), SInt16(left + l->cellSize.h)};
}

void LScroll(SInt16 dCols, SInt16 dRows, ListHandle lHandle) {
  ListPtr l = ListOf(lHandle);
  if (!l) return;
  const SInt16 viewWidth = SInt16(l->rView.right - l->rView.left), viewHeight = SInt16(l->rView.bottom - l->rView.top);
  const SInt16 rows = SInt16(l->dataBounds.bottom - l->dataBounds.top);
  const SInt16 columns = SInt16(l->dataBounds.right - l->dataBounds.left);
  // top and left are offsets from dataBounds, not cell numbers. With 20 rows of 16 pixels in a
  // 100-pixel view the limit is 14, so 5 more rows from offset 12 stop at 14.
  const int top = std::clamp(l->visible.top - l->dataBounds.top + dRows, 0,
                             int(ScrollMaximum(rows, viewHeight, l->cellSize.v)));
  const int left = std::clamp(l->visible.left - l->dataBounds.left + dCols, 0,
                              int(ScrollMaximum(columns, viewWidth, l->cellSize.h)));
  l->visible = ListBounds{SInt16(l->dataBounds.top + top), SInt16(l->dataBounds.left + left),
                          SInt16(l->dataBounds.top + top + CellsCovering(viewHeight, l->cellSize.v)),
                          SInt16(l->dataBounds.left + left + CellsCovering(viewWidth, l->cellSize.h))};
  // The bar has to take the new offset, because SyncScrolling derives visible.top from it at the
  // next update. The cells are not redrawn here.
  if (l->vScroll) SetControlValue(l->vScroll, SInt16(top));
  if (l->hScroll) SetControlValue(l->hScroll, SInt16(left));
}

Rect* GetListViewBounds(ListHandle list, Rect* view) {
  // This getter and the next two hand back the caller's pointer, leaving its contents untouched
  // when the list is not valid.
  if (ListPtr l = ListOf(list); l && view) *view = l->rView;
  return view;
}

Point* GetListCellSize(ListHandle list, Point* size) {
  if (ListPtr l = ListOf(list); l && size) *size = l->cellSize;
  return size;
}

ListBounds* GetListVisibleCells(ListHandle list, ListBounds* visible) {
  if (ListPtr l = ListOf(list); l && visible) *visible = l->visible;
  return visible;
}

ControlRef GetListVerticalScrollBar(ListHandle list) {
  ListPtr l = ListOf(list);
  return l ? l->vScroll : nullptr;
}

ControlRef GetListHorizontalScrollBar(ListHandle list) {
  ListPtr l = ListOf(list);
  return l ? l->hScroll : nullptr;
}

SInt16 LAddRow(SInt16 count, SInt16 rowNum, ListHandle lHandle) {
  ListPtr l = ListOf(lHandle);
  if (!l || count <= 0) return l ? std::clamp(rowNum, l->dataBounds.top, l->dataBounds.bottom) : SInt16(0);
  const SInt16 row = std::clamp(rowNum, l->dataBounds.top, l->dataBounds.bottom);
  // Keeps the row count within SInt16: 10 more rows on 32760 are refused and the list stays as it
  // was.
  if (int(Rows(*l)) + count > 32767) return row;
  CellTable& cells = CellsOf(l);
  const auto at = cells.begin() + std::ptrdiff_t((row - l->dataBounds.top) * Columns(*l));
  // Later cells shift with their bytes and marks, so a selection stays with its row's content.
  cells.insert(at, std::size_t(count) * std::size_t(Columns(*l)), CellData{});
  l->dataBounds.bottom = SInt16(l->dataBounds.bottom + count);
  // Comes after the bounds change, since the scroll range is computed from them.
  SyncScrolling(l);
  return row;
}

void LDelRow(SInt16 count, SInt16 rowNum, ListHandle lHandle) {
  ListPtr l = ListOf(lHandle);
  if (!l || count < 0) return;
  CellTable& cells = CellsOf(l);
  if (count == 0) {
    cells.clear();
    l->dataBounds.bottom = l->dataBounds.top;
  } else {
    if (rowNum < l->dataBounds.top || rowNum >= l->dataBounds.bottom) return;
    // Trims the count to the rows left: 5 rows from row 8 of a list ending at 10 removes 2.
    const SInt16 n = std::min<SInt16>(count, SInt16(l->dataBounds.bottom - rowNum));
    const auto from = cells.begin() + std::ptrdiff_t((rowNum - l->dataBounds.top) * Columns(*l));
    cells.erase(from, from + std::ptrdiff_t(n * Columns(*l)));
    l->dataBounds.bottom = SInt16(l->dataBounds.bottom - n);
  }
  // Back to the first row; this must precede SyncScrolling, which reads the value.
  if (l->vScroll && IsValidControlHandle(l->vScroll)) SetControlValue(l->vScroll, 0);
  SyncScrolling(l);
}

void LSetCell(const void* dataPtr, SInt16 dataLen, Cell theCell, ListHandle lHandle) {
  ListPtr l = ListOf(lHandle);
  CellData* cell = l ? CellAt(l, theCell) : nullptr;
  if (!cell) return;
  // Null data or a length of 0 or less empties the cell. The mark stays, and nothing is redrawn.
  if (!dataPtr || dataLen <= 0)
    cell->bytes.clear();
  else
    cell->bytes.assign(static_cast<const char*>(dataPtr), std::size_t(dataLen));
}

void LGetCell(void* dataPtr, SInt16* dataLen, Cell theCell, ListHandle lHandle) {
  if (!dataLen) return;
  ListPtr l = ListOf(lHandle);
  const CellData* cell = l ? CellAt(l, theCell) : nullptr;
  if (!cell || !dataPtr || *dataLen <= 0) {
    *dataLen = 0;
    return;
  }
  // The incoming *dataLen is the buffer's size. No terminating zero is added, so callers must use
  // the returned length.
  const std::size_t n = std::min(cell->bytes.size(), std::size_t(*dataLen));
  cell->bytes.copy(static_cast<char*>(dataPtr), n);
  *dataLen = SInt16(n);
}

void LSetSelect(Boolean setIt, Cell theCell, ListHandle lHandle) {
  ListPtr l = ListOf(lHandle);
  CellData* cell = l ? CellAt(l, theCell) : nullptr;
  // Leaving early when nothing changes also protects the screen: a second highlight would invert
  // the cell back.
  if (!cell || cell->selected == bool(setIt)) return;
  // The mark may leave another cell, so the whole view is redrawn instead of just this cell.
  if (setIt && l->selFlags == lOnlyOne) {
    for (CellData& other : CellsOf(l)) other.selected = false;
    cell->selected = true;
    LUpdate(nullptr, lHandle);
    return;
  }
  cell->selected = setIt;
  DrawCell(l, lHandle, theCell, lHiliteMsg);
}

Boolean LGetSelect(Boolean next, Cell* theCell, ListHandle lHandle) {
  ListPtr l = ListOf(lHandle);
  if (!l || !theCell) return false;
  if (!next) {
    const CellData* cell = CellAt(l, *theCell);
    return cell && cell->selected;
  }
  for (SInt16 v = std::max(theCell->v, l->dataBounds.top); v < l->dataBounds.bottom; ++v) {
    // Only the starting row begins at theCell's column; later rows begin at the left edge. The
    // start itself is included, so a caller walking the selection must step past each cell found.
    const SInt16 first = v == theCell->v ? std::max(theCell->h, l->dataBounds.left) : l->dataBounds.left;
    for (SInt16 h = first; h < l->dataBounds.right; ++h) {
      if (CellAt(l, Cell{v, h})->selected) {
        *theCell = Cell{v, h};
        return true;
      }
    }
  }
  return false;
}

Boolean LClick(Point pt, EventModifiers modifiers, ListHandle lHandle) {
  ListPtr l = ListOf(lHandle);
  // The size test also guards the divisions below.
  if (!l || !PtInRect(pt, &l->rView) || l->cellSize.v <= 0 || l->cellSize.h <= 0) return false;
  // Inverse of LRect: with visible.top 3, a view top of 10 and 16-pixel rows, v 45 gives 3 + 35 /
  // 16 = row 5.
  const Cell c{SInt16(l->visible.top + (pt.v - l->rView.top) / l->cellSize.v),
               SInt16(l->visible.left + (pt.h - l->rView.left) / l->cellSize.h)};
  CellData* cell = CellAt(l, c);
  // A click in the view but beyond the last cell changes neither the selection nor the last click.
  if (!cell) return false;
  const UInt32 now = TickCount();
  // The unsigned difference stays right when the tick count wraps round.
  const bool twice = l->lastClick.v == c.v && l->lastClick.h == c.h && now - l->lastClickTime <= GetDblTime();
  l->lastClick = c;
  l->lastClickTime = twice ? 0 : now;  // a third click starts afresh
  const bool only = l->selFlags == lOnlyOne || !(modifiers & (shiftKey | cmdKey));
  if (only) {
    for (CellData& other : CellsOf(l)) other.selected = false;
    cell->selected = true;
  } else {
    // Command wins when both keys are held.
    cell->selected = (modifiers & cmdKey) ? !cell->selected : true;
  }
  LUpdate(nullptr, lHandle);
  return twice;
}

Cell LLastClick(ListHandle lHandle) {
  ListPtr l = ListOf(lHandle);
  return l ? l->lastClick : Cell{-1, -1};
}

void SetListSelectionFlags(ListHandle list, UInt32 selectionFlags) {
  // Keeps the low 8 bits, so 128 and lOnlyOne both store -128. The flag is compared as a whole
  // value: with further bits set, as in 130, it no longer matches. Existing marks are not changed.
  if (ListPtr l = ListOf(list)) l->selFlags = SInt8(selectionFlags);
}

void SetListRefCon(ListHandle list, long refCon) {
  if (ListPtr l = ListOf(list)) l->refCon = refCon;
}

long GetListRefCon(ListHandle list) {
  ListPtr l = ListOf(list);
  return l ? l->refCon : 0;
}

void LDraw(Cell theCell, ListHandle lHandle) {
  // Uses visible as the last update or scroll left it; the bar is not consulted.
  if (ListPtr l = ListOf(lHandle)) DrawCell(l, lHandle, theCell, lDrawMsg);
}

void LUpdate(RgnHandle theRgn, ListHandle lHandle) {
  ListPtr l = ListOf(lHandle);
  if (!l) return;
  // Picks up a bar moved since the last drawing, which by itself does not change visible.
  SyncScrolling(l);
  if (!theRgn) {
    // Rows removed since the last drawing leave nothing behind.
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(l->port);
    EraseRect(&l->rView);
    SetPort(saved);
  }
  for (SInt16 v = l->visible.top; v < std::min(l->visible.bottom, l->dataBounds.bottom); ++v) {
    for (SInt16 h = l->visible.left; h < std::min(l->visible.right, l->dataBounds.right); ++h) {
      Rect r{};
      LRect(&r, Cell{v, h}, lHandle);
      // theRgn only chooses cells. DrawCell sets its own clip, so a chosen cell is redrawn over
      // its whole visible part.
      if (!theRgn || RectInRgn(&r, theRgn)) DrawCell(l, lHandle, Cell{v, h}, lDrawMsg);
    }
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Resizing a window that holds a list so that the list shows whole cells.

#include <toolbox/Memory.h>
#include <utilkit/DisplayUtils.h>

#include <algorithm>

#include "HandleBlock.h"

// Lets the user resize a list window while its size snaps to whole cells. KDSPGrowMyListWindow
// allocates a record, has Measure fill it with the cell size and the pixels that lie outside whole
// cells, then runs GrowWindow. While the record exists, listGrowWDefProc snaps the rectangles
// handed to it, and the final size goes through the same Snap, so the two agree. The handle
// doubles as the busy flag, set when a resize starts and cleared when it ends.
ListGrowDataHandle ghListGrowData = nullptr;

namespace {

int HorizontalOverhead(const ListGrowData& g) {
  return g.insetLeft + g.insetRight + g.partialLeft + g.partialRight;
}

int VerticalOverhead(const ListGrowData& g) { return g.insetTop + g.insetBottom + g.partialTop + g.partialBottom; }

// Window sizes are 16-bit.
SInt16 SizeLimit(long v) { return SInt16(std::clamp<long>(v, 0, 0x7FFF)); }

// Nearest whole number of cells, then back to a window size.
SInt16 SnappedEdge(SInt16 start, SInt16 end, int overhead, SInt16 cell) {
  // Adding half a cell before the integer division rounds to the nearest count. With start 0, end
  // 205, overhead 20 and cell 16, 193 / 16 gives 12 cells and an edge at 212; an end of 203 gives
  // 11 cells and 196.
  const int cells = (end - start - overhead + cell / 2) / cell;
  return SInt16(start + cells * cell + overhead);
}

bool IsList(ListHandle list) {
  return utilkit::CheckedBlock(reinterpret_cast<Handle>(list), sizeof(ListRec), true) != nullptr;
}

void Snap(ListGrowData& g, Rect* r) {
  // A zero cell size would divide by zero in SnappedEdge, so the rectangle then stays as proposed
  // but is still recorded.
  if (g.cellWidth > 0 && g.cellHeight > 0) {
    r->right = SnappedEdge(r->left, r->right, HorizontalOverhead(g), g.cellWidth);
    r->bottom = SnappedEdge(r->top, r->bottom, VerticalOverhead(g), g.cellHeight);
  }
  g.lastRect = *r;
}

void Measure(WindowRef window, ListHandle list, UInt32 flags, ListGrowData* g) {
  Rect port{}, view{};
  Point cell{};
  ListBounds visible{};
  GetWindowPortBounds(window, &port);
  GetListViewBounds(list, &view);
  GetListCellSize(list, &cell);
  GetListVisibleCells(list, &visible);
  g->list = list;
  g->insetTop = SInt16(view.top - port.top);
  g->insetLeft = SInt16(view.left - port.left);
  g->insetBottom = SInt16(port.bottom - view.bottom);
  g->insetRight = SInt16(port.right - view.right);
  g->cellHeight = cell.v;
  g->cellWidth = cell.h;
  g->flags = flags | kListGrowNoOutline;

  // Partial cells: the view's pixels before the first whole cell and after
  // the last one, which the snapped window keeps beside the whole cells.
  Rect first{};
  LRect(&first, Cell{visible.top, visible.left}, list);
  // A first cell cut by the view's edge is passed over for the next one: with view.left 10, cell
  // width 16 and a cell starting at 4, first.left becomes 20 and partialLeft 10.
  if (first.left < view.left) first.left = SInt16(first.left + cell.h);
  if (first.top < view.top) first.top = SInt16(first.top + cell.v);
  g->partialLeft = SInt16(first.left - view.left);
  g->partialTop = SInt16(first.top - view.top);
  Rect last{};
  LRect(&last, Cell{SInt16(visible.bottom - 1), SInt16(visible.right - 1)}, list);
  if (last.right > view.right) last.right = SInt16(last.right - cell.h);
  if (last.bottom > view.bottom) last.bottom = SInt16(last.bottom - cell.v);
  g->partialRight = SInt16(view.right - last.right);
  g->partialBottom = SInt16(view.bottom - last.bottom);
}

}  // namespace

SInt32 KDSPGrowMyListWindow(WindowRef window, Point start, const Rect* limits, ListHandle list, UInt32 flags) {
  // One resize at a time: the record is process-wide.
  if (ghListGrowData || !IsValidWindowPtr(window) || !limits || !IsList(list)) return 0;
  ghListGrowData = reinterpret_cast<ListGrowDataHandle>(NewHandleClear(sizeof(ListGrowData)));
  if (!ghListGrowData) return 0;
  ListGrowData& g = **ghListGrowData;
  Measure(window, list, flags, &g);

  const int hOver = HorizontalOverhead(g), vOver = VerticalOverhead(g);
  // The caller's limits count cells, not pixels: top and left are the fewest rows and columns,
  // bottom and right the most. Three rows of 16 with an overhead of 20 make 68 pixels.
  const Rect sizeLimits{SizeLimit(vOver + long(g.cellHeight) * limits->top),
                        SizeLimit(hOver + long(g.cellWidth) * limits->left),
                        SizeLimit(vOver + long(g.cellHeight) * limits->bottom),
                        SizeLimit(hOver + long(g.cellWidth) * limits->right)};
  const long size = GrowWindow(window, start, &sizeLimits);
  SInt32 result = 0;
  if (size != 0) {
    Rect port{};
    GetWindowPortBounds(window, &port);
    Rect proposed{port.top, port.left, SInt16(port.top + SInt16(size >> 16)), SInt16(port.left + SInt16(size & 0xFFFF))};
    Snap(**ghListGrowData, &proposed);
    result = SInt32((UInt32(UInt16(proposed.bottom - proposed.top)) << 16) | UInt16(proposed.right - proposed.left));
  }
  DisposeHandle(reinterpret_cast<Handle>(ghListGrowData));
  // Without this reset the next call would return 0 at its first test.
  ghListGrowData = nullptr;
  return result;
}

long listGrowWDefProc(SInt16, WindowRef, SInt16 message, long param) {
  Handle record = reinterpret_cast<Handle>(ghListGrowData);
  if (message == kListGrowMessage && param && record && IsHandleValid(record))
    Snap(**ghListGrowData, reinterpret_cast<Rect*>(param));
  return 0;
}

// Lists keep their geometry only; see Lists.h.

#include <toolbox/Controls.h>
#include <toolbox/Lists.h>
#include <toolbox/Memory.h>

#include <algorithm>
#include <initializer_list>

namespace {

ListPtr ListOf(ListHandle list) {
  Handle h = reinterpret_cast<Handle>(list);
  if (!list || !IsHandleValid(h) || GetHandleSize(h) != Size(sizeof(ListRec))) return nullptr;
  return *list;
}

// Cells needed to cover `pixels`, the last one perhaps in part.
SInt16 CellsCovering(SInt16 pixels, SInt16 cell) { return cell > 0 && pixels > 0 ? SInt16((pixels + cell - 1) / cell) : 0; }

// Scroll range: the cells beyond those that fit whole in the view.
SInt16 ScrollMaximum(SInt16 cells, SInt16 pixels, SInt16 cell) {
  const int whole = cell > 0 ? pixels / cell : cells;
  return SInt16(cells > whole ? cells - whole : 0);
}

ControlRef NewScrollBar(WindowRef window, const Rect& bounds, SInt16 maximum) {
  return NewControl(window, &bounds, reinterpret_cast<ConstStr255Param>("\0"), true, 0, 0, maximum, scrollBarProc, 0);
}

}  // namespace

ListHandle LNew(const Rect* rView, const ListBounds* dataBounds, Point cSize, SInt16, WindowRef theWindow, Boolean,
                Boolean, Boolean scrollHoriz, Boolean scrollVert) {
  if (!rView || !dataBounds || !IsValidWindowPtr(theWindow) || cSize.h < 0 || cSize.v < 0) return nullptr;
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
  if (!made) {
    LDispose(list);
    return nullptr;
  }
  return list;
}

void LDispose(ListHandle lHandle) {
  ListPtr l = ListOf(lHandle);
  if (!l) return;
  for (ControlRef bar : {l->vScroll, l->hScroll}) {
    if (bar && IsValidControlHandle(bar)) DisposeControl(bar);
  }
  DisposeHandle(reinterpret_cast<Handle>(lHandle));
}

void LRect(Rect* cellRect, Cell theCell, ListHandle lHandle) {
  ListPtr l = ListOf(lHandle);
  if (!cellRect || !l) return;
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
  const int top = std::clamp(l->visible.top - l->dataBounds.top + dRows, 0,
                             int(ScrollMaximum(rows, viewHeight, l->cellSize.v)));
  const int left = std::clamp(l->visible.left - l->dataBounds.left + dCols, 0,
                              int(ScrollMaximum(columns, viewWidth, l->cellSize.h)));
  l->visible = ListBounds{SInt16(l->dataBounds.top + top), SInt16(l->dataBounds.left + left),
                          SInt16(l->dataBounds.top + top + CellsCovering(viewHeight, l->cellSize.v)),
                          SInt16(l->dataBounds.left + left + CellsCovering(viewWidth, l->cellSize.h))};
  if (l->vScroll) SetControlValue(l->vScroll, SInt16(top));
  if (l->hScroll) SetControlValue(l->hScroll, SInt16(left));
}

Rect* GetListViewBounds(ListHandle list, Rect* view) {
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

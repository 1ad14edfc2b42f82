// List Manager: a grid of equal cells shown in a rectangle of a window, with
// optional scroll bars outside that rectangle.
//
// This port keeps the list's geometry only (its view, cell size, the cells
// in view and its scroll bars); cells hold no data and are not drawn. Cell
// coordinates are (v row, h column); the view rectangle is in the window
// port's local coordinates. All calls belong to the main thread.
#pragma once

#include <toolbox/MacTypes.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Windows.h>

using Cell = Point;
using ListBounds = Rect;  // cells: top and left first, bottom and right exclusive

// Scroll bars are 16 pixels wide and overlap the view's edge by one pixel,
// so each takes 15 pixels beside the view.
inline constexpr SInt16 kListScrollBarWidth = 16;

struct ListRec {
  Rect rView;
  CGrafPtr port;
  Point cellSize;          // v height, h width
  ListBounds visible;      // the cells at least partly inside rView
  ControlRef vScroll;      // null without a vertical scroll bar
  ControlRef hScroll;      // null without a horizontal one
  ListBounds dataBounds;   // the cells of the list
};
using ListPtr = ListRec*;
using ListHandle = ListPtr*;

// A list of dataBounds' cells in rView of theWindow, its first cell at the
// view's top-left. theProc (the cell-drawing definition), drawIt and hasGrow
// are accepted without effect. Null when an argument is missing, the window
// is not valid, the cell size is negative, or memory is short.
ListHandle LNew(const Rect* rView, const ListBounds* dataBounds, Point cSize, SInt16 theProc, WindowRef theWindow,
                Boolean drawIt, Boolean hasGrow, Boolean scrollHoriz, Boolean scrollVert);
// Disposes of the list and its scroll bars (those the window still has).
void LDispose(ListHandle lHandle);
// The rectangle a cell occupies, or would occupy, in the window: cells lie
// side by side from the view's top-left, which holds the first visible cell.
void LRect(Rect* cellRect, Cell theCell, ListHandle lHandle);
// Scrolls by dCols columns and dRows rows (negative: towards the first
// cell), no further than the scroll range, and sets the scroll bars' values
// to the first visible column and row.
void LScroll(SInt16 dCols, SInt16 dRows, ListHandle lHandle);

Rect* GetListViewBounds(ListHandle list, Rect* view);
Point* GetListCellSize(ListHandle list, Point* size);
ListBounds* GetListVisibleCells(ListHandle list, ListBounds* visible);
ControlRef GetListVerticalScrollBar(ListHandle list);
ControlRef GetListHorizontalScrollBar(ListHandle list);

// SPDX-License-Identifier: GPL-3.0-or-later
// List Manager: a grid of equal cells shown in a rectangle of a window, with
// optional scroll bars outside that rectangle.
//
// Cells hold bytes (a text for the standard drawing) and a selection mark.
// The list draws its visible cells when asked (LDraw, LUpdate), through
// the standard cell drawing or a procedure of the caller's (CreateCustomList);
// the caller embeds it, usually in a user pane whose drawing and tracking
// call LUpdate and LClick. The first visible row follows the vertical
// scroll bar's value. Cell coordinates are (v row, h column); the view
// rectangle is in the window port's local coordinates. All calls belong to
// the main thread.
#pragma once

#include <toolbox/Events.h>
#include <toolbox/MacTypes.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Windows.h>

using Cell = Point;
using ListBounds = Rect;  // cells: top and left first, bottom and right exclusive

// Scroll bars are 16 pixels wide and overlap the view's edge by one pixel,
// so each takes 15 pixels beside the view.
inline constexpr SInt16 kListScrollBarWidth = 16;

struct ListRec;
using ListPtr = ListRec*;
using ListHandle = ListPtr*;

// The cell-drawing procedure: lInitMsg and lCloseMsg when the list is made
// and disposed of, lDrawMsg to draw a cell (lSelect: it is selected),
// lHiliteMsg when only its selection changed. The data are LGetCell's.
using ListDefProcPtr = void (*)(SInt16 lMessage, Boolean lSelect, Rect* lRect, Cell lCell, SInt16 lDataOffset,
                                SInt16 lDataLen, ListHandle lHandle);
using ListDefUPP = ListDefProcPtr;
inline ListDefUPP NewListDefUPP(ListDefProcPtr p) { return p; }
inline void DisposeListDefUPP(ListDefUPP) {}
enum : SInt16 { lInitMsg = 0, lDrawMsg = 1, lHiliteMsg = 2, lCloseMsg = 3 };

using ListDefType = UInt32;
enum : ListDefType { kListDefUserProcType = 0, kListDefStandardTextType = 1 };
struct ListDefSpec {
  ListDefType defType;
  union {
    ListDefUPP userProc;
  } u;
};

// Selection flags: lOnlyOne keeps at most one cell selected.
enum : SInt8 { lOnlyOne = -128 };

struct ListRec {
  Rect rView;
  CGrafPtr port;
  Point cellSize;          // v height, h width
  ListBounds visible;      // the cells at least partly inside rView
  ControlRef vScroll;      // null without a vertical scroll bar
  ControlRef hScroll;      // null without a horizontal one
  ListBounds dataBounds;   // the cells of the list
  SInt8 selFlags;
  long refCon;
  ListDefUPP listDefProc;  // null: the standard text drawing
  Cell lastClick;          // (-1, -1) before the first click
  UInt32 lastClickTime;
  void* cells;             // the cells' bytes and marks, private
};

// A list of dataBounds' cells in rView of theWindow, its first cell at the
// view's top-left. theProc (the cell-drawing definition), drawIt and hasGrow
// are accepted without effect. Null when an argument is missing, the window
// is not valid, the cell size is negative, or memory is short.
ListHandle LNew(const Rect* rView, const ListBounds* dataBounds, Point cSize, SInt16 theProc, WindowRef theWindow,
                Boolean drawIt, Boolean hasGrow, Boolean scrollHoriz, Boolean scrollVert);
// The same with the cell drawing of theSpec (a user procedure, or the
// standard text drawing); paramErr or memFullErr as LNew's null.
OSStatus CreateCustomList(const Rect* rView, const ListBounds* dataBounds, Point cellSize, const ListDefSpec* theSpec,
                          WindowRef theWindow, Boolean drawIt, Boolean hasGrow, Boolean scrollHoriz,
                          Boolean scrollVert, ListHandle* outList);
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

// ---- Rows and cells ----------------------------------------------------------

// Inserts count empty rows before rowNum (past the end: at the end); the
// number of the first inserted row.
SInt16 LAddRow(SInt16 count, SInt16 rowNum, ListHandle lHandle);
// Removes count rows from rowNum (count 0: every row).
void LDelRow(SInt16 count, SInt16 rowNum, ListHandle lHandle);
// A cell's bytes (at most 32767); a cell outside the list is ignored.
void LSetCell(const void* dataPtr, SInt16 dataLen, Cell theCell, ListHandle lHandle);
// Copies at most *dataLen bytes and sets *dataLen to the count copied
// (0 for a cell outside the list).
void LGetCell(void* dataPtr, SInt16* dataLen, Cell theCell, ListHandle lHandle);

// ---- Selection and clicks -----------------------------------------------------

void LSetSelect(Boolean setIt, Cell theCell, ListHandle lHandle);
// With next, the first selected cell at or after *theCell (row by row);
// without, whether *theCell is selected. False when none.
Boolean LGetSelect(Boolean next, Cell* theCell, ListHandle lHandle);
// A click at pt (local): selects the cell under it (with lOnlyOne or
// without Shift or Command, only that cell; Command toggles it, Shift adds
// it). True for the second click on one cell within the double-click time.
Boolean LClick(Point pt, EventModifiers modifiers, ListHandle lHandle);
Cell LLastClick(ListHandle lHandle);
void SetListSelectionFlags(ListHandle list, UInt32 selectionFlags);
void SetListRefCon(ListHandle list, long refCon);
long GetListRefCon(ListHandle list);

// ---- Drawing ---------------------------------------------------------------------

// Draws one visible cell, or the visible cells inside theRgn (null: all),
// in the list's port, clipped to the view.
void LDraw(Cell theCell, ListHandle lHandle);
void LUpdate(RgnHandle theRgn, ListHandle lHandle);

// SPDX-License-Identifier: GPL-3.0-or-later
// The rubber-band rectangle: drawing a new frame in an image view, moving
// one, or dragging one of its edges or corners, with the frame drawn as
// marching ants and optionally held to its width-to-height ratio and to
// limits. One record serves one mouse-down: DRRInit at the click,
// DRRDoDrag until the button goes up, DRRTerm.
//
// Rectangles and the anchor are in image coordinates, converted through the
// view's coordinate record (CoordManager.h); window points are local to the
// window's content port. Everything runs on the main thread.
#pragma once

#include <pixelmill/LPointType.h>
#include <pixelmill/LongRectType.h>
#include <toolbox/MacTypes.h>
#include <toolbox/Windows.h>
#include <utilkit/CoordManager.h>

// What follows the mouse.
enum : UInt16 {
  kDRRLeftEdge = 0x0001,    // the right edge is the anchor
  kDRRRightEdge = 0x0002,   // the left edge is the anchor
  kDRRTopEdge = 0x0004,     // the bottom edge is the anchor
  kDRRBottomEdge = 0x0008,  // the top edge is the anchor
  // A new rectangle opened from the click, or the bottom-right corner of a
  // given one; DRRInit adds the four edge bits.
  kDRRNewRect = 0x0010,
  kDRRKeepRatio = 0x0020,   // keep the start rectangle's width-to-height ratio
  kDRRPixelCells = 0x0040,  // the pixel under the mouse and the anchor pixel both lie inside
  kDRRMove = 0x0100,        // move the whole rectangle; DRRInit clears every other bit
  kDRRHorizontalEdges = kDRRLeftEdge | kDRRRightEdge,
  kDRRVerticalEdges = kDRRTopEdge | kDRRBottomEdge,
};

// Draw modes: draw the frame as it is (also how a frame is erased, since
// drawing is its own inverse), or advance the animation first.
enum : SInt16 { kDRRDrawFrame = 0, kDRRDrawStep = 1 };

// Callbacks, called with the window's port current. Reference values are
// the caller's, pointer-width so they may carry a pointer.
//
// Auto-scroll: called when the grab-corrected mouse lies outside the
// auto-scroll area. It may scroll the view (changing the coordinate record
// and moving the pixels) and move the mouse point; it returns how far the
// view's pixels moved (v, h), (0, 0) for none.
using DRRAutoScrollProc = Point (*)(WindowRef window, CoordID coord, Point* mouse, const Rect* area, UInt16 flags,
                                    long refCon);
// Draw: the frame in window coordinates, the anchor in window coordinates.
// The result is ignored.
using DRRDrawProc = SInt16 (*)(WindowRef window, Rect frame, Point anchor, SInt16 mode, long refCon);
// Change: called when the proposed rectangle differs from the current one;
// it may rewrite the proposal. The result is ignored.
using DRRChangeProc = SInt16 (*)(WindowRef window, CoordID coord, LONGRECT current, LONGRECT* proposed,
                                 long refCon);

// An in-memory record only, owned by the caller between DRRInit and DRRTerm.
struct DRRData {
  WindowRef window;
  CoordID coord;
  LONGRECT startRect;    // at the mouse-down; the drag never changes it
  LONGRECT limits;       // bounds the rectangle must stay within
  LONGRECT currentRect;  // as last accepted: the result of the drag
  LPoint anchor;         // the fixed corner, or when moving the click
  SInt16 vGrab;          // added to the mouse so that it lands on the dragged edge
  SInt16 hGrab;
  Rect autoScrollArea;   // window coordinates
  UInt16 flags;
  UInt16 spare;
  DRRAutoScrollProc autoScroll;  // null without an auto-scroll area
  long autoScrollRef;
  DRRDrawProc draw;
  long drawRef;
  DRRChangeProc change;  // may be null
  long changeRef;
};
using DRRID = DRRData*;

// A record for one mouse-down at `click` (window coordinates). `start` null
// opens an empty rectangle at the click; `autoScrollArea` null means the
// auto-scroll callback is never called; `draw` null draws marching ants.
// Null when the window, the coordinate record or the limits are missing or
// not valid, or memory is short.
DRRID DRRInit(WindowRef window, CoordID coord, SInt16 flags, const LONGRECT* start, const LONGRECT* limits,
              Point click, const Rect* autoScrollArea, DRRAutoScrollProc autoScroll, long autoScrollRef,
              DRRDrawProc draw, long drawRef, DRRChangeProc change, long changeRef);
// Follows the mouse until the button goes up and returns the final
// rectangle; (0, 0, 0, 0) for a record, window or coordinate record that is
// not valid. Starts from the start rectangle on every call.
LONGRECT DRRDoDrag(DRRID id);
// Frees the record and the animation phase of the built-in drawing.
void DRRTerm(DRRID id);

// The rectangle for a mouse position (window coordinates), within the
// limits. 1, or 0 for a record that is not valid.
SInt16 DRRGetNewRect(DRRData* record, LONGRECT* r, Point mouse);
// Which dimension leads the ratio: 0 both edges of a corner (the rectangle
// shrinks to the ratio), 1 or 2 the left or right edge, 4 or 8 the top or
// bottom edge.
SInt16 DRRSetLockPriority(SInt16 flags, LPoint anchor, LONGRECT r);
// Makes r keep `ratio` (width / height), moving its left edge when leftOf,
// its top edge when above, else its right or bottom edge, which stop at the
// limits. Sizes are 32-bit. A ratio that is not a positive number leaves r
// as it is.
void DRRAdjustRectForLock(LONGRECT* r, LONGRECT limits, double ratio, Boolean leftOf, Boolean above,
                          SInt16 priority);
// 1 when all four fields are equal, else 0 (also for a null argument).
SInt16 DRREqualRect(const LONGRECT* a, const LONGRECT* b);
// The built-in draw callback: frames r in pattern exclusive-or with the
// marching-ants pattern of *phase (0 to 7), advancing the phase first when
// mode is nonzero. The point is not used. Returns 1.
SInt16 DRRDrawMarchingAnts(WindowRef window, Rect r, Point unused, SInt16 mode, SInt16* phase);

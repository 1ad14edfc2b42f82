// SPDX-License-Identifier: GPL-3.0-or-later
// Window, buffer and scan-bed points of the preview, and the rectangle
// routines the frame tools use while a frame is dragged. Window points are
// the preview window's; buffer points are pixels of the preview buffer,
// shown magnified by gPWZoomLevel and scrolled by the scroll bars (whose
// values count buffer pixels).
#pragma once

#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <toolbox/QuickDraw.h>

// Rounding of UI2BufferPoint and of UI2BufferRect's bottom-right corner.
enum : SInt16 { kPWTruncate = 0, kPWRoundNearest = 1, kPWRoundUp = 2 };

// Window point to buffer point at zoom: subtract the display area's
// top-left, divide (truncating towards zero after the rounding bias) and,
// with addScroll, add the scroll values.
void UI2BufferPoint(Point* point, SInt16 rounding, SInt16 zoom, SInt16 addScroll);
// The top-left truncated, the bottom-right with rounding, then kept inside
// the buffer; whether anything is left.
Boolean UI2BufferRect(Rect* rect, SInt16 rounding, SInt16 zoom, SInt16 addScroll);
// Buffer to window at the current zoom and scroll; coordinates beyond a
// 16-bit window coordinate are held at its ends.
void Buffer2UIPoint(Point* point);
void Buffer2UIRect(Rect* rect);
// Window point to a point of the unrotated preview buffer; 0 without one.
SInt16 UI2ScanBedPoint(Point* point);
// Window pixels per buffer pixel.
SInt16 WMPWGetPWPixelSize();
// 1 when the job's frame lies wholly inside the preview buffer.
SInt16 IsJobInCurrentBuffer(UInt32 job);
// The preview resolution at which the scan bed under frame (buffer pixels
// at the current preview resolution) would fill the window rectangle area,
// never above the scanner's optical resolution; 0 when none fits.
UInt16 ComputePreviewRes(Rect area, Rect frame);
// The preview window's display area, also before the window exists (then
// for a window of the size remembered in uipb, when it says one was). A
// null r does nothing.
void GetPWSize(Rect* r, const UIPB* uipb);

// ---- Frame geometry ----------------------------------------------------------------------

// Edges AutoScrollBufferRect moves while resizing.
enum : SInt16 { kPWEdgeLeft = 1, kPWEdgeTop = 2, kPWEdgeRight = 4, kPWEdgeBottom = 8 };
// Aspect-lock modes: a corner (0), a vertical edge left (1) or right (4)
// of the fixed one, a horizontal edge above (2) or below (8) it.
enum : SInt16 { kPWLockCorner = 0, kPWLockLeft = 1, kPWLockTop = 2, kPWLockRight = 4, kPWLockBottom = 8 };
// AutoScrollBufferRect's answer: the view scrolled, the rectangle changed.
enum : SInt16 { kPWScrolled = 1, kPWRectMoved = 2 };

// The rectangle spanned by two corners.
void SetMobiusRect(Rect* r, SInt16 hA, SInt16 vA, SInt16 hB, SInt16 vB);
// The corners of a rectangle covering the anchor pixel (buffer) and the
// pixel under the mouse (window); both the anchor when they are the same.
void GetFramePoints(Point anchor, Point* p1, Point* p2, Point mouse);
// Width / height made ratio by recomputing one side; growth stays inside
// bounds on the right and at the bottom. A ratio of 0 or less does nothing.
void AdjustBufferRectForLock(Rect* r, const Rect* bounds, double ratio, Boolean fromLeft, Boolean fromTop,
                             SInt16 mode);
// The width : height a job's frame is locked to: output width / height
// (height / width on a preview turned a quarter), 0 when the frame is not
// locked or an output size is not above 0.
double FrameLockRatio(const UISB* settings);
// The window rectangle in which the mouse may move a frame (buffer) held
// at mouse while it stays inside the visible image.
void SetCheckRect(Rect frame, Rect visible, Rect* check, Point mouse);
// Scrolls by 5 buffer pixels when the mouse is outside check and moves
// (resize 0) or stretches (resize 1) r to follow; kPWScrolled | kPWRectMoved.
SInt16 AutoScrollBufferRect(Point mouse, Rect visible, Rect check, Rect* r, SInt16 resize);
// Scrolls by step when r touches an edge of the visible image; 1 when it did.
SInt16 autoScrollRectByKeys(Rect visible, Rect* r, SInt16 step);
// The outline of r with the current pen (a target mark for one 18 window
// pixels or smaller), clipped to the visible image unless noClip.
void FrameBufferRect(Rect r, Boolean noClip);

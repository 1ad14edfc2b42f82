// SPDX-License-Identifier: GPL-3.0-or-later
// The auto-focus point of the scanners that focus on one place of the
// frame: found where the preview shows the most contrast, kept inside the
// job's frame.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <pixelmill/LongRectType.h>
#include <toolbox/Events.h>
#include <toolbox/QuickDraw.h>

// The place of highest contrast in image (the job's frame area of the
// preview, interleaved 8-bit RGB only): the row with the largest sum of
// green differences, then on it the window of windowWidth pixels with the
// largest sum; area (the frame in buffer pixels on entry) becomes the
// zero-size rectangle at the window's centre. 1, or -1 (area unchanged)
// without contrast or for another layout.
SInt16 AFDetect(const IMAGEBUF* image, int windowWidth, LONGRECT* area);
// The current job's auto-focus area (its second frame): the point AFDetect
// finds in its frame on the preview image, the whole frame without one.
void FindAutoFocusFrame();
// r (buffer pixels) moved back inside the current job's frame, its size kept.
void CheckAFRectBoundary(Rect* r);

// The auto-focus tool's drags. Rectangles are buffer pixels; the area is
// stored in scan-bed units in the current job on every pass, so the other
// windows follow (message 178), and once more at the end.

// Draws a new area from where (window) within the job's frame, under the
// frame's aspect lock; the final rectangle (empty for a click without a
// drag: the area is then the point clicked).
Rect AutoFocusFrameRect(Point where, unsigned char reserved, unsigned char reserved2);
// Resizes the area by the handle under gPWCurrentCursor, within the frame.
// Resized to nothing: a beep, and the whole frame becomes the area.
void AdjustAutoFocusFrameSize(Point where);
// Moves the area inside the frame, its size in scan-bed units kept; with
// store the windows are told once more at the end.
void MoveAutoFocusFrame(Point where, SInt16 store);
// The target mark at the centre of the current job's area, when the job is
// selected.
void DrawAutoFocusMarker();
// A click of the auto-focus tool: a handle resizes the area, a click inside
// it moves it, elsewhere a new area is drawn.
void HandleAutoFocusToolClick(Point where, EventRecord* event);

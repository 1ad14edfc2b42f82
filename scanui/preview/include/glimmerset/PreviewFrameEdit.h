// SPDX-License-Identifier: GPL-3.0-or-later
// Editing the current job's frame on the preview: drawing a new one,
// moving it (Option: a moved copy becomes a new job), resizing it by its
// edges and corners, and the arrow keys. Rectangles are buffer pixels.
#pragma once

#include <toolbox/Events.h>
#include <toolbox/QuickDraw.h>

// Handle cursors of the frame's edges and corners.
enum : SInt16 {
  kPWCursorLeftEdge = 132,
  kPWCursorTopEdge = 133,
  kPWCursorRightEdge = 144,
  kPWCursorBottomEdge = 145,
  kPWCursorTopLeft = 160,
  kPWCursorTopRight = 161,
  kPWCursorBottomRight = 162,
  kPWCursorBottomLeft = 163,
};
// Reported when the current job's frame is not in the preview shown.
enum : SInt16 { kPWJobNotInPreviewErr = -11 };

// 0 while a drag runs: the idle animation of the current frame stops.
extern SInt16 gDrawAnimatedFrame;

// A frame dragged from where (window) for the current job; the last
// rectangle. Empty: a beep, the frame stays.
Rect DoMarchingAnts(Point where, UInt8 reserved, UInt8 newJob);
// The current job's frame resized by the handle under gPWCurrentCursor.
void AdjustFrameSize(Point where);
// The current job's frame moved, or with duplicate 1 a moved copy added as
// a new job (the frame itself stays).
void MoveFrame(Point where, SInt16 duplicate);
// Arrow keys (key code in the high byte): move by 1 (Shift 5), Option the
// top-left corner, Command the bottom-right corner.
void MoveResizeFrameByKeys(EventModifiers modifiers, SInt16 key);

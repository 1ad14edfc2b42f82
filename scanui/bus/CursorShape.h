// SPDX-License-Identifier: GPL-3.0-or-later
// The cursor over the preview window: chosen from the preview tool, the
// current job's frame, the mouse and the modifier keys on every idle tick,
// and recorded as a code in gPWCurrentCursor for the preview's click
// handlers (131 move the frame; 129 a new frame; 132, 133, 144, 145 and
// 160 to 163 the frame's edges and corners; 0 the arrow). With the frame
// tool, holding Control toggles the settings window's lock check box.
#pragma once

#include <toolbox/MacTypes.h>

// When 1 the cursor is left alone.
extern SInt16 gStopCursorShapeUpdate;

// Runs with the preview window's port current.
void UpdateCursorShape();
// The same for a point of the window (local): a press decides by the cursor
// at its own place, which the pointer may have reached since the last idle
// tick without one.
void UpdateCursorShapeAt(Point where);

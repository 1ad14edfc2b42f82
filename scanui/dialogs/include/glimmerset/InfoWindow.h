// SPDX-License-Identifier: GPL-3.0-or-later
// The information window: while the pointer moves over the preview image
// it shows the pixel's position on the bed, its densities, the before and
// after values of up to four channels averaged over the dropper's square,
// and a magnifier of the 9 x 9 display pixels around it with the square
// framed in red. Its meter button pops up the meter menu (value scale,
// colour readout, dropper size).
#pragma once

#include <pixelmill/LPointType.h>

#include <toolbox/Controls.h>
#include <toolbox/Events.h>
#include <toolbox/Menus.h>

struct WindowBodies;
struct MenuOwners;

// The display-buffer pixel whose readouts are on screen; (-1, -1) blank,
// (-2, -2) redraw whatever comes next.
extern LPoint gMeterPoint;

void InitInfoWindow();
void DrawInfoWindow();
SInt16 InfoWindowIdle();
// At a point of the preview window (its local coordinates), or at the
// mouse for null.
void DrawColorMeter(Point* where);
// At a display-buffer pixel; a negative horizontal coordinate blanks.
void DrawColorMeterBufferPoint(LPoint pixel);
void ResetInfoWindowMouseLocation();
void HandleInfoWindowClick(EventRecord* event, Point where);
void HandleIWPixelSize(EventRecord* event, Point where, ControlRef button);
void HandleCheckDropperSize(MenuRef menu, SInt16 size);
MenuRef EnableDisableCheckMeterMenuItems();
// The picker frame for the magnifier cell (null: the centre); true when
// it changed.
Boolean SetColorPickerRect(Point* cell);
void DrawColorPickerRect();
long InfoWinActivateHandler(WindowRef window, Boolean active);

// Installs the information window's and the tag windows' entries.
void ReadoutWindowBodies(WindowBodies& bodies);
void ReadoutMenuOwners(MenuOwners& owners);

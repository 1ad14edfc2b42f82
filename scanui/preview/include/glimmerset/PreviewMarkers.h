// SPDX-License-Identifier: GPL-3.0-or-later
// The darkest and brightest markers: two icons over the preview image on
// the points where it clips against the shadow and highlight levels of the
// white/black-point set-up (the first marker, icon 18001, on the brightest
// point; the second, icon 18002, on the darkest; swapped for a negative
// unless the invert flag says otherwise).
#pragma once

#include <toolbox/QuickDraw.h>
#include <toolbox/Windows.h>

struct PWMarker;

enum : SInt16 { kPWBrightestIcon = 18001, kPWDarkestIcon = 18002 };

// Loads both icons into the preview window record (at set-up) and disposes
// of them (at tear-down).
void WMPWLoadMarkerIcons();
void WMPWDisposeMarkerIcons();
// Searches the preview image (interleaved RGB only; the current job's
// frame when the UIPB's search area word is 2) and stores both positions.
// 0.
SInt16 WMPWGetDarkestBrightest();
// Exchanges the two markers' positions; the icons stay.
void WMPWSwapDarkestBrightest();
// Both markers, when the window exists and the display flags have bit 2.
void WMPWDrawDarkestBrightest();
void WMPWInvalPWMarkerRects();
void WMPWDrawPWMarker(const PWMarker* marker);
// The marker's icon centred on its pixel (the middle of a zoomed pixel), in
// window coordinates; r unchanged without a marker or icon.
void WMPWGetPWMarkerRect(const PWMarker* marker, Rect* r);
// The flash button: the markers hidden and shown again four times, each
// half more than 5 ticks (about 48 ticks in all), the cooperative threads
// running meanwhile. Only while the markers are shown.
void HandleFlashBWButtonClick();
// Idle time of the preview's window: with the UIPB's blink switch on, one
// blink of the markers once the blink interval (UIPB word 1188, seconds)
// has passed since the last one.
void HandleFlashBWMarkerIdle(WindowRef window);

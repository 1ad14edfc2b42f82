// SPDX-License-Identifier: GPL-3.0-or-later
// The jobs' frames over the preview image: every job's outline (the
// selected ones in the highlight colour), the current job's frame animated
// with marching ants on idle, the cross-hair lines that follow the mouse
// while the frame tool or the dropper is chosen, and the click that makes
// another job's frame the current one.
#pragma once

#include <servicore/JobDatabase.h>

#include <toolbox/QuickDraw.h>

// Outline and label box of the auto-focus area, and the label's text.
extern const RGBColor AFFrameColor;
extern const RGBColor AFTagColor;

// Tick count of the last animation step (the window manager's, which
// starts it at set-up), and the animation's phase (0 to 7).
extern UInt32 gCurrentTime;
extern SInt16 gPWPatIndex;
// Set once the preview image has been drawn: cross-hair lines only then.
extern Boolean gDraw;
// Where the cross-hair lines were last drawn (-1, -1: nowhere).
extern Point gOldMouse;

// Every job's frame over the image (view mode 2: the current job's only).
// The current frame is drawn first and no other frame crosses it; where
// frames overlap the one drawn first stays whole. With a centre (a window
// point) the image is taken as centred there.
void DrawFrame(Point* centre);
// The frame colour of selected jobs: the system highlight colour, or
// 'rgb ' 18001 when that is darker than 'rgb ' 18002 in every component.
void WMPWGetHiliteColor(RGBColor* colour);
// One step of the current frame's ants, at most every 5 ticks; the
// auto-focus area of a selected current job with it on focusing scanners.
void AnimateCurrentFrame();
// The cross-hair lines (UIPB word 108: 1 vertical, 2 horizontal, 3 both)
// moved to the mouse, or with remove 1 taken away.
void DrawAuxLine(SInt16 remove);
// 1 when where (window) lies in the current frame or another job's; with
// apply, a hit on another job makes it current and updates the display.
SInt16 SetNewCurrentFrame(Point where, unsigned char apply);
// Asks the preview (message 107) to make newJob current in oldJob's place.
SInt16 SetNewCurrentJob(SJDBJobID newJob, SJDBJobID oldJob);
// region becomes the visible image rectangle and the port's clip.
void MySetClip(RgnHandle region);

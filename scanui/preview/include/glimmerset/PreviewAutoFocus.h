// The auto-focus point of the scanners that focus on one place of the
// frame: found where the preview shows the most contrast, kept inside the
// job's frame.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <pixelmill/LongRectType.h>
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

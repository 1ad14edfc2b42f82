// SPDX-License-Identifier: GPL-3.0-or-later
// The adaptive palette of an indexed job, made from the part of the preview
// image the job's frame covers.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <pixelmill/LongRectType.h>

#include <toolbox/MacTypes.h>

struct UISB;

// The adaptive palette's context: the palette made (owned by the caller
// afterwards), the job, and flags (bit 0: keep the palette out of the job).
struct ICMPaletteContext {
  Handle palette;
  UISB** job;
  long flags;
};
// Builds the palette of the job's palette type from the part of the preview
// image the job covers (context: an ICMPaletteContext*). 1, memFullErr without
// memory, kSSEQPaletteCallbackErr otherwise.
SInt16 ICM256ColorPalettePreview(long context, LONGRECT* area, LONGRECT* unused, IMAGEBUF* image);

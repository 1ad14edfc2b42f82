// SPDX-License-Identifier: GPL-3.0-or-later
// Document-area detection: where a document lies in a scan of the bed, as
// its bounding box and four corner points of a possibly rotated rectangle.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <toolbox/MacTypes.h>

// Finds the document in an 8- or 24-bit image (24-bit in a format other
// than 0: three interleaved channels; otherwise one channel a pixel).
// `box` receives top, left, bottom, right; p1 to p4 (x, y) run clockwise
// from the left: top-left, top-right, bottom-right, bottom-left of a
// straight document, or its leftmost, topmost, rightmost and bottommost
// corner. All outputs are cleared first. Returns 1 done (also when nothing
// was found: all outputs 0), 0 refused (no image, another depth, an image
// under 24 x 32 pixels, whose grid blocks could not be filtered) or out of
// memory. The image is not changed.
SInt32 FindImageArea(const IMAGEBUF* image, SInt32 box[4], SInt32 p1[2], SInt32 p2[2],
                     SInt32 p3[2], SInt32 p4[2]);

// Row-major arrays of 32-bit values, `length` values a row.
SInt32* AssignArray32(SInt32* dst, UInt16 dstLength, SInt32 row, SInt32 column, const SInt32* src,
                      UInt16 srcLength, SInt32 srcRow, SInt32 srcColumn);
SInt32 GetArrayValue32(const SInt32* a, UInt16 length, SInt32 row, SInt32 column);
SInt32* SetArrayValue32(SInt32* a, UInt16 length, SInt32 row, SInt32 column, SInt32 value);

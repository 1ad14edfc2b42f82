// SPDX-License-Identifier: GPL-3.0-or-later
// Image-type detection: whether an image, or an area of it, is a colour
// photograph, a grey image or a black-and-white document, and on request
// its text and photo blocks. One analysis runs at a time (the context is
// process-wide); another thread may watch its progress and stop it.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <toolbox/MacTypes.h>

#include <atomic>

// Image types.
enum : SInt32 { kImageTypeColour = 1, kImageTypeGrey = 2, kImageTypeBlackWhite = 4 };

// A block of an analysed image, inclusive image coordinates. Chains handed
// to the caller are the caller's until IPGetImageTypeFreeMemory.
struct BlockNode {
  SInt32 left, top, right, bottom;
  BlockNode* next;
};
struct BlockList {
  BlockNode* first;
  BlockNode* last;
  SInt32 count;
};

// Progress of the running analysis. Writing 1 into `state` stops it.
struct ImageTypeState {
  std::atomic<SInt32> state;  // 2 while running, 1 finished or to stop
  std::atomic<SInt32> x, y;   // furthest position reached, in raster order
  std::atomic<float> progress;
};

// Classifies `image` (24-bit format 1, or 8-bit format 0 whose grey plane
// the analysis rewrites: it is cleaned and stretched) over `area`
// (inclusive; null: the whole image) at `resolution` pixels per inch. The
// text and photo chains are searched only when their out-pointers are
// given. Returns 1, 2 or 4, or 0 when refused (nothing touched) or stopped
// before the classification. Refused: no image or plane, resolution 14 or
// less, another layout, an image or area under 10 x ADC_MIN_DIM a side, an
// area reversed, negative or reaching outside the image.
SInt32 IPGetImageType(IMAGEBUF* image, const LONGRECT* area, BlockNode** textBlocks,
                      BlockNode** photoBlocks, SInt32 resolution);
// Frees both chains; the result of FreeBlock on the photo chain.
SInt32 IPGetImageTypeFreeMemory(BlockNode* textBlocks, BlockNode* photoBlocks);

ImageTypeState* GetpState();
// 1 when (x, y) lies further in raster order than the recorded position.
SInt32 SetState(SInt32 x, SInt32 y);

BlockNode* AddBlock(SInt32 left, SInt32 top, SInt32 right, SInt32 bottom, BlockList* list);
// Removes *node (which then holds its successor); 0 when it is not listed.
SInt32 RemoveBlock(BlockNode** node, BlockList* list);
SInt32 FreeBlock(BlockNode* first);  // 0 for a null chain

// The working index image of the last analysis; null once it is released
// (a 24-bit analysis releases its own before returning).
Ptr TestReturnBuf();

// Companions over any image: each refuses a rectangle (inclusive) that
// does not lie inside the image. 24-bit interleaved pixels are three bytes,
// anything else one.
// Fills the rectangle with the pixel up-left of it (or its own first pixel
// at the top or left edge). 1, or 0 when refused.
SInt32 CleanRegion(IMAGEBUF* image, SInt32 left, SInt32 top, SInt32 right, SInt32 bottom);
// Whether the rectangle of the index image (the record's second plane,
// rows of the width rounded up to 4) shows runs of background like text.
SInt32 IsText(UInt8 reference, SInt32 left, SInt32 top, SInt32 right, SInt32 bottom,
              const IMAGEBUF* image);
// The address of a random pixel of the rectangle: in the first plane for a
// 24-bit interleaved image, else in the index image. Null when refused.
Ptr GetRandomPos(SInt16 depth, SInt32 left, SInt32 top, SInt32 right, SInt32 bottom,
                 const IMAGEBUF* image);

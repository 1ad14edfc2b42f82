// SPDX-License-Identifier: GPL-3.0-or-later
// The image-type detection's entry, its process-wide context and progress
// record, the block lists, and the loose companion functions.
#include <pixelmill/ImageType.h>

#include <toolbox/Memory.h>

#include "ImageTypeContext.h"

#include <cstdlib>

using namespace imagetype;

namespace {
// Runs the image-type detection: it checks the request, sets up one shared context, has the image
// preprocessed and classified, and optionally searches for text and photo blocks. Context and
// progress record are process-wide, so detections must not overlap. A state of 2 means running and
// 1 means finished or stopped, and the entry checks for a stop between its stages. Block nodes
// come from malloc and pass to the caller, while the index plane in planes[1] is released through
// ReleaseIndexImage. The companion functions work on images given by the caller.
Context gContext{};
ImageTypeState gState{};

bool Interleaved24(const IMAGEBUF& b) { return b.depth == 24 && b.format != kIBFormatRGB; }

// Right and bottom are inclusive, so width 100 allows right up to 99 and a single pixel is a valid
// rectangle.
bool Inside(const IMAGEBUF& b, SInt32 left, SInt32 top, SInt32 right, SInt32 bottom) {
  return left >= 0 && top >= 0 && left <= right && top <= bottom && right < b.width &&
         bottom < b.height;
}

// Forgets the nodes without freeing them, since an earlier run may have handed them to its caller,
// who releases them with IPGetImageTypeFreeMemory.
void EmptyList(BlockList& l) { l = BlockList{nullptr, nullptr, 0}; }

// Sets the progress to done and returns the type without its colour flag.
SInt32 Finish(SInt32 type) {
  gState.progress = 1.0f;
  gState.state = 1;
  return type & ~kMostlyColour;
}
}  // namespace

namespace imagetype {
Context& Ctx() { return gContext; }
bool Stopped() { return gState.state.load() == 1; }

int IndexAt(SInt32 x, SInt32 y) {
  const Context& c = gContext;
  if (x < 0 || y < 0 || x >= c.ImageBuf.width || y >= c.ImageBuf.height || !c.ImageBuf.planes[1])
    return kOutsideIndex;
  return reinterpret_cast<const UInt8*>(c.ImageBuf.planes[1])[Size(y) * c.indexStride + x];
}

// Frees the plane only when the context owns it. Clearing pointer and flag makes a second call do
// nothing.
void ReleaseIndexImage() {
  if (gContext.ownsIndex && gContext.ImageBuf.planes[1]) DisposePtr(gContext.ImageBuf.planes[1]);
  gContext.ImageBuf.planes[1] = nullptr;
  gContext.ownsIndex = false;
}
}  // namespace imagetype

ImageTypeState* GetpState() { return &gState; }

// Progress only moves forward in reading order; a position not ahead of the recorded one returns
// 0. In an area 100 wide and 50 high, 50 pixels in on the eleventh row gives (50 + 1000) / 5000 =
// 0.21.
SInt32 SetState(SInt32 x, SInt32 y) {
  const SInt32 ry = gState.y, rx = gState.x;
  if (y > ry) {
    gState.y = y;
    gState.x = x;
  } else if (y == ry && x > rx) {
    gState.x = x;
  } else {
    return 0;
  }
  const Context& c = gContext;
  const float done = float(gState.x - c.TotalRect.left) +
                     float(c.TotalWidth) * float(gState.y - c.TotalRect.top);
  gState.progress = done / (float(c.TotalWidth) * float(c.TotalHeight));
  return 1;
}

BlockNode* AddBlock(SInt32 left, SInt32 top, SInt32 right, SInt32 bottom, BlockList* list) {
  auto* node = static_cast<BlockNode*>(std::malloc(sizeof(BlockNode)));
  if (!node) return nullptr;
  *node = BlockNode{left, top, right, bottom, nullptr};
  if (list->last) list->last->next = node;
  else list->first = node;
  list->last = node;
  ++list->count;
  return node;
}

// Unlinks and frees *node, which must not be null, and advances it to the successor so a caller
// can go on iterating. A node not in the list returns 0 and changes nothing.
SInt32 RemoveBlock(BlockNode** node, BlockList* list) {
  BlockNode* target = *node;
  BlockNode* before = nullptr;
  if (list->first != target) {
    for (before = list->first; before && before->next != target; before = before->next) {
    }
    if (!before) return 0;
    before->next = target->next;
  } else {
    list->first = target->next;
  }
  // When the only node goes, before is null and last becomes null with first.
  if (list->last == target) list->last = before;
  *node = target->next;
  std::free(target);
  --list->count;
  return 1;
}

SInt32 FreeBlock(BlockNode* first) {
  if (!first) return 0;
  while (first) {
    BlockNode* next = first->next;
    std::free(first);
    first = next;
  }
  return 1;
}

SInt32 IPGetImageTypeFreeMemory(BlockNode* textBlocks, BlockNode* photoBlocks) {
  FreeBlock(textBlocks);
  // The result reflects the photo list alone: 0 when it is empty, even if text blocks were freed.
  return FreeBlock(photoBlocks);
}

Ptr TestReturnBuf() { return gContext.ImageBuf.planes[1]; }

SInt32 IPGetImageType(IMAGEBUF* image, const LONGRECT* area, BlockNode** textBlocks,
                      BlockNode** photoBlocks, SInt32 resolution) {
  if (!image || !image->planes[0] || resolution <= 14) return 0;
  const bool rgb = image->depth == 24 && image->format == kIBFormatcrgb;
  if (!rgb && !(image->depth == 8 && image->format == 0)) return 0;
  if (image->width <= 0 || image->height <= 0 ||
      SInt64(image->rowBytes) < SInt64(image->width) * (rgb ? 3 : 1))
    return 0;
  // Smallest usable block side. Resolution 300 gives 24.5, cut to 24, plus 1 is 25, so image and
  // area must each measure at least 250 pixels a side.
  const SInt32 minDim = SInt32(2.0 * resolution / 25.0 + 0.5) + (resolution > 74 ? 1 : 0);
  if (image->width < 10 * minDim || image->height < 10 * minDim) return 0;
  LONGRECT total{0, 0, image->width - 1, image->height - 1};
  if (area) {
    const LONGRECT& a = *area;
    if (a.left >= a.right || a.top >= a.bottom || a.left < 0 || a.top < 0 ||
        a.right >= image->width || a.bottom >= image->height ||
        a.right - a.left + 1 < 10 * minDim || a.bottom - a.top + 1 < 10 * minDim)
      return 0;
    total = a;
  }
  const SInt32 totalWidth = total.right - total.left + 1, totalHeight = total.bottom - total.top + 1;
  if (totalWidth / 3 < minDim || totalHeight / 3 < minDim) return 0;

  // Must come before the image header is copied in, which would overwrite the pointer to the
  // previous run's plane.
  ReleaseIndexImage();
  Context& c = gContext;
  c.ImageBuf = *image;
  c.ImageBuf.planes[1] = nullptr;
  c.TotalRect = total;
  c.TotalWidth = totalWidth;
  c.TotalHeight = totalHeight;
  c.ADC_MIN_DIM = minDim;
  // Colour images get index rows padded to a multiple of 4, so width 101 uses 104 bytes; 8-bit
  // images use their own row length.
  c.indexStride = rgb ? Size((image->width + 3) & ~3) : Size(image->rowBytes);
  c.searchDepth = 0;
  EmptyList(c.TextBlockList);
  EmptyList(c.PhotoBlockList);
  gState.state = 2;
  gState.progress = 0.0f;
  gState.x = total.left;
  gState.y = total.top;

  // The output pointers that are given decide which kinds of block are searched for.
  const SInt16 flags = SInt16((photoBlocks ? kWantPhoto : 0) | (textBlocks ? kWantText : 0));
  if (!PreProcessImage(total.left, total.top, total.right, total.bottom, &c.ImageBuf, flags)) {
    gState.state = 1;
    return 0;
  }
  if (Stopped()) return 0;
  const SInt32 type = GetTypeFlag(total.left, total.top, total.right, total.bottom, &c.ImageBuf);
  if (Stopped()) {
    ReleaseIndexImage();
    return type;
  }
  // A mostly coloured area skips the search and is reported as one photo block covering all of it.
  if (type & kMostlyColour) {
    if (photoBlocks) {
      *photoBlocks = AddBlock(total.left, total.top, total.right, total.bottom, &c.PhotoBlockList);
      if (textBlocks) *textBlocks = nullptr;
    }
    ReleaseIndexImage();
    return Finish(type);
  }
  // A stop during the search still hands over the blocks found so far. When no lists are wanted,
  // the index plane stays available to TestReturnBuf until the next run.
  if (flags) {
    SearchBlock(0, nullptr, flags, total.left, total.top, total.right, total.bottom, &c.ImageBuf);
    if (photoBlocks) *photoBlocks = c.PhotoBlockList.first;
    if (textBlocks) *textBlocks = c.TextBlockList.first;
    ReleaseIndexImage();
  }
  if (Stopped()) return type;
  return Finish(type);
}

// ---- Companions -------------------------------------------------------------

SInt32 CleanRegion(IMAGEBUF* image, SInt32 left, SInt32 top, SInt32 right, SInt32 bottom) {
  if (!image || !image->planes[0] || !Inside(*image, left, top, right, bottom)) return 0;
  const Size bpp = Interleaved24(*image) ? 3 : 1;
  auto at = [&](SInt32 x, SInt32 y) {
    return reinterpret_cast<UInt8*>(image->planes[0]) + Size(y) * image->rowBytes + Size(x) * bpp;
  };
  UInt8 reference[3];
  // Fills with the pixel diagonally outside the top-left corner: a region at (10, 20) uses (9,
  // 19). On the left or top image border it uses the region's own first pixel.
  const UInt8* ref = left && top ? at(left - 1, top - 1) : at(left, top);
  for (Size k = 0; k < bpp; ++k) reference[k] = ref[k];
  for (SInt32 y = top; y <= bottom; ++y)
    for (SInt32 x = left; x <= right; ++x)
      for (Size k = 0; k < bpp; ++k) at(x, y)[k] = reference[k];
  return 1;
}

SInt32 IsText(UInt8 reference, SInt32 left, SInt32 top, SInt32 right, SInt32 bottom,
              const IMAGEBUF* image) {
  if (!image || !image->planes[1] || !Inside(*image, left, top, right, bottom)) return 0;
  const SInt32 w = right - left + 1, h = bottom - top + 1;
  const SInt32 shortSide = w < h ? w : h, longSide = w < h ? h : w;
  const Size stride = Size((image->width + 3) & ~3);
  // The window of centre plus or minus 4 covers reference to reference + 8, so 40 accepts 40 to
  // 48.
  const int centre = UInt8(reference + 4);
  SInt32 run = 0, runs = 0;
  SInt64 sum = 0;
  for (SInt32 y = top; y <= bottom; ++y)
    for (SInt32 x = left; x <= right; ++x) {
      const int v = reinterpret_cast<const UInt8*>(image->planes[1])[Size(y) * stride + x];
      if (v >= centre - 4 && v <= centre + 4) {
        ++run;
        continue;
      }
      if (run > 3) {
        ++runs;
        // Runs nearly as long as the region's longer side count as runs but add no length.
        if (longSide - run > 5) sum += run;
      }
      run = 0;
    }
  if (runs == 0 || sum == 0) return 0;
  // Compares the short side with the mean run length. In a 100 x 20 region, 10 runs totalling 100
  // pixels average 10 and give 2.0, which counts as text.
  const float ratio = float(shortSide) / (float(sum) / float(runs));
  return ratio >= 0.9f && ratio <= 3.5f ? 1 : 0;
}

Ptr GetRandomPos(SInt16 depth, SInt32 left, SInt32 top, SInt32 right, SInt32 bottom,
                 const IMAGEBUF* image) {
  if (!image || !Inside(*image, left, top, right, bottom)) return nullptr;
  // 64-bit values keep the product of a 31-bit random number and the side length from overflowing.
  const SInt64 r1 = random(), r2 = random();
  const SInt32 x = SInt32(left + r1 * (right - left) / 0x7FFFFFFF);
  const SInt32 y = SInt32(top + r2 * (bottom - top) / 0x7FFFFFFF);
  if (depth == 24 && Interleaved24(*image))
    return image->planes[0] ? image->planes[0] + Size(y) * image->rowBytes + 3 * Size(x) : nullptr;
  if (!image->planes[1]) return nullptr;
  return image->planes[1] + Size(y) * Size((image->width + 3) & ~3) + Size(x);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Uniform and adaptive palettes. The adaptive palette cuts the 32 x 32 x 32
// bin space into equal boxes, gives each box a share of the palette in
// proportion to its pixels (small boxes first, at least one colour each)
// and takes the most populous bins of each box as its colours.
#include <pixelmill/Palette.h>

#include <toolbox/Memory.h>

#include "PixelAccess.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace {

struct UniformCube {
  UInt16 colours;
  int levels[3];  // red, green, blue
  int steps[3];
};
constexpr UniformCube kCubes[] = {
    {16, {4, 2, 2}, {85, 255, 255}}, {32, {3, 3, 3}, {128, 128, 128}},
    {64, {4, 4, 4}, {85, 85, 85}},   {128, {5, 5, 5}, {64, 64, 64}},
    {256, {6, 6, 6}, {51, 51, 51}}};

struct BoxGrid {
  UInt16 colours;
  int size[3];   // bins per box along red, green, blue
  int boxes[3];  // boxes along red, green, blue
};
constexpr BoxGrid kGrids[] = {{16, {16, 8, 16}, {2, 4, 2}},
                              {32, {8, 8, 16}, {4, 4, 2}},
                              {64, {8, 8, 8}, {4, 4, 4}},
                              {128, {8, 4, 8}, {4, 8, 4}},
                              {256, {4, 4, 8}, {8, 8, 4}}};
constexpr int kMaxBoxes = 256;
constexpr SInt32 kChosen = -1;
constexpr int kWhiteBin = kColourBins - 1;

// Calls f(bin, r5, g5, b5) for every bin of box `box`, red outermost.
template <class F>
void ForEachBin(const BoxGrid& g, int box, F f) {
  const int b0 = (box % g.boxes[2]) * g.size[2];
  const int g0 = (box / g.boxes[2] % g.boxes[1]) * g.size[1];
  const int r0 = (box / (g.boxes[2] * g.boxes[1])) * g.size[0];
  for (int r = r0; r < r0 + g.size[0]; ++r)
    for (int gr = g0; gr < g0 + g.size[1]; ++gr)
      for (int b = b0; b < b0 + g.size[2]; ++b) f((r * 32 + gr) * 32 + b, r, gr, b);
}

// Counts every pixel into its bin; box counts are summed from the bins after.
// The sizes are copied out first: a counter store could otherwise alias
// the record's fields and force a reload per pixel.
void CountBins(const IMAGEBUF& image, SInt32* histogram) {
  const SInt32 width = image.width, height = image.height;
  for (SInt32 y = 0; y < height; ++y) {
    const unsigned char* p = pixelmill::RowAt(image, 0, y);
    const unsigned char* const end = p + 3 * Size(width);
    for (; p != end; p += 3) ++histogram[BinOf(p[0], p[1], p[2])];
  }
}

// Shares out `slots` colours over the boxes, smallest box first. The share
// product is formed in 64 bits: a 600-dpi page holds tens of millions of
// pixels, and count x slots would wrap in 32.
void ShareSlots(const SInt64* counts, int boxCount, SInt64 total, UInt32 slots, UInt32* allot) {
  int order[kMaxBoxes];
  std::iota(order, order + boxCount, 0);
  std::stable_sort(order, order + boxCount, [&](int a, int b) { return counts[a] < counts[b]; });
  for (int i = 0; i < boxCount; ++i) {
    const int box = order[i];
    const SInt64 count = counts[box];
    if (count == 0 || slots == 0 || total <= 0) continue;
    const UInt32 share = std::max<UInt32>(1, UInt32(UInt64(count) * slots / UInt64(total)));
    allot[box] = std::min(share, slots);
    total -= count;
    slots -= allot[box];
  }
}

// Marks the box's `allot` most populous bins chosen (the first in scan
// order winning a tie).
void PickBins(const BoxGrid& g, int box, UInt32 allot, SInt32* histogram) {
  for (UInt32 k = 0; k < allot; ++k) {
    int best = -1;
    ForEachBin(g, box, [&](int bin, int, int, int) {
      if (best < 0 || histogram[bin] > histogram[best]) best = bin;
    });
    if (histogram[best] <= 0) return;
    histogram[best] = kChosen;
  }
}

bool Readable(const IMAGEBUF* image) {
  return image && image->format == kIBFormatcrgb && image->planes[0] && image->width >= 0 &&
         image->height >= 0 && SInt64(image->rowBytes) >= 3 * SInt64(image->width);
}

}  // namespace

UInt16 CreateUniform(UInt16 colours, unsigned char* palette) {
  const UniformCube* cube = nullptr;
  for (const UniformCube& c : kCubes)
    if (c.colours == colours) cube = &c;
  if (!cube || !palette) return 0;
  std::memset(palette, 0, kPaletteBytes);
  unsigned char* e = palette;
  for (int r = 0; r < cube->levels[0]; ++r)
    for (int g = 0; g < cube->levels[1]; ++g)
      for (int b = 0; b < cube->levels[2]; ++b) {
        const int level[3] = {r, g, b};
        for (int c = 0; c < 3; ++c) *e++ = UInt8(std::min(level[c] * cube->steps[c], 255));
      }
  return UInt16((e - palette) / 3);
}

UInt16 CreateAdaptive(UInt16 colours, IMAGEBUF* image, unsigned char* palette,
                      SInt32* histogram) {
  const BoxGrid* grid = nullptr;
  for (const BoxGrid& g : kGrids)
    if (g.colours == colours) grid = &g;
  if (!grid || !Readable(image) || !palette || !histogram) return 0;
  const BoxGrid& g = *grid;
  const int boxCount = g.boxes[0] * g.boxes[1] * g.boxes[2];

  std::memset(histogram, 0, kHistogramBytes);
  CountBins(*image, histogram);
  SInt64 counts[kMaxBoxes] = {};
  for (int box = 0; box < boxCount; ++box)
    ForEachBin(g, box, [&](int bin, int, int, int) { counts[box] += histogram[bin]; });

  // Black and white always become colours, so they take no share.
  const SInt64 black = histogram[0], white = histogram[kWhiteBin];
  counts[0] -= black;
  counts[boxCount - 1] -= white;
  const SInt64 total = SInt64(image->width) * image->height - black - white;
  UInt32 allot[kMaxBoxes] = {};
  ShareSlots(counts, boxCount, total, UInt32(colours - 2), allot);
  histogram[0] = histogram[kWhiteBin] = kChosen;

  std::memset(palette, 0, kPaletteBytes);
  int written = 0;
  for (int box = 0; box < boxCount && written < kPaletteEntries; ++box) {
    if (box != 0 && box != boxCount - 1 && allot[box] == 0) continue;
    PickBins(g, box, allot[box], histogram);
    ForEachBin(g, box, [&](int bin, int r, int gr, int b) {
      if (histogram[bin] != kChosen || written >= kPaletteEntries) return;
      unsigned char* e = palette + 3 * written++;
      e[0] = Expand5(r);
      e[1] = Expand5(gr);
      e[2] = Expand5(b);
    });
  }
  return colours;
}

UInt16 CH_CreatePalette(SInt16 type, SInt16 paletteDepth, IMAGEBUF* image, unsigned char* palette,
                        Handle histogram) {
  if (paletteDepth < 4 || paletteDepth > 8 || !palette) return 0;
  const UInt16 colours = UInt16(1 << paletteDepth);
  if (type == kPaletteUniform) return CreateUniform(colours, palette);
  if (type != kPaletteAdaptive || !Readable(image) || !histogram ||
      GetHandleSize(histogram) < kHistogramBytes)
    return 0;
  const SignedByte state = HGetState(histogram);
  HLock(histogram);
  const UInt16 n = CreateAdaptive(colours, image, palette, reinterpret_cast<SInt32*>(*histogram));
  HSetState(histogram, state);
  return n;
}

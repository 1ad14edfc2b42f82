// SPDX-License-Identifier: GPL-3.0-or-later
// Structure and quadrant tests of image blocks, and the median and edge
// filters they and the document-area detection use.
#include "DocumentBlocks.h"

#include <pixelmill/WinPort.h>
#include <toolbox/Memory.h>

#include <algorithm>
#include <cstdlib>

namespace docarea {

namespace {

struct Offset {
  int dx, dy;
};
// The five samples of each neighbourhood; modes 5-8 reuse modes 1, 2, 1, 3.
constexpr Offset kNeighbourhoods[5][5] = {
    {{0, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
    {{0, 0}, {-2, 0}, {-1, 1}, {0, 2}, {-2, 2}},
    {{0, 0}, {2, 0}, {1, -1}, {0, -2}, {2, -2}},
    {{0, 0}, {-2, 0}, {-1, -1}, {0, -2}, {-2, -2}}};
// Indexed by MedianMode's result; gives the row of kNeighbourhoods to use.
constexpr int kModeSamples[9] = {0, 1, 2, 3, 4, 1, 2, 1, 3};

// The neighbourhood mode of pixel (x, y) of a w x h view.
int MedianMode(SInt32 x, SInt32 y, SInt32 w, SInt32 h) {
  // The modes turn the samples inward so that they stay inside the view. In a 10 x 10 view, pixel
  // (9, 7) gets mode 6, whose samples lie in columns 7 to 9 and rows 7 to 9.
  const bool left = x == 0, right = x >= w - 2, top = y == 0, bottom = y >= h - 2;
  if (x >= 1 && x <= w - 2 && y >= 1 && y <= h - 2) return 0;
  if (left && top) return 1;
  if (top && right) return 2;
  if (left && bottom) return 3;
  if ((x == w - 1 || y == h - 1) && right && bottom) return 4;
  if (left) return 5;
  if (x == w - 1) return 6;
  if (top) return 7;
  return 8;
}

// Integer variance of one channel of a w x h block (integer mean too).
SInt64 Variance(const unsigned char* base, Size rowBytes, int channels, int channel, SInt32 w,
                SInt32 h) {
  // The block must not be empty, as n divides twice. Both divisions truncate: the values 1 and 2
  // have mean 1 and variance 0.
  const SInt64 n = SInt64(w) * h;
  SInt64 sum = 0;
  for (SInt32 y = 0; y < h; ++y)
    for (SInt32 x = 0; x < w; ++x) sum += base[y * rowBytes + x * channels + channel];
  const SInt64 mean = sum / n;
  SInt64 squares = 0;
  for (SInt32 y = 0; y < h; ++y)
    for (SInt32 x = 0; x < w; ++x) {
      const SInt64 d = base[y * rowBytes + x * channels + channel] - mean;
      squares += d * d;
    }
  return squares / n;
}

const unsigned char* Plane(const IMAGEBUF& v) {
  return reinterpret_cast<const unsigned char*>(v.planes[0]);
}

// A view of part of another view.
IMAGEBUF SubView(const IMAGEBUF& v, SInt32 x, SInt32 y, SInt32 w, SInt32 h) {
  // Shares the pixels and row length of the source, so it is valid only as long as they are.
  IMAGEBUF q = v;
  q.width = w;
  q.height = h;
  q.planes[0] = v.planes[0] + Size(y) * v.rowBytes + Size(x) * ViewChannels(v);
  return q;
}

}  // namespace

// Four passes sort five values completely, in the caller's array. From 9, 1, 200, 3, 4 the result
// is 4: a single outlier does not get through.
UInt8 MiddleValue(unsigned char five[5]) {
  for (int pass = 0; pass < 4; ++pass)
    for (int i = 0; i < 4; ++i)
      if (five[i] > five[i + 1]) {
        const unsigned char t = five[i];
        five[i] = five[i + 1];
        five[i + 1] = t;
      }
  return five[2];
}

// The pixel pointer must already stand on the wanted channel; the mode is used as an index
// unchecked.
UInt8 SortMiddleVal(SInt32 mode, const unsigned char* pixel, SInt32 rowBytes, SInt32 channels) {
  unsigned char five[5];
  const Offset* o = kNeighbourhoods[kModeSamples[mode]];
  for (int i = 0; i < 5; ++i) five[i] = pixel[Size(o[i].dy) * rowBytes + Size(o[i].dx) * channels];
  return MiddleValue(five);
}

// Writes one channel as w x h bytes without row padding. A view below the minimum side leaves out
// untouched.
void FilterMedian(const IMAGEBUF* view, unsigned char* out, SInt32 channel) {
  const SInt32 w = view->width, h = view->height;
  if (w < kMinFilterSide || h < kMinFilterSide) return;
  const int channels = ViewChannels(*view);
  for (SInt32 y = 0; y < h; ++y)
    for (SInt32 x = 0; x < w; ++x) {
      const unsigned char* p = Plane(*view) + Size(y) * view->rowBytes + Size(x) * channels + channel;
      out[Size(y) * w + x] = SortMiddleVal(MedianMode(x, y, w, h), p, view->rowBytes, channels);
    }
}

// Marks diagonal differences, reading one byte per pixel, so the view must have a single channel.
// A view outside the size limits gives only the cleared table.
void FilterFindEdge(const IMAGEBUF* view, SInt32* edges) {
  for (SInt32 r = 0; r < 30; ++r)
    for (SInt32 c = 0; c < 30; ++c) edges[r * kEdgeSide + c] = 0;
  const SInt32 w = view->width, h = view->height;
  if (w < 2 || h < 2 || w > kEdgeSide || h > kEdgeSide) return;
  const unsigned char* p = Plane(*view);
  const Size rb = Size(view->rowBytes);
  auto at = [&](SInt32 x, SInt32 y) { return int(p[y * rb + x]); };
  for (SInt32 y = 0; y < h; ++y)
    for (SInt32 x = 0; x < w; ++x) {
      // The diagonal partner: down-right, turned back at the last column or row.
      const SInt32 px = x < w - 1 ? x + 1 : w - 2;
      const SInt32 py = y < h - 1 ? y + 1 : h - 2;
      // The largest possible value is 13 * 255 = 3315.
      edges[y * kEdgeSide + x] = 13 * std::abs(at(x, y) - at(px, py));
    }
}

// Tells whether a block has structure: the largest channel variance must reach the threshold both
// before and after the median filter, so that lone specks do not count. Views that are too small,
// or a failed allocation, give 0.
SInt32 BlockAnalysis(const IMAGEBUF* view, SInt32 threshold) {
  const SInt32 w = view->width, h = view->height;
  if (w < kMinFilterSide || h < kMinFilterSide) return 0;
  const int channels = ViewChannels(*view);
  SInt64 largest = 0;
  for (int c = 0; c < channels; ++c)
    largest = std::max(largest, Variance(Plane(*view), view->rowBytes, channels, c, w, h));
  // Settles flat blocks before any memory is taken or filtering done.
  if (largest < threshold) return 0;
  Handle scratch = NewHandleClear(Size(w) * h);
  if (!scratch) return 0;
  auto* filtered = reinterpret_cast<unsigned char*>(GlobalLock(scratch));
  SInt64 filteredLargest = 0;
  for (int c = 0; c < channels; ++c) {
    // One scratch plane serves the channels in turn, so its variance must be taken before the next
    // is filtered.
    FilterMedian(view, filtered, c);
    filteredLargest = std::max(filteredLargest, Variance(filtered, Size(w), 1, 0, w, h));
  }
  HUnlock(scratch);
  DisposeHandle(scratch);
  return filteredLargest >= threshold ? 1 : 0;
}

// Quadrants are numbered 1 and 2 across the top, 3 and 4 across the bottom; an odd pixel goes to
// the right or lower one. Modes 1 to 4 return a quadrant number, modes 5 to 8 a bit mask, and 0
// means no structure or an unknown mode.
SInt32 CornerAnalysis(const IMAGEBUF* view, SInt16 mode, SInt32 threshold) {
  const SInt32 w = view->width, h = view->height, hw = w / 2, hh = h / 2;
  const IMAGEBUF quadrants[4] = {SubView(*view, 0, 0, hw, hh), SubView(*view, hw, 0, w - hw, hh),
                                 SubView(*view, 0, hh, hw, h - hh),
                                 SubView(*view, hw, hh, w - hw, h - hh)};
  auto structured = [&](int q) { return BlockAnalysis(&quadrants[q - 1], threshold) == 1; };
  static constexpr int kOrders[4][4] = {{1, 2, 3, 4}, {2, 1, 4, 3}, {3, 4, 1, 2}, {4, 3, 2, 1}};
  if (mode >= 1 && mode <= 4) {
    // Begins with the corner the mode names, then its neighbour across, its neighbour up or down,
    // and last the opposite corner.
    for (int q : kOrders[mode - 1])
      if (structured(q)) return q;
    return 0;
  }
  // Modes 5-8: the side's own pair first, the opposite pair only when the
  // side's pair shows nothing.
  static constexpr int kPairs[4][2][2] = {
      {{1, 3}, {2, 4}}, {{2, 4}, {1, 3}}, {{1, 2}, {3, 4}}, {{3, 4}, {1, 2}}};
  if (mode < 5 || mode > 8) return 0;
  for (const auto& pair : kPairs[mode - 5]) {
    SInt32 bits = 0;
    // Each quadrant has its own hexadecimal digit: 1 and 3 together give 0x101, 2 and 4 give
    // 0x1010.
    for (int q : pair)
      if (structured(q)) bits |= 1 << (4 * (q - 1));
    if (bits) return bits;
  }
  return 0;
}

}  // namespace docarea

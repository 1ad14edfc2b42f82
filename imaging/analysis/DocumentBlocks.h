// SPDX-License-Identifier: GPL-3.0-or-later
// Primitives of the document-area detection: block views and their lists,
// the structure and quadrant tests, the five-point median and diagonal
// edge filters, and the geometry that measures and squares corners.
#pragma once

#include <pixelmill/DocumentArea.h>

namespace docarea {

// Channels a view's pixel holds: three only for a 24-bit interleaved view.
inline int ViewChannels(const IMAGEBUF& v) { return v.depth == 24 && v.format != 0 ? 3 : 1; }

// The smallest view the median filter's corner neighbourhoods fit in.
constexpr SInt32 kMinFilterSide = 4;
// The edge array's side; views larger than it are not examined.
constexpr SInt32 kEdgeSide = 100;
constexpr SInt32 kEdgeLevel = 254;  // entries above it are edge pixels
constexpr SInt32 kFlatVariance = 36;

// A block of the image and its view. Nodes are relocatable blocks, locked
// while listed.
struct AreaBlock {
  SInt32 x, y;
  IMAGEBUF view;
  AreaBlock* next;
  Handle nextHandle;
};
struct AreaList {
  AreaBlock* first = nullptr;
  Handle firstHandle = nullptr;
};

// Appends a view of (x, y, w, h) of `image`; false when memory runs out.
bool AddAreaBlock(AreaList& list, const IMAGEBUF& image, SInt32 x, SInt32 y, SInt32 w, SInt32 h);
// Order 0: ascending by x then y; order 1: by y then x.
void SortBKList(AreaList& list, SInt16 order);
void FreeList(AreaList& list);

// 1 when the largest channel variance reaches `threshold`, also after the
// median filter; 0 (flat) otherwise and for views the filter cannot cover.
SInt32 BlockAnalysis(const IMAGEBUF* view, SInt32 threshold);
// Modes 1-4: the first structured quadrant in the mode's order (0: none);
// modes 5-8: structured quadrants as bits 0x1, 0x10, 0x100, 0x1000.
SInt32 CornerAnalysis(const IMAGEBUF* view, SInt16 mode, SInt32 threshold);

// The view's channel, median-filtered, into width x height bytes.
void FilterMedian(const IMAGEBUF* view, unsigned char* out, SInt32 channel);
UInt8 SortMiddleVal(SInt32 mode, const unsigned char* pixel, SInt32 rowBytes, SInt32 channels);
UInt8 MiddleValue(unsigned char five[5]);
// Edge magnitudes of a one-byte-a-pixel view into the kEdgeSide-wide array.
void FilterFindEdge(const IMAGEBUF* view, SInt32* edges);

// Corner geometry; points are (x, y).
double AnalyzeAngle(const SInt32 a[2], const SInt32 b[2], const SInt32 c[2]);
void ModifyCornerPoint(const SInt32 a[2], SInt32 b[2], const SInt32 c[2]);
void Compute4THCorner(const SInt32 a[2], const SInt32 b[2], const SInt32 c[2], SInt32 d[2]);

}  // namespace docarea

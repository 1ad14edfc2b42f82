// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel access for every depth, colour <-> pixel value mapping, and filling
// band sets with patterns under the boolean modes. The one place that knows
// how pixels lie in memory.
#pragma once

#include "Bands.h"

#include <toolbox/QuickDraw.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace qd {

// A colour with 8 bits per component, 0x00RRGGBB.
using RGB24 = UInt32;

RGB24 ToRGB24(const RGBColor& c);
// Widens 8-bit components by repeating them (0xAB -> 0xABAB).
RGBColor FromRGB24(RGB24 c);

// What drawing needs to know of a BitMap or PixMap.
struct Surface {
  UInt8* base = nullptr;
  long rowBytes = 0;
  Rect bounds{};  // local coordinates of the pixels; bounds.left is column 0
  int depth = 1;
  bool direct = false;
  const ColorTable* table = nullptr;  // indexed pixels: pixel value i shows entry i
  int entries = 0;                    // usable entries of table

  bool Contains(int x, int y) const {
    return x >= bounds.left && x < bounds.right && y >= bounds.top && y < bounds.bottom;
  }
  // Complements a pixel value (every colour bit; a 16-bit pixel's top bit
  // and a 32-bit pixel's pad byte are not colour bits).
  UInt32 InvertMask() const;
};

// The pixel format of a PixMap record (depth, direct, table), whatever its
// pixels; false for a depth this layer does not draw.
bool FormatOf(const PixMap& pm, Surface* out);
// False for a null or pixel-less map, or a depth this layer does not draw.
// An indexed map without a table (or a BitMap) gets the standard table of
// its depth; a table is used only as far as its block really holds entries.
bool SurfaceOf(const BitMap* bits, Surface* out);
bool SurfaceOf(PixMapHandle pm, Surface* out);

// The pixel buffers drawn into since the last TakeDrawnPixels, each with
// the rectangles drawn (columns and rows from its first pixel), so that the
// desktop display compares only those with what it shows. A buffer drawn in
// many places keeps the rectangle around them all; beyond a few dozen
// buffers none is kept and `all` says that every buffer counts as drawn.
struct DrawnPixels {
  struct Buffer {
    const void* base = nullptr;
    std::vector<Rect> areas;
    bool whole = false;  // drawn or read all over
  };
  std::vector<Buffer> buffers;
  bool all = false;

  bool Has(const void* base) const { return all || Find(base); }
  // The rectangles drawn in `base`; null when all of it counts as drawn.
  const std::vector<Rect>* Areas(const void* base) const {
    const Buffer* b = all ? nullptr : Find(base);
    return b && !b->whole ? &b->areas : nullptr;
  }
  const Buffer* Find(const void* base) const {
    for (const Buffer& b : buffers)
      if (b.base == base) return &b;
    return nullptr;
  }
};
DrawnPixels TakeDrawnPixels();
// Notes pixels of `s` written: those of `area` (local coordinates), or all.
void NoteDrawn(const Surface& s, const Bands& area);
void NoteDrawn(const Surface& s);

// Pixel values at local coordinates, which must lie inside bounds.
UInt32 ReadValue(const Surface& s, int x, int y);
void WriteValue(const Surface& s, int x, int y, UInt32 v);
RGB24 ValueToRGB(const Surface& s, UInt32 v);

// The standard colour table of an indexed depth (1, 2, 4 or 8): 1 bit white
// and black, 2 and 4 bits grey ramps from white to black, 8 bits the
// standard 256-colour palette (a 6 x 6 x 6 cube from white, ramps of red,
// green, blue and grey, black last). Null for other depths.
const ColorTable* StandardTable(int depth);
// A grey ramp of 2^depth entries from white to black.
const ColorTable* GreyTable(int depth);

// Maps colours to one surface's pixel values: direct pixels by truncating
// components, indexed pixels to the nearest entry (squared distance of the
// 8-bit components, the lowest index on a tie).
class ColorMapper {
 public:
  explicit ColorMapper(const Surface& s) : s_(s) {}
  UInt32 Map(RGB24 c);

 private:
  const Surface& s_;
  std::unordered_map<RGB24, UInt32> cache_;
};

// How a fill treats each pixel under a pattern bit (1 = foreground):
// kCopy writes fore or back, kOr writes fore under 1 bits, kXor complements
// the pixel under 1 bits, kBic writes back under 1 bits.
enum class PatOp { kCopy, kOr, kXor, kBic };

struct Ink {
  PatOp op = PatOp::kCopy;
  Pattern pat{};  // already inverted for the not-modes
  UInt32 fore = 0;
  UInt32 back = 0;
};

// Ink for a pattern mode (patCopy..notPatBic, or srcCopy..notSrcBic, which
// act the same on patterns) with the colours of a port.
Ink MakeInk(const Surface& s, SInt16 mode, const Pattern& pat, const RGBColor& fore, const RGBColor& back);

// Fills the pixels of area (local coordinates, already clipped to the
// surface). The pattern is aligned to local coordinates: pixel (x, y) uses
// bit (x mod 8) of row (y mod 8), so it moves with the origin.
void FillBands(const Surface& s, const Bands& area, const Ink& ink);

// Anti-aliased ink: per-pixel coverage (0 none .. 255 full) over a
// rectangle of local coordinates, and the colour of each row (one colour
// for every row, or one a row for gradients).
struct Coverage {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<UInt8> alpha;     // width x height, rows top first
  std::vector<RGB24> rowColor;  // 1 or height entries

  Coverage(int l, int t, int w, int h) : left(l), top(t), width(std::max(w, 0)), height(std::max(h, 0)),
    alpha(std::size_t(width) * std::size_t(height), 0) {}
  UInt8& At(int x, int y) { return alpha[std::size_t(y - top) * std::size_t(width) + std::size_t(x - left)]; }
  UInt8 At(int x, int y) const { return alpha[std::size_t(y - top) * std::size_t(width) + std::size_t(x - left)]; }
  // The pixels with at least `threshold` coverage.
  Bands Area(int threshold = 1) const;
};

// Mixes each pixel of area (within the mask) toward the mask's colour by its
// coverage. Direct pixels blend; indexed pixels take the colour where the
// coverage is at least half.
void BlendBands(const Surface& s, const Bands& area, const Coverage& mask);

}  // namespace qd

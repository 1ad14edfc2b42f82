// SPDX-License-Identifier: GPL-3.0-or-later
// Transfers between pixel maps: CopyBits with clipping, nearest-neighbour
// scaling, colourising and the boolean and transparent modes; ScrollRect.

#include "QDState.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

using namespace qd;

namespace {

// A copy of a rectangle of pixel values, so that a transfer within one pixel
// map reads the pixels as they were before it started.
class Snapshot {
 public:
  // Reads the rectangle's pixels row by row, so they survive later writes to the same memory.
  Snapshot(const Surface& s, const Rect& r) : r_(r), width_(r.right - r.left) {
    values_.resize(std::size_t(width_) * std::size_t(std::max(0, r.bottom - r.top)));
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) values_[Index(x, y)] = ReadValue(s, x, y);
    }
  }
  // There is no range check: the point must lie in the rectangle given to the constructor.
  UInt32 At(int x, int y) const { return values_[Index(x, y)]; }

 private:
  std::size_t Index(int x, int y) const { return std::size_t(y - r_.top) * std::size_t(width_) + std::size_t(x - r_.left); }
  Rect r_;
  int width_;
  std::vector<UInt32> values_;
};

// Pixel values to boolean "ink" and back: ink 1 bits are black, which for
// direct pixels is the complement of the value.
inline UInt32 ToInk(const Surface& s, UInt32 v) { return s.direct ? ~v & s.InvertMask() : v; }

// Works on ink, not on raw values: srcOr adds the source's black, and srcBic clears the
// destination where the source is black. srcCopy takes the default.
UInt32 BooleanTransfer(int op, UInt32 dst, UInt32 src) {
  switch (op) {
    case srcOr: return dst | src;
    case srcXor: return dst ^ src;
    case srcBic: return dst & ~src;
    default: return src;
  }
}

// Holds references to both surfaces and a borrowed snapshot pointer, so all three must outlive it.
struct Transfer {
  const Surface& src;
  const Surface& dst;
  const Snapshot* snapshot;  // when source and destination share pixels
  int op;                    // srcCopy..srcBic, or transparent
  bool invertSource;         // the not-modes
  bool colourise;
  RGB24 fore, back;
  ColorMapper map;

  UInt32 SourceValue(int x, int y) const { return snapshot ? snapshot->At(x, y) : ReadValue(src, x, y); }

  // The caller must have checked that both points lie inside their surfaces. The order of steps
  // matters: transparency, colourising, inversion, mapping to a destination value, then the
  // boolean mode.
  void Pixel(int x, int y, int sx, int sy) {
    RGB24 c = ValueToRGB(src, SourceValue(sx, sy));
    // Compares the source colour before colourising; a match leaves the destination pixel as it
    // was.
    if (op == transparent && c == back) return;
    // Bit by bit, a 0 in the source picks fore and a 1 picks back, so black becomes fore and white
    // becomes back.
    if (colourise) c = ((~c & fore) | (c & back)) & 0xFFFFFF;
    // Returns before the inversion and the boolean step, which belong to the other modes.
    if (op == transparent) return WriteValue(dst, x, y, map.Map(c));
    if (invertSource) c = ~c & 0xFFFFFF;
    UInt32 v = map.Map(c);
    if (op != srcCopy) {
      // On a direct surface, srcOr of black over white combines full ink with none; the result is
      // full ink, which turns back into the value for black.
      UInt32 ink = BooleanTransfer(op, ToInk(dst, ReadValue(dst, x, y)), ToInk(dst, v)) & dst.InvertMask();
      v = ToInk(dst, ink);
    }
    WriteValue(dst, x, y, v);
  }
};

// Compares colours entry by entry, not seeds, so separate copies of one table still match. Direct
// surfaces return false; CopyBits compares their depths itself.
bool SameTable(const Surface& a, const Surface& b) {
  if (a.direct || b.direct || a.depth != b.depth || a.entries != b.entries) return false;
  if (a.table == b.table) return true;
  for (int i = 0; i < a.entries; ++i) {
    const RGBColor &ca = a.table->ctTable[i].rgb, &cb = b.table->ctTable[i].rgb;
    if (ca.red != cb.red || ca.green != cb.green || ca.blue != cb.blue) return false;
  }
  return true;
}

// Destination rows and columns to source rows and columns (nearest neighbour).
std::vector<int> ScaleMap(int dstStart, int dstFrom, int dstTo, int dstSize, int srcStart, int srcSize) {
  std::vector<int> map;
  map.reserve(std::size_t(std::max(0, dstTo - dstFrom)));
  for (int d = dstFrom; d < dstTo; ++d) {
    // Measured from dstStart rather than dstFrom, so clipping does not shift the scaling.
    // Stretching 2 source columns from 10 over 4 gives 10, 10, 11, 11. The product is widened to
    // long long against overflow, and dstSize must not be zero.
    map.push_back(srcStart + int((long long)(d - dstStart) * srcSize / dstSize));
  }
  return map;
}

}  // namespace

void CopyBits(const BitMap* srcBits, const BitMap* dstBits, const Rect* srcRect, const Rect* dstRect, SInt16 mode,
              RgnHandle maskRgn) {
  Surface src, dst;
  if (!SurfaceOf(srcBits, &src) || !SurfaceOf(dstBits, &dst) || !srcRect || !dstRect) return SetError(paramErr);
  // The dither flag is masked off, so it does not affect which transfer is chosen.
  const int base = mode & ~ditherCopy;
  if ((base < srcCopy || base > notSrcBic) && base != transparent) return SetError(paramErr);
  SetError(noErr);
  // An empty rectangle counts as success with nothing to do. Leaving here also keeps zero sizes
  // out of ScaleMap's division.
  if (EmptyRect(srcRect) || EmptyRect(dstRect)) return;

  CGrafPtr port = CurrentPort();
  Surface portPixels;
  // The destination counts as the current port when base address and bounds both match; only then
  // do recording and the port's clip apply.
  const bool toPort =
      PortSurface(port, &portPixels) && portPixels.base == dst.base && EqualRect(&portPixels.bounds, &dst.bounds);
  if (toPort && RecordBits(port, src, *srcRect, *dstRect, mode, maskRgn)) return;
  Bands area = Bands(*dstRect).Sect(Bands(dst.bounds));
  // ReadRegion gives an empty set for a handle that is not a region, so such a mask copies
  // nothing.
  if (maskRgn) area = area.Sect(ReadRegion(maskRgn));
  if (toPort) area = area.Sect(PortClip(port, dst));
  if (area.empty()) return;
  NoteDrawn(dst, area);

  const Rect box = area.Bounds();
  const int sw = srcRect->right - srcRect->left, sh = srcRect->bottom - srcRect->top;
  const int dw = dstRect->right - dstRect->left, dh = dstRect->bottom - dstRect->top;
  // The maps cover only the clipped box, so they are indexed by distance from box.left and
  // box.top.
  const std::vector<int> xs = ScaleMap(dstRect->left, box.left, box.right, dw, srcRect->left, sw);
  const std::vector<int> ys = ScaleMap(dstRect->top, box.top, box.bottom, dh, srcRect->top, sh);

  const RGB24 fore = ToRGB24(port->rgbFgColor), back = ToRGB24(port->rgbBkColor);
  // Black on white would leave each colour unchanged in the colourising step, so it is skipped.
  const bool colourise = fore != 0 || back != 0xFFFFFF;
  const bool sameMemory = src.base == dst.base;
  std::unique_ptr<Snapshot> snapshot;
  if (sameMemory) {
    // The loops below read only pixels inside both srcRect and the source bounds, which is what
    // this captures. If the two do not meet, no snapshot is needed because every pixel is skipped.
    Rect from;
    if (SectRect(srcRect, &src.bounds, &from)) snapshot = std::make_unique<Snapshot>(src, from);
  }

  // Whole pixel values move unchanged between maps of one format.
  const bool raw = base == srcCopy && !colourise && !snapshot &&
                   ((src.direct && dst.direct && src.depth == dst.depth) || SameTable(src, dst));
  // Only the widths must match, since each destination row looks up its source row in ys.
  const bool rows32 = raw && src.depth == 32 && sw == dw;

  // The low two bits of a mode select the operation and bit 2 the inversion: notSrcBic, 7, becomes
  // srcBic with invertSource set.
  Transfer t{src, dst, snapshot.get(), base == transparent ? int(transparent) : (base & 3), (base & 4) != 0,
             colourise, fore, back, ColorMapper(dst)};
  for (const Band& band : area.bands()) {
    for (int y = band.top; y < band.bottom; ++y) {
      const int sy = ys[std::size_t(y - box.top)];
      // Rows that map outside the source leave the destination untouched.
      if (sy < src.bounds.top || sy >= src.bounds.bottom) continue;
      for (std::size_t i = 0; i + 1 < band.xs.size(); i += 2) {
        int x0 = band.xs[i], x1 = band.xs[i + 1];
        if (rows32) {
          // Unscaled: the span's source columns are contiguous; clip them to the source.
          int shift = xs[std::size_t(x0 - box.left)] - x0;
          // With a span of 10 to 20, a shift of 5 and a source ending at 22, b is 17: columns 10
          // to 16 come from 15 to 21.
          int a = std::max(x0, src.bounds.left - shift), b = std::min(x1, src.bounds.right - shift);
          if (a < b) {
            std::memcpy(dst.base + long(y - dst.bounds.top) * dst.rowBytes + long(a - dst.bounds.left) * 4,
                        src.base + long(sy - src.bounds.top) * src.rowBytes + long(a + shift - src.bounds.left) * 4,
                        std::size_t(b - a) * 4);
          }
          continue;
        }
        for (int x = x0; x < x1; ++x) {
          const int sx = xs[std::size_t(x - box.left)];
          if (sx < src.bounds.left || sx >= src.bounds.right) continue;
          if (raw) {
            WriteValue(dst, x, y, ReadValue(src, sx, sy));
          } else {
            t.Pixel(x, y, sx, sy);
          }
        }
      }
    }
  }
}

void ScrollRect(const Rect* r, SInt16 dh, SInt16 dv, RgnHandle updateRgn) {
  CGrafPtr port = CurrentPort();
  Surface s;
  Bands area;
  // With no rectangle or no surface the area stays empty, nothing moves, and updateRgn is set to
  // an empty region.
  if (r && PortSurface(port, &s)) area = Bands(*r).Sect(PortClip(port, s));
  Bands moved = area;
  moved.Offset(dh, dv);
  // Keeps the pixels whose old and new places both lie in the area. For columns 0 to 100 and dh
  // 10, moved is 10 to 100 and uncovered 0 to 10.
  moved = moved.Sect(area);
  if (!moved.empty()) {
    NoteDrawn(s, moved);
    // Source and destination overlap, so pixels are read from a copy; each x - dh, y - dv falls
    // within the area's bounds.
    Snapshot before(s, area.Bounds());
    for (const Band& band : moved.bands()) {
      for (int y = band.top; y < band.bottom; ++y) {
        for (std::size_t i = 0; i + 1 < band.xs.size(); i += 2) {
          for (int x = band.xs[i]; x < band.xs[i + 1]; ++x) WriteValue(s, x, y, before.At(x - dh, y - dv));
        }
      }
    }
  }
  Bands uncovered = Bands::Combine(area, moved, Bands::Op::kDiff);
  DrawInPort(port, uncovered, [&](const Surface& surface) { return BackInk(port, surface); });
  if (updateRgn) SetError(WriteRegion(updateRgn, uncovered));
}

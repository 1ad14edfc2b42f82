// SPDX-License-Identifier: GPL-3.0-or-later
// Buffer statistics: darkest and brightest pixel, shadow and highlight
// points, flatness. Read only; counts and positions are 32-bit throughout.
#include <pixelmill/BufferStats.h>

#include "PixelAccess.h"

#include <bit>

namespace {

using namespace pixelmill;

// ---- Darkest and brightest pixel -------------------------------------------

struct StatLayout {
  SInt16 depth;
  SInt16 format;
  int sampleBytes;
  bool pad;         // a leading pad sample, skipped
  int samples;      // samples after the pad; 1 is grey
};

// Deep 0rgb and 12-bit CMYK pixels are four 16-bit words, listed ahead of the
// three-sample rows that serve the other formats.
constexpr StatLayout kMinMaxLayouts[] = {
    {8, kAnyFormat, 1, false, 1},
    {10, kAnyFormat, 2, false, 1},
    {12, kAnyFormat, 2, false, 1},
    {14, kAnyFormat, 2, false, 1},
    {16, kAnyFormat, 2, false, 1},
    {24, 1, 1, false, 3},
    {24, 2, 1, true, 3},
    {30, 2, 2, true, 3},
    {36, 2, 2, true, 3},
    {42, 2, 2, true, 3},
    {48, 2, 2, true, 3},
    {48, 7, 2, false, 4},
    {30, kAnyFormat, 2, false, 3},
    {36, kAnyFormat, 2, false, 3},
    {42, kAnyFormat, 2, false, 3},
    {48, kAnyFormat, 2, false, 3},
    {32, kAnyFormat, 1, false, 4},
};

inline bool StoresAs(const StatLayout& l, const IMAGEBUF& b) {
  return Size(l.sampleBytes) * (l.samples + (l.pad ? 1 : 0)) == PlaneBytes(b, 1);
}

struct Extremes {
  UInt32 min, max;
  SInt32 minX, minY, maxX, maxY;
};

// The value of a pixel is the sum of the selected samples at `offsets`.
template <class S>
Extremes ScanExtremes(const IMAGEBUF& b, const LONGRECT* rect, SInt32 w, SInt32 h, Size pixelBytes,
                      const Size* offsets, int n) {
  const SInt32 left = rect ? rect->left : 0;
  const SInt32 top = rect ? rect->top : 0;
  const auto value = [&](const unsigned char* p) {
    UInt32 v = 0;
    for (int i = 0; i < n; ++i) v += Load<S>(p + offsets[i]);
    return v;
  };
  // Starting from the first pixel, a flat region still reports a position.
  const UInt32 first = value(PixelAt(b, 0, left, top));
  Extremes e{first, first, 0, 0, 0, 0};
  for (SInt32 y = 0; y < h; ++y) {
    const unsigned char* p = PixelAt(b, 0, left, top + y);
    for (SInt32 x = 0; x < w; ++x, p += pixelBytes) {
      const UInt32 v = value(p);
      if (v < e.min) {
        e.min = v;
        e.minX = x;
        e.minY = y;
      }
      if (v > e.max) {
        e.max = v;
        e.maxX = x;
        e.maxY = y;
      }
    }
  }
  return e;
}

template <class T>
void Put(T* out, T v) {
  if (out) *out = v;
}

// ---- Shadow and highlight points ------------------------------------------

struct Region {
  SInt32 left, top, w, h;
};

// Integer means of the 3x3 blocks of a region, per channel, in reading order.
class BlockMeans {
 public:
  BlockMeans(const IMAGEBUF& b, const Region& r, int channels, int sampleBytes, Size pixelBytes)
      : b_(b), r_(r), channels_(channels), sampleBytes_(sampleBytes), pixelBytes_(pixelBytes) {}

  SInt32 across() const { return r_.w / 3; }
  SInt32 down() const { return r_.h / 3; }

  void At(SInt32 bx, SInt32 by, UInt32 out[3]) const {
    UInt32 sum[3] = {0, 0, 0};
    for (SInt32 y = 0; y < 3; ++y) {
      const unsigned char* p = PixelAt(b_, 0, r_.left + 3 * bx, r_.top + 3 * by + y);
      for (SInt32 x = 0; x < 3; ++x, p += pixelBytes_)
        for (int c = 0; c < channels_; ++c) sum[c] += Sample(p + c * sampleBytes_);
    }
    for (int c = 0; c < channels_; ++c) out[c] = sum[c] / 9;
  }

 private:
  UInt32 Sample(const unsigned char* p) const {
    return sampleBytes_ == 1 ? UInt32(*p) : UInt32(Load<UInt16>(p));
  }
  const IMAGEBUF& b_;
  Region r_;
  int channels_;
  int sampleBytes_;
  Size pixelBytes_;
};

// Searches the blocks in reading order (or its reverse) for one equal to the
// target in every channel, else keeps the best block that lies beyond the
// target (above it when `above`, below it otherwise) and improves on the best
// in every channel. Leaves `point` alone when no block qualifies.
void SearchBlocks(const BlockMeans& m, int channels, const UInt32 target[3], bool above,
                  bool reverse, LPoint& point) {
  UInt32 best[3];
  for (int c = 0; c < 3; ++c) best[c] = above ? 65535 : 0;
  const SInt64 count = SInt64(m.across()) * m.down();
  for (SInt64 i = 0; i < count; ++i) {
    const SInt64 k = reverse ? count - 1 - i : i;
    const SInt32 bx = SInt32(k % m.across()), by = SInt32(k / m.across());
    UInt32 v[3];
    m.At(bx, by, v);
    bool equal = true, better = true;
    for (int c = 0; c < channels; ++c) {
      equal = equal && v[c] == target[c];
      better = better && (above ? v[c] > target[c] && v[c] < best[c]
                                : v[c] < target[c] && v[c] > best[c]);
    }
    if (equal || better) {
      point = {3 * bx + 1, 3 * by + 1};
      for (int c = 0; c < channels; ++c) best[c] = v[c];
    }
    if (equal) return;
  }
}

}  // namespace

SInt32 IP2_GetMinMaxPixel(const IMAGEBUF* buf, const LONGRECT* rect, UInt16 channels, UInt16* min,
                          SInt32* minX, SInt32* minY, UInt16* max, SInt32* maxX, SInt32* maxY) {
  if (!buf || channels == 0 || (!min && !max)) return 0;
  const StatLayout* l = FindLayout(kMinMaxLayouts, buf->depth, buf->format);
  if (!l || !StoresAs(*l, *buf)) return 0;
  const UInt16 selected = l->samples == 1 ? 1 : UInt16(channels & ((1 << l->samples) - 1));
  const int n = std::popcount(unsigned(selected));
  if (n == 0) return 0;
  SInt32 w, h;
  if (!WorkSize(*buf, rect, w, h) || w == 0 || h == 0 || !BlockInside(*buf, rect, w, h)) return 0;

  Size offsets[4];
  int k = 0;
  for (int c = 0; c < l->samples; ++c)
    if (selected & (1 << c)) offsets[k++] = Size(c + (l->pad ? 1 : 0)) * l->sampleBytes;
  const Size pixelBytes = PlaneBytes(*buf, 1);
  const Extremes e = l->sampleBytes == 1
                         ? ScanExtremes<UInt8>(*buf, rect, w, h, pixelBytes, offsets, n)
                         : ScanExtremes<UInt16>(*buf, rect, w, h, pixelBytes, offsets, n);
  Put(min, UInt16(e.min / n));
  Put(minX, e.minX);
  Put(minY, e.minY);
  Put(max, UInt16(e.max / n));
  Put(maxX, e.maxX);
  Put(maxY, e.maxY);
  return 1;
}

SInt32 IP2_FindSHPoints(const IMAGEBUF* buf, const LONGRECT* rect, UInt16,
                        UInt16 shadowRed, UInt16 shadowGreen, UInt16 shadowBlue, LPoint* shadow,
                        UInt16 highlightRed, UInt16 highlightGreen, UInt16 highlightBlue,
                        LPoint* highlight) {
  if (!buf || !shadow || !highlight) return 0;
  // Grey reads format 0 at depth 8 and 10 to 16; crgb, Lab and LCH read
  // three samples, of which Lab and LCH weigh only L.
  const bool grey = buf->format == 0;
  if (grey ? buf->depth != 8 && !(buf->depth >= 10 && buf->depth <= 16)
           : buf->format != 1 && buf->format != 8 && buf->format != 9)
    return 0;
  const int sampleBytes = buf->depth <= (grey ? 8 : 24) ? 1 : 2;
  const Size pixelBytes = PlaneBytes(*buf, 1);
  if (pixelBytes != (grey ? 1 : 3) * sampleBytes) return 0;

  Region r{0, 0, buf->width, buf->height};
  if (rect && rect->top < rect->bottom && rect->left < rect->right) {
    // Edges are compared with the buffer before they are subtracted, so no
    // rectangle can overflow into a size.
    if (rect->left < 0 || rect->top < 0 || rect->right > buf->width || rect->bottom > buf->height)
      return 0;
    r = {rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top};
  }
  const LONGRECT at{r.left, r.top, r.left + r.w, r.top + r.h};
  if (r.w <= 0 || r.h <= 0 || !BlockInside(*buf, &at, r.w, r.h)) return 0;

  const int channels = buf->format == 1 ? 3 : 1;
  UInt32 shadowTarget[3] = {shadowRed, shadowGreen, shadowBlue};
  UInt32 highlightTarget[3] = {highlightRed, highlightGreen, highlightBlue};
  if (channels == 1) {
    shadowTarget[0] = (UInt32(shadowRed) + shadowGreen + shadowBlue) / 3;
    highlightTarget[0] = (UInt32(highlightRed) + highlightGreen + highlightBlue) / 3;
  }
  LPoint s{0, 0}, hi{r.w - 1, r.h - 1};
  const BlockMeans means(*buf, r, channels, sampleBytes, pixelBytes);
  SearchBlocks(means, channels, shadowTarget, true, false, s);
  SearchBlocks(means, channels, highlightTarget, false, true, hi);
  *shadow = {s.h + r.left, s.v + r.top};
  *highlight = {hi.h + r.left, hi.v + r.top};
  return 1;
}

SInt32 IP2_IsRGBImageEmpty(const IMAGEBUF* buf, const LONGRECT* rect) {
  if (!buf || buf->format != 1) return -1;
  LONGRECT r;
  if (rect) {
    r = {rect->left < 0 ? 0 : rect->left, rect->top < 0 ? 0 : rect->top,
         rect->right > buf->width ? buf->width : rect->right,
         rect->bottom > buf->height ? buf->height : rect->bottom};
  } else {
    r = {buf->width / 3, buf->height / 3, 2 * (buf->width / 3), 2 * (buf->height / 3)};
  }
  // Compared before subtracting: clipped edges may still lie far apart.
  if (r.right <= r.left || r.bottom <= r.top) return 0;
  const SInt32 w = r.right - r.left, h = r.bottom - r.top;
  const int sampleBytes = buf->depth <= 24 ? 1 : 2;
  if (PlaneBytes(*buf, 1) != 3 * sampleBytes || !BlockInside(*buf, &r, w, h)) return 0;

  double sum[3] = {0, 0, 0}, squares[3] = {0, 0, 0};
  for (SInt32 y = 0; y < h; ++y) {
    const unsigned char* p = PixelAt(*buf, 0, r.left, r.top + y);
    for (SInt32 x = 0; x < w; ++x) {
      for (int c = 0; c < 3; ++c, p += sampleBytes) {
        const double v = sampleBytes == 1 ? double(*p) : double(Load<UInt16>(p));
        sum[c] += v;
        squares[c] += v * v;
      }
    }
  }
  const double count = double(w) * double(h);
  double variance[3];
  for (int c = 0; c < 3; ++c) {
    const double mean = sum[c] / count;
    variance[c] = squares[c] / count - mean * mean;
  }
  const double t = 0.025 * double(1L << (buf->depth / 3));
  return variance[0] < 2 * t * t && variance[1] < t * t && variance[2] < t * t ? 1 : 0;
}

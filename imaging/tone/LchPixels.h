// SPDX-License-Identifier: GPL-3.0-or-later
// Shared ground of the Lab and LCH operations: the sample encoding's numbers
// for a sample width, the record checks every LCH operation makes, and the
// row walks over three-sample pixels of bytes (depth 24) or right-aligned
// 16-bit words (depths 25 to 48).
#pragma once

#include <pixelmill/ImageBuf.h>

#include "PixelAccess.h"

namespace pixelmill::lch {

constexpr int SampleBits(int depth) { return depth / 3; }

// Depths of three-sample Lab and LCH images: 8-bit samples in bytes at 24,
// 9- to 16-bit samples in words at 27 to 48.
constexpr bool SupportedDepth(int depth) { return depth == 24 || (depth >= 27 && depth <= 48); }

// The numbers of the sample encoding for `bits`-bit samples (8 to 16).
struct Scale {
  int bits;
  SInt32 N;    // 2^bits
  SInt32 M;    // N - 1, the largest sample
  SInt32 mid;  // N / 2, neutral a and b
  SInt32 Q;    // N / 4, a quarter turn of hue
};
constexpr Scale MakeScale(int bits) {
  const SInt32 n = SInt32(1) << bits;
  return {bits, n, n - 1, n / 2, n / 4};
}

// Bytes of one pixel: three bytes at depth 24, three words above.
constexpr Size PixelBytes(SInt16 depth) { return depth > 24 ? 6 : 3; }

// True when `b` is a readable three-sample image of `format`: a supported
// depth, a pixel pointer, and rows that hold `width` pixels. A row-bytes
// request counts as unresolved, so a source must have been laid out.
inline bool Readable(const IMAGEBUF* b, SInt16 format) {
  if (!b || b->format != format || !SupportedDepth(b->depth)) return false;
  if (!b->planes[0] || b->width < 0 || b->height < 0) return false;
  return Size(b->rowBytes) >= Size(b->width) * PixelBytes(b->depth);
}

// The check of every two-image LCH operation: the source readable, the
// destination's row-bytes request resolved with the source's size, the
// destination readable (same test), of the same depth and of the same size,
// or for Fit::AtLeast at least the source's size (the conversions fill the
// top-left of a larger band).
enum class Fit { Same, AtLeast };
inline bool Pair(const IMAGEBUF* src, SInt16 srcFormat, IMAGEBUF* dst, SInt16 dstFormat,
                 Fit fit = Fit::Same) {
  if (!Readable(src, srcFormat) || !dst) return false;
  if (!SetImageBufRowBytes(dst, src->width, src->height)) return false;
  if (!Readable(dst, dstFormat) || dst->depth != src->depth) return false;
  if (fit == Fit::Same) return dst->width == src->width && dst->height == src->height;
  return dst->width >= src->width && dst->height >= src->height;
}

// Runs `fn` with a value of the image's sample type: UInt8 at depth 24,
// UInt16 above.
template <class Fn>
decltype(auto) WithSamples(SInt16 depth, Fn&& fn) {
  return depth > 24 ? fn(UInt16{}) : fn(UInt8{});
}

// Calls fn(in, out) for every pixel of the source's width x height, in[] the
// source pixel's three samples and out[] the destination pixel to fill. All
// of a pixel is read before it is written, so src and dst may share memory.
template <class S, class Fn>
void MapPixels(const IMAGEBUF& src, const IMAGEBUF& dst, Fn&& fn) {
  const SInt32 width = src.width, height = src.height;
  for (SInt32 y = 0; y < height; ++y) {
    const unsigned char* s = RowAt(src, 0, y);
    unsigned char* d = RowAt(dst, 0, y);
    for (SInt32 x = 0; x < width; ++x, s += 3 * sizeof(S), d += 3 * sizeof(S)) {
      const S in[3] = {Load<S>(s), Load<S>(s + sizeof(S)), Load<S>(s + 2 * sizeof(S))};
      S out[3] = {in[0], in[1], in[2]};
      fn(in, out);
      Store<S>(d, out[0]);
      Store<S>(d + sizeof(S), out[1]);
      Store<S>(d + 2 * sizeof(S), out[2]);
    }
  }
}

// Calls fn(px) with the three samples of every pixel of the image.
template <class S, class Fn>
void VisitPixels(const IMAGEBUF& img, Fn&& fn) {
  for (SInt32 y = 0; y < img.height; ++y) {
    const unsigned char* s = RowAt(img, 0, y);
    for (SInt32 x = 0; x < img.width; ++x, s += 3 * sizeof(S)) {
      const S px[3] = {Load<S>(s), Load<S>(s + sizeof(S)), Load<S>(s + 2 * sizeof(S))};
      fn(px);
    }
  }
}

}  // namespace pixelmill::lch

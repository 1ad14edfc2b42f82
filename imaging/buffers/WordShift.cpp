// SPDX-License-Identifier: GPL-3.0-or-later
// Shifting 16-bit words between two buffers of one layout (or in place).
// The words of a row are those its pixels occupy in memory, so padded and
// four-sample layouts are covered whole and nothing past the row is touched.
#include <pixelmill/WordShift.h>

#include "PixelAccess.h"

namespace {

using namespace pixelmill;

// Runs that overlap other than wholly keep the plain word-by-word order.
void ShiftRun(const unsigned char* s, unsigned char* d, Size words, int shift) {
  const Size bytes = 2 * words;
  if (s == d || s + bytes <= d || d + bytes <= s) ActiveBandKernels().shiftWords(s, d, words, shift);
  else ShiftWords(s, d, words, shift);
}

}  // namespace

SInt32 IP2_IPWordShift(SInt16 shift, IMAGEBUF* src, IMAGEBUF* dst, const LONGRECT* srcRect,
                       const LONGRECT* dstRect) {
  if (!src || !dst || src->depth != dst->depth || src->format != dst->format) return 0;
  // Bytes 16 pixels take in one plane, so that bilevel and 4-bit pixels
  // count exactly (whole words only); an unknown depth takes none.
  const Size bytesPer16 = PlaneBytes(*src, 16);
  if (bytesPer16 == 0) return 0;
  SInt32 w, h;
  if (!CopySize(*src, *dst, srcRect, dstRect, w, h)) return 0;
  if (w == 0 || h == 0) return 1;

  const Size words = Size(w) * bytesPer16 / 32;
  const int magnitude = shift < 0 ? -int(shift) : shift;
  BlockPass p{};
  AimPass(p, *src, *dst, srcRect, dstRect, w, h);
  for (int plane = 0; plane < PlaneCount(*src); ++plane) {
    for (SInt32 y = 0; y < h; ++y) {
      const unsigned char* s = p.SrcRow(plane, y);
      unsigned char* d = p.DstRow(plane, y);
      if (magnitude >= 16) std::memset(d, 0, std::size_t(words) * 2);
      else ShiftRun(s, d, words, shift);
    }
  }
  return 1;
}

SInt32 IPWordShift(SInt16 shift, IMAGEBUF* buf, const LONGRECT* rect) {
  return IP2_IPWordShift(shift, buf, buf, rect, rect);
}

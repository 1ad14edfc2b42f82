// Shifting 16-bit words between two buffers of one layout (or in place).
// The words of a row are those its pixels occupy in memory, so padded and
// four-sample layouts are covered whole and nothing past the row is touched.
#include <pixelmill/WordShift.h>

#include "PixelAccess.h"

namespace {

using namespace pixelmill;

template <bool kLeft>
void ShiftRun(const unsigned char* s, unsigned char* d, Size words, int shift) {
  for (Size i = 0; i < words; ++i) {
    const UInt32 v = Load<UInt16>(s + 2 * i);
    Store<UInt16>(d + 2 * i, UInt16(kLeft ? v << shift : v >> shift));
  }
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
  const bool left = shift < 0;
  const int magnitude = left ? -int(shift) : shift;
  BlockPass p{};
  AimPass(p, *src, *dst, srcRect, dstRect, w, h);
  for (int plane = 0; plane < PlaneCount(*src); ++plane) {
    for (SInt32 y = 0; y < h; ++y) {
      const unsigned char* s = p.SrcRow(plane, y);
      unsigned char* d = p.DstRow(plane, y);
      if (magnitude >= 16) std::memset(d, 0, std::size_t(words) * 2);
      else if (left) ShiftRun<true>(s, d, words, magnitude);
      else ShiftRun<false>(s, d, words, magnitude);
    }
  }
  return 1;
}

SInt32 IPWordShift(SInt16 shift, IMAGEBUF* buf, const LONGRECT* rect) {
  return IP2_IPWordShift(shift, buf, buf, rect, rect);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Mirroring rows left to right in place: whole pixels swapped end for end,
// or, for bilevel rows, bytes reversed through a bit-reversal table and
// realigned so that exactly the rectangle's bits move.
#include <pixelmill/Mirror.h>

#include "PixelAccess.h"

#include <array>
#include <memory>
#include <new>

namespace {

using namespace pixelmill;

using RowMirror = void (*)(const IMAGEBUF& b, SInt32 left, SInt32 top, SInt32 w, SInt32 h,
                           unsigned char* scratch);

template <int P>
void MirrorPixels(const IMAGEBUF& b, SInt32 left, SInt32 top, SInt32 w, SInt32 h, unsigned char*) {
  for (SInt32 y = 0; y < h; ++y) {
    unsigned char* lo = PixelAt(b, 0, left, top + y);
    unsigned char* hi = lo + Size(w - 1) * P;
    if constexpr (P == 1) {
      // Eight bytes from each end at a time, reversed by a byte swap.
      for (; hi - lo >= 15; lo += 8, hi -= 8) {
        const UInt64 a = Load<UInt64>(lo), z = Load<UInt64>(hi - 7);
        Store<UInt64>(lo, __builtin_bswap64(z));
        Store<UInt64>(hi - 7, __builtin_bswap64(a));
      }
    }
    for (; lo < hi; lo += P, hi -= P) {
      unsigned char t[P];
      std::memcpy(t, lo, P);
      std::memcpy(lo, hi, P);
      std::memcpy(hi, t, P);
    }
  }
}

constexpr std::array<UInt8, 256> kReversed = [] {
  std::array<UInt8, 256> t{};
  for (int i = 0; i < 256; ++i) {
    int r = 0;
    for (int bit = 0; bit < 8; ++bit)
      if (i & (1 << bit)) r |= 0x80 >> bit;
    t[i] = UInt8(r);
  }
  return t;
}();

// Bits [left, left + w) of each row. The span's bytes are reversed into
// `scratch` (one zero guard byte at each end); there bit q of the span sits
// where bit (span bits - 1 - q) was. The wanted image of bit p is bit
// (a + b - 1 - p), a and b being the rectangle's edges within the span, so
// every output byte is the scratch stream read d = span bits - a - b places
// further on, with d between -7 and 7.
void MirrorBits(const IMAGEBUF& b, SInt32 left, SInt32 top, SInt32 w, SInt32 h,
                unsigned char* scratch) {
  if (w < 2) return;
  const BitSpan s = MakeBitSpan(left, left + w);
  const Size n = s.last - s.first + 1;
  const int a = left % 8;
  const int d = int(n * 8) - (a + w) - a;
  const int e = d + 8;  // in 1 .. 15: the guard byte absorbs a negative d
  const Size skip = e / 8;
  const int shift = e % 8;
  for (SInt32 y = 0; y < h; ++y) {
    unsigned char* span = RowAt(b, 0, top + y) + s.first;
    scratch[0] = 0;
    for (Size i = 0; i < n; ++i) scratch[1 + i] = kReversed[span[n - 1 - i]];
    scratch[n + 1] = 0;
    for (Size k = 0; k < n; ++k) {
      const unsigned char* q = scratch + k + skip;
      const UInt8 out = UInt8((q[0] << shift) | (q[1] >> (8 - shift)));
      const UInt8 mask = k == 0 ? s.headMask : k == n - 1 ? s.tailMask : UInt8(0xFF);
      span[k] = UInt8((span[k] & ~mask) | (out & mask));
    }
  }
}

struct MirrorLayout {
  SInt16 depth;
  SInt16 format;
  RowMirror mirror;
};

// Deep 0rgb and 12-bit CMYK pixels are four 16-bit words: they are swapped
// whole, ahead of the three-sample rows that serve every other format.
constexpr MirrorLayout kMirrorLayouts[] = {
    {1, kAnyFormat, MirrorBits},
    {8, kAnyFormat, MirrorPixels<1>},
    {12, kAnyFormat, MirrorPixels<2>},
    {14, kAnyFormat, MirrorPixels<2>},
    {16, kAnyFormat, MirrorPixels<2>},
    {24, 1, MirrorPixels<3>},
    {24, 8, MirrorPixels<3>},
    {30, 2, MirrorPixels<8>},
    {36, 2, MirrorPixels<8>},
    {42, 2, MirrorPixels<8>},
    {48, 2, MirrorPixels<8>},
    {48, 7, MirrorPixels<8>},
    {30, kAnyFormat, MirrorPixels<6>},
    {36, kAnyFormat, MirrorPixels<6>},
    {42, kAnyFormat, MirrorPixels<6>},
    {48, kAnyFormat, MirrorPixels<6>},
    {32, kAnyFormat, MirrorPixels<4>},
};

}  // namespace

SInt32 IPMirror(IMAGEBUF* buf, const LONGRECT* rect) {
  if (!buf) return 0;
  const MirrorLayout* layout = FindLayout(kMirrorLayouts, buf->depth, buf->format);
  if (!layout) return 0;
  WorkBlock k;
  if (!ResolveBlock(*buf, rect, k)) return 0;
  if (k.Empty()) return 1;
  std::unique_ptr<unsigned char[]> scratch;
  if (buf->depth == 1) {
    scratch.reset(new (std::nothrow) unsigned char[std::size_t(k.width) / 8 + 4]);
    if (!scratch) return 0;
  }
  layout->mirror(*buf, k.left, k.top, k.width, k.height, scratch.get());
  return 1;
}

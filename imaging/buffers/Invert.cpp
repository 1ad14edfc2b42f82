// SPDX-License-Identifier: GPL-3.0-or-later
// Inverting in place: each row of the rectangle is one run of bytes combined
// by exclusive or with the pixel's mask repeated. Every pixel size the
// layouts use (1, 2, 3, 4, 6, 8 bytes) divides 24, so the mask repeats in
// three 64-bit words and whole rows go 8 bytes at a time.
#include <pixelmill/Invert.h>

#include "PixelAccess.h"

namespace {

using namespace pixelmill;

constexpr int kMaskBlock = 24;

struct InvertLayout {
  SInt16 depth;
  SInt16 format;
  int sampleBytes;  // 0: bilevel
  bool pad;         // a leading pad sample, kept
  int samples;      // colour samples after the pad
  UInt16 mask;      // of each colour sample
};

constexpr InvertLayout kInvertLayouts[] = {
    {1, kAnyFormat, 0, false, 0, 0},
    {8, kAnyFormat, 1, false, 1, 0xFF},
    {12, kAnyFormat, 2, false, 1, 0x0FFF},
    {14, kAnyFormat, 2, false, 1, 0x3FFF},
    {16, kAnyFormat, 2, false, 1, 0xFFFF},
    {24, 2, 1, true, 3, 0xFF},
    {24, 1, 1, false, 3, 0xFF},
    {24, 8, 1, false, 3, 0xFF},
    {24, 9, 1, false, 3, 0xFF},
    {30, 2, 2, true, 3, 0x03FF},
    {36, 2, 2, true, 3, 0x0FFF},
    {42, 2, 2, true, 3, 0x3FFF},
    {48, 2, 2, true, 3, 0xFFFF},
    {48, 7, 2, false, 4, 0x0FFF},
    {64, 7, 2, false, 4, 0xFFFF},
    {30, kAnyFormat, 2, false, 3, 0x03FF},
    {36, kAnyFormat, 2, false, 3, 0x0FFF},
    {42, kAnyFormat, 2, false, 3, 0x3FFF},
    {48, kAnyFormat, 2, false, 3, 0xFFFF},
    {32, kAnyFormat, 1, false, 4, 0xFF},
};

// The mask of one pixel repeated over kMaskBlock bytes; false when the
// layout's pixel is not the size the buffer stores (formats 3 to 6).
bool BuildMask(const InvertLayout& l, Size pixelBytes, unsigned char* block) {
  const Size n = Size(l.sampleBytes) * (l.samples + (l.pad ? 1 : 0));
  if (n != pixelBytes) return false;
  for (int i = 0; i < kMaskBlock; i += l.sampleBytes) {
    const bool isPad = l.pad && (i % n) < l.sampleBytes;
    const UInt16 m = isPad ? 0 : l.mask;
    if (l.sampleBytes == 1) block[i] = UInt8(m);
    else Store<UInt16>(block + i, m);
  }
  return true;
}

// Exclusive or of `bytes` bytes at `p` with the block's mask, which starts
// at p[0] and repeats every kMaskBlock bytes.
void XorRun(unsigned char* p, Size bytes, const unsigned char* block) {
  const UInt64 m0 = Load<UInt64>(block), m1 = Load<UInt64>(block + 8),
               m2 = Load<UInt64>(block + 16);
  Size i = 0;
  for (; i + kMaskBlock <= bytes; i += kMaskBlock) {
    Store<UInt64>(p + i, Load<UInt64>(p + i) ^ m0);
    Store<UInt64>(p + i + 8, Load<UInt64>(p + i + 8) ^ m1);
    Store<UInt64>(p + i + 16, Load<UInt64>(p + i + 16) ^ m2);
  }
  for (Size k = 0; i < bytes; ++i, ++k) p[i] = UInt8(p[i] ^ block[k]);
}

void InvertBits(const IMAGEBUF& b, SInt32 left, SInt32 top, SInt32 w, SInt32 h) {
  const BitSpan s = MakeBitSpan(left, left + w);
  unsigned char ones[kMaskBlock];
  std::memset(ones, 0xFF, sizeof ones);
  for (SInt32 y = 0; y < h; ++y) {
    unsigned char* row = RowAt(b, 0, top + y);
    row[s.first] ^= s.headMask;
    if (s.last > s.first) {
      XorRun(row + s.first + 1, s.last - s.first - 1, ones);
      row[s.last] ^= s.tailMask;
    }
  }
}

}  // namespace

SInt32 IPNotBWImage(IMAGEBUF* buf, const LONGRECT* rect) {
  if (!buf) return 0;
  const InvertLayout* layout = FindLayout(kInvertLayouts, buf->depth, buf->format);
  if (!layout) return 0;
  unsigned char block[kMaskBlock];
  if (layout->sampleBytes && !BuildMask(*layout, PlaneBytes(*buf, 1), block)) return 0;
  WorkBlock k;
  if (!ResolveBlock(*buf, rect, k)) return 0;
  if (k.Empty()) return 1;
  if (!layout->sampleBytes) {
    InvertBits(*buf, k.left, k.top, k.width, k.height);
    return 1;
  }
  const Size rowSpan = PlaneBytes(*buf, k.width);
  for (SInt32 y = 0; y < k.height; ++y) XorRun(PixelAt(*buf, 0, k.left, k.top + y), rowSpan, block);
  return 1;
}

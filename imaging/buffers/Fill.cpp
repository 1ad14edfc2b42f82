// SPDX-License-Identifier: GPL-3.0-or-later
// Filling a rectangle with one colour. Every layout but bilevel is a repeated
// pixel pattern: the first row is built by doubling the pattern, the other
// rows are copies of it, so the work runs at memory-copy speed.
#include <pixelmill/Fill.h>

#include "PixelAccess.h"

#include <algorithm>

namespace {

using namespace pixelmill;

enum class FillKind { kBits, kPlanar, kPixel };

struct FillLayout {
  SInt16 depth;
  SInt16 format;
  FillKind kind;
  int sampleBytes;  // kPixel: 1 or 2
  bool pad;         // kPixel: a leading pad sample written as 0
  int samples;      // kPixel: colour samples after the pad (1 or 3)
};

constexpr FillLayout kFillLayouts[] = {
    {1, kAnyFormat, FillKind::kBits, 0, false, 0},
    {8, kAnyFormat, FillKind::kPixel, 1, false, 1},
    {24, 0, FillKind::kPlanar, 1, false, 1},
    {24, 1, FillKind::kPixel, 1, false, 3},
    {24, 2, FillKind::kPixel, 1, true, 3},
    {30, 1, FillKind::kPixel, 2, false, 3},
    {36, 1, FillKind::kPixel, 2, false, 3},
    {42, 1, FillKind::kPixel, 2, false, 3},
    {48, 1, FillKind::kPixel, 2, false, 3},
    {30, 2, FillKind::kPixel, 2, true, 3},
    {36, 2, FillKind::kPixel, 2, true, 3},
    {42, 2, FillKind::kPixel, 2, true, 3},
    {48, 2, FillKind::kPixel, 2, true, 3},
};

// One pixel's bytes; returns their count.
int BuildPattern(const FillLayout& l, const UInt16 values[3], unsigned char* out) {
  int n = 0;
  const auto put = [&](UInt16 v) {
    if (l.sampleBytes == 1) out[n] = UInt8(v);
    else Store<UInt16>(out + n, v);
    n += l.sampleBytes;
  };
  if (l.pad) put(0);
  for (int i = 0; i < l.samples; ++i) put(values[i]);
  return n;
}

// Writes `bytes` bytes of `row` with the pattern repeated from its start.
void FillRow(unsigned char* row, Size bytes, const unsigned char* pattern, int patternBytes) {
  if (patternBytes == 1) {
    std::memset(row, pattern[0], std::size_t(bytes));
    return;
  }
  Size done = std::min<Size>(patternBytes, bytes);
  std::memcpy(row, pattern, std::size_t(done));
  while (done < bytes) {
    const Size n = std::min(done, bytes - done);
    std::memcpy(row + done, row, std::size_t(n));
    done += n;
  }
}

// The rectangle's rows of one plane: the first from the pattern, the rest
// copied from the first.
void FillPlane(const IMAGEBUF& b, int plane, Size offset, Size rowSpan, SInt32 h,
               const unsigned char* pattern, int patternBytes) {
  unsigned char* first = PlaneAt(b, plane, offset);
  FillRow(first, rowSpan, pattern, patternBytes);
  for (SInt32 y = 1; y < h; ++y) std::memcpy(first + y * Size(b.rowBytes), first, std::size_t(rowSpan));
}

void FillBits(const IMAGEBUF& b, SInt32 left, SInt32 top, SInt32 w, SInt32 h, bool set) {
  const BitSpan s = MakeBitSpan(left, left + w);
  const UInt8 fill = set ? 0xFF : 0x00;
  const auto merge = [fill](unsigned char& byte, UInt8 mask) {
    byte = UInt8((byte & ~mask) | (fill & mask));
  };
  for (SInt32 y = 0; y < h; ++y) {
    unsigned char* row = RowAt(b, 0, top + y);
    merge(row[s.first], s.headMask);
    if (s.last > s.first) {
      std::memset(row + s.first + 1, fill, std::size_t(s.last - s.first - 1));
      merge(row[s.last], s.tailMask);
    }
  }
}

}  // namespace

SInt32 IP2_IPFillBuffer(UInt16 value1, UInt16 value2, UInt16 value3, UInt16, IMAGEBUF* buf,
                        const LONGRECT* rect) {
  if (!buf) return 0;
  const FillLayout* layout = FindLayout(kFillLayouts, buf->depth, buf->format);
  if (!layout) return 0;
  WorkBlock k;
  if (!ResolveBlock(*buf, rect, k)) return 0;
  if (k.Empty()) return 1;

  if (layout->kind == FillKind::kBits) {
    FillBits(*buf, k.left, k.top, k.width, k.height, value3 != 0);
    return 1;
  }
  const Size offset = OffsetBytes(buf, rect);
  const Size rowSpan = PlaneBytes(*buf, k.width);
  const UInt16 values[3] = {value1, value2, value3};
  if (layout->kind == FillKind::kPlanar) {
    for (int plane = 0; plane < 3; ++plane) {
      const unsigned char v = UInt8(values[plane]);
      FillPlane(*buf, plane, offset, rowSpan, k.height, &v, 1);
    }
    return 1;
  }
  unsigned char pattern[8];
  const int patternBytes = BuildPattern(*layout, values, pattern);
  FillPlane(*buf, 0, offset, rowSpan, k.height, pattern, patternBytes);
  return 1;
}

SInt32 IPFillBits(UInt8 value1, UInt8 value2, UInt8 value3, IMAGEBUF* buf, const LONGRECT* rect) {
  return IP2_IPFillBuffer(value1, value2, value3, 0, buf, rect);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Left-to-right mirroring of image lines. The arguments are kept in the
// module's state for the layout routines (one caller thread).
#include "RtnMirro.h"

#include <algorithm>
#include <array>

namespace {

// Mirrors image lines in place. MirrorImage stores its arguments in the variables below, then runs
// the routine for the image type on each line; those routines read the width, depth and line size
// from there, so the variables must be set first.
constexpr std::array<UInt8, 256> MakeMirrorBytes() {
  std::array<UInt8, 256> t{};
  for (int v = 0; v < 256; ++v) {
    int r = 0;
    // Bit b moves to bit 7 − b, so 0xC0 becomes 0x03.
    for (int b = 0; b < 8; ++b)
      if (v >> b & 1) r |= 0x80 >> b;
    t[v] = UInt8(r);
  }
  return t;
}

int BitDepth;
long Pixels;
long bytesPerLine;
long Lines;
UInt8* lphSrcImage;

// Reverses count units of unit bytes each, keeping each unit whole.
void ReverseUnits(UInt8* p, long count, int unit) {
  // The indices meet in the middle, and an odd middle unit stays put.
  for (long i = 0, j = count - 1; i < j; ++i, --j)
    std::swap_ranges(p + i * unit, p + (i + 1) * unit, p + j * unit);
}

int SampleBytes() { return BitDepth > 8 ? 2 : 1; }

void mirrorGray(UInt8* line) { ReverseUnits(line, Pixels, SampleBytes()); }
void mirrorRGB(UInt8* line) { ReverseUnits(line, Pixels, 3 * SampleBytes()); }
void mirrorSubLines(UInt8* line, long tag) {
  // A line holds three equal sections, each mirrored by itself; the tag bytes opening a section
  // stay in place.
  for (int c = 0; c < 3; ++c) ReverseUnits(line + c * (bytesPerLine / 3) + tag, Pixels, SampleBytes());
}
void mirrorIndexColor(UInt8* line) { mirrorSubLines(line, 2); }
void mirrorLine(UInt8* line) { mirrorSubLines(line, 0); }
void mirrorBW(UInt8* line) {
  const long n = (Pixels + 7) / 8;
  // Reversing the bytes leaves the pixels inside each one in their old order, so the table then
  // flips the bits.
  std::reverse(line, line + n);
  for (long i = 0; i < n; ++i) line[i] = mirrorByte[line[i]];
}

using LineRoutine = void (*)(UInt8*);
// Indexed by the type argument, so the order is fixed.
constexpr LineRoutine kByType[] = {mirrorBW, mirrorGray, mirrorIndexColor, mirrorRGB, mirrorLine};

}  // namespace

const std::array<UInt8, 256> mirrorByte = MakeMirrorBytes();

void MirrorImage(int type, int bitDepth, long pixels, long bytes, long lines, UInt8* image) {
  if (type < 0 || type >= int(std::size(kByType)) || !image || pixels <= 0) return;
  BitDepth = bitDepth;
  Pixels = pixels;
  bytesPerLine = bytes;
  Lines = lines;
  for (lphSrcImage = image; Lines > 0; --Lines, lphSrcImage += bytesPerLine) kByType[type](lphSrcImage);
}

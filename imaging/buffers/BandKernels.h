// SPDX-License-Identifier: GPL-3.0-or-later
// Band kernels in versions for several instruction sets: the layout copies'
// row workers, byte tables, wide tables, word shifts and the scan for stray high bits in
// 16-bit samples. The plain
// versions (ExtractBitsRows.cpp, PixelAccess.h) are the reference and the
// fallback; each other version lives in a unit compiled for its instruction
// set (x86/, built where the compiler targets x86-64: PIXELMILL_X86_KERNELS)
// and hands the row's tail to the plain version. The level is chosen once
// from what the processor supports.
#pragma once

#include <toolbox/MacTypes.h>

namespace pixelmill {

// One row of `width` pixels; source and destination do not overlap.
using RowKernel = void (*)(const unsigned char* s, unsigned char* d, Size width);
// The same from planar RGB (one plane per sample).
using PlanarKernel = void (*)(const unsigned char* r, const unsigned char* g, const unsigned char* b,
                              unsigned char* d, Size width);

// n 8-bit samples through byte tables of 256 entries: sample i through
// tables[i % channels] (channels 1, 3 or 4). The runs are one row, or do not
// overlap.
using Lut8Kernel = void (*)(const unsigned char* s, unsigned char* d, Size n, const UInt8* const* tables,
                            int channels);

// n 16-bit samples through tables of 65536 entries, bytes (outBytes 1) or
// 16-bit words (2): sample i through tables[i % channels] (channels 1, 3 or
// 4). The runs are one, or do not overlap. False, writing nothing, where the
// version cannot reach the tables.
using WideLutKernel = bool (*)(const unsigned char* s, unsigned char* d, Size n, const void* const* tables,
                               int channels, int outBytes);

// n 16-bit words shifted right by `shift` (left when negative, |shift| below
// 16). The runs are one, or do not overlap.
using WordShiftKernel = void (*)(const unsigned char* s, unsigned char* d, Size n, int shift);

struct BandKernels {
  RowKernel crgbTo0rgb;
  RowKernel zeroRgbToCrgb;
  PlanarKernel planarTocrgb;
  PlanarKernel planarTo0rgb;
  RowKernel deepTo0rgb[4];  // deep crgb whose samples sit 2, 4, 6 or 8 bits above a byte
  // The bitwise or of the n 16-bit words at s (any alignment).
  UInt32 (*orWords)(const unsigned char* s, Size n);
  Lut8Kernel lut8;
  WordShiftKernel shiftWords;
  WideLutKernel lut16;
};

// AVX-512 takes the AVX2 kernels with byte-permute table lookups and
// gathers from wide tables added.
enum class KernelLevel { kPlain, kAVX2, kAVX512, kCount };

// The kernels of a level; null when this processor cannot run them or they
// are not built for it.
const BandKernels* BandKernelsFor(KernelLevel level);

// The kernels the band operations use: the best level this processor runs, unless a
// test forced another (ForceKernelLevel).
const BandKernels& ActiveBandKernels();

// Makes the band operations use `level` from now on; false, changing nothing, when the
// processor cannot run it. For tests that run every version on one band.
bool ForceKernelLevel(KernelLevel level);

// The versions built into this program (all but the plain ones on x86-64
// only); a null member falls back to the level below.
extern const BandKernels kPlainBandKernels;
extern const BandKernels kAVX2BandKernels;
void Lut8AVX512(const unsigned char* s, unsigned char* d, Size n, const UInt8* const* tables, int channels);
bool Lut16AVX512(const unsigned char* s, unsigned char* d, Size n, const void* const* tables, int channels,
                 int outBytes);

}  // namespace pixelmill

// SPDX-License-Identifier: GPL-3.0-or-later
// Fills, sample shifts, inversion and mirroring on realistic scan bands,
// each beside a memcpy of the band's bytes. Fills and shifts should reach
// 70 % of memcpy or better.
#include "BandBench.h"

#include <pixelmill/Fill.h>
#include <pixelmill/Invert.h>
#include <pixelmill/Mirror.h>
#include <pixelmill/WordShift.h>

namespace {

using namespace bandbench;

// Every operation here works on the whole band; bytes are the band's.
template <class Op>
void RunOnBand(benchmark::State& state, Layout l, SInt32 width, Op op) {
  // Built once per run, before timing starts, and reused by every iteration, so an in-place
  // operation meets its own previous output rather than the fresh pattern.
  Band band(l, width);
  // For kcrgb at 10200 pixels this is 30600 bytes a row times 256 rows, 7,833,600 bytes an
  // iteration. op is captured by reference, which lets a mutable lambda keep its state from one
  // iteration to the next.
  Measure(state, BandRowBytes(l, width) * kRows, [&] { return op(band.buf); });
}

void BM_Fill(benchmark::State& state, Layout l, SInt32 width) {
  RunOnBand(state, l, width,
            [](IMAGEBUF* b) { return IP2_IPFillBuffer(0x12, 0x34, 0x56, 0, b, nullptr); });
}

void BM_WordShiftInPlace(benchmark::State& state, Layout l, SInt32 width) {
  // Alternate directions so the samples stay what a scanner delivers.
  RunOnBand(state, l, width, [shift = SInt16(-4)](IMAGEBUF* b) mutable {
    // Negated before use: the first call shifts by 4, the second by -4, and so on. A fixed sign
    // would compound the shift from pass to pass.
    shift = SInt16(-shift);
    return IPWordShift(shift, b, nullptr);
  });
}

void BM_WordShift(benchmark::State& state, Layout l, SInt32 width) {
  Band src(l, width), dst(l, width);
  // The result goes to a second band, so the same shift can repeat without alternating. Only one
  // band's bytes are counted, as BM_Memcpy counts its copy.
  Measure(state, BandRowBytes(l, width) * kRows,
          [&] { return IP2_IPWordShift(-4, src.buf, dst.buf, nullptr, nullptr); });
}

void BM_Invert(benchmark::State& state, Layout l, SInt32 width) {
  // Inverting twice restores the samples, so the band alternates between two states however long
  // the run.
  RunOnBand(state, l, width, [](IMAGEBUF* b) { return IPNotBWImage(b, nullptr); });
}

void BM_Mirror(benchmark::State& state, Layout l, SInt32 width) {
  RunOnBand(state, l, width, [](IMAGEBUF* b) { return IPMirror(b, nullptr); });
}

constexpr Layout kBits{1, 0}, kGray8{8, 0}, kGray16{16, 0}, kRGB{24, 0}, kcrgb{24, 1},
    k0rgb{24, 2}, kcrgb36{36, 1}, kcrgb48{48, 1};

}  // namespace

BENCHMARK_CAPTURE(BM_Memcpy, crgb24_10200, kcrgb, 10200);
BENCHMARK_CAPTURE(BM_Fill, crgb24_10200, kcrgb, 10200);
BENCHMARK_CAPTURE(BM_Invert, crgb24_10200, kcrgb, 10200);
BENCHMARK_CAPTURE(BM_Mirror, crgb24_10200, kcrgb, 10200);

BENCHMARK_CAPTURE(BM_Memcpy, crgb36_10200, kcrgb36, 10200);
BENCHMARK_CAPTURE(BM_Fill, crgb36_10200, kcrgb36, 10200);
BENCHMARK_CAPTURE(BM_WordShift, crgb36_10200, kcrgb36, 10200);
BENCHMARK_CAPTURE(BM_WordShiftInPlace, crgb36_10200, kcrgb36, 10200);
BENCHMARK_CAPTURE(BM_Invert, crgb36_10200, kcrgb36, 10200);
BENCHMARK_CAPTURE(BM_Mirror, crgb36_10200, kcrgb36, 10200);

BENCHMARK_CAPTURE(BM_Memcpy, crgb48_10200, kcrgb48, 10200);
BENCHMARK_CAPTURE(BM_Fill, crgb48_10200, kcrgb48, 10200);
BENCHMARK_CAPTURE(BM_WordShift, crgb48_10200, kcrgb48, 10200);
BENCHMARK_CAPTURE(BM_Invert, crgb48_10200, kcrgb48, 10200);
BENCHMARK_CAPTURE(BM_Mirror, crgb48_10200, kcrgb48, 10200);

// The case name is only made into a string, so it may begin with a digit.
BENCHMARK_CAPTURE(BM_Memcpy, 0rgb_10200, k0rgb, 10200);
BENCHMARK_CAPTURE(BM_Fill, 0rgb_10200, k0rgb, 10200);
BENCHMARK_CAPTURE(BM_Invert, 0rgb_10200, k0rgb, 10200);

// Three planes of 10200 bytes a row total the same 30600 as interleaved kcrgb.
BENCHMARK_CAPTURE(BM_Memcpy, planar24_10200, kRGB, 10200);
BENCHMARK_CAPTURE(BM_Fill, planar24_10200, kRGB, 10200);

BENCHMARK_CAPTURE(BM_Memcpy, gray8_5600, kGray8, 5600);
BENCHMARK_CAPTURE(BM_Fill, gray8_5600, kGray8, 5600);
BENCHMARK_CAPTURE(BM_Invert, gray8_5600, kGray8, 5600);
BENCHMARK_CAPTURE(BM_Mirror, gray8_5600, kGray8, 5600);

BENCHMARK_CAPTURE(BM_Memcpy, gray16_5600, kGray16, 5600);
BENCHMARK_CAPTURE(BM_WordShift, gray16_5600, kGray16, 5600);
BENCHMARK_CAPTURE(BM_Mirror, gray16_5600, kGray16, 5600);

// One-bit pixels pack 10200 into 1275 bytes, so this band is about 1/24 of the crgb24 one and
// cache effects can weigh differently.
BENCHMARK_CAPTURE(BM_Memcpy, bits_10200, kBits, 10200);
BENCHMARK_CAPTURE(BM_Fill, bits_10200, kBits, 10200);
BENCHMARK_CAPTURE(BM_Invert, bits_10200, kBits, 10200);
BENCHMARK_CAPTURE(BM_Mirror, bits_10200, kBits, 10200);

BENCHMARK_MAIN();

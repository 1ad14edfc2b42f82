// SPDX-License-Identifier: GPL-3.0-or-later
// Rectangle copies between layouts on realistic scan bands, each beside a
// memcpy of the bytes the copy writes, so the report reads as a fraction of
// the machine's copy speed.
#include "BandBench.h"

#include <pixelmill/ExtractBits.h>

namespace {

using namespace bandbench;

// Separate buffers; bytes processed are those the destination receives.
void RunCopy(benchmark::State& state, decltype(&IPExtractBits) copy, Layout from, Layout to,
             SInt32 width) {
  Band src(from, width), dst(to, width);
  Measure(state, BandRowBytes(to, width) * kRows,
          [&] { return copy(src.buf, dst.buf, nullptr, nullptr); });
}

void BM_Extract(benchmark::State& state, Layout from, Layout to, SInt32 width) {
  RunCopy(state, IPExtractBits, from, to, width);
}

// Walked from the end.
void BM_ExtractBack(benchmark::State& state, Layout from, Layout to, SInt32 width) {
  RunCopy(state, IPExtractBitsBack, from, to, width);
}

// The scan module's case: packed rows moved in place to wider row bytes. The
// same rows are moved every time; only the speed is of interest.
void BM_ExtractBackInPlace(benchmark::State& state, Layout from, Layout to, SInt32 width) {
  const Size packed = BandRowBytes(from, width);
  Band band(to, width, SInt32(BandRowBytes(to, width)) + 64);
  IMAGEBUF src{};
  SetImageBuf(&src, from.depth, from.format, SInt32(packed), width, kRows, band.buf->planes[0],
              band.buf->planes[1], band.buf->planes[2]);
  Measure(state, BandRowBytes(to, width) * kRows,
          [&] { return IPExtractBitsBack(&src, band.buf, nullptr, nullptr); });
}

constexpr Layout kGray8{8, 0}, kGray16{16, 0}, kRGB{24, 0}, kcrgb{24, 1}, k0rgb{24, 2},
    kcrgb36{36, 1}, kcrgb48{48, 1}, kCMYK{32, 7};

}  // namespace

// Same-layout copies: the main road of every band.
BENCHMARK_CAPTURE(BM_Memcpy, crgb24_10200, kcrgb, 10200);
BENCHMARK_CAPTURE(BM_Extract, crgb24_10200, kcrgb, kcrgb, 10200);
BENCHMARK_CAPTURE(BM_Memcpy, crgb36_10200, kcrgb36, 10200);
BENCHMARK_CAPTURE(BM_Extract, crgb36_10200, kcrgb36, kcrgb36, 10200);
BENCHMARK_CAPTURE(BM_Memcpy, crgb48_10200, kcrgb48, 10200);
BENCHMARK_CAPTURE(BM_Extract, crgb48_10200, kcrgb48, kcrgb48, 10200);
BENCHMARK_CAPTURE(BM_Memcpy, crgb24_5600, kcrgb, 5600);
BENCHMARK_CAPTURE(BM_Extract, crgb24_5600, kcrgb, kcrgb, 5600);
BENCHMARK_CAPTURE(BM_Memcpy, gray8_5600, kGray8, 5600);
BENCHMARK_CAPTURE(BM_Extract, gray8_5600, kGray8, kGray8, 5600);
BENCHMARK_CAPTURE(BM_Memcpy, gray16_10200, kGray16, 10200);
BENCHMARK_CAPTURE(BM_Extract, gray16_10200, kGray16, kGray16, 10200);
BENCHMARK_CAPTURE(BM_Memcpy, planar24_10200, kRGB, 10200);
BENCHMARK_CAPTURE(BM_Extract, planar24_10200, kRGB, kRGB, 10200);
BENCHMARK_CAPTURE(BM_Memcpy, cmyk32_5600, kCMYK, 5600);
BENCHMARK_CAPTURE(BM_Extract, cmyk32_5600, kCMYK, kCMYK, 5600);

// Cross-layout copies, each beside a memcpy of the destination's bytes.
BENCHMARK_CAPTURE(BM_Memcpy, 0rgb_10200, k0rgb, 10200);
BENCHMARK_CAPTURE(BM_Extract, crgb24_to_0rgb_10200, kcrgb, k0rgb, 10200);
BENCHMARK_CAPTURE(BM_Extract, planar24_to_0rgb_10200, kRGB, k0rgb, 10200);
BENCHMARK_CAPTURE(BM_Extract, crgb48_to_0rgb_10200, kcrgb48, k0rgb, 10200);
BENCHMARK_CAPTURE(BM_Extract, crgb36_to_0rgb_10200, kcrgb36, k0rgb, 10200);
BENCHMARK_CAPTURE(BM_Extract, 0rgb_to_crgb24_10200, k0rgb, kcrgb, 10200);
BENCHMARK_CAPTURE(BM_Extract, planar24_to_crgb24_10200, kRGB, kcrgb, 10200);
BENCHMARK_CAPTURE(BM_Extract, crgb24_to_crgb48_10200, kcrgb, kcrgb48, 10200);
BENCHMARK_CAPTURE(BM_Extract, crgb24_to_0rgb_5600, kcrgb, k0rgb, 5600);
BENCHMARK_CAPTURE(BM_Memcpy, 0rgb_5600, k0rgb, 5600);

// Backward copies.
BENCHMARK_CAPTURE(BM_ExtractBack, crgb24_10200, kcrgb, kcrgb, 10200);
BENCHMARK_CAPTURE(BM_ExtractBack, crgb48_10200, kcrgb48, kcrgb48, 10200);
BENCHMARK_CAPTURE(BM_ExtractBack, crgb24_to_0rgb_10200, kcrgb, k0rgb, 10200);
BENCHMARK_CAPTURE(BM_ExtractBackInPlace, crgb24_respaced_10200, kcrgb, kcrgb, 10200);
BENCHMARK_CAPTURE(BM_ExtractBackInPlace, crgb24_to_0rgb_10200, kcrgb, k0rgb, 10200);

BENCHMARK_MAIN();

// SPDX-License-Identifier: GPL-3.0-or-later
// Saturation on realistic scan bands, beside a memcpy of the source band's
// bytes: 8-bit crgb in place as the pipeline runs it, planar RGB into the
// 0rgb display layout, and 16-bit crgb, whose products table is the largest
// (2 x 65536 entries built for every call).
#include "BandBench.h"

#include <pixelmill/Saturation.h>

namespace {

using namespace bandbench;

void BM_ApplySat(benchmark::State& state, Layout from, Layout to, SInt32 width, bool inPlace) {
  Band src(from, width), dst(to, width);
  IMAGEBUF* out = inPlace ? src.buf : dst.buf;
  Measure(state, BandRowBytes(from, width) * kRows,
          [&] { return IPApplySat(src.buf, out, nullptr, nullptr, 40); });
}

constexpr Layout kRGB{24, 0}, kcrgb{24, 1}, k0rgb{24, 2}, kcrgb48{48, 1};

}  // namespace

BENCHMARK_CAPTURE(BM_Memcpy, crgb24_10200, kcrgb, 10200);
BENCHMARK_CAPTURE(BM_ApplySat, crgb24_in_place_10200, kcrgb, kcrgb, 10200, true);
BENCHMARK_CAPTURE(BM_ApplySat, crgb24_to_0rgb_10200, kcrgb, k0rgb, 10200, false);
BENCHMARK_CAPTURE(BM_Memcpy, planar24_10200, kRGB, 10200);
BENCHMARK_CAPTURE(BM_ApplySat, planar24_to_0rgb_10200, kRGB, k0rgb, 10200, false);
BENCHMARK_CAPTURE(BM_Memcpy, 0rgb24_10200, k0rgb, 10200);
BENCHMARK_CAPTURE(BM_ApplySat, 0rgb24_in_place_10200, k0rgb, k0rgb, 10200, true);
BENCHMARK_CAPTURE(BM_Memcpy, crgb48_10200, kcrgb48, 10200);
BENCHMARK_CAPTURE(BM_ApplySat, crgb48_in_place_10200, kcrgb48, kcrgb48, 10200, true);
// A narrow band, where building the 16-bit products table weighs most.
BENCHMARK_CAPTURE(BM_Memcpy, crgb48_600, kcrgb48, 600);
BENCHMARK_CAPTURE(BM_ApplySat, crgb48_in_place_600, kcrgb48, kcrgb48, 600, true);

BENCHMARK_MAIN();

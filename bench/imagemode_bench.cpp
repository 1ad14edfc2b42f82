// SPDX-License-Identifier: GPL-3.0-or-later
// Image-mode conversions on realistic scan bands, beside a memcpy of the
// source band's bytes: line art by threshold and by an 8 x 8 ordered dither,
// index colour over the colour cube, and the expansions the display output
// runs (grey and indexed rows into 0rgb, bilevel rows into grey).
#include "BandBench.h"

#include <pixelmill/ImageMode.h>

#include <array>

namespace {

using namespace bandbench;

constexpr UInt8 kBayer[64] = {
    0,   128, 32,  160, 8,   136, 40,  168, 192, 64,  224, 96,  200, 72,  232, 104,
    48,  176, 16,  144, 56,  184, 24,  152, 240, 112, 208, 80,  248, 120, 216, 88,
    12,  140, 44,  172, 4,   132, 36,  164, 204, 76,  236, 108, 196, 68,  228, 100,
    60,  188, 28,  156, 52,  180, 20,  148, 252, 124, 220, 92,  244, 116, 212, 84};
const EDITHER kPattern{0, "bayer 8", 8, 8, 0, kBayer};

std::array<UInt8, 768> MakePalette() {
  std::array<UInt8, 768> p{};
  for (int i = 0; i < 768; ++i) p[i] = UInt8(i * 5);
  return p;
}
const std::array<UInt8, 768> kPalette = MakePalette();

void BM_ImageMode(benchmark::State& state, Layout from, Layout to, SInt16 mode, SInt32 width,
                  bool back) {
  Band src(from, width), dst(to, width);
  std::intptr_t param = 0x80;
  if (mode == kIPModeDithered || mode == kIPModeIndexColor)
    param = reinterpret_cast<std::intptr_t>(&kPattern);
  if (back && from.depth == 8 && from.format != 0)
    param = reinterpret_cast<std::intptr_t>(kPalette.data());
  const auto convert = back ? IPImageModeBack : IPImageMode;
  Measure(state, BandRowBytes(from, width) * kRows,
          [&] { return convert(mode, 1, param, src.buf, dst.buf, nullptr, nullptr); });
}

constexpr Layout kBits{1, 0}, kGray8{8, 0}, kIndexed8{8, 1}, kRGB{24, 0}, kcrgb{24, 1},
    k0rgb{24, 2};

}  // namespace

// Line art from a grey scan (the threshold module) and from one channel.
BENCHMARK_CAPTURE(BM_Memcpy, gray8_10200, kGray8, 10200);
BENCHMARK_CAPTURE(BM_ImageMode, threshold_gray8_to_1_10200, kGray8, kBits, kIPModeText, 10200,
                  false);
BENCHMARK_CAPTURE(BM_ImageMode, threshold_gray8_to_8_10200, kGray8, kGray8, kIPModeText, 10200,
                  false);
BENCHMARK_CAPTURE(BM_ImageMode, dither_gray8_to_1_10200, kGray8, kBits, kIPModeDithered, 10200,
                  false);
BENCHMARK_CAPTURE(BM_ImageMode, dither_gray8_to_8_10200, kGray8, kGray8, kIPModeDithered, 10200,
                  false);
BENCHMARK_CAPTURE(BM_Memcpy, crgb24_10200, kcrgb, 10200);
BENCHMARK_CAPTURE(BM_ImageMode, threshold_crgb24_to_1_10200, kcrgb, kBits, kIPModeText, 10200,
                  false);
BENCHMARK_CAPTURE(BM_ImageMode, gray_crgb24_to_8_10200, kcrgb, kGray8, kIPModeGray, 10200, false);

// Index colour over the 6 x 6 x 6 cube.
BENCHMARK_CAPTURE(BM_ImageMode, index_crgb24_10200, kcrgb, kGray8, kIPModeIndexColor, 10200,
                  false);
BENCHMARK_CAPTURE(BM_Memcpy, planar24_10200, kRGB, 10200);
BENCHMARK_CAPTURE(BM_ImageMode, index_planar24_10200, kRGB, kGray8, kIPModeIndexColor, 10200,
                  false);

// Display expansion: a screen-wide band into 0rgb.
BENCHMARK_CAPTURE(BM_Memcpy, gray8_2048, kGray8, 2048);
BENCHMARK_CAPTURE(BM_ImageMode, expand_gray8_to_0rgb_2048, kGray8, k0rgb, kIPModeGray, 2048,
                  true);
BENCHMARK_CAPTURE(BM_ImageMode, expand_indexed8_to_0rgb_2048, kIndexed8, k0rgb, kIPModeGray, 2048,
                  true);
BENCHMARK_CAPTURE(BM_Memcpy, bits_2048, kBits, 2048);
BENCHMARK_CAPTURE(BM_ImageMode, expand_bits_to_gray8_2048, kBits, kGray8, kIPModeText, 2048,
                  false);

BENCHMARK_MAIN();

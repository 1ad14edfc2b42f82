// SPDX-License-Identifier: GPL-3.0-or-later
// Histogram collectors on realistic scan bands, in pixels per second, beside
// a plain counting loop (the same counts with no layout dispatch and no
// range limits) that the collectors should stay close to.
#include "BandBench.h"

#include <pixelmill/Histogram.h>

#include <algorithm>
#include <vector>

namespace {

using namespace bandbench;

constexpr SInt32 kWidth = 2048;

// Deep samples held within their width, as a scanner delivers them.
void LimitSamples(const Band& b, int bits) {
  auto* w = reinterpret_cast<UInt16*>(b.buf->planes[0]);
  // The mask clears the bits above the sample width: at 12 bits it is 4095, so 0xABCD becomes
  // 0x0BCD. BM_PlainCount indexes its bins with the raw sample and would write past their end
  // without this. The loop covers whole rows, padding included.
  for (Size i = 0; i < Size(b.buf->rowBytes) * kRows / 2; ++i) w[i] &= UInt16((1 << bits) - 1);
}

// A layout of format 0 has one sample per pixel; the others used here have three, so a depth of 36
// gives 12 bits.
int SampleBits(Layout l) { return l.format == 0 ? l.depth : l.depth / 3; }

void BM_Extract(benchmark::State& state, Layout l, bool mapped) {
  Band band(l, kWidth);
  const int bits = SampleBits(l);
  if (bits > 8) LimitSamples(band, bits);
  const SInt32 bins = 1 << bits;
  std::vector<UInt32> h[3];
  for (auto& x : h) x.assign(std::size_t(bins), 0);
  std::vector<UInt16> map(static_cast<std::size_t>(bins));
  // The map halves each value, so 255 goes to 127 at 8 bits. It is built in every case but handed
  // over only when mapped is set.
  for (SInt32 i = 0; i < bins; ++i) map[std::size_t(i)] = UInt16(i / 2);
  const LONGRECT all{0, 0, kWidth, kRows};
  const bool grey = l.format == 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(IP2_ExtractHistoData(band.buf, &all, 1, bins,
                                                  mapped ? map.data() : nullptr, h[0].data(),
                                                  grey ? nullptr : h[1].data(),
                                                  grey ? nullptr : h[2].data(), nullptr));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kRows);
}

// The plain loop: every sample of every pixel straight into its bin.
template <class S, int kSamples>
void BM_PlainCount(benchmark::State& state, Layout l) {
  Band band(l, kWidth);
  const int bits = SampleBits(l);
  if (bits > 8) LimitSamples(band, bits);
  std::vector<UInt32> h[kSamples];
  for (auto& x : h) x.assign(std::size_t(1) << bits, 0);
  for (auto _ : state) {
    // Clearing is part of the timed work and keeps counts from adding up over the iterations.
    for (auto& x : h) std::fill(x.begin(), x.end(), 0u);
    for (SInt32 y = 0; y < kRows; ++y) {
      const S* s = reinterpret_cast<const S*>(band.buf->planes[0] + Size(y) * band.buf->rowBytes);
      for (SInt32 x = 0; x < kWidth; ++x, s += kSamples)
        for (int c = 0; c < kSamples; ++c) ++h[c][s[c]];
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kRows);
}

// The benchmark macros split their arguments at commas and build names from the function's name,
// so each template instance gets a plain name here.
constexpr auto BM_PlainGray8 = BM_PlainCount<UInt8, 1>;
constexpr auto BM_PlainGray16 = BM_PlainCount<UInt16, 1>;
constexpr auto BM_PlainRGB8 = BM_PlainCount<UInt8, 3>;
constexpr auto BM_PlainRGB16 = BM_PlainCount<UInt16, 3>;

constexpr Layout kGray8{8, 0}, kGray12{12, 0}, kcrgb{24, 1}, kcrgb36{36, 1};

}  // namespace

BENCHMARK_CAPTURE(BM_Extract, gray8, kGray8, false);
BENCHMARK_CAPTURE(BM_PlainGray8, gray8, kGray8);
BENCHMARK_CAPTURE(BM_Extract, gray12, kGray12, false);
BENCHMARK_CAPTURE(BM_PlainGray16, gray12, kGray12);
BENCHMARK_CAPTURE(BM_Extract, crgb24, kcrgb, false);
BENCHMARK_CAPTURE(BM_Extract, crgb24_mapped, kcrgb, true);
BENCHMARK_CAPTURE(BM_PlainRGB8, crgb24, kcrgb);
BENCHMARK_CAPTURE(BM_Extract, crgb36, kcrgb36, false);
BENCHMARK_CAPTURE(BM_Extract, crgb36_mapped, kcrgb36, true);
BENCHMARK_CAPTURE(BM_PlainRGB16, crgb36, kcrgb36);

BENCHMARK_MAIN();

// SPDX-License-Identifier: GPL-3.0-or-later
// Table application on realistic scan bands, beside a memcpy of the source
// band's bytes and beside a plain reference loop (the same lookups with no
// layout dispatch and no index limit) that the workers should stay close to.
#include "BandBench.h"

#include <pixelmill/ApplyLut.h>

#include <memory>

namespace {

using namespace bandbench;

struct LutDeleter {
  void operator()(LUT* l) const { DisposLut(l); }
};
using OwnedLut = std::unique_ptr<LUT, LutDeleter>;

// Tables 1 to 4 filled with a pattern.
OwnedLut PatternLut(SInt32 entries, SInt16 outBytes) {
  OwnedLut lut(NewLut(15, entries, outBytes));
  const Size bytes = entries == 256 || outBytes == 1 ? entries : 2 * Size(entries);
  for (Ptr t : lut->tables)
    for (Size i = 0; i < bytes; ++i) t[i] = char(i * 13);
  return lut;
}

// Deep samples held within their depth, as a scanner delivers them.
void LimitSamples(const Band& b, int bits) {
  if (bits >= 16) return;
  auto* w = reinterpret_cast<UInt16*>(b.buf->planes[0]);
  for (Size i = 0; i < Size(b.buf->rowBytes) * kRows / 2; ++i) w[i] &= UInt16((1 << bits) - 1);
}

void BM_ApplyLut(benchmark::State& state, Layout from, Layout to, SInt32 entries, SInt16 outBytes,
                 SInt32 width) {
  Band src(from, width), dst(to, width);
  if (from.depth > 8) LimitSamples(src, from.depth > 16 ? from.depth / 3 : from.depth);
  OwnedLut lut = PatternLut(entries, outBytes);
  Measure(state, BandRowBytes(from, width) * kRows,
          [&] { return IPApplyLut(src.buf, dst.buf, nullptr, nullptr, lut.get()); });
}

// The plain loop: interleaved pixels of kChannels samples, each sample
// straight through its table.
template <class S, class D, int kChannels>
void BM_Reference(benchmark::State& state, Layout from, Layout to, SInt32 entries, SInt16 outBytes,
                  SInt32 width) {
  Band src(from, width), dst(to, width);
  if (from.depth > 8) LimitSamples(src, from.depth > 16 ? from.depth / 3 : from.depth);
  OwnedLut lut = PatternLut(entries, outBytes);
  const D* t[3] = {reinterpret_cast<const D*>(lut->tables[0]),
                   reinterpret_cast<const D*>(lut->tables[1]),
                   reinterpret_cast<const D*>(lut->tables[2])};
  for (auto _ : state) {
    for (SInt32 y = 0; y < kRows; ++y) {
      const S* s = reinterpret_cast<const S*>(src.buf->planes[0] + Size(y) * src.buf->rowBytes);
      D* d = reinterpret_cast<D*>(dst.buf->planes[0] + Size(y) * dst.buf->rowBytes);
      for (SInt32 x = 0; x < width; ++x, s += kChannels, d += kChannels)
        for (int c = 0; c < kChannels; ++c) d[c] = t[c][s[c]];
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * BandRowBytes(from, width) * kRows);
}

constexpr auto BM_Reference8x8 = BM_Reference<UInt8, UInt8, 3>;
constexpr auto BM_Reference12x8 = BM_Reference<UInt16, UInt8, 3>;
constexpr auto BM_Reference12x8Grey = BM_Reference<UInt16, UInt8, 1>;
constexpr auto BM_Reference12x12 = BM_Reference<UInt16, UInt16, 3>;

constexpr Layout kGray8{8, 0}, kGray12{12, 0}, kRGB{24, 0}, kcrgb{24, 1}, k0rgb{24, 2},
    kcrgb36{36, 1}, kcrgb48{48, 1};

}  // namespace

// 8x8: 8-bit samples into byte tables.
BENCHMARK_CAPTURE(BM_Memcpy, crgb24_10200, kcrgb, 10200);
BENCHMARK_CAPTURE(BM_ApplyLut, 8x8_crgb24_10200, kcrgb, kcrgb, 256, 1, 10200);
BENCHMARK_CAPTURE(BM_Reference8x8, 8x8_crgb24_10200, kcrgb, kcrgb, 256, 1, 10200);
BENCHMARK_CAPTURE(BM_ApplyLut, 8x8_crgb24_to_0rgb_10200, kcrgb, k0rgb, 256, 1, 10200);
BENCHMARK_CAPTURE(BM_ApplyLut, 8x8_planar24_10200, kRGB, kRGB, 256, 1, 10200);
BENCHMARK_CAPTURE(BM_Memcpy, gray8_5600, kGray8, 5600);
BENCHMARK_CAPTURE(BM_ApplyLut, 8x8_gray8_5600, kGray8, kGray8, 256, 1, 5600);

// 12x8: 12-bit samples into byte tables.
BENCHMARK_CAPTURE(BM_Memcpy, crgb36_10200, kcrgb36, 10200);
BENCHMARK_CAPTURE(BM_ApplyLut, 12x8_crgb36_10200, kcrgb36, kcrgb, 4096, 1, 10200);
BENCHMARK_CAPTURE(BM_Reference12x8, 12x8_crgb36_10200, kcrgb36, kcrgb, 4096, 1, 10200);
BENCHMARK_CAPTURE(BM_ApplyLut, 12x8_crgb36_to_0rgb_10200, kcrgb36, k0rgb, 4096, 1, 10200);
BENCHMARK_CAPTURE(BM_ApplyLut, 12x8_gray12_5600, kGray12, kGray8, 4096, 1, 5600);
BENCHMARK_CAPTURE(BM_Reference12x8Grey, 12x8_gray12_5600, kGray12, kGray8, 4096, 1, 5600);

// 12x12: 12-bit samples into 16-bit tables.
BENCHMARK_CAPTURE(BM_ApplyLut, 12x12_crgb36_10200, kcrgb36, kcrgb36, 4096, 2, 10200);
BENCHMARK_CAPTURE(BM_Reference12x12, 12x12_crgb36_10200, kcrgb36, kcrgb36, 4096, 2,
                  10200);

// 16-bit samples into 65536-entry 16-bit tables.
BENCHMARK_CAPTURE(BM_Memcpy, crgb48_10200, kcrgb48, 10200);
BENCHMARK_CAPTURE(BM_ApplyLut, 12x12_table65536_crgb48_10200, kcrgb48, kcrgb48, 65536, 2, 10200);
BENCHMARK_CAPTURE(BM_Reference12x12, 12x12_table65536_crgb48_10200, kcrgb48, kcrgb48, 65536, 2,
                  10200);

BENCHMARK_MAIN();

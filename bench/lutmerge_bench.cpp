// SPDX-License-Identifier: GPL-3.0-or-later
// Merging tone tables as a lookup-table module does when its sequence
// starts (its own table followed by a forward table), and bringing a table
// between 256 entries and 65536, for each table shape the pipeline uses.
#include <pixelmill/LutMerge.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct LutDeleter {
  void operator()(LUT* l) const { DisposLut(l); }
};
using OwnedLut = std::unique_ptr<LUT, LutDeleter>;

// Three channels filled with a pattern within the entries' depth.
OwnedLut PatternLut(SInt32 entries, SInt16 outBytes) {
  OwnedLut lut(NewLut(kLutChannel1 | kLutChannel2 | kLutChannel3, entries, outBytes));
  const bool words = entries != 256 && outBytes == 2;
  for (int c = 0; c < 3; ++c)
    for (SInt32 i = 0; i < entries; ++i) {
      const UInt32 v = (UInt32(i) * 2654435761u) & UInt32(entries - 1);
      if (words) reinterpret_cast<UInt16*>(lut->tables[c])[i] = UInt16(v);
      else lut->tables[c][i] = char(v * 256 / UInt32(entries));
    }
  return lut;
}

constexpr SInt16 kRGB = kLutChannel1 | kLutChannel2 | kLutChannel3;

void BM_MergeLuts(benchmark::State& state, SInt32 entries, SInt16 outBytes, SInt32 nextEntries,
                  SInt16 nextOutBytes) {
  OwnedLut own = PatternLut(entries, outBytes), next = PatternLut(nextEntries, nextOutBytes);
  for (auto _ : state) {
    benchmark::DoNotOptimize(IPMergeLuts(own.get(), kRGB, own.get(), next.get(), nullptr));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 3 * entries);
}

void BM_ConvertLut(benchmark::State& state, SInt32 entries, SInt16 outBytes, SInt32 toEntries,
                   SInt16 toOutBytes) {
  OwnedLut from = PatternLut(entries, outBytes), to = PatternLut(toEntries, toOutBytes);
  for (auto _ : state) {
    benchmark::DoNotOptimize(IPConvertLut(from.get(), kRGB, to.get()));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 3 * (entries > toEntries ? entries : toEntries));
}

}  // namespace

BENCHMARK_CAPTURE(BM_MergeLuts, 8x8, 256, 1, 256, 1);
BENCHMARK_CAPTURE(BM_MergeLuts, 12x8_through_8x8, 4096, 1, 256, 1);
BENCHMARK_CAPTURE(BM_MergeLuts, 12x12, 4096, 2, 4096, 2);
BENCHMARK_CAPTURE(BM_MergeLuts, 16x8_through_8x8, 65536, 1, 256, 1);
BENCHMARK_CAPTURE(BM_MergeLuts, 16x16, 65536, 2, 65536, 2);
BENCHMARK_CAPTURE(BM_ConvertLut, 8x8_to_16x16, 256, 1, 65536, 2);
BENCHMARK_CAPTURE(BM_ConvertLut, 16x16_to_8x8, 65536, 2, 256, 1);

BENCHMARK_MAIN();

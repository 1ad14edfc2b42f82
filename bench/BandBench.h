// SPDX-License-Identifier: GPL-3.0-or-later
// Realistic scan bands for the buffer benchmarks, and the memcpy that each
// operation is reported beside, so a report reads as a fraction of the
// machine's copy speed.
#pragma once

#include <pixelmill/ImageBuf.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace bandbench {

constexpr SInt32 kRows = 256;

struct Layout {
  SInt16 depth;
  SInt16 format;
};

inline int PlaneCount(Layout l) { return l.depth == 24 && l.format == 0 ? 3 : 1; }

// Bytes one band row of the layout holds (every plane counted).
inline Size BandRowBytes(Layout l, SInt32 width) {
  return IP2_Pixels2Bytes(l.depth, l.format, 1, width);
}

// A band owned by the benchmark, rows aligned to 4 bytes as the pipeline
// lays them out, filled with a pattern.
struct Band {
  IMAGEBUF* buf;
  Band(Layout l, SInt32 width, SInt32 rowBytes = kRowBytesRequest4, SInt32 rows = kRows)
      : buf(NewImageBuf(l.depth, l.format, rowBytes, width, rows)) {
    for (int p = 0; p < PlaneCount(l); ++p)
      for (Size i = 0; i < Size(buf->rowBytes) * rows; ++i) buf->planes[p][i] = char(i * 7 + p);
  }
  ~Band() { DisposImageBuf(buf); }
  Band(const Band&) = delete;
  Band& operator=(const Band&) = delete;
};

// Times op(), kept from the optimiser, counting `bytes` an iteration.
template <class Op>
void Measure(benchmark::State& state, Size bytes, Op op) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(op());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * bytes);
}

inline void BM_Memcpy(benchmark::State& state, Layout l, SInt32 width) {
  const Size bytes = BandRowBytes(l, width) * kRows;
  std::vector<char> src(static_cast<std::size_t>(bytes), 1), dst(static_cast<std::size_t>(bytes));
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), std::size_t(bytes));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * bytes);
}

}  // namespace bandbench

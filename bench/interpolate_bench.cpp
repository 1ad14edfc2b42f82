// SPDX-License-Identifier: GPL-3.0-or-later
// The interpolation engine over a 24-bit page fed in bands of 8 to 256
// lines, at x1.37, x0.73 and x0.5 in mode 2 (bilinear enlargement,
// interpolating and averaging reduction). Bytes counted are the source's.
#include <pixelmill/Interpolate.h>
#include <toolbox/Memory.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr SInt32 kPageW = 1700, kPageH = 2200;  // letter at 200 dpi
constexpr int kChannels = 3;

// Only the geometry is filled in; the pixel pointers go to IP_InterpolateBits with each band.
IMAGEBUF Describe(SInt32 w, SInt32 h) {
  IMAGEBUF b{};
  b.depth = 24;
  b.format = 1;
  b.width = w;
  b.height = h;
  b.rowBytes = w * kChannels;
  return b;
}

void BM_Interpolate(benchmark::State& state, double scale) {
  const UInt32 band = UInt32(state.range(0));
  const IMAGEBUF src = Describe(kPageW, kPageH);
  const IMAGEBUF dst = Describe(SInt32(kPageW * scale), SInt32(kPageH * scale));
  std::vector<UInt8> page(std::size_t(src.rowBytes) * kPageH);
  // A source row is 1700 x 3 = 5100 bytes, so i / 5100 is the row number and shifts the pattern by
  // one on each line.
  for (std::size_t i = 0; i < page.size(); ++i) page[i] = UInt8(i * 7 + i / 5100);
  const UInt32 most = UInt32(band * (scale > 1 ? scale : 1.0)) + 4;
  // Room for the scaled band plus 4 lines, and another band on top: 8 lines at 1.37 give 10 + 4 +
  // 8 = 22 rows, each as wide as the wider image.
  std::vector<UInt8> out(std::size_t(std::max(dst.rowBytes, src.rowBytes)) * (most + band));
  Handle work = NewHandle(IP_InterpolateNegotiate(2, &src, &dst, band));
  for (auto _ : state) {
    IP_InterpolateStart(work, 2, &src, &dst);
    SInt32 lines = 0;
    for (SInt32 y = 0; y < kPageH; y += SInt32(band)) {
      // The last band may be short: with 256 lines, eight bands cover 2048 rows and 152 remain.
      const UInt32 n = UInt32(std::min<SInt32>(SInt32(band), kPageH - y));
      // Each call writes from the start of out again, since only the number of lines produced is
      // kept, to be checked against the target height.
      lines += IP_InterpolateBits(work, &page[std::size_t(y) * src.rowBytes], out.data(), n);
    }
    IP_InterpolateFinish(work);
    benchmark::DoNotOptimize(lines);
    if (lines != dst.height) state.SkipWithError("wrong line count");
  }
  DisposeHandle(work);
  state.SetBytesProcessed(state.iterations() * Size(page.size()));
  state.counters["Mpx/s"] = benchmark::Counter(double(state.iterations()) * kPageW * kPageH / 1e6,
                                               benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Interpolate, up137, 1.37)->Arg(8)->Arg(32)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Interpolate, down073, 0.73)->Arg(8)->Arg(32)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Interpolate, down05, 0.5)->Arg(8)->Arg(32)->Arg(256)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

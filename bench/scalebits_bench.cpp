// SPDX-License-Identifier: GPL-3.0-or-later
// IPScaleBits on scan bands at 1:1, 2x up and 0.5x down, each beside a
// memcpy of the destination's bytes. At 1:1 the same-layout copies should
// stay within about 1.5x of memcpy.
#include "BandBench.h"

#include <pixelmill/ScaleBits.h>

namespace {

using namespace bandbench;

constexpr SInt32 kWidth = 5100;  // 8.5 inches at 600 dpi

struct Buf {
  IMAGEBUF* b;
  Buf(Layout l, SInt32 w, SInt32 h) : b(NewImageBuf(l.depth, l.format, kRowBytesRequest4, w, h)) {
    for (int p = 0; p < PlaneCount(l); ++p)
      for (Size i = 0; i < Size(b->rowBytes) * h; ++i) b->planes[p][i] = char(i * 13 + p);
  }
  ~Buf() { DisposImageBuf(b); }
  Buf(const Buf&) = delete;
  Buf& operator=(const Buf&) = delete;
};

// Scales a band of kWidth x kRows destination pixels from a source `ratio`
// times its size in both axes; bytes counted are the destination's.
void BM_Scale(benchmark::State& state, Layout from, Layout to, double ratio) {
  const SInt32 sw = SInt32(kWidth * ratio), sh = SInt32(kRows * ratio);
  Buf src(from, sw, sh), dst(to, kWidth, kRows);
  const LONGRECT dr{0, 0, kWidth, kRows};
  Measure(state, BandRowBytes(to, kWidth) * kRows,
          [&] { return IPScaleBits(src.b, dst.b, nullptr, &dr); });
}

constexpr Layout kGray{8, 0}, kCrgb{24, 1}, kPlanar{24, 0}, k0rgb{24, 2}, kCrgb48{48, 1};

}  // namespace

BENCHMARK_CAPTURE(BM_Memcpy, gray8, kGray, kWidth);
BENCHMARK_CAPTURE(BM_Scale, gray8_1to1, kGray, kGray, 1.0);
BENCHMARK_CAPTURE(BM_Scale, gray8_2xUp, kGray, kGray, 0.5);
BENCHMARK_CAPTURE(BM_Scale, gray8_halfDown, kGray, kGray, 2.0);
BENCHMARK_CAPTURE(BM_Memcpy, crgb24, kCrgb, kWidth);
BENCHMARK_CAPTURE(BM_Scale, crgb24_1to1, kCrgb, kCrgb, 1.0);
BENCHMARK_CAPTURE(BM_Scale, crgb24_2xUp, kCrgb, kCrgb, 0.5);
BENCHMARK_CAPTURE(BM_Scale, crgb24_halfDown, kCrgb, kCrgb, 2.0);
BENCHMARK_CAPTURE(BM_Memcpy, rgb0_32, k0rgb, kWidth);
BENCHMARK_CAPTURE(BM_Scale, planarTo0rgb_1to1, kPlanar, k0rgb, 1.0);
BENCHMARK_CAPTURE(BM_Scale, planarTo0rgb_2xUp, kPlanar, k0rgb, 0.5);
BENCHMARK_CAPTURE(BM_Scale, planarTo0rgb_halfDown, kPlanar, k0rgb, 2.0);
BENCHMARK_CAPTURE(BM_Memcpy, crgb48, kCrgb48, kWidth);
BENCHMARK_CAPTURE(BM_Scale, crgb48_1to1, kCrgb48, kCrgb48, 1.0);
BENCHMARK_CAPTURE(BM_Scale, crgb48_2xUp, kCrgb48, kCrgb48, 0.5);
BENCHMARK_CAPTURE(BM_Scale, crgb48_halfDown, kCrgb48, kCrgb48, 2.0);

BENCHMARK_MAIN();

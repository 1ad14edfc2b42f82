// SPDX-License-Identifier: GPL-3.0-or-later
// Rotation of whole pages through the rotation interface, one block each:
// 180 degrees beside memcpy of the page, 90 and 270 beside a cache-blocked
// transpose written here as the reference, arbitrary angles in Mpixel/s.
#include <pixelmill/Rotate.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

// The right-angle, copy and transpose runs all use this page of 8,415,000 pixels, which is
// 50,490,000 bytes at 6 bytes per pixel. BM_Arbitrary sets its own smaller size.
constexpr SInt32 kW = 2550, kH = 3300;  // letter at 300 dpi

// bytes must stay equal to depth / 8: the rotation job is given depth and format, while buffer
// sizes and row strides here are computed from bytes.
struct Page {
  SInt16 depth, format;
  int bytes;  // per pixel
};
constexpr Page kGray8{8, 0, 1}, kCrgb48{48, 1, 6};

// A job record for a w x h page of the layout.
ROTATEINFO PageJob(const Page& p, SInt16 angle, SInt32 w, SInt32 h) {
  // Zeroed first, so the rectangles, plane pointers and row strides stay empty until the caller
  // fills them in.
  ROTATEINFO info{};
  info.angle = angle;
  info.srcImage.depth = p.depth;
  info.srcImage.format = p.format;
  info.srcImage.width = w;
  info.srcImage.height = h;
  return info;
}

// One rotation of the whole page as a single block.
SInt32 RotatePage(const Page& p, SInt16 angle, std::vector<UInt8>& src, std::vector<UInt8>& dst,
                  SInt32& dstW, SInt32& dstH) {
  ROTATEINFO info = PageJob(p, angle, kW, kH);
  info.srcRect = {0, 0, kW, kH};
  // A single IPRotateContinue follows, so a job split into several blocks is refused. The job is
  // finished on this path too, and 0 is returned.
  if (!IPRotateNegotiate(&info) || info.blockCount != 1 || !IPRotateStart(&info)) {
    IPRotateFinish(&info);
    return 0;
  }
  // The output size is read back from the negotiated job, not worked out from the angle. The
  // stride below depends on it: a width of 3300 at 6 bytes gives 19800 bytes per row.
  dstW = info.dstImage.width;
  dstH = info.dstImage.height;
  info.srcImage.planes[0] = reinterpret_cast<Ptr>(src.data());
  info.srcImage.rowBytes = kW * p.bytes;
  info.dstImage.planes[0] = reinterpret_cast<Ptr>(dst.data());
  info.dstImage.rowBytes = dstW * p.bytes;
  IPRotateContinue(&info);
  return IPRotateFinish(&info);
}

std::vector<UInt8> Pattern(std::size_t n) {
  std::vector<UInt8> v(n);
  // The i / 977 term shifts the values by one every 977 bytes; without it they would repeat every
  // 256. At i = 977 the sum is 30288, stored as 80.
  for (std::size_t i = 0; i < n; ++i) v[i] = UInt8(i * 31 + i / 977);
  return v;
}

void BM_RightAngle(benchmark::State& state, Page p, SInt16 angle) {
  std::vector<UInt8> src = Pattern(std::size_t(kW) * kH * p.bytes), dst(src.size());
  SInt32 w = 0, h = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RotatePage(p, angle, src, dst, w, h));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * Size(src.size()));
}

void BM_Memcpy(benchmark::State& state, Page p) {
  std::vector<UInt8> src = Pattern(std::size_t(kW) * kH * p.bytes), dst(src.size());
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), src.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * Size(src.size()));
}

// The reference: a plain transpose in 32 x 32 tiles.
template <int B>
void Transpose(const UInt8* src, UInt8* dst) {
  // Tiles keep the source and destination rows in use few enough for their cache lines to be
  // reused. Neither side divides by 32, so std::min trims the last tiles to 22 columns and 4 rows.
  // Pixel (x, y) lands in row x, column y: with B = 6, x = 2, y = 1, bytes at 15312 go to 39606.
  constexpr SInt32 T = 32;
  for (SInt32 ty = 0; ty < kH; ty += T)
    for (SInt32 tx = 0; tx < kW; tx += T)
      for (SInt32 y = ty; y < std::min(kH, ty + T); ++y)
        for (SInt32 x = tx; x < std::min(kW, tx + T); ++x)
          std::memcpy(dst + (std::size_t(x) * kH + y) * B, src + (std::size_t(y) * kW + x) * B, B);
}

// B is the bytes per pixel and has to match the Page it is compared with.
template <int B>
void BM_Transpose(benchmark::State& state) {
  std::vector<UInt8> src = Pattern(std::size_t(kW) * kH * B), dst(src.size());
  for (auto _ : state) {
    Transpose<B>(src.data(), dst.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * Size(src.size()));
}

void BM_Arbitrary(benchmark::State& state, Page p, SInt16 angle) {
  constexpr SInt32 w = 1700, h = 2200;
  std::vector<UInt8> src = Pattern(std::size_t(w) * h * p.bytes);
  // The page's diagonal is about 2781 pixels, so a 2900-pixel square holds it at any angle.
  std::vector<UInt8> dst(std::size_t(2900) * 2900 * p.bytes);
  SInt64 pixels = 0;
  for (auto _ : state) {
    ROTATEINFO info = PageJob(p, angle, w, h);
    info.dstRect = {0, 0, 2900, 2900};
    if (!IPRotateNegotiate(&info) || !IPRotateStart(&info)) {
      state.SkipWithError("refused");
      IPRotateFinish(&info);
      break;
    }
    // The plane pointer starts at the corner of srcRect, while the stride stays that of the full
    // page. With top 10, left 4 and 6 bytes per pixel, the offset is 102024.
    info.srcImage.planes[0] = reinterpret_cast<Ptr>(src.data() + Size(info.srcRect.top) * w * p.bytes +
                                                    Size(info.srcRect.left) * p.bytes);
    info.srcImage.rowBytes = w * p.bytes;
    info.dstImage.planes[0] = reinterpret_cast<Ptr>(dst.data());
    info.dstImage.rowBytes = (info.dstRect.right - info.dstRect.left) * p.bytes;
    // Output pixels are counted, since their number changes with the angle.
    pixels += SInt64(info.dstImage.width) * info.dstImage.height;
    IPRotateContinue(&info);
    IPRotateFinish(&info);
    benchmark::ClobberMemory();
  }
  state.counters["Mpx/s"] = benchmark::Counter(double(pixels) / 1e6, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Memcpy, gray8, kGray8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RightAngle, gray8_180, kGray8, 180)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Transpose, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RightAngle, gray8_90, kGray8, 90)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RightAngle, gray8_270, kGray8, 270)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Memcpy, crgb48, kCrgb48)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RightAngle, crgb48_180, kCrgb48, 180)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Transpose, 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RightAngle, crgb48_90, kCrgb48, 90)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RightAngle, crgb48_270, kCrgb48, 270)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Arbitrary, gray8_1deg, kGray8, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Arbitrary, gray8_30deg, kGray8, 30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Arbitrary, gray8_45deg, kGray8, 45)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Arbitrary, crgb48_30deg, kCrgb48, 30)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

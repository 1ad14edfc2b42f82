// SPDX-License-Identifier: GPL-3.0-or-later
// Halftoning on realistic pages and bands: error diffusion of an 8-bit page
// to 1 bit with both kernels beside a plain two-row Floyd and Steinberg
// loop; the adaptive palette beside a bare 32768-bin histogram loop; and
// indexed-colour conversion by method and palette beside memcpy, with the
// job set-up (CH_Start) timed apart.
#include "BandBench.h"

#include <testsupport/DiffusionKernels.h>
#include <pixelmill/Diffusion.h>
#include <pixelmill/HalftonePattern.h>
#include <pixelmill/IndexedColor.h>
#include <pixelmill/Palette.h>
#include <toolbox/Memory.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using namespace bandbench;

// The width is a multiple of 8 (2480 = 310 x 8). The reference loop below stores a byte only after
// each eighth pixel, so a width with a remainder would lose the last bits of each row.
constexpr SInt32 kPageWidth = 2480;  // A4 at 300 dpi
constexpr SInt32 kPageHeight = 512;

// A grey page with smooth ramps and some texture.
std::vector<UInt8> GreyPage() {
  std::vector<UInt8> p(std::size_t(kPageWidth) * kPageHeight);
  // The ramps run past 255 and wrap. At x = 300, y = 100 the sum is 100 + 50 + 30000 % 13 = 159,
  // while the far corner's sum is above 1000 and is reduced modulo 256.
  for (SInt32 y = 0; y < kPageHeight; ++y)
    for (SInt32 x = 0; x < kPageWidth; ++x)
      p[std::size_t(y) * kPageWidth + x] = UInt8((x / 3 + y / 2 + (x * y) % 13) % 256);
  return p;
}

void BM_Diffusion1Bit(benchmark::State& state, const DiffPattern* kernel) {
  std::vector<UInt8> page = GreyPage();
  const SInt32 dstRB = (kPageWidth + 7) / 8;
  std::vector<UInt8> out(std::size_t(dstRB) * kPageHeight);
  IMAGEBUF src{}, dst{};
  SetImageBuf(&src, 8, 0, kPageWidth, kPageWidth, kPageHeight, page.data(), nullptr, nullptr);
  SetImageBuf(&dst, 1, 0, dstRB, kPageWidth, kPageHeight, out.data(), nullptr, nullptr);
  for (auto _ : state) {
    // The handle starts null and is disposed of within the timed loop, so no pass inherits error
    // from the one before, and the cost of setting up and freeing the state counts towards the
    // result.
    DIFFHdl diff = nullptr;
    benchmark::DoNotOptimize(IPDoDiffusion(&diff, kDiffTwoLevels, 0, kernel, &src, &dst, nullptr,
                                           nullptr));
    DisposeDIFF(diff);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kPageWidth * kPageHeight);
}

// The textbook loop: two full-width int rows, one threshold, four weights.
void BM_DiffusionReference(benchmark::State& state) {
  std::vector<UInt8> page = GreyPage();
  const SInt32 dstRB = (kPageWidth + 7) / 8;
  std::vector<UInt8> out(std::size_t(dstRB) * kPageHeight);
  std::vector<int> rows[2];
  for (auto _ : state) {
    // One spare cell on each side takes the error that the first pixel pushes to x - 1 and the
    // last pushes to x + 1, so the inner loop needs no edge tests.
    rows[0].assign(kPageWidth + 2, 0);
    rows[1].assign(kPageWidth + 2, 0);
    for (SInt32 y = 0; y < kPageHeight; ++y) {
      // The two rows swap roles by the parity of y, and the + 1 skips the left spare cell so that
      // index -1 is valid.
      int* cur = rows[y & 1].data() + 1;
      int* next = rows[(y & 1) ^ 1].data() + 1;
      // This row still holds the spent errors of the line above and must be zeroed before new ones
      // are added to it.
      std::fill_n(next - 1, kPageWidth + 2, 0);
      const UInt8* in = page.data() + std::size_t(y) * kPageWidth;
      UInt8* o = out.data() + std::size_t(y) * dstRB;
      unsigned acc = 0;
      for (SInt32 x = 0; x < kPageWidth; ++x) {
        // Errors are kept as sixteenths and divided only when read. With two pixels of 100 at the
        // start of the page, the first gives q = 0 and e = 100 and passes 700 to the right; the
        // second becomes 100 + 43 = 143, so q = 255 and e = -112.
        const int c = in[x] + cur[x] / 16;
        const int q = c >= 128 ? 255 : 0;
        const int e = c - q;
        cur[x + 1] += 7 * e;
        next[x - 1] += 3 * e;
        next[x] += 5 * e;
        next[x + 1] += e;
        // A set bit means black, and the leftmost of eight pixels ends in the top bit. The
        // accumulator is never reset, since the cast to UInt8 drops the older bits.
        acc = (acc << 1) | (q == 0);
        if (x % 8 == 7) o[x / 8] = UInt8(acc);
      }
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kPageWidth * kPageHeight);
}

BENCHMARK_CAPTURE(BM_Diffusion1Bit, FloydSteinberg, &testkernels::kFloydSteinberg)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Diffusion1Bit, JarvisJudiceNinke, &testkernels::kJarvisJudiceNinke)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiffusionReference)->Unit(benchmark::kMillisecond);

// ---- Palettes -------------------------------------------------------------

// An RGB photograph-like band: ramps in each channel.
struct RgbBand {
  // The buffer description refers to these bytes, so they must live as long as it is in use. Rows
  // are packed at 3 * w bytes with no padding.
  std::vector<UInt8> bytes;
  IMAGEBUF buf{};
  RgbBand(SInt32 w, SInt32 h) : bytes(std::size_t(3 * w) * h) {
    for (SInt32 y = 0; y < h; ++y)
      for (SInt32 x = 0; x < w; ++x) {
        UInt8* p = bytes.data() + (std::size_t(y) * w + x) * 3;
        p[0] = UInt8(x / 9 + y / 5);
        p[1] = UInt8((x + 2 * y) / 7);
        p[2] = UInt8((x * 3 + y) % 256);
      }
    SetImageBuf(&buf, 24, kIBFormatcrgb, 3 * w, w, h, bytes.data(), nullptr, nullptr);
  }
};

void BM_AdaptivePalette(benchmark::State& state) {
  RgbBand band(kPageWidth, kPageHeight);
  std::vector<unsigned char> pal(kPaletteBytes);
  Handle hist = NewHandle(kHistogramBytes);
  // The histogram handle is allocated once and reused, which keeps its allocation out of the
  // timing.
  for (auto _ : state)
    benchmark::DoNotOptimize(CH_CreatePalette(kPaletteAdaptive, 8, &band.buf, pal.data(), hist));
  DisposeHandle(hist);
  state.SetItemsProcessed(state.iterations() * kPageWidth * kPageHeight);
}

// Clearing and filling the 32768 bins, nothing more.
void BM_HistogramLoop(benchmark::State& state) {
  RgbBand band(kPageWidth, kPageHeight);
  std::vector<UInt32> bins(kColourBins);
  for (auto _ : state) {
    std::fill(bins.begin(), bins.end(), 0);
    const UInt8* p = band.bytes.data();
    // One pointer can run through the whole image because the band's rows have no padding between
    // them.
    for (std::size_t i = 0; i < std::size_t(kPageWidth) * kPageHeight; ++i, p += 3)
      ++bins[BinOf(p[0], p[1], p[2])];
    benchmark::DoNotOptimize(bins.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kPageWidth * kPageHeight);
}

BENCHMARK(BM_AdaptivePalette)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistogramLoop)->Unit(benchmark::kMillisecond);

// ---- Indexed colour ---------------------------------------------------------

constexpr SInt32 kBandWidth = 2048;

std::vector<unsigned char> MakePalette(SInt16 type, IMAGEBUF* image) {
  std::vector<unsigned char> pal(kPaletteBytes);
  Handle hist = NewHandle(kHistogramBytes);
  CH_CreatePalette(type, 8, image, pal.data(), hist);
  DisposeHandle(hist);
  return pal;
}

void BM_IndexedBand(benchmark::State& state, SInt16 method, SInt16 type) {
  RgbBand band(kBandWidth, kRows);
  std::vector<UInt8> out(std::size_t(kBandWidth) * kRows);
  IMAGEBUF dst{};
  SetImageBuf(&dst, 8, kIBFormatcrgb, kBandWidth, kBandWidth, kRows, out.data(), nullptr, nullptr);
  const auto pal = MakePalette(type, &band.buf);
  // CH_Prepare gives the size of the work area for this method, palette type and width. The area
  // is allocated cleared and set up by CH_Start before CH_Continue uses it. All of this stays
  // outside the loop, so only the conversion is timed.
  Handle work = NewHandleClear(CH_Prepare(method, type, kBandWidth));
  CH_Start(work, method, type, 8, pal.data(), kPatternCross);
  for (auto _ : state) {
    benchmark::DoNotOptimize(CH_Continue(work, pal.data(), &band.buf, &dst));
    benchmark::ClobberMemory();
  }
  DisposeHandle(work);
  state.SetBytesProcessed(state.iterations() * 3 * kBandWidth * kRows);
}

void BM_IndexedStart(benchmark::State& state, SInt16 method, SInt16 type) {
  RgbBand band(kBandWidth, kRows);
  const auto pal = MakePalette(type, &band.buf);
  Handle work = NewHandleClear(CH_Prepare(method, type, kBandWidth));
  // The palette and the work handle are made once, and each pass starts the job again in the same
  // handle.
  for (auto _ : state) benchmark::DoNotOptimize(CH_Start(work, method, type, 8, pal.data(), kPatternCross));
  DisposeHandle(work);
}

// Registers the conversion and its set-up under the same name, so the two can be read side by
// side. The last line has no semicolon because each use supplies it.
#define INDEXED(name, method, type)                                                     \
  BENCHMARK_CAPTURE(BM_IndexedBand, name, method, type)->Unit(benchmark::kMicrosecond); \
  BENCHMARK_CAPTURE(BM_IndexedStart, name, method, type)->Unit(benchmark::kMicrosecond)
INDEXED(NoneUniform, kDitherNone, kPaletteUniform);
INDEXED(NoneAdaptive, kDitherNone, kPaletteAdaptive);
INDEXED(PatternUniform, kDitherPattern, kPaletteUniform);
INDEXED(DiffusionUniform, kDitherDiffusion, kPaletteUniform);
INDEXED(DiffusionAdaptive, kDitherDiffusion, kPaletteAdaptive);

void BM_MemcpyRgbBand(benchmark::State& state) { BM_Memcpy(state, {24, kIBFormatcrgb}, kBandWidth); }
BENCHMARK(BM_MemcpyRgbBand)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

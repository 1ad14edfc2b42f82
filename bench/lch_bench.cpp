// SPDX-License-Identifier: GPL-3.0-or-later
// Lab/LCH conversion through the prepared tables beside the formula path and
// beside lcms2's per-pixel Lab to LCh conversion (doubles in, samples out,
// as a pipeline would use it), the table preparation itself, and the LCH
// colour tools on realistic bands. Rates are pixels per second.
#include "BandBench.h"

#include <pixelmill/LabLch.h>
#include <pixelmill/LchColorCast.h>
#include <pixelmill/LchTables.h>
#include <pixelmill/SelectiveColor.h>

#include <lcms2.h>

#include <memory>
#include <vector>

namespace {

using namespace bandbench;

constexpr SInt32 kWidth = 2550;  // 8.5 inches at 300 dpi
constexpr Layout kLab24{24, kIBFormatLAB}, kLab48{48, kIBFormatLAB}, kLch24{24, kIBFormatLCH},
    kLch48{48, kIBFormatLCH};

void CountPixels(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * kWidth * kRows);
}

struct PreparedTables {
  std::vector<unsigned char> lab2lch, lch2lab;
  explicit PreparedTables(SInt16 bits)
      : lab2lch(std::size_t(GetLab2LCHBufferSize(bits))),
        lch2lab(std::size_t(GetLCH2LabBufferSize(bits))) {
    LCH_PrepareLab2LCHBuffer(bits, UInt32(lab2lch.size()), lab2lch.data());
    LCH_PrepareLCH2LabBuffer(bits, UInt32(lch2lab.size()), lch2lab.data());
  }
};

// ---- Conversions ---------------------------------------------------------------------

void BM_Lab2LCH(benchmark::State& state, Layout lab, bool tables) {
  Band src(lab, kWidth), dst({lab.depth, kIBFormatLCH}, kWidth);
  const PreparedTables t(SInt16(lab.depth / 3));
  for (auto _ : state) {
    benchmark::DoNotOptimize(LCH_Lab2LCH(src.buf, dst.buf, tables ? t.lab2lch.data() : nullptr));
    benchmark::ClobberMemory();
  }
  CountPixels(state);
}

void BM_LCH2Lab(benchmark::State& state, Layout lch, bool tables) {
  Band src(lch, kWidth), dst({lch.depth, kIBFormatLAB}, kWidth);
  const PreparedTables t(SInt16(lch.depth / 3));
  for (auto _ : state) {
    benchmark::DoNotOptimize(LCH_LCH2Lab(src.buf, dst.buf, tables ? t.lch2lab.data() : nullptr));
    benchmark::ClobberMemory();
  }
  CountPixels(state);
}

// lcms2 per pixel: 8-bit Lab samples to CIE Lab doubles, cmsLab2LCh, and the
// chroma and hue back into 8-bit LCH samples.
void BM_Lcms2Lab2LCh(benchmark::State& state) {
  Band src(kLab24, kWidth), dst(kLch24, kWidth);
  constexpr double kChromaScale = 255.0 / (128.0 * 1.414213562);
  for (auto _ : state) {
    for (SInt32 y = 0; y < kRows; ++y) {
      const auto* s = reinterpret_cast<const UInt8*>(src.buf->planes[0] + y * src.buf->rowBytes);
      auto* d = reinterpret_cast<UInt8*>(dst.buf->planes[0] + y * dst.buf->rowBytes);
      for (SInt32 x = 0; x < kWidth; ++x, s += 3, d += 3) {
        const cmsCIELab lab{s[0] * (100.0 / 255), s[1] - 128.0, s[2] - 128.0};
        cmsCIELCh lch;
        cmsLab2LCh(&lch, &lab);
        d[0] = s[0];
        d[1] = UInt8(lch.C * kChromaScale);
        d[2] = UInt8(lch.h * (256.0 / 360));
      }
    }
    benchmark::ClobberMemory();
  }
  CountPixels(state);
}

void BM_PrepareLab2LCHBuffer(benchmark::State& state) {
  const SInt16 bits = SInt16(state.range(0));
  std::vector<unsigned char> buf(std::size_t(GetLab2LCHBufferSize(bits)));
  for (auto _ : state)
    benchmark::DoNotOptimize(LCH_PrepareLab2LCHBuffer(bits, UInt32(buf.size()), buf.data()));
}

void BM_PrepareLCH2LabBuffer(benchmark::State& state) {
  const SInt16 bits = SInt16(state.range(0));
  std::vector<unsigned char> buf(std::size_t(GetLCH2LabBufferSize(bits)));
  for (auto _ : state)
    benchmark::DoNotOptimize(LCH_PrepareLCH2LabBuffer(bits, UInt32(buf.size()), buf.data()));
}

// ---- Colour tools ----------------------------------------------------------------------

struct LutDeleter {
  void operator()(LUT* l) const { DisposLut(l); }
};

// A lightness table that lifts the mid-tones, applied to the pixels of a
// narrow chroma band so that most pixels take the falloff.
void BM_ApplyGradationLut(benchmark::State& state, Layout lch) {
  Band src(lch, kWidth), dst(lch, kWidth);
  const SInt32 entries = lch.depth == 24 ? 256 : 65536;
  std::unique_ptr<LUT, LutDeleter> lut(NewLut(1, entries, entries == 256 ? 1 : 2));
  LCH_Gamma2Lut(150, 100, 100, 0, lut.get());
  const UInt16 low = UInt16(entries / 8), high = UInt16(entries / 4);
  for (auto _ : state) {
    benchmark::DoNotOptimize(LCH_ApplyGradationLut(src.buf, dst.buf, low, high, lut.get()));
    benchmark::ClobberMemory();
  }
  CountPixels(state);
}

void BM_ColorCast(benchmark::State& state, Layout lch) {
  Band src(lch, kWidth), dst(lch, kWidth);
  const PreparedTables t(SInt16(lch.depth / 3));
  const LCHFromTo pair{{40000, 3000, 9000}, {40000, 500, 30000}};
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        LCH_ApplyColorCast(src.buf, dst.buf, 1, &pair, t.lab2lch.data(), t.lch2lab.data()));
    benchmark::ClobberMemory();
  }
  CountPixels(state);
}

// The eight sets the selective-colour module passes: one per eighth of the
// hue circle, each nudging its pixels.
void BM_SelectiveColor(benchmark::State& state, Layout lch) {
  Band src(lch, kWidth), dst(lch, kWidth);
  LCHRange ranges[8];
  LCHFromTo offsets[8];
  for (int g = 0; g < 8; ++g) {
    ranges[g] = {{0, 2000, UInt16(g * 8192)}, {65535, 65535, UInt16(g * 8192 + 8191)}};
    offsets[g] = {{30000, 30000, 30000}, {31000, 29000, UInt16(30000 + 300 * g)}};
  }
  const SC_MapColor off{0, 0, 0, 0};
  for (auto _ : state) {
    benchmark::DoNotOptimize(LCH_ApplySelectiveColor(src.buf, dst.buf, 8, ranges, offsets, &off));
    benchmark::ClobberMemory();
  }
  CountPixels(state);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Lab2LCH, tables_8bit, kLab24, true);
BENCHMARK_CAPTURE(BM_Lab2LCH, formulas_8bit, kLab24, false);
BENCHMARK(BM_Lcms2Lab2LCh);
BENCHMARK_CAPTURE(BM_Lab2LCH, tables_16bit, kLab48, true);
BENCHMARK_CAPTURE(BM_Lab2LCH, formulas_16bit, kLab48, false);
BENCHMARK_CAPTURE(BM_LCH2Lab, tables_8bit, kLch24, true);
BENCHMARK_CAPTURE(BM_LCH2Lab, formulas_8bit, kLch24, false);
BENCHMARK_CAPTURE(BM_LCH2Lab, tables_16bit, kLch48, true);
BENCHMARK_CAPTURE(BM_LCH2Lab, formulas_16bit, kLch48, false);
BENCHMARK(BM_PrepareLab2LCHBuffer)->Arg(8)->Arg(12)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrepareLCH2LabBuffer)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ApplyGradationLut, 8bit, kLch24);
BENCHMARK_CAPTURE(BM_ApplyGradationLut, 16bit, kLch48);
BENCHMARK_CAPTURE(BM_ColorCast, 8bit, kLch24);
BENCHMARK_CAPTURE(BM_ColorCast, 16bit, kLch48);
BENCHMARK_CAPTURE(BM_SelectiveColor, 8bit, kLch24);
BENCHMARK_CAPTURE(BM_SelectiveColor, 16bit, kLch48);

BENCHMARK_MAIN();

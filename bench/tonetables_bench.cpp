// SPDX-License-Identifier: GPL-3.0-or-later
// Building one channel of each 65536-entry tone table, with 16-bit and with
// 8-bit outputs, beside writing the identity into the same table (the
// cheapest table there is). Every setting turns into one of these tables
// before a scan, and the tool screens rebuild them on every change.
#include <pixelmill/BrightnessContrast.h>
#include <pixelmill/CurveTables.h>
#include <pixelmill/GammaTables.h>
#include <pixelmill/ShadowHighlight.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Lets a unique_ptr release the table through DisposLut, the counterpart of NewLut, instead of
// plain delete; unique_ptr skips the call when it holds null.
struct LutDeleter {
  void operator()(LUT* l) const { DisposLut(l); }
};

// Both curve builders below use these same points, so their timings differ only by the kind of
// curve.
const UPOINT kCurve[] = {{0, 0},         {12000, 16000}, {30000, 30000},
                         {52000, 45000}, {65535, 65535}, {0, 0}};

void BM_Build(benchmark::State& state, SInt16 outBytes, SInt32 (*build)(LUT*)) {
  // Allocated once, before the timed loop: each pass rebuilds the same table in place, so
  // allocation stays out of the figures.
  std::unique_ptr<LUT, LutDeleter> lut(NewLut(kLutChannel1, 65536, outBytes));
  for (auto _ : state) {
    benchmark::DoNotOptimize(build(lut.get()));
    // Makes the compiler treat the table's memory as observed, so the stores of one pass cannot be
    // dropped because the next overwrites them.
    benchmark::ClobberMemory();
  }
  // Counts the bytes of the finished table: 65536 x 2 = 131072 a pass with 16-bit outputs, 65536
  // with 8-bit ones.
  state.SetBytesProcessed(state.iterations() * 65536 * outBytes);
}

SInt32 Identity(LUT* l) { return SetLutLinear(65536, UInt16(l->outBytes), l->tables[0]); }
// The builders ask for kLutChannel1 alone, the one channel BM_Build allocates; a wider mask here
// would need a wider NewLut there.
SInt32 BrightnessLine(LUT* l) { return IPBrightness2Lut(40, 0, 0, kLutChannel1, l); }
SInt32 ContrastLine(LUT* l) { return IPContrast2Lut(40, 0, 0, kLutChannel1, l); }
SInt32 BrightnessGamma(LUT* l) { return IP2_IPBrightness2Lut(40, 0, 0, 0, kLutChannel1, l); }
SInt32 Gamma(LUT* l) { return IP2_IPGamma2Lut(180, 0, 0, 0, kLutChannel1, l); }
SInt32 Exposure(LUT* l) { return IPExposure2Lut(30, 0, 0, kLutChannel1, l); }
SInt32 ExposureTint(LUT* l) { return IPTint2Lut(30, 20000, kLutChannel1, l); }
SInt32 MidToneTint(LUT* l) { return IP2_IPTint2Lut(30, 20000, kLutChannel1, l); }
SInt32 Invert(LUT* l) { return IPInvertLut(kLutChannel1, l); }
SInt32 SmoothCurve(LUT* l) {
  return IP2_IPPts2Lut(kCurveSmooth, kLutChannel1, kCurve, nullptr, nullptr, nullptr, l);
}
SInt32 StraightCurve(LUT* l) {
  return IP2_IPPts2Lut(kCurveStraight, kLutChannel1, kCurve, nullptr, nullptr, nullptr, l);
}
SInt32 ContrastCurve(LUT* l) { return IP2_IPContrast2Lut(1, 40, 0, 0, 0, kLutChannel1, l); }
SInt32 ShadowHighlightStraight(LUT* l) {
  return IP2_IPSH2Lut(3000, 100, 60000, 2000, 63000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                      kLutChannel1, 1, l);
}
// Differs from ShadowHighlightStraight only in the second argument, 150 in place of 100.
SInt32 ShadowHighlightGamma(LUT* l) {
  return IP2_IPSH2Lut(3000, 150, 60000, 2000, 63000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                      kLutChannel1, 1, l);
}

}  // namespace

// Registers the cases at run time, 14 builders by 2 output sizes making 28, which is why
// BENCHMARK_MAIN is not used.
int main(int argc, char** argv) {
  const struct {
    const char* name;
    SInt32 (*build)(LUT*);
  } tables[] = {
      {"Identity", Identity},
      {"BrightnessLine", BrightnessLine},
      {"ContrastLine", ContrastLine},
      {"BrightnessGamma", BrightnessGamma},
      {"Gamma", Gamma},
      {"Exposure", Exposure},
      {"ExposureTint", ExposureTint},
      {"MidToneTint", MidToneTint},
      {"Invert", Invert},
      {"SmoothCurve", SmoothCurve},
      {"StraightCurve", StraightCurve},
      {"ContrastCurve", ContrastCurve},
      {"ShadowHighlightStraight", ShadowHighlightStraight},
      {"ShadowHighlightGamma", ShadowHighlightGamma},
  };
  for (const auto& t : tables)
    for (SInt16 outBytes : {2, 1}) {
      // Gamma with 2-byte outputs, for example, becomes BM_Build/Gamma_16x16.
      const std::string name =
          std::string("BM_Build/") + t.name + (outBytes == 2 ? "_16x16" : "_16x8");
      benchmark::RegisterBenchmark(name.c_str(), BM_Build, outBytes, t.build);
    }
  // Takes the library's own flags, such as the filter, out of argv, so it has to come before the
  // run.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

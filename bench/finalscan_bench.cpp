// The work a final scan does on every band: a 48-bit band through a 16-bit
// tone table, the scanner-to-output colour transform down to 8 bits, then
// re-laid as 0rgb for the screen. Measured in bytes of the 48-bit input, on
// one thread and on several with a band each, beside memcpy of the input and
// beside the colour stage done by LittleCMS directly (optimised, and exact).
//
// Reads the installed profiles of the build's stage (run without SUITE_HOME).
#include <pixelmill/ApplyLut.h>
#include <pixelmill/ExtractBits.h>
#include <pixelmill/GammaTables.h>
#include <pixelmill/Lut.h>

#include <lcms2.h>


#include "BandBench.h"
#include "ProfileBench.h"

namespace {

using namespace bandbench;

constexpr SInt32 kWidth = 10200;  // 8.5 inches at 1200 dpi
constexpr SInt32 kBandRows = 64;  // the rows a scan moves at a time
constexpr Layout kcrgb48{48, 1}, kcrgb24{24, 1}, k0rgb{24, 2};
constexpr Size kInputBytes = Size(kWidth) * 6 * kBandRows;

struct Setup {
  profilebench::ProfilePair profiles{"finalscan_bench", profilebench::PString("\x09VG35RK.PF"),
                                     profilebench::PString("\x0COutputRGB.PF")};
  CMXformRef xform = 0;
  LUT* tone = nullptr;

  Setup() {
    if (!profiles.ok) return;
    xform = CM_GetXform(&profiles.from, nullptr, &profiles.to, nullptr, nullptr, kCMScannerToRGBOutput);
    tone = NewLut(kLutChannel1 | kLutChannel2 | kLutChannel3, 65536, 2);
    if (tone && !IPGamma2Lut(180, 170, 190, kLutChannel1 | kLutChannel2 | kLutChannel3, tone)) {
      DisposLut(tone);
      tone = nullptr;
    }
  }
  ~Setup() {
    if (xform > 0) CM_DisposeXform(&xform);
    if (tone) DisposLut(tone);
  }
};

Setup& TheSetup() {
  static Setup s;
  return s;
}

// A scan-like band: smooth ramps across and down with a little grain, so the
// tables are read over their whole range as a real scan reads them.
void FillScan(IMAGEBUF* b) {
  for (SInt32 y = 0; y < b->height; ++y) {
    auto* row = reinterpret_cast<UInt16*>(b->planes[0] + Size(y) * b->rowBytes);
    for (SInt32 x = 0; x < b->width; ++x)
      for (int c = 0; c < 3; ++c)
        row[3 * x + c] = UInt16((UInt32(x) * 6 + UInt32(c) * 21845 + UInt32(y) * 97 + ((UInt32(x) * 2654435761u) >> 28)) & 0xFFFF);
  }
}

// Each thread converts its own band: the tone table applied as a stage of
// its own, or folded into the colour transform's input curves.
void BM_FinalScanBand(benchmark::State& state, bool folded) {
  Setup& s = TheSetup();
  if (s.xform <= 0 || !s.tone) return state.SkipWithError("no transform or tone table");
  Band scan(kcrgb48, kWidth, kRowBytesRequest4, kBandRows), toned(kcrgb48, kWidth, kRowBytesRequest4, kBandRows),
      out(kcrgb24, kWidth, kRowBytesRequest4, kBandRows), screen(k0rgb, kWidth, kRowBytesRequest4, kBandRows);
  FillScan(scan.buf);
  for (auto _ : state) {
    const bool coloured = folded ? CM_ContinueToned(s.xform, scan.buf, out.buf, s.tone) == 0
                                 : IPApplyLut(scan.buf, toned.buf, nullptr, nullptr, s.tone) &&
                                       CM_Continue(s.xform, toned.buf, out.buf) == 0;
    if (!coloured || !IPExtractBits(out.buf, screen.buf, nullptr, nullptr))
      state.SkipWithError("a stage failed");
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kInputBytes);
}

// The colour stage alone through CM_Continue.
void BM_ColourStage(benchmark::State& state) {
  Setup& s = TheSetup();
  if (s.xform <= 0) return state.SkipWithError("no transform");
  Band toned(kcrgb48, kWidth, kRowBytesRequest4, kBandRows), out(kcrgb24, kWidth, kRowBytesRequest4, kBandRows);
  FillScan(toned.buf);
  for (auto _ : state) {
    if (CM_Continue(s.xform, toned.buf, out.buf) != 0) state.SkipWithError("CM_Continue failed");
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kInputBytes);
}

// The colour stage with LittleCMS called directly on the same profiles.
void BM_ColourStageLittleCMS(benchmark::State& state, cmsUInt32Number flags) {
  Setup& s = TheSetup();
  if (s.xform <= 0) return state.SkipWithError("no profiles");
  cmsHPROFILE a = cmsOpenProfileFromFile(s.profiles.fromPath.c_str(), "r");
  cmsHPROFILE b = cmsOpenProfileFromFile(s.profiles.toPath.c_str(), "r");
  cmsHTRANSFORM t = cmsCreateTransform(a, TYPE_RGB_16, b, TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, flags);
  cmsCloseProfile(a);
  cmsCloseProfile(b);
  if (!t) return state.SkipWithError("no transform");
  Band toned(kcrgb48, kWidth, kRowBytesRequest4, kBandRows), out(kcrgb24, kWidth, kRowBytesRequest4, kBandRows);
  FillScan(toned.buf);
  for (auto _ : state) {
    cmsDoTransformLineStride(t, toned.buf->planes[0], out.buf->planes[0], kWidth, kBandRows,
                             cmsUInt32Number(toned.buf->rowBytes), cmsUInt32Number(out.buf->rowBytes), 0, 0);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kInputBytes);
  cmsDeleteTransform(t);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Memcpy, crgb48_10200, kcrgb48, kWidth);
BENCHMARK_CAPTURE(BM_FinalScanBand, tone_stage, false)->Threads(1)->Threads(2)->Threads(4)->UseRealTime();
BENCHMARK_CAPTURE(BM_FinalScanBand, tone_folded, true)->Threads(1)->Threads(2)->Threads(4)->UseRealTime();
BENCHMARK(BM_ColourStage);
BENCHMARK_CAPTURE(BM_ColourStageLittleCMS, optimised, 0);
BENCHMARK_CAPTURE(BM_ColourStageLittleCMS, exact, cmsFLAGS_NOOPTIMIZE);

BENCHMARK_MAIN();

// SPDX-License-Identifier: GPL-3.0-or-later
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

#include <sys/resource.h>

#include <chrono>
#include <ctime>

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
  // More tone tables than the transform keeps folded, for calls that each
  // bring other tables.
  LUT* others[6] = {};

  static LUT* Gamma(SInt16 r, SInt16 g, SInt16 b) {
    LUT* t = NewLut(kLutChannel1 | kLutChannel2 | kLutChannel3, 65536, 2);
    if (t && !IPGamma2Lut(r, g, b, kLutChannel1 | kLutChannel2 | kLutChannel3, t)) {
      DisposLut(t);
      t = nullptr;
    }
    return t;
  }
  Setup() {
    if (!profiles.ok) return;
    xform = CM_GetXform(&profiles.from, nullptr, &profiles.to, nullptr, nullptr, kCMScannerToRGBOutput);
    tone = Gamma(180, 170, 190);
    for (int i = 0; i < 6; ++i) others[i] = Gamma(SInt16(150 + 10 * i), 170, 190);
  }
  ~Setup() {
    if (xform > 0) CM_DisposeXform(&xform);
    for (LUT* t : others)
      if (t) DisposLut(t);
    if (tone) DisposLut(tone);
  }
};

enum class Tone { kStage, kFolded, kFoldedOtherTables };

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

// CPU time of the calling thread, in microseconds.
double ThreadCpuMicroseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// Times the calling thread gave up its core to wait (for a lock, for
// memory from the system).
double ThreadWaits() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  return double(u.ru_nvcsw);
}

// Each thread converts its own band: the tone table applied as a stage of
// its own, or folded into the colour transform's input curves (the same
// tables every call, as a scan brings them, or other tables every call, so
// that they are folded anew each time). Besides the
// wall-clock rate, `cpu_us_per_band` is the CPU time each thread spends on
// a band (the mean over threads): on a machine shared with other work the
// wall clock of several threads says little, while a band costing more CPU
// on more threads shows what they do to each other (shared cache lines,
// memory bandwidth); `wait_share` is the part of the wall time a thread was
// not running (waiting for a lock or for a core), `waits_per_band` how often
// it gave up its core by itself (a lock or the system held it back).
void BM_FinalScanBand(benchmark::State& state, Tone mode) {
  Setup& s = TheSetup();
  if (s.xform <= 0 || !s.tone || !s.others[5]) return state.SkipWithError("no transform or tone table");
  Band scan(kcrgb48, kWidth, kRowBytesRequest4, kBandRows), toned(kcrgb48, kWidth, kRowBytesRequest4, kBandRows),
      out(kcrgb24, kWidth, kRowBytesRequest4, kBandRows), screen(k0rgb, kWidth, kRowBytesRequest4, kBandRows);
  FillScan(scan.buf);
  const double cpuStart = ThreadCpuMicroseconds(), waitsStart = ThreadWaits();
  const auto wallStart = std::chrono::steady_clock::now();
  unsigned call = unsigned(state.thread_index());
  for (auto _ : state) {
    const LUT* tone = mode == Tone::kFoldedOtherTables ? s.others[call++ % 6] : s.tone;
    const bool coloured = mode != Tone::kStage ? CM_ContinueToned(s.xform, scan.buf, out.buf, tone) == 0
                                               : IPApplyLut(scan.buf, toned.buf, nullptr, nullptr, tone) &&
                                                     CM_Continue(s.xform, toned.buf, out.buf) == 0;
    if (!coloured || !IPExtractBits(out.buf, screen.buf, nullptr, nullptr))
      state.SkipWithError("a stage failed");
    benchmark::ClobberMemory();
  }
  const double cpu = ThreadCpuMicroseconds() - cpuStart;
  const double wall = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wallStart).count();
  state.counters["cpu_us_per_band"] =
      benchmark::Counter(cpu / double(state.iterations()), benchmark::Counter::kAvgThreads);
  state.counters["wait_share"] = benchmark::Counter(wall > 0 ? 1 - cpu / wall : 0, benchmark::Counter::kAvgThreads);
  state.counters["waits_per_band"] =
      benchmark::Counter((ThreadWaits() - waitsStart) / double(state.iterations()), benchmark::Counter::kAvgThreads);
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
BENCHMARK_CAPTURE(BM_FinalScanBand, tone_stage, Tone::kStage)->Threads(1)->Threads(2)->Threads(4)->UseRealTime();
BENCHMARK_CAPTURE(BM_FinalScanBand, tone_folded, Tone::kFolded)->Threads(1)->Threads(2)->Threads(4)->UseRealTime();
BENCHMARK_CAPTURE(BM_FinalScanBand, tone_folded_other_tables, Tone::kFoldedOtherTables)
    ->Threads(1)
    ->Threads(2)
    ->Threads(4)
    ->UseRealTime();
BENCHMARK(BM_ColourStage);
BENCHMARK_CAPTURE(BM_ColourStageLittleCMS, optimised, 0);
BENCHMARK_CAPTURE(BM_ColourStageLittleCMS, exact, cmsFLAGS_NOOPTIMIZE);

BENCHMARK_MAIN();

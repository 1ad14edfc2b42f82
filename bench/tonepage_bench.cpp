// SPDX-License-Identifier: GPL-3.0-or-later
// The final scan of a 48-bit, 600-dpi letter page (5100 x 6600 pixels) in
// bands of 64 rows on one core: each band through the tone modules' composed
// 16-bit table (brightness, contrast and film gamma, composed as the
// lookup-table modules compose them), then the scanner-to-output colour
// transform of the ColorSync layer down to 8 bits, written into the output
// page. Measured in bytes of the 48-bit input, beside memcpy of the page and
// beside LittleCMS alone doing the colour stage on the same page. The stages
// are called directly (the framework's own cost is in pipeline_bench).
//
// Reads the installed profiles of the build's stage (run without SUITE_HOME).
#include <pixelmill/ApplyLut.h>
#include <pixelmill/BrightnessContrast.h>
#include <pixelmill/GammaTables.h>
#include <pixelmill/Lut.h>
#include <pixelmill/LutMerge.h>

#include <lcms2.h>

#include "BandBench.h"
#include "ProfileBench.h"

namespace {

using namespace bandbench;

constexpr SInt32 kWidth = 5100, kHeight = 6600, kBandRows = 64;
constexpr Layout kcrgb48{48, 1}, kcrgb24{24, 1};
constexpr SInt16 kRGB = kLutChannel1 | kLutChannel2 | kLutChannel3;

struct Page {
  profilebench::ProfilePair profiles{"tonepage_bench", profilebench::PString("\x09VG35RK.PF"),
                                     profilebench::PString("\x0COutputRGB.PF")};
  CMXformRef xform = 0;
  LUT* tone = nullptr;
  Band scan{kcrgb48, kWidth, kRowBytesRequest4, kHeight};
  Band out{kcrgb24, kWidth, kRowBytesRequest4, kHeight};
  Band toned{kcrgb48, kWidth, kRowBytesRequest4, kBandRows};

  Page() {
    if (!profiles.ok) return;
    xform = CM_GetXform(&profiles.from, nullptr, &profiles.to, nullptr, nullptr, kCMScannerToRGBOutput);
    tone = NewLut(kRGB, 65536, 2);
    LUT* next = NewLut(kRGB, 65536, 2);
    const bool built = tone && next && IP2_IPBrightness2Lut(12, 12, 12, 12, kRGB, tone) == 1 &&
                       IPContrast2Lut(20, 20, 20, kRGB, next) == 1 &&
                       IPMergeLuts(tone, kRGB, tone, next, static_cast<LUT*>(nullptr)) == 1 &&
                       IP2_IPGamma2Lut(180, 180, 180, 180, kRGB, next) == 1 &&
                       IPMergeLuts(tone, kRGB, tone, next, static_cast<LUT*>(nullptr)) == 1;
    if (next) DisposLut(next);
    if (!built && tone) {
      DisposLut(tone);
      tone = nullptr;
    }
  }
  ~Page() {
    if (xform > 0) CM_DisposeXform(&xform);
    if (tone) DisposLut(tone);
  }
  bool ok() const { return xform > 0 && tone; }
  Size inputBytes() const { return Size(scan.buf->rowBytes) * kHeight; }
};

Page& ThePage() {
  static Page p;
  return p;
}

// Rows [top, top + rows) of a page as a band of its own.
IMAGEBUF BandOf(const IMAGEBUF* page, SInt32 top, SInt32 rows) {
  IMAGEBUF b = *page;
  b.planes[0] = page->planes[0] + Size(top) * page->rowBytes;
  b.height = rows;
  return b;
}

// Every band of the page through `stage` (false: a stage failed).
template <class Stage>
void EachBand(benchmark::State& state, Stage stage) {
  Page& p = ThePage();
  if (!p.ok()) return state.SkipWithError("no transform or tone table");
  for (auto _ : state) {
    for (SInt32 top = 0; top < kHeight; top += kBandRows) {
      const SInt32 rows = std::min(kBandRows, kHeight - top);
      IMAGEBUF in = BandOf(p.scan.buf, top, rows), out = BandOf(p.out.buf, top, rows);
      IMAGEBUF toned = BandOf(p.toned.buf, 0, rows);
      if (!stage(p, &in, &toned, &out)) return state.SkipWithError("a stage failed");
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * p.inputBytes());
}

void BM_TablesColourOutput(benchmark::State& state) {
  EachBand(state, [](Page& p, IMAGEBUF* in, IMAGEBUF* toned, IMAGEBUF* out) {
    return IPApplyLut(in, toned, nullptr, nullptr, p.tone) == 1 && CM_Continue(p.xform, toned, out) == 0;
  });
}

void BM_TableStage(benchmark::State& state) {
  EachBand(state, [](Page& p, IMAGEBUF* in, IMAGEBUF* toned, IMAGEBUF*) {
    return IPApplyLut(in, toned, nullptr, nullptr, p.tone) == 1;
  });
}

void BM_ColourStage(benchmark::State& state) {
  EachBand(state, [](Page& p, IMAGEBUF* in, IMAGEBUF*, IMAGEBUF* out) { return CM_Continue(p.xform, in, out) == 0; });
}

// LittleCMS alone on the same page and profiles (its own optimised path).
void BM_ColourStageLittleCMS(benchmark::State& state) {
  Page& p = ThePage();
  if (!p.ok()) return state.SkipWithError("no profiles");
  cmsHPROFILE a = cmsOpenProfileFromFile(p.profiles.fromPath.c_str(), "r");
  cmsHPROFILE b = cmsOpenProfileFromFile(p.profiles.toPath.c_str(), "r");
  cmsHTRANSFORM t = cmsCreateTransform(a, TYPE_RGB_16, b, TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, 0);
  cmsCloseProfile(a);
  cmsCloseProfile(b);
  if (!t) return state.SkipWithError("no transform");
  for (auto _ : state) {
    cmsDoTransformLineStride(t, p.scan.buf->planes[0], p.out.buf->planes[0], kWidth, kHeight,
                             cmsUInt32Number(p.scan.buf->rowBytes), cmsUInt32Number(p.out.buf->rowBytes), 0, 0);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * p.inputBytes());
  cmsDeleteTransform(t);
}

// The 48-bit page copied once.
void BM_MemcpyPage(benchmark::State& state) {
  Page& p = ThePage();
  Band copy(kcrgb48, kWidth, kRowBytesRequest4, kHeight);
  for (auto _ : state) {
    std::memcpy(copy.buf->planes[0], p.scan.buf->planes[0], std::size_t(p.inputBytes()));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * p.inputBytes());
}

}  // namespace

BENCHMARK(BM_MemcpyPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TablesColourOutput)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableStage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColourStage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColourStageLittleCMS)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

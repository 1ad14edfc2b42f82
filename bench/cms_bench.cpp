// SPDX-License-Identifier: GPL-3.0-or-later
// CM_Continue against LittleCMS called directly on the same band and
// profiles, beside memcpy. The wrapper's own work per band is a lookup of the
// transform and the layout checks, so the two should be within a few
// percent; 12-bit bands add the conversion at the edge.
//
// Reads the installed profiles of the build's stage (run without SUITE_HOME).

#include <lcms2.h>

#include <cstdio>
#include <string>

#include "BandBench.h"
#include "ProfileBench.h"

namespace {

using bandbench::Band;
using bandbench::BM_Memcpy;
using bandbench::Layout;

constexpr SInt32 kWidth = 5100;  // 8.5 inches at 600 dpi
constexpr Layout kcrgb24{24, 1}, kcrgb36{36, 1}, kcrgb48{48, 1};

using Profiles = profilebench::ProfilePair;

Profiles& TheProfiles() {
  static Profiles p("cms_bench", profilebench::PString("\x09VG35RK.PF"), profilebench::PString("\x0A" "Display.PF"));
  return p;
}

void BM_CMContinue(benchmark::State& state, Layout in, Layout out) {
  Profiles& p = TheProfiles();
  CMXformRef x = p.ok ? CM_GetXform(&p.from, &p.to, nullptr, nullptr, nullptr, kCMScannerToDisplay) : 0;
  if (x <= 0) return state.SkipWithError("no transform");
  Band src(in, kWidth), dst(out, kWidth);
  CM_Continue(x, src.buf, dst.buf);  // builds the transform for these samples
  for (auto _ : state) {
    if (CM_Continue(x, src.buf, dst.buf) != 0) state.SkipWithError("CM_Continue failed");
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * bandbench::BandRowBytes(in, kWidth) * bandbench::kRows);
  CM_DisposeXform(&x);
}

// The same conversion with LittleCMS alone; 12-bit bands are taken as
// 16-bit ones, which is the work LittleCMS itself does for them.
void BM_LittleCMS(benchmark::State& state, Layout in, Layout out) {
  Profiles& p = TheProfiles();
  if (!p.ok) return state.SkipWithError("no profiles");
  cmsHPROFILE a = cmsOpenProfileFromFile(p.fromPath.c_str(), "r");
  cmsHPROFILE b = cmsOpenProfileFromFile(p.toPath.c_str(), "r");
  const cmsUInt32Number inFormat = in.depth == 24 ? TYPE_RGB_8 : TYPE_RGB_16;
  const cmsUInt32Number outFormat = out.depth == 24 ? TYPE_RGB_8 : TYPE_RGB_16;
  cmsHTRANSFORM t = cmsCreateTransform(a, inFormat, b, outFormat, INTENT_RELATIVE_COLORIMETRIC, 0);
  cmsCloseProfile(a);
  cmsCloseProfile(b);
  if (!t) return state.SkipWithError("no transform");
  Band src(in, kWidth), dst(out, kWidth);
  for (auto _ : state) {
    cmsDoTransformLineStride(t, src.buf->planes[0], dst.buf->planes[0], kWidth, bandbench::kRows,
                             cmsUInt32Number(src.buf->rowBytes), cmsUInt32Number(dst.buf->rowBytes), 0, 0);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * bandbench::BandRowBytes(in, kWidth) * bandbench::kRows);
  cmsDeleteTransform(t);
}

// Scanner RGB into the CMYK output profile: through the precalculated table
// (previews) and exactly (final scans, their rows shared over the cores).
Profiles& CMYKProfiles() {
  static Profiles p("cms_bench", profilebench::PString("\x09VG35RK.PF"), profilebench::PString("\x0D" "OutputCMYK.PF"));
  return p;
}

void BM_ToCMYK(benchmark::State& state, Layout in, Layout out, bool exact) {
  Profiles& p = CMYKProfiles();
  CMXformRef x = p.ok ? CM_GetXform(&p.from, nullptr, nullptr, &p.to, nullptr, kCMScannerToCMYKOutput) : 0;
  if (x <= 0) return state.SkipWithError("no transform");
  Band src(in, kWidth), dst(out, kWidth);
  auto run = [&] { return exact ? CM_ContinueExact(x, src.buf, dst.buf) : CM_Continue(x, src.buf, dst.buf); };
  run();  // builds the transform for these samples
  for (auto _ : state) {
    if (run() != 0) state.SkipWithError("conversion failed");
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * bandbench::BandRowBytes(in, kWidth) * bandbench::kRows);
  CM_DisposeXform(&x);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Memcpy, crgb24, kcrgb24, kWidth);
BENCHMARK_CAPTURE(BM_CMContinue, crgb24_to_crgb24, kcrgb24, kcrgb24);
BENCHMARK_CAPTURE(BM_LittleCMS, crgb24_to_crgb24, kcrgb24, kcrgb24);
BENCHMARK_CAPTURE(BM_Memcpy, crgb48, kcrgb48, kWidth);
BENCHMARK_CAPTURE(BM_CMContinue, crgb48_to_crgb48, kcrgb48, kcrgb48);
BENCHMARK_CAPTURE(BM_LittleCMS, crgb48_to_crgb48, kcrgb48, kcrgb48);
BENCHMARK_CAPTURE(BM_CMContinue, crgb36_to_crgb24, kcrgb36, kcrgb24);
BENCHMARK_CAPTURE(BM_LittleCMS, crgb48_to_crgb24, kcrgb48, kcrgb24);

constexpr Layout kCMYK32{32, 7}, kCMYK64{64, 7};
BENCHMARK_CAPTURE(BM_ToCMYK, crgb24_table, kcrgb24, kCMYK32, false)->UseRealTime();
BENCHMARK_CAPTURE(BM_ToCMYK, crgb24_exact, kcrgb24, kCMYK32, true)->UseRealTime();
BENCHMARK_CAPTURE(BM_ToCMYK, crgb48_table, kcrgb48, kCMYK64, false)->UseRealTime();
BENCHMARK_CAPTURE(BM_ToCMYK, crgb48_exact, kcrgb48, kCMYK64, true)->UseRealTime();

BENCHMARK_MAIN();

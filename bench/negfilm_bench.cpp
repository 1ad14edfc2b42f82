// SPDX-License-Identifier: GPL-3.0-or-later
// Negative-film processing of realistic scan bands beside a memcpy of the
// band: film-table curves (NEG_Continue) at 16 and 12 bits, and the colour-
// process correction (CP_Continue) with its tables only (5000 K) and with
// the white-point matrix (6500 K). Tables and profiles are the shipped data,
// written to a temporary folder.
#include "BandBench.h"

#include <filmdata/FilmData.h>
#include <pixelmill/ColorTemperature.h>
#include <pixelmill/FilmTables.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace bandbench;

// The shipped data in a folder that lives as long as the benchmark.
struct DataFolder {
  std::string path;
  DataFolder() {
    std::string templ = (std::filesystem::temp_directory_path() / "negfilm_bench.XXXXXX").string();
    if (mkdtemp(templ.data())) path = templ;
    if (!path.empty()) filmdata::WriteShippedSet(path);
  }
  ~DataFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  std::string FilmTable() const { return path + "/" + filmdata::kShippedStocks[0].fileName; }
  std::string ColorProcess() const {
    return path + "/" + filmdata::ColorProcessName(filmdata::kFilmScannerModels[0]);
  }
};

// Samples held within their depth, as a scanner delivers them.
void LimitSamples(const Band& b, int bits) {
  auto* w = reinterpret_cast<UInt16*>(b.buf->planes[0]);
  for (Size i = 0; i < Size(b.buf->rowBytes) * kRows / 2; ++i) w[i] &= UInt16((1 << bits) - 1);
}

void BM_NegContinue(benchmark::State& state, Layout l, UInt16 bits, SInt32 width) {
  DataFolder data;
  const intptr_t rec = NEG_Start(data.FilmTable().c_str(), bits);
  if (rec <= 0) {
    state.SkipWithError("film table not opened");
    return;
  }
  Band src(l, width), dst(l, width);
  LimitSamples(src, bits);
  for (auto _ : state) {
    benchmark::DoNotOptimize(NEG_Continue(reinterpret_cast<Handle>(rec), src.buf, dst.buf));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * BandRowBytes(l, width) * kRows);
  NEG_Finish(reinterpret_cast<Handle>(rec));
}

void BM_CPContinue(benchmark::State& state, UInt16 kelvin, SInt32 width) {
  DataFolder data;
  const intptr_t rec = CP_Start(data.ColorProcess().c_str(), nullptr, kelvin);
  if (rec <= 0) {
    state.SkipWithError("colour-process profile not opened");
    return;
  }
  const Layout l{48, kIBFormatcrgb};
  Band src(l, width), dst(l, width);
  for (auto _ : state) {
    benchmark::DoNotOptimize(CP_Continue(reinterpret_cast<Handle>(rec), src.buf, dst.buf));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * BandRowBytes(l, width) * kRows);
  CP_Finish(reinterpret_cast<Handle>(rec));
}

constexpr Layout kcrgb36{36, kIBFormatcrgb}, kcrgb48{48, kIBFormatcrgb};

}  // namespace

BENCHMARK_CAPTURE(BM_Memcpy, crgb48_10200, kcrgb48, 10200);
BENCHMARK_CAPTURE(BM_NegContinue, crgb48_10200, kcrgb48, 16, 10200);
BENCHMARK_CAPTURE(BM_NegContinue, crgb36_10200, kcrgb36, 12, 10200);
BENCHMARK_CAPTURE(BM_CPContinue, tables_only_5000K_crgb48_10200, 5000, 10200);
BENCHMARK_CAPTURE(BM_CPContinue, adapted_6500K_crgb48_10200, 6500, 10200);

BENCHMARK_MAIN();

// SPDX-License-Identifier: GPL-3.0-or-later
// Dust removal of a 35 mm frame of the simulated colour negative at
// 4000 dpi, 48-bit (about 5670 x 3780 pixels), through the library's one-call
// entry as the scan module makes it: both pass files streamed, the defect
// map found and filled, the output written. The first run's map and output
// are scored against the film's own defects and clean picture (counters:
// defect pixels missed, share of clean pixels marked, mean colour
// difference of the fill).
#include <toolbox/Endian.h>

#include "DustRemovalEntries.h"
#include "FilmPasses.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>


namespace {

constexpr double kDpi = 4000;

struct Frame {
  std::string folder, visible, infrared;
  dusttest::FilmScan scan;
  Frame() {
    folder = (std::filesystem::temp_directory_path() / ("dust-bench-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(folder);
    visible = folder + "/ICEImage1.raw";
    infrared = folder + "/ICEImage2.raw";
    const dusttest::Film film(dusttest::FilmKind::ColourNegative);
    scan = dusttest::WriteFilmPasses(film, 2, kDpi, 16, visible, infrared, true);
  }
  ~Frame() { std::filesystem::remove_all(folder); }
  void Begin() const {
    std::uint8_t block[dice::kBeginBlockBytes] = {};
    const std::uint32_t words[] = {36, std::uint32_t(scan.lines), std::uint32_t(scan.width), std::uint32_t(kDpi), 16, 5, 2, 9, 3};
    for (std::size_t i = 0; i < 9; ++i) be::Put32(block + 4 * i, words[i]);
    DICEBegin(block, 0);
  }
};

void BM_CleanFrame(benchmark::State& state) {
  static const Frame frame;
  const std::string output = frame.folder + "/ICEOutput.raw";
  std::uint8_t work[256] = {};
  for (auto _ : state) {
    frame.Begin();
    const std::int32_t result = DICEProcess(output.c_str(), frame.visible.c_str(), frame.infrared.c_str(), work);
    DICEEnd();
    if (result != dice::kOK) state.SkipWithError("the library failed");
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(frame.scan.width) * frame.scan.lines);
  // The result of one more run, in two steps so that the map can be read.
  const std::string base = frame.folder + "/BaseImage.raw", map = frame.folder + "/DefectMap.raw";
  frame.Begin();
  DICEDetect(base.c_str(), map.c_str(), frame.visible.c_str(), frame.infrared.c_str(), 9);
  DICECorrect(output.c_str(), base.c_str(), map.c_str());
  DICEEnd();
  const dusttest::Score score = dusttest::ScoreResult(frame.scan, dusttest::FilmKind::ColourNegative,
                                                      dusttest::ReadAll(frame.visible), dusttest::ReadAll(map),
                                                      dusttest::ReadAll(output));
  state.counters["pixels"] = double(frame.scan.width) * frame.scan.lines;
  state.counters["defects"] = double(score.defects);
  state.counters["missed"] = double(score.missed);
  state.counters["clean_marked_%"] = 100 * score.FalseShare();
  state.counters["fill_dE"] = score.meanDeltaE;
  state.counters["changed_outside"] = double(score.changedOutside);
}
BENCHMARK(BM_CleanFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

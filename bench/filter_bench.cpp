// SPDX-License-Identifier: GPL-3.0-or-later
// The filters' separable Gaussian over one band of an RGB scan, at the
// radii the unsharp mask and the descreen blur use.
#include "GaussianBlur.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

static void BM_GaussianBand(benchmark::State& state) {
  constexpr int w = 2048, h = 64, planes = 3;
  const float sigma = float(state.range(0)) / 10.0f;
  const int r = filters::KernelRadius(sigma);
  std::vector<std::uint8_t> band(std::size_t(w * (h + 2 * r) * planes));
  for (std::size_t i = 0; i < band.size(); ++i) band[i] = std::uint8_t(i * 2654435761u >> 24);
  const filters::SampleBlock src{band.data(), w * planes, w, h + 2 * r, planes, 1};
  const std::vector<float> kernel = filters::GaussianKernel(sigma);
  std::vector<float> out;
  for (auto _ : state) {
    filters::Blur(src, kernel, 0, r, w, h, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * w * h);
}
BENCHMARK(BM_GaussianBand)->Arg(10)->Arg(20)->Arg(50);

BENCHMARK_MAIN();

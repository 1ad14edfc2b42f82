// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated scanner's image reads: raw bytes a second the device sends
// for a window on the chart (an A4 page at 1200 and 2400 dpi, 8- and 16-bit
// colour) and on the film holder (a frame at 3200 dpi), a band of lines per
// iteration; and the film original's own rendering of a frame's strip.
#include <simscanner/SimScanner.h>
#include <simscanner/originals/Chart.h>
#include <simscanner/originals/Film.h>

#include <toolbox/Endian.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using simscanner::originals::Chart;
using simscanner::originals::Film;
using simscanner::originals::FilmKind;

constexpr UInt32 kBase = 1600;
constexpr UInt32 kBandLines = 64;

class Device {
 public:
  explicit Device(std::shared_ptr<const simscanner::Original> original, bool transparency) {
    simscanner::Config config;
    config.original = std::move(original);
    config.warmUpPolls = 0;
    scanner_ = std::make_shared<simscanner::Scanner>(config);
    scanner_->Open();
    scanner_->SetConfiguration(1);
    scanner_->OpenInterface(0);
    std::array<UInt8, 9> status = scanner_->SystemStatus();
    status[0] = transparency ? 2 : 1;
    scanner_->SetSystemStatus(status);
  }
  // A window (base-resolution units) and its raw line length.
  UInt32 Window(UInt16 dpi, UInt32 left, UInt32 top, UInt32 width, UInt32 length, UInt8 bits) {
    std::vector<UInt8> w(69, 0);
    w[7] = 0x3D;
    be::Put16(&w[10], dpi);
    be::Put16(&w[12], dpi);
    be::Put32(&w[14], left);
    be::Put32(&w[18], top);
    be::Put32(&w[22], width);
    be::Put32(&w[26], length);
    w[33] = 5;
    w[34] = bits;
    Request(0x40, 0x24, 0, 0, &w);
    std::vector<UInt8> info(26);
    Request(0xC0, 0x28, 0x80, 0, &info);
    return be::Get32(&info[4]);
  }
  void Read(std::vector<UInt8>* buffer) {
    const UInt32 n = UInt32(buffer->size());
    std::vector<UInt8> status(1);
    Request(0xC0, 0x26, UInt16(0x8000 | (n >> 16)), UInt16(n), &status);
    UInt32 count = n;
    scanner_->ReadPipe(0, 1, buffer->data(), &count, 1000);
  }

 private:
  void Request(UInt8 type, UInt8 request, UInt16 value, UInt16 index, std::vector<UInt8>* data) {
    USBDevRequest r{type, request, value, index, UInt16(data->size()), data->data(), UInt32(data->size())};
    scanner_->DeviceRequest(&r, 1000);
  }
  std::shared_ptr<simscanner::Scanner> scanner_;
};

void ReadBands(benchmark::State& state, std::shared_ptr<const simscanner::Original> original, bool transparency,
               UInt16 dpi, UInt32 left, UInt32 top, UInt32 width, UInt32 length, UInt8 bits) {
  Device device(std::move(original), transparency);
  UInt32 lineBytes = device.Window(dpi, left, top, width, length, bits);
  std::vector<UInt8> band(std::size_t(lineBytes) * kBandLines);
  const UInt32 rawLines = length * dpi / kBase;
  UInt32 read = 0;
  for (auto _ : state) {
    if (read + kBandLines > rawLines) {
      state.PauseTiming();
      lineBytes = device.Window(dpi, left, top, width, length, bits);
      read = 0;
      state.ResumeTiming();
    }
    device.Read(&band);
    read += kBandLines;
    benchmark::DoNotOptimize(band.data());
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t(band.size()));
}

// A4 (8.27 x 11.69 in) from the glass's corner: the chart and the lid.
constexpr UInt32 kA4Width = UInt32(8.27 * kBase), kA4Length = UInt32(11.69 * kBase);

void BM_ChartA4(benchmark::State& state) {
  ReadBands(state, std::make_shared<Chart>(), false, UInt16(state.range(0)), 0, 0, kA4Width, kA4Length,
            UInt8(state.range(1)));
}
BENCHMARK(BM_ChartA4)->Args({1200, 8})->Args({1200, 16})->Args({2400, 8})->Args({2400, 16})->Unit(benchmark::kMillisecond);

void BM_FilmFrame(benchmark::State& state) {
  const auto f = Film::Frame(0);
  ReadBands(state, std::make_shared<Film>(FilmKind::ColourNegative), true, 3200, UInt32(f.left * kBase),
            UInt32(f.top * kBase), UInt32(f.width * kBase), UInt32(f.height * kBase), UInt8(state.range(0)));
}
BENCHMARK(BM_FilmFrame)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

// Every plane of a strip of a frame at 4000 dpi, as the dust-removal tests
// render it.
void BM_FilmRenderAllPlanes(benchmark::State& state) {
  const Film film(FilmKind::ColourNegative);
  const auto s = Film::FrameSampling(0, 4000);
  const std::size_t n = s.pixels * std::size_t(kBandLines);
  std::vector<std::uint16_t> rgb(3 * n), ir(n), clean(3 * n), scene(3 * n), defects(n);
  std::uint32_t first = 0;
  for (auto _ : state) {
    if (first + kBandLines > s.lines) first = 0;
    film.Render(s, {first, kBandLines, rgb.data(), ir.data(), clean.data(), scene.data(), defects.data()});
    first += kBandLines;
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(n));
}
BENCHMARK(BM_FilmRenderAllPlanes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

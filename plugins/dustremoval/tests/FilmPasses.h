// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated scanner's film as the dust-removal scan module hands it to
// the library: one frame rendered a strip at a time into the two raw pass
// files (visible RGB; infrared repeated in all three samples), with the
// clean film and the defects' coverage kept to score the result by. Shared
// by the library's tests and its benchmark.
#pragma once

#include <simscanner/originals/Film.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace dusttest {

using simscanner::originals::Film;
using simscanner::originals::FilmKind;

struct FilmScan {
  std::int32_t width = 0, lines = 0, bits = 16;
  std::vector<std::uint16_t> clean;     // RGB, the film without its defects
  std::vector<std::uint16_t> coverage;  // how much of each pixel defects cover
};

inline void PutRaw(std::vector<char>* out, std::uint16_t v, std::int32_t bits) {
  if (bits > 8) {
    out->push_back(char(v >> 8));
    out->push_back(char(v & 0xFF));
  } else {
    out->push_back(char((v + 128) / 257));
  }
}

// Frame `frame` at `dpi` into the pass files; the clean film and coverage
// are kept when `keep` is set.
inline FilmScan WriteFilmPasses(const Film& film, int frame, double dpi, std::int32_t bits, const std::string& visible,
                                const std::string& infrared, bool keep) {
  const simscanner::originals::Sampling s = Film::FrameSampling(frame, dpi);
  FilmScan scan;
  scan.width = std::int32_t(s.pixels);
  scan.lines = std::int32_t(s.lines);
  scan.bits = bits;
  std::ofstream v(visible, std::ios::binary), ir(infrared, std::ios::binary);
  constexpr std::uint32_t kRows = 64;
  std::vector<std::uint16_t> rgb(3 * std::size_t(s.pixels) * kRows), inf(std::size_t(s.pixels) * kRows),
      clean(rgb.size()), cover(inf.size());
  std::vector<char> bytes;
  for (std::uint32_t first = 0; first < s.lines; first += kRows) {
    simscanner::originals::Strip strip;
    strip.first = first;
    strip.count = std::min(kRows, s.lines - first);
    strip.rgb = rgb.data();
    strip.infrared = inf.data();
    if (keep) strip.clean = clean.data(), strip.defects = cover.data();
    film.Render(s, strip);
    const std::size_t n = std::size_t(strip.count) * s.pixels;
    bytes.clear();
    for (std::size_t i = 0; i < 3 * n; ++i) PutRaw(&bytes, rgb[i], bits);
    v.write(bytes.data(), std::streamsize(bytes.size()));
    bytes.clear();
    for (std::size_t i = 0; i < n; ++i)
      for (int c = 0; c < 3; ++c) PutRaw(&bytes, inf[i], bits);
    ir.write(bytes.data(), std::streamsize(bytes.size()));
    if (keep) {
      scan.clean.insert(scan.clean.end(), clean.begin(), clean.begin() + std::ptrdiff_t(3 * n));
      scan.coverage.insert(scan.coverage.end(), cover.begin(), cover.begin() + std::ptrdiff_t(n));
    }
  }
  return scan;
}

inline std::vector<std::uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// CIE Lab of linear sRGB (D65).
inline void Lab(const double rgb[3], double lab[3]) {
  const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
  const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
  const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  lab[0] = 116 * f(y) - 16;
  lab[1] = 500 * (f(x) - f(y));
  lab[2] = 200 * (f(y) - f(z));
}

// The picture a person sees in linear light: a slide as it is, a negative
// turned back into the scene through its stock.
inline void Picture(FilmKind kind, const double film[3], double out[3]) {
  for (int c = 0; c < 3; ++c) {
    if (kind != FilmKind::ColourNegative) {
      out[c] = film[c];
      continue;
    }
    const auto& stock = simscanner::originals::kFilmNegativeStock;
    const double density = -std::log10(std::max(film[c], 1e-5)) - stock.baseDensity[c];
    out[c] = std::clamp((std::pow(10.0, std::max(0.0, density) / stock.gamma[c]) - 1) /
                            (std::pow(10.0, stock.sceneRange) - 1), 0.0, 1.0);
  }
}

struct Score {
  std::size_t defects = 0, missed = 0, clean = 0, falselyMarked = 0, changedOutside = 0, filled = 0;
  double meanDeltaE = 0;
  double FalseShare() const { return clean ? double(falselyMarked) / double(clean) : 0; }
};

// The map against the defects' coverage, the output against the scan
// outside the map and against the clean film inside it.
inline Score ScoreResult(const FilmScan& scan, FilmKind kind, const std::vector<std::uint8_t>& visible,
                         const std::vector<std::uint8_t>& map, const std::vector<std::uint8_t>& output) {
  Score s;
  const bool wide = scan.bits > 8;
  auto sample = [wide](const std::vector<std::uint8_t>& raw, std::size_t k) {
    return wide ? double(raw[2 * k] << 8 | raw[2 * k + 1]) / 65535 : double(raw[k]) / 255;
  };
  double sum = 0;
  for (std::size_t i = 0; i < map.size(); ++i) {
    const bool defect = scan.coverage[i] > 0;
    s.defects += defect;
    s.clean += !defect;
    s.missed += defect && !map[i];
    s.falselyMarked += !defect && map[i];
    if (!map[i]) {
      for (std::size_t k = 3 * i; k < 3 * i + 3; ++k)
        s.changedOutside += wide ? (output[2 * k] != visible[2 * k] || output[2 * k + 1] != visible[2 * k + 1])
                                 : output[k] != visible[k];
      continue;
    }
    double got[3], want[3], a[3], b[3], la[3], lb[3];
    for (int c = 0; c < 3; ++c) {
      got[c] = sample(output, 3 * i + std::size_t(c));
      want[c] = scan.clean[3 * i + std::size_t(c)] / 65535.0;
    }
    Picture(kind, got, a);
    Picture(kind, want, b);
    Lab(a, la);
    Lab(b, lb);
    sum += std::sqrt((la[0] - lb[0]) * (la[0] - lb[0]) + (la[1] - lb[1]) * (la[1] - lb[1]) +
                     (la[2] - lb[2]) * (la[2] - lb[2]));
    ++s.filled;
  }
  s.meanDeltaE = s.filled ? sum / double(s.filled) : 0;
  return s;
}

}  // namespace dusttest

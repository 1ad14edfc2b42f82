// SPDX-License-Identifier: GPL-3.0-or-later
// Direct references for the filters' tests: a two-dimensional Gaussian
// summed in double precision over every tap, edges repeated, and a small
// deterministic test picture.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace filtertest {

// Samples of a w x h picture of `planes` interleaved channels, as doubles.
inline std::vector<double> ReferenceBlur(const std::vector<double>& img, int w, int h, int planes, double sigma) {
  const int r = sigma > 0 ? int(std::ceil(3 * sigma)) : 0;
  std::vector<double> out(img.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < planes; ++c) {
        double sum = 0, norm = 0;
        for (int j = -r; j <= r; ++j)
          for (int i = -r; i <= r; ++i) {
            const double k = r ? std::exp(-(i * i + j * j) / (2 * sigma * sigma)) : 1.0;
            const int sx = std::clamp(x + i, 0, w - 1), sy = std::clamp(y + j, 0, h - 1);
            sum += k * img[std::size_t((sy * w + sx) * planes + c)];
            norm += k;
          }
        out[std::size_t((y * w + x) * planes + c)] = sum / norm;
      }
  return out;
}

// Edges and noise: a bright square on a ramp, with a little pseudo-random
// texture, scaled to `top`.
inline std::vector<double> TestPicture(int w, int h, int planes, double top) {
  std::vector<double> img(std::size_t(w * h * planes));
  std::uint32_t s = 0x9E3779B9u;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < planes; ++c) {
        s ^= s << 13, s ^= s >> 17, s ^= s << 5;
        const bool square = x > w / 4 && x < 3 * w / 4 && y > h / 3 && y < 2 * h / 3;
        const double v = (square ? 0.8 : 0.1 + 0.3 * x / w + 0.1 * c) + 0.05 * (s % 100) / 100.0;
        img[std::size_t((y * w + x) * planes + c)] = std::round(v * top);
      }
  return img;
}

// The picture as stored samples of `bytes` (1 or 2) each, native order.
inline std::vector<std::uint8_t> ToSamples(const std::vector<double>& img, int bytes) {
  std::vector<std::uint8_t> out(img.size() * std::size_t(bytes));
  for (std::size_t i = 0; i < img.size(); ++i) {
    const auto v = std::uint16_t(img[i]);
    if (bytes == 1)
      out[i] = std::uint8_t(v);
    else
      std::memcpy(&out[2 * i], &v, 2);
  }
  return out;
}

inline double SampleAt(const std::vector<std::uint8_t>& samples, std::size_t i, int bytes) {
  if (bytes == 1) return samples[i];
  std::uint16_t v;
  std::memcpy(&v, &samples[2 * i], 2);
  return v;
}

}  // namespace filtertest

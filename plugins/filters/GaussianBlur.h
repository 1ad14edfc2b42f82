// SPDX-License-Identifier: GPL-3.0-or-later
// Separable Gaussian blur over interleaved 8- or 16-bit samples, with the
// image's edge samples repeated beyond its border.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace filters {

// Normalised weights of a kernel of 2 * Radius(sigma) + 1 taps.
std::vector<float> GaussianKernel(float sigma);
int KernelRadius(float sigma);

// A block of samples: rows of `width` pixels of `planes` interleaved samples
// of `bytes` (1 or 2) each, rowBytes apart.
struct SampleBlock {
  const std::uint8_t* data;
  std::ptrdiff_t rowBytes;
  int width, height, planes, bytes;
  float at(int x, int y, int plane) const {
    const std::uint8_t* p = data + y * rowBytes + std::ptrdiff_t(x * planes + plane) * bytes;
    if (bytes == 1) return float(*p);
    std::uint16_t v;
    std::memcpy(&v, p, sizeof v);
    return float(v);
  }
};

// Blurs the pixels (x0, y0) to (x0 + w, y0 + h) of src; the whole of src is
// the image as far as edge repetition goes. The result holds w * h * planes
// floats, row by row.
void Blur(const SampleBlock& src, const std::vector<float>& kernel, int x0, int y0, int w, int h,
          std::vector<float>& out);

}  // namespace filters

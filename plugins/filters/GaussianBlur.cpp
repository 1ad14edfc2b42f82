// SPDX-License-Identifier: GPL-3.0-or-later
// Separable Gaussian blur: one horizontal pass over the rows the vertical
// pass needs, then the vertical pass, both in single precision.
#include "GaussianBlur.h"

#include <algorithm>
#include <cmath>

namespace filters {

// Turns a sigma into normalised weights and applies them to a window of samples along rows and
// then along columns. The radius r fixes the kernel's 2r + 1 taps, and the blur gets r back from
// the kernel's size, so the two cannot disagree. The row pass leaves unrounded floats in a buffer
// that the column pass reads. Sigma 1.5 gives r = 5 and 11 taps; zero or less gives a single tap
// of weight 1, which leaves samples unchanged.
int KernelRadius(float sigma) { return sigma > 0.0f ? int(std::ceil(3.0f * sigma)) : 0; }

std::vector<float> GaussianKernel(float sigma) {
  const int r = KernelRadius(sigma);
  std::vector<float> k(std::size_t(2 * r + 1), 1.0f);
  if (r == 0) return k;
  float sum = 0.0f;
  for (int i = -r; i <= r; ++i) {
    const float w = std::exp(-float(i * i) / (2.0f * sigma * sigma));
    k[std::size_t(i + r)] = w;
    sum += w;
  }
  // Cutting the tails at r leaves a sum other than 1; without this division flat areas would
  // change level.
  for (float& w : k) w /= sum;
  return k;
}

void Blur(const SampleBlock& src, const std::vector<float>& kernel, int x0, int y0, int w, int h,
          std::vector<float>& out) {
  const int r = int(kernel.size() / 2);
  const int planes = src.planes;
  const int top = std::max(0, y0 - r), bottom = std::min(src.height, y0 + h + r);
  std::vector<float> rows(std::size_t(bottom - top) * std::size_t(w) * std::size_t(planes));
  // Each row once as floats, its edge pixels repeated r times on either side.
  std::vector<float> padded(std::size_t(w + 2 * r) * std::size_t(planes));
  for (int y = top; y < bottom; ++y) {
    for (int x = -r; x < w + r; ++x)
      for (int p = 0; p < planes; ++p)
        padded[std::size_t((x + r) * planes + p)] = src.at(std::clamp(x0 + x, 0, src.width - 1), y, p);
    float* row = rows.data() + std::size_t(y - top) * std::size_t(w * planes);
    for (int i = 0; i <= 2 * r; ++i) {
      const float k = kernel[std::size_t(i)];
      const float* in = padded.data() + std::size_t(i * planes);
      for (int j = 0; j < w * planes; ++j) row[j] += k * in[j];
    }
  }
  out.assign(std::size_t(w) * std::size_t(h) * std::size_t(planes), 0.0f);
  const std::size_t stride = std::size_t(w * planes);
  for (int y = 0; y < h; ++y) {
    float* dst = out.data() + std::size_t(y) * stride;
    for (int i = -r; i <= r; ++i) {
      const float k = kernel[std::size_t(i + r)];
      // Since top is y0 - r unless that is negative, and bottom likewise, the clamp acts only at
      // the image's real edges.
      const float* row = rows.data() + std::size_t(std::clamp(y0 + y + i, top, bottom - 1) - top) * stride;
      for (std::size_t j = 0; j < stride; ++j) dst[j] += k * row[j];
    }
  }
}

}  // namespace filters

// SPDX-License-Identifier: GPL-3.0-or-later
// The separable blur against the direct two-dimensional sum.
#include "GaussianBlur.h"

#include "Reference.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the single-precision blur against a double-precision reference for several sample
// layouts, and the kernel on its own. Each case stores one deterministic picture as samples, blurs
// a window of it and compares the result with the same window cut from the whole-image reference,
// so the choice of window must not change a pixel. The case with sigma 0 covers the kernel of one
// tap.
struct BlurCase {
  const char* name;
  int planes, bytes;
  float sigma;
};

class GaussianBlurTest : public ::testing::TestWithParam<BlurCase> {};

TEST_P(GaussianBlurTest, MatchesTheDirectSumInsideAnyWindow) {
  const BlurCase& bc = GetParam();
  constexpr int w = 23, h = 17;
  // Full scale also sets the tolerance: 2e-6 of it is about 0.0005 at 8 bits and 0.13 at 16.
  const double top = bc.bytes == 1 ? 255 : 65535;
  const std::vector<double> img = filtertest::TestPicture(w, h, bc.planes, top);
  const std::vector<std::uint8_t> bytes = filtertest::ToSamples(img, bc.bytes);
  const std::vector<double> want = filtertest::ReferenceBlur(img, w, h, bc.planes, bc.sigma);
  const filters::SampleBlock src{bytes.data(), std::ptrdiff_t(w * bc.planes * bc.bytes), w, h, bc.planes, bc.bytes};
  const std::vector<float> kernel = filters::GaussianKernel(bc.sigma);
  std::vector<float> got;
  // A window off the corner, so both edges and the interior are covered.
  const int x0 = 3, y0 = 5, ww = 15, hh = 12;
  filters::Blur(src, kernel, x0, y0, ww, hh, got);
  for (int y = 0; y < hh; ++y)
    for (int x = 0; x < ww; ++x)
      for (int c = 0; c < bc.planes; ++c)
        ASSERT_NEAR(got[std::size_t((y * ww + x) * bc.planes + c)],
                    want[std::size_t(((y0 + y) * w + x0 + x) * bc.planes + c)], top * 2e-6)
            << x << "," << y << "," << c;
}

INSTANTIATE_TEST_SUITE_P(Layouts, GaussianBlurTest,
                         ::testing::Values(BlurCase{"Grey8Sigma1", 1, 1, 1.0f}, BlurCase{"Rgb8Sigma2", 3, 1, 2.0f},
                                           BlurCase{"Rgb16Sigma07", 3, 2, 0.7f}, BlurCase{"Grey8NoBlur", 1, 1, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GaussianKernelTest, IsNormalisedAndSymmetric) {
  const std::vector<float> k = filters::GaussianKernel(1.5f);
  // The radius is ceil(3 * 1.5) = 5, hence 2 * 5 + 1 taps.
  ASSERT_EQ(k.size(), 11u);
  float sum = 0;
  for (std::size_t i = 0; i < k.size(); ++i) {
    sum += k[i];
    // Exact equality holds because a weight depends on i * i and both sides are divided by the
    // same sum.
    EXPECT_EQ(k[i], k[k.size() - 1 - i]);
  }
  EXPECT_NEAR(sum, 1.0f, 1e-6f);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include <simscanner/originals/Chart.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using simscanner::originals::Chart;
using simscanner::originals::Rect;
using simscanner::originals::Sampling;
using simscanner::originals::Strip;

// Renders the chart at chosen resolutions and compares the samples that come back with the chart's
// own geometry, densities and colours. Scan does its rendering in the constructor, strip by strip
// into one pair of buffers, one for encoded samples and one for linear light. A finished Scan no
// longer needs the chart and can be read in any order. Positions are in inches from the chart's
// top left corner, and a sampling adds dots per inch and a size in pixels.
struct Scan {
  Sampling s;
  std::vector<std::uint16_t> rgb, scene;
  Scan(const Chart& chart, const Sampling& sampling, std::uint32_t strip = 0) : s(sampling) {
    rgb.resize(3 * std::size_t(s.pixels) * s.lines);
    scene.resize(rgb.size());
    if (strip == 0) strip = s.lines;
    // The last strip is cut to the lines that remain: 60 lines in strips of 7 make eight full
    // strips and one of 4. Each strip's pointers start at its own first line.
    for (std::uint32_t first = 0; first < s.lines; first += strip) {
      const std::size_t at = 3 * std::size_t(first) * s.pixels;
      EXPECT_TRUE(chart.Render(s, Strip{first, std::min(strip, s.lines - first), &rgb[at], nullptr, nullptr, &scene[at]}));
    }
  }
  std::uint16_t At(std::uint32_t x, std::uint32_t y, int c = 1) const { return rgb[3 * (std::size_t(y) * s.pixels + x) + c]; }
  double Linear(std::uint32_t x, std::uint32_t y, int c = 1) const { return scene[3 * (std::size_t(y) * s.pixels + x) + c] / 65535.0; }
  // Mean linear light over the pixels whose centres lie inside r.
  double Mean(const Rect& r, int c = 1) const {
    // A rectangle that holds no pixel centre ends as 0.0 / 0, a NaN, which fails the comparisons
    // made with it.
    double sum = 0;
    int count = 0;
    for (std::uint32_t y = 0; y < s.lines; ++y)
      for (std::uint32_t x = 0; x < s.pixels; ++x) {
        const double px = s.left + (x + 0.5) / s.xdpi, py = s.top + (y + 0.5) / s.ydpi;
        if (px > r.left && px < r.right() && py > r.top && py < r.bottom()) sum += Linear(x, y, c), ++count;
      }
    return sum / count;
  }
};

Sampling Whole(double dpi) {
  return {0, 0, dpi, dpi, std::uint32_t(Chart::kWidth * dpi), std::uint32_t(Chart::kHeight * dpi)};
}

TEST(ChartTest, TheBorderIsTheSecondPixelFromEveryEdgeAt300Dpi) {
  const Chart chart;
  const Scan scan(chart, Whole(300));
  const std::uint32_t w = scan.s.pixels, h = scan.s.lines;
  for (std::uint32_t x = 2; x + 2 < w; x += 37) {
    EXPECT_GT(scan.Linear(x, 0), 0.85) << x;
    EXPECT_LT(scan.Linear(x, 1), 0.05) << x;
    EXPECT_GT(scan.Linear(x, 2), 0.85) << x;
    EXPECT_LT(scan.Linear(x, h - 2), 0.05) << x;
    EXPECT_GT(scan.Linear(x, h - 1), 0.85) << x;
  }
  for (std::uint32_t y = 2; y + 2 < h; y += 37) {
    EXPECT_GT(scan.Linear(0, y), 0.85) << y;
    EXPECT_LT(scan.Linear(1, y), 0.05) << y;
    EXPECT_LT(scan.Linear(w - 2, y), 0.05) << y;
    EXPECT_GT(scan.Linear(w - 1, y), 0.85) << y;
  }
}

TEST(ChartTest, TheMarkHasItsTabToTheRightOfItsSquare) {
  const Chart chart;
  const Scan scan(chart, Whole(100));
  const Rect square = Chart::MarkSquare(), tab = Chart::MarkTab();
  EXPECT_LT(scan.Mean(square), 0.05);
  EXPECT_LT(scan.Mean(tab), 0.05);
  const Rect below{square.left, square.bottom() + 0.02, tab.width, tab.height};
  EXPECT_GT(scan.Mean(below), 0.85);
  EXPECT_GT(tab.left, square.right());
  EXPECT_EQ(tab.top, square.top);
}

TEST(ChartTest, WedgeStepsHaveTheirDensities) {
  const Chart chart;
  const Scan scan(chart, Whole(40));
  for (int k = 0; k < Chart::kWedgeSteps; ++k) {
    const Rect r = Chart::WedgeStep(k);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(-std::log10(scan.Mean(r, c)), Chart::WedgeDensity(k), 0.01) << k;
    // The encoded sample is the reflective profile's curve of the light.
    const std::uint32_t x = std::uint32_t((r.left + r.width / 2) * 40), y = std::uint32_t((r.top + r.height / 2) * 40);
    // Density 1 is light 0.1, which the curve encodes as about 0.278. The pixel at the step's
    // middle is read, well away from the neighbouring steps.
    EXPECT_NEAR(scan.At(x, y) / 65535.0, std::pow(std::pow(10.0, -Chart::WedgeDensity(k)), 1 / 1.8), 3.0 / 65535);
  }
}

TEST(ChartTest, NeutralPatchesAreGreyAndColourPatchesAreNot) {
  const Chart chart;
  for (int k = 0; k < Chart::kPatches; ++k) {
    const auto rgb = Chart::DeviceRGB(Chart::PatchLab(k));
    const double spread = std::max({rgb[0], rgb[1], rgb[2]}) - std::min({rgb[0], rgb[1], rgb[2]});
    if (k >= 18) {
      // Turns lightness back into luminance: L = 50 gives fy = 0.569 and a light of 0.184. The
      // cube holds for L above 8; below that Lab is linear.
      const double fy = (Chart::PatchLab(k).L + 16) / 116;
      EXPECT_NEAR(rgb[1], fy * fy * fy, 0.01) << k;
      EXPECT_LT(spread, 0.025) << k;  // the white patch is a little yellow
    } else {
      EXPECT_GT(spread, 0.03) << k;
    }
  }
  // Blue sky is bluish, orange orange, the cyan patch lacks red.
  EXPECT_GT(Chart::DeviceRGB(Chart::PatchLab(2))[2], Chart::DeviceRGB(Chart::PatchLab(2))[0]);
  EXPECT_GT(Chart::DeviceRGB(Chart::PatchLab(6))[0], Chart::DeviceRGB(Chart::PatchLab(6))[2]);
  EXPECT_LT(Chart::DeviceRGB(Chart::PatchLab(17))[0], Chart::DeviceRGB(Chart::PatchLab(17))[2]);
}

TEST(ChartTest, LinePairsAverageToHalfInkAndResolveAtTheirFrequency) {
  const Chart chart;
  const double dpi = 400;
  // At 400 dpi a pair spans 40 pixels at frequency 10 and 5 pixels at frequency 80.
  for (int f : {10, 20, 40, 80})
    for (bool vertical : {true, false}) {
      const Rect r = Chart::LinePairs(f, vertical);
      const Sampling s{r.left, r.top, dpi, dpi, std::uint32_t(r.width * dpi), std::uint32_t(r.height * dpi)};
      const Scan scan(chart, s);
      double sum = 0, low = 1, high = 0;
      for (std::uint32_t y = 0; y < s.lines; ++y)
        for (std::uint32_t x = 0; x < s.pixels; ++x) {
          sum += scan.Linear(x, y);
          low = std::min(low, scan.Linear(x, y));
          high = std::max(high, scan.Linear(x, y));
        }
      // Equal widths of ink at 0.03 and paper at 0.90 average to 0.465. That holds for linear
      // light, not for encoded samples.
      EXPECT_NEAR(sum / (double(s.pixels) * s.lines), (0.03 + 0.90) / 2, 0.02) << f << vertical;
      EXPECT_GT(high - low, 0.3) << f << vertical;  // 5 pixels a pair at 80, still resolved
    }
}

TEST(ChartTest, StripsAndResolutionsAgree) {
  const Chart chart;
  const Sampling coarse{0.3, 0.4, 50, 50, 150, 60};
  Sampling fine = coarse;
  // Three times the resolution with three times the pixels covers the same area, so coarse pixel
  // (x, y) is the 3 x 3 block that starts at fine pixel (3x, 3y).
  fine.xdpi = fine.ydpi = 150;
  fine.pixels *= 3;
  fine.lines *= 3;
  const Scan a(chart, coarse), b(chart, fine), c(chart, coarse, 7);
  EXPECT_EQ(a.rgb, c.rgb);
  for (std::uint32_t y = 0; y < coarse.lines; ++y)
    for (std::uint32_t x = 0; x < coarse.pixels; ++x) {
      double sum = 0;
      for (int dy = 0; dy < 3; ++dy)
        for (int dx = 0; dx < 3; ++dx) sum += b.Linear(3 * x + dx, 3 * y + dy, 0) / 9;
      ASSERT_NEAR(sum, a.Linear(x, y, 0), 2.0 / 65535) << x << "," << y;
    }
}

TEST(ChartTest, OutsideTheChartTheLidShows) {
  const Chart chart;
  // Starts 0.1 inch to the right of the chart, so no pixel touches its edge.
  const Scan scan(chart, Sampling{Chart::kWidth + 0.1, 0, 100, 100, 10, 10});
  for (std::uint32_t x = 0; x < 10; ++x) EXPECT_NEAR(scan.Linear(x, 5), 0.80, 1.0 / 65535);
}

}  // namespace

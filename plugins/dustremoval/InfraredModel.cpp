// SPDX-License-Identifier: GPL-3.0-or-later
#include "InfraredModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace dust {

namespace {

constexpr std::uint32_t kNoiseFloor = 32;   // of 65535: below it a sample is noise
constexpr std::int32_t kGridSide = 400;     // samples along each side of the grid
constexpr float kMostLeak = 0.75f;          // colour dyes leak far less; silver about 1
constexpr float kMostDarkShare = 0.15f;     // dust covers far less of a frame
constexpr float kHalf = 0.6931472f;         // log 2

struct Point {
  float v[3];
  float ir;
};

// Least squares of ir against the channels in `use` (and a constant), with
// a touch of ridge so that channels moving together stay solvable.
bool Fit(const std::vector<Point>& points, const std::vector<bool>& kept, const bool use[3], float* level,
         float leak[3]) {
  double a[4][5] = {};
  std::size_t n = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!kept[i]) continue;
    const double x[4] = {1, points[i].v[0], points[i].v[1], points[i].v[2]};
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 4; ++c) a[r][c] += x[r] * x[c];
      a[r][4] += x[r] * points[i].ir;
    }
    ++n;
  }
  if (n < 8) return false;
  for (int c = 1; c < 4; ++c) {
    if (!use[c - 1]) {
      for (int k = 0; k < 5; ++k) a[c][k] = 0;
      for (int r = 0; r < 4; ++r) a[r][c] = 0;
      a[c][c] = 1;
    } else {
      a[c][c] += 1e-6 * a[c][c] + 1e-9;
    }
  }
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    for (int r = col + 1; r < 4; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    if (std::fabs(a[pivot][col]) < 1e-12) return false;
    std::swap(a[col], a[pivot]);
    for (int r = 0; r < 4; ++r) {
      if (r == col) continue;
      const double f = a[r][col] / a[col][col];
      for (int k = col; k < 5; ++k) a[r][k] -= f * a[col][k];
    }
  }
  *level = float(a[0][4] / a[0][0]);
  for (int c = 0; c < 3; ++c) leak[c] = use[c] ? float(a[c + 1][4] / a[c + 1][c + 1]) : 0.f;
  return true;
}

// A leak is never negative (a denser dye passes less infrared, not more):
// the most negative channel is dropped and the rest fitted again.
void FitLeak(const std::vector<Point>& points, const std::vector<bool>& kept, InfraredModel* m) {
  bool use[3] = {true, true, true};
  for (int round = 0; round < 3; ++round) {
    float level = 0, leak[3] = {};
    if (!Fit(points, kept, use, &level, leak)) return;
    m->level = level;
    std::copy(leak, leak + 3, m->leak);
    const float* worst = std::min_element(leak, leak + 3);
    if (*worst >= 0) return;
    use[worst - leak] = false;
  }
}

float Median(std::vector<float> v) {
  if (v.empty()) return 0;
  auto mid = v.begin() + std::ptrdiff_t(v.size() / 2);
  std::nth_element(v.begin(), mid, v.end());
  return *mid;
}

}  // namespace

const float* LogTable() {
  static const std::vector<float> table = [] {
    std::vector<float> t(65536);
    for (std::uint32_t v = 0; v < t.size(); ++v) t[v] = std::log(float(std::max(v, kNoiseFloor)));
    return t;
  }();
  return table.data();
}

bool InfraredModel::usable() const {
  return leak[0] + leak[1] + leak[2] <= kMostLeak && darkShare <= kMostDarkShare;
}

float InfraredModel::corrected(const float* log, std::uint32_t infrared, const std::uint32_t visible[3]) const {
  float c = log[infrared];
  for (int k = 0; k < 3; ++k) c -= leak[k] * std::clamp(log[visible[k]], low[k], high[k]);
  return c;
}

bool EstimateInfrared(RowFile& visible, RowFile& infrared, const Geometry& g, InfraredModel* model) {
  const float* log = LogTable();
  const bool wide = g.bits > 8;
  const std::int32_t rowStep = std::max(1, g.lines / kGridSide), pixelStep = std::max(1, g.pixels / kGridSide);
  std::vector<std::uint8_t> v(g.rowBytes()), ir(g.rowBytes());
  std::vector<Point> points;
  for (std::int32_t y = rowStep / 2; y < g.lines; y += rowStep) {
    if (!visible.read(y, 1, v.data()) || !infrared.read(y, 1, ir.data())) return false;
    for (std::int32_t x = pixelStep / 2; x < g.pixels; x += pixelStep) {
      Point p{};
      for (int c = 0; c < 3; ++c) p.v[c] = log[Sample(v.data(), std::size_t(x) * 3 + std::size_t(c), wide)];
      p.ir = log[InfraredAt(ir.data(), x, wide)];
      points.push_back(p);
    }
  }
  InfraredModel m;
  std::vector<float> irs;
  irs.reserve(points.size());
  for (const Point& p : points) irs.push_back(p.ir);
  m.level = Median(irs);
  // First guess: everything but what is far darker than the typical pixel.
  std::vector<bool> kept(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) kept[i] = points[i].ir > m.level - 0.7f;
  std::vector<float> residual(points.size());
  for (int round = 0; round < 4; ++round) {
    FitLeak(points, kept, &m);
    std::vector<float> keptResidual;
    for (std::size_t i = 0; i < points.size(); ++i) {
      residual[i] = points[i].ir - m.level - m.leak[0] * points[i].v[0] - m.leak[1] * points[i].v[1] -
                    m.leak[2] * points[i].v[2];
      if (kept[i]) keptResidual.push_back(residual[i]);
    }
    const float centre = Median(keptResidual);
    for (float& r : keptResidual) r = std::fabs(r - centre);
    m.noise = std::max(0.004f, 1.4826f * Median(keptResidual));
    for (std::size_t i = 0; i < points.size(); ++i)
      kept[i] = residual[i] > -std::max(3 * m.noise, 0.03f) && residual[i] < std::max(6 * m.noise, 0.06f);
  }
  // The leak is taken out over the range clean film showed: darker than
  // that is the dust itself.
  for (int c = 0; c < 3; ++c) {
    m.low[c] = log[65535];
    m.high[c] = log[0];
    for (std::size_t i = 0; i < points.size(); ++i)
      if (kept[i]) m.low[c] = std::min(m.low[c], points[i].v[c]), m.high[c] = std::max(m.high[c], points[i].v[c]);
  }
  std::size_t dark = 0;
  for (float r : residual) dark += r < -kHalf;
  m.darkShare = points.empty() ? 0.f : float(dark) / float(points.size());
  *model = m;
  return true;
}

}  // namespace dust

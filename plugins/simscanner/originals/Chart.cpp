// SPDX-License-Identifier: GPL-3.0-or-later
// The reflective test chart: its layout, its colours and their rendering.
#include <simscanner/originals/Chart.h>

#include "Coverage.h"

#include <cmath>
#include <cstring>

namespace simscanner::originals {

namespace {

constexpr double kPaper = 0.90;  // linear reflectance of the chart's paper
constexpr double kLid = 0.80;    // the scanner's lid around it
constexpr double kInk = 0.03;    // border, mark and line pairs

// Published Lab (D50) values of the usual 24-patch colour chart.
constexpr Chart::Lab kPatchLab[Chart::kPatches] = {
    {37.99, 13.56, 14.06},  {65.71, 18.13, 17.81},  {49.93, -4.88, -21.93}, {43.14, -13.10, 21.91},
    {55.11, 8.84, -25.40},  {70.72, -33.40, -0.20}, {62.66, 36.07, 57.10},  {40.02, 10.41, -45.96},
    {51.12, 48.24, 16.25},  {30.33, 22.98, -21.59}, {72.53, -23.71, 57.26}, {71.94, 19.36, 67.86},
    {28.78, 14.18, -50.30}, {55.26, -38.34, 31.37}, {42.10, 53.38, 28.19},  {81.73, 4.04, 79.82},
    {51.94, 49.99, -14.57}, {51.04, -28.63, -28.64}, {96.54, -0.43, 1.19},  {81.26, -0.64, -0.34},
    {66.77, -0.73, -0.50},  {50.87, -0.15, -0.27},  {35.66, -0.42, -1.23},  {20.46, -0.08, -0.97}};

// The position in this list is the row LinePairs() places the group on, so reordering it moves the
// targets on the chart.
constexpr int kLinePairFrequencies[4] = {10, 20, 40, 80};

// XYZ (D50) to linear RGB of the generic reflective scanner profile's
// primaries: red (0.670, 0.318), green (0.255, 0.690), blue (0.142, 0.058),
// white D50.
struct Primaries {
  double toXYZ[3][3];
  double fromXYZ[3][3];
  // Each primary's chromaticity only fixes the direction of its column. The columns are then
  // scaled by s so that RGB (1, 1, 1) lands exactly on the white point, which makes equal RGB
  // values a neutral grey.
  Primaries() {
    const double xy[3][2] = {{0.670, 0.318}, {0.255, 0.690}, {0.142, 0.058}};
    const double white[3] = {0.9642, 1.0, 0.8249};
    double m[3][3];
    for (int c = 0; c < 3; ++c) {
      // XYZ of each primary at Y = 1: red gives X = 0.670 / 0.318 = 2.107 and Z = 0.012 / 0.318 =
      // 0.038.
      m[0][c] = xy[c][0] / xy[c][1];
      m[1][c] = 1;
      m[2][c] = (1 - xy[c][0] - xy[c][1]) / xy[c][1];
    }
    double inv[3][3];
    Invert(m, inv);
    double s[3];
    for (int r = 0; r < 3; ++r) s[r] = inv[r][0] * white[0] + inv[r][1] * white[1] + inv[r][2] * white[2];
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) toXYZ[r][c] = m[r][c] * s[c];
    Invert(toXYZ, fromXYZ);
  }
  // Inverse by cofactors over the determinant, which must not be zero.
  static void Invert(const double a[3][3], double out[3][3]) {
    const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                       a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) {
        // Rows are picked from c and columns from r, which transposes the cofactors. Wrapping the
        // indices cyclically gives each cofactor its sign without a separate factor.
        const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
        out[r][c] = (a[r1][c1] * a[r2][c2] - a[r1][c2] * a[r2][c1]) / det;
      }
  }
};

const Primaries& ScannerPrimaries() {
  static const Primaries p;
  return p;
}

// Black share of [x0, x1) in lines of `period` (black first) from `origin`.
double BarBlack(double x0, double x1, double origin, double period) {
  auto black = [&](double x) {
    const double t = x - origin, n = std::floor(t / period);
    return n * period / 2 + std::min(t - n * period, period / 2);
  };
  return black(x1) - black(x0);
}

// Pixels [from, from + n) of every plane a strip asks for to [to, to + n).
void CopyRow(const Strip& strip, std::size_t from, std::size_t to, std::size_t n) {
  auto copy = [&](std::uint16_t* plane, std::size_t samples) {
    if (plane) std::memcpy(plane + to * samples, plane + from * samples, n * samples * sizeof *plane);
  };
  copy(strip.rgb, 3);
  copy(strip.clean, 3);
  copy(strip.scene, 3);
  copy(strip.infrared, 1);
  copy(strip.defects, 1);
}

}  // namespace

// Steps touch without gaps and together span 0.5 to 7.5 inches across.
Rect Chart::WedgeStep(int step) {
  const double width = 7.0 / kWedgeSteps;
  return {0.5 + step * width, 0.75, width, 0.5};
}

Chart::Lab Chart::PatchLab(int patch) { return kPatchLab[patch]; }

// Six patches to a row, 0.8 inch squares at a 0.9 inch pitch, so 0.1 inch of paper separates them.
// Patch 8 is column 2 of row 1: left 2.3, top 2.4.
Rect Chart::Patch(int patch) { return {0.5 + (patch % 6) * 0.9, 1.5 + (patch / 6) * 0.9, 0.8, 0.8}; }

Rect Chart::MarkSquare() { return {0.15, 0.15, 0.4, 0.4}; }
Rect Chart::MarkTab() { return {0.65, 0.15, 0.2, 0.2}; }

// 40 per inch is row 2, top 3.3. A frequency not in the list ends on the last row, the place of
// the 80 per inch group.
Rect Chart::LinePairs(int perInch, bool vertical) {
  int row = 0;
  while (row < 3 && kLinePairFrequencies[row] != perInch) ++row;
  return {vertical ? 6.1 : 6.9, 1.5 + row * 0.9, 0.7, 0.8};
}

// Lab to XYZ relative to D50, then to linear RGB. Components beyond the primaries' gamut are
// clipped to 0..1, so such a colour does not convert back to the same Lab.
std::array<double, 3> Chart::DeviceRGB(const Lab& lab) {
  auto f = [](double t) { return t > 6.0 / 29 ? t * t * t : 3 * (6.0 / 29) * (6.0 / 29) * (t - 4.0 / 29); };
  const double fy = (lab.L + 16) / 116;
  const double xyz[3] = {0.9642 * f(fy + lab.a / 500), f(fy), 0.8249 * f(fy - lab.b / 200)};
  const auto& m = ScannerPrimaries().fromXYZ;
  std::array<double, 3> rgb;
  for (int r = 0; r < 3; ++r) rgb[r] = Clamp01(m[r][0] * xyz[0] + m[r][1] * xyz[1] + m[r][2] * xyz[2]);
  return rgb;
}

std::uint16_t Chart::Encode(double v) { return To16(std::pow(Clamp01(v), 1 / kReflectiveGamma)); }

// The table has one entry for every 16-bit value, so Render() can index it with any To16() result
// and avoid a power per sample.
Chart::Chart() : encode_(65536) {
  for (std::size_t i = 0; i < encode_.size(); ++i) encode_[i] = Encode(i / 65535.0);
  const auto& m = ScannerPrimaries().toXYZ;
  auto item = [&](const Rect& r, std::array<double, 3> rgb) {
    // The fourth component is the colour's luminance Y, which Render() writes to the infrared
    // plane. For a neutral item it equals the grey level itself.
    const double y = m[1][0] * rgb[0] + m[1][1] * rgb[1] + m[1][2] * rgb[2];
    items_.push_back({r, {rgb[0], rgb[1], rgb[2], y}});
  };
  const double b = kBorderInset, w = kBorderWidth;
  const std::array<double, 3> ink{kInk, kInk, kInk};
  item({b, b, kWidth - 2 * b, w}, ink);
  item({b, kHeight - b - w, kWidth - 2 * b, w}, ink);
  // The side bars start below the top bar and stop above the bottom one. Render() adds each item's
  // difference from paper, so an overlapping corner would be darkened twice.
  item({b, b + w, w, kHeight - 2 * b - 2 * w}, ink);
  item({kWidth - b - w, b + w, w, kHeight - 2 * b - 2 * w}, ink);
  item(MarkSquare(), ink);
  item(MarkTab(), ink);
  for (int k = 0; k < kWedgeSteps; ++k) {
    // Density to reflectance: a density of 1 reflects 0.1.
    const double r = std::pow(10.0, -WedgeDensity(k));
    item(WedgeStep(k), {r, r, r});
  }
  for (int k = 0; k < kPatches; ++k) item(Patch(k), DeviceRGB(kPatchLab[k]));
  for (int f : kLinePairFrequencies)
    for (bool vertical : {true, false}) {
      item(LinePairs(f, vertical), ink);
      // One black and one white bar in inches: 10 pairs per inch gives 0.1. A period above zero is
      // what makes Render() treat the item as bars.
      items_.back().period = 1.0 / f;
      items_.back().vertical = vertical;
    }
}

Chart::~Chart() = default;

// Works out which items each row meets and by how much, builds the row's linear light from that,
// then converts it for the planes requested. Rows with identical shares are copied, which saves
// most work inside patches and vertical bars.
bool Chart::Render(const Sampling& s, const Strip& strip) const {
  if (!ValidStrip(s, strip)) return false;
  const std::uint32_t n = s.pixels;
  const double sx = 1 / s.xdpi, sy = 1 / s.ydpi;
  std::vector<double> light(4 * std::size_t(n));
  // (item, its share of the row) of the row last rendered: rows that meet
  // the same items by the same shares are the same.
  std::vector<std::pair<std::size_t, double>> shares, last;
  bool haveLast = false;
  for (std::uint32_t j = 0; j < strip.count; ++j) {
    const double y0 = LineTop(s, strip.first + j), y1 = y0 + sy;
    const double chartShare = Overlap(y0, y1, 0, kHeight) / sy;
    shares.clear();
    // Entry 0 stands for the paper, with an index no item has. Keeping it in the list makes a
    // change in paper coverage count as a different row; the item loop below starts at 1.
    shares.emplace_back(SIZE_MAX, chartShare);
    for (std::size_t k = 0; k < items_.size(); ++k) {
      const Item& it = items_[k];
      double share = Overlap(y0, y1, it.area.top, it.area.bottom()) / sy;
      // Horizontal bars vary down the page, so their black part belongs to the row's share. A row
      // wholly within a white bar gets 0 and drops the item. Vertical bars are resolved per pixel
      // below.
      if (share > 0 && it.period > 0 && !it.vertical)
        share = BarBlack(std::max(y0, it.area.top), std::min(y1, it.area.bottom()), it.area.top, it.period) / sy;
      if (share > 0) shares.emplace_back(k, share);
    }
    // haveLast is false for the first row, so that row is always computed and the copy below
    // always has a row above it.
    const bool same = haveLast && shares == last;
    if (!same) {
      for (std::uint32_t i = 0; i < n; ++i) {
        const double x0 = PixelLeft(s, i);
        const double paper = chartShare * Overlap(x0, x0 + sx, 0, kWidth) / sx;
        for (int c = 0; c < 4; ++c) light[4 * i + c] = kLid + paper * (kPaper - kLid);
      }
      for (std::size_t e = 1; e < shares.size(); ++e) {
        const Item& it = items_[shares[e].first];
        std::uint32_t begin, end;
        PixelSpan(s, it.area.left, it.area.right(), &begin, &end);
        for (std::uint32_t i = begin; i < end; ++i) {
          const double x0 = PixelLeft(s, i), a = std::max(x0, it.area.left), z = std::min(x0 + sx, it.area.right());
          if (z <= a) continue;
          const double across = it.period > 0 && it.vertical ? BarBlack(a, z, it.area.left, it.period) : z - a;
          const double cover = shares[e].second * across / sx;
          // Replaces paper by the item in proportion to cover, assuming full paper beneath. Fully
          // covered by ink: 0.80 + 0.10 for the paper, then 0.03 - 0.90, leaves 0.03.
          for (int c = 0; c < 4; ++c) light[4 * i + c] += cover * (it.colour[c] - kPaper);
        }
      }
      std::swap(shares, last);
      haveLast = true;
    }
    const std::size_t at = std::size_t(j) * n;
    if (same && j > 0) {
      // The row above met the same items by the same shares.
      CopyRow(strip, at - n, at, n);
      continue;
    }
    for (std::uint32_t i = 0; i < n; ++i) {
      for (int c = 0; c < 3; ++c) {
        const std::uint16_t linear = To16(light[4 * i + c]);
        if (strip.rgb) strip.rgb[3 * (at + i) + c] = encode_[linear];
        if (strip.clean) strip.clean[3 * (at + i) + c] = encode_[linear];
        // The scene and infrared planes stay linear; only rgb and clean go through the gamma
        // table, and they are equal because the chart has no defects.
        if (strip.scene) strip.scene[3 * (at + i) + c] = linear;
      }
      if (strip.infrared) strip.infrared[at + i] = To16(light[4 * i + 3]);
      if (strip.defects) strip.defects[at + i] = 0;
    }
  }
  return true;
}

}  // namespace simscanner::originals

// SPDX-License-Identifier: GPL-3.0-or-later
// Anti-aliased shapes for the toolbox's own drawing of windows, controls and
// menus: rounded rectangles (circles when the radius is half a square's side)
// filled flat or with a vertical gradient, framed, and thick lines, each
// pixel covered by how far its centre lies inside the shape.

#include "QDState.h"

#include <algorithm>
#include <cmath>

using namespace qd;

namespace {

// Signed distance from (px, py) to the edge of the rounded rectangle
// (negative inside).
double RoundRectDistance(const Rect& r, double radius, double px, double py) {
  const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
  const double hx = (r.right - r.left) / 2.0, hy = (r.bottom - r.top) / 2.0;
  radius = std::clamp(radius, 0.0, std::min(hx, hy));
  const double qx = std::abs(px - cx) - (hx - radius), qy = std::abs(py - cy) - (hy - radius);
  // Off the corners the distance is along one axis: no square root.
  const double outside = qx > 0 && qy > 0 ? std::hypot(qx, qy) : std::max(qx, 0.0) + std::max(qy, 0.0);
  return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

UInt8 ToAlpha(double coverage, double opacity) { return UInt8(std::lround(Clamp01(coverage) * Clamp01(opacity) * 255)); }

// A mask over r with each pixel's coverage from coverageAt(pixel centre),
// worked out only where the current port lets drawing go (a window's shadow
// is drawn clipped to a thin ring around the window).
template <typename CoverageAt>
Coverage MaskOver(const Rect& r, double opacity, CoverageAt coverageAt) {
  Coverage mask(r.left, r.top, r.right - r.left, r.bottom - r.top);
  CGrafPtr port = CurrentPort();
  Surface s;
  if (!PortSurface(port, &s)) return mask;
  const Bands area = Bands(r).Sect(PortClip(port, s));
  for (const Band& band : area.bands()) {
    for (int y = band.top; y < band.bottom; ++y) {
      for (std::size_t i = 0; i + 1 < band.xs.size(); i += 2) {
        for (int x = band.xs[i]; x < band.xs[i + 1]; ++x)
          mask.At(x, y) = ToAlpha(coverageAt(x + 0.5, y + 0.5), opacity);
      }
    }
  }
  return mask;
}

RGB24 Mix(const RGBColor& a, const RGBColor& b, double t) {
  auto channel = [t](UInt16 x, UInt16 y) { return UInt32(std::lround(((x >> 8) * (1 - t) + (y >> 8) * t))); };
  return (channel(a.red, b.red) << 16) | (channel(a.green, b.green) << 8) | channel(a.blue, b.blue);
}

}  // namespace

void TBFillSmoothRoundRect(const Rect* r, double radius, const RGBColor* color, double opacity) {
  if (!r || !color || EmptyRect(r)) return;
  Coverage mask = MaskOver(*r, opacity, [&](double x, double y) { return 0.5 - RoundRectDistance(*r, radius, x, y); });
  mask.rowColor.assign(1, ToRGB24(*color));
  DrawCoverage(CurrentPort(), mask);
}

void TBFillSmoothRoundRectGradient(const Rect* r, double radius, const RGBColor* top, const RGBColor* bottom) {
  if (!r || !top || !bottom || EmptyRect(r)) return;
  Coverage mask = MaskOver(*r, 1.0, [&](double x, double y) { return 0.5 - RoundRectDistance(*r, radius, x, y); });
  const int rows = r->bottom - r->top;
  for (int i = 0; i < rows; ++i) mask.rowColor.push_back(Mix(*top, *bottom, rows > 1 ? double(i) / (rows - 1) : 0));
  DrawCoverage(CurrentPort(), mask);
}

void TBFrameSmoothRoundRect(const Rect* r, double radius, double pen, const RGBColor* color, double opacity) {
  if (!r || !color || EmptyRect(r) || pen <= 0) return;
  Coverage mask = MaskOver(*r, opacity, [&](double x, double y) {
    const double d = RoundRectDistance(*r, radius, x, y);
    return Clamp01(0.5 - d) - Clamp01(0.5 - (d + pen));
  });
  mask.rowColor.assign(1, ToRGB24(*color));
  DrawCoverage(CurrentPort(), mask);
}

void TBDrawSmoothLine(double x0, double y0, double x1, double y1, double width, const RGBColor* color) {
  if (!color || width <= 0) return;
  const double half = width / 2 + 1;
  const Rect box{SInt16(std::floor(std::min(y0, y1) - half)), SInt16(std::floor(std::min(x0, x1) - half)),
                 SInt16(std::ceil(std::max(y0, y1) + half)), SInt16(std::ceil(std::max(x0, x1) + half))};
  const double dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
  Coverage mask = MaskOver(box, 1.0, [&](double x, double y) {
    const double t = length2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / length2, 0.0, 1.0) : 0.0;
    return 0.5 + width / 2 - std::hypot(x - (x0 + t * dx), y - (y0 + t * dy));
  });
  mask.rowColor.assign(1, ToRGB24(*color));
  DrawCoverage(CurrentPort(), mask);
}

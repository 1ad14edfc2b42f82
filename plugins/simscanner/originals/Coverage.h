// SPDX-License-Identifier: GPL-3.0-or-later
// Area arithmetic shared by the originals: how much of a pixel a shape
// covers, and which pixels of a row an interval touches.
#pragma once

#include <simscanner/originals/Original.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace simscanner::originals {

// Length of the intersection of [a0, a1) and [b0, b1).
inline double Overlap(double a0, double a1, double b0, double b1) {
  return std::max(0.0, std::min(a1, b1) - std::max(a0, b0));
}

inline double Clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// 0..1 to a 16-bit sample, rounded.
inline std::uint16_t To16(double v) { return std::uint16_t(Clamp01(v) * 65535 + 0.5); }

// Pixels of a sampling's row whose area meets [x0, x1): [*begin, *end).
inline void PixelSpan(const Sampling& s, double x0, double x1, std::uint32_t* begin, std::uint32_t* end) {
  const double a = std::floor((x0 - s.left) * s.xdpi), b = std::ceil((x1 - s.left) * s.xdpi);
  *begin = std::uint32_t(std::clamp(a, 0.0, double(s.pixels)));
  *end = std::uint32_t(std::clamp(b, 0.0, double(s.pixels)));
}

// Top edge of line `line` of a sampling, and the left edge of pixel `i`.
inline double LineTop(const Sampling& s, std::uint32_t line) { return s.top + line / s.ydpi; }
inline double PixelLeft(const Sampling& s, std::uint32_t i) { return s.left + i / s.xdpi; }

}  // namespace simscanner::originals

// SPDX-License-Identifier: GPL-3.0-or-later
// The reflective test chart, 8 x 5.5 inches, lying in the top left corner of
// the glass on white paper:
// - a border line 1/300 inch wide, 1/300 inch in from each edge (at 300 dpi
//   the second pixel from every edge, so a frame cropped or shifted by one
//   pixel shows);
// - an orientation mark in the top left corner: a solid square with a
//   smaller square to its right, level with its top (no rotation or mirror
//   of the chart leaves the mark as it was);
// - a grey wedge of 21 steps, densities 0.05 to 2.05 in steps of 0.1;
// - 24 colour patches of known Lab (D50) values, 6 across and 4 down;
// - line pairs at 10, 20, 40 and 80 pairs an inch, vertical and horizontal.
//
// The scanner reads the chart through its reflective colour profile: the
// visible samples are the patches' linear RGB (through the primaries of the
// generic reflective scanner profile, D50 white) encoded with that profile's
// curve (gamma 1.8), paper and ink averaged in linear light over each pixel.
// The scene plane holds the linear values; the infrared plane the linear
// luminance; there are no defects.
#pragma once

#include <simscanner/originals/Original.h>

#include <array>
#include <vector>

namespace simscanner::originals {

class Chart final : public Original {
 public:
  static constexpr double kWidth = 8.0, kHeight = 5.5;
  static constexpr double kBorderInset = 1.0 / 300, kBorderWidth = 1.0 / 300;
  static constexpr int kWedgeSteps = 21, kPatches = 24;
  static constexpr double kReflectiveGamma = 1.8;

  struct Lab {
    double L, a, b;
  };
  // Density of wedge step k (0 the lightest, at the left).
  static double WedgeDensity(int step) { return 0.05 + 0.1 * step; }
  static Rect WedgeStep(int step);
  // Patch k, row by row from the top left.
  static Lab PatchLab(int patch);
  static Rect Patch(int patch);
  // The orientation mark's large and small squares.
  static Rect MarkSquare();
  static Rect MarkTab();
  // Line pairs: `perInch` of 10, 20, 40 or 80; vertical lines (varying
  // across) or horizontal lines (varying down).
  static Rect LinePairs(int perInch, bool vertical);
  // Linear device RGB of a Lab colour (clipped to 0..1).
  static std::array<double, 3> DeviceRGB(const Lab& lab);
  // The 16-bit sample the scanner reads for linear light v.
  static std::uint16_t Encode(double v);

  Chart();
  ~Chart() override;

  Rect Bounds() const override { return {0, 0, kWidth, kHeight}; }
  bool Transparent() const override { return false; }
  bool Render(const Sampling& sampling, const Strip& strip) const override;

 private:
  struct Item {
    Rect area;
    std::array<double, 4> colour;  // linear red, green, blue, infrared
    double period = 0;             // line pairs: one black and one white line
    bool vertical = false;
  };
  std::vector<Item> items_;
  std::vector<std::uint16_t> encode_;  // linear 16-bit to encoded 16-bit
};

}  // namespace simscanner::originals

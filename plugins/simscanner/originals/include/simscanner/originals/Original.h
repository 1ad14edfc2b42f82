// SPDX-License-Identifier: GPL-3.0-or-later
// Originals the simulated scanner scans: things that lie on the glass or on
// the transparency unit, sampled at any resolution over any frame, one strip
// of rows at a time, so a scan of any size costs memory for a strip only.
//
// Positions are inches from the top left corner of the scan area. Output
// pixel i of line j covers [left + i / xdpi, left + (i + 1) / xdpi) across
// and [top + j / ydpi, top + (j + 1) / ydpi) down, and its value is the light
// averaged over that area (the master is defined at any resolution, so a
// preview and a final scan of the same frame agree once the final is
// averaged down). Samples are 16-bit, 65535 being all the light through the
// original (or reflected by it); colour planes interleave red, green, blue.
//
// This library does not depend on the device: the simulated scanner uses it
// to answer image reads, and tests use it to know what a scan should hold.
#pragma once

#include <cstddef>
#include <cstdint>

namespace simscanner::originals {

struct Rect {
  double left = 0, top = 0, width = 0, height = 0;  // inches
  double right() const { return left + width; }
  double bottom() const { return top + height; }
};

// Where and how finely an original is sampled.
struct Sampling {
  double left = 0, top = 0;  // inches, the top left corner of pixel 0 of line 0
  double xdpi = 0, ydpi = 0;
  std::uint32_t pixels = 0, lines = 0;
};

// Lines [first, first + count) of a sampling. Each plane holds `count` rows
// of `pixels` samples (three a pixel for the colour planes), row after row;
// a null plane is not rendered.
struct Strip {
  std::uint32_t first = 0, count = 0;
  std::uint16_t* rgb = nullptr;       // the visible light as the scanner reads it
  std::uint16_t* infrared = nullptr;  // the infrared light as the scanner reads it
  std::uint16_t* clean = nullptr;     // `rgb` without the original's defects
  std::uint16_t* scene = nullptr;     // the picture itself: linear scene reflectance, RGB
  std::uint16_t* defects = nullptr;   // how much of each pixel defects cover, 65535 all of it
};

class Original {
 public:
  virtual ~Original() = default;
  // The area the original covers; outside it the scanner sees its own lid
  // (reflective originals) or the opaque holder (transparent ones).
  virtual Rect Bounds() const = 0;
  // True for originals that lie on the transparency unit.
  virtual bool Transparent() const = 0;
  // Renders a strip of a sampling; false (and nothing written) when the
  // sampling has no positive resolution or the strip reaches past its lines.
  // Safe to call from several threads at once.
  virtual bool Render(const Sampling& sampling, const Strip& strip) const = 0;
};

// True when the sampling and strip can be rendered (see Render).
bool ValidStrip(const Sampling& sampling, const Strip& strip);

}  // namespace simscanner::originals

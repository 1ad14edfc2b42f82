// SPDX-License-Identifier: GPL-3.0-or-later
// The faces text is drawn in: DejaVu Sans and Sans Mono through FreeType,
// found through fontconfig or in a pinned folder, with glyphs rendered
// anti-aliased and kept for reuse.
#pragma once

#include <toolbox/QuickDraw.h>

#include <vector>

namespace qd {

// What a port asks of its text: font number, pixel size and style.
struct FontRequest {
  SInt16 font = systemFont;
  int size = 12;
  Style face = normal;
};
FontRequest RequestOf(CGrafPtr port);

struct FaceMetrics {
  int ascent = 0;
  int descent = 0;
  int leading = 0;
  int widMax = 0;
  int underlinePosition = 1;  // rows below the baseline
  int underlineThickness = 1;
};
FaceMetrics MetricsOf(const FontRequest& request);

// One rendered character (Mac Roman): coverage rows of width bytes (0 none,
// 255 full ink), its top-left corner relative to the pen on the baseline,
// and the whole-pixel advance of the pen.
struct Glyph {
  int left = 0;
  int top = 0;  // rows above the baseline (positive: up)
  int width = 0;
  int height = 0;
  int advance = 0;
  std::vector<UInt8> coverage;
};
// The glyph stays valid until the font folder changes.
const Glyph& GlyphOf(const FontRequest& request, UInt8 ch);

}  // namespace qd

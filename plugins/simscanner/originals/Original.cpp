// SPDX-License-Identifier: GPL-3.0-or-later
// Checks shared by every original's rendering.
#include <simscanner/originals/Original.h>

#include <cmath>

namespace simscanner::originals {

bool ValidStrip(const Sampling& s, const Strip& strip) {
  return std::isfinite(s.left) && std::isfinite(s.top) && s.xdpi > 0 && s.ydpi > 0 && std::isfinite(s.xdpi) &&
         std::isfinite(s.ydpi) && strip.first <= s.lines && strip.count <= s.lines - strip.first;
}

}  // namespace simscanner::originals

// SPDX-License-Identifier: GPL-3.0-or-later
// A synthetic halftone for the descreen tests: a tone ramp printed with a
// clustered-dot screen of 4 x 4 pixels (150 lpi scanned at 600 dpi).
#pragma once

#include <toolbox/MacTypes.h>

#include <vector>

namespace halftonetest {

// A square grey picture, one byte a pixel; the ink rises from 20 % to 70 %
// from left to right in steps of one cell.
inline std::vector<UInt8> Halftone(int size) {
  static const int kSpot[4][4] = {{12, 5, 6, 13}, {4, 0, 1, 7}, {11, 3, 2, 8}, {15, 10, 9, 14}};
  std::vector<UInt8> img(std::size_t(size * size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const double ink = 0.2 + 0.5 * (x / 4) / double(size / 4);  // constant over a cell
      img[std::size_t(y * size + x)] = kSpot[y % 4][x % 4] < ink * 16 ? 0 : 255;
    }
  return img;
}

}  // namespace halftonetest

// SPDX-License-Identifier: GPL-3.0-or-later
// What the infrared pass shows of clean film, estimated per scan. The
// dyes of colour film pass infrared, but not wholly: cyan most, the
// others a little, so that the infrared pass carries a faint copy of the
// picture. In densities (logarithms of the samples) the leak is linear:
//
//   log ir = level + leak_r log r + leak_g log g + leak_b log b
//
// fitted over a grid of samples from both passes, dust and scratches
// (dark in infrared, outliers below the fit) left out by a robust refit.
// Subtracting the leak leaves an infrared plane that is flat wherever the
// film is clean. Black-and-white silver film blocks infrared just as it
// blocks light: there the fit follows the picture (a leak near one) or the
// plane stays dark over much of the frame, and the pass is of no use.
#pragma once

#include "Passes.h"

#include <cstdint>

namespace dust {

// Natural logarithm of a 16-bit-scale sample, with the sensor's noise
// floor as its smallest argument.
const float* LogTable();

struct InfraredModel {
  float level = 0;                  // log infrared of clean film
  float leak[3] = {0, 0, 0};        // log infrared per log visible sample
  float low[3] = {0, 0, 0};         // visible log range the leak is taken
  float high[3] = {0, 0, 0};        // out over (dust below it adds none)
  float noise = 0.01f;              // robust spread of corrected clean infrared
  float darkShare = 0;              // share of the frame below half the level

  // False when the infrared pass follows the picture or is dark over much
  // of the frame: silver film, which dust removal would smear.
  bool usable() const;
  // Log infrared of one pixel with the leak taken out.
  float corrected(const float* log, std::uint32_t infrared, const std::uint32_t visible[3]) const;
};

// Reads a grid of rows of both passes; false on a read error.
bool EstimateInfrared(RowFile& visible, RowFile& infrared, const Geometry& g, InfraredModel* model);

// The infrared value of pixel x of a raw infrared-pass row: the mean of its
// three samples (the scanner repeats the infrared channel in each).
inline std::uint32_t InfraredAt(const std::uint8_t* row, std::int32_t x, bool wide) {
  const std::size_t i = std::size_t(x) * 3;
  return (Sample(row, i, wide) + Sample(row, i + 1, wide) + Sample(row, i + 2, wide)) / 3;
}

}  // namespace dust

// SPDX-License-Identifier: GPL-3.0-or-later
// The colour data the scanning framework keeps in the maker's folder,
// authored here: the "LCH Resources" table (the 16-bit Lab-to-LCH table the
// services read instead of building it) and the density-correction tables
// of the film-scanner models. Written at build time by colourdata; tests
// write the same bytes into their roots.
#pragma once

#include <toolbox/MacTypes.h>

#include <string>
#include <vector>

namespace colourdata {

// The Lab-to-LCH table for 16-bit samples in the file's layout: the
// table's 16-bit words, big-endian.
std::vector<unsigned char> LchResourcesImage();

// A density-correction table file (288-byte header, 20 bytes a point, all
// big-endian) of `points` points at 16 bits, evenly spaced from white to
// black, with the identity as correction polynomial.
std::vector<unsigned char> DensityTableImage(int points);
// "VGDCT.RDCT%04X" (reflective) or "VGDCT.TDCT%04X" (film).
std::string DensityTableName(UInt16 model, bool film);

// Writes bytes through a temporary beside the file renamed over it.
bool WriteFile(const std::string& path, const std::vector<unsigned char>& bytes);

}  // namespace colourdata

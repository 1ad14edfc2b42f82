// SPDX-License-Identifier: GPL-3.0-or-later
// Colour profiles in a test root: the installed set in the root's ColorSync
// profiles folder, or any profile written where a test wants it; and the
// reference conversion straight through LittleCMS that colour-managed
// results are checked against.
#pragma once

#include <profilegen/ProfileGen.h>
#include <testsupport/TempRoot.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// The ColorSync profiles folder below a test root (FindFolder's system domain).
inline constexpr char kProfilesFolder[] = "System/Library/ColorSync/Profiles";

// Writes a profile's bytes to a file below the root, creating its folders.
void WriteProfile(const TempRoot& root, const std::string& relative, const profilegen::Bytes& bytes);

// Writes every installed profile into the root's profiles folder.
void InstallProfiles(const TempRoot& root);

// Converts `pixels` pixels from the first profile file to the second with
// LittleCMS directly (media-relative colorimetric), formats given as
// LittleCMS format words, with LittleCMS's default precalculation except
// from Lab, which is evaluated without (as the colour-management system
// does), or when `unoptimised` asks for the pipeline as it stands (as final
// scans to CMYK are evaluated). An empty profile path stands for the Lab
// connection space (D50).
// Fails the test and returns nothing when a profile or the transform cannot
// be made.
std::vector<std::uint8_t> LcmsConvert(const std::string& from, std::uint32_t inFormat, const std::string& to,
                                      std::uint32_t outFormat, const void* input, std::size_t pixels,
                                      bool unoptimised = false);

// RGB samples converted from the first profile file to the second by
// LittleCMS's exact evaluation (no precalculation, double precision,
// media-relative colorimetric): each output sample as an unrounded level of
// outBits, clamped to the scale. Input samples are levels of inBits.
std::vector<double> LcmsExactRGB(const std::string& from, int inBits, const std::string& to, int outBits,
                                 const std::vector<std::uint16_t>& levels);

// Largest distance of `got` (levels) from the rounded exact levels; fails
// the test when the sizes differ.
double WorstLevelError(const std::vector<std::uint16_t>& got, const std::vector<double>& exact);

}  // namespace testsupport

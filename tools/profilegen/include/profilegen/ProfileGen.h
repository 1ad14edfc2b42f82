// SPDX-License-Identifier: GPL-3.0-or-later
// The colour profiles the system ships, authored here: the built-in Lab and
// sRGB profiles the colour-management wrapper loads by name, a display
// profile, an RGB and a CMYK output profile, and one reflective and one
// transparency scanner profile per scanner model. The build writes them into
// the stage's ColorSync profiles folder; tests write the same bytes into
// their temporary roots.
//
// Every profile is ICC version 4.3, with the tags 'desc', 'dmnd', 'dmdd' and
// the private version tag 'K031' as text, and a fixed creation date (so the
// bytes are the same on every run).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace profilegen {

using Bytes = std::vector<unsigned char>;

// Creation date written into every header.
inline constexpr int kYear = 2004, kMonth = 6, kDay = 15;

// The 'cprt' text: the profiles are the suite's files like any other
// (debian/copyright).
inline constexpr const char* kCopyright = "Copyright 2026 Scanner suite developers. License: GPL-3.0-or-later";

// Texts of the tags 'desc', 'dmnd', 'dmdd' and 'K031'.
struct Texts {
  std::string description;
  std::string manufacturer;
  std::string model;
  std::string version;
};

// Built-in Lab: class 'spac', data and connection space Lab (D50), identity.
Bytes LabProfile();
// Built-in web RGB: class 'mntr', the sRGB space.
Bytes SRGBProfile();
// A monitor: class 'mntr', RGB, D65, gamma 2.2.
Bytes DisplayProfile();
// An RGB working space: class 'spac', RGB, D65, gamma 2.2.
Bytes RGBOutputProfile();
// A printer: class 'prtr', CMYK over a Lab connection, table based, with
// grey-component replacement.
Bytes CMYKOutputProfile();
// A scanner: class 'scnr', RGB, D50. The header's device model holds `model`
// and bit 0 of the ICC attribute word is 1 for transparency material.
Bytes ScannerProfile(std::uint32_t model, bool transparency);
Bytes ScannerProfile(std::uint32_t model, bool transparency, const Texts& texts);

struct NamedProfile {
  std::string name;
  Bytes bytes;
};
// The profiles the system installs, under their file names: "PSLABPCS.PF",
// "SRGB.PF", "Display.PF", "OutputRGB.PF", "OutputCMYK.PF", the generic
// scanner profiles "VGGenRK.PF" and "VGGenTK.PF", the negative-film profile
// "VGNEGRK.PF" and "VG%02XRK.PF" / "VG%02XTK.PF" for each model of
// kScannerModels. Made once per process.
const std::vector<NamedProfile>& InstalledProfiles();
// The models of the framework's tables, then the three of the engine the
// suite ships (its scanner, with the film lid, with the film adapter).
inline constexpr std::uint32_t kScannerModels[] = {0x1F, 0x35, 0x41, 0xB4, 0xB5, 0xB6};

// Writes bytes to path through a temporary file beside it and a rename.
bool WriteProfileFile(const std::string& path, const Bytes& bytes);

}  // namespace profilegen

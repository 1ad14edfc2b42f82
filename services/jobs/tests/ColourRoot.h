// SPDX-License-Identifier: GPL-3.0-or-later
// Fixtures of the colour-manager tests: a test root holding the installed
// colour profiles, the maker's colour-data folder (film tables, colour-
// process profiles, density tables) and settings folder, with the
// framework's resources open.
#pragma once

#include "FrameworkFiles.h"

#include <colourdata/ColourData.h>
#include <testsupport/PascalStrings.h>
#include <testsupport/ProfileFiles.h>

#include <toolbox/Files.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace colourtest {

inline std::string ProfilesFolder(const testsupport::TempRoot& root) { return root.Join(testsupport::kProfilesFolder); }
inline std::string ColourDataFolder(const testsupport::TempRoot& root) {
  return jobstest::MakerFolder(root) + "/Color Data";
}
inline std::string SettingsFolder(const testsupport::TempRoot& root) { return jobstest::MakerFolder(root) + "/Settings"; }

// The FSSpec of a path (which need not exist when its folder does).
inline FSSpec SpecOf(const std::string& path) {
  FSSpec spec{};
  const OSErr err = PathToFSSpec(path.c_str(), &spec);
  EXPECT_TRUE(err == noErr || err == fnfErr) << path << " " << err;
  return spec;
}
inline std::string PathOf(const FSSpec& spec) {
  std::string path;
  FSSpecToPath(&spec, &path);
  return path;
}
inline std::string NameOf(const FSSpec& spec) { return testsupport::FromPStr(spec.name); }
inline void SetPStr(unsigned char* out, const std::string& text) {
  out[0] = static_cast<unsigned char>(text.size());
  std::memcpy(out + 1, text.data(), text.size());
}

// A density table of `points` points, as the models ship.
inline std::string DensityTableFile(int points) {
  const std::vector<unsigned char> bytes = colourdata::DensityTableImage(points);
  return std::string(bytes.begin(), bytes.end());
}

// The installed profiles and the maker's folders under a fresh root.
class ColourTest : public jobstest::JobServicesTest {
 protected:
  ColourTest() {
    testsupport::InstallProfiles(root_);
    jobstest::MakeFolder(ColourDataFolder(root_));
    jobstest::MakeFolder(SettingsFolder(root_));
  }
  FSSpec Profile(const std::string& name) const { return SpecOf(ProfilesFolder(root_) + "/" + name); }
};

}  // namespace colourtest

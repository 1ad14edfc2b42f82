// SPDX-License-Identifier: GPL-3.0-or-later
// profilegen <folder>: writes the installed colour profiles into folder.
#include <profilegen/ProfileGen.h>

#include <cstdio>
#include <filesystem>

// Creates the folder when missing, then writes each profile of the built list under its own name,
// stopping at the first failure. It exits with 2 for wrong arguments and 1 for a folder or file
// that failed.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: profilegen <folder>\n");
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(argv[1], ec);
  if (ec) {
    std::fprintf(stderr, "profilegen: cannot create %s: %s\n", argv[1], ec.message().c_str());
    return 1;
  }
  for (const profilegen::NamedProfile& p : profilegen::InstalledProfiles()) {
    const std::string path = std::string(argv[1]) + "/" + p.name;
    // A profile that could not be built has empty bytes, which WriteProfileFile refuses, so it is
    // reported here too.
    if (!profilegen::WriteProfileFile(path, p.bytes)) {
      std::fprintf(stderr, "profilegen: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}

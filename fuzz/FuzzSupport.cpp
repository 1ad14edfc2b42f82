// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzSupport.h"

#include <testsupport/OwnFolders.h>
#include <toolbox/Files.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fuzz {

namespace {

void RemoveScratch() {
  std::error_code ignored;
  std::filesystem::remove_all(Scratch(), ignored);
}

}  // namespace

const std::string& Scratch() {
  static const std::string* folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "suite-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) Broken("cannot make a scratch folder");
    auto* made = new std::string(pattern);
    std::filesystem::create_directories(*made + "/home");
    setenv("SUITE_HOME", (*made + "/home").c_str(), 1);
    // Readers that find their folders through HOME and the XDG variables
    // find them here too, for the life of the process.
    static const testsupport::OwnFolders folders(*made + "/home");
    std::atexit(RemoveScratch);
    return made;
  }();
  return *folder;
}

std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::string path = Scratch() + "/" + name;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  if (TBReplaceFile(path.c_str(), data, size) != noErr) Broken("cannot write the input");
  return path;
}

void Broken(const char* what) {
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

}  // namespace fuzz

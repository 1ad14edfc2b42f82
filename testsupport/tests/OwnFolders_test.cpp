// SPDX-License-Identifier: GPL-3.0-or-later
// A run's own folders: what a test makes in the temporary folder goes with
// them, whatever ends the process that made it.
#include <testsupport/OwnFolders.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

std::optional<std::string> Temporary() {
  const char* value = std::getenv("TMPDIR");
  return value ? std::optional<std::string>(value) : std::nullopt;
}

// A death test's copy of the program ends without running destructors, so
// it cannot remove what it made; what it makes in the temporary folder
// (its own run folders among them) goes when the folders of the program
// that started it go.
TEST(OwnFolders, WhatIsMadeInTheTemporaryFolderGoesWithThem) {
  const std::optional<std::string> before = Temporary();
  std::string made;
  {
    const testsupport::OwnFolders own;
    made = (fs::temp_directory_path() / "left-XXXXXX").string();
    ASSERT_NE(mkdtemp(made.data()), nullptr);
    std::ofstream(made + "/file") << "left";
    ASSERT_TRUE(fs::exists(made + "/file"));
  }
  std::error_code ec;
  EXPECT_FALSE(fs::exists(made, ec)) << made;
  fs::remove_all(made, ec);
  EXPECT_EQ(Temporary(), before);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include <filmdata/FilmData.h>

#include <testsupport/TempRoot.h>

#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class FilmDataFiles : public testsupport::TempRootTest {};

std::vector<std::string> FolderItems(const std::string& folder) {
  std::vector<std::string> names;
  DIR* d = opendir(folder.c_str());
  while (dirent* e = d ? readdir(d) : nullptr)
    if (e->d_name[0] != '.') names.push_back(e->d_name);
  if (d) closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FilmData, ColorProcessNamesCarryFourHexDigits) {
  EXPECT_EQ(filmdata::ColorProcessName(0x0C), "VG000CT.CP");
  EXPECT_EQ(filmdata::ColorProcessName(0x1A3), "VG01A3T.CP");
}

// A file written again is replaced whole, never rewritten in place: another
// name of the old file (a hard link) keeps the old bytes.
TEST_F(FilmDataFiles, WritingReplacesTheOldFile) {
  root_.WriteFile("data/t.00N7", "old bytes");
  ASSERT_EQ(link(root_.Join("data/t.00N7").c_str(), root_.Join("data/old").c_str()), 0);
  const std::vector<unsigned char> bytes = {'n', 'e', 'w'};
  ASSERT_TRUE(filmdata::WriteBytes(root_.Join("data/t.00N7"), bytes));
  EXPECT_EQ(root_.ReadFile("data/t.00N7"), "new");
  EXPECT_EQ(root_.ReadFile("data/old"), "old bytes");
  EXPECT_EQ(FolderItems(root_.Join("data")), (std::vector<std::string>{"old", "t.00N7"}));  // no temporary left
  EXPECT_FALSE(filmdata::WriteBytes(root_.Join("missing/t.00N7"), bytes));
}

}  // namespace

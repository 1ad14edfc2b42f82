// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/FolderUtils.h>

#include "FrameworkFiles.h"

#include <testsupport/PascalStrings.h>

#include <toolbox/Errors.h>
#include <toolbox/MoreFiles.h>

#include <cstring>

namespace {

using jobstest::JobServicesTest;
using testsupport::FromPStr;

// Checks small helpers for job files: type codes that carry a model, comparison of FSSpecs,
// searches through a folder and full path names. The searches share one pattern, run by All: the
// same folder and index go back into the finder until it reports fnfErr, and the names met on the
// way are compared as a list.
TEST(FileHelpers, JobFileTypesCarryTheModel) {
  EXPECT_EQ(MDUSetFileType(FourCC("ABCD"), 0x7), FourCC("A007"));
  EXPECT_EQ(MDUSetFileType(FourCC("rxxx"), 0x1A), FourCC("r01A"));
  // A model of more than three hex digits keeps the leading ones: 0x1234 gives 123, not 234.
  EXPECT_EQ(MDUSetFileType(FourCC("nxxx"), 0x1234), FourCC("n123"));
  EXPECT_EQ(MDUSetFileType(FourCC("pxxx"), -1), FourCC("pFFF"));
}

TEST(FileHelpers, SameFileComparesNamesWithoutCase) {
  // The fields are volume, parent folder ID and a Pascal name, whose first byte is the length 5.
  FSSpec a{-1, 20, "\x05Hello"}, b{-1, 20, "\x05hELLO"};
  EXPECT_TRUE(MDUSameFile(&a, &b));
  b.parID = 21;
  EXPECT_FALSE(MDUSameFile(&a, &b));
  FSSpec c{-1, 20, "\x05H\x8allo"};  // a diacritical mark counts
  EXPECT_FALSE(MDUSameFile(&a, &c));
  EXPECT_FALSE(MDUSameFile(&a, nullptr));
  FSSpec copy{};
  CopyFSSp(&a, &copy);
  EXPECT_TRUE(MDUSameFile(&a, &copy));
}

class FindFiles : public JobServicesTest {
 protected:
  FSSpec Folder() {
    FSSpec spec;
    // The folder must already exist, so a test writes its files before it searches.
    EXPECT_EQ(PathToFSSpec(root_.Join("jobs").c_str(), &spec), noErr);
    EXPECT_EQ(SJFMMakeDirFSSp(&spec), noErr);
    return spec;
  }
  void Write(const std::string& name, OSType type = 0, OSType creator = 0) {
    root_.WriteFile("jobs/" + name, "data");
    // Type 0 leaves the file without Finder info of its own, as the searches by extension need
    // none.
    if (type) {
      FSSpec spec;
      PathToFSSpec(root_.Join("jobs/" + name).c_str(), &spec);
      FInfo info{};
      FSpGetFInfo(&spec, &info);
      info.fdType = type;
      info.fdCreator = creator;
      FSpSetFInfo(&spec, &info);
    }
  }
  template <class Find>
  std::vector<std::string> All(Find find) {
    std::vector<std::string> names;
    // The finder writes each name it finds into this same FSSpec and moves the index on, so
    // neither may be reset between calls.
    FSSpec folder = Folder();
    SInt16 index = 1;
    OSErr err;
    while ((err = find(&folder, &index)) == noErr) names.push_back(FromPStr(folder.name));
    // Any error ends the loop, but only fnfErr is the proper end of a walk.
    EXPECT_EQ(err, fnfErr);
    return names;
  }
};

TEST_F(FindFiles, ByCreatorAndType) {
  Write("a", FourCC("r041"), FourCC("zrQ5"));
  Write("b", FourCC("r041"), FourCC("othr"));
  Write("c", FourCC("r041"), FourCC("zrQ5"));
  // Puts a folder d among the files, which the search must pass over.
  root_.WriteFile("jobs/d/inner", "x");
  const auto found = All([](FSSpec* f, SInt16* i) { return SJFMFindFile(f, i, FourCC("zrQ5"), FourCC("r041")); });
  EXPECT_EQ(found, (std::vector<std::string>{"a", "c"}));
}

TEST_F(FindFiles, ByJobExtension) {
  // The names probe the edges of the match: x.RSJ fails on case, sj is shorter than the extension,
  // and .rsj counts with nothing before the dot.
  for (const char* name : {"one.rsj", "two.nsj", "three.psj", "x.RSJ", "sj", ".rsj", "four.rsj"}) Write(name);
  EXPECT_EQ(All([](FSSpec* f, SInt16* i) { return SJFMFindFile2(f, i, FourCC("r000")); }),
            (std::vector<std::string>{".rsj", "four.rsj", "one.rsj"}));
  // Here the kind is chosen by a material number, 2 for .nsj and 1 for .psj, and not by a type
  // code.
  EXPECT_EQ(All([](FSSpec* f, SInt16* i) { return SJFMFindFile3(f, i, 2); }), (std::vector<std::string>{"two.nsj"}));
  EXPECT_EQ(All([](FSSpec* f, SInt16* i) { return SJFMFindFile3(f, i, 1); }), (std::vector<std::string>{"three.psj"}));
  EXPECT_TRUE(All([](FSSpec* f, SInt16* i) { return SJFMFindFile2(f, i, FourCC("x000")); }).empty())
      << "another job type walks to the end";
}

TEST_F(JobServicesTest, FullPathIsCutTo255Characters) {
  root_.WriteFile("p/file", "x");
  FSSpec spec;
  ASSERT_EQ(PathToFSSpec(root_.Join("p/file").c_str(), &spec), noErr);
  Str255 path{};
  ASSERT_EQ(MDUT3_GetFullPath(&spec, path), noErr);
  const std::string text = FromPStr(path);
  EXPECT_EQ(text.substr(0, 5), "Root:");
  EXPECT_EQ(text.substr(text.size() - 7), ":p:file");
  std::string deep = "p";
  // Six folders of 50 letters, each with a separator, make 306 characters, more than the length
  // byte of a Str255 can state.
  for (int i = 0; i < 6; ++i) deep += "/" + std::string(50, char('a' + i));
  root_.WriteFile(deep + "/file", "x");
  ASSERT_EQ(PathToFSSpec(root_.Join(deep + "/file").c_str(), &spec), noErr);
  MDUT3_GetFullPath(&spec, path);
  EXPECT_EQ(path[0], 255);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Cleaning names from outside, and how disk names and the system's names map.
#include "FilesTestSupport.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

using filestest::PStr;
using filestest::SpecOf;
using filestest::Text;

namespace {

// Names are cleaned before use as a single file name, and names on disk are mapped to the system's
// form of at most 63 Mac Roman characters and back. The cleaning tests work on strings alone,
// while the DiskNames tests create real files. There a spec is made from a disk path, its name is
// looked up again in the same folder, and the result must lead back to the same file.
TEST(SanitizeFileName, CleansWhatCouldLeaveTheFolder) {
  struct Case {
    std::string in;
    std::string out;
  };
  // Separators and control characters each become a dash. Dots are replaced only when they are the
  // whole name, so "../etc/passwd" keeps its first two, which are harmless once the slashes are
  // gone. Strings with a zero byte need an explicit length, or they would end there.
  const Case cases[] = {
      {"Job 1.rsj", "Job 1.rsj"},
      {"a:b", "a-b"},
      {"../etc/passwd", "..-etc-passwd"},
      {".", "-"},
      {"..", "--"},
      {"", "-"},
      {std::string("tab\there\x7F", 9), "tab-here-"},
      {std::string("nul\0x", 5), "nul-x"},
  };
  for (const Case& c : cases) {
    Str63 cleaned;
    // The result tells whether the name was changed, so it is false only for the first case.
    EXPECT_EQ(c.in != c.out, TBSanitizeFileName(PStr(c.in), cleaned)) << c.in;
    EXPECT_EQ(c.out, Text(cleaned)) << c.in;
  }
}

TEST(SanitizeFileName, LongNamesKeepTheirExtension) {
  std::string longName(80, 'x');
  Str63 cleaned;
  EXPECT_TRUE(TBSanitizeFileName(PStr(longName + ".rsj"), cleaned));
  // Of the 63 characters allowed, four go to ".rsj", which leaves 59 for the start of the name.
  EXPECT_EQ(std::string(59, 'x') + ".rsj", Text(cleaned));
  // An extension too long to keep is cut like the rest.
  EXPECT_TRUE(TBSanitizeFileName(PStr("a." + longName), cleaned));
  EXPECT_EQ(63, cleaned[0]);
}

TEST(SanitizeFileName, MayCleanInPlace) {
  Str255 name;
  PStr source("x:y");
  // Four bytes are the length byte and the three characters.
  std::memcpy(name, static_cast<ConstStr255Param>(source), 4);
  EXPECT_TRUE(TBSanitizeFileName(name, name));
  EXPECT_EQ("x-y", Text(name));
}

class DiskNames : public testsupport::TempRootTest {
 protected:
  std::string Dir() { return std::filesystem::canonical(root_.path()).string(); }
  SInt32 DirID() { return filestest::FolderID(Dir()); }
};

TEST_F(DiskNames, SeparatorsTradePlaces) {
  root_.WriteFile("a:b", "x");
  FSSpec spec = SpecOf(Dir() + "/a:b");
  // The colon separates folders in the system's names, so a colon in a disk name shows as a slash,
  // and a slash in a system name is stored as a colon.
  EXPECT_EQ("a/b", Text(spec.name));
  FSSpec made;
  EXPECT_EQ(noErr, FSMakeFSSpec(-1, DirID(), PStr("a/b"), &made));
  EXPECT_EQ(Dir() + "/a:b", filestest::PathOf(made));
}

TEST_F(DiskNames, NamesTheSystemCannotHoldAreShortenedAndFindTheirFile) {
  const std::string longName = std::string(100, 'n') + ".tif";
  const std::string foreign = "\u65E5\u672C.txt";
  // The first name is too long. The second is short, but its characters are outside Mac Roman, so
  // it needs a substitute name too.
  for (const std::string& disk : {longName, foreign}) {
    root_.WriteFile(disk, "data");
    FSSpec spec = SpecOf(Dir() + "/" + disk);
    std::string name = Text(spec.name);
    EXPECT_LE(name.size(), 63u) << disk;
    EXPECT_NE(std::string::npos, name.find('#')) << name;
    EXPECT_EQ(disk.substr(disk.rfind('.')), name.substr(name.rfind('.'))) << name;
    FSSpec again;
    // The shortened name alone has to find the file, because a spec has no room for the disk name.
    ASSERT_EQ(noErr, FSMakeFSSpec(-1, DirID(), spec.name, &again)) << name;
    EXPECT_EQ(Dir() + "/" + disk, filestest::PathOf(again));
  }
}

// An extension too long to keep is cut with the rest of the name, and a
// dot can then land near the shortened name's end.
TEST_F(DiskNames, AShortenedNameWithADotNearItsEndFindsItsFile) {
  const std::string disk = std::string(50, 'a') + "." + std::string(30, 'b');
  root_.WriteFile(disk, "data");
  FSSpec spec = SpecOf(Dir() + "/" + disk);
  FSSpec again;
  ASSERT_EQ(noErr, FSMakeFSSpec(-1, DirID(), spec.name, &again)) << Text(spec.name);
  EXPECT_EQ(Dir() + "/" + disk, filestest::PathOf(again));
}

TEST_F(DiskNames, UnsafeNamesAreRefused) {
  struct Case {
    std::string name;
    OSErr err;
  };
  // A name of 63 characters is valid and merely not found, while 64 is one too many. Dot names are
  // refused in the middle of a path as well as alone.
  const Case cases[] = {
      {"..", bdNamErr},
      {".", bdNamErr},
      {":..:x", bdNamErr},
      {std::string("a\0b", 3), bdNamErr},
      {std::string(64, 'x'), bdNamErr},
      {std::string(63, 'x'), fnfErr},
  };
  for (const Case& c : cases) {
    FSSpec spec;
    EXPECT_EQ(c.err, FSMakeFSSpec(-1, DirID(), PStr(c.name), &spec)) << c.name;
  }
  FSSpec inside;
  ASSERT_EQ(fnfErr, FSMakeFSSpec(-1, DirID(), PStr("x"), &inside));
  // The item doesn't exist either, but the new name is checked first, so the error is bdNamErr and
  // not fnfErr.
  EXPECT_EQ(bdNamErr, FSpRename(&inside, PStr("..")));
}

}  // namespace

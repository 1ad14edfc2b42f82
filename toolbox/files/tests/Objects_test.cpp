// SPDX-License-Identifier: GPL-3.0-or-later
// Creating, deleting, renaming and exchanging items, and Finder information.
#include "FilesTestSupport.h"

#include <toolbox/Endian.h>

#include <sys/stat.h>
#include <sys/xattr.h>

#include <filesystem>

using filestest::FolderID;
using filestest::PStr;
using filestest::SpecOf;
using filestest::Text;

namespace {

// Single files and folders are created, deleted, renamed, moved and exchanged through specs, and
// the outcome is read back from the disk. Type, creator and flags are kept in extended attributes
// beside the contents, so some tests read those attributes directly to fix their stored layout.
// Tests of refusals also check that the files involved are unchanged where a name was already
// taken.
class Objects : public testsupport::TempRootTest {
 protected:
  void SetUp() override { dir_ = std::filesystem::canonical(root_.path()).string(); }
  // The item need not exist: a spec for a free name is what the create calls start from.
  FSSpec At(const std::string& relative) { return SpecOf(dir_ + "/" + relative); }
  std::string dir_;
};

TEST_F(Objects, CreateStoresTypeAndCreatorBigEndian) {
  FSSpec spec = At("Job.rsj");
  // The creator is passed before the type, but the attribute checked below holds the type first:
  // four bytes "r01A", then four bytes "zrQ5".
  ASSERT_EQ(noErr, FSpCreate(&spec, FourCC("zrQ5"), FourCC("r01A"), smSystemScript));
  FInfo info{};
  ASSERT_EQ(noErr, FSpGetFInfo(&spec, &info));
  EXPECT_EQ(FourCC("r01A"), info.fdType);
  EXPECT_EQ(FourCC("zrQ5"), info.fdCreator);
  unsigned char raw[8];
  ASSERT_EQ(8, getxattr((dir_ + "/Job.rsj").c_str(), "user.suite.typecreator", raw, sizeof raw));
  EXPECT_EQ(0, std::memcmp(raw, "r01AzrQ5", 8));
  EXPECT_EQ("", root_.ReadFile("Job.rsj"));
}

TEST_F(Objects, CreateRefusesWhatExistsAndMissingFolders) {
  FSSpec spec = At("Job.rsj");
  ASSERT_EQ(noErr, FSpCreate(&spec, 0, 0, smSystemScript));
  EXPECT_EQ(dupFNErr, FSpCreate(&spec, 0, 0, smSystemScript));
  SInt32 id = 0;
  // Files and folders share one set of names, so a file blocks a folder of the same name.
  EXPECT_EQ(dupFNErr, FSpDirCreate(&spec, smSystemScript, &id));
  FSSpec nowhere{};
  // A folder missing along the way is dirNFErr, unlike a missing last item, which is fnfErr.
  EXPECT_EQ(dirNFErr, FSMakeFSSpec(-1, FolderID(dir_), PStr(":gone:x"), &nowhere));
  nowhere.vRefNum = -1;
  // The spec is filled in by hand with an ID that belongs to no folder, to show that creating
  // checks the parent itself.
  nowhere.parID = 0x7FFFFFF0;
  EXPECT_EQ(dirNFErr, FSpCreate(&nowhere, 0, 0, smSystemScript));
}

TEST_F(Objects, DirCreateGivesTheFoldersId) {
  FSSpec spec = At("Folder");
  SInt32 id = 0;
  ASSERT_EQ(noErr, FSpDirCreate(&spec, smSystemScript, &id));
  EXPECT_EQ(FolderID(dir_ + "/Folder"), id);
  FSSpec inside{};
  EXPECT_EQ(fnfErr, FSMakeFSSpec(-1, id, PStr("x"), &inside));
  // The spec is filled in although the item is missing, so it can be used to create a file in the
  // new folder.
  EXPECT_EQ(id, inside.parID);
}

TEST_F(Objects, DeleteErrors) {
  root_.WriteFile("full/x", "x");
  FSSpec missing = At("missing");
  EXPECT_EQ(fnfErr, FSpDelete(&missing));
  FSSpec full = At("full");
  // A folder that still holds something is reported as busy. Its spec stays good and works once x
  // is gone.
  EXPECT_EQ(fBsyErr, FSpDelete(&full));
  FSSpec x = At("full/x");
  EXPECT_EQ(noErr, FSpDelete(&x));
  EXPECT_EQ(noErr, FSpDelete(&full));
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/full"));
}

TEST_F(Objects, RenameInPlace) {
  root_.WriteFile("a.txt", "A");
  root_.WriteFile("b.txt", "B");
  FSSpec a = At("a.txt");
  EXPECT_EQ(dupFNErr, FSpRename(&a, PStr("b.txt")));
  EXPECT_EQ("A", root_.ReadFile("a.txt"));
  EXPECT_EQ("B", root_.ReadFile("b.txt"));
  // The last name has 64 characters, one over the limit. The colon is refused because it separates
  // folders.
  for (const char* bad : {"x:y", "..", "", "0123456789012345678901234567890123456789012345678901234567890123"})
    EXPECT_EQ(bdNamErr, FSpRename(&a, PStr(bad))) << bad;
  // A slash is an ordinary character in the system's names and is written to disk as a colon, so
  // this makes no folder c.
  ASSERT_EQ(noErr, FSpRename(&a, PStr("c/d.txt")));
  EXPECT_EQ("A", root_.ReadFile("c:d.txt"));
  FSSpec missing = At("missing");
  EXPECT_EQ(fnfErr, FSpRename(&missing, PStr("z")));
}

// A move keeps the item's name, never over an item of that name in the
// folder it goes to; a folder keeps its ID.
TEST_F(Objects, CatMoveKeepsTheNameAndWritesOverNothing) {
  root_.WriteFile("a.txt", "A");
  root_.WriteFile("to/b.txt", "B");
  root_.WriteFile("sub/x.txt", "X");
  const SInt32 to = FolderID(dir_ + "/to"), sub = FolderID(dir_ + "/sub");
  // With an empty name, the spec means the folder whose ID is in parID. The later move names the
  // same folder through its parent instead, and both forms are accepted.
  const FSSpec into{kTBVolumeRefNum, to, {}};
  FSSpec a = At("a.txt"), b = At("b.txt"), folder = At("sub");
  root_.WriteFile("b.txt", "mine");
  // Both folders hold a b.txt, so the move is refused and the one at the destination keeps its
  // contents.
  EXPECT_EQ(dupFNErr, FSpCatMove(&b, &into));
  EXPECT_EQ("B", root_.ReadFile("to/b.txt"));
  ASSERT_EQ(noErr, FSpCatMove(&a, &into));
  EXPECT_EQ("A", root_.ReadFile("to/a.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/a.txt"));
  FSSpec toFolder = At("to");
  ASSERT_EQ(noErr, FSpCatMove(&folder, &toFolder));
  EXPECT_EQ(sub, FolderID(dir_ + "/to/sub"));
  EXPECT_EQ("X", root_.ReadFile("to/sub/x.txt"));
}

// A file put aside takes the first free name beside it, never one taken;
// only the file a caller read goes, not one put at its name since.
TEST_F(Objects, KeepAsideTakesAFreeNameForTheFileRead) {
  const std::string path = dir_ + "/prefs";
  root_.WriteFile("prefs.damaged", "kept before");
  root_.WriteFile("prefs", "read");
  struct stat read {};
  // The stat result records which file was read, so that a later file at the same path can be told
  // from it.
  ASSERT_EQ(0, stat(path.c_str(), &read));
  std::string kept;
  ASSERT_EQ(noErr, TBKeepAside(path.c_str(), ".damaged", read, &kept));
  // "prefs.damaged" is taken, so the next name tried ends in " 2".
  EXPECT_EQ(dir_ + "/prefs.damaged 2", kept);
  EXPECT_EQ("read", root_.ReadFile("prefs.damaged 2"));
  EXPECT_EQ("kept before", root_.ReadFile("prefs.damaged"));
  root_.WriteFile("prefs", "another");
  // The file read still exists under its new name, so the one now at the path is a different file
  // with a different inode number. It stays where it is, and the result is fnfErr.
  EXPECT_EQ(fnfErr, TBKeepAside(path.c_str(), ".damaged", read, &kept));
  EXPECT_EQ("another", root_.ReadFile("prefs"));
}

TEST_F(Objects, ExchangeSwapsContentsNotFinderInformation) {
  FSSpec a = At("Job");
  FSSpec b = At("Temporary");
  ASSERT_EQ(noErr, FSpCreate(&a, FourCC("zrQ5"), FourCC("r01A"), smSystemScript));
  ASSERT_EQ(noErr, FSpCreate(&b, FourCC("zrQ5"), FourCC("TEMP"), smSystemScript));
  root_.WriteFile("Job", "new settings");
  root_.WriteFile("Temporary", "old settings");
  // After the exchange the contents have changed places, but type r01A stays with the name Job and
  // TEMP with Temporary. This lets a file be written under a temporary name and then swapped in
  // without losing the original's type.
  ASSERT_EQ(noErr, FSpExchangeFiles(&a, &b));
  EXPECT_EQ("old settings", root_.ReadFile("Job"));
  EXPECT_EQ("new settings", root_.ReadFile("Temporary"));
  FInfo info{};
  ASSERT_EQ(noErr, FSpGetFInfo(&a, &info));
  EXPECT_EQ(FourCC("r01A"), info.fdType);
  ASSERT_EQ(noErr, FSpGetFInfo(&b, &info));
  EXPECT_EQ(FourCC("TEMP"), info.fdType);
  // An empty relative path gives the test's root folder, which can't be exchanged with a file.
  FSSpec folder = At("");
  EXPECT_EQ(notAFileErr, FSpExchangeFiles(&a, &folder));
}

TEST_F(Objects, FilesWithoutStoredTypeTakeItFromTheirExtension) {
  struct Case {
    const char* name;
    OSType type;
  };
  // Letter case in the extension makes no difference. An unknown extension, or none, gives a type
  // of zero.
  const Case cases[] = {
      {"scan.tif", FourCC("TIFF")}, {"SCAN.TIFF", FourCC("TIFF")}, {"photo.jpg", FourCC("JPEG")},
      {"notes.txt", FourCC("TEXT")}, {"SRGB.ICM", FourCC("prof")},   {"PSLABPCS.PF", FourCC("prof")},
      {"map.rsrc", FourCC("rsrc")},  {"thing.xyz", 0},               {"noextension", 0},
  };
  for (const Case& c : cases) {
    // The file is written without the toolbox, so it has no stored type and the answer must come
    // from its name. The creator can't be told that way and stays zero.
    root_.WriteFile(c.name, "x");
    FSSpec spec = At(c.name);
    FInfo info{};
    ASSERT_EQ(noErr, FSpGetFInfo(&spec, &info)) << c.name;
    EXPECT_EQ(c.type, info.fdType) << c.name;
    EXPECT_EQ(0u, info.fdCreator) << c.name;
  }
}

TEST_F(Objects, SetFInfoKeepsTypeCreatorAndFlags) {
  root_.WriteFile("image.tif", "x");
  FSSpec spec = At("image.tif");
  FInfo info{};
  // The record is read first and then changed, so fields this test doesn't set go back as they
  // were.
  ASSERT_EQ(noErr, FSpGetFInfo(&spec, &info));
  info.fdCreator = FourCC("zrQ5");
  info.fdType = FourCC("TIFF");
  info.fdFlags = kHasCustomIcon;
  ASSERT_EQ(noErr, FSpSetFInfo(&spec, &info));
  FInfo back{};
  ASSERT_EQ(noErr, FSpGetFInfo(&spec, &back));
  EXPECT_EQ(FourCC("zrQ5"), back.fdCreator);
  EXPECT_EQ(FourCC("TIFF"), back.fdType);
  EXPECT_EQ(kHasCustomIcon, back.fdFlags);
  unsigned char raw[2];
  ASSERT_EQ(2, getxattr((dir_ + "/image.tif").c_str(), "user.suite.finderflags", raw, sizeof raw));
  // The flags are stored in an attribute of their own, as two bytes with the high byte first,
  // whatever the machine's byte order.
  EXPECT_EQ(kHasCustomIcon, be::Get16(raw));
}

TEST_F(Objects, FinderInformationOfFoldersAndHiddenFiles) {
  root_.WriteFile(".hidden", "x");
  FSSpec hidden = At(".hidden");
  FInfo info{};
  ASSERT_EQ(noErr, FSpGetFInfo(&hidden, &info));
  // Nothing has been stored for this file; the leading dot of its name is enough to report it as
  // invisible.
  EXPECT_TRUE(info.fdFlags & kIsInvisible);
  FSSpec folder = SpecOf(dir_);
  // The folder exists, but these two calls serve files only and answer as if nothing were there.
  EXPECT_EQ(fnfErr, FSpGetFInfo(&folder, &info));
  EXPECT_EQ(fnfErr, FSpSetFInfo(&folder, &info));
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// File references: making them, their paths and their catalog information.
#include "FilesTestSupport.h"

#include <filesystem>

using filestest::FolderID;
using filestest::SpecOf;
using filestest::Text;

namespace {

namespace fs = std::filesystem;

// Every test starts with a Films folder holding one file of 996 bytes, whose name mixes two
// non-ASCII characters with plain ones. The tests turn paths and specs into references, read
// paths, names and catalog fields back from them, and compare the answers with those known values.
class FSRefs : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    // The path is made canonical because the tests compare it as text with paths the File Manager
    // gives back; a link in the temporary root's own path could make equal places look different.
    dir_ = fs::canonical(root_.path()).string();
    root_.WriteFile("Films/\u65E5\u672C.00N7", std::string(996, 'x'));
  }
  // An expectation that returns from the function cannot be used where a value is returned, so a
  // failed call is reported with its path and the test goes on with whatever ref holds.
  FSRef RefOf(const std::string& path) {
    FSRef ref{};
    EXPECT_EQ(noErr, FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr)) << path;
    return ref;
  }
  std::string dir_;
};

TEST_F(FSRefs, PathsGoInAndComeOut) {
  const std::string path = dir_ + "/Films/\u65E5\u672C.00N7";
  FSRef ref{};
  // Starts as true so that the check for false shows the call wrote the flag.
  Boolean isDir = true;
  ASSERT_EQ(noErr, FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, &isDir));
  EXPECT_FALSE(isDir);
  UInt8 out[1024];
  ASSERT_EQ(noErr, FSRefMakePath(&ref, out, sizeof out));
  EXPECT_EQ(path, reinterpret_cast<const char*>(out));
  // The size counts the terminating zero too: a buffer of exactly path.size() bytes is one short.
  EXPECT_EQ(pathTooLongErr, FSRefMakePath(&ref, out, UInt32(path.size())));
  const std::string missing = dir_ + "/Films/none";
  EXPECT_EQ(fnfErr, FSPathMakeRef(reinterpret_cast<const UInt8*>(missing.c_str()), &ref, nullptr));
}

TEST_F(FSRefs, SpecsBecomeReferencesOfExistingItemsOnly) {
  FSSpec spec = SpecOf(dir_ + "/Films");
  FSRef ref{};
  ASSERT_EQ(noErr, FSpMakeFSRef(&spec, &ref));
  FSSpec back{};
  ASSERT_EQ(noErr, FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &back, nullptr));
  EXPECT_EQ(spec.parID, back.parID);
  EXPECT_EQ("Films", Text(back.name));
  FSSpec missing = SpecOf(dir_ + "/none");
  // SpecOf accepts a missing item as long as it can be described, but a reference needs the item
  // itself.
  EXPECT_EQ(fnfErr, FSpMakeFSRef(&missing, &ref));
}

TEST_F(FSRefs, CatalogInformation) {
  FSRef file = RefOf(dir_ + "/Films/\u65E5\u672C.00N7");
  FSSpec spec = SpecOf(dir_ + "/Films/\u65E5\u672C.00N7");
  // The type and creator are set through the spec and read back below through the reference, so
  // both must lead to the same file.
  FInfo fi{FourCC("N7ft"), FourCC("zrQ5"), 0, {0, 0}, 0};
  ASSERT_EQ(noErr, FSpSetFInfo(&spec, &fi));
  FSCatalogInfo info{};
  HFSUniStr255 name{};
  FSRef parent{};
  ASSERT_EQ(noErr, FSGetCatalogInfo(&file,
                                    kFSCatInfoNodeFlags | kFSCatInfoParentDirID | kFSCatInfoDataSizes |
                                        kFSCatInfoFinderInfo | kFSCatInfoContentMod,
                                    &info, &name, nullptr, &parent));
  EXPECT_EQ(0, info.nodeFlags & kFSNodeIsDirectoryMask);
  EXPECT_EQ(UInt32(FolderID(dir_ + "/Films")), info.parentDirID);
  EXPECT_EQ(996u, info.dataLogicalSize);
  const auto* finder = reinterpret_cast<const FileInfo*>(info.finderInfo);
  EXPECT_EQ(FourCC("N7ft"), finder->fileType);
  EXPECT_EQ(FourCC("zrQ5"), finder->fileCreator);
  EXPECT_NE(0u, info.contentModDate.lowSeconds);
  // The name as it is on disk, in UTF-16.
  ASSERT_EQ(7, name.length);
  // The length of 7 counts UTF-16 units: two for the characters checked here, one for the dot and
  // four for 00N7. The same name takes 11 bytes in UTF-8.
  EXPECT_EQ(0x65E5, name.unicode[0]);
  EXPECT_EQ(0x672C, name.unicode[1]);
  EXPECT_EQ('.', name.unicode[2]);
  UInt8 out[1024];
  ASSERT_EQ(noErr, FSRefMakePath(&parent, out, sizeof out));
  EXPECT_EQ(dir_ + "/Films", reinterpret_cast<const char*>(out));

  FSRef folder = RefOf(dir_ + "/Films");
  ASSERT_EQ(noErr, FSGetCatalogInfo(&folder, kFSCatInfoNodeFlags | kFSCatInfoNodeID | kFSCatInfoValence, &info,
                                    nullptr, nullptr, nullptr));
  EXPECT_NE(0, info.nodeFlags & kFSNodeIsDirectoryMask);
  EXPECT_EQ(UInt32(FolderID(dir_ + "/Films")), info.nodeID);
  // The valence counts the items in the folder, here just the file from SetUp.
  EXPECT_EQ(1u, info.valence);
}

TEST_F(FSRefs, BadReferencesAndRequests) {
  FSRef junk{};
  std::memset(junk.hidden, 0xAB, sizeof junk.hidden);
  UInt8 out[64];
  EXPECT_EQ(errFSBadFSRef, FSRefMakePath(&junk, out, sizeof out));
  FSRef file = RefOf(dir_ + "/Films");
  FSCatalogInfo info{};
  // The reference is good, so the error can only come from the request bits.
  EXPECT_EQ(paramErr, FSGetCatalogInfo(&file, 0x80000000u, &info, nullptr, nullptr, nullptr));
  // A reference to an item that went away.
  fs::remove_all(dir_ + "/Films");
  EXPECT_EQ(fnfErr, FSRefMakePath(&file, out, sizeof out));
  HFSUniStr255 fork{};
  // Set to a wrong length first, so that 0 afterwards shows the call stored the data fork's empty
  // name.
  fork.length = 9;
  EXPECT_EQ(noErr, FSGetDataForkName(&fork));
  EXPECT_EQ(0, fork.length);
}

}  // namespace

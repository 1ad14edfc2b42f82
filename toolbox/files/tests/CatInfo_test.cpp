// SPDX-License-Identifier: GPL-3.0-or-later
// Catalog information: indexed listing order, the item itself, by name, and
// setting Finder information through the catalog.
#include "FilesTestSupport.h"

#include <toolbox/Time.h>

#include <filesystem>
#include <vector>

using filestest::FolderID;
using filestest::PStr;
using filestest::Text;

namespace {

// Tests catalog information read and set through PBGetCatInfoSync and PBSetCatInfoSync, inside a
// "list" folder of its own so that other items in the temporary root do not shift the indexes. Get
// builds a fresh parameter block for a single call, and Listing steps it through rising indexes.
// The tests check order, file and folder fields, look-up by name and what a set call leaves
// behind.
class CatInfo : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::canonical(root_.path()).string() + "/list";
    std::filesystem::create_directories(dir_);
    dirID_ = FolderID(dir_);
  }
  // Catalog information of item index (or of a name with index 0).
  OSErr Get(SInt16 index, CInfoPBRec* pb, StringPtr name, SInt32 dirID = 0) {
    *pb = CInfoPBRec{};
    // The block was just zeroed, so nothing from an earlier call can pass for a result; a dirID of
    // 0 selects the fixture's folder.
    pb->hFileInfo.ioVRefNum = kTBVolumeRefNum;
    pb->hFileInfo.ioDirID = dirID ? dirID : dirID_;
    pb->hFileInfo.ioFDirIndex = index;
    // The name buffer works both ways: it receives the item's name for an indexed call and
    // supplies the name or partial path for index 0.
    pb->hFileInfo.ioNamePtr = name;
    return PBGetCatInfoSync(pb);
  }
  std::vector<std::string> Listing() {
    std::vector<std::string> names;
    CInfoPBRec pb;
    Str255 name;
    // Indexes start at 1, and any error ends the list, not just fnfErr.
    for (SInt16 i = 1; Get(i, &pb, name) == noErr; ++i) names.push_back(Text(name));
    return names;
  }
  std::string dir_;
  SInt32 dirID_ = 0;
};

TEST_F(CatInfo, IndexedListingIsSortedWithoutRegardToCase) {
  for (const char* n : {"b", "_x", "a", "C", "A", "Zeta", "\xC3\xA9lan"}) root_.WriteFile(std::string("list/") + n, "");
  // Names compare in upper case, then as they are; 'é' (0x8E) upper-cases
  // to 'É' (0x83), after ASCII.
  const std::vector<std::string> sorted = {"A", "a", "b", "C", "Zeta", "_x", "\x8E" "lan"};
  EXPECT_EQ(sorted, Listing());
  EXPECT_EQ(Listing(), Listing());
  CInfoPBRec pb;
  Str255 name;
  // Seven files were made, so index 8 is the first one past the end; the error is returned and
  // also left in ioResult.
  EXPECT_EQ(fnfErr, Get(8, &pb, name));
  EXPECT_EQ(fnfErr, pb.hFileInfo.ioResult);
}

TEST_F(CatInfo, EntriesMoveUpWhenOneIsDeleted) {
  for (const char* n : {"1", "2", "3"}) root_.WriteFile(std::string("list/") + n, "");
  FSSpec two = filestest::SpecOf(dir_ + "/2");
  ASSERT_EQ(noErr, FSpDelete(&two));
  // Indexes have no gaps: after the deletion index 2 names "3", otherwise Listing would stop after
  // "1".
  EXPECT_EQ((std::vector<std::string>{"1", "3"}), Listing());
}

TEST_F(CatInfo, FileInformation) {
  root_.WriteFile("list/Job.rsj", "12345");
  FSSpec spec = filestest::SpecOf(dir_ + "/Job.rsj");
  FInfo fi{FourCC("r01A"), FourCC("zrQ5"), 0, {0, 0}, 0};
  ASSERT_EQ(noErr, FSpSetFInfo(&spec, &fi));
  CInfoPBRec pb;
  Str255 name;
  ASSERT_EQ(noErr, Get(1, &pb, name));
  const HFileInfo& f = pb.hFileInfo;
  EXPECT_EQ("Job.rsj", Text(name));
  EXPECT_FALSE(f.ioFlAttrib & kioFlAttribDirMask);
  EXPECT_EQ(5, f.ioFlLgLen);
  EXPECT_EQ(FourCC("r01A"), f.ioFlFndrInfo.fdType);
  EXPECT_EQ(FourCC("zrQ5"), f.ioFlFndrInfo.fdCreator);
  EXPECT_EQ(dirID_, f.ioFlParID);
  EXPECT_EQ(kTBVolumeRefNum, f.ioVRefNum);
  UInt32 now = TBMacDateFromUnix(std::time(nullptr));
  // The clock is read after the file was written, so the date cannot lie ahead of it; the next
  // check allows 60 seconds for a slow run.
  EXPECT_LE(f.ioFlMdDat, now);
  EXPECT_GE(f.ioFlMdDat + 60, now);
}

TEST_F(CatInfo, FolderInformationThroughEitherView) {
  root_.WriteFile("list/sub/one", "");
  root_.WriteFile("list/sub/two", "");
  CInfoPBRec pb;
  Str255 name;
  ASSERT_EQ(noErr, Get(1, &pb, name));
  EXPECT_TRUE(pb.dirInfo.ioFlAttrib & kioFlAttribDirMask);
  EXPECT_EQ(FolderID(dir_ + "/sub"), pb.dirInfo.ioDrDirID);
  // For a folder the count is of the items directly in it, here "one" and "two".
  EXPECT_EQ(2, pb.dirInfo.ioDrNmFls);
  EXPECT_EQ(dirID_, pb.dirInfo.ioDrParID);
  // The two views share the common fields, as callers expect.
  EXPECT_EQ(dirID_, pb.hFileInfo.ioFlParID);
  EXPECT_EQ(pb.dirInfo.ioDrMdDat, pb.hFileInfo.ioFlMdDat);
}

TEST_F(CatInfo, TheDirectoryItselfAndItemsByName) {
  root_.WriteFile("list/sub/one", "");
  CInfoPBRec pb;
  Str255 name;
  // Index -1 asks about the directory given by ID, and the name buffer is filled with that
  // folder's own name.
  ASSERT_EQ(noErr, Get(-1, &pb, name));
  EXPECT_EQ("list", Text(name));
  EXPECT_EQ(dirID_, pb.dirInfo.ioDrDirID);
  EXPECT_EQ(FolderID(std::filesystem::canonical(root_.path()).string()), pb.dirInfo.ioDrParID);
  PStr byName(":sub:one");
  ASSERT_EQ(noErr, Get(0, &pb, byName));
  // The parent is the folder that really holds the item, not the one the partial path started
  // from.
  EXPECT_EQ(FolderID(dir_ + "/sub"), pb.hFileInfo.ioFlParID);
  EXPECT_EQ(":sub:one", Text(byName));  // not written back for index 0
  PStr missing("nothing");
  EXPECT_EQ(fnfErr, Get(0, &pb, missing));
  // An unknown directory ID is told apart from a missing item: dirNFErr here, fnfErr above.
  EXPECT_EQ(dirNFErr, Get(1, &pb, name, 0x7FFFFFF0));
  EXPECT_EQ(paramErr, PBGetCatInfoSync(nullptr));
}

TEST_F(CatInfo, SetCatInfoSetsFolderFlagsAndDates) {
  root_.WriteFile("list/sub/one", "");
  CInfoPBRec pb;
  PStr sub("sub");
  ASSERT_EQ(noErr, Get(0, &pb, sub));
  pb.dirInfo.ioDrUsrWds.frFlags |= kHasCustomIcon;
  // The set call looks the name up from ioDirID again, and a catalog read can leave the item's own
  // ID in that field, so the starting folder is put back. The block also still points at sub,
  // which must stay alive until then.
  pb.hFileInfo.ioDirID = dirID_;
  ASSERT_EQ(noErr, PBSetCatInfoSync(&pb));
  // Get clears the block first, so the flag checked next was read back from the catalog.
  ASSERT_EQ(noErr, Get(0, &pb, sub));
  EXPECT_EQ(kHasCustomIcon, pb.dirInfo.ioDrUsrWds.frFlags);

  PStr one(":sub:one");
  ASSERT_EQ(noErr, Get(0, &pb, one));
  // One day back (86400 seconds), so the stamp cannot be mistaken for the time the file was just
  // made.
  UInt32 stamp = TBMacDateFromUnix(std::time(nullptr)) - 86400;
  pb.hFileInfo.ioFlMdDat = stamp;
  pb.hFileInfo.ioDirID = dirID_;
  ASSERT_EQ(noErr, PBSetCatInfoSync(&pb));
  ASSERT_EQ(noErr, Get(0, &pb, one));
  EXPECT_EQ(stamp, pb.hFileInfo.ioFlMdDat);
}

}  // namespace

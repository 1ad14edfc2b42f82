// SPDX-License-Identifier: GPL-3.0-or-later
// Directory walks, batched listings, identifiers, full paths, copies and
// folder deletion.
#include "FilesTestSupport.h"

#include <toolbox/Memory.h>

#include <filesystem>
#include <vector>

using filestest::FolderID;
using filestest::PathOf;
using filestest::PStr;
using filestest::SpecOf;
using filestest::Text;

namespace {

// Walks, lists, looks up, copies and deletes items in a small tree that is rebuilt on disk for
// each test. The tests reach the tree through its folder ID, with names relative to it, or through
// a spec made from a disk path. What a call reports is compared with IDs looked up separately, and
// what it changes is checked on the disk itself. Refusals are tested beside the successes, because
// callers tell a missing item, a file where a folder is needed and a name already taken apart by
// the error code.
class MoreFiles : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    // canonical needs a path that exists, so it is applied to the root and the folder still to be
    // made is added as text.
    dir_ = std::filesystem::canonical(root_.path()).string() + "/tree";
    root_.WriteFile("tree/a.txt", "a");
    root_.WriteFile("tree/B/b1.tif", "b1");
    root_.WriteFile("tree/B/C/c1", "c1");
    root_.WriteFile("tree/d.txt", "d");
    // The ID can be asked for only now, because writing the files is what creates the folder.
    treeID_ = FolderID(dir_);
  }
  std::string dir_;
  SInt32 treeID_ = 0;
};

struct Visit {
  std::vector<std::string> seen;
  std::string quitAt;
};

// Called by the walk for each item, with the caller's Visit passed through data. An entry reads
// name, a slash for a folder, then the ID of the folder holding it, as in "B/@" followed by the
// tree's ID, so one comparison checks order, kind and parent together.
void Record(const CInfoPBRec* pb, Boolean* quit, void* data) {
  auto* visit = static_cast<Visit*>(data);
  // Folders are read through the file view of the record too; the directory bit in the attributes
  // tells the two apart.
  bool isDir = pb->hFileInfo.ioFlAttrib & kioFlAttribDirMask;
  std::string name = Text(pb->hFileInfo.ioNamePtr);
  visit->seen.push_back(name + (isDir ? "/" : "") + "@" + std::to_string(pb->hFileInfo.ioFlParID));
  // The item that ends the walk has already been recorded, so it counts among those seen.
  if (name == visit->quitAt) *quit = true;
}

TEST_F(MoreFiles, IterateWalksEachFolderBeforeTheNextItem) {
  const std::string t = std::to_string(treeID_);
  const std::string b = std::to_string(FolderID(dir_ + "/B"));
  const std::string c = std::to_string(FolderID(dir_ + "/B/C"));
  struct Case {
    UInt16 levels;
    std::vector<std::string> seen;
  };
  // Zero levels means no limit. One level stops at the tree's own items, so B is reported but not
  // entered. Two levels enter B and report C, but leave out c1, which lies a level deeper.
  const Case cases[] = {
      {0, {"a.txt@" + t, "B/@" + t, "b1.tif@" + b, "C/@" + b, "c1@" + c, "d.txt@" + t}},
      {1, {"a.txt@" + t, "B/@" + t, "d.txt@" + t}},
      {2, {"a.txt@" + t, "B/@" + t, "b1.tif@" + b, "C/@" + b, "d.txt@" + t}},
  };
  for (const Case& k : cases) {
    Visit visit;
    ASSERT_EQ(noErr, IterateDirectory(-1, treeID_, nullptr, k.levels, Record, &visit));
    EXPECT_EQ(k.seen, visit.seen) << k.levels;
  }
  FSSpec spec = SpecOf(dir_);
  Visit visit;
  ASSERT_EQ(noErr, FSpIterateDirectory(&spec, 1, Record, &visit));
  // The spec names the tree itself, and one level gives a.txt, B and d.txt, as the walk by ID did.
  EXPECT_EQ(3u, visit.seen.size());
}

TEST_F(MoreFiles, IterateStopsWhenAskedAndRefusesFiles) {
  Visit visit;
  visit.quitAt = "b1.tif";
  ASSERT_EQ(noErr, IterateDirectory(-1, treeID_, nullptr, 0, Record, &visit));
  // The walk sees a.txt, B and b1.tif, then stops. Stopping on request is a success, so the result
  // above is noErr.
  EXPECT_EQ(3u, visit.seen.size());
  // An existing file given as the starting folder is dirNFErr, a name that isn't there is fnfErr,
  // and a walk without a callback is paramErr.
  EXPECT_EQ(dirNFErr, IterateDirectory(-1, treeID_, PStr("a.txt"), 0, Record, &visit));
  EXPECT_EQ(fnfErr, IterateDirectory(-1, treeID_, PStr("none"), 0, Record, &visit));
  EXPECT_EQ(paramErr, IterateDirectory(-1, treeID_, nullptr, 0, nullptr, &visit));
}

TEST_F(MoreFiles, GetDirItemsInBatches) {
  root_.WriteFile("tree/e.txt", "e");
  FSSpec items[2];
  SInt16 index = 1, count = 0;
  std::vector<std::string> files;
  OSErr err;
  // The index carries the position from one call to the next. With room for two, the first batch
  // holds a.txt and d.txt, and the second holds e.txt alone and still returns noErr. The third
  // finds nothing and ends the loop with fnfErr and a count of zero, so no items are lost with the
  // error.
  while ((err = GetDirItems(-1, treeID_, nullptr, true, false, items, 2, &count, &index)) == noErr)
    for (SInt16 i = 0; i < count; ++i) files.push_back(Text(items[i].name));
  EXPECT_EQ(fnfErr, err);
  EXPECT_EQ(0, count);
  EXPECT_EQ((std::vector<std::string>{"a.txt", "d.txt", "e.txt"}), files);
  // The loop left the index past the last item, so a new listing has to start again from 1.
  index = 1;
  ASSERT_EQ(noErr, GetDirItems(-1, treeID_, nullptr, false, true, items, 2, &count, &index));
  ASSERT_EQ(1, count);
  EXPECT_EQ("B", Text(items[0].name));
  EXPECT_EQ(treeID_, items[0].parID);
  // The index counts items examined, not items returned: a.txt, B, d.txt and e.txt are four, so it
  // stands at 5 although one folder was found.
  EXPECT_EQ(5, index);  // every item was examined
  index = 0;
  // Items are numbered from 1, so an index of zero is refused.
  EXPECT_EQ(paramErr, GetDirItems(-1, treeID_, nullptr, true, true, items, 2, &count, &index));
}

TEST_F(MoreFiles, IdentifiersAndNames) {
  SInt32 id = 0, parent = 0;
  Boolean isDir = false;
  ASSERT_EQ(noErr, GetDirectoryID(-1, treeID_, PStr("B"), &id, &isDir));
  EXPECT_TRUE(isDir);
  EXPECT_EQ(FolderID(dir_ + "/B"), id);
  // For a file the call gives the ID of the folder holding it, here the tree. The isDir result is
  // what tells a caller which of the two meanings the ID has.
  ASSERT_EQ(noErr, GetDirectoryID(-1, treeID_, PStr("a.txt"), &id, &isDir));
  EXPECT_FALSE(isDir);
  EXPECT_EQ(treeID_, id);
  // A leading colon makes the path relative to the given folder, so this names C inside B and the
  // parent is B, not the tree.
  ASSERT_EQ(noErr, GetParentID(-1, treeID_, PStr(":B:C"), &parent));
  EXPECT_EQ(FolderID(dir_ + "/B"), parent);
  Str255 name;
  ASSERT_EQ(noErr, GetDirName(-1, FolderID(dir_ + "/B/C"), name));
  EXPECT_EQ("C", Text(name));
  // The root folder has no name of its own on disk, so it takes the volume's.
  ASSERT_EQ(noErr, GetDirName(-1, fsRtDirID, name));
  EXPECT_EQ(kTBVolumeName, Text(name));
  SInt16 vol = 0;
  SInt32 par = 0;
  // When only the last part of the path is missing, the parent ID and name are still filled in
  // beside fnfErr, which is enough for a caller to create the item there.
  EXPECT_EQ(fnfErr, GetObjectLocation(0, treeID_, PStr(":B:later"), &vol, &par, name, &isDir));
  EXPECT_EQ(FolderID(dir_ + "/B"), par);
  EXPECT_EQ("later", Text(name));
  EXPECT_FALSE(isDir);
  EXPECT_EQ(noErr, GetObjectLocation(0, treeID_, PStr(":B:C"), &vol, &par, name, &isDir));
  EXPECT_TRUE(isDir);
}

TEST_F(MoreFiles, FullPathsNameTheVolumeAndEveryFolder) {
  // The path on disk starts with a slash, which becomes the colon after the volume name. A folder
  // /tmp/tree thus turns into the volume name followed by ":tmp:tree".
  std::string expected = std::string(kTBVolumeName) + dir_;
  std::replace(expected.begin(), expected.end(), '/', ':');
  struct Case {
    std::string relative;
    OSErr err;
    std::string path;
  };
  // A folder's path ends in a colon and a file's doesn't. A missing item still gets its path,
  // along with fnfErr, and has no closing colon.
  const Case cases[] = {
      {"/B/b1.tif", noErr, expected + ":B:b1.tif"},
      {"/B", noErr, expected + ":B:"},
      {"/B/missing", fnfErr, expected + ":B:missing"},
  };
  for (const Case& c : cases) {
    FSSpec spec = SpecOf(dir_ + c.relative);
    SInt16 length = 0;
    Handle path = nullptr;
    // The path comes back in a handle that the caller must dispose of. It is read by its length,
    // not as a terminated string.
    ASSERT_EQ(c.err, FSpGetFullPath(&spec, &length, &path)) << c.relative;
    ASSERT_NE(nullptr, path);
    EXPECT_EQ(c.path, std::string(*path, std::size_t(length)));
    EXPECT_EQ(length, GetHandleSize(path));
    // A full path names the same item again.
    FSSpec again{};
    EXPECT_EQ(c.err, FSMakeFSSpec(0, 0, PStr(c.path), &again));
    EXPECT_EQ(dir_ + c.relative, PathOf(again));
    DisposeHandle(path);
  }
  FSSpec root = SpecOf("/");
  SInt16 length = 0;
  Handle path = nullptr;
  ASSERT_EQ(noErr, FSpGetFullPath(&root, &length, &path));
  // For the root, the volume name and its closing colon are the whole path.
  EXPECT_EQ(std::string(kTBVolumeName) + ":", std::string(*path, std::size_t(length)));
  DisposeHandle(path);
}

TEST_F(MoreFiles, FileCopyCarriesContentsAndFinderInformation) {
  FSSpec src = SpecOf(dir_ + "/a.txt");
  FInfo info{FourCC("r01A"), FourCC("zrQ5"), kHasCustomIcon, {0, 0}, 0};
  ASSERT_EQ(noErr, FSpSetFInfo(&src, &info));
  // Writing this file also creates the destination folder. The listing at the end shows that the
  // copies left it in place.
  root_.WriteFile("dest/keep", "");
  FSSpec dest = SpecOf(std::filesystem::canonical(root_.path()).string() + "/dest");
  char buffer[3];
  // Without a name the copy takes the source's, a.txt. The call works with a caller's buffer of a
  // few bytes as well as with none, as the next one shows.
  ASSERT_EQ(noErr, FSpFileCopy(&src, &dest, nullptr, buffer, sizeof buffer, true));
  ASSERT_EQ(noErr, FSpFileCopy(&src, &dest, PStr("Temporary"), nullptr, 0, false));
  EXPECT_EQ("a", root_.ReadFile("dest/a.txt"));
  EXPECT_EQ("a", root_.ReadFile("dest/Temporary"));
  FSSpec copy = SpecOf(std::filesystem::canonical(root_.path()).string() + "/dest/Temporary");
  FInfo back{};
  ASSERT_EQ(noErr, FSpGetFInfo(&copy, &back));
  EXPECT_EQ(FourCC("r01A"), back.fdType);
  EXPECT_EQ(FourCC("zrQ5"), back.fdCreator);
  EXPECT_EQ(kHasCustomIcon, back.fdFlags);
  // A copy never replaces an item: a.txt is already in the destination from the first copy.
  EXPECT_EQ(dupFNErr, FSpFileCopy(&src, &dest, nullptr, nullptr, 0, false));
  FSSpec folder = SpecOf(dir_ + "/B");
  EXPECT_EQ(notAFileErr, FSpFileCopy(&folder, &dest, nullptr, nullptr, 0, false));
  // The destination must be a folder, so giving the source file itself in that place is dirNFErr.
  EXPECT_EQ(dirNFErr, FSpFileCopy(&src, &src, PStr("x"), nullptr, 0, false));
  // Nothing but the copies is left in the folder.
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(root_.Join("dest")))
    names.push_back(e.path().filename().string());
  // A directory iterator promises no order, so the names are sorted by character value, which puts
  // the capital T before the small letters.
  std::sort(names.begin(), names.end());
  EXPECT_EQ((std::vector<std::string>{"Temporary", "a.txt", "keep"}), names);
}

TEST_F(MoreFiles, DirectoryCopyCopiesTheTree) {
  std::filesystem::create_directories(root_.Join("dest"));
  std::filesystem::create_symlink("a.txt", dir_ + "/link");
  FSSpec src = SpecOf(dir_);
  FSSpec dest = SpecOf(std::filesystem::canonical(root_.path()).string() + "/dest");
  ASSERT_EQ(noErr, FSpDirectoryCopy(&src, &dest, PStr("Package.nsj"), nullptr, 0, true));
  EXPECT_EQ("c1", root_.ReadFile("dest/Package.nsj/B/C/c1"));
  EXPECT_EQ("b1", root_.ReadFile("dest/Package.nsj/B/b1.tif"));
  // A symbolic link is copied as a link, not replaced by the contents of the file it points to.
  EXPECT_TRUE(std::filesystem::is_symlink(root_.Join("dest/Package.nsj/link")));
  // An existing folder of that name is refused, not merged with the source.
  EXPECT_EQ(dupFNErr, FSpDirectoryCopy(&src, &dest, PStr("Package.nsj"), nullptr, 0, false));
  FSSpec inside = SpecOf(dir_ + "/B");
  // B lies inside the tree being copied, so the copy would have to contain itself. It is refused
  // before a folder is made there, as the next check shows.
  EXPECT_EQ(paramErr, FSpDirectoryCopy(&src, &inside, nullptr, nullptr, 0, false));
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/B/tree"));
}

TEST_F(MoreFiles, DeleteDirectoryRemovesTheTree) {
  SInt16 ref = 0;
  FSSpec busy = SpecOf(dir_ + "/B/C/c1");
  ASSERT_EQ(noErr, FSpOpenDF(&busy, fsRdPerm, &ref));
  // One open file two levels down is enough to refuse the deletion of B. Once it is closed, the
  // same call succeeds.
  EXPECT_EQ(fBsyErr, DeleteDirectory(-1, treeID_, PStr("B")));
  FSClose(ref);
  ASSERT_EQ(noErr, DeleteDirectory(-1, treeID_, PStr("B")));
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/B"));
  // A file is not deleted through this call, and a folder already gone is fnfErr, not success.
  EXPECT_EQ(dirNFErr, DeleteDirectory(-1, treeID_, PStr("a.txt")));
  EXPECT_EQ(fnfErr, DeleteDirectory(-1, treeID_, PStr("B")));
}

TEST_F(MoreFiles, FinderFlagSetters) {
  FSSpec file = SpecOf(dir_ + "/a.txt");
  FSSpec folder = SpecOf(dir_ + "/B");
  ASSERT_EQ(noErr, FSpSetIsInvisible(&file));
  ASSERT_EQ(noErr, FSpSetHasCustomIcon(&file));
  ASSERT_EQ(noErr, FSpSetHasCustomIcon(&folder));
  FInfo info{};
  ASSERT_EQ(noErr, FSpGetFInfo(&file, &info));
  // The second setter adds its flag to the first one's, so both bits are present.
  EXPECT_EQ(kIsInvisible | kHasCustomIcon, info.fdFlags);
  // A folder's flags are read from the catalog, since FSpGetFInfo refuses folders. The zeroed
  // record leaves the index at zero, which makes the lookup go by name within the parent ID given
  // in ioDrDirID.
  CInfoPBRec pb{};
  pb.dirInfo.ioNamePtr = folder.name;
  pb.dirInfo.ioVRefNum = folder.vRefNum;
  pb.dirInfo.ioDrDirID = folder.parID;
  ASSERT_EQ(noErr, PBGetCatInfoSync(&pb));
  EXPECT_EQ(kHasCustomIcon, pb.dirInfo.ioDrUsrWds.frFlags);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// FSSpecs: FSMakeFSSpec with names and paths, POSIX paths, and
// the stored form.
#include "FilesTestSupport.h"

#include <toolbox/Endian.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using filestest::FolderID;
using filestest::PathOf;
using filestest::PStr;
using filestest::Text;

namespace {

// Checks how a folder ID and a colon-separated name, or a POSIX path, turn into an FSSpec and back
// into a path, and how a spec is stored as bytes. SetUp builds a small tree, sub/file.txt and
// sub/inner/deep.txt, and keeps the IDs of the root and of sub. The tests pass those IDs to
// FSMakeFSSpec, then compare the error, the parent ID and the path rebuilt by PathOf. StoredSpec
// needs no folders, so it runs without the fixture.
class Specs : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    // Paths are compared as text, so links in the temporary root's path are resolved first.
    dir_ = std::filesystem::canonical(root_.path()).string();
    root_.WriteFile("sub/file.txt", "hello");
    root_.WriteFile("sub/inner/deep.txt", "deep");
    dirID_ = FolderID(dir_);
    // The folder sub exists by now because WriteFile has put files below it.
    subID_ = FolderID(dir_ + "/sub");
  }
  std::string dir_;
  SInt32 dirID_ = 0;
  SInt32 subID_ = 0;
};

// A missing last name gives fnfErr with the spec complete, so a caller can go on to create the
// file from it.
TEST_F(Specs, MissingFileStillFillsTheSpec) {
  FSSpec spec{};
  EXPECT_EQ(fnfErr, FSMakeFSSpec(0, subID_, PStr("new.rsj"), &spec));
  EXPECT_EQ(kTBVolumeRefNum, spec.vRefNum);
  EXPECT_EQ(subID_, spec.parID);
  EXPECT_EQ("new.rsj", Text(spec.name));
  EXPECT_EQ(dir_ + "/sub/new.rsj", PathOf(spec));
}

TEST_F(Specs, MissingFolderOnTheWayLeavesTheSpecAlone) {
  FSSpec spec{};
  // A marker value: finding it still there shows that the failed call wrote no parent ID.
  spec.parID = 12345;
  EXPECT_EQ(dirNFErr, FSMakeFSSpec(0, dirID_, PStr(":nowhere:file"), &spec));
  EXPECT_EQ(12345, spec.parID);
  // Here the item in the middle exists but is a file, so nothing can be looked up below it.
  EXPECT_EQ(dirNFErr, FSMakeFSSpec(0, dirID_, PStr(":sub:file.txt:x"), &spec));
}

TEST_F(Specs, NamesAndPartialPaths) {
  struct Case {
    const char* name;
    SInt32 dirID;  // 0: the temporary root's
    OSErr err;
    std::string path;  // below the temporary root
  };
  // A leading colon starts from the given folder, and each extra colon in a row climbs one level:
  // ":sub:inner::file.txt" goes into sub, into inner, back up to sub, then to file.txt. An empty
  // name means the given folder itself.
  const Case cases[] = {
      {"sub", 0, noErr, "/sub"},
      {":sub:file.txt", 0, noErr, "/sub/file.txt"},
      {":sub:inner:", 0, noErr, "/sub/inner"},
      {":sub:inner::file.txt", 0, noErr, "/sub/file.txt"},
      {"::sub", 1, noErr, "/sub"},
      {"::", 1, noErr, ""},
      {"", 1, noErr, "/sub"},
      {"missing", 1, fnfErr, "/sub/missing"},
  };
  for (const Case& c : cases) {
    FSSpec spec{};
    // The case's dirID is a switch, not a real ID: 1 selects sub.
    EXPECT_EQ(c.err, FSMakeFSSpec(-1, c.dirID ? subID_ : dirID_, PStr(c.name), &spec)) << c.name;
    EXPECT_EQ(dir_ + c.path, PathOf(spec)) << c.name;
  }
}

TEST_F(Specs, FolderItselfIsNamedByItsParentAndName) {
  FSSpec spec{};
  ASSERT_EQ(noErr, FSMakeFSSpec(-1, subID_, nullptr, &spec));
  EXPECT_EQ(dirID_, spec.parID);
  EXPECT_EQ("sub", Text(spec.name));
}

TEST_F(Specs, FullPathsStartAtTheVolume) {
  std::string full = std::string(kTBVolumeName) + dir_;
  // With a root of /tmp/t this gives the volume name followed by ":tmp:t".
  std::replace(full.begin(), full.end(), '/', ':');
  FSSpec spec{};
  ASSERT_EQ(noErr, FSMakeFSSpec(0, 0, PStr(full + ":sub:file.txt"), &spec));
  EXPECT_EQ(subID_, spec.parID);
  // The volume name is compared without regard to case.
  std::string lower = "root" + full.substr(4);
  EXPECT_EQ(noErr, FSMakeFSSpec(0, 0, PStr(lower + ":sub:"), &spec));
  EXPECT_EQ(dir_ + "/sub", PathOf(spec));
  EXPECT_EQ(nsvErr, FSMakeFSSpec(0, 0, PStr("Elsewhere:sub"), &spec));
}

// The root has no folder above it, so its spec pairs fsRtParID with the volume name, whether
// reached by ID, by name or from "/".
TEST_F(Specs, TheRoot) {
  FSSpec byID{}, byName{};
  ASSERT_EQ(noErr, FSMakeFSSpec(-1, fsRtDirID, nullptr, &byID));
  EXPECT_EQ(fsRtParID, byID.parID);
  EXPECT_EQ(kTBVolumeName, Text(byID.name));
  ASSERT_EQ(noErr, FSMakeFSSpec(-1, fsRtParID, PStr(kTBVolumeName), &byName));
  EXPECT_EQ(byID.vRefNum, byName.vRefNum);
  EXPECT_EQ(byID.parID, byName.parID);
  EXPECT_EQ(Text(byID.name), Text(byName.name));
  EXPECT_EQ("/", PathOf(byID));
  FSSpec fromPath = filestest::SpecOf("/");
  EXPECT_EQ(fsRtParID, fromPath.parID);
}

TEST_F(Specs, BadVolumesAndDirectories) {
  FSSpec spec{};
  EXPECT_EQ(nsvErr, FSMakeFSSpec(7, dirID_, PStr("sub"), &spec));
  EXPECT_EQ(dirNFErr, FSMakeFSSpec(-1, 0x7FFFFF00, PStr("sub"), &spec));
  EXPECT_EQ(paramErr, FSMakeFSSpec(-1, dirID_, PStr("sub"), nullptr));
}

TEST_F(Specs, DefaultDirectoryIsTheWorkingDirectory) {
  std::string old = std::filesystem::current_path();
  ASSERT_EQ(0, chdir(dir_.c_str()));
  FSSpec spec{};
  OSErr err = FSMakeFSSpec(0, 0, PStr("sub"), &spec);
  FSSpec relative{};
  OSErr relErr = PathToFSSpec("sub/file.txt", &relative);
  // The working directory belongs to the whole process, so it is put back before the results are
  // checked.
  ASSERT_EQ(0, chdir(old.c_str()));
  EXPECT_EQ(noErr, err);
  EXPECT_EQ(dirID_, spec.parID);
  EXPECT_EQ(noErr, relErr);
  EXPECT_EQ(subID_, relative.parID);
}

TEST_F(Specs, PosixPathsAndBack) {
  FSSpec spec{};
  EXPECT_EQ(noErr, PathToFSSpec((dir_ + "/sub/file.txt").c_str(), &spec));
  EXPECT_EQ(subID_, spec.parID);
  EXPECT_EQ(dir_ + "/sub/file.txt", PathOf(spec));
  EXPECT_EQ(noErr, PathToFSSpec((dir_ + "/sub/").c_str(), &spec));
  EXPECT_EQ("sub", Text(spec.name));
  EXPECT_EQ(fnfErr, PathToFSSpec((dir_ + "/sub/later.txt").c_str(), &spec));
  EXPECT_EQ("later.txt", Text(spec.name));
  EXPECT_EQ(dirNFErr, PathToFSSpec((dir_ + "/gone/later.txt").c_str(), &spec));
  EXPECT_EQ(paramErr, PathToFSSpec("", &spec));
}

// Whether a folder takes new files, found by making one that leaves no
// trace: a folder of ours does, a system folder under /proc and a folder
// removed since it was known do not.
TEST_F(Specs, AFolderTakesFilesOrSaysWhyNot) {
  EXPECT_EQ(noErr, TBFolderTakesFiles(0, subID_));
  // The listing shows that the trial file is gone; it is sorted because directory order is
  // unspecified.
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(dir_ + "/sub")) left.push_back(e.path().filename());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"file.txt", "inner"}));
  const SInt32 system = FolderID("/proc/" + std::to_string(getpid()));
  const OSErr refused = TBFolderTakesFiles(0, system);
  EXPECT_NE(noErr, refused);
  // The ID is taken while the folder exists, so the later call gets a once valid ID.
  const SInt32 inner = FolderID(dir_ + "/sub/inner");
  std::filesystem::remove_all(dir_ + "/sub/inner");
  EXPECT_EQ(dirNFErr, TBFolderTakesFiles(0, inner));
}

TEST_F(Specs, MadeSpecsStoreTheSameBytesWhateverTheRecordHeld) {
  FSSpec spec;
  // Filling the record with nonzero bytes makes leftovers after the name visible in the stored
  // form.
  std::memset(&spec, 0xEE, sizeof spec);
  ASSERT_EQ(noErr, FSMakeFSSpec(-1, dirID_, PStr("sub"), &spec));
  unsigned char stored[kFSSpecStoredSize];
  TBStoreFSSpec(spec, stored);
  // Two bytes of volume, four of parent ID, one of length and three for "sub" make 10; the bytes
  // from there on must be zero.
  for (std::size_t i = 6 + 1 + 3; i < kFSSpecStoredSize; ++i) EXPECT_EQ(0, stored[i]) << i;
}

TEST(StoredSpec, SeventyBigEndianBytes) {
  FSSpec spec{};
  spec.vRefNum = -1;
  spec.parID = 0x01020304;
  PStr name("Job.rsj");
  // Eight bytes are the length byte and the seven letters of "Job.rsj".
  std::memcpy(spec.name, static_cast<ConstStr255Param>(name), 8);
  unsigned char stored[kFSSpecStoredSize];
  TBStoreFSSpec(spec, stored);
  const unsigned char head[] = {0xFF, 0xFF, 0x01, 0x02, 0x03, 0x04, 7, 'J', 'o', 'b', '.', 'r', 's', 'j'};
  EXPECT_EQ(0, std::memcmp(head, stored, sizeof head));
  FSSpec back{};
  ASSERT_EQ(noErr, TBLoadFSSpec(stored, &back));
  EXPECT_EQ(spec.vRefNum, back.vRefNum);
  EXPECT_EQ(spec.parID, back.parID);
  EXPECT_EQ(0, std::memcmp(spec.name, back.name, sizeof spec.name));
  // Byte 6 is the name's length. Of 70 bytes, 63 remain after it, so 64 is the first length that
  // cannot fit.
  stored[6] = 64;
  FSSpec untouched{};
  EXPECT_EQ(bdNamErr, TBLoadFSSpec(stored, &untouched));
  EXPECT_EQ(0, untouched.parID);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Alias files are symbolic links; alias records hold a path.
#include "FilesTestSupport.h"

#include <toolbox/Aliases.h>
#include <toolbox/Endian.h>
#include <toolbox/Memory.h>

#include <filesystem>

using filestest::PathOf;
using filestest::SpecOf;

namespace {

namespace fs = std::filesystem;

// Tests that links on disk act as alias files and that alias records find their item by a stored
// path. SetUp lays out a file, a folder and links to them, plus a link to a link, a dangling link
// and a two-link loop. The tests resolve these through FSSpecs and compare the result as paths.
// The root is made canonical first, so that a link in the temporary path itself cannot make equal
// places compare unequal.
class Aliases : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    dir_ = fs::canonical(root_.path()).string();
    root_.WriteFile("target.icc", "profile");
    fs::create_directories(dir_ + "/Folder");
    // Relative and absolute link texts are both covered: this one is read from the link's own
    // folder, the next from the file system root.
    fs::create_symlink("target.icc", dir_ + "/to file");
    fs::create_symlink(dir_ + "/Folder", dir_ + "/to folder");
    fs::create_symlink("to file", dir_ + "/to link");
    fs::create_symlink("nowhere", dir_ + "/dangling");
    fs::create_symlink("loop b", dir_ + "/loop a");
    fs::create_symlink("loop a", dir_ + "/loop b");
  }
  std::string dir_;
};

TEST_F(Aliases, LinksResolveToTheirTargets) {
  struct Case {
    std::string link;
    Boolean chains;
    std::string target;
    bool isFolder;
  };
  const Case cases[] = {
      {"to file", true, "target.icc", false},
      {"to folder", true, "Folder", true},
      {"to link", true, "target.icc", false},
      {"to link", false, "to file", false},
  };
  for (const Case& c : cases) {
    FSSpec spec = SpecOf(dir_ + "/" + c.link);
    // Both results start as the opposite of what is expected, so a call that leaves them unset
    // fails the test.
    Boolean isFolder = !c.isFolder, wasAliased = false;
    ASSERT_EQ(noErr, ResolveAliasFile(&spec, c.chains, &isFolder, &wasAliased)) << c.link;
    EXPECT_TRUE(wasAliased);
    EXPECT_EQ(c.isFolder, bool(isFolder)) << c.link;
    // With chains false, "to link" stops one step on, at "to file"; with chains true it goes
    // through to target.icc.
    EXPECT_EQ(dir_ + "/" + c.target, PathOf(spec)) << c.link;
  }
}

TEST_F(Aliases, PlainItemsStayAndBrokenLinksFail) {
  FSSpec spec = SpecOf(dir_ + "/target.icc");
  Boolean isFolder = true, wasAliased = true;
  ASSERT_EQ(noErr, ResolveAliasFile(&spec, true, &isFolder, &wasAliased));
  EXPECT_FALSE(wasAliased);
  EXPECT_FALSE(isFolder);
  EXPECT_EQ(dir_ + "/target.icc", PathOf(spec));
  // "loop a" leads to "loop b" and back, so resolving has to give up; it reports the same error as
  // a missing target.
  for (const char* broken : {"dangling", "loop a"}) {
    FSSpec link = SpecOf(dir_ + "/" + broken);
    EXPECT_EQ(fnfErr, ResolveAliasFile(&link, true, &isFolder, &wasAliased)) << broken;
  }
}

TEST_F(Aliases, LinksShowAsAliasFiles) {
  FSSpec spec = SpecOf(dir_ + "/to folder");
  FInfo info{};
  ASSERT_EQ(noErr, FSpGetFInfo(&spec, &info));
  EXPECT_TRUE(info.fdFlags & kIsAlias);
}

TEST_F(Aliases, RecordsFindTheirItemAgain) {
  const FSSpec file = SpecOf(dir_ + "/target.icc");
  AliasHandle alias = nullptr;
  ASSERT_EQ(noErr, NewAlias(nullptr, &file, &alias));
  ASSERT_NE(nullptr, alias);
  const auto h = reinterpret_cast<Handle>(alias);
  const std::string path = dir_ + "/target.icc";
  // The record is a 10-byte big-endian header and then the path without a terminator: user type at
  // 0 (4 bytes), record size at 4, version at 6, path length at 8.
  ASSERT_EQ(Size(10 + path.size()), GetHandleSize(h));
  EXPECT_EQ(0u, be::Get32(*h));  // user type
  EXPECT_EQ(10 + path.size(), be::Get16(*h + 4));
  EXPECT_EQ(1, be::Get16(*h + 6));
  EXPECT_EQ(path.size(), be::Get16(*h + 8));
  EXPECT_EQ(path, std::string(*h + 10, path.size()));

  FSSpec found{};
  Boolean changed = true;
  ASSERT_EQ(noErr, ResolveAlias(nullptr, alias, &found, &changed));
  EXPECT_FALSE(changed);
  EXPECT_EQ(path, PathOf(found));

  // The item went away: its spec is still given, with fnfErr.
  fs::rename(path, dir_ + "/moved.icc");
  // Cleared so that the name checked below can come only from the failing call.
  found = FSSpec{};
  EXPECT_EQ(fnfErr, ResolveAlias(nullptr, alias, &found, nullptr));
  EXPECT_EQ("target.icc", filestest::Text(found.name));
  DisposeHandle(h);
}

TEST_F(Aliases, DamagedRecordsAreRefused) {
  const FSSpec file = SpecOf(dir_ + "/target.icc");
  AliasHandle alias = nullptr;
  ASSERT_EQ(noErr, NewAlias(nullptr, &file, &alias));
  const auto h = reinterpret_cast<Handle>(alias);
  const Size size = GetHandleSize(h);
  struct Case {
    const char* name;
    std::size_t at;
    UInt16 value;
  } cases[] = {
      {"record longer than its block", 4, UInt16(size + 1)},
      {"unknown version", 6, 2},
      {"path beyond the record", 8, UInt16(size - 9)},
      {"empty path", 8, 0},
  };
  for (const Case& c : cases) {
    Handle copy = h;
    // HandToHand replaces the handle with a copy, so each case damages a fresh record and h stays
    // whole.
    ASSERT_EQ(noErr, HandToHand(&copy));
    be::Put16(*copy + c.at, c.value);
    FSSpec found{};
    EXPECT_EQ(paramErr, ResolveAlias(nullptr, reinterpret_cast<AliasHandle>(copy), &found, nullptr)) << c.name;
    DisposeHandle(copy);
  }
  // Nine bytes cut the header itself short, before the path length is complete.
  SetHandleSize(h, 9);
  FSSpec found{};
  EXPECT_EQ(paramErr, ResolveAlias(nullptr, alias, &found, nullptr));
  EXPECT_EQ(paramErr, ResolveAlias(nullptr, nullptr, &found, nullptr));
  DisposeHandle(h);

  const FSSpec lost{kTBVolumeRefNum, 0x7FFFFFF0, {1, 'x'}};  // a directory ID never handed out
  EXPECT_NE(noErr, NewAlias(nullptr, &lost, &alias));
  // alias still held the disposed handle's value, so this passes only if the failed call clears
  // it.
  EXPECT_EQ(nullptr, alias);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Symbolic links the File Manager follows itself: resolved as realpath()
// resolves them, except another user's link in a shared folder, which is
// refused wherever the suite would follow it (a folder's path, a file to
// replace, a file to open for writing or make) and leaves what it names
// untouched; and any other item of another user's in a shared folder, which
// is neither read, written, gone into, renamed nor removed.
#include <toolbox/Files.h>
#include <toolbox/Folders.h>

#include <gtest/gtest.h>
#include <testsupport/TempRoot.h>

#include "FilesTestSupport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::TempRootTest;

class Links : public TempRootTest {
 protected:
  void Link(const std::string& target, const std::string& relative) const {
    ASSERT_EQ(symlink(target.c_str(), root_.Join(relative).c_str()), 0) << relative;
  }
  static std::string RealPath(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : std::string();
  }
};

// Links relative and absolute, chains, "." and "..": ".." after a link
// steps up from where the link leads, as the kernel walks a path.
TEST_F(Links, ResolvedAsRealpathResolves) {
  root_.WriteFile("a/b/file", "x");
  ASSERT_EQ(mkdir(root_.Join("c").c_str(), 0755), 0);
  Link("a/b", "tob");
  Link(root_.Join("tob"), "chain");
  Link("../a", "c/up");
  Link("b/file", "a/tofile");
  for (const char* relative :
       {"tob", "chain", "chain/file", "chain/../b/./file", "c/up/b", "c/up/tofile", "tob/..", "c/../chain//file"}) {
    const std::string path = root_.Join(relative);
    std::string resolved;
    ASSERT_EQ(TBResolvePath(path.c_str(), false, &resolved), noErr) << relative;
    EXPECT_EQ(resolved, RealPath(path)) << relative;
  }
  std::string resolved;
  EXPECT_EQ(TBResolvePath(root_.Join("missing/x").c_str(), false, &resolved), fnfErr);
  EXPECT_EQ(TBResolvePath(root_.Join("a/b/file/x").c_str(), false, &resolved), dirNFErr);
  Link("loop2", "loop1");
  Link("loop1", "loop2");
  EXPECT_EQ(TBResolvePath(root_.Join("loop1").c_str(), false, &resolved), linkLoopErr);
}

// Who may have a link in a shared folder followed: the kernel's rule for
// folders writable by all with the sticky bit (fs.protected_symlinks), kept
// whatever the machine's setting. Ownership is given with lchown, so the
// cases need root; another user is a user ID with no account.
TEST_F(Links, AnotherUsersLinkInASharedFolderIsNotFollowed) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a link to another user needs root";
  constexpr uid_t kMe = 0, kOther = 54321;
  const struct {
    const char* name;
    mode_t folderMode;
    uid_t folderOwner, linkOwner;
    bool followed;
  } cases[] = {
      {"another user's link in a shared folder", 01777, kMe, kOther, false},
      {"the folder owner's link in their shared folder", 01777, kOther, kOther, true},
      {"my link in a shared folder of another", 01777, kOther, kMe, true},
      {"another user's link in a folder writable by all, not sticky", 0777, kMe, kOther, true},
      {"another user's link in a sticky folder not writable by all", 01775, kMe, kOther, true},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string shared = root_.Join("shared" + std::to_string(++n));
    const std::string elsewhere = root_.Join("elsewhere" + std::to_string(n));
    ASSERT_EQ(mkdir(shared.c_str(), 0700), 0);
    ASSERT_EQ(chmod(shared.c_str(), c.folderMode), 0);
    ASSERT_EQ(chown(shared.c_str(), c.folderOwner, 0), 0);
    root_.WriteFile("elsewhere" + std::to_string(n) + "/important.conf", "keep");
    const std::string file = shared + "/scan.tif", dangling = shared + "/dang.tif", folder = shared + "/sub";
    ASSERT_EQ(symlink((elsewhere + "/important.conf").c_str(), file.c_str()), 0);
    ASSERT_EQ(symlink((elsewhere + "/new.conf").c_str(), dangling.c_str()), 0);
    ASSERT_EQ(symlink(elsewhere.c_str(), folder.c_str()), 0);
    for (const std::string& link : {file, dangling, folder}) ASSERT_EQ(lchown(link.c_str(), c.linkOwner, 0), 0);

    const OSErr expected = c.followed ? noErr : linkRefusedErr;
    std::string resolved;
    EXPECT_EQ(TBResolvePath(folder.c_str(), false, &resolved), expected);
    FSSpec inside{};
    EXPECT_EQ(PathToFSSpec((folder + "/x.tif").c_str(), &inside), c.followed ? fnfErr : linkRefusedErr);
    EXPECT_EQ(TBCheckReplaceable(file.c_str()), expected);
    EXPECT_EQ(TBCheckReplaceable(dangling.c_str()), expected);
    // Opens that write or create (a lock) follow the same rule, whatever the
    // kernel's own protection of links; a refusal for a reader with no
    // words of its own is said once, naming the link.
    testing::internal::CaptureStderr();
    const std::pair<std::string, int> opens[] = {
        {file, O_RDWR}, {dangling, O_RDWR | O_CREAT}, {dangling, O_RDWR | O_CREAT}};
    for (const auto& [link, flags] : opens) {
      int fd = -1;
      EXPECT_EQ(TBOpenRegularFile(link.c_str(), flags, 0600, &fd, TBFolderInPlace::kSaid), expected) << link;
      EXPECT_EQ(fd >= 0, c.followed) << link;
      if (fd >= 0) close(fd);
    }
    const auto said = [](const std::string& link) {
      return std::string(program_invocation_short_name) + ": \"" + link +
             "\" goes through another user's symbolic link in a shared folder (one anyone may write, such as "
             "/tmp): it is neither read nor written\n";
    };
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.followed ? std::string() : said(file) + said(dangling));
    EXPECT_EQ(std::filesystem::exists(elsewhere + "/new.conf"), c.followed) << "made by a creating open";
    EXPECT_EQ(TBReplaceFile(file.c_str(), "scan", 4), expected);
    EXPECT_EQ(TBReplaceFile(dangling.c_str(), "scan", 4), expected);
    EXPECT_EQ(root_.ReadFile("elsewhere" + std::to_string(n) + "/important.conf"), c.followed ? "scan" : "keep");
    EXPECT_EQ(std::filesystem::exists(elsewhere + "/new.conf"), c.followed);
    // The links themselves stay, whatever was written through them.
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_TRUE(std::filesystem::is_symlink(dangling));
  }
}

// Who may have any other item in a shared folder used: the same rule for a
// file, a folder and a FIFO, kept for every use, the ones the kernel's
// protections never meet (a read, a rename, a removal, a folder made or
// gone into) too. Giving an item to another user needs root.
TEST_F(Links, AnotherUsersItemInASharedFolderIsNeitherUsedNorChanged) {
  if (geteuid() != 0) GTEST_SKIP() << "giving an item to another user needs root";
  constexpr uid_t kMe = 0, kOther = 54321;
  const struct {
    const char* name;
    mode_t folderMode;
    uid_t folderOwner, itemOwner;
    bool used;
  } owners[] = {
      {"another user's item in a shared folder", 01777, kMe, kOther, false},
      {"the folder owner's item in their shared folder", 01777, kOther, kOther, true},
      {"my item in a shared folder of another", 01777, kOther, kMe, true},
      {"another user's item in a folder writable by all, not sticky", 0777, kMe, kOther, true},
      {"another user's item in a sticky folder not writable by all", 01775, kMe, kOther, true},
      // Root's run for a person whose folders it was given (sudo keeping HOME).
      {"the person's item in their own folder", 0755, kOther, kOther, true},
      {"root's own item in the person's folder", 0755, kOther, kMe, true},
  };
  enum class Kind { kFile, kFolder, kFifo };
  int n = 0;
  for (const auto& c : owners) {
    for (const Kind kind : {Kind::kFile, Kind::kFolder, Kind::kFifo}) {
      const std::string shared = root_.Join("shared" + std::to_string(++n)), item = shared + "/item";
      SCOPED_TRACE(std::string(c.name) + ", kind " + std::to_string(int(kind)));
      ASSERT_EQ(mkdir(shared.c_str(), 0700), 0);
      ASSERT_EQ(chmod(shared.c_str(), c.folderMode), 0);
      ASSERT_EQ(chown(shared.c_str(), c.folderOwner, 0), 0);
      if (kind == Kind::kFile) root_.WriteFile("shared" + std::to_string(n) + "/item", "theirs");
      if (kind == Kind::kFolder) ASSERT_EQ(mkdir(item.c_str(), 0777), 0);
      if (kind == Kind::kFifo) ASSERT_EQ(mkfifo(item.c_str(), 0666), 0);
      ASSERT_EQ(chown(item.c_str(), c.itemOwner, 0), 0);
      const OSErr refused = c.used ? noErr : fileRefusedErr;
      const FSSpec spec = filestest::SpecOf(item);
      int fd = -1;
      switch (kind) {
        case Kind::kFile: {
          std::vector<unsigned char> bytes;
          EXPECT_EQ(TBReadRegularFile(item.c_str(), 100, &bytes), refused);
          EXPECT_EQ(TBOpenRegularFile(item.c_str(), O_RDWR, 0, &fd), refused);
          if (fd >= 0) close(fd);
          EXPECT_EQ(TBReplaceFile(item.c_str(), "mine", 4), refused);
          EXPECT_EQ(root_.ReadFile("shared" + std::to_string(n) + "/item"), c.used ? "mine" : "theirs");
          break;
        }
        case Kind::kFolder: {
          // Neither gone into nor made in, by an open, a look-up or the
          // Folder Manager making the folders of a home placed there.
          testing::internal::CaptureStderr();
          EXPECT_EQ(TBOpenRegularFile((item + "/new").c_str(), O_RDWR | O_CREAT, 0600, &fd, TBFolderInPlace::kSaid),
                    refused);
          EXPECT_EQ(testing::internal::GetCapturedStderr(),
                    c.used ? std::string()
                           : std::string(program_invocation_short_name) + ": \"" + item + "/new\" lies in \"" + item +
                                 "\", another user's folder in a shared folder (one anyone may write, such as /tmp): "
                                 "it is neither read nor written\n");
          if (fd >= 0) close(fd);
          FSSpec inside{};
          EXPECT_EQ(PathToFSSpec((item + "/x").c_str(), &inside), c.used ? fnfErr : refused);
          ASSERT_EQ(setenv("SUITE_HOME", (item + "/home").c_str(), 1), 0);
          SInt16 vRefNum = 0;
          SInt32 dirID = 0;
          EXPECT_EQ(FindFolder(kUserDomain, kPreferencesFolderType, kCreateFolder, &vRefNum, &dirID), refused);
          ASSERT_EQ(setenv("SUITE_HOME", root_.path().c_str(), 1), 0);
          EXPECT_EQ(std::filesystem::exists(item + "/home"), c.used);
          EXPECT_EQ(std::filesystem::exists(item + "/new"), c.used);
          if (c.used) std::filesystem::remove_all(item + "/home");
          if (c.used) std::filesystem::remove(item + "/new");
          break;
        }
        case Kind::kFifo:
          // Looked at, never waited on: refused as a FIFO only when it may
          // be used at all.
          EXPECT_EQ(TBOpenRegularFile(item.c_str(), O_RDONLY, 0, &fd), c.used ? notAFileErr : refused);
          EXPECT_EQ(TBReplaceFile(item.c_str(), "mine", 4), c.used ? notAFileErr : refused);
          break;
      }
      FSSpec renamed = spec;
      EXPECT_EQ(FSpRename(&spec, filestest::PStr("renamed")), refused);
      if (c.used) renamed = filestest::SpecOf(shared + "/renamed");
      EXPECT_EQ(FSpDelete(&renamed), refused);
      struct stat st {};
      EXPECT_EQ(lstat(item.c_str(), &st) == 0, !c.used) << "kept where refused, else renamed and removed";
    }
  }
}

}  // namespace

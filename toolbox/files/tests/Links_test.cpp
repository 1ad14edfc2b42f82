// SPDX-License-Identifier: GPL-3.0-or-later
// Symbolic links the File Manager follows itself: resolved as realpath()
// resolves them, except another user's link in a shared folder, which is
// refused wherever the suite would follow it (a folder's path, a file to
// replace, a file to open for writing or make) and leaves what it names
// untouched.
#include <toolbox/Files.h>

#include <gtest/gtest.h>
#include <testsupport/TempRoot.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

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

}  // namespace

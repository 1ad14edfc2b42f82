// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file replacement: a new file, a replaced one, and a failure that
// must leave everything as it was.
#include <toolbox/Files.h>

#include <gtest/gtest.h>
#include <testsupport/TempRoot.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

class Replace : public testsupport::TempRootTest {
 protected:
  // The names in the root, so that a temporary left behind shows.
  std::size_t ItemsInRoot() const {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(root_.path())) ++n;
    return n;
  }
};

// A file that replaces nothing is created as any new file is: the umask
// decides its mode.
TEST_F(Replace, NewFileTakesTheModeTheUmaskAllows) {
  const mode_t saved = umask(077);
  const std::string path = root_.Join("new.bin");
  OSErr err = TBReplaceFile(path.c_str(), "abc", 3);
  umask(saved);
  ASSERT_EQ(err, noErr);
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(root_.ReadFile("new.bin"), "abc");
}

TEST_F(Replace, ReplacementKeepsTheOldModeAndGivesAnOpenDescriptor) {
  root_.WriteFile("f.bin", "old contents");
  const std::string path = root_.Join("f.bin");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  int fd = -1;
  ASSERT_EQ(TBReplaceFile(path.c_str(), "new", 3, &fd), noErr);
  ASSERT_GE(fd, 0);
  char back[8] = {};
  EXPECT_EQ(pread(fd, back, sizeof back, 0), 3);
  EXPECT_EQ(std::string(back), "new");
  close(fd);
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(ItemsInRoot(), 1u);
}

TEST_F(Replace, FailureLeavesNoTemporaryAndTheTargetAlone) {
  const std::string folder = root_.Join("folder");
  root_.WriteFile("folder/inside", "kept");
  int fd = 7;
  EXPECT_NE(TBReplaceFile(folder.c_str(), "x", 1, &fd), noErr);
  EXPECT_EQ(fd, -1);
  EXPECT_EQ(root_.ReadFile("folder/inside"), "kept");
  EXPECT_EQ(ItemsInRoot(), 1u);
  EXPECT_EQ(TBReplaceFile(root_.Join("missing/f").c_str(), "x", 1), fnfErr);
  EXPECT_EQ(TBReplaceFile(nullptr, "x", 1), paramErr);
}

// In steps the old file stays whole until the commit; an abandoned
// replacement leaves only the old file.
TEST_F(Replace, StepsKeepTheOldFileUntilTheCommit) {
  root_.WriteFile("f.bin", "old");
  const std::string path = root_.Join("f.bin");
  TBFileReplacement r;
  ASSERT_EQ(TBBeginReplacement(path.c_str(), &r), noErr);
  ASSERT_EQ(write(r.fd, "new", 3), 3);
  EXPECT_EQ(root_.ReadFile("f.bin"), "old");
  TBAbandonReplacement(&r);
  EXPECT_EQ(r.fd, -1);
  EXPECT_EQ(root_.ReadFile("f.bin"), "old");
  EXPECT_EQ(ItemsInRoot(), 1u);

  ASSERT_EQ(TBBeginReplacement(path.c_str(), &r), noErr);
  ASSERT_EQ(write(r.fd, "newer", 5), 5);
  ASSERT_EQ(TBCommitReplacement(&r), noErr);
  EXPECT_EQ(r.fd, -1);
  EXPECT_EQ(root_.ReadFile("f.bin"), "newer");
  EXPECT_EQ(ItemsInRoot(), 1u);
  EXPECT_EQ(TBCommitReplacement(&r), paramErr);
}

// Only a temporary a replacement made, and a process no longer running
// left, is removed as left behind: a file of the same shape of a name,
// unmarked or naming another process, is someone's own and stays. A file
// written whole carries no mark.
TEST_F(Replace, OnlyMarkedTemporariesOfEndedProcessesAreRemoved) {
  const std::string path = root_.Join("scan.tif");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    TBFileReplacement left;
    _exit(TBBeginReplacement(path.c_str(), &left) == noErr ? 0 : 1);
  }
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_EQ(status, 0);
  // Its counter goes on from this process's replacements before the fork.
  std::string left;
  for (const auto& e : std::filesystem::directory_iterator(root_.path()))
    if (e.path().filename().string().rfind("scan.tif." + std::to_string(child) + ".", 0) == 0)
      left = e.path().filename().string();
  ASSERT_FALSE(left.empty()) << "no temporary was left";
  // The user's files: shapes of a temporary's name, one of them marked
  // with a process other than the one its name gives.
  root_.WriteFile("budget.2023.12.tmp", "data");
  root_.WriteFile("notes.77777.0.tmp", "x");
  root_.WriteFile("copy." + std::to_string(child) + ".1.tmp", "mine");
  const std::string other = "77777";
  ASSERT_EQ(setxattr(root_.Join("copy." + std::to_string(child) + ".1.tmp").c_str(), "user.suite.temporaryof",
                     other.data(), other.size(), 0),
            0);
  EXPECT_EQ(TBRemoveLeftTemporaries(root_.path().c_str()), 1);
  EXPECT_FALSE(std::filesystem::exists(root_.Join(left)));
  EXPECT_EQ(root_.ReadFile("budget.2023.12.tmp"), "data");
  EXPECT_EQ(root_.ReadFile("notes.77777.0.tmp"), "x");
  EXPECT_EQ(root_.ReadFile("copy." + std::to_string(child) + ".1.tmp"), "mine");

  ASSERT_EQ(TBReplaceFile(path.c_str(), "whole", 5), noErr);
  EXPECT_LT(getxattr(path.c_str(), "user.suite.temporaryof", nullptr, 0), 0);
}

// A name a killed run reserved and never wrote is free again for its user
// alone: another user's empty file carrying such a mark (anyone may mark a
// file of theirs) stays theirs, mark and all. Giving the file to another
// user needs root.
TEST_F(Replace, OnlyTheUsersOwnAbandonedReservationIsTakenBack) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  const std::string mine = root_.Join("mine.tif"), theirs = root_.Join("theirs.tif");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(TBReserveName(mine.c_str()) == 0 && TBReserveName(theirs.c_str()) == 0 ? 0 : 1);
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(chown(theirs.c_str(), 54321, 54321), 0);

  EXPECT_TRUE(TBNameAbandoned(mine.c_str()));
  EXPECT_FALSE(TBNameAbandoned(theirs.c_str()));
  EXPECT_FALSE(TBReclaimAbandonedName(theirs.c_str()));
  char mark[24]{};
  const ssize_t size = getxattr(theirs.c_str(), "user.suite.reservedby", mark, sizeof mark);
  EXPECT_EQ(std::string(mark, std::size_t(std::max<ssize_t>(size, 0))), std::to_string(child));
  EXPECT_TRUE(TBReclaimAbandonedName(mine.c_str()));
}

// Another user's file in a shared folder (writable by all, with the sticky
// bit, as /tmp) is never replaced, by root neither, as the kernel's
// fs.protected_regular refuses to open it for writing: refused before the
// work (the check) and at the replacement, and a file of theirs that came at
// the name while a replacement was being written is kept, the replacement
// failing. Ownership is given with chown, so the cases need root; another
// user is a user ID with no account.
TEST_F(Replace, AnotherUsersFileInASharedFolderIsNotReplaced) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  constexpr uid_t kMe = 0, kOther = 54321;
  const struct {
    const char* name;
    mode_t folderMode;
    uid_t folderOwner, fileOwner;
    bool replaced;
  } cases[] = {
      {"another user's file in a shared folder", 01777, kMe, kOther, false},
      {"the folder owner's file in their shared folder", 01777, kOther, kOther, true},
      {"my file in a shared folder of another", 01777, kOther, kMe, true},
      {"another user's file in a folder writable by all, not sticky", 0777, kMe, kOther, true},
      {"another user's file in a sticky folder not writable by all", 01775, kMe, kOther, true},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = "shared" + std::to_string(++n);
    root_.WriteFile(folder + "/theirs.tif", "theirs");
    const std::string shared = root_.Join(folder), file = shared + "/theirs.tif", late = shared + "/late.tif";
    ASSERT_EQ(chmod(shared.c_str(), c.folderMode), 0);
    ASSERT_EQ(chown(shared.c_str(), c.folderOwner, 0), 0);
    ASSERT_EQ(chmod(file.c_str(), 0666), 0);
    ASSERT_EQ(chown(file.c_str(), c.fileOwner, 0), 0);

    const OSErr expected = c.replaced ? noErr : fileRefusedErr;
    EXPECT_EQ(TBCheckReplaceable(file.c_str()), expected);
    EXPECT_EQ(TBReplaceFile(file.c_str(), "scan", 4), expected);
    EXPECT_EQ(root_.ReadFile(folder + "/theirs.tif"), c.replaced ? "scan" : "theirs");

    // The name was free when the replacement began.
    TBFileReplacement r;
    ASSERT_EQ(TBBeginReplacement(late.c_str(), &r), noErr);
    ASSERT_EQ(write(r.fd, "scan", 4), 4);
    root_.WriteFile(folder + "/late.tif", "theirs");
    ASSERT_EQ(chown(late.c_str(), c.fileOwner, 0), 0);
    EXPECT_EQ(TBCommitReplacement(&r), expected);
    EXPECT_EQ(r.fd, -1);
    EXPECT_EQ(root_.ReadFile(folder + "/late.tif"), c.replaced ? "scan" : "theirs");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared), std::filesystem::directory_iterator()), 2);
  }
}

}  // namespace

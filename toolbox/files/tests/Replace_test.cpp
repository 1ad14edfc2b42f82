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
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

// A process number that names no running process: a child's, once it ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = -1;
  waitpid(child, &status, 0);
  return child;
}

std::string MarkOf(const std::string& path) {
  char mark[256]{};
  const ssize_t size = getxattr(path.c_str(), "user.suite.reservedby", mark, sizeof mark);
  return std::string(mark, std::size_t(std::max<ssize_t>(size, 0)));
}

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
  // A temporary of a process on another machine sharing the folder.
  const std::string far = "far." + std::to_string(child) + ".0.tmp",
                    farMark = std::to_string(child) + " 00000000-1111-2222-3333-444444444444 1 - other-host";
  root_.WriteFile(far, "theirs");
  ASSERT_EQ(setxattr(root_.Join(far).c_str(), "user.suite.temporaryof", farMark.data(), farMark.size(), 0), 0);
  EXPECT_EQ(TBRemoveLeftTemporaries(root_.path().c_str()), 1);
  EXPECT_EQ(root_.ReadFile(far), "theirs");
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
  const std::string mark = MarkOf(theirs);
  EXPECT_EQ(mark.substr(0, mark.find(' ')), std::to_string(child));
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

// Several runs that find one abandoned name at once: exactly one takes it
// back, and the name then carries its mark. The runs are threads here, each
// with a descriptor of its own, as processes have.
TEST_F(Replace, AnAbandonedNameIsTakenBackByOneOfTheRunsRacingForIt) {
  constexpr int kRunners = 4, kRounds = 200;
  const std::string path = root_.Join("race.tif");
  ASSERT_EQ(TBReserveName(path.c_str()), 0);
  std::string mark = MarkOf(path);
  mark.replace(0, mark.find(' '), std::to_string(EndedProcess()));
  for (int round = 0; round < kRounds; ++round) {
    ASSERT_EQ(setxattr(path.c_str(), "user.suite.reservedby", mark.data(), mark.size(), 0), 0);
    ASSERT_TRUE(TBNameAbandoned(path.c_str()));
    std::atomic<int> ready{0}, took{0};
    std::vector<std::thread> runners;
    for (int k = 0; k < kRunners; ++k)
      runners.emplace_back([&] {
        for (++ready; ready < kRunners;) std::this_thread::yield();
        if (TBReclaimAbandonedName(path.c_str())) ++took;
      });
    for (std::thread& t : runners) t.join();
    ASSERT_EQ(took, 1) << "round " << round;
    EXPECT_FALSE(TBNameAbandoned(path.c_str()));
  }
}

// A mark says where its process runs: a process of another machine sharing
// the folder, or of another namespace here, is never taken for gone; one of
// this machine before it last started is. A mark of the process number
// alone, as older builds wrote, is read as before.
TEST_F(Replace, OnlyAReservationOfAProcessKnownGoneHereIsTakenBack) {
  const std::string own = root_.Join("own.tif");
  ASSERT_EQ(TBReserveName(own.c_str()), 0);
  const std::string mine = MarkOf(own);
  // PID BOOT PIDNS MACHINE HOSTNAME
  std::vector<std::string> field;
  for (std::size_t from = 0, k = 0; k < 5; ++k) {
    const std::size_t end = k == 4 ? mine.size() : mine.find(' ', from);
    ASSERT_NE(end, std::string::npos) << mine;
    field.push_back(mine.substr(from, end - from));
    from = end + 1;
  }
  ASSERT_EQ(field[0], std::to_string(getpid()));
  const std::string ended = std::to_string(EndedProcess()), running = std::to_string(getppid());
  const std::string otherBoot = "00000000-1111-2222-3333-444444444444";
  const struct {
    std::string mark;
    bool takenBack;
  } kCases[] = {
      {ended + " " + field[1] + " " + field[2] + " " + field[3] + " " + field[4], true},
      {ended, true},
      {running + " " + field[1] + " " + field[2] + " " + field[3] + " " + field[4], false},
      {running, false},
      // Another machine: its own boot, identity and name.
      {ended + " " + otherBoot + " " + field[2] + " 0123456789abcdef0123456789abcdef other-host", false},
      // Another machine with this one's identity (a copied system): its name tells.
      {ended + " " + otherBoot + " " + field[2] + " " + field[3] + " other-host", false},
      // Another process-number namespace of this machine.
      {ended + " " + field[1] + " 1 " + field[3] + " " + field[4], false},
      // This machine before it last started: every process of then is gone
      // (where the machine has an identity to tell it by).
      {running + " " + otherBoot + " " + field[2] + " " + field[3] + " " + field[4], field[3] != "-"},
      {ended + " " + field[1] + " " + field[2], false},
      {"x" + ended, false},
  };
  int n = 0;
  for (const auto& c : kCases) {
    const std::string path = root_.Join("case" + std::to_string(n++) + ".tif");
    root_.WriteFile(path.substr(root_.path().size() + 1), "");
    ASSERT_EQ(setxattr(path.c_str(), "user.suite.reservedby", c.mark.data(), c.mark.size(), 0), 0);
    EXPECT_EQ(TBNameAbandoned(path.c_str()), c.takenBack) << c.mark;
    EXPECT_EQ(TBReclaimAbandonedName(path.c_str()), c.takenBack) << c.mark;
    EXPECT_EQ(MarkOf(path), c.takenBack ? mine : c.mark);
  }
}

}  // namespace

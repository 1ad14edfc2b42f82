// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file replacement: a new file, a replaced one, and a failure that
// must leave everything as it was.
#include <toolbox/Files.h>

#include <gtest/gtest.h>
#include <testsupport/TempRoot.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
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

// Root meets files' and folders' modes as another user does: the
// capabilities that pass over them are dropped (in a child that ends
// after). Nothing to do for another user.
bool MeetModes() {
  if (geteuid() != 0) return true;
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3]{};
  if (syscall(SYS_capget, &header, caps) != 0) return false;
  caps[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
  return syscall(SYS_capset, &header, caps) == 0;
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

// The names this user's runs reserved and left empty when they were killed
// are taken back from a folder, whichever name the run writes itself: only
// an empty regular file of this user whose mark names a process known gone
// here. A run's own, one written whole, an empty file nobody marked, a
// reservation of another machine's run, my link to one elsewhere and a FIFO
// (never opened) stay, and another user's does too (giving it needs root).
TEST_F(Replace, TheEmptyNamesKilledRunsReservedAreTakenBackFromTheirFolder) {
  const std::string folder = root_.Join("scans"), elsewhere = root_.Join("elsewhere");
  std::filesystem::create_directories(folder);
  std::filesystem::create_directories(elsewhere);
  ASSERT_EQ(TBReserveName((folder + "/running.tif").c_str()), 0);
  const std::string running = MarkOf(folder + "/running.tif");
  std::string ended = running;
  ended.replace(0, ended.find(' '), std::to_string(EndedProcess()));
  const std::string far = ended.substr(0, ended.find(' ')) + " 00000000-1111-2222-3333-444444444444 1 - other-host";
  const auto reserved = [](const std::string& path, const std::string& mark, const char* contents) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr) << path;
    std::fputs(contents, f);
    std::fclose(f);
    ASSERT_EQ(setxattr(path.c_str(), "user.suite.reservedby", mark.data(), mark.size(), 0), 0) << path;
  };
  reserved(folder + "/killed_1.tif", ended, "");
  reserved(folder + "/written.tif", ended, "whole");
  reserved(folder + "/far.tif", far, "");
  reserved(elsewhere + "/linked.tif", ended, "");
  root_.WriteFile("scans/unmarked.tif", "");
  ASSERT_EQ(symlink((elsewhere + "/linked.tif").c_str(), (folder + "/link.tif").c_str()), 0);
  ASSERT_EQ(mkfifo((folder + "/fifo.tif").c_str(), 0600), 0);
  std::vector<std::string> kept = {"far.tif", "fifo.tif", "link.tif", "running.tif", "unmarked.tif", "written.tif"};
  if (geteuid() == 0) {
    reserved(folder + "/theirs.tif", ended, "");
    ASSERT_EQ(chown((folder + "/theirs.tif").c_str(), 54321, 54321), 0);
    kept.push_back("theirs.tif");
  } else {
    std::printf("not root: another user's reservation is not tried\n");
  }

  EXPECT_EQ(TBRemoveAbandonedReservations(folder.c_str()), 1);
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(folder)) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(left, kept);
  EXPECT_TRUE(std::filesystem::exists(elsewhere + "/linked.tif"));
  EXPECT_EQ(MarkOf(folder + "/running.tif"), running);
}

// What a commit's rename meets, played by the test between the commit's
// look at the name and its rename: an item of another user's made at the
// name first (a file, a symbolic link to a file of theirs, a FIFO), and a
// file system that takes no rename flags.
enum class Theirs { kNothing, kFile, kLink, kFifo, kMyLink };
struct RenameSeam {
  Theirs theirs = Theirs::kNothing;
  bool noFlags = false;
  int renames = 0;
} gSeam;
constexpr uid_t kOther = 54321;

// Makes another user's item of that kind at `name` in folder.
bool MakeTheirs(int folder, const char* name, Theirs kind) {
  unlinkat(folder, name, 0);
  switch (kind) {
    case Theirs::kFile: {
      const int fd = openat(folder, name, O_WRONLY | O_CREAT | O_EXCL, 0644);
      const bool made = fd >= 0 && write(fd, "theirs", 6) == 6 && fchown(fd, kOther, kOther) == 0;
      if (fd >= 0) close(fd);
      return made;
    }
    case Theirs::kLink:
      return symlinkat("their-own.tif", folder, name) == 0 && fchownat(folder, name, kOther, kOther, AT_SYMLINK_NOFOLLOW) == 0;
    case Theirs::kFifo:
      return mkfifoat(folder, name, 0644) == 0 && fchownat(folder, name, kOther, kOther, 0) == 0;
    case Theirs::kMyLink:
      return symlinkat("my-own.tif", folder, name) == 0;
    case Theirs::kNothing:
      break;
  }
  return true;
}

int SeamRename(int folder, const char* from, const char* to, unsigned flags) {
  if (gSeam.renames++ == 0 && !MakeTheirs(folder, to, gSeam.theirs)) return -1;
  if (gSeam.noFlags && flags != 0) {
    errno = EINVAL;
    return -1;
  }
  return renameat2(folder, from, folder, to, flags);
}

// The seam in the commit's place for the length of a test.
struct SeamInPlace {
  SeamInPlace() { TBSetReplacementRenameHook(SeamRename); }
  ~SeamInPlace() { TBSetReplacementRenameHook(nullptr); }
  SeamInPlace(const SeamInPlace&) = delete;
  SeamInPlace& operator=(const SeamInPlace&) = delete;
};

// An item another user makes at the name between the commit's last look
// and its rename (their run writing the same name in a shared folder, or a
// link or FIFO of theirs) is never replaced, root's commit neither: the
// kernel renames a new name only where nothing is there
// (RENAME_NOREPLACE), and an old file by exchange, looking at what came out
// and swapping another's back. A file system that takes no rename flags
// makes a hard link for a new name (which fails as well where something
// came) and renames over an old file. Either way no temporary is left, and
// the file is written when nothing came. Another user's item needs root:
// those cases are skipped elsewhere, and said.
TEST_F(Replace, AnItemMadeAtTheNameBeforeTheRenameIsNotReplaced) {
  const std::string shared = root_.Join("shared");
  ASSERT_EQ(mkdir(shared.c_str(), 0700), 0);
  ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
  const struct {
    const char* name;
    bool old;
    Theirs theirs;
    bool noFlags;
  } cases[] = {
      {"a new name, another user's file made there first", false, Theirs::kFile, false},
      {"my old file, another user's made in its place first", true, Theirs::kFile, false},
      {"a new name without rename flags, another user's file made there first", false, Theirs::kFile, true},
      {"a new name, another user's link made there first", false, Theirs::kLink, false},
      {"my old file, another user's link made in its place first", true, Theirs::kLink, false},
      {"a new name, another user's FIFO made there first", false, Theirs::kFifo, false},
      {"a new name, my own link made there first", false, Theirs::kMyLink, false},
      {"a new name without rename flags, another user's FIFO made there first", false, Theirs::kFifo, true},
      {"a new name", false, Theirs::kNothing, false},
      {"my old file", true, Theirs::kNothing, false},
      {"a new name without rename flags", false, Theirs::kNothing, true},
      {"my old file without rename flags", true, Theirs::kNothing, true},
  };
  const SeamInPlace seam;
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const bool theirs = c.theirs != Theirs::kNothing && c.theirs != Theirs::kMyLink;
    if (theirs && geteuid() != 0) {
      std::printf("not root: \"%s\" is not tried (another user's item needs root)\n", c.name);
      continue;
    }
    const std::string name = "scan" + std::to_string(++n) + ".tif", path = shared + "/" + name;
    if (c.old) root_.WriteFile("shared/" + name, "mine");
    // Where my own link comes, it is replaced, what it names not written.
    if (c.theirs == Theirs::kMyLink) root_.WriteFile("shared/my-own.tif", "mine");
    gSeam = RenameSeam{c.theirs, c.noFlags, 0};
    TBFileReplacement r;
    ASSERT_EQ(TBBeginReplacement(path.c_str(), &r), noErr);
    ASSERT_EQ(write(r.fd, "scan", 4), 4);
    EXPECT_EQ(TBCommitReplacement(&r), theirs ? fileRefusedErr : noErr);
    EXPECT_GE(gSeam.renames, 1) << "the commit renamed through the seam";
    struct stat st {};
    ASSERT_EQ(lstat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, theirs ? kOther : geteuid());
    switch (c.theirs) {
      case Theirs::kLink: EXPECT_EQ(std::filesystem::read_symlink(path), "their-own.tif"); break;
      case Theirs::kFifo: EXPECT_TRUE(S_ISFIFO(st.st_mode)); break;
      default: EXPECT_EQ(root_.ReadFile("shared/" + name), theirs ? "theirs" : "scan");
    }
    if (c.theirs == Theirs::kMyLink) {
      EXPECT_EQ(root_.ReadFile("shared/my-own.tif"), "mine");
      std::filesystem::remove(shared + "/my-own.tif");
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared), std::filesystem::directory_iterator()), 1);
    std::filesystem::remove(path);
  }
}

// A folder that stops taking changes while its file is written (made
// unwritable): the commit fails, and the temporary it cannot remove gives
// its bytes back and keeps its mark, so that the next run there, once the
// folder takes changes again, removes it; the name the run reserved is
// taken back by the next run that chooses it. Root meets the folder's mode
// once it drops the capabilities that pass over modes.
TEST_F(Replace, AFolderMadeUnwritableDuringTheWriteLeavesNoTemporaryBehind) {
  const std::string folder = root_.Join("out"), path = folder + "/scan.tif";
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  const pid_t run = fork();
  ASSERT_GE(run, 0);
  if (run == 0) {
    if (!MeetModes() || TBReserveName(path.c_str()) != 0) _exit(2);
    TBFileReplacement r;
    const std::vector<char> image(1 << 20, 'x');
    if (TBBeginReplacement(path.c_str(), &r) != noErr ||
        write(r.fd, image.data(), image.size()) != ssize_t(image.size()))
      _exit(3);
    chmod(folder.c_str(), 0500);
    _exit(TBCommitReplacement(&r) == permErr && r.fd == -1 ? 0 : 1);
  }
  int status = -1;
  ASSERT_EQ(waitpid(run, &status, 0), run);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(chmod(folder.c_str(), 0700), 0);
  std::uintmax_t left = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder)) left += e.file_size();
  EXPECT_EQ(left, 0u) << "the temporary kept its bytes";
  EXPECT_EQ(TBRemoveLeftTemporaries(folder.c_str()), 1);
  EXPECT_TRUE(TBReclaimAbandonedName(path.c_str()));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

// A folder renamed, or swapped for a link, while its file is written: the
// commit fails (the file goes nowhere its path no longer leads, nor through
// another user's link in a shared folder), and the temporary and the name
// the run reserved go from the folder where it went. Another user's link
// needs root: skipped elsewhere, and said.
TEST_F(Replace, AFolderMovedDuringTheWriteKeepsNothingOfIt) {
  const std::string shared = root_.Join("shared"), elsewhere = root_.Join("elsewhere");
  ASSERT_EQ(mkdir(shared.c_str(), 0700), 0);
  ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
  ASSERT_EQ(mkdir(elsewhere.c_str(), 0700), 0);
  const struct {
    const char* name;
    bool link;
    uid_t linkOwner;
    OSErr expected;
  } cases[] = {
      {"the folder renamed", false, 0, dirNFErr},
      {"the folder swapped for my link to another", true, geteuid(), dirNFErr},
      {"the folder swapped for another user's link", true, kOther, linkRefusedErr},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.linkOwner != geteuid() && geteuid() != 0) {
      std::printf("not root: \"%s\" is not tried (another user's link needs root)\n", c.name);
      continue;
    }
    const std::string folder = shared + "/out" + std::to_string(++n), moved = folder + ".moved";
    const std::string path = folder + "/scan.tif";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(TBReserveName(path.c_str()), 0);
    TBFileReplacement r;
    ASSERT_EQ(TBBeginReplacement(path.c_str(), &r), noErr);
    ASSERT_EQ(write(r.fd, "scan", 4), 4);
    ASSERT_EQ(rename(folder.c_str(), moved.c_str()), 0);
    if (c.link) {
      ASSERT_EQ(symlink(elsewhere.c_str(), folder.c_str()), 0);
      ASSERT_EQ(lchown(folder.c_str(), c.linkOwner, c.linkOwner), 0);
    }
    EXPECT_EQ(TBCommitReplacement(&r), c.expected);
    EXPECT_TRUE(std::filesystem::is_empty(moved));
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include <quasset/WindowedRun.h>

#include <testsupport/ScopedEnv.h>
#include <testsupport/TempRoot.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using testsupport::ScopedEnv;

std::atomic<int> gAsked{0};
void Forward() { ++gAsked; }

// A runtime folder of the person's own, as the system makes it.
std::string RuntimeFolder(const testsupport::TempRoot& root) {
  const std::string folder = root.Join("runtime");
  std::filesystem::create_directories(folder);
  chmod(folder.c_str(), 0700);
  return folder;
}

// The first run on a settings folder answers; a second start on the same
// folder asks it to bring its windows forward (and is told it did), one
// on another folder is a first run of its own, and once the first run has
// ended the next start on its folder is the first again. Nothing is left
// in the runtime folder.
TEST(WindowedRun, ASecondStartOnTheSameSettingsAsksTheFirst) {
  testsupport::TempRoot root;
  const ScopedEnv runtime("XDG_RUNTIME_DIR", RuntimeFolder(root).c_str());
  const std::string settings = root.Join("config"), other = root.Join("other");
  gAsked = 0;
  std::optional<WindowedRun> first;
  first.emplace(settings, Forward);
  ASSERT_EQ(WindowedRun::kFirst, first->role());
  {
    const WindowedRun second(settings, Forward);
    EXPECT_EQ(WindowedRun::kBroughtForward, second.role());
    EXPECT_EQ(1, gAsked.load()) << "the first run was asked once";
    const WindowedRun elsewhere(other, Forward);
    EXPECT_EQ(WindowedRun::kFirst, elsewhere.role()) << "other settings";
  }
  first.reset();
  {
    const WindowedRun again(settings, Forward);
    EXPECT_EQ(WindowedRun::kFirst, again.role()) << "the first run ended";
    EXPECT_EQ(1, gAsked.load());
  }
  EXPECT_TRUE(std::filesystem::is_empty(root.Join("runtime")));
}

// A first run killed with its windows open leaves its socket behind: the
// next start is the first run, and a start after it asks that one.
TEST(WindowedRun, WhatAKilledRunLeftIsTakenOver) {
  testsupport::TempRoot root;
  const ScopedEnv runtime("XDG_RUNTIME_DIR", RuntimeFolder(root).c_str());
  const std::string settings = root.Join("config");
  const pid_t killed = fork();
  ASSERT_GE(killed, 0);
  if (killed == 0) {
    const WindowedRun left(settings, nullptr);
    _exit(left.role() == WindowedRun::kFirst ? 0 : 1);  // no destructor runs
  }
  int status = -1;
  ASSERT_EQ(waitpid(killed, &status, 0), killed);
  ASSERT_EQ(status, 0);
  ASSERT_FALSE(std::filesystem::is_empty(root.Join("runtime")));
  gAsked = 0;
  const WindowedRun first(settings, Forward);
  EXPECT_EQ(WindowedRun::kFirst, first.role());
  const WindowedRun second(settings, Forward);
  EXPECT_EQ(WindowedRun::kBroughtForward, second.role());
  EXPECT_EQ(1, gAsked.load());
}

// A folder for the socket that others may use, or that is not the person's
// (another user's, a link to elsewhere), is refused: whoever else can make
// things there could answer in place of the person's first run.
TEST(WindowedRun, ASocketFolderOthersMayUseShowsNoWindows) {
  testsupport::TempRoot root;
  const std::string open = root.Join("open"), real = RuntimeFolder(root), link = root.Join("link"),
                    theirs = root.Join("theirs");
  std::filesystem::create_directories(open);
  chmod(open.c_str(), 0777);
  std::filesystem::create_directory_symlink(real, link);
  std::filesystem::create_directories(theirs);
  chmod(theirs.c_str(), 0700);
  const bool root_user = geteuid() == 0;
  if (root_user) ASSERT_EQ(chown(theirs.c_str(), 65534, 65534), 0);
  for (const std::string& folder : {open, link, theirs}) {
    if (folder == theirs && !root_user) continue;  // giving a folder away needs root
    const ScopedEnv runtime("XDG_RUNTIME_DIR", folder.c_str());
    const WindowedRun run(root.Join("config"), Forward);
    EXPECT_EQ(WindowedRun::kPlaceNotPrivate, run.role()) << folder;
    EXPECT_EQ(folder, run.place());
  }
  EXPECT_TRUE(std::filesystem::is_empty(real));
  EXPECT_TRUE(std::filesystem::is_empty(open));
}

// Where the system names no runtime folder, the socket goes in a folder of
// the person's own in the temporary folder.
TEST(WindowedRun, WithoutARuntimeFolderOneIsMadeInTheTemporaryFolder) {
  testsupport::TempRoot root;
  const ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr), tmp("TMPDIR", root.path().c_str());
  const std::string place = root.Join("scanner-suite-" + std::to_string(geteuid()));
  {
    const WindowedRun first(root.Join("config"), Forward);
    EXPECT_EQ(WindowedRun::kFirst, first.role());
    EXPECT_EQ(place, first.place());
    struct stat st {};
    ASSERT_EQ(lstat(place.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    const WindowedRun second(root.Join("config"), Forward);
    EXPECT_EQ(WindowedRun::kBroughtForward, second.role());
  }
  std::filesystem::remove(place);
}

// Without a runtime folder, a place in the temporary folder that is not the
// person's own refuses the windows in words, whatever keeps it from being
// used: another user's folder of that name, private (0700) or closed to
// reading (0711), which the person cannot even open, and one that cannot
// be made (the temporary folder is not there). Each is said, naming the
// folder. Being another user needs root: the person is then a user ID
// without an account, who reaches the test's folder through a descriptor
// opened before (its path runs through folders closed to others).
TEST(WindowedRun, APlaceNotThePersonsOwnRefusesTheWindowsInWords) {
  testsupport::TempRoot root;
  const ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
  {
    const std::string missing = root.Join("missing");
    const ScopedEnv tmp("TMPDIR", missing.c_str());
    const WindowedRun run(root.Join("config"), Forward);
    EXPECT_EQ(WindowedRun::kPlaceNotPrivate, run.role());
    EXPECT_EQ("the folder \"" + run.place() +
                  "\" that tells whether Quasset is already open could not be opened (No such file or directory): "
                  "no windows are shown; set XDG_RUNTIME_DIR to a folder of yours that only you may use",
              run.refusal());
  }
  if (geteuid() != 0) GTEST_SKIP() << "another user's folder needs root to be made: not tried";
  constexpr uid_t kPerson = 65534;
  ASSERT_EQ(chmod(root.path().c_str(), 0711), 0);
  const int held = open(root.path().c_str(), O_PATH | O_DIRECTORY);
  ASSERT_GE(held, 0);
  const std::string tmp = "/proc/self/fd/" + std::to_string(held);
  const std::string place = root.Join("scanner-suite-" + std::to_string(kPerson));
  for (const mode_t mode : {0700, 0711}) {
    ASSERT_EQ(mkdir(place.c_str(), mode), 0);
    ASSERT_EQ(chmod(place.c_str(), mode), 0);
    int said[2];
    ASSERT_EQ(pipe(said), 0);
    const pid_t person = fork();
    ASSERT_GE(person, 0);
    if (person == 0) {
      close(said[0]);
      if (setgid(kPerson) != 0 || setuid(kPerson) != 0) _exit(2);
      setenv("TMPDIR", tmp.c_str(), 1);
      const WindowedRun run(tmp + "/config", Forward);
      const std::string words = run.role() == WindowedRun::kPlaceNotPrivate ? run.refusal() : "shown";
      (void)!write(said[1], words.data(), words.size());
      _exit(0);
    }
    close(said[1]);
    std::string words;
    char chunk[256];
    for (ssize_t n; (n = read(said[0], chunk, sizeof chunk)) > 0;) words.append(chunk, std::size_t(n));
    close(said[0]);
    int status = -1;
    ASSERT_EQ(waitpid(person, &status, 0), person);
    EXPECT_EQ(status, 0);
    EXPECT_EQ("the folder \"" + tmp + "/scanner-suite-" + std::to_string(kPerson) +
                  "\" that tells whether Quasset is already open is another user's or open to others: no windows are "
                  "shown; set XDG_RUNTIME_DIR to a folder of yours that only you may use",
              words)
        << std::oct << mode;
    EXPECT_TRUE(std::filesystem::is_empty(place)) << std::oct << mode;
    ASSERT_EQ(rmdir(place.c_str()), 0);
  }
  close(held);
}

// Another user who listens first on a name a run could be known by (the
// abstract namespace has no owners: a uid and a hash of the settings path
// were enough to guess it) changes nothing: the first run still shows the
// windows, and a second start still asks it rather than showing a second
// set. Acting as another user needs root.
TEST(WindowedRun, ASquattedNameOpensNoSecondSetOfWindows) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as another user needs root";
  testsupport::TempRoot root;
  const ScopedEnv runtime("XDG_RUNTIME_DIR", RuntimeFolder(root).c_str());
  const std::string settings = root.Join("config");
  std::filesystem::create_directories(settings);
  char* resolved = realpath(settings.c_str(), nullptr);
  const std::string path = resolved;
  std::free(resolved);
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const unsigned char c : path) hash = (hash ^ c) * 0x100000001b3ULL;
  sockaddr_un name{};
  name.sun_family = AF_UNIX;
  const int n = std::snprintf(name.sun_path + 1, sizeof name.sun_path - 1, "scanner-suite/Quasset/%lu/%016llx",
                              static_cast<unsigned long>(geteuid()), static_cast<unsigned long long>(hash));
  const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::size_t(n));
  // The runtime folder's socket cannot be made by another user at all.
  sockaddr_un inside{};
  inside.sun_family = AF_UNIX;
  std::snprintf(inside.sun_path, sizeof inside.sun_path, "%s/squat.socket", root.Join("runtime").c_str());
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t squatter = fork();
  ASSERT_GE(squatter, 0);
  if (squatter == 0) {
    close(ready[0]);
    close(done[1]);
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0), placed = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool squatted = setgid(65534) == 0 && setuid(65534) == 0 &&
                          bind(listening, reinterpret_cast<const sockaddr*>(&name), length) == 0 &&
                          listen(listening, 4) == 0 &&
                          bind(placed, reinterpret_cast<const sockaddr*>(&inside), sizeof inside) != 0 &&
                          errno == EACCES;
    (void)!write(ready[1], squatted ? "y" : "n", 1);
    char c;
    (void)!read(done[0], &c, 1);
    _exit(0);
  }
  close(ready[1]);
  close(done[0]);
  char squatted = 0;
  ASSERT_EQ(read(ready[0], &squatted, 1), 1);
  close(ready[0]);
  {
    gAsked = 0;
    const WindowedRun first(settings, Forward);
    const WindowedRun second(settings, Forward);
    EXPECT_EQ(WindowedRun::kFirst, first.role());
    EXPECT_EQ(WindowedRun::kBroughtForward, second.role());
    EXPECT_EQ(1, gAsked.load());
  }
  close(done[1]);
  int status = -1;
  ASSERT_EQ(waitpid(squatter, &status, 0), squatter);
  EXPECT_EQ('y', squatted) << "the other user listens on the name, and cannot make a socket in the runtime folder";
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the files the suite keeps and reads (its settings, lists, tables
// and locks) so that whatever stands in a file's place never holds the
// program: a FIFO would wait in open() or read() for a writer that never
// comes, deaf to signals the program takes with SA_RESTART.
#include "FileSystem.h"

#include <toolbox/TerminalText.h>

#include <toolbox/DeviceWaits.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <set>

namespace {

// What stands at a path instead of a regular file, in words.
const char* KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISDIR(mode)) return "a folder";
  return "not a file";
}

// Says on standard error what keeps a path from use, once a run for each
// path and reason: the suite may look for one file several times.
void SayRefused(const char* path, const std::string& why) {
  static std::mutex mu;
  static std::set<std::string> said;
  std::lock_guard lock(mu);
  if (said.insert(why + '\0' + path).second)
    std::fprintf(stderr, "%s: \"%s\" %s: it is neither read nor written\n", program_invocation_short_name,
                 Printable(path).c_str(), why.c_str());
}

// How often an open that follows links itself looks at the path again when
// a link came at its last name between the look and the open.
constexpr int kMostOpenLooks = 8;

}  // namespace

// A folder is said only when asked: most readers say it their own way.
OSErr tbfiles::RefuseNonRegular(const char* path, mode_t mode, TBFolderInPlace folder) {
  if (!S_ISDIR(mode) || folder == TBFolderInPlace::kSaid)
    SayRefused(path, std::string("is ") + KindOf(mode) + ", not a regular file");
  errno = S_ISDIR(mode) ? EISDIR : ENXIO;
  return notAFileErr;
}

namespace {

// Opens the regular file at `at` (path as the caller named it, for words).
OSErr OpenRegular(const char* at, const char* path, int flags, mode_t mode, int* fd, TBFolderInPlace folder) {
  const auto access = (flags & O_ACCMODE) == O_RDONLY ? tbfiles::Access::kRead : tbfiles::Access::kWrite;
  // A device is never opened (an open may act on it); what slips in between
  // this look and the open is caught below, the open not waiting.
  struct stat st {};
  const int looked = (flags & O_NOFOLLOW) ? lstat(at, &st) : stat(at, &st);
  if (looked == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return tbfiles::RefuseNonRegular(path, st.st_mode, folder);
  const int opened = open(at, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
  if (opened < 0) {
    const int err = errno;
    // A FIFO opened for writing with no reader, or a socket, swapped in.
    if (err == ENXIO && stat(at, &st) == 0 && !S_ISREG(st.st_mode)) return tbfiles::RefuseNonRegular(path, st.st_mode, folder);
    errno = err;
    return tbfiles::ErrnoToOSErr(err, access);
  }
  if (fstat(opened, &st) != 0) {
    const int err = errno;
    close(opened);
    errno = err;
    return tbfiles::ErrnoToOSErr(err, access);
  }
  if (!S_ISREG(st.st_mode)) {
    close(opened);
    return tbfiles::RefuseNonRegular(path, st.st_mode, folder);
  }
  // Reads and writes of a regular file wait as they always do.
  fcntl(opened, F_SETFL, fcntl(opened, F_GETFL) & ~O_NONBLOCK);
  *fd = opened;
  return noErr;
}

}  // namespace

OSErr TBOpenRegularFile(const char* path, int flags, mode_t mode, int* fd, TBFolderInPlace folder) {
  if (!path || !*path || !fd) return paramErr;
  *fd = -1;
  const auto access = (flags & O_ACCMODE) == O_RDONLY ? tbfiles::Access::kRead : tbfiles::Access::kWrite;
  // An open that creates or writes follows the path's links itself, as the
  // File Manager does (the kernel follows another user's link in a shared
  // folder wherever fs.protected_symlinks is off), then opens what they
  // lead to without following a link: one that came at the last name
  // meanwhile is looked at again.
  const bool writes = access == tbfiles::Access::kWrite || (flags & (O_CREAT | O_TRUNC)) != 0;
  if (!writes) return OpenRegular(path, path, flags, mode, fd, folder);
  if ((flags & (O_NOFOLLOW | O_EXCL)) != 0) return paramErr;
  for (int look = 0;; ++look) {
    std::string target;
    if (const OSErr err = tbfiles::FollowLinks(path, (flags & O_CREAT) != 0, access, &target); err != noErr) {
      if (err == linkRefusedErr && folder == TBFolderInPlace::kSaid)
        SayRefused(path, "goes through another user's symbolic link in a shared folder (one anyone may write, such "
                         "as /tmp)");
      return err;
    }
    const OSErr err = OpenRegular(target.c_str(), path, flags | O_NOFOLLOW, mode, fd, folder);
    if (err != linkLoopErr || look == kMostOpenLooks) return err;
  }
}

OSErr TBReadRegularFile(const char* path, std::size_t most, std::vector<unsigned char>* bytes) {
  if (!bytes) return paramErr;
  bytes->clear();
  int fd = -1;
  if (const OSErr err = TBOpenRegularFile(path, O_RDONLY, 0, &fd); err != noErr) return err;
  int failed = 0;
  unsigned char chunk[1 << 16];
  while (bytes->size() < most) {
    const ssize_t got = read(fd, chunk, std::min(sizeof chunk, most - bytes->size()));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) failed = errno;
    if (got <= 0) break;
    bytes->insert(bytes->end(), chunk, chunk + got);
  }
  close(fd);
  errno = failed;
  return tbfiles::ErrnoToOSErr(failed, tbfiles::Access::kRead);
}

bool TBLockExclusive(int fd) {
  // Not a blocking flock: restarted after every signal, it would outlast the
  // signal that ends the program.
  constexpr timespec kRetry{0, 10'000'000};
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if ((errno != EWOULDBLOCK && errno != EINTR) || TBProgramEnding()) return false;
    nanosleep(&kRetry, nullptr);
  }
  return true;
}

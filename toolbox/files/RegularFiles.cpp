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

}  // namespace

// Said once a run for each path: the suite may look for one file several
// times. A folder is said only when asked: most readers say it their own way.
OSErr tbfiles::RefuseNonRegular(const char* path, mode_t mode, TBFolderInPlace folder) {
  if (!S_ISDIR(mode) || folder == TBFolderInPlace::kSaid) {
    static std::mutex mu;
    static std::set<std::string> said;
    std::lock_guard lock(mu);
    if (said.insert(path).second)
      std::fprintf(stderr, "%s: \"%s\" is %s, not a regular file: it is neither read nor written\n",
                   program_invocation_short_name, Printable(path).c_str(), KindOf(mode));
  }
  errno = S_ISDIR(mode) ? EISDIR : ENXIO;
  return notAFileErr;
}

OSErr TBOpenRegularFile(const char* path, int flags, mode_t mode, int* fd, TBFolderInPlace folder) {
  if (!path || !*path || !fd) return paramErr;
  *fd = -1;
  const auto access = (flags & O_ACCMODE) == O_RDONLY ? tbfiles::Access::kRead : tbfiles::Access::kWrite;
  // A device is never opened (an open may act on it); what slips in between
  // this look and the open is caught below, the open not waiting.
  struct stat st {};
  const int looked = (flags & O_NOFOLLOW) ? lstat(path, &st) : stat(path, &st);
  if (looked == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return tbfiles::RefuseNonRegular(path, st.st_mode, folder);
  const int opened = open(path, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
  if (opened < 0) {
    const int err = errno;
    // A FIFO opened for writing with no reader, or a socket, swapped in.
    if (err == ENXIO && stat(path, &st) == 0 && !S_ISREG(st.st_mode)) return tbfiles::RefuseNonRegular(path, st.st_mode, folder);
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

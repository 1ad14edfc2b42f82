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

// Opens the regular file at `at`, a path whose links FollowLinks followed
// (path as the caller named it, for words), without following a link that
// came at its last name since (linkLoopErr).
OSErr OpenRegular(const std::string& at, const char* path, int flags, mode_t mode, int* fd, TBFolderInPlace folder) {
  const auto access = (flags & O_ACCMODE) == O_RDONLY ? tbfiles::Access::kRead : tbfiles::Access::kWrite;
  // A device is never opened (an open may act on it); what slips in between
  // this look and the open is caught below, the open not waiting.
  struct stat st {};
  if (lstat(at.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
    return tbfiles::RefuseNonRegular(path, st.st_mode, folder);
  const int opened = open(at.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
  if (opened < 0) {
    const int err = errno;
    // A FIFO opened for writing with no reader, or a socket, swapped in.
    if (err == ENXIO && stat(at.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
      return tbfiles::RefuseNonRegular(path, st.st_mode, folder);
    errno = err;
    return tbfiles::ErrnoToOSErr(err, access);
  }
  // What was opened meets the rule for shared folders as the look did: a
  // file another user made at the name since (a creating open finds it) is
  // theirs.
  struct stat in {};
  OSErr err = fstat(opened, &st) == 0 && stat(tbfiles::ParentPath(at).c_str(), &in) == 0
                  ? (S_ISREG(st.st_mode) ? tbfiles::MayUseItem(in, st) : tbfiles::RefuseNonRegular(path, st.st_mode, folder))
                  : tbfiles::ErrnoToOSErr(errno, access);
  if (err != noErr) {
    const int why = errno;
    close(opened);
    errno = why;
    return err;
  }
  // Reads and writes of a regular file wait as they always do.
  fcntl(opened, F_SETFL, fcntl(opened, F_GETFL) & ~O_NONBLOCK);
  *fd = opened;
  return noErr;
}

// What keeps a path from use when an item on it (`refused`, when known) is
// another user's, in words: a folder on the way to the file, or the file.
std::string RefusedWhy(OSErr refusal, const std::string& refused) {
  const std::string where = " in a shared folder (one anyone may write, such as /tmp)";
  if (refusal == linkRefusedErr) return "goes through another user's symbolic link" + where;
  struct stat st {};
  if (refused.empty() || lstat(refused.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    return "is another user's," + where;
  return "lies in \"" + Printable(refused) + "\", another user's folder" + where;
}

}  // namespace

OSErr TBOpenRegularFile(const char* path, int flags, mode_t mode, int* fd, TBFolderInPlace folder) {
  if (!path || !*path || !fd) return paramErr;
  *fd = -1;
  if ((flags & O_EXCL) != 0) return paramErr;
  const auto access = (flags & O_ACCMODE) == O_RDONLY ? tbfiles::Access::kRead : tbfiles::Access::kWrite;
  // The open follows the path's links itself, as the File Manager does (the
  // kernel follows another user's link in a shared folder wherever
  // fs.protected_symlinks is off, and opens another user's file there to
  // read whatever the machine's settings), then opens what they lead to
  // without following a link: one that came at the last name meanwhile is
  // looked at again, unless the caller follows none there.
  const bool followLast = (flags & O_NOFOLLOW) == 0;
  for (int look = 0;; ++look) {
    std::string target, refused;
    OSErr err = followLast ? tbfiles::FollowLinks(path, (flags & O_CREAT) != 0, access, &target, &refused)
                           : tbfiles::FollowLinks(tbfiles::ParentPath(path), false, access, &target, &refused);
    if (err == noErr && !followLast) target = tbfiles::JoinPath(target, tbfiles::LeafName(path));
    if (err == noErr) err = OpenRegular(target, path, flags, mode, fd, folder);
    if ((err == linkRefusedErr || err == fileRefusedErr) && folder == TBFolderInPlace::kSaid) {
      const int why = errno;
      SayRefused(path, RefusedWhy(err, refused));
      errno = why;
    }
    if (err != linkLoopErr || !followLast || look == kMostOpenLooks) return err;
  }
}

OSErr TBReadRegularFile(const char* path, std::size_t most, std::vector<unsigned char>* bytes, struct stat* held) {
  if (!bytes) return paramErr;
  bytes->clear();
  int fd = -1;
  if (const OSErr err = TBOpenRegularFile(path, O_RDONLY, 0, &fd); err != noErr) return err;
  int failed = held && fstat(fd, held) != 0 ? errno : 0;
  unsigned char chunk[1 << 16];
  while (failed == 0 && bytes->size() < most) {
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

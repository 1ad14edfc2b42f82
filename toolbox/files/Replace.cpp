// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file replacement through a temporary beside the file, so a failure
// at any point leaves the old contents as they were.
#include "FileSystem.h"

#include <toolbox/ProcessMarks.h>

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The longest name the file system takes, in bytes.
constexpr std::size_t kMaxNameBytes = 255;

// Marks a temporary this suite made (TBProcessMark(): its process and the
// system it runs on) while it is one: only a temporary so marked, by a
// process no longer running, is ever removed as left behind. The mark goes
// once the temporary has become the file, so that one that could neither
// become it nor be removed (its folder made unwritable meanwhile) is
// removed by the next run that writes there.
constexpr char kTemporaryOfAttribute[] = "user.suite.temporaryof";

// Marks a name a process reserved (TBProcessMark()), until the file written
// there takes its place.
constexpr char kReservedByAttribute[] = "user.suite.reservedby";

// The longest mark read: a process number, a boot's and a machine's
// identity, a namespace and a host name of at most 64 bytes.
constexpr std::size_t kMostMarkBytes = 256;

// How often a commit looks at its name again when something came there, or
// went, between its look and its rename.
constexpr int kMostCommitLooks = 16;

// The call that puts a temporary in place (renameat2 within one folder);
// tests put theirs in its place.
int SystemRename(int folder, const char* from, const char* to, unsigned flags) {
  return renameat2(folder, from, folder, to, flags);
}
TBReplacementRenameProc gRename = SystemRename;

// Creates a new temporary for the file `name` in folder as open() creates
// files, so that a file replacing nothing gets the mode the process's umask
// allows; its name in *temp. On a file system without extended attributes
// it stays unmarked: a run killed while it wrote leaves it to be removed by
// hand.
int CreateTemporary(int folder, std::string_view name, std::string* temp) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 64; ++attempt) {
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".%ld.%u.tmp", long(getpid()), counter.fetch_add(1));
    // A long name gives way to the suffix, at a character's start, so the
    // temporary's name fits where the file's own does.
    std::size_t keep = name.size();
    while (keep > 0 && keep + std::strlen(suffix) > kMaxNameBytes) --keep;
    while (keep > 0 && keep < name.size() && (UInt8(name[keep]) & 0xC0) == 0x80) --keep;
    *temp = std::string(name.substr(0, keep)) + suffix;
    int fd = openat(folder, temp->c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      const std::string owner = TBProcessMark();
      fsetxattr(fd, kTemporaryOfAttribute, owner.data(), owner.size(), 0);
    }
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// The process that made a temporary name NAME.PID.N.tmp; 0 for another name.
long TemporaryOwner(const std::string& name) {
  constexpr std::string_view kTail = ".tmp";
  if (name.size() <= kTail.size() || name.compare(name.size() - kTail.size(), kTail.size(), kTail) != 0) return 0;
  const std::size_t counterDot = name.rfind('.', name.size() - kTail.size() - 1);
  if (counterDot == std::string::npos || counterDot == 0) return 0;
  const std::size_t pidDot = name.rfind('.', counterDot - 1);
  if (pidDot == std::string::npos) return 0;
  auto digits = [&](std::size_t from, std::size_t to) {
    return to > from && name.find_first_not_of("0123456789", from) >= to;
  };
  if (!digits(pidDot + 1, counterDot) || !digits(counterDot + 1, name.size() - kTail.size())) return 0;
  return std::strtol(name.c_str() + pidDot + 1, nullptr, 10);
}

// The old file's mode and extended attributes (type and creator among them)
// go with its contents to the replacement. Attributes the file system
// refuses are skipped: the contents matter more than a lost attribute.
void CopyMetadata(const char* from, int toFd) {
  struct stat st {};
  if (stat(from, &st) != 0) return;
  fchmod(toFd, st.st_mode & 07777);
  ssize_t len = listxattr(from, nullptr, 0);
  if (len <= 0) return;
  std::vector<char> names(std::size_t(len) + 1, '\0');
  len = listxattr(from, names.data(), names.size() - 1);
  for (ssize_t at = 0; at < len; at += ssize_t(std::strlen(names.data() + at)) + 1) {
    const char* name = names.data() + at;
    if (std::strcmp(name, kReservedByAttribute) == 0 || std::strcmp(name, kTemporaryOfAttribute) == 0) continue;
    ssize_t valueSize = getxattr(from, name, nullptr, 0);
    if (valueSize < 0) continue;
    std::vector<char> value(static_cast<std::size_t>(valueSize));
    valueSize = getxattr(from, name, value.data(), value.size());
    if (valueSize >= 0) fsetxattr(toFd, name, value.data(), std::size_t(valueSize), 0);
  }
}

int WriteAll(int fd, const unsigned char* p, std::size_t n) {
  while (n > 0) {
    ssize_t put = write(fd, p, n);
    if (put < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    p += put;
    n -= std::size_t(put);
  }
  return 0;
}

OSErr WriteError(int err) { return tbfiles::ErrnoToOSErr(err, tbfiles::Access::kWrite); }

// Whether what stands at a name (its lstat) in a folder (its stat) may be
// replaced by this process: a folder never (rename(2) refuses one, an
// exchange would not), nor anything of another user's in a shared folder,
// a link or a FIFO as much as a file.
OSErr MayReplace(const struct stat& folder, const struct stat& there) {
  if (S_ISDIR(there.st_mode)) return WriteError(EISDIR);
  return tbfiles::MayUseItem(folder, there);
}

// The replacement's folder is still where its path leads: one renamed,
// removed or swapped for a link since the replacement began takes no file
// under that path, and another user's link there is refused as ever.
OSErr FolderStillThere(const TBFileReplacement& r, struct stat* folder) {
  std::string now;
  struct stat there {};
  if (const OSErr err = tbfiles::CanonicalDirectory(tbfiles::ParentPath(r.path), &now); err != noErr) return err;
  if (stat(now.c_str(), &there) != 0 || fstat(r.folder, folder) != 0) return dirNFErr;
  return there.st_dev == folder->st_dev && there.st_ino == folder->st_ino ? OSErr(noErr) : OSErr(dirNFErr);
}

// Where the file system takes no rename flags: a hard link is made at the
// name, which fails as RENAME_NOREPLACE does when something is there; where
// it takes no hard links either, a plain rename (the look before it the
// only guard).
int LinkInPlace(int folder, const char* temp, const char* name) {
  if (linkat(folder, temp, folder, name, 0) == 0) {
    unlinkat(folder, temp, 0);
    return 0;
  }
  if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK) return -1;
  return renameat(folder, temp, folder, name);
}

// After an exchange the temporary's name holds what stood at the name:
// what this process may replace goes, anything else (another user's file
// that came since the look) is swapped back and kept. Where the swap back
// fails, the one who put it there took it away: the file stays written.
OSErr TakeSwappedOut(const TBFileReplacement& r, const struct stat& folder) {
  struct stat out {};
  if (fstatat(r.folder, r.temp.c_str(), &out, AT_SYMLINK_NOFOLLOW) != 0) return noErr;
  if (const OSErr refused = MayReplace(folder, out); refused != noErr) {
    if (gRename(r.folder, r.temp.c_str(), std::string(tbfiles::LeafName(r.path)).c_str(), RENAME_EXCHANGE) == 0)
      return refused;
    return noErr;
  }
  unlinkat(r.folder, r.temp.c_str(), 0);
  return noErr;
}

// Puts the temporary at the name, looking at what is there as the kernel
// swaps it out: nothing expected there is renamed with RENAME_NOREPLACE,
// so a file that came since the look is never replaced; something there is
// exchanged (RENAME_EXCHANGE) and looked at once it is out. A file system
// that takes no flags (EINVAL: NFS, some FUSE ones; ENOSYS: an old kernel)
// gets a hard link for a new name and a plain rename over an old file.
OSErr PutInPlace(const TBFileReplacement& r, const struct stat& folder) {
  const std::string name(tbfiles::LeafName(r.path));
  const char* temp = r.temp.c_str();
  int err = EBUSY;
  for (int look = 0; look < kMostCommitLooks; ++look) {
    struct stat there {};
    const bool taken = fstatat(r.folder, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0;
    if (!taken && errno != ENOENT) return WriteError(errno);
    if (taken)
      if (const OSErr refused = MayReplace(folder, there); refused != noErr) return refused;
    if (gRename(r.folder, temp, name.c_str(), taken ? RENAME_EXCHANGE : RENAME_NOREPLACE) == 0)
      return taken ? TakeSwappedOut(r, folder) : OSErr(noErr);
    if (errno == EINVAL || errno == ENOSYS) {
      const int put =
          taken ? renameat(r.folder, temp, r.folder, name.c_str()) : LinkInPlace(r.folder, temp, name.c_str());
      if (put == 0) return noErr;
    }
    // EEXIST: something came at the name since the look; ENOENT: it went.
    err = errno;
    if (err != EEXIST && err != ENOENT) return WriteError(err);
  }
  return WriteError(err);
}

// The name this process reserved for the file (TBReserveName: an empty file
// of this user carrying this process's own mark), which goes with a file
// that was not written.
void RemoveOwnReservation(const TBFileReplacement& r) {
  const std::string name(tbfiles::LeafName(r.path));
  const int fd = openat(r.folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  char mark[kMostMarkBytes]{};
  struct stat st {};
  const ssize_t size = fgetxattr(fd, kReservedByAttribute, mark, sizeof mark);
  const bool mine = size > 0 && std::string_view(mark, std::size_t(size)) == TBProcessMark() && fstat(fd, &st) == 0 &&
                    S_ISREG(st.st_mode) && st.st_size == 0 && st.st_uid == geteuid();
  close(fd);
  if (mine) unlinkat(r.folder, name.c_str(), 0);
}

// Lets the folder go; errno stays that of the step before.
void EndReplacement(TBFileReplacement* r) {
  const int err = errno;
  if (r->folder >= 0) close(r->folder);
  r->fd = r->folder = -1;
  r->temp.clear();
  errno = err;
}

}  // namespace

OSErr TBErrnoToOSErr(int err, bool writing) {
  return tbfiles::ErrnoToOSErr(err, writing ? tbfiles::Access::kWrite : tbfiles::Access::kRead);
}

void TBSetReplacementRenameHook(TBReplacementRenameProc rename) { gRename = rename ? rename : SystemRename; }

// A file of the kernel's own file systems (process and system information,
// control groups, tracing): it holds no data, its folder takes no new file,
// and writing it talks to the kernel. It is not a file to replace.
static bool KernelFile(const char* path) {
  struct statfs fs {};
  if (statfs(path, &fs) != 0) return false;
  switch (static_cast<unsigned long>(fs.f_type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case SECURITYFS_MAGIC:
      return true;
    default:
      return false;
  }
}

OSErr TBCheckReplaceable(const char* path) {
  if (!path || !*path) return paramErr;
  // The file the replacement would write: a name in a folder not there
  // (said when the file is made) is no refusal.
  std::string target;
  if (const OSErr err = tbfiles::FollowLinks(path, true, tbfiles::Access::kWrite, &target); err != noErr)
    return err == fnfErr ? OSErr(noErr) : err;
  path = target.c_str();
  struct stat st {};
  const bool exists = stat(path, &st) == 0;
  if (!exists && errno != ENOENT) return TBErrnoToOSErr(errno, true);
  if (exists && (!S_ISREG(st.st_mode) || KernelFile(path))) return notAFileErr;
  const std::string folder = tbfiles::ParentPath(target);
  struct stat folderStat {}, there {};
  if (lstat(path, &there) == 0 && stat(folder.c_str(), &folderStat) == 0)
    if (const OSErr refused = MayReplace(folderStat, there); refused != noErr) return refused;
  // The temporary is made in the file's folder and renamed there.
  if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return TBErrnoToOSErr(errno, true);
  if (!exists) return noErr;
  // A regular file opens without waiting; the open is the kernel's own
  // answer to whether this process may write it.
  const int fd = open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return TBErrnoToOSErr(errno, true);
  close(fd);
  return noErr;
}

OSErr TBBeginReplacement(const char* path, TBFileReplacement* r) {
  if (!path || !*path || !r) return paramErr;
  // A link stands for the file it names: the temporary goes beside that
  // file, which it replaces, and the link stays.
  if (const OSErr err = tbfiles::FollowLinks(path, true, tbfiles::Access::kWrite, &r->path); err != noErr) return err;
  if (const OSErr err = TBRefuseInstallWrite(r->path); err != noErr) return err;
  // The folder is held from here on: whatever moves or takes its path
  // meanwhile, the temporary is made, renamed and removed in it.
  r->folder = open(tbfiles::ParentPath(r->path).c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (r->folder < 0) return WriteError(errno);
  const std::string name(tbfiles::LeafName(r->path));
  struct stat folder {}, st {};
  OSErr err = fstat(r->folder, &folder) == 0 ? OSErr(noErr) : WriteError(errno);
  if (err == noErr && fstatat(r->folder, name.c_str(), &st, 0) == 0 && !S_ISREG(st.st_mode))
    err = tbfiles::RefuseNonRegular(path, st.st_mode);
  if (err == noErr && fstatat(r->folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) err = MayReplace(folder, st);
  if (err == noErr) {
    r->fd = CreateTemporary(r->folder, name, &r->temp);
    if (r->fd < 0) err = WriteError(errno);
  }
  if (err != noErr) {
    EndReplacement(r);
    return err;
  }
  CopyMetadata(r->path.c_str(), r->fd);
  return noErr;
}

OSErr TBCommitReplacement(TBFileReplacement* r, int* keepOpen) {
  if (keepOpen) *keepOpen = -1;
  if (!r || r->fd < 0) return paramErr;
  struct stat folder {};
  OSErr err = fsync(r->fd) == 0 ? OSErr(noErr) : WriteError(errno);
  if (err == noErr) err = FolderStillThere(*r, &folder);
  if (err == noErr) err = PutInPlace(*r, folder);
  if (err != noErr) {
    TBAbandonReplacement(r);
    return err;
  }
  fremovexattr(r->fd, kTemporaryOfAttribute);
  if (keepOpen)
    *keepOpen = r->fd;
  else
    close(r->fd);
  EndReplacement(r);
  return noErr;
}

void TBAbandonReplacement(TBFileReplacement* r) {
  if (!r || r->fd < 0) return;
  // A temporary that cannot be removed (its folder no longer takes changes)
  // gives its bytes back at once, and keeps its mark for the next run.
  if (unlinkat(r->folder, r->temp.c_str(), 0) != 0) (void)!ftruncate(r->fd, 0);
  RemoveOwnReservation(*r);
  close(r->fd);
  EndReplacement(r);
}

// A temporary this user's process `pid` made and left, marked so, in fd:
// the name's process number and the mark's agree, and the mark's process
// is known to run no more.
static bool LeftTemporaryOf(int fd, long pid) {
  char owner[kMostMarkBytes]{};
  struct stat st {};
  bool gone = false;
  const ssize_t size = fgetxattr(fd, kTemporaryOfAttribute, owner, sizeof owner);
  return size > 0 && TBMarkedProcess(owner, std::size_t(size), &gone) == pid && gone && fstat(fd, &st) == 0 &&
         S_ISREG(st.st_mode) && st.st_uid == geteuid();
}

int TBRemoveLeftTemporaries(const char* folder) {
  DIR* d = folder ? opendir(folder) : nullptr;
  if (!d) return 0;
  int removed = 0;
  while (dirent* e = readdir(d)) {
    const long pid = TemporaryOwner(e->d_name);
    if (pid == 0 || pid == long(getpid())) continue;
    const int fd = openat(dirfd(d), e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    if (LeftTemporaryOf(fd, pid) && unlinkat(dirfd(d), e->d_name, 0) == 0) ++removed;
    close(fd);
  }
  closedir(d);
  return removed;
}

OSErr TBReplaceFile(const char* path, const void* bytes, std::size_t size, int* keepOpen) {
  if (keepOpen) *keepOpen = -1;
  if (!path || !*path || (!bytes && size > 0)) return paramErr;
  TBFileReplacement r;
  if (const OSErr err = TBBeginReplacement(path, &r); err != noErr) return err;
  if (const int err = WriteAll(r.fd, static_cast<const unsigned char*>(bytes), size)) {
    TBAbandonReplacement(&r);
    return TBErrnoToOSErr(err, true);
  }
  return TBCommitReplacement(&r, keepOpen);
}

int TBReserveName(const char* path) {
  if (TBRefuseInstallWrite(path) != noErr) return EACCES;
  const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  // A file system without extended attributes keeps the name unmarked: a
  // run killed before it wrote there leaves it to be removed by hand.
  const std::string owner = TBProcessMark();
  fsetxattr(fd, kReservedByAttribute, owner.data(), owner.size(), 0);
  close(fd);
  return 0;
}

// An empty regular file of this user whose reservation mark names a process
// known to run no more: another user's mark (anyone may set one on a file
// of theirs) reserves nothing of ours to take back.
static bool Abandoned(int fd) {
  char owner[kMostMarkBytes]{};
  struct stat st {};
  bool gone = false;
  const ssize_t size = fgetxattr(fd, kReservedByAttribute, owner, sizeof owner);
  return size > 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0 && st.st_uid == geteuid() &&
         TBMarkedProcess(owner, std::size_t(size), &gone) != 0 && gone;
}

bool TBNameAbandoned(const char* path) {
  const int fd = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  const bool abandoned = Abandoned(fd);
  close(fd);
  return abandoned;
}

// The look at the mark and the new mark are one step for all who take the
// name back: each holds the file's lock between them, and one that finds
// it held leaves the name to the run that holds it. The lock goes with the
// descriptor, so a run killed in between holds nothing. Whoever comes after
// finds the new mark's process running, or the name given to another file
// (the file written there, or nothing).
bool TBReclaimAbandonedName(const char* path) {
  const int fd = open(path, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat held {}, named {};
  const bool abandoned = flock(fd, LOCK_EX | LOCK_NB) == 0 && Abandoned(fd) && fstat(fd, &held) == 0 &&
                         lstat(path, &named) == 0 && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
  if (abandoned) {
    const std::string mine = TBProcessMark();
    fsetxattr(fd, kReservedByAttribute, mine.data(), mine.size(), 0);
  }
  close(fd);
  return abandoned;
}

int TBRemoveAbandonedReservations(const char* folder) {
  std::string resolved;
  if (!folder || tbfiles::FollowLinks(folder, false, tbfiles::Access::kWrite, &resolved) != noErr) return 0;
  const int dir = open(resolved.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  DIR* d = dir >= 0 ? fdopendir(dir) : nullptr;
  if (!d) {
    if (dir >= 0) close(dir);
    return 0;
  }
  int removed = 0;
  while (dirent* e = readdir(d)) {
    struct stat seen {};
    if (fstatat(dirfd(d), e->d_name, &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode) ||
        seen.st_size != 0 || seen.st_uid != geteuid())
      continue;
    const int fd = openat(dirfd(d), e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    // Under the file's lock, as a run taking the name back holds it: that
    // run has marked the name its own, or finds it gone.
    struct stat held {}, named {};
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && Abandoned(fd) && fstat(fd, &held) == 0 &&
        fstatat(dirfd(d), e->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino && unlinkat(dirfd(d), e->d_name, 0) == 0)
      ++removed;
    close(fd);
  }
  closedir(d);
  return removed;
}

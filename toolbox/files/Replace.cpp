// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file replacement through a temporary beside the file, so a failure
// at any point leaves the old contents as they were.
#include "FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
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

// Marks a temporary this suite made (ProcessMark(): its process and the
// system it runs on) while it is one: only a temporary so marked, by a
// process no longer running, is ever removed as left behind. The mark goes
// before the rename.
constexpr char kTemporaryOfAttribute[] = "user.suite.temporaryof";

// Where this process runs, as a mark names it: the kernel's boot (a random
// number each start of each machine), the process-number namespace, the
// machine's identity and its host name. Empty when the boot cannot be
// read: marks are then the process number alone.
struct Host {
  std::string boot, names, machine, name;
};

// The first line of a small file of the system, or "" when there is none.
std::string FirstLineOf(const char* path) {
  std::vector<unsigned char> bytes;
  if (TBReadRegularFile(path, 256, &bytes) != noErr) return std::string();
  std::string line(bytes.begin(), bytes.end());
  line.erase(std::min(line.find('\n'), line.size()));
  return line;
}

// A field of a mark: no blank in it, never empty.
std::string Field(std::string text) {
  std::replace_if(text.begin(), text.end(), [](char c) { return UInt8(c) <= ' '; }, '_');
  return text.empty() ? "-" : text;
}

// Kept for the life of the process, never destroyed: files still open are
// written and closed by handlers that run at exit, after static objects go.
const Host& ThisHost() {
  static const Host& host = *[] {
    auto* h = new Host;
    const std::string boot = FirstLineOf("/proc/sys/kernel/random/boot_id");
    struct stat ns {};
    if (boot.empty() || stat("/proc/self/ns/pid", &ns) != 0) return h;
    std::string machine = FirstLineOf("/etc/machine-id");
    if (machine.empty()) machine = FirstLineOf("/var/lib/dbus/machine-id");
    char name[256]{};
    gethostname(name, sizeof name - 1);
    h->boot = Field(boot);
    h->names = std::to_string(static_cast<unsigned long long>(ns.st_ino));
    h->machine = Field(machine);
    h->name = Field(name);
    return h;
  }();
  return host;
}

// The mark of this process: "PID BOOT PIDNS MACHINE HOSTNAME", or the
// process number alone where the system does not say where it runs.
std::string ProcessMark() {
  const Host& h = ThisHost();
  std::string mark = std::to_string(long(getpid()));
  if (!h.boot.empty()) mark += " " + h.boot + " " + h.names + " " + h.machine + " " + h.name;
  return mark;
}

// Creates a new temporary beside path as open() creates files, so that a
// file replacing nothing gets the mode the process's umask allows. On a file
// system without extended attributes it stays unmarked: a run killed while
// it wrote leaves it to be removed by hand.
int CreateTemporary(const char* path, std::string* temp) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 64; ++attempt) {
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".%ld.%u.tmp", long(getpid()), counter.fetch_add(1));
    // A long name gives way to the suffix, at a character's start, so the
    // temporary's name fits where the file's own does.
    *temp = path;
    const std::size_t leaf = temp->rfind('/') + 1;
    std::size_t keep = temp->size() - leaf;
    while (keep > 0 && keep + std::strlen(suffix) > kMaxNameBytes) --keep;
    while (keep > 0 && (UInt8((*temp)[leaf + keep]) & 0xC0) == 0x80) --keep;
    temp->resize(leaf + keep);
    *temp += suffix;
    int fd = open(temp->c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      const std::string owner = ProcessMark();
      fsetxattr(fd, kTemporaryOfAttribute, owner.data(), owner.size(), 0);
    }
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Marks a name a process reserved (ProcessMark()), until the file written
// there takes its place.
constexpr char kReservedByAttribute[] = "user.suite.reservedby";

// A process number that names no running process here.
bool ProcessGone(long pid) { return pid > 0 && pid != long(getpid()) && kill(pid_t(pid), 0) != 0 && errno == ESRCH; }

// The process a mark names (0 for none), and whether it is known to run no
// more: a process of this boot and namespace that is gone, or any process
// of this machine before it last started. A process of another machine
// sharing the folder, or of another namespace, is never known gone, nor
// is any process where this one cannot tell where it runs. A mark of the
// process number alone, as older builds wrote, names a process here.
long MarkedProcess(const char* mark, std::size_t size, bool* gone) {
  *gone = false;
  const std::string_view text(mark, size);
  const std::size_t blank = std::min(text.find(' '), text.size());
  const long pid = tbfiles::ReservingProcess(mark, blank);
  if (pid == 0) return 0;
  if (blank == size) {
    *gone = ProcessGone(pid);
    return pid;
  }
  // BOOT PIDNS MACHINE HOSTNAME: the host name is the rest, as written.
  std::string_view fields[4];
  std::string_view rest = text.substr(blank + 1);
  for (int k = 0; k < 3; ++k) {
    const std::size_t end = rest.find(' ');
    if (end == std::string_view::npos) return 0;
    fields[k] = rest.substr(0, end);
    rest.remove_prefix(end + 1);
  }
  fields[3] = rest;
  const Host& here = ThisHost();
  if (here.boot.empty()) return pid;
  if (fields[0] == here.boot)
    *gone = fields[1] == here.names && ProcessGone(pid);
  else
    *gone = fields[2] == here.machine && here.machine != "-" && fields[3] == here.name;
  return pid;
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

}  // namespace

OSErr TBErrnoToOSErr(int err, bool writing) {
  return tbfiles::ErrnoToOSErr(err, writing ? tbfiles::Access::kWrite : tbfiles::Access::kRead);
}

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

// Whether the regular file at a resolved path, if one is there, may be
// replaced by this process: another user's in a shared folder may not.
static OSErr MayReplaceWhatIsThere(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return noErr;
  return tbfiles::MayReplaceFile(path, st);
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
  if (const OSErr refused = MayReplaceWhatIsThere(target); refused != noErr) return refused;
  // The temporary is made in the file's folder and renamed there.
  if (faccessat(AT_FDCWD, tbfiles::ParentPath(target).c_str(), W_OK | X_OK, AT_EACCESS) != 0)
    return TBErrnoToOSErr(errno, true);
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
  struct stat st {};
  if (stat(r->path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return tbfiles::RefuseNonRegular(path, st.st_mode);
  if (const OSErr refused = MayReplaceWhatIsThere(r->path); refused != noErr) return refused;
  path = r->path.c_str();
  r->fd = CreateTemporary(path, &r->temp);
  if (r->fd < 0) {
    r->temp.clear();
    return TBErrnoToOSErr(errno, true);
  }
  CopyMetadata(path, r->fd);
  return noErr;
}

OSErr TBCommitReplacement(TBFileReplacement* r, int* keepOpen) {
  if (keepOpen) *keepOpen = -1;
  if (!r || r->fd < 0) return paramErr;
  int err = fsync(r->fd) != 0 ? errno : 0;
  fremovexattr(r->fd, kTemporaryOfAttribute);
  // A file another user made at the name since the replacement began (their
  // run writing the same name in a shared folder) is theirs, and kept.
  const OSErr refused = err ? OSErr(noErr) : MayReplaceWhatIsThere(r->path);
  if (!err && !refused && rename(r->temp.c_str(), r->path.c_str()) != 0) err = errno;
  if (err || refused) {
    TBAbandonReplacement(r);
    return refused ? refused : TBErrnoToOSErr(err, true);
  }
  if (keepOpen)
    *keepOpen = r->fd;
  else
    close(r->fd);
  r->fd = -1;
  r->temp.clear();
  return noErr;
}

void TBAbandonReplacement(TBFileReplacement* r) {
  if (!r || r->fd < 0) return;
  close(r->fd);
  unlink(r->temp.c_str());
  r->fd = -1;
  r->temp.clear();
}

// The longest mark read: a process number, a boot's and a machine's
// identity, a namespace and a host name of at most 64 bytes.
constexpr std::size_t kMostMarkBytes = 256;

// A temporary this user's process `pid` made and left, marked so, in fd:
// the name's process number and the mark's agree, and the mark's process
// is known to run no more.
static bool LeftTemporaryOf(int fd, long pid) {
  char owner[kMostMarkBytes]{};
  struct stat st {};
  bool gone = false;
  const ssize_t size = fgetxattr(fd, kTemporaryOfAttribute, owner, sizeof owner);
  return size > 0 && MarkedProcess(owner, std::size_t(size), &gone) == pid && gone && fstat(fd, &st) == 0 &&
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
  const std::string owner = ProcessMark();
  fsetxattr(fd, kReservedByAttribute, owner.data(), owner.size(), 0);
  close(fd);
  return 0;
}

long tbfiles::ReservingProcess(const char* mark, std::size_t size) {
  constexpr long kLargestProcess = 0x7FFFFFFF;  // pid_t's range
  long pid = 0;
  for (std::size_t i = 0; i < size; ++i) {
    if (mark[i] < '0' || mark[i] > '9') return 0;
    pid = pid * 10 + (mark[i] - '0');
    if (pid > kLargestProcess) return 0;
  }
  return pid;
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
         MarkedProcess(owner, std::size_t(size), &gone) != 0 && gone;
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
    const std::string mine = ProcessMark();
    fsetxattr(fd, kReservedByAttribute, mine.data(), mine.size(), 0);
  }
  close(fd);
  return abandoned;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Items by path: looked at, listed, made, renamed and removed after the
// walk that keeps the rule for shared folders (Links.cpp), each in the
// folder the walk led to, held open from the look to the use.
#include "FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

namespace tbfiles {

int MakeItemAt(int folder, const char* name, NewItem kind, int flags, mode_t mode) {
  if (kind == NewItem::kFolder) return mkdirat(folder, name, mode);
  return openat(folder, name, flags | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

}  // namespace tbfiles

namespace {

using tbfiles::Access;

// How often a look is made again when a symbolic link came at the last name
// between the walk and the look, as an open that follows links does.
constexpr int kMostLooks = 8;

// The code of a failed call, errno kept (or set) for the caller.
OSErr Code(int err, Access access) {
  errno = err;
  return tbfiles::ErrnoToOSErr(err, access);
}

bool SameItem(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// An item a path names, as the walk found it: the folder holding it, held
// (O_PATH), and its own stat there.
struct Held {
  Held() = default;
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  ~Held() {
    if (folder >= 0) close(folder);
  }
  int folder = -1;
  std::string path;  // with no link left in it
  std::string name;  // in the folder; "." for the root
  struct stat folderStat {};
  struct stat st {};
  bool exists = false;
};

// Walks path (its last link followed with followLast), holds the folder it
// leads to and looks at the item there, which must be one this process may
// use. With mayBeMissing a missing last name is no failure (exists false).
OSErr Hold(const char* path, bool followLast, bool mayBeMissing, Access access, Held* h) {
  if (!path || !*path) return paramErr;
  std::string asked = path;
  while (asked.size() > 1 && asked.back() == '/') asked.pop_back();
  const std::string_view leaf = tbfiles::LeafName(asked);
  // "." and ".." name no link: the walk takes them as they stand.
  const bool walkAll = followLast || leaf == "." || leaf == ".." || asked == "/";
  for (int look = 0;; ++look) {
    OSErr err = noErr;
    if (walkAll) {
      err = tbfiles::FollowLinks(asked, mayBeMissing, access, &h->path);
    } else {
      std::string folder;
      err = tbfiles::FollowLinks(tbfiles::ParentPath(asked), false, access, &folder);
      if (err == noErr) h->path = tbfiles::JoinPath(folder, leaf);
    }
    if (err != noErr) return err;
    const bool root = h->path == "/";
    h->name = root ? "." : std::string(tbfiles::LeafName(h->path));
    h->folder = open(tbfiles::ParentPath(h->path).c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (h->folder < 0 || fstat(h->folder, &h->folderStat) != 0) return Code(errno, access);
    h->exists = fstatat(h->folder, h->name.c_str(), &h->st, AT_SYMLINK_NOFOLLOW) == 0;
    if (!h->exists) return errno == ENOENT && mayBeMissing ? OSErr(noErr) : Code(errno, access);
    // A link that came at the last name since the walk is walked again.
    if (!followLast || !S_ISLNK(h->st.st_mode)) {
      if (root) return noErr;
      const OSErr refused = tbfiles::MayUseItem(h->folderStat, h->st);
      return refused != noErr && S_ISLNK(h->st.st_mode) ? OSErr(linkRefusedErr) : refused;
    }
    close(h->folder);
    h->folder = -1;
    if (look == kMostLooks) return Code(ELOOP, access);
  }
}

// Opens the item h looked at itself (flags with O_NOFOLLOW): -1 with errno
// ENOENT when another item took its name since.
int OpenHeld(const Held& h, int flags) {
  const int fd = openat(h.folder, h.name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC);
  struct stat st {};
  if (fd < 0 || (fstat(fd, &st) == 0 && SameItem(st, h.st))) return fd;
  close(fd);
  errno = ENOENT;
  return -1;
}

// The names in the folder fd (held by d), "." and ".." left out.
std::vector<std::string> NamesIn(DIR* d) {
  std::vector<std::string> names;
  while (const dirent* e = readdir(d)) {
    const std::string_view name = e->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  return names;
}

// Removes everything in the folder fd (folderStat its stat), which it takes
// over, never following a link: each item is looked at before it is removed
// or gone into, and another user's item in a shared folder is left
// (fileRefusedErr). The first failure; the rest is still tried.
OSErr EmptyFolder(int fd, const struct stat& folderStat) {
  DIR* d = fdopendir(fd);
  if (!d) {
    const int err = errno;
    close(fd);
    return Code(err, Access::kWrite);
  }
  OSErr result = noErr;
  int failure = 0;
  const auto note = [&](OSErr err) {
    if (result == noErr) result = err, failure = errno;
  };
  // All names are read first: a folder changed while it is read may show
  // an item twice or not at all.
  for (const std::string& name : NamesIn(d)) {
    struct stat st {};
    if (fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) note(Code(errno, Access::kWrite));
      continue;
    }
    if (const OSErr refused = tbfiles::MayUseItem(folderStat, st); refused != noErr) {
      note(refused);
      continue;
    }
    if (S_ISDIR(st.st_mode)) {
      const int inner = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      struct stat held {};
      if (inner < 0 || fstat(inner, &held) != 0 || !SameItem(held, st)) {
        note(Code(inner < 0 ? errno : ENOENT, Access::kWrite));
        if (inner >= 0) close(inner);
        continue;
      }
      if (const OSErr err = EmptyFolder(inner, held); err != noErr) {
        note(err);
        continue;
      }
    }
    if (unlinkat(fd, name.c_str(), S_ISDIR(st.st_mode) ? AT_REMOVEDIR : 0) != 0) note(Code(errno, Access::kWrite));
  }
  closedir(d);
  errno = failure;
  return result;
}

// Removes the item h holds, a folder with what it holds when `tree`.
OSErr RemoveHeld(const Held& h, bool tree) {
  if (h.name == ".") return Code(EBUSY, Access::kWrite);
  if (const OSErr err = TBRefuseInstallWrite(h.path); err != noErr) return err;
  const bool folder = S_ISDIR(h.st.st_mode);
  if (folder && tree) {
    const int fd = OpenHeld(h, O_RDONLY | O_DIRECTORY);
    if (fd < 0) return Code(errno, Access::kWrite);
    if (const OSErr err = EmptyFolder(fd, h.st); err != noErr) return err;
  }
  return unlinkat(h.folder, h.name.c_str(), folder ? AT_REMOVEDIR : 0) == 0 ? OSErr(noErr)
                                                                           : Code(errno, Access::kWrite);
}

// A character of a temporary name, as mkdtemp() chooses them.
char NameCharacter(unsigned value) {
  static constexpr char kCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  return kCharacters[value % (sizeof kCharacters - 1)];
}

}  // namespace

OSErr TBStatItem(const char* path, bool followLast, struct stat* st) {
  if (!st) return paramErr;
  Held h;
  if (const OSErr err = Hold(path, followLast, false, Access::kRead, &h); err != noErr) return err;
  *st = h.st;
  return noErr;
}

OSErr TBListFolder(const char* path, std::vector<TBFolderItem>* items) {
  if (!items) return paramErr;
  items->clear();
  Held h;
  if (const OSErr err = Hold(path, true, false, Access::kRead, &h); err != noErr) return err;
  if (!S_ISDIR(h.st.st_mode)) return Code(ENOTDIR, Access::kRead);
  const int fd = OpenHeld(h, O_RDONLY | O_DIRECTORY);
  DIR* d = fd >= 0 ? fdopendir(fd) : nullptr;
  if (!d) {
    const int err = errno;
    if (fd >= 0) close(fd);
    return Code(err, Access::kRead);
  }
  for (std::string& name : NamesIn(d)) {
    TBFolderItem item;
    // An item gone since the folder was read is not listed.
    if (fstatat(fd, name.c_str(), &item.st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    item.usable = tbfiles::MayUseItem(h.st, item.st) == noErr;
    item.name = std::move(name);
    items->push_back(std::move(item));
  }
  closedir(d);
  std::sort(items->begin(), items->end(), [](const TBFolderItem& a, const TBFolderItem& b) { return a.name < b.name; });
  errno = 0;
  return noErr;
}

OSErr TBCreateNewFile(const char* path, int flags, mode_t mode, int* fd) {
  if (!fd) return paramErr;
  *fd = -1;
  Held h;
  if (const OSErr err = Hold(path, false, true, Access::kWrite, &h); err != noErr) return err;
  if (h.exists) return Code(EEXIST, Access::kWrite);
  if (const OSErr err = TBRefuseInstallWrite(h.path); err != noErr) return err;
  *fd = tbfiles::MakeItemAt(h.folder, h.name.c_str(), tbfiles::NewItem::kFile, flags, mode);
  return *fd >= 0 ? OSErr(noErr) : Code(errno, Access::kWrite);
}

OSErr TBMakeTemporaryFolder(std::string* path) {
  constexpr std::string_view kPattern = "XXXXXX";
  if (!path || path->size() <= kPattern.size() ||
      path->compare(path->size() - kPattern.size(), kPattern.size(), kPattern) != 0 ||
      tbfiles::LeafName(*path).size() < kPattern.size())
    return paramErr;
  Held h;
  if (const OSErr err = Hold(path->c_str(), false, true, Access::kWrite, &h); err != noErr) return err;
  if (const OSErr err = TBRefuseInstallWrite(h.path); err != noErr) return err;
  const std::size_t at = path->size() - kPattern.size(), inName = h.name.size() - kPattern.size();
  // As many tries as mkdtemp() makes, each with fresh characters.
  for (int attempt = 0; attempt < 62 * 62 * 62; ++attempt) {
    unsigned char random[kPattern.size()];
    if (getrandom(random, sizeof random, GRND_NONBLOCK) != ssize_t(sizeof random)) {
      const unsigned seed = unsigned(clock()) ^ unsigned(getpid()) * 2654435761u ^ unsigned(attempt) * 40503u;
      for (std::size_t i = 0; i < sizeof random; ++i) random[i] = (unsigned char)(seed >> (i * 5));
    }
    for (std::size_t i = 0; i < kPattern.size(); ++i) h.name[inName + i] = (*path)[at + i] = NameCharacter(random[i]);
    if (tbfiles::MakeItemAt(h.folder, h.name.c_str(), tbfiles::NewItem::kFolder, 0, 0700) == 0) return noErr;
    if (errno != EEXIST) break;
  }
  const int err = errno;
  path->replace(at, kPattern.size(), kPattern);
  return Code(err, Access::kWrite);
}

OSErr TBRenameItem(const char* from, const char* to) {
  Held a, b;
  if (const OSErr err = Hold(from, false, false, Access::kWrite, &a); err != noErr) return err;
  if (const OSErr err = Hold(to, false, true, Access::kWrite, &b); err != noErr) return err;
  if (b.exists) return Code(EEXIST, Access::kWrite);
  if (a.name == "." || b.name == ".") return Code(EBUSY, Access::kWrite);
  for (const Held* h : {&a, &b})
    if (const OSErr err = TBRefuseInstallWrite(h->path); err != noErr) return err;
  if (renameat2(a.folder, a.name.c_str(), b.folder, b.name.c_str(), RENAME_NOREPLACE) == 0) return noErr;
  // A file system that takes no rename flags: the look above is the guard.
  if (errno != EINVAL && errno != ENOSYS) return Code(errno, Access::kWrite);
  return renameat(a.folder, a.name.c_str(), b.folder, b.name.c_str()) == 0 ? OSErr(noErr)
                                                                           : Code(errno, Access::kWrite);
}

OSErr TBRemoveItem(const char* path) {
  Held h;
  if (const OSErr err = Hold(path, false, false, Access::kWrite, &h); err != noErr) return err;
  return RemoveHeld(h, false);
}

OSErr TBRemoveTree(const char* path) {
  Held h;
  if (const OSErr err = Hold(path, false, false, Access::kWrite, &h); err != noErr) return err;
  return RemoveHeld(h, true);
}

OSErr TBCheckAccess(const char* path, int mode) {
  const Access access = (mode & W_OK) != 0 ? Access::kWrite : Access::kRead;
  Held h;
  if (const OSErr err = Hold(path, true, false, access, &h); err != noErr) return err;
  return faccessat(h.folder, h.name.c_str(), mode, 0) == 0 ? OSErr(noErr) : Code(errno, access);
}

OSErr TBFreeSpace(const char* path, UInt64* available) {
  if (!available) return paramErr;
  *available = 0;
  Held h;
  if (const OSErr err = Hold(path, true, false, Access::kRead, &h); err != noErr) return err;
  const int fd = OpenHeld(h, O_PATH);
  struct statvfs fs {};
  const bool got = fd >= 0 && fstatvfs(fd, &fs) == 0;
  const int err = errno;
  if (fd >= 0) close(fd);
  if (!got) return Code(err, Access::kRead);
  *available = UInt64(fs.f_bavail) * fs.f_frsize;
  return noErr;
}

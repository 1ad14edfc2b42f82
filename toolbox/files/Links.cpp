// SPDX-License-Identifier: GPL-3.0-or-later
// Following symbolic links where the suite resolves them itself (the file a
// link names is replaced beside it, a folder is known by its canonical
// path), and the rule for what another user put in a shared folder. The
// kernel guards links in shared folders only where it follows them, and
// files and FIFOs there only where it opens them to write, so the same
// guards are kept here for every item on every path the suite walks,
// whatever the machine's settings.
#include "FileSystem.h"

#include <toolbox/Files.h>

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

namespace tbfiles {

namespace {

// As many links as the kernel follows in one path.
constexpr int kMostLinks = 40;

// The elements of a path, the last first, so that the next one to walk is
// at the back; empty ones (doubled or trailing slashes) are left out.
void PushElements(std::string_view path, std::vector<std::string>* todo) {
  std::size_t end = path.size();
  while (end > 0) {
    const std::size_t slash = path.rfind('/', end - 1);
    const std::size_t begin = slash == std::string_view::npos ? 0 : slash + 1;
    if (end > begin) todo->emplace_back(path.substr(begin, end - begin));
    if (slash == std::string_view::npos) break;
    end = slash;
  }
}

// The result of a failed call (code, else errno's own), errno kept for the
// caller.
OSErr Failed(int err, Access access, OSErr code = noErr) {
  if (code == noErr) code = ErrnoToOSErr(err, access);
  errno = err;
  return code;
}

// The kernel's rule for what stands in a folder anyone may write that keeps
// its items to their owners (/tmp): an item there is used only when it is
// the caller's or the folder owner's.
bool MayUse(const struct stat& folder, const struct stat& item) {
  constexpr mode_t kShared = S_ISVTX | S_IWOTH;
  return (folder.st_mode & kShared) != kShared || item.st_uid == geteuid() || item.st_uid == folder.st_uid;
}

}  // namespace

// A link, as fs.protected_symlinks has the kernel follow one.
OSErr MayFollowLink(const std::string& link, const struct stat& linkStat) {
  struct stat folder {};
  if (stat(ParentPath(link).c_str(), &folder) != 0) return Failed(errno, Access::kRead);
  return MayUse(folder, linkStat) ? OSErr(noErr) : Failed(EACCES, Access::kRead, linkRefusedErr);
}

// Any item, as fs.protected_regular and fs.protected_fifos have the kernel
// open a file or FIFO there to write, kept for every use and kind: the
// suite reads, renames, removes, waits on and makes folders in what it
// finds, which those rules never meet, and root passes over the sticky bit.
OSErr MayUseItem(const struct stat& folderStat, const struct stat& itemStat) {
  return MayUse(folderStat, itemStat) ? OSErr(noErr) : Failed(EACCES, Access::kRead, fileRefusedErr);
}

OSErr FollowLinks(const std::string& path, bool lastMayBeMissing, Access access, std::string* resolved,
                  std::string* refused) {
  if (path.empty()) return Failed(ENOENT, access);
  std::string done = "/";
  if (path[0] != '/') {
    std::unique_ptr<char, decltype(&std::free)> cwd(getcwd(nullptr, 0), &std::free);
    if (!cwd) return Failed(errno, access);
    done = cwd.get();
  }
  // The folder `done` names, whose rule each item found in it meets.
  struct stat folder {};
  if (stat(done.c_str(), &folder) != 0) return Failed(errno, access);
  std::vector<std::string> todo;
  PushElements(path, &todo);
  int links = 0;
  while (!todo.empty()) {
    const std::string element = std::move(todo.back());
    todo.pop_back();
    if (element == ".") continue;
    if (element == "..") {
      done = ParentPath(done);
      if (stat(done.c_str(), &folder) != 0) return Failed(errno, access);
      continue;
    }
    const std::string next = JoinPath(done, element);
    struct stat st {};
    if (lstat(next.c_str(), &st) != 0) {
      if (errno != ENOENT || !lastMayBeMissing || !todo.empty()) return Failed(errno, access);
      done = next;  // the name to create
      break;
    }
    if (!MayUse(folder, st)) {
      if (refused) *refused = next;
      return Failed(EACCES, access, S_ISLNK(st.st_mode) ? linkRefusedErr : fileRefusedErr);
    }
    if (S_ISLNK(st.st_mode)) {
      if (++links > kMostLinks) return Failed(ELOOP, access);
      char target[PATH_MAX];
      const ssize_t n = readlink(next.c_str(), target, sizeof target);
      if (n < 0) return Failed(errno, access);
      if (n == 0 || std::size_t(n) == sizeof target) return Failed(n == 0 ? ENOENT : ENAMETOOLONG, access);
      if (target[0] == '/') {
        done = "/";
        if (stat(done.c_str(), &folder) != 0) return Failed(errno, access);
      }
      PushElements(std::string_view(target, std::size_t(n)), &todo);
      continue;
    }
    if (!todo.empty() && !S_ISDIR(st.st_mode)) return Failed(ENOTDIR, access);
    done = next;
    folder = st;
  }
  *resolved = std::move(done);
  return noErr;
}

}  // namespace tbfiles

OSErr TBResolvePath(const char* path, bool writing, std::string* resolved) {
  if (!path || !resolved) return paramErr;
  return tbfiles::FollowLinks(path, false, writing ? tbfiles::Access::kWrite : tbfiles::Access::kRead, resolved);
}

OSErr TBCheckOwnFolder(const std::string& folder, std::string* refused) {
  if (folder.empty() || !refused) return paramErr;
  // Each folder on the way as far as there is one: the rule holds for what
  // is there, and a folder made later is made by the suite itself.
  for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
    std::string found;
    const OSErr err = tbfiles::FollowLinks(folder.substr(0, end), true, tbfiles::Access::kRead, &found, refused);
    if (err == linkRefusedErr || err == fileRefusedErr) return err;
    struct stat st {};
    if (err != noErr || end == std::string::npos || lstat(found.c_str(), &st) != 0) return noErr;
  }
}

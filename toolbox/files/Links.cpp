// SPDX-License-Identifier: GPL-3.0-or-later
// Following symbolic links where the suite resolves them itself (the file a
// link names is replaced beside it, a folder is known by its canonical
// path). The kernel guards links in shared folders only where it follows
// them, and files there only where it opens them to write, so the same
// guards are kept here, whatever the machine's settings.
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

// The result of a failed call, errno kept for the caller.
OSErr Failed(int err, Access access) {
  const OSErr code = ErrnoToOSErr(err, access);
  errno = err;
  return code;
}

// The kernel's rule for what stands in a folder anyone may write that keeps
// its items to their owners (/tmp): an item there is used only when it is
// the caller's or the folder owner's; refusal for another's.
OSErr MayUseShared(const struct stat& folder, const struct stat& item, OSErr refusal) {
  constexpr mode_t kShared = S_ISVTX | S_IWOTH;
  if ((folder.st_mode & kShared) != kShared || item.st_uid == geteuid() || item.st_uid == folder.st_uid) return noErr;
  return refusal;
}

}  // namespace

// A link, as fs.protected_symlinks has the kernel follow one.
OSErr MayFollowLink(const std::string& link, const struct stat& linkStat) {
  struct stat folder {};
  if (stat(ParentPath(link).c_str(), &folder) != 0) return Failed(errno, Access::kRead);
  return MayUseShared(folder, linkStat, linkRefusedErr);
}

// A file, as fs.protected_regular has the kernel open one to write: the
// suite replaces by rename, which that rule never meets, and root's rename
// passes over the sticky bit.
OSErr MayReplaceFile(const struct stat& folderStat, const struct stat& fileStat) {
  return MayUseShared(folderStat, fileStat, fileRefusedErr);
}

OSErr FollowLinks(const std::string& path, bool lastMayBeMissing, Access access, std::string* resolved) {
  if (path.empty()) return Failed(ENOENT, access);
  std::string done = "/";
  if (path[0] != '/') {
    std::unique_ptr<char, decltype(&std::free)> cwd(getcwd(nullptr, 0), &std::free);
    if (!cwd) return Failed(errno, access);
    done = cwd.get();
  }
  std::vector<std::string> todo;
  PushElements(path, &todo);
  int links = 0;
  while (!todo.empty()) {
    const std::string element = std::move(todo.back());
    todo.pop_back();
    if (element == ".") continue;
    if (element == "..") {
      done = ParentPath(done);
      continue;
    }
    const std::string next = JoinPath(done, element);
    struct stat st {};
    if (lstat(next.c_str(), &st) != 0) {
      if (errno != ENOENT || !lastMayBeMissing || !todo.empty()) return Failed(errno, access);
      done = next;  // the name to create
      break;
    }
    if (S_ISLNK(st.st_mode)) {
      if (++links > kMostLinks) return Failed(ELOOP, access);
      if (const OSErr refused = MayFollowLink(next, st); refused != noErr) return refused;
      char target[PATH_MAX];
      const ssize_t n = readlink(next.c_str(), target, sizeof target);
      if (n < 0) return Failed(errno, access);
      if (n == 0 || std::size_t(n) == sizeof target) return Failed(n == 0 ? ENOENT : ENAMETOOLONG, access);
      if (target[0] == '/') done = "/";
      PushElements(std::string_view(target, std::size_t(n)), &todo);
      continue;
    }
    if (!todo.empty() && !S_ISDIR(st.st_mode)) return Failed(ENOTDIR, access);
    done = next;
  }
  *resolved = std::move(done);
  return noErr;
}

}  // namespace tbfiles

OSErr TBResolvePath(const char* path, bool writing, std::string* resolved) {
  if (!path || !resolved) return paramErr;
  return tbfiles::FollowLinks(path, false, writing ? tbfiles::Access::kWrite : tbfiles::Access::kRead, resolved);
}

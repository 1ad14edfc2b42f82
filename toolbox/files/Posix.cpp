// SPDX-License-Identifier: GPL-3.0-or-later
// The POSIX side of the File Manager: error codes, path text and file dates.
#include "FileSystem.h"

#include <toolbox/Time.h>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

namespace tbfiles {

// Turns POSIX results into File Manager terms: errno values into OSErr codes, path strings into
// parents, leaves and resolved forms, and Unix times into dates counted from 1904. The path
// functions that split and join work on text alone, while those that resolve or create folders ask
// the file system and lean on FollowLinks for which links may be followed. Environment lookups
// fall back in order, from a variable to the user database to a fixed path. Nothing is kept
// between calls.
OSErr ErrnoToOSErr(int err, Access access) {
  switch (err) {
    case 0: return noErr;
    case ENOENT: return fnfErr;
    case ENOTDIR: return dirNFErr;
    case EEXIST: return dupFNErr;
    case ENOTEMPTY:
    case EBUSY:
    case ETXTBSY: return fBsyErr;
    case EACCES:
    case EPERM: return access == Access::kWrite ? permErr : accessRefusedErr;
    case EROFS: return wPrErr;
    case ENOSPC:
    case EDQUOT: return dskFulErr;
    case ENAMETOOLONG: return pathTooLongErr;
    case ELOOP: return linkLoopErr;
    case EMFILE:
    case ENFILE: return tmfoErr;
    case EISDIR: return notAFileErr;
    case ENOMEM: return memFullErr;
    default: return ioErr;
  }
}

// errno is read only when rc is not 0, so no other call may come between the failing one and this.
OSErr ResultOf(int rc, Access access) { return rc == 0 ? OSErr(noErr) : ErrnoToOSErr(errno, access); }

std::string JoinPath(const std::string& dir, std::string_view leaf) {
  std::string p = dir;
  // An empty dir counts as the root: "" and "/" both give "/a" for the leaf "a".
  if (p.empty() || p.back() != '/') p.push_back('/');
  p.append(leaf);
  return p;
}

std::string ParentPath(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // "/a/b" gives "/a", but "/a" must give "/", since cutting at slash 0 would leave an empty
  // string.
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string_view LeafName(const std::string& path) {
  std::size_t slash = path.rfind('/');
  // The view points into path, so the caller's string must outlive it.
  return slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
}

OSErr CanonicalDirectory(const std::string& path, std::string* canonical) {
  std::string real;
  if (const OSErr err = FollowLinks(path, false, Access::kRead, &real); err != noErr)
    return err == linkRefusedErr || err == fileRefusedErr || err == accessRefusedErr || err == pathTooLongErr
               ? err
               : OSErr(dirNFErr);
  struct stat st {};
  if (stat(real.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return dirNFErr;
  *canonical = std::move(real);
  return noErr;
}

// Resolves the longest leading part that exists and puts the rest back unresolved. With only
// "/tmp" there, "/tmp/x/y" moves "/y" and then "/x" into tail, and the result is the real path of
// "/tmp" plus "/x/y".
std::string CanonicalOrAsWritten(const std::string& path) {
  std::string head = path, tail;
  while (head.size() > 1) {
    std::unique_ptr<char, decltype(&std::free)> real(realpath(head.c_str(), nullptr), &std::free);
    if (real) {
      const std::string found = real.get();
      // When head resolves to the root, tail already starts with a slash, and joining them would
      // give "//x".
      return found == "/" && !tail.empty() ? tail : found + tail;
    }
    tail = "/" + std::string(LeafName(head)) + tail;
    head = ParentPath(head);
  }
  return path;
}

bool IsWithin(const std::string& path, const std::string& root) {
  // The character after the root must be a slash, or "/a/bc" would count as within "/a/b".
  return path == root || (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                          (root == "/" || path[root.size()] == '/'));
}

UTCDateTime UTCDateFromUnix(const timespec& t) {
  // Times before 1904 become 0 instead of wrapping round in the unsigned fields.
  std::int64_t seconds = std::max<std::int64_t>(std::int64_t(t.tv_sec) + kSecondsFrom1904To1970, 0);
  UTCDateTime d;
  d.highSeconds = UInt16(seconds >> 32);
  d.lowSeconds = UInt32(seconds);
  // The fraction counts 1/65536ths of a second: 500000000 ns gives 32768.
  d.fraction = UInt16((std::int64_t(t.tv_nsec) << 16) / 1000000000);
  return d;
}

OSErr MakeDirectories(const std::string& path, mode_t mode) {
  if (const OSErr err = TBRefuseInstallWrite(path); err != noErr) return err;
  if (path.empty()) return fnfErr;
  // Each folder on the way is looked at as FollowLinks walks to it, then
  // made in the one it found above it if it is missing: a link there is
  // followed only as FollowLinks allows (mkdir never follows one), and
  // another user's folder in a shared one is not gone into, whoever made it
  // while this walk looked.
  for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    // On the last round end is npos, so part is the whole path.
    const std::string part = path.substr(0, end);
    std::string found;
    OSErr err = FollowLinks(part, true, Access::kWrite, &found);
    struct stat st {};
    if (err == noErr && lstat(found.c_str(), &st) != 0) {
      if (mkdir(found.c_str(), mode) != 0 && errno != EEXIST) return ErrnoToOSErr(errno, Access::kWrite);
      err = FollowLinks(part, false, Access::kWrite, &found);
      if (err == noErr && lstat(found.c_str(), &st) != 0) err = ErrnoToOSErr(errno, Access::kWrite);
    }
    if (err != noErr) return err;
    if (!S_ISDIR(st.st_mode)) return ErrnoToOSErr(ENOTDIR, Access::kWrite);
    if (end == std::string::npos) return noErr;
  }
}

std::string SuiteHome() {
  const char* home = std::getenv("SUITE_HOME");
  return home && *home ? std::string(home) : std::string();
}

std::string HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when it has no size to suggest.
  std::vector<char> buffer(size > 0 ? std::size_t(size) : 16384);
  passwd pw{};
  passwd* found = nullptr;
  // A user with no entry gives 0 with found null, so both are tested.
  if (getpwuid_r(getuid(), &pw, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return "/";
}

std::string XdgFolder(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  // A relative value is ignored like an unset one.
  if (value && value[0] == '/') return value;
  return JoinPath(HomeDirectory(), fallback);
}

}  // namespace tbfiles

std::string TBXdgFolder(const char* variable, const char* fallback) { return tbfiles::XdgFolder(variable, fallback); }

OSErr TBMakeFolders(const std::string& path, mode_t mode) { return tbfiles::MakeDirectories(path, mode); }

// SPDX-License-Identifier: GPL-3.0-or-later
// The directory-ID catalogue: a persistent two-way map between 32-bit
// directory IDs and canonical directory paths, so that an ID handed out in
// one run names the same folder in the next.
//
// Each folder is stored relative to the base it lies in: the running
// install's prefix, the person's home (the SUITE_HOME root when set) or one
// of the XDG config, data, state and cache folders, the deepest one that
// holds it; else the file system's root. A home copied elsewhere, or a
// stored ID of a shipped folder read by another install, thus resolves into
// the copy or the running install and never into the original. An entry
// resolves only inside its base: a relative path that is not in canonical
// form, or that leads elsewhere through a link, is refused.
//
// A folder's ID is derived from its base and its path below it (a hash,
// from kFirstDerivedID up; a number another entry holds is passed over for
// the next free one), and the entry is recorded. A catalogue that is lost,
// emptied or damaged thus gives each folder the same number again when it
// is next asked for, and a number no entry holds names no folder (dirNFErr).
// The one exception is a collision: two folders whose hashes meet take the
// number and the next free one in the order they are asked for, so after a
// loss the folder asked for first takes the hashed number whichever had
// it, and a stored ID of the other folder then names this one. Such a pair
// is rare (the hashes spread over about two thousand million numbers);
// otherwise a stored ID is the folder it was made for or unknown.
// IDs that earlier versions handed out in order from 16 keep naming their
// folders while their entries last; they are never handed out again.
//
// Stored form (big-endian): 'DIRc', u16 version 3, u16 0, u32 entry count,
// then per entry u32 ID, u16 base (codes in Base), u16 length and the UTF-8
// path below the base ("" for the base itself). Version 2 had a u32 next ID
// after the u16 0 and the same entries; version 1 held absolute paths (u32
// ID, u16 length, path). Both are read and written back as version 3. IDs 1
// and 2 (the root's parent and the root) are implicit. The file is replaced
// whole through a temporary beside it, under a lock file shared with other
// processes; a file that does not parse is dropped and a fresh catalogue
// started. Entries whose folder is gone, or whose base this run does not
// have, are forgotten when the file is read.
#include "FileSystem.h"

#include <toolbox/Endian.h>
#include <toolbox/Folders.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tbfiles {

std::string CatalogFilePath() {
  std::string home = SuiteHome();
  if (!home.empty()) return home + "/Library/State/directory-ids";
  return XdgFolder("XDG_STATE_HOME", ".local/state") + "/scanner-suite/directory-ids";
}

namespace {

constexpr UInt32 kMagic = FourCC("DIRc");
constexpr UInt16 kAbsolutePathsVersion = 1;
constexpr UInt16 kSequentialVersion = 2;
constexpr UInt16 kVersion = 3;
// The lowest ID an entry may hold; below it the implicit ones.
constexpr SInt32 kFirstStoredID = 16;
// Clear of the IDs handed out in order, which no catalogue took this far.
constexpr SInt32 kFirstDerivedID = 0x01000000;
constexpr std::size_t kHeaderSize = 12;
constexpr off_t kMaxFileSize = 64 << 20;

// A path as the catalogue keeps it: absolute and canonical in form, so that
// no NUL cuts it short and no "." or ".." makes two paths of one folder.
bool IsCanonicalForm(std::string_view path) {
  if (path.size() < 2 || path[0] != '/' || path.back() == '/' || path.find('\0') != std::string_view::npos)
    return false;
  for (std::size_t at = 1; at <= path.size();) {
    std::size_t end = std::min(path.find('/', at), path.size());
    std::string_view element = path.substr(at, end - at);
    if (element.empty() || element == "." || element == "..") return false;
    at = end + 1;
  }
  return true;
}

// The folders a stored path is relative to. The codes are stored: never
// renumber them.
enum class Base : UInt16 { kRoot = 0, kInstall = 1, kHome = 2, kConfig = 3, kData = 4, kState = 5, kCache = 6 };
constexpr std::size_t kBaseCount = 7;

class Bases {
 public:
  // Follows the environment; true when the bases changed since the last call.
  bool Update() {
    const std::string home = SuiteHome();
    std::array<std::string, kBaseCount> written;
    written[std::size_t(Base::kRoot)] = "/";
    written[std::size_t(Base::kInstall)] = TBInstallPrefix();
    written[std::size_t(Base::kHome)] = home.empty() ? HomeDirectory() : home;
    // Under a SUITE_HOME root every user folder lies in the root.
    if (home.empty()) {
      written[std::size_t(Base::kConfig)] = XdgFolder("XDG_CONFIG_HOME", ".config");
      written[std::size_t(Base::kData)] = XdgFolder("XDG_DATA_HOME", ".local/share");
      written[std::size_t(Base::kState)] = XdgFolder("XDG_STATE_HOME", ".local/state");
      written[std::size_t(Base::kCache)] = XdgFolder("XDG_CACHE_HOME", ".cache");
    }
    if (written == written_) return false;
    written_ = written;
    for (std::size_t b = 0; b < kBaseCount; ++b)
      folder_[b] = !written[b].empty() && written[b][0] == '/' ? CanonicalOrAsWritten(written[b]) : std::string();
    return true;
  }

  // The deepest base holding a canonical path, and the path below it; on a
  // tie the first in kPreference.
  void Split(const std::string& path, Base* base, std::string* below) const {
    std::size_t depth = 0;
    *base = Base::kRoot;
    for (Base b : kPreference) {
      const std::string& folder = folder_[std::size_t(b)];
      if (folder.size() > depth && IsWithin(path, folder)) {
        depth = folder.size();
        *base = b;
      }
    }
    const std::string& folder = folder_[std::size_t(*base)];
    *below = path == folder ? std::string() : path.substr(folder.back() == '/' ? folder.size() : folder.size() + 1);
  }

  // The path a stored entry names in this run, when it lies inside its base:
  // false for a base this run does not have, a path that is not in canonical
  // form, or one that leads elsewhere through a link.
  bool Join(UInt16 base, std::string_view below, std::string* path) const {
    if (base >= kBaseCount || folder_[base].empty()) return false;
    const std::string& folder = folder_[base];
    if (below.empty()) {
      if (folder == "/") return false;
      *path = folder;
    } else {
      if (!IsCanonicalForm("/" + std::string(below))) return false;
      *path = JoinPath(folder, below);
    }
    std::unique_ptr<char, decltype(&std::free)> real(realpath(path->c_str(), nullptr), &std::free);
    struct stat st {};
    return real && *path == real.get() && stat(path->c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  }

 private:
  static constexpr Base kPreference[] = {Base::kInstall, Base::kConfig, Base::kData, Base::kState,
                                         Base::kCache,   Base::kHome,   Base::kRoot};
  std::array<std::string, kBaseCount> written_;
  std::array<std::string, kBaseCount> folder_;
};

// Candidate `probe` of the ID of a folder below a base: FNV-1a (64 bits)
// of the base code (big-endian) and the path, folded into the IDs from
// kFirstDerivedID to INT32_MAX; the next candidates follow it.
SInt32 DerivedID(Base base, std::string_view below, std::size_t probe) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  const auto mix = [&hash](unsigned char c) { hash = (hash ^ c) * 0x100000001b3u; };
  mix(UInt8(UInt16(base) >> 8));
  mix(UInt8(UInt16(base)));
  for (char c : below) mix(static_cast<unsigned char>(c));
  constexpr std::uint64_t kSpan = std::uint64_t(INT32_MAX) - std::uint64_t(kFirstDerivedID) + 1;
  return SInt32(std::uint64_t(kFirstDerivedID) + (hash % kSpan + probe) % kSpan);
}

// What the catalogue file looked like when it was last read or written.
struct FileStamp {
  bool exists = false;
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  timespec mtime{};

  static FileStamp Of(const std::string& path) {
    FileStamp s;
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return s;
    s.exists = true;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.size = st.st_size;
    s.mtime = st.st_mtim;
    return s;
  }
  bool operator==(const FileStamp& o) const {
    return exists == o.exists && dev == o.dev && ino == o.ino && size == o.size &&
           mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec;
  }
};

// Holds the lock file beside the catalogue for one read-modify-write. Other
// processes hold it for milliseconds; one stopped or hung while holding it
// is waited for only until this program is told to end, which then goes on
// without the lock, as when the lock file cannot be made (the entries it
// might lose are made again alike: IDs follow from the folders' places).
class CrossProcessLock {
 public:
  explicit CrossProcessLock(const std::string& catalogFile) {
    MakeDirectories(ParentPath(catalogFile));
    TBOpenRegularFile((catalogFile + ".lock").c_str(), O_RDWR | O_CREAT, 0600, &fd_, TBFolderInPlace::kSaid);
    if (fd_ >= 0 && !TBLockExclusive(fd_)) {
      close(fd_);
      fd_ = -1;
    }
  }
  ~CrossProcessLock() {
    if (fd_ >= 0) close(fd_);  // releases the lock
  }
  CrossProcessLock(const CrossProcessLock&) = delete;
  CrossProcessLock& operator=(const CrossProcessLock&) = delete;

 private:
  int fd_ = -1;
};

bool ReadWholeFile(const std::string& path, std::vector<unsigned char>* bytes) {
  int fd = -1;
  if (TBOpenRegularFile(path.c_str(), O_RDONLY, 0, &fd, TBFolderInPlace::kSaid) != noErr) return false;
  struct stat st {};
  bool ok = fstat(fd, &st) == 0 && st.st_size <= kMaxFileSize;
  if (ok) {
    bytes->resize(std::size_t(st.st_size));
    std::size_t done = 0;
    while (ok && done < bytes->size()) {
      ssize_t n = read(fd, bytes->data() + done, bytes->size() - done);
      ok = n > 0;
      if (ok) done += std::size_t(n);
    }
  }
  close(fd);
  return ok;
}


class Catalog {
 public:
  OSErr IDForPath(const std::string& path, SInt32* id) {
    if (path == "/") {
      *id = fsRtDirID;
      return noErr;
    }
    std::lock_guard lock(mu_);
    SyncLocked();
    if (FindID(path, id)) return noErr;
    CrossProcessLock fileLock(file_);
    if (!(FileStamp::Of(file_) == stamp_)) LoadLocked();
    if (FindID(path, id)) return noErr;
    Base base;
    std::string below;
    bases_.Split(path, &base, &below);
    // Each entry holds one number, so one of the first size() + 1
    // candidates is free.
    for (std::size_t probe = 0; probe <= byID_.size(); ++probe) {
      const SInt32 candidate = DerivedID(base, below, probe);
      if (byID_.count(candidate)) continue;
      *id = candidate;
      byPath_[path] = candidate;
      byID_[candidate] = path;
      SaveLocked();
      return noErr;
    }
    return dirFulErr;
  }

  OSErr PathForID(SInt32 id, std::string* path) {
    if (id == fsRtDirID) {
      *path = "/";
      return noErr;
    }
    std::lock_guard lock(mu_);
    SyncLocked();
    auto it = byID_.find(id);
    if (it == byID_.end() && !(FileStamp::Of(file_) == stamp_)) {
      // Another process may have handed it out since.
      LoadLocked();
      it = byID_.find(id);
    }
    if (it == byID_.end()) return dirNFErr;
    *path = it->second;
    return noErr;
  }

  // Applies edit to every entry at or below root, under the file lock.
  template <typename Edit>
  void EditTree(const std::string& root, Edit edit) {
    std::lock_guard lock(mu_);
    SyncLocked();
    CrossProcessLock fileLock(file_);
    if (!(FileStamp::Of(file_) == stamp_)) LoadLocked();
    std::vector<std::pair<std::string, SInt32>> affected;
    for (const auto& [id, p] : byID_)
      if (IsWithin(p, root)) affected.emplace_back(p, id);
    if (affected.empty()) return;
    for (const auto& [p, id] : affected) {
      byPath_.erase(p);
      byID_.erase(id);
    }
    for (const auto& [p, id] : affected) {
      std::string moved;
      if (edit(p, &moved)) {
        byPath_.emplace(moved, id);
        byID_[id] = moved;
      }
    }
    SaveLocked();
  }

  void Reset() {
    std::lock_guard lock(mu_);
    loaded_ = false;
  }

 private:
  bool FindID(const std::string& path, SInt32* id) const {
    auto it = byPath_.find(path);
    if (it == byPath_.end()) return false;
    *id = it->second;
    return true;
  }

  // Follows SUITE_HOME (each root has its own catalogue) and the bases.
  void SyncLocked() {
    std::string file = CatalogFilePath();
    const bool basesMoved = bases_.Update();
    if (loaded_ && file == file_ && !basesMoved) return;
    file_ = file;
    LoadLocked();
  }

  void LoadLocked() {
    byPath_.clear();
    byID_.clear();
    loaded_ = true;
    stamp_ = FileStamp::Of(file_);
    std::vector<unsigned char> bytes;
    std::vector<StoredEntry> entries;
    if (!ReadWholeFile(file_, &bytes) || !Parse(bytes, &entries)) return;
    for (const StoredEntry& e : entries) {
      // An entry outside its base, or whose folder is gone, is forgotten.
      // Two entries may name one folder (one below the install, one by its
      // absolute path): both IDs keep naming it, and the first (the lower)
      // is the one a path is given.
      std::string path;
      if (!bases_.Join(e.base, e.below, &path)) continue;
      byID_.emplace(e.id, path);
      byPath_.emplace(path, e.id);
    }
  }

  struct StoredEntry {
    SInt32 id;
    UInt16 base;
    std::string below;
  };

  // The file's entries, checked for form only; false when it does not parse.
  static bool Parse(const std::vector<unsigned char>& bytes, std::vector<StoredEntry>* entries) {
    be::Reader r(bytes.data(), bytes.size());
    if (r.U32() != kMagic) return false;
    const UInt16 version = r.U16();
    if (version != kVersion && version != kSequentialVersion && version != kAbsolutePathsVersion) return false;
    r.U16();
    // Versions 1 and 2 handed out IDs below their next one.
    UInt32 end = UInt32(INT32_MAX) + 1;
    if (version != kVersion && (end = r.U32()) > UInt32(INT32_MAX)) return false;
    const UInt32 count = r.U32();
    if (!r.ok() || end < UInt32(kFirstStoredID)) return false;
    std::unordered_set<UInt32> seen;
    for (UInt32 i = 0; i < count; ++i) {
      UInt32 id = r.U32();
      UInt16 base = version == kAbsolutePathsVersion ? UInt16(Base::kRoot) : r.U16();
      UInt16 length = r.U16();
      const unsigned char* text = r.Take(length);
      if (!text || id < UInt32(kFirstStoredID) || id >= end) return false;
      if (!seen.insert(id).second) return false;
      std::string below(reinterpret_cast<const char*>(text), length);
      // Version 1 paths are absolute: below the root.
      if (version == kAbsolutePathsVersion) {
        if (below.empty() || below[0] != '/') return false;
        below.erase(0, 1);
      }
      entries->push_back({SInt32(id), base, std::move(below)});
    }
    return r.ok() && r.remaining() == 0;
  }

  // A catalogue that cannot be written still serves this run.
  void SaveLocked() {
    std::vector<unsigned char> bytes(kHeaderSize);
    be::Put32(&bytes[0], kMagic);
    be::Put16(&bytes[4], kVersion);
    be::Put16(&bytes[6], 0);
    be::Put32(&bytes[8], UInt32(byID_.size()));
    std::vector<std::pair<SInt32, std::string>> byNumber(byID_.begin(), byID_.end());
    std::sort(byNumber.begin(), byNumber.end());
    for (const auto& [id, path] : byNumber) {
      Base base;
      std::string below;
      bases_.Split(path, &base, &below);
      std::size_t at = bytes.size();
      bytes.resize(at + 8 + below.size());
      be::Put32(&bytes[at], UInt32(id));
      be::Put16(&bytes[at + 4], UInt16(base));
      be::Put16(&bytes[at + 6], UInt16(below.size()));
      std::copy(below.begin(), below.end(), bytes.begin() + std::ptrdiff_t(at + 8));
    }
    MakeDirectories(ParentPath(file_));
    if (TBReplaceFile(file_.c_str(), bytes.data(), bytes.size()) == noErr) stamp_ = FileStamp::Of(file_);
  }

  std::mutex mu_;
  std::string file_;
  Bases bases_;
  bool loaded_ = false;
  FileStamp stamp_;
  std::unordered_map<std::string, SInt32> byPath_;
  std::unordered_map<SInt32, std::string> byID_;
};

Catalog& TheCatalog() {
  static Catalog catalog;
  return catalog;
}

}  // namespace

OSErr DirIDForPath(const std::string& canonicalDir, SInt32* id) { return TheCatalog().IDForPath(canonicalDir, id); }

OSErr PathForDirID(SInt32 id, std::string* path) { return TheCatalog().PathForID(id, path); }

void CatalogMoved(const std::string& from, const std::string& to) {
  TheCatalog().EditTree(from, [&](const std::string& p, std::string* moved) {
    *moved = to + p.substr(from.size());
    return true;
  });
}

void CatalogRemoved(const std::string& path) {
  TheCatalog().EditTree(path, [](const std::string&, std::string*) { return false; });
}

}  // namespace tbfiles

void TBResetDirectoryCatalog() { tbfiles::TheCatalog().Reset(); }

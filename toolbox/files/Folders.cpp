// SPDX-License-Identifier: GPL-3.0-or-later
// Folder Manager: where each special folder lies (see Folders.h), and the
// install prefix of the running system.
#include "FileSystem.h"

#include <toolbox/Folders.h>

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace tbfiles;

namespace {

// The three places a library folder can lie: the person's own, the machine's local one and the
// system's. DomainOf picks one from a vRefNum, and FolderPath turns it into a path.
enum class Domain { kUser, kLocal, kSystem };

// Folders that exist only for the user: home and what lies directly in it.
enum class UserPlace { kNone, kHome, kDesktop, kDocuments, kTemporary };

// One row per folder type. A row with a userPlace other than kNone has a null libraryName, so code
// must test userPlace before it reads the name.
struct FolderKind {
  OSType type;
  const char* libraryName;  // below a domain's library folder; "" for the folder itself
  // The domain used when the caller names a disk instead of a domain: Preferences go to the user,
  // Application Support to the local domain, Fonts to the system.
  Domain onSystemDisk;
  UserPlace userPlace;
};

// The count is part of the type, so a new row needs the 14 raised too. Types must stay unique,
// because FindFolder takes the last match and TBUserFolderPath the first.
constexpr std::array<FolderKind, 14> kFolders = {{
    {kSystemFolderType, "", Domain::kSystem, UserPlace::kNone},
    {kDesktopFolderType, nullptr, Domain::kUser, UserPlace::kDesktop},
    {kPreferencesFolderType, "Preferences", Domain::kUser, UserPlace::kNone},
    {kExtensionFolderType, "Extensions", Domain::kSystem, UserPlace::kNone},
    {kFontsFolderType, "Fonts", Domain::kSystem, UserPlace::kNone},
    {kApplicationSupportFolderType, "Application Support", Domain::kLocal, UserPlace::kNone},
    {kTemporaryFolderType, nullptr, Domain::kUser, UserPlace::kTemporary},
    {kChewableItemsFolderType, nullptr, Domain::kUser, UserPlace::kTemporary},
    {kDocumentsFolderType, nullptr, Domain::kUser, UserPlace::kDocuments},
    {kCurrentUserFolderType, nullptr, Domain::kUser, UserPlace::kHome},
    {kCachedDataFolderType, "Caches", Domain::kUser, UserPlace::kNone},
    {kHelpFolderType, "Help", Domain::kSystem, UserPlace::kNone},
    {kSystemSoundsFolderType, "Sounds", Domain::kSystem, UserPlace::kNone},
    {kColorSyncProfilesFolderType, "ColorSync/Profiles", Domain::kSystem, UserPlace::kNone},
}};

// With SUITE_HOME set, everything stays below that root and neither the XDG variables nor TMPDIR
// are asked: root /r gives /r/Desktop and, through the default case, /r/tmp.
std::string UserPlacePath(UserPlace place, const std::string& root) {
  if (!root.empty()) {
    switch (place) {
      case UserPlace::kHome: return root;
      case UserPlace::kDesktop: return root + "/Desktop";
      case UserPlace::kDocuments: return root + "/Documents";
      default: return root + "/tmp";
    }
  }
  switch (place) {
    case UserPlace::kHome: return HomeDirectory();
    case UserPlace::kDesktop: return XdgFolder("XDG_DESKTOP_DIR", "Desktop");
    case UserPlace::kDocuments: return XdgFolder("XDG_DOCUMENTS_DIR", "Documents");
    default: {
      const char* tmp = std::getenv("TMPDIR");
      // A relative TMPDIR is passed over, since its meaning would change with the working
      // directory.
      return tmp && tmp[0] == '/' ? std::string(tmp) : std::string("/tmp");
    }
  }
}

// The system's sounds are the freedesktop sound theme's, in the first data
// folder of $XDG_DATA_DIRS that holds it (else the usual place, where a
// look-up without creating it then fails).
std::string SoundThemeFolder() {
  constexpr char kTheme[] = "sounds/freedesktop/stereo";
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  // An empty variable counts as unset, and both then search the two usual data folders.
  std::string list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
  size_t start = 0;
  // The test is <= so that the last piece needs no colon after it. For "/a:/b" start takes 0, 3
  // and then 6, which is past the size of 5 and ends the loop.
  while (start <= list.size()) {
    size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    const std::string dir = list.substr(start, end - start);
    struct stat st {};
    const std::string theme = JoinPath(dir, kTheme);
    // Empty and relative pieces are skipped, and the theme must be an existing directory; stat
    // follows links, so a link to a folder counts.
    if (!dir.empty() && dir[0] == '/' && stat(theme.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return theme;
    start = end + 1;
  }
  return JoinPath("/usr/share", kTheme);
}

// Without a root, preferences, caches and application support are the XDG folders themselves, with
// no name added; other kinds get a subfolder, so Fonts becomes ~/.local/share/Fonts by default.
// The system folder kind never arrives here, as FolderPath turns it away first.
std::string UserLibraryPath(const FolderKind& kind, const std::string& root) {
  if (!root.empty()) return JoinPath(root + "/Library", kind.libraryName);
  if (kind.type == kPreferencesFolderType) return XdgFolder("XDG_CONFIG_HOME", ".config");
  if (kind.type == kCachedDataFolderType) return XdgFolder("XDG_CACHE_HOME", ".cache");
  std::string data = XdgFolder("XDG_DATA_HOME", ".local/share");
  return kind.type == kApplicationSupportFolderType ? data : JoinPath(data, kind.libraryName);
}

// The path of a folder kind in a domain; false when the domain has no such
// folder.
bool FolderPath(const FolderKind& kind, Domain domain, std::string* path) {
  std::string root = SuiteHome();
  // This must come before libraryName is read, which is null for these kinds. They exist in the
  // user domain only.
  if (kind.userPlace != UserPlace::kNone) {
    if (domain != Domain::kUser) return false;
    *path = UserPlacePath(kind.userPlace, root);
    return true;
  }
  // The sound theme stands in for the system's sounds only when no SUITE_HOME is set; with a root
  // they lie in its System/Library/Sounds like the other kinds.
  if (kind.type == kSystemSoundsFolderType && domain == Domain::kSystem && root.empty()) {
    *path = SoundThemeFolder();
    return true;
  }
  // An empty name marks the system folder, which is the library folder itself and is found in the
  // system domain alone.
  bool systemFolder = kind.libraryName[0] == '\0';
  if (systemFolder && domain != Domain::kSystem) return false;
  if (domain == Domain::kUser) {
    *path = UserLibraryPath(kind, root);
    return true;
  }
  // With root /r the local library is /r/Local/Library and the system's /r/System/Library. Without
  // one both lie in the install's data folder, the system's in its System subfolder: prefix
  // /usr/local gives /usr/local/share/scanner-suite/System/Fonts.
  std::string library = !root.empty() ? root + (domain == Domain::kLocal ? "/Local/Library" : "/System/Library")
                                       : TBInstalledPath(kTBInstallData, domain == Domain::kLocal ? "" : "System");
  *path = systemFolder ? library : JoinPath(library, kind.libraryName);
  return true;
}

// A reference that names no domain, such as 0 or the volume's number, falls to the default and
// takes the kind's own choice.
Domain DomainOf(SInt16 vRefNum, const FolderKind& kind) {
  switch (vRefNum) {
    case kUserDomain: return Domain::kUser;
    case kLocalDomain: return Domain::kLocal;
    case kSystemDomain:
    case kClassicDomain: return Domain::kSystem;
    default: return kind.onSystemDisk;
  }
}

// The folder holding a file, resolved through links.
std::string RealFolderOf(const char* file) {
  // realpath allocates the buffer with malloc, hence free as the deleter. A file that cannot be
  // resolved gives an empty string.
  std::unique_ptr<char, decltype(&std::free)> real(realpath(file, nullptr), &std::free);
  return real ? ParentPath(real.get()) : std::string();
}

// Each part's folder below the install prefix, in TBInstallPart's order.
constexpr const char* kPartFolders[] = {"bin", "lib/scanner-suite/private", "lib/scanner-suite", "share/scanner-suite"};

// The prefix above a lib/ (lib64/, lib/<arch>/, the suite's libraries
// folder) or bin/ folder; empty when the folder is neither.
std::string PrefixAbove(const std::string& dir, bool library) {
  std::string_view leaf = LeafName(dir);
  if (library) {
    const std::string_view suite = kPartFolders[kTBInstallLibraries];
    // The slash before the suite's tail must be there, so that a folder whose name merely ends in
    // "lib" is not taken for lib. The size test keeps that index in range and the prefix
    // non-empty.
    if (dir.size() > suite.size() + 1 && dir.compare(dir.size() - suite.size(), suite.size(), suite) == 0 &&
        dir[dir.size() - suite.size() - 1] == '/')
      return dir.substr(0, dir.size() - suite.size() - 1);
    // Distributions lay libraries out differently: /usr/lib64 gives /usr here, and
    // /usr/lib/x86_64-linux-gnu gives /usr through its parent below.
    if (leaf == "lib" || leaf == "lib64" || leaf == "lib32") return ParentPath(dir);
    std::string parent = ParentPath(dir);
    if (LeafName(parent) == "lib") return ParentPath(parent);
    return std::string();
  }
  return leaf == "bin" ? ParentPath(dir) : std::string();
}

}  // namespace

// Finds the type's row, builds its path, makes it canonical and exchanges it for a catalogue ID.
// The two results are written only on success.
OSErr FindFolder(SInt16 vRefNum, OSType folderType, Boolean createFolder, SInt16* foundVRefNum, SInt32* foundDirID) {
  if (!foundVRefNum || !foundDirID) return paramErr;
  bool isDomain = vRefNum >= kOnSystemDisk && vRefNum <= kClassicDomain;
  if (!isDomain && vRefNum != 0 && vRefNum != kTBVolumeRefNum) return nsvErr;
  // Must be caught here: DomainOf has no case for the network domain and would answer with the
  // kind's default.
  if (vRefNum == kNetworkDomain) return fnfErr;
  const FolderKind* kind = nullptr;
  for (const FolderKind& k : kFolders)
    if (k.type == folderType) kind = &k;
  std::string path;
  if (!kind || !FolderPath(*kind, DomainOf(vRefNum, *kind), &path)) return fnfErr;
  std::string canonical;
  OSErr err = CanonicalDirectory(path, &canonical);
  // A refused link or item is reported as it is, even with createFolder set, so nothing is created
  // by way of it.
  if (err == linkRefusedErr || err == fileRefusedErr) return err;
  if (err != noErr) {
    if (!createFolder) return fnfErr;
    err = MakeDirectories(path);
    // Canonicalised again because only an existing directory has a canonical path, and the
    // catalogue's IDs are kept by that path.
    if (err == noErr) err = CanonicalDirectory(path, &canonical);
    if (err != noErr) return err;
  }
  SInt32 id = 0;
  err = DirIDForPath(canonical, &id);
  if (err != noErr) return err;
  *foundVRefNum = kTBVolumeRefNum;
  *foundDirID = id;
  return noErr;
}

// Without SUITE_HOME the first three are the XDG base folders themselves, which other programs use
// too.
std::vector<std::string> TBOwnFolders() {
  return {TBUserFolderPath(kPreferencesFolderType), TBUserFolderPath(kApplicationSupportFolderType),
          TBUserFolderPath(kCachedDataFolderType), ParentPath(CatalogFilePath())};
}

// Gives the path without checking that the folder exists or creating it. An unknown type, or one
// with no folder in the user domain, such as the system folder, gives an empty string.
std::string TBUserFolderPath(OSType folderType) {
  std::string path;
  for (const FolderKind& k : kFolders)
    if (k.type == folderType) return FolderPath(k, DomainOf(kUserDomain, k), &path) ? path : std::string();
  return path;
}

namespace {

std::string InstallPrefix() {
  // Where the platform library or the program lies does not change while
  // the process runs. Never destroyed: the files still open at exit are
  // written by exit handlers, which ask where the install is.
  static const std::string* const found = new std::string([] {
    Dl_info where{};
    // dladdr names the file this function was loaded from. If no library folder can be recognised
    // there, as when the code is linked into a program in bin, the program's own path is tried
    // next.
    if (dladdr(reinterpret_cast<void*>(&TBInstallPrefix), &where) && where.dli_fname) {
      std::string prefix = PrefixAbove(RealFolderOf(where.dli_fname), true);
      if (!prefix.empty()) return prefix;
    }
    std::string prefix = PrefixAbove(RealFolderOf("/proc/self/exe"), false);
    return prefix.empty() ? std::string("/usr/local") : prefix;
  }());
  // Read on every call, unlike the cached search, so a later change of SUITE_PREFIX takes effect.
  // An empty value counts as unset.
  const char* env = std::getenv("SUITE_PREFIX");
  return env && *env ? std::string(env) : *found;
}

}  // namespace

const char* TBInstallPrefix() {
  // Each thread has its own buffer, so the returned pointer holds until the same thread calls
  // again.
  thread_local std::string prefix;
  prefix = InstallPrefix();
  return prefix.c_str();
}

std::string TBInstalledPath(TBInstallPart part, std::string_view relative) {
  std::string path = JoinPath(InstallPrefix(), kPartFolders[part]);
  return relative.empty() ? path : JoinPath(path, relative);
}

namespace {
// Applies to the whole process and goes one way: TBAllowInstallWrites sets it and nothing clears
// it.
std::atomic<bool> gInstallWritable{false};
}  // namespace

void TBAllowInstallWrites() { gInstallWritable = true; }

OSErr TBRefuseInstallWrite(const std::string& path) {
  if (gInstallWritable || path.empty()) return noErr;
  std::string absolute = path;
  // CanonicalOrAsWritten wants an absolute path, so a relative one is joined to the working
  // directory first.
  if (path[0] != '/') {
    std::unique_ptr<char, decltype(&std::free)> cwd(getcwd(nullptr, 0), &std::free);
    if (!cwd) return ErrnoToOSErr(errno, Access::kWrite);
    absolute = JoinPath(cwd.get(), path);
  }
  // Through links to what the write would reach, and past the ".." of the
  // folders it would make.
  const std::string target = std::filesystem::path(CanonicalOrAsWritten(absolute)).lexically_normal().string();
  // The install's folders are resolved the same way as the target, so an install reached through a
  // link still matches.
  for (TBInstallPart part : {kTBInstallPrograms, kTBInstallBundles, kTBInstallData})
    if (IsWithin(target, CanonicalOrAsWritten(TBInstalledPath(part)))) return permErr;
  return noErr;
}

std::string TBMissingInstalledItem(std::initializer_list<TBInstalledItem> items) {
  for (const TBInstalledItem& item : items) {
    const std::string path = TBInstalledPath(item.part, item.relative);
    std::error_code failed;
    // The error code overload does not throw; a path that cannot be examined counts as missing.
    // Only the first missing item is reported, and an empty result means all were found.
    if (std::filesystem::exists(path, failed)) continue;
    const char* chosen = std::getenv("SUITE_PREFIX");
    const std::string by = chosen && *chosen ? ", as SUITE_PREFIX says" : "";
    return "the suite's installed files are missing: " + path + " was not found (the install was looked for in " +
           TBInstallPrefix() + by + ")";
  }
  return std::string();
}

std::string TBCompiledPath(const std::string& path) {
  std::error_code failed;
  const std::string data = std::filesystem::weakly_canonical(TBInstalledPath(kTBInstallData), failed).string();
  // The slash test keeps a sibling such as <data>2 from matching, and the size test keeps that
  // index in range. The comparison is by text against the canonical data folder, so a path spelled
  // through a link comes back unchanged.
  if (failed || path.size() <= data.size() || path.compare(0, data.size(), data) != 0 || path[data.size()] != '/')
    return path;
  return TBInstalledPath(kTBInstallBundles) + path.substr(data.size());
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Internals of the File Manager shared by its units: error mapping, name
// conversion, the directory catalogue, resolving FSSpecs to paths,
// item information, listings and Finder information.
#pragma once

#include <toolbox/Files.h>
#include <toolbox/Folders.h>

#include <sys/stat.h>

#include <string>
#include <string_view>
#include <vector>

namespace tbfiles {

// ---- Errors ----------------------------------------------------------------
// EACCES and EPERM mean permErr when the call writes, accessRefusedErr when
// it only reads.
enum class Access { kRead, kWrite };
OSErr ErrnoToOSErr(int err, Access access);
// noErr for a POSIX call that returned 0, else the code of errno.
OSErr ResultOf(int rc, Access access);

// ---- Pascal strings ----------------------------------------------------------
inline std::string_view PStringView(ConstStr255Param p) {
  return p ? std::string_view(reinterpret_cast<const char*>(p + 1), p[0]) : std::string_view();
}
// Copies at most max bytes (max <= 255) of text into dst as a Pascal string.
void SetPString(StringPtr dst, std::string_view text, std::size_t max);

// ---- Names (MacRoman.cpp, Names.cpp) ---------------------------------------
unsigned char UpperMacRoman(unsigned char c);
// Catalog order: bytes compared after upper-casing, then as they are.
int CompareNames(std::string_view a, std::string_view b);
bool SameNameIgnoringCase(std::string_view a, std::string_view b);
// A name that may become a disk name: 1 to 63 bytes, no NUL or ':', not "."
// or "..".
bool IsAcceptableName(std::string_view classic);
// The system's name of a disk name (see Files.h).
std::string ClassicNameFromDisk(std::string_view diskName);
// The disk name of a system name inside folder dirPath; bdNamErr for a name
// that is not acceptable.
OSErr DiskNameFromClassic(const std::string& dirPath, std::string_view classic, std::string* diskName);
// Notes the disk name a shortened classic name in dirPath was made from, so
// that the name finds its disk name before the file exists (a file about to
// be created under a name longer than 63 bytes or outside the 8-bit set).
void RememberDiskName(const std::string& dirPath, const std::string& classic, std::string_view diskName);

// ---- Paths -------------------------------------------------------------------
std::string JoinPath(const std::string& dir, std::string_view leaf);
// Folder part and last element of an absolute path ("/" has none).
std::string ParentPath(const std::string& path);
std::string_view LeafName(const std::string& path);
// The canonical path of an existing directory; dirNFErr when it is missing
// or not a directory, linkRefusedErr or fileRefusedErr for an item on its
// path that FollowLinks refuses.
OSErr CanonicalDirectory(const std::string& path, std::string* canonical);
// The canonical form of an absolute path that may not exist yet: its
// deepest existing ancestor resolved through links, the rest as written.
std::string CanonicalOrAsWritten(const std::string& path);
// Whether a canonical path is root or lies below it.
bool IsWithin(const std::string& path, const std::string& root);
// A POSIX time as the 1904-based UTC date of file references.
UTCDateTime UTCDateFromUnix(const timespec& t);
// Creates a directory and its missing parents (see TBMakeFolders).
OSErr MakeDirectories(const std::string& path, mode_t mode = 0777);
// The root named by SUITE_HOME, empty when unset.
std::string SuiteHome();
// HOME, else the password database's home of the user.
std::string HomeDirectory();
// An XDG variable's folder, or home plus the fallback; relative values are
// ignored, as the XDG rules ask.
std::string XdgFolder(const char* variable, const char* fallback);

// ---- Symbolic links and shared folders (Links.cpp) ---------------------------
// In a shared folder (sticky and writable by all, as /tmp) only an item of
// this user or of the folder's owner is used, root's use too, whatever its
// kind: another user's is neither followed, read, written, renamed, removed
// nor waited on. For a link at path (linkStat its own lstat): noErr, or
// linkRefusedErr for another's.
OSErr MayFollowLink(const std::string& link, const struct stat& linkStat);
// For an item of any kind (itemStat its lstat) in a folder (folderStat its
// stat): noErr, or fileRefusedErr for another's (errno EACCES).
OSErr MayUseItem(const struct stat& folderStat, const struct stat& itemStat);
// The absolute path of what path names, its links followed and "." and
// ".." taken as they stand there, as realpath() gives it, each item on the
// way (the last too) held to the rule above. With lastMayBeMissing a last
// name that does not exist (a link's target too) is the name to create.
// Failures: linkRefusedErr or fileRefusedErr (errno EACCES; the item refused
// in *refused, when given), or the code of the failed call (errno kept) for
// the access.
OSErr FollowLinks(const std::string& path, bool lastMayBeMissing, Access access, std::string* resolved,
                  std::string* refused = nullptr);

// ---- Regular files (RegularFiles.cpp) ------------------------------------------
// notAFileErr for what stands at path instead of a regular file (mode its
// stat's), errno EISDIR for a folder, else ENXIO; a FIFO, device or socket
// is said on standard error, naming it, and a folder too when asked.
OSErr RefuseNonRegular(const char* path, mode_t mode, TBFolderInPlace folder = TBFolderInPlace::kLeftUnsaid);

// ---- Directory catalogue (DirectoryCatalog.cpp) ------------------------------
// The catalogue's file, in the person's state folder.
std::string CatalogFilePath();
// The ID of an existing directory's canonical path, assigned and stored on
// first sight.
OSErr DirIDForPath(const std::string& canonicalDir, SInt32* id);
// The path of a directory ID; dirNFErr for an unknown ID.
OSErr PathForDirID(SInt32 id, std::string* path);
// Keeps the IDs of a directory tree that moved, and forgets a removed one.
void CatalogMoved(const std::string& from, const std::string& to);
void CatalogRemoved(const std::string& path);

// ---- Resolution (Resolve.cpp) ------------------------------------------------
// An item as the system names it and as the disk does.
struct Target {
  std::string path;     // POSIX path of the item
  std::string dirPath;  // canonical path of the folder holding it; empty for the root
  std::string diskName;
  SInt32 parID = 0;
  std::string name;  // the system's name, at most 63 bytes
  bool isRoot = false;
};
// The canonical path of directory (vRefNum, dirID).
OSErr ResolveDirectory(SInt16 vRefNum, SInt32 dirID, std::string* path);
// As FSMakeFSSpec: noErr for an existing item, fnfErr with t filled for a
// missing one in an existing folder, other errors with t undefined.
OSErr ResolveName(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name, Target* t);
// The item an FSSpec names (its name is one name; empty names the folder
// parID itself). Same results as ResolveName.
OSErr ResolveSpec(const FSSpec* spec, Target* t);
// The target of an item of existing folder canonicalDir (diskName empty: the
// folder itself).
OSErr TargetInFolder(const std::string& canonicalDir, std::string_view diskName, Target* t);
void TargetToSpec(const Target& t, FSSpec* spec);

// ---- Items (CatInfo.cpp) ---------------------------------------------------
struct FinderData {
  OSType type = 0;
  OSType creator = 0;
  UInt16 flags = 0;
};

struct ItemInfo {
  struct stat st {};  // of the item itself; a link is not followed
  bool isDir = false;
  bool isLink = false;
  timespec birth{};  // the modification time where the file system keeps none
  UInt32 createDate = 0;
  UInt32 modDate = 0;
};
// fnfErr for a missing item.
OSErr StatItem(const std::string& path, ItemInfo* info);
// The item an FSSpec names, which must exist, with its information.
OSErr LocateExisting(const FSSpec* spec, Target* t, ItemInfo* info);
// An existing item this process may change (rename, remove, swap, write
// its information): another user's in a shared folder it may not
// (fileRefusedErr, as MayUseItem).
OSErr MayChange(const Target& t, const ItemInfo& info);
// LocateExisting for an item to change: the same results, and MayChange's.
OSErr LocateToChange(const FSSpec* spec, Target* t, ItemInfo* info);
// The canonical path of the folder an FSSpec names; dirNFErr when it names
// a file.
OSErr LocateFolder(const FSSpec* spec, std::string* path);
// Fills the catalog record of an existing item (ioNamePtr untouched).
OSErr FillCatInfo(const Target& t, const ItemInfo& info, CInfoPBRec* pb);

struct DirEntry {
  std::string diskName;
  std::string name;  // the system's name
};
// The items of a folder in catalog order.
OSErr ListDirectory(const std::string& dirPath, std::vector<DirEntry>* entries);

// ---- Finder information (FinderInfo.cpp) -----------------------------------
// Stored values, else those derived from the name; flags gain kIsInvisible
// for a name starting with '.' and kIsAlias for a link.
FinderData ReadFinderData(const std::string& path, const ItemInfo& info);
// Stores type and creator (files) and flags; noErr when the file system keeps
// no extended attributes.
OSErr WriteFinderData(const std::string& path, bool isDir, const FinderData& data);
// Type and creator of a file that has none stored.
FinderData DerivedFinderData(std::string_view diskName);

// ---- Open files (Forks.cpp) -------------------------------------------------
// Whether this process holds the file (device, inode) open, and for writing.
bool IsFileOpen(dev_t dev, ino_t ino, bool* forWriting);

}  // namespace tbfiles

namespace tbfiles {

// ---- Items by path (Door.cpp) ----------------------------------------------
// Every item the suite makes by a name in a folder it holds comes into being
// here: a regular file (created exclusively, never through a link: O_CREAT,
// O_EXCL and O_NOFOLLOW are added to flags), or a folder. The file's
// descriptor, 0 for a folder, or -1 with errno.
enum class NewItem { kFile, kFolder };
int MakeItemAt(int folder, const char* name, NewItem kind, int flags, mode_t mode);

}  // namespace tbfiles

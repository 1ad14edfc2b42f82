// SPDX-License-Identifier: GPL-3.0-or-later
// Creating, deleting, renaming and exchanging files and folders.
#include "FileSystem.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

using namespace tbfiles;

namespace {

// The target of a spec that must not exist yet: dupFNErr when it does.
OSErr LocateNew(const FSSpec* spec, Target* t) {
  // Here fnfErr is the wanted answer, and the target is filled in with the path to create. Other
  // errors, such as a missing parent folder, are passed on.
  OSErr err = ResolveSpec(spec, t);
  if (err == noErr) return dupFNErr;
  return err == fnfErr ? OSErr(noErr) : err;
}

// rename() that never replaces: dupFNErr when the new name is taken.
OSErr RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return noErr;
  // These two codes mean that the file system or the kernel does not know the flag. Any other
  // failure is a real one and is reported.
  if (errno != EINVAL && errno != ENOSYS) return ErrnoToOSErr(errno, Access::kWrite);
  // The file system cannot refuse for us.
  struct stat st {};
  if (lstat(to.c_str(), &st) == 0) return dupFNErr;
  return ResultOf(rename(from.c_str(), to.c_str()), Access::kWrite);
}

// Moves an existing item to a name not taken (dupFNErr when it is); a
// folder keeps its ID.
OSErr MoveItem(const Target& t, const ItemInfo& info, const std::string& to) {
  // Must come before the rename, which would find the item's own name taken and answer dupFNErr.
  if (to == t.path) return noErr;
  // Both ends are checked, because a move takes an entry out of one folder and puts one into
  // another.
  OSErr err = TBRefuseInstallWrite(t.path);
  if (err == noErr) err = TBRefuseInstallWrite(to);
  if (err == noErr) err = RenameNoReplace(t.path, to);
  if (err == noErr && info.isDir) CatalogMoved(t.path, to);
  return err;
}

// Swaps two directory entries, atomically where the file system can.
OSErr SwapEntries(const std::string& a, const std::string& b) {
  if (renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0) return noErr;
  if (errno != EINVAL && errno != ENOSYS) return ErrnoToOSErr(errno, Access::kWrite);
  // Without the exchange flag it takes three renames: a to the parked name, b to a, the parked one
  // to b. The first refuses a parked name already in use, so no other file is overwritten.
  std::string parked = a + ".exchange";
  OSErr err = RenameNoReplace(a, parked);
  if (err != noErr) return err;
  if (rename(b.c_str(), a.c_str()) != 0) {
    err = ErrnoToOSErr(errno, Access::kWrite);
    // b could not move, so a gets its old name back and the caller finds both files as they were.
    rename(parked.c_str(), a.c_str());
    return err;
  }
  return ResultOf(rename(parked.c_str(), b.c_str()), Access::kWrite);
}

}  // namespace

OSErr FSpCreate(const FSSpec* spec, OSType creator, OSType fileType, ScriptCode) {
  Target t;
  OSErr err = LocateNew(spec, &t);
  if (err == noErr) err = TBRefuseInstallWrite(t.path);
  if (err != noErr) return err;
  // O_EXCL makes the kernel refuse a name taken since LocateNew looked, even by a dangling link,
  // so no existing file is opened here.
  int fd = open(t.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return ErrnoToOSErr(errno, Access::kWrite);
  close(fd);
  err = WriteFinderData(t.path, false, FinderData{fileType, creator, 0});
  // A file without its type and creator is not left behind; the caller can simply try again.
  if (err != noErr) unlink(t.path.c_str());
  return err;
}

OSErr FSpDirCreate(const FSSpec* spec, ScriptCode, SInt32* createdDirID) {
  Target t;
  OSErr err = LocateNew(spec, &t);
  if (err == noErr) err = TBRefuseInstallWrite(t.path);
  if (err != noErr) return err;
  if (mkdir(t.path.c_str(), 0777) != 0) return ErrnoToOSErr(errno, Access::kWrite);
  SInt32 id = 0;
  err = DirIDForPath(t.path, &id);
  if (err == noErr && createdDirID) *createdDirID = id;
  return err;
}

OSErr FSpDelete(const FSSpec* spec) {
  Target t;
  ItemInfo info;
  OSErr err = LocateToChange(spec, &t, &info);
  if (err == noErr) err = TBRefuseInstallWrite(t.path);
  if (err != noErr) return err;
  if (t.isRoot) return fBsyErr;
  if (info.isDir) {
    // rmdir removes only an empty folder; DeleteDirectory is the call that takes the contents
    // along.
    if (rmdir(t.path.c_str()) != 0) return ErrnoToOSErr(errno, Access::kWrite);
    CatalogRemoved(t.path);
    return noErr;
  }
  bool forWriting = false;
  if (IsFileOpen(info.st.st_dev, info.st.st_ino, &forWriting)) return fBsyErr;
  return ResultOf(unlink(t.path.c_str()), Access::kWrite);
}

OSErr FSpRename(const FSSpec* spec, ConstStr255Param newName) {
  std::string_view name = PStringView(newName);
  if (!IsAcceptableName(name)) return bdNamErr;
  Target t;
  ItemInfo info;
  OSErr err = LocateToChange(spec, &t, &info);
  if (err != noErr) return err;
  if (t.isRoot) return paramErr;
  std::string disk;
  // The new name is turned into a disk name for the same folder. Giving an item the name it
  // already has ends as noErr in MoveItem.
  err = DiskNameFromClassic(t.dirPath, name, &disk);
  if (err != noErr) return err;
  return MoveItem(t, info, JoinPath(t.dirPath, disk));
}

OSErr FSpExchangeFiles(const FSSpec* source, const FSSpec* dest) {
  Target a, b;
  ItemInfo infoA, infoB;
  OSErr err = LocateToChange(source, &a, &infoA);
  if (err == noErr) err = LocateToChange(dest, &b, &infoB);
  if (err == noErr) err = TBRefuseInstallWrite(a.path);
  if (err == noErr) err = TBRefuseInstallWrite(b.path);
  if (err != noErr) return err;
  if (infoA.isDir || infoB.isDir) return notAFileErr;
  if (a.path == b.path) return noErr;
  // The Finder information belongs to the names, not to the contents.
  FinderData finderA = ReadFinderData(a.path, infoA);
  // Both records must be read before the swap, as afterwards each path leads to the other file.
  FinderData finderB = ReadFinderData(b.path, infoB);
  err = SwapEntries(a.path, b.path);
  if (err != noErr) return err;
  err = WriteFinderData(a.path, false, finderA);
  // Tried even when the first write failed, so that one failure does not cost both files their
  // information. The first error is the one returned.
  OSErr errB = WriteFinderData(b.path, false, finderB);
  return err != noErr ? err : errB;
}

OSErr FSpCatMove(const FSSpec* source, const FSSpec* dest) {
  Target t;
  ItemInfo info;
  std::string folder;
  OSErr err = LocateToChange(source, &t, &info);
  if (err == noErr && t.isRoot) err = paramErr;
  // A dest with an empty name stands for the folder its vRefNum and parID give; any other has to
  // name a folder itself.
  if (err == noErr) err = dest && dest->name[0] == 0 ? ResolveDirectory(dest->vRefNum, dest->parID, &folder)
                                                     : LocateFolder(dest, &folder);
  // Uses the disk name, not the 63-byte one, so a long or unconvertible name comes through the
  // move unchanged.
  return err == noErr ? MoveItem(t, info, JoinPath(folder, t.diskName)) : err;
}

// Renames the file at path to a free name beside it, provided it is still the file described by
// held. *kept is set only on success and is built on the folder as the caller wrote it, not on the
// resolved one.
OSErr TBKeepAside(const char* path, const char* suffix, const struct stat& held, std::string* kept) {
  if (!path || !*path || !suffix || !kept) return paramErr;
  // The file the name holds now, looked at through its folder as it moves.
  std::string resolved;
  if (const OSErr err = FollowLinks(ParentPath(path), false, Access::kWrite, &resolved); err != noErr) return err;
  // Every later step works through this descriptor, so all of them act on the same folder even if
  // its path is changed meanwhile.
  const int folder = open(resolved.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return ErrnoToOSErr(errno, Access::kWrite);
  const std::string name(LeafName(path));
  struct stat there {}, folderStat {};
  OSErr err = fstatat(folder, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 && fstat(folder, &folderStat) == 0
                  ? OSErr(noErr)
                  : ErrnoToOSErr(errno, Access::kWrite);
  // Device and inode together identify a file. If the name now holds another one, or a link, it is
  // left alone and reported as fnfErr.
  if (err == noErr && (!S_ISREG(there.st_mode) || there.st_dev != held.st_dev || there.st_ino != held.st_ino))
    err = fnfErr;
  if (err == noErr) err = MayUseItem(folderStat, there);
  constexpr int kMostNames = 99;
  for (int n = 1; err == noErr; ++n) {
    if (n > kMostNames) {
      err = dupFNErr;
      break;
    }
    // With name "a" and suffix ".old" the tries are "a.old", "a.old 2", "a.old 3" and so on up to
    // "a.old 99", then dupFNErr.
    const std::string aside = name + suffix + (n == 1 ? std::string() : " " + std::to_string(n));
    if (renameat2(folder, name.c_str(), folder, aside.c_str(), RENAME_NOREPLACE) == 0) {
      *kept = JoinPath(ParentPath(path), aside);
      break;
    }
    // A file system without rename flags: a hard link refuses a taken name
    // as well, and the old name goes once the file has the new one.
    if ((errno == EINVAL || errno == ENOSYS) && linkat(folder, name.c_str(), folder, aside.c_str(), 0) == 0) {
      unlinkat(folder, name.c_str(), 0);
      *kept = JoinPath(ParentPath(path), aside);
      break;
    }
    // Only a taken name leads on to the next number; any other error ends the loop through its
    // condition.
    if (errno != EEXIST) err = ErrnoToOSErr(errno, Access::kWrite);
  }
  close(folder);
  return err;
}

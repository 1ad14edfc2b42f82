// SPDX-License-Identifier: GPL-3.0-or-later
// File and directory utilities: walks, batched listings, identifiers and
// names, full paths, copies, folder deletion and Finder-flag setters.
#include "FileSystem.h"

#include <toolbox/Memory.h>
#include <toolbox/MoreFiles.h>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <vector>

using namespace tbfiles;

namespace {

// ---- Walks -------------------------------------------------------------------

struct Walk {
  // Counts the start folder's own items as level 1; 0 sets no limit. With 1, subfolders are shown
  // to the filter but not entered, since 1 < 1 fails.
  UInt16 maxLevels;
  IterateFilterProcPtr filter;
  void* data;
  // The filter sets this through the pointer it is given. All levels of the recursion share the
  // one Walk, so setting it ends the loops of the outer folders too.
  Boolean quit = false;
};

// Visits the items of folder dir, and below them while levels remain.
// Only the start folder's listing error is reported; a folder further down
// that cannot be read is passed over.
OSErr WalkFolder(Walk* walk, const std::string& dir, UInt16 level) {
  // The listing is complete before the first call of the filter, so items it adds or removes in
  // this folder do not disturb the loop.
  std::vector<DirEntry> entries;
  OSErr err = ListDirectory(dir, &entries);
  if (err != noErr) return err;
  for (const DirEntry& entry : entries) {
    Target t;
    ItemInfo info;
    CInfoPBRec pb{};
    // An item removed since the folder was read is passed over.
    if (TargetInFolder(dir, entry.diskName, &t) != noErr || StatItem(t.path, &info) != noErr ||
        FillCatInfo(t, info, &pb) != noErr)
      continue;
    // This buffer lives for one turn of the loop: a filter that wants the name later must copy it,
    // not keep ioNamePtr.
    Str63 name;
    SetPString(name, t.name, 63);
    pb.hFileInfo.ioNamePtr = name;
    // A folder is shown to the filter before its contents are, and setting quit on it keeps the
    // walk from going in.
    walk->filter(&pb, &walk->quit, walk->data);
    if (walk->quit) break;
    if (info.isDir && (walk->maxLevels == 0 || level < walk->maxLevels)) {
      // The result is dropped on purpose: an unreadable subfolder must not end the walk, and a
      // request to stop travels in walk->quit instead.
      WalkFolder(walk, t.path, UInt16(level + 1));
      if (walk->quit) break;
    }
  }
  return noErr;
}

// Checks what WalkFolder takes for granted, a filter to call and a start that is a folder. A start
// that is a file gives dirNFErr rather than an empty walk.
OSErr WalkFrom(const Target& start, UInt16 maxLevels, IterateFilterProcPtr filter, void* data) {
  if (!filter) return paramErr;
  ItemInfo info;
  OSErr err = StatItem(start.path, &info);
  if (err != noErr) return err;
  if (!info.isDir) return dirNFErr;
  Walk walk{maxLevels, filter, data};
  return WalkFolder(&walk, start.path, 1);
}

// The canonical path of folder (vRefNum, dirID, name).
OSErr ResolveFolder(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name, std::string* path) {
  Target t;
  ItemInfo info;
  OSErr err = ResolveName(vRefNum, dirID, name, &t);
  if (err == noErr) err = StatItem(t.path, &info);
  if (err != noErr) return err;
  return info.isDir ? CanonicalDirectory(t.path, path) : OSErr(dirNFErr);
}

// ---- Copies ------------------------------------------------------------------

constexpr std::size_t kDefaultCopyBuffer = 64 * 1024;

// The memory one copy works with, the caller's or its own. `data` may point into `own`, and a
// duplicate of this struct would still point into the first one's vector, so it is handed on by
// pointer.
struct CopyBuffer {
  char* data;
  std::size_t size;
  std::vector<char> own;

  CopyBuffer(void* given, long givenSize) {
    // A size of 0 must not reach read(): it would return 0, which CopyBytes takes for the end of
    // the file, and the copy would come out empty without an error.
    if (given && givenSize > 0) {
      data = static_cast<char*>(given);
      size = std::size_t(givenSize);
    } else {
      own.resize(kDefaultCopyBuffer);
      data = own.data();
      size = own.size();
    }
  }
};

// Compares with the blocks open to ordinary users (f_bavail), not all free ones. With 1000 blocks
// of 4096 bytes, a request for 4096000 bytes passes and one for 4096001 gives dskFulErr. Nothing
// is reserved, so the copy can still run out of room.
OSErr CheckRoom(const std::string& dir, std::uint64_t bytes) {
  struct statvfs vfs {};
  if (statvfs(dir.c_str(), &vfs) != 0) return ErrnoToOSErr(errno, Access::kRead);
  return std::uint64_t(vfs.f_bavail) * vfs.f_frsize < bytes ? dskFulErr : noErr;
}

// Bytes of the files of a tree.
std::uint64_t TreeBytes(const std::string& dir) {
  // An estimate that can only leave things out: a folder that cannot be listed counts as 0, and so
  // do links, since lstat does not follow them. Space for the folders themselves is not counted
  // either.
  std::uint64_t total = 0;
  std::vector<DirEntry> entries;
  if (ListDirectory(dir, &entries) != noErr) return 0;
  for (const DirEntry& e : entries) {
    std::string path = JoinPath(dir, e.diskName);
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode))
      total += TreeBytes(path);
    else if (S_ISREG(st.st_mode))
      total += std::uint64_t(st.st_size);
  }
  return total;
}

OSErr CopyBytes(int from, int to, CopyBuffer* buffer) {
  for (;;) {
    ssize_t n = read(from, buffer->data, buffer->size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ErrnoToOSErr(errno, Access::kRead);
    if (n == 0) return noErr;
    // write() may take less than it is offered. If 65536 bytes were read and 40000 written, the
    // next turn offers the remaining 25536 from data + 40000.
    for (ssize_t done = 0; done < n;) {
      ssize_t w = write(to, buffer->data + done, std::size_t(n - done));
      if (w < 0 && errno == EINTR) continue;
      // A write of 0 bytes sets no errno and makes no progress, so it ends the copy as ioErr
      // instead of looping forever.
      if (w <= 0) return w < 0 ? ErrnoToOSErr(errno, Access::kWrite) : OSErr(ioErr);
      done += w;
    }
  }
}

// Copies file `from` to the new name toDisk in folder toDir: contents go to a
// temporary beside the target, which takes the name only when complete.
OSErr CopyFile(const std::string& from, const std::string& toDir, const std::string& toDisk, CopyBuffer* buffer) {
  int in = -1;
  if (const OSErr err = TBOpenRegularFile(from.c_str(), O_RDONLY, 0, &in); err != noErr) return err;
  std::string temp = JoinPath(toDir, ".copy-XXXXXX");
  // mkstemp fills in the X's in temp itself and creates the file open to its owner alone. Being in
  // the target's folder, it can take the final name by a rename, with no second copy of the data.
  int out = mkstemp(temp.data());
  if (out < 0) {
    // The code is taken before close(), which may overwrite errno.
    OSErr err = ErrnoToOSErr(errno, Access::kWrite);
    close(in);
    return err;
  }
  OSErr err = CopyBytes(in, out, buffer);
  struct stat st {};
  if (err == noErr && fstat(in, &st) == 0) {
    // Mode and times are extras: if either cannot be set, the copy still counts. The mask drops
    // the file type and keeps the permission, set-ID and sticky bits.
    fchmod(out, st.st_mode & 07777);
    // Set after the last write, which would otherwise move the modification time on to now.
    // UTIME_OMIT leaves the copy's access time alone.
    timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
    futimens(out, times);
  }
  // Some file systems report a failed write only at close, so its result counts, but it does not
  // replace an earlier error.
  if (close(out) != 0 && err == noErr) err = ErrnoToOSErr(errno, Access::kWrite);
  close(in);
  if (err == noErr) {
    ItemInfo info;
    // Written while the file still has its temporary name, so the target never appears without its
    // Finder information. A source that cannot be looked at any more costs only that information,
    // not the copy.
    if (StatItem(from, &info) == noErr) err = WriteFinderData(temp, false, ReadFinderData(from, info));
  }
  if (err == noErr) {
    std::string target = JoinPath(toDir, toDisk);
    // CopyTarget looked at this name before the contents were copied, and it may have been taken
    // since. The flag makes the kernel check and rename in one step.
    if (renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
      struct stat exists {};
      if (errno == EEXIST || lstat(target.c_str(), &exists) == 0)
        err = dupFNErr;
      else if (errno != EINVAL && errno != ENOSYS)
        err = ErrnoToOSErr(errno, Access::kWrite);
      else if (rename(temp.c_str(), target.c_str()) != 0)
        err = ErrnoToOSErr(errno, Access::kWrite);
    }
  }
  // After a successful rename the temporary name no longer exists, so only a failed copy has
  // something to remove.
  if (err != noErr) unlink(temp.c_str());
  return err;
}

// Copies the link's text unchanged and never opens what it names, so a relative link in the copy
// is resolved from its new folder.
OSErr CopyLink(const std::string& from, const std::string& to) {
  std::vector<char> target(PATH_MAX + 1);
  // readlink adds no terminator; the buffer is one byte longer than the limit given here, so there
  // is room for it.
  ssize_t n = readlink(from.c_str(), target.data(), PATH_MAX);
  if (n < 0) return ErrnoToOSErr(errno, Access::kRead);
  target[std::size_t(n)] = '\0';
  return ResultOf(symlink(target.data(), to.c_str()), Access::kWrite);
}

OSErr CopyTree(const std::string& from, const std::string& to, CopyBuffer* buffer) {
  // mkdir refuses a name already taken, so a copy is never merged into an existing folder. The new
  // folder's mode comes from the umask, not from the source.
  if (mkdir(to.c_str(), 0777) != 0) return ErrnoToOSErr(errno, Access::kWrite);
  ItemInfo folder;
  OSErr err = StatItem(from, &folder);
  if (err == noErr) err = WriteFinderData(to, true, ReadFinderData(from, folder));
  std::vector<DirEntry> entries;
  if (err == noErr) err = ListDirectory(from, &entries);
  // The first error ends the copy, and what was copied by then stays at the destination. Items
  // keep their disk names byte for byte, with no detour through the 63-byte names.
  for (std::size_t i = 0; err == noErr && i < entries.size(); ++i) {
    std::string item = JoinPath(from, entries[i].diskName);
    std::string copy = JoinPath(to, entries[i].diskName);
    ItemInfo info;
    err = StatItem(item, &info);
    if (err != noErr) break;
    if (info.isDir)
      err = CopyTree(item, copy, buffer);
    else if (info.isLink)
      err = CopyLink(item, copy);
    else
      err = CopyFile(item, to, entries[i].diskName, buffer);
  }
  return err;
}

// The disk name a copy takes in folder dir: copyName, else the source's name;
// dupFNErr when it is taken.
OSErr CopyTarget(const std::string& dir, ConstStr255Param copyName, const Target& source, std::string* disk) {
  std::string_view name = copyName ? PStringView(copyName) : std::string_view(source.name);
  OSErr err = DiskNameFromClassic(dir, name, disk);
  if (err == noErr) err = TBRefuseInstallWrite(JoinPath(dir, *disk));
  if (err != noErr) return err;
  struct stat st {};
  // lstat lets a link whose target is gone count as taken too.
  return lstat(JoinPath(dir, *disk).c_str(), &st) == 0 ? dupFNErr : noErr;
}

// ---- Deletion ----------------------------------------------------------------

// Another user's item in a shared folder of the tree is not removed, nor
// the folders holding it.
OSErr DeleteTree(const std::string& dir) {
  std::vector<DirEntry> entries;
  struct stat folder {};
  OSErr err = ListDirectory(dir, &entries);
  // The folder's owner and mode are needed for MayUseItem, which decides on each item from them.
  if (err == noErr && stat(dir.c_str(), &folder) != 0) err = ErrnoToOSErr(errno, Access::kWrite);
  for (std::size_t i = 0; err == noErr && i < entries.size(); ++i) {
    std::string item = JoinPath(dir, entries[i].diskName);
    ItemInfo info;
    err = StatItem(item, &info);
    // Comes before both the descent and the unlink, so a refused folder is not emptied first.
    // Items removed earlier in the loop stay removed.
    if (err == noErr) err = MayUseItem(folder, info.st);
    if (err != noErr) break;
    bool forWriting = false;
    // Open files are looked up by device and inode, not by path. A link is exempt because unlink
    // takes away the link and leaves the file it names.
    if (info.isDir)
      err = DeleteTree(item);
    else if (!info.isLink && IsFileOpen(info.st.st_dev, info.st.st_ino, &forWriting))
      err = fBsyErr;
    else if (unlink(item.c_str()) != 0)
      err = ErrnoToOSErr(errno, Access::kWrite);
  }
  // rmdir takes only an empty folder, so this comes last, and something added meanwhile makes it
  // fail instead of being lost.
  if (err == noErr && rmdir(dir.c_str()) != 0) err = ErrnoToOSErr(errno, Access::kWrite);
  return err;
}

// Reads the whole record and writes it back with one more bit, so type, creator and the other
// flags survive. It can set flags but not clear them.
OSErr SetFinderFlag(const FSSpec* spec, UInt16 flag) {
  Target t;
  ItemInfo info;
  OSErr err = LocateToChange(spec, &t, &info);
  if (err != noErr) return err;
  FinderData data = ReadFinderData(t.path, info);
  data.flags |= flag;
  return WriteFinderData(t.path, info.isDir, data);
}

}  // namespace

OSErr IterateDirectory(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name, UInt16 maxLevels,
                       IterateFilterProcPtr iterateFilter, void* yourDataPtr) {
  Target start;
  OSErr err = ResolveName(vRefNum, dirID, name, &start);
  return err == noErr ? WalkFrom(start, maxLevels, iterateFilter, yourDataPtr) : err;
}

OSErr FSpIterateDirectory(const FSSpec* spec, UInt16 maxLevels, IterateFilterProcPtr iterateFilter,
                          void* yourDataPtr) {
  Target start;
  OSErr err = ResolveSpec(spec, &start);
  return err == noErr ? WalkFrom(start, maxLevels, iterateFilter, yourDataPtr) : err;
}

// Lists a folder in batches. *itemIndex counts entries of the whole listing from 1 and is moved on
// for the next call. The folder is read anew each time, so changes between calls can shift the
// positions.
OSErr GetDirItems(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name, Boolean getFiles, Boolean getDirectories,
                  FSSpecPtr items, SInt16 reqItemCount, SInt16* actItemCount, SInt16* itemIndex) {
  if (!items || !actItemCount || !itemIndex || reqItemCount <= 0 || *itemIndex < 1) return paramErr;
  *actItemCount = 0;
  std::string dir;
  OSErr err = ResolveFolder(vRefNum, dirID, name, &dir);
  std::vector<DirEntry> entries;
  if (err == noErr) err = ListDirectory(dir, &entries);
  if (err != noErr) return err;
  std::size_t index = std::size_t(*itemIndex);
  while (index <= entries.size() && *actItemCount < reqItemCount) {
    const DirEntry& entry = entries[index - 1];
    // Moved on before the tests, so that skipped entries are not met again. If only entries 1 and
    // 3 of five are files and two files are wanted, the loop stops with index 4.
    ++index;
    Target t;
    ItemInfo info;
    if (TargetInFolder(dir, entry.diskName, &t) != noErr || StatItem(t.path, &info) != noErr) continue;
    if (info.isDir ? !getDirectories : !getFiles) continue;
    TargetToSpec(t, &items[*actItemCount]);
    ++*actItemCount;
  }
  *itemIndex = SInt16(std::min<std::size_t>(index, SHRT_MAX));
  // A batch that is not full still gives noErr; fnfErr comes only when nothing was found from the
  // given index on.
  return *actItemCount > 0 ? noErr : fnfErr;
}

OSErr GetDirectoryID(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name, SInt32* theDirID, Boolean* isDirectory) {
  if (!theDirID || !isDirectory) return paramErr;
  Target t;
  ItemInfo info;
  OSErr err = ResolveName(vRefNum, dirID, name, &t);
  if (err == noErr) err = StatItem(t.path, &info);
  if (err != noErr) return err;
  *isDirectory = info.isDir;
  // For a file the ID is that of the folder holding it, so the caller gets a usable folder either
  // way.
  if (!info.isDir) {
    *theDirID = t.parID;
    return noErr;
  }
  return DirIDForPath(t.path, theDirID);
}

OSErr GetParentID(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name, SInt32* parID) {
  if (!parID) return paramErr;
  Target t;
  OSErr err = ResolveName(vRefNum, dirID, name, &t);
  if (err == noErr) *parID = t.parID;
  return err;
}

OSErr GetDirName(SInt16 vRefNum, SInt32 dirID, StringPtr name) {
  if (!name) return paramErr;
  std::string dir;
  Target t;
  OSErr err = ResolveDirectory(vRefNum, dirID, &dir);
  if (err == noErr) err = TargetInFolder(dir, std::string_view(), &t);
  // The caller's buffer needs 64 bytes, the length byte and up to 63 characters.
  if (err == noErr) SetPString(name, t.name, 63);
  return err;
}

OSErr GetObjectLocation(SInt16 vRefNum, SInt32 dirID, ConstStr255Param pathname, SInt16* realVRefNum,
                        SInt32* realParID, StringPtr realName, Boolean* isDirectory) {
  if (!realVRefNum || !realParID || !realName || !isDirectory) return paramErr;
  Target t;
  OSErr err = ResolveName(vRefNum, dirID, pathname, &t);
  // A missing item is let through: volume, parent and name are still filled in, isDirectory is
  // false, and fnfErr is returned with them.
  if (err != noErr && err != fnfErr) return err;
  ItemInfo info;
  *isDirectory = err == noErr && StatItem(t.path, &info) == noErr && info.isDir;
  *realVRefNum = kTBVolumeRefNum;
  *realParID = t.parID;
  SetPString(realName, t.name, 63);
  return err;
}

OSErr FSpGetFullPath(const FSSpec* spec, SInt16* fullPathLength, Handle* fullPath) {
  if (!fullPathLength || !fullPath) return paramErr;
  *fullPath = nullptr;
  *fullPathLength = 0;
  Target t;
  OSErr found = ResolveSpec(spec, &t);
  if (found != noErr && found != fnfErr) return found;
  std::string path = kTBVolumeName;
  path += ':';
  if (!t.isRoot) {
    // Starts at 1 to step over the leading slash. For dirPath "/a/b" it takes "a" at 1 and "b" at
    // 3, each followed by a colon; for "/" it does not run.
    for (std::size_t at = 1; at < t.dirPath.size();) {
      std::size_t end = t.dirPath.find('/', at);
      if (end == std::string::npos) end = t.dirPath.size();
      path += ClassicNameFromDisk(std::string_view(t.dirPath).substr(at, end - at));
      path += ':';
      at = end + 1;
    }
    path += t.name;
    ItemInfo info;
    if (found == noErr && StatItem(t.path, &info) == noErr && info.isDir) path += ':';
  }
  // The length is returned in 16 bits: 32767 bytes still fit, 32768 do not.
  if (path.size() > std::size_t(SHRT_MAX)) return pathTooLongErr;
  OSErr err = PtrToHand(path.data(), fullPath, long(path.size()));
  if (err != noErr) return err;
  *fullPathLength = SInt16(path.size());
  // Can be fnfErr with the handle filled in, the path of an item yet to be made. The caller
  // disposes of the handle in that case too.
  return found;
}

OSErr FSpFileCopy(const FSSpec* srcSpec, const FSSpec* dstSpec, ConstStr255Param copyName, void* copyBufferPtr,
                  long copyBufferSize, Boolean preflight) {
  Target source;
  ItemInfo info;
  std::string dir, disk;
  OSErr err = LocateExisting(srcSpec, &source, &info);
  if (err == noErr && info.isDir) err = notAFileErr;
  if (err == noErr) err = LocateFolder(dstSpec, &dir);
  if (err == noErr) err = CopyTarget(dir, copyName, source, &disk);
  if (err == noErr && preflight) {
    struct stat st {};
    err = stat(source.path.c_str(), &st) == 0 ? CheckRoom(dir, std::uint64_t(st.st_size))
                                               : ErrnoToOSErr(errno, Access::kRead);
  }
  if (err != noErr) return err;
  CopyBuffer buffer(copyBufferPtr, copyBufferSize);
  return CopyFile(source.path, dir, disk, &buffer);
}

OSErr FSpDirectoryCopy(const FSSpec* srcSpec, const FSSpec* dstSpec, ConstStr255Param copyName,
                       void* copyBufferPtr, long copyBufferSize, Boolean preflight) {
  Target source;
  std::string from, dir, disk;
  OSErr err = ResolveSpec(srcSpec, &source);
  // A missing source is reported as a missing folder, since only a folder can be copied here.
  if (err == fnfErr) err = dirNFErr;
  if (err == noErr) err = LocateFolder(srcSpec, &from);
  if (err == noErr) err = LocateFolder(dstSpec, &dir);
  // A folder copied into itself would never end.
  if (err == noErr && IsWithin(dir, from)) err = paramErr;
  if (err == noErr) err = CopyTarget(dir, copyName, source, &disk);
  // Adds up the whole source tree before anything is created, so a copy that plainly cannot fit
  // leaves nothing behind.
  if (err == noErr && preflight) err = CheckRoom(dir, TreeBytes(from));
  if (err != noErr) return err;
  CopyBuffer buffer(copyBufferPtr, copyBufferSize);
  return CopyTree(from, JoinPath(dir, disk), &buffer);
}

OSErr DeleteDirectory(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name) {
  std::string dir;
  OSErr err = ResolveFolder(vRefNum, dirID, name, &dir);
  if (err == noErr) err = TBRefuseInstallWrite(dir);
  if (err != noErr) return err;
  // Stops here, before DeleteTree could begin to empty the whole disk and fail only at the end.
  if (dir == "/") return fBsyErr;
  err = DeleteTree(dir);
  // Only once the folder is really gone: after a partial deletion it still exists.
  if (err == noErr) CatalogRemoved(dir);
  return err;
}

OSErr FSpSetIsInvisible(const FSSpec* spec) { return SetFinderFlag(spec, kIsInvisible); }

OSErr FSpSetHasCustomIcon(const FSSpec* spec) { return SetFinderFlag(spec, kHasCustomIcon); }

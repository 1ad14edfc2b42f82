// SPDX-License-Identifier: GPL-3.0-or-later
// Catalog information: what the catalog tells of an item, folder listings in
// catalog order, and the catalog calls.
#include "FileSystem.h"

#include <toolbox/Time.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <iterator>

namespace tbfiles {
namespace {

// Turns items on disk into catalog records and writes changed Finder information and dates back.
// Both catalog calls first find a Target, then stat it into an ItemInfo; from there the one fills
// the parameter block, while the other asks MayChange before it writes. ListDirectory's sort order
// is what gives a positive ioFDirIndex its meaning. Links are described as themselves and not
// followed.
SInt32 Clamp32(std::int64_t v) { return SInt32(std::clamp<std::int64_t>(v, 0, INT32_MAX)); }

// Items in a folder, for ioDrNmFls.
UInt16 CountItems(const std::string& dirPath) {
  DIR* d = opendir(dirPath.c_str());
  // A folder that cannot be opened counts as empty, so the rest of its record can still be filled.
  if (!d) return 0;
  unsigned count = 0;
  while (dirent* e = readdir(d)) {
    std::string_view n = e->d_name;
    if (n != "." && n != "..") ++count;
  }
  closedir(d);
  // Capped because the field has 16 bits: 65536 items would otherwise wrap round to 0.
  return UInt16(std::min(count, 0xFFFFu));
}

// The index chooses the item: 0 goes by name, a negative one means the folder itself, and a
// positive one is a place in the sorted listing, counted from 1. In a folder of three, index 3 is
// entries[2] and index 4 gives fnfErr, which ends a caller's walk. The folder is listed afresh
// each time, so items added or removed between calls shift the later places.
OSErr LocateForCatInfo(const CInfoPBRec* pb, Target* t) {
  const HFileInfo& f = pb->hFileInfo;
  if (f.ioFDirIndex == 0) return ResolveName(f.ioVRefNum, f.ioDirID, f.ioNamePtr, t);
  std::string dir;
  OSErr err = ResolveDirectory(f.ioVRefNum, f.ioDirID, &dir);
  if (err != noErr) return err;
  if (f.ioFDirIndex < 0) return TargetInFolder(dir, std::string_view(), t);
  std::vector<DirEntry> entries;
  err = ListDirectory(dir, &entries);
  if (err != noErr) return err;
  if (std::size_t(f.ioFDirIndex) > entries.size()) return fnfErr;
  return TargetInFolder(dir, entries[std::size_t(f.ioFDirIndex) - 1].diskName, t);
}

}  // namespace

OSErr StatItem(const std::string& path, ItemInfo* info) {
  if (lstat(path.c_str(), &info->st) != 0) return ErrnoToOSErr(errno, Access::kRead);
  info->isDir = S_ISDIR(info->st.st_mode);
  info->isLink = S_ISLNK(info->st.st_mode);
  info->modDate = TBMacDateFromUnix(info->st.st_mtim.tv_sec);
  // Not every file system records a birth time; when statx fails or leaves the STATX_BTIME bit
  // clear, the modification time stands in for it.
  struct statx sx {};
  bool born = statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &sx) == 0 && (sx.stx_mask & STATX_BTIME);
  info->birth = born ? timespec{std::time_t(sx.stx_btime.tv_sec), long(sx.stx_btime.tv_nsec)} : info->st.st_mtim;
  info->createDate = TBMacDateFromUnix(info->birth.tv_sec);
  return noErr;
}

OSErr LocateExisting(const FSSpec* spec, Target* t, ItemInfo* info) {
  OSErr err = ResolveSpec(spec, t);
  if (err == noErr) err = StatItem(t->path, info);
  return err;
}

OSErr MayChange(const Target& t, const ItemInfo& info) {
  // The root has no enclosing folder to check it against.
  if (t.isRoot) return noErr;
  struct stat folder {};
  if (stat(t.dirPath.c_str(), &folder) != 0) return ErrnoToOSErr(errno, Access::kWrite);
  return MayUseItem(folder, info.st);
}

OSErr LocateToChange(const FSSpec* spec, Target* t, ItemInfo* info) {
  OSErr err = LocateExisting(spec, t, info);
  if (err == noErr) err = MayChange(*t, *info);
  return err;
}

OSErr LocateFolder(const FSSpec* spec, std::string* path) {
  Target t;
  ItemInfo info;
  OSErr err = LocateExisting(spec, &t, &info);
  // The spec was meant to name a folder, so a missing item is reported as a missing folder.
  if (err == fnfErr) return dirNFErr;
  if (err != noErr) return err;
  return CanonicalDirectory(t.path, path);
}

OSErr FillCatInfo(const Target& t, const ItemInfo& info, CInfoPBRec* pb) {
  FinderData finder = ReadFinderData(t.path, info);
  SInt8 attrib = 0;
  if ((info.st.st_mode & S_IWUSR) == 0) attrib |= kioFlAttribLockedMask;
  bool forWriting = false;
  // The open file is looked up by device and inode, so one opened under another hard link's name
  // counts too.
  if (!info.isDir && IsFileOpen(info.st.st_dev, info.st.st_ino, &forWriting))
    attrib |= kioFlAttribFileOpenMask | kioFlAttribDataOpenMask;
  pb->hFileInfo.ioVRefNum = kTBVolumeRefNum;
  pb->hFileInfo.ioFRefNum = 0;
  pb->hFileInfo.ioACUser = 0;
  if (info.isDir) {
    DirInfo& d = pb->dirInfo;
    // This may add the folder to the directory-ID catalogue. On failure the block is left partly
    // filled.
    OSErr err = DirIDForPath(t.path, &d.ioDrDirID);
    if (err != noErr) return err;
    // The directory bit tells readers of the block which of its two forms was filled;
    // TBCatSearchMatches relies on it.
    d.ioFlAttrib = SInt8(attrib | kioFlAttribDirMask);
    d.ioDrUsrWds = DInfo{};
    d.ioDrUsrWds.frFlags = finder.flags;
    d.ioDrNmFls = CountItems(t.path);
    std::fill(std::begin(d.filler3), std::end(d.filler3), SInt16(0));
    d.ioDrCrDat = info.createDate;
    d.ioDrMdDat = info.modDate;
    d.ioDrBkDat = 0;
    d.ioDrFndrInfo = DXInfo{};
    d.ioDrParID = t.parID;
    return noErr;
  }
  HFileInfo& f = pb->hFileInfo;
  f.ioFlAttrib = attrib;
  f.ioFlFndrInfo = FInfo{finder.type, finder.creator, finder.flags, Point{0, 0}, 0};
  // The file's number: the low bits of its inode, never 0.
  f.ioDirID = SInt32(std::max<std::uint64_t>(info.st.st_ino & 0x7FFFFFFF, 1));
  f.ioFlStBlk = 0;
  f.ioFlRStBlk = 0;
  f.ioFlClpSiz = 0;
  f.ioFlLgLen = Clamp32(info.st.st_size);
  // st_blocks counts units of 512 bytes whatever the file system's block size: 8 blocks make 4096
  // bytes. Lengths above 2147483647 are given as that number.
  f.ioFlPyLen = Clamp32(std::int64_t(info.st.st_blocks) * 512);
  f.ioFlRLgLen = 0;
  f.ioFlRPyLen = 0;
  f.ioFlCrDat = info.createDate;
  f.ioFlMdDat = info.modDate;
  f.ioFlBkDat = 0;
  f.ioFlXFndrInfo = FXInfo{};
  f.ioFlParID = t.parID;
  return noErr;
}

OSErr ListDirectory(const std::string& dirPath, std::vector<DirEntry>* entries) {
  entries->clear();
  DIR* d = opendir(dirPath.c_str());
  if (!d) return errno == ENOENT || errno == ENOTDIR ? OSErr(dirNFErr) : ErrnoToOSErr(errno, Access::kRead);
  while (dirent* e = readdir(d)) {
    std::string_view n = e->d_name;
    if (n == "." || n == "..") continue;
    // Both names are kept: the classic one to sort by, the disk one to reach the item again.
    entries->push_back(DirEntry{std::string(n), ClassicNameFromDisk(n)});
  }
  closedir(d);
  // Two disk names can compare equal as classic names. The disk name then decides, so that an
  // index picks the same item each time while the folder is unchanged.
  std::sort(entries->begin(), entries->end(), [](const DirEntry& a, const DirEntry& b) {
    int c = CompareNames(a.name, b.name);
    return c != 0 ? c < 0 : a.diskName < b.diskName;
  });
  return noErr;
}

}  // namespace tbfiles

using namespace tbfiles;

// ioDirID goes in as the folder and comes back as the item's own number, so a caller stepping
// through a folder by index must set it again before each call.
OSErr PBGetCatInfoSync(CInfoPBPtr pb) {
  if (!pb) return paramErr;
  Target t;
  ItemInfo info;
  OSErr err = LocateForCatInfo(pb, &t);
  if (err == noErr) err = StatItem(t.path, &info);
  if (err == noErr) err = FillCatInfo(t, info, pb);
  // With index 0 the name was the caller's input and is left alone; otherwise it is filled in, to
  // at most 63 characters.
  if (err == noErr && pb->hFileInfo.ioFDirIndex != 0 && pb->hFileInfo.ioNamePtr)
    SetPString(pb->hFileInfo.ioNamePtr, t.name, 63);
  pb->hFileInfo.ioResult = err;
  return err;
}

OSErr PBSetCatInfoSync(CInfoPBPtr pb) {
  if (!pb) return paramErr;
  Target t;
  ItemInfo info;
  // Only a negative index is honoured here. A positive one left over from an indexed get is
  // ignored, and the name which that get returned finds the item.
  OSErr err = pb->hFileInfo.ioFDirIndex < 0 ? LocateForCatInfo(pb, &t)
                                             : ResolveName(pb->hFileInfo.ioVRefNum, pb->hFileInfo.ioDirID,
                                                           pb->hFileInfo.ioNamePtr, &t);
  if (err == noErr) err = StatItem(t.path, &info);
  if (err == noErr) err = MayChange(t, info);
  if (err == noErr) {
    FinderData finder;
    UInt32 modDate;
    if (info.isDir) {
      // For a folder just the flags are taken from the block; type and creator keep their
      // defaults.
      finder.flags = pb->dirInfo.ioDrUsrWds.frFlags;
      modDate = pb->dirInfo.ioDrMdDat;
    } else {
      const FInfo& fi = pb->hFileInfo.ioFlFndrInfo;
      finder = FinderData{fi.fdType, fi.fdCreator, fi.fdFlags};
      modDate = pb->hFileInfo.ioFlMdDat;
    }
    err = WriteFinderData(t.path, info.isDir, finder);
    // Only a changed date is set, so that a read-modify-write keeps the
    // finer part of the time stamp.
    if (err == noErr && modDate != 0 && modDate != info.modDate) {
      // The first entry is the access time, which UTIME_OMIT leaves as it is.
      timespec times[2] = {{0, UTIME_OMIT}, {TBUnixFromMacDate(modDate), 0}};
      if (utimensat(AT_FDCWD, t.path.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
        err = ErrnoToOSErr(errno, Access::kWrite);
    }
  }
  pb->hFileInfo.ioResult = err;
  return err;
}

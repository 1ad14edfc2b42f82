// SPDX-License-Identifier: GPL-3.0-or-later
// Resolving the system's way of naming items (volume, directory ID, name or
// colon-separated path) to POSIX paths, and back.
#include "FileSystem.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace tbfiles {
namespace {

bool IsThisVolume(SInt16 vRefNum) { return vRefNum == 0 || vRefNum == kTBVolumeRefNum; }

bool IsVolumeName(std::string_view name) { return SameNameIgnoringCase(name, kTBVolumeName); }

OSErr WorkingDirectory(std::string* path) {
  std::unique_ptr<char, decltype(&std::free)> cwd(getcwd(nullptr, 0), &std::free);
  if (!cwd) return dirNFErr;
  return CanonicalDirectory(cwd.get(), path);
}

void RootTarget(Target* t) {
  t->path = "/";
  t->dirPath.clear();
  t->diskName.clear();
  t->parID = fsRtParID;
  t->name = kTBVolumeName;
  t->isRoot = true;
}

// The item named `name` in folder dir: noErr when
// it exists, fnfErr when it does not.
OSErr ItemInFolder(const std::string& dir, std::string_view name, Target* t) {
  std::string disk;
  OSErr err = DiskNameFromClassic(dir, name, &disk);
  if (err == noErr) err = TargetInFolder(dir, disk, t);
  if (err != noErr) return err;
  t->name = std::string(name);
  struct stat st {};
  return ResultOf(lstat(t->path.c_str(), &st), Access::kRead);
}

}  // namespace

OSErr ResolveDirectory(SInt16 vRefNum, SInt32 dirID, std::string* path) {
  if (!IsThisVolume(vRefNum)) return nsvErr;
  if (dirID == 0) {
    if (vRefNum == 0) return WorkingDirectory(path);
    *path = "/";
    return noErr;
  }
  std::string known;
  OSErr err = PathForDirID(dirID, &known);
  if (err != noErr) return err;
  return CanonicalDirectory(known, path);
}

OSErr TargetInFolder(const std::string& canonicalDir, std::string_view diskName, Target* t) {
  t->isRoot = false;
  if (!diskName.empty()) {
    OSErr err = DirIDForPath(canonicalDir, &t->parID);
    if (err != noErr) return err;
    t->path = JoinPath(canonicalDir, diskName);
    t->dirPath = canonicalDir;
    t->diskName = std::string(diskName);
    t->name = ClassicNameFromDisk(diskName);
    RememberDiskName(canonicalDir, t->name, diskName);
    return noErr;
  }
  if (canonicalDir == "/") {
    RootTarget(t);
    return noErr;
  }
  std::string parent = ParentPath(canonicalDir);
  OSErr err = DirIDForPath(parent, &t->parID);
  if (err != noErr) return err;
  t->path = canonicalDir;
  t->dirPath = parent;
  t->diskName = std::string(LeafName(canonicalDir));
  t->name = ClassicNameFromDisk(t->diskName);
  return noErr;
}

OSErr ResolveName(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name, Target* t) {
  if (!IsThisVolume(vRefNum)) return nsvErr;
  std::string_view text = PStringView(name);
  std::string dir;
  std::size_t colon = text.find(':');
  if (dirID == fsRtParID && !text.empty() && text[0] == ':') text.remove_prefix(1);
  if ((colon != std::string_view::npos && colon != 0) || dirID == fsRtParID) {
    // A full path, or a name under the root's parent: the volume comes first.
    std::size_t end = text.find(':');
    if (!IsVolumeName(text.substr(0, end))) return text.empty() ? dirNFErr : nsvErr;
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    dir = "/";
  } else {
    OSErr err = ResolveDirectory(vRefNum, dirID, &dir);
    if (err != noErr) return err;
    if (!text.empty() && text[0] == ':') text.remove_prefix(1);
  }
  // Each element names a folder, except the last, which names the item; an
  // empty element steps up to the parent, except a last one, which ends a
  // path that names a folder.
  while (!text.empty()) {
    std::size_t end = text.find(':');
    std::string_view element = text.substr(0, end);
    bool last = end == std::string_view::npos;
    if (last) return ItemInFolder(dir, element, t);
    text = text.substr(end + 1);
    if (element.empty()) {
      if (dir == "/") return dirNFErr;
      dir = ParentPath(dir);
      continue;
    }
    std::string disk;
    OSErr err = DiskNameFromClassic(dir, element, &disk);
    if (err == noErr) err = CanonicalDirectory(JoinPath(dir, disk), &dir);
    if (err != noErr) return err;
  }
  return TargetInFolder(dir, std::string_view(), t);
}

OSErr ResolveSpec(const FSSpec* spec, Target* t) {
  if (!spec) return paramErr;
  if (!IsThisVolume(spec->vRefNum)) return nsvErr;
  if (spec->name[0] > 63) return bdNamErr;
  std::string_view name = PStringView(spec->name);
  if (spec->parID == fsRtParID) {
    if (name.empty()) return dirNFErr;
    if (!IsVolumeName(name)) return nsvErr;
    RootTarget(t);
    return noErr;
  }
  if (name.find(':') != std::string_view::npos) return bdNamErr;
  std::string dir;
  OSErr err = ResolveDirectory(spec->vRefNum, spec->parID, &dir);
  if (err != noErr) return err;
  if (name.empty()) return TargetInFolder(dir, std::string_view(), t);
  return ItemInFolder(dir, name, t);
}

void TargetToSpec(const Target& t, FSSpec* spec) {
  spec->vRefNum = kTBVolumeRefNum;
  spec->parID = t.parID;
  // The bytes after the name are cleared, so stored FSSpecs are the
  // same whatever the record held before.
  std::memset(spec->name, 0, sizeof spec->name);
  SetPString(spec->name, t.name, 63);
}

}  // namespace tbfiles

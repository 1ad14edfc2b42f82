// SPDX-License-Identifier: GPL-3.0-or-later
// FSSpecs: making them, turning them into POSIX paths and back,
// and their 70-byte stored form.
#include "FileSystem.h"

#include <toolbox/Endian.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

using namespace tbfiles;

// Converts between names, POSIX paths, stored bytes and FSSpecs. The conversions by name or path
// meet in a Target, and fnfErr counts there as a usable result, since an item may be named before
// it exists. The folder probe needs no Target: it finds its answer by creating a file. Storing and
// loading only copy fields and look up nothing on disk.
OSErr FSMakeFSSpec(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName, FSSpec* spec) {
  if (!spec) return paramErr;
  Target t;
  OSErr err = ResolveName(vRefNum, dirID, fileName, &t);
  if (err == noErr || err == fnfErr) TargetToSpec(t, spec);
  return err;
}

OSErr FSSpecToPath(const FSSpec* spec, std::string* path) {
  if (!path) return paramErr;
  Target t;
  OSErr err = ResolveSpec(spec, &t);
  // A null spec ends here too, as the paramErr of ResolveSpec.
  if (err != noErr && err != fnfErr) return err;
  *path = t.path;
  return noErr;
}

OSErr TBFolderTakesFiles(SInt16 vRefNum, SInt32 dirID) {
  std::string dir;
  if (OSErr err = ResolveDirectory(vRefNum, dirID, &dir); err != noErr) return err;
  if (OSErr err = TBRefuseInstallWrite(dir); err != noErr) return err;
  // A file without a name where the file system makes one; elsewhere one
  // under a name made for it alone, removed at once.
  int fd = open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  // A kernel that does not know O_TMPFILE sees a folder opened for writing and answers EISDIR;
  // EOPNOTSUPP comes from the file system.
  if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR)) {
    std::string name = JoinPath(dir, ".suite-probe-XXXXXX");
    fd = mkostemp(name.data(), O_CLOEXEC);
    // mkostemp has put the final characters into name, so this removes the file just made; fd
    // stays valid until closed.
    if (fd >= 0) unlink(name.c_str());
  }
  if (fd < 0) return ErrnoToOSErr(errno, Access::kWrite);
  close(fd);
  return noErr;
}

OSErr PathToFSSpec(const char* path, FSSpec* spec) {
  if (!path || !*path || !spec) return paramErr;
  std::string p = path;
  if (p[0] != '/') {
    std::string cwd;
    OSErr err = ResolveDirectory(0, 0, &cwd);
    if (err != noErr) return err;
    p = JoinPath(cwd, p);
  }
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  Target t;
  std::string_view leaf = LeafName(p);
  std::string dir;
  OSErr err;
  // These have no leaf to look up in a parent, so the whole path is resolved as a folder:
  // "/usr/.." becomes "/", giving parID 1 and the name "Root".
  if (p == "/" || leaf == "." || leaf == "..") {
    err = CanonicalDirectory(p, &dir);
    if (err == noErr) err = TargetInFolder(dir, std::string_view(), &t);
  } else {
    // Only the parent's links are resolved; with lstat below, a link as the last element is
    // described itself.
    err = CanonicalDirectory(ParentPath(p), &dir);
    if (err == noErr) err = TargetInFolder(dir, leaf, &t);
    struct stat st {};
    if (err == noErr && lstat(t.path.c_str(), &st) != 0)
      err = ErrnoToOSErr(errno, Access::kRead);
  }
  if (err == noErr || err == fnfErr) TargetToSpec(t, spec);
  return err;
}

void TBStoreFSSpec(const FSSpec& spec, void* dst) {
  auto* b = static_cast<unsigned char*>(dst);
  be::Put16(b, UInt16(spec.vRefNum));
  be::Put32(b + 2, UInt32(spec.parID));
  // Offset 6 follows 2 bytes of volume and 4 of parID; dst needs room for 6 + 64 bytes.
  std::memcpy(b + 6, spec.name, sizeof spec.name);
}

OSErr TBLoadFSSpec(const void* src, FSSpec* spec) {
  if (!src || !spec) return paramErr;
  const auto* b = static_cast<const unsigned char*>(src);
  // The name's length byte is checked before the first assignment, so a refused record leaves spec
  // as it was.
  if (b[6] > 63) return bdNamErr;
  spec->vRefNum = be::GetS16(b);
  spec->parID = be::GetS32(b + 2);
  std::memcpy(spec->name, b + 6, sizeof spec->name);
  return noErr;
}

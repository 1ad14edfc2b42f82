// SPDX-License-Identifier: GPL-3.0-or-later
// Files found in a folder, job file types and path and file comparison.
#include <servicore/FolderUtils.h>

#include <pixelmill/PString.h>
#include <toolbox/Memory.h>
#include <toolbox/MoreFiles.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Walks the folder from *index until `match` accepts an entry.
template <class Match>
OSErr WalkFolder(FSSpec* folder, SInt16* index, Match match) {
  if (!folder || !index) return paramErr;
  for (;;) {
    // The index is 16 bits wide: a folder walked past its end stops here.
    if (*index < 1) return fnfErr;
    CInfoPBRec pb{};
    // Each entry's name is written into the caller's spec, so on success it names the accepted
    // entry inside the same folder.
    pb.hFileInfo.ioNamePtr = folder->name;
    pb.hFileInfo.ioVRefNum = folder->vRefNum;
    pb.hFileInfo.ioDirID = folder->parID;
    pb.hFileInfo.ioFDirIndex = *index;
    const OSErr err = PBGetCatInfoSync(&pb);
    if (err != noErr) return err;
    *index = *index == 0x7FFF ? 0 : SInt16(*index + 1);
    // The index has already moved on, so passing it back resumes after this entry.
    if (match(pb)) return noErr;
  }
}

// The extension of a job type or material; null for anything else.
const char* JobExtension(int which) {
  switch (which) {
    case 0: return ".rsj";
    case 1: return ".psj";
    case 2: return ".nsj";
    default: return nullptr;
  }
}

OSErr FindByExtension(FSSpec* folder, SInt16* index, const char* extension) {
  // The record is ignored because WalkFolder has just put the entry's name into folder->name.
  return WalkFolder(folder, index, [&](const CInfoPBRec&) {
    const unsigned char* name = folder->name;
    // A null extension matches nothing and the walk runs to its end. For a 7-byte name the
    // comparison starts at name + 4, its last four characters; case counts.
    return extension && name[0] >= 4 && std::memcmp(name + 1 + name[0] - 4, extension, 4) == 0;
  });
}

}  // namespace

OSErr SJFMFindFile(FSSpec* folder, SInt16* index, OSType creator, OSType type) {
  return WalkFolder(folder, index, [&](const CInfoPBRec& pb) {
    // Folders are skipped first, since the file type and creator fields have that meaning for
    // files alone.
    if (pb.hFileInfo.ioFlAttrib & kioFlAttribDirMask) return false;
    return pb.hFileInfo.ioFlFndrInfo.fdCreator == creator && pb.hFileInfo.ioFlFndrInfo.fdType == type;
  });
}

OSErr SJFMFindFile2(FSSpec* folder, SInt16* index, OSType jobType) {
  const int which = jobType == FourCC("r000") ? 0 : jobType == FourCC("p000") ? 1 : jobType == FourCC("n000") ? 2 : -1;
  return FindByExtension(folder, index, JobExtension(which));
}

OSErr SJFMFindFile3(FSSpec* folder, SInt16* index, SInt16 material) {
  return FindByExtension(folder, index, JobExtension(material));
}

OSType MDUSetFileType(OSType type, SInt16 model) {
  char digits[16];
  // Model 10 prints as 00A, turning 'r000' into 'r00A'. A negative model prints eight hex digits,
  // which the buffer holds, and the first three are used.
  std::snprintf(digits, sizeof(digits), "%03X", static_cast<unsigned>(static_cast<int>(model)));
  return (type & 0xFF000000u) | (UInt32(UInt8(digits[0])) << 16) | (UInt32(UInt8(digits[1])) << 8) |
         UInt32(UInt8(digits[2]));
}

Boolean MDUSameFile(const FSSpec* a, const FSSpec* b) {
  // Two null specs do not count as the same file.
  if (!a || !b) return false;
  return a->vRefNum == b->vRefNum && a->parID == b->parID && PstrcmpCase(a->name, b->name, 0) == 0;
}

OSErr MDUT3_GetFullPath(const FSSpec* spec, Str255 path) {
  SInt16 length = 0;
  Handle text = nullptr;
  const OSErr err = FSpGetFullPath(spec, &length, &text);
  if (text) {
    // The length byte of a Pascal string stops at 255, so a longer path is cut there while err
    // stays as it was. Without text the caller's path is left untouched.
    const Size size = std::min<Size>({Size(length), GetHandleSize(text), 255});
    if (size > 0 && path) {
      std::memcpy(path + 1, *text, size_t(size));
      path[0] = UInt8(size);
    }
    // The handle belongs to this function once it is filled, so it is released even when path is
    // null.
    DisposeHandle(text);
  }
  return err;
}

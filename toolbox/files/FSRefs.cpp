// SPDX-License-Identifier: GPL-3.0-or-later
// File references: an FSRef holds the FSSpec of an existing item.
//
// Layout of the 80 bytes (big-endian): 'FSrf', volume (2), parent
// directory ID (4), the 64 bytes of the name; the rest is zero.
#include "FileSystem.h"

#include <toolbox/Endian.h>
#include <toolbox/UTF8.h>

#include <cerrno>
#include <cstring>

using namespace tbfiles;

namespace {

// Turns file specs and paths into self-contained references and back, and reports names and
// catalog facts about what they point to. No table of references is kept: making one encodes an
// FSSpec into its bytes. Using one decodes those bytes and looks the item up again through
// LocateRef, before a path or catalog data is given out. A reference holds a parent and a name,
// not the item's own ID, so it does not follow a rename.
constexpr UInt32 kRefMagic = FourCC("FSrf");
// The fields end at byte 74: 10 bytes ahead of the name, then its 64.
static_assert(sizeof(FSRef) >= 10 + sizeof(Str63));

void EncodeRef(const FSSpec& spec, FSRef* ref) {
  std::memset(ref->hidden, 0, sizeof ref->hidden);
  be::Put32(ref->hidden, kRefMagic);
  be::Put16(ref->hidden + 4, UInt16(spec.vRefNum));
  be::Put32(ref->hidden + 6, UInt32(spec.parID));
  std::memcpy(ref->hidden + 10, spec.name, sizeof spec.name);
}

// Writes spec only on success. The volume and parent ID are read back signed, so a negative volume
// number survives the unsigned store in EncodeRef.
OSErr DecodeRef(const FSRef* ref, FSSpec* spec) {
  if (!ref) return paramErr;
  // Byte 10 is the length byte of the Str63, which has room for 63 characters; a larger value
  // would send later readers past its end.
  if (be::Get32(ref->hidden) != kRefMagic || ref->hidden[10] > 63) return errFSBadFSRef;
  spec->vRefNum = be::GetS16(ref->hidden + 4);
  spec->parID = be::GetS32(ref->hidden + 6);
  std::memcpy(spec->name, ref->hidden + 10, sizeof spec->name);
  return noErr;
}

// The existing item a reference names.
OSErr LocateRef(const FSRef* ref, Target* t, ItemInfo* info) {
  FSSpec spec;
  OSErr err = DecodeRef(ref, &spec);
  return err == noErr ? LocateExisting(&spec, t, info) : err;
}

// Converts UTF-8 to at most 255 UTF-16 units; what does not fit is dropped without an error.
// Malformed input becomes U+FFFD, and the loop relies on NextUTF8 moving i on even then.
void SetUniName(std::string_view utf8, HFSUniStr255* out) {
  UInt16 n = 0;
  auto put = [&](char32_t unit) {
    if (n < 255) out->unicode[n++] = UniChar(unit);
  };
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0xFFFD;
    if (!unicode::NextUTF8(utf8, &i, &c)) c = 0xFFFD;
    if (c >= 0x10000) {
      // At n = 253 a pair still fits, filling units 253 and 254; at 254 only one slot is left.
      if (n > 253) break;  // a pair that does not fit is left out whole
      // U+1F600 less 0x10000 is 0xF600, which gives 0xD83D and then 0xDE00.
      put(0xD800 + ((c - 0x10000) >> 10));
      put(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      put(c);
    }
  }
  out->length = n;
}

constexpr FSCatalogInfoBitmap kKnownInfo = kFSCatInfoNodeFlags | kFSCatInfoVolume | kFSCatInfoParentDirID |
                                           kFSCatInfoNodeID | kFSCatInfoCreateDate | kFSCatInfoContentMod |
                                           kFSCatInfoFinderInfo | kFSCatInfoValence | kFSCatInfoDataSizes;

// Writes only the fields asked for, and none when FillCatInfo fails. File and folder facts are
// read from two views of the one parameter block, so info.isDir must pick the view.
OSErr FillCatalogInfo(const Target& t, const ItemInfo& info, FSCatalogInfoBitmap which, FSCatalogInfo* out) {
  CInfoPBRec pb{};
  OSErr err = FillCatInfo(t, info, &pb);
  if (err != noErr) return err;
  if (which & kFSCatInfoNodeFlags) {
    out->nodeFlags = 0;
    if (info.isDir) out->nodeFlags |= kFSNodeIsDirectoryMask;
    if (pb.hFileInfo.ioFlAttrib & kioFlAttribLockedMask) out->nodeFlags |= kFSNodeLockedMask;
  }
  if (which & kFSCatInfoVolume) out->volume = kTBVolumeRefNum;
  if (which & kFSCatInfoParentDirID) out->parentDirID = UInt32(t.parID);
  if (which & kFSCatInfoNodeID) out->nodeID = UInt32(pb.hFileInfo.ioDirID);
  if (which & kFSCatInfoCreateDate) out->createDate = UTCDateFromUnix(info.birth);
  if (which & kFSCatInfoContentMod) out->contentModDate = UTCDateFromUnix(info.st.st_mtim);
  if (which & kFSCatInfoFinderInfo) {
    if (info.isDir) {
      FolderInfo folder{};
      // Only the Finder flags are carried over; the other folder fields stay zero.
      folder.finderFlags = pb.dirInfo.ioDrUsrWds.frFlags;
      std::memcpy(out->finderInfo, &folder, sizeof folder);
    } else {
      const FInfo& f = pb.hFileInfo.ioFlFndrInfo;
      FileInfo file{f.fdType, f.fdCreator, f.fdFlags, Point{0, 0}, 0};
      std::memcpy(out->finderInfo, &file, sizeof file);
    }
  }
  if (which & kFSCatInfoValence) out->valence = info.isDir ? pb.dirInfo.ioDrNmFls : 0;
  if (which & kFSCatInfoDataSizes) {
    out->dataLogicalSize = info.isDir ? 0 : UInt64(info.st.st_size);
    // st_blocks counts 512-byte units whatever the file system's block size, so 8 blocks are 4096
    // bytes. A sparse file can show less here than its logical size.
    out->dataPhysicalSize = info.isDir ? 0 : UInt64(info.st.st_blocks) * 512;
  }
  return noErr;
}

}  // namespace

OSErr FSpMakeFSRef(const FSSpec* source, FSRef* newRef) {
  if (!newRef) return paramErr;
  Target t;
  ItemInfo info;
  OSErr err = LocateExisting(source, &t, &info);
  if (err != noErr) return err;
  // The spec is rebuilt from the located target, not copied from source, so the reference holds
  // the place the lookup arrived at.
  FSSpec spec;
  TargetToSpec(t, &spec);
  EncodeRef(spec, newRef);
  return noErr;
}

OSErr FSPathMakeRef(const UInt8* path, FSRef* ref, Boolean* isDirectory) {
  if (!path || !ref) return paramErr;
  FSSpec spec;
  OSErr err = PathToFSSpec(reinterpret_cast<const char*>(path), &spec);
  if (err != noErr) return err;
  // lstat does not follow a last link, so a link to a folder gives false. A failed lookup gives
  // false too, and the reference is still made.
  if (isDirectory) {
    struct stat st {};
    std::string p;
    *isDirectory = FSSpecToPath(&spec, &p) == noErr && lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  }
  EncodeRef(spec, ref);
  return noErr;
}

OSErr FSRefMakePath(const FSRef* ref, UInt8* path, UInt32 maxPathSize) {
  if (!path) return paramErr;
  Target t;
  ItemInfo info;
  OSErr err = LocateRef(ref, &t, &info);
  if (err != noErr) return err;
  // The terminating zero counts: a 10-byte path needs maxPathSize of 11. When it is too long, the
  // buffer is left untouched.
  if (t.path.size() + 1 > maxPathSize) return pathTooLongErr;
  std::memcpy(path, t.path.c_str(), t.path.size() + 1);
  return noErr;
}

OSErr FSGetCatalogInfo(const FSRef* ref, FSCatalogInfoBitmap whichInfo, FSCatalogInfo* catalogInfo,
                       HFSUniStr255* outName, FSSpec* fsSpec, FSRef* parentRef) {
  // One unknown bit refuses the whole call before any output is written.
  if (whichInfo & ~kKnownInfo) return paramErr;
  Target t;
  ItemInfo info;
  OSErr err = LocateRef(ref, &t, &info);
  // A null catalogInfo is no error, even with bits set; the other outputs are still filled.
  if (err == noErr && catalogInfo && whichInfo) err = FillCatalogInfo(t, info, whichInfo, catalogInfo);
  if (err != noErr) return err;
  if (outName) SetUniName(t.isRoot ? std::string_view(kTBVolumeName) : std::string_view(t.diskName), outName);
  if (fsSpec) TargetToSpec(t, fsSpec);
  if (parentRef) {
    // The root has no parent: an all-zero reference, which no call accepts.
    std::memset(parentRef->hidden, 0, sizeof parentRef->hidden);
    Target parent;
    // If the parent cannot be located, parentRef stays zeroed and the call still succeeds.
    if (!t.isRoot && TargetInFolder(t.dirPath, std::string_view(), &parent) == noErr) {
      FSSpec spec;
      TargetToSpec(parent, &spec);
      EncodeRef(spec, parentRef);
    }
  }
  return noErr;
}

OSErr FSGetDataForkName(HFSUniStr255* dataForkName) {
  if (!dataForkName) return paramErr;
  // The data fork's name is empty, so only the length is set and the characters are left as they
  // were.
  dataForkName->length = 0;
  return noErr;
}

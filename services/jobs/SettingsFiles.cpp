// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files: the blocks of a job's data fork, the names of its
// companion files, and job packages.
#include <servicore/SettingsFiles.h>

#include <servicore/BaseGlobals.h>
#include <servicore/FolderUtils.h>
#include <servicore/JobFiles.h>
#include <servicore/ScannerAccess.h>
#include <servicore/SettingsDefaults.h>

#include "JobFileNames.h"
#include "SettingsFileBytes.h"

#include <pixelmill/PString.h>
#include <toolbox/Endian.h>
#include <toolbox/Errors.h>
#include <toolbox/MoreFiles.h>

#include <cstring>

namespace {

// Reads and writes the blocks of a settings file at fixed offsets, derives companion file names
// from one another, and finds or creates the files inside a job package. A block write loads the
// whole fork, changes it in memory and saves it, so the other blocks are carried along and the
// file must already exist. Names of overview scans are matched by material against interface
// strings, while other names are converted by adding or removing characters. File specs built from
// a folder and a name go through one name check before they reach the File Manager.
enum : SInt16 {
  kUIStrOverviewSettings = 191,  // 191-193 by material (the image's name from 188)
  kUIStrTagSuffix = 194,
};

// Old settings blocks: the fields taken from them.
constexpr std::size_t kOldFrameFrom = 48, kOldFrameTo = 72;  // frame, output width and height
// The job number sits at the same offset in old and current blocks.
constexpr std::size_t kOldJobNumber = uisb::kJobNumber;

void CopyUIString(SInt16 index, Str255 out) {
  const unsigned char* text = GetUIString(index, 0, nullptr, nullptr);
  // Copies the length byte and the characters, up to 256 bytes, so out must be a full Str255.
  std::memcpy(out, text, std::size_t(text[0]) + 1);
}

// The material (0-2) whose interface string numbered from base equals
// name exactly; -1 for none.
int OverviewIndex(ConstStr255Param name, SInt16 base) {
  for (int m = 0; m < 3; ++m) {
    Str255 s;
    CopyUIString(SInt16(base + m), s);
    // An empty interface string is skipped, so an empty name cannot match it.
    if (s[0] && Pstrcmp(s, name) == 0) return m;
  }
  return -1;
}

// The length must fit one byte, so text may have at most 255 characters.
void SetPString(StringPtr dst, const char* text) {
  const std::size_t n = std::strlen(text);
  dst[0] = UInt8(n);
  std::memcpy(dst + 1, text, n);
}

// Reads the data fork, applies change, and writes it back whole.
template <class Change>
OSErr Rewrite(const FSSpec* file, Change change) {
  SettingsFileBytes bytes;
  // Returning here keeps a file that could not be read from being replaced by a nearly empty one.
  if (const OSErr err = bytes.Load(file); err != noErr) return err;
  change(bytes);
  return bytes.Save(file);
}

OSErr ReadFixedBlock(const FSSpec* file, long offset, void* out, long n) {
  if (!file || !out) return fnfErr;
  SettingsFileBytes bytes;
  if (const OSErr err = bytes.Load(file); err != noErr) return err;
  // When the file ends early, out still receives the bytes present with zeros after them, along
  // with eofErr. After a failed load it is left untouched.
  return bytes.ReadOrZero(offset, out, n) ? noErr : eofErr;
}

OSErr WriteFixedBlock(const FSSpec* file, long offset, const void* in, long n) {
  if (!file || !in) return fnfErr;
  return Rewrite(file, [&](SettingsFileBytes& b) { b.Write(offset, in, n); });
}

// Turns a folder's named spec into its contents form: parID becomes the folder's own ID and the
// name is empty. Fails for a plain file.
bool FolderContents(const FSSpec* folder, FSSpec* contents) {
  if (!folder) return false;
  SInt32 id = 0;
  Boolean isDirectory = false;
  if (GetDirectoryID(folder->vRefNum, folder->parID, folder->name, &id, &isDirectory) != noErr || !isDirectory)
    return false;
  *contents = FSSpec{folder->vRefNum, id, {}};
  return true;
}

FSSpec PackageFile(const FSSpec* folder, const char* name, SInt16 create, OSType creator, OSType type) {
  FSSpec contents{}, file{};
  if (!FolderContents(folder, &contents)) return FSSpec{};
  Str255 pname;
  SetPString(pname, name);
  const OSErr err = NSJMakeFileSpec(&contents, pname, &file);
  // For a missing file the spec is already complete, so it can be used to create the file. It is
  // also returned when create is 0, so a filled spec does not prove that the file exists.
  if (err == fnfErr && create) FSpCreate(&file, creator, type, smSystemScript);
  return file;
}

}  // namespace

// ---- Table and stored block -------------------------------------------------

SInt32 SJTableEntry(const SettingsFileBytes& file, SInt16 entry) {
  unsigned char word[4];
  // Entries are 4-byte big-endian words, so entry 3 starts 12 bytes into the table.
  file.ReadOrZero(kSJTableOffset + 4L * entry, word, 4);
  return be::GetS32(word);
}

// The whole table is read and written back, so setting one entry in a short file extends it to a
// full table with zeros elsewhere. The entry must lie within the table; NSJUpdateSJDataBlockSizes
// checks this.
void SJSetTableEntry(SettingsFileBytes& file, SInt16 entry, SInt32 value) {
  unsigned char table[kSJTableSize];
  file.ReadOrZero(kSJTableOffset, table, kSJTableSize);
  be::Put32(table + 4 * entry, UInt32(value));
  file.Write(kSJTableOffset, table, kSJTableSize);
}

OSErr SJReadStoredSettings(const SettingsFileBytes& file, UISB* settings, bool acceptVersion1) {
  unsigned char head[8];
  if (!file.Read(kSJSettingsOffset, head, sizeof head)) return eofErr;
  const SInt32 version = be::GetS32(head + 4);
  if (be::GetS16(head) != SInt16(kUISBSize)) return fnfErr;
  if (version != kUISBVersion && !(acceptVersion1 && version == 1)) return fnfErr;
  UISB stored;
  // Read into a local record first, so a file that ends early leaves the caller's settings
  // unchanged.
  if (!file.Read(kSJSettingsOffset, stored.bytes, kUISBSize)) return eofErr;
  // The first 8 bytes are left out; size and version are set separately, and the version may be 1
  // if the caller accepts it.
  std::memcpy(settings->bytes + 8, stored.bytes + 8, kUISBSize - 8);
  settings->setS16(uisb::kSize, SInt16(kUISBSize));
  settings->setS32(uisb::kVersion, version);
  // Handle IDs and references of the run that wrote the file mean nothing
  // now (and may name a live handle of this run): never followed.
  for (int i = 0; i < kExternalBlockCount; ++i) settings->setBlockHandle(i, nullptr);
  settings->set32(uisb::kProfileSetRef, 0);
  settings->set32(uisb::kNegProfileRef, 0);
  return noErr;
}

// ---- Blocks -----------------------------------------------------------------

OSErr NSJWriteSJInfoSetting(const FSSpec* file, const SJ_Info* info) {
  // A null block becomes a null pointer, which WriteFixedBlock refuses with fnfErr; the other
  // block wrappers do the same.
  return WriteFixedBlock(file, kSJInfoOffset, info ? info->bytes : nullptr, kSJInfoSize);
}

OSErr NSJReadSJInfoSetting(const FSSpec* file, SJ_Info* info) {
  return ReadFixedBlock(file, kSJInfoOffset, info ? info->bytes : nullptr, kSJInfoSize);
}

OSErr NSJUpdateSJDataBlockSizes(const FSSpec* file, SInt16 entry, SInt32 value) {
  // The range check is needed because SJSetTableEntry uses the entry directly as an index into a
  // local array.
  if (!file || entry < 0 || entry >= kSJTableEntries) return fnfErr;
  return Rewrite(file, [&](SettingsFileBytes& b) { SJSetTableEntry(b, entry, value); });
}

OSErr NSJReadSJDataBlockSizes(const FSSpec* file, SJ_DBTable* table) {
  if (!file || !table) return fnfErr;
  SettingsFileBytes bytes;
  if (const OSErr err = bytes.Load(file); err != noErr) return err;
  // The file is loaded once for all entries, and entries a short file lacks come back as 0.
  for (SInt16 i = 0; i < kSJTableEntries; ++i) table->entry[i] = SJTableEntry(bytes, i);
  return noErr;
}

OSErr NSJWriteSJUSBSetting(const FSSpec* file, const UISB* settings) {
  // The record is stored as it stands, handle words included; SJReadStoredSettings clears those
  // when reading.
  return WriteFixedBlock(file, kSJSettingsOffset, settings ? settings->bytes : nullptr, kUISBSize);
}

OSErr NSJReadSJUSBSetting(const FSSpec* file, UISB* settings) {
  if (!file || !settings) return fnfErr;
  SettingsFileBytes bytes;
  if (const OSErr err = bytes.Load(file); err != noErr) return err;
  return SJReadStoredSettings(bytes, settings, false);
}

OSErr SJReadOldSettings(const SettingsFileBytes& bytes, UISB* settings) {
  unsigned char word[2];
  if (!bytes.Read(kSJSettingsOffset, word, 2)) return eofErr;
  // The old block's first word is its own length; it must lie in the file.
  const long length = be::Get16(word);
  // The two spare bytes keep the buffer from being empty when the stored length is 0.
  std::vector<unsigned char> old(std::size_t(length) + 2, 0);
  if (!bytes.Read(kSJSettingsOffset, old.data(), length)) return eofErr;
  // Only a block that lies in the file gets defaults (and their external
  // blocks) under it; a refused file leaves the caller's settings alone.
  GetDefaultUISB(settings, Scanner().GetCurrentModelCode(), GetCurrentMaterial());
  // Bytes past the old block's length become zero, not the default. With a length of 60, the frame
  // range takes bytes 48 to 59 from the file and zeros 60 to 71.
  auto copyRange = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) settings->bytes[i] = i < std::size_t(length) ? old[i] : 0;
  };
  copyRange(kOldFrameFrom, kOldFrameTo);
  copyRange(kOldJobNumber, kOldJobNumber + 2);
  return noErr;
}

OSErr NSJReadSJUSBSettingWithOldFormat(const FSSpec* file, UISB* settings) {
  if (!file || !settings) return fnfErr;
  SettingsFileBytes bytes;
  const OSErr err = bytes.Load(file);
  if (err != noErr) {
    // A file that cannot be loaded gives defaults together with the error, unlike a loaded file
    // whose block SJReadOldSettings refuses.
    GetDefaultUISB(settings, Scanner().GetCurrentModelCode(), GetCurrentMaterial());
    return err;
  }
  return SJReadOldSettings(bytes, settings);
}

OSErr NSJWriteSJPrvImgSetting(const FSSpec* file, const SJ_PREVIEWIMAGE* block) {
  return WriteFixedBlock(file, kSJPreviewOffset, block ? block->bytes : nullptr, kSJPreviewSize);
}

OSErr NSJReadSJPrvImgSetting(const FSSpec* file, SJ_PREVIEWIMAGE* block) {
  return ReadFixedBlock(file, kSJPreviewOffset, block ? block->bytes : nullptr, kSJPreviewSize);
}

OSErr NSJGetPreviewHeader(const FSSpec* file, PREVIEWHEADER* header) {
  if (!header) return fnfErr;
  // Both blocks start zeroed and the read results are not passed on, so a missing file gives a
  // header of zeros and noErr.
  SJ_PREVIEWIMAGE preview{};
  SJ_Info info{};
  NSJReadSJPrvImgSetting(file, &preview);
  NSJReadSJInfoSetting(file, &info);
  header->headerSize = preview.s16(sjpreview::kDescriptionSize);
  header->resolution = preview.s16(sjpreview::kResolution);
  header->depth = preview.s16(sjpreview::kDepth);
  header->format = preview.s16(sjpreview::kFormat);
  header->rowBytes = preview.s32(sjpreview::kRowBytes);
  header->bounds = Rect{preview.s16(sjpreview::kBounds), preview.s16(sjpreview::kBounds + 2),
                        preview.s16(sjpreview::kBounds + 4), preview.s16(sjpreview::kBounds + 6)};
  header->flags = preview.u32(sjpreview::kFlags);
  header->pixelCoding = preview.u32(sjpreview::kPixelCoding);
  header->material = info.s16(sjinfo::kMaterial);
  header->model = info.s16(sjinfo::kModel);
  return noErr;
}

OSErr NSJWriteSJExtBlockSettings(const FSSpec* file, Handle area, long length) {
  if (!file || !area) return fnfErr;
  if (length < 0 || GetHandleSize(area) < length) return paramErr;
  // Only length bytes are replaced. Anything the file holds after them stays, so a shorter area
  // does not shorten the file.
  return Rewrite(file, [&](SettingsFileBytes& b) { b.Write(kSJExternalOffset, *area, length); });
}

OSErr NSJReadSJExtBlockSettings(const FSSpec* file, Handle area, long length) {
  if (!file || !area) return fnfErr;
  if (length < 0 || GetHandleSize(area) < length) return paramErr;
  SettingsFileBytes bytes;
  if (const OSErr err = bytes.Load(file); err != noErr) return err;
  // All or nothing: if the file ends inside the range, the area is not changed.
  return bytes.Read(kSJExternalOffset, *area, length) ? noErr : eofErr;
}

// Returns 0 both for an empty file and for one that cannot be opened or measured.
long NSJGetImageFileSize(const FSSpec* file) {
  SInt16 ref = 0;
  if (!file || FSpOpenDF(file, fsRdPerm, &ref) != noErr) return 0;
  long length = 0;
  if (GetEOF(ref, &length) != noErr) length = 0;
  FSClose(ref);
  return length;
}

// ---- Names --------------------------------------------------------------------

void NSJGetImageFileFromScanJobSettingsName(ConstStr255Param settingsName, Str255 imageName) {
  if (!settingsName || !imageName) return;
  // An overview settings name maps to the image string of the same material, with no prefix or
  // extension added.
  if (const int m = OverviewIndex(settingsName, kUIStrOverviewSettings); m >= 0) {
    CopyUIString(SInt16(kUIStrOverviewImage + m), imageName);
    return;
  }
  // Built in a local string, so both arguments may be the same buffer.
  Str255 name;
  Pstrcpy(name, settingsName);
  Pstrinsert(name, reinterpret_cast<ConstStringPtr>("\001_"));
  Pstrcat(name, reinterpret_cast<ConstStringPtr>("\004.tif"));
  Pstrcpy(imageName, name);
}

void NSJGetScanJobSettingsNameFromImageFile(ConstStr255Param imageName, Str255 settingsName) {
  if (!imageName || !settingsName) return;
  if (const int m = OverviewIndex(imageName, kUIStrOverviewImage); m >= 0) {
    CopyUIString(SInt16(kUIStrOverviewSettings + m), settingsName);
    return;
  }
  // Too short to lose four characters; without this check the length byte would wrap below zero.
  if (imageName[0] < 4) {
    settingsName[0] = 0;
    return;
  }
  Str255 name;
  Pstrcpy(name, imageName);
  // Drops the extension by length without looking at it: "_Scan.tif" becomes "_Scan", and trimming
  // leaves "Scan".
  name[0] = UInt8(name[0] - 4);
  trimPascalString(name, "_");
  Pstrcpy(settingsName, name);
}

// Returns 1 only for an item that exists and whose name ends in the extension, given without its
// dot and compared case-sensitively.
SInt16 checkFileExt(const FSSpec* file, const char* extension) {
  if (!file || !extension) return 0;
  FSSpec found;
  if (FSMakeFSSpec(file->vRefNum, file->parID, file->name, &found) != noErr) return 0;
  const unsigned char* name = file->name;
  // Searches back for the last dot. In "a.b.tif" it is at position 4 of 7, which leaves 3
  // characters to compare; 0 means there is no dot.
  int dot = name[0];
  while (dot > 0 && name[dot] != '.') --dot;
  if (dot == 0) return 0;
  const std::size_t n = std::strlen(extension);
  return std::size_t(name[0] - dot) == n && std::memcmp(name + dot + 1, extension, n) == 0 ? 1 : 0;
}

OSErr NSJGetTagWindowFileFromImageFile(const FSSpec* image, FSSpec* tag, SInt16 mode) {
  if (!image || !tag || checkFileExt(image, "tif") != 1) return fnfErr;
  Str255 name, suffix;
  const int m = OverviewIndex(image->name, kUIStrOverviewImage);
  if (m >= 0) {
    CopyUIString(SInt16(kUIStrOverviewSettings + m), name);
    name[0] = UInt8(name[0] >= 4 ? name[0] - 4 : 0);
  } else {
    Pstrcpy(name, image->name);
    // Removes "tif" but keeps the dot. The extension check above guarantees at least four
    // characters, so this cannot wrap.
    name[0] = UInt8(name[0] - 3);
  }
  CopyUIString(kUIStrTagSuffix, suffix);
  Pstrcat(name, suffix);
  if (m < 0) trimPascalString(name, "_");
  const FSSpec folder{image->vRefNum, image->parID, {}};
  const OSErr err = NSJMakeFileSpec(&folder, name, tag);
  // Only mode 2 creates the file. Otherwise fnfErr is returned with tag filled in, so the caller
  // can tell that it is missing.
  if (err == fnfErr && mode == 2) return FSpCreate(tag, kSuiteCreator, FourCC("tagw"), smSystemScript);
  return err;
}

void NSJGetScanJobNameSuffixes(SInt16 material, Str255 suffix, Str255) {
  if (!suffix) return;
  static constexpr const char* kExtensions[] = {".rsj", ".psj", ".nsj"};
  // Material 1 gives ".psj.tif". Outside 0 to 2, ".tif" is appended to what suffix already holds,
  // so it must then be a valid Pascal string.
  if (material >= 0 && material <= 2) SetPString(suffix, kExtensions[material]);
  Pstrcat(suffix, reinterpret_cast<ConstStringPtr>("\004.tif"));
}

// Removes whole repeats of trim from both ends and leaves those inside: "__a_b_" trimmed of "_"
// becomes "a_b". A string made only of repeats ends up empty.
void trimPascalString(StringPtr string, const char* trim) {
  if (!string || !trim) return;
  const std::size_t t = std::strlen(trim);
  if (t == 0) return;
  std::size_t begin = 1, end = std::size_t(string[0]) + 1;  // [begin, end)
  while (end - begin >= t && std::memcmp(string + begin, trim, t) == 0) begin += t;
  while (end - begin >= t && std::memcmp(string + end - t, trim, t) == 0) end -= t;
  // The ranges can overlap, so memmove is required.
  std::memmove(string + 1, string + begin, end - begin);
  string[0] = UInt8(end - begin);
}

void insertPascalString(StringPtr string, ConstStr255Param text, SInt16 index, SInt16 capacity) {
  if (!string || !text || capacity < 1) return;
  const int length = string[0];
  // An index outside the string is moved to its nearest end.
  const int at = index < 0 ? 0 : index > length ? length : index;
  // Two Pascal strings hold at most 510 characters, so the join fits before it is cut.
  unsigned char joined[512];
  std::memcpy(joined, string + 1, std::size_t(at));
  std::memcpy(joined + at, text + 1, text[0]);
  std::memcpy(joined + at + text[0], string + 1 + at, std::size_t(length - at));
  int total = length + text[0];
  // Capacity includes the length byte: 32 allows 31 characters, and above 256 the limit is 255.
  // Excess is cut from the end, so "XY" put into "abcd" at 2 with capacity 6 gives "abXYc".
  const int room = (capacity > 256 ? 256 : capacity) - 1;
  if (total > room) total = room;
  std::memcpy(string + 1, joined, std::size_t(total));
  string[0] = UInt8(total);
}

Boolean NSJIsSafeFileName(ConstStr255Param name) {
  if (!name || name[0] == 0 || name[0] > 63) return false;
  // The File Manager treats a colon as a path separator, and a zero byte would end the name early
  // as a C string.
  if (std::memchr(name + 1, ':', name[0]) || std::memchr(name + 1, 0, name[0])) return false;
  // Refuses exactly "." and ".."; a longer name that begins with dots is accepted.
  const bool dots = name[1] == '.' && (name[0] == 1 || (name[0] == 2 && name[2] == '.'));
  return !dots;
}

// Returns fnfErr with spec filled in when the folder exists but the file does not; callers rely on
// that to create it. A null name gives bdNamErr.
OSErr NSJMakeFileSpec(const FSSpec* folder, ConstStr255Param name, FSSpec* spec) {
  if (!folder || !spec) return fnfErr;
  if (!NSJIsSafeFileName(name)) return bdNamErr;
  return FSMakeFSSpec(folder->vRefNum, folder->parID, name, spec);
}

// ---- Packages -------------------------------------------------------------------

FSSpec NSJGetSJSettingsFile(const FSSpec* folder, SInt16 create, OSType creator, OSType type) {
  return PackageFile(folder, "Settings", create, creator, type);
}

FSSpec NSJGetSJImageFile(const FSSpec* folder, SInt16 create, OSType creator, OSType type) {
  return PackageFile(folder, "Image", create, creator, type);
}

OSErr NSJGetNSJPackage(const FSSpec* item, FSSpec* package, ConstStr255Param name) {
  FSSpec contents{}, folder{};
  if (!package || !FolderContents(item, &contents)) return dirNFErr;
  OSErr err = NSJMakeFileSpec(&contents, name, &folder);
  if (err == fnfErr) {
    SInt32 created = 0;
    err = FSpDirCreate(&folder, smSystemScript, &created);
  }
  if (err != noErr) return err;
  // Also catches a plain file that already has this name, which yields dirNFErr.
  return FolderContents(&folder, package) ? noErr : dirNFErr;
}

OSErr NSJCopyNSJPackage(const FSSpec* package, const FSSpec* destination, ConstStr255Param name) {
  if (!package || !destination) return fnfErr;
  // A null name skips the check and is passed on to the copy call as it is.
  if (name && !NSJIsSafeFileName(name)) return bdNamErr;
  return FSpDirectoryCopy(package, destination, name, nullptr, 0, true);
}

OSErr NSJGetParentDirectory(const FSSpec* item, FSSpec* parent) {
  if (!item || !parent) return fnfErr;
  // For a named item parID is already the folder holding it; in the contents form it is the item
  // itself, so one more step up is needed.
  SInt32 holder = item->parID;
  if (item->name[0] == 0) {  // the contents form names the folder parID itself
    if (const OSErr err = GetParentID(item->vRefNum, item->parID, nullptr, &holder); err != noErr) return err;
  }
  Str255 name;
  CInfoPBRec pb{};
  pb.dirInfo.ioNamePtr = name;
  pb.dirInfo.ioVRefNum = item->vRefNum;
  pb.dirInfo.ioDrDirID = holder;
  // An index of -1 asks for the directory in ioDrDirID itself and returns its name and parent,
  // which together form its named spec.
  pb.dirInfo.ioFDirIndex = -1;
  if (const OSErr err = PBGetCatInfoSync(&pb); err != noErr) return err;
  return FSMakeFSSpec(item->vRefNum, pb.dirInfo.ioDrParID, name, parent);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The export front end: the format list, the loaded module's life, the
// bands converted for the file, and the numbered output names.
#include <quasset/ExportFront.h>

#include <quasset/HostPrefs.h>

#include <servicore/IEFM.h>
#include <servicore/IEFMBlocks.h>

#include <pixelmill/ImageBuf.h>

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

namespace ar = acquirerecord;

// Drives one export module at a time through the manager and finds a free name for the output
// file. InitIEFMSupport repacks the manager's format list into a block that the ShowUI functions
// read and TermIEFMSupport frees. In between, a module is loaded, prepared, given the image
// information, started, fed bands, finished and unloaded; loading, preparing and unloading share
// the loaded flag. GetIndexFSSpec uses none of this state and works on the disk alone.
SInt16 gIsExpModuleLoaded = 0;
SInt16 gIEFMExportIndex = 0;
// One-based position of the TIFF module in the list, or 0 if there is none. IEFM_LoadExpModule
// falls back on it.
SInt16 gTIFFExportIndex = 0;

// The block is a big-endian count of four bytes followed by fixed-size entries: the type at 0, a
// Pascal name at 4 and the mode bits at 36. Nothing is checked here, so list must not be null and
// index must lie from 0 to the count less one.
const UInt8* Entry(const IEFM_ShowUI* list, SInt32 index) {
  return reinterpret_cast<const UInt8*>(list) + 4 + std::size_t(index) * kShowUIEntryBytes;
}

// The manager lists a module's image modes as bits of its own mode codes;
// the dialogs and the job check use the acquire protocol's bits.
UInt32 AcquireModeBits(UInt32 moduleBits) {
  static constexpr struct {
    SInt16 mode;
    UInt32 bits;
  } kMap[] = {
      {kIEFMModeBitmap, kModeBitBitmap}, {kIEFMModeGrey, kModeBitGrey | kModeBitGrey16},
      {kIEFMModeIndexed, kModeBitIndexed}, {kIEFMModeColor, kModeBitRGB | kModeBitRGB48},
      {kIEFMModeCMYK, kModeBitCMYK},     {kIEFMModeLab, kModeBitLab},
  };
  // Each mode is a bit position in moduleBits. Grey and colour each widen to two bits, one of them
  // for the 16-bit-per-channel form, and module bits without a row in the table are dropped.
  UInt32 bits = 0;
  for (const auto& m : kMap)
    if (moduleBits & (1u << m.mode)) bits |= m.bits;
  return bits;
}

}  // namespace

SInt32 ShowUICount(const IEFM_ShowUI* list) { return list ? be::GetS32(list) : 0; }
OSType ShowUIType(const IEFM_ShowUI* list, SInt32 index) { return be::Get32(Entry(list, index)); }
// The length byte is capped at 31 so that a bad one can't read past the 32-byte name field into
// the mode bits.
std::string ShowUIName(const IEFM_ShowUI* list, SInt32 index) {
  const UInt8* e = Entry(list, index) + 4;
  return std::string(reinterpret_cast<const char*>(e + 1), std::min<UInt8>(e[0], 31));
}
UInt32 ShowUIModes(const IEFM_ShowUI* list, SInt32 index) { return be::Get32(Entry(list, index) + 36); }

// On success the caller owns *list and gives it back through TermIEFMSupport. On failure *list is
// not written, and a manager that did start is shut down again.
SInt16 InitIEFMSupport(IEFM_ShowUI** list) {
  if (!list) return -2;
  gIsExpModuleLoaded = 0;
  FSSpec folder{};  // the manager finds the module bundles itself
  // kIEFMTypeList goes in as a marker in place of a pointer. If it is still there afterwards, no
  // list was returned and it must not reach DisposePtr.
  char* exports = reinterpret_cast<char*>(kIEFMTypeList);
  char* imports = reinterpret_cast<char*>(kIEFMTypeList);
  SInt16 exportCount = 0, importCount = 0;
  const SInt16 err = IEFMInit(&folder, &exports, &exportCount, &imports, &importCount);
  if (err != noErr) exports = imports = nullptr;
  if (imports && imports != reinterpret_cast<char*>(kIEFMTypeList)) DisposePtr(imports);
  if (err != noErr || exportCount <= 0 || !exports || exports == reinterpret_cast<char*>(kIEFMTypeList)) {
    if (err == noErr) IEFMTerm();
    return -1;
  }
  Ptr block = NewPtrClear(Size(exportCount) * Size(kShowUIEntryBytes) + 4);
  if (!block) {
    DisposePtr(exports);
    IEFMTerm();
    return memFullErr;
  }
  be::Put32(block, UInt32(exportCount));
  gTIFFExportIndex = 0;
  for (SInt16 i = 0; i < exportCount; ++i) {
    const auto* in = reinterpret_cast<const UInt8*>(exports) + std::size_t(i) * kIEFMTypeEntryBytes;
    auto* out = reinterpret_cast<UInt8*>(block) + 4 + std::size_t(i) * kShowUIEntryBytes;
    // Type and name take the same 36 bytes in both layouts; only the mode bits after them need
    // translating.
    std::memcpy(out, in, 36);
    be::Put32(out + 36, AcquireModeBits(be::Get32(in + 36)));
    if (be::Get32(in) == FourCC("TIFF")) gTIFFExportIndex = SInt16(i + 1);
  }
  DisposePtr(exports);
  *list = block;
  return 0;
}

// The module is unloaded while the manager is still running. Clearing the caller's pointer keeps
// the freed block from being used or freed again.
void TermIEFMSupport(IEFM_ShowUI** list) {
  IEFM_UnloadExpModule();
  IEFMTerm();
  if (list && *list) DisposePtr(*list);
  if (list) *list = nullptr;
}

// Refuses a second module until the first is unloaded. A type of 0 or 0xFFFFFFFF, or one not in
// the list, selects TIFF. The manager counts from 1, so a match at index 2 loads position 3.
SInt16 IEFM_LoadExpModule(OSType fileType, const IEFM_ShowUI* list) {
  if (gIsExpModuleLoaded || !list) return kIEFMCannotLoad;
  SInt16 position = gTIFFExportIndex;
  if (fileType != 0 && fileType != 0xFFFFFFFF) {
    for (SInt32 i = 0; i < ShowUICount(list); ++i)
      if (ShowUIType(list, i) == fileType) {
        position = SInt16(i + 1);
        break;
      }
  }
  const SInt16 err = IEFMLoadExport(position);
  if (err == noErr) {
    gIsExpModuleLoaded = 1;
    gIEFMExportIndex = position;
  }
  return err;
}

// Calls the manager only if a module is loaded, so TermIEFMSupport can call this at any time.
SInt16 IEFM_UnloadExpModule() {
  if (gIsExpModuleLoaded) IEFMUnloadExport();
  gIsExpModuleLoaded = 0;
  gIEFMExportIndex = 0;
  return 0;
}

bool IEFM_IsExpModuleLoaded() { return gIsExpModuleLoaded != 0; }

SInt16 IEFM_PrepareExpModule(OSType creator) {
  if (!gIsExpModuleLoaded) return kIEFMCannotLoad;
  UInt32 memory = 64u << 20;  // what a module may use for its own buffers
  return IEFMPrepareExport(creator, &memory);
}

SInt16 IEFM_SetExpImageInfo(const FSSpec* file, SInt16 resolution, SInt16 bitsPerPixel, SInt16 pixelFormat,
                            SInt32 width, SInt32 height, SInt32 rowBytes, SInt16 flag, SInt32 iccSize,
                            Handle iccData) {
  if (!file || resolution <= 0 || bitsPerPixel <= 0 || width <= 0 || height <= 0 || rowBytes <= 0)
    return kIEFMMissingImageInfo;
  ICCProfileInfo profile{};
  // A profile that is absent or shorter than its stated size is left out, and the export goes on
  // without one.
  const bool withProfile = iccSize > 0 && iccData && GetHandleSize(iccData) >= iccSize;
  if (withProfile) {
    // The manager keeps the profile it is given and disposes of it once
    // the export starts, so it gets a copy.
    profile.data = iccData;
    // HandToHand puts the copy into profile.data; iccData itself remains the caller's.
    if (HandToHand(&profile.data) != noErr) return memFullErr;
    profile.size = iccSize;
  }
  return IEFMSetImageInfoExport(file, resolution, bitsPerPixel, pixelFormat, width, height, rowBytes, 1, 0x8000, flag,
                                withProfile ? &profile : nullptr, nullptr);
}

SInt16 IEFM_StartExport(SInt16* status) {
  SInt16 answer = 0;
  const SInt16 err = IEFMStartExport(&answer);
  if (status) *status = answer;
  return err;
}

SInt16 IEFM_WritePaletteExport(ColorSpec* palette, SInt16 count) { return IEFMWritePaletteExport(palette, count); }

// Converts the band in place before handing it on, so the same data must not be sent through
// twice.
SInt16 IEFM_ContinueExport(AcquireRecord* record, OSType fileType) {
  SInt32 top = record->s32(ar::kRect32), left = record->s32(ar::kRect32 + 4);
  SInt32 rows = record->s32(ar::kRect32 + 8) - top;
  SInt32 columns = record->s32(ar::kRect32 + 12) - left;
  // An empty 32-bit rectangle means the 16-bit one holds the band. With the first all zero and the
  // second 100, 0, 164, 800 (top, left, bottom, right), top is 100 with 64 rows and 800 columns.
  if (rows <= 0 || columns <= 0) {
    top = record->s16(ar::kRect16);
    left = record->s16(ar::kRect16 + 2);
    rows = record->s16(ar::kRect16 + 4) - top;
    columns = record->s16(ar::kRect16 + 6) - left;
  }
  auto* data = static_cast<char*>(AcquireRecordBandData(record));
  if (!data) return -2;
  const SInt32 rowBytes = record->s32(ar::kRowBytes);
  // The module takes a and b as signed numbers.
  if (record->s16(ar::kImageMode) == 9) IEFMFlipLabSigns(data, rowBytes, columns, rows, record->s16(ar::kDepth));
  // CMYK arrives as the complement of the ink; JPEG keeps it so.
  if (record->s16(ar::kImageMode) == 4 && fileType != FourCC("JPEG"))
    IEFMInvertCMYK(data, rowBytes, columns, rows, record->s16(ar::kDepth));
  // The module places the band by its image rows.
  LONGRECT area{0, top, columns, top + rows};
  // For that band the area is {0, 100, 800, 164}: rows are absolute in the image, while columns
  // start at 0 whatever left was.
  return IEFMContinueExport(data, &area);
}

SInt16 IEFM_FinishExport() { return IEFMFinishExport(); }

// The answer is -1 for an image mode that has no format here, so callers must test for it.
SInt16 PIStuff2IBFormat(const AcquireRecord* record) {
  switch (record->s16(ar::kImageMode)) {
    case 0: case 1: case 10: return kIBFormatRGB;
    case 2: case 3: case 11: return kIBFormatcrgb;
    case 4: return kIBFormatCMYK;
    case 9: return kIBFormatLAB;
    default: return -1;
  }
}

SInt16 IEFM_NewSetExportThumbnail(Handle iconFamily) {
  constexpr int kIconFamilyWord = 6;
  ThumbnailInfo info{};
  info.words[kIconFamilyWord] = HandleToID(iconFamily);
  return IEFMSetExportThumbnail(&info);
}

// Returns the number used, or -1 with the reason in error. For "scan" and ".tif", number 0 tries
// only scan.tif, while 3 tries scan_3.tif, scan_4.tif and so on. On success created tells a name
// claimed by this call from an existing file that is to be replaced.
SInt16 GetIndexFSSpec(FSSpec* file, SInt16 number, const std::string& extension, SInt16 reuseWritable,
                      OSErr* error, bool* created) {
  OSErr ignored = noErr;
  if (!error) error = &ignored;
  *error = bdNamErr;
  if (created) *created = false;
  if (!file || number < 0) return -1;
  std::string path;
  if (const OSErr err = FSSpecToPath(file, &path); err != noErr) return *error = err, -1;
  const std::size_t slash = path.rfind('/');
  const std::string folder = path.substr(0, slash), base = path.substr(slash + 1);
  if (!IsValidNameComponent(base) || (!extension.empty() && !IsValidNameComponent(extension))) return -1;
  for (SInt32 n = number; n <= kLastFileNumber; n = n + 1) {
    std::string name = n ? base + "_" + std::to_string(n) : base;
    name += extension;
    // Checked for each candidate, since the name grows with its number, as from _9 to _10.
    if (name.size() > kMaxDiskName) return *error = pathTooLongErr, -1;
    const std::string candidate = folder + "/" + name;
    // A refusal names the file it met.
    auto refuse = [&](OSErr err) {
      PathToFSSpec(candidate.c_str(), file);
      *error = err;
      return SInt16(-1);
    };
    const int reserved = TBReserveName(candidate.c_str());
    // A name a killed run reserved and never wrote is as good as new.
    const bool made = reserved == 0 || (reserved == EEXIST && TBReclaimAbandonedName(candidate.c_str()));
    if (!made) {
      // Any failure other than a taken name, such as a folder that can't be written, would meet
      // the next number too, so the search stops.
      if (reserved != EEXIST) return refuse(TBErrnoToOSErr(reserved, true));
      if (reuseWritable) {
        if (const OSErr err = TBCheckReplaceable(candidate.c_str()); err != noErr) return refuse(err);
      } else if (n == 0) {
        // Number 0 asks for exactly this name, so a clash is reported instead of moving on to a
        // numbered one.
        return refuse(dupFNErr);
      } else {
        continue;
      }
    }
    FSSpec spec{};
    const OSErr err = PathToFSSpec(candidate.c_str(), &spec);
    if (err != noErr) {
      // Only a name claimed by this call is removed; a file that was there before must survive the
      // failure.
      if (made) unlink(candidate.c_str());
      *error = err;
      return -1;
    }
    *file = spec;
    *error = noErr;
    if (created) *created = made;
    return SInt16(n);
  }
  // Reached when every number was taken. If number began above kLastFileNumber the loop never ran,
  // and error keeps bdNamErr.
  if (number <= kLastFileNumber) *error = dupFNErr;
  return -1;
}

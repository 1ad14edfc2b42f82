// SPDX-License-Identifier: GPL-3.0-or-later
// The calls made to a loaded import/export module: each operation fills the
// module's parameter block, calls its entry with a selector and hands the
// answers back. An operation given a re-entry record works on the caller's
// parked module and parks it again afterwards.
#include "IEFMState.h"

#include <utilkit/DisplayUtils.h>
#include <utilkit/LongRect.h>

#include <toolbox/Memory.h>
#include <toolbox/Sound.h>

#include <algorithm>
#include <cstring>

namespace {

namespace ex = iefm_export;
namespace im = iefm_import;

// Brings the caller's record into the current state for one operation and
// parks the state in it again when the operation ends.
class CallFrame {
 public:
  // A null record means that the operation works on the module already in the current state, and
  // nothing is parked afterwards.
  CallFrame(SInt16 kind, Handle reEntry) : kind_(kind), reEntry_(reEntry) {
    if (reEntry_) RetrieveReEntryGlobal2(kind_, reEntry_);
  }
  // This runs on each return path, early refusals included, so a record that was brought in is
  // also parked again.
  ~CallFrame() {
    if (reEntry_) StoreReEntryGlobal2(kind_, reEntry_);
  }
  CallFrame(const CallFrame&) = delete;
  CallFrame& operator=(const CallFrame&) = delete;
  // Ends the record's use: it is freed and the state is not parked again.
  void Release() {
    // Clearing the member keeps the destructor from storing into the freed record. The caller's
    // handle must not be used again.
    DeallocReEntryGlobal2(reEntry_);
    reEntry_ = nullptr;
  }

  IEFMKindState& state() const { return iefm::Current(kind_); }
  // The loaded module's block; null when no module is loaded.
  StoredRecord<ex::kBytes>* exportBlock() const { return Block<ex::kBytes>(); }
  StoredRecord<im::kBytes>* importBlock() const { return Block<im::kBytes>(); }

  // The extension handle the block names, when the module asked for one
  // (version 3) and it is large enough for the host's words.
  Handle Extension() const {
    Handle params = state().params;
    if (!params) return nullptr;
    const UInt8* b = reinterpret_cast<UInt8*>(*params);
    // The version is read straight from the bytes because this serves both kinds of block, which
    // keep their extension handle at different offsets.
    if (be::GetS16(b + 2) != kIEFMExtendedVersion) return nullptr;
    Handle h = IDToHandle(be::Get32(b + (kind_ == kIEFMExportKind ? ex::kExtension : im::kExtension)));
    // The handle number was written by the module, so it is resolved and its size checked before
    // the host stores words in it.
    return h && GetHandleSize(h) >= Size(iefm_extension::kMinBytes) ? h : nullptr;
  }

  // Calls the entry with the selector; the result word starts as `initial`.
  SInt16 Call(SInt16 selector, SInt16 initial = 0) {
    // The module and params handles are used without a null test. An operation must have got a
    // non-null exportBlock or importBlock before it calls this.
    IEFMKindState& s = state();
    auto* record = reinterpret_cast<IEFMModuleRecord*>(*s.module);
    if (!record->entry) {
      if (kind_ == kIEFMExportKind) return kIEFMCannotLoad;
      SysBeep(1);
      return 0;
    }
    // The call works with raw pointers into these handles, so they are locked to keep their blocks
    // from moving while the module runs.
    Handle held[] = {s.module, record->module.moreTypes, s.params, Extension()};
    SignedByte states[4] = {};
    for (int i = 0; i < 4; ++i)
      if (held[i]) {
        states[i] = HGetState(held[i]);
        HLock(held[i]);
      }
    SInt16 result = initial;
    // The module gets the address of the data field, so what it stores there is still present at
    // its next call. If it leaves the result word alone, the operation returns the initial value.
    record->entry(selector, reinterpret_cast<UInt8*>(*s.params), &s.data, &result);
    // Restoring in reverse order matters when a handle is listed twice: the second saved state is
    // "locked", the first is the original, and the original must be written last. The validity
    // test covers handles that the module disposed during the call.
    for (int i = 3; i >= 0; --i)
      if (held[i] && IsHandleValid(held[i])) HSetState(held[i], states[i]);
    return result;
  }

 private:
  template <std::size_t N>
  StoredRecord<N>* Block() const {
    Handle params = state().params;
    // The size must match exactly, so a block of another size is not read with the wrong field
    // offsets. The returned pointer leads into the handle and holds as long as that block is
    // neither moved nor disposed.
    if (!state().module || !params || GetHandleSize(params) != Size(N)) return nullptr;
    return reinterpret_cast<StoredRecord<N>*>(*params);
  }

  SInt16 kind_;
  Handle reEntry_;
};

// A pointer handed to the module for one call, as a token in a block field.
class LentPointer {
 public:
  // The block field has 32 bits and a pointer may have more, so a token stands in for it. The
  // token ends with this object, which must therefore stay in scope across the module call.
  explicit LentPointer(void* p) : token_(TBNewPointerToken(p)) {}
  ~LentPointer() { TBReleasePointerToken(token_); }
  // A copy would release the same token twice.
  LentPointer(const LentPointer&) = delete;
  LentPointer& operator=(const LentPointer&) = delete;
  UInt32 token() const { return token_; }

 private:
  UInt32 token_;
};

// The image mode code for an export of this depth and pixel format; 0 with
// *refusal set to 401 or 406 when the pair is not supported.
SInt16 ExportMode(SInt16 bitsPerPixel, SInt16 format, SInt16* refusal) {
  *refusal = 0;
  // A known depth with an unsuitable format leaves the switch by break, an unknown depth returns
  // from default. Depth 24 with format 7 gives kIEFMBadDepthFormat, depth 12 gives kIEFMBadDepth.
  switch (bitsPerPixel) {
    case 1:
      return kIEFMModeBitmap;
    case 4:
    case 8:
    case 16:
      return format == 0 ? kIEFMModeGrey : kIEFMModeIndexed;
    case 24:
      if (format == 1) return kIEFMModeColor;
      if (format == 8) return kIEFMModeLab;
      break;
    case 32:
    case 64:  // 16-bit CMYK
      if (format == 7) return kIEFMModeCMYK;
      break;
    case 48:
      if (format == 1) return kIEFMModeColor;
      if (format == 8) return kIEFMModeLab;  // 16-bit Lab
      break;
    default:
      *refusal = kIEFMBadDepth;
      return 0;
  }
  *refusal = kIEFMBadDepthFormat;
  return 0;
}

// The caller's pixel format for an imported mode code; -1 for none.
SInt16 ImportFormat(SInt16 mode) {
  // The mode is the index, and slot 0 is a filler because modes start at 1. Mode 3 gives format 0,
  // mode 5 gives 7 and mode 6 gives 8; modes outside 1 to 6 give -1.
  static constexpr SInt16 kFormats[] = {-1, 1, 1, 0, 0, 7, 8};
  return mode >= 1 && mode <= 6 ? kFormats[mode] : -1;
}

// The whole data fork of a profile file in a new handle.
OSErr ReadProfileFile(const FSSpec& file, Handle* data, SInt32* size) {
  SInt16 ref = 0;
  // When the open fails, the function returns without touching *data and *size, so the caller has
  // to preset them.
  OSErr err = FSpOpenDF(&file, fsRdPerm, &ref);
  if (err != noErr) return err;
  long eof = 0;
  err = GetEOF(ref, &eof);
  Handle h = err == noErr ? NewHandle(eof) : nullptr;
  if (err == noErr && !h) err = MemError();
  if (h) {
    long count = eof;
    HLock(h);
    err = FSRead(ref, &count, *h);
    HUnlock(h);
    // FSRead sets count to the bytes it delivered. A short read without an error of its own
    // becomes eofErr, so a partial profile is not passed on.
    if (err != noErr || count != eof) {
      DisposeHandle(h);
      h = nullptr;
      if (err == noErr) err = eofErr;
    }
  }
  // The file is closed on success and failure alike once it was opened.
  FSClose(ref);
  *data = h;
  *size = h ? SInt32(eof) : 0;
  return err;
}

SInt16 BandCall(CallFrame& frame, SInt16 selector, std::size_t bandAt, std::size_t dataAt, char* data,
                LONGRECT* band) {
  auto* block = reinterpret_cast<UInt8*>(*frame.state().params);
  LentPointer lent(data);
  const SInt32 in[4] = {band->left, band->top, band->right, band->bottom};
  // The coordinates go in as four big-endian 32-bit words in the order left, top, right, bottom,
  // at bandAt plus 0, 4, 8 and 12. They are read back in the same order after the call, so the
  // caller sees the area the module left there.
  for (int i = 0; i < 4; ++i) be::Put32(block + bandAt + 4 * i, UInt32(in[i]));
  be::Put32(block + dataAt, lent.token());
  const SInt16 result = frame.Call(selector);
  *band = LONGRECT{be::GetS32(block + bandAt), be::GetS32(block + bandAt + 4), be::GetS32(block + bandAt + 8),
                   be::GetS32(block + bandAt + 12)};
  // The field is zeroed while the token is still valid, so the block does not keep a token that
  // has been released.
  be::Put32(block + dataAt, 0);
  return result;
}

// The 16-bit Rect form of a continue call; the area is not written back.
template <SInt16 (*Continue)(char*, LONGRECT*, Handle)>
SInt16 WithLongRect(char* data, Rect* band, Handle reEntry) {
  if (!band) return kIEFMMissingArgument;
  // The continue call writes its answer into this local copy, so the caller's Rect keeps its
  // values.
  LONGRECT area{};
  Rect2LongRect(band, &area);
  return Continue(data, &area, reEntry);
}

}  // namespace

// ---- Export -------------------------------------------------------------------

SInt16 IEFMPrepareExport2(UInt32 creator, UInt32* memory, Handle reEntry) {
  CallFrame frame(kIEFMExportKind, reEntry);
  auto* block = frame.exportBlock();
  if (!memory || !block) return kIEFMMissingArgument;
  // A module cannot work in no memory at all.
  if (*memory == 0) return kIEFMBadMemoryRequest;
  // The amount goes both ways: the caller's figure goes in, and what the module leaves in the
  // field is handed back.
  block->set32(ex::kMemory, *memory);
  const SInt16 result = frame.Call(kIEFMExportPrepare);
  *memory = block->u32(ex::kMemory);
  // The module file and the creator are stored after the call, so the module finds them from its
  // next call on, not during prepare.
  block->setFSSpec(ex::kModuleFile, iefm::ModuleFile());
  block->set32(ex::kCreator, creator);
  return result;
}

SInt16 IEFMSetImageInfoExport2(const FSSpec* file, SInt16 resolution, SInt16 bitsPerPixel, SInt16 format,
                               SInt32 width, SInt32 height, SInt32 rowBytes, SInt16 option1, UInt16 option2,
                               SInt16 optionsAllowed, Handle reEntry, const ICCProfileInfo* profile,
                               Handle extension) {
  CallFrame frame(kIEFMExportKind, reEntry);
  auto* block = frame.exportBlock();
  if (!file || !block) return kIEFMMissingArgument;
  // Bad values are refused before the block is written, so it keeps its earlier image description.
  if (resolution <= 0 || bitsPerPixel <= 0 || width <= 0 || height <= 0 || rowBytes <= 0)
    return kIEFMMissingImageInfo;
  block->setFSSpec(ex::kFile, *file);
  block->setS32(ex::kWidth, width);
  block->setS32(ex::kHeight, height);
  block->setS32(ex::kRowBytes, rowBytes);
  // Resolutions are 16.16 fixed point with the whole number in the high half: 300 becomes
  // 0x012C0000.
  block->set32(ex::kHRes, UInt32(resolution) << 16);
  block->set32(ex::kVRes, UInt32(resolution) << 16);
  block->setS16(ex::kBitsPerPixel, bitsPerPixel);
  SInt16 refusal = 0;
  // An unsupported pair stores mode 0 here, but the refusal is returned further down, after the
  // extension handle has been dealt with.
  block->setS16(ex::kMode, ExportMode(bitsPerPixel, format, &refusal));
  if (Handle ext = frame.Extension()) {
    be::Put16(*ext + iefm_extension::kOption1, UInt16(option1));
    be::Put16(*ext + iefm_extension::kOption2, option2);
  } else if (block->s16(ex::kVersion) != kIEFMExtendedVersion) {
    // The host owns the caller's extension handle from here and disposes it at unload.
    if (Handle old = IDToHandle(block->u32(ex::kExtension)); old && old != extension) DisposeHandle(old);
    block->set32(ex::kExtension, HandleToID(extension));
  }
  // From here on a refused image still has its extension handle in the host's hands where the
  // block took it, while the kept profile has not been replaced.
  if (refusal) return refusal;

  ICCProfileInfo& kept = iefm::KeptProfile();
  // The profile kept from an earlier call is replaced, and its data handle is disposed unless the
  // new profile brings the same handle.
  if (kept.data && kept.data != (profile ? profile->data : nullptr) && IsHandleValid(kept.data))
    DisposeHandle(kept.data);
  kept = profile ? *profile : ICCProfileInfo{};

  SInt16 result = frame.Call(kIEFMExportImageInfo);
  if (result == 0) {
    const UInt16 options = block->u16(ex::kOptions);
    // Required options turn into kIEFMOptionsNotAllowed when the caller forbids them. Offered
    // options are skipped in that case, and the result stays 0.
    if (options == kIEFMOptionsRequired)
      result = optionsAllowed ? frame.Call(kIEFMExportOptions) : SInt16(kIEFMOptionsNotAllowed);
    else if (options == kIEFMOptionsOffered && optionsAllowed)
      result = frame.Call(kIEFMExportOptions);
  }
  return result;
}

SInt16 IEFMStartExport2(SInt16* startAnswer, Handle reEntry) {
  CallFrame frame(kIEFMExportKind, reEntry);
  auto* block = frame.exportBlock();
  if (!startAnswer || !block) return kIEFMMissingArgument;
  ICCProfileInfo& kept = iefm::KeptProfile();
  SInt16 initial = 0;
  Handle profile = nullptr;
  SInt32 size = 0;
  // Profile data in memory takes precedence over a profile file. If neither is present, the module
  // gets size 0 and no handle.
  if (kept.size > 0 && kept.data && IsHandleValid(kept.data)) {
    profile = kept.data;
    size = kept.size;
  } else if (kept.file.name[0] != 0) {
    const OSErr err = ReadProfileFile(kept.file, &profile, &size);
    // The error becomes the starting value of the result word, so it is also what the caller gets
    // if the module does not overwrite it. Other read errors end the operation before the module
    // is called.
    if (err == fnfErr) initial = err;  // a vanished profile file: the module sees the error
    else if (err != noErr) return err;
  }
  kept = ICCProfileInfo{};  // the data handle is disposed below, whatever the module answers
  block->setS32(ex::kProfileSize, size);
  block->set32(ex::kProfileData, HandleToID(profile));
  const SInt16 result = frame.Call(kIEFMExportStart, initial);
  *startAnswer = block->s16(ex::kStartAnswer);
  // The handle is taken from the block again because the module may have put another one there.
  if (Handle h = IDToHandle(block->u32(ex::kProfileData))) DisposeHandle(h);
  // If the block still named the host's own handle, it is already gone by now, and the validity
  // test prevents a second disposal. If the module replaced it, the original is disposed here.
  if (profile && IsHandleValid(profile)) DisposeHandle(profile);
  block->set32(ex::kProfileSize, 0);
  block->set32(ex::kProfileData, 0);
  return result;
}

SInt16 IEFMWritePaletteExport2(ColorSpec* entries, SInt16 count, Handle reEntry) {
  CallFrame frame(kIEFMExportKind, reEntry);
  auto* block = frame.exportBlock();
  if (!entries || !block) return kIEFMMissingArgument;
  // The palette is lent for this call alone; its field is cleared below, before the token is
  // released.
  LentPointer lent(entries);
  block->set32(ex::kPalette, lent.token());
  block->setS16(ex::kPaletteCount, count);
  const SInt16 result = frame.Call(kIEFMExportPalette);
  block->set32(ex::kPalette, 0);
  return result;
}

SInt16 IEFMContinueExport2(char* data, LONGRECT* band, Handle reEntry) {
  CallFrame frame(kIEFMExportKind, reEntry);
  if (!data || !band || !frame.exportBlock()) return kIEFMMissingArgument;
  return BandCall(frame, kIEFMExportContinue, ex::kBand, ex::kData, data, band);
}

SInt16 IEFMContinueExport2(char* data, Rect* band, Handle reEntry) {
  // The template parameter's type selects the LONGRECT overload, so this does not call itself.
  return WithLongRect<IEFMContinueExport2>(data, band, reEntry);
}

SInt16 IEFMFinishExport2(Handle reEntry) {
  CallFrame frame(kIEFMExportKind, reEntry);
  if (!frame.exportBlock()) return kIEFMMissingArgument;
  const SInt16 result = frame.Call(kIEFMExportFinish);
  // The module's data is disposed whatever the module answered, so a failed finish does not leave
  // it behind.
  iefm::DisposeDataHandle(frame.state().data, ex::kDataPointer);
  return result;
}

SInt16 IEFMSetExportThumbnail2(const ThumbnailInfo* thumbnail, Handle reEntry) {
  CallFrame frame(kIEFMExportKind, reEntry);
  auto* block = frame.exportBlock();
  if (!block) return kIEFMMissingArgument;
  if (!thumbnail) {
    // Without a thumbnail the seven 4-byte words, 28 bytes, are cleared. The module is not called,
    // and the caller's record is parked again as usual.
    std::memset(block->at(ex::kThumbnail), 0, 28);
    return 0;
  }
  for (int i = 0; i < 7; ++i) block->set32(ex::kThumbnail + 4 * i, thumbnail->words[i]);
  const SInt16 result = frame.Call(kIEFMExportThumbnail);
  // The thumbnail ends the caller's use of its record; the module stays
  // loaded in the current state.
  frame.Release();
  return result;
}

// The forms without a record pass null, so they work on the module in the current state.
SInt16 IEFMPrepareExport(UInt32 creator, UInt32* memory) { return IEFMPrepareExport2(creator, memory, nullptr); }
SInt16 IEFMSetImageInfoExport(const FSSpec* file, SInt16 resolution, SInt16 bitsPerPixel, SInt16 format,
                              SInt32 width, SInt32 height, SInt32 rowBytes, SInt16 option1, UInt16 option2,
                              SInt16 optionsAllowed, const ICCProfileInfo* profile, Handle extension) {
  return IEFMSetImageInfoExport2(file, resolution, bitsPerPixel, format, width, height, rowBytes, option1, option2,
                                 optionsAllowed, nullptr, profile, extension);
}
SInt16 IEFMStartExport(SInt16* startAnswer) { return IEFMStartExport2(startAnswer, nullptr); }
SInt16 IEFMWritePaletteExport(ColorSpec* entries, SInt16 count) {
  return IEFMWritePaletteExport2(entries, count, nullptr);
}
SInt16 IEFMContinueExport(char* data, LONGRECT* band) { return IEFMContinueExport2(data, band, nullptr); }
SInt16 IEFMFinishExport() { return IEFMFinishExport2(nullptr); }
SInt16 IEFMSetExportThumbnail(const ThumbnailInfo* thumbnail) { return IEFMSetExportThumbnail2(thumbnail, nullptr); }

// ---- Import -------------------------------------------------------------------

SInt16 IEFMPrepareImport2(UInt32 creator, UInt32* memory, Handle reEntry) {
  CallFrame frame(kIEFMImportKind, reEntry);
  auto* block = frame.importBlock();
  if (!memory || !block) return kIEFMMissingArgument;
  if (*memory == 0) return kIEFMBadMemoryRequest;
  block->set32(im::kMemory, *memory);
  const SInt16 result = frame.Call(kIEFMImportPrepare);
  *memory = block->u32(im::kMemory);
  // As on the export side, the module file is stored after the prepare call.
  block->setFSSpec(im::kModuleFile, iefm::ModuleFile());
  return result;
}

SInt16 IEFMGetImageInfoImport2(const FSSpec* file, SInt16* resolution, SInt16* bitsPerPixel, SInt16* format,
                               SInt32* width, SInt32* height, SInt32* rowBytes, SInt16* paletteCount,
                               SInt16* value26, SInt32* extensionValue, SInt16 option1, UInt16 option2,
                               SInt16 unused, Handle reEntry, const ICCProfileInfo* profile) {
  CallFrame frame(kIEFMImportKind, reEntry);
  auto* block = frame.importBlock();
  // All these arguments are needed, and this refusal leaves them unwritten. value26 and
  // extensionValue may be null.
  if (!file || !resolution || !bitsPerPixel || !format || !width || !height || !rowBytes || !paletteCount ||
      !block)
    return kIEFMMissingArgument;
  *resolution = *bitsPerPixel = *format = *paletteCount = 0;
  *width = *height = *rowBytes = 0;
  if (value26) *value26 = 0;
  if (extensionValue) *extensionValue = 0;
  block->setFSSpec(im::kFile, *file);
  if (Handle ext = frame.Extension()) {
    be::Put16(*ext + iefm_extension::kOption1, UInt16(option1));
    be::Put16(*ext + iefm_extension::kOption2, option2);
  }
  const SInt16 result = frame.Call(kIEFMImportImageInfo);
  // When the module fails, the outputs keep the zeros set above. The refusals further down come
  // after the copying, so the outputs then hold what the module answered.
  if (result != 0) return result;

  // What the module answers comes from a file: sizes must be positive.
  *width = block->s32(im::kWidth);
  *height = block->s32(im::kHeight);
  *bitsPerPixel = block->s16(im::kBitsPerPixel);
  *rowBytes = block->s32(im::kRowBytes);
  *paletteCount = block->s16(im::kPaletteCount);
  if (value26) *value26 = block->s16(im::kValue26);
  // The extension is looked up again because the module may have changed its handle during the
  // call.
  if (Handle ext = frame.Extension(); ext && extensionValue) *extensionValue = be::GetS32(*ext + iefm_extension::kImportValue);
  const SInt32 hRes = block->s32(im::kHRes), vRes = block->s32(im::kVRes);
  if (*width <= 0 || *height <= 0 || *bitsPerPixel <= 0 || *rowBytes <= 0 || hRes <= 0 || vRes <= 0)
    return kIEFMMissingImageInfo;
  // The caller gets one resolution, so the two must be equal in full 16.16 form. It is rounded to
  // the nearest whole number: 72.5 is 0x00488000, adding 0x8000 gives 0x00490000, and the shift
  // leaves 73.
  if (hRes != vRes) return kIEFMUnequalResolutions;
  *resolution = SInt16(std::min<SInt32>((hRes + 0x8000) >> 16, 0x7FFF));
  const SInt16 mode = block->s16(im::kMode);
  const SInt16 pixelFormat = ImportFormat(mode);
  if (pixelFormat < 0) return kIEFMBadImageMode;
  *format = pixelFormat;
  // An indexed image without a palette of its own gets the size of a standard one: 16 entries at 4
  // bits, otherwise 216. IEFMReadPaletteImport2 supplies the colours in that case.
  if (mode == kIEFMModeIndexed && *paletteCount == 0) *paletteCount = *bitsPerPixel == 4 ? 16 : 216;
  return 0;
}

SInt16 IEFMStartImport2(SInt16* startAnswer, SInt16 extensionValue, Handle reEntry) {
  CallFrame frame(kIEFMImportKind, reEntry);
  auto* block = frame.importBlock();
  if (!startAnswer || !block) return kIEFMMissingArgument;
  // The value is passed in the option 1 word of the extension; a module without an extension does
  // not get it.
  if (Handle ext = frame.Extension()) be::Put16(*ext + iefm_extension::kOption1, UInt16(extensionValue));
  const SInt16 result = frame.Call(kIEFMImportStart);
  *startAnswer = block->s16(im::kStartAnswer);
  return result;
}

SInt16 IEFMReadPaletteImport2(ColorSpec* entries, Handle reEntry) {
  CallFrame frame(kIEFMImportKind, reEntry);
  auto* block = frame.importBlock();
  if (!entries || !block) return kIEFMMissingArgument;
  // The count in the block is the module's own and is not changed by the default that
  // IEFMGetImageInfoImport2 reports. A 0 here therefore leads to the built-in table below without
  // a call to the module.
  if (block->s16(im::kPaletteCount) != 0) {
    LentPointer lent(entries);
    block->set32(im::kPalette, lent.token());
    const SInt16 result = frame.Call(kIEFMImportPalette);
    block->set32(im::kPalette, 0);
    return result;
  }
  CTabHandle table = NewCTabHandle(block->s16(im::kBitsPerPixel) == 4 ? kCTab4Bit : kCTabColorCube);
  if (!table) return MemError();
  // ctSize is the highest index, not the count: 15 means 16 entries. The caller's array must have
  // room for ctSize + 1 of them.
  std::memcpy(entries, (*table)->ctTable, sizeof(ColorSpec) * ((*table)->ctSize + 1));
  DisposCTabHandle(table);
  return 0;
}

SInt16 IEFMContinueImport2(char* data, LONGRECT* band, Handle reEntry) {
  CallFrame frame(kIEFMImportKind, reEntry);
  if (!data || !band || !frame.importBlock()) return kIEFMMissingArgument;
  return BandCall(frame, kIEFMImportContinue, im::kBand, im::kData, data, band);
}

SInt16 IEFMContinueImport2(char* data, Rect* band, Handle reEntry) {
  // As in export, the module's changes to the area do not reach the caller's Rect.
  return WithLongRect<IEFMContinueImport2>(data, band, reEntry);
}

SInt16 IEFMFinishImport2(Handle reEntry) {
  CallFrame frame(kIEFMImportKind, reEntry);
  if (!frame.importBlock()) return kIEFMMissingArgument;
  return frame.Call(kIEFMImportFinish);
}

// No caller asks an import module for a thumbnail; the query goes to the
// caller's export module, as the export side keeps the thumbnail words.
SInt16 IEFMGetImportThumbnail2(ThumbnailInfo* thumbnail, Handle reEntry) {
  // This test comes before the frame is set up, so a null argument leaves the caller's record
  // untouched.
  if (!thumbnail) return -1;
  CallFrame frame(kIEFMExportKind, reEntry);
  auto* block = frame.exportBlock();
  if (!block) return kIEFMMissingArgument;
  const SInt16 result = frame.Call(kIEFMExportThumbnail);
  // The seven words are copied whatever the result is, and before the release, which ends the use
  // of the caller's record.
  for (int i = 0; i < 7; ++i) thumbnail->words[i] = block->u32(ex::kThumbnail + 4 * i);
  frame.Release();
  return result;
}

// As with export, these forms pass a null record and use the import module in the current state.
SInt16 IEFMPrepareImport(UInt32 creator, UInt32* memory) { return IEFMPrepareImport2(creator, memory, nullptr); }
SInt16 IEFMGetImageInfoImport(const FSSpec* file, SInt16* resolution, SInt16* bitsPerPixel, SInt16* format,
                              SInt32* width, SInt32* height, SInt32* rowBytes, SInt16* paletteCount,
                              SInt16* value26, SInt32* extensionValue, SInt16 option1, UInt16 option2,
                              SInt16 unused, const ICCProfileInfo* profile) {
  return IEFMGetImageInfoImport2(file, resolution, bitsPerPixel, format, width, height, rowBytes, paletteCount,
                                 value26, extensionValue, option1, option2, unused, nullptr, profile);
}
SInt16 IEFMStartImport(SInt16* startAnswer, SInt16 extensionValue) {
  return IEFMStartImport2(startAnswer, extensionValue, nullptr);
}
SInt16 IEFMReadPaletteImport(ColorSpec* entries) { return IEFMReadPaletteImport2(entries, nullptr); }
SInt16 IEFMContinueImport(char* data, LONGRECT* band) { return IEFMContinueImport2(data, band, nullptr); }
SInt16 IEFMFinishImport() { return IEFMFinishImport2(nullptr); }
SInt16 IEFMGetImportThumbnail(ThumbnailInfo* thumbnail) { return IEFMGetImportThumbnail2(thumbnail, nullptr); }

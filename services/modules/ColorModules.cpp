// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-transform and indexed-colour modules and the palette callback.
#include <servicore/ColorModules.h>
#include <servicore/ColorProfiles.h>
#include <servicore/SequenceUtils.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include "ModuleCodes.h"

#include <pixelmill/ColorManagement.h>
#include <pixelmill/ExtractBits.h>
#include <pixelmill/ImageBuf.h>
#include <pixelmill/ImageMode.h>
#include <pixelmill/IndexedColor.h>
#include <pixelmill/Palette.h>
#include <toolbox/Memory.h>
#include <toolbox/Sound.h>
#include <utilkit/HandleStateLock.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

namespace {

using modules::kWrongImageTypeErr;
constexpr SInt16 kUnknownKindErr = -21610;
constexpr SInt16 kNoTransformErr = -21621;
constexpr SInt16 kNoPaletteCallbackErr = -21625;
constexpr SInt16 kPaletteCallbackErr = kSSEQPaletteCallbackErr;
constexpr SInt16 kNoPaletteOutputErr = -21627;
constexpr SInt16 kIndexedConversionErr = -21628;
constexpr SInt16 kNoWorkMemoryErr = -21632;

using modules::kImageTypeRGB;
constexpr UInt16 kOwnRGBProfileFlag = 0x80;
constexpr UInt16 kPleasantRenderingFlag = 0x200;
constexpr SInt16 kHalftonePattern = 206;
constexpr SInt16 kColourCount256 = 8;

// Per kind: the job's image type after the module, the one the modules
// before it produce, and the transform selector.
struct Kind {
  SInt16 after;
  SInt16 before;
  SInt16 selector;
};
// The kind from fInitFlags is the row index. Row 10, {5, 6, 8}, expects the job type 5, asks the
// earlier modules for type 6 and uses selector 8. Adding a row means raising kLastKind as well,
// since it guards the indexing.
constexpr Kind kKinds[] = {
    {3, 3, 0},  {5, 3, 3},  {3, 3, 1},  {3, 5, 5},   {3, 3, 2},   {6, 3, 4},  {3, 6, 7},  {3, 3, 11}, {3, 3, 12},
    {3, 6, 13}, {5, 6, 8},  {3, 6, 14}, {6, 3, 15},  {6, 5, 6},   {6, 3, 16}, {5, 3, 17}, {3, 3, 18},
};
constexpr UInt32 kLastKind = 16;

// Kinds whose input is Lab: they stand aside when the tables between them
// and the next transform change nothing.
bool LabInput(UInt32 kind) { return kind == 6 || kind == 9 || kind == 10 || kind == 11; }

std::intptr_t Word(void* p) { return reinterpret_cast<std::intptr_t>(p); }

// The bytes an image's rows take, from its first pixel to its last.
std::pair<std::uintptr_t, std::uintptr_t> RowSpan(const IMAGEBUF& image) {
  const auto first = reinterpret_cast<std::uintptr_t>(image.planes[0]);
  if (!first || image.width <= 0 || image.height <= 0) return {first, first};
  // The last row counts only its pixels, not its padding. With 3 rows of 100 bytes and 90 bytes of
  // pixels per row, the span ends 290 bytes after the first pixel.
  return {first, first + std::uintptr_t(image.rowBytes) * std::uintptr_t(image.height - 1) +
                     std::uintptr_t(IP2_Pixels2Bytes(image.depth, image.format, 1, image.width))};
}

bool SharesBytes(const IMAGEBUF& a, const IMAGEBUF& b) {
  const auto [aFirst, aEnd] = RowSpan(a);
  const auto [bFirst, bEnd] = RowSpan(b);
  // The spans are half open, so an image that starts exactly where the other ends does not overlap
  // it.
  return aFirst < bEnd && bFirst < aEnd;
}

}  // namespace

// ---- CMSModule ---------------------------------------------------------------------

CMSModule::CMSModule(const ModuleDesc* entry, KVsaNode** node) : TransferModule(entry, node) {
  fBufferUse = kInPlace;
  fWeight = 5;
}

CMSModule::~CMSModule() { releaseProfileSet(); }

SSEQPacket* CMSModule::doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  auto* settings = reinterpret_cast<UISB*>(p->data);
  // The linearity-check bit does not hide the kind: a Lab-input entry that
  // asks for the check still has the modules before it produce Lab.
  const UInt32 kind = fInitFlags & 0xFFFFFF & ~(kLinearityCheck | kExactTransform);
  // The job's settings are rewritten from the last module towards the first: this module checks
  // that the current type is the one it delivers, then replaces it with the one it needs as input.
  // Kind 3 expects 3 and leaves 5. An unknown kind passes here and is refused in doPreStart.
  if (kind <= kLastKind && settings) {
    if (settings->s16(uisb::kImageType) != kKinds[kind].after) {
      result = TestRetVal(kWrongImageTypeErr);
      return p;
    }
    settings->setS16(uisb::kImageType, kKinds[kind].before);
  }
  p = TransferModule::doPreScanParams(p, spare, result);
  chooseProfileSet();
  return p;
}

// Only a set obtained through the pleasant-profile path is disposed of. A set taken from the
// settings is merely forgotten, and resetting the fields makes a second call harmless.
void CMSModule::releaseProfileSet() {
  if (fOwnSet) CMSM_DisposeProfilesSet(fGroup, fSet);
  fOwnSet = false;
  fGroup = 0;
  fSet = 0;
}

// Runs in both doPreScanParams and doPreStart, so it first drops the earlier choice. Without both
// settings blocks the group and set stay 0.
void CMSModule::chooseProfileSet() {
  releaseProfileSet();
  if (!fUISB || !fUIPB) return;
  fGroup = fUIPB->u32(uipb::kGroupManager);
  const SInt16 material = fUIPB->s16(uipb::kMaterial);
  // The pleasant profile needs a material other than negative, the flag, and an existing profile
  // for this model and material. Once it is found to exist, the set from the settings is not used,
  // even if the returned reference is not positive.
  if (material != kMaterialNegative && (fUIPB->u16(uipb::kCMSFlags) & kPleasantRenderingFlag)) {
    FSSpec folder = fUISB->fsspec(uisb::kScannerProfile);
    if (CMSM_PleasantProfileExist(&folder, fUIPB->s16(uipb::kModelCode), material) == noErr) {
      fSet = CMSM_GetPleasantScannerProfileSetupRef(fUISB, fUIPB);
      fOwnSet = fSet > 0;
      return;
    }
  }
  fSet = PSRef(fUISB->u32(uisb::kProfileSetRef));
}

SSEQPacket* CMSModule::doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  p = TransferModule::doPreStart(p, spare, result);
  bool linear = false;
  // Three packets are sent through spare, each overwriting the last. The first fetches a
  // neighbouring module, the second asks it whether its tables are linear, and only a yes sends
  // the third, which sets kObjEnable to 0 for the colour-transform module type. A failed call
  // leaves linear false, so the transform is kept.
  if (fInitFlags & kLinearityCheck) {
    BaseModule* next = nullptr;
    *spare = SSEQPacket{0, 0, nullptr, kActObject, kObjGet, kObjModuleID, 0, 0, 0, Word(&next)};
    if (callModule(spare) == 1 && next) {
      SInt16 answer = 0;
      *spare = SSEQPacket{0, next->moduleType(), next, kActObject, kObjGet, kObjAreLutsLinear, 0, 0, 0, Word(&answer)};
      if (callModule(spare) == 1 && answer == 1) {
        linear = true;
        *spare = SSEQPacket{0, kCMSModuleType, nullptr, kActObject, kObjSet, kObjEnable, 0, 0, 0, 0};
        callModule(spare);
      }
    }
  }
  const UInt32 kind = fInitFlags & 0xFF;
  if (kind > kLastKind) {
    result = TestRetVal(kUnknownKindErr);
    return p;
  }
  // Kind 2 stands aside for an RGB job when the settings carry the own-profile flag.
  if (kind == 2 && fUISB && fUIPB && fUISB->s16(uisb::kImageType) == kImageTypeRGB &&
      (fUIPB->u16(uipb::kCMSFlags) & kOwnRGBProfileFlag))
    fUsable = false;
  if (LabInput(kind) && linear) fUsable = false;
  // A module that stands aside still reports success, so this is set before the early return. No
  // transform is created in that case, and doPreFinish has none to finish.
  result = 1;
  if (!fUsable) return p;
  chooseProfileSet();
  // The profile set has to be chosen first, because the transform is looked up from it. A zero
  // reference becomes kNoTransformErr; otherwise the start call's own code is reported.
  fTransform = CMSM_GetXformRef(fGroup, fSet, kKinds[kind].selector);
  result = TestRetVal(fTransform ? SInt16(CMSM_Start(fTransform)) : kNoTransformErr);
  return p;
}

SSEQPacket* CMSModule::doPreFinish(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  p = TransferModule::doPreFinish(p, spare, result);
  // The transform is finished before the profile set it was looked up from is released. Restoring
  // fUsable and kEnabled undoes what doPreStart may have switched off, so a module that stood
  // aside in this run is considered again in the next.
  if (fTransform) CMSM_Finish(fTransform);
  fTransform = 0;
  fUsable = true;
  fStateFlags |= kEnabled;
  releaseProfileSet();
  return p;
}

SInt16 CMSModule::doProcessing(SSEQPacket*) {
  if (!out()) return TestRetVal(kSSEQNoOutputErr);
  lockXactionDescs();
  // The exact evaluation spreads its rows over the cores itself.
  const SInt32 converted = (fInitFlags & kExactTransform) ? CMSM_ContinueExact(fTransform, &own()->image, &out()->image)
                                                           : CM_ContinueInSlices(fTransform, &own()->image, &out()->image);
  unlockXactionDescs();
  // The conversion reports success as noErr, which is 0, while modules report it as 1. Other codes
  // pass through unchanged.
  return TestRetVal(converted == noErr ? SInt16(1) : SInt16(converted));
}

// ---- IndexColorModule --------------------------------------------------------------

IndexColorModule::IndexColorModule(const ModuleDesc* entry, KVsaNode** node) : TransferModule(entry, node) {
  fBufferUse = kOwnOutputBuffer;
  fWeight = 3;
}

IndexColorModule::~IndexColorModule() { disposeWork(); }

void IndexColorModule::prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) {
  TransferModule::prepareEntry(p, pre, forward, post);
  // Set after the base call so that the base's choice of handlers cannot replace it. The work
  // memory is released by this handler at the end of the finish action.
  if (p->action == kActFinish) *post = AsPost(&IndexColorModule::doPostFinish);
}

// CH_Finish needs the work block, so it runs before the block is disposed of. Clearing both fields
// makes the next doProcessing prepare and start again, and lets the destructor run after
// doPostFinish without releasing anything twice.
void IndexColorModule::disposeWork() {
  if (fWork) {
    CH_Finish(fWork);
    DisposeHandle(fWork);
  }
  fWork = nullptr;
  fStarted = false;
}

SSEQPacket* IndexColorModule::doPreInit(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  disposeWork();
  fPaletteType = kPaletteUniform;
  fDither = kDitherNone;
  fPattern = kHalftonePattern;
  fColourCount = kColourCount256;
  p = TransferModule::doPreInit(p, spare, result);
  result = 1;
  return p;
}

SSEQPacket* IndexColorModule::doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  auto* settings = reinterpret_cast<UISB*>(p->data);
  const auto* parameters = reinterpret_cast<const UIPB*>(p->data2);
  if (!settings) return TransferModule::doPreScanParams(p, spare, result);
  // As the palette is made: any kind but the adaptive palette is the
  // uniform one (the image-type menu's Web palette leaves the kind 0).
  fPaletteType = settings->s16(uisb::kPaletteMethod) == kPaletteAdaptive ? kPaletteAdaptive : kPaletteUniform;
  fDither = settings->s16(uisb::kDithering);
  fPattern = kHalftonePattern;
  fColourCount = kColourCount256;
  // The wanted depth and format are recorded before the settings are changed below, because
  // doProcessing later uses them to decide whether indices must be turned back into colours.
  SettingBlocks2IPDepthFormat(settings, parameters, &fJobDepth, &fJobFormat);
  const bool indexedJob = fJobDepth == 8 && fJobFormat == kIBFormatcrgb;
  // With this module disabled nothing would produce the indices, so an indexed job is refused
  // before the settings are touched.
  if (indexedJob && !isModuleEnable()) {
    result = TestRetVal(kWrongImageTypeErr);
    return p;
  }
  // The modules before this one are asked for 24-bit colour, whatever the job itself wants, since
  // the indices are made from colours.
  IPDepthFormat2SettingBlocks(settings, parameters, 24, kIBFormatcrgb);
  return TransferModule::doPreScanParams(p, spare, result);
}

// Converts one portion of colours into palette indices. A palette already in the settings is used
// directly; otherwise the host's callback makes one, which is stored in the settings so that later
// portions take the first path. Work memory is likewise created on the first portion and kept
// until disposeWork.
SInt16 IndexColorModule::doProcessing(SSEQPacket* p) {
  Handle palette = fUISB ? fUISB->blockHandle(kBlockPalette) : nullptr;
  LONGRECT area{};
  if (palette) {
    if (!out()) return TestRetVal(kSSEQNoOutputErr);
    area = LONGRECT{0, 0, out()->image.width, out()->image.height};
  } else {
    if (!out()) return TestRetVal(kNoPaletteOutputErr);
    const LONGRECT& r = reinterpret_cast<const SSEQContinueInfo*>(p->data)->returned;
    // The returned rectangle is shifted to start at 0,0, so a return of left 10 and right 110
    // gives a width of 100. Both image descriptions take this size before the callback sees them.
    area = LONGRECT{0, 0, r.right - r.left, r.bottom - r.top};
    own()->image.width = out()->image.width = area.right;
    own()->image.height = out()->image.height = area.bottom;
    if (!fCallback || !fCallbackValue) return TestRetVal(kNoPaletteCallbackErr);
    // The host hands the palette callback over in the image-data callback's slot.
    const auto callback = reinterpret_cast<PaletteCallback>(reinterpret_cast<void (*)()>(fCallback));
    if (callback(fCallbackValue, &area, &area, &own()->image) != 1) return TestRetVal(kPaletteCallbackErr);
    // The callback value doubles as the address of the palette record, where the callback leaves
    // its palette as a handle ID. Zero means none was made.
    const UInt32 made = reinterpret_cast<const ICMPaletteRecord*>(fCallbackValue)->palette;
    palette = made ? IDToHandle(made) : nullptr;
    if (!palette) return TestRetVal(kPaletteCallbackErr);
    fUISB->setBlock(kBlockPalette, palette, SInt32(GetHandleSize(palette)));
  }
  // The colours are read through a raw pointer for the rest of the method, during which work
  // memory may be allocated, so the palette must not move.
  HandleStateLock paletteLock(palette);
  const auto* colours = reinterpret_cast<const unsigned char*>(*palette);
  if (!fWork) {
    const SInt32 bytes = CH_Prepare(fDither, fPaletteType, own()->image.width);
    fWork = bytes > 0 ? NewHandleClear(bytes) : nullptr;
    if (!fWork) return TestRetVal(kNoWorkMemoryErr);
  }
  // Started once per run, not once per portion. If the start does not return 1, fStarted stays
  // false and the next portion tries again.
  if (!fStarted) fStarted = CH_Start(fWork, fDither, fPaletteType, fColourCount, colours, fPattern) == 1;
  // Only the description is copied: the indices are written into the rows of the output image,
  // while the output's own depth and format stay as they were for the step back to colours.
  IMAGEBUF indexed = out()->image;
  indexed.depth = 8;
  indexed.format = kIBFormatcrgb;
  lockXactionDescs();
  // Where the indices go into the rows the colours come from (the preview's
  // display buffer), the colours are read from a copy: the error diffusion
  // runs every other row from its right end, and a row's first indices
  // would be written over colours further on before they were read.
  IMAGEBUF colour = own()->image;
  std::unique_ptr<UInt8[]> copy;
  if (SharesBytes(colour, indexed)) {
    IMAGEBUF packed = colour;
    // The copy is packed without row padding, so its allocation is exactly this row length times
    // the height.
    packed.rowBytes = SInt32(IP2_Pixels2Bytes(colour.depth, colour.format, 1, colour.width));
    copy.reset(new (std::nothrow) UInt8[std::size_t(packed.rowBytes) * std::size_t(colour.height)]);
    packed.planes[0] = reinterpret_cast<Ptr>(copy.get());
    const LONGRECT all{0, 0, colour.width, colour.height};
    // The test of copy comes first, so extraction never runs without memory. This early return has
    // to unlock the descriptions itself.
    if (!copy || IPExtractBits(&colour, &packed, &all, &all) != 1) {
      unlockXactionDescs();
      return TestRetVal(kNoWorkMemoryErr);
    }
    colour = packed;
  }
  SInt16 result = 1;
  // For a 24-bit job the indices are then expanded through the palette into the output image.
  // Source and target describe the same rows, so the expansion happens in place. Other jobs keep
  // the indices as the result.
  if (CH_Continue(fWork, colours, &colour, &indexed) != 1)
    result = kIndexedConversionErr;
  else if (fJobDepth == 24 && (fJobFormat == kIBFormatcrgb || fJobFormat == kIBFormat0rgb))
    result = IPImageModeBack(kIPModeGray, 0, reinterpret_cast<std::intptr_t>(colours), &indexed, &out()->image,
                             &area, &area) == 1
                 ? SInt16(1)
                 : kIndexedConversionErr;
  unlockXactionDescs();
  return TestRetVal(result);
}

SInt16 IndexColorModule::doPostFinish(SSEQPacket*) {
  disposeWork();
  return 1;
}

// ---- Palettes ----------------------------------------------------------------------

SInt16 ICMCreatePalette(UInt16 type, IMAGEBUF* image, char** palette) {
  const SInt16 kind = type == kPaletteAdaptive ? kPaletteAdaptive : kPaletteUniform;
  if (!palette) return 0;
  // The adaptive palette is computed from pixels and cannot do without them; the uniform one
  // accepts a null image.
  if (kind == kPaletteAdaptive && (!image || !image->planes[0])) return 0;
  // The lock must precede the histogram allocation, which could otherwise move the palette while
  // colours points into it.
  HandleStateLock lock(palette);
  auto* colours = reinterpret_cast<unsigned char*>(*palette);
  UInt16 made;
  Handle histogram = kind == kPaletteAdaptive ? NewHandleClear(kHistogramBytes) : nullptr;
  if (histogram) {
    made = CH_CreatePalette(kPaletteAdaptive, kColourCount256, image, colours, histogram);
    DisposeHandle(histogram);
  } else {
    // Without memory for the histogram, the adaptive request falls back to the uniform palette
    // after a beep. The caller still gets 1 and is not told of the change.
    if (kind == kPaletteAdaptive) SysBeep(20);
    made = CH_CreatePalette(kPaletteUniform, kColourCount256, image, colours, nullptr);
  }
  return made ? 1 : 0;
}

// Has the form in which IndexColorModule::doProcessing calls its palette callback, with the record
// passed as a long. It returns 1 on success, leaves the new palette's ID in the record, and puts a
// separate copy into the settings the record names.
SInt16 ICM256ColorPaletteScan(long record, LONGRECT* area, LONGRECT*, IMAGEBUF* image) {
  auto* r = reinterpret_cast<ICMPaletteRecord*>(record);
  Handle settingsHandle = r && r->settings ? IDToHandle(r->settings) : nullptr;
  if (!r || !image || !area || !settingsHandle) return kPaletteCallbackErr;
  Handle palette = NewHandleClear(kPaletteBytes);
  if (!palette) return kSSEQOutOfMemory;
  auto* settings = reinterpret_cast<UISB*>(*settingsHandle);
  IMAGEBUF copy = *image;
  if (ICMCreatePalette(UInt16(settings->s16(uisb::kPaletteMethod)), &copy, palette) != 1) {
    // The record is cleared so that it does not name a palette from an earlier call.
    r->palette = 0;
    DisposeHandle(palette);
    return kPaletteCallbackErr;
  }
  r->palette = HandleToID(palette);
  // The old palette is disposed of before its block is cleared, since clearing would lose the
  // handle.
  if (Handle old = settings->blockHandle(kBlockPalette)) DisposeHandle(old);
  settings->clearBlock(kBlockPalette);
  // The settings get their own handle, so disposing of that one leaves the record's palette
  // intact. If this allocation fails, the settings hold no palette, but the call still succeeds
  // through the record.
  if (Handle fresh = NewHandle(kPaletteBytes)) {
    std::memcpy(*fresh, *palette, std::size_t(kPaletteBytes));
    settings->setBlock(kBlockPalette, fresh, SInt32(kPaletteBytes));
  }
  return 1;
}

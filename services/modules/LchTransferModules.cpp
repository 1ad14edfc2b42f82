// SPDX-License-Identifier: GPL-3.0-or-later
// The LCH transfer modules: Lab/LCH conversion, colour cast and selective
// colour, with the conversion tables they borrow from the cache.
#include <servicore/LchBuffers.h>
#include <servicore/LchModules.h>
#include <servicore/SequenceUtils.h>
#include <servicore/UIPB.h>

#include "ModuleCodes.h"

#include <pixelmill/LabLch.h>
#include <pixelmill/LchColorCast.h>

namespace {

using modules::kWrongImageTypeErr;
using modules::kImageTypeLab;
using modules::kImageTypeLch;

// Offsets of the colour-cast and selective-colour settings.
namespace lch {
// Byte offsets into the settings block, except kSelMapOn, which is read from the parameter block.
// A colour is three consecutive 16-bit words, so each selective-colour array of eight sets fills
// 48 bytes, and the source of set 2 starts at 2498 + 2 * 6 = 2510.
enum : std::size_t {
  kCastAuto = 2332,
  kCastMode = 2334,      // then lightness, chroma, hue
  kSelCount = 2476,
  kSelInUse = 2482,      // 8 x u16
  kSelSource = 2498,     // 8 x 3 x u16
  kSelTarget = 2546,
  kSelRangeLow = 2594,
  kSelRangeWidth = 2642,
  kNegCastAuto = 3040,
  kNegCast = 3042,       // lightness, chroma, hue
  kNegCastPoint = 3188,  // 2 x s32
  kSelMapOn = 1096,      // parameter block: top bit, then lightness, chroma, hue
};
}  // namespace lch

LCHColor ColorAt(const UISB* s, std::size_t at) { return LCHColor{s->u16(at), s->u16(at + 2), s->u16(at + 4)}; }

// The sum is formed in 32 bits and then capped, so that an upper bound cannot wrap below its lower
// one: 60000 + 10000 gives 65535, not 4464.
UInt16 SaturatingAdd(UInt16 a, UInt16 b) { return UInt16(std::min<UInt32>(UInt32(a) + b, 65535)); }

}  // namespace

// ---- Conversion tables -----------------------------------------------------------

SInt16 LchConversionTables::allocate_LCH2LAB_Buffer(UInt16 bits) {
  // Nothing is allocated here. Only the size expected for this depth is recorded, which
  // prepare_LCH2LAB_Buffer checks before it borrows the table, so the two calls must come in this
  // order and with the same bits.
  fLch2LabSize = UInt32(LCH_GetLCH2LabBufferSize(SInt16(bits)));
  return 1;
}

SInt16 LchConversionTables::allocate_LAB2LCH_Buffer(UInt16 bits) {
  fLab2LchSize = UInt32(LCH_GetLab2LCHBufferSize(SInt16(bits)));
  return 1;
}

SInt16 LchConversionTables::prepare_LCH2LAB_Buffer(UInt16 bits) {
  // If the cache reports another size than the recorded one, the result is 0 and the handle stays
  // as it was.
  if (T3_LCH2LAB_GetLCH2LabBufferSize(bits) != fLch2LabSize) return 0;
  return T3_LCH2LAB_GetLCH2LabBuffer(bits, fLch2LabSize, &fLch2Lab);
}

SInt16 LchConversionTables::prepare_LAB2LCH_Buffer(UInt16 bits) {
  if (T3_LCH2LAB_GetLab2LCHBufferSize(bits) != fLab2LchSize) return 0;
  return T3_LCH2LAB_GetLab2LCHBuffer(bits, fLab2LchSize, &fLab2Lch);
}

// Only the reference is dropped: the table is borrowed, and disposing of it here would take it
// from the cache.
void LchConversionTables::dispose_LAB2LCH_Buffer() { fLab2Lch = nullptr; }
void LchConversionTables::dispose_LCH2LAB_Buffer() { fLch2Lab = nullptr; }

// Null handles are skipped, since a module may have borrowed only one direction. The state before
// locking is kept for the destructor.
LockedLchTables::LockedLchTables(const LchConversionTables& tables)
    : fHandles{tables.lch2labHandle(), tables.lab2lchHandle()} {
  for (int i = 0; i < 2; ++i)
    if (fHandles[i]) {
      fStates[i] = HGetState(reinterpret_cast<Handle>(fHandles[i]));
      HLock(reinterpret_cast<Handle>(fHandles[i]));
    }
}

// Restoring the saved state, rather than simply unlocking, leaves a handle locked if it was locked
// before this scope began.
LockedLchTables::~LockedLchTables() {
  for (int i = 0; i < 2; ++i)
    if (fHandles[i]) HSetState(reinterpret_cast<Handle>(fHandles[i]), fStates[i]);
}

// ---- TransferModuleLCH -------------------------------------------------------------

TransferModuleLCH::TransferModuleLCH(const ModuleDesc* entry, KVsaNode** node, UInt32 weight)
    : TransferModule(entry, node) {
  fBufferUse = kInPlace;
  fWeight = weight;
}

// Borrows just the tables the subclass asks for. The subclass must have set fBits, and whatever
// its isModuleEnable reads, before calling this, because both are used here.
SSEQPacket* TransferModuleLCH::doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  p = TransferModule::doPreStart(p, spare, result);
  if (result < 0 || !isModuleEnable()) return p;
  // Starting at 1 lets the second table be fetched when the first is not needed. If the first was
  // needed and failed, the second is not tried and result keeps the first outcome.
  SInt16 r = 1;
  if (LCH2LABConversionBufferNeeded()) {
    r = TestRetVal(fTables.allocate_LCH2LAB_Buffer(fBits));
    if (r > 0) r = TestRetVal(fTables.prepare_LCH2LAB_Buffer(fBits));
    result = r;
  }
  if (r > 0 && LAB2LCHConversionBufferNeeded()) {
    r = TestRetVal(fTables.allocate_LAB2LCH_Buffer(fBits));
    if (r > 0) r = TestRetVal(fTables.prepare_LAB2LCH_Buffer(fBits));
    result = r;
  }
  return p;
}

SSEQPacket* TransferModuleLCH::doPreFinish(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  p = TransferModule::doPreFinish(p, spare, result);
  fTables.dispose_LAB2LCH_Buffer();
  fTables.dispose_LCH2LAB_Buffer();
  return p;
}

// ---- LABLCHConvertModule -----------------------------------------------------------

LABLCHConvertModule::LABLCHConvertModule(const ModuleDesc* entry, KVsaNode** node)
    : TransferModuleLCH(entry, node, 2) {}

// Rewrites the image type for the modules upstream: what is asked of this module is its output
// type, so a Lab to LCH converter accepts a request for LCH and passes on a request for Lab. Any
// other pairing is refused before the settings are changed.
SSEQPacket* LABLCHConvertModule::doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  auto* settings = reinterpret_cast<UISB*>(p->data);
  const UInt32 direction = fInitFlags & 0xFFFFFF;
  // Missing settings read as type -1 and so end in the error branch, which keeps the writes below
  // from meeting a null pointer.
  const SInt16 type = settings ? settings->s16(uisb::kImageType) : -1;
  SInt16 upstreamType;
  if (direction == kLabToLch && type == kImageTypeLch)
    upstreamType = kImageTypeLab;
  else if (direction == kLchToLab && type == kImageTypeLab)
    upstreamType = kImageTypeLch;
  else {
    result = TestRetVal(kWrongImageTypeErr);
    return p;
  }
  settings->setS16(uisb::kImageType, upstreamType);
  fBits = UInt16(settings->s16(uisb::kBitsPerChannel));
  return TransferModuleLCH::doPreScanParams(p, spare, result);
}

SInt16 LABLCHConvertModule::doProcessing(SSEQPacket*) {
  if (!out()) return TestRetVal(kSSEQNoOutputErr);
  lockXactionDescs();
  SInt16 result = 0;
  {
    // The inner scope puts the table handles back to their former state before the descriptors are
    // unlocked.
    LockedLchTables lock(fTables);
    switch (fInitFlags & 0xFF) {
      case kLabToLch: result = SInt16(LCH_Lab2LCH(&own()->image, &out()->image, fTables.lab2lch())); break;
      case kLchToLab: result = SInt16(LCH_LCH2Lab(&own()->image, &out()->image, fTables.lch2lab())); break;
      default: break;
    }
  }
  unlockXactionDescs();
  return TestRetVal(result);
}

// ---- LCHColorCorrModule ------------------------------------------------------------

LCHColorCorrModule::LCHColorCorrModule(const ModuleDesc* entry, KVsaNode** node)
    : TransferModuleLCH(entry, node, 5) {}

void LCHColorCorrModule::resetParameters() {
  fMode = 0;
  fCast = LCHColor{};
  fShift = LCHFromTo{};
  if (!fUISB) return;
  fMode = fUISB->s16(lch::kCastMode);
  fCast = ColorAt(fUISB, lch::kCastMode + 2);
  // Mode 1 adds a cast, expressed as a shift from the neutral of the same lightness: a cast of
  // 30000, 2000, 100 gives the shift from 30000, 0, 0 to 30000, 2000, 100. Mode 0 removes the cast
  // and needs no shift.
  if (fMode == 1) fShift = LCHFromTo{LCHColor{fCast.L, 0, 0}, fCast};
}

bool LCHColorCorrModule::isTheAutoFlagOn() const { return fUISB && (fUISB->u16(lch::kCastAuto) & 1); }

// A cast without chroma changes nothing, so the module can stand aside. With the automatic flag on
// it must stay in, because the cast may still be filled in while strips are running.
bool LCHColorCorrModule::isModuleEnable() { return (fStateFlags & kEnabled) && (fCast.C != 0 || isTheAutoFlagOn()); }

SSEQPacket* LCHColorCorrModule::doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  // The depth covers three channels, so 24 gives 8 bits and 48 gives 16. Both this and the reset
  // must precede the base call, which sizes the tables from fBits and asks isModuleEnable about
  // fCast.
  if (own()) fBits = UInt16(own()->image.depth / 3);
  resetParameters();
  return TransferModuleLCH::doPreStart(p, spare, result);
}

SInt16 LCHColorCorrModule::doProcessing(SSEQPacket* p) {
  if (!out()) return TestRetVal(kSSEQNoOutputErr);
  lockXactionDescs();
  SInt16 result;
  {
    LockedLchTables lock(fTables);
    // In automatic mode the settings are read again for each strip, so a cast written there after
    // the start takes effect from the next strip on.
    if (isTheAutoFlagOn()) resetParameters();
    if (fCallback) doColorCastCallback(p);
    if (fMode == 0)
      result = SInt16(LCH_RemoveColorCast(&own()->image, &out()->image, fCast));
    else
      result = SInt16(
          LCH_ApplyColorCast(&own()->image, &out()->image, 1, &fShift, fTables.lab2lch(), fTables.lch2lab()));
  }
  unlockXactionDescs();
  return TestRetVal(result);
}

// ---- NegativeLCHColorCorrModule ----------------------------------------------------

NegativeLCHColorCorrModule::NegativeLCHColorCorrModule(const ModuleDesc* entry, KVsaNode** node)
    : LCHColorCorrModule(entry, node) {}

void NegativeLCHColorCorrModule::resetParameters() {
  // The mode stays 0, so the inherited doProcessing takes the branch that removes the cast.
  fMode = 0;
  fShift = LCHFromTo{};
  fCast = fUISB ? ColorAt(fUISB, lch::kNegCast) : LCHColor{};
}

bool NegativeLCHColorCorrModule::isTheAutoFlagOn() const { return fUISB && (fUISB->u16(lch::kNegCastAuto) & 1); }

bool NegativeLCHColorCorrModule::isModuleEnable() {
  if (!(fStateFlags & kEnabled)) return false;
  // One coordinate above zero is enough to count as a picked point; 0, 0 means none.
  const bool picked = fUISB && (fUISB->s32(lch::kNegCastPoint) > 0 || fUISB->s32(lch::kNegCastPoint + 4) > 0);
  return fCast.C != 0 || isTheAutoFlagOn() || picked;
}

void NegativeLCHColorCorrModule::doColorCastCallback(SSEQPacket* p) {
  if (!fCallback) return;
  const auto* info = reinterpret_cast<const SSEQContinueInfo*>(p->data);
  fCallback(fCallbackValue, own()->startRect, info ? info->returned : LONGRECT{}, own()->image);
  // The callback may have put a new cast into the settings, so they are read again before the
  // strip that triggered it is corrected.
  resetParameters();
}

// ---- LCHSelColorModule -------------------------------------------------------------

LCHSelColorModule::LCHSelColorModule(const ModuleDesc* entry, KVsaNode** node) : TransferModuleLCH(entry, node, 5) {}

SSEQPacket* LCHSelColorModule::doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  if (own()) fBits = UInt16(own()->image.depth / 3);
  fCount = 0;
  if (fUIPB)
    fOptions = SC_MapColor{SInt16((fUIPB->u16(lch::kSelMapOn) & 0x8000) ? 1 : 0), fUIPB->u16(lch::kSelMapOn + 2),
                           fUIPB->u16(lch::kSelMapOn + 4), fUIPB->u16(lch::kSelMapOn + 6)};
  if (fUISB) {
    // The settings hold eight sets; a larger count names no further ones.
    const int sets = std::min<int>(fUISB->u16(lch::kSelCount), kMaxSets);
    // Sets in use are packed to the front: if only sets 0 and 3 are in use, they become entries 0
    // and 1 and fCount ends at 2. Ranges and shifts share the index and must stay in step.
    for (int j = 0; j < sets && fCount < kMaxSets; ++j) {
      if (!fUISB->u16(lch::kSelInUse + 2 * std::size_t(j))) continue;
      const std::size_t at = 6 * std::size_t(j);
      fShifts[fCount] = LCHFromTo{ColorAt(fUISB, lch::kSelSource + at), ColorAt(fUISB, lch::kSelTarget + at)};
      const LCHColor low = ColorAt(fUISB, lch::kSelRangeLow + at);
      const LCHColor width = ColorAt(fUISB, lch::kSelRangeWidth + at);
      // Lightness and chroma stop at the top of their scale, while hue is an angle and wraps:
      // 65000 + 1000 gives 65535 for the first two but 464 for hue. An upper hue below the lower
      // one is therefore a valid range across the zero point.
      fRanges[fCount] = LCHRange{low, LCHColor{SaturatingAdd(low.L, width.L), SaturatingAdd(low.C, width.C),
                                               UInt16(low.H + width.H)}};
      ++fCount;
    }
  }
  return TransferModuleLCH::doPreStart(p, spare, result);
}

SInt16 LCHSelColorModule::doProcessing(SSEQPacket*) {
  if (!out()) return TestRetVal(kSSEQNoOutputErr);
  lockXactionDescs();
  const SInt16 result =
      SInt16(LCH_ApplySelectiveColor(&own()->image, &out()->image, fCount, fRanges, fShifts, &fOptions));
  unlockXactionDescs();
  return TestRetVal(result);
}

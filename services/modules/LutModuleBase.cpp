// The lookup-table module base: sizes, composes and applies the module's
// composite table and keeps it in step with the settings.
#include <servicore/LutModules.h>
#include <servicore/SequenceUtils.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <pixelmill/ApplyLut.h>
#include <pixelmill/BrightnessContrast.h>
#include <pixelmill/LutMerge.h>
#include <toolbox/Memory.h>
#include <algorithm>
#include <utilkit/ResourceConverter.h>

namespace {

constexpr SInt16 kNoSequenceErr = -21611;
constexpr SInt16 kLutBuildErr = -21634;

// The sequence record of a locked handle: the masks and their count.
struct SequenceView {
  SInt16 count;
  const UInt32* masks;
};
SequenceView View(Handle seq) {
  const auto* s = reinterpret_cast<const LutSequence*>(*seq);
  const SInt32 room = SInt32((GetHandleSize(seq) - Size(sizeof(SInt32))) / Size(sizeof(UInt32)));
  const SInt32 count = std::min<SInt32>(UInt16(s->count), room);
  return {SInt16(std::max<SInt32>(count, 0)), s->masks};
}

// Locks a handle for the scope.
class HandleLock {
 public:
  explicit HandleLock(Handle h) : h_(h) { HLock(h_); }
  ~HandleLock() { HUnlock(h_); }
  HandleLock(const HandleLock&) = delete;
  HandleLock& operator=(const HandleLock&) = delete;

 private:
  Handle h_;
};

}  // namespace

LutModuleBase::LutModuleBase(const ModuleDesc* entry, KVsaNode** node, SInt16 sequenceId)
    : TransferModule(entry, node), fSequenceId(sequenceId) {
  fBufferUse = kInPlace;
  fWeight = 3;
  fStateFlags = fInitFlags;
}

LutModuleBase::~LutModuleBase() { disposeLut(); }

void LutModuleBase::prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) {
  TransferModule::prepareEntry(p, pre, forward, post);
  if (p->action != kActObject) return;
  if (p->objectType == kObjAreLutsLinear) *pre = AsPre(&LutModuleBase::doPreAreLutsLinear);
  if (p->objectType == kObjWorkBufferReq) *pre = AsPre(&LutModuleBase::doPreWorkBufferReq);
}

SSEQPacket* LutModuleBase::doPreInit(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  p = TransferModule::doPreInit(p, spare, result);
  disposeLut();
  fUISB = nullptr;
  fUIPB = nullptr;
  fEntries = 0;
  fInWidth = fOutWidth = fChannels = 0;
  fDataSaved = false;
  fChangeCount = 0;
  fImageType = -1;
  return p;
}

SSEQPacket* LutModuleBase::doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  p = TransferModule::doPreScanParams(p, spare, result);
  if (!fUISB || !fUIPB) {
    result = TestRetVal(kSSEQParamErr);
    return p;
  }
  const SInt16 type = fUISB->s16(uisb::kImageType);
  const SInt16 depth = fUISB->s16(uisb::kBitsPerChannel);
  const SInt16 material = fUIPB->s16(uipb::kMaterial);
  if (type != fImageType || depth != fSampleDepth || material != fMaterial) {
    fImageType = type;
    fSampleDepth = depth;
    fMaterial = material;
    fTablesValid = false;
    fDataSaved = false;
  }
  result = TestRetVal(setLutInfo());
  return p;
}

SSEQPacket* LutModuleBase::doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  p = TransferModule::doPreStart(p, spare, result);
  if (!isModuleEnable()) {
    result = 0;
    return p;
  }
  const SInt16 allocated = allocateLut(fChannels, fEntries, fOutWidth);
  if (allocated < 0) {
    result = TestRetVal(allocated);
    return p;
  }
  if (allocated > 0) fTablesValid = false;
  const SInt16 calculated = calcLuts();
  result = calculated < 0 ? calculated : (fInitFlags & kMergeForward) ? SInt16(1) : allocated;
  return p;
}

SSEQPacket* LutModuleBase::doPreTerm(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  p = TransferModule::doPreTerm(p, spare, result);
  disposeLut();
  return p;
}

SSEQPacket* LutModuleBase::doPreWorkBufferReq(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  auto* totals = reinterpret_cast<Size*>(p->data);
  if ((fStateFlags & kCutOut) || !totals) return p;
  const Size n = std::max<SInt16>(calcNumberOfLuts(nullptr), 0);
  const Size perTable = Size(calcNumberOfLutChannels()) * fEntries;
  Size bytes = perTable * fInWidth * std::min<Size>(n, 2);
  if (n >= 2 && fInWidth != fOutWidth) bytes += perTable * fOutWidth * 2;
  updateWorkBufferReq(&totals[0], bytes);
  updateWorkBufferReq(&totals[1], bytes);
  result = 1;
  return p;
}

SSEQPacket* LutModuleBase::doPreAreLutsLinear(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  if (auto* answer = reinterpret_cast<SInt16*>(p->data2)) *answer = areAllLutsLinear() ? 1 : 0;
  result = 1;
  return p;
}

bool LutModuleBase::isModuleEnable() {
  return (fStateFlags & kEnabled) && (fInWidth != fOutWidth || !areAllLutsLinear());
}

SInt16 LutModuleBase::doProcessing(SSEQPacket* p) {
  const auto* info = reinterpret_cast<const SSEQContinueInfo*>(p->data);
  if (!out()) return 0;
  if (!fTable || !info) return TestRetVal(kSSEQParamErr);
  const SInt16 recovered = recoverLutIfPurged(true);
  if (recovered < 0) return recovered;
  IP2_HNoPurgeLutHdl(fTable);
  LUT* lut = IP2_LockLutHdl(fTable);
  const LONGRECT& r = info->returned;
  LONGRECT strip{0, 0, r.right - r.left, r.bottom - r.top};
  lockXactionDescs();
  const SInt16 result = doLutApply(&own()->image, &out()->image, &strip, &strip, lut);
  unlockXactionDescs();
  markPurgeable();
  IP2_UnlockLutHdl(fTable);
  return TestRetVal(result);
}

SInt16 LutModuleBase::doLutApply(IMAGEBUF* src, IMAGEBUF* dst, LONGRECT* srcRect, LONGRECT* dstRect, LUT* lut) {
  return IPApplyLut(src, dst, srcRect, dstRect, lut) == 1 ? 1 : kSSEQParamErr;
}

SInt16 LutModuleBase::doLutMerging(LUT* dst, SInt16 flags, LUT* first, LUT* second) {
  const SInt32 merged = IPMergeLuts(dst, flags, first, second, static_cast<LUT*>(nullptr));
  return merged == 1 ? 1 : merged < 0 ? kSSEQOutOfMemory : kLutBuildErr;
}

// ---- The table ------------------------------------------------------------------

SInt16 LutModuleBase::allocateLut(SInt16 channels, SInt32 entries, SInt16 width) {
  if (fTable && (*fTable)->entries == entries && (*fTable)->outBytes == width) {
    bool complete = true;
    for (int i = 0; i < 4; ++i)
      if (channels & (1 << i)) complete = complete && (*fTable)->tableHandles[i];
    if (complete) return 0;
  }
  disposeLut();
  fTable = IP2_NewLutHdl(channels, entries, width);
  if (!fTable) return TestRetVal(kSSEQOutOfMemory);
  markPurgeable();
  return 1;
}

void LutModuleBase::disposeLut() {
  if (fTable) IP2_DisposLutHdl(fTable);
  fTable = nullptr;
  fTablesValid = false;
}

void LutModuleBase::markPurgeable() {
  if (fTable && !(fStateFlags & kTableLent)) IP2_HPurgeLutHdl(fTable);
}

LUTHdl LutModuleBase::newScratch(SInt16 channels, SInt32 entries, SInt16 width) {
  LUTHdl h = IP2_NewLutHdl(channels, entries, width);
  return h ? h : IP2_NewLutTempHdl(channels, entries, width);
}

Handle LutModuleBase::loadSequence() const {
  return SQUTILGetConvertedRecord(kLutSequenceType, fSequenceId, CResourceConverter::Cnvt_HLutSequence);
}

SInt16 LutModuleBase::calcNumberOfLuts(const LutSequence* seq) {
  Handle owned = nullptr;
  if (!seq) {
    owned = loadSequence();
    if (!owned) return kSSEQOutOfMemory;
    HLock(owned);
    seq = reinterpret_cast<const LutSequence*>(*owned);
  }
  SInt16 n = 0;
  const SInt32 count = owned ? View(owned).count : UInt16(seq->count);
  for (SInt32 i = 0; i < count; ++i) {
    const UInt32 active = seq->masks[i] & fInitFlags;
    if (active && !isOneLutLinear(active)) ++n;
  }
  if (owned) DisposeHandle(owned);
  return n;
}

SInt16 LutModuleBase::calcNumberOfLutChannels() const { return NumBits(UInt16(fChannels)); }

SInt16 LutModuleBase::recoverLutIfPurged(bool recalculate) {
  if (!fTable || !IP2_IsLutHdlPurged(fTable)) return 0;
  const SInt16 recovered = SInt16(IP2_RecoverLutHdl(fTable));
  if (recovered == 1) {
    fTablesValid = false;
    if (recalculate) {
      const SInt16 calculated = calcLuts();
      if (calculated < 0) return calculated;
    }
  }
  return recovered;
}

// The table is locked and unpurgeable only while it is being built: every
// way out of the build goes through the one unlock below.
SInt16 LutModuleBase::calcLuts() {
  if (!fTable) return TestRetVal(kSSEQParamErr);
  const SInt16 recovered = recoverLutIfPurged(false);
  if (recovered < 0) return recovered;
  if (!lutDataChanged(fInitFlags)) return recovered;
  ++fChangeCount;
  saveLutData();
  IP2_HNoPurgeLutHdl(fTable);
  LUT* lut = IP2_LockLutHdl(fTable);
  SInt16 result = kNoSequenceErr;
  if (Handle seq = loadSequence()) {
    {
      HandleLock lock(seq);
      const SequenceView v = View(seq);
      const SInt16 n = calcNumberOfLuts(reinterpret_cast<const LutSequence*>(*seq));
      if (n == 0) {
        result = IP2_IPBrightness2Lut(0, 0, 0, 0, fChannels, lut) == 1 ? 1 : kLutBuildErr;
      } else if (n == 1 || fInWidth == fOutWidth) {
        result = doCalcLuts(lut, lut, n, v.count, v.masks);
      } else if (LUTHdl scratch = newScratch(fChannels, fEntries, fInWidth)) {
        result = doCalcLuts(lut, IP2_LockLutHdl(scratch), n, v.count, v.masks);
        IP2_DisposLutHdl(scratch);
      } else {
        result = kSSEQOutOfMemory;
      }
    }
    DisposeHandle(seq);
  }
  IP2_UnlockLutHdl(fTable);
  markPurgeable();
  if (result == 1) fTablesValid = true;
  return TestRetVal(result);
}

SInt16 LutModuleBase::doCalcLuts(LUT* dst, LUT* work, SInt16 n, SInt16 count, const UInt32* masks) {
  SInt16 result = 1;
  bool first = true;
  LUTHdl scratch = nullptr;
  for (SInt16 i = 0; i < count && n > 0 && result >= 0; ++i) {
    const UInt32 mask = masks[i];
    if (!(mask & fInitFlags) || isOneLutLinear(mask & fInitFlags)) continue;
    if (first) {
      result = lutDataToIPLut(mask, work);
      first = false;
    } else {
      const bool last = n < 2;
      const SInt32 entries = last ? dst->entries : work->entries;
      const SInt16 width = last ? dst->outBytes : work->outBytes;
      if (scratch && ((*scratch)->entries != entries || (*scratch)->outBytes != width)) {
        IP2_DisposLutHdl(scratch);
        scratch = nullptr;
      }
      if (!scratch) scratch = newScratch(fChannels, entries, width);
      if (!scratch) {
        result = kSSEQOutOfMemory;
        break;
      }
      LUT* next = IP2_LockLutHdl(scratch);
      result = lutDataToIPLut(mask, next);
      if (result == 1) result = doLutMerging(last ? dst : work, fChannels, work, next);
      IP2_UnlockLutHdl(scratch);
    }
    --n;
  }
  if (scratch) IP2_DisposLutHdl(scratch);
  return result;
}

bool LutModuleBase::areAllLutsLinear() {
  Handle seq = loadSequence();
  if (!seq) return true;
  if (lutDataChanged(fInitFlags)) {
    saveLutData();
    fTablesValid = false;
  }
  bool linear = true;
  {
    HandleLock lock(seq);
    const SequenceView v = View(seq);
    for (SInt16 i = 0; i < v.count && linear; ++i) {
      const UInt32 active = v.masks[i] & fInitFlags;
      if (active && !isOneLutLinear(active)) linear = false;
    }
  }
  DisposeHandle(seq);
  return linear;
}

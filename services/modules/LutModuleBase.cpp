// SPDX-License-Identifier: GPL-3.0-or-later
// The lookup-table module base: sizes, composes and applies the module's
// composite table and keeps it in step with the settings.
#include <servicore/LutModules.h>
#include <servicore/SequenceUtils.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include "ModuleCodes.h"

#include <pixelmill/ApplyLut.h>
#include <pixelmill/BrightnessContrast.h>
#include <pixelmill/LutMerge.h>
#include <toolbox/Memory.h>
#include <algorithm>
#include <cstring>
#include <utilkit/ResourceConverter.h>

namespace {

constexpr SInt16 kNoSequenceErr = -21611;
using modules::kLutBuildErr;

// The sequence record of a locked handle: the masks and their count.
struct SequenceView {
  SInt16 count;
  const UInt32* masks;
};
// Trusts the stored count only as far as the handle reaches. Four bytes precede the masks, so a
// 16-byte handle has room for (16 - 4) / 4 = 3 masks, and a stored count of 5 is cut to 3. The
// masks pointer leads into the handle, so the handle must stay locked while the view is used.
SequenceView View(Handle seq) {
  const auto* s = reinterpret_cast<const LutSequence*>(*seq);
  const SInt32 room = SInt32((GetHandleSize(seq) - Size(sizeof(SInt32))) / Size(sizeof(UInt32)));
  const SInt32 count = std::min<SInt32>(UInt16(s->count), room);
  return {SInt16(std::max<SInt32>(count, 0)), s->masks};
}

// Locks a handle for the scope.
class HandleLock {
 public:
  // The scope must end before the handle is disposed of, since the destructor still unlocks it.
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
  // The state flags start as a copy of the init flags and then change with the sequence, while
  // fInitFlags keeps selecting which tables of the sequence apply.
  fStateFlags = fInitFlags;
}

LutModuleBase::~LutModuleBase() { disposeLut(); }

// The base fills in its handlers first, so the ones set here replace them for the finish action
// and the two object requests.
void LutModuleBase::prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) {
  TransferModule::prepareEntry(p, pre, forward, post);
  if (p->action == kActFinish) *post = AsPost(&LutModuleBase::doPostFinish);
  if (p->action != kActObject) return;
  if (p->objectType == kObjAreLutsLinear) *pre = AsPre(&LutModuleBase::doPreAreLutsLinear);
  if (p->objectType == kObjWorkBufferReq) *pre = AsPre(&LutModuleBase::doPreWorkBufferReq);
}

SSEQPacket* LutModuleBase::doPreInit(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  p = TransferModule::doPreInit(p, spare, result);
  disposeLut();
  fForwardTable = nullptr;
  fForwardCount = fSeenForwardCount = 0;
  fUISB = nullptr;
  fUIPB = nullptr;
  fEntries = 0;
  fInWidth = fOutWidth = fChannels = 0;
  fDataSaved = false;
  fChangeCount = 0;
  // -1 stands for no image type yet, so that the next scan parameters count as a change.
  fImageType = -1;
  return p;
}

SSEQPacket* LutModuleBase::doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  // With kAskMaxDepth the module requests the largest depth upstream can deliver and writes it
  // into the settings before the base passes them on. Any answer but 1 ends the call, as there
  // would be no depth to write.
  if ((fInitFlags & kAskMaxDepth) && p->data) {
    SInt16 depth = 0;
    SSEQPacket ask{1, 0, nullptr, kActObject, kObjGet, kObjMaxOutputDepth, 0, 0, 0,
                   reinterpret_cast<std::intptr_t>(&depth)};
    if (callModule(&ask) != 1) {
      result = TestRetVal(kSSEQNotSupportedErr);
      return p;
    }
    reinterpret_cast<UISB*>(p->data)->setS16(uisb::kBitsPerChannel, depth);
  }
  p = TransferModule::doPreScanParams(p, spare, result);
  if (!fUISB || !fUIPB) {
    result = TestRetVal(kSSEQParamErr);
    return p;
  }
  const SInt16 type = fUISB->s16(uisb::kImageType);
  const SInt16 depth = fUISB->s16(uisb::kBitsPerChannel);
  const SInt16 material = fUIPB->s16(uipb::kMaterial);
  // A new type, depth or material makes both the composite and the saved copy of the settings
  // stale. setLutInfo runs in either case, because the sizes used by allocateLut must be known
  // before the start.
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

// Allocates, builds, then merges, in that order. A failure at any step ends the start with its
// code; with merging, success gives 1.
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
  const bool merging = fInitFlags & kMergeForward;
  // A changed forward table means rebuilding our own first: merging it into
  // the old composite would apply the previous forward table as well.
  if (allocated > 0 || (merging && fForwardCount != fSeenForwardCount)) fTablesValid = false;
  // calcLuts raises fChangeCount only when it rebuilds. Comparing it with this value tells a fresh
  // composite, which needs the forward table merged in, from an unchanged one that already holds
  // it.
  const SInt16 before = fChangeCount;
  const SInt16 calculated = calcLuts();
  if (calculated < 0 || !merging) {
    result = calculated < 0 ? calculated : allocated;
    return p;
  }
  if (fForwardTable && fChangeCount != before) {
    const SInt16 merged = mergeInForwardLut();
    if (merged < 0) {
      result = merged;
      return p;
    }
  }
  // Recorded only after a successful merge, so a failed start leaves the counts apart and the next
  // one rebuilds.
  fSeenForwardCount = fForwardCount;
  result = 1;
  return p;
}

SSEQPacket* LutModuleBase::doPreTerm(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  p = TransferModule::doPreTerm(p, spare, result);
  disposeLut();
  fForwardTable = nullptr;  // its owner frees it
  return p;
}

SSEQPacket* LutModuleBase::doPreBufferInfo(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  if (fInitFlags & kFetchForward) {
    // The count before the fetch is remembered, so that doPreStart can tell from a difference that
    // the neighbour's table has changed.
    fSeenForwardCount = fForwardCount;
    GetLutStruct answer{nullptr, 0};
    const SInt16 fetched = getForwardLut(nullptr, &answer);
    if (fetched < 0) {
      result = TestRetVal(fetched);
      return p;
    }
    if (fForwardTable && !answer.table) {
      // Rebuild at the next start without the table we lost.
      fForwardCount = 0;
      // Both counts would be 0 here and look unchanged, so the seen one is moved to -1 to force
      // the rebuild.
      if (fSeenForwardCount == 0) fSeenForwardCount = -1;
    }
    fForwardTable = answer.table;
    if (answer.table) fForwardCount = answer.count;
  }
  return TransferModule::doPreBufferInfo(p, spare, result);
}

// A param2 of 1 marks the request as coming from a module that takes over this one's table, as
// sent by getForwardLut and doPostFinish. With param1 at 0 the table goes out on loan. If the
// table also changes the sample width, upstream must now write straight into this module's output
// buffer, since its own buffer has the wrong width for the borrower. Enabling again points
// upstream back at the module's own buffer.
SSEQPacket* LutModuleBase::doPreEnable(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  if (p->param2 == 1) {
    SInt16 extra = 1;
    if (p->param1 == 0) {
      // From here on markPurgeable leaves the table alone, because the borrower holds its handle.
      fStateFlags |= kTableLent;
      if (fInWidth != fOutWidth) {
        extra = redirectUpstream(fOutDesc);
        if (extra == 1) fStateFlags |= kCutOut;
      }
    } else if (fStateFlags & kCutOut) {
      extra = redirectUpstream(fOwnDesc);
      if (extra == 1) fStateFlags &= ~kCutOut;
    }
    if (extra < 0) {
      result = TestRetVal(extra);
      return p;
    }
  }
  return TransferModule::doPreEnable(p, spare, result);
}

SSEQPacket* LutModuleBase::doPreBypassBuffer(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  fStateFlags &= ~kBypassRefused;
  return TransferModule::doPreBypassBuffer(p, spare, result);
}

// Serves two requests that may come together. The query goes down the chain until a module has
// something to report, and the last one that works fills in its own sizes. The answer returns a
// table that stands for this module and those downstream whose tables it could take over.
SSEQPacket* LutModuleBase::doPreModuleLUT(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  result = 0;
  auto* query = reinterpret_cast<LUT*>(p->data);
  auto* answer = reinterpret_cast<GetLutStruct*>(p->data2);
  if (query) {
    const SInt16 asked = getForwardLut(query, nullptr);
    if (asked < 0) {
      result = TestRetVal(asked);
      return p;
    }
    // Nobody downstream answered, so this module describes its own table.
    if (asked == 0 && worksOnItsOwn()) {
      query->entries = fEntries;
      query->outBytes = fOutWidth;
    }
    result = 1;
  }
  if (!answer) return p;
  const SInt16 forwardBefore = fForwardCount;
  const SInt16 changeBefore = fChangeCount;
  const SInt16 fetched = getForwardLut(nullptr, answer);
  if (fetched < 0) {
    result = TestRetVal(fetched);
    return p;
  }
  fForwardTable = answer->table;
  if (fForwardTable) fForwardCount = answer->count;
  const bool forwardChanged = fForwardCount != forwardBefore;
  if (!worksOnItsOwn()) {
    // Standing aside, the module hands the downstream table on.
    if (!fForwardTable) return p;
    // The change count is this module's version number for whatever it hands out, so it must also
    // rise when only the downstream table it passes on has changed.
    if (forwardChanged) ++fChangeCount;
    answer->table = fForwardTable;
    answer->count = fChangeCount;
    result = 1;
    return p;
  }
  if (allocateLut(fChannels, fEntries, fOutWidth) != 0) fTablesValid = false;
  if (fForwardTable && forwardChanged) fTablesValid = false;  // as at start: rebuild, then merge
  // No recalculation is asked for, because calcLuts follows directly and does the rebuild.
  SInt16 status = recoverLutIfPurged(false);
  if (status >= 0) status = calcLuts();
  if (status >= 0 && fForwardTable && fChangeCount != changeBefore) status = mergeInForwardLut();
  if (status < 0) {
    // The caller must not see the forward table left in the answer by getForwardLut.
    answer->table = nullptr;
    result = TestRetVal(status);
    return p;
  }
  // Building left the table purgeable. It must not be purged once another module holds the handle.
  IP2_HNoPurgeLutHdl(fTable);
  answer->table = fTable;
  answer->count = fChangeCount;
  result = 1;
  return p;
}

SSEQPacket* LutModuleBase::doPreContinue(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  // When cut out, upstream writes directly into this module's output, so there is no strip to
  // process. The post handlers below return 0 for the same reason.
  if (fStateFlags & kCutOut) return p;
  return TransferModule::doPreContinue(p, spare, result);
}

SInt16 LutModuleBase::doPostImageInfo(SSEQPacket* p) {
  return (fStateFlags & kCutOut) ? SInt16(0) : TransferModule::doPostImageInfo(p);
}

SInt16 LutModuleBase::doPostBufferInfo(SSEQPacket* p) {
  return (fStateFlags & kCutOut) ? SInt16(0) : TransferModule::doPostBufferInfo(p);
}

SInt16 LutModuleBase::doPostStart(SSEQPacket* p) {
  return (fStateFlags & kCutOut) ? SInt16(0) : TransferModule::doPostStart(p);
}

SInt16 LutModuleBase::doPostContinue(SSEQPacket* p) {
  return (fStateFlags & kCutOut) ? SInt16(0) : TestRetVal(TransferModule::doPostContinue(p));
}

SInt16 LutModuleBase::doPostFinish(SSEQPacket*) {
  if (!(fStateFlags & kNeighbourDisabled)) return 1;
  SSEQPacket enable{0, 0, nullptr, kActObject, kObjSet, kObjEnable, 1, 1, 0, 0};
  // The flag is cleared before sending, so the neighbour is enabled again once for each time it
  // was disabled, even if the call fails.
  fStateFlags &= ~kNeighbourDisabled;
  return TestRetVal(sendToNeighbour(&enable, 0));
}

// ---- Neighbours -------------------------------------------------------------------

SInt16 LutModuleBase::sendToNeighbour(SSEQPacket* p, SInt32 direction) {
  BaseModule* next = nullptr;
  SSEQPacket who{direction, 0, nullptr, kActObject, kObjGet, kObjModuleID, 0, 0, 0,
                 reinterpret_cast<std::intptr_t>(&next)};
  const SInt16 asked = callModule(&who);
  if (asked < 0) return asked;
  if (asked != 1 || !next) return 0;
  p->direction = direction;
  p->moduleType = next->moduleType();
  p->moduleInstance = next;
  return callModule(p);
}

SInt16 LutModuleBase::redirectUpstream(XactionDescHdl desc) {
  SSEQPacket offer{1, 0, nullptr, kActObject, kObjSet, kObjNewOutXactionDesc, 0, 0,
                   reinterpret_cast<std::intptr_t>(desc), 0};
  return sendToNeighbour(&offer, 1);
}

// Direction 0 is downstream. A plain query returns without side effects, but asking for the table
// also disables the lender, because the caller will apply its table. Since the result can be 1
// with a null table, callers must test answer->table and not the result alone.
SInt16 LutModuleBase::getForwardLut(LUT* query, GetLutStruct* answer) {
  if (!query && !answer) return 0;
  SSEQPacket request{0, 0, nullptr, kActObject, kObjGet, kObjModuleLUT, 0, 0,
                     reinterpret_cast<std::intptr_t>(query), reinterpret_cast<std::intptr_t>(answer)};
  const SInt16 asked = sendToNeighbour(&request, 0);
  if (asked < 0) return asked;
  if (!answer) return asked;
  if (asked != 1) answer->table = nullptr;
  if (!answer->table) return asked;
  const LUT* t = *answer->table;
  // The table is applied to this module's output values, so its index must cover them: one-byte
  // output needs 256 entries, two-byte output as many as this module's own table. The width must
  // stay the same, as the merged result goes into the existing composite.
  const bool fits = t->outBytes == fOutWidth &&
                    ((fOutWidth == 1 && t->entries == 256) || (fOutWidth == 2 && t->entries == fEntries));
  if (!fits) {
    answer->table = nullptr;
    return asked;
  }
  SSEQPacket disable{0, request.moduleType, request.moduleInstance, kActObject, kObjSet, kObjEnable, 0, 1, 0, 0};
  const SInt16 disabled = callModule(&disable);
  // A lender that did not stand aside still applies its table itself, so using it here too would
  // apply it twice.
  if (disabled != 1) {
    answer->table = nullptr;
    return disabled;
  }
  fStateFlags |= kNeighbourDisabled;
  return disabled;
}

SInt16 LutModuleBase::mergeInForwardLut() {
  if (!fTable || !fForwardTable) return 0;
  const SInt16 before = fChangeCount;
  const SInt16 recovered = recoverLutIfPurged(true);
  if (recovered < 0) return recovered;
  // A table rebuilt after purging holds only our own tables: the neighbour
  // that lent us its table stands aside, so merge it in again.
  if (fChangeCount != before && fForwardTable) {
    const SInt16 merged = mergeInForwardLut();
    if (merged < 0) return merged;
  }
  IP2_HNoPurgeLutHdl(fTable);
  LUT* own = IP2_LockLutHdl(fTable);
  LUT* forward = IP2_LockLutHdl(fForwardTable);
  const SInt16 merged = doLutMerging(own, fChannels, own, forward);
  IP2_UnlockLutHdl(fForwardTable);
  IP2_UnlockLutHdl(fTable);
  markPurgeable();
  return TestRetVal(merged);
}

SSEQPacket* LutModuleBase::doPreWorkBufferReq(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  auto* totals = reinterpret_cast<Size*>(p->data);
  if ((fStateFlags & kCutOut) || !totals) return p;
  // Counting can fail with a negative code, which is treated as no tables.
  const Size n = std::max<SInt16>(calcNumberOfLuts(nullptr), 0);
  const Size perTable = Size(calcNumberOfLutChannels()) * fEntries;
  // Mirrors the build: up to two tables of input width, plus two of output width if the width
  // changes. With 3 channels, 1024 entries, 2 bytes in, 1 byte out and 2 tables, that is 3072 * 2
  // * 2 + 3072 * 1 * 2 = 18432 bytes.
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

bool LutModuleBase::worksOnItsOwn() {
  // A module that changes the sample width is needed even when its curves are all linear, because
  // the table does the conversion.
  return (fStateFlags & kEnabled) && (fInWidth != fOutWidth || !areAllLutsLinear());
}

// A module whose own tables are the identity still applies the forward
// table it took: its neighbour stands aside for it.
bool LutModuleBase::isModuleEnable() { return worksOnItsOwn() || ((fStateFlags & kEnabled) && fForwardTable); }

SInt16 LutModuleBase::doProcessing(SSEQPacket* p) {
  const auto* info = reinterpret_cast<const SSEQContinueInfo*>(p->data);
  if (!out()) return 0;
  if (!fTable || !info) return TestRetVal(kSSEQParamErr);
  const SInt16 before = fChangeCount;
  const SInt16 recovered = recoverLutIfPurged(true);
  if (recovered < 0) return recovered;
  // A table rebuilt after purging holds only our own tables: the neighbour
  // that lent us its table stands aside, so merge it in again.
  if (fChangeCount != before && fForwardTable) {
    const SInt16 merged = mergeInForwardLut();
    if (merged < 0) return merged;
  }
  IP2_HNoPurgeLutHdl(fTable);
  LUT* lut = IP2_LockLutHdl(fTable);
  const LONGRECT& r = info->returned;
  // Both buffers hold just the current strip, so its rectangle is moved to the origin: top 200 and
  // bottom 232 become 0 and 32.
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
  // Only 1 is success. A negative result is reported as lack of memory, and anything else as a
  // failed build.
  return merged == 1 ? 1 : merged < 0 ? SInt16(kSSEQOutOfMemory) : SInt16(kLutBuildErr);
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

bool LutModuleBase::compareBlock(const void* a, const void* b, SInt16 size, long count) {
  // Nothing to compare counts as equal, and a negative size never reaches the unsigned conversion
  // below.
  if (size <= 0 || count <= 0) return true;
  return std::memcmp(a, b, std::size_t(size) * std::size_t(count)) == 0;
}

void LutModuleBase::markPurgeable() {
  if (fTable && !(fStateFlags & kTableLent)) IP2_HPurgeLutHdl(fTable);
}

LUTHdl LutModuleBase::newScratch(SInt16 channels, SInt32 entries, SInt16 width) {
  LUTHdl h = IP2_NewLutHdl(channels, entries, width);
  // Temporary memory is the second choice when the normal allocation fails.
  return h ? h : IP2_NewLutTempHdl(channels, entries, width);
}

// The caller owns the returned handle and must dispose of it; null means the record could not be
// loaded.
Handle LutModuleBase::loadSequence() const {
  return SQUTILGetConvertedRecord(kLutSequenceType, fSequenceId, CResourceConverter::Cnvt_HLutSequence);
}

// Counts the masks that select an active table which is not linear. Without a sequence it loads
// one and disposes of it again, so the result can then also be a negative error.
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

// Returns 0 if nothing was purged and 1 if the memory was recovered. Recovery does not bring back
// the contents, so the table is marked invalid. The rebuild through calcLuts comes back here, but
// finds the table present and returns at once.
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
  // Raised before the build, so whoever compares counts sees a change even if the build then
  // fails.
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
      // With no curve left, a brightness table with all adjustments at zero gives the composite
      // its contents.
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

// The first active table is written to work and each further one merged onto it. n counts the
// tables still to come, including the current one. With n = 3 the first fills work, the second is
// merged into work, and the third, seen with n = 1, is merged into dst. For n = 1 the caller must
// pass the same table as both, since the only table goes to work.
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
      // The scratch table is reused from round to round and replaced only when the last round
      // needs the shape of dst.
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
  // Saving takes note of the new settings, so a later comparison would no longer see them as
  // changed. Clearing fTablesValid records that the composite has not been rebuilt from them yet.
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

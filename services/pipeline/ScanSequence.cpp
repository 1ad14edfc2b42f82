// SPDX-License-Identifier: GPL-3.0-or-later
// The scan sequence: building the module chain from a module table, the
// operations that send one packet each, and whole passes (doSequence),
// also on a cooperative thread.
#include <servicore/AutoAdjustModules.h>
#include <servicore/ColorModules.h>
#include <servicore/DelayModule.h>
#include <servicore/DescreenModule.h>
#include <servicore/FilterModule.h>
#include <servicore/HalftoneModules.h>
#include <servicore/IOModules.h>
#include <servicore/LchModules.h>
#include <servicore/LutModules.h>
#include <servicore/NegFilmModules.h>
#include <servicore/PixelModules.h>
#include <servicore/ProgBar.h>
#include <servicore/RotateModule.h>
#include <servicore/ScaleModule.h>
#include <servicore/ScanICEModule.h>
#include <servicore/ScanModule.h>
#include <servicore/ScanSequence.h>
#include <servicore/SequenceUtils.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include "ModuleGeometry.h"
#include "TableAccess.h"

#include <utilkit/ResourceConverter.h>

#include <toolbox/Memory.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Module classes by type. Later module families add one line each.
struct FactoryRow {
  ModuleType type;
  BaseModule* (*make)(const ModuleDesc*, KVsaNode**);
};

// Wraps a constructor in a plain function, because C++ gives no way to take a constructor's
// address for the make column of the table.
template <class M>
BaseModule* Make(const ModuleDesc* entry, KVsaNode** node) {
  return new M(entry, node);
}

// newModule scans these rows from the top and takes the first match. ScanICEModule has no row,
// since newModule picks it by flag before the table is read.
constexpr FactoryRow kFactory[] = {
    {kDispOutModuleType, Make<DispOutModule>},   {kFileInModuleType, Make<FileInModule>},
    {kFileOutModuleType, Make<FileOutModule>},   {kImageDataModuleType, Make<ImageDataModule>},
    {kMemInModuleType, Make<MemInModule>},       {kMemOutModuleType, Make<MemOutModule>},
    {FourCC("invt"), Make<InvertModule>},
    {FourCC("mirr"), Make<MirrorModule>},
    {FourCC("sat "), Make<SatModule>},
    {FourCC("scal"), Make<ScaleModule>},
    {FourCC("rota"), Make<RotateModule>},
    {FourCC("dffs"), Make<DiffusionModule>},
    {FourCC("tshl"), Make<ThresholdModule>},
    {FourCC("dlay"), Make<DelayModule>},
    {kLutModuleType, Make<LutModuleNative>},
    {kLutModuleACRType, Make<LutModuleACR>},
    {kAutoLCHColorCastModuleType, Make<AutoLCHColorCastModule>},
    {kAutoNegativeLCHColorCastModuleType, Make<AutoNegativeLCHColorCastModule>},
    {kAutoSHMidtoneModuleType, Make<AutoSHMidtoneModule>},
    {kAutoLCHGradModuleType, Make<AutoLCHGradModule>},
    {kLabLchConvertModuleType, Make<LABLCHConvertModule>},
    {kLchColorCorrModuleType, Make<LCHColorCorrModule>},
    {kNegLchColorCorrModuleType, Make<NegativeLCHColorCorrModule>},
    {kLchSelColorModuleType, Make<LCHSelColorModule>},
    {kLchGradationModuleType, Make<LutModuleLCHGRD>},
    {kNegLchGradationModuleType, Make<LutModuleNEGLCHGRD>},
    {kLchSaturationModuleType, Make<LutModuleLCHSAT>},
    {kLchWhiteBlackModuleType, Make<LutModuleLCHWBP>},
    {kNegFilmProcessModuleType, Make<NegFilmProcessModule>},
    {kNegColorProcessModuleType, Make<NegColorProcessModule>},
    {kCMSModuleType, Make<CMSModule>},
    {kIndexColorModuleType, Make<IndexColorModule>},
    {kFilterModuleType, Make<FilterModule>},
    {kScanModuleType, Make<ScanModule>},
    {kDescreenModuleType, Make<DescreenModule>},
};

// The settings fields updateParameters may rewrite.
constexpr UInt32 kUpdatableFields = 0x3FD79D3E;

using modules::Height;

// The fixed zero type and null instance mean the packet names no particular module; callModule
// fills its own packet when a module must be addressed.
SSEQPacket Packet(SInt32 action, SInt32 actionType = 0, SInt32 objectType = 0, std::intptr_t data = 0,
                  std::intptr_t data2 = 0, SInt16 param1 = 0) {
  return SSEQPacket{1, 0, nullptr, action, actionType, objectType, param1, 0, data, data2};
}

// Pointers travel through a packet as integers, and the receiver has to cast back according to the
// action and object type. Many of them point to locals of the sending method, so a module must not
// keep them after the send returns.
template <class T>
std::intptr_t Word(T* p) {
  return reinterpret_cast<std::intptr_t>(p);
}

SInt16 DisposeModuleNode(KVsaNode** node, long) {
  // The module goes first because the pointer to it is stored inside the handle that the next line
  // frees.
  delete reinterpret_cast<ModuleNode*>(*node)->module;
  DisposeHandle(reinterpret_cast<Handle>(node));
  return 0;
}

}  // namespace

// ---- Tables ---------------------------------------------------------------------

ModuleTableHdl SSEQ::getSequence(ResType type, SInt16 id) {
  // Other resource types yield null without a lookup. A table returned from here is released with
  // disposeSequence, since the SSEQ built on it does not free it.
  if (type != kNativeSequenceType && type != kLCHSequenceType) return nullptr;
  return reinterpret_cast<ModuleTableHdl>(SQUTILGetConvertedRecord(type, id, CResourceConverter::Cnvt_hMT));
}

void SSEQ::disposeSequence(ModuleTableHdl table) {
  if (table) DisposeHandle(reinterpret_cast<Handle>(table));
}

// ---- Construction -------------------------------------------------------------

SSEQ::SSEQ(ModuleTableHdl table, long flags) : fTable(table) { fConstructResult = construct(flags); }

SSEQ::~SSEQ() { destruct(); }

// Returns null for a type with no row, which construct reports as kSSEQNoModuleClassErr. The new
// object belongs to the caller until its node is in the list.
BaseModule* SSEQ::newModule(const ModuleDesc* entry, KVsaNode** node, long flags) {
  // Flag bit 0 asks for dust removal in the scan module's place.
  if (entry->moduleType == kScanModuleType && (flags & 1)) return new ScanICEModule(entry, node);
  for (const FactoryRow& row : kFactory)
    if (row.type == entry->moduleType) return row.make(entry, node);
  return nullptr;
}

// Builds one node per table entry, in table order, and stops at the first failure. The result is
// kept in fConstructResult, as a constructor cannot return it. An empty table succeeds but leaves
// no entry module, so a later send without a start module answers kSSEQNoTableErr.
SInt16 SSEQ::construct(long flags) {
  const SInt32 count = SQUTILCheckedEntryCount(fTable);
  if (count < 0) return TestRetVal(kSSEQNoTableErr);
  fModules = NewDList();
  if (!fModules) return TestRetVal(kSSEQOutOfMemory);
  SInt16 result = 1;
  BaseModule* last = nullptr;
  {
    // The constructors receive a pointer into the table's relocatable block, so the table stays
    // locked for the whole loop.
    pipeline::TableLock lock(fTable);
    for (SInt32 i = 0; i < count && result == 1; ++i) {
      auto node = reinterpret_cast<KVsaNode**>(NewHandleClear(sizeof(ModuleNode)));
      if (!node) {
        result = kSSEQOutOfMemory;
        break;
      }
      BaseModule* module = nullptr;
      try {
        module = newModule(&(*fTable)->entries[i], node, flags);
        if (!module) result = kSSEQNoModuleClassErr;
      } catch (...) {
        // Nothing may be thrown across the acquire entry: a constructor
        // that failed is reported as memory, and what was built goes.
        result = kSSEQOutOfMemory;
      }
      if (result == 1) {
        // The handle is dereferenced again here, after the constructor has run, because memory
        // allocated in between may have moved the unlocked node.
        reinterpret_cast<ModuleNode*>(*node)->module = module;
        if (!DLAddNode(fModules, node, DLGetLast(fModules), kDLInsertAfter)) result = kSSEQOutOfMemory;
      }
      // destruct frees just the nodes that are in the list, so a module or node that failed before
      // joining it is freed here. After a failed constructor module is still null, and deleting
      // null does nothing.
      if (result != 1) {
        delete module;
        DisposeHandle(reinterpret_cast<Handle>(node));
      }
      last = module;
    }
  }
  if (result != 1) {
    destruct();
    return TestRetVal(result);
  }
  // Packets enter at the last module of the table, not the first, so the order of table entries
  // decides who sees a packet first.
  fEntryModule = last;
  return 1;
}

// Clearing both pointers makes a second call harmless: after a failed construct, the destructor
// runs this again and finds nothing to dispose. The table and the settings blocks are left alone.
SInt16 SSEQ::destruct() {
  if (fModules) DisposeDList(fModules, DisposeModuleNode, 0);
  fModules = nullptr;
  fEntryModule = nullptr;
  return 1;
}

// ---- Packets -------------------------------------------------------------------

SInt16 SSEQ::send(SSEQPacket* packet, BaseModule* startModule) {
  // A null start module means the normal entry at the end of the chain; callModule can pass
  // another module to start from there instead.
  BaseModule* target = startModule ? startModule : fEntryModule;
  return target ? target->entry(packet) : SInt16(kSSEQNoTableErr);
}

SInt16 SSEQ::sendObject(SInt32 actionType, SInt32 objectType, std::intptr_t data, std::intptr_t data2) {
  SSEQPacket p = Packet(kActObject, actionType, objectType, data, data2);
  return send(&p);
}

SInt16 SSEQ::init() {
  SSEQPacket p = Packet(kActInit);
  return send(&p);
}

SInt16 SSEQ::parameters(UISB* uisb, UIPB* uipb, SInt16 flags) {
  // The packet carries the sequence's own copies, not the caller's blocks. A null argument keeps
  // the copy from an earlier call, so the error below arises just when one of the two has no copy
  // at all.
  setUpSettingBlocks(uisb, uipb);
  if (!fUISB || !fUIPB) return TestRetVal(kSSEQParamErr);
  SSEQPacket p = Packet(kActObject, kObjSet, kObjScanParams, Word(fUISB), Word(fUIPB), flags);
  return send(&p);
}

// Overwrites the existing copies in place, so their addresses stay valid, and sends no packet.
// Returns 1 if at least one block was copied and 0 if there was nothing to copy.
SInt16 SSEQ::updateParameters(const UISB* uisb, long mask, const UIPB* uipb, long) {
  SInt16 result = 0;
  if (fUISB && uisb) {
    // A mask of 0 stands for all updatable fields, and bits outside that set are dropped: a mask
    // of 0x3 becomes 0x2, because bit 0 is not updatable. doSequence passes -1, which also selects
    // the full set.
    const UInt32 fields = (mask == 0 ? kUpdatableFields : UInt32(mask)) & kUpdatableFields;
    if (OSErr err = CopyUISB2UISB(uisb, fUISB, SInt32(fields)); err != noErr) return TestRetVal(err);
    result = 1;
  }
  if (fUIPB && uipb) {
    std::memcpy(fUIPB->bytes, uipb->bytes, sizeof(UIPB));
    result = 1;
  }
  return result;
}

SInt16 SSEQ::bufferRequirements(BufferReq* req) { return sendObject(kObjGet, kObjBufferReq, Word(req)); }

BufferListRef SSEQ::allocation(long size, long minimum) {
  // The chain is asked just when a value is missing, and a nonzero size or minimum from the caller
  // is kept. If the query does not return 1, the zero goes on to the allocator unchanged.
  if (size == 0 || minimum == 0) {
    BufferReq req{1, size, 0};
    if (bufferRequirements(&req) == 1) {
      if (size == 0) size = long(req.unitSize);
      if (minimum == 0) minimum = long(req.minimumSize);
    }
  }
  return BUFMAllocateScanBuffers(fTable, size, minimum);
}

void SSEQ::deallocation(BufferListRef list) {
  if (list) BUFMFreeBuffers(list);
}

SInt16 SSEQ::assignBuffers(BufferListRef list) { return sendObject(kObjSet, kObjBuffers, Word(list)); }
SInt16 SSEQ::assignWorkBuffers(void* record) { return sendObject(kObjSet, kObjWorkBufferAssign, Word(record)); }
SInt16 SSEQ::unassignBuffers() { return sendObject(kObjSet, kObjUnbuffers, 0); }
SInt16 SSEQ::lockBuffers() { return sendObject(kObjSet, kObjLockBuffer, 0); }
SInt16 SSEQ::unlockBuffers() { return sendObject(kObjSet, kObjUnlockBuffer, 0); }

// Unlike Packet, this fills in the type and instance, so the packet can name the module it is
// meant for. setModule and getModule differ only in the action type and both start at the entry
// module.
SInt16 SSEQ::callModule(BaseModule* startModule, BaseModule* instance, ModuleType type, SInt32 actionType,
                        SInt32 objectType, SInt16 param1, SInt16 param2, std::intptr_t data, std::intptr_t data2) {
  SSEQPacket p{1, type, instance, kActObject, actionType, objectType, param1, param2, data, data2};
  return send(&p, startModule);
}

SInt16 SSEQ::setModule(BaseModule* instance, ModuleType type, SInt32 objectType, SInt16 param1, SInt16 param2,
                       std::intptr_t data, std::intptr_t data2) {
  return callModule(nullptr, instance, type, kObjSet, objectType, param1, param2, data, data2);
}

SInt16 SSEQ::getModule(BaseModule* instance, ModuleType type, SInt32 objectType, SInt16 param1, SInt16 param2,
                       std::intptr_t data, std::intptr_t data2) {
  return callModule(nullptr, instance, type, kObjGet, objectType, param1, param2, data, data2);
}

SInt16 SSEQ::reset() {
  SSEQPacket p = Packet(kActReset, kObjSet);
  return send(&p);
}

SInt16 SSEQ::setJobRect(LONGRECT* rect) {
  SSEQPacket p = Packet(kActJobRect, 0, 0, Word(rect));
  const SInt16 result = send(&p);
  // fImage keeps the size with its origin at zero: left 50, top 100, right 250, bottom 400 gives
  // right 200 and bottom 300. It is computed after the send, so changes a module makes to the
  // rectangle count.
  if (result == 1 && rect) fImage = LONGRECT{0, 0, rect->right - rect->left, rect->bottom - rect->top};
  return result;
}

SInt16 SSEQ::imageInfo(ImageInfo* info) {
  if (!info) return TestRetVal(kSSEQParamErr);
  // The modules work on a copy of the input and a separate zeroed result, so the caller's info
  // stays as it was unless the send returns 1.
  ImageInfoExchange x{*info, ImageInfo{}, 0};
  SSEQPacket p = Packet(kActImageInfo, 0, 0, Word(&x));
  const SInt16 result = send(&p);
  if (result == 1) {
    fImage = LONGRECT{0, 0, x.result.width, x.result.height};
    *info = x.result;
  }
  return result;
}

SInt16 SSEQ::bufferInfo(ImageInfo* info) {
  if (!info) return TestRetVal(kSSEQParamErr);
  BufferInfoExchange x{*info, 0};
  SSEQPacket p = Packet(kActBufferInfo, 0, 0, Word(&x));
  const SInt16 result = send(&p);
  // Here a negative result also copies the info back, while 0 leaves it untouched. fImage is not
  // changed, so a job rectangle still has to be set before start.
  if (result != 0) *info = x.info;
  return result;
}

// fImage must already be set by setJobRect or imageInfo, because the rectangle is checked against
// it. A null rectangle selects the whole image, and fCurrent then holds the area still to be
// delivered.
SInt16 SSEQ::start(LONGRECT* rect, ProgBase* progress) {
  if (rect) {
    if (rect->top < 0 || rect->left < 0 || rect->bottom > fImage.bottom || rect->right > fImage.right)
      return TestRetVal(kSSEQStartRectErr);
    fCurrent = *rect;
  } else {
    fCurrent = fImage;
  }
  SSEQPacket p = Packet(kActStart, 0, 0, Word(rect), Word(progress));
  const SInt16 result = send(&p);
  if (progress) progress->update(0, nullptr, nullptr);
  // A start the person stopped (Stop ends the scanner's waits, so the
  // engine answers busy or not ready) is a stop, not a failure.
  if (result != 1 && progress && progress->testAbort(0)) return TestRetVal(kSSEQUserStopErr);
  return result;
}

SInt16 SSEQ::cont(LONGRECT* request, LONGRECT* delivered, IMAGEBUF* image, ProgBase* progress) {
  SSEQContinueInfo info{};
  // Without a request, everything left in fCurrent is asked for.
  info.requested = request ? *request : fCurrent;
  SSEQPacket p = Packet(kActContinue, 0, 0, Word(&info), Word(progress));
  const SInt16 result = send(&p);
  if (result == 1) {
    if (delivered) *delivered = info.returned;
    if (image) *image = info.image;
    // The next default request begins where the delivered rows ended, which may be short of what
    // was requested. On failure neither fCurrent nor the caller's outputs change.
    fCurrent.top = info.returned.bottom;
  }
  return result;
}

SInt16 SSEQ::finish() {
  // Leaves fCurrent with no rows, so nothing counts as outstanding after the pass.
  fCurrent.top = fCurrent.bottom;
  SSEQPacket p = Packet(kActFinish);
  return send(&p);
}

SInt16 SSEQ::term() {
  // The blocks are freed before the packet goes out, so a module must not read settings it was
  // given by pointer while handling kActTerm. A new pass needs parameters again.
  DisposeSettingBlocks(fUISB, fUIPB);
  fUISB = nullptr;
  fUIPB = nullptr;
  SSEQPacket p = Packet(kActTerm);
  return send(&p);
}

SInt16 SSEQ::setUpSettingBlocks(const UISB* uisb, const UIPB* uipb) {
  // Passing the sequence's own copy back in is a no-op; without this test the block would be freed
  // and then cloned from freed memory. A clone that fails leaves null, which parameters detects,
  // as this method returns 1 regardless.
  if (uisb && uisb != fUISB) {
    DisposeSettingBlocks(fUISB, nullptr);
    fUISB = nullptr;
    CloneSettingBlocks(uisb, &fUISB, nullptr, nullptr);
  }
  if (uipb && uipb != fUIPB) {
    DisposeSettingBlocks(nullptr, fUIPB);
    fUIPB = nullptr;
    CloneSettingBlocks(nullptr, nullptr, uipb, &fUIPB);
  }
  return 1;
}

// ---- Whole passes ----------------------------------------------------------------

SInt16 SSEQ::doSequence(long flags, BufferListRef list, UISB* uisb, UIPB* uipb, SInt16 flagWord, ProgBase* progress,
                        ImageInfo* info, LONGRECT* jobRect, IMAGEBUF* output) {
  // The strip count of 0 is later raised to 1, so this form asks for the image in one strip and
  // has no callback.
  SSEQDoStruct s{SInt32(flags), list, uisb, uipb, flagWord, 0, 0, nullptr, progress, info, jobRect, output};
  return doSequence(&s);
}

SInt16 SSEQ::doSequence(SSEQDoStruct* s) {
  // This copy keeps the steps as requested, while s->flags may lose kSeqTerm below: a sequence
  // whose init did not return 1 is not terminated at the end. Between steps a negative result
  // stops the work, but 0 lets it go on.
  const SInt32 flags = s->flags;
  SInt16 result = 1;
  if (flags & kSeqInit) {
    result = init();
    if (result != 1) s->flags &= ~kSeqTerm;
  }
  if (result >= 0 && (flags & kSeqAssignBuffers)) result = assignBuffers(s->bufferList);
  if (result >= 0) {
    if (flags & kSeqParameters)
      result = parameters(s->uisb, s->uipb, s->flagWord);
    else if (flags & kSeqUpdateParameters)
      result = updateParameters(s->uisb, -1, s->uipb, -1);
  }
  if (result >= 0) {
    if (flags & kSeqImageInfo) {
      // The image info step sets fImage itself, so buffer info and job rectangle are skipped when
      // both kinds are requested.
      result = imageInfo(s->info);
    } else {
      if (flags & kSeqBufferInfo) result = bufferInfo(s->info);
      if (result >= 0 && (flags & kSeqJobRect)) {
        // An explicit rectangle wins; otherwise the size comes from info, which the buffer info
        // step may just have updated.
        LONGRECT r{};
        if (s->jobRect)
          r = *s->jobRect;
        else if (s->info)
          r = LONGRECT{0, 0, s->info->width, s->info->height};
        else
          result = kSSEQParamErr;
        if (result >= 0) result = setJobRect(&r);
      }
    }
  }
  if (result >= 0 && (flags & kSeqResolution) && s->uisb) {
    // Reads the second 16-bit half of the 32-bit field, lets the chain replace it, and then writes
    // the value back over the full field.
    SInt16 resolution = s->uisb->s16(uisb::kResolution + 2);
    result = getModule(nullptr, 0, kObjResolution, 0, 0, 0, Word(&resolution));
    s->uisb->setS32(uisb::kResolution, resolution);
  }
  if (result >= 0 && (flags & kSeqRun)) {
    result = lockBuffers();
    if (result == 1) {
      result = start(nullptr, s->progress);
      LONGRECT request = fImage;
      // Starting with an empty rectangle makes the loop condition true for an image with rows, and
      // skips the loop for one without.
      request.bottom = request.top;
      LONGRECT delivered = request;
      if (s->stripCount <= 0) s->stripCount = 1;
      // At least one row a strip, so every strip moves the pass on.
      const SInt64 step = std::max<SInt64>(1, Height(fImage) / s->stripCount);
      Ptr first = nullptr;
      while (result == 1 && delivered.bottom < fImage.bottom) {
        const SInt64 next = SInt64(request.top) + step;
        // A remainder shorter than a full step joins the current strip: for 1000 rows and step 333
        // the bottoms are 333, 666 and 1000, not a fourth strip of one row. The sums are 64-bit so
        // they cannot overflow near the SInt32 limit.
        request.bottom = SInt64(fImage.bottom) - step < next ? fImage.bottom : SInt32(next);
        result = cont(&request, &delivered, s->output, s->progress);
        // A success without new rows would repeat the same request forever, so it becomes an
        // error.
        if (result == 1 && delivered.bottom <= request.top) result = TestRetVal(kSSEQNoRowsErr);
        if (result == 1 && s->callback) s->callback(s->callbackValue, &fImage, &delivered, s->output);
        // Keeps the plane address of the strip that starts at row 0, as later strips overwrite the
        // output description.
        if (result == 1 && s->output && request.top == 0) first = s->output->planes[0];
        request.top = delivered.bottom;
      }
      // After the loop the output describes the whole image from its first row, rather than the
      // last strip.
      if (s->output && first) {
        s->output->planes[0] = first;
        s->output->width = fImage.right - fImage.left;
        s->output->height = Height(fImage);
      }
      // Runs even when start or a strip failed, so the modules can end the pass. Its error is
      // reported only if no earlier one exists.
      const SInt16 finished = finish();
      if (result >= 0 && finished < 0) result = finished;
    }
    unlockBuffers();
  }
  // Reached after failures too, and the result of term is dropped so that it cannot hide the
  // result of the pass.
  if (s->flags & kSeqTerm) term();
  return result;
}

// ---- Thread ------------------------------------------------------------------------

void* SSEQThreadEntry(void* param) {
  auto* thread = static_cast<MSSEQThread*>(param);
  // On a cooperative thread this lets others run before the pass begins; fRunning is still unset
  // during that time.
  MThreadYieldCPU();
  thread->fRunning = 1;
  SSEQ* sequence = thread->fSequence;
  // The block is locked because cloning allocates memory, which could move it while a raw pointer
  // into it is in use. Restoring the saved state, rather than unlocking, keeps a handle locked if
  // it was locked before.
  auto clone = [](Handle h, auto set) {
    const SignedByte state = HGetState(h);
    HLock(h);
    set(*h);
    HSetState(h, state);
  };
  if (thread->fUISBHandle && !thread->fDo.uisb) {
    clone(thread->fUISBHandle, [&](Ptr p) { sequence->setUpSettingBlocks(reinterpret_cast<UISB*>(p), nullptr); });
    // Handing the sequence its own copy means parameters sees the same pointer later and does not
    // clone a second time. Settings already present in fDo take precedence over the handle.
    thread->fDo.uisb = sequence->settingsClone();
  }
  if (thread->fUIPBHandle && !thread->fDo.uipb) {
    clone(thread->fUIPBHandle, [&](Ptr p) { sequence->setUpSettingBlocks(nullptr, reinterpret_cast<UIPB*>(p)); });
    thread->fDo.uipb = sequence->parametersClone();
  }
  thread->fResult = sequence->doSequence(&thread->fDo);
  // Runs while the thread object and the owner's pointer to it still exist, so this is the point
  // to pick up fResult. The owner's pointer is cleared next, before the object deletes itself, so
  // it is not left dangling.
  thread->completion();
  if (thread->fOwnerRef) *static_cast<MSSEQThread**>(thread->fOwnerRef) = nullptr;
  delete thread;
  return nullptr;
}

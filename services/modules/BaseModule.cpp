// SPDX-License-Identifier: GPL-3.0-or-later
// The module base: packet dispatch, the default handlers of every action
// and generic sub-code, geometry, buffers, progress and carried rows.
#include <servicore/BaseModule.h>
#include <servicore/BufferManager.h>
#include <servicore/ProgBar.h>
#include <servicore/SequenceUtils.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include "ModuleGeometry.h"
#include "PacketArgs.h"
#include "SizeMath.h"

#include <utilkit/Units.h>

#include <pixelmill/ExtractBits.h>
#include <toolbox/Memory.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// Gives every module in a processing chain its default behaviour. A packet enters at entry, which
// picks handlers by action; doPacket runs the pre handler, passes the packet to the neighbour and
// runs the post handler on the way back. Each module owns a descriptor of its input buffer and
// borrows that of the module after it as its output. Init exchanges these descriptors, the info
// and buffer actions fill them, Start computes rows, and Continue places the data in them.
constexpr SInt16 kMemFullErr = -620;

// Cleared, so buffer reference, address and sizes start as null or zero. It is null when memory
// runs out, which doPreInit reports.
XactionDescHdl NewDesc() { return reinterpret_cast<XactionDescHdl>(NewHandleClear(sizeof(XactionDesc))); }
void DisposeDesc(XactionDescHdl& d) {
  if (d) DisposeHandle(reinterpret_cast<Handle>(d));
  d = nullptr;
}

// Turns the memory-full code of the stores and buffers into the sequence's own; other results pass
// unchanged.
SInt16 MemoryResult(SInt16 status) { return status == kMemFullErr ? SInt16(kSSEQMemoryErr) : status; }

using modules::Height;
using modules::Width;

// Row bytes of `pixels` pixels, rounded up to 4.
SInt32 BoundedRowBytes4(SInt16 depth, SInt16 format, SInt32 pixels) {
  // Gives 0 for a size that isn't positive or doesn't fit 32 bits. Callers take 0 as no layout and
  // report no rows instead of dividing by it.
  const Size bytes = IP2_Pixels2Bytes(depth, format, kRowBytesRequest4, pixels);
  return bytes > 0 && bytes <= std::numeric_limits<SInt32>::max() ? SInt32(bytes) : 0;
}

}  // namespace

using pipeline::Arg;
using pipeline::LayoutOf;

// Only the enabled bit of the init flags carries over into the state flags; bypass and the rest
// start cleared.
BaseModule::BaseModule(const ModuleDesc* entry, KVsaNode** node)
    : fModuleType(entry->moduleType),
      fInitFlags(entry->initFlags),
      fStateFlags(entry->initFlags & kEnabled),
      fNode(node),
      fOwnDesc(NewDesc()) {
  if (XactionDesc* d = own()) {
    d->bufferType = entry->bufferType;
    d->pixelSize = entry->pixelSize;
  }
}

// Run state goes first, which disposes the carried rows and puts back borrowed descriptors before
// the module's own one is freed.
BaseModule::~BaseModule() {
  clearRunState();
  releaseOwnDesc();
}

// During a bypass fOwnDesc points at the neighbour's descriptor, so the saved one is put back
// first; otherwise the wrong block would be freed. A descriptor marked as borrowed is dropped
// without disposal.
void BaseModule::releaseOwnDesc() {
  if (fSavedOwnDesc) {
    fOwnDesc = fSavedOwnDesc;
    fSavedOwnDesc = nullptr;
    fOwnBorrowed = false;
  }
  if (!fOwnBorrowed) DisposeDesc(fOwnDesc);
  fOwnDesc = nullptr;
  fOwnBorrowed = false;
}

void BaseModule::clearRunState() {
  if (XactionDesc* d = own()) {
    d->lockedAddress = nullptr;
    d->bufferSize = 0;
  }
  SSM_DisposeSmartSave(&fCarriedIn);
  SSM_DisposeSmartSave(&fCarriedOut);
  fCarriedInCount = fCarriedOutCount = 0;
  // Give back what a bypass or a substitute replaced, so the module never
  // keeps (or later frees) a neighbour's descriptor as its own.
  undoBypass();
}

// Clearing the saved pointers makes a second call harmless, so reset, init and destruction can all
// come through here.
void BaseModule::undoBypass() {
  fStateFlags &= ~kBypassed;
  if (fSavedOwnDesc) {
    fOwnDesc = fSavedOwnDesc;
    fSavedOwnDesc = nullptr;
  }
  if (fSavedOutDesc) {
    fOutDesc = fSavedOutDesc;
    fSavedOutDesc = nullptr;
  }
}

// ---- Dispatch -------------------------------------------------------------

SInt16 BaseModule::entry(SSEQPacket* packet) {
  PreHandler pre = nullptr;
  PostHandler forward = &BaseModule::callModule;
  PostHandler post = nullptr;
  prepareEntry(packet, &pre, &forward, &post);
  return doPacket(packet, pre, forward, post);
}

// Chooses the three steps for a packet. Actions without a case keep the defaults and are simply
// passed along the chain.
void BaseModule::prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) {
  *pre = nullptr;
  *forward = &BaseModule::callModule;
  *post = nullptr;
  switch (p->action) {
    case kActInit: *pre = &BaseModule::doPreInit; break;
    case kActReset: *pre = &BaseModule::doPreReset; break;
    case kActJobRect: *pre = &BaseModule::doPreJobRect; break;
    case kActImageInfo:
      *pre = &BaseModule::doPreImageInfo;
      *post = &BaseModule::doPostImageInfo;
      break;
    case kActBufferInfo:
      *pre = &BaseModule::doPreBufferInfo;
      *post = &BaseModule::doPostBufferInfo;
      break;
    case kActStart:
      *pre = &BaseModule::doPreStart;
      *post = &BaseModule::doPostStart;
      break;
    case kActContinue: *post = &BaseModule::doPostContinue; break;
    case kActFinish: *pre = &BaseModule::doPreFinish; break;
    case kActTerm: *pre = &BaseModule::doPreTerm; break;
    case kActObject: {
      struct Row {
        SInt32 code;
        PreHandler handler;
        // True for questions and orders meant for one module: the packet ends there. With false it
        // runs on, so that every module it addresses can add its share, as in counting.
        bool stops;
      };
      static const Row kTable[] = {
          {kObjScanParams, &BaseModule::doPreScanParams, false},
          {kObjBufferReq, &BaseModule::doPreBufferReq, false},
          {kObjBuffers, &BaseModule::doPreBuffers, false},
          {kObjUnbuffers, &BaseModule::doPreUnbuffers, false},
          {kObjNewInitFlags, &BaseModule::doPreNewInitFlags, true},
          {kObjLockBuffer, &BaseModule::doPreLockBuffer, false},
          {kObjUnlockBuffer, &BaseModule::doPreUnlockBuffer, false},
          {kObjEnable, &BaseModule::doPreEnable, true},
          {kObjCallBacks, &BaseModule::doPreCallBacks, false},
          {kObjBypassBuffer, &BaseModule::doPreBypassBuffer, false},
          {kObjNewOutXactionDesc, &BaseModule::doPreNewOutXactionDesc, true},
          {kObjInputBufferHandle, &BaseModule::doPreInputBufferHandle, true},
          {kObjOutputBufferHandle, &BaseModule::doPreOutputBufferHandle, true},
          {kObjWorkDirSpec, &BaseModule::doPreWorkDirSpec, false},
          {kObjDiskSpaceReq, &BaseModule::doPreDiskSpaceReq, false},
          {kObjInquiry0RGB, &BaseModule::doPreInquiry0RGB, true},
          {kObjModuleID, &BaseModule::doPreModuleID, true},
          {kObjNextModuleID, &BaseModule::doPreNextModuleID, false},
          {kObjCountMe, &BaseModule::doPreCountMe, false},
          {kObjModuleLUT, &BaseModule::doPreModuleLUT, true},
          {kObjGetModuleType, &BaseModule::doPreGetModuleType, true},
      };
      for (const Row& r : kTable) {
        // A sub-code that isn't in the table gets no handler but is still forwarded.
        if (r.code != p->objectType) continue;
        *pre = r.handler;
        if (r.stops) *forward = nullptr;
        break;
      }
      break;
    }
    default: break;
  }
}

// Type 0 addresses every module. Otherwise the type must match, and a null instance accepts any
// module of that type.
bool BaseModule::IsMyPacket(const SSEQPacket* p) const {
  if (!p) return false;
  if (p->moduleType == 0) return true;
  if (p->moduleType != fModuleType) return false;
  return !p->moduleInstance || p->moduleInstance == this;
}

SInt16 BaseModule::doPacket(SSEQPacket* p, PreHandler pre, PostHandler forward, PostHandler post) {
  // Packets for others go on without any handler, which is how an addressed packet travels to its
  // module.
  if (!IsMyPacket(p)) return callModule(p);
  SInt16 result = 0;
  // Scratch space for a pre handler that wants to send on something other than the packet it
  // received. It lives only for this call.
  SSEQPacket spare{};
  SSEQPacket* sent = p;
  // An error replaces the result, while other codes are merged by OR: 1 here and 0 further on stay
  // 1, so the sender sees that some module took the packet.
  auto combine = [&result](SInt16 r) { result = r < 0 ? r : SInt16(result | r); };
  if (pre) {
    sent = (this->*pre)(p, &spare, result);
    if (!sent) sent = p;
  }
  // A negative result skips both the neighbour and the post handler, so an error in a pre handler
  // stops the walk at this module.
  if (result >= 0 && forward) combine((this->*forward)(sent));
  // Gets the original packet even when the pre handler sent another one.
  if (result >= 0 && post) combine((this->*post)(p));
  return result;
}

SInt16 BaseModule::callModule(SSEQPacket* p) {
  KVsaNode** next = DLGetNextNode(fNode, p->direction ? -1 : 1);
  // The end of the chain answers 0, which adds nothing to the combined result. The second test
  // stops a module from calling itself.
  if (!next || next == fNode) return 0;
  BaseModule* neighbour = reinterpret_cast<ModuleNode*>(*next)->module;
  return neighbour ? neighbour->entry(p) : 0;
}

// ---- Pre handlers -----------------------------------------------------------

SSEQPacket* BaseModule::doPreInit(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  if (!fOwnDesc) {
    result = TestRetVal(kSSEQOutOfMemory);
    return p;
  }
  // Has to precede the assignment below: undoing a bypass restores an old output descriptor and
  // would overwrite the new one.
  clearRunState();
  // The packet brings the descriptor of the module that sent it. It becomes the output here, and
  // this module's own takes its place for the next one.
  fOutDesc = reinterpret_cast<XactionDescHdl>(p->data);
  p->data = reinterpret_cast<std::intptr_t>(fOwnDesc);
  result = 1;
  return p;
}

SSEQPacket* BaseModule::doPreImageInfo(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  auto* x = Arg<ImageInfoExchange>(p->data);
  if (!x) {
    result = TestRetVal(kSSEQParamErr);
    return p;
  }
  // Keeps what was asked of this module before the request is rewritten for the neighbour;
  // doPostImageInfo needs it later.
  fRequested = x->request;
  // Zero marks the row size as unknown, so that doPreStart computes it unless a fixed layout is
  // set before then.
  if (XactionDesc* d = own()) d->image.rowBytes = 0;
  calRequestImageInfo(&fRequested, &x->request);
  result = 1;
  return p;
}

SSEQPacket* BaseModule::doPreBufferInfo(SSEQPacket* p, SSEQPacket*, SInt16&) { return p; }

SSEQPacket* BaseModule::doPreStart(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  XactionDesc* d = own();
  if (!d) {
    result = 0;
    return p;
  }
  const LONGRECT* r = Arg<LONGRECT>(p->data);
  // Without a rectangle the whole job is meant, moved to the origin.
  d->startRect = r ? *r : LONGRECT{0, 0, Width(d->jobRect), Height(d->jobRect)};
  if (d->image.rowBytes == 0)
    d->image.rowBytes = BoundedRowBytes4(IP2_GetTrueBufferDepth(&d->image), d->image.format, d->startRect.right);
  d->rowWidth = d->startRect.right;
  // Only whole rows count: 10000 bytes with rows of 300 make 33.
  d->rows = d->image.rowBytes > 0 ? d->bufferSize / d->image.rowBytes : 0;
  result = 1;
  return p;
}

SSEQPacket* BaseModule::doPreFinish(SSEQPacket* p, SSEQPacket*, SInt16&) { return p; }

SSEQPacket* BaseModule::doPreTerm(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  result = 1;
  return p;
}

SSEQPacket* BaseModule::doPreReset(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  // Ends a bypass but, unlike init, leaves carried rows and buffer data alone.
  undoBypass();
  result = 1;
  return p;
}

SSEQPacket* BaseModule::doPreJobRect(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  const LONGRECT* r = Arg<LONGRECT>(p->data);
  if (!r) {
    result = TestRetVal(kSSEQParamErr);
  } else if (XactionDesc* d = own()) {
    d->jobRect = *r;
    result = 1;
  }
  return p;
}

SSEQPacket* BaseModule::doPreScanParams(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  if (XactionDesc* d = own()) {
    const auto* uisb = Arg<UISB>(p->data);
    const auto* uipb = Arg<UIPB>(p->data2);
    SettingBlocks2IPDepthFormat(uisb, uipb, &d->image.depth, &d->image.format);
    // Remembered for doPreBufferReq, so the scan parameters have to arrive before the buffer
    // request.
    fChannelSize = doEstimateChannelSize(uisb, uipb);
    result = 1;
  }
  return p;
}

SSEQPacket* BaseModule::doPreBufferReq(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  result = updateBufferReq(Arg<BufferReq>(p->data), fBufferUse, fChannelSize, kMinimumUnit);
  return p;
}

// Looks up the buffer of this module's type in the list carried by the packet.
SSEQPacket* BaseModule::doPreBuffers(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  result = 1;
  XactionDesc* d = own();
  if (!d || d->bufferType == kNoBufferType) return p;
  long size = 0;
  BufferRef ref = nullptr;
  const SInt16 err = BUFMGetBufferInfo(reinterpret_cast<BufferListRef>(p->data), d->bufferType, nullptr, &size,
                                       &ref, nullptr);
  if (err == 0) {
    // Read again because the descriptor is an unlocked handle that may have moved during the call.
    d = own();
    d->bufferSize = size;
    d->bufferRef = ref;
  } else if (err != kBUFMTypeNotFoundErr) {
    result = TestRetVal(err);
  }
  return p;
}

SSEQPacket* BaseModule::doPreUnbuffers(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  result = 1;
  return p;
}

// Without a buffer the result stays 0 and the packet goes on, so modules that need none don't hold
// up the chain.
SSEQPacket* BaseModule::doPreLockBuffer(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  XactionDesc* d = own();
  if (!d || !d->bufferRef) return p;
  SInt16 status = 0;
  Ptr address = BUFMLock(d->bufferRef, &status);
  own()->lockedAddress = address;
  result = status < 0 ? TestRetVal(MemoryResult(status)) : status;
  return p;
}

SSEQPacket* BaseModule::doPreUnlockBuffer(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  XactionDesc* d = own();
  if (!d || !d->bufferRef) return p;
  BUFMUnlock(d->bufferRef);
  // The address is worthless once the buffer may move, and setUpContinueInXaction sets a null
  // plane when it finds none.
  d->lockedAddress = nullptr;
  result = 1;
  return p;
}

// Replaces the init flags only. The state flags, with the enabled bit, change through doPreEnable.
SSEQPacket* BaseModule::doPreNewInitFlags(SSEQPacket* p, SSEQPacket*, SInt16&) {
  fInitFlags = UInt32(p->data);
  return p;
}

SSEQPacket* BaseModule::doPreEnable(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  if (p->param1 == 1)
    fStateFlags |= kEnabled;
  else
    fStateFlags &= ~kEnabled;
  result = 1;
  return p;
}

SSEQPacket* BaseModule::doPreCallBacks(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  fCallback = reinterpret_cast<ImageDataCallback>(p->data);
  fCallbackValue = long(p->data2);
  result = 1;
  return p;
}

// Takes the module out of the data path by offering the neighbour this module's output descriptor.
// If the neighbour accepts, its output goes straight there and this module's own descriptor
// becomes an alias of it. The original packet then travels on, so further modules can be bypassed
// as well.
SSEQPacket* BaseModule::doPreBypassBuffer(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  if (!(fStateFlags & kBypassRefused)) {
    *spare = SSEQPacket{1, 0, nullptr, kActObject, kObjSet, kObjNewOutXactionDesc, 0, 0,
                        reinterpret_cast<std::intptr_t>(fOutDesc), 0};
    // The saved pointer is tested so that a repeated bypass can't overwrite the real descriptor
    // with the alias.
    if (callModule(spare) == 1 && !fSavedOwnDesc) {
      fSavedOwnDesc = fOwnDesc;
      fOwnDesc = fOutDesc;
    }
  }
  // Set even if the module or its neighbour refused the exchange, so the flag alone doesn't prove
  // that the descriptors were swapped.
  fStateFlags |= kBypassed;
  result = 1;
  return p;
}

SSEQPacket* BaseModule::doPreNewOutXactionDesc(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  const auto offered = reinterpret_cast<XactionDescHdl>(p->data);
  const XactionDesc* d = own();
  // A module that needs an output buffer of its own can't accept one of the same type as its
  // input, as both would then be the same buffer. The refusal makes doPreBypassBuffer leave its
  // descriptors alone.
  if (fBufferUse == kOwnOutputBuffer && d && offered && *offered && (*offered)->bufferType == d->bufferType) {
    result = TestRetVal(kSSEQNotSupportedErr);
    return p;
  }
  // Only the first replacement is saved, so undoBypass returns to the original, not to an earlier
  // substitute.
  if (!fSavedOutDesc) fSavedOutDesc = fOutDesc;
  fOutDesc = offered;
  result = 1;
  return p;
}

SSEQPacket* BaseModule::doPreInputBufferHandle(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  if (own() && p->data2) {
    *Arg<Handle>(p->data2) = own()->bufferRef;
    result = 1;
  }
  return p;
}

SSEQPacket* BaseModule::doPreOutputBufferHandle(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  if (out() && p->data2) {
    *Arg<Handle>(p->data2) = out()->bufferRef;
    result = 1;
  }
  return p;
}

SSEQPacket* BaseModule::doPreInquiry0RGB(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  result = (fStateFlags & kInquiry0RGB) ? 1 : 0;
  return p;
}

// Reports this module through the pointer in data2. The packet stops here, so the first module it
// addresses answers.
SSEQPacket* BaseModule::doPreModuleID(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  if (p->data2) {
    *Arg<BaseModule*>(p->data2) = this;
    result = 1;
  }
  return p;
}

// Asks the same question of the module after this one by sending a changed copy. The copy keeps
// data2, so the answer lands in the sender's variable, and it keeps the module type, so a type
// other than 0 finds the next module of that type.
SSEQPacket* BaseModule::doPreNextModuleID(SSEQPacket* p, SSEQPacket* spare, SInt16&) {
  *spare = *p;
  spare->objectType = kObjModuleID;
  spare->moduleInstance = nullptr;
  return spare;
}

// Adds one and lets the packet run on, so the sender's counter, which it must preset, ends at the
// number of modules addressed.
SSEQPacket* BaseModule::doPreCountMe(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  if (p->data2) {
    ++*Arg<SInt16>(p->data2);
    result = 1;
  }
  return p;
}

SSEQPacket* BaseModule::doPreDiskSpaceReq(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  if (p->data2) {
    *Arg<SInt32>(p->data2) += fDiskSpace;
    result = 1;
  }
  return p;
}

SSEQPacket* BaseModule::doPreWorkDirSpec(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  if (p->data && fWorkDir) {
    *fWorkDir = *Arg<FSSpec>(p->data);
    result = 1;
  }
  return p;
}

SSEQPacket* BaseModule::doPreGetModuleType(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  if (p->data2) {
    // The answer replaces data2 itself and isn't written through it, unlike the other queries. The
    // value must be nonzero on entry to get an answer.
    p->data2 = std::intptr_t(fModuleType);
    result = 1;
  }
  return p;
}

// By default there is no table: the handle is cleared and the result is 0.
SSEQPacket* BaseModule::doPreModuleLUT(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  if (p->data2) *Arg<Handle>(p->data2) = nullptr;
  result = 0;
  return p;
}

// ---- Post handlers ------------------------------------------------------------

SInt16 BaseModule::doPostImageInfo(SSEQPacket* p) {
  auto* x = Arg<ImageInfoExchange>(p->data);
  if (!x) return TestRetVal(kSSEQParamErr);
  // A width of -1 asks for whatever size the neighbour delivers, so both sides are filled in from
  // its result.
  if (fRequested.width == -1) {
    fRequested.width = x->result.width;
    fRequested.height = x->result.height;
  }
  fInput = x->result;
  // The last module has no output descriptor, and then only its own record of the input is
  // updated.
  if (out()) {
    setScanImageInfo(fInput, x->stamp);
    out()->jobRect = LONGRECT{0, 0, fInput.width, fInput.height};
  }
  return 1;
}

SInt16 BaseModule::doPostBufferInfo(SSEQPacket* p) {
  const auto* x = Arg<BufferInfoExchange>(p->data);
  if (x && out()) setBufferImageInfo(x->info, x->stamp);
  return 1;
}

SInt16 BaseModule::doPostStart(SSEQPacket* p) {
  // The last module has no downstream buffer: its own rows are the ones it
  // reports, so they count toward the total as well.
  if (const XactionDesc* d = out() ? out() : own()) {
    // Already set at this point: the module after this one filled it in its pre handler before
    // passing the packet here.
    const LONGRECT r = d->startRect;
    add2TotalWeight(Arg<ProgBase>(p->data2), &r);
  }
  return 1;
}

SInt16 BaseModule::doPostContinue(SSEQPacket* p) {
  // Counts the rows actually returned, not those requested. A stop by the user comes back as this
  // handler's result.
  auto* info = Arg<SSEQContinueInfo>(p->data);
  return info ? updateProgBar(Arg<ProgBase>(p->data2), &info->returned) : 1;
}

// ---- Geometry ------------------------------------------------------------------

void BaseModule::calRequestImageInfo(ImageInfo* requested, ImageInfo* upstreamRequest) {
  *upstreamRequest = *requested;
}

// Room for new rows once the carried ones have theirs: 100000 bytes with 4 carried rows of 300
// leave 98800.
Size BaseModule::calInBufferSize() const {
  const XactionDesc* d = own();
  return d ? d->bufferSize - Size(fCarriedInCount) * d->image.rowBytes : 0;
}

SInt16 BaseModule::setBufferImageInfo(ImageInfo info, UInt32 stamp) {
  XactionDesc* o = out();
  if (!o) return 0;
  // A nonzero pixel size marks a buffer with a fixed layout, whose rows are set up at once.
  // Otherwise the row size is cleared and its owner computes it at start.
  if (o->pixelSize) return setUpFixedBuffer(info, stamp);
  o->image.rowBytes = 0;
  return 1;
}

SInt16 BaseModule::setScanImageInfo(ImageInfo info, UInt32 stamp) {
  XactionDesc* o = out();
  if (!o) return 0;
  if (o->pixelSize) return setUpFixedBuffer(info, stamp);
  // Only refreshes a layout that already has a row size; nothing is computed for one that hasn't.
  if (o->image.rowBytes > 0) {
    o->rowWidth = info.width;
    o->rows = o->bufferSize / o->image.rowBytes;
  }
  return 0;
}

SInt16 BaseModule::setUpFixedBuffer(ImageInfo info, UInt32 stamp) {
  XactionDesc* o = out();
  if (!o || !o->bufferRef) return 0;
  BufferLayoutRec* layout = LayoutOf(o->bufferRef);
  // The record belongs to the buffer, so a matching stamp means the layout was already set for
  // this round and must be shared. A stamp of 0 never matches and always computes anew.
  if (layout && layout->stamp == stamp && stamp != 0) {
    o->image.rowBytes = layout->rowBytes;
  } else {
    o->image.rowBytes = BoundedRowBytes4(SInt16(o->pixelSize * 8), o->image.format, info.width);
    if (layout) {
      layout->width = info.width;
      layout->height = info.height;
      layout->rowBytes = o->image.rowBytes;
      layout->stamp = stamp;
    }
  }
  o->rowWidth = info.width;
  o->rows = o->image.rowBytes > 0 ? o->bufferSize / o->image.rowBytes : 0;
  return 1;
}

Size BaseModule::offsetBytesInBuffer(const IMAGEBUF* image, const LONGRECT* rect, SInt16 pixelBytes) const {
  if (!image || !rect) return 0;
  // Zero means the image's own depth decides. Otherwise the given pixel size does: top 2, left 10,
  // rows of 600 bytes and 6-byte pixels give 1200 + 60.
  if (pixelBytes == 0) return OffsetBytes(image, rect);
  return Size(rect->top) * image->rowBytes + Pixels2Bytes(SInt16(pixelBytes * 8), 1, rect->left);
}

// Decides where in the input buffer the next rows go and cuts the request to the room left. It
// relies on the row counts from start and on a locked buffer.
SInt16 BaseModule::setUpContinueInXaction(SSEQContinueInfo* info) {
  XactionDesc* d = own();
  if (!d || !info) return TestRetVal(kSSEQParamErr);
  const Size rb = d->image.rowBytes;
  const XactionDesc* o = out();
  Size offset = 0;  // from the locked address
  // Input and output share one buffer, so the input has to follow the output's current position,
  // with space for the carried rows in between.
  if (o && o->lockedAddress && o->lockedAddress == d->lockedAddress) {
    const auto plane = reinterpret_cast<std::uintptr_t>(o->image.planes[0]);
    const auto base = reinterpret_cast<std::uintptr_t>(o->lockedAddress);
    offset = (plane >= base ? Size(plane - base) : 0) + Size(fCarriedInCount) * rb;
  } else {
    const LONGRECT& job = d->jobRect;
    // Tests whether the buffer holds the whole job. If so, rows go to their final place in it; if
    // not, each round starts again just below the carried rows.
    const Size lastPixel = IPGetPixelOffset(&d->image, job.right, job.bottom - 1);
    if (d->pixelSize && rb > 0 && lastPixel >= 0 && d->bufferSize >= lastPixel)
      offset = offsetBytesInBuffer(&d->image, &job, SInt16(d->pixelSize)) + OffsetBytes(&d->image, &info->requested);
    else
      offset = Size(fCarriedInCount) * rb;
  }
  d->image.planes[0] = d->lockedAddress ? d->lockedAddress + offset : nullptr;
  if (rb > 0) {
    // Partly used rows count as used. With rows of 600, an offset of 1500 uses 3; of 10 rows 7 are
    // free, and a request for 9 is cut to 7.
    const SInt64 used = (offset + rb - 1) / rb;
    const SInt64 free = std::max<SInt64>(0, d->rows - used);
    if (SInt64(Height(info->requested)) > free) info->requested.bottom = info->requested.top + SInt32(free);
  }
  return 1;
}

// ---- Buffers --------------------------------------------------------------------

SInt16 BaseModule::updateBufferReq(BufferReq* req, SInt16 use, Size size, Size minimum) {
  if (!req) return TestRetVal(kSSEQParamErr);
  // Takes the larger value each time, so after passing through the chain the request meets the
  // greatest need instead of the sum.
  req->use = std::max(req->use, use);
  req->unitSize = std::max({req->unitSize, size, minimum});
  req->minimumSize = std::max(req->minimumSize, minimum);
  return 1;
}

// Work space is added up, unlike the shared buffers above.
SInt16 BaseModule::updateWorkBufferReq(Size* total, Size bytes) {
  if (!total) return TestRetVal(kSSEQParamErr);
  *total += bytes;
  return 1;
}

void BaseModule::lockXactionDescs() {
  if (fOwnDesc) HLock(reinterpret_cast<Handle>(fOwnDesc));
  if (fOutDesc) HLock(reinterpret_cast<Handle>(fOutDesc));
}

void BaseModule::unlockXactionDescs() {
  if (fOwnDesc) HUnlock(reinterpret_cast<Handle>(fOwnDesc));
  if (fOutDesc) HUnlock(reinterpret_cast<Handle>(fOutDesc));
}

// ---- Progress --------------------------------------------------------------------

namespace {
UInt32 Weighted(SInt64 rows, UInt32 weight) {
  // Multiplied in 64 bits and capped, so a large job can't wrap round to a small total. Negative
  // heights count as 0.
  const SInt64 w = std::max<SInt64>(0, rows) * SInt64(weight);
  return UInt32(std::min<SInt64>(w, std::numeric_limits<UInt32>::max()));
}
}  // namespace

SInt16 BaseModule::add2TotalWeight(ProgBase* progress, const LONGRECT* rect) {
  return add2TotalWeight(progress, rect ? SInt64(Height(*rect)) : 0);
}

SInt16 BaseModule::add2TotalWeight(ProgBase* progress, SInt64 rows) {
  if (progress && fWeight) progress->add2TotalWeight(Weighted(rows, fWeight));
  return 1;
}

SInt16 BaseModule::updateProgBar(ProgBase* progress, LONGRECT* rect, IMAGEBUF* image) {
  // A weight of 0 takes the module out of the progress display, and then the test for a stop by
  // the user is skipped too.
  if (!progress || !fWeight) return 1;
  progress->update(Weighted(rect ? Height(*rect) : 0, fWeight), rect, image);
  return progress->testAbort(1) == 1 ? kSSEQUserStopErr : 1;
}

SInt16 BaseModule::updateProgBar(ProgBase* progress, SInt64 rows) {
  if (!progress || !fWeight) return 1;
  progress->update(Weighted(rows, fWeight), nullptr, nullptr);
  return progress->testAbort(1) == 1 ? kSSEQUserStopErr : 1;
}

// ---- Carried rows ---------------------------------------------------------------

SInt16 BaseModule::writeSaveLines(LONGRECT* rect, SaveBase** store, long* width, long* height, IMAGEBUF* image) {
  if (!rect || !store || !width || !height || !image) return TestRetVal(kSSEQParamErr);
  *width = Width(*rect);
  *height = Height(*rect);
  // An empty rectangle leaves the store as it was and still reports its width and height.
  if (*width <= 0 || *height <= 0) return 0;
  SSM_DisposeSmartSave(store);
  *store = SSM_NewSmartSave(3, image->depth, image->format, *width, *height, 0);
  // A store that can't be made isn't treated as an error: both sizes become 0, and the caller must
  // take them as nothing saved.
  if (!*store) {
    *width = *height = 0;
    return 0;
  }
  // The rows are kept from the origin of the store, wherever they lay in the image.
  LONGRECT storeRect{0, 0, SInt32(*width), SInt32(*height)};
  return MemoryResult((*store)->write(image, rect, &storeRect));
}

SInt16 BaseModule::readInSavedLines(UInt8** rows) {
  XactionDesc* d = own();
  if (!d || !fCarriedIn || fCarriedInCount <= 0) return 0;
  lockXactionDescs();
  d = own();
  // Steps back over the space that setUpContinueInXaction left, so the carried rows end exactly
  // where the new ones begin. The plane stays there afterwards, and image and carried rows read as
  // one piece.
  d->image.planes[0] -= Size(fCarriedInCount) * d->image.rowBytes;
  LONGRECT r{0, 0, d->image.width, SInt32(fCarriedInCount)};
  const SInt16 status = MemoryResult(fCarriedIn->read(&d->image, &r, &r));
  if (rows) *rows = reinterpret_cast<UInt8*>(d->image.planes[0]);
  unlockXactionDescs();
  return status;
}

// The counterpart for the output: carried rows go to the start of the plane, which isn't moved.
// The address returned is that of the first row after them.
SInt16 BaseModule::readOutSavedLines(UInt8** rows) {
  XactionDesc* o = out();
  if (!o || !fCarriedOut || fCarriedOutCount <= 0) return 0;
  lockXactionDescs();
  o = out();
  LONGRECT r{0, 0, o->image.width, SInt32(fCarriedOutCount)};
  const SInt16 status = MemoryResult(fCarriedOut->read(&o->image, &r, &r));
  if (rows) *rows = reinterpret_cast<UInt8*>(o->image.planes[0] + Size(fCarriedOutCount) * o->image.rowBytes);
  unlockXactionDescs();
  return status;
}

// ---- Estimates -----------------------------------------------------------------

SInt16 BaseModule::doEstimateDim(const UISB* uisb, const UIPB* uipb, long* width, long* height) {
  // Without both blocks the sizes are left untouched, so the caller has to preset them.
  if (!uisb || !uipb) return 0;
  const UInt32 res = uisb->u32(uisb::kResolution);
  if (width) *width = InterUnits2Pixels(res, uisb->s32(uisb::kOutputWidth));
  if (height) *height = InterUnits2Pixels(res, uisb->s32(uisb::kOutputHeight));
  return 1;
}

Size BaseModule::doEstimateChannelSize(const UISB* uisb, const UIPB* uipb) {
  long w = 0, h = 0;
  // An unknown size gives 0, and the buffer request then falls back on its minimum.
  if (!doEstimateDim(uisb, uipb, &w, &h)) return 0;
  SInt16 depth = 0, format = 0;
  UISB2IPDepthFormat(uisb->s16(uisb::kBitsPerChannel), uisb->s16(uisb::kImageType), &depth, &format);
  // Measured in both orientations, because padding each row to 4 bytes makes them differ. At 3
  // bytes a pixel, 5 by 3 takes 3 rows of 16, or 48 bytes; turned, it takes 5 rows of 12, or 60.
  const Size upright = pipeline::CheckedProduct(IP2_Pixels2Bytes(depth, format, kRowBytesRequest4, SInt32(w)), h);
  const Size turned = pipeline::CheckedProduct(IP2_Pixels2Bytes(depth, format, kRowBytesRequest4, SInt32(h)), w);
  return std::max(upright, turned);
}

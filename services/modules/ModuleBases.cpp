// SPDX-License-Identifier: GPL-3.0-or-later
// The intermediate module bases: transfer, transform, info, image-data,
// input and output modules.
#include <servicore/BufferManager.h>
#include <servicore/ModuleBases.h>
#include <servicore/SequenceUtils.h>

#include "PacketArgs.h"

#include <pixelmill/ExtractBits.h>
#include <toolbox/Time.h>

#include <algorithm>

namespace {

using pipeline::Arg;
using pipeline::LayoutOf;

// Stamps of image-information passes: the tick count, made strictly
// increasing so that two passes within one tick never share a stamp.
UInt32 NextStamp() {
  static UInt32 last = 0;
  // The first stamp is at least 1, which leaves 0 free to mark a layout that no pass has filled;
  // InputModule::doPostBufferInfo tests for it. With last at 500 and the tick count still 500, the
  // result is 501.
  last = std::max(TickCount(), last + 1);
  return last;
}

}  // namespace

// ---- TransferModule ------------------------------------------------------------

TransferModule::TransferModule(const ModuleDesc* entry, KVsaNode** node) : BaseModule(entry, node) { fWeight = 1; }

void TransferModule::prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) {
  BaseModule::prepareEntry(p, pre, forward, post);
  if (p->action == kActContinue) *pre = AsPre(&TransferModule::doPreContinue);
}

// Keeps pointers to the two settings blocks, not copies, so both must stay alive while later steps
// such as SettingModule::doPreStart read them.
SSEQPacket* TransferModule::doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  BaseModule::doPreScanParams(p, spare, result);
  fUISB = Arg<UISB>(p->data);
  fUIPB = Arg<UIPB>(p->data2);
  return p;
}

SSEQPacket* TransferModule::doPreContinue(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  result = setUpContinueInXaction(Arg<SSEQContinueInfo>(p->data));
  return p;
}

// Settles the row length of this module's output and writes it to both the exchange and the output
// descriptor, so that the two agree.
SInt16 TransferModule::doPostImageInfo(SSEQPacket* p) {
  auto* x = Arg<ImageInfoExchange>(p->data);
  if (!x) return TestRetVal(kSSEQParamErr);
  // A width of -1 means no size was asked for, so both dimensions come from the answer; later
  // passes then keep them.
  if (fRequested.width == -1) {
    fRequested.width = x->result.width;
    fRequested.height = x->result.height;
  }
  if (XactionDesc* o = out()) {
    if (fRequested.rowBytes <= 0) {
      // A negative fRequested.rowBytes is itself an alignment request and is passed on as it is;
      // zero falls back to alignment to 4. An 8-bit grey row of 101 pixels then takes 104 bytes.
      const SInt32 request = fRequested.rowBytes < 0 ? fRequested.rowBytes : kRowBytesRequest4;
      const Size computed = IP2_Pixels2Bytes(IP2_GetTrueBufferDepth(&o->image), o->image.format, request,
                                             x->result.width);
      // In a shared buffer a longer row is not adopted, since stretched rows would run over ones
      // not yet read: with 300 bytes coming in, 304 is ignored and 296 taken. Separate buffers
      // take the computed length either way.
      const bool sameBuffer = own() && o->bufferRef == own()->bufferRef;
      if (!sameBuffer || computed < x->result.rowBytes) x->result.rowBytes = SInt32(computed);
    } else {
      x->result.rowBytes = fRequested.rowBytes;
    }
    o->image.rowBytes = x->result.rowBytes;
  }
  return BaseModule::doPostImageInfo(p);
}

// Shapes the output to the strip that came back before the pixels are handled. A negative result
// ends the step; otherwise the base's result replaces it.
SInt16 TransferModule::doPostContinue(SSEQPacket* p) {
  XactionDesc* o = out();
  auto* info = Arg<SSEQContinueInfo>(p->data);
  if (!o) return TestRetVal(kSSEQNoOutputErr);
  if (!info) return TestRetVal(kSSEQParamErr);
  const LONGRECT& r = info->returned;
  o->image.width = r.right - r.left;
  o->image.height = r.bottom - r.top;
  // A disabled module still has to deliver its strip, so the qualified call goes past any override
  // and runs the plain copy.
  SInt16 result = isModuleEnable() ? doProcessing(p) : TransferModule::doProcessing(p);
  if (result >= 0) result = BaseModule::doPostContinue(p);
  return TestRetVal(result);
}

SInt16 TransferModule::doProcessing(SSEQPacket* p) {
  XactionDesc* d = own();
  XactionDesc* o = out();
  const auto* info = Arg<SSEQContinueInfo>(p->data);
  if (!d || !o || !info) return 0;
  // With the same address and stride the strip is already in place. A different stride still needs
  // the copy, because the rows after the first start elsewhere.
  if (d->image.planes[0] == o->image.planes[0] && d->image.rowBytes == o->image.rowBytes) return 1;
  const LONGRECT& r = info->returned;
  // The buffers hold just the strip, so the copy starts at the origin: returned rows 40 to 56
  // become rows 0 to 16.
  const LONGRECT strip{0, 0, r.right - r.left, r.bottom - r.top};
  lockXactionDescs();
  const SInt16 status = SInt16(IPExtractBits(&own()->image, &out()->image, &strip, &strip));
  unlockXactionDescs();
  return TestRetVal(status);
}

// ---- TransformModule ------------------------------------------------------------

TransformModule::TransformModule(const ModuleDesc* entry, KVsaNode** node) : TransferModule(entry, node) {}

void TransformModule::prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) {
  TransferModule::prepareEntry(p, pre, forward, post);
}

// Adopts the answered size and row length as they are and goes straight to BaseModule, so
// TransferModule's row computation and fRequested play no part.
SInt16 TransformModule::doPostImageInfo(SSEQPacket* p) {
  const auto* x = Arg<ImageInfoExchange>(p->data);
  if (!x) return TestRetVal(kSSEQParamErr);
  if (XactionDesc* o = out()) {
    o->image.rowBytes = x->result.rowBytes;
    o->image.width = x->result.width;
    o->image.height = x->result.height;
  }
  return BaseModule::doPostImageInfo(p);
}

// ---- InfoModule ------------------------------------------------------------------

InfoModule::InfoModule(const ModuleDesc* entry, KVsaNode** node) : BaseModule(entry, node) {}

void InfoModule::prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) {
  BaseModule::prepareEntry(p, pre, forward, post);
  // Has to be read before the forward handler is set below, which hides that the base wanted the
  // request to stop here.
  const bool stops = !*forward;
  *forward = &BaseModule::callModule;
  switch (p->action) {
    case kActInit:
    case kActTerm: break;
    case kActObject:
      if ((p->objectType >= kObjScanParams && p->objectType <= kObjUnlockBuffer) ||
          (p->objectType >= kObjBypassBuffer && p->objectType <= 14))
        *pre = nullptr;
      // An untyped request passes an info module whatever it answered, so a
      // neighbour asking who follows finds the next module that processes.
      // One addressed to its type that stops at any module stops here too:
      // otherwise every later module of the type answers over it, and an
      // identity query over several taps finds only the farthest.
      if (stops && *pre && p->moduleType != 0) *forward = nullptr;
      break;
    // Other actions merely pass through; a subclass that wants a handler must put it back after
    // this call, as ImageDataModule does for kActContinue.
    default:
      *pre = nullptr;
      *post = nullptr;
      break;
  }
}

// One handle from the packet serves as both own and output descriptor, so the module sees its
// neighbour's image without a buffer of its own. p->data stays set, and the handle travels on.
SSEQPacket* InfoModule::doPreInit(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  releaseOwnDesc();  // its own the first time; a borrowed one is only forgotten
  fOwnDesc = fOutDesc = reinterpret_cast<XactionDescHdl>(p->data);
  fOwnBorrowed = true;
  result = 1;
  return p;
}

// The borrowed handle is dropped before the base runs, so the base finds no descriptor here to
// release.
SSEQPacket* InfoModule::doPreTerm(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  fOwnDesc = fOutDesc = nullptr;
  fOwnBorrowed = false;
  return BaseModule::doPreTerm(p, spare, result);
}

// ---- ImageDataModule ------------------------------------------------------------

ImageDataModule::ImageDataModule(const ModuleDesc* entry, KVsaNode** node) : InfoModule(entry, node) {}

void ImageDataModule::prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) {
  InfoModule::prepareEntry(p, pre, forward, post);
  if (p->action == kActContinue) *post = &BaseModule::doPostContinue;
}

SInt16 ImageDataModule::doPostContinue(SSEQPacket* p) {
  const auto* info = Arg<SSEQContinueInfo>(p->data);
  const XactionDesc* d = own();
  if (!fCallback || !info || !d) return 0;
  fCallback(fCallbackValue, d->startRect, info->returned, d->image);
  return 1;
}

// ---- InputModule -------------------------------------------------------------------

InputModule::InputModule(const ModuleDesc* entry, KVsaNode** node) : BaseModule(entry, node) {
  fBufferUse = kNoInputBuffer;
}

// Requests end at this module, so the forward handler is cleared for each action. The four buffer
// requests also lose their pre handler, as doPreInit sets up an output descriptor and no input
// one.
void InputModule::prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) {
  BaseModule::prepareEntry(p, pre, forward, post);
  *forward = nullptr;
  if (p->action == kActObject &&
      (p->objectType == kObjBuffers || p->objectType == kObjUnbuffers || p->objectType == kObjLockBuffer ||
       p->objectType == kObjUnlockBuffer))
    *pre = nullptr;
}

SSEQPacket* InputModule::doPreInit(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  // The first module has no input buffer; initialising it again is the same.
  clearRunState();
  releaseOwnDesc();
  fOutDesc = reinterpret_cast<XactionDescHdl>(p->data);
  p->data = 0;
  result = 1;
  return p;
}

// Copies fInput to the output descriptor and, under a fresh stamp, to the buffer's layout record,
// so fInput must be filled beforehand.
SInt16 InputModule::doPostImageInfo(SSEQPacket* p) {
  auto* x = Arg<ImageInfoExchange>(p->data);
  if (!x) return TestRetVal(kSSEQParamErr);
  x->stamp = NextStamp();
  XactionDesc* o = out();
  if (!o) return TestRetVal(kSSEQParamErr);
  o->image.rowBytes = fInput.rowBytes;
  // Whole rows that fit, rounded down: 64000 bytes at 300 per row give 213. The test keeps a zero
  // row length from dividing.
  o->rows = fInput.rowBytes > 0 ? o->bufferSize / fInput.rowBytes : 0;
  o->rowWidth = fInput.width;
  o->jobRect = LONGRECT{0, 0, fInput.width, fInput.height};
  if (BufferLayoutRec* layout = o->bufferRef ? LayoutOf(o->bufferRef) : nullptr) {
    layout->width = fInput.width;
    layout->height = fInput.height;
    layout->rowBytes = fInput.rowBytes;
    layout->stamp = x->stamp;
  }
  return BaseModule::doPostImageInfo(p);
}

// Answers from the layout record in the buffer, not from fInput. It refuses when the pixel size is
// zero, the buffer carries no record or the stamp is still 0.
SInt16 InputModule::doPostBufferInfo(SSEQPacket* p) {
  auto* x = Arg<BufferInfoExchange>(p->data);
  XactionDesc* o = out();
  const BufferLayoutRec* layout = o && o->pixelSize && o->bufferRef ? LayoutOf(o->bufferRef) : nullptr;
  if (!x || !layout || layout->stamp == 0) return TestRetVal(kSSEQNotSupportedErr);
  x->info = ImageInfo{layout->width, layout->height, layout->rowBytes};
  x->stamp = layout->stamp;
  o->image.rowBytes = layout->rowBytes;
  o->rowWidth = layout->width;
  o->rows = layout->rowBytes > 0 ? o->bufferSize / layout->rowBytes : 0;
  return TestRetVal(1);
}

// ---- OutputModule -----------------------------------------------------------------

OutputModule::OutputModule(const ModuleDesc* entry, KVsaNode** node) : BaseModule(entry, node) {
  fBufferUse = kInPlace;
}

void OutputModule::prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) {
  BaseModule::prepareEntry(p, pre, forward, post);
  if (p->action == kActContinue) *pre = AsPre(&OutputModule::doPreContinue);
}

SSEQPacket* OutputModule::doPreInit(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  // Zeroed before the base call, so that the base finds no descriptor in the packet to take as
  // this module's output.
  p->data = 0;
  return BaseModule::doPreInit(p, spare, result);
}

SSEQPacket* OutputModule::doPreFinish(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  result = 1;
  return p;
}

SSEQPacket* OutputModule::doPreBypassBuffer(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  // An earlier refusal is forgotten before the base handles the new request, so a stale flag
  // cannot decide it.
  fStateFlags &= ~kBypassRefused;
  return BaseModule::doPreBypassBuffer(p, spare, result);
}

SSEQPacket* OutputModule::doPreContinue(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  result = setUpContinueInXaction(Arg<SSEQContinueInfo>(p->data));
  return p;
}

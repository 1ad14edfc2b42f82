// SPDX-License-Identifier: GPL-3.0-or-later
// Memory input ('mim ') and memory output ('mom '): rows the caller placed
// in a shared buffer, and the description of the last buffer handed back.
#include <servicore/BufferManager.h>
#include <servicore/IOModules.h>
#include <servicore/SequenceUtils.h>

#include "PacketArgs.h"

namespace {

using pipeline::Arg;
using pipeline::LayoutOf;

}  // namespace

// Answers pipeline packets for rows that already lie in a shared buffer. On the input side,
// prepareEntry lets the base class choose handlers and then puts its own pre-handler in place for
// a few packets. Those handlers answer from the packet itself or from the buffer layout reached
// through out(). The output side copies the image description of its own buffer into the packet
// after a continue.
MemInModule::MemInModule(const ModuleDesc* entry, KVsaNode** node) : InputModule(entry, node) {}

// The base call comes first, because it could otherwise overwrite the handlers chosen here.
void MemInModule::prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) {
  InputModule::prepareEntry(p, pre, forward, post);
  if (p->action == kActContinue) *pre = AsPre(&MemInModule::doPreContinue);
  if (p->action != kActObject) return;
  if (p->objectType == kObjResolution || p->objectType == kObjDeviceRes) *pre = AsPre(&MemInModule::doPreResolution);
  if (p->objectType == kObjMaxOutputDepth) *pre = AsPre(&MemInModule::doPreMaxOutputDepth);
}

SSEQPacket* MemInModule::doPreImageInfo(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  result = TestRetVal(kSSEQNotSupportedErr);  // the geometry comes from buffer information
  return p;
}

SSEQPacket* MemInModule::doPreStart(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  result = 1;
  return p;
}

SSEQPacket* MemInModule::doPreFinish(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  result = 1;
  return p;
}

SSEQPacket* MemInModule::doPreContinue(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  auto* info = Arg<SSEQContinueInfo>(p->data);
  if (!info) {
    result = TestRetVal(kSSEQParamErr);
    return p;
  }
  // The whole requested rectangle is granted at once, since the rows are already in memory.
  // Without an out() description only the size is left unrecorded.
  info->returned = info->requested;
  if (XactionDesc* o = out()) {
    o->image.height = info->requested.bottom - info->requested.top;
    o->image.width = info->returned.right - info->returned.left;
  }
  result = 1;
  return p;
}

SSEQPacket* MemInModule::doPreResolution(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  const BufferLayoutRec* layout = LayoutOf(out());
  // With no layout or no place for the answer, result keeps the value it came in with.
  if (!layout || !p->data2) return p;
  *Arg<SInt16>(p->data2) = layout->resolution;
  result = 1;
  return p;
}

SSEQPacket* MemInModule::doPreMaxOutputDepth(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  const BufferLayoutRec* layout = LayoutOf(out());
  if (!layout || !p->data2) return p;
  SInt16 depth = layout->bitsPerPixel;
  // bitsPerPixel counts all channels together, while the answer is per channel: 48 bits of
  // kIBFormatcrgb give 16, and 32 bits of CMYK give 8. Depths up to 16 pass unchanged.
  if (depth > 16) {
    if (layout->pixelFormat == kIBFormatcrgb || layout->pixelFormat == kIBFormatLAB) depth /= 3;
    if (layout->pixelFormat == kIBFormatCMYK) depth /= 4;
  }
  *Arg<SInt16>(p->data2) = depth;
  result = 1;
  return p;
}

MemOutModule::MemOutModule(const ModuleDesc* entry, KVsaNode** node) : OutputModule(entry, node) {
  fBufferUse = kInPlace;
}

void MemOutModule::prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) {
  OutputModule::prepareEntry(p, pre, forward, post);
}

SInt16 MemOutModule::doPostContinue(SSEQPacket* p) {
  auto* info = Arg<SSEQContinueInfo>(p->data);
  if (info && own()) info->image = own()->image;
  return 1;
}

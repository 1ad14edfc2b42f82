// SPDX-License-Identifier: GPL-3.0-or-later
// The rotation module: the job's quarter turns over a whole image pulled on
// the first continue step, handed out band by band afterwards.
#include <servicore/RotateModule.h>
#include <servicore/SequenceUtils.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UISB.h>

#include "PacketArgs.h"
#include "ModuleGeometry.h"

#include <algorithm>
#include <cmath>
#include <new>

using modules::Height;
using modules::RowBytes4;
using modules::Width;
using pipeline::Arg;

namespace {

// Rotates by taking in the entire image before the first answer, since the first rows of a quarter
// turn need pixels from every source line. doPreScanParams settles the angle, and negotiate the
// strip height and the turned size. doPreContinue then asks for the first strip, doRotate fetches
// the rest and feeds a RotateBlockMgr, and handOutBand serves this and later continues.
// fUpstreamPending and fRotationPending mark the steps still to come until reset sets them again.
// Without a usable angle, packets take the TransformModule route.
constexpr long kDefaultBlockKilobytes = 1024;

}  // namespace

SInt16 GetRotateFormat(SInt16 depth) {
  switch (depth) {
    case 8: case 24: case 30: case 32: case 36: case 48: return 1;
    default: return 0;
  }
}

RotateModule::RotateModule(const ModuleDesc* entry, KVsaNode** node) : TransformModule(entry, node) {
  fBufferUse = kOwnOutputBuffer;
  fWeight = 12;
}

RotateModule::~RotateModule() {
  IPRotateFinish(&fRot);
  delete fManager;
}

void RotateModule::reset() {
  IPRotateFinish(&fRot);
  // The manager keeps a pointer to fRot, so it has to go before fRot is overwritten below.
  delete fManager;
  fManager = nullptr;
  // What the scan parameters decided stays for the next run of the sequence.
  ROTATEINFO job{};
  job.angle = fRot.angle;
  job.srcOrder = fRot.srcOrder;
  job.srcImage.depth = job.dstImage.depth = fRot.srcImage.depth;
  job.srcImage.format = job.dstImage.format = fRot.srcImage.format;
  fRot = job;
  fUpstreamPending = fRotationPending = 1;
}

void RotateModule::prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) {
  TransformModule::prepareEntry(p, pre, forward, post);
  // After the first strip was requested, later continues are answered from the rotated blocks and
  // must not reach upstream. With an unusable angle the flag stays set, so those continues are
  // still forwarded.
  if (p->action == kActContinue && !fUpstreamPending) *forward = nullptr;
}

bool RotateModule::isModuleEnable() { return (fStateFlags & kEnabled) != 0 && fAngleUsable; }

long RotateModule::blockKilobytes() const {
  long kilobytes = 0;
  // A missing key, a value that is not a string and text without a leading number, which is read
  // as 0, all end at the default.
  if (!SQUTILGetParameterFromPList(CFSTR(kRotateBlockSizeKey), &kilobytes, nullptr, 0) || kilobytes < 1)
    kilobytes = kDefaultBlockKilobytes;
  return kilobytes;
}

// ---- Scan parameters and geometry ---------------------------------------------------

SSEQPacket* RotateModule::doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  TransformModule::doPreScanParams(p, spare, result);
  fRot.srcOrder = 1;
  const SInt16 angle = fUISB ? fUISB->s16(uisb::kRotation) : 0;
  // Angles are kept within one turn, so that 360 and -90 mean what they say.
  fRot.angle = SInt16(((angle % 360) + 360) % 360);
  if (fRot.angle == 0 || fRot.angle % 90 != 0) {
    fAngleUsable = 0;
    // 0 and 360 are valid and just leave the module without work, while an angle such as 45 is an
    // error.
    result = angle % 90 != 0 ? TestRetVal(kRotateAngleErr) : 1;
    return p;
  }
  fAngleUsable = 1;
  // fUISB cannot be null here: without it the angle is 0 and the method has already returned.
  UISB2IPDepthFormat(fUISB->s16(uisb::kBitsPerChannel), fUISB->s16(uisb::kImageType), &fJobDepth, &fJobFormat);
  fRot.srcImage.depth = fRot.dstImage.depth = fJobDepth;
  fRot.srcImage.format = fRot.dstImage.format = GetRotateFormat(fJobDepth);
  return p;
}

SSEQPacket* RotateModule::doPreBufferReq(SSEQPacket* p, SSEQPacket*, SInt16&) { return p; }

SSEQPacket* RotateModule::doPreImageInfo(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  if (!fAngleUsable) return TransformModule::doPreImageInfo(p, spare, result);
  auto* x = Arg<ImageInfoExchange>(p->data);
  if (!x) {
    result = TestRetVal(kSSEQParamErr);
    return p;
  }
  fRequested = x->request;
  result = 1;
  return p;
}

SSEQPacket* RotateModule::doPreBufferInfo(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  if (!fAngleUsable) return TransformModule::doPreBufferInfo(p, spare, result);
  if (auto* x = Arg<BufferInfoExchange>(p->data)) fRequested = x->info;
  result = 1;
  return p;
}

SInt16 RotateModule::negotiate(ImageInfo* answer) {
  const XactionDesc* d = own();
  const XactionDesc* o = out();
  if (!d || !o) return 0;
  // Upstream left the row bytes to this buffer: they are those the start
  // will give it.
  if (answer->rowBytes <= 0) answer->rowBytes = RowBytes4(IP2_GetTrueBufferDepth(&d->image), d->image.format, answer->width);
  if (answer->rowBytes <= 0) return 0;
  fInput = *answer;
  fRot.srcImage.width = answer->width;
  fRot.srcImage.height = answer->height;
  fRot.srcImage.rowBytes = answer->rowBytes;
  // As many lines as the input buffer holds, at most the image: 1,000,000 bytes at 3000 bytes per
  // row give 333.
  fLinesPerStrip = SInt32(std::min<Size>(d->bufferSize / answer->rowBytes, answer->height));
  fRot.srcRect = LONGRECT{0, 0, answer->width, fLinesPerStrip};
  // Trial strips, one line shorter each time, until the rotated strip fits
  // the output buffer.
  for (;;) {
    if (fLinesPerStrip <= 0) return 0;
    fRot.dstRect = LONGRECT{};
    fRot.srcBlockBytes = 0;
    if (!IPRotateNegotiate(&fRot)) return 0;
    // A strip of n lines turned by 90 or 270 degrees is n pixels wide and as high as the source is
    // wide, so dropping a line makes the turned rows shorter rather than fewer.
    const Size need = Size(Height(fRot.dstRect)) * RowBytes4(fRot.dstImage.depth, Width(fRot.dstRect));
    if (need <= o->bufferSize) break;
    // A rejected trial is closed before the next one, while the accepted negotiation stays open in
    // fRot until reset or the destructor finishes it.
    IPRotateFinish(&fRot);
    --fLinesPerStrip;
    fRot.srcRect.bottom = fLinesPerStrip;
  }
  fOutWidth = fRot.dstImage.width;
  fOutHeight = fRot.dstImage.height;
  fOutRowBytes = RowBytes4(fJobDepth, fJobFormat, fOutWidth);
  *answer = ImageInfo{fOutWidth, fOutHeight, fOutRowBytes};
  return 1;
}

SInt16 RotateModule::takeAnswer(ImageInfo* answer, bool capHeight) {
  // A width of -1 stands for no particular request, so the upstream size is taken over before it
  // can serve as the height limit below.
  if (fRequested.width == -1) {
    fRequested.width = answer->width;
    fRequested.height = answer->height;
  }
  if (!fAngleUsable) {
    fInput = *answer;
    return 1;
  }
  if (capHeight && answer->height > fRequested.height) answer->height = fRequested.height;
  return negotiate(answer);
}

SInt16 RotateModule::doPostImageInfo(SSEQPacket* p) {
  auto* x = Arg<ImageInfoExchange>(p->data);
  if (!x) return TestRetVal(kSSEQParamErr);
  if (!takeAnswer(&x->result, false)) return 0;
  return TransformModule::doPostImageInfo(p);
}

SInt16 RotateModule::doPostBufferInfo(SSEQPacket* p) {
  auto* x = Arg<BufferInfoExchange>(p->data);
  if (!x) return TestRetVal(kSSEQParamErr);
  if (!takeAnswer(&x->info, true)) return 0;
  return TransformModule::doPostBufferInfo(p);
}

// ---- Continue ---------------------------------------------------------------------

SInt16 RotateModule::setUpContinueInXaction(SSEQContinueInfo* info) {
  if (!fAngleUsable) return TransformModule::setUpContinueInXaction(info);
  XactionDesc* d = own();
  if (!d || !info) return TestRetVal(kSSEQParamErr);
  // Carried-in rows stay at the front of the buffer. With room for 300 rows and 20 carried in, new
  // data starts at row 20 and at most 280 lines are requested.
  d->image.planes[0] = d->lockedAddress ? d->lockedAddress + Size(fCarriedInCount) * d->image.rowBytes : nullptr;
  if (d->image.rowBytes > 0) {
    const SInt64 free = std::max<SInt64>(0, d->rows - fCarriedInCount);
    if (Height(info->requested) > free) info->requested.bottom = info->requested.top + SInt32(free);
  }
  return 1;
}

SSEQPacket* RotateModule::doPreContinue(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  if (!fAngleUsable) return TransformModule::doPreContinue(p, spare, result);
  auto* info = Arg<SSEQContinueInfo>(p->data);
  if (!info) {
    result = TestRetVal(kSSEQParamErr);
    return p;
  }
  // doRotate reuses this copy of the packet to pull the remaining strips, changing only its data
  // pointer.
  fSavedContinue = *p;
  fSavedRequest = info->requested;
  result = 1;
  if (fUpstreamPending) {
    fUpstreamPending = 0;
    // Strips of no lines would never bring the image in.
    if (fLinesPerStrip <= 0) {
      result = TestRetVal(kRotateErr);
      return p;
    }
    info->requested = LONGRECT{0, 0, fRot.srcImage.width, fLinesPerStrip};
    result = setUpContinueInXaction(info);
  }
  return p;
}

SInt16 RotateModule::doProcessing(SSEQPacket* p) {
  if (fRotationPending) {
    // Cleared before the work, so that a failed rotation is not started again by the next
    // continue.
    fRotationPending = 0;
    return doRotate(p);
  }
  return handOutBand(p);
}

SInt16 RotateModule::handOutBand(SSEQPacket* p) {
  auto* info = Arg<SSEQContinueInfo>(p->data);
  XactionDesc* o = out();
  if (!fManager || !o || !info) return TestRetVal(kRotateErr);
  o->image.width = fOutWidth;
  o->image.rowBytes = fOutRowBytes;
  // planes[0] may already point past the start of the buffer, and only the bytes behind it are
  // free. The limit keeps the room within the SInt32 that GetRotatedChunk takes.
  const Size used = o->lockedAddress && o->image.planes[0] ? Size(o->image.planes[0] - o->lockedAddress) : 0;
  const SInt32 room = SInt32(std::min<Size>(o->bufferSize - used, 0x7FFFFFFF));
  const SInt16 result = fManager->GetRotatedChunk(&o->image, &info->returned, room);
  if (result == 1) o->image.height = Height(info->returned);
  return TestRetVal(result == 1 ? SInt16(1) : SInt16(kRotateErr));
}

SInt16 RotateModule::doRotate(SSEQPacket* p) {
  auto* info = Arg<SSEQContinueInfo>(p->data);
  XactionDesc* d = own();
  if (!info || !d) return TestRetVal(kSSEQParamErr);
  fManager = new (std::nothrow) RotateBlockMgr;
  if (!fManager) return TestRetVal(kRotateErr);
  const Size blockBytes = Size(blockKilobytes()) * 1024;
  const Size pixelBytes = std::max<Size>(1, IP2_Pixels2Bytes(d->image.depth, d->image.format, 1, 1));
  // The largest even side whose square fits the block size: 1024 KB at 3 bytes per pixel are
  // 349525 pixels, the root is cut to 591 and the side becomes 590.
  const SInt16 side = SInt16(SInt32(std::sqrt(double(blockBytes / pixelBytes))) & ~1);
  SInt16 result = side > 0 ? fManager->Init(&fRot, side) : SInt16(kRotateErr);
  const SInt32 height = fRot.srcImage.height;
  LONGRECT got = info->returned;
  // The first strip came with the packet itself. A strip reaching past the image height leaves the
  // loop unsent, and WaitRotationToBeFinished then fails because blocks are missing.
  while (result == 1 && got.bottom <= height) {
    result = fManager->SendChunkToRotate(&d->image, got);
    if (result != 1 || got.bottom >= height) break;
    fContinue = SSEQContinueInfo{};
    // The last request is cut at the image height: after three strips of 333 lines, an image of
    // 1000 lines has one line left to ask for.
    fContinue.requested = LONGRECT{got.left, got.bottom, got.right, std::min(got.bottom + fLinesPerStrip, height)};
    setUpContinueInXaction(&fContinue);
    fSavedContinue.data = reinterpret_cast<std::intptr_t>(&fContinue);
    result = callModule(&fSavedContinue);
    // A strip without new lines would repeat for ever.
    if (result == 1 && fContinue.returned.bottom <= got.bottom) result = kRotateErr;
    got = fContinue.returned;
  }
  if (result == 1) {
    result = fManager->WaitRotationToBeFinished();
    if (result >= 0 && out()) return handOutBand(p);
  }
  // A stop by the user keeps its own code so that TestRetVal stays silent; other failures,
  // including the 0 from the block manager, become kRotateErr.
  if (result != kSSEQUserStopErr && result != 1) result = kRotateErr;
  return TestRetVal(result);
}

SSEQPacket* RotateModule::doPreFinish(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  // Carried-in data is given up together with its count, since setUpContinueInXaction would
  // otherwise still skip that many rows.
  if (fAngleUsable && fCarriedIn) {
    SSM_DisposeSmartSave(&fCarriedIn);
    fCarriedInCount = 0;
  }
  reset();
  return TransformModule::doPreFinish(p, spare, result);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The scale module: one factor from the job's frame and output size, the
// whole input pulled into the input buffer, one IPScaleBits call.
#include <servicore/ScaleModule.h>
#include <servicore/SequenceUtils.h>
#include <servicore/UISB.h>

#include "PacketArgs.h"
#include "ModuleGeometry.h"

#include <pixelmill/ScaleBits.h>
#include <utilkit/Units.h>

using modules::AtOrigin;
using modules::Height;
using modules::RowBytes4;
using pipeline::Arg;

// Maps between input and output pixels with a factor and a frame origin, and produces the complete
// output in one step. doPreScanParams must come first, because the rectangle, size and point
// conversions use its factor and some divide by it. On a continue, doPreContinue replaces the
// caller's request with the full input rectangle, and doProcessing pulls what is still missing
// into the same buffer before it scales. Requests are thus converted on the way upstream, and
// answers are given in output size on the way back.
ScaleModule::ScaleModule(const ModuleDesc* entry, KVsaNode** node) : TransformModule(entry, node) {
  fBufferUse = kInPlace;
  fWeight = 3;
}

void ScaleModule::prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) {
  TransformModule::prepareEntry(p, pre, forward, post);
  // doPreJobRect overwrites the caller's rectangle, so this handler is needed to put it back
  // afterwards.
  if (p->action == kActJobRect) *post = AsPost(&ScaleModule::doPostJobRect);
}

// ---- Conversions -------------------------------------------------------------------

SInt32 ScaleModule::toOut(SInt32 c, SInt32 originOff) const { return SInt32(double(c - originOff) * fFactor + 0.5); }

// Undoes toOut in reverse order, scaling first and adding the origin last. Both round to whole
// pixels, so a round trip can drift: with factor 0.5 and no origin, 101 becomes 51 and comes back
// as 102.
SInt32 ScaleModule::toIn(SInt32 c, SInt32 originOn) const { return SInt32(double(c) / fFactor + 0.5) + originOn; }

// A nonzero origin measures input positions from the frame's corner, zero leaves the corner out.
// src and dst may be the same rectangle, because the new one is complete before it is stored.
SInt16 ScaleModule::in2OutRect(const LONGRECT* src, LONGRECT* dst, SInt16 origin) const {
  if (!src || !dst) return 0;
  const SInt32 x = origin ? fOriginX : 0, y = origin ? fOriginY : 0;
  *dst = LONGRECT{toOut(src->left, x), toOut(src->top, y), toOut(src->right, x), toOut(src->bottom, y)};
  return 1;
}

SInt16 ScaleModule::out2InRect(const LONGRECT* src, LONGRECT* dst, SInt16 origin) const {
  if (!src || !dst) return 0;
  const SInt32 x = origin ? fOriginX : 0, y = origin ? fOriginY : 0;
  *dst = LONGRECT{toIn(src->left, x), toIn(src->top, y), toIn(src->right, x), toIn(src->bottom, y)};
  return 1;
}

SInt16 ScaleModule::in2OutPoint(const LPoint* src, LPoint* dst, SInt16 origin) const {
  if (!src || !dst) return 0;
  *dst = LPoint{toOut(src->h, origin ? fOriginX : 0), toOut(src->v, origin ? fOriginY : 0)};
  return 1;
}

SInt16 ScaleModule::out2InPoint(const LPoint* src, LPoint* dst, SInt16 origin) const {
  if (!src || !dst) return 0;
  *dst = LPoint{toIn(src->h, origin ? fOriginX : 0), toIn(src->v, origin ? fOriginY : 0)};
  return 1;
}

void ScaleModule::calRequestImageInfo(ImageInfo* requested, ImageInfo* upstreamRequest) {
  if (!requested || !upstreamRequest) return;
  *upstreamRequest = *requested;
  // Only real sizes are converted; 0 and negative values such as -1 carry a meaning of their own
  // and pass unchanged.
  if (requested->width > 0) upstreamRequest->width = toIn(requested->width, 0);
  if (requested->height > 0) upstreamRequest->height = toIn(requested->height, 0);
}

// ---- Packets ------------------------------------------------------------------------

SSEQPacket* ScaleModule::doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  TransformModule::doPreScanParams(p, spare, result);
  if (!(fInitFlags & 1) || !fUISB) return p;
  const UISB& s = *fUISB;
  const LONGRECT frame = s.rect(uisb::kScanFrame);
  const SInt32 frameWidth = frame.right - frame.left, frameHeight = frame.bottom - frame.top;
  const SInt32 outWidth = s.s32(uisb::kOutputWidth), outHeight = s.s32(uisb::kOutputHeight);
  // An empty frame would divide by zero, an empty output size make a factor
  // of 0 that every conversion back to input pixels divides by.
  if (frameWidth <= 0 || frameHeight <= 0 || outWidth <= 0 || outHeight <= 0) {
    result = TestRetVal(kSSEQParamErr);
    return p;
  }
  // The longer side of the frame sets the factor for both directions: a frame of 2400 x 3600 with
  // an output height of 1800 gives 0.5, whatever the output width. A square frame goes by height.
  fFactor = frameWidth > frameHeight ? double(outWidth) / double(frameWidth) : double(outHeight) / double(frameHeight);
  const UInt32 resolution = s.u32(uisb::kResolution);
  fFrameWidth = InterUnits2Pixels(resolution, frameWidth);
  fFrameHeight = InterUnits2Pixels(resolution, frameHeight);
  fOutputWidth = InterUnits2Pixels(resolution, outWidth);
  fOutputHeight = InterUnits2Pixels(resolution, outHeight);
  // The frame's corner in pixels, which the conversions subtract on the way to output and add on
  // the way back.
  fOriginX = InterUnits2Pixels(resolution, frame.left);
  fOriginY = InterUnits2Pixels(resolution, frame.top);
  result = 1;
  return p;
}

SSEQPacket* ScaleModule::doPreJobRect(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  if (auto* r = Arg<LONGRECT>(p->data)) {
    // Saved before the conversion in place, since rounding means that converting back might not
    // give the same rectangle.
    fSavedJobRect = *r;
    out2InRect(&fSavedJobRect, r, 1);
  }
  return TransformModule::doPreJobRect(p, spare, result);
}

SInt16 ScaleModule::doPostJobRect(SSEQPacket* p) {
  auto* r = Arg<LONGRECT>(p->data);
  if (!r) return 0;
  *r = fSavedJobRect;
  return 1;
}

SInt16 ScaleModule::doPostImageInfo(SSEQPacket* p) {
  auto* x = Arg<ImageInfoExchange>(p->data);
  if (!x) return TestRetVal(kSSEQParamErr);
  if (fRequested.width == -1) {
    fRequested.width = x->result.width;
    fRequested.height = x->result.height;
  }
  if (fRequested.width > 0 && fRequested.height > 0) {
    x->result = fRequested;
  } else {
    // Nothing asked for: the upstream answer at the output scale.
    x->result.width = toOut(x->result.width, 0);
    x->result.height = toOut(x->result.height, 0);
    const XactionDesc* o = out();
    x->result.rowBytes = o ? RowBytes4(IP2_GetTrueBufferDepth(&o->image), o->image.format, x->result.width) : 0;
  }
  return TransformModule::doPostImageInfo(p);
}

SInt16 ScaleModule::doPostBufferInfo(SSEQPacket* p) {
  auto* x = Arg<BufferInfoExchange>(p->data);
  if (x) {
    // The upstream size describes the unscaled input, so it is replaced by the output size from
    // the scan parameters.
    x->info.width = fOutputWidth;
    x->info.height = fOutputHeight;
    const XactionDesc* o = out();
    x->info.rowBytes = o ? RowBytes4(IP2_GetTrueBufferDepth(&o->image), o->image.format, fOutputWidth) : 0;
  }
  return TransformModule::doPostBufferInfo(p);
}

SSEQPacket* ScaleModule::doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  if (auto* r = Arg<LONGRECT>(p->data)) in2OutRect(r, r, 0);
  return TransformModule::doPreStart(p, spare, result);
}

SSEQPacket* ScaleModule::doPreContinue(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  auto* info = Arg<SSEQContinueInfo>(p->data);
  XactionDesc* d = own();
  if (!info || !d) {
    result = TestRetVal(kSSEQParamErr);
    return p;
  }
  // doProcessing sends this copy again for each further strip, with its data pointing to
  // fContinueCopy.
  fSavedContinue = *p;
  info->requested = d->startRect;
  result = setUpContinueInXaction(info);
  // The image is scaled in one call: an input the buffer cannot hold whole
  // would be scaled from a cut-off part.
  if (result == 1 && info->requested.bottom < d->startRect.bottom) result = TestRetVal(kSSEQMemoryErr);
  return p;
}

SInt16 ScaleModule::doProcessing(SSEQPacket* p) {
  auto* info = Arg<SSEQContinueInfo>(p->data);
  XactionDesc* d = own();
  XactionDesc* o = out();
  if (!info || !d) return TestRetVal(kSSEQParamErr);
  if (!o) return TestRetVal(kSSEQNoOutputErr);
  // The further requests work on a copy, so the caller's info keeps its values until the whole
  // input has arrived.
  fContinueCopy = *info;
  const Ptr first = d->image.planes[0];
  const LONGRECT input = d->startRect;
  const SInt32 rowBytes = d->image.rowBytes;
  SInt16 result = 1;
  // The rest of the input, each strip placed below the rows received so far.
  while (result == 1 && fContinueCopy.returned.bottom < input.bottom) {
    const SInt32 received = fContinueCopy.returned.bottom;
    fContinueCopy.requested = LONGRECT{input.left, received, input.right, input.bottom};
    // Rows are placed by their distance from the top of the input: with top 0 and 400 of 1000 rows
    // received, the next strip starts 400 rows into the buffer and covers 400 to 1000.
    d->image.planes[0] = first + Size(received - input.top) * rowBytes;
    fSavedContinue.data = reinterpret_cast<std::intptr_t>(&fContinueCopy);
    result = callModule(&fSavedContinue);
    // An answer that adds no rows would keep this loop running for ever.
    if (result == 1 && fContinueCopy.returned.bottom <= received) result = TestRetVal(kSSEQNoRowsErr);
  }
  // The loop moved the pointer down strip by strip, and the scaler needs the first row. It is
  // restored before the error check so that a failure does not leave it shifted.
  d->image.planes[0] = first;
  if (result != 1) return TestRetVal(result);
  // The scaler gets rectangles relative to the buffers, not to the page. With left and top at 0,
  // right and bottom serve as width and height below.
  const LONGRECT inRect = AtOrigin(input);
  info->returned = o->startRect;
  const LONGRECT outRect = AtOrigin(info->returned);
  // The output buffer must take the whole scaled image at once.
  if (o->image.rowBytes <= 0 || Size(Height(outRect)) * o->image.rowBytes > o->bufferSize)
    return TestRetVal(kSSEQMemoryErr);
  d->image.width = inRect.right;
  d->image.height = inRect.bottom;
  o->image.width = outRect.right;
  o->image.height = outRect.bottom;
  // Both buffers stay locked for the whole call, and own() and out() are asked again once the lock
  // is in place. The unlock also runs when scaling fails, as the result is only looked at
  // afterwards.
  lockXactionDescs();
  result = SInt16(IPScaleBits(&own()->image, &out()->image, &inRect, &outRect));
  unlockXactionDescs();
  return TestRetVal(result);
}

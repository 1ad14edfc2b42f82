// SPDX-License-Identifier: GPL-3.0-or-later
// The filter module: the job's image filter run strip by strip, with the
// overlap between continue steps carried on both sides.
#include <servicore/FilterModule.h>
#include <servicore/ProgBar.h>
#include <servicore/SequenceUtils.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include "PacketArgs.h"
#include "ModuleGeometry.h"

#include <pixelmill/ImageBuf.h>
#include <toolbox/Endian.h>
#include <toolbox/Memory.h>

#include <algorithm>
#include <string_view>

namespace {

using modules::Height;
using modules::Width;
// Negative extents count as empty too, so an inverted rectangle is treated like one without
// pixels.
bool Empty(const LONGRECT& r) { return Width(r) <= 0 || Height(r) <= 0; }

using pipeline::Arg;

// Bytes of one pixel as stored, at least 1.
SInt16 PixelBytes(const IMAGEBUF& image) { return SInt16(std::max(1, (IP2_GetTrueBufferDepth(&image) + 7) / 8)); }

// Row bytes for an image with the depth and format of `like` but another width; the buffer request
// uses it before the real width is known.
Size RowBytes4(const IMAGEBUF& like, SInt32 width) {
  return IP2_Pixels2Bytes(IP2_GetTrueBufferDepth(&like), like.format, kRowBytesRequest4, width);
}

// The rows of `image` below its first one, as a rectangle relative to it.
LONGRECT Rows(SInt32 width, SInt32 top, SInt32 bottom) { return LONGRECT{0, top, width, bottom}; }

// The name is a length-prefixed string: byte 0 holds the count and the text follows without a
// terminator. The match covers "sharp" and "Sharp", not other capitalisations.
bool NamesSharpening(const FSSpec& file) {
  const std::string_view name(reinterpret_cast<const char*>(file.name + 1), file.name[0]);
  return name.find("sharp") != std::string_view::npos || name.find("Sharp") != std::string_view::npos;
}

}  // namespace

FilterModule::FilterModule(const ModuleDesc* entry, KVsaNode** node) : TransferModule(entry, node) {
  fBufferUse = kOwnOutputBuffer;
  fWeight = 7;
}

FilterModule::~FilterModule() { closeRun(); }

// The base class fills in the handlers first and the filter's own replace them afterwards; in the
// other order the base could overwrite them.
void FilterModule::prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) {
  TransferModule::prepareEntry(p, pre, forward, post);
  if (p->action == kActContinue) {
    *pre = AsPre(&FilterModule::doPreContinue);
    *forward = AsPost(&FilterModule::forwardContinue);
  }
  if (p->action != kActObject) return;
  if (p->objectType == kObjFilterCallback) *pre = AsPre(&FilterModule::doPreFilterCallback);
  if (p->objectType == kObjPreviewSimulationParams) *pre = AsPre(&FilterModule::doPrePreviewSimulationParams);
}

// Clearing the handle makes a second call harmless, so init, start and the destructor can each
// call this without knowing whether a run is open.
void FilterModule::closeRun() {
  if (fRun) FM2_Finish(fRun);
  fRun = 0;
}

// A run left over from an earlier job is finished before its state is cleared. The host callbacks
// and simulation values are cleared here as well, so they have to be delivered again after each
// init.
SSEQPacket* FilterModule::doPreInit(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  closeRun();
  SSEQPacket* next = TransferModule::doPreInit(p, spare, result);
  fParameters = nullptr;
  fParameterSize = 0;
  fFilterID = 0;
  fInMemory = fOutMemory = 0;
  fInArea = fOutArea = fOutProduced = fInReceived = LONGRECT{};
  fCarriedInWidth = fCarriedOutWidth = 0;
  fProcessEvent = fHostProc = fDisplayPixels = nullptr;
  fSimulation[0] = fSimulation[1] = 0;
  return next;
}

SSEQPacket* FilterModule::doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  SSEQPacket* next = TransferModule::doPreScanParams(p, spare, result);
  // Grey 1, CMYK 4, Lab, RGB and every other type 3.
  SInt16 depth = 0, bits = fUISB ? fUISB->s16(uisb::kBitsPerChannel) : 0;
  // Three channels is the default, kept when the depth lookup fails. At 8 bits per channel a depth
  // of 32 gives 4 and a depth of 8 gives 1, while 24 leaves the default. The test for bits > 0
  // also guards the division.
  fChannels = 3;
  if (fUISB && bits > 0 && UISB2IPDepthFormat(bits, fUISB->s16(uisb::kImageType), &depth, nullptr) &&
      (depth / bits == 1 || depth / bits == 4))
    fChannels = SInt16(depth / bits);
  // These estimates stand in for the real image size in the buffer request and its trial run,
  // which come before the job rectangle is used.
  doEstimateDim(fUISB, fUIPB, &fEstWidth, &fEstHeight);
  return next;
}

// Returns 0 when there are no settings or no file name, and callers take 0 as "no filter". A
// nonzero result therefore also proves that fUISB is set.
FM2FilterID FilterModule::findFilter() {
  if (!fUISB) return 0;
  FSSpec file = fUISB->fsspec(uisb::kFilterSpec);
  if (file.name[0] == 0) return 0;
  // The same spec is passed as the file to look for and as the last argument, and whatever it
  // holds afterwards goes back into the settings. writeHostValues later tests the name stored
  // there.
  const FM2FilterID id = FM2_FindFilterID(&file, nullptr, &file);
  fUISB->setFSSpec(uisb::kFilterSpec, file);
  return id;
}

// A trial describes the estimated image and carries no data pointers; a real run describes the job
// rectangle and the actual planes. Both set fInMemory and fOutMemory, the budgets that
// checkRequestedRects later holds the plug-in's areas against. own() and out() must not be null.
void FilterModule::fillImageInfo(FMImageInfo* info, bool trial) {
  *info = FMImageInfo{};
  const XactionDesc* d = own();
  const XactionDesc* o = out();
  if (trial) {
    const SInt32 w = SInt32(fEstWidth), h = SInt32(fEstHeight);
    info->bitsPerPixel = d->image.depth;
    info->pixelFormat = d->image.format;
    info->inRowBytes = SInt32(IP2_Pixels2Bytes(IP2_GetTrueBufferDepth(&d->image), d->image.format, 1, w));
    info->outBitsPerPixel = o->image.depth;
    info->outPixelFormat = o->image.format;
    info->outRowBytes = SInt32(IP2_Pixels2Bytes(IP2_GetTrueBufferDepth(&o->image), o->image.format, 1, w));
    info->width = w;
    info->height = h;
    info->filterArea = LONGRECT{0, 0, w, h};
    fInMemory = Size(h) * info->inRowBytes;
    fOutMemory = Size(h) * info->outRowBytes;
  } else {
    const SInt32 h = Height(d->jobRect);
    info->bitsPerPixel = d->image.depth;
    info->pixelFormat = d->image.format;
    info->inRowBytes = d->image.rowBytes;
    info->inData = reinterpret_cast<UInt8*>(d->image.planes[0]);
    info->outBitsPerPixel = o->image.depth;
    info->outPixelFormat = o->image.format;
    info->outRowBytes = o->image.rowBytes;
    info->outData = reinterpret_cast<UInt8*>(o->image.planes[0]);
    info->width = Width(d->jobRect);
    info->height = h;
    info->filterArea = d->startRect;
    // The budget is the whole job's bytes, but not more than the buffer holds, so a plug-in area
    // that passes the check against it also fits the buffer in size.
    fInMemory = std::min(Size(h) * d->image.rowBytes, d->bufferSize);
    fOutMemory = std::min(Size(h) * o->image.rowBytes, o->bufferSize);
  }
  // The field is 32 bits wide, so the sum is capped at the largest signed value instead of
  // wrapping negative.
  info->maxMemory = SInt32(std::min<Size>(fInMemory + fOutMemory, 0x7FFFFFFF));
  info->hostProc = fHostProc;
  info->processEvent = fProcessEvent;
  info->displayPixels = fDisplayPixels;
}

// Starts the filter briefly on the estimated image to learn how tall an input area it wants, then
// finishes it at once. If there is no filter, or the trial does not start, the minimum stays 0.
// Both sizes are divided by fChannels, which makes them per-channel figures.
SSEQPacket* FilterModule::doPreBufferReq(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  auto* req = Arg<BufferReq>(p->data);
  result = 1;
  if (!req) return p;
  fFilterID = findFilter();
  Size minimum = 0;
  if (fFilterID && (fStateFlags & kEnabled) && own() && out() && fUISB) {
    FMImageInfo info;
    fillImageInfo(&info, true);
    SInt16 status = 1;
    const FM2Run trial =
        FM2_Start(fFilterID, 0, fUISB->blockHandle(kBlockFilterSettings), &info, &status);
    if (trial) {
      minimum = Size(Height(info.inArea) + 6) * RowBytes4(own()->image, SInt32(fEstWidth));
      FM2_Finish(trial);
    }
  }
  const Size size = own() ? RowBytes4(own()->image, SInt32(fEstWidth)) * Size(fEstHeight) / fChannels : 0;
  result = updateBufferReq(req, fBufferUse, size, minimum / fChannels);
  return p;
}

// Puts the host's values into the plug-in's parameter block in big-endian order. The block is a
// relocatable handle, so it stays locked while the raw pointer is in use; restoring the saved
// state, rather than just unlocking, keeps a handle locked if the caller had it locked.
void FilterModule::writeHostValues(Handle parameters) {
  using namespace filtparams;
  // A block too small for the host values belongs to a plug-in that keeps
  // other things there: writing would run past its end.
  if (GetHandleSize(parameters) < Size(kHostValuesSize)) return;
  const SignedByte state = HGetState(parameters);
  HLock(parameters);
  auto* block = reinterpret_cast<UInt8*>(*parameters);
  const FSSpec file = fUISB->fsspec(uisb::kFilterSpec);
  if (NamesSharpening(file)) be::Put16(block + kSharpening, UInt16(fUISB->s16(uisb::kSharpening)));
  block[kSimulating] = fSimulation[0] > 0 ? 1 : 0;
  be::Put16(block + kSimulation, UInt16(fSimulation[0]));
  SInt16 resolution = fSimulation[1];
  // Without a simulated resolution the output resolution comes from the scan: resolution 300,
  // output width 2000 and a frame 1000 wide give 600. Adding 0.5 rounds to the nearest integer,
  // and a frame without width gives 0 instead of a division by zero.
  if (resolution <= 0) {
    const double frameWidth = Width(fUISB->rect(uisb::kScanFrame));
    resolution = frameWidth > 0 ? SInt16(double(fUISB->u32(uisb::kResolution)) *
                                             fUISB->s32(uisb::kOutputWidth) / frameWidth + 0.5)
                                : 0;
  }
  be::Put16(block + kOutputResolution, UInt16(resolution));
  HSetState(parameters, state);
}

// Opens the run that the continue steps use. Having no filter, or a disabled one, is not an error:
// the result is 1, fRun stays 0 and doProcessing hands each step to the base class.
SSEQPacket* FilterModule::doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  SSEQPacket* next = TransferModule::doPreStart(p, spare, result);
  if (result < 0) return next;
  closeRun();
  fFilterID = findFilter();
  result = 1;
  if (!fFilterID || !(fStateFlags & kEnabled) || !own() || !out()) {
    fWeight = 1;
    return next;
  }
  fParameters = fUISB->blockHandle(kBlockFilterSettings);
  fParameterSize = fUISB->blockSize(kBlockFilterSettings);
  // The host values must be in the block before FM2_Start, which receives this same handle.
  if (fParameters) writeHostValues(fParameters);
  FMImageInfo info;
  fillImageInfo(&info, false);
  SInt16 status = 1;
  fRun = FM2_Start(fFilterID, UInt32(fParameterSize), fParameters, &info, &status);
  result = status;
  // A missing run must not look like success: if the plug-in left the status at 1, the no-start
  // error replaces it. Any other status is passed on unchanged.
  if (!fRun) {
    if (result == 1) result = TestRetVal(kFiltNoStartErr);
    return next;
  }
  // The areas are the plug-in's first wishes for input and output. FM2_Continue gets pointers to
  // these fields, so after each call they describe the next piece of work.
  fInArea = info.inArea;
  fOutArea = info.outArea;
  SSM_DisposeSmartSave(&fCarriedIn);
  SSM_DisposeSmartSave(&fCarriedOut);
  fCarriedInCount = fCarriedOutCount = 0;
  // Both rectangles start with no height. From here on their bottoms count the lines received from
  // upstream and the lines the plug-in has produced.
  fInReceived = fOutProduced = LONGRECT{0, 0, Width(own()->jobRect), 0};
  fWeight = 7;
  fProgress = Arg<ProgBase>(p->data2);
  fProgressReported = 0;
  fAbortSeen = false;
  return next;
}

// Lines still carried belong to a step that will not come, so they are dropped before the run is
// closed. With a run open, its closing status becomes the result.
SSEQPacket* FilterModule::doPreFinish(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  SSEQPacket* next = TransferModule::doPreFinish(p, spare, result);
  SSM_DisposeSmartSave(&fCarriedIn);
  SSM_DisposeSmartSave(&fCarriedOut);
  fCarriedInCount = fCarriedOutCount = 0;
  result = fRun ? TestRetVal(FM2_Finish(fRun)) : 1;
  fRun = 0;
  return next;
}

// The packet carries an array of three pointers. They reach the plug-in through fillImageInfo, so
// they must arrive before the start packet to have an effect on the run.
SSEQPacket* FilterModule::doPreFilterCallback(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  if (auto* procs = Arg<void*>(p->data)) {
    fHostProc = procs[0];
    fProcessEvent = procs[1];
    fDisplayPixels = procs[2];
  }
  result = 1;
  return p;
}

// Kept until doPreStart writes them into the parameter block; values that arrive after the start
// do not reach the running plug-in.
SSEQPacket* FilterModule::doPrePreviewSimulationParams(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  fSimulation[0] = p->param1;
  fSimulation[1] = p->param2;
  result = 1;
  return p;
}

bool FilterModule::isModuleEnable() { return fRun != 0; }

// Returns 1 if the area is well formed, lies within the bounds and fits the budget, else 0. An
// empty area may lie outside the bounds, since no pixel of it is used.
SInt16 FilterModule::checkRequestedRects(const LONGRECT* rect, SInt16 bytesPerPixel, Size budget,
                                         const LONGRECT& bounds) {
  if (!rect || rect->right < rect->left || rect->bottom < rect->top) return 0;
  // A plug-in's corners can be anywhere: extents are taken in 64 bits, and
  // no area, not even an empty one, may be wider or taller than the bounds,
  // so that the steps after this check never overflow on it.
  const SInt64 w = SInt64(rect->right) - rect->left, h = SInt64(rect->bottom) - rect->top;
  if (w > SInt64(bounds.right) - bounds.left || h > SInt64(bounds.bottom) - bounds.top) return 0;
  if (w > 0 && h > 0 && (rect->left < bounds.left || rect->top < bounds.top || rect->right > bounds.right ||
                         rect->bottom > bounds.bottom))
    return 0;
  // Dividing the budget by the height avoids a product that could overflow. For 100 pixels of 3
  // bytes and 10 rows, a budget of 3000 passes (300 <= 300) and 2999 fails (300 <= 299).
  return budget >= 0 && (w == 0 || h == 0 || w * bytesPerPixel <= budget / h) ? 1 : 0;
}

SInt16 FilterModule::abortProc() {
  // The progress update already took the abort request it saw.
  if (fAbortSeen) return 1;
  return fProgress ? SInt16(fProgress->testAbort(1) == 1) : 0;
}

// `done` is a running total while the bar takes increments: 40 after an earlier 25 adds 15. A stop
// seen during the update is remembered for abortProc, which is therefore called after this.
void FilterModule::progressProc(SInt32 done, SInt32) {
  fAbortSeen = updateProgBar(fProgress, SInt64(done) - fProgressReported) == kSSEQUserStopErr;
  fProgressReported = done;
}

// Turns the caller's request for output lines into the request for input lines that upstream must
// meet. The packet and the original request are kept, because gatherInput may call upstream again
// and doProcessing must answer in the caller's terms.
SSEQPacket* FilterModule::doPreContinue(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  fSavedPacket = *p;
  fSkipUpstream = false;
  auto* info = Arg<SSEQContinueInfo>(p->data);
  if (!info || !own() || !out()) {
    result = TestRetVal(kSSEQParamErr);
    return p;
  }
  if (fRun) {
    const LONGRECT& image = own()->startRect;
    // The areas are checked at every step, not just after the start, because the plug-in can
    // change them on each FM2_Continue.
    if (!checkRequestedRects(&fInArea, PixelBytes(own()->image), fInMemory, image) ||
        !checkRequestedRects(&fOutArea, PixelBytes(out()->image), fOutMemory, image)) {
      result = TestRetVal(kFiltAreaErr);
      return p;
    }
    fSavedRequest = info->requested;
    // Upstream continues where it left off and must at least reach the end of the plug-in's next
    // input area. Otherwise the request is cut to whole areas: with 40 lines received, a request
    // down to 100 and an area 32 high, 60 / 32 gives one strip and the bottom becomes 72. If not
    // even one strip fits, the requested bottom stands.
    LONGRECT up = info->requested;
    up.top = fInReceived.bottom;
    if (fInArea.bottom > info->requested.bottom) {
      up.bottom = fInArea.bottom;
    } else if (info->requested.bottom < image.bottom && Height(fInArea) > 0) {
      const SInt32 strips = (info->requested.bottom - up.top) / Height(fInArea);
      if (strips > 0) up.bottom = up.top + strips * Height(fInArea);
    }
    up.bottom = std::min(up.bottom, image.bottom);
    // The plug-in may still be working from lines already held (or be done):
    // the step then needs nothing from upstream.
    fSkipUpstream = up.bottom <= up.top && (Empty(fInArea) || fInArea.bottom <= fInReceived.bottom);
    if (fSkipUpstream) up.bottom = up.top;
    info->requested = up;
  }
  TransferModule::doPreContinue(p, spare, result);
  // An empty request is accepted when the step was deliberately planned without upstream;
  // otherwise it would make no headway and is reported as an error.
  if (result >= 0 && !fSkipUpstream && info->requested.bottom <= info->requested.top)
    result = TestRetVal(kSSEQRowOrderErr);
  return p;
}

// Returning 1 without calling upstream lets the step go on as if it had delivered; doProcessing
// then sets up an empty strip itself.
SInt16 FilterModule::forwardContinue(SSEQPacket* p) { return fSkipUpstream ? 1 : callModule(p); }

SInt16 FilterModule::doPostContinue(SSEQPacket* p) { return doProcessing(p); }

// Calls upstream repeatedly until the lines held reach the bottom of the plug-in's input area.
// Each turn saves the held lines, fetches the next strip and puts the saved lines back in front,
// so that the area lies in one contiguous piece.
SInt16 FilterModule::gatherInput(SSEQContinueInfo* local) {
  XactionDesc* d = own();
  SInt16 result = 1;
  while (result == 1 && local->returned.bottom < fInArea.bottom) {
    // Every line held becomes a carried-in line, to come back in front.
    LONGRECT held = Rows(d->image.width, 0, Height(local->returned));
    if (writeSaveLines(&held, &fCarriedIn, &fCarriedInWidth, &fCarriedInCount, &d->image) < 0)
      return TestRetVal(kFiltScratchErr);
    const SInt32 top = local->returned.bottom;
    // The new strip may fill just the room the carried lines leave. With 64 buffer rows and 24
    // carried lines ending at 40, the bottom is 40 - 24 + 64 = 80, so 40 new lines are requested.
    local->requested = LONGRECT{local->returned.left, top, local->returned.right,
                                SInt32(std::min<SInt64>(top - fCarriedInCount + d->rows, own()->startRect.bottom))};
    if (local->requested.bottom <= local->requested.top) return TestRetVal(kSSEQRowOrderErr);
    // The copied packet points at the local info, so these extra calls leave the caller's own info
    // untouched.
    SSEQPacket packet = fSavedPacket;
    packet.data = reinterpret_cast<std::intptr_t>(local);
    result = setUpContinueInXaction(local);
    if (result == 1) result = callModule(&packet);
    if (result != 1) break;
    const SInt16 read = readInSavedLines(nullptr);
    if (read < 0) return TestRetVal(kFiltScratchErr);
    // The returned rectangle grows upwards to take in the lines put back in front; its top would
    // otherwise name the first new line instead of the first line in the buffer.
    local->returned.top -= SInt32(fCarriedInCount);
    if (local->returned.top < 0) return TestRetVal(kFiltScratchErr);
    if (Height(local->returned) <= fCarriedInCount) break;  // nothing new came
  }
  return result;
}

// Runs the plug-in for as many areas as the held input and the caller's request allow. inStart is
// the pixel at the top left of `held`, and outTopRow is the image row stored at the start of the
// output plane.
SInt16 FilterModule::runFilterLoop(UInt8* inStart, const LONGRECT& held, UInt8* outStart, SInt32 outTopRow) {
  XactionDesc* d = own();
  XactionDesc* o = out();
  const SInt32 outRows = o->image.rowBytes > 0 ? SInt32(o->bufferSize / o->image.rowBytes) : 0;
  const Size outUsed = Size(reinterpret_cast<UInt8*>(o->image.planes[0]) - reinterpret_cast<UInt8*>(o->lockedAddress));
  // Lines before the plane start are not available for output. A 6400-byte buffer with 100-byte
  // rows has 64 rows; a plane starting 1000 bytes in leaves 54.
  const SInt32 outFree = o->lockedAddress ? outRows - SInt32(outUsed / std::max<Size>(1, o->image.rowBytes)) : outRows;
  const bool carriedOut = outStart != reinterpret_cast<UInt8*>(o->image.planes[0]);
  SInt16 result = 1;
  for (bool first = true; result == 1; first = false) {
    if (fInArea.bottom > fInReceived.bottom) break;
    // An area reaching past the request normally waits for the next step. The first pass runs it
    // anyway if no output was carried in, as the step would otherwise produce nothing: with a
    // request to 50 and an area to 64, it runs and leaves 14 surplus lines for carryOverlap.
    if (fOutArea.bottom > fSavedRequest.bottom && !(first && !carriedOut)) break;
    if (Empty(fInArea) || Empty(fOutArea)) break;
    // The areas the plug-in chose must lie in the lines held and in the
    // room left in the output buffer: it reads and writes them whole.
    if (fInArea.top < held.top || fInArea.left < held.left || fInArea.right > held.right ||
        fOutArea.top < outTopRow || fOutArea.left < 0 || fOutArea.right > fSavedRequest.right ||
        fOutArea.bottom - outTopRow > outFree)
      return TestRetVal(kFiltAreaErr);
    UInt8* inData = inStart + IPGetPixelOffset(&d->image, fInArea.left - held.left, fInArea.top - held.top);
    UInt8* outData = reinterpret_cast<UInt8*>(o->image.planes[0]) +
                     IPGetPixelOffset(&o->image, fOutArea.left, fOutArea.top - outTopRow);
    // Recorded before the call, because FM2_Continue may replace fOutArea with the next area.
    fOutProduced.bottom = fOutArea.bottom;
    result = TestRetVal(FM2_Continue(fRun, inData, &fInArea, outData, &fOutArea));
    progressProc(fOutProduced.bottom, Height(d->startRect));
    if (result == 1 && abortProc()) result = TestRetVal(kSSEQUserStopErr);
  }
  return result;
}

// Saves what the next step needs again: input lines the plug-in's next area still covers, and
// output lines beyond the request. With input received to 64 and the next area starting at 56, the
// last 8 lines are kept. Both saves are tried before a failure of either is reported.
SInt16 FilterModule::carryOverlap(UInt8* inStart, const LONGRECT& held, SInt32 outTopRow) {
  XactionDesc* d = own();
  XactionDesc* o = out();
  SInt16 first = 0;
  if (!Empty(fInArea) && fInReceived.bottom > fInArea.top) {
    // The saved rows are counted from the top of `held`, so the plane has to start there.
    d->image.planes[0] = reinterpret_cast<Ptr>(inStart);
    LONGRECT lines = Rows(Width(held), fInArea.top - held.top, fInReceived.bottom - held.top);
    first = writeSaveLines(&lines, &fCarriedIn, &fCarriedInWidth, &fCarriedInCount, &d->image);
  }
  // The surplus output is carried even after the last strip: the caller
  // has not taken it yet.
  SInt16 second = 0;
  if (fOutProduced.bottom > fSavedRequest.bottom) {
    LONGRECT surplus = Rows(o->image.width, fSavedRequest.bottom - outTopRow, fOutProduced.bottom - outTopRow);
    second = writeSaveLines(&surplus, &fCarriedOut, &fCarriedOutWidth, &fCarriedOutCount, &o->image);
  }
  if (first < 0 || second < 0) return TestRetVal(kFiltScratchErr);
  return 1;
}

// Does the work of one step: puts carried lines back, completes the input, runs the plug-in,
// reports the finished lines and saves the overlap. Without a run the base class handles the step.
SInt16 FilterModule::doProcessing(SSEQPacket* p) {
  if (!fRun) return TransferModule::doPostContinue(p);
  auto* info = Arg<SSEQContinueInfo>(p->data);
  XactionDesc* d = own();
  XactionDesc* o = out();
  if (!info || !d || !o) return TestRetVal(kSSEQParamErr);
  // An area taller than the buffer could never be held whole, so gathering lines for it is
  // pointless.
  if (Height(fInArea) > d->rows) return TestRetVal(kFiltAreaErr);
  SSEQContinueInfo local = *info;
  if (fSkipUpstream)
    local.returned = LONGRECT{local.requested.left, fInReceived.bottom, local.requested.right, fInReceived.bottom};

  // Carried-in lines go back in front of the new ones.
  if (readInSavedLines(nullptr) < 0) return TestRetVal(kFiltScratchErr);
  local.returned.top -= SInt32(fCarriedInCount);
  SInt16 result = gatherInput(&local);
  // The carried lines now sit in the buffer as part of local.returned, so the saved copy is
  // dropped; carryOverlap fills it afresh at the end of the step.
  SSM_DisposeSmartSave(&fCarriedIn);
  fCarriedInCount = 0;
  if (result != 1) return result;

  fInReceived.bottom = local.returned.bottom;
  // The early returns lie above this lock, and from here on errors are kept in `result` so that
  // control always reaches the unlock below.
  lockXactionDescs();
  d = own();
  o = out();
  const LONGRECT held = local.returned;
  auto* inStart = reinterpret_cast<UInt8*>(d->image.planes[0]);
  o->image.width = Width(fSavedRequest);
  // Carried output lines are the last ones produced, so they give the first row in the buffer: 64
  // lines produced with 14 carried means the buffer starts at row 50.
  const SInt32 outTopRow = fOutProduced.bottom - SInt32(fCarriedOutCount);
  UInt8* outStart = nullptr;
  if (readOutSavedLines(&outStart) < 0) result = TestRetVal(kFiltScratchErr);
  if (!outStart) outStart = reinterpret_cast<UInt8*>(o->image.planes[0]);
  fCarriedOutCount = 0;
  if (result == 1) result = runFilterLoop(inStart, held, outStart, outTopRow);

  // The caller is told of no more lines than it asked for; any surplus is reported by a later
  // step, once it has been carried over.
  info->returned = LONGRECT{fSavedRequest.left, fSavedRequest.top, fSavedRequest.right,
                            std::min(fOutProduced.bottom, fSavedRequest.bottom)};
  o->image.width = Width(info->returned);
  o->image.height = Height(info->returned);
  if (result >= 0) {
    const SInt16 carried = carryOverlap(inStart, held, outTopRow);
    if (carried < 0) result = carried;
  }
  unlockXactionDescs();
  return TestRetVal(result);
}

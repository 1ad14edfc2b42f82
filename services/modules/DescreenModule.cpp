// SPDX-License-Identifier: GPL-3.0-or-later
// The descreen module: the mode chosen from the job's settings, the scan
// resolution written into the sequence's settings copy, and every strip
// blurred and resampled by the descreen engine (or resampled alone by the
// interpolation service).
#include <servicore/DescreenModule.h>
#include <devicecodes/ModelCodes.h>

#include <servicore/FrameEngine.h>
#include <servicore/ScannerList.h>
#include <servicore/SequenceUtils.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include "PacketArgs.h"
#include "ModuleGeometry.h"

#include <pixelmill/Interpolate.h>
#include <toolbox/Memory.h>

#include <algorithm>
#include <limits>

using modules::Height;
using modules::RowBytes4;
using modules::Width;
using pipeline::Arg;

namespace {

// Turns scanned rows into output rows of another resolution, through the descreen engine or the
// interpolation service alone. The scan-parameter step chooses mode and scan resolution, the
// buffer and image-info steps publish sizes, and start allocates the work handles. For a strip,
// doPreContinue translates the requested output rows into scan rows, forwardContinue fetches them
// or skips the fetch, and doProcessing converts them. When descreening, fEin and fEout hold the
// engine's next block between strips, and surplus rows wait in two save stores. doPreFinish closes
// engine or interpolator before the handles go.
constexpr ModuleType kScanModuleType = FourCC("scan");

// The engine marks its end with a rectangle of zeros. A rectangle that is merely empty, such as
// 0-0 at row 500, must not be taken for that.
bool AllZero(const LONGRECT& r) { return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0; }

// Row bytes of a scan row as the buffer request counts them: the width
// rounded up to a multiple of 4 pixels.
Size ScanRowBytes(SInt32 width, SInt16 bytesPerPixel) { return Size((width + 3) / 4) * 4 * bytesPerPixel; }

// Rows left in a buffer after its plane 0.
SInt64 FreeRows(const XactionDesc& d) {
  // With a buffer of 10000 bytes, a plane that starts 400 bytes in and rows of 300 bytes, 9600 /
  // 300 = 32 rows are free. Row bytes of zero or less give no rows instead of a division by zero.
  if (d.image.rowBytes <= 0) return 0;
  const Size used = d.lockedAddress ? Size(d.image.planes[0] - d.lockedAddress) : 0;
  return std::max<SInt64>(0, (d.bufferSize - used) / d.image.rowBytes);
}

SInt64 Lines(const XactionDesc& d) { return d.image.rowBytes > 0 ? d.bufferSize / d.image.rowBytes : 0; }

}  // namespace

DescreenModule::DescreenModule(const ModuleDesc* entry, KVsaNode** node) : TransformModule(entry, node) {
  fBufferUse = kOwnOutputBuffer;
  fWeight = 10;
}

DescreenModule::~DescreenModule() { releaseRun(); }

// The base class fills in its handlers first, so the assignments below replace them for these
// packets and leave the others as they were.
void DescreenModule::prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) {
  TransformModule::prepareEntry(p, pre, forward, post);
  if (p->action == kActContinue) *forward = AsPost(&DescreenModule::forwardContinue);
  if (p->action != kActObject) return;
  if (p->objectType == kObjWorkBufferReq) *pre = AsPre(&DescreenModule::doPreWorkBufferReq);
  if (p->objectType == kObjWorkBufferAssign) *pre = AsPre(&DescreenModule::doPreWorkBufferAssign);
}

void DescreenModule::releaseRun() {
  SSM_DisposeSmartSave(&fCarriedIn);
  SSM_DisposeSmartSave(&fCarriedOut);
  // Counts and handles are zeroed so that the destructor, start and finish may all come through
  // here. The sizes in fBuffers are left alone, because start releases the old run and then
  // allocates from them.
  fCarriedInCount = fCarriedOutCount = 0;
  for (Handle* h : {&fBuffers.blur, &fBuffers.work, &fInterpWork}) {
    if (*h) DisposeHandle(*h);
    *h = nullptr;
  }
}

bool DescreenModule::isModuleEnable() { return (fStateFlags & kEnabled) && fMode != kOff; }

SInt16 DescreenModule::doProcessing(SSEQPacket* p) {
  return fMode == kInterpolation ? doInterpolate(p) : doDescreen(p);
}

// ---- Settings ----------------------------------------------------------------------

SInt16 DescreenModule::GetOpticalResolution(SInt32* optical) {
  // The scan module is asked directly and answers through the pointer in the packet's last field.
  SSEQPacket ask{1, kScanModuleType, nullptr, kActObject, kObjGet, kObjOpticalRes, 0, 0, 0,
                 reinterpret_cast<std::intptr_t>(optical)};
  return callModule(&ask) == 1 ? 1 : 0;
}

UInt16 DescreenModule::GetDscrnImageType() const {
  if (!fUISB) return 0;
  const SInt16 type = fUISB->s16(uisb::kImageType);
  const SInt16 bits = fUISB->s16(uisb::kBitsPerChannel);
  const UInt16 base = type == 2 ? 11 : type == 3 ? 21 : 0;
  const SInt16 depths[] = {8, 10, 12, 16};
  const auto* depth = std::find(std::begin(depths), std::end(depths), bits);
  // 0 stands for a type or depth the engine has no kind for. Otherwise the depth's place in the
  // list is added to the base: type 3 with 12 bits gives 21 + 2 = 23.
  if (base == 0 || depth == std::end(depths)) return 0;
  return UInt16(base + (depth - std::begin(depths)));
}

// The widths alone decide. The settings block is dereferenced without a test, so callers must have
// checked fUISB.
bool DescreenModule::IsImageScaled() const {
  const LONGRECT frame = fUISB->rect(uisb::kScanFrame);
  return Width(frame) != fUISB->s32(uisb::kOutputWidth);
}

// Source 5 takes a fixed resolution by model, whatever the optical one is; other sources halve the
// optical resolution.
SInt32 DescreenModule::EvaluateScanRes(SInt32 optical, SInt32 resolution) const {
  if (fScanResSource == 5) {
    const bool raised = fUIPB && fUIPB->s16(uipb::kMaterial) != 0;
    switch (SEM2_GetCurrentModelCode()) {
      case kW73Model: return 800;
      case kYv20Model: return resolution > 1200 ? 1600 : 800;
      case kFilmHolderModel:
      case kDualFrameModelA:
      case kDualFrameModelB: return raised || resolution > 600 ? 1200 : 600;
      default: return raised ? 1200 : 600;
    }
  }
  // Halving stops before the result drops below the wanted resolution or below 150: optical 2400
  // for a wanted 400 goes to 1200 and 600, and 300 is too low. A wanted resolution above the
  // optical one leaves the optical one.
  SInt32 scan = optical;
  while (scan % 2 == 0 && scan / 2 >= resolution && scan / 2 >= 150) scan /= 2;
  return scan;
}

void DescreenModule::writeResolution(SInt32 resolution) { fUISB->set32(uisb::kResolution, UInt32(resolution & 0xFFFF)); }

IMAGEBUF DescreenModule::description(SInt32 width, SInt32 height) const {
  IMAGEBUF b{};
  if (const XactionDesc* o = out()) {
    b.depth = o->image.depth;
    b.format = o->image.format;
  }
  b.width = width;
  b.height = height;
  // Depth, format and width have to be filled in before this line, which derives the row bytes
  // from them.
  b.rowBytes = RowBytes4(IP2_GetTrueBufferDepth(&b), b.format, width);
  return b;
}

SSEQPacket* DescreenModule::doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  TransformModule::doPreScanParams(p, spare, result);
  fMode = kOff;
  if (!fUISB || !fUIPB) return p;
  UISB& s = *fUISB;
  const SInt16 type = s.s16(uisb::kImageType), bits = s.s16(uisb::kBitsPerChannel);
  SInt16 bytesPerPixel = 0;
  fChannelDivisor = 1;
  if (type == 2) {
    bytesPerPixel = bits > 8 ? 2 : 1;
  } else if (type == 3) {
    bytesPerPixel = bits > 8 ? 6 : 3;
    fChannelDivisor = 3;
  }
  SInt32 optical = 0;
  if (!GetOpticalResolution(&optical)) {
    result = TestRetVal(kDescOpticalResErr);
    return p;
  }
  // The output-resolution factor and any scaling are folded into the
  // resolution, so that the module alone turns scan rows into output rows.
  SInt32 resolution = UInt16(FECalOutputRes(s.u32(uisb::kResolution), s.s16(uisb::kOutputResMode)));
  // The factor is now part of the resolution, so the setting is cleared to keep it from being
  // applied twice.
  s.setS16(uisb::kOutputResMode, 0);
  const LONGRECT frame = s.rect(uisb::kScanFrame);
  if (IsImageScaled() && Width(frame) > 0) {
    // Read before the next line overwrites it. The output size is then set to the frame's, so that
    // the scaling lives on in the resolution alone.
    const SInt64 w = s.s32(uisb::kOutputWidth);
    s.setS32(uisb::kOutputWidth, Width(frame));
    s.setS32(uisb::kOutputHeight, Height(frame));
    // A frame 1000 wide with an output width of 2000 at 300 gives 300 * 2000 / 1000 = 600. A
    // product outside 32 bits takes the float path, which rounds where the integer division cuts.
    const SInt64 product = SInt64(resolution) * w;
    resolution = product > std::numeric_limits<SInt32>::max() || product < std::numeric_limits<SInt32>::min()
                     ? SInt32(float(resolution) * float(w) / float(Width(frame)) + 0.5f)
                     : SInt32(product / Width(frame));
  }
  // Written before the mode is settled, because both scan-parameter methods first estimate the
  // output size from the resolution in the settings.
  writeResolution(resolution);

  // Descreening wins over dust removal, and dust removal over the interpolation preference; the
  // later settings are not looked at once one has matched.
  if (s.s16(uisb::kDescreen) != 0) {
    fMode = kDescreening;
    fScanResSource = 0;
  } else if (s.s16(uisb::kDustRemoval) != 0) {
    fMode = kInterpolation;
    fScanResSource = 5;
  } else if (fUIPB->s16(uipb::kInterpolationPref) == 1) {
    fMode = kInterpolation;
    fScanResSource = 0;
  }
  switch (fMode) {
    case kDescreening: result = scanParamsDescreen(optical, resolution, bytesPerPixel); break;
    case kInterpolation: result = scanParamsInterpolation(optical, resolution, bytesPerPixel); break;
    case kOff:
      // Multiplied here because doPreBufferReq() divides by the same number, so the request comes
      // out as the estimated channel size.
      fWholeBytes = doEstimateChannelSize(fUISB, fUIPB) * fChannelDivisor;
      fMinBlockBytes = 0;
      result = 1;
      break;
  }
  return p;
}

SInt16 DescreenModule::scanParamsInterpolation(SInt32 optical, SInt32 resolution, SInt16 bytesPerPixel) {
  long w = 0, h = 0;
  doEstimateDim(fUISB, fUIPB, &w, &h);
  fOutWidth = SInt32(w);
  fOutHeight = SInt32(h);
  SInt32 scan = EvaluateScanRes(optical, resolution);
  // EvaluateScanRes() does not halve below 150. With optical 1200 and a wanted 60 it answers 150,
  // and since 60 is under 75 the scan is made at 60 itself.
  if (fScanResSource != 5 && resolution < scan / 2) scan = resolution;
  // The order matters: the estimate above saw the output resolution and gave the output size, and
  // the one below sees the scan resolution and gives the scan size.
  writeResolution(scan);
  doEstimateDim(fUISB, fUIPB, &w, &h);
  fScanWidth = SInt32(w);
  fScanHeight = SInt32(h);
  fWholeBytes = ScanRowBytes(fScanWidth, bytesPerPixel) * fScanHeight;
  fMinBlockBytes = 0;
  return 1;
}

SInt16 DescreenModule::scanParamsDescreen(SInt32 optical, SInt32 resolution, SInt16 bytesPerPixel) {
  const UInt16 kind = GetDscrnImageType();
  if (kind == 0) return TestRetVal(kDescImageTypeErr);
  long w = 0, h = 0;
  doEstimateDim(fUISB, fUIPB, &w, &h);
  fOutWidth = SInt32(w);
  fOutHeight = SInt32(h);
  fParam = DescreenParam{UInt16(optical), UInt16(fUISB->s16(uisb::kDescreen)), UInt16(resolution),
                         fInterpolationMode, kind};
  long scan = 0;
  if (!DSCRN_Parameter(&fParam, &scan)) return TestRetVal(kDescEngineErr);
  // As in the interpolation case, the settings change from output to scan resolution between the
  // two size estimates.
  writeResolution(SInt32(scan));
  doEstimateDim(fUISB, fUIPB, &w, &h);
  fScanWidth = SInt32(w);
  fScanHeight = SInt32(h);
  // The engine expects the output size first and the scan size after it.
  fEngineSizes[0] = fOutWidth;
  fEngineSizes[1] = fOutHeight;
  fEngineSizes[2] = fScanWidth;
  fEngineSizes[3] = fScanHeight;
  if (!DSCRN_GetMinInOutRect(fEngineSizes, &fMinIn, &fFirstOut)) return TestRetVal(kDescEngineErr);
  fWholeBytes = ScanRowBytes(fScanWidth, bytesPerPixel) * fScanHeight;
  // The input buffer must take at least one whole engine block, since the engine is not stepped
  // with part of one.
  fMinBlockBytes = ScanRowBytes(fScanWidth, bytesPerPixel) * Height(fMinIn);
  LONGRECT in = fMinIn, outBlock = fFirstOut;
  // Negotiated this early so that fBuffers holds its sizes when the work buffer request arrives.
  // Copies are passed because the call may change both rectangles.
  return DSCRN_Negotiate(&in, &outBlock, &fBuffers) ? 1 : TestRetVal(kDescEngineErr);
}

// ---- Buffers -----------------------------------------------------------------------

SSEQPacket* DescreenModule::doPreBufferReq(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  result = 1;
  auto* req = Arg<BufferReq>(p->data);
  if (!req) return p;
  const auto larger = [](Size a, Size b) { return std::max<UInt64>(UInt64(a), UInt64(b)); };
  req->use = std::max<SInt16>(req->use, kOwnOutputBuffer);
  // Taking the larger value keeps what the request already holds from being lowered. The sizes are
  // given per channel, hence the division.
  req->unitSize = Size(larger(req->unitSize, fWholeBytes / fChannelDivisor));
  req->minimumSize = Size(larger(req->minimumSize, fMinBlockBytes / fChannelDivisor));
  return p;
}

SSEQPacket* DescreenModule::doPreWorkBufferReq(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  auto* totals = Arg<Size>(p->data);
  result = 1;
  if (!totals) return p;
  if (fMode == kInterpolation) {
    const IMAGEBUF source = description(fScanWidth, fScanHeight);
    const IMAGEBUF destination = description(fOutWidth, fOutHeight);
    // The minimum is worked out for at most 8 rows a call and the preferred size for the whole
    // scan height. Descreening asks for one size twice, as its block is already fixed.
    fInterpMin = IP_InterpolateNegotiate(fInterpolationMode, &source, &destination, UInt32(std::min(fScanHeight, 8)));
    fInterpPreferred =
        IP_InterpolateNegotiate(fInterpolationMode, &source, &destination, UInt32(std::max(fScanHeight, 8)));
    updateWorkBufferReq(&totals[0], fInterpMin);
    updateWorkBufferReq(&totals[1], fInterpPreferred);
  } else if (fMode == kDescreening) {
    updateWorkBufferReq(&totals[0], Size(fBuffers.blurSize) + fBuffers.workSize);
    updateWorkBufferReq(&totals[1], Size(fBuffers.blurSize) + fBuffers.workSize);
  }
  return p;
}

SSEQPacket* DescreenModule::doPreWorkBufferAssign(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  if (const auto* assignment = Arg<WorkBufferAssignment>(p->data)) fAssignment = *assignment;
  result = 1;
  return p;
}

SInt16 DescreenModule::AllocateInterpolationBuffer(SInt32 lines, const IMAGEBUF* source,
                                                   const IMAGEBUF* destination, UInt16 mode) {
  if (lines <= 0) return 0;
  const Size preferred = IP_InterpolateNegotiate(mode, source, destination, UInt32(lines));
  const Size smallest = IP_InterpolateNegotiate(mode, source, destination, 8);
  if (preferred <= 0 || smallest <= 0) return 0;
  const float share = float(fAssignment.share) / 100.0f;
  // The share is a percentage of the way from smallest to preferred: 2000 and 10000 bytes with a
  // share of 25 give 4000.
  Size size = Size(float(preferred - smallest) * share + float(smallest));
  size = std::max(size, smallest);
  if (preferred != smallest) size = std::min(size, preferred);
  if (fInterpWork) DisposeHandle(fInterpWork);
  fInterpWork = NewHandle(size);
  // A failed allocation is tried again with a quarter less, down to the smallest size: 4000, 3000,
  // 2250, 2000. When that fails too, the method gives up.
  while (!fInterpWork && size > smallest) {
    size = std::max(smallest, size * 3 / 4);
    fInterpWork = NewHandle(size);
  }
  if (!fInterpWork) return 0;
  // The handle may be smaller than the rows wanted need, so the rows per call drop by 5 until
  // their work size fits, but not below 8.
  while (lines > 8 && IP_InterpolateNegotiate(mode, source, destination, UInt32(lines)) > size)
    lines = std::max(8, lines - 5);
  fRowsPerCall = SInt16(std::min(lines, SInt32(std::numeric_limits<SInt16>::max())));
  return 1;
}

// ---- Image information -------------------------------------------------------------

SSEQPacket* DescreenModule::doPreImageInfo(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  auto* x = Arg<ImageInfoExchange>(p->data);
  if (fMode == kOff || !x) return TransformModule::doPreImageInfo(p, spare, result);
  // Kept because the request is overwritten with the scan size before it goes on;
  // doPostImageInfo() answers from this copy.
  fRequested = x->request;
  if (XactionDesc* d = own()) d->image.rowBytes = 0;
  if (fMode == kDescreening) {
    fOutWidth = x->request.width;
    fOutHeight = x->request.height;
  }
  x->request = ImageInfo{fScanWidth, fScanHeight, kRowBytesRequest4};
  result = 1;
  return p;
}

SInt16 DescreenModule::doPostImageInfo(SSEQPacket* p) {
  auto* x = Arg<ImageInfoExchange>(p->data);
  if (!x) return TestRetVal(kSSEQParamErr);
  // A width of -1 leaves the size open, so the size that came back is taken for the output as
  // well.
  if (fRequested.width == -1) {
    fRequested.width = fOutWidth = x->result.width;
    fRequested.height = fOutHeight = x->result.height;
  }
  // The real scan size may differ from the estimate, so from here on it replaces fScanWidth and
  // fScanHeight in the run, and the engine's blocks are negotiated again from it.
  fSrcWidth = x->result.width;
  fSrcHeight = x->result.height;
  if (fMode == kDescreening) {
    // The engine makes the rows of the size told downstream: rows of
    // another width would not fit the row bytes given below.
    fEngineSizes[0] = fOutWidth;
    fEngineSizes[1] = fOutHeight;
    fEngineSizes[2] = fSrcWidth;
    fEngineSizes[3] = fSrcHeight;
    if (!DSCRN_GetMinInOutRect(fEngineSizes, &fMinIn, &fFirstOut)) return TestRetVal(kDescEngineErr);
    LONGRECT in = fMinIn, outBlock = fFirstOut;
    if (!DSCRN_Negotiate(&in, &outBlock, &fBuffers)) return TestRetVal(kDescEngineErr);
    x->result = ImageInfo{fOutWidth, fOutHeight, description(fOutWidth, fOutHeight).rowBytes};
  } else if (fMode == kInterpolation) {
    x->result = ImageInfo{fRequested.width, fRequested.height, description(fRequested.width, fRequested.height).rowBytes};
  }
  return TransformModule::doPostImageInfo(p);
}

// ---- Run -----------------------------------------------------------------------------

SSEQPacket* DescreenModule::doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  SSEQPacket* next = TransformModule::doPreStart(p, spare, result);
  if (result < 0 || fMode == kOff) return next;
  const XactionDesc* d = own();
  const XactionDesc* o = out();
  if (!d || !o) {
    result = TestRetVal(kSSEQParamErr);
    return next;
  }
  // Drops handles and carried rows of an earlier run before new ones are made; the negotiated
  // buffer sizes survive for startDescreen().
  releaseRun();
  fNextScanRow = 0;
  fEngineDone = false;
  result = fMode == kDescreening ? startDescreen(Lines(*d), Lines(*o)) : startInterpolation(Lines(*d));
  return next;
}

SInt16 DescreenModule::startDescreen(SInt64 inLines, SInt64 outLines) {
  const SInt32 inRows = Height(fMinIn), outRows = Height(fFirstOut);
  // One whole block must fit each buffer, or no step could ever be made.
  if (inRows > inLines || outRows > outLines) return TestRetVal(kDescBufferErr);
  // With blocks of 64 input and 33 output rows, a 200-row input buffer takes 3 blocks and a 70-row
  // output buffer 2, so the answer is 2.
  const SInt64 blocks =
      inRows > 0 && outRows > 0 ? std::min(std::min<SInt64>(fSrcHeight, inLines) / inRows, outLines / outRows) : 0;
  fBlocksPerStrip = SInt16(std::min<SInt64>(blocks, std::numeric_limits<SInt16>::max()));
  if (fBlocksPerStrip <= 0) return TestRetVal(kDescNoStartErr);
  fEin = fMinIn;
  fEout = fFirstOut;
  fBuffers.work = NewHandle(fBuffers.workSize);
  // Without blurring the engine reports a blur size of 0, and the missing handle then means that
  // there is no filter to finish.
  if (fBuffers.blurSize) fBuffers.blur = NewHandle(fBuffers.blurSize);
  if (!fBuffers.work || (fBuffers.blurSize && !fBuffers.blur)) return TestRetVal(kDescBufferErr);
  if (!DSCRN_Start(&fEin, &fEout, own()->image.rowBytes, out()->image.rowBytes, &fBuffers))
    return TestRetVal(kDescNoStartErr);
  return 1;
}

SInt16 DescreenModule::startInterpolation(SInt64 inLines) {
  IMAGEBUF source = description(fSrcWidth, fSrcHeight);
  // description() works out row bytes from the width; the interpolator has to step by those of the
  // real buffers, so they are put in before the start call.
  source.rowBytes = own()->image.rowBytes;
  IMAGEBUF destination = description(fInput.width, fInput.height);
  destination.rowBytes = fInput.rowBytes;
  const SInt32 lines = SInt32(std::min<SInt64>(fSrcHeight, inLines));
  if (!AllocateInterpolationBuffer(lines, &source, &destination, fInterpolationMode))
    return TestRetVal(kDescBufferErr);
  if (IP_InterpolateStart(fInterpWork, fInterpolationMode, &source, &destination) != 1)
    return TestRetVal(kDescInterpStartErr);
  return 1;
}

SSEQPacket* DescreenModule::doPreFinish(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  // Engine and interpolator are finished first because both calls still use the work handles that
  // releaseRun() disposes.
  if (fMode == kDescreening) DSCRN_Finish(&fBuffers);
  if (fMode == kInterpolation && fInterpWork) IP_InterpolateFinish(fInterpWork);
  releaseRun();
  // Clears the negotiated sizes too, which releaseRun() keeps. Doing it earlier would lose the
  // handles before they were disposed.
  fBuffers = DescreenBuffers{};
  fRowsPerCall = 0;
  fNextScanRow = 0;
  fBlocksPerStrip = 0;
  fAssignment = WorkBufferAssignment{};
  fEngineDone = false;
  return TransformModule::doPreFinish(p, spare, result);
}

// ---- Continue --------------------------------------------------------------------------

SSEQPacket* DescreenModule::doPreContinue(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  fSkipUpstream = false;
  auto* info = Arg<SSEQContinueInfo>(p->data);
  XactionDesc* d = own();
  if (!info || !d) {
    result = TestRetVal(kSSEQParamErr);
    return p;
  }
  // The downstream request is kept here because info->requested is rewritten in scan rows below.
  fRequestedOut = info->requested;
  if (Height(fRequestedOut) <= 0) {
    result = TestRetVal(kDescEmptyAreaErr);
    return p;
  }
  // Serves as the pattern for the further upstream requests that gatherBlock() and doInterpolate()
  // send when too few rows arrive.
  fSavedPacket = *p;
  if (fMode == kDescreening) {
    // With fEin.top at 64, 10 rows carried and a buffer of 100 rows, rows 74 to 164 are asked for:
    // the carried rows need the other 10 places.
    LONGRECT up{0, fEin.top + SInt32(fCarriedInCount), fSrcWidth, SInt32(fEin.top + d->rows)};
    up.bottom = std::min(up.bottom, fSrcHeight);
    // After the last block, or with the input buffer full of carried rows,
    // the step works from what it holds.
    fSkipUpstream = fEngineDone || up.bottom <= up.top;
    // An empty request keeps its top, so the row arithmetic in doDescreen() still holds when
    // nothing is fetched.
    if (fSkipUpstream) up.bottom = up.top;
    info->requested = fAskedUp = up;
    return TransformModule::doPreContinue(p, spare, result);
  }
  if (fMode != kInterpolation) return TransformModule::doPreContinue(p, spare, result);

  SSEQPacket* next = TransformModule::doPreContinue(p, spare, result);
  if (result != 1) return next;
  const XactionDesc* o = out();
  SInt64 outFree = o ? FreeRows(*o) : 0;
  const SInt64 inFree = FreeRows(*d);
  const SInt32 wholeOut = fInput.height;
  const bool last = fRequestedOut.bottom >= wholeOut;
  // Enlarging, a band may bring up to a source row's worth of output rows
  // beyond its share (the interpolator catches up the row it holds back):
  // the band is chosen so that its rows fit the output buffer even then. The
  // last band brings exactly the rows that are left.
  if (fSrcHeight > 0) outFree -= (SInt64(wholeOut) + fSrcHeight - 1) / fSrcHeight;
  // Enlarging 1000 rows to 3000 has set 3 output rows aside by now. If 300 rows remain, they ask
  // for 300 * 1000 / 3000 = 100 scan rows.
  const SInt64 rows = std::max<SInt64>(0, std::min<SInt64>(Height(info->requested), outFree));
  SInt64 scanRows = last ? SInt64(fSrcHeight) - fNextScanRow
                         : (wholeOut > 0 ? rows * fSrcHeight / wholeOut : 0);
  // Every strip brings at least one output row, and none asks for more
  // rows than the input buffer takes.
  const SInt64 most = std::min<SInt64>({inFree, SInt64(fSrcHeight) - fNextScanRow, fRowsPerCall});
  // When the image is reduced strongly, a few scan rows may complete no output row, so the count
  // grows until the interpolator promises one or the limit is reached.
  if (most > 0) scanRows = std::max<SInt64>(scanRows, 1);
  while (scanRows < most && IP_CaculateNextOutputLines(fInterpWork, UInt32(scanRows)) <= 0) ++scanRows;
  scanRows = std::clamp<SInt64>(scanRows, 0, inFree);
  info->requested = fAskedUp = LONGRECT{0, fNextScanRow, fSrcWidth, SInt32(fNextScanRow + scanRows)};
  return next;
}

SInt16 DescreenModule::forwardContinue(SSEQPacket* p) {
  if (!fSkipUpstream) return callModule(p);
  auto* info = Arg<SSEQContinueInfo>(p->data);
  // Reports the empty request as delivered, and doDescreen() then works from the rows it carried
  // over.
  info->returned = info->requested;
  return 1;
}

SInt16 DescreenModule::doInterpolate(SSEQPacket* p) {
  auto* info = Arg<SSEQContinueInfo>(p->data);
  XactionDesc* d = own();
  XactionDesc* o = out();
  if (!info || !d || !o) return TestRetVal(kSSEQParamErr);
  LONGRECT delivered = info->returned;
  // An empty delivery is an error here, unlike in descreening, where carried rows may be enough
  // for a step.
  if (std::min<SInt32>(fRowsPerCall, Height(delivered)) <= 0) return TestRetVal(kDescInterpolateErr);
  const SInt64 room = FreeRows(*o);
  SInt32 total = 0;
  SInt16 status = 1;
  // The interpolator keeps what it needs of the rows it was given, so the
  // rest of the rows asked for, when the scanner delivers fewer, come into
  // the input buffer again and the strip is finished with them.
  for (;;) {
    // The next strip's request starts from here, so it has to follow what was really delivered and
    // not what was asked for.
    fNextScanRow = delivered.bottom;
    // The descriptors are unlocked while more rows are fetched, so each pass locks them again and
    // takes the addresses anew; total then finds the place in the output.
    lockXactionDescs();
    d = own();
    o = out();
    const UInt8* source = reinterpret_cast<const UInt8*>(d->image.planes[0]);
    auto* destination = reinterpret_cast<UInt8*>(o->image.planes[0]) + Size(total) * fInput.rowBytes;
    for (SInt32 left = Height(delivered); status == 1 && left > 0;) {
      const SInt32 n = std::min<SInt32>(fRowsPerCall, left);
      // The interpolator writes whole rows: a band whose rows the output
      // buffer cannot take is refused before it runs.
      const SInt32 coming = IP_CaculateNextOutputLines(fInterpWork, UInt32(n));
      // Too many rows for the output buffer are turned into the same -1 as a failed call, so one
      // test below handles both.
      const SInt32 produced =
          coming < 0 || total + coming > room ? -1 : IP_InterpolateBits(fInterpWork, source, destination, UInt32(n));
      if (produced < 0) {
        status = kDescInterpolateErr;
        break;
      }
      total += produced;
      source += Size(n) * d->image.rowBytes;
      destination += Size(produced) * fInput.rowBytes;
      left -= n;
    }
    unlockXactionDescs();
    // A strip is complete once the last row asked for has come. An empty delivery also ends it, so
    // the loop cannot run on without progress.
    if (status != 1 || delivered.bottom >= fAskedUp.bottom || Height(delivered) <= 0) break;
    SSEQContinueInfo more{};
    // If rows 0 to 100 were asked for and 0 to 60 came, this asks for 60 to 100.
    more.requested = LONGRECT{delivered.left, delivered.bottom, delivered.right, fAskedUp.bottom};
    SSEQPacket packet = fSavedPacket;
    packet.data = reinterpret_cast<std::intptr_t>(&more);
    status = setUpContinueInXaction(&more);
    if (status == 1) status = callModule(&packet);
    if (status != 1) break;
    // The interpolator has already taken in the rows above, so a gap or an overlap would shift the
    // rest of the image.
    if (more.returned.top != delivered.bottom) {
      status = kDescInterpolateErr;
      break;
    }
    delivered = more.returned;
  }
  d = own();
  o = out();
  // Rows are told in output coordinates and by the number really made, which may differ from the
  // number requested.
  info->returned = LONGRECT{0, fRequestedOut.top, Width(fRequestedOut), fRequestedOut.top + total};
  o->image.width = fInput.width;
  o->image.height = total;
  o->image.rowBytes = fInput.rowBytes;
  return TestRetVal(status);
}

// Completes the engine's next input block when a delivery ends inside it. For a block of rows
// 64-128 and a delivery of 64-100, the 36 rows held are saved, 100-128 is requested, and the saved
// rows are read back in front, so delivered becomes 64-128.
SInt16 DescreenModule::gatherBlock(LONGRECT* delivered) {
  XactionDesc* d = own();
  SInt16 status = 1;
  while (status == 1 && delivered->bottom < fEin.bottom) {
    // The rows of the block held so far wait in the input store.
    const SInt32 saved = std::max(0, delivered->bottom - fEin.top);
    // Rows here count from the start of the buffer, so the delivery's own top is taken off.
    LONGRECT rows{0, fEin.top - delivered->top, fSrcWidth, delivered->bottom - delivered->top};
    d->image.width = fSrcWidth;
    if (saved > 0 && (writeSaveLines(&rows, &fCarriedIn, &fCarriedInWidth, &fCarriedInCount, &d->image) != 1 ||
                      fCarriedInCount != saved))
      return TestRetVal(kDescBufferErr);
    // An old count would otherwise be subtracted from the new delivery's top below.
    if (saved == 0) fCarriedInCount = 0;
    SSEQContinueInfo more{};
    more.requested = LONGRECT{delivered->left, delivered->bottom, delivered->right, fEin.bottom};
    SSEQPacket packet = fSavedPacket;
    packet.data = reinterpret_cast<std::intptr_t>(&more);
    status = setUpContinueInXaction(&more);
    if (status == 1) status = callModule(&packet);
    if (status != 1) break;
    if (readInSavedLines(nullptr) < 0) return TestRetVal(kDescBufferErr);
    const SInt32 arrived = Height(more.returned);
    *delivered = more.returned;
    delivered->top -= SInt32(fCarriedInCount);
    if (delivered->top != fEin.top) return TestRetVal(kDescStepErr);
    // Nothing more is coming. The status stays good, and the loop in doDescreen() makes no step
    // because the block's bottom was not reached.
    if (arrived <= 0) break;
  }
  return status;
}

SInt16 DescreenModule::doDescreen(SSEQPacket* p) {
  auto* info = Arg<SSEQContinueInfo>(p->data);
  XactionDesc* d = own();
  XactionDesc* o = out();
  if (!info || !d || !o) return TestRetVal(kSSEQParamErr);
  LONGRECT delivered = info->returned;
  d->image.width = fSrcWidth;
  if (readInSavedLines(nullptr) < 0) return TestRetVal(kDescBufferErr);
  // The carried rows now stand ahead of the new ones, so the delivery is counted from the first of
  // them; it must then begin exactly at the engine's next block.
  delivered.top -= SInt32(fCarriedInCount);
  SInt16 status = 1;
  if (!fEngineDone && delivered.top != fEin.top) status = kDescStepErr;
  if (status == 1 && !fEngineDone) status = gatherBlock(&delivered);
  if (status < 0) return TestRetVal(status);

  lockXactionDescs();
  d = own();
  o = out();
  // Starts at the block's first row, even if the buffer begins with earlier rows.
  const UInt8* inRow = reinterpret_cast<const UInt8*>(d->image.planes[0]) +
                       Size(std::max(0, fEin.top - delivered.top)) * d->image.rowBytes;
  o->image.width = fOutWidth;
  // Noted before the count is cleared below, as the row arithmetic that follows still needs it.
  const SInt32 savedOut = SInt32(fCarriedOutCount);
  UInt8* outRow = nullptr;
  if (readOutSavedLines(&outRow) < 0) status = kDescBufferErr;
  if (!outRow) outRow = reinterpret_cast<UInt8*>(o->image.planes[0]);
  fCarriedOutCount = 0;
  // The engine's position is already past the rows carried over, so the strip starts that many
  // rows higher: at 66 with 13 carried, it starts at 53.
  const SInt32 outTop = fEout.top - savedOut;
  const SInt64 outRoom = FreeRows(*o);
  SInt32 written = savedOut, left = Height(fRequestedOut) - savedOut, surplus = 0;
  bool stepped = false;
  while (status == 1 && !fEngineDone && fEin.top < fSrcHeight && delivered.bottom >= fEin.bottom && left > 0) {
    const LONGRECT previousIn = fEin, block = fEout;
    const SInt32 blockRows = Height(block);
    // The rest of the request is smaller than a block. If the strip already has rows it ends
    // there; otherwise the block is made whole and the surplus set aside, so that a small request
    // still gets rows.
    const bool partial = left < blockRows;
    if (partial) {
      left = 0;
      if (stepped || savedOut > 0) break;
    }
    // The engine writes whole blocks: one the output buffer cannot take
    // ends the strip (or, as the strip's first, fails it).
    if (written + blockRows > outRoom) {
      if (!stepped && savedOut == 0) status = kDescBufferErr;
      break;
    }
    if (!DSCRN_Continue(&fEin, &fEout, inRow, outRow, &fBuffers)) {
      status = kDescStepErr;
      break;
    }
    stepped = true;
    written += blockRows;
    if (partial) {
      // With 20 rows wanted and a block of 33, rows 20 to 33 of the buffer are saved and 13 is the
      // surplus.
      const SInt32 wanted = Height(fRequestedOut);
      surplus = std::max(0, blockRows - wanted);
      // A request that reaches the image's end has no later strip to use the surplus, so it is cut
      // from the result without being saved.
      if (fRequestedOut.bottom < fOutHeight && surplus > 0) {
        o->image.height = written;
        LONGRECT rows{0, wanted, fOutWidth, blockRows};
        if (writeSaveLines(&rows, &fCarriedOut, &fCarriedOutWidth, &fCarriedOutCount, &o->image) != 1 ||
            fCarriedOutCount != surplus)
          status = kDescBufferErr;
      }
    } else {
      left -= blockRows;
    }
    if (AllZero(fEin)) {
      // The image is done: the block's rows are all made.
      fEngineDone = true;
      // An empty rectangle at the block's bottom keeps the position, so that a later strip which
      // has just carried rows left can still work out its top.
      fEout = LONGRECT{block.left, block.bottom, block.right, block.bottom};
      break;
    }
    // A next block without output rows would let the loop turn without using up the request.
    if (Height(fEout) <= 0) {
      status = kDescStepErr;
      break;
    }
    // The input moves by the distance between the block tops, not by the block height, since the
    // engine's blocks may overlap.
    inRow += Size(fEin.top - previousIn.top) * d->image.rowBytes;
    outRow += Size(blockRows) * o->image.rowBytes;
  }
  // The surplus was written to the buffer but belongs to the next strip, so it is not reported in
  // this one.
  const SInt32 bottom = outTop + written - surplus;
  d->image.width = Width(delivered);
  d->image.height = std::max(0, delivered.bottom - fAskedUp.top);
  // Rows of the next block already held wait in the input store.
  if (status == 1 && !fEngineDone && fEin.bottom != 0) {
    // With rows delivered to 164 and the next block at 128, 36 rows are saved. doPreContinue()
    // then begins its request 36 rows further down.
    const SInt32 carry = std::max(0, delivered.bottom - fEin.top);
    LONGRECT rows{0, fEin.top - delivered.top, fSrcWidth, delivered.bottom - delivered.top};
    d->image.width = fSrcWidth;
    d->image.height = Height(delivered);
    if (carry > 0) {
      if (writeSaveLines(&rows, &fCarriedIn, &fCarriedInWidth, &fCarriedInCount, &d->image) != 1 ||
          fCarriedInCount != carry)
        status = kDescBufferErr;
    } else {
      fCarriedInCount = 0;
    }
  } else {
    fCarriedInCount = 0;
  }
  // Done after the saves, which take their rows from the images locked above.
  unlockXactionDescs();
  // On failure the returned rectangle is left as it came, so unfinished rows are not reported as
  // made.
  if (status >= 0) info->returned = LONGRECT{0, outTop, fOutWidth, bottom};
  o->image.width = fOutWidth;
  o->image.height = std::max(0, bottom - outTop);
  return TestRetVal(status);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The descreen engine: scan resolution and blur kernel of a job, the blur
// filter bundle driven block by block, and resampling to the output size.
#include <servicore/DescreenEngine.h>
#include <servicore/DescreenFilter.h>

#include "ModuleGeometry.h"

#include <pixelmill/ImageBuf.h>
#include <pixelmill/Interpolate.h>
#include <toolbox/CFBundle.h>
#include <toolbox/CoreFoundation.h>
#include <toolbox/Endian.h>
#include <toolbox/Folders.h>
#include <toolbox/Memory.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace dscrnrec;

// Drives one descreen job through an external blur filter and a resampler, with the job's state in
// a single static Engine. DSCRN_Init loads the filter, DSCRN_Parameter picks scan resolution and
// kernel, DSCRN_GetMinInOutRect and DSCRN_Negotiate settle block and buffer sizes, and DSCRN_Start
// opens the resampler. DSCRN_Continue then turns one input block into output rows and answers with
// the next pair of rectangles, until an all-zero input rectangle marks the end. The calls depend
// on that order, because the later ones read what the earlier ones left in the engine.
constexpr char kBlurBundle[] = "/Support Bundles/Others/RODErid.imagefilter";

using modules::Height;

struct ImageKind {
  UInt16 kind;
  SInt16 depth, format, channels, filterMode, planes;
};
// Depth counts the bits of a whole pixel, so kind 23 is 3 channels of 12 bits, 36 in all. The
// kinds must match what DescreenModule::GetDscrnImageType() makes; one that is not listed is
// refused by Initialization().
constexpr ImageKind kImageKinds[] = {
    {11, 8, 0, 1, 1, 1},   {12, 10, 0, 1, 21, 1}, {13, 12, 0, 1, 22, 1}, {14, 16, 0, 1, 10, 1},
    {21, 24, 1, 3, 3, 3},  {22, 30, 1, 3, 23, 3}, {23, 36, 1, 3, 24, 3}, {24, 48, 1, 3, 11, 3},
};

// Calls that the filter may make back; they change nothing.
SInt16 FP_AbortProc() { return 0; }
void FP_ProgressProc(SInt32, SInt32) {}
void FP_HostProc(SInt16, SInt32*) {}

struct Engine {
  // The job.
  UInt16 screen = 0, optical = 0, output = 0, kernel = 3, mode = 0;
  UInt16 resolution = 0;
  // Scan resolution over output resolution. It stays 0 until DSCRN_Parameter() has filled it, and
  // DSCRN_GetMinInOutRect() refuses to run on 0.
  double ratio = 0;
  bool blur = false;
  SInt16 depth = 0, format = 0, channels = 0;
  IMAGEBUF in{}, out{};
  SInt32 srcWidth = 0, srcHeight = 0, dstWidth = 0, dstHeight = 0;
  SInt32 srcRowBytes = 0;  // of blurred rows
  SInt32 inBlock = 0, minInBlock = 0, outBlock = 0;
  LONGRECT inRect{}, minInRect{}, outRect{};
  SInt32 nextOutputLines = 0;
  // The blur filter.
  CFBundleRef bundle = nullptr;
  FilterEntryProc entry = nullptr;
  DescreenFilterRecord record{};
  // The record refers to this block by a pointer token, so it has to live as long as the record
  // does. Its numbers are written through be::Put16, in big-endian order.
  UInt8 filterData[kFilterDataSize] = {};
  SInt32 data = 0;
};

Engine& E() {
  static Engine engine;
  return engine;
}

// Releases the record's pointer tokens and clears it.
void ClearRecord() {
  Engine& e = E();
  // The record is where the tokens are kept, so they are released before it is zeroed; a zero
  // field holds none.
  for (std::size_t off : {kAbortProc, kProgressProc, kInData, kOutData, kHostProc, kFilterData})
    if (UInt32 token = e.record.u32(off)) TBReleasePointerToken(token);
  e.record = DescreenFilterRecord{};
}

void SetPhase(UInt16 phase) { be::Put16(E().filterData + kPhase, phase); }

// One call of the filter; 0 is success. Without an entry nothing is called.
SInt16 CallBlur(SInt16 selector) {
  Engine& e = E();
  // Callers that test the result take -1 as a failed call, so a missing entry stops the step
  // instead of passing on rows that were not blurred.
  if (!e.entry) return -1;
  SInt16 result = 0;
  e.entry(selector, e.record.bytes, &e.data, &result);
  return result;
}

SInt32 RowsOut(SInt32 rowsIn) {
  const Engine& e = E();
  const double r = e.ratio;
  // Leaves a margin of a row: at ratio 2, 32 input rows give trunc(16 + 0.5) + 1 = 17. The cap
  // below needs dstHeight to be set beforehand.
  const SInt32 rows = SInt32(std::trunc(double(float(rowsIn)) / r + 1.0 / r)) + 1;
  return std::min(e.dstHeight, rows);
}

SInt16 Initialization(const DescreenParam& p) {
  Engine& e = E();
  e.optical = p.opticalResolution;
  e.screen = p.screenRuling;
  e.output = p.outputResolution;
  if (p.interpolationMode != 1 && p.interpolationMode != 2) return 0;
  e.mode = p.interpolationMode;
  e.kernel = 3;
  const ImageKind* kind = std::find_if(std::begin(kImageKinds), std::end(kImageKinds),
                                       [&](const ImageKind& k) { return k.kind == p.imageKind; });
  if (kind == std::end(kImageKinds)) return 0;
  e.depth = kind->depth;
  e.format = kind->format;
  e.channels = kind->channels;
  e.in = e.out = IMAGEBUF{};
  e.in.depth = e.out.depth = e.depth;
  e.in.format = e.out.format = e.format;
  e.blur = true;
  e.srcWidth = e.srcHeight = e.dstWidth = e.dstHeight = e.srcRowBytes = 0;
  e.inBlock = e.minInBlock = e.outBlock = e.nextOutputLines = 0;
  e.inRect = e.minInRect = e.outRect = LONGRECT{};
  e.ratio = 0;
  e.resolution = 0;

  // Tokens of an earlier job have to go before setPointer fills the record anew.
  ClearRecord();
  DescreenFilterRecord& r = e.record;
  r.setPointer(kAbortProc, reinterpret_cast<void*>(&FP_AbortProc));
  r.setPointer(kProgressProc, reinterpret_cast<void*>(&FP_ProgressProc));
  r.setPointer(kHostProc, reinterpret_cast<void*>(&FP_HostProc));
  for (std::size_t i = 0; i < 3; ++i) r.set16(kBackground + 2 * i, 0xFFFF);
  for (std::size_t i = 0; i < 3; ++i) r.set8(kBackgroundBytes + i, 255);
  r.set32(kSignature, FourCC("T2E3"));
  r.setS32(kHorizontalResolution, 65536);
  r.setS32(kVerticalResolution, 65536);
  r.setS16(kImageMode, kind->filterMode);
  r.setS16(kPlanes, kind->planes);
  r.setPointer(kFilterData, e.filterData);
  be::Put16(e.filterData + kKernelWidth, e.kernel);
  be::Put16(e.filterData + kKernelHeight, e.kernel);
  be::Put16(e.filterData + kConstant, 3);
  SetPhase(0);
  return 1;
}

// Starts the filter over the whole source: its first input and output rows
// land in the record.
SInt16 PrepareBluring(UInt16 resolution) {
  Engine& e = E();
  DescreenFilterRecord& r = e.record;
  r.setS32(kHorizontalResolution, resolution);
  r.setS32(kVerticalResolution, resolution);
  r.setS16(kImageRows, SInt16(e.srcHeight));
  r.setS16(kImageColumns, SInt16(e.srcWidth));
  r.setRect(kFilterRect, LONGRECT{0, 0, e.srcWidth, e.srcHeight});
  // Row bytes and rectangles are cleared so that nothing from an earlier job stands in them when
  // the filter is started and fills in its first block.
  r.setS32(kInRowBytes, 0);
  r.setS32(kOutRowBytes, 0);
  r.setRect(kInRect, LONGRECT{});
  r.setRect(kOutRect, LONGRECT{});
  SetPhase(0);
  // The prepare call is not made when the parameters call fails, and the phase moves to 1 once
  // both have succeeded.
  if (CallBlur(kFilterSelectorParameters) != 0 || CallBlur(kFilterSelectorPrepare) != 0) return 0;
  SetPhase(1);
  if (CallBlur(kFilterSelectorStart) != 0) return 0;
  SetPhase(2);
  return 1;
}

// The step procedures. Each checks what its filter and resampling calls
// answer: a failed step must not hand on rows it never wrote.
SInt16 CaseInterpolation(LONGRECT* in, LONGRECT* out, const UInt8* source, UInt8* destination,
                         DescreenBuffers* b) {
  Engine& e = E();
  if (IP_InterpolateBits(b->work, source, destination, UInt32(Height(*in))) < 0) return 0;
  // With 100 source rows and blocks of 32 the input runs 0-32, 32-64, 64-96 and 96-100; the next
  // top is 100, and the all-zero rectangle ends the job.
  in->top = in->bottom;
  in->bottom = std::min(in->top + e.inBlock, e.srcHeight);
  if (in->top >= e.srcHeight) {
    *in = LONGRECT{};
    return 1;
  }
  // Works out how many rows the next step will write, so that the caller can check its room before
  // making that step.
  e.nextOutputLines = IP_CaculateNextOutputLines(b->work, UInt32(Height(*in)));
  if (e.nextOutputLines >= 0) {
    out->top = out->bottom;
    out->bottom = out->top + e.nextOutputLines;
  }
  return 1;
}

SInt16 CaseBlurInterpolation(LONGRECT* in, LONGRECT* out, const UInt8* source, UInt8* destination,
                             DescreenBuffers* b, UInt8* blurBuffer) {
  Engine& e = E();
  DescreenFilterRecord& r = e.record;
  // Read before the continue call, because afterwards the record's rectangles are taken to
  // describe the next block.
  const SInt32 rows = Height(r.rect(kOutRect));
  // The filter writes the whole output rectangle into the blur buffer.
  if (rows < 0 || Size(rows) * e.srcRowBytes > GetHandleSize(b->blur)) return 0;
  r.setPointer(kInData, const_cast<UInt8*>(source));
  r.setPointer(kOutData, blurBuffer);
  if (CallBlur(kFilterSelectorContinue) != 0) return 0;
  if (IP_InterpolateBits(b->work, blurBuffer, destination, UInt32(rows)) < 0) return 0;
  *in = r.rect(kInRect);
  // The end is judged by the output rows here, since the filter and not this code chooses the next
  // input rectangle.
  if (out->bottom >= e.dstHeight) {
    *in = LONGRECT{};
    return 1;
  }
  e.nextOutputLines = IP_CaculateNextOutputLines(b->work, UInt32(Height(r.rect(kOutRect))));
  if (e.nextOutputLines >= 0) {
    out->top = out->bottom;
    out->bottom = out->top + e.nextOutputLines;
  }
  return 1;
}

}  // namespace

SInt16 DSCRN_Init(FSSpec* folder, char*) {
  Engine& e = E();
  // Unloads a filter left by an earlier init, so that a repeated call does not leak its bundle.
  DSCRN_Term();
  std::string path;
  if (!folder || FSSpecToPath(folder, &path) != noErr) return 0;
  if (!path.empty() && path.back() == '/') path.pop_back();
  path = TBCompiledPath(path) + kBlurBundle;
  CFURLRef url = CFURLCreateFromFileSystemRepresentation(nullptr, reinterpret_cast<const UInt8*>(path.data()),
                                                         CFIndex(path.size()), true);
  e.bundle = url ? CFBundleCreate(nullptr, url) : nullptr;
  // The URL comes from a Create function and is owned here, so it is released whether or not the
  // bundle could be made.
  if (url) CFRelease(url);
  if (!e.bundle) return 0;
  if (CFBundleLoadExecutable(e.bundle))
    e.entry = reinterpret_cast<FilterEntryProc>(CFBundleGetFunctionPointerForName(e.bundle, CFSTR("ENTRYPOINT1")));
  // A bundle without the entry cannot blur: acquisition must not start.
  if (!e.entry) {
    DSCRN_Term();
    return 0;
  }
  return 1;
}

void DSCRN_Term() {
  Engine& e = E();
  if (e.bundle) {
    CFBundleUnloadExecutable(e.bundle);
    CFRelease(e.bundle);
  }
  // The entry points into code that has just been unloaded, so it is cleared together with the
  // bundle; CallBlur() then answers -1.
  e.bundle = nullptr;
  e.entry = nullptr;
  ClearRecord();
}

SInt16 DSCRN_Parameter(DescreenParam* param, long* scanResolution) {
  if (!param || !Initialization(*param)) return 0;
  Engine& e = E();
  const UInt16 o = e.optical, s = e.screen, r = e.output;
  // The output resolution and the screen ruling are divisors below, and the optical resolution is
  // one where extra is set.
  if (r == 0 || s == 0 || o == 0) return 0;
  UInt16 num = o;
  // Halves num while it is even and the test agrees. The test is handed the halved value, but some
  // branches look at num itself: num >= 600 takes 2400 through 1200 and 600 down to 300.
  const auto halve = [&num](auto more) {
    while (num % 2 == 0 && more(UInt16(num / 2))) num /= 2;
  };
  UInt16 extra = 0;
  bool blur = true;
  if (r <= 133) {
    halve([&](UInt16) { return num >= 600; });
    blur = false;
  } else if (r <= 200 && r <= s) {
    halve([](UInt16 half) { return half > 300; });
    blur = false;
  } else if (r <= 200) {
    halve([&](UInt16) { return num >= 600; });
  } else if (o > 600 && r <= o / 3) {
    // For optical 2400 and output 300, 1200 passes because it is above 800 and 600 because it is
    // twice 300, but 300 fails both tests, so num ends at 600.
    halve([&](UInt16 half) { return half > o / 3 || half >= 2 * r; });
  } else if (o > 600) {
    halve([&](UInt16 half) { return half >= r; });
    // The less the resolution was halved, the wider the kernel gets: an unhalved num adds 4, one
    // halving adds 2.
    extra = UInt16(4 * num / o);
  }
  e.blur = blur;
  if (blur) {
    // Scan pixels per screen line, rounded up: 600 over a ruling of 133 is 4 with a remainder, so
    // 5 before extra is added. The next line keeps the kernel at 2 or more.
    UInt16 b = UInt16(num / s + (num % s ? 1 : 0) + extra);
    if (b <= 1) b = 2;
    e.kernel = b;
    be::Put16(e.filterData + kKernelWidth, b);
    be::Put16(e.filterData + kKernelHeight, b);
  }
  // Cut, not rounded, to four decimals: 600 / 450 becomes 1.3333.
  e.ratio = std::trunc(double(num) / r * 10000.0) / 10000.0;
  e.resolution = num;
  if (scanResolution) *scanResolution = num;
  return 1;
}

SInt16 DSCRN_BlurKernel() { return E().blur ? SInt16(E().kernel) : 0; }

SInt16 DSCRN_GetMinInOutRect(const SInt32* sizes, LONGRECT* inBlock, LONGRECT* outBlock) {
  Engine& e = E();
  if (!sizes || !inBlock || !outBlock || e.ratio <= 0) return 0;
  e.dstWidth = sizes[0];
  e.dstHeight = sizes[1];
  e.srcWidth = sizes[2];
  e.srcHeight = sizes[3];
  if (e.blur) {
    // Samples deeper than 8 bits take two bytes: 1000 pixels of kind 22 make 1000 * 3 * 2 = 6000
    // bytes, with no padding.
    e.srcRowBytes = e.srcWidth * e.channels * (e.depth == 8 || e.depth == 24 ? 1 : 2);
    if (!PrepareBluring(e.resolution)) return 0;
    *inBlock = e.record.rect(kInRect);
    const LONGRECT filterOut = e.record.rect(kOutRect);
    *outBlock = LONGRECT{filterOut.left, filterOut.top, e.dstWidth, RowsOut(Height(filterOut))};
    e.inBlock = Height(*inBlock);
  } else {
    e.inBlock = std::min(e.srcHeight, SInt32(32));
    e.outBlock = RowsOut(e.inBlock);
    *inBlock = LONGRECT{0, 0, e.srcWidth, e.inBlock};
    *outBlock = LONGRECT{0, 0, e.dstWidth, e.outBlock};
  }
  e.inRect = e.minInRect = *inBlock;
  e.outRect = *outBlock;
  e.minInBlock = e.inBlock;
  return 1;
}

SInt16 DSCRN_Negotiate(LONGRECT* in, LONGRECT* out, DescreenBuffers* buffers) {
  Engine& e = E();
  if (!in || !out || !buffers) return 0;
  // The handles are the caller's: only the sizes are this call's to answer.
  buffers->blurSize = buffers->workSize = 0;
  const SInt32 rows = Height(*in);
  // The proposal has to start at row 0 and fit the source. When blurring, a block taller than the
  // minimum restarts the filter, one equal to the minimum keeps the present plan, and a shorter
  // one is refused.
  if (rows > e.srcHeight || rows <= 0 || in->top != 0) return 0;
  SInt32 block = 0;
  if (e.blur) {
    DescreenFilterRecord& r = e.record;
    if (rows > Height(e.minInRect)) {
      r.setRect(kInRect, *in);
      SetPhase(1);
      // The input rectangle is just a proposal to the filter, so in and out are read back from the
      // record after this call.
      if (CallBlur(kFilterSelectorStart) != 0) return 0;
      SetPhase(2);
      *in = r.rect(kInRect);
      const LONGRECT filterOut = r.rect(kOutRect);
      *out = LONGRECT{filterOut.left, filterOut.top, e.dstWidth, RowsOut(Height(filterOut))};
    } else if (rows != Height(e.minInRect)) {
      return 0;
    }
    // The filter writes its output rectangle there, which may be taller than
    // its input rectangle near the image's edge.
    const SInt32 blurRows = std::max(Height(r.rect(kInRect)), Height(r.rect(kOutRect)));
    buffers->blurSize = blurRows * e.srcRowBytes;
    block = Height(r.rect(kInRect));
  } else {
    if (rows > e.minInBlock) {
      e.inBlock = rows;
      e.outBlock = RowsOut(rows);
      *out = LONGRECT{0, 0, e.dstWidth, e.outBlock};
    } else if (rows != e.inBlock) {
      return 0;
    }
    block = e.inBlock;
  }
  e.in.width = e.srcWidth;
  e.in.height = e.srcHeight;
  // Row bytes derived from the width alone, for sizing the work buffer; DSCRN_Start() replaces
  // them with those of the caller's buffers.
  e.in.rowBytes = SInt32(IP2_Pixels2Bytes(e.depth, e.format, 1, e.srcWidth));
  e.out.width = e.dstWidth;
  e.out.height = e.dstHeight;
  e.out.rowBytes = SInt32(IP2_Pixels2Bytes(e.depth, e.format, 1, e.dstWidth));
  buffers->workSize = IP_InterpolateNegotiate(e.mode, &e.in, &e.out, UInt32(block));
  if (buffers->workSize == 0) return 0;
  e.inRect = *in;
  e.outRect = *out;
  return 1;
}

SInt16 DSCRN_Start(LONGRECT* in, LONGRECT* out, long sourceRowBytes, long destinationRowBytes,
                   DescreenBuffers* buffers) {
  Engine& e = E();
  if (!in || !out || !buffers || !buffers->work) return 0;
  *in = e.inRect;
  *out = e.outRect;
  if (e.blur) {
    e.record.setS32(kInRowBytes, SInt32(sourceRowBytes));
    e.record.setS32(kOutRowBytes, e.srcRowBytes);
    e.in.rowBytes = e.srcRowBytes;  // the resampler reads blurred rows
  } else {
    e.in.rowBytes = SInt32(sourceRowBytes);
  }
  e.in.width = e.srcWidth;
  e.in.height = e.srcHeight;
  e.out.width = e.dstWidth;
  e.out.height = e.dstHeight;
  e.out.rowBytes = SInt32(destinationRowBytes);
  if (IP_InterpolateStart(buffers->work, e.mode, &e.in, &e.out) != 1) return 0;
  // When blurring, the resampler is fed blurred rows, so its first block has the height of the
  // filter's output and not of its input.
  const SInt32 firstRows = e.blur ? Height(e.record.rect(kOutRect)) : Height(*in);
  e.nextOutputLines = IP_CaculateNextOutputLines(buffers->work, UInt32(firstRows));
  out->top = 0;
  out->bottom = e.nextOutputLines;
  return 1;
}

SInt16 DSCRN_Continue(LONGRECT* in, LONGRECT* out, const UInt8* source, UInt8* destination,
                      DescreenBuffers* buffers) {
  Engine& e = E();
  if (!in || !out || !buffers || !buffers->work || !source || !destination) return 0;
  if (!e.blur) return CaseInterpolation(in, out, source, destination, buffers);
  if (!buffers->blur) return 0;
  // Locked so that the dereferenced pointer stays valid while filter and resampler run. Restoring
  // the saved state leaves a handle locked if the caller had locked it.
  const SignedByte state = HGetState(buffers->blur);
  HLock(buffers->blur);
  auto* blurBuffer = reinterpret_cast<UInt8*>(*buffers->blur);
  const SInt16 result = blurBuffer ? CaseBlurInterpolation(in, out, source, destination, buffers, blurBuffer) : 0;
  HSetState(buffers->blur, state);
  return result;
}

void DSCRN_Finish(DescreenBuffers* buffers) {
  if (!buffers) return;
  // The filter is told to finish just when there is a blur buffer. Neither handle is disposed
  // here; that stays with the caller.
  if (buffers->blur) {
    SetPhase(4);
    CallBlur(kFilterSelectorFinish);
  }
  if (buffers->work) IP_InterpolateFinish(buffers->work);
}

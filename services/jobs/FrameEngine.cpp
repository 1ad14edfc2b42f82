// SPDX-License-Identifier: GPL-3.0-or-later
// The frame engine: one job's frame, resolution, scaling and output size
// kept consistent through single-parameter changes.
#include <servicore/FrameEngine.h>

#include <servicore/ErrorAlerts.h>
#include <servicore/ScanPolicy.h>
#include <servicore/ServiceHooks.h>

#include <utilkit/Units.h>

#include "Saturate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// At 300 pixels per inch the right edge of 2550 lies 8.5 inches from the left. Used until a
// scanner's own capability is set.
constexpr ESCANFRAMECAP kDefaultCap{300, 0, 0, 2550, 3507};
// This fixes the scale of internal units: 108000 / 0.75 = 144000 to the inch, so one pixel at 300
// per inch is 480 units.
constexpr SInt32 kDustMinimum = 108000;  // 0.75 inch
constexpr OSType kFrameModule = FourCC("FRAM");

// Mark which of the values below a scanner has supplied; a value whose bit is clear is ignored,
// even if it still holds old data.
enum : UInt32 { kValidCap = 1, kValidRange = 2, kValidPrevRes = 4, kValidPrevBounds = 8 };

// The one job being edited. FEFrameFromUI loads it, FEChangeParam changes it and FEUIFromFrame
// stores it, so another job must not be loaded before the first is stored.
FrameEngRec gFrameRec{};
ESCANFRAMECAP gsfCap = kDefaultCap;
_ERANGE gResRange{};
SInt16 gPrevRes = 0;
Rect gPrevBounds{};
UInt32 gFEInitFlag = 0;
UInt32 gOptical_Res = 1200;
// Limits for CheckScanFrame. It is empty until CalcScanFrameWall has run, and an empty wall would
// pull the edges to 0.
LONGRECT gScanFrameWall{};
UInt32 gFESpecialFlag = 0;

// Lengths derived from products and quotients: + 0.5 and truncated, held
// to 32 bits (a quotient by a zero size from a damaged job gives 0).
SInt32 Round(double x) {
  if (std::isnan(x)) return 0;
  x += 0.5;
  // The range is tested before the cast because converting an out-of-range double to an integer is
  // undefined.
  if (x >= 2147483647.0) return INT32_MAX;
  if (x <= -2147483648.0) return INT32_MIN;
  return SInt32(x);
}

double Quotient(double a, double b) { return b != 0 ? a / b : 0; }

// Subtracted in 64 bits, as edges at opposite extremes would overflow 32.
SInt32 Width(const LONGRECT& r) { return SInt32(std::int64_t(r.right) - r.left); }
SInt32 Height(const LONGRECT& r) { return SInt32(std::int64_t(r.bottom) - r.top); }

const ESCANFRAMECAP& Cap() { return (gFEInitFlag & kValidCap) ? gsfCap : kDefaultCap; }

// The capability's whole area in internal units, right and bottom one
// pixel past the inclusive edges.
LONGRECT CapArea() {
  const ESCANFRAMECAP& cap = Cap();
  const UInt32 res = UInt32(cap.baseResolution);
  // The edges are inclusive: 0 to 2550 covers 2551 pixels, hence the + 1.
  return LONGRECT{Pixels2InterUnits(res, cap.left), Pixels2InterUnits(res, cap.top),
                  Pixels2InterUnits(res, cap.right + 1), Pixels2InterUnits(res, cap.bottom + 1)};
}

// The stored resolution does not yet include the factor of the mode; limits and pixel counts use
// this result.
UInt32 OutputRes() { return FECalOutputRes(gFrameRec.resolution, gFrameRec.mode); }

bool DustOn() { return gFESpecialFlag & kFESpecialDustRemoval; }

void OutputFromFrame() {
  FECalOutputWidthHeight(gFrameRec.frame, gFrameRec.scaling, &gFrameRec.outputWidth, &gFrameRec.outputHeight);
}

// These two undo each other apart from rounding: at 50 percent a frame of 288000 gives an output
// of 144000, and back.
SInt32 OutputLength(SInt32 frameLength) { return Round(frameLength * gFrameRec.scaling / 100); }
SInt32 FrameLength(SInt32 outputLength) { return Round(Quotient(outputLength * 100.0, gFrameRec.scaling)); }

// One dimension of the job seen through the engine: the width axis, or the
// height axis with the roles of the edges, outputs and bits exchanged.
struct Axis {
  // Member pointers let one routine serve both axes; the three bits are what it reports as changed
  // for its own axis.
  SInt32 LONGRECT::*low;
  SInt32 LONGRECT::*high;
  SInt32 FrameEngRec::*output;
  UInt32 frameBit, outputBit, pixelBit;
  bool isWidth;
};
constexpr Axis kWidthAxis{&LONGRECT::left,          &LONGRECT::right,          &FrameEngRec::outputWidth,
                          kFEChangedFrameWidth,     kFEChangedOutputWidth,     kFEChangedPixelWidth,
                          true};
constexpr Axis kHeightAxis{&LONGRECT::top,           &LONGRECT::bottom,          &FrameEngRec::outputHeight,
                           kFEChangedFrameHeight,    kFEChangedOutputHeight,     kFEChangedPixelHeight,
                           false};
const Axis& Other(const Axis& a) { return a.isWidth ? kHeightAxis : kWidthAxis; }

SInt32 Extent(const Axis& a) { return SInt32(std::int64_t(gFrameRec.frame.*a.high) - gFrameRec.frame.*a.low); }
// Moves the far edge and keeps the near one; its counterpart below does the reverse. Both saturate
// instead of wrapping.
void SetExtentFromLow(const Axis& a, SInt32 extent) {
  gFrameRec.frame.*a.high = Saturate(std::int64_t(gFrameRec.frame.*a.low) + extent);
}
void SetExtentFromHigh(const Axis& a, SInt32 extent) {
  gFrameRec.frame.*a.low = Saturate(std::int64_t(gFrameRec.frame.*a.high) - extent);
}
void OutputFromFrame(const Axis& a) { gFrameRec.*a.output = OutputLength(Extent(a)); }
// The other axis's length for this one's under the kept aspect ratio.
SInt32 AcrossAspect(const Axis& a, SInt32 length) {
  // The aspect is width over height: with 2, a width of 200 gives a height of 100 and a height of
  // 100 gives 200. It is 0 while no lock is set.
  return a.isWidth ? Round(Quotient(length, gFrameRec.aspect)) : Round(length * gFrameRec.aspect);
}

// Corrects the shared frame in place and tells whether an edge moved, on either axis.
bool CheckFrame() { return CheckScanFrame(&gFrameRec, &gFrameRec.frame) != 0; }

// Sets this axis's extent from its low edge; when the frame had to be
// limited, tries again from the high edge. True when limited twice.
bool PlaceExtent(const Axis& a, SInt32 extent) {
  // With a wall from 0 to 100 and a low edge at 10, an extent of 95 overshoots to 105 and is cut;
  // from the high edge it then fits as 5 to 100. An extent of 120 is cut both times and ends as
  // the whole wall.
  SetExtentFromLow(a, extent);
  if (!CheckFrame()) return false;
  SetExtentFromHigh(a, extent);
  return CheckFrame();
}

void ApplyDustMinimum(UInt32& changed) {
  if (!DustOn()) return;
  for (const Axis* a : {&kWidthAxis, &kHeightAxis}) {
    if (gFrameRec.*a->output >= kDustMinimum) continue;
    gFrameRec.*a->output = kDustMinimum;
    // The frame must grow with the output: at 200 percent the minimum of 108000 needs a frame of
    // 54000.
    SetExtentFromLow(*a, FrameLength(kDustMinimum));
    changed |= kFEChangedDustMinimum | a->outputBit;
  }
}

SInt32 ValueInInterUnits(SInt16 kind, const void* value) {
  // A double is in the user's unit and is converted; an integer is already in internal units.
  return kind == kFEKindDouble ? MyCalcInterUnits(*static_cast<const double*>(value))
                               : *static_cast<const SInt32*>(value);
}

// The caller must supply 32 bits, although the fields filled from this are 16 bits wide.
SInt16 LowWord(const void* value) { return SInt16(*static_cast<const SInt32*>(value)); }

// ---- Changes by parameter ------------------------------------------------------

void ChangeResolution(UInt32& changed) {
  const UInt32 r = OutputRes();
  const UInt32 maxRes = Policy().Policy_MaxScanRes(), minRes = Policy().Policy_MinScanRes();
  if (r > maxRes) {
    // Limits apply to the output resolution, so the inverse is stored: with mode 3 a limit of 1200
    // is stored as 600.
    gFrameRec.resolution = FECalInvOutputRes(maxRes, gFrameRec.mode);
    changed |= kFEChangedResolutionLimited;
  } else if (r < minRes) {
    gFrameRec.resolution = FECalInvOutputRes(minRes, gFrameRec.mode);
    changed |= kFEChangedResolutionLimited;
  }
  // Comes after the policy limits and tests the resolution first asked for, so for dust removal
  // the optical resolution has the last word.
  if (DustOn() && r > gOptical_Res) {
    gFrameRec.resolution = FECalInvOutputRes(gOptical_Res, gFrameRec.mode);
    changed |= kFEChangedDustMinimum | kFEChangedResolutionLimited;
  }
  // The permitted scaling depends on the resolution, so it is checked again before the output size
  // is derived from it.
  CheckScaling(&gFrameRec, &gFrameRec.scaling);
  OutputFromFrame();
  changed |= kFEChangedScaling | kFEChangedOutputWidth | kFEChangedOutputHeight | kFEChangedPixelWidth |
             kFEChangedPixelHeight | kFEChangedJobSize;
  // In unit -1 lengths are shown as pixels at the output resolution, so their numbers change
  // although the internal lengths do not.
  if (gFrameRec.unit == -1)
    changed |= kFEChangedFrameWidth | kFEChangedFrameHeight | kFEChangedOutputWidth | kFEChangedOutputHeight;
}

void ChangeScaling(double requested, UInt32& changed) {
  double s = requested;
  // The scaling is reported as changed when the request had to be limited; otherwise the caller's
  // own value stands.
  if (CheckScaling(&gFrameRec, &s)) changed |= kFEChangedScaling;
  gFrameRec.scaling = s;
  // Lock bit 4 holds the output size. Without it the frame stays and the output follows the
  // scaling.
  if (!(gFrameRec.lock & 4)) {
    OutputFromFrame();
    ApplyDustMinimum(changed);
    changed |= kFEChangedJobSize | kFEChangedOutputWidth | kFEChangedOutputHeight | kFEChangedPixelWidth |
               kFEChangedPixelHeight;
    return;
  }
  // The output size is kept: the frame follows the scaling.
  SetExtentFromLow(kWidthAxis, FrameLength(gFrameRec.outputWidth));
  if (CheckFrame()) {
    // The wall cut the width, so the scaling is worked out again from the width that was really
    // reached.
    gFrameRec.scaling = Quotient(gFrameRec.outputWidth * 100.0, Extent(kWidthAxis));
    changed |= kFEChangedScaling;
  }
  SetExtentFromLow(kHeightAxis, AcrossAspect(kWidthAxis, Extent(kWidthAxis)));
  if (CheckFrame()) {
    // The height was cut, so the width is fitted to it and the scaling follows, which keeps one
    // scaling for both axes.
    SetExtentFromLow(kWidthAxis, AcrossAspect(kHeightAxis, Extent(kHeightAxis)));
    gFrameRec.scaling = Quotient(gFrameRec.outputWidth * 100.0, Extent(kWidthAxis));
    changed |= kFEChangedScaling;
  }
  gFrameRec.secondFrame = gFrameRec.frame;
  changed |= kFEChangedFrameWidth | kFEChangedFrameHeight | kFEChangedFrame | kFEChangedStandardSize;
}

// The scaling that keeps this axis's output for the frame's extent.
bool ScalingFromOutput(const Axis& a) {
  // An output of 144000 over an extent of 288000 gives 50 percent. True means the scaling was
  // limited, and the caller must then adjust the frame or output to agree.
  gFrameRec.scaling = Quotient(gFrameRec.*a.output * 100.0, Extent(a));
  return CheckScaling(&gFrameRec, &gFrameRec.scaling) != 0;
}

void ChangeFrameLength(const Axis& a, SInt32 length, UInt32& changed) {
  const Axis& o = Other(a);
  SetExtentFromLow(a, length);
  ApplyDustMinimum(changed);
  // A length set by hand no longer corresponds to a standard page.
  gFrameRec.standardSize = 0;
  if (PlaceExtent(a, length)) changed |= a.frameBit;
  // Whatever the lock, the other axis follows through the aspect. With bit 4 the outputs hold and
  // the scaling moves; without it the scaling holds and the outputs move.
  if (gFrameRec.lock) {
    if (gFrameRec.lock & 4) {
      if (ScalingFromOutput(a)) {
        // The scaling could not go far enough, so the frame is refitted to the kept output at the
        // limited scaling.
        SetExtentFromLow(a, FrameLength(gFrameRec.*a.output));
        changed |= a.frameBit;
      }
      changed |= kFEChangedScaling;
    }
    if (PlaceExtent(o, AcrossAspect(a, Extent(a)))) {
      changed |= a.frameBit;
      // The other axis was cut by the wall, so this one is derived back from it to keep the ratio.
      SetExtentFromLow(a, AcrossAspect(o, Extent(o)));
      if (gFrameRec.lock & 4) gFrameRec.scaling = Quotient(gFrameRec.*a.output * 100.0, Extent(a));
    }
    changed |= o.frameBit;
    if (!(gFrameRec.lock & 4)) {
      OutputFromFrame(o);
      changed |= o.outputBit | o.pixelBit;
    }
  }
  // Left until the end because the other axis may have changed this extent again.
  if (!(gFrameRec.lock & 4)) {
    OutputFromFrame(a);
    changed |= a.outputBit | a.pixelBit;
  }
  gFrameRec.secondFrame = gFrameRec.frame;
  changed |= kFEChangedFrame | kFEChangedStandardSize | kFEChangedJobSize;
}

void ChangeOutputLength(const Axis& a, SInt32 length, UInt32& changed) {
  const Axis& o = Other(a);
  // The minimum is applied before the length is stored, so the frame or scaling below is derived
  // from the raised value.
  if (DustOn() && length < kDustMinimum) {
    length = kDustMinimum;
    changed |= kFEChangedDustMinimum | a.outputBit;
  }
  gFrameRec.*a.output = length;
  // Tested first because this lock holds the frame, which the code further down would move.
  if (gFrameRec.lock & 2) {
    // The scaling follows; the frame stays.
    if (ScalingFromOutput(a)) {
      // The limited scaling cannot give the requested length, so the output becomes what the frame
      // yields.
      OutputFromFrame(a);
      changed |= a.outputBit;
    }
    // One scaling serves both axes: halving this output halves the other as well.
    OutputFromFrame(o);
    changed |= kFEChangedScaling | a.pixelBit | o.pixelBit | o.outputBit | kFEChangedJobSize;
    return;
  }
  // Here the scaling holds and the frame grows or shrinks. If the wall cuts it, the output is
  // reduced to what fits.
  if (PlaceExtent(a, FrameLength(length))) {
    OutputFromFrame(a);
    changed |= a.pixelBit | a.outputBit;
  }
  if (gFrameRec.lock) {
    if (PlaceExtent(o, AcrossAspect(a, Extent(a)))) {
      // The other axis hit the wall; this one is shortened to the ratio and its output is derived
      // again.
      SetExtentFromLow(a, AcrossAspect(o, Extent(o)));
      OutputFromFrame(a);
      changed |= a.pixelBit | a.outputBit;
    }
    OutputFromFrame(o);
    changed |= o.pixelBit | o.outputBit | o.frameBit;
  } else {
    gFrameRec.standardSize = 0;
    changed |= a.pixelBit;
  }
  gFrameRec.secondFrame = gFrameRec.frame;
  changed |= a.frameBit | kFEChangedFrame | kFEChangedStandardSize | kFEChangedJobSize;
}

void ChangeFrame(LONGRECT* r, UInt32& changed) {
  // The caller's rectangle is itself corrected, so after the call it shows the frame that was
  // accepted.
  if (CheckScanFrame(&gFrameRec, r)) changed |= kFEChangedFrame;
  gFrameRec.frame = *r;
  gFrameRec.standardSize = 0;
  if (!(gFrameRec.lock & 4)) {
    OutputFromFrame();
    ApplyDustMinimum(changed);
    changed |= kFEChangedPixelWidth | kFEChangedPixelHeight | kFEChangedOutputWidth | kFEChangedOutputHeight |
               kFEChangedJobSize;
  } else {
    if (ScalingFromOutput(kWidthAxis)) {
      SetExtentFromLow(kWidthAxis, FrameLength(gFrameRec.outputWidth));
      changed |= kFEChangedFrame;
    }
    // The height follows the kept output, not the rectangle: with outputs of 200 by 100, a frame
    // of 400 by 300 gives 50 percent and a height of 200.
    const SInt32 height = FrameLength(gFrameRec.outputHeight);
    if (Extent(kHeightAxis) != height) {
      SetExtentFromLow(kHeightAxis, height);
      changed |= kFEChangedFrame;
    }
    changed |= kFEChangedScaling;
  }
  changed |= kFEChangedFrameWidth | kFEChangedFrameHeight | kFEChangedStandardSize;
}

bool ChangeStandardSize(SInt16 choice, UInt32& changed) {
  gFrameRec.standardSize = choice;
  // These two choices are just recorded; neither has a page to look up, so the frame stays.
  if (choice == 0 || choice == 1) return true;
  LONGRECT page{};
  LONGRECT checked{};
  bool fits = GetStandardIURect(UISBStdSizeToUnitsStdSize(choice), &page) != 0;
  if (fits) {
    // The check runs on a copy because it would alter the page; a single moved edge means the page
    // does not fit.
    checked = page;
    fits = CheckScanFrame(&gFrameRec, &checked) == 0;
  }
  if (!fits) {
    gFrameRec.standardSize = 0;
    changed |= kFEChangedStandardSize;
    return false;
  }
  gFrameRec.frame = page;
  // Flag 1 centres the page across the width and leaves its top where the page rectangle put it.
  FECenterScanFrame(&gFrameRec.frame, 1);
  OutputFromFrame();
  changed |= kFEChangedFrame | kFEChangedPixelWidth | kFEChangedPixelHeight | kFEChangedFrameWidth |
             kFEChangedOutputWidth | kFEChangedFrameHeight | kFEChangedOutputHeight | kFEChangedJobSize;
  return true;
}

// Estimates the uncompressed size in kilobytes, rounded up, with 64-bit arithmetic since a large
// scan exceeds 32 bits of bytes.
SInt32 JobSize(UInt32 outputRes, SInt32 width, SInt32 height, SInt16 type, SInt16 bits) {
  const std::int64_t columns = InterUnits2Pixels(outputRes, width);
  const std::int64_t rows = InterUnits2Pixels(outputRes, height);
  std::int64_t rowBytes;
  switch (type) {
    // One bit per pixel, with rows filled up to whole bytes: 2551 columns take 2558 / 8 = 319.
    case 0: case 1: rowBytes = (columns + 7) / 8; break;
    case 3: case 6: rowBytes = 3 * columns; break;
    case 5: rowBytes = 4 * columns; break;
    default: rowBytes = columns; break;
  }
  // More than 8 bits take two bytes per sample, so 12 and 16 bits cost the same; 4 and 2 bits pack
  // two and four samples to a byte.
  if (bits > 8)
    rowBytes *= 2;
  else if (bits == 4)
    rowBytes = (rowBytes + 1) / 2;
  else if (bits == 2)
    rowBytes = (rowBytes + 3) / 4;
  const std::int64_t kilobytes = (rowBytes * rows + 1023) / 1024;
  // -1 tells the caller that the size cannot be expressed.
  return kilobytes > INT32_MAX ? -1 : SInt32(kilobytes);
}

void ReportNullBlock() {
  if (auto alert = Hooks().ErrorMessage) alert(SInt32(kFrameModule), 0, 1, kMissingPartErr, 1);
}

}  // namespace

// ---- Set-up ------------------------------------------------------------------------

SInt16 FEInitFrameEngineOpticalRes(const SInt16* res) {
  // Going through UInt16 keeps a resolution above 32767 positive. A null pointer leaves the
  // present value.
  if (res) gOptical_Res = UInt32(UInt16(*res));
  return 1;
}

SInt16 FEInitFrameEngineForScanner(const ESCANFRAMECAP* cap, const _ERANGE* range, const SInt16* prevRes,
                                   const Rect* prevBounds) {
  // A null argument leaves its value and its bit as they were, so a caller can update one item at
  // a time.
  if (cap) {
    gsfCap = *cap;
    gFEInitFlag |= kValidCap;
  }
  if (range) {
    gResRange = *range;
    gFEInitFlag |= kValidRange;
  }
  if (prevRes) {
    gPrevRes = *prevRes;
    gFEInitFlag |= kValidPrevRes;
  }
  if (prevBounds) {
    gPrevBounds = *prevBounds;
    gFEInitFlag |= kValidPrevBounds;
  }
  // The resolution range plays no part in the wall, so a change of range alone does not recompute
  // it.
  if (cap || prevRes || prevBounds) CalcScanFrameWall(nullptr);
  return 1;
}

SInt16 FETermFrameEngineForScanner() {
  // Clears the marks, not the values: capability and range fall back to defaults, while the wall
  // stays until CalcScanFrameWall runs again.
  gFEInitFlag = 0;
  return 1;
}

SInt16 CalcScanFrameWall(LONGRECT* wall) {
  LONGRECT w = CapArea();
  // The bounds are pixels at the preview's resolution, so they mean nothing without it. With both
  // known, the wall is the part that preview and capability area share.
  if ((gFEInitFlag & kValidPrevRes) && (gFEInitFlag & kValidPrevBounds)) {
    LONGRECT preview{};
    Rect2IURect(UInt32(UInt16(gPrevRes)), &gPrevBounds, &preview);
    w.left = std::max(w.left, preview.left);
    w.top = std::max(w.top, preview.top);
    w.right = std::min(w.right, preview.right);
    w.bottom = std::min(w.bottom, preview.bottom);
  }
  gScanFrameWall = w;
  if (wall) *wall = w;
  return 1;
}

// ---- Loading and storing a job ----------------------------------------------------

SInt16 FEFrameFromUI(const UISB* s, SInt16 unit) {
  if (!s) {
    ReportNullBlock();
    return 0;
  }
  using namespace uisb;
  gFrameRec.bits = s->s16(kBitsPerChannel);
  gFrameRec.type = s->s16(kImageType);
  gFrameRec.resolution = s->u32(kResolution);
  gFrameRec.outputWidth = s->s32(kOutputWidth);
  gFrameRec.outputHeight = s->s32(kOutputHeight);
  gFrameRec.frame = s->rect(kScanFrame);
  gFrameRec.secondFrame = s->rect(kSecondFrame);
  gFrameRec.standardSize = s->s16(kStandardSize);
  gFrameRec.lock = s->s16(kFrameLock);
  gFrameRec.mode = s->s16(kOutputResMode);
  // The unit comes from the caller and not from the block.
  gFrameRec.unit = unit;
  // A damaged job can hold an empty frame or output: no ratio then.
  const SInt32 frameWidth = Width(gFrameRec.frame);
  // The scaling is derived, not read: an output of 144000 from a frame of 288000 loads as 50
  // percent.
  gFrameRec.scaling = frameWidth != 0 ? gFrameRec.outputWidth * 100.0 / frameWidth : 100.0;
  gFrameRec.aspect = (gFrameRec.lock && gFrameRec.outputHeight != 0)
                         ? double(gFrameRec.outputWidth) / gFrameRec.outputHeight
                         : 0;
  // The flag outlives the job, so it has to be cleared as well as set, or the previous job's
  // choice would carry over.
  if (s->s16(kDustRemoval) > 0)
    FESetSpecialFlag(kFESpecialDustRemoval);
  else
    FEClearSpecialFlag(kFESpecialDustRemoval);
  return 1;
}

SInt16 FEUIFromFrame(UISB* s) {
  if (!s) {
    ReportNullBlock();
    return 0;
  }
  using namespace uisb;
  // Stores what the engine derives or corrects. Type, bits, lock and mode are not written back,
  // nor is the scaling, which the next load works out from output and frame.
  s->set32(kResolution, gFrameRec.resolution);
  s->setS32(kOutputWidth, gFrameRec.outputWidth);
  s->setS32(kOutputHeight, gFrameRec.outputHeight);
  s->setRect(kScanFrame, gFrameRec.frame);
  s->setRect(kSecondFrame, gFrameRec.secondFrame);
  s->setS16(kStandardSize, gFrameRec.standardSize);
  return 1;
}

// ---- Changing and reading --------------------------------------------------------

SInt16 FEChangeParam(UInt32 code, SInt16 kind, void* value, UInt32* changedOut) {
  if (!value) return 0;
  // A value of the wrong kind is refused before anything changes, since the kind tells how the
  // pointer is to be read.
  auto kindIs = [kind](std::initializer_list<SInt16> kinds) {
    for (SInt16 k : kinds)
      if (k == kind) return true;
    return false;
  };
  UInt32 changed = 0;
  SInt16 result = 1;
  switch (code) {
    case kFEResolution:
    case kFEOutputResMode:
      if (!kindIs({kFEKindInteger, kFEKindResolution})) return 0;
      if (code == kFEResolution)
        gFrameRec.resolution = *static_cast<const UInt32*>(value);
      else
        gFrameRec.mode = LowWord(value);
      // Resolution and mode share this path because the limits apply to their combined result.
      ChangeResolution(changed);
      break;
    case kFEScaling:
      if (kind != kFEKindDouble) return 0;
      ChangeScaling(*static_cast<const double*>(value), changed);
      break;
    case kFEFrameWidth:
    case kFEFrameHeight:
      if (!kindIs({kFEKindDouble, kFEKindInteger})) return 0;
      ChangeFrameLength(code == kFEFrameWidth ? kWidthAxis : kHeightAxis, ValueInInterUnits(kind, value), changed);
      break;
    case kFEOutputWidth:
    case kFEOutputHeight:
      if (!kindIs({kFEKindDouble, kFEKindInteger})) return 0;
      ChangeOutputLength(code == kFEOutputWidth ? kWidthAxis : kHeightAxis, ValueInInterUnits(kind, value),
                         changed);
      break;
    case kFEFrame:
      if (kind != kFEKindRect) return 0;
      ChangeFrame(static_cast<LONGRECT*>(value), changed);
      break;
    case kFEStandardSize:
      // A size that does not fit returns 0 but still reports its change bits, as the choice was
      // reset to 0.
      result = ChangeStandardSize(LowWord(value), changed) ? 1 : 0;
      break;
    case kFELock:
      if (kind != kFEKindInteger) return 0;
      gFrameRec.lock = LowWord(value);
      // The ratio is fixed from the outputs at the moment of locking; later changes follow it
      // instead of measuring it anew.
      gFrameRec.aspect =
          (gFrameRec.lock && gFrameRec.outputHeight != 0) ? double(gFrameRec.outputWidth) / gFrameRec.outputHeight : 0;
      break;
    case kFEImageType:
    case kFEBits:
      if (kind != kFEKindInteger) return 0;
      (code == kFEImageType ? gFrameRec.type : gFrameRec.bits) = LowWord(value);
      changed |= kFEChangedJobSize;
      break;
    case kFEUnit:
      if (kind != kFEKindInteger) return 0;
      gFrameRec.unit = LowWord(value);
      // Internal lengths stay the same, but their numbers in the new unit do not.
      changed |= kFEChangedFrameWidth | kFEChangedOutputWidth | kFEChangedFrameHeight | kFEChangedOutputHeight;
      break;
    case kFESecondFrame: {
      if (kind != kFEKindRect) return 0;
      auto* r = static_cast<LONGRECT*>(value);
      if (CheckScanFrame(&gFrameRec, r)) changed |= kFEChangedFrame;
      gFrameRec.secondFrame = *r;
      break;
    }
    default:
      return 0;
  }
  // Bits are added to what the caller already holds, so several changes can be gathered; the
  // caller has to start from 0.
  if (changedOut) *changedOut |= changed;
  return result;
}

SInt16 FEGetParam(UInt32 code, SInt16 kind, void* value) {
  if (!value) return 0;
  // Enlargement is scanned, so 300 at 200 percent asks the engine for 600.
  const UInt32 wanted = UInt32(std::max(0, Round(OutputRes() * gFrameRec.scaling / 100)));
  switch (code) {
    case kFEScanResolution:
      if (kind != kFEKindInteger) return 0;
      *static_cast<UInt32*>(value) = Scanner().SEMAdjustValue(kCapResolution, wanted);
      return 1;
    case kFEAdjustedFrame: {
      if (kind != kFEKindRect) return 0;
      LONGRECT r = gFrameRec.frame;
      const UInt32 engine = Scanner().SEMAdjustValue(kCapResolution, wanted);
      if (engine != wanted && engine != 0) {
        // The engine scans at its own resolution: the frame grows or shrinks
        // by the ratio about its centre so the output pixels stay the same.
        const double ratio = double(wanted) / engine;
        const std::int64_t cx = (std::int64_t(r.left) + r.right) / 2, cy = (std::int64_t(r.top) + r.bottom) / 2;
        const SInt32 w = Round(Width(r) * ratio), h = Round(Height(r) * ratio);
        // A frame that would start before 0 is shifted, not cut, because the far edge is then set
        // from the new near edge.
        r.left = SInt32(std::max<std::int64_t>(0, cx - w / 2));
        r.top = SInt32(std::max<std::int64_t>(0, cy - h / 2));
        r.right = Saturate(std::int64_t(r.left) + w);
        r.bottom = Saturate(std::int64_t(r.top) + h);
      }
      *static_cast<LONGRECT*>(value) = r;
      return 1;
    }
    case kFEScaling:
      if (kind != kFEKindDouble) return 0;
      *static_cast<double*>(value) = gFrameRec.scaling;
      return 1;
    case kFEFrameWidth:
    case kFEFrameHeight:
    case kFEOutputWidth:
    case kFEOutputHeight: {
      if (kind != kFEKindDouble) return 0;
      const SInt32 length = code == kFEFrameWidth    ? Width(gFrameRec.frame)
                            : code == kFEFrameHeight ? Height(gFrameRec.frame)
                            : code == kFEOutputWidth ? gFrameRec.outputWidth
                                                     : gFrameRec.outputHeight;
      *static_cast<double*>(value) = MyCalcUserUnits(UInt32(length));
      return 1;
    }
    case kFEJobSize:
      *static_cast<SInt32*>(value) =
          JobSize(OutputRes(), gFrameRec.outputWidth, gFrameRec.outputHeight, gFrameRec.type, gFrameRec.bits);
      return 1;
    case kFEImageType:
    case kFEBits:
    case kFEUnit:
      if (kind != kFEKindInteger) return 0;
      *static_cast<SInt32*>(value) =
          code == kFEImageType ? gFrameRec.type : code == kFEBits ? gFrameRec.bits : gFrameRec.unit;
      return 1;
    case kFEOutputResMode:
      if (kind != kFEKindResolution) return 0;
      *static_cast<SInt32*>(value) = gFrameRec.mode;
      return 1;
    case kFEResolution:
      if (kind != kFEKindResolution) return 0;
      *static_cast<UInt32*>(value) = gFrameRec.resolution;
      return 1;
    case kFEFrame:
      if (kind != kFEKindRect) return 0;
      *static_cast<LONGRECT*>(value) = gFrameRec.frame;
      return 1;
    case kFEOutputPixels: {
      if (kind != kFEKindPair) return 0;
      // The caller must supply room for two 32-bit values, width first.
      auto* pixels = static_cast<SInt32*>(value);
      pixels[0] = InterUnits2Pixels(OutputRes(), gFrameRec.outputWidth);
      pixels[1] = InterUnits2Pixels(OutputRes(), gFrameRec.outputHeight);
      return 1;
    }
    default:
      return 0;
  }
}

// ---- Limits ------------------------------------------------------------------------

SInt16 CheckScaling(const FrameEngRec* rec, double* scaling) {
  if (!rec || !scaling) return 0;
  const UInt32 r = FECalOutputRes(rec->resolution, rec->mode);
  // A zero resolution would divide by zero below; the scaling is then left as it is and counts as
  // not limited.
  if (r == 0) return 0;
  const double smallest = (gFEInitFlag & kValidRange) ? gResRange.minimum : 3;
  // Keeps the scan resolution at or above the minimum: with 3 and an output resolution of 300, the
  // lowest scaling is 1 percent.
  const double lowest = smallest * 100 / r;
  double highest = double(Policy().Policy_MaxPreviewRes()) * 800 / r;
  const UInt32 maxScaling = Policy().Policy_MaxScaling();
  // A policy value of 0 means no limit of its own; otherwise the smaller limit applies.
  if (maxScaling != 0 && maxScaling < highest) highest = maxScaling;
  if (*scaling < lowest) {
    *scaling = lowest;
    return 1;
  }
  if (*scaling > highest) {
    *scaling = highest;
    return 1;
  }
  return 0;
}

SInt16 CheckScanFrame(const FrameEngRec*, LONGRECT* r) {
  if (!r) return 0;
  const LONGRECT& wall = gScanFrameWall;
  const LONGRECT before = *r;
  // An edge outside the wall on either side goes to its own wall edge, so a left edge beyond the
  // right wall returns to the left wall.
  if (r->left < wall.left || r->left > wall.right) r->left = wall.left;
  if (r->top < wall.top || r->top > wall.bottom) r->top = wall.top;
  if (r->right < wall.left || r->right > wall.right) r->right = wall.right;
  if (r->bottom < wall.top || r->bottom > wall.bottom) r->bottom = wall.bottom;
  // The smallest side is the policy's minimum resolution taken as a pixel count at the base
  // resolution: 30 pixels at 300 would be 14400 units.
  const SInt32 m = Pixels2InterUnits(UInt32(Cap().baseResolution), SInt32(Policy().Policy_MinScanRes()));
  // Sizes compare as unsigned: a frame whose far edge lies before its near
  // edge is not enlarged.
  if (UInt32(Width(*r)) < UInt32(m)) {
    // Grows away from the near edge first; if that passes the wall, the frame is set against the
    // wall and grows backwards.
    r->right = Saturate(std::int64_t(r->left) + m);
    if (r->right > wall.right) {
      r->right = wall.right;
      r->left = Saturate(std::int64_t(r->right) - m);
    }
  }
  if (UInt32(Height(*r)) < UInt32(m)) {
    r->bottom = Saturate(std::int64_t(r->top) + m);
    if (r->bottom > wall.bottom) {
      r->bottom = wall.bottom;
      r->top = Saturate(std::int64_t(r->bottom) - m);
    }
  }
  return (r->left != before.left || r->top != before.top || r->right != before.right || r->bottom != before.bottom)
             ? 1
             : 0;
}

void FECenterScanFrame(LONGRECT* r, SInt16 flags) {
  if (!r) return;
  // Centres on the capability's area and not on the wall, so a smaller preview does not shift the
  // page.
  const LONGRECT area = CapArea();
  if (flags & 1) {
    const SInt32 width = Width(*r);
    // In an area from 0 to 1000 a width of 400 lands at 300 to 700.
    r->left = Saturate((std::int64_t(area.left) + area.right - width) / 2);
    r->right = Saturate(std::int64_t(r->left) + width);
  }
  if (flags & 2) {
    const SInt32 height = Height(*r);
    r->top = Saturate((std::int64_t(area.top) + area.bottom - height) / 2);
    r->bottom = Saturate(std::int64_t(r->top) + height);
  }
}

// ---- Arithmetic --------------------------------------------------------------------

UInt32 FECalOutputRes(UInt32 res, SInt16 mode) {
  // The low three bits choose the rule. For rule 4 the remaining bits are a percentage: mode 1204
  // is 150 * 8 + 4, which turns 300 into 450.
  switch (mode & 7) {
    case 2: return res + res / 2;
    case 3: return 2 * res;
    case 4:
      if (mode >= 800 && mode <= 3207) return UInt32(std::uint64_t(res) * UInt32(mode >> 3) / 100);
      return res;
    default: return res;
  }
}

UInt32 FECalInvOutputRes(UInt32 r, SInt16 mode) {
  switch (mode & 7) {
    case 3: return r / 2;
    case 4:
      // The 0.1 keeps a quotient that falls just below a whole number from being truncated to the
      // one beneath: 450 at 150 percent gives 300.1, stored as 300.
      if (mode >= 800 && mode <= 3207) return UInt32(r * 100.0 / (mode >> 3) + 0.1);
      return r;
    // Rounds so that the truncated forward step is undone: 301 becomes 451, and (902 + 1) / 3 is
    // 301 again.
    case 2: return UInt32((2 * std::uint64_t(r) + 1) / 3);
    default: return r;
  }
}

SInt16 FECalOutputWidthHeight(LONGRECT frame, double scaling, SInt32* width, SInt32* height) {
  if (width) *width = Round(double(Width(frame)) * scaling / 100);
  if (height) *height = Round(double(Height(frame)) * scaling / 100);
  return 1;
}

// Works from the block alone and leaves the loaded job untouched, so it can be used for another
// job meanwhile.
SInt32 FECalJobSize(const UISB* s) {
  if (!s) return 0;
  using namespace uisb;
  return JobSize(FECalOutputRes(s->u32(kResolution), s->s16(kOutputResMode)), s->s32(kOutputWidth),
                 s->s32(kOutputHeight), s->s16(kImageType), s->s16(kBitsPerChannel));
}

SInt32 MyCalcInterUnits(double x) {
  // Written as a negation so that NaN is caught together with negative values.
  if (!(x >= 0)) return 0;
  if (x > 2147483647.0) return INT32_MAX;
  if (gFrameRec.unit != -1) return CalcInterUnits(x, gFrameRec.unit);
  // Unit -1 means pixels, which have a length only at the present output resolution; a change of
  // resolution changes the result.
  return Pixels2InterUnits(OutputRes(), Round(x));
}

double MyCalcUserUnits(UInt32 v) {
  if (gFrameRec.unit != -1) return CalcUserUnits(SInt32(v), gFrameRec.unit);
  return InterUnits2Pixels(OutputRes(), SInt32(v));
}

UInt32 FESetSpecialFlag(UInt32 bits) {
  // The result is the bits passed in, not the whole flag word; FEGetSpecialFlag gives that.
  gFESpecialFlag |= bits;
  return bits;
}
UInt32 FEGetSpecialFlag() { return gFESpecialFlag; }
UInt32 FEClearSpecialFlag(UInt32 bits) {
  gFESpecialFlag &= ~bits;
  return bits;
}

// Codes 2 to 10 become 1 to 9, and other codes give 0.
SInt16 UISBStdSizeToUnitsStdSize(SInt16 code) { return code >= 2 && code <= 10 ? SInt16(code - 1) : 0; }

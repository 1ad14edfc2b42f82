// SPDX-License-Identifier: GPL-3.0-or-later
// The indexed-colour job: sizing, set-up and band dispatch over the
// caller's work area.
#include <pixelmill/IndexedColor.h>

#include <pixelmill/HalftonePattern.h>
#include <pixelmill/Palette.h>
#include <toolbox/Memory.h>

#include "IndexedColorLayout.h"

#include <cstring>

using namespace indexed;

namespace {

// Work-area bytes before the diffusion error rows (the whole area for the
// other methods); 0 for a combination without a layout.
Size FixedBytes(SInt16 method, SInt16 paletteType) {
  const bool uniform = paletteType == kPaletteUniform;
  if (!uniform && paletteType != kPaletteAdaptive) return 0;
  switch (method) {
    case kDitherNone:
      return uniform ? kUniformNoneSize : kAdaptiveNoneSize;
    case kDitherPattern:
      return uniform ? kPatternSize : 0;
    case kDitherDiffusion:
      return uniform ? kUniformErrorRows : kAdaptiveErrorRows;
    default:
      return 0;
  }
}

// Locks a work area for one call and restores its state after.
class LockedWork {
 public:
  // The state is read before HLock, so a handle the caller had already locked stays locked
  // afterwards. A null or empty handle shows as null bytes and size 0.
  explicit LockedWork(Handle h) : h_(h), state_(h ? HGetState(h) : 0) {
    if (h_ && *h_) HLock(h_);
  }
  ~LockedWork() {
    if (h_ && *h_) HSetState(h_, state_);
  }
  unsigned char* bytes() const { return h_ && *h_ ? reinterpret_cast<unsigned char*>(*h_) : nullptr; }
  Size size() const { return h_ && *h_ ? GetHandleSize(h_) : 0; }

 private:
  Handle h_;
  SignedByte state_;
};

// Bounds take four bytes a channel and steps two: green has low at 12, high at 14 and step at 22.
// SearchPaletteBoundary takes the step from the first entry that differs from entry 0.
void WriteBounds(unsigned char* w, SInt16 colourCount, const unsigned char* palette) {
  for (SInt16 ch = 0; ch < 3; ++ch) {
    UInt16 low, high;
    const UInt16 step = SearchPaletteBoundary(colourCount, palette, ch, &low, &high);
    Put16(w, kBounds + 4 * ch, low);
    Put16(w, kBounds + 4 * ch + 2, high);
    Put16(w, kSteps + 2 * ch, step);
  }
}

// Both tables are indexed by pixel value: with levels 0, 51, 102 and so on, value 60 gets base
// level 1 and excess 9.
void WriteLevelTables(unsigned char* w, SInt16 colourCount, const unsigned char* palette,
                      Size excess, Size base) {
  for (SInt16 ch = 0; ch < 3; ++ch)
    SetUniformError(colourCount, palette, ch, w + excess + ch * kTable, w + base + ch * kTable);
}

bool Interleaved(const IMAGEBUF* b, SInt16 depth, SInt32 bytesPerPixel) {
  return b && b->planes[0] && b->depth == depth && b->format == kIBFormatcrgb && b->width >= 0 &&
         b->height >= 0 && SInt64(b->rowBytes) >= SInt64(b->width) * bytesPerPixel;
}

}  // namespace

// Diffusion adds two error rows to the fixed part: a uniform job 100 pixels wide needs 5660 + 2400
// = 8060 bytes. Zero reports an unsupported pair, a negative width or a total too large for the
// result.
SInt32 CH_Prepare(SInt16 method, SInt16 paletteType, SInt32 width) {
  const Size fixed = FixedBytes(method, paletteType);
  if (fixed == 0 || width < 0) return 0;
  const Size rows = method == kDitherDiffusion ? kErrorBytesPerPixel * Size(width) : 0;
  return fixed + rows > 0x7FFFFFFF ? 0 : SInt32(fixed + rows);
}

SInt16 CH_Start(Handle work, SInt16 method, SInt16 paletteType, SInt16 paletteDepth,
                const unsigned char* palette, SInt16 patternKind) {
  const Size fixed = FixedBytes(method, paletteType);
  if (paletteDepth < 4 || paletteDepth > 8 || fixed == 0 || !palette) return 0;
  if (method == kDitherPattern && (patternKind < kPatternRound || patternKind > kPatternCross))
    return 0;
  LockedWork lock(work);
  unsigned char* w = lock.bytes();
  // The width is unknown here, so only the fixed part is required; CH_Continue checks the error
  // rows against each band.
  if (!w || lock.size() < fixed) return 0;
  const SInt16 colourCount = SInt16(1 << paletteDepth);
  // The clearing is required: GrowLookup needs unclaimed cells, and diffusion must start with no
  // carried error and a row count of 0.
  std::memset(w, 0, std::size_t(lock.size()));
  Put16(w, kMethod, UInt16(method));
  Put16(w, kPaletteType, UInt16(paletteType));
  Put16(w, kPatternKind, UInt16(patternKind));
  Put16(w, kColourCount, UInt16(colourCount));
  const bool uniform = paletteType == kPaletteUniform;
  // Must precede the pattern branch, which reads its steps back from kSteps.
  if (uniform) WriteBounds(w, colourCount, palette);
  if (method == kDitherNone) {
    if (!uniform) GrowLookup(colourCount, palette, w + kLookup);
  } else if (method == kDitherPattern) {
    for (int ch = 0; ch < 3; ++ch)
      CreatePattern(Get16(w, kSteps + 2 * ch), w + kPatterns + ch * kPatternCells, patternKind);
    WriteLevelTables(w, colourCount, palette, kPatternExcess, kPatternBase);
  } else {
    if (uniform) WriteLevelTables(w, colourCount, palette, kUniformExcess, kUniformBase);
    else SetAdaptiveBase(colourCount, palette, reinterpret_cast<Ptr>(w));
    // Finds its weight tables through the stored palette type, so the header must be written by
    // now.
    InitializeLookUpTable(reinterpret_cast<Ptr>(w));
  }
  return 1;
}

SInt16 CH_Continue(Handle work, const unsigned char* palette, IMAGEBUF* src, IMAGEBUF* dst) {
  if (!Interleaved(src, 24, 3) || !dst || !dst->planes[0] || dst->depth != 8 ||
      dst->format != kIBFormatcrgb || dst->width < src->width || dst->height < src->height ||
      dst->rowBytes < src->width)
    return 0;
  LockedWork lock(work);
  unsigned char* w = lock.bytes();
  // The smallest layout already covers the header, so method and type can be read before the full
  // size is known.
  if (!w || lock.size() < kUniformNoneSize) return 0;
  const SInt16 method = SInt16(Get16(w, kMethod)), type = SInt16(Get16(w, kPaletteType));
  const Size fixed = FixedBytes(method, type);
  if (fixed == 0 || lock.size() < fixed) return 0;
  const SInt16 colours = SInt16(Get16(w, kColourCount));
  const Ptr p = reinterpret_cast<Ptr>(w);
  // A copy cut to the source's size keeps the caller's record unchanged while the pixels still
  // land in its plane.
  IMAGEBUF band = *dst;
  band.width = src->width;
  band.height = src->height;
  switch (method) {
    case kDitherNone:
      return type == kPaletteUniform ? DitherNoneUniform(colours, palette, src, &band, p)
                                     : DitherNoneAdaptive(colours, palette, src, &band, p);
    // The tile row is counted from the top of the band, so bands of a multiple of 8 rows keep the
    // pattern continuous.
    case kDitherPattern:
      return DitherPattern(colours, palette, src, &band, SInt16(Get16(w, kPatternKind)), p);
    default: {
      // The serpentine scheme needs a first, a last and two middle pixels.
      const Size prepared = (lock.size() - fixed) / kErrorBytesPerPixel;
      // An area of 8060 bytes for uniform diffusion holds (8060 - 5660) / 24 = 100 pixels. Diffuse
      // places the second error row by the band's own width, so the bands of one job must share a
      // width for carried errors to line up.
      if (src->width < 4 || Size(src->width) > prepared) return 0;
      return type == kPaletteUniform ? DitherDiffusionUniform(colours, palette, src, &band, p)
                                     : DitherDiffusionAdaptive(colours, palette, src, &band, p);
    }
  }
}

// Nothing is held between calls: each one restores the handle's state, and the work area stays the
// caller's.
void CH_Finish(Handle) {}

// SPDX-License-Identifier: GPL-3.0-or-later
// Rectangle copy between layouts: sizes the block, finds the conversion in
// one dispatch table and hands the block to its row worker, forward or
// backward.
#include <pixelmill/ExtractBits.h>

#include "ExtractBitsRows.h"
#include "PixelAccess.h"

namespace pixelmill {
namespace {

// Source depths as the conversions group them.
enum class DepthClass { kNone, kBilevel, kGray, kColor24, kDeep, kCMYK };

DepthClass ClassOf(const IMAGEBUF& b) {
  switch (b.depth) {
    case 1:
      return DepthClass::kBilevel;
    case 8: case 10: case 12: case 14: case 16:
      return DepthClass::kGray;
    case 24:
      return DepthClass::kColor24;
    case 30: case 36: case 42:
      return DepthClass::kDeep;
    case 48:
      return b.format == 7 ? DepthClass::kCMYK : DepthClass::kDeep;
    case 32: case 64:
      return DepthClass::kCMYK;
    default:
      return DepthClass::kNone;
  }
}

constexpr UInt32 F(int format) { return 1u << format; }
// Codes outside 0..30 share the last bit, so "any" still matches them.
UInt32 FormatBit(SInt16 format) { return format >= 0 && format < 31 ? F(format) : F(31); }

constexpr UInt32 kAny = ~0u;
constexpr UInt32 kThreeSample = F(1) | F(8) | F(9);  // crgb, Lab and LCH copy alike
constexpr UInt32 kOther24 = kAny & ~(F(0) | F(1) | F(2) | F(8) | F(9));
// Deep layouts of three 16-bit samples; the padded ones hold four per pixel
// and cannot be copied as six-byte pixels.
constexpr UInt32 kDeepThree = kAny & ~(F(2) | F(3) | F(5) | F(6) | F(7));

// What a route asks of the destination's depth.
enum class DstDepth { kAny, kDeepRGB, kAbove24 };

bool Matches(DstDepth rule, SInt16 depth) {
  switch (rule) {
    case DstDepth::kAny:
      return true;
    case DstDepth::kDeepRGB:
      return depth == 30 || depth == 36 || depth == 42 || depth == 48;
    case DstDepth::kAbove24:
      return depth > 24;
  }
  return false;
}

struct Route {
  DepthClass source;
  UInt32 srcFormats;
  UInt32 dstFormats;
  DstDepth dstDepth;
  const BandWorkers* workers;  // null: refused
};

// First match wins; a combination with no row, or a row without workers, is
// refused.
constexpr Route kRoutes[] = {
    {DepthClass::kBilevel, kAny, kAny, DstDepth::kAny, &kBinaryWorkers},
    {DepthClass::kGray, kAny, kAny, DstDepth::kAny, &kRowCopyWorkers},
    {DepthClass::kColor24, F(1), F(1), DstDepth::kDeepRGB, &k1Bytecrgbto2BytecrgbWorkers},
    // Any other depth above 24 has no sample width to widen to.
    {DepthClass::kColor24, F(1), F(1), DstDepth::kAbove24, nullptr},
    {DepthClass::kColor24, F(0), F(0), DstDepth::kAny, &kRGBtoRGBWorkers},
    {DepthClass::kColor24, F(0), F(1), DstDepth::kAny, &kRGBtocrgbWorkers},
    {DepthClass::kColor24, F(0), F(2), DstDepth::kAny, &kRGBto0rgbWorkers},
    {DepthClass::kColor24, kThreeSample, kThreeSample, DstDepth::kAny, &kRowCopyWorkers},
    {DepthClass::kColor24, kThreeSample, F(2), DstDepth::kAny, &kcrgbto0rgbWorkers},
    {DepthClass::kColor24, F(2), F(1), DstDepth::kAny, &k0rgbtocrgbWorkers},
    {DepthClass::kColor24, kOther24, kAny, DstDepth::kAny, &kRowCopyWorkers},
    {DepthClass::kDeep, kDeepThree, kThreeSample, DstDepth::kAny, &kRowCopyWorkers},
    {DepthClass::kDeep, kDeepThree, F(2), DstDepth::kAny, &k2Bytecrgbto0rgbWorkers},
    {DepthClass::kCMYK, F(7), F(7), DstDepth::kAny, &kRowCopyWorkers},
};

const BandWorkers* FindWorkers(const IMAGEBUF& src, const IMAGEBUF& dst) {
  const DepthClass cls = ClassOf(src);
  const UInt32 sf = FormatBit(src.format);
  const UInt32 df = FormatBit(dst.format);
  for (const Route& r : kRoutes)
    if (r.source == cls && (r.srcFormats & sf) && (r.dstFormats & df) && Matches(r.dstDepth, dst.depth))
      return r.workers;
  return nullptr;
}

bool HasPlanes(const IMAGEBUF& b, int count) {
  for (int p = 0; p < count; ++p)
    if (!b.planes[p]) return false;
  return true;
}

// Byte offset of pixel (x, y); a bilevel run starts in the byte holding its
// first bit, whatever depth the other side has.
Size Origin(const IMAGEBUF& b, SInt32 x, SInt32 y, bool bilevel) {
  return bilevel ? Size(y) * b.rowBytes + x / 8 : IPGetPixelOffset(&b, x, y);
}

SInt32 ExtractBlock(const IMAGEBUF* src, IMAGEBUF* dst, const LONGRECT* srcRect,
                    const LONGRECT* dstRect, bool backward) {
  if (!src || !dst || src->rowBytes < 0) return 0;
  // Compared, not subtracted, so no absurd rectangle can wrap into a size.
  if (srcRect && (srcRect->left < 0 || srcRect->top < 0 || srcRect->right < srcRect->left ||
                  srcRect->bottom < srcRect->top))
    return 0;
  SInt32 w = 0, h = 0;
  SetWHPIxels(src, srcRect, &w, &h);
  if (w < 0 || h < 0) return 0;
  if (!SetImageBufRowBytes(dst, w, h)) return 0;
  const BandWorkers* workers = FindWorkers(*src, *dst);
  if (!workers) return 0;

  // The first row walked: the top row forward, the bottom row backward.
  const SInt32 srcX = srcRect ? srcRect->left : 0;
  const SInt32 dstX = dstRect ? dstRect->left : 0;
  Size srcY = srcRect ? srcRect->top : 0;
  Size dstY = dstRect ? dstRect->top : 0;
  if (backward) {
    srcY = Size(srcRect ? srcRect->bottom : src->height) - 1;
    dstY = Size(dstRect ? dstRect->bottom : dst->height) - 1;
  }
  // Neither block may begin left of or above its buffer.
  const Size above = backward ? h - 1 : 0;
  if (srcX < 0 || dstX < 0 || srcY - above < 0 || dstY - above < 0) return 0;
  if (!HasPlanes(*src, workers->srcPlanes) || !HasPlanes(*dst, workers->dstPlanes)) return 0;
  if (w == 0 || h == 0) return 1;

  const bool bilevel = workers == &kBinaryWorkers;
  // Both rows were checked above to lie in 0 .. INT32_MAX.
  const Size srcOffset = Origin(*src, srcX, SInt32(srcY), bilevel);
  const Size dstOffset = Origin(*dst, dstX, SInt32(dstY), bilevel);
  BandBlock block{};
  for (int p = 0; p < workers->srcPlanes; ++p) block.src[p] = PlaneAt(*src, p, srcOffset);
  for (int p = 0; p < workers->dstPlanes; ++p) block.dst[p] = PlaneAt(*dst, p, dstOffset);
  block.srcStep = backward ? -Size(src->rowBytes) : Size(src->rowBytes);
  block.dstStep = backward ? -Size(dst->rowBytes) : Size(dst->rowBytes);
  block.width = w;
  block.height = h;
  block.rowLength = PlaneBytes(*src, w);
  block.srcShift = src->depth / 3 - 8;
  block.dstShift = dst->depth / 3 - 8;
  block.srcBit = srcX % 8;
  block.dstBit = dstX % 8;
  (backward ? workers->backward : workers->forward)(block);
  return 1;
}

}  // namespace
}  // namespace pixelmill

SInt32 IPExtractBits(const IMAGEBUF* src, IMAGEBUF* dst, const LONGRECT* srcRect,
                     const LONGRECT* dstRect) {
  return pixelmill::ExtractBlock(src, dst, srcRect, dstRect, false);
}

SInt32 IPExtractBitsBack(const IMAGEBUF* src, IMAGEBUF* dst, const LONGRECT* srcRect,
                         const LONGRECT* dstRect) {
  return pixelmill::ExtractBlock(src, dst, srcRect, dstRect, true);
}

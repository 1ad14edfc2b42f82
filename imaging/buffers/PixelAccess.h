// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pixel arithmetic of the buffer operations: how many bits a pixel
// really takes in memory, plane addressing, unaligned sample access, the
// clamp rule and table sizing. Every buffer unit uses these; none repeats them.
#pragma once

#include <pixelmill/ImageBuf.h>

#include "BandKernels.h"

#include <bit>
#include <cstring>

namespace pixelmill {

// Bits one pixel occupies in memory. Differs from the nominal depth where the
// layout pads: four-sample layouts (0rgb and the resampling formats 3, 5, 6)
// hold 32 bits at depth 24 and four 16-bit words at 30 to 48, and 12-bit
// CMYK (depth 48 in format 7) holds four 16-bit words.
constexpr int StoredDepth(int depth, int format) {
  const bool fourSamples = format == 2 || format == 3 || format == 5 || format == 6;
  if (fourSamples && depth == 24) return 32;
  if (fourSamples && depth >= 30 && depth <= 48 && depth % 6 == 0) return 64;
  if (format == 7 && depth == 48) return 64;
  return depth;
}

// Bits one pixel occupies within one plane: planar RGB keeps one byte per
// pixel in each of its three planes.
constexpr int PlaneDepth(int depth, int format) {
  return depth == 24 && format == 0 ? 8 : StoredDepth(depth, format);
}
inline int PlaneDepth(const IMAGEBUF& b) { return PlaneDepth(b.depth, b.format); }

// Bytes `pixels` pixels of `b` take in one plane, without row alignment.
inline Size PlaneBytes(const IMAGEBUF& b, SInt32 pixels) {
  return Pixels2Bytes(SInt16(PlaneDepth(b)), 1, pixels);
}

// Byte `offset` of plane `plane`; every plane uses the same offsets.
inline unsigned char* PlaneAt(const IMAGEBUF& b, int plane, Size offset) {
  return reinterpret_cast<unsigned char*>(b.planes[plane]) + offset;
}

// Pixel (x, y) of plane `plane` (a bilevel x rounds up to a whole byte).
inline unsigned char* PixelAt(const IMAGEBUF& b, int plane, SInt32 x, SInt32 y) {
  return PlaneAt(b, plane, IPGetPixelOffset(&b, x, y));
}

// Host-order access to samples and copy units at any address; rows of
// 16-bit samples need not be aligned.
template <class T>
inline T Load(const void* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
template <class T>
inline void Store(void* p, T v) {
  std::memcpy(p, &v, sizeof v);
}

// T as it may lie at any address: rows of deep samples need not be
// aligned. Loops over Unaligned<T>::type stay plain loads and stores. (A
// member typedef, because attributes are dropped from template arguments.)
template <class T>
struct Unaligned {
  typedef T type __attribute__((aligned(1)));
};

// Moves n bytes; overlapping ranges (rows moved in place) come out as if the
// source were read first.
inline void MoveBytes(void* dst, const void* src, Size n) {
  if (n > 0) std::memmove(dst, src, std::size_t(n));
}

// One 0rgb pixel (pad byte 0, then red, green, blue in memory order) as a
// single 32-bit store.
inline void Store0rgb(unsigned char* d, UInt8 r, UInt8 g, UInt8 b) {
  const UInt32 v = std::endian::native == std::endian::little
                       ? (UInt32(r) << 8) | (UInt32(g) << 16) | (UInt32(b) << 24)
                       : (UInt32(r) << 16) | (UInt32(g) << 8) | UInt32(b);
  Store<UInt32>(d, v);
}

// The system's clamp rule: high when value >= high, value when value > low,
// else low.
template <class T>
constexpr T ClampTo(T value, T low, T high) {
  return value >= high ? high : value > low ? value : low;
}

// A table index taken from a sample: stray high bits (scanner noise, a
// mislabelled depth) land on the last entry instead of past the table.
constexpr UInt32 TableIndex(UInt32 sample, UInt32 lastEntry) {
  return sample < lastEntry ? sample : lastEntry;
}

// The bitwise or of the n 16-bit words at `s`: the plain band kernel.
inline UInt32 OrWords(const unsigned char* s, Size n) {
  UInt32 any = 0;
  for (Size i = 0; i < n; ++i) any |= Load<UInt16>(s + 2 * i);
  return any;
}

// The plain band kernel of byte tables.
inline void Lut8(const unsigned char* s, unsigned char* d, Size n, const UInt8* const* tables, int channels) {
  for (Size i = 0; i < n; ++i) d[i] = tables[i % channels][s[i]];
}

// The plain band kernel of 65536-entry tables.
inline bool Lut16(const unsigned char* s, unsigned char* d, Size n, const void* const* tables, int channels,
                  int outBytes) {
  for (Size i = 0; i < n; ++i) {
    const UInt16 v = Load<UInt16>(s + 2 * i);
    const void* t = tables[i % channels];
    if (outBytes == 1)
      d[i] = static_cast<const UInt8*>(t)[v];
    else
      Store<UInt16>(d + 2 * i, static_cast<const UInt16*>(t)[v]);
  }
  return true;
}

// The plain band kernel of word shifts.
inline void ShiftWords(const unsigned char* s, unsigned char* d, Size n, int shift) {
  if (shift < 0)
    for (Size i = 0; i < n; ++i) Store<UInt16>(d + 2 * i, UInt16(UInt32(Load<UInt16>(s + 2 * i)) << -shift));
  else
    for (Size i = 0; i < n; ++i) Store<UInt16>(d + 2 * i, UInt16(Load<UInt16>(s + 2 * i) >> shift));
}

// True when no 16-bit word of the n at `s` lies above `last`, which is one
// below a power of two (every table size is). An or-reduction in the widest
// vectors the processor has, far cheaper than limiting every sample of a row.
inline bool WordsWithin(const unsigned char* s, Size n, UInt32 last) {
  return (ActiveBandKernels().orWords(s, n) & ~last) == 0;
}

// Bytes of one lookup table: a 256-entry table always holds bytes; deeper
// tables hold bytes for outBytes 1 and 16-bit words otherwise. 0 for an
// entry count the system does not use.
constexpr Size LutTableBytes(SInt32 entries, SInt16 outBytes) {
  switch (entries) {
    case 256:
      return 256;
    case 1024:
    case 4096:
    case 16384:
    case 65536:
      return outBytes == 1 ? Size(entries) : 2 * Size(entries);
    default:
      return 0;
  }
}

// The size of an operation's work: the rectangle's, or the whole buffer's
// for a null rectangle. False for a negative size.
inline bool WorkSize(const IMAGEBUF& b, const LONGRECT* rect, SInt32& w, SInt32& h) {
  SetWHPIxels(&b, rect, &w, &h);
  return w >= 0 && h >= 0;
}

// Planes a buffer uses: three for planar RGB, one otherwise.
inline int PlaneCount(const IMAGEBUF& b) { return b.depth == 24 && b.format == 0 ? 3 : 1; }

// True when a w x h block whose top-left pixel is the rectangle's (the
// origin for null) lies inside the buffer, its row bytes are resolved and
// every plane its layout uses is present. Computed in 64 bits.
inline bool BlockInside(const IMAGEBUF& b, const LONGRECT* at, SInt32 w, SInt32 h) {
  const SInt64 x = at ? at->left : 0;
  const SInt64 y = at ? at->top : 0;
  if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > b.width || y + h > b.height) return false;
  if (b.rowBytes <= 0 || !b.planes[0]) return false;
  return PlaneCount(b) == 1 || (b.planes[1] && b.planes[2]);
}

// Start of row y of plane `plane`.
inline unsigned char* RowAt(const IMAGEBUF& b, int plane, SInt32 y) {
  return PlaneAt(b, plane, Size(y) * b.rowBytes);
}

// The block an operation on one buffer works on: its top-left pixel and size.
struct WorkBlock {
  SInt32 left;
  SInt32 top;
  SInt32 width;
  SInt32 height;
  bool Empty() const { return width == 0 || height == 0; }
};

// Resolves the block of an operation on `b` alone: the rectangle (null: the
// whole buffer), with the buffer's row bytes resolved for its size. False
// for a negative size, row bytes that cannot be resolved, or a block that is
// not empty and does not lie inside the buffer (BlockInside).
inline bool ResolveBlock(IMAGEBUF& b, const LONGRECT* rect, WorkBlock& out) {
  SInt32 w, h;
  if (!WorkSize(b, rect, w, h) || !SetImageBufRowBytes(&b, w, h)) return false;
  out = {rect ? rect->left : 0, rect ? rect->top : 0, w, h};
  return out.Empty() || BlockInside(b, rect, w, h);
}

// Whether a w x h block at a rectangle's top-left (null: the origin) lies
// inside a buffer, by one operation's rule.
using BlockFits = bool (*)(const IMAGEBUF& b, const LONGRECT* at, SInt32 w, SInt32 h);

// Sizes the work of an operation from `src` to `dst`: the source rectangle's
// size (null: the whole source), with the destination's row bytes resolved
// for it. False for a negative size, row bytes that cannot be resolved, or a
// block that is not empty and that either side does not hold by `fits`.
// `src` and `dst` may be one buffer.
inline bool CopySize(const IMAGEBUF& src, IMAGEBUF& dst, const LONGRECT* srcRect,
                     const LONGRECT* dstRect, SInt32& w, SInt32& h, BlockFits fits = BlockInside) {
  if (!WorkSize(src, srcRect, w, h) || !SetImageBufRowBytes(&dst, w, h)) return false;
  return w == 0 || h == 0 || (fits(src, srcRect, w, h) && fits(dst, dstRect, w, h));
}

// The block a worker walks from one buffer to another: its first byte in
// each plane either side uses, each side's row pitch, and its size in pixels.
struct BlockPass {
  const unsigned char* src[3];
  unsigned char* dst[3];
  Size srcRowBytes;
  Size dstRowBytes;
  SInt32 width;
  SInt32 height;

  const unsigned char* SrcRow(int plane, SInt32 y) const { return src[plane] + y * srcRowBytes; }
  unsigned char* DstRow(int plane, SInt32 y) const { return dst[plane] + y * dstRowBytes; }
};

// Aims `p` at the w x h block whose top-left pixel is each rectangle's (null:
// the origin); both buffers hold it (CopySize).
inline void AimPass(BlockPass& p, const IMAGEBUF& src, const IMAGEBUF& dst, const LONGRECT* srcRect,
                    const LONGRECT* dstRect, SInt32 w, SInt32 h) {
  const Size srcOffset = OffsetBytes(&src, srcRect);
  const Size dstOffset = OffsetBytes(&dst, dstRect);
  for (int i = 0; i < PlaneCount(src); ++i) p.src[i] = PlaneAt(src, i, srcOffset);
  for (int i = 0; i < PlaneCount(dst); ++i) p.dst[i] = PlaneAt(dst, i, dstOffset);
  p.srcRowBytes = src.rowBytes;
  p.dstRowBytes = dst.rowBytes;
  p.width = w;
  p.height = h;
}

// Bits [left, right) of a bilevel row (leftmost pixel in the top bit of
// byte 0): the first and last byte they touch and, for each, the mask of
// the bits inside the span. A span within one byte has first == last and
// both masks equal. Only for left < right.
struct BitSpan {
  Size first;
  Size last;
  UInt8 headMask;
  UInt8 tailMask;
};
constexpr BitSpan MakeBitSpan(SInt32 left, SInt32 right) {
  BitSpan s{Size(left) / 8, Size(right - 1) / 8, UInt8(0xFF >> (left % 8)),
            UInt8(0xFF << (7 - (right - 1) % 8))};
  if (s.first == s.last) s.headMask = s.tailMask = UInt8(s.headMask & s.tailMask);
  return s;
}

// First row of a per-layout dispatch table that serves a buffer; rows carry
// `depth` and `format` (kAnyFormat matches every format). Null when none.
constexpr SInt16 kAnyFormat = -1;
template <class Row, std::size_t N>
constexpr const Row* FindLayout(const Row (&table)[N], SInt16 depth, SInt16 format) {
  for (const Row& r : table)
    if (r.depth == depth && (r.format == kAnyFormat || r.format == format)) return &r;
  return nullptr;
}

}  // namespace pixelmill

// SPDX-License-Identifier: GPL-3.0-or-later
// Right-angle rotation paths of the rotation engine: 90, 180 and 270
// degrees move whole blocks by exact transposition or mirroring, never
// through the position formulas. Each path negotiates strips or requested
// blocks, pairs every source block with the destination block it lands on,
// walks either image in reading order and copies with one routine per
// layout (and one for the mask). Bilevel blocks start on byte boundaries in
// both images.
#include "MLibRotate.h"
#include "PixelAccess.h"

#include <algorithm>
#include <cstring>

namespace {

// Transposes work in square tiles whose source and destination rows both
// stay in the first-level cache.
constexpr SInt32 TileFor(int bytes) { return bytes <= 2 ? 64 : 32; }

template <int B>
struct Pixel {
  UInt8 b[B];
};

template <int B>
inline void Put(UInt8* d, const UInt8* s) {
  std::memcpy(d, s, B);
}

// Destination pixel (x, y) of a w x h block takes source pixel (sx, sy) by
// the angle's rule; walked in tiles so both sides stay in cache.
template <SInt32 kTile, class Map, class Move>
void Transpose(SInt32 w, SInt32 h, Map map, Move move) {
  for (SInt32 ty = 0; ty < h; ty += kTile)
    for (SInt32 tx = 0; tx < w; tx += kTile) {
      const SInt32 ye = std::min(h, ty + kTile), xe = std::min(w, tx + kTile);
      for (SInt32 y = ty; y < ye; ++y)
        for (SInt32 x = tx; x < xe; ++x) {
          SInt32 sx, sy;
          map(x, y, sx, sy);
          move(x, y, sx, sy);
        }
    }
}

// 90 degrees: destination row y is source column y read from the bottom up.
struct Map90 {
  SInt32 w, h;
  void operator()(SInt32 x, SInt32 y, SInt32& sx, SInt32& sy) const { sx = y, sy = w - 1 - x; }
};
// 270 degrees: destination row y is source column h - 1 - y read downward.
struct Map270 {
  SInt32 w, h;
  void operator()(SInt32 x, SInt32 y, SInt32& sx, SInt32& sy) const { sx = h - 1 - y, sy = x; }
};

template <class Map, int B, int Planes>
void CopyBlock(SInt32 w, SInt32 h, SInt32 srcRowBytes, SInt32 dstRowBytes, UInt8* const* dst,
               const UInt8* const* src) {
  for (int p = 0; p < Planes; ++p) {
    const UInt8* s = src[p];
    UInt8* d = dst[p];
    if constexpr (B == 0) {
      Transpose<64>(w, h, Map{w, h}, [&](SInt32 x, SInt32 y, SInt32 sx, SInt32 sy) {
        OrBit(s + Size(sy) * srcRowBytes, sx, d + Size(y) * dstRowBytes, x);
      });
    } else {
      Transpose<TileFor(B)>(w, h, Map{w, h}, [&](SInt32 x, SInt32 y, SInt32 sx, SInt32 sy) {
        Put<B>(d + Size(y) * dstRowBytes + Size(x) * B, s + Size(sy) * srcRowBytes + Size(sx) * B);
      });
    }
  }
}

// 180 degrees: each destination row is a source row reversed, rows from the
// bottom. Bilevel blocks are full-width strips, so source bits count from
// each row's first bit.
template <int B, int Planes>
void Copy180(SInt32 w, SInt32 h, SInt32 srcRowBytes, SInt32 dstRowBytes, UInt8* const* dst,
             const UInt8* const* src) {
  for (int p = 0; p < Planes; ++p)
    for (SInt32 y = 0; y < h; ++y) {
      const UInt8* s = src[p] + Size(h - 1 - y) * srcRowBytes;
      UInt8* d = dst[p] + Size(y) * dstRowBytes;
      if constexpr (B == 0) {
        for (SInt32 x = 0; x < w; ++x) OrBit(s, w - 1 - x, d, x);
      } else {
        SInt32 x = 0;
        if constexpr (B == 1) {  // eight bytes at a time, reversed in a register
          for (; x + 8 <= w; x += 8)
            pixelmill::Store<UInt64>(d + x, __builtin_bswap64(pixelmill::Load<UInt64>(s + w - 8 - x)));
        }
        using U = typename pixelmill::Unaligned<Pixel<B>>::type;
        const U* sp = reinterpret_cast<const U*>(s) + (w - 1);
        U* dp = reinterpret_cast<U*>(d);
        for (; x < w; ++x) dp[x] = sp[-x];
      }
    }
}

struct RightAngleRoute {
  SInt16 bits, planes;
  MLibRotate::BlockCopy y2x, x2y, do18;
};

#define PIXELMILL_RIGHT_ANGLE_ROW(bits, planes, bytes)                                    \
  {bits, planes, CopyBlock<Map90, bytes, planes>, CopyBlock<Map270, bytes, planes>,        \
   Copy180<bytes, planes>},

// Y2X01P1Copy .. Do1848P1Rotate.
const RightAngleRoute kRightAngleRoutes[] = {PIXELMILL_ROTATE_LAYOUTS(PIXELMILL_RIGHT_ANGLE_ROW)
                                                 PIXELMILL_RIGHT_ANGLE_ROW(64, 1, 8)};
#undef PIXELMILL_RIGHT_ANGLE_ROW

using RouteCopy = MLibRotate::BlockCopy RightAngleRoute::*;

// Picks the image and mask routines of one angle; codes 5, 7, 6 on failure.
SInt32 Select(MLibRotate& e, RouteCopy which, MLibRotate::BlockCopy& image,
              MLibRotate::BlockCopy& mask) {
  ERRROTATE why = kRotNoError;
  const RightAngleRoute* r = FindRotateRoute(kRightAngleRoutes, e.m_validDepth, e.m_planes, why);
  if (!r) {
    e.SetLastRotateError(why);
    return 0;
  }
  image = r->*which;
  mask = nullptr;
  if (!e.m_hasMask) return 1;
  if (e.m_maskDepth != 1 && e.m_maskDepth != 8) {
    e.SetLastRotateError(kRotBadMaskDepth);
    return 0;
  }
  mask = FindRotateRoute(kRightAngleRoutes, e.m_maskDepth, 1, why)->*which;
  return 1;
}

SInt32 RoundUp8(SInt32 v) { return (v + 7) & ~7; }

// Rows of `width` pixels a budget holds (unsigned division, as a count).
SInt32 RowsInBudget(const MLibRotate& e, const ROTATEINFO* info, SInt32 width) {
  const Size row = e.ImageBytes(width, 1);
  return row > 0 ? SInt32(UInt32(info->srcBlockBytes) / UInt64(row)) : 0;
}

bool AsksForBlock(const ROTATEINFO* info) {
  return MLibRotate::RectWidth(info->srcRect) > 1 || MLibRotate::RectHeight(info->srcRect) > 1 ||
         MLibRotate::RectWidth(info->dstRect) > 1 || MLibRotate::RectHeight(info->dstRect) > 1;
}

}  // namespace

SInt32 MLibRotate::Make90CopyFunction() { return Select(*this, &RightAngleRoute::y2x, m_copy90, m_copy90Mask); }
SInt32 MLibRotate::Make27CopyFunction() { return Select(*this, &RightAngleRoute::x2y, m_copy270, m_copy270Mask); }
SInt32 MLibRotate::Make18CopyFunction() { return Select(*this, &RightAngleRoute::do18, m_copy180, m_copy180Mask); }

// ---- Negotiation ---------------------------------------------------------------------

SInt32 MLibRotate::Rotate18Negotiate(ROTATEINFO* info) {
  if (AsksForBlock(info)) return Rotate18NegotiateBlock(info);
  if (info->srcBlockBytes != 0) return Rotate18NegotiateSize(info);
  return 0;
}

SInt32 MLibRotate::Rotate90Negotiate(ROTATEINFO* info) {
  if (AsksForBlock(info)) return Rotate90NegotiateBlock(info);
  if (info->srcBlockBytes != 0) return Rotate90NegotiateSize(info);
  return 0;
}

namespace {

// Rectangles, byte counts and destination sizes of a w x h source block;
// turned is true at 90 and 270 degrees.
void SetBlocks(MLibRotate& e, ROTATEINFO* info, SInt32 w, SInt32 h, bool turned) {
  const SInt32 dw = turned ? h : w, dh = turned ? w : h;
  MLibRotate::SetRect(w, h, info->srcRect);
  MLibRotate::SetRect(dw, dh, info->dstRect);
  info->srcBlockBytes = SInt32(e.ImageBytes(w, h));
  info->srcMaskBlockBytes = SInt32(e.MaskBytes(w, h));
  info->dstBlockBytes = SInt32(e.ImageBytes(dw, dh));
  info->dstMaskBlockBytes = SInt32(e.MaskBytes(dw, dh));
  const SizePair src = e.m_srcSize;
  info->dstImage.width = turned ? src.h : src.w;
  info->dstImage.height = turned ? src.w : src.h;
  info->dstMask.width = e.m_hasMask ? (turned ? info->srcMask.height : info->srcMask.width) : 0;
  info->dstMask.height = e.m_hasMask ? (turned ? info->srcMask.width : info->srcMask.height) : 0;
}

}  // namespace

namespace {

SInt32 Refuse(MLibRotate& e, ERRROTATE code) {
  e.SetLastRotateError(code);
  return 0;
}

// The requested block: the source rectangle's size, else the destination
// rectangle's (turned back at 90 and 270 degrees); false when neither has
// a positive size.
bool RequestedBlock(const ROTATEINFO* info, bool turned, SInt32& w, SInt32& h) {
  w = MLibRotate::RectWidth(info->srcRect);
  h = MLibRotate::RectHeight(info->srcRect);
  if (w < 1 || h < 1) {
    w = turned ? MLibRotate::RectHeight(info->dstRect) : MLibRotate::RectWidth(info->dstRect);
    h = turned ? MLibRotate::RectWidth(info->dstRect) : MLibRotate::RectHeight(info->dstRect);
  }
  return w >= 1 && h >= 1;
}

}  // namespace

// Full-width strips of as many rows as the budget holds.
SInt32 MLibRotate::Rotate18NegotiateSize(ROTATEINFO* info) {
  if (info->srcBlockBytes == 0) return Refuse(*this, kRotNothingAsked);
  if (m_srcSize.w <= 0) return Refuse(*this, kRotBadSize);
  SetBlocks(*this, info, m_srcSize.w, RowsInBudget(*this, info, m_srcSize.w), false);
  return 1;
}

SInt32 MLibRotate::Rotate18NegotiateBlock(ROTATEINFO* info) {
  SInt32 w, h;
  if (!RequestedBlock(info, false, w, h)) return Refuse(*this, kRotNothingAsked);
  if (m_validDepth == 1) w = m_srcSize.w;
  SetBlocks(*this, info, w, h, false);
  return 1;
}

// Full-width source strips in source order, full-height source columns
// (full-width destination strips) in destination order; bilevel strips
// hold a multiple of 8 rows or columns.
SInt32 MLibRotate::Rotate90NegotiateSize(ROTATEINFO* info) {
  if (info->srcBlockBytes == 0) return Refuse(*this, kRotNothingAsked);
  const bool bySource = m_srcOrder != 0;
  const SInt32 span = bySource ? m_srcSize.w : m_srcSize.h;
  if (span <= 0) return Refuse(*this, kRotBadSize);
  SInt32 n = std::min(RowsInBudget(*this, info, span), bySource ? m_srcSize.h : m_srcSize.w);
  if (m_validDepth == 1) n = RoundUp8(n);
  SetBlocks(*this, info, bySource ? span : n, bySource ? n : span, true);
  return 1;
}

SInt32 MLibRotate::Rotate90NegotiateBlock(ROTATEINFO* info) {
  SInt32 w, h;
  if (!RequestedBlock(info, true, w, h)) return Refuse(*this, kRotNothingAsked);
  if (m_validDepth == 1) {
    w = m_srcOrder ? m_srcSize.w : RoundUp8(w);
    h = m_srcOrder ? RoundUp8(h) : m_srcSize.h;
  }
  SetBlocks(*this, info, w, h, true);
  return 1;
}

// ---- Block pairs ---------------------------------------------------------------------

namespace {

LONGRECT Place(SInt32 left, SInt32 top, SInt32 w, SInt32 h) { return {left, top, left + w, top + h}; }

}  // namespace

// The block that pairs with block r of the walked image.
LONGRECT MLibRotate::Paired(const LONGRECT& r, bool bySource, SInt16 angle) const {
  const SInt32 W = m_srcSize.w, H = m_srcSize.h, w = RectWidth(r), h = RectHeight(r);
  switch (angle) {
    case 90:
      return bySource ? Place(H - r.bottom, r.left, h, w) : Place(r.top, H - r.right, h, w);
    case 270:
      return bySource ? Place(r.top, W - r.right, h, w) : Place(W - r.bottom, r.left, h, w);
    default:
      return Place(W - r.right, H - r.bottom, w, h);
  }
}

// One step of a right-angle walk over the source (source order) or the
// destination: the next block and the one it pairs with. A first strip may
// be cut to `cut` rows, so that every later bilevel block starts on a byte.
SInt32 MLibRotate::WalkPair(ROTATEINFO* info, SInt16 angle, SInt32 cut) {
  const bool bySource = m_srcOrder != 0;
  LONGRECT& walked = bySource ? info->srcRect : info->dstRect;
  if (!(bySource ? MakeSrcBlock(m_cursor, walked) : MakeDstBlock(m_cursor, walked))) {
    m_lastError = kRotNoMoreBlocks;
    return 0;
  }
  if (cut != 0 && walked.bottom > cut) {
    walked.bottom = cut;
    m_cursor.y = cut;
  }
  (bySource ? info->dstRect : info->srcRect) = Paired(walked, bySource, angle);
  return 1;
}

SInt32 MLibRotate::Make90Block(ROTATEINFO* info) { return WalkPair(info, 90, 0); }
SInt32 MLibRotate::Make27Block(ROTATEINFO* info) { return WalkPair(info, 270, 0); }
SInt32 MLibRotate::Make18Block(ROTATEINFO* info) { return WalkPair(info, 180, 0); }

// Bilevel at 90 degrees in source order: the first strip takes H mod 8 rows.
SInt32 MLibRotate::Make90FirstBlock(ROTATEINFO* info) {
  m_cursor = {0, 0};
  return WalkPair(info, 90, m_srcOrder ? m_srcSize.h % 8 : 0);
}

// Bilevel at 270 degrees in destination order: W mod 8 rows.
SInt32 MLibRotate::Make27FirstBlock(ROTATEINFO* info) {
  m_cursor = {0, 0};
  return WalkPair(info, 270, m_srcOrder ? 0 : m_srcSize.w % 8);
}

// ---- Copies --------------------------------------------------------------------------

SInt32 MLibRotate::Copy(BlockCopy image, BlockCopy mask) {
  const SInt32 w = RectWidth(m_dstRect), h = RectHeight(m_dstRect);
  image(w, h, m_rowBytes[0], m_rowBytes[1], m_dstPlanes, m_srcPlanes);
  if (m_hasMask) mask(w, h, m_rowBytes[2], m_rowBytes[3], &m_dstMaskPlane, &m_srcMaskPlane);
  return 1;
}

SInt32 MLibRotate::Do90Rotate() { return Copy(m_copy90, m_copy90Mask); }
SInt32 MLibRotate::Do27Rotate() { return Copy(m_copy270, m_copy270Mask); }
SInt32 MLibRotate::Do18Rotate() { return Copy(m_copy180, m_copy180Mask); }

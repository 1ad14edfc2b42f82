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

inline void OrBit(const UInt8* srcRow, SInt32 sx, UInt8* dstRow, SInt32 x) {
  dstRow[x / 8] |= UInt8((UInt8(srcRow[sx / 8] << (sx % 8)) & 0x80) >> (x % 8));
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
   Copy180<bytes, planes>}

// Y2X01P1Copy .. Do1848P1Rotate.
const RightAngleRoute kRightAngleRoutes[] = {
    PIXELMILL_RIGHT_ANGLE_ROW(1, 1, 0),  PIXELMILL_RIGHT_ANGLE_ROW(8, 1, 1),
    PIXELMILL_RIGHT_ANGLE_ROW(8, 3, 1),  PIXELMILL_RIGHT_ANGLE_ROW(16, 1, 2),
    PIXELMILL_RIGHT_ANGLE_ROW(24, 1, 3), PIXELMILL_RIGHT_ANGLE_ROW(32, 1, 4),
    PIXELMILL_RIGHT_ANGLE_ROW(48, 1, 6),
};
#undef PIXELMILL_RIGHT_ANGLE_ROW

const RightAngleRoute* FindRoute(SInt16 bits, SInt16 planes, bool exactPlanes) {
  for (const RightAngleRoute& r : kRightAngleRoutes)
    if (r.bits == bits && (!exactPlanes || r.planes == planes)) return &r;
  return nullptr;
}

using RouteCopy = MLibRotate::BlockCopy RightAngleRoute::*;

// Picks the image and mask routines of one angle; codes 5, 7, 6 on failure.
SInt32 Select(MLibRotate& e, RouteCopy which, MLibRotate::BlockCopy& image,
              MLibRotate::BlockCopy& mask) {
  const RightAngleRoute* r = FindRoute(e.m_validDepth, e.m_planes, true);
  if (!r) {
    e.SetLastRotateError(FindRoute(e.m_validDepth, 0, false) ? kRotNoPlaneCopy : kRotNoDepthCopy);
    return 0;
  }
  image = r->*which;
  mask = nullptr;
  if (!e.m_hasMask) return 1;
  if (e.m_maskDepth != 1 && e.m_maskDepth != 8) {
    e.SetLastRotateError(kRotBadMaskDepth);
    return 0;
  }
  mask = FindRoute(SInt16(e.m_maskDepth), 1, true)->*which;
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

SInt32 MLibRotate::Rotate18NegotiateSize(ROTATEINFO* info) {
  if (info->srcBlockBytes == 0) {
    m_lastError = kRotNothingAsked;
    return 0;
  }
  if (m_srcSize.w <= 0) {
    m_lastError = kRotBadSize;
    return 0;
  }
  SetBlocks(*this, info, m_srcSize.w, RowsInBudget(*this, info, m_srcSize.w), false);
  return 1;
}

SInt32 MLibRotate::Rotate18NegotiateBlock(ROTATEINFO* info) {
  SInt32 w = RectWidth(info->srcRect), h = RectHeight(info->srcRect);
  if (w < 1 || h < 1) w = RectWidth(info->dstRect), h = RectHeight(info->dstRect);
  if (w < 1 || h < 1) {
    m_lastError = kRotNothingAsked;
    return 0;
  }
  if (m_validDepth == 1) w = m_srcSize.w;
  SetBlocks(*this, info, w, h, false);
  return 1;
}

SInt32 MLibRotate::Rotate90NegotiateSize(ROTATEINFO* info) {
  if (info->srcBlockBytes == 0) {
    m_lastError = kRotNothingAsked;
    return 0;
  }
  SInt32 w, h;
  if (m_srcOrder) {
    w = m_srcSize.w;
    if (w <= 0) {
      m_lastError = kRotBadSize;
      return 0;
    }
    h = std::min(RowsInBudget(*this, info, w), m_srcSize.h);
    if (m_validDepth == 1) h = RoundUp8(h);
  } else {
    h = m_srcSize.h;
    if (h <= 0) {
      m_lastError = kRotBadSize;
      return 0;
    }
    w = std::min(RowsInBudget(*this, info, h), m_srcSize.w);
    if (m_validDepth == 1) w = RoundUp8(w);
  }
  SetBlocks(*this, info, w, h, true);
  return 1;
}

SInt32 MLibRotate::Rotate90NegotiateBlock(ROTATEINFO* info) {
  SInt32 w = RectWidth(info->srcRect), h = RectHeight(info->srcRect);
  if (w < 1 || h < 1) w = RectHeight(info->dstRect), h = RectWidth(info->dstRect);
  if (w < 1 || h < 1) {
    m_lastError = kRotNothingAsked;
    return 0;
  }
  if (m_validDepth == 1) {
    w = RoundUp8(w);
    h = RoundUp8(h);
    if (m_srcOrder)
      w = m_srcSize.w;
    else
      h = m_srcSize.h;
  }
  SetBlocks(*this, info, w, h, true);
  return 1;
}

// ---- Block pairs ---------------------------------------------------------------------

namespace {

LONGRECT Place(SInt32 left, SInt32 top, SInt32 w, SInt32 h) { return {left, top, left + w, top + h}; }

}  // namespace

SInt32 MLibRotate::Make90Block(ROTATEINFO* info) {
  LONGRECT& s = info->srcRect;
  LONGRECT& d = info->dstRect;
  const SInt32 H = m_srcSize.h;
  if (m_srcOrder ? !MakeSrcBlock(m_cursor, s) : !MakeDstBlock(m_cursor, d)) {
    m_lastError = kRotNoMoreBlocks;
    return 0;
  }
  if (m_srcOrder)
    d = Place(H - s.bottom, s.left, RectHeight(s), RectWidth(s));
  else
    s = Place(d.top, H - d.right, RectHeight(d), RectWidth(d));
  return 1;
}

SInt32 MLibRotate::Make27Block(ROTATEINFO* info) {
  LONGRECT& s = info->srcRect;
  LONGRECT& d = info->dstRect;
  const SInt32 W = m_srcSize.w;
  if (m_srcOrder ? !MakeSrcBlock(m_cursor, s) : !MakeDstBlock(m_cursor, d)) {
    m_lastError = kRotNoMoreBlocks;
    return 0;
  }
  if (m_srcOrder)
    d = Place(s.top, W - s.right, RectHeight(s), RectWidth(s));
  else
    s = Place(W - d.bottom, d.left, RectHeight(d), RectWidth(d));
  return 1;
}

SInt32 MLibRotate::Make18Block(ROTATEINFO* info) {
  LONGRECT& s = info->srcRect;
  LONGRECT& d = info->dstRect;
  const SInt32 W = m_srcSize.w, H = m_srcSize.h;
  if (m_srcOrder ? !MakeSrcBlock(m_cursor, s) : !MakeDstBlock(m_cursor, d)) {
    m_lastError = kRotNoMoreBlocks;
    return 0;
  }
  if (m_srcOrder)
    d = Place(W - s.right, H - s.bottom, RectWidth(s), RectHeight(s));
  else
    s = Place(W - d.right, H - d.bottom, RectWidth(d), RectHeight(d));
  return 1;
}

// A bilevel job at 90 degrees in source order cuts its first strip to
// H mod 8 rows, so every later destination block starts on a byte.
SInt32 MLibRotate::Make90FirstBlock(ROTATEINFO* info) {
  m_cursor = {0, 0};
  if (!m_srcOrder) return Make90Block(info);
  LONGRECT& s = info->srcRect;
  if (!MakeSrcBlock(m_cursor, s)) {
    m_lastError = kRotNoMoreBlocks;
    return 0;
  }
  const SInt32 a = m_srcSize.h % 8;
  if (a != 0 && s.bottom > a) {
    s.bottom = a;
    m_cursor.y = a;
  }
  info->dstRect = Place(m_srcSize.h - s.bottom, s.left, RectHeight(s), RectWidth(s));
  return 1;
}

// The same at 270 degrees in destination order, with W mod 8.
SInt32 MLibRotate::Make27FirstBlock(ROTATEINFO* info) {
  m_cursor = {0, 0};
  if (m_srcOrder) return Make27Block(info);
  LONGRECT& d = info->dstRect;
  if (!MakeDstBlock(m_cursor, d)) {
    m_lastError = kRotNoMoreBlocks;
    return 0;
  }
  const SInt32 a = m_srcSize.w % 8;
  if (a != 0 && d.bottom > a) {
    d.bottom = a;
    m_cursor.y = a;
  }
  info->srcRect = Place(m_srcSize.w - d.bottom, d.left, RectHeight(d), RectWidth(d));
  return 1;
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

// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary-angle geometry of the rotation engine: positions between the
// source and the rotated image in fixed point (sines in thousandths, all
// divisions truncating toward zero), the rotated image's size, square blocks
// from a budget or one block from the other, and the walk over the
// destination image, each destination block asking for the source
// rectangle that covers it.
#include "MLibRotate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Products in 64 bits, so offsets beyond 100 000 pixels do not wrap; the
// results are those of 32-bit arithmetic wherever that does not overflow.
SInt32 Scaled(SInt64 a, SInt64 b) { return SInt32((a + b) / m_libZoom); }
SInt64 Z(SInt64 v) { return m_libCoordZoom * v; }

}  // namespace

SInt32 MLibRotate::Out2InX(SInt32 x, SInt32 y, LONGPOINT P, LONGPOINT Q) const {
  const SInt64 dx = SInt64(x) - Q.x, dy = SInt64(y) - Q.y;
  return P.x + Scaled(Z(dy) * m_sin, Z(dx) * m_cos);
}
SInt32 MLibRotate::Out2InY(SInt32 x, SInt32 y, LONGPOINT P, LONGPOINT Q) const {
  const SInt64 dx = SInt64(x) - Q.x, dy = SInt64(y) - Q.y;
  return P.y + Scaled(Z(dy) * m_cos, -Z(dx) * m_sin);
}
SInt32 MLibRotate::In2OutX(SInt32 x, SInt32 y, LONGPOINT P, LONGPOINT Q) const {
  const SInt64 dx = SInt64(x) - P.x, dy = SInt64(y) - P.y;
  return Q.x + Scaled(Z(dx) * m_cos, -Z(dy) * m_sin);
}
SInt32 MLibRotate::In2OutY(SInt32 x, SInt32 y, LONGPOINT P, LONGPOINT Q) const {
  const SInt64 dx = SInt64(x) - P.x, dy = SInt64(y) - P.y;
  return Q.y + Scaled(Z(dx) * m_sin, Z(dy) * m_cos);
}

namespace {

template <class FX, class FY>
void BoundingBox(LONGRECT& r, FX fx, FY fy) {
  const SInt32 xs[4] = {r.left, r.right, r.right, r.left};
  const SInt32 ys[4] = {r.top, r.top, r.bottom, r.bottom};
  LONGRECT out{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (int i = 0; i < 4; ++i) {
    const SInt32 x = fx(xs[i], ys[i]), y = fy(xs[i], ys[i]);
    out.left = std::min(out.left, x);
    out.top = std::min(out.top, y);
    out.right = std::max(out.right, x);
    out.bottom = std::max(out.bottom, y);
  }
  r = out;
}

}  // namespace

void MLibRotate::Out2InRect(LONGRECT& r) const {
  BoundingBox(
      r, [this](SInt32 x, SInt32 y) { return Out2InX(x, y, m_srcCentre, m_dstCentre); },
      [this](SInt32 x, SInt32 y) { return Out2InY(x, y, m_srcCentre, m_dstCentre); });
}

void MLibRotate::In2OutRect(LONGRECT& r) const {
  BoundingBox(
      r, [this](SInt32 x, SInt32 y) { return In2OutX(x, y, m_srcCentre, m_dstCentre); },
      [this](SInt32 x, SInt32 y) { return In2OutY(x, y, m_srcCentre, m_dstCentre); });
}

void MLibRotate::CalculateDstImage(SInt32& x, SInt32& y) const {
  const SInt64 s = m_sin, c = m_cos;
  const SInt32 nx = std::max(std::abs(Scaled(Z(x) * c, -Z(y) * s)), std::abs(Scaled(-Z(x) * c, -Z(y) * s)));
  const SInt32 ny = std::max(std::abs(Scaled(Z(x) * s, Z(y) * c)), std::abs(Scaled(-Z(x) * s, Z(y) * c)));
  x = nx + 4;
  y = ny + 4;
}

void MLibRotate::CalculateSrcImage(SInt32& x, SInt32& y) const {
  const SInt64 s = m_sin, c = m_cos;
  const SInt32 nx = std::max(std::abs(Scaled(Z(y) * s, Z(x) * c)), std::abs(Scaled(Z(y) * s, -Z(x) * c)));
  const SInt32 ny = std::max(std::abs(Scaled(Z(y) * c, -Z(x) * s)), std::abs(Scaled(Z(y) * c, Z(x) * s)));
  x = nx;
  y = ny;
}

void MLibRotate::CalculateOutBlock(SInt32& a, SInt32& b) const {
  const SInt64 spread = std::abs(m_sin) + std::abs(m_cos);
  a = SInt32(SInt64(a) * 1000 / spread);
  b = SInt32(SInt64(b) * 1000 / spread);
}

SInt32 MLibRotate::IsHits(SInt32& x, SInt32& y) const {
  if (x < 0 || x >= m_srcSize.w || y < 0 || y >= m_srcSize.h) return 0;
  // A source block that came out empty holds no pixel to read.
  if (m_srcBlock[0] < 0 || m_srcBlock[1] < 0) return 0;
  x = std::clamp(x - m_srcRect.left, 0, m_srcBlock[0]);
  y = std::clamp(y - m_srcRect.top, 0, m_srcBlock[1]);
  return 1;
}

SInt32 MLibRotate::RotateNegotiate(ROTATEINFO* info) {
  if (RectWidth(info->srcRect) > 1 || RectHeight(info->srcRect) > 1 ||
      RectWidth(info->dstRect) > 1 || RectHeight(info->dstRect) > 1)
    return RotateNegotiateBlock(info);
  if (info->srcBlockBytes != 0) return RotateNegotiateSize(info);
  return 0;
}

namespace {

// The rotated image: twice the half-size of the rotated source's bounding
// box plus the margin.
void SizeDestination(MLibRotate& e, ROTATEINFO* info) {
  SInt32 hx = e.m_srcCentre.x, hy = e.m_srcCentre.y;
  e.CalculateDstImage(hx, hy);
  e.m_dstCentre = {hx, hy};
  info->dstImage.width = 2 * hx;
  info->dstImage.height = 2 * hy;
  info->dstMask.width = e.m_hasMask ? 2 * hx : 0;
  info->dstMask.height = e.m_hasMask ? 2 * hy : 0;
}

}  // namespace

SInt32 MLibRotate::RotateNegotiateSize(ROTATEINFO* info) {
  if (info->srcBlockBytes == 0) {
    m_lastError = kRotNothingAsked;
    return 0;
  }
  SizeDestination(*this, info);
  // The root of d x s^2 + 7 s = 8 x budget, with d the bits of a whole
  // pixel (every plane), so a square block of side s stays within the budget.
  const double d = double(m_validDepth) * m_planes;
  const double v = d * double(UInt32(info->srcBlockBytes)) * 32.0;
  const SInt32 side = SInt32((std::sqrt(v + 49.0) - 7.0) / (2.0 * d));
  if (side <= 0) {
    m_lastError = kRotBadSize;
    return 0;
  }
  SInt32 bx = side / 2, by = side / 2;
  CalculateOutBlock(bx, by);
  SetRect(side, side, info->srcRect);
  SetRect(2 * bx, 2 * by, info->dstRect);
  info->srcBlockBytes = SInt32(ImageBytes(side, side));
  info->srcMaskBlockBytes = SInt32(MaskBytes(side, side));
  info->dstBlockBytes = SInt32(ImageBytes(2 * bx, 2 * by));
  info->dstMaskBlockBytes = SInt32(MaskBytes(2 * bx, 2 * by));
  return 1;
}

SInt32 MLibRotate::RotateNegotiateBlock(ROTATEINFO* info) {
  SizeDestination(*this, info);
  SInt32 w = RectWidth(info->srcRect), h = RectHeight(info->srcRect);
  if (w > 0 && h > 0) {
    info->srcBlockBytes = SInt32(ImageBytes(w, h));
    return RotateNegotiateSize(info);
  }
  w = RectWidth(info->dstRect);
  h = RectHeight(info->dstRect);
  if (w <= 0 || h <= 0) {
    m_lastError = kRotNothingAsked;
    return 0;
  }
  SetRect(w, h, info->dstRect);
  info->dstBlockBytes = SInt32(ImageBytes(w, h));
  info->dstMaskBlockBytes = SInt32(MaskBytes(w, h));
  SInt32 sx = (w + 2) >> 1, sy = (h + 2) >> 1;
  CalculateSrcImage(sx, sy);
  SetRect(2 * sx, 2 * sy, info->srcRect);
  info->srcBlockBytes = SInt32(ImageBytes(2 * sx, 2 * sy));
  info->srcMaskBlockBytes = SInt32(MaskBytes(2 * sx, 2 * sy));
  return 1;
}

SInt32 MLibRotate::MakeArbitraryBlock(ROTATEINFO* info) {
  if (!MakeDstBlock(m_cursor, info->dstRect)) {
    m_lastError = kRotNoMoreBlocks;
    return 0;
  }
  LONGRECT r = info->dstRect;
  Out2InRect(r);
  // Clipped only at the near sides: a block that maps wholly outside keeps
  // its far edge before its near one, and no pixel of it hits the source.
  if (r.left < 0) r.left = 0;
  if (r.right > m_srcSize.w) r.right = m_srcSize.w;
  if (r.top < 0) r.top = 0;
  if (r.bottom > m_srcSize.h) r.bottom = m_srcSize.h;
  info->srcRect = r;
  return 1;
}

SInt32 MLibRotate::DoArbitraryRotate() {
  (this->*m_arbitraryCopy)(m_dstRect.left - m_dstCentre.x, m_dstRect.top - m_dstCentre.y,
                           m_dstRect.right - m_dstCentre.x, m_dstRect.bottom - m_dstCentre.y);
  return 1;
}

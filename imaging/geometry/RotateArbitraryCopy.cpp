// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary-angle copy loops of the rotation engine: every destination pixel
// of a block takes the nearest source pixel found by the inverse position
// formula; there is no interpolation. Plain loops write the fill value where
// the destination falls outside the source; loops with a mask rotate the
// mask alongside and leave outside image pixels untouched. One loop per
// layout and mask kind, chosen once per job.
#include "MLibRotate.h"

#include <cstring>

namespace {

enum MaskKind { kNoMask = 0, kMask1 = 1, kMask8 = 8 };

}  // namespace

template <class Px, int Mask>
void MLibRotate::ArbitraryLoop(SInt32 x0, SInt32 y0, SInt32 x1, SInt32 y1) {
  constexpr int kBytes = Px::kBytes, kPlanes = Px::kPlanes;
  const SInt64 s = m_sin, c = m_cos;
  for (SInt32 i = y0, row = 0; i < y1; ++i, ++row) {
    UInt8* d[3];
    for (int p = 0; p < kPlanes; ++p) d[p] = m_dstPlanes[p] + Size(row) * m_rowBytes[1];
    UInt8* md = Mask != kNoMask ? m_dstMaskPlane + Size(row) * m_rowBytes[3] : nullptr;
    for (SInt32 j = x0, k = 0; j < x1; ++j, ++k) {
      SInt32 sx = SInt32(m_libCoordZoom * (i * s + j * c) / m_libZoom) + m_srcCentre.x;
      SInt32 sy = SInt32(m_libCoordZoom * (i * c - j * s) / m_libZoom) + m_srcCentre.y;
      const bool hit = IsHits(sx, sy);
      if (hit) {
        for (int p = 0; p < kPlanes; ++p) {
          const UInt8* srcRow = m_srcPlanes[p] + Size(sy) * m_rowBytes[0];
          if (kBytes == 0)
            OrBit(srcRow, sx, d[p], k);
          else
            std::memcpy(d[p] + Size(k) * kBytes, srcRow + Size(sx) * kBytes, kBytes);
        }
        const UInt8* maskRow = m_srcMaskPlane ? m_srcMaskPlane + Size(sy) * m_rowBytes[2] : nullptr;
        if (Mask == kMask8) md[k] = maskRow[sx];
        if (Mask == kMask1) OrBit(maskRow, sx, md, k);
      } else if (Mask == kMask8) {
        md[k] = 0;
      } else if (Mask == kNoMask && kBytes > 0) {
        for (int p = 0; p < kPlanes; ++p) std::memcpy(d[p] + Size(k) * kBytes, m_fill, kBytes);
      }
    }
  }
}

namespace {

// Bytes of a pixel in one plane (0: bilevel), and planes.
template <int Bytes, int Planes>
struct Px {
  static constexpr int kBytes = Bytes;
  static constexpr int kPlanes = Planes;
};

struct ArbitraryRoute {
  SInt16 bits, planes;
  MLibRotate::ArbitraryCopy none, mask1, mask8;
};

#define PIXELMILL_ARBITRARY_ROW(bits, planes, bytes)                                  \
  {bits, planes, &MLibRotate::ArbitraryLoop<Px<bytes, planes>, kNoMask>,               \
   &MLibRotate::ArbitraryLoop<Px<bytes, planes>, kMask1>,                              \
   &MLibRotate::ArbitraryLoop<Px<bytes, planes>, bytes == 0 ? kMask1 : kMask8>},

// Do01P1Rotate .. Do48P1M8Rotate: a bilevel image always goes with the
// 1-bit mask loop.
const ArbitraryRoute kArbitraryRoutes[] = {PIXELMILL_ROTATE_LAYOUTS(PIXELMILL_ARBITRARY_ROW)};
#undef PIXELMILL_ARBITRARY_ROW

}  // namespace

SInt32 MLibRotate::MakeCopyFunction() {
  const ArbitraryRoute* r = FindRotateRoute(kArbitraryRoutes, m_validDepth, m_planes, m_lastError);
  if (!r) return 0;
  m_arbitraryCopy = !m_hasMask ? r->none : m_maskDepth == 1 ? r->mask1 : r->mask8;
  return 1;
}

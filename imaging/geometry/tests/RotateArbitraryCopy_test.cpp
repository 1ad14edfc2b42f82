// SPDX-License-Identifier: GPL-3.0-or-later
#include "RotateHarness.h"

#include <cmath>

namespace rotatearbitrarycopy_test {

using namespace rotatetest;

constexpr SInt32 kZ = 10, kN = 10000;

struct Geometry {
  SInt32 s, c, px, py, qx, qy, w, h;
  // Source position of destination pixel (x, y), straight from the formula.
  void Source(SInt32 x, SInt32 y, SInt32& sx, SInt32& sy) const {
    const SInt64 dx = x - qx, dy = y - qy;
    sx = px + SInt32((kZ * dy * s + kZ * dx * c) / kN);
    sy = py + SInt32((kZ * dy * c - kZ * dx * s) / kN);
  }
};

Geometry GeometryOf(const Image& src, SInt16 angle, SInt32 dstW, SInt32 dstH) {
  const double r = angle * 3.1415926 / 180.0;
  return {SInt32(std::sin(r) * 1000),
          SInt32(std::cos(r) * 1000),
          (src.w + 1) >> 1,
          (src.h + 1) >> 1,
          dstW / 2,
          dstH / 2,
          src.w,
          src.h};
}

// One block covering the whole rotated image: every pixel is the source
// pixel at its position, or the fill outside the source (bilevel: 0).
TEST(ArbitraryAngles, OneBlockMatchesBruteForce) {
  for (const LayoutCase& layout : kLayouts) {
    SCOPED_TRACE(layout.name);
    const Image src = Make(layout, 23, 17, 5);
    for (SInt16 angle : {1, 30, 45, 135, -60, 200, 359}) {
      Job job;
      job.angle = angle;
      job.dstRequest = {0, 0, 200, 200};
      const UInt8 fill[6] = {0x10, 0x20, 0x30, 0x40, 0x50, 0x60};
      std::memcpy(job.fill, fill, 6);
      const Result r = Rotate(src, job);
      ASSERT_EQ(1, r.blocks);
      const Geometry g = GeometryOf(src, angle, r.image.w, r.image.h);
      const int pixelBytes = src.bits / 8;
      for (SInt32 y = 0; y < r.image.h; ++y)
        for (SInt32 x = 0; x < r.image.w; ++x) {
          SInt32 sx, sy;
          g.Source(x, y, sx, sy);
          const bool inside = sx >= 0 && sx < src.w && sy >= 0 && sy < src.h;
          for (int p = 0; p < src.planes; ++p) {
            UInt64 want = 0;
            if (inside)
              want = src.Get(p, sx, sy);
            else if (pixelBytes > 0)
              std::memcpy(&want, fill, std::size_t(pixelBytes));
            ASSERT_EQ(want, r.image.Get(p, x, y)) << angle << " degrees at " << x << "," << y;
          }
        }
    }
  }
}

// Many blocks: each destination pixel lies in exactly one block, and takes
// the source pixel at its position clamped into its block's source
// rectangle (the walk's reading of edge pixels).
TEST(ArbitraryAngles, ManyBlocksCoverOnceAndReadTheirBlock) {
  for (const LayoutCase& layout : kLayouts) {
    SCOPED_TRACE(layout.name);
    const Image src = Make(layout, 31, 19, 8);
    for (SInt16 angle : {17, 45, -100}) {
      Job job;
      job.angle = angle;
      job.dstRequest = {0, 0, 9, 7};
      const Result r = Rotate(src, job);
      ASSERT_GT(r.blocks, 4);
      EXPECT_EQ(r.blocks, r.blockCount);
      for (int c : r.covered) ASSERT_EQ(1, c);
      const Geometry g = GeometryOf(src, angle, r.image.w, r.image.h);
      for (SInt32 by = 0; by < r.image.h; by += 7)
        for (SInt32 bx = 0; bx < r.image.w; bx += 9) {
          const SInt32 ex = std::min(bx + 9, r.image.w), ey = std::min(by + 7, r.image.h);
          // The block's source rectangle: the box of its mapped corners,
          // clipped at the near sides.
          SInt32 l = INT32_MAX, t = INT32_MAX, rr = INT32_MIN, b = INT32_MIN;
          for (SInt32 cy : {by, ey})
            for (SInt32 cx : {bx, ex}) {
              SInt32 sx, sy;
              g.Source(cx, cy, sx, sy);
              l = std::min(l, sx), t = std::min(t, sy), rr = std::max(rr, sx), b = std::max(b, sy);
            }
          l = std::max(l, 0), t = std::max(t, 0), rr = std::min(rr, src.w), b = std::min(b, src.h);
          for (SInt32 y = by; y < ey; ++y)
            for (SInt32 x = bx; x < ex; ++x) {
              SInt32 sx, sy;
              g.Source(x, y, sx, sy);
              if (sx < 0 || sx >= src.w || sy < 0 || sy >= src.h || rr <= l || b <= t) continue;
              sx = std::clamp(sx, l, rr - 1);
              sy = std::clamp(sy, t, b - 1);
              for (int p = 0; p < src.planes; ++p)
                ASSERT_EQ(src.Get(p, sx, sy), r.image.Get(p, x, y))
                    << angle << " at " << x << "," << y;
            }
        }
    }
  }
}

// With an 8-bit mask, outside pixels keep the buffer's bytes and their mask
// is 0; inside, the mask turns with the image. A 1-bit mask is only set.
TEST(ArbitraryMasks, MaskMarksWhatWasWritten) {
  const Image src = Make(kLayouts[4], 15, 11, 2);
  for (const LayoutCase& m : {kLayouts[1], kLayouts[0]}) {
    Image mask(m.depth, m.format, m.bits, 1, 15, 11);
    for (SInt32 y = 0; y < 11; ++y)
      for (SInt32 x = 0; x < 15; ++x) mask.Set(0, x, y, 1);
    Job job;
    job.angle = 33;
    job.budget = 4000;
    job.mask = &mask;
    job.dstPrefill = 0xEE;
    const Result r = Rotate(src, job);
    const Geometry g = GeometryOf(src, 33, r.image.w, r.image.h);
    for (SInt32 y = 0; y < r.image.h; ++y)
      for (SInt32 x = 0; x < r.image.w; ++x) {
        SInt32 sx, sy;
        g.Source(x, y, sx, sy);
        const bool inside = sx >= 0 && sx < src.w && sy >= 0 && sy < src.h;
        EXPECT_EQ(inside ? 1u : 0u, r.mask.Get(0, x, y)) << m.name << " " << x << "," << y;
        if (!inside) {
          EXPECT_EQ(0xEEEEEEu, r.image.Get(0, x, y));
        }
      }
  }
}

// A bilevel rotation into a buffer that was not cleared keeps the old bits
// outside the source.
TEST(ArbitraryMasks, BilevelOnlySetsBits) {
  Image src(1, 0, 1, 1, 9, 9);
  ROTATEINFO info{};
  info.angle = 45;
  info.srcImage = src.Describe();
  info.dstRect = {0, 0, 64, 64};
  ASSERT_EQ(1, IPRotateNegotiate(&info));
  ASSERT_EQ(1, IPRotateStart(&info));
  std::vector<UInt8> in(src.data[0]), out(64 * 64, 0xFF);
  info.srcImage.planes[0] = reinterpret_cast<Ptr>(in.data());
  info.srcImage.rowBytes = src.rowBytes;
  info.dstImage.planes[0] = reinterpret_cast<Ptr>(out.data());
  info.dstImage.rowBytes = 8;
  EXPECT_EQ(1, IPRotateContinue(&info));
  EXPECT_EQ(0xFF, out[0]);
  IPRotateFinish(&info);
}

}  // namespace rotatearbitrarycopy_test

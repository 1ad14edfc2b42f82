// SPDX-License-Identifier: GPL-3.0-or-later
// Scaling by pixel replication and decimation: one row walker serves every
// layout, parameterised by sample type, samples per pixel, a leading pad
// sample (0rgb) and planar sources; a dispatch table picks the layout.
#include <pixelmill/ScaleBits.h>

#include "PixelAccess.h"

#include <toolbox/Memory.h>

namespace {

using pixelmill::BlockInside;
using pixelmill::MoveBytes;

// The source index of destination index j when n destination pixels cover m
// source pixels. 64-bit products, so any image size is exact.
inline SInt32 Proportional(SInt32 m, SInt32 n, SInt32 j) { return SInt32(SInt64(m) * j / n); }

// Source column of destination column j, in samples from the row start.
struct ColumnTable {
  // Borrowed, not owned: Scale allocates the block and disposes of it after Rows returns. It holds
  // one entry per destination column, already multiplied by the sample step.
  const SInt32* offsets;
  SInt32 operator()(SInt32 j) const { return offsets[j]; }
};
// Divides once per pixel and needs no memory, so it also serves as the fallback when the table
// cannot be allocated. With srcW 3, dstW 5 and step 1, columns 0 to 4 read source columns 0, 0, 1,
// 1, 2.
struct ColumnFormula {
  SInt32 srcW, dstW, step;
  SInt32 operator()(SInt32 j) const { return Proportional(srcW, dstW, j) * step; }
};
// Equal widths: the formula reduces to j, which lets the compiler vectorise.
struct ColumnIdentity {
  SInt32 step;
  SInt32 operator()(SInt32 j) const { return j * step; }
};

// N samples per pixel are copied; Pad writes a 0 sample in front of them;
// Planar reads sample c from plane c.
template <class Sample, int N, bool Pad, bool Planar>
struct Layout {
  using T = typename pixelmill::Unaligned<Sample>::type;
  // Samples written per destination pixel; the pad counts, so three samples with a pad advance by
  // 4.
  static constexpr int kDstStep = N + (Pad ? 1 : 0);
  // In a planar source neighbouring samples of one plane are neighbouring pixels, hence a step of
  // 1; interleaved pixels lie N samples apart.
  static constexpr int kSrcStep = Planar ? 1 : N;

  // Strides are in bytes, while the offsets from cols are in samples. Source lines are chosen by
  // the same proportion as columns, so rows repeat when enlarging and are skipped when reducing.
  // The caller sets sameWidth only when srcW equals dstW, because the whole-row copy below ignores
  // cols.
  template <class Cols>
  static void Rows(const T* const src[3], Size srcStride, SInt32 srcH, T* dst, Size dstStride,
                   SInt32 dstW, SInt32 dstH, Cols cols, bool sameWidth) {
    const Size rowBytes = Size(dstW) * kDstStep * Size(sizeof(T));
    auto* out = reinterpret_cast<UInt8*>(dst);
    // No source line has index -1, so the first row is built from the source and never copied from
    // a row before the destination.
    SInt32 previous = -1;
    for (SInt32 i = 0; i < dstH; ++i, out += dstStride) {
      T* d = reinterpret_cast<T*>(out);
      const SInt32 line = Proportional(srcH, dstH, i);
      // Line indices never decrease, so equal ones are adjacent and comparing with the last is
      // enough. With srcH 2 and dstH 5 the lines are 0, 0, 0, 1, 1: rows 1, 2 and 4 are copies.
      if (line == previous) {  // a repeated line is the row just written
        MoveBytes(out, out - dstStride, rowBytes);
        continue;
      }
      previous = line;
      // Each pointer starts at its own component: sample c of the first pixel when interleaved,
      // the start of the line in plane c when planar. One offset o then fits all N components.
      const T* s[N];
      for (int c = 0; c < N; ++c)
        s[c] = reinterpret_cast<const T*>(reinterpret_cast<const UInt8*>(src[Planar ? c : 0]) +
                                          line * srcStride) +
               (Planar ? 0 : c);
      // Only here do source and destination rows have the same byte layout; a pad or separate
      // planes force the per-pixel loop even at equal widths.
      if (!Pad && !Planar && sameWidth) {
        MoveBytes(d, s[0], rowBytes);
        continue;
      }
      for (SInt32 j = 0; j < dstW; ++j) {
        const SInt32 o = cols(j);
        T* p = d + Size(j) * kDstStep;
        // Stepping past the pad lets p[c] address the colour samples in both cases: a padded pixel
        // j occupies samples 4j to 4j + 3, with the 0 at 4j.
        if (Pad) *p++ = 0;
        for (int c = 0; c < N; ++c) p[c] = s[c][o];
      }
    }
  }

  // The fast form keeps a column table in a pointer block; without one the
  // columns are computed per pixel, with the same result.
  static SInt32 Scale(const T* const src[3], SInt32 srcStride, SInt32 srcW, SInt32 srcH, T* dst,
                      SInt32 dstStride, SInt32 dstW, SInt32 dstH, bool fast) {
    // Tested first, so equal widths never allocate a table, whatever `fast` says.
    if (srcW == dstW) {
      Rows(src, srcStride, srcH, dst, dstStride, dstW, dstH, ColumnIdentity{kSrcStep}, true);
      return 1;
    }
    // A failed allocation is not an error: the null pointer leads to the formula below.
    Ptr table = fast && dstW > 0 ? NewPtr(Size(dstW) * Size(sizeof(SInt32))) : nullptr;
    if (!table) {
      Rows(src, srcStride, srcH, dst, dstStride, dstW, dstH, ColumnFormula{srcW, dstW, kSrcStep},
           false);
      return 1;
    }
    auto* offsets = reinterpret_cast<SInt32*>(table);
    // Storing the product with the step leaves a plain lookup in the pixel loop. For srcW 2, dstW
    // 4 and three interleaved samples the entries are 0, 0, 3, 3.
    for (SInt32 j = 0; j < dstW; ++j) offsets[j] = Proportional(srcW, dstW, j) * kSrcStep;
    Rows(src, srcStride, srcH, dst, dstStride, dstW, dstH, ColumnTable{offsets}, false);
    DisposePtr(table);
    return 1;
  }
};

using Gray = Layout<UInt8, 1, false, false>;
using Crgb = Layout<UInt8, 3, false, false>;
using CrgbTo0rgb = Layout<UInt8, 3, true, false>;
using PlanarTo0rgb = Layout<UInt8, 3, true, true>;
using Words = Layout<UInt16, 3, false, false>;
using Cmyk = Layout<UInt8, 4, false, false>;

// Wraps a single base pointer in the plane array that Scale expects. The other two entries stay
// null, so L must be a non-planar layout, which reads entry 0 only.
template <class L, class Sample>
SInt32 One(const Sample* src, SInt32 srcStride, SInt32 srcW, SInt32 srcH, Sample* dst,
           SInt32 dstStride, SInt32 dstW, SInt32 dstH, bool fast) {
  using T = typename L::T;
  const T* planes[3] = {reinterpret_cast<const T*>(src), nullptr, nullptr};
  return L::Scale(planes, srcStride, srcW, srcH, reinterpret_cast<T*>(dst), dstStride, dstW, dstH,
                  fast);
}

// Each plane is scaled as an independent gray image with the same sizes and strides; the column
// table is therefore built once per plane. One returns 1 on every path, so its result is not
// collected.
SInt32 Planes(const UInt8* const src[3], SInt32 srcStride, SInt32 srcW, SInt32 srcH,
              UInt8* const dst[3], SInt32 dstStride, SInt32 dstW, SInt32 dstH, bool fast) {
  for (int p = 0; p < 3; ++p)
    One<Gray>(src[p], srcStride, srcW, srcH, dst[p], dstStride, dstW, dstH, fast);
  return 1;
}

// ---- Dispatch ---------------------------------------------------------------

// The block of one call: first pixels, strides in bytes, sizes.
struct ScaleJob {
  // Interleaved images fill entry 0 only; the runner of a route must not touch planes its formats
  // do not have.
  const UInt8* src[3];
  UInt8* dst[3];
  SInt32 srcStride, dstStride, srcW, srcH, dstW, dstH;
};

using Runner = SInt32 (*)(const ScaleJob&);

// The Run functions adapt a ScaleJob to the separate arguments of the scaling members, so all
// routes share one signature.
SInt32 RunGray(const ScaleJob& j) {
  return IPFromGray(j.src[0], j.srcStride, j.srcW, j.srcH, j.dst[0], j.dstStride, j.dstW, j.dstH);
}
// Strides stay in bytes here: deep rows of odd row bytes are still whole.
SInt32 RunWords(const ScaleJob& j) {
  // Calls One directly because IPScaleWords_crgbtocrgb takes strides in samples and doubles them,
  // which cannot express an odd byte count.
  return One<Words>(reinterpret_cast<const UInt16*>(j.src[0]), j.srcStride, j.srcW, j.srcH,
                    reinterpret_cast<UInt16*>(j.dst[0]), j.dstStride, j.dstW, j.dstH, true);
}
SInt32 RunCmyk(const ScaleJob& j) {
  return IPScaleBytes_CMYKtoCMYK(j.src[0], j.srcStride, j.srcW, j.srcH, j.dst[0], j.dstStride,
                                 j.dstW, j.dstH);
}
SInt32 RunPlanar(const ScaleJob& j) {
  return IPScaleBytes_RGBtoRGB(j.src, j.srcStride, j.srcW, j.srcH, j.dst, j.dstStride, j.dstW,
                               j.dstH);
}
// Three source planes merge into one interleaved destination, so only the first destination
// pointer is passed.
SInt32 RunPlanarTo0rgb(const ScaleJob& j) {
  return IPScaleBytes_RGBto0rgb(j.src, j.srcStride, j.srcW, j.srcH, j.dst[0], j.dstStride, j.dstW,
                                j.dstH);
}
SInt32 RunCrgb(const ScaleJob& j) {
  return IPScaleBytes_crgbtocrgb(j.src[0], j.srcStride, j.srcW, j.srcH, j.dst[0], j.dstStride,
                                 j.dstW, j.dstH);
}
SInt32 RunCrgbTo0rgb(const ScaleJob& j) {
  return IPScaleBytes_crgbto0rgb(j.src[0], j.srcStride, j.srcW, j.srcH, j.dst[0], j.dstStride,
                                 j.dstW, j.dstH);
}

// Matches any format code in a route; depths have no such wildcard.
constexpr SInt16 kAny = -1;
constexpr SInt16 kDeep = 48;  // stands for 30, 36, 42 and 48: three 16-bit samples

// A route applies when both depths match after DepthKey and both formats match or are kAny.
struct ScaleRoute {
  SInt16 srcDepth, srcFormat, dstDepth, dstFormat;
  Runner run;
};

// Every combination served; anything else is refused.
constexpr ScaleRoute kRoutes[] = {
    {8, kAny, 8, kAny, RunGray},
    {kDeep, 1, kDeep, 1, RunWords},
    {32, 7, 32, 7, RunCmyk},
    {24, 0, 24, 0, RunPlanar},
    {24, 0, 24, 2, RunPlanarTo0rgb},
    {24, 0, 32, 2, RunPlanarTo0rgb},
    {24, 1, 24, 1, RunCrgb},
    {24, 1, 24, 2, RunCrgbTo0rgb},
    {24, 1, 32, 2, RunCrgbTo0rgb},
    {24, 1, 24, 8, RunCrgb},
    {24, 8, 24, 8, RunCrgb},
};

// Applied to each image separately, so a 30-bit source may pair with a 48-bit destination; the
// 16-bit samples are copied without rescaling.
SInt16 DepthKey(SInt16 depth) {
  return depth == 30 || depth == 36 || depth == 42 || depth == 48 ? kDeep : depth;
}

// The first match wins, so a new route that overlaps an existing one must be placed with that in
// mind. Null means the combination is refused.
const ScaleRoute* FindRoute(const IMAGEBUF& s, const IMAGEBUF& d) {
  for (const ScaleRoute& r : kRoutes)
    if (r.srcDepth == DepthKey(s.depth) && r.dstDepth == DepthKey(d.depth) &&
        (r.srcFormat == kAny || r.srcFormat == s.format) &&
        (r.dstFormat == kAny || r.dstFormat == d.format))
      return &r;
  return nullptr;
}

}  // namespace

// Returns 1 when the block was scaled or the destination rectangle is empty, and 0 when the
// request is refused. All refusals happen before any pixel is written.
SInt32 IPScaleBits(IMAGEBUF* source, IMAGEBUF* destination, const LONGRECT* sourceRect,
                   const LONGRECT* destinationRect) {
  if (!source || !destination || !destinationRect || source->depth == 1) return 0;
  // Looked up before anything is changed, so an unsupported pair leaves the destination's row
  // bytes as they were.
  const ScaleRoute* route = FindRoute(*source, *destination);
  if (!route) return 0;
  SInt32 srcW, srcH;
  SetWHPIxels(source, sourceRect, &srcW, &srcH);
  // Widened before subtracting: with left at -2147483648 and right at 2147483647 the width is
  // 4294967295, which 32 bits would wrap to -1. The range check then refuses it.
  const SInt64 dstW64 = SInt64(destinationRect->right) - destinationRect->left;
  const SInt64 dstH64 = SInt64(destinationRect->bottom) - destinationRect->top;
  if (dstW64 < 0 || dstH64 < 0 || dstW64 > INT32_MAX || dstH64 > INT32_MAX) return 0;
  const SInt32 dstW = SInt32(dstW64), dstH = SInt32(dstH64);
  // Negative row bytes mean they are still to be set. This must precede the bounds check, the
  // offset and the job's stride, which depend on the final value.
  if (destination->rowBytes < 0 && !SetImageBufRowBytes(destination, dstW, dstH)) return 0;
  // An empty destination succeeds before the source block is examined, so an empty source does not
  // matter here.
  if (dstW == 0 || dstH == 0) return 1;
  // From here on an empty source is an error, as there is no pixel to replicate. Both blocks are
  // checked before any plane pointer is formed, since the row walker does no bounds checks.
  if (srcW <= 0 || srcH <= 0 || !BlockInside(*source, sourceRect, srcW, srcH) ||
      !BlockInside(*destination, destinationRect, dstW, dstH))
    return 0;

  ScaleJob job{};
  const Size srcOffset = OffsetBytes(source, sourceRect);
  const Size dstOffset = OffsetBytes(destination, destinationRect);
  // One byte offset serves every plane of an image; entries beyond its plane count keep the null
  // from the initialiser.
  for (int p = 0; p < pixelmill::PlaneCount(*source); ++p)
    job.src[p] = pixelmill::PlaneAt(*source, p, srcOffset);
  for (int p = 0; p < pixelmill::PlaneCount(*destination); ++p)
    job.dst[p] = pixelmill::PlaneAt(*destination, p, dstOffset);
  job.srcStride = source->rowBytes;
  job.dstStride = destination->rowBytes;
  job.srcW = srcW;
  job.srcH = srcH;
  job.dstW = dstW;
  job.dstH = dstH;
  return route->run(job);
}

// ---- Members ------------------------------------------------------------------

#define PIXELMILL_SCALE_MEMBER(name, L, T)                                                       \
  SInt32 name(const T* src, SInt32 srcStride, SInt32 srcW, SInt32 srcH, T* dst, SInt32 dstStride, \
              SInt32 dstW, SInt32 dstH) {                                                        \
    return One<L>(src, srcStride, srcW, srcH, dst, dstStride, dstW, dstH, true);                 \
  }                                                                                              \
  SInt32 name##Slow(const T* src, SInt32 srcStride, SInt32 srcW, SInt32 srcH, T* dst,            \
                    SInt32 dstStride, SInt32 dstW, SInt32 dstH) {                                \
    return One<L>(src, srcStride, srcW, srcH, dst, dstStride, dstW, dstH, false);                \
  }

// Each use defines two functions with byte strides: the plain name tries the column table, the
// Slow one computes every column. Both produce the same pixels.
PIXELMILL_SCALE_MEMBER(IPScale_Gray, Gray, UInt8)
PIXELMILL_SCALE_MEMBER(IPScaleBytes_crgbtocrgb, Crgb, UInt8)
PIXELMILL_SCALE_MEMBER(IPScaleBytes_crgbto0rgb, CrgbTo0rgb, UInt8)
PIXELMILL_SCALE_MEMBER(IPScaleBytes_CMYKtoCMYK, Cmyk, UInt8)
#undef PIXELMILL_SCALE_MEMBER

SInt32 IPScaleWords_crgbtocrgb(const UInt16* src, SInt32 srcStride, SInt32 srcW, SInt32 srcH,
                               UInt16* dst, SInt32 dstStride, SInt32 dstW, SInt32 dstH) {
  // Strides arrive here in 16-bit samples and are doubled to bytes: 300 samples become 600 bytes.
  return One<Words>(src, 2 * srcStride, srcW, srcH, dst, 2 * dstStride, dstW, dstH, true);
}
SInt32 IPScaleWords_crgbtocrgbSlow(const UInt16* src, SInt32 srcStride, SInt32 srcW, SInt32 srcH,
                                   UInt16* dst, SInt32 dstStride, SInt32 dstW, SInt32 dstH) {
  return One<Words>(src, 2 * srcStride, srcW, srcH, dst, 2 * dstStride, dstW, dstH, false);
}

SInt32 IPFromGray(const UInt8* src, SInt32 srcStride, SInt32 srcW, SInt32 srcH, UInt8* dst,
                  SInt32 dstStride, SInt32 dstW, SInt32 dstH) {
  return IPScale_Gray(src, srcStride, srcW, srcH, dst, dstStride, dstW, dstH);
}

SInt32 IPScaleBytes_RGBtoRGB(const UInt8* const src[3], SInt32 srcStride, SInt32 srcW,
                             SInt32 srcH, UInt8* const dst[3], SInt32 dstStride, SInt32 dstW,
                             SInt32 dstH) {
  // The three destination planes share one stride, as do the three source planes.
  return Planes(src, srcStride, srcW, srcH, dst, dstStride, dstW, dstH, true);
}
SInt32 IPScaleBytes_RGBtoRGBSlow(const UInt8* const src[3], SInt32 srcStride, SInt32 srcW,
                                 SInt32 srcH, UInt8* const dst[3], SInt32 dstStride, SInt32 dstW,
                                 SInt32 dstH) {
  return Planes(src, srcStride, srcW, srcH, dst, dstStride, dstW, dstH, false);
}
SInt32 IPScaleBytes_RGBto0rgb(const UInt8* const src[3], SInt32 srcStride, SInt32 srcW,
                              SInt32 srcH, UInt8* dst, SInt32 dstStride, SInt32 dstW, SInt32 dstH) {
  // Goes to Scale without One, because the source is already an array of three planes.
  return PlanarTo0rgb::Scale(src, srcStride, srcW, srcH, dst, dstStride, dstW, dstH, true);
}
SInt32 IPScaleBytes_RGBto0rgbSlow(const UInt8* const src[3], SInt32 srcStride, SInt32 srcW,
                                  SInt32 srcH, UInt8* dst, SInt32 dstStride, SInt32 dstW,
                                  SInt32 dstH) {
  return PlanarTo0rgb::Scale(src, srcStride, srcW, srcH, dst, dstStride, dstW, dstH, false);
}

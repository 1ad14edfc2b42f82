// SPDX-License-Identifier: GPL-3.0-or-later
// Row workers of the rectangle copy for byte and 16-bit sample layouts.
// Every worker reads all samples of a pixel before it writes that pixel, and
// walks pixels in the block's direction, so the in-place conditions of
// IPExtractBits and IPExtractBitsBack hold.
#include "ExtractBitsRows.h"

#include <algorithm>
#include <cstdint>

#include "PixelAccess.h"

namespace pixelmill {
namespace {

// Calls f(i) for i in [0, n), from the end when Back.
template <bool Back, class F>
inline void ForEachIndex(Size n, F f) {
  if constexpr (Back) {
    for (Size i = n - 1; i >= 0; --i) f(i);
  } else {
    for (Size i = 0; i < n; ++i) f(i);
  }
}

// Calls row(s, d) with each row's plane-p pointers, in walking order.
template <class F>
inline void ForEachRow(const BandBlock& b, int p, F row) {
  for (SInt32 r = 0; r < b.height; ++r) row(b.src[p] + r * b.srcStep, b.dst[p] + r * b.dstStep);
}

// Each row of a planar RGB source through a row worker.
inline void PlanarRows(const BandBlock& b, PlanarKernel row) {
  for (SInt32 r = 0; r < b.height; ++r)
    row(b.src[0] + r * b.srcStep, b.src[1] + r * b.srcStep, b.src[2] + r * b.srcStep, b.dst[0] + r * b.dstStep,
        b.width);
}

// A plain move gives the right bytes in either direction, overlap included,
// and runs in the widest unit the machine has.
void IP_RowCopy(const BandBlock& b) {
  ForEachRow(b, 0, [&](const unsigned char* s, unsigned char* d) { MoveBytes(d, s, b.rowLength); });
}

void IP_RGBtoRGB(const BandBlock& b) {
  for (int p = 0; p < 3; ++p)
    ForEachRow(b, p, [&](const unsigned char* s, unsigned char* d) { MoveBytes(d, s, b.rowLength); });
}

// The bytes one side of the block touches, every plane and row included.
struct ByteRange {
  std::uintptr_t lo, hi;
};
ByteRange Touched(const unsigned char* const* rows, int planes, Size step, SInt32 height, Size rowBytes) {
  ByteRange s{UINTPTR_MAX, 0};
  for (int p = 0; p < planes; ++p) {
    const auto first = reinterpret_cast<std::uintptr_t>(rows[p]);
    const auto last = reinterpret_cast<std::uintptr_t>(rows[p] + (height - 1) * step);
    s.lo = std::min({s.lo, first, last});
    s.hi = std::max({s.hi, first + std::uintptr_t(rowBytes), last + std::uintptr_t(rowBytes)});
  }
  return s;
}

// True when the block's source and destination share no byte: the vector
// kernels then may run in any order. Blocks copied in place keep the plain
// pixel walk, whose order the in-place conditions rely on.
bool Apart(const BandBlock& b, int srcPlanes, Size dstPixelBytes) {
  if (b.height <= 0 || b.width <= 0) return false;
  const ByteRange s = Touched(b.src, srcPlanes, b.srcStep, b.height, b.rowLength);
  const unsigned char* const dst[1] = {b.dst[0]};
  const ByteRange d = Touched(dst, 1, b.dstStep, b.height, dstPixelBytes * b.width);
  return s.hi <= d.lo || d.hi <= s.lo;
}

template <bool Back>
void PlanarTocrgbRow(const unsigned char* r, const unsigned char* g, const unsigned char* bl, unsigned char* d,
                     Size width) {
  ForEachIndex<Back>(width, [&](Size i) {
    const UInt8 rv = r[i], gv = g[i], bv = bl[i];
    d[3 * i] = rv;
    d[3 * i + 1] = gv;
    d[3 * i + 2] = bv;
  });
}

template <bool Back>
void IP_RGBtocrgb(const BandBlock& b) {
  PlanarRows(b, Apart(b, 3, 3) ? ActiveBandKernels().planarTocrgb : PlanarTocrgbRow<Back>);
}

template <bool Back>
void PlanarTo0rgbRow(const unsigned char* r, const unsigned char* g, const unsigned char* bl, unsigned char* d,
                     Size width) {
  ForEachIndex<Back>(width, [&](Size i) { Store0rgb(d + 4 * i, r[i], g[i], bl[i]); });
}

template <bool Back>
void IP_RGBto0rgb(const BandBlock& b) {
  PlanarRows(b, Apart(b, 3, 4) ? ActiveBandKernels().planarTo0rgb : PlanarTo0rgbRow<Back>);
}

template <bool Back>
void crgbTo0rgbRow(const unsigned char* s, unsigned char* d, Size width) {
  ForEachIndex<Back>(width, [&](Size i) { Store0rgb(d + 4 * i, s[3 * i], s[3 * i + 1], s[3 * i + 2]); });
}

template <bool Back>
void zeroRgbTocrgbRow(const unsigned char* s, unsigned char* d, Size width) {
  ForEachIndex<Back>(width, [&](Size i) {
    const unsigned char rv = s[4 * i + 1], gv = s[4 * i + 2], bv = s[4 * i + 3];
    d[3 * i] = rv;
    d[3 * i + 1] = gv;
    d[3 * i + 2] = bv;
  });
}

// Rows through `plain` (walking in the block's direction), or through the
// active kernel when the two sides are apart.
void KernelRows(const BandBlock& b, RowKernel plain, RowKernel kernel, Size dstPixelBytes) {
  const RowKernel row = Apart(b, 1, dstPixelBytes) ? kernel : plain;
  ForEachRow(b, 0, [&](const unsigned char* s, unsigned char* d) { row(s, d, b.width); });
}

template <bool Back>
void IP_crgbto0rgb(const BandBlock& b) {
  KernelRows(b, crgbTo0rgbRow<Back>, ActiveBandKernels().crgbTo0rgb, 4);
}

template <bool Back>
void IP_0rgbtocrgb(const BandBlock& b) {
  KernelRows(b, zeroRgbTocrgbRow<Back>, ActiveBandKernels().zeroRgbToCrgb, 3);
}

// Each 8-bit sample moves to the top of the destination's sample width; the
// low bits are zero.
template <bool Back>
void IPBytes_1Bytecrgbto2Bytecrgb(const BandBlock& b) {
  const int shift = b.dstShift;
  ForEachRow(b, 0, [&](const unsigned char* s, unsigned char* d) {
    ForEachIndex<Back>(3 * Size(b.width), [&](Size j) { Store<UInt16>(d + 2 * j, UInt16(s[j] << shift)); });
  });
}

// One deep crgb pixel as a 0rgb pixel: each 16-bit sample keeps bits kShift
// to kShift + 7. On a little-endian host with a shift below 8, red and green
// come from one 32-bit load and each moves straight to its byte of the 0rgb
// word; a shift of 8 is a byte load the compiler makes itself.
template <int kShift>
inline void Narrow2BytePixel(const unsigned char* px, unsigned char* out) {
  if constexpr (kShift < 8 && std::endian::native == std::endian::little) {
    const UInt32 rg = Load<UInt32>(px), b = Load<UInt16>(px + 4);
    Store<UInt32>(out, ((rg << (8 - kShift)) & 0xFF00u) | ((rg >> kShift) & 0xFF0000u) |
                           (b >> kShift) << 24);
  } else {
    Store0rgb(out, UInt8(Load<UInt16>(px) >> kShift), UInt8(Load<UInt16>(px + 2) >> kShift),
              UInt8(Load<UInt16>(px + 4) >> kShift));
  }
}

// The shift is a constant of each instance, so the loop holds nothing but
// the pixel's loads, shifts and store.
template <bool Back, int kShift>
void Narrow2ByteRow(const unsigned char* s, unsigned char* d, Size width) {
  ForEachIndex<Back>(width, [&](Size i) { Narrow2BytePixel<kShift>(s + 6 * i, d + 4 * i); });
}

// Deep samples of 10, 12, 14 and 16 bits: srcShift is 2, 4, 6 or 8.
template <bool Back>
void IP_2Byte_crgbto0rgb(const BandBlock& b) {
  constexpr RowKernel kRows[] = {Narrow2ByteRow<Back, 2>, Narrow2ByteRow<Back, 4>,
                                 Narrow2ByteRow<Back, 6>, Narrow2ByteRow<Back, 8>};
  const int which = b.srcShift / 2 - 1;
  KernelRows(b, kRows[which], ActiveBandKernels().deepTo0rgb[which], 4);
}

}  // namespace

const BandKernels kPlainBandKernels{
    crgbTo0rgbRow<false>,
    zeroRgbTocrgbRow<false>,
    PlanarTocrgbRow<false>,
    PlanarTo0rgbRow<false>,
    {Narrow2ByteRow<false, 2>, Narrow2ByteRow<false, 4>, Narrow2ByteRow<false, 6>, Narrow2ByteRow<false, 8>},
    OrWords,
    Lut8,
    ShiftWords,
    Lut16};

const BandWorkers kRowCopyWorkers{IP_RowCopy, IP_RowCopy, 1, 1};
const BandWorkers kRGBtoRGBWorkers{IP_RGBtoRGB, IP_RGBtoRGB, 3, 3};
const BandWorkers kRGBtocrgbWorkers{IP_RGBtocrgb<false>, IP_RGBtocrgb<true>, 3, 1};
const BandWorkers kRGBto0rgbWorkers{IP_RGBto0rgb<false>, IP_RGBto0rgb<true>, 3, 1};
const BandWorkers kcrgbto0rgbWorkers{IP_crgbto0rgb<false>, IP_crgbto0rgb<true>, 1, 1};
const BandWorkers k0rgbtocrgbWorkers{IP_0rgbtocrgb<false>, IP_0rgbtocrgb<true>, 1, 1};
const BandWorkers k1Bytecrgbto2BytecrgbWorkers{IPBytes_1Bytecrgbto2Bytecrgb<false>,
                                                IPBytes_1Bytecrgbto2Bytecrgb<true>, 1, 1};
const BandWorkers k2Bytecrgbto0rgbWorkers{IP_2Byte_crgbto0rgb<false>, IP_2Byte_crgbto0rgb<true>,
                                           1, 1};

}  // namespace pixelmill

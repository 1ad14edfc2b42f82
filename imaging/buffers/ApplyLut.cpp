// SPDX-License-Identifier: GPL-3.0-or-later
// Lookup-table application: one worker loop per pairing of source layout,
// destination layout and table width, chosen through one route table.
#include <pixelmill/ApplyLut.h>

#include "PixelAccess.h"

namespace {

using namespace pixelmill;

// Everything a worker needs, resolved once per call.
struct LutPass : BlockPass {
  const void* tables[4];
  UInt32 lastEntry;  // highest index every table holds
  int abShift;       // Lab a and b, deep to 8-bit: bits per sample - 8
};
using LutWorker = void (*)(const LutPass&);

// How a deep sample becomes a table index: as it is (the row was checked to
// hold no bits above the table), or held to the last entry.
enum class IndexRule { kAsIs, kHeld };

// One row of interleaved pixels of C samples (after an optional pad sample):
// the first kLut go through tables 1..kLut, the rest (Lab a and b) are
// copied, shifted down when the sample narrows. Every sample of a pixel is
// read before the pixel is written, so a same-layout pass may run in place.
template <class S, class D, int C, int kLut, int kSrcPad, int kDstPad, IndexRule kRule>
void LutRow(const unsigned char* s, unsigned char* d, SInt32 width, const D* const* tableList,
              UInt32 lastEntry, int abShift) {
  // The table addresses as values: the byte stores below could alias the
  // caller's array, and the compiler would reload it for every sample.
  const D* tables[kLut];
#pragma GCC unroll 4
  for (int c = 0; c < kLut; ++c) tables[c] = tableList[c];
  constexpr Size kSrcStep = Size(C + kSrcPad) * sizeof(S);
  constexpr Size kDstStep = Size(C + kDstPad) * sizeof(D);
  // The sample loops are unrolled: left rolled, the compiler keeps v and out
  // on the stack, and reading a pixel back in pieces from stores of another
  // width stalls every pixel.
  for (SInt32 x = 0; x < width; ++x, s += kSrcStep, d += kDstStep) {
    S v[C];
#pragma GCC unroll 4
    for (int c = 0; c < C; ++c) v[c] = Load<S>(s + (kSrcPad + c) * sizeof(S));
    D out[C];
#pragma GCC unroll 4
    for (int c = 0; c < kLut; ++c) {
      UInt32 i = v[c];
      if constexpr (kRule == IndexRule::kHeld) i = TableIndex(i, lastEntry);
      out[c] = tables[c][i];
    }
#pragma GCC unroll 4
    for (int c = kLut; c < C; ++c) out[c] = D(v[c] >> abShift);
    if constexpr (kDstPad && sizeof(D) == 1 && C == 3) {
      Store0rgb(d, out[0], out[1], out[2]);
    } else {
      if constexpr (kDstPad) Store<D>(d, 0);
#pragma GCC unroll 4
      for (int c = 0; c < C; ++c) Store<D>(d + (kDstPad + c) * sizeof(D), out[c]);
    }
  }
}

// A row of deep grey samples through a table masked to its size (a power
// of two), eight samples a turn: one 16-byte load and one mask for eight
// lookups, each index taken straight from its lane, where a sample at a
// time takes a load for each and loses to the plain loop. Returns the
// bitwise or of the samples read.
template <class D>
UInt32 MaskedGreyRow(const unsigned char* s, unsigned char* d, SInt32 width, const D* table, UInt32 mask) {
  typedef UInt16 Words __attribute__((vector_size(16)));
  const Words masks = Words{} + UInt16(mask);
  Words any{};
  SInt32 x = 0;
  for (; x + 8 <= width; x += 8) {
    Words v;
    std::memcpy(&v, s + 2 * Size(x), sizeof v);
    any |= v;
    v &= masks;
#pragma GCC unroll 8
    for (int k = 0; k < 8; ++k) Store<D>(d + (Size(x) + k) * sizeof(D), table[v[k]]);
  }
  UInt32 rest = 0;
  for (int k = 0; k < 8; ++k) rest |= any[k];
  for (; x < width; ++x) {
    const UInt32 v = Load<UInt16>(s + 2 * Size(x));
    rest |= v;
    Store<D>(d + Size(x) * sizeof(D), table[v & mask]);
  }
  return rest;
}

// True when the byte kernel may take n bytes from s to d: one run, or two
// that share no byte.
inline bool KernelMayRun(const unsigned char* s, const unsigned char* d, Size n) {
  return s == d || s + n <= d || d + n <= s;
}

template <class S, class D, int C, int kLut, int kSrcPad, int kDstPad>
void LutInterleaved(const LutPass& p) {
  // Locals, not fields of `p`: the byte stores could alias `p`, and the
  // compiler would otherwise reload every field for every pixel.
  const D* tables[kLut];
  for (int c = 0; c < kLut; ++c) tables[c] = static_cast<const D*>(p.tables[c]);
  const SInt32 width = p.width, height = p.height;
  const UInt32 lastEntry = p.lastEntry;
  const int abShift = p.abShift;
  // Bytes through byte tables, every sample through its own: whole rows
  // through the band kernel.
  constexpr bool kBytesAlone = sizeof(S) == 1 && sizeof(D) == 1 && kLut == C && kSrcPad == 0 && kDstPad == 0;
  constexpr bool kBytesTo0rgb = sizeof(S) == 1 && sizeof(D) == 1 && C == 3 && kLut == 3 && kSrcPad == 0 && kDstPad == 1;
  const Lut8Kernel lut8 = ActiveBandKernels().lut8;
  const bool vectorLut8 = lut8 != kPlainBandKernels.lut8;
  // 16-bit samples through whole 65536-entry tables, every sample through
  // its own: whole rows through the band kernel where it has a vector
  // version (the plain loop below is as fast as the plain kernel).
  constexpr bool kWideAlone = sizeof(S) == 2 && kLut == C && kSrcPad == 0 && kDstPad == 0;
  const WideLutKernel lut16 = ActiveBandKernels().lut16;
  const bool vectorLut16 = kWideAlone && lastEntry == 0xFFFF && lut16 != kPlainBandKernels.lut16;
  for (SInt32 y = 0; y < height; ++y) {
    const unsigned char* s = p.SrcRow(0, y);
    unsigned char* d = p.DstRow(0, y);
    if (vectorLut16) {
      const Size n = Size(width) * C;
      const bool apart = (sizeof(D) == 2 && s == d) || s + 2 * n <= d || d + n * sizeof(D) <= s;
      if (apart && lut16(s, d, n, reinterpret_cast<const void* const*>(tables), C, int(sizeof(D)))) continue;
    }
    if (kBytesAlone && KernelMayRun(s, d, Size(width) * C)) {
      lut8(s, d, Size(width) * C, reinterpret_cast<const UInt8* const*>(tables), C);
      continue;
    }
    // Bytes into 0rgb, rows apart, where the tables have a vector kernel:
    // runs through the tables into a cached crgb run, then re-laid.
    if (kBytesTo0rgb && vectorLut8 && (s + 3 * Size(width) <= d || d + 4 * Size(width) <= s)) {
      constexpr SInt32 kRun = 4096;
      unsigned char run[3 * kRun];
      for (SInt32 x = 0; x < width; x += kRun) {
        const SInt32 n = width - x < kRun ? width - x : kRun;
        lut8(s + 3 * Size(x), run, 3 * Size(n), reinterpret_cast<const UInt8* const*>(tables), 3);
        ActiveBandKernels().crgbTo0rgb(run, d + 4 * Size(x), n);
      }
      continue;
    }
    using enum IndexRule;
    // An 8-bit sample always lies inside a table of at least 256 entries.
    if (sizeof(S) == 1 || lastEntry == 0xFFFF) {
      LutRow<S, D, C, kLut, kSrcPad, kDstPad, kAsIs>(s, d, width, tables, lastEntry, abShift);
      continue;
    }
    // A deep grey row apart from its destination goes through its table
    // masked to its size, and again held to the last entry in the rare row
    // where a sample carried bits above the table (scanner noise, a
    // mislabelled depth). Measured: one pass pays for one sample a pixel;
    // for three the scan below, in runs it leaves in the cache, is cheaper.
    const Size srcBytes = Size(width) * (C + kSrcPad) * sizeof(S);
    if constexpr (C == 1) {
      const bool tableIsMask = ((lastEntry + 1) & lastEntry) == 0;
      if (tableIsMask && (s + srcBytes <= d || d + Size(width) * (1 + kDstPad) * sizeof(D) <= s)) {
        if ((MaskedGreyRow<D>(s, d, width, tables[0], lastEntry) & ~lastEntry) != 0)
          LutRow<S, D, C, kLut, kSrcPad, kDstPad, kHeld>(s, d, width, tables, lastEntry, abShift);
        continue;
      }
    }
    // Otherwise the row is checked for stray bits first (in place the
    // source is gone once written), in runs short enough that the scan
    // leaves them in the cache for the lookups. The scan of a run would wait
    // for it to arrive from memory, where a plain pass overlaps that wait
    // with its lookups: so each run asks for the next run's samples and
    // destination before its own lookups (measured: a quarter faster into
    // 16-bit tables, a third into bytes).
    constexpr SInt32 kRun = 128;
    constexpr Size kLine = 64;
    constexpr Size kSrcPixel = Size((C + kSrcPad) * sizeof(S)), kDstPixel = Size((C + kDstPad) * sizeof(D));
    for (SInt32 x = 0; x < width; x += kRun) {
      const SInt32 n = width - x < kRun ? width - x : kRun;
      const unsigned char* rs = s + Size(x) * kSrcPixel;
      unsigned char* rd = d + Size(x) * kDstPixel;
      const SInt32 next = width - x - n < kRun ? width - x - n : kRun;
      for (Size b = 0; b < Size(next) * kSrcPixel; b += kLine) __builtin_prefetch(rs + Size(n) * kSrcPixel + b);
      for (Size b = 0; b < Size(next) * kDstPixel; b += kLine) __builtin_prefetch(rd + Size(n) * kDstPixel + b, 1);
      if (WordsWithin(rs, Size(n) * (C + kSrcPad), lastEntry))
        LutRow<S, D, C, kLut, kSrcPad, kDstPad, kAsIs>(rs, rd, n, tables, lastEntry, abShift);
      else
        LutRow<S, D, C, kLut, kSrcPad, kDstPad, kHeld>(rs, rd, n, tables, lastEntry, abShift);
    }
  }
}

// Planar RGB source (one byte per pixel in each of three planes) into planar
// RGB or into 0rgb.
template <bool k0rgb>
void LutPlanar(const LutPass& p) {
  const UInt8* t0 = static_cast<const UInt8*>(p.tables[0]);
  const UInt8* t1 = static_cast<const UInt8*>(p.tables[1]);
  const UInt8* t2 = static_cast<const UInt8*>(p.tables[2]);
  const SInt32 width = p.width, height = p.height;
  for (SInt32 y = 0; y < height; ++y) {
    const unsigned char* r = p.SrcRow(0, y);
    const unsigned char* g = p.SrcRow(1, y);
    const unsigned char* b = p.SrcRow(2, y);
    if constexpr (k0rgb) {
      unsigned char* d = p.DstRow(0, y);
      for (SInt32 x = 0; x < width; ++x, d += 4) Store0rgb(d, t0[r[x]], t1[g[x]], t2[b[x]]);
    } else {
      unsigned char* dr = p.DstRow(0, y);
      unsigned char* dg = p.DstRow(1, y);
      unsigned char* db = p.DstRow(2, y);
      // Plane by plane when each plane stays in its own place and no
      // destination plane is another source plane.
      const auto apart = [&](const unsigned char* a, const unsigned char* o) { return a + width <= o || o + width <= a; };
      if (KernelMayRun(r, dr, width) && KernelMayRun(g, dg, width) && KernelMayRun(b, db, width) && apart(r, dg) &&
          apart(r, db) && apart(g, dr) && apart(g, db) && apart(b, dr) && apart(b, dg)) {
        const Lut8Kernel lut8 = ActiveBandKernels().lut8;
        lut8(r, dr, width, &t0, 1);
        lut8(g, dg, width, &t1, 1);
        lut8(b, db, width, &t2, 1);
        continue;
      }
      for (SInt32 x = 0; x < width; ++x) {
        const UInt8 vr = r[x], vg = g[x], vb = b[x];
        dr[x] = t0[vr];
        dg[x] = t1[vg];
        db[x] = t2[vb];
      }
    }
  }
}

// The family's members. "8x8": 8-bit samples into byte tables; "12x8": deep
// samples into byte tables; "12x12": deep samples into 16-bit tables.
constexpr LutWorker IPLut8x8_GraytoGray = LutInterleaved<UInt8, UInt8, 1, 1, 0, 0>;
constexpr LutWorker IPLut12x8_GraytoGray = LutInterleaved<UInt16, UInt8, 1, 1, 0, 0>;
constexpr LutWorker IPLut12x12_GraytoGray = LutInterleaved<UInt16, UInt16, 1, 1, 0, 0>;
constexpr LutWorker IPLut8x8_RGBtoRGB = LutPlanar<false>;
constexpr LutWorker IPLut8x8_RGBto0rgb = LutPlanar<true>;
constexpr LutWorker IPLut8x8_crgbtocrgb = LutInterleaved<UInt8, UInt8, 3, 3, 0, 0>;
constexpr LutWorker IPLut8x8_crgbto0rgb = LutInterleaved<UInt8, UInt8, 3, 3, 0, 1>;
constexpr LutWorker IPLut8x8_0rgbto0rgb = LutInterleaved<UInt8, UInt8, 3, 3, 1, 1>;
constexpr LutWorker IPLut8x8_0rgbtocrgb = LutInterleaved<UInt8, UInt8, 3, 3, 1, 0>;
constexpr LutWorker IPLut12x8_crgbtocrgb = LutInterleaved<UInt16, UInt8, 3, 3, 0, 0>;
constexpr LutWorker IPLut12x8_crgbto0rgb = LutInterleaved<UInt16, UInt8, 3, 3, 0, 1>;
constexpr LutWorker IPLut12x12_crgbtocrgb = LutInterleaved<UInt16, UInt16, 3, 3, 0, 0>;
constexpr LutWorker IPLut8x8_CMYKtoCMYK = LutInterleaved<UInt8, UInt8, 4, 4, 0, 0>;
constexpr LutWorker IPLut12x8_CMYKtoCMYK = LutInterleaved<UInt16, UInt8, 4, 4, 0, 0>;
constexpr LutWorker IPLut12x12_CMYKtoCMYK = LutInterleaved<UInt16, UInt16, 4, 4, 0, 0>;
constexpr LutWorker IPLut8x8_LABtoLAB = LutInterleaved<UInt8, UInt8, 3, 1, 0, 0>;
constexpr LutWorker IPLut12x8_LABtoLAB = LutInterleaved<UInt16, UInt8, 3, 1, 0, 0>;
constexpr LutWorker IPLut12x12_LABtoLAB = LutInterleaved<UInt16, UInt16, 3, 1, 0, 0>;

// Depths a route accepts. Deep three-sample layouts (crgb, Lab) and deep CMYK
// are told apart so that no worker steps wider pixels than the buffer holds.
enum class Depths { k8, kDeepGrey, kDeepGreyOut, k24, k32, kDeep3, kDeep4 };

constexpr bool InDepths(Depths set, SInt16 d) {
  switch (set) {
    case Depths::k8: return d == 8;
    case Depths::kDeepGrey: return d == 12 || d == 14 || d == 16;
    case Depths::kDeepGreyOut: return d == 10 || d == 12 || d == 14 || d == 16;
    case Depths::k24: return d == 24;
    case Depths::k32: return d == 32;
    case Depths::kDeep3: return d == 30 || d == 36 || d == 42 || d == 48;
    case Depths::kDeep4: return d == 40 || d == 48 || d == 56 || d == 64;
  }
  return false;
}

constexpr SInt16 kAnyWidth = 0;

struct LutRoute {
  Depths srcDepths;
  SInt16 srcFormat;  // kAnyFormat: not tested
  SInt16 outBytes;   // kAnyWidth: not tested (256-entry tables hold bytes)
  SInt16 dstFormat;  // kAnyFormat: not tested
  Depths dstDepths;  // the sample width the worker writes
  int tables;        // tables the layout passes through (1, 3 or 4)
  bool deep;         // samples in 16-bit words
  LutWorker worker;
};

constexpr LutRoute kRoutes[] = {
    {Depths::k8, kAnyFormat, kAnyWidth, kAnyFormat, Depths::k8, 1, false, IPLut8x8_GraytoGray},
    {Depths::kDeepGrey, kAnyFormat, 1, kAnyFormat, Depths::k8, 1, true, IPLut12x8_GraytoGray},
    {Depths::kDeepGrey, kAnyFormat, 2, kAnyFormat, Depths::kDeepGreyOut, 1, true,
     IPLut12x12_GraytoGray},
    {Depths::k24, 0, kAnyWidth, 0, Depths::k24, 3, false, IPLut8x8_RGBtoRGB},
    {Depths::k24, 0, kAnyWidth, 2, Depths::k24, 3, false, IPLut8x8_RGBto0rgb},
    {Depths::k24, 1, kAnyWidth, 1, Depths::k24, 3, false, IPLut8x8_crgbtocrgb},
    {Depths::k24, 1, kAnyWidth, 2, Depths::k24, 3, false, IPLut8x8_crgbto0rgb},
    {Depths::k24, 2, kAnyWidth, 2, Depths::k24, 3, false, IPLut8x8_0rgbto0rgb},
    {Depths::k24, 2, kAnyWidth, 1, Depths::k24, 3, false, IPLut8x8_0rgbtocrgb},
    {Depths::k24, 8, kAnyWidth, 8, Depths::k24, 1, false, IPLut8x8_LABtoLAB},
    {Depths::k32, 7, kAnyWidth, 7, Depths::k32, 4, false, IPLut8x8_CMYKtoCMYK},
    {Depths::kDeep3, 1, 1, 1, Depths::k24, 3, true, IPLut12x8_crgbtocrgb},
    {Depths::kDeep3, 1, 1, 2, Depths::k24, 3, true, IPLut12x8_crgbto0rgb},
    {Depths::kDeep3, 1, 2, 1, Depths::kDeep3, 3, true, IPLut12x12_crgbtocrgb},
    {Depths::kDeep4, 7, 1, 7, Depths::k32, 4, true, IPLut12x8_CMYKtoCMYK},
    {Depths::kDeep4, 7, 2, 7, Depths::kDeep4, 4, true, IPLut12x12_CMYKtoCMYK},
    {Depths::kDeep3, 8, 1, 8, Depths::k24, 1, true, IPLut12x8_LABtoLAB},
    {Depths::kDeep3, 8, 2, 8, Depths::kDeep3, 1, true, IPLut12x12_LABtoLAB},
};

const LutRoute* FindRoute(const IMAGEBUF& src, const IMAGEBUF& dst, SInt16 outBytes) {
  for (const LutRoute& r : kRoutes) {
    if (!InDepths(r.srcDepths, src.depth)) continue;
    if (r.srcFormat != kAnyFormat && r.srcFormat != src.format) continue;
    if (r.outBytes != kAnyWidth && r.outBytes != outBytes) continue;
    if (r.dstFormat != kAnyFormat && r.dstFormat != dst.format) continue;
    if (!InDepths(r.dstDepths, dst.depth)) continue;
    return &r;
  }
  return nullptr;
}

}  // namespace

SInt32 IPApplyLut(IMAGEBUF* src, IMAGEBUF* dst, const LONGRECT* srcRect, const LONGRECT* dstRect,
                  const LUT* lut) {
  if (!src || !dst || !lut || src->depth == 1) return 0;
  SInt32 w, h;
  if (!CopySize(*src, *dst, srcRect, dstRect, w, h)) return 0;

  const LutRoute* route = FindRoute(*src, *dst, lut->outBytes);
  if (!route) return 0;
  // Deep samples read 16-bit entries from 16-bit tables and bytes otherwise;
  // 8-bit samples always read bytes.
  const Size entryBytes = route->deep && lut->outBytes == 2 ? 2 : 1;
  const Size tableBytes = LutTableBytes(lut->entries, lut->outBytes);
  if (tableBytes == 0) return 0;  // an entry count no table has
  for (int c = 0; c < route->tables; ++c)
    if (!lut->tables[c]) return 0;
  if (w == 0 || h == 0) return 1;

  LutPass p{};
  AimPass(p, *src, *dst, srcRect, dstRect, w, h);
  for (int c = 0; c < route->tables; ++c) p.tables[c] = lut->tables[c];
  p.lastEntry = UInt32(tableBytes / entryBytes - 1);
  p.abShift = route->deep && lut->outBytes == 1 ? src->depth / 3 - 8 : 0;
  route->worker(p);
  return 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Saturation while copying: one worker per pairing of layouts, chosen
// through one route table, over a table of the products T(d) built for each
// call so that the pixel loop holds no floating-point work.
#include <pixelmill/Saturation.h>

#include <toolbox/Memory.h>

#include <memory>

#include "PixelAccess.h"

namespace {

using namespace pixelmill;

// T(d) for d = -(L - 1) .. L - 1, reached as products[d] from the middle of
// a block of 2L entries (entry 0, T(-L), is never read). Owned by one call,
// so overlapping calls never share it.
struct ProductsDeleter {
  void operator()(SInt32* p) const { DisposePtr(reinterpret_cast<Ptr>(p)); }
};
using Products = std::unique_ptr<SInt32, ProductsDeleter>;

// Null when the memory cannot be had.
Products SetupTable(SInt16 amount, SInt32 length) {
  Products table(reinterpret_cast<SInt32*>(NewPtr(2 * Size(length) * Size(sizeof(SInt32)))));
  if (!table) return table;
  const double f = calcSatFactor(amount);
  for (SInt32 k = 0; k < 2 * length; ++k) table.get()[k] = SInt32(double(k - length) * f);
  return table;
}

struct SatPass : BlockPass {
  const SInt32* products;  // the table's middle entry, T(0)
};
using SatWorker = void (*)(const SatPass&);

enum class Layout { kPlanar, kcrgb, k0rgb };

// kMax is the sample maximum. Deep samples are held to it on reading, so a
// difference never reaches past the table.
template <class S, Layout kFrom, Layout kTo, SInt32 kMax>
void SatCopy(const SatPass& p) {
  const SInt32* t = p.products;
  const SInt32 width = p.width, height = p.height;
  for (SInt32 y = 0; y < height; ++y) {
    const unsigned char* s[3];
    unsigned char* d[3];
    for (int i = 0; i < 3; ++i) {
      s[i] = p.SrcRow(kFrom == Layout::kPlanar ? i : 0, y);
      d[i] = p.DstRow(kTo == Layout::kPlanar ? i : 0, y);
    }
    for (SInt32 x = 0; x < width; ++x) {
      SInt32 v[3];
      for (int c = 0; c < 3; ++c) {
        if constexpr (kFrom == Layout::kPlanar) v[c] = s[c][x];
        else if constexpr (kFrom == Layout::k0rgb) v[c] = s[0][4 * x + 1 + c];
        else v[c] = SInt32(TableIndex(Load<S>(s[0] + (3 * x + c) * sizeof(S)), kMax));
      }
      const SInt32 r = ClampTo<SInt32>(v[0] + t[v[0] - v[1]] + t[v[0] - v[2]], 0, kMax);
      const SInt32 g = ClampTo<SInt32>(v[1] + t[v[1] - v[0]] + t[v[1] - v[2]], 0, kMax);
      const SInt32 b = ClampTo<SInt32>(v[2] + t[v[2] - v[0]] + t[v[2] - v[1]], 0, kMax);
      if constexpr (kTo == Layout::kPlanar) {
        d[0][x] = UInt8(r);
        d[1][x] = UInt8(g);
        d[2][x] = UInt8(b);
      } else if constexpr (kTo == Layout::k0rgb) {
        Store0rgb(d[0] + 4 * x, UInt8(r), UInt8(g), UInt8(b));
      } else {
        unsigned char* o = d[0] + 3 * x * sizeof(S);
        Store<S>(o, S(r));
        Store<S>(o + sizeof(S), S(g));
        Store<S>(o + 2 * sizeof(S), S(b));
      }
    }
  }
}

// The 0rgb pixel goes out as one 32-bit store at any alignment, so one
// worker serves every row alignment.
constexpr SatWorker IPSatCopyBytes_RGBtoRGB = SatCopy<UInt8, Layout::kPlanar, Layout::kPlanar, 255>;
constexpr SatWorker IPSatCopyBytes_RGBtocrgb = SatCopy<UInt8, Layout::kPlanar, Layout::kcrgb, 255>;
constexpr SatWorker IPSatCopyBytes_RGBto0rgb = SatCopy<UInt8, Layout::kPlanar, Layout::k0rgb, 255>;
constexpr SatWorker IPSatCopyBytes_crgbtocrgb = SatCopy<UInt8, Layout::kcrgb, Layout::kcrgb, 255>;
constexpr SatWorker IPSatCopyBytes_crgbto0rgb = SatCopy<UInt8, Layout::kcrgb, Layout::k0rgb, 255>;
constexpr SatWorker IPSatCopyBytes_0rgbto0rgb = SatCopy<UInt8, Layout::k0rgb, Layout::k0rgb, 255>;
constexpr SatWorker IPSatCopyBytes_10x10crgbtocrgb =
    SatCopy<UInt16, Layout::kcrgb, Layout::kcrgb, 1023>;
constexpr SatWorker IPSatCopyBytes_12x12crgbtocrgb =
    SatCopy<UInt16, Layout::kcrgb, Layout::kcrgb, 4095>;
constexpr SatWorker IPSatCopyBytes_14x14crgbtocrgb =
    SatCopy<UInt16, Layout::kcrgb, Layout::kcrgb, 16383>;
constexpr SatWorker IPSatCopyBytes_16x16crgbtocrgb =
    SatCopy<UInt16, Layout::kcrgb, Layout::kcrgb, 65535>;

// Both sides have the route's depth. Deep routes take any format code whose
// pixel is three 16-bit samples.
struct SatRoute {
  SInt16 depth;
  SInt16 srcFormat;  // kAnyFormat: any
  SInt16 dstFormat;
  SatWorker worker;
};

constexpr SatRoute kSatRoutes[] = {
    {24, 0, 0, IPSatCopyBytes_RGBtoRGB},
    {24, 0, 1, IPSatCopyBytes_RGBtocrgb},
    {24, 0, 2, IPSatCopyBytes_RGBto0rgb},
    {24, 1, 1, IPSatCopyBytes_crgbtocrgb},
    {24, 1, 2, IPSatCopyBytes_crgbto0rgb},
    {24, 2, 2, IPSatCopyBytes_0rgbto0rgb},
    {30, kAnyFormat, kAnyFormat, IPSatCopyBytes_10x10crgbtocrgb},
    {36, kAnyFormat, kAnyFormat, IPSatCopyBytes_12x12crgbtocrgb},
    {42, kAnyFormat, kAnyFormat, IPSatCopyBytes_14x14crgbtocrgb},
    {48, kAnyFormat, kAnyFormat, IPSatCopyBytes_16x16crgbtocrgb},
};

bool FormatFits(const SatRoute& r, SInt16 routeFormat, const IMAGEBUF& b) {
  if (routeFormat != kAnyFormat) return routeFormat == b.format;
  return StoredDepth(b.depth, b.format) == r.depth;
}

const SatRoute* FindRoute(const IMAGEBUF& src, const IMAGEBUF& dst) {
  for (const SatRoute& r : kSatRoutes)
    if (r.depth == src.depth && r.depth == dst.depth && FormatFits(r, r.srcFormat, src) &&
        FormatFits(r, r.dstFormat, dst))
      return &r;
  return nullptr;
}

}  // namespace

double calcSatFactor(SInt16 amount) { return amount / 300.0; }

SInt32 DepthToLength(SInt16 depth) {
  const int bits = depth / 3;
  return bits >= 0 && bits <= 30 ? SInt32(1) << bits : 0;
}

SInt32 IPApplySat(IMAGEBUF* src, IMAGEBUF* dst, const LONGRECT* srcRect, const LONGRECT* dstRect,
                  SInt16 amount) {
  if (!src || !dst || src->depth == 1) return 0;
  SInt32 w, h;
  if (!CopySize(*src, *dst, srcRect, dstRect, w, h)) return 0;
  const SatRoute* route = FindRoute(*src, *dst);
  if (!route) return 0;
  if (w == 0 || h == 0) return 1;

  const SInt32 length = DepthToLength(src->depth);
  const Products products = SetupTable(amount, length);
  if (!products) return 0;
  SatPass p{};
  AimPass(p, *src, *dst, srcRect, dstRect, w, h);
  p.products = products.get() + length;
  route->worker(p);
  return 1;
}

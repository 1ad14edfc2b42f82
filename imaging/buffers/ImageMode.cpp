// SPDX-License-Identifier: GPL-3.0-or-later
// Image-mode conversion. Every conversion is three stages over a run of up
// to kChunk pixels of one row: extract one 8-bit value per pixel (a grey
// sample, one channel, the composite grey, a bilevel bit as 0/255, a colour-
// cube index), optionally tone it (threshold or dither matrix, giving 0/255),
// and emit it in the destination's layout (bytes, packed bits, the value in
// all three samples, a palette entry). One route table picks the stages.
#include <pixelmill/ImageMode.h>

#include <pixelmill/Lut.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#include "PixelAccess.h"

// The engine hands these records out; both sides read the fields where the
// engine's pattern table puts them.
static_assert(offsetof(EDITHER, patternName) == 2 && offsetof(EDITHER, matrixWidth) == 34 &&
              offsetof(EDITHER, matrixHeight) == 36 && offsetof(EDITHER, matrix) == 40);

namespace {

using namespace pixelmill;

// Pixels staged at a time: a multiple of 8, so packed bits fill whole bytes
// up to the row's last run.
constexpr SInt32 kChunk = 512;

struct ModePass : BlockPass {
  int channel;  // plane (planar) or sample (crgb) of the selected channel
  // Text mode: a value becomes 0 (a set bit) below `cut`, or when inverted
  // above it.
  int cut;
  bool invert;
  const EDITHER* pattern;
  const UInt8* palette;
  UInt32 palette0rgb[256];  // each palette entry as one 0rgb pixel in memory order
  const SInt16* quotient;  // colour-cube level of each sample value
  const SInt16* remainder;
};

// The matrix bytes pixels x0 .. x0 + n - 1 of block row y meet: row y mod
// height (rows begin matrixHeight bytes apart), columns from x0 mod width on,
// repeating every matrixWidth bytes. One period is written and then doubled,
// so the per-pixel loops that read it are plain compares.
void MatrixRun(const EDITHER& e, SInt32 y, SInt32 x0, SInt32 n, UInt8* out) {
  const UInt8* row = e.matrix + Size(y % e.matrixHeight) * e.matrixHeight;
  SInt32 filled = std::min<SInt32>(n, e.matrixWidth);
  for (SInt32 i = 0, c = x0 % e.matrixWidth; i < filled; ++i) {
    out[i] = row[c];
    if (++c == e.matrixWidth) c = 0;
  }
  while (filled < n) {
    const SInt32 more = std::min(filled, n - filled);
    std::memcpy(out + filled, out, std::size_t(more));
    filled += more;
  }
}

// ---- Extract: n values of pixels x0 .. x0 + n - 1 of row y ---------------

using Extract = const UInt8* (*)(const ModePass&, SInt32 y, SInt32 x0, SInt32 n, UInt8* scratch);

// One byte per pixel in a plane (grey, a planar channel, indices): read in
// place.
const UInt8* ExtractPlane(const ModePass& p, SInt32 y, SInt32 x0, SInt32, UInt8*) {
  return p.SrcRow(p.channel, y) + x0;
}

const UInt8* ExtractSample(const ModePass& p, SInt32 y, SInt32 x0, SInt32 n, UInt8* out) {
  const unsigned char* s = p.SrcRow(0, y) + 3 * x0 + p.channel;
  for (SInt32 i = 0; i < n; ++i) out[i] = s[3 * i];
  return out;
}

// Weights summing to 128, so the result never exceeds 255.
const UInt8* ExtractComposite(const ModePass& p, SInt32 y, SInt32 x0, SInt32 n, UInt8* out) {
  const unsigned char* s = p.SrcRow(0, y) + 3 * x0;
  for (SInt32 i = 0; i < n; ++i, s += 3) out[i] = UInt8((38 * s[0] + 75 * s[1] + 15 * s[2]) >> 7);
  return out;
}

// A set bit (the first pixel in the top bit) as 255, a clear one as 0.
// Runs start on whole bytes (x0 is a multiple of 8).
const UInt8* ExtractBits(const ModePass& p, SInt32 y, SInt32 x0, SInt32 n, UInt8* out) {
  const unsigned char* s = p.SrcRow(0, y) + x0 / 8;
  for (SInt32 i = 0; i < n; i += 8) {
    const unsigned byte = s[i / 8];
    const SInt32 bits = std::min<SInt32>(8, n - i);
    for (SInt32 k = 0; k < bits; ++k) out[i + k] = (byte >> (7 - k) & 1) ? 255 : 0;
  }
  return out;
}

// Colour-cube indices, each level raised by one where the matrix value lies
// below the sample's remainder. No division per pixel: both come from tables.
template <bool kPlanar>
const UInt8* ExtractCubeIndex(const ModePass& p, SInt32 y, SInt32 x0, SInt32 n, UInt8* out) {
  UInt8 m[kChunk];
  MatrixRun(*p.pattern, y, x0, n, m);
  const unsigned char* plane[3];
  for (int c = 0; c < 3; ++c) plane[c] = p.SrcRow(kPlanar ? c : 0, y);
  for (SInt32 i = 0, x = x0; i < n; ++i, ++x) {
    int level[3];
    for (int c = 0; c < 3; ++c) {
      const UInt8 v = kPlanar ? plane[c][x] : plane[0][3 * x + c];
      level[c] = p.quotient[v] + (m[i] < p.remainder[v] ? 1 : 0);
    }
    out[i] = UInt8(level[0] + 6 * level[1] + 36 * level[2]);
  }
  return out;
}

// ---- Tone: values into 0/255 ---------------------------------------------

using Tone = void (*)(const ModePass&, SInt32 y, SInt32 x0, SInt32 n, const UInt8* in, UInt8* out);

// Byte compares only, so the loops vectorise.
void ToneText(const ModePass& p, SInt32, SInt32, SInt32 n, const UInt8* in, UInt8* out) {
  if (!p.invert) {
    const UInt8 t = UInt8(p.cut);
    for (SInt32 i = 0; i < n; ++i) out[i] = in[i] < t ? 0 : 255;
  } else if (p.cut >= 255) {
    std::memset(out, 255, std::size_t(n));  // nothing lies above the cut
  } else {
    const UInt8 low = UInt8(p.cut + 1);  // 0 for an inverted bit threshold of 0
    for (SInt32 i = 0; i < n; ++i) out[i] = in[i] >= low ? 0 : 255;
  }
}

void ToneDither(const ModePass& p, SInt32 y, SInt32 x0, SInt32 n, const UInt8* in, UInt8* out) {
  UInt8 m[kChunk];
  MatrixRun(*p.pattern, y, x0, n, m);
  for (SInt32 i = 0; i < n; ++i) out[i] = in[i] < m[i] ? 0 : 255;
}

// ---- Emit: values into the destination's layout ----------------------------
// The three-sample emits walk from the run's last pixel back: a widening
// conversion run in place then reads every source byte before it is
// written over.

using Emit = void (*)(const ModePass&, SInt32 y, SInt32 x0, SInt32 n, const UInt8* v);

void EmitBytes(const ModePass& p, SInt32 y, SInt32 x0, SInt32 n, const UInt8* v) {
  MoveBytes(p.DstRow(0, y) + x0, v, n);
}

// Eight values (each 0 or 255) as one packed byte, the first in the top bit,
// a 0 setting its bit.
inline UInt8 PackEight(const UInt8* v) {
  if constexpr (std::endian::native == std::endian::little) {
    // Bit 0 of byte k is pixel k's bit; the multiply moves bit 0 of byte k to
    // bit 63 - k without carries between the terms.
    const UInt64 bits = ~Load<UInt64>(v) & 0x0101010101010101u;
    return UInt8((bits * 0x8040201008040201u) >> 56);
  } else {
    unsigned byte = 0;
    for (int k = 0; k < 8; ++k) byte = byte << 1 | (v[k] == 0 ? 1u : 0u);
    return UInt8(byte);
  }
}

// x0 is a multiple of 8; a last partial byte holds its pixels in the top
// bits and 0 below them.
void EmitPackedBits(const ModePass& p, SInt32 y, SInt32 x0, SInt32 n, const UInt8* v) {
  unsigned char* d = p.DstRow(0, y) + x0 / 8;
  SInt32 i = 0;
  for (; i + 8 <= n; i += 8) *d++ = PackEight(v + i);
  if (i < n) {
    UInt8 tail[8] = {255, 255, 255, 255, 255, 255, 255, 255};
    std::memcpy(tail, v + i, std::size_t(n - i));
    *d = PackEight(tail);
  }
}

void EmitPlanar(const ModePass& p, SInt32 y, SInt32 x0, SInt32 n, const UInt8* v) {
  for (int c = 0; c < 3; ++c) MoveBytes(p.DstRow(c, y) + x0, v, n);
}

void Emitcrgb(const ModePass& p, SInt32 y, SInt32 x0, SInt32 n, const UInt8* v) {
  unsigned char* d = p.DstRow(0, y) + 3 * x0;
  for (SInt32 i = n - 1; i >= 0; --i) {
    const UInt8 g = v[i];
    d[3 * i + 2] = g;
    d[3 * i + 1] = g;
    d[3 * i] = g;
  }
}

void Emit0rgb(const ModePass& p, SInt32 y, SInt32 x0, SInt32 n, const UInt8* v) {
  unsigned char* d = p.DstRow(0, y) + 4 * x0;
  for (SInt32 i = n - 1; i >= 0; --i) {
    const UInt8 g = v[i];
    Store0rgb(d + 4 * i, g, g, g);
  }
}

void EmitPalettecrgb(const ModePass& p, SInt32 y, SInt32 x0, SInt32 n, const UInt8* v) {
  unsigned char* d = p.DstRow(0, y) + 3 * x0;
  for (SInt32 i = n - 1; i >= 0; --i) {
    const UInt8* e = p.palette + 3 * v[i];
    const UInt8 r = e[0], g = e[1], b = e[2];
    d[3 * i + 2] = b;
    d[3 * i + 1] = g;
    d[3 * i] = r;
  }
}

void EmitPalette0rgb(const ModePass& p, SInt32 y, SInt32 x0, SInt32 n, const UInt8* v) {
  unsigned char* d = p.DstRow(0, y) + 4 * x0;
  for (SInt32 i = n - 1; i >= 0; --i) Store<UInt32>(d + 4 * i, p.palette0rgb[v[i]]);
}

// ---- Routes -----------------------------------------------------------------

enum class Source { kNone, kGray8, kBilevel, kPlanar, kcrgb, kIndexed };

// Destination kinds as bits, so one route serves several.
enum : unsigned { kTo1 = 1, kTo8 = 2, kToPlanar = 4, kTocrgb = 8, kTo0rgb = 16 };
constexpr unsigned kTo24 = kToPlanar | kTocrgb | kTo0rgb;

// What a route reads from the parameter besides the threshold word.
enum class Needs { kNothing, kPattern, kCube, kPalette };

constexpr SInt16 kAnyMode = -1;

struct ModeRoute {
  Source source;
  unsigned destinations;
  SInt16 mode;
  Extract extract;
  Tone tone;  // null: values pass unchanged
  Needs needs;
};

// The workers of the family, by the stages they combine:
//   IP_Gray8toText1/8, IP_Gray8toDithered1/8, IPBytes_Gray8to0rgb/crgb;
//   IP_Text1toText8; IP_RGBto* and IP_crgbto* (Text, Dithered, Gray into 8
//   bits, IPText_/IPDithered_/IPGray_ into RGB, crgb and 0rgb, IndexColor,
//   CompositeGray); IPBytes_Indexed8to0rgb/crgb.
// Combinations with no row are refused: among them a planar source into 1
// bit, dithered colour into 1 bit, grey mode from crgb into planar RGB and
// 0rgb sources.
constexpr ModeRoute kModeRoutes[] = {
    {Source::kGray8, kTo1 | kTo8, kIPModeText, ExtractPlane, ToneText, Needs::kNothing},
    {Source::kGray8, kTo1 | kTo8, kIPModeDithered, ExtractPlane, ToneDither, Needs::kPattern},
    {Source::kGray8, kTocrgb | kTo0rgb, kAnyMode, ExtractPlane, nullptr, Needs::kNothing},
    {Source::kBilevel, kTo8, kAnyMode, ExtractBits, ToneText, Needs::kNothing},
    {Source::kPlanar, kTo8 | kTo24, kIPModeText, ExtractPlane, ToneText, Needs::kNothing},
    {Source::kPlanar, kTo8 | kTo24, kIPModeDithered, ExtractPlane, ToneDither, Needs::kPattern},
    {Source::kPlanar, kTo8 | kTo24, kIPModeGray, ExtractPlane, nullptr, Needs::kNothing},
    {Source::kPlanar, kTo8, kIPModeIndexColor, ExtractCubeIndex<true>, nullptr, Needs::kCube},
    {Source::kcrgb, kTo1 | kTo8 | kTo24, kIPModeText, ExtractSample, ToneText, Needs::kNothing},
    {Source::kcrgb, kTo8 | kTo24, kIPModeDithered, ExtractSample, ToneDither, Needs::kPattern},
    {Source::kcrgb, kTo8 | kTocrgb | kTo0rgb, kIPModeGray, ExtractSample, nullptr,
     Needs::kNothing},
    {Source::kcrgb, kTo8, kIPModeIndexColor, ExtractCubeIndex<false>, nullptr, Needs::kCube},
    {Source::kcrgb, kTo8, kIPModeCompositeGray, ExtractComposite, nullptr, Needs::kNothing},
    {Source::kIndexed, kTocrgb | kTo0rgb, kAnyMode, ExtractPlane, nullptr, Needs::kPalette},
};

Source SourceOf(const IMAGEBUF& b, bool back) {
  switch (b.depth) {
    case 1:
      return Source::kBilevel;
    case 8:
      return back && b.format != 0 ? Source::kIndexed : Source::kGray8;
    case 24:
      return b.format == 0 ? Source::kPlanar : b.format == 1 ? Source::kcrgb : Source::kNone;
    default:
      return Source::kNone;
  }
}

unsigned DestinationOf(const IMAGEBUF& b) {
  switch (b.depth) {
    case 1:
      return kTo1;
    case 8:
      return kTo8;
    case 24:
      switch (b.format) {
        case 0: return kToPlanar;
        case 1: return kTocrgb;
        case 2: return kTo0rgb;
      }
      return 0;
    default:
      return 0;
  }
}

const ModeRoute* FindRoute(Source source, unsigned destination, SInt16 mode) {
  for (const ModeRoute& r : kModeRoutes)
    if (r.source == source && (r.destinations & destination) &&
        (r.mode == kAnyMode || r.mode == mode))
      return &r;
  return nullptr;
}

Emit EmitFor(unsigned destination, Source source) {
  switch (destination) {
    case kTo1: return EmitPackedBits;
    case kTo8: return EmitBytes;
    case kToPlanar: return EmitPlanar;
    case kTocrgb: return source == Source::kIndexed ? EmitPalettecrgb : Emitcrgb;
    default: return source == Source::kIndexed ? EmitPalette0rgb : Emit0rgb;
  }
}

bool UsablePattern(const EDITHER* e) {
  return e && e->matrix && e->matrixWidth >= 1 && e->matrixHeight >= 1;
}

// A w x h block at the rectangle's top-left (null: the origin) lies inside
// the buffer. A bilevel block starts at the byte its left edge rounds up to
// and must end within the bytes that hold the row's pixels.
bool SideFits(const IMAGEBUF& b, const LONGRECT* at, SInt32 w, SInt32 h) {
  if (b.depth != 1) return BlockInside(b, at, w, h);
  const SInt64 x = at ? at->left : 0;
  const SInt64 y = at ? at->top : 0;
  if (x < 0 || y < 0 || y + h > b.height || b.rowBytes <= 0 || !b.planes[0]) return false;
  return (x + 7) / 8 + (SInt64(w) + 7) / 8 <= (SInt64(b.width) + 7) / 8;
}

void RunRows(const ModeRoute& r, Emit emit, const ModePass& p, bool backward) {
  UInt8 staged[kChunk];
  UInt8 toned[kChunk];
  const SInt32 lastRun = (p.width - 1) / kChunk * kChunk;
  for (SInt32 y = 0; y < p.height; ++y) {
    for (SInt32 k = 0; k <= lastRun; k += kChunk) {
      const SInt32 x0 = backward ? lastRun - k : k;
      const SInt32 n = std::min(kChunk, p.width - x0);
      const UInt8* v = r.extract(p, y, x0, n, staged);
      if (r.tone) {
        // Bytes out are toned straight into the destination row.
        if (emit == EmitBytes) {
          r.tone(p, y, x0, n, v, p.DstRow(0, y) + x0);
          continue;
        }
        r.tone(p, y, x0, n, v, toned);
        v = toned;
      }
      emit(p, y, x0, n, v);
    }
  }
}

struct DitherTables {
  SInt16* quotient = nullptr;
  SInt16* remainder = nullptr;
  ~DitherTables() { DisposDitherTables(quotient, remainder); }
};

SInt32 Convert(SInt16 mode, SInt16 channel, std::intptr_t param, IMAGEBUF* src, IMAGEBUF* dst,
               const LONGRECT* srcRect, const LONGRECT* dstRect, bool back) {
  if (!src || !dst) return 0;
  SInt32 w, h;
  if (!CopySize(*src, *dst, srcRect, dstRect, w, h, SideFits)) return 0;
  const Source source = SourceOf(*src, back);
  const unsigned destination = DestinationOf(*dst);
  const ModeRoute* route = FindRoute(source, destination, mode);
  if (!route) return 0;

  ModePass p{};
  const auto* pattern = reinterpret_cast<const EDITHER*>(param);
  if (route->needs == Needs::kPattern || route->needs == Needs::kCube) {
    if (!UsablePattern(pattern)) return 0;
    p.pattern = pattern;
  }
  if (route->needs == Needs::kPalette) {
    p.palette = reinterpret_cast<const UInt8*>(param);
    if (!p.palette) return 0;
    for (int i = 0; i < 256; ++i) {
      const UInt8* e = p.palette + 3 * i;
      Store0rgb(reinterpret_cast<unsigned char*>(&p.palette0rgb[i]), e[0], e[1], e[2]);
    }
  }
  if (w == 0 || h == 0) return 1;

  DitherTables cube;
  if (route->needs == Needs::kCube) {
    if (NewDitherTables(255, 6, &cube.quotient, &cube.remainder) != 1) return -1;
    p.quotient = cube.quotient;
    p.remainder = cube.remainder;
  }
  AimPass(p, *src, *dst, srcRect, dstRect, w, h);
  // Any selector but 0 (red) and 1 (green) takes blue; one-plane sources read plane 0.
  const bool colour = source == Source::kPlanar || source == Source::kcrgb;
  p.channel = !colour ? 0 : channel == 0 || channel == 1 ? channel : 2;
  const UInt16 word = UInt16(param);
  p.invert = (word & kIPThresholdInvert) != 0;
  // Inverted bits are set from the threshold itself up (v >= t); inverted
  // bytes are 0 only above it (v > t).
  p.cut = (word & 0xFF) - (p.invert && destination == kTo1 ? 1 : 0);
  RunRows(*route, EmitFor(destination, source), p,
          back && (destination == kTocrgb || destination == kTo0rgb));
  return 1;
}

}  // namespace

SInt32 IPImageMode(SInt16 mode, SInt16 channel, std::intptr_t param, IMAGEBUF* src, IMAGEBUF* dst,
                   const LONGRECT* srcRect, const LONGRECT* dstRect) {
  return Convert(mode, channel, param, src, dst, srcRect, dstRect, false);
}

SInt32 IPImageModeBack(SInt16 mode, SInt16 channel, std::intptr_t param, IMAGEBUF* src,
                       IMAGEBUF* dst, const LONGRECT* srcRect, const LONGRECT* dstRect) {
  return Convert(mode, channel, param, src, dst, srcRect, dstRect, true);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Error diffusion: the state, the shared pixel step of the nine conversion
// routines, their quantisers and pixel writers, and the one dispatch table
// that picks a routine for a source, destination and method.
#include <pixelmill/Diffusion.h>

#include <pixelmill/Lut.h>
#include <toolbox/Memory.h>

#include "PixelAccess.h"

#include <algorithm>
#include <bit>
#include <type_traits>
#include <cstdlib>

namespace {

// One non-zero kernel weight: `unit` rows below the current one, kernel
// column `column`.
struct Tap {
  SInt16 unit;
  SInt16 column;
  SInt16 weight;
};

bool UsableKernel(const DiffPattern* k) {
  return k && k->columns > 0 && k->columns % 2 == 1 && k->rows > 0 && k->rows <= kMaxDiffRows &&
         k->divisor != 0 && k->evenWeights && k->oddWeights;
}

// Writes the kernel's non-zero weights, even-column table first.
Ptr MakeTaps(const DiffPattern& k, SInt16 counts[2]) {
  const int cells = k.rows * k.columns;
  Ptr block = NewPtr(Size(2 * cells) * sizeof(Tap) + 1);
  if (!block) return nullptr;
  auto* taps = reinterpret_cast<Tap*>(block);
  int n = 0;
  for (int parity = 0; parity < 2; ++parity) {
    const SInt16* w = parity ? k.oddWeights : k.evenWeights;
    const int start = n;
    for (int i = 0; i < cells; ++i)
      if (w[i] != 0) taps[n++] = {SInt16(i / k.columns), SInt16(i % k.columns), w[i]};
    counts[parity] = SInt16(n - start);
  }
  return block;
}

// The band's source sample layout and where its diffused channels lie.
struct SourceRows {
  const UInt8* base;
  Size rowBytes;
  int pixelStep;   // 1 for grey, 3 for RGB
  int offsets[3];  // byte of each diffused channel in a pixel
};

// Two levels: 255 at or above the threshold. The error is taken from the
// sample as read, not from the corrected value.
struct TwoLevels {
  int threshold;
  int operator()(int c, int v, int& e) const {
    const int out = c >= threshold ? 255 : 0;
    e = v - out;
    return out;
  }
};

// L levels through the quotient and remainder tables of NewDitherTables
// over the corrected value clamped to a byte;
// the error steps by `stepUpError` (16 for sixteen levels, not the table
// step 17) when the level rounds up.
struct MultiLevels {
  const SInt16* quotient;
  const SInt16* remainder;
  int stepUpAt;
  int stepUpError;
  int operator()(int c, int, int& e) const {
    const int d = pixelmill::ClampTo(c, 0, 255);
    const int r = remainder[d];
    if (r < stepUpAt) {
      e = r;
      return quotient[d];
    }
    e = r - stepUpError;
    return quotient[d] + 1;
  }
};

// Owns the quantisation tables of one call.
class LevelTables {
 public:
  LevelTables(int levels, int threshold) : levels_(levels), threshold_(threshold) {
    ok_ = NewDitherTables(255, SInt16(levels), &quotient_, &remainder_) == 1;
  }
  ~LevelTables() { DisposDitherTables(quotient_, remainder_); }
  bool ok() const { return ok_; }
  MultiLevels Quantiser() const {
    return {quotient_, remainder_, threshold_ / (levels_ - 1), levels_ == 16 ? 16 : 51};
  }

 private:
  int levels_, threshold_;
  SInt16* quotient_ = nullptr;
  SInt16* remainder_ = nullptr;
  bool ok_ = false;
};

int ThresholdByte(const DiffPattern& k) { return k.threshold & 0xFF; }

// A 16-bit error cell divided by 2^shift, truncating toward zero: a
// negative n is first raised by 2^shift - 1.
int ShiftDown(int n, int shift) { return (n + ((n >> 31) & ((1 << shift) - 1))) >> shift; }

// Division of a 16-bit error cell by the kernel's divisor, truncating toward
// zero, by a multiply: with M = ceil(2^32 / |d|), (|n| x M) >> 32 is exactly
// |n| / |d| for every |n| and |d| below 2^16. A positive power of two divides
// by a shift.
class CellDivider {
 public:
  explicit CellDivider(int divisor)
      : magic_((UInt64(1) << 32) / UInt64(std::abs(divisor)) + 1),
        negative_(divisor < 0),
        shift_(divisor > 0 && (divisor & (divisor - 1)) == 0 ? std::countr_zero(unsigned(divisor)) : -1) {}
  int operator()(int n) const {
    if (shift_ >= 0) return ShiftDown(n, shift_);
    const int q = int((UInt64(std::abs(n)) * magic_) >> 32);
    return (n < 0) != negative_ ? -q : q;
  }

 private:
  UInt64 magic_;
  bool negative_;
  int shift_;  // log2 of a positive power-of-two divisor, else -1
};

// The usual divisor, 16, as a constant: the pixel loop of Floyd and
// Steinberg is compiled for it apart, with no test of the divisor in it.
struct DivideBySixteen {
  int operator()(int n) const { return ShiftDown(n, 4); }
};

// One row's view of a kernel tap: the error cells it feeds, already moved
// by its column, so pixel j adds to cells[j].
struct RowTap {
  SInt16* cells;
  int weight;
};
constexpr int kMaxRowTaps = 64;  // larger kernels take the edge path throughout

// The kernel's limits: a sample at or beyond either takes no error. The
// samples strictly between them are told by one unsigned compare.
class Limits {
 public:
  explicit Limits(const DiffPattern& k)
      : first_(k.lowerLimit + 1), inside_(unsigned(std::max(k.upperLimit - first_, 0))) {}
  // Sample v corrected by the error collected in its cell.
  template <class Divider>
  int Correct(int v, int cell, const Divider& divide) const {
    return unsigned(v - first_) < inside_ ? v + divide(cell) : v;
  }

 private:
  int first_;        // the lowest sample strictly between the limits
  unsigned inside_;  // how many samples lie strictly between them
};

// Pixels j to end - 1 of a row, away from its ends, under a kernel of three
// columns and two rows whose current row feeds only the next pixel (Floyd and
// Steinberg): the error bound for the next pixel and the two cells below
// still open are carried in registers, and each cell below is written once,
// when its last share comes. The cells wrap as 16-bit sums, so adding the
// shares later gives the same cell. Pixels go in pairs, one of each column
// parity, so each weight is a constant of the loop. The row and sample
// pointers, the weights and the writer are local copies: the byte stores of
// the output could alias anything in memory, and the compiler would reload
// them for every pixel. Kept out of line, so the loop's registers are not
// shared with the rest of the row's state.
template <int Channels, class Divider, class Quantiser, class Writer>
[[gnu::noinline]] void NextPixelSpan(SInt16* const (&unit)[Channels][kMaxDiffRows],
                                     const int (&offsets)[Channels], const UInt8* in, int step,
                                     UInt8* out, SInt32 j, SInt32 end,
                                     const SInt16* const (&weights)[2], Limits limits,
                                     Divider divide, Quantiser quantise, Writer& writer) {
  if (j >= end) return;
  SInt16 *now[Channels], *next[Channels];
  const UInt8* sample[Channels];  // each channel's byte of pixel j
  for (int ch = 0; ch < Channels; ++ch) {
    now[ch] = unit[ch][0];
    next[ch] = unit[ch][1];
    sample[ch] = in + offsets[ch];
  }
  // The shares of the next pixel, below left, below and below right: of
  // pixel j's column parity, then of the other.
  int shares[2][4];
  for (int p = 0; p < 2; ++p)
    for (int i = 0; i < 4; ++i) shares[p][i] = weights[(j + p) & 1][2 + i];
  Writer write = writer;
  int right[Channels] = {}, belowLeft[Channels] = {}, below[Channels] = {};
  // Pixel x, pairOffset (0 or step) bytes past the samples of the pair's first.
  const auto pixel = [&](int pairOffset, SInt32 x, const int* share) {
    int levels[Channels];
    for (int ch = 0; ch < Channels; ++ch) {
      const int v = sample[ch][pairOffset];
      const int c = limits.Correct(v, SInt16(now[ch][x] + right[ch]), divide);
      now[ch][x] = 0;
      int e;
      levels[ch] = quantise(c, v, e);
      right[ch] = e * share[0];
      next[ch][x - 1] = SInt16(next[ch][x - 1] + belowLeft[ch] + e * share[1]);
      belowLeft[ch] = below[ch] + e * share[2];
      below[ch] = e * share[3];
    }
    write.Pixel(out, x, levels);
  };
  for (; j + 1 < end; j += 2) {
    pixel(0, j, shares[0]);
    pixel(step, j + 1, shares[1]);
    for (int ch = 0; ch < Channels; ++ch) sample[ch] += 2 * step;
  }
  if (j < end) pixel(0, j++, shares[0]);
  for (int ch = 0; ch < Channels; ++ch) {
    now[ch][j] = SInt16(now[ch][j] + right[ch]);
    next[ch][j - 1] = SInt16(next[ch][j - 1] + belowLeft[ch]);
    next[ch][j] = SInt16(next[ch][j] + below[ch]);
  }
  writer = write;
}

// The pixel step shared by every routine: correct each channel's sample by
// the error collected for it, quantise, spread the error over the kernel's
// taps (columns outside the row skipped), and hand the outputs to the
// writer. Each ring buffer advances once per row, also for an empty row.
// Away from the row's ends every tap lands inside the row, so the pixels
// there spread through taps resolved once per row, with no column checks.
template <int Channels, class Quantiser, class Writer>
void Diffuse(DIFF& s, const DiffPattern& k, const SourceRows& src, UInt8* dst, Size dstRowBytes,
             SInt32 width, SInt32 height, const Quantiser& quantise, Writer write) {
  const int half = k.columns >> 1;
  const int rows = k.rows;
  const Limits limits(k);
  const CellDivider divide(k.divisor);
  // Locals, not fields read through `src`: the byte stores of the output
  // could alias them, and the compiler would reload them for every pixel.
  const int step = src.pixelStep;
  int offsets[Channels];
  for (int ch = 0; ch < Channels; ++ch) offsets[ch] = src.offsets[ch];
  const Tap* taps[2] = {reinterpret_cast<const Tap*>(s.taps),
                        reinterpret_cast<const Tap*>(s.taps) + s.tapCount[0]};
  const int counts[2] = {s.tapCount[0], s.tapCount[1]};
  const bool resolved = counts[0] <= kMaxRowTaps && counts[1] <= kMaxRowTaps;
  const SInt16* weights[2] = {k.evenWeights, k.oddWeights};
  const bool nextPixelOnly = k.columns == 3 && rows == 2 && !weights[0][0] && !weights[0][1] &&
                             !weights[1][0] && !weights[1][1];
  SInt16* unit[Channels][kMaxDiffRows];
  RowTap rowTaps[Channels][2][kMaxRowTaps];
  // The corrected, quantised sample of channel ch at pixel j; e its error.
  const auto level = [&](int ch, const UInt8* in, SInt32 j, int& e) {
    const int v = in[offsets[ch]];
    SInt16& cell = unit[ch][0][j];
    const int c = limits.Correct(v, cell, divide);
    cell = 0;
    return quantise(c, v, e);
  };
  // Pixel j near an end: taps whose column falls outside the row are skipped.
  const auto edgePixel = [&](const UInt8* in, UInt8* out, SInt32 j) {
    const int first = std::max(0, half - j);
    const int end = std::min<SInt32>(k.columns, width - j + half);
    const Tap* t = taps[j & 1];
    const int n = counts[j & 1];
    int levels[Channels];
    for (int ch = 0; ch < Channels; ++ch) {
      int e;
      levels[ch] = level(ch, in, j, e);
      if (e == 0) continue;
      for (int i = 0; i < n; ++i) {
        if (t[i].column < first || t[i].column >= end) continue;
        SInt16& to = unit[ch][t[i].unit][j - half + t[i].column];
        to = SInt16(to + e * t[i].weight);
      }
    }
    write.Pixel(out, j, levels);
  };
  for (SInt32 y = 0; y < height; ++y) {
    for (int ch = 0; ch < Channels; ++ch) {
      const RBUF& rb = **s.errorRows[ch];
      for (int r = 0; r < rows; ++r)
        unit[ch][r] = reinterpret_cast<SInt16*>(rb.cells) + Size((rb.current + r) % rb.units) * s.width;
      for (int p = 0; resolved && p < 2; ++p)
        for (int i = 0; i < counts[p]; ++i)
          rowTaps[ch][p][i] = {unit[ch][taps[p][i].unit] + taps[p][i].column - half, taps[p][i].weight};
    }
    const UInt8* in = src.base + y * src.rowBytes;
    UInt8* out = dst + y * dstRowBytes;
    const SInt32 inner = resolved ? std::min<SInt32>(half, width) : width;
    const SInt32 innerEnd = resolved ? std::max<SInt32>(inner, width - half) : width;
    SInt32 j = 0;
    for (; j < inner; ++j, in += step) edgePixel(in, out, j);
    if (nextPixelOnly) {
      if (k.divisor == 16)
        NextPixelSpan<Channels>(unit, offsets, in, step, out, j, innerEnd, weights, limits,
                                DivideBySixteen{}, quantise, write);
      else
        NextPixelSpan<Channels>(unit, offsets, in, step, out, j, innerEnd, weights, limits, divide,
                                quantise, write);
      in += Size(innerEnd - j) * step;
      j = innerEnd;
    }
    for (; j < innerEnd; ++j, in += step) {
      int levels[Channels];
      for (int ch = 0; ch < Channels; ++ch) {
        int e;
        levels[ch] = level(ch, in, j, e);
        if (e == 0) continue;
        const RowTap* t = rowTaps[ch][j & 1];
        for (int i = 0; i < counts[j & 1]; ++i) t[i].cells[j] = SInt16(t[i].cells[j] + e * t[i].weight);
      }
      write.Pixel(out, j, levels);
    }
    for (; j < width; ++j, in += step) edgePixel(in, out, j);
    write.EndRow(out, width);
    for (int ch = 0; ch < Channels; ++ch) RBUFGetNextUnit(s.errorRows[ch]);
  }
}

// ---- Pixel writers --------------------------------------------------------

struct ByteWriter {  // one byte: the output times a scale
  int scale;
  void Pixel(UInt8* row, SInt32 j, const int* v) const { row[j] = UInt8(v[0] * scale); }
  void EndRow(UInt8*, SInt32) const {}
};

// Eight pixels a byte, leftmost in the top bit: each pixel shifts the
// sense bit in, and a white output flips it. Each pixel stores its byte as
// it stands, so the byte's last pixel leaves it whole (and no pixel asks
// whether it is the last).
struct BitWriter {
  int sense;
  unsigned acc = 0;
  void Pixel(UInt8* row, SInt32 j, const int* v) {
    acc = (acc << 1) + unsigned(sense);
    if (v[0] == 255) acc ^= 1;
    row[unsigned(j) / 8] = UInt8(acc);
  }
  void EndRow(UInt8* row, SInt32 width) {
    if (width % 8) row[width / 8] = UInt8(acc << (8 - width % 8));
    acc = 0;
  }
};

struct NibbleWriter {  // two pixels a byte, the first in the high nibble
  unsigned acc = 0;
  void Pixel(UInt8* row, SInt32 j, const int* v) {
    acc = (acc << 4) | unsigned(v[0]);
    if (j % 2 == 1) row[j / 2] = UInt8(acc);
  }
  void EndRow(UInt8* row, SInt32 width) {
    if (width % 2) row[width / 2] = UInt8(acc << 4);
    acc = 0;
  }
};

struct TripleWriter {  // three equal bytes
  void Pixel(UInt8* row, SInt32 j, const int* v) const {
    UInt8* p = row + 3 * j;
    p[0] = p[1] = p[2] = UInt8(v[0]);
  }
  void EndRow(UInt8*, SInt32) const {}
};

// 0rgb pixels: one output spread over the three channels, or three levels.
template <int Channels>
struct QuadWriter {
  int scale;
  void Pixel(UInt8* row, SInt32 j, const int* v) const {
    const int last = Channels - 1;
    pixelmill::Store0rgb(row + 4 * j, UInt8(v[0] * scale), UInt8(v[1 < Channels ? 1 : 0] * scale),
                         UInt8(v[last] * scale));
  }
  void EndRow(UInt8*, SInt32) const {}
};

struct CubeIndexWriter {  // red + 6 x green + 36 x blue
  void Pixel(UInt8* row, SInt32 j, const int* v) const { row[j] = UInt8(v[0] + 6 * v[1] + 36 * v[2]); }
  void EndRow(UInt8*, SInt32) const {}
};

DIFF& State(DIFFHdl h) { return **h; }

SourceRows Grey(const UInt8* src, SInt32 rowBytes) { return {src, Size(rowBytes), 1, {0, 0, 0}}; }
SourceRows OneChannel(const UInt8* src, SInt32 rowBytes, SInt16 channel) {
  const int c = channel == 0 ? 0 : channel == 1 ? 1 : 2;
  return {src, Size(rowBytes), 3, {c, 0, 0}};
}
SourceRows Rgb(const UInt8* src, SInt32 rowBytes) { return {src, Size(rowBytes), 3, {0, 1, 2}}; }

template <int Channels, class Writer>
SInt32 RunTwoLevels(DIFFHdl h, const DiffPattern* k, const SourceRows& src, UInt8* dst,
                    SInt32 dstRowBytes, SInt32 w, SInt32 height, Writer writer) {
  Diffuse<Channels>(State(h), *k, src, dst, dstRowBytes, w, height, TwoLevels{ThresholdByte(*k)},
                    writer);
  return 1;
}

template <int Channels, class Writer>
SInt32 RunLevels(int levels, DIFFHdl h, const DiffPattern* k, const SourceRows& src, UInt8* dst,
                 SInt32 dstRowBytes, SInt32 w, SInt32 height, Writer writer) {
  const LevelTables tables(levels, ThresholdByte(*k));
  if (!tables.ok()) return -1;
  Diffuse<Channels>(State(h), *k, src, dst, dstRowBytes, w, height, tables.Quantiser(), writer);
  return 1;
}

}  // namespace

// ---- State ---------------------------------------------------------------

DIFFHdl NewDiff(const DiffPattern* kernel, const IMAGEBUF* src) {
  if (!UsableKernel(kernel) || !src || src->width < 0) return nullptr;
  Handle h = NewHandleClear(sizeof(DIFF));
  if (!h) return nullptr;
  auto state = reinterpret_cast<DIFFHdl>(h);
  DIFF& s = **state;
  s.kernel = kernel;
  s.sourceDepth = src->depth;
  s.width = src->width;
  const int channels = src->depth == 24 && src->format == kIBFormatcrgb ? 3 : 1;
  bool ok = (s.taps = MakeTaps(*kernel, s.tapCount)) != nullptr;
  for (int c = 0; ok && c < channels; ++c)
    ok = (s.errorRows[c] = NewRBuffer(kernel->rows, s.width * SInt32(sizeof(SInt16)))) != nullptr;
  if (!ok) {
    DisposeDIFF(state);
    return nullptr;
  }
  return state;
}

void DisposeDIFF(DIFFHdl state) {
  if (!state) return;
  for (RBUFHdl rb : (*state)->errorRows) DisposeRBuffer(rb);
  if ((*state)->taps) DisposePtr((*state)->taps);
  DisposeHandle(reinterpret_cast<Handle>(state));
}

// ---- Conversion routines --------------------------------------------------

SInt32 IP_Gray8toDitheredDepth8(DIFFHdl h, const DiffPattern* k, const UInt8* src, SInt32 srcRB,
                                UInt8* dst, SInt32 dstRB, SInt32 w, SInt32 height) {
  return RunTwoLevels<1>(h, k, Grey(src, srcRB), dst, dstRB, w, height, ByteWriter{1});
}
SInt32 IP_Gray8toDitheredDepth1(DIFFHdl h, const DiffPattern* k, const UInt8* src, SInt32 srcRB,
                                UInt8* dst, SInt32 dstRB, SInt32 w, SInt32 height) {
  return RunTwoLevels<1>(h, k, Grey(src, srcRB), dst, dstRB, w, height,
                         BitWriter{k->threshold >= 0 ? 1 : 0});
}
SInt32 IP_Gray8to4Depth8(DIFFHdl h, const DiffPattern* k, const UInt8* src, SInt32 srcRB,
                         UInt8* dst, SInt32 dstRB, SInt32 w, SInt32 height) {
  return RunLevels<1>(16, h, k, Grey(src, srcRB), dst, dstRB, w, height, ByteWriter{16});
}
SInt32 IP_Gray8to4Depth4(DIFFHdl h, const DiffPattern* k, const UInt8* src, SInt32 srcRB,
                         UInt8* dst, SInt32 dstRB, SInt32 w, SInt32 height) {
  return RunLevels<1>(16, h, k, Grey(src, srcRB), dst, dstRB, w, height, NibbleWriter{});
}
SInt32 IP_crgbtoDitheredDepth24(DIFFHdl h, SInt16 channel, const DiffPattern* k, SInt16,
                                const UInt8* src, SInt32 srcRB, UInt8* dst, SInt32 dstRB, SInt32 w,
                                SInt32 height) {
  return RunTwoLevels<1>(h, k, OneChannel(src, srcRB, channel), dst, dstRB, w, height,
                         TripleWriter{});
}
SInt32 IP_crgbtoDitheredDepth32(DIFFHdl h, SInt16 channel, const DiffPattern* k, SInt16,
                                const UInt8* src, SInt32 srcRB, UInt8* dst, SInt32 dstRB, SInt32 w,
                                SInt32 height) {
  return RunTwoLevels<1>(h, k, OneChannel(src, srcRB, channel), dst, dstRB, w, height,
                         QuadWriter<1>{1});
}
SInt32 IP_crgbtoGray4Depth32(DIFFHdl h, SInt16 channel, const DiffPattern* k, SInt16,
                             const UInt8* src, SInt32 srcRB, UInt8* dst, SInt32 dstRB, SInt32 w,
                             SInt32 height) {
  return RunLevels<1>(16, h, k, OneChannel(src, srcRB, channel), dst, dstRB, w, height,
                      QuadWriter<1>{16});
}
SInt32 IP_crgbtoIndexedColorDepth32(DIFFHdl h, SInt16, const DiffPattern* k, SInt16,
                                    const UInt8* src, SInt32 srcRB, UInt8* dst, SInt32 dstRB,
                                    SInt32 w, SInt32 height) {
  return RunLevels<3>(6, h, k, Rgb(src, srcRB), dst, dstRB, w, height, QuadWriter<3>{51});
}
SInt32 IP_crgbtoIndexedColorDepth8(DIFFHdl h, SInt16, const DiffPattern* k, SInt16,
                                   const UInt8* src, SInt32 srcRB, UInt8* dst, SInt32 dstRB,
                                   SInt32 w, SInt32 height) {
  return RunLevels<3>(6, h, k, Rgb(src, srcRB), dst, dstRB, w, height, CubeIndexWriter{});
}

// ---- Dispatch ---------------------------------------------------------------

namespace {

using GreyRoutine = SInt32 (*)(DIFFHdl, const DiffPattern*, const UInt8*, SInt32, UInt8*, SInt32,
                               SInt32, SInt32);
using ColourRoutine = SInt32 (*)(DIFFHdl, SInt16, const DiffPattern*, SInt16, const UInt8*,
                                 SInt32, UInt8*, SInt32, SInt32, SInt32);

constexpr SInt16 kAnyMethod = 0;
constexpr SInt16 kGreySource = 8;  // 8-bit, or a planar 24-bit source read from its first plane

// Only layouts a routine really writes are listed: four-byte pixels go
// only to 0rgb destinations and three-byte pixels only to interleaved ones.
struct Route {
  SInt16 source;  // 24: interleaved RGB; kGreySource
  SInt16 dstDepth;
  SInt16 dstFormat;
  SInt16 method;
  GreyRoutine grey;
  ColourRoutine colour;
};
constexpr Route kRoutes[] = {
    {24, 8, pixelmill::kAnyFormat, kAnyMethod, nullptr, IP_crgbtoIndexedColorDepth8},
    {24, 24, kIBFormat0rgb, kDiffTwoLevels, nullptr, IP_crgbtoDitheredDepth32},
    {24, 24, kIBFormatcrgb, kDiffTwoLevels, nullptr, IP_crgbtoDitheredDepth24},
    {24, 24, kIBFormat0rgb, kDiffSixteenLevels, nullptr, IP_crgbtoGray4Depth32},
    {24, 24, kIBFormat0rgb, kDiffColourCube, nullptr, IP_crgbtoIndexedColorDepth32},
    {kGreySource, 8, pixelmill::kAnyFormat, kDiffTwoLevels, IP_Gray8toDitheredDepth8, nullptr},
    {kGreySource, 8, pixelmill::kAnyFormat, kDiffSixteenLevels, IP_Gray8to4Depth8, nullptr},
    {kGreySource, 4, pixelmill::kAnyFormat, kDiffSixteenLevels, IP_Gray8to4Depth4, nullptr},
    {kGreySource, 1, pixelmill::kAnyFormat, kDiffTwoLevels, IP_Gray8toDitheredDepth1, nullptr},
};

const Route* FindRoute(SInt16 source, SInt16 dstDepth, SInt16 dstFormat, SInt16 method) {
  for (const Route& r : kRoutes)
    if (r.source == source && r.dstDepth == dstDepth &&
        (r.dstFormat == pixelmill::kAnyFormat || r.dstFormat == dstFormat) &&
        (r.method == kAnyMethod || r.method == method))
      return &r;
  return nullptr;
}

// The source kind a buffer feeds the dispatch, or 0 for none: interleaved
// RGB, or grey from one byte a pixel (an 8-bit plane or a planar 24-bit
// buffer's first plane). 0rgb and other four-byte layouts are not grey.
SInt16 SourceKind(const IMAGEBUF& src) {
  if (src.depth == 8) return kGreySource;
  if (src.depth != 24) return 0;
  if (src.format == kIBFormatcrgb) return 24;
  return src.format == kIBFormatRGB ? kGreySource : 0;
}

// The block lies inside the buffer and each of its rows inside the row bytes.
bool BandFits(const IMAGEBUF& b, const LONGRECT* at, SInt32 w, SInt32 h) {
  if (!pixelmill::BlockInside(b, at, w, h)) return false;
  const SInt32 x = at ? at->left : 0;
  const Size rowStart = IPGetPixelOffset(&b, x, 0);
  return rowStart + pixelmill::PlaneBytes(b, w) <= Size(b.rowBytes);
}

bool StateFits(const DIFF& s, const DiffPattern* kernel, const IMAGEBUF& src, SInt32 width,
               int channels) {
  return s.kernel == kernel && s.sourceDepth == src.depth && width <= s.width &&
         s.errorRows[channels - 1] != nullptr;
}

}  // namespace

SInt32 IPFromcrgb(DIFFHdl state, SInt16 method, SInt16 channel, const DiffPattern* kernel,
                  SInt16 dstDepth, SInt16 dstFormat, const UInt8* src, SInt32 srcRowBytes,
                  UInt8* dst0, UInt8*, UInt8*, SInt32 dstRowBytes, SInt32 width, SInt32 height) {
  const Route* r = FindRoute(24, dstDepth, dstFormat, method);
  if (!r || !state || !kernel) return 0;
  return r->colour(state, channel, kernel, dstFormat, src, srcRowBytes, dst0, dstRowBytes, width,
                   height);
}

SInt32 IPDoDiffusion(DIFFHdl* stateRef, SInt16 method, SInt16 channel, const DiffPattern* kernel,
                     IMAGEBUF* src, IMAGEBUF* dst, const LONGRECT* srcRect,
                     const LONGRECT* dstRect) {
  if (!stateRef) return 0;
  if (!src) {
    DisposeDIFF(*stateRef);
    return 1;
  }
  if (!dst) return 0;
  const SInt16 source = SourceKind(*src);
  const Route* route = source ? FindRoute(source, dst->depth, dst->format, method) : nullptr;
  if (!route) return 0;
  SInt32 w, h;
  if (!pixelmill::CopySize(*src, *dst, srcRect, dstRect, w, h, BandFits)) return 0;
  const int channels = route->colour == IP_crgbtoIndexedColorDepth8 ||
                               route->colour == IP_crgbtoIndexedColorDepth32
                           ? 3
                           : 1;
  if (!*stateRef) {
    *stateRef = NewDiff(kernel, src);
    if (!*stateRef) return 0;
  }
  if (!StateFits(***stateRef, kernel, *src, w, channels)) return 0;
  const UInt8* in = pixelmill::PlaneAt(*src, 0, OffsetBytes(src, srcRect));
  UInt8* out = pixelmill::PlaneAt(*dst, 0, OffsetBytes(dst, dstRect));
  if (route->grey) return route->grey(*stateRef, kernel, in, src->rowBytes, out, dst->rowBytes, w, h);
  return route->colour(*stateRef, channel, kernel, dst->format, in, src->rowBytes, out,
                       dst->rowBytes, w, h);
}

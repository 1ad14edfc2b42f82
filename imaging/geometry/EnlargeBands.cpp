// SPDX-License-Identifier: GPL-3.0-or-later
// Enlargement band routines of the interpolation engine: each widens every
// line of a band into the line cache (horizontal pass), then writes the
// destination lines the band completes from the cached lines and the pending
// line (vertical pass). Mode 1 repeats pixels and lines where the insertion
// tables say; mode 2 interpolates in Q14 fixed point, rounding toward minus
// infinity so every result lies between its two samples.
//
// Both modes lag one source line: the last line of a band is held back in
// the saved line and emitted by the next band. The line schedules below are
// written once and run either writing lines or only counting them, so a
// prediction always equals the band that follows it.
#include "InterpolateWork.h"
#include "PixelAccess.h"

#include <algorithm>
#include <cstring>

namespace pixelmill::interp {
namespace {

UInt8* At(INTERPSTATE* h, Size offset) { return reinterpret_cast<UInt8*>(h) + offset; }

Size LineBytes(const INTERPSTATE& h) {
  return Size(SampleBytes(h.bits)) * h.dstWidth * h.channels;
}

// ---- Line schedules ----------------------------------------------------------------
// A line is named by its index in the line cache, -1 for the saved line. An
// Out either moves lines (Write: a line to destination row `row`; Blend: the
// weighted line; Save: a cached line to the saved line) or only counts.

struct CountOnly {
  void Write(SInt32, SInt32) {}
  void Blend(SInt32, SInt32, UInt32, SInt32) {}
  void Save(SInt32) {}
};

// Mode 1: the pending line is written once per processed line, and again
// for each insertion the row table plans after it.
template <class Out>
SInt32 LinearRows(INTERPSTATE& h, const UInt8* rowTable, SInt32 lines, Out& out) {
  if (lines == 0 || h.srcLinesRemaining <= 0) return 0;
  SInt32 pending = h.firstBand ? 0 : -1;
  const SInt32 processed = h.firstBand ? lines - 1 : lines;
  // Cleared even when no line is processed, so a first band of one line
  // keeps that line as the pending one.
  h.firstBand = 0;
  SInt32 written = 0;
  auto put = [&](SInt32 times) {
    for (SInt32 t = 0; t < times; ++t) out.Write(pending, written++);
  };
  auto next = [&] { return h.rowCursor < h.rowTableLength ? rowTable[h.rowCursor] : UInt8('0'); };
  for (SInt32 p = 0; p < processed; ++p) {
    put(1);
    --h.srcLinesRemaining;
    const UInt8 c = next();
    ++h.rowCursor;
    if (c == '1' && h.linesToInsert > 0) {
      put(1);
      for (; next() == '2' && h.rowCursor < h.rowTableLength; ++h.rowCursor) {
        put(1);
        --h.linesToInsert;
      }
      --h.linesToInsert;
    }
    ++pending;
    if (h.srcLinesRemaining <= 1) break;
  }
  if (h.srcLinesRemaining > 1) {
    out.Save(pending);
  } else {
    put(h.srcLinesRemaining + std::max(h.linesToInsert, 0));
    h.srcLinesRemaining = 0;
    h.linesToInsert = 0;
  }
  return written;
}

// Mode 2: destination lines between the pending (upper) line and each new
// (lower) line, at y position steps; equal heights pass straight through.
template <class Out>
SInt32 BilinearRows(INTERPSTATE& h, SInt32 lines, Out& out) {
  if (lines == 0 || h.srcLinesRemaining <= 0) return 0;
  if (h.srcHeight == h.dstHeight) {
    const SInt32 n = std::min(lines, h.srcLinesRemaining);
    for (SInt32 i = 0; i < n; ++i) out.Write(i, i);
    h.srcLinesRemaining -= n;
    return n;
  }
  SInt32 pending = -1, processed = lines;
  if (h.firstBand) {
    h.linesToInsert = h.dstHeight;
    h.firstBand = 0;
    processed = lines - 1;
    pending = 0;
  }
  SInt32 written = 0;
  for (SInt32 p = 0; p < processed; ++p) {
    const SInt32 lower = pending + 1;
    while (h.yPos <= SInt64(h.upperIndex + 1) * kOne && h.srcLinesRemaining > 1 &&
           h.linesToInsert > 0) {
      out.Blend(pending, lower, UInt32(h.yPos - SInt64(h.upperIndex) * kOne), written++);
      h.yPos += h.yStep;
      --h.linesToInsert;
    }
    --h.srcLinesRemaining;
    ++h.upperIndex;
    pending = lower;
    if (h.srcLinesRemaining <= 1) break;
  }
  if (h.srcLinesRemaining > 1) {
    out.Save(pending);
  } else {
    for (; h.linesToInsert > 0; --h.linesToInsert) out.Write(pending, written++);
    h.srcLinesRemaining = 0;
  }
  return written;
}

// ---- Moving lines --------------------------------------------------------------------

template <class Sample, int C>
struct Lines {
  using T = typename pixelmill::Unaligned<Sample>::type;
  INTERPSTATE* h;
  UInt8* dst;
  Size samples;  // per line

  const T* Line(SInt32 i) const {
    return reinterpret_cast<const T*>(At(h, i < 0 ? h->savedLine : h->lineCache + i * samples * Size(sizeof(T))));
  }
  T* Row(SInt32 row) const { return reinterpret_cast<T*>(dst + Size(row) * h->dstRowBytes); }
  void Write(SInt32 line, SInt32 row) { std::memcpy(Row(row), Line(line), samples * sizeof(T)); }
  void Save(SInt32 line) {
    if (line >= 0) std::memcpy(At(h, h->savedLine), Line(line), samples * sizeof(T));
  }
  void Blend(SInt32 upper, SInt32 lower, UInt32 w, SInt32 row) {
    const T* u = Line(upper);
    const T* l = Line(lower);
    T* out = Row(row);
    for (Size i = 0; i < samples; ++i)
      out[i] = T(SInt32(u[i]) + ((SInt32(w) * (SInt32(l[i]) - SInt32(u[i]))) >> 14));
  }
};

// ---- Horizontal passes ---------------------------------------------------------------

// Mode 1: each source pixel once, again where the column table plans an
// insertion (a '1' needs more than one insertion left), and whatever is
// still owed repeats the last pixel, so every line is the destination width.
template <class Sample>
void WidenLinear(const INTERPSTATE& h, const UInt8* table, const typename pixelmill::Unaligned<Sample>::type* in,
                 typename pixelmill::Unaligned<Sample>::type* out) {
  using T = typename pixelmill::Unaligned<Sample>::type;
  const int C = h.channels;
  const Size pixel = Size(C) * sizeof(T);
  SInt32 j = h.colsToInsert, t = 0;
  T* last = out;
  auto put = [&](const T* p) {
    std::memcpy(out, p, pixel);
    last = out;
    out += C;
  };
  for (SInt32 x = 0; x < h.srcWidth; ++x) {
    const T* p = in + Size(x) * C;
    put(p);
    const UInt8 c = t < h.colTableLength ? table[t++] : UInt8('0');
    if (c == '1' && j > 1) {
      put(p);
      for (; t < h.colTableLength && table[t] == '2'; ++t, --j) put(p);
      --j;
    }
  }
  for (; j > 0; --j) put(last);
}

// Mode 2: destination pixel m at Q14 position m x step, interpolated between
// its two neighbours while more than one pixel is owed; the rest repeat the
// pixel written before them (the last source pixel when none was).
template <class Sample, int C>
void WidenBilinear(const INTERPSTATE& h, const typename pixelmill::Unaligned<Sample>::type* in,
                   typename pixelmill::Unaligned<Sample>::type* out) {
  using T = typename pixelmill::Unaligned<Sample>::type;
  const SInt32 srcW = h.srcWidth, dstW = h.dstWidth;
  if (srcW == dstW) {
    std::memcpy(out, in, Size(dstW) * C * sizeof(T));
    return;
  }
  const SInt64 end = SInt64(srcW - 1) * kOne;
  SInt32 m = 0;
  for (SInt64 x = 0; m < dstW - 1 && x <= end && srcW > 1; x += h.xStep, ++m) {
    const SInt32 k = SInt32(x >> 14) < srcW - 1 ? SInt32(x >> 14) : srcW - 2;
    const SInt32 w = SInt32(x - SInt64(k) * kOne);
    const T* l = in + Size(k) * C;
    for (int c = 0; c < C; ++c)
      out[Size(m) * C + c] = T(SInt32(l[c]) + ((w * (SInt32(l[C + c]) - SInt32(l[c]))) >> 14));
  }
  const T* fill = m > 0 ? out + Size(m - 1) * C : in + Size(srcW - 1) * C;
  for (; m < dstW; ++m) std::memcpy(out + Size(m) * C, fill, C * sizeof(T));
}

template <class Sample>
const typename pixelmill::Unaligned<Sample>::type* SourceLine(const INTERPSTATE* h,
                                                               const UInt8* src, UInt32 i) {
  return reinterpret_cast<const typename pixelmill::Unaligned<Sample>::type*>(
      src + Size(i) * h->srcRowBytes);
}

template <class Sample>
typename pixelmill::Unaligned<Sample>::type* CacheLine(INTERPSTATE* h, UInt32 i) {
  return reinterpret_cast<typename pixelmill::Unaligned<Sample>::type*>(
      At(h, h->lineCache + Size(i) * LineBytes(*h)));
}

template <class T, int C>
SInt32 Bilinear(INTERPSTATE* h, const UInt8* src, UInt8* dst, UInt32 lines) {
  if (lines == 0) return 0;
  for (UInt32 i = 0; i < lines; ++i) WidenBilinear<T, C>(*h, SourceLine<T>(h, src, i), CacheLine<T>(h, i));
  Lines<T, C> out{h, dst, Size(h->dstWidth) * C};
  return BilinearRows(*h, SInt32(lines), out);
}

// The linear routines move whole pixels of any channel count; their Lines
// treat a line as bytes.
template <class T>
SInt32 LinearBand(INTERPSTATE* h, const UInt8* src, UInt8* dst, UInt32 lines) {
  if (lines == 0) return 0;
  const UInt8* table = At(h, h->columnTable);
  for (UInt32 i = 0; i < lines; ++i) WidenLinear<T>(*h, table, SourceLine<T>(h, src, i), CacheLine<T>(h, i));
  Lines<UInt8, 1> out{h, dst, LineBytes(*h)};
  return LinearRows(*h, At(h, h->rowTable), SInt32(lines), out);
}

}  // namespace

// The members, by mode, channel count and sample width.
SInt32 IPLinearInterpolate(INTERPSTATE* h, const UInt8* src, UInt8* dst, UInt32 lines) {
  return LinearBand<UInt8>(h, src, dst, lines);
}
SInt32 IPLinearInterpolate36(INTERPSTATE* h, const UInt8* src, UInt8* dst, UInt32 lines) {
  return LinearBand<UInt16>(h, src, dst, lines);
}
SInt32 IPBi_LinearInterpolate8(INTERPSTATE* h, const UInt8* src, UInt8* dst, UInt32 lines) {
  return Bilinear<UInt8, 1>(h, src, dst, lines);
}
SInt32 IPBi_LinearInterpolate12(INTERPSTATE* h, const UInt8* src, UInt8* dst, UInt32 lines) {
  return Bilinear<UInt16, 1>(h, src, dst, lines);
}
SInt32 IPBi_LinearInterpolate24(INTERPSTATE* h, const UInt8* src, UInt8* dst, UInt32 lines) {
  return Bilinear<UInt8, 3>(h, src, dst, lines);
}
SInt32 IPBi_LinearInterpolate36(INTERPSTATE* h, const UInt8* src, UInt8* dst, UInt32 lines) {
  return Bilinear<UInt16, 3>(h, src, dst, lines);
}
SInt32 IPBi_LinearInterpolate4_8(INTERPSTATE* h, const UInt8* src, UInt8* dst, UInt32 lines) {
  return Bilinear<UInt8, 4>(h, src, dst, lines);
}

namespace {

using BandRoutine = SInt32 (*)(INTERPSTATE*, const UInt8*, UInt8*, UInt32);

constexpr int kAnyChannels = 0;

// Every enlargement routine; a layout with no row here is refused at
// negotiation and start.
struct EnlargeRoute {
  int mode, channels, sampleBytes;
  bool fourChannelFormats;  // mode 2 serves formats 2, 3, 5, 6, 7 only at 8 bits
  BandRoutine run;
};
constexpr EnlargeRoute kRoutes[] = {
    {1, kAnyChannels, 1, false, IPLinearInterpolate},
    {1, kAnyChannels, 2, false, IPLinearInterpolate36},
    {2, 1, 1, false, IPBi_LinearInterpolate8},
    {2, 1, 2, false, IPBi_LinearInterpolate12},
    {2, 3, 1, false, IPBi_LinearInterpolate24},
    {2, 3, 2, false, IPBi_LinearInterpolate36},
    {2, 4, 1, true, IPBi_LinearInterpolate4_8},
};

const EnlargeRoute* FindRoute(int mode, int bits, int format) {
  const int channels = Channels(format);
  if (ComponentBits(bits * channels, format) == 0) return nullptr;
  // Format 4 (three channels of another kind) has no bilinear routine.
  if (mode == 2 && format == 4) return nullptr;
  for (const EnlargeRoute& r : kRoutes)
    if (r.mode == mode && (r.channels == kAnyChannels || r.channels == channels) &&
        r.sampleBytes == SampleBytes(bits))
      return &r;
  return nullptr;
}

}  // namespace

bool EnlargeServes(int mode, int bits, int format) { return FindRoute(mode, bits, format) != nullptr; }

Size UpNegotiate(UInt16 mode, const IMAGEBUF* source, const IMAGEBUF* destination, UInt32 lines) {
  if (!source || !destination || !DepthAccepted(source->depth) || source->format < 0 || source->format > 7)
    return 0;
  const int bits = ComponentBits(source->depth, source->format);
  if (bits == 0 || destination->width <= 0 || destination->height <= 0) return 0;
  const SInt32 dstW = destination->width, dstH = destination->height;
  const Size line = Size(SampleBytes(bits)) * Size(dstW) * Size(Channels(source->format));
  if (mode == 1) return kInterpHeader + Align8(line) + Align8(dstW) + Align8(dstH) + Align8(line * Size(lines));
  if (mode == 2) return kInterpHeader + Align8(line) + Align8(line * Size(lines));
  return 0;
}

SInt32 FillInsertTable(UInt8* table, SInt32 S, SInt32 D) {
  SInt32 N = D - S, written = 0;
  if (N <= 0) {
    std::memset(table, '0', std::size_t(S));
    return S;
  }
  const double ratio = double(S) / N;
  double c = 1.0;
  SInt32 n = 0;
  bool first = true;
  for (SInt32 i = 1; i <= S;) {
    // The count is tested and lowered only when c lies in [i, i + 1).
    if (c >= i && c < i + 1 && N-- > 0) {
      table[written++] = first ? '1' : '2';
      ++n;
      c = n * ratio + 1;
      if (c < 1) c += 1, ++n;
      first = !(c >= i && c < i + 1);
      if (first) ++i;
    } else {
      table[written++] = '0';
      ++i;
    }
  }
  return written;
}

SInt16 UpStart(INTERPSTATE* h, SInt32 srcW, SInt32 srcH, SInt32 dstW, SInt32 dstH) {
  if (!FindRoute(h->mode, h->bits, h->format)) return -2;
  h->srcWidth = srcW;
  h->srcHeight = srcH;
  h->dstWidth = dstW;
  h->dstHeight = dstH;
  const Size line = LineBytes(*h);
  h->savedLine = kInterpHeader;
  if (h->mode == 1) {
    h->columnTable = h->savedLine + Align8(line);
    h->rowTable = h->columnTable + Align8(dstW);
    h->lineCache = h->rowTable + Align8(dstH);
    h->colsToInsert = dstW - srcW;
    h->colTableLength = FillInsertTable(At(h, h->columnTable), srcW, dstW);
    h->linesToInsert = dstH - srcH;
    h->rowTableLength = FillInsertTable(At(h, h->rowTable), srcH, dstH);
    h->rowCursor = 0;
  } else {
    h->lineCache = h->savedLine + Align8(line);
    h->xStep = SInt64(double(srcW) / double(dstW) * kOne);
    h->yStep = SInt64(double(srcH) / double(dstH) * kOne);
  }
  return 1;
}

SInt32 EnlargeBand(INTERPSTATE* h, const UInt8* src, UInt8* dst, UInt32 lines) {
  const EnlargeRoute* r = FindRoute(h->mode, h->bits, h->format);
  return r ? r->run(h, src, dst, lines) : 0;
}

SInt32 Linear_CaculateNextOutputLines(const INTERPSTATE* h, UInt32 lines) {
  INTERPSTATE copy = *h;
  CountOnly count;
  return LinearRows(copy, reinterpret_cast<const UInt8*>(h) + h->rowTable, SInt32(lines), count);
}

SInt32 BiLinear_CaculateNextOutputLines(const INTERPSTATE* h, UInt32 lines) {
  INTERPSTATE copy = *h;
  CountOnly count;
  return BilinearRows(copy, SInt32(lines), count);
}

}  // namespace pixelmill::interp

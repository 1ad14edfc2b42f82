// SPDX-License-Identifier: GPL-3.0-or-later
// The sampling engine: reduces an image arriving in blocks of lines to a
// smaller or equal size. Mode 1 drops whole columns and lines at evenly
// spread places; mode 2 averages rectangles of source pixels when the source
// is at least twice as wide as the destination and otherwise interpolates
// between neighbours with Q14 weights (the width ratio decides both axes).
#include "InterpolateWork.h"
#include "PixelAccess.h"

#include <cstring>
#include <type_traits>

namespace pixelmill::interp {
namespace {

SInt32* Table(SAMPLESTR* s, Size offset) {
  return reinterpret_cast<SInt32*>(reinterpret_cast<char*>(s) + offset);
}
const SInt32* Table(const SAMPLESTR* s, Size offset) {
  return reinterpret_cast<const SInt32*>(reinterpret_cast<const char*>(s) + offset);
}
template <class T>
T* Area(SAMPLESTR* s, Size offset) {
  return reinterpret_cast<T*>(reinterpret_cast<char*>(s) + offset);
}

SampleMethod MethodFor(int mode, SInt32 srcW, SInt32 dstW) {
  if (mode == 1) return kDrop;
  return srcW / dstW >= 2 ? kAverage : kInterpolate;
}

// Drop table: the n indices removed from s positions, evenly spread, the
// last position among them; a sentinel s follows.
void FillDropTable(SInt32* t, SInt32 s, SInt32 n) {
  double sum = 0;
  const double step = n > 0 ? double(s) / n : 0;
  for (SInt32 k = 0; k < n; ++k) {
    sum += step;
    const SInt32 v = SInt32(sum);
    t[k] = v < s ? v : s - 1;
  }
  t[n] = s;
}

// Box ends and counts: box i covers [end(i-1), end(i)); the last ends at s
// exactly; a sentinel s + 1 follows the ends.
void FillBoxTables(SInt32* ends, SInt32* counts, SInt32 s, SInt32 d) {
  double sum = 0;
  const double step = double(s) / d;
  SInt32 previous = 0;
  for (SInt32 i = 0; i < d; ++i) {
    sum += step;
    ends[i] = i == d - 1 ? s : SInt32(sum);
    counts[i] = ends[i] - previous;
    previous = ends[i];
  }
  ends[d] = s + 1;
}

struct Sizes {
  Size colTable, rowTable, colCounts, rowCounts, accumulators, workLine, reduced, total;
};

Sizes Layout(SampleMethod m, int bits, int channels, SInt32 srcW, SInt32 srcH, SInt32 dstW,
             SInt32 dstH, SInt32 blockLines) {
  Sizes z{};
  Size at = kSampleHeader;
  auto take = [&at](Size bytes) {
    const Size here = at;
    at += Align8(bytes);
    return here;
  };
  const Size b = SampleBytes(bits);
  switch (m) {
    case kDrop:
      z.colTable = take(4 * (Size(srcW) - dstW + 1));
      z.rowTable = take(4 * (Size(srcH) - dstH + 1));
      break;
    case kAverage:
      z.accumulators = take(8 * Size(dstW) * channels);
      z.colTable = take(4 * (Size(dstW) + 1));
      z.rowTable = take(4 * (Size(dstH) + 1));
      z.colCounts = take(4 * Size(dstW));
      z.rowCounts = take(4 * Size(dstH));
      break;
    case kInterpolate:
      z.workLine = take(b * dstW * channels);
      z.reduced = take(b * dstW * channels * Size(blockLines));
      break;
  }
  z.total = at;
  return z;
}

// ---- Per-layout loops ------------------------------------------------------------

template <class Sample, int C>
struct Loops {
  using T = typename pixelmill::Unaligned<Sample>::type;
  static const T* Row(const UInt8* base, SInt32 rowBytes, SInt32 i) {
    return reinterpret_cast<const T*>(base + Size(i) * rowBytes);
  }
  static T* Row(UInt8* base, SInt32 rowBytes, SInt32 i) {
    return reinterpret_cast<T*>(base + Size(i) * rowBytes);
  }

  // Drop: every line whose index is the next drop-line entry is skipped, and
  // in every kept line every column whose index is the next drop-column entry.
  static SInt32 Drop(SAMPLESTR* s, const UInt8* src, UInt8* dst, SInt32 lines) {
    const SInt32* cols = Table(s, s->colTable);
    const SInt32* rows = Table(s, s->rowTable);
    SInt32 written = 0;
    SInt32 drop = s->blockFirst;
    const SInt32 dropEnd = drop + s->blockEntries;
    for (SInt32 r = 0; r < lines; ++r) {
      const SInt32 g = s->consumed + r;
      if (drop >= 0 && drop < dropEnd && g == rows[drop]) {
        ++drop;
        continue;
      }
      const T* in = Row(src, s->srcRowBytes, r);
      T* out = Row(dst, s->dstRowBytes, written++);
      if (s->colsToDrop == 0) {
        std::memmove(out, in, sizeof(T) * C * Size(s->srcW));
        continue;
      }
      SInt32 next = 0;
      for (SInt32 x = 0; x < s->srcW; ++x) {
        if (x == cols[next]) {
          ++next;
          continue;
        }
        for (int c = 0; c < C; ++c) out[c] = in[Size(x) * C + c];
        out += C;
      }
    }
    return written;
  }

  // Average: each source line adds its box sums to the accumulators; a
  // destination line is written when its last source line arrives.
  static SInt32 Average(SAMPLESTR* s, const UInt8* src, UInt8* dst, SInt32 lines) {
    const SInt32* colEnds = Table(s, s->colTable);
    const SInt32* rowEnds = Table(s, s->rowTable);
    const SInt32* colCounts = Table(s, s->colCounts);
    const SInt32* rowCounts = Table(s, s->rowCounts);
    UInt64* acc = Area<UInt64>(s, s->accumulators);
    SInt32 written = 0;
    SInt32 line = s->blockFirst;
    const SInt32 lineEnd = line + s->blockEntries;
    for (SInt32 r = 0; r < lines; ++r) {
      const T* in = Row(src, s->srcRowBytes, r);
      SInt32 x = 0;
      for (SInt32 i = 0; i < s->dstW; ++i) {
        UInt64 sum[C] = {};
        for (; x < colEnds[i]; ++x)
          for (int c = 0; c < C; ++c) sum[c] += in[Size(x) * C + c];
        for (int c = 0; c < C; ++c) acc[Size(i) * C + c] += sum[c];
      }
      ++s->carried;
      if (line < 0 || line >= lineEnd || s->consumed + r + 1 != rowEnds[line]) continue;
      T* out = Row(dst, s->dstRowBytes, written++);
      const UInt64 lineCount = UInt64(rowCounts[line]);
      for (SInt32 i = 0; i < s->dstW; ++i) {
        const UInt64 area = lineCount * UInt64(colCounts[i]);
        for (int c = 0; c < C; ++c) {
          UInt64& a = acc[Size(i) * C + c];
          out[Size(i) * C + c] = T(a / area);
          a = 0;
        }
      }
      s->carried = 0;
      ++line;
    }
    return written;
  }

  // One line reduced horizontally: destination pixel m sits at m x step,
  // between source pixels k and k + 1; from the last source pixel on, the
  // pixels are copies of it.
  static void Reduce(const SAMPLESTR* s, const T* in, T* out) {
    // Read once: the byte stores below may alias them.
    const SInt32 last = s->srcW - 1, width = s->dstW;
    const SInt64 step = s->xStep;
    SInt32 m = 0;
    for (SInt64 x = 0; m < width; ++m, x += step) {
      const SInt32 k = SInt32(x >> 14);
      if (k >= last) break;
      // (g × left + f × right) >> 14 with g = kOne − f is left + ⌊f × (right
      // − left) / kOne⌋: one product a sample where the first form takes two.
      const SInt32 f = SInt32(x & (kOne - 1));
      const T* left = in + Size(k) * C;
      T* to = out + Size(m) * C;
      for (int c = 0; c < C; ++c) {
        const SInt32 l = left[c];
        to[c] = T(l + ((f * (SInt32(left[C + c]) - l)) >> 14));
      }
    }
    for (; m < width; ++m)
      for (int c = 0; c < C; ++c) out[Size(m) * C + c] = in[Size(last) * C + c];
  }

  static void Blend(const T* upper, const T* lower, UInt32 f, T* out, Size samples) {
    if (f == 0 || f == UInt32(kOne)) {
      std::memcpy(out, f ? lower : upper, sizeof(T) * samples);
    } else if constexpr (sizeof(Sample) == 1) {
      // Bytes: upper + ⌊f × (lower − upper) / kOne⌋, the same value, as the
      // high half of a product of two 16-bit numbers, 2f and twice the
      // difference, which vectors take eight or sixteen at a time.
      const SInt16 f2 = SInt16(2 * f);
      for (Size i = 0; i < samples; ++i) {
        const SInt16 d = SInt16((SInt32(lower[i]) - SInt32(upper[i])) * 2);
        out[i] = T(upper[i] + SInt16((SInt32(d) * f2) >> 16));
      }
    } else {
      for (Size i = 0; i < samples; ++i)
        out[i] = T(((kOne - f) * UInt32(upper[i]) + f * UInt32(lower[i])) >> 14);
    }
  }

  static SInt32 Interpolate(SAMPLESTR* s, const UInt8* src, UInt8* dst, SInt32 lines) {
    const Size samples = Size(s->dstW) * C;
    T* reduced = Area<T>(s, s->reduced);
    T* work = Area<T>(s, s->workLine);
    for (SInt32 r = 0; r < lines; ++r) Reduce(s, Row(src, s->srcRowBytes, r), reduced + r * samples);
    const SInt32 before = s->produced;
    const SInt64 T0 = s->consumed;
    auto emit = [&](const T* upper, const T* lower, UInt32 f) {
      Blend(upper, lower, f, Row(dst, s->dstRowBytes, s->produced - before), samples);
      ++s->produced;
    };
    auto y = [s] { return s->produced * s->yStep; };
    // Positions between the previous block's last line and this block's first.
    while (s->produced < s->dstH && y() < T0 * kOne)
      emit(work, reduced, UInt32(y() - (T0 - 1) * kOne));
    for (SInt32 j = 0; j + 1 < lines; ++j)
      while (s->produced < s->dstH && y() <= (T0 + j + 1) * kOne)
        emit(reduced + j * samples, reduced + (j + 1) * samples, UInt32(y() - (T0 + j) * kOne));
    // A one-line source has all its positions on its only line.
    if (T0 + lines >= s->srcH)
      while (s->produced < s->dstH) emit(reduced + (lines - 1) * samples, reduced, 0);
    std::memcpy(work, reduced + (lines - 1) * samples, sizeof(T) * samples);
    return s->produced - before;
  }
};

template <class Sample, int C>
SInt32 RunMethod(SAMPLESTR* s, const UInt8* src, UInt8* dst, SInt32 lines) {
  switch (s->method) {
    case kDrop:
      return Loops<Sample, C>::Drop(s, src, dst, lines);
    case kAverage:
      return Loops<Sample, C>::Average(s, src, dst, lines);
    default:
      return Loops<Sample, C>::Interpolate(s, src, dst, lines);
  }
}

using MethodRunner = SInt32 (*)(SAMPLESTR*, const UInt8*, UInt8*, SInt32);

struct SampleRoute {
  int bytes, channels;
  MethodRunner run;
};
constexpr SampleRoute kSampleRoutes[] = {
    {1, 1, RunMethod<UInt8, 1>},  {1, 3, RunMethod<UInt8, 3>},  {1, 4, RunMethod<UInt8, 4>},
    {2, 1, RunMethod<UInt16, 1>}, {2, 3, RunMethod<UInt16, 3>}, {2, 4, RunMethod<UInt16, 4>},
};

MethodRunner FindRunner(int bits, int channels) {
  for (const SampleRoute& r : kSampleRoutes)
    if (r.bytes == SampleBytes(bits) && r.channels == channels) return r.run;
  return nullptr;
}

bool Reduces(SInt32 srcW, SInt32 srcH, SInt32 dstW, SInt32 dstH) {
  return dstW > 0 && dstH > 0 && dstW <= srcW && dstH <= srcH;
}

}  // namespace

Size SampleNegotiate(UInt8 mode, int depth, int format, SInt32 srcW, SInt32 srcH, SInt32 dstW,
                     SInt32 dstH, SInt32 blockLines) {
  const int bits = ComponentBits(depth, format);
  if (bits == 0 || (mode != 1 && mode != 2) || !Reduces(srcW, srcH, dstW, dstH) || blockLines < 1)
    return 0;
  return Layout(MethodFor(mode, srcW, dstW), bits, Channels(format), srcW, srcH, dstW, dstH,
                blockLines)
      .total;
}

SInt32 SampleStart(SAMPLESTR* s, UInt8 mode, int depth, int format, SInt32 srcW, SInt32 srcH,
                   SInt32 dstW, SInt32 dstH, SInt32 srcRowBytes, SInt32 dstRowBytes,
                   SInt32 blockLines) {
  if (SampleNegotiate(mode, depth, format, srcW, srcH, dstW, dstH, blockLines) == 0) return 0;
  *s = SAMPLESTR{};
  s->mode = mode;
  s->bits = ComponentBits(depth, format);
  s->format = format;
  s->channels = Channels(format);
  s->srcW = srcW;
  s->srcH = srcH;
  s->dstW = dstW;
  s->dstH = dstH;
  s->srcRowBytes = srcRowBytes;
  s->dstRowBytes = dstRowBytes;
  s->colsToDrop = srcW - dstW;
  s->linesToDrop = srcH - dstH;
  s->blockLines = blockLines;
  s->method = MethodFor(mode, srcW, dstW);
  s->blockFirst = -1;
  s->lastHandled = -1;
  const Sizes z = Layout(SampleMethod(s->method), s->bits, s->channels, srcW, srcH, dstW, dstH,
                         blockLines);
  s->colTable = z.colTable;
  s->rowTable = z.rowTable;
  s->colCounts = z.colCounts;
  s->rowCounts = z.rowCounts;
  s->accumulators = z.accumulators;
  s->workLine = z.workLine;
  s->reduced = z.reduced;
  switch (s->method) {
    case kDrop:
      FillDropTable(Table(s, s->colTable), srcW, s->colsToDrop);
      FillDropTable(Table(s, s->rowTable), srcH, s->linesToDrop);
      break;
    case kAverage:
      FillBoxTables(Table(s, s->colTable), Table(s, s->colCounts), srcW, dstW);
      FillBoxTables(Table(s, s->rowTable), Table(s, s->rowCounts), srcH, dstH);
      std::memset(Area<UInt64>(s, s->accumulators), 0, 8 * Size(dstW) * s->channels);
      break;
    default:
      s->xStep = (SInt64(srcW - 1) * kOne) / dstW;
      s->yStep = (SInt64(srcH - 1) * kOne) / dstH;
      break;
  }
  return 1;
}

// Lines of a block that belong to the image: what is fed past the source
// height is ignored, so no block writes past the destination height.
static SInt32 LinesLeft(const SAMPLESTR* s, UInt32 lines) {
  const SInt64 left = SInt64(s->srcH) - s->consumed;
  return SInt32(SInt64(lines) < left ? SInt64(lines) : left > 0 ? left : 0);
}

void SetBlockStatus(SAMPLESTR* s, const SInt32* rows, SInt32 lines) {
  if (s->method == kInterpolate) return;
  const SInt64 end = SInt64(s->consumed) + lines;
  // Dropped lines lie inside the block; completed destination lines end at
  // its last line at the latest.
  const SInt32 entries = s->method == kDrop ? s->linesToDrop : s->dstH;
  SInt32 k = s->lastHandled + 1;
  const SInt32 first = k;
  while (k < entries && (s->method == kDrop ? rows[k] < end : rows[k] <= end)) ++k;
  s->blockEntries = k - first;
  s->blockFirst = s->blockEntries ? first : -1;
  s->lastHandled = k - 1;
}

SInt32 SampleContinue(SAMPLESTR* s, const UInt8* src, UInt8* dst, UInt32 lines) {
  const SInt32 n = LinesLeft(s, lines);
  if (n == 0) return 0;
  SetBlockStatus(s, Table(s, s->rowTable), n);
  const SInt32 written = FindRunner(s->bits, s->channels)(s, src, dst, n);
  s->consumed += n;
  return written;
}

void SampleFinish(SAMPLESTR*) {}

SInt32 Sample_CaculateNextOutputLines(const SAMPLESTR* s, UInt32 lines) {
  const SInt32 n = LinesLeft(s, lines);
  if (n == 0) return 0;
  const SInt64 end = SInt64(s->consumed) + n;
  // The block status of a copy of the header; the tables are only read.
  SAMPLESTR copy = *s;
  SetBlockStatus(&copy, Table(s, s->rowTable), n);
  switch (s->method) {
    case kDrop: return n - copy.blockEntries;
    case kAverage: return copy.blockEntries;
    default: {
      if (end >= s->srcH) return s->dstH - s->produced;
      // A block of one line only reaches up to its line, exclusive; longer
      // blocks reach their last line inclusive.
      const SInt64 reach = (end - 1) * kOne + (n >= 2 ? 1 : 0);
      SInt64 m = s->produced;
      while (m < s->dstH && m * s->yStep < reach) ++m;
      return SInt32(m - s->produced);
    }
  }
}

}  // namespace pixelmill::interp

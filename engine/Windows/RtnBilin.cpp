// SPDX-License-Identifier: GPL-3.0-or-later
// Bilinear family of the line interpolation: neighbouring lines and samples
// are blended by their distance.
#include "RtnInter.h"
#include "RtnMem.h"

#include <algorithm>

namespace {

// Horizontal up: a phase walks the source in steps of sw per output sample.
template <int W, int C>
void _interpHor(const InterpState* s, UInt8* d, const UInt8* src) {
  // Each output blends prev and cur by phase / dw. With sw = 2, dw = 4 and samples a, b the result
  // is a blend of the extrapolated sample and a, then a, a blend of a and b, and b.
  const UInt32 sw = s->setUp.sw, dw = s->setUp.dw;
  for (int c = 0; c < C; ++c) {
    auto at = [&](UInt32 i) { return GetSample(src, std::size_t(i) * C + c, W); };
    UInt32 idx = 0, cur = at(0), prev = Extrapolate(s, cur, at(sw > 1 ? 1 : 0));
    UInt64 phase = sw;
    for (UInt32 j = 0; j + 1 < dw; ++j) {
      if (dw < phase) {
        idx = std::min(idx + 1, sw - 1);
        phase -= dw;
        prev = cur;
        cur = at(idx);
      }
      PutSample(d, std::size_t(j) * C + c, W, phase == dw ? cur : Blend(prev, cur, phase, dw));
      phase += sw;
    }
    // The last output is pinned to the last source sample, whatever the phase.
    PutSample(d, std::size_t(dw - 1) * C + c, W, at(sw - 1));
  }
}

// Horizontal down: an output wherever the output phase passes the source's.
template <int W, int C>
void _scaleHor(const InterpState* s, UInt8* d, const UInt8* src) {
  const UInt32 sw = s->setUp.sw, dw = s->setUp.dw;
  for (int c = 0; c < C; ++c) {
    auto at = [&](UInt32 i) { return GetSample(src, std::size_t(i) * C + c, W); };
    // With sw = 3 and dw = 2, sample 0 gives no output, sample 1 gives an even blend of 0 and 1,
    // and sample 2 is copied. As long as dw <= sw, at(i - 1) is never reached with i = 0.
    UInt64 a = dw, b = sw;
    UInt32 j = 0;
    for (UInt32 i = 0; i < sw && j < dw; ++i, a += dw) {
      if (a < b) continue;
      PutSample(d, std::size_t(j++) * C + c, W, a == b ? at(i) : Blend(at(i - 1), at(i), dw + b - a, dw));
      b += sw;
    }
  }
}

const HorizontalFamily kBilinear = {
    {{_interpHor<1, 1>, _interpHor<1, 3>}, {_interpHor<2, 1>, _interpHor<2, 3>}},
    {{_scaleHor<1, 1>, _scaleHor<1, 3>}, {_scaleHor<2, 1>, _scaleHor<2, 3>}},
};

// out = blend(previous, current, w, W) per sample, over n samples.
void verticalBlend(const InterpState* s, UInt8* out, const UInt8* prev, const UInt8* cur, UInt32 n, UInt64 w,
                   UInt64 W) {
  const int width = SampleWidth(s);
  for (UInt32 i = 0; i < n; ++i)
    PutSample(out, i, width, w == W ? GetSample(cur, i, width) : Blend(GetSample(prev, i, width), GetSample(cur, i, width), w, W));
}

// Writes lines until the output is full or the input runs out, blending vertically at source width
// before scaling across. Returns -1 if source lines are left over, otherwise 0. *produced must
// start at zero, since it also indexes the output.
int bilinearInterpolate(InterpState* s, UInt8* out, UInt32 wanted, const UInt8* src, UInt32 given, UInt32* consumed,
                        UInt32* produced) {
  const InterpSetUp& u = s->setUp;
  if (s->outRemaining == 1) {
    ScaleLine(s, out, src);
    *consumed = *produced = 1;
    return 0;
  }
  if (s->firstLine) {
    FirstPreviousLine(s, src, given);
    s->phaseA = SInt64(u.sh);
    s->firstLine = 0;
  }
  const std::size_t srcLine = std::size_t(SourceSamples(s)) * SampleWidth(s);
  UInt32 ci = 0;
  while (*produced < wanted && ci < given) {
    const UInt8* cur = src + std::size_t(ci) * u.srcBytes;
    verticalBlend(s, s->work, s->previous, cur, SourceSamples(s), UInt64(s->phaseA), u.dh);  // verticalInterp
    ScaleLine(s, out + std::size_t(*produced) * u.dstBytes, s->work);
    ++*produced;
    s->phaseA += SInt64(u.sh);
    if (UInt64(s->phaseA) > u.dh) {
      s->phaseA -= SInt64(u.dh);
      // The last source line is never consumed, so it stays current for the output lines still to
      // come.
      if (s->remaining > 1) {
        std::copy(cur, cur + srcLine, s->previous);
        --s->remaining;
        ++ci;
      }
    }
  }
  *consumed = ci;
  return ci < given ? -1 : 0;
}

int bilinearScale(InterpState* s, UInt8* out, UInt32 wanted, const UInt8* src, UInt32 given, UInt32* consumed,
                  UInt32* produced) {
  const InterpSetUp& u = s->setUp;
  if (s->firstLine) {
    s->phaseA = SInt64(u.sh);
    s->phaseB = SInt64(u.dh);
    s->firstLine = 0;
  }
  const UInt32 outSamples = u.dw * UInt32(Channels(s));
  UInt32 ci = 0;
  for (; ci < given; ++ci) {
    const UInt8* line = src + std::size_t(ci) * u.srcBytes;
    if (s->phaseB >= s->phaseA) {
      // Stopping before the phases move lets the same source line be offered again in the next
      // call.
      if (*produced == wanted) break;
      ScaleLine(s, s->work, line);
      const UInt64 w = u.dh + UInt64(s->phaseA - s->phaseB);
      verticalBlend(s, out + std::size_t(*produced) * u.dstBytes, s->previous, s->work, outSamples, w, u.dh);  // verticalScale
      ++*produced;
      s->phaseA += SInt64(u.sh);
    }
    s->phaseB += SInt64(u.dh);
    // Stores a line only if the next one will produce output, which spares scaling lines that no
    // blend needs.
    if (s->phaseB >= s->phaseA) ScaleLine(s, s->previous, line);
    --s->remaining;
  }
  *consumed = ci;
  return 0;
}

}  // namespace

void BilinearInterpPrologue(InterpState* s) {
  ChooseRoutines(s, kBilinear, bilinearInterpolate, bilinearScale);
}

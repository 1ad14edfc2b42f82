// SPDX-License-Identifier: GPL-3.0-or-later
// Linear family of the line interpolation: samples and lines are repeated
// in groups with evenly blended steps between them, or dropped evenly.
#include "RtnInter.h"
#include "RtnMem.h"

#include <algorithm>
#include <cstring>

namespace {

// (previous × (g + 1 − k) + current × k) / (g + 1)
UInt32 Step(UInt32 prev, UInt32 cur, UInt64 k, UInt64 g) { return UInt32((prev * (g + 1 - k) + cur * k) / (g + 1)); }

// Horizontal up: each source sample yields g blended samples, then itself,
// g = (dw − sw + r) / sw with the remainder r carried to the next sample.
// Every sample of a pixel has the same groups, so the pixel is the unit and
// a run of pixels whose groups blend nothing is copied whole; g and r are
// stepped by the whole and the remainder of (dw − sw) / sw, as a division
// per sample costs more than the rest of the routine together.
template <int W, int C>
void _linearInterpHor(const InterpState* s, UInt8* d, const UInt8* src) {
  const UInt32 sw = s->setUp.sw, dw = s->setUp.dw;
  const UInt32 whole = (dw - sw) / sw, part = (dw - sw) % sw;
  constexpr std::size_t kPixel = std::size_t(C) * W;
  auto at = [&](UInt32 i, int c) { return GetSample(src, std::size_t(i) * C + c, W); };
  UInt32 prev[C];
  for (int c = 0; c < C; ++c) prev[c] = Extrapolate(s, at(0, c), at(sw > 1 ? 1 : 0, c));
  UInt32 r = 0, j = 0;
  for (UInt32 i = 0; i < sw && j < dw;) {
    if (whole == 0 && r + part < sw) {
      // The pixels before the remainder next reaches sw, r + n·part < sw
      // (dw > sw, so part is not 0 where whole is).
      const UInt32 n = std::min({(sw - 1 - r) / part, sw - i, dw - j});
      std::memcpy(d + j * kPixel, src + i * kPixel, n * kPixel);
      r += n * part;
      i += n;
      j += n;
      for (int c = 0; c < C; ++c) prev[c] = at(i - 1, c);
      continue;
    }
    UInt32 g = whole;
    r += part;
    if (r >= sw) {
      r -= sw;
      ++g;
    }
    const UInt32 first = j;
    for (int c = 0; c < C; ++c) {
      const UInt32 cur = at(i, c);
      j = first;
      for (UInt32 k = 1; k <= g && j < dw; ++k) PutSample(d, std::size_t(j++) * C + c, W, Step(prev[c], cur, k, g));
      if (j < dw) PutSample(d, std::size_t(j++) * C + c, W, cur);
      prev[c] = cur;
    }
    ++i;
  }
}

// Accumulator stepping: true when the unit at this step is kept.
bool Keep(SInt64* acc, UInt32 source, UInt32 output) {
  if (*acc >= SInt64(source)) *acc -= source;
  const bool keep = *acc < SInt64(output);
  *acc += output;
  return keep;
}

// Horizontal down: samples are kept evenly, the rest dropped.
template <int W, int C>
void _linearScaleHor(const InterpState* s, UInt8* d, const UInt8* src) {
  const UInt32 sw = s->setUp.sw, dw = s->setUp.dw;
  SInt64 acc = dw;
  for (UInt32 i = 0, j = 0; i < sw && j < dw; ++i)
    if (Keep(&acc, sw, dw)) {
      for (int c = 0; c < C; ++c) PutSample(d, std::size_t(j) * C + c, W, GetSample(src, std::size_t(i) * C + c, W));
      ++j;
    }
}

const HorizontalFamily kLinear = {
    {{_linearInterpHor<1, 1>, _linearInterpHor<1, 3>}, {_linearInterpHor<2, 1>, _linearInterpHor<2, 3>}},
    {{_linearScaleHor<1, 1>, _linearScaleHor<1, 3>}, {_linearScaleHor<2, 1>, _linearScaleHor<2, 3>}},
};

int linearInterpolate(InterpState* s, UInt8* out, UInt32 wanted, const UInt8* src, UInt32 given, UInt32* consumed,
                      UInt32* produced) {
  const InterpSetUp& u = s->setUp;
  if (s->firstLine) {
    FirstPreviousLine(s, src, given);
    s->firstLine = 0;
  }
  const int width = SampleWidth(s);
  const UInt32 n = SourceSamples(s);
  UInt32 ci = 0;
  while (ci < given && *produced < wanted) {
    if (s->step == 0) {  // a new group for this source line
      const UInt32 t = u.dh - u.sh + UInt32(s->group);
      s->extra = SInt32(t / u.sh);
      s->group = SInt32(t % u.sh);
      s->step = 1;
    }
    const UInt8* cur = src + std::size_t(ci) * u.srcBytes;
    UInt8* o = out + std::size_t(*produced) * u.dstBytes;
    if (s->step <= s->extra) {
      for (UInt32 i = 0; i < n; ++i)
        PutSample(s->work, i, width, Step(GetSample(s->previous, i, width), GetSample(cur, i, width), UInt32(s->step), UInt32(s->extra)));
      ScaleLine(s, o, s->work);
      ++s->step;
    } else {
      ScaleLine(s, o, cur);
      std::copy(cur, cur + std::size_t(n) * width, s->previous);
      s->step = 0;
      --s->remaining;
      ++ci;
    }
    ++*produced;
  }
  *consumed = ci;
  return s->step ? -1 : 0;
}

int linearScale(InterpState* s, UInt8* out, UInt32 wanted, const UInt8* src, UInt32 given, UInt32* consumed,
                UInt32* produced) {
  const InterpSetUp& u = s->setUp;
  if (s->firstLine) {
    s->phaseA = u.dh;
    s->firstLine = 0;
  }
  UInt32 ci = 0;
  for (; ci < given; ++ci) {
    SInt64 acc = s->phaseA;
    const bool keep = Keep(&acc, u.sh, u.dh);
    if (keep && *produced == wanted) break;
    s->phaseA = acc;
    if (keep) ScaleLine(s, out + std::size_t((*produced)++) * u.dstBytes, src + std::size_t(ci) * u.srcBytes);
    --s->remaining;
  }
  *consumed = ci;
  return 0;
}

}  // namespace

void LinearInterpPrologue(InterpState* s) {
  ChooseRoutines(s, kLinear, linearInterpolate, linearScale);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Band conversions of the indexed-colour job: nearest colour, ordered
// pattern and serpentine Floyd and Steinberg diffusion in 16.16 fixed
// point, over the tables CH_Start left in the work area.
#include <pixelmill/IndexedColor.h>

#include <pixelmill/HalftonePattern.h>
#include <pixelmill/Palette.h>

#include "IndexedColorLayout.h"

#include <cstdlib>

using namespace indexed;
using pixelmill::RowAt;

namespace {

unsigned char* Bytes(Ptr work) { return reinterpret_cast<unsigned char*>(work); }

// A uniform palette's cube: levels per channel from the bounds, and the
// index weight of each channel (red outermost, blue innermost).
struct Cube {
  int low[3], high[3], step[3], levels[3], weight[3];
};
Cube ReadCube(const unsigned char* w) {
  Cube c;
  for (int ch = 0; ch < 3; ++ch) {
    c.low[ch] = Get16(w, kBounds + 4 * ch);
    c.high[ch] = Get16(w, kBounds + 4 * ch + 2);
    c.step[ch] = Get16(w, kSteps + 2 * ch);
    c.levels[ch] = c.step[ch] ? (c.high[ch] - c.low[ch] + 1) / c.step[ch] + 1 : 1;
  }
  c.weight[2] = 1;
  c.weight[1] = c.levels[2];
  c.weight[0] = c.levels[1] * c.levels[2];
  return c;
}

// Every pixel of the band through `index(row pixel, x, y)`.
template <class Index>
void ForEachPixel(const IMAGEBUF& src, IMAGEBUF& dst, Index index) {
  for (SInt32 y = 0; y < src.height; ++y) {
    const unsigned char* in = RowAt(src, 0, y);
    unsigned char* out = RowAt(dst, 0, y);
    for (SInt32 x = 0; x < src.width; ++x, in += 3) out[x] = UInt8(index(in, x, y));
  }
}

// The error of one pixel's three channels and the index it chose.
struct Choice {
  int index;
  int error[3];
};

// Uniform palette: round up one level when the excess passes half a step.
struct UniformChoice {
  const unsigned char* excess;
  const unsigned char* base;
  Cube cube;
  Choice operator()(const int c[3]) const {
    Choice r{0, {}};
    for (int ch = 0; ch < 3; ++ch) {
      const int e = excess[ch * kTable + c[ch]];
      int level = base[ch * kTable + c[ch]];
      if (e > cube.step[ch] / 2) {
        ++level;
        r.error[ch] = -(cube.step[ch] - e);
      } else {
        r.error[ch] = e;
      }
      r.index += level * cube.weight[ch];
    }
    return r;
  }
};

// Adaptive palette: the lookup's entry, the error against its colour.
struct AdaptiveChoice {
  const unsigned char* lookup;
  const unsigned char* quantised;
  Choice operator()(const int c[3]) const {
    Choice r{lookup[2 * BinOf(c[0], c[1], c[2])], {}};
    for (int ch = 0; ch < 3; ++ch) r.error[ch] = c[ch] - quantised[ch * kTable + r.index];
    return r;
  }
};

// Serpentine diffusion: even band rows run left to right, odd ones right
// to left; the two error rows swap after every row and `rowCount` carries
// which is current from band to band.
template <class Choose>
void Diffuse(const IMAGEBUF& src, IMAGEBUF& dst, unsigned char* w, SInt16 paletteType,
             const Choose& choose) {
  const DiffusionParts parts = DiffusionLayout(paletteType);
  const SInt32 width = src.width;
  SInt32* rows[2] = {reinterpret_cast<SInt32*>(w + parts.errorRows),
                     reinterpret_cast<SInt32*>(w + parts.errorRows) + 3 * Size(width)};
  const SInt32* w7 = Weights(w, parts.weights, 0);
  const SInt32* w5 = Weights(w, parts.weights, 1);
  const SInt32* w3 = Weights(w, parts.weights, 2);
  const SInt32* w1 = Weights(w, parts.weights, 3);
  UInt16 rowCount = Get16(w, parts.rowCount);
  for (SInt32 y = 0; y < src.height; ++y, ++rowCount) {
    SInt32* cur = rows[rowCount & 1];
    SInt32* next = rows[(rowCount & 1) ^ 1];
    const unsigned char* in = RowAt(src, 0, y);
    unsigned char* out = RowAt(dst, 0, y);
    const int dir = y % 2 ? -1 : 1;
    for (SInt32 k = 0; k < width; ++k) {
      const SInt32 x = dir > 0 ? k : width - 1 - k;
      SInt32* cell = cur + 3 * x;
      int c[3];
      for (int ch = 0; ch < 3; ++ch) {
        c[ch] = pixelmill::ClampTo(in[3 * x + ch] + int(SInt8(cell[ch] >> 16)), 0, 255);
        cell[ch] = 0;
      }
      const Choice q = choose(c);
      out[x] = UInt8(q.index);
      const bool ahead = k < width - 1, behind = k > 0;
      for (int ch = 0; ch < 3; ++ch) {
        const int e = q.error[ch];
        if (e == 0) continue;
        const int m = std::abs(e);
        const SInt32 s = e < 0 ? -1 : 1;
        SInt32* below = next + 3 * x + ch;
        *below += s * w5[m];
        if (ahead) {
          cell[3 * dir + ch] += s * w7[m];
          below[3 * dir] += s * w1[m];
        }
        if (behind) below[-3 * dir] += s * w3[m];
      }
    }
  }
  Put16(w, parts.rowCount, rowCount);
}

}  // namespace

SInt16 DitherNoneUniform(SInt16, const unsigned char*, const IMAGEBUF* src, IMAGEBUF* dst,
                         Ptr work) {
  const Cube cube = ReadCube(Bytes(work));
  int part[3][256];  // each channel's share of the index, by value
  for (int ch = 0; ch < 3; ++ch)
    for (int v = 0; v < 256; ++v) {
      int level = 0;
      if (v >= cube.high[ch]) level = cube.levels[ch] - 1;
      else if (v > cube.low[ch] && cube.step[ch])
        level = (v + cube.step[ch] / 2 - cube.low[ch]) / cube.step[ch];
      part[ch][v] = level * cube.weight[ch];
    }
  ForEachPixel(*src, *dst, [&](const unsigned char* p, SInt32, SInt32) {
    return part[0][p[0]] + part[1][p[1]] + part[2][p[2]];
  });
  return 1;
}

SInt16 DitherNoneAdaptive(SInt16, const unsigned char*, const IMAGEBUF* src, IMAGEBUF* dst,
                          Ptr work) {
  const unsigned char* lookup = Bytes(work) + kLookup;
  ForEachPixel(*src, *dst, [&](const unsigned char* p, SInt32, SInt32) {
    return lookup[2 * BinOf(p[0], p[1], p[2])];
  });
  return 1;
}

SInt16 DitherPattern(SInt16, const unsigned char*, const IMAGEBUF* src, IMAGEBUF* dst, SInt16,
                     Ptr work) {
  const unsigned char* w = Bytes(work);
  const Cube cube = ReadCube(w);
  ForEachPixel(*src, *dst, [&](const unsigned char* p, SInt32 x, SInt32 y) {
    const int cell = (y % 8) * 8 + x % 8;
    int index = 0;
    for (int ch = 0; ch < 3; ++ch) {
      const int v = p[ch];
      const int up = w[kPatternExcess + ch * kTable + v] > w[kPatterns + ch * kPatternCells + cell];
      index += (w[kPatternBase + ch * kTable + v] + up) * cube.weight[ch];
    }
    return index;
  });
  return 1;
}

SInt16 DitherDiffusionUniform(SInt16, const unsigned char*, const IMAGEBUF* src, IMAGEBUF* dst,
                              Ptr work) {
  unsigned char* w = Bytes(work);
  Diffuse(*src, *dst, w, kPaletteUniform,
          UniformChoice{w + kUniformExcess, w + kUniformBase, ReadCube(w)});
  return 1;
}

SInt16 DitherDiffusionAdaptive(SInt16, const unsigned char*, const IMAGEBUF* src, IMAGEBUF* dst,
                               Ptr work) {
  unsigned char* w = Bytes(work);
  Diffuse(*src, *dst, w, kPaletteAdaptive, AdaptiveChoice{w + kLookup, w + kQuantised});
  return 1;
}

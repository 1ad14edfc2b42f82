// SPDX-License-Identifier: GPL-3.0-or-later
// Three-sample test images (Lab, LCH and the like) with pixel access by
// sample width, and owned Lab/LCH table buffers, for the LCH tests.
#pragma once

#include <pixelmill/LabLch.h>

#include <array>
#include <vector>

#include "../../buffers/tests/BufferFixture.h"

namespace lchtest {

using buffertest::OwnedBuf;
using Pixel = std::array<UInt32, 3>;

// A w x h image of three-sample pixels with rows padded past their pixels.
inline OwnedBuf MakeImage(SInt16 depth, SInt16 format, SInt32 w, SInt32 h) {
  return buffertest::MakeBuf(depth, format, w, h);
}

inline unsigned char* PixelPtr(const IMAGEBUF& b, SInt32 x, SInt32 y) {
  const Size bytes = b.depth > 24 ? 6 : 3;
  return reinterpret_cast<unsigned char*>(b.planes[0]) + Size(y) * b.rowBytes + x * bytes;
}

inline Pixel Get(const IMAGEBUF& b, SInt32 x, SInt32 y) {
  const unsigned char* p = PixelPtr(b, x, y);
  if (b.depth <= 24) return {p[0], p[1], p[2]};
  return {buffertest::Word(p), buffertest::Word(p + 2), buffertest::Word(p + 4)};
}

inline void Put(const IMAGEBUF& b, SInt32 x, SInt32 y, const Pixel& v) {
  unsigned char* p = PixelPtr(b, x, y);
  for (int c = 0; c < 3; ++c) {
    if (b.depth <= 24)
      p[c] = UInt8(v[c]);
    else
      buffertest::PutWord(p + 2 * c, UInt16(v[c]));
  }
}

inline void Fill(const IMAGEBUF& b, const Pixel& v) {
  for (SInt32 y = 0; y < b.height; ++y)
    for (SInt32 x = 0; x < b.width; ++x) Put(b, x, y, v);
}

// Every pixel set from a seeded generator, each sample within `bits`.
inline void FillRandom(const IMAGEBUF& b, int bits, unsigned seed) {
  std::mt19937 gen(seed);
  const UInt32 mask = (UInt32(1) << bits) - 1;
  for (SInt32 y = 0; y < b.height; ++y)
    for (SInt32 x = 0; x < b.width; ++x) {
      const UInt32 L = UInt32(gen()) & mask, u = UInt32(gen()) & mask, v = UInt32(gen()) & mask;
      Put(b, x, y, {L, u, v});
    }
}

// A one-row image holding the given pixels.
inline OwnedBuf Row(SInt16 depth, SInt16 format, const std::vector<Pixel>& pixels) {
  OwnedBuf b = MakeImage(depth, format, SInt32(pixels.size()), 1);
  for (std::size_t x = 0; x < pixels.size(); ++x) Put(*b, SInt32(x), 0, pixels[x]);
  return b;
}

// Prepared table buffers for `bits`.
struct Tables {
  std::vector<unsigned char> lab2lch, lch2lab;
  explicit Tables(SInt16 bits)
      : lab2lch(std::size_t(GetLab2LCHBufferSize(bits))),
        lch2lab(std::size_t(GetLCH2LabBufferSize(bits))) {
    LCH_PrepareLab2LCHBuffer(bits, UInt32(lab2lch.size()), lab2lch.data());
    LCH_PrepareLCH2LabBuffer(bits, UInt32(lch2lab.size()), lch2lab.data());
  }
};

}  // namespace lchtest

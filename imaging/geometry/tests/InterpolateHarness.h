// SPDX-License-Identifier: GPL-3.0-or-later
// Runs interpolation jobs band by band over images held in vectors, and
// checks on every band that the prediction equals what the band wrote.
#pragma once

#include <pixelmill/Interpolate.h>
#include <toolbox/Memory.h>

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace interptest {

struct Layout {
  SInt16 depth, format;
  int channels, sampleBytes, bits;
};
constexpr Layout kGray8{8, 0, 1, 1, 8}, kGray12{12, 0, 1, 2, 12}, kCrgb24{24, 1, 3, 1, 8},
    kCrgb48{48, 1, 3, 2, 16}, k0rgb32{32, 2, 4, 1, 8}, kCrgb30{30, 1, 3, 2, 10};

// An image whose rows are packed samples plus `pad` bytes.
struct Image {
  Layout l;
  SInt32 w, h;
  SInt32 rowBytes;
  std::vector<UInt8> data;

  Image(Layout layout, SInt32 width, SInt32 height, SInt32 pad = 3)
      : l(layout), w(width), h(height),
        rowBytes(width * layout.channels * layout.sampleBytes + pad),
        data(std::size_t(rowBytes) * height) {}
  IMAGEBUF Buf() const {
    IMAGEBUF b{};
    b.depth = l.depth;
    b.format = l.format;
    b.rowBytes = rowBytes;
    b.width = w;
    b.height = h;
    return b;
  }
  SInt32 RowSamples() const { return w * l.channels; }
  UInt32 Sample(SInt32 x, SInt32 y, int c) const {
    const UInt8* p = &data[std::size_t(y) * rowBytes] + (std::size_t(x) * l.channels + c) * l.sampleBytes;
    if (l.sampleBytes == 1) return *p;
    UInt16 v;
    std::memcpy(&v, p, 2);
    return v;
  }
  void SetSample(SInt32 x, SInt32 y, int c, UInt32 v) {
    UInt8* p = &data[std::size_t(y) * rowBytes] + (std::size_t(x) * l.channels + c) * l.sampleBytes;
    if (l.sampleBytes == 1) {
      *p = UInt8(v);
    } else {
      const UInt16 s = UInt16(v);
      std::memcpy(p, &s, 2);
    }
  }
  void Noise(unsigned seed) {
    std::mt19937 gen(seed);
    for (SInt32 y = 0; y < h; ++y)
      for (SInt32 x = 0; x < w; ++x)
        for (int c = 0; c < l.channels; ++c) SetSample(x, y, c, gen() & ((1u << l.bits) - 1));
  }
};

// Destination rows as packed samples (row padding left out).
using Rows = std::vector<std::vector<UInt8>>;

struct HandleOwner {
  Handle h;
  ~HandleOwner() {
    if (h) DisposeHandle(h);
  }
};

// Runs the whole job with the given band sizes (repeated until the source
// is fed), negotiated for the largest band. Fails the test on any refusal
// or on a band whose prediction differs from its result.
inline Rows RunJob(UInt16 mode, const Image& src, SInt32 dstW, SInt32 dstH,
                   const std::vector<UInt32>& bands) {
  Rows out;
  UInt32 most = 0;
  for (UInt32 b : bands) most = b > most ? b : most;
  const IMAGEBUF s = src.Buf();
  Image dstShape(src.l, dstW, dstH);
  const IMAGEBUF d = dstShape.Buf();
  const SInt32 size = IP_InterpolateNegotiate(mode, &s, &d, most);
  EXPECT_GT(size, 0);
  if (size <= 0) return out;
  HandleOwner work{NewHandle(size)};
  EXPECT_EQ(1, IP_InterpolateStart(work.h, mode, &s, &d));
  const std::size_t dstRowBytes = std::size_t(d.rowBytes);
  const std::size_t packed = std::size_t(dstW) * src.l.channels * src.l.sampleBytes;
  SInt32 fed = 0;
  for (std::size_t i = 0; fed < src.h; ++i) {
    UInt32 n = bands[i % bands.size()];
    if (SInt32(n) > src.h - fed) n = UInt32(src.h - fed);
    const SInt32 predicted = IP_CaculateNextOutputLines(work.h, n);
    // Room for the reduced lines of mixed jobs as well as the output.
    std::vector<UInt8> scratch((std::size_t(predicted) + n + 2) *
                               std::max<std::size_t>(dstRowBytes, std::size_t(s.rowBytes)));
    const SInt32 got = IP_InterpolateBits(work.h, &src.data[std::size_t(fed) * s.rowBytes],
                                          scratch.data(), n);
    EXPECT_EQ(predicted, got) << "band at line " << fed;
    if (got < 0) return out;
    for (SInt32 r = 0; r < got; ++r)
      out.emplace_back(scratch.begin() + std::ptrdiff_t(r * dstRowBytes),
                       scratch.begin() + std::ptrdiff_t(r * dstRowBytes + packed));
    fed += SInt32(n);
  }
  IP_InterpolateFinish(work.h);
  EXPECT_EQ(std::size_t(dstH), out.size());
  return out;
}

// Sample c of pixel x of a packed row.
inline UInt32 RowSample(const std::vector<UInt8>& row, const Layout& l, SInt32 x, int c) {
  const UInt8* p = row.data() + (std::size_t(x) * l.channels + c) * l.sampleBytes;
  if (l.sampleBytes == 1) return *p;
  UInt16 v;
  std::memcpy(&v, p, 2);
  return v;
}

}  // namespace interptest

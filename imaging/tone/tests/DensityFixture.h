// SPDX-License-Identifier: GPL-3.0-or-later
// References made from small correction tables written by the test, and
// buffers of known samples, for the density and automatic-level tests.
#pragma once

#include <pixelmill/DensityCorrection.h>
#include <pixelmill/ImageBuf.h>
#include <testsupport/DensityTable.h>

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

namespace densitytest {

using testsupport::DensityPoint;
using testsupport::DensityTable;

struct RefDeleter {
  void operator()(DCRef ref) const { IPDCUnsetup(ref); }
};
using OwnedRef = std::unique_ptr<std::remove_pointer_t<DCRef>, RefDeleter>;

// IPDCSetup over the table file's bytes, as the table manager hands them on.
inline OwnedRef MakeRef(const std::string& bytes, UInt16 method) {
  return OwnedRef(IPDCSetup(reinterpret_cast<const DCTFileHeader*>(bytes.data()),
                            reinterpret_cast<const DC_DATA*>(bytes.data() + kDCTFileHeaderSize),
                            method));
}
inline OwnedRef MakeRef(const DensityTable& t, UInt16 method) {
  return MakeRef(testsupport::DensityTableBytes(t), method);
}

// A point with the same raw and corrected level (and density) in every channel.
inline DensityPoint Grey(UInt16 raw, UInt16 corrected, UInt16 density = 0) {
  DensityPoint p;
  for (int c = 0; c < 3; ++c) {
    p.raw[c] = raw;
    p.corrected[c] = corrected;
    p.density[c] = density;
  }
  return p;
}

// A table whose polynomial and points are all the identity.
inline DensityTable IdentityTable(SInt16 depth, std::initializer_list<UInt16> raws) {
  DensityTable t;
  t.depth = depth;
  t.SetLinear(0, 1);
  for (UInt16 r : raws) t.points.push_back(Grey(r, r));
  return t;
}

// Three channels measured differently, red the darkest and blue the
// brightest, for method 3 or 4.
inline DensityTable ChannelTable() {
  DensityTable t;
  t.depth = 16;
  t.points = {Grey(60000, 60000), Grey(1000, 1000)};
  const UInt16 bright[3] = {900, 600, 500}, dark[3] = {20000, 18000, 16000};
  for (int c = 0; c < 3; ++c) {
    t.points[0].density[c] = bright[c];
    t.points[1].density[c] = dark[c];
  }
  return t;
}

struct BufDeleter {
  void operator()(IMAGEBUF* b) const { DisposImageBuf(b); }
};
using OwnedBuf = std::unique_ptr<IMAGEBUF, BufDeleter>;

// A w x h buffer whose pixels all hold `samples` (in host order, words for
// samples deeper than 8 bits), rows padded so a read past a row would show.
inline OwnedBuf FlatBuf(SInt16 depth, SInt16 format, SInt32 w, SInt32 h,
                        std::initializer_list<UInt16> samples, int sampleBytes) {
  OwnedBuf b(NewImageBuf(depth, format, kRowBytesRequest4, w, h));
  if (!b) return b;
  std::memset(b->planes[0], 0xEE, std::size_t(b->rowBytes) * std::size_t(h));
  for (SInt32 y = 0; y < h; ++y) {
    unsigned char* p = reinterpret_cast<unsigned char*>(b->planes[0]) + Size(y) * b->rowBytes;
    for (SInt32 x = 0; x < w; ++x)
      for (UInt16 s : samples) {
        if (sampleBytes == 1) {
          *p = static_cast<unsigned char>(s);
        } else {
          std::memcpy(p, &s, 2);
        }
        p += sampleBytes;
      }
  }
  return b;
}

// Sample i of pixel (x, y) of a single-plane buffer.
template <class S>
inline void SetSample(IMAGEBUF& b, SInt32 x, SInt32 y, int perPixel, int i, S v) {
  unsigned char* p = reinterpret_cast<unsigned char*>(b.planes[0]) + Size(y) * b.rowBytes +
                     (Size(x) * perPixel + i) * Size(sizeof(S));
  std::memcpy(p, &v, sizeof v);
}

}  // namespace densitytest

// Test buffers: owned image buffers filled with reproducible noise, plane
// snapshots, and host-order sample access, for the pixel-operation tests.
#pragma once

#include <pixelmill/ImageBuf.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace buffertest {

struct BufDeleter {
  void operator()(IMAGEBUF* b) const { DisposImageBuf(b); }
};
using OwnedBuf = std::unique_ptr<IMAGEBUF, BufDeleter>;

inline int PlaneCount(const IMAGEBUF& b) { return b.depth == 24 && b.format == 0 ? 3 : 1; }

// A w x h buffer with rows rounded up to 4 bytes plus `slack` spare bytes,
// so that writes past a row's pixels would show.
inline OwnedBuf MakeBuf(SInt16 depth, SInt16 format, SInt32 w, SInt32 h, SInt32 slack = 3) {
  OwnedBuf probe(NewImageBuf(depth, format, kRowBytesRequest4, w, h));
  if (!probe) return probe;
  return OwnedBuf(NewImageBuf(depth, format, probe->rowBytes + slack, w, h));
}

// Every byte of every plane (padding included) from a seeded generator.
inline void FillNoise(IMAGEBUF& b, unsigned seed) {
  std::mt19937 gen(seed);
  for (int p = 0; p < PlaneCount(b); ++p)
    for (Size i = 0; i < Size(b.rowBytes) * b.height; ++i) b.planes[p][i] = char(gen());
}

// Copies of every plane's bytes.
using Snapshot = std::vector<std::vector<unsigned char>>;
inline Snapshot Snap(const IMAGEBUF& b) {
  Snapshot s;
  for (int p = 0; p < PlaneCount(b); ++p) {
    const auto* d = reinterpret_cast<const unsigned char*>(b.planes[p]);
    s.emplace_back(d, d + Size(b.rowBytes) * b.height);
  }
  return s;
}

inline unsigned char* At(const IMAGEBUF& b, int plane, Size offset) {
  return reinterpret_cast<unsigned char*>(b.planes[plane]) + offset;
}
inline UInt16 Word(const unsigned char* p) {
  UInt16 v;
  std::memcpy(&v, p, 2);
  return v;
}
inline void PutWord(unsigned char* p, UInt16 v) { std::memcpy(p, &v, 2); }

// Bit x of row y of a bilevel buffer (leftmost pixel in the top bit).
inline int Bit(const unsigned char* plane, Size rowBytes, SInt32 x, SInt32 y) {
  return (plane[y * rowBytes + x / 8] >> (7 - x % 8)) & 1;
}

// Fails the test at the first byte of any plane that differs, naming it.
inline void ExpectSameBytes(const Snapshot& want, const IMAGEBUF& b) {
  const Snapshot got = Snap(b);
  ASSERT_EQ(want.size(), got.size());
  for (std::size_t p = 0; p < want.size(); ++p)
    for (std::size_t i = 0; i < want[p].size(); ++i)
      if (want[p][i] != got[p][i]) {
        ADD_FAILURE() << "plane " << p << " byte " << i << " (row " << i / b.rowBytes << ", byte "
                      << i % b.rowBytes << "): want " << int(want[p][i]) << ", got "
                      << int(got[p][i]);
        return;
      }
}

}  // namespace buffertest

// SPDX-License-Identifier: GPL-3.0-or-later
// Test buffers: owned image buffers filled with reproducible noise, plane
// snapshots, and host-order sample access, for the pixel-operation tests;
// and a fixture that checks a test leaves no Memory Manager block behind.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <toolbox/Memory.h>

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <random>
#include <vector>

namespace buffertest {

// A test whose Memory Manager blocks are counted: it fails when the test
// leaves any behind, and lifts a memory limit the test set.
class MemoryAccounting : public ::testing::Test {
 protected:
  void SetUp() override { baseline_ = TBBytesInUse(); }
  void TearDown() override {
    TBSetMemoryLimit(0);
    EXPECT_EQ(TBBytesInUse(), baseline_) << "blocks left behind";
  }
  Size baseline_ = 0;
};

struct BufDeleter {
  void operator()(IMAGEBUF* b) const { DisposImageBuf(b); }
};
using OwnedBuf = std::unique_ptr<IMAGEBUF, BufDeleter>;

inline int PlaneCount(const IMAGEBUF& b) { return b.depth == 24 && b.format == 0 ? 3 : 1; }

// The byte every plane of a new test buffer starts as.
constexpr unsigned char kFreshByte = 0xA5;

// A w x h buffer with rows rounded up to 4 bytes plus `slack` spare bytes,
// so that writes past a row's pixels would show. Every byte starts as
// kFreshByte: the Memory Manager hands out uninitialised blocks, and two
// buffers whose whole bytes a test compares must agree where nothing wrote.
inline OwnedBuf MakeBuf(SInt16 depth, SInt16 format, SInt32 w, SInt32 h, SInt32 slack = 3) {
  OwnedBuf probe(NewImageBuf(depth, format, kRowBytesRequest4, w, h));
  if (!probe) return probe;
  OwnedBuf b(NewImageBuf(depth, format, probe->rowBytes + slack, w, h));
  if (b)
    for (int p = 0; p < PlaneCount(*b); ++p)
      std::memset(b->planes[p], kFreshByte, std::size_t(Size(b->rowBytes) * b->height));
  return b;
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

// ---- Refusals shared by the pixel operations ---------------------------------

struct DepthFormat {
  SInt16 depth;
  SInt16 format;
};

// Fails unless `op(buffer)` refuses a small buffer of each layout and leaves
// its bytes as they were.
template <class Op>
void ExpectRefusesLayouts(std::initializer_list<DepthFormat> refused, Op op) {
  for (const DepthFormat& l : refused) {
    OwnedBuf b = MakeBuf(l.depth, l.format, 6, 2);
    ASSERT_TRUE(b) << l.depth << "/" << l.format;
    FillNoise(*b, 1);
    const Snapshot before = Snap(*b);
    EXPECT_EQ(0, op(b.get())) << l.depth << "/" << l.format;
    ExpectSameBytes(before, *b);
  }
}

// Fails unless `op(buffer, rect)`, an operation on one 5 x 3 buffer of the
// layout, refuses every rectangle that reaches outside it or is inverted,
// and writes nothing.
template <class Op>
void ExpectRefusesRectsOutside(DepthFormat l, Op op) {
  const LONGRECT outside[] = {{-1, 0, 3, 2}, {0, -1, 3, 2}, {2, 0, 6, 2}, {0, 1, 3, 4}, {3, 0, 2, 2}};
  for (const LONGRECT& r : outside) {
    OwnedBuf b = MakeBuf(l.depth, l.format, 5, 3);
    FillNoise(*b, 4);
    const Snapshot before = Snap(*b);
    EXPECT_EQ(0, op(b.get(), &r)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    ExpectSameBytes(before, *b);
  }
}

// Fails unless `op(src, dst, srcRect, dstRect)`, an operation from a 6 x 4
// buffer into a 4 x 4 one of the same layout, refuses every block that one
// of the two does not hold, and writes nothing.
template <class Op>
void ExpectRefusesBlocksOutside(DepthFormat l, Op op) {
  OwnedBuf src = MakeBuf(l.depth, l.format, 6, 4), dst = MakeBuf(l.depth, l.format, 4, 4);
  FillNoise(*src, 1);
  FillNoise(*dst, 2);
  const Snapshot before = Snap(*dst);
  const LONGRECT wide{0, 0, 6, 2}, negative{-1, 0, 2, 2}, low{0, 3, 2, 5}, fits{0, 0, 3, 2};
  const LONGRECT at{2, 0, 2, 0};
  const struct {
    const char* why;
    const LONGRECT* srcRect;
    const LONGRECT* dstRect;
  } cases[] = {
      {"wider than the destination", &wide, nullptr},
      {"left of the source", &negative, nullptr},
      {"below the source", &low, nullptr},
      {"past the destination's right edge", &fits, &at},
  };
  for (const auto& c : cases) EXPECT_EQ(0, op(src.get(), dst.get(), c.srcRect, c.dstRect)) << c.why;
  ExpectSameBytes(before, *dst);
}

}  // namespace buffertest

// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/OldInterpolate.h>

#include "../../buffers/tests/BufferFixture.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace oldinterpolate_test {

using Bytes = std::vector<UInt8>;

struct Shape {
  SInt16 method;
  SInt32 depth;
  SInt16 format;
  SInt32 sw, sh, dw, dh;
  int channels() const { return depth == 8 ? 1 : 3; }
};

// Runs a job over `src` (packed rows) in bands of `band` lines, with `room`
// destination lines per call (method 0), until every destination line came
// out; empty bands flush what method 0 kept. Returns the packed lines.
Bytes RunJob(const Shape& s, const Bytes& src, SInt32 band, SInt32 room) {
  const SInt32 srb = s.sw * s.channels(), drb = s.dw * s.channels();
  IPInterpJob job = 0;
  EXPECT_EQ(1, IPInterpolateStart(s.method, s.depth, s.format, s.sw, s.sh, s.dw, s.dh, srb, drb, &job));
  Bytes out;
  Bytes scratch(std::size_t(drb) * std::max(room, 64 * band));
  SInt32 fed = 0;
  for (int guard = 0; guard < 1000 && SInt32(out.size()) < drb * s.dh; ++guard) {
    const SInt32 n = std::min(band, s.sh - fed);
    IMAGEBUF in{}, dst{};
    in.height = n;
    in.planes[0] = reinterpret_cast<Ptr>(const_cast<UInt8*>(src.data() + std::size_t(fed) * srb));
    dst.height = room;
    dst.planes[0] = reinterpret_cast<Ptr>(scratch.data());
    const SInt32 got = IPInterpolateBits(job, &in, &dst);
    EXPECT_GE(got, 0);
    if (got < 0) break;
    out.insert(out.end(), scratch.begin(), scratch.begin() + std::ptrdiff_t(got) * drb);
    fed += n;
  }
  EXPECT_EQ(1, IPInterpolateFinish(job));
  EXPECT_EQ(std::size_t(drb) * s.dh, out.size());
  return out;
}

Bytes Noise(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  Bytes b(n);
  for (auto& v : b) v = UInt8(gen());
  return b;
}

// Method 0, width 2 to 5: counts 2 and 3, the first pixel interpolated with
// itself.
TEST(OldInterpolate, LinearWidensByCounts) {
  const Bytes row = {10, 40};
  EXPECT_EQ((Bytes{10, 10, 20, 30, 40}), RunJob({0, 8, 0, 2, 1, 5, 1}, row, 1, 4));
}

// Method 1, 3:1 in both axes: boxes averaged, rounded half up.
TEST(OldInterpolate, BoxAveragesRoundHalfUp) {
  Bytes img(9, 0);
  img[4] = 255;
  EXPECT_EQ((Bytes{28}), RunJob({1, 8, 0, 3, 3, 1, 1}, img, 3, 1));
}

// Method 1 enlarging: columns and lines whose centres lie before the first
// source pixel's centre repeat it.
TEST(OldInterpolate, BilinearEdgesRepeatTheFirstPixel) {
  const Bytes img = {0, 100, 200, 50};
  const Bytes out = RunJob({1, 8, 0, 2, 2, 8, 8}, img, 2, 8);
  EXPECT_EQ(0, out[0]);
  EXPECT_EQ(0, out[1]);
  EXPECT_EQ(0, out[8]);
  EXPECT_EQ(100, out[7]);
  EXPECT_EQ(50, out[63]);
}

// Every method gives the same lines whatever the bands and, for method 0,
// however little room each call has (the rest waits in the overflow).
TEST(OldInterpolate, BandsAndRoomDoNotChangeTheResult) {
  const Shape shapes[] = {{0, 8, 0, 5, 7, 13, 19},  {0, 24, 1, 9, 4, 4, 15}, {0, 8, 0, 6, 9, 6, 4},
                          {1, 24, 1, 7, 5, 17, 12}, {1, 8, 0, 12, 9, 11, 4}, {1, 24, 1, 15, 12, 4, 3},
                          {1, 8, 0, 30, 30, 7, 6}};
  for (const Shape& s : shapes) {
    SCOPED_TRACE(testing::Message() << s.method << " " << s.sw << "x" << s.sh << " -> " << s.dw << "x" << s.dh);
    const Bytes src = Noise(std::size_t(s.sw) * s.sh * s.channels(), unsigned(s.sw + s.dh));
    const Bytes whole = RunJob(s, src, s.sh, s.dh);
    EXPECT_EQ(whole, RunJob(s, src, 2, s.method == 0 ? 1 : 64));
    EXPECT_EQ(whole, RunJob(s, src, 3, s.method == 0 ? 2 : 64));
  }
}

TEST(OldInterpolate, Refusals) {
  IPInterpJob job = 0;
  EXPECT_EQ(kOldInterpRefused, IPInterpolateStart(0, 16, 0, 4, 4, 8, 8, 8, 16, &job));
  EXPECT_EQ(kOldInterpRefused, IPInterpolateStart(1, 24, 0, 4, 4, 8, 8, 12, 24, &job));
  EXPECT_EQ(kOldInterpRefused, IPInterpolateStart(2, 8, 0, 4, 4, 8, 8, 4, 8, &job));
  EXPECT_EQ(kOldInterpRefused, IPInterpolateStart(0, 8, 0, 0, 4, 8, 8, 4, 8, &job));
  IMAGEBUF b{};
  EXPECT_EQ(kOldInterpRefused, IPInterpolateBits(0, &b, &b));
  EXPECT_EQ(1, IPInterpolateFinish(0));
}

// More than 16 lines for one source line is reported, not counted as lines.
TEST(OldInterpolate, TooManyLinesPerSourceLineIsReported) {
  IPInterpJob job = 0;
  ASSERT_EQ(1, IPInterpolateStart(0, 8, 0, 2, 1, 2, 20, 2, 2, &job));
  Bytes in = {1, 2}, out(2 * 20);
  IMAGEBUF src{}, dst{};
  src.height = 1;
  src.planes[0] = reinterpret_cast<Ptr>(in.data());
  dst.height = 20;
  dst.planes[0] = reinterpret_cast<Ptr>(out.data());
  EXPECT_EQ(kOldInterpRefused, IPInterpolateBits(job, &src, &dst));
  IPInterpolateFinish(job);
}

class OldInterpolateMemory : public buffertest::MemoryAccounting {};

// A start that runs out of memory says so and keeps nothing.
TEST_F(OldInterpolateMemory, AllocationFailureIsReported) {
  for (SInt16 method : {0, 1}) {
    IPInterpJob job = 0;
    TBSetMemoryLimit(TBBytesInUse() + 200);
    EXPECT_EQ(kOldInterpRefused, IPInterpolateStart(method, 24, 1, 100, 100, 300, 300, 300, 900, &job));
    TBSetMemoryLimit(0);
  }
}

}  // namespace oldinterpolate_test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "InterpolateHarness.h"

namespace interpolate_test {

using namespace interptest;

struct Shape {
  const char* name;
  UInt16 mode;
  Layout l;
  SInt32 srcW, srcH, dstW, dstH;
};

const Shape kShapes[] = {
    {"Linear_Up_Gray8", 1, kGray8, 4, 6, 9, 13},
    {"Linear_Up_Crgb48", 1, kCrgb48, 5, 5, 12, 7},
    {"Linear_Same_Gray12", 1, kGray12, 6, 7, 6, 7},
    {"Linear_OneLine", 1, kCrgb24, 3, 1, 5, 4},
    {"Linear_Drop_Crgb24", 1, kCrgb24, 10, 11, 5, 4},
    {"Bilinear_Up_Gray8", 2, kGray8, 5, 6, 11, 17},
    {"Bilinear_Up_Crgb48", 2, kCrgb48, 3, 4, 7, 9},
    {"Bilinear_Up_0rgb", 2, k0rgb32, 4, 5, 9, 8},
    {"Bilinear_Up_Crgb30", 2, kCrgb30, 4, 3, 4, 8},
    {"Bilinear_Same", 2, kCrgb24, 6, 7, 6, 7},
    {"Bilinear_OneColumn", 2, kGray8, 1, 4, 3, 9},
    {"Bilinear_OneLine", 2, kGray12, 4, 1, 6, 5},
    {"Average_Crgb24", 2, kCrgb24, 13, 12, 4, 5},
    {"Average_Gray12", 2, kGray12, 16, 9, 8, 3},
    {"Interpolating_Gray8", 2, kGray8, 11, 13, 8, 9},
    {"Interpolating_OneLine", 2, kCrgb48, 5, 1, 4, 1},
    {"Mixed_WiderLower", 2, kCrgb24, 5, 13, 9, 6},
    {"Mixed_WiderLowerAverage", 2, kGray8, 4, 17, 7, 5},
    {"Mixed_NarrowerHigher", 2, kGray12, 11, 4, 7, 9},
    {"Mixed_NarrowerHigherAverage", 2, k0rgb32, 12, 5, 4, 11},
};

// Any split of the source into bands gives the same lines as one band, every
// prediction equals its band, and the job writes exactly the destination
// height (checked inside RunJob).
TEST(Interpolate, AnyBandSplitGivesTheSameOutput) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    Image src(s.l, s.srcW, s.srcH);
    src.Noise(unsigned(s.srcW * 131 + s.dstH));
    const Rows whole = RunJob(s.mode, src, s.dstW, s.dstH, {UInt32(s.srcH)});
    const std::vector<std::vector<UInt32>> splits = {{1}, {2}, {3, 1}, {1, 4, 2}, {5}, {7, 3}};
    for (const auto& split : splits) {
      const Rows banded = RunJob(s.mode, src, s.dstW, s.dstH, split);
      ASSERT_EQ(whole, banded) << "bands of " << split[0];
    }
  }
}

// Random shapes and splits, beyond the named ones.
TEST(Interpolate, RandomShapesSplitLikeOneBand) {
  std::mt19937 gen(26);
  const Layout layouts[] = {kGray8, kGray12, kCrgb24, kCrgb48, k0rgb32};
  for (int round = 0; round < 60; ++round) {
    const UInt16 mode = UInt16(1 + gen() % 2);
    const Layout l = layouts[gen() % 5];
    const SInt32 sw = SInt32(1 + gen() % 9), sh = SInt32(1 + gen() % 9);
    SInt32 dw = SInt32(1 + gen() % 16), dh = SInt32(1 + gen() % 16);
    if (mode == 1 && (dw >= sw) != (dh >= sh))
      dh = dw >= sw ? sh + SInt32(gen() % 4) : 1 + SInt32(gen() % sh);
    Image src(l, sw, sh);
    src.Noise(unsigned(round));
    SCOPED_TRACE(testing::Message() << "mode " << mode << " depth " << l.depth << " " << sw << "x"
                                    << sh << " -> " << dw << "x" << dh);
    const Rows whole = RunJob(mode, src, dw, dh, {UInt32(sh)});
    const Rows banded = RunJob(mode, src, dw, dh, {UInt32(1 + gen() % 3), UInt32(1 + gen() % 4)});
    ASSERT_EQ(whole, banded);
  }
}

// Equal sizes in mode 2: every band comes back unchanged with no lag.
TEST(Interpolate, Mode2EqualSizesPassThrough) {
  Image src(kCrgb48, 5, 6);
  src.Noise(3);
  const Rows rows = RunJob(2, src, 5, 6, {2});
  for (SInt32 y = 0; y < 6; ++y)
    for (SInt32 x = 0; x < 5; ++x)
      for (int c = 0; c < 3; ++c) ASSERT_EQ(src.Sample(x, y, c), RowSample(rows[y], kCrgb48, x, c));
}

class InterpolateErrors : public testing::Test {
 protected:
  Image src{kGray8, 8, 8};
  Image dst{kGray8, 12, 12};
};

// Equal sizes in mode 1: the first band lags one line, the last catches up;
// a band of 0 lines writes nothing; more lines than the handle holds are
// refused without changing the job.
TEST_F(InterpolateErrors, Mode1LagAndBandLimit) {
  Image same(kGray8, 8, 8);
  const IMAGEBUF s = src.Buf(), d = same.Buf();
  HandleOwner work{NewHandle(IP_InterpolateNegotiate(1, &s, &d, 4))};
  ASSERT_EQ(1, IP_InterpolateStart(work.h, 1, &s, &d));
  std::vector<UInt8> out(64 * 16);
  EXPECT_EQ(0, IP_InterpolateBits(work.h, src.data.data(), out.data(), 0));
  EXPECT_EQ(3, IP_InterpolateBits(work.h, src.data.data(), out.data(), 4));
  EXPECT_EQ(kInterpTooManyLines, IP_InterpolateBits(work.h, src.data.data(), out.data(), 5));
  EXPECT_EQ(kInterpTooManyLines, IP_CaculateNextOutputLines(work.h, 5));
  EXPECT_EQ(5, IP_InterpolateBits(work.h, src.data.data() + 4 * src.rowBytes, out.data(), 4));
}

// A first band of one line in mode 1 keeps that line (it used to be lost).
TEST_F(InterpolateErrors, Mode1FirstBandOfOneLineKeepsIt) {
  Image tall(kGray8, 2, 3);
  for (SInt32 y = 0; y < 3; ++y)
    for (SInt32 x = 0; x < 2; ++x) tall.SetSample(x, y, 0, UInt32(10 * y + x));
  const Rows rows = RunJob(1, tall, 2, 3, {1});
  ASSERT_EQ(3u, rows.size());
  for (SInt32 y = 0; y < 3; ++y) EXPECT_EQ(UInt32(10 * y), RowSample(rows[y], kGray8, 0, 0));
}

TEST_F(InterpolateErrors, RefusedJobs) {
  const struct {
    const char* why;
    UInt16 mode;
    SInt16 depth, format;
    SInt32 dstW, dstH;
    SInt16 start;
    SInt32 srcRowBytes = 128;  // room for every layout's 8 pixels
  } cases[] = {
      {"depth 20", 2, 20, 0, 12, 12, kInterpBadDepth},
      {"format 9", 2, 8, 9, 12, 12, kInterpBadFormat},
      {"bilevel", 2, 1, 0, 12, 12, kInterpRefused},
      {"24 bits in format 0", 2, 24, 0, 12, 12, kInterpRefused},
      {"mode 5", 5, 8, 0, 12, 12, kInterpRefused},
      {"mode 3 reduction", 3, 8, 0, 4, 4, kInterpRefused},
      {"format 4 in mode 2", 2, 24, 4, 12, 12, kInterpRefused},
      {"16-bit four channels in mode 2", 2, 48, 2, 12, 12, kInterpRefused},
      {"narrower but higher in mode 1", 1, 8, 0, 4, 12, kInterpRefused},
      {"empty destination", 2, 8, 0, 0, 12, kInterpRefused},
      {"rows shorter than the width", 2, 16, 0, 12, 12, kInterpRefused, 15},
  };
  for (const auto& c : cases) {
    IMAGEBUF s = src.Buf(), d = dst.Buf();
    s.depth = c.depth;
    s.rowBytes = c.srcRowBytes;
    d.rowBytes = 512;
    s.format = c.format;
    d.width = c.dstW;
    d.height = c.dstH;
    EXPECT_EQ(0, IP_InterpolateNegotiate(c.mode, &s, &d, 4)) << c.why;
    HandleOwner work{NewHandle(1 << 16)};
    EXPECT_EQ(c.start, IP_InterpolateStart(work.h, c.mode, &s, &d)) << c.why;
  }
  const IMAGEBUF s = src.Buf(), d = dst.Buf();
  EXPECT_EQ(kInterpNoHandle, IP_InterpolateStart(nullptr, 2, &s, &d));
  EXPECT_EQ(kInterpNoHandle, IP_InterpolateBits(nullptr, nullptr, nullptr, 1));
  EXPECT_EQ(kInterpNoHandle, IP_CaculateNextOutputLines(nullptr, 1));
  IP_InterpolateFinish(nullptr);
}

// The handle's size is checked against the work a band of one line needs,
// and the band limit follows the handle: a handle negotiated for 3 lines
// takes bands of 3, not 4.
TEST_F(InterpolateErrors, HandleSizeGovernsTheBandLimit) {
  const IMAGEBUF s = src.Buf(), d = dst.Buf();
  const SInt32 one = IP_InterpolateNegotiate(2, &s, &d, 1);
  HandleOwner small{NewHandle(one - 1)};
  EXPECT_EQ(kInterpNoHandle, IP_InterpolateStart(small.h, 2, &s, &d));
  HandleOwner work{NewHandle(IP_InterpolateNegotiate(2, &s, &d, 3))};
  ASSERT_EQ(1, IP_InterpolateStart(work.h, 2, &s, &d));
  EXPECT_EQ(kInterpTooManyLines, IP_CaculateNextOutputLines(work.h, 4));
  EXPECT_LE(0, IP_CaculateNextOutputLines(work.h, 3));
  // A handle shrunk below the job's work while it runs is refused.
  SetHandleSize(work.h, one);
  EXPECT_EQ(kInterpNoHandle, IP_InterpolateBits(work.h, src.data.data(), nullptr, 1));
}

// Two jobs negotiated for different bands run interleaved: each keeps its
// own band limit in its own handle.
TEST(Interpolate, TwoJobsAtOnceKeepTheirLimits) {
  Image a(kGray8, 6, 10), b(kCrgb24, 9, 8);
  a.Noise(1);
  b.Noise(2);
  const Rows wantA = RunJob(2, a, 13, 21, {10});
  const Rows wantB = RunJob(2, b, 4, 3, {8});
  const IMAGEBUF sa = a.Buf(), sb = b.Buf();
  Image da(kGray8, 13, 21), db(kCrgb24, 4, 3);
  const IMAGEBUF dA = da.Buf(), dB = db.Buf();
  HandleOwner wa{NewHandle(IP_InterpolateNegotiate(2, &sa, &dA, 5))};
  HandleOwner wb{NewHandle(IP_InterpolateNegotiate(2, &sb, &dB, 2))};
  ASSERT_EQ(1, IP_InterpolateStart(wa.h, 2, &sa, &dA));
  ASSERT_EQ(1, IP_InterpolateStart(wb.h, 2, &sb, &dB));
  Rows gotA, gotB;
  std::vector<UInt8> out(64 * 64);
  auto take = [&out](Rows& rows, SInt32 n, const Image& d) {
    for (SInt32 r = 0; r < n; ++r)
      rows.emplace_back(out.begin() + r * d.rowBytes,
                        out.begin() + r * d.rowBytes + d.w * d.l.channels * d.l.sampleBytes);
  };
  for (SInt32 i = 0; i < 5; ++i) {
    if (i < 2)
      take(gotA, IP_InterpolateBits(wa.h, &a.data[std::size_t(i) * 5 * a.rowBytes], out.data(), 5),
           da);
    take(gotB,
         IP_InterpolateBits(wb.h, &b.data[std::size_t(i) * 2 * b.rowBytes], out.data(),
                            i < 4 ? 2 : 0),
         db);
  }
  EXPECT_EQ(wantA, gotA);
  EXPECT_EQ(wantB, gotB);
}

}  // namespace interpolate_test

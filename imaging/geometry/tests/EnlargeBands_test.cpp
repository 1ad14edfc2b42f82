// SPDX-License-Identifier: GPL-3.0-or-later
#include "../InterpolateWork.h"
#include "InterpolateHarness.h"

#include <algorithm>
#include <string>

namespace enlargebands_test {

using namespace interptest;

std::string Table(SInt32 s, SInt32 d) {
  std::vector<UInt8> t(std::size_t(d) + 1, 'x');
  const SInt32 n = pixelmill::interp::FillInsertTable(t.data(), s, d);
  EXPECT_EQ('x', t[std::size_t(d)]) << "wrote past " << d << " bytes";
  return std::string(t.begin(), t.begin() + n);
}

// The worked examples of the insertion rule, and equal sizes.
TEST(FillInsertTable, WorkedExamples) {
  EXPECT_EQ("1010", Table(4, 6));
  EXPECT_EQ("121", Table(2, 5));
  EXPECT_EQ("1001001000", Table(10, 13));
  EXPECT_EQ("00000", Table(5, 5));
  EXPECT_EQ("1222", Table(1, 5));
}

Image Ramp(Layout l, SInt32 w, SInt32 h, UInt32 step = 10) {
  Image img(l, w, h);
  for (SInt32 y = 0; y < h; ++y)
    for (SInt32 x = 0; x < w; ++x)
      for (int c = 0; c < l.channels; ++c) img.SetSample(x, y, c, UInt32(step * (x + 1) + 50 * y + c));
  return img;
}

std::vector<UInt32> Column0(const Rows& rows, const Layout& l) {
  std::vector<UInt32> v;
  for (const auto& r : rows) v.push_back(RowSample(r, l, 0, 0));
  return v;
}
std::vector<UInt32> Row0(const Rows& rows, const Layout& l, SInt32 w) {
  std::vector<UInt32> v;
  for (SInt32 x = 0; x < w; ++x) v.push_back(RowSample(rows[0], l, x, 0));
  return v;
}

// Mode 1, 4 to 6 in both axes: p0 p0 p1 p2 p3 p3 and r0 r0 r1 r2 r2 r3.
TEST(EnlargeLinear, FourToSixRepeatsWhereTheTableSays) {
  const Image src = Ramp(kGray8, 4, 4);
  const Rows rows = RunJob(1, src, 6, 6, {2});
  EXPECT_EQ((std::vector<UInt32>{10, 10, 20, 30, 40, 40}), Row0(rows, kGray8, 6));
  EXPECT_EQ((std::vector<UInt32>{10, 10, 60, 110, 110, 160}), Column0(rows, kGray8));
}

// Mode 2 widths: 2 to 4 gives left, midpoint, right, right; 2 to 3 steps by
// 10922 and rounds a falling edge toward minus infinity (133, not 134).
TEST(EnlargeBilinear, WidthExamples) {
  Image rising(kGray8, 2, 1);
  rising.SetSample(0, 0, 0, 10);
  rising.SetSample(1, 0, 0, 21);
  EXPECT_EQ((std::vector<UInt32>{10, 15, 21, 21}), Row0(RunJob(2, rising, 4, 1, {1}), kGray8, 4));
  Image falling(kGray8, 2, 1);
  falling.SetSample(0, 0, 0, 200);
  falling.SetSample(1, 0, 0, 100);
  EXPECT_EQ((std::vector<UInt32>{200, 150, 100, 100}), Row0(RunJob(2, falling, 4, 1, {1}), kGray8, 4));
  EXPECT_EQ((std::vector<UInt32>{200, 133, 133}), Row0(RunJob(2, falling, 3, 1, {1}), kGray8, 3));
}

// Interpolated samples always lie between their neighbours, at 16 bits too.
TEST(EnlargeBilinear, ResultsLieBetweenNeighbours) {
  Image src(kCrgb48, 3, 3);
  src.Noise(9);
  const Rows rows = RunJob(2, src, 11, 10, {2});
  for (int c = 0; c < 3; ++c) {
    UInt32 lo = 65535, hi = 0;
    for (SInt32 y = 0; y < 3; ++y)
      for (SInt32 x = 0; x < 3; ++x) lo = std::min(lo, src.Sample(x, y, c)), hi = std::max(hi, src.Sample(x, y, c));
    for (const auto& r : rows)
      for (SInt32 x = 0; x < 11; ++x) {
        EXPECT_LE(lo, RowSample(r, kCrgb48, x, c));
        EXPECT_GE(hi, RowSample(r, kCrgb48, x, c));
      }
  }
}

// A one-pixel source enlarged in mode 2 is that pixel everywhere; a one-line
// source writes the whole height in its only band.
TEST(EnlargeBilinear, OnePixelAndOneLineSources) {
  Image dot(kCrgb24, 1, 1);
  dot.SetSample(0, 0, 0, 7);
  dot.SetSample(0, 0, 1, 8);
  dot.SetSample(0, 0, 2, 9);
  for (const auto& r : RunJob(2, dot, 5, 4, {1}))
    for (SInt32 x = 0; x < 5; ++x)
      for (int c = 0; c < 3; ++c) EXPECT_EQ(UInt32(7 + c), RowSample(r, kCrgb24, x, c));
  const Image line = Ramp(kGray12, 3, 1);
  const Rows rows = RunJob(2, line, 3, 6, {1});
  for (const auto& r : rows) EXPECT_EQ(rows[0], r);
}

// The enlargement's work size: refused layouts and modes give 0; each line
// a call may carry adds one widened line; mode 1 adds its two tables.
TEST(UpNegotiate, SizesAndRefusals) {
  using pixelmill::interp::UpNegotiate;
  const Image src(kCrgb48, 4, 4), dst(kCrgb48, 12, 9);  // lines of 72 bytes, a multiple of 8
  const IMAGEBUF s = src.Buf(), d = dst.Buf();
  const Size line = 12 * 3 * 2;
  EXPECT_EQ(line, UpNegotiate(2, &s, &d, 3) - UpNegotiate(2, &s, &d, 2));
  EXPECT_LE(UpNegotiate(2, &s, &d, 2) + 12 + 9, UpNegotiate(1, &s, &d, 2));
  EXPECT_GE(UpNegotiate(2, &s, &d, 0), pixelmill::interp::kInterpHeader + line);
  IMAGEBUF badDepth = s, badFormat = s;
  badDepth.depth = 7;
  badFormat.format = 8;
  const struct {
    const char* name;
    UInt16 mode;
    const IMAGEBUF* source;
  } refused[] = {{"depth", 2, &badDepth}, {"format", 2, &badFormat}, {"mode 5", 5, &s}, {"mode 3", 3, &s}};
  for (const auto& r : refused) EXPECT_EQ(0u, UpNegotiate(r.mode, r.source, &d, 2)) << r.name;
}

// The predictors work on a copy: asked twice they answer the same, and the
// band then writes what they said; over the job, the destination height.
TEST(EnlargePrediction, PredictorsLeaveTheJobWhereItWas) {
  for (UInt16 mode : {UInt16(1), UInt16(2)}) {
    SCOPED_TRACE(mode);
    const Image src = Ramp(kGray8, 4, 7);
    Image dst(kGray8, 6, 12);
    const IMAGEBUF s = src.Buf(), d = dst.Buf();
    const SInt32 bytes = IP_InterpolateNegotiate(mode, &s, &d, 3);
    ASSERT_GT(bytes, 0);
    Handle work = NewHandle(bytes);
    ASSERT_EQ(1, IP_InterpolateStart(work, mode, &s, &d));
    const auto predict = mode == 1 ? pixelmill::interp::Linear_CaculateNextOutputLines
                                   : pixelmill::interp::BiLinear_CaculateNextOutputLines;
    SInt32 written = 0;
    for (SInt32 y = 0; y < 7; y += 3) {
      const UInt32 band = UInt32(std::min<SInt32>(3, 7 - y));
      HLock(work);
      const auto* header = reinterpret_cast<const pixelmill::interp::INTERPSTATE*>(*work);
      const SInt32 first = predict(header, band);
      EXPECT_EQ(first, predict(header, band));
      HUnlock(work);
      const SInt32 n = IP_InterpolateBits(work, src.data.data() + std::size_t(y) * src.rowBytes,
                                          dst.data.data() + std::size_t(written) * dst.rowBytes, band);
      EXPECT_EQ(first, n) << "band at " << y;
      written += n;
    }
    EXPECT_EQ(12, written);
    IP_InterpolateFinish(work);
    DisposeHandle(work);
  }
}

}  // namespace enlargebands_test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "../InterpolateWork.h"
#include "InterpolateHarness.h"

namespace sampling_test {

using namespace interptest;
using namespace pixelmill::interp;

// Runs the sampler alone over one 8-bit grey image in blocks of `block`.
std::vector<UInt8> Sample(UInt8 mode, const std::vector<UInt8>& src, SInt32 w, SInt32 h, SInt32 dw,
                          SInt32 dh, SInt32 block) {
  const Size bytes = SampleNegotiate(mode, 8, 0, w, h, dw, dh, block);
  EXPECT_GT(bytes, 0);
  std::vector<SInt64> memory(std::size_t(bytes / 8 + 1));
  auto* s = reinterpret_cast<SAMPLESTR*>(memory.data());
  EXPECT_EQ(1, SampleStart(s, mode, 8, 0, w, h, dw, dh, w, dw, block));
  std::vector<UInt8> out(std::size_t(dw) * dh);
  SInt32 written = 0;
  for (SInt32 y = 0; y < h; y += block) {
    const SInt32 n = std::min(block, h - y);
    const SInt32 predicted = Sample_CaculateNextOutputLines(s, UInt32(n));
    const SInt32 got = SampleContinue(s, &src[std::size_t(y) * w], &out[std::size_t(written) * dw], UInt32(n));
    EXPECT_EQ(predicted, got);
    written += got;
  }
  SampleFinish(s);
  EXPECT_EQ(dh, written);
  return out;
}

std::vector<UInt8> Columns(SInt32 w) {
  std::vector<UInt8> v(static_cast<std::size_t>(w));
  for (SInt32 x = 0; x < w; ++x) v[std::size_t(x)] = UInt8(x);
  return v;
}

// Mode 1, 10 to 5: columns 2, 4, 6, 8 and 9 are removed.
TEST(Sampling, DropRemovesEvenlySpreadColumns) {
  EXPECT_EQ((std::vector<UInt8>{0, 1, 3, 5, 7}), Sample(1, Columns(10), 10, 1, 5, 1, 1));
}

// Equal sizes in mode 1 drop nothing.
TEST(Sampling, DropAtEqualSizesCopies) {
  std::vector<UInt8> img(6 * 4);
  for (std::size_t i = 0; i < img.size(); ++i) img[i] = UInt8(i * 7);
  EXPECT_EQ(img, Sample(1, img, 6, 4, 6, 4, 3));
}

// Mode 2, 8 to 2 in both axes: 4 x 4 boxes averaged and rounded down, the
// same whether a box is split across blocks or not.
TEST(Sampling, AverageBoxesRoundDown) {
  std::vector<UInt8> img(64);
  for (SInt32 y = 0; y < 8; ++y)
    for (SInt32 x = 0; x < 8; ++x) img[std::size_t(y * 8 + x)] = UInt8(x + 3 * y + (x == 0 && y == 0));
  std::vector<UInt8> want(4);
  for (int by = 0; by < 2; ++by)
    for (int bx = 0; bx < 2; ++bx) {
      unsigned sum = 0;
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) sum += img[std::size_t((4 * by + y) * 8 + 4 * bx + x)];
      want[std::size_t(by * 2 + bx)] = UInt8(sum / 16);
    }
  EXPECT_EQ(want, Sample(2, img, 8, 8, 2, 2, 8));
  EXPECT_EQ(want, Sample(2, img, 8, 8, 2, 2, 3));
}

// Mode 2, 3 to 2 (ratio 1.5): the step is one source pixel, so the
// destination pixels are source pixels 0 and 1 exactly.
TEST(Sampling, InterpolatingStepOfOnePixel) {
  EXPECT_EQ((std::vector<UInt8>{0, 1}), Sample(2, Columns(3), 3, 1, 2, 1, 1));
}

// Mode 2 below twice the width: each destination sample lies at m × step
// across and n × step down (step (source − 1) × kOne / destination, Q14),
// and takes (g × a + f × b) >> 14 of its two neighbours (f the fraction,
// g = kOne − f), across first, then down; the last source pixel and line
// stand for what lies past them. Rows wide enough for whole vectors and a
// tail; the second shape has a vertical step of one line, so its lines
// fall on source lines exactly.
TEST(Sampling, InterpolationWeighsNeighboursInQ14) {
  const struct {
    Layout l;
    SInt32 srcW, srcH, dstW, dstH;
  } cases[] = {
      {kGray8, 40, 9, 33, 7}, {kCrgb24, 40, 9, 33, 7}, {kCrgb48, 40, 9, 33, 7}, {kCrgb24, 21, 5, 20, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "depth " << c.l.depth << ", " << c.srcW << " x " << c.srcH);
    Image src(c.l, c.srcW, c.srcH);
    src.Noise(unsigned(c.srcW + c.l.depth));
    const Rows rows = RunJob(2, src, c.dstW, c.dstH, {3});
    ASSERT_EQ(std::size_t(c.dstH), rows.size());
    const SInt64 xStep = SInt64(c.srcW - 1) * kOne / c.dstW, yStep = SInt64(c.srcH - 1) * kOne / c.dstH;
    auto weigh = [](UInt32 a, UInt32 b, SInt64 at) {
      const UInt32 f = UInt32(at & (kOne - 1));
      return ((kOne - f) * a + f * b) >> 14;
    };
    auto across = [&](SInt32 m, SInt32 y, int ch) {
      const SInt64 x = m * xStep;
      const SInt32 k = SInt32(x >> 14);
      return k >= c.srcW - 1 ? src.Sample(c.srcW - 1, y, ch) : weigh(src.Sample(k, y, ch), src.Sample(k + 1, y, ch), x);
    };
    for (SInt32 n = 0; n < c.dstH; ++n)
      for (SInt32 m = 0; m < c.dstW; ++m)
        for (int ch = 0; ch < c.l.channels; ++ch) {
          const SInt64 y = n * yStep;
          const SInt32 j = SInt32(y >> 14);
          const UInt32 want = weigh(across(m, j, ch), across(m, std::min(j + 1, c.srcH - 1), ch), y);
          ASSERT_EQ(want, RowSample(rows[std::size_t(n)], c.l, m, ch)) << "pixel " << m << ", line " << n;
        }
  }
}

TEST(Sampling, RefusesWhatItCannotReduce) {
  EXPECT_EQ(0, SampleNegotiate(2, 8, 0, 4, 4, 5, 4, 1));
  EXPECT_EQ(0, SampleNegotiate(2, 8, 0, 4, 4, 0, 4, 1));
  EXPECT_EQ(0, SampleNegotiate(3, 8, 0, 4, 4, 2, 2, 1));
  EXPECT_EQ(0, SampleNegotiate(2, 1, 0, 8, 8, 2, 2, 1));
  EXPECT_EQ(0, SampleNegotiate(2, 24, 0, 8, 8, 2, 2, 1));
}

// A 16-bit average over a large box does not wrap.
TEST(Sampling, DeepAveragesDoNotWrap) {
  Image src(kGray12, 300, 300);
  for (SInt32 y = 0; y < 300; ++y)
    for (SInt32 x = 0; x < 300; ++x) src.SetSample(x, y, 0, 60000);
  const Rows rows = RunJob(2, src, 1, 1, {300});
  ASSERT_EQ(1u, rows.size());
  EXPECT_EQ(60000u, RowSample(rows[0], kGray12, 0, 0));
}

// Block status over blocks of three lines: the dropped lines inside each
// block (10 to 5 drops lines 2, 4, 6, 8, 9) and the destination lines each
// block completes (8 to 2 in boxes of four lines).
TEST(SetBlockStatus, EntriesOfEachBlock) {
  struct Block {
    SInt32 first, entries;
  };
  const struct {
    const char* name;
    UInt8 mode;
    SInt32 srcH, dstH;
    std::vector<Block> blocks;
    SInt32 lastHandled;
  } cases[] = {
      {"drop", 1, 10, 5, {{0, 1}, {1, 1}, {2, 2}, {4, 1}}, 4},
      {"average", 2, 8, 2, {{-1, 0}, {0, 1}, {1, 1}}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // 8 to 2 columns as well, so mode 2 averages.
    const Size bytes = SampleNegotiate(c.mode, 8, 0, 8, c.srcH, 2, c.dstH, 3);
    std::vector<SInt64> memory(std::size_t(bytes / 8 + 1));
    auto* s = reinterpret_cast<SAMPLESTR*>(memory.data());
    ASSERT_EQ(1, SampleStart(s, c.mode, 8, 0, 8, c.srcH, 2, c.dstH, 8, 2, 3));
    const SInt32* rows = reinterpret_cast<const SInt32*>(reinterpret_cast<const UInt8*>(s) + s->rowTable);
    for (std::size_t b = 0; b < c.blocks.size(); ++b) {
      const SInt32 n = std::min<SInt32>(3, c.srcH - SInt32(b) * 3);
      SetBlockStatus(s, rows, n);
      EXPECT_EQ(c.blocks[b].first, s->blockFirst) << "block " << b;
      EXPECT_EQ(c.blocks[b].entries, s->blockEntries) << "block " << b;
      s->consumed += n;
    }
    EXPECT_EQ(c.lastHandled, s->lastHandled);
  }
}

}  // namespace sampling_test

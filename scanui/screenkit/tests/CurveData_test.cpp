// SPDX-License-Identifier: GPL-3.0-or-later
#include <glimmerset/CurveData.h>

#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// Exercises the copying of curve points between blocks, the zoom limit by bit depth, and the move
// of a curve record into the job settings and back. Block pads a short point list to
// kMaxCurvePoints with a filler, so that what lies past a curve's end can be told from copied
// points. The settings tests build a new Blocks for each case, so no value carries over from the
// case before.
std::vector<UPOINT> Block(std::initializer_list<UPOINT> points, UPOINT fill) {
  std::vector<UPOINT> block(kMaxCurvePoints, fill);
  std::copy(points.begin(), points.end(), block.begin());
  return block;
}

bool Same(const UPOINT& a, const UPOINT& b) { return a.output == b.output && a.input == b.input; }

TEST(CurveData, CopyEndsTheCopiedRunSoNoOldPointRejoins) {
  const UPOINT stale{9000, 9000};
  struct Case {
    std::vector<UPOINT> from;
    int copied;
  } cases[] = {
      {Block({{0, 0}, {30000, 20000}, {65535, 65535}, {0, 0}}, {1, 1}), 3},
      {Block({{5, 100}, {6, 200}}, {1, 1}), 1},  // no curve: the first point only
      {Block({{0, 0}, {10, 10}, {5, 5}}, {1, 1}), 2},
  };
  for (const Case& c : cases) {
    // The old inputs 10, 20, 30, 40 keep rising, so without the {0, 0} written after the copied
    // run they could carry on the new curve. In the third case the input falls from 10 to 5, so
    // two points are copied, to[2] becomes {0, 0} and {3, 30} stays behind it.
    const std::vector<UPOINT> old = Block({{0, 0}, {1, 10}, {2, 20}, {3, 30}, {4, 40}}, stale);
    std::vector<UPOINT> to = old;
    ASSERT_EQ(CopyCurveValues(c.from.data(), to.data()), 1);
    for (int i = 0; i < c.copied; ++i) EXPECT_TRUE(Same(to[i], c.from[i])) << i;
    EXPECT_TRUE(Same(to[c.copied], UPOINT{0, 0}));
    EXPECT_EQ(CurvePointCount(to.data()), CurvePointCount(c.from.data()));
    for (int i = c.copied + 1; i < kMaxCurvePoints; ++i) EXPECT_TRUE(Same(to[i], old[i])) << i;
  }
  // A full block is copied whole and nothing is written past it.
  std::vector<UPOINT> full(kMaxCurvePoints + 1);
  // The inputs must keep rising for the whole block to count as one curve; i * 2000 stays within
  // 16 bits up to i = 32.
  for (int i = 0; i < kMaxCurvePoints; ++i) full[i] = UPOINT{UInt16(i), UInt16(i * 2000)};
  std::vector<UPOINT> to(kMaxCurvePoints + 1, stale);
  CopyCurveValues(full.data(), to.data());
  EXPECT_TRUE(Same(to[kMaxCurvePoints - 1], full[kMaxCurvePoints - 1]));
  EXPECT_TRUE(Same(to[kMaxCurvePoints], stale));
}

TEST(CurveData, MaxZoomLevelNeedsMoreThanSixteenBits) {
  EXPECT_EQ(GetMaxZoomLevel(8), 133);
  EXPECT_EQ(GetMaxZoomLevel(10), 533);
  // 34133 is above 32767, so a signed 16-bit result would come out negative.
  EXPECT_EQ(GetMaxZoomLevel(16), 34133);
}

struct Blocks {
  UISB job{};
  UIPB params{};
};

TEST(CurveData, ChannelFromThePreferencesIsClampedToTheModesChannels) {
  const struct {
    // Type 3 allows channels up to 3 and type 5 up to 4, so a stored 7 becomes 3 or 4; types 2 and
    // 6 leave only 0, and a negative channel becomes 0.
    SInt16 imageType, stored, expected;
  } cases[] = {{3, 7, 3}, {5, 7, 4}, {5, 4, 4}, {2, 3, 0}, {6, 2, 0}, {4, -3, 0}};
  for (const auto& c : cases) {
    Blocks b;
    b.job.setS16(uisb::kImageType, c.imageType);
    b.params.setS16(uipb::kToneChannel, c.stored);
    CurveData record{};
    ASSERT_EQ(SettingBlocks2CurveScreenData(&b.job, &b.params, &record), 1);
    EXPECT_EQ(record.channel, c.expected) << c.imageType << " " << c.stored;
  }
}

TEST(CurveData, EachImageTypeKeepsItsGammasAndCurvesInItsOwnPlaces) {
  const struct {
    SInt16 imageType;
    std::vector<std::size_t> gammas, curves;
  } cases[] = {
      {2, {uisb::kGamma}, {uisb::kCurveMaster}},
      {4, {128, 130, 132, 134}, {136, 264, 392, 520}},
      {5, {766, 768, 770, 772, 774}, {776, 904, 1032, 1160, 1288}},
      {6, {1420}, {1422}},
  };
  for (const auto& c : cases) {
    CurveData record{};
    record.method = 2;
    record.tool = 15;
    record.channel = 0;
    for (int ch = 0; ch < kCurveChannels; ++ch) {
      // Values differ by channel, so two channels swapped on the way would show.
      record.gamma[ch] = SInt16(100 + ch);
      record.curves[ch][0] = UPOINT{UInt16(ch), 0};
      record.curves[ch][1] = UPOINT{UInt16(60000 + ch), 65535};
    }
    Blocks b;
    b.job.setS16(uisb::kImageType, c.imageType);
    ASSERT_EQ(CurveScreenData2SettingBlocks(&record, &b.job, &b.params), 1);
    EXPECT_EQ(b.job.s16(uisb::kCurveMethod), 2);
    EXPECT_EQ(b.job.s16(uisb::kCurveMethodValue), 15);
    for (std::size_t ch = 0; ch < c.gammas.size(); ++ch) {
      EXPECT_EQ(b.job.s16(c.gammas[ch]), SInt16(100 + ch));
      // A stored point takes four bytes, output before input, so + 4 and + 6 are the two halves of
      // the second point.
      EXPECT_EQ(b.job.u16(c.curves[ch] + 4), 60000 + ch);
      EXPECT_EQ(b.job.u16(c.curves[ch] + 6), 65535);
    }
    CurveData back{};
    ASSERT_EQ(SettingBlocks2CurveScreenData(&b.job, &b.params, &back), 1);
    for (std::size_t ch = 0; ch < c.gammas.size(); ++ch) {
      EXPECT_EQ(back.gamma[ch], record.gamma[ch]);
      EXPECT_EQ(CurvePointCount(back.curves[ch]), 2);
      EXPECT_EQ(back.curves[ch][1].output, 60000 + ch);
    }
  }
  Blocks b;
  b.job.setS16(uisb::kImageType, 1);
  CurveData record{};
  record.method = 3;
  EXPECT_EQ(CurveScreenData2SettingBlocks(&record, &b.job, &b.params), 0);
  // The method is written even for an image type that has no place for curves, although the call
  // returns 0.
  EXPECT_EQ(b.job.s16(uisb::kCurveMethod), 3);
  EXPECT_EQ(CurveScreenData2SettingBlocks(nullptr, &b.job, &b.params), 0);
}

}  // namespace

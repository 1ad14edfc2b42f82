// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/AutoDensityRange.h>
#include <servicore/SettingsBlocks.h>

#include <pixelmill/DensityRange.h>
#include <toolbox/Memory.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace autodensityrange_test {

// A level above the scale's top wrapped round before: densities below 0.05
// gave dark levels.
TEST(Density2LevelTest, StaysOnTheScaleOfItsBits) {
  struct Case {
    double density;
    UInt16 bits;
    UInt16 level;
  };
  // By the formula below, 0.05 at 16 bits gives 65536 * 10^0 - 1 = 65535. Density 0 would give
  // about 73532, which does not fit in 16 bits, so it must stop at 65535. Density 9 falls below
  // zero and must stop at 0.
  for (const Case& c : {Case{0.05, 16, 65535}, Case{0.0, 16, 65535}, Case{0.0, 8, 255}, Case{-1.0, 12, 4095},
                        Case{0.05, 8, 255}, Case{9.0, 16, 0}}) {
    EXPECT_EQ(Density2Level(c.density, c.bits), c.level) << c.density << " at " << c.bits;
  }
  const double d = 1.0;
  // Inside the scale the result is truncated, not rounded: 65536 * 10^-0.95 - 1 is about 7352.3,
  // so the level is 7352.
  EXPECT_EQ(Density2Level(d, 16), UInt16(65536 * std::pow(10.0, 0.05 - d) - 1));
}

TEST(TestDensityLevelsTest, NarrowOrReversedRangesBecomeTheFullRange) {
  UInt16 shadows[3] = {1000, 2000, 3000};
  UInt16 highlights[3] = {60000, 6000, 50000};  // green spans 4000 levels
  EXPECT_EQ(TestDensityLevels(shadows, highlights, 3, 16), 1);
  // One narrow channel widens the three of them: red spans 59000 levels and blue 47000, yet both
  // lose their own limits along with green.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(shadows[i], 0);
    EXPECT_EQ(highlights[i], 65535);
  }
  UInt16 s8[1] = {100}, h8[1] = {90};  // upside down at 8 bits
  EXPECT_EQ(TestDensityLevels(s8, h8, 1, 8), 1);
  EXPECT_EQ(h8[0], 255);
  // A span of 4096 levels at 16 bits is wide enough and gives 0 for unchanged, while the 4000 of
  // green above was not.
  UInt16 wideS[1] = {0}, wideH[1] = {4096};
  EXPECT_EQ(TestDensityLevels(wideS, wideH, 1, 16), 0);
  EXPECT_EQ(TestDensityLevels(nullptr, wideH, 1, 16), -1);
}

TEST(CorrectLevelsForExposureTest, ScalesAndKeepsTheScale) {
  UInt16 levels[3] = {1000, 60000, 500};
  // The corrections are percentages: 1000 plus 10 % is 1100, 60000 plus 20 % would be 72000 and
  // stops at 65535, and 500 minus 200 % would be -500 and stops at 0.
  const SInt16 corrections[3] = {10, 20, -200};
  EXPECT_EQ(CorrectLevelsForExposure(16, 3, levels, corrections), 1);
  EXPECT_EQ(levels[0], 1100);
  EXPECT_EQ(levels[1], 65535);
  EXPECT_EQ(levels[2], 0);
}

class AutoDensityRangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The settings live in a handle and the parameters in a pointer block, so TearDown has to
    // release them by different calls. Both start cleared, which lets a test read a field of 0 as
    // not written.
    settings_ = reinterpret_cast<UISB**>(NewHandleClear(Size(sizeof(UISB))));
    parameters_ = reinterpret_cast<UIPB*>(NewPtrClear(kUIPBSize));
    (*settings_)->setS16(uisb::kImageType, 3);
    image_.depth = 24;
    image_.format = kIBFormatcrgb;
    image_.width = 8;
    image_.height = 6;
    // Eight pixels of 3 bytes fill a row without padding, so the six rows take 144 bytes, set to
    // one value to make a flat picture.
    image_.rowBytes = 24;
    pixels_.assign(24 * 6, 128);
    // The image borrows the vector's memory, so pixels_ must not be resized after this.
    image_.planes[0] = reinterpret_cast<Ptr>(pixels_.data());
  }
  void TearDown() override {
    DisposeHandle(reinterpret_cast<Handle>(settings_));
    DisposePtr(reinterpret_cast<Ptr>(parameters_));
  }
  // The density record is local and lost on return; a test that wants dMin or dMax from it has to
  // build its own and call FindAutoDRange directly.
  SInt16 Find(LONGRECT r, LONGRECT analysed) {
    ADRData data{settings_, parameters_, {}, {}};
    return FindAutoDRange(&data, &r, &analysed, &image_);
  }
  UISB** settings_ = nullptr;
  UIPB* parameters_ = nullptr;
  IMAGEBUF image_{};
  std::vector<UInt8> pixels_;
};

TEST_F(AutoDensityRangeTest, RefusedRegionsChangeNothing) {
  // Rectangles read left, top, right, bottom. The first has no width, the second ends one column
  // beyond the 8 of the image, the third starts left of it and the last has no rows.
  for (const LONGRECT& r : {LONGRECT{2, 2, 2, 5}, LONGRECT{0, 0, 9, 6}, LONGRECT{-1, 0, 4, 4}, LONGRECT{0, 3, 8, 3}}) {
    EXPECT_EQ(Find(r, r), 0);
  }
  EXPECT_EQ(Find(LONGRECT{0, 0, 4, 4}, LONGRECT{0, 0, 4, 5}), 0);  // two different regions
  EXPECT_EQ((*settings_)->u16(uisb::kDMin), 0);
  EXPECT_EQ(HGetState(reinterpret_cast<Handle>(settings_)) & 0x80, 0);  // left unlocked
}

// A flat picture gets the full range; its highlight density is lowered by
// 0.025 and raised to the white target again.
TEST_F(AutoDensityRangeTest, AFlatPictureGetsTheFullRange) {
  const LONGRECT r{0, 0, 8, 6};
  ADRData data{settings_, parameters_, {}, {}};
  ASSERT_EQ(FindAutoDRange(&data, &r, &r, &image_), 1);
  EXPECT_EQ(data.dMin[0], IP2_GetWhiteTargetDensity());
  // The dark end is the density of level 0 although the picture holds nothing but 128, which shows
  // that the range is not taken from the pixels.
  EXPECT_EQ(data.dMax[0], IP2_CorrectedLevel2Density(8, 0, 1, nullptr));
  EXPECT_EQ((*settings_)->u16(uisb::kDMin), data.dMin[0]);
  EXPECT_EQ((*settings_)->u16(uisb::kDMax), data.dMax[0]);
  EXPECT_EQ(HGetState(reinterpret_cast<Handle>(settings_)) & 0x80, 0);
}

// At or above the largest density of the material the master shadow level
// is 0 and the channels store the largest density.
TEST_F(AutoDensityRangeTest, AMasterDMaxAtTheTopStoresLevelZeroEverywhere) {
  // Both passes use the same settings block, so the 40000 of the second has to replace the 30000
  // the first one stored.
  for (const auto& [material, top] : {std::pair<SInt16, UInt16>{kMaterialReflective, 30000}, {kMaterialPositive, 40000}}) {
    parameters_->setS16(uipb::kMaterial, material);
    UISB* s = *settings_;
    ASSERT_EQ(ADR_SetDMaxLevel(s, parameters_, nullptr, 8, 0, top), 1);
    EXPECT_EQ(s->u16(uisb::kDMax), top);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s->u16(uisb::kDensityExtra + 2 * std::size_t(i)), 0) << i;
    // The loop starts at 1 because index 0 is the master value checked above; the entries are
    // 16-bit words, hence the step of 2 bytes.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(s->u16(uisb::kDMax + 2 * std::size_t(i)), top) << i;
  }
}

}  // namespace autodensityrange_test

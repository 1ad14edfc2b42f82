// SPDX-License-Identifier: GPL-3.0-or-later
// The LCH colour-cast and saturation-curve records in the settings blocks.
#include <glimmerset/LchScreenData.h>

#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <gtest/gtest.h>

#include <memory>

namespace lchscreendata_test {

// gtest builds the fixture anew for each test, so the blocks start out zeroed and no test sees
// what another wrote.
class LchScreenDataTest : public ::testing::Test {
 protected:
  std::unique_ptr<UISB> uisb_ = std::make_unique<UISB>();
  std::unique_ptr<UIPB> uipb_ = std::make_unique<UIPB>();
};

TEST_F(LchScreenDataTest, AColourCastGoesToItsFourWordsAndBack) {
  // The stored words are value * 65535 / full scale, rounded, with a full scale of 1000 for
  // lightness and chroma and 3600 for hue: 123 gives 8060.8, stored as 8061, and 3599 gives
  // 65516.8, stored as 65517.
  struct Case {
    UInt16 lightness, chroma, hue;
    UInt16 storedL, storedC, storedH;
    UInt16 backHue;
  } cases[] = {
      {1000, 0, 1800, 65535, 0, 32768, 1800},
      {500, 250, 900, 32768, 16384, 16384, 900},
      {0, 1000, 3600, 0, 65535, 65535, 3600},  // 360.0 degrees at full scale
      {123, 456, 3599, 8061, 29884, 65517, 3599},
      {0, 0, 3450, 0, 0, 62804, 3450},
  };
  for (const Case& c : cases) {
    const LCHColorCastData data{1, c.lightness, c.chroma, c.hue, nullptr};
    ASSERT_EQ(LCHColorCastScreenData2SettingBlocks(&data, uisb_.get(), uipb_.get()), 1);
    EXPECT_EQ(uisb_->s16(2334), 1);
    EXPECT_EQ(uisb_->u16(2336), c.storedL) << c.lightness;
    EXPECT_EQ(uisb_->u16(2338), c.storedC) << c.chroma;
    EXPECT_EQ(uisb_->u16(2340), c.storedH) << c.hue;
    auto* converter = reinterpret_cast<QLabConverter*>(uipb_.get());  // any pointer: it must stay
    // The members to be read start as zeros, so a nonzero value checked below must come from the
    // blocks; the converter has no place there, and the reader has to leave the caller's pointer
    // alone.
    LCHColorCastData back{0, 0, 0, 0, converter};
    ASSERT_EQ(SettingBlocks2LCHColorCastScreenData(uisb_.get(), uipb_.get(), &back), 1);
    EXPECT_EQ(back.mode, 1);
    EXPECT_EQ(back.lightness, c.lightness);
    EXPECT_EQ(back.chroma, c.chroma);
    EXPECT_EQ(back.hue, c.backHue);
    EXPECT_EQ(back.converter, converter);
  }
}

TEST_F(LchScreenDataTest, ASaturationCurveEndsAfterItsOwnPoints) {
  // The block held five points; the record's curve has three, and an end
  // point after them keeps the block's old fourth and fifth out of the curve.
  for (std::size_t i = 0; i < 5; ++i) {
    // A point takes four bytes: its output, then its input two bytes on.
    uisb_->set16(2346 + 4 * i, UInt16(1000 + i));
    uisb_->set16(2346 + 4 * i + 2, UInt16(i * 10000));
  }
  SatCurveData data{};
  data.method = 1;
  data.range = 2;
  data.curve[0] = UPOINT{0, 0};
  data.curve[1] = UPOINT{16384, 32768};
  data.curve[2] = UPOINT{65280, 65280};
  data.curve[3] = UPOINT{0, 0};
  ASSERT_EQ(LCHSatCurveScreenData2SettingBlocks(&data, uisb_.get(), uipb_.get()), 1);
  EXPECT_EQ(uisb_->s16(2344), 1);
  EXPECT_EQ(uisb_->s16(2474), 2);
  EXPECT_EQ(uisb_->u16(2346 + 4), 16384);
  EXPECT_EQ(uisb_->u16(2346 + 4 + 2), 32768);
  // Offset 12 is the fourth point, after three of four bytes each.
  EXPECT_EQ(uisb_->u16(2346 + 12), 0) << "an end point follows the third";
  EXPECT_EQ(uisb_->u16(2346 + 12 + 2), 0);

  SatCurveData back{};
  // A mark past the end point: the reader stops there, so the 9 must survive.
  back.curve[5] = UPOINT{9, 9};
  ASSERT_EQ(SettingBlocks2LCHSatCurveScreenData(uisb_.get(), uipb_.get(), &back), 1);
  EXPECT_EQ(back.method, 1);
  EXPECT_EQ(back.range, 2);
  EXPECT_EQ(back.curve[2].input, 65280);
  EXPECT_EQ(back.curve[3].input, 0) << "the end point";
  EXPECT_EQ(back.curve[5].input, 9);
}

TEST_F(LchScreenDataTest, NullPointersWriteNothing) {
  // Values other than zero, so that a write slipping through would show in words that start at 0.
  const LCHColorCastData cast{2, 500, 500, 500, nullptr};
  SatCurveData curve{};
  curve.method = 2;
  // The cast's words go to the first block, yet a null second one already stops the write.
  EXPECT_EQ(LCHColorCastScreenData2SettingBlocks(&cast, uisb_.get(), nullptr), 0);
  EXPECT_EQ(LCHColorCastScreenData2SettingBlocks(nullptr, uisb_.get(), uipb_.get()), 0);
  EXPECT_EQ(LCHSatCurveScreenData2SettingBlocks(&curve, nullptr, uipb_.get()), 0);
  EXPECT_EQ(uisb_->s16(2334), 0);
  EXPECT_EQ(uisb_->s16(2344), 0);
  // In the other direction the caller's record must keep what it held.
  LCHColorCastData untouched{7, 7, 7, 7, nullptr};
  EXPECT_EQ(SettingBlocks2LCHColorCastScreenData(uisb_.get(), nullptr, &untouched), 0);
  EXPECT_EQ(untouched.mode, 7);
  EXPECT_EQ(SettingBlocks2LCHSatCurveScreenData(nullptr, uipb_.get(), &curve), 0);
  EXPECT_EQ(curve.method, 2);
}

}  // namespace lchscreendata_test

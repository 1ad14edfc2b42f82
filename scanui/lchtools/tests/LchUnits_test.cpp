// SPDX-License-Identifier: GPL-3.0-or-later
// The LCH screens' units and curve-block copies.
#include <glimmerset/LchUnits.h>
#include <glimmerset/SelClrValues.h>

#include <gtest/gtest.h>

#include <vector>

namespace lchunits_test {

TEST(LchUnits, ThousandthsRoundTheIntegerWay) {
  struct Case {
    UInt16 screen, stored, back;
  } cases[] = {{0, 0, 0}, {1000, 65535, 1000}, {500, 32768, 500}, {1, 66, 1}, {999, 65469, 999}};
  for (const Case& c : cases) {
    EXPECT_EQ(LCHScreenToStored(c.screen), c.stored) << c.screen;
    EXPECT_EQ(LCHStoredToScreen(c.stored), c.back) << c.stored;
  }
  EXPECT_EQ(LCHScreenToStored(1200), 65535) << "beyond full scale stays at it";
}

// The stored form: a full turn at full scale, 360.0 degrees as 65535.
TEST(LchUnits, StoredHueHasAFullTurnAtFullScale) {
  struct Case {
    UInt16 hue, stored;
  } angles[] = {{0, 0}, {900, 16384}, {1800, 32768}, {2700, 49151}, {3450, 62804}, {3599, 65517}, {3600, 65535}};
  for (const Case& c : angles) {
    EXPECT_EQ(LCHHueToStored(c.hue), c.stored) << c.hue;
    EXPECT_EQ(LCHStoredToHue(c.stored), c.hue) << c.stored;
  }
  EXPECT_EQ(LCHHueToStored(4000), 65535) << "beyond a turn stays at it";
  for (UInt16 hue = 0; hue <= 3600; ++hue) ASSERT_EQ(LCHStoredToHue(LCHHueToStored(hue)), hue);
}

// Job files written while hue was stored in 65536 steps a turn (360.0
// degrees as 0) read back as the hue that was written.
TEST(LchUnits, HuesOfOlderJobFilesReadBackUnchanged) {
  for (UInt32 hue = 0; hue < 3600; ++hue) {
    const UInt16 older = UInt16((hue * 65536 + 1800) / 3600 % 65536);
    ASSERT_EQ(LCHStoredToHue(older), hue) << older;
  }
}

// LCH samples count 65536 steps a turn: a sample a hair below a full turn is
// 0.0 degrees, inside a range that crosses 0.
TEST(LchUnits, SampleHueWrapsAtAFullTurn) {
  EXPECT_EQ(LCHHueToSample(900), 16384);
  EXPECT_EQ(LCHHueToSample(3600), 0);
  EXPECT_EQ(LCHSampleToHue(16384), 900);
  EXPECT_EQ(LCHSampleToHue(65535), 0);
  EXPECT_EQ(QSelClrValues::IsAngleInsideRange(LCHSampleToHue(65535), 3550, 100), 1);
  for (UInt16 hue = 0; hue < 3600; ++hue) ASSERT_EQ(LCHSampleToHue(LCHHueToSample(hue)), hue);
}

}  // namespace lchunits_test

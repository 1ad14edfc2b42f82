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

TEST(LchUnits, HueCountsStepsOfATurnSo360DegreesIsZero) {
  struct Case {
    UInt16 hue, stored;
  } angles[] = {{0, 0}, {900, 16384}, {1800, 32768}, {2700, 49152}, {3600, 0}, {3599, 65518}};
  for (const Case& c : angles) EXPECT_EQ(LCHHueToStored(c.hue), c.stored) << c.hue;
  // A sample a hair below a full turn is 0.0 degrees, inside a range that
  // crosses 0, not 360.0, which no range holds.
  EXPECT_EQ(LCHStoredToHue(65535), 0);
  EXPECT_EQ(QSelClrValues::IsAngleInsideRange(LCHStoredToHue(65535), 3550, 100), 1);
  EXPECT_EQ(LCHStoredToHue(16384), 900);
  // Widths: a full turn is the largest stored width, and back.
  EXPECT_EQ(LCHHueWidthToStored(3600), 65535);
  EXPECT_EQ(LCHStoredToHueWidth(65535), 3600);
  EXPECT_EQ(LCHHueWidthToStored(300), 5461);
  EXPECT_EQ(LCHStoredToHueWidth(0), 0);
  for (UInt16 hue = 0; hue < 3600; ++hue) {
    ASSERT_EQ(LCHStoredToHue(LCHHueToStored(hue)), hue);
    ASSERT_EQ(LCHStoredToHueWidth(LCHHueWidthToStored(hue)), hue);
  }
}

}  // namespace lchunits_test

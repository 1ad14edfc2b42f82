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


// Points as (input, output) pairs for reading; blocks hold output first.
std::vector<UPOINT> Block(std::initializer_list<std::pair<UInt16, UInt16>> points) {
  std::vector<UPOINT> block(32, UPOINT{7, 7});
  std::size_t i = 0;
  for (const auto& [input, output] : points) block[i++] = UPOINT{output, input};
  return block;
}

TEST(LchUnits, ACurveCopiesWhileItsInputsRise) {
  struct Case {
    const char* behaviour;
    std::vector<UPOINT> source;
    std::size_t copied;
  } cases[] = {
      {"a first input other than 0: that point only", Block({{5, 0}, {10, 10}, {20, 20}}), 1},
      {"stops at an input that does not rise", Block({{0, 0}, {64 * 256, 80}, {64 * 256, 90}, {65280, 65280}}), 2},
      {"three points and a (0, 0) after them", Block({{0, 0}, {32768, 16384}, {65280, 65280}, {0, 0}}), 3},
  };
  for (const Case& c : cases) {
    std::vector<UPOINT> destination(32, UPOINT{1, 1});
    ASSERT_EQ(LCHCopyCurveValues(c.source.data(), destination.data()), 1);
    for (std::size_t i = 0; i < 32; ++i) {
      const UPOINT expected = i < c.copied ? c.source[i] : UPOINT{1, 1};
      EXPECT_EQ(destination[i].input, expected.input) << c.behaviour << ", point " << i;
      EXPECT_EQ(destination[i].output, expected.output) << c.behaviour << ", point " << i;
    }
  }
  // 32 rising points copy whole, and nothing past them is read.
  std::vector<UPOINT> rising(33);
  for (UInt16 i = 0; i < 33; ++i) rising[i] = UPOINT{UInt16(i * 100), UInt16(i * 100)};
  std::vector<UPOINT> destination(32);
  LCHCopyCurveValues(rising.data(), destination.data());
  EXPECT_EQ(destination[31].input, 3100);
  EXPECT_EQ(LCHCopyCurveValues(nullptr, destination.data()), 0);
}

}  // namespace lchunits_test

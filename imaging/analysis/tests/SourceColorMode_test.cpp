// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/SourceColorMode.h>

#include <testsupport/RgbImage.h>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

struct Rgb : testsupport::RgbImage {
  Rgb(SInt32 w, SInt32 h) : RgbImage(w, h, 1) {}
};

TEST(ColorMode, NeutralImagesAreGreyOrLineArt) {
  Rgb img(6, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x) {
      const UInt8 v = UInt8(40 * x + y);
      img.Set(x, y, {v, v, v});
    }
  EXPECT_EQ(GetColorMode(&img.buf, nullptr), kSourceGrey);
  img.Fill({255, 255, 255});
  EXPECT_EQ(GetColorMode(&img.buf, nullptr), kSourceLineArt);  // white paper
  for (int x = 0; x < 6; ++x) img.Set(x, 0, {0, 0, 0});
  EXPECT_EQ(GetColorMode(&img.buf, nullptr), kSourceLineArt);  // median still white
}

TEST(ColorMode, ColouredImageIsColour) {
  Rgb img(4, 4);
  img.Fill({200, 40, 40});
  EXPECT_EQ(GetColorMode(&img.buf, nullptr), kSourceColour);
}

TEST(ColorMode, RectangleInsideIsUsedAndOneReachingTheEdgeIsNot) {
  Rgb img(8, 4);
  img.Fill({120, 120, 120});
  for (int y = 0; y < 4; ++y)
    for (int x = 4; x < 8; ++x) img.Set(x, y, {250, 10, 10});
  const LONGRECT grey{0, 0, 3, 3};
  EXPECT_EQ(GetColorMode(&img.buf, &grey), kSourceGrey);
  const LONGRECT pastEdge{0, 0, 8, 3};  // right equals the width: the whole image
  EXPECT_EQ(GetColorMode(&img.buf, &pastEdge), kSourceColour);
}

TEST(ColorMode, StatisticsOfTheLastEvaluation) {
  Rgb img(4, 1);
  const UInt8 levels[] = {40, 10, 30, 20};
  for (int x = 0; x < 4; ++x) img.Set(x, 0, {levels[x], levels[x], levels[x]});
  CDiffColor d;
  EXPECT_EQ(d.GetSourceColorMode(&img.buf, nullptr), kSourceGrey);
  EXPECT_EQ(d.sampleCount, 4);
  EXPECT_DOUBLE_EQ(d.means[1], 25.0);
  EXPECT_DOUBLE_EQ(d.medians[1], 20.0);  // the lower middle of an even count
  EXPECT_NEAR(d.deviations[1], 12.909944, 1e-6);
}

// The threshold compares the truncated difference, strictly. With green
// and blue 100, red 92 and 91 both give grey 97: a difference of 5 is not
// colour, 6 is, and a red mean of 91.9 (5.1 below) truncates to 5.
TEST(ColorMode, MeanDifferenceIsTruncatedBeforeTheThreshold) {
  Rgb img(10, 1);
  const auto mode = [&](int onePixelRed, int otherRed) {
    for (int x = 0; x < 10; ++x) img.Set(x, 0, {UInt8(x ? otherRed : onePixelRed), 100, 100});
    CDiffColor d(5.0, 1000.0, 1000.0);
    return d.GetSourceColorMode(&img.buf, nullptr);
  };
  EXPECT_EQ(mode(92, 92), kSourceGrey);
  EXPECT_EQ(mode(91, 91), kSourceColour);
  EXPECT_EQ(mode(91, 92), kSourceGrey);
}

TEST(ColorMode, RefusesWhatIsNotThreeBytesAPixel) {
  Rgb img(4, 4);
  IMAGEBUF grey = img.buf;
  grey.depth = 8;
  grey.format = 0;
  EXPECT_EQ(GetColorMode(&grey, nullptr), kSourceNoImage);
  IMAGEBUF quad = img.buf;
  quad.format = kIBFormat0rgb;
  EXPECT_EQ(GetColorMode(&quad, nullptr), kSourceNoImage);
  EXPECT_EQ(GetColorMode(nullptr, nullptr), kSourceNoImage);
}

}  // namespace

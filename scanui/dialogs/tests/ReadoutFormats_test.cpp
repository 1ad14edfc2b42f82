// SPDX-License-Identifier: GPL-3.0-or-later
// The readouts' number formats, shared by the information window and the
// tag windows.
#include "ReadoutFormats.h"

#include <servicore/UIPB.h>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Text(const unsigned char* p) { return std::string(reinterpret_cast<const char*>(p + 1), p[0]); }

TEST(ReadoutFormats, DensitiesRoundToTheNearestThousandth) {
  const struct {
    UInt16 d;
    const char* want;
  } cases[] = {{0, "0.000D"}, {12345, "1.235D"}, {19999, "2.000D"}, {19996, "2.000D"}, {9999, "1.000D"},
               {65535, "6.554D"}, {4, "0.000D"}, {5, "0.001D"}};
  for (const auto& c : cases) {
    Str255 text{};
    FormatDensity(c.d, text);
    EXPECT_EQ(c.want, Text(text)) << c.d;
  }
}

// One rounding rule for percent in every readout: to the nearest percent.
TEST(ReadoutFormats, BeforeAfterPairsByImageTypeAndScale) {
  const struct {
    UInt16 before, after;
    SInt16 channel, type, depth;
    bool percent, lch;
    const char* want;
  } cases[] = {
      {255, 128, 0, 3, 8, true, false, "100%/50%"},
      {255, 128, 0, 3, 8, false, false, "255/128"},
      {1, 254, 0, 3, 8, true, false, "0%/100%"},    // 0.39 % and 99.6 % to the nearest
      {65535, 32768, 1, 3, 16, true, false, "100%/50%"},
      {128, 64, 2, 5, 8, false, false, "50%/25%"},  // CMYK always in percent
      {0, 255, 1, 6, 8, false, false, "-128/127"},  // Lab a and b signed
      {0, 65535, 2, 6, 16, true, false, "-128/127"},
      {255, 0, 0, 6, 8, false, false, "100%/0%"},   // Lab lightness in percent
      {255, 0, 2, 3, 8, false, true, "360.0/0.0"},  // LCH hue in degrees
      {128, 255, 1, 3, 8, false, true, "50.2/100.0"},
  };
  for (const auto& c : cases) {
    Str255 text{};
    FormatBeforeAfter(text, c.before, c.after, c.channel, c.type, c.depth, c.percent, c.lch);
    EXPECT_EQ(c.want, Text(text)) << c.before << "/" << c.after << " type " << c.type << " channel " << c.channel;
  }
}

TEST(ReadoutFormats, PositionsInPixelsOrRulerUnits) {
  Str255 text{};
  FormatPosition(text, 144000, -1, 300);  // an inch at 300 dpi
  EXPECT_EQ("300", Text(text));
  FormatPosition(text, 144000, 0, 300);
  EXPECT_EQ("1.000", Text(text));
  FormatPosition(text, 72000, 2, 300);  // half an inch in millimetres
  EXPECT_EQ("12.700", Text(text));
}

TEST(ReadoutFormats, LCHReadoutNeedsTheLCHToolsAndTheLCHChoice) {
  UIPB pb{};
  const struct {
    SInt16 model;
    UInt16 meter;
    bool want;
  } cases[] = {{0, 0x10, false}, {1, 0, false}, {1, 0x10, true}, {2, 0, true}};
  for (const auto& c : cases) {
    pb.setS16(uipb::kAutoCorrectionMode, c.model);
    pb.set16(uipb::kColorMeter, c.meter);
    EXPECT_EQ(c.want, IsLCHReadout(&pb)) << c.model << " " << c.meter;
  }
}

TEST(ReadoutFormats, ChannelLabelsByImageType) {
  SInt16 labels[4] = {};
  EXPECT_EQ(3, ChannelLabels(3, false, labels));
  EXPECT_EQ(11, labels[0]);
  EXPECT_EQ(4, ChannelLabels(5, false, labels));
  EXPECT_EQ(93, labels[3]);
  EXPECT_EQ(3, ChannelLabels(6, true, labels));
  EXPECT_EQ(173, labels[0]);
  EXPECT_EQ(1, ChannelLabels(2, true, labels));
  EXPECT_EQ(93, labels[0]);
  // A bilevel job reads its grey as a grey job does.
  EXPECT_EQ(1, ChannelLabels(1, false, labels));
  EXPECT_EQ(93, labels[0]);
}

}  // namespace

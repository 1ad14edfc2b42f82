// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/SelectiveColor.h>

#include <gtest/gtest.h>

#include "LchFixture.h"

namespace selectivecolor_test {

using namespace lchtest;

// Checks LCH_ApplySelectiveColor, which shifts or replaces the pixels whose lightness, chroma and
// hue lie in a given range. Ranges and offsets are stated on a 16-bit scale whatever the image
// depth, so the helpers here take 8-bit units and move them to the high byte: 240 becomes 61440.
// An offset is the difference between two colours, not a value of its own. Each test builds a
// small LCH row, applies one or more sets, in place or into a second buffer, and compares pixels.
constexpr LCHColor Wide(UInt16 L, UInt16 C, UInt16 H) {
  return {UInt16(L << 8), UInt16(C << 8), UInt16(H << 8)};
}

// Every lightness and chroma, hues from `from` to `to` (8-bit units).
constexpr LCHRange Hues(UInt16 from, UInt16 to) { return {Wide(0, 0, from), Wide(255, 255, to)}; }

// An offset of (dL, dC, dH) in 8-bit units.
LCHFromTo Move(int dL, int dC, int dH) {
  // The base lies mid-scale so that offsets of either sign fit in unsigned fields: -10 gives 118 *
  // 256 against 128 * 256, a difference of -2560. Offsets must stay within -128 to 127, or the
  // cast wraps.
  const LCHColor base = Wide(128, 128, 128);
  return {base, {UInt16(base.L + dL * 256), UInt16(base.C + dC * 256), UInt16(base.H + dH * 256)}};
}

TEST(SelectiveColor, HueRangeWrapsThroughZero) {
  OwnedBuf src = Row(24, kIBFormatLCH,
                     {{50, 60, 239}, {50, 60, 240}, {50, 60, 250}, {50, 60, 255}, {50, 60, 0},
                      {50, 60, 16}, {50, 60, 17}});
  OwnedBuf dst = MakeImage(24, kIBFormatLCH, 7, 1);
  // The lower hue is above the upper one, which selects 240 to 255 and 0 to 16.
  const LCHRange range = Hues(240, 16);
  const LCHFromTo offset = Move(0, 0, 32);
  ASSERT_EQ(LCH_ApplySelectiveColor(src.get(), dst.get(), 1, &range, &offset, nullptr), 1);
  // Hues 239 and 17 lie just outside and stay. The others move by 32 and wrap at 256: 240 + 32 is
  // 272, which becomes 16, while 0 and 16 become 32 and 48.
  const UInt32 want[7] = {239, 16, 26, 31, 32, 48, 17};
  for (SInt32 x = 0; x < 7; ++x) EXPECT_EQ(Get(*dst, x, 0), (Pixel{50, 60, want[x]})) << x;

  // A full turn exactly is hue 0 (in words, where nothing else would wrap it).
  OwnedBuf deep = Row(36, kIBFormatLCH, {{50, 60, 3840}, {50, 60, 4095}});
  const LCHFromTo sixteen = Move(0, 0, 16);  // 256 at 12 bits
  ASSERT_EQ(LCH_ApplySelectiveColor(deep.get(), deep.get(), 1, &range, &sixteen, nullptr), 1);
  // At 12 bits a full turn is 4096: 3840 + 256 reaches it exactly and must give 0, and 4095 + 256
  // is 4351, which gives 255.
  EXPECT_EQ(Get(*deep, 0, 0), (Pixel{50, 60, 0}));
  EXPECT_EQ(Get(*deep, 1, 0), (Pixel{50, 60, 255}));
}

TEST(SelectiveColor, RangesBoundEveryChannelInclusively) {
  const LCHRange range{Wide(100, 20, 10), Wide(150, 40, 30)};
  const LCHFromTo offset = Move(1, 1, 1);
  // The first two cases sit on the lower and upper bounds in all three channels. Each of the rest
  // leaves the range by one step in a single channel, which must be enough to keep the pixel
  // unchanged.
  const struct {
    Pixel in;
    bool moved;
  } cases[] = {
      {{100, 20, 10}, true}, {{150, 40, 30}, true}, {{99, 30, 20}, false}, {{151, 30, 20}, false},
      {{120, 19, 20}, false}, {{120, 41, 20}, false}, {{120, 30, 9}, false}, {{120, 30, 31}, false},
  };
  for (const auto& c : cases) {
    OwnedBuf img = Row(24, kIBFormatLCH, {c.in});
    ASSERT_EQ(LCH_ApplySelectiveColor(img.get(), img.get(), 1, &range, &offset, nullptr), 1);
    const Pixel want = c.moved ? Pixel{c.in[0] + 1, c.in[1] + 1, c.in[2] + 1} : c.in;
    EXPECT_EQ(Get(*img, 0, 0), want) << c.in[0] << "," << c.in[1] << "," << c.in[2];
  }
}

TEST(SelectiveColor, OffsetsClampLightnessAndChromaAndRoundDown) {
  OwnedBuf img = Row(24, kIBFormatLCH, {{250, 3, 5}});
  const LCHRange range = Hues(0, 255);
  // to − from of −1 on the 16-bit scale shifts to −1, not 0.
  const LCHFromTo offset{{0, 10, 0}, {UInt16(10 << 8), 9, 2}};
  ASSERT_EQ(LCH_ApplySelectiveColor(img.get(), img.get(), 1, &range, &offset, nullptr), 1);
  // Lightness 250 + 10 is held at 255. Chroma moves by -1 / 256, rounded down to -1, so 3 becomes
  // 2. Hue moves by 2 / 256, which rounds down to 0.
  EXPECT_EQ(Get(*img, 0, 0), (Pixel{255, 2, 5}));
  const LCHFromTo down = Move(-20, -10, -10);
  ASSERT_EQ(LCH_ApplySelectiveColor(img.get(), img.get(), 1, &range, &down, nullptr), 1);
  // Chroma 2 - 10 is held at 0, but hue 5 - 10 is not held: it wraps round to 251.
  EXPECT_EQ(Get(*img, 0, 0), (Pixel{235, 0, 251}));
}

TEST(SelectiveColor, ReplacementColourIsBroughtToDepth) {
  // With a nonzero first field the other three replace the pixel and the offset is ignored.
  const SC_MapColor map{1, 40000, 65535, 0};
  const LCHRange range = Hues(100, 200);
  const LCHFromTo offset = Move(5, 5, 5);
  OwnedBuf img8 = Row(24, kIBFormatLCH, {{10, 20, 150}, {10, 20, 50}});
  ASSERT_EQ(LCH_ApplySelectiveColor(img8.get(), img8.get(), 1, &range, &offset, &map), 1);
  // 40000 * 255 / 65535 is 155.6, cut to 155; merely dropping the low byte would give 156.
  EXPECT_EQ(Get(*img8, 0, 0), (Pixel{155, 255, 0}));
  EXPECT_EQ(Get(*img8, 1, 0), (Pixel{10, 20, 50}));

  const LCHRange wide{{0, 0, 0}, {65535, 65535, 65535}};
  OwnedBuf img16 = Row(48, kIBFormatLCH, {{1, 2, 3}});
  ASSERT_EQ(LCH_ApplySelectiveColor(img16.get(), img16.get(), 1, &wide, &offset, &map), 1);
  EXPECT_EQ(Get(*img16, 0, 0), (Pixel{40000, 65535, 0}));

  // A first field of 0 turns the replacement off even though a map is passed, so the offset of 5
  // applies again.
  const SC_MapColor off{0, 40000, 65535, 0};
  OwnedBuf moved = Row(24, kIBFormatLCH, {{10, 20, 150}});
  ASSERT_EQ(LCH_ApplySelectiveColor(moved.get(), moved.get(), 1, &range, &offset, &off), 1);
  EXPECT_EQ(Get(*moved, 0, 0), (Pixel{15, 25, 155}));
}

TEST(SelectiveColor, LaterSetsSeeEarlierMoves) {
  OwnedBuf src = Row(24, kIBFormatLCH, {{50, 50, 10}, {50, 50, 100}});
  OwnedBuf dst = MakeImage(24, kIBFormatLCH, 2, 1);
  // The first pixel goes from hue 10 to 100, which falls in the second range, and so gains chroma
  // there too. The second is outside the first range and must reach the destination unchanged
  // before the second set raises its chroma.
  const LCHRange ranges[2] = {Hues(0, 20), Hues(90, 110)};
  const LCHFromTo offsets[2] = {Move(0, 0, 90), Move(0, 10, 0)};
  ASSERT_EQ(LCH_ApplySelectiveColor(src.get(), dst.get(), 2, ranges, offsets, nullptr), 1);
  EXPECT_EQ(Get(*dst, 0, 0), (Pixel{50, 60, 100}));  // moved into the second set, moved again
  EXPECT_EQ(Get(*dst, 1, 0), (Pixel{50, 60, 100}));
  EXPECT_EQ(Get(*src, 0, 0), (Pixel{50, 50, 10}));   // the source is only read
}

TEST(SelectiveColor, FirstPassCopiesPixelsOutOfRange) {
  OwnedBuf src = MakeImage(36, kIBFormatLCH, 13, 4);
  OwnedBuf dst = MakeImage(36, kIBFormatLCH, 13, 4);
  FillRandom(*src, 12, 41);
  FillRandom(*dst, 12, 42);
  // Lightness does not wrap as hue does, so a lower bound above the upper one selects nothing.
  const LCHRange none{{65535, 0, 0}, {0, 0, 0}};  // no lightness qualifies
  const LCHFromTo offset = Move(1, 1, 1);
  // The destination was filled separately, so equal pixels prove that those out of range are
  // copied rather than skipped.
  ASSERT_EQ(LCH_ApplySelectiveColor(src.get(), dst.get(), 1, &none, &offset, nullptr), 1);
  for (SInt32 y = 0; y < 4; ++y)
    for (SInt32 x = 0; x < 13; ++x) ASSERT_EQ(Get(*dst, x, y), Get(*src, x, y));
}

TEST(SelectiveColor, CountsAndRefusals) {
  OwnedBuf src = MakeImage(24, kIBFormatLCH, 4, 2);
  OwnedBuf dst = MakeImage(24, kIBFormatLCH, 4, 2);
  OwnedBuf deep = MakeImage(48, kIBFormatLCH, 4, 2);
  FillRandom(*src, 8, 43);
  FillRandom(*dst, 8, 44);
  const auto before = buffertest::Snap(*dst);
  LCHRange ranges[17];
  LCHFromTo offsets[17];
  for (int g = 0; g < 17; ++g) {
    ranges[g] = Hues(0, 255);
    offsets[g] = Move(1, 1, 1);
  }
  // This copies the descriptor but shares the pixels with src, which still owns them, so it must
  // not be disposed.
  IMAGEBUF lab = *src;
  lab.format = kIBFormatLAB;
  // With no sets the call succeeds without needing the arrays, and even the copy is left out, as
  // the byte comparison below confirms.
  EXPECT_EQ(LCH_ApplySelectiveColor(src.get(), dst.get(), 0, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(LCH_ApplySelectiveColor(src.get(), dst.get(), 17, ranges, offsets, nullptr), 0);
  EXPECT_EQ(LCH_ApplySelectiveColor(src.get(), dst.get(), 1, nullptr, offsets, nullptr), 0);
  EXPECT_EQ(LCH_ApplySelectiveColor(&lab, dst.get(), 1, ranges, offsets, nullptr), 0);
  EXPECT_EQ(LCH_ApplySelectiveColor(src.get(), deep.get(), 1, ranges, offsets, nullptr), 0);
  buffertest::ExpectSameBytes(before, *dst);
  // Sixteen sets is the largest count accepted; the same arrays were refused above with 17.
  EXPECT_EQ(LCH_ApplySelectiveColor(src.get(), dst.get(), 16, ranges, offsets, nullptr), 1);
}

}  // namespace selectivecolor_test

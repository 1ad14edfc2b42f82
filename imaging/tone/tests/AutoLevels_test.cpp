// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/AutoLevels.h>

#include <pixelmill/DensityRange.h>
#include <toolbox/Memory.h>

#include <functional>

#include "DensityFixture.h"

namespace autolevels_test {

using namespace densitytest;

// A w x h image of `perPixel` byte samples; sample i of pixel n (in reading
// order) is value(n, i).
OwnedBuf Image8(SInt16 depth, SInt16 format, SInt32 w, SInt32 h, int perPixel,
                const std::function<int(int n, int i)>& value) {
  // The buffer only supplies the layout here; the loops then write each sample. `value` may return
  // any int, but it is narrowed to a byte, so callers keep it within 0 to 255.
  OwnedBuf b = FlatBuf(depth, format, w, h, {}, 1);
  for (SInt32 y = 0; y < h; ++y)
    for (SInt32 x = 0; x < w; ++x)
      for (int i = 0; i < perPixel; ++i)
        SetSample<UInt8>(*b, x, y, perPixel, i, UInt8(value(y * w + x, i)));
  return b;
}

// Grey crgb pixels 50, 51, ... 149 in reading order.
OwnedBuf GreyRamp() {
  return Image8(24, 1, 10, 10, 3, [](int n, int) { return n + 50; });
}

// Right and bottom are exclusive, so this covers a 10 x 10 image exactly.
constexpr LONGRECT kAll{0, 0, 10, 10};

// Outputs of one call, preset to values that the tests do not expect from a successful run. An
// output that still holds 0xDEAD or -1 was therefore not written. Run takes the highlight divisor
// before the shadow divisor.
struct Pair {
  UInt16 highlight = 0xDEAD, shadow = 0xDEAD;
  SInt16 highlightChannel = -1, shadowChannel = -1;
  SInt32 Run(const IMAGEBUF* b, const LONGRECT* r, SInt16 bits, UInt32 hd, UInt32 sd) {
    return IP2_AutoDensityLevelChannelInfo(b, r, bits, &highlight, &shadow, &highlightChannel,
                                           &shadowChannel, hd, sd);
  }
};

TEST(AutoDensityLevel, ClipsTheGivenShareAtEachEnd) {
  OwnedBuf b = GreyRamp();
  // The level is the bin where the running count reaches the clip. Each bin holds 3 samples, so a
  // clip of 6 is reached in the second bin from each end, 51 and 148. Divisor 100000 gives 300 /
  // 100000 = 0 and so behaves like no clipping.
  struct Case {
    UInt32 divisor;
    UInt16 shadowBin, highlightBin;
  };
  // 300 samples: divisor 50 clips 6 (two pixels' worth), 0 clips nothing.
  for (const Case& c : {Case{50, 51, 148}, Case{0, 50, 149}, Case{100000, 50, 149}}) {
    UInt16 highlight = 0, shadow = 0;
    ASSERT_EQ(1, IP2_AutoDensityLevel(b.get(), &kAll, 8, &highlight, &shadow, c.divisor));
    // Multiplying by 257 spreads an 8-bit level over 16 bits, so that 255 becomes 65535.
    EXPECT_EQ(c.shadowBin * 257, shadow) << c.divisor;
    EXPECT_EQ(c.highlightBin * 257, highlight) << c.divisor;
  }
}

TEST(AutoDensityLevel, FlatImageIsSpreadTwoBinsApart) {
  OwnedBuf b = FlatBuf(24, 1, 10, 10, {128, 128, 128}, 1);
  Pair p;
  ASSERT_EQ(1, p.Run(b.get(), &kAll, 8, 0, 0));
  // The highlight keeps bin 128 (128 × 257 = 32896) and the shadow gives way to bin 126 (126 × 257
  // = 32382). With all three channels equal, both ends report channel 1.
  EXPECT_EQ(32896, p.highlight);
  EXPECT_EQ(32382, p.shadow);
  EXPECT_EQ(1, p.highlightChannel);
  EXPECT_EQ(1, p.shadowChannel);
}

// Clipping everything at both ends crosses the levels over; they are set
// apart at the top of the scale, not past it.
TEST(AutoDensityLevel, ClashNeverLeavesTheScale) {
  // Divisor 1 clips all 6 samples from each side, which carries the shadow up to 255 and the
  // highlight down to 0. The clash rule then yields 253 and 255.
  OwnedBuf b = Image8(24, 1, 2, 1, 3, [](int n, int) { return n ? 255 : 0; });
  const LONGRECT all{0, 0, 2, 1};
  Pair p;
  ASSERT_EQ(1, p.Run(b.get(), &all, 8, 1, 1));
  EXPECT_EQ(65535, p.highlight);
  EXPECT_EQ(253 * 257, p.shadow);
}

TEST(AutoDensityLevel, DominantChannelAtEachEnd) {
  // Channels are reported as flag values, 1, 2 and 4 for samples 0, 1 and 2, not as indexes. On a
  // tie the lower flag wins.
  struct Case {
    const char* what;
    int pixels[2][3];
    SInt16 shadowChannel, highlightChannel;
  };
  // Each end looks at both pixels together. In the third case the minimum 5 is shared by samples 1
  // and 2, giving 2, and the maximum 250 by samples 0 and 1, giving 1.
  const Case cases[] = {
      {"green darkest, blue brightest", {{100, 20, 100}, {30, 40, 240}}, 2, 4},
      {"all equal", {{5, 5, 5}, {200, 200, 200}}, 1, 1},
      {"green equals blue above red; red ties green", {{9, 5, 5}, {250, 250, 240}}, 2, 1},
      {"blue ties red", {{7, 3, 7}, {240, 100, 240}}, 2, 1},
  };
  for (const Case& c : cases) {
    OwnedBuf b = Image8(24, 1, 2, 1, 3, [&](int n, int i) { return c.pixels[n][i]; });
    const LONGRECT all{0, 0, 2, 1};
    Pair p;
    ASSERT_EQ(1, p.Run(b.get(), &all, 8, 0, 0)) << c.what;
    EXPECT_EQ(c.shadowChannel, p.shadowChannel) << c.what;
    EXPECT_EQ(c.highlightChannel, p.highlightChannel) << c.what;
  }
}

TEST(AutoDensityLevel, DeepSamplesWithStrayBitsCountAtTheTop) {
  OwnedBuf b = FlatBuf(36, 1, 2, 2, {100, 100, 100}, 2);
  // A 12-bit sample should not exceed 4095. This one does, and it must land in the top bin instead
  // of indexing past the histogram.
  SetSample<UInt16>(*b, 1, 1, 3, 2, 0xFFFF);
  const LONGRECT all{0, 0, 2, 2};
  Pair p;
  ASSERT_EQ(1, p.Run(b.get(), &all, 12, 0, 0));
  EXPECT_EQ(65535, p.highlight);
  // The 12-bit form of the widening to 16 bits: the level moves up 4 bits and its own top bits
  // fill the gap. 100 gives 1600 + 0, and 4095 gives 65520 + 15 = 65535.
  EXPECT_EQ((100 << 4) + (100 >> 8), p.shadow);
  EXPECT_EQ(4, p.highlightChannel);
}

TEST(AutoDensityLevel, EmptyRectangleGivesTheDefaults) {
  OwnedBuf b = GreyRamp();
  // Nothing to measure counts as success here and yields the full range, whereas IP2_AutoDensity
  // refuses an empty rectangle.
  const LONGRECT empty{2, 2, 2, 2};
  Pair p;
  EXPECT_EQ(1, p.Run(b.get(), &empty, 8, 0, 0));
  EXPECT_EQ(65535, p.highlight);
  EXPECT_EQ(0, p.shadow);
}

TEST(AutoDensityLevel, FailuresGiveTheFullRangeOrNothing) {
  OwnedBuf b = GreyRamp();
  Pair p;
  // A null rectangle fails but still leaves a usable full range in the two levels. The channel
  // outputs stay as they were, so a caller must not read them after a 0.
  EXPECT_EQ(0, p.Run(b.get(), nullptr, 8, 0, 0));
  EXPECT_EQ(65535, p.highlight);
  EXPECT_EQ(0, p.shadow);
  EXPECT_EQ(-1, p.highlightChannel);
  EXPECT_EQ(-1, p.shadowChannel);

  Pair q;
  EXPECT_EQ(0, q.Run(b.get(), &kAll, 17, 0, 0));
  EXPECT_EQ(65535, q.highlight);

  // Leaves only 4096 bytes of headroom above what is already in use, so that the 16-bit run fails
  // for lack of memory.
  const Size limit = TBBytesInUse() + 4096;
  TBSetMemoryLimit(limit);
  Pair r;
  const SInt32 result = r.Run(b.get(), &kAll, 16, 0, 0);
  // The limit goes back to 0 before anything else happens, because the buffer created further down
  // would otherwise be allocated under the cap.
  TBSetMemoryLimit(0);
  EXPECT_EQ(0, result);
  EXPECT_EQ(65535, r.highlight);
  EXPECT_EQ(0, r.shadow);

  // An unsupported format is turned away before the outputs are touched, unlike the failures
  // above, which write the full range.
  OwnedBuf cmyk = FlatBuf(32, 7, 2, 2, {1, 2, 3, 4}, 1);
  Pair s;
  EXPECT_EQ(0, s.Run(cmyk.get(), &kAll, 8, 0, 0));
  EXPECT_EQ(0xDEAD, s.highlight);
  EXPECT_EQ(0xDEAD, s.shadow);
}

TEST(AutoDensityLevelRGB, OnePairPerChannel) {
  // The channels cover different ranges: 0 to 99, 100 to 199 and, running downwards, 156 to 255. A
  // histogram shared between them would give all three the same pair.
  OwnedBuf b = Image8(24, 1, 10, 10, 3, [](int n, int i) {
    return i == 0 ? n : i == 1 ? n + 100 : 255 - n;
  });
  UInt16 highlight[3], shadow[3];
  ASSERT_EQ(1, IP2_AutoDensityLevelRGBChannels(b.get(), &kAll, 8, highlight, shadow, 0, 0));
  const UInt16 wantShadow[3] = {0, 100, 156}, wantHighlight[3] = {99, 199, 255};
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(wantShadow[c] * 257, shadow[c]) << c;
    EXPECT_EQ(wantHighlight[c] * 257, highlight[c]) << c;
  }
  // 100 samples a channel: divisor 50 clips 2 at each end.
  ASSERT_EQ(1, IP2_AutoDensityLevelRGBChannels(b.get(), &kAll, 8, highlight, shadow, 50, 50));
  EXPECT_EQ(1 * 257, shadow[0]);
  EXPECT_EQ(98 * 257, highlight[0]);
}

TEST(AutoDensityLevelRGB, RefusalsWriteNothing) {
  OwnedBuf b = GreyRamp();
  OwnedBuf grey = FlatBuf(8, 0, 10, 10, {1}, 1);
  UInt16 highlight[3] = {7, 7, 7}, shadow[3] = {7, 7, 7};
  // The per-channel function writes nothing for a null rectangle, in contrast to the single-pair
  // function, which sets the full range.
  EXPECT_EQ(0, IP2_AutoDensityLevelRGBChannels(b.get(), nullptr, 8, highlight, shadow, 0, 0));
  EXPECT_EQ(0, IP2_AutoDensityLevelRGBChannels(grey.get(), &kAll, 8, highlight, shadow, 0, 0));
  EXPECT_EQ(0, IP2_AutoDensityLevelRGBChannels(b.get(), &kAll, 8, nullptr, shadow, 0, 0));
  EXPECT_EQ(0, IP2_AutoDensityLevelRGBChannels(b.get(), &kAll, 7, highlight, shadow, 0, 0));
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(7, highlight[c]);
    EXPECT_EQ(7, shadow[c]);
  }
}

TEST(AutoShadHigh, OneChannelOfRGBCountsGreen) {
  // Samples 0 and 2 are held at 0 and 255, so counting either of them would push a level to the
  // end of the scale.
  OwnedBuf b = Image8(24, 1, 10, 10, 3, [](int n, int i) { return i == 1 ? n + 30 : i ? 255 : 0; });
  UInt16 shadow = 0, highlight = 0;
  ASSERT_EQ(1, IP2_AutoShadHighLevels(b.get(), nullptr, 8, 1, &shadow, &highlight, nullptr,
                                      nullptr));
  // These levels stay in the units of the given bit depth: 30 is returned as 30, not as 30 × 257.
  EXPECT_EQ(30, shadow);
  EXPECT_EQ(129, highlight);
}

TEST(AutoShadHigh, ClipsAreHundredthsOfAPercent) {
  OwnedBuf b = Image8(8, 0, 10, 10, 1, [](int n, int) { return n; });
  struct Case {
    SInt16 shadowClip, highlightClip;
    UInt16 shadow, highlight;
  };
  // With 100 samples a clip of 500 is 5%, or 5 samples, and the fifth from the bottom is level 4;
  // 1000 is 10 samples, and the tenth from the top is 90. A clip of 100 is one sample and changes
  // nothing. Negative clips act as 0.
  const Case cases[] = {{500, 1000, 4, 90}, {0, 0, 0, 99}, {-300, -1, 0, 99}, {100, 100, 0, 99},
                        {200, 0, 1, 99}};
  for (const Case& c : cases) {
    UInt16 shadow = 0, highlight = 0;
    ASSERT_EQ(1, IP2_AutoShadHighLevels(b.get(), &kAll, 8, 1, &shadow, &highlight, &c.shadowClip,
                                        &c.highlightClip));
    EXPECT_EQ(c.shadow, shadow) << c.shadowClip << "/" << c.highlightClip;
    EXPECT_EQ(c.highlight, highlight) << c.shadowClip << "/" << c.highlightClip;
  }
}

TEST(AutoShadHigh, ClashRuleOnlyWithBothOutputs) {
  OwnedBuf flat = FlatBuf(8, 0, 4, 4, {128}, 1);
  UInt16 shadow = 0, highlight = 0;
  ASSERT_EQ(1, IP2_AutoShadHighLevels(flat.get(), nullptr, 8, 1, &shadow, &highlight, nullptr,
                                      nullptr));
  EXPECT_EQ(126, shadow);
  EXPECT_EQ(128, highlight);
  // With no highlight output there is nothing to keep apart from the shadow, so the measured level
  // 128 comes back unchanged.
  ASSERT_EQ(1, IP2_AutoShadHighLevels(flat.get(), nullptr, 8, 1, &shadow, nullptr, nullptr,
                                      nullptr));
  EXPECT_EQ(128, shadow);

  // At the bottom of the scale the shadow cannot move down by two, so the highlight is raised to 2
  // instead.
  OwnedBuf black = FlatBuf(8, 0, 4, 4, {0}, 1);
  ASSERT_EQ(1, IP2_AutoShadHighLevels(black.get(), nullptr, 8, 1, &shadow, &highlight, nullptr,
                                      nullptr));
  EXPECT_EQ(0, shadow);
  EXPECT_EQ(2, highlight);

  // Clips beyond everything cross the levels at the ends of the scale.
  OwnedBuf ends = Image8(8, 0, 2, 1, 1, [](int n, int) { return n ? 255 : 0; });
  // 20000 hundredths of a percent is 200%, more than all the samples there are.
  const SInt16 all = 20000;
  ASSERT_EQ(1, IP2_AutoShadHighLevels(ends.get(), nullptr, 8, 1, &shadow, &highlight, &all, &all));
  EXPECT_EQ(253, shadow);
  EXPECT_EQ(255, highlight);
}

TEST(AutoShadHigh, FourChannelsOfCMYK) {
  // The last ramp ends at 99 + 60 = 159, so no channel overflows a byte.
  OwnedBuf b = Image8(32, 7, 10, 10, 4, [](int n, int i) { return n + 20 * i; });
  UInt16 shadow[4], highlight[4];
  ASSERT_EQ(1, IP2_AutoShadHighLevels(b.get(), &kAll, 8, 4, shadow, highlight, nullptr, nullptr));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(20 * i, shadow[i]) << i;
    EXPECT_EQ(99 + 20 * i, highlight[i]) << i;
  }
}

TEST(AutoShadHigh, RefusalsWriteNothing) {
  OwnedBuf rgb = GreyRamp();
  OwnedBuf grey = FlatBuf(8, 0, 10, 10, {1}, 1);
  OwnedBuf lab = FlatBuf(24, 8, 10, 10, {1, 2, 3}, 1);
  UInt16 shadow[4] = {7, 7, 7, 7}, highlight[4] = {7, 7, 7, 7};
  // The right edge 11 lies beyond the width of 10. A rectangle that sticks out is refused, not cut
  // to the image.
  const LONGRECT outside{5, 5, 11, 10};
  // The channel count has to suit the layout: 4 is refused for RGB, 2 for grey, and 0 altogether.
  // Format 8 is refused even for one channel.
  EXPECT_EQ(0, IP2_AutoShadHighLevels(rgb.get(), nullptr, 8, 4, shadow, highlight, nullptr, nullptr));
  EXPECT_EQ(0, IP2_AutoShadHighLevels(grey.get(), nullptr, 8, 2, shadow, highlight, nullptr, nullptr));
  EXPECT_EQ(0, IP2_AutoShadHighLevels(lab.get(), nullptr, 8, 1, shadow, highlight, nullptr, nullptr));
  EXPECT_EQ(0, IP2_AutoShadHighLevels(rgb.get(), &outside, 8, 3, shadow, highlight, nullptr, nullptr));
  EXPECT_EQ(0, IP2_AutoShadHighLevels(rgb.get(), nullptr, 8, 0, shadow, highlight, nullptr, nullptr));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(7, shadow[i]);
    EXPECT_EQ(7, highlight[i]);
  }
}

// Darkest sample 10 in blue, brightest 200 in green.
OwnedBuf TwoPixels() {
  const int px[2][3] = {{50, 60, 10}, {100, 200, 150}};
  return Image8(24, 1, 2, 1, 3, [&](int n, int i) { return px[n][i]; });
}

TEST(AutoDensity, DensitiesOfTheDarkestAndBrightestSamples) {
  OwnedBuf b = TwoPixels();
  UInt16 dark = 0, bright = 0;
  ASSERT_EQ(1, IP2_AutoDensity(b.get(), nullptr, 8, &dark, &bright));
  // The expected values come from the library's own conversion, so this checks which samples are
  // picked, not the density scale.
  EXPECT_EQ(IP2_Level2Density(8, 10), dark);
  EXPECT_EQ(IP2_Level2Density(8, 200), bright);
}

TEST(AutoDensity, CorrectedDensitiesUseTheExtremesChannel) {
  OwnedRef ref = MakeRef(ChannelTable(), 3);
  ASSERT_TRUE(ref);
  OwnedBuf b = TwoPixels();
  UInt16 dark = 0, bright = 0;
  ASSERT_EQ(1, IP2_CorrectedAutoDensity(b.get(), nullptr, 8, &dark, &bright, ref.get()));
  // The last argument is the channel flag of the sample that was found: 4 for the darkest and 2
  // for the brightest. Passing the wrong channel would select another correction.
  EXPECT_EQ(IPDCLevel2Density(ref.get(), 8, 10, 4), dark);
  EXPECT_EQ(IPDCLevel2Density(ref.get(), 8, 200, 2), bright);

  OwnedBuf flat = FlatBuf(24, 1, 2, 2, {77, 77, 77}, 1);
  // All channels tie in a flat image, so both densities are corrected as channel 1.
  ASSERT_EQ(1, IP2_CorrectedAutoDensity(flat.get(), nullptr, 8, &dark, &bright, ref.get()));
  EXPECT_EQ(IPDCLevel2Density(ref.get(), 8, 77, 1), dark);
  EXPECT_EQ(IPDCLevel2Density(ref.get(), 8, 77, 1), bright);
}

TEST(AutoDensity, RefusalsLeaveTheOutputs) {
  OwnedBuf grey = FlatBuf(8, 0, 2, 2, {9}, 1);
  OwnedBuf b = TwoPixels();
  const LONGRECT empty{1, 0, 1, 1};
  // Two different markers, so that swapped outputs would show as well as written ones.
  UInt16 dark = 0xDEAD, bright = 0xBEEF;
  EXPECT_EQ(0, IP2_AutoDensity(grey.get(), nullptr, 8, &dark, &bright));
  EXPECT_EQ(0, IP2_AutoDensity(b.get(), &empty, 8, &dark, &bright));
  EXPECT_EQ(0, IP2_CorrectedAutoDensity(b.get(), &empty, 8, &dark, &bright, nullptr));
  EXPECT_EQ(0xDEAD, dark);
  EXPECT_EQ(0xBEEF, bright);
}

}  // namespace autolevels_test

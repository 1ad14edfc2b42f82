// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/GammaTables.h>

#include <gtest/gtest.h>
#include <toolbox/Memory.h>

#include <cstring>
#include <vector>

#include "ToneFixture.h"

namespace gammatables_test {

using namespace tonetest;

// Identity tables of every channel for the shape.
OwnedLut IdentityLut(const Shape& s) {
  // Mask 15 has one bit for each of the four tables, bit 0 for table 0. SetLutLinear's result is
  // dropped here, so a refused shape would only show up in the entry checks of the calling test.
  OwnedLut lut = MakeLut(15, s);
  for (Ptr t : lut->tables) SetLutLinear(UInt32(s.entries), UInt16(s.outBytes), t);
  return lut;
}

TEST(GammaTables, GammaOneHundredIsTheIdentityInEveryShape) {
  for (const Shape& s : kAllShapes) {
    // A gamma is in hundredths, so 100 is exponent 1. The return value is asserted before the
    // entries are read, since a refused call leaves the tables unbuilt.
    OwnedLut lut = MakeLut(15, s);
    ASSERT_EQ(IP2_IPGamma2Lut(100, 100, 100, 100, 15, lut.get()), 1) << Name(s);
    for (int t = 0; t < 4; ++t) ExpectIdentity(*lut, t, s);
  }
}

// Gamma 200 is a square root: entry i = trunc(M × sqrt(i / M) + 0.5), and
// sqrt(i × M) lands a quarter above a whole number at the entries below, so
// the 8-bit outputs of deep tables show the rounding before the shift.
TEST(GammaTables, PowerGammaEntriesPerShape) {
  // The exponent is 100 / gamma, so gamma 50 squares: 128 × 128 / 255 = 64.25 gives 64. For 4096
  // entries with one-byte output, sqrt(1024 × 4095) = 2047.75 rounds to 2048 and shifts down by 4
  // to 128; without the rounding, 2047 would give 127.
  struct Case {
    SInt32 entries;
    SInt16 outBytes;
    SInt16 gamma;
    SInt32 index, want;
  } const cases[] = {
      {256, 1, 200, 1, 16},
      {256, 1, 200, 64, 128},
      {256, 1, 200, 128, 181},
      {256, 1, 50, 128, 64},
      {256, 1, 200, 255, 255},
      // The 10-to-10 member normalises by 1024: sqrt(1/1024) × 1024 = 32.
      {1024, 2, 200, 1, 32},
      {1024, 2, 200, 512, 724},
      {1024, 2, 200, 1023, 1023},
      // sqrt(8 × 1024) + 0.5 = 91.01; normalised by 1023 it would be 90.
      {1024, 2, 200, 8, 91},
      {1024, 1, 200, 256, 128},
      {4096, 2, 200, 1, 64},
      {4096, 2, 200, 1024, 2048},
      {4096, 1, 200, 1024, 128},
      {16384, 2, 200, 4096, 8192},
      {16384, 1, 200, 4096, 128},
      {65536, 2, 200, 16384, 32768},
      {65536, 1, 200, 16384, 128},
      {65536, 2, 200, 65535, 65535},
  };
  for (const auto& c : cases) {
    // Only channel 0 is selected, so the zero gammas passed for the other three are not examined.
    OwnedLut lut = MakeLut(1, c.entries, c.outBytes);
    ASSERT_EQ(IP2_IPGamma2Lut(c.gamma, 0, 0, 0, 1, lut.get()), 1);
    EXPECT_EQ(At(*lut, 0, c.index), c.want)
        << c.entries << "x" << c.outBytes << " gamma " << c.gamma << " entry " << c.index;
  }
}

TEST(GammaTables, GammasOfZeroOrBelowAreRefused) {
  for (SInt16 bad : {0, -1, -100}) {
    // The bad value takes a different channel position in each of the three calls, and the mask
    // selects that channel every time.
    OwnedLut lut = MakeLut(15, 256, 1);
    EXPECT_EQ(IP2_IPGamma2Lut(200, bad, 100, 100, 15, lut.get()), 0) << bad;
    EXPECT_EQ(IPGamma2Lut(200, 100, bad, 7, lut.get()), 0) << bad;
    EXPECT_EQ(IP2_IPGamma2LutFast(bad, 100, 100, 100, 1, lut.get()), 0) << bad;
    // Channel 0 had a valid 200 in the first two calls, so an untouched table 0 shows that every
    // selected gamma is checked before anything is written.
    for (int t = 0; t < 4; ++t) EXPECT_TRUE(Untouched(*lut, t)) << bad;
    // A channel that is not built may carry any value.
    EXPECT_EQ(IP2_IPGamma2Lut(200, bad, 100, 100, 1, lut.get()), 1) << bad;
  }
}

// The recurrence lags the power curve at the dark end (the power function
// gives 16, 23, 28, 32, 36 for entries 1 to 5 at gamma 200).
TEST(GammaTables, FastGammaEntries) {
  OwnedLut lut = MakeLut(7, 256, 1);
  ASSERT_EQ(IP2_IPGamma2LutFast(200, 50, 100, 0, 7, lut.get()), 1);
  // From entry 2 on, these are the power curve's values one entry earlier: 16, 23, 28 and 32
  // belong to entries 1 to 4 there.
  const SInt32 low200[] = {0, 5, 16, 23, 28, 32};
  for (SInt32 i = 0; i < 6; ++i) EXPECT_EQ(At(*lut, 0, i), low200[i]) << i;
  // Further up the lag shrinks to one level, 127 and 180 against 128 and 181 from the power
  // function, and it is gone at 255.
  EXPECT_EQ(At(*lut, 0, 64), 127);
  EXPECT_EQ(At(*lut, 0, 128), 180);
  EXPECT_EQ(At(*lut, 0, 255), 255);
  // Gamma 50 squares, so entry 5 is 25 / 255, about 0.1, and the start of the table rounds to 0.
  for (SInt32 i = 0; i < 6; ++i) EXPECT_EQ(At(*lut, 1, i), 0) << i;
  EXPECT_EQ(At(*lut, 1, 128), 64);
  EXPECT_EQ(At(*lut, 1, 255), 255);
  ExpectIdentity(*lut, 2, kAllShapes[0]);

  // The fast variant refuses 1024 entries even with one-byte output, and it does so before
  // writing.
  OwnedLut deep = MakeLut(1, 1024, 1);
  EXPECT_EQ(IP2_IPGamma2LutFast(200, 0, 0, 0, 1, deep.get()), 0);
  EXPECT_TRUE(Untouched(*deep, 0));
}

TEST(GammaTables, ThreeChannelEntriesNeverTouchTheFourthTable) {
  // Bit 3 of the mask is set on purpose: the three-channel calls ignore it and still return 1.
  OwnedLut lut = MakeLut(15, 256, 1);
  EXPECT_EQ(IPGamma2Lut(200, 200, 200, 15, lut.get()), 1);
  EXPECT_EQ(IPGamma2LutFast(200, 200, 200, 15, lut.get()), 1);
  // The power call leaves 16 here and the fast call 5, so this also shows that the second call
  // rebuilt the table.
  EXPECT_EQ(At(*lut, 2, 1), 5);
  EXPECT_TRUE(Untouched(*lut, 3));
}

TEST(GammaTables, IdentityTablesStopAtTheirEntryCount) {
  // The four extra elements are a guard that catches a write past the last entry.
  std::vector<UInt16> words(65536 + 4, 0xA5A5);
  EXPECT_EQ(SetLutLinear(65536, 2, words.data()), 1);
  EXPECT_EQ(words[1234], 1234);
  EXPECT_EQ(words[65535], 65535);
  EXPECT_EQ(words[65536], 0xA5A5);

  std::vector<unsigned char> bytes(4096 + 4, kMarker);
  EXPECT_EQ(SetLutLinear(4096, 1, bytes.data()), 1);
  // Going from 4096 entries to 8 bits drops four bits, so 16 becomes 1 and 4095 becomes 255.
  EXPECT_EQ(bytes[16], 1);
  EXPECT_EQ(bytes[4095], 255);
  EXPECT_EQ(bytes[4096], kMarker);

  // 0x80000100 has 256 in its low 16 bits, so it would pass as a valid count if the argument were
  // narrowed before the check.
  for (UInt32 entries : {0u, 512u, 2048u, 0x80000100u}) {
    // The successful call above filled this buffer, so the marker must be restored before each
    // refusal can be judged.
    std::memset(bytes.data(), kMarker, bytes.size());
    EXPECT_EQ(SetLutLinear(entries, 1, bytes.data()), 0) << entries;
    EXPECT_EQ(bytes[0], kMarker) << entries;
  }
}

TEST(GammaTables, ExposureLinesThroughBlack) {
  OwnedLut lut = MakeLut(15, 256, 1);
  ASSERT_EQ(IPExposure2Lut(50, 0, -50, 15, lut.get()), 1);
  // Exposure 50 is slope 1.5 and -50 is slope 0.5, both truncated. Entry 170 reaches 255 exactly
  // and later ones are clamped.
  for (SInt32 i = 0; i < 256; ++i) {
    ASSERT_EQ(At(*lut, 0, i), std::min(i * 3 / 2, SInt32(255))) << i;
    ASSERT_EQ(At(*lut, 1, i), i) << i;
    ASSERT_EQ(At(*lut, 2, i), i / 2) << i;
  }
  EXPECT_TRUE(Untouched(*lut, 3));

  // The rows sit on either side of the clamp: at slope 2, 2047 gives 4094 while 2048 gives 4096,
  // held to 4095. One-byte outputs are shifted after the slope: 16383 / 2 = 8191, and dropping six
  // bits leaves 127.
  struct Case {
    SInt32 entries;
    SInt16 outBytes;
    SInt16 exposure;
    SInt32 index, want;
  } const cases[] = {
      {4096, 2, 100, 2047, 4094},   {4096, 2, 100, 2048, 4095},   {16384, 1, -50, 16383, 127},
      {65536, 2, 50, 43689, 65533}, {65536, 2, 50, 43690, 65535}, {1024, 1, 50, 1023, 255},
  };
  for (const auto& c : cases) {
    OwnedLut one = MakeLut(1, c.entries, c.outBytes);
    ASSERT_EQ(IPExposure2Lut(c.exposure, 0, 0, 1, one.get()), 1);
    EXPECT_EQ(At(*one, 0, c.index), c.want) << c.entries << "x" << c.outBytes;
  }
}

TEST(GammaTables, HLSComponents) {
  struct Case {
    SInt16 hue;
    double saturation;
    SInt16 r, g, b;
  } const cases[] = {
      {0, 1, 50, -50, -50},
      {120, 1, -50, 50, -50},
      {30, 1, 50, 0, -50},
      {0, 0, 0, 0, 0},
      {240, 32768 / 65535.0, -25, -25, 25},
  };
  for (const auto& c : cases) {
    // 99 lies outside the -50 to 50 range of the results, so a component that is never written
    // fails the check.
    SInt16 r = 99, g = 99, b = 99;
    HLS2tRtGtB(c.hue, 0.5, c.saturation, &r, &g, &b);
    EXPECT_EQ(r, c.r) << c.hue;
    EXPECT_EQ(g, c.g) << c.hue;
    EXPECT_EQ(b, c.b) << c.hue;
  }
  // One step of 360 each way: 400 reads as 40, -100 as 260.
  EXPECT_EQ(getTintValue(0, 1, 400), 17);
  // Between levels 0 and 1, hue 40 is 40 / 60 of the way up: 66.7 % rounds to 67, less 50 is 17.
  // Hue 200 mirrors it on the falling side, (240 - 200) / 60.
  EXPECT_EQ(getTintValue(0, 1, 40), 17);
  // 260 lies beyond the falling side, where the low level holds: 0 - 50 = -50.
  EXPECT_EQ(getTintValue(0, 1, -100), -50);
  EXPECT_EQ(getTintValue(0, 1, 200), 17);

  // 0.3 × 1.66666667 = 0.500000001: below 60 degrees 0.4999999 is added and
  // the level truncates to 0; from 180 to 240 it is 0.5 and reaches 1.
  EXPECT_EQ(getTintValue(0, 0.3, 1), -50);
  EXPECT_EQ(getTintValue(0, 0.3, 239), -49);
  // Without saturation 0.49999 is added: lightness 0.005 is 0.5 %, which
  // truncates to 0.
  SInt16 r = 99, g = 99, b = 99;
  HLS2tRtGtB(0, 0.005, 0, &r, &g, &b);
  EXPECT_EQ(r, -50);
  EXPECT_EQ(g, -50);
  EXPECT_EQ(b, -50);
}

TEST(GammaTables, ExposureTint) {
  OwnedLut lut = MakeLut(15, 256, 1);
  ASSERT_EQ(IPTint2Lut(0, 65535, 15, lut.get()), 1);
  // Hue 0 at full strength yields components 50, -50, -50, so the tables equal exposure lines of
  // slope 1.5, 0.5 and 0.5.
  for (SInt32 i = 0; i < 256; ++i) {
    ASSERT_EQ(At(*lut, 0, i), std::min(i * 3 / 2, SInt32(255))) << i;
    ASSERT_EQ(At(*lut, 1, i), i / 2) << i;
    ASSERT_EQ(At(*lut, 2, i), i / 2) << i;
  }
  EXPECT_TRUE(Untouched(*lut, 3));
}

// Weights: 8-bit v × 0.59413406 + 13.91115196 - v² × 0.002317968 (13 at 0,
// 42 at 64, 51 at 128, 14 at 255); wider outputs scale it by
// q = (entries - 1) / 255, e.g. 13359 at 32768 of 65535.
TEST(GammaTables, MidToneTintPerShape) {
  // Each result is index + weight × cos(hue - 120° × channel) × strength / 65535, truncated and
  // clamped: 64 + 42 = 106, while 255 + 14 is held to 255 and 0 - 6.5 to 0.
  struct Case {
    SInt32 entries;
    SInt16 outBytes;
    SInt16 hue;
    UInt16 strength;
    int channel;
    SInt32 index, want;
  } const cases[] = {
      {256, 1, 0, 65535, 0, 0, 13},
      {256, 1, 0, 65535, 0, 64, 106},
      {256, 1, 0, 65535, 0, 128, 179},
      {256, 1, 0, 65535, 0, 255, 255},
      // cos(-120°) with the eleven-decimal pi is a hair below -0.5 and
      // cos(-240°) a hair above.
      {256, 1, 0, 65535, 1, 64, 42},
      {256, 1, 0, 65535, 1, 128, 102},
      {256, 1, 0, 65535, 2, 64, 43},
      {256, 1, 0, 65535, 2, 128, 102},
      {256, 1, 0, 65535, 1, 0, 0},
      {256, 1, 120, 32768, 1, 64, 85},
      {256, 1, 120, 32768, 0, 128, 115},
      {1024, 1, 0, 65535, 0, 512, 179},
      {1024, 2, 0, 65535, 0, 512, 720},
      {4096, 2, 0, 65535, 0, 2048, 2882},
      {4096, 2, 0, 65535, 1, 1024, 683},
      {4096, 2, 0, 65535, 2, 1024, 684},
      {65536, 2, 0, 65535, 0, 0, 3575},
      {65536, 2, 0, 65535, 0, 32768, 46127},
      {65536, 2, 0, 65535, 1, 32768, 26088},
      {65536, 2, 0, 65535, 2, 16384, 10940},
  };
  // The cosine's tiny error decides entry 64 at hue 0: channel 1 falls just under 64 - 21 = 43 and
  // truncates to 42, channel 2 stays just above and gives 43.
  for (const auto& c : cases) {
    OwnedLut lut = MakeLut(15, c.entries, c.outBytes);
    ASSERT_EQ(IP2_IPTint2Lut(c.hue, c.strength, 15, lut.get()), 1);
    EXPECT_EQ(At(*lut, c.channel, c.index), c.want)
        << c.entries << "x" << c.outBytes << " hue " << c.hue << " channel " << c.channel
        << " entry " << c.index;
    EXPECT_TRUE(Untouched(*lut, 3));
  }
}

TEST(GammaTables, MidToneTintWithoutMemoryLeavesTheTablesAlone) {
  OwnedLut lut = MakeLut(7, 65536, 2);
  // The limit is set after the tables exist, leaving 4096 bytes of headroom for the call itself.
  TBSetMemoryLimit(TBBytesInUse() + 4096);
  const SInt32 result = IP2_IPTint2Lut(0, 65535, 7, lut.get());
  // The limit is reset before the checks, so it does not carry over into them or into later tests.
  TBSetMemoryLimit(0);
  EXPECT_EQ(result, 0);
  for (int t = 0; t < 3; ++t) EXPECT_TRUE(Untouched(*lut, t));

  // The buffer holds far fewer than the 2048 entries declared, so the unsupported count must be
  // refused before any entry is written.
  unsigned char table[256];
  LUT odd{};
  IP2_SetLut(&odd, table, nullptr, nullptr, nullptr, 2048, 1);
  EXPECT_EQ(IP2_IPTint2Lut(0, 65535, 1, &odd), 0);
}

TEST(GammaTables, InversionGivesTheNegativeAndUndoesItself) {
  for (const Shape& s : kAllShapes) {
    OwnedLut lut = IdentityLut(s);
    ASSERT_EQ(IPInvertLut(15, lut.get()), 1) << Name(s);
    for (int t = 0; t < 4; ++t)
      for (SInt32 i : {SInt32(0), s.entries / 3, s.entries - 1})
        EXPECT_EQ(At(*lut, t, i), s.OutMax() - s.Identity(i)) << Name(s) << " entry " << i;
    ASSERT_EQ(IPInvertLut(15, lut.get()), 1);
    for (int t = 0; t < 4; ++t) ExpectIdentity(*lut, t, s);
  }
  // Mask 2 selects table 1 alone: 255 - 10 = 245 there, while table 0 keeps its identity.
  OwnedLut part = IdentityLut(kAllShapes[0]);
  ASSERT_EQ(IPInvertLut(2, part.get()), 1);
  EXPECT_EQ(At(*part, 0, 10), 10);
  EXPECT_EQ(At(*part, 1, 10), 245);
}

}  // namespace gammatables_test

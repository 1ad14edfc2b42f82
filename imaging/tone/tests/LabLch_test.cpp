// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/LabLch.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "LchFixture.h"

namespace lablch_test {

using namespace lchtest;

constexpr double kPi = 3.14159265358979323846;

UInt32 TableEntry(const std::vector<unsigned char>& t, SInt16 bits, Size i) {
  if (bits == 8) return t[std::size_t(i)];
  UInt16 v;
  std::memcpy(&v, t.data() + 2 * i, 2);
  return v;
}

// The defining walk over every ratio m / n, as slow as it is plain.
std::vector<unsigned char> WalkedLab2LchTables(SInt16 bits) {
  const Size N = Size(1) << bits;
  std::vector<unsigned char> buf(std::size_t(GetLab2LCHBufferSize(bits)), 0);
  const Size entry = bits == 8 ? 1 : 2;
  // The walk takes tens of millions of steps at 14 bits: it keeps the entries
  // as words cut to the entry size, read and written straight, and stores
  // them in the table's layout at the end.
  const UInt32 keep = entry == 1 ? 0xFFu : 0xFFFFu;
  std::vector<UInt32> walked(std::size_t(2 * N), 0);
  UInt32* const w = walked.data();
  for (Size n = N / 2; n >= 1; --n)
    for (Size m = n; m >= 0; --m) {
      const Size i = Size(double(m) * double(N - 1) / double(n));
      if (w[i] == 0) w[i] = UInt32(std::atan2(double(m), double(n)) * N * 180 / 1130.97335544) & keep;
      if (w[N + i] == 0) {
        const double r = double(m) / double(n);
        w[N + i] = UInt32(std::sqrt(r * r + 1) * (N - 1) / 1.414213562) & keep;
      }
    }
  for (Size i = 0; i < 2 * N; ++i) {
    const UInt16 word = UInt16(w[i]);
    if (entry == 1) buf[std::size_t(i)] = UInt8(word);
    else std::memcpy(buf.data() + 2 * i, &word, 2);
  }
  return buf;
}

TEST(LabLchTables, SizesFollowTheBitCount) {
  const struct {
    SInt16 bits;
    Size lab2lch, lch2lab;
  } cases[] = {{8, 512, 256},         {10, 4096, 2048},     {12, 16384, 8192},
               {14, 65536, 32768},    {16, 262144, 131072}, {0, 0, 0},
               {-1, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(LCH_GetLab2LCHBufferSize(c.bits), c.lab2lch) << c.bits;
    EXPECT_EQ(LCH_GetLCH2LabBufferSize(c.bits), c.lch2lab) << c.bits;
  }
}

TEST(LabLchTables, PreparationRefusesAndWritesNothing) {
  std::vector<unsigned char> buf(300000, 0x5A);
  const auto untouched = buf;
  EXPECT_EQ(LCH_PrepareLab2LCHBuffer(7, UInt32(buf.size()), buf.data()), 0);
  EXPECT_EQ(LCH_PrepareLab2LCHBuffer(17, UInt32(buf.size()), buf.data()), 0);
  EXPECT_EQ(LCH_PrepareLab2LCHBuffer(8, 511, buf.data()), 0);
  EXPECT_EQ(LCH_PrepareLab2LCHBuffer(8, 512, nullptr), 0);
  EXPECT_EQ(LCH_PrepareLCH2LabBuffer(7, UInt32(buf.size()), buf.data()), 0);
  EXPECT_EQ(LCH_PrepareLCH2LabBuffer(17, UInt32(buf.size()), buf.data()), 0);
  EXPECT_EQ(LCH_PrepareLCH2LabBuffer(16, 131071, buf.data()), 0);
  EXPECT_EQ(LCH_PrepareLCH2LabBuffer(8, 256, nullptr), 0);
  EXPECT_EQ(buf, untouched);
}

TEST(LabLchTables, PreparationClearsOnlyTheRequiredBytes) {
  std::vector<unsigned char> buf(600, 0x5A);
  ASSERT_EQ(LCH_PrepareLab2LCHBuffer(8, UInt32(buf.size()), buf.data()), 1);
  EXPECT_EQ(buf[254], 0);        // hue entry no ratio reaches
  EXPECT_EQ(buf[256 + 254], 0);  // chroma entry no ratio reaches
  EXPECT_EQ(buf[512], 0x5A);
  EXPECT_EQ(buf[599], 0x5A);
}

class LabLchFill : public ::testing::TestWithParam<int> {};

TEST_P(LabLchFill, MatchesTheWalkOverEveryRatio) {
  const SInt16 bits = SInt16(GetParam());
  const Tables t(bits);
  EXPECT_TRUE(t.lab2lch == WalkedLab2LchTables(bits));
}

INSTANTIATE_TEST_SUITE_P(Bits, LabLchFill, ::testing::Range(8, 15), ::testing::PrintToStringParamName());

TEST(LabLchTables, EightBitEntriesLieInTheirRanges) {
  const Tables t(8);
  for (Size i = 0; i < 256; ++i) {
    if (i == 254) continue;
    EXPECT_LT(TableEntry(t.lab2lch, 8, i), 32u) << i;
    EXPECT_GE(TableEntry(t.lab2lch, 8, 256 + i), 180u) << i;
    EXPECT_LE(TableEntry(t.lab2lch, 8, 256 + i), 255u) << i;
  }
  EXPECT_EQ(TableEntry(t.lch2lab, 8, 0), 181u);
  EXPECT_EQ(TableEntry(t.lch2lab, 8, 128), 181u);
  EXPECT_EQ(TableEntry(t.lch2lab, 8, 64), 0u);
}

TEST(LabLchTables, SixteenBitPreparationIsQuickAndTopsOut) {
  const Tables t(16);  // fails by time-out if the fill walks every ratio
  EXPECT_EQ(TableEntry(t.lch2lab, 16, 0), 46341u);
  EXPECT_EQ(TableEntry(t.lab2lch, 16, 65536 + 65535), 65535u);
  EXPECT_EQ(TableEntry(t.lab2lch, 16, 65535), 8191u);  // just short of an eighth turn
}

struct OctantCase {
  const char* name;
  SInt32 da, db;
  SInt32 larger, smaller, octant;
  SInt16 reflect;
  bool nonZero;
};

TEST(LabLchOctants, FirstMatchingRowDecides) {
  const OctantCase cases[] = {
      {"first octant", 5, 2, 5, 2, 0, 0, true},
      {"+a axis", 5, 0, 5, 0, 0, 0, true},
      {"diagonal +a+b", 4, 4, 4, 4, 0, 0, true},
      {"second octant", 2, 5, 5, 2, 1, 1, true},
      {"+b axis", 0, 5, 5, 0, 1, 0, true},
      {"third octant", -2, 5, 5, 2, 1, 0, true},
      {"fourth octant", -5, 2, 5, 2, 2, 1, true},
      {"diagonal -a+b", -4, 4, 4, 4, 2, 1, true},
      {"-a axis", -5, 0, 5, 0, 2, 0, true},
      {"fifth octant", -5, -2, 5, 2, 2, 0, true},
      {"sixth octant", -2, -5, 5, 2, 3, 1, true},
      {"-b axis", 0, -5, 5, 0, 3, 0, true},
      {"seventh octant", 2, -5, 5, 2, 3, 0, true},
      {"eighth octant", 5, -2, 5, 2, 4, 1, true},
      {"diagonal +a-b", 4, -4, 4, 4, 4, 1, true},
      {"origin", 0, 0, 0, 0, 4, 1, false},
  };
  for (const auto& c : cases) {
    SInt32 p = -1, q = -1, k = -1;
    SInt16 r = -1;
    EXPECT_EQ(bool(FindABQuad(c.da, c.db, &p, &q, &k, &r)), c.nonZero) << c.name;
    EXPECT_EQ(p, c.larger) << c.name;
    EXPECT_EQ(q, c.smaller) << c.name;
    EXPECT_EQ(k, c.octant) << c.name;
    EXPECT_EQ(r, c.reflect) << c.name;
  }
}

struct PixelCase {
  const char* name;
  UInt16 in1, in2;  // a, b or C, H
  UInt16 byTable1, byTable2;
  UInt16 byFormula1, byFormula2;
};

TEST(LabLchPixels, EightBitLabToLch) {
  const Tables t(8);
  const PixelCase cases[] = {
      {"neutral", 128, 128, 0, 0, 0, 0},
      {"+a edge", 255, 128, 178, 0, 178, 0},
      {"+b edge", 128, 255, 178, 64, 178, 63},
      {"-b edge", 128, 1, 178, 192, 178, 193},
      {"-a edge", 1, 128, 178, 128, 178, 127},
      {"corner", 0, 0, 255, 159, 255, 161},
      {"inside", 200, 60, 139, 226, 139, 226},
  };
  for (const auto& c : cases) {
    UInt16 L, C, H;
    ASSERT_EQ(LCH_PixelLab2LCH(8, t.lab2lch.data(), 77, c.in1, c.in2, &L, &C, &H), 1);
    EXPECT_EQ(L, 77) << c.name;
    EXPECT_EQ(C, c.byTable1) << c.name << " (table)";
    EXPECT_EQ(H, c.byTable2) << c.name << " (table)";
    ASSERT_EQ(LCH_PixelLab2LCH(8, nullptr, 77, c.in1, c.in2, &L, &C, &H), 1);
    EXPECT_EQ(C, c.byFormula1) << c.name << " (formula)";
    EXPECT_EQ(H, c.byFormula2) << c.name << " (formula)";
  }
}

TEST(LabLchPixels, EightBitLchToLab) {
  const Tables t(8);
  const PixelCase cases[] = {
      {"no chroma", 0, 77, 128, 128, 128, 128},
      {"+a", 178, 0, 253, 128, 254, 128},
      {"clipped at +a", 255, 0, 255, 105, 255, 105},
      {"corner -a-b", 255, 160, 1, 1, 0, 0},
  };
  for (const auto& c : cases) {
    UInt16 L, a, b;
    ASSERT_EQ(LCH_PixelLCH2Lab(8, t.lch2lab.data(), 33, c.in1, c.in2, &L, &a, &b), 1);
    EXPECT_EQ(L, 33) << c.name;
    EXPECT_EQ(a, c.byTable1) << c.name << " (table)";
    EXPECT_EQ(b, c.byTable2) << c.name << " (table)";
    ASSERT_EQ(LCH_PixelLCH2Lab(8, nullptr, 33, c.in1, c.in2, &L, &a, &b), 1);
    EXPECT_EQ(a, c.byFormula1) << c.name << " (formula)";
    EXPECT_EQ(b, c.byFormula2) << c.name << " (formula)";
  }
}

TEST(LabLchPixels, SixteenBitFormulaClipsInsteadOfWrapping) {
  // Full chroma along each axis lands a third of the scale beyond the edge
  // (79108 or -13572); the clip pulls it onto the edge along the line
  // through (0, 0).
  const struct {
    UInt16 H;
    UInt16 a, b;
  } cases[] = {{0, 65535, 27145}, {16384, 27144, 65535}, {32768, 0, 27145}, {49152, 27146, 0}};
  for (const auto& c : cases) {
    UInt16 L, a, b;
    ASSERT_EQ(LCH_PixelLCH2Lab(16, nullptr, 9, 65535, c.H, &L, &a, &b), 1);
    EXPECT_EQ(a, c.a) << c.H;
    EXPECT_EQ(b, c.b) << c.H;
  }
}

TEST(LabLchPixels, PixelEntriesRefuseBitsOutsideTheEncoding) {
  UInt16 L = 1, x = 2, y = 3;
  EXPECT_EQ(LCH_PixelLab2LCH(7, nullptr, 5, 5, 5, &L, &x, &y), 0);
  EXPECT_EQ(LCH_PixelLCH2Lab(17, nullptr, 5, 5, 5, &L, &x, &y), 0);
  EXPECT_EQ(L + x + y, 6);
}

TEST(LabLchPixels, StrayHueBitsWrapRoundTheCircle) {
  const Tables t(12);
  UInt16 L, a1, b1, a2, b2;
  LCH_PixelLCH2Lab(12, t.lch2lab.data(), 0, 3000, 4096 * 3 + 700, &L, &a1, &b1);
  LCH_PixelLCH2Lab(12, t.lch2lab.data(), 0, 3000, 700, &L, &a2, &b2);
  EXPECT_EQ(a1, a2);
  EXPECT_EQ(b1, b2);
}

// Distance between two hues on a circle of n units.
int HueDistance(int h1, int h2, int n) {
  const int d = std::abs(h1 - h2);
  return std::min(d, n - d);
}

class LabLchRoundTrip : public ::testing::TestWithParam<int> {};

// The two paths agree within two units of C and H; Lab to LCH and back comes
// home within one hue unit of arc at the colour's radius plus three units of
// rounding, on each path.
TEST_P(LabLchRoundTrip, PathsAgreeAndComeBack) {
  const SInt16 bits = SInt16(GetParam());
  const Tables t(bits);
  const int N = 1 << bits;
  const int step = bits == 8 ? 1 : (N / 256) + 1;
  for (int a = 0; a < N; a += step)
    for (int b = 0; b < N; b += step) {
      UInt16 L, Ct, Ht, Cf, Hf;
      LCH_PixelLab2LCH(bits, t.lab2lch.data(), 0, UInt16(a), UInt16(b), &L, &Ct, &Ht);
      LCH_PixelLab2LCH(bits, nullptr, 0, UInt16(a), UInt16(b), &L, &Cf, &Hf);
      ASSERT_LE(std::abs(Ct - Cf), 2) << a << "," << b;
      ASSERT_LE(HueDistance(Ht, Hf, N), 2) << a << "," << b;
      const double allowed = std::hypot(a - N / 2, b - N / 2) * 2 * kPi / N + 3;
      UInt16 a2, b2;
      LCH_PixelLCH2Lab(bits, t.lch2lab.data(), 0, Ct, Ht, &L, &a2, &b2);
      ASSERT_LE(std::abs(a2 - a), allowed) << "table " << a << "," << b;
      ASSERT_LE(std::abs(b2 - b), allowed) << "table " << a << "," << b;
      LCH_PixelLCH2Lab(bits, nullptr, 0, Cf, Hf, &L, &a2, &b2);
      ASSERT_LE(std::abs(a2 - a), allowed) << "formula " << a << "," << b;
      ASSERT_LE(std::abs(b2 - b), allowed) << "formula " << a << "," << b;
    }
}

INSTANTIATE_TEST_SUITE_P(Bits, LabLchRoundTrip, ::testing::Values(8, 10, 12, 16), ::testing::PrintToStringParamName());

// ---- Images ------------------------------------------------------------------

struct ImageCase {
  SInt16 depth;
  bool tables;
};

class LabLchImages : public ::testing::TestWithParam<ImageCase> {};

// Every image pixel converts exactly as the pixel entry does, into a separate
// buffer and in place alike.
TEST_P(LabLchImages, ImagesConvertAsTheirPixels) {
  const auto [depth, useTables] = GetParam();
  const SInt16 bits = SInt16(depth / 3);
  const Tables t(bits);
  const void* fwd = useTables ? t.lab2lch.data() : nullptr;
  const void* back = useTables ? t.lch2lab.data() : nullptr;
  OwnedBuf lab = MakeImage(depth, kIBFormatLAB, 37, 5);
  OwnedBuf lch = MakeImage(depth, kIBFormatLCH, 37, 5);
  OwnedBuf labAgain = MakeImage(depth, kIBFormatLAB, 37, 5);
  FillRandom(*lab, bits, 7);
  ASSERT_EQ(LCH_Lab2LCH(lab.get(), lch.get(), fwd), 1);
  ASSERT_EQ(LCH_LCH2Lab(lch.get(), labAgain.get(), back), 1);
  for (SInt32 y = 0; y < 5; ++y)
    for (SInt32 x = 0; x < 37; ++x) {
      const Pixel in = Get(*lab, x, y);
      UInt16 L, C, H, a, b;
      LCH_PixelLab2LCH(bits, fwd, UInt16(in[0]), UInt16(in[1]), UInt16(in[2]), &L, &C, &H);
      ASSERT_EQ(Get(*lch, x, y), (Pixel{L, C, H})) << x << "," << y;
      LCH_PixelLCH2Lab(bits, back, L, C, H, &L, &a, &b);
      ASSERT_EQ(Get(*labAgain, x, y), (Pixel{L, a, b})) << x << "," << y;
    }
  // In place: relabel as each conversion expects.
  lab->format = kIBFormatLAB;
  IMAGEBUF inPlace = *lab;
  inPlace.format = kIBFormatLCH;
  ASSERT_EQ(LCH_Lab2LCH(lab.get(), &inPlace, fwd), 1);
  buffertest::ExpectSameBytes(buffertest::Snap(*lch), inPlace);
  IMAGEBUF back2 = inPlace;
  back2.format = kIBFormatLAB;
  ASSERT_EQ(LCH_LCH2Lab(&inPlace, &back2, back), 1);
  for (SInt32 y = 0; y < 5; ++y)
    for (SInt32 x = 0; x < 37; ++x) ASSERT_EQ(Get(back2, x, y), Get(*labAgain, x, y));
}

INSTANTIATE_TEST_SUITE_P(Depths, LabLchImages,
                         ::testing::Values(ImageCase{24, true}, ImageCase{24, false},
                                           ImageCase{36, true}, ImageCase{36, false},
                                           ImageCase{48, true}, ImageCase{48, false}),
                         [](const ::testing::TestParamInfo<ImageCase>& i) {
                           return "depth" + std::to_string(i.param.depth) +
                                  (i.param.tables ? "_tables" : "_formulas");
                         });

TEST(LabLchImages, LargerDestinationTakesTheSourceInItsTopLeft) {
  OwnedBuf lab = Row(24, kIBFormatLAB, {{10, 255, 128}, {20, 128, 128}});
  OwnedBuf lch = MakeImage(24, kIBFormatLCH, 4, 2);
  Fill(*lch, {9, 9, 9});
  ASSERT_EQ(LCH_Lab2LCH(lab.get(), lch.get(), nullptr), 1);
  EXPECT_EQ(Get(*lch, 0, 0), (Pixel{10, 178, 0}));
  EXPECT_EQ(Get(*lch, 1, 0), (Pixel{20, 0, 0}));
  EXPECT_EQ(Get(*lch, 2, 0), (Pixel{9, 9, 9}));
  EXPECT_EQ(Get(*lch, 0, 1), (Pixel{9, 9, 9}));
}

TEST(LabLchImages, RefusedPairsWriteNothing) {
  OwnedBuf lab = MakeImage(24, kIBFormatLAB, 4, 2);
  OwnedBuf lch = MakeImage(24, kIBFormatLCH, 4, 2);
  OwnedBuf lch48 = MakeImage(48, kIBFormatLCH, 4, 2);
  OwnedBuf small = MakeImage(24, kIBFormatLCH, 3, 2);
  FillRandom(*lab, 8, 1);
  FillRandom(*lch, 8, 2);
  const auto before = buffertest::Snap(*lch);
  IMAGEBUF noPixels = *lab;
  noPixels.planes[0] = nullptr;
  IMAGEBUF tooDeep = *lab;
  tooDeep.depth = 51;
  IMAGEBUF shallow = *lab;
  shallow.depth = 23;
  IMAGEBUF shortRows = *lab;
  shortRows.rowBytes = 11;
  EXPECT_EQ(LCH_Lab2LCH(lch.get(), lch.get(), nullptr), 0);  // source not Lab
  EXPECT_EQ(LCH_Lab2LCH(lab.get(), lab.get(), nullptr), 0);  // destination not LCH
  EXPECT_EQ(LCH_Lab2LCH(lab.get(), lch48.get(), nullptr), 0);
  EXPECT_EQ(LCH_Lab2LCH(lab.get(), small.get(), nullptr), 0);
  EXPECT_EQ(LCH_Lab2LCH(&noPixels, lch.get(), nullptr), 0);
  EXPECT_EQ(LCH_Lab2LCH(&tooDeep, lch.get(), nullptr), 0);
  EXPECT_EQ(LCH_Lab2LCH(&shallow, lch.get(), nullptr), 0);
  EXPECT_EQ(LCH_Lab2LCH(&shortRows, lch.get(), nullptr), 0);
  EXPECT_EQ(LCH_Lab2LCH(lab.get(), nullptr, nullptr), 0);
  EXPECT_EQ(LCH_LCH2Lab(lab.get(), lch.get(), nullptr), 0);
  buffertest::ExpectSameBytes(before, *lch);
}

TEST(LabLchImages, DestinationRowBytesRequestIsResolved) {
  OwnedBuf lab = Row(48, kIBFormatLAB, {{1, 32768, 32768}, {2, 0, 0}});
  std::vector<unsigned char> memory(64, 0);
  IMAGEBUF lch{};
  SetImageBuf(&lch, 48, kIBFormatLCH, kRowBytesRequest4, 0, 0, memory.data(), nullptr, nullptr);
  ASSERT_EQ(LCH_Lab2LCH(lab.get(), &lch, nullptr), 1);
  EXPECT_EQ(lch.rowBytes, 12);
  EXPECT_EQ(Get(lch, 0, 0), (Pixel{1, 0, 0}));
  EXPECT_EQ(Get(lch, 1, 0)[1], 65535u);  // the corner of the a/b square
}

}  // namespace lablch_test

// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/ColorTemperature.h>
#include <toolbox/Memory.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "NegFilmFixture.h"

namespace colortemperature_test {

using namespace negtest;
using testsupport::TempRootTest;

// A colour-process profile: identity tables and matrices unless changed.
struct Profile {
  // The tables get two to the power of this many entries, 65536 for 16 and 4096 for 12. CP_Start
  // is expected to refuse 7 and 17 as damaged files.
  UInt16 depth = 16;
  // Coefficients run from the constant term upward, so {0, 1} means y = x. The four left out of
  // the braces are zero.
  double poly[3][6] = {{0, 1}, {0, 1}, {0, 1}};
  double toXYZ[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  double fromXYZ[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  // Serialises the profile into the file layout that CP_Start reads. The buffer starts zeroed, so
  // bytes outside the fields written here stay 0.
  Bytes Image() const {
    Bytes b(kColorProcessFileSize, 0);
    be::Put16(b.data() + kCPDepth, depth);
    // Six doubles of 8 bytes make 48 bytes per channel, so coefficient 3 of channel 1 lies 72
    // bytes into the polynomial block.
    for (int c = 0; c < 3; ++c)
      for (int k = 0; k < 6; ++k) be::PutDouble(b.data() + kCPPolynomials + 48 * c + 8 * k, poly[c][k]);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) {
        // Both matrices are stored row by row. Entry [2][1] is number 7 and starts 56 bytes into
        // its block.
        be::PutDouble(b.data() + kCPDeviceToXYZ + 8 * (3 * r + c), toXYZ[r][c]);
        be::PutDouble(b.data() + kCPXYZToDevice + 8 * (3 * r + c), fromXYZ[r][c]);
      }
    return b;
  }
};

// The white of 4000 K + 100 K x i.
struct White {
  UInt16 kelvin;
  double x, y;
};
// The digits must equal those CP_Start works with, because AdaptedPixelsRoundToTheNearestLevel
// compares the resulting matrices byte for byte. A value rounded differently here would fail that
// test.
constexpr White kWhites[] = {{4000, 0.3823, 0.3838}, {5000, 0.3457, 0.3587}, {6500, 0.3128, 0.3292},
                             {8500, 0.2892, 0.3041}};

// The rounding rule of adapted pixels: nearest level, halves upward, kept
// within 0 and max.
UInt16 Round(double v, UInt16 max) { return v + 0.5 > max ? max : v < 0 ? 0 : UInt16(v + 0.5); }

class ColorTemperature : public TempRootTest {
 protected:
  std::string Write(const std::string& name, const Bytes& bytes) { return WriteBytes(root_, name, bytes); }
  std::string Shipped() { return Write("VG0035T.CP", filmdata::ColorProcessImage()); }

  // Pixels of a 48-bit band through a record.
  std::vector<UInt16> Apply(Handle record, const std::vector<UInt16>& rgb) {
    // Samples come in threes, red, green, blue. A list whose length is not a multiple of three
    // would lose its tail.
    const SInt32 w = SInt32(rgb.size() / 3);
    OwnedBuf src = MakeBuf(48, kIBFormatcrgb, w, 1), dst = MakeBuf(48, kIBFormatcrgb, w, 1);
    for (SInt32 i = 0; i < 3 * w; ++i) Set(*src, 3, i / 3, 0, i % 3, rgb[std::size_t(i)]);
    // An EXPECT, because the fatal ASSERT macros need a function returning void. After a failure
    // the destination is still read and returned.
    EXPECT_EQ(CP_Continue(record, src.get(), dst.get()), 0);
    std::vector<UInt16> out;
    for (SInt32 i = 0; i < 3 * w; ++i) out.push_back(Get(*dst, 3, i / 3, 0, i % 3));
    return out;
  }
};

// Five pixels: black, white, a mixed colour, pure blue, and a strong green between two dark
// samples. The in-place and 8-bit tests hard-code a band width of 5 and 15 samples, so change
// those along with this list.
const std::vector<UInt16> kSomePixels = {0, 0, 0, 65535, 65535, 65535, 30000, 20000, 10000,
                                         0, 0, 65535, 1234, 50000, 777};

TEST_F(ColorTemperature, StartRefusesWhatItCannotUse) {
  Profile shallow, deep, notANumber, infiniteMatrix;
  shallow.depth = 7;
  deep.depth = 17;
  notANumber.poly[1][3] = std::numeric_limits<double>::quiet_NaN();
  // Only one entry of one matrix is bad, so the refusal depends on the values being checked one by
  // one and not just the first.
  infiniteMatrix.fromXYZ[2][1] = std::numeric_limits<double>::infinity();
  Bytes shortFile = Profile().Image();
  shortFile.resize(467);
  const std::string good = Write("good.CP", Profile().Image());
  struct Case {
    const char* name;
    std::string path;
    UInt16 kelvin;
    intptr_t result;
  } cases[] = {
      {"missing file", root_.Join("none.CP"), 5000, negFileNotOpenedErr},
      {"short file", Write("short.CP", shortFile), 5000, negFileDamagedErr},
      {"depth 7", Write("d7.CP", shallow.Image()), 5000, negFileDamagedErr},
      {"depth 17", Write("d17.CP", deep.Image()), 5000, negFileDamagedErr},
      {"coefficient not a number", Write("nan.CP", notANumber.Image()), 5000, negFileDamagedErr},
      {"infinite matrix entry", Write("inf.CP", infiniteMatrix.Image()), 5000, negFileDamagedErr},
      {"3900 K", good, 3900, negColorTempRangeErr},
      {"8600 K", good, 8600, negColorTempRangeErr},
      {"0 K", good, 0, negColorTempRangeErr},
  };
  // Taken after the case files are written, so the difference measured below comes from the
  // CP_Start calls alone.
  const Size before = TBBytesInUse();
  // CP_Start returns either a handle or an error code in the same integer, which is why a failed
  // start can be compared directly with the expected code.
  for (const Case& c : cases) EXPECT_EQ(CP_Start(c.path.c_str(), nullptr, c.kelvin), c.result) << c.name;
  EXPECT_EQ(TBBytesInUse(), before);  // nothing stays allocated
}

TEST_F(ColorTemperature, TemperaturesBetweenStepsTakeTheStepBelow) {
  const std::string path = Write("id.CP", Profile().Image());
  // 3950 lies under the lowest step and still has to give the matrix of 4000, although 3900 is
  // refused. At the upper end 8599 drops to 8500, while 8600 is refused.
  const UInt16 pairs[][2] = {{3950, 4000}, {4150, 4100}, {8599, 8500}, {6549, 6500}};
  for (const auto& p : pairs) {
    CPRecord between(CP_Start(path.c_str(), nullptr, p[0])), step(CP_Start(path.c_str(), nullptr, p[1]));
    ASSERT_TRUE(between.handle && step.handle) << p[0];
    EXPECT_EQ(std::memcmp((*between).matrix, (*step).matrix, sizeof(double[3][3])), 0) << p[0];
  }
}

TEST_F(ColorTemperature, TablesFollowThePolynomialsWithinTheLevels) {
  Profile p;
  // Red is 2x - 1000, green 1.5x and blue x² / 65535. Red therefore leaves the scale at both ends,
  // green only at the top, and blue meets both ends exactly.
  const double red[6] = {-1000, 2}, green[6] = {0, 1.5}, blue[6] = {0, 0, 1.0 / 65535};
  std::copy(red, red + 6, p.poly[0]);
  std::copy(green, green + 6, p.poly[1]);
  std::copy(blue, blue + 6, p.poly[2]);
  // At the neutral temperature pixels pass through the tables only, so the outputs below are the
  // table entries themselves.
  CPRecord rec(CP_Start(Write("t.CP", p.Image()).c_str(), nullptr, kNeutralColorTemperature));
  ASSERT_TRUE(rec.handle);
  EXPECT_EQ((*rec).count, 65536);
  for (const auto& row : (*rec).matrix)
    for (double v : row) EXPECT_EQ(v, 0);  // no matrix at 5000 K
  struct Case {
    UInt16 in;
    UInt16 out[3];
  } cases[] = {
      {0, {0, 0, 0}},
      {3, {0, 4, 0}},               // 4.5 truncated
      {255, {0, 382, 0}},           // blue 0.99 truncated
      {256, {0, 384, 1}},
      {501, {2, 751, 3}},
      {33267, {65534, 49900, 16887}},
      {33268, {65535, 49902, 16888}},  // red 65536 is kept at 65535
      {43691, {65535, 65535, 29128}},  // green 65536.5
      {65535, {65535, 65535, 65535}},
  };
  // One grey pixel per case feeds the same input to the three channels, so case i is found at
  // samples 3i to 3i + 2 of the output.
  std::vector<UInt16> in;
  for (const Case& c : cases) in.insert(in.end(), {c.in, c.in, c.in});
  const std::vector<UInt16> out = Apply(rec.handle, in);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(out[3 * i + std::size_t(c)], cases[i].out[c]) << cases[i].in << " channel " << c;
}

TEST(VonKries, AdaptsTheWhiteOfTheTemperatureToD50) {
  // The D50 white that the cone response 102.69, 98.48, 75.76 stands for.
  const double d50[3] = {1.859936387 * 102.69 - 1.129381619 * 98.48 + 0.21989741 * 75.76,
                         0.361191436 * 102.69 + 0.638812463 * 98.48 - 6.3706e-06 * 75.76,
                         1.089063623 * 75.76};
  for (const White& w : kWhites) {
    double m[3][3];
    ComputeVonKriesMatrix(w.x, w.y, m);
    // Turns chromaticity into XYZ with Y = 100. At 4000 K this gives about 99.61, 100, 60.94, so
    // the matrix has to raise the third component a good deal to reach D50.
    const double white[3] = {100 * w.x / w.y, 100, 100 * (1 - w.x - w.y) / w.y};
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(m[k][0] * white[0] + m[k][1] * white[1] + m[k][2] * white[2], d50[k], 1e-9)
          << w.kelvin << " K, component " << k;
  }
}

TEST_F(ColorTemperature, AdaptedPixelsRoundToTheNearestLevel) {
  const std::string path = Write("id.CP", Profile().Image());
  for (const White& w : kWhites) {
    // At the neutral temperature the record holds a matrix of zeros, so comparing it with a
    // computed one would fail.
    if (w.kelvin == kNeutralColorTemperature) continue;
    CPRecord rec(CP_Start(path.c_str(), nullptr, w.kelvin));
    ASSERT_TRUE(rec.handle);
    double m[3][3];
    ComputeVonKriesMatrix(w.x, w.y, m);
    // With identity device matrices the correction is the adaptation itself.
    EXPECT_EQ(std::memcmp((*rec).matrix, m, sizeof m), 0) << w.kelvin;
    const std::vector<UInt16> out = Apply(rec.handle, kSomePixels);
    for (std::size_t p = 0; p < kSomePixels.size(); p += 3)
      for (int k = 0; k < 3; ++k) {
        // The identity tables hand the pixel to the matrix unchanged, so the expected value can be
        // worked out from the raw samples. Round then brings sums outside the scale back to 0 or
        // 65535.
        const double v = m[k][0] * kSomePixels[p] + m[k][1] * kSomePixels[p + 1] + m[k][2] * kSomePixels[p + 2];
        EXPECT_EQ(out[p + std::size_t(k)], Round(v, 65535)) << w.kelvin << " K, pixel " << p / 3;
      }
  }
}

TEST_F(ColorTemperature, WarmWhitesTurnBlueAndCoolWhitesRed) {
  const std::string path = Shipped();
  CPRecord warm(CP_Start(path.c_str(), nullptr, 4000)), cool(CP_Start(path.c_str(), nullptr, 8500));
  ASSERT_TRUE(warm.handle && cool.handle);
  // A mid grey leaves room above and below, so the channel order shows the tint without being
  // flattened by the limits.
  const std::vector<UInt16> grey = {40000, 40000, 40000};
  const std::vector<UInt16> w = Apply(warm.handle, grey), c = Apply(cool.handle, grey);
  EXPECT_GT(w[2], w[1]);
  EXPECT_LT(w[0], w[1]);
  EXPECT_GT(c[0], c[1]);
  EXPECT_LT(c[2], c[1]);
  // Full white leaves the scale on the boosted side and is kept at its top.
  EXPECT_EQ(Apply(warm.handle, {65535, 65535, 65535})[2], 65535);
  EXPECT_EQ(Apply(cool.handle, {65535, 65535, 65535})[0], 65535);
}

TEST_F(ColorTemperature, FailedUpdatesLeaveTheRecordAsItWas) {
  const std::string path = Shipped();
  // 5000 starts from a record without a matrix and 6500 from one with a matrix, so a failed update
  // is tried on both kinds.
  for (UInt16 start : {UInt16(5000), UInt16(6500)}) {
    CPRecord rec(CP_Start(path.c_str(), nullptr, start));
    ASSERT_TRUE(rec.handle);
    const std::vector<UInt16> before = Apply(rec.handle, kSomePixels);
    for (UInt16 bad : {UInt16(8600), UInt16(3000)}) {
      EXPECT_EQ(CP_ColorTempUpdate(rec.handle, bad), negColorTempRangeErr) << start;
      EXPECT_EQ((*rec).temperature, start);
      // Comparing pixels as well as the temperature field catches an update that changes the
      // tables or matrix before it refuses.
      EXPECT_EQ(Apply(rec.handle, kSomePixels), before) << start << " after " << bad;
    }
  }
}

TEST_F(ColorTemperature, UpdatesChangeOnlyTheirOwnRecord) {
  // This record stays open while a second profile is loaded and updated. Profile data shared
  // between records would show up in its pixels.
  CPRecord shipped(CP_Start(Shipped().c_str(), nullptr, 6500));
  ASSERT_TRUE(shipped.handle);
  const std::vector<UInt16> before = Apply(shipped.handle, kSomePixels);

  // A later record with another profile and temperature.
  CPRecord identity(CP_Start(Write("id.CP", Profile().Image()).c_str(), nullptr, 5000));
  // A successful update returns the handle it was given, as an integer.
  ASSERT_EQ(CP_ColorTempUpdate(identity.handle, 4000), reinterpret_cast<intptr_t>(identity.handle));
  double m[3][3];
  ComputeVonKriesMatrix(0.3823, 0.3838, m);
  EXPECT_EQ(std::memcmp((*identity).matrix, m, sizeof m), 0);  // its own profile, not the last read
  EXPECT_EQ(Apply(shipped.handle, kSomePixels), before);

  // Back to 5000 K: tables only.
  ASSERT_GT(CP_ColorTempUpdate(shipped.handle, 5000), 0);
  // Without a matrix an output sample is simply its channel's table entry at the input value.
  EXPECT_EQ(Apply(shipped.handle, {100, 200, 300}),
            (std::vector<UInt16>{(*shipped).tables[0][100], (*shipped).tables[1][200], (*shipped).tables[2][300]}));
}

TEST_F(ColorTemperature, TwelveBitProfilesServeTwelveBitBands) {
  Profile p;
  p.depth = 12;
  p.poly[0][1] = 1.5;
  CPRecord rec(CP_Start(Write("t.CP", p.Image()).c_str(), nullptr, 5000));
  ASSERT_TRUE(rec.handle);
  EXPECT_EQ((*rec).count, 4096);
  EXPECT_EQ((*rec).max, 4095);
  EXPECT_EQ((*rec).tables[0][4096], 0);  // past the count nothing is filled
  OwnedBuf src = MakeBuf(36, kIBFormatcrgb, 2, 1), dst = MakeBuf(36, kIBFormatcrgb, 2, 1);
  // Red 3000 × 1.5 = 4500 is limited to 4095 in the table. Blue 5000 has to be read as 4095;
  // masking it to 12 bits would give 904 instead.
  FillRgb(*src, 3000, 4095, 5000);  // 5000: stray bits above the depth
  ASSERT_EQ(CP_Continue(rec.handle, src.get(), dst.get()), 0);
  EXPECT_EQ(Get(*dst, 3, 1, 0, 0), 4095);
  EXPECT_EQ(Get(*dst, 3, 1, 0, 1), 4095);
  EXPECT_EQ(Get(*dst, 3, 1, 0, 2), 4095);
}

TEST_F(ColorTemperature, BandsCorrectInPlace) {
  CPRecord rec(CP_Start(Shipped().c_str(), nullptr, 7000));
  ASSERT_TRUE(rec.handle);
  const std::vector<UInt16> expected = Apply(rec.handle, kSomePixels);
  OwnedBuf band = MakeBuf(48, kIBFormatcrgb, 5, 1);
  for (SInt32 i = 0; i < 15; ++i) Set(*band, 3, i / 3, 0, i % 3, kSomePixels[std::size_t(i)]);
  // Source and destination are the same buffer. The matrix mixes the three channels, so a pixel's
  // samples must all be read before the first result is stored.
  ASSERT_EQ(CP_Continue(rec.handle, band.get(), band.get()), 0);
  for (SInt32 i = 0; i < 15; ++i) EXPECT_EQ(Get(*band, 3, i / 3, 0, i % 3), expected[std::size_t(i)]);
}

// An 8-bit band (the preview) through a profile of the scanner's 16 bits:
// each sample widened by repeating its bits, corrected, and cut back.
TEST_F(ColorTemperature, ShallowBandsGoThroughTheDeepTables) {
  CPRecord rec(CP_Start(Shipped().c_str(), nullptr, 7000));
  ASSERT_TRUE(rec.handle);
  std::vector<UInt16> wide;
  // Multiplying by 257 repeats the byte: 30000 >> 8 is 117, which widens to 30069, and 255 reaches
  // the full 65535.
  for (const UInt16 v : kSomePixels) wide.push_back(UInt16((v >> 8) * 257));
  const std::vector<UInt16> expected = Apply(rec.handle, wide);
  OwnedBuf band = MakeBuf(24, kIBFormatcrgb, 5, 1);
  for (SInt32 i = 0; i < 15; ++i) Set(*band, 3, i / 3, 0, i % 3, UInt16(kSomePixels[std::size_t(i)] >> 8));
  ASSERT_EQ(CP_Continue(rec.handle, band.get(), band.get()), 0);
  // The result is cut back by dropping the low 8 bits, without rounding.
  for (SInt32 i = 0; i < 15; ++i) EXPECT_EQ(Get(*band, 3, i / 3, 0, i % 3), expected[std::size_t(i)] >> 8) << i;
}

TEST_F(ColorTemperature, ContinueRefusesMismatchesAndWritesNothing) {
  CPRecord rec(CP_Start(Shipped().c_str(), nullptr, 6500));
  ASSERT_TRUE(rec.handle);
  Profile twelveBits;
  twelveBits.depth = 12;
  CPRecord twelve(CP_Start(Write("t.CP", twelveBits.Image()).c_str(), nullptr, 6500));
  ASSERT_TRUE(twelve.handle);
  // Held as a plain Handle and not a CPRecord, because the test finishes the record itself and
  // then goes on using the stale handle.
  Handle gone = reinterpret_cast<Handle>(CP_Start(Shipped().c_str(), nullptr, 6500));
  CP_Finish(gone);
  // Depth matters in one direction here: a 48-bit band is refused by a 12-bit profile, whereas the
  // 16-bit profile accepts 8-bit bands in the test above.
  ExpectRefusedUnwritten(CP_Continue,
                         {
                             {"48-bit band on a 12-bit profile", twelve.handle, 48, kIBFormatcrgb, 2, negDepthMismatchErr},
                             {"CMYK", rec.handle, 32, kIBFormatCMYK, 2, negPixelFormatErr},
                             {"grey", rec.handle, 16, kIBFormatRGB, 2, negPixelFormatErr},
                             {"destination shorter than the band", rec.handle, 48, kIBFormatcrgb, 1, paramErr},
                             {"finished record", gone, 48, kIBFormatcrgb, 2, paramErr},
                         });
  EXPECT_EQ(CP_ColorTempUpdate(gone, 6500), paramErr);
}

}  // namespace colortemperature_test

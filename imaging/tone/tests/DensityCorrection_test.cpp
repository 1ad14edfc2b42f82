// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/DensityCorrection.h>

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>

#include <cstdlib>
#include <cstring>

#include "DensityFixture.h"

namespace densitycorrection_test {

using namespace densitytest;

TEST(CorrectedScale, LevelToDensity) {
  struct Case {
    SInt16 depth;
    UInt16 corrected;
    UInt16 density;
  };
  const Case cases[] = {
      {16, 65535, 500},  {16, 0, 40000}, {8, 0, 24082}, {8, 255, 500}, {16, 1000, 18160},
      {8, 1000, 500},  // above the depth's full scale: white, not wrapped round to black
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.density, IPDC_CorrectedRGBtoDensity(c.depth, c.corrected))
        << c.depth << " bits, level " << c.corrected;
}

TEST(CorrectedScale, DensityToLevel) {
  EXPECT_EQ(58408, IPDC_DensitytoCorrectedRGB(16, 500));
  EXPECT_EQ(6553, IPDC_DensitytoCorrectedRGB(16, 10000));
  EXPECT_EQ(6, IPDC_DensitytoCorrectedRGB(16, 40000));
  EXPECT_EQ(255, IPDC_DensitytoCorrectedRGB(8, 0));
  EXPECT_EQ(0, IPDC_DensitytoCorrectedRGB(8, 65535));
}

TEST(DCInit, ReportsWorkSizes) {
  struct Case {
    UInt16 method;
    SInt32 need;
  };
  for (const Case& c : {Case{2, 196784}, Case{1, 13344}, Case{3, 1056}, Case{4, 656},
                        Case{0x8004, 656}}) {
    SInt32 size = 0;
    EXPECT_EQ(1, IPDCInit(&size, c.method));
    EXPECT_EQ(c.need, size) << "method " << c.method;
    SInt32 ample = 1 << 20;
    EXPECT_EQ(1, IPDCInit(&ample, c.method));
    EXPECT_EQ(c.need, ample);
  }
  SInt32 small = 100000;
  EXPECT_EQ(0, IPDCInit(&small, 2));
  EXPECT_EQ(100000, small);
  EXPECT_EQ(1, IPDCInit(nullptr, 3));
}

TEST(DCInit, InvalidMethodStillBecomesTheDefault) {
  const DensityTable t = IdentityTable(8, {200, 20});
  SInt32 size = 0;
  ASSERT_EQ(1, IPDCInit(&size, 2));
  EXPECT_TRUE(MakeRef(t, 0));
  EXPECT_EQ(0, IPDCInit(&size, 5));
  EXPECT_FALSE(MakeRef(t, 0));
  EXPECT_TRUE(MakeRef(t, 2));
  IPDCInit(nullptr, 2);
}

// Everything a method reads is checked before it is used.
TEST(DCSetup, RefusesTablesTheMethodCannotUse) {
  struct Case {
    const char* what;
    UInt16 method;
    void (*edit)(DensityTable&);
  };
  const Case cases[] = {
      {"method 7", 7, [](DensityTable&) {}},
      {"depth 7", 3, [](DensityTable& t) { t.depth = 7; }},
      {"depth 17", 3, [](DensityTable& t) { t.depth = 17; }},
      {"no 512-entry table", 2, [](DensityTable& t) { t.depth = 9; }},
      {"no 512-entry smart table", 1, [](DensityTable& t) { t.depth = 13; }},
      {"order 6", 2, [](DensityTable& t) { t.order = 6; }},
      {"start past the points", 2, [](DensityTable& t) { t.startPoint = 2; }},
      {"extension past the points", 2,
       [](DensityTable& t) {
         t.depth = 14;
         t.startPoint = 1;
         t.extensionPoint = 2;
       }},
      {"one point to interpolate", 3, [](DensityTable& t) { t.points.resize(1); }},
      {"one point for the smart method", 1, [](DensityTable& t) { t.points.resize(1); }},
  };
  for (const Case& c : cases) {
    DensityTable t = IdentityTable(12, {4000, 400});
    c.edit(t);
    EXPECT_FALSE(MakeRef(t, c.method)) << c.what;
  }
  std::string bytes = testsupport::DensityTableBytes(IdentityTable(12, {4000, 400}));
  be::Put16(bytes.data() + kDCTPointCount, 0xFFFF);
  EXPECT_FALSE(MakeRef(bytes, 3)) << "negative point count";
  EXPECT_EQ(nullptr, IPDCSetup(nullptr, reinterpret_cast<const DC_DATA*>(bytes.data()), 2));
  EXPECT_EQ(nullptr, IPDCSetup(reinterpret_cast<const DCTFileHeader*>(bytes.data()), nullptr, 2));
}

TEST(DCSetup, PolynomialOnlyTableNeedsNoPoints) {
  DensityTable t;
  t.depth = 8;
  t.SetLinear(-10, 2);
  OwnedRef ref = MakeRef(t, 2);
  ASSERT_TRUE(ref);
  // Entry i is the polynomial, within the byte range.
  const struct {
    UInt16 level, corrected;
  } cases[] = {{0, 0}, {5, 0}, {6, 2}, {100, 190}, {132, 254}, {133, 255}, {255, 255}};
  for (const auto& c : cases)
    for (SInt16 channel : {1, 2, 4})
      EXPECT_EQ(IPDC_CorrectedRGBtoDensity(8, c.corrected),
                IPDCLevel2Density(ref.get(), 8, c.level, channel))
          << "level " << c.level;
}

// A depth-8 table: the polynomial below the start point, straight lines
// between the points, and past the brightest point the last line continued
// to the end of the table, held at 255.
TEST(DCSetup, LookupTableJoinsThePoints) {
  DensityTable t;
  t.depth = 8;
  t.SetLinear(0, 0.5);
  t.startPoint = 2;
  t.points = {Grey(240, 250), Grey(120, 100), Grey(40, 30)};
  t.points[1].corrected[1] = 110;  // green's middle point lies higher
  OwnedRef ref = MakeRef(t, 2);
  ASSERT_TRUE(ref);
  const struct {
    UInt16 level, red, green;
  } cases[] = {
      {10, 5, 5},      {39, 20, 20},    {40, 30, 30},    {80, 65, 70},    {119, 99, 109},
      {120, 100, 110}, {200, 200, 203}, {240, 250, 250}, {250, 255, 255}, {255, 255, 255},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IPDC_CorrectedRGBtoDensity(8, c.red), IPDCLevel2Density(ref.get(), 8, c.level, 1))
        << "red level " << c.level;
    EXPECT_EQ(IPDC_CorrectedRGBtoDensity(8, c.green), IPDCLevel2Density(ref.get(), 8, c.level, 2))
        << "green level " << c.level;
  }
}

// Points sharing a raw level in any channel leave their whole segment
// unwritten in every channel; unwritten entries read as level 0.
TEST(DCSetup, SegmentWithEqualRawLevelsIsLeftEmpty) {
  DensityTable t;
  t.depth = 8;
  t.SetLinear(0, 1);
  t.startPoint = 1;
  t.points = {Grey(200, 200), Grey(100, 100)};
  t.points[1].raw[1] = 200;
  OwnedRef ref = MakeRef(t, 2);
  ASSERT_TRUE(ref);
  EXPECT_EQ(IPDC_CorrectedRGBtoDensity(8, 50), IPDCLevel2Density(ref.get(), 8, 50, 1));
  EXPECT_EQ(IPDC_CorrectedRGBtoDensity(8, 0), IPDCLevel2Density(ref.get(), 8, 150, 1));
  EXPECT_EQ(IPDC_CorrectedRGBtoDensity(8, 0), IPDCLevel2Density(ref.get(), 8, 250, 4));
}

// Above 13 bits the entries from level 80 up to the extension point become a
// line from 0 to that point's corrected level.
TEST(DCSetup, DeepTableIsDrawnFromLevel80ToTheExtensionPoint) {
  DensityTable t = IdentityTable(16, {60000, 1000});
  t.points[1].corrected[0] = t.points[1].corrected[1] = t.points[1].corrected[2] = 900;
  t.startPoint = 1;
  t.extensionPoint = 1;
  OwnedRef ref = MakeRef(t, 2);
  ASSERT_TRUE(ref);
  EXPECT_EQ(IPDC_CorrectedRGBtoDensity(16, 50), IPDCLevel2Density(ref.get(), 16, 50, 1));
  EXPECT_EQ(IPDC_CorrectedRGBtoDensity(16, 410), IPDCLevel2Density(ref.get(), 16, 500, 1));
  EXPECT_EQ(IPDC_CorrectedRGBtoDensity(16, 900), IPDCLevel2Density(ref.get(), 16, 1000, 1));
  EXPECT_EQ(500, IPDCLevel2Density(ref.get(), 16, 65535, 1));
}

TEST(DCLut, DensityToLevelSearchesTheTable) {
  OwnedRef ref = MakeRef(IdentityTable(8, {250, 5}), 2);
  ASSERT_TRUE(ref);
  // Up to where the white target's floor of 500 takes over.
  for (UInt16 level : {0, 1, 17, 128, 200, 226}) {
    const UInt16 d = IPDCLevel2Density(ref.get(), 8, level, 2);
    EXPECT_EQ(level, IPDCDensity2Level(ref.get(), 8, d, 2)) << "level " << level;
  }
  // The white end searches up to the table's last entry and stops there.
  EXPECT_EQ(255, IPDCDensity2Level(ref.get(), 8, 0, 1));
}

TEST(DCLut, DensityDarkerThanTheTableGivesLevel0) {
  DensityTable t;
  t.depth = 8;
  t.SetLinear(10, 1);
  OwnedRef ref = MakeRef(t, 2);
  ASSERT_TRUE(ref);
  EXPECT_EQ(0, IPDCDensity2Level(ref.get(), 8, 20000, 1));
  EXPECT_EQ(0, IPDCDensity2Level(ref.get(), 8, 65535, 1));
}

// Stray bits above the reference's depth never index past its table.
TEST(DCLut, LevelAboveTheDepthReadsTheLastEntry) {
  OwnedRef ref = MakeRef(IdentityTable(12, {4000, 40}), 2);
  ASSERT_TRUE(ref);
  EXPECT_EQ(IPDCLevel2Density(ref.get(), 12, 4095, 1), IPDCLevel2Density(ref.get(), 12, 0xF123, 1));
}

// Three points with their densities given; raw levels fall.
DensityTable MeasuredTable() {
  DensityTable t;
  t.depth = 16;
  t.points = {Grey(50000, 50000, 1000), Grey(10000, 10000, 8000), Grey(1000, 1000, 20000)};
  return t;
}

TEST(DCPoints, InterpolatesBetweenAndBeyondThePoints) {
  for (UInt16 method : {3, 4}) {
    OwnedRef ref = MakeRef(MeasuredTable(), method);
    ASSERT_TRUE(ref);
    const struct {
      UInt16 level, density;
    } toDensity[] = {
        {50000, 1000}, {30000, 4500}, {1000, 20000}, {0, 21333},
        {60000, 500},  // extrapolates below 500: held at 500 instead of wrapping
    };
    for (const auto& c : toDensity)
      EXPECT_EQ(c.density, IPDCLevel2Density(ref.get(), 16, c.level, 4))
          << "method " << method << " level " << c.level;
    const struct {
      UInt16 density, level;
    } toLevel[] = {
        {4500, 30001}, {100, 55143}, {20000, 1001},
        {30000, 0},  // extrapolates below level 0: held at 0
    };
    for (const auto& c : toLevel)
      EXPECT_EQ(c.level, IPDCDensity2Level(ref.get(), 16, c.density, 1))
          << "method " << method << " density " << c.density;
  }
}

// A steep end segment extended far past its points: the step alone is
// beyond 32 bits, and the result is held at the darkest density.
TEST(DCPoints, ExtrapolationFarPastASteepSegmentHoldsTheLimit) {
  DensityTable t;
  t.depth = 16;
  t.points = {Grey(65534, 65534, 40000), Grey(65535, 65535, 1)};
  OwnedRef ref = MakeRef(t, 3);
  ASSERT_TRUE(ref);
  EXPECT_EQ(40000, IPDCLevel2Density(ref.get(), 16, 0, 1));
}

TEST(DCPoints, OtherDepthsAreWidenedByBitRepetition) {
  OwnedRef ref = MakeRef(MeasuredTable(), 3);
  ASSERT_TRUE(ref);
  EXPECT_EQ(IPDCLevel2Density(ref.get(), 16, 117 * 257, 1), IPDCLevel2Density(ref.get(), 8, 117, 1));
  EXPECT_EQ(30001 >> 8, IPDCDensity2Level(ref.get(), 8, 4500, 1));
  EXPECT_EQ(30001 >> 4, IPDCDensity2Level(ref.get(), 12, 4500, 1));
}

TEST(DCPoints, RefusesBadChannelsAndDepths) {
  OwnedRef ref = MakeRef(MeasuredTable(), 3);
  ASSERT_TRUE(ref);
  for (SInt16 channel : {0, 3, 8})
    EXPECT_EQ(0, IPDCLevel2Density(ref.get(), 16, 30000, channel)) << channel;
  EXPECT_EQ(0, IPDCLevel2Density(ref.get(), 7, 3, 1));
  EXPECT_EQ(0, IPDCDensity2Level(ref.get(), 17, 4500, 1));
}

// The extension adds darker points from the polynomial, spaced evenly in
// density, so the dark end follows the correction instead of the line
// through the last two measured points.
TEST(DCPoints, HighDensityExtensionFollowsThePolynomialDownToLevel0) {
  const DensityTable t = IdentityTable(16, {60000, 1000});
  OwnedRef plain = MakeRef(t, 3);
  OwnedRef extended = MakeRef(t, 0x8003);
  ASSERT_TRUE(plain);
  ASSERT_TRUE(extended);
  for (UInt16 level : {10, 50, 125, 300, 700}) {
    const int truth = IPDC_CorrectedRGBtoDensity(16, level);
    EXPECT_LE(std::abs(IPDCLevel2Density(extended.get(), 16, level, 2) - truth), 150)
        << "level " << level;
    EXPECT_GT(std::abs(IPDCLevel2Density(plain.get(), 16, level, 2) - truth), 1000)
        << "level " << level;
  }
}

// A table of the most points a header can count still takes its 20
// extension points: the reference counts them all and interpolates inside
// them, at both ends of the table.
TEST(DCPoints, ExtensionOfTheLongestTableKeepsEveryPoint) {
  DensityTable t;
  t.depth = 16;
  t.SetLinear(0, 1);
  for (UInt16 k = 0; k < 32767; ++k) t.points.push_back(Grey(UInt16(65535 - k), UInt16(65535 - k)));
  OwnedRef ref = MakeRef(t, 0x8003);
  ASSERT_TRUE(ref);
  EXPECT_EQ(IPDC_CorrectedRGBtoDensity(16, 60000), IPDCLevel2Density(ref.get(), 16, 60000, 1));
  for (UInt16 level : {10, 300, 5000}) {
    const int truth = IPDC_CorrectedRGBtoDensity(16, level);
    EXPECT_LE(std::abs(IPDCLevel2Density(ref.get(), 16, level, 1) - truth), 200)
        << "level " << level;
  }
}

// The smart method answers dark levels from a table at depth - 4 and the
// rest from the points; both directions agree across the whole range, on
// either side of the table's end.
TEST(DCSmart, TableAndPointsMeetAtTheTablesEnd) {
  DensityTable t = IdentityTable(16, {60000, 30000, 15000, 8000, 4096, 2000});
  t.startPoint = 5;
  OwnedRef ref = MakeRef(t, 1);
  ASSERT_TRUE(ref);
  EXPECT_EQ(18160, IPDCLevel2Density(ref.get(), 16, 1000, 1));
  EXPECT_EQ(1000, IPDCDensity2Level(ref.get(), 16, 18160, 1));
  for (UInt16 level : {100, 4000, 4095, 4096, 5000, 30000, 59000}) {
    const UInt16 d = IPDCLevel2Density(ref.get(), 16, level, 4);
    EXPECT_NEAR(level, IPDCDensity2Level(ref.get(), 16, d, 4), level / 500 + 2)
        << "level " << level;
  }
}

TEST(DCSmart, ShallowTableUsesAByteTable) {
  DensityTable t = IdentityTable(10, {1000, 600, 400, 256, 100});
  t.startPoint = 4;
  OwnedRef ref = MakeRef(t, 1);
  ASSERT_TRUE(ref);
  for (UInt16 level : {50, 200, 255}) {
    EXPECT_EQ(IPDC_CorrectedRGBtoDensity(10, level), IPDCLevel2Density(ref.get(), 10, level, 1))
        << "level " << level;
  }
  for (UInt16 level : {50, 200, 255, 256, 300, 600, 900}) {
    const UInt16 d = IPDCLevel2Density(ref.get(), 10, level, 1);
    EXPECT_NEAR(level, IPDCDensity2Level(ref.get(), 10, d, 1), 2) << "level " << level;
  }
}

TEST(DCPolynomial, CorrectedLevelIsLimitedToTheMaximum) {
  DensityTable t = MeasuredTable();
  t.SetLinear(-5, 2);
  t.coefficients[2][1] = 3;
  OwnedRef ref = MakeRef(t, 3);
  ASSERT_TRUE(ref);
  EXPECT_EQ(0, IPDC_RGB2CorrectedRGB(ref.get(), 150, 1, 1));
  EXPECT_EQ(95, IPDC_RGB2CorrectedRGB(ref.get(), 150, 2, 50));
  EXPECT_EQ(145, IPDC_RGB2CorrectedRGB(ref.get(), 150, 4, 50));
  EXPECT_EQ(150, IPDC_RGB2CorrectedRGB(ref.get(), 150, 1, 100));
  EXPECT_EQ(0, IPDC_RGB2CorrectedRGB(ref.get(), 150, 3, 50));
  OwnedRef none = MakeRef(MeasuredTable(), 3);
  EXPECT_EQ(0, IPDC_RGB2CorrectedRGB(none.get(), 150, 1, 50)) << "order 0: no polynomial";
}

TEST(DCRef, ForeignBlocksAreRefusedAndLeftAlone) {
  Handle other = NewHandleClear(12);
  DCRef untagged = NewDCRef();
  ASSERT_TRUE(other);
  ASSERT_TRUE(untagged);
  for (DCRef ref : {other, untagged, DCRef(nullptr)}) {
    EXPECT_EQ(0, IPDCLevel2Density(ref, 8, 10, 1));
    EXPECT_EQ(0, IPDCDensity2Level(ref, 8, 1000, 1));
    EXPECT_EQ(0, IPDC_RGB2CorrectedRGB(ref, 255, 1, 10));
    IPDCUnsetup(ref);
  }
  EXPECT_TRUE(IsHandleValid(other));
  EXPECT_EQ(12, GetHandleSize(other));
  EXPECT_TRUE(IsHandleValid(untagged));
  DisposeHandle(other);
  IPDCUnsetup(other);  // a disposed handle is recognised, not dereferenced
  DisposeDCRef(untagged);
  EXPECT_FALSE(IsHandleValid(untagged));
}

TEST(DCRef, UnsetupFreesAValidReference) {
  const std::string bytes = testsupport::DensityTableBytes(IdentityTable(16, {60000, 20000, 2000}));
  DCRef ref = IPDCSetup(reinterpret_cast<const DCTFileHeader*>(bytes.data()),
                        reinterpret_cast<const DC_DATA*>(bytes.data() + kDCTFileHeaderSize), 1);
  ASSERT_TRUE(ref);
  IPDCUnsetup(ref);
  EXPECT_FALSE(IsHandleValid(ref));
}

}  // namespace densitycorrection_test

// SPDX-License-Identifier: GPL-3.0-or-later
// The gamma command through SE_main: capability, linear defaults and the
// shape checks of a set.
#include "EngineSession.h"

namespace enginetest {
namespace {

class DoGammaTest : public EngineSessionTest {
 protected:
  // Depth and image type together decide which table shapes the gamma command accepts, so both are
  // set before a test asks. Depth 32768 goes with 65536 two-byte entries, depth 128 with 256
  // single-byte ones.
  void SetUpDepth(std::uintptr_t depth, SInt16 type) {
    OpenDevice();
    ASSERT_EQ(Command(kSECmdDepth, kSEOpSet, depth), 1);
    EIMAGETYPE image{type, {0, 0}};
    ASSERT_EQ(Command(kSECmdImage, kSEOpSet, 0, &image), 1);
  }
};

TEST_F(DoGammaTest, DefaultsAreLinearAtTheDepth) {
  SetUpDepth(32768, 4);
  std::uint32_t cap = 0;
  EXPECT_EQ(Command(kSECmdGamma, kSEOpAvailable, 0, &cap), 1);
  EXPECT_EQ(cap & 0xFFFF, 60u);
  ELUT lut{};
  // With no table address in the record, the call only reports the shape. The caller then
  // allocates 65536 entries of 2 bytes, stores the address and asks again to have the table
  // filled.
  EXPECT_EQ(Command(kSECmdGamma, kSEOpGetDefault, kSELutOneChannel, &lut), 1);
  EXPECT_EQ(lut.entries, 65536u);
  EXPECT_EQ(lut.bytesPerEntry, 2);
  // Filled with 7 so that entries the engine leaves unwritten would show.
  std::vector<std::uint16_t> table(65536, 7);
  lut.table[0] = reinterpret_cast<std::uintptr_t>(table.data());
  EXPECT_EQ(Command(kSECmdGamma, kSEOpGetDefault, kSELutOneChannel, &lut), 1);
  EXPECT_EQ(table[0], 0);
  EXPECT_EQ(table[1000], 1000);
  EXPECT_EQ(table[65535], 65535);
  // A selected table that is missing, or a shape the scanner does not take.
  EXPECT_EQ(Command(kSECmdGamma, kSEOpGetDefault, kSELutThreeChannels, &lut), -111);
  lut.entries = 1024;
  EXPECT_EQ(Command(kSECmdGamma, kSEOpGetDefault, kSELutOneChannel, &lut), -111);
  // Reading the current table is answered with 0, not with the -111 that the wrong entry count
  // gets from the defaults.
  EXPECT_EQ(Command(kSECmdGamma, kSEOpGet, kSELutOneChannel, &lut), 0);
}

TEST_F(DoGammaTest, SetChecksTheShapeAsReadingDoes) {
  SetUpDepth(128, 64);
  // Large enough for the biggest shape tried below: 1024 x 1 bytes, against 256 x 2 = 512.
  std::vector<UInt8> red(1024), green(1024), blue(1024);
  ELUT lut{{reinterpret_cast<std::uintptr_t>(red.data()), reinterpret_cast<std::uintptr_t>(green.data()),
            reinterpret_cast<std::uintptr_t>(blue.data())},
           1024, 1, 0};
  // Each refused row differs from the accepted last one in a single respect: entry count, entry
  // width or the missing blue table.
  struct Case {
    const char* name;
    std::uint32_t entries;
    std::int16_t bytes;
    bool blue;
    SInt16 result;
  } cases[] = {{"1024 entries are not a shape of 8-bit scans", 1024, 1, true, -111},
               {"entries wider than the samples", 256, 2, true, -111},
               {"a colour scan needs three tables", 256, 1, false, -111},
               {"256 single-byte entries", 256, 1, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lut.entries = c.entries;
    lut.bytesPerEntry = c.bytes;
    lut.table[2] = c.blue ? reinterpret_cast<std::uintptr_t>(blue.data()) : 0;
    EXPECT_EQ(Command(kSECmdGamma, kSEOpSet, kSELutThreeChannels, &lut), c.result);
  }
  // A missing record answers 0, unlike a record with a wrong shape.
  EXPECT_EQ(Command(kSECmdGamma, kSEOpSet, kSELutThreeChannels), 0);  // no record
}

}  // namespace
}  // namespace enginetest

// SPDX-License-Identifier: GPL-3.0-or-later
#include <devicecodes/SenseTables.h>

#include <gtest/gtest.h>

namespace {

// Checks two translations of a scanner's sense code and qualifier against one list of pairs. Each
// row holds both expected results, because the same pair can mean different things to the two
// functions: 0x00, 0x00 is 1 for SenseToResult but -153 for RetErrCode.
struct Case {
  UInt8 code, qualifier;
  SInt16 requestSense, retErrCode;
};

// Both tables side by side, including where they disagree.
constexpr Case kCases[] = {
    {0x00, 0x00, 1, -153},    {0x40, 0x30, -208, -140}, {0x40, 0x03, -200, -144}, {0x40, 0xC0, -3, -151},
    {0x40, 0x00, -3, -151},   {0x40, 0x10, -208, -141}, {0x40, 0x20, -205, -140}, {0x40, 0x08, -203, -142},
    {0x3A, 0x00, -704, -122}, {0x11, 0x00, 1, -151},    {0x4A, 0x00, -600, -130}, {0x2C, 0x01, -708, -152},
    {0x3A, 0x01, 1, -154},    {0x55, 0x00, 1, -183},    {0x54, 0x00, -710, -146}, {0x00, 0x05, -305, -160},
    {0x80, 0x00, -709, -171}, {0x20, 0x00, -100, -163}, {0x24, 0x00, -100, -164}, {0x26, 0x02, -706, -169},
};

TEST(SenseTables, BothTablesMapEachPair) {
  for (const Case& c : kCases) {
    // The casts to int make the trace show numbers; a UInt8 would be streamed as a character.
    SCOPED_TRACE(testing::Message() << std::hex << int(c.code) << "," << int(c.qualifier));
    EXPECT_EQ(SenseToResult(c.code, c.qualifier), c.requestSense);
    EXPECT_EQ(RetErrCode(c.code, c.qualifier), c.retErrCode);
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The command engine's dispatch: the command table, the stub commands, the
// plane selectors and the translation of device results.
#include "EngineSession.h"

#include <cstring>

namespace enginetest {
namespace {

using BASTest = EngineSessionTest;

// Each code runs with operations 0 to 5, so the fixed answer, 0 or 1 by code, must not depend on
// the operation. The resolution is read before and after because the value passed, 1200, would
// show there if a command stored it.
TEST_F(BASTest, StubAndUnknownCommandsAnswerWithoutTouchingTheEngine) {
  OpenDevice();
  struct Case {
    std::int16_t code;
    SInt16 result;
  } cases[] = {{71, 0}, {86, 0}, {88, 0}, {98, 0}, {105, 0}, {104, 0}, {7, 0},  {200, 0},
               {73, 1}, {82, 1}, {83, 1}, {89, 1}, {96, 1},  {121, 1}};
  std::uint32_t before = 0;
  ASSERT_EQ(Command(kSECmdResolution, kSEOpGet, 0, &before), 1);
  for (const Case& c : cases)
    for (std::int16_t op = 0; op <= 5; ++op) {
      // A fill pattern instead of zero: even the commands answering 1 must leave the caller's data
      // unwritten.
      std::uint32_t data = 0xA5A5A5A5;
      EXPECT_EQ(Command(c.code, op, 1200, &data), c.result) << c.code << " op " << op;
      EXPECT_EQ(data, 0xA5A5A5A5u) << c.code;
      EXPECT_TRUE(Effective().empty());
    }
  std::uint32_t after = 0;
  ASSERT_EQ(Command(kSECmdResolution, kSEOpGet, 0, &after), 1);
  EXPECT_EQ(before, after);
}

TEST_F(BASTest, PlaneSelectorsOutsideTheTableAreRefused) {
  OpenDevice();
  std::int32_t value = 10;
  // 3 and 56 have several bits set (56 is 8 + 16 + 32). Reading and setting refuse a selector
  // alike, with -108.
  for (std::uintptr_t selector : {0u, 3u, 64u, 56u}) {
    EXPECT_EQ(Command(kSECmdOffset, kSEOpSet, selector, &value), -108) << selector;
    EXPECT_EQ(Command(kSECmdContrast, kSEOpGet, selector, &value), -108) << selector;
  }
}

TEST(BASRequests, AReusedRecordStartsWithACleanHeader) {
  stScannerAttri request;
  // Filling with 0xFF proves that the header fields are cleared explicitly; the untouched
  // lineWidth then reads as -1.
  std::memset(&request, 0xFF, sizeof request);
  EBase::FillFunctionHeader(&request, 201);
  EXPECT_EQ(request.header.function, 201);
  EXPECT_EQ(request.header.result, 0);
  EXPECT_EQ(request.header.reserved, 0u);
  EXPECT_EQ(request.lineWidth, -1);  // the request's own fields are the caller's
}

TEST(BASTranslation, DeviceCodesBecomeHostCodes) {
  struct Case {
    SInt16 device, host;
  } cases[] = {{-8000, -183},  {-1007, -109},   {-1004, -188},   {-1003, -185}, {-704, -122},
               {-3, -143},     {-4160, -189},   {-4191, -189},   {-4175, -189}, {-4159, -4159},
               {-4192, -4192}, {-108, -108},    {0, 0},          {-1010, -1010}};
  // Codes from -4191 to -4160 collapse into -189, while the neighbours -4192 and -4159 pass
  // through unchanged, as do 0 and -108.
  for (const Case& c : cases) EXPECT_EQ(EBase::TransferErrCodePC2Mac(c.device), c.host) << c.device;
}

}  // namespace
}  // namespace enginetest

// SPDX-License-Identifier: GPL-3.0-or-later
#include <toolbox/Gestalt.h>

#include <gtest/gtest.h>

namespace {

struct Answer {
  const char* name;
  OSType selector;
  SInt32 mask;     // bits the callers test
  SInt32 expected; // their value
};

// What the callers decide from each answer: the current system paths
// (above 10.3), a present Thread Manager, colour QuickDraw, virtual memory,
// FSSpec calls with the 4 GB volume flag, and the Folder Manager.
const Answer kAnswers[] = {
    {"SystemVersionIs1049", gestaltSystemVersion, -1, 0x1049},
    {"ThreadManagerPresent", gestaltThreadMgrAttr, 1, 1},
    {"ColourQuickDraw", gestaltQuickdrawVersion, -1, gestalt32BitQD13},
    {"VirtualMemoryOn", gestaltVMAttr, 1, 1},
    {"FSSpecCallsAnd4GBVolumes", gestaltFSAttr, 0x12, 0x12},
    {"FindFolderPresent", gestaltFindFolderAttr, 1, 1},
};

class GestaltAnswers : public ::testing::TestWithParam<Answer> {};

TEST_P(GestaltAnswers, ReportsThePortsValue) {
  SInt32 response = 0;
  ASSERT_EQ(Gestalt(GetParam().selector, &response), noErr);
  EXPECT_EQ(response & GetParam().mask, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Selectors, GestaltAnswers, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Gestalt, UnknownSelectorIsRefusedAndLeavesTheResponse) {
  SInt32 response = 12345;
  EXPECT_EQ(Gestalt(FourCC("zzzz"), &response), gestaltUndefSelectorErr);
  EXPECT_EQ(response, 12345);
}

TEST(Gestalt, NullResponseIsAParameterError) {
  EXPECT_EQ(Gestalt(gestaltSystemVersion, nullptr), paramErr);
}

TEST(Gestalt, TestsCanStandInForAnotherSystem) {
  SInt32 original = 0;
  ASSERT_EQ(Gestalt(gestaltSystemVersion, &original), noErr);

  ASSERT_EQ(SetGestaltValue(gestaltSystemVersion, 0x1028), noErr);
  SInt32 response = 0;
  ASSERT_EQ(Gestalt(gestaltSystemVersion, &response), noErr);
  EXPECT_EQ(response, 0x1028);

  ASSERT_EQ(DeleteGestaltValue(gestaltSystemVersion), noErr);
  EXPECT_EQ(Gestalt(gestaltSystemVersion, &response), gestaltUndefSelectorErr);
  EXPECT_EQ(DeleteGestaltValue(gestaltSystemVersion), gestaltUndefSelectorErr);

  ASSERT_EQ(SetGestaltValue(gestaltSystemVersion, original), noErr);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mac/main.h"

#include "Mac/CallBack.h"

#include <simscanner/SimScanner.h>
#include <testsupport/TempRoot.h>
#include <toolbox/CFBundle.h>
#include <toolbox/Resources.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Exercises the engine's single entry point, SE_main, through open, command and close, first as
// linked into the test and finally as loaded from the bundle. Each call carries an ECDB block, and
// the tests compare the returned result with the status written back into it. The engine's state
// is global, so every test starts with the callbacks cleared and ends with a close.
class EntryTest : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(root_.Join("Library/Preferences"));
    simscanner::Install();
    ClearCallBacks();
  }
  void TearDown() override {
    ECDB block{};
    // Closes the engine even when a test stopped at a failed assertion; left open, it would make
    // the next test's open return -100. The result is ignored because some tests have already
    // closed it.
    SE_main(kSEMainClose, &block);
    TBUSBSetBackend(nullptr);
  }
  static ECDB Block(std::int16_t code, std::uintptr_t value = 0) {
    ECDB b{};
    b.code = code;
    b.value = value;
    // A marker value, so a test can tell a status the engine wrote from one it left untouched.
    b.status = 12345;
    return b;
  }
};

TEST_F(EntryTest, OpenLoadsTheBundleAndThePreferenceFile) {
  // Opening reads resources and preferences, yet the caller's current resource file must be the
  // same afterwards.
  SInt16 before = CurResFile();
  ECDB b = Block(0);
  ASSERT_EQ(SE_main(kSEMainOpen, &b), 1);
  EXPECT_EQ(b.status, 1);
  EXPECT_EQ(CurResFile(), before);
  EXPECT_EQ(gEngine.seInfo.bytes[36], 0x00);
  EXPECT_EQ(gEngine.seInfo.bytes[37], 0xB4);
  EXPECT_EQ(gEngine.defaults[6], 300);
  EXPECT_EQ(gEngine.valueTables[1][0].maximum, 3200);
  EXPECT_EQ(gEngine.lidModelCode, 0xB5);
  EXPECT_TRUE(std::filesystem::exists(root_.Join("Library/Preferences/Scanner Engine R26QT/Engine R26QT Preferences")));
  // A second open leaves the first engine and the block alone.
  ECDB again = Block(0);
  EXPECT_EQ(SE_main(kSEMainOpen, &again), -100);
  EXPECT_EQ(again.status, 12345);
  ECDB close = Block(0);
  EXPECT_EQ(SE_main(kSEMainClose, &close), 1);
  EXPECT_EQ(close.status, 1);
}

TEST_F(EntryTest, CommandsBeforeAndAfterOpen) {
  ECDB b = Block(kSECmdInfo2);
  EXPECT_EQ(SE_main(kSEMainCommand, &b), -102);
  EXPECT_EQ(b.status, -102);
  ECDB open = Block(0);
  ASSERT_EQ(SE_main(kSEMainOpen, &open), 1);
  struct Case {
    std::int16_t code;
    std::int16_t result;
  } cases[] = {{kSECmdInfo2, 1}, {kSECmdCloseDevice, 1}, {kSECmdResolution, -103}, {0, -103}, {7, -103}};
  for (const Case& c : cases) {
    ECDB cmd = Block(c.code);
    EXPECT_EQ(SE_main(kSEMainCommand, &cmd), c.result) << c.code;
    EXPECT_EQ(cmd.status, c.result);
    EXPECT_EQ(cmd.engineWord, reinterpret_cast<std::uintptr_t>(EffFncCodeBuf));
    EXPECT_EQ(EffFncCodeBuf[0], -1);
  }
  ECDB other = Block(0);
  EXPECT_EQ(SE_main(7, &other), 0);
  EXPECT_EQ(other.status, 0);
}

// The procedure is a plain function pointer with no context argument, so Probe leaves what it saw
// in globals.
long gArgs[3];
int gCalls = 0;
std::int16_t gNested = 0;
void Probe(long a, long b, long c) {
  ++gCalls;
  gArgs[0] = a;
  gArgs[1] = b;
  gArgs[2] = c;
  ECDB inner{};
  gNested = SE_main(kSEMainCommand, &inner);
}

// The expert answers it itself, with no device open: the host's procedure
// is called once, with 1, 2 and 3, inside the engine (a call back into the
// engine from it is refused as busy); no procedure is no call.
TEST_F(EntryTest, CallProcedureCallsTheHostsProcedureOnceWithOneTwoThree) {
  ECDB open = Block(0);
  ASSERT_EQ(SE_main(kSEMainOpen, &open), 1);
  // Reset here because the counter outlives the test when the tests are repeated in one process.
  gCalls = 0;
  ECDB b = Block(kSECmdCallProcedure, reinterpret_cast<std::uintptr_t>(SECallProcedure(&Probe)));
  EXPECT_EQ(SE_main(kSEMainCommand, &b), 1);
  EXPECT_EQ(b.status, 1);
  EXPECT_EQ(gCalls, 1);
  EXPECT_EQ(gArgs[0], 1);
  EXPECT_EQ(gArgs[1], 2);
  EXPECT_EQ(gArgs[2], 3);
  EXPECT_EQ(gNested, kSEErrBusy);
  ECDB none = Block(kSECmdCallProcedure, 0);
  EXPECT_EQ(SE_main(kSEMainCommand, &none), 1);
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(gCalls, 1);
}

// The bundle as the services load it: its own copy of the engine.
TEST_F(EntryTest, BundleLoadsAndAnswers) {
  CFBundleRef bundle = CFBundleGetBundleWithIdentifier(CFSTR(ENGINE_BUNDLE_ID));
  ASSERT_NE(bundle, nullptr);
  auto entry = reinterpret_cast<SEMainProc>(CFBundleGetFunctionPointerForName(bundle, CFSTR("SE_main")));
  ASSERT_NE(entry, nullptr);
  // A different address proves that the bundle brought its own code. The close in TearDown reaches
  // the linked engine, so this test must close the bundle's engine through entry.
  ASSERT_NE(entry, &SE_main);
  ECDB b = Block(0);
  EXPECT_EQ(entry(kSEMainOpen, &b), 1);
  ECDB cmd = Block(kSECmdScanFrame);
  EXPECT_EQ(entry(kSEMainCommand, &cmd), -103);
  ECDB close = Block(0);
  EXPECT_EQ(entry(kSEMainClose, &close), 1);
  // Comes after the last call through entry, which points into the code being unloaded.
  CFBundleUnloadExecutable(bundle);
}

}  // namespace

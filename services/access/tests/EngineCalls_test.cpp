// SPDX-License-Identifier: GPL-3.0-or-later
// The engine call layer against the test engine: generations, the loaded
// flag, indicators, resource file and the bounds on what an engine reports.
#include "AccessTest.h"

#include <cstring>

namespace accesstest {
namespace {

// Checks how the call layer turns function calls into engine commands, and how it guards the
// caller from what an engine does or reports. The fixture installs an engine with one scripted
// device; a test adjusts the engine, loads it with LoadA, sends calls and compares the command
// codes the engine logged. LoadA is left to the tests because one of them needs the state before
// the glue opens.
class EngineCallsTest : public AccessTest {
 protected:
  void SetUp() override {
    Install({"EngineA.se"});
    // The device shows up in the answers as model code 0x31 and is opened by its reference 0x5000.
    Engine(0).devices = {EngineDevice{0x31, 0x5000, 0, 7, 2, true}};
  }
  void LoadA() {
    OpenGlue();
    ASSERT_EQ(0, LoadExpert("TestEngineA"));
  }
  SEM2_SEJumboInfo Information(SInt16* status) {
    SEM2_SEJumboInfo info{};
    SEFncCall(kSEFncInfo, 0, SEData(&info), status);
    return info;
  }
};

TEST_F(EngineCallsTest, NothingReachesAnEngineBeforeTheGlueIsUsable) {
  // The 77 is a marker: finding it unchanged after the three refused calls shows that they leave
  // the caller's status alone.
  SInt16 status = 77;
  EXPECT_EQ(kGlueUnusableErr, SECall(kSECmdDepth, 0, 0, 0, &status));
  EXPECT_EQ(kGlueUnusableErr, SESet(kSECmdDepth, 0, 0, &status));
  EXPECT_EQ(kGlueUnusableErr, SEFncCall(kSEFncCloseDevice, 0, 0, &status));
  EXPECT_EQ(77, status);
  EXPECT_EQ(0, TermExpertMgr());
}

TEST_F(EngineCallsTest, SecondGenerationEngineIsDrivenWithCommands6And8) {
  LoadA();
  SInt16 status = 0;
  const SEM2_SEJumboInfo info = Information(&status);
  ASSERT_EQ(kSEStatusOK, status);
  EXPECT_EQ(1, info.newInterface);
  EXPECT_EQ(kSEBusUSB, info.busKind);
  EXPECT_EQ(1, info.deviceCount);
  EXPECT_EQ(0x31, info.modelCode[0]);
  SEOpenDeviceRecord open{0, 0x5000};
  SEFncCall(kSEFncOpenDevice, 0, SEData(&open), &status);
  EXPECT_EQ(kSEStatusOK, status);
  // The full list is compared, so it also shows that loading the engine sent no command of its
  // own.
  EXPECT_EQ((std::vector<std::int16_t>{kSECmdInfo2, kSECmdOpen2}), Engine(0).Codes());
  EXPECT_EQ(0, Engine(0).openDevice);
}

TEST_F(EngineCallsTest, FirstGenerationEngineIsDrivenWithCommands0And2) {
  Engine(0).secondGeneration = false;
  Engine(0).scsiBitmap = 0x0008;
  LoadA();
  SInt16 status = 0;
  const SEM2_SEJumboInfo info = Information(&status);
  EXPECT_EQ(0, info.newInterface);
  EXPECT_EQ(kSEBusOldInterface, info.busKind);
  EXPECT_EQ(0, info.deviceCount);
  // No devices are counted for this generation, yet the one model code is copied to all entries,
  // so a lookup by index finds it anywhere.
  for (int i = 0; i < kSEMaxDevices; ++i) {
    EXPECT_EQ(0x31, info.modelCode[i]);
    EXPECT_EQ(0u, info.deviceRef[i]);
  }
  SEOpenDeviceRecord open{0x0008, 0};
  SEFncCall(kSEFncOpenDevice, 0, SEData(&open), &status);
  // The newer information command is tried first and the older one follows when the engine does
  // not take it. The open then goes by the SCSI bitmap 0x0008, as there is no device reference.
  EXPECT_EQ((std::vector<std::int16_t>{kSECmdInfo2, kSECmdInfo1, kSECmdOpen1}), Engine(0).Codes());
  EXPECT_EQ(1, IsScanner());
}

// Fault mended: a refused open used to count as an open scanner.
TEST_F(EngineCallsTest, OnlyASuccessfulOpenCountsAsLoaded) {
  LoadA();
  SInt16 status = 0;
  Information(&status);
  SEOpenDeviceRecord wrong{0, 0x9999};
  EXPECT_EQ(kSEErrNoEngine, SEFncCall(kSEFncOpenDevice, 0, SEData(&wrong), &status));
  EXPECT_EQ(0, IsScanner());
  SEOpenDeviceRecord right{0, 0x5000};
  SEFncCall(kSEFncOpenDevice, 0, SEData(&right), &status);
  EXPECT_EQ(1, IsScanner());
  TermExpertMgr();  // closing the glue does not close the device
  EXPECT_EQ(1, IsScanner());
  // The open device outlives the glue, so the glue is opened and the engine loaded again just to
  // have a way to send the close, and only that clears the flag.
  InitExpertMgr();
  LoadExpert("TestEngineA");
  SEFncCall(kSEFncCloseDevice, 0, 0, &status);
  EXPECT_EQ(0, IsScanner());
}

// Fault mended: device counts past 16 and unterminated names.
TEST_F(EngineCallsTest, EngineAnswersAreBoundedAndTerminated) {
  Engine(0).name = std::string(40, 'N');
  Engine(0).deviceCountOverride = 300;
  LoadA();
  SInt16 status = 0;
  SEM2_SEJumboInfo info{};
  // The record is filled with nonzero bytes so that a missing terminator would show: the
  // 40-character name must come back as 31 characters and a zero. The deviceInfo field is reset to
  // 0 because the fill would otherwise pass as an address.
  std::memset(&info, 0x7F, sizeof(info));
  info.deviceInfo = 0;
  SEFncCall(kSEFncInfo, 0, SEData(&info), &status);
  EXPECT_EQ(kSEMaxDevices, info.deviceCount);
  EXPECT_EQ(31u, std::strlen(info.name));
  Engine(0).deviceCountOverride = -5;
  SEFncCall(kSEFncInfo, 0, SEData(&info), &status);
  EXPECT_EQ(0, info.deviceCount);
}

// Records which indicator ran and the block's status at that moment. The procs are static
// functions without a context of their own, so the log is static too and has to be cleared before
// use.
struct IndicatorLog {
  static inline std::vector<std::pair<char, SInt16>> seen;
  static SInt16 Busy(ECDB block, long) {
    seen.push_back({'b', block.status});
    return 0;
  }
  static SInt16 Idle(ECDB block, long) {
    seen.push_back({'i', block.status});
    return 0;
  }
};

TEST_F(EngineCallsTest, IndicatorsFrameEachCommandOnTheUserThreadsOnly) {
  Engine(0).answers[{kSECmdDepth, kSEOpAvailable}] = {kSEStatusOK, {0x80, 0}};
  LoadA();
  IndicatorLog::seen.clear();
  SEM2_SetIndicatorProc(IndicatorLog::Busy, IndicatorLog::Idle);
  SInt16 status = 0;
  UInt16 mask = 0;
  SECapAvail(kSECmdDepth, 0, SEData(&mask), &status);
  // The busy indicator runs before the command, with status 0, and the idle one after it, with the
  // engine's status 1.
  EXPECT_EQ((std::vector<std::pair<char, SInt16>>{{'b', 0}, {'i', 1}}), IndicatorLog::seen);
  OnPreemptiveTask([&] { SECapAvail(kSECmdDepth, 0, SEData(&mask), &status); });
  // The log stays at two entries while the engine has seen two commands, so the call on the
  // preemptive task did go through, only without indicators.
  EXPECT_EQ(2u, IndicatorLog::seen.size());
  EXPECT_EQ(2u, Engine(0).calls.size());
  SEM2_SetIndicatorProc(nullptr, nullptr);
}

TEST_F(EngineCallsTest, TheCurrentResourceFileSurvivesACall) {
  LoadA();
  // The engine switches the current resource file in the middle of the command, so the call layer
  // has to put the caller's file back afterwards.
  Engine(0).onCommand = [](const ECDB&) { UseResFile(0); };
  const SInt16 before = CurResFile();
  SInt16 status = 0;
  SEGet(kSECmdSource, 0, 0, &status);
  EXPECT_EQ(before, CurResFile());
}

}  // namespace
}  // namespace accesstest

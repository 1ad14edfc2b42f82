// SPDX-License-Identifier: GPL-3.0-or-later
// The command API's interface run on the simulated scanner: the windows
// come up with 16109, 16110 reports how the user ended them, and a run that
// ended answers "nothing ended" afterwards.
#include "AcquireFields.h"
#include "AcquireState.h"
#include "CommandAPIFixture.h"

#include <glimmerset/AcquireHooks.h>

#include <servicore/Contexts.h>
#include <servicore/JobDatabase.h>

namespace capitest {
namespace {

class CommandAPIUITest : public CommandAPITest {
 protected:
  ~CommandAPIUITest() override { ResetAcquireHooks(); }
};

// The interface as a person ends it: quit (0x1), Scan (0x11), or nothing yet.
SInt16& Ending() {
  static SInt16 flags = 0;
  return flags;
}

TEST_F(CommandAPIUITest, TheRunReportsHowTheInterfaceEnded) {
  ASSERT_EQ(0, Open());
  AcquireHooks& hooks = GetAcquireHooks();
  hooks.showUI = [](SInt16 mode, UIPB*) -> SInt16 { return mode == kRunCommandAPI ? 0 : -1; };
  hooks.processEvent = [](EventRecord*) -> SInt16 { return Ending(); };
  hooks.hideUI = [] {};
  struct {
    SInt16 flags;
    SInt16 kind;
  } const kCases[] = {{0, kCAPIUIKindStays}, {0x1, kCAPIUIKindClosed}, {0x41, kCAPIUIKindCancel},
                      {0x21, kCAPIUIKindOK}};
  long options = 0x10002;  // one event a call
  ASSERT_EQ(0, Call(kCAPIUIOpen, &options));
  for (const auto& c : kCases) {
    Ending() = c.flags;
    CAPIUIEvent ui{nullptr, 0};
    EXPECT_EQ(0, Call(kCAPIUIEvent, &ui));
    EXPECT_EQ(ui.kind, c.kind) << c.flags;
    if (c.kind != kCAPIUIKindStays) {
      CAPIUIEvent again{nullptr, 0};
      EXPECT_EQ(0, Call(kCAPIUIEvent, &again));
      EXPECT_EQ(again.kind, kCAPIUIKindStays) << "the windows are down";
      ASSERT_EQ(0, Call(kCAPIUIOpen, &options));
    }
  }
  Ending() = 0x1;
  CAPIUIEvent end{nullptr, 0};
  EXPECT_EQ(0, Call(kCAPIUIEvent, &end));
  EXPECT_EQ(0, Call(kCAPIUIClose));
  CAPIUIEvent after{nullptr, 0};
  EXPECT_EQ(0, Call(kCAPIUIEvent, &after));
  EXPECT_EQ(after.kind, kCAPIUIKindStays);
}

TEST_F(CommandAPIUITest, WithoutARecordOneEventAtATimeAnswersNoBlock) {
  ASSERT_EQ(0, Open());
  GetAcquireHooks().showUI = [](SInt16, UIPB*) -> SInt16 { return 0; };
  GetAcquireHooks().hideUI = [] {};
  long options = 0x10002;
  ASSERT_EQ(0, Call(kCAPIUIOpen, &options));
  EXPECT_EQ(kCAPINoBlock, Call(kCAPIUIEvent, nullptr));
  EXPECT_EQ(kCAPINoBlock, Call(kCAPIUIOpen, nullptr)) << "16109 needs its option word";
  GetAcquireHooks().processEvent = [](EventRecord*) -> SInt16 { return 0x1; };
  CAPIUIEvent end{nullptr, 0};
  EXPECT_EQ(0, Call(kCAPIUIEvent, &end));
  EXPECT_EQ(end.kind, kCAPIUIKindClosed);
}

// The windows come up on what the option word names: the user's own context
// and jobs (0x2), or the run's folder with the client's settings (0x1).
class CommandAPIUIContextTest : public CommandAPIUITest {
 protected:
  void SetUp() override {
    ASSERT_EQ(0, Open());
    GetAcquireHooks().showUI = [](SInt16, UIPB*) -> SInt16 { return 0; };
    GetAcquireHooks().hideUI = [] {};
    GetAcquireHooks().processEvent = [](EventRecord*) -> SInt16 { return 0x1; };
  }
  void EndInterface() {
    CAPIUIEvent end{nullptr, 0};
    EXPECT_EQ(0, Call(kCAPIUIEvent, &end));
  }
};

TEST_F(CommandAPIUIContextTest, TheUsersOwnContextReplacesTheRunFolder) {
  FSSpec run{};
  ASSERT_EQ(1, CAPIGetCAPIFolder(&run, 0));
  const std::string runPath = PathOf(run);
  PB().setS16(aimfield::kScanSource, 2);
  long options = 0x10002;
  ASSERT_EQ(0, Call(kCAPIUIOpen, &options));
  EXPECT_FALSE(std::filesystem::exists(runPath)) << "the run folder is gone";
  FSSpec current{};
  ASSERT_EQ(noErr, CXMGetCurrentContext(&current));
  EXPECT_EQ(0, CAPIIsRunFolder(&current));
  const FSSpec named = PB().fsspec(uipb::kContext);
  EXPECT_EQ(PathOf(named), PathOf(current)) << "the preferences' context is current";
  EXPECT_GE(SJDBGetTotal(), 1) << "a default job when the user has none";
  EXPECT_EQ(SInt16(0xFFFF), PB().s16(aimfield::kScanSource)) << "the source is decided in the windows";
  EndInterface();
}

TEST_F(CommandAPIUIContextTest, TheRunFolderCarriesTheClientsSettingsWhenAnotherContextIsCurrent) {
  // Another context is current, as after the user's own run: a fresh run
  // folder takes its place, keeping the scanner.
  std::filesystem::create_directories(root_.Join("Documents/Other context"));
  FSSpec other{};
  ASSERT_EQ(noErr, PathToFSSpec(root_.Join("Documents/Other context").c_str(), &other));
  CXMSetCurrentContext(&other);
  FSSpec before{};
  ASSERT_EQ(noErr, CXMGetCurrentContext(&before));
  ASSERT_EQ(0, CAPIIsRunFolder(&before));
  const SInt32 scanner = PB().s32(uipb::kScanSetup);
  long options = 0x10001;
  ASSERT_EQ(0, Call(kCAPIUIOpen, &options));
  FSSpec current{};
  ASSERT_EQ(noErr, CXMGetCurrentContext(&current));
  EXPECT_EQ(1, CAPIIsRunFolder(&current));
  EXPECT_EQ(PathOf(current), PathOf(PB().fsspec(uipb::kContext)));
  EXPECT_EQ(scanner, PB().s32(uipb::kScanSetup));
  // The run folder current already: nothing is made again.
  EndInterface();
  ASSERT_EQ(0, Call(kCAPIUIOpen, &options));
  FSSpec again{};
  ASSERT_EQ(noErr, CXMGetCurrentContext(&again));
  EXPECT_EQ(PathOf(current), PathOf(again));
  EndInterface();
}

}  // namespace
}  // namespace capitest

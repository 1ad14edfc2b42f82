// The command API's interface run on the simulated scanner: the windows
// come up with 16109, 16110 reports how the user ended them, and a run that
// ended answers "nothing ended" afterwards.
#include "CommandAPIFixture.h"

#include <glimmerset/AcquireHooks.h>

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

}  // namespace
}  // namespace capitest

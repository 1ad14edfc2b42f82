#include "AcquireState.h"

#include <toolbox/Events.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Fetch {
  bool withRegion;
};

// The host's next-event callback hands out scripted events; the interface
// records what reaches it and ends after the script.
std::vector<EventRecord>& Script() {
  static std::vector<EventRecord> script;
  return script;
}
std::vector<Fetch>& Fetches() {
  static std::vector<Fetch> fetches;
  return fetches;
}
std::vector<EventRecord>& Seen() {
  static std::vector<EventRecord> seen;
  return seen;
}

class AcquireInterfaceTest : public ::testing::Test {
 protected:
  AcquireInterfaceTest() {
    Script().clear();
    Fetches().clear();
    Seen().clear();
    const SInt32 quantum[4] = {0, 5, 0, 10};
    AIMSetQuantum(quantum);
    gAIM.mouseRgn = NewRgn();
    gEXTGetNextEventCallbackProc = [](SInt16, EventRecord* e, SInt32, void* rgn, AcquireEventProc) {
      Fetches().push_back({rgn != nullptr});
      const std::size_t n = Fetches().size() - 1;
      *e = n < Script().size() ? Script()[n] : EventRecord{};
    };
    GetAcquireHooks().processEvent = [](EventRecord* e) -> SInt16 {
      Seen().push_back(*e);
      return Seen().size() > Script().size() ? SInt16(0x11) : SInt16(0);
    };
  }
  ~AcquireInterfaceTest() override {
    gEXTGetNextEventCallbackProc = nullptr;
    DisposeRgn(gAIM.mouseRgn);
    gAIM.mouseRgn = nullptr;
    ResetAcquireHooks();
  }
  static EventRecord OsEvent(unsigned long message) {
    EventRecord e{};
    e.what = osEvt;
    e.message = message;
    return e;
  }
  TBUITestSession session_;
};

TEST_F(AcquireInterfaceTest, EveryTurnFetchesAndTheScanFlagEndsTheLoop) {
  Script() = {EventRecord{}, EventRecord{}};
  EXPECT_EQ(1, AIMEventLoop());
  EXPECT_EQ(3u, Seen().size());
}

TEST_F(AcquireInterfaceTest, SuspendDropsTheMouseRegionUntilResume) {
  Script() = {OsEvent(0x01000000ul), EventRecord{}, OsEvent(0x01000001ul)};
  AIMEventLoop();
  ASSERT_EQ(4u, Fetches().size());
  EXPECT_TRUE(Fetches()[0].withRegion);
  EXPECT_FALSE(Fetches()[1].withRegion);
  EXPECT_FALSE(Fetches()[2].withRegion);
  EXPECT_TRUE(Fetches()[3].withRegion);
}

TEST_F(AcquireInterfaceTest, MouseMovedArrivesAsANullEvent) {
  Script() = {OsEvent(0xFA000000ul)};
  AIMEventLoop();
  ASSERT_FALSE(Seen().empty());
  EXPECT_EQ(nullEvent, Seen()[0].what);
}

}  // namespace

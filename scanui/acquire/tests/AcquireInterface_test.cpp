// SPDX-License-Identifier: GPL-3.0-or-later
#include "AcquireState.h"

#include <servicore/MThread.h>

#include <toolbox/Events.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Threads.h>
#include <toolbox/Time.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Fetch {
  bool withRegion;
  UInt32 tick;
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
      Fetches().push_back({rgn != nullptr, TickCount()});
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

// A worker thread standing in for the preview's: each time the loop yields
// it takes one turn, and each turn moves the manual clock on by a tick.
struct Ticker {
  int turns = 0;
  static void* Run(void* self) {
    for (;;) {
      ++static_cast<Ticker*>(self)->turns;
      TBClockAdvanceTicks(1);
      YieldToAnyThread();
    }
  }
};

// With a foreground run quantum of 3 ticks, events are fetched only on the
// turns 3 ticks apart, while the worker thread gets every turn of the loop.
TEST_F(AcquireInterfaceTest, TheRunQuantumPacesFetchesButEveryTurnYields) {
  TBClockSetManual(true);
  ASSERT_EQ(1, MThread::MThreadInit());
  const SInt32 quantum[4] = {3, 5, 0, 10};
  AIMSetQuantum(quantum);
  Ticker ticker;
  ThreadID thread = kNoThreadID;
  ASSERT_EQ(noErr, NewThread(kCooperativeThread, &Ticker::Run, &ticker, 0, 0, nullptr, &thread));
  Script() = {EventRecord{}, EventRecord{}};
  EXPECT_EQ(1, AIMEventLoop());
  DisposeThread(thread, nullptr, false);
  MThread::MThreadTerm();
  TBClockSetManual(false);

  ASSERT_EQ(3u, Fetches().size());
  EXPECT_EQ(3u, Fetches()[1].tick - Fetches()[0].tick);
  EXPECT_EQ(3u, Fetches()[2].tick - Fetches()[1].tick);
  // The first turn fetches at once; two idle turns precede each later fetch.
  EXPECT_EQ(7, ticker.turns);
  EXPECT_EQ(5, AIMGetForegroundSleepTime());
}

}  // namespace

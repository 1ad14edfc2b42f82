// SPDX-License-Identifier: GPL-3.0-or-later
// The waits with an input source installed (what a display does): they
// sleep in the source instead of ending, up to the next timer or their own
// deadline, and a post from another thread wakes the source.

#include <toolbox/CarbonEvents.h>
#include <toolbox/InputSource.h>
#include <toolbox/Threads.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace {

// A person at a desk, scripted: each wait lets its time pass on the test
// clock and then runs the next scripted action, if any.
struct FakeDesk {
  int polls = 0;
  std::vector<double> waits;  // the timeout of each wait
  std::vector<std::function<void()>> actions;
  std::atomic<int> wakes{0};
};

void Poll(void* refCon) { ++static_cast<FakeDesk*>(refCon)->polls; }

void Wait(void* refCon, double seconds) {
  auto* desk = static_cast<FakeDesk*>(refCon);
  desk->waits.push_back(seconds);
  if (seconds > 0) TBUITestAdvanceSeconds(seconds);
  const std::size_t i = desk->waits.size() - 1;
  if (i < desk->actions.size() && desk->actions[i]) desk->actions[i]();
}

void Wake(void* refCon) { ++static_cast<FakeDesk*>(refCon)->wakes; }

class InputSourceTest : public ::testing::Test, public TBUITestSession {
 protected:
  InputSourceTest() : source_{Poll, Wait, Wake, &desk_} { TBSetInputSource(&source_); }
  ~InputSourceTest() override {
    TBSetInputSource(nullptr);
    for (EventLoopTimerRef t : timers_) RemoveEventLoopTimer(t);
  }
  FakeDesk desk_;
  TBInputSource source_;
  std::vector<EventLoopTimerRef> timers_;
};

TEST_F(InputSourceTest, ReceiveNextEventSleepsInTheSourceUntilInputArrives) {
  desk_.actions = {nullptr, [] { TBUITestPressKey(0, 'a'); }};
  EventRef e = nullptr;
  ASSERT_EQ(ReceiveNextEvent(0, nullptr, kEventDurationForever, true, &e), noErr);
  EXPECT_EQ(GetEventClass(e), kEventClassKeyboard);
  ReleaseEvent(e);
  ASSERT_EQ(desk_.waits.size(), 2u);
  EXPECT_LT(desk_.waits[0], 0);  // no timer, no deadline: no limit
  EXPECT_GT(desk_.polls, 0);

  // A timeout still ends the wait.
  FlushEventQueue(GetMainEventQueue());  // the key's release
  desk_.waits.clear();
  desk_.actions.clear();
  EXPECT_EQ(ReceiveNextEvent(0, nullptr, 0.25, true, &e), eventLoopTimedOutErr);
  ASSERT_FALSE(desk_.waits.empty());
  EXPECT_DOUBLE_EQ(desk_.waits[0], 0.25);
}

void Count(EventLoopTimerRef, void* data) { ++*static_cast<int*>(data); }

TEST_F(InputSourceTest, WaitNextEventSleepsUntilTheNextTimerThenItsOwnDeadline) {
  int fired = 0;
  EventLoopTimerRef t = nullptr;
  ASSERT_EQ(InstallEventLoopTimer(GetMainEventLoop(), 0.2, 0, Count, &fired, &t), noErr);
  timers_.push_back(t);
  EventRecord r;
  EXPECT_FALSE(WaitNextEvent(everyEvent, &r, 30, nullptr));  // half a second
  EXPECT_EQ(r.what, nullEvent);
  EXPECT_EQ(fired, 1);
  ASSERT_EQ(desk_.waits.size(), 2u);
  EXPECT_NEAR(desk_.waits[0], 0.2, 1e-6);
  EXPECT_NEAR(desk_.waits[1], 0.3, 1e-6);
}

void* Turns(void* count) {
  for (int i = 0; i < 3; ++i) {
    ++*static_cast<int*>(count);
    YieldToAnyThread();
  }
  return nullptr;
}

TEST_F(InputSourceTest, ReadyThreadsKeepTheWaitFromSleeping) {
  int turns = 0;
  ThreadID id = 0;
  ASSERT_EQ(NewThread(kCooperativeThread, Turns, &turns, 0, 0, nullptr, &id), noErr);
  EventRecord r;
  EXPECT_FALSE(WaitNextEvent(everyEvent, &r, 30, nullptr));
  EXPECT_EQ(turns, 3);
  ASSERT_FALSE(desk_.waits.empty());
  EXPECT_EQ(desk_.waits.front(), 0.0);  // the thread was still ready
  EXPECT_NEAR(desk_.waits.back(), 0.5, 1e-6);  // then the whole sleep
  TBRunThreadsUntilIdle();
}

TEST_F(InputSourceTest, TrackingFollowsTheHandUntilRelease) {
  desk_.actions = {[] { TBUITestMouseMoveGlobal(Point{40, 50}); }, [] { TBUITestMouseUpGlobal(Point{42, 60}); }};
  TBUITestMouseDownGlobal(Point{30, 30});
  EventRecord r;
  ASSERT_TRUE(WaitNextEvent(mDownMask, &r, 0, nullptr));
  Point where;
  MouseTrackingResult result;
  ASSERT_EQ(TrackMouseLocation(nullptr, &where, &result), noErr);
  EXPECT_EQ(result, kMouseTrackingMouseDragged);
  ASSERT_EQ(TrackMouseLocation(nullptr, &where, &result), noErr);
  EXPECT_EQ(result, kMouseTrackingMouseUp);
  Point global;
  GetGlobalMouse(&global);
  EXPECT_EQ(global.h, 60);
  EXPECT_EQ(global.v, 42);
}

TEST_F(InputSourceTest, PostingFromAnotherThreadWakesTheSource) {
  std::thread poster([] { PostEvent(keyDown, 'a'); });
  poster.join();
  EXPECT_GE(desk_.wakes.load(), 1);
  EventRecord r;
  ASSERT_TRUE(WaitNextEvent(everyEvent, &r, 0, nullptr));
  EXPECT_EQ(r.what, keyDown);
}

}  // namespace

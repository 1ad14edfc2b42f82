// SPDX-License-Identifier: GPL-3.0-or-later
// The blinking darkest and brightest markers over the chart's preview: the
// flash button's four blinks, and the blink that the window manager's idle
// time gives every interval. A cooperative thread looks at the window each
// time the blink lets the threads run, as a person watching would.
#include "PreviewWindowFixture.h"

#include <glimmerset/PreviewMarkers.h>

#include <toolbox/Threads.h>

#include <string>
#include <vector>

namespace pwflashtest {

using namespace previewtest;

constexpr std::size_t kFlashSwitch = 1186, kFlashInterval = 1188;
constexpr SInt16 kShowMarkers = 0x2;

// What the window showed at one turn of the watching thread.
struct Look {
  UInt32 tick;
  bool bright, dark;
};

// Runs of equal looks: each marker state with the tick it was first seen.
struct Phase {
  bool shown;
  UInt32 from, to;
};

class PreviewFlashTest : public PreviewBodiesTest {
 protected:
  void SetUp() override {
    PreviewBodiesTest::SetUp();
    prefs_.setS16(uipb::kPreviewTool, kShowMarkers);
    prefs_.setS16(kFlashSwitch, 0);
    prefs_.setS16(kFlashInterval, 2);
    WMPWGetDarkestBrightest();
    Redraw();
    WMPWGetPWMarkerRect(&gPreviewWindow->brightest, &bright_);
    WMPWGetPWMarkerRect(&gPreviewWindow->darkest, &dark_);
    gHaveFocus = 1;
  }
  void TearDown() override {
    StopWatching();
    gHaveFocus = 0;
    PreviewBodiesTest::TearDown();
  }

  // The red dot at the middle of a marker's icon.
  bool DotAt(const Rect& r) {
    const RGBColor c = PixelAt(Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)});
    return c.red >> 8 == 0xFF && c.green >> 8 == 0 && c.blue >> 8 == 0;
  }
  bool Shown() { return DotAt(bright_) && DotAt(dark_); }

  // The watcher: at each of its turns it notes what the window shows, and
  // keeps a picture of the first hidden state it sees.
  static void* Watch(void* self) {
    auto* t = static_cast<PreviewFlashTest*>(self);
    for (;;) {
      GrafPtr port = nullptr;
      GetPort(&port);
      t->looks_.push_back(Look{TickCount(), t->DotAt(t->bright_), t->DotAt(t->dark_)});
      SetPort(port);
      if (!t->looks_.back().bright && !t->looks_.back().dark && !t->hiddenPicture_.empty()) {
        TBUITestSaveWindowPNG(gPreviewWindow->window, TBUITestPicturePath(t->hiddenPicture_.c_str()).c_str());
        t->hiddenPicture_.clear();
      }
      YieldToAnyThread();
    }
  }
  void StartWatching(const std::string& hiddenPicture) {
    looks_.clear();
    hiddenPicture_ = hiddenPicture;
    ASSERT_EQ(noErr, NewThread(kCooperativeThread, &Watch, this, 0, 0, nullptr, &watcher_));
  }
  void StopWatching() {
    if (watcher_ != kNoThreadID) DisposeThread(watcher_, nullptr, false);
    watcher_ = kNoThreadID;
  }
  // The looks since StartWatching, folded into phases. Both markers come
  // and go together.
  std::vector<Phase> Phases() const {
    std::vector<Phase> phases;
    for (const Look& l : looks_) {
      EXPECT_EQ(l.bright, l.dark) << "at tick " << l.tick;
      if (phases.empty() || phases.back().shown != l.bright)
        phases.push_back(Phase{l.bright, l.tick, l.tick});
      else
        phases.back().to = l.tick;
    }
    return phases;
  }
  void Idle(UInt32 ticks) {
    TBUITestAdvanceTicks(ticks);
    HandleIdle();
  }

  Rect bright_{}, dark_{};
  std::vector<Look> looks_;
  std::string hiddenPicture_;
  ThreadID watcher_ = kNoThreadID;
};

TEST_F(PreviewFlashTest, TheFlashButtonHidesAndShowsTheMarkersFourTimes) {
  ASSERT_TRUE(Shown());
  ASSERT_TRUE(IsControlActive(gPreviewWindow->flashButton));
  StartWatching("preview_window_flash_hidden");
  const UInt32 start = TickCount();
  ClickControl(gPreviewWindow->flashButton);
  const UInt32 end = TickCount();
  StopWatching();
  std::vector<Phase> phases = Phases();
  // The watcher may take a turn while the click is taken from the queue.
  if (!phases.empty() && phases.front().shown) phases.erase(phases.begin());
  ASSERT_EQ(8u, phases.size());
  for (std::size_t i = 0; i < phases.size(); ++i) {
    EXPECT_EQ(i % 2 == 1, phases[i].shown) << i;
    // Each half lasts more than 5 ticks: the next one starts later.
    const UInt32 next = i + 1 < phases.size() ? phases[i + 1].from : end;
    EXPECT_GT(next - phases[i].from, 5u) << i;
  }
  // The last show starts after the 39th tick, the one before it does not.
  EXPECT_GT(phases[7].from - start, 39u);
  EXPECT_LE(phases[5].from - start, 39u);
  EXPECT_TRUE(Shown());
  Picture("flash_shown");
}

TEST_F(PreviewFlashTest, TheFlashButtonDoesNothingWhileTheMarkersAreHidden) {
  prefs_.setS16(uipb::kPreviewTool, 0);
  StartWatching("");
  const UInt32 start = TickCount();
  HandleFlashBWButtonClick();
  StopWatching();
  EXPECT_EQ(start, TickCount());
  EXPECT_TRUE(looks_.empty());
}

TEST_F(PreviewFlashTest, IdleTimeBlinksTheMarkersOnceEveryInterval) {
  prefs_.setS16(kFlashSwitch, 1);
  // A first blink starts the count.
  Idle(10000);
  ASSERT_TRUE(Shown());
  // The interval is 2 seconds: at 120 ticks since the last blink nothing
  // happens, past it the markers blink once and are back.
  StartWatching("preview_window_idle_blink_hidden");
  Idle(120);
  EXPECT_TRUE(looks_.empty());
  Idle(1);
  std::vector<Phase> phases = Phases();
  ASSERT_EQ(1u, phases.size());
  EXPECT_FALSE(phases[0].shown);
  EXPECT_TRUE(Shown());
  Picture("idle_blink_shown");
  // Switched off, or with the markers hidden, the idle time leaves them.
  looks_.clear();
  prefs_.setS16(kFlashSwitch, 0);
  Idle(10000);
  prefs_.setS16(kFlashSwitch, 1);
  prefs_.setS16(uipb::kPreviewTool, 0);
  Idle(10000);
  EXPECT_TRUE(looks_.empty());
  // A zero interval counts as a second.
  prefs_.setS16(uipb::kPreviewTool, kShowMarkers);
  prefs_.setS16(kFlashInterval, 0);
  Idle(10000);
  looks_.clear();
  Idle(60);
  EXPECT_TRUE(looks_.empty());
  Idle(1);
  EXPECT_FALSE(looks_.empty());
}

}  // namespace pwflashtest

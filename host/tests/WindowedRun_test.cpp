// SPDX-License-Identifier: GPL-3.0-or-later
#include <quasset/WindowedRun.h>

#include <testsupport/TempRoot.h>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>

namespace {

std::atomic<int> gAsked{0};
void Forward() { ++gAsked; }

// The first run on a settings folder answers; a second start on the same
// folder asks it to bring its windows forward (and is told it did), one
// on another folder is a first run of its own, and once the first run has
// ended the next start on its folder is the first again.
TEST(WindowedRun, ASecondStartOnTheSameSettingsAsksTheFirst) {
  testsupport::TempRoot root;
  const std::string settings = root.Join("config"), other = root.Join("other");
  gAsked = 0;
  std::optional<WindowedRun> first;
  first.emplace(settings, Forward);
  ASSERT_EQ(WindowedRun::kFirst, first->role());
  {
    const WindowedRun second(settings, Forward);
    EXPECT_EQ(WindowedRun::kBroughtForward, second.role());
    EXPECT_EQ(1, gAsked.load()) << "the first run was asked once";
    const WindowedRun elsewhere(other, Forward);
    EXPECT_EQ(WindowedRun::kFirst, elsewhere.role()) << "other settings";
  }
  first.reset();
  const WindowedRun again(settings, Forward);
  EXPECT_EQ(WindowedRun::kFirst, again.role()) << "the first run ended";
  EXPECT_EQ(1, gAsked.load());
}

}  // namespace

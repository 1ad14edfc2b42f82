// SPDX-License-Identifier: GPL-3.0-or-later
// Window places on a screen wider than the suite's own default one: each
// of the four windows comes back where it was left when Quasset starts
// again, among them one a person dragged near the right edge of a
// 1600-pixel screen. The first run never previews: the blank page it
// showed is not stored as an overview, so the second start has no stored
// preview to refuse.
#include "XvfbSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace xdesktop;
using namespace xvfbroad;

// Drags a window by its title bar so that its frame's left edge lands at
// `left`, as a hand does: press on the title, move in steps, let go.
void DragTitleTo(const DesktopWindow& w, int left) {
  const Area whole = WholeWindow(w);
  const int v = whole.top + int(w.TitleBar()) / 2, from = whole.left + 40, to = left + 40;
  std::vector<std::string> args{"xdotool", "mousemove", "--sync", std::to_string(from), std::to_string(v),
                                "sleep", "0.2", "mousedown", "1"};
  constexpr int kSteps = 4;
  for (int i = 1; i <= kSteps; ++i)
    args.insert(args.end(), {"sleep", "0.2", "mousemove", "--sync", std::to_string(from + (to - from) * i / kSteps),
                             std::to_string(v)});
  args.insert(args.end(), {"sleep", "0.2", "mouseup", "1"});
  RunProgram(args);
}

TEST(XvfbPlaces, EachWindowComesBackWhereItWasLeft) {
  Session session("chart", "xvfb-places");
  ASSERT_TRUE(session.Start());
  // Its first place, on the right edge of the wide screen, is kept too.
  const Area first = WholeWindow(session.Information());
  ASSERT_GT(first.right, 1280) << "the first layout does not use the wide screen";
  const auto places = [&session] {
    return std::vector<Area>{WholeWindow(session.Preview()), WholeWindow(session.Settings()),
                             WholeWindow(session.Jobs()), WholeWindow(session.Information())};
  };
  const std::vector<Area> before = places();
  session.Quit();
  EXPECT_FALSE(std::filesystem::exists(session.Folders().ScannerContext() + "/_Reflective Overview.ovw.tif"))
      << "a run that never previewed stored its blank page as the overview";
  ASSERT_TRUE(session.Restart());
  const std::vector<Area> after = places();
  const char* names[] = {"Preview", "Settings", "Scan Jobs", "Information"};
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(after[i].left, before[i].left) << names[i] << ": the first place was not kept";
    EXPECT_EQ(after[i].top, before[i].top) << names[i];
  }

  DragTitleTo(session.Information(), first.left - 60);
  ASSERT_TRUE(WaitFor([&] { return WholeWindow(session.Information()).left == first.left - 60; }))
      << "the drag did not move the window";
  const Area moved = WholeWindow(session.Information());
  ASSERT_GT(moved.right, 1280);
  session.Picture("information-moved");
  session.Quit();
  ASSERT_TRUE(session.Restart());
  const Area again = WholeWindow(session.Information());
  EXPECT_EQ(again.left, moved.left);
  EXPECT_EQ(again.top, moved.top);
  session.Picture("information-kept");
  session.Quit();
}

}  // namespace

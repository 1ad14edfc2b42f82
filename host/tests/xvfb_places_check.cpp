// SPDX-License-Identifier: GPL-3.0-or-later
// Window places on a screen wider than the suite's own default one: a
// window a person dragged near the right edge of a 1600-pixel screen comes
// back there when Quasset starts again (after an overview, as a person
// starts again; no calibration reminder then, so no question waits before
// the windows are placed).
#include "XvfbSession.h"

#include <gtest/gtest.h>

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

TEST(XvfbPlaces, TheInformationWindowComesBackWhereItWasLeft) {
  Session session("chart", "xvfb-places");
  ASSERT_TRUE(session.Start());
  // Its first place, on the right edge of the wide screen, is kept too.
  const Area first = WholeWindow(session.Information());
  ASSERT_GT(first.right, 1280) << "the first layout does not use the wide screen";
  ASSERT_TRUE(session.Overview(kChartShown));
  session.Quit();
  ASSERT_TRUE(session.Restart());
  EXPECT_EQ(WholeWindow(session.Information()).left, first.left) << "the first place was not kept";

  DragTitleTo(session.Information(), first.left - 60);
  Pause(0.5);
  const Area moved = WholeWindow(session.Information());
  ASSERT_EQ(moved.left, first.left - 60) << "the drag did not move the window";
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

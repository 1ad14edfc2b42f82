// SPDX-License-Identifier: GPL-3.0-or-later
// The keys held during a drag, under a window manager that keeps Alt-drag
// for moving windows (openbox, as GNOME, KDE and Xfce): Ctrl-drag inside a
// frame on the preview leaves the frame and makes a moved copy of it as a
// new job, and the preview window stays where it was; Ctrl-drag of a point
// in the film-table editor moves that point alone, where a plain drag bends
// the whole curve.
#include "XvfbSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace xvfbroad;

// The frame drawn over the chart's top left part, in inches as the
// preview's rulers show them.
constexpr InchArea kFrame{0.5, 0.55, 2.2, 1.85};

TEST(XvfbKeys, CtrlDragCopiesAFrameAsANewJob) {
  Session session("chart", "xvfb-keys-copy");
  ASSERT_TRUE(session.Start());
  ASSERT_TRUE(session.Overview(kChartShown));
  const Ruled rulers = session.Rulers();
  ASSERT_GT(rulers.dpi, 0) << "the preview's rulers cannot be read";
  const Area frame = rulers.Over(kFrame);
  session.DrawFrame(frame.left, frame.top, frame.right, frame.bottom);
  ASSERT_TRUE(RowShows(session.Jobs(), 1));
  ASSERT_FALSE(RowShows(session.Jobs(), 2)) << "a second job before the copy";

  const Area placed = WholeWindow(session.Preview());
  const int middleH = (frame.left + frame.right) / 2, middleV = (frame.top + frame.bottom) / 2 + kMenuBarRows;
  constexpr int kAcross = 180;
  session.Preview().Drag(middleH, middleV, middleH + kAcross, middleV, "ctrl");
  EXPECT_TRUE(WaitFor([&] { return RowShows(session.Jobs(), 2); })) << "no copy became a job";
  session.Picture("copied");
  const Area now = WholeWindow(session.Preview());
  EXPECT_TRUE(now.left == placed.left && now.top == placed.top)
      << "the preview window moved from " << placed.left << "," << placed.top << " to " << now.left << "," << now.top;
  session.Quit();
}

// The most the red curve moved between two pictures in the columns from
// `first` to `last`.
double MostMoved(const std::vector<std::uint8_t>& was, const std::vector<std::uint8_t>& is, int first, int last) {
  const std::vector<double> a = RedRows(was), b = RedRows(is);
  double most = 0;
  for (int c = first; c <= last && c < kCurveSpan; ++c)
    if (a[std::size_t(c)] >= 0 && b[std::size_t(c)] >= 0)
      most = std::max(most, std::abs(a[std::size_t(c)] - b[std::size_t(c)]));
  return most;
}

TEST(XvfbKeys, CtrlDragMovesOneFilmTablePoint) {
  Session session("negative", "xvfb-keys-point");
  ASSERT_TRUE(session.Start());
  const xdesktop::DesktopWindow negative = NegativeFilmPreviewed(session);
  ASSERT_TRUE(negative.Found());
  const xdesktop::DesktopWindow editor = FilmTableEditorOnRed(session, negative);
  ASSERT_TRUE(editor.Found());
  const auto curve = [&] { return CurvePixels(editor); };

  // Ctrl: the curve changes only near the point (its neighbours stay).
  const std::vector<std::uint8_t> before = curve();
  constexpr int kUp = 24;
  editor.Drag(kRedPoint.h, kRedPoint.v, kRedPoint.h, kRedPoint.v - kUp, "ctrl");
  // The point's column moved up with it; past its neighbours (the middle
  // of the curve item, where a plain drag moves the curve three to six
  // rows) it stays within a pixel: its smooth line shifts a little there.
  // Read once the curve passes where the drag let the point go.
  constexpr int kAround = 6, kFar = 70, kFarEnd = 109;
  EXPECT_TRUE(WaitFor([&] { return RedCurvePasses(editor, Point2{kRedPoint.h, kRedPoint.v - kUp}); }))
      << "the red curve does not pass where the Ctrl-drag let go";
  session.Picture("one-point");
  const std::vector<std::uint8_t> onePoint = curve();
  const double atPoint = MostMoved(before, onePoint, kRedPoint.h - kCurveLeft - kAround, kRedPoint.h - kCurveLeft + kAround);
  const double farAfterCtrl = MostMoved(before, onePoint, kFar, kFarEnd);
  std::printf("Ctrl-drag: %.1f rows at the point, %.1f far from it\n", atPoint, farAfterCtrl);
  EXPECT_GT(atPoint, kUp / 2) << "the Ctrl-drag did not move the point";
  EXPECT_LE(farAfterCtrl, 1.5) << "the Ctrl-drag moved the curve far from its point";

  // A plain drag of the same point (now higher) bends the curve far from it.
  editor.Drag(kRedPoint.h, kRedPoint.v - kUp, kRedPoint.h, kRedPoint.v - 2 * kUp);
  WaitFor([&] { return MostMoved(onePoint, curve(), kFar, kFarEnd) >= 3; });
  session.Picture("whole-curve");
  const double farAfterPlain = MostMoved(onePoint, curve(), kFar, kFarEnd);
  std::printf("plain drag: %.1f far from the point\n", farAfterPlain);
  EXPECT_GE(farAfterPlain, 3) << "a plain drag left the curve far from its point";

  const Point2 cancel = Layouts(Layouts::FrameworkDialog("T3_DLGFilmTable")).Item(26100, 2);
  editor.Click(cancel.h, cancel.v);
  ASSERT_TRUE(WaitUntilGone("Film Table Editor"));
  session.Quit();
}

}  // namespace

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

// Whether the scan-job list shows a job's row: its name column there holds
// text (more colours than an empty row's one).
bool RowShows(Session& session, int row) {
  constexpr int kHalfWidth = 30, kHalfHeight = 5;
  const Point2 at = JobRow(row);
  return ContentColours(session.Jobs(), at.h - kHalfWidth, at.v - kHalfHeight, at.h + kHalfWidth, at.v + kHalfHeight) >
         2;
}

TEST(XvfbKeys, CtrlDragCopiesAFrameAsANewJob) {
  Session session("chart", "xvfb-keys-copy");
  ASSERT_TRUE(session.Start());
  ASSERT_TRUE(session.Overview(kChartShown));
  const Ruled rulers = session.Rulers();
  ASSERT_GT(rulers.dpi, 0) << "the preview's rulers cannot be read";
  const Area frame = rulers.Over(kFrame);
  session.DrawFrame(frame.left, frame.top, frame.right, frame.bottom);
  ASSERT_TRUE(RowShows(session, 1));
  ASSERT_FALSE(RowShows(session, 2)) << "a second job before the copy";

  const Area placed = WholeWindow(session.Preview());
  const int middleH = (frame.left + frame.right) / 2, middleV = (frame.top + frame.bottom) / 2 + kMenuBarRows;
  constexpr int kAcross = 180;
  session.Preview().Drag(middleH, middleV, middleH + kAcross, middleV, "ctrl");
  EXPECT_TRUE(WaitFor([&] { return RowShows(session, 2); })) << "no copy became a job";
  session.Picture("copied");
  const Area now = WholeWindow(session.Preview());
  EXPECT_TRUE(now.left == placed.left && now.top == placed.top)
      << "the preview window moved from " << placed.left << "," << placed.top << " to " << now.left << "," << now.top;
  session.Quit();
}

// Where the red curve lies in each column of the curve item: the mean row
// of its pure red pixels (drawn over the grey of the other curves), -1
// where it shows none.
std::vector<double> RedRows(const std::vector<std::uint8_t>& pixels) {
  std::vector<double> sum(kCurveSpan, 0), count(kCurveSpan, 0);
  for (std::size_t i = 0; i + 2 < pixels.size(); i += 3)
    if (pixels[i] > 180 && pixels[i + 1] < 100 && pixels[i + 2] < 100) {
      sum[(i / 3) % kCurveSpan] += double(i / 3 / kCurveSpan);
      ++count[(i / 3) % kCurveSpan];
    }
  std::vector<double> rows(kCurveSpan, -1);
  for (int c = 0; c < kCurveSpan; ++c)
    if (count[std::size_t(c)] > 0) rows[std::size_t(c)] = sum[std::size_t(c)] / count[std::size_t(c)];
  return rows;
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
  const auto curve = [&] {
    return ContentPixels(editor, kCurveLeft, kCurveBottom - kCurveSpan, kCurveLeft + kCurveSpan, kCurveBottom);
  };

  // Ctrl: the curve changes only near the point (its neighbours stay).
  const std::vector<std::uint8_t> before = curve();
  constexpr int kUp = 24;
  editor.Drag(kRedPoint.h, kRedPoint.v, kRedPoint.h, kRedPoint.v - kUp, "ctrl");
  // The point's column moved up with it; past its neighbours (the middle
  // of the curve item, where a plain drag moves the curve three to six
  // rows) it stays within a pixel: its smooth line shifts a little there.
  constexpr int kAround = 6, kFar = 70, kFarEnd = 109;
  WaitFor([&] {
    return MostMoved(before, curve(), kRedPoint.h - kCurveLeft - kAround, kRedPoint.h - kCurveLeft + kAround) > kUp / 2;
  });
  Pause(1);  // drawn whole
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

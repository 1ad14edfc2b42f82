// A person's main road through Quasset on the chart: Preview, a frame drawn
// with the Frame tool over the chart's top left part, Scan, a name typed
// into the save dialog; the windows come back with the overview, and the
// TIFF written holds the part of the chart under the frame, in its shape.
#include "XvfbSession.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace xvfbroad;

// The frame drawn: from and to, in the preview window's content, over the
// chart's top left part.
constexpr int kFrameFromH = 60, kFrameFromV = 110, kFrameToH = 260, kFrameToV = 280;

TEST(XvfbRoad, APersonPreviewsFramesAndScansIntoAFile) {
  Session session("chart", "xvfb-road");
  ASSERT_TRUE(session.Start());
  ASSERT_TRUE(session.Overview(20, 90, 420, 400));
  session.DrawFrame(kFrameFromH, kFrameFromV, kFrameToH, kFrameToV);
  const std::string file = session.Scan("Road");
  ASSERT_FALSE(file.empty());
  // The windows come back with the overview they showed before the scan.
  EXPECT_TRUE(session.ShowsOverview(20, 90, 420, 400, 30)) << session.Said();
  session.Picture("back");

  Picture picture;
  ASSERT_TRUE(ReadTiff(file, &picture)) << session.Said();
  EXPECT_EQ(picture.samples, 3);
  EXPECT_EQ(picture.bits, 8);
  // The frame as drawn: the same shape on the glass as on the screen.
  const double drawn = double(kFrameToH - kFrameFromH) / double(kFrameToV - kFrameFromV);
  EXPECT_NEAR(double(picture.width) / double(picture.height), drawn, 0.05) << picture.width << " x " << picture.height;
  // What it holds is the chart's part under the frame, not an empty bed.
  const auto [darkest, lightest] = std::minmax_element(picture.values.begin(), picture.values.end());
  EXPECT_LT(*darkest, 0.25f);
  EXPECT_GT(*lightest, 0.75f);
  session.Quit();
}

}  // namespace

// A person's main road through Quasset on the chart: Preview, a frame drawn
// with the Frame tool over the chart's top left part, the job's brightness
// raised in the brightness tool opened from the settings window, Scan, a
// name typed into the save dialog; the windows come back with the overview,
// and the TIFF written holds the part of the chart under the frame, in its
// shape, lighter than the screen showed it before the change.
#include "XvfbSession.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace xvfbroad;

// The frame drawn: from and to, in the preview window's content, over the
// chart's top left part.
constexpr int kFrameFromH = 60, kFrameFromV = 110, kFrameToH = 260, kFrameToV = 280;
// The brightness tool's row in the settings window; in the tool dialog, the
// brightness field (its screen's items hang from the anchor at 230, 20) and
// OK, the dialog's first item.
constexpr Point2 kBrightnessButton = SettingsToolButton(3);
constexpr Point2 kBrightnessField{485, 250};
constexpr SInt16 kToolDialog = 16500, kOKItem = 1;
constexpr const char* kBrightnessTool = "Tools: Brightness and Contrast";
// The brightness typed, of -100 to 100.
constexpr const char* kBrightness = "60";
// The chart's dark patches as the screen shows them with the job's
// brightness raised (through the display's profile, which lifts them a
// little more).
constexpr unsigned kBrightenedChartDark = 176;

TEST(XvfbRoad, APersonPreviewsFramesBrightensAndScansIntoAFile) {
  Session session("chart", "xvfb-road");
  ASSERT_TRUE(session.Start());
  ASSERT_TRUE(session.Overview(kChartShown));
  // The chart as the screen shows it inside the frame about to be drawn
  // (clear of its border), before any setting changes.
  const double shownMean = ContentMean(session.Preview(), kFrameFromH + 4, kFrameFromV + kMenuBarRows + 4,
                                       kFrameToH - 4, kFrameToV + kMenuBarRows - 4);
  ASSERT_GT(shownMean, 0);
  session.DrawFrame(kFrameFromH, kFrameFromV, kFrameToH, kFrameToV);

  // The settings window opened out and its brightness tool pressed; a
  // brightness typed into the tool's field, then OK.
  ASSERT_TRUE(session.OpenSettingsOut());
  session.Settings().Click(kBrightnessButton.h, kBrightnessButton.v);
  const xdesktop::DesktopWindow tools = session.Window(kBrightnessTool, 60);
  ASSERT_TRUE(tools.Found());
  TypeInto(tools, kBrightnessField, kBrightness);
  Pause(1);
  session.Picture("brightness");
  const Point2 ok = session.Layout().Item(kToolDialog, kOKItem);
  tools.Click(ok.h, ok.v);
  ASSERT_TRUE(WaitUntilGone(kBrightnessTool, 10));

  // The windows come back with the overview they showed before the scan,
  // shown with the job's raised brightness.
  Picture picture;
  ASSERT_TRUE(session.ScanAndQuit("Road", kChartShown, &picture, false, kBrightenedChartDark));
  EXPECT_EQ(picture.bits, 8);
  // The frame as drawn: the same shape on the glass as on the screen.
  const double drawn = double(kFrameToH - kFrameFromH) / double(kFrameToV - kFrameFromV);
  EXPECT_NEAR(double(picture.width) / double(picture.height), drawn, 0.05) << picture.width << " x " << picture.height;
  // What it holds is the chart's part under the frame, not an empty bed.
  const auto [darkest, lightest] = std::minmax_element(picture.values.begin(), picture.values.end());
  EXPECT_LT(*darkest * 255, float(kBrightenedChartDark));
  EXPECT_GT(*lightest, 0.75f);
  // The brightness raised: the scan is clearly lighter than the same part
  // of the chart on the screen before the change. Unchanged, the job scans
  // about 14 levels above what the screen shows (156 there); at a
  // brightness of 60 about 54 above.
  double sum = 0;
  for (float v : picture.values) sum += v;
  const double scannedMean = 255 * sum / double(picture.values.size());
  EXPECT_GT(scannedMean, shownMean + 34) << "shown " << shownMean;
}

}  // namespace

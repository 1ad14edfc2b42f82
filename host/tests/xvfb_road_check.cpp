// SPDX-License-Identifier: GPL-3.0-or-later
// A person's main road through Quasset on the chart: Preview, a frame drawn
// with the Frame tool over the chart's top left part, the job's brightness
// raised in the brightness tool opened from the settings window, Scan, a
// name no file may have refused in the save dialog in words, Scan again, a
// name typed into the save dialog; the windows come back with the overview,
// and the TIFF written holds the part of the chart under the frame, in its
// shape, lighter than the screen showed it before the change.
#include "XvfbSession.h"

#include <xdesktop/XScreen.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace xvfbroad;

// The frame drawn over the chart's top left part, in inches as the
// preview's rulers show them.
constexpr InchArea kFrame{0.5, 0.55, 3.2, 2.85};
// The brightness tool's row in the settings window; in the tool dialog, the
// brightness field (its screen's items hang from the anchor at 230, 20) and
// OK, the dialog's first item.
constexpr Point2 kBrightnessButton = SettingsToolButton(3);
constexpr Point2 kBrightnessField{485, 250};
constexpr SInt16 kToolDialog = 16500, kOKItem = 1;
constexpr const char* kBrightnessTool = "Tools: Brightness and Contrast";
// The brightness typed, of -100 to 100.
constexpr const char* kBrightness = "60";
// The simulated scanner's bed, in inches high: the blank page.
constexpr double kBedHeight = 11.69;
// The chart's dark patches as the screen shows them with the job's
// brightness raised (through the display's profile, which lifts them a
// little more).
constexpr unsigned kBrightenedChartDark = 176;
// The preview's Scan button, and the save dialog it opens.
constexpr SInt16 kScanButton = 148;
constexpr const char* kSaveDialog = "Save scanned images as";

TEST(XvfbRoad, APersonPreviewsFramesBrightensAndScansIntoAFile) {
  Session session("chart", "xvfb-road");
  ASSERT_TRUE(session.Start());
  // The first start's four windows lie side by side on the screen, the
  // window manager's frames and title bars counted: none covers another.
  const xdesktop::DesktopWindow* windows[] = {&session.Preview(), &session.Settings(), &session.Information(),
                                              &session.Jobs()};
  for (const auto* a : windows)
    for (const auto* b : windows) {
      if (a >= b) continue;
      const Area p = WholeWindow(*a), q = WholeWindow(*b);
      EXPECT_TRUE(p.right <= q.left || q.right <= p.left || p.bottom <= q.top || q.bottom <= p.top)
          << "windows overlap: " << p.left << "," << p.top << " to " << p.right << "," << p.bottom << " and "
          << q.left << "," << q.top << " to " << q.right << "," << q.bottom;
    }
  EXPECT_TRUE(ShowsWholeToolBar(session)) << "the preview cuts its material pop-up off";
  // The preview's image area holds the bed's whole blank page at its
  // smallest: the page's white runs down from below the rulers' 0 (the
  // ruler's edge) to its foot (11.69 inches, the simulated bed's height),
  // not to the area's edge.
  const Ruled blank = session.Rulers();
  ASSERT_GT(blank.dpi, 0) << "the preview's rulers cannot be read";
  const Point2 top = blank.At(1, 0);
  const std::vector<std::uint8_t> down =
      ContentPixels(session.Preview(), top.h, top.v + 1 + kMenuBarRows, top.h + 1, ContentSize(session.Preview()).v);
  std::size_t white = 0;
  while (3 * white + 2 < down.size() && std::min({down[3 * white], down[3 * white + 1], down[3 * white + 2]}) > 0xF5)
    ++white;
  EXPECT_GE(double(white) + 3, kBedHeight * blank.dpi) << "the preview shows the page down to "
                                                         << double(white) / blank.dpi << " inches";
  ASSERT_TRUE(session.Overview(kChartShown));
  const Ruled rulers = session.Rulers();
  ASSERT_GT(rulers.dpi, 0) << "the preview's rulers cannot be read";
  const Area frame = rulers.Over(kFrame);
  // The chart as the screen shows it inside the frame about to be drawn
  // (clear of its border), before any setting changes.
  const double shownMean = ContentMean(session.Preview(), frame.left + 4, frame.top + kMenuBarRows + 4,
                                       frame.right - 4, frame.bottom + kMenuBarRows - 4);
  ASSERT_GT(shownMean, 0);
  session.DrawFrame(frame.left, frame.top, frame.right, frame.bottom);

  // The settings window opened out and its brightness tool pressed; a
  // brightness typed into the tool's field, then OK.
  ASSERT_TRUE(session.OpenSettingsOut());
  session.Settings().Click(kBrightnessButton.h, kBrightnessButton.v);
  const xdesktop::DesktopWindow tools = session.Window(kBrightnessTool);
  ASSERT_TRUE(tools.Found());
  const auto field = [&] { return ShownAround(tools, kBrightnessField, 20, 6); };
  const std::vector<std::uint8_t> typedOver = field();
  TypeInto(tools, kBrightnessField, kBrightness);
  EXPECT_TRUE(WaitFor([&] { return field() != typedOver; })) << "the brightness field does not show what was typed";
  session.Picture("brightness");
  const Point2 ok = session.Layout().Item(kToolDialog, kOKItem);
  tools.Click(ok.h, ok.v);
  ASSERT_TRUE(WaitUntilGone(kBrightnessTool));

  // A name no file may have, typed over the base name the save dialog
  // selects (its extension stays): the dialog says why over itself, in
  // words, and keeps the name to mend; it is left with Escape (Cancel), and
  // nothing is scanned.
  const Point2 scan = session.Layout().Control(kScanButton);
  session.Preview().Click(scan.h, scan.v + kMenuBarRows);
  const xdesktop::DesktopWindow save = session.Window(kSaveDialog);
  ASSERT_TRUE(save.Found()) << session.Said();
  Type("Road:1");
  Key("Return");
  const bool said = WaitFor([&] {
    const std::string front = std::to_string(XFocusWindow());
    return front != save.Id() && ShowsText(front, "The name \xD2Road:1.tif\xD3 holds a colon.");
  });
  session.Picture("name-refused");
  EXPECT_TRUE(said) << "the refused name is not said over the save dialog";
  // Escape once the alert has gone and the dialog has the keyboard again,
  // as a person sees it: a key the server gives the alert as it closes
  // reaches no window.
  Key("Return");
  ExpectKeyboard(save);
  Key("Escape");
  ASSERT_TRUE(WaitUntilGone(kSaveDialog));

  // The windows come back with the overview they showed before the scan,
  // shown with the job's raised brightness.
  Picture picture;
  ASSERT_TRUE(session.ScanAndQuit("Road", kChartShown, &picture, false, kBrightenedChartDark));
  EXPECT_EQ(picture.bits, 8);
  // The frame as drawn: the same shape on the glass as on the screen.
  const double drawn = double(frame.right - frame.left) / double(frame.bottom - frame.top);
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

// SPDX-License-Identifier: GPL-3.0-or-later
// A person's correction road on the chart: Preview, a frame drawn over the
// grey wedge, the settings window opened out and its Tone Curve button
// pressed; in the tool dialog the master curve's middle is dragged up, the
// White/Black Points screen chosen and its shadow and highlight typed in,
// OK; the image type set to 16 bits a channel, Scan into a TIFF. The TIFF
// has 16-bit samples and the wedge's steps come out as the points and the
// curve send them: the lightest white, those under the shadow black, the
// middle ones lifted above the straight line between the points. Then the
// job is made grey at 16 bits and scanned again: the grey TIFF's wedge is
// shaped the same, and back from that scan its thumbnail in the scan-job
// window shows the chart under the frame, in grey.
#include "XvfbSession.h"

#include <simscanner/originals/Chart.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

using namespace xvfbroad;
using simscanner::originals::Chart;

// The frame, in inches on the chart, which lies in the glass's top left
// corner where the preview's rulers start: across the wedge from its
// lightest step to the seventeenth. Where it lands is read back from the
// file, within kReach of where it was drawn (the frame is drawn to a
// preview pixel, a fiftieth of an inch; the wedge's steps are a third of an
// inch wide).
constexpr InchArea kFrame{0.35, 0.5, 6.1, 1.45};
constexpr double kReach = 0.15;

// Places in the settings window's content: the Tone Curve button of its
// tool rows, the image type's pop-up and its second item, "Color, 16 bits
// a channel" (the menu opens with the current item over the pop-up, its
// first at first); once that is chosen, the fourth item, "Greyscale, 16
// bits".
constexpr Point2 kToneCurveButton = SettingsToolButton(2);
constexpr Point2 kImageTypePopup{157, 42}, kSixteenBitItem{147, 56}, kGreySixteenAfterSixteenBits{147, 70};
// Places in the tool dialog's content: the curve's square (0 at the bottom
// left, the largest value at the top right), the screen pop-up and its item
// above the current one (White/Black Points above Curves), the shadow and
// highlight fields of the White/Black Points screen, OK.
constexpr int kCurveLeft = 80, kCurveTop = 230, kCurveSize = 194;
constexpr Point2 kScreenPopup{138, 210}, kWhiteBlackItem{88, 191};
constexpr Point2 kShadowField{403, 277}, kHighlightField{403, 308}, kOKButton{498, 469};
// What the person sets: the curve's middle raised to three quarters, the
// shadow and highlight on the 0 to 255 scale the screen shows.
constexpr double kCurveMiddle = 0.75;
constexpr int kShadow = 50, kHighlight = 200;

// Presses on a pop-up, moves to one of its items and lets go there.
void Choose(const xdesktop::DesktopWindow& w, Point2 popup, Point2 item) { w.Drag(popup.h, popup.v, item.h, item.v); }

// The chart as the scanner reads it at `dpi`: its green samples scaled to
// 0..1, one a pixel.
std::vector<float> ChartAt(double dpi, int* width) {
  const Chart chart;
  const auto w = std::uint32_t(Chart::kWidth * dpi), h = std::uint32_t(Chart::kHeight * dpi);
  std::vector<std::uint16_t> rgb(std::size_t(w) * h * 3);
  simscanner::originals::Strip strip;
  strip.count = h;
  strip.rgb = rgb.data();
  EXPECT_TRUE(chart.Render({0, 0, dpi, dpi, w, h}, strip));
  std::vector<float> green(std::size_t(w) * h);
  for (std::size_t i = 0; i < green.size(); ++i) green[i] = float(rgb[3 * i + 1]) / 65535.0f;
  *width = int(w);
  return green;
}

// The mark of the overview options' "High-quality overview" check box in
// the dialog's content: ticked, its box is filled in the selection's
// colour; not, it is white.
constexpr Area kHighQualityMark{321, 214, 331, 224};
bool HighQualityTicked(const xdesktop::DesktopWindow& options) {
  return AccentShare(options, kHighQualityMark.left, kHighQualityMark.top, kHighQualityMark.right,
                     kHighQualityMark.bottom) > 0.4;
}
bool HighQualityUnticked(const xdesktop::DesktopWindow& options) {
  return ContentShares(options, kHighQualityMark.left, kHighQualityMark.top, kHighQualityMark.right,
                       kHighQualityMark.bottom)
             .light > 0.7;
}


// The thumbnail of the first job's row as the screen shows it: the box of
// its cell's pixels that differ from the cell's own background (the current
// job's mark at the cell's left left out), within the box's one-pixel
// border its green levels row by row, and how many of those are not grey.
struct Thumbnail {
  int width = 0, height = 0, tinted = 0;
  std::vector<double> green;
};

Thumbnail ThumbnailOfFirstJob(const xdesktop::DesktopWindow& jobs) {
  // The thumbnail column, 93 wide, lies left of the name column (162
  // wide); a row is 30 high.
  const Point2 name = JobRow(1);
  const int right = name.h - 162 / 2, left = right - 93, top = name.v - 15, bottom = name.v + 15;
  const std::vector<std::uint8_t> cell = ContentPixels(jobs, left, top, right, bottom);
  Thumbnail t;
  const int w = right - left, h = bottom - top;
  if (cell.size() != std::size_t(w) * std::size_t(h) * 3) return t;
  const auto at = [&](int x, int y) { return &cell[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3]; };
  const std::uint8_t* back = at(w - 1, h / 2);
  constexpr int kPastMark = 12;
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y)
    for (int x = kPastMark; x < w; ++x)
      if (const std::uint8_t* p = at(x, y); p[0] != back[0] || p[1] != back[1] || p[2] != back[2])
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  if (x1 < 0) return t;
  t.width = x1 - x0 - 1;
  t.height = y1 - y0 - 1;
  for (int y = y0 + 1; y < y1; ++y)
    for (int x = x0 + 1; x < x1; ++x) {
      const std::uint8_t* p = at(x, y);
      if (std::abs(p[0] - p[1]) > 1 || std::abs(p[1] - p[2]) > 1) ++t.tinted;
      t.green.push_back(p[1] / 255.0);
    }
  return t;
}

// The correlation, column by column, of the thumbnail's inside with the
// chart's luminance, gamma encoded, under the frame (in inches on the
// chart), a sample a thumbnail pixel.
double AgainstChart(const Thumbnail& t, double left, double top, double across, double down) {
  const auto w = std::uint32_t(t.width), h = std::uint32_t(t.height);
  const double pixelAcross = across / (t.width + 2), pixelDown = down / (t.height + 2);
  std::vector<std::uint16_t> scene(std::size_t(w) * h * 3);
  simscanner::originals::Strip strip;
  strip.count = h;
  strip.scene = scene.data();
  if (!Chart().Render({left + pixelAcross, top + pixelDown, 1 / pixelAcross, 1 / pixelDown, w, h}, strip)) return -1;
  std::vector<double> shown(w), truth(w);
  for (std::size_t i = 0; i < t.green.size(); ++i) {
    const std::uint16_t* s = &scene[3 * i];
    shown[i % w] += t.green[i];
    truth[i % w] += std::pow((0.2126 * s[0] + 0.7152 * s[1] + 0.0722 * s[2]) / 65535.0, 1 / 2.2);
  }
  double sp = 0, sr = 0, spp = 0, srr = 0, spr = 0;
  for (std::uint32_t x = 0; x < w; ++x) {
    const double p = shown[x], r = truth[x];
    sp += p, sr += r, spp += p * p, srr += r * r, spr += p * r;
  }
  const double cov = spr - sp * sr / w, vp = spp - sp * sp / w, vr = srr - sr * sr / w;
  return vp > 0 && vr > 0 ? cov / std::sqrt(vp * vr) : -1;
}

// A sample the scanner reads (0 to 1) as the white and black points send
// it, before the curve.
double BetweenThePoints(double read) { return std::clamp((read * 255 - kShadow) / (kHighlight - kShadow), 0.0, 1.0); }

// The place found, moved across to where the wedge's steps' edges in the
// file meet the chart's, within `reach` of `drawnX`: the edges lie where
// they lie whatever the tools made of the steps' tones, while the tones
// decide a match of the patterns. A step is wider than twice the reach, so
// one place fits; a frame that landed farther from where it was drawn
// meets the edges nowhere in reach.
Placement AcrossByTheSteps(const Picture& picture, UInt16 sample, Placement found, int drawnX, int reach) {
  const auto middle = std::lround((Chart::WedgeStep(0).top + Chart::WedgeStep(0).height / 2) * picture.dpi) - found.y;
  if (middle < 0 || middle >= long(picture.height)) return found;
  const auto row = UInt32(middle);
  std::vector<int> edges;
  for (UInt32 x = 1; x < picture.width; ++x)
    if (std::abs(picture.At(x, row, sample) - picture.At(x - 1, row, sample)) > 0.004f) edges.push_back(int(x));
  std::vector<double> bounds;
  for (int k = 0; k < Chart::kWedgeSteps; ++k) bounds.push_back(Chart::WedgeStep(k).left * picture.dpi);
  int best = -1, bestX = found.x;
  for (int x = drawnX - reach; x <= drawnX + reach; ++x) {
    int met = 0;
    for (int e : edges)
      met += std::any_of(bounds.begin(), bounds.end(), [&](double b) { return std::abs(e + x - b) <= 2; }) ? 1 : 0;
    if (met > best || (met == best && std::abs(x - drawnX) < std::abs(bestX - drawnX))) best = met, bestX = x;
  }
  EXPECT_GE(edges.size(), 10u) << "too few steps' edges in the file";
  EXPECT_GE(best * 10, int(edges.size()) * 9) << "the steps' edges meet the chart's nowhere near the frame as drawn";
  found.x = bestX;
  return found;
}

// Each whole step of the wedge in the file (its `sample`), read over its
// middle, against what the scanner reads there before any correction (the
// colour management to the output space moves that a little, so the bounds
// leave room): the lightest white, those under the shadow black, the middle
// ones lifted by the curve above the straight line between the points.
void ExpectWedgeShapedByTheTools(const Picture& picture, const Placement& at, UInt16 sample) {
  struct Step {
    int k;
    double read, pointed, got;
  };
  std::vector<Step> steps;
  std::ostringstream table;
  for (int k = 0; k < Chart::kWedgeSteps; ++k) {
    const auto step = Chart::WedgeStep(k);
    const double x0 = (step.left + step.width * 0.25) * picture.dpi - at.x;
    const double x1 = (step.right() - step.width * 0.25) * picture.dpi - at.x;
    const double y0 = (step.top + step.height * 0.25) * picture.dpi - at.y;
    const double y1 = (step.bottom() - step.height * 0.25) * picture.dpi - at.y;
    if (x0 < 0 || y0 < 0 || x1 > picture.width || y1 > picture.height) continue;
    const double read = Chart::Encode(std::pow(10.0, -Chart::WedgeDensity(k))) / 65535.0;
    const Step s{k, read, BetweenThePoints(read), picture.Mean(UInt32(x0), UInt32(y0), UInt32(x1), UInt32(y1), sample)};
    table << k << ": read " << s.read << ", between the points " << s.pointed << ", in the file " << s.got << "\n";
    steps.push_back(s);
  }
  SCOPED_TRACE((picture.samples == 1 ? "the grey file\n" : "the colour file\n") + table.str());
  double previous = 2;
  int clipped = 0, lifted = 0;
  for (const Step& s : steps) {
    EXPECT_LE(s.got, previous + 0.01) << "step " << s.k << " lighter than the one before";
    if (s.k == 0) EXPECT_GT(s.got, 0.95) << "the lightest step is not white";
    previous = s.got;
    if (s.read * 255 <= kShadow - 5) {
      EXPECT_LT(s.got, 0.02) << "step " << s.k << " below the shadow";
      ++clipped;
    } else if (s.pointed > 0.3 && s.pointed < 0.7) {
      EXPECT_GT(s.got, s.pointed + 0.05) << "step " << s.k << " not lifted by the curve";
      ++lifted;
    }
  }
  EXPECT_GT(clipped, 0);
  EXPECT_GE(lifted, 3);
}

TEST(XvfbChart, CurvesAndPointsSetInTheToolDialogShapeA16BitScan) {
  Session session("chart", "xvfb-chart");
  ASSERT_TRUE(session.Start());
  ASSERT_TRUE(session.Overview(kChartShown));
  const Ruled rulers = session.Rulers();
  ASSERT_GT(rulers.dpi, 0) << "the preview's rulers cannot be read";
  const Area frame = rulers.Over(kFrame);
  session.DrawFrame(frame.left, frame.top, frame.right, frame.bottom);

  // The part the window grows by shows its tool rows without anything else
  // redrawing it.
  // The settings window is behind the preview the frame was drawn on: the
  // click on its button brings it forward and acts.
  const xdesktop::DesktopWindow& settings = session.Settings();
  EXPECT_LT(settings.Stacking(), session.Preview().Stacking()) << "the settings window is in front already";
  ASSERT_TRUE(session.OpenSettingsOut());
  EXPECT_GT(settings.Stacking(), session.Preview().Stacking()) << "the click left the settings window behind";
  session.Picture("settings-open");
  settings.Click(kToneCurveButton.h, kToneCurveButton.v);
  const xdesktop::DesktopWindow curves = session.Window("Tools: Curves");
  ASSERT_TRUE(curves.Found());
  session.Picture("curves");
  const int middleH = kCurveLeft + kCurveSize / 2, bottom = kCurveTop + kCurveSize;
  const int raised = bottom - int(std::lround(kCurveMiddle * kCurveSize));
  curves.Drag(middleH, bottom - kCurveSize / 2, middleH, raised);
  // The curve, drawn dark, passes where the drag let go.
  EXPECT_TRUE(WaitFor([&] { return ContentShares(curves, middleH - 2, raised - 2, middleH + 3, raised + 3).dark > 0; }))
      << "the curve's middle was not raised";
  session.Picture("curve-raised");

  Choose(curves, kScreenPopup, kWhiteBlackItem);
  const xdesktop::DesktopWindow points = session.Window("Tools: White and Black Points");
  ASSERT_TRUE(points.Found());
  session.Picture("points-first");
  // The fields' words change as each takes what is typed.
  constexpr int kFieldHalfWidth = 20, kFieldHalfHeight = 6;
  const auto fields = [&] {
    return std::pair{ShownAround(points, kShadowField, kFieldHalfWidth, kFieldHalfHeight),
                     ShownAround(points, kHighlightField, kFieldHalfWidth, kFieldHalfHeight)};
  };
  const auto typedOver = fields();
  TypeInto(points, kShadowField, std::to_string(kShadow));
  TypeInto(points, kHighlightField, std::to_string(kHighlight));
  EXPECT_TRUE(WaitFor([&] {
    const auto now = fields();
    return now.first != typedOver.first && now.second != typedOver.second;
  })) << "the shadow and highlight fields do not show what was typed";
  session.Picture("points-set");
  points.Click(kOKButton.h, kOKButton.v);
  ASSERT_TRUE(WaitUntilGone("Tools: White and Black Points"));
  session.Picture("tools-done");

  // A click opens the pop-up and leaves it open; a click on an item chooses,
  // and the pop-up names it.
  constexpr int kTypeHalfWidth = 60, kTypeHalfHeight = 5;
  const auto chooseType = [&](Point2 item, const char* open, const char* chosen) {
    const std::vector<std::uint8_t> named = ShownAround(settings, kImageTypePopup, kTypeHalfWidth, kTypeHalfHeight);
    settings.Click(kImageTypePopup.h, kImageTypePopup.v);
    ExpectMenuOpen();
    session.Picture(open);
    settings.Click(item.h, item.v);
    ExpectMenuClosed();
    EXPECT_TRUE(WaitFor([&] { return ShownAround(settings, kImageTypePopup, kTypeHalfWidth, kTypeHalfHeight) != named; }))
        << chosen << ": the image type stayed as it was";
    session.Picture(chosen);
  };
  chooseType(kSixteenBitItem, "image-type-popup-open", "sixteen-bits");

  // The keyboard alone: Tab goes from the first frame field past the others
  // to the "High-quality overview" check box, Space turns it over (it starts
  // ticked); Tab goes on to the ruler's unit button (a bevel button), past
  // the other boxes and the help button round to OK, which Space presses.
  // The box keeps its new state when the dialog opens again.
  ActivateByTitle(session.Preview());
  Key("ctrl+shift+o");
  const xdesktop::DesktopWindow options = session.Window("Overview Options");
  ASSERT_TRUE(options.Found());
  ASSERT_TRUE(WaitFor([&] { return HighQualityTicked(options); })) << "the high-quality box does not start ticked";
  for (int i = 0; i < 4; ++i) Key("Tab");
  Key("space");
  EXPECT_TRUE(WaitFor([&] { return HighQualityUnticked(options); })) << "Space did not turn the box over";
  session.Picture("options-box-turned-by-keys");
  // Each Tab moves the focus ring: the dialog shows something else.
  const auto tabbed = [&](int tabs) {
    const Point2 size = ContentSize(options);
    const std::vector<std::uint8_t> before = ContentPixels(options, 0, 0, size.h, size.v);
    for (int i = 0; i < tabs; ++i) Key("Tab");
    EXPECT_TRUE(WaitFor([&] { return ContentPixels(options, 0, 0, size.h, size.v) != before; }))
        << tabs << " Tab did not move the focus";
  };
  tabbed(1);
  session.Picture("options-unit-button-focused");
  tabbed(5);
  session.Picture("options-ok-focused");
  Key("space");
  ASSERT_TRUE(WaitUntilGone("Overview Options")) << "Space did not press the focused OK";
  Key("ctrl+shift+o");
  const xdesktop::DesktopWindow again = session.Window("Overview Options");
  ASSERT_TRUE(again.Found());
  EXPECT_TRUE(WaitFor([&] { return HighQualityUnticked(again); })) << "the box did not keep its new state";
  Key("Escape");
  ASSERT_TRUE(WaitUntilGone("Overview Options"));

  const std::string file = session.Scan("Chart");
  ASSERT_FALSE(file.empty()) << session.Said();

  // The job made grey, as a person does, and scanned again.
  chooseType(kGreySixteenAfterSixteenBits, "image-type-popup-for-grey", "grey");
  const std::string greyFile = session.Scan("Chart grey");
  ASSERT_FALSE(greyFile.empty()) << session.Said();
  EXPECT_TRUE(session.ShowsOverview(kChartShown, kHung)) << session.Said();
  session.Picture("back-grey-thumbnail");
  const Thumbnail thumbnail = ThumbnailOfFirstJob(session.Jobs());
  session.Quit();

  Picture picture;
  ASSERT_TRUE(ReadTiff(file, &picture));
  EXPECT_EQ(picture.samples, 3);
  EXPECT_EQ(picture.bits, 16);

  // The frame as drawn: the same shape on the glass as on the screen.
  const double drawn = double(frame.right - frame.left) / double(frame.bottom - frame.top);
  EXPECT_NEAR(double(picture.width) / double(picture.height) / drawn, 1, 0.1) << picture.width << " x " << picture.height;
  // Where the frame lies on the chart: the chart's pattern places it, the
  // wedge's steps' edges across. Matched by the pattern alone, the curved
  // wedge fits the wedge as read best some steps off: the highlight makes
  // its lightest steps as white as the paper, and the curve lifts the
  // others towards the lighter steps before them.
  int chartWidth = 0;
  const std::vector<float> chart = ChartAt(picture.dpi, &chartWidth);
  const int drawnX = int(std::lround(kFrame.left * picture.dpi)), reach = int(std::lround(kReach * picture.dpi));
  const Placement at = AcrossByTheSteps(picture, 1, Place(picture, chart, chartWidth), drawnX, reach);
  ASSERT_GT(at.correlation, 0.8) << "the file does not show the chart";

  // The grey scan, and its thumbnail: grey, and across the frame the
  // chart's steps under it (compared column by column: the thumbnail is a
  // few pixels high, its rows half a pixel off the frame's edges).
  Picture grey;
  ASSERT_TRUE(ReadTiff(greyFile, &grey));
  EXPECT_EQ(grey.samples, 1);
  EXPECT_EQ(grey.bits, 16);
  const Placement greyAt = AcrossByTheSteps(grey, 0, Place(grey, chart, chartWidth), drawnX, reach);
  ASSERT_GT(greyAt.correlation, 0.8) << "the grey file does not show the chart";
  EXPECT_LE(std::abs(greyAt.x - at.x) + std::abs(greyAt.y - at.y), 2) << "the two scans of one frame lie apart";
  ASSERT_GE(thumbnail.width, 20) << "no thumbnail in the job's cell";
  ASSERT_GE(thumbnail.height, 3);
  EXPECT_EQ(thumbnail.tinted, 0) << "pixels of the thumbnail in colour";
  EXPECT_GT(AgainstChart(thumbnail, greyAt.x / grey.dpi, greyAt.y / grey.dpi, grey.width / grey.dpi,
                         grey.height / grey.dpi),
            0.9)
      << "the thumbnail does not show the chart under the frame";

  ExpectWedgeShapedByTheTools(picture, at, 1);
  ExpectWedgeShapedByTheTools(grey, greyAt, 0);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Colour wheel: angle conventions and wedge geometry as tables, the data
// record both ways, scripted drags of the edges, the wedge and the marks,
// and the drawing by pixel probes (with a PNG of the wheel).
#include "WidgetWindow.h"

#include <widgetry/ColorWheel.h>

#include <cstdlib>
#include <vector>

namespace colorwheel_test {

// Records what the hook receives.
class Wheel : public QColorWheelControl {
 public:
  using QColorWheelControl::QColorWheelControl;
  // Counts a call even when it brings no data, so changes can exceed the number of records. The
  // data is copied, which keeps a record valid after the caller's struct is gone.
  void HandleDataChanged(ColorWheelData* data) override {
    ++changes;
    if (data) records.push_back(*data);
  }
  int changes = 0;
  std::vector<ColorWheelData> records;
};

// A 160 x 160 wheel at (20, 20): radius 80, centre (100, 100).
class ColorWheelTest : public widgettest::WidgetWindowTest {
 protected:
  // Without data the wheel keeps its built-in defaults. The reference holds until TearDown or the
  // next MakeWheel, which replaces the object.
  Wheel& MakeWheel(const ColorWheelData* data = nullptr) {
    ControlRef pane = MakePane(Rect{20, 20, 180, 180}, kQFeatureTracking | kQFeatureIdle);
    wheel_ = std::make_unique<Wheel>(pane, 1);
    wheel_->LinkControl(pane);
    EXPECT_EQ(wheel_->Init(data), 1);
    return *wheel_;
  }
  // A point at a standard angle and radius around the centre.
  static Point At(short standard, short radius) {
    // Standard angles start at the right and run counterclockwise, while AngleRadius2Pt wants them
    // from the top and clockwise. At(90, 50) therefore becomes angle 0 and lies 50 pixels straight
    // above the centre.
    Point p;
    QColorWheelControl::AngleRadius2Pt(&p, Point{100, 100}, QColorWheelControl::Standard2AppleAngle(standard),
                                       radius);
    return p;
  }
  // The path needs at least one point, as its first is the press and its last the release. The
  // whole gesture is issued before TrackNextPress handles it.
  void Drag(std::vector<Point> path) {
    TBUITestMouseDownGlobal(TBUITestLocalToGlobal(window_, path.front()));
    for (size_t i = 1; i < path.size(); ++i) TBUITestMouseMoveGlobal(TBUITestLocalToGlobal(window_, path[i]));
    TBUITestMouseUpGlobal(TBUITestLocalToGlobal(window_, path.back()));
    TrackNextPress();
  }
  void TearDown() override {
    // Close comes first, while the wheel linked to the control still exists.
    Close();
    wheel_.reset();
  }
  std::unique_ptr<Wheel> wheel_;
};

// The standard angle is 90 minus the other, brought into 0 to 359. For 270 that is -180, which
// must become 180; the remainder operator of C++ alone would keep it negative.
TEST(ColorWheelAngles, ConversionsUseATrueModulo) {
  struct {
    short in, out;
  } table[] = {{0, 90}, {90, 0}, {270, 180}, {180, 270}, {359, 91}, {-90, 180}, {-1, 91}, {450, 0}, {-450, 180}};
  for (const auto& row : table) {
    EXPECT_EQ(QColorWheelControl::Apple2StandardAngle(row.in), row.out) << row.in;
  }
  for (short a = 0; a < 360; a += 15) {
    EXPECT_EQ(QColorWheelControl::Standard2AppleAngle(QColorWheelControl::Apple2StandardAngle(a)), a);
  }
}

TEST(ColorWheelAngles, RangesAndPoints) {
  // Both ends of a range belong to it, and a range may run past 359: from 350 with width 20 it
  // reaches 10, so 5 is inside. An angle outside 0 to 359 or a width above 360 is refused.
  struct {
    short angle, start, width;
    bool inside;
  } ranges[] = {{10, 0, 30, true},   {30, 0, 30, true},   {31, 0, 30, false}, {5, 350, 20, true},
                {340, 350, 20, false}, {0, 0, 360, true}, {-1, 0, 30, false}, {360, 0, 30, false},
                {10, 0, 361, false}};
  for (const auto& r : ranges) {
    EXPECT_EQ(QColorWheelControl::IsAngleInsideRange(r.angle, r.start, r.width), r.inside)
        << r.angle << " " << r.start << " " << r.width;
  }
  const Point centre{100, 100};
  // At 45 degrees and radius 10 both offsets are 7.07 and round to 7. The way back measures 9.9,
  // so the radius must be rounded, not cut off, to give 10 again.
  struct {
    short angle, radius;
    Point point;
  } points[] = {{0, 10, {90, 100}}, {90, 10, {100, 110}}, {180, 20, {120, 100}}, {45, 10, {93, 107}}};
  for (const auto& p : points) {
    Point out;
    ASSERT_EQ(QColorWheelControl::AngleRadius2Pt(&out, centre, p.angle, p.radius), 1);
    EXPECT_TRUE(EqualPt(out, p.point)) << p.angle << ": " << out.h << "," << out.v;
    short a, r;
    QColorWheelControl::Pt2AngleRadius(out, centre, &a, &r);
    EXPECT_EQ(a, p.angle);
    EXPECT_EQ(r, p.radius);
  }
  Point out;
  EXPECT_EQ(QColorWheelControl::AngleRadius2Pt(&out, centre, 0, -1), 0);
  EXPECT_EQ(QColorWheelControl::AngleRadius2Pt(nullptr, centre, 0, 1), 0);
}

TEST_F(ColorWheelTest, InitWithoutDataKeepsTheDefaults) {
  Wheel& w = MakeWheel();
  EXPECT_TRUE(EqualPt(w.FromMark(), (Point{100, 100})));
  // A Point lists v before h, so this mark lies 20 pixels below and 20 to the left of the centre.
  EXPECT_TRUE(EqualPt(w.ToMark(), (Point{120, 80})));
  ColorWheelData d;
  ASSERT_EQ(w.GetColorWheelData(&d), 1);
  // Angles are in tenths of a degree, radii and depths in thousandths of the wheel's radius. The
  // wedge angle is the edge with the larger standard angle, so 105 with width 30 covers 75 to 105;
  // depth 250 is 20 of the 80 pixels.
  EXPECT_EQ(d.wedgeAngle, 1050);
  EXPECT_EQ(d.wedgeWidth, 300);
  EXPECT_EQ(d.wedgeRadius, 625);  // 50 of 80 pixels
  EXPECT_EQ(d.wedgeDepth, 250);
  EXPECT_EQ(w.GetColorWheelData(nullptr), 0);
  EXPECT_EQ(w.SetColorWheelData(nullptr, 0), 0);
  w.Draw(0);
  // Drawn: the outer arc straight up, a red rim on the right, nothing
  // outside the wheel.
  EXPECT_EQ(Pixel(100, 30), 0x000000u);
  const UInt32 right = Pixel(176, 100);
  EXPECT_GT(right >> 16, 0xE0u);
  EXPECT_LT((right >> 8) & 0xFF, 0x30u);
  EXPECT_EQ(Pixel(22, 22), Pixel(5, 5));
  EXPECT_EQ(TBUITestSaveWindowPNG(window_, "colour_wheel.png"), noErr);
}

TEST_F(ColorWheelTest, SetRecentresOnAFromMarkOutsideTheWedge) {
  Wheel& w = MakeWheel();
  // From mark at standard 200, radius 500 (40 pixels): outside 75..105.
  const ColorWheelData data{1057, 300, 500, 250, 2000, 500, 900, 800};
  ASSERT_EQ(w.SetColorWheelData(&data, 0), 1);
  // The hook is called once with the corrected wedge, so the owner learns that it differs from
  // what was set.
  ASSERT_EQ(w.records.size(), 1u);
  const ColorWheelData& got = w.records[0];
  EXPECT_EQ(got.fromAngle, 2000);
  EXPECT_EQ(got.fromRadius, 500);
  EXPECT_EQ(got.toRadius, 800);
  EXPECT_EQ(got.wedgeWidth, 300);
  EXPECT_EQ(got.wedgeDepth, 250);
  EXPECT_EQ(got.wedgeAngle, 2150);  // centred on the mark: 200 + 15
  EXPECT_EQ(w.WedgeRadius(), 30);   // 40 - 20 / 2

  // A mark inside: accepted as given, the angles truncated to whole degrees.
  const ColorWheelData inside{1057, 300, 500, 250, 900, 625, 900, 800};
  w.records.clear();
  w.SetColorWheelData(&inside, 0);
  // A wedge that needs no correction is not reported, although its angle was cut from 105.7 to 105
  // degrees.
  EXPECT_TRUE(w.records.empty());
  ColorWheelData back;
  w.GetColorWheelData(&back);
  EXPECT_EQ(back.wedgeAngle, 1050);
  EXPECT_EQ(back.fromAngle, 900);
}

TEST_F(ColorWheelTest, InnerEdgeStopsBeforeTheMark) {
  Wheel& w = MakeWheel();
  const ColorWheelData data{1050, 300, 625, 250, 900, 750, 2700, 500};  // from mark 60 pixels up
  w.SetColorWheelData(&data, 0);
  // The wedge spans 50 to 70 and the mark is at 60. The step to 55 is taken; those to 62 and 70
  // would carry the edge past the mark and are ignored, leaving it at 55. The outer edge stays at
  // 70, hence depth 15 and a single change.
  Drag({At(90, 50), At(90, 55), At(90, 62), At(90, 70)});
  EXPECT_EQ(w.WedgeRadius(), 55);
  EXPECT_EQ(w.WedgeDepth(), 15);
  EXPECT_EQ(w.changes, 1);
}

TEST_F(ColorWheelTest, AngularEdgeReachesTheMarksAngle) {
  Wheel& w = MakeWheel();
  const ColorWheelData data{1050, 300, 625, 250, 1000, 750, 2700, 500};  // mark at 100 degrees
  w.SetColorWheelData(&data, 0);
  // The edge at 105 is pulled to 95 but halts at the mark's 100. The opposite edge keeps its 75,
  // so the width shrinks from 30 to 25.
  Drag({At(105, 60), At(95, 60), At(95, 60)});
  EXPECT_EQ(w.WedgeAngle(), 100);
  EXPECT_EQ(w.WedgeWidth(), 25);
}

TEST_F(ColorWheelTest, MovedWedgeStopsAtTheRimAndAtRadiusOne) {
  Wheel& w = MakeWheel();
  const ColorWheelData data{1050, 300, 200, 750, 900, 500, 2700, 500};  // 16..76, mark at 40
  w.SetColorWheelData(&data, 0);
  // Moving out by 20 would put the wedge at 36 to 96; the rim holds its outer edge at 80, and with
  // the depth of 60 kept the inner one ends at 20.
  Drag({At(90, 30), At(90, 50)});
  EXPECT_EQ(w.WedgeRadius(), 20);
  EXPECT_EQ(w.WedgeRadius() + w.WedgeDepth(), 80);
  // Moving in by 45 from radius 20 would go below zero, so the radius stops at 1.
  Drag({At(90, 50), At(90, 5)});
  EXPECT_EQ(w.WedgeRadius(), 1);
}

TEST_F(ColorWheelTest, ToMarkStaysOnTheRimAndOutsidePressesDoNothing) {
  Wheel& w = MakeWheel();
  // The press falls on the default to mark, which also selects it. The path ends about 110 pixels
  // from the centre, so the mark is held at radius 80.
  Drag({Point{120, 80}, Point{170, 30}, Point{178, 22}});
  short radius;
  QColorWheelControl::Pt2AngleRadius(w.ToMark(), w.Center(), nullptr, &radius);
  EXPECT_EQ(radius, 80);
  EXPECT_EQ(w.GetSelectedMode(), QCW_SelTo);

  const int changes = w.changes;
  const Point to = w.ToMark();
  w.SetSelectedMode(QCW_SelFrom);
  Drag({Point{22, 22}, Point{30, 25}});  // a corner of the pane, outside the wheel
  // The count was taken before SetSelectedMode, so this shows that neither the mode change nor the
  // outside press calls the hook.
  EXPECT_EQ(w.changes, changes);
  EXPECT_TRUE(EqualPt(w.ToMark(), to));
}

TEST_F(ColorWheelTest, CursorOnlyOverTheWheel) {
  Wheel& w = MakeWheel();
  TBUITestMouseMoveGlobal(TBUITestLocalToGlobal(window_, At(90, 60)));
  TBUITestRunQueuedEvents();
  // The same empty record serves both calls, so the differing answers can come only from where the
  // mouse is.
  EventRecord e{};
  EXPECT_EQ(w.SetTheCursor(&e), 1);
  TBUITestMouseMoveGlobal(TBUITestLocalToGlobal(window_, Point{22, 22}));
  TBUITestRunQueuedEvents();
  EXPECT_EQ(w.SetTheCursor(&e), 0);
}

}  // namespace colorwheel_test

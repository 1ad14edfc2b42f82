// SPDX-License-Identifier: GPL-3.0-or-later
// Indicator pairs: start positions and icons, value limits and the
// user-unit interval as tables, one scripted drag per drag rule (interval,
// stick, track end, vertical axis, span), and the bar's span moves.
#include "TestIcon.h"
#include "WidgetWindow.h"

#include <widgetry/IndicatorPairs.h>

namespace indicatorpairs_test {

using widgettest::TestIcon;

constexpr UInt32 kRed = 0xFF0000u, kBlue = 0x0000FFu;

template <class Pair>
class Counting : public Pair {
 public:
  using Pair::Pair;
  void HandleLoIndicatorMoving() override { ++lo; }
  void HandleHiIndicatorMoving() override { ++hi; }
  int lo = 0, hi = 0;
};

class Bar : public QLBarIndicator {
 public:
  using QLBarIndicator::QLBarIndicator;
  void HandleTwoIndicatorMoving() override { ++spans; }
  int spans = 0;
};

class IndicatorPairsTest : public widgettest::WidgetWindowTest {
 protected:
  // A horizontal pair over UI positions 10..110, user range 0..100.
  ControlRef MakeHorizontal(Counting<QHTwoIndicator>& pair) {
    ControlRef c = MakePane(Rect{30, 5, 38, 116}, kQFeatureTracking);
    pair.LinkControl(c);
    EXPECT_EQ(pair.Init(c, 1, red_.Handle(), blue_.Handle(), 3, 0, 100), 1);
    return c;
  }
  // A vertical pair over UI positions 20..120 (user maximum at the top).
  ControlRef VerticalPane() { return MakePane(Rect{15, 200, 125, 208}, kQFeatureTracking); }
  static short Position(QIndicatorBase* indicator) {
    short p;
    indicator->GetIndicatorUIInfo(&p, nullptr, nullptr);
    return p;
  }
  // Presses at from and drags to `to` in four steps, then tracks the press.
  ControlPartCode Drag(Point from, Point to) {
    TBUITestDrag(window_, from, to, 0, 4);
    return TrackNextPress();
  }

  TestIcon red_{11, 8, kRed}, blue_{11, 8, kBlue};
  TestIcon redV_{8, 10, kRed}, blueV_{8, 10, kBlue};
};

TEST_F(IndicatorPairsTest, InitPutsTheIndicatorsAtTheEndsLowOnTop) {
  Counting<QHTwoIndicator> pair;
  MakeHorizontal(pair);
  EXPECT_EQ(pair.GetLoIndicatorValue(), 0);
  EXPECT_EQ(pair.GetHiIndicatorValue(), 100);
  EXPECT_EQ(pair.CurrentIndicator(), pair.LowIndicator());
  pair.Draw(0);
  EXPECT_EQ(Pixel(10, 34), kRed);    // first icon on the low (left) indicator
  EXPECT_EQ(Pixel(110, 34), kBlue);  // second on the high one
  // Both at 50 overlap: the current (low) one is drawn over the other.
  pair.SetHiIndicatorValue(53);
  pair.SetLoIndicatorValue(50);
  EXPECT_EQ(Pixel(56, 34), kRed);
  CIcon** low = nullptr;
  CIcon** high = nullptr;
  EXPECT_EQ(pair.GetIcons(nullptr, &high), 1);
  EXPECT_EQ(high, blue_.Handle());
  EXPECT_EQ(pair.SetIcons(nullptr, red_.Handle()), 1);
  EXPECT_EQ(pair.GetIcons(&low, &high), 1);
  EXPECT_EQ(low, red_.Handle());
  EXPECT_EQ(high, red_.Handle());
  EXPECT_EQ(pair.Init(nullptr, 1, red_.Handle(), blue_.Handle(), 3, 0, 100), 0);
  Close();
}

TEST_F(IndicatorPairsTest, ValuesStayAnIntervalApart) {
  Counting<QHTwoIndicator> pair;
  MakeHorizontal(pair);  // high at pixel 110, one pixel per unit
  struct Case {
    short value;
    short low_after;
  };
  for (Case c : {Case{97, 97}, Case{98, 97}, Case{20, 20}, Case{-5, 0}}) {
    pair.SetLoIndicatorValue(c.value);
    EXPECT_EQ(pair.GetLoIndicatorValue(), c.low_after) << c.value;
  }
  // The low indicator now at 0 (pixel 10): the high one may come down to 3.
  for (Case c : {Case{2, 100}, Case{3, 3}, Case{200, 100}, Case{-4, 100}}) {
    pair.SetHiIndicatorValue(c.value);
    EXPECT_EQ(pair.GetHiIndicatorValue(), c.low_after) << c.value;
  }
  Close();
}

TEST_F(IndicatorPairsTest, UserUnitIntervalAndItsMessages) {
  Counting<QHTwoIndicator> pair;
  ControlRef c = MakePane(Rect{30, 5, 38, 116}, kQFeatureTracking);
  pair.LinkControl(c);
  ASSERT_EQ(pair.Init(c, 1, red_.Handle(), blue_.Handle(), 3, 0, 255), 1);
  EXPECT_EQ(pair.SetUserUnitInterval(10), 1);
  EXPECT_EQ(pair.GetInterval(), 4);  // 100 x 10 / 255 = 3.92
  EXPECT_EQ(pair.GetUserUnitInterval(), 10);  // 255 x 4 / 100 = 10.2
  SInt32 v = -1;
  pair.ListenToMessage(kQMsgGetUserUnitInterval, &v);
  EXPECT_EQ(v, 10);
  v = 0x10000 + 20;  // only the low 16 bits count
  pair.ListenToMessage(kQMsgSetUserUnitInterval, &v);
  EXPECT_EQ(pair.GetInterval(), 8);
  QHTwoIndicator bare;
  EXPECT_EQ(bare.SetUserUnitInterval(10), 0);
  EXPECT_EQ(bare.GetUserUnitInterval(), 0);
  Close();
}

TEST_F(IndicatorPairsTest, DragStopsAnIntervalShortOfTheOther) {
  Counting<QHTwoIndicator> pair;
  MakeHorizontal(pair);
  pair.SetLoIndicatorValue(30);  // pixel 40
  pair.SetHiIndicatorValue(50);  // pixel 60
  EXPECT_EQ(Drag(Point{34, 40}, Point{34, 100}), 129);
  EXPECT_EQ(Position(pair.LowIndicator()), 57);
  EXPECT_EQ(pair.lo, 2);  // 55, then 57; the next turn is clamped again and silent
  pair.SetLoIndicatorValue(30);
  EXPECT_EQ(Drag(Point{34, 60}, Point{34, 0}), 129);
  EXPECT_EQ(Position(pair.HighIndicator()), 43);
  EXPECT_EQ(pair.CurrentIndicator(), pair.HighIndicator()) << "the grabbed indicator comes on top";
  EXPECT_EQ(pair.hi, 2);
  EXPECT_EQ(Drag(Point{34, 80}, Point{34, 90}), 0) << "a press on neither indicator";
  Close();
}

TEST_F(IndicatorPairsTest, DragStopsAtTheStick) {
  struct Case {
    short stick_value;  // pixel = value + 10
    bool low;
    short from, to, stop;
  };
  for (Case c : {Case{40, true, 40, 100, 50}, Case{40, false, 60, 0, 50}, Case{48, true, 40, 100, 57}}) {
    Counting<QHTwoIndicator> pair;
    ControlRef control = MakeHorizontal(pair);
    pair.SetLoIndicatorValue(30);
    pair.SetHiIndicatorValue(50);
    pair.SetStickValue(c.stick_value);
    EXPECT_EQ(pair.GetStickPosition(), c.stick_value + 10);
    EXPECT_EQ(Drag(Point{34, c.from}, Point{34, c.to}), 129);
    EXPECT_EQ(Position(c.low ? pair.LowIndicator() : pair.HighIndicator()), c.stop) << c.stick_value;
    DisposeControl(control);
  }
  Close();
}

TEST_F(IndicatorPairsTest, TrackEndWinsOverTheInterval) {
  Counting<QHTwoIndicator> pair;
  MakeHorizontal(pair);
  pair.SetLoIndicatorValue(1);  // pixel 11, high at 110
  EXPECT_EQ(Drag(Point{34, 11}, Point{34, -80}), 129);
  EXPECT_EQ(Position(pair.LowIndicator()), 10);
  EXPECT_EQ(pair.GetLoIndicatorValue(), 0);
  Close();
}

TEST_F(IndicatorPairsTest, VerticalPairDragsAlongY) {
  Counting<QVTwoIndicator> pair;
  ControlRef c = VerticalPane();
  pair.LinkControl(c);
  ASSERT_EQ(pair.Init(c, 1, redV_.Handle(), blueV_.Handle(), 3, 0, 100), 1);
  pair.Draw(0);
  EXPECT_EQ(Pixel(204, 20), kRed) << "first icon on the upper (high) indicator";
  EXPECT_EQ(Pixel(204, 120), kBlue);
  pair.SetHiIndicatorValue(70);  // pixel 50
  pair.SetLoIndicatorValue(30);  // pixel 90
  EXPECT_EQ(Position(pair.HighIndicator()), 50);
  EXPECT_EQ(Position(pair.LowIndicator()), 90);
  EXPECT_EQ(Drag(Point{90, 204}, Point{0, 204}), 129);
  EXPECT_EQ(Position(pair.LowIndicator()), 53);
  pair.SetLoIndicatorValue(30);
  EXPECT_EQ(Drag(Point{50, 204}, Point{200, 204}), 129);
  EXPECT_EQ(Position(pair.HighIndicator()), 87);
  Close();
}

class BarTest : public IndicatorPairsTest {
 protected:
  // Span from pixel 50 (high) to 80 (low) on the track 20..120.
  void SetUp() override {
    IndicatorPairsTest::SetUp();
    control_ = VerticalPane();
    bar_ = std::make_unique<Bar>(control_, 1, redV_.Handle(), blueV_.Handle(), 30000, 3);
    bar_->LinkControl(control_);
    ASSERT_EQ(bar_->Init(0, 100), 1);
    bar_->SetHiIndicatorValue(70);
    bar_->SetLoIndicatorValue(40);
    ASSERT_EQ(Span(), (std::pair<short, short>{50, 80}));
  }
  void TearDown() override {
    Close();
    bar_.reset();
    IndicatorPairsTest::TearDown();
  }
  std::pair<short, short> Span() { return {Position(bar_->HighIndicator()), Position(bar_->LowIndicator())}; }
  Point Global(SInt16 v, SInt16 h = 204) { return TBUITestLocalToGlobal(window_, Point{v, h}); }
  // Presses at v, moves through the given rows, releases at the last one.
  ControlPartCode Press(SInt16 v, std::initializer_list<SInt16> moves, SInt16 h = 204) {
    TBUITestMouseDownGlobal(Global(v, h));
    SInt16 last = v;
    for (SInt16 m : moves) TBUITestMouseMoveGlobal(Global(last = m));
    TBUITestMouseMoveGlobal(Global(last));
    TBUITestMouseUpGlobal(Global(last));
    return TrackNextPress();
  }

  ControlRef control_ = nullptr;
  std::unique_ptr<Bar> bar_;
};

TEST_F(BarTest, SpanFollowsTheMouseAndStopsAsAWhole) {
  EXPECT_EQ(Press(65, {75}), 0);
  EXPECT_EQ(Span(), (std::pair<short, short>{60, 90}));
  EXPECT_EQ(bar_->spans, 1);
  // 40 further down would take the low indicator to 130: nothing moves;
  // back up 5 moves the span by 5.
  EXPECT_EQ(Press(75, {115, 110}), 0);
  EXPECT_EQ(Span(), (std::pair<short, short>{55, 85}));
  EXPECT_EQ(bar_->spans, 2);
}

TEST_F(BarTest, PressesOnTheIndicatorsRowsAreNotSpanPresses) {
  EXPECT_EQ(Press(50, {60}), 129) << "inside the high icon: that indicator alone";
  EXPECT_EQ(Span(), (std::pair<short, short>{60, 80}));
  bar_->SetHiIndicatorValue(70);
  // A press on the high icon's top row that misses its opaque pixels (the
  // top-left pixel is transparent) is not between the indicators either.
  EXPECT_EQ(Press(45, {55}, 200), 0);
  EXPECT_EQ(Span(), (std::pair<short, short>{50, 80}));
  EXPECT_EQ(bar_->spans, 0);
}

TEST_F(BarTest, SpanKeepsTheStickCovered) {
  bar_->SetStickValue(50);  // pixel 70, inside the span: nothing moves
  EXPECT_EQ(Span(), (std::pair<short, short>{50, 80}));
  EXPECT_EQ(Press(65, {95}), 0);
  EXPECT_EQ(Span(), (std::pair<short, short>{70, 100})) << "the high indicator stops on the stick";
  EXPECT_EQ(Press(85, {55}), 0);
  EXPECT_EQ(Span(), (std::pair<short, short>{40, 70})) << "the low indicator stops on the stick";
}

TEST_F(BarTest, StickOutsideTheSpanMovesIt) {
  bar_->SetStickValue(20);  // pixel 100, below the span
  EXPECT_EQ(Span(), (std::pair<short, short>{70, 100}));
  bar_->SetStickValue(95);  // pixel 25, above it
  EXPECT_EQ(Span(), (std::pair<short, short>{25, 55}));
  struct Case {
    short distance;
    int moved;
    std::pair<short, short> span;
  };
  for (Case c : {Case{0, 0, {25, 55}}, Case{-5, 1, {20, 50}}, Case{-1, 0, {20, 50}}, Case{70, 1, {90, 120}},
                 Case{1, 0, {90, 120}}}) {
    EXPECT_EQ(bar_->MoveTwoIndicators(c.distance, 0), c.moved) << c.distance;
    EXPECT_EQ(Span(), c.span) << c.distance;
  }
}

TEST_F(BarTest, UserUnitIntervalNeedsAnOrderedRange) {
  EXPECT_EQ(bar_->SetUserUnitInterval(10), 1);
  EXPECT_EQ(bar_->GetInterval(), 10);
  EXPECT_EQ(bar_->GetUserUnitInterval(), 10);
}

}  // namespace indicatorpairs_test

// SPDX-License-Identifier: GPL-3.0-or-later
// A curve editor in a test window: a 196 x 196 pane at (20, 20), so the plot
// origin is (22, 213) and the plot covers x 22..213 and y 22..213. The
// control records every hook call and the handle array at each change.
#pragma once

#include "WidgetWindow.h"

#include <widgetry/CurveObject.h>

#include <toolbox/UITestDriver.h>

#include <memory>
#include <vector>

namespace widgettest {

template <class Base>
class RecordingCurve : public Base {
 public:
  using Base::Base;
  void HandlesChanged() override {
    UPOINT a[33] = {};
    this->handlesToArray(a);
    std::vector<UPOINT> list;
    for (int i = 0; i < 32 && (i == 0 || a[i].input != 0); ++i) list.push_back(a[i]);
    arrays.push_back(list);
  }
  void GammaChanged() override { gammas.push_back(this->getGammaValue()); }
  void ZoomLevelChanged() override { ++zooms; }
  void HandleNewCurvePoint() override { ++points; }
  void HandleNewInputLimits() override { ++inputLimits; }
  void HandleNewOutputLimits() override { ++outputLimits; }

  std::vector<std::vector<UPOINT>> arrays;
  std::vector<short> gammas;
  int zooms = 0, points = 0, inputLimits = 0, outputLimits = 0;
};

using Curve = RecordingCurve<CurveObject>;

constexpr short kX0 = 22;   // plot origin x
constexpr short kY0 = 213;  // plot origin y
constexpr UInt32 kBlack = 0x000000u;
constexpr UInt32 kWhite = 0xFFFFFFu;
constexpr UInt32 kGrey = 0xC0C0C0u;

inline Point PlotPoint(int column, int row) { return Point{short(kY0 - row), short(kX0 + column)}; }

class CurveTest : public WidgetWindowTest {
 protected:
  // A bound editor of the given depth on the default handles, curve method 1.
  // The fixture owns it and deletes it after the window is gone.
  template <class C = Curve>
  C* MakeCurve(short bitDepth, short method = 1) {
    auto owned = std::make_unique<C>(bitDepth);
    C* c = owned.get();
    curves_.push_back(std::move(owned));
    c->LinkControl(MakePane(Rect{20, 20, 216, 216}, kQFeatureTracking | kQFeatureIdle));
    c->setCurveMethod(method);
    UPOINT none[1] = {{0, 1}};
    c->setCurveHandles(none);
    return c;
  }
  // A press at a point of the window, dragged through the points, released
  // at the last, and tracked as a dialog does.
  void Drag(std::vector<Point> path, EventModifiers modifiers = 0) {
    TBUITestMouseDownGlobal(TBUITestLocalToGlobal(window_, path.front()), modifiers);
    for (size_t i = 1; i < path.size(); ++i) {
      TBUITestMouseMoveGlobal(TBUITestLocalToGlobal(window_, path[i]), modifiers);
    }
    TBUITestMouseUpGlobal(TBUITestLocalToGlobal(window_, path.back()), modifiers);
    TrackNextPress();
  }
  void Click(Point p, EventModifiers modifiers = 0) { Drag({p}, modifiers); }
  std::vector<std::unique_ptr<CurveObject>> curves_;

  static size_t Beeps() { return TBUITestCountEffects(kTBEffectBeep); }
};

}  // namespace widgettest

// SPDX-License-Identifier: GPL-3.0-or-later
// A driver session with one active document window for the control tests,
// platform controls made in it, and the classic press-and-track loop.
#pragma once

#include <testsupport/PascalStrings.h>
#include <testsupport/TrackPress.h>
#include <testsupport/WindowPixels.h>
#include <toolbox/Controls.h>
#include <toolbox/Events.h>
#include <toolbox/UITestDriver.h>
#include <toolbox/Windows.h>

#include <gtest/gtest.h>

#include <string>

namespace widgettest {

using testsupport::FromPStr;
using testsupport::PStr;

class WidgetWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Rect bounds{60, 40, 300, 400};
    window_ = NewCWindow(nullptr, &bounds, PStr("Widgets"), true, documentProc, kFirstWindowOfClass, false, 0);
    ASSERT_NE(window_, nullptr);
    SelectWindow(window_);
    TBUITestRunQueuedEvents();
  }
  void TearDown() override { Close(); }
  // The platform controls go before the objects linked to them: a test
  // whose objects are locals closes the window before they are destroyed.
  void Close() {
    if (IsValidWindowPtr(window_)) DisposeWindow(window_);
  }

  ControlRef Make(SInt16 procID, Rect bounds, SInt16 value = 0, SInt16 minimum = 0, SInt16 maximum = 1) {
    return NewControl(window_, &bounds, PStr(""), true, value, minimum, maximum, procID, 0);
  }
  UInt32 Pixel(SInt16 h, SInt16 v) const { return testsupport::WindowPixel(window_, h, v); }
  // A user pane whose own features are `features`.
  ControlRef MakePane(Rect bounds, UInt16 features) { return Make(kControlUserPaneProc, bounds, SInt16(features)); }

  // Takes the next press and tracks the control under it, as a dialog does.
  ControlPartCode TrackNextPress() { return testsupport::TrackNextPress(window_, nullptr, nullptr); }

  TBUITestSession session_;
  WindowRef window_ = nullptr;
};

}  // namespace widgettest

// SPDX-License-Identifier: GPL-3.0-or-later
// A driver session with one visible, active document window for control
// tests, and its pixels.
#pragma once

#include <testsupport/PascalStrings.h>
#include <testsupport/WindowPixels.h>
#include <toolbox/Controls.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <string>

namespace ctltest {

using testsupport::FromPStr;
using testsupport::PStr;

// Pixel and Contains hand back colours as one UInt32, so a test compares all channels at once with
// these.
constexpr UInt32 kWhite = 0xFFFFFF;
constexpr UInt32 kBlack = 0x000000;
constexpr UInt32 kGrey = 0x808080;

// Base fixture: SetUp opens the window and Make puts controls into it. Points and Rects are in
// window coordinates with the vertical value first, but Pixel takes h before v.
class ControlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Rect bounds{60, 40, 340, 460};
    window_ = NewCWindow(nullptr, &bounds, PStr("Controls"), true, documentProc, kFirstWindowOfClass, false, 0);
    ASSERT_NE(window_, nullptr);
    SelectWindow(window_);
    TBUITestRunQueuedEvents();
  }
  void TearDown() override {
    // A test may dispose of window_ itself, so the pointer is checked first.
    if (IsValidWindowPtr(window_)) DisposeWindow(window_);
  }

  ControlRef Make(SInt16 procID, Rect bounds, const std::string& title = "", SInt16 value = 0, SInt16 minimum = 0,
                  SInt16 maximum = 1) {
    return NewControl(window_, &bounds, PStr(title), true, value, minimum, maximum, procID, 0);
  }

  UInt32 Pixel(SInt16 h, SInt16 v) const { return testsupport::WindowPixel(window_, h, v); }
  bool Contains(const Rect& r, UInt32 colour) const { return testsupport::WindowContains(window_, r, colour); }

  // Constructed before SetUp and destroyed after TearDown, so the window's whole life falls within
  // the session.
  TBUITestSession session_;
  WindowRef window_ = nullptr;
};

}  // namespace ctltest

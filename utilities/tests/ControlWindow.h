// SPDX-License-Identifier: GPL-3.0-or-later
// A driver session with one visible, active window that takes keys through
// its standard handler, for tests of the control helpers.
#pragma once

#include <testsupport/PascalStrings.h>
#include <testsupport/WindowPixels.h>
#include <toolbox/Controls.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <string>

namespace uitest {

class ControlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Rect bounds{60, 40, 300, 440};
    window_ = NewCWindow(nullptr, &bounds, testsupport::PStr("Fields"), true, documentProc, kFirstWindowOfClass,
                         false, 0);
    ASSERT_NE(window_, nullptr);
    ChangeWindowAttributes(window_, kWindowStandardHandlerAttribute, 0);
    SelectWindow(window_);
    TBUITestRunQueuedEvents();
  }
  void TearDown() override {
    if (IsValidWindowPtr(window_)) DisposeWindow(window_);
  }

  ControlRef Make(SInt16 procID, Rect bounds, const std::string& title = "", SInt16 value = 0, SInt16 maximum = 1) {
    return NewControl(window_, &bounds, testsupport::PStr(title), true, value, 0, maximum, procID, 0);
  }

  // Every key typed reaches the window's focused field.
  void Type(const char* text) {
    TBUITestTypeText(text);
    TBUITestRunQueuedEvents();
  }

  bool Shows(const Rect& r, UInt32 colour) const { return testsupport::WindowContains(window_, r, colour); }

  TBUITestSession session_;
  WindowRef window_ = nullptr;
};

}  // namespace uitest

// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in settings window for the text-field tests: a document window of
// the window layers with two lock check boxes and the six numeric edit
// fields, its record installed as gSettingWindow, and a recording value
// updater. Route() plays the window manager's routing for the events the
// driver queued: keys go to DoTEKey, a click on an edit field moves the
// focus there (SwitchToNewArea) and places the caret, a click on a check
// box toggles it.
#pragma once

#include "SettingTextFields.h"
#include <glimmerset/WindowBodies.h>

#include "SettingWindowRecord.h"

#include <servicore/WindowLayers.h>

#include <testsupport/PascalStrings.h>

#include <toolbox/Controls.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace settingswindowtest {

struct ValueCall {
  long flags;
};
inline std::vector<ValueCall>& ValueCalls() {
  static std::vector<ValueCall> calls;
  return calls;
}

class SettingsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ValueCalls().clear();
    ResetWindowBodies();
    GetWindowBodies().UpdateSettingValue = [](long, long, long flags, long) { ValueCalls().push_back({flags}); };
    ASSERT_EQ(InitKVSAWindows(), 1);
    const Rect bounds{80, 60, 300, 380};
    ASSERT_EQ(NewWindowReference(&window_, &bounds, testsupport::PStr("Settings"), true, kKVsaDocumentLayer,
                                 kFirstWindowOfClass, 0, nullptr),
              noErr);
    SelectReferencedWindow(window_);
    record_.window = window_;
    const char* labels[2] = {"Keep proportions", "Keep resolution"};
    for (int i = 0; i < 2; ++i) {
      const Rect r{SInt16(10 + 100 * i), 10, SInt16(28 + 100 * i), 200};
      ControlRef box = NewControl(window_, &r, testsupport::PStr(labels[i]), true, 0, 0, 1, checkBoxProc, 0);
      (i == 0 ? record_.frameSizeLockButton : record_.outputSizeLockButton) = box;
    }
    for (int i = 0; i < 6; ++i) {
      const SInt16 top = SInt16(34 + 100 * (i / 3) + 0), left = SInt16(10 + 100 * (i % 3));
      const Rect r{top, left, SInt16(top + 22), SInt16(left + 90)};
      record_.*kSWEditFields[i] = NewControl(window_, &r, nullptr, true, 0, 0, 0, kControlEditTextProc, 0);
    }
    record_.textAreaActive = 1;
    gSettingWindow = &record_;
    // The content colour of this plain window.
    savedBackColor_ = swbackcolor;
    swbackcolor = RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
    gSWIdleStart = 0;
    gSWhighlight = 0;
    TBUITestRunQueuedEvents();
  }

  void TearDown() override {
    swbackcolor = savedBackColor_;
    gSettingWindow = nullptr;
    if (window_) DisposeWindowReference(window_);
    TermKVSAWindows();
    ResetWindowBodies();
  }

  ControlRef Field(int n) const { return record_.*kSWEditFields[n - 1]; }
  std::string Text(int n) const {
    char text[64];
    SInt16 length = WMSWGetControlEditText(Field(n), text, 63);
    return std::string(text, size_t(length));
  }
  void SetText(int n, const std::string& text) {
    SetControlData(Field(n), 0, kControlEditTextTextTag, Size(text.size()), text.data());
  }
  ControlEditTextSelectionRec Selection(int n) const {
    ControlEditTextSelectionRec s{};
    GetControlData(Field(n), 0, kControlEditTextSelectionTag, sizeof s, &s, nullptr);
    return s;
  }
  Point Inside(ControlRef c, SInt16 dh = 0) const {
    Rect r;
    GetControlBounds(c, &r);
    return Point{SInt16((r.top + r.bottom) / 2), SInt16(dh ? r.left + dh : (r.left + r.right) / 2)};
  }
  int Focused() const {
    for (int i = 0; i < 6; ++i) {
      if (record_.focusTextControl == record_.*kSWEditFields[i]) return i + 1;
    }
    return 0;
  }

  // The window manager's part: what no control handler took.
  void Route() {
    for (EventRecord& e : TBUITestRunQueuedEvents()) {
      if (e.what == keyDown || e.what == autoKey) {
        DoTEKey(&e);
      } else if (e.what == mouseDown) {
        SetPortWindowPort(window_);
        Point where = e.where;
        GlobalToLocal(&where);
        ControlRef hit = nullptr;
        FindControl(where, window_, &hit);
        if (SWEditFieldFlag(hit)) SwitchToNewArea(window_, hit);
        if (hit && HandleControlClick(hit, where, e.modifiers, nullptr) == kControlCheckBoxPart) {
          SetControlValue(hit, !GetControlValue(hit));
        }
      }
    }
  }
  void Click(ControlRef c, SInt16 dh = 0) {
    TBUITestClick(window_, Inside(c, dh));
    Route();
  }
  void Type(const char* text, EventModifiers modifiers = 0) {
    TBUITestTypeText(text, modifiers);
    Route();
  }
  void Key(UInt16 keyCode, UInt8 ch, EventModifiers modifiers = 0) {
    TBUITestPressKey(keyCode, ch, modifiers);
    Route();
  }
  size_t Beeps() const { return TBUITestCountEffects(kTBEffectBeep); }

  TBUITestSession session_;
  WindowRef window_ = nullptr;
  SettingWindowRecord record_{};
  RGBColor savedBackColor_{};
};

}  // namespace settingswindowtest

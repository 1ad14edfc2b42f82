// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog for the colour list and the selective-colour controls: an OK
// button, the list's user item, an edit field, and room on the right for
// drawn controls made as user panes; a listener that records the messages
// the controls broadcast; and the driver's clicks and drags in it.
#pragma once

#include <testsupport/DialogResources.h>
#include <testsupport/ResourceFiles.h>
#include <testsupport/TrackPress.h>
#include <testsupport/WindowPixels.h>
#include <toolbox/Controls.h>
#include <toolbox/Dialogs.h>
#include <toolbox/Listeners.h>
#include <toolbox/Resources.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <utility>
#include <vector>

namespace selclrtest {

enum : SInt16 { kOKItem = 1, kListItem = 2, kFieldItem = 3 };

// Each message with the signed 32-bit value it points to (0 for none).
class Recorder : public LListener {
 public:
  void ListenToMessage(long message, void* param) override {
    heard.emplace_back(message, param ? *static_cast<SInt32*>(param) : 0);
    params.push_back(param);
  }
  std::vector<std::pair<long, SInt32>> heard;
  std::vector<void*> params;
};

class SelClrDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const Rect bounds{40, 40, 600, 700};
    const std::string items = dlgtest::Ditl({{kButtonDialogItem, Rect{520, 560, 540, 640}, "OK"},
                                             {userItem, Rect{20, 20, 160, 200}, ""},
                                             {kEditTextDialogItem, Rect{180, 20, 196, 100}, "0"}});
    dialog_ = NewDialog(nullptr, &bounds, testsupport::PStr("Selective colour"), true, documentProc,
                        kFirstWindowOfClass, false, 0, dlgtest::BytesHandle(items));
    ASSERT_NE(dialog_, nullptr);
    window_ = GetDialogWindow(dialog_);
    SelectWindow(window_);
    TBUITestRunQueuedEvents();
    resources_ = testsupport::OpenFrameworkResources();  // the colour list's column titles
  }
  void TearDown() override {
    Close();
    owned_.clear();
    if (resources_ > 0) CloseResFile(resources_);
    resources_ = 0;
  }
  // The window and its controls go before the objects linked to them.
  void Close() {
    if (dialog_) DisposeDialog(dialog_);
    dialog_ = nullptr;
  }

  // A user pane in the dialog's window that takes the features' procedures.
  ControlRef MakePane(Rect bounds, UInt16 features) {
    return NewControl(window_, &bounds, testsupport::PStr(""), true, SInt16(features), 0, 0, kControlUserPaneProc, 0);
  }
  UInt32 Pixel(SInt16 h, SInt16 v) const { return testsupport::WindowPixel(window_, h, v); }
  static Point Centre(const Rect& r) { return Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)}; }

  // A click, taken by the control under it as the dialog would.
  ControlPartCode Click(Point where) {
    TBUITestClick(window_, where);
    return testsupport::TrackNextPress(window_);
  }
  ControlPartCode Drag(Point from, Point to, int steps = 4) {
    TBUITestDrag(window_, from, to, 0, steps);
    return testsupport::TrackNextPress(window_);
  }
  void SavePicture(const char* name) { TBUITestSaveWindowPNG(window_, TBUITestPicturePath(name).c_str()); }

  // An object linked to a control of the dialog, kept until the dialog
  // has gone (the fixture's members outlive TearDown).
  template <class T, class... Args>
  T& Own(Args&&... args) {
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    T& kept = *object;
    owned_.push_back(std::move(object));
    return kept;
  }

  std::vector<std::unique_ptr<LListener>> owned_;
  TBUITestSession session_;
  SInt16 resources_ = 0;
  DialogRef dialog_ = nullptr;
  WindowRef window_ = nullptr;
};

}  // namespace selclrtest

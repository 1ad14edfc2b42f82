// SPDX-License-Identifier: GPL-3.0-or-later
// The LCH screens in the tool dialog over the simulated scanner's preview
// (the tool dialog's fixture), with the screens registered in place of the
// fixture's stand-ins; the screen's items by their numbers in its list.
#pragma once

#include "ToolFixture.h"

#include <glimmerset/LchScreens.h>

#include <utilkit/ControlAccess.h>

#include <toolbox/Controls.h>

#include <string>

namespace lchscreentest {

enum : SInt16 { kLCHMode = 1, kColorCastTool = 10, kSatCurveTool = 11 };

class LchScreenTest : public tooltest::ToolDialogTest {
 protected:
  void SetUp() override {
    ToolDialogTest::SetUp();
    AICClearScreenClasses();
    LCHRegisterScreens();
  }
  SInt16 Open(SInt16 tool) {
    const SInt16 opened = OpenDialog(tool, kLCHMode);
    base_ = gAICDlgObj && gAICDlgObj->Screen() ? gAICDlgObj->Screen()->ItemBase() : 0;
    return opened;
  }
  SInt16 ScreenItem(SInt16 k) const { return SInt16(base_ + k); }
  template <class T>
  T* ObjectAt(SInt16 k) const {
    return dynamic_cast<T*>(QMsgBase::FromControl(Item(ScreenItem(k))));
  }
  // The text of a text item (static or editable) of the screen.
  std::string Text(SInt16 k) const {
    auto* text = ObjectAt<QMsgIntTextCtrl>(k);
    Str255 s{};
    if (!text || text->GetControlText(s) != 1) return "?";
    return std::string(reinterpret_cast<char*>(s + 1), s[0]);
  }
  Rect Bounds(SInt16 k) const {
    Rect r{};
    GetControlBounds(Item(ScreenItem(k)), &r);
    return r;
  }
  SInt16 Drag(Point from, Point to) {
    TBUITestDrag(Window(), from, to, 0, 4);
    return Route();
  }
  // The pointer resting at a window point, and the idle turn that follows.
  SInt16 Hover(Point where) {
    const Point global = TBUITestLocalToGlobal(Window(), where);
    TBUITestMouseHoverGlobal(global);
    Route();
    EventRecord e{};
    e.what = nullEvent;
    e.where = global;
    return AIEProcessEvent(dialog_, &e);
  }
  // A click in screen field k, its text selected and replaced by typing.
  void TypeInto(SInt16 k, const char* text) {
    Click(ScreenItem(k));
    SetEditTextSelection(Item(ScreenItem(k)), 0, -1);
    TBUITestTypeText(text);
    Route();
  }

  SInt16 base_ = 0;
};

}  // namespace lchscreentest

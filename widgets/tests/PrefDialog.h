// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog for the percentage-field tests: the dialog's own six items, a
// resource file with the little-arrows control and any item lists a test
// adds, and a driver session. Run() lets the dialog take the queued events.
#pragma once

#include <testsupport/DialogResources.h>
#include <toolbox/Controls.h>
#include <utilkit/ControlAccess.h>

#include <string>
#include <vector>

namespace widgettest {

constexpr SInt16 kArrowsCNTL = 600;

inline std::string LittleArrowsCNTL() {
  using dlgtest::Word;
  return dlgtest::RectBytes(Rect{0, 0, 22, 13}) + Word(0) + char(1) + '\0' + Word(100) + Word(0) +
         Word(kControlLittleArrowsProc) + std::string(4, '\0') + '\0';
}

inline dlgtest::Item Edit(SInt16 top, SInt16 left) {
  return {kEditTextDialogItem, Rect{top, left, SInt16(top + 20), SInt16(left + 60)}, ""};
}
inline dlgtest::Item Arrows(SInt16 top, SInt16 left) {
  return {kResourceControlDialogItem, Rect{top, left, SInt16(top + 22), SInt16(left + 13)}, "", kArrowsCNTL};
}

class PrefDialogTest : public dlgtest::DialogFileTest {
 protected:
  // ownItems: the dialog's items; extra: more resources (item lists).
  void OpenDialog(const std::vector<dlgtest::Item>& ownItems,
                  std::vector<testsupport::TestResource> extra = {}) {
    extra.push_back({FourCC("CNTL"), kArrowsCNTL, "", LittleArrowsCNTL()});
    Open(extra);
    Rect bounds{60, 60, 460, 560};
    dialog_ = NewDialog(nullptr, &bounds, dlgtest::PStr("Preferences"), true, movableDBoxProc, kFirstWindowOfClass,
                        false, 0, dlgtest::BytesHandle(dlgtest::Ditl(ownItems)));
    ASSERT_NE(dialog_, nullptr);
    SetDialogCancelItem(dialog_, cancel);
    window_ = GetDialogWindow(dialog_);
    SelectWindow(window_);
    TBUITestRunQueuedEvents();
  }
  void TearDown() override {
    if (dialog_) DisposeDialog(dialog_);
    DialogFileTest::TearDown();
  }

  ControlRef Control(SInt16 item) const {
    ControlRef c = nullptr;
    GetDialogItemAsControl(dialog_, item, &c);
    return c;
  }
  std::string Text(SInt16 item) const {
    Str255 t{};
    GetEditTextText(Control(item), t);
    return dlgtest::FromPStr(t);
  }
  void SetText(SInt16 item, const std::string& text) { SetEditTextText(Control(item), dlgtest::PStr(text), true); }
  Point Centre(SInt16 item) const {
    Rect r;
    GetControlBounds(Control(item), &r);
    return Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
  }
  // A click on the upper or lower half of a little-arrows item.
  void ClickArrow(SInt16 item, bool up) {
    Rect r;
    GetControlBounds(Control(item), &r);
    TBUITestClick(window_, Point{SInt16(up ? r.top + 3 : r.bottom - 3), SInt16((r.left + r.right) / 2)});
  }
  // Lets the dialog handle the queued events, ended by an Escape queued
  // after them; the items hit, in order.
  std::vector<DialogItemIndex> Run() {
    TBUITestPressKey(kVK_Escape, 0x1B);
    std::vector<DialogItemIndex> hits;
    for (;;) {
      DialogItemIndex item = -1;
      ModalDialog(nullptr, &item);
      if (item == cancel) return hits;
      hits.push_back(item);
    }
  }

  DialogRef dialog_ = nullptr;
  WindowRef window_ = nullptr;
};

// OK and Cancel, then items 3 to 6 (edit, arrows, edit, arrows) and 7, 8.
inline std::vector<dlgtest::Item> FieldItems() {
  return {
      {kButtonDialogItem, Rect{360, 400, 380, 480}, "OK"},
      {kButtonDialogItem, Rect{360, 300, 380, 380}, "Cancel"},
      Edit(20, 20),
      Arrows(19, 90),
      Edit(60, 20),
      Arrows(59, 90),
      Edit(60, 120),
      Arrows(59, 190),
  };
}

}  // namespace widgettest

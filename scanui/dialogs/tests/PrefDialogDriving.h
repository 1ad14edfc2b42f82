// SPDX-License-Identifier: GPL-3.0-or-later
// What the preference-dialog tests share: a run on the simulated scanner
// with the framework's parameter block and a job, and the ways a person
// works a dialog (typing into a field, choosing from a pop-up, reading a
// control's state), each through the test driver.
#pragma once

#include "CommandAPIFixture.h"
#include "CommandAPIState.h"
#include "DialogDriving.h"

#include <servicore/ScannerList.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>

#include <toolbox/Menus.h>

#include <functional>
#include <memory>
#include <string>

namespace preftest {

using namespace dialogtest;

inline ControlRef ItemControl(DialogRef dialog, SInt16 item) {
  ControlRef c = nullptr;
  return GetDialogItemAsControl(dialog, item, &c) == noErr ? c : nullptr;
}
inline SInt16 ItemValue(DialogRef dialog, SInt16 item) {
  ControlRef c = ItemControl(dialog, item);
  return c ? SInt16(GetControlValue(c)) : SInt16(-1);
}
inline bool ItemEnabled(DialogRef dialog, SInt16 item) {
  ControlRef c = ItemControl(dialog, item);
  return c && IsControlActive(c);
}
inline std::string ItemTitle(DialogRef dialog, SInt16 item) {
  Str255 title{};
  if (ControlRef c = ItemControl(dialog, item)) GetControlTitle(c, title);
  return std::string(reinterpret_cast<const char*>(title + 1), title[0]);
}
inline MenuRef ItemMenu(DialogRef dialog, SInt16 item) {
  MenuRef menu = nullptr;
  if (ControlRef c = ItemControl(dialog, item))
    GetControlData(c, 0, kControlPopupButtonMenuHandleTag, sizeof menu, &menu, nullptr);
  return menu;
}
inline std::string MenuText(MenuRef menu, SInt16 item) {
  Str255 text{};
  GetMenuItemText(menu, MenuItemIndex(item), text);
  return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// Selects the field's text by clicking it and pressing Command-A, then
// types `text` in its place.
inline void TypeInto(DialogRef dialog, SInt16 item, const char* text) {
  ClickItem(dialog, item);
  TBUITestPressKey(TBUITestKeyCodeOf('a'), 'a', cmdKey);
  TBUITestTypeText(text);
}

// Clears the field with the arrow and Backspace keys (no editing
// commands), then types `text`.
inline void RetypeInto(DialogRef dialog, SInt16 item, const char* text) {
  ClickItem(dialog, item);
  for (int i = 0; i < 8; ++i) TBUITestPressKey(TBUITestKeyCodeOf('\x1d'), 0x1d);
  for (int i = 0; i < 8; ++i) TBUITestPressKey(0x33, 8);
  TBUITestTypeText(text);
}

// Drags from the pop-up to its menu's item `choice` and releases there.
inline void ChoosePopupItem(DialogRef dialog, SInt16 item, SInt16 choice) {
  ControlRef popup = ItemControl(dialog, item);
  MenuRef menu = ItemMenu(dialog, item);
  ASSERT_NE(nullptr, menu);
  const Rect box = ItemBounds(dialog, item);
  const Point topLeft = TBUITestLocalToGlobal(GetDialogWindow(dialog), Point{box.top, box.left});
  Rect r{};
  TBGetPopUpMenuItemRect(menu, topLeft.v, topLeft.h, SInt16(GetControlValue(popup)), MenuItemIndex(choice), &r);
  const Point from = TBUITestLocalToGlobal(
      GetDialogWindow(dialog), Point{SInt16((box.top + box.bottom) / 2), SInt16(box.right - 8)});
  TBUITestDragGlobal(from, Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)});
}

inline void SavePicture(DialogRef dialog, const char* name) {
  EXPECT_EQ(noErr, TBUITestSaveWindowPNG(GetDialogWindow(dialog), name));
}

// The dialog in front: the application-modal one, else the front window's
// (dialogs run in single steps have no application-modal loop).
inline DialogRef DialogUp() {
  if (DialogRef modal = ModalDialogUp()) return modal;
  return GetDialogFromWindow(FrontWindow());
}

using Steps = std::vector<std::function<void(DialogRef)>>;

inline void RunStep(std::shared_ptr<Steps> steps, std::size_t i) {
  if (i >= steps->size()) return;
  TBUITestWhenIdle([steps, i] {
    DialogRef dialog = DialogUp();
    ASSERT_NE(nullptr, dialog) << "step " << i;
    (*steps)[i](dialog);
    RunStep(steps, i + 1);
  });
}

// Steps run one after the other while the dialog is up, each once the
// previous one's events have been handled.
inline void WhenUp(Steps steps) { RunStep(std::make_shared<Steps>(std::move(steps)), 0); }

class PrefDialogTest : public capitest::CommandAPITest {
 protected:
  void SetUp() override {
    ASSERT_EQ(0, Open());
    job_ = NewUISBPtrClear();
    ASSERT_NE(nullptr, job_);
    GetDefaultUISB(job_, GetCurrentModelCode(), 0);
    TBUITestClearEffects();
  }
  void TearDown() override { DisposeUISBPtr(job_, kAllBlocksMask); }
  size_t Beeps() const { return TBUITestCountEffects(kTBEffectBeep); }
  UIPB& pb_ = gAIM.uipb;
  UISB* job_ = nullptr;
};

}  // namespace preftest

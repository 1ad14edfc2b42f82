// SPDX-License-Identifier: GPL-3.0-or-later
// Pop-up buttons played as a person plays them: the button pressed on the
// pop-up and released on its menu's item.
#pragma once

#include <toolbox/Controls.h>
#include <toolbox/Menus.h>
#include <toolbox/UITestDriver.h>

namespace popuptest {

inline MenuRef MenuOfPopup(ControlRef popup) {
  MenuRef menu = nullptr;
  GetControlData(popup, kControlEntireControl, kControlPopupButtonMenuHandleTag, sizeof menu, &menu, nullptr);
  return menu;
}

inline void ChoosePopupItem(ControlRef popup, MenuItemIndex item) {
  Rect r{};
  GetControlBounds(popup, &r);
  WindowRef window = GetControlOwner(popup);
  const Point topLeft = TBUITestLocalToGlobal(window, Point{r.top, r.left});
  Rect row{};
  TBGetPopUpMenuItemRect(MenuOfPopup(popup), topLeft.v, topLeft.h, SInt16(GetControlValue(popup)), item, &row);
  const Point centre{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
  TBUITestDragGlobal(TBUITestLocalToGlobal(window, centre),
                     Point{SInt16((row.top + row.bottom) / 2), SInt16((row.left + row.right) / 2)});
}

}  // namespace popuptest

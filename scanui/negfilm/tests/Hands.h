// SPDX-License-Identifier: GPL-3.0-or-later
// A person's hand on the negative-film windows: a pop-up item chosen, a
// slider dragged to a value, a list row clicked, text typed over a field's.
#pragma once

#include "PopupDriving.h"

#include <glimmerset/FilmMenus.h>

#include <toolbox/DataBrowser.h>
#include <toolbox/Menus.h>
#include <toolbox/UITestDriver.h>

#include <string>

namespace negfilmtest {

inline Point Centre(const Rect& r) { return Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)}; }

inline void ClickControl(ControlRef control) {
  Rect r{};
  GetControlBounds(control, &r);
  TBUITestClick(GetControlOwner(control), Centre(r));
}

using popuptest::ChoosePopupItem;

inline MenuItemIndex ItemNamed(ControlRef popup, const std::string& text) {
  MenuRef menu = PopupMenuOf(popup);
  for (MenuItemIndex i = 1; i <= CountMenuItems(menu); ++i) {
    Str255 t{};
    GetMenuItemText(menu, i, t);
    if (std::string(reinterpret_cast<char*>(t + 1), t[0]) == text) return i;
  }
  return 0;
}

// The thumb (12 pixels long) travels the slider's length less its own.
inline SInt16 ThumbCentre(ControlRef slider, SInt32 value) {
  Rect r{};
  GetControlBounds(slider, &r);
  const SInt32 span = r.right - r.left - 12;
  const SInt32 lo = GetControl32BitMinimum(slider), hi = GetControl32BitMaximum(slider);
  return SInt16(r.left + 6 + (value - lo) * span / (hi - lo));
}

inline void DragSliderTo(ControlRef slider, SInt32 value) {
  Rect r{};
  GetControlBounds(slider, &r);
  const SInt16 v = SInt16((r.top + r.bottom) / 2);
  TBUITestDrag(GetControlOwner(slider), Point{v, ThumbCentre(slider, GetControl32BitValue(slider))},
               Point{v, ThumbCentre(slider, value)});
}

inline void ClickRow(ControlRef browser, DataBrowserItemID row, EventModifiers modifiers = 0) {
  Rect r{};
  TBGetDataBrowserItemRect(browser, row, &r);
  TBUITestClick(GetControlOwner(browser), Centre(r), modifiers);
}

// Clicks into the field, selects its text and types over it.
inline void TypeInto(ControlRef field, const char* text) {
  ClickControl(field);
  TBUITestPressKey(TBUITestKeyCodeOf('a'), 'a', cmdKey);
  TBUITestTypeText(text);
}

inline std::string StaticText(ControlRef control) {
  char text[256] = {};
  Size size = 0;
  GetControlData(control, 0, kControlStaticTextTextTag, sizeof text - 1, text, &size);
  return std::string(text, std::size_t(size));
}

}  // namespace negfilmtest

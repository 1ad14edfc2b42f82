// SPDX-License-Identifier: GPL-3.0-or-later
// What the dialog tests read and press in a modal dialog the test driver
// answers: the dialog up, an item's text and bounds, a click on an item.
#pragma once

#include <toolbox/CarbonEvents.h>
#include <toolbox/Controls.h>
#include <toolbox/Dialogs.h>
#include <toolbox/Menus.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/UITestDriver.h>

#include <string>
#include <vector>

namespace dialogtest {

inline DialogRef ModalDialogUp() { return GetDialogFromWindow(TBAppModalWindow()); }

inline std::string ItemText(DialogRef dialog, SInt16 item) {
  DialogItemType type = 0;
  Handle handle = nullptr;
  Rect box{};
  GetDialogItem(dialog, item, &type, &handle, &box);
  Str255 text{};
  GetDialogItemText(handle, text);
  return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

inline Rect ItemBounds(DialogRef dialog, SInt16 item) {
  ControlRef control = nullptr;
  Rect r{};
  if (GetDialogItemAsControl(dialog, item, &control) == noErr) GetControlBounds(control, &r);
  return r;
}

inline bool ItemVisible(DialogRef dialog, SInt16 item) {
  ControlRef control = nullptr;
  return GetDialogItemAsControl(dialog, item, &control) == noErr && IsControlVisible(control);
}

inline void ClickItem(DialogRef dialog, SInt16 item) {
  const Rect r = ItemBounds(dialog, item);
  TBUITestClick(GetDialogWindow(dialog), Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)});
}

// Whether `text` on the face of a pop-up shows whole: its width within the
// room the face gives it (the pop-up's width less the text's inset, 6, and
// the arrow's box, 16) in the system font of 12 points the pop-ups draw
// with. Empty when it does; else "text: width > room".
inline std::string CutOffOnFace(ControlRef popup, const std::string& text) {
  constexpr SInt16 kTextInset = 6, kArrowBox = 16;
  Rect bounds{};
  GetControlBounds(popup, &bounds);
  const SInt16 room = SInt16(bounds.right - bounds.left - kTextInset - kArrowBox);
  GrafPtr saved = nullptr;
  GetPort(&saved);
  SetPortWindowPort(GetControlOwner(popup));
  CGrafPtr port = GetWindowPort(GetControlOwner(popup));
  const SInt16 font = GetPortTextFont(port), size = GetPortTextSize(port);
  const Style face = GetPortTextFace(port);
  TextFont(systemFont);
  TextSize(12);
  TextFace(normal);
  const SInt16 width = TextWidth(text.data(), 0, SInt16(text.size()));
  TextFont(font);
  TextSize(size);
  TextFace(face);
  SetPort(saved);
  return width <= room ? std::string() : text + ": " + std::to_string(width) + " > " + std::to_string(room);
}

// The items of a pop-up whose text is cut off on its face (see above).
inline std::vector<std::string> ItemsCutOff(ControlRef popup) {
  MenuRef menu = nullptr;
  if (GetControlData(popup, 0, kControlPopupButtonMenuHandleTag, sizeof menu, &menu, nullptr) != noErr || !menu)
    return {"no menu"};
  std::vector<std::string> cut;
  for (MenuItemIndex i = 1; i <= CountMenuItems(menu); ++i) {
    Str255 text{};
    GetMenuItemText(menu, i, text);
    const std::string said = CutOffOnFace(popup, std::string(reinterpret_cast<const char*>(text + 1), text[0]));
    if (!said.empty()) cut.push_back(said);
  }
  return cut;
}

}  // namespace dialogtest

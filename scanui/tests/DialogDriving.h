// SPDX-License-Identifier: GPL-3.0-or-later
// What the dialog tests read and press in a modal dialog the test driver
// answers: the dialog up, an item's text and bounds, a click on an item.
#pragma once

#include <toolbox/CarbonEvents.h>
#include <toolbox/Dialogs.h>
#include <toolbox/UITestDriver.h>

#include <string>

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

}  // namespace dialogtest

// SPDX-License-Identifier: GPL-3.0-or-later
// Item access of the preference dialogs.
#include "PrefDialogItems.h"

#include <utilkit/ControlAccess.h>

#include <toolbox/Menus.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace prefitems {

// Lets the preference dialogs work with items by number, through the item's control or through
// UDialogUtils. Text and SetText convert between length-prefixed strings and std::string. Number
// builds on Text, and FollowMenuCount on Control and PopupMenu, so an item without a control or
// menu is passed over there.
ControlRef Control(DialogRef dialog, SInt16 item) {
  ControlRef c = nullptr;
  return GetDialogItemAsControl(dialog, item, &c) == noErr ? c : nullptr;
}

SInt16 Value(DialogRef dialog, SInt16 item) { return UDialogUtils::GetDialogItemValue(dialog, item); }

void SetValue(DialogRef dialog, SInt16 item, SInt16 value) { UDialogUtils::SetDialogItemValue(dialog, item, value); }

void Enable(DialogRef dialog, SInt16 item, bool enable) { UDialogUtils::EnableDialogItem(dialog, item, enable); }

void Enable(DialogRef dialog, std::initializer_list<SInt16> items, bool enable) {
  for (SInt16 item : items) Enable(dialog, item, enable);
}

bool IsEnabled(DialogRef dialog, SInt16 item) {
  ControlRef c = Control(dialog, item);
  return c && IsControlActive(c);
}

std::string Text(DialogRef dialog, SInt16 item) {
  Str255 text{};
  UDialogUtils::GetDialogItemText(dialog, item, text);
  return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

void SetText(DialogRef dialog, SInt16 item, const std::string& text) {
  Str255 p{};
  // A Str255 holds one length byte and 255 characters, so a text of 300 is cut to its first 255.
  const std::size_t length = std::min<std::size_t>(text.size(), 255);
  p[0] = UInt8(length);
  std::memcpy(p + 1, text.data(), length);
  UDialogUtils::SetDialogItemText(dialog, item, p);
}

// strtod stops at the first character that does not fit, so "12.5 mm" gives 12.5.
double Number(DialogRef dialog, SInt16 item) { return std::strtod(Text(dialog, item).c_str(), nullptr); }

void SelectAll(DialogRef dialog, SInt16 item) { SelectDialogItemText(dialog, item, 0, 32767); }

MenuRef PopupMenu(DialogRef dialog, SInt16 item) {
  ControlRef c = Control(dialog, item);
  MenuRef menu = nullptr;
  if (!c || GetControlData(c, 0, kControlPopupButtonMenuHandleTag, sizeof menu, &menu, nullptr) != noErr) return nullptr;
  return menu;
}

void FollowMenuCount(DialogRef dialog, SInt16 item) {
  ControlRef c = Control(dialog, item);
  MenuRef menu = PopupMenu(dialog, item);
  // Needed after items are added, so that the control's range reaches the new ones.
  if (c && menu) SetControlMaximum(c, CountMenuItems(menu));
}

void DisposeMenus(std::initializer_list<SInt16> menuIDs) {
  for (SInt16 id : menuIDs) {
    if (MenuRef menu = GetMenuHandle(id)) {
      // Unlisted before it is freed, so the menu list keeps no reference to a disposed menu; an ID
      // not in the list is skipped.
      DeleteMenu(id);
      DisposeMenu(menu);
    }
  }
}

}  // namespace prefitems

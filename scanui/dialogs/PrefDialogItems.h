// SPDX-License-Identifier: GPL-3.0-or-later
// Item access the preference dialogs share: controls, texts, numbers,
// values and enabling by item number.
#pragma once

#include <toolbox/Controls.h>
#include <toolbox/Dialogs.h>

#include <initializer_list>
#include <string>

namespace prefitems {

// The item's control, or null.
ControlRef Control(DialogRef dialog, SInt16 item);
SInt16 Value(DialogRef dialog, SInt16 item);
void SetValue(DialogRef dialog, SInt16 item, SInt16 value);
void Enable(DialogRef dialog, SInt16 item, bool enable);
void Enable(DialogRef dialog, std::initializer_list<SInt16> items, bool enable);
bool IsEnabled(DialogRef dialog, SInt16 item);
std::string Text(DialogRef dialog, SInt16 item);
// Replaces the item's text (at most 255 characters) and draws it again.
void SetText(DialogRef dialog, SInt16 item, const std::string& text);
// The text as a decimal number; 0 for a text that is none.
double Number(DialogRef dialog, SInt16 item);
void SelectAll(DialogRef dialog, SInt16 item);
// The pop-up's menu, or null.
MenuRef PopupMenu(DialogRef dialog, SInt16 item);
// The pop-up's maximum follows its menu's item count.
void FollowMenuCount(DialogRef dialog, SInt16 item);

// Takes the menus the dialog's pop-ups loaded out of the menu list and
// disposes of them (after the dialog is gone).
void DisposeMenus(std::initializer_list<SInt16> menuIDs);

}  // namespace prefitems

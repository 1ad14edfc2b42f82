// SPDX-License-Identifier: GPL-3.0-or-later
// What the menu bar needs of the menu list, and the look the menu bar and
// pop-up menus share.
#pragma once

#include <toolbox/Menus.h>

#include <vector>

// Text of a highlighted title or item, and the open menu's background.
inline constexpr RGBColor kMenuWhite{0xFFFF, 0xFFFF, 0xFFFF};

// Whether an item is a separator line (its text is "-"): never chosen.
bool TBIsMenuSeparator(MenuRef menu, MenuItemIndex item);

// Opens the menu with item popUpItem at (left, top) and the item
// `highlighted` (0: none) highlighted, and follows the hand and the keys
// until an item is chosen or the menu is closed; as PopUpMenuSelect.
long TBTrackMenu(MenuRef menu, SInt16 top, SInt16 left, SInt16 popUpItem, MenuItemIndex highlighted);
// The same for a menu of the menu bar: Left and Right close it with 0 and
// *sideways set to -1 or 1 (0 otherwise), for the bar to open its neighbour.
long TBTrackBarMenu(MenuRef menu, SInt16 top, SInt16 left, MenuItemIndex highlighted, int* sideways);

// The menus of the menu bar, in order.
const std::vector<MenuRef>& TBMenuBarMenus();

// A count that changes whenever what the menu bar shows may have changed (a
// menu put into or taken out of the bar, a menu enabled or disabled, the
// highlighted title), so a display draws the bar again only then.
UInt32 TBMenuBarChanges();
void TBNoteMenuBarChange();

// What the menu bar needs of the menu list, and the look the menu bar and
// pop-up menus share.
#pragma once

#include <toolbox/Menus.h>

#include <vector>

// Text of a highlighted title or item, and the open menu's background.
inline constexpr RGBColor kMenuWhite{0xFFFF, 0xFFFF, 0xFFFF};

// Whether an item is a separator line (its text is "-"): never chosen.
bool TBIsMenuSeparator(MenuRef menu, MenuItemIndex item);

// The menus of the menu bar, in order.
const std::vector<MenuRef>& TBMenuBarMenus();

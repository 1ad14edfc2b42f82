// What the menu bar needs of the menu list.
#pragma once

#include <toolbox/Menus.h>

#include <vector>

// The menus of the menu bar, in order.
const std::vector<MenuRef>& TBMenuBarMenus();

// Pop-up menus: their layout on the desktop and the tracking loop that
// follows the mouse until the button goes up.
#include <toolbox/Events.h>
#include <toolbox/Menus.h>
#include <toolbox/Windows.h>

#include <algorithm>

namespace {

// The menu's global rectangle: item popUpItem at (left, top), kept on the
// desktop when the menu fits there.
Rect MenuBounds(MenuRef menu, SInt16 top, SInt16 left, SInt16 popUpItem) {
  UInt16 count = CountMenuItems(menu);
  int anchor = std::clamp<int>(popUpItem, 1, std::max<int>(count, 1));

  // Item texts are measured in the system font, whatever the current port uses.
  CGrafPtr port;
  GetPort(&port);
  SInt16 font = GetPortTextFont(port), size = GetPortTextSize(port);
  Style face = GetPortTextFace(port);
  TextFont(systemFont);
  TextSize(12);
  TextFace(normal);
  int width = 0;
  for (MenuItemIndex i = 1; i <= count; ++i) {
    Str255 text;
    GetMenuItemText(menu, i, text);
    width = std::max<int>(width, StringWidth(text));
  }
  TextFont(font);
  TextSize(size);
  TextFace(face);

  int height = count * kTBMenuItemHeight;
  int menuTop = top - (anchor - 1) * kTBMenuItemHeight;
  Rect desk;
  GetRegionBounds(GetGrayRgn(), &desk);
  if (height <= desk.bottom - desk.top) menuTop = std::clamp<int>(menuTop, desk.top, desk.bottom - height);
  return Rect{SInt16(menuTop), left, SInt16(menuTop + height), SInt16(left + width + kTBMenuMargins)};
}

}  // namespace

void TBGetPopUpMenuItemRect(MenuRef menu, SInt16 top, SInt16 left, SInt16 popUpItem, MenuItemIndex item,
                            Rect* itemRect) {
  if (!itemRect) return;
  *itemRect = Rect{0, 0, 0, 0};
  if (item < 1 || item > CountMenuItems(menu)) return;
  Rect bounds = MenuBounds(menu, top, left, popUpItem);
  SInt16 itemTop = SInt16(bounds.top + (item - 1) * kTBMenuItemHeight);
  *itemRect = Rect{itemTop, bounds.left, SInt16(itemTop + kTBMenuItemHeight), bounds.right};
}

long PopUpMenuSelect(MenuRef menu, SInt16 top, SInt16 left, SInt16 popUpItem) {
  if (CountMenuItems(menu) == 0) return 0;
  Rect bounds = MenuBounds(menu, top, left, popUpItem);
  for (;;) {
    Point where;
    MouseTrackingResult result;
    if (TrackMouseLocation(nullptr, &where, &result) != noErr || result == kMouseTrackingUserCancelled) return 0;
    if (result != kMouseTrackingMouseUp) continue;
    LocalToGlobal(&where);
    if (!PtInRect(where, &bounds)) return 0;
    auto item = MenuItemIndex((where.v - bounds.top) / kTBMenuItemHeight + 1);
    if (!IsMenuItemEnabled(menu, item)) return 0;
    return (long(GetMenuID(menu)) << 16) | item;
  }
}

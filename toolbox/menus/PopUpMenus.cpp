// Pop-up menus: their layout on the desktop, the tracking loop that
// follows the mouse until the button goes up, and, while a person can see
// the screen, the menu drawn in a window of its own over everything.
#include "MenuInternals.h"

#include <toolbox/Events.h>
#include <toolbox/InputSource.h>
#include <toolbox/Menus.h>
#include <toolbox/Windows.h>

#include <algorithm>

namespace {

MenuItemIndex ItemAt(const Rect& bounds, Point global) {
  return MenuItemIndex((global.v - bounds.top) / kTBMenuItemHeight + 1);
}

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

constexpr RGBColor kMenuBack{0xFCFC, 0xFCFC, 0xFCFC};
constexpr RGBColor kMenuBorder{0xA8A8, 0xA8A8, 0xA8A8};
constexpr RGBColor kMenuText{0x1E1E, 0x1E1E, 0x1E1E};
constexpr RGBColor kMenuDisabled{0x9999, 0x9999, 0x9999};
constexpr RGBColor kMenuSelected{0x2E2E, 0x7070, 0xE0E0};

// The open menu on the desktop: an overlay window (it never becomes the
// active window) drawn with the item under the mouse highlighted.
class MenuView {
 public:
  MenuView(MenuRef menu, const Rect& bounds) : menu_(menu), bounds_(bounds) {
    // Headless, nobody would see it and tracking ends at once.
    if (!TBGetInputSource() || CreateNewWindow(kOverlayWindowClass, 0, &bounds, &window_) != noErr) return;
    Draw(0);
    ShowWindow(window_);
  }
  ~MenuView() {
    if (window_) DisposeWindow(window_);
  }
  MenuView(const MenuView&) = delete;
  MenuView& operator=(const MenuView&) = delete;

  void Track(Point global) {
    const MenuItemIndex item = PtInRect(global, &bounds_) ? ItemAt(bounds_, global) : 0;
    if (window_ && item != shown_) Draw(item);
  }

 private:
  void Draw(MenuItemIndex selected) {
    shown_ = selected;
    CGrafPtr saved;
    GetPort(&saved);
    SetPortWindowPort(window_);
    Rect all{0, 0, SInt16(bounds_.bottom - bounds_.top), SInt16(bounds_.right - bounds_.left)};
    RGBBackColor(&kMenuWhite);
    EraseRect(&all);
    TBFillSmoothRoundRect(&all, 4, &kMenuBack);
    TBFrameSmoothRoundRect(&all, 4, 1, &kMenuBorder);
    TextFont(systemFont);
    TextSize(12);
    TextFace(normal);
    FontInfo info;
    GetFontInfo(&info);
    for (MenuItemIndex i = 1; i <= CountMenuItems(menu_); ++i) {
      const SInt16 top = SInt16((i - 1) * kTBMenuItemHeight);
      const bool enabled = IsMenuItemEnabled(menu_, i);
      if (i == selected && enabled) {
        Rect row{top, 2, SInt16(top + kTBMenuItemHeight), SInt16(all.right - 2)};
        TBFillSmoothRoundRect(&row, 3, &kMenuSelected);
      }
      Str255 text;
      GetMenuItemText(menu_, i, text);
      RGBForeColor(!enabled ? &kMenuDisabled : i == selected ? &kMenuWhite : &kMenuText);
      MoveTo(kTBMenuMargins / 2, SInt16(top + (kTBMenuItemHeight - info.ascent - info.descent) / 2 + info.ascent));
      DrawString(text);
    }
    SetPort(saved);
  }

  MenuRef menu_;
  Rect bounds_;
  WindowRef window_ = nullptr;
  MenuItemIndex shown_ = 0;
};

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
  MenuView view(menu, bounds);
  for (;;) {
    Point where;
    MouseTrackingResult result;
    if (TrackMouseLocation(nullptr, &where, &result) != noErr || result == kMouseTrackingUserCancelled) return 0;
    LocalToGlobal(&where);
    view.Track(where);
    if (result != kMouseTrackingMouseUp) continue;
    if (!PtInRect(where, &bounds)) return 0;
    const MenuItemIndex item = ItemAt(bounds, where);
    if (!IsMenuItemEnabled(menu, item)) return 0;
    return (long(GetMenuID(menu)) << 16) | item;
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar: menus read from an 'MBAR' resource installed as the bar,
// their titles laid out and drawn along the top of the main screen, and
// MenuSelect, which opens the menu under a title and, for an item that
// carries a command, offers the command to the focused target.
#include "MenuInternals.h"

#include <toolbox/Appearance.h>
#include <toolbox/CarbonEvents.h>
#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr SInt16 kFirstTitleLeft = 10;
constexpr SInt16 kTitlePadding = 10;

MenuID gHilited = 0;

// Measures and draws in the system font at 12 points, restoring the port's.
class SystemFontScope {
 public:
  SystemFontScope() {
    GetPort(&port_);
    font_ = GetPortTextFont(port_);
    size_ = GetPortTextSize(port_);
    face_ = GetPortTextFace(port_);
    TextFont(systemFont);
    TextSize(12);
    TextFace(normal);
  }
  ~SystemFontScope() {
    TextFont(font_);
    TextSize(size_);
    TextFace(face_);
  }
  SystemFontScope(const SystemFontScope&) = delete;
  SystemFontScope& operator=(const SystemFontScope&) = delete;

 private:
  CGrafPtr port_ = nullptr;
  SInt16 font_ = 0, size_ = 0;
  Style face_ = normal;
};

// The title rectangles of the bar's menus, left to right.
template <typename Visit>
void ForEachTitle(Visit visit) {
  Rect bar{};
  TBGetMenuBarRect(&bar);
  if (EmptyRect(&bar)) return;
  SystemFontScope font;
  SInt16 left = SInt16(bar.left + kFirstTitleLeft);
  for (MenuRef menu : TBMenuBarMenus()) {
    Str255 title;
    GetMenuTitle(menu, title);
    const SInt16 right = SInt16(left + StringWidth(title) + 2 * kTitlePadding);
    const Rect r{bar.top, left, SInt16(bar.bottom - 1), right};
    if (!visit(menu, r, title)) return;
    left = right;
  }
}

void DrawTitleText(const Rect* r, SInt16, Boolean, void* title) {
  FontInfo info;
  GetFontInfo(&info);
  MoveTo(SInt16(r->left + kTitlePadding), SInt16(r->top + (r->bottom - r->top - info.ascent - info.descent) / 2 + info.ascent));
  DrawString(static_cast<ConstStringPtr>(title));
}

void DrawTitles(const Rect* bar) {
  ForEachTitle([bar](MenuRef menu, const Rect& r, ConstStr255Param title) {
    const ThemeMenuState state = GetMenuID(menu) == gHilited       ? kThemeMenuSelected
                                 : IsMenuItemEnabled(menu, 0)      ? kThemeMenuActive
                                                                   : kThemeMenuDisabled;
    Str255 text;
    std::memcpy(text, title, std::size_t(title[0]) + 1);
    DrawThemeMenuItem(bar, &r, bar->top, bar->bottom, state, kThemeMenuItemPlain, DrawTitleText, text);
    return true;
  });
}

MenuRef MenuUnder(Point global, Rect* title) {
  MenuRef found = nullptr;
  ForEachTitle([&](MenuRef menu, const Rect& r, ConstStr255Param) {
    if (!PtInRect(global, &r)) return true;
    found = menu;
    *title = r;
    return false;
  });
  return found;
}

// True when a handler took the command.
bool SendMenuCommand(MenuRef menu, MenuItemIndex item) {
  MenuCommand command = 0;
  if (GetMenuItemCommandID(menu, item, &command) != noErr || command == 0) return false;
  EventRef event = nullptr;
  if (CreateEvent(nullptr, kEventClassCommand, kEventCommandProcess, 0, kEventAttributeUserEvent, &event) != noErr)
    return false;
  HICommand hc{};
  hc.attributes = kHICommandFromMenu;
  hc.commandID = command;
  hc.menu.menuRef = menu;
  hc.menu.menuItemIndex = item;
  SetEventParameter(event, kEventParamDirectObject, typeHICommand, sizeof hc, &hc);
  const OSStatus status = SendEventToEventTarget(event, GetUserFocusEventTarget());
  ReleaseEvent(event);
  return status == noErr;
}

}  // namespace

Handle GetNewMBar(SInt16 menuBarID) {
  Handle mbar = GetResource(FourCC("MBAR"), menuBarID);
  if (!mbar) return nullptr;
  const Size size = GetHandleSize(mbar);
  const SInt16 count = size >= 2 ? be::GetS16(*mbar) : SInt16(-1);
  if (count < 0 || size < 2 + Size(count) * 2) return nullptr;
  Handle list = NewHandleClear(Size(2 + sizeof(MenuRef) * std::size_t(count)));
  if (!list) return nullptr;
  be::Put16(*list, UInt16(count));
  for (SInt16 i = 0; i < count; ++i) {
    MenuRef menu = GetMenu(be::GetS16(*mbar + 2 + 2 * i));
    if (!menu) {
      for (SInt16 j = 0; j < i; ++j) {
        MenuRef made = nullptr;
        std::memcpy(&made, *list + 2 + sizeof(MenuRef) * std::size_t(j), sizeof made);
        DisposeMenu(made);
      }
      DisposeHandle(list);
      return nullptr;
    }
    std::memcpy(*list + 2 + sizeof(MenuRef) * std::size_t(i), &menu, sizeof menu);
  }
  return list;
}

Handle GetMenuBar() {
  const std::vector<MenuRef>& bar = TBMenuBarMenus();
  Handle list = NewHandle(Size(2 + sizeof(MenuRef) * bar.size()));
  if (!list) return nullptr;
  be::Put16(*list, UInt16(bar.size()));
  for (std::size_t i = 0; i < bar.size(); ++i) std::memcpy(*list + 2 + sizeof(MenuRef) * i, &bar[i], sizeof(MenuRef));
  return list;
}

void SetMenuBar(Handle menuList) {
  if (!menuList || GetHandleSize(menuList) < 2) return;
  const SInt16 count = be::GetS16(*menuList);
  if (count < 0 || GetHandleSize(menuList) < Size(2 + sizeof(MenuRef) * std::size_t(count))) return;
  while (!TBMenuBarMenus().empty()) DeleteMenu(GetMenuID(TBMenuBarMenus().front()));
  for (SInt16 i = 0; i < count; ++i) {
    MenuRef menu = nullptr;
    std::memcpy(&menu, *menuList + 2 + sizeof(MenuRef) * std::size_t(i), sizeof menu);
    InsertMenu(menu, 0);
  }
  TBSetMenuBarDrawProc(DrawTitles);
}

long MenuSelect(Point startPt) {
  Rect title{};
  MenuRef menu = MenuUnder(startPt, &title);
  if (!menu) {
    // Not on a title: the press ends where the button goes up.
    Point where;
    MouseTrackingResult result = 0;
    while (TrackMouseLocation(nullptr, &where, &result) == noErr && result != kMouseTrackingMouseUp &&
           result != kMouseTrackingUserCancelled) {
    }
    return 0;
  }
  // A pulled-down menu has no current item: Down highlights the first. Left
  // and Right go on to the next enabled menu beside it (round the bar),
  // which opens with its first item highlighted, as the keyboard opened it;
  // a greyed menu is passed over, as it offers nothing to choose.
  MenuItemIndex highlighted = 0;
  long chosen = 0;
  for (;;) {
    HiliteMenu(GetMenuID(menu));
    int sideways = 0;
    chosen = TBTrackBarMenu(menu, SInt16(title.bottom + 1), title.left, highlighted, &sideways);
    if (!sideways) break;
    const std::vector<MenuRef>& bar = TBMenuBarMenus();
    const auto at = std::find(bar.begin(), bar.end(), menu);
    if (at == bar.end()) break;
    const std::size_t count = bar.size(), step = sideways > 0 ? 1 : count - 1;
    std::size_t next = std::size_t(at - bar.begin());
    do next = (next + step) % count;
    while (bar[next] != menu && !IsMenuItemEnabled(bar[next], 0));
    menu = bar[next];
    TBGetMenuTitleRect(GetMenuID(menu), &title);
    highlighted = 1;
    while (highlighted <= CountMenuItems(menu) &&
           (!IsMenuItemEnabled(menu, highlighted) || TBIsMenuSeparator(menu, highlighted)))
      ++highlighted;
  }
  // The title goes back to normal before the choice acts: a command that
  // opens a dialog shows the bar at rest behind it.
  HiliteMenu(0);
  if (chosen && SendMenuCommand(menu, MenuItemIndex(chosen & 0xFFFF))) return 0;
  return chosen;
}

void HiliteMenu(MenuID menuID) {
  if (menuID == gHilited) return;
  gHilited = menuID;
  TBNoteMenuBarChange();
}
MenuID TBGetHilitedMenu() { return gHilited; }

void TBGetMenuTitleRect(MenuID menuID, Rect* titleRect) {
  if (!titleRect) return;
  *titleRect = Rect{0, 0, 0, 0};
  ForEachTitle([&](MenuRef menu, const Rect& r, ConstStr255Param) {
    if (GetMenuID(menu) != menuID) return true;
    *titleRect = r;
    return false;
  });
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Pop-up menus: their layout on the desktop, the tracking loop that
// follows the mouse until the button goes up, and the menu drawn in a
// window of its own over everything while it is open.
#include "MenuInternals.h"

#include <toolbox/Appearance.h>
#include <toolbox/Events.h>
#include <toolbox/Icons.h>
#include <toolbox/Menus.h>
#include <toolbox/Windows.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

// How far from the press a release still counts as a click.
constexpr int kStickySlop = 4;

// Room between an item's icon and its text.
constexpr SInt16 kIconGap = 4;
// Item icons are colour icons numbered from this one (icon 1 is 257).
constexpr SInt16 kFirstItemIcon = 256;

// Whether a separator stands between two items with text: one right after
// another, or at the top or the bottom of the menu (a list that is empty for
// now, such as presets before the first is stored), takes no row. A run of
// separators shows as one line, whatever item numbers the menu keeps for them.
bool SeparatesItems(MenuRef menu, MenuItemIndex item) {
  if (item <= 1 || TBIsMenuSeparator(menu, MenuItemIndex(item - 1))) return false;
  for (MenuItemIndex after = MenuItemIndex(item + 1); after <= CountMenuItems(menu); ++after) {
    if (!TBIsMenuSeparator(menu, after)) return true;
  }
  return false;
}

SInt16 RowHeight(MenuRef menu, MenuItemIndex item) {
  return TBIsMenuSeparator(menu, item) && !SeparatesItems(menu, item) ? SInt16(0) : SInt16(kTBMenuItemHeight);
}

// The top of the item's row from the menu's top (past the last item: the
// menu's height).
int RowTop(MenuRef menu, MenuItemIndex item) {
  int top = 0;
  for (MenuItemIndex i = 1; i < item; ++i) top += RowHeight(menu, i);
  return top;
}

// The item whose row holds the global point (0 above the first; past the
// last row, an item number past the last).
MenuItemIndex ItemAt(MenuRef menu, const Rect& bounds, Point global) {
  const int v = global.v - bounds.top;
  if (v < 0) return 0;
  const UInt16 count = CountMenuItems(menu);
  int top = 0;
  for (MenuItemIndex i = 1; i <= count; ++i) {
    top += RowHeight(menu, i);
    if (v < top) return i;
  }
  return MenuItemIndex(count + 1);
}

// The item's colour icon as it is now in the resource chain, or null.
class ItemIcon {
 public:
  ItemIcon(MenuRef menu, MenuItemIndex item) {
    SInt16 number = 0;
    GetItemIcon(menu, item, &number);
    if (number > 0) icon_ = GetCIcon(SInt16(kFirstItemIcon + number));
  }
  ~ItemIcon() {
    if (icon_) DisposeCIcon(icon_);
  }
  ItemIcon(const ItemIcon&) = delete;
  ItemIcon& operator=(const ItemIcon&) = delete;

  CIconHandle get() const { return icon_; }
  SInt16 Width() const { return icon_ ? SInt16((**icon_).iconPMap.bounds.right - (**icon_).iconPMap.bounds.left) : 0; }
  SInt16 Height() const { return icon_ ? SInt16((**icon_).iconPMap.bounds.bottom - (**icon_).iconPMap.bounds.top) : 0; }
  // What the icon takes of the row before the text.
  SInt16 Room() const { return icon_ ? SInt16(Width() + kIconGap) : 0; }

 private:
  CIconHandle icon_ = nullptr;
};

// The command keys show in a column right of the texts, named as the
// keyboard names them ("Ctrl+Shift+M"): the command key is Ctrl, the option
// key Alt and the control key Super. The column is as wide as the menu's
// widest key name and ends where the right margin begins.
constexpr SInt16 kKeyGap = 18;  // room between an item's text and its keys

struct ItemKey {
  CharParameter key = 0;
  UInt8 modifiers = kMenuNoModifiers;
  // The key's name (empty without a key).
  std::string Name() const {
    std::string text;
    if (!key) return text;
    // Ctrl (the command key) is part of every item's key.
    constexpr struct {
      UInt8 modifier;
      const char* word;
    } kWords[] = {{kMenuControlModifier, "Super+"}, {0, "Ctrl+"}, {kMenuOptionModifier, "Alt+"},
                  {kMenuShiftModifier, "Shift+"}};
    for (const auto& w : kWords) {
      if (!w.modifier || (modifiers & w.modifier)) text += w.word;
    }
    text += char(std::toupper(static_cast<unsigned char>(key)));
    return text;
  }
};

ItemKey KeyOf(MenuRef menu, MenuItemIndex item) {
  ItemKey k;
  GetItemCmd(menu, item, &k.key);
  GetMenuItemModifiers(menu, item, &k.modifiers);
  return k;
}

SInt16 NameWidth(const std::string& name) { return TextWidth(name.data(), 0, SInt16(name.size())); }

// The width of the menu's column of key names in the current font (0 for a
// menu without command keys).
SInt16 KeyNameColumn(MenuRef menu) {
  SInt16 widest = 0;
  for (MenuItemIndex i = 1; i <= CountMenuItems(menu); ++i) {
    if (const ItemKey k = KeyOf(menu, i); k.key) widest = std::max(widest, NameWidth(k.Name()));
  }
  return widest;
}

// The keys' column with the gap before it, in the current font (0 for a
// menu without command keys).
SInt16 KeyColumn(MenuRef menu) {
  const SInt16 names = KeyNameColumn(menu);
  return names ? SInt16(kKeyGap + names) : SInt16(0);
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
    width = std::max<int>(width, ItemIcon(menu, i).Room() + StringWidth(text));
  }
  width += KeyColumn(menu);
  TextFont(font);
  TextSize(size);
  TextFace(face);

  int height = RowTop(menu, MenuItemIndex(count + 1));
  int menuTop = top - RowTop(menu, MenuItemIndex(anchor));
  Rect desk;
  GetRegionBounds(GetGrayRgn(), &desk);
  if (height <= desk.bottom - desk.top) menuTop = std::clamp<int>(menuTop, desk.top, desk.bottom - height);
  return Rect{SInt16(menuTop), left, SInt16(menuTop + height), SInt16(left + width + kTBMenuMargins)};
}

constexpr RGBColor kMenuBack{0xFCFC, 0xFCFC, 0xFCFC};
constexpr RGBColor kMenuBorder{0xA8A8, 0xA8A8, 0xA8A8};

struct ItemLook {
  ConstStringPtr text;
  CharParameter mark;
  const ItemIcon& icon;
  ItemKey key;
  SInt16 keyNameLeft;  // where the key's name goes
};

// The check mark in the margin before the text, drawn as a tick in the
// text's colour (the font has no glyph for the control character).
void DrawCheckMark(const Rect& row) {
  RGBColor ink;
  GetForeColor(&ink);
  const double left = 4, size = 9, top = row.top + (double(kTBMenuItemHeight) - size) / 2;
  TBDrawSmoothLine(left + 1, top + size * 0.55, left + size * 0.4, top + size - 1, 1.6, &ink);
  TBDrawSmoothLine(left + size * 0.4, top + size - 1, left + size, top + 1, 1.6, &ink);
}

// The item's key name, from the key column's left, on the text's baseline.
void DrawItemKey(const ItemLook& item, SInt16 baseline) {
  if (!item.key.key) return;
  MoveTo(item.keyNameLeft, baseline);
  const std::string name = item.key.Name();
  DrawText(name.data(), 0, SInt16(name.size()));
}

// The icon at `left`, centred in the row's height and cut to the row.
void DrawItemIcon(const Rect& row, SInt16 left, const ItemIcon& icon) {
  const SInt16 top = SInt16(row.top + (kTBMenuItemHeight - icon.Height()) / 2);
  const Rect at{top, left, SInt16(top + icon.Height()), SInt16(left + icon.Width())};
  RgnHandle clip = NewRgn();
  if (!clip) return;
  GetClip(clip);
  ClipRect(&row);
  PlotCIcon(&at, icon.get());
  SetClip(clip);
  DisposeRgn(clip);
}

// An item's mark in the margin, then its icon and its text from the margin,
// centred in the row's height. A printable mark is drawn as its character.
void DrawItemText(const Rect* row, SInt16, Boolean, void* look) {
  const ItemLook& item = *static_cast<const ItemLook*>(look);
  FontInfo info;
  GetFontInfo(&info);
  const SInt16 baseline = SInt16(row->top + (kTBMenuItemHeight - info.ascent - info.descent) / 2 + info.ascent);
  if (item.mark == checkMark) {
    DrawCheckMark(*row);
  } else if (item.mark >= 0x20) {
    MoveTo(4, baseline);
    DrawChar(item.mark);
  }
  if (item.icon.get()) DrawItemIcon(*row, kTBMenuMargins / 2, item.icon);
  MoveTo(SInt16(kTBMenuMargins / 2 + item.icon.Room()), baseline);
  DrawString(item.text);
  DrawItemKey(item, baseline);
}

// A separator: a thin line across the row's middle.
void DrawSeparator(const Rect& row) {
  RGBColor fore;
  GetForeColor(&fore);
  RGBForeColor(&kMenuBorder);
  const SInt16 v = SInt16((row.top + row.bottom) / 2);
  MoveTo(SInt16(row.left + kTBMenuMargins / 4), v);
  LineTo(SInt16(row.right - 1 - kTBMenuMargins / 4), v);
  RGBForeColor(&fore);
}

// The open menu on the desktop: an overlay window (it never becomes the
// active window) drawn with the item under the mouse highlighted.
class MenuView {
 public:
  MenuView(MenuRef menu, const Rect& bounds, MenuItemIndex highlighted) : menu_(menu), bounds_(bounds) {
    // Headless too, so that a picture of the screen taken while the driver
    // plays the menu shows it.
    // Drawn once shown: a hidden window's port draws nothing.
    if (CreateNewWindow(kOverlayWindowClass, 0, &bounds, &window_) != noErr) return;
    ShowWindow(window_);
    Draw(highlighted);
  }
  ~MenuView() {
    if (window_) DisposeWindow(window_);
  }
  MenuView(const MenuView&) = delete;
  MenuView& operator=(const MenuView&) = delete;

  // The item under the global point highlighted (none outside the menu).
  void Track(Point global) { Highlight(PtInRect(global, &bounds_) ? ItemAt(menu_, bounds_, global) : 0); }

  void Highlight(MenuItemIndex item) {
    if (window_ && item != shown_) Draw(item);
  }
  MenuItemIndex Highlighted() const { return shown_; }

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
    const SInt16 keyNameLeft = SInt16(all.right - kTBMenuMargins / 2 - KeyNameColumn(menu_));
    for (MenuItemIndex i = 1; i <= CountMenuItems(menu_); ++i) {
      if (RowHeight(menu_, i) == 0) continue;
      const SInt16 top = SInt16(RowTop(menu_, i));
      const bool enabled = IsMenuItemEnabled(menu_, i);  // separators are lines, below
      const Rect row{top, 2, SInt16(top + kTBMenuItemHeight), SInt16(all.right - 2)};
      if (TBIsMenuSeparator(menu_, i)) {
        DrawSeparator(row);
        continue;
      }
      Str255 text;
      GetMenuItemText(menu_, i, text);
      const ItemIcon icon(menu_, i);
      ItemLook look{text, noMark, icon, KeyOf(menu_, i), keyNameLeft};
      GetItemMark(menu_, i, &look.mark);
      DrawThemeMenuItem(&all, &row, all.top, all.bottom,
                        !enabled ? kThemeMenuDisabled : i == selected ? kThemeMenuSelected : kThemeMenuActive,
                        kThemeMenuItemPlain, DrawItemText, &look);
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
  SInt16 itemTop = SInt16(bounds.top + RowTop(menu, item));
  *itemRect = Rect{itemTop, bounds.left, SInt16(itemTop + RowHeight(menu, item)), bounds.right};
}

namespace {
long gLastChoice = 0;  // MenuChoice
}  // namespace

namespace {

bool IsChoosable(MenuRef menu, MenuItemIndex item) {
  return item >= 1 && IsMenuItemEnabled(menu, item) && !TBIsMenuSeparator(menu, item);
}

// The next item that can be chosen from `from` in `step`'s direction,
// wrapping round the menu; `from` itself when there is no other.
MenuItemIndex NextChoosable(MenuRef menu, MenuItemIndex from, int step) {
  const int count = CountMenuItems(menu);
  int item = from;
  if (item < 1 || item > count) item = step > 0 ? 0 : count + 1;
  for (int i = 0; i < count; ++i) {
    item += step;
    if (item < 1) item = count;
    if (item > count) item = 1;
    if (IsChoosable(menu, MenuItemIndex(item))) return MenuItemIndex(item);
  }
  return from;
}

// The menu's answer to a key while it is open: the item chosen (Return,
// Enter or Space on the highlighted item), cancelled (Escape), the menu
// beside it on the menu bar asked for (Left, Right), or still open with the
// highlight moved (Up, Down) or left as it was (any other key).
enum class KeyAnswer { kOpen, kChosen, kCancelled, kLeft, kRight };

KeyAnswer AnswerKey(MenuRef menu, MenuView& view, UInt16 keyCode) {
  switch (keyCode) {
    case kVK_Escape: return KeyAnswer::kCancelled;
    case kVK_LeftArrow: return KeyAnswer::kLeft;
    case kVK_RightArrow: return KeyAnswer::kRight;
    case kVK_UpArrow:
    case kVK_DownArrow:
      view.Highlight(NextChoosable(menu, view.Highlighted(), keyCode == kVK_DownArrow ? 1 : -1));
      return KeyAnswer::kOpen;
    case kVK_Return:
    case kVK_ANSI_KeypadEnter:
    case kVK_Space: return IsChoosable(menu, view.Highlighted()) ? KeyAnswer::kChosen : KeyAnswer::kOpen;
    default: return KeyAnswer::kOpen;
  }
}

// A menu open until chosen or closed; with `sideways`, Left and Right close
// it and say which way the bar goes on.
long TrackMenu(MenuRef menu, SInt16 top, SInt16 left, SInt16 popUpItem, MenuItemIndex highlighted, int* sideways) {
  gLastChoice = 0;
  if (CountMenuItems(menu) == 0) return 0;
  Rect bounds = MenuBounds(menu, top, left, popUpItem);
  MenuView view(menu, bounds, IsChoosable(menu, highlighted) ? highlighted : MenuItemIndex(0));
  Point pressed;
  GetGlobalMouse(&pressed);
  Point last = pressed;
  // A menu opened with the button up, or released where it was pressed (a
  // click on what opened it, whether the menu covers that place or not),
  // stays open until the next click, as on every desktop.
  bool sticky = !Button(), clicked = false;
  for (;;) {
    Point where;
    MouseTrackingResult result;
    UInt16 key = 0;
    if (TBTrackMouseLocationOrKey(nullptr, &where, &result, &key) != noErr ||
        result == kMouseTrackingUserCancelled) {
      return 0;
    }
    if (result == kTBMouseTrackingKeyDown) {
      const KeyAnswer answer = AnswerKey(menu, view, key);
      if (answer == KeyAnswer::kCancelled) return 0;
      if (answer == KeyAnswer::kLeft || answer == KeyAnswer::kRight) {
        if (!sideways) continue;
        *sideways = answer == KeyAnswer::kLeft ? -1 : 1;
        return 0;
      }
      if (answer == KeyAnswer::kOpen) continue;
      gLastChoice = (long(GetMenuID(menu)) << 16) | view.Highlighted();
      return gLastChoice;
    }
    LocalToGlobal(&where);
    // The hand takes the highlight over only when it moves: a key's
    // highlight stays under a still pointer.
    if (where.h != last.h || where.v != last.v || result == kMouseTrackingMouseDown) view.Track(where);
    last = where;
    if (result == kMouseTrackingMouseDown) clicked = true;
    if (result != kMouseTrackingMouseUp) continue;
    const bool inside = PtInRect(where, &bounds);
    if (!sticky && std::abs(where.h - pressed.h) <= kStickySlop &&
        std::abs(where.v - pressed.v) <= kStickySlop) {
      sticky = true;
      continue;
    }
    // A sticky menu ends with a click; a release without one is the end of
    // the input (headless, nobody holds the button beyond the queued events).
    if ((sticky && !clicked) || !inside) return 0;
    const MenuItemIndex item = ItemAt(menu, bounds, where);
    gLastChoice = (long(GetMenuID(menu)) << 16) | item;
    if (!IsChoosable(menu, item)) return 0;
    return gLastChoice;
  }
}

}  // namespace

long TBTrackMenu(MenuRef menu, SInt16 top, SInt16 left, SInt16 popUpItem, MenuItemIndex highlighted) {
  return TrackMenu(menu, top, left, popUpItem, highlighted, nullptr);
}

long TBTrackBarMenu(MenuRef menu, SInt16 top, SInt16 left, MenuItemIndex highlighted, int* sideways) {
  *sideways = 0;
  return TrackMenu(menu, top, left, 1, highlighted, sideways);
}

long PopUpMenuSelect(MenuRef menu, SInt16 top, SInt16 left, SInt16 popUpItem) {
  // The item the menu opens over is the current one.
  return TBTrackMenu(menu, top, left, popUpItem, MenuItemIndex(std::max<SInt16>(popUpItem, 0)));
}

long MenuChoice() { return gLastChoice; }

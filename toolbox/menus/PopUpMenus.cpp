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
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace {

// How far from the press a release still counts as a click.
constexpr int kStickySlop = 4;

// Room between an item's icon and its text.
constexpr SInt16 kIconGap = 4;
// Item icons are colour icons numbered from this one (icon 1 is 257).
constexpr SInt16 kFirstItemIcon = 256;

MenuItemIndex ItemAt(const Rect& bounds, Point global) {
  return MenuItemIndex((global.v - bounds.top) / kTBMenuItemHeight + 1);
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

// The command keys show in a column right of the texts: an item's glyphs
// of its modifier keys and of Command, each in a box this wide, then its
// key's character in a column as wide as the widest of the menu's keys,
// ending where the right margin begins.
constexpr SInt16 kKeyGlyphBox = 11;
constexpr double kKeyGlyphSize = 8.5;
// Room between an item's text and its keys.
constexpr SInt16 kKeyGap = 18;

struct ItemKey {
  CharParameter key = 0;
  UInt8 modifiers = kMenuNoModifiers;
  // The glyphs before the character: the modifiers' and Command's.
  SInt16 Glyphs() const {
    SInt16 n = 1;
    for (UInt8 bit : {kMenuShiftModifier, kMenuOptionModifier, kMenuControlModifier}) n = SInt16(n + ((modifiers & bit) != 0));
    return n;
  }
};

ItemKey KeyOf(MenuRef menu, MenuItemIndex item) {
  ItemKey k;
  GetItemCmd(menu, item, &k.key);
  GetMenuItemModifiers(menu, item, &k.modifiers);
  return k;
}

// The width of the menu's column of key characters in the current font (0
// for a menu without command keys).
SInt16 KeyCharacterColumn(MenuRef menu) {
  SInt16 widest = 0;
  for (MenuItemIndex i = 1; i <= CountMenuItems(menu); ++i) {
    if (const ItemKey k = KeyOf(menu, i); k.key) widest = std::max(widest, CharWidth(k.key));
  }
  return widest;
}

// The keys' column with the gap before it, in the current font (0 for a
// menu without command keys).
SInt16 KeyColumn(MenuRef menu) {
  SInt16 glyphs = 0;
  for (MenuItemIndex i = 1; i <= CountMenuItems(menu); ++i) {
    if (const ItemKey k = KeyOf(menu, i); k.key) glyphs = std::max(glyphs, k.Glyphs());
  }
  return glyphs ? SInt16(kKeyGap + glyphs * kKeyGlyphBox + KeyCharacterColumn(menu)) : SInt16(0);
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

  int height = count * kTBMenuItemHeight;
  int menuTop = top - (anchor - 1) * kTBMenuItemHeight;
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
  SInt16 keyCharacterLeft;  // where the key's character goes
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

// A closed outline through the points.
void DrawOutline(std::initializer_list<std::pair<double, double>> points, const RGBColor& ink) {
  const auto* last = points.end() - 1;
  for (const auto* p = points.begin(); p != points.end(); ++p) {
    TBDrawSmoothLine(last->first, last->second, p->first, p->second, 1.0, &ink);
    last = p;
  }
}

// The glyphs of the modifier keys and of Command, drawn in the text's
// colour (the font has none for them) in the box whose top-left is (x, y),
// kKeyGlyphSize on each side.
void DrawShiftGlyph(double x, double y, const RGBColor& ink) {
  const double s = kKeyGlyphSize, half = s / 2, stemLeft = x + s * 0.3, stemRight = x + s * 0.7;
  DrawOutline({{x + half, y}, {x + s, y + half}, {stemRight, y + half}, {stemRight, y + s}, {stemLeft, y + s},
               {stemLeft, y + half}, {x, y + half}},
              ink);
}

void DrawOptionGlyph(double x, double y, const RGBColor& ink) {
  const double s = kKeyGlyphSize, top = y + 1, bottom = y + s - 0.5;
  TBDrawSmoothLine(x, top, x + s * 0.35, top, 1.0, &ink);
  TBDrawSmoothLine(x + s * 0.35, top, x + s * 0.7, bottom, 1.0, &ink);
  TBDrawSmoothLine(x + s * 0.7, bottom, x + s, bottom, 1.0, &ink);
  TBDrawSmoothLine(x + s * 0.62, top, x + s, top, 1.0, &ink);
}

void DrawControlGlyph(double x, double y, const RGBColor& ink) {
  const double s = kKeyGlyphSize;
  TBDrawSmoothLine(x + s * 0.1, y + s * 0.55, x + s / 2, y + s * 0.1, 1.0, &ink);
  TBDrawSmoothLine(x + s / 2, y + s * 0.1, x + s * 0.9, y + s * 0.55, 1.0, &ink);
}

// Command: a small square whose sides run on into a loop at each corner.
void DrawCommandGlyph(double x, double y, const RGBColor& ink) {
  constexpr double kPi = 3.14159265358979323846;
  const double s = kKeyGlyphSize, r = s * 0.19, near = s * 0.38, far = s - near;
  // The square's sides, each from one loop's far side to the other's.
  TBDrawSmoothLine(x + near - r, y + near, x + far + r, y + near, 1.0, &ink);
  TBDrawSmoothLine(x + near - r, y + far, x + far + r, y + far, 1.0, &ink);
  TBDrawSmoothLine(x + near, y + near - r, x + near, y + far + r, 1.0, &ink);
  TBDrawSmoothLine(x + far, y + near - r, x + far, y + far + r, 1.0, &ink);
  constexpr int kSteps = 14;
  for (const double cx : {x + near - r, x + far + r}) {
    for (const double cy : {y + near - r, y + far + r}) {
      for (int i = 0; i < kSteps; ++i) {
        const double a0 = 2 * kPi * i / kSteps, a1 = 2 * kPi * (i + 1) / kSteps;
        TBDrawSmoothLine(cx + r * std::cos(a0), cy + r * std::sin(a0), cx + r * std::cos(a1), cy + r * std::sin(a1),
                         1.0, &ink);
      }
    }
  }
}

// The item's keys: Control, Option, Shift and Command glyphs left of the
// character's column, the character in it, on the text's baseline.
void DrawItemKey(const ItemLook& item, SInt16 baseline) {
  if (!item.key.key) return;
  RGBColor ink;
  GetForeColor(&ink);
  const double top = baseline - kKeyGlyphSize;
  double x = item.keyCharacterLeft - item.key.Glyphs() * kKeyGlyphBox;
  using GlyphDrawing = void (*)(double, double, const RGBColor&);
  constexpr struct {
    UInt8 modifier;
    GlyphDrawing draw;
  } kModifierGlyphs[] = {{kMenuControlModifier, DrawControlGlyph},
                         {kMenuOptionModifier, DrawOptionGlyph},
                         {kMenuShiftModifier, DrawShiftGlyph}};
  for (const auto& glyph : kModifierGlyphs) {
    if (!(item.key.modifiers & glyph.modifier)) continue;
    glyph.draw(x, top, ink);
    x += kKeyGlyphBox;
  }
  DrawCommandGlyph(x, top, ink);
  MoveTo(item.keyCharacterLeft, baseline);
  DrawChar(item.key.key);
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
  MenuView(MenuRef menu, const Rect& bounds) : menu_(menu), bounds_(bounds) {
    // Headless too, so that a picture of the screen taken while the driver
    // plays the menu shows it.
    // Drawn once shown: a hidden window's port draws nothing.
    if (CreateNewWindow(kOverlayWindowClass, 0, &bounds, &window_) != noErr) return;
    ShowWindow(window_);
    Draw(0);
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
    const SInt16 keyCharacterLeft = SInt16(all.right - kTBMenuMargins / 2 - KeyCharacterColumn(menu_));
    for (MenuItemIndex i = 1; i <= CountMenuItems(menu_); ++i) {
      const SInt16 top = SInt16((i - 1) * kTBMenuItemHeight);
      const bool enabled = IsMenuItemEnabled(menu_, i);  // separators are lines, below
      const Rect row{top, 2, SInt16(top + kTBMenuItemHeight), SInt16(all.right - 2)};
      if (TBIsMenuSeparator(menu_, i)) {
        DrawSeparator(row);
        continue;
      }
      Str255 text;
      GetMenuItemText(menu_, i, text);
      const ItemIcon icon(menu_, i);
      ItemLook look{text, noMark, icon, KeyOf(menu_, i), keyCharacterLeft};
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
  SInt16 itemTop = SInt16(bounds.top + (item - 1) * kTBMenuItemHeight);
  *itemRect = Rect{itemTop, bounds.left, SInt16(itemTop + kTBMenuItemHeight), bounds.right};
}

namespace {
long gLastChoice = 0;  // MenuChoice
}  // namespace

long PopUpMenuSelect(MenuRef menu, SInt16 top, SInt16 left, SInt16 popUpItem) {
  gLastChoice = 0;
  if (CountMenuItems(menu) == 0) return 0;
  Rect bounds = MenuBounds(menu, top, left, popUpItem);
  MenuView view(menu, bounds);
  Point pressed;
  GetGlobalMouse(&pressed);
  // A menu opened with the button up, or released outside it where it was
  // pressed (a click on what opened it), stays open until the next click.
  bool sticky = !Button(), clicked = false;
  for (;;) {
    Point where;
    MouseTrackingResult result;
    if (TrackMouseLocation(nullptr, &where, &result) != noErr || result == kMouseTrackingUserCancelled) return 0;
    LocalToGlobal(&where);
    view.Track(where);
    if (result == kMouseTrackingMouseDown) clicked = true;
    if (result != kMouseTrackingMouseUp) continue;
    const bool inside = PtInRect(where, &bounds);
    if (!sticky && !inside && std::abs(where.h - pressed.h) <= kStickySlop &&
        std::abs(where.v - pressed.v) <= kStickySlop) {
      sticky = true;
      continue;
    }
    // A sticky menu ends with a click; a release without one is the end of
    // the input (headless, nobody holds the button beyond the queued events).
    if ((sticky && !clicked) || !inside) return 0;
    const MenuItemIndex item = ItemAt(bounds, where);
    gLastChoice = (long(GetMenuID(menu)) << 16) | item;
    if (!IsMenuItemEnabled(menu, item) || TBIsMenuSeparator(menu, item)) return 0;
    return gLastChoice;
  }
}

long MenuChoice() { return gLastChoice; }

// SPDX-License-Identifier: GPL-3.0-or-later
// The window menu bar: menus listed with their titles' places, the bar
// drawn in the theme's menu look, and the selection, which opens the
// current title's menu as a pop-up while a timer watches the mouse and
// ends that pop-up when the mouse reaches another title.
#include <widgetry/WindowMenuBar.h>

#include "OffscreenScope.h"

#include <toolbox/Appearance.h>
#include <toolbox/CarbonEvents.h>
#include <toolbox/CoreFoundation.h>
#include <toolbox/Endian.h>
#include <toolbox/Events.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <cstdint>

namespace {

// Keeps one record per bar and hands its handle out as a number, which InfoOf turns back. The
// record holds a list of nodes, one per menu, ended by a trailing node without a menu that stands
// for the empty rest of the bar. Inserting or removing a menu lays the titles out again; drawing
// and hit testing read the stored edges. During a selection, gSelection links the tracking loop
// with the timer: MyMenuHook changes the list's current node and posts the events that close the
// pop-up, and DoMenuSelection reports the change so that the loop opens the next menu.
constexpr SInt16 kDefaultSize = 12;
constexpr SInt16 kTitleSlop = 4;     // a title is hit this far beyond its edges
constexpr SInt16 kMenuDrop = 4;      // the menu opens this far below the bar
// Ticks are sixtieths of a second, so the posted press lasts about 83 ms before its release is
// posted.
constexpr UInt32 kStickyPressTicks = 5;
// In seconds, and used both as the first delay and as the period: the timer asks for a call each
// millisecond while a pop-up is open.
constexpr EventTimerInterval kWatchInterval = 0.001;
constexpr OSType kWatchCode = FourCC("chMR");
constexpr RGBColor kBorderGrey{0x7FFF, 0x7FFF, 0x7FFF};

enum TitleState : SInt16 { kTitleNormal = 0, kTitleSelected = 1, kTitleDisabled = 3 };

using Info = WMBMInfo**;
using Node = MenuNode**;

// The selection running (one at a time).
struct Selection {
  // Null while no selection runs, and also once the bar is disposed of during one. The selection
  // tests it after a menu closes, because the info handle must not be used after that disposal.
  Info bar = nullptr;
  EventLoopTimerUPP timerProc = nullptr;
  EventLoopTimerRef timer = nullptr;
  // Counts the hook calls that found the button up and stops at 2, from where the menu is taken as
  // opened by a click. It starts at 0 for a selection, not for a menu, so the mode carries over to
  // the next title's menu.
  int sticky = 0;
};
Selection gSelection;

// The id is the handle's own value. Zero, or a handle whose size is not that of the record, gives
// null, and the callers then return 0 or do nothing.
Info InfoOf(unsigned long id) {
  Handle h = reinterpret_cast<Handle>(static_cast<std::uintptr_t>(id));
  if (!h || GetHandleSize(h) != Size(sizeof(WMBMInfo))) return nullptr;
  return reinterpret_cast<Info>(h);
}

Node BarNodeOf(KVsaNode** node) { return reinterpret_cast<Node>(node); }

// The window's port current, with its font, size and pen, for one step.
class BarPort {
 public:
  explicit BarPort(Info info) {
    GetPort(&saved_);
    // The port is switched before the settings are read, since the colour and pen calls work on
    // the current port.
    SetPortWindowPort((**info).window);
    port_ = GetWindowPort((**info).window);
    font_ = GetPortTextFont(port_);
    size_ = GetPortTextSize(port_);
    GetForeColor(&fore_);
    GetBackColor(&back_);
    GetPenState(&pen_);
  }
  // The settings go back while the window's port is still current, and the previous port comes
  // last; code within the scope must therefore leave the window's port current. Nothing is read
  // from the info handle here, so the bar may be disposed of before the scope ends.
  ~BarPort() {
    TextFont(font_);
    TextSize(size_);
    RGBForeColor(&fore_);
    RGBBackColor(&back_);
    SetPenState(&pen_);
    SetPort(saved_);
  }
  BarPort(const BarPort&) = delete;
  BarPort& operator=(const BarPort&) = delete;

 private:
  CGrafPtr saved_ = nullptr, port_ = nullptr;
  SInt16 font_ = 0, size_ = 0;
  RGBColor fore_{}, back_{};
  PenState pen_{};
};

// A bar spanning its window follows the window's width.
void RefreshWidth(Info info) {
  if (!((**info).flags & kWMBMSpansWindow)) return;
  Rect port;
  GetWindowPortBounds((**info).window, &port);
  (**info).bar.right = port.right;
}

CFStringRef myGetMenuTitle(MenuRef menu) {
  Str255 title;
  GetMenuTitle(menu, title);
  return CFStringCreateWithPascalString(nullptr, title, kCFStringEncodingMacRoman);
}

SInt16 TitleTextWidth(MenuRef menu) {
  CFStringRef title = myGetMenuTitle(menu);
  Point size{0, 0};
  GetThemeTextDimensions(title, kThemeMenuTitleFont, kThemeStateActive, false, &size, nullptr);
  if (title) CFRelease(title);
  return size.h;
}

// Lays the titles out edge to edge from 0: with an extra of 12 and text widths of 30 and 40, the
// first title gets 0 to 42 and the second 42 to 94. It changes the current port's font and size,
// so callers hold a BarPort around it.
void AdjustMenuLeftRight(Info info) {
  SInt16 extra = 0;
  GetThemeMenuTitleExtra(&extra, false);
  TextFont((**info).textFont);
  TextSize((**info).textSize);
  SInt16 x = 0;
  for (KVsaNode** k = DLGetFirst((**info).menus); k; k = DLIsLast(k) ? nullptr : DLGetNextNode(k, 1)) {
    Node node = BarNodeOf(k);
    (**node).left = x;
    if ((**node).menu) {
      (**node).right = SInt16(x + extra + TitleTextWidth((**node).menu));
      x = (**node).right;
    } else {
      // The trailing node takes what is left up to the window's right edge. When the titles
      // already reach past that edge, it gets zero width rather than a right edge before its left.
      Rect port;
      GetWindowPortBounds((**info).window, &port);
      (**node).right = std::max(port.right, x);
    }
  }
}

// The node of the menu (null: the trailing node), or null.
Node FindTheMenu(Info info, MenuRef menu) {
  for (KVsaNode** k = DLGetFirst((**info).menus); k; k = DLIsLast(k) ? nullptr : DLGetNextNode(k, 1))
    if (BarNodeOf(k)[0]->menu == menu) return BarNodeOf(k);
  return nullptr;
}

Node FindTheID(Info info, SInt16 menuID) {
  for (KVsaNode** k = DLGetFirst((**info).menus); k; k = DLIsLast(k) ? nullptr : DLGetNextNode(k, 1)) {
    MenuRef menu = BarNodeOf(k)[0]->menu;
    if (menu && GetMenuID(menu) == menuID) return BarNodeOf(k);
  }
  return nullptr;
}

// Without a menu, the ID is looked up among the installed menus first and then loaded as a
// resource; if neither gives one, nothing is inserted. The new node goes before beforeID's node,
// or before the trailing node when that ID is 0 or not in the bar, which keeps the trailing node
// last. With 128 and 129 listed, inserting 130 before 129 gives 128, 130, 129.
void DoInsertOneWindowMenu(Info info, MenuRef menu, SInt16 menuID, SInt16 beforeID) {
  if (!menu) menu = GetMenuHandle(menuID);
  if (!menu) {
    menu = GetMenu(menuID);
    if (!menu) return;
    // Puts the loaded menu in the menu list without a title in the main menu bar, so that a later
    // GetMenuHandle finds it.
    InsertMenu(menu, kInsertHierarchicalMenu);
  }
  Node node = reinterpret_cast<Node>(NewHandleClear(sizeof(MenuNode)));
  if (!node) return;
  (**node).menu = menu;
  Node before = beforeID ? FindTheID(info, beforeID) : nullptr;
  if (!before) before = FindTheMenu(info, nullptr);
  if (!DLAddNode((**info).menus, reinterpret_cast<KVsaNode**>(node), reinterpret_cast<KVsaNode**>(before),
                 kDLInsertBefore))
    DisposeHandle(reinterpret_cast<Handle>(node));
}

// Frees the node but not its menu, which stays with the toolbox or the caller. It serves both for
// removing a single menu and as the callback that empties the list on disposal.
SInt16 DisposeMenuNode(KVsaNode** node, long) {
  DLDeattachNode(node);
  DisposeHandle(reinterpret_cast<Handle>(node));
  return 0;
}

// The menus of an 'MBAR' resource: false when it is missing or shorter than
// its count says.
bool AddBarResource(Info info, SInt16 menuBarID) {
  Handle mbar = GetResource(FourCC("MBAR"), menuBarID);
  if (!mbar) return false;
  const Size size = GetHandleSize(mbar);
  const SInt16 count = size >= 2 ? be::GetS16(*mbar) : SInt16(-1);
  // A count word is followed by one ID word per menu, so a count of 3 needs at least 8 bytes.
  if (count < 0 || size < 2 + Size(count) * 2) return false;
  // The handle is dereferenced afresh for each ID, because inserting allocates memory and may move
  // the resource. A beforeID of 0 keeps the resource's order.
  for (SInt16 i = 0; i < count; ++i) DoInsertOneWindowMenu(info, nullptr, be::GetS16(*mbar + 2 + 2 * i), 0);
  return true;
}

struct TitleDrawing {
  MenuRef menu;
  ThemeDrawState state;
};

// DrawThemeMenuItem calls this back for the text, with the TitleDrawing that DrawMenuTitle keeps
// on its stack for the length of that call. The text is centred by hand vertically: 14 high in
// bounds from 0 to 22, it starts at 4.
void DrawMenuTitleProc(const Rect* bounds, SInt16, Boolean, void* data) {
  const auto* title = static_cast<const TitleDrawing*>(data);
  CFStringRef text = myGetMenuTitle(title->menu);
  Point size{0, 0};
  GetThemeTextDimensions(text, kThemeMenuTitleFont, title->state, false, &size, nullptr);
  Rect box = *bounds;
  box.top = SInt16(bounds->top + (bounds->bottom - bounds->top - size.v) / 2);
  DrawThemeTextBox(text, kThemeMenuTitleFont, title->state, false, &box, teJustCenter, nullptr);
  if (text) CFRelease(text);
}

void DrawMenuTitle(Node node, const Rect& barRect, Rect titleRect, TitleState state) {
  SInt16 extra = 0;
  GetThemeMenuTitleExtra(&extra, true);
  // The passed right edge is replaced by one measured from the title's text, so the caller's left
  // edge is what places the title.
  titleRect.right = SInt16(titleRect.left + extra + TitleTextWidth((**node).menu));
  TitleDrawing data{(**node).menu, state == kTitleSelected   ? ThemeDrawState(kThemeStatePressed)
                                   : state == kTitleDisabled ? ThemeDrawState(kThemeStateInactive)
                                                             : ThemeDrawState(kThemeStateActive)};
  DrawThemeMenuItem(&barRect, &titleRect, barRect.top, barRect.bottom,
                    state == kTitleSelected   ? kThemeMenuSelected
                    : state == kTitleDisabled ? kThemeMenuDisabled
                                              : kThemeMenuActive,
                    kThemeMenuItemPlain, DrawMenuTitleProc, &data);
}

// Item 0 stands for the menu as a whole.
TitleState NormalState(MenuRef menu) { return IsMenuItemEnabled(menu, 0) ? kTitleNormal : kTitleDisabled; }

// A node's title rectangle as a selection highlights it: widened to the
// right, within the bar.
Rect TitleRect(Info info, Node node) {
  const Rect& bar = (**info).bar;
  return Rect{bar.top, std::max((**node).left, bar.left), bar.bottom,
              std::min(SInt16((**node).right + kTitleSlop), bar.right)};
}

// The two lines along the bar's bottom.
void DrawBorder(Info info) {
  if ((**info).flags & kWMBMNoBorder) return;
  const Rect& bar = (**info).bar;
  PenNormal();
  RGBForeColor(&kBlack);
  // The bottom edge lies outside the rectangle: in a bar from 0 to 22 the black line is row 21 and
  // the grey one row 20.
  MoveTo(bar.left, SInt16(bar.bottom - 1));
  LineTo(SInt16(bar.right - 1), SInt16(bar.bottom - 1));
  RGBForeColor(&kBorderGrey);
  MoveTo(bar.left, SInt16(bar.bottom - 2));
  LineTo(SInt16(bar.right - 1), SInt16(bar.bottom - 2));
}

// The clip narrowed to r for the object's life.
class ClipScope {
 public:
  explicit ClipScope(const Rect& r) : saved_(NewRgn()) {
    if (saved_) GetClip(saved_);
    // ClipRect replaces the clip instead of intersecting with it, so a nested scope has to lie
    // inside the outer one, as the titles' rectangle in DrawBar does.
    ClipRect(&r);
  }
  ~ClipScope() {
    if (!saved_) return;
    SetClip(saved_);
    DisposeRgn(saved_);
  }
  ClipScope(const ClipScope&) = delete;
  ClipScope& operator=(const ClipScope&) = delete;

 private:
  RgnHandle saved_;
};

void DrawBar(Info info) {
  // A copy, because the toolbox calls below take its address and may move the record's handle.
  const Rect bar = (**info).bar;
  ClipScope clip(bar);
  TextFont((**info).textFont);
  TextSize((**info).textSize);
  PenNormal();
  if ((**info).flags & kWMBMWhiteBackground) RGBBackColor(&kWhite);
  if ((**info).flags & kWMBMBlackText) RGBForeColor(&kBlack);
  EraseRect(&bar);
  DrawThemeMenuBarBackground(&bar, kThemeMenuBarNormal, 0);
  DrawBorder(info);
  // Leaves out the two border rows, so that the titles, drawn after the border, cannot paint over
  // it.
  const Rect titles{bar.top, bar.left, SInt16(bar.bottom - 2), bar.right};
  ClipScope titleClip(titles);
  for (KVsaNode** k = DLGetFirst((**info).menus); k; k = DLIsLast(k) ? nullptr : DLGetNextNode(k, 1)) {
    Node node = BarNodeOf(k);
    if (!(**node).menu) continue;
    DrawMenuTitle(node, bar, Rect{bar.top, (**node).left, bar.bottom, (**node).right}, NormalState((**node).menu));
  }
}

// Makes the node whose title (widened by kTitleSlop) holds h current, or
// the trailing node; true when the current node changed.
bool SetCurrentByPosition(Info info, SInt16 h) {
  KVsaNode** before = DLGetCurrent((**info).menus);
  KVsaNode** found = nullptr;
  for (KVsaNode** k = DLGetFirst((**info).menus); k && !found; k = DLIsLast(k) ? nullptr : DLGetNextNode(k, 1)) {
    Node node = BarNodeOf(k);
    // The widened ranges of neighbours overlap and the first match wins: with titles at 0 to 42
    // and 42 to 94, 45 is still the first title and 46 the second.
    if ((**node).menu && h >= (**node).left - kTitleSlop && h < (**node).right + kTitleSlop) found = k;
  }
  if (!found) found = DLGetLast((**info).menus);
  DLSetCurrent(found);
  return found != before;
}

// Watches the mouse while a menu is open or the empty rest of the bar is
// pressed: on another title, that title's node becomes current and the open
// menu is ended (with a click when it stays open by itself).
void MyMenuHook() {
  Info info = gSelection.bar;
  if (!info) return;
  bool pressed = Button();
  if (!Button() && gSelection.sticky < 2) ++gSelection.sticky;
  // The first call with the button up returns below with the count at 1; the second reaches 2 and
  // turns the test round. From then on the hook follows the mouse while the button is up and stays
  // idle while it is down.
  if (gSelection.sticky > 1) pressed = !pressed;  // opened with a click: the mouse moves with the button up
  if (!pressed) return;
  Point mouse;
  GetGlobalMouse(&mouse);
  CGrafPtr saved;
  GetPort(&saved);
  SetPortWindowPort((**info).window);
  GlobalToLocal(&mouse);
  SetPort(saved);
  if (!PtInRect(mouse, &(**info).bar)) return;
  Node current = BarNodeOf(DLGetCurrent((**info).menus));
  // The current title keeps the mouse within its widened edges, so the shared margin does not make
  // two menus alternate. With the second title at 42 to 94 current, 40 stays with it, though
  // SetCurrentByPosition alone would pick the first.
  if (current && mouse.h >= (**current).left - kTitleSlop && mouse.h < (**current).right + kTitleSlop) return;
  if (!SetCurrentByPosition(info, mouse.h)) return;
  // A menu that stays open by itself needs a whole click to end; one held open by the button ends
  // with the release alone.
  if (gSelection.sticky > 1) {
    PostEvent(mouseDown, 0);
    Delay(kStickyPressTicks, nullptr);
  }
  PostEvent(mouseUp, 0);
}

void CheckForMenuRectChangeTimer(EventLoopTimerRef, void* data) {
  if (reinterpret_cast<std::uintptr_t>(data) == kWatchCode) MyMenuHook();
}

// The empty rest of the bar: watches the mouse until the button goes up.
void DoMimicPopupMenuSelect() {
  for (;;) {
    MyMenuHook();
    Point where;
    MouseTrackingResult result = 0;
    if (TrackMouseLocation(nullptr, &where, &result) != noErr || result == kMouseTrackingMouseUp ||
        result == kMouseTrackingUserCancelled)
      return;
  }
}

// One menu opened (or the empty rest pressed); true when the mouse moved to
// another title meanwhile.
bool DoMenuSelection(Info info, long* choice) {
  Node node = BarNodeOf(DLGetCurrent((**info).menus));
  if (!node) return false;
  const Rect title = TitleRect(info, node);
  if ((**node).menu) {
    MenuRef menu = (**node).menu;
    const Rect bar = (**info).bar;
    DrawMenuTitle(node, bar, title, kTitleSelected);
    InstallEventLoopTimer(GetMainEventLoop(), kWatchInterval, kWatchInterval, gSelection.timerProc,
                          reinterpret_cast<void*>(std::uintptr_t(kWatchCode)), &gSelection.timer);
    // Point takes the vertical value first: for a bar ending at 22 and a title starting at 42 this
    // is 26 down and 43 across, before the change to global coordinates.
    Point at{SInt16(title.bottom + kMenuDrop), SInt16(title.left + 1)};
    LocalToGlobal(&at);
    *choice = PopUpMenuSelect(menu, at.v, at.h, 0);
    // The timer must not outlive the pop-up, since the next menu installs its own in the same
    // field.
    if (gSelection.timer) RemoveEventLoopTimer(gSelection.timer);
    gSelection.timer = nullptr;
    if (gSelection.bar != info) return false;  // disposed of meanwhile
    // The port is set again because the pop-up may have left another one current; the redraw then
    // takes the highlight off the title.
    SetPortWindowPort((**info).window);
    DrawBar(info);
  } else {
    *choice = 0;
    DoMimicPopupMenuSelect();
  }
  // The hook changes the current node only when the mouse reached another title, so a difference
  // here tells the caller to go round again.
  return BarNodeOf(DLGetCurrent((**info).menus)) != node;
}

}  // namespace

SInt16 WMBMInit() { return 1; }
void WMBMTerm() {}

unsigned long WMBMNewWindowMenuBar(WindowRef window, SInt16 menuBarID, SInt16 font, SInt16 size, Rect* rect,
                                   long flags) {
  if (!window) return 0;
  Info info = reinterpret_cast<Info>(NewHandleClear(sizeof(WMBMInfo)));
  if (!info) return 0;
  DListID menus = NewDList();
  Node trailing = reinterpret_cast<Node>(NewHandleClear(sizeof(MenuNode)));
  // The trailing node goes in before any menu, as the insertion point for those that follow. On
  // failure, whichever of the three allocations succeeded are freed and the id is 0.
  if (!menus || !trailing || !DLAddNode(menus, reinterpret_cast<KVsaNode**>(trailing), nullptr, kDLInsertAfter)) {
    if (trailing) DisposeHandle(reinterpret_cast<Handle>(trailing));
    if (menus) DisposeDList(menus, nullptr, 0);
    DisposeHandle(reinterpret_cast<Handle>(info));
    return 0;
  }
  (**info).window = window;
  (**info).menus = menus;
  (**info).flags = UInt32(flags);
  const unsigned long id = static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(info));
  BarPort port(info);
  CGrafPtr windowPort = GetWindowPort(window);
  (**info).textFont = (flags & kWMBMWindowFont) ? GetPortTextFont(windowPort) : font;
  (**info).textSize = (flags & kWMBMWindowSize) ? GetPortTextSize(windowPort) : size;
  if ((**info).textSize == 0) (**info).textSize = kDefaultSize;
  SInt16 height = 0;
  GetThemeMenuBarHeight(&height);
  // Without a rectangle the bar spans the window, and the flag is set as well so that RefreshWidth
  // keeps following the width. A given rectangle has its bottom overwritten with the top plus the
  // theme's height, which the caller sees too.
  if (!rect || (flags & kWMBMSpansWindow)) {
    Rect bounds;
    GetWindowPortBounds(window, &bounds);
    (**info).bar = Rect{0, 0, height, bounds.right};
    (**info).flags |= kWMBMSpansWindow;
  } else {
    rect->bottom = SInt16(rect->top + height);
    (**info).bar = *rect;
  }
  if (menuBarID && !AddBarResource(info, menuBarID)) {
    WMBMDisposeWindowMenuBar(id);
    return 0;
  }
  AdjustMenuLeftRight(info);
  return id;
}

void WMBMDisposeWindowMenuBar(unsigned long id) {
  Info info = InfoOf(id);
  if (!info) return;
  // Tells a selection running on this bar to stop before it touches the record again.
  if (gSelection.bar == info) gSelection.bar = nullptr;
  DisposeDList((**info).menus, DisposeMenuNode, 0);
  DisposeHandle(reinterpret_cast<Handle>(info));
}

void WMBMInsertWindowMenu(unsigned long id, MenuRef menu, SInt16 menuID, SInt16 beforeID) {
  Info info = InfoOf(id);
  if (!info) return;
  DoInsertOneWindowMenu(info, menu, menuID, beforeID);
  BarPort port(info);
  AdjustMenuLeftRight(info);
}

void WMBMRemoveWindowMenu(unsigned long id, MenuRef menu) {
  Info info = InfoOf(id);
  // A null menu is refused because FindTheMenu would match it to the trailing node, which has to
  // stay in the list.
  if (!info || !menu) return;
  Node node = FindTheMenu(info, menu);
  if (!node) return;
  DisposeMenuNode(reinterpret_cast<KVsaNode**>(node), 0);
  BarPort port(info);
  AdjustMenuLeftRight(info);
}

SInt16 WMBMGetWindowMenuBarHeight(unsigned long id) {
  Info info = InfoOf(id);
  return info ? SInt16((**info).bar.bottom - (**info).bar.top) : SInt16(0);
}

SInt16 WMBMGetMenuBarRect(unsigned long id, Rect* rect) {
  Info info = InfoOf(id);
  if (!info || !rect) return 0;
  *rect = (**info).bar;
  return 1;
}

SInt16 WMBMGetMenuTitleRect(unsigned long id, MenuRef menu, Rect* rect) {
  Info info = InfoOf(id);
  // Null is kept out here too, as it would find the trailing node. The edges reported are the
  // layout's own, without the hit margin.
  Node node = info && menu ? FindTheMenu(info, menu) : nullptr;
  if (!node || !rect) return 0;
  *rect = Rect{(**info).bar.top, (**node).left, (**info).bar.bottom, (**node).right};
  return 1;
}

void WMBMDrawWindowMenuBar(unsigned long id) {
  Info info = InfoOf(id);
  if (!info) return;
  BarPort port(info);
  RefreshWidth(info);
  DrawBar(info);
}

// Takes the point in the window's local coordinates and returns the last pop-up's result, with the
// menu ID in the high word and the item in the low word, or 0 for no choice. A call made while
// another selection runs also returns 0. Each menu opened overwrites the choice of the one before.
long WMBMDoWindowMenuSelect(unsigned long id, Point where) {
  Info info = InfoOf(id);
  if (!info || gSelection.bar) return 0;
  BarPort port(info);
  RefreshWidth(info);
  gSelection = Selection{info, NewEventLoopTimerUPP(CheckForMenuRectChangeTimer), nullptr, 0};
  SetCurrentByPosition(info, where.h);
  long choice = 0;
  bool changed = true;
  while (changed && gSelection.bar) {
    changed = DoMenuSelection(info, &choice);
    if (!gSelection.bar) break;
    SetPortWindowPort((**info).window);
    DrawBorder(info);
  }
  // Released after the loop, when DoMenuSelection has already removed the timer that calls through
  // it.
  DisposeEventLoopTimerUPP(gSelection.timerProc);
  if (gSelection.bar) DrawBorder(info);
  gSelection = Selection{};
  return choice;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog's window: its own items, the custom area's negotiation and
// the layout that follows the custom area's size.
#include "NavigationInternals.h"

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Menus.h>
#include <toolbox/QDOffscreen.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Builds the dialog from an item list assembled in memory, then works out all positions in code
// from a top coordinate that runs down the window. MakeDialog has to run first: it sets
// ctx->dialog, which the other entry points read, and its first Layout gives ctx->customRect the
// top-left corner that the negotiation keeps. NegotiateCustomArea and Resize then change the size
// in customRect, limit it through Offer and finish in Layout. Layout derives the window's width
// and height from that rectangle and rebuilds the browser's list, so a new size takes effect
// through it.
constexpr SInt16 kMargin = 12;
constexpr SInt16 kGap = 8;
// Window width including both margins, so the custom area is at least 460 - 2 * 12 = 436 wide once
// Offer has limited it.
constexpr SInt16 kMinContentWidth = 460;
constexpr SInt16 kButtonWidth = 80;
constexpr SInt16 kButtonHeight = 20;
constexpr SInt16 kBrowserHeight = 180;  // ten rows
constexpr SInt16 kFieldHeight = 16;
constexpr SInt16 kLabelWidth = 64;
constexpr SInt16 kShowWidth = 260;
// Ends the negotiation with a caller that keeps changing its request and so never meets either
// settling test.
constexpr int kNegotiationRounds = 10;
constexpr MenuID kShowMenuID = -20000;

// Turns a Pascal string (length byte, then text) into a std::string; a null pointer or a zero
// length gives the fallback.
std::string Text(ConstStr255Param s, const char* fallback) {
  return s && s[0] ? std::string(reinterpret_cast<const char*>(s + 1), s[0]) : std::string(fallback);
}

// Item list images are big-endian whatever the host's byte order, so words are not appended as
// they lie in memory.
void PutWord(std::string* b, SInt16 v) {
  char w[2];
  be::Put16(w, UInt16(v));
  b->append(w, 2);
}

// One item of a 'DITL' image; the layout places it later.
void PutItem(std::string* b, DialogItemType type, const std::string& text) {
  // Four bytes hold the place of the item's handle and four zero words its rectangle. The length
  // must fit one byte, which holds for the callers here: they pass short literals or text from a
  // Str255.
  b->append(4, '\0');
  for (int i = 0; i < 4; ++i) PutWord(b, 0);
  b->push_back(char(type));
  b->push_back(char(text.size()));
  b->append(text);
  // Each item starts at an even offset. "Up" takes 4 + 8 + 1 + 1 + 2 = 16 bytes and needs no
  // padding; a three-letter text would take 17 and gets one more.
  if (text.size() & 1) b->push_back('\0');
}

// Moves item n by setting the item's rectangle and its control's bounds together, so that both
// agree. The type is read first because SetDialogItem wants it back. An item for which no control
// is found is left as it was.
void Place(DialogRef d, DialogItemIndex n, const Rect& r) {
  DialogItemType type;
  Handle h;
  Rect old;
  GetDialogItem(d, n, &type, &h, &old);
  ControlRef c = nullptr;
  if (GetDialogItemAsControl(d, n, &c) == noErr) {
    SetDialogItem(d, n, type, reinterpret_cast<Handle>(c), &r);
    SetControlBounds(c, &r);
  }
}

void SetVisible(DialogRef d, DialogItemIndex n, bool visible) {
  if (visible) {
    ShowDialogItem(d, n);
  } else {
    HideDialogItem(d, n);
  }
}

bool HasShowPopup(NavContext ctx) { return ctx->kind == nav::Kind::kOpen && !ctx->showItems.empty(); }

// The width follows the custom area: 469 wide gives 469 + 24 = 493, while an empty one gives the
// minimum of 460. The sum is made in int before it is narrowed.
SInt16 ContentWidth(NavContext ctx) {
  return SInt16(std::max<int>(kMinContentWidth, ctx->customRect.right - ctx->customRect.left + 2 * kMargin));
}

// Places every item of the dialog for the custom area's size and sizes the
// window to hold them; the custom area's top-left follows the rows above it.
void Layout(NavContext ctx) {
  DialogRef d = ctx->dialog;
  const SInt16 width = ContentWidth(ctx);
  const SInt16 right = SInt16(width - kMargin);
  Place(d, nav::kItemUp, Rect{kMargin, kMargin, SInt16(kMargin + kButtonHeight), SInt16(kMargin + 48)});
  Place(d, nav::kItemLocation, Rect{SInt16(kMargin + 2), SInt16(kMargin + 56), SInt16(kMargin + 2 + kFieldHeight), right});
  // First row below the Up button: 12 + 20 + 8 = 40. The browser then covers 40 to 220 and the
  // next row starts at 228.
  SInt16 top = SInt16(kMargin + kButtonHeight + kGap);
  Place(d, nav::kItemBrowser,
        Rect{top, kMargin, SInt16(top + kBrowserHeight), SInt16(right - (kListScrollBarWidth - 1))});
  // The browser's right edge stopped short of the margin to leave room for the scroll bar beside
  // it.
  top = SInt16(top + kBrowserHeight + kGap);
  const bool show = HasShowPopup(ctx), name = ctx->kind == nav::Kind::kSave;
  Place(d, nav::kItemShow, Rect{top, kMargin, SInt16(top + kButtonHeight), SInt16(kMargin + kShowWidth)});
  // Hidden rows are placed too but do not advance top, so they leave no hole. From 228 the next
  // row starts at 256 with the pop-up, at 254 with the name field and at 228 with neither; the
  // dialog's kind rules out both at once.
  if (show) top = SInt16(top + kButtonHeight + kGap);
  Place(d, nav::kItemNameLabel, Rect{SInt16(top + 1), kMargin, SInt16(top + 1 + kFieldHeight), SInt16(kMargin + kLabelWidth)});
  Place(d, nav::kItemName, Rect{top, SInt16(kMargin + kLabelWidth + 4), SInt16(top + kFieldHeight + 2), right});
  if (name) top = SInt16(top + kFieldHeight + 2 + kGap);
  SetVisible(d, nav::kItemShow, show);
  SetVisible(d, nav::kItemNameLabel, name);
  SetVisible(d, nav::kItemName, name);
  // The custom area keeps its size and moves below the rows above it.
  OffsetRect(&ctx->customRect, SInt16(kMargin - ctx->customRect.left), SInt16(top - ctx->customRect.top));
  Place(d, nav::kItemCustomArea, ctx->customRect);
  // An area without height adds no gap, so the buttons move up to the row above.
  if (ctx->customRect.bottom > ctx->customRect.top) top = SInt16(ctx->customRect.bottom + kGap);
  const SInt16 buttons = SInt16(top + 4);
  Place(d, nav::kItemDefault, Rect{buttons, SInt16(right - kButtonWidth), SInt16(buttons + kButtonHeight), right});
  Place(d, nav::kItemCancel,
        Rect{buttons, SInt16(right - 2 * kButtonWidth - kMargin), SInt16(buttons + kButtonHeight),
             SInt16(right - kButtonWidth - kMargin)});
  SizeWindow(GetDialogWindow(d), width, SInt16(buttons + kButtonHeight + kMargin), true);
  // The list is made for the browser item's rectangle, so it has to be rebuilt after that item has
  // been placed.
  nav::DisposeList(ctx);
  nav::MakeList(ctx);
}

// Centres the window across the main screen and leaves a third of the spare height above it, at
// least 40. On a 1920 by 1080 screen a 460 by 264 window goes to 730, 272. The window's size must
// be final before this runs.
void Centre(WindowRef window) {
  Rect port;
  GetWindowPortBounds(window, &port);
  const Rect screen = (*GetMainDevice())->gdRect;
  const SInt16 width = SInt16(port.right - port.left), height = SInt16(port.bottom - port.top);
  MoveWindow(window, SInt16(screen.left + std::max(0, (screen.right - screen.left - width) / 2)),
             SInt16(screen.top + std::max(40, (screen.bottom - screen.top - height) / 3)), false);
}

// What the dialog can give for a request: never narrower than its own rows,
// never larger than the limits, never inverted.
Rect Offer(const Rect& asked) {
  Rect r = asked;
  // Both limits count from the fixed top-left corner, so a right or bottom of 0, as in the first
  // proposal, is raised as well. A request of 300 by 40 becomes 436 by 40, and 2000 by 900 becomes
  // 800 by 400.
  const SInt16 minRight = SInt16(r.left + kMinContentWidth - 2 * kMargin);
  r.right = std::clamp<SInt16>(r.right, minRight, SInt16(r.left + kNavMaxCustomWidth));
  r.bottom = std::clamp<SInt16>(r.bottom, r.top, SInt16(r.top + kNavMaxCustomHeight));
  return r;
}

// Comparing bytes works because a Rect is four 16-bit integers with no padding between them.
bool SameRect(const Rect& a, const Rect& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

namespace nav {

DialogRef MakeDialog(NavContext ctx) {
  const NavDialogOptions& o = ctx->options;
  const char* action = ctx->kind == Kind::kSave ? "Save" : ctx->kind == Kind::kOpen ? "Open" : "Choose";
  std::string items;
  // An item list starts with its item count less one. The items below must keep the order of the
  // kItem constants, since an item's number is its position here.
  PutWord(&items, kItemCount - 1);
  PutItem(&items, kButtonDialogItem, Text(o.actionButtonLabel, action));
  PutItem(&items, kButtonDialogItem, Text(o.cancelButtonLabel, "Cancel"));
  PutItem(&items, kButtonDialogItem, "Up");
  PutItem(&items, DialogItemType(statText | itemDisable), "");
  PutItem(&items, userItem, "");
  // The explicit length keeps both null bytes; a plain literal would end at the first and leave
  // the item without its two-byte resource ID.
  PutItem(&items, kResourceControlDialogItem, std::string("\0\0", 2));
  PutItem(&items, DialogItemType(statText | itemDisable), "Save As:");
  PutItem(&items, kEditTextDialogItem, Text(o.savedFileName, ""));
  PutItem(&items, DialogItemType(userItem | itemDisable), "");
  Handle h = nullptr;
  if (PtrToHand(items.data(), &h, Size(items.size())) != noErr) return nullptr;
  const char* fallback = ctx->kind == Kind::kSave ? "Save" : ctx->kind == Kind::kOpen ? "Open" : "Choose a Folder";
  const std::string title = Text(o.windowTitle, fallback);
  Str255 t;
  t[0] = UInt8(std::min<size_t>(title.size(), 255));
  std::memcpy(t + 1, title.data(), t[0]);
  // A provisional size; Layout sets the real one before the window is centred.
  const Rect bounds{0, 0, 300, kMinContentWidth};
  DialogRef d = NewDialog(nullptr, &bounds, t, false, movableDBoxProc, kFirstWindowOfClass, false, 0, h);
  if (!d) return nullptr;
  // Set before the calls below, because BuildShowMenu and Layout find the dialog through ctx.
  ctx->dialog = d;
  // The Show pop-up: a pop-up button whose menu the dialog owns.
  const Rect none{0, 0, 20, kShowWidth};
  ControlRef show = NewControl(GetDialogWindow(d), &none, reinterpret_cast<ConstStr255Param>("\x05Show:"), true, 0, 0,
                               44, kControlPopupButtonProc, 0);
  if (show) {
    ControlRef placeholder = nullptr;
    // The item's first control is disposed of before the new pop-up takes its place, or it would
    // stay in the window with no item referring to it.
    if (GetDialogItemAsControl(d, kItemShow, &placeholder) == noErr) DisposeControl(placeholder);
    SetDialogItem(d, kItemShow, kResourceControlDialogItem, reinterpret_cast<Handle>(show), &none);
  }
  BuildShowMenu(ctx);
  const Rect browser{};
  SetDialogItem(d, kItemBrowser, userItem, reinterpret_cast<Handle>(DrawBrowserItem), &browser);
  SetDialogDefaultItem(d, kItemDefault);
  SetDialogCancelItem(d, kItemCancel);
  Layout(ctx);
  Centre(GetDialogWindow(d));
  return d;
}

void BuildShowMenu(NavContext ctx) {
  ControlRef show = nullptr;
  if (GetDialogItemAsControl(ctx->dialog, kItemShow, &show) != noErr || !show) return;
  // The menu is filled once, from showItems as they are at that time. A later call skips this and
  // just sets the choice back to the first item.
  if (!ctx->showMenu) {
    ctx->showMenu = NewMenu(kShowMenuID, reinterpret_cast<ConstStr255Param>("\0"));
    if (!ctx->showMenu) return;
    for (const NavMenuItemSpec& item : ctx->showItems) {
      // AppendMenu reads characters such as ; ( and / as commands, so a dummy item is added first
      // and SetMenuItemText then gives it the name literally.
      AppendMenu(ctx->showMenu, reinterpret_cast<ConstStr255Param>("\x01x"));
      SetMenuItemText(ctx->showMenu, CountMenuItems(ctx->showMenu), item.menuItemName);
    }
    MenuRef menu = ctx->showMenu;
    SetControlData(show, 0, kControlPopupButtonMenuHandleTag, sizeof menu, &menu);
  }
  SetControlValue(show, 1);
}

void NegotiateCustomArea(NavContext ctx) {
  Rect proposal = ctx->customRect;
  // The corner stays and the size is cleared, which tells the caller that nothing has been
  // proposed yet.
  proposal.right = proposal.bottom = 0;
  Rect lastAsked{};
  bool settled = false;
  for (int round = 0; round < kNegotiationRounds && !settled; ++round) {
    ctx->customRect = proposal;
    Notify(ctx, kNavCBCustomize);
    const Rect asked = ctx->customRect;
    // The first round cannot settle: a caller that leaves it alone has not yet seen a real offer.
    // A request for 300 by 40 is answered with 436 by 40, and leaving that unchanged in the second
    // round settles it.
    if (round > 0 && SameRect(asked, proposal)) {
      // Repeats count from the third round. A caller that writes 2000 by 900 each time is offered
      // 800 by 400 twice, then the loop stops.
      settled = true;
    } else if (round > 1 && SameRect(asked, lastAsked)) {
      settled = true;  // the caller insists on what cannot be given
    }
    lastAsked = asked;
    proposal = Offer(asked);
  }
  // The loop can end on a request that was never granted, so the limits are applied once more.
  ctx->customRect = Offer(ctx->customRect);
  // Without an event procedure nobody fills a custom area.
  if (!ctx->eventProc) {
    ctx->customRect.right = ctx->customRect.left;
    ctx->customRect.bottom = ctx->customRect.top;
  }
  Layout(ctx);
}

void Resize(NavContext ctx, SInt16 dh, SInt16 dv) {
  Rect r = ctx->customRect;
  r.right = SInt16(r.right + dh);
  // Shrinking stops at height zero. The browser's height is fixed, so dv changes the custom area
  // alone, while dh also widens the browser through Layout.
  r.bottom = SInt16(std::max<int>(r.top, r.bottom + dv));
  ctx->customRect = Offer(r);
  Layout(ctx);
  DrawDialog(ctx->dialog);
  // Sent last, so the caller sees customRect already limited and in its new place: 469 wide and dh
  // of 60 gives 529.
  Notify(ctx, kNavCBAdjustRect);
}

Rect ItemBounds(NavContext ctx, DialogItemIndex item) {
  Rect r{};
  ControlRef c = nullptr;
  // GetControlBounds returns the pointer it was given, so this copies r after it has been filled.
  if (GetDialogItemAsControl(ctx->dialog, item, &c) == noErr) return *GetControlBounds(c, &r);
  DialogItemType type;
  Handle h;
  GetDialogItem(ctx->dialog, item, &type, &h, &r);
  return r;
}

}  // namespace nav

// SPDX-License-Identifier: GPL-3.0-or-later
// Menus as item lists, the 'MENU' resource codec and the menu list.
#include "MenuInternals.h"

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Menus.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <new>
#include <set>
#include <string>
#include <vector>

// Keeps each menu as a heap record with a title and a vector of item records, made by NewMenu,
// directly or through GetMenu, and freed by DisposeMenu. Live menus are held in one set, and calls
// that take a reference check it there first, so a null or disposed one gives an empty answer or
// an error. Two separate lists say which menus are installed; InsertMenu and DeleteMenu change
// those lists, not the menu's lifetime. Changes that show in the bar raise a counter.
struct MenuItemRecord {
  std::string text;
  bool enabled = true;
  UInt8 mark = 0;
  UInt8 keyEquivalent = 0;
  // TBIsMenuItemKey compares this exactly. GetMenu does not read it from the resource, so it keeps
  // this default until SetMenuItemModifiers is called.
  UInt8 keyModifiers = kMenuNoModifiers;
  UInt8 icon = 0;
  Style style = normal;
  // 0 means no command: MenuSelect then returns the choice to its caller instead of sending an
  // event.
  MenuCommand command = 0;
};

struct OpaqueMenuRef {
  MenuID id = 0;
  std::string title;
  // Kept apart from the items' own flags, so disabling a menu and enabling it again brings back
  // the same mix of enabled and disabled items.
  bool enabled = true;
  std::vector<MenuItemRecord> items;
};

namespace {

std::set<MenuRef>& LiveMenus() {
  static std::set<MenuRef> menus;
  return menus;
}

// The installed menus: the menu-bar menus in order, then the hierarchical
// and pop-up menus.
struct MenuList {
  std::vector<MenuRef> bar;
  std::vector<MenuRef> hierarchical;
};
MenuList& Installed() {
  static MenuList list;
  return list;
}

// Unsigned, so it wraps round to 0: compare two readings for difference, not for order.
UInt32 gMenuBarChanges = 0;

bool InBar(MenuRef menu) {
  const std::vector<MenuRef>& bar = Installed().bar;
  return std::find(bar.begin(), bar.end(), menu) != bar.end();
}

// A menu's own enabling, noted as a change of the bar when it shows there.
void SetMenuEnabled(MenuRef menu, bool enabled) {
  if (!IsValidMenu(menu) || menu->enabled == enabled) return;
  menu->enabled = enabled;
  if (InBar(menu)) TBNoteMenuBarChange();
}

MenuItemRecord* ItemOf(MenuRef menu, MenuItemIndex item) {
  // Items count from 1, so item 1 is index 0, and 0, which stands for the whole menu in the
  // enabling calls, gives null. The result points into the vector and must not be kept across an
  // insertion or deletion.
  if (!IsValidMenu(menu) || item < 1 || item > menu->items.size()) return nullptr;
  return &menu->items[item - 1];
}

std::string FromPascal(ConstStr255Param s) {
  return s ? std::string(reinterpret_cast<const char*>(s + 1), s[0]) : std::string();
}

void ToPascal(const std::string& text, Str255 out) {
  size_t n = std::min<size_t>(text.size(), 255);
  out[0] = UInt8(n);
  std::copy_n(text.data(), n, reinterpret_cast<char*>(out + 1));
}

Style StyleOfLetter(char c) {
  switch (c) {
    case 'B': return bold;
    case 'I': return italic;
    case 'U': return underline;
    case 'O': return outline;
    case 'S': return shadow;
    default: return normal;
  }
}

// Splits metacharacter text into item records (see AppendMenu).
std::vector<MenuItemRecord> ParseItems(ConstStr255Param data) {
  // For example, "Open/O;(-;Quit" gives Open with the key O, a disabled separator and an enabled
  // Quit.
  std::vector<MenuItemRecord> items;
  if (!data) return items;
  MenuItemRecord current;
  auto finish = [&] {
    // Text is what makes an item: an empty stretch, as between two semicolons, adds none, and any
    // mark, key or style set in it is dropped.
    if (!current.text.empty()) {
      if (current.text[0] == '-') current.enabled = false;
      items.push_back(current);
    }
    current = MenuItemRecord();
  };
  const UInt8* p = data + 1;
  const UInt8* end = p + data[0];
  while (p < end) {
    char c = char(*p++);
    // A metacharacter that ends the string has no argument and is dropped, rather than reading
    // past the end.
    bool hasArgument = p < end;
    switch (c) {
      case ';':
      case '\r':
        finish();
        break;
      case '(':
        current.enabled = false;
        break;
      case '!':
        if (hasArgument) current.mark = *p++;
        break;
      case '/':
        if (hasArgument) current.keyEquivalent = *p++;
        break;
      case '<':
        if (hasArgument) current.style |= StyleOfLetter(char(*p++));
        break;
      case '^':
        // The digit becomes a number: '1' gives icon 1, which the pop-up code fetches as colour
        // icon 257.
        if (hasArgument) current.icon = UInt8(*p++ - '0');
        break;
      default:
        current.text.push_back(c);
        break;
    }
  }
  finish();
  return items;
}

void RemoveFromList(std::vector<MenuRef>& list, MenuRef menu) {
  list.erase(std::remove(list.begin(), list.end(), menu), list.end());
}

}  // namespace

// ---- Menus ----------------------------------------------------------------

MenuRef NewMenu(MenuID menuID, ConstStr255Param menuTitle) {
  auto* menu = new (std::nothrow) OpaqueMenuRef;
  if (!menu) return nullptr;
  menu->id = menuID;
  menu->title = FromPascal(menuTitle);
  LiveMenus().insert(menu);
  return menu;
}

// Each successful call builds a new menu, not yet installed, which the caller must dispose. The
// menu is made only after the items are read and the reader is still good, so bad data leaves
// nothing to clean up.
MenuRef GetMenu(SInt16 resourceID) {
  Handle h = GetResource(FourCC("MENU"), resourceID);
  if (!h || !*h) return nullptr;
  be::Reader in(*h, size_t(GetHandleSize(h)));
  MenuID id = in.S16();
  in.Take(6);  // width, height, definition ID: computed or built in here
  in.Take(2);
  UInt32 enableFlags = in.U32();
  Str255 title;
  title[0] = in.U8();
  in.Bytes(title + 1, title[0]);
  std::vector<MenuItemRecord> items;
  for (;;) {
    UInt8 length = in.U8();
    if (!in.ok() || length == 0) break;
    MenuItemRecord item;
    item.text.resize(length);
    in.Bytes(item.text.data(), length);
    item.icon = in.U8();
    item.keyEquivalent = in.U8();
    item.mark = in.U8();
    item.style = in.U8();
    size_t number = items.size() + 1;
    // Bit 0 of the flags is the menu itself, bits 1 to 31 its items: 0xFFFFFFFB has bit 2 clear,
    // so only item 2 starts disabled. Later items have no bit and start enabled; testing for them
    // first also keeps the shift below 32.
    item.enabled = number > 31 || (enableFlags >> number) & 1;
    items.push_back(item);
  }
  if (!in.ok()) return nullptr;
  MenuRef menu = NewMenu(id, title);
  if (!menu) return nullptr;
  menu->enabled = enableFlags & 1;
  menu->items = std::move(items);
  return menu;
}

void DisposeMenu(MenuRef theMenu) {
  if (!IsValidMenu(theMenu)) return;
  // Must be asked before the removal, while the menu is still in the bar. Both lists must drop the
  // menu before it is freed, since GetMenuHandle follows their pointers unchecked.
  if (InBar(theMenu)) TBNoteMenuBarChange();
  RemoveFromList(Installed().bar, theMenu);
  RemoveFromList(Installed().hierarchical, theMenu);
  LiveMenus().erase(theMenu);
  delete theMenu;
}

// Looks the pointer up without following it, so a reference already disposed can be asked about.
bool IsValidMenu(MenuRef theMenu) { return theMenu && LiveMenus().count(theMenu) != 0; }

MenuID GetMenuID(MenuRef menu) { return IsValidMenu(menu) ? menu->id : 0; }

void GetMenuTitle(MenuRef menu, Str255 title) { ToPascal(IsValidMenu(menu) ? menu->title : std::string(), title); }

// ---- Items ----------------------------------------------------------------

void AppendMenu(MenuRef menu, ConstStr255Param data) {
  if (!IsValidMenu(menu)) return;
  for (MenuItemRecord& item : ParseItems(data)) menu->items.push_back(std::move(item));
}

void InsertMenuItem(MenuRef theMenu, ConstStr255Param itemString, MenuItemIndex afterItem) {
  if (!IsValidMenu(theMenu)) return;
  std::vector<MenuItemRecord> items = ParseItems(itemString);
  // 0 inserts at the front and a number past the end appends. With three items, afterItem 1 makes
  // the first new item number 2 and moves the old items 2 and 3 down.
  size_t at = std::min<size_t>(afterItem, theMenu->items.size());
  theMenu->items.insert(theMenu->items.begin() + long(at), items.begin(), items.end());
}

void DeleteMenuItem(MenuRef theMenu, MenuItemIndex item) {
  if (ItemOf(theMenu, item)) theMenu->items.erase(theMenu->items.begin() + long(item - 1));
}

UInt16 CountMenuItems(MenuRef theMenu) {
  return IsValidMenu(theMenu) ? UInt16(theMenu->items.size()) : 0;
}

void GetMenuItemText(MenuRef theMenu, MenuItemIndex item, Str255 itemString) {
  const MenuItemRecord* record = ItemOf(theMenu, item);
  ToPascal(record ? record->text : std::string(), itemString);
}

void SetMenuItemText(MenuRef theMenu, MenuItemIndex item, ConstStr255Param itemString) {
  // The text is taken literally, unlike in AppendMenu: a '/' or ';' stays in it, and the mark, key
  // and enabling are unchanged.
  if (MenuItemRecord* record = ItemOf(theMenu, item)) record->text = FromPascal(itemString);
}

void CheckMenuItem(MenuRef theMenu, MenuItemIndex item, Boolean checked) {
  SetItemMark(theMenu, item, checked ? checkMark : noMark);
}

void SetItemMark(MenuRef theMenu, MenuItemIndex item, CharParameter markChar) {
  if (MenuItemRecord* record = ItemOf(theMenu, item)) record->mark = UInt8(markChar);
}

void GetItemMark(MenuRef theMenu, MenuItemIndex item, CharParameter* markChar) {
  const MenuItemRecord* record = ItemOf(theMenu, item);
  if (markChar) *markChar = record ? CharParameter(record->mark) : CharParameter(noMark);
}

void SetItemCmd(MenuRef theMenu, MenuItemIndex item, CharParameter cmdChar) {
  if (MenuItemRecord* record = ItemOf(theMenu, item)) record->keyEquivalent = UInt8(cmdChar);
}

void GetItemCmd(MenuRef theMenu, MenuItemIndex item, CharParameter* cmdChar) {
  const MenuItemRecord* record = ItemOf(theMenu, item);
  if (cmdChar) *cmdChar = record ? CharParameter(record->keyEquivalent) : CharParameter(0);
}

OSErr SetMenuItemModifiers(MenuRef inMenu, MenuItemIndex inItem, UInt8 inModifiers) {
  if (!IsValidMenu(inMenu)) return paramErr;
  MenuItemRecord* record = ItemOf(inMenu, inItem);
  if (!record) return menuItemNotFoundErr;
  record->keyModifiers = inModifiers;
  return noErr;
}

OSErr GetMenuItemModifiers(MenuRef inMenu, MenuItemIndex inItem, UInt8* outModifiers) {
  if (!IsValidMenu(inMenu) || !outModifiers) return paramErr;
  const MenuItemRecord* record = ItemOf(inMenu, inItem);
  if (!record) return menuItemNotFoundErr;
  *outModifiers = record->keyModifiers;
  return noErr;
}

bool TBIsMenuItemKey(MenuRef menu, MenuItemIndex item, UInt8 charCode, EventModifiers modifiers) {
  const MenuItemRecord* record = ItemOf(menu, item);
  if (!record || !record->keyEquivalent || !(modifiers & cmdKey)) return false;
  // The held modifiers must match the item's exactly, while letter case is ignored: an item with
  // key S and the shift modifier answers to command-shift-s but not to command-s.
  UInt8 held = kMenuNoModifiers;
  if (modifiers & shiftKey) held |= kMenuShiftModifier;
  if (modifiers & optionKey) held |= kMenuOptionModifier;
  if (modifiers & controlKey) held |= kMenuControlModifier;
  const auto upper = [](UInt8 c) { return c >= 'a' && c <= 'z' ? UInt8(c - 'a' + 'A') : c; };
  return held == record->keyModifiers && upper(charCode) == upper(record->keyEquivalent);
}

void GetItemIcon(MenuRef theMenu, MenuItemIndex item, SInt16* iconIndex) {
  const MenuItemRecord* record = ItemOf(theMenu, item);
  if (iconIndex) *iconIndex = record ? SInt16(record->icon) : SInt16(0);
}

void EnableMenuItem(MenuRef theMenu, MenuItemIndex item) {
  if (item == 0) SetMenuEnabled(theMenu, true);
  if (MenuItemRecord* record = ItemOf(theMenu, item)) record->enabled = true;
}

void DisableMenuItem(MenuRef theMenu, MenuItemIndex item) {
  if (item == 0) SetMenuEnabled(theMenu, false);
  if (MenuItemRecord* record = ItemOf(theMenu, item)) record->enabled = false;
}

bool IsMenuItemEnabled(MenuRef menu, MenuItemIndex item) {
  if (!IsValidMenu(menu) || !menu->enabled) return false;
  if (item == 0) return true;
  const MenuItemRecord* record = ItemOf(menu, item);
  return record && record->enabled;
}

bool TBIsMenuSeparator(MenuRef menu, MenuItemIndex item) {
  const MenuItemRecord* record = ItemOf(menu, item);
  return record && record->text == "-";
}

OSErr SetMenuItemCommandID(MenuRef inMenu, MenuItemIndex inItem, MenuCommand inCommandID) {
  if (!IsValidMenu(inMenu)) return paramErr;
  MenuItemRecord* record = ItemOf(inMenu, inItem);
  if (!record) return menuItemNotFoundErr;
  record->command = inCommandID;
  return noErr;
}

// Null means every installed menu, in the bar or not. Only item flags change, so a disabled menu
// stays disabled, and no bar change is noted because the bar shows titles, not items.
void EnableMenuCommand(MenuRef inMenu, MenuCommand inCommandID) {
  auto enable = [inCommandID](MenuRef menu) {
    for (MenuItemRecord& item : menu->items)
      if (item.command == inCommandID) item.enabled = true;
  };
  if (inMenu) {
    if (IsValidMenu(inMenu)) enable(inMenu);
    return;
  }
  for (const auto* list : {&Installed().bar, &Installed().hierarchical})
    for (MenuRef menu : *list) enable(menu);
}

OSErr GetMenuItemCommandID(MenuRef inMenu, MenuItemIndex inItem, MenuCommand* outCommandID) {
  if (!IsValidMenu(inMenu) || !outCommandID) return paramErr;
  const MenuItemRecord* record = ItemOf(inMenu, inItem);
  if (!record) return menuItemNotFoundErr;
  *outCommandID = record->command;
  return noErr;
}

// ---- The menu list ----------------------------------------------------------

void InsertMenu(MenuRef theMenu, MenuID beforeID) {
  // An ID may be installed only once across both lists, because GetMenuHandle and DeleteMenu find
  // menus by ID alone.
  if (!IsValidMenu(theMenu) || GetMenuHandle(theMenu->id)) return;
  MenuList& list = Installed();
  if (beforeID == kInsertHierarchicalMenu) {
    list.hierarchical.push_back(theMenu);
    return;
  }
  // 0 appends, and so does an ID not found in the bar. With menus 1, 2 and 3, inserting 9 before 2
  // gives 1, 9, 2, 3.
  auto before = beforeID == 0 ? list.bar.end()
                              : std::find_if(list.bar.begin(), list.bar.end(), [&](MenuRef m) { return m->id == beforeID; });
  list.bar.insert(before, theMenu);
  TBNoteMenuBarChange();
}

// Uninstalls the menu without freeing it, so it stays valid and can be inserted again. An unknown
// ID gives null, which is in neither list, so nothing changes.
void DeleteMenu(MenuID menuID) {
  MenuRef menu = GetMenuHandle(menuID);
  if (InBar(menu)) TBNoteMenuBarChange();
  RemoveFromList(Installed().bar, menu);
  RemoveFromList(Installed().hierarchical, menu);
}

MenuRef GetMenuHandle(MenuID menuID) {
  for (const auto* list : {&Installed().bar, &Installed().hierarchical}) {
    for (MenuRef menu : *list) {
      if (menu->id == menuID) return menu;
    }
  }
  return nullptr;
}

const std::vector<MenuRef>& TBMenuBarMenus() { return Installed().bar; }

UInt32 TBMenuBarChanges() { return gMenuBarChanges; }
void TBNoteMenuBarChange() { ++gMenuBarChanges; }

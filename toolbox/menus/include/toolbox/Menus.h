// SPDX-License-Identifier: GPL-3.0-or-later
// Menu Manager: menus as lists of items, read from 'MENU' resources or built
// by call, the application's list of menus, and pop-up menus tracked with
// the mouse.
//
// A menu is an object of this manager (MenuRef); every call checks it and
// ignores an unknown or disposed menu (results: 0, null or paramErr). Items
// are numbered from 1. Item texts are length-prefixed Mac Roman strings.
//
// The menu list holds the menus the application installed with InsertMenu:
// the menus of the menu bar and, behind them, the hierarchical and pop-up
// menus (beforeID kInsertHierarchicalMenu). GetMenuHandle finds a menu there
// by its ID. The titles of the menu-bar menus lie side by side along the top
// of the main screen and are drawn whenever the screen is composed.
//
// All calls belong to the main thread.
#pragma once

#include <toolbox/Events.h>
#include <toolbox/MacTypes.h>
#include <toolbox/QuickDraw.h>

// The same declarations as in CarbonEvents.h.
struct OpaqueMenuRef;
using MenuRef = OpaqueMenuRef*;
using MenuHandle = MenuRef;
using MenuItemIndex = UInt16;
using MenuCommand = UInt32;
using MenuID = SInt16;
using CharParameter = SInt16;

// Mark characters (GetItemMark, SetItemMark).
enum : CharParameter { noMark = 0, commandMark = 0x11, checkMark = 0x12, diamondMark = 0x13, appleMark = 0x14 };

// beforeID of InsertMenu for a hierarchical or pop-up menu.
enum : MenuID { kInsertHierarchicalMenu = -1 };

// ---- Menus ----------------------------------------------------------------

// An empty menu; null when memory is short.
MenuRef NewMenu(MenuID menuID, ConstStr255Param menuTitle);
// A new menu from the 'MENU' resource of that ID in the current resource
// chain. Layout (big-endian): menu ID, width, height, definition ID, 2
// filler bytes, 32-bit enable flags (bit 0 the whole menu, bit n item n;
// items beyond 31 start enabled), the title as a length-prefixed string,
// then per item its text (length-prefixed), icon, key equivalent, mark and
// style bytes, ended by an empty text. Null when the resource is missing
// (ResError says why) or ends inside a field.
MenuRef GetMenu(SInt16 resourceID);
// Removes the menu from the menu list and disposes of it.
void DisposeMenu(MenuRef theMenu);
bool IsValidMenu(MenuRef theMenu);
MenuID GetMenuID(MenuRef menu);
void GetMenuTitle(MenuRef menu, Str255 title);

// ---- Items ----------------------------------------------------------------

// Appends items described with the classic metacharacters: ';' (or a
// return) separates items, '(' disables the item, '!' followed by a
// character sets its mark, '/' followed by a character its key equivalent,
// '<' followed by B, I, U, O or S adds bold, italic, underline, outline or
// shadow, '^' followed by a digit its icon. An item text "-" (or one starting
// with '-') is a disabled separator line.
void AppendMenu(MenuRef menu, ConstStr255Param data);
// The same, inserted after item afterItem (0: at the top; past the last
// item: at the end).
void InsertMenuItem(MenuRef theMenu, ConstStr255Param itemString, MenuItemIndex afterItem);
// Removes the item; later items move up one place. An item that does not
// exist is ignored.
void DeleteMenuItem(MenuRef theMenu, MenuItemIndex item);
UInt16 CountMenuItems(MenuRef theMenu);
// The text as given, without metacharacters (an empty string for an item
// that does not exist).
void GetMenuItemText(MenuRef theMenu, MenuItemIndex item, Str255 itemString);
// Sets the text literally: metacharacters have no meaning here.
void SetMenuItemText(MenuRef theMenu, MenuItemIndex item, ConstStr255Param itemString);
void CheckMenuItem(MenuRef theMenu, MenuItemIndex item, Boolean checked);
void SetItemMark(MenuRef theMenu, MenuItemIndex item, CharParameter markChar);
void GetItemMark(MenuRef theMenu, MenuItemIndex item, CharParameter* markChar);
// The item's command key (0: none).
void SetItemCmd(MenuRef theMenu, MenuItemIndex item, CharParameter cmdChar);
void GetItemCmd(MenuRef theMenu, MenuItemIndex item, CharParameter* cmdChar);
// The keys held with Command for the item's command key (an item starts
// with none). The open menu shows them before the key: Control, Option,
// Shift, Command, in that order.
enum : UInt8 {
  kMenuNoModifiers = 0,
  kMenuShiftModifier = 1 << 0,
  kMenuOptionModifier = 1 << 1,
  kMenuControlModifier = 1 << 2,
};
// menuItemNotFoundErr for an item that does not exist.
OSErr SetMenuItemModifiers(MenuRef inMenu, MenuItemIndex inItem, UInt8 inModifiers);
OSErr GetMenuItemModifiers(MenuRef inMenu, MenuItemIndex inItem, UInt8* outModifiers);
// This port: whether a key typed with these modifiers (an event record's)
// is the item's command key: Command held, the character the item's key
// (a letter in either case) and Shift, Option and Control held exactly as
// the item's modifiers ask (Caps Lock and the mouse button do not count).
// Whether the item is enabled is the caller's question.
bool TBIsMenuItemKey(MenuRef menu, MenuItemIndex item, UInt8 charCode, EventModifiers modifiers);
// The item's icon number (0: none), from the icon byte of its 'MENU' item
// or the '^' of AppendMenu. An item with icon n shows colour icon 'cicn'
// 256 + n, read from the resource chain each time the menu is drawn (so a
// change to the icon's colour table shows at the next opening), left of
// its text; an icon that does not load is left out.
void GetItemIcon(MenuRef theMenu, MenuItemIndex item, SInt16* iconIndex);
// Item 0 is the whole menu: a disabled menu has all its items disabled.
void EnableMenuItem(MenuRef theMenu, MenuItemIndex item);
void DisableMenuItem(MenuRef theMenu, MenuItemIndex item);
bool IsMenuItemEnabled(MenuRef menu, MenuItemIndex item);
// menuItemNotFoundErr for an item that does not exist.
OSErr SetMenuItemCommandID(MenuRef inMenu, MenuItemIndex inItem, MenuCommand inCommandID);
OSErr GetMenuItemCommandID(MenuRef inMenu, MenuItemIndex inItem, MenuCommand* outCommandID);

// ---- The menu list ----------------------------------------------------------

// Installs the menu before the menu of ID beforeID (0 or an ID not in the
// list: at the end; kInsertHierarchicalMenu: among the hierarchical and
// pop-up menus). A menu whose ID is installed already is left where it is.
void InsertMenu(MenuRef theMenu, MenuID beforeID);
// Removes the menu of that ID from the list (the menu itself stays).
void DeleteMenu(MenuID menuID);
// The installed menu of that ID, or null.
MenuRef GetMenuHandle(MenuID menuID);

// ---- The menu bar -------------------------------------------------------------

// A menu list from the 'MBAR' resource of that ID (16-bit count, then the
// menu IDs, big-endian): every menu read from its 'MENU' resource. The
// handle holds a 16-bit count and the MenuRefs; null when a resource is
// missing or malformed (the menus read so far are disposed of).
Handle GetNewMBar(SInt16 menuBarID);
// A new menu list (as GetNewMBar makes) of the menus of the menu bar now;
// null when memory is short. The caller disposes of the handle.
Handle GetMenuBar();
// The list's menus become the menu bar, in order, replacing the menus of the
// bar before (which stay alive, out of the list). The caller keeps the handle.
void SetMenuBar(Handle menuList);
// Opens the menu whose title lies under the global point (in the menu bar)
// and follows the mouse as PopUpMenuSelect does, the title highlighted;
// Left and Right open the menu beside it. The highlight goes before the
// choice acts. An item with a command ID sends kEventCommandProcess (a
// HICommand from the menu) to the focused target first; when a handler takes
// it the result is 0. Otherwise menuID << 16 | item for an enabled item, 0
// for none.
long MenuSelect(Point startPt);
// Highlights the title of that menu (0: none).
void HiliteMenu(MenuID menuID);
MenuID TBGetHilitedMenu();  // this port: the highlighted title's menu, or 0
// Enables every item of the menu (null: of every installed menu) that
// carries the command.
void EnableMenuCommand(MenuRef inMenu, MenuCommand inCommandID);
// This port: the global rectangle of the menu's title in the menu bar
// (empty for a menu not in the bar).
void TBGetMenuTitleRect(MenuID menuID, Rect* titleRect);

// ---- Pop-up menus -----------------------------------------------------------

// The menu opens with item popUpItem's top-left at (left, top), global
// coordinates, moved down or up as needed to stay on the desktop, and
// follows the mouse (the queued mouse events, Events.h) until the button
// goes up. A menu opened with the button up, or whose button goes up outside
// it within 4 pixels of where it was pressed (a click on the title or button
// that opened it), stays open and follows the mouse until the next click.
// The result is menuID << 16 | item for an enabled item under the mouse
// where the button goes up, else 0. Items are kTBMenuItemHeight pixels high (an item's icon is
// centred in its row and cut to it; a separator right after another takes no row, so a run of
// separators shows as one line) and the menu is as wide as its widest item, text and icon,
// plus kTBMenuMargins pixels.
long PopUpMenuSelect(MenuRef menu, SInt16 top, SInt16 left, SInt16 popUpItem);
// The item the button went up on in the last menu followed (MenuSelect,
// PopUpMenuSelect), disabled items included: menuID << 16 | item, 0 when
// it went up outside the menu or was cancelled.
long MenuChoice();

// Layout of an open pop-up menu (this port), for tests and the driver.
enum : SInt16 { kTBMenuItemHeight = 16, kTBMenuMargins = 32 };
// Global rectangle of item in the menu PopUpMenuSelect opens with these
// arguments (an empty rectangle for an item that does not exist).
void TBGetPopUpMenuItemRect(MenuRef menu, SInt16 top, SInt16 left, SInt16 popUpItem, MenuItemIndex item,
                            Rect* itemRect);

// SPDX-License-Identifier: GPL-3.0-or-later
// A menu bar drawn inside a window, along its top edge or in a rectangle of
// it: menu titles in the look of the menu bar, each opening its menu as a
// pop-up below the title; sliding the mouse along the bar (or moving it
// there while a menu opened by a click is up) goes from menu to menu.
//
// A bar is identified by a handle to its record passed as a number; every
// call accepts only a handle of exactly the record's size and does nothing
// (or answers 0) for anything else. The bar's menus stay the caller's: the
// bar only lists them. Points and rectangles are in the window's local
// coordinates. All calls belong to the main thread.
#pragma once

#include <toolbox/MacTypes.h>
#include <toolbox/Menus.h>
#include <toolbox/Windows.h>
#include <utilkit/DList.h>

// Flags of a bar.
enum : UInt32 {
  kWMBMWhiteBackground = 0x1,
  kWMBMBlackText = 0x2,
  kWMBMTitleBackFromMenuColours = 0x10,  // menu colour tables: none here, so
  kWMBMTitleTextFromMenuColours = 0x20,  // these four change nothing
  kWMBMBarBackFromMenuColours = 0x40,
  kWMBMBarTextFromMenuColours = 0x80,
  kWMBMNoBorder = 0x100,         // no lines along the bar's bottom
  kWMBMWindowFont = 0x200,       // the window's text font instead of the one given
  kWMBMWindowSize = 0x400,       // the window's text size instead of the one given
  kWMBMSpansWindow = 0x800,      // at (0, 0) across the window, following its width
};

struct WMBMInfo {
  WindowRef window;
  SInt16 textFont;
  SInt16 textSize;
  DListID menus;  // MenuNode blocks, the last one without a menu
  Rect bar;
  UInt32 flags;
};

// One menu of a bar: its title's left and right edges. The list ends with a
// node without a menu that stands for the bar's empty rest.
struct MenuNode {
  KVsaNode link;
  MenuRef menu;
  SInt16 left;
  SInt16 right;
};

SInt16 WMBMInit();  // 1
void WMBMTerm();

// A bar in the window from the 'MBAR' resource menuBarID (0: none; its
// menus found among the installed menus or read and installed as
// hierarchical menus, a missing one left out). Without rect, or with
// kWMBMSpansWindow, the bar lies at (0, 0) across the window; otherwise it
// takes rect's top, left and right and the theme's menu-bar height, which
// rect's bottom is set to. 0 for a null window, a missing or damaged 'MBAR'
// resource, or no memory.
unsigned long WMBMNewWindowMenuBar(WindowRef window, SInt16 menuBarID, SInt16 font, SInt16 size, Rect* rect,
                                   long flags);
// Frees the bar (its menus stay).
void WMBMDisposeWindowMenuBar(unsigned long id);
// Adds menu (null: the menu of menuID, installed or read and installed)
// before the menu of beforeID, or at the end (0 or an ID not in the bar).
void WMBMInsertWindowMenu(unsigned long id, MenuRef menu, SInt16 menuID, SInt16 beforeID);
void WMBMRemoveWindowMenu(unsigned long id, MenuRef menu);
SInt16 WMBMGetWindowMenuBarHeight(unsigned long id);  // 0 for an invalid id
SInt16 WMBMGetMenuBarRect(unsigned long id, Rect* rect);  // 1, or 0
// Where the menu's title lies in the bar (a title widened by 4 pixels on
// each side is hit by a click): 1, or 0 for a menu not in the bar.
SInt16 WMBMGetMenuTitleRect(unsigned long id, MenuRef menu, Rect* rect);
void WMBMDrawWindowMenuBar(unsigned long id);
// Runs the menus from a press at `where` on the bar: menuID << 16 | item
// of the item chosen, 0 for none.
long WMBMDoWindowMenuSelect(unsigned long id, Point where);

// SPDX-License-Identifier: GPL-3.0-or-later
// The framework's menus: loaded from their 'MENU' resources into the
// hierarchical menu list (the menu bars inside the framework's windows and
// the pop-up controls show them, never the host's menu bar), their enabled
// and checked states set from the parameter block and the scanner's
// capabilities, and a menu choice carried out by calling the window,
// dialog or manager that owns the command (MenuOwners.h). Main thread only.
#pragma once

#include <toolbox/Events.h>
#include <toolbox/Menus.h>
#include <toolbox/Windows.h>

// One bit per optional item of the image-type menu (0x2 second, 0x8 fourth,
// 0x20 sixth item): clear when the item was deleted.
extern UInt32 gWMImageTypeMenuBitMask;

// build 1 loads and inserts every menu; build 0 refreshes the states of
// those inserted. Returns 0.
SInt16 InitT2Menu(unsigned char build);
// Removes every menu of the framework.
void TermT3Menu();
// Rebuilds the image-type menu from the scanner's capabilities; an old
// menu given is removed and released first and the mask reset.
void InitDepthMenu(MenuRef old, MenuRef);
// The framework's menu item whose key equivalent the key typed with Command
// is (either case, with exactly the Shift, Option and Control its
// modifiers ask for): menu << 16 | item; 0 for none or a disabled item.
long MenuEvent(const EventRecord* event);
// menu << 16 | item; 0 does nothing.
void HandleMenuChoice(long choice);
// Hides a shown floating window (remembering its place in the parameter
// block) or shows a hidden one (at its remembered place): slot 9 the
// information window, 7 the scan-job window.
void HandleHideShowWind(SInt16 slot, WindowRef window, SInt16 positionFlag, MenuRef viewMenu);
// Flips (toggle) and applies a preview overlay bit of the parameter block
// (0x1 tag windows, 0x2 markers), naming the view menu's item after it.
void HandleHideShowPreviewWindowItem(UInt32 bit, SInt16 toggle, SInt16 item, MenuRef menu);

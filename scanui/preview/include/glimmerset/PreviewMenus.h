// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's menus and buttons kept in step with the system: what is
// locked while the preview is busy, the Corrections and Help menus, the
// buttons' help tags and the job-selection call.
#pragma once

#include <toolbox/Controls.h>
#include <toolbox/MacTypes.h>

// Selects the job (mode 1 alone, 2 toggled) and tells the preview (message
// 128 with p). 1.
SInt16 WMPWHandleJobSelect(short mode, unsigned long job, short p);
// Busy (bit 1 an image view or Corrections in use, bit 2 a prescan) locks
// the context commands, the scanner menu and preference items 1, 8 (and 9
// with bit 2); idle (0) undoes exactly what the last busy call locked, and
// offers Templates only when the scanner has templates for the material. 1.
SInt16 WMPWHiliteMenuBarItems(short busy);
// State 1 activates the control, anything else deactivates it.
OSStatus myEnableControl(ControlRef control, short state);
// The preview window's tag-window list, or 0 without the window.
long GetPreviewWindowTagRef();
// The preview control of a help-tag id, or null for any other id.
ControlRef controlID2Handle(short id);
// Registers the help tags of the preview's controls ('ytmR' 16110).
OSErr InitPreviewWindowYellowTags();
// Rebuilds the Corrections menu for the current job's image type, the
// material and the tool mode (classic or LCH).
void UpdateCorrectionsMenu();
// Fills the Help menu with the help manager's menu entries, entries whose
// page is missing disabled; no help folder or no entries disable the menu.
void UpdateHelpMenu();

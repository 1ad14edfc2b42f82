// SPDX-License-Identifier: GPL-3.0-or-later
// What the negative scan settings window borrows from the settings window.
#pragma once

#include <toolbox/MacTypes.h>
#include <toolbox/Menus.h>

// The settings window's dialogs the preset commands use (the name dialog
// and the list of items to remove); until they are installed, adding and
// removing presets only beep.
struct NegScanSettingsDialogs {
  // Shows name as the proposal (at most maxLength characters) with the
  // user-interface string prompt; nonzero when confirmed (name then holds
  // the typed text, length-prefixed).
  SInt16 (*GetName)(unsigned char* name, SInt16 maxLength, long reference, SInt16 prompt);
  // Lists count items of the menu from first; clears the bit of each item
  // the user picks (32-bit big-endian words, most significant bit first) and
  // answers how many, 0 when cancelled.
  SInt16 (*RemoveItems)(MenuRef menu, SInt16 first, SInt16 count, char* bits);
  // True while the tool dialog or the film-table editor is open: clicks in
  // this window are then taken and dropped.
  bool (*OtherDialogOpen)();
};

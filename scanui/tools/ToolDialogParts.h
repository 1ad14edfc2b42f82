// SPDX-License-Identifier: GPL-3.0-or-later
// What the tool dialog's units share: parameter-block places, the time
// limit of waits on the preview window, and string look-ups.
#pragma once

#include <glimmerset/ToolDialog.h>
#include <glimmerset/ToolMessages.h>

#include <servicore/FolderUtils.h>
#include <servicore/UIStrings.h>

#include <algorithm>
#include <vector>

// Parameter-block places the dialog keeps.
enum : std::size_t {
  kAICLocationFlags = 16,  // bit 1: the dialog's location below is valid
  kAICDialogLeft = 38,
  kAICDialogTop = 40,
  kAICSelColorWord = 1096,
  kAICLCHResetFlags = 1092,
};
enum : SInt16 { kAICSettingsMenuID = 16521, kAICScreenMenuID = 16531, kAICHelpTags = 16530 };

// Bits of the parameter block's word 124.
enum : UInt16 { kThumbnailsHidden = 0x1, kPreviewFollows = 0x2 };

// A wait on the preview window's update thread gives up after this long
// (ten seconds) and goes on as if the thread had ended.
constexpr UInt32 kPreviewWaitTicks = 600;

// The whole content of the window asks to be drawn again.
inline void InvalWholeWindow(WindowRef window) {
  Rect port{};
  GetWindowPortBounds(window, &port);
  InvalWindowRect(window, &port);
}

// UI string n (list n / 100 x 100, item n % 100), length-prefixed.
inline ConstStringPtr UIString(SInt16 n) { return UISM_GetUIString(n, 0, nullptr, nullptr, 0); }
// Interface string n (item n of list 10000), length-prefixed.
inline ConstStringPtr InterfaceString(SInt16 n) { return GetUIString(n, 0, nullptr, nullptr); }

// SPDX-License-Identifier: GPL-3.0-or-later
// Small input utilities the window manager and the windows share: key and
// mouse tests, length-prefixed strings, menu-item searches, the preview's
// tool-button setter, scaling rounded to hundredths, and the job-size text
// and computation.
#pragma once

#include <toolbox/Controls.h>
#include <toolbox/Menus.h>

#include <cstddef>

struct UISB;

// 1 when the key (a virtual key code) is down in the keyboard map.
SInt16 IsPressed(UInt16 keyCode);
// 1 when the mouse (the current port's local coordinates) lies in the
// control's bounds.
SInt16 ButtonIsClicked(ControlRef control);
// 1 when the last menu choice (MenuChoice) has an item and is in this menu.
SInt16 IsValidMenuSelect(MenuRef menu);

// The string's characters and a terminating zero (out holds 256 bytes).
void MyPtoC(const unsigned char* source, char* out);
// Shortens the string to its leading decimal digits; 0 for null, else 1.
SInt16 GetFirstDigitsFromPString(unsigned char* text);
// The number the leading digits of the item's text make; 0 when the text
// does not start with a digit.
long MenuItemToInteger(MenuRef menu, SInt16 item);
// The first item from first to last whose number (MenuItemToInteger) is
// value, or whose text equals text exactly (case counts); 0 when none or
// the menu is null. first 0 means 1; last 0, or past the items, means the
// last item.
SInt16 IntegerToMenuItem(MenuRef menu, long value, SInt16 first, SInt16 last);
SInt16 TextToMenuItem(MenuRef menu, const unsigned char* text, SInt16 first, SInt16 last);
// Unchecks every item, checks item when it is not 0; answers the item count.
SInt16 ResetMenuCheckItem(MenuRef menu, SInt16 item);

// Sets a preview tool button on (on 1) or off: 134 auto focus, 139 frame,
// 140 zoom, 141 move, 142 dropper; other identifiers do nothing.
void MySetCtlValue(SInt16 controlId, unsigned char on);
// Copies the control's title into its text: 1, the error when the text
// cannot be set, 0 for a null control.
OSErr WMControlTitleToStaticText(ControlRef control);

// Scaling rounded to hundredths.
double RoundScaling(double scaling);

// Room for any job-size text: the number and the longest unit string.
constexpr std::size_t kJobSizeTextSize = 300;
// The job size in words: "---" for an unknown size (0x7FFFFFFF or -1),
// tenths of a gigabyte (of 104857 kilobytes) above 1 GB, tenths of a
// megabyte from 1025 kilobytes, kilobytes below, each followed by its unit
// (user-interface strings 181, 154 and 155); both tenths round up. The text
// is cut to fit outSize bytes with its terminator. Always 1.
SInt16 WMUIJobSizeToJobString(SInt32 kilobytes, char* out, std::size_t outSize);
// The job's output size from the frame engine, which is loaded with the
// job's settings for the question and with the current job's again after;
// the engine's answer, 0 without both arguments.
SInt16 SWUICalcJobSize(long* kilobytes, UISB** job);

// User-interface string n, copied out of the shared buffer.
void CopyUIString(SInt16 n, Str255 out);
// The current job's settings handle (owned by the job database); null
// without a current job.
Handle CurrentJobSettings();

// SPDX-License-Identifier: GPL-3.0-or-later
// The about dialog: the framework's about box, run modally until a click
// into it, and the same dialog without a modal loop as the start-up splash
// whose status line the start-up steps write. One exists at a time; main
// thread only.
#pragma once

#include <toolbox/MacTypes.h>

// 1 when the dialog is up (also when it already was), 0 when it could not
// be made (an error alert says so).
SInt16 OpenAboutDlg();
// Disposes of the dialog and closes its resource file; with none open, the
// error alert.
void CloseAboutDlg();
// Draws the whole dialog now (the splash is drawn while no event loop runs).
void UpdateAboutDlg();
// A status line: `text` when given (zero-terminated when isCString, else
// length-prefixed), else user-interface string `index`. 1 when it was set;
// 0 when no dialog is open or the string is missing (the line then stays).
SInt16 PutStringOnAboutDialog(SInt16 index, unsigned char* text, SInt16 isCString);
// The about box until a click into it: 1, or 0 when it could not be opened.
SInt16 acquireDoAbout();

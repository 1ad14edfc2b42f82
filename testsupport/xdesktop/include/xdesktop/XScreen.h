// SPDX-License-Identifier: GPL-3.0-or-later
// The X screen as the server holds it (kept apart from the toolbox's
// headers, whose names clash with X's).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reads the default screen of $DISPLAY: width, height and 0x00RRGGBB pixels
// row by row; false when no server answers.
bool GrabXScreen(int* width, int* height, std::vector<std::uint32_t>* pixels);
// The same of a part of it: from (*left, *top), *width by *height pixels,
// cut to the screen (the four then say what was read); false also when
// nothing of the part lies on it. A part costs far less than the screen.
bool GrabXArea(int* left, int* top, int* width, int* height, std::vector<std::uint32_t>* pixels);
// The default screen's size, without its pixels; false when no server answers.
bool XScreenSize(int* width, int* height);

// Whether a window manager has announced itself on the root window.
bool XWindowManagerRunning();

// The frame the window manager drew around client window `window` (left,
// right, top, bottom, as it announced them); false when it announced none.
bool XFrameExtents(unsigned long window, long extents[4]);

// Where the window's frame lies in the stacking order of the root's
// children (higher is nearer the front); -1 when it is not on the screen.
int XStackingPosition(unsigned long window);

// Where client window `window` lies on the root window (its content, the
// window manager's frame left out); false when it is not there.
bool XClientRect(unsigned long window, int* x, int* y, int* width, int* height);

// The window that has the keyboard focus; 0 when none has it (the focus
// is None or follows the pointer) or no server answers.
unsigned long XFocusWindow();

// Where the menu a program has open lies on the screen (its pop-up window,
// of the menu type, the frontmost when several show); false when none shows.
bool XMenuRect(int* x, int* y, int* width, int* height);

// The first client window shown on the screen whose whole title (its
// _NET_WM_NAME, else WM_NAME) is `title`; 0 when none is. Windows that go
// while the tree is walked are passed over.
unsigned long XFindWindow(const std::string& title);

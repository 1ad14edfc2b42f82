// SPDX-License-Identifier: GPL-3.0-or-later
// Where the windows show. Headless (the default, and always in test-driver
// sessions) they live only in memory and are composed onto the screens. On
// the desktop every visible window is a window of the desktop showing its
// content, framed and titled by the desktop's window manager: the screens
// are the monitors and global coordinates are desktop coordinates (the main
// monitor's top-left is (0, 0)). Dialogs and alerts open centred on the
// window they belong to and stay above it, floating windows are utility
// windows above the documents, windows placed by the program are kept in the
// work area of their monitor, and the menu bar is a strip at the top of the
// host's main window (its backmost document window) or, while there is
// none, a window of its own named after the program, whose menus open as
// pop-up windows. The real mouse, keyboard and wheel, and the window
// manager's moves, sizes, closes and focus changes become queued events; the
// event loop then sleeps in the desktop's wait instead of ending its waits.
//
// A program chooses with TBSetDisplay, or the environment does with
// SUITE_DISPLAY=sdl (headless otherwise), read when the library loads and
// acted on at the first wait.
//
// Keys: Ctrl is the command key, Alt the option key, the logo key the
// control key. On a high-density monitor a window is scaled by the
// monitor's density (in half steps from 1.5).
#pragma once

#include <toolbox/MacTypes.h>

struct OpaqueWindowPtr;
using WindowRef = OpaqueWindowPtr*;

enum TBDisplayKind : UInt32 { kTBDisplayHeadless = 0, kTBDisplayDesktop = 1 };

// Closes the open display and opens the one asked for; cDevErr (and
// headless) when no desktop can be reached, paramErr for an unknown kind.
OSStatus TBSetDisplay(TBDisplayKind kind);
TBDisplayKind TBGetDisplay();

// Whether the desktop went away under the windows (its server ended). The
// windows then live on headless, the program gets a Quit command
// (kHICommandQuit) as when its main window is closed, and what it keeps
// for the person can still be saved. The desktop is not opened again in
// that process.
bool TBDisplayLost();

// Asks for the program's windows to come forward, as when it is started
// again while it runs: at the next turn of the event loop the desktop
// shows the windows it had minimised and raises the window in front (the
// window manager may only mark it as wanting attention). Any thread may
// ask. Headless it does nothing.
void TBBringWindowsForward();

// The frame the desktop's window manager draws around a titled window, as
// insets beyond its content: the title bar's height (top), the borders'
// widths (left, right) and the bottom border's height, in the toolbox's
// pixels. A window manager may frame a window the person can resize (a
// grip along its bottom) otherwise than one of fixed size: the frame is
// the one the window shows, else one a shown window of its kind (resizable
// or not) showed, else a frame as large as desktops commonly draw. All 0
// headless, where a window's structure holds the frame the toolbox draws.
struct TBDesktopFrame {
  SInt16 top = 0, left = 0, bottom = 0, right = 0;
};
TBDesktopFrame TBGetDesktopFrame(WindowRef window);

// Where the screens show. Headless (the default, and always in test-driver
// sessions) they live only in memory. On the desktop each screen is a
// desktop window that shows the composed screen and turns the real mouse,
// keyboard, wheel, window close and focus into queued events; the event
// loop then sleeps in the desktop's wait instead of ending its waits.
//
// A program chooses with TBSetDisplay, or the environment does with
// SUITE_DISPLAY=sdl (headless otherwise), read when the library loads and
// acted on at the first wait.
//
// Keys: Ctrl is the command key, Alt the option key, the logo key the
// control key. Resizing a desktop window scales the screen in it.
#pragma once

#include <toolbox/MacTypes.h>

enum TBDisplayKind : UInt32 { kTBDisplayHeadless = 0, kTBDisplayDesktop = 1 };

// Closes the open display and opens the one asked for; cDevErr (and
// headless) when no desktop can be reached, paramErr for an unknown kind.
OSStatus TBSetDisplay(TBDisplayKind kind);
TBDisplayKind TBGetDisplay();

// SPDX-License-Identifier: GPL-3.0-or-later
// Small drawing and window functions shared by the windows of the system:
// text styles from one font table, colour tables for 1-, 4- and 8-bit
// images and tag colours, pixel-map descriptions of an IMAGEBUF, off-screen
// ports over a caller's pixels, bringing a window back onto a screen,
// resizing a list window in whole cells, screen sizes, cursors and colours.
//
// They work on the current port and device and belong to the main thread.
// Resources (the font table 't3FL' 500, cursors) are looked up in the open
// resource files first, then in Utilkit's own resource file,
// <prefix>/share/scanner-suite/Utilkit.rsrc (TBInstallPrefix()).
#pragma once

#include <pixelmill/ImageBuf.h>
#include <toolbox/Lists.h>
#include <toolbox/MacTypes.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Windows.h>

// ---- Text styles ------------------------------------------------------------

// The font table: 36-byte big-endian entries of a font name (length-prefixed,
// 32 bytes), the smallest text size allowed and a text mode (negative: the
// port's mode stays). Entry 0 serves most dialogs and panels, 1 to 3
// particular panels.
inline constexpr ResType kFontTableType = FourCC("t3FL");
inline constexpr SInt16 kFontTableID = 500;
inline constexpr Size kFontTableEntrySize = 36;

// Sets the current port's font from entry `entry`; with `size`, raises *size
// to the entry's smallest size and sets it; sets the entry's text mode unless
// it is negative. Nothing changes when the table or the entry is missing.
void UTIL_SetMyFont(SInt16 entry, SInt16* size);

// ---- Colour tables ----------------------------------------------------------

// Table modes: entries and colours (full is 0xFFFF).
enum : SInt16 {
  kCTabBlackWhite = 0,     // 2: black, white (also mode 1)
  kCTabGreyRamp = 2,       // 256: entry i is i × 256 in all components
  kCTabColorCube = 3,      // 216: red i mod 6, green (i mod 36) div 6, blue i div 36; level L is L × 0x3300
  kCTabDimmedGreyRamp = 5, // 256: ((i div 2) + 64) × 256
  kCTabDimmedCube = 6,     // 216: level L is ((L × 51) div 2 + 64) × 256
  kCTab4Bit = 7,           // 16: red, green, blue full for bits 0, 1, 2 of i
  kCTabWhiteBlack = 10,    // 2: white, black (also mode 11; a 256-entry block)
  kCTabTagColors = 14,     // 16: the tag and marker colours
};

// A new table filled for the mode (fresh seed, flags 0, each entry's value
// its index); null for a mode not listed above or when memory is short.
CTabHandle NewCTabHandle(SInt16 mode);
void DisposCTabHandle(CTabHandle table);
// Fills the table for the mode: 1, or 0 for a null table, an unknown mode or
// a block too small for the mode's entries.
SInt16 SetupColorTable(CTabHandle table, SInt16 mode);

// ---- Pixel maps ---------------------------------------------------------------

// Describes the buffer's pixels in place in the pixel map: plane 0, its row
// bytes, bounds (0, 0, height, width), 72 dpi, pixel-format code 32 and no
// colour table (a table the map referred to stays its owner's). Depths 1 and
// 8 are indexed, depth 24 in format 2 is 32-bit direct. Returns 0 with the
// map untouched for a null argument, depth 24 in another format, no plane 0,
// row bytes that are unresolved, above 0x3FFE or too few for the width, or a
// width or height beyond 16 bits; returns 0 after writing the common fields
// for any other depth. 1 when described.
SInt16 SetPixMap(PixMap* map, const IMAGEBUF* buf);
// A new pixel map described by SetPixMap; 8-bit maps get a grey ramp. Null
// when SetPixMap refuses the buffer or memory is short.
PixMapHandle GetPixMap(const IMAGEBUF* buf);
// Frees the map and its colour table; null is ignored.
void ReleasePixMap(PixMapHandle map);

// ---- Off-screen ports over a caller's pixels -------------------------------

// Status of a refused request.
enum : SInt16 { kOffscreenRefused = -1 };

// A new port over `pixels` (which stay the caller's) with its own graphics
// device, both for KDSPDisposeOffscreenBuffer. Depths 1 and 8 need a colour
// table, copied into the map; depth 24 is format 2 (32-bit pixels). Null and
// *status kOffscreenRefused for missing pixels, depth 8 in format 1 without a
// table, a depth other than 1, 4, 8 or 24 and any description SetPixMap
// refuses (so drawing never runs past the caller's memory, and depth 4,
// which SetPixMap cannot describe, is refused); null and the Memory Manager's
// or QuickDraw's error for a failed table copy or allocation. *status is 0
// on success. The current port stays current.
CGrafPtr KDSPNewOffscreenBuffer(Rect bounds, SInt16 depth, SInt16 format, SInt32 rowBytes, Ptr pixels,
                                CTabHandle table, GDHandle* device, SInt16* status);
// A graphics device for the pixel map (which stays the caller's): a colour
// table device with an inverse table at resolution 4 up to 8 bits, else a
// direct device; bounds from the map. The status of the allocations and of
// the inverse table, 0 on success; nothing is kept on failure.
OSErr CreateOffscreenGDevice(PixMapHandle pixMap, GDHandle* device);
// Disposes of the device and the port (and the map's colour table). When the
// port was current the front window's port becomes current, when the device
// was current the main device.
void KDSPDisposeOffscreenBuffer(CGrafPtr port, GDHandle device);

// ---- Windows and screens --------------------------------------------------------

// Moves a visible window whose title bar (for a window without one, the top
// 4 pixels of its frame) lies on no screen back onto the screen that takes
// the smallest move, without bringing it to the front.
void KDSPAdjustWindowOntoScreenArea(WindowRef window);
// The offset that brings r inside the screen; top and left take precedence,
// so a rectangle larger than the screen is aligned with its top-left. 1 when
// the offset is not zero; 0 (nothing written) for a null argument.
SInt16 FindRectOffset(const Rect* screen, const Rect* r, Point* offset);
// The cost of an offset: |h| + |v|, as a 16-bit value.
SInt16 EvalOffset(Point offset);

// Monitor choices.
enum : SInt16 { kMonitorMain = 1, kMonitorLargest = 2, kMonitorCurrent = 4 };
// The bounds of the main screen, of the largest screen (the first of equal
// ones) or of the current device; other choices leave *bounds unchanged.
// Always 1.
SInt16 UTGetMonitorSize(SInt16 choice, Rect* bounds);

// Draws three sides of an 11-pixel title-bar outline above r, in the current
// port, with the pen as it is.
void drawInfinityWindoidTitleBar(WindowRef window, const Rect* r);

// ---- List windows ------------------------------------------------------------------

// The record of a list-window resize, reachable through ghListGrowData while
// KDSPGrowMyListWindow runs (null otherwise). In-memory only.
struct ListGrowData {
  ListHandle list;
  UInt32 spare;
  Rect lastRect;       // the last snapped window rectangle
  SInt16 insetTop;     // between the window's port edges and the list's view
  SInt16 insetLeft;
  SInt16 insetBottom;
  SInt16 insetRight;
  SInt16 partialTop;   // pixels of partly shown cells at each side
  SInt16 partialLeft;
  SInt16 partialBottom;
  SInt16 partialRight;
  SInt16 cellHeight;
  SInt16 cellWidth;
  UInt32 flags;
};
using ListGrowDataHandle = ListGrowData**;
extern ListGrowDataHandle ghListGrowData;

// Set in ListGrowData::flags while KDSPGrowMyListWindow snaps (no outline).
inline constexpr UInt32 kListGrowNoOutline = 0x8000;
// The window-definition message that snaps a proposed rectangle.
inline constexpr SInt16 kListGrowMessage = 5;

// Lets the user resize the window from `start` (global) and snaps the size
// so that the list shows whole cells (the pixels of a partly shown cell at
// a side of the view stay as they are); `limits` gives the minimum rows (top),
// minimum columns (left), maximum rows (bottom) and maximum columns (right).
// The snapped size, height << 16 | width, or 0 when the size did not change
// or an argument is missing. The window is not resized here.
SInt32 KDSPGrowMyListWindow(WindowRef window, Point start, const Rect* limits, ListHandle list, UInt32 flags);
// Message kListGrowMessage snaps the rectangle that `param` points to with
// the resize in progress; other messages, and no resize in progress, do
// nothing. Returns 0.
long listGrowWDefProc(SInt16 variant, WindowRef window, SInt16 message, long param);

// ---- Cursors and colours --------------------------------------------------------

// Shows the watch cursor (cursor resource 4).
void KDSP_SetWatchCursor();
// Shows the 'CURS' resource `id`; nothing changes when it is missing.
void MySetCursor(SInt16 id);
// Foreground and background colours from 8-bit components (0 to 255), each
// times 256.
void MyForeColor(SInt16 red, SInt16 green, SInt16 blue);
void MyBackColor(SInt16 red, SInt16 green, SInt16 blue);

// SPDX-License-Identifier: GPL-3.0-or-later
// Off-screen graphics worlds: ports that own their pixels and a graphics
// device of their own. Pixels never move or purge here, so LockPixels always
// succeeds and the base address stays valid until the world is disposed of.
#pragma once

#include <toolbox/QuickDraw.h>

using GWorldFlags = UInt32;
enum : GWorldFlags {
  pixPurge = 1u << 0,  // accepted, without effect
  noNewDevice = 1u << 1,
  useTempMem = 1u << 2,  // accepted, without effect
  keepLocal = 1u << 3,   // accepted, without effect
  pixelsPurgeable = 1u << 6,  // accepted, without effect
  pixelsLocked = 1u << 7,     // accepted, without effect
};

// A world of boundsRect's size, whose port has boundsRect as its rectangle and
// the pixel map's bounds. pixelDepth 0 takes the depth of the deepest screen
// under boundsRect (global coordinates). Indexed depths use a copy of cTable,
// or the standard table of the depth when none is given. The pixels start
// cleared to 0 bytes. Unless noNewDevice is given, the world gets a device
// of its own that SetGWorld makes current with it; with noNewDevice it
// shares aGDevice (or the main device). Errors: paramErr for an empty
// rectangle or an unknown depth, cNoMemErr when a row would exceed 0x3FFE
// bytes, memFullErr.
OSErr NewGWorld(GWorldPtr* offscreenGWorld, SInt16 pixelDepth, const Rect* boundsRect, CTabHandle cTable,
                GDHandle aGDevice, GWorldFlags flags);
// The same over the caller's pixels (never freed by the world): pixelFormat
// is a depth (1, 2, 4, 8, 16, 32) or a pixel-format code, rowBytes at most
// 0x3FFE and at least what a row needs.
OSErr NewGWorldFromPtr(GWorldPtr* offscreenGWorld, UInt32 pixelFormat, const Rect* boundsRect,
                       CTabHandle cTable, GDHandle aGDevice, GWorldFlags flags, Ptr buffer, SInt32 rowBytes);
void DisposeGWorld(GWorldPtr offscreenGWorld);

void GetGWorld(CGrafPtr* port, GDHandle* gdh);
// Makes the port current, and with it the world's own device (a port without
// one makes gdh current when it is given).
void SetGWorld(CGrafPtr port, GDHandle gdh);
PixMapHandle GetGWorldPixMap(GWorldPtr offscreenGWorld);
GDHandle GetGWorldDevice(GWorldPtr offscreenGWorld);

bool LockPixels(PixMapHandle pm);
void UnlockPixels(PixMapHandle pm);

// SPDX-License-Identifier: GPL-3.0-or-later
// State shared by the QuickDraw units: the current port and device, the last
// error, the screens, and the glue that turns a port's state into drawing.
#pragma once

#include "Bands.h"
#include "Raster.h"

#include <toolbox/QuickDraw.h>

#include <vector>

namespace qd {

// CGrafPort::portFlags.
enum : UInt32 {
  kPortOffscreen = 1u << 0,   // an off-screen world (DisposeGWorld)
  kPortOwnsTable = 1u << 1,   // the pixel map's colour table was made for the port
  kPortAllocated = 1u << 2,   // the record itself was allocated by CreateNewPort
  kPortScreen = 1u << 3,      // the screen port of this layer
};

void SetError(OSErr err);

// The current port; the screen port when none was set or the current one
// was disposed of.
CGrafPtr CurrentPort();
bool IsKnownPort(CGrafPtr port);
// Fills a port record over the given pixel map record (which it takes over)
// with the defaults of a fresh port whose rectangle is the map's bounds.
OSErr InitPort(CGrafPtr port, PixMapHandle pm);
// Disposes of what a port record holds (not the record, not owned pixels).
void ReleasePort(CGrafPtr port);
std::vector<CGrafPtr> LivePorts();

// Screens (Devices.cpp); created on first use, disposed of at exit.
GDHandle MainDevice();
GDHandle CurrentDevice();
void SetCurrentDevice(GDHandle gd);
CGrafPtr ScreenPort();
// A new device record for a pixel map, not in the device list.
GDHandle MakeDevice(PixMapHandle pm);
// A new PixMap record describing pixels.
PixMapHandle MakePixMap(Ptr base, long rowBytes, const Rect& bounds, int depth, CTabHandle table);
// Disposes of a pixel map record and, when given, its colour table.
void FreePixMap(PixMapHandle pm, bool withTable);

// The port's pixels; false when it has none that can be drawn.
bool PortSurface(CGrafPtr port, Surface* s);
// Where drawing in the port may go: its visible and clip regions within its
// pixel map's bounds.
Bands PortClip(CGrafPtr port, const Surface& s);
// Draws a shape (local coordinates) in the port with an ink made for the
// port's surface.
template <typename MakeInkFn>
void DrawInPort(CGrafPtr port, const Bands& shape, MakeInkFn makeInk) {
  Surface s;
  if (shape.empty() || !PortSurface(port, &s)) return;
  Bands area = shape.Sect(PortClip(port, s));
  if (!area.empty()) FillBands(s, area, makeInk(s));
}

// Blends an anti-aliased mask (local coordinates) into the port within its
// clip.
void DrawCoverage(CGrafPtr port, const Coverage& mask);

// Inks of a port: the pen, the background, a given pattern copied, a colour
// pattern, and the complement of every pixel.
Ink PenInk(CGrafPtr port, const Surface& s);
Ink BackInk(CGrafPtr port, const Surface& s);
Ink PatternInk(CGrafPtr port, const Surface& s, const Pattern& pat);
Ink PixPatInk(CGrafPtr port, const Surface& s, PixPatHandle pp, SInt16 mode);
Ink InvertInk();

// Region recording (Regions.cpp): while the port records, lines and framed
// shapes go to its recording instead of its pixels.
bool IsRecording(CGrafPtr port);
void RecordShape(CGrafPtr port, const Bands& area);
void RecordLine(CGrafPtr port, int h0, int v0, int h1, int v1);
void DiscardRecording(CGrafPtr port);

// Picture recording (Pictures.cpp): while the port records a picture, the
// rectangle verbs and CopyBits into its pixels are recorded, not drawn.
// Each Record* returns true when it took the call.
enum class RectVerb : UInt8 { kFrame, kPaint, kErase, kInvert, kFill, kFillC };
// pat: the pattern of kFill; pp: the colour pattern of kFillC.
bool RecordRect(CGrafPtr port, RectVerb verb, const Rect* r, const Pattern* pat = nullptr,
                PixPatHandle pp = nullptr);
bool RecordBits(CGrafPtr port, const Surface& src, const Rect& srcRect, const Rect& dstRect, SInt16 mode,
                RgnHandle maskRgn);
void DiscardPicture(CGrafPtr port);

}  // namespace qd

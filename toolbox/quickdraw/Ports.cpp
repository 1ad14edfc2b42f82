// SPDX-License-Identifier: GPL-3.0-or-later
// Graphics ports: their life, the current port, origin, clipping, the port
// accessors and the last error.

#include "QDState.h"

#include <toolbox/Memory.h>
#include <toolbox/QDOffscreen.h>

#include <algorithm>
#include <unordered_set>

namespace qd {

namespace {

// Keeps a set of live ports, one current port and one last error, and checks port pointers against
// the set before the public calls touch a record. InitPort enters a port in the set once it is
// complete, and ReleasePort takes it out before disposing of what it holds. Local coordinates are
// tied to pixels by the pixel map's bounds and to global ones by globalOrigin, which the origin,
// move and conversion calls keep in step. Drawing of masks passes through PortSurface and
// PortClip.
OSErr gLastError = noErr;
CGrafPtr gCurrentPort = nullptr;

// A function-local static is built on first use, so the set is ready even if a port is made during
// another unit's static initialisation.
std::unordered_set<CGrafPtr>& Live() {
  static std::unordered_set<CGrafPtr> live;
  return live;
}

// Everything outside this is outside any 16-bit coordinate.
constexpr Rect kWideOpen{-32767, -32767, 32767, 32767};

void OffsetPoint(Point* p, int dh, int dv) {
  p->h = SInt16(p->h + dh);
  p->v = SInt16(p->v + dv);
}

void ForgetPort(CGrafPtr port) {
  Live().erase(port);
  if (gCurrentPort == port) gCurrentPort = nullptr;
}

}  // namespace

void SetError(OSErr err) { gLastError = err; }

// Compares the pointer's value without reading through it, so a pointer to a disposed port can be
// tested too.
bool IsKnownPort(CGrafPtr port) { return port && Live().count(port) != 0; }

// Hands out a copy, so a caller may release ports while walking the list.
std::vector<CGrafPtr> LivePorts() { return std::vector<CGrafPtr>(Live().begin(), Live().end()); }

CGrafPtr CurrentPort() { return IsKnownPort(gCurrentPort) ? gCurrentPort : ScreenPort(); }

// Takes over pm even on failure: it is stored before anything can fail, and ReleasePort then frees
// it, so the caller must not. The record is wiped first, which means portFlags have to be set
// after this call.
OSErr InitPort(CGrafPtr port, PixMapHandle pm) {
  *port = CGrafPort{};
  port->portPixMap = pm;
  port->portVersion = SInt16(0xC000);
  port->portRect = (**pm).bounds;
  port->visRgn = NewRgn();
  port->clipRgn = NewRgn();
  port->bkPixPat = NewPixPat();
  port->pnPixPat = NewPixPat();
  port->fillPixPat = NewPixPat();
  if (!port->visRgn || !port->clipRgn || !port->bkPixPat || !port->pnPixPat || !port->fillPixPat) {
    ReleasePort(port);
    return memFullErr;
  }
  RectRgn(port->visRgn, &port->portRect);
  // A fresh port clips nothing itself; visRgn and the pixel map's bounds do the limiting.
  RectRgn(port->clipRgn, &kWideOpen);
  GetQDGlobalsWhite(&(**port->bkPixPat).pat1Data);
  port->rgbFgColor = RGBColor{0, 0, 0};
  port->rgbBkColor = RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
  port->pnSize = Point{1, 1};
  port->pnMode = patCopy;
  port->txMode = srcOr;
  // Entered last, so a half-built port is never reported as known.
  Live().insert(port);
  return noErr;
}

// Also serves the failure path of InitPort, so each handle may still be null. The handles are
// cleared at the end because the record can outlive the call, as it does after CloseCPort.
void ReleasePort(CGrafPtr port) {
  DiscardRecording(port);
  DiscardPicture(port);
  ForgetPort(port);
  if (port->visRgn) DisposeRgn(port->visRgn);
  if (port->clipRgn) DisposeRgn(port->clipRgn);
  for (PixPatHandle pp : {port->bkPixPat, port->pnPixPat, port->fillPixPat}) {
    if (pp) DisposePixPat(pp);
  }
  // The colour table is freed only if the port owns it; otherwise it stays with its other holder.
  if (port->portPixMap) FreePixMap(port->portPixMap, (port->portFlags & kPortOwnsTable) != 0);
  port->visRgn = port->clipRgn = nullptr;
  port->bkPixPat = port->pnPixPat = port->fillPixPat = nullptr;
  port->portPixMap = nullptr;
}

bool PortSurface(CGrafPtr port, Surface* s) { return port && SurfaceOf(port->portPixMap, s); }

// With visRgn spanning 0 to 100 across, clipRgn 50 to 200 and bounds 0 to 80, drawing may touch 50
// to 80.
Bands PortClip(CGrafPtr port, const Surface& s) {
  return Bands::Combine(ReadRegion(port->visRgn), ReadRegion(port->clipRgn), Bands::Op::kSect)
      .Sect(Bands(s.bounds));
}

void DrawCoverage(CGrafPtr port, const Coverage& mask) {
  Surface s;
  if (mask.width == 0 || mask.height == 0 || !PortSurface(port, &s)) return;
  Bands area = mask.Area().Sect(PortClip(port, s));
  if (!area.empty()) BlendBands(s, area, mask);
}

}  // namespace qd

using namespace qd;

namespace {

// A port over a copy of the main screen's pixel map record.
OSErr InitScreenBackedPort(CGrafPtr port) {
  PixMapHandle screen = (**MainDevice()).gdPMap;
  const PixMap& sp = **screen;
  // The port shares the screen's pixels but gets its own record, so SetOrigin can shift its bounds
  // without moving the screen's map.
  PixMapHandle pm = MakePixMap(sp.baseAddr, sp.rowBytes & 0x3FFF, sp.bounds, sp.pixelSize, nullptr);
  if (!pm) return memFullErr;
  return InitPort(port, pm);
}

}  // namespace

OSErr QDError() { return gLastError; }

CGrafPtr CreateNewPort() {
  auto* port = reinterpret_cast<CGrafPtr>(NewPtrClear(sizeof(CGrafPort)));
  if (!port) {
    SetError(memFullErr);
    return nullptr;
  }
  if (OSErr err = InitScreenBackedPort(port); err != noErr) {
    DisposePtr(reinterpret_cast<Ptr>(port));
    SetError(err);
    return nullptr;
  }
  // Set after InitPort, which clears the flags; DisposePort reads it to decide whether the record
  // itself is to be freed.
  port->portFlags |= kPortAllocated;
  SetError(noErr);
  return port;
}

void DisposePort(CGrafPtr port) {
  if (!IsKnownPort(port) || (port->portFlags & (kPortOffscreen | kPortScreen))) {
    SetError(paramErr);
    return;
  }
  bool allocated = port->portFlags & kPortAllocated;
  ReleasePort(port);
  if (allocated) DisposePtr(reinterpret_cast<Ptr>(port));
  SetError(noErr);
}

void OpenCPort(CGrafPtr port) {
  if (!port) return SetError(paramErr);
  OSErr err = InitScreenBackedPort(port);
  SetError(err);
  if (err == noErr) SetPort(port);
}

// For records the caller supplied, as with OpenCPort: the contents go, the record's memory stays
// with the caller.
void CloseCPort(CGrafPtr port) {
  if (!IsKnownPort(port) || (port->portFlags & (kPortOffscreen | kPortAllocated | kPortScreen))) {
    return SetError(paramErr);
  }
  ReleasePort(port);
  SetError(noErr);
}

bool IsValidPort(CGrafPtr port) { return IsKnownPort(port); }

// An unknown port leaves the current one in place. Success does not reset the last error.
void SetPort(GrafPtr port) {
  if (!IsKnownPort(port)) return SetError(paramErr);
  gCurrentPort = port;
}

void GetPort(GrafPtr* port) {
  if (port) *port = CurrentPort();
}

bool QDSwapPort(CGrafPtr inNewPort, CGrafPtr* outOldPort) {
  CGrafPtr old = CurrentPort();
  if (outOldPort) *outOldPort = old;
  SetPort(inNewPort);
  // False when the port was already current or when SetPort refused the new one.
  return old != CurrentPort();
}

// Renames coordinates without moving pixels: portRect, bounds and visRgn shift together. From an
// origin of 0,0, SetOrigin(10, 20) makes the pixel that was at 0,0 answer to 10,20. clipRgn is not
// shifted, so it keeps its numbers and covers other pixels afterwards.
void SetOrigin(SInt16 h, SInt16 v) {
  CGrafPtr port = CurrentPort();
  int dh = h - port->portRect.left, dv = v - port->portRect.top;
  OffsetRect(&port->portRect, SInt16(dh), SInt16(dv));
  OffsetRect(&(**port->portPixMap).bounds, SInt16(dh), SInt16(dv));
  OffsetRgn(port->visRgn, SInt16(dh), SInt16(dv));
}

void ClipRect(const Rect* r) {
  if (r) RectRgn(CurrentPort()->clipRgn, r);
}

void GetClip(RgnHandle rgn) { CopyRgn(CurrentPort()->clipRgn, rgn); }
void SetClip(RgnHandle rgn) { CopyRgn(rgn, CurrentPort()->clipRgn); }

// Changes portRect alone, keeping its top left corner; visRgn and the pixel map stay as they were.
void PortSize(SInt16 width, SInt16 height) {
  Rect& r = CurrentPort()->portRect;
  r.right = SInt16(r.left + width);
  r.bottom = SInt16(r.top + height);
}

// globalOrigin is the global place of the bounds' corner, not of portRect's. With bounds.left 0,
// portRect.left 20 and leftGlobal 100 it becomes 80, and LocalToGlobal then maps 20 to 100.
void MovePortTo(SInt16 leftGlobal, SInt16 topGlobal) {
  CGrafPtr port = CurrentPort();
  const Rect& b = (**port->portPixMap).bounds;
  port->globalOrigin.h = SInt16(leftGlobal - (port->portRect.left - b.left));
  port->globalOrigin.v = SInt16(topGlobal - (port->portRect.top - b.top));
}

void LocalToGlobal(Point* pt) {
  if (!pt) return;
  CGrafPtr port = CurrentPort();
  const Rect& b = (**port->portPixMap).bounds;
  OffsetPoint(pt, port->globalOrigin.h - b.left, port->globalOrigin.v - b.top);
}

// The exact reverse of LocalToGlobal: with globalOrigin.h 80 and bounds.left 0, 100 becomes 20.
void GlobalToLocal(Point* pt) {
  if (!pt) return;
  CGrafPtr port = CurrentPort();
  const Rect& b = (**port->portPixMap).bounds;
  OffsetPoint(pt, b.left - port->globalOrigin.h, b.top - port->globalOrigin.v);
}

// ---- Accessors ---------------------------------------------------------

Rect* GetPortBounds(CGrafPtr port, Rect* rect) {
  // An unknown port leaves the caller's rectangle untouched, yet the pointer is still returned, so
  // the result does not tell failure from success.
  if (IsKnownPort(port) && rect) *rect = port->portRect;
  return rect;
}

// Unlike SetOrigin, this leaves the pixel map's bounds and visRgn alone, so local coordinates keep
// naming the same pixels.
void SetPortBounds(CGrafPtr port, const Rect* rect) {
  if (IsKnownPort(port) && rect) port->portRect = *rect;
}

// This is the port's own handle, not a copy; ReleasePort disposes of it.
PixMapHandle GetPortPixMap(CGrafPtr port) { return IsKnownPort(port) ? port->portPixMap : nullptr; }

const BitMap* GetPortBitMapForCopyBits(CGrafPtr port) {
  // Points straight into the pixel map record, so it must not be kept beyond that record's life.
  return IsKnownPort(port) ? reinterpret_cast<const BitMap*>(*port->portPixMap) : nullptr;
}

RgnHandle GetPortVisibleRegion(CGrafPtr port, RgnHandle visRgn) {
  // Copies into a region the caller has already made; the port keeps its own.
  if (IsKnownPort(port)) CopyRgn(port->visRgn, visRgn);
  return visRgn;
}

void SetPortVisibleRegion(CGrafPtr port, RgnHandle visRgn) {
  if (IsKnownPort(port)) CopyRgn(visRgn, port->visRgn);
}

RgnHandle GetPortClipRegion(CGrafPtr port, RgnHandle clipRgn) {
  if (IsKnownPort(port)) CopyRgn(port->clipRgn, clipRgn);
  return clipRgn;
}

void SetPortClipRegion(CGrafPtr port, RgnHandle clipRgn) {
  if (IsKnownPort(port)) CopyRgn(clipRgn, port->clipRgn);
}

RGBColor* GetPortForeColor(CGrafPtr port, RGBColor* color) {
  if (IsKnownPort(port) && color) *color = port->rgbFgColor;
  return color;
}

RGBColor* GetPortBackColor(CGrafPtr port, RGBColor* color) {
  if (IsKnownPort(port) && color) *color = port->rgbBkColor;
  return color;
}

PixPatHandle GetPortBackPixPat(CGrafPtr port, PixPatHandle backPattern) {
  if (IsKnownPort(port)) CopyPixPat(port->bkPixPat, backPattern);
  return backPattern;
}

PixPatHandle GetPortPenPixPat(CGrafPtr port, PixPatHandle penPattern) {
  if (IsKnownPort(port)) CopyPixPat(port->pnPixPat, penPattern);
  return penPattern;
}

Point* GetPortPenSize(CGrafPtr port, Point* penSize) {
  if (IsKnownPort(port) && penSize) *penSize = port->pnSize;
  return penSize;
}

// The 0 for an unknown port is also the value of srcCopy, so it cannot serve as an error check.
SInt32 GetPortPenMode(CGrafPtr port) { return IsKnownPort(port) ? port->pnMode : 0; }

Point* GetPortPenLocation(CGrafPtr port, Point* penLocation) {
  if (IsKnownPort(port) && penLocation) *penLocation = port->pnLoc;
  return penLocation;
}

SInt16 GetPortTextFont(CGrafPtr port) { return IsKnownPort(port) ? port->txFont : 0; }
Style GetPortTextFace(CGrafPtr port) { return IsKnownPort(port) ? port->txFace : Style(0); }
SInt16 GetPortTextMode(CGrafPtr port) { return IsKnownPort(port) ? port->txMode : 0; }
SInt16 GetPortTextSize(CGrafPtr port) { return IsKnownPort(port) ? port->txSize : 0; }
// Both top bits must be set, as in the version InitPort writes.
bool IsPortColor(CGrafPtr port) { return IsKnownPort(port) && (port->portVersion & 0xC000) == 0xC000; }

void SetPortPenSize(CGrafPtr port, Point penSize) {
  if (IsKnownPort(port)) port->pnSize = penSize;
}
void SetPortTextFont(CGrafPtr port, SInt16 font) {
  if (IsKnownPort(port)) port->txFont = font;
}
void SetPortTextSize(CGrafPtr port, SInt16 size) {
  if (IsKnownPort(port)) port->txSize = size;
}
void SetPortTextFace(CGrafPtr port, StyleParameter face) {
  if (IsKnownPort(port)) port->txFace = Style(face);
}
void SetPortTextMode(CGrafPtr port, SInt16 mode) {
  if (IsKnownPort(port)) port->txMode = mode;
}

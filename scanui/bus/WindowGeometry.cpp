// SPDX-License-Identifier: GPL-3.0-or-later
// Window utilities: screens and placement, the preview window's resize,
// rectangles kept in the image, window kinds, window colours, the scan
// sources the scanner offers and the shadow/highlight limits.
#include <glimmerset/MessageBus.h>
#include <glimmerset/WindowManager.h>

#include "BodyCalls.h"
#include "HookTable.h"
#include "WindowLinks.h"
#include "WindowRecords.h"

#include <servicore/EngineCalls.h>
#include <servicore/JobDatabase.h>
#include <servicore/UISB.h>
#include <servicore/EngineInterface.h>
#include <servicore/FrameEngine.h>
#include <servicore/UIPB.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/WindowLayers.h>

#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

namespace {

// Collects mostly independent helpers for windows and the scanner's limits. The placement
// functions find a screen through the device list and fit a rectangle to it, switching the current
// port where a Toolbox call needs it and putting it back. The scanner functions ask the engine for
// its capabilities and pass the answers to the frame engine. The shadow and highlight functions
// keep a minimum gap between paired values, and the value just set pushes the other one away.
constexpr UInt16 kMaxShadow = 0xFDFD;
// The shadow's ceiling follows from its gap: 0xFDFD is 65021, and 65021 + 514 = 65535, the largest
// UInt16, so a highlight pushed up cannot wrap.
constexpr UInt16 kShadowGap = 514, kHighlightGap = 512;

long Area(const Rect& r) { return long(r.right - r.left) * long(r.bottom - r.top); }

// The global top-left of the port's bounds.
Point PortOrigin(GrafPtr port) {
  Rect bounds{};
  GetPortBounds(port, &bounds);
  GrafPtr saved = nullptr;
  GetPort(&saved);
  // LocalToGlobal works in the current port, so the port is made current for the call and the
  // caller's is restored afterwards.
  SetPort(port);
  Point p{bounds.top, bounds.left};
  LocalToGlobal(&p);
  SetPort(saved);
  return p;
}

}  // namespace

// Kind 1 is the main screen, 2 the one with the largest area (the earlier on a tie) and 4 the
// current device. The answer is 1 in any case, so a caller has to preset out to notice that no
// device was found.
SInt16 WMUTGetMonitorSize(SInt16 kind, Rect* out) {
  GDHandle device = nullptr;
  switch (kind) {
    case 1: device = GetMainDevice(); break;
    case 2:
      for (GDHandle d = GetDeviceList(); d; d = GetNextDevice(d))
        if (!device || Area((*d)->gdRect) > Area((*device)->gdRect)) device = d;
      break;
    case 4: device = GetGDevice(); break;
    default: return 1;
  }
  if (device && out) *out = (*device)->gdRect;
  return 1;
}

// Answers the screen's place in the device list, counted from 1, or 0 when the port's top-left
// corner lies on none of them.
SInt16 WMUTGetPortMonitorSize(GrafPtr port, Rect* out) {
  if (!port) return 0;
  const Point corner = PortOrigin(port);
  SInt16 position = 1;
  for (GDHandle d = GetDeviceList(); d; d = GetNextDevice(d), ++position)
    if (PtInRect(corner, &(*d)->gdRect)) {
      if (out) *out = (*d)->gdRect;
      return position;
    }
  return 0;
}

SInt16 WMUTGetNearestPositionScreenRect(GrafPtr port, const Rect* window, Rect* out) {
  if (!port || !window || !out) return 0;
  Rect screen{};
  const SInt16 position = WMUTGetPortMonitorSize(port, &screen);
  if (position == 0) return 0;
  // The first screen in the list is treated as the one with the menu bar. With a top of 0 and a
  // bar 22 high, the usable area starts at 22.
  if (position == 1) {
    Rect bar{};
    TBGetMenuBarRect(&bar);
    screen.top = SInt16(screen.top + (bar.bottom - bar.top));
  }
  // A window larger than the usable area is refused before out is written. Since it fits from here
  // on, at most one vertical and one horizontal move apply: rows 10 to 210 under a top of 22
  // become 22 to 222.
  if (screen.bottom - screen.top < window->bottom - window->top || screen.right - screen.left < window->right - window->left)
    return 0;
  *out = *window;
  if (window->top < screen.top) OffsetRect(out, 0, SInt16(screen.top - window->top));
  if (window->left < screen.left) OffsetRect(out, SInt16(screen.left - window->left), 0);
  if (window->bottom > screen.bottom) OffsetRect(out, 0, SInt16(screen.bottom - window->bottom));
  if (window->right > screen.right) OffsetRect(out, SInt16(screen.right - window->right), 0);
  return 1;
}

SInt16 WMUTResizeWindow(WindowRef window, SInt16 width, SInt16 height) {
  if (!window) return 0;
  GrafPtr saved = nullptr;
  GetPort(&saved);
  SetPortWindowPort(window);
  SizeWindow(window, width, height, true);
  Rect all{};
  GetWindowPortBounds(window, &all);
  // Marks the whole content for redrawing, not just the part the new size uncovers.
  InvalWindowRect(window, &all);
  SetPort(saved);
  return 1;
}

// With keepSize the rectangle is moved, otherwise it is cut at the bounds. The right and bottom
// edges are tested last and win when it is too large: columns -10 to 110 in bounds 0 to 100 become
// 0 to 120, then -20 to 100.
void CheckRectBoundary(Rect* r, const Rect& bounds, SInt16 keepSize) {
  const SInt16 width = SInt16(r->right - r->left), height = SInt16(r->bottom - r->top);
  if (r->left < bounds.left) {
    r->left = bounds.left;
    if (keepSize) r->right = SInt16(r->left + width);
  }
  if (r->top < bounds.top) {
    r->top = bounds.top;
    if (keepSize) r->bottom = SInt16(r->top + height);
  }
  if (r->right > bounds.right) {
    r->right = bounds.right;
    if (keepSize) r->left = SInt16(r->right - width);
  }
  if (r->bottom > bounds.bottom) {
    r->bottom = bounds.bottom;
    if (keepSize) r->top = SInt16(r->bottom - height);
  }
}

// One highlighted window of the two is enough; a window that does not exist counts as not
// highlighted.
SInt16 T3WM_AreMainWindowsActive() {
  auto hilited = [](SInt16 target) {
    WindowRef window = CallHook(GetWindowLinks().MainWindow, target);
    return window && IsWindowHilited(window);
  };
  return hilited(kCIMPreview) || hilited(kCIMSettings) ? 1 : 0;
}

Boolean IsT2Window(WindowRef window) { return window && IsKVSAWindow(window); }
Boolean IsT2Floating(WindowRef window) { return window && IsKVSAFloatingWindow(window); }

SInt16 GetWindowColor(RGBColor* out, SInt16 resourceId, SInt16 part) {
  Handle table = GetResource(FourCC("wctb"), resourceId);
  if (!table || !*table) return 0;
  SInt16 found = 0;
  const Size size = GetHandleSize(table);
  if (size >= 8) {
    // The lock keeps the block in place while bytes points into it.
    HLock(table);
    const auto* bytes = reinterpret_cast<const UInt8*>(*table);
    const long count = be::GetS16(bytes + 6);
    // The second test keeps the read inside the resource whatever its count says: a size of 40
    // admits entries up to i = 3, which ends at byte 40.
    for (long i = 0; i < count && 8 + 8 * (i + 1) <= size; ++i) {
      const UInt8* entry = bytes + 8 + 8 * i;
      if (be::GetS16(entry) != part) continue;
      *out = RGBColor{be::Get16(entry + 2), be::Get16(entry + 4), be::Get16(entry + 6)};
      found = 1;
      break;
    }
    HUnlock(table);
  }
  ReleaseResource(table);
  return found;
}

SInt16 GetScannerAttached() {
  // The open device's own readiness: a test of the engine itself would load
  // it afresh and close the device the windows work with.
  SEMTestFuncReady(1200, nullptr, 0, 0, 0);
  UInt32 sources = 0;
  SInt16 status = 0;
  if (SECapAvail(kSECmdSource, 0, std::uintptr_t(&sources), &status) != 1 || status != kSEStatusOK) return 0;
  SInt16 materials = 0;
  // Source bits become material bits: sources 0x5 gives 0x1 and 0x6, together 0x7. A result of 0
  // stands both for a failed query and for none of these bits.
  if (sources & 0xB) materials |= 0x1;
  if (sources & 0x4) materials |= 0x6;
  return materials;
}

// A shadow of 60000 with a highlight of 60200 pushes the highlight to 60514. The comparison is
// done in long, so a highlight below the gap gives a negative number instead of wrapping.
void AdjustShadowValue(UInt16* shadow, UInt16* highlight) {
  if (*shadow > kMaxShadow) *shadow = kMaxShadow;
  if (long(*shadow) > long(*highlight) - kShadowGap) *highlight = UInt16(*shadow + kShadowGap);
}

// The mirror case, in which the shadow gives way: highlight 1000 with shadow 800 lowers the shadow
// to 488. The floor of 512 keeps that subtraction from going below 0.
void AdjustHighlightValue(UInt16* shadow, UInt16* highlight) {
  if (*highlight < kHighlightGap) *highlight = kHighlightGap;
  if (long(*highlight) < long(*shadow) + kHighlightGap) *shadow = UInt16(*highlight - kHighlightGap);
}

// A null value leaves its pair untouched, so a single channel can be set. The arrays need an
// element for each index whose value is given, up to five.
void SetShadowValues(const UInt16* v0, const UInt16* v1, const UInt16* v2, const UInt16* v3, const UInt16* v4,
                     UInt16* shadows, UInt16* highlights) {
  if (!shadows || !highlights) return;
  const UInt16* const values[5] = {v0, v1, v2, v3, v4};
  for (int i = 0; i < 5; ++i) {
    if (!values[i]) continue;
    shadows[i] = *values[i];
    AdjustShadowValue(&shadows[i], &highlights[i]);
  }
}

void SetHighlightValues(const UInt16* v0, const UInt16* v1, const UInt16* v2, const UInt16* v3, const UInt16* v4,
                        UInt16* shadows, UInt16* highlights) {
  if (!shadows || !highlights) return;
  const UInt16* const values[5] = {v0, v1, v2, v3, v4};
  for (int i = 0; i < 5; ++i) {
    if (!values[i]) continue;
    highlights[i] = *values[i];
    AdjustHighlightValue(&shadows[i], &highlights[i]);
  }
}

// The three queries stand alone: one that fails skips only its own set-up call. uipb must not be
// null.
void T3_InitUIFEForScanner(UIPB* uipb) {
  SEMSetMaterial(3, uipb->s16(uipb::kMaterial));
  SInt16 offered = 0;
  ESCANFRAMECAP limits{};
  if (SECapAvail(kSECmdScanFrame, 0, SEData(&limits), &offered) == 1 && offered == 1)
    FEInitFrameEngineForScanner(&limits, nullptr, nullptr, nullptr);
  _ERANGE range{};
  if (SECapAvail(kSECmdResolution, 0, SEData(&range), &offered) == 1 && offered == 1)
    FEInitFrameEngineForScanner(nullptr, &range, nullptr, nullptr);
  UInt32 optical = 0;
  if (SECapAvail(kSECmdOpticalRes, 0, SEData(&optical), &offered) == 1 && offered == 1) {
    // Takes the low 16 bits alone: 0x04B00960 gives 0x0960, which is 2400.
    const SInt16 res = SInt16(optical & 0xFFFF);
    FEInitFrameEngineOpticalRes(&res);
  }
}

void InitUIForScanner() {
  // Without an installed entry this does nothing.
  if (auto init = GetWindowLinks().InitUIForScanner) init();
}
void TermUIForScanner() { FETermFrameEngineForScanner(); }
SInt16 WMDeleteQkeyConflictMenu() { return 1; }

void DoEvent(EventRecord* event) {
  // Passes on update events only; other kinds are dropped here.
  if (!event || event->what != updateEvt) return;
  if (auto update = GetWindowLinks().HandleUpdateEvent) update(event);
}

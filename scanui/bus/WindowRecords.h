// SPDX-License-Identifier: GPL-3.0-or-later
// What the window manager and every window share: the placement of the
// four main windows in the parameter block and the state every window
// reads. Each main window's record is its family's own
// (PreviewWindowRecord.h, SettingWindowRecord.h, ScanJobWindowRecord.h,
// InfoWindowRecord.h); the bus reaches them only through its links.
#pragma once

#include <glimmerset/WindowManager.h>

#include <servicore/UIPB.h>

#include <toolbox/Controls.h>
#include <toolbox/IconServices.h>
#include <toolbox/Icons.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Windows.h>

#include <cstddef>

// Window placement in the parameter block (kept in the preference file):
// the shown words of the information and scan-job windows, then in the
// placement area a flag word saying which positions are valid, the
// preview's content rectangle and the other windows' content corners.
namespace wmplace {
enum : std::size_t {
  kInfoShown = uipb::kWindowShown,
  kScanJobShown = uipb::kWindowShown + 2,
  kFlags = uipb::kWindowPlaces,
  kPreview = uipb::kWindowPlaces + 2,       // left, top, right, bottom
  kSettings = uipb::kWindowPlaces + 10,     // left, top
  kScanJob = uipb::kWindowPlaces + 14,      // left, top
  kInfo = uipb::kWindowPlaces + 18,         // left, top
  kScanJobFar = uipb::kWindowPlaces + 22,   // right, bottom
};
enum : UInt16 { kSettingsValid = 0x1, kScanJobValid = 0x10, kInfoValid = 0x100, kPreviewValid = 0x1000 };
}  // namespace wmplace

// The preview window's smallest content height: a person's resize stops
// there and the first layout never goes below it (its smallest width is
// its tool row's, WMPWSmallestWidth).
constexpr SInt16 kMinPreviewHeight = 200;
// The scan-job window's smallest content height: its list's header and
// four rows above its buttons (the list scrolls to the others). A person's
// resize stops there and the first layout never goes below it.
constexpr SInt16 kMinScanJobHeight = 184;

// The running prescan thread (null while none runs).
class MPrescanThread;
extern MPrescanThread* gPrescanMT;

// The preview's copy of the parameter block pointer (command 110) and the
// delay of every display update it starts (15 ticks unless set).
extern UIPB* gPWUIPB;
extern SInt32 updatePWMinTicks;

// Set after the preview window was grown by hand.
extern SInt16 gTogglePWZoomInOut;
// The settings window's content colour.
extern RGBColor swbackcolor;

// The preview's current tool (134 auto focus, 139 frame, 140 zoom, 141
// move, 142 dropper), its zoom level (1 to 16) and the code of the cursor
// shown over it (what a click there will do; 0 the arrow).
extern SInt16 gPWCurrentTool;
extern SInt16 gPWZoomLevel;
extern SInt16 gPWCurrentCursor;

// SPDX-License-Identifier: GPL-3.0-or-later
// The overview frame editor of the overview set-up dialog: the scan bed
// drawn to scale in a pane with rulers, the frame on it as marching ants,
// moved, resized or drawn anew with the mouse, and four edit boxes (left,
// top, width, height in the display unit) kept in step both ways. One
// dialog at a time; main thread only.
#pragma once

#include <servicore/EngineInterface.h>
#include <servicore/UIPB.h>

#include <pixelmill/ImageBuf.h>
#include <utilkit/CoordManager.h>

#include <toolbox/Dialogs.h>

namespace psw {

enum : SInt16 { kLeftBox = 13, kTopBox = 14, kWidthBox = 15, kHeightBox = 16, kPane = 20, kVRuler = 21, kHRuler = 22,
                kSizePopup = 12 };

// Cursor zones under the mouse.
enum : SInt16 {
  kZoneOutside = 0,
  kZoneInside = 131,
  kZoneLeft = 132,
  kZoneRight = 144,
  kZoneTop = 133,
  kZoneBottom = 145,
  kZoneTopLeft = 160,
  kZoneTopRight = 161,
  kZoneBottomRight = 162,
  kZoneBottomLeft = 163,
  kZoneNewFrame = 601,
};

// Touched state of the frame.
enum : SInt16 { kUntouched = 0, kTouched = 1, kResyncPending = 2, kResynced = 3 };

struct FrameEditor {
  DialogRef dialog = nullptr;
  UIPB* uipb = nullptr;
  UInt16 resolution = 0;   // display pixels per inch
  Rect area{};             // the scan bed in window coordinates
  Rect frame{};            // the frame in window coordinates, inside the area
  LONGRECT units{};        // the frame in internal units from the bed's origin
  IMAGEBUF buf{};          // the pane's display image
  SInt16 overview = 0;     // 1 once an overview was taken into the image
  CoordID coord = 0;
  SInt16 antsPhase = 0;
  SInt16 antsShown = 0;
  SInt16 touched = kUntouched;
  UInt32 startTick = 0;
  SInt16 active = 1;
  SInt16 dragging = 0;     // 1 while the mouse drags the frame
};

FrameEditor& Editor();

UInt16 calcPSWResolution(DialogRef dialog, const ESCANFRAMECAP* cap);
void setupPSWDisplayArea(DialogRef dialog, const ESCANFRAMECAP* cap, Rect* area);
void setupPSWFrame(const LONGRECT* frame);
// 1, or 0 when no coordinate record or display image could be made.
SInt16 setupPSWCoord();
void termPSW();

// The display unit of the editor: pixels count as inches.
SInt16 DisplayUnit(const UIPB* uipb);

void updatePSWText2Frame(DialogRef dialog, Rect* screenFrame, LONGRECT* frame);
void updatePSWFrame2Text(DialogRef dialog, const Rect* screenFrame, LONGRECT* frame);
void updatePSWEditBoxes(DialogRef dialog, const LONGRECT* frame);
SInt16 drawPSWFrameRect(WindowRef window, Rect frame, SInt16 show);
SInt16 DoPSWFrame(DialogRef dialog, Point where);
SInt16 changePSWFrameCursor(Point where, const Rect* area, const Rect* frame, SInt16* inFrame);
SInt16 getDRRDgraTypefromCursorShape(SInt16 zone);
// One timer tick: boxes read into the frame, clamped, boxes rewritten (the
// box being typed into keeps its text), cursor, touched state.
void EditorTick(DialogRef dialog);
// Installs the drawing of the pane and rulers and the pane's mouse-down.
void InstallEditorPanes(DialogRef dialog);

}  // namespace psw

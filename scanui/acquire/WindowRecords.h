// The main windows' records and their globals, as far as the text fields,
// the input utilities and the image-filter user interface read them. The
// window set-up allocates the records (zero-filled) and frees them; while
// the user interface is not set up the globals are null. Every record
// begins with its window.
#pragma once

#include <toolbox/Controls.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Windows.h>

struct SettingWindowRecord {
  WindowRef window;
  // While the first is on, Tab skips fields 2 and 3; while the second is
  // on, fields 5 and 6. The first is the frame's lock.
  ControlRef lockCheckBox;
  ControlRef secondLockCheckBox;
  ControlRef editFields[6];  // the numeric edit fields, in their order
  ControlRef focusedEditField;
  SInt16 keyFlag;  // keys are handled only while nonzero
};

struct PreviewWindowRecord {
  WindowRef window;
  ControlRef marqueeButton;  // tool 139
  ControlRef zoomButton;     // tool 140
  ControlRef moveButton;     // tool 141
  ControlRef dropperButton;  // tool 142
  ControlRef autoFocusButton;  // tool 134; null for scanners without auto focus
  SInt32 viewMode;  // 0 none, 1 overview, 2 prescan
  SInt16 busyFlag;  // 0 idle, 1 overview running, 2 prescan running
  void* updateThread;  // the running display update, null when none
};

struct InfoWindowRecord {
  WindowRef window;
};

struct ScanJobWindowRecord {
  WindowRef window;
};

extern SettingWindowRecord* gSettingWindow;
extern PreviewWindowRecord* gPreviewWindow;
extern InfoWindowRecord* gInfoWindow;
extern ScanJobWindowRecord* gScanJobWindow;
// The window manager's loop flags (0x0001 leave the event loop).
extern SInt16 gDone;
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

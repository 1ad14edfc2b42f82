// SPDX-License-Identifier: GPL-3.0-or-later
// The preview window's record, the preview family's own. The window manager
// allocates it zero-filled at set-up and frees it at tear-down; between
// acquisitions gPreviewWindow is null. The other families reach what they
// need of it through the bus's links (WindowLinks, FamilyLinks).
#pragma once

#include "WindowRecords.h"

#include <toolbox/Controls.h>
#include <toolbox/Icons.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Windows.h>

class ProgBase;

// A marker over the preview image: its icon (none: not drawn) and the
// buffer pixel it marks (only the low 16 bits are drawn with).
struct PWMarker {
  CIconHandle icon;
  SInt32 h;
  SInt32 v;
};

struct PreviewWindowRecord {
  WindowRef window;
  ControlRef overviewButton;      // flashed when the scanner's button is polled
  ControlRef marqueeButton;       // tool 139
  ControlRef zoomButton;          // tool 140
  ControlRef moveButton;          // tool 141
  ControlRef dropperButton;       // tool 142
  ControlRef autoFocusButton;     // tool 134; null for scanners without auto focus
  ControlRef buttonGroup;         // button group 2: present once the window's controls exist
  ControlRef rulerPopup;
  ControlRef indicator;           // invalidated when the scanner profiles change
  long bufferRef;                 // the preview scenario's buffer reference and handle
  long bufferHandle;
  SInt32 viewMode;                // 0 nothing shown, 1 overview, 2 job prescan
  SInt16 busy;                    // 0 idle, 1 overview running, 2 prescan running
  long tagWindowList;
  unsigned long windowMenuBar;   // a window menu bar's reference (a handle)
  // The rest belongs to the preview window's own code (glimmerset/PreviewWindow.h).
  ControlRef prescanButton;
  ControlRef scanButton;          // the OK button of the pair in command-API mode
  ControlRef cancelButton;        // command-API Cancel; null otherwise
  ControlRef verticalBar;
  ControlRef horizontalBar;
  ControlRef overviewCancelButton;
  ControlRef prescanCancelButton;
  ControlRef progressBar;
  ControlRef materialButton;
  ControlRef flashButton;
  ControlRef zoomOutButton;
  ControlRef zoomInButton;
  ControlRef separators[2];
  PixMap displayPixMap;           // the display buffer while it is drawn
  ProgBase* progress;             // of the running overview or prescan
  SInt16 statusMode;              // 1 idle, 2 overview, 3 prescan, 4 progress only
  Str255 statusNotice;            // said in the idle status in the tool's place (WMPWSayStatusNotice)
  SInt16 imageFill;               // non-zero: the image area is filled with imageFillColor
  RGBColor imageFillColor;
  CTabHandle palette;             // the smoked-glass colour table
  Rect laidOutFor;                // the port bounds the controls were placed for
  PWMarker brightest;             // icon 18001
  PWMarker darkest;               // icon 18002
  CIconHandle logo;               // icon 18021
};

extern PreviewWindowRecord* gPreviewWindow;
// The preview's tag-window list (0 without one).
inline long PreviewTagWindowList() { return gPreviewWindow ? gPreviewWindow->tagWindowList : 0; }

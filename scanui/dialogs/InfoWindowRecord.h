// SPDX-License-Identifier: GPL-3.0-or-later
// The information window's record, the dialogs' own. The window manager
// allocates it zero-filled at set-up and frees it at tear-down; between
// acquisitions gInfoWindow is null. The other families reach what they need
// of it through the bus's links (WindowLinks).
#pragma once

#include "WindowRecords.h"

#include <toolbox/Controls.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Windows.h>

struct InfoWindowRecord {
  WindowRef window;
  RgnHandle region;                // the magnifier's mask: all but the picker frame's outline
  // The rest belongs to the information window's own code (glimmerset/InfoWindow.h).
  ControlRef meterButton;
  Rect positionHeading, colourHeading;
  Rect horizontalBox, verticalBox;
  Rect densityBoxes[3];
  Rect channelBoxes[4];
  Rect magnifierBox;
  SInt16 layout[4];                // the second to fourth: the separators' heights
  Rect pickerFrame;                // the red frame last drawn in the magnifier
  Rect averagingRect;              // in display-buffer pixels
  SInt16 densityCount;             // densities are shown only when 3
  SInt16 channelCount;             // 0 to 4
  UInt16 densities[3];             // ten-thousandths of a density unit
  UInt16 before[4], after[4];
  SInt16 valueDepth;               // bits per before/after value
};

extern InfoWindowRecord* gInfoWindow;

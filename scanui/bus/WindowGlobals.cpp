// SPDX-License-Identifier: GPL-3.0-or-later
// The state every window reads (see WindowRecords.h and WindowManager.h).
#include "WindowRecords.h"

#include <glimmerset/WindowManager.h>

SInt16 gPWCurrentTool = 139;
SInt16 gPWZoomLevel = 1;
SInt16 gPWCurrentCursor = 0;

UIPB* gPWUIPB = nullptr;
MPrescanThread* gPrescanMT = nullptr;
SInt16 gTogglePWZoomInOut = 0;
SInt16 gDone = 0;
UInt32 gTestScanMode = 0;
RGBColor swbackcolor{0xDDDD, 0xDDDD, 0xDDDD};

// The window records' globals (see WindowRecords.h).
#include "WindowRecords.h"

// Defines the main windows' record pointers, null until set-up, and the preview's starting state:
// tool 139 at zoom level 1.
SettingWindowRecord* gSettingWindow = nullptr;
PreviewWindowRecord* gPreviewWindow = nullptr;
InfoWindowRecord* gInfoWindow = nullptr;
ScanJobWindowRecord* gScanJobWindow = nullptr;
SInt16 gDone = 0;
SInt16 gTogglePWZoomInOut = 0;
RGBColor swbackcolor{0xDDDD, 0xDDDD, 0xDDDD};
SInt16 gPWCurrentTool = 139;
SInt16 gPWZoomLevel = 1;
SInt16 gPWCurrentCursor = 0;

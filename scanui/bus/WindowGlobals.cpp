// The preview's tool, zoom and cursor globals (see WindowRecords.h).
#include "WindowRecords.h"

SInt16 gPWCurrentTool = 139;
SInt16 gPWZoomLevel = 1;
SInt16 gPWCurrentCursor = 0;

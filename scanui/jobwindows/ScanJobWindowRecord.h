// SPDX-License-Identifier: GPL-3.0-or-later
// The scan-job window's record, the job windows' own. The window manager
// allocates it zero-filled at set-up and frees it at tear-down; between
// acquisitions gScanJobWindow is null. The other families reach what they
// need of it through the bus's links (WindowLinks).
#pragma once

#include "WindowRecords.h"

#include <servicore/BufferManager.h>
#include <servicore/ModuleTable.h>

#include <toolbox/Controls.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Windows.h>

struct ScanJobWindowRecord {
  WindowRef window;
  ControlRef deleteButton;
  ControlRef addButton;
  ControlRef moveUpButton;        // made hidden; its command does nothing
  ControlRef moveDownButton;      // made hidden; its command does nothing
  ControlRef duplicateButton;
  ControlRef jobManagerButton;
  ControlRef checkButton;         // marks or unmarks the selected jobs
  ControlRef formatButton;        // batch mode only, else null
  ControlRef selectAllButton;
  PicHandle noThumbnailPicture;   // stock thumbnails (pictures 19001, 19002)
  PicHandle altThumbnailPicture;
  BufferListRef thumbnailBuffers;  // buffers of the thumbnail sequence
  ModuleTableHdl thumbnailSequence;
  Handle formatList;              // the host's formats, batch mode only
  SInt16 formatIndex;             // 1-based item of the chosen format
  SInt16 busyMode;                // 2 while a prescan runs
};

extern ScanJobWindowRecord* gScanJobWindow;

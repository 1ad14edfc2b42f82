// SPDX-License-Identifier: GPL-3.0-or-later
// How a screen plugs into the tool dialog: the screen numbers, the class
// that serves a screen number and image types, and the dropper reading a
// screen receives with qcmd_SetDropperValue. The tool dialog keeps the
// classes registered (glimmerset/ToolDialog.h).
#pragma once

#include <glimmerset/ScreenBase.h>

#include <toolbox/Dialogs.h>
#include <toolbox/MacTypes.h>

struct UISB;
struct UIPB;
class AICMainDlg;

enum : SInt16 {
  kAICThresholdScreen = 10, kAICDRangeScreen, kAICWBPointsScreen, kAICCurvesScreen, kAICBCScreen,
  kAICColorCorrScreen, kAICFilterScreen,
  kAICLCHWBPointsScreen = 22, kAICLCHGradScreen, kAICLCHColorCastScreen, kAICLCHSatCurveScreen, kAICSelColorScreen,
};

struct AICScreenClass {
  SInt16 screen;
  UInt8 imageTypes;  // bit t: image type t (0-7) gets this class
  // The screen object for the dialog, its items placed by `placement`.
  QScreenBase* (*make)(DialogRef dialog, short placement, AICMainDlg* host);
  Size recordSize;
  // Record from and to the settings blocks: non-zero on success. The
  // dialog's fields a record needs (histogram storage, preview depth, the
  // Lab converter) are read from `host`.
  SInt16 (*fromSettings)(void* record, UISB* job, UIPB* params, AICMainDlg* host);
  SInt16 (*toSettings)(void* record, UISB* job, UIPB* params, AICMainDlg* host);
  SInt16 helpTags;  // the screen's help-tag resource
};

struct AICDropperReading {
  SInt16 channels, depth, kind, modifiers;
  UInt16 values[4];
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's record, the job windows' own. The window manager
// allocates it zero-filled at set-up and frees it at tear-down; between
// acquisitions gSettingWindow is null. The other families reach what they
// need of it through the bus's links (WindowLinks, FamilyLinks).
#pragma once

#include "WindowRecords.h"

#include <toolbox/Controls.h>
#include <toolbox/IconServices.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Windows.h>

// The settings window: every control made at set-up (null until then, and
// null for good when its resource is missing: every operation on a null
// control does nothing), and the state the window's units keep. Control
// resource numbers are those of InitSettingWindow.
struct SettingWindowRecord {
  WindowRef window;
  ControlRef rootControl;          // while null, drawing and the value update do nothing
  ControlRef jobMenu;
  ControlRef imageTypeMenu;
  ControlRef resolutionUnitMenu;
  ControlRef rulerUnitMenu;
  ControlRef frameSizeLockButton;
  ControlRef outputSizeLockButton;
  ControlRef proportionLockButton;
  ControlRef resolutionMenu;
  ControlRef rotateButton;
  ControlRef scanFrameMenu;
  ControlRef scalingMenu;
  ControlRef outputMenu;
  ControlRef resolutionEdit;
  ControlRef frameWidthEdit;
  ControlRef frameHeightEdit;
  ControlRef scalingEdit;
  ControlRef outputWidthEdit;
  ControlRef outputHeightEdit;
  ControlRef focusTextControl;     // the edit field that takes key strokes
  ControlRef jobSizeText;
  // Static twins shown in place of the size fields while a size is locked.
  ControlRef frameWidthText;
  ControlRef frameHeightText;
  ControlRef outputWidthText;
  ControlRef outputHeightText;
  ControlRef jobSizeCaption;
  ControlRef jobCaption;
  ControlRef imageTypeCaption;
  ControlRef resolutionCaption;
  ControlRef frameWidthCaption;
  ControlRef frameHeightCaption;
  ControlRef scalingCaption;
  ControlRef outputWidthCaption;
  ControlRef outputHeightCaption;
  // Whichever of each size's edit field and static twin is shown.
  ControlRef frameWidthField;
  ControlRef frameHeightField;
  ControlRef outputWidthField;
  ControlRef outputHeightField;
  ControlKeyFilterUPP textKeyFilter;
  UInt32 badValueFlags;            // SW flags of the fields holding a rejected value
  IconRef frameSizeLockIcon;
  IconRef outputSizeLockIcon;
  IconRef proportionLockIcon;
  Rect lockArea;                   // invalidated with the lock buttons
  ControlRef profileCaption;
  ControlRef profileMenu;
  ControlRef imageCategoryCaption;
  ControlRef imageCategoryMenu;
  ControlRef densityRangeButton;
  ControlRef whiteBlackPointsButton;
  ControlRef toneCurveButton;
  ControlRef brightnessContrastButton;
  ControlRef colorCorrectionButton;
  ControlRef filterButton;
  ControlRef descreenButton;
  ControlRef filmTypeButton;
  ControlRef resetButton;
  ControlRef thresholdButton;      // stands in for brightnessContrastButton for line art
  ControlRef densityRangeMenu;
  ControlRef whiteBlackPointsMenu;
  ControlRef toneCurveMenu;
  ControlRef brightnessContrastMenu;
  ControlRef colorCorrectionMenu;
  ControlRef filterMenu;
  ControlRef descreenMenu;
  ControlRef filmTypeMenu;
  ControlRef lchWhiteBlackPointsButton;
  ControlRef lchGradationButton;
  ControlRef lchColorCastButton;
  ControlRef lchSaturationButton;
  ControlRef selectiveColorButton;
  ControlRef lchToneCurveButton;
  ControlRef lchWhiteBlackPointsMenu;
  ControlRef lchGradationMenu;
  ControlRef lchColorCastMenu;
  ControlRef lchSaturationMenu;
  ControlRef selectiveColorMenu;
  ControlRef lchToneCurveMenu;
  ControlRef diceIcon;             // the three dust-removal controls, inactive unless offered
  ControlRef diceCaption;
  ControlRef diceMenu;
  ControlRef acrCheckBox;
  ControlRef expandButton;
  ControlRef autoCorrectionCheckBox;
  ControlRef oneShotCorrectionButton;
  ControlRef bottomSeparator;
  ControlRef samplingCaption;
  ControlRef samplingMenu;
  IconRef diceIconRef;
  Boolean diceOffered;             // the scanner has an infrared pass for dust removal
  char jobSizeString[10];          // at most 9 characters and the terminator
  SInt16 openToolMenuIndex;        // 1 to 13; bit 0x8000: its menu was switched to the custom item
  SInt16 textAreaActive;           // keys reach the edit fields only while nonzero
  SInt16 settingsMenusLoaded;
  UInt32 redrawFlags;              // 0x2: the output size captions were invalidated
  Handle profileListHandle;
  SInt16 hiliteState;              // last state handed to the control-state update
  UInt32 editedToolFlags;          // tool flags of the tool windows opened, OR-ed
};

// The six edit fields in Tab order: resolution, frame width and height,
// scaling, output width and height.
inline constexpr ControlRef SettingWindowRecord::*kSWEditFields[6] = {
    &SettingWindowRecord::resolutionEdit, &SettingWindowRecord::frameWidthEdit,
    &SettingWindowRecord::frameHeightEdit, &SettingWindowRecord::scalingEdit,
    &SettingWindowRecord::outputWidthEdit, &SettingWindowRecord::outputHeightEdit};

extern SettingWindowRecord* gSettingWindow;

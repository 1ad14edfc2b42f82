// Steps of the settings window's set-up whose whole behaviour belongs to
// other units of the window (icons and lock buttons, rotation, filter menu,
// control states, tool-mode layout, expanding). Each does here the least
// the window needs to show itself correctly, and is where those units take
// over.
#pragma once

#include <toolbox/Controls.h>
#include <toolbox/IconServices.h>

struct UISB;

// The lock buttons' icons (left null: the buttons show their titles).
void WMSWInitIcons();
// A lock button from its control resource, with its state and icon.
ControlRef WMSWSetupFrameLockButton(SInt16 id, SInt16 state, IconRef* icon);
// The rotation menu's item for the job's angle (0, 90, 180, 270: items 1
// to 4, mirrored 5 to 8; 1 for any other angle).
SInt16 WMSWUISBToRotateMenu(const UISB* job);
// The rotation button from its control resource, showing the item.
ControlRef WMSWSetupRotateMenuButton(SInt16 item);
// The filter popup's filters (the popup keeps its resource items).
void SWBuildFilterMenu();
// Font and size of the controls: the window's font at 11 points.
void WMSWSetUpControlFlags();
// The tool rows of the mode (1 the LCH tools, else the classic ones) shown
// one below the other from the first row's place; the others hidden.
void SWAdjustAICControlsForColorSpace(SInt16 toolMode);
// Expanded or collapsed as the parameter block says (the window stays at
// its full size).
void ExpandCollapseSettingWindowByUIPB();

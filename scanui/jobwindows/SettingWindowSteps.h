// SPDX-License-Identifier: GPL-3.0-or-later
// Layout steps of the settings window: the tool rows of each tool mode and
// the expanded or collapsed window.
#pragma once

#include <toolbox/Controls.h>

// The tool rows of the mode (1 the LCH tools, else the classic ones) shown
// one below the other from the first row's place; the others hidden.
void SWAdjustAICControlsForColorSpace(SInt16 toolMode);
// Expanded or collapsed as the parameter block says (the window stays at
// its full size).
void ExpandCollapseSettingWindowByUIPB();
// After the tool mode changed: the rows of the new mode in their places,
// the window's height, the rows' states, and the whole window drawn again.
void SWToolModeLayout();

// Theme brushes: the colours the system's windows and controls are drawn
// with, for controls that draw themselves to match them. Windows and
// dialogs of this toolbox erase their content in white.
#pragma once

#include <toolbox/QuickDraw.h>

using ThemeBrush = SInt16;
enum : ThemeBrush {
  kThemeBrushDialogBackgroundActive = 1,
  kThemeBrushDialogBackgroundInactive = 2,
};

enum : OSStatus { appearanceBadBrushIndexErr = -30560 };

// The brush's colour for drawing at `depth` on a colour (or grey) device.
// noErr; paramErr without outColor; appearanceBadBrushIndexErr for a brush
// not listed above (outColor untouched).
OSStatus GetThemeBrushAsColor(ThemeBrush brush, SInt16 depth, Boolean colorDevice, RGBColor* outColor);

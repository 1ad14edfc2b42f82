// Theme brushes as colours.
#include <toolbox/Appearance.h>

#include <toolbox/Errors.h>

OSStatus GetThemeBrushAsColor(ThemeBrush brush, SInt16, Boolean, RGBColor* outColor) {
  if (outColor == nullptr) return paramErr;
  switch (brush) {
    case kThemeBrushDialogBackgroundActive:
    case kThemeBrushDialogBackgroundInactive:
      // The colour windows erase their content with, at every depth.
      *outColor = RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
      return noErr;
    default:
      return appearanceBadBrushIndexErr;
  }
}

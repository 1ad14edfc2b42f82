// Theme brushes: the dialog background matches what a window erases with.
#include "ControlTestWindow.h"

#include <toolbox/Appearance.h>

namespace {

class Appearance : public ctltest::ControlWindowTest {};

TEST_F(Appearance, DialogBackgroundIsTheWindowsEraseColour) {
  const UInt32 erased = Pixel(200, 150);  // content nothing is drawn on
  for (ThemeBrush brush : {kThemeBrushDialogBackgroundActive, kThemeBrushDialogBackgroundInactive}) {
    for (SInt16 depth : {1, 8, 32}) {
      RGBColor c{1, 2, 3};
      ASSERT_EQ(GetThemeBrushAsColor(brush, depth, true, &c), noErr);
      const UInt32 rgb = (UInt32(c.red >> 8) << 16) | (UInt32(c.green >> 8) << 8) | UInt32(c.blue >> 8);
      EXPECT_EQ(rgb, erased) << brush << " at " << depth;
    }
  }
}

TEST_F(Appearance, RefusesUnknownBrushesAndMissingOutput) {
  RGBColor c{1, 2, 3};
  EXPECT_EQ(GetThemeBrushAsColor(99, 32, true, &c), appearanceBadBrushIndexErr);
  EXPECT_EQ(c.red, 1);
  EXPECT_EQ(GetThemeBrushAsColor(kThemeBrushDialogBackgroundActive, 32, true, nullptr), paramErr);
}

}  // namespace

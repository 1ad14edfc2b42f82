// SPDX-License-Identifier: GPL-3.0-or-later
// Theme brushes: the dialog background matches what a window erases with.
#include "ControlTestWindow.h"

#include <toolbox/Appearance.h>

namespace {

// Compares what the theme calls report with what the window and the drawing port really hold.
// Brush colours are checked against an untouched content pixel, and menu metrics against the menu
// bar's rectangle and the port's own text measuring. Menu items are drawn into the window, where a
// callback records the text colour and a pixel shows the highlight. Tests that draw or measure
// text set the window's port first, since those calls act on the current port.
class Appearance : public ctltest::ControlWindowTest {};

TEST_F(Appearance, DialogBackgroundIsTheWindowsEraseColour) {
  const UInt32 erased = Pixel(200, 150);  // content nothing is drawn on
  for (ThemeBrush brush : {kThemeBrushDialogBackgroundActive, kThemeBrushDialogBackgroundInactive}) {
    for (SInt16 depth : {1, 8, 32}) {
      // These values shift down to 0, so a call that succeeded without writing a colour would
      // compare as black.
      RGBColor c{1, 2, 3};
      ASSERT_EQ(GetThemeBrushAsColor(brush, depth, true, &c), noErr);
      // Each 16-bit component keeps its high byte, so red 0xFFFF, green 0x8000, blue 0 packs to
      // 0xFF8000, the layout Pixel returns.
      const UInt32 rgb = (UInt32(c.red >> 8) << 16) | (UInt32(c.green >> 8) << 8) | UInt32(c.blue >> 8);
      EXPECT_EQ(rgb, erased) << brush << " at " << depth;
    }
  }
}

TEST_F(Appearance, RefusesUnknownBrushesAndMissingOutput) {
  RGBColor c{1, 2, 3};
  EXPECT_EQ(GetThemeBrushAsColor(99, 32, true, &c), appearanceBadBrushIndexErr);
  // A refused brush leaves the caller's colour untouched.
  EXPECT_EQ(c.red, 1);
  EXPECT_EQ(GetThemeBrushAsColor(kThemeBrushDialogBackgroundActive, 32, true, nullptr), paramErr);
}

TEST_F(Appearance, MenuMetrics) {
  SInt16 height = 0, extra = 0, squished = 0;
  ASSERT_EQ(GetThemeMenuBarHeight(&height), noErr);
  Rect bar{};
  TBGetMenuBarRect(&bar);
  EXPECT_EQ(height, bar.bottom - bar.top) << "the menu bar's own height";
  ASSERT_EQ(GetThemeMenuTitleExtra(&extra, false), noErr);
  ASSERT_EQ(GetThemeMenuTitleExtra(&squished, true), noErr);
  EXPECT_GT(extra, squished);
  CFStringRef text = CFStringCreateWithCString(nullptr, "File", kCFStringEncodingMacRoman);
  Point size{0, 0};
  SInt16 baseline = 0;
  ASSERT_EQ(GetThemeTextDimensions(text, kThemeMenuTitleFont, kThemeStateActive, false, &size, &baseline), noErr);
  SetPortWindowPort(window_);
  // StringWidth measures in the port's current font, so the port needs the system font at 12
  // points for the widths to agree.
  TextFont(systemFont);
  TextSize(12);
  EXPECT_EQ(size.h, StringWidth(testsupport::PStr("File")));
  EXPECT_GT(size.v, baseline);
  CFRelease(text);
  EXPECT_EQ(GetThemeTextDimensions(nullptr, kThemeMenuTitleFont, kThemeStateActive, false, &size, nullptr), paramErr);
}

// Each state's text colour reaches the drawing procedure; a selected item
// lies on the highlight; the caller's colour comes back.
void NoteColour(const Rect*, SInt16, Boolean, void* colour) { GetForeColor(static_cast<RGBColor*>(colour)); }

TEST_F(Appearance, MenuItemsDrawInTheColourOfTheirState) {
  SetPortWindowPort(window_);
  const RGBColor callers{0x1234, 0x5678, 0x9ABC};
  RGBForeColor(&callers);
  struct Case {
    ThemeMenuState state;
    bool highlighted;
    bool whiteText;
  } cases[] = {{kThemeMenuActive, false, false}, {kThemeMenuSelected, true, true}, {kThemeMenuDisabled, false, false}};
  UInt16 disabledGrey = 0, activeGrey = 0;
  for (const Case& c : cases) {
    const Rect item{40, 20, 56, 120};
    // The cases share one rectangle; without erasing, the selected item's highlight would still be
    // there when the disabled one is checked.
    EraseRect(&item);
    RGBColor seen{};
    ASSERT_EQ(DrawThemeMenuItem(&item, &item, 40, 56, c.state, kThemeMenuItemPlain, NoteColour, &seen), noErr);
    // NoteColour draws nothing, so this pixel inside the item shows the background alone.
    EXPECT_EQ(Pixel(70, 48) != 0xFFFFFFu, c.highlighted) << c.state;
    EXPECT_EQ(seen.red == 0xFFFF && seen.green == 0xFFFF, c.whiteText) << c.state;
    if (c.state == kThemeMenuDisabled) disabledGrey = seen.red;
    if (c.state == kThemeMenuActive) activeGrey = seen.red;
    RGBColor after{};
    GetForeColor(&after);
    EXPECT_EQ(after.blue, callers.blue);
  }
  EXPECT_GT(disabledGrey, activeGrey) << "disabled text is lighter";
  EXPECT_EQ(DrawThemeMenuItem(nullptr, nullptr, 0, 0, kThemeMenuActive, kThemeMenuItemPlain, nullptr, nullptr), paramErr);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Theme brushes and the menu look: the colours the system's windows,
// controls and menus are drawn with, for what draws itself to match them.
// Windows and dialogs of this toolbox erase their content in white.
#pragma once

#include <toolbox/CoreFoundation.h>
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

// ---- Menus ----------------------------------------------------------------
//
// The look of the menu bar and of menus, in one place for the Menu Manager's
// bar and pop-up menus and for menu bars that programs draw in their own
// windows: the bar's background, a highlighted title or item, and the text
// colour of each state.

using ThemeMenuBarState = UInt16;
enum : ThemeMenuBarState { kThemeMenuBarNormal = 0, kThemeMenuBarSelected = 1 };
using ThemeMenuState = UInt16;
enum : ThemeMenuState { kThemeMenuActive = 0, kThemeMenuSelected = 1, kThemeMenuDisabled = 3 };
using ThemeMenuItemType = UInt16;
enum : ThemeMenuItemType { kThemeMenuItemPlain = 0 };
using ThemeDrawState = UInt32;
enum : ThemeDrawState { kThemeStateInactive = 0, kThemeStateActive = 1, kThemeStatePressed = 2 };
// Theme fonts: the menu-title and menu-item fonts (and the system font) are
// the system font at 12 pixels; any other ID is the current port's font.
using ThemeFontID = UInt16;
enum : ThemeFontID { kThemeSystemFont = 0, kThemeMenuTitleFont = 100, kThemeMenuItemFont = 101 };

// Draws an item's content within inBounds, the colour of its state set.
using MenuItemDrawingProcPtr = void (*)(const Rect* inBounds, SInt16 inDepth, Boolean inIsColorDevice,
                                        void* inUserData);
using MenuItemDrawingUPP = MenuItemDrawingProcPtr;

// The height of a menu bar in pixels (20).
OSStatus GetThemeMenuBarHeight(SInt16* outHeight);
// The room a menu title takes beside its text: 20 pixels, 12 squished.
OSStatus GetThemeMenuTitleExtra(SInt16* outWidth, Boolean inIsSquished);
// The text's width (h) and line height (v) in the theme font, and the
// distance from the line's top to its baseline. Text is measured and drawn on
// one line (inWrapToWidth is not looked at).
OSStatus GetThemeTextDimensions(CFStringRef inString, ThemeFontID inFontID, ThemeDrawState inState,
                                Boolean inWrapToWidth, Point* ioBounds, SInt16* outBaseline);
// Draws the text on one line at the top of the box in the theme font and the
// port's foreground colour, justified (teJustLeft, teJustCenter,
// teJustRight), shortened with an ellipsis when wider than the box.
OSStatus DrawThemeTextBox(CFStringRef inString, ThemeFontID inFontID, ThemeDrawState inState,
                          Boolean inWrapToWidth, const Rect* inBoundingBox, SInt16 inJust, void* inContext);
// The bar's background and its bottom line (every state alike).
OSStatus DrawThemeMenuBarBackground(const Rect* inBounds, ThemeMenuBarState inState, UInt32 inAttributes);
// A plain item or title: a selected one on the highlight, then inDrawProc
// (when given) with the state's text colour as the foreground colour; the
// caller's colour comes back afterwards. The virtual menu bounds are not
// looked at.
OSStatus DrawThemeMenuItem(const Rect* inMenuRect, const Rect* inItemRect, SInt16 inVirtualMenuTop,
                           SInt16 inVirtualMenuBottom, ThemeMenuState inState, ThemeMenuItemType inItemType,
                           MenuItemDrawingUPP inDrawProc, void* inUserData);

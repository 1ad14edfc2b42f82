// SPDX-License-Identifier: GPL-3.0-or-later
// Theme brushes as colours, and the look of the menu bar and menus.
#include "WindowInternals.h"

#include <toolbox/Appearance.h>

#include <toolbox/Errors.h>

// Just the two dialog background brushes have a colour here. Any other brush returns
// appearanceBadBrushIndexErr and leaves *outColor as it was, so a caller must check the result
// before using the colour.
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

namespace {

constexpr SInt16 kTitleExtra = 20, kSquishedTitleExtra = 12;
constexpr SInt16 kThemeFontSize = 12;
constexpr double kHighlightRadius = 3;
constexpr RGBColor kMenuBarBack{0xF6F6, 0xF6F6, 0xF6F6};
constexpr RGBColor kMenuBarLine{0xB4B4, 0xB4B4, 0xB4B4};
constexpr RGBColor kMenuText{0x1E1E, 0x1E1E, 0x1E1E};
constexpr RGBColor kMenuDisabled{0x9999, 0x9999, 0x9999};
constexpr RGBColor kMenuHighlight{0x2E2E, 0x7070, 0xE0E0};
constexpr RGBColor kMenuSelectedText{0xFFFF, 0xFFFF, 0xFFFF};

// The theme font current for the object's life (the port's own kept for
// any other ID).
class ThemeFontScope {
 public:
  // The port's font, size and face are read before the early return, so the destructor has real
  // values to put back whichever ID was passed.
  explicit ThemeFontScope(ThemeFontID id) {
    GetPort(&port_);
    font_ = GetPortTextFont(port_);
    size_ = GetPortTextSize(port_);
    face_ = GetPortTextFace(port_);
    if (id != kThemeSystemFont && id != kThemeMenuTitleFont && id != kThemeMenuItemFont) return;
    TextFont(systemFont);
    TextSize(kThemeFontSize);
    TextFace(normal);
  }
  // These calls act on the current port, not on port_, so code inside the scope must leave the
  // same port current when it ends.
  ~ThemeFontScope() {
    TextFont(font_);
    TextSize(size_);
    TextFace(face_);
  }
  // A copy would restore the font a second time, possibly after other code had changed it.
  ThemeFontScope(const ThemeFontScope&) = delete;
  ThemeFontScope& operator=(const ThemeFontScope&) = delete;

 private:
  CGrafPtr port_ = nullptr;
  SInt16 font_ = 0, size_ = 0;
  Style face_ = normal;
};

// Turns text into a MacRoman Pascal string. The 256 bytes include the length byte, so at most 255
// characters fit. Null text, text that is too long or text that MacRoman can't hold gives false,
// which the callers turn into paramErr.
bool PascalText(CFStringRef text, Str255 out) {
  out[0] = 0;
  return text && CFStringGetPascalString(text, out, 256, kCFStringEncodingMacRoman);
}

}  // namespace

OSStatus GetThemeMenuBarHeight(SInt16* outHeight) {
  if (!outHeight) return paramErr;
  *outHeight = wm::kMenuBarHeight;
  return noErr;
}

OSStatus GetThemeMenuTitleExtra(SInt16* outWidth, Boolean inIsSquished) {
  if (!outWidth) return paramErr;
  *outWidth = inIsSquished ? kSquishedTitleExtra : kTitleExtra;
  return noErr;
}

// Measures a single unwrapped line; the incoming value of *ioBounds is not read. With ascent 9,
// descent 3 and leading 2, v becomes 14 and the baseline 9, counted down from the top of the text.
OSStatus GetThemeTextDimensions(CFStringRef inString, ThemeFontID inFontID, ThemeDrawState, Boolean, Point* ioBounds,
                                SInt16* outBaseline) {
  Str255 text;
  if (!ioBounds || !PascalText(inString, text)) return paramErr;
  ThemeFontScope font(inFontID);
  FontInfo info;
  GetFontInfo(&info);
  ioBounds->h = StringWidth(text);
  ioBounds->v = SInt16(info.ascent + info.descent + info.leading);
  if (outBaseline) *outBaseline = info.ascent;
  return noErr;
}

OSStatus DrawThemeTextBox(CFStringRef inString, ThemeFontID inFontID, ThemeDrawState, Boolean,
                          const Rect* inBoundingBox, SInt16 inJust, void*) {
  Str255 text;
  if (!inBoundingBox || !PascalText(inString, text)) return paramErr;
  ThemeFontScope font(inFontID);
  const SInt16 width = SInt16(inBoundingBox->right - inBoundingBox->left);
  // TruncString shortens text in place, so the width has to be measured again below to find the
  // room that is left.
  if (StringWidth(text) > width) TruncString(width, text, truncEnd);
  const SInt16 room = SInt16(width - StringWidth(text));
  // A box 100 wide with text 60 wide leaves room 40: centred text starts 20 in, right-justified
  // text 40 in, and any other justification at the left edge.
  const SInt16 left = SInt16(inBoundingBox->left + (inJust == teJustCenter ? room / 2 : inJust == teJustRight ? room : 0));
  FontInfo info;
  GetFontInfo(&info);
  // QuickDraw places text by its baseline, hence the ascent. The box's bottom is not consulted.
  MoveTo(left, SInt16(inBoundingBox->top + info.ascent));
  DrawString(text);
  return noErr;
}

OSStatus DrawThemeMenuBarBackground(const Rect* inBounds, ThemeMenuBarState, UInt32) {
  if (!inBounds) return paramErr;
  RGBColor fore;
  GetForeColor(&fore);
  PenState pen;
  GetPenState(&pen);
  // PaintRect and LineTo both use the pen's pattern and mode, and LineTo its size, so a caller's
  // pen would change the bar's look. The saved state goes back at the end.
  PenNormal();
  RGBForeColor(&kMenuBarBack);
  PaintRect(inBounds);
  RGBForeColor(&kMenuBarLine);
  // The pen hangs below and to the right of its point, and a rectangle's bottom and right lie
  // outside it. For bounds from 0 to 22 the line is on row 21, the last one inside.
  MoveTo(inBounds->left, SInt16(inBounds->bottom - 1));
  LineTo(SInt16(inBounds->right - 1), SInt16(inBounds->bottom - 1));
  SetPenState(&pen);
  RGBForeColor(&fore);
  return noErr;
}

// Draws the highlight first, then sets the text colour for the state and lets the program's
// procedure draw the content over it. Without a procedure, the highlight is all that appears.
OSStatus DrawThemeMenuItem(const Rect*, const Rect* inItemRect, SInt16, SInt16, ThemeMenuState inState,
                           ThemeMenuItemType, MenuItemDrawingUPP inDrawProc, void* inUserData) {
  if (!inItemRect) return paramErr;
  RGBColor fore;
  GetForeColor(&fore);
  if (inState == kThemeMenuSelected) TBFillSmoothRoundRect(inItemRect, kHighlightRadius, &kMenuHighlight);
  RGBForeColor(inState == kThemeMenuSelected   ? &kMenuSelectedText
               : inState == kThemeMenuDisabled ? &kMenuDisabled
                                               : &kMenuText);
  // The procedure is told 32 bits deep and colour. It may change the foreground colour, as the
  // caller's is restored afterwards.
  if (inDrawProc) inDrawProc(inItemRect, 32, true, inUserData);
  RGBForeColor(&fore);
  return noErr;
}

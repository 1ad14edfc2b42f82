// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadoutDrawing.h"

#include "WindowRecords.h"

#include <servicore/BaseGlobals.h>
#include <servicore/FolderUtils.h>
#include <servicore/UISB.h>

#include <toolbox/Appearance.h>
#include <toolbox/CoreFoundation.h>
#include <toolbox/Resources.h>


namespace {
// The theme's label font: the port's own font and size.
constexpr ThemeFontID kLabelFont = 3;
}  // namespace

UIPB* ReadoutPrefs() { return gPWUIPB ? gPWUIPB : BaseGetUIPB(); }

bool LacksValueBlock(const UISB* job) {
  const SInt16 type = job->s16(uisb::kImageType);
  return (type == 4 || type == 7) && !job->blockHandle(3);
}

SInt16 ReadoutImageType(Handle settings) {
  // An empty handle, whose master pointer is null, counts as no settings too.
  return settings && *settings ? reinterpret_cast<const UISB*>(*settings)->s16(uisb::kImageType) : SInt16(3);
}

void DrawReadoutText(const Rect& box, const unsigned char* text) {
  // Erased before the text is checked, so a null or empty text still clears what was there.
  EraseRect(&box);
  if (!text || text[0] == 0) return;
  CFStringRef s = CFStringCreateWithPascalString(nullptr, text, kCFStringEncodingMacRoman);
  if (!s) return;
  DrawThemeTextBox(s, kLabelFont, kThemeStateActive, false, &box, teFlushLeft, nullptr);
  CFRelease(s);
}

void DrawReadoutString(const Rect& box, SInt16 n) {
  Str255 text{};
  CopyUIString(n, text);
  DrawReadoutText(box, text);
}

// Covers two rows, grey at y and white at y + 1. LineTo paints its end point, so left 10 and right
// 50 fill 10 to 49. The foreground colour is put back, but the pen stays at the end of the lower
// line.
void DrawReadoutSeparator(SInt16 y, SInt16 left, SInt16 right) {
  RGBColor saved{};
  GetForeColor(&saved);
  const RGBColor shadow{0x8888, 0x8888, 0x8888}, light{0xFFFF, 0xFFFF, 0xFFFF};
  RGBForeColor(&shadow);
  MoveTo(left, y);
  LineTo(SInt16(right - 1), y);
  RGBForeColor(&light);
  MoveTo(left, SInt16(y + 1));
  LineTo(SInt16(right - 1), SInt16(y + 1));
  RGBForeColor(&saved);
}

Rect LoadLayoutRect(SInt16 id) {
  Rect r{};
  Handle h = GetResource(FourCC("RECT"), id);
  // Four 16-bit words are read below, so a resource shorter than 8 bytes leaves the rectangle
  // empty.
  if (h && GetHandleSize(h) >= 8) {
    const auto* p = reinterpret_cast<const UInt8*>(*h);
    // Joins the bytes high byte first whatever the host's byte order, and keeps the sign: FF F6
    // gives -10.
    auto word = [p](int i) { return SInt16(UInt16((p[2 * i] << 8) | p[2 * i + 1])); };
    r = Rect{word(0), word(1), word(2), word(3)};
  }
  return r;
}

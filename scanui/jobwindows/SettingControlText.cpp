// SPDX-License-Identifier: GPL-3.0-or-later
// Text, font and colour of the settings window's controls, the swap of a
// size's edit field for its static twin, and the layout moves of set-up.
#include <glimmerset/SettingsWindow.h>

#include "SettingWindowRecord.h"

#include <servicore/UIStrings.h>

#include <algorithm>
#include <cstring>

namespace {

// Reads and writes the text, font and colour of the settings window's controls, and works out
// where fields and their labels sit. Edit and static controls share the same text helpers and
// differ in the part code passed: the edit text part for the first, 0 for the second. The swap
// between a field and its twin is built on these helpers, and the label redraw on the label box
// calculation at the end.
constexpr SInt16 kSwapLimit = 15;
constexpr SInt16 kControlTextSize = 11;
// A label's box: its gap to the field, and the room left of its text.
constexpr SInt16 kFieldGap = 2, kLabelMargin = 4;
// User-interface strings of the output width and height labels.
constexpr SInt16 kOutputWidthLabel = 4, kOutputHeightLabel = 5;

// The buffer needs max + 1 bytes, as the terminator may land at out[max]. The result is the size
// the control reports, which can exceed what was copied: 20 reported with a max of 15 ends the
// text at out[15] and returns 20. A failed read gives an empty string and 0.
SInt16 GetText(ControlRef control, ControlPartCode part, char* out, SInt16 max) {
  if (!out || max < 0) return 0;
  Size size = 0;
  if (GetControlData(control, part, kControlEditTextTextTag, max, out, &size) != noErr) size = 0;
  out[std::min<Size>(size, max)] = 0;
  return SInt16(std::min<Size>(size, 32767));
}

SInt16 SetText(ControlRef control, ControlPartCode part, const char* text, SInt16 length) {
  // A null text or a negative length empties the control. The result is 1 even for a null control.
  if (control) SetControlData(control, part, kControlEditTextTextTag, text ? std::max<SInt16>(length, 0) : 0, text);
  return 1;
}

// Measures in the current port with its present font and face, so the caller sets those first. A
// string that is not found counts as 0 wide.
SInt16 StringWidthOf(SInt16 n) {
  SInt16 length = 0, found = 0;
  const unsigned char* s = UISM_GetUIString(n, 0, &length, &found, 0);
  return found && s ? StringWidth(s) : SInt16(0);
}

// Shows `to` in place of `from` with its text (at most 15 characters) and
// makes it the size's current field.
void SwapTwin(ControlRef* current, ControlRef from, ControlRef to, bool toStatic) {
  if (!current || !from || !to) return;
  char text[kSwapLimit + 1];
  const ControlPartCode fromPart = toStatic ? ControlPartCode(kControlEditTextPart) : ControlPartCode(0);
  // GetText may return more than the buffer holds, so the length is cut to the limit before it is
  // used for the copy.
  const SInt16 n = std::min(GetText(from, fromPart, text, kSwapLimit), kSwapLimit);
  SetText(to, toStatic ? ControlPartCode(0) : ControlPartCode(kControlEditTextPart), text, n);
  HideControl(from);
  ShowControl(to);
  *current = to;
}

}  // namespace

SInt16 WMSWSetControlEditText(ControlRef control, const char* text, SInt16 length) {
  return SetText(control, kControlEditTextPart, text, length);
}

SInt16 WMSWGetControlStatText(ControlRef control, char* out, SInt16 max) { return GetText(control, 0, out, max); }

SInt16 WMSWSetControlStatText(ControlRef control, const char* text, SInt16 length) {
  return SetText(control, 0, text, length);
}

void WMSWGetFontForControl(ControlRef control, SInt16* font, SInt16* size) {
  ControlFontStyleRec style{};
  if (!control || GetControlData(control, kControlEditTextPart, kControlFontStyleTag, sizeof style, &style, nullptr) != noErr)
    style = ControlFontStyleRec{};
  CGrafPtr port = GetWindowPort(GetControlOwner(control));
  if (font) *font = (style.flags & kControlUseFontMask) ? style.font : (port ? GetPortTextFont(port) : SInt16(0));
  if (size) *size = (style.flags & kControlUseSizeMask) ? style.size : (port ? GetPortTextSize(port) : SInt16(0));
}

void WMSWSetControlColor(ControlRef control, const RGBColor* foreground, const RGBColor* background) {
  if (!control || (!foreground && !background)) return;
  ControlFontStyleRec style{};
  // Font and size are set along with the colour: the font comes from the settings window's port,
  // not from the control's present style.
  style.flags = kControlUseFontMask | kControlUseSizeMask;
  CGrafPtr port = gSettingWindow && gSettingWindow->window ? GetWindowPort(gSettingWindow->window) : nullptr;
  style.font = port ? GetPortTextFont(port) : SInt16(0);
  style.size = kControlTextSize;
  if (foreground) {
    style.flags |= kControlUseForeColorMask;
    style.foreColor = *foreground;
  }
  if (background) {
    style.flags |= kControlUseBackColorMask;
    style.backColor = *background;
  }
  SetControlFontStyle(control, &style);
}

void WMSWEditToStatTextControl(ControlRef* current, ControlRef edit, ControlRef statText) {
  SwapTwin(current, edit, statText, true);
}

void WMSWStatToEditTextControl(ControlRef* current, ControlRef statText, ControlRef edit) {
  SwapTwin(current, statText, edit, false);
}

void WMSWInvalidateOutputWidthHeightLabels() {
  if (!gSettingWindow || !gSettingWindow->window) return;
  GrafPtr saved;
  GetPort(&saved);
  SetPortWindowPort(gSettingWindow->window);
  CGrafPtr port = GetWindowPort(gSettingWindow->window);
  const SInt16 font = GetPortTextFont(port), size = GetPortTextSize(port), mode = GetPortTextMode(port);
  const Style face = GetPortTextFace(port);
  // The labels are measured in the plain face; the port's own text settings are put back at the
  // end.
  TextFace(0);
  FontInfo info{};
  GetFontInfo(&info);
  const SInt16 lineHeight = SInt16(info.ascent + info.descent + info.leading);
  // Both labels get the width of the wider one, so their boxes line up in size.
  const SInt16 width = std::max(StringWidthOf(kOutputWidthLabel), StringWidthOf(kOutputHeightLabel));
  for (ControlRef field : {gSettingWindow->outputWidthEdit, gSettingWindow->outputHeightEdit}) {
    if (!field) continue;
    Rect r{};
    GetControlBounds(field, &r);
    InsetRect(&r, -2, -2);
    AdjustSettingWindowTextBox(&r, lineHeight, width);
    InvalWindowRect(gSettingWindow->window, &r);
  }
  gSettingWindow->redrawFlags |= 0x2;
  // These calls act on the current port, so they come before SetPort switches back to the saved
  // one.
  TextFont(font);
  TextSize(size);
  TextFace(face);
  TextMode(mode);
  SetPort(saved);
}

void AdjustSettingWindowControl(ControlRef control, SInt16 offset, SInt16, SInt16) {
  // Moves vertically only, down for a positive offset; the last two parameters are ignored.
  if (!control || !offset) return;
  Rect r{};
  GetControlBounds(control, &r);
  MoveControl(control, r.left, SInt16(r.top + offset));
}

void AdjustSettingWindowTextControl(ControlRef control, SInt16 textHeight) {
  if (!control) return;
  Rect r{};
  GetControlBounds(control, &r);
  // Centres the text height in the control: from 40 to 62 with a text height of 12, the top
  // becomes 45 and the bottom 59. A control less than 2 pixels taller than the text stays as it
  // is.
  const SInt16 top = SInt16(r.top + (r.bottom - r.top - textHeight) / 2);
  if (top > r.top) {
    r.top = top;
    r.bottom = SInt16(top + textHeight + 2);
    SetControlBounds(control, &r);
  }
}

// Without a label width the label runs from the port's left margin.
void AdjustSettingWindowTextBox(Rect* rect, SInt16 lineHeight, SInt16 labelWidth) {
  if (!rect) return;
  // The rectangle comes in as the field's and leaves as its label's, so the right edge is taken
  // from the old left before that changes. A field with left 98, top 48 and bottom 68, a line
  // height of 14 and a label width of 40 gives left 52, top 51, right 96 and bottom 65.
  rect->right = SInt16(rect->left - kFieldGap);
  if (labelWidth == 0) {
    GrafPtr port = nullptr;
    GetPort(&port);
    Rect bounds{};
    if (port) GetPortBounds(port, &bounds);
    rect->left = SInt16(bounds.left + kLabelMargin);
  } else {
    rect->left = SInt16(rect->right - labelWidth - kLabelMargin);
  }
  rect->top = SInt16((rect->top + rect->bottom - lineHeight) / 2);
  rect->bottom = SInt16(rect->top + lineHeight);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing helpers shared by the kinds of controls.
#include "ControlDrawing.h"

#include <toolbox/TextLayout.h>

#include <algorithm>

namespace controlsdraw {

// Makes the control's window port current for drawing, with a plain pen and a clip that keeps to
// the control and its embedders. The destructor undoes it all without using the control again.
ControlPortScope::ControlPortScope(ControlRef c) {
  GetPort(&savedPort_);
  CGrafPtr port = GetWindowPort(c->window);
  // Must come before the reads below: the pen, colours and clip are those of the current port.
  SetPort(port);
  GetPenState(&pen_);
  GetForeColor(&fore_);
  GetBackColor(&back_);
  font_ = GetPortTextFont(port);
  face_ = GetPortTextFace(port);
  size_ = GetPortTextSize(port);
  mode_ = GetPortTextMode(port);
  clip_ = NewRgn();
  GetClip(clip_);

  // Sub-controls never draw outside their embedders (the root has no bounds
  // of its own to clip with).
  Rect area = c->def->DrawnArea(c);
  // Stops before the root, the one embedder without a super. A button in a group box is clipped to
  // the group box; if the two don't overlap, the area becomes empty and nothing is drawn.
  for (ControlRef e = c->super; e && e->super; e = e->super) SectRect(&area, &e->bounds, &area);
  RgnHandle clip = NewRgn();
  RectRgn(clip, &area);
  // Meeting the existing clip keeps any narrower one the caller has set. clip_ itself stays
  // unchanged for the destructor.
  SectRgn(clip, clip_, clip);
  SetClip(clip);
  // SetClip copies the region, so this one can go at once.
  DisposeRgn(clip);
  PenNormal();
  TextMode(srcOr);
}

ControlPortScope::~ControlPortScope() {
  SetClip(clip_);
  DisposeRgn(clip_);
  SetPenState(&pen_);
  RGBForeColor(&fore_);
  RGBBackColor(&back_);
  TextFont(font_);
  TextFace(face_);
  TextSize(size_);
  TextMode(mode_);
  // Last, because the calls above act on the current port and would otherwise change the caller's.
  SetPort(savedPort_);
}

namespace {

// A proc ID is 16 times the definition's resource ID plus a variation: 1016 is resource 63,
// variation 8. The flag is one of the variation bits, so it is honoured just for the kinds named
// here.
bool UsesWindowFont(ControlRef c) {
  SInt16 resource = c->procID / 16;
  return (resource == pushButProc / 16 || resource == popupMenuProc / 16) && (c->procID & useWFont);
}

}  // namespace

// Builds the style in layers: system font at 12, then the window's font if asked for, then the
// fields flagged in the control's own style. It reads the port that UseTextStyle changes, so
// resolve before applying; doing it again afterwards could add a relative size twice.
TextStyle ResolveTextStyle(ControlRef c) {
  CGrafPtr port = GetWindowPort(c->window);
  TextStyle s{systemFont, 12, normal, teFlushDefault, kBlack, kWhite};
  GetPortBackColor(port, &s.back);
  if (UsesWindowFont(c)) {
    s.font = GetPortTextFont(port);
    s.size = GetPortTextSize(port);
    s.face = GetPortTextFace(port);
  }
  const ControlFontStyleRec& st = c->style;
  if (st.flags & kControlUseFontMask) s.font = st.font;
  // For a base size of 12 and a style size of 2, the add flag gives 14, and without it the size is
  // 2. The add flag has no effect unless the size flag is set too.
  if (st.flags & kControlUseSizeMask) s.size = SInt16((st.flags & kControlAddFontSizeMask) ? s.size + st.size : st.size);
  if (st.flags & kControlUseFaceMask) s.face = Style(st.style);
  if (st.flags & kControlUseJustMask) s.just = st.just;
  if (st.flags & kControlUseForeColorMask) s.fore = st.foreColor;
  if (st.flags & kControlUseBackColorMask) s.back = st.backColor;
  // Comes last so that the inactive colour beats even one the program has set.
  if (!IsControlActive(c)) s.fore = kInactive;
  return s;
}

void UseTextStyle(const TextStyle& style) {
  TextFont(style.font);
  TextSize(style.size);
  TextFace(style.face);
  RGBForeColor(&style.fore);
  RGBBackColor(&style.back);
}

RGBColor FrameColor(ControlRef c) { return IsControlActive(c) ? kBorder : kTrack; }

// Measures the font current in the port, so the text style has to be applied first.
SInt16 LineHeight() {
  FontInfo info;
  GetFontInfo(&info);
  return SInt16(info.ascent + info.descent + info.leading);
}

void DrawTextLine(const std::string& text, const Rect& box, SInt16 just) {
  FontInfo info;
  GetFontInfo(&info);
  // The QuickDraw text calls take a 16-bit count, which a longer string would overflow.
  auto count = SInt16(std::min<size_t>(text.size(), 32767));
  SInt16 width = TextWidth(text.data(), 0, count);
  int h = box.left;
  // Text wider than the box gets a negative offset and sticks out equally on both sides; cutting
  // it is left to the clip.
  if (just == teCenter) h = box.left + (box.right - box.left - width) / 2;
  if (just == teFlushRight) h = box.right - width;
  // Centres the ascent and descent, without the leading. In a box from 0 to 20 with ascent 12 and
  // descent 4, the baseline is at 2 + 12 = 14.
  int v = box.top + (box.bottom - box.top - (info.ascent + info.descent)) / 2 + info.ascent;
  MoveTo(SInt16(h), SInt16(v));
  DrawText(text.data(), 0, count);
}

std::string FitTextLine(const std::string& text, SInt16 width) {
  Str255 line{};
  // The length byte holds at most 255, so the tail of a longer text is lost before TruncString
  // shortens the middle.
  line[0] = UInt8(std::min<size_t>(text.size(), 255));
  std::copy_n(text.data(), line[0], line + 1);
  TruncString(std::max<SInt16>(width, 0), line, truncMiddle);
  return std::string(reinterpret_cast<const char*>(line + 1), line[0]);
}

std::vector<std::string> WrapText(const std::string& text, int width) {
  std::vector<std::string> lines;
  for (const TBTextLine& line : TBBreakLines(text.data(), long(text.size()), width)) {
    lines.push_back(text.substr(std::size_t(line.start), std::size_t(line.end - line.start)));
  }
  return lines;
}

void DrawWrappedText(const std::string& text, const Rect& box, SInt16 just) {
  SInt16 height = LineHeight();
  int top = box.top;
  for (const std::string& line : WrapText(text, box.right - box.left)) {
    // A line that starts inside the box is drawn even if it runs over the bottom. With lines of 16
    // in a box from 0 to 40, those at 0, 16 and 32 are drawn and the one at 48 is not.
    if (top >= box.bottom) break;
    DrawTextLine(line, Rect{SInt16(top), box.left, SInt16(top + height), box.right}, just);
    top += height;
  }
}

void DrawBevel(const Rect& r, bool pressed, const RGBColor& frame) {
  // Capped at half the shorter side, so the corners of a small box can't overlap: a box 6 high
  // gets a radius of 3 at most.
  const double radius = std::min<double>(kCornerRadius, (std::min(r.right - r.left, r.bottom - r.top)) / 2.0);
  TBFillSmoothRoundRectGradient(&r, radius, pressed ? &kPressed : &kFace, pressed ? &kPressed : &kFaceLow);
  TBFrameSmoothRoundRect(&r, radius, 1, &frame);
}

// Draws the triangle as lines of growing length from the tip, in the current foreground colour. It
// counts on a pen of one pixel, as ControlPortScope sets it; a larger pen would smear the steps.
void PaintTriangle(const Rect& box, Direction direction) {
  int w = box.right - box.left, h = box.bottom - box.top;
  // A box 12 wide and 20 high gives depth 4, so rows of 1, 3, 5 and 7 pixels. The minimum of 2
  // keeps a tiny box from showing nothing or a single dot.
  int depth = std::max(2, std::min(w, h) / 3);  // rows from tip to base
  int ch = box.left + w / 2, cv = box.top + h / 2;
  for (int i = 0; i < depth; ++i) {
    int half = i;  // the row i rows from the tip spans 2 i + 1 pixels
    switch (direction) {
      case Direction::kDown: {
        // For that box at the origin, cv is 10, the tip lies on row 12 and the base on row 9. The
        // other directions mirror or turn this.
        int v = cv + depth / 2 - i;
        MoveTo(SInt16(ch - half), SInt16(v));
        LineTo(SInt16(ch + half), SInt16(v));
        break;
      }
      case Direction::kUp: {
        int v = cv - depth / 2 + i;
        MoveTo(SInt16(ch - half), SInt16(v));
        LineTo(SInt16(ch + half), SInt16(v));
        break;
      }
      case Direction::kRight: {
        int hh = ch + depth / 2 - i;
        MoveTo(SInt16(hh), SInt16(cv - half));
        LineTo(SInt16(hh), SInt16(cv + half));
        break;
      }
      case Direction::kLeft: {
        int hh = ch - depth / 2 + i;
        MoveTo(SInt16(hh), SInt16(cv - half));
        LineTo(SInt16(hh), SInt16(cv + half));
        break;
      }
    }
  }
}

}  // namespace controlsdraw

ControlPartCode WholeControlFocus::Focus(ControlRef c, ControlFocusPart part) {
  // One part: a step from inside leaves the control.
  const bool step = part == kControlFocusNextPart || part == kControlFocusPrevPart;
  // The first step focuses the control and the next one leaves it, in either direction. Naming a
  // part outright keeps it focused.
  focused_ = part != kControlFocusNoPart && !(step && focused_);
  return focused_ ? ControlPartCode(kControlButtonPart) : ControlPartCode(kControlFocusNoPart);
}

ControlPartCode PressByKey(ControlRef c, SInt16 charCode, ControlPartCode part) {
  if ((charCode & 0xFF) != kSpaceChar) return kControlNoPart;
  FlashButton(c);
  // The control may be gone once the flash is over, and then no press is reported.
  return LiveControl(c) ? part : ControlPartCode(kControlNoPart);
}

void WholeControlFocus::DrawFocusRing(ControlRef c, const Rect& r, double radius, const RGBColor& color) const {
  // focused_ survives deactivation, so the ring comes back at the next drawing once the control is
  // active again.
  if (focused_ && IsControlActive(c)) TBFrameSmoothRoundRect(&r, radius, 2, &color, 0.85);
}

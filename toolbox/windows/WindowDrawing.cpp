// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing windows for people to look at: the structure (frame, title bar and
// its boxes, grow box) and the content's pixels, window by window into a
// picture, or all of them back to front onto the screen.

#include "WindowInternals.h"

#include <toolbox/Appearance.h>
#include <toolbox/QDOffscreen.h>

#include <algorithm>
#include <cstring>


namespace {

constexpr RGBColor kBlack{0, 0, 0};
constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};
constexpr RGBColor kDesktop{0x3C3C, 0x4B4B, 0x5F5F};
constexpr RGBColor kFrame{0x8C8C, 0x8C8C, 0x8C8C};
constexpr RGBColor kShadow{0, 0, 0};
constexpr RGBColor kTitleTop{0xF4F4, 0xF4F4, 0xF4F4};
constexpr RGBColor kTitleBottom{0xDCDC, 0xDCDC, 0xDCDC};
constexpr RGBColor kInactiveTitle{0xF2F2, 0xF2F2, 0xF2F2};
constexpr RGBColor kTitleLine{0xB4B4, 0xB4B4, 0xB4B4};
constexpr RGBColor kTitleText{0x2020, 0x2020, 0x2020};
constexpr RGBColor kInactiveText{0x9999, 0x9999, 0x9999};
constexpr RGBColor kBoxFill{0xD0D0, 0xD0D0, 0xD0D0};
constexpr RGBColor kBoxMark{0x4848, 0x4848, 0x4848};
constexpr RGBColor kDialogFrame{0xECEC, 0xECEC, 0xECEC};

void Fill(const Rect& r, const RGBColor& c) {
  RGBForeColor(&c);
  PaintRect(&r);
}

// A title-bar box: a round button with its mark (a cross, a plus or a bar).
enum class Mark { kClose, kZoom, kCollapse };
void DrawBox(const Rect& box, Mark mark) {
  if (EmptyRect(&box)) return;
  const double size = box.right - box.left;
  TBFillSmoothRoundRect(&box, size / 2, &kBoxFill);
  TBFrameSmoothRoundRect(&box, size / 2, 1, &kFrame, 0.6);
  const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0, arm = size * 0.22;
  if (mark == Mark::kClose) {
    TBDrawSmoothLine(cx - arm, cy - arm, cx + arm, cy + arm, 1.3, &kBoxMark);
    TBDrawSmoothLine(cx - arm, cy + arm, cx + arm, cy - arm, 1.3, &kBoxMark);
    return;
  }
  TBDrawSmoothLine(cx - arm, cy, cx + arm, cy, 1.3, &kBoxMark);
  if (mark == Mark::kZoom) TBDrawSmoothLine(cx, cy - arm, cx, cy + arm, 1.3, &kBoxMark);
}

void DrawTitleBar(WindowRef w) {
  const Rect t = wm::TitleBarRect(w);
  if (EmptyRect(&t)) return;
  if (w->hilited) {
    TBFillSmoothRoundRectGradient(&t, 0, &kTitleTop, &kTitleBottom);
  } else {
    Fill(t, kInactiveTitle);
  }
  const bool side = wm::FrameOf(w).sideTitle;
  RGBForeColor(&kTitleLine);
  if (side) {
    MoveTo(SInt16(t.right - 1), t.top);
    LineTo(SInt16(t.right - 1), SInt16(t.bottom - 1));
  } else {
    MoveTo(t.left, SInt16(t.bottom - 1));
    LineTo(SInt16(t.right - 1), SInt16(t.bottom - 1));
  }
  if (w->hilited) {
    DrawBox(wm::CloseBoxRect(w), Mark::kClose);
    DrawBox(wm::ZoomBoxRect(w), Mark::kZoom);
    DrawBox(wm::CollapseBoxRect(w), Mark::kCollapse);
  }
  if (w->title[0] == 0 || side) return;
  const bool floating = t.bottom - t.top < 20;
  TextFont(systemFont);
  TextSize(floating ? 11 : 13);
  TextFace(bold);
  TextMode(srcOr);
  FontInfo fi;
  GetFontInfo(&fi);
  Str255 title;
  std::memcpy(title, w->title, std::size_t(w->title[0]) + 1);
  // The title keeps clear of the boxes at both ends.
  TruncString(SInt16(std::max(0, t.right - t.left - 2 * (t.bottom - t.top) - 40)), title, truncEnd);
  const SInt16 width = StringWidth(title);
  const SInt16 baseline = SInt16(t.top + (t.bottom - t.top - fi.ascent - fi.descent) / 2 + fi.ascent);
  RGBForeColor(w->hilited ? &kTitleText : &kInactiveText);
  MoveTo(SInt16(t.left + (t.right - t.left - width) / 2), baseline);
  DrawString(title);
  TextFace(normal);
}

// The grip: three short diagonal strokes in the content's corner.
void DrawGrowBox(WindowRef w) {
  const Rect g = wm::GrowBoxRect(w);
  if (EmptyRect(&g) || !w->hilited) return;
  for (int i = 0; i < 3; ++i) {
    const double d = 3 + 4 * i;
    TBDrawSmoothLine(g.right - 3 - d, g.bottom - 3.0, g.right - 3.0, g.bottom - 3 - d, 1.2, &kFrame);
  }
}

void (*gDrawMenuTitles)(const Rect* bar) = nullptr;

}  // namespace

namespace wm {

void DrawMenuBar(const Rect& bar) {
  PenNormal();
  DrawThemeMenuBarBackground(&bar, kThemeMenuBarNormal, 0);
  if (gDrawMenuTitles) gDrawMenuTitles(&bar);
}

void DrawWindow(WindowRef w) {
  const Rect s = StructureRect(w);
  const Frame f = FrameOf(w);
  PenNormal();
  // A soft shadow below and around the frame (outside the structure, so
  // only the composed screen shows it). The content's pixels are copied over
  // it below, so it leaves them out of its clip and spends no work there.
  RgnHandle clip = NewRgn();
  RgnHandle shadowClip = NewRgn();
  if (clip && shadowClip) {
    GetClip(clip);
    RectRgn(shadowClip, &w->content);
    DiffRgn(clip, shadowClip, shadowClip);
    SetClip(shadowClip);
  }
  for (int spread = 4; spread >= 1; --spread) {
    Rect shadow = s;
    InsetRect(&shadow, SInt16(-spread), SInt16(-spread));
    OffsetRect(&shadow, 0, 2);
    TBFillSmoothRoundRect(&shadow, spread + 2, &kShadow, 0.05);
  }
  if (clip && shadowClip) SetClip(clip);
  if (clip) DisposeRgn(clip);
  if (shadowClip) DisposeRgn(shadowClip);
  if (f.left > 1 && !f.titleHeight) Fill(s, kDialogFrame);
  DrawTitleBar(w);
  // Black on white: CopyBits colourises with any other pair.
  RGBForeColor(&kBlack);
  RGBBackColor(&kWhite);
  CGrafPtr port = nullptr;
  GetPort(&port);
  const Rect& src = (**w->port.portPixMap).bounds;
  CopyBits(GetPortBitMapForCopyBits(&w->port), GetPortBitMapForCopyBits(port), &src, &w->content, srcCopy,
           nullptr);
  if (f.left || f.top) {
    RGBForeColor(&kFrame);
    FrameRect(&s);
  }
  DrawGrowBox(w);
  RGBForeColor(&kTitleText);
}

}  // namespace wm

using namespace wm;

void TBSetMenuBarDrawProc(void (*drawTitles)(const Rect* bar)) { gDrawMenuTitles = drawTitles; }

void TBComposeScreen() {
  CGrafPtr savedPort = nullptr;
  GDHandle savedDevice = nullptr;
  GetGWorld(&savedPort, &savedDevice);
  const GDHandle main = GetMainDevice();
  const auto windows = AllWindows();
  for (GDHandle gd = GetDeviceList(); gd; gd = GetNextDevice(gd)) {
    if (!TestDeviceAttribute(gd, screenDevice)) continue;
    // A world over the screen's own pixels, in global coordinates.
    const PixMap& pm = **(**gd).gdPMap;
    const Rect all = (**gd).gdRect;
    GWorldPtr world = nullptr;
    if (NewGWorldFromPtr(&world, 32, &all, nullptr, nullptr, 0, pm.baseAddr, pm.rowBytes & 0x3FFF) != noErr) continue;
    SetGWorld(world, nullptr);
    Fill(all, kDesktop);
    if (gd == main && !DesktopWindows()) DrawMenuBar(MenuBarRect());
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
      if ((*it)->visible) DrawWindow(*it);
    }
    SetGWorld(savedPort, savedDevice);
    DisposeGWorld(world);
  }
}

OSErr TBRenderWindow(WindowRef window, CGrafPtr* world) {
  if (!world) return paramErr;
  *world = nullptr;
  if (!IsWindow(window)) return errInvalidWindowPtr;
  const Rect bounds = StructureRect(window);
  if (OSErr err = NewGWorld(world, 32, &bounds, nullptr, nullptr, 0); err != noErr) return err;
  CGrafPtr savedPort = nullptr;
  GDHandle savedDevice = nullptr;
  GetGWorld(&savedPort, &savedDevice);
  SetGWorld(*world, nullptr);
  DrawWindow(window);
  SetGWorld(savedPort, savedDevice);
  return noErr;
}

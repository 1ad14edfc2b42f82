// Drawing windows for people to look at: the structure (frame, title bar and
// its boxes, grow box) and the content's pixels, window by window into a
// picture, or all of them back to front onto the screen.

#include "WindowInternals.h"

#include <toolbox/QDOffscreen.h>

#include <cstdlib>

namespace {

constexpr RGBColor kBlack{0, 0, 0};
constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};
constexpr RGBColor kDesktop{0x5555, 0x6666, 0x8888};
constexpr RGBColor kActiveTitle{0xCCCC, 0xCCCC, 0xCCCC};
constexpr RGBColor kInactiveTitle{0xEEEE, 0xEEEE, 0xEEEE};
constexpr RGBColor kInactiveText{0x8888, 0x8888, 0x8888};
constexpr RGBColor kDialogFrame{0xAAAA, 0xAAAA, 0xAAAA};

void Fill(const Rect& r, const RGBColor& c) {
  RGBForeColor(&c);
  PaintRect(&r);
}

void Outline(const Rect& r, const RGBColor& c) {
  RGBForeColor(&c);
  FrameRect(&r);
}

void DrawBox(const Rect& box) {
  if (EmptyRect(&box)) return;
  Fill(box, kWhite);
  Outline(box, kBlack);
}

void DrawTitleBar(WindowRef w) {
  const Rect t = wm::TitleBarRect(w);
  if (EmptyRect(&t)) return;
  Fill(t, w->hilited ? kActiveTitle : kInactiveTitle);
  Outline(t, kBlack);
  if (w->hilited) {
    DrawBox(wm::CloseBoxRect(w));
    DrawBox(wm::ZoomBoxRect(w));
    DrawBox(wm::CollapseBoxRect(w));
  }
  if (w->title[0] == 0 || wm::FrameOf(w).sideTitle) return;
  TextFont(systemFont);
  TextSize(12);
  TextFace(normal);
  TextMode(srcOr);
  FontInfo fi;
  GetFontInfo(&fi);
  const SInt16 width = StringWidth(w->title);
  const SInt16 baseline = SInt16(t.top + (t.bottom - t.top - fi.ascent - fi.descent) / 2 + fi.ascent);
  RGBForeColor(w->hilited ? &kBlack : &kInactiveText);
  MoveTo(SInt16(t.left + (t.right - t.left - width) / 2), baseline);
  DrawString(w->title);
}

void DrawGrowBox(WindowRef w) {
  const Rect g = wm::GrowBoxRect(w);
  if (EmptyRect(&g) || !w->hilited) return;
  Fill(g, kWhite);
  Outline(g, kBlack);
  Rect inner{SInt16(g.top + 4), SInt16(g.left + 4), SInt16(g.bottom - 3), SInt16(g.right - 3)};
  Outline(inner, kBlack);
}

}  // namespace

namespace wm {

void DrawWindow(WindowRef w) {
  const Rect s = StructureRect(w);
  const Frame f = FrameOf(w);
  PenNormal();
  if (f.left > 1 && !f.titleHeight) Fill(s, kDialogFrame);
  if (f.left || f.top) Outline(s, kBlack);
  DrawTitleBar(w);
  RGBForeColor(&kBlack);
  RGBBackColor(&kWhite);
  CGrafPtr port = nullptr;
  GetPort(&port);
  const Rect& src = (**w->port.portPixMap).bounds;
  CopyBits(GetPortBitMapForCopyBits(&w->port), GetPortBitMapForCopyBits(port), &src, &w->content, srcCopy,
           nullptr);
  DrawGrowBox(w);
}

}  // namespace wm

using namespace wm;

void TBComposeScreen() {
  static CGrafPtr screen = nullptr;
  if (!screen) {
    GetMainDevice();  // the screens go after this port at exit
    screen = CreateNewPort();
    if (!screen) return;
    std::atexit([] { DisposePort(screen); });
  }
  CGrafPtr savedPort = nullptr;
  GDHandle savedDevice = nullptr;
  GetGWorld(&savedPort, &savedDevice);
  SetGWorld(screen, GetMainDevice());
  const Rect& all = (**GetMainDevice()).gdRect;
  Fill(all, kDesktop);
  Rect menuBar{all.top, all.left, SInt16(all.top + kMenuBarHeight), all.right};
  Fill(menuBar, kWhite);
  RGBForeColor(&kBlack);
  MoveTo(all.left, SInt16(menuBar.bottom - 1));
  LineTo(SInt16(all.right - 1), SInt16(menuBar.bottom - 1));
  auto windows = AllWindows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if ((*it)->visible) DrawWindow(*it);
  }
  SetGWorld(savedPort, savedDevice);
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

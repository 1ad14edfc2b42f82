// SPDX-License-Identifier: GPL-3.0-or-later
// The preview window's size: fitted to its image by the zoom box, and
// enlarged after a prescan by the size mode of the parameter block.
#include <glimmerset/PreviewWindow.h>

#include <glimmerset/PreviewManager.h>
#include <glimmerset/WindowManager.h>

#include "PreviewWindowParts.h"

#include <toolbox/Endian.h>
#include <toolbox/Resources.h>
#include <toolbox/Windows.h>

#include <algorithm>

namespace pw_size {

// Taken off each screen dimension once in total, not once per side.
constexpr SInt16 kScreenMargin = 40;
constexpr ResType kLayoutType = FourCC("RECT");

// The window's size before the zoom box fitted it.
Rect gUnfittedBounds{};

long MenuBarHeight() {
  Rect bar{};
  TBGetMenuBarRect(&bar);
  return bar.bottom - bar.top;
}

// Sums are formed in long and clamped here, so an oversized one stops at 32767 instead of wrapping
// negative, and a negative one becomes 0.
SInt16 Dimension(long v) { return SInt16(std::clamp<long>(v, 0, 0x7FFF)); }

// The bounds a control resource gives its control (false without it).
bool ControlBounds(SInt16 id, Rect* bounds) {
  Handle h = GetResource(FourCC("CNTL"), id);
  // The bounds are the first eight bytes, four big-endian 16-bit words in Rect order: top, left,
  // bottom, right.
  if (!h || !*h || GetHandleSize(h) < 8) return false;
  const auto* p = reinterpret_cast<const UInt8*>(*h);
  *bounds = Rect{SInt16(be::Get16(p)), SInt16(be::Get16(p + 2)), SInt16(be::Get16(p + 4)), SInt16(be::Get16(p + 6))};
  return true;
}

// The port size that shows the whole image: the image with the margins of
// the image area around it.
bool FittingSize(SInt16* width, SInt16* height) {
  const PREVIEWIMAGE* image = PRVMGetPreviewImage();
  Handle h = GetResource(kLayoutType, kPWPartImage);
  if (!image || !h || !*h || GetHandleSize(h) < 8) return false;
  const auto* p = reinterpret_cast<const UInt8*>(*h);
  // Margins above, left, below and right of the image. With f = 10 and hh = 20, an image from 0 to
  // 400 across needs a width of 430, or the smallest width if that is larger.
  const long e = SInt16(be::Get16(p)), f = SInt16(be::Get16(p + 2)), g = SInt16(be::Get16(p + 4)),
             hh = SInt16(be::Get16(p + 6));
  const Rect& b = image->bounds;
  *width = Dimension(std::max<long>((long(b.right) + hh) - (long(b.left) - f), WMPWSmallestWidth()));
  *height = Dimension((long(b.bottom) + g) - (long(b.top) - e));
  return true;
}

// The fitting branch of the zoom box.
void FitToImage(WindowRef window, SInt16 keepLarger) {
  SInt16 width = 0, height = 0;
  if (!FittingSize(&width, &height)) return;
  Rect port{};
  GetWindowPortBounds(window, &port);
  const SInt16 w = SInt16(port.right - port.left), h = SInt16(port.bottom - port.top);
  // Each side grows on its own: a 500 x 300 port and a fitting size of 400 x 450 give 500 x 450. A
  // port already large enough returns before the saved bounds and the toggle change.
  if (keepLarger) {
    if (w >= width && h >= height) return;
    width = std::max(width, w);
    height = std::max(height, h);
  }
  // Must be read before the resize, since DoResizeToFit goes back to this size once the toggle is
  // 0.
  GetWindowBounds(window, kWindowContentRgn, &gUnfittedBounds);
  gTogglePWZoomInOut = 0;
  WMUTResizeWindow(window, width, height);
}

}  // namespace pw_size

using namespace pw_size;

SInt16 WMPWSmallestWidth() {
  Rect first{}, last{};
  if (!ControlBounds(kPWToolFrame, &first) || !ControlBounds(kPWMaterialButton, &last)) return 0;
  // Repeats the tool frame's left inset after the material button: a left of 8 and a right of 300
  // give 308. The 0 for a missing resource leaves the image's width to decide in FittingSize.
  return Dimension(long(last.right) + first.left);
}

void DoResizeToFit(SInt16 keepLarger) {
  if (!PWRec()) return;
  WindowRef window = gPreviewWindow->window;
  if (gTogglePWZoomInOut) {
    FitToImage(window, keepLarger);
    return;
  }
  gTogglePWZoomInOut = 1;
  // Only the size is restored; the saved position is not used.
  WMUTResizeWindow(window, SInt16(gUnfittedBounds.right - gUnfittedBounds.left),
                   SInt16(gUnfittedBounds.bottom - gUnfittedBounds.top));
}

SInt16 DoAutoMaxWindow(WindowRef window, SInt16 mode) {
  if (!window) return 0;
  if (mode >= 1 && mode <= 3) {
    FitToImage(window, 1);
    Rect structure{}, content{}, placed{};
    GetWindowBounds(window, kWindowStructureRgn, &structure);
    GetWindowBounds(window, kWindowContentRgn, &content);
    // The screen fit is worked out for the whole structure, but MoveWindow places the content, so
    // the frame's offset is added back: structure top 30, content top 52 and placed top 40 move
    // the content to 62.
    if (WMUTGetNearestPositionScreenRect(GetWindowPort(window), &structure, &placed) == 1 &&
        (placed.left != structure.left || placed.top != structure.top))
      MoveWindow(window, SInt16(placed.left + (content.left - structure.left)),
                 SInt16(placed.top + (content.top - structure.top)), false);
  }
  Rect all{};
  GetWindowPortBounds(window, &all);
  InvalWindowRect(window, &all);
  DrawPreviewWindow(0);
  return 1;
}

void WMPWGetPWPostPrescanSize(WindowRef window, SInt16 mode, long* width, long* height) {
  if (!window || !width || !height) return;
  if (mode == 4) {
    Rect port{};
    GetWindowPortBounds(window, &port);
    *width = port.right - port.left;
    *height = port.bottom - port.top;
    return;
  }
  static constexpr long kPercent[] = {100, 85, 70};
  // Keeps the table index in range; other modes leave width and height untouched.
  if (mode < 1 || mode > 3) return;
  Rect screen{};
  if (WMUTGetPortMonitorSize(GetWindowPort(window), &screen) == 0) return;
  // A screen 1440 across leaves 1400, and mode 2 takes 85 percent of it, 1190.
  const long across = long(screen.right - screen.left) - kScreenMargin;
  const long down = long(screen.bottom - screen.top) - (MenuBarHeight() + kScreenMargin);
  *width = across * kPercent[mode - 1] / 100;
  *height = down * kPercent[mode - 1] / 100;
}

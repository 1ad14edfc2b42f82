// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse tracking of windows: dragging, growing, the close and zoom boxes,
// and zooming.

#include "EventInternals.h"
#include "WindowInternals.h"

#include <algorithm>

namespace {

// Follows the mouse until the button goes up; the mouse's last position.
Point TrackToRelease() {
  // WaitMouseUp returns true for as long as the button is held, so this blocks the caller. The
  // position is read once, after the release.
  Point p{};
  while (WaitMouseUp()) {
  }
  GetGlobalMouse(&p);
  return p;
}

// Right and bottom edges lie outside a rectangle, so the largest value is one less: with r from 0
// to 640 across, 700 becomes 639. The inner max keeps the upper limit from falling below the lower
// one for an empty rectangle, which std::clamp does not allow.
Point PinToRect(Point p, const Rect& r) {
  p.h = std::clamp<SInt16>(p.h, r.left, SInt16(std::max(r.left, SInt16(r.right - 1))));
  p.v = std::clamp<SInt16>(p.v, r.top, SInt16(std::max(r.top, SInt16(r.bottom - 1))));
  return p;
}

bool TrackInside(const Rect& box) {
  Point p = TrackToRelease();
  return PtInRect(p, &box);
}

// The content size the mouse asks for, within the limits (top, left: the
// smallest height and width; bottom, right: the largest).
Point TrackSize(WindowRef w, Point start, const Rect& limits) {
  // The size changes by the distance the mouse travelled: 300 wide, pressed at 310 and released at
  // 360, asks for 350, and a largest width of 320 cuts that to 320. The sum is done in int so that
  // it is clamped before it is narrowed to 16 bits. If the limits are crossed, the smallest size
  // wins.
  const Point end = TrackToRelease();
  const int width = w->content.right - w->content.left + (end.h - start.h);
  const int height = w->content.bottom - w->content.top + (end.v - start.v);
  return Point{SInt16(std::clamp<int>(height, limits.top, std::max(limits.top, limits.bottom))),
               SInt16(std::clamp<int>(width, limits.left, std::max(limits.left, limits.right)))};
}

}  // namespace

using namespace wm;

void DragWindow(WindowRef window, Point startPoint, const Rect* boundsRect) {
  if (!IsWindow(window)) return;
  Rect limit{};
  if (boundsRect) {
    limit = *boundsRect;
  } else {
    GetRegionBounds(GetGrayRgn(), &limit);
  }
  // Read before tracking starts, so it is the state of the command key at the start of the drag
  // that counts. With it held, the window moves without being selected.
  const bool command = evt::Input().modifiers & cmdKey;
  // The limit applies to the mouse position and not to the window, whose edges may end up outside
  // it.
  const Point end = PinToRect(TrackToRelease(), limit);
  const SInt16 dh = SInt16(end.h - startPoint.h), dv = SInt16(end.v - startPoint.v);
  if (dh || dv) {
    const Rect previous = window->content;
    Rect r = previous;
    OffsetRect(&r, dh, dv);
    SetContentRect(window, r);
    SendBoundsChanged(window, kWindowBoundsChangeUserDrag, previous);
  }
  if (!command) SelectWindow(window);
}

long GrowWindow(WindowRef window, Point startPt, const Rect* sizeRect) {
  if (!IsWindow(window) || !sizeRect) return 0;
  const Point size = TrackSize(window, startPt, *sizeRect);
  const SInt16 oldW = SInt16(window->content.right - window->content.left);
  const SInt16 oldH = SInt16(window->content.bottom - window->content.top);
  // Zero stands for "no change". The window itself is not resized here; the caller has to apply
  // the result.
  if (size.h == oldW && size.v == oldH) return 0;
  // Height goes in the high 16 bits and width in the low ones: 200 high and 300 wide gives 200 *
  // 65536 + 300 = 13107500. The UInt16 casts keep sign bits of one half out of the other.
  return (long(UInt16(size.v)) << 16) | UInt16(size.h);
}

bool ResizeWindow(WindowRef window, Point startPoint, const Rect* sizeConstraints, Rect* newContentRect) {
  if (!IsWindow(window)) return false;
  // The window's own limits go in as top, left, bottom, right, the order in which TrackSize reads
  // smallest and largest sizes.
  const Rect limits = sizeConstraints ? *sizeConstraints
                                      : Rect{window->minHeight, window->minWidth, window->maxHeight, window->maxWidth};
  const Point size = TrackSize(window, startPoint, limits);
  const Rect previous = window->content;
  const bool changed =
      size.h != previous.right - previous.left || size.v != previous.bottom - previous.top;
  if (changed) {
    Rect r = previous;
    r.right = SInt16(r.left + size.h);
    r.bottom = SInt16(r.top + size.v);
    SetContentRect(window, r);
    SendBoundsChanged(window, kWindowBoundsChangeUserResize, previous);
  }
  // Read back from the window after any change, so it is filled in even when the size stayed the
  // same.
  if (newContentRect) *newContentRect = window->content;
  return changed;
}

OSStatus SetWindowResizeLimits(WindowRef inWindow, const SInt16* inMinLimitsHeightWidth,
                               const SInt16* inMaxLimitsHeightWidth) {
  if (!IsWindow(inWindow)) return errInvalidWindowPtr;
  // Each array holds height first, then width. A null array leaves that pair as it was, and the
  // window's present size is not adjusted.
  if (inMinLimitsHeightWidth) {
    inWindow->minHeight = inMinLimitsHeightWidth[0];
    inWindow->minWidth = inMinLimitsHeightWidth[1];
  }
  if (inMaxLimitsHeightWidth) {
    inWindow->maxHeight = inMaxLimitsHeightWidth[0];
    inWindow->maxWidth = inMaxLimitsHeightWidth[1];
  }
  return noErr;
}

bool TrackGoAway(WindowRef window, Point) {
  if (!IsWindow(window)) return false;
  // A window without a close box has an empty rectangle here, in which no point lies, so the
  // answer is false.
  return TrackInside(CloseBoxRect(window));
}

bool TrackBox(WindowRef window, Point, WindowPartCode part) {
  if (!IsWindow(window)) return false;
  const Rect box = part == inCollapseBox ? CollapseBoxRect(window) : ZoomBoxRect(window);
  return TrackInside(box);
}

void ZoomWindow(WindowRef window, WindowPartCode partCode, Boolean front) {
  if (!IsWindow(window)) return;
  const Rect previous = window->content;
  if (partCode == inZoomOut) {
    // A second zoom out must not overwrite the user's bounds with the zoomed ones, or zooming in
    // could not restore them.
    if (!window->zoomedOut) window->userState = previous;
    // The standard state fills the desktop of the main screen, frame included.
    Rect desk{};
    GetRegionBounds(GetGrayRgn(), &desk);
    const Frame f = FrameOf(window);
    // The content is the desktop inset by the frame: a desktop top of 20 and a frame 22 high put
    // the content's top at 42.
    Rect r{SInt16(desk.top + f.top), SInt16(desk.left + f.left), SInt16(desk.bottom - f.bottom),
           SInt16(desk.right - f.right)};
    window->zoomedOut = true;
    SetContentRect(window, r);
  } else if (partCode == inZoomIn) {
    window->zoomedOut = false;
    // userState starts as the bounds given at creation, so zooming in before any zoom out returns
    // there.
    SetContentRect(window, window->userState);
  } else {
    return;
  }
  SendBoundsChanged(window, 0, previous);
  if (front) SelectWindow(window);
}

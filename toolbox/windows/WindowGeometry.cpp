// SPDX-License-Identifier: GPL-3.0-or-later
// Window geometry: frames by class, the boxes of the title bar, FindWindow,
// content and structure bounds, moving and sizing, the desktop region.

#include "EventInternals.h"
#include "WindowInternals.h"

#include <toolbox/Memory.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// The boxes in a title bar are 8 less than its height, so these give boxes of 14 and 8 pixels.
constexpr SInt16 kDocumentTitle = 22;
constexpr SInt16 kFloatingTitle = 16;
constexpr SInt16 kGrowBox = 15;

bool HasTitleBar(WindowClass c) {
  return c == kDocumentWindowClass || c == kMovableModalWindowClass || c == kMovableAlertWindowClass ||
         c == kFloatingWindowClass || c == kUtilityWindowClass;
}

// Centres a square box across the height of the title bar: a 14 pixel box in a 22 pixel bar starts
// 4 below its top.
Rect Box(const Rect& title, SInt16 fromLeft, SInt16 size) {
  const SInt16 top = SInt16(title.top + (title.bottom - title.top - size) / 2);
  return Rect{top, fromLeft, SInt16(top + size), SInt16(fromLeft + size)};
}

// Where a desktop display put the menu bar; none: windows on the screens.
std::optional<Rect> gDesktopBar;

Rect RectOfRgn(RgnHandle r) {
  Rect b{};
  GetRegionBounds(r, &b);
  return b;
}

}  // namespace

namespace wm {

// The widths are left, top, right, bottom, then the title height and whether the title is at the
// side. The title height is already counted in the top or left width, so it must not be added
// again.
Frame FrameOf(WindowRef w) {
  const WindowClass c = w->windowClass;
  // With desktop windows each frame is zero, so structure equals content and the title bar with
  // its boxes comes out empty.
  if (DesktopWindows() || c == kHelpWindowClass || c == kOverlayWindowClass) return Frame{0, 0, 0, 0, 0, false};
  if (c == kModalWindowClass || c == kAlertWindowClass) return Frame{3, 3, 3, 3, 0, false};
  if (!HasTitleBar(c)) return Frame{1, 1, 1, 1, 0, false};
  const bool floating = c == kFloatingWindowClass || c == kUtilityWindowClass;
  const SInt16 title = floating ? kFloatingTitle : kDocumentTitle;
  // The side title bar is honoured for the two floating classes alone; on a document window the
  // attribute has no effect.
  if (floating && (w->attributes & kWindowSideTitlebarAttribute)) return Frame{title, 1, 1, 1, title, true};
  return Frame{1, title, 1, 1, title, false};
}

// A document window with content from 100,100 has its structure start at top 78 and left 99.
// SetWindowBounds does the reverse sum, so the two must stay in step.
Rect StructureRect(WindowRef w) {
  const Frame f = FrameOf(w);
  const Rect& c = w->content;
  return Rect{SInt16(c.top - f.top), SInt16(c.left - f.left), SInt16(c.bottom + f.bottom), SInt16(c.right + f.right)};
}

// Empty when the class has no title bar; the box functions and GetWindowRegion rely on that to
// mean there is no such part.
Rect TitleBarRect(WindowRef w) {
  const Frame f = FrameOf(w);
  if (!f.titleHeight) return Rect{};
  const Rect s = StructureRect(w);
  if (f.sideTitle) return Rect{s.top, s.left, s.bottom, SInt16(s.left + f.titleHeight)};
  return Rect{s.top, s.left, SInt16(s.top + f.titleHeight), s.right};
}

Rect CloseBoxRect(WindowRef w) {
  const Rect t = TitleBarRect(w);
  if (EmptyRect(&t) || !(w->attributes & kWindowCloseBoxAttribute)) return Rect{};
  const Frame f = FrameOf(w);
  const SInt16 size = SInt16(f.titleHeight - 8);
  // A side bar has its close box at the top, 4 pixels in from both edges.
  if (f.sideTitle) return Rect{SInt16(t.top + 4), SInt16(t.left + 4), SInt16(t.top + 4 + size), SInt16(t.left + 4 + size)};
  return Box(t, SInt16(t.left + 8), size);
}

// Side title bars have no zoom box. Otherwise its right edge is 8 pixels in from the end of the
// bar.
Rect ZoomBoxRect(WindowRef w) {
  const Rect t = TitleBarRect(w);
  const Frame f = FrameOf(w);
  if (EmptyRect(&t) || f.sideTitle || !(w->attributes & kWindowFullZoomAttribute)) return Rect{};
  const SInt16 size = SInt16(f.titleHeight - 8);
  return Box(t, SInt16(t.right - 8 - size), size);
}

Rect CollapseBoxRect(WindowRef w) {
  const Rect t = TitleBarRect(w);
  const Frame f = FrameOf(w);
  if (EmptyRect(&t) || f.sideTitle || !(w->attributes & kWindowCollapseBoxAttribute)) return Rect{};
  const SInt16 size = SInt16(f.titleHeight - 8);
  const Rect zoom = ZoomBoxRect(w);
  // The collapse box sits 4 pixels left of the zoom box, or takes its place when there is none. In
  // a document bar ending at 400 the zoom box spans 378 to 392 and the collapse box 360 to 374.
  const SInt16 right = EmptyRect(&zoom) ? SInt16(t.right - 8) : SInt16(zoom.left - 4);
  return Box(t, SInt16(right - size), size);
}

// This box lies inside the content, not in the frame, so FindWindow has to test it before the
// content.
Rect GrowBoxRect(WindowRef w) {
  if (!(w->attributes & kWindowResizableAttribute) || DesktopWindows()) return Rect{};
  const Rect& c = w->content;
  return Rect{SInt16(c.bottom - kGrowBox), SInt16(c.right - kGrowBox), c.bottom, c.right};
}

// A null bar returns to windows drawn on the screens.
void SetDesktopWindows(const Rect* bar) {
  const bool before = DesktopWindows();
  if (bar) {
    gDesktopBar = *bar;
  } else {
    gDesktopBar.reset();
  }
  // FrameOf asks only whether there is a bar, not where it is, so a bar that merely moves changes
  // no frame and needs no recalculation.
  if (DesktopWindows() != before) RecalcVisibility();
}

bool DesktopWindows() { return gDesktopBar.has_value(); }

Rect MenuBarRect() {
  if (gDesktopBar) return *gDesktopBar;
  const Rect& screen = (**GetMainDevice()).gdRect;
  return Rect{screen.top, screen.left, SInt16(screen.top + kMenuBarHeight), screen.right};
}

// A Point holds the vertical value first, hence top before left.
Point PortOffset(WindowRef w) { return Point{w->port.portRect.top, w->port.portRect.left}; }

// Gives the window a pixel store of the new size and points its port at it. Both failures return
// before anything is changed, so the window keeps its old store.
OSErr AllocatePixels(WindowRef w, SInt16 width, SInt16 height) {
  // An empty window still gets one pixel, so its port has memory behind it.
  width = std::max<SInt16>(width, 1);
  height = std::max<SInt16>(height, 1);
  const long rowBytes = long(width) * 4;
  // The row length has to fit the low 14 bits of the PixMap's rowBytes. At 4 bytes a pixel, 4095
  // wide gives 16380 and passes, while 4096 gives 16384 and is refused.
  if (rowBytes > 0x3FFE) return cNoMemErr;
  Ptr pixels = NewPtr(rowBytes * height);
  if (!pixels) return memFullErr;
  std::memset(pixels, 0xFF, size_t(rowBytes) * size_t(height));  // white, pad byte included
  if (w->pixels) {
    // The pixels that stay inside keep their place from the top-left.
    PixMap& pm = **w->port.portPixMap;
    const long oldRow = w->rowBytes;
    // The bounds still describe the old store here, so this must come before they are overwritten
    // below. Going from 100 by 50 to 200 by 30 copies 30 rows of 400 bytes, and the rest stays
    // white.
    const long rows = std::min<long>(height, (pm.bounds.bottom - pm.bounds.top));
    const long bytes = std::min(rowBytes, oldRow);
    for (long r = 0; r < rows; ++r) std::memcpy(pixels + r * rowBytes, w->pixels + r * oldRow, size_t(bytes));
    DisposePtr(w->pixels);
  }
  w->pixels = pixels;
  w->rowBytes = rowBytes;
  PixMap& pm = **w->port.portPixMap;
  pm.baseAddr = pixels;
  // The high bit marks the record as a PixMap rather than a BitMap; readers mask it off to get the
  // length.
  pm.rowBytes = SInt16(0x8000 | rowBytes);
  Rect& pr = w->port.portRect;
  // The port keeps its top-left corner, which need not be 0,0, and the bounds follow it so that
  // drawing lands on the right pixels.
  pr.right = SInt16(pr.left + width);
  pr.bottom = SInt16(pr.top + height);
  pm.bounds = pr;
  return noErr;
}

// The one path by which the moving and sizing calls here change the content. On an error the old
// bounds stay in place, and telling the window's handlers is left to the caller through
// SendBoundsChanged.
OSErr SetContentRect(WindowRef w, const Rect& content) {
  const SInt16 width = SInt16(content.right - content.left), height = SInt16(content.bottom - content.top);
  if (width < 0 || height < 0) return paramErr;
  // A plain move keeps the pixel store and the regions, which are held relative to the content's
  // corner.
  if (width != w->content.right - w->content.left || height != w->content.bottom - w->content.top) {
    if (OSErr err = AllocatePixels(w, width, height); err != noErr) return err;
    // Parts outside the new size are gone from the update region too.
    RgnHandle inside = NewRgn();
    SetRectRgn(inside, 0, 0, width, height);
    SectRgn(w->updateRgn, inside, w->updateRgn);
    SectRgn(w->visibleRgn, inside, w->visibleRgn);
    DisposeRgn(inside);
  }
  w->content = content;
  // The port's global origin must follow the content, and both must be set before the visibility
  // is worked out again.
  w->port.globalOrigin = Point{content.top, content.left};
  RecalcVisibility();
  return noErr;
}

// Compares the present content with previous, so the caller must copy the old bounds before the
// change. A move of 10 pixels sets only the origin flag, and dragging out the right edge sets only
// the size flag.
void SendBoundsChanged(WindowRef w, UInt32 attributes, const Rect& previous) {
  const Rect& now = w->content;
  if (now.right - now.left != previous.right - previous.left || now.bottom - now.top != previous.bottom - previous.top) {
    attributes |= kWindowBoundsChangeSizeChanged;
  }
  if (now.left != previous.left || now.top != previous.top) attributes |= kWindowBoundsChangeOriginChanged;
  // Nothing is sent when the bounds are the same, which also covers callers whose change was
  // refused.
  if (!(attributes & (kWindowBoundsChangeSizeChanged | kWindowBoundsChangeOriginChanged))) return;
  EventRef e = evt::NewEvent(kEventClassWindow, kEventWindowBoundsChanged);
  evt::SetParam(e, kEventParamDirectObject, typeWindowRef, w);
  evt::SetParam(e, kEventParamAttributes, typeUInt32, attributes);
  // The change happens in one step, so the original and the previous bounds are the same
  // rectangle.
  evt::SetParam(e, kEventParamOriginalBounds, typeQDRectangle, previous);
  evt::SetParam(e, kEventParamPreviousBounds, typeQDRectangle, previous);
  evt::SetParam(e, kEventParamCurrentBounds, typeQDRectangle, now);
  SendEventToEventTarget(e, GetWindowEventTarget(w));
  ReleaseEvent(e);
}

}  // namespace wm

using namespace wm;

// Walks the windows from front to back and stops at the first visible one whose structure holds
// the point. Over the menu bar or the desktop the window comes back null.
WindowPartCode FindWindow(Point thePoint, WindowRef* window) {
  if (window) *window = nullptr;
  const Rect menuBar = MenuBarRect();
  if (PtInRect(thePoint, &menuBar)) return inMenuBar;
  for (WindowRef w : AllWindows()) {
    if (!w->visible) continue;
    const Rect s = StructureRect(w);
    if (!PtInRect(thePoint, &s)) continue;
    if (window) *window = w;
    const Rect close = CloseBoxRect(w), zoom = ZoomBoxRect(w), collapse = CollapseBoxRect(w);
    const Rect title = TitleBarRect(w), grow = GrowBoxRect(w);
    // The order matters because the parts overlap: the boxes lie in the title bar and the grow box
    // in the content, so the smaller part is asked first.
    if (PtInRect(thePoint, &close)) return inGoAway;
    if (PtInRect(thePoint, &zoom)) return w->zoomedOut ? inZoomIn : inZoomOut;
    if (PtInRect(thePoint, &collapse)) return inCollapseBox;
    if (PtInRect(thePoint, &title)) return inDrag;
    if (PtInRect(thePoint, &grow)) return inGrow;
    if (PtInRect(thePoint, &w->content)) return inContent;
    // What remains is the border around the content.
    return inStructure;
  }
  return inDesk;
}

// The position given is for the content's top-left corner, not the frame's.
void MoveWindow(WindowRef window, SInt16 hGlobal, SInt16 vGlobal, Boolean front) {
  if (!IsWindow(window)) return;
  const Rect previous = window->content;
  Rect r = previous;
  OffsetRect(&r, SInt16(hGlobal - r.left), SInt16(vGlobal - r.top));
  SetContentRect(window, r);
  SendBoundsChanged(window, 0, previous);
  if (front) SelectWindow(window);
}

void SizeWindow(WindowRef window, SInt16 w, SInt16 h, Boolean fUpdate) {
  if (!IsWindow(window) || w < 0 || h < 0) return;
  const Rect previous = window->content;
  RgnHandle before = NewRgn();
  // Taken before the resize, since that is the only way to tell afterwards which update area is
  // new.
  CopyRgn(window->updateRgn, before);
  Rect r = previous;
  r.right = SInt16(r.left + w);
  r.bottom = SInt16(r.top + h);
  if (SetContentRect(window, r) == noErr && !fUpdate) {
    // Without fUpdate the new area is not to be drawn for the size change.
    RgnHandle old = NewRgn();
    SetRectRgn(old, 0, 0, SInt16(previous.right - previous.left), SInt16(previous.bottom - previous.top));
    RgnHandle added = NewRgn();
    // Takes what the resize added, leaves out what lies within the old size, and removes the rest
    // from the update region. Growing from 100 to 150 wide drops the strip from 100 to 150 but
    // keeps anything that was already waiting.
    DiffRgn(window->updateRgn, before, added);
    DiffRgn(added, old, added);
    DiffRgn(window->updateRgn, added, window->updateRgn);
    DisposeRgn(added);
    DisposeRgn(old);
  }
  DisposeRgn(before);
  SendBoundsChanged(window, 0, previous);
}

// Leaves globalBounds alone on an error, such as asking for the close box of a window that has
// none.
OSStatus GetWindowBounds(WindowRef window, WindowRegionCode regionCode, Rect* globalBounds) {
  if (!IsWindow(window)) return errInvalidWindowPtr;
  if (!globalBounds) return paramErr;
  RgnHandle r = NewRgn();
  OSStatus err = GetWindowRegion(window, regionCode, r);
  if (err == noErr) *globalBounds = RectOfRgn(r);
  DisposeRgn(r);
  return err;
}

OSStatus SetWindowBounds(WindowRef window, WindowRegionCode regionCode, const Rect* globalBounds) {
  if (!IsWindow(window)) return errInvalidWindowPtr;
  if (!globalBounds) return paramErr;
  Rect content = *globalBounds;
  if (regionCode == kWindowStructureRgn) {
    const Frame f = FrameOf(window);
    // Takes the frame off to get the content. A structure too small for its frame goes negative
    // and is refused by SetContentRect: 10 high on a document window leaves 10 - 22 - 1 = -13.
    content = Rect{SInt16(content.top + f.top), SInt16(content.left + f.left), SInt16(content.bottom - f.bottom),
                   SInt16(content.right - f.right)};
  } else if (regionCode != kWindowContentRgn) {
    return errWindowRegionCodeInvalid;
  }
  const Rect previous = window->content;
  if (OSErr err = SetContentRect(window, content); err != noErr) return err;
  SendBoundsChanged(window, 0, previous);
  return noErr;
}

OSStatus GetWindowRegion(WindowRef window, WindowRegionCode inRegionCode, RgnHandle ioWinRgn) {
  if (!IsWindow(window)) return errInvalidWindowPtr;
  if (!ioWinRgn) return paramErr;
  Rect r{};
  switch (inRegionCode) {
    case kWindowStructureRgn:
    case kWindowOpaqueRgn: r = StructureRect(window); break;
    case kWindowContentRgn: r = window->content; break;
    case kWindowTitleBarRgn:
    case kWindowTitleTextRgn:
    case kWindowDragRgn: r = TitleBarRect(window); break;
    case kWindowCloseBoxRgn: r = CloseBoxRect(window); break;
    case kWindowZoomBoxRgn: r = ZoomBoxRect(window); break;
    case kWindowCollapseBoxRgn: r = CollapseBoxRect(window); break;
    case kWindowGrowRgn: r = GrowBoxRect(window); break;
    case kWindowGlobalPortRgn: {
      r = window->port.portRect;
      const Point o = PortOffset(window);
      // Shifts the port rectangle so that its own top-left corner, wherever the origin was set,
      // lands on the content's corner.
      OffsetRect(&r, SInt16(window->content.left - o.h), SInt16(window->content.top - o.v));
      break;
    }
    case kWindowUpdateRgn:
      // The update region keeps its shape and may be empty, so it returns here and skips the
      // rectangle and the empty check below. It is stored relative to the content and is moved to
      // global coordinates.
      CopyRgn(window->updateRgn, ioWinRgn);
      OffsetRgn(ioWinRgn, window->content.left, window->content.top);
      return noErr;
    default: return errWindowRegionCodeInvalid;
  }
  // An empty rectangle means the window lacks this part, and ioWinRgn is left as it was.
  if (EmptyRect(&r)) return errWindowRegionCodeInvalid;
  RectRgn(ioWinRgn, &r);
  return noErr;
}

void TBGetMenuBarRect(Rect* bar) {
  if (bar) *bar = MenuBarRect();
}

// Returns the same handle on each call, so callers must neither dispose of it nor expect its
// contents to survive the next call.
RgnHandle GetGrayRgn() {
  static RgnHandle gray = nullptr;
  if (!gray) {
    GetMainDevice();  // the screens exist before the exit hook below
    gray = NewRgn();
    // Exit hooks run in reverse order, so this one runs before those registered while the screens
    // were set up.
    std::atexit([] { DisposeRgn(gray); });
  }
  // Built afresh on each call, so it follows changes to the screens and the menu bar.
  SetEmptyRgn(gray);
  RgnHandle screen = NewRgn();
  for (GDHandle gd = GetDeviceList(); gd; gd = GetNextDevice(gd)) {
    RectRgn(screen, &(**gd).gdRect);
    UnionRgn(gray, screen, gray);
  }
  // With desktop windows the menu bar isn't cut out of the region.
  if (!DesktopWindows()) {
    const Rect bar = MenuBarRect();
    RectRgn(screen, &bar);
    DiffRgn(gray, screen, gray);
  }
  DisposeRgn(screen);
  return gray;
}

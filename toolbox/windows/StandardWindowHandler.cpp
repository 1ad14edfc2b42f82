// SPDX-License-Identifier: GPL-3.0-or-later
// The standard window handler: what a window with
// kWindowStandardHandlerAttribute does with the events its own handlers leave:
// clicks on its parts, updates and drawing, closing, keys for its controls.

#include "EventInternals.h"
#include "WindowInternals.h"

namespace {

// Sends the event through the window's own target, so its handlers see it first and
// StandardWindowHandler gets what they leave. A handler may dispose of the window, so callers must
// check w before using it again.
OSStatus SendToWindow(WindowRef w, UInt32 kind) {
  EventRef e = evt::NewEvent(kEventClassWindow, kind);
  evt::SetParam(e, kEventParamDirectObject, typeWindowRef, w);
  OSStatus r = SendEventToEventTarget(e, GetWindowEventTarget(w));
  ReleaseEvent(e);
  return r;
}

// Erases before the controls draw, since the other order would wipe them. The caller's port is put
// back at the end.
void DrawContent(WindowRef w) {
  CGrafPtr saved = nullptr;
  GetPort(&saved);
  SetPort(&w->port);
  EraseRect(&w->port.portRect);
  if (wm::Hooks().drawControls) wm::Hooks().drawControls(w);
  SetPort(saved);
}

}  // namespace

namespace wm {

// The window travels as the refCon, which is how StandardWindowHandler knows whom it serves.
void InstallStandardWindowHandler(WindowRef w) { TBSetStandardEventHandler(w->target, StandardWindowHandler, w); }

// Expects where in global coordinates. Tracking that the user abandons still returns noErr,
// because the click has been used up.
OSStatus HandleWindowClick(WindowRef w, WindowPartCode part, Point where, EventModifiers modifiers) {
  switch (part) {
    case inDrag: {
      // The drag is limited to the bounding box of the gray region, which is a rectangle even when
      // the screens don't form one.
      Rect desk{};
      GetRegionBounds(GetGrayRgn(), &desk);
      DragWindow(w, where, &desk);
      return noErr;
    }
    case inGrow:
      ResizeWindow(w, where, nullptr, nullptr);
      return noErr;
    case inGoAway:
      // Closing goes out as an event so that the window's own handler can step in; if it is left
      // alone, the kEventWindowClose case below disposes of the window.
      if (TrackGoAway(w, where)) SendToWindow(w, kEventWindowClose);
      return noErr;
    case inZoomIn:
    case inZoomOut:
      if (TrackBox(w, where, part)) ZoomWindow(w, part, false);
      return noErr;
    case inContent: {
      // A click on a window not in front brings it forward and acts, as on
      // the desktop.
      if (!IsFloatingClass(w->windowClass) && ActiveWindow() != w) SelectWindow(w);
      if (!Hooks().contentClick) return eventNotHandledErr;
      CGrafPtr saved = nullptr;
      GetPort(&saved);
      SetPort(&w->port);
      Point local = where;
      // GlobalToLocal works in the current port, so the window's port has to be set first.
      GlobalToLocal(&local);
      const bool taken = Hooks().contentClick(w, local, modifiers);
      // The hook may have closed the window that owned the saved port.
      if (IsValidPort(saved)) SetPort(saved);
      return taken ? noErr : eventNotHandledErr;
    }
    default:
      return eventNotHandledErr;
  }
}

OSStatus StandardWindowHandler(EventTargetRef, EventRef e, void* refCon) {
  auto* w = static_cast<WindowRef>(refCon);
  if (!IsWindow(w)) return eventNotHandledErr;
  UInt32 mods = 0;
  evt::GetParam(e, kEventParamKeyModifiers, typeUInt32, &mods);
  switch (e->eventClass) {
    case kEventClassMouse: {
      if (e->kind != kEventMouseDown) return eventNotHandledErr;
      // The current mouse position serves when the event carries no location.
      Point where = evt::Input().mouse;
      evt::GetParam(e, kEventParamMouseLocation, typeQDPoint, &where);
      WindowRef hit = nullptr;
      const WindowPartCode part = FindWindow(where, &hit);
      // The point may lie over another window, or over none, and then the click isn't this
      // window's to handle.
      if (hit != w) return eventNotHandledErr;
      return HandleWindowClick(w, part, where, EventModifiers(mods));
    }
    case kEventClassWindow:
      switch (e->kind) {
        case kEventWindowUpdate:
          BeginUpdate(w);
          SendToWindow(w, kEventWindowDrawContent);
          // Drawing runs the window's own handlers, which may have disposed of it.
          if (IsWindow(w)) EndUpdate(w);
          return noErr;
        case kEventWindowDrawContent:
          DrawContent(w);
          return noErr;
        case kEventWindowClose:
          DisposeWindow(w);
          return noErr;
        default:
          return eventNotHandledErr;
      }
    case kEventClassKeyboard: {
      if (e->kind != kEventRawKeyDown && e->kind != kEventRawKeyRepeat) return eventNotHandledErr;
      if (!Hooks().keyDown) return eventNotHandledErr;
      UInt32 code = 0;
      char ch = 0;
      evt::GetParam(e, kEventParamKeyCode, typeUInt32, &code);
      evt::GetParam(e, kEventParamKeyMacCharCodes, typeChar, &ch);
      // Going through UInt8 keeps characters above 0x7F positive: 0x8E arrives as 142, not -114.
      return Hooks().keyDown(w, SInt16(code), SInt16(UInt8(ch)), EventModifiers(mods)) ? noErr : eventNotHandledErr;
    }
    default:
      return eventNotHandledErr;
  }
}

}  // namespace wm

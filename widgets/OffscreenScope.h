// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing steps of the drawn controls: an off-screen world made current
// (pixels locked) or the control's window made the current port, each for
// one step with the caller's state back at the end, and the final copy of
// a world to the window; and the black and white they draw with.
#pragma once

#include <toolbox/Controls.h>
#include <toolbox/QDOffscreen.h>
#include <toolbox/Windows.h>

inline constexpr RGBColor kBlack{0, 0, 0};
inline constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};

class OffscreenScope {
 public:
  explicit OffscreenScope(GWorldPtr world) : world_(world) {
    GetGWorld(&port_, &device_);
    SetGWorld(world, nullptr);
    LockPixels(GetGWorldPixMap(world));
  }
  ~OffscreenScope() {
    UnlockPixels(GetGWorldPixMap(world_));
    SetGWorld(port_, device_);
  }
  OffscreenScope(const OffscreenScope&) = delete;
  OffscreenScope& operator=(const OffscreenScope&) = delete;

 private:
  GWorldPtr world_;
  CGrafPtr port_ = nullptr;
  GDHandle device_ = nullptr;
};

// Makes a control's window the current port for one drawing step; the
// caller's port and the window's colours come back at the end.
class WindowPortScope {
 public:
  explicit WindowPortScope(ControlRef control) {
    GetPort(&saved_);
    window_ = GetWindowPort(GetControlOwner(control));
    SetPort(window_);
    GetForeColor(&fore_);
    GetBackColor(&back_);
  }
  ~WindowPortScope() {
    RGBForeColor(&fore_);
    RGBBackColor(&back_);
    SetPort(saved_);
  }
  WindowPortScope(const WindowPortScope&) = delete;
  WindowPortScope& operator=(const WindowPortScope&) = delete;
  CGrafPtr window() const { return window_; }

 private:
  GrafPtr saved_ = nullptr;
  CGrafPtr window_ = nullptr;
  RGBColor fore_{}, back_{};
};

// The whole world onto bounds in the control's window, through mask when
// given; black on white, so that the colours pass unchanged.
inline void CopyWorldToWindow(GWorldPtr world, ControlRef control, const Rect& bounds, RgnHandle mask) {
  WindowPortScope in(control);
  ForeColor(blackColor);
  BackColor(whiteColor);
  Rect source = bounds;
  OffsetRect(&source, SInt16(-bounds.left), SInt16(-bounds.top));
  LockPixels(GetGWorldPixMap(world));
  CopyBits(GetPortBitMapForCopyBits(world), GetPortBitMapForCopyBits(in.window()), &source, &bounds, srcCopy, mask);
  UnlockPixels(GetGWorldPixMap(world));
}

// A global point (an event's) in the control's window coordinates.
inline Point LocalPoint(ControlRef control, Point global) {
  WindowPortScope in(control);
  GlobalToLocal(&global);
  return global;
}

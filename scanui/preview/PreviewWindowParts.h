// What the preview window's units share: the record while the window
// exists, the parameter block, a saved port and small drawing helpers.
#pragma once

#include "WindowRecords.h"

#include <servicore/BaseGlobals.h>
#include <servicore/UIPB.h>

#include <toolbox/QuickDraw.h>
#include <toolbox/Windows.h>

#include <cstring>

inline PreviewWindowRecord* PWRec() { return gPreviewWindow && gPreviewWindow->window ? gPreviewWindow : nullptr; }
inline UIPB* PWPrefs() { return gPWUIPB ? gPWUIPB : BaseGetUIPB(); }
inline SInt16 PWPrefWord(std::size_t at) { return PWPrefs() ? PWPrefs()->s16(at) : 0; }

inline Rect PWPortBounds() {
  Rect r{};
  if (PWRec()) GetWindowPortBounds(gPreviewWindow->window, &r);
  return r;
}

inline void PWEraseIn(const Rect& r, const RGBColor& colour) {
  RGBColor back{};
  GetBackColor(&back);
  RGBBackColor(&colour);
  EraseRect(&r);
  RGBBackColor(&back);
}

// The outline of a readout in colour, its bottom edge one pixel above the
// rectangle's last row.
inline void PWFrameReadout(const Rect& r, const RGBColor& colour) {
  RGBColor fore{};
  GetForeColor(&fore);
  RGBForeColor(&colour);
  MoveTo(r.left, r.top);
  LineTo(r.left, SInt16(r.bottom - 2));
  LineTo(SInt16(r.right - 1), SInt16(r.bottom - 2));
  LineTo(SInt16(r.right - 1), r.top);
  LineTo(r.left, r.top);
  RGBForeColor(&fore);
}

// A length-prefixed copy of a C string.
struct PWStr {
  explicit PWStr(const char* c) {
    s[0] = UInt8(std::strlen(c));
    std::memcpy(s + 1, c, s[0]);
  }
  operator const unsigned char*() const { return s; }
  Str255 s{};
};

// Saves the port, pen and colours and draws into the preview's port.
class PWPortScope {
 public:
  PWPortScope() {
    GetPort(&saved_);
    GetPenState(&pen_);
    GetForeColor(&fore_);
    GetBackColor(&back_);
    if (PWRec()) SetPortWindowPort(gPreviewWindow->window);
  }
  ~PWPortScope() {
    SetPenState(&pen_);
    RGBForeColor(&fore_);
    RGBBackColor(&back_);
    SetPort(saved_);
  }
  PWPortScope(const PWPortScope&) = delete;
  PWPortScope& operator=(const PWPortScope&) = delete;

 private:
  GrafPtr saved_ = nullptr;
  PenState pen_{};
  RGBColor fore_{}, back_{};
};


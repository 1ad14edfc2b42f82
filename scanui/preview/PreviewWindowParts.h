// SPDX-License-Identifier: GPL-3.0-or-later
// What the preview window's units share: the record while the window
// exists, the parameter block, a saved port and small drawing helpers.
#pragma once

#include "PreviewWindowRecord.h"

#include <glimmerset/MessageBus.h>
#include <glimmerset/PreviewGeometry.h>

#include <servicore/BaseGlobals.h>
#include <servicore/JobDatabase.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <utilkit/HandleStateLock.h>

#include <toolbox/Events.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Windows.h>

#include <cstring>
#include <optional>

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


// The marching ants: the pattern of phase i (0 to 7) is the eight bytes
// from byte i, so each phase moves the stripes by one row.
inline constexpr UInt8 kPWAnts[16] = {0xF8, 0xF1, 0xE3, 0xC7, 0x8F, 0x1F, 0x3E, 0x7C,
                                      0xF8, 0xF1, 0xE3, 0xC7, 0x8F, 0x1F, 0x3E, 0x00};
inline Pattern PWAntsPattern(SInt16 phase) {
  Pattern p{};
  std::memcpy(p.pat, kPWAnts + (phase & 7), 8);
  return p;
}

// A job's settings, locked while the scope lives (the current job's by
// default); false when they cannot be read.
class EditedJob {
 public:
  EditedJob() : EditedJob(SJDBGetCur()) {}
  explicit EditedJob(SJDBJobID job) : job_(job) {
    if (job_ == kSJDBNoJob || !SJDBGetUISB(job_, nullptr, &h_) || !h_ || !*h_) h_ = nullptr;
    if (h_) lock_.emplace(h_);
  }
  UISB* operator->() const { return reinterpret_cast<UISB*>(*h_); }
  UISB* get() const { return h_ ? reinterpret_cast<UISB*>(*h_) : nullptr; }
  SJDBJobID id() const { return job_; }
  explicit operator bool() const { return h_ != nullptr; }

 private:
  SJDBJobID job_ = kSJDBNoJob;
  Handle h_ = nullptr;
  std::optional<HandleStateLock> lock_;
};

// Calls f(job) for every job in database order.
template <typename F>
void PWForEachJob(F f) {
  for (SJDBJobID job = SJDBFirst(), last = kSJDBNoJob; job != kSJDBNoJob && job != last;
       last = job, job = SJDBNext(job, 1))
    f(job);
}

// A scan-bed rectangle as a buffer rectangle of the preview (not clipped).
Rect PWFrameInBuffer(const LONGRECT& units);
// The visible image: the image's window rectangle within the display area.
Rect PWVisibleImage();
// The target mark over a small window rectangle: a 14 x 14 circle at its
// centre with a cross broken around the circle line, in the current pen.
void PWDrawTargetMark(const Rect& window);
// Whether the scanner focuses on one place of the frame (the dual-frame
// models).
bool PWAutoFocusModel();

// The next mouse position of a drag; false once the button is up.
inline bool PWNextMouse(Point* mouse) {
  const bool down = WaitMouseUp();
  GetMouse(mouse);
  return down;
}

// After an edit of a job's frame or auto-focus area: in the per-job
// display mode an update of rects, else a whole update when the job's
// automatic functions must run again, else a redraw as it is.
void PWDisplayAfterEdit(UISB* s, const LONGRECT* rects, SInt16 count);
// The same for the job's frame after its automatic range is asked for
// again and its automatic corrections re-armed.
void PWFinalDisplayUpdate(UISB* s);
// The image and the items over it drawn again as they are.
void PWRedrawAsIs();
// The fixed and the moving corner of r for the handle cursor (an edge
// moves the corner it shares with the handle's side).
void PWHandleCorners(const Rect& r, SInt16 cursor, Point* fixed, Point* moving);
// A handle of a rectangle in the buffer dragged by the pointer: the corner
// opposite the handle stays, the handle's corner or edge follows the
// pointer at the offset it was grabbed at, and the rectangle keeps the
// frame lock's ratio.
class PWHandleDrag {
 public:
  // `grab`: the pointer in the buffer when the handle was pressed.
  PWHandleDrag(const Rect& r, SInt16 cursor, Point grab, double ratio);
  // The rectangle spanned with the pointer at buffer point b, cut to
  // `within` and kept to the lock.
  Rect Follow(Point b, const Rect& within);
  // A rectangle the auto-scroll moved, kept to the lock within `within` as
  // the last step's was.
  void Relock(Rect* r, const Rect& within) const;

 private:
  SInt16 cursor_;
  double ratio_;
  Point fixed_{}, moving_{};
  SInt16 dh_, dv_;
  SInt16 mode_ = kPWLockCorner;
  Boolean fromLeft_ = false, fromTop_ = false;
};

// Bits of message 178 after an edit on the preview: the frame, the
// auto-focus area.
enum : UInt32 { kPWFrameChanged = 0x40, kPWAutoFocusChanged = 0x40000000 };
inline void PWTellEdited(UInt32 what, long p2 = 0) { CIMEvent(CIM_SettingsEdited, kCIMPreview, long(what), p2); }
// A tool's last press, to tell a double click: a press within the
// double-click time of the last one and at most 4 pixels from it each way.
// Every press overwrites it.
struct PWClickMemory {
  UInt32 ticks = 0;
  Point where{-32768, -32768};
};
bool PWIsDoubleClick(PWClickMemory* last, Point where, const EventRecord* event);
// Whether the cursor is one of the eight handles of the current frame.
bool PWIsHandleCursor(SInt16 cursor);
// The image's window rectangle (GetSrcDestRect), not cut to the display area.
Rect PWImageRect();
// A window point as the buffer pixel under it.
Point PWMouseInBuffer(Point mouse);

// Shared by the context commands and the material and scanner menus.
namespace pw_context {
// A failed switch (any result but 1) reported with alert 'PW02'.
void ReportSwitch(SInt16 result);
void SetMaterialButton(SInt16 material);
// The material's default exposure from the engine into the parameter block.
void MaterialDefaults();
// The negative scan-settings window follows the material and current job.
void NegativeWindow();
// The scanner's side of the interface built again and the preview drawn
// (with drawFirst before its display is brought up to date, else after).
void RebuildPreview(bool drawFirst);
}  // namespace pw_context

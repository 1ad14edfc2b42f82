// SPDX-License-Identifier: GPL-3.0-or-later
// The current job's frame edited on the preview: drawn anew with marching
// ants, moved or copied, resized by its handles, nudged by the arrow keys.
// Outlines are drawn with the XOR pen, so drawing one again erases it.
#include <glimmerset/PreviewFrameEdit.h>

#include "CursorShape.h"
#include "PreviewWindowParts.h"
#include "WindowRecords.h"

#include <glimmerset/AutoFunctions.h>
#include <glimmerset/MessageBus.h>
#include <glimmerset/PreviewAutoFocus.h>
#include <glimmerset/PreviewDisplay.h>
#include <glimmerset/PreviewGeometry.h>
#include <glimmerset/PreviewManager.h>
#include <glimmerset/PreviewThreads.h>
#include <glimmerset/PreviewWindow.h>
#include <glimmerset/WindowManager.h>

#include <servicore/ErrorAlerts.h>
#include <servicore/FrameEngine.h>
#include <servicore/JobDatabase.h>
#include <servicore/NewJobs.h>
#include <servicore/PreviewImage.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>

#include <toolbox/Events.h>
#include <toolbox/Sound.h>

#include <cstring>

SInt16 gDrawAnimatedFrame = 1;

namespace pw_frames {

constexpr SInt16 kArrowLeft = 0x7B00, kArrowRight = 0x7C00, kArrowDown = 0x7D00, kArrowUp = 0x7E00;
constexpr SInt16 kCommand = 0x100, kShift = 0x200, kOption = 0x800;
// Numbers new jobs' names from 1 on, as the scan-job window's Add does.
SInt16 gUniqueIndex = 1;

Rect FrameInBuffer(const UISB* s) { return PWFrameInBuffer(s->rect(uisb::kScanFrame)); }

LONGRECT ToUnits(const Rect& r) {
  LONGRECT units{};
  PRVM_PWRect2IURect(&r, &units, 0);
  return units;
}

// A frame moved to the preview's rectangle: its corner from the rectangle,
// its size in scan-bed units as it was, never changed by the rounding of
// the preview's pixels.
LONGRECT MovedKeepingSize(const Rect& moved, SInt32 width, SInt32 height) {
  LONGRECT units = ToUnits(moved);
  units.right = units.left + width;
  units.bottom = units.top + height;
  return units;
}

Rect Bounds() {
  Rect b{};
  GetBufferBounds(&b);
  return b;
}

void TellFrameChanged() {
  PWTellEdited(kPWFrameChanged);
  if (PWAutoFocusModel()) PWTellEdited(kPWAutoFocusChanged);
}

// The frame through the frame engine, which writes it back with the
// resolution, scaling and output size that follow from it: the output
// keeps the job's scaling, or its size where the job locks it.
void FitFrame(UISB* s, LONGRECT frame) {
  UInt32 changed = 0;
  FEFrameFromUI(s, PWPrefWord(uipb::kRulerUnit));
  FEChangeParam(kFEFrame, kFEKindRect, &frame, &changed);
  FEUIFromFrame(s);
}

void Commit(UISB* s, LONGRECT frame) {
  FitFrame(s, frame);
  TellFrameChanged();
}

// The frame tools work on the preview that holds the job's frame.
bool JobInPreview() {
  if (IsJobInCurrentBuffer(SJDBGetCur())) return true;
  InitCursor();
  ErrorMessage(FourCC("T2UI"), 2, 1, kPWJobNotInPreviewErr, 1);
  return false;
}

bool PrescanHoldsCurrentJob() { return gPrescanMT && gPrescanMT->fJob == SJDBGetCur(); }

// A name for a new job: the material's default name made unique, with
// the material's suffix. The default names carry no file extension.
void NewJobName(Str255 name) {
  const SInt16 material = PWPrefWord(uipb::kMaterial);
  DefaultJobName(material, name);
  SJDBUniqName(name, &gUniqueIndex);
  SJDB_AppendSuffixToJobName(material, name);
}

// How a new job's frame sizes its output: a frame moved keeps its size
// and output; a frame drawn anew goes through the frame engine.
enum class NewFrame { kMoved, kDrawn };

// A copy of the settings with frame, added as a new job through the bus.
void AddJobWith(const UISB* s, const LONGRECT& frame, NewFrame kind) {
  Handle copy = NewUISBHandleClear();
  if (!copy) return;
  {
    HandleStateLock lock(copy);
    auto* c = reinterpret_cast<UISB*>(*copy);
    // The copy shares the thumbnail with the job it was made from, which
    // keeps it: the new job gets its own from the overview.
    CopyUISB2UISB(s, c, kWholeRecord, kBlocksButThumbnailMask);
    c->clearBlock(kBlockThumbnail);
    c->set32(uisb::kProfileSetRef, 0);
    LONGRECT f = frame;
    CheckMaxScanFrame(&f);
    if (kind == NewFrame::kDrawn) {
      FitFrame(c, f);
      // The engine goes back to the job being edited.
      FEFrameFromUI(s, PWPrefWord(uipb::kRulerUnit));
    } else {
      c->setRect(uisb::kScanFrame, f);
    }
  }
  Str255 name{};
  NewJobName(name);
  CIMEvent(CIM_NewJob, kCIMPreview, reinterpret_cast<long>(copy), reinterpret_cast<long>(name));
  DisposeUISBHandle(copy, kBlocksButThumbnailMask);
}

void PenBlack() {
  Pattern black{};
  PenPat(GetQDGlobalsBlack(&black));
}

// The drag's pen: XOR, restored with the port and colours at the end.
class DragScope {
 public:
  DragScope() {
    gDrawAnimatedFrame = 0;
    PenMode(patXor);
    PenBlack();
  }
  ~DragScope() { gDrawAnimatedFrame = 1; }

 private:
  PWPortScope port_;
};

bool Same(const Rect& a, const Rect& b) {
  return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

// The next mouse position while the button is down; false once it is up.

}  // namespace pw_frames

using namespace pw_frames;

void PWRedrawAsIs() {
  NewDrawImage(2, 0);
  DrawPreviewWindowNonImageItems(PWPrefWord(uipb::kPreviewTool));
}

void PWDisplayAfterEdit(UISB* s, const LONGRECT* rects, SInt16 count) {
  UInt32 flags = 0;
  PRVMGetPreviewInfo(nullptr, nullptr, nullptr, nullptr, &flags);
  if (PWPrefWord(uipb::kFrameToolWord) == 1)
    PrepareDisplayBuffer(rects, count);
  else if ((s->u16(uisb::kAutoFlags) & uisb::kAutoRecompute) || s->s16(uisb::kPaletteMethod) == 2 ||
           AUTMIsAutoUpdateNeeded(s, PRVMCheckFlag(flags, 3, 1)))
    PrepareDisplayBuffer(nullptr, 0);
  else
    PWRedrawAsIs();
}

void PWFinalDisplayUpdate(UISB* s) {
  const UInt16 adr = s->u16(uisb::kAutoFlags);
  if (adr & uisb::kAutoDensityRange) s->set16(uisb::kAutoFlags, adr | uisb::kAutoRecompute);
  AUTMResetAutoFlagsUisb(s, -1);
  const LONGRECT frame = s->rect(uisb::kScanFrame);
  PWDisplayAfterEdit(s, &frame, 1);
}

void PWHandleCorners(const Rect& r, SInt16 cursor, Point* fixed, Point* moving) {
  *fixed = Point{r.bottom, r.right};
  *moving = Point{r.top, r.left};
  switch (cursor) {
    case kPWCursorTopRight: *fixed = {r.bottom, r.left}, *moving = {r.top, r.right}; break;
    case kPWCursorBottomRight:
    case kPWCursorRightEdge:
    case kPWCursorBottomEdge: *fixed = {r.top, r.left}, *moving = {r.bottom, r.right}; break;
    case kPWCursorBottomLeft: *fixed = {r.top, r.right}, *moving = {r.bottom, r.left}; break;
    default: break;
  }
}

PWHandleDrag::PWHandleDrag(const Rect& r, SInt16 cursor, Point grab, double ratio) : cursor_(cursor), ratio_(ratio) {
  PWHandleCorners(r, cursor, &fixed_, &moving_);
  dh_ = SInt16(moving_.h - grab.h);
  dv_ = SInt16(moving_.v - grab.v);
}

Rect PWHandleDrag::Follow(Point b, const Rect& within) {
  mode_ = kPWLockCorner;
  fromLeft_ = fromTop_ = false;
  if (cursor_ == kPWCursorLeftEdge || cursor_ == kPWCursorRightEdge) {
    moving_.h = SInt16(b.h + dh_);
    mode_ = moving_.h > fixed_.h ? kPWLockRight : kPWLockLeft;
  } else if (cursor_ == kPWCursorTopEdge || cursor_ == kPWCursorBottomEdge) {
    moving_.v = SInt16(b.v + dv_);
    mode_ = moving_.v > fixed_.v ? kPWLockBottom : kPWLockTop;
  } else {
    moving_ = Point{SInt16(b.v + dv_), SInt16(b.h + dh_)};
    fromLeft_ = moving_.h < fixed_.h;
    fromTop_ = moving_.v < fixed_.v;
  }
  Rect spanned{}, r{};
  SetMobiusRect(&spanned, fixed_.h, fixed_.v, moving_.h, moving_.v);
  SectRect(&spanned, &within, &r);
  Relock(&r, within);
  return r;
}

void PWHandleDrag::Relock(Rect* r, const Rect& within) const {
  AdjustBufferRectForLock(r, &within, ratio_, fromLeft_, fromTop_, mode_);
}

Rect DoMarchingAnts(Point where, UInt8, UInt8 newJob) {
  EditedJob job;
  if (!job) return Rect{};
  DragScope drag;
  const LONGRECT saved = job->rect(uisb::kScanFrame);
  const double ratio = FrameLockRatio(job.get());
  NewDrawImage(1, 0);
  gPWEraseAlready = 1;
  const Rect visible = PWImageRect(), bounds = Bounds();
  const Point anchor = PWMouseInBuffer(where);
  Rect rect{anchor.v, anchor.h, anchor.v, anchor.h}, previous = rect;
  SInt16 phase = 0;
  UInt32 lastStep = 0;
  bool drawn = false;
  Point mouse = where;
  auto step = [&](Point m) {
    Point p1{}, p2{};
    GetFramePoints(anchor, &p1, &p2, m);
    Rect spanned{};
    SetMobiusRect(&spanned, p1.h, p1.v, p2.h, p2.v);
    SectRect(&spanned, &bounds, &rect);
    const Boolean fromLeft = p1.h > p2.h, fromTop = p1.v > p2.v;
    AdjustBufferRectForLock(&rect, &bounds, ratio, fromLeft, fromTop, kPWLockCorner);
    const UInt32 now = TickCount();
    if (lastStep + 2 < now)
      lastStep = now;
    else if (Same(rect, previous))
      return;
    if (drawn) FrameBufferRect(previous, false);
    if (!PtInRect(m, &visible)) {
      const SInt16 moved = AutoScrollBufferRect(m, visible, visible, &rect, 1);
      if (moved & kPWRectMoved) AdjustBufferRectForLock(&rect, &bounds, ratio, fromLeft, fromTop, kPWLockCorner);
      if (moved & kPWScrolled) {
        NewDrawImage(1, 0);
        DrawRuler();
        PenMode(patXor);
      }
    }
    phase = SInt16((phase + 1) & 7);
    const Pattern ants = PWAntsPattern(phase);
    PenPat(&ants);
    FrameBufferRect(rect, false);
    drawn = true;
    previous = rect;
    if (!newJob) Commit(job.get(), EmptyRect(&rect) ? saved : ToUnits(rect));
  };
  while (PWNextMouse(&mouse)) step(mouse);
  step(mouse);
  PenBlack();
  if (EmptyRect(&rect)) {
    SysBeep(10);
    if (!newJob) Commit(job.get(), saved);
    PWRedrawAsIs();
    return rect;
  }
  if (newJob) {
    AddJobWith(job.get(), ToUnits(rect), NewFrame::kDrawn);
    return rect;
  }
  PWFinalDisplayUpdate(job.get());
  TellFrameChanged();
  return rect;
}

void AdjustFrameSize(Point where) {
  if (!JobInPreview()) return;
  EditedJob job;
  if (!job) return;
  DragScope drag;
  const Rect visible = PWImageRect(), bounds = Bounds();
  double scaling = 100;
  FEFrameFromUI(job.get(), PWPrefWord(uipb::kRulerUnit));
  FEGetParam(kFEScaling, kFEKindDouble, &scaling);
  const double ratio = FrameLockRatio(job.get());
  const LONGRECT saved = job->rect(uisb::kScanFrame);
  const Rect frame = FrameInBuffer(job.get());
  NewDrawImage(1, 0);
  gPWEraseAlready = 1;
  PWHandleDrag handle(frame, gPWCurrentCursor, PWMouseInBuffer(where), ratio);
  gStopCursorShapeUpdate = 1;
  Rect rect{}, previous{};
  bool drawn = false, idleScroll = false;
  Point mouse = where;
  auto step = [&](Point m) {
    rect = handle.Follow(PWMouseInBuffer(m), bounds);
    const bool outside = !PtInRect(m, &visible);
    if (Same(rect, previous) && !(outside && !idleScroll)) return;
    idleScroll = false;
    if (drawn) FrameBufferRect(previous, false);
    if (outside) {
      const SInt16 moved = AutoScrollBufferRect(m, visible, visible, &rect, 1);
      if (moved & kPWRectMoved) handle.Relock(&rect, bounds);
      if (moved & kPWScrolled) {
        NewDrawImage(1, 0);
        DrawRuler();
        PenMode(patXor);
      } else {
        idleScroll = true;
      }
    }
    FrameBufferRect(rect, false);
    drawn = true;
    previous = rect;
    LONGRECT stored = saved;
    if (!EmptyRect(&rect)) {
      stored = ToUnits(rect);
      CheckMaxScanFrame(&stored);
      if (!(job->s16(uisb::kFrameLock) & 0x4)) {
        SInt32 w = 0, h = 0;
        if (FECalOutputWidthHeight(stored, scaling, &w, &h)) {
          job->setS32(uisb::kOutputWidth, w);
          job->setS32(uisb::kOutputHeight, h);
        }
      }
    }
    job->setRect(uisb::kScanFrame, stored);
    Commit(job.get(), stored);
    if (PWAutoFocusModel()) FindAutoFocusFrame();
  };
  while (PWNextMouse(&mouse)) step(mouse);
  step(mouse);
  gStopCursorShapeUpdate = 0;
  if (EmptyRect(&rect)) {
    SysBeep(10);
    PWRedrawAsIs();
    return;
  }
  PWFinalDisplayUpdate(job.get());
}

void MoveFrame(Point where, SInt16 duplicate) {
  if (!JobInPreview()) return;
  EditedJob job;
  if (!job) return;
  DragScope drag;
  const Rect visible = PWImageRect(), bounds = Bounds();
  const LONGRECT saved = job->rect(uisb::kScanFrame);
  const SInt32 width = saved.right - saved.left, height = saved.bottom - saved.top;
  Rect rect = FrameInBuffer(job.get());
  Point last = PWMouseInBuffer(where);
  Rect check{};
  SetCheckRect(rect, visible, &check, where);
  bool drawn = false;
  Point mouse = where;
  auto step = [&](Point m) {
    Point b = PWMouseInBuffer(m);
    const Rect before = rect;
    if (b.h != last.h || b.v != last.v) {
      OffsetRect(&rect, SInt16(b.h - last.h), SInt16(b.v - last.v));
      const Rect wanted = rect;
      CheckRectBoundary(&rect, bounds, 1);
      // The grab point stays on the frame: what the edge held back is not
      // moved until the mouse comes back to it.
      b.h = SInt16(b.h + rect.left - wanted.left);
      b.v = SInt16(b.v + rect.top - wanted.top);
      last = b;
    }
    if (!PtInRect(m, &check)) {
      if (AutoScrollBufferRect(m, visible, check, &rect, 0) & kPWScrolled) {
        if (drawn) FrameBufferRect(before, false);
        drawn = false;
        NewDrawImage(1, 0);
        DrawRuler();
        PenMode(patXor);
      }
      SetCheckRect(rect, visible, &check, m);
    }
    if (Same(rect, before) && drawn) return;
    if (drawn) FrameBufferRect(before, false);
    FrameBufferRect(rect, false);
    drawn = true;
  };
  while (PWNextMouse(&mouse)) step(mouse);
  step(mouse);
  if (drawn) FrameBufferRect(rect, false);
  const LONGRECT moved = MovedKeepingSize(rect, width, height);
  if (duplicate) {
    AddJobWith(job.get(), moved, NewFrame::kMoved);
    PWRedrawAsIs();
    return;
  }
  LONGRECT kept = moved;
  CheckMaxScanFrame(&kept);
  job->setRect(uisb::kScanFrame, kept);
  PWTellEdited(kPWFrameChanged);
  PWFinalDisplayUpdate(job.get());
}

void MoveResizeFrameByKeys(EventModifiers modifiers, SInt16 key) {
  if (PrescanHoldsCurrentJob()) return;
  if (key != kArrowLeft && key != kArrowRight && key != kArrowDown && key != kArrowUp) return;
  if (!JobInPreview()) return;
  EditedJob job;
  if (!job) return;
  PWPortScope port;
  const Rect bounds = Bounds();
  Rect rect = FrameInBuffer(job.get());
  const Rect old = rect;
  const SInt16 mods = SInt16(modifiers & (kCommand | kShift | kOption));
  const SInt16 by = (mods & kShift) ? 5 : 1;
  const SInt16 h = key == kArrowLeft ? SInt16(-by) : key == kArrowRight ? by : 0;
  const SInt16 v = key == kArrowUp ? SInt16(-by) : key == kArrowDown ? by : 0;
  const SInt16 corner = SInt16(mods & ~kShift);
  if (corner == kOption || corner == kCommand) {
    if (corner == kOption) {
      rect.left = SInt16(rect.left + h);
      rect.top = SInt16(rect.top + v);
    } else {
      rect.right = SInt16(rect.right + h);
      rect.bottom = SInt16(rect.bottom + v);
    }
    SetMobiusRect(&rect, rect.left, rect.top, rect.right, rect.bottom);
    CheckRectBoundary(&rect, bounds, 0);
    if (EmptyRect(&rect)) rect = old;
  } else {
    OffsetRect(&rect, h, v);
    CheckRectBoundary(&rect, bounds, 1);
  }
  if (!Same(rect, old)) autoScrollRectByKeys(PWImageRect(), &rect, by);
  if (Same(rect, old)) return;
  if (corner == kOption || corner == kCommand) {
    // A new size goes through the frame engine, as a frame dragged by its
    // handle: the output follows it, so what the windows say of the job
    // (its sizes, its bytes) is what its scan writes.
    LONGRECT frame = ToUnits(rect);
    CheckMaxScanFrame(&frame);
    Commit(job.get(), frame);
  } else {
    const LONGRECT saved = job->rect(uisb::kScanFrame);
    LONGRECT frame = MovedKeepingSize(rect, saved.right - saved.left, saved.bottom - saved.top);
    CheckMaxScanFrame(&frame);
    job->setRect(uisb::kScanFrame, frame);
    TellFrameChanged();
  }
  PWFinalDisplayUpdate(job.get());
  // Told once more with the display on its way: a window that shows the
  // focus area over the image sees it beside the image it belongs to.
  if (PWAutoFocusModel()) PWTellEdited(kPWAutoFocusChanged);
}

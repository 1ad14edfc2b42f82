// SPDX-License-Identifier: GPL-3.0-or-later
// The auto-focus point: the contrast search on the preview image and the
// area kept inside the job's frame.
#include <glimmerset/PreviewAutoFocus.h>

#include "CursorShape.h"
#include "PreviewWindowParts.h"

#include <glimmerset/MessageBus.h>
#include <glimmerset/PreviewFrameEdit.h>
#include <glimmerset/PreviewFrames.h>
#include <glimmerset/PreviewGeometry.h>
#include <glimmerset/PreviewWindow.h>

#include <glimmerset/PreviewBuffer.h>
#include <glimmerset/PreviewManager.h>
#include <glimmerset/PreviewMenus.h>
#include <glimmerset/WindowManager.h>

#include <servicore/JobDatabase.h>
#include <servicore/PreviewImage.h>
#include <servicore/UISB.h>

#include <toolbox/Sound.h>
#include <utilkit/DisplayUtils.h>

#include <cstdlib>

namespace pw_autofocus {

// Null stands for every failure: no current job, a failed lookup, or an empty handle. The result
// points into the handle's block, not at a copy, so a setRect through it edits the job itself.
UISB* CurrentJob() {
  const SJDBJobID job = SJDBGetCur();
  Handle h = nullptr;
  if (job == kSJDBNoJob || !SJDBGetUISB(job, nullptr, &h) || !h || !*h) return nullptr;
  return reinterpret_cast<UISB*>(*h);
}

// Green differences between neighbours x .. x + count of a row, the last
// pixel of the row having none to its right.
long Contrast(const UInt8* row, SInt32 width, SInt32 x, SInt32 count) {
  long sum = 0;
  // Each difference reads pixel i + 1, so the end is held at width - 1. With width 5, x 2 and
  // count 4 the end is 4, not 6, and only the pairs 2-3 and 3-4 are summed; greens of 10, 50, 40
  // there give 40 + 10 = 50.
  const SInt32 end = x + count < width - 1 ? x + count : width - 1;
  for (SInt32 i = x; i < end; ++i) sum += std::abs(int(row[3 * (i + 1) + 1]) - int(row[3 * i + 1]));
  return sum;
}

}  // namespace pw_autofocus

using namespace pw_autofocus;

// Finds the row with the most contrast, then the stretch of n pixels in it with the most, and
// shrinks the area to the point at the middle of that stretch. On -1 the area is left untouched,
// which FindAutoFocusFrame relies on.
SInt16 AFDetect(const IMAGEBUF* image, int n, LONGRECT* area) {
  if (!image || !area || !image->planes[0]) return -1;
  // Three bytes a pixel, green in the middle: nothing else is read so.
  if (image->format != kIBFormatcrgb || image->depth != 24) return -1;
  const SInt32 w = image->width, h = image->height;
  // A row must hold three bytes for each of its w pixels, or Contrast would read past its end.
  if (w <= 0 || h <= 0 || image->rowBytes < 3 * w) return -1;
  auto row = [image](SInt32 y) { return reinterpret_cast<const UInt8*>(image->planes[0]) + long(y) * image->rowBytes; };
  long best = 0;
  SInt32 bestRow = -1;
  for (SInt32 y = 0; y < h; ++y) {
    const long s = Contrast(row(y), w, 0, w - 1);
    // Strictly greater, so the topmost of equal rows wins, and an image without any green
    // difference, or one pixel wide, leaves bestRow at -1.
    if (s > best) best = s, bestRow = y;
  }
  if (bestRow < 0) return -1;
  SInt32 column = 0;
  // A window that is empty or at least as wide as the image cannot slide, so the middle column is
  // taken: w = 10 gives column 4.
  if (n < 1 || w <= n) {
    column = (w - 1) / 2;
  } else {
    long bestWindow = 0;
    SInt32 start = -1;
    for (SInt32 x = 0; x <= w - n; ++x) {
      const long t = Contrast(row(bestRow), w, x, n);
      if (t > bestWindow) bestWindow = t, start = x;
    }
    if (start < 0) start = (w - n) / 2;
    // The middle of the winning window: start 20 with n = 5 gives column 22.
    column = start + (n - 1) / 2;
  }
  // Row and column count from the image's own corner, so the area's corner is added: column 22 in
  // an area starting at 100 becomes 122. Equal sides make the result an empty rectangle, which the
  // rest of the code treats as a point.
  const SInt32 hh = SInt16(area->left + column), vv = SInt16(area->top + bestRow);
  *area = LONGRECT{hh, vv, hh, vv};
  return 1;
}

// Takes the scan frame into buffer pixels, searches that part of the preview, and stores the
// outcome as the focus area in the job's units. Without a job or a preview buffer to lock, the job
// keeps the area it had.
void FindAutoFocusFrame() {
  UISB* s = CurrentJob();
  if (!s) return;
  IMAGEBUF image{};
  if (!PRVMLockPreviewBuffer(kPreviewImageBuffer, &image)) return;
  const LONGRECT frame = s->rect(uisb::kScanFrame);
  LONGRECT area{};
  PRVM_IURect2PWRect(&frame, &area, nullptr, 1);
  IMAGEBUF view{};
  UInt16 resolution = 0;
  PRVMGetPreviewInfo(&resolution, nullptr, nullptr, nullptr, nullptr);
  // The result of AFDetect is not needed: when the search is skipped or fails, area still holds
  // the whole frame, and that is what gets stored.
  if (area.right > area.left && area.bottom > area.top && ImageBufRect2ImageBuf(&image, &area, &view) != 0)
    AFDetect(&view, resolution, &area);
  const Rect pixels{SInt16(area.top), SInt16(area.left), SInt16(area.bottom), SInt16(area.right)};
  LONGRECT units{};
  if (PRVM_PWRect2IURect(&pixels, &units, 0)) s->setRect(uisb::kSecondFrame, units);
  // Every path past the successful lock comes through here, so an early return added above must
  // unlock too.
  PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
}

// Shifts the rectangle, in buffer pixels, back inside the scan frame without resizing it. If the
// frame cannot be converted, the rectangle stays as it is.
void CheckAFRectBoundary(Rect* r) {
  const UISB* s = CurrentJob();
  if (!r || !s) return;
  const LONGRECT frame = s->rect(uisb::kScanFrame);
  Rect f{};
  if (!PRVM_IURect2PWRect(&frame, nullptr, &f, 0)) return;
  // The size is taken before any side moves, so each correction can set the opposite side from it.
  // In a frame from 0 to 100, a rectangle from 90 to 120 has width 30 and ends at 70 to 100.
  const SInt16 w = SInt16(r->right - r->left), h = SInt16(r->bottom - r->top);
  if (r->left <= f.left) r->left = f.left, r->right = SInt16(r->left + w);
  if (r->top <= f.top) r->top = f.top, r->bottom = SInt16(r->top + h);
  if (r->right >= f.right) r->right = f.right, r->left = SInt16(r->right - w);
  if (r->bottom >= f.bottom) r->bottom = f.bottom, r->top = SInt16(r->bottom - h);
}

// ---- The auto-focus tool's drags ----------------------------------------------------------

namespace pw_autofocus {

Rect AreaInBuffer(const UISB* s) { return PWFrameInBuffer(s->rect(uisb::kSecondFrame)); }

// The counterpart of AreaInBuffer. When the conversion fails, the job's previous area stays.
void StoreArea(UISB* s, const Rect& r) {
  LONGRECT units{};
  if (PRVM_PWRect2IURect(&r, &units, 0)) s->setRect(uisb::kSecondFrame, units);
}

// The drags call this again after redrawing the image or ruler, so the outline never depends on
// the pen those left behind.
void AreaPen() {
  Pattern black{};
  PenPat(GetQDGlobalsBlack(&black));
  PenMode(patCopy);
  RGBForeColor(&AFFrameColor);
}

// The frame animation stops while a drag runs.
class AreaDrag {
 public:
  AreaDrag() { gDrawAnimatedFrame = 0; }
  // Sets 1 rather than the value found at the start, so drags must not be nested: the inner one
  // would restart the animation while the outer still runs.
  ~AreaDrag() { gDrawAnimatedFrame = 1; }
  AreaDrag(const AreaDrag&) = delete;
  AreaDrag& operator=(const AreaDrag&) = delete;

 private:
  // As a member it is built before the constructor's body and released after the destructor's, so
  // it spans the whole drag.
  PWPortScope port_;
};

}  // namespace pw_autofocus

// Drags out a new area from the pressed point and returns it in buffer pixels, or an empty
// rectangle at zero when there is no job.
Rect AutoFocusFrameRect(Point where, unsigned char, unsigned char) {
  EditedJob job;
  if (!job) return Rect{};
  AreaDrag drag;
  const LONGRECT savedFrame = job->rect(uisb::kScanFrame);
  const double ratio = FrameLockRatio(job.get());
  const Rect visible = PWImageRect(), frame = PWFrameInBuffer(savedFrame);
  const Point anchor = PWMouseInBuffer(where);
  Rect r{anchor.v, anchor.h, anchor.v, anchor.h}, previous = r;
  AreaPen();
  Point mouse = where;
  auto step = [&](Point m) {
    DrawAuxLine(0);
    Point p1{}, p2{};
    GetFramePoints(anchor, &p1, &p2, m);
    Rect spanned{};
    SetMobiusRect(&spanned, p1.h, p1.v, p2.h, p2.v);
    // Clipping to the scan frame can spoil the locked proportions, so the lock is applied after
    // it, and again below if scrolling moved the rectangle.
    SectRect(&spanned, &frame, &r);
    const Boolean fromLeft = p2.h < p1.h, fromTop = p2.v < p1.v;
    AdjustBufferRectForLock(&r, &frame, ratio, fromLeft, fromTop, kPWLockCorner);
    const SInt16 moved = AutoScrollBufferRect(m, visible, visible, &r, 1);
    if (!EqualRect(&r, &previous)) {
      RefreshPreviewImageFromThread(1, 0);
      if (moved & kPWRectMoved) AdjustBufferRectForLock(&r, &frame, ratio, fromLeft, fromTop, kPWLockCorner);
      if (moved & kPWScrolled) {
        NewDrawImage(3, 0);
        DrawRuler();
      }
      AreaPen();
      FrameBufferRect(r, false);
      previous = r;
      PWTellEdited(kPWFrameChanged);
    }
    CheckAFRectBoundary(&r);
  };
  while (PWNextMouse(&mouse)) step(mouse);
  // One more step with the last mouse position, which also covers a press released before the loop
  // ran at all.
  step(mouse);
  // A click without a drag leaves the point clicked.
  if (EmptyRect(&r)) r = Rect{anchor.v, anchor.h, anchor.v, anchor.h};
  StoreArea(job.get(), r);
  // The drag only means to change the focus area, so the scan frame is put back as it was before
  // the display is updated.
  job->setRect(uisb::kScanFrame, savedFrame);
  PWDisplayAfterEdit(job.get(), &savedFrame, 1);
  // Stored once more after the display update, so the job ends with the dragged area before the
  // other windows are told.
  StoreArea(job.get(), r);
  PWTellEdited(kPWAutoFocusChanged, gPreviewWindow ? long(gPreviewWindow->viewMode) : 0);
  PWTellEdited(kPWFrameChanged);
  return r;
}

// Resizes the existing area by the handle under the cursor. The job is updated at every changed
// step, so listeners follow the drag live.
void AdjustAutoFocusFrameSize(Point where) {
  EditedJob job;
  if (!job) return;
  AreaDrag drag;
  const Rect visible = PWImageRect();
  Rect bounds{};
  GetBufferBounds(&bounds);
  const double ratio = FrameLockRatio(job.get());
  const LONGRECT savedArea = job->rect(uisb::kSecondFrame), savedFrame = job->rect(uisb::kScanFrame);
  const Rect frame = PWFrameInBuffer(savedFrame);
  const Rect area = AreaInBuffer(job.get());
  NewDrawImage(1, 0);
  gPWEraseAlready = 1;
  PWHandleDrag handle(area, gPWCurrentCursor, PWMouseInBuffer(where), ratio);
  Rect r{}, previous{};
  // The cursor's shape says which handle was taken, so its updates are held off until the drag
  // ends.
  gStopCursorShapeUpdate = 1;
  Point mouse = where;
  auto step = [&](Point m) {
    DrawAuxLine(0);
    r = handle.Follow(PWMouseInBuffer(m), frame);
    if (EqualRect(&r, &previous)) return;
    RefreshPreviewImageFromThread(1, 0);
    AreaPen();
    // Scrolling is tried only once the mouse leaves the visible image; if it moved the rectangle,
    // the handle's lock is applied again within the buffer's bounds.
    if (!PtInRect(m, &visible)) {
      const SInt16 moved = AutoScrollBufferRect(m, visible, visible, &r, 1);
      if (moved & kPWRectMoved) handle.Relock(&r, bounds);
      if (moved & kPWScrolled) {
        NewDrawImage(1, 0);
        DrawRuler();
        AreaPen();
      }
    }
    FrameBufferRect(r, false);
    previous = r;
    // While it is empty the windows show the whole frame as the area.
    StoreArea(job.get(), EmptyRect(&r) ? frame : r);
    PWTellEdited(kPWAutoFocusChanged);
    PWTellEdited(kPWFrameChanged);
  };
  while (PWNextMouse(&mouse)) step(mouse);
  step(mouse);
  gStopCursorShapeUpdate = 0;
  const bool empty = EmptyRect(&r);
  StoreArea(job.get(), empty ? frame : r);
  job->setRect(uisb::kScanFrame, savedFrame);
  // An area dragged down to nothing is not kept as a point here: the whole scan frame has just
  // been stored in its place, and the beep tells the user.
  if (empty) {
    SysBeep(10);
    PWRedrawAsIs();
  } else {
    // Both the area and the frame from before the drag go to the display update, since the area
    // may have left pixels it used to cover.
    const LONGRECT both[2] = {savedArea, savedFrame};
    PWDisplayAfterEdit(job.get(), both, 2);
  }
  PWTellEdited(kPWAutoFocusChanged);
}

// Moves the area without resizing it. The job is updated whatever store says; store only decides
// whether the change is announced.
void MoveAutoFocusFrame(Point where, SInt16 store) {
  EditedJob job;
  if (!job) return;
  AreaDrag drag;
  const Rect visible = PWImageRect();
  const LONGRECT savedArea = job->rect(uisb::kSecondFrame);
  const SInt32 width = savedArea.right - savedArea.left, height = savedArea.bottom - savedArea.top;
  Rect r = AreaInBuffer(job.get());
  Point last = PWMouseInBuffer(where);
  Rect check{};
  SetCheckRect(r, visible, &check, where);
  // In this mode drawing the same outline twice restores the image, so each outline drawn must be
  // erased exactly once, at the same place; drawn keeps track of that.
  PenMode(patXor);
  RGBForeColor(&AFFrameColor);
  bool drawn = false;
  auto keep = [&]() {
    LONGRECT units{};
    PRVM_PWRect2IURect(&r, &units, 0);
    // Only the corner comes from the pixel conversion. The size is the one saved in job units, so
    // rounding cannot change it: a corner at 2000 with width 1003 gives 3003, whatever the pixels
    // said.
    units.right = units.left + width;
    units.bottom = units.top + height;
    job->setRect(uisb::kSecondFrame, units);
  };
  Point mouse = where;
  auto step = [&](Point m) {
    const Point b = PWMouseInBuffer(m);
    const Rect before = r;
    if (b.h != last.h || b.v != last.v) {
      OffsetRect(&r, SInt16(b.h - last.h), SInt16(b.v - last.v));
      CheckAFRectBoundary(&r);
      // The mouse position is remembered even when the frame's edge stopped the area. After
      // overshooting by 20 pixels, coming back 5 moves the area back 5 at once.
      last = b;
    }
    if (!PtInRect(m, &check)) {
      if (AutoScrollBufferRect(m, visible, check, &r, 0) & kPWScrolled) {
        // Scrolling redraws the image without the outline, so there is nothing left to erase;
        // drawing the old one again would leave a stray frame.
        drawn = false;
        NewDrawImage(1, 0);
        DrawRuler();
        PenMode(patXor);
        CheckAFRectBoundary(&r);
      }
      SetCheckRect(r, visible, &check, m);
    }
    if (EqualRect(&r, &before) && drawn) return;
    if (drawn) FrameBufferRect(before, false);
    FrameBufferRect(r, false);
    drawn = true;
    keep();
  };
  while (PWNextMouse(&mouse)) step(mouse);
  step(mouse);
  // Takes the last outline off the image before the final display update.
  if (drawn) FrameBufferRect(r, false);
  keep();
  if (store) PWTellEdited(kPWAutoFocusChanged);
  PWFinalDisplayUpdate(job.get());
}

// Draws the target mark for the current job only if it is also selected. The clip is narrowed to
// the visible image and put back afterwards, so the mark cannot spill over the window's controls.
void DrawAutoFocusMarker() {
  EditedJob job;
  if (!job || !PWRec() || !SJDB_IsJobSelected(job.id())) return;
  PWPortScope port;
  RgnHandle saved = NewRgn();
  GetClip(saved);
  const Rect visible = PWVisibleImage();
  ClipRect(&visible);
  Rect r = AreaInBuffer(job.get());
  Buffer2UIRect(&r);
  AreaPen();
  PWDrawTargetMark(r);
  SetClip(saved);
  DisposeRgn(saved);
}

void HandleAutoFocusToolClick(Point where, EventRecord* event) {
  static PWClickMemory last;
  PreviewWindowRecord* pw = PWRec();
  // Worked out before the branches, so every click is remembered, even one that resizes or
  // selects.
  const bool twice = PWIsDoubleClick(&last, where, event);
  if (PWIsHandleCursor(gPWCurrentCursor)) {
    AdjustAutoFocusFrameSize(where);
  } else if (gPWCurrentCursor == kPWCursorAutoFocus) {
    EditedJob job;
    if (job && twice) {
      // A double click gives the focus the whole frame.
      NewDrawImage(2, 0);
      DrawPreviewWindowNonImageItems(PWPrefWord(uipb::kPreviewTool));
      job->setRect(uisb::kSecondFrame, job->rect(uisb::kScanFrame));
      PWTellEdited(kPWAutoFocusChanged, pw ? pw->viewMode : 0);
    } else if (job && pw && pw->busy == 2) {
      SysBeep(50);
    } else if (job) {
      Rect area = AreaInBuffer(job.get());
      Buffer2UIRect(&area);
      const bool inside = !EmptyRect(&area) && PtInRect(where, &area);
      // A point is moved from the target mark drawn around it.
      const bool onMark = EmptyRect(&area) && std::abs(where.h - area.left) <= 7 && std::abs(where.v - area.top) <= 7;
      if (inside || onMark)
        MoveAutoFocusFrame(where, 1);
      else
        AutoFocusFrameRect(where, 0, 1);
    }
  } else if (pw && pw->viewMode != 2) {
    KDSP_SetWatchCursor();
    SetNewCurrentFrame(where, 1);
    // WMFindClickedJob tries the current job first, so where frames overlap the current one wins
    // over the others.
    if (const SJDBJobID job = WMFindClickedJob(where); job != kSJDBNoJob) WMPWHandleJobSelect(1, job, 0);
    InitCursor();
  }
  gPWEraseAlready = 1;
}

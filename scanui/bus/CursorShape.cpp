// SPDX-License-Identifier: GPL-3.0-or-later
// The cursor over the preview: the tool's rules, the frame's inner
// rectangle and its edge and corner bands.
#include "CursorShape.h"

#include "BodyCalls.h"
#include "HookTable.h"
#include "InputUtils.h"
#include "WindowLinks.h"
#include "WindowRecords.h"

#include <servicore/BaseGlobals.h>
#include <servicore/JobDatabase.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <utilkit/DisplayUtils.h>

#include <toolbox/Events.h>
#include <toolbox/QuickDraw.h>

// Works out which part of the preview the mouse is over and sets both the cursor and its code.
// UpdateCursorShape follows the Control key, then hands the mouse position to UpdateCursorShapeAt.
// That drops points outside the visible window, lets an active picker decide first, and then goes
// by the tool. The frame and focus tools turn the job's rectangles into window coordinates and
// split them into an inner part and a band of edges and corners. Several paths return without
// touching the cursor, so the last shape and code stay in force.
SInt16 gStopCursorShapeUpdate = 0;

namespace {

enum : SInt16 {
  kAutoFocusTool = 134,
  kFrameTool = 139,
  kZoomTool = 140,
  kMoveTool = 141,
  kDropperTool = 142,
};
enum : UInt16 { kPickerStopKey = 27 };
constexpr SInt32 kNegativeMaterial = 2;
constexpr long kLockFlag = 0x1000;

SInt16 sSaveLockState = 0;

// The cursor and its code.
void Show(SInt16 cursor, SInt16 code) {
  MySetCursor(cursor);
  // The code can differ from the shape: the right edge shows cursor 132 but records 144, which
  // keeps it apart from the left edge.
  gPWCurrentCursor = code;
}
// With a code given, the arrow shows while the place is still recorded, as for 131 inside a frame
// being prescanned.
void Arrow(SInt16 code = 0) {
  InitCursor();
  gPWCurrentCursor = code;
}

// Halves towards minus infinity, where plain division goes towards zero: -5 gives -3, not -2, so
// midpoints do not shift at the origin.
SInt16 Floor2(SInt32 sum) { return SInt16(sum >= 0 ? sum / 2 : -((-sum + 1) / 2)); }

struct Job {
  SJDBJobID id = kSJDBNoJob;
  LONGRECT frame{};
  LONGRECT autoFocus{};
  SInt16 lock = 0;
};

// On false the rectangles and lock keep their defaults. The fields are copied out because the
// settings sit in a relocatable block.
bool CurrentJob(Job* job) {
  Handle settings = nullptr;
  job->id = SJDBGetCur();
  if (job->id == kSJDBNoJob || SJDBGetUISB(job->id, nullptr, &settings) != 1 || !settings || !*settings) return false;
  const UISB& s = *reinterpret_cast<const UISB*>(*settings);
  job->frame = s.rect(uisb::kScanFrame);
  job->autoFocus = s.rect(uisb::kSecondFrame);
  job->lock = s.s16(uisb::kFrameLock);
  return true;
}

// A rectangle of scan-bed units in window coordinates, outset by 1.
Rect WindowRect(LONGRECT units) {
  const WindowLinks& links = GetWindowLinks();
  LONGRECT buffer{};
  Rect r{};
  // Two conversions in order: scan units to the preview's rectangle, then that to window
  // coordinates. Without the hooks r stays at zero and is only outset.
  if (links.PRVM_IURect2PWRect) links.PRVM_IURect2PWRect(&units, &buffer, &r, 0);
  if (links.Buffer2UIRect) links.Buffer2UIRect(&r);
  InsetRect(&r, -1, -1);
  return r;
}

// The part of r a click moves whole: r inset by 4 (at least a centre line
// or column), or r itself for a frame that keeps its size.
Rect Inner(const Rect& r, SInt16 lock) {
  // Here the whole frame is the inner part, so the callers never reach the band.
  if (lock & 0x2) return r;
  Rect i = r;
  InsetRect(&i, 4, 4);
  // For left 10 and right 15 the inset leaves nothing, so the part becomes the column 12 to 13.
  // The midpoint comes from r because i is already spoiled.
  if (i.right <= i.left) {
    i.left = Floor2(SInt32(r.left) + r.right);
    i.right = SInt16(i.left + 1);
  }
  if (i.bottom <= i.top) {
    i.top = Floor2(SInt32(r.top) + r.bottom);
    i.bottom = SInt16(i.top + 1);
  }
  return i;
}

bool Prescanning() { return CallHook(GetWindowLinks().PreviewBusy) == 2; }

SJDBJobID PrescanJob() {
  auto job = GetWindowLinks().PrescanThreadJob;
  return job ? job() : kSJDBNoJob;
}

bool PrescanningJob(SJDBJobID job) { return Prescanning() && PrescanJob() == job; }

// The band between the inner rectangle i and the frame: an edge or a
// corner. A frame that keeps its proportions offers corners only.
void EdgeOrCorner(Rect i, Point p, SInt16 lock, SJDBJobID job) {
  if (Prescanning()) {
    const SJDBJobID running = PrescanJob();
    // Leaves the cursor as it was while this job, or one that cannot be named, is being
    // prescanned.
    if (running == kSJDBNoJob || running == job) return;
  }
  // Shrinks the inner part to its centre point, so each point falls in one of four quadrants: 20
  // to 80 becomes 50, and h 49 is left, h 50 right.
  if (lock) {
    i.left = i.right = Floor2(SInt32(i.left) + i.right);
    i.top = i.bottom = Floor2(SInt32(i.top) + i.bottom);
  }
  // PtInRect leaves out the right and bottom sides, hence >= there and < at the top and left.
  if (p.v >= i.bottom) {
    if (p.h >= i.right) return Show(162, 162);
    if (p.h < i.left) return Show(163, 163);
    return Show(133, 145);
  }
  if (p.v < i.top) {
    if (p.h >= i.right) return Show(161, 161);
    if (p.h < i.left) return Show(160, 160);
    return Show(133, 133);
  }
  if (p.h >= i.right) return Show(132, 144);
  // Only the left edge remains, since the callers pass only points outside i.
  Show(132, 132);
}

void FrameTool(const Rect& dest, Point p) {
  Job job;
  if (!CurrentJob(&job)) return;
  if (!PtInRect(p, &dest)) return Arrow();
  const Rect f = WindowRect(job.frame);
  const SInt32 view = CallHook(GetWindowLinks().PreviewViewMode);
  if (PtInRect(p, &f)) {
    const Rect i = Inner(f, job.lock);
    if (!PtInRect(p, &i)) return EdgeOrCorner(i, p, job.lock, job.id);
    if (PrescanningJob(job.id)) return Arrow(131);
    return Show(131, 131);
  }
  auto onOther = GetWindowLinks().SetNewCurrentFrame;
  // The hook is called in view 2 as well; only its answer is dropped there.
  if (onOther && onOther(p, false) && view != 2) return Arrow();
  if (IsPressed(kVK_Shift) && view != 2) return Show(556, 129);
  if (job.lock & 0x2) return Arrow();
  Show(2, 129);
}

// The focus rectangle counts only inside the frame. Within the frame but off the rectangle, the
// code is 127, the same as on its inner part.
void AutoFocusTool(const Rect& dest, Point p) {
  Job job;
  if (!CurrentJob(&job)) return;
  if (!PtInRect(p, &dest)) return Arrow();
  const Rect f = WindowRect(job.frame);
  if (!PtInRect(p, &f)) return Arrow();
  const Rect a = WindowRect(job.autoFocus);
  if (!PtInRect(p, &a)) return Show(127, 127);
  const Rect i = Inner(a, job.lock);
  if (!PtInRect(p, &i)) return EdgeOrCorner(i, p, job.lock, job.id);
  if (PrescanningJob(job.id)) return Arrow(127);
  Show(127, 127);
}

bool OverviewRunning() { return CallHook(GetWindowLinks().PreviewBusy) == 1; }

// While Control is held with the frame tool the lock check box shows the
// other state; it goes back when Control is let go (whatever the tool is
// by then, so the lock is never left turned).
void FollowControlKey() {
  ControlRef lock = CallHook(GetWindowLinks().ProportionLockButton);
  if (!lock) return;
  const bool held = IsPressed(kVK_Control);
  // A nonzero sSaveLockState means the box is turned now. Control turns it only with the frame
  // tool, but the way back does not ask for the tool.
  if (sSaveLockState == 0 && !(held && gPWCurrentTool == kFrameTool)) return;
  if (sSaveLockState != 0 && held) return;
  SetControlValue(lock, GetControlValue(lock) ? 0 : 1);
  BodyCall(&WindowBodies::UpdateSettingValue, 0L, 0L, kLockFlag, 0L);
  sSaveLockState = sSaveLockState ? 0 : SInt16(0x8000);
}

}  // namespace

void UpdateCursorShape() {
  // This stops the Control key handling too. UpdateCursorShapeAt does not look at the flag.
  if (gStopCursorShapeUpdate == 1) return;
  FollowControlKey();
  Point p;
  GetMouse(&p);
  UpdateCursorShapeAt(p);
}

void UpdateCursorShapeAt(Point p) {
  GrafPtr port = nullptr;
  GetPort(&port);
  RgnHandle visible = NewRgn();
  // The visible region leaves out covered parts of the window, so a point under another window
  // gets the arrow.
  GetPortVisibleRegion(port, visible);
  const bool inWindow = PtInRgn(p, visible);
  DisposeRgn(visible);
  if (!inWindow) return Arrow();

  Rect dest{};
  if (auto srcDest = GetWindowLinks().GetSrcDestRect) srcDest(&dest);
  const bool inside = PtInRect(p, &dest);

  const UIPB* uipb = BaseGetUIPB();
  auto picker = GetWindowLinks().IsUsingPicker;
  // The picker applies to negative material only. Inside the preview it returns before the tool is
  // looked at.
  if (uipb && uipb->s16(uipb::kMaterial) == kNegativeMaterial && picker && picker()) {
    if (!inside) {
      Arrow();
    } else {
      OverviewRunning() ? Show(177, 177) : Show(148, 146);
      if (IsPressed(kPickerStopKey)) {
        if (auto status = GetWindowLinks().SetPickerStatus) status(0);
        Arrow();
      }
      return;
    }
  }

  switch (gPWCurrentTool) {
    case kFrameTool:
      return FrameTool(dest, p);
    case kZoomTool:
      if (!inside) return Arrow();
      // Cursor 137 marks both ends of the zoom: level 1 with Option held and level 16 without it.
      if (IsPressed(kVK_Option)) return gPWZoomLevel == 1 ? Show(137, 137) : Show(136, 136);
      return gPWZoomLevel == 16 ? Show(137, 137) : Show(135, 135);
    case kMoveTool:
      return inside ? Show(130, 130) : Arrow();
    case kDropperTool:
      if (!inside) return Arrow();
      // Comes before the keys, so Option and Command change nothing while the overview runs.
      if (OverviewRunning()) return Show(177, 177);
      if (IsPressed(kVK_Option)) return Show(146, 146);
      if (IsPressed(kVK_Command)) return Show(147, 147);
      return Show(148, 148);
    case kAutoFocusTool:
      return AutoFocusTool(dest, p);
    default:
      return;
  }
}

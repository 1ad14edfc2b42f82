// SPDX-License-Identifier: GPL-3.0-or-later
// The jobs' frames over the preview image, the current frame's ants, the
// cross-hair lines and the click that changes the current job.
#include <glimmerset/PreviewFrames.h>

#include "PreviewWindowParts.h"

#include <glimmerset/MessageBus.h>
#include <glimmerset/PreviewAutoFocus.h>
#include <glimmerset/PreviewDisplay.h>
#include <glimmerset/PreviewFrameEdit.h>
#include <glimmerset/PreviewGeometry.h>
#include <glimmerset/PreviewWindow.h>
#include <glimmerset/WindowBodies.h>

#include <servicore/PreviewImage.h>

#include <toolbox/Events.h>
#include <toolbox/Endian.h>
#include <toolbox/Resources.h>

// Draws the jobs' frames over the preview image, moves the ants along the current frame, keeps the
// cross-hair lines under the mouse and finds the job whose frame was clicked. Frames are held in
// scan-bed units and pass through buffer pixels to window coordinates before drawing; clicks are
// compared in buffer pixels. Much of the drawing is exclusive-or, so a second pass over the same
// pixels restores them. The ants rely on gPWPatIndex and gCurrentTime between calls, and the
// cross-hair on gOldMouse, gDraw and gPWEraseAlready, the last two also set by NewDrawImage.
const RGBColor AFFrameColor{0xFFFF, 0x0000, 0x0000};
const RGBColor AFTagColor{0xFFFF, 0xF779, 0xF779};
SInt16 gPWPatIndex = 0;
Boolean gDraw = false;
// Where DrawAuxLine last had the mouse, in window coordinates. The value -1, -1 stands for a mouse
// outside the visible image.
Point gOldMouse{-1, -1};

UInt32 gCurrentTime = 0;

namespace pw_jobframes {

constexpr SInt16 kHiliteColour = 18001, kHiliteThreshold = 18002;
constexpr UInt32 kAnimationTicks = 5;
constexpr SInt16 kAFLabelWidth = 24, kAFLabelHeight = 12;

// Reads three big-endian 16-bit components, six bytes in all. On failure the colour is left as it
// was, which WMPWGetHiliteColor relies on.
bool ReadColour(SInt16 id, RGBColor* colour) {
  Handle h = GetResource(FourCC("rgb "), id);
  if (!h || !*h || GetHandleSize(h) < 6) return false;
  const auto* p = reinterpret_cast<const UInt8*>(*h);
  *colour = RGBColor{be::Get16(p), be::Get16(p + 2), be::Get16(p + 4)};
  return true;
}

Rect WindowRectOf(const LONGRECT& units) {
  Rect r = PWFrameInBuffer(units);
  Buffer2UIRect(&r);
  return r;
}

// SetClip copies the region, so the reduced clip has to be installed again after each subtraction.
void ExcludeFromClip(RgnHandle clip, const Rect& window) {
  RgnHandle r = NewRgn();
  RectRgn(r, &window);
  DiffRgn(clip, r, clip);
  DisposeRgn(r);
  SetClip(clip);
}

void SetPenBlack() {
  Pattern black{};
  PenPat(GetQDGlobalsBlack(&black));
}

// The auto-focus area of the current job, in the frame colour of the area:
// an outline (labelled "AF" when there is room) or, for a small one, a
// target mark.
void DrawAutoFocusArea(const UISB* s) {
  Rect r = WindowRectOf(s->rect(uisb::kSecondFrame));
  RGBColor fore{}, back{};
  GetForeColor(&fore);
  GetBackColor(&back);
  PenMode(patCopy);
  SetPenBlack();
  RGBForeColor(&AFFrameColor);
  if (r.right - r.left > 18 || r.bottom - r.top > 18) {
    InsetRect(&r, 1, 1);
    FrameRect(&r);
    // The area has already lost a pixel on each side: 30 by 20 becomes 28 by 18 and gets the
    // label, while 40 by 10 becomes 38 by 8 and keeps a bare outline.
    if (r.right - r.left > kAFLabelWidth && r.bottom - r.top > kAFLabelHeight) {
      const Rect label{r.top, r.left, SInt16(r.top + kAFLabelHeight), SInt16(r.left + kAFLabelWidth)};
      PaintRect(&label);
      RGBForeColor(&AFTagColor);
      RGBBackColor(&AFFrameColor);
      pwDrawSystemThemeText(label, PWStr("AF"), 1);
    }
  } else {
    DrawAutoFocusMarker();
  }
  RGBForeColor(&fore);
  RGBBackColor(&back);
}

// The material preference decides which of the two display preferences counts, and the scanner
// model must have the auto-focus frame as well.
bool AutoFocusShown() {
  const SInt16 at = PWPrefWord(uipb::kMaterial) == 0 ? uipb::kPreviewDisplay1 : uipb::kPreviewDisplay2;
  return PWPrefWord(at) != 0 && PWAutoFocusModel();
}

LONGRECT FrameOf(SJDBJobID job) {
  EditedJob j(job);
  return j ? j->rect(uisb::kScanFrame) : LONGRECT{};
}

}  // namespace pw_jobframes

using namespace pw_jobframes;

void WMPWGetHiliteColor(RGBColor* colour) {
  if (!colour) return;
  LMGetHiliteRGB(colour);
  RGBColor threshold{}, replacement{};
  if (!ReadColour(kHiliteThreshold, &threshold)) return;
  // All three components must be below the threshold. With a threshold of 0x4000 each, a highlight
  // of 0x2000, 0x3000, 0x4000 is kept because its last component is not below.
  if (colour->red < threshold.red && colour->green < threshold.green && colour->blue < threshold.blue &&
      ReadColour(kHiliteColour, &replacement))
    *colour = replacement;
}

// The caller's region is overwritten and stays the caller's to dispose. The old clip is not saved
// here, so callers fetch it first.
void MySetClip(RgnHandle region) {
  if (!region) return;
  const Rect visible = PWVisibleImage();
  RectRgn(region, &visible);
  SetClip(region);
}

void DrawFrame(Point* centre) {
  PreviewWindowRecord* pw = PWRec();
  if (!pw) return;
  PWPortScope port;
  RgnHandle saved = NewRgn(), clip = NewRgn();
  GetClip(saved);
  Point at{};
  // GetSrcDestRect converts its centre in place, so it is given a copy and the caller's point
  // survives.
  if (centre) at = *centre;
  Rect dst{}, area{}, shown{};
  GetSrcDestRect(nullptr, &dst, centre ? &at : nullptr, false);
  GetDisplayArea(&area);
  UInt32 flags = 0;
  PRVMGetPreviewInfo(nullptr, nullptr, nullptr, nullptr, &flags);
  const UInt32 kind = flags & kPVKindMask;
  if (kind == kPVKindOverview || kind == kPVKindPrescan)
    shown = area;
  else
    SectRect(&dst, &area, &shown);
  RectRgn(clip, &shown);
  // Intersecting with the port's own clip keeps a narrower clip set by the caller in force.
  SectRgn(clip, saved, clip);
  SetClip(clip);
  SetPenBlack();
  PenMode(patXor);

  const SJDBJobID current = SJDBGetCur();
  if (EditedJob job; job) {
    const Rect buffer = PWFrameInBuffer(job->rect(uisb::kScanFrame));
    FrameBufferRect(buffer, true);
    Rect window = buffer;
    Buffer2UIRect(&window);
    // With the current frame cut out of the clip, the frames drawn after it cannot cross it.
    ExcludeFromClip(clip, window);
  }
  if (pw->viewMode != 2) {
    RGBColor hilite{}, fore{};
    WMPWGetHiliteColor(&hilite);
    GetForeColor(&fore);
    PWForEachJob([&](SJDBJobID id) {
      if (id == current) return;
      EditedJob job(id);
      if (!job) return;
      const Rect buffer = PWFrameInBuffer(job->rect(uisb::kScanFrame));
      if (SJDB_IsJobSelected(id)) {
        RGBForeColor(&hilite);
        PenMode(patCopy);
        FrameBufferRect(buffer, true);
        // The foreground goes back before the next frame, which may be drawn in exclusive-or with
        // the normal colour.
        RGBForeColor(&fore);
      } else {
        PenMode(patXor);
        FrameBufferRect(buffer, true);
      }
      Rect window = buffer;
      Buffer2UIRect(&window);
      ExcludeFromClip(clip, window);
    });
  }
  SetClip(saved);
  DisposeRgn(saved);
  DisposeRgn(clip);
}

void AnimateCurrentFrame() {
  // Tick counts are unsigned, so the difference stays right when the counter wraps. Five ticks are
  // about a twelfth of a second.
  if (gDrawAnimatedFrame != 1 || TickCount() - gCurrentTime < kAnimationTicks || !PWRec()) return;
  PWPortScope port;
  RgnHandle saved = NewRgn(), clip = NewRgn();
  GetClip(saved);
  MySetClip(clip);
  if (EditedJob job; job) {
    const Rect window = WindowRectOf(job->rect(uisb::kScanFrame));
    gPWPatIndex = SInt16((gPWPatIndex + 1) & 7);
    const Pattern ants = PWAntsPattern(gPWPatIndex);
    PenMode(patCopy);
    if (SJDB_IsJobSelected(job.id())) {
      RGBColor back{}, hilite{};
      GetBackColor(&back);
      WMPWGetHiliteColor(&hilite);
      // The pattern's clear bits take the background colour, so a selected frame's ants run over
      // the highlight colour.
      RGBBackColor(&hilite);
      PenPat(&ants);
      FrameRect(&window);
      RGBBackColor(&back);
      if (AutoFocusShown()) DrawAutoFocusArea(job.get());
    } else {
      PenPat(&ants);
      FrameRect(&window);
    }
  }
  SetClip(saved);
  DisposeRgn(saved);
  DisposeRgn(clip);
  gCurrentTime = TickCount();
}

void DrawAuxLine(SInt16 remove) {
  const SInt16 mode = PWPrefWord(uipb::kAuxLines);
  if (!gDraw || mode == 0 || !PWRec()) return;
  PWPortScope port;
  RgnHandle saved = NewRgn();
  GetClip(saved);
  const Rect visible = PWVisibleImage();
  ClipRect(&visible);
  Pattern grey{};
  PenPat(GetQDGlobalsGray(&grey));
  PenMode(patXor);
  Point p{};
  GetMouse(&p);
  // Leaving the image or asking for removal both become the point -1, -1, which leads to the
  // erasing branch below.
  if (!PtInRect(p, &visible) || remove == 1) p = Point{-1, -1};
  if (p.h != gOldMouse.h || p.v != gOldMouse.v) {
    auto lines = [&](Point at) {
      if (mode & 1) {
        MoveTo(at.h, visible.top);
        LineTo(at.h, visible.bottom);
      }
      if (mode & 2) {
        MoveTo(visible.right, at.v);
        LineTo(visible.left, at.v);
      }
    };
    RgnHandle shown = NewRgn();
    GetPortVisibleRegion(GetWindowPort(gPreviewWindow->window), shown);
    if (PtInRgn(p, shown)) {
      // Lines already gone must not be drawn at the old point again, since exclusive-or would
      // bring them back.
      if (!gPWEraseAlready) lines(gOldMouse);
      lines(p);
      gPWEraseAlready = 0;
    } else if (!gPWEraseAlready) {
      lines(gOldMouse);
      gPWEraseAlready = 1;
    }
    DisposeRgn(shown);
  }
  gOldMouse = p;
  SetClip(saved);
  DisposeRgn(saved);
}

SInt16 SetNewCurrentJob(SJDBJobID newJob, SJDBJobID oldJob) {
  if (newJob && oldJob) CIMEvent(CIM_JobSwitch, kCIMPreview, long(newJob), long(oldJob));
  return 1;
}

// Returns 1 when the point lies in a frame and 0 otherwise. With apply zero it is a pure test and
// switches nothing.
SInt16 SetNewCurrentFrame(Point where, unsigned char apply) {
  UI2BufferPoint(&where, kPWTruncate, gPWZoomLevel, 1);
  const SJDBJobID current = SJDBGetCur();
  auto inFrame = [&](SJDBJobID id) {
    EditedJob job(id);
    if (!job) return false;
    const Rect frame = PWFrameInBuffer(job->rect(uisb::kScanFrame));
    return PtInRect(where, &frame);
  };
  // Where frames overlap the current job wins, so a click there does not switch away from it.
  if (inFrame(current)) return 1;
  SJDBJobID hit = kSJDBNoJob;
  PWForEachJob([&](SJDBJobID id) {
    if (hit == kSJDBNoJob && inFrame(id)) hit = id;
  });
  if (hit == kSJDBNoJob) return 0;
  if (!apply) return 1;
  SetNewCurrentJob(hit, current);
  if (PWPrefWord(uipb::kFrameToolWord) == 1) {
    const LONGRECT both[2] = {FrameOf(hit), FrameOf(current)};
    PrepareDisplayBuffer(both, 2);
  } else {
    PrepareDisplayBuffer(nullptr, 0);
  }
  const WindowBodies& bodies = GetWindowBodies();
  if (bodies.UpdateCorrectionsMenu) bodies.UpdateCorrectionsMenu();
  if (bodies.T3_TAGW_UpdateValuesAllTagWindows && PWRec())
    bodies.T3_TAGW_UpdateValuesAllTagWindows(gPreviewWindow->tagWindowList);
  return 1;
}

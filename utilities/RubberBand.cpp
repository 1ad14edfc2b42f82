// SPDX-License-Identifier: GPL-3.0-or-later
#include <utilkit/RubberBand.h>

#include <toolbox/Events.h>
#include <toolbox/Memory.h>
#include <toolbox/QuickDraw.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Wrap32.h"

namespace {

// Image coordinates may sit anywhere in 32 bits: differences and moves wrap
// around rather than overflow, and sizes are worked in 64 bits and stored
// clamped.
using utilkit::WrapAdd;
using utilkit::WrapSub;

SInt32 Clamp32(SInt64 v) {
  return SInt32(std::clamp<SInt64>(v, std::numeric_limits<SInt32>::min(), std::numeric_limits<SInt32>::max()));
}

// Truncates toward zero, like the conversion of a size to an integer.
SInt64 TruncSize(double v) {
  constexpr double kLimit = 4294967296.0;
  return SInt64(std::clamp(v, -kLimit, kLimit));
}

// Gives one dimension of a rectangle `size`: moving its low edge when
// `moveLow`, else its high edge, which stops at `limit`. False when it
// stopped there.
bool Resize(SInt32* low, SInt32* high, SInt64 size, bool moveLow, SInt32 limit) {
  if (moveLow) {
    *low = Clamp32(SInt64(*high) - size);
    return true;
  }
  const SInt64 end = SInt64(*low) + size;
  if (end <= limit) {
    *high = Clamp32(end);
    return true;
  }
  *high = limit;
  return false;
}

// Bytes p to p + 7 are the pen pattern of phase p: diagonal stripes five
// pixels on, three off, one row further on per phase.
constexpr UInt8 kAntsStrip[15] = {0xF8, 0xF1, 0xE3, 0xC7, 0x8F, 0x1F, 0x3E, 0x7C,
                                  0xF8, 0xF1, 0xE3, 0xC7, 0x8F, 0x1F, 0x3E};
constexpr SInt16 kLastPhase = 7;

// The draw callback stored for the built-in drawing; its reference is the
// phase cell.
SInt16 BuiltInDraw(WindowRef window, Rect frame, Point anchor, SInt16 mode, long phaseCell) {
  return DRRDrawMarchingAnts(window, frame, anchor, mode, reinterpret_cast<SInt16*>(phaseCell));
}

// The "never" auto-scroll area of a record without one.
constexpr Rect kNoAutoScrollArea{-32766, -32766, 32766, 32766};

DRRData* RecordOf(DRRID id) {
  Ptr p = reinterpret_cast<Ptr>(id);
  if (!p || !IsPointerValid(p) || GetPtrSize(p) != Size(sizeof(DRRData))) return nullptr;
  return id;
}

LPoint WindowToImage(CoordID coord, Point window) {
  LPoint image{0, 0};
  CMConvert(coord, kCMWindowToImage, &window, nullptr, nullptr, &image, kCMRoundUpToView);
  return image;
}

Point ImageToWindow(CoordID coord, LPoint image) {
  Point window{0, 0};
  CMConvert(coord, kCMImageToWindow, &window, nullptr, nullptr, &image, kCMRoundUpToView);
  return window;
}

Rect ToWindow(CoordID coord, const LONGRECT& r) {
  Rect w{0, 0, 0, 0};
  CMICRect2WCRect(coord, &r, &w, kCMRoundUpToView, kCMRoundUpToView);
  return w;
}

// The pen and foreground colour of the current port.
struct PenAndColor {
  PenState pen;
  RGBColor color;

  static PenAndColor Current() {
    PenAndColor s{};
    GetPenState(&s.pen);
    GetForeColor(&s.color);
    return s;
  }
  void Apply() const {
    SetPenState(&pen);
    RGBForeColor(&color);
  }
};

bool RatioLocked(const DRRData& d) {
  const LONGRECT& s = d.startRect;
  // An empty start rectangle has no ratio to keep.
  return (d.flags & kDRRKeepRatio) && s.right > s.left && s.bottom > s.top;
}

double StartRatio(const DRRData& d) {
  const LONGRECT& s = d.startRect;
  return double(SInt64(s.right) - s.left) / double(SInt64(s.bottom) - s.top);
}

// Holds r to the ratio. The side of the anchor r lies on decides which
// edges move; once the change callback has had its say, only when a corner
// leads (alwaysFromAnchor false).
void KeepRatio(const DRRData& d, LONGRECT* r, double ratio, bool alwaysFromAnchor) {
  const SInt16 priority = DRRSetLockPriority(SInt16(d.flags), d.anchor, *r);
  const bool useSides = alwaysFromAnchor || priority == 0;
  DRRAdjustRectForLock(r, d.limits, ratio, useSides && r->left < d.anchor.h, useSides && r->top < d.anchor.v,
                       priority);
}

// Erases the last drawn frame after the view's pixels moved by `scroll`:
// the frame moved with them, so it is drawn again at the same local place
// under an origin shifted the same way (patterns follow the origin). It is
// clipped to the display area moved with the pixels, within the present
// clip, so only scrolled content is touched and the freshly uncovered strip
// is not.
void EraseScrolledFrame(const DRRData& d, const Rect& frame, Point anchor, Point scroll, const Rect& display) {
  Rect bounds{};
  GetPortBounds(GetWindowPort(d.window), &bounds);
  RgnHandle savedClip = NewRgn();
  RgnHandle clip = NewRgn();
  RgnHandle moved = NewRgn();
  GetClip(savedClip);
  // In the shifted coordinates the display area keeps its numbers (its
  // pixels moved with the view) and the present clip takes new ones.
  RectRgn(moved, &display);
  CopyRgn(savedClip, clip);
  OffsetRgn(clip, SInt16(-scroll.h), SInt16(-scroll.v));
  SectRgn(clip, moved, clip);
  SetOrigin(SInt16(bounds.left - scroll.h), SInt16(bounds.top - scroll.v));
  SetClip(clip);
  d.draw(d.window, frame, anchor, kDRRDrawFrame, d.drawRef);
  SetOrigin(bounds.left, bounds.top);
  SetClip(savedClip);
  DisposeRgn(moved);
  DisposeRgn(clip);
  DisposeRgn(savedClip);
}

}  // namespace

DRRID DRRInit(WindowRef window, CoordID coord, SInt16 flags, const LONGRECT* start, const LONGRECT* limits,
              Point click, const Rect* autoScrollArea, DRRAutoScrollProc autoScroll, long autoScrollRef,
              DRRDrawProc draw, long drawRef, DRRChangeProc change, long changeRef) {
  Rect display{};
  if (!limits || !IsValidWindowPtr(window) || !CMGetDocCoord(coord, &display)) return nullptr;
  auto* d = reinterpret_cast<DRRData*>(NewPtrClear(sizeof(DRRData)));
  if (!d) return nullptr;
  d->window = window;
  d->coord = coord;

  UInt16 f = UInt16(flags);
  if (f & kDRRNewRect) f |= kDRRHorizontalEdges | kDRRVerticalEdges;
  if (f & kDRRMove) f = kDRRMove;
  d->flags = f;
  d->limits = *limits;

  if (autoScrollArea) {
    d->autoScrollArea = *autoScrollArea;
    d->autoScroll = autoScroll;
    d->autoScrollRef = autoScrollRef;
  } else {
    d->autoScrollArea = kNoAutoScrollArea;
  }

  if (draw) {
    d->draw = draw;
    d->drawRef = drawRef;
  } else {
    auto* phase = reinterpret_cast<SInt16*>(NewPtrClear(sizeof(SInt16)));
    if (!phase) {
      DisposePtr(reinterpret_cast<Ptr>(d));
      return nullptr;
    }
    d->draw = BuiltInDraw;
    d->drawRef = reinterpret_cast<long>(phase);
  }
  d->change = change;
  d->changeRef = changeRef;

  if (start) {
    d->startRect = *start;
    if (f & kDRRMove) {
      d->anchor = WindowToImage(coord, click);
    } else {
      d->anchor.h = (f & kDRRHorizontalEdges) == kDRRLeftEdge ? start->right : start->left;
      d->anchor.v = (f & kDRRVerticalEdges) == kDRRTopEdge ? start->bottom : start->top;
    }
    const Rect w = ToWindow(coord, *start);
    if (f & kDRRRightEdge)
      d->hGrab = SInt16(w.right - click.h);
    else if (f & kDRRLeftEdge)
      d->hGrab = SInt16(w.left - click.h);
    if (f & kDRRBottomEdge)
      d->vGrab = SInt16(w.bottom - click.v);
    else if (f & kDRRTopEdge)
      d->vGrab = SInt16(w.top - click.v);
  } else {
    d->anchor = WindowToImage(coord, click);
    d->startRect = LONGRECT{d->anchor.h, d->anchor.v, d->anchor.h, d->anchor.v};
  }
  return d;
}

LONGRECT DRRDoDrag(DRRID id) {
  DRRData* d = RecordOf(id);
  Rect display{};
  if (!d || !IsValidWindowPtr(d->window) || !CMGetDocCoord(d->coord, &display)) return LONGRECT{0, 0, 0, 0};

  GrafPtr savedPort = nullptr;
  GetPort(&savedPort);
  SetPortWindowPort(d->window);
  const PenAndColor saved = PenAndColor::Current();
  d->currentRect = d->startRect;

  const bool locked = RatioLocked(*d);
  const double ratio = locked ? StartRatio(*d) : 0.0;
  const bool animated = d->draw == BuiltInDraw;

  Rect lastDrawn = ToWindow(d->coord, d->startRect);
  Point anchor = ImageToWindow(d->coord, d->anchor);
  d->draw(d->window, lastDrawn, anchor, kDRRDrawFrame, d->drawRef);
  UInt32 lastStep = TickCount();

  while (WaitMouseUp()) {
    const UInt32 now = TickCount();
    Point mouse{};
    GetMouse(&mouse);
    mouse.v = SInt16(mouse.v + d->vGrab);
    mouse.h = SInt16(mouse.h + d->hGrab);

    Point scroll{0, 0};
    if (d->autoScroll && !PtInRect(mouse, &d->autoScrollArea))
      scroll = d->autoScroll(d->window, d->coord, &mouse, &d->autoScrollArea, d->flags, d->autoScrollRef);

    LONGRECT next{};
    DRRGetNewRect(d, &next, mouse);
    if (locked) KeepRatio(*d, &next, ratio, true);

    // The ants move at most 20 times a second.
    const bool step = animated && now - lastStep > 2;
    if (step) lastStep = now;
    // A scroll moved the drawn frame with the view's pixels, so it is drawn
    // again even when the rectangle itself stayed (held at a limit).
    const bool scrolled = scroll.h != 0 || scroll.v != 0;
    if (!step && !scrolled && DRREqualRect(&next, &d->currentRect)) continue;

    const LONGRECT proposed = next;
    if (d->change && !DRREqualRect(&next, &d->currentRect)) {
      const PenAndColor drawing = PenAndColor::Current();
      saved.Apply();
      d->change(d->window, d->coord, d->currentRect, &next, d->changeRef);
      drawing.Apply();
    }

    if (scrolled) {
      EraseScrolledFrame(*d, lastDrawn, anchor, scroll, display);
      anchor = ImageToWindow(d->coord, d->anchor);
    } else {
      d->draw(d->window, lastDrawn, anchor, kDRRDrawFrame, d->drawRef);
    }

    if (locked && !DRREqualRect(&next, &proposed)) KeepRatio(*d, &next, ratio, false);

    lastDrawn = ToWindow(d->coord, next);
    d->draw(d->window, lastDrawn, anchor, kDRRDrawStep, d->drawRef);
    d->currentRect = next;
  }

  d->draw(d->window, ToWindow(d->coord, d->currentRect), ImageToWindow(d->coord, d->anchor), kDRRDrawFrame,
          d->drawRef);
  saved.Apply();
  SetPort(savedPort);
  return d->currentRect;
}

void DRRTerm(DRRID id) {
  DRRData* d = RecordOf(id);
  if (!d) return;
  if (d->draw == BuiltInDraw && d->drawRef) DisposePtr(reinterpret_cast<Ptr>(d->drawRef));
  DisposePtr(reinterpret_cast<Ptr>(d));
}

SInt16 DRRGetNewRect(DRRData* record, LONGRECT* r, Point mouse) {
  DRRData* d = RecordOf(record);
  if (!d || !r) return 0;
  LPoint m = WindowToImage(d->coord, mouse);
  LPoint a = d->anchor;
  const LONGRECT& s = d->startRect;
  const LONGRECT& lim = d->limits;
  const bool moving = d->flags & kDRRMove;

  if (moving) {
    const SInt32 dh = WrapSub(m.h, a.h), dv = WrapSub(m.v, a.v);
    *r = LONGRECT{WrapAdd(s.left, dh), WrapAdd(s.top, dv), WrapAdd(s.right, dh), WrapAdd(s.bottom, dv)};
  } else {
    if (d->flags & kDRRPixelCells) {
      if (m.h == a.h && m.v == a.v) {
        *r = LONGRECT{a.h, a.v, a.h, a.v};
        return 1;
      }
      if (m.v <= a.v)
        a.v = WrapAdd(a.v, 1);
      else
        m.v = WrapAdd(m.v, 1);
      if (m.h < a.h)
        a.h = WrapAdd(a.h, 1);
      else
        m.h = WrapAdd(m.h, 1);
    }
    // The rectangle may flip over its anchor.
    if (d->flags & kDRRHorizontalEdges) {
      r->left = std::min(a.h, m.h);
      r->right = std::max(a.h, m.h);
    } else {
      r->left = s.left;
      r->right = s.right;
    }
    if (d->flags & kDRRVerticalEdges) {
      r->top = std::min(a.v, m.v);
      r->bottom = std::max(a.v, m.v);
    } else {
      r->top = s.top;
      r->bottom = s.bottom;
    }
  }

  // A moved rectangle larger than the limits ends aligned with the bottom
  // and right limits.
  if (r->top < lim.top) {
    if (moving) r->bottom = WrapAdd(r->bottom, WrapSub(lim.top, r->top));
    r->top = lim.top;
  }
  if (r->left < lim.left) {
    if (moving) r->right = WrapAdd(r->right, WrapSub(lim.left, r->left));
    r->left = lim.left;
  }
  if (r->bottom > lim.bottom) {
    if (moving) r->top = WrapSub(r->top, WrapSub(r->bottom, lim.bottom));
    r->bottom = lim.bottom;
  }
  if (r->right > lim.right) {
    if (moving) r->left = WrapSub(r->left, WrapSub(r->right, lim.right));
    r->right = lim.right;
  }
  return 1;
}

SInt16 DRRSetLockPriority(SInt16 flags, LPoint anchor, LONGRECT r) {
  const UInt16 f = UInt16(flags);
  if (f & kDRRNewRect) return 0;
  if (!(f & kDRRVerticalEdges)) return anchor.h > r.left ? 1 : 2;
  if (f & kDRRHorizontalEdges) return 0;
  return anchor.v > r.top ? 4 : 8;
}

void DRRAdjustRectForLock(LONGRECT* r, LONGRECT limits, double ratio, Boolean leftOf, Boolean above,
                          SInt16 priority) {
  if (!r || !std::isfinite(ratio) || ratio <= 0.0) return;
  // A rectangle stopped at one limit is adjusted once more in the other
  // dimension, and once more after a second stop; a third stop cannot
  // follow, since each stop only shrinks the size that leads.
  constexpr int kMaxPasses = 3;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const SInt64 w = SInt64(r->right) - r->left;
    const SInt64 h = SInt64(r->bottom) - r->top;
    bool widthFollows;
    if (priority & 0x000C)
      widthFollows = true;
    else if (priority != 0)
      widthFollows = false;
    else
      widthFollows = double(w) >= double(h) * ratio;

    if (widthFollows) {
      if (Resize(&r->left, &r->right, TruncSize(double(h) * ratio), leftOf, limits.right)) return;
      leftOf = false;
      above = priority == 4;
      priority = 3;
    } else {
      if (Resize(&r->top, &r->bottom, TruncSize(double(w) / ratio), above, limits.bottom)) return;
      leftOf = priority == 1;
      above = false;
      priority = 12;
    }
  }
}

SInt16 DRREqualRect(const LONGRECT* a, const LONGRECT* b) {
  if (!a || !b) return 0;
  return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

SInt16 DRRDrawMarchingAnts(WindowRef window, Rect r, Point, SInt16 mode, SInt16* phase) {
  GrafPtr savedPort = nullptr;
  GetPort(&savedPort);
  SetPortWindowPort(window);
  const PenAndColor saved = PenAndColor::Current();

  SInt16 p = phase ? std::clamp<SInt16>(*phase, 0, kLastPhase) : 0;
  if (mode != kDRRDrawFrame && phase) {
    p = p >= kLastPhase ? 0 : SInt16(p + 1);
    *phase = p;
  }
  Pattern ants{};
  std::copy_n(kAntsStrip + p, 8, ants.pat);
  PenNormal();
  PenMode(patXor);
  PenPat(&ants);
  FrameRect(&r);

  saved.Apply();
  SetPort(savedPort);
  return 1;
}

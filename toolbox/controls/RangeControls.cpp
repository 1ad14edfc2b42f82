// SPDX-License-Identifier: GPL-3.0-or-later
// Controls that show a value in a range: scroll bars, sliders, little
// arrows and progress bars. The thumb of scroll bars and sliders moves along
// a span of pixels; its leading edge (left or top) lies at
// (value - minimum) * span / (maximum - minimum) from the start of the span.
#include "ControlDrawing.h"
#include "ControlKinds.h"

#include <algorithm>

using namespace controlsdraw;

namespace {

// Taken off the slider's length to get its span: a slider 112 pixels long has a span of 100.
constexpr SInt16 kSliderThumbLength = 12;
constexpr SInt16 kSliderThumbBreadth = 16;
constexpr SInt16 kSliderTrackBreadth = 4;
constexpr SInt16 kStripeWidth = 8;  // bands of an indeterminate progress bar

// A square counts as horizontal.
bool IsHorizontal(const Rect& r) { return r.right - r.left >= r.bottom - r.top; }

// A rectangle along the control's axis: from `from` to `to` on the axis,
// across the whole breadth of `box`.
Rect AlongAxis(const Rect& box, bool horizontal, int from, int to) {
  return horizontal ? Rect{box.top, SInt16(from), box.bottom, SInt16(to)}
                    : Rect{SInt16(from), box.left, SInt16(to), box.right};
}

int AxisOf(Point p, bool horizontal) { return horizontal ? p.h : p.v; }

// Works in 64 bits, so a wide range times the span does not overflow, and rounds down: value 3 in
// 0 to 10 over 85 pixels gives 255 / 10 = 25. An empty range or a span of zero or less answers 0,
// which also guards the division. The value is not clamped here, so it must already lie in the
// range.
int PositionOfValue(ControlRef c, int span) {
  SInt64 range = SInt64(c->maximum) - c->minimum;
  if (range <= 0 || span <= 0) return 0;
  return int((SInt64(c->value) - c->minimum) * span / range);
}

// The inverse of PositionOfValue. Adding half the span rounds to the nearest value, which makes up
// for the rounding down there: position 25 of 85 in 0 to 10 gives (250 + 42) / 85 = 3 again. With
// more values than pixels, several values share a position and the way back is not exact.
// Positions off either end are clamped, so a drag past the end stops at the minimum or maximum.
SInt32 ValueOfPosition(ControlRef c, int position, int span) {
  SInt64 range = SInt64(c->maximum) - c->minimum;
  if (range <= 0 || span <= 0) return c->minimum;
  position = std::clamp(position, 0, span);
  return SInt32(c->minimum + (position * range + span / 2) / span);
}

// Where a thumb lies: its span starts at spanStart and is span pixels long;
// the thumb is `length` pixels along the axis.
struct ThumbGeometry {
  bool horizontal;
  int spanStart;
  int span;
  int length;
  // Follows the control's current value, while the other fields do not depend on it; one geometry
  // therefore serves a whole drag.
  int Leading(ControlRef c) const { return spanStart + PositionOfValue(c, span); }
};

// Drags the thumb from start: the value follows the mouse, at once with
// live feedback (calling the action procedure with the indicator part),
// else when the button goes up. Escape puts the value back and answers 0.
ControlPartCode TrackThumb(ControlRef c, Point start, const ThumbGeometry& geometry, bool live,
                           ControlActionUPP action) {
  SInt32 original = c->value;
  // How far into the thumb the mouse went down. Without it the leading edge would jump to the
  // mouse. With the span starting at 100, the edge at 125 and a click at 130, grab is 5; moving to
  // 140 then gives position 35.
  int grab = AxisOf(start, geometry.horizontal) - geometry.Leading(c);
  SInt32 value = original;
  bool more = true;
  // The action procedure may dispose of the control, so it is checked again before each pass.
  while (more && LiveControl(c)) {
    Point where;
    bool cancelled;
    // When this answers false the pass still runs to its end, so the last point reported counts
    // towards the value.
    more = NextTrackingPoint(c, &where, &cancelled);
    if (cancelled) {
      SetValuePinned(c, original);
      Draw1Control(c);
      return kControlNoPart;
    }
    value = ValueOfPosition(c, AxisOf(where, geometry.horizontal) - grab - geometry.spanStart, geometry.span);
    // Moves that stay within one value cause neither a redraw nor a call of the action procedure.
    if (live && value != c->value) {
      SetValuePinned(c, value);
      Draw1Control(c);
      if (action && LiveControl(c)) action(c, kControlIndicatorPart);
    }
  }
  // Must come before the value is read below, since the loop also ends when the control is gone.
  if (!LiveControl(c)) return kControlNoPart;
  // Without live feedback this is where the dragged value first reaches the control.
  if (value != c->value) {
    SetValuePinned(c, value);
    Draw1Control(c);
  }
  // Answered even when the drag ended on the value it began with.
  return kControlIndicatorPart;
}

// The box looks pressed while the control's hilite equals `part`, so callers pass the same part
// code that their HitTest answers for that box.
void DrawArrowBox(ControlRef c, const Rect& box, Direction direction, ControlPartCode part) {
  DrawBevel(box, c->hilite == part, FrameColor(c));
  RGBColor frame = FrameColor(c);
  RGBForeColor(&frame);
  PaintTriangle(box, direction);
}

// Nothing about the layout is stored: hit testing, tracking and drawing each work it out again
// from the bounds and the value, so they agree after either changes.
class ScrollBar : public ControlDefinition {
 public:
  explicit ScrollBar(bool live) : live_(live) {}

  ControlPartCode HitTest(ControlRef c, Point where) override {
    if (!PtInRect(where, &c->bounds)) return kControlNoPart;
    Layout l = LayoutOf(c);
    if (PtInRect(where, &l.up)) return kControlUpButtonPart;
    if (PtInRect(where, &l.down)) return kControlDownButtonPart;
    // The thumb's rectangle is filled in even when there is no room or range for one, so this test
    // has to come before it is used.
    if (!l.hasThumb) return kControlNoPart;
    if (PtInRect(where, &l.thumb)) return kControlIndicatorPart;
    // The arrows and the thumb are ruled out by now; what is left is the track on one side of the
    // thumb or the other.
    bool before = AxisOf(where, l.geometry.horizontal) < l.geometry.Leading(c);
    return before ? ControlPartCode(kControlPageUpPart) : ControlPartCode(kControlPageDownPart);
  }

  ControlPartCode Track(ControlRef c, Point start, ControlPartCode part, ControlActionUPP action) override {
    if (part != kControlIndicatorPart) return TrackHighlightedPart(c, part, action);
    return TrackThumb(c, start, LayoutOf(c).geometry, live_, action);
  }

  void Draw(ControlRef c) override {
    Layout l = LayoutOf(c);
    RGBForeColor(&kFace);
    PaintRect(&c->bounds);
    RGBColor frame = FrameColor(c);
    RGBForeColor(&frame);
    FrameRect(&c->bounds);
    bool horizontal = l.geometry.horizontal;
    DrawArrowBox(c, l.up, horizontal ? Direction::kLeft : Direction::kUp, kControlUpButtonPart);
    DrawArrowBox(c, l.down, horizontal ? Direction::kRight : Direction::kDown, kControlDownButtonPart);
    // An inactive bar keeps its arrows but shows no thumb.
    if (!l.hasThumb || !IsControlActive(c)) return;
    // A rounded bar inside the thumb's square.
    Rect thumb = l.thumb;
    InsetRect(&thumb, 3, 3);
    const RGBColor& colour = c->hilite == kControlIndicatorPart ? kBorder : kThumb;
    TBFillSmoothRoundRect(&thumb, (std::min(thumb.right - thumb.left, thumb.bottom - thumb.top)) / 2.0, &colour);
  }

 private:
  struct Layout {
    Rect up;
    Rect down;
    Rect thumb;
    bool hasThumb;
    ThumbGeometry geometry;
  };

  // Arrows as long as the bar is thick at both ends, a square thumb between.
  static Layout LayoutOf(ControlRef c) {
    const Rect& b = c->bounds;
    bool horizontal = IsHorizontal(b);
    int start = horizontal ? b.left : b.top, end = horizontal ? b.right : b.bottom;
    int thickness = horizontal ? b.bottom - b.top : b.right - b.left;
    // In a short bar the arrows shrink to half the length so that they do not overlap: 20 long and
    // 16 thick gives two arrows of 10 and no track.
    int arrow = std::min(thickness, (end - start) / 2);
    Layout l;
    l.up = AlongAxis(b, horizontal, start, start + arrow);
    l.down = AlongAxis(b, horizontal, end - arrow, end);
    int track = end - start - 2 * arrow;
    // A bar 200 long and 16 thick has arrows of 16, a track of 168 and a span of 152. Value 50 in
    // 0 to 100 then puts the thumb 16 + 76 = 92 pixels from the start. A track shorter than the
    // thumb makes the span negative, which PositionOfValue answers with 0.
    l.geometry = ThumbGeometry{horizontal, start + arrow, track - thickness, thickness};
    l.hasThumb = c->maximum > c->minimum && track >= thickness;
    int leading = l.geometry.Leading(c);
    l.thumb = AlongAxis(b, horizontal, leading, leading + thickness);
    return l;
  }

  bool live_;
};

class Slider : public ControlDefinition {
 public:
  explicit Slider(bool live) : live_(live) {}

  UInt32 Features(ControlRef) const override { return live_ ? UInt32(kControlSupportsLiveFeedback) : 0; }

  // Only the thumb responds; a click elsewhere on the track answers no part.
  ControlPartCode HitTest(ControlRef c, Point where) override {
    Rect thumb = ThumbOf(c);
    return PtInRect(where, &thumb) ? kControlIndicatorPart : kControlNoPart;
  }

  ControlPartCode Track(ControlRef c, Point start, ControlPartCode, ControlActionUPP action) override {
    return TrackThumb(c, start, GeometryOf(c), live_, action);
  }

  // A thin rounded track, filled with the accent up to the thumb, and a
  // round white thumb.
  void Draw(ControlRef c) override {
    EraseRect(&c->bounds);
    ThumbGeometry g = GeometryOf(c);
    const Rect& b = c->bounds;
    int centre = g.horizontal ? (b.top + b.bottom) / 2 : (b.left + b.right) / 2;
    int half = kSliderTrackBreadth / 2;
    Rect track = g.horizontal ? Rect{SInt16(centre - half), b.left, SInt16(centre + half), b.right}
                              : Rect{b.top, SInt16(centre - half), b.bottom, SInt16(centre + half)};
    TBFillSmoothRoundRect(&track, half, &kTrack);
    Rect filled = track;
    (g.horizontal ? filled.right : filled.bottom) = SInt16(g.Leading(c) + g.length / 2);
    TBFillSmoothRoundRect(&filled, half, IsControlActive(c) ? &kFill : &kInactive);
    Rect thumb = ThumbOf(c);
    const int side = std::min(thumb.right - thumb.left, thumb.bottom - thumb.top);
    // The knob is the largest square centred in the thumb: a thumb of 12 by 16 gives a knob of 12
    // with 2 pixels spare on either side. Those spare pixels still count as the thumb in HitTest.
    Rect knob{SInt16((thumb.top + thumb.bottom - side) / 2), SInt16((thumb.left + thumb.right - side) / 2), 0, 0};
    knob.bottom = SInt16(knob.top + side);
    knob.right = SInt16(knob.left + side);
    Rect shadow = knob;
    OffsetRect(&shadow, 0, 1);
    TBFillSmoothRoundRect(&shadow, side / 2.0, &kBlack, 0.15);
    TBFillSmoothRoundRect(&knob, side / 2.0, c->hilite == kControlIndicatorPart ? &kPressed : &kWhite);
    RGBColor frame = FrameColor(c);
    TBFrameSmoothRoundRect(&knob, side / 2.0, 1, &frame);
  }

 private:
  static ThumbGeometry GeometryOf(ControlRef c) {
    const Rect& b = c->bounds;
    bool horizontal = IsHorizontal(b);
    int start = horizontal ? b.left : b.top, end = horizontal ? b.right : b.bottom;
    return ThumbGeometry{horizontal, start, end - start - kSliderThumbLength, kSliderThumbLength};
  }

  static Rect ThumbOf(ControlRef c) {
    ThumbGeometry g = GeometryOf(c);
    const Rect& b = c->bounds;
    int leading = g.Leading(c);
    int breadth = g.horizontal ? b.bottom - b.top : b.right - b.left;
    // A slider narrower than the thumb's breadth uses its own; a wider one centres it, so a
    // breadth of 30 leaves 7 pixels before the thumb.
    int thick = std::min<int>(breadth, kSliderThumbBreadth);
    int across = (g.horizontal ? b.top : b.left) + (breadth - thick) / 2;
    return g.horizontal ? Rect{SInt16(across), SInt16(leading), SInt16(across + thick), SInt16(leading + g.length)}
                        : Rect{SInt16(leading), SInt16(across), SInt16(leading + g.length), SInt16(across + thick)};
  }

  bool live_;
};

// Two buttons stacked; they report their part, and the program (through the
// action procedure) changes the value.
class LittleArrows : public ControlDefinition {
 public:
  ControlPartCode HitTest(ControlRef c, Point where) override {
    if (!PtInRect(where, &c->bounds)) return kControlNoPart;
    // Draw splits the bounds at the same Middle, so clicks match the picture. With an odd height
    // the lower button gets the extra row: a height of 23 gives 11 and 12.
    return where.v < Middle(c) ? kControlUpButtonPart : kControlDownButtonPart;
  }

  void Draw(ControlRef c) override {
    EraseRect(&c->bounds);
    Rect up = c->bounds, down = c->bounds;
    up.bottom = down.top = Middle(c);
    DrawArrowBox(c, up, Direction::kUp, kControlUpButtonPart);
    DrawArrowBox(c, down, Direction::kDown, kControlDownButtonPart);
  }

 private:
  static SInt16 Middle(ControlRef c) { return SInt16((c->bounds.top + c->bounds.bottom) / 2); }
};

class ProgressBar : public ControlDefinition {
 public:
  UInt32 Features(ControlRef) const override { return kControlWantsIdle; }

  // A rounded track and the accent filling it (stripes when indeterminate).
  void Draw(ControlRef c) override {
    EraseRect(&c->bounds);
    const double radius = (c->bounds.bottom - c->bounds.top) / 2.0;
    TBFillSmoothRoundRect(&c->bounds, radius, &kTrack);
    Rect inner = c->bounds;
    InsetRect(&inner, 1, 1);
    const RGBColor& fill = IsControlActive(c) ? kFill : kInactive;
    RgnHandle saved = NewRgn();
    GetClip(saved);
    RgnHandle clip = NewRgn();
    RectRgn(clip, &inner);
    // Narrows the port's clip instead of replacing it, so drawing stays within what was already
    // allowed as well as inside the track's edge.
    SectRgn(clip, saved, clip);
    SetClip(clip);
    if (indeterminate_) {
      // Starts phase_ pixels before the left edge so that the bands move left as it grows. With
      // the edge at 1 and a phase of 6, bands start at -5, 11 and 27, and the first is cut to 1
      // through 3. From phase 8 the first band is empty and paints nothing.
      for (int h = inner.left - phase_; h < inner.right; h += 2 * kStripeWidth) {
        Rect band{inner.top, SInt16(std::max<int>(h, inner.left)), inner.bottom,
                  SInt16(std::min<int>(h + kStripeWidth, inner.right))};
        RGBForeColor(&fill);
        PaintRect(&band);
      }
    } else {
      Rect done = inner;
      done.right = SInt16(inner.left + PositionOfValue(c, inner.right - inner.left));
      if (done.right > done.left) TBFillSmoothRoundRect(&done, radius - 1, &fill);
    }
    // SetClip copies the region, so both regions can be disposed of once the old clip is back.
    SetClip(saved);
    DisposeRgn(clip);
    DisposeRgn(saved);
  }

  // Moves the bands of an indeterminate bar by two pixels.
  void Idle(ControlRef c) override {
    if (!indeterminate_) return;
    // Wraps after one band and one gap, 16 pixels, so the pattern goes from 14 back to 0 without a
    // jump.
    phase_ = (phase_ + 2) % (2 * kStripeWidth);
    Draw1Control(c);
  }

  OSErr SetData(ControlRef c, ControlPartCode, ResType tag, Size size, const void* data) override {
    if (tag != kControlProgressBarIndeterminateTag) return errDataNotSupported;
    Boolean indeterminate;
    // On an error the bar keeps its present mode and is not redrawn.
    if (OSErr err = ReadInData(size, data, &indeterminate)) return err;
    indeterminate_ = indeterminate;
    Draw1Control(c);
    return noErr;
  }

  OSErr GetData(ControlRef c, ControlPartCode, ResType tag, Size bufferSize, void* buffer, Size* actualSize) override {
    if (tag != kControlProgressBarIndeterminateTag) return errDataNotSupported;
    return WriteOutData(Boolean(indeterminate_), bufferSize, buffer, actualSize);
  }

 private:
  bool indeterminate_ = false;
  int phase_ = 0;
};

}  // namespace

// The whole procID decides, not the variation; other bars move their value only when the thumb is
// released.
std::unique_ptr<ControlDefinition> MakeScrollBar(ControlRef c, SInt16 variation) {
  // kControlScrollBarLiveProc is the Appearance bar's variation 2.
  bool live = c->procID == kControlScrollBarLiveProc;
  return std::make_unique<ScrollBar>(live);
}

std::unique_ptr<ControlDefinition> MakeSlider(ControlRef c, SInt16 variation) {
  // Only the live feedback bit is looked at here; other variation bits make no difference to the
  // slider.
  return std::make_unique<Slider>(variation & kControlSliderLiveFeedback);
}

std::unique_ptr<ControlDefinition> MakeLittleArrows(ControlRef c, SInt16 variation) {
  return std::make_unique<LittleArrows>();
}

// A new bar shows its value until SetData turns on the indeterminate mode.
std::unique_ptr<ControlDefinition> MakeProgressBar(ControlRef c, SInt16 variation) {
  return std::make_unique<ProgressBar>();
}

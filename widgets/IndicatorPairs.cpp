// SPDX-License-Identifier: GPL-3.0-or-later
// Two indicators on one track: values held an interval apart, the stick
// position, drawing both into one world, the indicator drags of the
// horizontal and vertical pairs and the span drag of the bar.
#include <widgetry/IndicatorPairs.h>

#include "OffscreenScope.h"

#include <servicore/MThread.h>
#include <toolbox/Events.h>
#include <toolbox/Resources.h>
#include <toolbox/Windows.h>
#include <utilkit/DisplayUtils.h>

#include <cmath>
#include <cstdlib>

namespace {
constexpr ControlPartCode kPairTracked = 129;
enum : SInt16 { kOverIndicatorCursor = 2005, kOverSpanCursor = 2000, kDragSpanCursor = 2006 };
}  // namespace

// ---- QTwoIndicatorBase ---------------------------------------------------------

QTwoIndicatorBase::QTwoIndicatorBase() : KVSACustomControl(kQFeatureTracking) {}

QTwoIndicatorBase::QTwoIndicatorBase(ControlRef control, short item, CIcon** firstIcon, CIcon** secondIcon,
                                     short interval)
    : KVSACustomControl(control, item, kQFeatureTracking),
      firstIcon_(firstIcon),
      secondIcon_(secondIcon),
      interval_(interval) {}

QTwoIndicatorBase::~QTwoIndicatorBase() { QTwoIndicatorBase::Term(); }

void QTwoIndicatorBase::ListenToMessage(long message, void* param) {
  auto* value = static_cast<SInt32*>(param);
  if (message == kQMsgGetUserUnitInterval) {
    if (value) *value = GetUserUnitInterval();
  } else if (message == kQMsgSetUserUnitInterval) {
    // Only the low 16 bits are used, so a param holding 0x10005 sets an interval of 5 units.
    if (value) SetUserUnitInterval(short(*value & 0xFFFF));
  } else {
    KVSACustomControl::ListenToMessage(message, param);
  }
}

// Composes in the current indicator's offscreen world and copies the result to the screen once.
// Until Init sets current_, nothing is drawn.
void QTwoIndicatorBase::Draw(short) {
  if (current_ == nullptr) return;
  Rect bounds;
  if (Bounds(&bounds) && !EqualRect(&bounds, &controlRect_)) HandleControlMoved();
  GWorldPtr world = current_->GetOffScreenPort();
  DrawBackgroundToOff(world);
  QIndicatorBase* other = current_ == low_.get() ? high_.get() : low_.get();
  // Drawn before the current indicator, which therefore lies on top where the two overlap;
  // TrackPair tests that one first.
  if (other) other->DrawIndicatorToOff(world);
  current_->DrawIndicatorToOff(world);
  current_->OffToOnScreen();
}

void QTwoIndicatorBase::DrawBackgroundToOff(GWorldPtr world) {
  if (current_ && world) current_->DrawBackgroundToOff(world);
}

// The pair must have been adopted before this call. The two-argument Init is named with its class
// so that the call cannot land in a derived one, which would adopt a second pair over the first.
int QTwoIndicatorBase::Init(ControlRef control, short, CIcon** firstIcon, CIcon** secondIcon, short interval,
                            short minimum, short maximum) {
  if (control == nullptr || firstIcon == nullptr || secondIcon == nullptr) return 0;
  firstIcon_ = firstIcon;
  secondIcon_ = secondIcon;
  interval_ = interval;
  return QTwoIndicatorBase::Init(minimum, maximum);
}

// Both indicators must have been adopted; if either is missing, the other is dropped too.
int QTwoIndicatorBase::Init(short minimum, short maximum) {
  if (!low_ || !high_) {
    Term();
    return 0;
  }
  low_->Init();
  high_->Init();
  current_ = low_.get();
  // Some derived Init methods build their indicators with a range of 0 to 100, so the real bounds
  // have to be set before the values are placed.
  low_->SetBounds(minimum, maximum);
  high_->SetBounds(minimum, maximum);
  low_->SetIndicatorValue(minimum, 1);
  high_->SetIndicatorValue(maximum, 1);
  return 1;
}

void QTwoIndicatorBase::Term() {
  low_.reset();
  high_.reset();
  current_ = nullptr;
}

// Takes ownership of both indicators and destroys any earlier pair. current_ only borrows from
// that pair, so it is cleared first and stays null until Init sets it again.
void QTwoIndicatorBase::Adopt(std::unique_ptr<QIndicatorBase> low, std::unique_ptr<QIndicatorBase> high) {
  current_ = nullptr;
  low_ = std::move(low);
  high_ = std::move(high);
}

// Reads the low indicator alone, since SetBounds gives both the same bounds. Callers must have
// checked low_.
void QTwoIndicatorBase::UnitRanges(short* uiMin, short* uiMax, short* uMin, short* uMax) {
  low_->GetIndicatorUIInfo(nullptr, uiMin, uiMax);
  low_->GetBounds(uMin, uMax);
}

// Scales an interval from user units to track positions, in which interval_ is kept. With
// positions 10 to 210 and a user range of 0 to 100, 5 units give 200 * 5 / 100 + 0.5 = 10.5,
// stored as 10. An empty range returns 0 and leaves interval_ alone; ordered also rejects a range
// that runs downwards.
int QTwoIndicatorBase::SetUserUnitIntervalOver(short units, bool ordered) {
  if (!low_) return 0;
  short uiMin, uiMax, uMin, uMax;
  UnitRanges(&uiMin, &uiMax, &uMin, &uMax);
  if (uiMax <= uiMin || (ordered ? uMax <= uMin : uMax == uMin)) return 0;
  const float span = float(std::abs(uMax - uMin));
  interval_ = short(float(uiMax - uiMin) * float(units) / span + 0.5f);
  return 1;
}

// The reverse scaling, rounded again, so a value need not come back unchanged: with 50 positions
// for 100 units, 5 units are stored as 3 positions and read back as 6.
short QTwoIndicatorBase::GetUserUnitIntervalOver(bool ordered) {
  if (!low_) return 0;
  short uiMin, uiMax, uMin, uMax;
  UnitRanges(&uiMin, &uiMax, &uMin, &uMax);
  if (uiMax <= uiMin || (ordered ? uMax <= uMin : uMax == uMin)) return 0;
  const float span = float(std::abs(uMax - uMin));
  return short(span * float(interval_) / float(uiMax - uiMin) + 0.5f);
}

int QTwoIndicatorBase::SetUserUnitInterval(short units) { return SetUserUnitIntervalOver(units, false); }
short QTwoIndicatorBase::GetUserUnitInterval() { return GetUserUnitIntervalOver(false); }

short QTwoIndicatorBase::SetLoIndicatorValue(short value) {
  if (!low_ || !high_) return 0;
  short highPosition;
  high_->GetIndicatorUIInfo(&highPosition, nullptr, nullptr);
  // The limit is worked out in positions, then turned into a user value. With the high indicator
  // at 150 and an interval of 10, it is the value at position 140.
  const short limit = high_->UI2UserValue(short(highPosition - interval_));
  // A value past the limit is refused, not clamped: the indicator stays put and its present value
  // is returned.
  const short result = value <= limit ? low_->SetIndicatorValue(value, 0) : low_->GetIndicatorValue();
  Draw(0);
  return result;
}

short QTwoIndicatorBase::SetHiIndicatorValue(short value) {
  if (!low_ || !high_) return 0;
  short lowPosition;
  low_->GetIndicatorUIInfo(&lowPosition, nullptr, nullptr);
  const short limit = low_->UI2UserValue(short(lowPosition + interval_));
  const short result = value >= limit ? high_->SetIndicatorValue(value, 0) : high_->GetIndicatorValue();
  Draw(0);
  return result;
}

int QTwoIndicatorBase::SetBounds(short minimum, short maximum) {
  if (low_) low_->SetBounds(minimum, maximum);
  if (high_) high_->SetBounds(minimum, maximum);
  return 1;
}

int QTwoIndicatorBase::GetBounds(short* minimum, short* maximum) {
  if (low_) return low_->GetBounds(minimum, maximum);
  if (high_) return high_->GetBounds(minimum, maximum);
  return 0;
}

short QTwoIndicatorBase::SetIcons(CIcon** lowIcon, CIcon** highIcon) {
  short result = 0;
  if (low_ && lowIcon) result = short(low_->SetIndicatorCIcon(lowIcon));
  // A negative result for the low icon stops here, before the high one is changed. Otherwise the
  // results are combined with OR, which keeps a negative result for the high icon negative.
  if (result >= 0 && high_ && highIcon) result = short(result | high_->SetIndicatorCIcon(highIcon));
  return result;
}

short QTwoIndicatorBase::GetIcons(CIcon*** lowIcon, CIcon*** highIcon) {
  short result = 0;
  if (low_ && lowIcon) {
    *lowIcon = low_->GetIndicatorCIcon();
    result = 1;
  }
  if (high_ && highIcon) {
    *highIcon = high_->GetIndicatorCIcon();
    result = 1;
  }
  return result;
}

// The stick is kept as a track position, which a move makes stale. It is therefore read as a user
// value while the indicators still have their old geometry, and turned back into a position after
// both have taken the new one.
int QTwoIndicatorBase::HandleControlMoved() {
  Rect bounds{0, 0, 0, 0};
  Bounds(&bounds);
  const bool carry = stick_ > 0;
  const short stickValue = carry ? GetStickValue() : 0;
  if (high_) high_->HandleControlMoved();
  if (low_) low_->HandleControlMoved();
  if (carry) SetStickValue(stickValue);
  controlRect_ = bounds;
  return 1;
}

void QTwoIndicatorBase::SetStickValue(short value) {
  if (low_) stick_ = low_->User2UIValue(value);
}

void QTwoIndicatorBase::ClassDisposeIcnHdl(unsigned char owned) {
  if (high_) high_->ClassDisposeIcnHdl(owned);
  if (low_) low_->ClassDisposeIcnHdl(owned);
}

unsigned char QTwoIndicatorBase::IsClassDisposeIcnHdl() {
  if (high_) return high_->IsClassDisposeIcnHdl();
  return low_ ? low_->IsClassDisposeIcnHdl() : 0;
}

short QTwoIndicatorBase::GetStickValue() { return low_ ? low_->UI2UserValue(stick_) : 0; }

// Follows one indicator until the mouse button is released, and returns zero if neither was hit.
// The hit indicator becomes the current one.
ControlPartCode QTwoIndicatorBase::TrackPair(Point where, bool vertical) {
  QIndicatorBase* other = current_ == low_.get() ? high_.get() : low_.get();
  RgnHandle region = NewRgn();
  if (region == nullptr) return 0;
  bool hit = false;
  if (current_) {
    current_->GetCurrentIndicatorRgn(region);
    hit = PtInRgn(where, region);
  }
  if (!hit && other) {
    other->GetCurrentIndicatorRgn(region);
    if (PtInRgn(where, region)) {
      current_ = other;
      Draw(0);
      hit = true;
    }
  }
  DisposeRgn(region);
  if (!hit || !low_ || !high_) return 0;

  auto along = [vertical](Point p) { return vertical ? p.v : p.h; };
  short lowPos, lowMin, lowMax, highPos;
  low_->GetIndicatorUIInfo(&lowPos, &lowMin, &lowMax);
  high_->GetIndicatorUIInfo(&highPos, nullptr, nullptr);
  const bool draggingLow = current_ == low_.get();
  // Distance from the indicator's position to the point clicked, kept through the drag so that the
  // indicator does not jump. A click at 57 on an indicator at 50 gives 7, and the mouse at 80 then
  // asks for 73.
  const short grab = short(along(where) - (draggingLow ? lowPos : highPos));
  // toward: +1 when the other indicator lies at larger coordinates. The
  // low indicator is left of the high one, or below it on a vertical pair.
  const int toward = (draggingLow != vertical) ? 1 : -1;
  const short end = toward > 0 ? lowMin : lowMax;
  Point point = where;
  while (StillDown()) {
    MThreadYieldCPU();
    short& mine = draggingLow ? lowPos : highPos;
    const short theirs = draggingLow ? highPos : lowPos;
    const short old = mine;
    // With an interval of 10, a horizontal low indicator can go up to 140 while the high one is at
    // 150, and a high one down to 110 while the low one is at 100.
    int limit = theirs - toward * interval_;
    // A stick of zero or more can tighten the limit, so neither indicator is dragged past it: with
    // the stick at 120, a low indicator's limit of 140 becomes 120.
    if (stick_ >= 0 && (toward > 0 ? stick_ < limit : stick_ > limit)) limit = stick_;
    int position = along(point) - grab;
    // The track's end wins over the interval and the stick.
    if (toward > 0 ? position < end : position > end) {
      position = end;
    } else if (toward > 0 ? position > limit : position < limit) {
      position = limit;
    }
    current_->SetIndicatorUIInfo(short(position), lowMin, lowMax, 0);
    // The position is read back because the indicator has the final say on it; redrawing and the
    // moving handlers are kept for real changes.
    current_->GetIndicatorUIInfo(&mine, nullptr, nullptr);
    if (mine != old) {
      Draw(0);
      if (draggingLow) {
        HandleLoIndicatorMoving();
      } else {
        HandleHiIndicatorMoving();
      }
    }
    // The handlers may have moved either indicator, so the next round starts from fresh positions.
    low_->GetIndicatorUIInfo(&lowPos, nullptr, nullptr);
    high_->GetIndicatorUIInfo(&highPos, nullptr, nullptr);
    GetMouse(&point);
  }
  return kPairTracked;
}

// ---- QHTwoIndicator / QVTwoIndicator ---------------------------------------------

namespace {
template <class Indicator>
std::unique_ptr<QIndicatorBase> Make(ControlRef control, short item, CIcon** icon, short minimum, short maximum) {
  return std::make_unique<Indicator>(control, item, icon, minimum, maximum, 0);
}
}  // namespace

QHTwoIndicator::~QHTwoIndicator() { QHTwoIndicator::Term(); }

int QHTwoIndicator::Init(ControlRef control, short item, CIcon** firstIcon, CIcon** secondIcon, short interval,
                         short minimum, short maximum) {
  if (control == nullptr || firstIcon == nullptr || secondIcon == nullptr) return 0;
  Adopt(Make<QHIndicator>(control, item, firstIcon, minimum, maximum),
        Make<QHIndicator>(control, item, secondIcon, minimum, maximum));
  return QTwoIndicatorBase::Init(control, item, firstIcon, secondIcon, interval, minimum, maximum);
}

int QHTwoIndicator::Init(short minimum, short maximum) {
  if (Control() == nullptr) return 0;
  Adopt(Make<QHIndicator>(Control(), GetControlItemNum(), FirstIcon(), 0, 100),
        Make<QHIndicator>(Control(), GetControlItemNum(), SecondIcon(), 0, 100));
  return QTwoIndicatorBase::Init(minimum, maximum);
}

QVTwoIndicator::~QVTwoIndicator() { QVTwoIndicator::Term(); }

// Adopt takes the low indicator first, so the icons are swapped here: the first one belongs to the
// high indicator, at the upper end of the track. The base class stores them in the caller's order,
// so the two-argument Init has to swap them again.
int QVTwoIndicator::Init(ControlRef control, short item, CIcon** firstIcon, CIcon** secondIcon, short interval,
                         short minimum, short maximum) {
  if (control == nullptr || firstIcon == nullptr || secondIcon == nullptr) return 0;
  Adopt(Make<QVIndicator>(control, item, secondIcon, 0, 100), Make<QVIndicator>(control, item, firstIcon, 0, 100));
  return QTwoIndicatorBase::Init(control, item, firstIcon, secondIcon, interval, minimum, maximum);
}

int QVTwoIndicator::Init(short minimum, short maximum) {
  if (Control() == nullptr) return 0;
  Adopt(Make<QVIndicator>(Control(), GetControlItemNum(), SecondIcon(), 0, 100),
        Make<QVIndicator>(Control(), GetControlItemNum(), FirstIcon(), 0, 100));
  return QTwoIndicatorBase::Init(minimum, maximum);
}

// ---- QLBarIndicator -----------------------------------------------------------------

QLBarIndicator::QLBarIndicator(ControlRef control, short item, CIcon** firstIcon, CIcon** secondIcon,
                               short picture, short interval)
    : QVTwoIndicator(control, item, firstIcon, secondIcon, interval), picture_(picture) {}

void QLBarIndicator::DrawBackgroundToOff(GWorldPtr world) {
  Rect bounds;
  if (!Bounds(&bounds) || world == nullptr) return;
  auto picture = reinterpret_cast<PicHandle>(GetResource(FourCC("PICT"), picture_));
  if (picture == nullptr) {
    QTwoIndicatorBase::DrawBackgroundToOff(world);
    return;
  }
  {
    OffscreenScope in(world);
    Rect r = bounds;
    // The offscreen world is drawn from its own origin, so the control's rectangle is shifted to
    // start at zero.
    OffsetRect(&r, SInt16(-bounds.left), SInt16(-bounds.top));
    DrawPicture(picture, &r);
    // The foreground colour is put back after the frame because the indicators are drawn into the
    // same world next.
    RGBColor fore;
    GetForeColor(&fore);
    // A plain group frame around the picture.
    const RGBColor frame{45000, 45000, 45000};
    RGBForeColor(&frame);
    FrameRect(&r);
    RGBForeColor(&fore);
  }
  ReleaseResource(reinterpret_cast<Handle>(picture));
}

// Shifts both indicators by the same distance. The one in front moves first, and if it refuses,
// the other is not touched. With the high indicator at 40, the low at 90 and a distance of -10,
// the high is sent to 30 and then the low to 80.
int QLBarIndicator::MoveTwoIndicators(short distance, unsigned char redraw) {
  QIndicatorBase* low = LowIndicator();
  QIndicatorBase* high = HighIndicator();
  if (distance == 0 || !low || !high) return 0;
  short lowPos, uiMin, uiMax, highPos;
  low->GetIndicatorUIInfo(&lowPos, &uiMin, &uiMax);
  high->GetIndicatorUIInfo(&highPos, nullptr, nullptr);
  // Upward the high indicator leads, downward the low one.
  QIndicatorBase* lead = distance < 0 ? high : low;
  QIndicatorBase* follow = distance < 0 ? low : high;
  const short leadPos = distance < 0 ? highPos : lowPos;
  const short followPos = distance < 0 ? lowPos : highPos;
  if (!lead->SetIndicatorUIInfo(short(leadPos + distance), uiMin, uiMax, redraw)) return 0;
  follow->SetIndicatorUIInfo(short(followPos + distance), uiMin, uiMax, redraw);
  return 1;
}

// The span is taken only if the indicators were not hit and the point lies strictly between their
// positions. A span drag also returns 0, so the result does not show that it happened.
ControlPartCode QLBarIndicator::Tracking(Point where) {
  const ControlPartCode r = QVTwoIndicator::Tracking(where);
  if (r != 0 || !LowIndicator() || !HighIndicator()) return r;
  short lowPos, highPos;
  LowIndicator()->GetIndicatorUIInfo(&lowPos, nullptr, nullptr);
  HighIndicator()->GetIndicatorUIInfo(&highPos, nullptr, nullptr);
  if (!(highPos < where.v && where.v < lowPos)) return 0;
  MySetCursor(kDragSpanCursor);
  Point previous = where, point = where;
  // The span follows the mouse's movement; this loop does not yield.
  while (StillDown()) {
    short d = short(point.v - previous.v);
    if (d != 0) {
      const short stick = GetStickPosition();
      if (stick >= 0) {
        // The span has to keep covering the stick, so the step is cut short at either edge. With
        // the high at 40, the low at 90 and the stick at 50, a step of 20 becomes 10 and a step of
        // -50 becomes -40.
        if (highPos + d > stick) {
          d = short(stick - highPos);
        } else if (lowPos + d < stick) {
          d = short(stick - lowPos);
        }
      }
      const int moved = MoveTwoIndicators(d, 0);
      LowIndicator()->GetIndicatorUIInfo(&lowPos, nullptr, nullptr);
      HighIndicator()->GetIndicatorUIInfo(&highPos, nullptr, nullptr);
      if (moved) {
        HandleTwoIndicatorMoving();
        Draw(0);
      }
    }
    // Updated even when the span did not move, so mouse travel beyond a stop is not saved up and
    // the span can move as soon as the mouse turns back.
    previous = point;
    GetMouse(&point);
  }
  return 0;
}

int QLBarIndicator::SetTheCursor(EventRecord*) {
  QIndicatorBase* low = LowIndicator();
  QIndicatorBase* high = HighIndicator();
  Rect bounds;
  if (!low || !high || !Bounds(&bounds)) return 0;
  Point mouse;
  {
    // GetMouse answers in the current port's local coordinates, so the control's window has to be
    // the port for the tests below.
    WindowPortScope in(Control());
    GetMouse(&mouse);
  }
  RgnHandle lowRgn = NewRgn();
  RgnHandle highRgn = NewRgn();
  if (!lowRgn || !highRgn) {
    if (lowRgn) DisposeRgn(lowRgn);
    if (highRgn) DisposeRgn(highRgn);
    return 0;
  }
  low->GetCurrentIndicatorRgn(lowRgn);
  high->GetCurrentIndicatorRgn(highRgn);
  int set = 0;
  if (PtInRgn(mouse, lowRgn) || PtInRgn(mouse, highRgn)) {
    MySetCursor(kOverIndicatorCursor);
    set = 1;
  } else {
    // The indicators were tested first because they cover the ends of this rectangle.
    Rect span = bounds;
    high->GetIndicatorUIInfo(&span.top, nullptr, nullptr);
    low->GetIndicatorUIInfo(&span.bottom, nullptr, nullptr);
    if (PtInRect(mouse, &span)) {
      MySetCursor(kOverSpanCursor);
      set = 1;
    }
  }
  DisposeRgn(lowRgn);
  DisposeRgn(highRgn);
  return set;
}

// Sets the stick, then moves the whole span just far enough to cover it. With the high at 40, the
// low at 90 and the stick at 100, both are moved by 10. The stick is stored even if the move is
// refused.
void QLBarIndicator::SetStickValue(short value) {
  QIndicatorBase* low = LowIndicator();
  QIndicatorBase* high = HighIndicator();
  if (!low || !high) return;
  const short stick = low->User2UIValue(value);
  SetStickPosition(stick);
  short lowPos, highPos;
  low->GetIndicatorUIInfo(&lowPos, nullptr, nullptr);
  high->GetIndicatorUIInfo(&highPos, nullptr, nullptr);
  int moved = 0;
  if (stick >= 0) {
    if (stick > lowPos) {
      moved = MoveTwoIndicators(short(stick - lowPos), 0);
    } else if (stick < highPos) {
      moved = MoveTwoIndicators(short(stick - highPos), 0);
    }
  }
  if (moved) Draw(0);
}

// Curve editor zoom and pan: the view window at each zoom level, zooming
// about a point or into a dragged rectangle, zooming out, the return to the
// whole range, the hand tool, and the grid lines kept on the same LUT
// values.
#include <widgetry/CurveObject.h>

#include <toolbox/Events.h>
#include <toolbox/Sound.h>

#include <algorithm>

namespace {
constexpr short kCursorPan = 134;
constexpr short kCursorZoomLimit = 137;
constexpr short kCursorEdit = 141;
constexpr short kCursorRubberBand = 555;

// Display coordinate of a point one level further in: doubled, or 4/3 for
// the step into the one-to-one view.
unsigned long get_new(short step, unsigned long v) { return step == -1 ? (4 * v) / 3 : v * 2; }

unsigned short ClampOffset(long v, unsigned short extent) {
  return static_cast<unsigned short>(std::clamp<long>(v, 0, long(extent) - CurveObject::kPlotSpan));
}
}  // namespace

void CurveObject::initReferenceLine() {
  for (int i = 0; i < 7; ++i) refLines_[i] = static_cast<unsigned short>(23 + 24 * i);
}

// In 32 bits: at the deep levels of a 16-bit table (r + 1) x 4 passes 65535.
void CurveObject::rescaleReferences(short step, short times, bool in) {
  for (auto& r : refLines_) {
    for (short t = 0; t < times; ++t) {
      const unsigned long v = r;
      if (in) r = static_cast<unsigned short>(step == -1 ? (v + 1) * 4 / 3 - 1 : 2 * v + 1);
      else r = static_cast<unsigned short>(step == -1 ? (v + 1) * 3 / 4 - 1 : (v + 1) / 2 - 1);
    }
  }
}

void CurveObject::ReportLimits() {
  updateInputTick(short(inOffset_), short(inEnd_));
  updateOutputTick(short(outOffset_), short(outOffset_ + kPlotSpan));
}

void CurveObject::BeginViewChange(CGrafPtr* port, GDHandle* device) {
  GetGWorld(port, device);
  SetGWorld(world_, nullptr);
  drawRef(eraseColor_);
  drawCurve(eraseColor_);
  drawHandles(0);
  SetGWorld(*port, *device);
}

void CurveObject::EndViewChange(CGrafPtr port, GDHandle device, short step, short times, bool in) {
  SetGWorld(world_, nullptr);
  computeColumns();
  rescaleReferences(step, times, in);
  drawPlot();
  SetGWorld(port, device);
  drawOnScreen();
}

void CurveObject::updateZoomLevel() {
  // The one-to-one value of a 16-bit table (34133) needs all 16 bits.
  zoomValue_ = zoomLevel_ <= maxShift_ ? static_cast<unsigned short>(100u << zoomLevel_)
                                       : static_cast<unsigned short>(((100u << (maxShift_ + 2)) + 1) / 3);
  ZoomLevelChanged();
}

short CurveObject::get_length(Point a, Point b) {
  return short(std::max(std::abs(a.h - b.h), std::abs(a.v - b.v)) + 1);
}

void CurveObject::zoom_in_curve(Point where) {
  if (!world_) return;
  pointerMode_ = 7;
  if (lastDown_.modifiers & cmdKey) {
    view_100();
    pointerMode_ = 3;
    setMyCursor(kCursorEdit);
    return;
  }
  if (lastDown_.modifiers & optionKey) {
    zoom_out_curve(where);
    return;
  }
  if (OneToOne()) {
    SysBeep(10);
    return;
  }
  Point end;
  if (doscale_get_newpoint(where, &end) && !EqualPt(end, where)) {
    doscale_draw_select(where, end, eraseColor_);
    const short length = get_length(where, end);
    if (length > 3) {
      select_curve(where, end, length);
      return;
    }
  }
  do_zoom_in(where);
  if (OneToOne()) setMyCursor(kCursorZoomLimit);
}

void CurveObject::do_zoom_in(Point where) {
  CGrafPtr port;
  GDHandle device;
  BeginViewChange(&port, &device);
  ++zoomLevel_;
  short step = 1;
  if (zoomLevel_ > maxShift_) {
    step = -1;
    extent_ = static_cast<unsigned short>(lutSize_ - 1);
  } else {
    extent_ = static_cast<unsigned short>(2 * extent_ + 1);
  }
  const long x = long(get_new(step, (unsigned long)(where.h + inOffset_ - plotX_)));
  const long y = long(get_new(step, (unsigned long)(plotY_ + outOffset_ - where.v)));
  inOffset_ = ClampOffset(x - 96, extent_);
  outOffset_ = ClampOffset(y - 96, extent_);
  inEnd_ = static_cast<unsigned short>(inOffset_ + kPlotSpan);
  ReportLimits();
  EndViewChange(port, device, step, 1, true);
}

bool CurveObject::doscale_get_newpoint(Point start, Point* end) {
  bool moved = false;
  Point last = start;
  GrafPtr saved;
  GetPort(&saved);
  SetPort(port_);
  while (StillDown()) {
    Point m;
    GetMouse(&m);
    m.h = std::clamp<short>(m.h, plotX_, short(plotX_ + kPlotSpan));
    m.v = std::clamp<short>(m.v, short(plotY_ - kPlotSpan), plotY_);
    if (EqualPt(m, last)) continue;
    if (!moved) setMyCursor(kCursorRubberBand);
    moved = true;
    doscale_draw_select(start, last, curveColor_);
    doscale_draw_select(start, m, curveColor_);
    last = m;
  }
  SetPort(saved);
  *end = last;
  return moved;
}

void CurveObject::doscale_draw_select(Point a, Point b, const RGBColor& color) {
  if (EqualPt(a, b)) return;
  GrafPtr saved;
  GetPort(&saved);
  SetPort(port_);
  RGBColor fore;
  GetForeColor(&fore);
  RGBForeColor(&color);
  PenMode(patXor);
  Rect r;
  Pt2Rect(a, b, &r);
  FrameRect(&r);
  PenMode(patCopy);
  RGBForeColor(&fore);
  SetPort(saved);
}

void CurveObject::select_curve(Point a, Point b, short length) {
  if (length < 2) {
    SysBeep(10);
    return;
  }
  // The magnification: -1 for the 4/3 step, else the doublings that keep
  // the rectangle within the plot and the extent within the doubling levels.
  short n = -1;
  if (zoomLevel_ != maxShift_) {
    n = 0;
    while (long(length) << (n + 1) <= 192) ++n;
    while (((long(extent_) + 1) << n) > 3 * lutSize_ / 4 && n > 0) --n;
  }
  if (n == 0) {
    SysBeep(10);
    return;
  }
  CGrafPtr port;
  GDHandle device;
  BeginViewChange(&port, &device);
  if (n > 0) {
    zoomLevel_ = short(zoomLevel_ + n);
    extent_ = static_cast<unsigned short>(((long(extent_) + 1) << n) - 1);
  } else {
    ++zoomLevel_;
    extent_ = static_cast<unsigned short>(lutSize_ - 1);
  }
  rbCenter_ = short(((a.h + b.h) >> 1) - plotX_);
  const short row = short(plotY_ - ((a.v + b.v) >> 1));
  unsigned long cx = inOffset_ + rbCenter_;
  unsigned long cy = outOffset_ + row;
  if (n > 0) {
    cx <<= n;
    cy <<= n;
  } else {
    cx = cx * 4 / 3;
    cy = cy * 4 / 3;
  }
  inOffset_ = ClampOffset(long(cx) - 96, extent_);
  outOffset_ = ClampOffset(long(cy) - 96, extent_);
  inEnd_ = static_cast<unsigned short>(inOffset_ + kPlotSpan);
  ReportLimits();
  EndViewChange(port, device, n > 0 ? short(1) : short(-1), n > 0 ? n : short(1), true);
}

void CurveObject::zoom_out_curve(Point where) {
  if (zoomLevel_ == 0 || !world_) {
    SysBeep(10);
    return;
  }
  CGrafPtr port;
  GDHandle device;
  BeginViewChange(&port, &device);
  const short step = OneToOne() ? -1 : 1;
  --zoomLevel_;
  extent_ = step == -1 ? static_cast<unsigned short>(((3 * lutSize_) >> 2) - 1)
                       : static_cast<unsigned short>(((long(extent_) + 1) >> 1) - 1);
  const long d = step == 1 ? 192 : 128;
  auto out = [step](long v) { return step == 1 ? std::max(v, 0L) / 2 : (std::max(v, 0L) * 3) >> 2; };
  const long fx = out(where.h + inOffset_ - plotX_ - d);
  const long fy = out(plotY_ + outOffset_ - where.v - d);
  inOffset_ = ClampOffset(fx, extent_);
  outOffset_ = ClampOffset(fy, extent_);
  inEnd_ = static_cast<unsigned short>(inOffset_ + kPlotSpan);
  ReportLimits();
  EndViewChange(port, device, step, 1, false);
}

void CurveObject::view_100() {
  if (zoomLevel_ == 0 || !world_) {
    SysBeep(10);
    return;
  }
  CGrafPtr port;
  GDHandle device;
  BeginViewChange(&port, &device);
  inOffset_ = outOffset_ = 0;
  inEnd_ = extent_ = kPlotSpan;
  zoomLevel_ = 0;
  initReferenceLine();
  EndViewChange(port, device, 1, 0, true);
  updateInputTick(0, kPlotSpan);
  updateOutputTick(0, kPlotSpan);
  Point mouse;
  MouseInWindow(&mouse);
  update_mouse_loc(mouse);
}

void CurveObject::horizontal_move(Point last, Point now) {
  const long d = long(last.h) - now.h;
  if (inEnd_ + d > extent_) {
    inEnd_ = extent_;
    inOffset_ = static_cast<unsigned short>(extent_ - kPlotSpan);
  } else if (inOffset_ + d < 0) {
    inOffset_ = 0;
    inEnd_ = kPlotSpan;
  } else {
    inOffset_ = static_cast<unsigned short>(inOffset_ + d);
    inEnd_ = static_cast<unsigned short>(inOffset_ + kPlotSpan);
  }
}

void CurveObject::vertical_move(Point last, Point now) {
  outOffset_ = ClampOffset(long(outOffset_) + now.v - last.v, extent_);
}

void CurveObject::do_pane() {
  if (zoomLevel_ == 0 || !world_) {
    SysBeep(10);
    return;
  }
  inEnd_ = static_cast<unsigned short>(inOffset_ + kPlotSpan);
  setMyCursor(kCursorPan);
  Point last;
  MouseInWindow(&last);
  while (StillDown()) {
    Point m;
    MouseInWindow(&m);
    if (EqualPt(m, last)) continue;
    CGrafPtr port;
    GDHandle device;
    BeginViewChange(&port, &device);
    horizontal_move(last, m);
    vertical_move(last, m);
    ReportLimits();
    EndViewChange(port, device, 1, 0, true);
    last = m;
  }
}

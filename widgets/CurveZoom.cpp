// SPDX-License-Identifier: GPL-3.0-or-later
// Curve editor zoom and pan: the view window at each zoom level, zooming
// about a point or into a dragged rectangle, zooming out, the return to the
// whole range, the hand tool, and the grid lines kept on the same LUT
// values.
#include <widgetry/CurveObject.h>

#include <toolbox/Events.h>
#include <toolbox/Sound.h>

#include <algorithm>

namespace {

unsigned short ClampOffset(long v, unsigned short extent) {
  return static_cast<unsigned short>(std::clamp<long>(v, 0, long(extent) - CurveObject::kPlotSpan));
}
}  // namespace

unsigned long CurveObject::get_new(short step, unsigned long v) { return step == -1 ? (4 * v) / 3 : v * 2; }

short CurveObject::getMaxShift() const {
  // Significant bits of (LUT size x 3 / 768) / 2: bit depth - 8.
  short shift = 0;
  for (SInt32 v = (lutSize_ * 3 / 768) / 2; v; v >>= 1) ++shift;
  return shift;
}

void CurveObject::adjust_line() {
  for (int i = 0; i <= kPlotSpan; ++i) columns_[i] = i;
}

// ---- Reference lines: kept on 1/8 ... 7/8 of the range at every level -------------
// In 32 bits: at the deep levels of a 16-bit table (r + 1) x 4 passes 65535.

void CurveObject::initReferenceLine() {
  for (int i = 0; i < 7; ++i) refLines_[i] = static_cast<unsigned short>(23 + 24 * i);
}

void CurveObject::zoom_in_reference_twice() {
  for (auto& r : refLines_) r = static_cast<unsigned short>(2 * (unsigned long)r + 1);
}

void CurveObject::zoom_in_reference_4_3() {
  for (auto& r : refLines_) r = static_cast<unsigned short>(((unsigned long)r + 1) * 4 / 3 - 1);
}

void CurveObject::zoom_out_reference_twice() {
  for (auto& r : refLines_) r = static_cast<unsigned short>(((unsigned long)r + 1) / 2 - 1);
}

void CurveObject::zoom_out_reference_4_3() {
  for (auto& r : refLines_) r = static_cast<unsigned short>(((unsigned long)r + 1) * 3 / 4 - 1);
}

void CurveObject::zoom_in_reference(short step) {
  if (step == -1) zoom_in_reference_4_3();
  else zoom_in_reference_twice();
}

void CurveObject::zoom_out_reference(short step) {
  if (step == -1) zoom_out_reference_4_3();
  else zoom_out_reference_twice();
}

void CurveObject::zoom_in_reference_select(short shift) {
  if (shift == -1) zoom_in_reference_4_3();
  for (short i = 0; i < shift; ++i) zoom_in_reference_twice();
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

void CurveObject::EndViewChange(CGrafPtr port, GDHandle device, void (CurveObject::*rescale)(short), short by) {
  SetGWorld(world_, nullptr);
  computeColumns();
  if (rescale) (this->*rescale)(by);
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
  do_zoom_in(where, step, port, device);
  if (OneToOne()) setMyCursor(kCursorZoomLimit);
}

// The clicked point's display coordinates one level further in become the
// plot's centre column and row, unless the view meets an end of the range.
void CurveObject::center_zoom_in(Point where, short step) {
  const long x = long(get_new(step, (unsigned long)(where.h + inOffset_ - plotX_)));
  const long y = long(get_new(step, (unsigned long)(plotY_ + outOffset_ - where.v)));
  inOffset_ = ClampOffset(x - 96, extent_);
  outOffset_ = ClampOffset(y - 96, extent_);
  inEnd_ = static_cast<unsigned short>(inOffset_ + kPlotSpan);
}

// The picture of the old view is removed and the zoom level and extent are
// those of the new level; port and device are the caller's world.
void CurveObject::do_zoom_in(Point where, short step, CGrafPtr port, GDHandle device) {
  center_zoom_in(where, step);
  ReportLimits();
  EndViewChange(port, device, &CurveObject::zoom_in_reference, step);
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

// -1 when only the 4/3 step is left; else the doublings that keep the
// rectangle within the plot and the extent within the doubling levels (0:
// no magnification).
short CurveObject::get_shift(short length) const {
  if (zoomLevel_ == maxShift_) return -1;
  short n = 0;
  while (long(length) << (n + 1) <= 192) ++n;
  while (((long(extent_) + 1) << n) > 3 * lutSize_ / 4 && n > 0) --n;
  return n;
}

short CurveObject::get_right_left_x(Point a, Point b) {
  rbCenter_ = short(((a.h + b.h) >> 1) - plotX_);
  return rbCenter_;
}

// The rectangle's centre (column rbCenter_, plot row `row`) magnified by
// 2^shift (or 4/3) becomes the plot's centre, within the range.
void CurveObject::zoom_in_basic_var(short row, short shift) {
  unsigned long cx = inOffset_ + rbCenter_;
  unsigned long cy = outOffset_ + row;
  if (shift > 0) {
    cx <<= shift;
    cy <<= shift;
  } else {
    cx = cx * 4 / 3;
    cy = cy * 4 / 3;
  }
  inOffset_ = ClampOffset(long(cx) - 96, extent_);
  outOffset_ = ClampOffset(long(cy) - 96, extent_);
  inEnd_ = static_cast<unsigned short>(inOffset_ + kPlotSpan);
}

// The picture of the old view is removed; port and device are the caller's
// world.
void CurveObject::do_select(short row, short shift, CGrafPtr port, GDHandle device) {
  if (shift > 0) {
    zoomLevel_ = short(zoomLevel_ + shift);
    extent_ = static_cast<unsigned short>(((long(extent_) + 1) << shift) - 1);
  } else {
    ++zoomLevel_;
    extent_ = static_cast<unsigned short>(lutSize_ - 1);
  }
  zoom_in_basic_var(row, shift);
  ReportLimits();
  EndViewChange(port, device, &CurveObject::zoom_in_reference_select, shift);
}

void CurveObject::select_curve(Point a, Point b, short length) {
  if (length < 2) {
    SysBeep(10);
    return;
  }
  const short n = get_shift(length);
  if (n == 0) {
    SysBeep(10);
    return;
  }
  get_right_left_x(a, b);
  const short row = short(plotY_ - ((a.v + b.v) >> 1));
  CGrafPtr port;
  GDHandle device;
  BeginViewChange(&port, &device);
  do_select(row, n, port, device);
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
  do_zoom_out(where, step, port, device);
}

// The picture of the old view is removed and the zoom level and extent are
// those of the new level; the clicked point comes to the centre of the plot.
void CurveObject::do_zoom_out(Point where, short step, CGrafPtr port, GDHandle device) {
  const long d = step == 1 ? 192 : 128;
  auto out = [step](long v) { return step == 1 ? std::max(v, 0L) / 2 : (std::max(v, 0L) * 3) >> 2; };
  const long fx = out(where.h + inOffset_ - plotX_ - d);
  const long fy = out(plotY_ + outOffset_ - where.v - d);
  inOffset_ = ClampOffset(fx, extent_);
  outOffset_ = ClampOffset(fy, extent_);
  inEnd_ = static_cast<unsigned short>(inOffset_ + kPlotSpan);
  ReportLimits();
  EndViewChange(port, device, &CurveObject::zoom_out_reference, step);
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
  EndViewChange(port, device, nullptr, 0);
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
    EndViewChange(port, device, nullptr, 0);
    last = m;
  }
}

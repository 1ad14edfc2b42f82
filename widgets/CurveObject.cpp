// SPDX-License-Identifier: GPL-3.0-or-later
// Curve editor: the handle list and its array form, the coordinate
// conversions, the curve columns (spline, segments, gamma), the off-screen
// drawing and the accessors.
#include <widgetry/CurveObject.h>

#include "OffscreenScope.h"

#include <pixelmill/GammaTables.h>
#include <pixelmill/Lut.h>
#include <toolbox/Controls.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>
#include <toolbox/Windows.h>
#include <utilkit/DisplayUtils.h>

#include <cmath>

CurveObject::CurveObject(short bitDepth) : KVSACustomControl(0x428), bitDepth_(bitDepth) {}

CurveObject::CurveObject(CGrafPtr port, Rect* itemRect, short bitDepth) : CurveObject(bitDepth) {
  CurveObject::Init(port, itemRect, bitDepth);
}

CurveObject::~CurveObject() { CurveObject::Term(); }

void CurveObject::SetControlHandle(ControlRef control) {
  if (!control) return;
  Rect bounds;
  GetControlBounds(control, &bounds);
  KVSACustomControl::SetControlHandle(control);
  Init(GetWindowPort(GetControlOwner(control)), &bounds, bitDepth_);
}

void CurveObject::Reset() {
  FreeHandles();
  initReferenceLine();
  curveMethod_ = -1;
  outOffset_ = inOffset_ = 0;
  span_ = kPlotSpan;
  inEnd_ = extent_ = kPlotSpan;
  zoomLevel_ = 0;
  rbCenter_ = 0;
  pointerMode_ = 1;
}

// Can run again on a live object: the old world and colour table are disposed of before new ones
// are made. Null arguments return 0 before anything changes.
int CurveObject::Init(CGrafPtr port, const Rect* itemRect, short bitDepth) {
  if (!port || !itemRect) return 0;
  port_ = port;
  itemRect_ = *itemRect;
  Reset();
  bitDepth_ = bitDepth;
  lutSize_ = SInt32(1) << bitDepth;
  maxShift_ = getMaxShift();
  if (world_) DisposeGWorld(world_);
  world_ = nullptr;
  if (ctab_) DisposCTabHandle(ctab_);
  ctab_ = NewCTabHandle(kCTabTagColors);
  if (!ctab_) return 0;
  offRect_ = itemRect_;
  InsetRect(&offRect_, 1, 1);
  // The world uses the port's own coordinates for its bounds, so plotX_ and plotY_ serve both
  // places and drawOnScreen can pass offRect_ as source and destination.
  if (NewGWorld(&world_, 4, &offRect_, ctab_, nullptr, 0) != noErr) {
    world_ = nullptr;
    return 0;
  }
  curveColor_ = kBlack;
  eraseColor_ = kWhite;
  grayColor_ = RGBColor{0xC000, 0xC000, 0xC000};
  {
    OffscreenScope in(world_);
    RGBBackColor(&eraseColor_);
    EraseRect(&offRect_);
  }
  plotX_ = short(itemRect_.left + 2);
  plotY_ = short(itemRect_.bottom - 3);
  return 1;
}

void CurveObject::FreeHandles() {
  for (handleNodeTy* n = head_; n;) {
    handleNodeTy* next = n->next;
    DisposePtr(reinterpret_cast<Ptr>(n));
    n = next;
  }
  head_ = leftEnd_ = rightEnd_ = nullptr;
  handleCount_ = 0;
}

void CurveObject::Term() {
  if (world_) DisposeGWorld(world_);
  world_ = nullptr;
  if (ctab_) DisposCTabHandle(ctab_);
  ctab_ = nullptr;
  FreeHandles();
  releaseCursor();
}

void CurveObject::calibrateOffscreenRect() {
  if (offRect_.left == itemRect_.left + 1 && offRect_.top == itemRect_.top + 1) return;
  offRect_ = itemRect_;
  InsetRect(&offRect_, 1, 1);
  plotX_ = short(itemRect_.left + 2);
  plotY_ = short(itemRect_.bottom - 3);
  if (!world_) return;
  OffscreenScope in(world_);
  // Moving the origin keeps the existing pixels and makes world coordinates match the port again
  // after itemRect_ has moved.
  SetOrigin(offRect_.left, offRect_.top);
}

// ---- Conversions ---------------------------------------------------------------

unsigned short CurveObject::hndlC2LutC(short bitDepth, unsigned short h) { return h >> (16 - bitDepth); }

// Puts the table value in the top bits of 16. At 8 bits, 128 becomes 32768 and 255 becomes 65280,
// not 65535; hndlC2LutC gives both back exactly.
unsigned short CurveObject::LutC2HndlC(short bitDepth, unsigned short v) {
  return static_cast<unsigned short>((unsigned(v) << (16 - bitDepth)) & 0xFFFF);
}

unsigned short CurveObject::LutC2DispC(unsigned short v) const {
  // With Shift() at 2, four table values share three columns: 134 gives 402 >> 2 = 100, and 255
  // gives 191.
  return OneToOne() ? v : static_cast<unsigned short>((3u * v) >> Shift());
}

unsigned short CurveObject::dispC2LutC(unsigned short d) const {
  if (OneToOne()) return d;
  if (d == extent_) return static_cast<unsigned short>(lutSize_ - 1);
  if (d == 0) return 0;
  const unsigned s = unsigned(Shift());
  // Adds half a step before the division by 3, so Shift() must be at least 1 here. With a shift of
  // 2, column 100 gives 402 / 3 = 134.
  return static_cast<unsigned short>(((unsigned(d) << s) + (1u << (s - 1))) / 3);
}

unsigned short CurveObject::dispC2PrintLutC(unsigned short d) const {
  if (OneToOne()) return d;
  if (d == 0) return 0;
  // Converts one past the column and steps back one, so the last column lands on the last value of
  // its range: with a shift of 2, 191 gives 768 / 3 - 1 = 255.
  return static_cast<unsigned short>(((unsigned(d) + 1) << Shift()) / 3 - 1);
}

unsigned short CurveObject::dispWidth2LutC() const {
  return OneToOne() ? kPlotSpan : static_cast<unsigned short>((64u << Shift()) - 1);
}

Point CurveObject::scrnC2DispC(Point p) const {
  // Point lists v before h, so the output goes into v and the input into h. The view offsets are
  // included, which makes the result independent of scrolling.
  return Point{short(outOffset_ + plotY_ - p.v), short(inOffset_ + p.h - plotX_)};
}

Point CurveObject::dispC2ScrnC(UPOINT u) const {
  return Point{short(outOffset_ + plotY_ - u.output), short(plotX_ + u.input - inOffset_)};
}

long CurveObject::HandleColumn(const handleNodeTy* node) const {
  // Relative to the left of the view, so a handle scrolled out gives a negative column or one
  // above kPlotSpan. HandleRow, in contrast, gives a port coordinate.
  return long(LutC2DispC(hndlC2LutC(bitDepth_, UInt16(node->input)))) - inOffset_;
}

long CurveObject::HandleRow(const handleNodeTy* node) const {
  return long(plotY_) - LutC2DispC(hndlC2LutC(bitDepth_, UInt16(node->output))) + outOffset_;
}

void CurveObject::updateInputTick(short lo, short hi) {
  inTicks_[0] = dispC2PrintLutC(UInt16(lo));
  inTicks_[1] = dispC2PrintLutC(UInt16(hi));
  HandleNewInputLimits();
}

void CurveObject::updateOutputTick(short lo, short hi) {
  outTicks_[0] = dispC2PrintLutC(UInt16(lo));
  outTicks_[1] = dispC2PrintLutC(UInt16(hi));
  HandleNewOutputLimits();
}

short CurveObject::computeMidtoneLoc(short left, short right, short gamma) {
  // The midtone is where the gamma curve reaches half height, at 0.5 raised to gamma / 100. From 0
  // to 200, gamma 100 gives 100 and gamma 200 gives 50.
  const short m = short(left + 0.5 + (right - left) * std::pow(0.5, gamma / 100.0));
  // Keeps off the left edge itself, where computeGamma would have to take the logarithm of 0.
  return m == left ? short(left + 1) : m;
}

short CurveObject::computeGamma(short left, short right, short x) {
  if (x == left + 1) return 999;
  // Inverse of computeMidtoneLoc: the logarithm of the fraction to base 0.5. At 50 of 200 it is
  // -0.602 / -0.301 = 2, so gamma is 200.
  const short g = short(std::log10(double(x - left) / double(right - left)) / -0.301029996 * 100 + 0.5);
  return g < 1 ? short(1) : g;
}

// ---- Handles ---------------------------------------------------------------------

handleNodeTy* CurveObject::get_handle_node(long input, long output) {
  auto* node = reinterpret_cast<handleNodeTy*>(NewPtrClear(sizeof(handleNodeTy)));
  if (node) {
    node->input = SInt32(input);
    node->output = SInt32(output);
  }
  return node;
}

// Overwrites existing nodes in place, adds or frees the difference and returns the count, which
// the caller stores in handleCount_. A first input other than 0 empties the list.
short CurveObject::handlesFromArray(UPOINT* array) {
  if (!array) return 0;
  if (array[0].input != 0) {
    FreeHandles();
    return 0;
  }
  short count = 0;
  handleNodeTy* node = head_;
  handleNodeTy* last = nullptr;
  for (int i = 0; i < kMaxHandles; ++i) {
    // Inputs must rise, so the {0, 0} written by handlesToArray ends the list: inputs 0, 100, 200,
    // 0 give three handles.
    if (i > 0 && array[i].input <= array[i - 1].input) break;
    if (!node) {
      node = get_handle_node(array[i].input, array[i].output);
      if (!node) break;
      node->previous = last;
      if (last) last->next = node;
      else head_ = leftEnd_ = node;
    }
    node->input = array[i].input;
    node->output = array[i].output;
    last = node;
    node = node->next;
    ++count;
  }
  while (node) {
    handleNodeTy* next = node->next;
    DisposePtr(reinterpret_cast<Ptr>(node));
    node = next;
  }
  if (last) last->next = nullptr;
  rightEnd_ = last;
  leftEnd_ = head_;
  return count;
}

// The array needs room for kMaxHandles entries, and a full one carries no terminator. A node at
// -1, pulled out during a drag, is left out.
void CurveObject::handlesToArray(UPOINT* array) {
  int written = 0;
  for (handleNodeTy* n = head_; n && written < kMaxHandles; n = n->next) {
    if (n->input == -1 || n->output == -1) continue;
    array[written++] = UPOINT{UInt16(n->output), UInt16(n->input)};
  }
  if (written > 0 && written < kMaxHandles) array[written] = UPOINT{0, 0};
}

short CurveObject::getDefaultHandles() {
  FreeHandles();
  const long top = long(UInt16(lutSize_ - 1)) << (16 - bitDepth_);
  handleNodeTy* low = get_handle_node(0, 0);
  handleNodeTy* high = get_handle_node(top, top);
  if (!low || !high) {
    DisposePtr(reinterpret_cast<Ptr>(low));
    DisposePtr(reinterpret_cast<Ptr>(high));
    return 0;
  }
  low->next = high;
  high->previous = low;
  head_ = leftEnd_ = low;
  rightEnd_ = high;
  return 2;
}

// ---- Accessors ---------------------------------------------------------------------

int CurveObject::setCurveMethod(short method) {
  if (method == curveMethod_) return 0;
  const short before = curveMethod_;
  curveMethod_ = method;
  if (method == 1 || method == 2) {
    if (before == 3 || before == -1) {
      updateInputTick(short(inOffset_), short(inOffset_ + kPlotSpan));
      updateOutputTick(short(outOffset_), short(outOffset_ + kPlotSpan));
    }
  } else if (method == 3) {
    // Gamma borrows the first node for its midtone and stores port pixels in it, overwriting the
    // curve values the node held.
    if (!head_) head_ = get_handle_node(0, 0);
    if (head_) {
      head_->input = computeMidtoneLoc(plotX_, short(plotX_ + kPlotSpan), gamma_);
      head_->output = plotY_ - 95;
    }
    // The full range, computed as at 100 %.
    const short level = zoomLevel_;
    zoomLevel_ = 0;
    inTicks_[0] = dispC2PrintLutC(0);
    inTicks_[1] = dispC2PrintLutC(kPlotSpan);
    outTicks_[0] = inTicks_[0];
    outTicks_[1] = inTicks_[1];
    zoomLevel_ = level;
    HandleNewInputLimits();
    HandleNewOutputLimits();
  }
  return 1;
}

int CurveObject::setItemRect(Rect* r) { return Put(itemRect_, r); }
int CurveObject::getItemRect(Rect* r) { return Take(itemRect_, r); }

int CurveObject::setCurveHandles(UPOINT* array) {
  if (!array) return 0;
  handleCount_ = handlesFromArray(array);
  if (handleCount_ == 0) handleCount_ = getDefaultHandles();
  if (handleCount_ == 0) return 0;
  if (curveMethod_ != 3) refreshCurve();
  return 1;
}

int CurveObject::getCurveHandles(UPOINT* array) {
  if (!array) return 0;
  handlesToArray(array);
  return 1;
}

int CurveObject::setGammaValue(short gamma) {
  gamma_ = gamma;
  if (curveMethod_ == 3) changeGammaCurve(gamma, 1);
  return 1;
}

int CurveObject::setZoomValue(unsigned short zoom) {
  if (zoom == 0) return 0;
  zoomValue_ = zoom;
  return 1;
}

int CurveObject::getInputTicks(unsigned short* lo, unsigned short* hi) {
  if (lo) *lo = inTicks_[0];
  if (hi) *hi = inTicks_[1];
  return 1;
}

int CurveObject::setInputTicks(unsigned short lo, unsigned short hi) {
  inTicks_[0] = lo;
  inTicks_[1] = hi;
  return 1;
}

int CurveObject::getOutputTicks(unsigned short* lo, unsigned short* hi) {
  if (lo) *lo = outTicks_[0];
  if (hi) *hi = outTicks_[1];
  return 1;
}

int CurveObject::setOutputTicks(unsigned short lo, unsigned short hi) {
  outTicks_[0] = lo;
  outTicks_[1] = hi;
  return 1;
}

// With no position it hands out the last readout and returns 1. A position outside the plot gives
// zeros and returns 0, which update_mouse_loc relies on.
int CurveObject::getCurveCoordinates(Point* where, UPOINT* point) {
  if (!point) return 0;
  if (!where) {
    *point = UPOINT{UInt16(currentOutput_), UInt16(currentInput_)};
    return 1;
  }
  const int column = where->h - plotX_;
  const int row = plotY_ - where->v;
  if (column < 0 || column > kPlotSpan || row < 0 || row > kPlotSpan) {
    *point = UPOINT{0, 0};
    return 0;
  }
  const Point d = scrnC2DispC(*where);
  auto toLut = [this](unsigned short v) { return v == kPlotSpan ? dispC2PrintLutC(v) : dispC2LutC(v); };
  *point = UPOINT{toLut(UInt16(d.v)), toLut(UInt16(d.h))};
  return 1;
}

// ---- Curve columns ---------------------------------------------------------------

bool CurveObject::IsIdentity() const {
  // A node at -1 has equal values and passes, and so does an empty list.
  for (handleNodeTy* n = head_; n; n = n->next) {
    if (n->input != n->output) return false;
  }
  return true;
}

// Intervals take in their left column but not their right. Nodes at -1 are not counted, so the
// result also indexes the x and y arrays of computeColumns; -1 means no interval holds the column.
short CurveObject::get_handle_order(unsigned short d) const {
  short order = 0;
  const handleNodeTy* a = nullptr;
  for (const handleNodeTy* n = head_; n; n = n->next) {
    if (n->input == -1) continue;
    if (a) {
      const unsigned da = LutC2DispC(hndlC2LutC(bitDepth_, UInt16(a->input)));
      const unsigned db = LutC2DispC(hndlC2LutC(bitDepth_, UInt16(n->input)));
      if (da <= d && d < db) return order;
      ++order;
    }
    a = n;
  }
  return -1;
}

// Fills columns_ with one height per visible column, measured from the bottom of the view. Heights
// may be negative or above kPlotSpan; drawCurve does the clipping.
void CurveObject::computeColumns() {
  if (IsIdentity()) {
    // The identity shows input i + offset at column i, as high.
    adjust_line();
    for (int i = 0; i <= kPlotSpan; ++i) columns_[i] += inOffset_;
  } else {
    double x[kMaxHandles], y[kMaxHandles], h[kMaxHandles], y2[kMaxHandles];
    int count = 0;
    for (handleNodeTy* n = head_; n && count < kMaxHandles; n = n->next) {
      if (n->input == -1) continue;
      // Input is divided by 65536 so that it agrees with table value / lutSize_: 128 at 8 bits is
      // 32768 / 65536 = 0.5.
      x[count] = n->input / 65536.0;
      y[count] = n->output / 65535.0;
      ++count;
    }
    // A list of fewer than two handles has no interval: a flat line.
    if (count < 2) {
      for (int i = 0; i <= kPlotSpan; ++i) columns_[i] = count ? SInt32(y[0] * kPlotSpan) : 0;
    } else {
      const short n = short(count - 1);
      // Fills h with the interval widths and y2 for getBezierValue, so it must run before anything
      // is divided by h[k].
      get2ndDy(curveMethod_, x, y, h, y2, n);
      const short s = Shift();
      // Table values per column, 4 / 3 at a shift of 2. outScale is the reverse for heights: at 8
      // bits, 3 * 256 / 4 = 192 for an output of 1.
      const double scale = double(1L << s) / 3.0;
      const double du = OneToOne() ? 1.0 / lutSize_ : scale / lutSize_;
      const double outScale = OneToOne() ? double(lutSize_) : 3.0 * lutSize_ / double(1L << s);
      double u = 0;
      short k = 0;
      if (inOffset_ != 0) {
        u = OneToOne() ? double(inOffset_) / lutSize_ : double((long(inOffset_) << s) / 3) / lutSize_;
        k = get_handle_order(inOffset_);
        if (k < 0) k = short(n - 1);
      }
      double t = (u - x[k]) / h[k];
      double line = y[k] + (y[k + 1] - y[k]) * t;
      for (int i = 0; i <= kPlotSpan; ++i) {
        double value = line;
        if (curveMethod_ == 1) value += getBezierValue(k, t, y, h, y2);
        columns_[i] = SInt32(value * outScale);
        u += du;
        // Inside an interval t and line advance by fixed steps. On a change of interval they are
        // computed afresh, which keeps rounding errors from carrying over, and the loop can pass
        // several intervals narrower than a column.
        const short was = k;
        while (k < n - 1 && x[k + 1] < u) ++k;
        if (k == was) {
          t += du / h[k];
          line += (du / h[k]) * (y[k + 1] - y[k]);
        } else {
          t = (u - x[k]) / h[k];
          line = y[k] + (y[k + 1] - y[k]) * t;
        }
      }
    }
    if (rightEnd_ && inEnd_ == LutC2DispC(UInt16(lutSize_ - 1))) {
      const long out = hndlC2LutC(bitDepth_, UInt16(rightEnd_->output));
      columns_[kPlotSpan] = OneToOne() ? SInt32(out) : SInt32(out * 3 / (1L << Shift()));
    }
  }
  if (outOffset_ != 0) {
    for (auto& c : columns_) c -= outOffset_;
  }
}

// ---- Drawing -----------------------------------------------------------------------

short CurveObject::get_h_cross(short i0, SInt32 p, SInt32 c) {
  // p is at column i0 and c at the next. Integer division gives i0, or i0 + 1 when c lies exactly
  // on the edge: with i0 at 40, p = 5 and c = -5 cross at 40, p = -5 and c = 0 at 41.
  if (p == c) return -1;
  if (p > kPlotSpan || c > kPlotSpan) return short(i0 + (kPlotSpan - p) / (c - p));
  if (p < 0 || c < 0) return short(i0 - p / (c - p));
  return -1;
}

// Steps through the columns with a state that tells where the pen is. Beyond a true end of the
// output range the line can run along the edge; beyond a scrolled edge it is hidden. Drawing again
// in eraseColor_ with unchanged columns_ covers the same pixels.
void CurveObject::drawCurve(const RGBColor& color) {
  RGBForeColor(&color);
  const short top = short(plotY_ - kPlotSpan);
  const bool atTop = outOffset_ + kPlotSpan == LutC2DispC(UInt16(lutSize_ - 1));
  auto X = [this](int i) { return short(plotX_ + i); };
  short state = kCurveStart;
  for (short i = 0; i <= kPlotSpan; ++i) {
    const SInt32 c = columns_[i];
    const SInt32 p = i > 0 ? columns_[i - 1] : c;
    auto cross = [&] { return X(get_h_cross(short(i - 1), p, c)); };
    if ((c > kPlotSpan && atTop) || (c < 0 && outOffset_ == 0)) {
      const short edge = c > kPlotSpan ? top : plotY_;
      if (state <= kCurveInsideLine) {
        LineTo(cross(), edge);
        state = kCurveReachedEdge;
      } else if (state == kCurveStart) {
        if (c < 0) {
          MoveTo(X(0), plotY_);
          state = kCurveAlongEdge;
        } else {
          state = kCurveHidden;
        }
      } else if (state != kCurveHidden) {
        LineTo(X(i), edge);
        state = kCurveAlongEdge;
      }
    } else if (c < 0 || c > kPlotSpan) {
      if (state <= kCurveInsideLine) {
        LineTo(cross(), c > kPlotSpan ? top : plotY_);
        state = kCurveReachedEdge;
      } else if (state != kCurveHidden) {
        state = kCurveHidden;
      }
    } else if (state == kCurveHidden) {
      MoveTo(cross(), p > kPlotSpan ? top : plotY_);
      state = kCurveReachedEdge;
    } else if (state == kCurveStart) {
      MoveTo(X(i), short(plotY_ - c));
      state = kCurveInside;
    } else {
      LineTo(X(i), short(plotY_ - c));
      state = kCurveInsideLine;
    }
  }
}

void CurveObject::drawRef(const RGBColor& color) {
  RGBForeColor(&color);
  for (unsigned short r : refLines_) {
    if (r > inOffset_ && r < inOffset_ + kPlotSpan) {
      const short x = short(plotX_ + r - inOffset_);
      MoveTo(x, short(plotY_ + 1));
      LineTo(x, short(plotY_ - 193));
    }
  }
  for (unsigned short r : refLines_) {
    if (r > outOffset_ && r < outOffset_ + kPlotSpan) {
      const short y = short(plotY_ - (r - outOffset_));
      MoveTo(short(plotX_ - 1), y);
      LineTo(short(plotX_ + 193), y);
    }
  }
}

void CurveObject::drawHandles(short on) {
  for (handleNodeTy* n = head_; n; n = n->next) {
    if (n->input == -1) continue;
    const long d = LutC2DispC(hndlC2LutC(bitDepth_, UInt16(n->input)));
    if (d < inOffset_ || d > inOffset_ + kPlotSpan) continue;
    draw_one_handle(short(plotX_ + d - inOffset_), short(HandleRow(n)), on);
  }
}

void CurveObject::draw_one_handle(short x, short y, short on) { DrawHandleSquare(x, y, on); }

void CurveObject::DrawHandleSquare(short x, short y, short on) {
  if (x < plotX_ || x > plotX_ + kPlotSpan || y > plotY_ || y < plotY_ - kPlotSpan) return;
  // Rect is top, left, bottom, right with the last two exclusive, so this is 3 by 3 pixels around
  // the point. EraseRect fills with the background colour, which is why that is swapped and later
  // restored.
  Rect square{short(y - 1), short(x - 1), short(y + 2), short(x + 2)};
  RGBColor back;
  GetBackColor(&back);
  if (on == 1) {
    RGBBackColor(&kBlack);
    EraseRect(&square);
    Rect centre{y, x, short(y + 1), short(x + 1)};
    RGBBackColor(&eraseColor_);
    EraseRect(&centre);
  } else {
    RGBBackColor(&eraseColor_);
    EraseRect(&square);
  }
  RGBBackColor(&back);
}

void CurveObject::drawSquare() {
  RGBColor fore;
  GetForeColor(&fore);
  RGBForeColor(&grayColor_);
  // The left and bottom sides lie one pixel outside offRect_, so drawOnScreen does not paint over
  // them.
  MoveTo(short(plotX_ - 2), short(plotY_ + 2));
  LineTo(short(plotX_ - 2), short(plotY_ - 193));
  LineTo(short(plotX_ + 193), short(plotY_ - 193));
  LineTo(short(plotX_ + 193), short(plotY_ + 2));
  LineTo(short(plotX_ - 2), short(plotY_ + 2));
  RGBForeColor(&fore);
}

void CurveObject::drawOnScreen() {
  if (!world_ || !port_) return;
  GrafPtr saved;
  GetPort(&saved);
  SetPort(port_);
  RGBColor fore, back;
  GetForeColor(&fore);
  GetBackColor(&back);
  // CopyBits tints the image unless the foreground is black and the background white.
  RGBForeColor(&kBlack);
  RGBBackColor(&kWhite);
  CopyBits(GetPortBitMapForCopyBits(world_), GetPortBitMapForCopyBits(port_), &offRect_, &offRect_, srcCopy,
           nullptr);
  RGBForeColor(&fore);
  RGBBackColor(&back);
  SetPort(saved);
}

// Redraws the frame and copies the existing off-screen image; the curve is not computed again,
// which is left to refreshCurve.
void CurveObject::Draw(short) {
  if (!port_) return;
  GrafPtr saved;
  GetPort(&saved);
  SetPort(port_);
  drawSquare();
  SetPort(saved);
  drawOnScreen();
}

void CurveObject::drawPlot() {
  drawRef(grayColor_);
  drawCurve(curveColor_);
  drawHandles(1);
}

int CurveObject::refreshCurve() {
  if (curveMethod_ < 1 || curveMethod_ > 3) return 0;
  if (!world_) return 1;
  if (curveMethod_ == 3) {
    changeGammaCurve(gamma_, 1);
    return 1;
  }
  {
    OffscreenScope in(world_);
    RGBBackColor(&eraseColor_);
    EraseRect(&offRect_);
    computeColumns();
    drawPlot();
  }
  drawOnScreen();
  return 1;
}

// Draws from a 256-entry table made by IPGamma2LutFast. gamma_ is not changed here, and with copy
// at 0 the result stays off screen until the next drawOnScreen.
void CurveObject::changeGammaCurve(short gamma, unsigned char copy) {
  if (!world_) return;
  LUT* lut = NewLut(1, 256, 1);
  if (!lut) return;
  {
    OffscreenScope in(world_);
    RGBColor fore;
    GetForeColor(&fore);
    RGBBackColor(&eraseColor_);
    EraseRect(&offRect_);
    RGBForeColor(&curveColor_);
    IPGamma2LutFast(gamma, gamma, gamma, 1, lut);
    const auto* table = reinterpret_cast<const UInt8*>(lut->tables[0]);
    const double w = 191.0 / 255.0;
    double f = 1.0;
    int k = 0;
    MoveTo(plotX_, plotY_);
    for (short c = 1; c <= 190; ++c) {
      // Steps through the table at 191 / 255 of a column per entry. The weights w - f and f add up
      // to w, so the blend also scales 255 down to 191. Column 1 gives k = 1 and f = 0.251.
      while (f > w) {
        ++k;
        f -= w;
      }
      const short height = short(table[k] * (w - f) + table[k + 1] * f);
      LineTo(short(plotX_ + c), short(plotY_ - height));
      f += 1;
    }
    // The end point is drawn directly; the loop stops while k + 1 still lies inside the table.
    LineTo(short(plotX_ + kPlotSpan), short(plotY_ - kPlotSpan));
    if (head_) {
      head_->input = computeMidtoneLoc(plotX_, short(plotX_ + kPlotSpan), gamma);
      head_->output = plotY_ - 95;
      draw_one_handle(short(head_->input), short(head_->output), 1);
    }
    RGBForeColor(&fore);
  }
  if (copy) drawOnScreen();
  DisposLut(lut);
}

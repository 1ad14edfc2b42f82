// SPDX-License-Identifier: GPL-3.0-or-later
// Curve editor events: the mouse and cursor entry points, the tools and
// their cursors, the readout of the point under the mouse, and the editing
// of handles: hitting, adding, dragging, removing, and the midtone drag of
// the gamma curve.
#include <widgetry/CurveObject.h>

#include "OffscreenScope.h"

#include <servicore/MThread.h>
#include <toolbox/Events.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <cstdlib>

namespace {
constexpr short kLeftZone = 3;  // columns 0..3; the right zone is span - 3..span
constexpr short kMaxInteractiveHandles = 30;  // a click adds one only below 31

bool Near(Point m, long h, long v) { return std::labs(m.h - h) < 3 && std::labs(m.v - v) < 3; }

}  // namespace

// ---- Entry points --------------------------------------------------------------

bool CurveObject::IsPressed(unsigned short keyCode) {
  KeyMap keys;
  GetKeys(keys);
  const auto* bytes = reinterpret_cast<const UInt8*>(keys);
  // KeyMap is read as a bit array: the upper bits of the key code pick the byte and the low three
  // pick the bit. Code 55 is bit 7 of byte 6.
  return (bytes[keyCode >> 3] >> (keyCode & 7)) & 1;
}

// GetMouse answers in the local coordinates of the current port, so the control's port is made
// current for the call and the caller's is put back.
void CurveObject::MouseInWindow(Point* p) {
  GrafPtr saved;
  GetPort(&saved);
  if (port_) SetPort(port_);
  GetMouse(p);
  SetPort(saved);
}

// Builds a mouseDown record for doEvent, polling the keyboard for the modifiers because only a
// point is passed in. The result is 0 whatever doEvent returned.
ControlPartCode CurveObject::Tracking(Point where) {
  EventRecord e{};
  e.what = mouseDown;
  e.when = TickCount();
  GrafPtr saved;
  GetPort(&saved);
  if (port_) SetPort(port_);
  LocalToGlobal(&where);
  SetPort(saved);
  e.where = where;
  const struct {
    unsigned short key;
    EventModifiers bit;
  } keys[] = {{kVK_Command, cmdKey}, {kVK_Shift, shiftKey}, {kVK_CapsLock, alphaLock},
              {kVK_Option, optionKey}, {kVK_Control, controlKey}};
  for (const auto& k : keys) {
    if (IsPressed(k.key)) e.modifiers |= k.bit;
  }
  doEvent(&e);
  return 0;
}

int CurveObject::SetTheCursor(EventRecord* event) {
  if (!event) return 0;
  event->what = nullEvent;
  return doEvent(event);
}

// Outside the plot update_mouse_loc sets the readout to -1, so this clears it after the mouse has
// left. Inside, doEvent does the updating on null events.
void CurveObject::Idle() {
  Point m;
  MouseInWindow(&m);
  const int column = m.h - plotX_;
  const int row = plotY_ - m.v;
  if (column < 0 || column > kPlotSpan || row < 0 || row > kPlotSpan) update_mouse_loc(m);
}

// Hover feedback comes first and uses the live mouse position; a press is then handled at the
// position stored in the event. Except under method 3, the result of doGamma replaces the hover
// result for a press.
int CurveObject::doEvent(EventRecord* event) {
  if (!event || !world_) return 0;
  Point m;
  MouseInWindow(&m);
  int result = 0;
  Rect inner = offRect_;
  InsetRect(&inner, 1, 1);
  // Under method 3 head_ holds port pixels in input and output, not 16-bit curve values, which is
  // why it can be compared with the mouse directly.
  const bool overMidtone = curveMethod_ == 3 && head_ && Near(m, head_->input, head_->output);
  if (PtInRect(m, &inner)) {
    result = 1;
    if (curveMethod_ == 3) {
      if (overMidtone) {
        if (CursHandle c = GetCursor(kCursorEdit)) SetCursor(*c);
      } else {
        result = 0;
      }
    } else if (pointerMode_ == 7) {
      short id = OneToOne() ? kCursorZoomLimit : kCursorZoomIn;
      if (event->modifiers & optionKey) id = zoomLevel_ != 0 ? kCursorZoomOut : kCursorZoomLimit;
      else if (event->modifiers & cmdKey) id = kCursorZoomCommand;
      setMyCursor(id);
      ShowRemembered();
    } else if (pointerMode_ == 1 || pointerMode_ == 3 || pointerMode_ == 4) {
      Point pt;
      long left, right;
      const handle_ty hit = touch_which_handle(m, &pt, &left, &right);
      // Bare plot counts as a miss only while hovering. On a press the edit cursor is shown there
      // too, since the click may add a handle.
      if (event->what == nullEvent && (hit == kHandleNone || hit == kHandleMissed)) {
        result = 0;
      } else {
        setMyCursor(kCursorEdit);
        ShowRemembered();
      }
    } else {
      ShowRemembered();
    }
  }
  if (curveMethod_ != 3 && event->what == nullEvent) update_mouse_loc(m);
  if (event->what != mouseDown) return result;

  lastDown_ = *event;
  Point p = event->where;
  GrafPtr saved;
  GetPort(&saved);
  SetPort(port_);
  GlobalToLocal(&p);
  SetPort(saved);
  if (curveMethod_ == 3) {
    if (!Near(p, head_ ? head_->input : -10, head_ ? head_->output : -10)) return result;
    gammaHandleMoveRoutine(p);
    return 1;
  }
  return doGamma(p);
}

int CurveObject::doGamma(Point mouse) {
  if (curveMethod_ == 3) return 0;
  const int column = mouse.h - plotX_;
  const int row = plotY_ - mouse.v;
  if (column < 0 || column > kPlotSpan || row < 0 || row > kPlotSpan) return 0;
  switch (pointerMode_) {
    case 1: case 3: case 4: doNormalCurve(mouse); break;
    case 5: do_pane(); break;
    case 7:
      zoom_in_curve(mouse);
      updateZoomLevel();
      break;
    default: break;
  }
  return 1;
}

// ---- Tools and cursors -----------------------------------------------------------

int CurveObject::setCurrentTool(short tool) {
  if (tool == 0) return 0;
  currentTool_ = tool;
  switch (tool) {
    case 1: pointerMode_ = 4; setMyCursor(kCursorEdit); break;
    case 2: pointerMode_ = 5; setMyCursor(kCursorHand); break;
    case 3: pointerMode_ = 7; setMyCursor(OneToOne() ? kCursorZoomLimit : kCursorZoomIn); break;
    default: break;
  }
  return 1;
}

// Only loads the cursor; ShowRemembered puts it on screen. If GetCursor fails, cursor_ is null and
// ShowRemembered leaves the present cursor alone.
void CurveObject::setMyCursor(short id) {
  releaseCursor();
  cursor_ = GetCursor(id);
}

void CurveObject::releaseCursor() {
  if (cursor_) ReleaseResource(reinterpret_cast<Handle>(cursor_));
  cursor_ = nullptr;
}

void CurveObject::ShowRemembered() {
  if (cursor_) SetCursor(*cursor_);
}

// Both values become -1 outside the plot. HandleNewCurvePoint runs only when the pair differs from
// the last one, so a resting mouse causes no repeated notices.
void CurveObject::update_mouse_loc(Point where) {
  const short input = currentInput_;
  const short output = currentOutput_;
  UPOINT u;
  if (getCurveCoordinates(&where, &u)) {
    currentInput_ = short(u.input);
    currentOutput_ = short(u.output);
  } else {
    currentInput_ = currentOutput_ = -1;
  }
  if (input != currentInput_ || output != currentOutput_) HandleNewCurvePoint();
}

// ---- Hit test ------------------------------------------------------------------------

handleNodeTy* CurveObject::FirstAtColumn(long column) const {
  for (handleNodeTy* n = head_; n; n = n->next) {
    if (std::labs(HandleColumn(n) - column) <= 3) return n;
  }
  return nullptr;
}

handle_ty CurveObject::touch_which_handle(Point where, Point* handle, long* left, long* right) {
  return HitCurve(where, handle, left, right);
}

// The end handles lie in their zones only while the view reaches that end of
// the range; a click in a zone whose end handle is scrolled away is ignored.
handle_ty CurveObject::HitCurve(Point where, Point* handle, long* left, long* right) {
  const long column = where.h - plotX_;
  handleNodeTy* node = nullptr;
  long probe = column;
  handle_ty type;
  if (column >= 0 && column <= kLeftZone) {
    if (!leftEnd_ || inOffset_ != 0) return kHandleMissed;
    node = leftEnd_;
    probe = 0;
    type = kHandleLeftEnd;
  } else if (column >= span_ - kLeftZone && column <= span_) {
    if (!rightEnd_ || inEnd_ != extent_) return kHandleMissed;
    node = rightEnd_;
    probe = kPlotSpan;
    type = kHandleRightEnd;
  } else if (column > kLeftZone && column < span_ - kLeftZone) {
    node = FirstAtColumn(column);
    if (!node) return kHandleNone;
    type = kHandleMiddle;
  } else {
    return kHandleNone;
  }
  // A press in a handle's column but 3 or more rows away is kHandleMissed, not kHandleNone, so
  // doNormalCurve neither drags nor adds a second handle there.
  if (std::labs(where.v - HandleRow(node)) >= 3) return kHandleMissed;
  const handleNodeTy* at = FirstAtColumn(column);
  *left = type == kHandleLeftEnd ? 0 : (at && at->previous ? HandleColumn(at->previous) : 0);
  *right = type == kHandleRightEnd ? kPlotSpan : (at && at->next ? HandleColumn(at->next) : kPlotSpan);
  *left += plotX_;
  *right += plotX_;
  // h is a plot-relative column, as get_moving_handle expects, while v, *left and *right are port
  // coordinates. columns_ must be current for v to lie on the curve.
  handle->h = short(probe);
  handle->v = short(plotY_ - columns_[probe]);
  return type;
}

handleNodeTy* CurveObject::get_moving_handle(Point handle) { return FirstAtColumn(handle.h); }

// ---- Editing ----------------------------------------------------------------------

void CurveObject::doNormalCurve(Point where) {
  Point pt;
  long left, right;
  handle_ty type = touch_which_handle(where, &pt, &left, &right);
  if (type == kHandleMissed) return;
  if (type == kHandleNone) {
    if (handleCount_ > kMaxInteractiveHandles) return;
    addNewHandle(where);
    HandlesChanged();
    // The second test finds the new node and its neighbours' columns, which limit the drag that
    // follows in the same press. If no node was added it answers kHandleNone again and no drag
    // starts.
    type = touch_which_handle(where, &pt, &left, &right);
    if (type == kHandleNone || type == kHandleMissed) return;
  }
  handleNodeTy* node = get_moving_handle(pt);
  if (node) updateCurvesegement(type, pt, where, left, right, node);
}

void CurveObject::addNewHandle(Point where) {
  if (!world_) return;
  {
    OffscreenScope in(world_);
    const long column = where.h - plotX_;
    const long row = plotY_ - where.v;
    bool taken = false;
    for (handleNodeTy* n = head_; n; n = n->next) {
      if (n->input != -1 && std::labs(HandleColumn(n) - column) <= 2) taken = true;
    }
    handleNodeTy* node = taken ? nullptr
                               : get_handle_node(LutC2HndlC(bitDepth_, dispC2LutC(UInt16(column + inOffset_))),
                                                 LutC2HndlC(bitDepth_, dispC2LutC(UInt16(row + outOffset_))));
    if (node) {
      RGBBackColor(&eraseColor_);
      EraseRect(&offRect_);
      handleNodeTy* after = nullptr;
      handleNodeTy* before = head_;
      // Finds the first handle with a larger input, so a node with an equal input goes after the
      // existing one. With inputs 0 and 65280, a new 32768 lands between them.
      while (before && before->input <= node->input) {
        after = before;
        before = before->next;
      }
      node->previous = after;
      node->next = before;
      if (after) after->next = node;
      else head_ = leftEnd_ = node;
      if (before) before->previous = node;
      else rightEnd_ = node;
      ++handleCount_;
      computeColumns();
      drawCurve(curveColor_);
      drawRef(grayColor_);
      drawHandles(1);
      ShowRemembered();
    }
  }
  drawOnScreen();
}

// Holds a dragged middle handle to its limits and reports whether the mouse went past one: the
// top, the bottom, or 3 columns short of a neighbour. With right at 120, a mouse at 118 gives 117
// and sets *removed.
void CurveObject::new_middle_handle(Point* m, long left, long right, bool* removed) const {
  // When zoomed, a neighbour may lie outside the view, so left and right alone would not keep the
  // handle inside the plot.
  if (zoomLevel_ > 0) m->h = std::clamp<short>(m->h, plotX_, short(plotX_ + kPlotSpan));
  if (m->v > plotY_) {
    m->v = plotY_;
    *removed = true;
  } else if (m->v < plotY_ - kPlotSpan) {
    m->v = short(plotY_ - kPlotSpan);
    *removed = true;
  } else if (m->h > right - 3) {
    m->h = short(right - 3);
    *removed = true;
  } else if (m->h < left + 3) {
    m->h = short(left + 3);
    *removed = true;
  }
}

void CurveObject::new_left_handle(Point* m, handleNodeTy* node) const {
  m->v = std::clamp<short>(m->v, short(plotY_ - kPlotSpan), plotY_);
  // The leftmost node has no previous, so it stays at plotX_ and moves only up and down.
  if (m->h < plotX_ || !node->previous) m->h = plotX_;
}

void CurveObject::new_right_handle(Point* m, handleNodeTy* node) const {
  m->v = std::clamp<short>(m->v, short(plotY_ - kPlotSpan), plotY_);
  if (m->h > plotX_ + kPlotSpan || !node->next) m->h = short(plotX_ + kPlotSpan);
}

void CurveObject::delete_handle(handleNodeTy* node) {
  if (node->input == -1) return;
  DrawHandleSquare(short(plotX_ + HandleColumn(node)), short(HandleRow(node)), 0);
}

// Runs the whole drag until the button is up. A handle pulled past its limits is only marked
// during the drag and is unlinked and freed after release, so pulling it back revives it.
int CurveObject::updateCurvesegement(handle_ty type, Point, Point where, long left, long right,
                                     handleNodeTy* node) {
  bool removed = false;
  Point last = where;
  while (StillDown()) {
    Point m;
    MouseInWindow(&m);
    MThreadYieldCPU();
    // Worked out again on every poll, before the unchanged-position test, so after the loop it
    // tells where the mouse was last.
    removed = false;
    if (type == kHandleMiddle) new_middle_handle(&m, left, right, &removed);
    else if (type == kHandleLeftEnd) new_left_handle(&m, node);
    else new_right_handle(&m, node);
    if (EqualPt(m, last) || !world_) continue;
    {
      OffscreenScope in(world_);
      // The old curve and square are painted over while columns_ and the node still hold the old
      // values; changing either first would leave stale pixels behind.
      drawCurve(eraseColor_);
      delete_handle(node);
      if (removed) {
        node->input = node->output = -1;
      } else {
        // Pixels become view columns, then table values, then 16-bit values. At one-to-one with 8
        // bits, column 100 and no offset give 100 << 8 = 25600.
        node->input = LutC2HndlC(bitDepth_, dispC2LutC(UInt16(m.h - plotX_ + inOffset_)));
        node->output = LutC2HndlC(bitDepth_, dispC2LutC(UInt16(plotY_ - m.v + outOffset_)));
      }
      last = m;
      computeColumns();
      drawRef(grayColor_);
      drawCurve(curveColor_);
      drawHandles(1);
    }
    update_mouse_loc(m);
    HandlesChanged();
    drawOnScreen();
  }
  if (removed) {
    if (node->previous) node->previous->next = node->next;
    else head_ = leftEnd_ = node->next;
    if (node->next) node->next->previous = node->previous;
    else rightEnd_ = node->previous;
    DisposePtr(reinterpret_cast<Ptr>(node));
    --handleCount_;
  }
  return 1;
}

void CurveObject::gammaHandleMoveRoutine(Point where) {
  const short mid = computeMidtoneLoc(plotX_, short(plotX_ + kPlotSpan), gamma_);
  // Both limits are shifted by the distance between the press and the midtone, so the curve does
  // not jump to the mouse. With plotX_ at 10, the midtone at 60 and a press at 61, low is 12, and
  // computeGamma measures 61 - 11 = 50, the same as 60 - 10.
  const short low = short(plotX_ + where.h - mid + 1);
  const short high = short(plotX_ + kPlotSpan + where.h - mid - 1);
  short lastH = where.h;
  while (WaitMouseUp()) {
    MThreadYieldCPU();
    Point m;
    MouseInWindow(&m);
    if (m.h == lastH) continue;
    // Beyond an end the handle is put there once; later polls change nothing.
    if (m.h < low) {
      // In lastH, -2 and -3 mark the left and right ends. The first poll past the left end gets
      // low; later ones get -2, which fails the range test below.
      m.h = lastH == -2 ? short(-2) : low;
      lastH = -2;
    } else if (m.h > high) {
      m.h = lastH == -3 ? short(-3) : high;
      lastH = -3;
    } else {
      lastH = m.h;
    }
    if (m.h >= low && m.h <= high) {
      gamma_ = computeGamma(short(low - 1), short(high + 1), m.h);
      changeGammaCurve(gamma_, 1);
    }
    GammaChanged();
  }
}

// ---- Anchored ends -------------------------------------------------------------------

void CurveObjectAnchored::draw_one_handle(short x, short y, short on) {
  // Squares of handles left of column 3 or right of column 188 are neither drawn nor erased.
  if (x >= plotX() + 3 && x <= plotX() + 188) CurveObject::draw_one_handle(x, y, on);
}

// The end zones answer kHandleMissed, which makes doNormalCurve ignore a press there instead of
// adding a handle.
handle_ty CurveObjectAnchored::touch_which_handle(Point where, Point* handle, long* left, long* right) {
  const int column = where.h - plotX();
  if ((column >= 0 && column <= 3) || (column >= 188 && column <= kPlotSpan)) return kHandleMissed;
  return HitCurve(where, handle, left, right);
}

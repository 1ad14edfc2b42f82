// SPDX-License-Identifier: GPL-3.0-or-later
#include <glimmerset/FilmTableCurveControl.h>

#include <glimmerset/FilmTableCurve.h>
#include <glimmerset/ToolMessages.h>


#include <servicore/MThread.h>

#include <algorithm>
#include <cstring>

namespace {

// The order of the curves per channel (-1 to 3): three behind, the last on
// top; indexes are channels (0 master, 1 red, 2 green, 3 blue).
constexpr short kDrawOrder[5][4] = {
    {1, 2, 3, 0},  // none
    {1, 2, 3, 0},  // master
    {2, 3, 0, 1},  // red
    {3, 1, 0, 2},  // green
    {1, 2, 0, 3},  // blue
};

}  // namespace

FilmTable_CurveObject::FilmTable_CurveObject(short bits) : CurveObject(bits) {}

// Depths outside 8 to 16 bits return 0 before the base class is reached. The upper bound matches
// FilmTableLutC2HndlC, which turns a value of more than 16 bits into 0, so HandlePoint could not
// place a dragged point at such a depth.
int FilmTable_CurveObject::Init(CGrafPtr port, const Rect* itemRect, short bitDepth) {
  if (bitDepth < 8 || bitDepth > 16) return 0;
  return CurveObject::Init(port, itemRect, bitDepth);
}

// Keeps the caller's pointer rather than a copy, so the data must stay in place for as long as the
// control can draw. Null is accepted: drawPlot then stops after the background and the reference
// drawing.
void FilmTable_CurveObject::SetupCurveData(FTB_CurveData* data) {
  data_ = data;
  DrawAllChannelCurve();
}

// Accepts master to blue. No channel (-1) is refused like any other value out of range, and so is
// a call before SetupCurveData has set the data; a refused call returns -1 and leaves channel and
// drawing as they were.
short FilmTable_CurveObject::SetCurrentChannel(short channel) {
  if (channel < kFTChannelMaster || channel > kFTChannelBlue || !data_) return -1;
  data_->channel = channel;
  DrawAllChannelCurve();
  return channel;
}

void FilmTable_CurveObject::DrawAllChannelCurve() {
  // The film table's curves are drawn as smooth curves through their points.
  if (getCurveMethod() != 1 && getCurveMethod() != 2) setCurveMethod(1);
  refreshCurve();
}

// Loads each channel's points in turn into the one handle list and draws them. The channel being
// edited comes last, so it lies on top and its points are still in the list after the loop.
// drawHandles and the walk in updateCurvesegement depend on that.
void FilmTable_CurveObject::drawPlot() {
  RGBColor erase;
  getCurveEraseColor(&erase);
  RGBBackColor(&erase);
  EraseRect(&offscreenRect());
  RGBColor grey;
  getCurveGrayColor(&grey);
  drawRef(grey);
  if (!data_ || data_->channel < kFTChannelNone || data_->channel > kFTChannelBlue) return;
  const short channel = data_->channel;
  // Channels start at -1, so adding 1 gives the row. Red (1) takes row 2, {2, 3, 0, 1}: green,
  // blue and master are drawn first, then red over them.
  const short* order = kDrawOrder[channel + 1];
  for (int k = 0; k < 4; ++k) {
    const short c = order[k];
    handlesFromArray(ChannelPoints(*data_, c));
    computeColumns();
    // With no channel chosen all four curves get their active colour, as none of them is in front
    // for editing.
    drawCurve(k == 3 || channel == kFTChannelNone ? active_[c] : inactive_[c]);
  }
  if (channel != kFTChannelNone) drawHandles(1);
}

void FilmTable_CurveObject::doNormalCurve(Point where) {
  if (!data_ || data_->channel == kFTChannelNone) return;
  Point pt;
  long left, right;
  // Only a press on a middle handle starts a drag; a press elsewhere on the plot adds no point.
  if (touch_which_handle(where, &pt, &left, &right) != kHandleMiddle) return;
  if (handleNodeTy* node = get_moving_handle(pt)) updateCurvesegement(kHandleMiddle, pt, where, left, right, node);
}

// A null list is skipped and keeps the copy saved before. The drag calls this ahead of each step
// it tries, so GetOldRGBPoint gives back the curves as they were before the latest one.
void FilmTable_CurveObject::SetOldRGBPoint(const UPOINT* master, const UPOINT* red, const UPOINT* green,
                                           const UPOINT* blue) {
  const UPOINT* lists[4] = {master, red, green, blue};
  for (int i = 0; i < 4; ++i)
    if (lists[i]) std::memcpy(saved_[i], lists[i], sizeof saved_[i]);
}

void FilmTable_CurveObject::GetOldRGBPoint(UPOINT* master, UPOINT* red, UPOINT* green, UPOINT* blue) const {
  UPOINT* lists[4] = {master, red, green, blue};
  for (int i = 0; i < 4; ++i)
    if (lists[i]) std::memcpy(lists[i], saved_[i], sizeof saved_[i]);
}

void FilmTable_CurveObject::SetChannelColors(const RGBColor active[4], const RGBColor inactive[4]) {
  std::copy(active, active + 4, active_);
  std::copy(inactive, inactive + 4, inactive_);
}

// ---- The screen's control ---------------------------------------------------------

QFT_CurveScreenCurveControl::QFT_CurveScreenCurveControl(short bits) : FilmTable_CurveObject(bits) {
  const RGBColor active[4] = {{0, 0, 0}, {65535, 0, 0}, {0, 65535, 0}, {0, 0, 65535}};
  const RGBColor grey{32000, 32000, 32000};
  const RGBColor inactive[4] = {grey, grey, grey, grey};
  SetChannelColors(active, inactive);
}

void QFT_CurveScreenCurveControl::ListenToMessage(long message, void* param) {
  if (!param) return;
  // The value is read before the message is looked at, so param must point to an SInt32 for every
  // message, even for the tool messages that don't use it.
  const auto value = SInt16(*static_cast<SInt32*>(param));
  switch (message) {
    case qmsg_SetCurveMethod: setCurveMethod(value); break;
    case qmsg_ArrowTool: setCurrentTool(1); break;
    case qmsg_PaneTool: setCurrentTool(2); break;
    case qmsg_ZoomTool: setCurrentTool(3); break;
    case qmsg_SetGammaValue: setGammaValue(value); break;
    default: break;
  }
}

void QFT_CurveScreenCurveControl::ListenToCommand(long command, void* param) {
  if (!param) return;
  if (command == qcmd_SetValue) {
    auto* setup = static_cast<FTCurveSetup*>(param);
    setCurrentTool(setup->tool);
    setCurveMethod(setup->method);
    setCurveColor(&setup->color);
    // Null points and a gamma of 0 mean that the present ones stay, while tool, method and colour
    // are replaced each time.
    if (setup->points) setCurveHandles(setup->points);
    if (setup->gamma != 0) setGammaValue(setup->gamma);
  } else if (command == qcmd_MoveScreen) {
    const auto* offset = static_cast<const SInt16*>(param);
    Rect r;
    getItemRect(&r);
    // The offset arrives as vertical, then horizontal, but OffsetRect takes horizontal first: {10,
    // -4} moves the rectangle 10 down and 4 left.
    OffsetRect(&r, offset[1], offset[0]);
    setItemRect(&r);
    calibrateOffscreenRect();
  }
}

// Turns a window position into a point on the 16-bit scale. Rows count upwards from plotY, and
// positions off the plot are clamped to its edge. The initialiser gives output first, then input.
// At 8 bits a value of 200 is shifted left by 8 and becomes 51200.
UPOINT QFT_CurveScreenCurveControl::HandlePoint(Point where) {
  const long column = std::clamp<long>(where.h - plotX(), 0, kPlotSpan);
  const long row = std::clamp<long>(plotY() - where.v, 0, kPlotSpan);
  return UPOINT{FilmTableLutC2HndlC(bitDepth(), dispC2LutC(UInt16(row + getOutputOffset()))),
                FilmTableLutC2HndlC(bitDepth(), dispC2LutC(UInt16(column + getInputOffset())))};
}

int QFT_CurveScreenCurveControl::updateCurvesegement(handle_ty, Point, Point where, long, long,
                                                     handleNodeTy* node) {
  FTB_CurveData* data = CurveData();
  // The first and last points have a neighbour on one side only and can't be dragged. This check
  // is also what makes active[index - 1] and active[index + 1] valid below.
  if (!data || !node || !node->previous || !node->next) return 0;
  short index = 0, count = 0;
  for (handleNodeTy* n = firstHandle(); n && count < 192; n = n->next, ++count)
    if (n == node) index = count;
  // The start is where the mouse went down, not the exact place of the handle, so each step is
  // measured from mouse position to mouse position.
  UPOINT start = HandlePoint(where);
  Point tried = where;
  // Starts as not held, so a drag whose steps are all taken sends no message; one goes out at each
  // change between taken and refused.
  SInt32 held = 0;
  while (StillDown()) {
    Point m;
    MouseInWindow(&m);
    MThreadYieldCPU();
    if (EqualPt(m, tried)) continue;
    tried = m;
    UPOINT* active = ChannelPoints(*data, data->channel);
    if (!active) break;
    const UPOINT next = LimitDragPoint(start, HandlePoint(m), active[index - 1].input, active[index + 1].input);
    SetOldRGBPoint(data->master, data->red, data->green, data->blue);
    // Alt-drag is the window manager's on many desktops: Ctrl (the key map's
    // command key) does the same.
    const bool onePoint = IsPressed(kVK_Option) || IsPressed(kVK_Command);
    const bool taken = ApplyFilmTableDragStep(*data, index, count, start, next, onePoint) == 0;
    // After a refused step the start stays at the last point taken, because the lists went back to
    // that state.
    if (taken) start = next;
    // Redrawn after a refused step too: this loads the restored points into the handle list again.
    // It must come before HandlesChanged, which reads its array from that list.
    DrawAllChannelCurve();
    update_mouse_loc(m);
    // A step taken back changes nothing: the note says why, and Save stays
    // as it was.
    if (held != (taken ? 0 : 1)) {
      held = taken ? 0 : 1;
      BroadcastMessage(kFTPointHeldMessage, &held);
    }
    if (taken) HandlesChanged();
  }
  return 1;
}

void QFT_CurveScreenCurveControl::HandlesChanged() {
  UPOINT handles[kMaxCurvePoints] = {};
  handlesToArray(handles);
  BroadcastMessage(qmsg_CurveSetValue, handles);
  BroadcastMessage(kFTSaveEnableMessage, nullptr);
}

void QFT_CurveScreenCurveControl::GammaChanged() {
  SInt32 gamma = getGammaValue();
  BroadcastMessage(qmsg_SetGammaValue, &gamma);
}

void QFT_CurveScreenCurveControl::ZoomLevelChanged() {
  SInt32 zoom = getZoomValue();
  BroadcastMessage(qmsg_SetZoomLevel, &zoom);
}

void QFT_CurveScreenCurveControl::HandleNewInputLimits() {
  UInt16 ticks[2];
  getInputTicks(&ticks[0], &ticks[1]);
  BroadcastMessage(qmsg_CurveSetInputLimits, ticks);
}

void QFT_CurveScreenCurveControl::HandleNewOutputLimits() {
  UInt16 ticks[2];
  getOutputTicks(&ticks[0], &ticks[1]);
  BroadcastMessage(qmsg_CurveSetOutputLimits, ticks);
}

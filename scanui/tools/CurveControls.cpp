// SPDX-License-Identifier: GPL-3.0-or-later
// The curves screen's curve editor and read-outs.
#include <glimmerset/CurveControls.h>

#include <cstdio>

namespace {

// Appends a percent sign to a length-prefixed number.
int WithPercent(int written, unsigned char* text) {
  // A return of 0 from the base conversion or a length byte already at 255 skips the append, since
  // one more step would wrap the length to 0. The caller's buffer needs room for one further byte:
  // "50" with length 2 becomes "50%" with length 3.
  if (!written || text[0] >= 255) return written;
  text[++text[0]] = '%';
  return written;
}

}  // namespace

void CurveScreenCurveControl::ListenToMessage(long message, void* param) {
  // Message values arrive as a pointer to an SInt32 and are narrowed to 16 bits here.
  const auto low16 = [param] { return param ? short(*static_cast<const SInt32*>(param)) : short(0); };
  switch (message) {
    case qmsg_SetCurveMethod: if (param) setCurveMethod(low16()); break;
    case qmsg_ArrowTool: setCurrentTool(1); break;
    case qmsg_PaneTool: setCurrentTool(2); break;
    case qmsg_ZoomTool: setCurrentTool(3); break;
    case qmsg_SetGammaValue: if (param) setGammaValue(low16()); break;
    default: break;
  }
}

void CurveScreenCurveControl::ListenToCommand(long command, void* param) {
  if (!param) return;
  if (command == qcmd_SetValue) {
    auto* setup = static_cast<CurveSetupRecord*>(param);
    setCurrentTool(setup->tool);
    setCurveMethod(setup->method);
    setCurveColor(&setup->colour);
    // Null handles and a gamma of 0 leave the present values in place. The screen sends null
    // handles for the gamma method, so switching to it does not overwrite the points.
    if (setup->handles) setCurveHandles(setup->handles);
    if (setup->gamma) setGammaValue(setup->gamma);
  } else if (command == qcmd_ItemMoved) {
    const Point offset = *static_cast<const Point*>(param);
    Rect r{};
    getItemRect(&r);
    OffsetRect(&r, offset.h, offset.v);
    setItemRect(&r);
    calibrateOffscreenRect();
  }
}

void CurveScreenCurveControl::HandlesChanged() {
  // The array lives on this stack frame, so a listener that wants to keep the points has to copy
  // them, as the screen does with CopyCurveValues.
  UPOINT handles[kMaxCurvePoints]{};
  handlesToArray(handles);
  BroadcastMessage(qmsg_CurveSetValue, handles);
  HandleNewCurvePoint();
}

void CurveScreenCurveControl::GammaChanged() {
  SInt32 gamma = getGammaValue();
  BroadcastMessage(qmsg_SetGammaValue, &gamma);
}

void CurveScreenCurveControl::ZoomLevelChanged() {
  SInt32 zoom = getZoomValue();
  BroadcastMessage(qmsg_SetZoomLevel, &zoom);
}

void CurveScreenCurveControl::HandleNewCurvePoint() {
  CurvePointRecord point{UInt16(getCurrentInput()), UInt16(getCurrentOutput())};
  BroadcastMessage(qmsg_CurvePtNull, &point);
}

void CurveScreenCurveControl::HandleNewInputLimits() {
  CurveLimitsRecord limits{};
  getInputTicks(&limits.low, &limits.high);
  BroadcastMessage(qmsg_CurveSetInputLimits, &limits);
}

void CurveScreenCurveControl::HandleNewOutputLimits() {
  CurveLimitsRecord limits{};
  getOutputTicks(&limits.low, &limits.high);
  BroadcastMessage(qmsg_CurveSetOutputLimits, &limits);
}

template <class Base>
SInt16 CurvePercentage<Base>::ConvertValueToPercentage(unsigned short value) const {
  // Half of max is added before dividing, so the result rounds to the nearest percent: at depth 8,
  // level 128 gives (12800 + 127) / 255 = 50 and level 255 gives 100. A depth of 0 makes max 0,
  // and the test below then avoids the division.
  const SInt32 max = (SInt32(1) << depth_) - 1;
  return max > 0 ? SInt16((SInt32(value) * 100 + max / 2) / max) : 0;
}

template <class Base>
int CurvePercentage<Base>::ValueToText(long value, unsigned char* text) {
  return WithPercent(Base::ValueToText(ConvertValueToPercentage((unsigned short)value), text), text);
}

// The member bodies are in this source file, so the bases in use have to be instantiated here for
// other files to link against them.
template class CurvePercentage<QMsgIntBlankingStaticTextCtrl>;
template class CurvePercentage<QMsgIntStaticTextCtrl>;

void CurveZoomTextControl::ListenToMessage(long message, void* param) {
  if (message == qmsg_SetZoomLevel && param) SetControlValue(param);
  else QMsgIntStaticTextCtrl::ListenToMessage(message, param);
}

int CurveZoomTextControl::ValueToText(long value, unsigned char* text) {
  return WithPercent(QMsgIntStaticTextCtrl::ValueToText(value, text), text);
}

void GammaEditTextControl::ListenToMessage(long message, void* param) {
  if (message != qmsg_SetGammaValue || !param) return QMsgFloatAsIntEditTextCtrl::ListenToMessage(message, param);
  SetControlValue(param);
  SelectAllIfFocus();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The LCH saturation-curve screen: a curve of output over input saturation
// applied within one lightness band, its method and band menus, and the
// read-outs of the level under the mouse.
#include <glimmerset/CurveData.h>
#include <glimmerset/LchScreens.h>
#include <glimmerset/LchUnits.h>
#include <glimmerset/ToolMessages.h>

#include <toolbox/Dialogs.h>
#include <toolbox/Menus.h>
#include <toolbox/Resources.h>

namespace {

// Holds the curve editing shared by the LCH screens and the saturation-curve page built on it. A
// moved handle makes the editor broadcast the whole curve and then the current point; the
// read-outs turn the point into a number, and the screen stores the curve in its SatCurveData and
// sends a copy on. Menu choices go into the record before they are broadcast. A record from
// outside enters through ListenToCommand, which updates the menus and the curve without reporting
// back.
constexpr SInt16 kGammaMethod = 3;
constexpr MenuID kMethodMenuID = 17231, kRangeMenuID = 17233;
constexpr SInt16 kArrowTool = 1;
constexpr SInt16 kGamma100 = 100;
constexpr RGBColor kBlack{0, 0, 0};

// What qmsg_CurvePtNull points to. The editor fills it and the read-out casts back to it, so the
// two must agree on this layout.
struct CurvePoint {
  UInt16 input, output;
};

SInt32 CurveLong(const void* param) { return *static_cast<const SInt32*>(param); }

}  // namespace

// ---- Curve editors ---------------------------------------------------------------------

int LCHSatCurveControl::setCurveMethod(short method) {
  // The gamma method is refused with 0 before the base class is reached, so the curve keeps the
  // method it had.
  return method == kGammaMethod ? 0 : CurveObject::setCurveMethod(method);
}

template <class Editor>
void LCHCurveEditor<Editor>::ListenToMessage(long message, void* param) {
  if (message == qmsg_SetCurveMethod && param) this->setCurveMethod(short(CurveLong(param)));
}

// Takes a whole setup or a move. Null points and a zero gamma mean "leave as it is"; the gradation
// screen uses the former in its gamma method.
template <class Editor>
void LCHCurveEditor<Editor>::ListenToCommand(long command, void* param) {
  if (!param) return;
  if (command == qcmd_SetValue) {
    auto* setup = static_cast<LCHCurveSetup*>(param);
    this->setCurrentTool(setup->tool);
    this->setCurveMethod(setup->method);
    this->setCurveColor(&setup->colour);
    if (setup->points) this->setCurveHandles(setup->points);
    if (setup->gamma) this->setGammaValue(setup->gamma);
  } else if (command == qcmd_ItemMoved) {
    // The offset is a distance, not a new position. The offscreen area is recalibrated last,
    // because it has to follow the rectangle just set.
    const auto* offset = static_cast<const Point*>(param);
    Rect r{};
    this->getItemRect(&r);
    OffsetRect(&r, offset->h, offset->v);
    this->setItemRect(&r);
    this->calibrateOffscreenRect();
  }
}

template <class Editor>
void LCHCurveEditor<Editor>::HandlesChanged() {
  // The array starts zeroed, so slots that handlesToArray doesn't fill go out as zeros. It lives
  // just for the broadcast, and listeners must copy what they keep.
  UPOINT handles[kMaxCurvePoints]{};
  this->handlesToArray(handles);
  this->BroadcastMessage(qmsg_CurveSetValue, handles);
  HandleNewCurvePoint();
}

template <class Editor>
void LCHCurveEditor<Editor>::HandleNewCurvePoint() {
  // Sends the point the editor holds as current, so the read-outs follow a dragged handle as well
  // as any other new point.
  CurvePoint point{UInt16(this->getCurrentInput()), UInt16(this->getCurrentOutput())};
  this->BroadcastMessage(qmsg_CurvePtNull, &point);
}

// The member bodies stand in this source file, so other files can link to them just for the bases
// instantiated here; another base needs its own line.
template class LCHCurveEditor<CurveObject>;
template class LCHCurveEditor<CurveObjectAnchored>;

void LCHSatCurveReadout::ListenToMessage(long message, void* param) {
  if (message != qmsg_CurvePtNull) {
    QMsgBase::ListenToMessage(message, param);
    return;
  }
  if (!param) return;
  const auto* point = static_cast<const CurvePoint*>(param);
  const UInt32 level = output_ ? point->output : point->input;
  // Turns a level of 0 to 255 into 0 to 1000. Adding 127, about half the divisor, rounds to the
  // nearest: level 128 shows 502 rounded and 501 cut, while 255 gives 1000 both ways.
  const SInt32 shown = SInt32((level * 1000 + (rounding_ == kCut ? 0 : 127)) / 255);
  SetControlValue(&shown);
}

// ---- Screen ----------------------------------------------------------------------------

QLCHSatCurveScreen::QLCHSatCurveScreen(DialogRef dialog, short placement) : QScreenBase(dialog, placement) {
  mRecord.curve[0].input = 65535;  // no curve until Init
}

QLCHSatCurveScreen::~QLCHSatCurveScreen() {
  // The screen is taken down before its menus are disposed of, so no menu control is left using a
  // freed menu.
  QScreenBase::Term();
  LCHDisposeMenus({kMethodMenuID, kRangeMenuID});
}

// Takes an item number counted from mItemBase. Callers test the result for null before using it.
QMsgBase* QLCHSatCurveScreen::Object(short item) const {
  return QMsgBase::FromControl(ItemControl(short(mItemBase + item)));
}

int QLCHSatCurveScreen::SetupCurveObject(short item, LCHSatCurveControl* curve, SInt16 method, SInt16 tool,
                                         UPOINT* points, SInt16 gamma) {
  // When the item can't be set up, the curve isn't touched again and the caller counts the
  // failure.
  if (!SetupControlObj(item, curve, 0, 0, 0, nullptr)) return 0;
  RGBColor black = kBlack;
  curve->setCurveColor(&black);
  curve->setCurveMethod(method);
  curve->setCurrentTool(tool);
  curve->setCurveHandles(points);
  curve->setGammaValue(gamma);
  return 1;
}

int QLCHSatCurveScreen::Init(void* record) {
  if (!record) return 0;
  mRecord = *static_cast<const SatCurveData*>(record);
  if (!AppendScreenItems(kItemList, 0)) return 0;

  auto* methodMenu = new QMsgMenu;
  auto* rangeMenu = new QMsgMenu;
  auto* curve = new LCHSatCurveControl;
  auto* input = new LCHSatCurveReadout(false, LCHSatCurveReadout::kRounded);
  auto* output = new LCHSatCurveReadout(true, LCHSatCurveReadout::kRounded);
  // As each failure just adds to the count, all five objects are tried before the screen is given
  // up; the listeners are linked after that test.
  int failures = SetupCurveObject(kCurve, curve, mRecord.method, kArrowTool, mRecord.curve, kGamma100) ? 0 : 1;
  failures += SetupControlObj(kMethodMenu, methodMenu, 0, 0, mRecord.method, nullptr) ? 0 : 1;
  failures += SetupControlObj(kRangeMenu, rangeMenu, 0, 0, RangeToRangeMenuItem(mRecord.range), nullptr) ? 0 : 1;
  failures += SetupControlObj(kInputText, input, 1000, 0, -1, nullptr) ? 0 : 1;
  failures += SetupControlObj(kOutputText, output, 1000, 0, -1, nullptr) ? 0 : 1;
  if (failures) {
    Term();
    return 0;
  }
  curve->AddListener(input);
  curve->AddListener(output);
  curve->AddListener(this);
  // The curve listens to the method menu and so takes a new method directly. The range menu has
  // the screen as its listener, because the band doesn't alter the curve.
  methodMenu->AddListener(curve);
  methodMenu->AddListener(this);
  rangeMenu->AddListener(this);
  SetupScreenForMethod();
  return 1;
}

void QLCHSatCurveScreen::SetupCurveForMethod() {
  // This screen has no gamma setting, so a fixed 100 goes with the record's method and points.
  LCHCurveSetup setup{mRecord.method, kArrowTool, kGamma100, mRecord.curve, kBlack};
  SendCommand(kCurve, qcmd_SetValue, &setup);
}

void QLCHSatCurveScreen::Changed() {
  // The broadcast hands out a copy, which keeps mRecord out of the listeners' reach.
  SatCurveData copy = mRecord;
  BroadcastMessage(qmsg_SatCurveScnSetValue, &copy);
}

int QLCHSatCurveScreen::ItemHit(short item, EventRecord*) {
  if (item == mItemBase + kMethodMenu) {
    SInt32 value = GetControlValue(ItemControl(item));
    // Choosing the current method again does nothing. Otherwise the record is set first, as both
    // setup calls read it, and the broadcast brings the change back to ListenToMessage, which
    // reports it.
    if (value != mRecord.method) {
      mRecord.method = SInt16(value);
      SetupScreenForMethod();
      SetupCurveForMethod();
      if (QMsgBase* menu = Object(kMethodMenu)) menu->BroadcastMessage(qmsg_SetCurveMethod, &value);
    }
  } else if (item == mItemBase + kRangeMenu) {
    SInt32 range = RangeMenuItemToRange(GetControlValue(ItemControl(item)));
    if (range != mRecord.range) {
      // The band must be stored here: the screen's qmsg_SetValue case reports the record without
      // reading the value sent.
      mRecord.range = SInt16(range);
      if (QMsgBase* menu = Object(kRangeMenu)) menu->BroadcastMessage(qmsg_SetValue, &range);
    }
  }
  return 0;
}

void QLCHSatCurveScreen::Idle() { IdleControls(GetDialogWindow(mDialog)); }

void QLCHSatCurveScreen::ListenToMessage(long message, void* param) {
  if (!param) return;
  switch (message) {
    case qmsg_CurveSetValue:
      CopyCurveValues(static_cast<const UPOINT*>(param), mRecord.curve);
      Changed();
      break;
    case qmsg_SetCurveMethod:
      mRecord.method = SInt16(CurveLong(param));
      Changed();
      break;
    case qmsg_SetValue:
      Changed();
      break;
    default:
      break;
  }
}

void QLCHSatCurveScreen::ListenToCommand(long command, void* param) {
  if (!param) return;
  if (command == qcmd_SetValue) {
    const SatCurveData before = mRecord;
    mRecord = *static_cast<const SatCurveData*>(param);
    // The menus are sent a value just when theirs changed, but the curve is set every time, since
    // its points may differ under the same method.
    if (mRecord.method != before.method) {
      SInt32 method = mRecord.method;
      SendCommand(kMethodMenu, qcmd_SetValue, &method);
    }
    SetupCurveForMethod();
    if (mRecord.range != before.range) {
      // The record's band and the menu's item number are different counts, so the value is
      // converted here and back again in ItemHit.
      SInt32 item = RangeToRangeMenuItem(mRecord.range);
      SendCommand(kRangeMenu, qcmd_SetValue, &item);
    }
  } else if (command == qcmd_MoveScreen) {
    Point offset = *static_cast<const Point*>(param);
    OffsetScreenItems(short(mItemBase + 1), CountDITL(mDialog), offset.h, offset.v);
    SendCommand(kCurve, qcmd_ItemMoved, &offset);
  }
}

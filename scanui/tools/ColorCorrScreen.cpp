// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-correction screen: the wheel and its fields, the saturation,
// the mode, the picker's colour arithmetic and the record with the job.
#include <glimmerset/ColorCorrScreen.h>

#include <glimmerset/ToolDialog.h>

#include <servicore/UISB.h>

#include <utilkit/KeyFilters.h>

#include <toolbox/Controls.h>
#include <toolbox/Resources.h>

#include <algorithm>

namespace colorcorr {

// Edits a colour correction held as radius, angle, saturation and mode. The wheel trades radius
// and angle with two fields, a slider trades saturation with a third, and the screen listens to
// them all, stores what they send in mRecord and broadcasts a copy. While the picker is on, a
// colour reading is turned into radius and angle and loaded into the same controls. Message and
// command values travel as untyped pointers, so sender and receiver must agree on the type behind
// each one. The last functions convert the record to and from the job block.
SInt32 ColorCorrLong(const void* param) { return *static_cast<const SInt32*>(param); }
// The cast is unchecked: use it only for messages and commands that carry a pair, after testing
// the pointer for null.
const ColorCorrRadiusAngle& ColorCorrPair(const void* param) { return *static_cast<const ColorCorrRadiusAngle*>(param); }

bool IsMinus(const SInt16* charCode) { return charCode && *charCode == '-'; }

ControlKeyFilterResult KeyFilterProcRadius(ControlRef control, SInt16* keyCode, SInt16* charCode,
                                           EventModifiers* modifiers) {
  // The radius runs from 0 to 1000, so a minus is refused before the other filters are asked.
  if (IsMinus(charCode) || LimitTo15Characters(control, keyCode, charCode, modifiers) == kControlKeyFilterBlockKey)
    return kControlKeyFilterBlockKey;
  return BasicDecimalNumberFilter(control, keyCode, charCode, modifiers);
}

ControlKeyFilterResult KeyFilterProcAngle(ControlRef control, SInt16* keyCode, SInt16* charCode,
                                          EventModifiers* modifiers) {
  // The angle has no negative values either, but unlike the radius it goes through the
  // whole-number filter.
  if (IsMinus(charCode) || LimitTo15Characters(control, keyCode, charCode, modifiers) == kControlKeyFilterBlockKey)
    return kControlKeyFilterBlockKey;
  return BasicNumericFilter(control, keyCode, charCode, modifiers);
}

ControlKeyFilterResult KeyFilterProcSat(ControlRef control, SInt16* keyCode, SInt16* charCode,
                                        EventModifiers* modifiers) {
  // No test for a minus here, since saturation goes down to -100.
  if (LimitTo15Characters(control, keyCode, charCode, modifiers) == kControlKeyFilterBlockKey)
    return kControlKeyFilterBlockKey;
  return BasicNumericFilter(control, keyCode, charCode, modifiers);
}

// While the slider is dragged its object tells the field and the screen.
void ColorCorrSaturationIndicatorProc(ControlRef control, ControlPartCode) {
  if (QMsgBase* object = QMsgBase::FromControl(control)) {
    SInt32 value = GetControlValue(control);
    object->BroadcastMessage(qmsg_ColorCorrSat, &value);
  }
}

}  // namespace colorcorr

using namespace colorcorr;

// ---- Controls ----------------------------------------------------------------------------------

int ColorCorrWheelControl::SetRadiusAngle(short radius, short angle) {
  // The pair is kept here as well as in the base wheel, so that a later change of one half can be
  // joined with the exact other half.
  radius_ = radius;
  angle_ = angle;
  return QClrCorrWheelControl::SetRadiusAngle(radius, angle);
}

int ColorCorrWheelControl::GetRadiusAngle(short* radius, short* angle) {
  // Answers from the kept pair, not from the base wheel; either pointer may be null.
  if (radius) *radius = radius_;
  if (angle) *angle = angle_;
  return 1;
}

void ColorCorrWheelControl::HandleRadiusAngleChange() {
  short radius = 0, angle = 0;
  // The qualified call is needed: the wheel's new position is known to the base class, while this
  // class's own GetRadiusAngle would return the pair from before the change.
  QClrCorrWheelControl::GetRadiusAngle(&radius, &angle);
  SetRadiusAngle(radius, angle);
  ColorCorrRadiusAngle pair{radius, angle};
  // The pair lives on the stack, so listeners must copy what they need during the call.
  BroadcastMessage(qmsg_ColorCorrRadAngle, &pair);
}

void ColorCorrWheelControl::ListenToMessage(long message, void* param) {
  if (!param) return;
  switch (message) {
    // A field sends only its own half, and the other comes from the kept pair: with 400 and 90
    // kept, a radius message of 500 sets 500 and 90. Nothing is broadcast from this handler, so
    // the value does not bounce back to the field.
    case qmsg_ColorCorrRadius: SetRadiusAngle(SInt16(ColorCorrLong(param)), angle_); break;
    case qmsg_ColorCorrAngle: SetRadiusAngle(radius_, SInt16(ColorCorrLong(param))); break;
    case qmsg_SetValue: SetRadiusAngle(ColorCorrPair(param).radius, ColorCorrPair(param).angle); break;
    default: break;
  }
}

void ColorCorrWheelControl::ListenToCommand(long command, void* param) {
  if (!param) return;
  if (command == qcmd_SetValue) {
    SetRadiusAngle(ColorCorrPair(param).radius, ColorCorrPair(param).angle);
  } else if (command == qcmd_ItemMoved) {
    const Point* offset = static_cast<const Point*>(param);
    OffsetColorWheel(offset->h, offset->v);
  }
}

void ColorCorrRadiusEditControl::ListenToMessage(long message, void* param) {
  if ((message != qmsg_ColorCorrRadAngle && message != qmsg_ColorCorrRadius) || !param) {
    QMsgFloatAsIntEditTextCtrl::ListenToMessage(message, param);
    return;
  }
  // The message decides what param points to: the wheel sends a pair, a field or other sender a
  // single SInt32. Reading one as the other would give a wrong number.
  SInt32 radius = message == qmsg_ColorCorrRadAngle ? ColorCorrPair(param).radius : SInt16(ColorCorrLong(param));
  SetControlValue(&radius);
  SelectAllIfFocus();
}

void ColorCorrAngleEditControl::ListenToMessage(long message, void* param) {
  // Messages about the radius alone, and messages without a value, are left to the base class.
  if ((message != qmsg_ColorCorrRadAngle && message != qmsg_ColorCorrAngle) || !param) {
    QMsgIntEditTextCtrl::ListenToMessage(message, param);
    return;
  }
  SInt32 angle = message == qmsg_ColorCorrRadAngle ? ColorCorrPair(param).angle : SInt16(ColorCorrLong(param));
  SetControlValue(&angle);
  SelectAllIfFocus();
}

// ---- Picker arithmetic -------------------------------------------------------------------------

void QColorCorrScreen::RGB2HSV(UInt16 r, UInt16 g, UInt16 b, double* hue, double* saturation, double* lightness) {
  // The channels are expected on a scale of 0 to 255, so deeper values must be reduced by the
  // caller.
  const double R = float(r) / 255.0f, G = float(g) / 255.0f, B = float(b) / 255.0f;
  const double max = std::max({R, G, B}), min = std::min({R, G, B});
  const double l = (max + min) / 2;
  double h = 0, s = 0;
  // For a grey the maximum equals the minimum; hue and saturation stay 0 and the divisions by zero
  // are avoided.
  if (max != min) {
    const double delta = max - min;
    // This is saturation relative to lightness. For 200, 100, 100 the lightness is about 0.588, so
    // the second form applies: 0.392 / 0.824, about 0.476.
    s = l <= 0.5 ? delta / (max + min) : delta / (2 - max - min);
    // The strongest channel picks the third of the circle, starting at 0, 2 or 4 sixths; the
    // difference of the other two shifts the hue by up to one sixth either way.
    if (R == max) h = (G - B) / delta;
    else if (G == max) h = 2 + (B - R) / delta;
    else h = 4 + (R - G) / delta;
    h *= 60;
    // A red with more blue than green comes out negative: 255, 0, 64 gives about -15.06, which
    // becomes 344.94.
    if (h < 0) h += 360;
  }
  if (hue) *hue = h;
  if (saturation) *saturation = s;
  if (lightness) *lightness = l;
}

int QColorCorrScreen::RGBToRadiusAngle(UInt16 r, UInt16 g, UInt16 b, SInt16 depth, SInt16, SInt16* radius,
                                       SInt16* angle) {
  if (!radius || !angle) return 0;
  // Brings deeper readings down to 8 bits by dropping low bits: 4095 at depth 12 is shifted by 4
  // and 65535 at depth 16 by 8, both giving 255.
  if (depth > 8) {
    r = UInt16(r >> (depth - 8));
    g = UInt16(g >> (depth - 8));
    b = UInt16(b >> (depth - 8));
  }
  double hue = 0, saturation = 0;
  RGB2HSV(r, g, b, &hue, &saturation, nullptr);
  *radius = SInt16(saturation * 1000 + 0.5);
  // The hue is cut to whole degrees while the saturation above is rounded to thousandths: 255, 0,
  // 64 gives angle 344 and radius 1000.
  SInt32 a = SInt32(hue);
  if (a > 360) a %= 360;
  // A hue that rounds up to a whole turn is the wheel's 0: the angle stays in range.
  *angle = SInt16(a == 360 ? 0 : a);
  return 1;
}

// ---- Screen ------------------------------------------------------------------------------------

QColorCorrScreen::QColorCorrScreen(DialogRef dialog, short placement) : QScreenBase(dialog, placement) {
  mErrorNumber = kToolFieldRangeErr;
  // The icons are registered under these codes here, before Init binds the same codes to the
  // picker.
  RegisterPickerIcons({{"AIC_Tools_ColorCastUp.icns", FourCC("cco1")},
                       {"AIC_Tools_ColorCastDown.icns", FourCC("cco2")}});
}

QColorCorrScreen::~QColorCorrScreen() {
  // The controls are taken down before the menu is disposed of, and the menu leaves the menu list
  // before its memory goes, so neither is left pointing at a freed menu.
  QScreenBase::Term();
  if (MenuRef menu = GetMenuHandle(kItemList)) {
    DeleteMenu(kItemList);
    DisposeMenu(menu);
  }
}

int QColorCorrScreen::SetupColorWheelObject(short item, ColorCorrWheelControl* wheel, SInt16 radius,
                                            SInt16 angle) {
  ControlRef control = ItemControl(short(mItemBase + item));
  if (!control || !wheel) {
    // This method takes over the wheel: on failure it is deleted here, and the caller must not use
    // it again.
    delete wheel;
    return 0;
  }
  if (!wheel->LinkControl(control) || !wheel->Init(control, item, radius, angle)) {
    // Clears the control's reference before the delete, so that a later FromControl on this
    // control cannot return the dead object.
    SetControlReference(control, 0);
    delete wheel;
    return 0;
  }
  // Goes through the derived setter to fill the wheel's kept pair as well; the field messages rely
  // on it.
  wheel->SetRadiusAngle(radius, angle);
  return 1;
}

int QColorCorrScreen::Init(void* record) {
  if (!record) return 0;
  mRecord = *static_cast<const ColorCorrData*>(record);
  // Item 18 is looked up without mItemBase, so it is the dialog's own and not one of this
  // screen's. It may have no object, hence the test before the listener is added.
  QMsgBase* thumbnails = QMsgBase::FromControl(ItemControl(18));
  if (!AppendScreenItems(kItemList, kLastItem)) return 0;
  auto* menu = new QMsgMenu;
  auto* wheel = new ColorCorrWheelControl(kWheelPicture);
  auto* radius = new ColorCorrRadiusEditControl;
  auto* angle = new ColorCorrAngleEditControl;
  auto* saturation = new ColorCorrSaturationEditControl;
  auto* slider = new ColorCorrSaturationIndicator;
  auto* picker = new QMsgCheckBox;
  // The setups all run before failures is tested, so no new object is left without its setup call.
  int failures = SetupColorWheelObject(kWheel, wheel, mRecord.radius, mRecord.angle) ? 0 : 1;
  failures += SetupControlObj(kModeMenu, menu, 0, 0, ModeToModeMenuItem(mRecord.mode), nullptr) ? 0 : 1;
  failures += SetupControlEditTextObj(kRadiusField, radius, 1000, 0, mRecord.radius, KeyFilterProcRadius) ? 0 : 1;
  // The limit of 359 agrees with RGBToRadiusAngle, which turns 360 into 0.
  failures += SetupControlEditTextObj(kAngleField, angle, 359, 0, mRecord.angle, KeyFilterProcAngle) ? 0 : 1;
  failures += SetupControlEditTextObj(kSaturationField, saturation, 100, -100, mRecord.saturation,
                                      KeyFilterProcSat) ? 0 : 1;
  failures += SetupControlObj(kPicker, picker, 0, 0, 0, nullptr) ? 0 : 1;
  failures += SetupControlObj(kSaturationSlider, slider, 100, -100, mRecord.saturation,
                              ColorCorrSaturationIndicatorProc) ? 0 : 1;
  if (failures) {
    Term();
    return 0;
  }
  // The casts give the list one element type; without them the three different pointer types would
  // not compile.
  for (LListener* l : {static_cast<LListener*>(radius), static_cast<LListener*>(angle),
                       static_cast<LListener*>(this)})
    wheel->AddListener(l);
  menu->AddListener(this);
  radius->AddListener(wheel);
  radius->AddListener(this);
  angle->AddListener(wheel);
  angle->AddListener(this);
  // Slider and saturation field follow each other; the wheel is not linked to them, as it carries
  // no saturation.
  saturation->AddListener(slider);
  saturation->AddListener(this);
  slider->AddListener(saturation);
  slider->AddListener(this);
  picker->AddListener(this);
  if (thumbnails) thumbnails->AddListener(this);
  if (WindowRef window = GetDialogWindow(mDialog)) GetKeyboardFocus(window, &mFocusControl);
  PlacePicker();
  BindPickerIcons(kPicker, FourCC("cco1"), FourCC("cco2"));
  ShowPickerIcons();
  return 1;
}

// The picker's right edge on the dialog's item 7's, its bottom 8 pixels
// above that item's bottom.
void QColorCorrScreen::PlacePicker() { PlaceInAreaCorner(kPicker); }

void QColorCorrScreen::SetColorCorrectionControls() {
  ColorCorrRadiusAngle pair{mRecord.radius, mRecord.angle};
  SendCommand(kWheel, qcmd_SetValue, &pair);
  // The record holds 16-bit values but the fields' command reads 32 bits, so widened copies are
  // sent rather than addresses inside mRecord.
  SInt32 angle = mRecord.angle, radius = mRecord.radius, saturation = mRecord.saturation;
  SendCommand(kAngleField, qcmd_SetValue, &angle);
  SendCommand(kRadiusField, qcmd_SetValue, &radius);
  SendCommand(kSaturationField, qcmd_SetValue, &saturation);
  if (ControlRef slider = ItemControl(short(mItemBase + kSaturationSlider)))
    SetControlValue(slider, mRecord.saturation);
}

void QColorCorrScreen::Report() {
  ColorCorrData copy = mRecord;
  BroadcastMessage(qmsg_ColorCorrScnSetValue, &copy);
}

int QColorCorrScreen::ItemHit(short dialogItem, EventRecord*) {
  const short item = short(dialogItem - mItemBase);
  ControlRef control = ItemControl(dialogItem);
  QMsgBase* object = QMsgBase::FromControl(control);
  switch (item) {
    case kAngleField:
    case kRadiusField:
    case kSaturationField: LeaveFocusedField(control); break;
    case kPicker: {
      if (!object) break;
      // The new state is the opposite of the one shown, so a click turns the picker on when off
      // and off when on.
      SInt32 value = GetControlValue(control) ? 0 : 1;
      SendCommand(kPicker, qcmd_SetValue, &value);
      // The screen hears this itself and sets mActivePicker there, so the button and the dropper
      // state change together.
      object->BroadcastMessage(qmsg_NeutralizeDropper, &value);
      break;
    }
    case kModeMenu: {
      SInt32 mode = ModeMenuItemToMode(SInt16(GetControlValue(control)));
      // The pop-up already shows the new choice; picking the current mode again sends nothing.
      if (mode != mRecord.mode && object) {
        // Stored before the broadcast, because the screen's handler for this message only reports
        // mRecord and does not read the value sent.
        mRecord.mode = SInt16(mode);
        object->BroadcastMessage(qmsg_ColorCorrMode, &mode);
      }
      break;
    }
    default: break;
  }
  return 0;
}

int QColorCorrScreen::KeyPress(EventRecord* event) { return KeyToFocusedField(event); }

void QColorCorrScreen::Idle() { IdleControls(GetDialogWindow(mDialog)); }

int QColorCorrScreen::UpdateEditTextObject(QMsgIntEditTextCtrl* object) {
  if (!object || !CheckEditTextControl(object, nullptr, nullptr)) return 0;
  SInt32 value = 0;
  if (!object->GetControlValue(&value)) return 1;
  switch (object->GetControlItemNum()) {
    case kRadiusField:
      mRecord.radius = SInt16(value);
      // Reaches the wheel, which redraws its position with the kept angle, and this screen, whose
      // handler then reports the record.
      object->BroadcastMessage(qmsg_ColorCorrRadius, &value);
      break;
    case kAngleField:
      mRecord.angle = SInt16(value);
      object->BroadcastMessage(qmsg_ColorCorrAngle, &value);
      break;
    case kSaturationField:
      mRecord.saturation = SInt16(value);
      object->BroadcastMessage(qmsg_ColorCorrSat, &value);
      break;
    default: break;
  }
  return 1;
}

void QColorCorrScreen::ListenToMessage(long message, void* param) {
  switch (message) {
    case qmsg_ColorCorrRadAngle:
      if (!param) return;
      mRecord.radius = ColorCorrPair(param).radius;
      mRecord.angle = ColorCorrPair(param).angle;
      break;
    case qmsg_ColorCorrRadius:
    case qmsg_ColorCorrAngle:
    case qmsg_ColorCorrSat:
      if (!param) return;
      (message == qmsg_ColorCorrRadius ? mRecord.radius
       : message == qmsg_ColorCorrAngle ? mRecord.angle
                                        : mRecord.saturation) = SInt16(ColorCorrLong(param));
      break;
    case qmsg_ColorCorrMode: break;
    case qmsg_NeutralizeDropper:
      // A null or zero value switches the picker off.
      mActivePicker = param && ColorCorrLong(param) ? kPicker : 0;
      BroadcastMessage(qmsg_ColorCorrNeutralizeDropper, param);
      // Returns without Report, since the record has not changed; the dropper message has its own
      // broadcast.
      return;
    case qmsg_ShowThumbnail: PlacePicker(); return;
    default: return;
  }
  Report();
}

void QColorCorrScreen::ListenToCommand(long command, void* param) {
  if (!param) return;
  switch (command) {
    case qcmd_SetValue: {
      const SInt16 before = mRecord.mode;
      mRecord = *static_cast<const ColorCorrData*>(param);
      // The old mode is saved before the record is replaced, so the menu is set only when the mode
      // really differs.
      if (mRecord.mode != before) {
        SInt32 item = ModeToModeMenuItem(mRecord.mode);
        SendCommand(kModeMenu, qcmd_SetValue, &item);
      }
      SetColorCorrectionControls();
      break;
    }
    case qcmd_MoveScreen: {
      Point offset = *static_cast<const Point*>(param);
      OffsetScreenItems(short(mItemBase + 1), CountDITL(mDialog), offset.h, offset.v);
      // The wheel is told the same offset separately, because it shifts its own drawing through
      // OffsetColorWheel besides the control moved above.
      SendCommand(kWheel, qcmd_ItemMoved, &offset);
      break;
    }
    case qcmd_SetDropperValue: {
      const auto& r = *static_cast<const AICMainDlg::DropperReading*>(param);
      // Readings count only while this screen's picker is on, with three channels of 8 to 16 bits,
      // the range the shift in RGBToRadiusAngle is made for.
      if (r.channels != 3 || r.kind != 1 || mActivePicker != kPicker || r.depth < 8 || r.depth > 16) break;
      RGBToRadiusAngle(r.values[0], r.values[1], r.values[2], r.depth, mRecord.mode, &mRecord.radius,
                       &mRecord.angle);
      SetColorCorrectionControls();
      // Unlike qcmd_SetValue, this changes the record from within the screen, so the listeners
      // have to be told.
      Report();
      break;
    }
    case qcmd_CheckEditTextItem: CheckFocusedFieldForOK(param); break;
    default: break;
  }
}

// ---- Settings ----------------------------------------------------------------------------------

SInt16 SettingBlocks2ColorCorrScreenData(const UISB* job, const UIPB* params, ColorCorrData* d) {
  if (!job || !params || !d) return 0;
  d->mode = job->s16(uisb::kColorCorrectionMode);
  // Scales 0..65535 to 0..1000, with half the divisor added for rounding: 32768 gives 500. The
  // product needs 32 bits, reaching about 65.6 million.
  d->radius = SInt16((UInt32(job->u16(uisb::kRadius)) * 1000 + 32767) / 65535);
  d->angle = job->s16(uisb::kAngle);
  d->saturation = job->s16(uisb::kSaturation);
  return 1;
}

SInt16 ColorCorrScreenData2SettingBlocks(const ColorCorrData* d, UISB* job, UIPB* params) {
  if (!job || !params || !d) return 0;
  job->setS16(uisb::kColorCorrectionMode, d->mode);
  // The reverse scaling: 500 is stored as 32768 and reads back as 500. Clamping comes first, since
  // a negative radius would turn into a huge unsigned number.
  job->set16(uisb::kRadius, UInt16((UInt32(std::clamp<SInt16>(d->radius, 0, 1000)) * 65535 + 500) / 1000));
  job->setS16(uisb::kAngle, d->angle);
  job->setS16(uisb::kSaturation, d->saturation);
  return 1;
}

void AICRegisterColorCorrScreen() {
  // Both callbacks treat the record as ColorCorrData, so sizeof must name that type too.
  AICRegisterScreenClass(AICScreenClass{
      kAICColorCorrScreen, (1u << 3) | (1u << 4) | (1u << 7),  // the RGB jobs, as the tool menu offers it
      [](DialogRef dialog, short placement, AICMainDlg*) -> QScreenBase* {
        return new QColorCorrScreen(dialog, placement);
      },
      sizeof(ColorCorrData),
      [](void* record, UISB* job, UIPB* params, AICMainDlg*) -> SInt16 {
        return SettingBlocks2ColorCorrScreenData(job, params, static_cast<ColorCorrData*>(record));
      },
      [](void* record, UISB* job, UIPB* params, AICMainDlg*) -> SInt16 {
        return ColorCorrScreenData2SettingBlocks(static_cast<const ColorCorrData*>(record), job, params);
      },
      0});
}

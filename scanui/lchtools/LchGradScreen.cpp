// SPDX-License-Identifier: GPL-3.0-or-later
// The LCH gradation screen: the curve and its method, the gamma, the
// saturation range with its droppers, and the automatic button.
#include <glimmerset/LchGradScreen.h>

#include <glimmerset/CurveData.h>
#include <glimmerset/ToolScreenClass.h>
#include <glimmerset/ToolMessages.h>

#include <utilkit/KeyFilters.h>

#include <toolbox/Resources.h>

#include <algorithm>

namespace lchgrad {

// Runs the LCH gradation page of the tool dialog, with one GradationsData record as the state
// behind its controls. Init copies the record in, attaches objects to the items and links those
// objects as listeners. A user's change goes out as a message from its control; the screen stores
// it in the record and passes a copy on with Report. Values from outside come the other way
// through ListenToCommand, which replaces the record and refreshes the controls. A dropper sample
// takes a third path, ApplyPick, which changes the record first and the controls after it.
constexpr SInt16 kGradArrowTool = 1;
constexpr short kGradGapPixels = 2;
// The ends of the saturation range lie between 0 and kGradTop. kGradPickRoom is the least distance
// ApplyPick leaves between them, even where the indicators' gap is smaller.
constexpr SInt16 kGradPickRoom = 5, kGradTop = 1000;
constexpr SInt16 kLCHSampleFormat = 9;
constexpr MenuID kGradMethodMenuID = 17211;
constexpr RGBColor kGradBlack{0, 0, 0};

// The pointer must lead to a full SInt32 and must not be null, so param is tested before the call
// and a sender widens its SInt16 field first.
SInt32 GradLong(const void* param) { return *static_cast<const SInt32*>(param); }

ControlKeyFilterResult GradKeyFilter(ControlRef control, SInt16* keyCode, SInt16* charCode,
                                     EventModifiers* modifiers) {
  // Length is tested first: a key blocked here never gets as far as the number filter.
  if (LimitTo15Characters(control, keyCode, charCode, modifiers) == kControlKeyFilterBlockKey)
    return kControlKeyFilterBlockKey;
  return BasicDecimalNumberFilter(control, keyCode, charCode, modifiers);
}

}  // namespace lchgrad

using namespace lchgrad;

const WBMessages kLCHSatRangeMessages{qmsg_SetSatLoValue, qmsg_SetSatHiValue, 0};

// ---- Controls ----------------------------------------------------------------------------------

void LCHGradCurveControl::ListenToMessage(long message, void* param) {
  // A gamma typed in the field arrives here, since Init makes the curve a listener of that field.
  // The rest, a gamma message without a value included, goes to the shared editor, which acts on a
  // new curve method.
  if (message == qmsg_SetGammaValue && param) setGammaValue(short(GradLong(param)));
  else LCHCurveEditor::ListenToMessage(message, param);
}

void LCHGradCurveControl::GammaChanged() {
  // Listeners get the address of this local, so they have to read the value during the broadcast
  // and not keep the pointer.
  SInt32 gamma = getGammaValue();
  BroadcastMessage(qmsg_SetGammaValue, &gamma);
}

void LCHGradGammaEditTextControl::ListenToMessage(long message, void* param) {
  if (message != qmsg_SetGammaValue || !param) {
    QMsgFloatAsIntEditTextCtrl::ListenToMessage(message, param);
    return;
  }
  // The selection comes after the new value is in, so that it covers the new text and not the old.
  SetControlValue(param);
  SelectAllIfFocus();
}

// ---- Screen ------------------------------------------------------------------------------------

QLCHGradScreen::QLCHGradScreen(DialogRef dialog, short placement) : QPointPairScreen(dialog, placement) {
  mErrorNumber = kLchFieldRangeErr;
  // Init binds the icons to the droppers by these codes, gmi1 and gmi2 to the low one, gma1 and
  // gma2 to the high one, so a code changed here must change there too.
  RegisterPickerIcons({{"AIC_Tools_DRangeMaxUp.icns", FourCC("gmi1")},
                       {"AIC_Tools_DRangeMaxDown.icns", FourCC("gmi2")},
                       {"AIC_Tools_DRangeMinUp.icns", FourCC("gma1")},
                       {"AIC_Tools_DRangeMinDown.icns", FourCC("gma2")}});
  mRecord.gamma = 100;
  mRecord.curve[0].input = 65535;  // no curve until Init
  mRecord.saturationLow = 200;
  mRecord.saturationHigh = 800;
}

QLCHGradScreen::~QLCHGradScreen() {
  // A failed Init has already called Term, so it has to stand a second run. The menus go after it,
  // once the screen's items are done with.
  Term();
  LCHDisposeMenus({kGradMethodMenuID});
}

void QLCHGradScreen::Term() {
  QPointPairScreen::Term();  // the indicators go with their item before their icons
  DisposeIcons();
}

void QLCHGradScreenGray::SetUpForImageType() {
  // The items are hidden, not left out: Init has set up their objects before it calls this, so the
  // range still passes through the record and its controls unseen.
  for (short item : {kRangeBox, kIndicators, kRangeCaption, kLowField, kHighField, kLowDropper, kHighDropper})
    if (ControlRef control = ItemControl(short(mItemBase + item))) HideControl(control);
}

void QLCHGradScreen::SetupScreenForMethod() {
  // Reads mRecord.method, so the record must hold the new method before this runs. An item without
  // a control is skipped.
  for (short item : {kGammaCaption, kGammaField})
    if (ControlRef control = ItemControl(short(mItemBase + item)))
      mRecord.method == kGammaMethod ? ShowControl(control) : HideControl(control);
}

// The editor keeps its own handles in the gamma method.
void QLCHGradScreen::SetupCurveForMethod() {
  // Null points tell the editor to leave its handles alone. The gamma goes along in every method;
  // a gamma of 0 would leave the editor's own in place.
  LCHCurveSetup setup{mRecord.method, kGradArrowTool, mRecord.gamma,
                      mRecord.method == kGammaMethod ? nullptr : mRecord.curve, kGradBlack};
  SendCommand(kCurve, qcmd_SetValue, &setup);
}

// Returns 1 when the screen stands and 0 when it doesn't. The order matters: items before objects,
// the indicators before the fields that need their gap, and the listeners once every object has
// succeeded.
int QLCHGradScreen::Init(void* data) {
  if (!data) return 0;
  mRecord = *static_cast<const GradationsData*>(data);
  // 18 counts from the start of the dialog, not from mItemBase like the screen's own items.
  // Finding no object there is no failure; the screen then just doesn't listen to it.
  QMsgBase* thumbnails = QMsgBase::FromControl(ItemControl(18));
  if (!AppendScreenItems(kItemList, kLastItem)) return 0;
  const GradationsData& r = mRecord;
  // Failures are counted instead of returned one by one, so each object is tried and a single test
  // further down decides on Term.
  int failures = 0;
  auto* curve = new LCHGradCurveControl;
  if (SetupControlObj(kCurve, curve, 0, 0, 0, nullptr)) {
    RGBColor black = kGradBlack;
    curve->setCurveColor(&black);
    curve->setCurveMethod(r.method);
    curve->setCurrentTool(kGradArrowTool);
    // The cast is sound because r is a const view of mRecord, which isn't const itself.
    curve->setCurveHandles(const_cast<UPOINT*>(r.curve));
    curve->setGammaValue(r.gamma);
  } else {
    curve = nullptr;
    ++failures;
  }
  auto* menu = new QMsgMenu;
  auto* gamma = new LCHGradGammaEditTextControl;
  auto* input = new LCHSatCurveReadout(false, LCHSatCurveReadout::kCut);
  auto* output = new LCHSatCurveReadout(true, LCHSatCurveReadout::kCut);
  auto* box = new QMsgCheckBox;
  failures += SetupControlObj(kMethodMenu, menu, 0, 0, r.method, nullptr) ? 0 : 1;
  // The upper limit is passed before the lower: gamma runs from 1 to 1000. The range fields below
  // use the same order.
  failures += SetupControlEditTextObj(kGammaField, gamma, 1000, 1, r.gamma, GradKeyFilter) ? 0 : 1;
  failures += SetupControlObj(kInputText, input, 1000, 0, -1, nullptr) ? 0 : 1;
  failures += SetupControlObj(kOutputText, output, 1000, 0, -1, nullptr) ? 0 : 1;
  failures += SetupControlObj(kRangeBox, box, 0, 0, (r.flags & 1) ? 1 : 0, nullptr) ? 0 : 1;
  auto* indicators = new LCHGradSaturationIndicators;
  const short pairItem = short(mItemBase + kIndicators);
  ControlRef pairControl = ItemControl(pairItem);
  // The icons must be loaded before the indicators' Init, which is handed both of them; the chain
  // keeps that order and stops at the first step that fails.
  if (pairControl && ReplaceIcons(kLowIcon, kHighIcon, nullptr) && indicators->LinkControl(pairControl) &&
      indicators->Init(pairControl, pairItem, lowIcon_, highIcon_, kGradGapPixels, 0, 255)) {
    indicators->SetControlItemNum(kIndicators);
    WBIndicatorData pair{r.saturationLow, r.saturationHigh, lowIcon_, highIcon_};
    indicators->ListenToCommand(qcmd_SetValue, &pair);
    // The gap between the two ends in the range's own units. The limits of both fields and
    // ApplyPick use it, so it is fetched before the fields are set up.
    mGap = indicators->GetUserUnitInterval();
  } else {
    // The reference is cleared before the object is deleted, so the control can't be left pointing
    // at freed memory.
    if (pairControl) SetControlReference(pairControl, 0);
    delete indicators;
    indicators = nullptr;
    ++failures;
  }
  auto* low = new LCHSatRangeLoTextControl;
  auto* high = new LCHSatRangeHiTextControl;
  // Each field's limit stands one gap from the other end. With a range of 200 to 800 and a gap of
  // 10, the low field takes 0 to 790 and the high field 210 to 1000.
  failures += SetupControlEditTextObj(kLowField, low, r.saturationHigh - mGap, 0, r.saturationLow, GradKeyFilter) ? 0 : 1;
  failures += SetupControlEditTextObj(kHighField, high, kGradTop, r.saturationLow + mGap, r.saturationHigh,
                                      GradKeyFilter) ? 0 : 1;
  auto* automatic = new QMsgButton;
  auto* lowDropper = new QMsgCheckBox;
  auto* highDropper = new QMsgCheckBox;
  failures += SetupControlObj(kAutoButton, automatic, 0, 0, 0, nullptr) ? 0 : 1;
  failures += SetupControlObj(kLowDropper, lowDropper, 0, 0, 0, nullptr) ? 0 : 1;
  failures += SetupControlObj(kHighDropper, highDropper, 0, 0, 0, nullptr) ? 0 : 1;
  // No listener is linked yet at this point, so Term has no links of this Init to undo.
  if (failures) {
    Term();
    return 0;
  }
  for (LListener* l : {static_cast<LListener*>(input), static_cast<LListener*>(output),
                       static_cast<LListener*>(gamma), static_cast<LListener*>(this)})
    curve->AddListener(l);
  // The curve and the gamma field listen to each other, so a gamma changed in either one shows in
  // both.
  gamma->AddListener(curve);
  gamma->AddListener(this);
  menu->AddListener(curve);
  menu->AddListener(this);
  // The indicators and the two fields each listen to the other two but not to themselves, so a
  // change reaches the rest without returning to its sender. The screen hears all three and keeps
  // the record.
  for (LListener* l : {static_cast<LListener*>(low), static_cast<LListener*>(high), static_cast<LListener*>(this)})
    indicators->AddListener(l);
  for (LListener* l : {static_cast<LListener*>(indicators), static_cast<LListener*>(high), static_cast<LListener*>(this)})
    low->AddListener(l);
  for (LListener* l : {static_cast<LListener*>(indicators), static_cast<LListener*>(low), static_cast<LListener*>(this)})
    high->AddListener(l);
  for (QMsgBase* object : {static_cast<QMsgBase*>(box), static_cast<QMsgBase*>(automatic),
                           static_cast<QMsgBase*>(lowDropper), static_cast<QMsgBase*>(highDropper)})
    object->AddListener(this);
  if (thumbnails) thumbnails->AddListener(this);
  SetUpForImageType();
  SetupScreenForMethod();
  if (WindowRef window = GetDialogWindow(mDialog)) GetKeyboardFocus(window, &mFocusControl);
  PlacePickers(kLowDropper);
  BindPickerIcons(kLowDropper, FourCC("gmi1"), FourCC("gmi2"));
  BindPickerIcons(kHighDropper, FourCC("gma1"), FourCC("gma2"));
  ShowPickerIcons();
  return 1;
}

void QLCHGradScreen::Report() {
  // Listeners get a copy, so nothing written through the pointer reaches mRecord.
  GradationsData copy = mRecord;
  BroadcastMessage(qmsg_GradScnSetValue, &copy);
}

int QLCHGradScreen::ItemHit(short dialogItem, EventRecord*) {
  const short item = short(dialogItem - mItemBase);
  ControlRef control = ItemControl(dialogItem);
  QMsgBase* object = QMsgBase::FromControl(control);
  switch (item) {
    case kLowField:
    case kHighField:
    case kGammaField: LeaveFocusedField(control); break;
    case kMethodMenu: {
      SInt32 method = GetControlValue(control);
      if (method == mRecord.method || !object) break;
      // The record takes the method before the two setup calls, which read it there. The broadcast
      // then reaches the curve and this screen, whose ListenToMessage makes the report.
      mRecord.method = SInt16(method);
      SetupScreenForMethod();
      SetupCurveForMethod();
      object->BroadcastMessage(qmsg_SetCurveMethod, &method);
      break;
    }
    case kRangeBox:
    case kLowDropper:
    case kHighDropper: {
      if (!object) break;
      // The control still holds its state from before the click, so the new value is the opposite
      // one. The control is set to it before the listeners are told.
      SInt32 value = GetControlValue(control) ? 0 : 1;
      SendCommand(item, qcmd_SetValue, &value);
      object->BroadcastMessage(item == kRangeBox ? qmsg_SetSatRange
                               : item == kLowDropper ? qmsg_SatLoDropper
                                                     : qmsg_SatHiDropper,
                               &value);
      break;
    }
    case kAutoButton:
      if (object) object->BroadcastMessage(qmsg_AutoClicked, nullptr);
      break;
    default: break;
  }
  return 0;
}

void QLCHGradScreen::Idle() { IdleControls(GetDialogWindow(mDialog)); }

int QLCHGradScreen::UpdateEditTextObject(QMsgIntEditTextCtrl* object) {
  if (!object || !CheckEditTextControl(object, nullptr, nullptr)) return 0;
  SInt32 value = 0;
  // A field that passed the check but yields no value still counts as accepted; it just sends
  // nothing.
  if (!object->GetControlValue(&value)) return 1;
  switch (object->GetControlItemNum()) {
    case kGammaField:
      // The editor follows the field as a listener of its message.
      object->BroadcastMessage(qmsg_SetGammaValue, &value);
      break;
    case kLowField: object->BroadcastMessage(qmsg_SetSatLoValue, &value); break;
    case kHighField: object->BroadcastMessage(qmsg_SetSatHiValue, &value); break;
    default: break;
  }
  return 1;
}

// Value messages go into mRecord and on to Report. Dropper and automatic clicks aren't part of the
// record and are sent on under the screen's own messages.
void QLCHGradScreen::ListenToMessage(long message, void* param) {
  switch (message) {
    case qmsg_CurveSetValue:
      if (!param) return;
      // The points must be copied, because the editor's array is gone once its broadcast returns.
      CopyCurveValues(static_cast<const UPOINT*>(param), mRecord.curve);
      Report();
      break;
    case qmsg_SetCurveMethod:
    case qmsg_SetGammaValue:
    case qmsg_SetSatLoValue:
    case qmsg_SetSatHiValue: {
      if (!param) return;
      // The conditional below can be assigned to because its four fields share one type; a field
      // of another type would break it.
      const SInt16 value = SInt16(GradLong(param));
      (message == qmsg_SetCurveMethod ? mRecord.method
       : message == qmsg_SetGammaValue ? mRecord.gamma
       : message == qmsg_SetSatLoValue ? mRecord.saturationLow
                                       : mRecord.saturationHigh) = value;
      Report();
      break;
    }
    case qmsg_SetSatRange:
      if (!param) return;
      // Bit 0 alone changes: flags of 6 become 7 when the range is switched on and 6 again when it
      // is switched off.
      mRecord.flags = (GradLong(param) & 1) ? (mRecord.flags | 1) : (mRecord.flags & ~UInt32(1));
      Report();
      break;
    case qmsg_SatLoDropper:
    case qmsg_SatHiDropper: {
      const bool low = message == qmsg_SatLoDropper;
      SwitchPickerOfPair(low ? kLowDropper : kHighDropper, low ? kHighDropper : kLowDropper, param);
      BroadcastMessage(low ? qmsg_GradSatLoDropper : qmsg_GradSatHiDropper, param);
      break;
    }
    case qmsg_AutoClicked: BroadcastMessage(qmsg_GradAutoClicked, nullptr); break;
    case qmsg_SetValue: Report(); break;
    case qmsg_ShowThumbnail: PlacePickers(kLowDropper); break;
    default: break;
  }
}

// The range's controls after a change of its ends: the indicators, then
// each field whose end moved, and every field's limit a gap from the other end.
void QLCHGradScreen::SetRangeControls(SInt16 lowBefore, SInt16 highBefore) {
  WBIndicatorData pair{mRecord.saturationLow, mRecord.saturationHigh, lowIcon_, highIcon_};
  SendCommand(kIndicators, qcmd_SetValue, &pair);
  SInt32 lowTop = mRecord.saturationHigh - mGap, highBottom = mRecord.saturationLow + mGap;
  if (QMsgBase* field = QMsgBase::FromControl(ItemControl(short(mItemBase + kLowField))))
    field->SetMinMaxValues(&lowTop, nullptr);
  if (QMsgBase* field = QMsgBase::FromControl(ItemControl(short(mItemBase + kHighField))))
    field->SetMinMaxValues(nullptr, &highBottom);
  SInt32 low = mRecord.saturationLow, high = mRecord.saturationHigh;
  // Both fields show the record again when neither end moved (a reload
  // puts back what was typed); otherwise the ends that moved.
  const bool same = low == lowBefore && high == highBefore;
  if (same || low != lowBefore) SendCommand(kLowField, qcmd_SetValue, &low);
  if (same || high != highBefore) SendCommand(kHighField, qcmd_SetValue, &high);
}

// The chroma of an LCH sample sets the active dropper's end of the range,
// the other end kept at least the range's gap away.
void QLCHGradScreen::ApplyPick(const void* param) {
  const auto& s = *static_cast<const AICDropperReading*>(param);
  // values[1] is read below, so at least two channels are needed. The depth bounds keep max
  // between 255 and 65535.
  if (s.channels < 2 || s.kind != kLCHSampleFormat || s.depth < 8 || s.depth > 16) return;
  if (mActivePicker != kLowDropper && mActivePicker != kHighDropper) return;
  const UInt32 max = (1u << s.depth) - 1;
  // Scales to 0 to 1000, rounding to the nearest: an 8-bit 128 gives (128000 + 127) / 255 = 502.
  SInt16 v = SInt16((UInt32(s.values[1]) * 1000 + max / 2) / max);
  const SInt16 room = std::max<SInt16>(kGradPickRoom, mGap);
  const SInt16 low = mRecord.saturationLow, high = mRecord.saturationHigh;
  if (mActivePicker == kLowDropper) {
    // The low end stops short of the top so that the high one fits above it. With a room of 5, a
    // pick of 1000 becomes 995 with the high end at 1000; in a range of 200 to 300, a pick of 502
    // gives 502 to 507.
    v = std::min<SInt16>(v, SInt16(kGradTop - room));
    if (mRecord.saturationHigh < v + room) mRecord.saturationHigh = SInt16(v + room);
    mRecord.saturationLow = v;
  } else {
    // The mirror case: with a room of 5, a pick of 3 is raised to 5 and a low end of 200 drops to
    // 0.
    v = std::max<SInt16>(v, room);
    if (v - room < mRecord.saturationLow) mRecord.saturationLow = SInt16(v - room);
    mRecord.saturationHigh = v;
  }
  // A pick that moves neither end is dropped here, so it causes no refresh and no report.
  if (mRecord.saturationLow == low && mRecord.saturationHigh == high) return;
  SetRangeControls(low, high);
  Report();
}

void QLCHGradScreen::ListenToCommand(long command, void* param) {
  if (!param) return;
  switch (command) {
    case qcmd_SetValue: {
      // The old record is kept to tell what changed: the menu and the range box are sent a value
      // just when theirs may differ. Report isn't called, since the new values came from outside.
      const GradationsData before = mRecord;
      mRecord = *static_cast<const GradationsData*>(param);
      if (mRecord.method != before.method) {
        SInt32 method = mRecord.method;
        SendCommand(kMethodMenu, qcmd_SetValue, &method);
        SetupScreenForMethod();
      }
      SetupCurveForMethod();
      SInt32 gamma = mRecord.gamma;
      SendCommand(kGammaField, qcmd_SetValue, &gamma);
      if (mRecord.flags != before.flags) {
        SInt32 on = mRecord.flags & 1;
        SendCommand(kRangeBox, qcmd_SetValue, &on);
      }
      SetRangeControls(before.saturationLow, before.saturationHigh);
      break;
    }
    case qcmd_MoveScreen: {
      Point offset = *static_cast<const Point*>(param);
      // Moves the items from the screen's first to the dialog's last. The curve is told separately
      // because its editor keeps a rectangle and an offscreen area of its own.
      OffsetScreenItems(short(mItemBase + 1), CountDITL(mDialog), offset.h, offset.v);
      SendCommand(kCurve, qcmd_ItemMoved, &offset);
      break;
    }
    case qcmd_SetDropperValue: ApplyPick(param); break;
    case qcmd_CheckEditTextItem: CheckFocusedFieldForOK(param); break;
    default: break;
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The LCH colour-cast screen: the cast's lightness, chroma and hue typed,
// dragged on the a/b pane or beside the lightness bar, or picked with the
// dialog's dropper; its mode and the automatic button.
#include <glimmerset/LchScreens.h>
#include <glimmerset/ToolScreenClass.h>
#include <glimmerset/ToolMessages.h>

#include <pixelmill/LabLch.h>

#include <utilkit/KeyFilters.h>

#include <toolbox/Endian.h>
#include <toolbox/Resources.h>

#include <vector>

namespace {

constexpr short kDepth = 8;
constexpr UInt32 kMax8 = 255;
constexpr short kDropperPicker = QLCHColorCastScreen::kDropper;
constexpr short kDropperMargin = 8;
constexpr SInt16 kFormatLab = 8, kFormatLCH = 9;
constexpr MenuID kModeMenuID = 17221;
constexpr short kThumbnailSwitchItem = 18, kScreenAreaItem = 7;

SInt32 Long(const void* param) { return *static_cast<const SInt32*>(param); }
// Reads the full 32 bits before narrowing, so a sender must point param at an SInt32; the address
// of a UInt16 would be read past its end.
UInt16 Low16(const void* param) { return UInt16(Long(param)); }

// Lightness, chroma and hue as three 16-bit values.
struct Triple {
  UInt16 lightness, chroma, hue;
};

// Record units to 8-bit levels and back.
UInt16 ToLevel(UInt32 value, UInt32 scale) { return UInt16((value * kMax8 + scale / 2) / scale); }
// Both directions round to nearest, but the trip is not exact: 500 on a scale of 1000 becomes
// level 128, which comes back as 502. A value that must stay exact has to be kept in record units
// beside its level.
UInt16 FromLevel(UInt32 level, UInt32 scale) { return UInt16((level * scale + kMax8 / 2) / kMax8); }

ControlKeyFilterResult FieldKeyFilter(ControlRef control, SInt16* keyCode, SInt16* charCode, EventModifiers* modifiers) {
  const ControlKeyFilterResult length = LimitTo15Characters(control, keyCode, charCode, modifiers);
  return length == kControlKeyFilterBlockKey ? length : BasicDecimalNumberFilter(control, keyCode, charCode, modifiers);
}

}  // namespace

// The lightness indicator's icon: a small dark arrow pointing at the bar,
// its left column transparent where the point narrows.
struct QLCHColorCastScreen::IndicatorIcon {
  static constexpr short kW = 9, kH = 11;
  // The pixels are one flat grey; the mask alone gives the arrow its shape. Each mask row takes 2
  // bytes because 9 columns do not fit in one.
  IndicatorIcon() : pixels(size_t(kW) * kH, be::Swap32(0x00303030u)), mask(size_t(kH) * 2, 0) {
    for (short row = 0; row < kH; ++row) {
      // Row 5 reaches 10, which covers all 9 columns; row 1 reaches 2, giving columns 7 and 8;
      // rows 0 and 10 reach 0 and stay empty. The point is thus at the left.
      const short reach = short(kW - std::abs(row - kH / 2) * 2 + 1);  // narrower towards the ends
      UInt16 bits = 0;
      for (short col = 0; col < kW; ++col)
        if (col >= kW - reach) bits = UInt16(bits | (0x8000u >> col));
      // The top bit is the leftmost pixel, and the high byte is stored first whatever the
      // machine's byte order. Row 1 has bits 0x0180, stored as 0x01, 0x80.
      mask[size_t(row) * 2] = UInt8(bits >> 8);
      mask[size_t(row) * 2 + 1] = UInt8(bits);
    }
    icon.iconPMap = PixMap{};
    icon.iconPMap.baseAddr = reinterpret_cast<Ptr>(pixels.data());
    icon.iconPMap.rowBytes = SInt16(0x8000 | (kW * 4));
    icon.iconPMap.bounds = Rect{0, 0, kH, kW};
    icon.iconPMap.pixelType = RGBDirect;
    icon.iconPMap.pixelSize = 32;
    icon.iconPMap.cmpCount = 3;
    icon.iconPMap.cmpSize = 8;
    icon.iconPMap.pixelFormat = k32ARGBPixelFormat;
    icon.iconMask = BitMap{reinterpret_cast<Ptr>(mask.data()), 2, Rect{0, 0, kH, kW}};
    // icon points into the two vectors and pointer points at icon, so an IndicatorIcon must not be
    // copied or moved, nor its vectors resized, while in use.
    pointer = &icon;
  }
  std::vector<UInt32> pixels;
  std::vector<UInt8> mask;
  CIcon icon{};
  CIcon* pointer = nullptr;
};

// ---- Levels ------------------------------------------------------------------------------

LCHLevels LCHLevels::FromRecord(UInt16 lightness, UInt16 chroma, UInt16 hue) {
  // Lightness and chroma run to 1000 in the record, hue to 3600; the same limits are given to the
  // edit fields in the screen's Init and must change together.
  return LCHLevels{ToLevel(lightness, 1000), ToLevel(chroma, 1000), ToLevel(hue, 3600)};
}

bool LCHLevels::ToLab(UInt16* L, UInt16* a, UInt16* b) const {
  // a and b come out as 0 to 255 levels with neutral at 128; a false result means the conversion
  // failed and the outputs are not to be used.
  return LCH_PixelLCH2Lab(kDepth, nullptr, l, c, h, L, a, b) == 1;
}

// ---- Pane, bar, indicator, fields -----------------------------------------------------------

int LCHColorCastControl::Init(ControlRef control, short item, QLabConverter* converter, UInt16 lightness,
                              UInt16 chroma, UInt16 hue) {
  levels_ = LCHLevels::FromRecord(lightness, chroma, hue);
  // Kept in record units beside the rounded level, so that HandleABChange can send it back
  // unchanged.
  lightness_ = lightness;
  UInt16 L = 0, a = 0, b = 0;
  if (!levels_.ToLab(&L, &a, &b)) return 0;
  // The pane takes a and b centred on 0, hence the 128 taken off: level 128 is 0 and level 100 is
  // -28.
  return QColorCastPane::Init(control, item, converter, short(L), short(a - 128), short(b - 128));
}

void LCHColorCastControl::Show() {
  UInt16 L = 0, a = 0, b = 0;
  if (!levels_.ToLab(&L, &a, &b)) return;
  SetL(short(L), true);
  SetCurrentAB(short(a - 128), short(b - 128), true);
}

void LCHColorCastControl::ListenToMessage(long message, void* param) {
  if (!param) return;
  if (message == qmsg_CCLightness) {
    lightness_ = Low16(param);
    levels_.l = ToLevel(lightness_, 1000);
  } else if (message == qmsg_CCChroma) {
    levels_.c = ToLevel(Low16(param), 1000);
  } else if (message == qmsg_CCHue) {
    levels_.h = ToLevel(Low16(param), 3600);
  } else {
    return;
  }
  Show();
}

void LCHColorCastControl::ListenToCommand(long command, void* param) {
  if (command != qcmd_SetValue || !param) return;
  const auto* t = static_cast<const Triple*>(param);
  levels_ = LCHLevels::FromRecord(t->lightness, t->chroma, t->hue);
  lightness_ = t->lightness;
  Show();
}

void LCHColorCastControl::HandleABChange() {
  short a = 0, b = 0;
  GetCurrentAB(&a, &b);
  UInt16 l = 0, c = 0, h = 0;
  // The mark is turned into LCH at the pane's current lightness level, its a and b put back on the
  // 0 to 255 scale. If the conversion fails, the levels stay and nothing is sent.
  if (LCH_PixelLab2LCH(kDepth, nullptr, UInt16(GetL()), UInt16(a + 128), UInt16(b + 128), &l, &c, &h) != 1) return;
  // The lightness stays the record's, unrounded: only chroma and hue
  // follow the mark.
  levels_.c = c;
  levels_.h = h;
  // Chroma and hue come from 8-bit levels, so a drag moves them in steps of about 4 in 1000 and 14
  // in 3600.
  Triple t{lightness_, FromLevel(c, 1000), FromLevel(h, 3600)};
  BroadcastMessage(qmsg_CCColorCast, &t);
}

int LCHGradientBar::Init(ControlRef control, short item, QLabConverter* converter, UInt16 lightness, UInt16 chroma,
                         UInt16 hue) {
  levels_ = LCHLevels::FromRecord(lightness, chroma, hue);
  UInt16 L = 0, a = 0, b = 0;
  if (!levels_.ToLab(&L, &a, &b)) return 0;
  // L is not used: the bar needs just a and b. They are passed as plain levels here and in Show,
  // without the pane's shift by 128.
  return QVGradientIndicator::Init(control, item, converter, short(a), short(b), 0, 100, 0);
}

void LCHGradientBar::Show() {
  UInt16 L = 0, a = 0, b = 0;
  if (!levels_.ToLab(&L, &a, &b)) return;
  SetBackgroundAB(short(a), short(b));
  Draw(0);
}

void LCHGradientBar::Draw(short part) {
  // The base draws first so that the black frame lies on top of it. The lines stop at right - 1
  // and bottom - 1 because the pen marks the pixel below and to the right of its point.
  QVGradientIndicator::Draw(part);
  Rect r{};
  if (!Bounds(&r)) return;
  RGBColor black{0, 0, 0};
  RGBForeColor(&black);
  MoveTo(r.left, r.top);
  LineTo(r.left, short(r.bottom - 1));
  LineTo(short(r.right - 1), short(r.bottom - 1));
  LineTo(short(r.right - 1), r.top);
  LineTo(r.left, r.top);
}

void LCHGradientBar::ListenToMessage(long message, void* param) {
  if (!param) return;
  if (message == qmsg_CCChroma) {
    levels_.c = ToLevel(Low16(param), 1000);
  } else if (message == qmsg_CCHue) {
    levels_.h = ToLevel(Low16(param), 3600);
  } else if (message == qmsg_CCColorCast) {
    const auto* t = static_cast<const Triple*>(param);
    levels_ = LCHLevels::FromRecord(t->lightness, t->chroma, t->hue);
  } else if (message != qmsg_CCLightness) {
    // A lightness message passes this test and redraws the bar with its levels unchanged; a
    // message of any other kind ends here.
    return;
  }
  Show();
}

void LCHGradientBar::ListenToCommand(long command, void* param) {
  if (command == qcmd_SetValue) ListenToMessage(qmsg_CCColorCast, param);
}

void LCHGradientBarIndicator::HandleIndicatorMoving() {
  SInt32 value = GetIndicatorValue();
  BroadcastMessage(qmsg_CCLightness, &value);
}

void LCHGradientBarIndicator::ListenToMessage(long message, void* param) {
  // The indicator and the lightness field listen to each other. Both handlers just take over the
  // value; a broadcast in answer from here could pass back and forth without end.
  if ((message == qmsg_SetValue || message == qmsg_CCLightness) && param) SetIndicatorValue(short(Low16(param)), 1);
}

void LCHGradientBarIndicator::ListenToCommand(long command, void* param) {
  if (command == qcmd_SetValue && param) SetIndicatorValue(short(Long(param)), 1);
}

void LCHColorCastEditControl::ListenToMessage(long message, void* param) {
  if (!param) {
    QMsgBase::ListenToMessage(message, param);
    return;
  }
  SInt32 value = 0;
  // A drag on the pane leaves the lightness alone, so the lightness field passes this message on
  // to the base instead of taking a value from it.
  if (message == qmsg_CCColorCast && quantity_ != kLightness) {
    const auto* t = static_cast<const Triple*>(param);
    value = quantity_ == kChroma ? t->chroma : t->hue;
  } else if ((message == qmsg_CCLightness && quantity_ == kLightness) ||
             (message == qmsg_CCChroma && quantity_ == kChroma) || (message == qmsg_CCHue && quantity_ == kHue)) {
    value = Low16(param);
  } else {
    QMsgBase::ListenToMessage(message, param);
    return;
  }
  SetControlValue(&value);
  SelectAllIfFocus();
}

// ---- Screen ------------------------------------------------------------------------------

QLCHColorCastScreen::QLCHColorCastScreen(DialogRef dialog, short placement) : QScreenBase(dialog, placement) {
  mErrorNumber = kLchFieldRangeErr;
  RegisterPickerIcons({{"AIC_Tools_ColorCastUp.icns", FourCC("cca1")},
                       {"AIC_Tools_ColorCastDown.icns", FourCC("cca2")}});
}

QLCHColorCastScreen::~QLCHColorCastScreen() {
  QLCHColorCastScreen::Term();
  LCHDisposeMenus({kModeMenuID});
}

QMsgBase* QLCHColorCastScreen::Object(short item) const {
  return QMsgBase::FromControl(ItemControl(short(mItemBase + item)));
}

void QLCHColorCastScreen::Term() {
  // The switch belongs to the dialog, not to this screen's items, so it can outlive the screen and
  // must stop pointing at it.
  if (mThumbnailSwitch) mThumbnailSwitch->RemoveListener(this);
  mThumbnailSwitch = nullptr;
  QScreenBase::Term();  // the indicator goes with its item before its icon
  mActivePicker = 0;
  delete mIcon;
  mIcon = nullptr;
}

int QLCHColorCastScreen::Init(void* record) {
  if (!record) return 0;
  mRecord = *static_cast<const LCHColorCastData*>(record);
  mThumbnailSwitch = QMsgBase::FromControl(ItemControl(kThumbnailSwitchItem));
  if (!AppendScreenItems(kItemList, 0)) return 0;

  auto* menu = new QMsgMenu;
  auto* pane = new LCHColorCastControl;
  auto* lightness = new LCHColorCastLightnessEditControl;
  auto* chroma = new LCHColorCastChromaEditControl;
  auto* hue = new LCHColorCastHueEditControl;
  auto* bar = new LCHGradientBar;
  auto* indicator = new LCHGradientBarIndicator;
  auto* dropper = new QMsgCheckBox;
  auto* automatic = new QMsgButton;
  mIcon = new IndicatorIcon;

  int failures = 0;
  // The drawn controls are linked as the base links the others (deleted
  // with their items), then set up by their own Init.
  auto bindDrawn = [&](short item, QMsgBase* object, auto&& init) {
    ControlRef control = ItemControl(short(mItemBase + item));
    if (!control) {
      // No control will own the object, so it is deleted here. Its pointer is then stale, and the
      // failure count stops Init before the listeners are joined.
      delete object;
      ++failures;
      return;
    }
    // Linked before init, so that an object whose init fails is still deleted with its control.
    object->LinkControl(control);
    if (!init(control)) ++failures;
  };
  bindDrawn(kPane, pane, [&](ControlRef c) {
    return pane->Init(c, kPane, mRecord.converter, mRecord.lightness, mRecord.chroma, mRecord.hue) == 1;
  });
  failures += SetupControlObj(kModeMenu, menu, 0, 0, ModeToModeMenuItem(mRecord.mode), nullptr) ? 0 : 1;
  failures += SetupControlEditTextObj(kLightnessField, lightness, 1000, 0, mRecord.lightness, FieldKeyFilter) == 1 ? 0 : 1;
  failures += SetupControlEditTextObj(kChromaField, chroma, 1000, 0, mRecord.chroma, FieldKeyFilter) == 1 ? 0 : 1;
  failures += SetupControlEditTextObj(kHueField, hue, 3600, 0, mRecord.hue, FieldKeyFilter) == 1 ? 0 : 1;
  bindDrawn(kBar, bar, [&](ControlRef c) {
    return bar->Init(c, kBar, mRecord.converter, mRecord.lightness, mRecord.chroma, mRecord.hue) == 1;
  });
  failures += SetupControlObj(kDropper, dropper, 1, 0, 0, nullptr) ? 0 : 1;
  bindDrawn(kIndicator, indicator, [&](ControlRef c) {
    // The indicator gets the address of pointer, so the icon looks like a handle; mIcon has to
    // outlive the indicator, as Term arranges.
    return indicator->Init(c, kIndicator, mIcon->pointer ? &mIcon->pointer : nullptr, 0, 1000,
                           short(mRecord.lightness)) == 1;
  });
  failures += SetupControlObj(kAutomatic, automatic, 0, 0, 0, nullptr) ? 0 : 1;
  if (failures) {
    Term();
    return 0;
  }

  // These links carry a change from the control that made it to those that show it, and to the
  // screen, which updates the record. The lightness field is left out here because a drag on the
  // pane keeps the lightness.
  pane->AddListener(chroma);
  pane->AddListener(hue);
  pane->AddListener(bar);
  pane->AddListener(this);
  menu->AddListener(this);
  lightness->AddListener(indicator);
  lightness->AddListener(pane);
  lightness->AddListener(this);
  chroma->AddListener(pane);
  chroma->AddListener(bar);
  chroma->AddListener(this);
  hue->AddListener(pane);
  hue->AddListener(bar);
  hue->AddListener(this);
  indicator->AddListener(pane);
  indicator->AddListener(bar);
  indicator->AddListener(lightness);
  indicator->AddListener(this);
  dropper->AddListener(this);
  automatic->AddListener(this);
  if (mThumbnailSwitch) mThumbnailSwitch->AddListener(this);

  GetKeyboardFocus(GetDialogWindow(mDialog), &mFocusControl);
  PlaceDropper();
  BindPickerIcons(kDropper, FourCC("cca1"), FourCC("cca2"));
  ShowPickerIcons();
  return 1;
}

// The dropper button at the bottom right of the screens' area.
void QLCHColorCastScreen::PlaceDropper() {
  ControlRef button = ItemControl(short(mItemBase + kDropper));
  DialogItemType type = 0;
  Handle handle = nullptr;
  Rect area{}, box{};
  GetDialogItem(mDialog, kScreenAreaItem, &type, &handle, &area);
  GetDialogItem(mDialog, short(mItemBase + kDropper), &type, &handle, &box);
  if (!button) return;
  // With the area's right and bottom at 500 and 400 and the box's at 480 and 380, the button moves
  // 20 right and 12 down. A second call then finds both offsets 0, so this may run as often as
  // needed.
  const short dh = short(area.right - box.right);
  const short dv = short(area.bottom - kDropperMargin - box.bottom);
  if (dh || dv) OffsetDialogItems(mDialog, short(mItemBase + kDropper), short(mItemBase + kDropper), dh, dv);
}

void QLCHColorCastScreen::Changed() {
  // Listeners get a copy, so one that writes through the pointer cannot alter mRecord; the copy
  // lives just as long as the broadcast.
  LCHColorCastData copy = mRecord;
  BroadcastMessage(qmsg_ColorCastScnSetValue, &copy);
}

void QLCHColorCastScreen::SetAutomaticActive() {
  ControlRef button = ItemControl(short(mItemBase + kAutomatic));
  if (!button) return;
  if (mRecord.mode == 0) ActivateControl(button);
  else DeactivateControl(button);
  Draw1Control(button);
}

void QLCHColorCastScreen::SetColorCastControls() {
  Triple t{mRecord.lightness, mRecord.chroma, mRecord.hue};
  SInt32 lightness = mRecord.lightness, chroma = mRecord.chroma, hue = mRecord.hue;
  // The pane and the bar read a Triple, while the indicator reads an SInt32, so each payload must
  // fit its receiver. Changed is not called here; a caller that needs to report the values does so
  // itself.
  SendCommand(kPane, qcmd_SetValue, &t);
  SendCommand(kLightnessField, qcmd_SetValue, &lightness);
  SendCommand(kChromaField, qcmd_SetValue, &chroma);
  SendCommand(kHueField, qcmd_SetValue, &hue);
  SendCommand(kBar, qcmd_SetValue, &t);
  SendCommand(kIndicator, qcmd_SetValue, &lightness);
  SetAutomaticActive();
}

int QLCHColorCastScreen::UpdateEditTextObject(QMsgIntEditTextCtrl* field) {
  // A field that fails its check leaves the record as it was, and nothing is sent.
  if (!field || !CheckEditTextControl(field, nullptr, nullptr)) return 0;
  SInt32 value = 0;
  if (!field->GetControlValue(&value)) return 0;
  const short item = short(field->GetControlItemNum());
  long message = 0;
  if (item == kLightnessField) {
    mRecord.lightness = UInt16(value);
    message = qmsg_CCLightness;
  } else if (item == kChromaField) {
    mRecord.chroma = UInt16(value);
    message = qmsg_CCChroma;
  } else if (item == kHueField) {
    mRecord.hue = UInt16(value);
    message = qmsg_CCHue;
  } else {
    return 0;
  }
  // The field's listeners include the screen, whose ListenToMessage stores the value again and
  // calls Changed; calling it here too would report the edit twice.
  field->BroadcastMessage(message, &value);
  return 1;
}

int QLCHColorCastScreen::ItemHit(short item, EventRecord*) {
  const short k = short(item - mItemBase);
  ControlRef control = ItemControl(item);
  switch (k) {
    case kModeMenu: {
      SInt32 mode = ModeMenuItemToMode(SInt16(GetControlValue(control)));
      if (mode != mRecord.mode) {
        // Stored before the broadcast, because the screen's answer to qmsg_CCMode reads
        // mRecord.mode and not the payload. Choosing the current mode again sends nothing.
        mRecord.mode = SInt16(mode);
        if (QMsgBase* menu = Object(kModeMenu)) menu->BroadcastMessage(qmsg_CCMode, &mode);
      }
      break;
    }
    case kLightnessField: case kChromaField: case kHueField:
      LeaveFocusedField(control);
      break;
    case kDropper: {
      SInt32 on = GetControlValue(control) ? 0 : 1;
      SetControlValue(control, SInt16(on));
      // Sent through the button so that the screen hears it as a listener and sets mActivePicker,
      // which decides whether a dropper reading is accepted.
      if (QMsgBase* button = Object(kDropper)) button->BroadcastMessage(qmsg_NeutralizeDropper, &on);
      break;
    }
    case kAutomatic:
      if (QMsgBase* button = Object(kAutomatic)) button->BroadcastMessage(qmsg_AutoClicked, nullptr);
      break;
    default:
      break;
  }
  return 0;
}

int QLCHColorCastScreen::KeyPress(EventRecord* event) { return KeyToFocusedField(event); }

void QLCHColorCastScreen::Idle() { IdleControls(GetDialogWindow(mDialog)); }

void QLCHColorCastScreen::ListenToMessage(long message, void* param) {
  switch (message) {
    case qmsg_CCMode:
      SetAutomaticActive();
      Changed();
      return;
    case qmsg_CCColorCast:
      if (!param) return;
      mRecord.lightness = static_cast<const Triple*>(param)->lightness;
      mRecord.chroma = static_cast<const Triple*>(param)->chroma;
      mRecord.hue = static_cast<const Triple*>(param)->hue;
      Changed();
      return;
    case qmsg_CCLightness: case qmsg_CCChroma: case qmsg_CCHue: {
      if (!param) return;
      UInt16& field = message == qmsg_CCLightness ? mRecord.lightness
                      : message == qmsg_CCChroma  ? mRecord.chroma
                                                  : mRecord.hue;
      field = Low16(param);
      Changed();
      return;
    }
    case qmsg_NeutralizeDropper: {
      const bool on = param && Long(param) != 0;
      mActivePicker = on ? kDropperPicker : 0;
      SInt32 value = on ? 1 : 0;
      BroadcastMessage(qmsg_LCHCCNeutralizeDropper, &value);
      return;
    }
    case qmsg_AutoClicked:
      BroadcastMessage(qmsg_LCHColorCastAutoClicked, nullptr);
      return;
    case qmsg_ShowThumbnail:
      PlaceDropper();
      return;
    default:
      return;
  }
}

void QLCHColorCastScreen::ListenToCommand(long command, void* param) {
  if (!param) return;
  switch (command) {
    case qcmd_SetValue: {
      // Saved before the record is overwritten: the old mode tells whether the menu needs a
      // command, and the old converter fills in for a missing one.
      const SInt16 before = mRecord.mode;
      QLabConverter* converter = mRecord.converter;
      mRecord = *static_cast<const LCHColorCastData*>(param);
      if (!mRecord.converter) mRecord.converter = converter;
      if (mRecord.mode != before) {
        SInt32 item = ModeToModeMenuItem(mRecord.mode);
        SendCommand(kModeMenu, qcmd_SetValue, &item);
      }
      // Values set from outside are shown but not reported back, so there is no call to Changed.
      SetColorCastControls();
      return;
    }
    case qcmd_MoveScreen: {
      const Point offset = *static_cast<const Point*>(param);
      // Moves everything from the screen's first item to the last in the dialog, so it counts on
      // no other items following the screen's own.
      OffsetScreenItems(short(mItemBase + 1), CountDITL(mDialog), offset.h, offset.v);
      return;
    }
    case qcmd_SetDropperValue: {
      const auto* pick = static_cast<const AICDropperReading*>(param);
      if (pick->channels != 3 || (pick->kind != kFormatLab && pick->kind != kFormatLCH)) return;
      if (pick->depth < kDepth || pick->depth > 16) return;
      const UInt32 max = (UInt32(1) << pick->depth) - 1;
      // An LCH reading is used as it is; a Lab reading is converted over these three values at its
      // own depth.
      UInt16 l = pick->values[0], c = pick->values[1], h = pick->values[2];
      if (pick->kind == kFormatLab &&
          LCH_PixelLab2LCH(pick->depth, nullptr, pick->values[0], pick->values[1], pick->values[2], &l, &c, &h) != 1)
        return;
      // Readings are ignored unless the dropper is on.
      if (mActivePicker != kDropperPicker) return;
      // Scales with rounding from the reading's depth: at 8 bits max is 255 and a hue of 64
      // becomes 904. At 16 bits the largest product, 65535 times 3600, still fits in 32 bits.
      mRecord.lightness = UInt16((l * 1000u + max / 2) / max);
      mRecord.chroma = UInt16((c * 1000u + max / 2) / max);
      mRecord.hue = UInt16((h * 3600u + max / 2) / max);
      SetColorCastControls();
      Changed();
      return;
    }
    case qcmd_CheckEditTextItem:
      CheckFocusedFieldForOK(param);
      return;
    default:
      return;
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The LCH white/black-point screen: its controls on the lightness scale,
// the two points with their colours, the droppers and the record with the
// job's settings.
#include <glimmerset/LchWBPointsScreen.h>

#include <glimmerset/LchUnits.h>
#include <glimmerset/ToolScreenClass.h>
#include <glimmerset/ToolMessages.h>

#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <utilkit/ControlAccess.h>
#include <utilkit/KeyFilters.h>

#include <toolbox/Resources.h>

#include <algorithm>

namespace lchwb {

// Runs a screen on which a shadow and a highlight point can be set by indicators, edit fields or
// droppers. Init copies the caller's record into mRecord, builds the controls and makes them
// listen to one another, so a moved point reaches the other controls directly. The screen listens
// too: it stores the change in mRecord and broadcasts a copy through Report. In the other
// direction, commands from outside replace mRecord or apply a dropper reading, and
// SetAllLightnessControls then pushes the record to the controls. The two functions at the end
// convert the record to and from the settings blocks.
constexpr short kLCHWBGapPixels = 2;
// kLCHWBPickRoom is the least distance ApplyPick leaves between the points; it also holds picked
// chroma to 995 and picked hue to 3595.
constexpr UInt16 kLCHWBPickRoom = 5, kLCHWBTop = 1000, kLCHWBHueTop = 3600;
const RGBColor kLCHWBBlack{0, 0, 0}, kLCHWBWhite{65535, 65535, 65535};

// Does not test for null, so callers check the parameter first.
SInt32 LCHWBLong(const void* param) { return *static_cast<const SInt32*>(param); }

// The length limit is asked first and can end the matter; only a key it lets through reaches the
// decimal filter.
ControlKeyFilterResult LCHWBKeyFilter(ControlRef control, SInt16* keyCode, SInt16* charCode,
                                      EventModifiers* modifiers) {
  if (LimitTo15Characters(control, keyCode, charCode, modifiers) == kControlKeyFilterBlockKey)
    return kControlKeyFilterBlockKey;
  return BasicDecimalNumberFilter(control, keyCode, charCode, modifiers);
}

}  // namespace lchwb

using namespace lchwb;

// One 0 to 1000 scale is passed by address to the spectrum, the histogram and the indicators, so
// it has to live as long as they do.
const ShadowHiliteToDispConverter256 kLCHThousandthsScale(0, 1000);
// The lightness fields broadcast the same black and white messages, so ListenToMessage needs no
// separate case for an indicator and a field.
const WBMessages kLCHWBMessages{qmsg_BlackPtSetValue, qmsg_WhitePtSetValue, qmsg_LCHWBHistPtNull};

// Maps 0 to 1000 onto the 256 columns, rounding to nearest: 100 gives 26, 500 gives 128 and 1000
// gives 255.
short LCHWBColumn(SInt32 lightness) { return short((lightness * 255 + 500) / 1000); }

// ---- Controls ----------------------------------------------------------------------------------

LCHWBSpectrumControl::LCHWBSpectrumControl(short picture)
    : WBSpectrumControl(picture, &kLCHThousandthsScale, kLCHWBMessages) {}

int LCHWBSpectrumControl::SetSpectrumData(const stLCHWBSpectrumData* data) {
  if (!data) return 0;
  SetLowInputValue(data->lowInput);
  SetHighInputValue(data->highInput);
  SetLowOutputValue(data->lowOutput);
  SetHighOutputValue(data->highOutput);
  SetGradientColors(data->startColor, data->endColor);
  // Values can be set before a control is linked; drawing then has to wait.
  if (Control()) Draw1Control(Control());
  return 1;
}

void LCHWBSpectrumControl::ListenToCommand(long command, void* param) {
  if (command == qcmd_SetValue) SetSpectrumData(static_cast<const stLCHWBSpectrumData*>(param));
}

LCHWBHistogramControl256::LCHWBHistogramControl256(char** storage)
    : WBHistogramControl256LAB(storage, &kLCHThousandthsScale, kLCHWBMessages) {}

LCHWBShadowHiliteIndicators::LCHWBShadowHiliteIndicators()
    : WBShadowHiliteIndicators(&kLCHThousandthsScale, kLCHWBMessages) {}

// ---- Screen ------------------------------------------------------------------------------------

QLCHWBPointsScreen::QLCHWBPointsScreen(DialogRef dialog, short placement) : QPointPairScreen(dialog, placement) {
  mErrorNumber = kLchFieldRangeErr;
  // The four-character codes are the keys that Init hands to BindPickerIcons, so a code changed
  // here must change there too.
  RegisterPickerIcons({{"AIC_Tools_DRangeMinUp.icns", FourCC("wmi1")},
                       {"AIC_Tools_DRangeMinDown.icns", FourCC("wmi2")},
                       {"AIC_Tools_DRangeMaxUp.icns", FourCC("wma1")},
                       {"AIC_Tools_DRangeMaxDown.icns", FourCC("wma2")}});
}

QLCHWBPointsScreen::~QLCHWBPointsScreen() { Term(); }

// Runs from the destructor and also from a failed Init, so it can run twice for one screen and
// each step has to bear that.
void QLCHWBPointsScreen::Term() {
  QPointPairScreen::Term();  // the indicators go with their item before their icons
  mIndicators = nullptr;
  DisposeIcons();
}

// Hides the chroma, hue and neutral items, with their captions, for this image type. Init calls it
// once the objects are attached, and the items stay in the dialog, so commands sent to them later
// still find their controls.
void QLCHWBPointsScreenGray::SetUpForImageType() {
  for (short item : {kShadowC, kShadowH, kHighlightC, kHighlightH, kShadowCCaption, kShadowHCaption,
                     kHighlightCCaption, kHighlightHCaption, kNeutralShadow, kNeutralHighlight, kColourCaption})
    if (ControlRef control = ItemControl(short(mItemBase + item))) HideControl(control);
}

// Carries on after a failure and only counts it; Init tears everything down if the count is not
// zero. The indicators come before the edit fields because the field limits need mGap.
void QLCHWBPointsScreen::SetupObjects(int* failures) {
  const LCHWBPointsData& r = mRecord;
  auto* histogram = new LCHWBHistogramControl256(reinterpret_cast<char**>(r.histogram));
  if (SetupControlObj(kHistogram, histogram, 0, 0, 0, nullptr)) {
    histogram->AnalyzeHistogramData();
    histogram->SetCurrentChannel(0);
  } else {
    ++*failures;
  }
  mIndicators = new LCHWBShadowHiliteIndicators;
  const short pairItem = short(mItemBase + kIndicators);
  ControlRef pairControl = ItemControl(pairItem);
  // The steps depend on one another from left to right: Init takes the icons that ReplaceIcons has
  // loaded, and the object must be linked first. If one step fails, the object is dropped below.
  if (pairControl && ReplaceIcons(kShadowIcon, kHighlightIcon, nullptr) && mIndicators->LinkControl(pairControl) &&
      mIndicators->Init(pairControl, pairItem, lowIcon_, highIcon_, kLCHWBGapPixels, 0, 255)) {
    mIndicators->SetControlItemNum(kIndicators);
    WBIndicatorData pair{SInt16(r.shadowLightness), SInt16(r.highlightLightness), lowIcon_, highIcon_};
    mIndicators->ListenToCommand(qcmd_SetValue, &pair);
    // The gap is the indicators' minimum distance in lightness units, and the limits of both
    // lightness fields are built from it.
    mGap = mIndicators->GetUserUnitInterval();
  } else {
    // The control's reference is cleared before the object is deleted, so that the control is not
    // left pointing at freed memory.
    if (pairControl) SetControlReference(pairControl, 0);
    delete mIndicators;
    mIndicators = nullptr;
    ++*failures;
  }
  auto* spectrum = new LCHWBSpectrumControl(kSpectrumPicture);
  *failures += SetupControlObj(kSpectrum, spectrum, 0, 0, 0, nullptr) ? 0 : 1;
  // The limits stand as maximum, then minimum, in the order SetupControlEditTextObj takes them.
  // Only the lightness rows depend on the other point; chroma and hue have fixed ranges.
  struct Field {
    short item;
    QMsgBase* object;
    long maximum, minimum, value;
  } fields[] = {
      {kShadowL, new LCHWBShadowTextControl, r.highlightLightness - mGap, 0, r.shadowLightness},
      {kShadowC, new LCHWBShadowTextControl, kLCHWBTop, 0, r.shadowChroma},
      {kShadowH, new LCHWBShadowTextControl, kLCHWBHueTop, 0, r.shadowHue},
      {kHighlightL, new LCHWBHiliteTextControl, kLCHWBTop, r.shadowLightness + mGap, r.highlightLightness},
      {kHighlightC, new LCHWBHiliteTextControl, kLCHWBTop, 0, r.highlightChroma},
      {kHighlightH, new LCHWBHiliteTextControl, kLCHWBHueTop, 0, r.highlightHue},
  };
  for (const Field& f : fields)
    *failures += SetupControlEditTextObj(f.item, f.object, f.maximum, f.minimum, f.value, LCHWBKeyFilter) ? 0 : 1;
  *failures += SetupControlObj(kValueText, new LCHWBValueTextControl, kLCHWBTop, 0, -1, nullptr) ? 0 : 1;
  *failures += SetupControlObj(kCountText, new LCHWBCountTextControl, 32767, 0, -1, nullptr) ? 0 : 1;
  *failures += SetupControlObj(kPercentText, new LCHWBPercentTextControl, 10000, 0, -1, nullptr) ? 0 : 1;
  for (short item : {kShadowDropper, kHighlightDropper})
    *failures += SetupControlObj(item, new QMsgCheckBox, 0, 0, 0, nullptr) ? 0 : 1;
  for (short item : {kSetupButton, kAutoButton})
    *failures += SetupControlObj(item, new QMsgButton, 0, 0, 0, nullptr) ? 0 : 1;
  *failures += SetupControlObj(kNeutralShadow, new QMsgCheckBox, 0, 0, (r.flags & kLCHWBNeutralShadow) ? 1 : 0,
                               nullptr) ? 0 : 1;
  *failures += SetupControlObj(kNeutralHighlight, new QMsgCheckBox, 0, 0, (r.flags & kLCHWBNeutralHighlight) ? 1 : 0,
                               nullptr) ? 0 : 1;
}

// Returns 1 only when every object was set up. The record is copied, but its histogram is a
// handle, so the data behind it remains shared with the caller.
int QLCHWBPointsScreen::Init(void* data) {
  if (!data) return 0;
  mRecord = *static_cast<const LCHWBPointsData*>(data);
  // Item 18 is an absolute dialog number, without mItemBase, so it is not one of this screen's own
  // items. It may have no object, hence the test before AddListener below.
  QMsgBase* thumbnails = QMsgBase::FromControl(ItemControl(18));
  if (!AppendScreenItems(kItemList, kLastItem)) return 0;
  if (!mRecord.histogram) return 0;
  int failures = 0;
  SetupObjects(&failures);
  if (failures) {
    Term();
    return 0;
  }
  // The objects found this way are used without null tests, which holds only because a failure
  // count of zero has just been established.
  auto object = [this](short item) { return QMsgBase::FromControl(ItemControl(short(mItemBase + item))); };
  QMsgBase* histogram = object(kHistogram);
  QMsgBase* spectrum = object(kSpectrum);
  QMsgBase* shadow = object(kShadowL);
  QMsgBase* highlight = object(kHighlightL);
  for (short item : {kValueText, kCountText, kPercentText}) histogram->AddListener(object(item));
  // The indicators and the two lightness fields each notify the others, the spectrum and the
  // screen. A drag therefore updates the fields, and a typed value moves the indicators, without
  // the screen passing it on.
  for (LListener* l : {static_cast<LListener*>(histogram), static_cast<LListener*>(spectrum),
                       static_cast<LListener*>(shadow), static_cast<LListener*>(highlight),
                       static_cast<LListener*>(this)})
    mIndicators->AddListener(l);
  for (LListener* l : {static_cast<LListener*>(mIndicators), static_cast<LListener*>(spectrum),
                       static_cast<LListener*>(highlight), static_cast<LListener*>(this)})
    shadow->AddListener(l);
  for (LListener* l : {static_cast<LListener*>(mIndicators), static_cast<LListener*>(spectrum),
                       static_cast<LListener*>(shadow), static_cast<LListener*>(this)})
    highlight->AddListener(l);
  // These items concern no other control, so only the screen listens to them.
  for (short item : {kShadowC, kShadowH, kHighlightC, kHighlightH, kShadowDropper, kHighlightDropper, kSetupButton,
                     kAutoButton, kNeutralShadow, kNeutralHighlight})
    object(item)->AddListener(this);
  if (thumbnails) thumbnails->AddListener(this);
  SetUpForImageType();
  if (WindowRef window = GetDialogWindow(mDialog)) GetKeyboardFocus(window, &mFocusControl);
  PlacePickers(kShadowDropper);
  BindPickerIcons(kShadowDropper, FourCC("wma1"), FourCC("wma2"));
  BindPickerIcons(kHighlightDropper, FourCC("wmi1"), FourCC("wmi2"));
  ShowPickerIcons();
  // The spectrum was created without values and gets its first ones here.
  SetAllLightnessControls();
  EnableColourItems(true, mRecord.flags & kLCHWBNeutralShadow);
  EnableColourItems(false, mRecord.flags & kLCHWBNeutralHighlight);
  return 1;
}

// A point's chroma and hue, and their captions, count only while it is neutralised.
void QLCHWBPointsScreen::EnableColourItems(bool shadow, bool on) {
  // Row 0 is the shadow, row 1 the highlight. Disabling leaves the numbers in mRecord, so they are
  // still there if the box is ticked again; they are dropped only when the settings are written.
  const short items[2][4] = {{kShadowC, kShadowH, kShadowCCaption, kShadowHCaption},
                             {kHighlightC, kHighlightH, kHighlightCCaption, kHighlightHCaption}};
  for (short item : items[shadow ? 0 : 1]) UDialogUtils::EnableDialogItem(mDialog, short(mItemBase + item), on);
}

// Each lightness field a gap away from the other point.
void QLCHWBPointsScreen::SetFieldLimits() {
  // With points at 100 and 900 and a gap of 8, the shadow field goes up to 892 and the highlight
  // field starts at 108.
  SInt32 shadowTop = SInt32(mRecord.highlightLightness) - mGap, highlightBottom = mRecord.shadowLightness + mGap;
  if (QMsgBase* field = QMsgBase::FromControl(ItemControl(short(mItemBase + kShadowL))))
    field->SetMinMaxValues(&shadowTop, nullptr);
  if (QMsgBase* field = QMsgBase::FromControl(ItemControl(short(mItemBase + kHighlightL))))
    field->SetMinMaxValues(nullptr, &highlightBottom);
}

// Pushes the whole record to the controls by command and does not call Report, which is left to
// the caller. The field limits are set before the values, so that new values do not meet limits
// worked out from the previous points.
void QLCHWBPointsScreen::SetAllLightnessControls() {
  const LCHWBPointsData& r = mRecord;
  WBIndicatorData pair{SInt16(r.shadowLightness), SInt16(r.highlightLightness), lowIcon_, highIcon_};
  SendCommand(kIndicators, qcmd_SetValue, &pair);
  SetFieldLimits();
  const std::pair<short, UInt16> values[] = {{kShadowL, r.shadowLightness},       {kShadowC, r.shadowChroma},
                                             {kShadowH, r.shadowHue},             {kHighlightL, r.highlightLightness},
                                             {kHighlightC, r.highlightChroma},   {kHighlightH, r.highlightHue}};
  for (auto [item, value] : values) {
    // The command passes a pointer to a 32-bit value; the address of the 16-bit record value would
    // make the receiver read past it.
    SInt32 v = value;
    SendCommand(item, qcmd_SetValue, &v);
  }
  // The spectrum works in columns, not lightness units, so all four positions are converted first.
  stLCHWBSpectrumData spectrum{LCHWBColumn(r.shadowLightness), LCHWBColumn(r.highlightLightness),
                               LCHWBColumn(r.outputShadow), LCHWBColumn(r.outputHighlight), &kLCHWBBlack, &kLCHWBWhite};
  SendCommand(kSpectrum, qcmd_SetValue, &spectrum);
}

// Listeners get a copy, so writing to it cannot change mRecord. The histogram handle in the copy
// is still the same one.
void QLCHWBPointsScreen::Report() {
  LCHWBPointsData copy = mRecord;
  BroadcastMessage(qmsg_LCHWBScnSetValue, &copy);
}

int QLCHWBPointsScreen::ItemHit(short dialogItem, EventRecord*) {
  const short item = short(dialogItem - mItemBase);
  ControlRef control = ItemControl(dialogItem);
  QMsgBase* object = QMsgBase::FromControl(control);
  // The range test relies on the edit fields having item numbers between these two, with no other
  // kind of item among them.
  if (item >= kShadowL && item <= kHighlightH) {
    LeaveFocusedField(control);
    return 0;
  }
  if (!object) return 0;
  switch (item) {
    case kShadowDropper:
    case kHighlightDropper:
    case kNeutralShadow:
    case kNeutralHighlight: {
      // The new state is not stored here. The object broadcasts it, and the screen, as its
      // listener, changes mRecord.flags in ListenToMessage.
      SInt32 value = UDialogUtils::ToggleCheckBox(mDialog, dialogItem);
      if (item == kNeutralShadow || item == kNeutralHighlight) EnableColourItems(item == kNeutralShadow, value);
      const long message = item == kShadowDropper     ? qmsg_ShadowDropper
                           : item == kHighlightDropper ? qmsg_HiliteDropper
                           : item == kNeutralShadow    ? qmsg_AutoNeuShClicked
                                                       : qmsg_AutoNeuHiClicked;
      object->BroadcastMessage(message, &value);
      break;
    }
    case kSetupButton: object->BroadcastMessage(qmsg_SetupClicked, nullptr); break;
    case kAutoButton: object->BroadcastMessage(qmsg_AutoClicked, nullptr); break;
    default: break;
  }
  return 0;
}

// Returning 1 for the minus key keeps it from the base's handling; the limits of these fields do
// not go below zero.
int QLCHWBPointsScreen::KeyPress(EventRecord* event) {
  return IsMinusKey(event) ? 1 : QPointPairScreen::KeyPress(event);
}

void QLCHWBPointsScreen::Idle() { IdleControls(GetDialogWindow(mDialog)); }

// Returns 0 only if the object is null or fails its check, and 1 even if no value could be read.
// Lightness is just broadcast, because ListenToMessage stores it as it does for the indicators.
int QLCHWBPointsScreen::UpdateEditTextObject(QMsgIntEditTextCtrl* object) {
  if (!object || !CheckEditTextControl(object, nullptr, nullptr)) return 0;
  SInt32 value = 0;
  if (!object->GetControlValue(&value)) return 1;
  switch (object->GetControlItemNum()) {
    case kShadowL: object->BroadcastMessage(qmsg_BlackPtSetValue, &value); return 1;
    case kHighlightL: object->BroadcastMessage(qmsg_WhitePtSetValue, &value); return 1;
    case kShadowC: mRecord.shadowChroma = UInt16(value); break;
    case kShadowH: mRecord.shadowHue = UInt16(value); break;
    case kHighlightC: mRecord.highlightChroma = UInt16(value); break;
    case kHighlightH: mRecord.highlightHue = UInt16(value); break;
    default: return 1;
  }
  // For chroma and hue the record is already updated above. It has to be, since the screen answers
  // this message with Report and looks at no value.
  object->BroadcastMessage(qmsg_SetValue, &value);
  return 1;
}

void QLCHWBPointsScreen::ListenToMessage(long message, void* param) {
  switch (message) {
    case qmsg_BlackPtSetValue:
    case qmsg_WhitePtSetValue:
      if (!param) return;
      (message == qmsg_BlackPtSetValue ? mRecord.shadowLightness : mRecord.highlightLightness) =
          UInt16(LCHWBLong(param) & 0xFFFF);
      Report();
      break;
    case qmsg_SetValue: Report(); break;
    case qmsg_AutoNeuShClicked:
    case qmsg_AutoNeuHiClicked: {
      if (!param) return;
      const UInt16 bit = message == qmsg_AutoNeuShClicked ? kLCHWBNeutralShadow : kLCHWBNeutralHighlight;
      // Sets or clears only the one bit; the other point's flag and any further bits stay as they
      // were.
      mRecord.flags = UInt16(LCHWBLong(param) ? (mRecord.flags | bit) : (mRecord.flags & ~bit));
      Report();
      break;
    }
    case qmsg_ShadowDropper:
    case qmsg_HiliteDropper: {
      const bool shadow = message == qmsg_ShadowDropper;
      // The clicked dropper goes first and its partner second. The click is then passed on under
      // the screen's own message number.
      SwitchPickerOfPair(shadow ? kShadowDropper : kHighlightDropper, shadow ? kHighlightDropper : kShadowDropper, param);
      BroadcastMessage(shadow ? qmsg_LCHWBPointsShadowDropper : qmsg_LCHWBPointsHiliteDropper, param);
      break;
    }
    case qmsg_SetupClicked: BroadcastMessage(qmsg_DoWBPointsDialog, nullptr); break;
    case qmsg_AutoClicked: BroadcastMessage(qmsg_LCHWBPointsAutoClicked, nullptr); break;
    case qmsg_ShowThumbnail: PlacePickers(kShadowDropper); break;
    default: break;
  }
}

// A sample of lightness, chroma and hue sets the active dropper's point,
// leaving the other point room.
void QLCHWBPointsScreen::ApplyPick(const void* param) {
  const auto& s = *static_cast<const AICDropperReading*>(param);
  // Does nothing without an active dropper or with fewer than three channels. Depths above 16 bits
  // cannot fit the 16-bit samples.
  if (mActivePicker == 0 || s.channels < 3 || s.depth < 8 || s.depth > 16) return;
  const UInt32 m = (1u << s.depth) - 1;
  // Scales a sample from 0..m to 0..top, rounding to nearest: at 8 bits, 128 on the lightness
  // scale gives 128127 / 255 = 502. The largest product, 65535 * 3600, still fits 32 bits.
  const auto tenths = [m](UInt16 sample, UInt32 top) { return UInt16((sample * top + m / 2) / m); };
  UInt16 l = tenths(s.values[0], kLCHWBTop), c = tenths(s.values[1], kLCHWBTop), h = tenths(s.values[2], kLCHWBHueTop);
  c = std::min<UInt16>(c, kLCHWBTop - kLCHWBPickRoom);
  h = std::min<UInt16>(h, kLCHWBHueTop - kLCHWBPickRoom);
  LCHWBPointsData& r = mRecord;
  const LCHWBPointsData before = r;
  // The points keep at least the indicators' gap, which the fields hold
  // them to as well.
  const UInt16 room = std::max<UInt16>(kLCHWBPickRoom, UInt16(std::max<SInt16>(mGap, 0)));
  if (mActivePicker == kShadowDropper) {
    // The cap keeps l + room within 1000. With room 8 and the highlight at 900, a pick of 950
    // pushes the highlight to 958, and a pick of 998 gives 992 and 1000.
    l = std::min<UInt16>(l, kLCHWBTop - room);
    if (r.highlightLightness < l + room) r.highlightLightness = UInt16(l + room);
    r.shadowLightness = l;
    r.shadowChroma = c;
    r.shadowHue = h;
  } else {
    // The mirror case: the floor keeps l - room from going below 0. With room 8 and the shadow at
    // 100, a pick of 50 moves the shadow down to 42.
    l = std::max<UInt16>(l, room);
    if (l - room < r.shadowLightness) r.shadowLightness = UInt16(l - room);
    r.highlightLightness = l;
    r.highlightChroma = c;
    r.highlightHue = h;
  }
  const bool shadow = mActivePicker == kShadowDropper;
  const bool changed = shadow ? (r.shadowLightness != before.shadowLightness || r.shadowChroma != before.shadowChroma ||
                                 r.shadowHue != before.shadowHue)
                              : (r.highlightLightness != before.highlightLightness ||
                                 r.highlightChroma != before.highlightChroma || r.highlightHue != before.highlightHue);
  // A pick that gives the active point the values it already had neither refreshes the controls
  // nor reports.
  if (!changed) return;
  SetAllLightnessControls();
  Report();
}

void QLCHWBPointsScreen::ListenToCommand(long command, void* param) {
  if (!param) return;
  switch (command) {
    case qcmd_SetValue: {
      // The histogram control was built on the present handle, so that handle is kept whatever the
      // incoming record holds.
      const Handle histogram = mRecord.histogram;
      mRecord = *static_cast<const LCHWBPointsData*>(param);
      mRecord.histogram = histogram;
      SInt32 shadow = (mRecord.flags & kLCHWBNeutralShadow) ? 1 : 0;
      SInt32 highlight = (mRecord.flags & kLCHWBNeutralHighlight) ? 1 : 0;
      SendCommand(kNeutralShadow, qcmd_SetValue, &shadow);
      SendCommand(kNeutralHighlight, qcmd_SetValue, &highlight);
      EnableColourItems(true, shadow);
      EnableColourItems(false, highlight);
      SetAllLightnessControls();
      break;
    }
    case qcmd_MoveScreen: {
      const Point* offset = static_cast<const Point*>(param);
      // Moves everything from this screen's first item to the last item of the dialog, so items
      // appended after the screen's would move along with it.
      OffsetScreenItems(short(mItemBase + 1), CountDITL(mDialog), offset->h, offset->v);
      break;
    }
    // ApplyPick reads its parameter without a test and relies on the null check at the top.
    case qcmd_SetDropperValue: ApplyPick(param); break;
    case qcmd_CheckEditTextItem: CheckFocusedFieldForOK(param); break;
    default: break;
  }
}

// ---- Settings ----------------------------------------------------------------------------------

SInt16 LCHWBScreenData2SettingBlocks(const LCHWBPointsData* d, UISB* job, UIPB* params) {
  if (!d || !job || !params) return 0;
  const bool shadowColour = d->flags & kLCHWBNeutralShadow, highlightColour = d->flags & kLCHWBNeutralHighlight;
  job->set16(uisb::kLchPointFlags, d->flags);
  job->set16(uisb::kLchShadowL, LCHScreenToStored(d->shadowLightness));
  // Chroma and hue are written as 0 unless the point's neutral flag is set, so values typed for a
  // point without it read back as 0. Lightness is written either way.
  job->set16(uisb::kLchShadowC, shadowColour ? LCHScreenToStored(d->shadowChroma) : 0);
  job->set16(uisb::kLchShadowH, shadowColour ? LCHHueToStored(d->shadowHue) : 0);
  job->set16(uisb::kLchHighlightL, LCHScreenToStored(d->highlightLightness));
  job->set16(uisb::kLchHighlightC, highlightColour ? LCHScreenToStored(d->highlightChroma) : 0);
  job->set16(uisb::kLchHighlightH, highlightColour ? LCHHueToStored(d->highlightHue) : 0);
  // The output levels and the two clip values go to the UIPB, the points to the UISB. The clip
  // values are copied unscaled.
  params->set16(1156, LCHScreenToStored(d->outputShadow));
  params->set16(1172, LCHScreenToStored(d->outputHighlight));
  params->setS16(1124, d->autoClip1);
  params->setS16(1140, d->autoClip2);
  return 1;
}

// Leaves d->histogram alone, so the caller has to supply it. Screen values within range survive a
// write and a read unchanged, because the stored steps are finer: 500 becomes 32768 and returns as
// 500.
SInt16 SettingBlocks2LCHWBScreenData(const UISB* job, const UIPB* params, LCHWBPointsData* d) {
  if (!d || !job || !params) return 0;
  d->flags = job->u16(uisb::kLchPointFlags);
  d->shadowLightness = LCHStoredToScreen(job->u16(uisb::kLchShadowL));
  d->shadowChroma = LCHStoredToScreen(job->u16(uisb::kLchShadowC));
  d->shadowHue = LCHStoredToHue(job->u16(uisb::kLchShadowH));
  d->highlightLightness = LCHStoredToScreen(job->u16(uisb::kLchHighlightL));
  d->highlightChroma = LCHStoredToScreen(job->u16(uisb::kLchHighlightC));
  d->highlightHue = LCHStoredToHue(job->u16(uisb::kLchHighlightH));
  d->outputShadow = LCHStoredToScreen(params->u16(1156));
  d->outputHighlight = LCHStoredToScreen(params->u16(1172));
  d->autoClip1 = params->s16(1124);
  d->autoClip2 = params->s16(1140);
  return 1;
}

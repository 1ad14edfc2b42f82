// SPDX-License-Identifier: GPL-3.0-or-later
// The white/black-point screen: its record to and from the job's settings,
// its controls wired together, the channels, the droppers and the buttons.
#include <glimmerset/ToolMessages.h>
#include <glimmerset/WBPointsScreen.h>

#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <utilkit/KeyFilters.h>

#include <toolbox/Resources.h>

#include <algorithm>
#include <cstring>

namespace wbpoints {

// Screen items.
enum : short {
  // Numbers are relative to the screen: mItemBase is added before a dialog item is looked up. The
  // loop in Init runs from kWBRGBMenuItem to kWBLabCaptionItem, so those four must stay adjacent
  // and in this order.
  kWBHistogramItem = 1, kWBRGBMenuItem, kWBCMYKMenuItem, kWBGreyCaptionItem, kWBLabCaptionItem, kWBIndicatorsItem,
  kWBSpectrumItem, kWBShadowTextItem, kWBHiliteTextItem, kWBValueTextItem, kWBCountTextItem, kWBPercentTextItem,
  kWBShadowPickerItem, kWBHilitePickerItem, kWBPrefsItem, kWBAutoItem, kWBLastItem = 21,
};

constexpr short kWBItemList = 16540;
constexpr short kWBRamp = 16500;
constexpr short kWBGapPixels = 2;

// A block from the length filter is final; otherwise the numeric filter's verdict is returned.
ControlKeyFilterResult WholeKeyFilter(ControlRef control, SInt16* keyCode, SInt16* charCode,
                                      EventModifiers* modifiers) {
  if (LimitTo15Characters(control, keyCode, charCode, modifiers) == kControlKeyFilterBlockKey)
    return kControlKeyFilterBlockKey;
  return BasicNumericFilter(control, keyCode, charCode, modifiers);
}

ControlKeyFilterResult TenthsKeyFilter(ControlRef control, SInt16* keyCode, SInt16* charCode,
                                       EventModifiers* modifiers) {
  if (LimitTo15Characters(control, keyCode, charCode, modifiers) == kControlKeyFilterBlockKey)
    return kControlKeyFilterBlockKey;
  return BasicDecimalNumberFilter(control, keyCode, charCode, modifiers);
}

// Both colour tables are indexed by channel, with entry 0 for the composite. The CMYK table has a
// fifth entry because black is channel 4.
const RGBColor kWBBlack{0, 0, 0}, kWBWhite{65535, 65535, 65535};
const RGBColor kWBRGBHigh[4] = {kWBWhite, {65535, 0, 0}, {0, 65535, 0}, {0, 0, 65535}};
const RGBColor kWBCMYKLow[5] = {kWBBlack, {0, 65535, 65535}, {65535, 0, 65535}, {65535, 65535, 0}, kWBBlack};

// Thousandths to and from a 16-bit word; every written value reads back.
UInt16 ThousandthsToWord(SInt16 t) { return UInt16((UInt32(std::clamp<SInt16>(t, 0, 1000)) * 65535 + 500) / 1000); }
// Adding 32767 before the division rounds to nearest. 500 is stored as 32768, and (32768000 +
// 32767) / 65535 gives 500 again.
SInt16 WordToThousandths(UInt16 w) { return SInt16((UInt32(w) * 1000 + 32767) / 65535); }
// Multiplying by 257 puts the level in both bytes, so 255 fills the word and the high byte alone
// restores it: 200 becomes 51400, and 51400 >> 8 is 200.
UInt16 LevelToWord(SInt16 v) { return UInt16(std::clamp<SInt16>(v, 0, 255) * 257); }
SInt16 WordToLevel(UInt16 w) { return SInt16(w >> 8); }

constexpr SInt16 kWBGreyType = 2, kWBCMYKType = 5, kWBLabType = 6;
// These numbers must agree with the type masks in AICRegisterWBPointsScreens, or a screen would be
// offered for a type whose settings the two conversion functions refuse.
bool IsRGBType(SInt16 type) { return type == 3 || type == 4 || type == 7; }

}  // namespace wbpoints

using namespace wbpoints;

QWBPointsScreen::QWBPointsScreen(DialogRef dialog, short placement, Mode mode)
    : QPointPairScreen(dialog, placement), mode_(mode) {
  mErrorNumber = kToolFieldRangeErr;
  RegisterPickerIcons({{"AIC_Tools_DRangeMinUp.icns", FourCC("wmi1")},
                       {"AIC_Tools_DRangeMinDown.icns", FourCC("wmi2")},
                       {"AIC_Tools_DRangeMaxUp.icns", FourCC("wma1")},
                       {"AIC_Tools_DRangeMaxDown.icns", FourCC("wma2")}});
  // The output range starts fully open at its upper end and the clips at 1, the same values the
  // settings reader gives the composite channel of RGB and CMYK jobs.
  std::fill(std::begin(record_.outputHighlight), std::end(record_.outputHighlight), SInt16(255));
  std::fill(std::begin(record_.autoClip1), std::end(record_.autoClip1), SInt16(1));
  std::fill(std::begin(record_.autoClip2), std::end(record_.autoClip2), SInt16(1));
}

// Term comes first because the histogram, indicator and spectrum objects were handed converter_;
// deleting it earlier would leave them with a dangling pointer.
QWBPointsScreen::~QWBPointsScreen() {
  Term();
  delete converter_;
}

// Runs after a failed Init and again from the destructor, so it must bear being called twice. The
// members are cleared rather than deleted here, and methods such as Idle and SetFieldLimits test
// them for null.
void QWBPointsScreen::Term() {
  QPointPairScreen::Term();  // the items and their objects go first: nothing draws the icons after
  histogram_ = nullptr;
  indicators_ = nullptr;
  channelMenu_ = nullptr;
  spectrum_ = nullptr;
  shadowText_ = hiliteText_ = nullptr;
  // GetMenuHandle finds nothing once a menu has left the menu list, which makes a second pass do
  // nothing. The menu leaves the list before it is disposed, so the list never holds a freed
  // handle.
  for (MenuID id : {MenuID(16548), MenuID(16549)}) {
    if (MenuRef menu = GetMenuHandle(id)) {
      DeleteMenu(id);
      DisposeMenu(menu);
    }
  }
  DisposeIcons();
}

// Channel 0 is the composite, so this is the highest valid index and not a count. Grey and Lab
// have the composite alone.
SInt16 QWBPointsScreen::LastChannel() const { return mode_ == kRGB ? 3 : mode_ == kCMYK ? 4 : 0; }

// CMYK channels 1 to 3 give 16505 to 16507. Black, channel 4, shares 16500 with the composite,
// just as both have black in kWBCMYKLow. A channel out of range gives 0.
SInt16 QWBPointsScreen::GetLowIconForChannel(SInt16 channel) const {
  if (mode_ == kCMYK && channel >= 1 && channel <= 3) return SInt16(16504 + channel);
  return channel >= 0 && channel <= LastChannel() ? 16500 : 0;
}

// The mirror case: in RGB it is the high end that takes the channel's colour, so channels 0 to 3
// give 16501 to 16504, while the other modes keep 16501.
SInt16 QWBPointsScreen::GetHighIconForChannel(SInt16 channel) const {
  if (mode_ == kRGB && channel >= 0 && channel <= 3) return SInt16(16501 + channel);
  return channel >= 0 && channel <= LastChannel() ? 16501 : 0;
}

// CMYK swaps the two ends and inverts them, as its scale runs the other way. Outputs of 10 for
// shadow and 240 for highlight give low 15 and high 245; in the other modes they stay 10 and 240.
void QWBPointsScreen::SetSpectrumOutputs(SInt16 c, SInt16* low, SInt16* high) const {
  if (mode_ == kCMYK) {
    *low = SInt16(255 - record_.outputHighlight[c]);
    *high = SInt16(255 - record_.outputShadow[c]);
  } else {
    *low = record_.outputShadow[c];
    *high = record_.outputHighlight[c];
  }
}

// Either pointer may be null. The index is not checked here: c has to be within the mode's
// channels, which the clamps on record_.channel ensure.
void QWBPointsScreen::SetSpectrumColors(SInt16 c, RGBColor* low, RGBColor* high) const {
  if (low) *low = mode_ == kCMYK ? kWBCMYKLow[c] : kWBBlack;
  if (high) *high = mode_ == kRGB ? kWBRGBHigh[c] : kWBWhite;
}

// Listeners get the address of a local copy, so what they write does not reach record_, and the
// pointer is good for the length of the broadcast only.
void QWBPointsScreen::ReportRecord() {
  WBPointsData copy = record_;
  BroadcastMessage(qmsg_WBPointsScreenSetValue, &copy);
}

// The two fields' limits from the points: each a gap away from the other
// point, on its own side of it.
void QWBPointsScreen::SetFieldLimits(SInt16 s, SInt16 h) {
  // Without indicators the gap is 0 and the fields may meet. Init sets the fields up after the
  // indicators, so the first limits already include the gap.
  const SInt32 gap = indicators_ ? indicators_->GetUserUnitInterval() : 0;
  if (!shadowText_ || !hiliteText_) return;
  SInt32 sMax, sMin, hMax, hMin;
  if (Ascending()) {
    // With s 20, h 200, a gap of 2 and a top of 255, the shadow may go from 0 to 198 and the
    // highlight from 22 to 255.
    sMax = h - gap, sMin = 0, hMax = Top(), hMin = s + gap;
  } else {
    // Here the shadow is the larger number. With s 900, h 50, a gap of 8 and a top of 1000, the
    // shadow may go from 58 to 1000 and the highlight from 0 to 892.
    sMax = Top(), sMin = h + gap, hMax = s - gap, hMin = 0;
  }
  shadowText_->SetMinMaxValues(&sMax, &sMin);
  hiliteText_->SetMinMaxValues(&hMax, &hMin);
}

// Brings the controls in line with the current channel of record_ by sending commands to them. It
// does not report the record, so callers that changed a point call ReportRecord themselves.
void QWBPointsScreen::SetAllChannelDependentControls() {
  const SInt16 c = record_.channel;
  const SInt16 s = record_.shadow[c], h = record_.highlight[c];
  // The icons are exchanged first because the indicator data below carries lowIcon_ and highIcon_;
  // built earlier, it would hold the previous channel's.
  ReplaceIcons(GetLowIconForChannel(c), GetHighIconForChannel(c), nullptr);
  WBIndicatorData pair{s, h, lowIcon_, highIcon_};
  SendCommand(kWBIndicatorsItem, qcmd_SetValue, &pair);
  // The limits move before the values, so the new channel's points meet their own limits and not
  // those of the channel just left.
  SetFieldLimits(s, h);
  SInt32 value = s;
  SendCommand(kWBShadowTextItem, qcmd_SetValue, &value);
  value = h;
  SendCommand(kWBHiliteTextItem, qcmd_SetValue, &value);
  RGBColor low, high;
  // The colours are passed as pointers to locals that are filled in two lines below, before the
  // command is sent. They are gone when this method returns.
  stSpectrumData spectrum{s, h, 0, 255, &low, &high};
  SetSpectrumOutputs(c, &spectrum.lowOutput, &spectrum.highOutput);
  SetSpectrumColors(c, &low, &high);
  SendCommand(kWBSpectrumItem, qcmd_SetValue, &spectrum);
}

// Builds an object for each control and counts failures instead of stopping at the first; Init
// gives up on a nonzero count. It reads record_ and converter_, so both must be ready, with the
// channel already in range.
void QWBPointsScreen::SetupObjects(int* failures) {
  const SInt16 c = record_.channel;
  const SInt16 s = record_.shadow[c], h = record_.highlight[c];
  // Takes the pointer by reference, so the member itself becomes null and no later step uses a
  // failed object.
  auto fail = [failures](auto*& object) {
    object = nullptr;
    ++*failures;
  };
  char** storage = reinterpret_cast<char**>(record_.histogram);
  switch (mode_) {
    case kRGB: histogram_ = new WBHistogramControl256RGB(storage); break;
    case kCMYK: histogram_ = new WBHistogramControl256CMYK(storage, converter_); break;
    case kLab: histogram_ = new WBHistogramControl256LAB(storage, converter_); break;
    case kGrey: histogram_ = new WBHistogramControl256Gray(storage); break;
  }
  if (SetupControlObj(kWBHistogramItem, histogram_, 0, 0, 0, nullptr)) {
    histogram_->AnalyzeHistogramData();
    histogram_->SetCurrentChannel(c);
  } else {
    fail(histogram_);
  }
  // Grey and Lab have one channel and get no menu, which is why Init tests channelMenu_ before
  // wiring it.
  if (mode_ == kRGB || mode_ == kCMYK) {
    channelMenu_ = new QMsgMenu;
    if (!SetupControlObj(mode_ == kRGB ? kWBRGBMenuItem : kWBCMYKMenuItem, channelMenu_, 0, 0, ChannelToMenuItem(c),
                         nullptr))
      fail(channelMenu_);
  }
  indicators_ = new WBShadowHiliteIndicators(converter_);
  // Init takes the dialog's item number, while SetControlItemNum below is given the screen's own.
  const short pairItem = short(mItemBase + kWBIndicatorsItem);
  ControlRef pairControl = ItemControl(pairItem);
  if (pairControl && ReplaceIcons(GetLowIconForChannel(c), GetHighIconForChannel(c), nullptr) &&
      indicators_->LinkControl(pairControl) &&
      indicators_->Init(pairControl, pairItem, lowIcon_, highIcon_, kWBGapPixels, 0, 255)) {
    indicators_->SetControlItemNum(kWBIndicatorsItem);
    WBIndicatorData pair{s, h, lowIcon_, highIcon_};
    indicators_->ListenToCommand(qcmd_SetValue, &pair);
  } else {
    // The control's reference is cleared before the object is deleted, so the control does not
    // keep the address of freed memory.
    if (pairControl) SetControlReference(pairControl, 0);
    delete indicators_;
    fail(indicators_);
  }
  spectrum_ = new WBSpectrumControl(kWBRamp, converter_);
  if (SetupControlObj(kWBSpectrumItem, spectrum_, 0, 0, 0, nullptr)) {
    RGBColor low, high;
    stSpectrumData data{s, h, 0, 255, &low, &high};
    SetSpectrumOutputs(c, &data.lowOutput, &data.highOutput);
    SetSpectrumColors(c, &low, &high);
    spectrum_->SetSpectrumData(&data);
  } else {
    fail(spectrum_);
  }
  // CMYK and Lab points are kept in thousandths and typed as percentages with a decimal, so their
  // fields need the decimal key filter; RGB and grey use whole levels.
  const bool tenths = mode_ == kCMYK || mode_ == kLab;
  switch (mode_) {
    case kCMYK:
      shadowText_ = new WBShadowTextControlCMYK;
      hiliteText_ = new WBHiliteTextControlCMYK;
      break;
    case kLab:
      shadowText_ = new WBShadowTextControlLAB;
      hiliteText_ = new WBHiliteTextControlLAB;
      break;
    default:
      shadowText_ = new WBShadowTextControlRGB;
      hiliteText_ = new WBHiliteTextControlRGB;
      break;
  }
  const auto filter = tenths ? TenthsKeyFilter : WholeKeyFilter;
  // Both fields start with the full range from 0 to Top(). SetFieldLimits narrows it afterwards,
  // since it needs both fields and returns early if either is null.
  if (!SetupControlEditTextObj(kWBShadowTextItem, shadowText_, Top(), 0, s, filter)) fail(shadowText_);
  if (!SetupControlEditTextObj(kWBHiliteTextItem, hiliteText_, Top(), 0, h, filter)) fail(hiliteText_);
  SetFieldLimits(s, h);
  // The three readouts have no member variable. Init finds them again through their controls and
  // makes them listeners of the histogram.
  QMsgBase* value = tenths ? static_cast<QMsgBase*>(new WBValueTextControlCMYK)
                           : static_cast<QMsgBase*>(new WBValueTextControlRGB);
  // Counts are 32-bit: a column of more than 32767 pixels still shows.
  *failures += SetupControlObj(kWBValueTextItem, value, Top(), 0, -1, nullptr) ? 0 : 1;
  *failures += SetupControlObj(kWBCountTextItem, new WBCountTextControl, 0x7FFFFFFF, 0, -1, nullptr) ? 0 : 1;
  *failures += SetupControlObj(kWBPercentTextItem, new WBPercentTextControl, 10000, 0, -1, nullptr) ? 0 : 1;
  *failures += SetupControlObj(kWBShadowPickerItem, new QMsgCheckBox, 0, 0, 0, nullptr) ? 0 : 1;
  *failures += SetupControlObj(kWBHilitePickerItem, new QMsgCheckBox, 0, 0, 0, nullptr) ? 0 : 1;
  *failures += SetupControlObj(kWBPrefsItem, new QMsgButton, 0, 0, 0, nullptr) ? 0 : 1;
  *failures += SetupControlObj(kWBAutoItem, new QMsgButton, 0, 0, 0, nullptr) ? 0 : 1;
}

// Returns 1 when the screen is ready and 0 otherwise. The order matters: the record first, then
// the converter, the dialog items, the objects and last the listeners, each step using what the
// one before it made.
int QWBPointsScreen::Init(void* data) {
  if (!data) return 0;
  record_ = *static_cast<WBPointsData*>(data);
  // CMYK and Lab get the same range with its ends exchanged. The converter has to exist before
  // SetupObjects, which passes the pointer to the constructors.
  if (mode_ == kCMYK) converter_ = new ShadowHiliteToDispConverter256(1000, 0);
  if (mode_ == kLab) converter_ = new ShadowHiliteToDispConverter256(0, 1000);
  if (!AppendScreenItems(kWBItemList, kWBLastItem)) return 0;
  if (!record_.histogram) return 0;
  // Every per-channel array is indexed by the channel: it stays in the mode's range.
  record_.channel = std::clamp<SInt16>(record_.channel, 0, LastChannel());
  // Items 2 to 5 are alternatives, one for each mode: a channel menu or a fixed caption. The loop
  // shows this one and hides the other three.
  const short shown = mode_ == kRGB ? kWBRGBMenuItem : mode_ == kCMYK ? kWBCMYKMenuItem
                                                   : mode_ == kGrey ? kWBGreyCaptionItem : kWBLabCaptionItem;
  for (short item = kWBRGBMenuItem; item <= kWBLabCaptionItem; ++item)
    if (ControlRef control = ItemControl(short(mItemBase + item))) item == shown ? ShowControl(control)
                                                                                   : HideControl(control);
  int failures = 0;
  SetupObjects(&failures);
  // A single failure abandons the screen, because the wiring below uses the histogram, the
  // indicators and both fields without testing them.
  if (failures) {
    Term();
    return 0;
  }
  histogram_->AddListener(QMsgBase::FromControl(ItemControl(short(mItemBase + kWBValueTextItem))));
  histogram_->AddListener(QMsgBase::FromControl(ItemControl(short(mItemBase + kWBCountTextItem))));
  histogram_->AddListener(QMsgBase::FromControl(ItemControl(short(mItemBase + kWBPercentTextItem))));
  // The histogram follows the menu directly; the screen listens as well, to pass the change on as
  // qmsg_ChannelSwitchOnly.
  if (channelMenu_) {
    channelMenu_->AddListener(histogram_);
    channelMenu_->AddListener(this);
  }
  // The indicators and the two fields are wired crosswise, each leaving itself out. A change in
  // one reaches the other two, the spectrum and the screen, which stores it. The indicators alone
  // also tell the histogram.
  for (LListener* l : {static_cast<LListener*>(histogram_), static_cast<LListener*>(spectrum_),
                       static_cast<LListener*>(shadowText_), static_cast<LListener*>(hiliteText_),
                       static_cast<LListener*>(this)})
    indicators_->AddListener(l);
  for (LListener* l : {static_cast<LListener*>(indicators_), static_cast<LListener*>(spectrum_),
                       static_cast<LListener*>(hiliteText_), static_cast<LListener*>(this)})
    shadowText_->AddListener(l);
  for (LListener* l : {static_cast<LListener*>(indicators_), static_cast<LListener*>(spectrum_),
                       static_cast<LListener*>(shadowText_), static_cast<LListener*>(this)})
    hiliteText_->AddListener(l);
  for (short item : {short(kWBShadowPickerItem), short(kWBHilitePickerItem), short(kWBPrefsItem), short(kWBAutoItem)})
    if (QMsgBase* object = QMsgBase::FromControl(ItemControl(short(mItemBase + item)))) object->AddListener(this);
  // Item 18 is looked up without mItemBase, so it is numbered in the dialog and not in this
  // screen. Its qmsg_ShowThumbnail makes the screen place the pickers anew.
  if (QMsgBase* thumbnails = QMsgBase::FromControl(ItemControl(18))) thumbnails->AddListener(this);
  // With no active picker, ApplyPick ignores incoming readings until a dropper is switched on.
  mActivePicker = 0;
  if (WindowRef window = GetDialogWindow(mDialog)) GetKeyboardFocus(window, &mFocusControl);
  PlacePickers(kWBShadowPickerItem);
  BindPickerIcons(kWBShadowPickerItem, FourCC("wma1"), FourCC("wma2"));
  BindPickerIcons(kWBHilitePickerItem, FourCC("wmi1"), FourCC("wmi2"));
  ShowPickerIcons();
  return 1;
}

// ---- User actions ------------------------------------------------------------------------------

int QWBPointsScreen::ItemHit(short dialogItem, EventRecord*) {
  // The dialog's number is reduced to the screen's own, which the cases below use; lookups by
  // ItemControl still need the full number.
  const short item = short(dialogItem - mItemBase);
  ControlRef control = ItemControl(dialogItem);
  QMsgBase* object = QMsgBase::FromControl(control);
  switch (item) {
    case kWBRGBMenuItem:
    case kWBCMYKMenuItem: {
      // A menu item past the mode's last channel is held to that channel, since the result indexes
      // the per-channel arrays.
      const SInt16 channel = std::min(MenuItemToChannel(SInt16(GetControlValue(control))), LastChannel());
      if (channel != record_.channel) {
        // The record changes before the broadcast because the screen is one of the menu's
        // listeners, and its qmsg_Channel case reads record_.channel instead of the parameter.
        record_.channel = channel;
        SetAllChannelDependentControls();
        SInt32 value = channel;
        if (object) object->BroadcastMessage(qmsg_Channel, &value);
      }
      break;
    }
    case kWBShadowTextItem:
    case kWBHiliteTextItem: LeaveFocusedField(control); break;
    case kWBShadowPickerItem:
    case kWBHilitePickerItem: {
      if (!object) break;
      // The click toggles: a control at 1 gives 0 and the reverse. The new value is set on the
      // control, then broadcast, and comes back through ListenToMessage, where the pair is
      // switched.
      SInt32 value = GetControlValue(control) ? 0 : 1;
      SendCommand(item, qcmd_SetValue, &value);
      object->BroadcastMessage(item == kWBShadowPickerItem ? qmsg_ShadowDropper : qmsg_HiliteDropper, &value);
      break;
    }
    case kWBPrefsItem:
    case kWBAutoItem:
      if (object) object->BroadcastMessage(item == kWBPrefsItem ? qmsg_SetupClicked : qmsg_AutoClicked, nullptr);
      break;
    default: break;
  }
  return 0;
}

// Sends a field's value on as if the user had moved the point. The broadcast goes from the field,
// so its listeners follow, and this screen stores the value in ListenToMessage. Invalid text, or a
// field that is neither of the two, gives 0 and changes nothing.
int QWBPointsScreen::UpdateEditTextObject(QMsgIntEditTextCtrl* object) {
  if (!object || !object->IsTextValid()) return 0;
  SInt32 value = 0;
  if (!object->GetControlValue(&value)) return 0;
  if (object == shadowText_) object->BroadcastMessage(qmsg_ShadowSetValue, &value);
  else if (object == hiliteText_) object->BroadcastMessage(qmsg_HiliteSetValue, &value);
  else return 0;
  return 1;
}

// Minus is swallowed by returning 1, as no point goes below 0.
int QWBPointsScreen::KeyPress(EventRecord* event) {
  return IsMinusKey(event) ? 1 : QPointPairScreen::KeyPress(event);
}

void QWBPointsScreen::Idle() {
  if (histogram_) histogram_->Idle();
}

void QWBPointsScreen::ApplyPick(const AICMainDlg::DropperReading& r) {
  // The bounds on the depth protect the arithmetic below: under 8 the shift by depth - 8 would be
  // negative, and up to 16 bits the product with 1000 fits 32 bits.
  if (mActivePicker == 0 || r.depth < 8 || r.depth > 16) return;
  const SInt16 c = record_.channel;
  const bool shadow = mActivePicker == kWBShadowPickerItem;
  // Only a sample of the mode's format with the channels the pick reads.
  bool taken = false;
  switch (mode_) {
    case kRGB: taken = r.channels == 3 && r.kind == 1; break;
    case kCMYK: taken = r.channels == 4 && r.kind == 7; break;
    case kLab: taken = r.channels >= 1 && r.kind == 8; break;
    case kGrey: taken = (r.channels == 3 && r.kind == 1) || (r.channels == 1 && r.kind == 0); break;
  }
  if (!taken) return;
  const UInt16* S = r.values;
  UInt32 v;
  // For grey, a three-channel sample is represented by its middle channel.
  if (mode_ == kGrey) v = r.channels == 3 ? S[1] : S[0];
  else if (mode_ == kLab) v = S[0];
  else if (c == 0) {
    // An RGB sample of 30, 12, 45 on the composite gives 12 for the shadow and 45 for the
    // highlight; CMYK takes the opposite extremes.
    const UInt16* end = S + r.channels;
    // The darkest channel for the shadow: the lowest level, the most ink.
    const bool highest = (mode_ == kCMYK) == shadow;
    v = highest ? *std::max_element(S, end) : *std::min_element(S, end);
  } else {
    // Channel 1 is the first sample value, hence the minus one. The test on r.channels above
    // guarantees that the value exists.
    v = S[c - 1];
  }
  SInt16& s = record_.shadow[c];
  SInt16& h = record_.highlight[c];
  const SInt16 before = shadow ? s : h;
  SInt32 p;
  // Levels keep the top eight bits: 51400 at 16 bits becomes 200. The other modes scale to
  // thousandths with rounding: 128 at 8 bits becomes (128000 + 127) / 255 = 502.
  if (mode_ == kRGB || mode_ == kGrey) p = SInt32(v >> (r.depth - 8));
  else p = SInt32((v * 1000 + ((1u << r.depth) - 1) / 2) / ((1u << r.depth) - 1));
  // The other point keeps the pair's gap (2 levels, 8 thousandths), the
  // distance the fields and the indicators hold them to.
  const SInt32 top = Top(), room = std::max<SInt32>(2, indicators_ ? indicators_->GetUserUnitInterval() : 0);
  SInt16& picked = shadow ? s : h;
  SInt16& other = shadow ? h : s;
  if (Ascending() == shadow) {  // the picked point lies below the other one
    // The picked point is limited first, which leaves room to push the other without passing the
    // top. With a top of 255 and a room of 2, a shadow picked at 254 becomes 253 and a highlight
    // at 200 moves to 255.
    p = std::min<SInt32>(p, top - room);
    if (other < p + room) other = SInt16(p + room);
  } else {
    // The same at the lower end: a highlight picked at 1 becomes 2, and a shadow at 10 moves down
    // to 0.
    p = std::max<SInt32>(p, room);
    if (p - room < other) other = SInt16(p - room);
  }
  picked = SInt16(p);
  // Picking the value already set sends no report.
  if (picked == before) return;
  SetAllChannelDependentControls();
  ReportRecord();
}

void QWBPointsScreen::ListenToMessage(long message, void* param) {
  switch (message) {
    case qmsg_ShadowSetValue:
    case qmsg_HiliteSetValue:
      // The point belongs to whichever channel is current when the message arrives. Listeners then
      // get the whole record, not just the changed value.
      if (!param) break;
      (message == qmsg_ShadowSetValue ? record_.shadow : record_.highlight)[record_.channel] =
          SInt16(*static_cast<SInt32*>(param) & 0xFFFF);
      ReportRecord();
      break;
    case qmsg_Channel: {
      SInt32 channel = record_.channel;
      BroadcastMessage(qmsg_ChannelSwitchOnly, &channel);
      break;
    }
    case qmsg_SetValue: ReportRecord(); break;
    case qmsg_ShadowDropper:
    case qmsg_HiliteDropper: {
      // The pair is switched before the message goes on under its screen-level name, so outside
      // listeners hear of it with the pickers already settled.
      const bool shadow = message == qmsg_ShadowDropper;
      SwitchPickerOfPair(shadow ? kWBShadowPickerItem : kWBHilitePickerItem, shadow ? kWBHilitePickerItem : kWBShadowPickerItem, param);
      BroadcastMessage(shadow ? qmsg_WBPointsShadowDropper : qmsg_WBPointsHiliteDropper, param);
      break;
    }
    case qmsg_SetupClicked: BroadcastMessage(qmsg_DoWBPointsDialog, nullptr); break;
    case qmsg_AutoClicked: BroadcastMessage(qmsg_WBPointsAutoClicked, nullptr); break;
    case qmsg_ShowThumbnail: PlacePickers(kWBShadowPickerItem); break;
    default: break;
  }
}

void QWBPointsScreen::ListenToCommand(long command, void* param) {
  if (!param) return;
  switch (command) {
    case qcmd_SetValue: {
      // The screen keeps its own histogram handle whatever the incoming record holds, because the
      // histogram control was built on that storage in SetupObjects.
      const Handle histogram = record_.histogram;
      record_ = *static_cast<const WBPointsData*>(param);
      record_.histogram = histogram;
      record_.channel = std::clamp<SInt16>(record_.channel, 0, LastChannel());
      SInt32 item = ChannelToMenuItem(record_.channel);
      if (mode_ == kRGB || mode_ == kCMYK) SendCommand(mode_ == kRGB ? kWBRGBMenuItem : kWBCMYKMenuItem, qcmd_SetValue, &item);
      // The controls are updated without a ReportRecord, so a record set from outside is not
      // echoed to its sender from here.
      SetAllChannelDependentControls();
      break;
    }
    case qcmd_MoveScreen: {
      const Point* offset = static_cast<const Point*>(param);
      // The range runs from the screen's first item to the dialog's last, which relies on the
      // screen's items being at the end of the list.
      OffsetScreenItems(short(mItemBase + 1), CountDITL(mDialog), offset->h, offset->v);
      break;
    }
    case qcmd_SetDropperValue: ApplyPick(*static_cast<const AICMainDlg::DropperReading*>(param)); break;
    case qcmd_CheckEditTextItem: CheckFocusedFieldForOK(param); break;
    default: break;
  }
}

// ---- Settings ----------------------------------------------------------------------------------

SInt16 WBPointsScreenData2SettingBlocks(const WBPointsData* d, UISB* job, UIPB* params) {
  if (!d || !job || !params) return 0;
  // The channel is written before the type is examined, so it is stored even when an unhandled
  // type makes the function return 0.
  params->setS16(uipb::kToneChannel, d->channel);
  const SInt16 type = job->s16(uisb::kImageType);
  auto masterOutputs = [&] {
    params->set16(1156, LevelToWord(d->outputShadow[0]));
    params->set16(1172, LevelToWord(d->outputHighlight[0]));
    params->setS16(1124, d->autoClip1[0]);
    params->setS16(1140, d->autoClip2[0]);
  };
  // The block at 1110 is four rows, 16 bytes apart: clip 1, clip 2, output shadow, output
  // highlight. Each row has three RGB words, four CMYK words and the master's. Base lies one word
  // before channel 1: with 1108, RGB's first clip is at 1110; with 1114, CMYK's is at 1116, and
  // the master's follows at 1124.
  auto channelOutputs = [&](int last, std::size_t base) {
    for (int k = 1; k <= last; ++k) {
      params->set16(base + 32 + 2 * k, LevelToWord(d->outputShadow[k]));
      params->set16(base + 48 + 2 * k, LevelToWord(d->outputHighlight[k]));
      params->setS16(base + 2 * k, d->autoClip1[k]);
      params->setS16(base + 16 + 2 * k, d->autoClip2[k]);
    }
  };
  if (type == kWBGreyType) {
    job->set16(104, LevelToWord(d->shadow[0]));
    job->set16(112, LevelToWord(d->highlight[0]));
    masterOutputs();
  } else if (IsRGBType(type)) {
    for (int k = 0; k <= 3; ++k) {
      job->set16(104 + 2 * k, LevelToWord(d->shadow[k]));
      job->set16(112 + 2 * k, LevelToWord(d->highlight[k]));
    }
    channelOutputs(3, 1108);
  } else if (type == kWBCMYKType) {
    // CMYK stores the highlights first, at 746 to 754, and the shadows at 756 to 764; the grey and
    // RGB fields have the shadows first.
    for (int k = 0; k <= 4; ++k) {
      job->set16(746 + 2 * k, ThousandthsToWord(d->highlight[k]));
      job->set16(756 + 2 * k, ThousandthsToWord(d->shadow[k]));
    }
    channelOutputs(4, 1114);
  } else if (type == kWBLabType) {
    job->set16(1416, ThousandthsToWord(d->shadow[0]));
    job->set16(1418, ThousandthsToWord(d->highlight[0]));
    masterOutputs();
  } else {
    return 0;
  }
  return 1;
}

// The inverse of the function above, with the same offsets: a change to one has to be made in
// both. It leaves d->histogram alone, and returns 0 for a null argument or an unhandled type.
SInt16 SettingBlocks2WBPointsScreenData(const UISB* job, const UIPB* params, WBPointsData* d) {
  if (!d || !job || !params) return 0;
  d->channel = params->s16(uipb::kToneChannel);
  const SInt16 type = job->s16(uisb::kImageType);
  auto masterOutputs = [&] {
    d->outputShadow[0] = WordToLevel(params->u16(1156));
    d->outputHighlight[0] = WordToLevel(params->u16(1172));
    d->autoClip1[0] = params->s16(1124);
    d->autoClip2[0] = params->s16(1140);
  };
  auto channelOutputs = [&](int last, std::size_t base) {
    // The writer stores no composite outputs for RGB and CMYK, so channel 0 gets the full range
    // and clips of 1 here.
    d->outputShadow[0] = 0, d->outputHighlight[0] = 255, d->autoClip1[0] = 1, d->autoClip2[0] = 1;
    for (int k = 1; k <= last; ++k) {
      d->outputShadow[k] = WordToLevel(params->u16(base + 32 + 2 * k));
      d->outputHighlight[k] = WordToLevel(params->u16(base + 48 + 2 * k));
      d->autoClip1[k] = params->s16(base + 2 * k);
      d->autoClip2[k] = params->s16(base + 16 + 2 * k);
    }
  };
  // The channel indexes every per-channel array: out of the mode's range it is the master.
  auto keepChannel = [d](SInt16 last) {
    // Unlike the clamp in Init, which takes the nearest channel, this falls back to the composite:
    // a stored 7 in an RGB job becomes 0 and not 3.
    if (d->channel < 0 || d->channel > last) d->channel = 0;
  };
  if (type == kWBGreyType) {
    d->channel = 0;
    d->shadow[0] = WordToLevel(job->u16(104));
    d->highlight[0] = WordToLevel(job->u16(112));
    masterOutputs();
  } else if (IsRGBType(type)) {
    keepChannel(3);
    for (int k = 0; k <= 3; ++k) {
      d->shadow[k] = WordToLevel(job->u16(104 + 2 * k));
      d->highlight[k] = WordToLevel(job->u16(112 + 2 * k));
    }
    channelOutputs(3, 1108);
  } else if (type == kWBCMYKType) {
    keepChannel(4);
    for (int k = 0; k <= 4; ++k) {
      d->highlight[k] = WordToThousandths(job->u16(746 + 2 * k));
      d->shadow[k] = WordToThousandths(job->u16(756 + 2 * k));
    }
    channelOutputs(4, 1114);
  } else if (type == kWBLabType) {
    d->channel = 0;
    d->shadow[0] = WordToThousandths(job->u16(1416));
    d->highlight[0] = WordToThousandths(job->u16(1418));
    masterOutputs();
  } else {
    return 0;
  }
  return 1;
}

// ---- Registration ------------------------------------------------------------------------------

namespace wbpoints {

// The histogram handle is fetched from the host only if the record has none, so reading the job
// again keeps the first one. Init refuses a record without it.
SInt16 WBRecordFromJob(void* record, UISB* job, UIPB* params, AICMainDlg* host) {
  auto* r = static_cast<WBPointsData*>(record);
  if (!r || !host) return 0;
  if (!r->histogram) r->histogram = host->HistogramStorage();
  return SettingBlocks2WBPointsScreenData(job, params, r);
}

SInt16 WBRecordToJob(void* record, UISB* job, UIPB* params, AICMainDlg*) {
  return WBPointsScreenData2SettingBlocks(static_cast<WBPointsData*>(record), job, params);
}

// Gives each screen class a plain function with the one signature the registration table accepts;
// the host argument is not needed here.
template <class Screen>
QScreenBase* MakeWB(DialogRef dialog, short placement, AICMainDlg*) {
  return new Screen(dialog, placement);
}

}  // namespace wbpoints

void AICRegisterWBPointsScreens() {
  // Bit n of the mask stands for image type n, so the eight bits cover types 0 to 7. The RGB
  // screen serves 3, 4 and 7, the same set as IsRGBType. The four entries differ in mask and maker
  // and share the record functions, which pick their branch by the job's type.
  auto add = [](UInt8 types, QScreenBase* (*make)(DialogRef, short, AICMainDlg*)) {
    AICRegisterScreenClass(AICScreenClass{kAICWBPointsScreen, types, make, sizeof(WBPointsData), WBRecordFromJob, WBRecordToJob, 0});
  };
  add(1u << 2, MakeWB<QWBPointsScreenGray>);
  add((1u << 3) | (1u << 4) | (1u << 7), MakeWB<QWBPointsScreenRGB>);
  add(1u << 5, MakeWB<QWBPointsScreenCMYK>);
  add(1u << 6, MakeWB<QWBPointsScreenLAB>);
}

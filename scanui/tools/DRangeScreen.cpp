// SPDX-License-Identifier: GPL-3.0-or-later
// The density-range screen: its record to and from the job's settings,
// its controls wired together, the modes, the droppers and the automatic
// range.
#include <glimmerset/DRangeScreen.h>
#include <glimmerset/ToolMessages.h>

#include <servicore/AutoDensityRange.h>
#include <servicore/DensityTables.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <utilkit/KeyFilters.h>

#include <toolbox/Icons.h>
#include <toolbox/Menus.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <cstring>

namespace drange {

// Screen items.
enum : short {
  // Numbers are relative to mItemBase and count up from 1, so the DMax and DMin pickers are 10 and
  // 11. Those two values are also written as plain numbers for mActivePicker, so inserting an item
  // before them means changing both places.
  kHistogramItem = 1, kMasterModeItem, kChannelModeItem, kChannelPopupItem, kValueTextItem, kIndicatorsItem,
  kSpectrumItem, kDMaxTextItem, kDMinTextItem, kDMaxPickerItem, kDMinPickerItem, kAutomaticItem,
  kMasterPopupItem = 14, kLastItem = 19,
};

constexpr short kItemList = 16530;
constexpr MenuID kChannelMenu = 16542, kMasterMenu = 16543;
constexpr short kLowIcon = 16500;
constexpr SInt32 kIndicatorInterval = 2;  // pixels
constexpr SInt16 kGreyImageType = 2;

// At most 15 characters of an unsigned decimal number.
ControlKeyFilterResult DensityKeyFilter(ControlRef control, SInt16* keyCode, SInt16* charCode,
                                        EventModifiers* modifiers) {
  // The length test runs first, and a key it blocks doesn't reach the number filter.
  if (LimitTo15Characters(control, keyCode, charCode, modifiers) == kControlKeyFilterBlockKey)
    return kControlKeyFilterBlockKey;
  return BasicUnsignedDecimalNumberFilter(control, keyCode, charCode, modifiers);
}

const RGBColor kSpectrumLow{0, 0, 0};
// Indexed by channel: white for the master channel 0, then red, green and blue.
const RGBColor kSpectrumHigh[4] = {{65535, 65535, 65535}, {65535, 0, 0}, {0, 65535, 0}, {0, 0, 65535}};

bool DMinRangeColor(short channel, RGBColor* out) {
  Handle h = GetResource(FourCC("rgb "), SInt16(16500 + channel));
  // The resource must hold three 16-bit components, 6 bytes in all. If it is missing or shorter,
  // the function returns false with the output untouched, and callers then leave the indicator's
  // colour alone.
  if (!h || GetHandleSize(h) < 6) return false;
  const auto* p = reinterpret_cast<const UInt8*>(*h);
  // Components are put together high byte first, whatever the processor's byte order: bytes 0x12
  // and 0x34 make 0x1234.
  out->red = UInt16(p[0] << 8 | p[1]);
  out->green = UInt16(p[2] << 8 | p[3]);
  out->blue = UInt16(p[4] << 8 | p[5]);
  return true;
}

// Both settings conversions return 0 for a depth outside 8 to 16 bits and change nothing.
bool ValidDepth(short depth) { return depth >= 8 && depth <= 16; }

}  // namespace drange

using namespace drange;

QDRangeScreen::QDRangeScreen(DialogRef dialog, short placement) : QPointPairScreen(dialog, placement) {
  mErrorNumber = kToolFieldRangeErr;
  RegisterPickerIcons({{"AIC_Tools_DRangeMaxUp.icns", FourCC("rma1")},
                       {"AIC_Tools_DRangeMaxDown.icns", FourCC("rma2")},
                       {"AIC_Tools_DRangeMinUp.icns", FourCC("rmi1")},
                       {"AIC_Tools_DRangeMinDown.icns", FourCC("rmi2")}});
  // Placeholder limits and points that hold until Init copies in the caller's record.
  record_.dmaxLimit = 30000;
  record_.dminLimit = 500;
  std::fill(record_.dmax, record_.dmax + 4, UInt16(30000));
  std::fill(record_.dmin, record_.dmin + 4, UInt16(500));
}

// Term may already have run after a failed Init, so it has to stand a second call; it clears the
// pointers it has dealt with for that reason.
QDRangeScreen::~QDRangeScreen() { Term(); }

bool QDRangeScreen::LoadIcons(short channel) {
  // The low icon is shared, while the high one depends on the channel: 16501 for the master and up
  // to 16504 for channel 3.
  return ReplaceIcons(kLowIcon, SInt16(kLowIcon + 1 + channel), indicators_);
}

void QDRangeScreen::Term() {
  QPointPairScreen::Term();  // the items and their objects go first: nothing draws the icons after
  // The channel pop-ups' menus, loaded by the items.
  for (MenuID id : {kChannelMenu, kMasterMenu}) {
    // A menu that isn't installed gives a null handle and is skipped, as on a grey screen or on a
    // second call.
    if (MenuRef menu = GetMenuHandle(id)) {
      DeleteMenu(id);
      DisposeMenu(menu);
    }
  }
  histogram_ = nullptr;
  indicators_ = nullptr;
  channelPopup_ = nullptr;
  spectrum_ = nullptr;
  dmaxText_ = nullptr;
  dminText_ = nullptr;
  valueText_ = nullptr;
  DisposeIcons();
  // Deleted after the controls are gone, because the histogram, spectrum and indicators all keep a
  // pointer to this converter.
  delete converter_;
  converter_ = nullptr;
}

// Sends any item's value, not just a check box's; the channel pop-up is set through it too.
void QDRangeScreen::SetCheck(short item, SInt32 value) { SendCommand(item, qcmd_SetValue, &value); }

void QDRangeScreen::SetupForAdrFlags() {
  auto show = [this](short item, bool visible) {
    if (ControlRef c = ItemControl(short(mItemBase + item))) visible ? ShowControl(c) : HideControl(c);
  };
  // A grey screen has the master channel alone, so the record is forced to channel 0 with the
  // per-channel flag off, and the mode and channel items are hidden.
  if (grey_) {
    record_.channel = 0;
    record_.flags &= UInt16(~kDRangePerChannel);
    for (short item : {short(kMasterModeItem), short(kChannelModeItem), short(kChannelPopupItem), short(13),
                       short(kMasterPopupItem), short(kLastItem)})
      show(item, false);
    return;
  }
  // Keeps flag and channel in step: channel 0 goes with master mode and 1 to 3 with per-channel
  // mode. Entering per-channel mode from the master selects channel 1. Since the channel may
  // change here, callers read it afterwards.
  if (!(record_.flags & kDRangePerChannel)) {
    record_.channel = 0;
    show(kChannelPopupItem, false);
    show(kMasterPopupItem, true);
  } else {
    if (record_.channel == 0) record_.channel = 1;
    show(kMasterPopupItem, false);
    show(kChannelPopupItem, true);
  }
}

void QDRangeScreen::TurnOffAdr() {
  // Does nothing when the automatic flag is already off, so dragging an indicator sends the check
  // box a single command and not one per step.
  if (!(record_.flags & kDRangeAutomatic)) return;
  record_.flags &= UInt16(~kDRangeAutomatic);
  SetCheck(kAutomaticItem, 0);
}

void QDRangeScreen::ReportRecord() {
  // Listeners get a copy, so writing to its fields doesn't alter the screen's record. The
  // histogram handle inside it still refers to the same storage.
  DRangeData copy = record_;
  BroadcastMessage(qmsg_DRangeScreenSetValue, &copy);
}

// Brings all the controls into line with the record's current channel. It reads record_ and
// reports nothing, so callers update the record first and call ReportRecord themselves when the
// change must go out.
void QDRangeScreen::SetAllChannelDependentControls() {
  const short c = record_.channel;
  const UInt16 dmax = record_.dmax[c], dmin = record_.dmin[c];
  // Comes first because the indicator data below carries lowIcon_ and highIcon_.
  LoadIcons(c);
  RGBColor color;
  const bool haveColor = DMinRangeColor(c, &color);
  DRangeIndicatorData pair{dmax, dmin, lowIcon_, highIcon_};
  SendCommand(kIndicatorsItem, qcmd_SetValue, &pair);
  DRangeDMinRangeData range{haveColor ? &color : nullptr, record_.dminRange[c], dmax};
  SendCommand(kIndicatorsItem, qcmd_SetDMinRange, &range);
  // The fields' limits follow the new points before they take them.
  const SInt32 interval = indicators_ ? indicators_->GetUserUnitInterval() : 0;
  if (dmaxText_) {
    // DMax may go up to the scale's limit and down to DMin plus the indicators' interval, worked
    // out from the new points and not from what the fields still show.
    SInt32 maximum = record_.dmaxLimit, minimum = dmin + interval;
    dmaxText_->SetMinMaxValues(&maximum, &minimum);
  }
  if (dminText_) {
    // A range of 0 means the channel has none, and the scale's upper limit then stands in, which
    // leaves DMin bounded by DMax alone.
    const UInt16 effective = record_.dminRange[c] ? record_.dminRange[c] : record_.dmaxLimit;
    dminText_->SetDMinRange(effective, dmax);
    SInt32 minimum = record_.dminLimit;
    dminText_->SetMinMaxValues(nullptr, &minimum);
  }
  SInt32 value = dmax;
  SendCommand(kDMaxTextItem, qcmd_SetValue, &value);
  value = dmin;
  SendCommand(kDMinTextItem, qcmd_SetValue, &value);
  SInt32 channel = c;
  SendCommand(kHistogramItem, qcmd_Channel, &channel);
  stDRangeSpectrumData spectrum{dmax, dmin, &kSpectrumLow, &kSpectrumHigh[c]};
  SendCommand(kSpectrumItem, qcmd_SetValue, &spectrum);
}

int QDRangeScreen::Init(void* data) {
  if (!data) return 0;
  record_ = *static_cast<DRangeData*>(data);
  // The histogram control is built directly on this storage, so the screen can't open without it.
  if (!record_.histogram) return 0;
  record_.channel = std::clamp<SInt16>(record_.channel, 0, 3);
  // Equal or reversed limits would give the converter a span of zero or less, and its divisions
  // rely on a positive one.
  if (record_.dmaxLimit <= record_.dminLimit) return 0;
  if (!AppendScreenItems(kItemList, kLastItem)) return 0;
  // Needs the items just appended, as it shows and hides them. It may also change the channel, so
  // c is read after it.
  SetupForAdrFlags();
  converter_ = new DRangeDensToDispConverter256(record_.dmaxLimit, record_.dminLimit);
  const short c = record_.channel;
  // Failures are counted instead of returning at once, so one Term call below clears up whatever
  // was built.
  int failures = 0;

  char** storage = reinterpret_cast<char**>(record_.histogram);
  histogram_ = grey_ ? new DRangeHistogramControl256Gray(storage, converter_)
                     : new DRangeHistogramControl256(storage, converter_);
  if (SetupControlObj(kHistogramItem, histogram_, 0, 0, 0, nullptr)) {
    histogram_->AnalyzeHistogramData();
    histogram_->SetCurrentChannel(c);
  } else {
    histogram_ = nullptr;
    ++failures;
  }
  if (!grey_) {
    failures += SetupControlObj(kMasterPopupItem, new QMsgMenu, 1, 1, 1, nullptr) ? 0 : 1;
    channelPopup_ = new QMsgMenu;
    // The pop-up's values run from 1 to 3, so in master mode, where c is 0, it starts at 1.
    if (!SetupControlObj(kChannelPopupItem, channelPopup_, 3, 1, std::max<SInt16>(c, 1), nullptr)) {
      channelPopup_ = nullptr;
      ++failures;
    }
  }
  indicators_ = new DRangeDMinDMaxIndicators(converter_);
  const UInt16 dminRange = record_.dminRange[c] ? record_.dminRange[c] : record_.dmaxLimit;
  ControlRef pairControl = ItemControl(short(mItemBase + kIndicatorsItem));
  // The order matters: the icons must be loaded before Init takes them, and the object is linked
  // to its control first. A failure at any step goes to the branch that deletes the object.
  if (pairControl && LoadIcons(c) && indicators_->LinkControl(pairControl) &&
      indicators_->Init(pairControl, short(mItemBase + kIndicatorsItem), lowIcon_, highIcon_, kIndicatorInterval, 0,
                        255)) {
    indicators_->SetControlItemNum(kIndicatorsItem);
    indicators_->SetDMaxValue(record_.dmax[c]);
    indicators_->SetDMinValue(record_.dmin[c]);
    indicators_->SetMaxDMinRange(record_.dminRange[c]);
    RGBColor color;
    if (DMinRangeColor(c, &color)) indicators_->SetDMinRangeColor(color);
  } else {
    // The control's reference is cleared before the object is deleted, so the control isn't left
    // pointing at freed memory.
    if (pairControl) SetControlReference(pairControl, 0);
    delete indicators_;
    indicators_ = nullptr;
    ++failures;
  }
  const SInt32 interval = indicators_ ? indicators_->GetUserUnitInterval() : 0;

  spectrum_ = new DRangeSpectrumControl(converter_);
  if (SetupControlObj(kSpectrumItem, spectrum_, 0, 0, 0, nullptr)) {
    stDRangeSpectrumData s{record_.dmax[c], record_.dmin[c], &kSpectrumLow, &kSpectrumHigh[c]};
    spectrum_->SetSpectrumData(&s);
  } else {
    spectrum_ = nullptr;
    ++failures;
  }
  dmaxText_ = new DRangeDMaxTextControl;
  // The three numbers are maximum, minimum and starting value. With DMin 500 and an interval of
  // 231, the DMax field accepts 731 and up.
  if (!SetupControlEditTextObj(kDMaxTextItem, dmaxText_, record_.dmaxLimit, record_.dmin[c] + interval,
                               record_.dmax[c], DensityKeyFilter)) {
    dmaxText_ = nullptr;
    ++failures;
  }
  dminText_ = new DRangeDMinTextControl(dminRange);
  if (!SetupControlEditTextObj(kDMinTextItem, dminText_, SInt32(record_.dmax[c]) - interval, record_.dminLimit,
                               record_.dmin[c], DensityKeyFilter)) {
    dminText_ = nullptr;
    ++failures;
  }
  valueText_ = new DRangeValueTextControl;
  if (!SetupControlObj(kValueTextItem, valueText_, record_.dmaxLimit, record_.dminLimit, -1, nullptr)) {
    valueText_ = nullptr;
    ++failures;
  }
  const bool perChannel = record_.flags & kDRangePerChannel;
  const bool automatic = record_.flags & kDRangeAutomatic;
  failures += SetupControlObj(kDMaxPickerItem, new QMsgCheckBox, 1, 0, 0, nullptr) ? 0 : 1;
  failures += SetupControlObj(kDMinPickerItem, new QMsgCheckBox, 1, 0, 0, nullptr) ? 0 : 1;
  if (!grey_) {
    failures += SetupControlObj(kMasterModeItem, new QMsgCheckBox, 1, 0, perChannel ? 0 : 1, nullptr) ? 0 : 1;
    failures += SetupControlObj(kChannelModeItem, new QMsgCheckBox, 1, 0, perChannel ? 1 : 0, nullptr) ? 0 : 1;
  }
  failures += SetupControlObj(kAutomaticItem, new QMsgCheckBox, 1, 0, automatic ? 1 : 0, nullptr) ? 0 : 1;
  // One failed item closes the whole screen. Past this point the histogram, indicators, spectrum
  // and texts all exist, so the wiring below uses them without tests; the channel pop-up is still
  // tested because a grey screen has none.
  if (failures) {
    Term();
    return 0;
  }

  histogram_->AddListener(valueText_);
  if (channelPopup_) {
    channelPopup_->AddListener(histogram_);
    channelPopup_->AddListener(this);
  }
  // The indicators drive the histogram line, the spectrum, both fields and the screen's record.
  for (LListener* l : {static_cast<LListener*>(histogram_), static_cast<LListener*>(spectrum_),
                       static_cast<LListener*>(dmaxText_), static_cast<LListener*>(dminText_),
                       static_cast<LListener*>(this)})
    indicators_->AddListener(l);
  // A field isn't its own listener, so a typed value isn't sent back to it. The indicators have to
  // be in this list because AskInterval's question goes to the same listeners. The histogram
  // isn't, so typing doesn't move its line.
  for (LListener* l : {static_cast<LListener*>(indicators_), static_cast<LListener*>(spectrum_),
                       static_cast<LListener*>(dminText_), static_cast<LListener*>(this)})
    dmaxText_->AddListener(l);
  for (LListener* l : {static_cast<LListener*>(indicators_), static_cast<LListener*>(spectrum_),
                       static_cast<LListener*>(dmaxText_), static_cast<LListener*>(this)})
    dminText_->AddListener(l);
  for (short item : {short(kMasterModeItem), short(kChannelModeItem), short(kDMaxPickerItem), short(kDMinPickerItem),
                     short(kAutomaticItem)})
    if (QMsgBase* box = QMsgBase::FromControl(ItemControl(short(mItemBase + item)))) box->AddListener(this);
  // Item 18 is a number in the whole dialog, used without mItemBase. Its message makes the screen
  // place the pickers again.
  if (QMsgBase* thumbnails = QMsgBase::FromControl(ItemControl(18))) thumbnails->AddListener(this);

  mActivePicker = 0;
  if (WindowRef window = GetDialogWindow(mDialog)) GetKeyboardFocus(window, &mFocusControl);
  PlacePickers(kDMaxPickerItem);
  BindPickerIcons(kDMaxPickerItem, FourCC("rma1"), FourCC("rma2"));
  BindPickerIcons(kDMinPickerItem, FourCC("rmi1"), FourCC("rmi2"));
  ShowPickerIcons();
  return 1;
}

// ---- User actions ------------------------------------------------------------------------------

int QDRangeScreen::ItemHit(short dialogItem, EventRecord*) {
  const short item = short(dialogItem - mItemBase);
  ControlRef control = ItemControl(dialogItem);
  QMsgBase* object = QMsgBase::FromControl(control);
  switch (item) {
    case kMasterModeItem:
    case kChannelModeItem:
      // The two mode boxes act as a pair: a click on the one already set does nothing. This sets
      // the clicked box, and the message handler clears the other.
      if (object && GetControlValue(control) == 0) {
        SetCheck(item, 1);
        object->BroadcastMessage(item == kMasterModeItem ? qmsg_DRKeepColorClicked : qmsg_DRAdjustColorClicked,
                                 nullptr);
      }
      return 1;
    case kChannelPopupItem: {
      const SInt16 value = SInt16(GetControlValue(control));
      // The record and controls change before the broadcast, so a listener that responds to it
      // finds the screen already on the new channel.
      if (value != record_.channel && value >= 1 && value <= 3) {
        record_.channel = value;
        SetAllChannelDependentControls();
        SInt32 channel = value;
        if (object) object->BroadcastMessage(qmsg_Channel, &channel);
      }
      return 1;
    }
    case kDMaxTextItem:
    case kDMinTextItem:
      LeaveFocusedField(control);
      return 1;
    case kDMaxPickerItem:
    case kDMinPickerItem:
    case kAutomaticItem: {
      if (!object) return 1;
      // The box is toggled here and its new state is sent along, so the handler needn't ask the
      // control.
      SInt32 value = GetControlValue(control) ? 0 : 1;
      SetCheck(item, value);
      const long message = item == kDMaxPickerItem   ? qmsg_ShadowDropper
                           : item == kDMinPickerItem ? qmsg_HiliteDropper
                                                     : qmsg_DRAutomaticClicked;
      object->BroadcastMessage(message, &value);
      return 1;
    }
    default: return 0;
  }
}

int QDRangeScreen::UpdateEditTextObject(QMsgIntEditTextCtrl* object) {
  // Text that isn't valid is left unsent, so a half-typed number doesn't reach the record or the
  // indicators.
  if (!object || !object->IsTextValid()) return 0;
  SInt32 value = 0;
  if (!object->GetControlValue(&value)) return 0;
  // Sent from the field itself, so the value travels the same path as an indicator drag and
  // reaches the field's own listeners, this screen among them. Both branches end in a return of 0.
  if (object == dmaxText_) object->BroadcastMessage(qmsg_DMaxSetValue, &value);
  else if (object == dminText_) object->BroadcastMessage(qmsg_DMinSetValue, &value);
  return 0;
}

void QDRangeScreen::Idle() {
  if (histogram_) histogram_->Idle();
}

void QDRangeScreen::ApplyPick(const AICMainDlg::DropperReading& reading) {
  // A reading is used when it has three channels, is of kind 1 and a picker is switched on; any
  // other is dropped.
  if (reading.channels != 3 || reading.kind != 1 || mActivePicker == 0) return;
  bool dmaxPicker = mActivePicker == 10;
  // On a negative the pickers change roles, so the DMax picker sets DMin and the other way round.
  if (record_.negative == 1) dmaxPicker = !dmaxPicker;
  const short c = record_.channel;
  SInt32 v;
  // Grey takes the middle reading. The master takes the extreme of the three, so 1200, 900 and
  // 1500 give 1500 for DMax or 900 for DMin. A single channel c reads entry c - 1.
  if (grey_) v = reading.values[1];
  else if (c == 0) v = dmaxPicker ? std::max({reading.values[0], reading.values[1], reading.values[2]})
                                  : std::min({reading.values[0], reading.values[1], reading.values[2]});
  else v = reading.values[c - 1];
  // Picks stay on the scale, with room for the other point beside them.
  const SInt32 low = record_.dminLimit, high = record_.dmaxLimit;
  const DRangeData before = record_;
  if (dmaxPicker) {
    v = std::clamp<SInt32>(v, low + 2, high);
    // DMin is pushed down when the new DMax comes within 2 units of it. With limits 500 and 30000,
    // a pick of 300 is raised to 502, and a DMin of 800 drops to 500.
    if (v - 2 < SInt32(record_.dmin[c])) record_.dmin[c] = UInt16(v - 2);
    record_.dmax[c] = UInt16(v);
  } else {
    v = std::clamp<SInt32>(v, low, high - 2);
    // A DMin pick is also held to the channel's range, if it has one, before DMax is checked
    // against it.
    if (record_.dminRange[c]) v = std::min<SInt32>(v, record_.dminRange[c]);
    if (SInt32(record_.dmax[c]) < v + 2) record_.dmax[c] = UInt16(v + 2);
    record_.dmin[c] = UInt16(v);
  }
  // A pick that changes nothing stops here, so the automatic mode stays on and no report goes out.
  if (std::memcmp(&before, &record_, sizeof before) == 0) return;
  // Cleared before the report, so that the copy sent out already shows automatic as off.
  record_.flags &= UInt16(~kDRangeAutomatic);
  SetAllChannelDependentControls();
  SetCheck(kAutomaticItem, 0);
  ReportRecord();
}

void QDRangeScreen::ListenToMessage(long message, void* param) {
  // Read before the message is looked at, so a non-null parameter of any message reaching this
  // screen must point to an SInt32. A null one counts as 0.
  const SInt32 value = param ? *static_cast<SInt32*>(param) : 0;
  switch (message) {
    case qmsg_ShadowDropper:
    case qmsg_HiliteDropper: {
      const bool dmax = message == qmsg_ShadowDropper;
      if (value) {
        // Switching one picker on clears the other's box, so at most one is active, and
        // mActivePicker holds its item number.
        SetCheck(dmax ? kDMinPickerItem : kDMaxPickerItem, 0);
        mActivePicker = dmax ? 10 : 11;
      } else {
        mActivePicker = 0;
      }
      SInt32 on = value;
      BroadcastMessage(dmax ? qmsg_DRangeDMaxDropper : qmsg_DRangeDMinDropper, &on);
      break;
    }
    case qmsg_Channel: {
      SInt32 channel = value;
      // Passes the channel on under another message. The record isn't touched, because ItemHit
      // stored the channel before it broadcast.
      BroadcastMessage(qmsg_ChannelSwitchOnly, &channel);
      break;
    }
    case qmsg_DRAutomaticClicked:
      record_.flags = UInt16(value ? (record_.flags | kDRangeAutomatic) : (record_.flags & ~kDRangeAutomatic));
      ReportRecord();
      break;
    case qmsg_DRKeepColorClicked:
    case qmsg_DRAdjustColorClicked: {
      const bool perChannel = message == qmsg_DRAdjustColorClicked;
      record_.flags = UInt16(perChannel ? (record_.flags | kDRangePerChannel) : (record_.flags & ~kDRangePerChannel));
      SetCheck(perChannel ? kMasterModeItem : kChannelModeItem, 0);
      SetupForAdrFlags();
      // Must follow SetupForAdrFlags, which may have moved the channel from 0 to 1.
      if (perChannel) SetCheck(kChannelPopupItem, record_.channel);
      SetAllChannelDependentControls();
      ReportRecord();
      break;
    }
    case qmsg_DMaxSetValue:
    case qmsg_DMinSetValue:
      // Without this test a null parameter, read as 0 above, would be stored as a density.
      if (!param) break;
      (message == qmsg_DMaxSetValue ? record_.dmax : record_.dmin)[record_.channel] = UInt16(value & 0xFFFF);
      // Moving a point by hand ends the automatic mode, and that has to happen before the report
      // so the flag goes out cleared.
      TurnOffAdr();
      ReportRecord();
      break;
    case qmsg_ShowThumbnail: PlacePickers(kDMaxPickerItem); break;
    case qmsg_SetValue: ReportRecord(); break;
    default: break;
  }
}

void QDRangeScreen::ListenToCommand(long command, void* param) {
  switch (command) {
    case qcmd_SetValue: {
      if (!param) return;
      const UInt16 oldFlags = record_.flags;
      // The screen keeps its own histogram handle, since the histogram control was built on that
      // storage; the handle in the incoming record is ignored.
      const Handle histogram = record_.histogram;
      record_ = *static_cast<const DRangeData*>(param);
      record_.histogram = histogram;
      record_.channel = grey_ ? SInt16(0) : std::clamp<SInt16>(record_.channel, 0, 3);
      // The boxes are sent a value when the flags differ from the old ones. Nothing is reported in
      // this case, so a record set from outside isn't echoed back.
      if (record_.flags != oldFlags) {
        if (!grey_) {
          SetCheck(kMasterModeItem, (record_.flags & kDRangePerChannel) ? 0 : 1);
          SetCheck(kChannelModeItem, (record_.flags & kDRangePerChannel) ? 1 : 0);
        }
        SetCheck(kAutomaticItem, (record_.flags & kDRangeAutomatic) ? 1 : 0);
      }
      SetupForAdrFlags();
      if (!grey_ && (record_.flags & kDRangePerChannel)) SetCheck(kChannelPopupItem, record_.channel);
      SetAllChannelDependentControls();
      break;
    }
    case qcmd_MoveScreen:
      if (param) {
        const Point* offset = static_cast<const Point*>(param);
        // Moves the items from this screen's first up to the last one in the dialog.
        OffsetScreenItems(short(mItemBase + 1), CountDITL(mDialog), offset->h, offset->v);
      }
      break;
    case qcmd_SetDropperValue:
      if (param) ApplyPick(*static_cast<const AICMainDlg::DropperReading*>(param));
      break;
    case qcmd_CheckEditTextItem: CheckFocusedFieldForOK(param); break;
    case qcmd_ChannelsResetFromMaster:
      if (param) {
        const auto* other = static_cast<const DRangeData*>(param);
        // Copies entries 1 to 3, the single channels, and leaves the master's points in entry 0
        // alone. The controls aren't refreshed.
        std::copy(other->dmax + 1, other->dmax + 4, record_.dmax + 1);
        std::copy(other->dmin + 1, other->dmin + 4, record_.dmin + 1);
      }
      break;
    default: break;
  }
}

// ---- Settings ----------------------------------------------------------------------------------

SInt16 SettingBlocks2DRangeScreenData(short depth, const UISB* job, const UIPB* params, DRangeData* record) {
  if (!job || !params || !record || !ValidDepth(depth)) return 0;
  record->channel = std::clamp<SInt16>(params->s16(uipb::kToneChannel), 0, 3);
  record->negative = params->s16(uipb::kMaterial) == kMaterialNegative ? 1 : 0;
  const UInt16 adr = job->u16(uisb::kAutoFlags);
  // Clears just the two flags that are read from the job, so other bits in the record survive. Job
  // bit 0x1 means automatic and 0x4 per channel: a value of 5 sets both.
  record->flags = UInt16(record->flags & ~(kDRangeAutomatic | kDRangePerChannel));
  if (adr & 0x1) record->flags |= kDRangeAutomatic;
  if (adr & 0x4) record->flags |= kDRangePerChannel;
  for (int k = 0; k < 4; ++k) {
    // The points lie side by side as 16-bit values, the master first, so entry k is 2 * k bytes
    // on.
    record->dmax[k] = job->u16(uisb::kDMax + 2 * k);
    record->dmin[k] = job->u16(uisb::kDMin + 2 * k);
  }
  return 1;
}

SInt16 DRangeScreenData2SettingBlocks(short depth, const DRangeData* record, UISB* job, UIPB* params) {
  if (!job || !params || !record || !ValidDepth(depth)) return 0;
  UInt16 adr = job->u16(uisb::kAutoFlags);
  if (!(record->flags & kDRangeAutomatic)) {
    adr = UInt16(adr & ~0x3);
  } else {
    // Bit 0x2 marks automatic as newly switched on, so the old state of 0x1 must be tested before
    // it is set: 0 becomes 3, while 1 stays 1. Switching automatic off clears both bits.
    if (!(adr & 0x1)) adr |= 0x2;
    adr |= 0x1;
  }
  const DCRef correction = DCTMGetCurrentDensityCorrectionRef();
  auto store = [&](int k, bool force) {
    const std::size_t maxAt = uisb::kDMax + 2 * k, minAt = uisb::kDMin + 2 * k;
    // An unchanged point is skipped, so its ADR level call isn't made, unless force is set. Both
    // halves of the pair are handled separately.
    if (force || job->u16(maxAt) != record->dmax[k]) {
      job->set16(maxAt, record->dmax[k]);
      ADR_SetDMaxLevel(job, params, correction, depth, SInt16(k), record->dmax[k]);
    }
    if (force || job->u16(minAt) != record->dmin[k]) {
      job->set16(minAt, record->dmin[k]);
      ADR_SetDMinLevel(job, params, correction, depth, SInt16(k), record->dmin[k]);
    }
  };
  // A grey job gets the flags and the master points. It returns before the channel and mode are
  // written, so bit 0x4 keeps the value it had in the job.
  if (job->s16(uisb::kImageType) == kGreyImageType) {
    job->set16(uisb::kAutoFlags, adr);
    store(0, false);
    return 1;
  }
  params->setS16(uipb::kToneChannel, record->channel);
  const bool perChannel = record->flags & kDRangePerChannel;
  bool modeChanged = false;
  // A switch between master and per-channel mode forces the points to be stored again even if
  // their numbers are the same. If automatic is on, it also sets 0x2, as switching automatic on
  // does.
  if (perChannel != bool(adr & 0x4)) {
    modeChanged = true;
    adr = UInt16(perChannel ? (adr | 0x4) : (adr & ~0x4));
    if (adr & 0x1) adr |= 0x2;
  }
  job->set16(uisb::kAutoFlags, adr);
  // Channel 0 writes the master points alone; any other channel writes all three colours, not just
  // the selected one.
  if (record->channel == 0) {
    store(0, modeChanged);
  } else {
    for (int k = 1; k <= 3; ++k) store(k, modeChanged);
  }
  return 1;
}

// ---- Registration ------------------------------------------------------------------------------

namespace drange {

SInt16 RecordFromJob(void* record, UISB* job, UIPB* params, AICMainDlg* host) {
  auto* r = static_cast<DRangeData*>(record);
  if (!r || !host) return 0;
  // The record refers to the host's own storage and doesn't copy it.
  r->histogram = host->HistogramStorage();
  r->dmaxLimit = AICMainDlg::GetMaximumDMax(job, params);
  r->dminLimit = AICMainDlg::GetMinimumDMin(job, params);
  // The scanner's DMin ranges, kept as the scanner gave them.
  if (r->dminRange[0] == 0) host->GetDMinRanges(r->dminRange);
  return SettingBlocks2DRangeScreenData(host->PreviewDepth(), job, params, r);
}

SInt16 RecordToJob(void* record, UISB* job, UIPB* params, AICMainDlg* host) {
  // A null host is caught here because the preview depth comes from it; the other pointers are
  // tested in the function it calls.
  return host ? DRangeScreenData2SettingBlocks(host->PreviewDepth(), static_cast<DRangeData*>(record), job, params)
              : SInt16(0);
}

// One factory template serves both screen classes, with the host argument left unused.
template <class Screen>
QScreenBase* Make(DialogRef dialog, short placement, AICMainDlg*) {
  return new Screen(dialog, placement);
}

}  // namespace drange

void AICRegisterDRangeScreens() {
  // The mask has one bit per image type, so type 2 gives 0x04. It doesn't overlap the colour mask,
  // which lets both classes register under the same screen identifier and still be told apart by
  // image type.
  constexpr UInt8 kGrey = 1u << kGreyImageType;
  constexpr UInt8 kColour = 0xF8;  // types 3 to 7
  AICRegisterScreenClass(
      AICScreenClass{kAICDRangeScreen, kColour, Make<QDRangeScreen>, sizeof(DRangeData), RecordFromJob, RecordToJob, 0});
  AICRegisterScreenClass(AICScreenClass{kAICDRangeScreen, kGrey, Make<QDRangeScreenGray>, sizeof(DRangeData),
                                        RecordFromJob, RecordToJob, 0});
}

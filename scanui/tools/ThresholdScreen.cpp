// SPDX-License-Identifier: GPL-3.0-or-later
// The threshold screen: its controls, the record to and from the job and
// the automatic sharpening that follows its check box.
#include <glimmerset/ThresholdScreen.h>

#include <glimmerset/ToolDialog.h>
#include <glimmerset/ToolMessages.h>

#include <servicore/AutoSharpen.h>
#include <servicore/ImageFilters.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>
#include <servicore/UIStrings.h>

#include <utilkit/KeyFilters.h>

#include <toolbox/Icons.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <cstring>

namespace threshold {

// Reads the SInt32 that the value messages point to. There is no null check here: callers test
// param first.
SInt32 ThresholdLong(const void* param) { return *static_cast<const SInt32*>(param); }

// The length limit comes first; a key it blocks does not reach the numeric filter.
ControlKeyFilterResult LevelKeyFilter(ControlRef control, SInt16* keyCode, SInt16* charCode,
                                      EventModifiers* modifiers) {
  if (LimitTo15Characters(control, keyCode, charCode, modifiers) == kControlKeyFilterBlockKey)
    return kControlKeyFilterBlockKey;
  return BasicNumericFilter(control, keyCode, charCode, modifiers);
}

constexpr SInt16 kSharpenLevelOn = 4;
constexpr SInt16 kSharpenFilterString = 16516;
constexpr SInt16 kNegativeFilm = 2;

}  // namespace threshold

using namespace threshold;

// ---- Controls ----------------------------------------------------------------------------------

ThresholdHistogramControl256::ThresholdHistogramControl256(char** storage) : HistogramControlIndicator256(storage) {
  SetNumChannels(1);
  RGBColor black{0, 0, 0};
  SetHistogramColor(1, &black);
  SetDrawChannels(1);
}

// A number above the channel count is ignored and the current channel stays.
void ThresholdHistogramControl256::SetCurrentChannel(short channel) {
  if (channel <= short(GetNumChannels())) channel_ = channel;
}

// Looks up the count and percentage of a column and broadcasts them to the readouts. Level -1
// sends -1 in all three fields, which blanks them. If the column can't be read nothing is sent,
// and the readouts keep what they show.
void ThresholdHistogramControl256::HandleNewValue(short level) {
  ThresholdStats stats{-1, -1, -1};
  if (level != -1) {
    UInt64 count = 0;
    if (!ReadHistogramColumn(*this, channel_, level, &count, &stats.percent)) return;
    stats.level = level;
    // The 64-bit count is capped at the largest SInt32, so a huge scan can't turn negative and
    // pass for "no column".
    stats.count = SInt32(std::min<UInt64>(count, 0x7FFFFFFF));
  }
  BroadcastMessage(qmsg_ThresholdHistPtNull, &stats);
}

// The indicator's value arrives here: the line moves first, then the figures for the new column go
// out.
void ThresholdHistogramControl256::ListenToMessage(long message, void* param) {
  if (message != qmsg_SetValue || !param) return;
  const short level = short(ThresholdLong(param));
  MoveHistogramLine(*this, Control(), level);
  HandleNewValue(level);
}

// Passes the position on to the indicator's listeners, which Init makes the histogram, the level
// field and the screen.
void ThresholdIndicator::HandleIndicatorMoving() {
  SInt32 level = GetIndicatorValue();
  BroadcastMessage(qmsg_SetValue, &level);
}

// A level from the edit field moves the indicator; other messages, or one without a value, go to
// the base class.
void ThresholdIndicator::ListenToMessage(long message, void* param) {
  if (message == qmsg_SetValue && param) SetIndicatorValue(short(ThresholdLong(param)), 1);
  else QHIndicator::ListenToMessage(message, param);
}

// Here qcmd_SetValue carries a Setup with icon and level, not the SInt32 that the check boxes and
// the field get. Sending a plain number would make this read it as a struct.
void ThresholdIndicator::ListenToCommand(long command, void* param) {
  if (command != qcmd_SetValue || !param) {
    QHIndicator::ListenToCommand(command, param);
    return;
  }
  const auto* setup = static_cast<const Setup*>(param);
  SetIndicatorCIcon(setup->icon);
  SetIndicatorValue(setup->level, 1);
}

// Shows the level that the indicator reports. The text is selected again if the field has the
// focus, so that typing replaces the new number.
void ThresholdTextControl::ListenToMessage(long message, void* param) {
  if (message != qmsg_SetValue || !param) {
    QMsgIntEditTextCtrl::ListenToMessage(message, param);
    return;
  }
  SetControlValue(param);
  SelectAllIfFocus();
}

// One body serves the three readouts: field_ picks the member of the broadcast statistics that
// this one shows.
template <class Base>
void ThresholdReadout<Base>::ListenToMessage(long message, void* param) {
  if (message != qmsg_ThresholdHistPtNull || !param) return;
  const auto* stats = static_cast<const ThresholdStats*>(param);
  // The level zero-extended: the -1 of "no column" blanks the field.
  SInt32 value = field_ == kLevel ? SInt32(UInt16(stats->level)) : field_ == kCount ? stats->count : stats->percent;
  this->SetControlValue(&value);
}

// The member is defined in this file, so both base classes are instantiated here for code
// elsewhere to link against.
template class ThresholdReadout<QMsgIntBlankingStaticTextCtrl>;
template class ThresholdReadout<QMsgFloatAsIntBlankingStaticTextCtrl>;

// Adds the percent sign to the base class's text, a Pascal string. An empty text stays empty, so a
// blanked readout shows no lone sign. The limit of 253 keeps the length byte within 255: a length
// of 4 becomes 6.
int ThresholdPercentTextControl::ValueToText(long value, unsigned char* text) {
  if (!text) return 0;
  ThresholdReadout::ValueToText(value, text);
  if (text[0] > 0 && text[0] <= 253) {
    std::memcpy(text + 1 + text[0], " %", 2);
    text[0] = UInt8(text[0] + 2);
  }
  return 1;
}

// ---- Screen ------------------------------------------------------------------------------------

QThresholdScreen::QThresholdScreen(DialogRef dialog, short placement) : QPointPairScreen(dialog, placement) {
  // The two codes registered here are the ones Init binds to the dropper; they must stay the same
  // in both places.
  mErrorNumber = kToolFieldRangeErr;
  RegisterPickerIcons({{"AIC_Tools_DRangeMaxUp.icns", FourCC("tre1")},
                       {"AIC_Tools_DRangeMaxDown.icns", FourCC("tre2")}});
}

QThresholdScreen::~QThresholdScreen() { Term(); }

// Can run more than once, as after a failed Init and again from the destructor: the icon pointer
// is cleared once it is disposed of.
void QThresholdScreen::Term() {
  QPointPairScreen::Term();  // the indicator goes with its item before its icon
  if (icon_) DisposeCIcon(icon_);
  icon_ = nullptr;
  mActivePicker = 0;
}

int QThresholdScreen::SetupHistogramObj(short item, ThresholdHistogramControl256* histogram, short channel) {
  if (!SetupControlObj(item, histogram, 0, 0, 0, nullptr)) return 0;
  histogram->AnalyzeHistogramData();
  histogram->SetCurrentChannel(channel);
  return 1;
}

// Takes over the indicator whether it succeeds or not: on failure it is deleted here, so the
// caller must not use it again. On success the loaded icon belongs to icon_.
int QThresholdScreen::SetupIndicator(short item, ThresholdIndicator* indicator, short icon, short minimum,
                                     short maximum, short value) {
  ControlRef control = ItemControl(short(mItemBase + item));
  CIcon** loaded = GetCIcon(icon);
  if (!control || !indicator || !loaded || !indicator->LinkControl(control) ||
      !indicator->Init(control, short(mItemBase + item), loaded, minimum, maximum, value)) {
    if (loaded) DisposeCIcon(loaded);
    // The control may already point to the indicator. Clearing the reference keeps FromControl
    // from returning the deleted object.
    if (control) SetControlReference(control, 0);
    delete indicator;
    return 0;
  }
  // An earlier icon is let go after the new one has been accepted.
  if (icon_) DisposeCIcon(icon_);
  icon_ = loaded;
  indicator->SetControlItemNum(item);
  indicator->SetIndicatorValue(value, 1);
  return 1;
}

// Copies the record, adds the screen's items, sets up the controls and connects them. It needs a
// record with a histogram handle and returns 0 otherwise.
int QThresholdScreen::Init(void* data) {
  if (!data) return 0;
  record_ = *static_cast<const ThresholdData*>(data);
  // Item 18 is one of the dialog's own, so its number is used without mItemBase. It may be
  // missing.
  QMsgBase* thumbnails = QMsgBase::FromControl(ItemControl(18));
  if (!AppendScreenItems(kItemList, kLastItem)) return 0;
  if (!record_.histogram) return 0;
  // The level is an index into 256 columns: 300 from a job becomes 255, and -5 becomes 0.
  record_.level = std::clamp<SInt16>(record_.level, 0, 255);

  // For a negative the two items trade places. Both rectangles are read before either item moves;
  // read afterwards, the second distance would come out as zero. With A at left 10 and B at left
  // 60, A moves by 50 and B by -50.
  if (record_.flags & kThresholdNegative) {
    DialogItemType type = 0;
    Handle handle = nullptr;
    Rect a{}, b{};
    GetDialogItem(mDialog, short(mItemBase + kSwapA), &type, &handle, &a);
    GetDialogItem(mDialog, short(mItemBase + kSwapB), &type, &handle, &b);
    OffsetDialogItems(mDialog, short(mItemBase + kSwapA), short(mItemBase + kSwapA), short(b.left - a.left),
                      short(b.top - a.top));
    OffsetDialogItems(mDialog, short(mItemBase + kSwapB), short(mItemBase + kSwapB), short(a.left - b.left),
                      short(a.top - b.top));
  }

  // The control works on the record's own histogram handle, which is why later records must not
  // replace it.
  auto* histogram = new ThresholdHistogramControl256(reinterpret_cast<char**>(record_.histogram));
  auto* indicator = new ThresholdIndicator;
  auto* field = new ThresholdTextControl;
  auto* value = new ThresholdValueTextControl;
  auto* count = new ThresholdCountTextControl;
  auto* percent = new ThresholdPercentTextControl;
  auto* sharpen = new QMsgCheckBox;
  auto* dropper = new QMsgCheckBox;
  int failures = SetupHistogramObj(kHistogram, histogram, 0) ? 0 : 1;
  // The limits go in as 0, 255 here but as 255, 0 for the edit field and the readouts. The
  // readouts start at -1, below their range, and so are blank until a column is reported.
  failures += SetupIndicator(kIndicator, indicator, kIndicatorIcon, 0, 255, record_.level) ? 0 : 1;
  failures += SetupControlEditTextObj(kLevelField, field, 255, 0, record_.level, LevelKeyFilter) ? 0 : 1;
  failures += SetupControlObj(kValueText, value, 255, 0, -1, nullptr) ? 0 : 1;
  failures += SetupControlObj(kCountText, count, 32767, 0, -1, nullptr) ? 0 : 1;
  failures += SetupControlObj(kPercentText, percent, 10000, 0, -1, nullptr) ? 0 : 1;
  failures += SetupControlObj(kSharpenBox, sharpen, 0, 0, (record_.flags & kThresholdSharpen) ? 1 : 0, nullptr) ? 0 : 1;
  failures += SetupControlObj(kDropper, dropper, 0, 0, 0, nullptr) ? 0 : 1;
  if (failures) {
    Term();
    return 0;
  }
  // Connected after the failure check, because a failed set-up may have deleted its object, as
  // SetupIndicator does. The histogram feeds the three readouts.
  for (LListener* l : {static_cast<LListener*>(value), static_cast<LListener*>(count),
                       static_cast<LListener*>(percent)})
    histogram->AddListener(l);
  // A drag reaches the histogram, the field and the screen. In the other direction a typed level
  // reaches the indicator and the screen, so both ways end in the record.
  for (LListener* l : {static_cast<LListener*>(histogram), static_cast<LListener*>(field),
                       static_cast<LListener*>(this)})
    indicator->AddListener(l);
  field->AddListener(indicator);
  field->AddListener(this);
  sharpen->AddListener(this);
  dropper->AddListener(this);
  // The thumbnails' message makes the screen place the dropper again.
  if (thumbnails) thumbnails->AddListener(this);
  if (WindowRef window = GetDialogWindow(mDialog)) GetKeyboardFocus(window, &mFocusControl);
  PlaceDropper();
  BindPickerIcons(kDropper, FourCC("tre1"), FourCC("tre2"));
  ShowPickerIcons();
  return 1;
}

// The dropper at the bottom right of the dialog's item 7, 8 pixels up.
void QThresholdScreen::PlaceDropper() { PlaceInAreaCorner(kDropper); }

// Brings the indicator and the field to record_.level without calling Report; callers that want
// the change known outside call it themselves.
void QThresholdScreen::SetAllThresholdControls() {
  ThresholdIndicator::Setup setup{record_.level, icon_};
  SendCommand(kIndicator, qcmd_SetValue, &setup);
  SInt32 level = record_.level;
  SendCommand(kLevelField, qcmd_SetValue, &level);
}

// Sends a copy, so a listener can't alter record_ through the pointer. The histogram handle in it
// is still the shared one.
void QThresholdScreen::Report() {
  ThresholdData copy = record_;
  BroadcastMessage(qmsg_ThresholdScreenSetValue, &copy);
}

int QThresholdScreen::ItemHit(short dialogItem, EventRecord*) {
  const short item = short(dialogItem - mItemBase);
  ControlRef control = ItemControl(dialogItem);
  QMsgBase* object = QMsgBase::FromControl(control);
  switch (item) {
    case kLevelField: LeaveFocusedField(control); break;
    case kSharpenBox:
    case kDropper: {
      if (!object) break;
      // The box still has its old value, so the new one is its opposite. The record isn't touched
      // here: the broadcast comes back to the screen's ListenToMessage, which stores the change.
      SInt32 value = GetControlValue(control) ? 0 : 1;
      SendCommand(item, qcmd_SetValue, &value);
      object->BroadcastMessage(item == kSharpenBox ? qmsg_ThresholdSharpenClicked : qmsg_ThresholdDropper, &value);
      break;
    }
    default: break;
  }
  return 0;
}

// A text that fails the check is not broadcast, so it reaches neither the indicator nor the
// record, and 0 is returned.
int QThresholdScreen::UpdateEditTextObject(QMsgIntEditTextCtrl* object) {
  if (!object || !CheckEditTextControl(object, nullptr, nullptr)) return 0;
  SInt32 value = 0;
  if (object->GetControlItemNum() == kLevelField && object->GetControlValue(&value))
    object->BroadcastMessage(qmsg_SetValue, &value);
  return 1;
}

void QThresholdScreen::Idle() { IdleControls(GetDialogWindow(mDialog)); }

void QThresholdScreen::ListenToMessage(long message, void* param) {
  switch (message) {
    // Comes from the indicator as well as from the level field.
    case qmsg_SetValue:
      if (!param) break;
      record_.level = SInt16(ThresholdLong(param));
      Report();
      break;
    case qmsg_ThresholdSharpenClicked:
      if (!param) break;
      record_.flags = UInt16(ThresholdLong(param) ? (record_.flags | kThresholdSharpen) : (record_.flags & ~kThresholdSharpen));
      Report();
      break;
    case qmsg_ThresholdDropper:
      // Set before the message goes on, so that a dropper reading sent in reply already finds the
      // picker active. Switching off, or a message without a value, resets it to 0.
      mActivePicker = param && ThresholdLong(param) ? kDropper : 0;
      BroadcastMessage(qmsg_ThresholdScreenDropper, param);
      break;
    case qmsg_ShowThumbnail: PlaceDropper(); break;
    default: break;
  }
}

void QThresholdScreen::ListenToCommand(long command, void* param) {
  if (!param) return;
  switch (command) {
    case qcmd_SetValue: {
      // The histogram control was built on this handle, so the screen keeps its own and ignores
      // the one in the new record.
      const Handle histogram = record_.histogram;
      record_ = *static_cast<const ThresholdData*>(param);
      record_.histogram = histogram;
      record_.level = std::clamp<SInt16>(record_.level, 0, 255);
      SInt32 sharpen = (record_.flags & kThresholdSharpen) ? 1 : 0;
      SendCommand(kSharpenBox, qcmd_SetValue, &sharpen);
      SetAllThresholdControls();
      break;
    }
    case qcmd_MoveScreen: {
      const Point* offset = static_cast<const Point*>(param);
      OffsetScreenItems(short(mItemBase + 1), CountDITL(mDialog), offset->h, offset->v);
      break;
    }
    case qcmd_SetDropperValue: {
      const auto& r = *static_cast<const AICMainDlg::DropperReading*>(param);
      // The dropper needs the sample it reads, at a depth it can scale.
      if (mActivePicker != kDropper || r.depth < 8 || r.depth > 16) break;
      UInt16 v;
      // Of a three-channel reading the second value is used, of a single-channel one its sole
      // value. Other combinations of channels and kind leave the level alone.
      if (r.channels == 3 && r.kind == 1) v = r.values[1];
      else if (r.channels == 1 && r.kind == 0) v = r.values[0];
      else break;
      // Scales down to 8 bits by dropping the low ones: at depth 16, 40000 >> 8 gives 156; at
      // depth 12, 4095 >> 4 gives 255. Depth 8 is taken as it is, and the depth check above keeps
      // the shift from going negative.
      record_.level = SInt16(v >> (r.depth - 8));
      SetAllThresholdControls();
      Report();
      break;
    }
    case qcmd_CheckEditTextItem: CheckFocusedFieldForOK(param); break;
    default: break;
  }
}

// ---- Settings ----------------------------------------------------------------------------------

SInt16 SettingBlocks2ThresholdScreenData(const UISB* job, const UIPB* params, ThresholdData* d) {
  // The flag lines set or clear single bits and leave the others. The level is passed on as the
  // job has it; Init and ListenToCommand bring it into range.
  if (!job || !params || !d) return 0;
  d->level = job->s16(uisb::kThreshold);
  d->flags = UInt16(job->u8(uisb::kFilterName) ? (d->flags | kThresholdSharpen) : (d->flags & ~kThresholdSharpen));
  // This flag makes Init swap the two items.
  d->flags = UInt16(params->s16(uipb::kMaterial) == kNegativeFilm ? (d->flags | kThresholdNegative)
                                                                  : (d->flags & ~kThresholdNegative));
  return 1;
}

SInt16 ThresholdScreenData2SettingBlocks(const ThresholdData* d, UISB* job, UIPB* params) {
  if (!job || !params || !d) return 0;
  job->setS16(uisb::kThreshold, d->level);
  // Sharpening is written when it changes: if the job already has a filter and the box is still
  // on, its settings stay as they are.
  const bool wanted = d->flags & kThresholdSharpen, on = job->u8(uisb::kFilterName) != 0;
  if (wanted && !on) {
    UF_SetASESettings2Job(job, params, kSharpenLevelOn);
  } else if (!wanted && on) {
    job->set8(uisb::kFilterName, 0);
    // The handle is disposed of and its block cleared right after, so that the job does not go on
    // holding freed memory.
    if (Handle settings = job->blockHandle(kBlockFilterSettings)) DisposeHandle(settings);
    job->clearBlock(kBlockFilterSettings);
    job->set8(uisb::kNameFilter, 0);
  }
  return 1;
}

// ---- Registration ------------------------------------------------------------------------------

void AICRegisterThresholdScreen() {
  AICRegisterScreenClass(AICScreenClass{
      kAICThresholdScreen, 0x01,  // line art
      [](DialogRef dialog, short placement, AICMainDlg*) -> QScreenBase* {
        return new QThresholdScreen(dialog, placement);
      },
      sizeof(ThresholdData),
      [](void* record, UISB* job, UIPB* params, AICMainDlg* host) -> SInt16 {
        auto* r = static_cast<ThresholdData*>(record);
        // The host is needed because it supplies the histogram storage.
        if (!r || !host) return 0;
        if (!r->histogram) r->histogram = host->HistogramStorage();
        // The sharpening filter by its name among the installed ones (a
        // look-up only: nothing is registered from here).
        if (!r->filterID)
          if (const unsigned char* name = UISM_GetUIString(kSharpenFilterString, 1, nullptr, nullptr, 0))
            r->filterID = FM2_FindFilterID(nullptr, reinterpret_cast<const char*>(name), nullptr);
        return SettingBlocks2ThresholdScreenData(job, params, r);
      },
      [](void* record, UISB* job, UIPB* params, AICMainDlg*) -> SInt16 {
        return ThresholdScreenData2SettingBlocks(static_cast<const ThresholdData*>(record), job, params);
      },
      0});
}

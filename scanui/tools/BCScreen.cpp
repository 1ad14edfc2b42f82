// SPDX-License-Identifier: GPL-3.0-or-later
// The brightness and contrast screen.
#include <glimmerset/BCScreen.h>

#include <glimmerset/ToolDialog.h>
#include <glimmerset/ToolMessages.h>

#include <servicore/UISB.h>

#include <utilkit/KeyFilters.h>

#include <toolbox/Controls.h>
#include <toolbox/Resources.h>

namespace {

// Keeps a slider and a number field for brightness, and another pair for contrast, in step with
// one BCData record. A change in a control is broadcast as a brightness or contrast message: its
// partner takes the value, and the screen stores it and sends a copy of the record to its own
// listeners. Commands run the other way, loading a record into the controls, moving the items or
// checking the focused field. Init has to succeed first, since it creates the items and links the
// listeners.
constexpr SInt32 kSliderMinimum = -101, kFieldMinimum = -100, kBCMaximum = 100;

ControlKeyFilterResult BCKeyFilter(ControlRef control, SInt16* keyCode, SInt16* charCode, EventModifiers* modifiers) {
  // The length limit is asked first, and anything but a plain pass from it blocks the key before
  // the numeric filter sees it.
  if (LimitTo15Characters(control, keyCode, charCode, modifiers) != kControlKeyFilterPassKey)
    return kControlKeyFilterBlockKey;
  return BasicNumericFilter(control, keyCode, charCode, modifiers);
}

// While a slider is dragged its object tells the field and the screen.
void BCSliderAction(ControlRef control, ControlPartCode) {
  QMsgBase* object = QMsgBase::FromControl(control);
  if (!object) return;
  SInt32 value = GetControlValue(control);
  // Both sliders share this procedure, so the item number, counted within the screen and without
  // mItemBase, picks the message.
  object->BroadcastMessage(object->GetControlItemNum() == QBCScreen::kBrightnessSlider ? qmsg_BrightnessSetValue
                                                                                       : qmsg_ContrastSetValue,
                           &value);
}

}  // namespace

template <long Message>
void BCIndicator<Message>::ListenToMessage(long message, void* param) {
  // A matching message without a value goes to the base class like a foreign one, so a null
  // pointer is not read here.
  if (message == Message && param) SetControlValue(param);
  else QMsgInt::ListenToMessage(message, param);
}

template <long Message>
void BCIndicator<Message>::ListenToCommand(long command, void* param) {
  if (command == qcmd_SetValue && param) SetControlValue(param);
  else QMsgInt::ListenToCommand(command, param);
}

template <long Message>
void BCTextControl<Message>::ListenToMessage(long message, void* param) {
  if (message != Message || !param) return QMsgIntEditTextCtrl::ListenToMessage(message, param);
  SetControlValue(param);
  // The text has just been replaced, so a field that holds the focus gets its selection made anew.
  SelectAllIfFocus();
}

// The member templates are defined in this source file, so a message type used from another one
// needs its instantiation here or the program does not link.
template class BCIndicator<qmsg_BrightnessSetValue>;
template class BCIndicator<qmsg_ContrastSetValue>;
template class BCTextControl<qmsg_BrightnessSetValue>;
template class BCTextControl<qmsg_ContrastSetValue>;
// The colour-correction screen's saturation.
template class BCIndicator<qmsg_ColorCorrSat>;
template class BCTextControl<qmsg_ColorCorrSat>;

QBCScreen::QBCScreen(DialogRef dialog, short placement) : QScreenBase(dialog, placement) {
  mErrorNumber = kToolFieldRangeErr;
}

// A failed Init has already called Term, so Term has to stand a second run on the same screen.
QBCScreen::~QBCScreen() { QScreenBase::Term(); }

int QBCScreen::Init(void* record) {
  if (!record) return 0;
  // The screen works on its own copy; the caller's record is not written, and changes leave
  // through Report.
  mRecord = *static_cast<BCData*>(record);
  if (!AppendScreenItems(kBCItemListID, 1)) return 0;

  auto* brightSlider = new BCBrightnessIndicator;
  auto* contrastSlider = new BCContrastIndicator;
  auto* brightField = new BCBrightnessTextControl;
  auto* contrastField = new BCContrastTextControl;
  // The fields are handed the address of mRecord as a number, so it stays valid only as long as
  // the screen does.
  const long user = reinterpret_cast<long>(&mRecord);
  // Failures are counted rather than returned at once, so each object created above reaches its
  // setup call before Term cleans up.
  int failures = 0;
  failures += SetupControlObj(kBrightnessSlider, brightSlider, kBCMaximum, kSliderMinimum, mRecord.brightness,
                              BCSliderAction) ? 0 : 1;
  failures += SetupControlObj(kContrastSlider, contrastSlider, kBCMaximum, kSliderMinimum, mRecord.contrast,
                              BCSliderAction) ? 0 : 1;
  failures += SetupControlEditTextObj(kBrightnessField, brightField, kBCMaximum, kFieldMinimum, mRecord.brightness,
                                      BCKeyFilter, user) ? 0 : 1;
  failures += SetupControlEditTextObj(kContrastField, contrastField, kBCMaximum, kFieldMinimum, mRecord.contrast,
                                      BCKeyFilter, user) ? 0 : 1;
  if (failures) {
    Term();
    return 0;
  }
  // Links are made only once the four controls are set up. Slider and field listen to each other,
  // and the screen listens to both, so a change at either end reaches the partner and the record.
  brightSlider->AddListener(brightField);
  brightSlider->AddListener(this);
  contrastSlider->AddListener(contrastField);
  contrastSlider->AddListener(this);
  brightField->AddListener(brightSlider);
  brightField->AddListener(this);
  contrastField->AddListener(contrastSlider);
  contrastField->AddListener(this);
  GetKeyboardFocus(GetDialogWindow(mDialog), &mFocusControl);
  return 1;
}

void QBCScreen::Report() {
  // Listeners get a pointer to a local copy: they cannot alter mRecord through it, and must not
  // keep it after the call.
  BCData copy = mRecord;
  BroadcastMessage(qmsg_BCScreenSetValue, &copy);
}

int QBCScreen::ItemHit(short item, EventRecord* event) {
  const short k = short(item - mItemBase);
  // Only a mouse press in a field leads to leaving the focused one; a null event is ignored.
  if ((k == kBrightnessField || k == kContrastField) && event && event->what == mouseDown)
    LeaveFocusedField(ItemControl(item));
  return 0;
}

int QBCScreen::KeyPress(EventRecord* event) { return KeyToFocusedField(event); }

void QBCScreen::Idle() { IdleControls(GetDialogWindow(mDialog)); }

int QBCScreen::UpdateEditTextObject(QMsgIntEditTextCtrl* object) {
  // Text that fails the check returns 0 before the record or the slider is touched.
  if (!object || !CheckEditTextControl(object, nullptr, nullptr)) return 0;
  SInt32 value = 0;
  if (!object->GetControlValue(&value)) return 0;
  if (object->GetControlItemNum() == kBrightnessField) {
    mRecord.brightness = value;
    // The screen listens to its own fields, so this broadcast also comes back to ListenToMessage,
    // which calls Report. A Report here would tell the listeners twice.
    object->BroadcastMessage(qmsg_BrightnessSetValue, &value);
  } else if (object->GetControlItemNum() == kContrastField) {
    mRecord.contrast = value;
    object->BroadcastMessage(qmsg_ContrastSetValue, &value);
  } else {
    return 0;
  }
  return 1;
}

void QBCScreen::ListenToMessage(long message, void* param) {
  if (message == qmsg_BrightnessSetValue && param) mRecord.brightness = *static_cast<SInt32*>(param);
  else if (message == qmsg_ContrastSetValue && param) mRecord.contrast = *static_cast<SInt32*>(param);
  else if (message != qmsg_SetValue) return;
  Report();
}

void QBCScreen::ListenToCommand(long command, void* param) {
  if (!param) return;
  switch (command) {
    case qcmd_SetValue: {
      mRecord = *static_cast<const BCData*>(param);
      // The record came from outside, so this case makes no call to Report. The sliders are set
      // through the toolbox, the fields through their command.
      SetControlValue(ItemControl(short(mItemBase + kBrightnessSlider)), SInt16(mRecord.brightness));
      SendCommand(kBrightnessField, qcmd_SetValue, &mRecord.brightness);
      SetControlValue(ItemControl(short(mItemBase + kContrastSlider)), SInt16(mRecord.contrast));
      SendCommand(kContrastField, qcmd_SetValue, &mRecord.contrast);
      break;
    }
    case qcmd_MoveScreen: {
      const Point offset = *static_cast<const Point*>(param);
      // Moves everything from this screen's first item to the dialog's last, so items appended
      // after this screen's would move along.
      OffsetScreenItems(short(mItemBase + 1), CountDITL(mDialog), offset.h, offset.v);
      break;
    }
    case qcmd_CheckEditTextItem: CheckFocusedFieldForOK(param); break;
    default: break;
  }
}

SInt16 SettingBlocks2BCScreenData(const UISB* job, const UIPB* params, BCData* data) {
  // A null params is refused although only the job block is read.
  if (!job || !params || !data) return 0;
  data->brightness = job->s16(uisb::kBrightness);
  data->contrast = job->s16(uisb::kContrast);
  return 1;
}

SInt16 BCScreenData2SettingBlocks(const BCData* data, UISB* job, UIPB* params) {
  if (!job || !params || !data) return 0;
  // The record's wider values are narrowed to 16 bits, which the fields' range of -100 to 100 fits
  // easily.
  job->setS16(uisb::kBrightness, SInt16(data->brightness));
  job->setS16(uisb::kContrast, SInt16(data->contrast));
  return 1;
}

void AICRegisterBCScreen() {
  // The callbacks cast the untyped record to BCData, so the size given here must be that of the
  // same type.
  AICRegisterScreenClass(AICScreenClass{
      kAICBCScreen, 0xFF,
      [](DialogRef dialog, short placement, AICMainDlg*) -> QScreenBase* { return new QBCScreen(dialog, placement); },
      sizeof(BCData),
      [](void* record, UISB* job, UIPB* params, AICMainDlg*) {
        return SettingBlocks2BCScreenData(job, params, static_cast<BCData*>(record));
      },
      [](void* record, UISB* job, UIPB* params, AICMainDlg*) {
        return BCScreenData2SettingBlocks(static_cast<const BCData*>(record), job, params);
      },
      0});
}

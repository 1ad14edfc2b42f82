// The selective-colour controls: hooks of the bases as numbered messages,
// numbered commands as calls on the bases.
#include <glimmerset/SelClrControls.h>

#include <algorithm>

namespace {

enum : long {
  kMsgLBarMoved = 11622,
  kMsgWheelDataChanged = 11625,
  kMsgListCurrentRow = 11627,
  kMsgListCheckBox = 11628,
  kMsgColorIconClicked = 11631,
  kCmdBarStick = 21018,
  kCmdBarPair = 21020,
  kCmdWheelData = 21021,
  kCmdWheelGetMode = 21030,
  kCmdWheelSetMode = 21031,
  kCmdBarWidth = 21032,
  kCmdListSetCurrent = 21033,
  kCmdListGetCurrent = 21034,
  kCmdListDelete = 21035,
  kCmdListAdd = 21036,
  kCmdListCurrentRow = 21037,
  kCmdListCount = 21038,
  kCmdListUpdateCurrent = 21039,
  kCmdListRow = 21040,
  kCmdBarGetPair = 21041,
  kCmdListDeleteAll = 21042,
  kCmdIconSetColor = 21043,
  kCmdIconGetColor = 21044,
  kCmdIndicatorIcon = 21045,
};

SInt32& Long(void* param) { return *static_cast<SInt32*>(param); }
// A 16-bit value: the low half of the signed 32-bit parameter.
short Low16(void* param) { return short(Long(param)); }
short High16(void* param) { return short(UInt32(Long(param)) >> 16); }
SInt32 Pack(short lo, short width) { return SInt32(UInt32(UInt16(lo)) << 16 | UInt16(width)); }

}  // namespace

// ---- Edit field ---------------------------------------------------------------------

void SCSEditTextControl::ListenToCommand(long command, void* param) {
  if (command == 0) return;
  if (command == setCommand_) {
    if (!param) return;
    SInt32 shown = GetCurrentValue();
    GetControlValue(&shown);
    // The text is rewritten only for a new value, so a field being edited
    // keeps its caret.
    if (shown != Long(param)) SetControlValue(param);
  } else if (command == getCommand_) {
    if (param) GetControlValue(param);
  } else {
    QMsgFloatAsIntEditTextCtrl::ListenToCommand(command, param);
  }
}

// ---- Lightness indicators -------------------------------------------------------------

void SCSFromToIndicator::SetListenCommand(long setCommand, long getCommand, long message) {
  setCommand_ = setCommand;
  getCommand_ = getCommand;
  message_ = message;
}

void SCSFromToIndicator::HandleIndicatorMoving() {
  if (message_ == 0) return;
  SInt32 value = GetIndicatorValue();
  BroadcastMessage(message_, &value);
}

void SCSFromToIndicator::ListenToCommand(long command, void* param) {
  if (command == 0 || !param) return;
  if (command == setCommand_) {
    SetIndicatorValue(Low16(param), 1);
  } else if (command == getCommand_) {
    Long(param) = GetIndicatorValue();
  } else if (command == kCmdIndicatorIcon) {
    SetIndicatorCIcon(*static_cast<CIcon***>(param));
    Draw(0);
  }
}

// ---- Lightness bar ----------------------------------------------------------------------

SInt32 SCSLBar::PackedPair(bool withWidth) {
  const short lo = GetLoIndicatorValue();
  return Pack(lo, withWidth ? short(GetHiIndicatorValue() - lo) : 0);
}

void SCSLBar::HandleLoIndicatorMoving() {
  SInt32 pair = PackedPair(true);
  BroadcastMessage(kMsgLBarMoved, &pair);
  HandleTwoIndicatorMoving();
}

void SCSLBar::HandleHiIndicatorMoving() { HandleLoIndicatorMoving(); }

void SCSLBar::HandleTwoIndicatorMoving() {
  SInt32 pair = PackedPair(false);
  BroadcastMessage(kMsgLBarMoved, &pair);
}

void SCSLBar::SetPair(short lo, short hi) {
  if (lo >= GetHiIndicatorValue()) {
    SetHiIndicatorValue(hi);
    SetLoIndicatorValue(lo);
  } else {
    SetLoIndicatorValue(lo);
    SetHiIndicatorValue(hi);
  }
}

void SCSLBar::ListenToCommand(long command, void* param) {
  if (!param) return;
  switch (command) {
    case kCmdBarStick:
      SetStickValue(Low16(param));
      break;
    case kCmdBarPair: {
      const short lo = High16(param);
      SetPair(lo, short(lo + Low16(param)));
      break;
    }
    case kCmdBarWidth: {
      short minimum = 0, maximum = 0;
      GetBounds(&minimum, &maximum);
      const short width = std::min<short>(Low16(param), short(maximum - minimum));
      const short stick = GetStickValue();
      const short half = short(width / 2);
      if (stick - half < minimum)
        SetPair(minimum, short(minimum + width));
      else if (stick + half > maximum)
        SetPair(short(maximum - width), maximum);
      else
        SetPair(short(stick - half), short(stick + half));
      break;
    }
    case kCmdBarGetPair:
      Long(param) = PackedPair(true);
      break;
    default:
      break;
  }
}

// ---- Colour wheel -------------------------------------------------------------------------

void SCSColorWheel::HandleDataChanged(ColorWheelData* data) {
  ColorWheelData now{};
  if (!data) {
    GetColorWheelData(&now);
    data = &now;
  }
  BroadcastMessage(kMsgWheelDataChanged, data);
}

void SCSColorWheel::ListenToCommand(long command, void* param) {
  if (!param) return;
  switch (command) {
    case kCmdWheelData: {
      auto* setting = static_cast<SCSWheelSetting*>(param);
      SetColorWheelData(&setting->data, setting->recenter);
      break;
    }
    case kCmdWheelGetMode:
      Long(param) = GetSelectedMode();
      break;
    case kCmdWheelSetMode:
      SetSelectedMode(QCW_SelMode(Long(param)));
      break;
    default:
      break;
  }
}

// ---- Colour list ----------------------------------------------------------------------------

void SCSColorList::HandleFocusChange() {
  SInt32 row = SInt32(GetCurr());
  BroadcastMessage(kMsgListCurrentRow, &row);
}

void SCSColorList::HandleCheckBoxChange() {
  SInt32 none = 0;
  BroadcastMessage(kMsgListCheckBox, &none);
}

void SCSColorList::ListenToCommand(long command, void* param) {
  switch (command) {
    case kCmdListDelete:
      Delete();
      return;
    case kCmdListDeleteAll:
      DeleteAll();
      return;
    default:
      break;
  }
  if (!param) return;
  switch (command) {
    case kCmdListSetCurrent:
      SetCurr(Low16(param));
      break;
    case kCmdListGetCurrent:
      Long(param) = SInt32(GetCurr());
      break;
    case kCmdListAdd:
      Add(static_cast<QSelColListData*>(param));
      break;
    case kCmdListCurrentRow:
      GetItemData(long(GetCurr()), static_cast<QSelColListData*>(param));
      break;
    case kCmdListCount:
      Long(param) = GetCount();
      break;
    case kCmdListUpdateCurrent:
      UpdateCurrElem(static_cast<QSelColListData*>(param));
      break;
    case kCmdListRow: {
      auto* request = static_cast<SCSListRowRequest*>(param);
      GetItemData(request->row, request->data);
      break;
    }
    default:
      break;
  }
}

// ---- Mapping-colour button ----------------------------------------------------------------------

void SCSColorIcon::HandleIconClicked() { BroadcastMessage(kMsgColorIconClicked, nullptr); }

void SCSColorIcon::ListenToCommand(long command, void* param) {
  if (!param) return;
  if (command == kCmdIconSetColor)
    SetIconColor(static_cast<RGBColor*>(param), 1);
  else if (command == kCmdIconGetColor)
    GetIconColor(static_cast<RGBColor*>(param));
}

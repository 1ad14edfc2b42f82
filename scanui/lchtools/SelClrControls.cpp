// SPDX-License-Identifier: GPL-3.0-or-later
// The selective-colour controls: hooks of the bases as numbered messages,
// numbered commands as calls on the bases.
#include <glimmerset/SelClrControls.h>
#include <glimmerset/ToolMessages.h>

#include <algorithm>

namespace {

// Translates between numbered messages and the control base classes. When a base calls a hook, the
// class broadcasts a message with a pointer to the value; when a command arrives, it becomes a
// call on the base. Get commands write their answer through the same parameter pointer, so the
// caller must supply storage of the right type. The lightness bar packs its two ends into one
// 32-bit value, with the low end in the upper half and the width in the lower.
SInt32& Long(void* param) { return *static_cast<SInt32*>(param); }
// A 16-bit value: the low half of the signed 32-bit parameter.
short Low16(void* param) { return short(Long(param)); }
short High16(void* param) { return short(UInt32(Long(param)) >> 16); }
// Both halves go through UInt16 so that a negative width cannot spill its sign into the upper
// half. A low end of 20 with width 30 packs to 1310750.
SInt32 Pack(short lo, short width) { return SInt32(UInt32(UInt16(lo)) << 16 | UInt16(width)); }

}  // namespace

// ---- Edit field ---------------------------------------------------------------------

void SCSEditTextControl::ListenToCommand(long command, void* param) {
  // Zero is refused first, so a field whose set or get number is 0 never takes it for a match.
  if (command == 0) return;
  if (command == setCommand_) {
    if (!param) return;
    // The current value is a fallback in case GetControlValue leaves the variable unwritten.
    SInt32 shown = GetCurrentValue();
    GetControlValue(&shown);
    // The text is rewritten only for a new value, so a field being edited
    // keeps its caret.
    if (shown != Long(param)) SetControlValue(param);
  } else if (command == getCommand_) {
    if (param) GetControlValue(param);
  } else {
    // Commands other than the field's own two go to the base class.
    QMsgFloatAsIntEditTextCtrl::ListenToCommand(command, param);
  }
}

// ---- Lightness indicators -------------------------------------------------------------

void SCSFromToIndicator::SetListenCommand(long setCommand, long getCommand, long message) {
  // The numbers are set per object, so several indicators of this class can answer to different
  // commands. A message number of 0 keeps the indicator silent while it moves.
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
  } else if (command == qcmd_SCS_Set_FromToIndicatorIcon) {
    // The parameter points to an icon handle, not to the icon itself, hence the three levels.
    SetIndicatorCIcon(*static_cast<CIcon***>(param));
    Draw(0);
  }
}

// ---- Lightness bar ----------------------------------------------------------------------

SInt32 SCSLBar::PackedPair(bool withWidth) {
  // Without the width the lower half is 0, which is how HandleTwoIndicatorMoving reports a move of
  // the pair.
  const short lo = GetLoIndicatorValue();
  return Pack(lo, withWidth ? short(GetHiIndicatorValue() - lo) : 0);
}

// Moving one end sends two messages: first the low end with the width, then the low end with width
// 0. Moving both ends together sends only the second.
void SCSLBar::HandleLoIndicatorMoving() {
  SInt32 pair = PackedPair(true);
  BroadcastMessage(qmsg_SCS_LBarMoved, &pair);
  HandleTwoIndicatorMoving();
}

void SCSLBar::HandleHiIndicatorMoving() { HandleLoIndicatorMoving(); }

void SCSLBar::HandleTwoIndicatorMoving() {
  SInt32 pair = PackedPair(false);
  BroadcastMessage(qmsg_SCS_LBarMoved, &pair);
}

// The order keeps the low end from passing the high end midway. Going from 20..40 to 60..80, the
// high end must move first; going back, the low end does.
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
    case qcmd_SCS_SetFromIndL:
      SetStickValue(Low16(param));
      break;
    case qcmd_SCS_SetLBarData: {
      const short lo = High16(param);
      SetPair(lo, short(lo + Low16(param)));
      break;
    }
    case qcmd_SCS_SetLBarDeltaL: {
      short minimum = 0, maximum = 0;
      GetBounds(&minimum, &maximum);
      // The width is cut to the full range and centred on the stick; near a bound the pair slides
      // instead of shrinking. With bounds 0 to 100 and width 30, a stick at 50 gives 35..65, at 10
      // gives 0..30 and at 95 gives 70..100.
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
    case qcmd_SCS_GetLBarData:
      Long(param) = PackedPair(true);
      break;
    default:
      break;
  }
}

// ---- Colour wheel -------------------------------------------------------------------------

void SCSColorWheel::HandleDataChanged(ColorWheelData* data) {
  // If the base passes no data, the wheel's present state is fetched, so listeners get a valid
  // pointer either way. This local copy lasts only for the broadcast.
  ColorWheelData now{};
  if (!data) {
    GetColorWheelData(&now);
    data = &now;
  }
  BroadcastMessage(qmsg_SCS_ClrWheelDataChanged, data);
}

void SCSColorWheel::ListenToCommand(long command, void* param) {
  if (!param) return;
  switch (command) {
    case qcmd_SCS_SetClrWheelData: {
      auto* setting = static_cast<SCSWheelSetting*>(param);
      SetColorWheelData(&setting->data, setting->recenter);
      break;
    }
    case qcmd_SCS_GetClrWheelSelMode:
      Long(param) = GetSelectedMode();
      break;
    case qcmd_SCS_SetClrWheelSelMode:
      SetSelectedMode(QCW_SelMode(Long(param)));
      break;
    default:
      break;
  }
}

// ---- Colour list ----------------------------------------------------------------------------

void SCSColorList::HandleFocusChange() {
  SInt32 row = SInt32(GetCurr());
  BroadcastMessage(qmsg_SCS_ListBoxSelectChanged, &row);
}

void SCSColorList::HandleCheckBoxChange() {
  // Sends a pointer to zero rather than null; which row changed is not part of the message.
  SInt32 none = 0;
  BroadcastMessage(qmsg_SCS_ListBoxCheckboxChanged, &none);
}

void SCSColorList::ListenToCommand(long command, void* param) {
  // Delete and reset need no parameter, so they are handled before the null test that guards the
  // other commands.
  switch (command) {
    case qcmd_SCS_ListBox_Delete:
      Delete();
      return;
    case qcmd_SCS_ListBox_Reset:
      DeleteAll();
      return;
    default:
      break;
  }
  if (!param) return;
  switch (command) {
    case qcmd_SCS_ListBox_SetIndex:
      SetCurr(Low16(param));
      break;
    case qcmd_SCS_ListBox_GetCurIndex:
      Long(param) = SInt32(GetCurr());
      break;
    case qcmd_SCS_ListBox_Add:
      Add(static_cast<QSelColListData*>(param));
      break;
    case qcmd_SCS_ListBox_GetCurData:
      GetItemData(long(GetCurr()), static_cast<QSelColListData*>(param));
      break;
    case qcmd_SCS_ListBox_GetCount:
      Long(param) = GetCount();
      break;
    case qcmd_SCS_ListBox_UpdateCurrent:
      UpdateCurrElem(static_cast<QSelColListData*>(param));
      break;
    case qcmd_SCS_ListBox_GetDataByIndex: {
      // The request carries both the row and the place for the result, so the caller fills in both
      // before sending.
      auto* request = static_cast<SCSListRowRequest*>(param);
      GetItemData(request->row, request->data);
      break;
    }
    default:
      break;
  }
}

// ---- Mapping-colour button ----------------------------------------------------------------------

void SCSColorIcon::HandleIconClicked() { BroadcastMessage(qmsg_SCSColorIconClicked, nullptr); }

// A click is broadcast without a colour; a listener that wants it can ask with the get command,
// which fills in the caller's RGBColor.
void SCSColorIcon::ListenToCommand(long command, void* param) {
  if (!param) return;
  if (command == qcmd_SCS_Set_ColorIconColor)
    SetIconColor(static_cast<RGBColor*>(param), 1);
  else if (command == qcmd_SCS_Get_ColorIconColor)
    GetIconColor(static_cast<RGBColor*>(param));
}

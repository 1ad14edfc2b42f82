// SPDX-License-Identifier: GPL-3.0-or-later
// Message objects: binding to platform controls, the value protocol, and
// the integer, check-box and menu wrappers.
#include <widgetry/MsgObjects.h>

#include <toolbox/Menus.h>

// Carries 32-bit values between callers and platform controls. Messages and commands end in
// SetValue or GetValue, and a value being set passes through AdjustControlValue before
// WritePlatformValue stores it. LinkControl leaves the object's address in the control, which is
// how FromControl finds the object again.
QMsgBase::QMsgBase() = default;

QMsgBase::QMsgBase(ControlRef control, short item) : control_(control), item_(item) {}

QMsgBase::~QMsgBase() = default;

void QMsgBase::SetControlHandle(ControlRef control) { control_ = control; }

int QMsgBase::LinkControl(ControlRef control) {
  if (control == nullptr) return 0;
  SetControlReference(control, reinterpret_cast<long>(this));
  SetControlHandle(control);
  return 1;
}

int QMsgBase::SetValue(const void* param) { return SetControlValue(param); }

int QMsgBase::GetValue(void* param) { return GetControlValue(param); }

// Keeps the low 16 bits: 65535 reaches the control as -1.
void QMsgBase::WritePlatformValue(SInt32 value) {
  ::SetControlValue(control_, static_cast<SInt16>(static_cast<UInt16>(value)));
}

// Returns 1 even when a null control or param means nothing was written.
int QMsgBase::SetControlValue(const void* param) {
  if (control_ != nullptr && param != nullptr) WritePlatformValue(AdjustControlValue(param));
  return 1;
}

int QMsgBase::GetControlValue(void* param) {
  if (control_ != nullptr && param != nullptr) *static_cast<SInt32*>(param) = ::GetControlValue(control_);
  return 1;
}

void QMsgBase::ListenToMessage(long message, void* param) {
  if (message == kQMsgGetValue) GetValue(param);
  else if (message == kQMsgSetValue) SetValue(param);
}

void QMsgBase::ListenToCommand(long command, void* param) {
  if (command == kQCmdGetValue) GetValue(param);
  else if (command == kQCmdSetValue) SetValue(param);
}

QMsgBase* QMsgBase::FromControl(ControlRef control) {
  if (control == nullptr || !IsValidControlHandle(control)) return nullptr;
  // The cast is unchecked, so the reference must be one that LinkControl stored.
  return reinterpret_cast<QMsgBase*>(GetControlReference(control));
}

// Clamps to the range, so 12 in 1 to 10 gives 10; null gives the minimum.
SInt32 QMsgInt::AdjustControlValue(const void* param) {
  if (param == nullptr) return minimum_;
  SInt32 v = *static_cast<const SInt32*>(param);
  if (v > maximum_) v = maximum_;
  if (v < minimum_) v = minimum_;
  return v;
}

void QMsgInt::ApplyPlatformLimits() {
  ControlRef c = GetControlHandle();
  if (c == nullptr) return;
  SetControlMaximum(c, static_cast<SInt16>(static_cast<UInt16>(maximum_)));
  SetControlMinimum(c, static_cast<SInt16>(static_cast<UInt16>(minimum_)));
}

// The maximum comes first; a null pointer keeps that limit.
void QMsgInt::SetMinMaxValues(const void* maxParam, const void* minParam) {
  if (maxParam != nullptr) maximum_ = *static_cast<const SInt32*>(maxParam);
  if (minParam != nullptr) minimum_ = *static_cast<const SInt32*>(minParam);
  // Keeps the range ordered: maximum 5 with minimum 9 gives 5 to 5.
  if (minimum_ > maximum_) minimum_ = maximum_;
  ApplyPlatformLimits();
}

// Ignores its arguments; the range is fixed from unchecked (0) to mixed (2).
void QMsgCheckBox::SetMinMaxValues(const void*, const void*) {
  minimum_ = kControlCheckBoxUncheckedValue;
  maximum_ = kControlCheckBoxMixedValue;
}

void QMsgMenu::SetMinMaxValues(const void*, const void*) {
  ControlRef c = GetControlHandle();
  MenuRef menu = nullptr;
  if (c != nullptr &&
      GetControlData(c, 0, kControlPopupButtonMenuHandleTag, sizeof menu, &menu, nullptr) == noErr &&
      menu != nullptr) {
    // Menu items count from 1, so five items give 1 to 5; without a menu the old range stays.
    maximum_ = CountMenuItems(menu);
    minimum_ = 1;
  }
  ApplyPlatformLimits();
}

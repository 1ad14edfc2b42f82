// SPDX-License-Identifier: GPL-3.0-or-later
// Message objects: each is bound one-to-one to a platform control and found
// from it through the control's reference value (LinkControl). Screens read
// and set values with commands 20000/20001 (or messages 10000/10001); the
// value parameter always points to a signed 32-bit integer. Platform
// control values are 16-bit: a value written keeps its low 16 bits.
//
// Results: 1 for success, 0 for a missing control or parameter. Subclasses
// (the drawn controls of KVSACustomControl and the screens' own classes)
// override the virtual operations; slot order is part of the design, so new
// virtuals go at the end of a class.
#pragma once

#include <toolbox/Controls.h>
#include <toolbox/Listeners.h>

#include <cstdint>

enum : long {
  kQMsgGetValue = 10000,
  kQMsgSetValue = 10001,
  kQCmdGetValue = 20000,
  kQCmdSetValue = 20001,
};

constexpr OSType kQMsgSignature = FourCC("qMsg");

class QObject {
 public:
  QObject() = default;
  virtual ~QObject() = default;
};

class QMsgBase : public QObject, public LListener, public LBroadcaster {
 public:
  QMsgBase();
  // Bound, but the control's reference value is left alone: call
  // LinkControl to make the object findable from its control.
  QMsgBase(ControlRef control, short item);
  ~QMsgBase() override;

  virtual void SetControlHandle(ControlRef control);
  // Writes this object's address into the control's reference value, then
  // binds it (SetControlHandle). 0 for a null control.
  virtual int LinkControl(ControlRef control);
  virtual int SetValue(const void* param);
  virtual int GetValue(void* param);
  // Writes AdjustControlValue(param) into the platform control; 1 always.
  virtual int SetControlValue(const void* param);
  virtual int GetControlValue(void* param);
  virtual SInt32 AdjustControlValue(const void* param) = 0;
  // The first parameter is the maximum, the second the minimum.
  virtual void SetMinMaxValues(const void* maxParam, const void* minParam) = 0;
  // 10000 gets the value into *param, 10001 sets it from *param.
  void ListenToMessage(long message, void* param) override;
  // 20000 gets, 20001 sets; others are ignored.
  virtual void ListenToCommand(long command, void* param);

  ControlRef GetControlHandle() const { return control_; }
  short GetControlItemNum() const { return item_; }
  void SetControlItemNum(short item) { item_ = item; }
  OSType GetSignature() const { return signature_; }
  void SetUserData(long data) { userData_ = data; }
  long GetUserData() const { return userData_; }

  // The object linked to a control, or null when its reference value is
  // not a message object of ours.
  static QMsgBase* FromControl(ControlRef control);

 protected:
  void SetSignature(OSType signature) { signature_ = signature; }
  // The platform control value: the low 16 bits of value.
  void WritePlatformValue(SInt32 value);

 private:
  ControlRef control_ = nullptr;
  short item_ = 0;
  OSType signature_ = kQMsgSignature;
  long userData_ = 0;
};

// An integer within limits.
class QMsgInt : public QMsgBase {
 public:
  using QMsgBase::QMsgBase;
  // Clamps *param to the limits (maximum first, then minimum); a null
  // param yields the minimum.
  SInt32 AdjustControlValue(const void* param) override;
  // Null leaves a limit unchanged; a minimum above the maximum is lowered
  // to it; the platform control gets the low 16 bits of both.
  void SetMinMaxValues(const void* maxParam, const void* minParam) override;

 protected:
  void ApplyPlatformLimits();
  SInt32 maximum_ = 0;
  SInt32 minimum_ = 0;
};

// Off, on, mixed: limits fixed at 0..2, the platform's left alone.
class QMsgCheckBox : public QMsgInt {
 public:
  using QMsgInt::QMsgInt;
  void SetMinMaxValues(const void* maxParam, const void* minParam) override;
};

// A popup menu: limits 1..number of items.
class QMsgMenu : public QMsgInt {
 public:
  using QMsgInt::QMsgInt;
  void SetMinMaxValues(const void* maxParam, const void* minParam) override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The command manager of the SQ bridge-chip scanners (product identifiers
// 0x30xx): chip registers and the emulated parallel port through vendor
// control requests, the front-panel buttons on the chip's GPIO lines. It
// answers the generic device's few command blocks itself.
#pragma once

#include "XUSBBaseCM.h"

#include <span>

// The system-status block as the SQ managers build it, and the fixed
// scanner-attribute block.
constexpr int kSQStatusSize = 9;
constexpr int kSQAttributeSize = 50;

class USBSQCM : public XUSBBaseCM {
 public:
  USBSQCM();
  USBSQCM(std::uintptr_t device, SInt16* error);

  SInt16 Initiator(CMDOUT* command, DATAPTR* in, DATAPTR* out) override;

  virtual SInt16 InitSettings();
  virtual SInt16 DeleteEdgeInfo();
  virtual SInt16 GetSystemStatus(UInt8* block, UInt16 length);
  virtual SInt16 ReadScannerAttribute(UInt8* buffer, UInt16 length);
  virtual SInt16 CommandTransfer(UInt8 bmRequestType, UInt8 bRequest, UInt16 wValue, UInt16 wIndex, UInt16 wLength,
                                 UInt8* data);
  // One bulk transfer of `length` bytes on a pipe of the open interface: 1
  // when all of them moved, else 0.
  virtual SInt16 BulkOut(UInt8 pipe, const UInt8* buffer, UInt32 length);
  virtual SInt16 BulkIn(UInt8 pipe, UInt8* buffer, UInt32 length);
  virtual SInt16 OpenChip();
  virtual SInt16 CloseChip();
  virtual SInt16 GetGPIO(UInt16* gpio);
  virtual SInt16 SetGPIO(UInt16 gpio);
  virtual SInt16 WriteSPPControlPort(UInt8 value);
  virtual SInt16 WriteSPPDataPort(UInt8 value);
  virtual SInt16 SendRegisterData(UInt8 reg, UInt8 value);
  virtual SInt16 ReadRegisterData(UInt8 reg, UInt8* value);
  virtual SInt16 SendCommandString(const UInt8* bytes, UInt16 count);

  UInt16 SupportedButtons() const { return buttonMask_; }

 protected:
  // Sets the button-event bits of the status block (bytes 1 and 6) for a
  // GPIO value; each class wires the lines its own way.
  virtual void SetButtonEvents(UInt16 gpio, UInt8* block);
  SInt16 SendString(std::span<const UInt8> bytes) { return SendCommandString(bytes.data(), UInt16(bytes.size())); }

  UInt16 buttonMask_ = 0;
};

// One event bit of the status block.
struct EventBit {
  UInt8 byte;
  UInt8 mask;
};

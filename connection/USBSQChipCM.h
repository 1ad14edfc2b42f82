// SPDX-License-Identifier: GPL-3.0-or-later
// The Scan11 and Scan113 versions of the SQ bridge chip: their own chip
// wake-up, GPIO strings and button wiring, and the test of which buttons a
// scanner has.
#pragma once

#include "USBSQCM.h"

// What both chips share: the wake-up, the GPIO read after a prelude string,
// and the supported-button mask applied to the event map.
class USBSQChipCM : public USBSQCM {
 public:
  SInt16 InitSettings() override;
  SInt16 OpenChip() override;
  SInt16 GetGPIO(UInt16* gpio) override;
  SInt16 SetGPIO(UInt16 gpio) override;
  virtual SInt16 GetSupportedButton() = 0;

 protected:
  virtual std::span<const UInt8> GPIOPrelude() const = 0;
  // The SetGPIO string for a value, into out; its length.
  virtual UInt16 GPIOString(UInt16 gpio, UInt8* out) const = 0;
  // Reads the status block (9 bytes) with the mask given.
  SInt16 ReadStatusWithMask(UInt16 mask, UInt8* status);
};

class USBSQScan11CM : public USBSQChipCM {
 public:
  USBSQScan11CM();
  USBSQScan11CM(std::uintptr_t device, SInt16* error);
  SInt16 GetSupportedButton() override;

 protected:
  void SetButtonEvents(UInt16 gpio, UInt8* block) override;
  std::span<const UInt8> GPIOPrelude() const override;
  UInt16 GPIOString(UInt16 gpio, UInt8* out) const override;
};

class USBSQScan113CM : public USBSQChipCM {
 public:
  USBSQScan113CM();
  USBSQScan113CM(std::uintptr_t device, SInt16* error);
  SInt16 GetSupportedButton() override;

 protected:
  void SetButtonEvents(UInt16 gpio, UInt8* block) override;
  std::span<const UInt8> GPIOPrelude() const override;
  UInt16 GPIOString(UInt16 gpio, UInt8* out) const override;
};

// Sets the bits of `table` whose GPIO line reads 0 and is in `mask`.
void SetLineEvents(const EventBit* table, int lines, UInt16 gpio, UInt16 mask, UInt8* block);

// SPDX-License-Identifier: GPL-3.0-or-later
// Per-model SQ command managers: six scanners on the Scan11 and Scan113
// chips with their own button wiring and the chip's interrupt line.
#pragma once

#include "USBSQChipCM.h"

// What the six models share: the settings step and the interrupt line.
template <class Chip>
class USBSQModelCM : public Chip {
 public:
  SInt16 InitSettings() override {
    this->OpenChip();
    return SetUSBInterruptGPIO();
  }
  virtual SInt16 SetUSBInterruptGPIO() { return this->SendRegisterData(0x8B, 0x22); }
};

class USBSQScan11DovraCM : public USBSQModelCM<USBSQScan11CM> {
 public:
  USBSQScan11DovraCM(std::uintptr_t device, SInt16* error);

 protected:
  void SetButtonEvents(UInt16 gpio, UInt8* block) override;
  std::span<const UInt8> GPIOPrelude() const override;
  UInt16 GPIOString(UInt16 gpio, UInt8* out) const override;
};

// Torvel, Quelix ICE and VGR63 share the inverted code map.
class USBSQScan113CodedCM : public USBSQModelCM<USBSQScan113CM> {
 protected:
  void SetButtonEvents(UInt16 gpio, UInt8* block) override;
};

class USBSQScan113TorvelCM : public USBSQScan113CodedCM {
 public:
  USBSQScan113TorvelCM(std::uintptr_t device, SInt16* error);
};

class USBSQScan113Quelix_ICECM : public USBSQScan113CodedCM {
 public:
  USBSQScan113Quelix_ICECM(std::uintptr_t device, SInt16* error);
};

class USBSQScan113VGR63CM : public USBSQScan113CodedCM {
 public:
  USBSQScan113VGR63CM(std::uintptr_t device, SInt16* error);
};

class USBSQScan113AmbrinCM : public USBSQModelCM<USBSQScan113CM> {
 public:
  USBSQScan113AmbrinCM(std::uintptr_t device, SInt16* error);

 protected:
  void SetButtonEvents(UInt16 gpio, UInt8* block) override;
};

class USBSQScan113VGw52CM : public USBSQModelCM<USBSQScan113CM> {
 public:
  USBSQScan113VGw52CM(std::uintptr_t device, SInt16* error);
  // This model's buttons are not read: GPIO access does nothing.
  SInt16 GetGPIO(UInt16*) override { return 1; }
  SInt16 SetGPIO(UInt16) override { return 1; }

 protected:
  void SetButtonEvents(UInt16, UInt8*) override {}
};

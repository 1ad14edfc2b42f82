// SPDX-License-Identifier: GPL-3.0-or-later
// The USB device object of the listing: reads the product identifier,
// creates the command manager of that scanner family and forwards every
// command and identity query to it.
#pragma once

#include "KSGD.h"

#include <memory>

class XUSBCM : public KSGD {
 public:
  // status: 1 when the device is ready for commands.
  XUSBCM(std::uintptr_t service, SInt16* status);
  ~XUSBCM() override;

  UInt16 GetDeviceInterface() override;
  void GetDeviceFwRev(UInt8* buffer) override;
  UInt16 GetDeviceModelCode() override;
  UInt16 GetDeviceBus() override;
  std::uintptr_t GetDeviceID() override;
  void GetDeviceName(UInt8* buffer) override;
  SInt16 ActivateCommandManager() override;
  void DisableCommandManager() override;
  SInt16 Initiator(CMDOUT* command, DATAPTR* in, DATAPTR* out) override;

  // The "idProduct" of the device; 0 when it cannot be read.
  virtual UInt16 GetProducID(std::uintptr_t service);
  KSGD* CommandManager() const { return manager_.get(); }

 private:
  std::unique_ptr<KSGD> manager_;
};

// The command manager for a product identifier; null for one no manager
// serves (status then 0).
std::unique_ptr<KSGD> CreateUSBCommandManager(UInt16 product, std::uintptr_t service, SInt16* status);

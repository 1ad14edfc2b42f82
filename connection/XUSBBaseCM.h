// The base of the USB command managers: opens the device through the USB
// Manager, selects its first configuration and reads its identity through
// INQUIRY. Every command travels as a control request on the default pipe;
// no interface or bulk pipe is opened.
#pragma once

#include "KSGD.h"

#include <toolbox/USB.h>

class XUSBBaseCM : public KSGD {
 public:
  XUSBBaseCM();
  XUSBBaseCM(std::uintptr_t device, SInt16* error);
  ~XUSBBaseCM() override;

  SInt16 ActivateCommandManager() override;
  void DisableCommandManager() override;

  virtual SInt16 Init(std::uintptr_t device);
  virtual void Free();
  virtual SInt16 GetDeviceInfo(std::uintptr_t device);

 protected:
  // The constructor pattern of every concrete manager: Init, GetDeviceInfo,
  // then its own InitSettings.
  template <class Manager>
  static void Open(Manager* self, std::uintptr_t device, SInt16* error) {
    *error = self->Init(device);
    if (*error == 1) *error = self->GetDeviceInfo(device);
    if (*error == 1) self->InitSettings();
  }
  // One control request on the default pipe; the platform's result.
  OSStatus DeviceRequest(UInt8 bmRequestType, UInt8 bRequest, UInt16 wValue, UInt16 wIndex, UInt16 wLength,
                         void* data);
  // The USB product identifier; false when it cannot be read.
  bool GetDeviceProduct(UInt16* product);
  // INQUIRY data built from the product identifier, as the bridge-chip and
  // 0x5013 scanners need: 1, or 0 (nothing written) without an identifier.
  SInt16 DoInquiry(UInt8* buffer);

  USBDeviceRef device_ = nullptr;

 private:
  void Close();
  bool open_ = false;
};

// Time-out of one control request, in milliseconds.
constexpr UInt32 kUSBRequestTimeoutMs = 5000;

// SPDX-License-Identifier: GPL-3.0-or-later
// The base of the USB command managers: opens the device through the USB
// Manager, selects its first configuration and reads its identity through
// INQUIRY. Every command the connection manager sends travels as a control
// request on the default pipe; the first interface and its bulk pipes are
// opened only on request (CreateInterface).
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
  // Opens the device's first interface and chooses its bulk pipes; noErr, or
  // the platform's error (the interface is closed again).
  virtual OSStatus CreateInterface(USBDeviceRef device);
  virtual OSStatus FindUSBEndpoint(UInt8 interfaceIndex);
  // Among the bulk IN pipes and among the bulk OUT pipes, the one with the
  // smallest maximum packet size (the lower pipe on equal sizes); -1 when a
  // direction has none.
  virtual OSStatus OpenUSBEndpoint(UInt8 endpointCount);

  bool InterfaceOpen() const { return interfaceOpen_; }
  UInt8 BulkInPipe() const { return bulkIn_; }
  UInt8 BulkOutPipe() const { return bulkOut_; }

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
  UInt8 interface_ = 0;
  UInt8 bulkIn_ = 0;   // pipe index; 0 = none
  UInt8 bulkOut_ = 0;

 private:
  void Close();
  void CloseInterface();
  bool open_ = false;
  bool interfaceOpen_ = false;
};

// Time-out of one control request, in milliseconds.
constexpr UInt32 kUSBRequestTimeoutMs = 5000;

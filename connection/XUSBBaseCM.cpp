// SPDX-License-Identifier: GPL-3.0-or-later
// USB command-manager base: opening with retries, the first configuration,
// the identity, and closing and reopening on request.
#include "XUSBBaseCM.h"

#include <devicecodes/BulkPipes.h>
#include <devicecodes/UsbOpen.h>

#include <cstring>

// Manages the life of one USB device: it retains the reference, opens the device, selects the
// first configuration and reads the identity through INQUIRY. Init must succeed before control
// requests or CreateInterface can work, since both check the open flag. Closing and releasing are
// separate steps: DisableCommandManager only closes, so ActivateCommandManager can open the device
// again, while Free also drops the reference. The interface and its bulk pipes are opened on
// request and are closed before the device.
XUSBBaseCM::XUSBBaseCM() = default;

XUSBBaseCM::XUSBBaseCM(std::uintptr_t device, SInt16* error) {
  *error = Init(device);
  if (*error == 1) *error = GetDeviceInfo(device);
}

XUSBBaseCM::~XUSBBaseCM() { Free(); }

// Can be called at any time, since the flag guards the close. The pipe numbers return to 0,
// meaning none, so no pipe of a closed interface stays on record.
void XUSBBaseCM::CloseInterface() {
  if (interfaceOpen_) USBInterfaceClose(device_, interface_);
  interfaceOpen_ = false;
  interface_ = bulkIn_ = bulkOut_ = 0;
}

void XUSBBaseCM::Close() {
  CloseInterface();
  if (open_) USBDeviceClose(device_);
  open_ = false;
}

void XUSBBaseCM::Free() {
  Close();
  USBDeviceRelease(device_);
  device_ = nullptr;
}

SInt16 XUSBBaseCM::Init(std::uintptr_t device) {
  auto* ref = reinterpret_cast<USBDeviceRef>(device);
  // For the device already held, the reference is kept and the device is just closed and reopened.
  // For another one, the old device is closed and released before the new one is retained.
  if (ref != device_) {
    Free();
    if (!ref) return 0;
    USBDeviceRetain(ref);
    device_ = ref;
  }
  Close();
  if (!device_) return 0;
  if (OpenUSBDeviceWithRetries(device_) != noErr) return 0;
  open_ = true;
  // A device that cannot be configured is closed again, but its reference stays, so a later Init
  // can retry.
  if (SetFirstUSBConfiguration(device_) != noErr) {
    Close();
    return 0;
  }
  return 1;
}

SInt16 XUSBBaseCM::GetDeviceInfo(std::uintptr_t device) {
  UInt8 inquiry[96] = {};
  const SInt16 r = Inquiry(inquiry);
  if (r == 1) SetIdentity(inquiry, kKSGDUSB, 0, device);
  return r;
}

SInt16 XUSBBaseCM::ActivateCommandManager() {
  if (active_) return 1;
  const SInt16 r = Init(deviceID_);
  if (r == 1) active_ = 1;
  return r;
}

// The reference is kept, so the device can be opened again.
void XUSBBaseCM::DisableCommandManager() {
  Close();
  active_ = 0;
}

OSStatus XUSBBaseCM::CreateInterface(USBDeviceRef device) {
  // Only the device this object holds and has open is accepted; the comparison goes through
  // USBDeviceSame rather than the pointer.
  if (!open_ || !USBDeviceSame(device, device_)) return kUSBNotOpenErr;
  UInt8 count = 0;
  const OSStatus err = USBDeviceGetInterfaceCount(device, &count);
  if (err != noErr) return err;
  if (count == 0) return kUSBNoDeviceErr;
  return FindUSBEndpoint(0);
}

OSStatus XUSBBaseCM::FindUSBEndpoint(UInt8 interfaceIndex) {
  // Just one interface is open at a time, so an earlier one and its pipes are dropped first.
  CloseInterface();
  OSStatus err = USBInterfaceOpen(device_, interfaceIndex);
  if (err != noErr) return err;
  interface_ = interfaceIndex;
  interfaceOpen_ = true;
  UInt8 endpoints = 0;
  err = USBInterfaceGetEndpointCount(device_, interfaceIndex, &endpoints);
  // An interface without endpoints counts as a failure. Any error from here on closes the
  // interface again, so callers never see it half set up.
  if (err == noErr) err = endpoints ? OpenUSBEndpoint(endpoints) : OSStatus(-1);
  if (err != noErr) CloseInterface();
  return err;
}

OSStatus XUSBBaseCM::OpenUSBEndpoint(UInt8 endpointCount) {
  return ChooseBulkPipes(device_, interface_, endpointCount, BulkPipeSize::kSmallest, &bulkIn_, &bulkOut_);
}

OSStatus XUSBBaseCM::DeviceRequest(UInt8 bmRequestType, UInt8 bRequest, UInt16 wValue, UInt16 wIndex,
                                   UInt16 wLength, void* data) {
  if (!open_) return kUSBNotOpenErr;
  USBDevRequest request{bmRequestType, bRequest, wValue, wIndex, wLength, data, wLength};
  return USBDeviceRequestTO(device_, &request, kUSBRequestTimeoutMs);
}

bool XUSBBaseCM::GetDeviceProduct(UInt16* product) {
  USBDeviceInfo info;
  if (!device_ || USBDeviceGetInfo(device_, &info) != noErr) return false;
  *product = info.product;
  return true;
}

// The product is read before the first write, so a failure leaves the buffer as it was. The buffer
// needs at least 37 bytes, and those not assigned here keep their contents. Byte 0 is peripheral
// type 6, a scanner, and byte 36 is the low byte of the product: 0x5013 gives 0x13.
SInt16 XUSBBaseCM::DoInquiry(UInt8* buffer) {
  UInt16 product = 0;
  if (!GetDeviceProduct(&product)) return 0;
  buffer[0] = 6;
  std::memcpy(buffer + 8, "Korv", 4);
  buffer[12] = 0;
  std::memcpy(buffer + 32, "0.00", 4);
  buffer[36] = UInt8(product);
  return 1;
}

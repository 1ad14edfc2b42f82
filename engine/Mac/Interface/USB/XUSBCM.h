// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's USB transport: opens one scanner of the 0x20xx family and
// carries each command block of the command set as vendor control requests
// on the default pipe, with the data in the request or on the bulk pipes.
#pragma once

#include "../../../Windows/SCANNER.h"

#include <toolbox/USB.h>

#include <cstdint>

class CInterface {
 public:
  CInterface();
  // Opens the device (a USBDeviceRef, retained while the object lives);
  // *ok is 1 on success, else 0.
  CInterface(std::uintptr_t device, SInt16* ok);
  virtual ~CInterface();
  CInterface(const CInterface&) = delete;
  CInterface& operator=(const CInterface&) = delete;

  virtual SInt16 IssueKiiCommand(CMDOUT* command, DATAPTR* dataIn, DATAPTR* dataOut);
  virtual void PrepareIORequestBuf(USBDevRequest* request, UInt8 bmRequestType, UInt8 bRequest, UInt16 wValue,
                                   UInt16 wIndex, UInt16 wLength, UInt8* data, unsigned long length);
  virtual SInt16 UsbIOCommandStatus(USBDevRequest* request);
  virtual SInt16 UsbIoReadMemoryNoCmd(UInt8* buffer, unsigned long length, unsigned long* count);
  virtual SInt16 Init(std::uintptr_t device);
  virtual OSStatus CreateInterface(USBDeviceRef device);
  virtual OSStatus FindUSBEndpoint(UInt8 interfaceIndex);
  virtual OSStatus OpenUSBEndpoint(UInt8 endpointCount);
  virtual SInt16 UsbIOCommand(USBDevRequest* request);
  virtual SInt16 UsbIoReadMemory(USBDevRequest* request, UInt8* buffer, unsigned long length);
  virtual SInt16 UsbIoWriteMemory(USBDevRequest* request, UInt8* buffer, unsigned long length);
  virtual SInt16 UsbRequestSense();
  virtual SInt16 UsbReadCommandStatus();

  UInt8 BulkInPipe() const { return bulkIn_; }
  UInt8 BulkOutPipe() const { return bulkOut_; }
  UInt32 TransferUnit() const { return transferUnit_; }

 private:
  template <class Attempt>
  SInt16 BusyLoop(Attempt attempt);
  SInt16 StatusResult(UInt8 status);
  OSStatus Send(USBDevRequest* request);
  OSStatus SendForStatus(USBDevRequest* request, UInt8* status);
  SInt16 ReadImageData(const UInt8* cdb, UInt8 type, UInt8* buffer, UInt32 length);
  void Release();

  USBDeviceRef device_ = nullptr;
  bool deviceOpen_ = false;
  bool interfaceOpen_ = false;
  UInt8 interface_ = 0;
  UInt8 bulkIn_ = 0;
  UInt8 bulkOut_ = 0;
  UInt32 transferUnit_ = 0;
  // The tick of the device's first busy answer since its last other one; 0
  // while it is not busy.
  UInt32 busySince_ = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// USB Manager: finds USB devices by vendor and product, opens them, and
// carries control requests on the default pipe and bulk transfers with
// time-outs.
//
// Devices come from one backend, chosen on first use by the SUITE_USB
// setting (environment variable):
//   libusb      real devices through libusb-1.0 (the default)
//   simulated   the in-process simulated scanner (lib/libSimScanner.so of the
//               install prefix), whose devices are attached as it is loaded
//   none        no devices at all
// Tests install a backend object directly with TBUSBSetBackend.
//
// A USBDeviceRef is counted: it stays valid, and keeps its device object
// alive, until its last USBDeviceRelease. A device that has gone away is
// still a valid reference; every call on it then answers kUSBNoDeviceErr.
// Calls on one reference are not meant to overlap; different references may
// be used from different threads.
#pragma once

#include <toolbox/MacTypes.h>

#include <memory>
#include <vector>

// Results (OSStatus) of the USB calls, in the platform's style.
enum : OSStatus {
  kUSBNoDeviceErr = OSStatus(0xE00002C0),      // the device is gone, or matched nothing
  kUSBBadArgumentErr = OSStatus(0xE00002C2),
  kUSBExclusiveAccessErr = OSStatus(0xE00002C5),
  kUSBNotOpenErr = OSStatus(0xE00002CD),
  kUSBTimeoutErr = OSStatus(0xE00002D6),
  kUSBIOErr = OSStatus(0xE00002CA),
  kUSBOverrunErr = OSStatus(0xE00002E8),
  kUSBPipeStalledErr = OSStatus(0xE000404F),
};

// Wildcard of a matching field.
constexpr SInt32 kUSBAnyValue = -1;

struct USBMatching {
  SInt32 vendor = kUSBAnyValue;
  SInt32 product = kUSBAnyValue;
  SInt32 deviceClass = kUSBAnyValue;
  SInt32 deviceSubClass = kUSBAnyValue;
};

struct USBDeviceInfo {
  UInt16 vendor = 0;
  UInt16 product = 0;
  UInt8 deviceClass = 0;
  UInt8 deviceSubClass = 0;
  UInt16 release = 0;  // bcdDevice
};

// Transfer types and directions of a pipe.
enum : UInt8 { kUSBControl = 0, kUSBIsoc = 1, kUSBBulk = 2, kUSBInterrupt = 3 };
enum : UInt8 { kUSBOut = 0, kUSBIn = 1 };

struct USBPipeProperties {
  UInt8 direction = 0;
  UInt8 number = 0;  // endpoint number without the direction bit
  UInt8 transferType = 0;
  UInt16 maxPacketSize = 0;
  UInt8 interval = 0;
};

// A control request on the default pipe. count is preset to the buffer's
// length and holds the bytes moved in the data stage afterwards.
struct USBDevRequest {
  UInt8 bmRequestType = 0;
  UInt8 bRequest = 0;
  UInt16 wValue = 0;
  UInt16 wIndex = 0;
  UInt16 wLength = 0;
  void* data = nullptr;
  UInt32 count = 0;
};

// Time-outs are in milliseconds; 0 waits without a limit.
constexpr UInt32 kUSBDefaultTimeout = 5000;

using USBDeviceRef = struct __USBDevice*;

// The devices the backend lists now that match every non-wildcard field, in
// the backend's order; each reference is retained for the caller. noErr, or
// the backend's error (the list is then empty).
OSStatus USBCopyMatchingDevices(const USBMatching* matching, std::vector<USBDeviceRef>* devices);
void USBDeviceRetain(USBDeviceRef device);
void USBDeviceRelease(USBDeviceRef device);  // null is ignored
// True when both references name the same attached device.
bool USBDeviceSame(USBDeviceRef a, USBDeviceRef b);

OSStatus USBDeviceGetInfo(USBDeviceRef device, USBDeviceInfo* info);
// Opening is exclusive: a second open answers kUSBExclusiveAccessErr until
// the first is closed.
OSStatus USBDeviceOpen(USBDeviceRef device);
OSStatus USBDeviceClose(USBDeviceRef device);
OSStatus USBDeviceGetConfigurationCount(USBDeviceRef device, UInt8* count);
// bConfigurationValue of the configuration at index.
OSStatus USBDeviceGetConfigurationValue(USBDeviceRef device, UInt8 index, UInt8* value);
OSStatus USBDeviceSetConfiguration(USBDeviceRef device, UInt8 value);
OSStatus USBDeviceGetInterfaceCount(USBDeviceRef device, UInt8* count);
OSStatus USBInterfaceOpen(USBDeviceRef device, UInt8 interfaceIndex);
OSStatus USBInterfaceClose(USBDeviceRef device, UInt8 interfaceIndex);
OSStatus USBInterfaceGetEndpointCount(USBDeviceRef device, UInt8 interfaceIndex, UInt8* count);
// Pipes are numbered from 1 in the interface's endpoint order.
OSStatus USBInterfaceGetPipeProperties(USBDeviceRef device, UInt8 interfaceIndex, UInt8 pipe,
                                       USBPipeProperties* properties);
// The device must be open.
OSStatus USBDeviceRequestTO(USBDeviceRef device, USBDevRequest* request, UInt32 timeoutMs);
// *count is the length to read on entry and the bytes read on return (also on
// an error). The interface must be open.
OSStatus USBReadPipeTO(USBDeviceRef device, UInt8 interfaceIndex, UInt8 pipe, void* buffer, UInt32* count,
                       UInt32 timeoutMs);
OSStatus USBWritePipeTO(USBDeviceRef device, UInt8 interfaceIndex, UInt8 pipe, const void* buffer, UInt32 count,
                        UInt32 timeoutMs);

// ---- Backends -------------------------------------------------------------
// One attached device as a backend presents it. Open state, configuration and
// interfaces are the backend's; the manager checks arguments and keeps the
// reference counts.
class TBUSBDevice {
 public:
  virtual ~TBUSBDevice() = default;
  virtual USBDeviceInfo Info() const = 0;
  virtual OSStatus Open() = 0;
  virtual OSStatus Close() = 0;
  virtual OSStatus GetConfigurationCount(UInt8* count) = 0;
  virtual OSStatus GetConfigurationValue(UInt8 index, UInt8* value) = 0;
  virtual OSStatus SetConfiguration(UInt8 value) = 0;
  virtual OSStatus GetInterfaceCount(UInt8* count) = 0;
  virtual OSStatus OpenInterface(UInt8 index) = 0;
  virtual OSStatus CloseInterface(UInt8 index) = 0;
  virtual OSStatus GetEndpointCount(UInt8 interfaceIndex, UInt8* count) = 0;
  virtual OSStatus GetPipeProperties(UInt8 interfaceIndex, UInt8 pipe, USBPipeProperties* properties) = 0;
  virtual OSStatus DeviceRequest(USBDevRequest* request, UInt32 timeoutMs) = 0;
  virtual OSStatus ReadPipe(UInt8 interfaceIndex, UInt8 pipe, void* buffer, UInt32* count, UInt32 timeoutMs) = 0;
  virtual OSStatus WritePipe(UInt8 interfaceIndex, UInt8 pipe, const void* buffer, UInt32 count,
                             UInt32 timeoutMs) = 0;
};

class TBUSBBackend {
 public:
  virtual ~TBUSBBackend() = default;
  // The devices attached now. A device listed twice is the same object both
  // times, so references to it compare the same.
  virtual OSStatus Enumerate(std::vector<std::shared_ptr<TBUSBDevice>>* devices) = 0;
};

// Installs a backend in place of the one the setting chooses; null returns
// to the setting at the next use. References already handed out keep their
// devices.
void TBUSBSetBackend(std::shared_ptr<TBUSBBackend> backend);
// The backend the setting names (see above): libusb, simulated or none.
std::shared_ptr<TBUSBBackend> TBUSBBackendFromSetting();
// Entry a simulated-device library exports for the "simulated" setting.
extern "C" {
using TBUSBBackendFactory = TBUSBBackend* (*)();
}
#define TB_USB_SIMULATOR_ENTRY "TBUSBCreateSimulatorBackend"

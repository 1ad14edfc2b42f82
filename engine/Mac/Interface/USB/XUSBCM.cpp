// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's USB transport: device opening, the request chains with their
// busy loop, sense reading, and the translation of command blocks into
// vendor requests.
#include "XUSBCM.h"

#include "../../CallBack.h"
#include "../../EngineGlobals.h"
#include <devicecodes/BulkPipes.h>
#include <devicecodes/SenseTables.h>
#include <devicecodes/UsbOpen.h>
#include "../../Util.h"

#include <toolbox/DeviceWaits.h>
#include <toolbox/Endian.h>
#include <toolbox/Time.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr UInt8 kStatusGood = 0, kStatusCheck = 2, kStatusBusy = 8;
constexpr UInt16 kSenseLength = 118;

// Waits the busy-retry delay (yielding to the host) and answers whether a
// busy wait that started at `start` may try again.
bool BusyTimeLeft(UInt32 start) {
  return TBDeviceBusyRetry(start, gETimeOutInfo.busyTimeOut, gETimeOutInfo.retryDelay, ThreadDelay);
}

// Tells the host what a wait that started at `start` waits for and how many
// seconds it may still last: once it has lasted a second, then every
// kSELampNoticeSeconds.
class WaitNotice {
 public:
  explicit WaitNotice(std::int16_t notice) : notice_(notice) {}
  void Poll(UInt32 start) {
    const UInt32 now = TickCount();
    if (now - start < 60 || (said_ && SInt32(now - next_) < 0)) return;
    said_ = true;
    next_ = now + kSELampNoticeSeconds * 60;
    const UInt32 left = (TBDeviceBusyTicksLeft(start, gETimeOutInfo.busyTimeOut) + 59) / 60;
    char seconds[16];
    std::snprintf(seconds, sizeof seconds, "%u", unsigned(left));
    pErrorMsg1(notice_, seconds);
  }

 private:
  std::int16_t notice_;
  bool said_ = false;
  UInt32 next_ = 0;
};

}  // namespace

CInterface::CInterface() = default;

CInterface::CInterface(std::uintptr_t device, SInt16* ok) { *ok = Init(device); }

CInterface::~CInterface() { Release(); }

void CInterface::Release() {
  if (interfaceOpen_) USBInterfaceClose(device_, interface_);
  interfaceOpen_ = false;
  if (deviceOpen_) USBDeviceClose(device_);
  deviceOpen_ = false;
  USBDeviceRelease(device_);
  device_ = nullptr;
  bulkIn_ = bulkOut_ = 0;
}

SInt16 CInterface::Init(std::uintptr_t device) {
  auto* ref = reinterpret_cast<USBDeviceRef>(device);
  if (!ref) return 0;
  Release();
  USBDeviceRetain(ref);
  device_ = ref;
  // Each refused try is said on standard error: standard output may be a
  // program's result.
  const auto said = [](OSStatus err) {
    std::fprintf(stderr, "Scanner engine: the scanner's USB device could not be opened (error 0x%08x)\n", unsigned(err));
  };
  if (OpenUSBDeviceWithRetries(device_, said) != noErr) {
    Release();
    return 0;
  }
  deviceOpen_ = true;
  if (SetFirstUSBConfiguration(device_) != noErr || CreateInterface(device_) != noErr) {
    Release();
    return 0;
  }
  return 1;
}

OSStatus CInterface::CreateInterface(USBDeviceRef device) {
  UInt8 count = 0;
  OSStatus err = USBDeviceGetInterfaceCount(device, &count);
  if (err != noErr) return err;
  if (count == 0) return kUSBNoDeviceErr;
  return FindUSBEndpoint(0);
}

OSStatus CInterface::FindUSBEndpoint(UInt8 interfaceIndex) {
  OSStatus err = USBInterfaceOpen(device_, interfaceIndex);
  if (err != noErr) return err;
  interface_ = interfaceIndex;
  interfaceOpen_ = true;
  UInt8 endpoints = 0;
  err = USBInterfaceGetEndpointCount(device_, interfaceIndex, &endpoints);
  if (err == noErr && endpoints > 0) err = OpenUSBEndpoint(endpoints);
  if (err != noErr || endpoints == 0) {
    USBInterfaceClose(device_, interfaceIndex);
    interfaceOpen_ = false;
    return err != noErr ? err : OSStatus(-1);
  }
  return noErr;
}

OSStatus CInterface::OpenUSBEndpoint(UInt8 endpointCount) {
  return ChooseBulkPipes(device_, interface_, endpointCount, BulkPipeSize::kLargest, &bulkIn_, &bulkOut_);
}

void CInterface::PrepareIORequestBuf(USBDevRequest* request, UInt8 bmRequestType, UInt8 bRequest, UInt16 wValue,
                                     UInt16 wIndex, UInt16 wLength, UInt8* data, unsigned long length) {
  *request = {bmRequestType, bRequest, wValue, wIndex, wLength, data, UInt32(length)};
}

// The status byte's meaning. Any other byte is passed on as the result, to
// be reported by the command set, except the two that would read there as
// success (1, which the command ends as 0) or busy (3): those get an error of
// their own.
SInt16 CInterface::StatusResult(UInt8 status) {
  switch (status) {
    case kStatusGood: return 1;
    case kStatusCheck: return UsbRequestSense();
    case 1:
    case 3: return kUSBUnknownStatus;
    default: return status;
  }
}

// Repeats attempt() while the device answers busy, waiting the busy-retry
// delay (yielding to the host) between attempts, until the busy time-out.
// attempt() answers a platform error or noErr with the status byte.
template <class Attempt>
SInt16 CInterface::BusyLoop(Attempt attempt) {
  // The time-out counts from the first of the device's busy answers in a
  // row, across commands: the commands that wind a scan down after a busy
  // time-out do not wait for the same busy device again.
  WaitNotice notice(kSENoticeScannerBusy);
  for (;;) {
    UInt8 status = 0;
    if (attempt(&status) != noErr) return kUSBTransferFailed;
    if (status != kStatusBusy) {
      busySince_ = 0;
      return StatusResult(status);
    }
    if (!busySince_) busySince_ = TickCount();
    if (TBDeviceBusyWaitOver(busySince_, gETimeOutInfo.busyTimeOut)) return kUSBBusyTimeOut;
    notice.Poll(busySince_);
    if (!BusyTimeLeft(busySince_)) return kUSBBusyTimeOut;
  }
}

OSStatus CInterface::Send(USBDevRequest* request) {
  request->count = request->wLength;
  return USBDeviceRequestTO(device_, request, gUSBTransferTimeOut);
}

// A device-to-host request whose first data byte is a status.
OSStatus CInterface::SendForStatus(USBDevRequest* request, UInt8* status) {
  if (OSStatus err = Send(request)) return err;
  if (request->count < 1 || !request->data) return kUSBIOErr;
  *status = *static_cast<UInt8*>(request->data);
  return noErr;
}

SInt16 CInterface::UsbReadCommandStatus() {
  UInt8 status = 0;
  USBDevRequest request;
  PrepareIORequestBuf(&request, 0xC0, 0x40, 0, 0, 1, &status, 1);
  return SendForStatus(&request, &status) == noErr ? SInt16(status) : SInt16(-1);
}

SInt16 CInterface::UsbIOCommand(USBDevRequest* request) {
  return BusyLoop([&](UInt8* status) -> OSStatus {
    if (OSStatus err = Send(request)) return err;
    SInt16 s = UsbReadCommandStatus();
    // A status request that fails is a failed command, never status 255.
    if (s < 0) return kUSBIOErr;
    *status = UInt8(s);
    return noErr;
  });
}

SInt16 CInterface::UsbIOCommandStatus(USBDevRequest* request) {
  return BusyLoop([&](UInt8* status) { return SendForStatus(request, status); });
}

namespace {
// One bulk transfer of exactly `length` bytes; anything less is a failure.
SInt16 BulkResult(OSStatus err, UInt32 moved, unsigned long length) {
  return err == noErr && moved == length ? SInt16(1) : SInt16(kUSBTransferFailed);
}
}  // namespace

SInt16 CInterface::UsbIoReadMemory(USBDevRequest* request, UInt8* buffer, unsigned long length) {
  SInt16 r = UsbIOCommandStatus(request);
  if (r != 1) return r;
  UInt32 count = UInt32(length);
  OSStatus err = USBReadPipeTO(device_, interface_, bulkIn_, buffer, &count, gUSBTransferTimeOut);
  return BulkResult(err, count, length);
}

SInt16 CInterface::UsbIoWriteMemory(USBDevRequest* request, UInt8* buffer, unsigned long length) {
  SInt16 r = UsbIOCommandStatus(request);
  if (r != 1) return r;
  OSStatus err = USBWritePipeTO(device_, interface_, bulkOut_, buffer, UInt32(length), gUSBTransferTimeOut);
  return BulkResult(err, UInt32(length), length);
}

SInt16 CInterface::UsbIoReadMemoryNoCmd(UInt8* buffer, unsigned long length, unsigned long* count) {
  UInt32 n = UInt32(length);
  if (USBReadPipeTO(device_, interface_, bulkIn_, buffer, &n, gUSBTransferTimeOut) != noErr)
    return kUSBTransferFailed;
  *count = n;
  return 1;
}

SInt16 CInterface::UsbRequestSense() {
  UInt8 sense[kSenseLength] = {};
  USBDevRequest request;
  const UInt32 start = TickCount();
  for (;;) {
    PrepareIORequestBuf(&request, 0xC0, 0x03, 0, 0, kSenseLength, sense, kSenseLength);
    OSStatus err = USBDeviceRequestTO(device_, &request, gUSBTransferTimeOut);
    SInt16 r = SInt16(err & 0xFFFF);
    if (r == kStatusBusy) {
      if (!BusyTimeLeft(start)) return kUSBBusyTimeOut;
      continue;
    }
    if (r == 0) return request.count >= 14 ? RetErrCode(sense[12], sense[13]) : SInt16(kUSBTransferFailed);
    if (r == kStatusCheck) return kCommandSenseFailed;
    return r;
  }
}

// Image data: in pieces of whole transfer units once the unit is known. A
// unit of 0, or one above what a piece can hold, reads the whole length in
// one request.
SInt16 CInterface::ReadImageData(const UInt8* cdb, UInt8 type, UInt8* buffer, UInt32 length) {
  UInt8 status = 0;
  USBDevRequest request;
  UInt32 piece = transferUnit_ && transferUnit_ <= 0xFFFF ? (0xFFFF / transferUnit_) * transferUnit_ : length;
  for (UInt32 done = 0; done < length;) {
    UInt32 n = std::min(piece, length - done);
    PrepareIORequestBuf(&request, type, 0x26, UInt16((cdb[4] << 8) | ((n >> 16) & 0xFF)), UInt16(n & 0xFFFF), 1,
                        &status, 1);
    SInt16 r = UsbIoReadMemory(&request, buffer + done, n);
    if (r != 1) return r;
    done += n;
  }
  return 1;
}

SInt16 CInterface::IssueKiiCommand(CMDOUT* command, DATAPTR* dataIn, DATAPTR* dataOut) {
  const UInt8* cdb = command->cdb;
  const UInt8 op = cdb[0];
  if (!device_) return kUSBTransferFailed;
  if (op == 0x00) return 0;  // TEST UNIT READY needs no traffic
  const bool read = op == 0x28;
  DATAPTR* phase = read ? dataIn : dataOut;
  const UInt32 len = phase ? phase->length : 0;
  UInt8* buf = phase ? phase->buffer : nullptr;
  const UInt8 dir = read ? 0xC0 : 0x40;
  UInt8 status = 0;
  USBDevRequest request;
  SInt16 r = kUSBNotCarried;
  auto lengthWord = [&](UInt8 high) { return UInt16((high << 8) | ((len >> 16) & 0xFF)); };

  if (op == 0x12) {
    PrepareIORequestBuf(&request, 0xC0, 0x12, 0, 0, UInt16(dataIn->length), dataIn->buffer, dataIn->length);
    r = UsbIOCommand(&request);
  } else if (op == 0x24) {
    PrepareIORequestBuf(&request, 0x40, 0x24, 0, 0, UInt16(dataOut->length), dataOut->buffer, dataOut->length);
    r = UsbIOCommand(&request);
  } else if (op == 0x28 || op == 0x2A) {
    switch (cdb[2]) {
      case 0x00:
        if (len == 0) {
          PrepareIORequestBuf(&request, dir, 0x26, UInt16(cdb[4] << 8), 0, 1, &status, 1);
          r = UsbIOCommand(&request);
        } else {
          r = ReadImageData(cdb, dir, buf, len);
        }
        break;
      case 0x01:
        if (read) {
          PrepareIORequestBuf(&request, 0xC0, 0x2B, UInt16((cdb[5] << 8) | 1), UInt16(len), 1, &status, 1);
          r = UsbIoReadMemory(&request, buf, len);
        } else {
          bool plain = gCurrentFirmwareRevision > 0x140;
          UInt16 wValue = UInt16(((plain ? cdb[5] : (cdb[5] & 0x7F)) << 8) | 1);
          if (!plain && (cdb[5] & 1)) ReverHiLoBytes(buf, long(len));
          PrepareIORequestBuf(&request, 0xC0, 0x29, wValue, UInt16(len), 1, &status, 1);
          r = UsbIoWriteMemory(&request, buf, len);
        }
        break;
      case 0x03:
        if (read) {
          PrepareIORequestBuf(&request, 0xC0, 0x25, lengthWord(cdb[5]), UInt16(len), 1, &status, 1);
          r = UsbIoReadMemory(&request, buf, len);
        } else {
          if (cdb[5] & 1) ReverHiLoBytes(buf, long(len));
          PrepareIORequestBuf(&request, 0xC0, 0x27, lengthWord(cdb[5] & 0x7F), UInt16(len), 1, &status, 1);
          r = UsbIoWriteMemory(&request, buf, len);
        }
        break;
      case 0x80:
        PrepareIORequestBuf(&request, dir, 0x28, 0x80, 0, UInt16(len), buf, len);
        r = UsbIOCommand(&request);
        if (r == 1 && len >= 8) transferUnit_ = be::Get32(buf + 4);
        break;
      case 0x81:
        PrepareIORequestBuf(&request, dir, read ? 0x28 : 0x2A, 0x81, 0, UInt16(len), buf, len);
        r = UsbIOCommand(&request);
        break;
      case 0x82:
        if (!read) break;
        PrepareIORequestBuf(&request, 0xC0, 0x28, UInt16((cdb[5] << 8) | 0x82), 0, UInt16(len), buf, len);
        r = UsbIOCommand(&request);
        break;
      case 0x83: {
        if (!read) break;
        // The image-status poll waits while the device warms up, within the
        // busy time-out like every other busy wait.
        // A wait past a second is the lamp's: the host hears of it then
        // and now and then after.
        const UInt32 start = TickCount();
        WaitNotice notice(kSENoticeLampWarming);
        for (;;) {
          PrepareIORequestBuf(&request, 0xC0, 0x28, UInt16((cdb[4] << 8) | 0x83), 0, 1, &status, 1);
          if (SendForStatus(&request, &status) != noErr) {
            r = kUSBTransferFailed;
            break;
          }
          if (status != kStatusBusy) {
            r = StatusResult(status);
            break;
          }
          notice.Poll(start);
          if (!BusyTimeLeft(start)) {
            r = kUSBBusyTimeOut;
            break;
          }
        }
        break;
      }
      case 0x91:
        PrepareIORequestBuf(&request, dir, 0x2A, 0x91, 0, UInt16(len), buf, len);
        r = UsbIOCommand(&request);
        break;
      default:
        break;
    }
  }
  return r == 1 ? 0 : r;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// N602 command manager. Discovery sends it INQUIRY only; it carries every
// command block whose data fits a control request. Blocks whose data move on
// the bulk pipes (image, shading and gamma data) are not carried: the
// connection manager opens no interface.
#include "USBN602CM.h"

#include <devicecodes/ModelCodes.h>
#include <devicecodes/SenseTables.h>
#include <toolbox/DeviceWaits.h>
#include <toolbox/Endian.h>
#include <toolbox/Time.h>

#include <cstring>

namespace {

constexpr UInt8 kStatusGood = 0, kStatusCheck = 2, kStatusBusy = 8, kStatusReserved = 24;
constexpr UInt32 kBusyLimitTicks = 7200, kBusyAgainTicks = 60;
constexpr UInt16 kSenseRequestLength = 118;
constexpr char kBuiltInName[] = "Vistagrab R31   ";

}  // namespace

USBN602CM::USBN602CM(std::uintptr_t device, SInt16* error) { Open(this, device, error); }

SInt16 USBN602CM::InitSettings() {
  if (modelCode_ == kBuiltInNameModel) std::memcpy(deviceName_ + 1, kBuiltInName, 16);
  return 1;
}

SInt16 USBN602CM::StatusResult(UInt8 status) {
  switch (status) {
    case kStatusGood: return 1;
    case kStatusCheck: return UsbRequestSense();
    case kStatusReserved: return kTransportReserved;
    default: return kUSBUnknownStatus;  // never read as busy or check condition
  }
}

SInt16 USBN602CM::UsbRequestSense() {
  UInt8 sense[kSenseRequestLength] = {};
  USBDevRequest request{0xC0, 0x03, 0, 0, kSenseRequestLength, sense, kSenseRequestLength};
  if (!device_ || USBDeviceRequestTO(device_, &request, kUSBRequestTimeoutMs) != noErr || request.count < 14)
    return kUSBTransferFailed;
  return RetErrCode(sense[12], sense[13]);
}

// A busy device is asked again a second apart, as the engine's transport
// asks, until 7200 ticks have passed since the first attempt or the device
// waits are asked to end. A failed request is a failed command: the
// platform's error can have any low 16 bits, 0 included.
SInt16 USBN602CM::UsbIOCommand(UInt8 type, UInt8 request, UInt16 wValue, UInt16 wLength, UInt8* data) {
  const UInt32 start = TickCount();
  for (;;) {
    if (DeviceRequest(type, request, wValue, 0, wLength, data) != noErr) return kUSBTransferFailed;
    UInt8 status = 0;
    if (DeviceRequest(0xC0, 0x40, 0, 0, 1, &status) != noErr) return kUSBTransferFailed;
    if (status != kStatusBusy) return StatusResult(status);
    if (!TBDeviceBusyRetry(start, kBusyLimitTicks, kBusyAgainTicks)) return kUSBBusyTimeOut;
  }
}

SInt16 USBN602CM::Initiator(CMDOUT* command, DATAPTR* in, DATAPTR* out) {
  const UInt8* cdb = command->cdb;
  const bool read = cdb[0] == 0x28;
  DATAPTR* phase = read ? in : out;
  const UInt8 dir = read ? 0xC0 : 0x40;
  SInt16 r = kUSBNotCarried;
  switch (cdb[0]) {
    case 0x00: return kTransportDone;
    case 0x12: r = UsbIOCommand(0xC0, 0x12, 0, UInt16(in->length), in->buffer); break;
    case 0x24: r = UsbIOCommand(0x40, 0x24, 0, UInt16(out->length), out->buffer); break;
    case 0x28:
    case 0x2A:
      switch (cdb[2]) {
        case 0x00:
          if (phase->length == 0) {
            UInt8 status = 0;
            r = UsbIOCommand(dir, 0x26, UInt16(cdb[4] << 8), 1, &status);
          }
          break;
        case 0x80:
          r = UsbIOCommand(dir, 0x28, 0x80, UInt16(phase->length), phase->buffer);
          if (r == 1 && read && in->length >= 8) transferUnit_ = be::Get32(in->buffer + 4);
          break;
        case 0x81: r = UsbIOCommand(dir, read ? 0x28 : 0x2A, 0x81, UInt16(phase->length), phase->buffer); break;
        case 0x82:
          if (read) r = UsbIOCommand(0xC0, 0x28, UInt16(cdb[5] << 8 | 0x82), UInt16(in->length), in->buffer);
          break;
        case 0x83:
          if (read) r = 1;  // the image-status poll is not needed here
          break;
        case 0x91: r = UsbIOCommand(dir, 0x2A, 0x91, UInt16(phase->length), phase->buffer); break;
        default: break;
      }
      break;
    default: break;
  }
  return r == 1 ? SInt16(kTransportDone) : r;
}

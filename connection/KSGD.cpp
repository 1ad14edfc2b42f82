// SPDX-License-Identifier: GPL-3.0-or-later
// The generic scanner device: command blocks, the busy retry of
// IssueCommand, the transport-code mapping and the product-name override.
#include "KSGD.h"
#include "ResourceM.h"

#include <devicecodes/ModelCodes.h>
#include <devicecodes/SenseTables.h>
#include <toolbox/DeviceWaits.h>
#include <toolbox/Time.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr UInt32 kBusyRetryTicks = 2000;
// A device still busy after two minutes of tries, as long as the
// transports' own busy waits, is answered busy.
constexpr UInt32 kBusyRetryLimitTicks = 7200;

void Put24(UInt8* at, UInt32 value) {
  at[0] = UInt8(value >> 16);
  at[1] = UInt8(value >> 8);
  at[2] = UInt8(value);
}

}  // namespace

KSGD::KSGD() = default;
KSGD::~KSGD() = default;

SInt16 KSGD::Initiator(CMDOUT*, DATAPTR*, DATAPTR*) { return kTransportDone; }

SInt16 KSGD::IssueCommand(CMDOUT* command, int direction, UInt8* buffer, long length) {
  if (active_ == 0) return kTransportBusy;
  DATAPTR in{0, nullptr}, out{0, nullptr};
  if (direction == kDirectionIn) in = {UInt32(length), buffer};
  if (direction == kDirectionOut) out = {UInt32(length), buffer};
  SInt16 r = Initiator(command, &in, &out);
  // The transports end their own busy waits; one that still answers busy is
  // asked again every kBusyRetryTicks, for kBusyRetryLimitTicks at most or until
  // the device waits are asked to end (then the answer stays busy).
  const UInt32 start = TickCount();
  while (r == kTransportBusy && TBDeviceBusyRetry(start, kBusyRetryLimitTicks, kBusyRetryTicks))
    r = Initiator(command, &in, &out);
  switch (r) {
    case kTransportDone: return 1;
    // A check condition on REQUEST SENSE itself is not asked about again.
    case kTransportCheckCondition: return inSense_ ? SInt16(kCommandSenseFailed) : RequestSense();
    case kTransportFailed: return kCommandFailed;
    case kTransportReserved: return kCommandReserved;
    default: return r;
  }
}

SInt16 KSGD::Command6(UInt8 op, UInt8 length, int direction, UInt8* buffer) {
  cdb6_[0] = op;
  cdb6_[4] = length;
  return IssueCommand(&cmd6_, direction, buffer, length);
}

SInt16 KSGD::Command10(UInt8 op, UInt8 type, UInt8 byte4, UInt8 byte5, int direction, UInt8* buffer, int length) {
  std::memset(cdb10_, 0, sizeof cdb10_);
  cdb10_[0] = op;
  cdb10_[2] = type;
  cdb10_[4] = byte4;
  cdb10_[5] = byte5;
  Put24(cdb10_ + 6, UInt32(length));
  return IssueCommand(&cmd10_, direction, buffer, length);
}

SInt16 KSGD::TestUnitReady(long delay) {
  const UInt16 saved = cmd6_.delay;
  cmd6_.delay = UInt16(delay);
  const SInt16 r = Command6(0x00, 0, 0, nullptr);
  cmd6_.delay = saved;
  return r;
}

SInt16 KSGD::RequestSense() {
  inSense_ = true;
  const SInt16 r = Command6(0x03, kSenseLength, kDirectionIn, sense_);
  inSense_ = false;
  if (r != 1) return kCommandSenseFailed;
  const SInt16 mapped = SenseToResult(sense_[12], sense_[13]);
  // The table reads pairs it does not know as "no error"; after a check
  // condition that would report a failed command as done.
  if (mapped == 1 && (sense_[12] != 0 || sense_[13] != 0)) return kUnknownSense;
  return mapped;
}

SInt16 KSGD::GetSenseData(UInt8* buffer) {
  std::memcpy(buffer, sense_, kSenseLength);
  return 1;
}

SInt16 KSGD::Inquiry(UInt8* buffer) {
  const SInt16 r = Command6(0x12, kInquiryLength, kDirectionIn, buffer);
  if (r != 0) {
    ResourceM resources;
    if (CFStringRef name = resources.GetScannerNameByModelCode(buffer[36])) {
      UInt8 pascal[17] = {};
      if (!CFStringGetPascalString(name, pascal, sizeof pascal, kCFStringEncodingMacRoman)) pascal[0] = 0;
      std::memcpy(buffer + 16, pascal + 1, std::min<UInt8>(pascal[0], 16));
    }
  }
  return r;
}

SInt16 KSGD::ReserveUnit() { return Command6(0x16, 0, 0, nullptr); }
SInt16 KSGD::ReleaseUnit() { return Command6(0x17, 0, 0, nullptr); }

SInt16 KSGD::AccessSystemStatus(int direction, UInt8* buffer, int length) {
  const SInt16 r = Command10(direction == kDirectionIn ? 0x28 : 0x2A, 0x81, 0, 0, direction, buffer, length);
  if (r == 1 && direction == kDirectionIn && length > 1 && IsStatusTopBitModel(SInt16(modelCode_)))
    buffer[1] &= 0x7F;
  return r;
}

SInt16 KSGD::ReadScannerAttr(int select, UInt8* buffer, UInt8 page, int length) {
  return Command10(0x28, 0x82, page, UInt8(select), kDirectionIn, buffer, length);
}

UInt16 KSGD::GetDeviceInterface() { return interface_; }
void KSGD::GetDeviceFwRev(UInt8* buffer) { std::memcpy(buffer, fwRev_, sizeof fwRev_); }
UInt16 KSGD::GetDeviceModelCode() { return modelCode_; }
UInt16 KSGD::GetDeviceBus() { return UInt16(bus_); }
std::uintptr_t KSGD::GetDeviceID() { return deviceID_; }
void KSGD::GetDeviceName(UInt8* buffer) { std::memcpy(buffer, deviceName_, sizeof deviceName_); }
SInt16 KSGD::ActivateCommandManager() { return 1; }
void KSGD::DisableCommandManager() {}

void KSGD::SetIdentity(const UInt8* inquiry, UInt16 kind, UInt16 bus, std::uintptr_t id) {
  fwRev_[0] = 4;
  std::memcpy(fwRev_ + 1, inquiry + 32, 4);
  deviceName_[0] = 16;
  std::memcpy(deviceName_ + 1, inquiry + 16, 16);
  interface_ = kind;
  modelCode_ = inquiry[36];
  bus_ = bus;
  deviceID_ = id;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's SCSI-style command set over the USB transport.
#include "KiiSCmd.h"

#include "../Mac/EngineGlobals.h"
#include "../Mac/Interface/USB/XUSBCM.h"
#include <devicecodes/SenseTables.h>
#include "../Mac/Util.h"

#include <toolbox/DeviceWaits.h>
#include <toolbox/Time.h>

#include <cstring>

namespace {
// Turns scanner operations into 10- or 6-byte command blocks, sends them through the transport and
// gives back result codes. A public routine fills one of two member blocks; the issue path then
// describes the data phase, resends while the transport answers busy and translates the final
// status. A check condition makes it fetch sense data, which stays in the object for GetSenseData.
// The blocks are shared by the commands, so one object can carry only one command at a time.
constexpr long kSenseBytes = 14;
}  // namespace

// Each command description points at a byte array inside this object, so refilling the array
// changes what is sent next, and a plain copy would point into the original. The transport is
// borrowed: the destructor does not delete it.
CSCSICmd::CSCSICmd(CInterface* transport)
    : transport_(transport), cmd10_{60, 10, cdb10_.data()}, cmd6_{1, 6, cdb6_.data()} {}

CSCSICmd::~CSCSICmd() = default;

// Translating can itself talk to the device, because a check condition sends REQUEST SENSE. Codes
// not listed pass unchanged, which is how the busy time-out from IssueUntilNotBusy reaches the
// caller.
SInt16 CSCSICmd::Translate(SInt16 status) {
  switch (status) {
    case kTransportDone: return 1;
    case kTransportCheckCondition: return RequestSense();
    case kTransportFailed: return kCommandFailed;
    case kTransportReserved: return kCommandReserved;
    default: return status;
  }
}

namespace {
// Fills both descriptions whatever the direction; the unused one gets length 0 and a null buffer,
// and a direction that is neither in nor out leaves both empty.
void Phases(int direction, UInt8* buffer, long length, DATAPTR* in, DATAPTR* out) {
  *in = {direction == kDataIn ? UInt32(length) : 0, direction == kDataIn ? buffer : nullptr};
  *out = {direction == kDataOut ? UInt32(length) : 0, direction == kDataOut ? buffer : nullptr};
}
}  // namespace

// The transport ends its own busy waits; a transport that still answers busy
// is retried every command delay until the busy time-out, so no command
// loops for ever.
SInt16 CSCSICmd::IssueUntilNotBusy(CMDOUT* command, int direction, UInt8* buffer, long length) {
  DATAPTR in, out;
  Phases(direction, buffer, length, &in, &out);
  // Taken once, before the first try, so the time-out covers all retries together.
  const UInt32 start = TickCount();
  for (;;) {
    SInt16 status = transport_->IssueKiiCommand(command, &in, &out);
    if (status != kTransportBusy) return status;
    if (!TBDeviceBusyRetry(start, gETimeOutInfo.busyTimeOut, command->delay, ThreadDelay)) return kUSBBusyTimeOut;
  }
}

SInt16 CSCSICmd::IssueCommand(CMDOUT* command, int direction, UInt8* buffer, long length) {
  return Translate(IssueUntilNotBusy(command, direction, buffer, length));
}

SInt16 CSCSICmd::IssueCommandNoBusy(CMDOUT* command, int direction, UInt8* buffer, long length) {
  DATAPTR in, out;
  Phases(direction, buffer, length, &in, &out);
  SInt16 status = transport_->IssueKiiCommand(command, &in, &out);
  // After a single try, busy comes back as the raw transport code, leaving the caller to decide
  // whether to ask again.
  return status == kTransportBusy ? status : Translate(status);
}

// 10-byte READ (0x28) or SEND (0x2A) with the length in bytes 6-8.
SInt16 CSCSICmd::Read10(UInt8 opcode, UInt8 dataType, UInt8 byte4, UInt8 byte5, int direction, UInt8* buffer,
                        long length) {
  // The length goes out high byte first in 24 bits: 0x012345 becomes 01, 23, 45. Anything above
  // 0xFFFFFF would lose its top bits in the block.
  const UInt32 n = UInt32(length);
  cdb10_ = {opcode, 0, dataType, 0, byte4, byte5, UInt8(n >> 16), UInt8(n >> 8), UInt8(n), 0};
  return IssueCommand(&cmd10_, direction, buffer, length);
}

namespace {
UInt8 ReadOrSend(int direction) { return direction == kDataIn ? 0x28 : 0x2A; }
}  // namespace

SInt16 CSCSICmd::ReadImage(UInt8* buffer, long length) {
  // A zero length is sent without a data phase.
  return Read10(0x28, 0x00, 0x80, 0, length ? kDataIn : 0, buffer, length);
}

SInt16 CSCSICmd::ReadImageInfo(UInt8* buffer, long length) {
  return Read10(0x28, 0x80, 0, 0, kDataIn, buffer, length);
}

SInt16 CSCSICmd::AccessSystemStatus(int direction, UInt8* buffer, long length, int retryBusy) {
  const UInt32 n = UInt32(length);
  // Filled here rather than through Read10, which goes through IssueCommand and so would retry
  // even when retryBusy is 0.
  cdb10_ = {ReadOrSend(direction), 0, 0x81, 0, 0, 0, UInt8(n >> 16), UInt8(n >> 8), UInt8(n), 0};
  return retryBusy ? IssueCommand(&cmd10_, direction, buffer, length)
                   : IssueCommandNoBusy(&cmd10_, direction, buffer, length);
}

SInt16 CSCSICmd::ReadScannerAttr(int mode, UInt8* buffer, int lens, long length) {
  return Read10(0x28, 0x82, UInt8(lens), UInt8(mode), kDataIn, buffer, length);
}

SInt16 CSCSICmd::ReadImageStatus() { return Read10(0x28, 0x83, 0x80, 0, 0, nullptr, 0); }

SInt16 CSCSICmd::AccessImageControlBits(int direction, UInt8* buffer, long length) {
  return Read10(ReadOrSend(direction), 0x90, 0, 0, direction, buffer, length);
}

SInt16 CSCSICmd::AccessShading(int direction, UInt8 qualifier, UInt8* buffer, long length) {
  return Read10(ReadOrSend(direction), 0x01, 0, UInt8(qualifier | 0x80), direction, buffer, length);
}

SInt16 CSCSICmd::AccessHalftone(int direction, UInt8 qualifier, UInt8* buffer, long length) {
  if (direction == kDataIn) {
    // A read has a fixed size: bytes 7 and 8 spell 0x0101, which is 257. The length argument is
    // ignored, so the buffer must hold 257 bytes.
    cdb10_ = {0x28, 0, 0x02, 0, 0, qualifier, 0, 0x01, 0x01, 0};
    return IssueCommand(&cmd10_, kDataIn, buffer, 257);
  }
  return Read10(0x2A, 0x02, 0, 0x80, direction, buffer, length);
}

SInt16 CSCSICmd::AccessGamma(int direction, UInt8 channel, UInt8 flags, UInt8* buffer, long length) {
  return Read10(ReadOrSend(direction), 0x03, 0, UInt8(channel | flags | 0x80), direction, buffer, length);
}

SInt16 CSCSICmd::SetWindow(UInt8* buffer, long length) {
  const UInt32 n = UInt32(length);
  cdb10_ = {0x24, 0, 0, 0, 0, 0, UInt8(n >> 16), UInt8(n >> 8), UInt8(n), 0};
  return IssueCommand(&cmd10_, kDataOut, buffer, length);
}

SInt16 CSCSICmd::WriteBuffer(UInt8 bufferId, UInt8* buffer, long length) {
  const UInt32 n = UInt32(length);
  cdb10_ = {0x3B, 0x04, bufferId, 0, 0, 0, UInt8(n >> 16), UInt8(n >> 8), UInt8(n), 0};
  return IssueCommand(&cmd10_, kDataOut, buffer, length);
}

SInt16 CSCSICmd::Inquiry(UInt8* buffer, long length) {
  // The 6-byte block has a single length byte, so 256 or more is cut to 255 for both the block and
  // the data phase.
  const long asked = length >= 256 ? 255 : length;
  cdb6_[0] = 0x12;
  cdb6_[4] = UInt8(asked);
  SInt16 r = IssueCommand(&cmd6_, kDataIn, buffer, asked);
  // Simple6 writes the opcode alone and relies on the other bytes being zero, so the length must
  // not stay behind.
  cdb6_[4] = 0;
  return r;
}

SInt16 CSCSICmd::Simple6(UInt8 opcode) {
  cdb6_[0] = opcode;
  return IssueCommand(&cmd6_, 0, nullptr, 0);
}

SInt16 CSCSICmd::TestUnitReady(UInt16 delay) {
  const UInt16 saved = cmd6_.delay;
  // The delay belongs to the shared 6-byte description, so it is put back afterwards. A REQUEST
  // SENSE triggered by this command also runs with the temporary delay.
  cmd6_.delay = delay;
  SInt16 r = Simple6(0x00);
  cmd6_.delay = saved;
  return r;
}

SInt16 CSCSICmd::ReserveUnit() { return Simple6(0x16); }
SInt16 CSCSICmd::ReleaseUnit() { return Simple6(0x17); }
SInt16 CSCSICmd::DoDiagnosstics() { return Simple6(0x1D); }

SInt16 CSCSICmd::RequestSense() {
  cdb6_[0] = 0x03;
  cdb6_[4] = UInt8(kSenseBytes);
  // A REQUEST SENSE that ends in a check condition itself is a failed one: it
  // is never followed by another, so a device stuck in that state cannot
  // recurse the command set.
  SInt16 status = IssueUntilNotBusy(&cmd6_, kDataIn, sense_.data(), kSenseBytes);
  cdb6_[4] = 0;
  if (status != kTransportDone) return kCommandSenseFailed;
  // Bytes 12 and 13 are the additional sense code and its qualifier; the 14 bytes requested just
  // reach them.
  return SenseToResult(sense_[12], sense_[13]);
}

SInt16 CSCSICmd::GetSenseData(UInt8* buffer, long length) {
  // Copies the sense kept from the last REQUEST SENSE without asking the device; a later
  // successful command does not clear it.
  if (length < 1 || length > 16) return -1;
  std::memcpy(buffer, sense_.data(), size_t(length));
  return 1;
}

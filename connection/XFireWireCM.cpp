// SPDX-License-Identifier: GPL-3.0-or-later
// FireWire command manager: image reads in chunks of whole lines of at most
// one mebibyte, the line length learnt from image information.
#include "XFireWireCM.h"

#include <toolbox/Endian.h>

namespace {

// Carries scanner commands to a FireWire device through a SCSI task and splits long image reads. A
// successful 10-byte read of type 0x80 teaches the line length, and later reads of type 0x00 are
// cut into chunks that are whole multiples of it. The constructor retains the device, opens it and
// reads its identity. Disabling closes only the task, so activation can open the same device
// again, and the destructor gives up the reference.
constexpr UInt32 kMaxChunk = 0x100000;

// Writes the three-byte big-endian transfer length of a 10-byte read. It holds 24 bits, which a
// chunk of at most 0x100000 always fits.
void PutLength(UInt8* cdb, UInt32 n) {
  cdb[6] = UInt8(n >> 16);
  cdb[7] = UInt8(n >> 8);
  cdb[8] = UInt8(n);
}

}  // namespace

XFireWireCM::XFireWireCM() = default;

XFireWireCM::XFireWireCM(std::uintptr_t service, SInt16* status) {
  SCSIDeviceRetain(reinterpret_cast<SCSIDeviceRef>(service));
  deviceID_ = service;
  *status = Init(service);
  if (*status != 1) return;
  UInt8 inquiry[96] = {};
  *status = Inquiry(inquiry);
  if (*status == 1) SetIdentity(inquiry, kKSGDFireWire, 0, service);
}

XFireWireCM::~XFireWireCM() {
  Free();
  SCSIDeviceRelease(reinterpret_cast<SCSIDeviceRef>(deviceID_));
}

SInt16 XFireWireCM::Init(std::uintptr_t service) { return task_.Init(reinterpret_cast<SCSIDeviceRef>(service)); }
void XFireWireCM::Free() { task_.Free(); }

SInt16 XFireWireCM::SendFWCommand(CMDOUT* command, DATAPTR* in, DATAPTR* out) {
  return task_.IsOpen() ? task_.Send(command, in, out) : SInt16(kTransportFailed);
}

SInt16 XFireWireCM::Initiator(CMDOUT* command, DATAPTR* in, DATAPTR* out) {
  UInt8* cdb = command->cdb;
  const bool read10 = command->length == 10 && cdb[0] == 0x28;
  if (read10 && cdb[2] == 0x80) {
    const SInt16 r = SendFWCommand(command, in, out);
    // The line length is the big-endian number in bytes 4 to 7, hence the minimum of 8 bytes. A
    // failed or shorter read keeps the earlier value.
    if (r == kTransportDone && in->length >= 8) lineLength_ = be::Get32(in->buffer + 4);
    return r;
  }
  // Without a line length that fits a chunk the read goes out whole.
  if (!read10 || cdb[2] != 0x00 || in->length == 0 || lineLength_ == 0 || lineLength_ > kMaxChunk)
    return SendFWCommand(command, in, out);
  // The loop moves the caller's buffer pointer and length, so they are saved here and put back at
  // the end, even after a failed chunk.
  const DATAPTR given = *in;
  // Rounds down to whole lines. A line of 3000 bytes gives 349 lines, or 1047000 bytes, so a read
  // of 2500000 goes out as 1047000, 1047000 and 406000. The check above keeps this from being
  // zero, which would never end the loop.
  const UInt32 chunk = kMaxChunk / lineLength_ * lineLength_;
  UInt32 left = given.length;
  SInt16 r = kTransportDone;
  while (left > 0 && r == kTransportDone) {
    const UInt32 n = left < chunk ? left : chunk;
    in->length = n;
    PutLength(cdb, n);
    r = SendFWCommand(command, in, out);
    in->buffer += n;
    left -= n;
  }
  *in = given;
  return r;
}

SInt16 XFireWireCM::ActivateCommandManager() {
  if (active_) return 1;
  const SInt16 r = Init(deviceID_);
  if (r == 1) active_ = 1;
  return r;
}

void XFireWireCM::DisableCommandManager() {
  Free();
  active_ = 0;
}

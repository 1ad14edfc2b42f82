// SPDX-License-Identifier: GPL-3.0-or-later
// SQ command manager: chip access, GPIO, and the command blocks it answers
// itself.
#include "USBSQCM.h"

#include <toolbox/Errors.h>

#include <algorithm>
#include <cstring>

namespace {

// GPIO line k reading 0 sets this bit.
constexpr EventBit kSQLines[] = {{1, 0x40}, {1, 0x80}, {6, 0x20}, {6, 0x10}, {6, 0x40}, {6, 0x08}, {6, 0x80}};

// Register and value pairs, laid out as SendRegisterData sends one. The last pair must come last:
// it readies 0x8B for GetGPIO's low-byte read.
constexpr UInt8 kGPIOLowByte[] = {0x83, 0x00, 0xA3, 0x00, 0xA4, 0x00, 0x97, 0x0A};

}  // namespace

USBSQCM::USBSQCM() = default;
USBSQCM::USBSQCM(std::uintptr_t device, SInt16* error) { Open(this, device, error); }

// Answers from the cdb alone, without sending the block on. A block no case handles, such as 0x28
// with a cdb[2] other than 0x81 or 0x82, keeps the initial -1; a helper's 1 becomes kTransportDone
// and other results pass unchanged.
SInt16 USBSQCM::Initiator(CMDOUT* command, DATAPTR* in, DATAPTR*) {
  const UInt8* cdb = command->cdb;
  SInt16 r = -1;
  switch (cdb[0]) {
    case 0x00: r = 1; break;
    // INQUIRY data that could not be built is a failed command.
    case 0x12: r = DoInquiry(in->buffer) == 1 ? SInt16(1) : SInt16(kTransportFailed); break;
    case 0x28:
      if (cdb[2] == 0x81) r = GetSystemStatus(in->buffer, UInt16(in->length));
      if (cdb[2] == 0x82) r = ReadScannerAttribute(in->buffer, UInt16(in->length));
      break;
    case 0x2A:
      if (cdb[2] == 0x81) r = 1;
      break;
    default: break;
  }
  return r == 1 ? SInt16(kTransportDone) : r;
}

SInt16 USBSQCM::InitSettings() { return SetGPIO(0x00FF); }

// The edge data belong to another product's preference files, which this
// manager leaves alone: the files are reported as not found.
SInt16 USBSQCM::DeleteEdgeInfo() { return SInt16(UInt16(fnfErr)); }

void USBSQCM::SetButtonEvents(UInt16 gpio, UInt8* block) {
  for (std::size_t line = 0; line < std::size(kSQLines); ++line)
    if (!(gpio & (1u << line))) block[kSQLines[line].byte] |= kSQLines[line].mask;
}

// The GetGPIO result is not consulted: a byte whose register could not be selected stays 0xFF,
// which reads as no button event, and the block is still answered.
SInt16 USBSQCM::GetSystemStatus(UInt8* block, UInt16 length) {
  if (!block) return 0;
  UInt16 gpio = 0xFFFF;
  GetGPIO(&gpio);
  UInt8 status[kSQStatusSize] = {0x01, 0x01};
  SetButtonEvents(gpio, status);
  // The block is copied at its own size; a longer read gets zeros beyond.
  const UInt16 n = std::min<UInt16>(length, kSQStatusSize);
  std::memcpy(block, status, n);
  // For length 12, 9 bytes are copied and 3 cleared; for length 4, 4 are copied and none cleared.
  std::memset(block + n, 0, length - n);
  return 1;
}

SInt16 USBSQCM::ReadScannerAttribute(UInt8* buffer, UInt16 length) {
  if (!buffer) return 0;
  std::memset(buffer, 0, length);
  // Byte 29 exists only from a length of 30 up; shorter reads get zeros alone.
  if (length > 29) buffer[29] = 0x02;
  return 1;
}

SInt16 USBSQCM::CommandTransfer(UInt8 bmRequestType, UInt8 bRequest, UInt16 wValue, UInt16 wIndex, UInt16 wLength,
                                UInt8* data) {
  return DeviceRequest(bmRequestType, bRequest, wValue, wIndex, wLength, data) == noErr ? 1 : 0;
}

SInt16 USBSQCM::BulkOut(UInt8 pipe, const UInt8* buffer, UInt32 length) {
  if (!InterfaceOpen()) return 0;
  return USBWritePipeTO(device_, interface_, pipe, buffer, length, kUSBRequestTimeoutMs) == noErr ? 1 : 0;
}

SInt16 USBSQCM::BulkIn(UInt8 pipe, UInt8* buffer, UInt32 length) {
  if (!InterfaceOpen()) return 0;
  UInt32 count = length;
  const OSStatus err = USBReadPipeTO(device_, interface_, pipe, buffer, &count, kUSBRequestTimeoutMs);
  // A short read without a platform error still counts as failed, since count then holds fewer
  // bytes than asked for.
  return err == noErr && count == length ? 1 : 0;
}

SInt16 USBSQCM::WriteSPPControlPort(UInt8 value) { return CommandTransfer(0x40, 0x0C, 0x80, 0, 1, &value); }
SInt16 USBSQCM::WriteSPPDataPort(UInt8 value) { return CommandTransfer(0x40, 0x0C, 0x90, 0, 1, &value); }

SInt16 USBSQCM::SendRegisterData(UInt8 reg, UInt8 value) {
  UInt8 pair[2] = {reg, value};
  return CommandTransfer(0x40, 0x04, 0xB0, 0, 2, pair);
}

SInt16 USBSQCM::SendCommandString(const UInt8* bytes, UInt16 count) {
  // The cast only satisfies the parameter type: request type 0x40 sends data to the device, so the
  // bytes are read, not written.
  return CommandTransfer(0x40, 0x04, 0xB0, 0, count, const_cast<UInt8*>(bytes));
}

// Reading takes two requests: the first selects the register through wIndex with a dummy byte, the
// second fetches its value. If the selection fails, value is left untouched.
SInt16 USBSQCM::ReadRegisterData(UInt8 reg, UInt8* value) {
  UInt8 latch = 0;
  const SInt16 r = CommandTransfer(0x40, 0x04, 0x04, reg, 1, &latch);
  return r == 1 ? CommandTransfer(0xC0, 0x04, 0x07, 0, 1, value) : r;
}

SInt16 USBSQCM::OpenChip() {
  WriteSPPControlPort(0xD4);
  for (UInt8 v : {0x64, 0x65, 0x44, 0x45}) WriteSPPDataPort(v);
  return 1;
}

SInt16 USBSQCM::CloseChip() {
  for (UInt8 v : {0x64, 0x65, 0x16, 0x17}) WriteSPPDataPort(v);
  return 1;
}

// Both halves are read from register 0x8B, so the low byte must be fetched before 0x97 is
// rewritten for the high one. Low 0xFB and high 0xFF give 0xFFFB. The result reports only the
// opening string, not the reads.
SInt16 USBSQCM::GetGPIO(UInt16* gpio) {
  OpenChip();
  const SInt16 r = SendString(kGPIOLowByte);
  UInt8 low = 0xFF, high = 0xFF;
  ReadRegisterData(0x8B, &low);
  SendRegisterData(0x97, 0x0B);
  ReadRegisterData(0x8B, &high);
  *gpio = UInt16(high << 8 | low);
  CloseChip();
  return r;
}

SInt16 USBSQCM::SetGPIO(UInt16 gpio) {
  OpenChip();
  // The value is split over 0xA1 (low byte) and 0xA2 (high byte): InitSettings' 0x00FF sends 0xFF
  // and 0x00.
  const UInt8 s[] = {0x83, 0x00, 0xA3, 0xFF, 0xA4, 0xFF, 0xA1, UInt8(gpio), 0xA2, UInt8(gpio >> 8)};
  return SendString(s);
}

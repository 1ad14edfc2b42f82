// SPDX-License-Identifier: GPL-3.0-or-later
// Scan11 and Scan113 chip command managers.
#include "USBSQChipCM.h"

#include <cstring>

namespace {

// Scan11: GPIO line k reading 0 sets this bit.
constexpr EventBit kScan11Lines[] = {{1, 0x40}, {1, 0x80}, {6, 0x20}, {6, 0x08}, {6, 0x10}, {6, 0x40}, {1, 0x20}};

// Scan113: each event bit and the lines (a mask) that set it.
struct MultiLineEvent {
  // Block byte and mask to OR in when a line in the mask below reads 0.
  EventBit bit;
  UInt16 lines;
};
constexpr MultiLineEvent kScan113Events[] = {
    {{1, 0x20}, 0x03}, {{1, 0x40}, 0x05}, {{1, 0x80}, 0x01},
    {{6, 0x10}, 0x04}, {{6, 0x20}, 0x06}, {{6, 0x40}, 0x02},
};

constexpr UInt8 kScan11Prelude[] = {0x97, 0x00, 0x98, 0x00, 0x8B, 0x02};
constexpr UInt8 kScan113Prelude[] = {0x97, 0x40, 0x98, 0x00, 0x95, 0x07, 0x8B, 0x02};

bool AllSet(const UInt8* status, std::initializer_list<EventBit> bits) {
  for (const EventBit& b : bits)
    if (!(status[b.byte] & b.mask)) return false;
  return true;
}

}  // namespace

void SetLineEvents(const EventBit* table, int lines, UInt16 gpio, UInt16 mask, UInt8* block) {
  for (int line = 0; line < lines; ++line)
    if (!(gpio & (1u << line)) && (mask & (1u << line))) block[table[line].byte] |= table[line].mask;
}

SInt16 USBSQChipCM::OpenChip() {
  for (UInt8 v : {0x64, 0x65, 0x44, 0x45}) WriteSPPDataPort(v);
  SendRegisterData(0x86, 0x00);
  return 1;
}

SInt16 USBSQChipCM::InitSettings() {
  // The wake-up has to come before the GPIO string. Its result is not looked at; the caller gets
  // the outcome of the button probe.
  OpenChip();
  SetGPIO(0xFFFF);
  return GetSupportedButton();
}

SInt16 USBSQChipCM::GetGPIO(UInt16* gpio) {
  if (SendString(GPIOPrelude()) != 1) return 0;
  // Low is the active level, so starting from 0xFF makes a byte that the read leaves untouched
  // count as no line active.
  UInt8 low = 0xFF, high = 0xFF;
  ReadRegisterData(0x8B, &low);
  // The prelude ends with the pair 0x8B, 0x02, which selects the low byte. 0x03 must be written
  // before the same register yields the high byte.
  SendRegisterData(0x8B, 0x03);
  ReadRegisterData(0x8B, &high);
  *gpio = UInt16(high << 8 | low);
  return 1;
}

SInt16 USBSQChipCM::SetGPIO(UInt16 gpio) {
  UInt8 s[16];
  // GPIOString runs while the arguments are evaluated, so the buffer is filled before the command
  // goes out. Both chips' strings take 8 of the 16 bytes.
  return SendCommandString(s, GPIOString(gpio, s));
}

SInt16 USBSQChipCM::ReadStatusWithMask(UInt16 mask, UInt8* status) {
  // The mask is stored before the read because SetButtonEvents filters the lines by it. It stays
  // in force afterwards until something replaces it.
  buttonMask_ = mask;
  return GetSystemStatus(status, kSQStatusSize);
}

USBSQScan11CM::USBSQScan11CM() = default;
USBSQScan11CM::USBSQScan11CM(std::uintptr_t device, SInt16* error) { Open(this, device, error); }

std::span<const UInt8> USBSQScan11CM::GPIOPrelude() const { return kScan11Prelude; }

UInt16 USBSQScan11CM::GPIOString(UInt16 gpio, UInt8* out) const {
  const UInt8 s[] = {0x97, 0x00, 0x95, UInt8(gpio), 0x98, 0x00, 0x96, UInt8(gpio >> 8)};
  std::memcpy(out, s, sizeof s);
  return sizeof s;
}

void USBSQScan11CM::SetButtonEvents(UInt16 gpio, UInt8* block) {
  SetLineEvents(kScan11Lines, int(std::size(kScan11Lines)), gpio, buttonMask_, block);
}

SInt16 USBSQScan11CM::GetSupportedButton() {
  UInt8 s[kSQStatusSize];
  const SInt16 r = ReadStatusWithMask(0x7F, s);
  if (r != 1) return r;
  if (!AllSet(s, {{6, 0x08}, {1, 0x20}})) return r;                   // lines 3 and 6
  if (!AllSet(s, {{1, 0x40}, {1, 0x80}})) buttonMask_ = 0x37;         // lines 0 and 1
  else if (!AllSet(s, {{6, 0x10}, {6, 0x20}, {6, 0x40}})) buttonMask_ = 0x34;  // lines 2, 4, 5
  else buttonMask_ = 0;
  return r;
}

USBSQScan113CM::USBSQScan113CM() = default;
USBSQScan113CM::USBSQScan113CM(std::uintptr_t device, SInt16* error) { Open(this, device, error); }

std::span<const UInt8> USBSQScan113CM::GPIOPrelude() const { return kScan113Prelude; }

UInt16 USBSQScan113CM::GPIOString(UInt16 gpio, UInt8* out) const {
  const UInt8 s[] = {0x97, 0x40, 0x98, 0x00, 0x95, UInt8(gpio), 0x96, UInt8(gpio >> 8)};
  std::memcpy(out, s, sizeof s);
  return sizeof s;
}

void USBSQScan113CM::SetButtonEvents(UInt16 gpio, UInt8* block) {
  const UInt16 pressed = UInt16(~gpio & buttonMask_);
  for (const MultiLineEvent& e : kScan113Events)
    if (pressed & e.lines) block[e.bit.byte] |= e.bit.mask;
}

SInt16 USBSQScan113CM::GetSupportedButton() {
  UInt8 s[kSQStatusSize];
  const SInt16 r = ReadStatusWithMask(7, s);
  if (r == 1 && AllSet(s, {{6, 0x08}, {1, 0x20}, {1, 0x40}, {1, 0x80}}))
    buttonMask_ = AllSet(s, {{6, 0x10}, {6, 0x20}, {6, 0x40}}) ? 0 : 6;
  return r;
}

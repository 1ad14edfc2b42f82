// SPDX-License-Identifier: GPL-3.0-or-later
// Per-model SQ command managers: GPIO strings and event maps.
#include "USBSQModelCM.h"

#include <cstring>

namespace {

// Event bit by the code GPIO AND 7; code 7 sets none.
constexpr EventBit kDovraCodes[] = {{6, 0x08}, {1, 0x80}, {6, 0x40}, {1, 0x20}, {6, 0x10}, {1, 0x40}, {6, 0x20}};

// Ambrin: the one line reading 0 among lines 0, 1, 2, 7 and 15.
struct LineEvent {
  UInt16 lines;
  EventBit bit;
};
// Each entry is compared with the whole set of low lines, so the entries exclude one another,
// unlike the overlapping masks of Scan113.
constexpr LineEvent kAmbrinLines[] = {
    {0x0001, {1, 0x40}}, {0x0002, {6, 0x10}}, {0x0004, {6, 0x40}}, {0x0080, {1, 0x80}}, {0x8000, {6, 0x20}},
};

constexpr UInt8 kDovraPrelude[] = {0x97, 0xA0, 0x98, 0x40, 0x8B, 0x02};

void SetCodeEvent(unsigned code, UInt8* block) {
  // The table has seven entries, so the bound check is what makes code 7 set nothing and keeps the
  // index in range.
  if (code < std::size(kDovraCodes)) block[kDovraCodes[code].byte] |= kDovraCodes[code].mask;
}

}  // namespace

// The base classes are built by their default constructors, which open nothing. Open runs here, in
// the concrete class, so the virtual calls it makes reach this model's overrides.
USBSQScan11DovraCM::USBSQScan11DovraCM(std::uintptr_t device, SInt16* error) { Open(this, device, error); }

std::span<const UInt8> USBSQScan11DovraCM::GPIOPrelude() const { return kDovraPrelude; }

UInt16 USBSQScan11DovraCM::GPIOString(UInt16 gpio, UInt8* out) const {
  const UInt8 s[] = {0x97, 0xA0, 0x95, UInt8(gpio), 0x98, 0x40, 0x96, UInt8(gpio >> 8)};
  std::memcpy(out, s, sizeof s);
  return sizeof s;
}

// The three low lines form one number rather than separate buttons, so buttonMask_ is not applied.
// Low bits 011 give code 3 and set {1, 0x20}.
void USBSQScan11DovraCM::SetButtonEvents(UInt16 gpio, UInt8* block) { SetCodeEvent(gpio & 7u, block); }

// Subtracting from 7 inverts the three bits. Low bits 101 (5) become code 2 and set {6, 0x40}; all
// three lines low become code 7 and set nothing.
void USBSQScan113CodedCM::SetButtonEvents(UInt16 gpio, UInt8* block) { SetCodeEvent(7u - (gpio & 7u), block); }

USBSQScan113TorvelCM::USBSQScan113TorvelCM(std::uintptr_t device, SInt16* error) { Open(this, device, error); }
USBSQScan113Quelix_ICECM::USBSQScan113Quelix_ICECM(std::uintptr_t device, SInt16* error) {
  Open(this, device, error);
}
USBSQScan113VGR63CM::USBSQScan113VGR63CM(std::uintptr_t device, SInt16* error) { Open(this, device, error); }
USBSQScan113AmbrinCM::USBSQScan113AmbrinCM(std::uintptr_t device, SInt16* error) { Open(this, device, error); }
USBSQScan113VGw52CM::USBSQScan113VGw52CM(std::uintptr_t device, SInt16* error) { Open(this, device, error); }

void USBSQScan113AmbrinCM::SetButtonEvents(UInt16 gpio, UInt8* block) {
  const UInt16 d = UInt16(~gpio & 0x8087);
  for (const LineEvent& e : kAmbrinLines)
    if (d == e.lines) block[e.bit.byte] |= e.bit.mask;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Choice of the bulk pipes of a USB interface.
#include <devicecodes/BulkPipes.h>

// Walks the interface's pipes once, keeping the best bulk pipe so far for each direction in the
// output bytes. Pipes are numbered from 1, so 0 there means none found yet. A platform error ends
// the walk and leaves the outputs as they then stand.
OSStatus ChooseBulkPipes(USBDeviceRef device, UInt8 interfaceIndex, UInt8 endpointCount, BulkPipeSize size,
                         UInt8* in, UInt8* out) {
  *in = *out = 0;
  UInt16 inSize = 0, outSize = 0;
  for (UInt8 pipe = 1; pipe <= endpointCount; ++pipe) {
    USBPipeProperties p;
    const OSStatus err = USBInterfaceGetPipeProperties(device, interfaceIndex, pipe, &p);
    if (err != noErr) return err;
    if (p.transferType != kUSBBulk) continue;
    UInt8& chosen = p.direction == kUSBIn ? *in : *out;
    UInt16& chosenSize = p.direction == kUSBIn ? inSize : outSize;
    const bool better = size == BulkPipeSize::kLargest ? p.maxPacketSize > chosenSize : p.maxPacketSize < chosenSize;
    // The first pipe is taken unconditionally, since no size is below the initial 0 when the
    // smallest is wanted. Strict comparison keeps the lower pipe on ties: of sizes 64, 512, 64,
    // kSmallest keeps the first.
    if (!chosen || better) {
      chosen = pipe;
      chosenSize = p.maxPacketSize;
    }
  }
  return *in && *out ? noErr : OSStatus(-1);
}

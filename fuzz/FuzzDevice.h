// SPDX-License-Identifier: GPL-3.0-or-later
// A USB device that answers with the fuzz input: the readers of what a
// scanner says get whatever bytes the input holds, in the order they ask.
// Each answer (a device-to-host control request or a bulk read) takes one
// selector byte from the input: bit 7 set fails the transfer (a stalled
// pipe), bit 6 set delivers only the low six bits' number of bytes, else the
// whole length asked for follows. Once the input is used up the device is
// gone (every transfer answers kUSBNoDeviceErr), so no wait lasts.
#pragma once

#include <toolbox/USB.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace fuzz {

// The scanner the engines look for: the maker's vendor identifier, the
// given product, bulk in, bulk out and an interrupt pipe.
std::shared_ptr<TBUSBBackend> DeviceAnswering(const std::uint8_t* data, std::size_t size, UInt16 vendor,
                                              UInt16 product);

}  // namespace fuzz

// SPDX-License-Identifier: GPL-3.0-or-later
// Parameter-block fields the acquisition reads or writes that the
// services' own field list does not name (byte offsets, big-endian).
#pragma once

#include <cstddef>

namespace aimfield {
enum : std::size_t {
  kScanSource = 168,        // s16, 0xFFFF undecided; bit 0x2 document feeder
  kMemoryKind = 170,        // s16, handed to the working-buffer allocation
  kRetainWord = 176,        // s16, low byte 1 come back to the interface; 0x100 host retains
  kLampControl = 838,       // s16, 0: the engine's default
  kLastFinish = 848,        // u32 seconds
  kSearchWindow = 852,      // u16 seconds
  kScannerCount = 854,      // s16
  kColourToolMode = 1082,   // s16, non-zero: LCH tools
  kCalibrationOption = 1216,  // s16, bit 0 calibrate before a final scan
  kCalibrateMode = 1218,    // s16
  kMagnification = 1294,    // s16, bit 0
  kAutoFocusReflective = 1310,
  kAutoFocusFilm = 1312,
};
}  // namespace aimfield


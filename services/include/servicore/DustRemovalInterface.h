// SPDX-License-Identifier: GPL-3.0-or-later
// The dust-removal library interface: one library per scanner model family,
// entered through begin, detect, correct, process and end. Both sides
// include this header. Paths are zero-terminated full paths; files are raw
// rows, interleaved RGB at 8 bits or 16-bit big-endian. Results are 0 for
// success; -1 bad arguments, -3 a file could not be read or written, -5 the
// infrared pass is of no use (dark over much of the frame, as black-and-white
// silver film makes it: nothing was cleaned, no output written), -128 the
// caller's progress procedure asked the run to stop, -9 a warning (the run
// finished, the library noticed something).
//
// Libraries may also offer DICESetProgress: the procedure it is given is
// called between strips with the rows done and the rows to do in the
// current call, and stops the run by answering non-zero. It stays set until
// the run ends or it is set again (null for none).
#pragma once

#include <cstdint>

extern "C" {
using DICEBeginProc = std::int32_t (*)(const std::uint8_t* block, std::int32_t);
using DICEProcessProc = std::int32_t (*)(const char* output, const char* first, const char* second, void* work);
using DICEDetectProc = std::int32_t (*)(const char* base, const char* defects, const char* first, const char* second,
                                        std::int32_t strength);
using DICECorrectProc = std::int32_t (*)(const char* output, const char* base, const char* defects);
using DICEEndProc = std::int32_t (*)();
using DICEProgressProc = std::int32_t (*)(void* refcon, std::int32_t done, std::int32_t total);
using DICESetProgressProc = void (*)(DICEProgressProc progress, void* refcon);
}

// The begin block: nine 32-bit big-endian words.
namespace dice {
enum : std::size_t {
  kBlockSize = 0,
  kLines = 4,
  kPixels = 8,
  kResolution = 12,
  kBitsPerChannel = 16,
  kMedium = 20,
  kMaterial = 24,
  kStrength = 28,
  kChannels = 32,
  kBeginBlockBytes = 36,
};
enum : std::int32_t {
  kOK = 0,
  kBadArgs = -1,
  kFileError = -3,
  kInfraredUnusable = -5,
  kWarning = -9,
  kStopped = -128,
};

// The stand-in library's fault switch ("DICEStandInFaults"), for tests of
// the caller: faults of the real libraries it does not make on its own.
// Cleared by default and kept until set again.
enum : std::uint32_t {
  kFaultShortOutput = 1,  // the corrected image lacks its last row
  kFaultWarnAtEnd = 2,    // end answers a warning after a run
};
using FaultSwitchProc = void (*)(std::uint32_t faults);
}  // namespace dice

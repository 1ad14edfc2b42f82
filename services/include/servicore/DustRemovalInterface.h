// The dust-removal library interface: one library per scanner model family,
// entered through begin, detect, correct, process and end. Both sides
// include this header. Paths are zero-terminated full paths; files are raw
// rows, interleaved RGB at 8 bits or 16-bit big-endian. Results are 0 for
// success; -1 bad arguments, -3 a file could not be read or written, -9 a
// warning (the run finished, the library noticed something).
#pragma once

#include <cstdint>

extern "C" {
using DICEBeginProc = std::int32_t (*)(const std::uint8_t* block, std::int32_t);
using DICEProcessProc = std::int32_t (*)(const char* output, const char* first, const char* second, void* work);
using DICEDetectProc = std::int32_t (*)(const char* base, const char* defects, const char* first, const char* second,
                                        std::int32_t strength);
using DICECorrectProc = std::int32_t (*)(const char* output, const char* base, const char* defects);
using DICEEndProc = std::int32_t (*)();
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
enum : std::int32_t { kOK = 0, kBadArgs = -1, kFileError = -3, kWarning = -9 };
}  // namespace dice

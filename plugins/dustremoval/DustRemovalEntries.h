// SPDX-License-Identifier: GPL-3.0-or-later
// The library's entries, for code linked with it (the fuzz target and the
// benchmark) and for its own definitions; the scan module looks them up by
// name instead (servicore/DustRemovalInterface.h).
#pragma once

#include <servicore/DustRemovalInterface.h>

#define DICE_EXPORT __attribute__((visibility("default")))

extern "C" {
DICE_EXPORT std::int32_t DICEBegin(const std::uint8_t* block, std::int32_t);
DICE_EXPORT void DICESetProgress(DICEProgressProc progress, void* refcon);
DICE_EXPORT std::int32_t DICEDetect(const char* base, const char* defects, const char* first, const char* second,
                                    std::int32_t strength);
DICE_EXPORT std::int32_t DICECorrect(const char* output, const char* base, const char* defects);
DICE_EXPORT std::int32_t DICEProcess(const char* output, const char* first, const char* second, void* work);
DICE_EXPORT std::int32_t DICEEnd();
// Switches the faults the tests of the scan module need (dice::kFault...).
DICE_EXPORT void DICEStandInFaults(std::uint32_t faults);
}

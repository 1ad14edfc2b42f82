// SPDX-License-Identifier: GPL-3.0-or-later
// A curve file of the curves screen, read as each file type into a screen
// of each colour mode.
#include <glimmerset/CurveFiles.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (OSType type : {FourCC("crvQ"), FourCC("8BSC")}) {
    for (SInt16 mode = kCurveModeRGB; mode <= kCurveModeLab; ++mode) {
      CurveData record{};
      record.channel = SInt16(mode);
      const CurveData before = record;
      if (ReadCurveFileBytes(data, size, type, mode, &record) != 0 &&
          std::memcmp(&record, &before, sizeof record) != 0)
        fuzz::Broken("a refused curve file changed the curves");
    }
  }
  return 0;
}

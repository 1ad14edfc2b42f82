// SPDX-License-Identifier: GPL-3.0-or-later
// Colour-process files: the record built at a few temperatures and moved
// between them.

#include <pixelmill/ColorTemperature.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteInput("input.CP", data, size);
  for (UInt16 kelvin : {5000, 6500}) {
    const intptr_t started = CP_Start(path.c_str(), nullptr, kelvin);
    if (started <= 0) continue;
    Handle record = reinterpret_cast<Handle>(started);
    CP_ColorTempUpdate(record, 3200);
    CP_Finish(record);
  }
  return 0;
}

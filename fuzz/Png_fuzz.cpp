// SPDX-License-Identifier: GPL-3.0-or-later
// PNG files as the QuickDraw loader reads them into an off-screen world.

#include <toolbox/QDOffscreen.h>
#include <toolbox/QuickDraw.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteInput("input.png", data, size);
  CGrafPtr world = nullptr;
  if (TBLoadPNG(path.c_str(), &world) == noErr) DisposeGWorld(world);
  return 0;
}

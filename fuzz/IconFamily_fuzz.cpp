// SPDX-License-Identifier: GPL-3.0-or-later
// Icon family files as Icon Services registers them and draws them at the
// sizes that pick each kind of element.

#include <toolbox/IconServices.h>
#include <toolbox/QDOffscreen.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteInput("input.icns", data, size);
  FSSpec file{};
  if (PathToFSSpec(path.c_str(), &file) != noErr) return 0;
  IconRef icon = nullptr;
  if (RegisterIconRefFromIconFile(FourCC("fuzz"), FourCC("icon"), &file, &icon) != noErr) return 0;
  const Rect bounds{0, 0, 130, 130};
  GWorldPtr world = nullptr;
  if (NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0) == noErr) {
    CGrafPtr port = nullptr;
    GDHandle device = nullptr;
    GetGWorld(&port, &device);
    SetGWorld(world, nullptr);
    for (SInt16 side : {16, 32, 48, 128, 130}) {
      const Rect r{0, 0, side, side};
      PlotIconRef(&r, kAlignNone, kTransformNone, kIconServicesNormalUsageFlag, icon);
    }
    SetGWorld(port, device);
    DisposeGWorld(world);
  }
  ReleaseIconRef(icon);
  UnregisterIconRef(FourCC("fuzz"), FourCC("icon"));
  return 0;
}

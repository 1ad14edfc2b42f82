// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures in their stored form, as 'PICT' resources of any file hold them,
// played into an off-screen world at their frame and scaled; a picture that
// plays is played again from a byte copy of itself, the same way.

#include <toolbox/Memory.h>
#include <toolbox/QDOffscreen.h>
#include <toolbox/QuickDraw.h>

#include <cstring>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Handle h = NewHandle(Size(size));
  if (!h) return 0;
  if (size) std::memcpy(*h, data, size);
  GWorldPtr world = nullptr;
  const Rect bounds{0, 0, 40, 40};
  if (NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0) == noErr) {
    CGrafPtr port = nullptr;
    GDHandle device = nullptr;
    GetGWorld(&port, &device);
    SetGWorld(world, nullptr);
    const Rect scaled{5, 5, 17, 30};
    DrawPicture(reinterpret_cast<PicHandle>(h), &bounds);
    DrawPicture(reinterpret_cast<PicHandle>(h), &scaled);
    SetGWorld(port, device);
    DisposeGWorld(world);
  }
  DisposeHandle(h);
  return 0;
}

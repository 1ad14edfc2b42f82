// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures for the drawn-control tests: whatever a 32-bit world holds,
// recorded as one copy, and written to a resource file of the test.
#pragma once

#include <toolbox/Memory.h>
#include <toolbox/QDOffscreen.h>
#include <toolbox/QuickDraw.h>

#include <functional>
#include <string>

namespace widgettest {

// Paints a world of r's size with paint (the world current), then records
// it as a picture; the picture's bytes.
inline std::string RecordPicture(const Rect& r, const std::function<void(GWorldPtr)>& paint) {
  GWorldPtr source = nullptr, recorder = nullptr;
  NewGWorld(&source, 32, &r, nullptr, nullptr, 0);
  NewGWorld(&recorder, 32, &r, nullptr, nullptr, 0);
  CGrafPtr port;
  GDHandle device;
  GetGWorld(&port, &device);
  SetGWorld(source, nullptr);
  paint(source);
  SetGWorld(recorder, nullptr);
  OpenCPicParams params{r, 0x00480000, 0x00480000, -2, 0, 0};
  PicHandle picture = OpenCPicture(&params);
  CopyBits(GetPortBitMapForCopyBits(source), GetPortBitMapForCopyBits(recorder), &r, &r, srcCopy, nullptr);
  ClosePicture();
  SetGWorld(port, device);
  std::string bytes(reinterpret_cast<const char*>(*picture), size_t(GetHandleSize(reinterpret_cast<Handle>(picture))));
  KillPicture(picture);
  DisposeGWorld(source);
  DisposeGWorld(recorder);
  return bytes;
}

}  // namespace widgettest

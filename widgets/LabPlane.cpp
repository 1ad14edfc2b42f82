// SPDX-License-Identifier: GPL-3.0-or-later
// Lab image in the tail of an off-screen world, converted and expanded.
#include "LabPlane.h"

#include <cstring>
#include <vector>

namespace labplane {

// Lets the Lab plane share the world's pixel memory instead of a second buffer; Place fills the
// descriptor ConvertToWorld needs, and the pixels must stay locked across both because it holds a
// raw address.
bool Place(GWorldPtr world, short width, short height, IMAGEBUF* lab) {
  if (world == nullptr || lab == nullptr || width <= 0 || height <= 0) return false;
  PixMapHandle pixels = GetGWorldPixMap(world);
  auto* base = reinterpret_cast<UInt8*>(GetPixBaseAddr(pixels));
  if (base == nullptr) return false;
  const long worldRowBytes = GetPixRowBytes(pixels);
  const Rect& b = (*pixels)->bounds;
  const long worldBytes = worldRowBytes * (b.bottom - b.top);
  // Rounds up to a multiple of 4: width 5 needs 15 bytes and gets 16.
  const long rowBytes = (3L * width + 3) / 4 * 4;
  if (rowBytes * height > worldBytes || width > b.right - b.left) return false;
  *lab = IMAGEBUF{};
  lab->depth = 24;
  lab->format = kIBFormatLAB;
  lab->rowBytes = SInt32(rowBytes);
  lab->width = width;
  lab->height = height;
  lab->planes[0] = reinterpret_cast<Ptr>(base + worldBytes - rowBytes * height);
  return true;
}

bool ConvertToWorld(QLabConverter* converter, GWorldPtr world, IMAGEBUF* lab) {
  if (converter == nullptr || world == nullptr || lab == nullptr) return false;
  // The copied descriptor points at the same plane, so the conversion overwrites the Lab values.
  IMAGEBUF rgb = *lab;
  rgb.format = kIBFormatcrgb;
  if (converter->Lab2DisplayRGB(lab, &rgb) != 1) return false;
  PixMapHandle pixels = GetGWorldPixMap(world);
  auto* base = reinterpret_cast<UInt8*>(GetPixBaseAddr(pixels));
  const long worldRowBytes = GetPixRowBytes(pixels);
  std::vector<UInt8> row(size_t(lab->width) * 3);
  for (SInt32 i = 0; i < lab->height; ++i) {
    // In a 4 x 2 world with 16-byte rows the plane starts at byte 8: world row 0 (0 to 15)
    // overlaps plane row 0 (8 to 19), but not row 1.
    std::memcpy(row.data(), rgb.planes[0] + i * lab->rowBytes, row.size());
    UInt8* out = base + i * worldRowBytes;
    for (SInt32 j = 0; j < lab->width; ++j) {
      out[4 * j] = 0;
      std::memcpy(out + 4 * j + 1, &row[size_t(3 * j)], 3);
    }
  }
  return true;
}

}  // namespace labplane

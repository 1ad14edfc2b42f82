// SPDX-License-Identifier: GPL-3.0-or-later
// Icon files for the tests: a PNG in one colour, icon family files ('icns')
// made of elements, and stored colour icons ('cicn').
#pragma once

#include <toolbox/Endian.h>

#include <toolbox/QDOffscreen.h>
#include <toolbox/QuickDraw.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// A PNG of size x size pixels in one colour (0xRRGGBB) at path, its folders
// made.
inline void WriteIconPNG(const std::string& path, SInt16 size, UInt32 colour) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  GWorldPtr world = nullptr;
  const Rect r{0, 0, size, size};
  ASSERT_EQ(noErr, NewGWorld(&world, 32, &r, nullptr, nullptr, 0));
  CGrafPtr port = nullptr;
  GDHandle device = nullptr;
  GetGWorld(&port, &device);
  SetGWorld(world, nullptr);
  const RGBColor c{UInt16((colour >> 16 & 0xFF) * 257), UInt16((colour >> 8 & 0xFF) * 257), UInt16((colour & 0xFF) * 257)};
  RGBForeColor(&c);
  PaintRect(&r);
  SetGWorld(port, device);
  EXPECT_EQ(noErr, TBSavePortPNG(world, path.c_str()));
  DisposeGWorld(world);
}

// The bytes of an icon family holding the elements (type, data) in order.
inline std::string IconFamilyBytes(const std::vector<std::pair<OSType, std::string>>& elements) {
  auto word = [](UInt32 v) {
    char b[4];
    be::Put32(b, v);
    return std::string(b, 4);
  };
  std::string body;
  for (const auto& [type, data] : elements) body += word(type) + word(UInt32(data.size() + 8)) + data;
  return word(FourCC("icns")) + word(UInt32(body.size() + 8)) + body;
}

// The data of a 32-bit element of size x size pixels in one colour
// (0xRRGGBB), each channel run-length packed.
inline std::string PackedIconElement(int size, UInt32 colour) {
  std::string out;
  for (int shift : {16, 8, 0}) {
    const char sample = char(colour >> shift & 0xFF);
    for (int left = size * size; left > 0;) {
      if (left >= 3) {
        const int run = left < 130 ? left : 130;
        out += char(0x80 + run - 3);
        out += sample;
        left -= run;
      } else {
        out += char(left - 1);
        out.append(std::size_t(left), sample);
        left = 0;
      }
    }
  }
  return out;
}

// An 8-bit mask of size x size pixels, opaque in a centred square of
// `opaque` pixels and clear around it.
inline std::string IconMaskElement(int size, int opaque) {
  std::string mask(std::size_t(size * size), '\0');
  const int from = (size - opaque) / 2;
  for (int y = from; y < from + opaque; ++y)
    for (int x = from; x < from + opaque; ++x) mask[std::size_t(y * size + x)] = char(0xFF);
  return mask;
}

// A stored colour icon ('cicn') of 16 x 4 pixels: mask and bit map of 2
// bytes a row, then a colour table of `entries` entries (value i, grey
// i * 0x1000, seed 77), then the pixel data.
inline std::string IconRecord(int entries) {
  constexpr int kRows = 4, kRowBytes = 2;
  std::string bytes(82, '\0');
  auto* p = reinterpret_cast<UInt8*>(bytes.data());
  be::Put16(p + 4, 0x8000 | 8);  // pixel map: 8 bytes a row, 4 bits a pixel
  be::Put16(p + 10, kRows);
  be::Put16(p + 12, 16);
  for (int map : {50, 64}) {
    be::Put16(p + map + 4, kRowBytes);
    be::Put16(p + map + 10, kRows);  // bottom
    be::Put16(p + map + 12, 16);     // right
  }
  bytes += std::string(2 * kRows * kRowBytes, '\xA5');  // mask, then bit map
  std::string table(8 + 8 * entries, '\0');
  auto* t = reinterpret_cast<UInt8*>(table.data());
  be::Put32(t, 77);
  be::Put16(t + 6, UInt16(entries - 1));
  for (int i = 0; i < entries; ++i) {
    be::Put16(t + 8 + 8 * i, UInt16(i));
    for (int c = 0; c < 3; ++c) be::Put16(t + 10 + 8 * i + 2 * c, UInt16(i * 0x1000));
  }
  return bytes + table + std::string(8 * kRows, '\x11');
}

}  // namespace testsupport

// Icon files for the tests of desktop applications: a PNG in one colour.
#pragma once

#include <toolbox/QDOffscreen.h>
#include <toolbox/QuickDraw.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

}  // namespace testsupport

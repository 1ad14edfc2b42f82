#include "QDTestWorld.h"

#include <toolbox/QDOffscreen.h>
#include <toolbox/QuickDraw.h>

#include <testsupport/TempRoot.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using qdtest::Rgb;

class QDPNG : public testsupport::TempRootTest {};

TEST_F(QDPNG, WrittenPixelsReadBackEqual) {
  qdtest::World w(37, 23);
  for (SInt16 v = 0; v < 23; ++v) {
    for (SInt16 h = 0; h < 37; ++h) {
      RGBColor c = Rgb(UInt32(h * 7) << 16 | UInt32(v * 11) << 8 | UInt32((h * v) & 0xFF));
      SetCPixel(h, v, &c);
    }
  }
  const std::string path = root_.Join("picture.png");
  ASSERT_EQ(TBSavePortPNG(w.get(), path.c_str()), noErr);
  // Nothing but the picture is left beside it.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(root_.path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 1);

  CGrafPtr back = nullptr;
  ASSERT_EQ(TBLoadPNG(path.c_str(), &back), noErr);
  Rect bounds;
  GetPortBounds(back, &bounds);
  EXPECT_EQ(bounds.right, 37);
  EXPECT_EQ(bounds.bottom, 23);
  CGrafPtr port;
  GDHandle device;
  GetGWorld(&port, &device);
  for (SInt16 v = 0; v < 23; ++v) {
    for (SInt16 h = 0; h < 37; ++h) {
      SetGWorld(back, nullptr);
      RGBColor got;
      GetCPixel(h, v, &got);
      SetGWorld(port, device);
      UInt32 c = (UInt32(got.red >> 8) << 16) | (UInt32(got.green >> 8) << 8) | (got.blue >> 8);
      ASSERT_EQ(c, w.At(h, v)) << h << "," << v;
    }
  }
  DisposeGWorld(back);
}

TEST_F(QDPNG, IndexedMapsAreWrittenInTheirColours) {
  CTabHandle greys = GetCTable(40);
  qdtest::World w(4, 1, 8, greys);
  RGBColor grey = Rgb(0x404040);
  SetCPixel(2, 0, &grey);
  const std::string path = root_.Join("grey.png");
  ASSERT_EQ(TBSavePixMapPNG(w.pixMap(), path.c_str()), noErr);
  CGrafPtr back = nullptr;
  ASSERT_EQ(TBLoadPNG(path.c_str(), &back), noErr);
  CGrafPtr port;
  GDHandle device;
  GetGWorld(&port, &device);
  SetGWorld(back, nullptr);
  RGBColor got;
  GetCPixel(2, 0, &got);
  SetGWorld(port, device);
  EXPECT_EQ(got.red >> 8, 0x40);
  DisposeGWorld(back);
  DisposeCTable(greys);
}

TEST_F(QDPNG, MissingAndDamagedFilesAreRefused) {
  CGrafPtr world = nullptr;
  EXPECT_EQ(TBLoadPNG(root_.Join("none.png").c_str(), &world), fnfErr);
  root_.WriteFile("bad.png", "\x89PNG\r\n\x1a\n but not really");
  EXPECT_EQ(TBLoadPNG(root_.Join("bad.png").c_str(), &world), ioErr);
  EXPECT_EQ(world, nullptr);
  qdtest::World w(2, 2);
  EXPECT_EQ(TBSavePortPNG(w.get(), root_.Join("no/such/folder/x.png").c_str()), fnfErr);
  EXPECT_EQ(TBSavePixMapPNG(nullptr, root_.Join("x.png").c_str()), paramErr);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "QDTestWorld.h"

#include <toolbox/Icons.h>
#include <toolbox/QDOffscreen.h>
#include <toolbox/QuickDraw.h>

#include <testsupport/TempRoot.h>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// gcc and clang say in different ways that they build with the address sanitizer.
#if defined(__SANITIZE_ADDRESS__)
#define SUITE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SUITE_ASAN 1
#endif
#endif
#if defined(SUITE_ASAN)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace {

using qdtest::Rgb;

class QDPNG : public testsupport::TempRootTest {};

// The picture a PNG file holds, read back: its size, and each pixel as
// 0xRRGGBB, row by row. Empty when the file cannot be loaded.
struct Loaded {
  int width = 0, height = 0;
  std::vector<UInt32> pixels;
};
Loaded Load(const std::string& path) {
  Loaded loaded;
  CGrafPtr back = nullptr;
  EXPECT_EQ(TBLoadPNG(path.c_str(), &back), noErr);
  if (!back) return loaded;
  Rect bounds;
  GetPortBounds(back, &bounds);
  loaded.width = bounds.right;
  loaded.height = bounds.bottom;
  CGrafPtr port;
  GDHandle device;
  GetGWorld(&port, &device);
  SetGWorld(back, nullptr);
  for (SInt16 v = 0; v < bounds.bottom; ++v) {
    for (SInt16 h = 0; h < bounds.right; ++h) {
      RGBColor got;
      GetCPixel(h, v, &got);
      loaded.pixels.push_back(UInt32(got.red >> 8) << 16 | UInt32(got.green >> 8) << 8 | UInt32(got.blue >> 8));
    }
  }
  SetGWorld(port, device);
  DisposeGWorld(back);
  return loaded;
}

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

  const Loaded back = Load(path);
  ASSERT_EQ(back.width, 37);
  ASSERT_EQ(back.height, 23);
  for (SInt16 v = 0; v < 23; ++v) {
    for (SInt16 h = 0; h < 37; ++h) ASSERT_EQ(back.pixels[std::size_t(v * 37 + h)], w.At(h, v)) << h << "," << v;
  }
}

// Bytes given straight (red, green, blue a pixel, rows unpadded) come back
// as the pixels they stand for; no pixels or no path is refused.
TEST_F(QDPNG, RGBBytesAreWrittenAsTheirPixels) {
  constexpr int kWidth = 5, kHeight = 3;
  std::vector<UInt8> rgb;
  for (int i = 0; i < kWidth * kHeight; ++i)
    for (UInt8 sample : {UInt8(i * 17), UInt8(255 - i), UInt8(i * 3)}) rgb.push_back(sample);
  const std::string path = root_.Join("bytes.png");
  ASSERT_EQ(TBSaveRGBPNG(rgb.data(), kWidth, kHeight, path.c_str()), noErr);
  const Loaded back = Load(path);
  ASSERT_EQ(back.pixels.size(), std::size_t(kWidth * kHeight));
  for (std::size_t i = 0; i < back.pixels.size(); ++i)
    EXPECT_EQ(back.pixels[i], UInt32(rgb[3 * i]) << 16 | UInt32(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2]) << i;
  EXPECT_EQ(TBSaveRGBPNG(nullptr, kWidth, kHeight, path.c_str()), paramErr);
  EXPECT_EQ(TBSaveRGBPNG(rgb.data(), 0, kHeight, path.c_str()), paramErr);
  EXPECT_EQ(TBSaveRGBPNG(rgb.data(), kWidth, kHeight, nullptr), paramErr);
}

TEST_F(QDPNG, IndexedMapsAreWrittenInTheirColours) {
  CTabHandle greys = GetCTable(40);
  qdtest::World w(4, 1, 8, greys);
  RGBColor grey = Rgb(0x404040);
  SetCPixel(2, 0, &grey);
  const std::string path = root_.Join("grey.png");
  ASSERT_EQ(TBSavePixMapPNG(w.pixMap(), path.c_str()), noErr);
  const Loaded back = Load(path);
  ASSERT_EQ(back.pixels.size(), 4u);
  EXPECT_EQ(back.pixels[2] >> 16, 0x40u);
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

// A FIFO in a picture's place is refused as what it is, not waited on for a
// writer; so is one given as an icon.
TEST_F(QDPNG, AFifoIsRefusedUnread) {
  const std::string fifo = root_.Join("picture.png");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  CGrafPtr world = nullptr;
  EXPECT_EQ(TBLoadPNG(fifo.c_str(), &world), notAFileErr);
  EXPECT_EQ(world, nullptr);
  EXPECT_EQ(TBLoadPNGIcon(fifo.c_str(), 32), nullptr);
}

#if defined(SUITE_ASAN)
// What the allocation test below writes and counts.
std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

std::string Be32(std::uint32_t v) {
  return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

std::string Chunk(const std::string& type, const std::string& data) {
  return Be32(std::uint32_t(data.size())) + type + data + Be32(Crc32(type + data));
}

std::atomic<std::size_t> gLargestAllocation{0};

void NoteAllocation(const volatile void*, std::size_t size) {
  std::size_t seen = gLargestAllocation.load();
  while (size > seen && !gLargestAllocation.compare_exchange_weak(seen, size)) {
  }
}
void NoteFree(const volatile void*) {}
#endif

// A file of a hundred bytes that declares 4095 x 32767 pixels is refused
// before anything near the size it claims is allocated.
TEST_F(QDPNG, ADeclaredSizeTheFileCannotHoldIsRefusedBeforeAllocating) {
#if defined(SUITE_ASAN)
  // IHDR: 4095 x 32767, 8-bit RGB; IDAT: a stored deflate block of 2 zero bytes.
  const std::string ihdr = Be32(4095) + Be32(32767) + std::string("\x08\x02\x00\x00\x00", 5);
  const std::string idat("\x78\x01\x01\x02\x00\xFD\xFF\x00\x00\x00\x02\x00\x01", 13);
  root_.WriteFile("huge.png", std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", ihdr) + Chunk("IDAT", idat) +
                                  Chunk("IEND", ""));
  __sanitizer_install_malloc_and_free_hooks(NoteAllocation, NoteFree);  // stays installed: it only counts
  gLargestAllocation = 0;
  CGrafPtr world = nullptr;
  const OSErr err = TBLoadPNG(root_.Join("huge.png").c_str(), &world);
  EXPECT_EQ(ioErr, err);
  EXPECT_EQ(nullptr, world);
  EXPECT_LT(gLargestAllocation.load(), std::size_t(1) << 20);
#else
  GTEST_SKIP() << "counts allocations through the address sanitizer";
#endif
}

}  // namespace

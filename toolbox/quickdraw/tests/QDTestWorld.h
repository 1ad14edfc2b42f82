// SPDX-License-Identifier: GPL-3.0-or-later
// A current off-screen world for drawing tests, with pixel read-back.
#pragma once

#include <toolbox/QDOffscreen.h>

#include <gtest/gtest.h>

namespace qdtest {

constexpr UInt32 kWhite = 0xFFFFFF;
constexpr UInt32 kBlack = 0x000000;

// A rectangle given in the order SetRect takes: left, top, right, bottom.
constexpr Rect R(SInt16 left, SInt16 top, SInt16 right, SInt16 bottom) { return Rect{top, left, bottom, right}; }

inline RGBColor Rgb(UInt32 c) {
  auto widen = [](UInt32 v) { return UInt16((v & 0xFF) * 0x101); };
  return RGBColor{widen(c >> 16), widen(c >> 8), widen(c)};
}

// A distinct colour for every source pixel.
inline UInt32 Tag(int h, int v) { return UInt32(0x100000 + (h << 8) + v * 3); }

// Gives each pixel of the current port from (0, 0) to (width, height) its Tag.
inline void FillTagged(SInt16 width, SInt16 height) {
  for (SInt16 v = 0; v < height; ++v) {
    for (SInt16 h = 0; h < width; ++h) {
      RGBColor c = Rgb(Tag(h, v));
      SetCPixel(h, v, &c);
    }
  }
}

// A world of the given size and depth (bounds at the origin), erased to
// white and made current for the life of the object.
class World {
 public:
  World(SInt16 width, SInt16 height, SInt16 depth = 32, CTabHandle table = nullptr) {
    GetGWorld(&savedPort_, &savedDevice_);
    Rect bounds{0, 0, height, width};
    EXPECT_EQ(NewGWorld(&world_, depth, &bounds, table, nullptr, 0), noErr);
    SetGWorld(world_, nullptr);
    EraseRect(&bounds);
  }
  ~World() {
    SetGWorld(savedPort_, savedDevice_);
    DisposeGWorld(world_);
  }
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  GWorldPtr get() const { return world_; }
  PixMapHandle pixMap() const { return GetGWorldPixMap(world_); }
  const BitMap* bits() const { return GetPortBitMapForCopyBits(world_); }

  // The colour at a local point as 0xRRGGBB (8 bits a component).
  UInt32 At(SInt16 h, SInt16 v) const {
    CGrafPtr port;
    GDHandle device;
    GetGWorld(&port, &device);
    SetGWorld(world_, nullptr);
    RGBColor c;
    GetCPixel(h, v, &c);
    SetGWorld(port, device);
    return (UInt32(c.red >> 8) << 16) | (UInt32(c.green >> 8) << 8) | (c.blue >> 8);
  }

  // Number of pixels of a colour inside r.
  int Count(const Rect& r, UInt32 colour) const {
    int n = 0;
    for (SInt16 v = r.top; v < r.bottom; ++v) {
      for (SInt16 h = r.left; h < r.right; ++h) n += At(h, v) == colour;
    }
    return n;
  }

 private:
  GWorldPtr world_ = nullptr;
  CGrafPtr savedPort_ = nullptr;
  GDHandle savedDevice_ = nullptr;
};

}  // namespace qdtest

// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-image rotations through the rotation interface, block by block, as
// a caller does it: block buffers filled from the source image, placed into
// the destination image at the remembered rectangle.
#pragma once

#include <pixelmill/Rotate.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace rotatetest {

// A test image: `planes` planes of `bits` per pixel (1, 8, 16, 24, 32, 48, 64).
struct Image {
  SInt16 depth = 8, format = 0;
  int bits = 8, planes = 1;
  SInt32 w = 0, h = 0;
  SInt32 rowBytes = 0;
  std::vector<std::vector<UInt8>> data;

  Image() = default;
  Image(SInt16 d, SInt16 f, int b, int p, SInt32 width, SInt32 height)
      : depth(d), format(f), bits(b), planes(p), w(width), h(height),
        rowBytes(SInt32((SInt64(b) * width + 7) / 8)),
        data(std::size_t(p), std::vector<UInt8>(std::size_t(rowBytes) * height)) {}
  Image Like(SInt32 width, SInt32 height) const {
    return Image(depth, format, bits, planes, width, height);
  }
  // Pixel (x, y) of plane p as bytes (a bilevel pixel as 0 or 1).
  UInt64 Get(int p, SInt32 x, SInt32 y) const {
    const UInt8* row = &data[std::size_t(p)][std::size_t(y) * rowBytes];
    if (bits == 1) return (row[x / 8] >> (7 - x % 8)) & 1;
    UInt64 v = 0;
    std::memcpy(&v, row + std::size_t(x) * (bits / 8), std::size_t(bits / 8));
    return v;
  }
  void Set(int p, SInt32 x, SInt32 y, UInt64 v) {
    UInt8* row = &data[std::size_t(p)][std::size_t(y) * rowBytes];
    if (bits == 1) {
      const UInt8 m = UInt8(0x80 >> (x % 8));
      row[x / 8] = UInt8(v ? row[x / 8] | m : row[x / 8] & ~m);
      return;
    }
    std::memcpy(row + std::size_t(x) * (bits / 8), &v, std::size_t(bits / 8));
  }
  void Noise(unsigned seed) {
    std::mt19937 gen(seed);
    for (auto& plane : data)
      for (auto& b : plane) b = UInt8(gen());
  }
  IMAGEBUF Describe() const {
    IMAGEBUF b{};
    b.depth = depth;
    b.format = format;
    b.width = w;
    b.height = h;
    return b;
  }
};

inline bool operator==(const Image& a, const Image& b) {
  if (a.w != b.w || a.h != b.h || a.planes != b.planes) return false;
  for (int p = 0; p < a.planes; ++p)
    for (SInt32 y = 0; y < a.h; ++y)
      for (SInt32 x = 0; x < a.w; ++x)
        if (a.Get(p, x, y) != b.Get(p, x, y)) return false;
  return true;
}

// Common layouts: depth, format, bits per plane, planes.
struct LayoutCase {
  const char* name;
  SInt16 depth, format;
  int bits, planes;
};
constexpr LayoutCase kLayouts[] = {
    {"Bilevel", 1, 0, 1, 1},   {"Gray8", 8, 0, 8, 1},     {"Planar24", 24, 0, 8, 3},
    {"Gray16", 12, 0, 16, 1},  {"Crgb24", 24, 1, 24, 1},  {"Rgb0_32", 24, 2, 32, 1},
    {"Crgb48", 36, 1, 48, 1},
};

inline Image Make(const LayoutCase& l, SInt32 w, SInt32 h, unsigned seed) {
  Image img(l.depth, l.format, l.bits, l.planes, w, h);
  img.Noise(seed);
  return img;
}

// A zero-filled record for a source of that layout and size, with a budget.
inline ROTATEINFO JobRecord(SInt16 angle, SInt16 depth, SInt32 w, SInt32 h, SInt32 budget,
                            SInt16 format = 0) {
  ROTATEINFO info{};
  info.angle = angle;
  info.srcImage.depth = depth;
  info.srcImage.format = format;
  info.srcImage.width = w;
  info.srcImage.height = h;
  info.srcBlockBytes = budget;
  return info;
}

struct Job {
  SInt16 angle = 90;
  SInt16 srcOrder = 0;
  LONGRECT srcRequest{}, dstRequest{};
  SInt32 budget = 0;
  UInt8 fill[6] = {};
  const Image* mask = nullptr;  // same size as the source
  UInt8 dstPrefill = 0;         // bytes of every destination block buffer before the copy
};

struct Result {
  Image image, mask;
  SInt32 blocks = 0;        // walked
  SInt32 blockCount = 0;    // reported
  std::vector<int> covered;  // per destination pixel: how many blocks covered it
};

// Copies the pixels of rect (clipped to nothing when inverted) into a
// block buffer of that rectangle's size.
inline void Cut(const Image& img, const LONGRECT& r, std::vector<std::vector<UInt8>>& buf, SInt32& rowBytes) {
  const SInt32 w = std::max(0, r.right - r.left), h = std::max(0, r.bottom - r.top);
  Image block = img.Like(w, h);
  for (int p = 0; p < img.planes; ++p)
    for (SInt32 y = 0; y < h; ++y)
      for (SInt32 x = 0; x < w; ++x) block.Set(p, x, y, img.Get(p, r.left + x, r.top + y));
  buf = block.data;
  for (auto& plane : buf) plane.resize(plane.size() + 8);  // room even for an empty block
  rowBytes = block.rowBytes;
}

// Rotates the whole image; fails the test when the interface refuses.
inline Result Rotate(const Image& src, const Job& job) {
  Result out;
  ROTATEINFO info{};
  info.angle = job.angle;
  info.srcOrder = job.srcOrder;
  info.srcImage = src.Describe();
  if (job.mask) info.srcMask = job.mask->Describe();
  std::memcpy(info.fillValue, job.fill, 6);
  info.srcRect = job.srcRequest;
  info.dstRect = job.dstRequest;
  info.srcBlockBytes = job.budget;
  EXPECT_EQ(1, IPRotateNegotiate(&info)) << "code " << GetLastRotateError(&info);
  if (!info.libRotate || GetLastRotateError(&info) != 0) {
    IPRotateFinish(&info);
    return out;
  }
  out.blockCount = info.blockCount;
  out.image = src.Like(info.dstImage.width, info.dstImage.height);
  if (job.mask) out.mask = job.mask->Like(info.dstMask.width, info.dstMask.height);
  out.covered.assign(std::size_t(out.image.w) * out.image.h, 0);
  EXPECT_EQ(1, IPRotateStart(&info));
  for (int guard = 0; guard < 100000; ++guard) {
    const LONGRECT d = info.dstRect;
    const LONGRECT zero{};
    if (std::memcmp(&d, &zero, sizeof d) == 0 && std::memcmp(&info.srcRect, &zero, sizeof d) == 0) break;
    ++out.blocks;
    std::vector<std::vector<UInt8>> sb, smb;
    SInt32 srb, smrb = 0;
    Cut(src, info.srcRect, sb, srb);
    const SInt32 dw = d.right - d.left, dh = d.bottom - d.top;
    Image dblock = out.image.Like(dw, dh);
    for (auto& plane : dblock.data) std::fill(plane.begin(), plane.end(), src.bits == 1 ? 0 : job.dstPrefill);
    info.srcImage.rowBytes = srb;
    info.dstImage.rowBytes = dblock.rowBytes;
    for (int p = 0; p < src.planes; ++p) {
      info.srcImage.planes[p] = reinterpret_cast<Ptr>(sb[std::size_t(p)].data());
      info.dstImage.planes[p] = reinterpret_cast<Ptr>(dblock.data[std::size_t(p)].data());
    }
    Image mblock;
    if (job.mask) {
      Cut(*job.mask, info.srcRect, smb, smrb);
      mblock = out.mask.Like(dw, dh);
      info.srcMask.rowBytes = smrb;
      info.srcMask.planes[0] = reinterpret_cast<Ptr>(smb[0].data());
      info.dstMask.rowBytes = mblock.rowBytes;
      info.dstMask.planes[0] = reinterpret_cast<Ptr>(mblock.data[0].data());
    }
    EXPECT_EQ(1, IPRotateContinue(&info));
    for (SInt32 y = 0; y < dh; ++y)
      for (SInt32 x = 0; x < dw; ++x) {
        ++out.covered[std::size_t(d.top + y) * out.image.w + std::size_t(d.left + x)];
        for (int p = 0; p < src.planes; ++p) out.image.Set(p, d.left + x, d.top + y, dblock.Get(p, x, y));
        if (job.mask) out.mask.Set(0, d.left + x, d.top + y, mblock.Get(0, x, y));
      }
  }
  EXPECT_EQ(kRotNoMoreBlocks, GetLastRotateError(&info));
  EXPECT_EQ(1, IPRotateFinish(&info));
  return out;
}

}  // namespace rotatetest

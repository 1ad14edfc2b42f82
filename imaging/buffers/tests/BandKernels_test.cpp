// SPDX-License-Identifier: GPL-3.0-or-later
// The public operations at every kernel level this processor runs against
// the plain level (BandKernelModels_test.cpp holds the kernels against
// their models).
#include <pixelmill/ApplyLut.h>
#include <pixelmill/ExtractBits.h>
#include <pixelmill/Lut.h>

#include <gtest/gtest.h>

#include <random>

#include "../BandKernels.h"
#include "BufferFixture.h"
#include "KernelLevels.h"

namespace bandkernels_test {

using namespace pixelmill;

// Forces a level for the band operations and puts the processor's best one
// back at the end of the scope, however the test leaves it.
class ForcedLevel {
 public:
  explicit ForcedLevel(KernelLevel level) { ok_ = ForceKernelLevel(level); }
  ~ForcedLevel() {
    for (int l = int(KernelLevel::kCount) - 1; l >= 0; --l)
      if (ForceKernelLevel(KernelLevel(l))) break;
  }
  ForcedLevel(const ForcedLevel&) = delete;
  ForcedLevel& operator=(const ForcedLevel&) = delete;
  explicit operator bool() const { return ok_; }

 private:
  bool ok_;
};

// Through the public copy, forward and backward, separate and in place:
// every version leaves the bytes the plain one leaves.
TEST(BandKernels, CopiesGiveThePlainResultAtEveryLevel) {
  const struct {
    SInt16 srcDepth, srcFormat, dstDepth, dstFormat;
  } layouts[] = {{24, 1, 24, 2}, {24, 2, 24, 1}, {24, 0, 24, 1}, {24, 0, 24, 2}, {36, 1, 24, 2}, {48, 1, 24, 2}, {30, 1, 24, 2}};
  auto run = [](SInt16 sd, SInt16 sf, SInt16 dd, SInt16 df, bool back) {
    constexpr SInt32 w = 41, h = 5;
    buffertest::OwnedBuf src = buffertest::MakeBuf(sd, sf, w, h), dst = buffertest::MakeBuf(dd, df, w, h);
    buffertest::FillNoise(*src, 3);
    buffertest::FillNoise(*dst, 4);
    if (sd > 24) {
      // Samples within their depth, as the copy's callers hold them.
      auto* words = reinterpret_cast<UInt16*>(src->planes[0]);
      for (Size i = 0; i < Size(src->rowBytes) * h / 2; ++i) words[i] &= UInt16((1u << (sd / 3)) - 1);
    }
    const LONGRECT r{3, 1, 38, 5};
    const LONGRECT at{1, 0, 36, 4};
    EXPECT_EQ((back ? IPExtractBitsBack : IPExtractBits)(src.get(), dst.get(), &r, &at), 1);
    return buffertest::Snap(*dst);
  };
  for (const auto& l : layouts)
    for (bool back : {false, true}) {
      buffertest::Snapshot want;
      {
        ForcedLevel plain(KernelLevel::kPlain);
        ASSERT_TRUE(plain);
        want = run(l.srcDepth, l.srcFormat, l.dstDepth, l.dstFormat, back);
      }
      for (KernelLevel level : OtherLevels()) {
        ForcedLevel forced(level);
        ASSERT_TRUE(forced);
        EXPECT_EQ(run(l.srcDepth, l.srcFormat, l.dstDepth, l.dstFormat, back), want)
            << l.srcDepth << "/" << l.srcFormat << " to " << l.dstDepth << "/" << l.dstFormat << (back ? " back" : "")
            << ", level " << int(level);
      }
    }
}

// Through the public table application: byte layouts give the plain result
// at every level, between buffers and in place.
TEST(BandKernels, TablesGiveThePlainResultAtEveryLevel) {
  LUT* lut = NewLut(15, 256, 1);
  ASSERT_NE(lut, nullptr);
  std::mt19937 gen(6);
  for (Ptr t : lut->tables)
    for (int i = 0; i < 256; ++i) t[i] = char(gen());
  // The widest case spans more than one of the runs crgb is re-laid in.
  const struct {
    SInt16 depth, srcFormat, dstFormat;
    SInt32 width;
  } layouts[] = {{8, 0, 0, 77}, {24, 1, 1, 77}, {24, 0, 0, 77}, {32, 7, 7, 77}, {24, 1, 2, 77}, {24, 1, 2, 4200}};
  auto run = [&](SInt16 depth, SInt16 sf, SInt16 df, SInt32 w, bool inPlace) {
    constexpr SInt32 h = 4;
    buffertest::OwnedBuf src = buffertest::MakeBuf(depth, sf, w, h), dst = buffertest::MakeBuf(depth, df, w, h);
    buffertest::FillNoise(*src, 8);
    buffertest::FillNoise(*dst, 9);
    const LONGRECT r{2, 1, w - 2, 4};
    IMAGEBUF* to = inPlace ? src.get() : dst.get();
    EXPECT_EQ(IPApplyLut(src.get(), to, &r, &r, lut), 1);
    return buffertest::Snap(*to);
  };
  for (const auto& l : layouts)
    for (bool inPlace : {false, true}) {
      if (inPlace && l.srcFormat != l.dstFormat) continue;
      buffertest::Snapshot want;
      {
        ForcedLevel plain(KernelLevel::kPlain);
        ASSERT_TRUE(plain);
        want = run(l.depth, l.srcFormat, l.dstFormat, l.width, inPlace);
      }
      for (KernelLevel level : OtherLevels()) {
        ForcedLevel forced(level);
        ASSERT_TRUE(forced);
        EXPECT_EQ(run(l.depth, l.srcFormat, l.dstFormat, l.width, inPlace), want)
            << l.depth << "/" << l.srcFormat << (inPlace ? " in place" : "") << ", level " << int(level);
      }
    }
  DisposLut(lut);
}

// Through the public table application: 16-bit samples through 65536-entry
// tables of words and bytes, and 12-bit samples (some with stray high bits)
// through 4096-entry byte tables, into 0rgb too, give the plain result at
// every level.
TEST(BandKernels, WideTablesGiveThePlainResultAtEveryLevel) {
  std::mt19937 gen(8);
  const struct {
    SInt16 depth, format;
    SInt32 entries;
    SInt16 outBytes, dstDepth, dstFormat;
    SInt32 width;
  } layouts[] = {{48, 1, 65536, 2, 48, 1, 45}, {48, 1, 65536, 1, 24, 1, 45}, {64, 7, 65536, 2, 64, 7, 45},
                 {64, 7, 65536, 1, 32, 7, 45}, {16, 0, 65536, 2, 16, 0, 45}, {16, 0, 65536, 1, 8, 0, 45},
                 {12, 0, 4096, 1, 8, 0, 150},  {36, 1, 4096, 1, 24, 1, 150},  {36, 1, 4096, 1, 24, 2, 150},
                 {48, 7, 4096, 1, 32, 7, 150}, {36, 1, 4096, 1, 24, 2, 4200}};
  for (const auto& l : layouts) {
    LUT* lut = NewLut(15, l.entries, l.outBytes);
    ASSERT_NE(lut, nullptr);
    for (Ptr t : lut->tables)
      for (Size i = 0; i < l.entries * Size(l.outBytes); ++i) t[i] = char(gen());
    auto run = [&](bool inPlace) {
      constexpr SInt32 h = 3;
      const SInt32 w = l.width;
      buffertest::OwnedBuf src = buffertest::MakeBuf(l.depth, l.format, w, h),
                           dst = buffertest::MakeBuf(l.dstDepth, l.dstFormat, w, h);
      buffertest::FillNoise(*src, 10);
      // Most samples within 12 bits, some with stray bits above, the same
      // in every run.
      std::mt19937 strays(12);
      if (l.entries == 4096)
        for (Size i = 0; i + 1 < Size(src->rowBytes) * h; i += 2)
          if (strays() % 8) {
            unsigned char* sample = buffertest::At(*src, 0, i);
            buffertest::PutWord(sample, UInt16(buffertest::Word(sample) & 0x0FFF));
          }
      buffertest::FillNoise(*dst, 11);
      const LONGRECT r{2, 1, w - 1, h};
      IMAGEBUF* to = inPlace ? src.get() : dst.get();
      EXPECT_EQ(IPApplyLut(src.get(), to, &r, &r, lut), 1);
      return buffertest::Snap(*to);
    };
    for (bool inPlace : {false, true}) {
      if (inPlace && l.outBytes == 1) continue;
      buffertest::Snapshot want;
      {
        ForcedLevel plain(KernelLevel::kPlain);
        ASSERT_TRUE(plain);
        want = run(inPlace);
      }
      for (KernelLevel level : OtherLevels()) {
        ForcedLevel forced(level);
        ASSERT_TRUE(forced);
        EXPECT_EQ(run(inPlace), want) << l.depth << "/" << l.format << " through " << l.entries << " entries of "
                                      << l.outBytes << " bytes into format " << l.dstFormat
                                      << (inPlace ? " in place" : "") << ", level " << int(level);
      }
    }
    DisposLut(lut);
  }
}

}  // namespace bandkernels_test

// SPDX-License-Identifier: GPL-3.0-or-later
// The descreen blur bundle driven as the descreen engine drives it: blocks
// of rows against a whole-image reference, a halftone screen smoothed away,
// and blocks that lack rows the kernel needs refused.
#include "Reference.h"

#include <servicore/DescreenFilter.h>

#include <toolbox/CFBundle.h>
#include <toolbox/CoreFoundation.h>
#include <toolbox/Folders.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace dscrnrec;

// Loads the installed bundle, calls its entry point with a shared record and checks the pixels or
// errors that come back. SetUp has to find the entry before a test can use Call. Blur fills the
// record and the parameter data, then goes through parameters, prepare, start, one continue per
// block, and finish. Between the continue calls the filter itself moves the input and output
// rectangles in the record, and an input bottom of 0 ends the loop. The refusal test carries on
// with the record that a finished Blur left behind.
class DescreenBlurTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string path = TBInstalledPath(kTBInstallBundles, "Application Support/Korvessa/Support Bundles/Others/RODErid.imagefilter");
    CFURLRef url = CFURLCreateFromFileSystemRepresentation(nullptr, reinterpret_cast<const UInt8*>(path.c_str()),
                                                           CFIndex(path.size()), true);
    bundle_ = CFBundleCreate(nullptr, url);
    CFRelease(url);
    ASSERT_NE(bundle_, nullptr);
    ASSERT_TRUE(CFBundleLoadExecutable(bundle_));
    entry_ = reinterpret_cast<FilterEntryProc>(CFBundleGetFunctionPointerForName(bundle_, CFSTR("ENTRYPOINT1")));
    ASSERT_NE(entry_, nullptr);
  }
  void TearDown() override {
    // These fields hold 32-bit tokens in place of pointers; a zero field holds none, so there is
    // nothing to release.
    for (std::size_t off : {kInData, kOutData, kFilterData})
      if (UInt32 t = record_.u32(off)) TBReleasePointerToken(t);
    if (bundle_) {
      CFBundleUnloadExecutable(bundle_);
      CFRelease(bundle_);
    }
  }

  SInt16 Call(SInt16 selector) {
    // Starts as a failure, so an entry that never writes its result is not taken for a success.
    SInt16 result = -1;
    SInt32 data = 0;
    entry_(selector, record_.bytes, &data, &result);
    return result;
  }

  // Blurs a grey picture with kernel b, offering `rows` rows a block.
  std::vector<UInt8> Blur(const std::vector<UInt8>& src, int w, int h, UInt16 b, SInt32 rows) {
    be::Put16(data_ + kKernelWidth, b);
    be::Put16(data_ + kKernelHeight, b);
    be::Put16(data_ + kConstant, 3);
    record_.setPointer(kFilterData, data_);
    record_.setS16(kImageRows, SInt16(h));
    record_.setS16(kImageColumns, SInt16(w));
    record_.setS16(kPlanes, 1);
    record_.setS16(kImageMode, 1);
    record_.setRect(kFilterRect, {0, 0, w, h});
    EXPECT_EQ(Call(kFilterSelectorParameters), 0);
    EXPECT_EQ(Call(kFilterSelectorPrepare), 0);
    record_.setRect(kInRect, {0, 0, w, rows});
    EXPECT_EQ(Call(kFilterSelectorStart), 0);
    // One plane of 8-bit samples without padding, so a row is w bytes.
    record_.setS32(kInRowBytes, w);
    record_.setS32(kOutRowBytes, w);
    std::vector<UInt8> dst(src.size());
    // The block count is a stop for a filter that never advances: h + 1 turns are enough even at
    // one row a block.
    for (int blocks = 0; record_.rect(kInRect).bottom > 0 && blocks <= h; ++blocks) {
      const LONGRECT in = record_.rect(kInRect), out = record_.rect(kOutRect);
      // The pointers address the first row of each rectangle, not the first row of the image.
      record_.setPointer(kInData, const_cast<UInt8*>(src.data()) + in.top * w);
      record_.setPointer(kOutData, dst.data() + out.top * w);
      EXPECT_EQ(Call(kFilterSelectorContinue), 0) << blocks;
    }
    EXPECT_EQ(Call(kFilterSelectorFinish), 0);
    return dst;
  }

  CFBundleRef bundle_ = nullptr;
  FilterEntryProc entry_ = nullptr;
  DescreenFilterRecord record_{};
  UInt8 data_[kFilterDataSize] = {};
};

TEST_F(DescreenBlurTest, BlocksGiveTheWholeImageBlur) {
  constexpr int w = 21, h = 57;
  const std::vector<double> img = filtertest::TestPicture(w, h, 1, 255);
  const std::vector<UInt8> src(img.begin(), img.end());
  for (SInt32 rows : {1, 16, 57}) {
    const std::vector<UInt8> got = Blur(src, w, h, 3, rows);
    // A kernel width of 3 is held against a sigma of 1.5, half the width.
    const std::vector<double> want = filtertest::ReferenceBlur(img, w, h, 1, 1.5);
    for (std::size_t i = 0; i < got.size(); ++i) ASSERT_NEAR(got[i], std::round(want[i]), 1.0) << rows << ":" << i;
  }
}

TEST_F(DescreenBlurTest, AHalftoneScreenBecomesItsMeanGrey) {
  // Dots of 2 x 2 on a cell of 4 x 4: a quarter ink, a mean of 63.75.
  constexpr int w = 48, h = 48;
  std::vector<UInt8> src(std::size_t(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) src[std::size_t(y * w + x)] = x % 4 < 2 && y % 4 < 2 ? 255 : 0;
  // Blocks of 20 rows do not divide the 48 rows evenly, so the last block is a short one.
  const std::vector<UInt8> got = Blur(src, w, h, 4, 20);
  // The outer 8 pixels are left out, because repeated edge samples pull the mean away from 255 / 4
  // there.
  for (int y = 8; y < h - 8; ++y)
    for (int x = 8; x < w - 8; ++x) ASSERT_NEAR(got[std::size_t(y * w + x)], 64, 2) << x << "," << y;
}

TEST_F(DescreenBlurTest, ABlockWithoutTheKernelsRowsIsRefused) {
  std::vector<UInt8> src(std::size_t(16 * 40), 9), dst(src.size());
  Blur(src, 16, 40, 2, 40);
  // Rows 10 to 20 asked of rows 10 to 12 only.
  record_.setRect(kOutRect, {0, 10, 16, 20});
  record_.setRect(kInRect, {0, 10, 16, 12});
  record_.setPointer(kInData, src.data());
  record_.setPointer(kOutData, dst.data());
  EXPECT_EQ(Call(kFilterSelectorContinue), paramErr);
  // With a kernel width of zero, start itself has to fail, before any block is offered.
  be::Put16(data_ + kKernelWidth, 0);
  EXPECT_EQ(Call(kFilterSelectorStart), paramErr);
}

}  // namespace

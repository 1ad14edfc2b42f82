// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixtures.h"

#include <servicore/BufferManager.h>
#include <servicore/SequenceUtils.h>

#include <gtest/gtest.h>

using namespace pipelinetest;

namespace {

// fkin -> dom over a buffer of no fixed pixel size.
class DisplayTest : public ::testing::Test {
 protected:
  // Rows 16 bytes apart, widened to 20: converted from the last row up.
  void SetUp() override {
    FakeInput::Size() = ImageInfo{5, 6, 16};
    FakeInput::RowsPerStrip() = 1 << 30;
  }
  SInt16 Run(SInt16 bits, SInt16 type, UInt32 flags, IMAGEBUF* out, RecordingProgress* progress,
             std::vector<UInt8>* pixels) {
    ModuleTableHdl table = MakeTable({{"fkin"}, {"dom ", "b", 1, 0, 0, 0, 0, flags}});
    Settings s(bits, type);
    SInt16 result = 0;
    {
      TestSequence seq(table);
      BufferListRef list = seq.allocation(4096, 0, 0);
      ImageInfo info{5, 6, 0};
      result = seq.doSequence(kSeqInit | kSeqAssignBuffers | kSeqParameters | kSeqImageInfo | kSeqRun, list, s.uisb,
                              s.uipb, 0, progress, &info, nullptr, out);
      pixels->assign(reinterpret_cast<UInt8*>(out->planes[0]),
                     reinterpret_cast<UInt8*>(out->planes[0]) + Size(out->rowBytes) * out->height);
      seq.term();
      seq.deallocation(list);
    }
    DisposeHandle(reinterpret_cast<Handle>(table));
    return result;
  }
};

TEST_F(DisplayTest, ColourAndGreyJobsBecomePadAndRGB) {
  struct Case {
    SInt16 bits, type;
    UInt32 flags;
    bool grey;
  };
  for (const Case& c : {Case{8, 3, 0x80000000u, false}, Case{8, 2, 0x80000004u, true}}) {
    IMAGEBUF out{};
    RecordingProgress progress;
    std::vector<UInt8> pixels;
    ASSERT_EQ(Run(c.bits, c.type, c.flags, &out, &progress, &pixels), 1);
    EXPECT_EQ(out.depth, 24);
    EXPECT_EQ(out.format, kIBFormat0rgb);
    EXPECT_EQ(out.rowBytes, 4 * 5);
    EXPECT_EQ(progress.done, 6u);
    for (SInt32 y = 0; y < 6; ++y)
      for (SInt32 x = 0; x < 5; ++x) {
        const UInt8* px = pixels.data() + y * out.rowBytes + 4 * x;
        ASSERT_EQ(px[0], 0);
        for (int c2 = 0; c2 < 3; ++c2) ASSERT_EQ(px[1 + c2], FakeInput::Pixel(x, y, c.grey ? 0 : c2)) << x << "," << y;
      }
  }
}

TEST_F(DisplayTest, PadAndRGBInputPassesAsItIsWithoutProgress) {
  IMAGEBUF out{};
  RecordingProgress progress;
  std::vector<UInt8> pixels;
  ASSERT_EQ(Run(8, 3, 0x80000020u, &out, &progress, &pixels), 1);
  EXPECT_EQ(out.depth, 24);
  EXPECT_EQ(out.format, kIBFormat0rgb);
  EXPECT_EQ(progress.done, 0u);
  EXPECT_EQ(progress.updates, 1);  // the start's redraw only
}

// A buffer of 64 bytes holds four 16-byte rows but only three widened
// ones: each strip stops at three rows, and every pixel arrives.
TEST_F(DisplayTest, WidenedRowsStayInsideABufferOfNoFixedPixelSize) {
  ModuleTableHdl table = MakeTable({{"fkin"}, {"dom ", "b", 1, 0, 0, 0, 0, 0x80000000u}});
  Settings s(8, 3);
  struct Seen {
    std::vector<SInt32> heights;
    std::vector<UInt8> pixels;
  } seen;
  {
    TestSequence seq(table);
    BufferListRef list = BUFMAllocateBuffers(table, 64, 0, 0);
    ImageInfo info{5, 6, 0};
    IMAGEBUF out{};
    SSEQDoStruct d{kSeqInit | kSeqAssignBuffers | kSeqParameters | kSeqImageInfo | kSeqRun | kSeqTerm, list, s.uisb,
                   s.uipb, 0, 1, reinterpret_cast<long>(&seen),
                   [](long refCon, const LONGRECT*, const LONGRECT* rows, IMAGEBUF* image) {
                     auto* v = reinterpret_cast<Seen*>(refCon);
                     v->heights.push_back(rows->bottom - rows->top);
                     const auto* p = reinterpret_cast<UInt8*>(image->planes[0]);
                     v->pixels.insert(v->pixels.end(), p, p + image->rowBytes * (rows->bottom - rows->top));
                   },
                   nullptr, &info, nullptr, &out};
    EXPECT_EQ(seq.doSequence(&d), 1);
    BUFMFreeBuffers(list);
  }
  DisposeHandle(reinterpret_cast<Handle>(table));
  EXPECT_EQ(seen.heights, (std::vector<SInt32>{3, 3}));
  ASSERT_EQ(seen.pixels.size(), 6u * 20);
  for (SInt32 y = 0; y < 6; ++y)
    for (SInt32 x = 0; x < 5; ++x)
      for (int c = 0; c < 3; ++c) ASSERT_EQ(seen.pixels[size_t(y * 20 + 4 * x + 1 + c)], FakeInput::Pixel(x, y, c));
}

}  // namespace

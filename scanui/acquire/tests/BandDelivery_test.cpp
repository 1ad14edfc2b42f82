// SPDX-License-Identifier: GPL-3.0-or-later
#include "AcquireFixture.h"

#include <cstring>

using namespace acquiretest;
using pipelinetest::FakeInput;

namespace {

using namespace acquirerecord;

// Fills every byte of a row with y * 16 + byte index, whatever the depth,
// so that bilevel rows carry a known pattern.
class PatternInput : public FakeInput {
 public:
  using FakeInput::FakeInput;
  // The base handlers are set up first, and for the continue action only the pre-handler is then
  // replaced by fill. Other actions, and the forward and post handlers, keep what FakeInput gave
  // them.
  void prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) override {
    FakeInput::prepareEntry(p, pre, forward, post);
    if (p->action == kActContinue) *pre = AsPre(&PatternInput::fill);
  }
  // The sum is cut to 8 bits: byte 2 of row 1 is 18, and from row 16 on the values repeat.
  static UInt8 Byte(SInt32 y, SInt32 i) { return UInt8(y * 16 + i); }
  // Answers a continue request by returning the whole requested rectangle. The row number passed
  // to Byte counts from the top of the image and not of the band, so the pattern doesn't depend on
  // how the image is split. Whole rows of rowBytes are written, with any padding.
  SSEQPacket* fill(SSEQPacket* p, SSEQPacket*, SInt16& result) {
    auto* info = reinterpret_cast<SSEQContinueInfo*>(p->data);
    info->returned = info->requested;
    XactionDesc* o = out();
    o->image.width = info->returned.right - info->returned.left;
    o->image.height = info->returned.bottom - info->returned.top;
    for (SInt32 y = 0; y < o->image.height; ++y)
      for (SInt32 i = 0; i < o->image.rowBytes; ++i)
        reinterpret_cast<UInt8*>(o->image.planes[0])[std::size_t(y) * std::size_t(o->image.rowBytes) + std::size_t(i)] =
            Byte(info->returned.top + y, i);
    result = 1;
    return p;
  }
};

class PatternSequence : public pipelinetest::TestSequence {
 public:
  // construct runs in this body because a virtual call made inside the base constructor would not
  // yet reach the newModule override below.
  explicit PatternSequence(ModuleTableHdl table) : TestSequence(table, DeferConstruction{}) {
    fConstructResult = construct(0);
  }
  BaseModule* newModule(const ModuleDesc* e, KVsaNode** n, long flags) override {
    // Only the input module is swapped; the rest of the sequence is the one TestSequence builds.
    if (e->moduleType == FourCC("fkin")) return new PatternInput(e, n);
    return TestSequence::newModule(e, n, flags);
  }
};

class BandDeliveryTest : public AcquireTest {
 protected:
  void UsePattern() {
    GetAcquireHooks().newSequence = [](ModuleTableHdl table, long) -> SSEQ* { return new PatternSequence(table); };
  }
  // Prepare and start one job; its first band.
  SInt16 Start(const JobSpec& spec) {
    // The job list is replaced, so exactly one job is queued. The answer returned is that of the
    // start call.
    Jobs() = {spec};
    host_.Call(kSelPrepare);
    return host_.Call(kSelStart);
  }
  SInt32 RowBytes() const { return host_.rec.s32(kRowBytes); }
};

TEST_F(BandDeliveryTest, TwelveBitSamplesAreMovedToTheTopOfTheirWords) {
  UsePattern();
  ASSERT_EQ(0, Start(JobSpec{2, 12, {3, 2, 0}}));
  EXPECT_EQ(10, host_.rec.s16(kImageMode));
  EXPECT_EQ(16, host_.rec.s16(kDepth));
  EXPECT_EQ(2, host_.rec.s16(kColBytes));
  ASSERT_EQ(0, host_.Call(kSelContinue));
  ASSERT_NE(nullptr, host_.Band());
  // Three samples of two bytes: i takes the values 0, 2 and 4.
  for (SInt32 i = 0; i + 1 < 2 * 3; i += 2) {
    UInt16 raw = 0, shown = 0;
    const UInt8 bytes[2] = {PatternInput::Byte(0, i), PatternInput::Byte(0, i + 1)};
    std::memcpy(&raw, bytes, 2);
    std::memcpy(&shown, host_.Band() + i, 2);
    // The sample is compared as a native 16-bit word. On a little-endian machine bytes 2 and 3
    // give 0x0302, which is delivered as 0x3020; the cast drops what is shifted out at the top.
    EXPECT_EQ(UInt16(raw << 4), shown) << i;
  }
}

TEST_F(BandDeliveryTest, SixteenBitSamplesAreDeliveredAsScanned) {
  UsePattern();
  ASSERT_EQ(0, Start(JobSpec{2, 16, {3, 2, 0}}));
  ASSERT_EQ(0, host_.Call(kSelContinue));
  ASSERT_NE(nullptr, host_.Band());
  for (SInt32 i = 0; i < 6; ++i) EXPECT_EQ(PatternInput::Byte(0, i), host_.Band()[i]);
}

// A set bit is black in the acquire protocol as in the pipeline: bilevel
// bands pass as they are made.
TEST_F(BandDeliveryTest, BilevelBandsPassAsTheyAreMade) {
  UsePattern();
  ASSERT_EQ(0, Start(JobSpec{0, 1, {16, 2, 0}}));
  EXPECT_EQ(0, host_.rec.s16(kImageMode));
  EXPECT_EQ(1, host_.rec.s16(kDepth));
  ASSERT_EQ(0, host_.Call(kSelContinue));
  ASSERT_NE(nullptr, host_.Band());
  // Sixteen one-bit pixels fill exactly two bytes.
  for (SInt32 i = 0; i < 2; ++i) EXPECT_EQ(PatternInput::Byte(0, i), host_.Band()[i]) << i;
}

TEST_F(BandDeliveryTest, AnIndexedJobHandsOverItsPalette) {
  GetAcquireHooks().createPalette = [](UInt16, IMAGEBUF*, Handle palette) -> SInt16 {
    // The palette holds red, green and blue side by side for each entry, while the record keeps
    // three separate tables. Entry 100 comes from bytes 300 to 302, so its red is 2100 modulo 256,
    // which is 52, its green 59 and its blue 66.
    for (int i = 0; i < 768; ++i) (*palette)[i] = char(i * 7);
    return 1;
  };
  ASSERT_EQ(0, Start(JobSpec{4, 8, {3, 2, 0}}));
  EXPECT_EQ(2, host_.rec.s16(kImageMode));
  for (int i : {0, 1, 100, 255}) {
    EXPECT_EQ(UInt8(3 * i * 7), host_.rec.u8(kRedTable + std::size_t(i)));
    EXPECT_EQ(UInt8((3 * i + 1) * 7), host_.rec.u8(kGreenTable + std::size_t(i)));
    EXPECT_EQ(UInt8((3 * i + 2) * 7), host_.rec.u8(kBlueTable + std::size_t(i)));
  }
}

TEST_F(BandDeliveryTest, APaletteShorterThan768BytesIsRefused) {
  GetAcquireHooks().createPalette = [](UInt16, IMAGEBUF*, Handle palette) -> SInt16 {
    // The hook still reports success, so the refusal can only come from the size of the handle.
    SetHandleSize(palette, 300);
    return 1;
  };
  EXPECT_EQ(paramErr, Start(JobSpec{4, 8, {3, 2, 0}}));
}

TEST_F(BandDeliveryTest, AnEmptyBandBeforeTheLastRowIsAnError) {
  ASSERT_EQ(0, Start(JobSpec{3, 8, {4, 6, 0}}));
  // Set after the start, so that only the continue call meets it. The value is static and outlives
  // the test, which is why it is put back before anything is checked.
  FakeInput::RowsPerStrip() = 0;
  const SInt16 result = host_.Call(kSelContinue);
  FakeInput::RowsPerStrip() = 1 << 30;
  EXPECT_LT(result, 0);
  EXPECT_EQ(nullptr, host_.Band());
  EXPECT_EQ(0, host_.Rect32(2));
}

TEST_F(BandDeliveryTest, ImagesBeyondThe16BitRangeGetOnly32BitSizes) {
  // 33000 is above 32767, the largest signed 16-bit value. Both 16-bit sizes are then 0, even
  // though the height of 2 would fit.
  ASSERT_EQ(0, Start(JobSpec{2, 8, {33000, 2, 0}}));
  EXPECT_EQ(0, host_.rec.s16(kWidth16));
  EXPECT_EQ(0, host_.rec.s16(kHeight16));
  EXPECT_EQ(33000, host_.rec.s32(kWidth32));
  ASSERT_EQ(0, host_.Call(kSelContinue));
  EXPECT_EQ(33000, host_.Rect32(3));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(0, host_.Rect16(i)) << i;
}

}  // namespace

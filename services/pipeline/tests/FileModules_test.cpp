// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixtures.h"

#include <servicore/PreviewFileCalls.h>

#include <gtest/gtest.h>

using namespace pipelinetest;

namespace {

// Drives the file input and file output modules through short in-memory sequences, with scripted
// preview-file calls standing in for stored files. FileInTest installs a table that finds no
// preview, and its Run builds a `fim ` to `mom ` sequence, runs it and hands back a copy of the
// output rows. The parameterised cases and the film case check the blank image that arrives then;
// another test scripts an oversized preview. The output test has no fixture: it steps a sequence
// by hand to ask for zero rows, and sets and resets the preview-file table itself.
constexpr SInt32 kW = 4, kH = 3;

class FileInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const PreviewFiles none = NoPreviews();
    SetPreviewFiles(&none);
  }
  void TearDown() override {
    SetPreviewFiles(nullptr);
    DisposeHandle(reinterpret_cast<Handle>(table_));
  }
  // Runs fim -> mom over a job of `bits` and image type `type` on material
  // `material`; the strip the output describes.
  SInt16 Run(SInt16 bits, SInt16 type, SInt16 material, IMAGEBUF* out, FileInResult* record = nullptr) {
    Settings s(bits, type);
    s.uipb->setS16(uipb::kMaterial, material);
    // At the 100 dpi of Settings one pixel is 1440 units, so this frame is 4 by 3 pixels. Settings
    // keeps its default output size of 10 by 10, so a result 4 pixels wide shows that the size
    // came from the frame.
    s.uipb->setRect(UIPB::previewFrameAt(material), LONGRECT{0, 0, kW * 1440, kH * 1440});
    table_ = MakeTable({{"fim "}, {"mom ", "b", 1}});
    TestSequence seq(table_);
    BufferListRef list = seq.allocation(4096, 0, 0);
    ImageInfo info{-1, -1, 0};
    SSEQDoStruct d{kSeqInit | kSeqAssignBuffers | kSeqParameters | kSeqImageInfo | kSeqRun, list, s.uisb,
                   s.uipb, 0, 1, 0, nullptr, nullptr, &info, nullptr, out};
    const SInt16 result = seq.doSequence(&d);
    // The record has to be fetched before term() takes the sequence down.
    if (record) seq.getModule(nullptr, kFileInModuleType, kObjFileInResult, 0, 0, reinterpret_cast<std::intptr_t>(record), 0);
    // Copy the strip out before the buffers go.
    copy_.assign(reinterpret_cast<UInt8*>(out->planes[0]), reinterpret_cast<UInt8*>(out->planes[0]) + out->rowBytes * kH);
    out->planes[0] = reinterpret_cast<Ptr>(copy_.data());
    seq.term();
    seq.deallocation(list);
    return result;
  }
  ModuleTableHdl table_ = nullptr;
  // Backs out->planes[0] once Run has returned, so a test can read the pixels until the next Run.
  std::vector<UInt8> copy_;
};

// `bits` and `type` go into the job; the rest is what must come out. `depth` counts bits per
// pixel, not storage: RGB30 has 3 samples of 10 bits, yet each takes 2 bytes and peaks at 1023,
// giving 12 samples for a row of 4 pixels.
struct BlankCase {
  const char* name;
  SInt16 bits, type;
  SInt16 depth, format;
  int sampleBytes;   // 1 or 2
  UInt16 maximum;
  int samplesPerRow; // samples of kW pixels
};

class BlankTest : public FileInTest, public ::testing::WithParamInterface<BlankCase> {};

TEST_P(BlankTest, AWithoutStoredPreviewIsEveryChannelAtItsMaximum) {
  const BlankCase& c = GetParam();
  IMAGEBUF out{};
  ASSERT_EQ(Run(c.bits, c.type, kMaterialReflective, &out), 1);
  EXPECT_EQ(out.depth, c.depth);
  EXPECT_EQ(out.format, c.format);
  EXPECT_EQ(out.width, kW);
  EXPECT_EQ(out.height, kH);
  for (SInt32 y = 0; y < kH; ++y) {
    const UInt8* row = reinterpret_cast<UInt8*>(out.planes[0]) + y * out.rowBytes;
    for (int i = 0; i < c.samplesPerRow; ++i) {
      UInt16 v = row[i];
      // Two-byte samples replace the byte read above; `i` counts samples, so the byte offset is 2
      // * i.
      if (c.sampleBytes == 2) std::memcpy(&v, row + 2 * i, 2);
      ASSERT_EQ(v, c.maximum) << "row " << y << " sample " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, BlankTest,
    ::testing::Values(BlankCase{"Grey8", 8, 2, 8, 0, 1, 255, kW}, BlankCase{"Grey16", 16, 2, 16, 0, 2, 65535, kW},
                      BlankCase{"Grey12", 12, 2, 12, 0, 2, 4095, kW}, BlankCase{"RGB24", 8, 3, 24, 1, 1, 255, 3 * kW},
                      BlankCase{"RGB30", 10, 3, 30, 1, 2, 1023, 3 * kW},
                      BlankCase{"RGB48", 16, 3, 48, 1, 2, 65535, 3 * kW},
                      BlankCase{"CMYK32", 8, 5, 32, 7, 1, 255, 4 * kW},
                      BlankCase{"CMYK64", 16, 5, 64, 7, 2, 65535, 4 * kW},
                      BlankCase{"Lab48", 16, 6, 48, 8, 2, 65535, 3 * kW}),
    [](const auto& info) { return std::string(info.param.name); });

// On negative film the blank is 0 in all 12 bytes of a row, the opposite of the 255 that
// reflective material gives.
TEST_F(FileInTest, NegativeFilmGivesZeroRows) {
  IMAGEBUF out{};
  ASSERT_EQ(Run(8, 3, kMaterialNegative, &out), 1);
  for (SInt32 y = 0; y < kH; ++y)
    for (SInt32 i = 0; i < 3 * kW; ++i) ASSERT_EQ(reinterpret_cast<UInt8*>(out.planes[0])[y * out.rowBytes + i], 0);
}

TEST_F(FileInTest, AStoredPreviewLargerThanTheBufferGivesTheBlankImage) {
  PreviewFiles files = NoPreviews();
  files.SJFMOpenPreviewFSSp = [](UInt32, FSSpec*, SInt16, SInt16, SInt16) -> SInt16 { return 0; };
  files.SJFMReadPreviewHeader = [](const FSSpec*, IMAGEBUF* image, PREVIEWIMAGE*) -> SInt16 {
    // 10000 pixels of 3 bytes make the 30000-byte row, so the header announces 300,000,000 bytes
    // for a 4 by 3 job.
    SetImageBuf(image, 24, 1, 30000, 10000, 10000, nullptr, nullptr, nullptr);
    return 0;
  };
  files.SJFMReadImageInfo = [](const FSSpec*, IMAGEBUF*, PREVIEWIMAGE*) -> SInt16 { return 0; };
  SetPreviewFiles(&files);
  IMAGEBUF out{};
  FileInResult record{};
  // The run still answers 1: the refusal shows only in the record, and the image falls back to the
  // reflective blank.
  ASSERT_EQ(Run(8, 3, kMaterialReflective, &out, &record), 1);
  EXPECT_EQ(record.readStatus, FileInModule::kTooLargeErr);
  EXPECT_EQ(record.read, 0);
  EXPECT_EQ(out.width, kW);
  EXPECT_EQ(reinterpret_cast<UInt8*>(out.planes[0])[0], 255);
}

TEST(FileOutTest, AContinueOfNoRowsWritesNothing) {
  // Static, so that the lambda below can count without a capture.
  static int writes = 0;
  PreviewFiles files = NoPreviews();
  files.SJFMWriteImageInfo = [](const FSSpec*, IMAGEBUF*, PREVIEWIMAGE*, Handle) -> SInt16 { return 0; };
  files.SJFMWriteImageStart = [](const FSSpec*, IMAGEBUF*, PREVIEWIMAGE*, Handle) -> SInt16 { return 0; };
  // Answers the new count, which is nonzero, where the other scripted writes answer 0.
  files.SJFMWriteImageContinue = [](Ptr, const Rect*, IMAGEBUF*, Handle) -> SInt16 { return SInt16(++writes); };
  SetPreviewFiles(&files);
  Settings s(8, 3);
  FakeInput::Size() = ImageInfo{kW, kH, 12};
  FakeInput::RowsPerStrip() = 1 << 30;
  ModuleTableHdl table = MakeTable({{"fkin"}, {"fom ", "b", 1}});
  {
    // The inner block destroys the sequence before the table it was built from is disposed of.
    TestSequence seq(table);
    BufferListRef list = seq.allocation(4096, 0, 0);
    ImageInfo info{kW, kH, 0};
    ASSERT_EQ(seq.doSequence(kSeqInit | kSeqAssignBuffers | kSeqParameters | kSeqImageInfo, list, s.uisb, s.uipb, 0,
                             nullptr, &info, nullptr, nullptr),
              1);
    ASSERT_EQ(seq.lockBuffers(), 1);
    ASSERT_EQ(seq.start(nullptr, nullptr), 1);
    // Top and bottom are both 0, so FakeInput returns min(0, 0 + 2^30) = 0 rows and passes on a
    // strip of height 0.
    LONGRECT none{0, 0, kW, 0}, delivered{};
    EXPECT_EQ(seq.cont(&none, &delivered, nullptr, nullptr), 1);
    EXPECT_EQ(writes, 0);
    seq.unlockBuffers();
    seq.term();
    seq.deallocation(list);
  }
  DisposeHandle(reinterpret_cast<Handle>(table));
  SetPreviewFiles(nullptr);
}

}  // namespace

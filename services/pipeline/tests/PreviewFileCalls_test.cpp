// SPDX-License-Identifier: GPL-3.0-or-later
// The file input reading a job's stored prescan through the built-in
// preview-file table: the job database, the job files, the preview files,
// the module host and the staged TIFF modules, all as the system runs them.
#include "PipelineFixtures.h"

#include "../../jobs/tests/FrameworkFiles.h"

#include <servicore/JobDatabase.h>
#include <servicore/JobFiles.h>
#include <servicore/PreviewFiles.h>

#include <testsupport/FileModules.h>

#include <gtest/gtest.h>

#include <vector>

using namespace pipelinetest;

namespace {

// Saves a small patterned prescan for a new job, then reads it back through a `fim ` to `mom `
// sequence and compares the pixels. The fixture prepares the file modules, the work folder and the
// job database; the job number returned by SJDBAdd ties the saved preview to the settings the
// sequence runs with. A row takes 13 * 3 = 39 bytes of pixels plus one of padding, so source and
// output may differ in row length.
constexpr SInt32 kWidth = 13, kHeight = 7, kRowBytes = kWidth * 3 + 1;

class StoredPrescanTest : public jobstest::JobServicesTest {
 protected:
  void SetUp() override {
    testsupport::InstallFileModule(root_, "TIFFExport");
    testsupport::InstallFileModule(root_, "TIFFImport");
    ASSERT_EQ(SJFMInit(), noErr);
    jobstest::MakeFolder(root_.Join("work"));
    FSSpec work{};
    ASSERT_EQ(PathToFSSpec(root_.Join("work").c_str(), &work), noErr);
    SJFSetWDir(&work);
    ASSERT_EQ(SJDBInit(), 1);
  }
  // Shuts down in the reverse of the order in SetUp.
  void TearDown() override {
    SJDBTerm();
    SJFMTerm();
  }
};

TEST_F(StoredPrescanTest, TheFileInputReadsTheSavedPrescanByteForByte) {
  root_.WriteFile("work/Scan 1.rsj", "");
  FSSpec settingsFile{};
  ASSERT_EQ(PathToFSSpec(root_.Join("work/Scan 1.rsj").c_str(), &settingsFile), noErr);
  Handle created = NewUISBHandle();
  // A Pascal string: the first byte is the length, 6. The escape ends there because S is not a hex
  // digit.
  Str255 name = "\x06Scan 1";
  const SJDBJobID job = SJDBAdd(created, name, &settingsFile);
  DisposeHandle(created);
  ASSERT_NE(job, kSJDBNoJob);

  // The prescan, saved beside the job's settings file with its description.
  std::vector<char> pixels(std::size_t(kRowBytes * kHeight));
  // 37 is odd, so the values repeat only after 256 bytes, and row 1 starts with 211 where row 0
  // starts with 11. Swapped channels or shifted rows would therefore show.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = char(i * 37 + 11);
  IMAGEBUF image{};
  SetImageBuf(&image, 24, 1, kRowBytes, kWidth, kHeight, pixels.data(), nullptr, nullptr);
  // Rect lists top, left, bottom, right, hence height before width.
  PREVIEWIMAGE preview{72, 8, 0, 0, Rect{0, 0, kHeight, kWidth}, kPVKindPrescan | kPVStateScanned, job};
  FSSpec file{};
  const OSErr opened = SJFMOpenPreviewFSSp(job, &file, 1, 0, 0);
  // fnfErr is accepted because no preview has been saved yet; `file` is still used as the place to
  // write.
  ASSERT_TRUE(opened == noErr || opened == fnfErr) << opened;
  Handle context = nullptr;
  ASSERT_EQ(SJFMLoadIEFMExportModule(&context), noErr);
  ASSERT_EQ(SJFMPrepareIEFMExportModule(context), noErr);
  ASSERT_EQ(writePreviewImage(&file, &image, Size(pixels.size()), nullptr, 0, &preview, context), noErr);
  SJFMUnloadIEFMExportModule(context);
  ASSERT_EQ(SJFMWritePreviewHeader(&file, &image, &preview), noErr);
  ASSERT_EQ(SJFMIsJobFileHasPreview(job, nullptr), 1);

  // fim -> mom over the job's settings.
  Settings s(8, 3);
  // Without the job number the settings would not name the job whose prescan was saved.
  s.uisb->set32(uisb::kJobID, job);
  ModuleTableHdl table = MakeTable({{"fim "}, {"mom ", "b", 1}});
  IMAGEBUF out{};
  std::vector<char> read;
  {
    TestSequence seq(table);
    BufferListRef list = seq.allocation(4096, 0, 0);
    ImageInfo info{-1, -1, 0};
    SSEQDoStruct d{kSeqInit | kSeqAssignBuffers | kSeqParameters | kSeqImageInfo | kSeqRun, list, s.uisb, s.uipb,
                   0, 1, 0, nullptr, nullptr, &info, nullptr, &out};
    ASSERT_EQ(seq.doSequence(&d), 1);
    FileInResult record{};
    seq.getModule(nullptr, kFileInModuleType, kObjFileInResult, 0, 0, reinterpret_cast<std::intptr_t>(&record), 0);
    EXPECT_EQ(record.readStatus, 1);
    EXPECT_EQ(out.depth, 24);
    EXPECT_EQ(out.width, kWidth);
    EXPECT_EQ(out.height, kHeight);
    // Copied before the buffers are released, and only 39 bytes a row, stepping by the output's
    // own row length.
    for (SInt32 y = 0; y < out.height; ++y)
      read.insert(read.end(), out.planes[0] + y * out.rowBytes, out.planes[0] + y * out.rowBytes + kWidth * 3);
    seq.term();
    seq.deallocation(list);
  }
  DisposeHandle(reinterpret_cast<Handle>(table));
  std::vector<char> written;
  // The padding byte is left out here too, so both sides hold 7 * 39 = 273 bytes.
  for (SInt32 y = 0; y < kHeight; ++y)
    written.insert(written.end(), pixels.begin() + y * kRowBytes, pixels.begin() + y * kRowBytes + kWidth * 3);
  EXPECT_EQ(read, written);
}

}  // namespace

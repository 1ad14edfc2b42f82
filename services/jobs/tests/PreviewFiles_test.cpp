// SPDX-License-Identifier: GPL-3.0-or-later
// Preview image files through the TIFF module the build stages: pixels in
// strips, deep images shifted, descriptions in the settings files, and the
// saving of the preview window's image.
#include <servicore/IEFM.h>
#include <servicore/JobDatabase.h>
#include <servicore/FolderUtils.h>
#include <servicore/JobFiles.h>
#include <servicore/JobServiceHooks.h>
#include <servicore/PreviewBuffers.h>
#include <servicore/PreviewFiles.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsFiles.h>

#include <testsupport/FileModules.h>

#include "FrameworkFiles.h"

#include <toolbox/Memory.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// Drives the preview file code end to end in a temporary folder, with real export and import
// modules and a fake source of preview buffers. The fixture stages the modules, starts the file
// services and the job database, and registers preview_ as the current preview. File tests go
// through Write and Read, which wrap load, prepare and unload around a single image. SaveTest
// instead fills gBuffers and lets the save calls find the pixels through the hooks. The hooks are
// plain functions without a context, so the buffers and the policy depth live in globals that have
// to be put back after use.
constexpr SInt32 kWidth = 19, kHeight = 11;

// Sample depth that PolicyDepth answers with. TearDown does not reset it, so a test that changes
// it has to put 12 back itself or later tests shift by a different amount.
SInt16 gPolicyDepth = 12;
SInt16 PolicyDepth(char*, char*) { return gPolicyDepth; }

// The preview buffer the fake buffer manager hands out.
struct FakeBuffers {
  Handle data = nullptr, imageBuf = nullptr, spare = nullptr;
};
FakeBuffers gBuffers;

// Answers from gBuffers: the spare handle for kPreviewSpareBuffer, the main data handle for other
// types. A missing handle returns the error before any output is touched, and each output pointer
// may be null. The image description is the main buffer's even when the spare is asked for.
OSErr GetBufferInfo(std::uintptr_t, BufferType type, std::uintptr_t*, Size* size, Handle* data, Handle* imageBuf) {
  Handle h = type == kPreviewSpareBuffer ? gBuffers.spare : gBuffers.data;
  if (!h) return kBUFMNoBufferErr;
  if (size) *size = GetHandleSize(h);
  if (data) *data = h;
  if (imageBuf) *imageBuf = gBuffers.imageBuf;
  return noErr;
}
// Locks first and dereferences second, because an unlocked block may move and leave the returned
// pointer stale. Unlock ends the period in which the pointer may be used.
Ptr Lock(Handle h) {
  HLock(h);
  return *h;
}
void Unlock(Handle h) { HUnlock(h); }

class PreviewFilesTest : public jobstest::JobServicesTest {
 protected:
  // The order matters: modules are staged before SJFMInit, and the two index checks stop the test
  // at once if either was not found. The work folder has to exist before it can become the working
  // directory. When an ASSERT fails here, the test body is skipped but TearDown still runs.
  void SetUp() override {
    testsupport::InstallFileModule(root_, "TIFFExport");
    testsupport::InstallFileModule(root_, "TIFFImport");
    const PreviewBufferHooks buffers{GetBufferInfo, Lock, Unlock, PolicyDepth};
    SetPreviewBufferHooks(&buffers);
    ASSERT_EQ(SJFMInit(), noErr);
    ASSERT_GT(gIEFMExportIndex, 0);
    ASSERT_GT(gIEFMImportIndex, 0);
    jobstest::MakeFolder(root_.Join("work"));
    FSSpec work{};
    ASSERT_EQ(PathToFSSpec(root_.Join("work").c_str(), &work), noErr);
    SJFSetWDir(&work);
    ASSERT_EQ(SJDBInit(), 1);
    PRVMInitBasePreviewImage(&preview_);
  }
  // Ends the services before the hooks are taken away, then withdraws preview_, which dies with
  // the fixture. The handles are disposed last and gBuffers is emptied, so the next test cannot
  // meet a disposed handle.
  void TearDown() override {
    SJDBTerm();
    SJFMTerm();
    SetPreviewBufferHooks(nullptr);
    SetJobServiceHooks(nullptr);
    PRVMInitBasePreviewImage(nullptr);
    for (Handle h : {gBuffers.data, gBuffers.imageBuf, gBuffers.spare})
      if (h) DisposeHandle(h);
    gBuffers = FakeBuffers{};
  }

  // The conversion result is dropped. Callers name files that are still to be written as well as
  // ones that exist.
  FSSpec Spec(const std::string& name) {
    FSSpec spec{};
    PathToFSSpec(root_.Join("work/" + name).c_str(), &spec);
    return spec;
  }

  // Words of a deep image hold `bits`-bit samples; bytes anything.
  static std::vector<char> Pixels(SInt32 rowBytes, SInt16 sampleBits) {
    std::vector<char> pixels(std::size_t(rowBytes * kHeight));
    UInt32 x = 0x9E3779B9u;
    for (std::size_t i = 0; i + 1 < pixels.size(); i += 2) {
      // A xorshift step. It never reaches zero from a nonzero state, so the seed must not be zero.
      x ^= x << 13, x ^= x >> 17, x ^= x << 5;
      UInt16 word = sampleBits ? UInt16(x & ((1u << sampleBits) - 1)) : UInt16(x);
      std::memcpy(&pixels[i], &word, 2);
    }
    return pixels;
  }

  // Describes pixels owned by the caller, who must keep them alive while the image is in use.
  // Planes other than the first stay null.
  static IMAGEBUF Image(SInt16 depth, SInt16 format, SInt32 rowBytes, Ptr plane) {
    IMAGEBUF image{};
    image.depth = depth;
    image.format = format;
    image.rowBytes = rowBytes;
    image.width = kWidth;
    image.height = kHeight;
    image.planes[0] = plane;
    return image;
  }

  // Writes the image through a fresh export context.
  OSErr Write(const FSSpec& file, IMAGEBUF* image, IMAGEBUF* spare, Size spareBytes) {
    Handle context = nullptr;
    OSErr err = SJFMLoadIEFMExportModule(&context);
    if (err == noErr) err = SJFMPrepareIEFMExportModule(context);
    if (err == noErr)
      err = writePreviewImage(&file, image, Size(image->rowBytes) * image->height, spare, spareBytes, &preview_,
                              context);
    SJFMUnloadIEFMExportModule(context);
    return err;
  }

  // Import has no context handle, only one shared module, so the unload has to run after a failed
  // read too, or the next load would be refused. The description read goes to a local and leaves
  // preview_ alone, while the image's rowBytes may come back changed.
  OSErr Read(const FSSpec& file, IMAGEBUF* image) {
    OSErr err = SJFMLoadIEFMImportModule();
    if (err == noErr) err = SJFMPrepareIEFMImportModule();
    PREVIEWIMAGE read{};
    if (err == noErr) err = readPreviewImage(&file, image, &read);
    SJFMUnloadIEFMImportModule();
    return err;
  }

  // The registered preview. Tests set its fields directly before a call, and save calls change its
  // flags in place.
  PREVIEWIMAGE preview_{};
};

// The source rows are padded to 19 * 3 + 3 = 60 bytes, but the read returns rows of 57. The
// buffers therefore have different strides and are compared row by row: row 2 starts at byte 114
// in one and byte 120 in the other. Comparing the whole buffers would fail on the padding.
TEST_F(PreviewFilesTest, ColourPreviewIsWrittenInOneStripAndReadBackExactly) {
  preview_.resolution = 150;
  std::vector<char> pixels = Pixels(kWidth * 3 + 3, 0);
  IMAGEBUF image = Image(24, 1, kWidth * 3 + 3, pixels.data());
  const FSSpec file = Spec("_Scan.rsj.tif");
  ASSERT_EQ(Write(file, &image, nullptr, 0), noErr);
  std::string report;
  // An outside tool reads the file, so a mistake shared by the export and import modules cannot
  // cancel itself out.
  ASSERT_EQ(testsupport::RunTool({"tiffinfo", root_.Join("work/_Scan.rsj.tif")}, &report), 0) << report;
  EXPECT_NE(report.find("Image Width: 19 Image Length: 11"), std::string::npos) << report;

  std::vector<char> back(pixels.size());
  IMAGEBUF readBack = Image(24, 1, kWidth * 3 + 3, back.data());
  ASSERT_EQ(Read(file, &readBack), noErr);
  EXPECT_EQ(readBack.rowBytes, kWidth * 3);  // the file's rows are packed
  for (SInt32 y = 0; y < kHeight; ++y)
    EXPECT_EQ(std::memcmp(back.data() + y * readBack.rowBytes, pixels.data() + y * image.rowBytes, kWidth * 3), 0);
}

// 12-bit samples go to the file at the top of their words and come back down.
TEST_F(PreviewFilesTest, DeepPreviewIsShiftedUpInStripsOfTheSpareAndBackDown) {
  preview_.resolution = 75;
  const SInt32 rowBytes = kWidth * 6;
  std::vector<char> pixels = Pixels(rowBytes, 12);
  const std::vector<char> original = pixels;
  IMAGEBUF image = Image(36, 1, rowBytes, pixels.data());
  // The spare has 463 bytes, which is four rows of 114 and 7 bytes that fill no row. Eleven rows
  // then go out as strips of 4, 4 and 3, which covers both a short last strip and an uneven spare
  // size.
  std::vector<char> spareRows(std::size_t(rowBytes * 4 + 7));  // four rows per strip
  IMAGEBUF spare = Image(36, 1, rowBytes, spareRows.data());
  const FSSpec file = Spec("deep.tif");
  ASSERT_EQ(Write(file, &image, &spare, Size(spareRows.size())), noErr);
  EXPECT_EQ(pixels, original);  // the preview buffer itself is not shifted

  std::string report;
  ASSERT_EQ(testsupport::RunTool({"tiffinfo", root_.Join("work/deep.tif")}, &report), 0) << report;
  EXPECT_NE(report.find("Bits/Sample: 16"), std::string::npos) << report;

  // With a policy of 12 bits the reader has to shift the words down by 4 and report a depth of 3 *
  // 12 = 36.
  gPolicyDepth = 12;
  std::vector<char> back(pixels.size());
  IMAGEBUF readBack = Image(36, 1, rowBytes, back.data());
  ASSERT_EQ(Read(file, &readBack), noErr);
  EXPECT_EQ(readBack.depth, 36);
  EXPECT_EQ(back, original);

  gPolicyDepth = 16;  // read as stored: every sample 4 bits up
  IMAGEBUF stored = Image(48, 1, rowBytes, back.data());
  ASSERT_EQ(Read(file, &stored), noErr);
  UInt16 storedWord = 0, originalWord = 0;
  // Byte 2 * 114 + 10 = 238 is the sixth word of the third row. A sample of 0xABC there has to
  // read back as 0xABC0. No bits are lost on the way up, since Pixels left the top four clear.
  std::memcpy(&storedWord, back.data() + 2 * rowBytes + 10, 2);
  std::memcpy(&originalWord, original.data() + 2 * rowBytes + 10, 2);
  EXPECT_EQ(storedWord, UInt16(originalWord << 4));
  gPolicyDepth = 12;
}

// A row needs 114 bytes and the spare has 8, so not one row fits and no strip could ever be
// filled. The write has to report an error instead of looping or overrunning the spare.
TEST_F(PreviewFilesTest, SpareWithoutAWholeRowIsRefused) {
  preview_.resolution = 75;
  std::vector<char> pixels = Pixels(kWidth * 6, 12);
  IMAGEBUF image = Image(36, 1, kWidth * 6, pixels.data());
  std::vector<char> tiny(8);
  IMAGEBUF spare = Image(36, 1, kWidth * 6, tiny.data());
  EXPECT_EQ(Write(Spec("deep.tif"), &image, &spare, Size(tiny.size())), kPreviewWriteErr);
}

// The file holds 11 rows of 19 bytes but the target has room for 2 rows, 38 bytes. The height in
// the image is what protects the buffer, so the size has to be checked before pixels are copied.
TEST_F(PreviewFilesTest, ReadingIntoASmallerImageThanTheFileIsRefused) {
  preview_.resolution = 75;
  std::vector<char> pixels = Pixels(kWidth, 0);
  IMAGEBUF image = Image(8, 0, kWidth, pixels.data());
  ASSERT_EQ(Write(Spec("grey.tif"), &image, nullptr, 0), noErr);
  std::vector<char> back(std::size_t(kWidth * 2));
  IMAGEBUF small = Image(8, 0, kWidth, back.data());
  small.height = 2;
  EXPECT_EQ(Read(Spec("grey.tif"), &small), kPreviewReadErr);
}

// The refused second load must leave the first one intact, which the successful unload after it
// shows. The closing unload frees the module for the tests that follow.
TEST_F(PreviewFilesTest, ImportModuleServesOneReaderAtATime) {
  ASSERT_EQ(SJFMLoadIEFMImportModule(), noErr);
  EXPECT_EQ(SJFMLoadIEFMImportModule(), kPreviewImportLoadErr);
  EXPECT_EQ(SJFMUnloadIEFMImportModule(), noErr);
  EXPECT_EQ(SJFMLoadIEFMImportModule(), noErr);
  SJFMUnloadIEFMImportModule();
}

TEST_F(PreviewFilesTest, DescriptionComesBackWithoutTheStoredState) {
  // The contents are not a TIFF image. Only the description is under test, and neither header call
  // needs pixels that can be decoded.
  root_.WriteFile("work/_Scan 1.rsj.tif", "pixels");
  // The bounds run from top 10 to bottom 110 and from left 20 to right 220, which gives the height
  // of 100 and width of 200 expected below. At three bytes a pixel that makes rows of 600 bytes.
  preview_ = PREVIEWIMAGE{300, 8, 2, 0x123, Rect{10, 20, 110, 220}, 0x100000 | kPVStateScanned | kPVKindPrescan, 0};
  IMAGEBUF image = Image(24, 1, 600, nullptr);
  const FSSpec file = Spec("_Scan 1.rsj.tif");
  ASSERT_EQ(SJFMWritePreviewHeader(&file, &image, &preview_), noErr);
  FInfo info{};
  ASSERT_EQ(FSpGetFInfo(&file, &info), noErr);
  EXPECT_EQ(info.fdType, FourCC("TIFF"));
  // The image name stands for its settings file: the description went there.
  EXPECT_TRUE(std::filesystem::exists(root_.Join("work/Scan 1.rsj")));

  PREVIEWIMAGE read{};
  // The caller's kind is overview while the stored kind is prescan. The result shows that the kind
  // bits stay the caller's and that only the rotation is merged in from the file.
  read.flags = kPVKindOverview;
  IMAGEBUF readImage{};
  ASSERT_EQ(SJFMReadPreviewHeader(&file, &readImage, &read), noErr);
  EXPECT_EQ(read.resolution, 300);
  EXPECT_EQ(read.material, 2);
  EXPECT_EQ(read.model, 0x123);
  EXPECT_EQ(read.bounds.left, 20);
  EXPECT_EQ(read.flags, 0x100000u | kPVKindOverview);  // rotation kept, state not copied
  EXPECT_EQ(readImage.width, 200);
  EXPECT_EQ(readImage.height, 100);
  EXPECT_EQ(readImage.rowBytes, 600);
}

// A negative's preview from a scanner deeper than a byte is kept in bytes of
// density steps and its description says so; one stored before (bytes of
// equal level, nothing said) would be misread and is not taken. Other
// previews are described as before.
TEST_F(PreviewFilesTest, ANegativesDensityStepsAreMarkedAndAnUnmarkedOneIsNotTaken) {
  // The first case meets all the conditions for the mark: material 2, 24-bit pixels and a policy
  // depth above 8. Each other case breaks one of them and has to stay unmarked.
  const struct {
    const char* name;
    SInt16 material, depth, policyDepth;
    bool marked;
  } cases[] = {{"negative, deep scanner", 2, 24, 12, true},
               {"negative, 8-bit scanner", 2, 24, 8, false},
               {"negative at 48 bits", 2, 48, 16, false},
               {"reflective, deep scanner", 0, 24, 12, false}};
  // Reads the coding word straight from the settings file, most significant byte first whatever
  // the host's byte order. The bytes start at zero, so a file too short to hold the word counts as
  // unmarked.
  const auto coding = [this](const std::string& settings) {
    std::ifstream in(root_.Join("work/" + settings), std::ios::binary);
    unsigned char word[4] = {};
    in.seekg(std::streamoff(kSJPreviewOffset) + std::streamoff(sjpreview::kPixelCoding));
    in.read(reinterpret_cast<char*>(word), 4);
    return UInt32(word[0]) << 24 | UInt32(word[1]) << 16 | UInt32(word[2]) << 8 | word[3];
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gPolicyDepth = c.policyDepth;
    root_.WriteFile("work/_Scan 1.nsj.tif", "pixels");
    preview_ = PREVIEWIMAGE{300, 8, c.material, 0x123, Rect{0, 0, 100, 200}, kPVKindOverview, 0};
    IMAGEBUF image = Image(c.depth, 1, 600, nullptr);
    const FSSpec file = Spec("_Scan 1.nsj.tif");
    ASSERT_EQ(SJFMWritePreviewHeader(&file, &image, &preview_), noErr);
    EXPECT_EQ(coding("Scan 1.nsj"), c.marked ? sjpreview::kDensityStepCoding : 0u);
    PREVIEWIMAGE read{};
    IMAGEBUF readImage{};
    EXPECT_EQ(SJFMReadPreviewHeader(&file, &readImage, &read), noErr);
    // The same description as an older version wrote it.
    {
      // Opening for both input and output keeps the existing contents, so only the four coding
      // bytes change. The enclosing block closes the stream, and so flushes it, before the
      // description is read again.
      std::fstream out(root_.Join("work/Scan 1.nsj"), std::ios::binary | std::ios::in | std::ios::out);
      out.seekp(std::streamoff(kSJPreviewOffset) + std::streamoff(sjpreview::kPixelCoding));
      out.write("\0\0\0\0", 4);
    }
    // Clearing the word turns the marked case into an old description, which is refused. In the
    // other cases the word was already zero, so the read succeeds as before.
    EXPECT_EQ(SJFMReadPreviewHeader(&file, &readImage, &read), c.marked ? OSErr(kPreviewNoDescriptionErr) : OSErr(noErr));
    // The next case uses the same name, and a file left behind could carry this case's coding word
    // into it.
    std::filesystem::remove(root_.Join("work/Scan 1.nsj"));
  }
  gPolicyDepth = 12;
}

TEST_F(PreviewFilesTest, SettingsFileWithoutPreviewDescribesNone) {
  // The file is filled with zeros, so the place of the description can be read but describes no
  // preview.
  root_.WriteFile("work/Plain.rsj", std::string(4000, '\0'));
  IMAGEBUF image{};
  PREVIEWIMAGE read{};
  const FSSpec file = Spec("Plain.rsj");
  EXPECT_EQ(SJFMReadPreviewHeader(&file, &image, &read), kPreviewNoDescriptionErr);
  Handle settings = NewUISBHandle();
  Str255 name = "\x05Plain";
  const SJDBJobID job = SJDBAdd(settings, name, &file);
  DisposeHandle(settings);
  // The bounds start nonzero so that the later check proves they were cleared and not merely left
  // alone.
  LONGRECT bounds{1, 2, 3, 4};
  EXPECT_EQ(SJFMIsJobFileHasPreview(job, &bounds), 0);
  EXPECT_EQ(bounds.right, 0);
}

TEST_F(PreviewFilesTest, OverviewIsNamedByMaterialInTheWorkingFolder) {
  FSSpec spec{};
  // Nothing was saved, so the file is not found, yet the spec still has to carry the name to look
  // for. That name is string 189 here, against 188 for material 0 in the save tests. Both are
  // Pascal strings with their length in the first byte.
  EXPECT_EQ(SJFMOpenPreviewFSSp(kSJDBNoJob, &spec, 1, 0x10, 1), fnfErr);
  const unsigned char* name = GetUIString(189, 0, nullptr, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]),
            std::string(reinterpret_cast<const char*>(name + 1), name[0]));
}

// A preview file asked for wrongly is a bad argument, never the progress
// window's error.
TEST_F(PreviewFilesTest, APreviewFileAskedForWronglyIsABadArgument) {
  // Each call has just one thing wrong, first the last argument of 7 and then the null spec, so
  // neither error can hide the other.
  FSSpec spec{};
  EXPECT_EQ(SJFMOpenPreviewFSSp(kSJDBNoJob, &spec, 1, 0x10, 7), paramErr);
  EXPECT_EQ(SJFMOpenPreviewFSSp(kSJDBNoJob, nullptr, 1, 0x10, 1), paramErr);
}

// Adds what saving needs beyond files: a pixel buffer behind the hooks and a scenario that names
// the buffer's handle as the preview data.
class SaveTest : public PreviewFilesTest {
 protected:
  // Allocates kHeight cleared rows, for example 57 * 11 = 627 bytes in colour, and publishes them.
  // ScenarioHandle is a pointer to a pointer, so the record and the pointer to it are members that
  // outlive this call. The handles go into gBuffers, where the base TearDown disposes them.
  void MakeBuffer(SInt16 depth, SInt16 format, SInt32 rowBytes) {
    gBuffers.data = NewHandleClear(rowBytes * kHeight);
    gBuffers.imageBuf = NewHandleClear(sizeof(IMAGEBUF));
    *reinterpret_cast<IMAGEBUF*>(*gBuffers.imageBuf) = Image(depth, format, rowBytes, nullptr);
    ScenarioInfo scenario{nullptr, 0x51, FourCC("prvw"), gBuffers.data};
    scenario_ = &scenario_storage_;
    scenario_storage_ = scenario;
    ScenarioHandle handle = &scenario_;
    BaseModule_Init(&handle, nullptr, 0, 0, nullptr);
  }
  // Withdraws the scenario first, because the base TearDown disposes the data handle that it
  // names.
  void TearDown() override {
    ScenarioHandle none = nullptr;
    BaseModule_Init(&none, nullptr, 0, 0, nullptr);
    PreviewFilesTest::TearDown();
  }
  ScenarioInfo scenario_storage_{};
  ScenarioInfo* scenario_ = nullptr;
};

// Saving moves the state from scanned to stored, and that change makes the second save find
// nothing to do. The name comparison takes name[0] + 1 bytes so that the length byte is checked as
// well.
TEST_F(SaveTest, OverviewIsSavedOnceWithItsDescription) {
  MakeBuffer(8, 0, kWidth);
  preview_ = PREVIEWIMAGE{100, 8, 0, 7, Rect{0, 0, kHeight, kWidth}, kPVKindOverview | kPVStateScanned, 0};
  FSSpec saved{};
  ASSERT_EQ(SJFMSavePreviewImage(kSJDBNoJob, &saved), noErr);
  EXPECT_EQ(preview_.flags & kPVStateMask, kPVStateStored);
  const unsigned char* name = GetUIString(188, 0, nullptr, nullptr);
  EXPECT_EQ(std::memcmp(saved.name, name, name[0] + 1), 0);
  IMAGEBUF image{};
  PREVIEWIMAGE read{};
  EXPECT_EQ(SJFMReadPreviewHeader(&saved, &image, &read), noErr);
  EXPECT_EQ(read.resolution, 100);
  EXPECT_EQ(SJFMSavePreviewImage(kSJDBNoJob, &saved), kPreviewNothingToSaveErr);
}

TEST_F(SaveTest, PrescanGoesBesideTheJobsSettingsFileAndMarksTheJob) {
  MakeBuffer(24, 1, kWidth * 3);
  // The settings file starts empty, so the save has to make room for the description in it.
  root_.WriteFile("work/Scan 2.rsj", "");
  const FSSpec settingsFile = Spec("Scan 2.rsj");
  Handle settings = NewUISBHandle();
  Str255 jobName = "\x06Scan 2";
  const SJDBJobID job = SJDBAdd(settings, jobName, &settingsFile);
  DisposeHandle(settings);
  ASSERT_NE(job, kSJDBNoJob);
  // The job in the last field ties the prescan to its settings file. The saved name is that file's
  // name with an underscore before it and .tif after it.
  preview_ = PREVIEWIMAGE{200, 8, 0, 7, Rect{0, 0, kHeight, kWidth}, kPVKindPrescan | kPVStateScanned, job};
  ASSERT_EQ(SJFMSaveCurrentPreview(nullptr), noErr);
  EXPECT_TRUE(std::filesystem::exists(root_.Join("work/_Scan 2.rsj.tif")));
  UInt32 reference = 0;
  ASSERT_TRUE(SJDBGetJobRefCon(job, &reference));
  // The low byte of the job's reference repeats the kind and state, so the job list can tell that
  // a stored prescan exists.
  EXPECT_EQ(reference & 0xFF, (kPVKindPrescan | kPVStateStored));
  LONGRECT bounds{};
  EXPECT_EQ(SJFMIsJobFileHasPreview(job, &bounds), 1);
  EXPECT_GT(bounds.right, 0);
}

// Neither a prescan nor an overview, nor the blank page shown before any
// overview was scanned (an overview with no state), is written.
TEST_F(SaveTest, NothingToSaveWithoutAScannedPrescanOrOverview) {
  MakeBuffer(8, 0, kWidth);
  for (const UInt32 flags : {UInt32(kPVKindNone), UInt32(kPVKindOverview)}) {
    preview_ = PREVIEWIMAGE{100, 8, 0, 7, Rect{0, 0, kHeight, kWidth}, flags, 0};
    FSSpec saved{};
    EXPECT_EQ(SJFMSavePreviewImage(kSJDBNoJob, &saved), kPreviewNothingToSaveErr) << flags;
    const unsigned char* name = GetUIString(188, 0, nullptr, nullptr);
    // The error code alone would not show a file written before the refusal, so the overview's
    // name must also be absent from the folder.
    EXPECT_FALSE(std::filesystem::exists(root_.Join("work/" + std::string(reinterpret_cast<const char*>(name + 1), name[0]))))
        << flags;
  }
}

}  // namespace

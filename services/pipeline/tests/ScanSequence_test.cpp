// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixtures.h"

#include <servicore/PreviewFileCalls.h>
#include <servicore/SequenceUtils.h>

#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>

#include <toolbox/Endian.h>
#include <toolbox/Resources.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

using namespace pipelinetest;

namespace {

// Runs sequences built from small in-memory module tables and compares the calls the modules log,
// the status codes and the delivered pixels with fixed expectations. A typical test makes a table,
// constructs a TestSequence on it, allocates a buffer list, drives a pass and reads the log. The
// fake modules are steered by static values; SetUp resets some of them, but not the image size,
// which a test that relies on it sets itself. The second fixture fills a fixed buffer with one
// sequence and reads it through another while the first one's buffers still stand.
class ScanSequenceTest : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    Log().clear();
    TBUITestClearEffects();
    // Far more rows than these images have, so the input sets no limit of its own and the length
    // of a strip comes from the sequence.
    FakeInput::RowsPerStrip() = 1 << 30;
    FakeInput::StartAnswer() = 1;
  }
  void TearDown() override {
    // Sequences local to a test body are already destroyed when TearDown runs, so they do not
    // outlive the tables they were built on.
    for (ModuleTableHdl t : tables_) SSEQ::disposeSequence(t);
  }
  // The fixture keeps the returned table and disposes it in TearDown. A test may edit it, but
  // disposing it as well would free it twice.
  ModuleTableHdl Table(std::initializer_list<Entry> entries) {
    tables_.push_back(MakeTable(entries));
    return tables_.back();
  }
  static size_t Beeps() { return TBUITestCountEffects(kTBEffectBeep); }

  std::vector<ModuleTableHdl> tables_;
};

std::vector<std::string> Matching(const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& s : Log())
    if (s.rfind(prefix, 0) == 0) out.push_back(s);
  return out;
}

TEST_F(ScanSequenceTest, PacketsWalkFromTheLastModuleToTheFirstAndBack) {
  TestSequence seq(Table({{"fkin"}, {"fkxf", "a", 1}, {"idat", "a"}, {"mom ", "b", 1}}));
  ASSERT_EQ(seq.constructResult(), 1);
  EXPECT_EQ(seq.init(), 1);
  // The message enters at the last module and travels upstream (>); a module logs its way back (<)
  // once those above it are done.
  EXPECT_EQ(Log(), (std::vector<std::string>{"mom>101", "idat>101", "fkxf>101", "fkin>101", "fkin<101", "fkxf<101",
                                             "idat<101", "mom<101"}));
}

TEST_F(ScanSequenceTest, ConstructionRefusesUnusableTables) {
  // Made by hand instead of with Table(), so the test frees it itself, after the inner scope has
  // ended the sequence. Its count is 0, and a table without entries must be refused.
  Handle exact32 = NewHandleClear(32);
  **reinterpret_cast<SInt32**>(exact32) = 0;
  {
    TestSequence seq(reinterpret_cast<ModuleTableHdl>(exact32));
    EXPECT_EQ(seq.constructResult(), kSSEQNoTableErr);
  }
  DisposeHandle(exact32);
  // A count that claims more entries than the block holds.
  ModuleTableHdl shortTable = Table({{"fkin"}, {"mom ", "b", 1}});
  (*shortTable)->count = 3;
  TestSequence seq(shortTable);
  EXPECT_EQ(seq.constructResult(), kSSEQNoTableErr);
  EXPECT_EQ(seq.entryModule(), nullptr);
}

TEST_F(ScanSequenceTest, ATypeWithoutAClassLeavesNoModules) {
  const int before = FakeInput::Destroyed() + FakeTransfer::Destroyed();
  TestSequence seq(Table({{"fkin"}, {"fkxf", "a", 1}, {"zzzz", "b", 1}}));
  EXPECT_EQ(seq.constructResult(), kSSEQNoModuleClassErr);
  EXPECT_EQ(seq.entryModule(), nullptr);
  EXPECT_EQ(seq.moduleList(), nullptr);
  // The two are fkin and fkxf, built before zzzz was met. They are gone while seq is still in
  // scope, so the constructor cleans up and does not leave it to the destructor.
  EXPECT_EQ(FakeInput::Destroyed() + FakeTransfer::Destroyed(), before + 2);
}

TEST_F(ScanSequenceTest, AFailingConstructorAnswersMemoryAndDestroysWhatWasBuilt) {
  const int before = FakeInput::Destroyed() + FakeTransfer::Destroyed();
  TestSequence seq(Table({{"fkin"}, {"fkxf", "a", 1}, {"thrw", "b", 1}, {"mom ", "c", 1}}));
  EXPECT_EQ(seq.constructResult(), kSSEQOutOfMemory);
  EXPECT_EQ(seq.entryModule(), nullptr);
  EXPECT_EQ(seq.moduleList(), nullptr);
  EXPECT_EQ(FakeInput::Destroyed() + FakeTransfer::Destroyed(), before + 2);
  // Later calls answer as for a sequence without a table, so the real cause has to be read from
  // constructResult().
  EXPECT_EQ(seq.init(), kSSEQNoTableErr);
}

TEST_F(ScanSequenceTest, AStoppingRequestByTypeReachesTheMatchingModuleNearestTheEnd) {
  TestSequence seq(Table({{"fkin"}, {"fkxf", "a", 1}, {"fkxf", "b", 1}, {"mom ", "c", 1}}));
  ASSERT_EQ(seq.constructResult(), 1);
  // Two steps on from the first node: the entries are fkin, fkxf, fkxf, mom, so this is the second
  // fkxf.
  KVsaNode** third = DLGetNextNode(DLGetFirst(seq.moduleList()), 2);
  BaseModule* found = nullptr;
  // The answer comes back through the last argument, an address passed as an integer. The walk
  // starts at the end and stops at the first match, so the second fkxf answers and the first is
  // not reached.
  EXPECT_EQ(seq.getModule(nullptr, FourCC("fkxf"), kObjModuleID, 0, 0, 0, reinterpret_cast<std::intptr_t>(&found)), 1);
  EXPECT_EQ(found, reinterpret_cast<ModuleNode*>(*third)->module);
  EXPECT_EQ(seq.entryModule()->moduleType(), FourCC("mom "));
}

// Runs fkin -> mom over its own list and returns the log of requested rows.
std::vector<std::string> RunRows(SSEQ& seq, SInt16 strips, SInt16* result, ProgBase* progress = nullptr) {
  // The list must exist before the pass, whose kSeqAssignBuffers stage hands it to the modules,
  // and it is given back only after the kSeqTerm stage has run.
  Settings s(8, 3);
  BufferListRef list = seq.allocation(4096, 0, 0);
  ImageInfo info{4, 5, 0};
  SSEQDoStruct d{kSeqInit | kSeqAssignBuffers | kSeqParameters | kSeqImageInfo | kSeqRun | kSeqTerm,
                 list, s.uisb, s.uipb, 0, strips, 0, nullptr, progress, &info, nullptr, nullptr};
  *result = seq.doSequence(&d);
  seq.deallocation(list);
  EXPECT_EQ(d.stripCount, strips <= 0 ? 1 : strips);
  return Matching("rows ");
}

TEST_F(ScanSequenceTest, StripsAreNeverEmptyAndTheLastTakesTheRemainder) {
  FakeInput::Size() = ImageInfo{4, 5, 12};
  struct Case {
    SInt16 strips;
    std::vector<std::string> rows;
  };
  // Rows per strip are the height divided by the strips, rounded down but at least 1. With 10
  // strips, 5 / 10 gives 0 and becomes 1, so the image is used up after five; with 2 strips, 5 / 2
  // gives 2, and the last strip runs from 2 to 5.
  const Case cases[] = {
      {0, {"rows 0-5"}},
      {10, {"rows 0-1", "rows 1-2", "rows 2-3", "rows 3-4", "rows 4-5"}},
      {2, {"rows 0-2", "rows 2-5"}},
  };
  for (const Case& c : cases) {
    Log().clear();
    TestSequence seq(Table({{"fkin"}, {"mom ", "b", 1}}));
    SInt16 result = 0;
    EXPECT_EQ(RunRows(seq, c.strips, &result), c.rows) << c.strips << " strips";
    EXPECT_EQ(result, 1);
  }
}

TEST_F(ScanSequenceTest, AStripWithoutRowsEndsThePassWithAnError) {
  FakeInput::Size() = ImageInfo{4, 5, 12};
  // The input now delivers no rows for a strip. A loop that carried on would make no headway
  // through the image, so the pass has to end at the first such strip.
  FakeInput::RowsPerStrip() = 0;
  TestSequence seq(Table({{"fkin"}, {"mom ", "b", 1}}));
  SInt16 result = 0;
  EXPECT_EQ(RunRows(seq, 5, &result).size(), 1u);
  EXPECT_EQ(result, kSSEQNoRowsErr);
  // An error in the strips still leads through finish and term, once each, and it beeps, unlike
  // the user's stop in the next test.
  EXPECT_EQ(Matching("finish").size(), 1u);
  EXPECT_EQ(Matching("term").size(), 1u);
  EXPECT_EQ(Beeps(), 1u);
}

TEST_F(ScanSequenceTest, TheUserStopEndsTheStripsQuietlyButStillFinishes) {
  FakeInput::Size() = ImageInfo{4, 5, 12};
  TestSequence seq(Table({{"fkin"}, {"fkxf", "a", 1}, {"mom ", "b", 1}}));
  RecordingProgress progress(3);  // the start redraws once
  SInt16 result = 0;
  // The stop comes at the third redraw: one from the start and one for each of two strips, so a
  // third strip is not requested.
  EXPECT_EQ(RunRows(seq, 5, &result, &progress).size(), 2u);
  EXPECT_EQ(result, kSSEQUserStopErr);
  EXPECT_EQ(progress.total, 5u);
  EXPECT_EQ(Matching("finish").size(), 1u);
  EXPECT_EQ(Matching("term").size(), 1u);
  EXPECT_EQ(Beeps(), 0u);
}

TEST_F(ScanSequenceTest, InitialisingAgainKeepsEveryDescriptorWithItsOwner) {
  // idat and mom name the same buffer "b" and so share one descriptor, while the transfer module
  // has "a" to itself.
  TestSequence seq(Table({{"fkin"}, {"fkxf", "a", 1}, {"idat", "b"}, {"mom ", "b", 1}}));
  ASSERT_EQ(seq.init(), 1);
  KVsaNode** first = DLGetFirst(seq.moduleList());
  auto module = [&](int i) { return reinterpret_cast<ModuleNode*>(*DLGetNextNode(first, SInt16(i)))->module; };
  BaseModule* transfer = module(1);
  BaseModule* info = module(2);
  BaseModule* output = module(3);
  const XactionDescHdl transferOwn = transfer->ownDesc();
  // The transfer module lends its input to nobody but takes its
  // neighbour's buffer as its own while bypassed.
  EXPECT_EQ(seq.setModule(nullptr, FourCC("fkxf"), kObjBypassBuffer, 0, 0, 0, 0), 1);
  EXPECT_EQ(transfer->ownDesc(), transfer->downstreamDesc());
  // The first round undoes the bypass requested above. The second starts from restored modules and
  // shows that a further init neither frees nor swaps a descriptor.
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_EQ(seq.init(), 1);
    EXPECT_EQ(transfer->ownDesc(), transferOwn);
    EXPECT_EQ(info->ownDesc(), output->ownDesc());
    EXPECT_TRUE(IsHandleValid(reinterpret_cast<Handle>(output->ownDesc())));
    EXPECT_EQ(transfer->stateFlags() & BaseModule::kBypassed, 0u);
  }
  // Destruction then frees each descriptor once (the sanitizer checks).
}

TEST_F(ScanSequenceTest, AStartRectangleMustLieInTheImage) {
  FakeInput::Size() = ImageInfo{4, 5, 12};
  TestSequence seq(Table({{"fkin"}, {"mom ", "b", 1}}));
  ASSERT_EQ(seq.init(), 1);
  ImageInfo info{4, 5, 0};
  ASSERT_EQ(seq.imageInfo(&info), 1);
  // The sides are left, top, right and bottom, the last two exclusive: bottom 5 just fits a height
  // of 5, and 6 is one row too many.
  LONGRECT whole{0, 0, 4, 5};
  LONGRECT beyond{0, 0, 4, 6};
  EXPECT_EQ(seq.start(&beyond, nullptr), kSSEQStartRectErr);
  EXPECT_EQ(seq.start(&whole, nullptr), 1);
}

// Stop ends the scanner's waits, so a start the person stopped fails as the
// scanner answered (busy, not ready): that is a stop, quiet; a start that
// fails with nobody stopping it keeps its error, and a stop asked after a
// good start is left to the strips.
TEST_F(ScanSequenceTest, AStartThePersonStoppedIsAStop) {
  FakeInput::Size() = ImageInfo{4, 5, 12};
  const struct {
    SInt16 answer;
    bool stopped;
    SInt16 expected;
  } cases[] = {
      {-100, true, kSSEQUserStopErr},
      {-100, false, -100},
      {1, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.answer) + (c.stopped ? " stopped" : ""));
    FakeInput::StartAnswer() = c.answer;
    TBUITestClearEffects();
    TestSequence seq(Table({{"fkin"}, {"mom ", "b", 1}}));
    ASSERT_EQ(seq.init(), 1);
    ImageInfo info{4, 5, 0};
    ASSERT_EQ(seq.imageInfo(&info), 1);
    RecordingProgress progress;
    // The flag is already up when the module's answer is judged. It turns a failure into a stop,
    // so -100 becomes kSSEQUserStopErr, while a 1 stays 1.
    progress.stopped = c.stopped;
    EXPECT_EQ(seq.start(nullptr, &progress), c.expected);
    if (c.expected == kSSEQUserStopErr) EXPECT_EQ(Beeps(), 0u);
    seq.finish();
  }
}

TEST_F(ScanSequenceTest, AThreadRunsAPassOnClonesOfTheGivenBlocks) {
  ASSERT_EQ(MThread::MThreadInit(), 1);
  FakeInput::Size() = ImageInfo{4, 5, 12};
  Settings s(8, 3);
  // The thread gets its settings as handles, and the plain pointers in fDo stay null. The run
  // works on clones, so these originals remain the test's to dispose.
  Handle settings = NewHandle(kUISBSize), parameters = NewHandle(kUIPBSize);
  std::memcpy(*settings, s.uisb->bytes, kUISBSize);
  std::memcpy(*parameters, s.uipb->bytes, kUIPBSize);
  TestSequence seq(Table({{"fkin"}, {"mom ", "b", 1}}));
  BufferListRef list = seq.allocation(4096, 0, 0);
  ImageInfo info{4, 5, 0};
  auto* thread = new MSSEQThread(&seq);
  thread->fDo = SSEQDoStruct{kSeqInit | kSeqAssignBuffers | kSeqParameters | kSeqImageInfo | kSeqRun | kSeqTerm,
                             list, nullptr, nullptr, 0, 1, 0, nullptr, nullptr, &info, nullptr, nullptr};
  thread->fUISBHandle = settings;
  thread->fUIPBHandle = parameters;
  // Its address goes to the thread, and it is null once the thread is over. owner and result live
  // on this stack, so the thread has to be run to its end before the test returns.
  MSSEQThread* owner = thread;
  SInt16 result = 0;
  ASSERT_EQ(thread->makeThread(&SSEQThreadEntry, 0, &owner, &result), noErr);
  TBRunThreadsUntilIdle();
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Matching("rows "), (std::vector<std::string>{"rows 0-5"}));
  EXPECT_EQ(seq.settingsClone(), nullptr);  // term disposed the clones
  seq.deallocation(list);
  DisposeHandle(settings);
  DisposeHandle(parameters);
}

// ---- Two sequences over one shared fixed buffer ------------------------------------

class SharedBufferTest : public ScanSequenceTest {
 protected:
  static constexpr SInt32 kW = 6, kH = 4;
  // Sequence A lays a 24-bit image of kW x kH into the fixed buffer 'imag'
  // (four bytes a pixel) and records its layout; returns A's buffer list.
  BufferListRef Fill(Settings& s) {
    FakeInput::Size() = ImageInfo{kW, kH, 4 * kW};
    // Held in a member because the fixed buffer and its recorded layout must survive Fill: the
    // reading sequence works on them, and Release needs the same table.
    producer_ = std::make_unique<TestSequence>(Table({{"fkin"}, {"mom ", "imag", 1, 4, -1, 1}}));
    BufferListRef list = producer_->allocation(4096, 0, 0);
    EXPECT_NE(list, nullptr);
    EXPECT_EQ(SQUTILSetUpBuffers(producer_->table(), 8), 0);
    ImageInfo info{kW, kH, 0};
    EXPECT_EQ(producer_->doSequence(kSeqInit | kSeqAssignBuffers | kSeqParameters | kSeqImageInfo | kSeqRun |
                                        kSeqTerm,
                                    list, s.uisb, s.uipb, 0, nullptr, &info, nullptr, nullptr),
              1);
    return list;
  }
  // Undoes Fill in reverse order, so call it only when the reading sequence has finished its pass
  // over the list.
  void Release(BufferListRef list) {
    SQUTILUnsetUpBuffers(producer_->table());
    producer_->deallocation(list);
  }
  // kSeqBufferInfo stands in place of kSeqImageInfo: the size comes from the layout that Fill
  // recorded, and the caller's info can start out empty.
  static constexpr SInt32 kPassFlags =
      kSeqInit | kSeqAssignBuffers | kSeqParameters | kSeqBufferInfo | kSeqJobRect | kSeqRun | kSeqTerm;
  std::unique_ptr<TestSequence> producer_;
};

TEST_F(SharedBufferTest, MemoryToMemoryHandsBackTheWholeImage) {
  Settings s(8, 3);
  BufferListRef list = Fill(s);
  TestSequence reader(Table({{"mim "}, {"mom ", "imag", 1, 4, -1, 1}}));
  ImageInfo info{};
  IMAGEBUF out{};
  SSEQDoStruct d{kPassFlags, list, s.uisb, s.uipb, 0, 3, 0, nullptr, nullptr, &info, nullptr, &out};
  ASSERT_EQ(reader.doSequence(&d), 1);
  EXPECT_EQ(info.width, kW);
  EXPECT_EQ(info.height, kH);
  EXPECT_EQ(out.width, kW);
  EXPECT_EQ(out.height, kH);
  // A row has 24 bytes, but the colours are packed three to a pixel: 6 pixels fill 18 bytes, and
  // the remaining 6 are not compared.
  EXPECT_EQ(out.rowBytes, 4 * kW);
  ASSERT_NE(out.planes[0], nullptr);
  for (SInt32 y = 0; y < kH; ++y)
    for (SInt32 x = 0; x < kW; ++x)
      for (int c = 0; c < 3; ++c)
        ASSERT_EQ(UInt8(out.planes[0][y * out.rowBytes + 3 * x + c]), FakeInput::Pixel(x, y, c)) << x << "," << y;
  Release(list);
}

TEST_F(SharedBufferTest, MemoryToDisplayGivesPadAndRGBWithProgress) {
  Settings s(8, 3);
  BufferListRef list = Fill(s);
  TestSequence display(Table({{"mim "}, {"dom ", "imag", 1, 4, -1, 1, 0, 0x80000000u}}));
  ImageInfo info{};
  IMAGEBUF out{};
  RecordingProgress progress;
  SSEQDoStruct d{kPassFlags, list, s.uisb, s.uipb, 0, 2, 0, nullptr, &progress, &info, nullptr, &out};
  ASSERT_EQ(display.doSequence(&d), 1);
  EXPECT_EQ(out.depth, 24);
  EXPECT_EQ(out.format, kIBFormat0rgb);
  EXPECT_EQ(progress.total, UInt32(kH));
  EXPECT_EQ(progress.done, UInt32(kH));
  for (SInt32 y = 0; y < kH; ++y)
    for (SInt32 x = 0; x < kW; ++x) {
      // The pad byte comes first: pixel 2 of a row starts at byte 8, where 0 is expected, and its
      // red, green and blue are bytes 9 to 11.
      const auto* px = reinterpret_cast<UInt8*>(out.planes[0]) + y * out.rowBytes + 4 * x;
      ASSERT_EQ(px[0], 0);
      for (int c = 0; c < 3; ++c) ASSERT_EQ(px[1 + c], FakeInput::Pixel(x, y, c)) << x << "," << y;
    }
  Release(list);
}

// A preview-file table that keeps what is written.
struct WrittenFile {
  // The lambdas in the file table capture nothing, so they reach what they record through this one
  // object. It outlives a test, so a test must empty it before use.
  static WrittenFile& Get() {
    static WrittenFile f;
    return f;
  }
  std::vector<std::string> calls;
  std::vector<UInt8> bytes;
  IMAGEBUF image{};
};

PreviewFiles RecordingFiles() {
  PreviewFiles t = NoPreviews();
  t.SJFMOpenPreviewFSSp = [](UInt32, FSSpec*, SInt16, SInt16, SInt16) -> SInt16 { return -43; };
  t.SJFMWriteImageInfo = [](const FSSpec*, IMAGEBUF* image, PREVIEWIMAGE*, Handle) -> SInt16 {
    WrittenFile::Get().calls.push_back("info");
    WrittenFile::Get().image = *image;
    return 0;
  };
  t.SJFMWriteImageStart = [](const FSSpec*, IMAGEBUF*, PREVIEWIMAGE*, Handle) -> SInt16 {
    WrittenFile::Get().calls.push_back("start");
    return 0;
  };
  // The rectangle counts image rows, but the plane starts at the strip's first row, so y runs from
  // 0. Only 3 * width bytes of a row are kept, which leaves out the padding.
  t.SJFMWriteImageContinue = [](Ptr plane, const Rect* rect, IMAGEBUF* image, Handle) -> SInt16 {
    WrittenFile::Get().calls.push_back("rows " + std::to_string(rect->top) + "-" + std::to_string(rect->bottom));
    for (SInt32 y = 0; y < rect->bottom - rect->top; ++y)
      for (SInt32 x = 0; x < 3 * image->width; ++x) WrittenFile::Get().bytes.push_back(UInt8(plane[y * image->rowBytes + x]));
    return 0;
  };
  t.SJFMWriteImageFinish = [](Handle) -> SInt16 {
    WrittenFile::Get().calls.push_back("finish");
    return 0;
  };
  t.SJFMWritePreviewHeader = [](const FSSpec*, const IMAGEBUF*, const PREVIEWIMAGE*) -> SInt16 {
    WrittenFile::Get().calls.push_back("header");
    return 0;
  };
  return t;
}

// The file output takes its geometry from an image-information pass (it
// stops buffer information): the rows of a memory image produced upstream.
TEST_F(ScanSequenceTest, MemoryRowsToFileAreWrittenInOrder) {
  Settings s(8, 3);
  // A row of 6 pixels needs 18 bytes but is stored in 20. A writer that ignored rowBytes would be
  // 2 bytes off from the second row on; the file must hold 72 bytes, not 80.
  FakeInput::Size() = ImageInfo{6, 4, 20};
  WrittenFile::Get() = WrittenFile{};
  const PreviewFiles files = RecordingFiles();
  // Passes the address of a local, so the table has to be withdrawn with the null call below
  // before the test ends.
  SetPreviewFiles(&files);
  TestSequence writer(Table({{"fkin"}, {"fom ", "b", 1}}));
  BufferListRef list = writer.allocation(4096, 0, 0);
  ImageInfo info{6, 4, 0};
  EXPECT_EQ(writer.doSequence(kSeqInit | kSeqAssignBuffers | kSeqParameters | kSeqImageInfo | kSeqRun | kSeqTerm,
                              list, s.uisb, s.uipb, 0, nullptr, &info, nullptr, nullptr),
            1);
  writer.deallocation(list);
  SetPreviewFiles(nullptr);
  EXPECT_EQ(WrittenFile::Get().calls, (std::vector<std::string>{"info", "start", "rows 0-4", "finish", "header"}));
  EXPECT_EQ(WrittenFile::Get().image.width, 6);
  EXPECT_EQ(WrittenFile::Get().image.height, 4);
  ASSERT_EQ(WrittenFile::Get().bytes.size(), size_t(3 * 6 * 4));
  for (SInt32 y = 0; y < 4; ++y)
    for (SInt32 x = 0; x < 6; ++x)
      for (int c = 0; c < 3; ++c) ASSERT_EQ(WrittenFile::Get().bytes[size_t((y * 6 + x) * 3 + c)], FakeInput::Pixel(x, y, c));
}

TEST_F(SharedBufferTest, BufferInformationWithoutARecordedImageIsRefused) {
  Settings s(8, 3);
  TestSequence reader(Table({{"mim "}, {"mom ", "imag", 1, 4, -1, 1}}));
  BufferListRef list = reader.allocation(4096, 0, 0);
  // The fixed buffer is set up, but no sequence has written to it, so no layout is recorded and
  // the kSeqBufferInfo stage has nothing to report.
  ASSERT_EQ(SQUTILSetUpBuffers(reader.table(), 8), 0);
  ImageInfo info{};
  SSEQDoStruct d{kPassFlags, list, s.uisb, s.uipb, 0, 1, 0, nullptr, nullptr, &info, nullptr, nullptr};
  EXPECT_EQ(reader.doSequence(&d), kSSEQNotSupportedErr);
  SQUTILUnsetUpBuffers(reader.table());
  reader.deallocation(list);
}

// ---- Tables from resources --------------------------------------------------------

std::string StoredTable(SInt32 count, std::initializer_list<const char*> modules) {
  // Builds the stored, big-endian form: a 4-byte count, then 32 bytes a module. The count is
  // written as given, not derived from the list, so a test can make them disagree: two modules
  // give 68 bytes, while a count of 3 would need 100.
  std::string bytes(4, '\0');
  be::Put32(bytes.data(), UInt32(count));
  for (const char* m : modules) {
    std::string e(32, '\0');
    std::memcpy(e.data(), m, 4);
    be::Put32(e.data() + 4, 0x80000000u);
    std::memcpy(e.data() + 12, std::strcmp(m, "mim ") == 0 ? "none" : "b   ", 4);
    be::Put16(e.data() + 22, std::strcmp(m, "mim ") == 0 ? 0 : 1);
    bytes += e;
  }
  return bytes;
}

TEST_F(ScanSequenceTest, TablesAreLoadedDetachedAndConvertedOnlyWhenWhole) {
  const std::string path = root_.Join("tables.rsrc");
  ASSERT_EQ(testsupport::WriteResourceFile(path, {{kNativeSequenceType, 200, "", StoredTable(2, {"mim ", "mom "})},
                                                  {kNativeSequenceType, 201, "", StoredTable(3, {"mim ", "mom "})},
                                                  {kLCHSequenceType, 202, "", StoredTable(2, {"mim ", "dom "})}}),
            noErr);
  const SInt16 file = TBOpenResFilePath(path.c_str(), fsRdPerm);
  ASSERT_NE(file, -1);
  ModuleTableHdl table = SSEQ::getSequence(200);
  ASSERT_NE(table, nullptr);
  // With the resource bit clear the handle is detached from the file, so closing the file does not
  // take it away and disposeSequence can free it.
  EXPECT_EQ(HGetState(reinterpret_cast<Handle>(table)) & kHandleIsResourceMask, 0);
  EXPECT_EQ((*table)->count, 2);
  EXPECT_EQ((*table)->entries[1].moduleType, kMemOutModuleType);
  EXPECT_EQ((*table)->entries[1].share, 1);
  // The count claims 3 entries and the block holds 2, so the whole table is refused instead of
  // being cut to what is there.
  EXPECT_EQ(SSEQ::getSequence(201), nullptr);
  EXPECT_EQ(SSEQ::getSequence(FourCC("ssqX"), 200), nullptr);
  ModuleTableHdl lch = SSEQ::getLCHSequence(202);
  ASSERT_NE(lch, nullptr);
  EXPECT_EQ((*lch)->entries[1].moduleType, kDispOutModuleType);
  SSEQ::disposeSequence(table);
  SSEQ::disposeSequence(lch);
  CloseResFile(file);
}

}  // namespace

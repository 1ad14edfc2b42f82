// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixtures.h"

#include <gtest/gtest.h>

using namespace pipelinetest;

namespace {

// Fixture that pushes the fake 5 by 6 image through short module chains and compares what comes
// out with the input pixels. Run prepares a sequence, lets the test install callbacks, then runs
// it and returns a copy of each output strip. ExpectImage checks those copies and frees them, so
// each result of Run is meant to go to it once.
class ModuleBasesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log and the fake input are shared between tests, so each test starts from known values.
    Log().clear();
    FakeInput::Size() = ImageInfo{5, 6, 16};
    FakeInput::RowsPerStrip() = 1 << 30;
  }
  // Runs the table over a 24-bit job in `strips` strips; the output strips.
  std::vector<IMAGEBUF> Run(std::initializer_list<Entry> entries, SInt16 strips, SInt16* result,
                            std::function<void(SSEQ&)> before = nullptr) {
    ModuleTableHdl table = MakeTable(entries);
    Settings s(8, 3);
    std::vector<IMAGEBUF> out;
    {
      // The sequence lives in an inner block so that it is gone before its module table is
      // disposed below.
      TestSequence seq(table);
      BufferListRef list = seq.allocation(4096, 0, 0);
      ImageInfo info{5, 6, 0};
      *result = seq.doSequence(kSeqInit | kSeqAssignBuffers | kSeqParameters | kSeqImageInfo, list, s.uisb, s.uipb,
                               0, nullptr, &info, nullptr, nullptr);
      // The hook comes after preparation, when the modules exist, and before the run, so a
      // callback set here sees the first strip.
      if (before) before(seq);
      IMAGEBUF strip{};
      SSEQDoStruct d{kSeqRun | kSeqTerm, list, s.uisb, s.uipb, 0, strips, reinterpret_cast<long>(&out),
                     [](long refCon, const LONGRECT*, const LONGRECT* rows, IMAGEBUF* image) {
                       auto* v = reinterpret_cast<std::vector<IMAGEBUF>*>(refCon);
                       // Keep a copy of the rows: the buffer is reused.
                       IMAGEBUF copy = *image;
                       // Whole rows are copied, padding included, so the strip's rowBytes stays
                       // valid for the copy. The block belongs to the returned entry until
                       // ExpectImage disposes it.
                       copy.planes[0] = NewPtr(Size(image->rowBytes) * (rows->bottom - rows->top));
                       std::memcpy(copy.planes[0], image->planes[0], Size(image->rowBytes) * (rows->bottom - rows->top));
                       copy.height = rows->bottom - rows->top;
                       // The handle field is borrowed to carry the strip's top row as a plain
                       // number. ExpectImage casts it back; it must not be used or disposed as a
                       // handle.
                       copy.planeHandles[0] = reinterpret_cast<Handle>(std::intptr_t(rows->top));
                       v->push_back(copy);
                     },
                     nullptr, &info, nullptr, &strip};
      if (*result == 1) *result = seq.doSequence(&d);
      seq.deallocation(list);
    }
    DisposeHandle(reinterpret_cast<Handle>(table));
    return out;
  }
  static void ExpectImage(std::vector<IMAGEBUF>& strips) {
    SInt32 rows = 0;
    for (IMAGEBUF& s : strips) {
      // Row y of a strip is row top + y of the image, so a strip delivered with the wrong position
      // fails even if its pixels are intact.
      const SInt32 top = SInt32(reinterpret_cast<std::intptr_t>(s.planeHandles[0]));
      for (SInt32 y = 0; y < s.height; ++y)
        for (SInt32 x = 0; x < s.width; ++x)
          for (int c = 0; c < 3; ++c)
            ASSERT_EQ(UInt8(s.planes[0][y * s.rowBytes + 3 * x + c]), FakeInput::Pixel(x, top + y, c));
      rows += s.height;
      DisposePtr(s.planes[0]);
    }
    // The strips together must cover all six rows, since the loop alone would accept a missing
    // strip.
    EXPECT_EQ(rows, 6);
  }
};

TEST_F(ModuleBasesTest, ATransferModuleCopiesStripsWhetherEnabledOrNot) {
  for (UInt32 flags : {0x80000000u, 0u}) {
    // The second pass would otherwise still count the "process" entries of the first.
    Log().clear();
    SInt16 result = 0;
    auto strips = Run({{"fkin"}, {"fkxf", "a", 1, 0, 0, 0, 0, flags}, {"mom ", "b", 1}}, 3, &result);
    EXPECT_EQ(result, 1);
    ASSERT_EQ(strips.size(), 3u);
    ExpectImage(strips);
    // An enabled module processes each of the three strips; a disabled one is not called at all,
    // yet the pixels still have to arrive.
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "process"), flags ? 3 : 0);
  }
}

TEST_F(ModuleBasesTest, AnImageDataModuleHandsEveryStripToItsCallback) {
  static int calls = 0;
  // The counter is static because the callback cannot capture it, so it is cleared before use.
  calls = 0;
  SInt16 result = 0;
  auto strips = Run({{"fkin"}, {"idat", "b"}, {"mom ", "b", 1}}, 2, &result, [](SSEQ& seq) {
    auto callback = [](long value, LONGRECT, LONGRECT rows, IMAGEBUF image) -> SInt16 {
      calls += int(value) * (rows.bottom - rows.top);
      EXPECT_EQ(image.width, 5);
      return 1;
    };
    // The cast first turns the lambda into a function pointer of the callback type, which can then
    // travel as an integer. The 10 is handed back as value on each call.
    EXPECT_EQ(seq.setModule(nullptr, kImageDataModuleType, kObjCallBacks, 0, 0,
                            reinterpret_cast<std::intptr_t>(static_cast<ImageDataCallback>(callback)), 10),
              1);
  });
  EXPECT_EQ(result, 1);
  // Each strip adds 10 times its rows, so six rows give 60 however the image is divided.
  EXPECT_EQ(calls, 60);
  ExpectImage(strips);
}

TEST_F(ModuleBasesTest, WithoutACallbackTheImageDataModuleLeavesTheResultToOthers) {
  SInt16 result = 0;
  // No hook is passed, so the module has no callback; the run must still succeed and the image
  // arrive unchanged.
  auto strips = Run({{"fkin"}, {"idat", "b"}, {"mom ", "b", 1}}, 1, &result);
  EXPECT_EQ(result, 1);
  ExpectImage(strips);
}

TEST_F(ModuleBasesTest, AnInfoModuleTakesNoPartInBufferNegotiation) {
  ModuleTableHdl table = MakeTable({{"fkin"}, {"idat", "b"}, {"mom ", "b", 1}});
  {
    TestSequence seq(table);
    // The stages are driven by hand from here in the order they depend on: requirements,
    // allocation, assignment, then locking.
    ASSERT_EQ(seq.init(), 1);
    BaseModule* info = reinterpret_cast<ModuleNode*>(*DLGetNextNode(DLGetFirst(seq.moduleList()), 1))->module;
    BufferReq req{0, 0, 0};
    EXPECT_EQ(seq.bufferRequirements(&req), 1);
    EXPECT_EQ(req.minimumSize, BaseModule::kMinimumUnit);
    BufferListRef list = seq.allocation(4096, 0, 0);
    EXPECT_EQ(seq.assignBuffers(list), 1);
    EXPECT_EQ(seq.lockBuffers(), 1);
    // The module has no description of its own here: it shares the one of the entry module, so
    // locking that buffer serves both.
    EXPECT_EQ(info->ownDesc(), seq.entryModule()->ownDesc());
    EXPECT_NE((*info->ownDesc())->lockedAddress, nullptr);  // the output module's lock
    seq.unlockBuffers();
    seq.deallocation(list);
  }
  DisposeHandle(reinterpret_cast<Handle>(table));
}

// Taps are found one by one from the output end: the identity query by type
// names the nearest, the next-identity query the one upstream of a given
// tap, and 0 past the last. An untyped query still sees past the taps.
TEST_F(ModuleBasesTest, IdentityQueriesWalkTheTapsFromTheOutputEnd) {
  // Counted from 0 at the input, the taps are modules 1, 3 and 4, with the transfer module at 2
  // and the output at 5.
  ModuleTableHdl table =
      MakeTable({{"fkin"}, {"idat", "b"}, {"fkxf", "b", 1}, {"idat", "c"}, {"idat", "c"}, {"mom ", "c", 1}});
  {
    TestSequence seq(table);
    ASSERT_EQ(seq.init(), 1);
    auto at = [&](int i) {
      return reinterpret_cast<ModuleNode*>(*DLGetNextNode(DLGetFirst(seq.moduleList()), SInt16(i)))->module;
    };
    BaseModule* found = nullptr;
    const auto answer = reinterpret_cast<std::intptr_t>(&found);
    ASSERT_EQ(seq.getModule(nullptr, kImageDataModuleType, kObjModuleID, 0, 0, 0, answer), 1);
    EXPECT_EQ(found, at(4));
    for (int expected : {3, 1}) {
      BaseModule* from = found;
      // Cleared before each query so that an answer left from the previous step cannot pass as a
      // new one.
      found = nullptr;
      ASSERT_EQ(seq.getModule(from, kImageDataModuleType, kObjNextModuleID, 0, 0, 0, answer), 1) << expected;
      EXPECT_EQ(found, at(expected));
    }
    BaseModule* last = found;
    found = nullptr;
    EXPECT_EQ(seq.getModule(last, kImageDataModuleType, kObjNextModuleID, 0, 0, 0, answer), 0);
    EXPECT_EQ(found, nullptr);

    // The query names no module type. Sent straight to tap 3, it must pass tap 4 as well and be
    // answered by the output module.
    SSEQPacket who{0, 0, nullptr, kActObject, kObjGet, kObjModuleID, 0, 0, 0, answer};
    EXPECT_EQ(at(3)->entry(&who), 1);  // as the transfer module asks its downstream neighbour
    EXPECT_EQ(found, at(5));
  }
  DisposeHandle(reinterpret_cast<Handle>(table));
}

}  // namespace

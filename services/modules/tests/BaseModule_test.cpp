// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixtures.h"

#include <gtest/gtest.h>

using namespace pipelinetest;

namespace {

// fkin -> fkxf -> fkxf -> mom
class BaseModuleTest : public ::testing::Test {
 protected:
  // The sequence must be initialised before a test sends packets or looks at descriptors, so a
  // failed init stops the test here.
  void SetUp() override {
    table_ = MakeTable({{"fkin"}, {"fkxf", "a", 1}, {"fkxf", "b", 1}, {"mom ", "c", 1}});
    seq_ = std::make_unique<TestSequence>(table_);
    ASSERT_EQ(seq_->init(), 1);
  }
  void TearDown() override {
    // The sequence was built from the table and has to go before it.
    seq_.reset();
    DisposeHandle(reinterpret_cast<Handle>(table_));
  }
  // Counts from 0 in table order: 0 is 'fkin', 1 and 2 are the two 'fkxf' modules and 3 is 'mom '.
  BaseModule* At(int i) {
    return reinterpret_cast<ModuleNode*>(*DLGetNextNode(DLGetFirst(seq_->moduleList()), SInt16(i)))->module;
  }
  // The packet is taken by value, so an answer written into the packet itself is lost on return.
  // Tests that need such an answer keep their own packet and call entry on it.
  SInt16 Send(SSEQPacket p, BaseModule* start = nullptr) { return (start ? start : seq_->entryModule())->entry(&p); }
  static SSEQPacket Object(SInt32 code, OSType type = 0, BaseModule* instance = nullptr, std::intptr_t data = 0,
                           std::intptr_t data2 = 0) {
    return SSEQPacket{1, type, instance, kActObject, kObjSet, code, 0, 0, data, data2};
  }
  ModuleTableHdl table_;
  std::unique_ptr<TestSequence> seq_;
};

TEST_F(BaseModuleTest, PacketsAreFilteredByTypeAndInstance) {
  SInt16 count = 0;
  const auto word = reinterpret_cast<std::intptr_t>(&count);
  EXPECT_EQ(Send(Object(kObjCountMe, 0, At(2), 0, word)), 1);
  EXPECT_EQ(count, 4);  // type 0: every module, whatever the instance
  count = 0;
  // A type without an instance matches both 'fkxf' modules; naming At(1) as well, as below,
  // narrows the count to one.
  EXPECT_EQ(Send(Object(kObjCountMe, FourCC("fkxf"), nullptr, 0, word)), 1);
  EXPECT_EQ(count, 2);
  count = 0;
  EXPECT_EQ(Send(Object(kObjCountMe, FourCC("fkxf"), At(1), 0, word)), 1);
  EXPECT_EQ(count, 1);
  count = 0;
  // With no module of the type, the result is 0 and the counter stays as it was.
  EXPECT_EQ(Send(Object(kObjCountMe, FourCC("zzzz"), nullptr, 0, word)), 0);
  EXPECT_EQ(count, 0);
}

TEST_F(BaseModuleTest, SubCodesWithoutHandlersPassUnhandled) {
  for (SInt32 code : {13, 14, 23, 40, 99}) EXPECT_EQ(Send(Object(code)), 0) << code;
}

TEST_F(BaseModuleTest, SmallRequestsAnswerAsTheirHandlersSay) {
  // The result is 0 although the flags are stored, so 0 from a packet does not prove that no
  // module acted on it.
  EXPECT_EQ(Send(Object(kObjNewInitFlags, FourCC("fkin"), nullptr, 0x1234)), 0);
  EXPECT_EQ(At(0)->initFlags(), 0x1234u);
  BaseModule* next = reinterpret_cast<BaseModule*>(1);
  SSEQPacket fromFirst = Object(kObjNextModuleID, 0, nullptr, 0, reinterpret_cast<std::intptr_t>(&next));
  EXPECT_EQ(Send(fromFirst, At(0)), 0);
  EXPECT_EQ(Send(Object(kObjGetModuleType)), 0);  // no place for the answer
  // The answer replaces data2 in the packet, so the packet is a named variable here; with data2
  // left at 0, as in the call above, the request is not answered.
  SSEQPacket type = Object(kObjGetModuleType, 0, nullptr, 0, 1);
  EXPECT_EQ(At(3)->entry(&type), 1);
  EXPECT_EQ(OSType(type.data2), FourCC("mom "));
  EXPECT_EQ(Send(Object(kObjEnable, FourCC("fkxf"))), 1);  // param1 0 disables the nearest one
  // Packets from the entry module reach At(2) before At(1). The first one handles the request and
  // ends its journey, so the other stays enabled.
  EXPECT_EQ(At(2)->stateFlags() & BaseModule::kEnabled, 0u);
  EXPECT_NE(At(1)->stateFlags() & BaseModule::kEnabled, 0u);
}

TEST_F(BaseModuleTest, ABypassMarksTheModuleAndResetUndoesIt) {
  BaseModule* transfer = At(2);
  // The descriptor is noted before the bypass replaces it, so that the reset can be checked to
  // bring back the very same one.
  const XactionDescHdl own = transfer->ownDesc();
  EXPECT_EQ(Send(Object(kObjBypassBuffer, 0, transfer)), 1);
  EXPECT_NE(transfer->stateFlags() & BaseModule::kBypassed, 0u);
  // A bypassed module gives up its own descriptor for the one downstream of it, and its upstream
  // neighbour then sees that one too, so the buffer between them drops out of the chain.
  EXPECT_EQ(transfer->ownDesc(), transfer->downstreamDesc());
  EXPECT_EQ(At(1)->downstreamDesc(), transfer->downstreamDesc());
  SSEQPacket reset{1, 0, nullptr, kActReset, kObjSet, 0, 0, 0, 0, 0};
  EXPECT_EQ(Send(reset), 1);
  EXPECT_EQ(transfer->stateFlags() & BaseModule::kBypassed, 0u);
  EXPECT_EQ(transfer->ownDesc(), own);
  EXPECT_EQ(At(1)->downstreamDesc(), own);
}

// Rows kept from one strip and put back in front of the next.
class Carrier : public FakeTransfer {
 public:
  using FakeTransfer::FakeTransfer;
  // Saves the rows and takes the height that comes back as the carried count. It has to run before
  // putBack, which has no other source for the rows.
  SInt16 keep(IMAGEBUF* strip, LONGRECT rows) {
    long w = 0, h = 0;
    const SInt16 r = writeSaveLines(&rows, &fCarriedIn, &w, &h, strip);
    fCarriedInCount = h;
    return r;
  }
  // The image for readInSavedLines goes in through the module's own descriptor, and the changed
  // image is copied back to the caller from there. The address of the first row comes back in
  // rows.
  SInt16 putBack(IMAGEBUF* next, UInt8** rows) {
    (*ownDesc())->image = *next;
    const SInt16 r = readInSavedLines(rows);
    *next = (*ownDesc())->image;
    return r;
  }
};

TEST(CarriedRowsTest, TheLastRowsOfAStripComeBackInFrontOfTheNext) {
  ModuleDesc entry{FourCC("fkxf"), 0x80000000u, {}, FourCC("a   "), 0, 0, 0, 1, 0, 0};
  Carrier carrier(&entry, nullptr);
  std::vector<UInt8> buffer(8 * 10);
  // Six rows of 8 bytes are numbered 0 to 47, so the kept rows 4 and 5 hold 32 to 47.
  for (size_t i = 0; i < 8 * 6; ++i) buffer[i] = UInt8(i);
  IMAGEBUF strip{};
  SetImageBuf(&strip, 8, 0, 8, 8, 6, buffer.data(), nullptr, nullptr);
  ASSERT_EQ(carrier.keep(&strip, LONGRECT{0, 4, 8, 6}), 1);
  // The next strip starts two rows into the buffer.
  std::vector<UInt8> expected(buffer.begin() + 32, buffer.begin() + 48);
  // Clearing the buffer makes sure that the expected bytes can come from the saved copy alone.
  std::fill(buffer.begin(), buffer.end(), 0);
  IMAGEBUF next{};
  SetImageBuf(&next, 8, 0, 8, 8, 4, buffer.data() + 16, nullptr, nullptr);
  UInt8* rows = nullptr;
  ASSERT_EQ(carrier.putBack(&next, &rows), 1);
  // The strip begins at byte 16 and two rows of 8 bytes go in front of it, so the first row lands
  // at byte 0. Without that room ahead of the strip the rows would be written outside the buffer.
  EXPECT_EQ(rows, buffer.data());
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), buffer.begin()));
  // Top equals bottom, so there is nothing to keep; the result is 0, not an error.
  LONGRECT empty{0, 2, 8, 2};
  EXPECT_EQ(carrier.keep(&strip, empty), 0);
}

// A 48-bit letter page at 4800 dpi takes about 12.9 GB: the estimate that
// sizes buffers is 64-bit.
TEST(ChannelSizeTest, ALargePageIsEstimatedWithoutWrapping) {
  Settings s(16, 3);
  s.uisb->set32(uisb::kResolution, 4800);
  // Output sizes count 144000 units to the inch: 8.5 inches at 4800 dpi make 40800 pixels and 11
  // inches make 52800.
  s.uisb->setS32(uisb::kOutputWidth, 8 * 144000 + 72000);  // 8.5 inches
  s.uisb->setS32(uisb::kOutputHeight, 11 * 144000);
  // At 6 bytes a pixel a row takes 244800 bytes, and 52800 rows make 12925440000. The turned page
  // comes to the same here, because neither row length needs padding.
  const Size upright = IP2_Pixels2Bytes(48, 1, kRowBytesRequest4, 40800) * 52800;
  const Size turned = IP2_Pixels2Bytes(48, 1, kRowBytesRequest4, 52800) * 40800;
  EXPECT_EQ(BaseModule::doEstimateChannelSize(s.uisb, s.uipb), std::max(upright, turned));
  EXPECT_GT(BaseModule::doEstimateChannelSize(s.uisb, s.uipb), Size(12) << 30);
  EXPECT_EQ(BaseModule::doEstimateChannelSize(nullptr, s.uipb), 0);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModuleFixtures.h"

#include <servicore/PixelModules.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <pixelmill/Invert.h>
#include <pixelmill/Mirror.h>
#include <pixelmill/Saturation.h>

namespace pixelmodules_test {

using namespace moduletest;

// `set` puts the value into the settings for the module, and `reference` changes the image in
// place and returns 1 on success. Both get the same setting, so the two sides cannot drift apart.
struct Case {
  const char* name;
  const char* module;
  std::function<void(Settings&, SInt16)> set;
  std::function<SInt32(Image&, SInt16)> reference;  // the wrapped function on the whole image
  SInt16 setting;
};

// Only the saturation reference reads its second argument; the other two operations take no
// amount. Module codes have four characters, hence the blank in "sat ".
const Case kCases[] = {
    {"Invert", "invt", [](Settings& s, SInt16 v) { s.uipb->setS16(uipb::kInvertSetting, v); },
     [](Image& im, SInt16) { return IPNotBWImage(&im.buf, nullptr); }, 1},
    {"Mirror", "mirr", [](Settings& s, SInt16 v) { s.uisb->setS16(uisb::kMirror, v); },
     [](Image& im, SInt16) { return IPMirror(&im.buf, nullptr); }, 1},
    {"Saturation", "sat ", [](Settings& s, SInt16 v) { s.uisb->setS16(uisb::kSaturation, v); },
     [](Image& im, SInt16 v) { return IPApplySat(&im.buf, &im.buf, nullptr, nullptr, v); }, 60},
};

class PixelModulesTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    Log().clear();
    // Seven 24-bit pixels fill 21 bytes, which is not a multiple of four, so a row can end in
    // padding. Nine rows divide into three strips of three.
    FakeInput::Size() = ImageInfo{7, 9, 0};
    FakeInput::RowsPerStrip() = 1 << 30;
  }
};

TEST_P(PixelModulesTest, StripsMatchTheFunctionOnTheWholeImage) {
  const Case& c = GetParam();
  for (const char* buffer : {"b", "a"}) {  // own buffer (copy first), then shared with the output (in place)
    SInt16 result = 0;
    Image got = RunModule({{"fkin"}, {c.module, "a", 1}, {"mom ", buffer, 1}}, 3, &result,
                          [&](Settings& s) { c.set(s, c.setting); });
    ASSERT_EQ(result, 1) << buffer;
    // The expected image takes its layout from the output but its pixels from the input pattern,
    // and the reference then works on it in place.
    Image want = SourceImage(got.buf, 7, 9);
    ASSERT_EQ(c.reference(want, c.setting), 1);
    ExpectSamePixels(got, want);
  }
}

// The output has a buffer of its own here, so a module that is switched off must still copy its
// strips; leaving them alone would not deliver the input.
TEST_P(PixelModulesTest, ASettingOfZeroCopiesTheStripsUnchanged) {
  const Case& c = GetParam();
  SInt16 result = 0;
  Image got = RunModule({{"fkin"}, {c.module, "a", 1}, {"mom ", "b", 1}}, 2, &result,
                        [&](Settings& s) { c.set(s, 0); });
  ASSERT_EQ(result, 1);
  ExpectSamePixels(got, SourceImage(got.buf, 7, 9));
}

TEST_P(PixelModulesTest, TheModuleIsMadeByTheFactoryWithItsWeight) {
  const Case& c = GetParam();
  ModuleTableHdl table = MakeTable({{"fkin"}, {c.module, "a", 1}, {"mom ", "b", 1}});
  {
    TestSequence seq(table);
    // One step from the first node leads past the fake input to the module under test. The list
    // belongs to the sequence, so the module is examined inside this scope.
    BaseModule* m = reinterpret_cast<ModuleNode*>(*DLGetNextNode(DLGetFirst(seq.moduleList()), 1))->module;
    ASSERT_NE(dynamic_cast<SettingModule*>(m), nullptr);
    EXPECT_EQ(m->weight(), std::string(c.module) == "sat " ? 5u : 2u);
    EXPECT_EQ(m->bufferUse(), BaseModule::kInPlace);
  }
  // The sequence is gone by now, so nothing still uses the table.
  DisposeHandle(reinterpret_cast<Handle>(table));
}

INSTANTIATE_TEST_SUITE_P(Modules, PixelModulesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// Each operation is its own inverse, so a chain of two equal modules must return the input. This
// also shows that two instances of one type work side by side, each with its own input buffer.
TEST(PixelModulesTwiceTest, MirroringOrInvertingTwiceGivesTheImageBack) {
  FakeInput::Size() = ImageInfo{7, 9, 0};
  for (const char* module : {"invt", "mirr"}) {
    SInt16 result = 0;
    // Both settings are switched on for either chain, which lets one function serve both; each
    // chain holds modules of one type only.
    Image got = RunModule({{"fkin"}, {module, "a", 1}, {module, "b", 1}, {"mom ", "c", 1}}, 2, &result, [](Settings& s) {
      s.uipb->setS16(uipb::kInvertSetting, 1);
      s.uisb->setS16(uisb::kMirror, 1);
    });
    ASSERT_EQ(result, 1) << module;
    ExpectSamePixels(got, SourceImage(got.buf, 7, 9));
  }
}

// An input whose strips come in a layout the copy refuses.
class UncopyableInput : public FakeInput {
 public:
  using FakeInput::FakeInput;
  void prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) override {
    FakeInput::prepareEntry(p, pre, forward, post);
    // Strips are made on the continue packet, so only that handler is replaced and the set-up runs
    // as with the plain fake input.
    if (p->action == kActContinue) *pre = AsPre(&UncopyableInput::produceUncopyable);
  }
  SSEQPacket* produceUncopyable(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
    // The strip is produced first and its depth changed afterwards, since produce works with the
    // normal layout. The packet it returns is passed on, so the sequence goes on as usual and only
    // the copy meets the odd depth.
    SSEQPacket* next = produce(p, spare, result);
    out()->image.depth = 5;
    return next;
  }
};

// Its buffers hold one pattern from the start, so a strip a failed copy
// leaves stale reads the same in every run, whatever the heap held before.
class UncopyableSequence : public SequenceWith<UncopyableInput, FourCC("fkin")> {
 public:
  using SequenceWith::SequenceWith;
  BufferListRef allocation(long size, long minimum) override {
    // The buffers exist only after the base has allocated them, and they are filled before any
    // packet is sent. The types are the two named in the test's table; one without a description
    // or memory is skipped.
    BufferListRef list = SequenceWith::allocation(size, minimum);
    for (const char* type : {"a", "b"})
      if (BUFMBDNode* d = BUFMGetDescription(BUFMGetBufferHandle(list, Code(type))); d && d->memory)
        std::memset(*d->memory, 0x5A, std::size_t(GetHandleSize(d->memory)));
    return list;
  }
};

// A failed copy leaves the downstream strip stale: the invert module leaves
// it as the switched-off module does instead of inverting stale rows.
TEST(PixelModulesFailureTest, TheInvertModuleStopsOnAFailedCopy) {
  FakeInput::Size() = ImageInfo{7, 9, 0};
  std::vector<UInt8> outputs[2];
  // The setting doubles as the index: outputs[0] is from the switched-off module, outputs[1] from
  // the inverting one.
  for (SInt16 invert : {0, 1}) {
    SInt16 result = 0;
    Image got = RunModule<UncopyableSequence>({{"fkin"}, {"invt", "a", 1}, {"mom ", "b", 1}}, 1, &result,
                                              [&](Settings& s) { s.uipb->setS16(uipb::kInvertSetting, invert); });
    outputs[invert] = got.bytes;
  }
  // Two empty outputs would compare equal, so the first must hold bytes for the comparison to mean
  // anything.
  ASSERT_FALSE(outputs[0].empty());
  // Had the module gone on after the failed copy, stale bytes of 0x5A would have been inverted to
  // 0xA5 and the two outputs would differ.
  EXPECT_EQ(outputs[1], outputs[0]);
}

}  // namespace pixelmodules_test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModuleFixtures.h"

#include <servicore/DelayModule.h>
#include <servicore/UISB.h>

#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>

#include <toolbox/Endian.h>
#include <toolbox/Resources.h>
#include <toolbox/Time.h>

namespace delaymodule_test {

using namespace moduletest;

// The pacing record: on, (unread), lines divisor, lowest paced resolution,
// lines factor. Ticks per line = v4 x 6000 / (v2 x v3).
std::string Pacing(SInt16 on, SInt16 divisor, SInt16 lowest, SInt16 factor) {
  std::string bytes(10, '\0');
  const SInt16 values[5] = {on, 0, divisor, lowest, factor};
  for (int i = 0; i < 5; ++i) be::Put16(&bytes[std::size_t(i) * 2], UInt16(values[i]));
  return bytes;
}

class DelayModuleTest : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    Log().clear();
    FakeInput::Size() = ImageInfo{7, 9, 0};
    FakeInput::RowsPerStrip() = 1 << 30;
    TBClockSetManual(true);
  }
  void TearDown() override {
    if (file_ != -1) CloseResFile(file_);
    TBClockSetManual(false);
  }
  void UsePacing(const std::string& record) {
    const std::string path = root_.Join("pacing" + std::to_string(++files_) + ".rsrc");
    ASSERT_EQ(testsupport::WriteResourceFile(path, {{FourCC("GSdt"), 128, "", record}}), noErr);
    file_ = TBOpenResFilePath(path.c_str(), fsRdPerm);
    ASSERT_NE(file_, -1);
  }
  // Runs fake input -> delay -> memory output at `dpi`; the ticks it took.
  UInt32 Run(UInt32 dpi, SInt16 strips, SInt16* result) {
    const UInt32 before = TickCount();
    Image got = RunModule({{"fkin"}, {"dlay", "a", 1}, {"mom ", "b", 1}}, strips, result,
                          [&](Settings& s) { s.uisb->set32(uisb::kResolution, dpi); }, 8, 2);
    if (*result == 1) ExpectSamePixels(got, SourceImage(got.buf, 7, 9));
    return TickCount() - before;
  }
  SInt16 file_ = -1;
  int files_ = 0;
};

// 10 x 6000 / (100 x 100) = 6 ticks a line: nine lines are not handed on
// before 54 ticks have passed; the first request is cut to half the image.
TEST_F(DelayModuleTest, APacedSequenceWaitsForTheTimePerLine) {
  UsePacing(Pacing(1, 100, 100, 10));
  SInt16 result = 0;
  const UInt32 ticks = Run(300, 1, &result);
  ASSERT_EQ(result, 1);
  EXPECT_GE(ticks, 54u);
  EXPECT_LT(ticks, 54u + 10u);
  ASSERT_FALSE(Log().empty());
  EXPECT_NE(std::find(Log().begin(), Log().end(), "rows 0-4"), Log().end());
}

// Below the paced resolution, with pacing off, without the record or with a
// divisor of 0 the strips pass at once.
TEST_F(DelayModuleTest, UnpacedRunsDoNotWait) {
  struct Case {
    const char* name;
    std::string record;  // empty: no record
    UInt32 dpi;
  } cases[] = {{"below the resolution", Pacing(1, 100, 400, 10), 300},
               {"switched off", Pacing(0, 100, 100, 10), 300},
               {"divisor of 0", Pacing(1, 0, 100, 10), 300},
               {"lowest resolution 0", Pacing(1, 100, 0, 10), 300},
               {"no record", "", 300}};
  for (const Case& c : cases) {
    if (!c.record.empty()) UsePacing(c.record);
    SInt16 result = 0;
    EXPECT_EQ(Run(c.dpi, 2, &result), 0u) << c.name;
    EXPECT_EQ(result, 1) << c.name;
    if (file_ != -1) CloseResFile(file_);
    file_ = -1;
  }
}

// Strips that arrive later than the target time are not held back.
TEST_F(DelayModuleTest, LateStripsAreNotHeldBack) {
  UsePacing(Pacing(1, 100, 100, 10));
  SInt16 result = 0;
  FakeInput::RowsPerStrip() = 1 << 30;
  const UInt32 before = TickCount();
  ModuleTableHdl table = MakeTable({{"fkin"}, {"dlay", "a", 1}, {"mom ", "b", 1}});
  Settings s(8, 2);
  s.uisb->set32(uisb::kResolution, 300);
  {
    TestSequence seq(table);
    BufferListRef list = seq.allocation(1 << 16, 0, 0);
    ImageInfo info{7, 9, 0};
    result = seq.doSequence(kSeqInit | kSeqAssignBuffers | kSeqParameters | kSeqImageInfo, list, s.uisb, s.uipb, 0,
                            nullptr, &info, nullptr, nullptr);
    ASSERT_EQ(result, 1);
    TBClockAdvanceTicks(1000);  // set-up took longer than the whole image may
    const UInt32 started = TickCount();
    IMAGEBUF strip{};
    result = seq.doSequence(kSeqRun | kSeqTerm, list, s.uisb, s.uipb, 0, nullptr, &info, nullptr, &strip);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(TickCount(), started);
    seq.deallocation(list);
  }
  DisposeHandle(reinterpret_cast<Handle>(table));
  EXPECT_GE(TickCount() - before, 1000u);
}

}  // namespace delaymodule_test

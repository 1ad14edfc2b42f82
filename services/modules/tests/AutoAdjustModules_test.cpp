// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModuleFixtures.h"

#include <servicore/AutoAdjustModules.h>

#include <map>

namespace autoadjustmodules_test {

using namespace moduletest;

// What one installed callback saw: the strips it was handed, by reference value.
struct Seen {
  std::vector<LONGRECT> strips;
  std::vector<LONGRECT> starts;
};
// The map is a function-local static because Record is a plain function that cannot carry state,
// so the callback and the tests meet here. SetUp clears it, or strips of one test would count in
// the next.
std::map<long, Seen>& Calls() {
  static std::map<long, Seen> calls;
  return calls;
}
// The refCon given to setModule picks the map entry, which keeps the calls of two taps apart. The
// 0 it returns lets the run go on to a result of 1.
SInt16 Record(long refCon, LONGRECT start, LONGRECT rows, IMAGEBUF) {
  Calls()[refCon].strips.push_back(rows);
  Calls()[refCon].starts.push_back(start);
  return 0;
}

class AutoAdjustModulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log().clear();
    Calls().clear();
    FakeInput::Size() = ImageInfo{5, 9, 0};
    // This is far more than the 9 rows of the picture, so the fake input sets no strip limit of
    // its own.
    FakeInput::RowsPerStrip() = 1 << 30;
  }
};

TEST_F(AutoAdjustModulesTest, EachTapCallsItsOwnCallbackOncePerStripAndPassesThePixels) {
  SInt16 result = 0;
  Image got = RunModule<TestSequence>(
      {{"fkin"}, {"alcc", "a", 1}, {"ashm", "a", 1}, {"algd", "a", 1}, {"ancc", "a", 1}, {"mom ", "a", 1}}, 3,
      &result, [](Settings&) {}, 8, 3, [](TestSequence& seq) {
        ASSERT_EQ(1, seq.setModule(nullptr, kAutoLCHColorCastModuleType, kObjCallBacks, 0, 0,
                                   reinterpret_cast<std::intptr_t>(&Record), 11));
        ASSERT_EQ(1, seq.setModule(nullptr, kAutoSHMidtoneModuleType, kObjCallBacks, 0, 0,
                                   reinterpret_cast<std::intptr_t>(&Record), 22));
      });
  ASSERT_EQ(result, 1);
  ExpectSamePixels(got, SourceImage(got.buf, 5, 9));
  // The count is checked before the loop, because operator[] below would add an entry for a
  // reference value that was not called.
  ASSERT_EQ(Calls().size(), 2u);  // 'algd' and the unarmed 'ancc' call nothing
  for (long ref : {11L, 22L}) {
    const Seen& seen = Calls()[ref];
    ASSERT_EQ(seen.strips.size(), 3u) << ref;
    SInt32 next = 0;
    for (std::size_t i = 0; i < seen.strips.size(); ++i) {
      // Each strip must begin where the one before ended, from row 0 to row 9, so a gap, an
      // overlap or a repeated strip fails here.
      EXPECT_EQ(seen.strips[i].top, next) << ref;
      next = seen.strips[i].bottom;
      // The start rectangle spans the 9 rows of the whole picture for each strip, not just the
      // rows handed over.
      EXPECT_EQ(seen.starts[i].bottom - seen.starts[i].top, 9) << ref;
    }
    EXPECT_EQ(next, 9) << ref;
  }
}

TEST_F(AutoAdjustModulesTest, TheFactoryMakesEveryTapWithoutProgressWeight) {
  ModuleTableHdl table = MakeTable({{"fkin"}, {"alcc", "a", 1}, {"ancc", "a", 1}, {"ashm", "a", 1},
                                    {"algd", "a", 1}, {"mom ", "a", 1}});
  {
    // The inner block ends the sequence before the table it was built from is disposed.
    TestSequence seq(table);
    KVsaNode** node = DLGetNextNode(DLGetFirst(seq.moduleList()), 1);
    // The types stand in the order of the table, since node moves on by one per pass; it starts at
    // index 1 to pass over 'fkin'.
    for (ModuleType type : {kAutoLCHColorCastModuleType, kAutoNegativeLCHColorCastModuleType,
                            kAutoSHMidtoneModuleType, kAutoLCHGradModuleType}) {
      BaseModule* m = reinterpret_cast<ModuleNode*>(*node)->module;
      EXPECT_EQ(m->moduleType(), type);
      EXPECT_NE(dynamic_cast<AutoAdjustModule*>(m), nullptr);
      EXPECT_EQ(m->weight(), 0u);
      node = DLGetNextNode(node, 1);
    }
  }
  DisposeHandle(reinterpret_cast<Handle>(table));
}

}  // namespace autoadjustmodules_test

// SPDX-License-Identifier: GPL-3.0-or-later
// The engine library manager and glue over real test bundles.
#include "AccessTest.h"

#include <toolbox/Files.h>

#include <cstring>

namespace accesstest {
namespace {

// Drives the engine glue through GlueMain with real test bundles, one selector at a time. Opening
// and closing pass the address of glue_, so that the glue can set or clear it, while the other
// selectors pass the handle itself. The fixture's destructor closes the glue after a test, also
// when opening failed, so closing has to cope with a null handle.
class EngineGlueTest : public AccessTest {
 protected:
  ~EngineGlueTest() override { GlueMain(reinterpret_cast<std::intptr_t>(&glue_), kGlueClose, nullptr); }
  SInt16 Open() { return GlueMain(reinterpret_cast<std::intptr_t>(&glue_), kGlueOpen, nullptr); }
  SInt16 Call(SInt16 selector, void* data = nullptr) {
    return GlueMain(reinterpret_cast<std::intptr_t>(glue_), selector, data);
  }
  GlueHandle glue_ = nullptr;
};

TEST_F(EngineGlueTest, MissingMakerFolderOrNoEnginesLeaveNoGlue) {
  // Without the maker folder the glue does not open; with an empty engine folder it fails with a
  // different error. In both cases the handle stays null, and a negative selector is refused even
  // then.
  EXPECT_EQ(kGlueNotOpenErr, Open());
  EXPECT_EQ(nullptr, glue_);
  std::filesystem::create_directories(EngineFolder());
  EXPECT_EQ(kGlueNoEnginesErr, Open());
  EXPECT_EQ(nullptr, glue_);
  EXPECT_EQ(kGlueSelectorErr, Call(-1));
}

TEST_F(EngineGlueTest, AcceptsOnlyTheWantedInterfaceAndIdentifiersThatFit) {
  Install({"EngineA.se", "OtherVersion.se", "LongName.se"});
  ASSERT_EQ(0, Open());
  char id[kFuncSetIDSize] = {};
  // Stepping to the next engine also loads it and fills in its identifier. At the end of the list
  // the result is 0 and the last engine is unloaded; rewinding lets the walk start again.
  EXPECT_EQ(1, Call(kGlueNextEngine, id));
  EXPECT_STREQ("TestEngineA", id);
  EXPECT_TRUE((*glue_)->loaded);
  EXPECT_TRUE(Engine(0).engineOpen);
  EXPECT_EQ(0, Call(kGlueNextEngine, id));  // the other two were not accepted
  EXPECT_FALSE((*glue_)->loaded);
  EXPECT_FALSE(Engine(0).engineOpen);
  EXPECT_EQ(0, Call(kGlueRewind));
  EXPECT_EQ(1, Call(kGlueNextEngine, id));
  EXPECT_STREQ("TestEngineA", id);
}

TEST_F(EngineGlueTest, SelectorsOnAnOpenGlue) {
  Install({"EngineA.se", "NoEntry.se"});
  ASSERT_EQ(0, Open());
  char unknown[] = "NotThere";
  EXPECT_EQ(kFuncSetLoadErr, Call(kGlueLoadEngine, unknown));
  EXPECT_FALSE((*glue_)->loaded);
  char noEntry[] = "TestNoEntry";
  // A bundle without an entry point loads without an error but does not count as loaded, so the
  // problem surfaces only with the first command, as kGlueNoEntryErr.
  EXPECT_EQ(0, Call(kGlueLoadEngine, noEntry));
  EXPECT_FALSE((*glue_)->loaded);
  ECDB block{};
  EXPECT_EQ(kGlueNoEntryErr, Call(kGlueCommand, &block));
  EXPECT_EQ(0, Call(kGlueUnloadEngine));
  // An unknown positive selector is ignored with 0, whereas a negative one is an error.
  EXPECT_EQ(0, Call(9));
  EXPECT_EQ(kGlueSelectorErr, Call(-1));

  char engineA[] = "TestEngineA";
  EXPECT_EQ(0, Call(kGlueLoadEngine, engineA));
  block.code = kSECmdInfo2;
  EngineInfo2 info{};
  block.data = SEData(&info);
  // The engine's status comes back twice, as the result of the call and in the block.
  EXPECT_EQ(kSEStatusOK, Call(kGlueCommand, &block));
  EXPECT_EQ(kSEStatusOK, block.status);
  EXPECT_EQ(0, Call(kGlueUnloadEngine));
  EXPECT_FALSE(Engine(0).engineOpen);
}

// A scanner-list file names engine bundles by file; only those inside the
// installed engine folder may be loaded.
TEST_F(EngineGlueTest, PresetEnginesOutsideTheEngineFolderAreNeverLoaded) {
  Install({"EngineB.se"});
  const std::string elsewhere = root_.Join("Documents/Planted");
  Install({"EngineA.se"}, elsewhere);
  FSSpec specs[2];
  ASSERT_EQ(noErr, PathToFSSpec((elsewhere + "/EngineA.se").c_str(), &specs[0]));
  ASSERT_EQ(noErr, PathToFSSpec((EngineFolder() + "/EngineB.se").c_str(), &specs[1]));
  KILMSetScannerExpertArray(specs);
  // With a count of 1 only the bundle outside the folder is listed, which leaves no engine to
  // open. A count of 2 adds EngineB, and the walk then finds that one alone.
  KILMSetScannerExpertNumber(1);
  EXPECT_EQ(kGlueNoEnginesErr, Open());
  KILMSetScannerExpertNumber(2);
  ASSERT_EQ(0, Open());
  char id[kFuncSetIDSize] = {};
  EXPECT_EQ(1, Call(kGlueNextEngine, id));
  EXPECT_STREQ("TestEngineB", id);
  EXPECT_EQ(0, Call(kGlueNextEngine, id));
}

TEST_F(EngineGlueTest, IdentifiersAndEngineFilesConvert) {
  Install({"EngineA.se", "EngineB.se"});
  ASSERT_EQ(0, Open());
  FSSpec spec;
  ASSERT_EQ(1, KILMFunctionSet2FSSpec("TestEngineB", &spec));
  char id[kFuncSetIDSize] = {};
  EXPECT_EQ(noErr, KILMFSSpec2FunctionSetID2(&spec, id));
  EXPECT_STREQ("TestEngineB", id);
  EXPECT_EQ(0, KILMFunctionSet2FSSpec("Unknown", &spec));
  // The version after the comma does not affect the match, but a shortened name is a different
  // interface even though it is a prefix.
  EXPECT_EQ(0, CompareInterfaceID("KVSA:QMB$SE_Pro_API", "KVSA:QMB$SE_Pro_API,9.9"));
  EXPECT_NE(0, CompareInterfaceID("KVSA:QMB$SE_Pro_API", "KVSA:QMB$SE_Pro"));
}

}  // namespace
}  // namespace accesstest

// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/BaseGlobals.h>
#include <servicore/SmartSave.h>

#include <testsupport/FrameworkGlobals.h>
#include <testsupport/TempRoot.h>

#include <pixelmill/ImageBuf.h>
#include <toolbox/Files.h>
#include <toolbox/Memory.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Exercises the stores that keep image rows aside, and the deletion of scratch files. A store is
// made by SSM_NewSmartSave, filled and read through rectangles, and released by
// SSM_DisposeSmartSave, which takes the pointer's address and clears it, so a repeated call is
// harmless. A refused store must give back its memory. The scratch tests hand a folder over
// through BaseModule_Init before the static deleteScratchFiles runs, as that call takes no folder
// itself.
TEST(SmartSaveTest, PlanarStoresHaveThreePlanesAndPaddedOnesOneWideRow) {
  SaveBase* planar = SSM_NewSmartSave(3, 24, kIBFormatRGB, 100, 10, 0);
  ASSERT_NE(planar, nullptr);
  const IMAGEBUF& p = static_cast<SaveMem*>(planar)->image();
  EXPECT_EQ(p.rowBytes, 100);
  for (Ptr plane : p.planes) EXPECT_NE(plane, nullptr);
  SaveBase* padded = SSM_NewSmartSave(1, 24, kIBFormat0rgb, 100, 10, 0);
  ASSERT_NE(padded, nullptr);
  const IMAGEBUF& q = static_cast<SaveMem*>(padded)->image();
  EXPECT_EQ(q.rowBytes, 400);
  EXPECT_EQ(q.planes[1], nullptr);
  SSM_DisposeSmartSave(&planar);
  SSM_DisposeSmartSave(&padded);
  EXPECT_EQ(planar, nullptr);
  SSM_DisposeSmartSave(&planar);  // already empty: nothing happens
  SSM_DisposeSmartSave(nullptr);
}

// Rectangles are left, top, right, bottom; write takes the source rows first, then their place in
// the store. Rows 40 to 49 of 20 bytes start at byte 800 and fill 200 bytes. The pattern gives 224
// at byte 800 but 0 at byte 0, so rows copied from the wrong place would be noticed.
TEST(SmartSaveTest, RowsWrittenAndReadBackAreTheSame) {
  std::vector<UInt8> strip(20 * 100), next(20 * 100, 0);
  for (size_t i = 0; i < strip.size(); ++i) strip[i] = UInt8(i * 7);
  IMAGEBUF a{}, b{};
  SetImageBuf(&a, 8, 0, 20, 20, 100, strip.data(), nullptr, nullptr);
  SetImageBuf(&b, 8, 0, 20, 20, 100, next.data(), nullptr, nullptr);
  SaveBase* store = SSM_NewSmartSave(3, 8, 0, 20, 10, 0);
  ASSERT_NE(store, nullptr);
  LONGRECT rows40{0, 40, 20, 50}, first{0, 0, 20, 10};
  EXPECT_EQ(store->write(&a, &rows40, &first), 1);
  EXPECT_EQ(store->read(&b, &first, &first), 1);
  EXPECT_TRUE(std::equal(next.begin(), next.begin() + 200, strip.begin() + 800));
  SSM_DisposeSmartSave(&store);
}

TEST(SmartSaveTest, StoresThatCannotGetTheirPlanesAreRefusedWithoutLeaks) {
  const Size before = TBBytesInUse();
  TBSetMemoryLimit(before + 1000);
  EXPECT_EQ(SSM_NewSmartSave(1, 24, kIBFormatRGB, 100, 10, 0), nullptr);  // the third plane fails
  // One plane of 100 rows of 100 bytes needs 10000 bytes, far above the 1000 left by the limit.
  EXPECT_EQ(SSM_NewSmartSave(3, 8, 0, 100, 100, 0), nullptr);
  TBSetMemoryLimit(0);
  EXPECT_EQ(TBBytesInUse(), before);
}

// The tests pass BaseModule_Init the address of a local UIPB, which is gone when the test body
// ends; TearDown runs after that and puts the framework's block back.
class ScratchFilesTest : public testsupport::TempRootTest {
 protected:
  void TearDown() override { testsupport::RestFrameworkUIPB(); }
};

// A failed ASSERT_EQ leaves only this helper; the calling test still goes on.
void CreateFile(const std::string& path, OSType creator, OSType type) {
  FSSpec spec{};
  PathToFSSpec(path.c_str(), &spec);
  ASSERT_EQ(FSpCreate(&spec, creator, type, smRoman), noErr) << path;
}

TEST_F(ScratchFilesTest, CleanUpDeletesOnlyScratchFiles) {
  root_.WriteFile("scratch/.keep", "");
  const std::string folder = root_.Join("scratch");
  for (const char* name : {"a", "b", "c"}) CreateFile(folder + "/" + name, kScratchFileCreator, kScratchFileType);
  // Same creator but another type, so a clean-up that matched the creator alone would delete it
  // and fail the last check.
  CreateFile(folder + "/other", kScratchFileCreator, FourCC("TEXT"));
  UIPB uipb{};
  FSSpec spec{};
  ASSERT_EQ(PathToFSSpec(folder.c_str(), &spec), noErr);
  uipb.setFSSpec(uipb::kScratchFolder, spec);
  BaseModule_Init(nullptr, &uipb, 0, 0, nullptr);
  SaveBase::deleteScratchFiles();
  for (const char* name : {"a", "b", "c"}) EXPECT_NE(access((folder + "/" + name).c_str(), F_OK), 0) << name;
  EXPECT_EQ(access((folder + "/other").c_str(), F_OK), 0);
}

TEST_F(ScratchFilesTest, WithoutAScratchFolderNothingIsDeleted) {
  root_.WriteFile("scratch/.keep", "");
  CreateFile(root_.Join("scratch/a"), kScratchFileCreator, kScratchFileType);
  UIPB uipb{};
  BaseModule_Init(nullptr, &uipb, 0, 0, nullptr);
  SaveBase::deleteScratchFiles();
  EXPECT_EQ(access(root_.Join("scratch/a").c_str(), F_OK), 0);
}

}  // namespace

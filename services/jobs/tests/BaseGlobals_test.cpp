// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/BaseGlobals.h>

#include "FrameworkFiles.h"

#include <testsupport/FrameworkGlobals.h>
#include <testsupport/ResourceFiles.h>

#include <toolbox/Errors.h>
#include <toolbox/Memory.h>

#include <cstring>

namespace {

using jobstest::JobServicesTest;

// Checks the state the base module shares across the framework: the preferences record, the
// resource file, the preview data and the operation flag, along with bundle lookup and the noise
// setting. The module keeps the caller's pointers and not copies, so a test that installs a local
// record or scenario has to unhook it before returning. The noise tests go from a missing folder
// to a missing file to a real resource file, since each stage has its own result code.
TEST(BaseGlobals, UpdatesOnlyWhatIsGiven) {
  UIPB p{};
  p.setS16(uipb::kMaterial, 2);
  p.setS16(uipb::kCurrentMedia, 7);
  const Rect page{0, 0, 1100, 850};
  BaseModule_Init(nullptr, &p, 12, 75, &page);
  // Null pointers and numbers of zero or below mean "leave as it is", so 12 and 75 must outlive
  // both calls.
  BaseModule_UpdateGlobals(nullptr, nullptr, 0, 0, nullptr);
  BaseModule_UpdateGlobals(nullptr, nullptr, -3, -1, nullptr);
  EXPECT_EQ(BaseGetUIPB(), &p);
  EXPECT_EQ(BaseGetPIResFileRef(), 12);
  SInt16 res = 0;
  Rect rect{};
  BaseGetFullPagePreviewInfo(&res, &rect);
  EXPECT_EQ(res, 75);
  EXPECT_EQ(rect.bottom, 1100);
  EXPECT_EQ(GetCurrentMaterial(), 2);
  EXPECT_EQ(GetCurrentMedia(), 7);
  // An explicit null record gives 0, while the call without an argument reads the installed
  // record.
  EXPECT_EQ(GetCurrentMaterial(nullptr), 0);
  BaseSetOperationFlag(0x11);
  EXPECT_EQ(BaseGetOperationFlag(), 0x11);

  FSSpec scratch{-1, 1234, "\x07Scratch"};
  p.setFSSpec(uipb::kScratchFolder, scratch);
  FSSpec got{};
  BaseGetScratchFolder(&got);
  EXPECT_EQ(got.parID, 1234);
  // Eight bytes cover the length byte and the seven letters of the name.
  EXPECT_EQ(std::memcmp(got.name, scratch.name, 8), 0);
  BaseGetScratchFolder(nullptr);
  testsupport::RestFrameworkUIPB();  // p goes with this test
}

TEST(BaseGlobals, PreviewBufferComesFromTheScenario) {
  BufferType type = 1;
  Handle data = nullptr;
  // Without a scenario the reference is 0 and the outputs are not written, which is why type
  // starts at 1.
  EXPECT_EQ(BaseGetPreviewBufRef(&type, &data), 0u);
  EXPECT_EQ(type, 1u);
  Handle h = NewHandle(sizeof(ScenarioInfo));
  Handle buffer = NewHandle(4);
  *reinterpret_cast<ScenarioInfo*>(*h) = ScenarioInfo{nullptr, 42, FourCC("c2  "), buffer};
  auto scenario = reinterpret_cast<ScenarioHandle>(h);
  BaseModule_UpdateGlobals(&scenario, nullptr, 0, 0, nullptr);
  EXPECT_EQ(BaseGetHPreviewScenario(), scenario);
  EXPECT_EQ(BaseGetPreviewBufRef(&type, &data), 42u);
  EXPECT_EQ(type, FourCC("c2  "));
  EXPECT_EQ(data, buffer);
  // A pointer to a null handle clears the stored scenario; a null pointer would leave it in place.
  ScenarioHandle none = nullptr;  // the scenario goes with this test
  BaseModule_UpdateGlobals(&none, nullptr, 0, 0, nullptr);
  DisposeHandle(buffer);
  DisposeHandle(h);
}

TEST(BaseGlobals, BundleWithoutLocationGivesAnEmptyFSSpec) {
  const FSSpec spec = GetFSSpecFromBundle(nullptr);
  EXPECT_EQ(spec.parID, 0);
  EXPECT_EQ(spec.name[0], 0);
}

std::string Nois(SInt16 first, UInt8 level) {
  // A big-endian word, a zero byte and the level: Nois(100, 3) gives the bytes 0, 100, 0, 3.
  return std::string{char(first >> 8), char(first & 0xFF), 0, char(level)};
}

TEST_F(JobServicesTest, NoiseLevelComesFromTheModelsSetting) {
  UIPB p{};
  // The entry under ID 0x41 must be found for model 0x141, so the 0x100 bit takes no part in the
  // lookup.
  p.setS16(uipb::kModelCode, 0x141);
  EXPECT_EQ(GetQAFlags(&p), -1) << "no maker's folder";
  jobstest::MakeFolder(jobstest::MakerFolder(root_) + "/Settings");
  EXPECT_EQ(GetQAFlags(nullptr), -1);
  EXPECT_EQ(GetQAFlags(&p), fnfErr) << "no settings file";
  const std::string file = jobstest::MakerFolder(root_) + "/Settings/RemNoise Settings";
  ASSERT_EQ(testsupport::WriteResourceFile(file, {{FourCC("Nois"), 0x41, "", Nois(100, 3)},
                                                  {FourCC("Nois"), 0x42, "", Nois(99, 5)}}),
            noErr);
  const SInt16 current = CurResFile();
  EXPECT_EQ(GetQAFlags(&p), noErr);
  EXPECT_EQ(p.s16(uipb::kNoiseLevel), 3);
  // The lookup opens a resource file of its own and has to put the current one back.
  EXPECT_EQ(CurResFile(), current);
  p.setS16(uipb::kModelCode, 0x42);
  p.setS16(uipb::kNoiseLevel, 0);
  EXPECT_EQ(GetQAFlags(&p), noErr);
  EXPECT_EQ(p.s16(uipb::kNoiseLevel), 0) << "a first word other than 100 changes nothing";
}

}  // namespace

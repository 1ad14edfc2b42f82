// SPDX-License-Identifier: GPL-3.0-or-later
#include "AcquireFixture.h"
#include "AcquireState.h"

#include <glimmerset/ScanManager.h>

#include <servicore/ScannerList.h>

#include <toolbox/Dialogs.h>
#include <toolbox/Folders.h>
#include <toolbox/Time.h>
#include <toolbox/UITestDriver.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

using namespace acquiretest;

namespace {

using namespace acquirerecord;

class ScanManagerTest : public AcquireTest {};

TEST_F(ScanManagerTest, AZeroWidthFrameIsRefusedBeforeAnyResolution) {
  JobSpec spec;
  spec.zeroWidthFrame = true;
  Jobs() = {spec};
  host_.Call(kSelPrepare);
  EXPECT_EQ(paramErr, host_.Call(kSelStart));
  EXPECT_EQ(0, gSMRef);
}

TEST_F(ScanManagerTest, AMissingModuleTableUnwindsWithItsCode) {
  GetAcquireHooks().finalScanTable = [](UISB*, UIPB*) -> ModuleTableHdl { return nullptr; };
  host_.Call(kSelPrepare);
  EXPECT_EQ(-9312, host_.Call(kSelStart));
  EXPECT_EQ(0, gSMRef);
  // The teardown closed the job database: a second start begins afresh.
  EXPECT_EQ(-9312, host_.Call(kSelStart));
}

TEST_F(ScanManagerTest, AFailedInitUnwindsWithTheSequenceCode) {
  GetAcquireHooks().finalScanTable = [](UISB*, UIPB*) -> ModuleTableHdl {
    return pipelinetest::MakeTable({{"thrw"}, {"mom ", "scn2", 1}});
  };
  host_.Call(kSelPrepare);
  EXPECT_EQ(-108, host_.Call(kSelStart));
}

TEST_F(ScanManagerTest, ContinueAfterTheLastRowAndWithoutAScanAnswersZero) {
  EXPECT_EQ(0, SMContinueScan(0));
  host_.Call(kSelPrepare);
  ASSERT_EQ(0, host_.Call(kSelStart));
  while (host_.Call(kSelContinue) == 0 && host_.Band()) {
  }
  EXPECT_EQ(0, SMContinueScan(gSMRef));
  host_.Call(kSelFinish);
}

TEST_F(ScanManagerTest, FinishMovesACompletedJobBackToMarked) {
  host_.Call(kSelPrepare);
  ASSERT_EQ(0, host_.Call(kSelStart));
  SInt16 state = 3;
  SMRef ref = gSMRef;
  gSMRef = 0;
  SMFinishScan(ref, &state, 1);
  EXPECT_EQ(3, state);  // aborted: stays queued
  gResult = 1;
  host_.Call(kSelFinish);
}

TEST_F(ScanManagerTest, WorkingBuffersComeFromTheSecondWordsOfTheLastPairs) {
  WorkBufferReq req{{10, 0, 20, 64, 30, 128}};
  EXPECT_EQ(60, GetWorkBufferSize(&req));
  WorkBufferAssign assign{};
  ASSERT_EQ(1, AllocateWorkingBuffers(&assign, &req, 0));
  EXPECT_EQ(100, assign.tag);
  EXPECT_EQ(64, GetHandleSize(assign.buffer1));
  EXPECT_EQ(128, GetHandleSize(assign.buffer2));
  EXPECT_EQ(1, ReleaseWorkingBuffers(&assign));
  EXPECT_EQ(nullptr, assign.buffer1);
}

TEST_F(ScanManagerTest, FinishStoresTheSearchWindowInSeconds) {
  host_.Call(kSelPrepare);
  ASSERT_EQ(0, host_.Call(kSelStart));
  host_.Call(kSelFinish);
  EXPECT_EQ(10, gAIM.uipb.u16(852));
  EXPECT_EQ(1, gAIM.uipb.s16(854));
}

TEST_F(ScanManagerTest, TheSearchWaitsForTheRememberedScannersUntilTheWindowEnds) {
  TBClockSetManual(true);
  InterfaceEnd() = 0x1;
  host_.Call(kSelPrepare);
  host_.Call(kSelStart);
  // The finish after a start that ended remembers no scanner, and the time:
  // the next start waits out the window for a count that never comes.
  host_.Call(kSelFinish);
  host_.Call(kSelPrepare);
  const UInt32 before = TickCount();
  host_.Call(kSelStart);
  EXPECT_GE(TickCount() - before, 10u * 60u);
  TBClockSetManual(false);
}

// A module whose smallest buffer is the whole estimate it is asked for: the
// scan buffer then holds the minimum as many times as it has shares.
class MinimumTransfer : public pipelinetest::FakeTransfer {
 public:
  using FakeTransfer::FakeTransfer;
  SSEQPacket* doPreBufferReq(SSEQPacket* p, SSEQPacket*, SInt16& result) override {
    auto* req = reinterpret_cast<BufferReq*>(p->data);
    result = updateBufferReq(req, fBufferUse, 0, req ? req->unitSize : 0);
    return p;
  }
};

class MinimumSequence : public pipelinetest::TestSequence {
 public:
  explicit MinimumSequence(ModuleTableHdl table) : TestSequence(table, DeferConstruction{}) {
    fConstructResult = construct(0);
  }
  BaseModule* newModule(const ModuleDesc* e, KVsaNode** n, long flags) override {
    if (e->moduleType == FourCC("fkmn")) return new MinimumTransfer(e, n);
    return TestSequence::newModule(e, n, flags);
  }
};

// The scan buffer must hold the modules' minimum once per channel of the
// job's image: a colour or CMYK job whose scan buffer has fewer shares than
// channels fails with -108 before it scans; with one share a channel it
// scans, and a grey job needs one share.
struct ShareCase {
  const char* name;
  SInt16 type, share, answer;
};

class ScanBufferShareTest : public ScanManagerTest, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(ScanBufferShareTest, HoldsTheMinimumForEveryChannel) {
  static SInt16 share;
  share = GetParam().share;
  GetAcquireHooks().finalScanTable = [](UISB* job, UIPB*) -> ModuleTableHdl {
    const JobSpec& spec = Jobs()[std::size_t(job->s16(kJobIndexField))];
    pipelinetest::FakeInput::Size() = ImageInfo{spec.size.width, spec.size.height, RowBytes(spec)};
    pipelinetest::FakeInput::RowsPerStrip() = 1 << 30;
    return pipelinetest::MakeTable({{"fkin"}, {"fkmn", "scn1", 1}, {"mom ", "scn2", share}});
  };
  GetAcquireHooks().newSequence = [](ModuleTableHdl table, long) -> SSEQ* { return new MinimumSequence(table); };
  Jobs() = {JobSpec{GetParam().type, 8}};
  host_.Call(kSelPrepare);
  EXPECT_EQ(GetParam().answer, host_.Call(kSelStart));
}

INSTANTIATE_TEST_SUITE_P(Jobs, ScanBufferShareTest,
                         ::testing::Values(ShareCase{"GreyOneShare", 2, 1, 0}, ShareCase{"ColourOneShare", 3, 1, -108},
                                           ShareCase{"ColourTwoShares", 3, 2, -108},
                                           ShareCase{"ColourThreeShares", 3, 3, 0},
                                           ShareCase{"CMYKThreeShares", 5, 3, -108},
                                           ShareCase{"CMYKFourShares", 5, 4, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The sequence is built with dust removal only for a grey or RGB job with
// dust removal on, no descreening, on an engine that offers it.
struct DustCase {
  const char* name;
  SInt16 type, dust, descreen;
  bool offered;
  long flags;
};

class DustRemovalTest : public ScanManagerTest, public ::testing::WithParamInterface<DustCase> {};

TEST_P(DustRemovalTest, TheSequenceFlagFollowsJobAndEngine) {
  const DustCase& c = GetParam();
  if (c.offered) accessfixtures::Engine(0).answers[{160, kSEOpAvailable}] = {kSEStatusOK, {}};
  // Descreening needs its blur below the maker's folder.
  const std::string others = root_.Join("Local/Library/Application Support/Korvessa/Support Bundles/Others");
  std::filesystem::create_directories(others);
  std::filesystem::copy(TBInstalledPath(kTBInstallBundles, "Application Support/Korvessa/Support Bundles/Others/RODErid.imagefilter"),
                        others + "/RODErid.imagefilter",
                        std::filesystem::copy_options::recursive);
  static long built = -1;
  built = -1;
  GetAcquireHooks().newSequence = [](ModuleTableHdl table, long flags) -> SSEQ* {
    built = flags;
    return new pipelinetest::TestSequence(table);
  };
  JobSpec spec{c.type, 8};
  spec.dustRemoval = c.dust;
  spec.descreen = c.descreen;
  Jobs() = {spec};
  host_.Call(kSelPrepare);
  EXPECT_EQ(0, host_.Call(kSelStart));
  EXPECT_EQ(c.flags, built);
}

INSTANTIATE_TEST_SUITE_P(Jobs, DustRemovalTest,
                         ::testing::Values(DustCase{"RGBWithDustRemoval", 3, 1, 0, true, 1},
                                           DustCase{"GreyWithDustRemoval", 2, 1, 0, true, 1},
                                           DustCase{"DescreeningWins", 3, 1, 1, true, 0},
                                           DustCase{"NotOffered", 3, 1, 0, false, 0},
                                           DustCase{"DustRemovalOff", 3, 0, 0, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no scanner the alert's first button offers the driver manager; when
// it finds none the search runs again, and the second button gives up. The
// splash shows the search's status line.
TEST_F(ScanManagerTest, NoScannerOffersTheDriverManagerUntilTheUserGivesUp) {
  accessfixtures::Engine(0).devices.clear();
  static int managers = 0;
  static std::vector<SInt16> lines;
  managers = 0;
  lines.clear();
  GetAcquireHooks().driverManager = []() -> SInt16 { return ++managers, 0; };
  GetAcquireHooks().aboutString = [](SInt16 index, unsigned char*, SInt16) -> SInt16 {
    lines.push_back(index);
    return 1;
  };
  TBUITestAnswerAlert(1);
  TBUITestAnswerAlert(2);
  host_.Call(kSelPrepare);
  EXPECT_EQ(kAcqNoScanner, host_.Call(kSelStart));
  EXPECT_EQ(1, managers);
  EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), 64));
}

// Batch start on the context an interactive acquisition left behind: the
// scanner of its model becomes current and the context is handed back.
TEST_F(ScanManagerTest, TheBatchStartSelectsTheScannerOfTheContextsModel) {
  host_.Call(kSelPrepare);
  ASSERT_EQ(0, host_.Call(kSelStart));
  host_.Call(kSelFinish);
  FSSpec context = gAIM.uipb.fsspec(uipb::kContext);
  host_.Call(kSelPrepare);  // the framework's resources open, as for a batch run
  auto* uipb = reinterpret_cast<UIPB*>(NewPtrClear(kUIPBSize));
  SInt16 skip = 1;
  ASSERT_EQ(1, SMInitDoScanNoUI(4000000, &skip, &context, uipb));
  EXPECT_EQ(0, skip);
  EXPECT_EQ(0, SEM2_GetCurrentScannerIndex());
  const FSSpec handed = uipb->fsspec(uipb::kContext);
  EXPECT_EQ(context.parID, handed.parID);
  EXPECT_EQ(0, std::memcmp(context.name, handed.name, std::size_t(context.name[0]) + 1));
  SMTermDoScan();

  FSSpec nowhere = context;
  nowhere.name[0] = 0;
  skip = 1;
  EXPECT_EQ(-9601, SMInitDoScanNoUI(4000000, &skip, &nowhere, uipb));
  SMTermDoScan();
  DisposePtr(reinterpret_cast<Ptr>(uipb));
}

TEST_F(ScanManagerTest, TheCommandAPIStartTakesTheFirstScannerFound) {
  host_.Call(kSelPrepare);  // the framework's resources open, as for a command-API run
  auto* uipb = reinterpret_cast<UIPB*>(NewPtrClear(kUIPBSize));
  SInt16 skip = 1;
  gScannerNumber = 0;
  ASSERT_EQ(1, SMInitDoScanForCAPI(4000000, &skip, nullptr, uipb));
  EXPECT_EQ(1, gScannerNumber);
  EXPECT_EQ(0, SEM2_GetCurrentScannerIndex());
  SMTermDoScan();

  accessfixtures::Engine(0).devices.clear();
  skip = 1;
  EXPECT_EQ(-9302, SMInitDoScanForCAPI(4000000, &skip, nullptr, uipb));
  EXPECT_EQ(0, gScannerNumber);
  SMTermDoScan();
  DisposePtr(reinterpret_cast<Ptr>(uipb));
}

// Without a scanner the alert's first button opens the driver manager; when
// it found nothing the search runs again and the alert comes back.
TEST_F(ScanManagerTest, WithoutAScannerTheAlertOffersTheDriverManager) {
  host_.Call(kSelPrepare);
  auto* uipb = reinterpret_cast<UIPB*>(NewPtrClear(kUIPBSize));
  accessfixtures::Engine(0).devices.clear();
  TBUITestAnswerAlert(1);
  TBUITestAnswerAlert(2);
  std::string shown;
  TBUITestWhenIdle([&] {
    WindowRef window = TBAppModalWindow();
    ASSERT_NE(nullptr, window);
    Str255 title{};
    GetWTitle(window, title);
    shown.assign(reinterpret_cast<const char*>(title + 1), title[0]);
    DialogItemType type = 0;
    Handle item = nullptr;
    Rect close{};
    GetDialogItem(GetDialogFromWindow(window), 1, &type, &item, &close);
    TBUITestClick(window, Point{SInt16(close.top + 5), SInt16(close.left + 5)});
  });
  SInt16 skip = 1;
  EXPECT_EQ(-9302, SMInitDoScan(4000000, &skip, 1, uipb));
  EXPECT_EQ("Scanner Driver Manager", shown);
  EXPECT_EQ(2u, TBUITestCountEffects(kTBEffectAlert));
  SMTermDoScan();
  DisposePtr(reinterpret_cast<Ptr>(uipb));
}

struct ScenarioCase {
  const char* name;
  SInt16 type, bits, quality;
  UInt16 cmsOptions, depths;
  SInt16 colourTools;
  UInt16 id;
  bool shipped;  // the framework's resources hold its table
};

// The case the interface leaves in the parameter block, and what the
// scan manager chose for it.
ScenarioCase gScenario{};
UInt16 gChosenID = 0;
bool gTableFound = false;

class ScanScenarioTest : public ScanManagerTest, public ::testing::WithParamInterface<ScenarioCase> {};

TEST_P(ScanScenarioTest, TheFinalScanIdentifierNamesAShippedTable) {
  gScenario = GetParam();
  Jobs() = {JobSpec{gScenario.type, gScenario.bits}};
  UInt8 depths[2];
  std::memcpy(depths, &gScenario.depths, 2);
  accessfixtures::Engine(0).answers[{kSECmdDepth, kSEOpAvailable}] = {kSEStatusOK, {depths[0], depths[1]}};
  GetAcquireHooks().showUI = [](SInt16, UIPB* uipb) -> SInt16 {
    uipb->set16(uipb::kCMSFlags, gScenario.cmsOptions);
    uipb->setS16(uipb::kScanQuality, gScenario.quality);
    uipb->setS16(uipb::kAutoCorrectionMode, gScenario.colourTools);
    AddJob(Jobs()[0], 1);
    return 0;
  };
  GetAcquireHooks().finalScanTable = [](UISB* job, UIPB* uipb) -> ModuleTableHdl {
    gChosenID = SMGetScanScenarioID(job, uipb);
    ModuleTableHdl table = SMGetFinalScanTable(job, uipb);
    gTableFound = table != nullptr;
    if (table) SSEQ::disposeSequence(table);
    return nullptr;
  };
  host_.Call(kSelPrepare);
  EXPECT_EQ(-9312, host_.Call(kSelStart));
  EXPECT_EQ(gScenario.id, gChosenID);
  EXPECT_EQ(gScenario.shipped, gTableFound);
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, ScanScenarioTest,
    ::testing::Values(ScenarioCase{"ColourMatched", 3, 8, 0, 0x259, 0x8080, 0, 0x1018, true},
                      ScenarioCase{"ColourTagged", 3, 8, 0, 0x41, 0x8080, 0, 0x1013, true},
                      ScenarioCase{"ColourPlain", 3, 8, 0, 0, 0x8080, 0, 0x1019, true},
                      ScenarioCase{"GreyManaged", 2, 8, 0, 0x41, 0x8080, 0, 0x1012, true},
                      ScenarioCase{"GreyPlain", 2, 8, 0, 0, 0x8080, 0, 0x101A, true},
                      ScenarioCase{"HighDepthScan", 3, 8, 1, 0, 0x8080, 0, 0x1099, true},
                      ScenarioCase{"OddQualityCountsAsNone", 3, 8, 7, 0, 0x8080, 0, 0x1019, true},
                      ScenarioCase{"SixteenBits", 2, 16, 0, 0, 0x8080, 0, 0x119A, true},
                      ScenarioCase{"NoHighDepthOffered", 3, 16, 1, 0, 0x0080, 0, 0x1019, true},
                      ScenarioCase{"LineArtHasNoDepth", 0, 8, 1, 0, 0x8080, 0, 0x1010, true},
                      ScenarioCase{"Halftone", 1, 8, 0, 0, 0x8080, 0, 0x1011, true},
                      ScenarioCase{"Cmyk", 5, 8, 0, 0, 0x8080, 0, 0x1015, true},
                      ScenarioCase{"IndexedSecondKind", 7, 8, 1, 0, 0x8080, 0, 0x1097, true},
                      ScenarioCase{"CmykSixteenBits", 5, 16, 0, 0, 0x8080, 0, 0x1195, true},
                      ScenarioCase{"IndexedHasNoSixteenBits", 4, 16, 0, 0, 0x8080, 0, 0x1194, false},
                      ScenarioCase{"LchTools", 3, 8, 0, 0, 0x8080, 1, 0x1013, true},
                      ScenarioCase{"LchToolsSixteenBits", 3, 16, 0, 0x8, 0x8080, 1, 0x1198, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Every final scan a job can ask for, in either colour space, names a
// shipped table, except indexed images of more than 8 bits (an indexed
// image is one byte of palette index a pixel).
std::vector<std::string> gUnshipped;

TEST_F(ScanManagerTest, EveryFinalScanAJobCanAskForIsShipped) {
  Jobs() = {JobSpec{}};
  accessfixtures::Engine(0).answers[{kSECmdDepth, kSEOpAvailable}] = {kSEStatusOK, {0x80, 0x80}};
  gUnshipped.clear();
  GetAcquireHooks().finalScanTable = [](UISB* job, UIPB* uipb) -> ModuleTableHdl {
    UISB s = *job;
    UIPB p = *uipb;
    for (SInt16 type = 0; type <= 7; ++type)
      for (SInt16 bits : {8, 16})
        for (SInt16 quality : {0, 1})
          for (UInt16 options : {0, 0x1, 0x9})
            for (SInt16 tools : {0, 1})
              for (bool filter : {false, true}) {
                if (bits > 8 && (type == 4 || type == 7)) continue;
                s.setS16(uisb::kImageType, type);
                s.setS16(uisb::kBitsPerChannel, bits);
                s.set8(uisb::kFilterName, filter ? 5 : 0);
                p.setS16(uipb::kScanQuality, quality);
                p.set16(uipb::kCMSFlags, options);
                p.setS16(uipb::kAutoCorrectionMode, tools);
                p.setS16(uipb::kFilterFlag2, filter ? 1 : 0);
                ModuleTableHdl table = SMGetFinalScanTable(&s, &p);
                if (table)
                  SSEQ::disposeSequence(table);
                else
                  gUnshipped.push_back((tools ? "ssqL " : "ssqN ") + std::to_string(SMGetScanScenarioID(&s, &p)));
              }
    return nullptr;
  };
  host_.Call(kSelPrepare);
  EXPECT_EQ(-9312, host_.Call(kSelStart));
  EXPECT_EQ(std::vector<std::string>{}, gUnshipped);
}

// A negative-film job takes the colour path whatever its colour options;
// every final scan it can ask for, of every image type but line art (whose
// threshold inverts a negative itself) on either tool set, carries the film
// module that turns the negative positive (without it the file holds the
// negative as scanned).
std::vector<std::string> gWithoutFilmModule;

TEST_F(ScanManagerTest, EveryFinalScanOfANegativeTurnsItPositive) {
  Jobs() = {JobSpec{}};
  accessfixtures::Engine(0).answers[{kSECmdDepth, kSEOpAvailable}] = {kSEStatusOK, {0x80, 0x80}};
  gWithoutFilmModule.clear();
  GetAcquireHooks().finalScanTable = [](UISB* job, UIPB* uipb) -> ModuleTableHdl {
    UISB s = *job;
    UIPB p = *uipb;
    p.setS16(uipb::kMaterial, kMaterialNegative);
    for (SInt16 type = 1; type <= 7; ++type)
      for (SInt16 bits : {8, 16})
        for (SInt16 quality : {0, 1})
          for (UInt16 options : {0, 0x1, 0x9})
            for (SInt16 tools : {0, 1})
              for (bool filter : {false, true}) {
                if (bits > 8 && (type == 4 || type == 7)) continue;
                s.setS16(uisb::kImageType, type);
                s.setS16(uisb::kBitsPerChannel, bits);
                s.set8(uisb::kFilterName, filter ? 5 : 0);
                p.setS16(uipb::kScanQuality, quality);
                p.set16(uipb::kCMSFlags, options);
                p.setS16(uipb::kAutoCorrectionMode, tools);
                p.setS16(uipb::kFilterFlag2, filter ? 1 : 0);
                ModuleTableHdl table = SMGetFinalScanTable(&s, &p);
                bool film = false;
                for (SInt32 i = 0; table && i < (*table)->count; ++i)
                  film = film || (*table)->entries[i].moduleType == FourCC("ngFP");
                if (table) SSEQ::disposeSequence(table);
                const std::string name = (tools ? "ssqL " : "ssqN ") + std::to_string(SMGetScanScenarioID(&s, &p));
                if (!film && std::find(gWithoutFilmModule.begin(), gWithoutFilmModule.end(), name) ==
                                 gWithoutFilmModule.end())
                  gWithoutFilmModule.push_back(name);
              }
    return nullptr;
  };
  host_.Call(kSelPrepare);
  EXPECT_EQ(-9312, host_.Call(kSelStart));
  EXPECT_EQ(std::vector<std::string>{}, gWithoutFilmModule);
}

TEST(DiskSpace, ImagesOver2GBFitWhenSpaceAllows) {
  const SInt64 tenGB = SInt64(10) << 30;
  EXPECT_GT(AIMSpaceAfterImage(tenGB, 40000, 120000), 0);   // 4.8 GB
  EXPECT_LT(AIMSpaceAfterImage(SInt64(1) << 30, 40000, 120000), 0);
}

}  // namespace

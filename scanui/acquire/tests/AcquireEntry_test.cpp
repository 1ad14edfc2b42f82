// SPDX-License-Identifier: GPL-3.0-or-later
#include "AcquireFixture.h"

#include <devicecodes/ModelCodes.h>

#include <glimmerset/AcquireInterface.h>
#include <glimmerset/UIRegistry.h>

#include <servicore/UIPB.h>

#include <toolbox/Files.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace acquiretest;
using pipelinetest::FakeInput;

namespace {

using namespace acquirerecord;

class AcquireEntryTest : public AcquireTest {
 protected:
  // Continue until the data pointer is null; the rows of every band.
  std::vector<std::vector<UInt8>> Bands(SInt16* last) {
    std::vector<std::vector<UInt8>> bands;
    for (int guard = 0; guard < 100; ++guard) {
      *last = host_.Call(kSelContinue);
      if (*last != 0 || !host_.Band()) break;
      const SInt32 rows = host_.Rect32(2) - host_.Rect32(0);
      const SInt32 rowBytes = host_.rec.s32(kRowBytes);
      bands.emplace_back(host_.Band(), host_.Band() + std::size_t(rows) * std::size_t(rowBytes));
    }
    return bands;
  }
  // The rows of one job's image put back together, checked against the
  // fake scanner's pixels (x + 3y + c).
  void ExpectImage(const std::vector<std::vector<UInt8>>& bands, const JobSpec& spec) {
    const SInt32 rowBytes = host_.rec.s32(kRowBytes);
    SInt32 y = 0;
    for (const auto& band : bands) {
      for (std::size_t row = 0; row < band.size() / std::size_t(rowBytes); ++row, ++y)
        for (SInt32 x = 0; x < spec.size.width; ++x)
          for (int c = 0; c < 3; ++c)
            ASSERT_EQ(band[row * std::size_t(rowBytes) + std::size_t(3 * x + c)], FakeInput::Pixel(x, y, c))
                << "x " << x << " y " << y;
    }
    EXPECT_EQ(y, spec.size.height);
  }
};

// The acquisition state lives for the whole process, and only a process
// that never prepared has none: the start runs in a fresh copy of this
// program, which reports what it saw.
TEST_F(AcquireEntryTest, StartWithoutPrepareIsRefusedAndStillPairsItsNotices) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const SInt16 answer = host_.Call(kSelStart);
        std::string seen = "start " + std::to_string(answer) + ", notices";
        for (const auto& [notice, list] : Notices()) seen += " " + std::to_string(notice) + "/" + std::to_string(list);
        host_.Call(kSelFinish);
        std::fprintf(stderr, "%s.\n", seen.c_str());
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "start " + std::to_string(kAcqNotPrepared) + ", notices 1/200 2/200\\.");
}

TEST_F(AcquireEntryTest, ScansEveryMarkedJobAcrossAcquireAgain) {
  Jobs() = {JobSpec{3, 8, {6, 5, 0}}, JobSpec{3, 8, {4, 9, 0}}};
  static int hidden = 0;
  hidden = 0;
  GetAcquireHooks().hideNegativeSettings = [] { ++hidden; };
  host_.rec.setS32(kMaxDataSize, 4000000);
  ASSERT_EQ(0, host_.Call(kSelPrepare));
  EXPECT_EQ(3000000, host_.rec.s32(kMaxDataSize));
  for (std::size_t job = 0; job < 2; ++job) {
    SCOPED_TRACE(job);
    ASSERT_EQ(0, host_.Call(kSelStart));
    const JobSpec& spec = Jobs()[job];
    EXPECT_EQ(3, host_.rec.s16(kImageMode));
    EXPECT_EQ(8, host_.rec.s16(kDepth));
    EXPECT_EQ(3, host_.rec.s16(kPlanes));
    EXPECT_EQ(2, host_.rec.s16(kHiPlane));
    EXPECT_EQ(3, host_.rec.s16(kColBytes));
    EXPECT_EQ(1, host_.rec.s32(kPlaneBytes));
    EXPECT_EQ(spec.size.width, host_.rec.s32(kWidth32));
    EXPECT_EQ(spec.size.height, host_.rec.s32(kHeight32));
    EXPECT_EQ(spec.size.width, host_.rec.s16(kWidth16));
    SInt16 last = 0;
    const auto bands = Bands(&last);
    EXPECT_EQ(0, last);
    ExpectImage(bands, spec);
    EXPECT_EQ(0, host_.Rect32(2));  // rectangles cleared after the last band
    ASSERT_EQ(0, host_.Call(kSelFinish));
    EXPECT_EQ(job == 0 ? 1 : 0, host_.rec.u8(kAcquireAgain));
  }
  EXPECT_EQ(1, InterfaceRuns());  // the second job was scanned without the windows
  EXPECT_EQ(2, hidden);           // the negative settings window goes before each scan
  const std::vector<std::pair<SInt16, SInt16>> paired{{1, 200}, {2, 200}, {1, 200}, {2, 200}};
  EXPECT_EQ(paired, Notices());
}

TEST_F(AcquireEntryTest, LeavingTheInterfaceWithoutScanningAnswersUserLeft) {
  InterfaceEnd() = 0x1;
  ASSERT_EQ(0, host_.Call(kSelPrepare));
  EXPECT_EQ(kAcqUserLeft, host_.Call(kSelStart));
  EXPECT_EQ(nullptr, host_.Band());
}

TEST_F(AcquireEntryTest, ASecondFinishClosesNothingAndStillSendsTheEndNotice) {
  InterfaceEnd() = 0x1;
  host_.Call(kSelPrepare);
  host_.Call(kSelStart);
  Notices().clear();
  EXPECT_EQ(0, host_.Call(kSelFinish));
  EXPECT_EQ(0, host_.Call(kSelFinish));
  const std::vector<std::pair<SInt16, SInt16>> ends{{2, 200}, {2, 200}};
  EXPECT_EQ(ends, Notices());
  EXPECT_EQ(-1, AIMGetPIResFileRef());
}

// A scan that fails part way leaves its job queued; the next acquisition
// offers it as left over from the last run and, when the user agrees,
// scans it without the windows.
TEST_F(AcquireEntryTest, AJobLeftQueuedByAFailedScanIsOfferedNextTime) {
  Jobs() = {JobSpec{3, 8, {4, 6, 0}}};
  host_.Call(kSelPrepare);
  ASSERT_EQ(0, host_.Call(kSelStart));
  FakeInput::RowsPerStrip() = 0;
  EXPECT_LT(host_.Call(kSelContinue), 0);
  FakeInput::RowsPerStrip() = 1 << 30;
  EXPECT_EQ(0, host_.Call(kSelFinish));
  EXPECT_EQ(0, host_.rec.u8(kAcquireAgain));

  TBUITestAnswerAlert(1);  // go on with the jobs of the last run
  host_.Call(kSelPrepare);
  ASSERT_EQ(0, host_.Call(kSelStart));
  EXPECT_EQ(1, InterfaceRuns());
  SInt16 last = 0;
  ExpectImage(Bands(&last), Jobs()[0]);
  EXPECT_EQ(0, last);
}

// The host is asked before the jobs an earlier run left are scanned, as
// before the jobs of a Scan pressed, and told they are that run's: it gets
// their list. Agreed, they are scanned without the windows; refused, they
// are ticked again and the windows show.
TEST_F(AcquireEntryTest, TheHostIsAskedBeforeTheJobsAnEarlierRunLeftAreScanned) {
  static std::vector<UInt8> list;
  static int asked;
  static bool leftJobs;
  static SInt16 answer;
  asked = 0;
  static AcquireStartScanProc proc = [](Handle jobs, AcquireEventProc) -> SInt16 {
    ++asked;
    list.assign(reinterpret_cast<UInt8*>(*jobs), reinterpret_cast<UInt8*>(*jobs) + GetHandleSize(jobs));
    leftJobs = AIMStartScanOfLeftJobs();
    return answer;
  };
  host_.Call(kSelStartScanProc, reinterpret_cast<void*>(proc));
  Jobs() = {JobSpec{7, 8, {4, 6, 0}}};
  // A scan that fails part way leaves its job queued.
  const auto failScan = [this] {
    FakeInput::RowsPerStrip() = 0;
    EXPECT_LT(host_.Call(kSelContinue), 0);
    FakeInput::RowsPerStrip() = 1 << 30;
    EXPECT_EQ(0, host_.Call(kSelFinish));
  };
  GetAcquireHooks().showUI = [](SInt16, UIPB*) -> SInt16 {
    ++InterfaceRuns();
    AddJob(Jobs()[0], 1);
    UIGetStartScanCallback()(0, 0);  // Scan pressed
    return 0;
  };
  answer = 1;
  host_.Call(kSelPrepare);
  ASSERT_EQ(0, host_.Call(kSelStart));
  ASSERT_EQ(1, asked);
  EXPECT_FALSE(leftJobs) << "Scan pressed";
  failScan();

  TBUITestAnswerAlert(1);  // go on with the jobs of the last run
  host_.Call(kSelPrepare);
  ASSERT_EQ(0, host_.Call(kSelStart));
  EXPECT_EQ(2, asked) << "the host was not asked before the left jobs' scan";
  EXPECT_TRUE(leftJobs);
  ASSERT_EQ(2u + 38u, list.size());
  EXPECT_EQ(1, list[1]);  // the one job left
  EXPECT_EQ(7, list[5]);  // its image type
  EXPECT_EQ(1, InterfaceRuns()) << "scanned without the windows";
  failScan();

  static SInt16 stateShown;
  stateShown = -1;
  GetAcquireHooks().showUI = [](SInt16, UIPB*) -> SInt16 {
    ++InterfaceRuns();
    Handle settings = nullptr;
    SJDBGetUISB(SJDBFirst(), nullptr, &settings);
    if (settings) stateShown = reinterpret_cast<UISB*>(*settings)->s16(uisb::kMarked);
    return 0;
  };
  InterfaceEnd() = 0x1;
  answer = 0;
  TBUITestAnswerAlert(1);
  host_.Call(kSelPrepare);
  EXPECT_EQ(kAcqUserLeft, host_.Call(kSelStart));
  EXPECT_EQ(3, asked);
  EXPECT_EQ(2, InterfaceRuns()) << "refused, the windows show";
  EXPECT_EQ(1, stateShown) << "refused, the job left is ticked again";
}

// A user who chose to come back to the interface after a scan (retain word
// 1, the host asking nothing) is sent back there by the acquire-again flag.
TEST_F(AcquireEntryTest, TheRetainWordBringsTheInterfaceBackAfterTheScan) {
  static int opened = 0;
  opened = 0;
  GetAcquireHooks().openAbout = [] { ++opened; };
  GetAcquireHooks().showUI = [](SInt16, UIPB* uipb) -> SInt16 {
    ++InterfaceRuns();
    uipb->setS16(176, 1);
    if (InterfaceRuns() == 1) AddJob(Jobs()[0], 1);
    return 0;
  };
  host_.Call(kSelPrepare);
  ASSERT_EQ(0, host_.Call(kSelStart));
  SInt16 last = 0;
  Bands(&last);
  ASSERT_EQ(0, host_.Call(kSelFinish));
  EXPECT_EQ(1, host_.rec.u8(kAcquireAgain));
  InterfaceEnd() = 0x1;
  EXPECT_EQ(kAcqUserLeft, host_.Call(kSelStart));
  EXPECT_EQ(2, InterfaceRuns());
  // The splash is allowed again: at each start, and once more after the
  // calibration reminder of the first start, which it steps aside for.
  EXPECT_EQ(3, opened);
}

// Each way a job's scan is called off before it starts answers -16202 (or
// -16205 for a colour job the user agreed to feed several pages of), and
// leaves no progress bar and no scan behind; on every model, the
// dual-frame ones too (which report their failures themselves), a cancel
// shows no alert.
struct CancelCase {
  const char* name;
  SInt16 type;
  bool warmUp, paper, feeder;
  SInt16 feederAnswer;
  SInt16 expected;
  SInt16 model = accessfixtures::EngineDevice{}.model;
};

class JobCancelTest : public AcquireEntryTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(JobCancelTest, TheStartIsCalledOff) {
  static CancelCase c;
  c = GetParam();
  Jobs() = {JobSpec{c.type, 8}, JobSpec{c.type, 8}};
  accessfixtures::Engine(0).devices[0].model = c.model;
  AcquireHooks& h = GetAcquireHooks();
  h.warmUp = [](UIPB*) -> SInt16 { return c.warmUp; };
  h.paperCheck = [](SInt16) -> SInt16 { return c.paper; };
  h.scanFrom = [](UISB*, UIPB*, SInt16* source) -> SInt16 {
    *source = c.feeder ? 0x2 : 0x1;
    return 1;
  };
  if (c.feederAnswer) TBUITestAnswerAlert(c.feederAnswer);
  host_.Call(kSelPrepare);
  const std::size_t alerts = TBUITestCountEffects(kTBEffectAlert);
  EXPECT_EQ(c.expected, host_.Call(kSelStart));
  EXPECT_EQ(alerts + (c.feederAnswer ? 1 : 0), TBUITestCountEffects(kTBEffectAlert));
  EXPECT_EQ(nullptr, AIMGetProgBarRef());
  EXPECT_EQ(nullptr, host_.Band());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, JobCancelTest,
    ::testing::Values(CancelCase{"WarmUpCancelled", 3, false, true, false, 0, kAcqJobCancelled},
                      CancelCase{"PaperCheckRefused", 3, true, false, false, 0, kAcqJobCancelled},
                      CancelCase{"FeederRefused", 3, true, true, true, 2, kAcqJobCancelled},
                      CancelCase{"FeederAcceptedForColour", 3, true, true, true, 1, kAcqFeederColour},
                      CancelCase{"FeederAcceptedForGrey", 2, true, true, true, 1, kAcqJobCancelled},
                      CancelCase{"WarmUpCancelledOnADualFrameModel", 3, false, true, false, 0, kAcqJobCancelled,
                                 kDualFrameModelA},
                      CancelCase{"PaperCheckRefusedOnADualFrameModel", 3, true, false, false, 0, kAcqJobCancelled,
                                 kDualFrameModelB}),
    [](const auto& info) { return std::string(info.param.name); });

// Before each job a lit lamp gets the warm-up time of the preferences (here
// 30 seconds): the pair {on, seconds} goes as the command's value, the
// argument the engine reads it from. A lamp read as out is left alone: the
// engine may be reading another source's lamp, and "off" would put out the
// one that is lit.
class LampBeforeAJobTest : public AcquireEntryTest, public ::testing::WithParamInterface<UInt16> {};

TEST_P(LampBeforeAJobTest, OnlyALitLampGetsTheWarmUpTimeOfThePreferences) {
  using accessfixtures::Engine;
  Engine(0).answers[{kSECmdLampControl, kSEOpAvailable}] = {kSEStatusOK, {}};
  const UInt16 state[2] = {GetParam(), 0};
  const auto* bytes = reinterpret_cast<const UInt8*>(state);
  Engine(0).answers[{kSECmdLampControl, kSEOpGet}] = {kSEStatusOK, {bytes, bytes + sizeof state}};
  Engine(0).answers[{kSECmdLampControl, kSEOpSet}] = {kSEStatusOK, {}};
  static std::vector<UInt16> sent;
  sent.clear();
  Engine(0).onCommand = [](const ECDB& b) {
    if (b.code != kSECmdLampControl || b.operation != kSEOpSet) return;
    const auto* words = reinterpret_cast<const UInt16*>(b.value);
    sent = words ? std::vector<UInt16>{words[0], words[1]} : std::vector<UInt16>{};
  };
  GetAcquireHooks().showUI = [](SInt16, UIPB* uipb) -> SInt16 {
    uipb->setS16(838, 30);  // the lamp's warm-up time in seconds
    for (const JobSpec& j : Jobs()) AddJob(j, 1);
    return 0;
  };
  host_.Call(kSelPrepare);
  host_.Call(kSelStart);
  const std::vector<UInt16> expected = GetParam() ? std::vector<UInt16>{1, 30} : std::vector<UInt16>{};
  EXPECT_EQ(sent, expected);
}
// The engine's lamp states: out, warming, ready.
INSTANTIATE_TEST_SUITE_P(States, LampBeforeAJobTest, ::testing::Values(UInt16(0), UInt16(3), UInt16(5)));

TEST_F(AcquireEntryTest, UnknownSelectorsAreOfferedToTheOtherEntries) {
  EXPECT_EQ(kAcqBadSelector, host_.Call(5));
  static SInt16 seen = 0;
  GetAcquireHooks().batchEntry = [](SInt16 selector, AcquireRecord*, long*, SInt16* result) -> SInt16 {
    seen = selector;
    *result = 16001;  // batch answers keep their sign
    return 1;
  };
  EXPECT_EQ(16001, host_.Call(16001));
  EXPECT_EQ(16001, seen);
}

TEST_F(AcquireEntryTest, ExtensionSelectorsCheckTheirParameter) {
  EXPECT_EQ(0, host_.Call(kSelShowAboutBox));
  EXPECT_EQ(0, host_.Call(kSelStartScanProc));
  EXPECT_EQ(0, host_.Call(kSelNextEventProc));
  EXPECT_EQ(kAcqBadSelector, host_.Call(kSelJobProfiles));
  EXPECT_EQ(kAcqBadSelector, host_.Call(kSelRetainPlugInUI));
  UInt8 specs[280] = {};
  // Before a scan has started there is no job to take profiles from.
  EXPECT_EQ(kAcqBadSelector, host_.Call(kSelJobProfiles, specs));
}

TEST_F(AcquireEntryTest, SplashFollowsTheShowAboutBoxSelector) {
  static int opened = 0;
  opened = 0;
  GetAcquireHooks().openAbout = [] { ++opened; };
  InterfaceEnd() = 0x1;
  SInt16 off = 0;
  EXPECT_EQ(0, host_.Call(kSelShowAboutBox, &off));
  host_.Call(kSelPrepare);
  host_.Call(kSelStart);
  EXPECT_EQ(0, opened);
  SInt16 on = 1;
  host_.Call(kSelShowAboutBox, &on);
  host_.Call(kSelPrepare);
  host_.Call(kSelStart);
  EXPECT_EQ(1, opened);
}

TEST_F(AcquireEntryTest, TheHostRetainRequestReachesTheParameterBlock) {
  EXTParamBlock block{};
  block.setS16(2, 3);
  block.setS16(4, 1);
  EXPECT_EQ(0, host_.Call(kSelRetainPlugInUI, &block));
  static SInt16 retain = 0;
  GetAcquireHooks().showUI = [](SInt16, UIPB* uipb) -> SInt16 {
    retain = uipb->s16(176);
    return 0;
  };
  InterfaceEnd() = 0x1;
  host_.Call(kSelPrepare);
  host_.Call(kSelStart);
  EXPECT_EQ(0x100, retain & 0x100);
}

TEST_F(AcquireEntryTest, TheStartScanCallbackGetsTheMarkedJobList) {
  static std::vector<UInt8> list;
  static AcquireStartScanProc proc = [](Handle jobs, AcquireEventProc) -> SInt16 {
    list.assign(reinterpret_cast<UInt8*>(*jobs), reinterpret_cast<UInt8*>(*jobs) + GetHandleSize(jobs));
    return 0;
  };
  host_.Call(kSelStartScanProc, reinterpret_cast<void*>(proc));
  static SInt16 answer = -1;
  Jobs() = {JobSpec{}, JobSpec{7, 8}};
  GetAcquireHooks().showUI = [](SInt16, UIPB*) -> SInt16 {
    AddJob(Jobs()[0], 1);
    AddJob(Jobs()[1], 1);
    answer = UIGetStartScanCallback()(0, 0);
    return 0;
  };
  InterfaceEnd() = 0x1;
  host_.Call(kSelPrepare);
  host_.Call(kSelStart);
  EXPECT_EQ(0, answer);
  ASSERT_EQ(2u + 2 * 38u, list.size());
  EXPECT_EQ(2, list[1]);       // two jobs
  EXPECT_EQ(7, list[38 + 5]);  // the second one's image type as its settings hold it
  EXPECT_EQ(38, list[3]);      // entry size
  EXPECT_EQ(3, list[5]);       // RGB
  EXPECT_EQ(8, list[7]);       // bits
  EXPECT_EQ(3, list[8]);       // "Job"
  EXPECT_EQ('J', list[9]);
}

// Only the acquire selectors' negative results are reported, and only for
// the models that ask for it. A job whose scan finds no module table is
// told so, not as the overview's memory shortage its number also stands
// for.
struct ReportCase {
  const char* name;
  std::int16_t model;
  SInt16 expected;
  std::size_t alerts;
};

class ErrorReportTest : public AcquireEntryTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(ErrorReportTest, AFailedStartIsReportedByModel) {
  accessfixtures::Engine(0).devices[0].model = GetParam().model;
  GetAcquireHooks().finalScanTable = [](UISB*, UIPB*) -> ModuleTableHdl { return nullptr; };
  host_.Call(kSelPrepare);
  TBUITestClearEffects();
  EXPECT_EQ(GetParam().expected, host_.Call(kSelStart));
  ASSERT_EQ(GetParam().alerts, TBUITestCountEffects(kTBEffectAlert));
  if (GetParam().alerts)
    EXPECT_EQ(TBUITestEffects().back().text, "The steps of this scan could not be found.\nReinstall the scanner software.");
}

INSTANTIATE_TEST_SUITE_P(Models, ErrorReportTest,
                         ::testing::Values(ReportCase{"Model53Reports", 53, 9312, 1},
                                           ReportCase{"Model65Reports", 65, 9312, 1},
                                           ReportCase{"Model48PassesOn", 0x30, -9312, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AcquireEntryTest, CommandAnswersKeepTheirSignForReportingModels) {
  accessfixtures::Engine(0).devices[0].model = 53;
  GetAcquireHooks().commandEntry = [](SInt16, AcquireRecord*, long*, SInt16* result) -> SInt16 {
    *result = -16801;
    return 1;
  };
  InterfaceEnd() = 0x1;
  host_.Call(kSelPrepare);
  host_.Call(kSelStart);  // brings the model-53 scanner up
  TBUITestClearEffects();
  EXPECT_EQ(-16801, host_.Call(16101));
  EXPECT_EQ(0u, TBUITestCountEffects(kTBEffectAlert));
}

}  // namespace

namespace {

TEST_F(AcquireTest, TheBundleResourceFolderIsFoundByTheFrameworksIdentifier) {
  EXPECT_EQ(fnfErr, GetBundleResourceFolderFSSpec(nullptr));
  FSSpec folder{};
  ASSERT_EQ(1, GetBundleResourceFolderFSSpec(&folder));
  EXPECT_EQ(0, folder.name[0]);
  FSSpec resources{};
  ASSERT_EQ(noErr, GetApplicationResourceFSSpecFromBundle(&resources));
  std::string path;
  ASSERT_EQ(noErr, FSSpecToPath(&resources, &path));
  EXPECT_NE(std::string::npos, path.find("GlimmersetCore.framework/Contents/Resources")) << path;
  // The directory FSSpec names the same folder from inside.
  FSSpec file{};
  ASSERT_EQ(noErr, FSMakeFSSpec(folder.vRefNum, folder.parID, reinterpret_cast<ConstStr255Param>("\x13GlimmersetCore.rsrc"),
                                &file));

  // From the first call to the finish, the resource file the entry works
  // in is that file of the framework.
  EXPECT_EQ(-1, AIMGetGsetxFSSpec(nullptr));
  host_.Call(kSelShowAboutBox);
  FSSpec current{};
  ASSERT_EQ(noErr, AIMGetGsetxFSSpec(&current));
  EXPECT_EQ(folder.parID, current.parID);
  EXPECT_EQ(std::string("GlimmersetCore.rsrc"),
            std::string(reinterpret_cast<const char*>(current.name + 1), current.name[0]));
  host_.Call(kSelFinish);
  EXPECT_EQ(-1, AIMGetPIResFileRef());
  EXPECT_EQ(rfNumErr, AIMGetGsetxFSSpec(&current));
}

}  // namespace

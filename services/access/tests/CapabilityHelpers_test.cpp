// SPDX-License-Identifier: GPL-3.0-or-later
// Capability helpers and engine callbacks against the test engine.
#include "AccessTest.h"

#include <servicore/ProgBar.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/ServiceHooks.h>

#include <toolbox/DeviceWaits.h>
#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Time.h>

#include <cstring>
#include <vector>

namespace accesstest {
namespace {

// Scripts a test engine's answers and checks what the capability helpers and engine callbacks make
// of them. Answers are keyed by command code and operation; a test fills in those it needs, calls
// a helper, then checks the result or the last command the engine received. The fixture has the
// engine loaded before a test body starts. Some tests also change state that outlives them, such
// as the test clock, the service hooks, the progress bar reference and the stopped device waits,
// so they put it back at their end.
constexpr std::int16_t kEBusyStatus = -100;

// Copies the object as it lies in memory, so the answer is in host byte order and exactly
// sizeof(T) long. The reference parameter keeps arrays whole: three SInt16 give 6 bytes, where a
// parameter by value would decay to a pointer.
template <class T>
accessfixtures::Answer Bytes(const T& value, std::int16_t status = kSEStatusOK) {
  accessfixtures::Answer a{status, std::vector<std::uint8_t>(sizeof(T))};
  std::memcpy(a.bytes.data(), &value, sizeof(T));
  return a;
}

class CapabilityHelpersTest : public AccessTest {
 protected:
  // The bundle has to be in place before the glue opens and looks for engines. A failed ASSERT
  // here keeps the test body from running against an engine that is not loaded.
  void SetUp() override {
    Install({"EngineA.se"});
    Engine(0).answers[{kSECmdTestReady, kSEOpAvailable}] = {kSEStatusOK, {}};
    OpenGlue();
    ASSERT_EQ(0, LoadExpert("TestEngineA"));
  }
  // Looking up a key adds it when it is absent, so a test that needs a command without an answer
  // has to erase the entry instead.
  accessfixtures::Answer& Answer(std::int16_t code, std::int16_t op) { return Engine(0).answers[{code, op}]; }
};

TEST_F(CapabilityHelpersTest, AdjustValueFitsTheRangeAndItsSteps) {
  EXPECT_EQ(300u, SEMAdjustValue(kSECmdResolution, 300));  // not offered
  // The range is 50 to 4800. A value inside it goes to the engine as kSEOpValue2Index and the
  // index comes back through kSEOpIndex2Value, so 300 becomes index 7 and then 320.
  Answer(kSECmdResolution, kSEOpAvailable) = Bytes(_ERANGE{50, 4800, 0});
  Answer(kSECmdResolution, kSEOpValue2Index) = Bytes(UInt32(7));
  Answer(kSECmdResolution, kSEOpIndex2Value) = Bytes(UInt32(320));
  EXPECT_EQ(320u, SEMAdjustValue(kSECmdResolution, 300));
  EXPECT_EQ(7u, Engine(0).Last(kSECmdResolution)->value);  // the index went back
  // Values outside the range end at its limits. The engine would still answer 320 for an index, so
  // 4800 and 50 show that the limit itself is returned.
  EXPECT_EQ(4800u, SEMAdjustValue(kSECmdResolution, 9600));
  EXPECT_EQ(50u, SEMAdjustValue(kSECmdResolution, 10));
}

TEST_F(CapabilityHelpersTest, CapabilityRecordOfAListedScanner) {
  Answer(kSECmdSource, kSEOpGet) = Bytes(ESOURCEWORDS{5, 4});
  Answer(kSECmdDepth, kSEOpAvailable) = Bytes(UInt16(0x8080));
  Answer(kSECmdDepth, kSEOpGetDefault) = Bytes(UInt16(0x0080));
  const SInt16 image[3] = {64, 1, 0};
  Answer(kSECmdImage, kSEOpAvailable) = Bytes(image);
  Answer(kSECmdOpticalRes, kSEOpAvailable) = Bytes(UInt32(2400));
  Answer(kSECmdResolution, kSEOpAvailable) = Bytes(_ERANGE{50, 4800, 96});
  Answer(kSECmdResolution, kSEOpGetDefault) = Bytes(UInt32(300));
  Answer(kSECmdScanFrame, kSEOpAvailable) = Bytes(ESCANFRAMECAP{1200, 0, 0, 10199, 14039});
  const SInt16 frame[4] = {10, 20, 600, 800};
  Answer(kSECmdScanFrame, kSEOpGetDefault) = Bytes(frame);
  Answer(kSECmdIntBufferSize, kSEOpAvailable) = {0, {}};  // not offered: zeros

  SEM2_SCANNER entry{};
  std::strcpy(entry.name, "Sim Scanner");
  entry.busKind = kSEBusSCSI;
  entry.location = 0x00010002;
  entry.deviceID = 5;
  entry.version = 141;
  entry.infoWord = 0x12;
  entry.modelCode = 0xB4;
  // Four bytes are too few on purpose: vseGetSECB has to grow the handle to kSECBSize. Growing may
  // move the block, which is why the record's address is taken only after the call.
  Handle record = NewHandle(4);
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(1, vseGetSECB(record, &entry));
  ASSERT_EQ(kSECBSize, std::size_t(GetHandleSize(record)));
  const UInt8* r = reinterpret_cast<const UInt8*>(*record);
  // Identity, big-endian as stored.
  const std::vector<UInt8> head(r + 32, r + 62);
  // Version 141 fills the first four bytes; the model code 0xB4 and the info word 0x12 follow as
  // 16-bit words. Device ID 5 gives the bitmap 1 << 5 = 0x20.
  const std::vector<UInt8> expected = {0, 0, 0, 141, 0, 1, 0, 1, 0, 0xB4, 0, 0, 0, 0, 0, 0,
                                       0, 0x12, 0, 0x20, 0, 0x20, 0, 2, 0, 5, 0, 2, 0, 1};
  EXPECT_EQ(expected, head);
  EXPECT_STREQ("Sim Scanner", reinterpret_cast<const char*>(r));
  // The engine's answers at their places.
  EXPECT_EQ(5, be::Get16(r + secb::kSources));
  EXPECT_EQ(4, be::Get16(r + secb::kSources + 2));
  EXPECT_EQ(0x8080, be::Get16(r + secb::kDepthAvailable));
  EXPECT_EQ(0x0080, be::Get16(r + secb::kDepthDefault));
  EXPECT_EQ(64, be::GetS16(r + secb::kImageAvailable));
  EXPECT_EQ(1, be::GetS16(r + secb::kImageAvailable + 2));
  EXPECT_EQ(0u, be::Get32(r + secb::kBufferSize));
  EXPECT_EQ(2400u, be::Get32(r + secb::kOpticalRes));
  // The range is stored as three 32-bit values, so its upper limit lies 4 bytes in and its third
  // member 8 bytes in.
  EXPECT_EQ(4800, be::GetS32(r + secb::kResolutionRange + 4));
  EXPECT_EQ(96, be::GetS32(r + secb::kResolutionRange + 8));
  EXPECT_EQ(300u, be::Get32(r + secb::kResolutionDefault));
  // The first member takes 32 bits and the four after it 16 bits each, so 14039, the last one,
  // lies at 4 + 3 * 2 = 10.
  EXPECT_EQ(1200u, be::Get32(r + secb::kFrameAvailable));
  EXPECT_EQ(14039, be::GetS16(r + secb::kFrameAvailable + 10));
  EXPECT_EQ(600, be::GetS16(r + secb::kFrameDefault + 4));
  EXPECT_EQ(800, be::GetS16(r + secb::kFrameDefault + 6));

  // Other buses carry no SCSI bitmap; the device reference is a token of it.
  int device = 0;
  entry.busKind = kSEBusUSB;
  entry.deviceRef = reinterpret_cast<std::uintptr_t>(&device);
  ASSERT_EQ(1, vseGetSECB(record, &entry));
  // The handle is dereferenced again because the call may have moved its block, which would leave
  // the old pointer stale.
  r = reinterpret_cast<const UInt8*>(*record);
  EXPECT_EQ(0, be::Get16(r + secb::kScsiBitmap));
  // The record has only 32 bits for the reference, too few for a 64-bit address, so a token stands
  // for the pointer and is turned back through TBPointerFromToken.
  const UInt32 token = be::Get32(r + secb::kDeviceRef);
  EXPECT_EQ(&device, TBPointerFromToken(token));
  // Filling the record again for the same device has to give the same token, not a fresh one.
  ASSERT_EQ(1, vseGetSECB(record, &entry));
  EXPECT_EQ(token, be::Get32(reinterpret_cast<const UInt8*>(*record) + secb::kDeviceRef));
  // The token stands for the address of a local variable, so it is released before that variable
  // goes out of scope.
  TBReleasePointerToken(token);

  EXPECT_EQ(0, vseGetSECB(nullptr, &entry));
  EXPECT_EQ(0, vseGetSECB(record, nullptr));
  DisposeHandle(record);
}

TEST_F(CapabilityHelpersTest, MaterialChoosesTheSource) {
  struct Case {
    const char* name;
    UInt16 offered, current;
    SInt16 type, material;
    std::uintptr_t source;
  };
  // The offered and current words are bit masks: 1 is the flatbed, 2 the feeder, 4 the film
  // adapter, 8 the colour feeder. With 5 offered, material 2 selects the negative source and
  // material 1 the transparency source; with only 1 offered the same negative film falls back to
  // the flatbed. A chosen feeder is kept for type 0 but given up for type 3.
  const Case cases[] = {
      {"negative film on flatbed and adapter", 5, 0, 3, 2, kSESourceNegative},
      {"positive film", 5, 0, 3, 1, kSESourceTransparency},
      {"reflective on a colour feeder", 8, 0, 3, 0, kSESourceColorFeeder},
      {"feeder chosen, type 0", 3, 2, 0, 0, kSESourceFeeder},
      {"feeder chosen, type 3", 3, 2, 3, 0, kSESourceFlatbed},
      {"film without adapter", 1, 0, 3, 2, kSESourceFlatbed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Answer(kSECmdSource, kSEOpAvailable) = Bytes(c.offered);
    Answer(kSECmdSource, kSEOpGet) = Bytes(ESOURCEWORDS{c.offered, c.current});
    EXPECT_EQ(kSEStatusOK, SEMSetMaterial(c.type, c.material));
    const auto* set = Engine(0).Last(kSECmdSource);
    ASSERT_NE(nullptr, set);
    // The helper may also read the source under the same command code, so the operation is checked
    // to make sure that the last command was the set.
    EXPECT_EQ(kSEOpSet, set->operation);
    EXPECT_EQ(c.source, set->value);
  }
}

TEST_F(CapabilityHelpersTest, SourceQueries) {
  Answer(kSECmdSource, kSEOpAvailable) = Bytes(UInt16(5));
  // The result is the offered mask plus 2 here: 5 gives 7 and 4 gives 6. A scanner offering both
  // flatbed and adapter counts as a flatbed, so SEMIsTransmissive is 1 only once the flatbed bit
  // is gone.
  EXPECT_EQ(7, SEMGetScannerAttached());
  EXPECT_EQ(1, SEMIsFlatbed());
  EXPECT_EQ(0, SEMIsTransmissive());
  Answer(kSECmdSource, kSEOpAvailable) = Bytes(UInt16(4));
  EXPECT_EQ(6, SEMGetScannerAttached());
  EXPECT_EQ(1, SEMIsTransmissive());
  // Without an answer the result is plain 0, not the 2 that an empty mask would give by the same
  // sum.
  Engine(0).answers.erase({kSECmdSource, kSEOpAvailable});
  EXPECT_EQ(0, SEMGetScannerAttached());
}

TEST_F(CapabilityHelpersTest, LutSizeFollowsTheGammaFlags) {
  UISB job{};
  job.setS16(uisb::kBitsPerChannel, 16);
  SInt16 entries = 0, bytes = 0;
  // The flags lie in the upper half of the 32-bit answer, here 0x0A80. They give the 16-bit job
  // 4096 entries with a byte count of 1.
  Answer(kSECmdGamma, kSEOpAvailable) = Bytes(UInt32(0x0A800000));  // bits 7, 9, 11
  EXPECT_EQ(1, SEMGetLutSize(&job, &entries, &bytes));
  EXPECT_EQ(4096, entries);
  EXPECT_EQ(1, bytes);
  job.setS16(uisb::kBitsPerChannel, 12);
  // Bit 7 alone gives the 12-bit job 256 entries with a byte count of 2. Both values differ from
  // those left by the first call, so the check shows that both were written again.
  Answer(kSECmdGamma, kSEOpAvailable) = Bytes(UInt32(0x00800000));
  SEMGetLutSize(&job, &entries, &bytes);
  EXPECT_EQ(256, entries);
  EXPECT_EQ(2, bytes);
}

TEST_F(CapabilityHelpersTest, ReadinessIsTestedOnceWithoutTime) {
  Engine(0).answers.erase({kSECmdTestReady, kSEOpAvailable});
  EXPECT_EQ(0, SEMTestFuncReady(0, nullptr, 0, 0, 0));
  // A time of 0 still asks the engine once. The count covers the whole test, so loading the engine
  // must not have sent a command either.
  EXPECT_EQ(1u, Engine(0).calls.size());
}

// An engine that never gets ready: the wait ends at its deadline with the
// last answer, having asked at once and then once a second. On the test
// clock, which moves only while someone waits, a wait that merely yielded
// would never end.
TEST_F(CapabilityHelpersTest, AReadinessWaitEndsAtItsDeadlineOnTheTestClock) {
  Answer(kSECmdTestReady, kSEOpAvailable) = {kEBusyStatus, {}};
  TBClockSetManual(true);
  // The start is read after the switch to the manual clock, so both readings come from the same
  // clock.
  const UInt32 start = TickCount();
  EXPECT_EQ(kEBusyStatus, SEMTestFuncReady(150, nullptr, 0, 0, 0));
  const UInt32 waited = TickCount() - start;
  TBClockSetManual(false);
  EXPECT_GE(waited, 150u);
  EXPECT_LT(waited, 160u);
  // At 60 ticks a second, 150 ticks are 2.5 seconds, so the engine is asked at about 0, 60 and 120
  // ticks: three calls. The bound of 160 above leaves room for the last step of the wait.
  EXPECT_EQ(3u, Engine(0).calls.size());
}

TEST_F(CapabilityHelpersTest, ScanExposureOfAGreyJobUsesTheChosenChannel) {
  Answer(kSECmdExposure, kSEOpGetDefault) = Bytes(std::int32_t(0));
  // The engine is made to answer an exposure request with the channel number it was asked for, so
  // the stored exposures reveal which channel filled each slot.
  Engine(0).onCommand = [](const ECDB& b) {
    if (b.code == kSECmdExposure) Engine(0).answers[{kSECmdExposure, kSEOpGetDefault}] = Bytes(std::int32_t(b.value));
  };
  UISB job{};
  UIPB prefs{};
  job.setS16(uisb::kImageType, 2);
  SEMSetUpScanDCRExposure(&job, &prefs);
  // Slot 0 is the grey job's own exposure, green while no channel is chosen; slots 1 to 3 are red,
  // green and blue. Slots are 16 bits wide, hence the step of 2 bytes.
  const SInt16 expected[4] = {kSEChannelGreen, kSEChannelRed, kSEChannelGreen, kSEChannelBlue};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(expected[i], prefs.s16(uipb::kExposureInUse + 2 * std::size_t(i))) << i;
  job.setS16(uisb::kExposureChannel, 3);
  SEMSetUpScanDCRExposure(&job, &prefs);
  EXPECT_EQ(kSEChannelBlue, prefs.s16(uipb::kExposureInUse));
}

TEST_F(CapabilityHelpersTest, NegativeFilmExposureComesFromTheFilmProfile) {
  ServiceHooks hooks{};
  // The hook returns the profile number as red. Finding 4 in the red slot therefore proves that
  // the job's film type was handed on as the profile.
  hooks.NEGCFPM_GetExposure = [](SInt16 profile, SInt16 rgb[3]) -> SInt16 {
    rgb[0] = SInt16(profile), rgb[1] = 20, rgb[2] = 30;
    return 1;
  };
  SetServiceHooks(&hooks);
  UISB job{};
  UIPB prefs{};
  job.setS16(uisb::kImageType, 3);
  job.setS16(uisb::kNegFilmType, 4);
  prefs.setS16(uipb::kMaterial, 2);
  EXPECT_EQ(1, SEMSetUpScanDCRExposure(&job, &prefs));
  EXPECT_EQ(4, prefs.s16(uipb::kExposureInUse + 2));
  EXPECT_EQ(30, prefs.s16(uipb::kExposureInUse + 6));
  // The hooks are shared by the whole process, so they are cleared to keep this film profile out
  // of later tests.
  SetServiceHooks(nullptr);
}

// Film previewed without film profiles (no manager, or none loaded) keeps
// the scanner's exposure and goes on; a profile's exposure replaces it.
TEST_F(CapabilityHelpersTest, FilmPreviewExposureWithoutProfilesIsTheScanners) {
  Answer(kSECmdExposure, kSEOpGetDefault) = Bytes(std::int32_t(7));
  struct Case {
    const char* name;
    SInt16 (*profile)(SInt16, SInt16*);
    SInt16 red;
  };
  const Case cases[] = {
      {"no profile manager", nullptr, 7},
      {"no profiles loaded", [](SInt16, SInt16*) -> SInt16 { return -1; }, 7},
      {"a profile", [](SInt16, SInt16* rgb) -> SInt16 { return rgb[0] = 40, 1; }, 40},
  };
  for (const Case& c : cases) {
    ServiceHooks hooks{};
    hooks.NEGCFPM_GetExposure = c.profile;
    SetServiceHooks(&hooks);
    UISB job{};
    UIPB prefs{};
    prefs.setS16(uipb::kMaterial, 2);
    EXPECT_EQ(1, SEMSetUpPreviewDCRExposure(&job, &prefs)) << c.name;
    EXPECT_EQ(c.red, prefs.s16(uipb::kExposureInUse + 2)) << c.name;
    EXPECT_EQ(7, prefs.s16(uipb::kExposureInUse + 6)) << c.name;
  }
  SetServiceHooks(nullptr);
}

TEST_F(CapabilityHelpersTest, FocusLineCrossesTheSecondFrameAtTheFirstsMiddle) {
  Answer(kSECmdAutoFocus, kSEOpAvailable) = {kSEStatusOK, {}};
  Answer(kSECmdScanFrame, kSEOpAvailable) = Bytes(ESCANFRAMECAP{100, 0, 0, 850, 1169});
  EFOCUS seen{};
  Engine(0).onCommand = [&seen](const ECDB& b) {
    // The command carries the address of the focus record in its value. The record is copied
    // during the command, since the caller need not keep it afterwards.
    if (b.code == kSECmdAutoFocus && b.operation == kSEOpSet) seen = *reinterpret_cast<const EFOCUS*>(b.value);
  };
  // 1/144000 inch units at 100 dpi: 1440 units a pixel.
  const LONGRECT first{0, 1440 * 10, 1440 * 20, 1440 * 31};
  const LONGRECT second{1440 * 5, 0, 1440 * 50, 1440 * 60};
  EXPECT_EQ(kSEStatusOK, SEMSetAutoFocus(1, 0, 0, first, second));
  // The line spans the second frame from pixel 5 to 50. Its height is the middle of the first
  // frame, (10 + 31) / 2 = 20.5, cut to 20.
  EXPECT_EQ((std::vector<SInt16>{1, 0, 0, 5, 20, 50, 20}),
            (std::vector<SInt16>{seen.on, seen.a, seen.b, seen.left, seen.vertical, seen.right, seen.vertical2}));
}

TEST_F(CapabilityHelpersTest, ExposureCorrectionsCombine) {
  EXPECT_EQ(0, SEMAdjustExpValue(0, 0));
  // The percentages multiply and do not add: 1.10 * 1.20 = 1.32 gives 32, and 0.50 * 0.50 = 0.25
  // gives -75.
  EXPECT_EQ(32, SEMAdjustExpValue(10, 20));
  EXPECT_EQ(-75, SEMAdjustExpValue(-50, -50));
}

class CountingBar : public ProgBarFaceless {
 public:
  void animateProgressBar() override { ++steps; }
  int steps = 0;
};

// Fault mended: an engine yielding from the scan task reached the
// cooperative threads, the resource chain and the progress bar.
TEST_F(CapabilityHelpersTest, YieldingDoesNothingOnAPreemptiveTask) {
  ASSERT_EQ(1, InitSECallBacks());
  ECALLBACKS callbacks{};
  ASSERT_EQ(1, GetSECallBacks(&callbacks));
  EXPECT_EQ(kECallbackCount, callbacks.count);
  CountingBar bar;
  SetSECallBacksPBarRef(&bar);
  // The same callback runs twice, first on the test's own thread, where the bar moves one step,
  // and then on a preemptive task, where the count has to stay at 1.
  callbacks.YieldProc(callbacks.refCon);
  EXPECT_EQ(1, bar.steps);
  OnPreemptiveTask([&] { callbacks.YieldProc(callbacks.refCon); });
  EXPECT_EQ(1, bar.steps);

  std::uintptr_t handle = 0;
  EXPECT_EQ(1, callbacks.AllocMemProc(callbacks.refCon, 64, &handle));
  auto* block = static_cast<std::uint8_t*>(callbacks.LockMemProc(callbacks.refCon, handle));
  ASSERT_NE(nullptr, block);
  // Writing the last of the 64 bytes shows that the whole size asked for is usable. The pointer is
  // used only between lock and unlock.
  block[63] = 1;
  callbacks.UnLockMemProc(callbacks.refCon, handle);
  callbacks.FreeMemProc(callbacks.refCon, handle);
  EXPECT_EQ(nullptr, callbacks.LockMemProc(callbacks.refCon, 0));
  // A negative size is refused. The variable still held the freed block's handle, so reading 0
  // afterwards shows that the failed call cleared it.
  EXPECT_EQ(0, callbacks.AllocMemProc(callbacks.refCon, -1, &handle));
  EXPECT_EQ(0u, handle);
  // The bar is a local object, so its reference is withdrawn before it is destroyed.
  SetSECallBacksPBarRef(nullptr);
  TermSECallBacks();
}

// A command's end after the engine said a wait: counted as a wait for the
// busy scanner that ran its time out only when the wait said was the busy
// scanner's (not the lamp's), the command came back busy and no Stop cut
// the wait (which leaves the scanner left busy instead).
// SELeaveScannerBusy then leaves the scanner as that Stop does, said once,
// until the person's next work.
TEST_F(CapabilityHelpersTest, OnlyABusyWaitThatRanItsTimeOutIsCounted) {
  ASSERT_EQ(1, InitSECallBacks());
  ECALLBACKS callbacks{};
  ASSERT_EQ(1, GetSECallBacks(&callbacks));
  const struct {
    const char* name;
    std::int16_t notice, status;
    bool stopped, counted;
  } cases[] = {
      {"the busy scanner's wait run out", kSENoticeScannerBusy, kEBusyStatus, false, true},
      {"the lamp's wait run out", kSENoticeLampWarming, kEBusyStatus, false, false},
      {"the busy scanner answered", kSENoticeScannerBusy, kSEStatusOK, false, false},
      {"the busy scanner's wait stopped", kSENoticeScannerBusy, kEBusyStatus, true, false},
      {"busy without a wait said", 0, kEBusyStatus, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.stopped) TBStopDeviceWaits();
    // The counter keeps running across cases, so only its growth during this command is compared.
    const std::uint32_t before = SEBusyWaitsRunOut();
    char seconds[] = "119";
    if (c.notice) callbacks.ErrorMsgProc(callbacks.refCon, c.notice, seconds);
    Answer(kSECmdTestReady, kSEOpAvailable) = {c.status, {}};
    SInt16 status = 0;
    // The notice alone counts nothing. The decision falls when this command ends, once its status
    // is known.
    SECapAvail(kSECmdTestReady, 0, 0, &status);
    EXPECT_EQ(c.status, status);
    EXPECT_EQ(c.counted ? 1u : 0u, SEBusyWaitsRunOut() - before);
    EXPECT_EQ(c.stopped, SEScannerLeftBusy());
    // The stop of one case must not carry over into the next, where it would keep a real timeout
    // from being counted.
    TBResumeDeviceWaits();
  }
  SELeaveScannerBusy();
  EXPECT_TRUE(TBDeviceWaitsStopped());
  EXPECT_TRUE(SEScannerLeftBusy());
  EXPECT_TRUE(SESayScannerLeftBusy());
  EXPECT_FALSE(SESayScannerLeftBusy());
  // The person's next work: the scanner is found as it is.
  TBResumeDeviceWaits();
  EXPECT_FALSE(SEScannerLeftBusy());
  Answer(kSECmdTestReady, kSEOpAvailable) = {kSEStatusOK, {}};
  SInt16 status = 0;
  // A command that the scanner answers ends the left-busy state, so the stop that follows finds
  // nothing left to report.
  SECapAvail(kSECmdTestReady, 0, 0, &status);
  TBStopDeviceWaits();
  EXPECT_FALSE(SEScannerLeftBusy()) << "the scanner's answer did not end what was left";
  TBResumeDeviceWaits();
  TermSECallBacks();
}

}  // namespace
}  // namespace accesstest

// SPDX-License-Identifier: GPL-3.0-or-later
// The scan task against the test engine: the settings download in its fixed
// order, image information, chunked reads, the lookup tables and the
// translation of a job.
#include "AccessTest.h"

#include <servicore/ScanTask.h>

#include <toolbox/DeviceWaits.h>
#include <toolbox/Threads.h>
#include <toolbox/Time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <cstring>

namespace accesstest {
namespace scantask {

// The answer carries the value's own memory, in host byte order and sizeof(T) long, so T must be a
// plain type that can be copied byte by byte. Bytes<std::int16_t>(kSEStatusOK, 3) answers with two
// bytes.
template <class T>
accessfixtures::Answer Bytes(std::int16_t status, const T& value) {
  accessfixtures::Answer a{status, std::vector<std::uint8_t>(sizeof(T))};
  std::memcpy(a.bytes.data(), &value, sizeof(T));
  return a;
}

// Reads the block sent with a call back as a T. The smaller of the two sizes is copied: a block
// shorter than T leaves the remaining fields zero, and a longer one is cut off.
template <class T>
T DataOf(const accessfixtures::Call& call) {
  T value{};
  std::memcpy(&value, call.data.data(), std::min(call.data.size(), sizeof(T)));
  return value;
}

// Gives a test one loaded engine and a fresh scan task. Tests script the engine through its
// answers, run a task function, then read back the calls the engine recorded.
class ScanTaskTest : public AccessTest {
 protected:
  void SetUp() override {
    Install({"EngineA.se"});
    // The default tone table is described as 256 entries of one byte. A test that needs another
    // table shape replaces this answer.
    Engine(0).answers[{kSECmdGamma, kSEOpGetDefault}] = Bytes(kSEStatusOK, ELUT{{}, 256, 1, 0});
    OpenGlue();
    // A failed assertion here skips the test body, but TearDown still runs, so task_ has to hold a
    // defined value from the start.
    ASSERT_EQ(0, LoadExpert("TestEngineA"));
    task_ = NewScanTask();
    ASSERT_NE(0, task_);
  }
  void TearDown() override { DisposeScanTask(task_); }
  // The codes of the Set calls in the order they reached the engine, which lets tests compare
  // sequences as well as contents.
  std::vector<std::int16_t> Sets() const { return Engine(0).Codes(kSEOpSet); }

  ScanTaskRef task_ = 0;
};

TEST_F(ScanTaskTest, DownloadSendsTheSettingsInTheirFixedOrder) {
  struct Case {
    const char* name;
    SInt16 bits, type;
    UInt16 mode;
    std::vector<std::int16_t> tail;  // after page length (68)
  };
  // Type and mode go together as the job translation pairs them: type 0 gives mode 1, type 1 gives
  // mode 2 and type 3 gives mode 64. The colour case must stay last, because the exposure check
  // after the loop reads the calls it leaves behind.
  const Case cases[] = {
      {"line art", 1, 0, 1, {kSECmdThreshold}},
      {"halftone", 1, 1, 2, {kSECmdOffset, kSECmdContrast, kSECmdDither}},
      {"colour", 8, 3, 64, {kSECmdExposure, kSECmdExposure, kSECmdExposure, kSECmdExposure, kSECmdGamma}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, Sets() would also return the settings of the case before.
    Engine(0).calls.clear();
    ScanSettings s{};
    s.resolution = 300;
    s.bitsPerSample = c.bits;
    s.imageType = c.type;
    s.scanMode = c.mode;
    // Four different values, so that two channels exchanged on the way would show.
    s.exposure[0] = 1, s.exposure[1] = 2, s.exposure[2] = 3, s.exposure[3] = 4;
    EXPECT_EQ(1, STDownloadUISB(task_, &s, nullptr));
    // These eleven settings go out for each of the three kinds of image; what follows them depends
    // on the kind.
    std::vector<std::int16_t> expected = {kSECmdResolution, kSECmdSource,    kSECmdFeatureWord, kSECmdDepth,
                                          kSECmdImage,      kSECmdScanFrame, kSECmdExpMode,     kSECmdScanQuality,
                                          kSECmdBacktrack,  kSECmdInternalLUT, kSECmdPageLength};
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(expected, Sets());
  }
  // The exposures go master, red, green, blue.
  std::vector<std::pair<std::uintptr_t, std::int32_t>> exposures;
  // The call's value names the channel and its data holds the exposure. The channel words run 4,
  // 32, 16, 8 for exposure[0] to exposure[3], so they can't be derived by counting up from the
  // index.
  for (const auto& call : Engine(0).calls)
    if (call.code == kSECmdExposure) exposures.push_back({call.value, DataOf<std::int32_t>(call)});
  EXPECT_EQ((std::vector<std::pair<std::uintptr_t, std::int32_t>>{{4, 1}, {32, 2}, {16, 3}, {8, 4}}), exposures);
}

TEST_F(ScanTaskTest, ARunningScanIsStoppedBeforeADownload) {
  // The start needs an answer to the readiness test; without one it gives up with
  // kScanNotReadyErr, as StartWaitsForAReadyScanner shows.
  Engine(0).answers[{kSECmdTestReady, kSEOpAvailable}] = {kSEStatusOK, {}};
  ASSERT_EQ(1, STScanStart(task_, nullptr, nullptr, nullptr));
  // Drops what the start itself sent, so that index 0 below is the first setting of the download.
  Engine(0).calls.clear();
  ScanSettings s{};
  s.bitsPerSample = 8;
  STDownloadUISB(task_, &s, nullptr);
  ASSERT_GE(Sets().size(), 2u);
  EXPECT_EQ(kSECmdStopScan, Sets()[0]);
  EXPECT_EQ(kSECmdResolution, Sets()[1]);
}

TEST_F(ScanTaskTest, ExposureModeFollowsTheModesTheEngineOffers) {
  ScanSettings s{};
  s.bitsPerSample = 8;
  s.exposureMode = 5;
  STDownloadUISB(task_, &s, nullptr);
  // With no answer set up for kSECmdExpMode2, mode 5 goes out unchanged under the older command
  // code.
  EXPECT_EQ(5u, Engine(0).Last(kSECmdExpMode)->value);
  Engine(0).answers[{kSECmdExpMode2, kSEOpAvailable}] = Bytes<std::int16_t>(kSEStatusOK, 3);
  // Set afresh, so the second download starts from 5 whatever the first one left in the settings.
  // Now that the engine answers for kSECmdExpMode2, the same 5 is sent as 2 under that code.
  s.exposureMode = 5;
  STDownloadUISB(task_, &s, nullptr);
  EXPECT_EQ(2u, Engine(0).Last(kSECmdExpMode2)->value);
}

TEST_F(ScanTaskTest, RequestIsSentOnlyForAPositiveSize) {
  ScanSettings s{};
  // A first value of 0 keeps the request from being sent, yet the result is still 1: having
  // nothing to ask for is not an error. Last returns null when no call with that code was
  // recorded.
  s.request = {0, 100, 10};
  EXPECT_EQ(1, STSendRequestWidthAndHeight(task_, &s));
  EXPECT_EQ(nullptr, Engine(0).Last(kSECmdImageInfo));
  s.request = {50, 100, -4};
  STSendRequestWidthAndHeight(task_, &s);
  ASSERT_NE(nullptr, Engine(0).Last(kSECmdImageInfo));
  // The negative last value does not hold the request back; the engine receives 0 bytes per line
  // in its place.
  const auto sent = DataOf<EImageInfo>(*Engine(0).Last(kSECmdImageInfo));
  EXPECT_EQ(50, sent.pixelsPerLine);
  EXPECT_EQ(0, sent.bytesPerLine);
}

// Fault mended: a refused setting was reported as success.
TEST_F(ScanTaskTest, DownloadReportsTheFirstRefusedSetting) {
  // Two settings are refused. Depth comes before the scan frame in the fixed order, so its error
  // is the one returned and the later -108 does not replace it.
  Engine(0).answers[{kSECmdDepth, kSEOpSet}] = {kSEErrBadValue, {}};
  Engine(0).answers[{kSECmdScanFrame, kSEOpSet}] = {-108, {}};
  ScanSettings s{};
  s.bitsPerSample = 8;
  EXPECT_EQ(kSEErrBadValue, STDownloadUISB(task_, &s, nullptr));
  EXPECT_EQ(kSECmdGamma, Sets().back());  // the rest was still sent
}

TEST_F(ScanTaskTest, LinesAreReadInChunksUpToTheImage) {
  Engine(0).answers[{kSECmdTestReady, kSEOpAvailable}] = {kSEStatusOK, {}};
  // 6 pixels per line, 20 lines, 8 bytes per line. Rows are wider than their pixels, so code that
  // mixed up width and row bytes would fail the checks below.
  Engine(0).image = {6, 20, 8};
  long width = 0, lines = 0, rowBytes = 0;
  ASSERT_EQ(1, STScanStart(task_, &width, &lines, &rowBytes));
  EXPECT_EQ(6, width);
  EXPECT_EQ(20, lines);
  EXPECT_EQ(8, rowBytes);
  // Room for 15 of the 20 lines. The first read takes 15, the second is cut to the 5 that remain,
  // and the third asks for 0 and still returns 1, which is how a caller sees the end of the image.
  std::vector<unsigned char> buffer(15 * 8);
  IMAGEBUF out{};
  std::vector<long> asked, got;
  for (int chunk = 0; chunk < 3; ++chunk) {
    ASSERT_EQ(1, STScanImage(task_, buffer.data(), 15, &out));
    // Taken from the engine's side: the count must be reduced before the read is sent, not just in
    // the result given to the caller.
    asked.push_back(DataOf<EReadImage>(*Engine(0).Last(kSECmdReadImage)).linesRequested);
    got.push_back(out.height);
    if (chunk == 1) {
      EXPECT_EQ(15, buffer[0]);  // the 16th line of the image
    }
  }
  EXPECT_EQ((std::vector<long>{15, 5, 0}), asked);
  EXPECT_EQ((std::vector<long>{15, 5, 0}), got);
  EXPECT_EQ(8, out.rowBytes);
  EXPECT_EQ(6, out.width);
  // The plane points into the caller's own buffer, so the lines are valid only until the next read
  // into it.
  EXPECT_EQ(buffer.data(), reinterpret_cast<unsigned char*>(out.planes[0]));
  STScanFinish(task_);
  // A task reference is a handle, a pointer to a pointer to the record, hence the double
  // indirection.
  EXPECT_EQ(0u, (*reinterpret_cast<ScanTaskRecord**>(task_))->flags & kScanTaskScanning);
}

// Fault mended: an engine reporting more lines than asked pushed the count
// past the caller's buffer.
TEST_F(ScanTaskTest, AChunkNeverCountsMoreLinesThanAsked) {
  Engine(0).answers[{kSECmdTestReady, kSEOpAvailable}] = {kSEStatusOK, {}};
  // The engine will claim 40 lines beyond the true number. A caller uses out.height to walk its
  // buffer of 4 rows, so the height must stay at 4.
  Engine(0).extraLinesReported = 40;
  ASSERT_EQ(1, STScanStart(task_, nullptr, nullptr, nullptr));
  std::vector<unsigned char> buffer(4 * 8);
  IMAGEBUF out{};
  ASSERT_EQ(1, STScanImage(task_, buffer.data(), 4, &out));
  EXPECT_EQ(4, out.height);
}

TEST_F(ScanTaskTest, ReadErrorsLeaveTheRecordAlone) {
  Engine(0).answers[{kSECmdTestReady, kSEOpAvailable}] = {kSEStatusOK, {}};
  ASSERT_EQ(1, STScanStart(task_, nullptr, nullptr, nullptr));
  std::vector<unsigned char> buffer(4 * 8);
  IMAGEBUF out{};
  // A marker no 4-line read could produce; finding it unchanged proves that the failed read did
  // not write the height.
  out.height = 99;
  Engine(0).readStatus = -185;
  EXPECT_EQ(-185, STScanImage(task_, buffer.data(), 4, &out));
  EXPECT_EQ(99, out.height);
  // A short read counts as success and returns 1, unlike the -185 above, which is passed on
  // unchanged.
  Engine(0).readStatus = kSEErrReadShort;
  EXPECT_EQ(1, STScanImage(task_, buffer.data(), 4, &out));
}

// A read the engine turns away while another cooperative thread's call is
// inside it, that call waiting there with the other threads taking their
// turn (as the engine waits for a busy scanner or its lamp), is sent again
// once the call is out; meanwhile the reader gives that thread its turn.
TEST_F(ScanTaskTest, AReadTurnedAwayIsSentAgainOnceTheCallInsideIsOut) {
  Engine(0).answers[{kSECmdTestReady, kSEOpAvailable}] = {kSEStatusOK, {}};
  ASSERT_EQ(1, STScanStart(task_, nullptr, nullptr, nullptr));
  // Runs inside the engine for each command. For the depth command it holds the caller there,
  // yielding, until the engine has turned some call away; for other codes the loop ends at once.
  Engine(0).onCommand = [](const ECDB& b) {
    while (b.code == kSECmdDepth && accessfixtures::RefusedBusyCalls(0) == 0) YieldToAnyThread();
  };
  // Static because the thread's entry is a plain function pointer, so its lambda can't capture. It
  // is cleared separately, as the initial value would not return if the test ran twice in one
  // process.
  static bool done;
  done = false;
  ThreadID other = kNoThreadID;
  ASSERT_EQ(noErr, NewThread(
                       kCooperativeThread,
                       [](void*) -> void* {
                         UInt16 depths = 0;
                         SInt16 status = 0;
                         // This call is the one the hook holds inside the engine. It returns after
                         // the read below has been refused once, and done is set after that.
                         SECapAvail(kSECmdDepth, 0, SEData(&depths), &status);
                         done = true;
                         return nullptr;
                       },
                       nullptr, 0, kCreateIfNeeded, nullptr, &other));
  YieldToAnyThread();  // the other thread goes into the engine
  // A reader that never gave the other thread its turn would wait for ever:
  // after twenty seconds its waits are stopped and the read fails instead.
  std::atomic<bool> read{false};
  // A real thread is needed here: a cooperative one would get no turn in the very case it guards
  // against. For the same reason read is atomic, while done is shared just between threads that
  // switch at a yield.
  std::thread watchdog([&read] {
    for (int i = 0; i < 2000 && !read; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!read) TBStopDeviceWaits();
  });
  std::vector<unsigned char> buffer(4 * 8);
  IMAGEBUF out{};
  const SInt16 result = STScanImage(task_, buffer.data(), 4, &out);
  read = true;
  // The join comes before the waits are resumed. Otherwise a late stop from the watchdog could
  // follow the resume and leave device waits stopped for later tests.
  watchdog.join();
  TBResumeDeviceWaits();
  // Lets the other thread come out of its engine call before the hook is removed. The number of
  // turns is bounded, so a stuck thread fails the check on done instead of hanging the test.
  for (int i = 0; i < 1000 && !done; ++i) YieldToAnyThread();
  Engine(0).onCommand = nullptr;
  EXPECT_TRUE(done);
  EXPECT_GE(accessfixtures::RefusedBusyCalls(0), 1) << "the read was turned away";
  EXPECT_EQ(1, result);
  EXPECT_EQ(4, out.height);
}

TEST_F(ScanTaskTest, StartWaitsForAReadyScanner) {
  // Each readiness test takes a second of the test clock.
  TBClockSetManual(true);
  Engine(0).onCommand = [](const ECDB& b) {
    // 60 ticks make one second, and time moves just here, so the wait's length can be counted in
    // readiness tests: ten of them, 600 ticks, before the start gives up.
    if (b.code == kSECmdTestReady) TBClockAdvanceTicks(60);
  };
  EXPECT_EQ(kScanNotReadyErr, STScanStart(task_, nullptr, nullptr, nullptr));
  // Turned off before the checks, so that nothing later runs on a clock that stands still.
  TBClockSetManual(false);
  EXPECT_EQ(nullptr, Engine(0).Last(kSECmdStartScan));
  const auto tests = Engine(0).Codes(kSEOpAvailable);
  EXPECT_EQ(10, std::count(tests.begin(), tests.end(), kSECmdTestReady));
}

// Fault mended: the linear table left entries unwritten (the last one at 8
// bits, all of them at 16).
TEST_F(ScanTaskTest, LinearTablesAreWrittenInFull) {
  struct Case {
    SInt16 bits;
    UInt32 entries;
    SInt16 width;
  };
  // The 8-bit table has one entry per value. The others have fewer entries than values, so they
  // climb in steps: 65535 over 4095 steps is about 16 each, and 4095 over 1023 steps about 4.
  for (const Case& c : {Case{8, 256, 1}, Case{16, 4096, 2}, Case{12, 1024, 2}}) {
    SCOPED_TRACE(c.bits);
    // The engine's default table must have the same shape as the table passed in.
    Engine(0).answers[{kSECmdGamma, kSEOpGetDefault}] = Bytes(kSEStatusOK, ELUT{{}, c.entries, c.width, 0});
    ELUT lut{};
    lut.entries = c.entries;
    lut.bytesPerEntry = c.width;
    EXPECT_EQ(kSEStatusOK, SendLinearLUT(&lut, kSELutOneChannel, c.bits));
    const auto& table = Engine(0).lastTable;
    // Checked first, and fatally, because entry() indexes the raw bytes without a bounds check.
    ASSERT_EQ(std::size_t(c.entries) * std::size_t(c.width), table.size());
    const UInt32 top = (1u << c.bits) - 1;
    // Two-byte entries are in host order; copying them out avoids reading a 16-bit value through a
    // byte pointer.
    auto entry = [&](std::size_t i) -> UInt32 {
      if (c.width == 1) return table[i];
      std::uint16_t v;
      std::memcpy(&v, &table[2 * i], 2);
      return v;
    };
    EXPECT_EQ(0u, entry(0));
    EXPECT_EQ(top, entry(c.entries - 1));
    for (std::size_t i = 1; i < c.entries; ++i) ASSERT_LE(entry(i - 1), entry(i)) << i;
    if (c.bits == 8) {
      for (std::size_t i = 0; i < 256; ++i) ASSERT_EQ(i, entry(i));
    }
  }
}

TEST_F(ScanTaskTest, DepthCodes) {
  // A depth of n bits is bit n - 1 of the code, so 16 is bit 15, which reads as -32768 in a signed
  // word. Depth 0 is coded like 1 bit, and a depth with no code, such as 9, gives 0.
  EXPECT_EQ(SInt16(-32768), STUIDepth2SEDepth(16));
  EXPECT_EQ(0x80, STUIDepth2SEDepth(8));
  EXPECT_EQ(1, STUIDepth2SEDepth(0));
  EXPECT_EQ(0, STUIDepth2SEDepth(9));
  EXPECT_EQ(0, STSEDepth2UIDepth(0));
  EXPECT_EQ(8, STSEDepth2UIDepth(0x80));
  // With several depths set the highest wins: 0x8080 holds 16 and 8.
  EXPECT_EQ(16, STSEDepth2UIDepth(SInt16(0x8080)));
}

// Fault mended: an exposure word of 0 divided by zero.
TEST_F(ScanTaskTest, ExposureWordsBecomeCorrections) {
  UISB uisb{};
  UIPB uipb{};
  ScanSettings s{};
  // The results fit 65535 * 100 / word - 100: 65535 gives 0, 32767 gives 100 and 13107 gives 400.
  // The word 0 can't be divided by and gives 0.
  const UInt16 words[4] = {0, 65535, 32767, 13107};
  for (int i = 0; i < 4; ++i) uisb.set16(uisb::kExposure + 2 * std::size_t(i), words[i]);
  uipb.setS16(uipb::kExposureInUse + 2, 10);  // the engine's red default
  setExposure(&s, &uisb, &uipb, 1);
  EXPECT_EQ(0, s.exposure[0]);
  EXPECT_EQ(10, s.exposure[1]);   // 0 combined with the engine's 10
  EXPECT_EQ(100, s.exposure[2]);
  EXPECT_EQ(400, s.exposure[3]);
  // A last argument of 0 clears the correction: exposure[3] goes from 400 back to 0 though its
  // word is unchanged.
  setExposure(&s, &uisb, &uipb, 0);
  EXPECT_EQ(0, s.exposure[3]);
}

// A halftone job's brightness and contrast reach the image through its tone
// module; the engine is sent the middle of its ranges whatever the job says.
// Other image types send neither.
TEST_F(ScanTaskTest, HalftoneSendsTheEngineNeutralBrightnessAndContrast) {
  // The middle of -50 to 150 is 50. For contrast, 0 to 255 gives 127.5, which is cut to 127.
  Engine(0).answers[{kSECmdOffset, kSEOpAvailable}] = Bytes(kSEStatusOK, _ERANGE{-50, 150, 1});
  Engine(0).answers[{kSECmdContrast, kSEOpAvailable}] = Bytes(kSEStatusOK, _ERANGE{0, 255, 1});
  struct Case {
    SInt16 type, brightness, contrast;
    SInt16 result;
    SInt32 sentBrightness, sentContrast;
  } cases[] = {{1, 60, -40, kSEStatusOK, 50, 127}, {1, 0, 0, kSEStatusOK, 50, 127}, {2, 60, -40, 0, -7, -7}};
  for (const Case& c : cases) {
    UISB uisb{};
    uisb.setS16(uisb::kImageType, c.type);
    uisb.setS16(uisb::kBrightness, c.brightness);
    uisb.setS16(uisb::kContrast, c.contrast);
    ScanSettings s{};
    // -7 is neither middle value, so the type 2 case can show that its settings were left
    // untouched; there the functions return 0 instead of kSEStatusOK.
    s.brightness = s.contrast = -7;
    EXPECT_EQ(c.result, setBrightness(&s, &uisb, nullptr, 1)) << c.type;
    EXPECT_EQ(c.result, setContrast(&s, &uisb, nullptr, 1)) << c.type;
    EXPECT_EQ(c.sentBrightness, s.brightness) << c.type << " " << c.brightness;
    EXPECT_EQ(c.sentContrast, s.contrast) << c.type << " " << c.contrast;
  }
}

TEST_F(ScanTaskTest, JobImageTypeAndGreyChannelPickTheScanMode) {
  struct Case {
    SInt16 type, channel;
    UInt16 mode;
    SInt16 bitsPerPixel, format;
  };
  // The channel matters for type 2: channel 1 gives mode 32, channel 0 gives 4. All jobs ask for 8
  // bits per channel, yet types 0 and 1 come out at 1 bit per pixel, and type 3 at 3 * 8 = 24.
  const Case cases[] = {{0, 0, 1, 1, 0}, {1, 0, 2, 1, 1}, {2, 1, 32, 8, 0}, {2, 0, 4, 8, 0}, {3, 0, 64, 24, 1}};
  for (const Case& c : cases) {
    UISB uisb{};
    uisb.setS16(uisb::kImageType, c.type);
    uisb.setS16(uisb::kExposureChannel, c.channel);
    uisb.setS16(uisb::kBitsPerChannel, 8);
    ScanSettings s{};
    setDepth(&s, &uisb, nullptr, 1);
    setImage(&s, &uisb, nullptr, 1);
    EXPECT_EQ(c.mode, s.scanMode) << c.type;
    // The record's pixel size and format come from the settings, so both translations above have
    // to run first.
    STSetupInternalBlock(task_, &s);
    EXPECT_EQ(c.bitsPerPixel, (*reinterpret_cast<ScanTaskRecord**>(task_))->bitsPerPixel) << c.type;
    EXPECT_EQ(c.format, (*reinterpret_cast<ScanTaskRecord**>(task_))->format) << c.type;
  }
}

TEST_F(ScanTaskTest, MaterialChoosesTheAdapterOnlyWhenOffered) {
  UIPB uipb{};
  uipb.setS16(uipb::kMaterial, 2);
  uipb.setS16(uipb::kMediaCode, 1);
  ScanSettings s{};
  // The engine offers sources 1 and 4 (5 = 4 + 1). Material 2 then selects 260, which is 4 with
  // 256 added; material 0 goes back to 1 although the media code stays the same.
  Engine(0).answers[{kSECmdSource, kSEOpAvailable}] = Bytes<UInt16>(kSEStatusOK, 5);
  Engine(0).answers[{kSECmdTestReady, kSEOpAvailable}] = {kSEStatusOK, {}};
  EXPECT_EQ(1, setMaterial(&s, nullptr, &uipb, 1));
  EXPECT_EQ(260, s.source);
  uipb.setS16(uipb::kMaterial, 0);
  setMaterial(&s, nullptr, &uipb, 1);
  EXPECT_EQ(1, s.source);
}

}  // namespace scantask
}  // namespace accesstest

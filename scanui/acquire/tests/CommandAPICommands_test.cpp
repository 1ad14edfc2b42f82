// SPDX-License-Identifier: GPL-3.0-or-later
// The command-API commands on an open run against the simulated scanner:
// what each reads and writes, the values a client sets checked against the
// ranges the same command reports, the clamped tone values, the actions a
// command refuses, and the device and preference commands.
#include "CommandAPIFixture.h"
#include "CommandAPIState.h"

#include <servicore/JobDatabase.h>

#include <toolbox/Files.h>

namespace capitest {
namespace {

// Sends single commands to an open run and checks both the answer and its effect. A command takes
// a code, an action, two 16-bit values and two data words; results come back through the return
// code, the status and the value fields of the block, while larger records travel through a Lent
// buffer named by its token. What a command stored is then read directly from the current job or
// from gAIM. RefusedValues and ClampedValues run tables of cases on the same fixture, so each case
// starts with its own open run.
class CommandsTest : public CommandAPITest {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can rely on an open run.
  void SetUp() override { ASSERT_EQ(0, Open()); }
  // Asked for again at each use, so that no job pointer has to stay valid across a command.
  UISB* Job() { return CAPICurrentJob(); }
  LONGRECT Bed() {
    Lent<kCAPIFrameCapSize> cap;
    EXPECT_EQ(0, Command(kScnScanFrame, kActionRange, 0, 0, cap.token));
    const auto* r = reinterpret_cast<const StoredRecord<20>*>(cap.bytes);
    // The bed follows the first four bytes of the record, in the order left, top, right, bottom.
    return LONGRECT{r->s32(4), r->s32(8), r->s32(12), r->s32(16)};
  }
  // The frame is written into the lent buffer in its stored form, and the command receives only
  // the token.
  SInt16 SetFrame(const LONGRECT& frame) {
    Lent<16> f;
    reinterpret_cast<StoredRecord<16>*>(f.bytes)->setRect(0, frame);
    return Command(kScnScanFrame, kActionSet, 0, 0, f.token);
  }
};

TEST_F(CommandsTest, AFrameInsideTheBedKeepsTheOutputScale) {
  const LONGRECT bed = Bed();
  // The frames below must fit the bed, otherwise they would be refused before the scale is tested.
  ASSERT_GT(bed.right, 144000);
  ASSERT_GT(bed.bottom, 144000);
  ASSERT_EQ(0, SetFrame(LONGRECT{0, 0, 144000, 144000}));
  // A scale of 200 over 100 doubles the width of 144000 to 288000. When the frame is halved to
  // 72000 the factor of 2 stays, so the output width becomes 144000.
  ASSERT_EQ(0, Command(kScnScaling, kActionSet, 0, 0, 200, 100));
  EXPECT_EQ(288000, Job()->s32(uisb::kOutputWidth));
  ASSERT_EQ(0, SetFrame(LONGRECT{0, 0, 72000, 144000}));
  EXPECT_EQ(144000, Job()->s32(uisb::kOutputWidth));
  EXPECT_EQ(0, Command(kScnScaling, kActionCurrent));
  // The current scale is reported as output width over frame width, here 144000 over 72000, and
  // not as the 200 over 100 that was set.
  EXPECT_EQ(144000, block_.s32(capiblock::kData));
  EXPECT_EQ(72000, block_.s32(capiblock::kData2));
  EXPECT_EQ(0, Command(kScnScaling, kActionDefault));
  EXPECT_EQ(1000, block_.s32(capiblock::kData));
}

// One refused command; the fields after the name go unchanged into the parameters of Command. The
// name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct Refusal {
  const char* name;
  SInt16 code, action, value, value2;
  SInt32 data, data2;
};

class RefusedValues : public CommandsTest, public ::testing::WithParamInterface<Refusal> {};

// Values outside what the command reports are refused and change nothing.
TEST_P(RefusedValues, AnswerBadValueAndKeepTheJob) {
  const Refusal& c = GetParam();
  UISB* job = Job();
  ASSERT_NE(nullptr, job);
  // The whole job record is copied, so a change to any field shows, not only to the one the
  // command addresses.
  std::vector<UInt8> before(job->bytes, job->bytes + kUISBSize);
  EXPECT_EQ(kCAPIBadValue, Command(c.code, c.action, c.value, c.value2, UInt32(c.data), c.data2));
  EXPECT_EQ(kCAPIBadValue, Status());
  EXPECT_EQ(before, std::vector<UInt8>(Job()->bytes, Job()->bytes + kUISBSize));
}

// Rotations and image types are passed as single bits, so 16 asks for rotation code 4 and 0x100
// for type 8, each one past the last. In the frame case the token is 0, which means that no record
// was lent.
INSTANTIATE_TEST_SUITE_P(
    Commands, RefusedValues,
    ::testing::Values(Refusal{"ResolutionTooHigh", kScnResolution, kActionSet, 30000, 0, 0, 0},
                      Refusal{"ResolutionZero", kScnResolution, kActionSet, 0, 0, 0, 0},
                      Refusal{"ScaleDivisorZero", kScnScaling, kActionSet, 0, 0, 100, 0},
                      Refusal{"ScaleNegative", kScnScaling, kActionSet, 0, 0, -100, 100},
                      Refusal{"RotationCode4", kScnTransform, kActionSet, 16, 0, 0, 0},
                      Refusal{"RotationNone", kScnTransform, kActionSet, 0, 0, 0, 0},
                      Refusal{"TypeAbove7", kScnImageTypeDepth, kActionSet, 0x100, 0, 0, 0},
                      Refusal{"NoTypeNoDepth", kScnImageTypeDepth, kActionSet, 0, 0, 0, 0},
                      Refusal{"FlavourThree", kIpsPixelFlavor, kActionSet, 3, 0, 0, 0},
                      Refusal{"FrameWithoutRecord", kScnScanFrame, kActionSet, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandsTest, FramesOutsideTheBedOrEmptyAreRefused) {
  const LONGRECT bed = Bed();
  // In turn: one unit past the right edge, one before the left, one past the bottom, and a frame
  // whose left and right are equal and which is therefore empty.
  for (const LONGRECT& frame : {LONGRECT{0, 0, bed.right + 1, 1000}, LONGRECT{-1, 0, 1000, 1000},
                                LONGRECT{0, 0, 1000, bed.bottom + 1}, LONGRECT{500, 0, 500, 1000}}) {
    const LONGRECT before = Job()->rect(uisb::kScanFrame);
    EXPECT_EQ(kCAPIBadValue, SetFrame(frame));
    EXPECT_EQ(before.right, Job()->rect(uisb::kScanFrame).right);
  }
  // A frame equal to the bed is accepted, so the limits themselves belong to the range.
  EXPECT_EQ(0, SetFrame(bed));
}

TEST_F(CommandsTest, ResolutionWithinTheReportedRangeIsStored) {
  Lent<kCAPIRangeSize> range;
  ASSERT_EQ(0, Command(kScnResolution, kActionRange, 0, 0, range.token));
  EXPECT_GT(Value(), 0);  // the optical resolution
  // The range record holds the lowest value, the highest value and the number of steps. Both ends
  // count, hence the 1 added below.
  const SInt32 lowest = SInt32(be::Get32(range.bytes)), highest = SInt32(be::Get32(range.bytes + 4));
  EXPECT_EQ(highest - lowest + 1, SInt32(be::Get32(range.bytes + 8)));
  // The highest reported value must itself be accepted.
  ASSERT_EQ(0, Command(kScnResolution, kActionSet, SInt16(highest)));
  EXPECT_EQ(UInt32(highest), Job()->u32(uisb::kResolution));
  EXPECT_EQ(kCAPIBadValue, Command(kScnResolution, kActionRange));  // no record, after the value
}

// One value given out of range, or at a special point, with the value expected in its place. The
// offset tells where the job keeps it.
struct Clamp {
  const char* name;
  SInt16 code, given, stored;
  std::size_t offset;
};

class ClampedValues : public CommandsTest, public ::testing::WithParamInterface<Clamp> {};

TEST_P(ClampedValues, AreClampedAndWrittenBack) {
  const Clamp& c = GetParam();
  ASSERT_EQ(0, Command(c.code, kActionSet, c.given));
  // The clamped value goes back into the client's own block, so the client learns what was really
  // stored.
  EXPECT_EQ(c.stored, Value());
  EXPECT_EQ(c.stored, Job()->s16(c.offset));
  EXPECT_EQ(0, Command(c.code, kActionCurrent));
  EXPECT_EQ(c.stored, Value());
}

// Descreening has a gap in its range: 20 is raised to 50, but 0 stays 0 because it switches the
// function off.
INSTANTIATE_TEST_SUITE_P(Tone, ClampedValues,
                         ::testing::Values(Clamp{"BrightnessHigh", kIpsBrightness, 150, 100, uisb::kBrightness},
                                           Clamp{"BrightnessLow", kIpsBrightness, -150, -100, uisb::kBrightness},
                                           Clamp{"Contrast", kIpsContrast, 101, 100, uisb::kContrast},
                                           Clamp{"Threshold", kIpsThreshold, 300, 255, uisb::kThreshold},
                                           Clamp{"Gamma", kIpsLutGamma, 0, 1, uisb::kGamma},
                                           Clamp{"DescreenLow", kIpsDescreen, 20, 50, uisb::kDescreen},
                                           Clamp{"DescreenOff", kIpsDescreen, 0, 0, uisb::kDescreen}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandsTest, RangesOfTheToneCommands) {
  Lent<kCAPIRangeSize> range;
  ASSERT_EQ(0, Command(kIpsContrast, kActionRange, 0, 0, range.token));
  EXPECT_EQ(-100, SInt32(be::Get32(range.bytes)));
  // From -100 to 100 there are 201 values, zero included.
  EXPECT_EQ(201, SInt32(be::Get32(range.bytes + 8)));
  ASSERT_EQ(0, Command(kIpsDescreen, kActionRange, 0, 0, range.token));
  EXPECT_EQ(201, SInt32(be::Get32(range.bytes + 8)));
}

TEST_F(CommandsTest, ReadingTheGammaSwitchesTheJobToTheGammaCurve) {
  // Set to another method first, so that the 3 found afterwards must come from the read. Reading
  // the gamma is thus not free of side effects on the job.
  Job()->setS16(uisb::kCurveMethod, 1);
  ASSERT_EQ(0, Command(kIpsLutGamma, kActionCurrent));
  EXPECT_EQ(3, Job()->s16(uisb::kCurveMethod));
}

TEST_F(CommandsTest, TypeAndDepthFollowTheScannersDepth) {
  ASSERT_EQ(0, Command(kScnImageTypeDepth, kActionRange));
  // One bit for each of the types 0 to 7.
  EXPECT_EQ(0xFF, Value());
  const SInt16 most = Value2();
  ASSERT_EQ(16, most);
  EXPECT_EQ(0, Command(kScnImageTypeDepth, kActionSet, 1 << 2, 12));
  EXPECT_EQ(kCAPIBadValue, Status());  // refused through the status only
  EXPECT_EQ(0, Command(kScnImageTypeDepth, kActionSet, 1 << 2, 16));
  EXPECT_EQ(2, Job()->s16(uisb::kImageType));
  EXPECT_EQ(16, Job()->s16(uisb::kBitsPerChannel));
  // A depth of 0 leaves the choice to the command, which stores 1 bit for type 0.
  EXPECT_EQ(0, Command(kScnImageTypeDepth, kActionSet, 1 << 0, 0));
  EXPECT_EQ(0, Job()->s16(uisb::kImageType));
  EXPECT_EQ(1, Job()->s16(uisb::kBitsPerChannel));
  // CMYK and Lab take the scanner's depth as colour does; indexed colours
  // stay at 8 bits.
  for (SInt16 type : {5, 6}) {
    EXPECT_EQ(0, Command(kScnImageTypeDepth, kActionSet, SInt16(1 << type), 16));
    EXPECT_EQ(1, Status()) << type;
    EXPECT_EQ(type, Job()->s16(uisb::kImageType));
    EXPECT_EQ(16, Job()->s16(uisb::kBitsPerChannel));
  }
  // Type 7 is in the reported mask, yet it is refused at this depth. The call itself answers 0, so
  // a client has to look at the status as well.
  EXPECT_EQ(0, Command(kScnImageTypeDepth, kActionSet, 1 << 7, 16));
  EXPECT_EQ(kCAPIBadValue, Status());
}

TEST_F(CommandsTest, RotationAndMirror) {
  // Two rotation bits are given at once. The job takes 180 degrees, the rotation of bit 4, and the
  // read below returns that bit alone.
  ASSERT_EQ(0, Command(kScnTransform, kActionSet, 4 | 8, 1));
  EXPECT_EQ(180, Job()->s16(uisb::kRotation));
  EXPECT_EQ(1, Job()->s16(uisb::kMirror));
  ASSERT_EQ(0, Command(kScnTransform, kActionCurrent));
  EXPECT_EQ(4, Value());
  EXPECT_EQ(1, Value2());
}

TEST_F(CommandsTest, ActionsACommandDoesNotTakeAreRefused) {
  // Both codes are known commands, so the answer is a bad action and not a bad command; none of
  // the four actions is taken.
  for (SInt16 code : {kPrfADFControl, kIpsFilter})
    for (SInt16 action : {kActionRange, kActionCurrent, kActionDefault, kActionSet}) {
      EXPECT_EQ(kCAPIBadAction, Command(code, action));
      EXPECT_EQ(kCAPIBadAction, Status());
    }
  EXPECT_EQ(kCAPIBadAction, Command(kScnScanQuality, kActionRange));
  EXPECT_EQ(kCAPIBadAction, Command(kIpsPixelFlavor, kActionDefault));
}

TEST_F(CommandsTest, PreferenceWords) {
  // Preference values too large are limited and not refused: 7 is stored as 2 here, and 9 as 3 for
  // the memory usage below.
  ASSERT_EQ(0, Command(kScnScanQuality, kActionSet, 7));
  EXPECT_EQ(2, gAIM.uipb.s16(uipb::kScanQuality));
  ASSERT_EQ(0, Command(kPrfMemoryUsage, kActionSet, 9));
  ASSERT_EQ(0, Command(kPrfMemoryUsage, kActionCurrent));
  EXPECT_EQ(3, Value());
  ASSERT_EQ(0, Command(kPrfColorSpace, kActionSet, 1));
  ASSERT_EQ(0, Command(kPrfColorSpace, kActionCurrent));
  EXPECT_EQ(1, Value());
  // This one is a switch: any such non-zero value as 5 reads back as 1.
  ASSERT_EQ(0, Command(kCmdWarmUpDialogNoIgnore, kActionSet, 5));
  ASSERT_EQ(0, Command(kCmdWarmUpDialogNoIgnore, kActionCurrent));
  EXPECT_EQ(1, Value());
}

TEST_F(CommandsTest, ScannerListAndSelection) {
  ASSERT_EQ(0, Command(kPrfScanners, kActionCurrent));
  // The first value is the number of scanners, the second the index of the current one, counted
  // from 0.
  EXPECT_EQ(1, Value());
  EXPECT_EQ(0, Value2());
  Handle list = IDToHandle(block_.u32(capiblock::kData));
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(Size(kCAPIScannerEntrySize), GetHandleSize(list));
  EXPECT_EQ(-100, be::GetS16(reinterpret_cast<UInt8*>(*list) + 64));  // a USB scanner
  // The list handed out by the command is disposed of by the client.
  DisposeHandle(list);
  EXPECT_EQ(0, Command(kPrfScanners, kActionSet, 0));  // the current one: nothing changes
  // With one scanner in the list, index 1 is already past its end.
  EXPECT_EQ(kCAPIBadValue, Command(kPrfScanners, kActionSet, 1));
}

TEST_F(CommandsTest, MaterialsOfTheScannerAndARebuiltRun) {
  ASSERT_EQ(0, Command(kPrfMaterials, kActionCurrent));
  // The materials form a bit mask: 7 is 1, 2 and 4 together, and setting 4 below selects the
  // negative.
  EXPECT_EQ(7, Value());  // flatbed and transparency unit
  EXPECT_EQ(1, Value2());
  FSSpec before{};
  ASSERT_EQ(1, CAPIGetCAPIFolder(&before, 0));
  ASSERT_EQ(0, Command(kPrfMaterials, kActionSet, 4));
  EXPECT_EQ(kMaterialNegative, gAIM.uipb.s16(uipb::kMaterial));
  FSSpec after{};
  ASSERT_EQ(1, CAPIGetCAPIFolder(&after, 0));
  std::string a, b;
  FSSpecToPath(&before, &b);
  FSSpecToPath(&after, &a);
  // Changing the material rebuilds the run in a new private folder and removes the old one. One
  // queued job remains, and the job count in gAIM agrees with the database.
  EXPECT_NE(a, b);
  EXPECT_FALSE(std::filesystem::exists(b));
  EXPECT_EQ(1, SJDBGetTotal());
  EXPECT_EQ(1, gAIM.scanJobs);
}

TEST_F(CommandsTest, IdentityAndScannerInformation) {
  Lent<kCAPIIdentitySize> identity;
  ASSERT_EQ(0, Command(kCmdIdentityInfo, kActionCurrent, 0, 0, identity.token));
  EXPECT_EQ(7, be::GetS16(identity.bytes));
  EXPECT_GT(identity.bytes[4], 0);
  Lent<kCAPIScannerInfoSize> info;
  ASSERT_EQ(0, Command(kCmdScannerInfo, kActionCurrent, 0, 0, info.token));
  // The same command without a record to fill is refused.
  EXPECT_EQ(kCAPIBadValue, Command(kCmdScannerInfo, kActionCurrent));
}

TEST_F(CommandsTest, CalibrationModeMapsTheEngineValues) {
  ASSERT_EQ(0, Command(kPrfCalibrationMode, kActionSet, 1));
  ASSERT_EQ(0, Command(kPrfCalibrationMode, kActionCurrent));
  EXPECT_EQ(1, Value());
  // The value 5 is accepted but reads back as 0, so a client can't expect to get the number it
  // set.
  ASSERT_EQ(0, Command(kPrfCalibrationMode, kActionSet, 5));
  ASSERT_EQ(0, Command(kPrfCalibrationMode, kActionCurrent));
  EXPECT_EQ(0, Value());
}

TEST_F(CommandsTest, TheCurrentJobGoesToAFileAndComesBack) {
  const std::string path = root_.Join("saved.job");
  FSSpec spec{};
  // The file doesn't exist yet. The spec is used all the same, to name the file that the command
  // creates.
  ASSERT_EQ(fnfErr, PathToFSSpec(path.c_str(), &spec));
  Lent<kFSSpecStoredSize> stored;
  ASSERT_EQ(0, Command(kIpsBrightness, kActionSet, 42));
  EXPECT_EQ(kCAPIBadValue, Command(kCmdCurrentScanJob, kActionCurrent, 0, 0, stored.token));  // empty spec
  TBStoreFSSpec(spec, stored.bytes);
  ASSERT_EQ(0, Command(kCmdCurrentScanJob, kActionCurrent, 0, 0, stored.token));
  EXPECT_TRUE(std::filesystem::exists(path));
  // Changed after saving, so that the 42 found below can only come from the file.
  ASSERT_EQ(0, Command(kIpsBrightness, kActionSet, -3));
  ASSERT_EQ(0, Command(kCmdCurrentScanJob, kActionSet, 0, 0, stored.token));
  // The loaded job takes the place of the current one; it is not added beside it.
  EXPECT_EQ(1, SJDBGetTotal());
  EXPECT_EQ(42, Job()->s16(uisb::kBrightness));
  // Reset puts the job back to its defaults, where the brightness is 0, and needs no file.
  ASSERT_EQ(0, Command(kCmdCurrentScanJob, kActionReset));
  EXPECT_EQ(0, Job()->s16(uisb::kBrightness));
}

}  // namespace
}  // namespace capitest

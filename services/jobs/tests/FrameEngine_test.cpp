// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/FrameEngine.h>
#include <servicore/ScanPolicy.h>
#include <servicore/ServiceHooks.h>
#include <servicore/SettingsDefaults.h>

#include <testsupport/FakeScanner.h>
#include <utilkit/Units.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

// Runs the frame engine through its free functions: a job block is loaded, a parameter is changed
// or read, and the outcome is compared with fixed figures. The engine takes no handle, so its
// state outlives a single call, and the fixture sets up policy, scanner and default job before a
// test and takes them down afterwards. Load has to precede changes and reads of job parameters,
// because FEFrameFromUI is what hands the job over; Stored then writes the engine's values into a
// copy of that job. A table of scenarios covers single changes, and separate tests cover
// sequences, limits and bad input.
UInt32 MinScan() { return 50; }
UInt32 MaxScan() { return 9600; }
UInt32 MaxPreview() { return 600; }
UInt32 MaxScaling() { return 1600; }

// A 1200-dpi scan bed of 8.5 x 11.7 inches (wall 0, 0, 1224000, 1684800),
// resolutions 50 to 9600, previews up to 600 dpi, and the default job:
// frame 0, 0, 432000, 720000 at 300 dpi, scaling 100, unit inches.
class FrameEngine : public ::testing::Test {
 protected:
  FrameEngine() {
    // Static storage keeps the pointer given to SetScanPolicy good after the constructor returns;
    // the destructor passes nullptr in its place.
    static constexpr ScanPolicy kPolicy{MinScan, MaxScan, MaxPreview, MaxScaling, nullptr};
    SetScanPolicy(&kPolicy);
    // The bed is given by its last pixel, not by its size: 10199 stands for 10200 pixels, and
    // 10200 / 1200 is 8.5 inches, or 1224000 units at 144000 to the inch.
    const ESCANFRAMECAP cap{1200, 0, 0, 10199, 14039};
    const _ERANGE range{50, 9600, 1};
    FEInitFrameEngineForScanner(&cap, &range, nullptr, nullptr);
    const SInt16 optical = 1200;
    FEInitFrameEngineOpticalRes(&optical);
    SetDefaultUISB(&job_);
  }
  ~FrameEngine() override {
    SetScanPolicy(nullptr);
    FETermFrameEngineForScanner();
    // Loading a job with dust removal raises this flag in the engine, so it is lowered here to
    // keep it from reaching the next test.
    FEClearSpecialFlag(kFESpecialDustRemoval);
  }
  void Load(SInt16 lock, bool dust = false) {
    job_.setS16(uisb::kFrameLock, lock);
    job_.setS16(uisb::kDustRemoval, dust ? 1 : 0);
    // A failed ASSERT leaves only Load, not the test that called it, so later checks still run and
    // may fail as a consequence.
    ASSERT_EQ(FEFrameFromUI(&job_, kUnitInch), 1);
  }
  UISB Stored() {
    // The engine writes into a copy, so job_ stays as it was loaded and Stored can be called
    // repeatedly. Fields that the engine does not write keep the job's values.
    UISB out = job_;
    FEUIFromFrame(&out);
    return out;
  }
  double Scaling() {
    double s = 0;
    FEGetParam(kFEScaling, kFEKindDouble, &s);
    return s;
  }
  UISB job_{};
};

// One change made to the default job, followed by the state expected after it. The lock, dust and
// number fields describe the input; everything from result on is an expectation.
struct Scenario {
  const char* name;
  // In the rows below, 1 keeps the aspect ratio, 2 lets an output length alter the scaling, and 4
  // holds the output size. With 0, a new frame width leaves the height alone.
  SInt16 lock;
  bool dust;
  UInt32 code;
  SInt16 kind;
  // With kFEKindDouble a length is in the job's unit, so 4.0 inches become 576000. With
  // kFEKindInteger it is already in units: a width of 100 is below the minimum and ends up as
  // 6000, from 5900 to 11900.
  double number;   // kinds 0, 1 and 2
  LONGRECT rect;   // kind 3
  SInt16 result;
  // The exact set of change bits, not a subset, so a bit too many fails the row just as a missing
  // one does.
  UInt32 changed;
  LONGRECT frame;
  // At scaling 100 these equal the frame's sides. With the output held, they stay at 432000 x
  // 720000 while the frame grows.
  SInt32 outputWidth, outputHeight;
  // Output length over frame length, in percent. Widening the frame to 576000 with the output held
  // at 432000 gives 75, and the height follows as 720000 / 0.75 = 960000. A request for 1 percent
  // is raised to 50 / 3, at which 300 dpi scales to 50, the figure MinScan returns.
  double scaling;
  // Requests outside the policy are clamped: 20000 becomes 9600 and 5 becomes 50. With dust
  // removal on, 4800 drops to 1200, the optical resolution set by the fixture.
  UInt32 resolution;
  // Size 5 gives a frame 1190551 wide, centred across the bed: (1224000 - 1190551) / 2 is 16724
  // after truncation. It starts at the top edge rather than being centred downwards.
  SInt16 standardSize;
};

// GoogleTest finds this overload by argument lookup and prints the row's name in failures instead
// of the raw bytes of the struct.
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

class FrameEngineScenario : public FrameEngine, public ::testing::WithParamInterface<Scenario> {};

TEST_P(FrameEngineScenario, ChangeKeepsTheJobConsistent) {
  const Scenario& s = GetParam();
  // A nonzero size is set before loading so that its loss can be seen: 0 afterwards means that the
  // change cleared the standard size, 3 that it survived.
  job_.setS16(uisb::kStandardSize, 3);
  Load(s.lock, s.dust);
  double number = s.number;
  SInt32 integer = SInt32(s.number);
  LONGRECT rect = s.rect;
  // The engine gets an untyped pointer and relies on the kind to know what lies behind it, so the
  // two must agree. Kinds other than double and rect read the 32-bit integer.
  void* value = s.kind == kFEKindDouble ? static_cast<void*>(&number)
                : s.kind == kFEKindRect ? static_cast<void*>(&rect)
                                        : static_cast<void*>(&integer);
  UInt32 changed = 0;
  EXPECT_EQ(FEChangeParam(s.code, s.kind, value, &changed), s.result);
  char bits[16];
  // Compared as hexadecimal text so that a failure shows the bits in the notation of the table.
  std::snprintf(bits, sizeof(bits), "0x%X", changed);
  char wanted[16];
  std::snprintf(wanted, sizeof(wanted), "0x%X", s.changed);
  EXPECT_STREQ(bits, wanted);
  const UISB out = Stored();
  const LONGRECT f = out.rect(uisb::kScanFrame);
  EXPECT_EQ(f.left, s.frame.left);
  EXPECT_EQ(f.top, s.frame.top);
  EXPECT_EQ(f.right, s.frame.right);
  EXPECT_EQ(f.bottom, s.frame.bottom);
  EXPECT_EQ(out.s32(uisb::kOutputWidth), s.outputWidth);
  EXPECT_EQ(out.s32(uisb::kOutputHeight), s.outputHeight);
  EXPECT_NEAR(Scaling(), s.scaling, 1e-3);
  EXPECT_EQ(out.u32(uisb::kResolution), s.resolution);
  EXPECT_EQ(out.s16(uisb::kStandardSize), s.standardSize);
}

// 3 x 5 inches. Rows that expect this frame are those where the change touches the output, the
// scaling or nothing at all.
constexpr LONGRECT kJobFrame{0, 0, 432000, 720000};
constexpr LONGRECT kNoRect{};

// Each row starts from a freshly built fixture, so the order of rows does not matter. A refused
// change returns 0, yet its bits need not be 0: the standard size that is too large reports
// 0x10000 and clears the stored size while the frame stays. Out-of-range lengths are not refused
// but adjusted, as with 20 inches, which returns 1 and stops at the wall's 1224000.
INSTANTIATE_TEST_SUITE_P(
    Changes, FrameEngineScenario,
    ::testing::Values(
        // Frame width and height.
        Scenario{"FrameWidthFree", 0, false, kFEFrameWidth, kFEKindDouble, 4.0, kNoRect, 1,
                 0x20 | 0x80 | 0x2000 | 0x8000 | 0x10000, {0, 0, 576000, 720000}, 576000, 720000, 100, 300, 0},
        Scenario{"FrameWidthKeepingOutput", 4, false, kFEFrameWidth, kFEKindDouble, 4.0, kNoRect, 1,
                 0x4 | 0x10 | 0x80 | 0x8000 | 0x10000, {0, 0, 576000, 960000}, 432000, 720000, 75, 300, 0},
        Scenario{"FrameWidthPastTheWall", 0, false, kFEFrameWidth, kFEKindDouble, 20.0, kNoRect, 1,
                 0x8 | 0x20 | 0x80 | 0x2000 | 0x8000 | 0x10000, {0, 0, 1224000, 720000}, 1224000, 720000, 100, 300,
                 0},
        Scenario{"FrameWidthBelowTheMinimum", 0, false, kFEFrameWidth, kFEKindInteger, 100, kNoRect, 1,
                 0x8 | 0x20 | 0x80 | 0x2000 | 0x8000 | 0x10000, {5900, 0, 11900, 720000}, 6000, 720000, 100, 300, 0},
        Scenario{"FrameHeightKeepingAspect", 1, false, kFEFrameHeight, kFEKindDouble, 10.0, kNoRect, 1,
                 0x8 | 0x20 | 0x40 | 0x80 | 0x2000 | 0x4000 | 0x8000 | 0x10000, {0, 0, 864000, 1440000}, 864000,
                 1440000, 100, 300, 0},
        // Output size.
        Scenario{"OutputWidthChangesScaling", 2, false, kFEOutputWidth, kFEKindDouble, 6.0, kNoRect, 1,
                 0x4 | 0x40 | 0x80 | 0x2000 | 0x4000, kJobFrame, 864000, 1440000, 200, 300, 3},
        Scenario{"OutputWidthFree", 0, false, kFEOutputWidth, kFEKindDouble, 6.0, kNoRect, 1,
                 0x8 | 0x80 | 0x2000 | 0x8000 | 0x10000, {0, 0, 864000, 720000}, 864000, 720000, 100, 300, 0},
        Scenario{"OutputHeightKeepingAspect", 1, false, kFEOutputHeight, kFEKindDouble, 10.0, kNoRect, 1,
                 0x8 | 0x10 | 0x20 | 0x80 | 0x2000 | 0x8000 | 0x10000, {0, 0, 864000, 1440000}, 864000, 1440000,
                 100, 300, 3},
        Scenario{"OutputWidthDustMinimum", 0, true, kFEOutputWidth, kFEKindDouble, 0.5, kNoRect, 1,
                 0x8 | 0x20 | 0x80 | 0x2000 | 0x8000 | 0x10000 | 0x10000000, {0, 0, 108000, 720000}, 108000,
                 720000, 100, 300, 0},
        // Scaling.
        Scenario{"ScalingTooSmall", 0, false, kFEScaling, kFEKindDouble, 1.0, kNoRect, 1,
                 0x4 | 0x20 | 0x40 | 0x80 | 0x2000 | 0x4000, kJobFrame, 72000, 120000, 50.0 / 3, 300, 3},
        Scenario{"ScalingTooLarge", 0, false, kFEScaling, kFEKindDouble, 100000.0, kNoRect, 1,
                 0x4 | 0x20 | 0x40 | 0x80 | 0x2000 | 0x4000, kJobFrame, 6912000, 11520000, 1600, 300, 3},
        Scenario{"ScalingKeepingOutput", 4, false, kFEScaling, kFEKindDouble, 50.0, kNoRect, 1,
                 0x8 | 0x10 | 0x8000 | 0x10000, {0, 0, 864000, 1440000}, 432000, 720000, 50, 300, 3},
        // Resolution and output-resolution mode.
        Scenario{"ResolutionAboveTheMaximum", 0, false, kFEResolution, kFEKindInteger, 20000, kNoRect, 1,
                 0x4 | 0x20 | 0x40 | 0x80 | 0x1000 | 0x2000 | 0x4000, kJobFrame, 216000, 360000, 50, 9600, 3},
        Scenario{"ResolutionBelowTheMinimum", 0, false, kFEResolution, kFEKindResolution, 5, kNoRect, 1,
                 0x4 | 0x20 | 0x40 | 0x80 | 0x1000 | 0x2000 | 0x4000, kJobFrame, 432000, 720000, 100, 50, 3},
        Scenario{"ResolutionWithDustRemoval", 0, true, kFEResolution, kFEKindInteger, 4800, kNoRect, 1,
                 0x4 | 0x20 | 0x40 | 0x80 | 0x1000 | 0x2000 | 0x4000 | 0x10000000, kJobFrame, 432000, 720000, 100,
                 1200, 3},
        Scenario{"OutputResolutionMode", 0, false, kFEOutputResMode, kFEKindInteger, 1204, kNoRect, 1,
                 0x4 | 0x20 | 0x40 | 0x80 | 0x2000 | 0x4000, kJobFrame, 432000, 720000, 100, 300, 3},
        // Frame.
        Scenario{"FrameInside", 0, false, kFEFrame, kFEKindRect, 0, {100000, 100000, 500000, 700000}, 1,
                 0x8 | 0x10 | 0x20 | 0x40 | 0x80 | 0x2000 | 0x4000 | 0x10000, {100000, 100000, 500000, 700000},
                 400000, 600000, 100, 300, 0},
        Scenario{"FrameOverTheEdge", 0, false, kFEFrame, kFEKindRect, 0, {-100, 0, 500000, 2000000}, 1,
                 0x8 | 0x10 | 0x20 | 0x40 | 0x80 | 0x2000 | 0x4000 | 0x8000 | 0x10000, {0, 0, 500000, 1684800},
                 500000, 1684800, 100, 300, 0},
        Scenario{"FrameKeepingOutput", 4, false, kFEFrame, kFEKindRect, 0, {0, 0, 864000, 1440000}, 1,
                 0x4 | 0x8 | 0x10 | 0x10000, {0, 0, 864000, 1440000}, 432000, 720000, 50, 300, 0},
        // Standard sizes.
        Scenario{"StandardSizeA4", 0, false, kFEStandardSize, kFEKindInteger, 5, kNoRect, 1,
                 0x8 | 0x10 | 0x20 | 0x40 | 0x80 | 0x2000 | 0x4000 | 0x8000, {16724, 0, 1207275, 1683779}, 1190551,
                 1683779, 100, 300, 5},
        Scenario{"StandardSizeTooLarge", 0, false, kFEStandardSize, kFEKindInteger, 4, kNoRect, 0, 0x10000, kJobFrame,
                 432000, 720000, 100, 300, 0},
        Scenario{"StandardSizeFreeAnyKind", 0, false, kFEStandardSize, kFEKindResolution, 1, kNoRect, 1, 0, kJobFrame, 432000,
                 720000, 100, 300, 1},
        // Locks, refusals.
        Scenario{"LockBits", 0, false, kFELock, kFEKindInteger, 4, kNoRect, 1, 0, kJobFrame, 432000, 720000, 100, 300,
                 3},
        Scenario{"UnknownCode", 0, false, 0x2, kFEKindRect, 0, {1, 1, 2, 2}, 0, 0, kJobFrame, 432000, 720000, 100, 300,
                 3},
        Scenario{"FrameWidthOfTheWrongKind", 0, false, kFEFrameWidth, kFEKindResolution, 4, kNoRect, 0, 0, kJobFrame,
                 432000, 720000, 100, 300, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The lock is changed after loading, not through the job block, and by itself moves nothing. The
// next width change obeys it: 4 inches against an output held at 3 gives 75 percent.
TEST_F(FrameEngine, LockBitsTakeEffectOnLaterChanges) {
  Load(0);
  SInt32 lock = 4;
  UInt32 changed = 0;
  ASSERT_EQ(FEChangeParam(kFELock, kFEKindInteger, &lock, &changed), 1);
  double width = 4.0;
  FEChangeParam(kFEFrameWidth, kFEKindDouble, &width, &changed);
  EXPECT_NEAR(Scaling(), 75, 1e-9);
  EXPECT_EQ(Stored().rect(uisb::kScanFrame).bottom, 960000);
}

// Unit -1 counts pixels, so a length depends on the resolution: 3 inches at 300 dpi read as 900,
// and setting 1200 gives 4 inches, or 576000. Switching units reports the four length bits
// although no stored length has moved.
TEST_F(FrameEngine, PixelUnitsConvertAtTheOutputResolution) {
  Load(0);
  SInt32 unit = -1;
  UInt32 changed = 0;
  ASSERT_EQ(FEChangeParam(kFEUnit, kFEKindInteger, &unit, &changed), 1);
  EXPECT_EQ(changed, 0x8u | 0x10 | 0x20 | 0x40);
  double width = 0;
  ASSERT_EQ(FEGetParam(kFEFrameWidth, kFEKindDouble, &width), 1);
  EXPECT_EQ(width, 900);
  width = 1200;
  FEChangeParam(kFEFrameWidth, kFEKindDouble, &width, &changed);
  EXPECT_EQ(Stored().rect(uisb::kScanFrame).right, 576000);
  SInt32 pixels[2] = {};
  ASSERT_EQ(FEGetParam(kFEOutputPixels, kFEKindPair, pixels), 1);
  EXPECT_EQ(pixels[0], 1200);
  EXPECT_EQ(pixels[1], 1500);
}

TEST_F(FrameEngine, ReadsJobSizeTypeAndResolution) {
  Load(0);
  SInt32 size = 0;
  // Even under kFEKindRect the job size is a single 32-bit value; the variable has room for no
  // more. 900 x 1500 pixels at 3 bytes make 4050000 bytes, or 3955.08 KB, rounded up to 3956.
  ASSERT_EQ(FEGetParam(kFEJobSize, kFEKindRect, &size), 1);
  EXPECT_EQ(size, 3956);
  EXPECT_EQ(FECalJobSize(&job_), 3956);
  SInt32 type = 0, bits = 1;
  UInt32 changed = 0;
  FEChangeParam(kFEImageType, kFEKindInteger, &type, &changed);
  FEChangeParam(kFEBits, kFEKindInteger, &bits, &changed);
  EXPECT_EQ(changed, 0x80u);
  FEGetParam(kFEJobSize, kFEKindInteger, &size);
  // One-bit rows are padded to whole bytes: 900 pixels take 113 bytes, and 1500 rows make 169500
  // bytes, or 165.53 KB, rounded up to 166.
  EXPECT_EQ(size, 166);
  UInt32 resolution = 0;
  // Reading is stricter than changing here: FEChangeParam takes the resolution with the integer
  // kind, while FEGetParam wants kFEKindResolution.
  EXPECT_EQ(FEGetParam(kFEResolution, kFEKindInteger, &resolution), 0) << "read with kind 1";
  ASSERT_EQ(FEGetParam(kFEResolution, kFEKindResolution, &resolution), 1);
  EXPECT_EQ(resolution, 300u);
  EXPECT_EQ(FEGetParam(0x2000, kFEKindInteger, &resolution), 0);
}

TEST_F(FrameEngine, ScannerResolutionAndAdjustedFrame) {
  testsupport::FakeScanner scanner;
  // Only 300 is moved, to 400, so the resolution that is scanned differs from the one the job asks
  // for and the adjusted frame has to make up for it.
  scanner.adjust = [](UInt32 v) { return v == 300 ? 400 : v; };
  Load(0);
  UInt32 resolution = 0;
  ASSERT_EQ(FEGetParam(kFEScanResolution, kFEKindInteger, &resolution), 1);
  EXPECT_EQ(resolution, 400u);
  LONGRECT frame{};
  ASSERT_EQ(FEGetParam(kFEAdjustedFrame, kFEKindRect, &frame), 1);
  // 3 x 5 inches at 300/400 about the old centre (216000, 360000).
  EXPECT_EQ(frame.right - frame.left, 324000);
  EXPECT_EQ(frame.bottom - frame.top, 540000);
  EXPECT_EQ(frame.left, 54000);
  EXPECT_EQ(frame.top, 90000);
}

// Modes 2 and 3 multiply by 1.5 and 2, and the inverse divides by the same factors: 300 / 1.5 is
// 200. Mode 1204 also gives 1.5, and 450 goes back to 300. The size conversion subtracts one,
// checked at both ends of 2 to 10, and returns 0 for 1 and 11 just outside.
TEST_F(FrameEngine, OutputResolutionArithmetic) {
  EXPECT_EQ(FECalOutputRes(300, 1204), 450u);
  EXPECT_EQ(FECalOutputRes(300, 796), 300u);
  EXPECT_EQ(FECalOutputRes(300, 2), 450u);
  EXPECT_EQ(FECalOutputRes(300, 3), 600u);
  EXPECT_EQ(FECalInvOutputRes(300, 2), 200u);
  EXPECT_EQ(FECalInvOutputRes(300, 3), 150u);
  EXPECT_EQ(FECalInvOutputRes(450, 1204), 300u);
  EXPECT_EQ(FECalInvOutputRes(300, 0), 300u);
  EXPECT_EQ(UISBStdSizeToUnitsStdSize(1), 0);
  EXPECT_EQ(UISBStdSizeToUnitsStdSize(2), 1);
  EXPECT_EQ(UISBStdSizeToUnitsStdSize(10), 9);
  EXPECT_EQ(UISBStdSizeToUnitsStdSize(11), 0);
}

TEST_F(FrameEngine, WallFollowsThePreviewBounds) {
  const SInt16 previewRes = 100;
  const Rect bounds{50, 100, 500, 400};  // top, left, bottom, right
  // With preview bounds given, the wall shrinks from the bed to the preview. At 100 dpi a pixel is
  // 1440 units, so left 100 becomes 144000 and bottom 500 becomes 720000.
  FEInitFrameEngineForScanner(nullptr, nullptr, &previewRes, &bounds);
  LONGRECT wall{};
  CalcScanFrameWall(&wall);
  EXPECT_EQ(wall.left, 144000);
  EXPECT_EQ(wall.top, 72000);
  EXPECT_EQ(wall.right, 576000);
  EXPECT_EQ(wall.bottom, 720000);
  LONGRECT frame{0, 0, 2000000, 2000000};
  EXPECT_EQ(CheckScanFrame(nullptr, &frame), 1);
  EXPECT_EQ(frame.left, 144000);
  EXPECT_EQ(frame.bottom, 720000);
  LONGRECT centred{0, 0, 224000, 100};
  // Centring uses the full bed and not the narrower wall: (1224000 - 224000) / 2 is 500000, which
  // puts the right edge beyond the wall's 576000.
  FECenterScanFrame(&centred, 1);
  EXPECT_EQ(centred.left, 500000);
  EXPECT_EQ(centred.right, 724000);
}

TEST_F(FrameEngine, DustRemovalFollowsTheJob) {
  Load(0, true);
  EXPECT_EQ(FEGetSpecialFlag() & kFESpecialDustRemoval, kFESpecialDustRemoval);
  // Loading a job without dust removal has to lower the flag raised by the previous load, not
  // merely leave it alone.
  Load(0, false);
  EXPECT_EQ(FEGetSpecialFlag() & kFESpecialDustRemoval, 0u);
}

// Scaling is a ratio of output to frame, and both are zero here. Lock 5 combines the aspect and
// output locks, the paths that need those ratios. Only finite and ordered results are required,
// not particular values.
TEST_F(FrameEngine, DamagedJobsAreLoadedWithoutDividingByZero) {
  job_.setRect(uisb::kScanFrame, LONGRECT{0, 0, 0, 0});
  job_.setS32(uisb::kOutputWidth, 0);
  job_.setS32(uisb::kOutputHeight, 0);
  Load(5);
  double scaling = Scaling();
  EXPECT_TRUE(std::isfinite(scaling));
  UInt32 changed = 0;
  double width = 2.0;
  EXPECT_EQ(FEChangeParam(kFEFrameWidth, kFEKindDouble, &width, &changed), 1);
  EXPECT_EQ(FEChangeParam(kFEOutputHeight, kFEKindDouble, &width, &changed), 1);
  EXPECT_EQ(FEChangeParam(kFEScaling, kFEKindDouble, &width, &changed), 1);
  const LONGRECT f = Stored().rect(uisb::kScanFrame);
  EXPECT_GE(f.right, f.left);
  EXPECT_GE(f.bottom, f.top);
}

TEST_F(FrameEngine, LengthsAtTheLimitsStayInsideTheWall) {
  // The frame starts away from the origin, so adding a length of INT32_MAX to its left edge would
  // overflow 32 bits, as would converting 1e12 inches to units.
  job_.setRect(uisb::kScanFrame, LONGRECT{100000, 100000, 500000, 500000});
  Load(1);
  UInt32 changed = 0;
  for (UInt32 code : {kFEFrameWidth, kFEFrameHeight, kFEOutputWidth, kFEOutputHeight}) {
    double huge = 1e12;
    EXPECT_EQ(FEChangeParam(code, kFEKindDouble, &huge, &changed), 1);
    SInt32 most = INT32_MAX;
    EXPECT_EQ(FEChangeParam(code, kFEKindInteger, &most, &changed), 1);
  }
  // The width of this rectangle is 2^32 - 1, which does not fit in a signed 32-bit integer, so the
  // edges have to be limited before they are subtracted.
  LONGRECT frame{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
  FEChangeParam(kFEFrame, kFEKindRect, &frame, &changed);
  const LONGRECT f = Stored().rect(uisb::kScanFrame);
  EXPECT_GE(f.left, 0);
  EXPECT_LE(f.right, 1224000);
  EXPECT_LE(f.bottom, 1684800);
}

// The hook is a plain function pointer and can carry no state, so RecordAlert leaves what it saw
// in these globals.
Boolean gAlerted = false;
SInt32 gModule = 0;
SInt16 gError = 0;
Boolean RecordAlert(SInt32 module, SInt16, SInt16, SInt16 error, SInt16) {
  gAlerted = true;
  gModule = module;
  gError = error;
  return true;
}

TEST_F(FrameEngine, NullBlocksAreReported) {
  ServiceHooks hooks{};
  hooks.ErrorMessage = RecordAlert;
  SetServiceHooks(&hooks);
  EXPECT_EQ(FEFrameFromUI(nullptr, 0), 0);
  EXPECT_TRUE(gAlerted);
  EXPECT_EQ(gModule, SInt32(FourCC("FRAM")));
  EXPECT_EQ(gError, -1000);
  EXPECT_EQ(FEUIFromFrame(nullptr), 0);
  // The hooks live on this test's stack, so they are taken out before the function returns.
  SetServiceHooks(nullptr);
}

}  // namespace

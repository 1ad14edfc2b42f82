// SPDX-License-Identifier: GPL-3.0-or-later
#include "PreviewFixture.h"

#include <glimmerset/PreviewCommands.h>
#include <glimmerset/PreviewDisplay.h>
#include <glimmerset/PreviewThreads.h>
#include <glimmerset/UIRegistry.h>

#include <servicore/MThread.h>

#include <cstring>

#include <gtest/gtest.h>

namespace previewtest {
namespace {


// One message as a hook received it. The CIMEvent and PWCall hooks both log here, so a count of
// entries covers both; PWCall entries carry 0 for the target and p2, which that hook drops.
struct Posted {
  SInt16 message, target;
  long p1, p2;
};

// The hook lambdas capture nothing, so the log they write to needs static storage. It outlives
// each test, which is why SetUp empties it.
std::vector<Posted>& Bus() {
  static std::vector<Posted> bus;
  return bus;
}

class PreviewCommands : public PreviewTest {
 protected:
  // The hooks are read after Open and written back with a few members replaced, so the others stay
  // as Open left them.
  void SetUp() override {
    Bus().clear();
    Busy() = 0;
    Open("stripes");
    PreviewHooks hooks = GetPreviewHooks();
    hooks.CIMEvent = [](SInt16 m, SInt16 t, long p1, long p2) -> SInt16 {
      Bus().push_back({m, t, p1, p2});
      return 1;
    };
    hooks.PWCall = [](SInt16 m, SInt16, long p1, long) -> SInt16 {
      Bus().push_back({m, 0, p1, 0});
      return 1;
    };
    hooks.WMPWIsBusy = []() -> SInt16 { return Busy(); };
    // A Rect is given top, left, bottom, right: this one is 120 wide and 80 high, and the 120
    // comes back as the area's right side in the start message.
    hooks.GetDisplayArea = [](Rect* r) { *r = Rect{0, 0, 80, 120}; };
    SetPreviewHooks(&hooks);
  }
  void TearDown() override {
    // A start message carries the new progress bar in p2, and here no thread takes it over, so the
    // bar is deleted from the log. A test that clears the bus after a click would lose that
    // pointer.
    for (const Posted& p : Bus())
      if (p.message == kCIMStartOverview) delete reinterpret_cast<ProgBase*>(p.p2);
    // The slot may still hold the address of a bar just deleted; zeroing it keeps the next test
    // from seeing it.
    AIMSetUIProgBarRef(0);
    PreviewTest::TearDown();
  }
  // The WMPWIsBusy hook reads this at each call, so a test can change it at once without
  // installing hooks again.
  static SInt16& Busy() {
    static SInt16 busy = 0;
    return busy;
  }
  // The first colour sample of a buffer. Display pixels take four bytes with the colours from byte
  // 1, image pixels three from byte 0. An empty buffer gives 0, which a check for 255 rejects.
  static UInt8 FirstSample(BufferType type) {
    const auto pixels = PreviewPixels(type);
    return pixels.empty() ? 0 : pixels[type == kPreviewDisplayBuffer ? 1 : 0];
  }
};

TEST_F(PreviewCommands, AnOverviewClearsTheDisplayAndAsksForTheThread) {
  Overview();
  // The AND of two bytes is 255 only when both are, so this holds as soon as one of the two
  // buffers does not start with 255.
  ASSERT_NE(255, FirstSample(kPreviewDisplayBuffer) & FirstSample(kPreviewImageBuffer));
  Bus().clear();
  EXPECT_EQ(1, HandleOverviewClick(1));
  ASSERT_EQ(1u, Bus().size());
  EXPECT_EQ(kCIMStartOverview, Bus()[0].message);
  EXPECT_EQ(kCIMTargetPreview, Bus()[0].target);
  // The message holds the rectangle's address and is read after the click has returned, so the
  // rectangle must outlive HandleOverviewClick.
  const Rect* area = reinterpret_cast<const Rect*>(Bus()[0].p1);
  EXPECT_EQ(120, area->right);
  EXPECT_EQ(Bus()[0].p2, AIMGetUIProgBarRef());
  EXPECT_EQ(255, FirstSample(kPreviewDisplayBuffer));
  EXPECT_NE(255, FirstSample(kPreviewImageBuffer)) << "the image stays without smoked glass";
}

TEST_F(PreviewCommands, WithSmokedGlassTheImageIsClearedTooBlackForNegatives) {
  struct Case {
    SInt16 material;
    UInt8 value;
  };
  for (const Case c : {Case{kMaterialReflective, 255}, Case{kMaterialNegative, 0}}) {
    prefs_.setS16(kSmokedGlassWord, 1);
    Overview();
    // The material changes only after the overview is made, so both cases start from a reflective
    // overview and just the clearing sees the new material. The end of the loop puts it back for
    // the next pass.
    prefs_.setS16(uipb::kMaterial, c.material);
    EXPECT_EQ(1, HandleOverviewClick(1));
    const auto image = PreviewPixels();
    EXPECT_EQ(std::vector<UInt8>(image.size(), c.value), image) << c.material;
    prefs_.setS16(uipb::kMaterial, kMaterialReflective);
  }
}

TEST_F(PreviewCommands, NothingHappensWhileAnOverviewRuns) {
  Busy() = 1;
  EXPECT_EQ(0, HandleOverviewClick(1));
  EXPECT_TRUE(Bus().empty());
}

// A cancelled warm-up starts nothing and leaves the preview as it was, with
// smoked glass too (its display and image were cleared before the warm-up).
TEST_F(PreviewCommands, ACancelledWarmUpStartsNothingAndLeavesThePreview) {
  PreviewHooks hooks = GetPreviewHooks();
  hooks.DoScannerWarmUpDialog = [](UIPB*) -> SInt16 { return 0; };
  SetPreviewHooks(&hooks);
  prefs_.setS16(kSmokedGlassWord, 1);
  Overview();
  // Both buffers are copied whole before the click, so a change to a single byte would show in the
  // comparisons below.
  const auto image = PreviewPixels(), shown = PreviewPixels(kPreviewDisplayBuffer);
  ASSERT_NE(255, FirstSample(kPreviewDisplayBuffer) & FirstSample(kPreviewImageBuffer));
  EXPECT_EQ(0, HandleOverviewClick(1));
  EXPECT_TRUE(Bus().empty());
  EXPECT_EQ(0, AIMGetUIProgBarRef());
  EXPECT_TRUE(image == PreviewPixels()) << "the preview's image";
  EXPECT_TRUE(shown == PreviewPixels(kPreviewDisplayBuffer)) << "what the window shows";
}

TEST_F(PreviewCommands, APrescanIsOutdatedWhenTheFrameLeavesItsBounds) {
  const LONGRECT bounds{1000, 1000, 5000, 5000};
  struct Case {
    LONGRECT frame;
    bool outdated;
  };
  // Frames equal to the bounds or inside them pass; one unit outside is enough to be outdated, as
  // with left 999 against 1000 or bottom 5001 against 5000.
  for (const Case c : {Case{{1000, 1000, 5000, 5000}, false}, Case{{999, 1000, 5000, 5000}, true},
                       Case{{1000, 1000, 5000, 5001}, true}, Case{{2000, 2000, 3000, 3000}, false}}) {
    const SJDBJobID job = AddJob(c.frame);
    SJDBSetJobRefCon(job, kPVKindPrescan | kPVStateScanned);
    SJDBSetPvBounds(job, &bounds);
    Bus().clear();
    // The result is 1 whether or not the prescan is outdated; only the message on the bus tells
    // the cases apart.
    EXPECT_EQ(1, ValidatePrescanImageByScanFrame(job));
    EXPECT_EQ(c.outdated ? 1u : 0u, Bus().size()) << c.frame.left << "," << c.frame.bottom;
    if (c.outdated && !Bus().empty()) {
      EXPECT_EQ(kCIMPrescanOutdated, Bus()[0].message);
      EXPECT_EQ(long(job), Bus()[0].p1);
    }
  }
  // A job whose prescan was discarded by an overview, or that has none, is
  // not checked.
  const SJDBJobID fresh = AddJob({0, 0, 9000, 9000});
  SJDBSetJobRefCon(fresh, kPVStateDiscarded);
  Bus().clear();
  ValidatePrescanImageByScanFrame(fresh);
  EXPECT_TRUE(Bus().empty());
}

TEST_F(PreviewCommands, PrescannedJobsAreFound) {
  EXPECT_EQ(0, isThereAnyPrescanedJob());
  const SJDBJobID job = AddJob({0, 0, 9000, 9000});
  EXPECT_EQ(0, isThereAnyPrescanedJob());
  SJDBSetJobRefCon(job, kPVKindPrescan | kPVStateScanned);
  LONGRECT bounds{0, 0, 9000, 9000};
  SJDBSetPvBounds(job, &bounds);
  // The expected value comes from SJDB_IsJobPrescaned, so the check is that the search over the
  // jobs agrees with the answer for this one.
  EXPECT_EQ(SJDB_IsJobPrescaned(job), isThereAnyPrescanedJob());
}

// The overview thread reports to the bus and clears its owner's slot.
TEST_F(PreviewCommands, TheOverviewThreadFillsThePreviewAndReports) {
  ASSERT_EQ(1, MThread::MThreadInit());
  ASSERT_EQ(1, PRVMAllocatePreviewBuffers(200 * 200));
  int popups = 0;
  // The hook captures nothing, so it reaches the local counter through this static pointer, set
  // anew on each run.
  static int* popupCount = nullptr;
  popupCount = &popups;
  PreviewHooks hooks = GetPreviewHooks();
  hooks.FilmTypeSelectPopup = []() { ++*popupCount; };
  SetPreviewHooks(&hooks);
  auto* thread = new MOverviewThread(reinterpret_cast<long>(PRVMGetPreviewBuffers()), Rect{0, 0, 100, 100}, nullptr);
  ProgBase* bar = new ProgBarFaceless();
  // The slot is filled before the thread is made, and its address goes to makeThread as the
  // owner's slot. The thread zeroes it when it ends, which is what the loop below waits for.
  AIMSetUIProgBarRef(reinterpret_cast<long>(bar));
  ASSERT_EQ(noErr, thread->makeThread(OverviewThreadEntry, reinterpret_cast<long>(bar), AIMGetUIProgBarRefPtr(),
                                      nullptr));
  // The thread gets its turn when the test yields, and the clock moves one tick per pass. The
  // limit turns a thread that never ends into a failed check instead of a hang.
  for (int i = 0; i < 100000 && AIMGetUIProgBarRef() != 0; ++i) {
    TBClockAdvanceTicks(1);
    MThreadYieldCPU();
  }
  EXPECT_EQ(0, AIMGetUIProgBarRef());
  // The order matters: the bar is announced, the overview is reported done with 1 for success, and
  // then the bar is withdrawn with 0.
  ASSERT_EQ(3u, Bus().size());
  EXPECT_EQ(kCIMSetProgBar, Bus()[0].message);
  EXPECT_EQ(reinterpret_cast<long>(bar), Bus()[0].p1);
  EXPECT_EQ(kCIMOverviewDone, Bus()[1].message);
  EXPECT_EQ(1, Bus()[1].p1);
  EXPECT_EQ(kCIMSetProgBar, Bus()[2].message);
  EXPECT_EQ(0, Bus()[2].p1);
  EXPECT_EQ(1, popups);
  EXPECT_EQ(UInt32(kPVKindOverview | kPVStateScanned), PRVMGetPreviewImage()->flags);
  MThread::MThreadTerm();
}

// After an overview the display is made from it before the window shows
// it: the update thread has run to its end when the window is told, even
// with no event loop yielding to it.
TEST_F(PreviewCommands, AfterAnOverviewTheDisplayIsMadeBeforeItIsShown) {
  ASSERT_EQ(1, MThread::MThreadInit());
  Overview();
  IMAGEBUF display{};
  ASSERT_TRUE(PRVMLockPreviewBuffer(kPreviewDisplayBuffer, &display));
  // The display is overwritten so that pixels the update does not make again differ from the
  // scanned image.
  std::memset(display.planes[0], 0xFF, std::size_t(display.rowBytes) * std::size_t(display.height));
  PRVMUnlockPreviewBuffer(kPreviewDisplayBuffer);
  static SInt16 activeWhenShown = -1;
  // The static's initialiser runs only once, so the value is set again here. Left at -1, it shows
  // that the hook was never called, and the check for 0 fails.
  activeWhenShown = -1;
  PreviewHooks hooks = GetPreviewHooks();
  hooks.HandleDisplayAfterOverview = []() { activeWhenShown = IsPreviewUpdateActive(); };
  SetPreviewHooks(&hooks);
  EXPECT_EQ(0, HandlePostOverviewClick());
  EXPECT_EQ(0, activeWhenShown);
  const auto image = PreviewPixels(kPreviewImageBuffer), shown = PreviewPixels(kPreviewDisplayBuffer);
  ASSERT_EQ(image.size() / 3, shown.size() / 4);
  std::size_t differing = 0;
  // The buffers differ in layout, so samples are paired by pixel: for pixel 2, image bytes 6 to 8
  // are held against display bytes 9 to 11. The display's first byte of each pixel is skipped.
  for (std::size_t i = 0; i < image.size() / 3; ++i)
    for (std::size_t c = 0; c < 3; ++c) differing += image[3 * i + c] != shown[4 * i + 1 + c];
  EXPECT_EQ(0u, differing) << "the bed outside every frame is shown as scanned";
  MThread::MThreadTerm();
}

}  // namespace
}  // namespace previewtest

#include <glimmerset/FilmHolderCheck.h>

#include <servicore/ScannerCapabilities.h>
#include <servicore/ServiceHooks.h>

namespace previewtest {
namespace {

// The film scanner's overview of what lies on the simulated scanner, on a
// film material, finished as the preview finishes an overview.
class FilmHolderOverview : public PreviewTest {
 protected:
  void TearDown() override {
    ResetFilmHolderHooks();
    SetServiceHooks(nullptr);
    PreviewTest::TearDown();
  }
  static int& Messages() {
    static int n = 0;
    return n;
  }
  // The overview of the bed's top left 8.5 x 4 inches (the holder and its
  // two strips) on `material`; the current job asks for dust removal.
  SJDBJobID OverviewOf(const char* original, SInt16 material) {
    // Multiplying before dividing keeps the half inch; 17 / 2 alone would be cut to 8 in integer
    // arithmetic.
    const LONGRECT bed{0, 0, 17 * kUnitsPerInch / 2, 4 * kUnitsPerInch};
    Open(original, bed);
    prefs_.setS16(uipb::kMaterial, material);
    EXPECT_EQ(kSEStatusOK, SEMSetMaterial(0, material));
    // Each material has its own preview frame in the preferences, so the bed is stored under the
    // one being tested.
    prefs_.setRect(UIPB::previewFrameAt(material), bed);
    prefs_.setS16(uipb::kModelCode, kFilmHolderModel);
    // No film profiles are loaded: the overview keeps the scanner's exposure.
    Messages() = 0;
    GetFilmHolderHooks().showDisableICEDlg = []() -> SInt16 {
      ++Messages();
      return 0;
    };
    const SJDBJobID job = AddJob({kUnitsPerInch, kUnitsPerInch, 2 * kUnitsPerInch, 2 * kUnitsPerInch});
    SJDBSetCur(job);
    Handle h = nullptr;
    // The function returns a value, where googletest's ASSERT macros do not compile, so the checks
    // here are EXPECTs.
    EXPECT_TRUE(SJDBGetUISB(job, nullptr, &h));
    // A starting value other than 0 lets the tests tell dust removal left alone (still 2) from
    // switched off (0).
    reinterpret_cast<UISB*>(*h)->setS16(uisb::kDustRemoval, 2);
    Overview(600 * 300, Rect{0, 0, 300, 600});
    EXPECT_EQ(kFilmHolderModel, PRVMGetPreviewImage()->model);
    return job;
  }
  // A job without settings gives -1, which matches neither the 2 nor the 0 the tests expect.
  static SInt16 DustRemoval(SJDBJobID job) {
    Handle h = nullptr;
    return SJDBGetUISB(job, nullptr, &h) && h ? reinterpret_cast<UISB*>(*h)->s16(uisb::kDustRemoval) : -1;
  }
};

struct HolderCase {
  const char* original;
  SInt16 material;
};
class SimulatedHolder : public FilmHolderOverview, public ::testing::WithParamInterface<HolderCase> {};

TEST_P(SimulatedHolder, IsRecognisedAndDustRemovalStaysOffered) {
  const SJDBJobID job = OverviewOf(GetParam().original, GetParam().material);
  // The flag starts at the opposite of the expected result, so the 1 below must come from the
  // call.
  gAIC_VGw67_TICE_Enable = 0;
  EXPECT_EQ(0, HandlePostOverviewClick());
  EXPECT_EQ(0, IsPreviewUpdateActive());
  EXPECT_EQ(1, gAIC_VGw67_TICE_Enable);
  EXPECT_EQ(2, DustRemoval(job));
  EXPECT_EQ(0, Messages());
}

INSTANTIATE_TEST_SUITE_P(Films, SimulatedHolder,
                         ::testing::Values(HolderCase{"negative", kMaterialNegative},
                                           HolderCase{"slide", kMaterialPositive}),
                         [](const ::testing::TestParamInfo<HolderCase>& info) {
                           // The name becomes part of the test's name, where googletest takes only
                           // letters, digits and underscores; an original with a hyphen or space
                           // in its name would need converting.
                           return std::string(info.param.original);
                         });

TEST_F(FilmHolderOverview, TheChartIsNoHolderAndDustRemovalIsSwitchedOff) {
  const SJDBJobID job = OverviewOf("chart", kMaterialPositive);
  // This starts at 1, the reverse of the holder test, so that the 0 is seen to be set by the
  // check.
  gAIC_VGw67_TICE_Enable = 1;
  EXPECT_EQ(0, HandlePostOverviewClick());
  EXPECT_EQ(0, gAIC_VGw67_TICE_Enable);
  EXPECT_EQ(0, DustRemoval(job));
  EXPECT_EQ(1, Messages()) << "the user is told";
}

}  // namespace
}  // namespace previewtest

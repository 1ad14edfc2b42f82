// SPDX-License-Identifier: GPL-3.0-or-later
#include "FilmTablesFixture.h"
#include "PreviewFixture.h"

#include <glimmerset/PreviewDisplay.h>

#include <servicore/LutModules.h>
#include <servicore/MThread.h>
#include <servicore/SequenceSelection.h>
#include <servicore/SettingsBlocks.h>

#include <testsupport/ResourceFiles.h>

#include <toolbox/Memory.h>
#include <toolbox/Resources.h>
#include <toolbox/Threads.h>
#include <toolbox/Time.h>
#include <utilkit/Units.h>

#include <gtest/gtest.h>

namespace previewtest {
namespace {


// Without colour management the display shows the scanner's own colours,
// so a job at rest shows the preview image's samples.
inline void NoColourManagement(UIPB& prefs) { prefs.set16(uipb::kCMSFlags, UInt16(prefs.u16(uipb::kCMSFlags) & ~1u)); }

class PreviewDisplay : public PreviewTest {
 protected:
  void SetUp() override {
    Open("stripes");
    NoColourManagement(prefs_);
    ASSERT_EQ(1, InitPreviewScenarioList());
  }
  void TearDown() override {
    TermPreviewScenarioList();
    PreviewTest::TearDown();
  }
  // The display pixel at (x, y) against the preview pixel there.
  static void ExpectAsScanned(const std::vector<UInt8>& display, const std::vector<UInt8>& image, SInt32 w, SInt32 x,
                              SInt32 y) {
    const std::size_t d = std::size_t(y * w + x) * 4, i = std::size_t(y * w + x) * 3;
    EXPECT_EQ(0, display[d]) << x << "," << y;
    for (int c = 0; c < 3; ++c) EXPECT_EQ(image[i + c], display[d + 1 + c]) << x << "," << y << " channel " << c;
  }
  static SInt32 Width() {
    const PREVIEWIMAGE* p = PRVMGetPreviewImage();
    return p->bounds.right - p->bounds.left;
  }
  static SInt32 Height() {
    const PREVIEWIMAGE* p = PRVMGetPreviewImage();
    return p->bounds.bottom - p->bounds.top;
  }
};

TEST_F(PreviewDisplay, AJobAtRestShowsThePreviewAsScanned) {
  Overview();
  SJDBSetCur(AddJob({0, 0, kUnitsPerInch / 2, kUnitsPerInch / 2}));
  LongRectNode* list = NewLongRectUpdateList(nullptr, 0);
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(nullptr, list->next);
  LongRectNode* next = list;
  EXPECT_EQ(1, UpdateLongRectList(list, nullptr, &next));
  EXPECT_EQ(nullptr, next);
  DisposeLongRectUpdateList(list);
  const auto display = PreviewPixels(kPreviewDisplayBuffer), image = PreviewPixels();
  for (SInt32 y = 0; y < Height(); y += 7)
    for (SInt32 x = 0; x < Width(); x += 5) ExpectAsScanned(display, image, Width(), x, y);
}

// Smoked glass on: the job's frame takes its tone, the bed around it is
// copied as scanned, and only the pieces asked for change.
TEST_F(PreviewDisplay, OnlyTheJobsFrameTakesItsTone) {
  prefs_.setS16(kSmokedGlassWord, 1);
  Overview();
  const SJDBJobID job = AddJob({0, 0, kUnitsPerInch / 2, kUnitsPerInch / 2});
  SJDBSetCur(job);
  Handle h = nullptr;
  ASSERT_TRUE(SJDBGetUISB(job, nullptr, &h));
  reinterpret_cast<UISB*>(*h)->setS16(uisb::kBrightness, 40);
  // The display starts black, so whatever is not recomputed stays black.
  IMAGEBUF display{};
  ASSERT_EQ(1, PRVMLockPreviewBuffer(kPreviewDisplayBuffer, &display));
  std::memset(display.planes[0], 0, std::size_t(display.rowBytes) * std::size_t(display.height));
  PRVMUnlockPreviewBuffer(kPreviewDisplayBuffer);
  const LONGRECT asked{0, 0, kUnitsPerInch * 3 / 4, kUnitsPerInch * 3 / 4};
  LongRectNode* list = NewLongRectUpdateList(&asked, 1);
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(job, list->job);
  EXPECT_EQ(1, UpdateLongRectList(list, nullptr, nullptr));
  DisposeLongRectUpdateList(list);
  const auto shown = PreviewPixels(kPreviewDisplayBuffer), image = PreviewPixels();
  const SInt32 w = Width(), half = w / 2, threeQuarters = w * 3 / 4;
  int brighter = 0;
  for (SInt32 y = 0; y < half; ++y)
    for (SInt32 x = 0; x < half; ++x)
      for (int c = 0; c < 3; ++c) {
        const UInt8 was = image[std::size_t(y * w + x) * 3 + c], now = shown[std::size_t(y * w + x) * 4 + 1 + c];
        ASSERT_GE(now, was) << x << "," << y;
        brighter += now > was;
      }
  EXPECT_GT(brighter, half * half);
  ExpectAsScanned(shown, image, w, half + 2, 1);
  ExpectAsScanned(shown, image, w, 1, threeQuarters - 2);
  const std::size_t outside = std::size_t((threeQuarters + 2) * w + threeQuarters + 2) * 4;
  EXPECT_EQ(0, shown[outside + 1] | shown[outside + 2] | shown[outside + 3]);
}

TEST_F(PreviewDisplay, WithoutMemoryForTheRectanglesTheWholePreviewIsUpdated) {
  prefs_.setS16(kSmokedGlassWord, 1);
  Overview();
  std::vector<LONGRECT> many(3000, LONGRECT{0, 0, 1000, 1000});
  TBSetMemoryLimit(TBBytesInUse() + 4096);
  LongRectNode* list = NewLongRectUpdateList(many.data(), SInt16(many.size()));
  TBSetMemoryLimit(0);
  ASSERT_NE(nullptr, list);
  LONGRECT whole{};
  const PREVIEWIMAGE* p = PRVMGetPreviewImage();
  Rect2IURect(p->resolution, &p->bounds, &whole);
  EXPECT_EQ(whole.right, list->rect.right);
  EXPECT_EQ(whole.bottom, list->rect.bottom);
  DisposeLongRectUpdateList(list);
}

// The update thread runs on the cooperative threads; a starter stuck behind
// a thread that never ends gives up after its time limit.
class UpdateThread : public PreviewDisplay {
 protected:
  void SetUp() override {
    PreviewDisplay::SetUp();
    ASSERT_EQ(1, MThread::MThreadInit());
  }
  void TearDown() override {
    Stuck() = false;
    for (int i = 0; i < 1000 && IsPreviewUpdateActive(); ++i) MThreadYieldCPU();
    PreviewDisplay::TearDown();
    MThread::MThreadTerm();
  }
  static bool& Stuck() {
    static bool stuck = false;
    return stuck;
  }
  static int& Refreshes() {
    static int n = 0;
    return n;
  }
};

TEST_F(UpdateThread, RecomputesTheDisplayAndEnds) {
  Overview();
  SJDBSetCur(AddJob({0, 0, kUnitsPerInch / 2, kUnitsPerInch / 2}));
  PreviewHooks hooks = GetPreviewHooks();
  Refreshes() = 0;
  hooks.RefreshPreviewImageFromThread = [](long status, long) { Refreshes() += status == 1; };
  SetPreviewHooks(&hooks);
  ASSERT_EQ(1, PrepareDisplayBuffer(nullptr, 0));
  for (int i = 0; i < 1000 && IsPreviewUpdateActive(); ++i) MThreadYieldCPU();
  EXPECT_EQ(0, IsPreviewUpdateActive());
  EXPECT_EQ(1, Refreshes());
  const auto display = PreviewPixels(kPreviewDisplayBuffer), image = PreviewPixels();
  ExpectAsScanned(display, image, Width(), Width() - 1, Height() - 1);
}

TEST_F(UpdateThread, AFlushGivesUpOnAThreadThatDoesNotEnd) {
  Overview();
  SJDBSetCur(AddJob({0, 0, kUnitsPerInch / 2, kUnitsPerInch / 2}));
  PreviewHooks hooks = GetPreviewHooks();
  // The thread's refresh never returns while Stuck(); each turn it gets
  // moves the clock on.
  hooks.RefreshPreviewImageFromThread = [](long, long) {
    while (Stuck()) {
      TBClockAdvanceTicks(30);
      MThreadYieldCPU();
    }
  };
  SetPreviewHooks(&hooks);
  Stuck() = true;
  ASSERT_EQ(1, PrepareDisplayBuffer(nullptr, 0));
  for (int i = 0; i < 20; ++i) MThreadYieldCPU();
  ASSERT_EQ(1, IsPreviewUpdateActive());
  ASSERT_NE(nullptr, GetPreviewScenario(0, 2, 3, 0));
  EXPECT_EQ(kUpdateThreadStuckErr, FlushPreviewScenarioCache());
  EXPECT_EQ(kUpdateThreadStuckErr, PrepareDisplayBuffer(nullptr, 0));
  Stuck() = false;
  for (int i = 0; i < 1000 && IsPreviewUpdateActive(); ++i) MThreadYieldCPU();
  EXPECT_EQ(1, FlushPreviewScenarioCache());
}

// The delay stored in the maker's resources is a long: 40 ticks hold the
// update's first yield back past a change 20 ticks old, so the whole update
// runs in the first turn it gets.
TEST_F(UpdateThread, TheStoredDelayHoldsTheFirstYieldBack) {
  Overview();
  SJDBSetCur(AddJob({0, 0, kUnitsPerInch / 2, kUnitsPerInch / 2}));
  const std::string path = root_.Join("delay.rsrc");
  ASSERT_EQ(noErr, testsupport::WriteResourceFile(path, {{FourCC("dmpT"), 128, "", std::string("\0\0\0\x28", 4)}}));
  const SInt16 file = TBOpenResFilePath(path.c_str(), fsRdPerm);
  ASSERT_GT(file, 0);
  EXPECT_EQ(40, DisplayUpdateDelay());
  const bool manual = TBClockIsManual();
  TBClockSetManual(true);
  ASSERT_EQ(1, PrepareDisplayBuffer(nullptr, 0));
  TBClockAdvanceTicks(20);
  MThreadYieldCPU();
  EXPECT_EQ(0, IsPreviewUpdateActive()) << "no yield before the stored delay";
  CloseResFile(file);
  TBClockSetManual(manual);
}

// The update's own refresh asks for another update: it cannot wait for
// itself to end, so the window is only redrawn.
TEST_F(UpdateThread, ARequestFromTheUpdateItselfOnlyRedraws) {
  Overview();
  SJDBSetCur(AddJob({0, 0, kUnitsPerInch / 2, kUnitsPerInch / 2}));
  PreviewHooks hooks = GetPreviewHooks();
  static SInt16 inner;
  inner = 0;
  Refreshes() = 0;
  hooks.RefreshPreviewImageFromThread = [](long, long) { inner = PrepareDisplayBuffer(nullptr, 0); };
  hooks.InvalPreviewWindow = [] { ++Refreshes(); };
  SetPreviewHooks(&hooks);
  ASSERT_EQ(1, PrepareDisplayBuffer(nullptr, 0));
  for (int i = 0; i < 1000 && IsPreviewUpdateActive(); ++i) MThreadYieldCPU();
  EXPECT_EQ(0, IsPreviewUpdateActive());
  EXPECT_EQ(1, inner);
  EXPECT_EQ(1, Refreshes());
}

// A job turned or mirrored since its prescan: the preview turns its image
// to match in place of an update.
TEST_F(UpdateThread, TheRotationCheckComparesTheShownPrescanWithItsJob) {
  Overview();
  const SJDBJobID job = AddJob({0, 0, kUnitsPerInch / 2, kUnitsPerInch / 2});
  const SJDBJobID other = AddJob({0, 0, kUnitsPerInch / 2, kUnitsPerInch / 2});
  SJDBSetCur(job);
  PREVIEWIMAGE* image = PRVMGetPreviewImage();
  const PREVIEWIMAGE saved = *image;
  Handle h = nullptr;
  ASSERT_EQ(1, SJDBGetUISB(job, nullptr, &h));
  auto* s = reinterpret_cast<UISB*>(*h);
  struct Case {
    const char* name;
    UInt32 kind, quarters;
    bool mirrored;
    SJDBJobID shown;
    SInt16 rotation, mirror, expected;
  } cases[] = {
      {"as scanned", kPVKindPrescan, 0, false, job, 0, 0, 0},
      {"both turned a quarter", kPVKindPrescan, 1, false, job, 90, 0, 0},
      {"the job turned since", kPVKindPrescan, 0, false, job, 90, 0, 1},
      {"three quarters against a half", kPVKindPrescan, 3, false, job, 180, 0, 1},
      {"the job mirrored since", kPVKindPrescan, 2, false, job, 180, 1, 1},
      {"the image mirrored, the job not", kPVKindPrescan, 0, true, job, 0, 0, 1},
      {"another job's prescan", kPVKindPrescan, 0, false, other, 90, 0, 0},
      {"the overview", kPVKindOverview, 0, false, 0, 90, 0, 0},
  };
  for (const Case& k : cases) {
    image->flags = k.kind | (k.quarters << kPVRotationShift) | (k.mirrored ? kPVMirrored : 0);
    image->job = k.shown;
    s->setS16(uisb::kRotation, k.rotation);
    s->setS16(uisb::kMirror, k.mirror);
    EXPECT_EQ(k.expected, WMPWDoRotationCheck()) << k.name;
  }
  *image = saved;
}

TEST_F(UpdateThread, ARequestForATurnedJobStopsTheUpdateAndTurnsTheImage) {
  Overview();
  const SJDBJobID job = AddJob({0, 0, kUnitsPerInch / 2, kUnitsPerInch / 2});
  SJDBSetCur(job);
  static std::vector<std::pair<SInt16, SJDBJobID>> posted;
  posted.clear();
  PreviewHooks hooks = GetPreviewHooks();
  hooks.CIMEvent = [](SInt16 message, SInt16, long p1, long) -> SInt16 {
    if (message == kCIMRotatePrescan) posted.emplace_back(message, SJDBJobID(reinterpret_cast<const long*>(p1)[1]));
    return 1;
  };
  SetPreviewHooks(&hooks);
  ASSERT_EQ(1, PrepareDisplayBuffer(nullptr, 0));
  ASSERT_EQ(1, IsPreviewUpdateActive());
  PREVIEWIMAGE* image = PRVMGetPreviewImage();
  const PREVIEWIMAGE saved = *image;
  image->flags = kPVKindPrescan;
  image->job = job;
  Handle h = nullptr;
  ASSERT_EQ(1, SJDBGetUISB(job, nullptr, &h));
  reinterpret_cast<UISB*>(*h)->setS16(uisb::kRotation, 270);
  EXPECT_EQ(1, PrepareDisplayBuffer(nullptr, 0));
  EXPECT_EQ(0, IsPreviewUpdateActive()) << "the running update stopped, none started";
  EXPECT_EQ((std::vector<std::pair<SInt16, SJDBJobID>>{{kCIMRotatePrescan, job}}), posted);
  *image = saved;
}

}  // namespace
}  // namespace previewtest

namespace previewtest {
namespace {

TEST_F(PreviewDisplay, TheCacheHandsOutOneSequenceUntilFlushed) {
  Overview();
  EXPECT_EQ(1, InitPreviewScenarioList());  // a second call keeps the cache
  SSEQ* first = GetPreviewScenario(0, 2, 3, 0);
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(first, GetPreviewScenario(0, 2, 3, 0));
  EXPECT_NE(first, GetPreviewScenario(0, 2, 9, 0));
  SSEQ* lch = GetPreviewScenario(1, 2, 3, 0);
  EXPECT_NE(nullptr, lch) << "the LCH space has its own table";
  EXPECT_NE(first, lch);
  EXPECT_EQ(nullptr, GetPreviewScenario(1, 2, 2, 0)) << "no grey table";
  EXPECT_EQ(1, FlushPreviewScenarioCache());
  EXPECT_NE(nullptr, GetPreviewScenario(0, 2, 3, 0));
}

// A sequence that cannot be bound to the preview buffers (there are none)
// is not handed out to run.
TEST_F(PreviewDisplay, ASequenceWithoutItsBuffersIsNeverRun) {
  EXPECT_EQ(nullptr, GetPreviewScenario(0, 2, 3, 0));
}

}  // namespace
}  // namespace previewtest

namespace previewtest {
namespace {

// In the overview, two frames that overlap: the overlap goes to the current
// job when it is one of them, else to the first of the two in job order;
// what lies in no frame is tied to none.
TEST_F(PreviewDisplay, OverlapsGoToTheCurrentJobElseTheFirst) {
  prefs_.setS16(kSmokedGlassWord, 1);
  Overview();
  const SJDBJobID a = AddJob({0, 0, kUnitsPerInch / 2, kUnitsPerInch / 2});
  const SJDBJobID b = AddJob({kUnitsPerInch / 4, 0, 3 * kUnitsPerInch / 4, kUnitsPerInch / 2});
  const SJDBJobID c = AddJob({0, 3 * kUnitsPerInch / 4, kUnitsPerInch / 8, kUnitsPerInch});
  const LONGRECT overlap{kUnitsPerInch / 4 + 10, 10, kUnitsPerInch / 2 - 10, 20};
  const LONGRECT nowhere{7 * kUnitsPerInch / 8, 7 * kUnitsPerInch / 8, kUnitsPerInch, kUnitsPerInch};
  const LONGRECT asked[] = {overlap, nowhere};
  struct Case {
    SJDBJobID current, owner;
  };
  for (const Case k : {Case{b, b}, Case{a, a}, Case{c, a}}) {
    SJDBSetCur(k.current);
    LongRectNode* list = NewLongRectUpdateList(asked, 2);
    ASSERT_NE(nullptr, list);
    ASSERT_NE(nullptr, list->next);
    EXPECT_EQ(k.owner, list->job) << "current " << k.current;
    EXPECT_EQ(overlap.left, list->rect.left);
    EXPECT_EQ(0u, list->next->job);
    EXPECT_EQ(nullptr, list->next->next);
    DisposeLongRectUpdateList(list);
  }
}

}  // namespace
}  // namespace previewtest

namespace previewtest {
namespace {

// A request for rectangles while an update for rectangles runs: the new
// thread takes over the unfinished pieces of the old one, the one the stop
// interrupted included, and adds the new rectangles.
TEST_F(UpdateThread, ANewRequestTakesOverTheUnfinishedPieces) {
  prefs_.setS16(kSmokedGlassWord, 1);
  Overview();
  const SJDBJobID job = AddJob({0, 0, kUnitsPerInch, kUnitsPerInch});
  SJDBSetCur(job);
  Handle h = nullptr;
  ASSERT_TRUE(SJDBGetUISB(job, nullptr, &h));
  reinterpret_cast<UISB*>(*h)->setS16(uisb::kBrightness, 40);
  IMAGEBUF display{};
  ASSERT_EQ(1, PRVMLockPreviewBuffer(kPreviewDisplayBuffer, &display));
  std::memset(display.planes[0], 0, std::size_t(display.rowBytes) * std::size_t(display.height));
  PRVMUnlockPreviewBuffer(kPreviewDisplayBuffer);
  const LONGRECT first{0, 0, kUnitsPerInch / 4, kUnitsPerInch / 4};
  const LONGRECT second{kUnitsPerInch / 2, kUnitsPerInch / 2, 3 * kUnitsPerInch / 4, 3 * kUnitsPerInch / 4};
  ASSERT_EQ(1, PrepareDisplayBufferWithThread(&first, 1, 1, 0));
  ASSERT_EQ(1, IsPreviewUpdateActive()) << "the first thread waits for its first turn";
  ASSERT_EQ(1, PrepareDisplayBufferWithThread(&second, 1, 1, 0));
  ASSERT_NE(nullptr, PRVMGetUpdateThread());
  EXPECT_EQ(2, PRVMGetUpdateThread()->fRequestedCount);
  for (int i = 0; i < 1000 && IsPreviewUpdateActive(); ++i) MThreadYieldCPU();
  const auto shown = PreviewPixels(kPreviewDisplayBuffer), image = PreviewPixels();
  const SInt32 w = Width();
  for (const SInt32 at : {1, w / 4 - 2, w / 2 + 1, 3 * w / 4 - 2}) {
    const std::size_t d = std::size_t(at * w + at);
    EXPECT_GT(shown[d * 4 + 1], image[d * 3]) << "pixel " << at << " is recomputed";
  }
}

}  // namespace
}  // namespace previewtest

#include <glimmerset/AutoFunctions.h>

#include <simscanner/originals/Chart.h>

#include <algorithm>
#include <set>

namespace previewtest {
namespace {

namespace originals = simscanner::originals;

// The display update runs a job's automatic functions over the chart's
// grey wedge (0.5 to 7.5 inches across, 0.75 to 1.25 down).
class ChartDisplay : public PreviewTest {
 protected:
  void SetUp() override {
    Open("chart", {0, 0, 8 * kUnitsPerInch, 3 * kUnitsPerInch / 2});
    NoColourManagement(prefs_);
    ASSERT_EQ(1, InitPreviewScenarioList());
    Overview(400 * 100, Rect{0, 0, 100, 400});
  }
  void TearDown() override {
    TermPreviewScenarioList();
    PreviewTest::TearDown();
  }
  // A job on the wedge, a little inside its ends, made current.
  static SJDBJobID WedgeJob() {
    const originals::Rect first = originals::Chart::WedgeStep(0);
    const originals::Rect last = originals::Chart::WedgeStep(originals::Chart::kWedgeSteps - 1);
    auto units = [](double inches) { return SInt32(inches * kUnitsPerInch); };
    const SJDBJobID job = AddJob({units(first.left + 0.05), units(first.top + 0.1), units(last.right() - 0.05),
                                  units(last.bottom() - 0.1)});
    SJDBSetCur(job);
    return job;
  }
  static UISB* Settings(SJDBJobID job) {
    Handle h = nullptr;
    return SJDBGetUISB(job, nullptr, &h) && h ? reinterpret_cast<UISB*>(*h) : nullptr;
  }
  static void Update() {
    LongRectNode* list = NewLongRectUpdateList(nullptr, 0);
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(1, UpdateLongRectList(list, nullptr, nullptr));
    DisposeLongRectUpdateList(list);
  }
  // The lowest and highest sample of the job's frame in a preview buffer.
  static std::pair<int, int> Ends(SJDBJobID job, BufferType type) {
    LONGRECT px{};
    const LONGRECT frame = Settings(job)->rect(uisb::kScanFrame);
    PRVM_IURect2PWRect(&frame, &px, nullptr, 1);
    const auto pixels = PreviewPixels(type);
    const SInt32 w = Width(), bytes = type == kPreviewImageBuffer ? 3 : 4, first = bytes - 3;
    int low = 255, high = 0;
    for (SInt32 y = px.top; y < px.bottom; ++y)
      for (SInt32 x = px.left; x < px.right; ++x)
        for (SInt32 c = first; c < bytes; ++c) {
          const int v = pixels[std::size_t(y * w + x) * std::size_t(bytes) + std::size_t(c)];
          low = std::min(low, v);
          high = std::max(high, v);
        }
    return {low, high};
  }
  static SInt32 Width() {
    const PREVIEWIMAGE* p = PRVMGetPreviewImage();
    return p->bounds.right - p->bounds.left;
  }
  // A job over the whole chart shown as indexed colour (types 4 and 7): in
  // the palette made from the preview, the preview left as scanned.
  static void ExpectIndexedJobsShownInThePaletteMadeFromThePreview();
};

// Automatic shadow and highlight switched on: the recomputed piece sets the
// job's input levels to the wedge's ends as the preview holds them, records
// the overview's stage, and the same run shows the wedge stretched to the
// full range.
TEST_F(ChartDisplay, AutomaticShadowAndHighlightAreComputedWhenTheJobsPieceIsRecomputed) {
  const SJDBJobID job = WedgeJob();
  Settings(job)->set16(uisb::kWhiteBlackAuto, 0x0001);
  const auto [low, high] = Ends(job, kPreviewImageBuffer);
  ASSERT_LT(low + 100, high) << "the wedge is in the preview";
  Update();
  UISB* s = Settings(job);
  EXPECT_NEAR(s->u16(uisb::kShadow), low * 257, 2 * 257);
  EXPECT_NEAR(s->u16(uisb::kHighlight), high * 257, 2 * 257);
  EXPECT_EQ(s->u16(uisb::kWhiteBlackAuto), 0x0001 | (kAutoStageOverview << 1));
  const auto [shownLow, shownHigh] = Ends(job, kPreviewDisplayBuffer);
  EXPECT_LE(shownLow, 2);
  EXPECT_GE(shownHigh, 253);
  // Done at this stage: a second update leaves the levels alone.
  s->set16(uisb::kShadow, 1234);
  Update();
  EXPECT_EQ(Settings(job)->u16(uisb::kShadow), 1234);
}

// Automatic colour restoration switched on: the recomputed piece clips the
// wedge's histograms into the job's restoration levels (combined and per
// channel), records the overview's stage, and the display shows the wedge
// stretched by them; the classic levels stay as they were.
TEST_F(ChartDisplay, AutomaticColourRestorationIsComputedWhenTheJobsPieceIsRecomputed) {
  const SJDBJobID job = WedgeJob();
  UISB* s = Settings(job);
  s->set16(uisb::kRestoreAuto, 0x0001);
  const UInt16 shadow = s->u16(uisb::kShadow), highlight = s->u16(uisb::kHighlight);
  const auto [low, high] = Ends(job, kPreviewImageBuffer);
  ASSERT_LT(low + 100, high) << "the wedge is in the preview";
  Update();
  s = Settings(job);
  for (std::size_t c = 0; c < 4; ++c) {
    EXPECT_NEAR(s->u16(uisb::kRestoreValues + 2 * c), low * 257, 3 * 257) << "shadow " << c;
    EXPECT_NEAR(s->u16(uisb::kRestoreValues + 8 + 2 * c), high * 257, 3 * 257) << "highlight " << c;
  }
  EXPECT_EQ(s->u16(uisb::kRestoreAuto), 0x0001 | (kAutoStageOverview << 1));
  EXPECT_EQ(shadow, s->u16(uisb::kShadow));
  EXPECT_EQ(highlight, s->u16(uisb::kHighlight));
  const auto [shownLow, shownHigh] = Ends(job, kPreviewDisplayBuffer);
  EXPECT_LE(shownLow, 3);
  EXPECT_GE(shownHigh, 252);
}

// Restoration levels the user set (automatic off) are shown too.
TEST_F(ChartDisplay, RestorationLevelsOfTheJobAreShown) {
  const SJDBJobID job = WedgeJob();
  const auto [low, high] = Ends(job, kPreviewImageBuffer);
  Update();
  EXPECT_EQ(Ends(job, kPreviewDisplayBuffer), std::make_pair(low, high)) << "identity levels change nothing";
  UISB* s = Settings(job);
  for (std::size_t c = 0; c < 4; ++c) {
    s->set16(uisb::kRestoreValues + 2 * c, UInt16(low * 257));
    s->set16(uisb::kRestoreValues + 8 + 2 * c, UInt16(high * 257));
  }
  Update();
  const auto [shownLow, shownHigh] = Ends(job, kPreviewDisplayBuffer);
  EXPECT_LE(shownLow, 3);
  EXPECT_GE(shownHigh, 252);
}

// A job waiting for its automatic density range gets it on the way.
TEST_F(ChartDisplay, APendingDensityRangeIsFoundWhenTheJobsPieceIsRecomputed) {
  const SJDBJobID job = WedgeJob();
  UISB* s = Settings(job);
  s->set16(uisb::kAutoFlags, 0x0003);
  const std::vector<UInt8> before(s->bytes + uisb::kDMax, s->bytes + uisb::kDMin + 8);
  Update();
  s = Settings(job);
  EXPECT_EQ(s->u16(uisb::kAutoFlags), 0x0001) << "the request is done";
  EXPECT_FALSE(std::equal(before.begin(), before.end(), s->bytes + uisb::kDMax)) << "a range was stored";
}

// All pending jobs of the overview at once: the other jobs' frames are
// appended to the list, the current job's goes in front unless the list
// holds that very rectangle (one sharing a side with it is another area).
TEST_F(ChartDisplay, PendingRangesOfTheViewAreFoundAndTheirFramesListed) {
  static int posted;
  posted = 0;
  PreviewHooks hooks = GetPreviewHooks();
  hooks.WMPWGetViewMode = [] { return SInt16(1); };
  hooks.CIMEvent = [](SInt16 message, SInt16, long p1, long) {
    posted += message == kCIMSettingsEdited && p1 == 0x10000;
    return SInt16(1);
  };
  SetPreviewHooks(&hooks);
  const SJDBJobID other = AddJob({kUnitsPerInch / 2, kUnitsPerInch * 3 / 4, kUnitsPerInch * 2, kUnitsPerInch * 5 / 4});
  const SJDBJobID idle = AddJob({kUnitsPerInch * 5, kUnitsPerInch * 3 / 4, kUnitsPerInch * 6, kUnitsPerInch * 5 / 4});
  const SJDBJobID job = WedgeJob();
  const LONGRECT frame = Settings(job)->rect(uisb::kScanFrame);
  struct Case {
    const char* what;
    LONGRECT first;
    bool frameInFront;
  } cases[] = {
      {"shares its left and top with the frame", {frame.left, frame.top, frame.left + 100, frame.top + 100}, true},
      {"is the frame", frame, false},
  };
  for (const Case& c : cases) {
    Settings(other)->set16(uisb::kAutoFlags, 0x0003);
    Settings(job)->set16(uisb::kAutoFlags, 0x0003);
    Settings(idle)->set16(uisb::kAutoFlags, 0x0001);
    posted = 0;
    LongRectNode* list = nullptr;
    ASSERT_EQ(0, LongRectArray2LongRectList(&c.first, 1, &list));
    EXPECT_NE(0, DoADRForAllJobs(&list)) << c.what;
    std::vector<LONGRECT> rects;
    for (const LongRectNode* n = list; n; n = n->next) rects.push_back(n->rect);
    DestroyLongRectList(list);
    const LONGRECT otherFrame = Settings(other)->rect(uisb::kScanFrame);
    ASSERT_EQ(c.frameInFront ? 3u : 2u, rects.size()) << c.what;
    EXPECT_EQ(c.frameInFront ? frame.right : c.first.right, rects.front().right) << c.what;
    EXPECT_EQ(otherFrame.right, rects.back().right) << c.what;
    EXPECT_EQ(0x0001, Settings(job)->u16(uisb::kAutoFlags)) << c.what;
    EXPECT_EQ(0x0001, Settings(idle)->u16(uisb::kAutoFlags)) << c.what;
    EXPECT_EQ(2, posted) << c.what;
  }
  // In a job's prescan view only the current job is looked at.
  hooks.WMPWGetViewMode = [] { return SInt16(2); };
  SetPreviewHooks(&hooks);
  Settings(other)->set16(uisb::kAutoFlags, 0x0003);
  Settings(job)->set16(uisb::kAutoFlags, 0x0003);
  EXPECT_NE(0, DoADRForAllJobs(nullptr));
  EXPECT_EQ(0x0003, Settings(other)->u16(uisb::kAutoFlags));
  EXPECT_EQ(0x0001, Settings(job)->u16(uisb::kAutoFlags));
}

}  // namespace
}  // namespace previewtest

namespace previewtest {
namespace {

// The lookup tables are told, on every recompute, whether film shows its
// negative display: on film with the switch at 255, or at 1 above 600 dpi.
TEST_F(PreviewDisplay, FilmAsksTheLookupTablesForTheNegativeDisplay) {
  const FilmTables films(MakerFolder(), prefs_.s16(uipb::kModelCode));
  Overview();
  const SJDBJobID job = AddJob({0, 0, kUnitsPerInch / 2, kUnitsPerInch / 2});
  SJDBSetCur(job);
  Handle h = nullptr;
  ASSERT_TRUE(SJDBGetUISB(job, nullptr, &h));
  PREVIEWIMAGE* image = PRVMGetPreviewImage();
  const UInt16 scanned = image->resolution;
  ASSERT_LE(scanned, 600);
  struct Case {
    SInt16 material, word;
    UInt16 resolution;
    bool negative;
  };
  const Case cases[] = {
      {kMaterialNegative, 255, scanned, true}, {kMaterialNegative, 1, scanned, false},
      {kMaterialNegative, 1, 1200, true},      {kMaterialNegative, 0, 1200, false},
      {kMaterialReflective, 255, 1200, false},
  };
  for (const Case& c : cases) {
    prefs_.setS16(uipb::kMaterial, c.material);
    prefs_.setS16(uipb::kNoiseLevel, c.word);
    image->resolution = c.resolution;
    LongRectNode* list = NewLongRectUpdateList(nullptr, 0);
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(1, UpdateLongRectList(list, nullptr, nullptr));
    DisposeLongRectUpdateList(list);
    SSEQ* seq = GetPreviewScenario(0, 2, GetSequenceImageType(reinterpret_cast<UISB*>(*h), &prefs_),
                                   Policy_PreviewDepth(nullptr, nullptr) > 8 ? 1 : 0);
    ASSERT_NE(nullptr, seq);
    BaseModule* lut = nullptr;
    ASSERT_EQ(1, seq->getModule(nullptr, kLutModuleType, kObjModuleID, 0, 0, 0, reinterpret_cast<std::intptr_t>(&lut)));
    auto* native = dynamic_cast<LutModuleNative*>(lut);
    ASSERT_NE(nullptr, native);
    EXPECT_EQ(c.negative, native->noiseRemoval())
        << "material " << c.material << ", switch " << c.word << ", " << c.resolution << " dpi";
  }
  image->resolution = scanned;
}

}  // namespace
}  // namespace previewtest

namespace previewtest {
namespace {

// An indexed job's area is shown in its palette's colours: the palette is
// made from the preview on the first recompute and kept by the job; the
// preview image itself is left as scanned.
void ChartDisplay::ExpectIndexedJobsShownInThePaletteMadeFromThePreview() {
  const SJDBJobID job = AddJob({0, 0, 8 * kUnitsPerInch, 3 * kUnitsPerInch / 2});
  SJDBSetCur(job);
  for (const SInt16 type : {4, 7}) {
    UISB* s = Settings(job);
    s->setS16(uisb::kImageType, type);
    if (Handle old = s->blockHandle(kBlockPalette)) DisposeHandle(old);
    s->clearBlock(kBlockPalette);
    const auto before = PreviewPixels();
    // Every recompute makes the palette again from the preview as it is.
    Update();
    Update();
    Handle palette = Settings(job)->blockHandle(kBlockPalette);
    ASSERT_NE(nullptr, palette) << "type " << type;
    ASSERT_GE(GetHandleSize(palette), 768);
    std::set<UInt32> colours;
    for (int i = 0; i < 256; ++i) {
      const auto* c = reinterpret_cast<const UInt8*>(*palette) + 3 * i;
      colours.insert(UInt32(c[0]) << 16 | UInt32(c[1]) << 8 | c[2]);
    }
    EXPECT_EQ(before, PreviewPixels()) << "type " << type;
    const auto shown = PreviewPixels(kPreviewDisplayBuffer);
    ASSERT_FALSE(shown.empty());
    int outside = 0;
    std::set<UInt32> used;
    for (std::size_t i = 0; i < shown.size(); i += 4) {
      const UInt32 colour = UInt32(shown[i + 1]) << 16 | UInt32(shown[i + 2]) << 8 | shown[i + 3];
      outside += colours.count(colour) == 0;
      used.insert(colour);
    }
    EXPECT_EQ(0, outside) << "type " << type;
    EXPECT_GT(used.size(), 8u) << "the chart's colours, not a blank";
  }
}

TEST_F(ChartDisplay, AnIndexedJobIsShownInThePaletteMadeFromThePreview) {
  ExpectIndexedJobsShownInThePaletteMadeFromThePreview();
}

}  // namespace
}  // namespace previewtest

#include <servicore/LchBuffers.h>

#include <pixelmill/LabLch.h>
#include <pixelmill/LchAnalysis.h>
#include <testsupport/ProfileFiles.h>
#include <toolbox/Files.h>

#include <lcms2.h>

namespace previewtest {
namespace {

// Jobs on the LCH tool set are shown through the LCH space: the preview's
// colours to Lab and to LCH, the LCH tools, back to Lab and to the RGB
// destination. The LCH conversion tables come from the process's cache.
class LchChartDisplay : public ChartDisplay {
 protected:
  void SetUp() override {
    ChartDisplay::SetUp();
    ASSERT_EQ(1, T3_LCH2LABInit(nullptr));
    prefs_.setS16(uipb::kAutoCorrectionMode, 1);
  }
  void TearDown() override {
    ChartDisplay::TearDown();
    T3_LCH2LABTerm();
  }
  // The job's area in preview-buffer pixels.
  static LONGRECT Area(SJDBJobID job) {
    LONGRECT px{};
    const LONGRECT frame = Settings(job)->rect(uisb::kScanFrame);
    PRVM_IURect2PWRect(&frame, &px, nullptr, 1);
    return px;
  }
  // The job's area of a preview buffer as red, green, blue.
  static std::vector<UInt8> AreaPixels(SJDBJobID job, BufferType type) {
    const LONGRECT px = Area(job);
    const auto pixels = PreviewPixels(type);
    const std::size_t bytes = type == kPreviewDisplayBuffer ? 4 : 3, first = bytes - 3;
    std::vector<UInt8> out;
    for (SInt32 y = px.top; y < px.bottom; ++y)
      for (SInt32 x = px.left; x < px.right; ++x) {
        const auto at = pixels.begin() + std::ptrdiff_t(std::size_t(y * Width() + x) * bytes + first);
        out.insert(out.end(), at, at + 3);
      }
    return out;
  }
  // A warm cast over the job's area of the preview image: a little more
  // red, less blue.
  static void Tint(SJDBJobID job) {
    const LONGRECT px = Area(job);
    IMAGEBUF image{};
    ASSERT_EQ(1, PRVMLockPreviewBuffer(kPreviewImageBuffer, &image));
    for (SInt32 y = px.top; y < px.bottom; ++y) {
      UInt8* row = reinterpret_cast<UInt8*>(image.planes[0]) + Size(y) * image.rowBytes;
      for (SInt32 x = px.left; x < px.right; ++x) {
        row[3 * x] = UInt8(std::min(255, row[3 * x] + 4));
        row[3 * x + 2] = UInt8(row[3 * x + 2] * 15 / 16);
      }
    }
    PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
  }
  // The job's area of the preview image taken to Lab by LittleCMS from the
  // job's scanner profile and on to LCH, eight bits a sample.
  struct LchArea {
    std::vector<UInt8> samples;
    IMAGEBUF image{};
  };
  static void ReferenceLch(SJDBJobID job, LchArea* out) {
    const LONGRECT px = Area(job);
    const SInt32 w = px.right - px.left, h = px.bottom - px.top;
    std::string scanner;
    const FSSpec spec = Settings(job)->fsspec(uisb::kScannerProfile);
    ASSERT_EQ(noErr, FSSpecToPath(&spec, &scanner));
    const std::vector<UInt8> rgb = AreaPixels(job, kPreviewImageBuffer);
    std::vector<UInt8> lab = testsupport::LcmsConvert(scanner, TYPE_RGB_8, "", TYPE_Lab_8, rgb.data(), rgb.size() / 3);
    std::vector<UInt8> table(std::size_t(LCH_GetLab2LCHBufferSize(8)));
    out->samples.assign(lab.size(), 0);
    IMAGEBUF labBuf{24, kIBFormatLAB, 3 * w, w, h, {reinterpret_cast<Ptr>(lab.data())}, {}};
    out->image = IMAGEBUF{24, kIBFormatLCH, 3 * w, w, h, {reinterpret_cast<Ptr>(out->samples.data())}, {}};
    ASSERT_EQ(1, LCH_PrepareLab2LCHBuffer(8, UInt32(table.size()), table.data()));
    ASSERT_EQ(1, LCH_Lab2LCH(&labBuf, &out->image, table.data()));
  }
  // The cast the detection finds in that LCH image with the default limits
  // (127 and 16 of 255) on the 16-bit scale.
  static LCHColor ReferenceCast(SJDBJobID job) {
    LchArea area;
    ReferenceLch(job, &area);
    const auto widened = [](UInt32 v) { return UInt16((v * 65535 + 127) / 255); };
    LCHColor cast{};
    EXPECT_EQ(1, LCH_AutoColorCastDetects(&area.image, &cast, LCHColor{widened(127), widened(16), 0}, 3, 3));
    return cast;
  }
  // The mean of blue less red over the job's area of the display.
  static double Warmth(SJDBJobID job) {
    const auto shown = AreaPixels(job, kPreviewDisplayBuffer);
    double sum = 0;
    for (std::size_t i = 0; i < shown.size(); i += 3) sum += double(shown[i]) - double(shown[i + 2]);
    return sum / double(shown.size() / 3);
  }
};

// At rest the colours come back near the preview's; the lightness gamma of
// the LCH gradation then lightens the job's area (a job shown as scanned
// would not follow it).
TEST_F(LchChartDisplay, AJobOnTheLchToolSetIsShownThroughItsLchTools) {
  const SJDBJobID job = WedgeJob();
  Update();
  const auto preview = AreaPixels(job, kPreviewImageBuffer), rest = AreaPixels(job, kPreviewDisplayBuffer);
  ASSERT_EQ(preview.size(), rest.size());
  int far = 0;
  for (std::size_t i = 0; i < rest.size(); ++i) far += std::abs(int(rest[i]) - int(preview[i])) > 40;
  EXPECT_EQ(0, far) << "the colours through the LCH space stay near the preview's";
  UISB* s = Settings(job);
  s->set16(uisb::kGradMode, 0);
  s->set16(uisb::kGradGamma, 150);
  Update();
  const auto lighter = AreaPixels(job, kPreviewDisplayBuffer);
  long gained = 0;
  for (std::size_t i = 0; i < rest.size(); ++i) gained += int(lighter[i]) - int(rest[i]);
  EXPECT_GT(gained, long(rest.size()) * 5) << "the gamma lightens the mid tones";
  EXPECT_EQ(preview, AreaPixels(job, kPreviewImageBuffer)) << "the preview image stays as scanned";
}

// The automatic colour cast and the automatic negative colour cast on a
// wedge with a warm cast: the recomputed piece measures the cast in the
// job's LCH image, stores it in the job, and the same run removes it from
// what is shown.
TEST_F(LchChartDisplay, AutomaticColourCastsAreFoundInTheLchImageAndRemovedInTheSameRun) {
  struct Case {
    const char* name;
    std::size_t autoWord, cast;
  };
  const SJDBJobID tinted = WedgeJob();
  Tint(tinted);
  SJDBDelete(tinted);
  for (const Case& c : {Case{"colour cast", uisb::kCastAuto, uisb::kCastLightness},
                        Case{"negative colour cast", uisb::kNegCastAuto, uisb::kNegCast}}) {
    SCOPED_TRACE(c.name);
    const SJDBJobID job = WedgeJob();
    const LCHColor want = ReferenceCast(job);
    ASSERT_GT(want.C, 4 * 257) << "the wedge carries a cast";
    ASSERT_LT(want.C, 16 * 257) << "within the detection's limit";
    Update();
    const double cast = Warmth(job);
    ASSERT_GT(cast, 6) << "the cast shows while the function is off";
    Settings(job)->set16(c.autoWord, 0x0001);
    Update();
    const UISB* s = Settings(job);
    EXPECT_NEAR(s->u16(c.cast), want.L, 2 * 257);
    EXPECT_NEAR(s->u16(c.cast + 2), want.C, 2 * 257);
    EXPECT_NEAR(s->u16(c.cast + 4), want.H, 1500);
    EXPECT_EQ(s->u16(c.autoWord), 0x0001) << "the colour casts keep no stage";
    EXPECT_LT(std::abs(Warmth(job)), cast / 3) << "the cast is removed from the display";
    SJDBDelete(job);
  }
}

// Automatic white and black points of the LCH tools: the recomputed piece
// finds the lightness of the wedge's ends in the job's LCH image and
// records the overview's stage.
TEST_F(LchChartDisplay, AutomaticLchWhiteAndBlackPointsAreFoundInTheLchImage) {
  const SJDBJobID job = WedgeJob();
  LchArea area;
  ReferenceLch(job, &area);
  int darkest = 255, lightest = 0;
  for (std::size_t i = 0; i < area.samples.size(); i += 3) {
    darkest = std::min<int>(darkest, area.samples[i]);
    lightest = std::max<int>(lightest, area.samples[i]);
  }
  ASSERT_LT(darkest + 100, lightest) << "the wedge is in the preview";
  Settings(job)->set16(uisb::kLchWBAuto, 0x0001);
  Update();
  const UISB* s = Settings(job);
  // The LCH analysis answers lightness on the 16-bit scale, as multiples
  // of 256.
  EXPECT_NEAR(s->u16(uisb::kLchShadowL), darkest * 256, 2 * 256);
  EXPECT_NEAR(s->u16(uisb::kLchHighlightL), lightest * 256, 2 * 256);
  EXPECT_EQ(s->u16(uisb::kLchWBAuto), 0x0001 | (kAutoStageOverview << 1));
}

// Indexed jobs on the LCH tool set are shown in their palette too.
TEST_F(LchChartDisplay, AnIndexedJobIsShownInThePaletteMadeFromThePreview) {
  ExpectIndexedJobsShownInThePaletteMadeFromThePreview();
}

}  // namespace
}  // namespace previewtest

#include <glimmerset/DropperUtils.h>

#include <pixelmill/DensityRange.h>
#include <servicore/ScannerCapabilities.h>
#include <simscanner/originals/Film.h>

namespace previewtest {
namespace {

// An overview of the simulated colour negative in its holder, read at the
// scanner's depth: the preview keeps it in bytes of equal density steps
// (density 0 at 255 to 3 at 0), and what reads those bytes for densities
// reads them so, not as levels.
class NegativeOverview : public PreviewTest {
 protected:
  void SetUp() override {
    const LONGRECT bed{0, 0, 17 * kUnitsPerInch / 2, 4 * kUnitsPerInch};
    Open("negative", bed);
    NoColourManagement(prefs_);
    prefs_.setS16(uipb::kMaterial, kMaterialNegative);
    ASSERT_EQ(kSEStatusOK, SEMSetMaterial(0, kMaterialNegative));
    prefs_.setRect(UIPB::previewFrameAt(kMaterialNegative), bed);
    ASSERT_EQ(1, InitPreviewScenarioList());
    // A job on the first frame, a little inside it.
    const originals::Rect f = originals::Film::Frame(0);
    auto units = [](double inches) { return SInt32(inches * kUnitsPerInch); };
    job_ = AddJob({units(f.left + 0.05), units(f.top + 0.05), units(f.right() - 0.05), units(f.bottom() - 0.05)});
    SJDBSetCur(job_);
    Overview(600 * 300, Rect{0, 0, 300, 600});
    ASSERT_TRUE(Policy_PreviewHoldsDensityBytes(PRVMGetPreviewImage()->material));
  }
  void TearDown() override {
    TermPreviewScenarioList();
    PreviewTest::TearDown();
  }
  UISB* Job() const {
    Handle h = nullptr;
    return SJDBGetUISB(job_, nullptr, &h) && h ? reinterpret_cast<UISB*>(*h) : nullptr;
  }
  // The job's frame in preview pixels.
  LONGRECT JobPixels() const {
    LONGRECT px{};
    const LONGRECT frame = Job()->rect(uisb::kScanFrame);
    PRVM_IURect2PWRect(&frame, &px, nullptr, 1);
    return px;
  }
  static SInt32 Width() {
    const PREVIEWIMAGE* p = PRVMGetPreviewImage();
    return p->bounds.right - p->bounds.left;
  }
  // The density (ten-thousandths, from the white target) a byte stands for.
  static double StepDensity(int code) { return IP2_GetWhiteTargetDensity() + (1 - code / 255.0) * 30000; }

  SJDBJobID job_ = kSJDBNoJob;
};

// The Information window's densities of single pixels across the frame.
TEST_F(NegativeOverview, TheDensityReadoutReadsTheBytesAsDensitySteps) {
  const auto pixels = PreviewPixels();
  const LONGRECT px = JobPixels();
  const SInt32 w = Width(), y = (px.top + px.bottom) / 2;
  for (SInt32 x = px.left + 2; x < px.right - 2; x += (px.right - px.left) / 5) {
    const Rect patch{SInt16(y), SInt16(x), SInt16(y + 1), SInt16(x + 1)}, avg{0, 0, 1, 1};
    SInt16 count = 0, depth = 0;
    UInt16 densities[4] = {};
    DropperRequest request;
    request.input = DropperGroup{&count, densities, &depth, nullptr};
    ASSERT_EQ(1, T3DU_GetValuesFromDropper(Job(), &prefs_, GetCurrentModelCode(), -1, &patch, &avg, &request));
    ASSERT_EQ(3, count);
    for (int c = 0; c < 3; ++c) {
      const int code = pixels[std::size_t(y * w + x) * 3 + std::size_t(c)];
      EXPECT_NEAR(StepDensity(code), densities[c], 1000) << "x " << x << " channel " << c << " byte " << code;
    }
  }
}

// The automatic density range of the job ends near the densest byte of its
// frame, read as a density step: the master range ends at the shadow of
// whichever channel holds it (the orange mask's blue).
TEST_F(NegativeOverview, TheAutomaticDensityRangeReadsTheBytesAsDensitySteps) {
  const auto pixels = PreviewPixels();
  const LONGRECT px = JobPixels();
  int densest = 255;
  for (SInt32 y = px.top; y < px.bottom; ++y)
    for (SInt32 x = px.left; x < px.right; ++x)
      for (std::size_t c = 0; c < 3; ++c) densest = std::min<int>(densest, pixels[std::size_t(y * Width() + x) * 3 + c]);
  Job()->set16(uisb::kAutoFlags, 0x0003);
  LongRectNode* list = NewLongRectUpdateList(nullptr, 0);
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(1, UpdateLongRectList(list, nullptr, nullptr));
  DisposeLongRectUpdateList(list);
  ASSERT_EQ(0x0001, Job()->u16(uisb::kAutoFlags));
  EXPECT_NEAR(StepDensity(densest), Job()->u16(uisb::kDMax), 1500) << "densest byte " << densest;
}

// No film table to turn it positive (none installed here): the preview
// shows the negative as the scanner read it, each byte of density steps as
// the level it stands for (shown as they are, the bytes came out paler).
TEST_F(NegativeOverview, WithoutAFilmTheNegativeIsShownAsScanned) {
  LongRectNode* list = NewLongRectUpdateList(nullptr, 0);
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(1, UpdateLongRectList(list, nullptr, nullptr));
  DisposeLongRectUpdateList(list);
  ASSERT_EQ(0u, Job()->u32(uisb::kNegProfileRef));
  const auto steps = PreviewPixels();
  const auto shown = PreviewPixels(kPreviewDisplayBuffer);
  const LONGRECT px = JobPixels();
  const SInt32 w = Width(), y = (px.top + px.bottom) / 2;
  int checked = 0;
  for (SInt32 x = px.left; x < px.right; x += 3)
    for (int c = 0; c < 3; ++c) {
      const int code = steps[std::size_t(y * w + x) * 3 + std::size_t(c)];
      const double level = 255 * std::pow(10.0, -3 * (1 - code / 255.0));
      ASSERT_NEAR(level, shown[std::size_t(y * w + x) * 4 + 1 + std::size_t(c)], 1.0)
          << "x " << x << " channel " << c << " byte " << code;
      ++checked;
    }
  EXPECT_GT(checked, 30);
}

}  // namespace
}  // namespace previewtest

// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixtures.h"
#include "PreviewFixture.h"

#include <glimmerset/MessageBus.h>
#include <glimmerset/PreviewThreads.h>
#include <glimmerset/UIRegistry.h>

#include <servicore/MThread.h>
#include <servicore/PreviewFileCalls.h>

#include <toolbox/Memory.h>

#include <gtest/gtest.h>

namespace previewtest {
namespace {

struct Message {
  SInt16 message, target;
  long p1, p2;
};

// What the bus and the preview window were told, and the prescan rows the
// file layer was given.
struct Seen {
  std::vector<Message> messages;
  std::vector<std::vector<UInt8>> files;  // one per written preview
  std::vector<IMAGEBUF> images;
  int bars = 0;
  static Seen& Get() {
    static Seen seen;
    return seen;
  }
};

// A bar that counts itself, for the callbacks.
class CountedBar : public ProgBarFaceless {
 public:
  explicit CountedBar(int kind) : kind(kind) { ++Seen::Get().bars; }
  ~CountedBar() override { --Seen::Get().bars; }
  int kind;
};

PreviewFiles RecordingFiles() {
  PreviewFiles t = pipelinetest::PreviewWritesTaken();
  t.SJFMWriteImageInfo = [](const FSSpec*, IMAGEBUF* image, PREVIEWIMAGE*, Handle) -> SInt16 {
    Seen::Get().files.emplace_back();
    Seen::Get().images.push_back(*image);
    return 0;
  };
  t.SJFMWriteImageContinue = [](Ptr plane, const Rect* rect, IMAGEBUF* image, Handle) -> SInt16 {
    for (SInt32 y = 0; y < rect->bottom - rect->top; ++y)
      for (SInt32 x = 0; x < 3 * image->width; ++x)
        Seen::Get().files.back().push_back(UInt8(plane[y * image->rowBytes + x]));
    return 0;
  };
  return t;
}

class PreviewThreads : public PreviewTest {
 protected:
  void SetUp() override {
    Seen::Get() = Seen{};
    Open("stripes");
    ASSERT_EQ(1, MThread::MThreadInit());
    PreviewHooks hooks = GetPreviewHooks();
    // The preview's handler of 188 starts the thread handed over, as the
    // window's event handler does.
    hooks.CIMEvent = [](SInt16 message, SInt16 target, long p1, long p2) -> SInt16 {
      Seen::Get().messages.push_back({message, target, p1, p2});
      if (message == kCIMStartPrescan) {
        auto* handOver = reinterpret_cast<PrescanHandOver*>(p1);
        handOver->thread->makeThread(PrescanThreadEntry, p2, nullptr, nullptr);
      }
      return 1;
    };
    hooks.NewPWProgBarNonBK = []() -> ProgBase* { return new CountedBar(0); };
    hooks.NewSJWProgBar = [](SInt16) -> ProgBase* { return new CountedBar(1); };
    SetPreviewHooks(&hooks);
    files_ = RecordingFiles();
    SetPreviewFiles(&files_);
  }
  void TearDown() override {
    SetPreviewFiles(nullptr);
    PreviewTest::TearDown();
    MThread::MThreadTerm();
  }
  static std::vector<SInt16> Messages() {
    std::vector<SInt16> out;
    for (const Message& m : Seen::Get().messages) out.push_back(m.message);
    return out;
  }
  // The first thread of a chain over the marked jobs, as the prescan
  // command makes it.
  static MPrescanThread* FirstOfChain(Handle marked, SJDBJobID job, SInt16 place) {
    auto* first = new MPrescanThread();
    first->fMarkedJobs = marked;
    first->fJob = job;
    first->fDisplayRect = Rect{0, 0, 60, 60};
    first->fBounds = Rect{0, 0, 32000, 32000};  // the bed from its top left
    first->fResolution = 600;
    first->fPlace = place;
    first->fCallback = new PrescanPBCallback(3);
    first->fFlagWord = &PRVMGetPreviewImage()->flags;
    return first;
  }
  // Marks the jobs and starts the chain with the first, as the prescan
  // command does.
  void StartChain(std::vector<SJDBJobID> jobs, SInt16 place = 0) {
    for (SJDBJobID j : jobs) SJDB_SetJobSelection(j, 1);
    Handle marked = nullptr;
    ASSERT_EQ(SInt16(jobs.size()), SJDB_GetSelectedJobsArray(&marked) > 0 ? SInt16(jobs.size()) : 0);
    MPrescanThread* first = FirstOfChain(marked, jobs.front(), place);
    const long bar = first->fCallback->CreateProgBar(place);
    ASSERT_EQ(noErr, first->makeThread(PrescanThreadEntry, bar, AIMGetUIProgBarRefPtr(), nullptr));
    RunThreads();
  }
  // The scanner waits on the clock, which the test moves on.
  static void RunThreads() {
    for (int i = 0; i < 100000 && Seen::Get().bars > 0; ++i) {
      TBClockAdvanceTicks(1);
      MThreadYieldCPU();
    }
  }
  PreviewFiles files_{};
};

TEST_F(PreviewThreads, APrescanChainPrescansEveryMarkedJobIntoItsStoredPreview) {
  const SJDBJobID a = AddJob({0, 0, kUnitsPerInch / 4, kUnitsPerInch / 4});
  const SJDBJobID b = AddJob({0, 0, kUnitsPerInch / 2, kUnitsPerInch / 8});
  StartChain({a, b});
  EXPECT_EQ(0, Seen::Get().bars) << "every bar is disposed of";
  EXPECT_EQ((std::vector<SInt16>{kCIMPrescanDone, kCIMStartPrescan, kCIMPrescanDone, kCIMJobSwitch,
                                 kCIMSelectionChanged}),
            Messages());
  ASSERT_EQ(5u, Seen::Get().messages.size());
  EXPECT_EQ(1, Seen::Get().messages[0].p1);
  EXPECT_EQ(long(a), Seen::Get().messages[0].p2);
  EXPECT_EQ(long(b), Seen::Get().messages[2].p2);
  ASSERT_EQ(2u, Seen::Get().files.size());
  for (std::size_t i = 0; i < 2; ++i) {
    const IMAGEBUF& image = Seen::Get().images[i];
    EXPECT_GT(image.width, 0);
    EXPECT_EQ(simscanner::TestPage(UInt32(image.width), UInt32(image.height), 3, 8), Seen::Get().files[i]) << i;
  }
  UInt32 reference = 0;
  ASSERT_TRUE(SJDBGetJobRefCon(b, &reference));
  EXPECT_EQ(UInt32(kPVKindPrescan | kPVStateStored), reference & 0xFF);
  EXPECT_EQ(0, AIMGetUIProgBarRef());
  EXPECT_EQ(1, SJDB_IsJobSelected(a));
}

// A job deleted while the chain waits for its turn is passed over: nothing
// of it is saved or scanned, and the chain goes on with the next one.
TEST_F(PreviewThreads, AJobDeletedBeforeItsTurnIsPassedOver) {
  const SJDBJobID a = AddJob({0, 0, kUnitsPerInch / 4, kUnitsPerInch / 4});
  static SJDBJobID b;
  b = AddJob({0, 0, kUnitsPerInch / 2, kUnitsPerInch / 8});
  const SJDBJobID c = AddJob({0, 0, kUnitsPerInch / 8, kUnitsPerInch / 2});
  PreviewHooks hooks = GetPreviewHooks();
  hooks.CIMEvent = [](SInt16 message, SInt16 target, long p1, long p2) -> SInt16 {
    Seen::Get().messages.push_back({message, target, p1, p2});
    if (message == kCIMPrescanDone && Seen::Get().messages.size() == 1) SJDBDelete(b);
    if (message == kCIMStartPrescan) {
      auto* handOver = reinterpret_cast<PrescanHandOver*>(p1);
      handOver->thread->makeThread(PrescanThreadEntry, p2, nullptr, nullptr);
    }
    return 1;
  };
  SetPreviewHooks(&hooks);
  StartChain({a, b, c});
  EXPECT_EQ(0, Seen::Get().bars);
  EXPECT_EQ((std::vector<SInt16>{kCIMPrescanDone, kCIMStartPrescan, kCIMPrescanDone, kCIMJobSwitch,
                                 kCIMSelectionChanged}),
            Messages());
  ASSERT_EQ(5u, Seen::Get().messages.size());
  EXPECT_EQ(long(c), Seen::Get().messages[2].p2);
  EXPECT_EQ(1, Seen::Get().messages[2].p1);
  EXPECT_EQ(2u, Seen::Get().files.size());
}

// The person's Prescan may start a new chain while the last thread of the
// one before still shows that chain's first job (its job switch yields to
// the display's update). The new prescan, started as the window manager's
// handler of 188 starts it, is the one the windows know of (what Stop,
// Quit and the frames ask for) for as long as it runs: the thread that
// ends after it started leaves the owner's word naming it.
TEST_F(PreviewThreads, APrescanStartedAsAChainEndsStaysTheKnownOneWhileItRuns) {
  static SJDBJobID a, b;
  a = AddJob({0, 0, kUnitsPerInch / 4, kUnitsPerInch / 4});
  b = AddJob({0, 0, kUnitsPerInch / 2, kUnitsPerInch / 8});
  // The job each prescan said it was done with, and the job of the prescan
  // the windows knew of then.
  static std::vector<std::pair<UInt32, UInt32>> known;
  known.clear();
  struct Bus {
    static void Start(PrescanHandOver* handOver, long bar) {
      gPrescanMT = handOver->thread;
      handOver->thread->makeThread(PrescanThreadEntry, bar, &gPrescanMT, nullptr);
    }
    static void Prescan(SJDBJobID job) {
      SJDB_SetJobSelection(a, job == a);
      SJDB_SetJobSelection(b, job == b);
      Handle marked = nullptr;
      SJDB_GetSelectedJobsArray(&marked);
      static PrescanHandOver first;
      first = PrescanHandOver{FirstOfChain(marked, job, 0), kSJDBNoJob};
      Start(&first, first.thread->fCallback->CreateProgBar(0));
    }
  };
  PreviewHooks hooks = GetPreviewHooks();
  hooks.CIMEvent = [](SInt16 message, SInt16 target, long p1, long p2) -> SInt16 {
    Seen::Get().messages.push_back({message, target, p1, p2});
    if (message == kCIMPrescanDone) known.emplace_back(UInt32(p2), gPrescanMT ? gPrescanMT->fJob : 0);
    if (message == kCIMStartPrescan) Bus::Start(reinterpret_cast<PrescanHandOver*>(p1), p2);
    // The first chain's end: the person's Prescan of the other job.
    if (message == kCIMJobSwitch && p1 == long(a)) Bus::Prescan(b);
    return 1;
  };
  SetPreviewHooks(&hooks);
  Bus::Prescan(a);
  RunThreads();
  EXPECT_EQ(0, Seen::Get().bars);
  EXPECT_EQ((std::vector<std::pair<UInt32, UInt32>>{{a, a}, {b, b}}), known);
  EXPECT_EQ(nullptr, gPrescanMT) << "the last prescan let go of the owner's word";
  EXPECT_EQ(2u, Seen::Get().files.size());
}

// The window manager's bus starts the overview thread (message 187) and
// hears its end (189); the preview window is told it is busy meanwhile.
TEST_F(PreviewThreads, AnOverviewStartedThroughTheBusFillsThePreviewBuffer) {
  PreviewHooks hooks = GetPreviewHooks();
  hooks.CIMEvent = [](SInt16 message, SInt16 target, long p1, long p2) -> SInt16 {
    Seen::Get().messages.push_back({message, target, p1, p2});
    return CIMEvent(message, target, p1, p2);
  };
  SetPreviewHooks(&hooks);
  static std::vector<std::string> commands;
  commands.clear();
  GetWindowCommands().preview = [](SInt16 message, SInt16, long p1, long) -> SInt16 {
    if (message == CIM_OverviewBusy) commands.push_back("busy " + std::to_string(p1));
    return 1;
  };
  ASSERT_EQ(1, PRVMAllocatePreviewBuffers(200 * 200));
  const std::vector<UInt8> before = PreviewPixels();
  Rect display{0, 0, 100, 100};
  EXPECT_EQ(0, CIMEvent(CIM_StartOverview, kCIMPreview, long(&display), long(new CountedBar(0))));
  for (int i = 0; i < 100000 && Seen::Get().bars > 0; ++i) {
    TBClockAdvanceTicks(1);
    MThreadYieldCPU();
  }
  ResetWindowCommands();
  EXPECT_EQ(0, Seen::Get().bars) << "the thread ended and let its bar go";
  EXPECT_EQ((std::vector<std::string>{"busy 1", "busy 0"}), commands);
  ASSERT_EQ(Messages(), std::vector<SInt16>{kCIMOverviewDone});
  EXPECT_EQ(1, Seen::Get().messages[0].p1) << "the overview ended well";
  const std::vector<UInt8> after = PreviewPixels();
  ASSERT_FALSE(after.empty());
  EXPECT_NE(before, after) << "the scanner's page is in the preview buffer";
  const PREVIEWIMAGE* image = PRVMGetPreviewImage();
  EXPECT_EQ(UInt32(kPVKindOverview), image->flags & kPVKindMask);
}

// Message 198 turns the shown image as the job's settings say and tells
// the windows.
TEST_F(PreviewThreads, ARotationThroughTheBusTurnsTheShownImage) {
  prefs_.setRect(UIPB::previewFrameAt(0), LONGRECT{0, 0, kUnitsPerInch / 2, kUnitsPerInch});  // wide
  Overview(200 * 100, Rect{0, 0, 50, 100});
  IMAGEBUF image{};
  ASSERT_TRUE(PRVMLockPreviewBuffer(kPreviewImageBuffer, &image));
  PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
  const SInt32 width = image.width, height = image.height;
  ASSERT_NE(width, height);
  const SJDBJobID job = AddJob({0, 0, kUnitsPerInch / 4, kUnitsPerInch / 4});
  Handle h = nullptr;
  ASSERT_EQ(1, SJDBGetUISB(job, nullptr, &h));
  reinterpret_cast<UISB*>(*h)->setS16(uisb::kRotation, 90);
  static std::vector<std::string> commands;
  commands.clear();
  GetWindowCommands() = WindowCommands{
      [](SInt16 m, SInt16, long p1, long) -> SInt16 { return commands.push_back("PW " + std::to_string(m) + " " + std::to_string(p1)), 1; },
      [](SInt16 m, SInt16, long p1, long) -> SInt16 { return commands.push_back("SW " + std::to_string(m) + " " + std::to_string(p1)), 1; },
      [](SInt16 m, SInt16, long, long) -> SInt16 { return commands.push_back("SJW " + std::to_string(m)), 1; },
      [](SInt16, SInt16, long, long) -> SInt16 { return 1; }};
  const long record[2] = {0, long(job)};
  CIMEvent(CIM_RotatePrescan, kCIMPreview, long(record), 0);
  ResetWindowCommands();
  EXPECT_EQ((std::vector<std::string>{"PW 150 1", "SW 150 1", "SJW 165"}), commands);
  ASSERT_TRUE(PRVMLockPreviewBuffer(kPreviewImageBuffer, &image));
  PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
  EXPECT_EQ(height, image.width);
  EXPECT_EQ(width, image.height);
}

TEST_F(PreviewThreads, AFailedPrescanEndsTheChain) {
  const SJDBJobID a = AddJob({0, 0, kUnitsPerInch / 4, kUnitsPerInch / 4});
  // Off the bed: its prescan frame is empty and refused.
  const SJDBJobID b = AddJob({60 * kUnitsPerInch, 0, 61 * kUnitsPerInch, kUnitsPerInch / 4});
  const SJDBJobID c = AddJob({0, 0, kUnitsPerInch / 4, kUnitsPerInch / 4});
  StartChain({a, b, c});
  EXPECT_EQ(0, Seen::Get().bars);
  EXPECT_EQ((std::vector<SInt16>{kCIMPrescanDone, kCIMStartPrescan, kCIMPrescanDone}), Messages());
  ASSERT_EQ(3u, Seen::Get().messages.size());
  EXPECT_LT(Seen::Get().messages[2].p1, 0);
  EXPECT_EQ(1u, Seen::Get().files.size()) << "the third job is not prescanned";
  (void)c;
}

TEST(PrescanPBCallback, BarsGoToTheWindowAskedForAndAreDisposedOfOnce) {
  Seen::Get() = Seen{};
  PreviewHooks hooks = GetPreviewHooks();
  hooks.NewPWProgBarNonBK = []() -> ProgBase* { return new CountedBar(0); };
  hooks.NewSJWProgBar = [](SInt16) -> ProgBase* { return new CountedBar(1); };
  SetPreviewHooks(&hooks);
  PrescanPBCallback callback(3);
  long first = callback.CreateProgBar(1);
  EXPECT_EQ(1, reinterpret_cast<CountedBar*>(first)->kind);
  EXPECT_EQ(1, callback.fPlace);
  long second = callback.CreateProgBar(0);
  EXPECT_EQ(0, reinterpret_cast<CountedBar*>(second)->kind);
  EXPECT_EQ(0, callback.fPlace);
  EXPECT_EQ(2, Seen::Get().bars);
  callback.DisposeProgBar(&second);
  callback.DisposeProgBar(&first);
  EXPECT_EQ(0, second);
  EXPECT_EQ(0, Seen::Get().bars);
  callback.DisposeProgBar(&second);
  callback.DisposeProgBar(nullptr);
  SetPreviewHooks(nullptr);
}

}  // namespace
}  // namespace previewtest

// SPDX-License-Identifier: GPL-3.0-or-later
// Who runs the interface: unattended, the host's stand-in presses Scan on
// the first turn; a person at the display gets the framework's own windows,
// which nothing presses for them.
#include <quasset/SaveDialog.h>
#include <quasset/Unattended.h>

#include <glimmerset/AcquireHooks.h>
#include <glimmerset/UIRegistry.h>

#include <servicore/JobDatabase.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UISB.h>

#include <toolbox/Events.h>
#include <toolbox/Memory.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

int gFrameworkShows = 0, gFrameworkEvents = 0, gScanPresses = 0;

SInt16 FrameworkShow(SInt16, UIPB*) {
  ++gFrameworkShows;
  return 0;
}
// The framework's windows keep the loop running until the person leaves.
SInt16 FrameworkEvent(EventRecord*) {
  ++gFrameworkEvents;
  return 0;
}
SInt16 PressedScan(long, long) {
  ++gScanPresses;
  return 1;
}

struct Case {
  bool person;
  int frameworkShows, frameworkEvents, scanPresses;
  SInt16 firstTurn;  // the loop flags of the first event
};

class UnattendedTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    gFrameworkShows = gFrameworkEvents = gScanPresses = 0;
    AcquireHooks& hooks = GetAcquireHooks();
    hooks.showUI = FrameworkShow;
    hooks.processEvent = FrameworkEvent;
    UISetUICallBackProc(PressedScan, nullptr, nullptr);
  }
  void TearDown() override {
    UISetUICallBackProc(nullptr, nullptr, nullptr);
    ResetAcquireHooks();
    SetSaveDialogProc(nullptr);
    SetTargetConfirmed(false);
    SetQuassetUnattended(false);
  }
};

TEST_P(UnattendedTest, TheInterfaceRunIsTheStandInsOrThePersons) {
  const Case& c = GetParam();
  UnattendedScan scan;
  scan.jobs = 0;  // no jobs to add: the job list stays as it is
  scan.person = c.person;
  InstallUnattendedScan(scan);
  AcquireHooks& hooks = GetAcquireHooks();
  EXPECT_EQ(hooks.showUI(0, nullptr), 0);
  EventRecord event{};
  EXPECT_EQ(hooks.processEvent(&event), c.firstTurn);
  hooks.processEvent(&event);
  EXPECT_EQ(gFrameworkShows, c.frameworkShows);
  EXPECT_EQ(gFrameworkEvents, c.frameworkEvents);
  EXPECT_EQ(gScanPresses, c.scanPresses);
}

INSTANTIATE_TEST_SUITE_P(Runs, UnattendedTest,
                         ::testing::Values(Case{false, 0, 0, 1, 0x11},  // marks, presses Scan, then leaves
                                           Case{true, 1, 2, 0, 0}),     // the framework's windows run
                         [](const auto& info) { return info.param.person ? "Person" : "Unattended"; });

// The job list as a run that ended early leaves it (a signal, a failed file
// or scan). The list held "A" and "B" when the run began; the run then
// added "A" (marked) and "C" (queued). A person's run keeps every job as it
// is, even after the framework's windows showed, and so does an unattended
// run that stopped before its stand-in noted the jobs it found; once it
// noted them, the jobs it added go, the one named like a found job too.
struct EndCase {
  const char* name;
  bool person, shown;
  std::vector<std::pair<std::string, SInt16>> left;  // name and marked state
};

class EndOfRun : public ::testing::TestWithParam<EndCase> {
 protected:
  void SetUp() override { SJDBInit(); }
  void TearDown() override {
    SJDBFlush();
    SJDBTerm();
    ResetAcquireHooks();
    SetSaveDialogProc(nullptr);
    SetTargetConfirmed(false);
    SetQuassetUnattended(false);
  }
  static void Add(const std::string& name, SInt16 state) {
    Handle job = NewUISBHandleClear();
    reinterpret_cast<UISB*>(*job)->setS16(uisb::kMarked, state);
    Str255 title{};
    title[0] = UInt8(name.size());
    name.copy(reinterpret_cast<char*>(title + 1), name.size());
    EXPECT_NE(SJDBAdd(job, title, nullptr), 0);
    DisposeHandle(job);
  }
  static std::vector<std::pair<std::string, SInt16>> Jobs() {
    std::vector<std::pair<std::string, SInt16>> jobs;
    for (SJDBJobID job = SJDBFirst(); job; job = job == SJDBLast() ? 0 : SJDBNext(job, 1)) {
      Str255 name{};
      Handle settings = nullptr;
      if (!SJDBGetUISB(job, name, &settings) || !settings) break;
      jobs.emplace_back(std::string(reinterpret_cast<const char*>(name + 1), name[0]),
                        reinterpret_cast<UISB*>(*settings)->s16(uisb::kMarked));
    }
    return jobs;
  }
};

TEST_P(EndOfRun, OnlyAStandInThatNotedItsJobsTakesTheOthersAway) {
  const EndCase& c = GetParam();
  Add("A", 0);
  Add("B", 0);
  GetAcquireHooks().showUI = FrameworkShow;
  UnattendedScan scan;
  scan.jobs = 0;  // the stand-in adds none itself: the run's jobs follow
  scan.person = c.person;
  InstallUnattendedScan(scan);
  if (c.shown) EXPECT_EQ(GetAcquireHooks().showUI(0, nullptr), 0);
  Add("A", 1);
  Add("C", 3);
  EndUnattendedRun();
  EXPECT_EQ(Jobs(), c.left);
  EndUnattendedRun();  // a second call changes nothing
  EXPECT_EQ(Jobs(), c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, EndOfRun,
    ::testing::Values(EndCase{"PersonStoppedBySignal", true, true, {{"A", 0}, {"B", 0}, {"A", 1}, {"C", 3}}},
                      EndCase{"UnattendedBeforeItsStandIn", false, false, {{"A", 0}, {"B", 0}, {"A", 1}, {"C", 3}}},
                      EndCase{"UnattendedAfterItsStandIn", false, true, {{"A", 0}, {"B", 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Started from a menu, Quasset opens the desktop by itself; SUITE_DISPLAY
// and the arguments still decide where they say something.
// --type says color as the texts do; scripts written with the spelling of
// earlier versions keep working.
TEST(UnattendedArguments, ColorInEitherSpellingIsTheRGBType) {
  const struct {
    const char* kind;
    bool known;
    SInt16 bits;
  } cases[] = {{"color", true, 8}, {"colour", true, 8}, {"color16", true, 16}, {"colour16", true, 16}, {"colr", false, 0}};
  for (const auto& c : cases) {
    std::string program = "Quasset", type = "--type", kind = c.kind;
    char* argv[] = {program.data(), type.data(), kind.data()};
    UnattendedScan scan;
    scan.imageType = -1;
    std::string error;
    EXPECT_EQ(c.known, ParseUnattendedArguments(3, argv, &scan, &error)) << c.kind;
    if (c.known) {
      EXPECT_EQ(3, scan.imageType) << c.kind;
      EXPECT_EQ(c.bits, scan.bitsPerChannel) << c.kind;
    } else {
      EXPECT_EQ("--type takes lineart, grey, grey16, color, color16, cmyk, lab or indexed, not colr", error);
    }
  }
  EXPECT_NE(std::string::npos, std::string(UnattendedUsage()).find("color, color16"));
}

TEST(OpensDesktopByItself, ADisplayAndNoAnswerOpenIt) {
  struct Row {
    const char *suiteDisplay, *x11, *wayland;
    bool answered, opens;
  };
  const Row rows[] = {
      {nullptr, ":0", nullptr, false, true},         {nullptr, nullptr, "wayland-0", false, true},
      {nullptr, nullptr, nullptr, false, false},     {nullptr, "", "", false, false},
      {nullptr, ":0", nullptr, true, false},         {"sdl", ":0", nullptr, false, false},
      {"headless", ":0", "wayland-0", false, false},
  };
  const char* names[] = {"SUITE_DISPLAY", "DISPLAY", "WAYLAND_DISPLAY"};
  std::string saved[3];
  bool had[3];
  for (int i = 0; i < 3; ++i) {
    const char* v = std::getenv(names[i]);
    had[i] = v != nullptr;
    if (v) saved[i] = v;
  }
  for (const Row& r : rows) {
    const char* values[] = {r.suiteDisplay, r.x11, r.wayland};
    for (int i = 0; i < 3; ++i) values[i] ? setenv(names[i], values[i], 1) : unsetenv(names[i]);
    UnattendedScan scan;
    scan.answered = r.answered;
    EXPECT_EQ(OpensDesktopByItself(scan), r.opens)
        << (r.suiteDisplay ? r.suiteDisplay : "-") << " " << (r.x11 ? r.x11 : "-") << " "
        << (r.wayland ? r.wayland : "-") << " " << r.answered;
  }
  for (int i = 0; i < 3; ++i) had[i] ? setenv(names[i], saved[i].c_str(), 1) : unsetenv(names[i]);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Sound files: recorded headless by name, refused when missing, and played
// to their end through an output that stands in for the desktop's sound
// service while the cooperative threads keep running.
#include <testsupport/TempRoot.h>
#include <toolbox/Files.h>
#include <toolbox/Sound.h>
#include <toolbox/Threads.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

class SoundFiles : public testsupport::TempRootTest {
 protected:
  void TearDown() override { TBSetSoundOutput(nullptr); }
  FSSpec Spec(const std::string& relative) {
    FSSpec spec{};
    PathToFSSpec(root_.Join(relative).c_str(), &spec);
    return spec;
  }
  TBUITestSession session_;
};

TEST_F(SoundFiles, HeadlessSoundsAreRecordedByName) {
  root_.WriteFile("Sounds/Glass.aiff", "FORM");
  root_.WriteFile("Sounds/complete.oga", "OggS");
  const FSSpec glass = Spec("Sounds/Glass.aiff"), complete = Spec("Sounds/complete.oga");
  ASSERT_EQ(noErr, TBPlaySoundFile(&glass));
  ASSERT_EQ(noErr, TBPlaySoundFile(&complete));
  const std::vector<TBEffect> effects = TBUITestEffects();
  ASSERT_EQ(2u, effects.size());
  EXPECT_EQ(kTBEffectSound, effects[0].kind);
  EXPECT_EQ("Glass.aiff", effects[0].text);
  EXPECT_EQ("complete.oga", effects[1].text);
}

TEST_F(SoundFiles, WhatIsNotASoundFileIsRefusedUnplayed) {
  root_.WriteFile("Sounds/Folder/inside.aiff", "FORM");
  const FSSpec missing = Spec("Sounds/Gone.aiff"), folder = Spec("Sounds/Folder");
  EXPECT_EQ(fnfErr, TBPlaySoundFile(&missing));
  EXPECT_EQ(fnfErr, TBPlaySoundFile(&folder));
  EXPECT_EQ(paramErr, TBPlaySoundFile(nullptr));
  EXPECT_EQ(0u, TBUITestCountEffects(kTBEffectSound));
}

// An output whose sound lasts until a cooperative thread has run a few
// turns (or twenty seconds have passed, so that a wait that does not yield
// fails instead of hanging; one that yields ends within milliseconds).
struct SlowOutput {
  int turns = 0;
  std::string started;
  std::chrono::steady_clock::time_point begun;
  OSErr result = noErr;
};
SlowOutput gSlow;

OSErr SlowStart(const char* path, void*) {
  gSlow.started = path;
  gSlow.begun = std::chrono::steady_clock::now();
  return noErr;
}
bool SlowPlaying(void*) {
  return gSlow.turns < 3 && std::chrono::steady_clock::now() - gSlow.begun < std::chrono::seconds(20);
}
OSErr SlowFinished(void*) { return gSlow.result; }

void* Counter(void*) {
  for (int i = 0; i < 3; ++i) {
    ++gSlow.turns;
    YieldToAnyThread();
  }
  return nullptr;
}

TEST_F(SoundFiles, ThreadsRunWhileASoundPlays) {
  gSlow = SlowOutput{};
  gSlow.result = badFileFormat;  // what the service said at the end comes back
  const TBSoundOutput output{SlowStart, SlowPlaying, SlowFinished, nullptr};
  TBSetSoundOutput(&output);
  root_.WriteFile("Sounds/Long.aiff", "FORM");
  const FSSpec file = Spec("Sounds/Long.aiff");
  ThreadID thread = 0;
  ASSERT_EQ(noErr, NewThread(kCooperativeThread, Counter, nullptr, 0, kCreateIfNeeded, nullptr, &thread));
  EXPECT_EQ(badFileFormat, TBPlaySoundFile(&file));
  EXPECT_EQ(3, gSlow.turns);
  EXPECT_EQ(root_.Join("Sounds/Long.aiff"), gSlow.started);
  EXPECT_EQ(0u, TBUITestCountEffects(kTBEffectSound));  // the installed output took it
  TBRunThreadsUntilIdle();
}

}  // namespace

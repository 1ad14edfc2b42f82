// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture of the acquire-entry tests: a temporary root with one test engine
// bundle installed, the hooks of the acquisition scripted (the interface
// run marks jobs and presses Scan; the final-scan sequence reads from the
// pipeline's fake input), a host that calls ScannerServiceEntry, and a
// record of the sibling-application notices.
#pragma once

#include "AccessFixtures.h"
#include "PipelineFixtures.h"
#include "ScanBufferShares.h"

#include <glimmerset/AcquireEntry.h>
#include <glimmerset/AcquireHooks.h>

#include <servicore/JobDatabase.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>

#include <testsupport/BuildTree.h>
#include <testsupport/ProfileFiles.h>
#include <testsupport/TempRoot.h>

#include <toolbox/Memory.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace acquiretest {

struct Host {
  AcquireRecord rec{};
  SInt16 Call(SInt16 selector, void* data = nullptr) {
    SInt16 result = 0x7777;
    ScannerServiceEntry(selector, &rec, static_cast<long*>(data), &result);
    if (selector == kSelStart) started = true;
    if (selector == kSelFinish) started = false;
    return result;
  }
  bool started = false;
  const UInt8* Band() const { return static_cast<const UInt8*>(AcquireRecordBandData(&rec)); }
  SInt32 Rect32(int i) const { return rec.s32(acquirerecord::kRect32 + 4 * i); }
  SInt16 Rect16(int i) const { return rec.s16(acquirerecord::kRect16 + 2 * i); }
};

// A job the scripted interface adds and marks.
struct JobSpec {
  SInt16 type = 3;
  SInt16 bits = 8;
  ImageInfo size{6, 5, 0};
  bool zeroWidthFrame = false;
  SInt16 paletteKind = 0;  // 2: adaptive
  SInt16 dustRemoval = 0;
  SInt16 descreen = 0;
};

// Which JobSpec a job was made from travels in a settings word that neither
// the job files nor these scans change (the threshold of line art).
constexpr std::size_t kJobIndexField = uisb::kThreshold;

inline SInt32 RowBytes(const JobSpec& spec) {
  if (spec.type <= 1) return (spec.size.width + 7) / 8;
  const SInt32 channels = spec.type == 5 ? 4 : (spec.type == 2 || spec.type == 4 || spec.type == 7) ? 1 : 3;
  return spec.size.width * channels * (spec.bits > 8 ? 2 : 1);
}

inline std::vector<JobSpec>& Jobs() {
  static std::vector<JobSpec> jobs;
  return jobs;
}
inline std::vector<std::pair<SInt16, SInt16>>& Notices() {
  static std::vector<std::pair<SInt16, SInt16>> notices;
  return notices;
}
inline int& InterfaceRuns() {
  static int runs = 0;
  return runs;
}
// The loop flag word the scripted interface ends with (0x11: Scan).
inline SInt16& InterfaceEnd() {
  static SInt16 end = 0x11;
  return end;
}

class AcquireTest : public ::testing::Test {
 protected:
  AcquireTest() {
    testsupport::InstallProfiles(root_);
    accessfixtures::ResetEngines();
    accessfixtures::Engine(0).devices = {accessfixtures::EngineDevice{0x30, 0xA1, 1, 11, 1, true}};
    accessfixtures::Engine(0).answers[{kSECmdTestReady, kSEOpAvailable}] = {kSEStatusOK, {}};
    const std::string engines = root_.Join("Local/Library/Application Support/Korvessa/Support Bundles/Scanner_Drivers");
    std::filesystem::create_directories(engines);
    std::filesystem::copy(std::string(testsupport::BuildPath(ACCESS_BUNDLES)) + "/EngineA.se", engines + "/EngineA.se",
                          std::filesystem::copy_options::recursive);
    Jobs() = {JobSpec{}};
    Notices().clear();
    InterfaceRuns() = 0;
    InterfaceEnd() = 0x11;
    ResetAcquireHooks();
    AcquireHooks& h = GetAcquireHooks();
    h.sendNotice = [](SInt16 notice, UInt32, SInt16 list) -> SInt16 {
      Notices().push_back({notice, list});
      return 0;
    };
    h.showUI = [](SInt16, UIPB*) -> SInt16 {
      ++InterfaceRuns();
      for (const JobSpec& j : Jobs()) AddJob(j, 1);
      return 0;
    };
    h.processEvent = [](EventRecord*) -> SInt16 { return InterfaceEnd(); };
    h.finalScanTable = [](UISB* job, UIPB*) -> ModuleTableHdl {
      const std::size_t index = std::size_t(job->s16(kJobIndexField));
      if (index >= Jobs().size()) return nullptr;
      const JobSpec& spec = Jobs()[index];
      ImageInfo size = spec.size;
      if (size.rowBytes <= 0) size.rowBytes = RowBytes(spec);
      pipelinetest::FakeInput::Size() = size;
      pipelinetest::FakeInput::RowsPerStrip() = 1 << 30;
      return pipelinetest::MakeTable({{"fkin"}, {"mom ", "scn2", ScanBufferShares(spec.type)}});
    };
    h.newSequence = [](ModuleTableHdl table, long) -> SSEQ* { return new pipelinetest::TestSequence(table); };
    // A host that lets every scan go ahead, whatever a test before
    // installed; a test installs its own.
    const AcquireStartScanProc agree = [](Handle, AcquireEventProc) -> SInt16 { return 1; };
    host_.Call(kSelStartScanProc, reinterpret_cast<void*>(agree));
  }
  // A finish closes whatever the test left open, as a host would.
  ~AcquireTest() override {
    if (host_.started) host_.Call(kSelFinish);
    ResetAcquireHooks();
  }

  // Adds a job of `spec` in check state `state`; its job number is its
  // place in Jobs(), so the sequence knows its size.
  static SJDBJobID AddJob(const JobSpec& spec, SInt16 state) {
    Handle h = NewUISBHandleClear();
    auto* s = reinterpret_cast<UISB*>(*h);
    GetDefaultUISB(s, 0, 0);  // the generic scanner profile
    s->setS16(uisb::kImageType, spec.type);
    s->setS16(uisb::kBitsPerChannel, spec.bits);
    s->setS16(uisb::kMarked, state);
    s->setS16(uisb::kPaletteMethod, spec.paletteKind);
    s->setS16(uisb::kDustRemoval, spec.dustRemoval);
    s->setS16(uisb::kDescreen, spec.descreen);
    s->setS16(kJobIndexField, SInt16(&spec - Jobs().data()));
    if (spec.zeroWidthFrame) {
      LONGRECT frame = s->rect(uisb::kScanFrame);
      frame.right = frame.left;
      s->setRect(uisb::kScanFrame, frame);
    }
    const SJDBJobID id = SJDBAdd(h, const_cast<StringPtr>(reinterpret_cast<ConstStringPtr>("\x03Job")), nullptr);
    DisposeUISBHandle(h, kAllBlocksMask);
    return id;
  }

  testsupport::TempRoot root_;
  TBUITestSession session_;
  Host host_;
};

}  // namespace acquiretest

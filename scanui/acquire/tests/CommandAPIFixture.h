// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture of the command-API and batch tests: a temporary root with the
// real engine bundle installed, which drives the simulated scanner
// (SUITE_USB=simulated); a client that calls the exported entries; and a
// final-scan sequence read from the pipeline's fake input, so a scan runs
// through the acquisition steps without the scan modules.
#pragma once

#include "CommandAPIState.h"
#include "PipelineFixtures.h"
#include "ScanBufferShares.h"

#include <glimmerset/AcquireHooks.h>
#include <glimmerset/BatchEntry.h>
#include <glimmerset/CommandAPI.h>

#include <testsupport/BuildTree.h>
#include <testsupport/ProfileFiles.h>
#include <testsupport/TempRoot.h>

#include <toolbox/Files.h>
#include <toolbox/Memory.h>
#include <toolbox/UITestDriver.h>
#include <toolbox/USB.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace capitest {

inline std::string PathOf(const FSSpec& spec) {
  std::string path;
  FSSpecToPath(&spec, &path);
  return path;
}

class CommandAPITest : public ::testing::Test {
 protected:
  CommandAPITest() {
    setenv("SUITE_USB", "simulated", 1);
    setenv("SUITE_SIM_ORIGINAL", "stripes", 1);
    TBUSBSetBackend(nullptr);
    testsupport::InstallProfiles(root_);
    const std::string engines = root_.Join("Local/Library/Application Support/Korvessa/Support Bundles/Scanner_Drivers");
    std::filesystem::create_directories(engines);
    std::filesystem::create_directories(root_.Join("Library/Preferences"));
    std::filesystem::copy(testsupport::BuildPath(ENGINE_BUNDLE), engines + "/EngineR26QT.se", std::filesystem::copy_options::recursive);
    ResetAcquireHooks();
    AcquireHooks& h = GetAcquireHooks();
    h.finalScanTable = [](UISB* job, UIPB*) -> ModuleTableHdl {
      pipelinetest::FakeInput::Size() = ImageInfo{6, 5, 6};
      pipelinetest::FakeInput::RowsPerStrip() = 1 << 30;
      return pipelinetest::MakeTable({{"fkin"}, {"mom ", "scn2", ScanBufferShares(job->s16(uisb::kImageType))}});
    };
    h.newSequence = [](ModuleTableHdl table, long) -> SSEQ* { return new pipelinetest::TestSequence(table); };
  }
  ~CommandAPITest() override {
    if (open_) Call(kCAPICloseRun);
    Call(kCAPIFinalize);
    // The interface run leaves the framework's own progress bar chosen for
    // the rest of the process; each test starts as a fresh load does.
    gCAPIUseDefaultProgBar = 0;
    ResetAcquireHooks();
    TBUSBSetBackend(nullptr);
    unsetenv("SUITE_USB");
    unsetenv("SUITE_SIM_ORIGINAL");
  }

  SInt16 Call(SInt16 selector, void* data = nullptr) {
    SInt16 result = 0x7777;
    ScannerServiceCAPIEntry(selector, &rec_, static_cast<long*>(data), &result);
    if (selector == kCAPIOpenRun) open_ = result == 0 || result == kCAPINoJob;
    if (selector == kCAPICloseRun) open_ = false;
    return result;
  }
  SInt16 Batch(SInt16 selector, void* data = nullptr) {
    SInt16 result = 0x7777;
    ScannerServiceBatchEntry(selector, &rec_, static_cast<long*>(data), &result);
    return result;
  }
  // Prepares and opens a run; the answer of the opening.
  SInt16 Open() {
    EXPECT_EQ(0, Call(kCAPIPrepare));
    return Call(kCAPIOpenRun);
  }
  // One command; its answer, with the block left for the test to read.
  SInt16 Command(SInt16 code, SInt16 action, SInt16 value = 0, SInt16 value2 = 0, UInt32 data = 0, SInt32 data2 = 0) {
    block_ = CAPIParamBlock{};
    block_.setS16(capiblock::kCommand, code);
    block_.setS16(capiblock::kAction, action);
    block_.setS16(capiblock::kValue, value);
    block_.setS16(capiblock::kValue2, value2);
    block_.set32(capiblock::kData, data);
    block_.setS32(capiblock::kData2, data2);
    block_.setS16(capiblock::kStatus, 0x7777);
    return Call(kCAPICommand, &block_);
  }
  SInt16 Status() const { return block_.s16(capiblock::kStatus); }
  SInt16 Value() const { return block_.s16(capiblock::kValue); }
  SInt16 Value2() const { return block_.s16(capiblock::kValue2); }

  // A record lent to the entry through a pointer token for one command.
  template <std::size_t N>
  struct Lent {
    UInt8 bytes[N]{};
    UInt32 token = TBNewPointerToken(bytes);
    ~Lent() { TBReleasePointerToken(token); }
  };

  testsupport::TempRoot root_;
  TBUITestSession session_;
  AcquireRecord rec_{};
  CAPIParamBlock block_{};
  bool open_ = false;
};

}  // namespace capitest

// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture of the scanner-access tests: a temporary root with the maker's
// folder, the framework's resources open, the chosen test bundles installed
// in the engine folder, the scripts reset, and everything started by a test
// ended again.
#pragma once

#include "AccessFixtures.h"

#include <servicore/BaseGlobals.h>
#include <servicore/ConnectionManager.h>
#include <servicore/EngineCalls.h>
#include <servicore/EngineGlue.h>
#include <servicore/ScannerList.h>
#include <simscanner/SimScanner.h>

#include <testsupport/BuildTree.h>
#include <testsupport/TempRoot.h>

#include <gtest/gtest.h>
#include <servicore/ScannerCapabilities.h>
#include <toolbox/Folders.h>
#include <toolbox/Time.h>
#include <toolbox/USB.h>
#include <toolbox/Multiprocessing.h>
#include <toolbox/Resources.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

namespace accesstest {

using accessfixtures::Engine;
using accessfixtures::EngineDevice;

class AccessTest : public ::testing::Test {
 protected:
  AccessTest() {
    accessfixtures::ResetEngines();
    const std::string path = TBInstalledPath(kTBInstallData, "GlimmersetCore.rsrc");
    resFile_ = TBOpenResFilePath(path.c_str(), fsRdPerm);
    EXPECT_GT(resFile_, 0) << path;
    BaseModule_Init(nullptr, nullptr, resFile_, 0, nullptr);
  }
  ~AccessTest() override {
    SEM2_Term();
    SInt16 status = 0;
    if (IsScanner()) SEFncCall(kSEFncCloseDevice, 0, 0, &status);
    TermExpertMgr();
    TermSEGlue();
    SCM_Term();
    KILMSetScannerExpertArray(nullptr);
    KILMSetScannerExpertNumber(0);
    if (resFile_ > 0) CloseResFile(resFile_);
  }

  std::string MakerFolder() const { return root_.Join("Local/Library/Application Support/Korvessa"); }
  std::string EngineFolder() const { return MakerFolder() + "/Support Bundles/Scanner_Drivers"; }

  // Copies test bundles (by folder name) into `folder`, the engine folder by
  // default.
  void Install(std::initializer_list<const char*> bundles, std::string folder = "") const {
    if (folder.empty()) folder = EngineFolder();
    std::filesystem::create_directories(folder);
    for (const char* b : bundles)
      std::filesystem::copy(std::string(testsupport::BuildPath(ACCESS_BUNDLES)) + "/" + b, folder + "/" + b,
                            std::filesystem::copy_options::recursive);
  }

  // Glue usable and open over the installed engines.
  void OpenGlue() const {
    InitSEGlue();
    ASSERT_EQ(0, InitExpertMgr());
  }

  // Test engine A installed, the glue open over it and the engine loaded.
  void LoadEngineA() const {
    Install({"EngineA.se"});
    OpenGlue();
    ASSERT_EQ(0, LoadExpert("TestEngineA"));
  }

  // The real engine bundle installed and loaded over the simulated scanner
  // (SUITE_USB=simulated, the test clock) with an original on it (the
  // stripe page, whose values the tests compute), its first device open.
  void OpenSimulatedScanner(const char* engineBundle, const char* original = "stripes") {
    AttachSimulatedScanner(original);
    OpenEngineOverTheScanner(engineBundle);
  }
  // The simulated scanner attached with `original` on it.
  static void AttachSimulatedScanner(const char* original) {
    setenv("SUITE_USB", "simulated", 1);
    setenv("SUITE_SIM_ORIGINAL", original, 1);
    TBUSBSetBackend(nullptr);
  }
  // The same over a simulated scanner of the test's own configuration.
  std::shared_ptr<simscanner::Scanner> OpenSimulatedScanner(const char* engineBundle, const simscanner::Config& config) {
    std::shared_ptr<simscanner::Scanner> scanner = simscanner::Install()->Attach(config);
    OpenEngineOverTheScanner(engineBundle);
    return scanner;
  }
  void OpenEngineOverTheScanner(const char* engineBundle) {
    InstallEngineR26QT(engineBundle);
    OpenGlue();
    ASSERT_EQ(0, LoadExpert("EngineR26QT"));
    ECALLBACKS callbacks{};
    GetSECallBacks(&callbacks);
    SEM2_SEJumboInfo info{};
    SInt16 status = 0;
    SEFncCall(kSEFncInfo, SEData(&callbacks), SEData(&info), &status);
    ASSERT_EQ(kSEStatusOK, status);
    ASSERT_EQ(1, info.deviceCount);
    EXPECT_EQ(kSEBusUSB, info.busKind);
    SEOpenDeviceRecord open{0, info.deviceRef[0]};
    SEFncCall(kSEFncOpenDevice, 0, SEData(&open), &status);
    ASSERT_EQ(kSEStatusOK, status);
    ASSERT_EQ(1, IsScanner());
  }
  // The engine bundle in the engine folder, on the test clock.
  void InstallEngineR26QT(const char* engineBundle) const {
    TBClockSetManual(true);
    std::filesystem::create_directories(root_.Join("Library/Preferences"));
    std::filesystem::create_directories(EngineFolder());
    std::filesystem::copy(engineBundle, EngineFolder() + "/EngineR26QT.se", std::filesystem::copy_options::recursive);
  }
  void CloseSimulatedScanner() {
    SInt16 status = 0;
    SEFncCall(kSEFncCloseDevice, 0, 0, &status);
    UnloadExpert();
    TBClockSetManual(false);
    TBUSBSetBackend(nullptr);
    unsetenv("SUITE_USB");
    unsetenv("SUITE_SIM_ORIGINAL");
  }

  testsupport::TempRoot root_;
  SInt16 resFile_ = -1;
};

// Runs `work` on a preemptive task and waits for it.
inline void OnPreemptiveTask(std::function<void()> work) {
  MPQueueID done = nullptr;
  ASSERT_EQ(noErr, MPCreateQueue(&done));
  MPTaskID task = nullptr;
  auto entry = [](void* p) -> OSStatus {
    (*static_cast<std::function<void()>*>(p))();
    return noErr;
  };
  ASSERT_EQ(noErr, MPCreateTask(entry, &work, 0, done, nullptr, nullptr, 0, &task));
  MPWaitOnQueue(done, nullptr, nullptr, nullptr, kDurationForever);
  MPDeleteQueue(done);
}

}  // namespace accesstest

// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture of the window-manager tests: a test root with a job folder and an
// open job database, the framework's resources, the window layers, the
// parameter block of the acquisition, and recorders for the command
// handlers and the window bodies. Each recorder writes one line to Log():
// "PW 106 64 0" for a command, or the body's name and arguments.
#pragma once

#include "AcquireState.h"
#include "MenuOwners.h"
#include "WindowLinks.h"

#include <glimmerset/MessageBus.h>
#include <glimmerset/WindowBodies.h>
#include <glimmerset/WindowManager.h>

#include <servicore/BaseGlobals.h>
#include <servicore/FolderUtils.h>
#include <servicore/FrameEngine.h>
#include <servicore/JobDatabase.h>
#include <servicore/JobProfiles.h>
#include <servicore/JobFiles.h>
#include <servicore/JobServiceHooks.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/ScanPolicy.h>
#include <servicore/SettingsDefaults.h>
#include <servicore/WindowLayers.h>

#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>

#include <toolbox/Files.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace wmtest {

inline std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}
inline void Note(const std::string& line) { Log().push_back(line); }

// What each window's command recorder answers (by message), default 1.
inline SInt16& Answer(int window, SInt16 message) {
  static SInt16 answers[4][256];
  static bool filled = false;
  if (!filled) {
    for (auto& row : answers)
      for (auto& a : row) a = 1;
    filled = true;
  }
  return answers[window][UInt8(message)];
}
inline void ResetAnswers() {
  for (int w = 0; w < 4; ++w)
    for (int m = 0; m < 256; ++m) Answer(w, SInt16(m)) = 1;
}

template <int Window>
SInt16 RecordCommand(SInt16 message, SInt16, long p1, long p2) {
  static const char* const kNames[4] = {"PW", "SW", "SJW", "IW"};
  Note(std::string(kNames[Window]) + " " + std::to_string(message) + " " + std::to_string(p1) + " " +
       std::to_string(p2));
  return Answer(Window, message);
}

inline void RecordCommands() {
  GetWindowCommands() = WindowCommands{RecordCommand<0>, RecordCommand<1>, RecordCommand<2>, RecordCommand<3>};
}

inline Handle NewJobBlock() {
  Handle h = NewUISBHandleClear();
  GetDefaultUISB(reinterpret_cast<UISB*>(*h), 0, 0);
  return h;
}

// A 1200-dpi scan bed of 8.5 by 11.7 inches with resolutions 50 to 9600,
// in the frame engine and the scan policy, as a scanner gives them;
// TermLetterScanBed takes them away.
inline UInt32 MinScan() { return 50; }
inline UInt32 MaxScan() { return 9600; }
inline UInt32 MaxPreview() { return 600; }
inline UInt32 MaxScaling() { return 1600; }
inline void InitLetterScanBed() {
  static constexpr ScanPolicy kPolicy{MinScan, MaxScan, MaxPreview, MaxScaling, nullptr};
  SetScanPolicy(&kPolicy);
  const ESCANFRAMECAP cap{1200, 0, 0, 10199, 14039};
  const _ERANGE range{50, 9600, 1};
  FEInitFrameEngineForScanner(&cap, &range, nullptr, nullptr);
  const SInt16 optical = 1200;
  FEInitFrameEngineOpticalRes(&optical);
}
inline void TermLetterScanBed() {
  SetScanPolicy(nullptr);
  FETermFrameEngineForScanner();
}

// Adds a job named `name` (its block disposed).
inline SJDBJobID AddJob(const char* name) {
  Str255 n{};
  n[0] = UInt8(std::strlen(name));
  std::memcpy(n + 1, name, n[0]);
  Handle h = NewJobBlock();
  const SJDBJobID job = SJDBAdd(h, n, nullptr);
  DisposeUISBHandle(h, kAllBlocksMask);
  return job;
}

class WindowTest : public ::testing::Test, public TBUITestSession {
 protected:
  WindowTest() {
    res_ = testsupport::OpenFrameworkResources();
    std::memset(gAIM.uipb.bytes, 0, kUIPBSize);
    GetDefaultUIPB(&gAIM.uipb);
    const Rect noPage{};
    BaseModule_Init(nullptr, &gAIM.uipb, res_, 0, &noPage);
    // No scanner: every job's profile counts as confirmed.
    static JobServiceHooks hooks{};
    SetJobServiceHooks(&hooks);
    SJFMInit();
    SJDBInit();
    std::filesystem::create_directories(Working());
    FSSpec folder{};
    PathToFSSpec(Working().c_str(), &folder);
    SJFSetWDir(&folder);
    InitKVSAWindows();
    ResetWindowBodies();
    ResetWindowLinks();
    ResetMenuOwners();
    ResetWindowCommands();
    ResetAnswers();
    Log().clear();
    gDone = 0;
    gTestScanMode = 0;
    gHaveFocus = 1;
  }
  ~WindowTest() override {
    WM_UnSetupUI();
    TermKVSAWindows();
    SJDBTerm();
    SJFMTerm();
    PFLM_Term();  // the profile lists the settings window read are a kept cache
    SetJobServiceHooks(nullptr);
    ResetWindowBodies();
    ResetWindowLinks();
    ResetMenuOwners();
    ResetWindowCommands();
    gDone = 0;
    gTestScanMode = 0;
    if (res_ > 0) CloseResFile(res_);
  }

  std::string Working() const { return root_.Join("Context"); }

  testsupport::TempRoot root_;
  SInt16 res_ = -1;
};

}  // namespace wmtest

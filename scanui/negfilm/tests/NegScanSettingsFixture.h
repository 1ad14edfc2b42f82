// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture of the negative-scan settings window's tests: sample film tables,
// a work folder, an RGB negative job, and the window's name and remove
// dialogs played by the test.
#pragma once

#include <glimmerset/NegScanSettings.h>

#include "Hands.h"
#include "NegFilmFixture.h"

#include <servicore/JobFiles.h>
#include <servicore/SettingsDefaults.h>
#include <servicore/WorkingFiles.h>

#include <toolbox/Memory.h>
#include <toolbox/UITestDriver.h>

#include <cstring>
#include <string>
#include <vector>

namespace negfilmtest {

// The settings window's dialogs, played by the test: the name typed into the
// name dialog (empty: cancelled) and the items picked in the remove dialog.
struct FakeDialogs {
  // The state is static because the dialogs are replaced by plain function pointers, which carry
  // no object. It outlives a test, so SetUp empties it each time.
  static inline std::vector<std::string> names;
  static inline std::vector<std::string> proposals;
  static inline std::vector<SInt16> remove;
  static inline bool otherDialogOpen = false;
  static SInt16 GetName(unsigned char* name, SInt16, long, SInt16) {
    // The proposal is recorded first, because the typed name is written over the same Pascal
    // string: length in byte 0, characters after it.
    proposals.emplace_back(reinterpret_cast<char*>(name + 1), name[0]);
    if (names.empty() || names.front().empty()) {
      // An empty entry is used up as one cancel. With no entries left, each call cancels.
      if (!names.empty()) names.erase(names.begin());
      return 0;
    }
    const std::string typed = names.front();
    names.erase(names.begin());
    name[0] = UInt8(typed.size());
    std::memcpy(name + 1, typed.data(), typed.size());
    return 1;
  }
  static SInt16 RemoveItems(MenuRef, SInt16, SInt16, char* bits) {
    // Bits run from the highest down, and a cleared bit marks an item for removal. Item 2 clears
    // 0x40 in byte 0; item 9 would clear 0x80 in byte 1.
    for (SInt16 item : remove) bits[(item - 1) / 8] = char(UInt8(bits[(item - 1) / 8]) & ~(0x80 >> ((item - 1) % 8)));
    return SInt16(remove.size());
  }
  static bool OtherOpen() { return otherDialogOpen; }
};

// Holds one job and one parameter block, and opens the settings window only when a test first asks
// for it.
class NegScanSettingsTest : public NegFilmTest, public TBUITestSession {
 protected:
  void SetUp() override {
    Install(SampleFilms());
    gWFMRef = WFMNew();
    jobstest::MakeFolder(root_.Join("work"));
    FSSpec folder{};
    PathToFSSpec(root_.Join("work").c_str(), &folder);
    SJFSetWDir(&folder);
    FakeDialogs::names.clear();
    FakeDialogs::proposals.clear();
    FakeDialogs::remove.clear();
    FakeDialogs::otherDialogOpen = false;
    const NegScanSettingsDialogs dialogs{FakeDialogs::GetName, FakeDialogs::RemoveItems, FakeDialogs::OtherOpen};
    SetNegScanSettingsDialogs(&dialogs);
    job_ = NewHandleClear(Size(sizeof(UISB)));
    SetDefaultUISB(Job());
    Job()->setS16(uisb::kImageType, 3);
    GetDefaultUIPB(&parameters_);
    parameters_.setS16(uipb::kMaterial, kMaterialNegative);
    parameters_.setS16(uipb::kModelCode, kFilmModel);
  }
  void TearDown() override {
    // The window goes first, while the job handle and the working files it was opened with still
    // exist.
    delete gNegScanSettingWindow;
    SetNegScanSettingsDialogs(nullptr);
    DisposeHandle(job_);
    WFMDispose(gWFMRef);
    gWFMRef = nullptr;
  }
  UISB* Job() { return reinterpret_cast<UISB*>(*job_); }
  // Making the window late lets a test change job_ and parameters_ beforehand and see how the
  // window opens on them. C, Save and the other helpers that go through here may open it too.
  CWMNegScanSettings& Window() {
    if (!gNegScanSettingWindow) {
      EXPECT_EQ(NegScanSettingsFollowMaterial(job_, &parameters_), noErr);
    }
    return *gNegScanSettingWindow;
  }
  ControlRef C(SInt16 id) { return Window().control(id); }
  void Run() { TBUITestRunQueuedEvents(); }
  void Save(const char* name) {
    EXPECT_EQ(TBUITestSaveWindowPNG(Window().window(), TBUITestPicturePath(name).c_str()), noErr);
  }
  std::string Selected(SInt16 id) { return Text(Hold(CopySelectedItemText(C(id))).get()); }
  std::string Field() {
    char text[33] = {};
    Size size = 0;
    GetControlData(C(kNSSExposureField), 0, kControlEditTextTextTag, 32, text, &size);
    return std::string(text, std::size_t(size));
  }
  std::string JobText(std::size_t offset) { return reinterpret_cast<const char*>(Job()->at(offset)); }
  void SetJobText(std::size_t offset, const char* text) {
    // Clears the whole 32-byte field so that no tail of a longer text remains; the new text may
    // have at most 31 characters.
    std::memset(Job()->at(offset), 0, 32);
    std::strcpy(reinterpret_cast<char*>(Job()->at(offset)), text);
  }
  void Choose(SInt16 id, const std::string& item) {
    // An index of 0 means the menu has no such item, and the test step stops before choosing it.
    const MenuItemIndex i = ItemNamed(C(id), item);
    ASSERT_NE(i, 0) << item;
    ChoosePopupItem(C(id), i);
    Run();
  }
  void AddPreset(const char* name) {
    // The name must be queued before the menu choice, because Choose runs the events that ask for
    // it.
    FakeDialogs::names = {name};
    Choose(kNSSPreset, "Add Preset...");
  }

  Handle job_ = nullptr;
  UIPB parameters_{};
};

}  // namespace negfilmtest

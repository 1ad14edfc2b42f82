// SPDX-License-Identifier: GPL-3.0-or-later
// The image-filter user interface with two installed filters (the unsharp
// mask the system ships and a filter whose stand-in dialog the test
// scripts): the names list, a job's position in it, choosing and removing a
// job's filter, a cancelled dialog leaving the job as it was, and the
// callbacks reaching the host while the dialog is up.
#include "FilterUI.h"
#include "WindowLinks.h"

#include "FrameworkFiles.h"

#include <servicore/ImageFilters.h>
#include <servicore/JobDatabase.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <testsupport/BuildTree.h>
#include <testsupport/FileModules.h>
#include <testsupport/ScopedEnv.h>

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Posted {
  SInt16 message, target;
  long p1;
};
std::vector<Posted>& PostedMessages() {
  static std::vector<Posted> posted;
  return posted;
}
int& EventsSeen() {
  static int seen = 0;
  return seen;
}

class FilterUITest : public jobstest::JobServicesTest {
 protected:
  void SetUp() override {
    PostedMessages().clear();
    EventsSeen() = 0;
    ResetWindowLinks();
    GetWindowLinks().CIMEvent = [](SInt16 message, SInt16 target, long p1, long) -> SInt16 {
      PostedMessages().push_back({message, target, p1});
      return 1;
    };
    GetWindowLinks().WM_ProcessEvent = [](EventRecord*) -> SInt16 { return SInt16(++EventsSeen() * 0); };
    testsupport::InstallFilter(root_, "Filters", "UnsharpMask");
    const std::string bundle = root_.Join(std::string(testsupport::kSupportBundlesFolder) +
                                          "/Filters/DialogFilter.imagefilter/Contents");
    fs::create_directories(bundle + "/MacOS");
    fs::copy_file(testsupport::BuildPath(DIALOG_FILTER), bundle + "/MacOS/DialogFilter");
    root_.WriteFile(std::string(testsupport::kSupportBundlesFolder) + "/Filters/DialogFilter.imagefilter/Contents/Info.plist",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                    "<key>CFBundleExecutable</key><string>DialogFilter</string>\n"
                    "<key>CFBundleName</key><string>A dialog filter with a long name</string>\n</dict>\n</plist>\n");
    ASSERT_EQ(FM2_Init(nullptr), 1);
    ASSERT_EQ(FM2_AddFilter(nullptr, nullptr, 0, nullptr), 1);
    ASSERT_EQ(T3_WMFUI_NumFilters(), 2);
    // Which of the two the host lists first is its business.
    FM2FilterInfo info{};
    FM2_GetFilterInfo(FM2_GetFirstFilter(), &info);
    dialogIndex_ = std::string(info.name).rfind("A dialog", 0) == 0 ? 1 : 2;
    sharpenIndex_ = 3 - dialogIndex_;

    ASSERT_EQ(SJDBInit(), 1);
    Handle settings = NewUISBHandleClear();
    UISB& s = *reinterpret_cast<UISB*>(*settings);
    s.setS16(uisb::kBitsPerChannel, 8);
    s.setS16(uisb::kImageType, 3);
    s.set32(uisb::kResolution, 100);
    s.setS32(uisb::kOutputWidth, 10 * 1440);
    s.setS32(uisb::kOutputHeight, 10 * 1440);
    unsigned char name[] = "\x03Job";
    ASSERT_NE(SJDBAdd(settings, name, nullptr), 0u);
    DisposeUISBHandle(settings, kAllBlocksMask);
    SJDBGetUISB(SJDBGetCur(), nullptr, &job_);
    uipb_ = reinterpret_cast<UIPB*>(NewPtrClear(kUIPBSize));
  }
  void TearDown() override {
    DisposePtr(reinterpret_cast<Ptr>(uipb_));
    SJDBTerm();
    FM2_Term();
    ResetWindowLinks();
    T3_WMFUI_ResetDefaultFilterCallbackSet();
  }

  UISB& Job() const { return *reinterpret_cast<UISB*>(*job_); }
  UISB** JobHandle() const { return reinterpret_cast<UISB**>(job_); }
  std::string FilterName() const {
    const FSSpec spec = Job().fsspec(uisb::kFilterSpec);
    return std::string(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]);
  }
  // The dialog filter's parameter value, 0 without parameters.
  UInt32 Value() const {
    Handle h = Job().blockHandle(kBlockFilterSettings);
    return h && GetHandleSize(h) == 4 ? be::Get32(*h) : 0;
  }
  SInt16 Choose(SInt16 index, const char* answer) {
    testsupport::ScopedEnv env("DIALOG_FILTER_ANSWER", answer);
    return T3_WMFUI_DoFilterSelection(JobHandle(), uipb_, index, nullptr);
  }

  Handle job_ = nullptr;
  UIPB* uipb_ = nullptr;
  SInt16 dialogIndex_ = 0, sharpenIndex_ = 0;
};

TEST_F(FilterUITest, NamesListHoldsEachFilterCutToItsSlot) {
  Handle list = T3_WMFUI_BuildFilterNamesList(12);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(GetHandleSize(list), 24);
  auto name = [&](int i) {
    const unsigned char* slot = reinterpret_cast<unsigned char*>(*list) + 12 * (i - 1);
    return std::string(reinterpret_cast<const char*>(slot + 1), slot[0]);
  };
  EXPECT_EQ(name(dialogIndex_), "A dialog fi");  // 11 characters and the length byte
  EXPECT_EQ(name(sharpenIndex_), "Unsharp Mas");
  DisposeHandle(list);
  EXPECT_EQ(T3_WMFUI_BuildFilterNamesList(0), nullptr);
}

TEST_F(FilterUITest, ChoosingAFilterShowsItsDialogAndKeepsWhatTheUserChose) {
  ASSERT_EQ(Choose(dialogIndex_, "7"), 1);
  EXPECT_EQ(FilterName(), "DialogFilter.imagefilter");
  EXPECT_EQ(Value(), 7u);  // through the host procedure
  EXPECT_EQ(T3_WMFUI_FilterIndexFromSettingBlocks(reinterpret_cast<char*>(&Job()), nullptr), dialogIndex_);
  // The dialog's event and display calls reached the windows.
  EXPECT_EQ(EventsSeen(), 1);
  ASSERT_EQ(PostedMessages().size(), 1u);
  EXPECT_EQ(PostedMessages()[0].message, 178);
  EXPECT_EQ(PostedMessages()[0].target, 2);
  EXPECT_EQ(PostedMessages()[0].p1, 0x1000);

  // The same filter again keeps its parameters (the dialog leaves them).
  ASSERT_EQ(Choose(dialogIndex_, nullptr), 1);
  EXPECT_EQ(Value(), 7u);
  // Another filter starts from its defaults.
  ASSERT_EQ(Choose(sharpenIndex_, nullptr), 1);
  EXPECT_EQ(FilterName(), "UnsharpMask.imagefilter");
  Handle sharpen = Job().blockHandle(kBlockFilterSettings);
  ASSERT_NE(sharpen, nullptr);
  EXPECT_EQ(GetHandleSize(sharpen), 12);
  ASSERT_EQ(Choose(dialogIndex_, nullptr), 1);
  EXPECT_EQ(Value(), 1u);
}

// Cancelled over the filter in use, and over another filter.
TEST_F(FilterUITest, ACancelledDialogLeavesTheJobAsItWas) {
  ASSERT_EQ(Choose(dialogIndex_, "42"), 1);
  EXPECT_EQ(Choose(dialogIndex_, "cancel"), kFilterDialogCancelled);
  EXPECT_EQ(FilterName(), "DialogFilter.imagefilter");
  EXPECT_EQ(Value(), 42u);

  ASSERT_EQ(Choose(sharpenIndex_, nullptr), 1);
  const FSSpec before = Job().fsspec(uisb::kFilterSpec);
  Handle parameters = Job().blockHandle(kBlockFilterSettings);
  ASSERT_NE(parameters, nullptr);
  be::Put32(*parameters, 250);  // an amount the user chose
  EXPECT_EQ(Choose(dialogIndex_, "cancel"), kFilterDialogCancelled);
  const FSSpec after = Job().fsspec(uisb::kFilterSpec);
  EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
  parameters = Job().blockHandle(kBlockFilterSettings);
  ASSERT_NE(parameters, nullptr);
  EXPECT_EQ(GetHandleSize(parameters), 12);
  EXPECT_EQ(Job().blockSize(kBlockFilterSettings), 12);
  EXPECT_EQ(be::Get32(*parameters), 250u);
}

TEST_F(FilterUITest, IndexZeroOrBeyondRemovesTheFilter) {
  for (SInt16 index : {SInt16(0), SInt16(3), SInt16(0)}) {
    ASSERT_EQ(Choose(dialogIndex_, "5"), 1);
    EXPECT_EQ(Choose(index, nullptr), 1) << index;
    EXPECT_EQ(Job().fsspec(uisb::kFilterSpec).name[0], 0) << index;
    EXPECT_EQ(Job().fsspec(uisb::kFilterSpec).parID, 0u) << index;
    EXPECT_EQ(Job().blockHandle(kBlockFilterSettings), nullptr) << index;
    EXPECT_EQ(T3_WMFUI_FilterIndexFromSettingBlocks(reinterpret_cast<char*>(&Job()), nullptr), 0);
  }
  EXPECT_EQ(Choose(0, nullptr), 1);  // a job without a filter
}

// A job naming a filter that is not installed, or a file elsewhere of an
// installed filter's name, has no position.
TEST_F(FilterUITest, AFilterNotInstalledHasNoPosition) {
  ASSERT_EQ(Choose(sharpenIndex_, nullptr), 1);
  FSSpec spec = Job().fsspec(uisb::kFilterSpec);
  std::memcpy(spec.name, "\x0dGone.filter00", 14);
  Job().setFSSpec(uisb::kFilterSpec, spec);
  EXPECT_EQ(T3_WMFUI_FilterIndexFromSettingBlocks(reinterpret_cast<char*>(&Job()), nullptr), 0);
  // A bundle of the same name outside the filters folder.
  const std::string elsewhere = root_.Join("Elsewhere/UnsharpMask.imagefilter");
  fs::create_directories(elsewhere);
  FSSpec outside{};
  ASSERT_EQ(PathToFSSpec(elsewhere.c_str(), &outside), noErr);
  Job().setFSSpec(uisb::kFilterSpec, outside);
  EXPECT_EQ(T3_WMFUI_FilterIndexFromSettingBlocks(reinterpret_cast<char*>(&Job()), nullptr), 0);
  EXPECT_EQ(T3_WMFUI_NumFilters(), 2);
}

TEST_F(FilterUITest, TheDefaultCallbackSetIsReplacedAndReset) {
  FilterCallbackBlock mine{nullptr, [](void*) { EventsSeen() += 10; }, nullptr};
  EXPECT_EQ(T3_WMFUI_SetDefaultFilterCallbackSet(&mine), 1);
  FilterCallbackBlock got{};
  EXPECT_EQ(T3_WMFUI_GetDefaultFilterCallbackSet(&got), 1);
  EXPECT_EQ(got.processEvent, mine.processEvent);
  EXPECT_EQ(T3_WMFUI_GetDefaultFilterCallbackSet(nullptr), 0);
  ASSERT_EQ(Choose(dialogIndex_, "3"), 1);
  EXPECT_EQ(EventsSeen(), 10);
  EXPECT_EQ(Value(), 1u);  // no host procedure in this set
  EXPECT_TRUE(PostedMessages().empty());
  EXPECT_EQ(T3_WMFUI_ResetDefaultFilterCallbackSet(), 1);
  T3_WMFUI_GetDefaultFilterCallbackSet(&got);
  EXPECT_EQ(got.hostProc, &FilterHostProcCallback);
  // A caller's own set wins over the default for one run.
  FilterCallbackBlock callers{FilterHostProcCallback, nullptr, nullptr};
  testsupport::ScopedEnv env("DIALOG_FILTER_ANSWER", "9");
  EXPECT_EQ(T3_WMFUI_DoFilterSelection(JobHandle(), uipb_, dialogIndex_, &callers), 1);
  EXPECT_EQ(Value(), 9u);
  EXPECT_EQ(EventsSeen(), 10);
}

// Parameters copied in by the host procedure only when the sizes agree.
TEST_F(FilterUITest, TheHostProcedureCopiesOnlyParametersOfTheSameSize) {
  ASSERT_EQ(Choose(dialogIndex_, "4"), 1);
  Handle other = NewHandleClear(8);
  SInt32 id = SInt32(HandleToID(other));
  FilterHostProcCallback(1, &id);
  EXPECT_EQ(Value(), 4u);
  DisposeHandle(other);
  FilterHostProcCallback(1, nullptr);
  SInt32 none = 0;
  FilterHostProcCallback(1, &none);
  EXPECT_EQ(Value(), 4u);
}

}  // namespace

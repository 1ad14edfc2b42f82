// SPDX-License-Identifier: GPL-3.0-or-later
// The current job is one for every window: a job added in the scan-job
// window, or chosen in the settings window's Job pop-up, becomes the
// current job, and the settings window and the scan-job list both show it.
#include "ScanJobDriving.h"
#include "SettingWindowDriving.h"

#include <cstdio>
#include <string>
#include <vector>

namespace wmtest {
namespace {

// What the settings window shows of a job: the Job pop-up's item, the
// resolution and the frame's width.
struct Shown {
  SInt16 item;
  std::string resolution, width;
  bool operator==(const Shown& o) const { return item == o.item && resolution == o.resolution && width == o.width; }
};
void PrintTo(const Shown& s, std::ostream* os) {
  *os << "item " << s.item << ", " << s.resolution << " dpi, " << s.width << " wide";
}

class CurrentJobTest : public SettingWindowTest {
 protected:
  void SetUp() override {
    SettingWindowTest::SetUp();
    UIsetUIRunningMode(kRunInteractive);
    InstallScanJobWindowBodies();
  }
  void TearDown() override {
    if (gScanJobWindow) {
      TermScanJobWindow();
      DisposeT2WindowReference(gScanJobWindow->window);
      std::free(gScanJobWindow);
      gScanJobWindow = nullptr;
    }
    SettingWindowTest::TearDown();
  }
  // The settings window over the current job, and the scan-job window.
  void OpenBoth() {
    Open(0);
    gScanJobWindow = static_cast<ScanJobWindowRecord*>(std::calloc(1, sizeof(ScanJobWindowRecord)));
    gScanJobWindow->window = SetUpWindow(131);
    ASSERT_NE(gScanJobWindow->window, nullptr);
    InitScanJobWindow();
    ShowReferencedWindow(gScanJobWindow->window);
  }
  // A button of the scan-job window pressed, as the window manager routes
  // the click.
  void PressJobButton(ControlRef button) {
    SelectReferencedWindow(gScanJobWindow->window);
    Rect r{};
    GetControlBounds(button, &r);
    TBUITestClick(gScanJobWindow->window, Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)});
    for (EventRecord& e : TBUITestRunQueuedEvents()) {
      if (e.what != mouseDown) continue;
      Point local = e.where;
      SetPortWindowPort(gScanJobWindow->window);
      GlobalToLocal(&local);
      HandleScanJobWindowClick(&e, local);
    }
  }
  Shown SettingsShow() const {
    return {GetControlValue(gSettingWindow->jobMenu), Text(gSettingWindow->resolutionEdit),
            Text(gSettingWindow->frameWidthEdit)};
  }
  static std::vector<DataBrowserItemID> SelectedRows() {
    std::vector<DataBrowserItemID> rows;
    for (DataBrowserItemID row = 1; row <= DataBrowserItemID(SJDBGetTotal()); ++row)
      if (IsDataBrowserItemSelected(gSJQWDataBrowser, row)) rows.push_back(row);
    return rows;
  }
  void SaveBoth(const std::string& name) {
    Save(("current_job_" + name + "_settings").c_str());
    DrawControls(gScanJobWindow->window);
    EXPECT_EQ(noErr, TBUITestSaveWindowPNG(gScanJobWindow->window,
                                           TBUITestPicturePath(("current_job_" + name + "_scan_jobs").c_str()).c_str()));
  }
};

TEST_F(CurrentJobTest, AJobAddedInTheScanJobWindowIsShownBySettings) {
  OpenBoth();
  ASSERT_EQ(SettingsShow(), (Shown{1, "300", "4.000"}));
  sjwtest::PlayWhenUp({[](DialogRef d) { dialogtest::ClickItem(d, 1); }});
  PressJobButton(gScanJobWindow->addButton);
  ASSERT_EQ(SJDBGetTotal(), 2);
  const SJDBJobID added = SJDBNext(SJDBFirst(), 1);
  EXPECT_EQ(SJDBGetCur(), added);
  EXPECT_EQ(SelectedRows(), std::vector<DataBrowserItemID>{2});
  const UISB& job = Job(added);
  const LONGRECT frame = job.rect(kScanFrame);
  char width[16];
  std::snprintf(width, sizeof width, "%.3f", double(frame.right - frame.left) / kInch);
  EXPECT_EQ(SettingsShow(), (Shown{2, std::to_string(job.u32(kResolution)), width}));
  SaveBoth("added");
}

TEST_F(CurrentJobTest, AJobChosenInTheSettingsJobPopupBecomesCurrentEverywhere) {
  const SJDBJobID second = AddJob("Second");
  Job(second).setRect(kScanFrame, LONGRECT{0, 0, 2 * kInch, 3 * kInch});
  Job(second).setS32(kOutputWidth, 2 * kInch);
  Job(second).setS32(kOutputHeight, 3 * kInch);
  Job(second).set32(kResolution, 600);
  SJDBSetCur(job_);
  OpenBoth();
  ASSERT_EQ(SettingsShow(), (Shown{1, "300", "4.000"}));
  SelectReferencedWindow(gSettingWindow->window);
  ChooseFrom(gSettingWindow->jobMenu, 2);
  EXPECT_EQ(SJDBGetCur(), second);
  EXPECT_EQ(SettingsShow(), (Shown{2, "600", "2.000"}));
  EXPECT_EQ(SelectedRows(), std::vector<DataBrowserItemID>{2});
  SaveBoth("chosen");
  ChooseFrom(gSettingWindow->jobMenu, 1);
  EXPECT_EQ(SJDBGetCur(), job_);
  EXPECT_EQ(SettingsShow(), (Shown{1, "300", "4.000"}));
  EXPECT_EQ(SelectedRows(), std::vector<DataBrowserItemID>{1});
}

// The Job pop-up's choice of a job whose row lies out of the list's view
// scrolls the list to show it, below the view and above it.
TEST_F(CurrentJobTest, AJobChosenInTheJobPopupIsScrolledIntoTheListsView) {
  for (int i = 2; i <= 10; ++i) AddJob(("Job " + std::to_string(i) + ".rsj").c_str());
  SJDBSetCur(job_);
  OpenBoth();
  Rect list{};
  GetControlBounds(gSJQWDataBrowser, &list);
  const auto inView = [&](DataBrowserItemID row) {
    Rect r{};
    TBGetDataBrowserItemRect(gSJQWDataBrowser, row, &r);
    return r.top >= list.top && r.bottom <= list.bottom - 1;
  };
  ASSERT_FALSE(inView(10));
  SelectReferencedWindow(gSettingWindow->window);
  for (const SInt16 item : {10, 1}) {
    ChooseFrom(gSettingWindow->jobMenu, item);
    EXPECT_EQ(SJDBGetCur(), SJDBNext(SJDBFirst(), SInt16(item - 1)));
    EXPECT_EQ(SelectedRows(), std::vector<DataBrowserItemID>{DataBrowserItemID(item)});
    EXPECT_TRUE(inView(DataBrowserItemID(item))) << "row " << item << " is shown whole";
    if (item == 10) SaveBoth("chosen_below_the_view");
  }
}

}  // namespace
}  // namespace wmtest

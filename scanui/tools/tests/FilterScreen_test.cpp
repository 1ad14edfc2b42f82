// SPDX-License-Identifier: GPL-3.0-or-later
// The filter screen in the tool dialog: the installed filters in its menu,
// a choice applied to the job through the dialog's filter bridge, the two
// options in the parameter block and the job's filter looked up, never
// registered.
#include "ToolFixture.h"

#include <glimmerset/FilterScreen.h>

#include <servicore/ImageFilters.h>

#include <testsupport/FileModules.h>
#include <testsupport/ScopedEnv.h>

namespace tooltest {
namespace {

// Runs the filter screen against a filter host holding an installed test filter, and checks what
// reaches the job, the parameter block and the screen's own record. SetUp registers the screen and
// fills the host before a dialog exists. A dialog test then prepares the job, calls Open, works
// the menu or the check boxes and reads the outcome back through JobFilter and Record. The record
// counts filters from 1, with 0 for none, while the menu starts its filters at item 3. The lookup
// and mapping tests at the end open no dialog.
class FilterScreenTest : public ToolDialogTest {
 protected:
  void SetUp() override {
    ToolDialogTest::SetUp();
    AICRegisterScreenClass(AICScreenClass{kAICFilterScreen, 0xFF, nullptr, 0, nullptr, nullptr, 0});
    AICRegisterFilterScreen();
    // The filter goes to disk before FM2_Init and FM2_AddFilter, so the host can find it; the
    // count of 1 is what later menu and index checks build on.
    testsupport::InstallFilter(root_, "Filters", "UnsharpMask");
    ASSERT_EQ(1, FM2_Init(nullptr));
    ASSERT_EQ(1, FM2_AddFilter(nullptr, nullptr, 0, nullptr));
    ASSERT_EQ(1, FM2_GetNumFilters());
  }
  void TearDown() override {
    // The reverse of SetUp: the dialog fixture goes first, while the filter host is still up.
    ToolDialogTest::TearDown();
    FM2_Term();
  }
  // Both options are stored before the dialog opens, because the screen takes its check boxes from
  // the parameter block at that point. Mode 0 gives the classic tools, mode 1 the LCH tools.
  void Open(SInt16 mode, SInt16 firstOption = 0, SInt16 secondOption = 0) {
    prefs_.setS16(uipb::kFilterPreview, firstOption);
    prefs_.setS16(uipb::kFilterFlag2, secondOption);
    ASSERT_EQ(1, OpenDialog(6, mode));
    ASSERT_EQ(kAICFilterScreen, gAICDlgObj->ScreenNumber());
  }
  QFilterScreen* Screen() const { return static_cast<QFilterScreen*>(gAICDlgObj->Screen()); }
  MenuRef Menu() const {
    MenuRef menu = nullptr;
    GetControlData(Item(ScreenItem(QFilterScreen::kFilterMenu)), 0, kControlPopupButtonMenuHandleTag, sizeof menu,
                   &menu, nullptr);
    return menu;
  }
  // The name is a Pascal string: the first byte holds the length and the text follows. A job
  // without a filter has length 0 and gives "".
  static std::string JobFilter() {
    const FSSpec spec = Job()->fsspec(uisb::kFilterSpec);
    return std::string(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]);
  }
};

TEST_F(FilterScreenTest, TheMenuListsTheFiltersAndAChoiceGoesIntoTheJob) {
  WithPreview(3);
  Job()->setFSSpec(uisb::kFilterSpec, FSSpec{});
  Open(0);
  ASSERT_NE(nullptr, Menu());
  // Three items for one filter: item 1 stands for no filter, item 2 also maps to index 0, and the
  // filter itself is item 3.
  ASSERT_EQ(3, CountMenuItems(Menu()));
  Str255 name{};
  GetMenuItemText(Menu(), 3, name);
  FM2FilterInfo info{};
  FM2_GetFilterInfo(FM2_GetFirstFilter(), &info);
  EXPECT_EQ(std::string(info.name), std::string(reinterpret_cast<char*>(name + 1), name[0]));
  EXPECT_EQ(1, GetControlValue(Item(ScreenItem(QFilterScreen::kFilterMenu))));
  EXPECT_TRUE(IsControlVisible(Item(ScreenItem(QFilterScreen::kFirstOption))));
  EXPECT_FALSE(IsControlVisible(Item(ScreenItem(QFilterScreen::kSecondOption)))) << "classic tools";
  Save("filter_screen");

  ChooseMenuItem(ScreenItem(QFilterScreen::kFilterMenu), 3);
  // Item 3 becomes index 1 in the record, and the job receives the filter's file name, not the
  // display name the menu shows.
  EXPECT_EQ(1, Screen()->Record().filterIndex);
  EXPECT_EQ("UnsharpMask.imagefilter", JobFilter());
  Save("filter_chosen");
  ChooseMenuItem(ScreenItem(QFilterScreen::kFilterMenu), 1);
  EXPECT_EQ(1, GetControlValue(Item(ScreenItem(QFilterScreen::kFilterMenu))));
  EXPECT_EQ(0, Screen()->Record().filterIndex);
  EXPECT_EQ("", JobFilter());
  Save("filter_none");
}

// A filter whose own dialog the test answers: cancelled, the job keeps its
// filter and the menu shows it again.
TEST_F(FilterScreenTest, ACancelledFilterDialogLeavesTheJobsFilter) {
  // The host is restarted so that it picks up the second filter, installed after SetUp had already
  // filled it.
  FM2_Term();
  testsupport::InstallTestFilter(root_, "DialogFilter", DIALOG_FILTER, "A dialog filter");
  ASSERT_EQ(1, FM2_Init(nullptr));
  ASSERT_EQ(1, FM2_AddFilter(nullptr, nullptr, 0, nullptr));
  ASSERT_EQ(2, FM2_GetNumFilters());
  WithPreview(3);
  Job()->setFSSpec(uisb::kFilterSpec, FSSpec{});
  Open(0);
  SInt16 dialogItem = 0, sharpenItem = 0;
  // The order of the two filters is not assumed: each item from 3 on is matched by its text, and
  // whatever is not the dialog filter counts as the sharpening one.
  for (SInt16 n = 3; n <= CountMenuItems(Menu()); ++n) {
    Str255 name{};
    GetMenuItemText(Menu(), n, name);
    (std::string(reinterpret_cast<char*>(name + 1), name[0]) == "A dialog filter" ? dialogItem : sharpenItem) = n;
  }
  ASSERT_NE(0, dialogItem);
  ASSERT_NE(0, sharpenItem);
  // A known filter is put into the job first, so that a cancelled choice has something to fall
  // back to.
  ChooseMenuItem(ScreenItem(QFilterScreen::kFilterMenu), sharpenItem);
  ASSERT_EQ("UnsharpMask.imagefilter", JobFilter());
  {
    // The answer holds only inside this block, so the later choice gets its own.
    testsupport::ScopedEnv answer("DIALOG_FILTER_ANSWER", "cancel");
    ChooseMenuItem(ScreenItem(QFilterScreen::kFilterMenu), dialogItem);
  }
  EXPECT_EQ("UnsharpMask.imagefilter", JobFilter());
  EXPECT_EQ(sharpenItem, GetControlValue(Item(ScreenItem(QFilterScreen::kFilterMenu))));
  // The record has to go back along with the job and the menu; otherwise the three would disagree
  // about the current filter.
  EXPECT_EQ(QFilterScreen::MenuItemToFilterIndex(sharpenItem), Screen()->Record().filterIndex);
  {
    testsupport::ScopedEnv answer("DIALOG_FILTER_ANSWER", "42");
    ChooseMenuItem(ScreenItem(QFilterScreen::kFilterMenu), dialogItem);
  }
  EXPECT_EQ("DialogFilter.imagefilter", JobFilter());
  Save("filter_dialog_filter");
}

TEST_F(FilterScreenTest, OptionsLiveInTheParameterBlockAndReloadAsStored) {
  WithPreview(3);
  // The options start as on and off, so the two clicks below test both directions: 1 to 0 for the
  // first, 0 to 1 for the second.
  Open(1, 1, 0);
  EXPECT_TRUE(IsControlVisible(Item(ScreenItem(QFilterScreen::kSecondOption)))) << "LCH tools";
  EXPECT_EQ(1, GetControlValue(Item(ScreenItem(QFilterScreen::kFirstOption))));
  Click(ScreenItem(QFilterScreen::kFirstOption));
  EXPECT_EQ(0, prefs_.s16(uipb::kFilterPreview));
  Click(ScreenItem(QFilterScreen::kSecondOption));
  EXPECT_EQ(1, prefs_.s16(uipb::kFilterFlag2));
  Save("filter_options_lch");

  // A reload shows the options as the record brings them.
  FilterScreenData reload = Screen()->Record();
  // Only the two value bits are cleared; the bits that say which options are shown stay as they
  // were. The second option was just clicked on, so its 0 below can come only from the reload.
  reload.flags &= ~(kFilterFirstOption | kFilterSecondOption);
  gAICDlgObj->SendCommandToScreen(qcmd_SetValue, &reload);
  EXPECT_EQ(0, GetControlValue(Item(ScreenItem(QFilterScreen::kFirstOption))));
  EXPECT_EQ(0, GetControlValue(Item(ScreenItem(QFilterScreen::kSecondOption))));
  EXPECT_EQ(0u, Screen()->Record().flags & kFilterFirstOption);
}

TEST_F(FilterScreenTest, AJobsFilterIsLookedUpAmongTheInstalledOnesOnly) {
  FM2FilterInfo info{};
  FM2_GetFilterInfo(FM2_GetFirstFilter(), &info);
  UISB job{};
  UIPB params{};
  // The record starts with no filter chosen and a count of 1, which lets the lookup reach the
  // single installed filter.
  FilterScreenData data{0, 0, 1, nullptr};
  job.setFSSpec(uisb::kFilterSpec, info.file);
  ASSERT_EQ(1, SettingBlocks2FilterScreenData(&job, &params, &data));
  EXPECT_EQ(1, data.filterIndex);
  EXPECT_EQ(kFilterShowFirst, data.flags) << "classic tools, options off";
  // Beyond the record's count: none.
  data.filterCount = 0;
  SettingBlocks2FilterScreenData(&job, &params, &data);
  EXPECT_EQ(0, data.filterIndex);
  // A file the host does not list stays unlisted.
  FSSpec other = info.file;
  const unsigned char name[] = "\x0D" "Other.imagefilter";
  std::memcpy(other.name, name, sizeof name);
  // The length byte becomes 17, the characters of Other.imagefilter: 5 + 1 + 11. It replaces the
  // value copied with the literal.
  other.name[0] = 17;
  job.setFSSpec(uisb::kFilterSpec, other);
  // The count is back at 1, so the 0 that follows is due to the unknown name and not to the limit
  // tested before.
  data.filterCount = 1;
  SettingBlocks2FilterScreenData(&job, &params, &data);
  EXPECT_EQ(0, data.filterIndex);
  // Still one filter: the failed lookup did not add the unknown file to the host.
  EXPECT_EQ(1, FM2_GetNumFilters());
  EXPECT_EQ(0, SettingBlocks2FilterScreenData(nullptr, &params, &data));
}

// From item 3 on the index is the item less 2, so item 9 gives 7. Index 0 maps back to item 1,
// never to item 2, so the two mappings are not exact inverses.
TEST(FilterMenuItems, MapToFilterIndices) {
  for (auto [item, index] : {std::pair<SInt16, SInt16>{1, 0}, {2, 0}, {3, 1}, {9, 7}})
    EXPECT_EQ(index, QFilterScreen::MenuItemToFilterIndex(item)) << item;
  for (auto [index, item] : {std::pair<SInt16, SInt16>{0, 1}, {1, 3}, {7, 9}})
    EXPECT_EQ(item, QFilterScreen::FilterIndexToMenuItem(index)) << index;
}

}  // namespace
}  // namespace tooltest

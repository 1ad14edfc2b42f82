// SPDX-License-Identifier: GPL-3.0-or-later
// The further preferences: what each control shows and stores, the tool
// set kept when chosen back, the layout without automatic focus, and the
// working folder chosen from the menu or through the folder chooser.
#include "PrefDialogDriving.h"

#include <glimmerset/CalibrationAlert.h>
#include <glimmerset/PreferenceDialogs.h>

#include <toolbox/Navigation.h>

#include <filesystem>

namespace preftest {
namespace {

// Drives the modal preferences dialog through queued steps and then compares the block pb_ with
// what was chosen. WhenUp takes the steps before MPDialog is called, and they act on the dialog
// while that call is still running. The last step of a list therefore has to press OK (item 1) or
// Cancel (item 2), or Run would not return. pb_ carries over from one Run to the next within a
// test, so a later opening starts from what the earlier one stored.
class MorePrefsTest : public PrefDialogTest {
 protected:
  void Run(Steps steps) {
    WhenUp(std::move(steps));
    MPDialog(&pb_);
  }
  static Steps Pressing(SInt16 item) { return {[item](DialogRef dialog) { ClickItem(dialog, item); }}; }
  FSSpec SpecOf(const std::string& path) {
    FSSpec spec{};
    EXPECT_EQ(noErr, PathToFSSpec(path.c_str(), &spec));
    return spec;
  }
  // Reads the folder back from the block as a full path, so it can be compared with text the menu
  // may have cut short.
  std::string WorkingFolder() {
    const FSSpec spec = pb_.fsspec(uipb::kScratchFolder);
    std::string path;
    FSSpecToPath(&spec, &path);
    return path;
  }
  // Chooses `folder` through the folder chooser of the folder pop-up.
  static std::function<void(DialogRef)> ChooseFolder(const std::string& folder) {
    // The name is captured by value because the step runs after ChooseFolder has returned.
    return [folder](DialogRef dialog) {
      const std::filesystem::path p(folder);
      FSSpec parent{};
      PathToFSSpec(p.parent_path().c_str(), &parent);
      // The chooser is opened by the menu's last item. It is found by counting, since remembered
      // folders change its number.
      ChoosePopupItem(dialog, 8, SInt16(CountMenuItems(ItemMenu(dialog, 8))));
      // The chooser goes to the parent first and then selects the folder by name in it, so the
      // folder has to exist already.
      TBUITestFileDialogGoTo(parent);
      TBUITestFileDialogSelect(p.filename().c_str());
      TBUITestFileDialogPress(kTBFileDialogDefault);
    };
  }
};

TEST_F(MorePrefsTest, UnknownScanQualityOpensAsStandardAndIsStoredSo) {
  pb_.setS16(uipb::kScanQuality, 5);
  pb_.setS16(uipb::kInterpolationPref, 1);
  Run({[](DialogRef dialog) {
    // Item numbers are not the stored values: item 1 stores 0, item 2 stores 2 and item 3 stores
    // 1. The 5 set above matches none of them and shows as item 2.
    EXPECT_EQ(2, ItemValue(dialog, 5));
    EXPECT_EQ(2, ItemValue(dialog, 6));
    SavePicture(dialog, "more_preferences.png");
    ClickItem(dialog, 1);
  }});
  EXPECT_EQ(2, pb_.s16(uipb::kScanQuality));
  // A stored 1 shows as item 2 here and has to come back as 1, not as the item's number.
  EXPECT_EQ(1, pb_.s16(uipb::kInterpolationPref));
  const struct {
    SInt16 item, stored;
  } choices[] = {{1, 0}, {3, 1}};
  for (const auto& c : choices) {
    Run({[c](DialogRef dialog) { ChoosePopupItem(dialog, 5, c.item); }, [](DialogRef dialog) { ClickItem(dialog, 1); }});
    EXPECT_EQ(c.stored, pb_.s16(uipb::kScanQuality));
  }
}

TEST_F(MorePrefsTest, TheToolSetChosenBackIsLeftAsItWas) {
  pb_.setS16(uipb::kAutoCorrectionMode, 7);
  Run({[](DialogRef dialog) {
         // The 7 shows as item 1, so the item alone cannot tell which value was stored. Going to
         // item 2 and back must still leave 7 in the block.
         EXPECT_EQ(1, ItemValue(dialog, 4));
         ChoosePopupItem(dialog, 4, 2);
       },
       [](DialogRef dialog) { ChoosePopupItem(dialog, 4, 1); }, [](DialogRef dialog) { ClickItem(dialog, 1); }});
  EXPECT_EQ(7, pb_.s16(uipb::kAutoCorrectionMode));
  // Item 2 left chosen at OK does replace the 7, with 1.
  Run({[](DialogRef dialog) { ChoosePopupItem(dialog, 4, 2); }, [](DialogRef dialog) { ClickItem(dialog, 1); }});
  EXPECT_EQ(1, pb_.s16(uipb::kAutoCorrectionMode));
}

TEST_F(MorePrefsTest, TheCalibrationReminderIsStoredInBothPlaces) {
  const struct {
    SInt32 stored;
    SInt32 word;
    UInt8 interval;
  } cases[] = {{1, 0, 14}, {-1, 1, 0}, {0, 1, 0}};  // each toggled once
  // Both -1 and 0 toggle to 1, and 1 toggles to 0. The block's interval is 14 only when the word
  // ends as 0.
  for (const auto& c : cases) {
    pb_.setS32(uipb::kCalReminder, c.stored);
    Run({[](DialogRef dialog) { ClickItem(dialog, 19); }, [](DialogRef dialog) { ClickItem(dialog, 1); }});
    EXPECT_EQ(c.word, pb_.s32(uipb::kCalReminder)) << c.stored;
    EXPECT_EQ(c.interval, pb_.u8(uipb::kCalInterval)) << c.stored;
    QVRCalibrationAlertPref pref{};
    ASSERT_EQ(noErr, LoadCalibrationDiaolgPref(&pref));
    EXPECT_EQ(c.word, pref.s32(calpref::kState));
    // The separately loaded preference keeps 14 in all three cases, even where the block's own
    // interval is 0.
    EXPECT_EQ(14, pref.u8(calpref::kInterval));
  }
}

TEST_F(MorePrefsTest, CancelStoresNothing) {
  const UIPB before = pb_;
  Run({[](DialogRef dialog) {
         ClickItem(dialog, 19);
         ClickItem(dialog, 3);
         ChoosePopupItem(dialog, 5, 3);
       },
       [](DialogRef dialog) { ClickItem(dialog, 2); }});
  // The whole block is compared, so a change to a field the steps never touched would fail too.
  EXPECT_EQ(0, std::memcmp(before.bytes, pb_.bytes, kUIPBSize));
}

TEST_F(MorePrefsTest, WithoutAutomaticFocusTheItemsMoveUp) {
  // The positions below hold for models other than 53 and 65. With either of those current, the
  // test ends before the dialog opens.
  ASSERT_NE(53, GetCurrentModelCode());
  ASSERT_NE(65, GetCurrentModelCode());
  Run({[](DialogRef dialog) {
    EXPECT_FALSE(ItemVisible(dialog, 20));
    // Items below the hidden one move up by 12: 66 becomes 54 and 188 becomes 176.
    EXPECT_EQ(66 - 12, ItemBounds(dialog, 3).top);
    EXPECT_EQ(188 - 12, ItemBounds(dialog, 8).top);
    EXPECT_EQ(14, ItemBounds(dialog, 4).top);  // above the moved items
    ClickItem(dialog, 2);
  }});
}

TEST_F(MorePrefsTest, TheWorkingFolderIsChosenWholeAndKeptInTheMenu) {
  // A folder whose path is longer than a menu item's text.
  std::string deep = root_.Join("work");
  while (deep.size() < 300) deep += "/a-rather-long-folder-name";
  std::filesystem::create_directories(deep);
  const std::string other = root_.Join("other");
  std::filesystem::create_directories(other);
  pb_.setFSSpec(uipb::kScratchFolder, SpecOf(other));
  // The canonical path resolves links, so it can be compared with a path made back from an FSSpec.
  // It needs the folder to exist.
  const std::string deepPath = std::filesystem::canonical(deep).string();
  const std::string otherPath = std::filesystem::canonical(other).string();
  auto shown = [](DialogRef dialog) { return MenuText(ItemMenu(dialog, 8), ItemValue(dialog, 8)); };
  Run({[&](DialogRef dialog) { EXPECT_EQ(otherPath, shown(dialog)); }, ChooseFolder(deep),
       [&](DialogRef dialog) {
         // A menu item's text holds at most 255 characters, so only the start of the path shows.
         // The full path is checked from the block after OK.
         EXPECT_EQ(deepPath.substr(0, 255), shown(dialog));
         SavePicture(dialog, "more_preferences_folder.png");
         ClickItem(dialog, 1);
       }});
  EXPECT_EQ(deepPath, WorkingFolder());

  // Chosen again: the menu's item is selected, nothing added.
  UInt16 items = 0;
  // The count is taken before the chooser opens. The other folder was in the menu at the first
  // opening and must be found again, although the block now holds the deep one.
  Run({[&](DialogRef dialog) { items = CountMenuItems(ItemMenu(dialog, 8)); }, ChooseFolder(other),
       [&](DialogRef dialog) {
         EXPECT_EQ(items, CountMenuItems(ItemMenu(dialog, 8)));
         EXPECT_EQ(otherPath, shown(dialog));
         ClickItem(dialog, 1);
       }});
  EXPECT_EQ(otherPath, WorkingFolder());
}

TEST_F(MorePrefsTest, CancellingTheChooserGoesBackToTheFolderShown) {
  pb_.setFSSpec(uipb::kScratchFolder, SpecOf(root_.Join("")));
  Run({[](DialogRef dialog) {
         ChoosePopupItem(dialog, 8, SInt16(CountMenuItems(ItemMenu(dialog, 8))));
         TBUITestFileDialogPress(kTBFileDialogCancel);
       },
       [this](DialogRef dialog) {
         // The pop-up must not stay on the item that opened the chooser. Both sides name the
         // folder the block held at opening.
         EXPECT_EQ(std::filesystem::canonical(WorkingFolder()).string(), MenuText(ItemMenu(dialog, 8), ItemValue(dialog, 8)));
         ClickItem(dialog, 2);
       }});
}

// More folders than the menu keeps: the last remembered place is reused.
TEST_F(MorePrefsTest, ManyFoldersKeepTheMenuBounded) {
  for (int i = 0; i < 7; ++i) {
    const std::string folder = root_.Join("f" + std::to_string(i));
    std::filesystem::create_directories(folder);
    Run({ChooseFolder(folder), [](DialogRef dialog) {
           // The limit of seven counts all items of the menu, the one that opens the chooser
           // included.
           EXPECT_LE(CountMenuItems(ItemMenu(dialog, 8)), 7u);
           ClickItem(dialog, 1);
         }});
    // A full menu must not keep the newest folder from being stored.
    EXPECT_EQ(std::filesystem::canonical(folder).string(), WorkingFolder());
  }
}

}  // namespace
}  // namespace preftest

// SPDX-License-Identifier: GPL-3.0-or-later
// Stored settings under a temporary root: the load filter on stored sets
// (masks and sets that lie about their size), a setting added through the
// name dialog, written to the user file, listed, applied to a job and
// removed through the remove dialog; the general menus' scaling.
#include "DialogSteps.h"

#include <glimmerset/SettingsMenus.h>

#include <servicore/BaseGlobals.h>
#include <servicore/JobDatabase.h>
#include <servicore/SettingsBlocks.h>

#include <widgetry/InstructionSets.h>

#include <testsupport/FrameworkGlobals.h>
#include <testsupport/PascalStrings.h>
#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>

#include <toolbox/DataBrowser.h>
#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Menus.h>
#include <toolbox/Resources.h>
#include <toolbox/UITestDriver.h>
#include <toolbox/Windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using testsupport::FromPStr;
using testsupport::PStr;

// A stored set of `blocks` blocks with the given masks and no instructions;
// `claimed` overrides the block count.
Handle StoredSet(std::initializer_list<UInt16> masks, UInt32 claimed = 0) {
  std::string bytes(8, '\0');
  be::Put32(bytes.data(), kIPSetMagic);
  be::Put32(bytes.data() + 4, claimed ? claimed : UInt32(masks.size()));
  for (UInt16 mask : masks) {
    std::string block(kIPBlockHeaderSize, '\0');
    be::Put16(block.data() + 32, mask);
    bytes += block;
  }
  Handle h = nullptr;
  PtrToHand(bytes.data(), &h, Size(bytes.size()));
  return h;
}

TEST(SettingsMenuLoadTest, ListsOnlySetsWhoseBlocksLieInsideAndMeetTheMask) {
  const struct {
    const char* what;
    std::initializer_list<UInt16> masks;
    UInt32 claimed;
    SInt16 imageType;
    bool listed;
  } cases[] = {
      {"CMYK curve set in a CMYK job", {0x161}, 0, 5, true},
      {"CMYK curve set in an RGB job", {0x161}, 0, 3, false},
      {"two blocks share bit 0x10", {0x1F, 0xF0}, 0, 3, true},
      {"two blocks share nothing the grey popup allows", {0x1F, 0xF0}, 0, 1, false},
      {"a count past the resource", {0xFFFF}, 2, 3, false},
      {"a huge count", {0xFFFF}, 0xFFFFFFFF, 3, false},
      {"no blocks", {}, 0, 3, false},
  };
  for (const auto& c : cases) {
    Handle set = StoredSet(c.masks, c.claimed);
    EXPECT_EQ(c.listed, checkSettingsMenuItemLoad(set, getAllowedImageTypes(c.imageType, kSMToneCurve)) != 0)
        << c.what;
    DisposeHandle(set);
  }
  // A set cut inside its block header is refused before its mask is read.
  Handle set = StoredSet({0xFFFF});
  SetHandleSize(set, 20);
  EXPECT_FALSE(checkSettingsMenuItemLoad(set, 0xFFFF));
  DisposeHandle(set);
  EXPECT_FALSE(checkSettingsMenuItemLoad(nullptr, 0xFFFF));
}

TEST(SettingsMenuTablesTest, FieldGroupsFollowTheImageType) {
  EXPECT_EQ(0x3F8, getAllowedImageTypes(3, 1));
  EXPECT_EQ(0x160, getAllowedImageTypes(5, 2));
  EXPECT_EQ(0x1FC, getAllowedImageTypes(5, 4));
  EXPECT_EQ(0x68, getAllowedImageTypes(2, 9));
  EXPECT_EQ(0x60, getAllowedImageTypes(42, 13));
  SInt32 rest = 0;
  EXPECT_EQ(1, SWSMSMUISBFlagsToFirstIndex(0x10220 | 0x8, &rest));
  EXPECT_EQ(0x8, rest);
  EXPECT_EQ(UInt32(0x40 | 0x80), SWSMSMUISBFlagsToSWControlFlags(0x10220 | 0x8));
}

// The settings window as far as stored settings need it: a window with the
// brightness popup and the scaling menu, a current job, the framework's
// resources and a temporary root.
class StoredSettingsTest : public ::testing::Test {
 protected:
  StoredSettingsTest() {
    testsupport::RestFrameworkUIPB();
    resFile_ = testsupport::OpenFrameworkResources();
    BaseModule_Init(nullptr, nullptr, resFile_, 0, nullptr);
    SJDBInit();
    Handle h = NewUISBHandleClear();
    job_ = reinterpret_cast<UISB*>(*h);
    job_->setS16(uisb::kImageType, 3);
    job_->setS16(uisb::kBrightness, 17);
    job_->setS16(uisb::kContrast, -4);
    SJDBAdd(h, const_cast<StringPtr>(reinterpret_cast<ConstStringPtr>("\x03Job")), nullptr);
    DisposeHandle(h);
    Handle settings = nullptr;
    SJDBGetUISB(SJDBGetCur(), nullptr, &settings);
    jobHandle_ = settings;
    job_ = reinterpret_cast<UISB*>(*settings);

    Rect bounds{60, 60, 260, 460};
    window_ = NewCWindow(nullptr, &bounds, PStr("Settings"), true, 0, reinterpret_cast<WindowRef>(-1), false, 0);
    menu_ = NewMenu(16177, PStr("Settings"));
    AppendMenu(menu_, PStr("Default;Automatic;(-;Presets:;(-;Your Settings:;(-;Custom;(-;Save Settings...;Remove Settings..."));
    InsertMenu(menu_, kInsertHierarchicalMenu);
    Rect r{20, 20, 40, 220};
    popup_ = NewControl(window_, &r, PStr("Brightness"), true, 0, 0, 0, kControlPopupButtonProc, 0);
    SetControlData(popup_, 0, kControlPopupButtonMenuHandleTag, sizeof menu_, &menu_);
    SetControlValue(popup_, 1);
    gPopup = popup_;
    ResetSettingsMenuHooks();
    SettingsMenuHooks& hooks = GetSettingsMenuHooks();
    hooks.popup = [](SInt16 which) { return which == kSMBrightnessContrast ? gPopup : ControlRef(nullptr); };
    hooks.windowReady = [] { return Boolean(true); };
  }
  ~StoredSettingsTest() override {
    SWTermAllSettingsMenus();
    ResetSettingsMenuHooks();
    DisposeWindow(window_);
    DeleteMenu(16177);
    DisposeMenu(menu_);
    SJDBTerm();
    if (resFile_ > 0) CloseResFile(resFile_);
    testsupport::RestFrameworkUIPB();
  }

  std::string MenuText(SInt16 item) {
    Str255 text{};
    GetMenuItemText(menu_, MenuItemIndex(item), text);
    return FromPStr(text);
  }
  std::string UserFile() const { return root_.Join("Library/Preferences/Korvessa Preferences/Settings/User Settings"); }

  SettingsMenuInfo** Info() const { return reinterpret_cast<SettingsMenuInfo**>(GetControlReference(popup_)); }
  // Chooses an item of the popup as the settings window's click handling
  // hands it on: the control shows it, the previous item goes along.
  void Choose(SInt16 item) {
    const SInt16 previous = GetControlValue(popup_);
    SetControlValue(popup_, item);
    HandleSettingsMenuSwitch(jobHandle_, popup_, previous);
  }
  // The list of the remove dialog: the control made in item 4's place.
  static ControlRef RemoveList(DialogRef dialog) {
    ControlRef list = nullptr;
    GetDialogItemAsControl(dialog, CountDITL(dialog), &list);
    return list;
  }
  static void ClickRow(DialogRef dialog, DataBrowserItemID row, EventModifiers modifiers = 0) {
    Rect r{};
    TBGetDataBrowserItemRect(RemoveList(dialog), row, &r);
    TBUITestClick(GetDialogWindow(dialog), Point{SInt16((r.top + r.bottom) / 2), SInt16(r.left + 10)}, modifiers);
  }
  std::vector<std::string> StoredNames() const {
    std::vector<std::string> names;
    const SInt16 saved = CurResFile();
    SInt16 ref = TBOpenResFilePath(UserFile().c_str(), fsRdPerm);
    if (ref <= 0) return names;
    for (SInt16 i = 1; i <= Count1Resources(FourCC("smBC")); ++i) {
      Handle h = Get1IndResource(FourCC("smBC"), i);
      SInt16 id = 0;
      ResType type = 0;
      Str255 name{};
      GetResInfo(h, &id, &type, name);
      names.push_back(FromPStr(name));
    }
    CloseResFile(ref);
    UseResFile(saved);
    return names;
  }

  static ControlRef gPopup;
  testsupport::TempRoot root_;
  TBUITestSession session_;
  SInt16 resFile_ = 0;
  WindowRef window_ = nullptr;
  MenuRef menu_ = nullptr;
  ControlRef popup_ = nullptr;
  Handle jobHandle_ = nullptr;
  UISB* job_ = nullptr;
};
ControlRef StoredSettingsTest::gPopup = nullptr;

TEST_F(StoredSettingsTest, AddedSettingsAreStoredListedAppliedAndRemoved) {
  using namespace dialogtest;
  ASSERT_EQ(0, SWInitSettingsMenu(kSMBrightnessContrast));
  ASSERT_NE(nullptr, Info());
  // The placeholders went: Default, Automatic, -, -, -, Custom, -, Save, Remove.
  EXPECT_EQ(9, CountMenuItems(menu_));
  EXPECT_EQ(6, (*Info())->customItem);
  EXPECT_EQ(5, (*Info())->userItem);
  EXPECT_TRUE(std::filesystem::exists(UserFile()));
  auto add = [&] { return SInt16((*Info())->customItem + 2); };
  auto remove = [&] { return SInt16((*Info())->customItem + 3); };

  std::string proposed;
  PlayDialog({[&](DialogRef dialog) {
    proposed = ItemText(dialog, 3);
    TBUITestTypeText("Bright");
    ClickItem(dialog, 1);
  }});
  Choose(add());
  EXPECT_EQ("Untitled", proposed);
  EXPECT_EQ(5, GetControlValue(popup_));
  EXPECT_EQ("Bright", MenuText(5));
  EXPECT_EQ(7, (*Info())->customItem);
  EXPECT_EQ("Bright", FromPStr(job_->at(uisb::kNameBrightness)));

  // A taken name is refused; the next one becomes the first user item.
  job_->setS16(uisb::kBrightness, -30);
  PlayDialog({[&](DialogRef dialog) {
                SelectAllText();
                TBUITestTypeText("Bright");
                ClickItem(dialog, 1);
              },
              [&](DialogRef dialog) {
                EXPECT_EQ(1u, TBUITestCountEffects(kTBEffectBeep));
                SelectAllText();
                TBUITestTypeText("Dark");
                ClickItem(dialog, 1);
              }});
  Choose(add());
  EXPECT_EQ(5, GetControlValue(popup_));
  EXPECT_EQ("Dark", MenuText(5));
  EXPECT_EQ("Bright", MenuText(6));
  EXPECT_EQ(2, (*Info())->userCount);
  EXPECT_EQ(8, (*Info())->customItem);
  EXPECT_EQ((std::vector<std::string>{"Bright", "Dark"}), StoredNames());

  // Chosen again, a stored setting brings its values back.
  job_->setS16(uisb::kBrightness, 50);
  job_->setS16(uisb::kContrast, 9);
  Choose(6);
  EXPECT_EQ(17, job_->s16(uisb::kBrightness));
  EXPECT_EQ(-4, job_->s16(uisb::kContrast));
  EXPECT_EQ("Bright", FromPStr(job_->at(uisb::kNameBrightness)));
  Choose(5);
  EXPECT_EQ(-30, job_->s16(uisb::kBrightness));
  EXPECT_EQ(-4, job_->s16(uisb::kContrast));

  // Read back from the file into a fresh menu, in the order they were placed;
  // a line-art job's popup does not list settings stored from a colour job.
  auto reload = [&] {
    SWSMDisposeSettingsMenuInfo(kSMBrightnessContrast);
    while (CountMenuItems(menu_) > 0) DeleteMenuItem(menu_, 1);
    AppendMenu(menu_, PStr("Default;Automatic;(-;Presets:;(-;Your Settings:;(-;Custom;(-;Save Settings...;Remove Settings..."));
    ASSERT_EQ(0, SWInitSettingsMenu(kSMBrightnessContrast));
  };
  reload();
  EXPECT_EQ(2, (*Info())->userCount);
  EXPECT_EQ("Dark", MenuText(5));
  EXPECT_EQ("Bright", MenuText(6));
  job_->setS16(uisb::kImageType, 0);
  reload();
  EXPECT_EQ(0, (*Info())->userCount);
  EXPECT_EQ(9, CountMenuItems(menu_));
  job_->setS16(uisb::kImageType, 3);
  reload();
  SetControlValue(popup_, 6);  // "Bright" is the job's choice

  // Removing the item ahead of the current one keeps the choice, one lower.
  PlayDialog({[&](DialogRef dialog) { ClickRow(dialog, 1); },
              [&](DialogRef dialog) {
                EXPECT_TRUE(IsDataBrowserItemSelected(RemoveList(dialog), 1));
                EXPECT_EQ(noErr, TBUITestSaveWindowPNG(GetDialogWindow(dialog),
                                                       TBUITestPicturePath("remove_settings_dialog").c_str()));
                ClickItem(dialog, 3);
              },
              [&](DialogRef dialog) {
                EXPECT_EQ(noErr, TBUITestSaveWindowPNG(GetDialogWindow(dialog),
                                                       TBUITestPicturePath("remove_settings_dialog_removed").c_str()));
                ClickItem(dialog, 1);
              }});
  Choose(remove());
  EXPECT_EQ(1, (*Info())->userCount);
  EXPECT_EQ(5, GetControlValue(popup_));
  EXPECT_EQ("Bright", MenuText(5));
  EXPECT_EQ("Bright", FromPStr(job_->at(uisb::kNameBrightness)));
  EXPECT_EQ((std::vector<std::string>{"Bright"}), StoredNames());

  // Removing the current item leaves the values and labels the job custom.
  PlayDialog({[&](DialogRef dialog) {
                ClickRow(dialog, 1);
                ClickItem(dialog, 3);
              },
              [&](DialogRef dialog) { ClickItem(dialog, 1); }});
  Choose(remove());
  EXPECT_EQ(0, (*Info())->userCount);
  EXPECT_EQ(9, CountMenuItems(menu_));
  EXPECT_EQ(6, GetControlValue(popup_));
  EXPECT_EQ("Custom", FromPStr(job_->at(uisb::kNameBrightness)));
  EXPECT_EQ(-30, job_->s16(uisb::kBrightness));  // what "Dark" brought stays
  EXPECT_TRUE(StoredNames().empty());
}

TEST_F(StoredSettingsTest, RemovingInTwoPressesCountsBothAndCancelRemovesNothing) {
  MenuRef menu = NewMenu(400, PStr("Rows"));
  AppendMenu(menu, PStr("A;B;C;D"));
  UInt32 bits[2] = {0xFFFFFFFF, 0xFFFFFFFF};
  using namespace dialogtest;
  PlayDialog({[&](DialogRef dialog) {
                ClickRow(dialog, 1);
                ClickItem(dialog, 3);
              },
              [&](DialogRef dialog) {
                ClickRow(dialog, 4);
                ClickItem(dialog, 3);
              },
              [&](DialogRef dialog) {
                UInt32 rows = 0;
                GetDataBrowserItemCount(RemoveList(dialog), kDataBrowserNoItem, false, kDataBrowserItemAnyState, &rows);
                EXPECT_EQ(2u, rows);
                ClickItem(dialog, 1);
              }});
  EXPECT_EQ(2, SWRemoveCustomItemDialog(menu, 1, 4, bits));
  EXPECT_EQ(0x6FFFFFFFu, bits[0]);  // rows 1 and 4: bits 31 and 28
  EXPECT_EQ(0xFFFFFFFFu, bits[1]);

  PlayDialog({[&](DialogRef dialog) {
                ClickRow(dialog, 2);
                ClickItem(dialog, 3);
              },
              [&](DialogRef dialog) { ClickItem(dialog, 2); }});
  EXPECT_EQ(0, SWRemoveCustomItemDialog(menu, 1, 4, bits));
  DisposeMenu(menu);
}

// A stored scaling is rounded once: the number compared and the one handed
// to the value update are the same; a stored frame without width is refused.
TEST_F(StoredSettingsTest, StoredScalingIsRoundedOnceAndNeedsAFrameWidth) {
  Rect r{60, 20, 80, 220};
  ControlRef scaling = NewControl(window_, &r, PStr("Scaling"), true, 0, 0, 0, kControlPopupButtonProc, 0);
  static ControlRef gScaling;
  gScaling = scaling;
  GetSettingsMenuHooks().popup = [](SInt16 which) { return which == kGMScaling ? gScaling : ControlRef(nullptr); };
  MenuRef menu = NewMenu(16156, PStr("Scaling"));
  AppendMenu(menu, PStr("25 %;(-;Custom;(-;Save Settings...;Remove Settings..."));
  InsertMenu(menu, kInsertHierarchicalMenu);
  ASSERT_EQ(0, SWInitGeneralMenu(kGMScaling));
  GeneralMenuInfo** info = reinterpret_cast<GeneralMenuInfo**>(GetControlReference(scaling));
  ASSERT_NE(nullptr, info);
  EXPECT_EQ(5, (*info)->addItem);

  UISB stored{};
  stored.setRect(uisb::kScanFrame, LONGRECT{0, 0, 100000, 100000});
  stored.setS32(uisb::kOutputWidth, 299996);  // 299.996 %: 300 once rounded
  EXPECT_EQ(0, SWSMGMHandleScalingMenuChange(jobHandle_, &stored));
  EXPECT_EQ(300, (*info)->scalingPercent);

  (*info)->scalingPercent = 7;
  stored.setRect(uisb::kScanFrame, LONGRECT{500, 0, 500, 100000});  // no width
  EXPECT_EQ(0, SWSMGMHandleScalingMenuChange(jobHandle_, &stored));
  EXPECT_EQ(7, (*info)->scalingPercent);
  SWTermAllGeneralMenus();
  DeleteMenu(16156);
  DisposeMenu(menu);
  DisposeControl(scaling);
}

// Scanning records the job's resolution among the recent ones: a value a
// fixed item offers adds nothing; seven new ones leave six, newest first.
TEST_F(StoredSettingsTest, RecentResolutionsKeepTheSixNewest) {
  Rect r{100, 20, 120, 220};
  ControlRef resolution = NewControl(window_, &r, PStr("Resolution"), true, 0, 0, 0, kControlPopupButtonProc, 0);
  static ControlRef gResolution;
  gResolution = resolution;
  GetSettingsMenuHooks().popup = [](SInt16 which) {
    return which == kImageSizeResolution ? gResolution : ControlRef(nullptr);
  };
  MenuRef menu = NewMenu(16171, PStr("Resolution"));
  AppendMenu(menu, PStr("150 dpi;300 dpi;(-;Your Settings:"));
  SetControlData(resolution, 0, kControlPopupButtonMenuHandleTag, sizeof menu, &menu);
  ASSERT_EQ(0, SWInitAllImageSizeMenus());
  SettingsMenuInfo** info = reinterpret_cast<SettingsMenuInfo**>(GetControlReference(resolution));
  ASSERT_NE(nullptr, info);
  EXPECT_EQ(4, (*info)->userItem);

  job_->setS32(uisb::kResolution, 300);
  EXPECT_EQ(0, SWIMAddNewValueToImageSizeMenu(jobHandle_, nullptr, kImageSizeResolution));
  for (SInt32 dpi = 501; dpi <= 507; ++dpi) {
    job_->setS32(uisb::kResolution, dpi);
    EXPECT_EQ(1, SWIMAddNewValueToImageSizeMenu(jobHandle_, nullptr, kImageSizeResolution)) << dpi;
  }
  EXPECT_EQ(6, (*info)->userCount);
  EXPECT_EQ(9, CountMenuItems(menu));
  Str255 text{};
  GetMenuItemText(menu, 4, text);
  EXPECT_EQ("507 dpi", FromPStr(text));
  GetMenuItemText(menu, 9, text);
  EXPECT_EQ("502 dpi", FromPStr(text));

  // Read back: the file holds the six values, each named by its text.
  SWTermAllImageSizeMenus();
  while (CountMenuItems(menu) > 0) DeleteMenuItem(menu, 1);
  AppendMenu(menu, PStr("150 dpi;300 dpi;(-;Your Settings:"));
  ASSERT_EQ(0, SWInitAllImageSizeMenus());
  info = reinterpret_cast<SettingsMenuInfo**>(GetControlReference(resolution));
  EXPECT_EQ(6, (*info)->userCount);
  GetMenuItemText(menu, 4, text);
  EXPECT_EQ("507 dpi", FromPStr(text));
  const SInt16 saved = CurResFile();
  const SInt16 ref = TBOpenResFilePath(UserFile().c_str(), fsRdPerm);
  ASSERT_GT(ref, 0);
  Handle value = Get1NamedResource(kResolutionResType, PStr("505 dpi"));
  ASSERT_NE(nullptr, value);
  EXPECT_EQ(4, GetHandleSize(value));
  EXPECT_EQ(505u, be::Get32(*value));
  CloseResFile(ref);
  UseResFile(saved);
  SWTermAllImageSizeMenus();
  DisposeControl(resolution);
  DisposeMenu(menu);
}

// A stored output size is divided by the current scaling: with none above 0
// the job is left as it was.
TEST_F(StoredSettingsTest, StoredOutputSizeNeedsAScalingAbove0) {
  const LONGRECT frame{1000, 2000, 145000, 74000};  // no output: scaling 0
  job_->setRect(uisb::kScanFrame, frame);
  job_->setS32(uisb::kOutputWidth, 0);
  job_->setS32(uisb::kOutputHeight, 0);
  UISB stored{};
  stored.setS32(uisb::kOutputWidth, 1440);
  stored.setS32(uisb::kOutputHeight, 720);
  EXPECT_EQ(0, SWSMGMHandleOutputMenuChange(jobHandle_, &stored));
  const LONGRECT after = job_->rect(uisb::kScanFrame);
  EXPECT_EQ(frame.left, after.left);
  EXPECT_EQ(frame.right, after.right);
  EXPECT_EQ(frame.bottom, after.bottom);
  EXPECT_EQ(0, job_->s32(uisb::kOutputWidth));
}

// A scan frame stored from the scan-frame menu and chosen again later gives
// the job's frame its size back and keeps the frame's top-left corner.
TEST_F(StoredSettingsTest, StoredScanFrameResizesFromTheTopLeftCorner) {
  using namespace dialogtest;
  UIPB* pb = BaseGetUIPB();
  ASSERT_NE(nullptr, pb);
  pb->setRect(UIPB::previewFrameAt(0), LONGRECT{0, 0, 1224000, 1584000});  // the glass: 8.5 x 11 in
  Rect r{140, 20, 160, 220};
  ControlRef frameMenu = NewControl(window_, &r, PStr("Frame"), true, 0, 0, 0, kControlPopupButtonProc, 0);
  static ControlRef gFrameMenu;
  gFrameMenu = frameMenu;
  GetSettingsMenuHooks().popup = [](SInt16 which) { return which == kGMScanFrame ? gFrameMenu : ControlRef(nullptr); };
  MenuRef menu = NewMenu(16157, PStr("Scan Frame"));
  AppendMenu(menu, PStr("Whole Glass;(-;Your Settings:;(-;Custom;(-;Save Settings...;Remove Settings..."));
  InsertMenu(menu, kInsertHierarchicalMenu);
  ASSERT_EQ(0, SWInitGeneralMenu(kGMScanFrame));
  GeneralMenuInfo** info = reinterpret_cast<GeneralMenuInfo**>(GetControlReference(frameMenu));
  ASSERT_NE(nullptr, info);
  EXPECT_EQ(3, (*info)->userItem);
  EXPECT_EQ(6, (*info)->addItem);

  job_->setRect(uisb::kScanFrame, LONGRECT{144000, 144000, 720000, 576000});  // 4 x 3 in at (1, 1)
  PlayDialog({[&](DialogRef dialog) {
    TBUITestTypeText("Four by three");
    ClickItem(dialog, 1);
  }});
  HandleGeneralMenuSwitch(jobHandle_, frameMenu, (*info)->addItem);
  EXPECT_EQ(1, (*info)->userCount);
  Str255 text{};
  GetMenuItemText(menu, 3, text);
  EXPECT_EQ("Four by three", FromPStr(text));
  EXPECT_EQ(7, (*info)->addItem);

  job_->setRect(uisb::kScanFrame, LONGRECT{288000, 72000, 432000, 144000});
  HandleGeneralMenuSwitch(jobHandle_, frameMenu, 3);
  const LONGRECT frame = job_->rect(uisb::kScanFrame);
  EXPECT_EQ(288000, frame.left);
  EXPECT_EQ(72000, frame.top);
  EXPECT_EQ(288000 + 576000, frame.right);
  EXPECT_EQ(72000 + 432000, frame.bottom);

  SWTermAllGeneralMenus();
  DeleteMenu(16157);
  DisposeMenu(menu);
  DisposeControl(frameMenu);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The name and remove dialogs the settings window gives the negative-scan
// settings window when the framework sets up: Add Preset... asks for the
// name in the name dialog, Remove Presets... lists the presets in the
// remove dialog; both as a person meets them.
#include <glimmerset/NegScanSettings.h>
#include <glimmerset/SettingsWindow.h>

#include "DialogSteps.h"
#include "NegScanSettingsFixture.h"

#include <toolbox/Dialogs.h>

#include <filesystem>

namespace {

using namespace negfilmtest;

TEST_F(NegScanSettingsTest, TheSuitesNameAndRemoveDialogsAddAndRemovePresets) {
  Window();
  SWInstallNegScanSettingsDialogs();
  dialogtest::PlayDialog({[](DialogRef dialog) {
                            dialogtest::SelectAllText();
                            TBUITestTypeText("Portra Warm");
                            EXPECT_EQ(TBUITestSaveWindowPNG(GetDialogWindow(dialog),
                                                            TBUITestPicturePath("negfilm_preset_name").c_str()),
                                      noErr);
                            dialogtest::ClickItem(dialog, 1);
                          }});
  Choose(kNSSPreset, "Add Preset...");
  ASSERT_EQ(Window().presets().size(), 1u);
  EXPECT_STREQ(Window().presets()[0].name, "Portra Warm");
  EXPECT_EQ(Selected(kNSSPreset), "Portra Warm");
  std::string path;
  ASSERT_EQ(NSSPresetFilePath(&path), noErr);
  EXPECT_EQ(std::filesystem::file_size(path), 122u);

  dialogtest::PlayDialog({[](DialogRef dialog) {
                            EXPECT_EQ(TBUITestSaveWindowPNG(GetDialogWindow(dialog),
                                                            TBUITestPicturePath("negfilm_preset_remove").c_str()),
                                      noErr);
                            ControlRef list = nullptr;
                            GetDialogItemAsControl(dialog, CountDITL(dialog), &list);
                            ClickRow(list, 1);
                            dialogtest::ClickItem(dialog, 3);  // Remove
                            dialogtest::ClickItem(dialog, 1);
                          }});
  Choose(kNSSPreset, "Remove Presets...");
  EXPECT_TRUE(Window().presets().empty());
  EXPECT_EQ(Selected(kNSSPreset), "Custom");
  EXPECT_EQ(std::filesystem::file_size(path), 2u);
}

}  // namespace

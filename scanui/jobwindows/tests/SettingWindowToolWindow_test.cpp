// SPDX-License-Identifier: GPL-3.0-or-later
// The tool window opened from the settings window's tool buttons over a
// preview, in both tool modes: it opens on the current job, its events
// reach it through the window manager, OK keeps what was edited in it and
// Cancel puts the job and the popups back.
#include "SettingWindowDriving.h"

#include <glimmerset/CurveScreen.h>
#include <glimmerset/LchGradScreen.h>
#include <glimmerset/PreviewBuffer.h>
#include <glimmerset/PreviewManager.h>
#include <glimmerset/ToolDialog.h>

#include <testsupport/BuildTree.h>

#include <utilkit/ControlAccess.h>

#include <filesystem>

namespace wmtest {
namespace toolwindow {

constexpr SInt16 kRGB = 3;
constexpr SInt16 kPreviewWidth = 40, kPreviewHeight = 30;
constexpr SInt16 kToolOK = 1, kToolCancel = 2;

class SettingToolWindowTest : public SettingWindowTest {
 protected:
  void SetUp() override {
    SettingWindowTest::SetUp();
    // The tool window's scenarios in the maker's settings folder.
    const std::string settings = root_.Join("Local/Library/Application Support/Korvessa/Settings");
    std::filesystem::create_directories(settings);
    std::filesystem::copy_file(testsupport::BuildPath(SCENARIO_FILE), settings + "/Tool Scenarios.rsrc",
                               std::filesystem::copy_options::overwrite_existing);
    AICRegisterBuiltinScreens();
    PRVMInitPreviewManager();
    Preview();
    Job().setS16(kImageType, kRGB);
    Job().setS16(kBitsPerChannel, 8);
  }
  void TearDown() override {
    if (gAICDlgObj) AIETerm();
    gAIEDialogPtr = nullptr;
    AICClearScreenClasses();
    PRVMFreePreviewBuffers();
    PRVMTermPreviewManager();
    SettingWindowTest::TearDown();
  }
  // A small preview with a gradient in both its buffers.
  static void Preview() {
    ASSERT_EQ(1, PRVMAllocatePreviewBuffers(SInt64(kPreviewWidth) * kPreviewHeight));
    ASSERT_EQ(1, PRVMSetPreviewLayout(kPreviewWidth, kPreviewHeight, 100));
    for (BufferType type : {kPreviewImageBuffer, kPreviewDisplayBuffer}) {
      IMAGEBUF image{};
      ASSERT_EQ(1, PRVMLockPreviewBuffer(type, &image));
      const int bytes = type == kPreviewDisplayBuffer ? 4 : 3;
      for (SInt32 v = 0; v < kPreviewHeight; ++v)
        for (SInt32 h = 0; h < kPreviewWidth; ++h) {
          UInt8* p = reinterpret_cast<UInt8*>(image.planes[0]) + Size(v) * image.rowBytes + h * bytes;
          if (bytes == 4) *p++ = 0;
          p[0] = UInt8(h * 6);
          p[1] = UInt8(v * 8);
          p[2] = 160;
        }
      PRVMUnlockPreviewBuffer(type);
    }
  }
  static SInt16 CustomItemOf(ControlRef popup) {
    auto** info = reinterpret_cast<SettingsMenuInfo**>(GetControlReference(popup));
    return info ? (*info)->customItem : SInt16(0);
  }
  static WindowRef ToolWindow() { return gAIEDialogPtr ? GetDialogWindow(gAIEDialogPtr) : nullptr; }
  static ControlRef ToolItem(SInt16 n) {
    ControlRef c = nullptr;
    GetDialogItemAsControl(gAIEDialogPtr, n, &c);
    return c;
  }
  static SInt16 ScreenItem(SInt16 k) { return SInt16(gAICDlgObj->Screen()->ItemBase() + k); }
  // The queued events played as the application's loop plays them: each
  // to the window manager, which hands it to the open tool window.
  static void RouteToTool() {
    EventRecord e{};
    for (int turns = 0; turns < 200 && gAIEDialogPtr; ++turns) {
      if (!WaitNextEvent(everyEvent, &e, 0, nullptr)) break;
      WM_ProcessEvent(&e);
    }
  }
  static void ClickTool(SInt16 item) {
    Rect r{};
    GetControlBounds(ToolItem(item), &r);
    TBUITestClick(ToolWindow(), Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)});
    RouteToTool();
  }
  static void TypeIntoTool(SInt16 item, const char* text) {
    ClickTool(item);
    SetEditTextSelection(ToolItem(item), 0, -1);
    TBUITestTypeText(text);
    RouteToTool();
  }
  // The tool window moved beside the settings window, and the two in one
  // picture.
  void SaveWithTool(const char* name) {
    Redraw();
    DrawControls(Window());
    Rect settings{}, tool{};
    GetWindowBounds(Window(), kWindowStructureRgn, &settings);
    MoveWindow(ToolWindow(), SInt16(settings.right + 8), SInt16(settings.top + 22), false);
    GetWindowBounds(ToolWindow(), kWindowStructureRgn, &tool);
    UnionRect(&settings, &tool, &settings);
    EXPECT_EQ(noErr, TBUITestSaveScreenAreaPNG(&settings, TBUITestPicturePath(name).c_str()));
  }
};

// A tool button, the popup of its stored settings, and a gamma typed into
// the screen the tool window opens on (the job set to the gamma method).
struct ToolCase {
  const char* name;
  SInt16 mode, tool;
  ControlRef SettingWindowRecord::*button;
  ControlRef SettingWindowRecord::*popup;
  SInt16 screen, field;
  std::size_t method, gamma;  // where the job keeps them
};

const ToolCase kTools[] = {
    {"classic tone curve", 0, 3, &SettingWindowRecord::toneCurveButton, &SettingWindowRecord::toneCurveMenu,
     kAICCurvesScreen, QCurveScreen::kGamma, uisb::kCurveMethod, uisb::kGamma},
    {"LCH gradation", 1, 9, &SettingWindowRecord::lchGradationButton, &SettingWindowRecord::lchGradationMenu,
     kAICLCHGradScreen, QLCHGradScreen::kGammaField, uisb::kGradMode, uisb::kGradGamma},
};
constexpr SInt16 kGammaMethod = 3, kGammaBefore = 100, kGammaTyped = 150;
// An automatic word switched on (bit 0) beside a tool bit of its own.
constexpr UInt16 kAutoOnWithToolBit = 0x0021, kAutoToolBitOnly = 0x0020;

TEST_F(SettingToolWindowTest, OKKeepsTheEditAndMarksThePopupCustom) {
  for (const ToolCase& c : kTools) {
    SCOPED_TRACE(c.name);
    Job().setS16(c.method, kGammaMethod);
    Job().setS16(c.gamma, kGammaBefore);
    Job().set16(uisb::kLchWBAuto, kAutoOnWithToolBit);
    Open(c.mode);
    const SettingWindowRecord& w = *gSettingWindow;
    ClickOn(w.*(c.button));
    ASSERT_NE(gAIEDialogPtr, nullptr) << "the tool window is open";
    ASSERT_NE(gAICDlgObj, nullptr);
    EXPECT_EQ(gAICDlgObj->ScreenNumber(), c.screen);
    EXPECT_EQ(FrontWindow(), ToolWindow()) << "over the settings window";
    EXPECT_EQ(w.openToolMenuIndex & 0x7FFF, c.tool);
    EXPECT_NE(w.editedToolFlags, 0u);

    TypeIntoTool(ScreenItem(c.field), "1.5");
    EXPECT_EQ(Job().s16(c.gamma), kGammaTyped) << "the tool window edits the current job";
    EXPECT_NE(w.openToolMenuIndex & 0x8000, 0) << "the tool reported its settings custom";
    EXPECT_EQ(Job().u16(uisb::kLchWBAuto), kAutoToolBitOnly) << "an edit by hand ends the automatic";
    SaveWithTool(c.mode ? "settings_tool_window_lch" : "settings_tool_window_classic");

    ClickTool(kToolOK);
    EXPECT_EQ(gAIEDialogPtr, nullptr) << "closed";
    EXPECT_EQ(gAICDlgObj, nullptr);
    EXPECT_EQ(Job().s16(c.gamma), kGammaTyped) << "kept";
    EXPECT_EQ(GetControlValue(w.*(c.popup)), CustomItemOf(w.*(c.popup)));
    EXPECT_EQ(w.openToolMenuIndex, 0);
    EXPECT_EQ(w.editedToolFlags, 0u);
    Redraw();
    Save(c.mode ? "settings_after_tool_ok_lch" : "settings_after_tool_ok_classic");
    Close();
  }
}

TEST_F(SettingToolWindowTest, CancelPutsTheJobAndThePopupBack) {
  for (const ToolCase& c : kTools) {
    SCOPED_TRACE(c.name);
    Job().setS16(c.method, kGammaMethod);
    Job().setS16(c.gamma, kGammaBefore);
    Open(c.mode);
    const SettingWindowRecord& w = *gSettingWindow;
    const SInt16 shown = GetControlValue(w.*(c.popup));
    ClickOn(w.*(c.button));
    ASSERT_NE(gAIEDialogPtr, nullptr);
    TypeIntoTool(ScreenItem(c.field), "1.5");
    ASSERT_EQ(Job().s16(c.gamma), kGammaTyped);
    ASSERT_EQ(GetControlValue(w.*(c.popup)), CustomItemOf(w.*(c.popup))) << "marked custom while the tool edits";
    ASSERT_NE(shown, CustomItemOf(w.*(c.popup)));

    ClickTool(kToolCancel);
    EXPECT_EQ(gAIEDialogPtr, nullptr);
    EXPECT_EQ(Job().s16(c.gamma), kGammaBefore) << "the job as before the tool window";
    EXPECT_EQ(GetControlValue(w.*(c.popup)), shown) << "the popup as before";
    EXPECT_EQ(w.openToolMenuIndex, 0);
    auto** info = reinterpret_cast<SettingsMenuInfo**>(GetControlReference(w.*(c.popup)));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ((*info)->preToolWindowItem, 0) << "the remembered item dropped";
    Close();
  }
}

}  // namespace toolwindow
}  // namespace wmtest

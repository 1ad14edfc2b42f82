// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window over a current job of 4 by 6 inches at 300 dpi, on a
// frame engine set up for a 1200-dpi scan bed, driven as a person drives it:
// clicks into its fields and typed keys, routed as the window manager routes
// them (a click on an edit field moves the focus there, keys go to the
// window's key handler).
#pragma once

#include <glimmerset/MultiEdit.h>
#include <glimmerset/SettingFlags.h>
#include <glimmerset/SettingsMenus.h>
#include <glimmerset/SettingsWindow.h>
#include <glimmerset/WindowManager.h>

#include "SettingTextFields.h"
#include "SettingWindowRecord.h"
#include "WindowFixture.h"
#include "WindowMenus.h"

#include <servicore/ErrorAlerts.h>
#include <servicore/FrameEngine.h>
#include <servicore/ScanPolicy.h>
#include <servicore/ScannerAccess.h>

#include <testsupport/ResourceFiles.h>

#include <toolbox/Menus.h>
#include <toolbox/Resources.h>
#include <toolbox/UITestDriver.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace wmtest {

using namespace uisb;

constexpr UInt32 kDiceCapability = 160;
constexpr SInt32 kInch = 144000;

class SettingWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    SetErrorMessageDlgFeature(0);
    InitLetterScanBed();
    job_ = AddJob("First");
    SJDBSetCur(job_);
    // A 4 by 6 inch frame at 300 dpi, delivered at its own size.
    Job().setRect(kScanFrame, LONGRECT{0, 0, 4 * 144000, 6 * 144000});
    Job().setS32(kOutputWidth, 4 * 144000);
    Job().setS32(kOutputHeight, 6 * 144000);
    Job().set32(kResolution, 300);
    InstallSettingWindowBodies();
  }
  void TearDown() override {
    if (gSettingWindow) {
      TermSettingWindow();
      if (gSettingWindow->window) DisposeT2WindowReference(gSettingWindow->window);
      std::free(gSettingWindow);
      gSettingWindow = nullptr;
    }
    if (gMECB.backupSettings) DisposeHandle(gMECB.backupSettings);
    gMECB = MultiEditControlBlock{};
    SetScannerAccess(nullptr);
    TermT3Menu();  // the popups' menus
    TermLetterScanBed();
  }

  void Open(SInt16 toolMode = 0) {
    gAIM.uipb.setS16(uipb::kAutoCorrectionMode, toolMode);
    gAIM.uipb.setS16(uipb::kSettingsExpanded, collapsed_);  // nonzero: collapsed
    gSettingWindow = static_cast<SettingWindowRecord*>(std::calloc(1, sizeof(SettingWindowRecord)));
    gSettingWindow->window = SetUpWindow(129);
    ASSERT_NE(gSettingWindow->window, nullptr);
    InitSettingWindow();
    ShowReferencedWindow(gSettingWindow->window);
    SelectReferencedWindow(gSettingWindow->window);
  }
  void Save(const char* name) {
    DrawControls(gSettingWindow->window);
    EXPECT_EQ(noErr, TBUITestSaveWindowPNG(gSettingWindow->window, TBUITestPicturePath(name).c_str()));
  }
  UISB& Job(SJDBJobID job = 0) {
    Handle h = nullptr;
    SJDBGetUISB(job ? job : job_, nullptr, &h);
    return *reinterpret_cast<UISB*>(*h);
  }
  // Selects the whole text of a field and types over it.
  void TypeInto(ControlRef field, const char* text) {
    ClickInto(field);
    TBUITestPressKey(TBUITestKeyCodeOf('a'), 'a', cmdKey);
    Route();
    Type(text);
  }
  // The text of the last alert shown, and whether it said error n.
  static bool AlertSaid(SInt16 n) {
    Str255 text{};
    GetErrorMessageString(n, text);
    const std::string message(reinterpret_cast<const char*>(text + 1), text[0]);
    for (const TBEffect& e : TBUITestEffects())
      if (e.kind == kTBEffectAlert && e.text.find(message.substr(message.find("++") == std::string::npos ? 0 : message.find("++") + 2)) != std::string::npos)
        return true;
    return false;
  }
  // The last alert's words as shown; empty when none came.
  static std::string LastAlert() {
    std::string said;
    for (const TBEffect& e : TBUITestEffects())
      if (e.kind == kTBEffectAlert) said = e.text;
    return said;
  }
  static ControlEditTextSelectionRec Selection(ControlRef field) {
    ControlEditTextSelectionRec sel{};
    GetControlData(field, 0, kControlEditTextSelectionTag, sizeof sel, &sel, nullptr);
    return sel;
  }
  static std::string Text(ControlRef field) {
    char text[64];
    const SInt16 n = WMSWGetControlEditText(field, text, 63);
    return std::string(text, size_t(std::min<SInt16>(n, 63)));
  }
  // Clicks into a field and plays the events as the window manager routes
  // them: a click on an edit field moves the focus there, keys go to the
  // settings window's key handler.
  void ClickInto(ControlRef field) {
    Rect r{};
    GetControlBounds(field, &r);
    TBUITestClick(gSettingWindow->window, Point{SInt16((r.top + r.bottom) / 2), SInt16(r.right - 4)});
    Route();
  }
  void Type(const char* text) {
    TBUITestTypeText(text);
    Route();
  }
  void Press(UInt8 c) {
    TBUITestPressKey(TBUITestKeyCodeOf(char(c)), c);
    Route();
  }
  void Route() {
    for (EventRecord& e : TBUITestRunQueuedEvents()) {
      if (e.what == keyDown || e.what == autoKey) {
        DoTEKey(&e);
      } else if (e.what == mouseDown) {
        Point local = e.where;
        SetPortWindowPort(gSettingWindow->window);
        GlobalToLocal(&local);
        ControlRef hit = FindControlUnderMouse(local, gSettingWindow->window, nullptr);
        if (SWEditFieldFlag(hit)) SwitchToNewArea(gSettingWindow->window, hit);
      }
    }
  }

  // The window closed and freed, as at the end of the test.
  void Close() {
    TermSettingWindow();
    DisposeT2WindowReference(gSettingWindow->window);
    std::free(gSettingWindow);
    gSettingWindow = nullptr;
  }
  WindowRef Window() { return gSettingWindow->window; }
  // The whole window invalidated and its update event handled by the
  // window manager.
  void Redraw() {
    Rect all{};
    GetWindowBounds(Window(), kWindowContentRgn, &all);
    OffsetRect(&all, SInt16(-all.left), SInt16(-all.top));
    InvalWindowRect(Window(), &all);
    Update();
  }
  // The window's pending update event handled by the window manager.
  void Update() {
    EventRecord update{};
    update.what = updateEvt;
    update.message = reinterpret_cast<unsigned long>(Window());
    HandleUpdateEvent(&update);
  }
  // The queued events played: a press in the window goes to the window
  // manager's content-click routing, the rest stays queued for the tracking.
  void PlayClicks() {
    for (int i = 0; i < 16; ++i) {
      std::vector<EventRecord> events = TBUITestRunQueuedEvents(1);
      if (events.empty()) break;
      for (EventRecord& e : events)
        if (e.what == mouseDown) DoContentClick(Window(), &e);
    }
  }
  // A click at the middle of a control.
  void ClickOn(ControlRef control) {
    ASSERT_NE(control, nullptr);
    Rect r{};
    GetControlBounds(control, &r);
    TBUITestClick(Window(), Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)});
    PlayClicks();
  }
  // Pressed on a popup, dragged to its menu's item and released there.
  void ChooseFrom(ControlRef popup, SInt16 item) {
    ASSERT_NE(popup, nullptr);
    Rect r{};
    GetControlBounds(popup, &r);
    const Point topLeft = TBUITestLocalToGlobal(Window(), Point{r.top, r.left});
    Rect row{};
    TBGetPopUpMenuItemRect(GetMenuFromControl(popup), topLeft.v, topLeft.h, GetControlValue(popup), MenuItemIndex(item),
                           &row);
    TBUITestDragGlobal(TBUITestLocalToGlobal(Window(), Point{SInt16((r.top + r.bottom) / 2), SInt16(r.right - 8)}),
                       Point{SInt16((row.top + row.bottom) / 2), SInt16((row.left + row.right) / 2)});
    PlayClicks();
  }
  void Capable(bool dice) {
    access_ = Scanner();
    access_.IsScanner = []() -> SInt16 { return 1; };
    if (dice)
      access_.SECapAvail = [](SInt16 capability, UInt32, void*, SInt16* offered) -> SInt16 {
        if (offered) *offered = capability == SInt16(kDiceCapability);
        return 1;
      };
    SetScannerAccess(&access_);
  }

  ScannerAccess access_{};
  SJDBJobID job_ = 0;
  SInt16 collapsed_ = 0;
};

}  // namespace wmtest

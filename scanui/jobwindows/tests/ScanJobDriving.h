// SPDX-License-Identifier: GPL-3.0-or-later
// The scan-job window over a job database of five jobs, driven as a person
// drives it: clicks on its rows, check boxes and buttons, routed as the
// window manager routes them, and the name dialogs played step by step.
#pragma once

#include "DialogSteps.h"
#include "ScanJobWindowRecord.h"
#include "WindowFixture.h"

#include <glimmerset/ScanJobWindow.h>
#include <glimmerset/UIRegistry.h>

#include <servicore/ErrorAlerts.h>
#include <servicore/UISB.h>

#include <testsupport/PascalStrings.h>

#include <toolbox/UITestDriver.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace sjwtest {

using wmtest::AddJob;

// Plays a dialog's steps once it is up. The click that opens it was taken
// from the queue before the window handled it, so the control's tracking
// waits first: the hand's release ends that wait.
inline void PlayWhenUp(std::vector<dialogtest::DialogStep> steps, int waits = 20) {
  TBUITestWhenIdle([steps, waits] {
    DialogRef dialog = dialogtest::ModalDialogUp();
    if (!dialog) {
      Point at{};
      GetGlobalMouse(&at);
      TBUITestMouseUpGlobal(at);
      if (waits > 0) PlayWhenUp(steps, waits - 1);
      return;
    }
    auto all = std::make_shared<std::vector<dialogtest::DialogStep>>(steps);
    (*all)[0](dialog);
    if (all->size() > 1) dialogtest::RunDialogSteps(all, 1);
  });
}

class ScanJobWindowTest : public wmtest::WindowTest {
 protected:
  void SetUp() override {
    SetErrorMessageDlgFeature(0);
    UIsetUIRunningMode(kRunInteractive);
    for (const char* name : {"Alpha.rsj", "Beta 3.rsj", "Gamma.rsj", "Delta.rsj", "Epsilon.rsj"}) AddJob(name);
    SJDBSetCur(SJDBFirst());
    InstallScanJobWindowBodies();
  }
  void TearDown() override {
    if (gScanJobWindow) {
      if (gScanJobWindow->window) {
        TermScanJobWindow();
        DisposeT2WindowReference(gScanJobWindow->window);
      }
      std::free(gScanJobWindow);
      gScanJobWindow = nullptr;
    }
  }

  void Open() {
    gScanJobWindow = static_cast<ScanJobWindowRecord*>(std::calloc(1, sizeof(ScanJobWindowRecord)));
    gScanJobWindow->window = SetUpWindow(131);
    ASSERT_NE(gScanJobWindow->window, nullptr);
    InitScanJobWindow();
    ShowReferencedWindow(gScanJobWindow->window);
    SelectReferencedWindow(gScanJobWindow->window);
  }
  void Save(const char* name) {
    DrawControls(gScanJobWindow->window);
    EXPECT_EQ(noErr, TBUITestSaveWindowPNG(gScanJobWindow->window, TBUITestPicturePath(name).c_str()));
  }

  // Plays the queued events as the window manager routes clicks and keys:
  // the window is brought forward, then handles the click; a key goes to a
  // name being edited in the list.
  void Route() {
    for (EventRecord& e : TBUITestRunQueuedEvents()) {
      if (e.what == keyDown || e.what == autoKey) HandleScanJobWindowKey(&e);
      if (e.what != mouseDown) continue;
      SelectReferencedWindow(gScanJobWindow->window);
      Point local = e.where;
      SetPortWindowPort(gScanJobWindow->window);
      GlobalToLocal(&local);
      HandleScanJobWindowClick(&e, local);
    }
  }
  static Point Centre(const Rect& r) { return Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)}; }
  Rect Cell(DataBrowserItemID row, DataBrowserPropertyID property) {
    Rect r{};
    TBGetDataBrowserCellRect(gSJQWDataBrowser, row, property, &r);
    return r;
  }
  void ClickRow(DataBrowserItemID row, EventModifiers modifiers = 0) {
    TBUITestAdvanceTicks(120);  // never the second click of a double click
    TBUITestClick(gScanJobWindow->window, Centre(Cell(row, kSJWNumberColumn)), modifiers);
    Route();
  }
  void DoubleClickRow(DataBrowserItemID row) {
    TBUITestAdvanceTicks(120);
    TBUITestClick(gScanJobWindow->window, Centre(Cell(row, kSJWNameColumn)));
    TBUITestClick(gScanJobWindow->window, Centre(Cell(row, kSJWNameColumn)));
    Route();
  }
  // A click on the selected row's name, then the hand rests past the
  // double-click time: the name's edit field opens.
  void EditName(DataBrowserItemID row) {
    ClickRow(row);
    TBUITestAdvanceTicks(120);
    TBUITestClick(gScanJobWindow->window, Centre(Cell(row, kSJWNameColumn)));
    Route();
    TBUITestAdvanceTicks(GetDblTime() + 1);
    Route();
  }
  static DataBrowserItemID EditedRow() {
    DataBrowserItemID row = kDataBrowserNoItem;
    GetDataBrowserEditItem(gSJQWDataBrowser, &row, nullptr);
    return row;
  }
  // The text of the name's edit field.
  static std::string FieldText() {
    ControlRef field = nullptr;
    GetKeyboardFocus(gScanJobWindow->window, &field);
    char text[256];
    Size length = 0;
    if (!field || GetControlData(field, kControlEntireControl, kControlEditTextTextTag, sizeof text, text, &length))
      return "<no field>";
    return std::string(text, std::size_t(length));
  }
  void Key(UInt16 keyCode, UInt8 charCode, EventModifiers modifiers = 0) {
    TBUITestPressKey(keyCode, charCode, modifiers);
    Route();
  }
  void Type(const char* text) {
    TBUITestTypeText(text);
    Route();
  }
  void Press(ControlRef button) {
    Rect r{};
    GetControlBounds(button, &r);
    TBUITestClick(gScanJobWindow->window, Centre(r));
    Route();
  }

  static SJDBJobID JobAt(SInt16 position) { return SJDBNext(SJDBFirst(), position); }
  static UISB& Settings(SJDBJobID job) {
    Handle h = nullptr;
    SJDBGetUISB(job, nullptr, &h);
    return *reinterpret_cast<UISB*>(*h);
  }
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (SInt16 i = 0; i < SJDBGetTotal(); ++i) {
      Str255 name{};
      SJDBGetUISB(JobAt(i), name, nullptr);
      names.push_back(testsupport::FromPStr(name));
    }
    return names;
  }
  static std::vector<SInt16> SelectedFlags() {
    std::vector<SInt16> flags;
    for (SInt16 i = 0; i < SJDBGetTotal(); ++i) flags.push_back(SJDB_IsJobSelected(JobAt(i)) ? 1 : 0);
    return flags;
  }
  static std::vector<DataBrowserItemID> SelectedRows() {
    std::vector<DataBrowserItemID> rows;
    for (DataBrowserItemID row = 1; row <= DataBrowserItemID(SJDBGetTotal()); ++row)
      if (IsDataBrowserItemSelected(gSJQWDataBrowser, row)) rows.push_back(row);
    return rows;
  }
  static bool AlertShown(SInt16 error) {
    Str255 text{};
    GetErrorMessageString(error, text);
    std::string message(reinterpret_cast<const char*>(text + 1), text[0]);
    message = message.substr(0, message.find("++"));
    for (const TBEffect& e : TBUITestEffects())
      if (e.kind == kTBEffectAlert && e.text.find(message) != std::string::npos) return true;
    return false;
  }
};

}  // namespace sjwtest

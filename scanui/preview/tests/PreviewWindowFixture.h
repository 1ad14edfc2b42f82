// SPDX-License-Identifier: GPL-3.0-or-later
// The preview window over an overview of the simulated scanner's chart,
// driven through the toolbox's test driver.
#pragma once

#include "PipelineFixtures.h"
#include "PreviewFixture.h"

#include "CursorShape.h"
#include "PreviewWindowRecord.h"
#include "WindowMenus.h"

#include <glimmerset/Managers.h>
#include <glimmerset/MessageBus.h>
#include <glimmerset/PreviewDisplay.h>
#include <glimmerset/PreviewThreads.h>
#include <glimmerset/PreviewWindow.h>
#include <glimmerset/UIRegistry.h>
#include <glimmerset/WindowBodies.h>
#include <glimmerset/WindowManager.h>

#include <servicore/ErrorAlerts.h>
#include <servicore/FrameEngine.h>
#include <servicore/JobFiles.h>
#include <servicore/MThread.h>
#include <servicore/PreviewFileCalls.h>
#include <servicore/ScannerList.h>

#include <toolbox/Time.h>
#include <toolbox/UITestDriver.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace previewtest {

inline constexpr SInt32 kBed = 6 * kUnitsPerInch;

inline SInt16 gMarkedCount = 0;
inline SInt16 MarkedJobs(SInt16* count) {
  *count = gMarkedCount;
  return 1;
}

class PreviewWindowTest : public PreviewTest, public TBUITestSession {
 protected:
  // What lies on the glass, and what is set up before the overview is taken.
  virtual const char* Original() const { return "chart"; }
  virtual void BeforeOverview() {}
  void SetUp() override {
    Open(Original(), LONGRECT{0, 0, kBed, kBed});
    ASSERT_NO_FATAL_FAILURE(BeforeOverview());
    ASSERT_EQ(1, MThread::MThreadInit());
    T3_InitUIFEForScanner(&prefs_);
    gPWUIPB = &prefs_;
    gPWZoomLevel = 1;
    gDone = 0;
    gMarkedCount = 1;
    UISetUICallBackProc(nullptr, nullptr, MarkedJobs);
    gPreviewWindow = static_cast<PreviewWindowRecord*>(std::calloc(1, sizeof(PreviewWindowRecord)));
    gPreviewWindow->window = GetNewCWindow(128, nullptr, reinterpret_cast<WindowRef>(-1));
    ASSERT_NE(nullptr, gPreviewWindow->window);
    SizeWindow(gPreviewWindow->window, 640, 560, true);
    ShowWindow(gPreviewWindow->window);
    job_ = AddJob(LONGRECT{kUnitsPerInch, kUnitsPerInch, 3 * kUnitsPerInch, 3 * kUnitsPerInch});
    SJDBSetCur(job_);
    Rect area{};
    InitPreviewWindow();
    GetDisplayArea(&area);
    Overview(600 * 600, area);
    gPreviewWindow->bufferHandle = 1;  // the scenario's buffers are there
    gPreviewWindow->viewMode = 1;
    SetScrollValue();
    Update();
    // The tools' double-click memory forgets the clicks of earlier tests.
    TBUITestAdvanceTicks(GetDblTime() + 1);
  }
  void TearDown() override {
    for (int i = 0; i < 1000 && IsPreviewUpdateActive(); ++i) MThreadYieldCPU();
    TermPreviewWindow();
    TermT3Menu();
    FETermFrameEngineForScanner();
    DisposeWindow(gPreviewWindow->window);
    std::free(gPreviewWindow);
    gPreviewWindow = nullptr;
    gPWUIPB = nullptr;
    gDone = 0;
    UISetUICallBackProc(nullptr, nullptr, nullptr);
    MThread::MThreadTerm();
    PreviewTest::TearDown();
  }
  // The display recomputed and the whole window drawn.
  void Update() {
    PrepareDisplayBuffer(nullptr, 0);
    for (int i = 0; i < 1000 && IsPreviewUpdateActive(); ++i) MThreadYieldCPU();
    Redraw();
  }
  void Redraw() {
    SetPortWindowPort(gPreviewWindow->window);
    DrawControls(gPreviewWindow->window);
    DrawPreviewWindow(1);
  }
  void Picture(const std::string& name) {
    Redraw();
    TBUITestSaveWindowPNG(gPreviewWindow->window, TBUITestPicturePath(("preview_window_" + name).c_str()).c_str());
  }
  static Point Centre(ControlRef c) {
    Rect r{};
    GetControlBounds(c, &r);
    return Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
  }
  void Click(Point where, EventModifiers modifiers = 0) {
    TBUITestClick(gPreviewWindow->window, where, modifiers);
    for (const EventRecord& e : TBUITestRunQueuedEvents())
      if (e.what == mouseDown) {
        Point local = e.where;
        SetPortWindowPort(gPreviewWindow->window);
        GlobalToLocal(&local);
        EventRecord copy = e;
        HandlePreviewWindowClick(&copy, local);
      }
  }
  void ClickControl(ControlRef c, EventModifiers modifiers = 0) { Click(Centre(c), modifiers); }
  // The mouse moved to a point of the window, then one idle tick of the
  // cursor tracking; answers the code it leaves for the next press.
  static SInt16 HoverTracked(Point local) {
    TBUITestMouseHoverGlobal(TBUITestLocalToGlobal(gPreviewWindow->window, local));
    TBUITestRunQueuedEvents();
    SetPortWindowPort(gPreviewWindow->window);
    UpdateCursorShape();
    return gPWCurrentCursor;
  }
  // A drag in the image: the press goes to the window, the tool under it
  // follows the rest of the drag.
  void Drag(Point from, Point to, EventModifiers modifiers = 0) {
    TBUITestDrag(gPreviewWindow->window, from, to, modifiers);
    for (int i = 0; i < 10; ++i) {
      const std::vector<EventRecord> taken = TBUITestRunQueuedEvents(1);
      if (!taken.empty() && taken[0].what == mouseDown) {
        EventRecord copy = taken[0];
        HandlePreviewWindowClick(&copy, from);
        break;
      }
    }
    TBUITestRunQueuedEvents();
  }
  // The window's pixel at a local point.
  RGBColor PixelAt(Point p) {
    SetPortWindowPort(gPreviewWindow->window);
    RGBColor c{};
    GetCPixel(p.h, p.v, &c);
    return c;
  }
  Handle JobHandle() {
    Handle h = nullptr;
    SJDBGetUISB(job_, nullptr, &h);
    return h;
  }
  UISB* Job() { return reinterpret_cast<UISB*>(*JobHandle()); }
  SJDBJobID job_ = 0;
};

// The window's bodies in the window manager's table, so that its events
// and calls reach the preview window.
class PreviewBodiesTest : public PreviewWindowTest {
 protected:
  void SetUp() override {
    PreviewWindowTest::SetUp();
    GetWindowBodies() = WindowBodies{};
    PreviewWindowBodies(GetWindowBodies());
  }
  void TearDown() override {
    ResetWindowBodies();
    PreviewWindowTest::TearDown();
  }
};

// Jobs added by the tests get their files in a working folder below the
// test's root.
class PreviewJobFilesTest : public PreviewBodiesTest {
 protected:
  void SetUp() override {
    PreviewBodiesTest::SetUp();
    SJFMInit();
    const std::string working = root_.Join("Context");
    std::filesystem::create_directories(working);
    FSSpec folder{};
    PathToFSSpec(working.c_str(), &folder);
    SJFSetWDir(&folder);
  }
  void TearDown() override {
    PreviewBodiesTest::TearDown();
    SJFMTerm();
  }
};

// Prescans that run: the bus and the busy flag as the window manager gives
// them, and prescanned images kept by a file layer that takes every write
// and holds no stored image.
class PreviewPrescanningTest : public PreviewJobFilesTest {
 protected:
  void SetUp() override {
    PreviewJobFilesTest::SetUp();
    PreviewHooks hooks = GetPreviewHooks();
    hooks.CIMEvent = CIMEvent;
    hooks.PWCall = PWCall;
    hooks.WMPWIsBusy = []() -> SInt16 { return gPreviewWindow ? gPreviewWindow->busy : SInt16(0); };
    hooks.WM_GetPWDisplayRect = [](Rect* r) -> Boolean {
      GetDisplayArea(r);
      return true;
    };
    SetPreviewHooks(&hooks);
    files_ = pipelinetest::PreviewWritesTaken();
    SetPreviewFiles(&files_);
  }
  void TearDown() override {
    Finish();
    SetPreviewFiles(nullptr);
    PreviewJobFilesTest::TearDown();
  }
  // Lets the chain run; the scanner waits on the clock, moved on here.
  static void Finish() {
    for (int i = 0; i < 200000 && (gPrescanMT || IsPreviewUpdateActive()); ++i) {
      TBClockAdvanceTicks(1);
      MThreadYieldCPU();
    }
  }
  PreviewFiles files_{};
};

// A fixture's window on a scanner that focuses. The preview knows one by
// the model code of the scanner in use; our engine drives no focusing
// model, so the simulated scanner it finds through the scanner list, as at
// a start, is listed under model 53, and nothing else is asked of the
// engine to decide. The person's preferences let it focus on reflective
// originals too (off there by default).
inline constexpr SInt16 kFocusingModel = 53;

template <class Fixture>
class OnAFocusingScanner : public Fixture {
 protected:
  void OpenScanner(const char* original) override {
    this->AttachSimulatedScanner(original);
    this->InstallEngineR26QT(testsupport::BuildPath(ENGINE_BUNDLE));
    ASSERT_EQ(1, SEM2_Init(nullptr));
    SInt16 count = 0;
    ASSERT_EQ(1, SEM2_FindAllScanners(&count, 0));
    ASSERT_EQ(1, count);
    foundModel_ = SEM2_GetScannerList()[0].modelCode;
    SEM2_GetScannerList()[0].modelCode = kFocusingModel;
    ASSERT_EQ(1, SEM2_SetCurrentScannerByIndex(0));
    ASSERT_EQ(kFocusingModel, GetCurrentModelCode());
    this->prefs_.setS16(uipb::kPreviewDisplay1, 1);
  }
  void TearDown() override {
    Fixture::TearDown();
    // Later tests open the engine without the list: none finds this entry.
    semSetGlobalgScannerList(nullptr, 0);
  }
  SInt16 foundModel_ = 0;  // the model code the engine reported
};

}  // namespace previewtest

// SPDX-License-Identifier: GPL-3.0-or-later
// The four windows as a person meets them: set up, placed and shown,
// clicked, typed into, closed, idle on the timer, and taken down again.
#include "WindowFixture.h"

#include "DustRemovalControls.h"
#include "FamilyLinks.h"
#include "InfoWindowRecord.h"
#include "MenuOwners.h"
#include "PreviewWindowRecord.h"
#include "ScanJobWindowRecord.h"
#include "SettingDustRemoval.h"
#include "SettingTextFields.h"
#include "SettingWindowRecord.h"
#include "WindowLinks.h"

#include "DialogDriving.h"

#include <glimmerset/NegScanSettings.h>
#include <glimmerset/PreviewBuffer.h>
#include <glimmerset/PreviewHooks.h>
#include <glimmerset/PreviewWindow.h>
#include <glimmerset/ScanJobWindow.h>
#include <glimmerset/SettingsContexts.h>
#include <glimmerset/SettingsMenus.h>
#include <glimmerset/SettingsWindow.h>

#include <servicore/ProgBar.h>
#include <servicore/ScannerAccess.h>
#include <servicore/UIPB.h>

#include <toolbox/Appearance.h>
#include <toolbox/Menus.h>
#include <toolbox/Sound.h>

#include <testsupport/PascalStrings.h>

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace wmtest {
namespace {

using Lines = std::vector<std::string>;

using namespace wmplace;
constexpr std::size_t kPlaceFlags = kFlags, kPreviewRect = kPreview, kSettingsPos = kSettings, kScanJobPos = kScanJob,
                      kInfoPos = kInfo;

Rect Structure(WindowRef w) {
  Rect r{};
  GetWindowBounds(w, kWindowStructureRgn, &r);
  return r;
}
Rect Content(WindowRef w) {
  Rect r{};
  GetWindowBounds(w, kWindowContentRgn, &r);
  return r;
}
Point Centre(const Rect& r) { return Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)}; }
Point ContentCentre(WindowRef w) {
  Rect r{};
  GetWindowPortBounds(w, &r);
  return Centre(r);
}

class WindowsTest : public WindowTest {
 protected:
  SInt16 Up() {
    const SInt16 r = WM_SetupUI(0, nullptr, nullptr, 0);
    if (r != 0) return r;
    WM_ShowUI();
    WM_SetupEventHandler();
    TBUITestSetApplicationFront(true);
    TBUITestRunQueuedEvents();
    Log().clear();
    return 0;
  }
  void ShowAll() {
    gAIM.uipb.setS16(kInfoShown, 1);
    gAIM.uipb.setS16(kScanJobShown, 1);
  }
  void Save(const char* name) { EXPECT_EQ(noErr, TBUITestSaveScreenPNG(TBUITestPicturePath(name).c_str())); }
  // A first start on a screen of this size (nothing remembered), every
  // window shown and drawn by its bodies; the standard screen comes back
  // after the test.
  void FreshStartOn(SInt16 width, SInt16 height) {
    const Rect bounds{0, 0, height, width};
    ASSERT_EQ(noErr, TBSetScreens(&bounds, 1));
    otherScreen_ = true;
    std::memset(gAIM.uipb.bytes, 0, kUIPBSize);
    GetDefaultUIPB(&gAIM.uipb);
    ShowAll();
    InstallSettingWindowBodies();
    InstallSettingsMenuBodies();
    InstallContextBodies();
    InstallScanJobWindowBodies();
  }
  ~WindowsTest() override {
    if (!otherScreen_) return;
    WM_UnSetupUI();
    const Rect standard{0, 0, 1024, 1280};
    TBSetScreens(&standard, 1);
  }
  SJDBJobID job_ = AddJob("Reflective Scan");
  bool otherScreen_ = false;
};

// The points of a window's content, on a grid of three pixels, where a
// visible control of it lies, in global coordinates.
std::vector<Point> ControlPoints(WindowRef w) {
  const Rect content = Content(w);
  const Point origin = TBUITestLocalToGlobal(w, Point{0, 0});
  std::vector<Point> points;
  for (SInt16 v = content.top; v < content.bottom; v += 3)
    for (SInt16 h = content.left; h < content.right; h += 3) {
      ControlRef c = nullptr;
      if (FindControl(Point{SInt16(v - origin.v), SInt16(h - origin.h)}, w, &c) != kControlNoPart && c)
        points.push_back(Point{v, h});
    }
  return points;
}

struct FirstScreen {
  const char* name;
  SInt16 width, height;
};

// A scanner whose smallest resolution is 50 dpi, its bed of A4 height
// (8.5 by 11.69 inches) the preview's frame, and the preview's buffers: the
// blank page at its smallest is 425 by 585 pixels.
class ScannerBed {
 public:
  static constexpr SInt32 kWidth = 1224000, kHeight = 1683360;  // 144000 to the inch
  static constexpr SInt16 kPageWidth = 425, kPageHeight = 585;
  // The film holder's frame: 5 inches high, 250 pixels at the smallest.
  static constexpr SInt32 kFilmHeight = 720000;
  static constexpr SInt16 kFilmPageHeight = 250;
  ScannerBed() {
    access_ = Scanner();
    access_.SEMAdjustValue = [](SInt16 capability, UInt32 value) -> UInt32 {
      return capability == kCapResolution ? std::max<UInt32>(value, 50) : value;
    };
    SetScannerAccess(&access_);
    LONGRECT bed{};
    bed.right = kWidth;
    bed.bottom = kHeight;
    gAIM.uipb.setRect(UIPB::previewFrameAt(kMaterialReflective), bed);
    bed.bottom = kFilmHeight;
    gAIM.uipb.setRect(UIPB::previewFrameAt(kMaterialNegative), bed);
    PRVMAllocatePreviewBuffers(2000 * 2000);
  }
  ~ScannerBed() {
    PRVMFreePreviewBuffers();
    SetScannerAccess(nullptr);
  }

 private:
  ScannerAccess access_{};
};

// At the first start (nothing remembered) on a screen from 1280 x 1024 up,
// no window lies over another's title bar, controls or content, every
// window lies on the screen below the menu bar, the preview is no
// narrower than its own smallest size, and its image area holds the whole
// blank page of the scanner's bed at the page's smallest.
TEST_F(WindowsTest, TheFirstLayoutLeavesEveryWindowsControlsUncovered) {
  for (const FirstScreen& screen : {FirstScreen{"1280x1024", 1280, 1024}, FirstScreen{"1600x1000", 1600, 1000}}) {
    SCOPED_TRACE(screen.name);
    ASSERT_NO_FATAL_FAILURE(FreshStartOn(screen.width, screen.height));
    const ScannerBed bed;
    ASSERT_EQ(0, Up());
    WindowRef windows[4] = {gPreviewWindow->window, gSettingWindow->window, gInfoWindow->window,
                            gScanJobWindow->window};
    Rect bar{};
    TBGetMenuBarRect(&bar);
    for (WindowRef w : windows) {
      ASSERT_TRUE(IsWindowVisible(w));
      const Rect whole = Structure(w);
      EXPECT_TRUE(whole.left >= 0 && whole.top >= bar.bottom && whole.right <= screen.width &&
                  whole.bottom <= screen.height)
          << "a window off the screen: " << whole.left << "," << whole.top << " to " << whole.right << ","
          << whole.bottom;
    }
    EXPECT_GE(Content(gPreviewWindow->window).right - Content(gPreviewWindow->window).left, WMPWSmallestWidth());
    const Rect preview = Content(gPreviewWindow->window);
    Rect image{};
    ASSERT_TRUE(WMPWGetRect(&image, kPWPartImage, &preview));
    EXPECT_GE(image.bottom - image.top, ScannerBed::kPageHeight) << "the blank page does not fit the preview's height";
    EXPECT_GE(image.right - image.left, ScannerBed::kPageWidth) << "the blank page does not fit the preview's width";
    EXPECT_GE(Content(gScanJobWindow->window).bottom - Content(gScanJobWindow->window).top, kMinScanJobHeight);
    for (WindowRef w : windows) {
      const Rect content = Content(w), whole = Structure(w);
      const Rect title{whole.top, whole.left, content.top, whole.right};
      const std::vector<Point> controls = ControlPoints(w);
      EXPECT_FALSE(controls.empty()) << "no control found in the window at " << whole.left << "," << whole.top;
      for (WindowRef other : windows) {
        if (other == w) continue;
        const Rect over = Structure(other);
        Rect common{};
        EXPECT_FALSE(SectRect(&title, &over, &common))
            << "the window at " << over.left << "," << over.top << " covers the title bar of the one at "
            << whole.left << "," << whole.top;
        const auto covered = std::find_if(controls.begin(), controls.end(),
                                          [&](const Point& p) { return PtInRect(p, &over); });
        EXPECT_TRUE(covered == controls.end())
            << "the window at " << over.left << "," << over.top << " covers a control at " << covered->h << ","
            << covered->v << " of the window at " << whole.left << "," << whole.top;
        EXPECT_FALSE(SectRect(&content, &over, &common))
            << "the window at " << over.left << "," << over.top << " covers the content of the one at "
            << whole.left << "," << whole.top;
      }
    }
    Save((std::string("wm_first_layout_") + screen.name).c_str());
    WM_UnSetupUI();
  }
}

TEST_F(WindowsTest, StoredPositionsPlaceTheWindowsAndAreRememberedAfterAMove) {
  ShowAll();
  UIPB& pb = gAIM.uipb;
  pb.set16(kPlaceFlags, 0x1111);
  const SInt16 preview[4] = {300, 80, 900, 600};
  for (int k = 0; k < 4; ++k) pb.setS16(kPreviewRect + 2 * k, preview[k]);
  pb.setS16(kSettingsPos, 20);
  pb.setS16(kSettingsPos + 2, 90);
  pb.setS16(kInfoPos, 960);
  pb.setS16(kInfoPos + 2, 100);
  pb.setS16(kScanJobPos, 960);
  pb.setS16(kScanJobPos + 2, 300);
  pb.setS16(kScanJobFar, 1180);
  pb.setS16(kScanJobFar + 2, 520);
  ASSERT_EQ(0, Up());
  EXPECT_EQ(Content(gPreviewWindow->window).left, 300);
  EXPECT_EQ(Content(gPreviewWindow->window).bottom, 600);
  EXPECT_EQ(Content(gSettingWindow->window).top, 90);
  EXPECT_EQ(Content(gInfoWindow->window).left, 960);
  EXPECT_EQ(Content(gScanJobWindow->window).right, 1180);
  Save("wm_stored_positions");

  // The user drags the settings window by its title bar.
  Rect title{};
  GetWindowBounds(gSettingWindow->window, kWindowTitleBarRgn, &title);
  const Point from{SInt16(title.top + 5), SInt16(title.left + 30)};
  TBUITestDragGlobal(from, Point{SInt16(from.v + 40), SInt16(from.h + 25)});
  TBUITestRunQueuedEvents();
  WM_UnSetupUI();
  EXPECT_EQ(pb.s16(kSettingsPos), 45);
  EXPECT_EQ(pb.s16(kSettingsPos + 2), 130);
  EXPECT_EQ(gSettingWindow, nullptr);
  EXPECT_EQ(FrontWindow(), nullptr) << "every window gone";
}

TEST_F(WindowsTest, AScanJobRectangleWithoutAreaIsNotApplied) {
  UIPB& pb = gAIM.uipb;
  pb.set16(kPlaceFlags, 0x10);
  pb.setS16(kScanJobPos, 900);
  pb.setS16(kScanJobPos + 2, 300);
  pb.setS16(kScanJobFar, 900);
  pb.setS16(kScanJobFar + 2, 600);
  ASSERT_EQ(0, Up());
  EXPECT_GT(Content(gScanJobWindow->window).right - Content(gScanJobWindow->window).left, 100);
}

TEST_F(WindowsTest, SeveralJobsShowTheScanJobWindowAndSaySo) {
  AddJob("Second");
  gAIM.uipb.setS16(kScanJobShown, 0);
  gAIM.uipb.setS16(kInfoShown, 0);
  ASSERT_EQ(0, Up());
  EXPECT_TRUE(IsWindowVisible(gScanJobWindow->window));
  EXPECT_EQ(gAIM.uipb.s16(kScanJobShown), 1);
  EXPECT_FALSE(IsWindowVisible(gInfoWindow->window)) << "hidden by preference";
}

TEST_F(WindowsTest, AWindowResourceThatYieldsNoWindowLeavesNothingBehind) {
  // A resource file whose information window is cut short after its
  // definition procedure: the window layer accepts it, the Window Manager
  // makes no window of it.
  std::vector<testsupport::TestResource> resources;
  for (SInt16 id : {128, 129, 130, 131}) {
    Handle h = Get1Resource(FourCC("WIND"), id);
    ASSERT_NE(h, nullptr);
    const std::size_t size = id == 130 ? 12 : std::size_t(GetHandleSize(h));
    resources.push_back({FourCC("WIND"), id, "", std::string(*h, size)});
  }
  const std::string path = root_.Join("short.rsrc");
  ASSERT_EQ(noErr, testsupport::WriteResourceFile(path, resources));
  CloseResFile(res_);
  res_ = TBOpenResFilePath(path.c_str(), fsRdPerm);
  BaseModule_Init(nullptr, nullptr, res_, 0, nullptr);
  GrafPtr before = nullptr;
  GetPort(&before);
  EXPECT_EQ(resNotFound, WM_SetupUI(0, nullptr, nullptr, 0));
  EXPECT_GE(TBUITestCountEffects(kTBEffectBeep), 1u) << "the failure is reported";
  EXPECT_EQ(gPreviewWindow, nullptr);
  EXPECT_EQ(gSettingWindow, nullptr);
  EXPECT_EQ(GetWindowList(), nullptr) << "the windows made before the failure are gone";
  GrafPtr after = nullptr;
  GetPort(&after);
  EXPECT_EQ(before, after);
}

// Whatever the windows did to the menu bar, the host gets its own back.
TEST_F(WindowsTest, TheHostsMenuBarComesBackAfterTheWindows) {
  auto barOf = [](std::initializer_list<MenuRef> menus) {
    Handle list = NewHandle(Size(2 + sizeof(MenuRef) * menus.size()));
    (*list)[0] = 0;
    (*list)[1] = char(menus.size());
    std::size_t i = 0;
    for (MenuRef m : menus) std::memcpy(*list + 2 + sizeof(MenuRef) * i++, &m, sizeof m);
    return list;
  };
  MenuRef host = NewMenu(24301, testsupport::PStr("Host")), other = NewMenu(24999, testsupport::PStr("Other"));
  Handle hostBar = barOf({host}), otherBar = barOf({other});
  SetMenuBar(hostBar);
  ASSERT_EQ(0, WM_SetupUI(0, nullptr, nullptr, 0));
  WM_ShowUI();
  SetMenuBar(otherBar);
  WM_UnSetupUI();
  Rect title{};
  TBGetMenuTitleRect(24301, &title);
  EXPECT_FALSE(EmptyRect(&title));
  EXPECT_EQ(GetMenuHandle(24999), nullptr);
  DeleteMenu(24301);
  for (Handle h : {hostBar, otherBar}) DisposeHandle(h);
  for (MenuRef m : {host, other}) DisposeMenu(m);
}

TEST_F(WindowsTest, AResourceFileTheFrameworkDidNotOpenStaysOpen) {
  const std::string path = root_.Join("host.rsrc");
  ASSERT_EQ(noErr, testsupport::WriteResourceFile(path, {{FourCC("CDEF"), 2, "", "host's control"}}));
  const SInt16 host = TBOpenResFilePath(path.c_str(), fsRdPerm);
  ASSERT_GT(host, 0);
  ASSERT_EQ(0, Up());
  WM_UnSetupUI();
  UseResFile(host);
  EXPECT_EQ(ResError(), noErr);
  EXPECT_NE(Get1Resource(FourCC("CDEF"), 2), nullptr) << "the host's file is still open";
  CloseResFile(host);
}

// The settings window's six numeric edit fields, the first focused.
void AddEditFields() {
  for (int i = 0; i < 6; ++i) {
    const Rect r{SInt16(40 + 30 * i), 20, SInt16(62 + 30 * i), 110};
    gSettingWindow->*kSWEditFields[i] = NewControl(gSettingWindow->window, &r, nullptr, true, 0, 0, 0, kControlEditTextProc, 0);
  }
  gSettingWindow->textAreaActive = 1;
  gSettingWindow->focusTextControl = gSettingWindow->*kSWEditFields[0];
}
std::string FieldText(ControlRef field) {
  char text[64];
  Size length = 0;
  GetControlData(field, 0, kControlEditTextTextTag, sizeof text, text, &length);
  return std::string(text, std::size_t(length));
}

TEST_F(WindowsTest, KeysInTheSettingsWindowReachItsFocusedFieldAndOnlyCommandQQuits) {
  ASSERT_EQ(0, Up());
  AddEditFields();
  SelectReferencedWindow(gSettingWindow->window);
  TBUITestClick(gSettingWindow->window, Point{50, 60});  // into the first field: focus on
  TBUITestRunQueuedEvents();
  const std::size_t beeps = TBUITestCountEffects(kTBEffectBeep);
  TBUITestTypeText("1Q2q5");
  TBUITestRunQueuedEvents();
  EXPECT_EQ(gDone, 0) << "a capital Q typed into a field is no quit";
  EXPECT_EQ(FieldText(gSettingWindow->*kSWEditFields[0]), "125");
  EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep) - beeps, 2u) << "the field refuses the letters";
  Save("wm_settings_field_typed");
  TBUITestPressKey(kVK_Tab, '\t');
  TBUITestTypeText("7");
  TBUITestRunQueuedEvents();
  EXPECT_EQ(gSettingWindow->focusTextControl, gSettingWindow->*kSWEditFields[1]) << "Tab moves on";
  EXPECT_EQ(FieldText(gSettingWindow->*kSWEditFields[1]), "7");
  TBUITestPressKey(0x0C, 'q', cmdKey);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(gDone, kWMLeaveLoop);
  EXPECT_EQ(FieldText(gSettingWindow->*kSWEditFields[1]), "7");
}

// Command-C and V typed into a settings field copy and paste, though the
// Corrections menu gives its tools those keys; in the preview the keys are
// the menu's.
TEST_F(WindowsTest, CommandCAndVInASettingsFieldCopyAndPasteAheadOfTheMenusKeys) {
  ASSERT_EQ(0, Up());
  GetMenuOwners().ScanInfoDlg = []() -> SInt16 { return Note("menu item of key V"), 1; };
  MenuRef scanner = GetMenuHandle(16135);
  ASSERT_NE(scanner, nullptr);
  SetItemCmd(scanner, 2, 'V');
  AddEditFields();
  SelectReferencedWindow(gSettingWindow->window);
  TBUITestClick(gSettingWindow->window, Point{50, 60});
  TBUITestTypeText("125");
  TBUITestTypeText("a", cmdKey);
  TBUITestTypeText("c", cmdKey);
  TBUITestPressKey(kVK_Tab, '\t');
  TBUITestTypeText("v", cmdKey);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(FieldText(gSettingWindow->*kSWEditFields[1]), "125");
  EXPECT_TRUE(Log().empty()) << "the field took the key";
  SelectReferencedWindow(gPreviewWindow->window);
  TBUITestTypeText("v", cmdKey);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(Log(), Lines{"menu item of key V"});
}

TEST_F(WindowsTest, AMenuKeyEquivalentTypedInAWindowReachesTheMenusOwner) {
  ASSERT_EQ(0, Up());
  GetMenuOwners().ScanInfoDlg = []() -> SInt16 { return Note("scanner information"), 1; };
  MenuRef scanner = GetMenuHandle(16135);
  ASSERT_NE(scanner, nullptr) << "the set-up built the framework's menus";
  SetItemCmd(scanner, 2, 'I');  // "Scanner Information…"
  SelectReferencedWindow(gPreviewWindow->window);
  TBUITestPressKey(TBUITestKeyCodeOf('i'), 'i');  // without Command: nothing in the preview
  TBUITestPressKey(TBUITestKeyCodeOf('i'), 'i', cmdKey);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(Log(), Lines{"scanner information"});
  DisableMenuItem(scanner, 2);
  TBUITestPressKey(TBUITestKeyCodeOf('i'), 'i', cmdKey);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(Log().size(), 1u) << "a disabled item does not answer its key";
  EXPECT_EQ(gDone, 0);
  WM_UnSetupUI();
  EXPECT_EQ(GetMenuHandle(16135), nullptr) << "the tear-down removed the menus";
}

// The negative scan settings routes no keys of its own: what it leaves
// reaches the menus when Command is held, and the host's loop otherwise.
TEST_F(WindowsTest, CommandKeysTypedInTheNegativeScanSettingsReachTheMenus) {
  ASSERT_EQ(0, Up());
  GetMenuOwners().ScanInfoDlg = []() -> SInt16 { return Note("scanner information"), 1; };
  SetItemCmd(GetMenuHandle(16135), 2, 'I');
  Handle settings = nullptr;
  ASSERT_EQ(SJDBGetUISB(job_, nullptr, &settings), 1);
  gAIM.uipb.setS16(uipb::kMaterial, kMaterialNegative);
  ASSERT_EQ(NegScanSettingsFollowMaterial(settings, &gAIM.uipb), noErr);
  const std::unique_ptr<CWMNegScanSettings> negative(gNegScanSettingWindow);
  WindowRef window = negative->window();
  SelectWindow(window);
  TBUITestRunQueuedEvents();
  ASSERT_EQ(ActiveNonFloatingWindow(), window);
  EXPECT_EQ(noErr, TBUITestSaveWindowPNG(window, TBUITestPicturePath("wm_negative_settings_active").c_str()));

  TBUITestPressKey(TBUITestKeyCodeOf('i'), 'i', cmdKey);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(Log(), Lines{"scanner information"});
  // A key without Command is handed back to the loop, not typed elsewhere.
  TBUITestPressKey(0x0C, 'q');
  EventRecord left{};
  ASSERT_TRUE(WaitNextEvent(everyEvent, &left, 0, nullptr));
  EXPECT_EQ(left.what, keyDown);
  EXPECT_EQ(gDone, 0);

  // Command-Q quits with the exposure field holding the keyboard, whose
  // filter refuses letters.
  Rect field{};
  GetControlBounds(negative->control(kNSSExposureField), &field);
  TBUITestClick(window, Centre(field));
  TBUITestRunQueuedEvents();
  ControlRef focus = nullptr;
  GetKeyboardFocus(window, &focus);
  ASSERT_EQ(focus, negative->control(kNSSExposureField));
  TBUITestPressKey(0x0C, 'q', cmdKey);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(gDone, kWMLeaveLoop);
}

struct NegativeScreen {
  const char* name;
  SInt16 width, height;
  Rect preview;  // a preview a person made (content), empty for the first layout
};

// Where the negative scan settings open, the first time and after a
// restart: on the screen below the menu bar, over no other window's title
// bar or controls; over the preview only its image, and that only where a
// person made the preview so large that no free place is left.
TEST_F(WindowsTest, TheNegativeScanSettingsCoverNoOtherWindowsControls) {
  for (const NegativeScreen& screen : {NegativeScreen{"1280x1024", 1280, 1024, {}},
                                       NegativeScreen{"1600x1000", 1600, 1000, {}},
                                       NegativeScreen{"1280x1024_large_preview", 1280, 1024, {60, 262, 1000, 1053}}}) {
    SCOPED_TRACE(screen.name);
    ASSERT_NO_FATAL_FAILURE(FreshStartOn(screen.width, screen.height));
    if (!EmptyRect(&screen.preview)) {
      gAIM.uipb.set16(kPlaceFlags, kPreviewValid);
      const Rect& p = screen.preview;
      for (const auto& [k, v] : {std::pair{0, p.left}, {1, p.top}, {2, p.right}, {3, p.bottom}})
        gAIM.uipb.setS16(kPreviewRect + 2 * k, v);
    }
    for (const char* run : {"first", "restarted"}) {
      SCOPED_TRACE(run);
      ASSERT_EQ(0, Up());
      Handle settings = nullptr;
      ASSERT_EQ(SJDBGetUISB(job_, nullptr, &settings), 1);
      gAIM.uipb.setS16(uipb::kMaterial, kMaterialNegative);
      ASSERT_EQ(NegScanSettingsFollowMaterial(settings, &gAIM.uipb), noErr);
      ASSERT_TRUE(IsWindowVisible(gNegScanSettingWindow->window()));
      const Rect n = Structure(gNegScanSettingWindow->window());
      Rect bar{};
      TBGetMenuBarRect(&bar);
      EXPECT_TRUE(n.left >= 0 && n.right <= screen.width && n.top >= bar.bottom && n.bottom <= screen.height)
          << "off the screen: " << n.left << "," << n.top << " to " << n.right << "," << n.bottom;
      const Rect content = Content(gPreviewWindow->window);
      Rect image{}, overlap{};
      ASSERT_TRUE(WMPWGetRect(&image, kPWPartImage, &content));
      for (WindowRef w : {gSettingWindow->window, gInfoWindow->window, gScanJobWindow->window,
                          gPreviewWindow->window}) {
        const Rect other = Structure(w);
        if (!SectRect(&n, &other, &overlap)) continue;
        EXPECT_TRUE(w == gPreviewWindow->window && !EmptyRect(&screen.preview))
            << "over the window at " << other.left << "," << other.top << " with room left beside it";
        Rect inside{};
        UnionRect(&overlap, &image, &inside);
        EXPECT_TRUE(EqualRect(&inside, &image)) << n.left << "," << n.top << " to " << n.right << "," << n.bottom
                                                << " beyond the image of the window at " << other.left << ","
                                                << other.top;
      }
      Save((std::string("wm_negative_settings_") + screen.name + "_" + run).c_str());
      delete gNegScanSettingWindow;
      gNegScanSettingWindow = nullptr;
      WM_UnSetupUI();
    }
  }
}

// Where the first layout leaves the negative scan settings no free place
// (as on a 1280 x 1024 desktop, the window manager's frames counted), the
// preview holds the whole blank page for paper all the same; when film is
// chosen it gives the negative scan settings the rows at its bottom that
// the film holder does not need, and they open over no window.
TEST_F(WindowsTest, ThePreviewMakesRoomForTheNegativeScanSettingsKeepingTheFilmWhole) {
  ASSERT_NO_FATAL_FAILURE(FreshStartOn(1264, 1024));
  const ScannerBed bed;
  ASSERT_EQ(0, Up());
  WindowRef preview = gPreviewWindow->window;
  const auto imageHeight = [&] {
    const Rect content = Content(preview);
    Rect image{};
    EXPECT_TRUE(WMPWGetRect(&image, kPWPartImage, &content));
    return image.bottom - image.top;
  };
  EXPECT_GE(imageHeight(), ScannerBed::kPageHeight) << "the blank page does not fit the preview's height";
  const Rect before = Content(preview);

  Handle settings = nullptr;
  ASSERT_EQ(SJDBGetUISB(job_, nullptr, &settings), 1);
  gAIM.uipb.setS16(uipb::kMaterial, kMaterialNegative);
  ASSERT_EQ(NegScanSettingsFollowMaterial(settings, &gAIM.uipb), noErr);
  TBUITestRunQueuedEvents();
  const Rect n = Structure(gNegScanSettingWindow->window());
  for (WindowRef w : {gSettingWindow->window, gInfoWindow->window, gScanJobWindow->window, preview}) {
    const Rect other = Structure(w);
    Rect overlap{};
    EXPECT_FALSE(SectRect(&n, &other, &overlap))
        << n.left << "," << n.top << " to " << n.right << "," << n.bottom << " over the window at " << other.left
        << "," << other.top;
  }
  const Rect after = Content(preview);
  EXPECT_LT(after.bottom, before.bottom) << "no free place was left: the test's screen shows nothing";
  EXPECT_EQ(after.top, before.top);
  EXPECT_EQ(after.right - after.left, before.right - before.left);
  EXPECT_GE(imageHeight(), ScannerBed::kFilmPageHeight) << "the film does not fit the preview";
  Save("wm_negative_settings_preview_made_room");
  delete gNegScanSettingWindow;
  gNegScanSettingWindow = nullptr;
}

TEST_F(WindowsTest, ThePreviewEngineTalksToTheWindowsOnlyWhileTheyAreUp) {
  RecordCommands();
  ASSERT_EQ(0, Up());
  const PreviewHooks& hooks = GetPreviewHooks();
  hooks.PWCall(CIM_SetProgressBar, 0, 7, 0);
  hooks.CIMEvent(CIM_SelectionChanged, kCIMPreview, 0, 0);
  EXPECT_EQ(Log(), (Lines{"PW 145 7 0", "PW 112 0 0", "SJW 112 0 0", "SW 112 0 0"}));
  gPreviewWindow->busy = 1;
  EXPECT_EQ(hooks.WMPWIsBusy(), 1);
  SelectReferencedWindow(gPreviewWindow->window);
  EXPECT_TRUE(hooks.T3WM_AreMainWindowsActive());
  WM_UnSetupUI();
  Log().clear();
  GetPreviewHooks().PWCall(CIM_SetProgressBar, 0, 7, 0);
  GetPreviewHooks().CIMEvent(CIM_SelectionChanged, kCIMPreview, 0, 0);
  EXPECT_TRUE(Log().empty()) << "headless after the tear-down";
  EXPECT_EQ(GetPreviewHooks().WMPWIsBusy(), 0);
}

TEST_F(WindowsTest, TheQuitCommandEndsTheLoop) {
  ASSERT_EQ(0, Up());
  TBUITestChooseCommand(kHICommandQuit);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(gDone, kWMLeaveLoop);
}

TEST_F(WindowsTest, LettersInThePreviewChooseToolsAndButtons) {
  auto& b = GetWindowBodies();
  b.HandlePWToolClick = [](SInt16 tool) { Note("tool " + std::to_string(tool)); };
  b.HandleScanButtonClick = [] { Note("scan"); };
  b.HandlePrescanClick = [] { Note("prescan"); };
  b.HandleOverviewClick = [](SInt16) { Note("overview"); };
  b.MoveResizeFrameByKeys = [](EventModifiers, SInt16 key) { Note("arrow " + std::to_string(key >> 8)); };
  ASSERT_EQ(0, Up());
  SelectReferencedWindow(gPreviewWindow->window);
  TBUITestTypeText("mzS");  // the capital comes with Shift held: nothing
  TBUITestPressKey(TBUITestKeyCodeOf('s'), 's');
  TBUITestPressKey(TBUITestKeyCodeOf('o'), 'o');
  TBUITestPressKey(TBUITestKeyCodeOf('p'), 'p', cmdKey);  // with Command: nothing
  TBUITestPressKey(kVK_LeftArrow, 0x1C);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(Log(), (Lines{"tool 139", "tool 140", "scan", "overview", "arrow 123"}));
  EXPECT_EQ(gDone, 0);
}

// The scan-job window floats: keys go to the front document window, yet a
// job name being edited in the scan-job list takes them first.
TEST_F(WindowsTest, AJobNameEditedInTheScanJobListTakesTheKeysFromTheWindowInFront) {
  InstallScanJobWindowBodies();
  GetWindowBodies().HandlePWToolClick = [](SInt16 tool) { Note("tool " + std::to_string(tool)); };
  ShowAll();
  ASSERT_EQ(0, Up());
  SelectReferencedWindow(gPreviewWindow->window);
  Rect cell{};
  TBGetDataBrowserCellRect(gSJQWDataBrowser, 1, kSJWNameColumn, &cell);
  TBUITestClick(gScanJobWindow->window, Centre(cell));  // the current job's row is selected
  TBUITestRunQueuedEvents();
  TBUITestAdvanceTicks(GetDblTime() + 1);
  TBUITestRunQueuedEvents();
  TBUITestTypeText("mz");
  TBUITestRunQueuedEvents();
  Save("wm_scan_job_name_editing");
  // A press on the menu bar leaves the edit open, for the Edit menu's
  // commands to act on it.
  SInt16 bar = 0;
  GetThemeMenuBarHeight(&bar);
  TBUITestClickGlobal(Point{SInt16(bar / 2), 60});
  TBUITestRunQueuedEvents();
  DataBrowserItemID editing = kDataBrowserNoItem;
  GetDataBrowserEditItem(gSJQWDataBrowser, &editing, nullptr);
  EXPECT_NE(editing, kDataBrowserNoItem) << "the menu bar's press ended the edit";
  TBUITestPressKey(kVK_Return, '\r');
  TBUITestRunQueuedEvents();
  EXPECT_TRUE(Log().empty()) << "the letters chose no preview tool";
  Str255 name{};
  SJDBGetUISB(job_, name, nullptr);
  EXPECT_EQ(testsupport::FromPStr(name), "mz.rsj");
  // Without an edit the letters are the preview's again.
  TBUITestTypeText("m");
  TBUITestRunQueuedEvents();
  EXPECT_EQ(Log(), Lines{"tool 139"});
}

// Ctrl+A selects every job once a row of the scan-job list was clicked,
// even with a settings field focused behind it; after a click in another
// window the keys are that window's again and the list keeps its selection.
TEST_F(WindowsTest, CtrlASelectsEveryJobOnceTheScanJobListWasClicked) {
  AddJob("Second.rsj");
  AddJob("Third.rsj");
  InstallScanJobWindowBodies();
  ShowAll();
  ASSERT_EQ(0, Up());
  SelectReferencedWindow(gSettingWindow->window);
  Rect cell{};
  TBGetDataBrowserCellRect(gSJQWDataBrowser, 2, kSJWNameColumn, &cell);
  TBUITestClick(gScanJobWindow->window, Centre(cell));
  TBUITestRunQueuedEvents();
  ASSERT_EQ(1, SJDB_SelectedJobNum()) << "the row clicked is the selection";
  TBUITestTypeText("a", cmdKey);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(3, SJDB_SelectedJobNum()) << "Ctrl+A in the list";
  Save("wm_scan_jobs_all_selected");

  TBUITestAdvanceTicks(GetDblTime() + 1);
  TBUITestClick(gScanJobWindow->window, Centre(cell));
  TBUITestRunQueuedEvents();
  ASSERT_EQ(1, SJDB_SelectedJobNum());
  TBUITestClick(gPreviewWindow->window, ContentCentre(gPreviewWindow->window));
  TBUITestRunQueuedEvents();
  TBUITestTypeText("a", cmdKey);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(1, SJDB_SelectedJobNum()) << "Ctrl+A typed to the preview";
}

// Jobs of different frame sizes selected together in the scan-job list
// show empty size fields in Settings (their output heights differ too,
// their output widths not); a width typed there reaches both jobs.
TEST_F(WindowsTest, JobsOfDifferentSizesSelectedTogetherShowEmptySizeFields) {
  constexpr SInt32 kInch = 144000;
  InitLetterScanBed();
  struct Bed {
    ~Bed() {
      WM_UnSetupUI();
      TermLetterScanBed();
    }
  } bed;
  const SJDBJobID other = AddJob("Second.rsj");
  const auto settings = [](SJDBJobID job) {
    Handle h = nullptr;
    SJDBGetUISB(job, nullptr, &h);
    return reinterpret_cast<UISB*>(*h);
  };
  const struct {
    SJDBJobID job;
    SInt32 width, height;
  } frames[] = {{job_, 2 * kInch, 3 * kInch / 2}, {other, 2 * kInch, kInch}};
  for (const auto& f : frames) {
    UISB* s = settings(f.job);
    s->setRect(uisb::kScanFrame, LONGRECT{0, 0, f.width, f.height});
    s->setS32(uisb::kOutputWidth, f.width);
    s->setS32(uisb::kOutputHeight, f.height);
  }
  SJDBSetCur(job_);
  InstallSettingWindowBodies();
  InstallSettingsMenuBodies();
  InstallContextBodies();
  InstallScanJobWindowBodies();
  ShowAll();
  ASSERT_EQ(0, Up());
  const auto text = [](ControlRef field) {
    char t[64];
    const SInt16 n = WMSWGetControlEditText(field, t, 63);
    return std::string(t, std::size_t(std::clamp<SInt16>(n, 0, 63)));
  };
  const SettingWindowRecord& w = *gSettingWindow;
  ASSERT_EQ(text(w.frameHeightEdit), "1.500") << "one job: its own height";
  Rect cell{};
  TBGetDataBrowserCellRect(gSJQWDataBrowser, 1, kSJWNameColumn, &cell);
  TBUITestClick(gScanJobWindow->window, Centre(cell));
  TBUITestRunQueuedEvents();
  TBUITestTypeText("a", cmdKey);
  TBUITestRunQueuedEvents();
  ASSERT_EQ(2, SJDB_SelectedJobNum());
  TBUITestRunQueuedEvents();  // the windows' updates
  const struct {
    const char* name;
    ControlRef field;
    const char* shown;
  } fields[] = {{"width", w.frameWidthEdit, "2.000"},
                {"height", w.frameHeightEdit, ""},
                {"output width", w.outputWidthEdit, "2.000"},
                {"output height", w.outputHeightEdit, ""}};
  for (const auto& f : fields) EXPECT_EQ(text(f.field), f.shown) << f.name;
  Save("wm_several_jobs_sizes_differ");
  // A height typed in the emptied field reaches both jobs at Return.
  Rect r{};
  GetControlBounds(w.frameHeightEdit, &r);
  TBUITestClick(w.window, Point{SInt16((r.top + r.bottom) / 2), SInt16(r.right - 4)});
  TBUITestRunQueuedEvents();
  TBUITestTypeText("1.25\r");
  TBUITestRunQueuedEvents();
  for (const auto& f : frames) {
    const LONGRECT frame = settings(f.job)->rect(uisb::kScanFrame);
    EXPECT_EQ(frame.bottom - frame.top, 5 * kInch / 4) << (f.job == job_ ? "the current job" : "the other job");
  }
  EXPECT_EQ(text(w.frameHeightEdit), "1.250");
}

// As on the desktop, a click on a window not in front brings it forward and
// acts at once.
TEST_F(WindowsTest, ClicksReachTheWindowUnderThemAndTheFirstActivatesAndActs) {
  auto& b = GetWindowBodies();
  b.HandlePreviewWindowClick = [](EventRecord*, Point p) {
    Note("preview " + std::to_string(p.h) + "," + std::to_string(p.v));
  };
  b.HandleSettingsWindowClick = [](EventRecord*, Point) { Note("settings"); };
  ASSERT_EQ(0, Up());
  SelectReferencedWindow(gSettingWindow->window);
  const Point centre = ContentCentre(gPreviewWindow->window);
  const std::string atCentre = "preview " + std::to_string(centre.h) + "," + std::to_string(centre.v);
  TBUITestClick(gPreviewWindow->window, centre);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(Log(), Lines{atCentre}) << "the first click activates the preview and acts";
  EXPECT_TRUE(IsWindowHilited(gPreviewWindow->window));
  Save("wm_preview_active");
  TBUITestClick(gPreviewWindow->window, centre);
  TBUITestClick(gSettingWindow->window, Point{20, 20});
  TBUITestRunQueuedEvents();
  EXPECT_EQ(Log(), (Lines{atCentre, atCentre, "settings"}));
  EXPECT_TRUE(IsWindowHilited(gSettingWindow->window));
}

// The preview's zoom box fits the window to its image; the other windows'
// boxes do nothing of the kind.
TEST_F(WindowsTest, ThePreviewsZoomBoxFitsTheWindowToItsImage) {
  GetMenuOwners().DoResizeToFit = [](SInt16 how) { Note("fit " + std::to_string(how)); };
  ASSERT_EQ(0, Up());
  SelectReferencedWindow(gPreviewWindow->window);
  Rect box{};
  ASSERT_EQ(noErr, GetWindowBounds(gPreviewWindow->window, kWindowZoomBoxRgn, &box));
  ASSERT_FALSE(EmptyRect(&box)) << "the preview window has a zoom box";
  TBUITestClickGlobal(Centre(box));
  TBUITestRunQueuedEvents();
  EXPECT_EQ(Log(), Lines{"fit 0"});
}

// The preview's grow box dragged far up and left leaves the window at its
// smallest size, which still holds its whole tool bar: every control of the
// tool row lies inside the window, as far from its right edge as the first
// lies from its left.
TEST_F(WindowsTest, ThePreviewAtItsSmallestShowsItsWholeToolBar) {
  ASSERT_EQ(0, Up());
  SelectReferencedWindow(gPreviewWindow->window);
  Rect grow{};
  ASSERT_EQ(noErr, GetWindowBounds(gPreviewWindow->window, kWindowGrowRgn, &grow));
  ASSERT_FALSE(EmptyRect(&grow)) << "the preview window has a grow box";
  const Rect before = Content(gPreviewWindow->window);
  TBUITestDragGlobal(Centre(grow), Point{SInt16(before.top + 10), SInt16(before.left + 10)});
  TBUITestRunQueuedEvents();
  Rect port{}, row{};
  GetWindowPortBounds(gPreviewWindow->window, &port);
  ASSERT_LT(port.right - port.left, before.right - before.left) << "the window was made smaller";
  WMPWGetRect(&row, kPWPartToolRow);
  SInt16 left = port.right, right = port.left;
  // The controls met along the middle of the tool row.
  const SInt16 middle = SInt16((row.top + row.bottom) / 2);
  for (SInt16 h = port.left; h < port.right; ++h) {
    ControlRef c = nullptr;
    if (FindControl(Point{middle, h}, gPreviewWindow->window, &c) == kControlNoPart || !c) continue;
    Rect r{};
    GetControlBounds(c, &r);
    left = std::min(left, r.left);
    right = std::max(right, r.right);
  }
  ASSERT_LT(left, right) << "the tool row has controls";
  EXPECT_LE(right, port.right - left) << "the tool bar ends inside the window, its margin kept";
  EXPECT_EQ(noErr, TBUITestSaveWindowPNG(gPreviewWindow->window, TBUITestPicturePath("wm_preview_smallest").c_str()));
}

TEST_F(WindowsTest, ClosingTheInformationWindowHidesItAndKeepsItsPlace) {
  ShowAll();
  ASSERT_EQ(0, Up());
  Rect box{};
  ASSERT_EQ(noErr, GetWindowBounds(gInfoWindow->window, kWindowCloseBoxRgn, &box));
  const Rect content = Content(gInfoWindow->window);
  TBUITestClickGlobal(Centre(box));
  TBUITestRunQueuedEvents();
  EXPECT_FALSE(IsWindowVisible(gInfoWindow->window));
  EXPECT_EQ(gAIM.uipb.s16(kInfoShown), 0);
  EXPECT_TRUE(gAIM.uipb.u16(kPlaceFlags) & 0x100);
  EXPECT_EQ(gAIM.uipb.s16(kInfoPos), content.left);
  EXPECT_EQ(gAIM.uipb.s16(kInfoPos + 2), content.top);
  Save("wm_information_closed");
}

TEST_F(WindowsTest, IdleWorkRunsOnTheTimer) {
  // The cursor shape asks for the preview image's place on every tick the
  // mouse rests over the preview (the link the window's set-up installed,
  // watched from then on).
  ASSERT_EQ(0, Up());
  GetWindowLinks().GetSrcDestRect = [](Rect*) { Note("cursor"); };
  SelectReferencedWindow(gPreviewWindow->window);
  TBUITestMouseHoverGlobal(TBUITestLocalToGlobal(gPreviewWindow->window, ContentCentre(gPreviewWindow->window)));
  TBUITestRunQueuedEvents();
  Log().clear();
  TBUITestAdvanceSeconds(0.9);
  TBUITestRunQueuedEvents();
  EXPECT_TRUE(Log().empty()) << "the first tick comes a second after set-up";
  TBUITestAdvanceSeconds(0.11);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(Log(), Lines{"cursor"});
  for (int i = 0; i < 4; ++i) {
    TBUITestAdvanceSeconds(0.05);
    TBUITestRunQueuedEvents();
  }
  EXPECT_EQ(Log().size(), 5u) << "then twenty times a second";
}

// A press on the close box the desktop draws on a window: the window
// manager sends the window its close event.
void PressDesktopCloseBox(WindowRef window) {
  EventRef close = nullptr;
  CreateEvent(nullptr, kEventClassWindow, kEventWindowClose, 0, kEventAttributeNone, &close);
  SetEventParameter(close, kEventParamDirectObject, typeWindowRef, sizeof window, &window);
  PostEventToQueue(GetMainEventQueue(), close, kEventPriorityStandard);
  ReleaseEvent(close);
}

// The desktop's close box of the Preview while a dialog of the windows
// waits for an answer (New Scan Job, from Scan Jobs' Add): the windows
// end at once, the dialog closed as its close box would close it (no job
// added), not once the person has answered it.
TEST_F(WindowsTest, ACloseBoxEndsTheWindowsWithADialogOpen) {
  InstallScanJobWindowBodies();
  ShowAll();
  ASSERT_EQ(0, Up());
  const SInt32 jobs = SJDBGetTotal();
  bool opened = false, stayed = false;
  TBUITestWhenIdle([&] {
    opened = TBAppModalWindow() != nullptr;
    Save("wm_new_job_as_the_windows_close");
    PressDesktopCloseBox(gPreviewWindow->window);
    // Answered by hand when it waited on.
    TBUITestAfter(1, [&] {
      stayed = TBAppModalWindow() != nullptr;
      if (stayed) TBUITestPressKey(kVK_Escape, 0x1B);
    });
  });
  Rect add{};
  GetControlBounds(gScanJobWindow->addButton, &add);
  TBUITestClick(gScanJobWindow->window, Centre(add));
  TBUITestRunQueuedEvents();
  EXPECT_TRUE(opened) << "New Scan Job did not open";
  EXPECT_FALSE(stayed) << "the dialog waited for an answer after the close box";
  EXPECT_TRUE(gDone & kWMLeaveLoop) << "the windows did not end";
  EXPECT_EQ(jobs, SJDBGetTotal()) << "a job was added";
}

// The Preview's close box while a preview runs asks first. OK stops the
// run and ends the windows once it has ended, also when it ended while the
// question was up (a busy wait that ran out, a preview that finished under
// it); Cancel keeps the windows, and a run still going goes on.
TEST_F(WindowsTest, OKToTheCloseQuestionEndsTheWindowsWhetherOrNotThePreviewStillRuns) {
  const struct {
    const char* picture;
    bool endsUnderTheQuestion;
    DialogItemIndex button;  // 1 OK, 2 Cancel
    bool windowsEnd;
  } cases[] = {
      {"wm_close_question_ok", false, 1, true},
      {"wm_close_question_ok_preview_ended", true, 1, true},
      {"wm_close_question_cancel", false, 2, false},
      {"wm_close_question_cancel_preview_ended", true, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    ASSERT_EQ(0, Up());
    ProgBarFaceless run;
    WMPWSetProgBar(&run);
    std::string heading, question;
    TBUITestWhenIdle([&] {
      DialogRef alert = dialogtest::ModalDialogUp();
      ASSERT_NE(nullptr, alert);
      heading = dialogtest::ItemText(alert, 4);
      question = dialogtest::ItemText(alert, 7);
      Save(c.picture);
      if (c.endsUnderTheQuestion) WMPWSetProgBar(nullptr);
      dialogtest::ClickItem(alert, c.button);
    });
    PressDesktopCloseBox(gPreviewWindow->window);
    TBUITestRunQueuedEvents();
    EXPECT_EQ("A preview is running.", heading);
    EXPECT_EQ("Stop it and close the scanner windows?", question);
    EXPECT_EQ(nullptr, TBAppModalWindow()) << "the question stayed up";
    const bool stillRuns = !c.endsUnderTheQuestion;
    EXPECT_EQ(stillRuns && c.windowsEnd, run.testAbort(0) == 1) << "the run stopped as answered";
    // A run told to stop ends the windows once it has ended.
    if (stillRuns) {
      EXPECT_FALSE(gDone & kWMLeaveLoop) << "the windows ended before the run";
      WMPWSetProgBar(nullptr);
      TBUITestAdvanceSeconds(1.1);  // the idle work's first turn
      TBUITestRunQueuedEvents();
    }
    EXPECT_EQ(c.windowsEnd, (gDone & kWMLeaveLoop) != 0);
    WMPWSetProgBar(nullptr);
    WM_UnSetupUI();
    gDone = 0;
  }
}

// The preview said busy with no run left to end it: the end of the windows
// waits for it three minutes at most, then says what it gave up on and
// goes on (it waited for good).
TEST_F(WindowsTest, TheEndOfThePreviewsRunsIsWaitedForThreeMinutesAtMost) {
  ASSERT_EQ(0, Up());
  gPreviewWindow->busy = 2;
  const UInt32 start = TickCount();
  testing::internal::CaptureStderr();
  WM_EndPreviewRuns();
  const std::string said = testing::internal::GetCapturedStderr();
  gPreviewWindow->busy = 0;
  TBResumeDeviceWaits();
  EXPECT_EQ(said,
            "Preview: the preview's run had not ended 3 minutes after it was stopped: the windows close without "
            "waiting for it any longer\n");
  EXPECT_GT(TickCount() - start, 3u * 60 * 60);
}

TEST_F(WindowsTest, AnArmedTestScanFiresOnceOnTheFirstIdleTickPastItsDelay) {
  // The delay counts from the set-up's start. Here the set-up itself waits
  // twenty seconds for a scanner to be ready (the fixture has none), past
  // the delay, so the idle timer's first tick, a second later, fires it.
  gTestScanMode = 1;
  const UInt32 setUp = TickCount();
  ASSERT_EQ(0, Up());
  ASSERT_GT(TickCount() - setUp, 300u);
  EXPECT_EQ(gDone, 0);
  TBUITestAdvanceTicks(61);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(gDone, kWMLeaveLoop | kWMScanJobs);
  EXPECT_EQ(gTestScanMode, 0u) << "disarmed";
  WM_UnSetupUI();
  ASSERT_EQ(0, Up());
  TBUITestAdvanceTicks(400);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(gDone, 0) << "the next set-up does not scan again";
}

}  // namespace
}  // namespace wmtest

namespace wmtest {
namespace {

class IdleFieldTest : public WindowsTest {
 protected:
  IdleFieldTest() {
    gSWIdleStart = 0;
    auto& b = GetWindowBodies();
    b.UpdateSettingValue = [](long a, long b2, long c, long d) {
      Note("value " + std::to_string(a) + " " + std::to_string(b2) + " " + std::to_string(UInt32(c)) + " " +
           std::to_string(d));
    };
  }
  // Six stand-ins for the numeric edit fields: the window manager only
  // compares them with the focused field.
  ControlRef Field(int i) { return reinterpret_cast<ControlRef>(&fields_[i]); }
  void Fields() {
    for (int i = 0; i < 6; ++i) gSettingWindow->*kSWEditFields[i] = Field(i);
  }
  char fields_[6] = {};
};

TEST_F(IdleFieldTest, ATypedValueLeftInAFieldIsTakenOverAfterTheIdlePause) {
  ASSERT_EQ(0, Up());
  Fields();
  gSettingWindow->focusTextControl = Field(2);
  SelectReferencedWindow(gSettingWindow->window);
  gSWIdleStart = SInt32(TickCount());
  TBUITestAdvanceTicks(17000);
  TBUITestRunQueuedEvents();
  EXPECT_TRUE(Log().empty());
  TBUITestAdvanceTicks(1100);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(Log(), Lines{"value 0 0 2147483712 0"}) << "the third field's flag 0x40";
  TBUITestAdvanceSeconds(0.2);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(Log().size(), 1u) << "taken over once, not on every tick after";
}

TEST_F(IdleFieldTest, AFocusOnNoNumericFieldIsPutRightNotTakenOver) {
  ASSERT_EQ(0, Up());
  Fields();
  gSettingWindow->focusTextControl = reinterpret_cast<ControlRef>(&fields_[5] + 1);
  SelectReferencedWindow(gSettingWindow->window);
  gSWIdleStart = SInt32(TickCount());
  TBUITestAdvanceTicks(18100);
  TBUITestRunQueuedEvents();
  EXPECT_TRUE(Log().empty());
  EXPECT_EQ(gSettingWindow->focusTextControl, Field(0));
  EXPECT_EQ(gSWIdleStart, 0);
}

// Each main window's record is its family's own: the bus and the other
// families read it only through the links the window manager installs,
// which answer nothing while a record is missing.
TEST(FamilyRecords, ReachedThroughTheLinks) {
  const auto control = [](std::uintptr_t n) { return reinterpret_cast<ControlRef>(n); };
  const auto window = [](std::uintptr_t n) { return reinterpret_cast<WindowRef>(n); };
  ResetWindowLinks();
  const WindowLinks& links = GetWindowLinks();
  const FamilyLinks& family = GetFamilyLinks();
  const SInt16 targets[] = {kCIMPreview, kCIMSettings, kCIMScanJob, kCIMInfo};
  ASSERT_TRUE(links.MainWindow && family.PreviewTagWindowList);

  const auto saved = std::make_tuple(gPreviewWindow, gSettingWindow, gScanJobWindow, gInfoWindow);
  gPreviewWindow = nullptr;
  gSettingWindow = nullptr;
  gScanJobWindow = nullptr;
  gInfoWindow = nullptr;
  for (SInt16 target : targets) EXPECT_EQ(links.MainWindow(target), nullptr) << target;
  EXPECT_EQ(links.PreviewBusy(), 0);
  EXPECT_EQ(links.PreviewViewMode(), 0);
  EXPECT_EQ(links.PreviewToolButton(139), nullptr);
  EXPECT_EQ(links.ProportionLockButton(), nullptr);
  family.SetPreviewTagWindowList(7);
  EXPECT_EQ(family.PreviewTagWindowList(), 0);
  EXPECT_EQ(family.PreviewBufferRef(), 0);
  family.SetDustRemovalControls(kDustNoInfrared);  // no settings window: nothing to grey

  PreviewWindowRecord preview{};
  SettingWindowRecord settings{};
  ScanJobWindowRecord jobs{};
  InfoWindowRecord info{};
  preview.window = window(0x10);
  settings.window = window(0x20);
  jobs.window = window(0x40);
  info.window = window(0x80);
  preview.busy = 2;
  preview.viewMode = 1;
  preview.bufferRef = 1234;
  preview.autoFocusButton = control(0x134);
  preview.marqueeButton = control(0x139);
  preview.zoomButton = control(0x140);
  preview.moveButton = control(0x141);
  preview.dropperButton = control(0x142);
  settings.proportionLockButton = control(0x200);
  settings.diceMenu = control(0x300);
  settings.diceOffered = true;
  gPreviewWindow = &preview;
  gSettingWindow = &settings;
  gScanJobWindow = &jobs;
  gInfoWindow = &info;

  const WindowRef windows[] = {preview.window, settings.window, jobs.window, info.window};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(links.MainWindow(targets[i]), windows[i]) << targets[i];
  EXPECT_EQ(links.MainWindow(kCIMToolDialog), nullptr);
  EXPECT_EQ(links.PreviewBusy(), 2);
  EXPECT_EQ(links.PreviewViewMode(), 1);
  const struct {
    SInt16 tool;
    ControlRef button;
  } tools[] = {{134, preview.autoFocusButton}, {139, preview.marqueeButton}, {140, preview.zoomButton},
               {141, preview.moveButton},      {142, preview.dropperButton}, {143, nullptr}};
  for (const auto& t : tools) EXPECT_EQ(links.PreviewToolButton(t.tool), t.button) << t.tool;
  EXPECT_EQ(links.ProportionLockButton(), settings.proportionLockButton);
  family.SetPreviewTagWindowList(77);
  EXPECT_EQ(preview.tagWindowList, 77);
  EXPECT_EQ(family.PreviewTagWindowList(), 77);
  EXPECT_EQ(family.PreviewBufferRef(), 1234);
  EXPECT_EQ(family.SetDustRemovalControls, &SetDustRemovalControls);

  std::tie(gPreviewWindow, gSettingWindow, gScanJobWindow, gInfoWindow) = saved;
}
}  // namespace
}  // namespace wmtest

// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's scanner, material and ruler-unit menus with the four
// windows up over the simulated scanner, found through the scanner list as
// at a start: a person chooses from the window's menu bar and buttons.
#include "InputUtils.h"
#include "PreviewWindowRecord.h"
#include "SettingWindowRecord.h"
#include "WindowFixture.h"

#include <glimmerset/FilmHolderCheck.h>
#include <glimmerset/InterfaceManager.h>
#include <glimmerset/Managers.h>
#include <glimmerset/NegScanSettings.h>
#include <glimmerset/PreviewGeometry.h>
#include <glimmerset/PreviewManager.h>
#include <glimmerset/PreviewMaps.h>
#include <glimmerset/PreviewDisplay.h>
#include <glimmerset/PreviewWindow.h>
#include <glimmerset/UIRegistry.h>
#include <glimmerset/WindowHandlers.h>

#include <servicore/EngineCalls.h>
#include <servicore/MThread.h>
#include <servicore/ScannerList.h>
#include <servicore/UIPB.h>

#include <simscanner/SimScanner.h>

#include <testsupport/BuildTree.h>
#include <testsupport/ProfileFiles.h>

#include <toolbox/DeviceWaits.h>
#include <toolbox/Time.h>
#include <toolbox/USB.h>

#include <widgetry/WindowMenuBar.h>
#include <widgetry/YellowTags.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace menuchangestest {
namespace {

using namespace wmtest;

constexpr double kHandRest = 0.05;  // the hand's pause between movements
constexpr MenuID kScannerMenu = 16135, kMaterialMenu = 128, kImageTypeMenuID = 16131;

Point MiddleOfRect(const Rect& r) { return Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)}; }

std::string ScannerMenuText(MenuRef menu, MenuItemIndex item) {
  Str255 text{};
  GetMenuItemText(menu, item, text);
  return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

bool IsItemChecked(MenuRef menu, MenuItemIndex item) {
  CharParameter mark = 0;
  GetItemMark(menu, item, &mark);
  return mark != 0;
}

class MenuChangesTest : public WindowTest {
 protected:
  // The readiness waits poll the scanner on the test clock, which stands
  // still while they wait: the lamp is warm as soon as it is lit.
  MenuChangesTest() : MenuChangesTest("0", false) {}
  // A lamp of `warmUp` seconds, just switched on when `cold`.
  MenuChangesTest(const char* warmUp, bool cold) {
    testsupport::InstallProfiles(root_);
    setenv("SUITE_USB", "simulated", 1);
    setenv("SUITE_SIM_ORIGINAL", "chart", 1);
    setenv("SUITE_SIM_WARMUP", warmUp, 1);
    if (cold) setenv("SUITE_SIM_LAMP", "cold", 1);
    gPWZoomLevel = 1;  // the preview opens at full size, as at a start
    TBUSBSetBackend(nullptr);
    const std::string engines = root_.Join("Local/Library/Application Support/Korvessa/Support Bundles/Scanner_Drivers");
    std::filesystem::create_directories(engines);
    std::filesystem::copy(testsupport::BuildPath(ENGINE_BUNDLE), engines + "/EngineR26QT.se",
                          std::filesystem::copy_options::recursive);
    EXPECT_EQ(1, SEM2_Init(nullptr));
    SInt16 count = 0;
    EXPECT_EQ(1, SEM2_FindAllScanners(&count, 0));
    EXPECT_EQ(1, count);
    EXPECT_EQ(1, SEM2_SetCurrentScannerByIndex(0));
    AddJob("One");
  }
  ~MenuChangesTest() override {
    CIMHideFrameworkWindows();
    if (managers_) T3TermMgrs(&gAIM.uipb, nullptr);
    SEM2_UnSetScanner();
    SEM2_Term();
    TBUSBSetBackend(nullptr);
    unsetenv("SUITE_USB");
    unsetenv("SUITE_SIM_ORIGINAL");
    unsetenv("SUITE_SIM_WARMUP");
    unsetenv("SUITE_SIM_LAMP");
  }

  // The windows up, the preview in front with the focus.
  void ShowWindows() {
    // Every manager an interface run starts (colour management, films...).
    const SInt32 everything = 0xFF;
    ASSERT_EQ(1, T3InitMgrs(GetCurrentModelCode(), &gAIM.uipb, nullptr, &everything, nullptr));
    managers_ = true;
    ASSERT_EQ(0, CIMShowFrameworkWindows(0, &gAIM.uipb));
    ASSERT_NE(nullptr, gPreviewWindow);
    SelectReferencedWindow(gPreviewWindow->window);
    TBUITestRunQueuedEvents();
    gHaveFocus = 1;
  }
  WindowRef Preview() const { return gPreviewWindow->window; }
  bool managers_ = false;

  // Pressed on the title of the preview's menu bar, moved to the item and
  // let go there; with a picture name the open menu is saved first.
  void ChooseFromMenuBar(MenuID id, MenuItemIndex item, const char* picture = nullptr) {
    MenuRef menu = GetMenuHandle(id);
    ASSERT_NE(nullptr, menu);
    Rect title{};
    ASSERT_EQ(1, WMBMGetMenuTitleRect(gPreviewWindow->windowMenuBar, menu, &title));
    PressAndChoose(MiddleOfRect(title), menu, Point{SInt16(title.bottom + 4), SInt16(title.left + 1)}, 0, item,
                   picture);
  }
  // Pressed on a button with a menu, dragged to the item and let go there.
  void ChooseFromButton(ControlRef button, MenuItemIndex item, const char* picture = nullptr,
                        std::function<void()> whileOpen = {}) {
    ASSERT_NE(nullptr, button);
    MenuRef menu = nullptr;
    GetControlData(button, kControlMenuPart, kControlBevelButtonMenuHandleTag, sizeof menu, &menu, nullptr);
    ASSERT_NE(nullptr, menu);
    Rect b{};
    GetControlBounds(button, &b);
    PressAndChoose(MiddleOfRect(b), menu, Point{b.bottom, b.left}, 1, item, picture, std::move(whileOpen));
  }
  // Pressed at `press`, moved to the item of the menu that pops up at
  // `at` (both in the preview window) with `marked` checked, and let go
  // there; with a picture name the open menu is saved first, and
  // `whileOpen` looks at it before the release.
  void PressAndChoose(Point press, MenuRef menu, Point at, SInt16 marked, MenuItemIndex item, const char* picture,
                      std::function<void()> whileOpen = {}) {
    const Point below = TBUITestLocalToGlobal(Preview(), at);
    Rect row{};
    TBGetPopUpMenuItemRect(menu, below.v, below.h, marked, item, &row);
    ASSERT_FALSE(EmptyRect(&row));
    const Point onItem = MiddleOfRect(row);
    TBUITestMouseDownGlobal(TBUITestLocalToGlobal(Preview(), press));
    TBUITestAfter(kHandRest, [onItem] { TBUITestMouseMoveGlobal(onItem); });
    TBUITestAfter(kHandRest, [onItem, picture, whileOpen, this] {
      if (picture) SaveAround(picture);
      if (whileOpen) whileOpen();
      TBUITestMouseUpGlobal(onItem);
    });
    TBUITestRunQueuedEvents();
  }
  void SaveAround(const char* name) {
    Rect around{};
    GetWindowBounds(Preview(), kWindowStructureRgn, &around);
    around.bottom = SInt16(around.top + 320);
    around.right = SInt16(around.left + 760);
    EXPECT_EQ(noErr, TBUITestSaveScreenAreaPNG(&around, TBUITestPicturePath(name).c_str()));
  }
  void SaveScreen(const char* name) {
    EXPECT_EQ(noErr, TBUITestSaveScreenPNG(TBUITestPicturePath(name).c_str()));
  }
  static SInt16 Pref(std::size_t at) { return gAIM.uipb.s16(at); }
  // A click at the middle of one of the preview's controls.
  void ClickOn(ControlRef control) {
    ASSERT_NE(nullptr, control);
    Rect r{};
    GetControlBounds(control, &r);
    TBUITestClick(Preview(), MiddleOfRect(r));
    TBUITestRunQueuedEvents();
  }
  // At each wait until a modal dialog is up (for at most `turns` waits),
  // then `hand` plays the user on it.
  static void WhenDialogUp(std::function<void(DialogRef)> hand, int turns = 100) {
    TBUITestWhenIdle([hand, turns] {
      if (DialogRef d = GetDialogFromWindow(TBAppModalWindow()))
        hand(d);
      else if (turns > 1)
        WhenDialogUp(hand, turns - 1);
    });
  }
  // While the next command runs, the calibration reminder (when it comes
  // up) is answered with Later, as on the road.
  static void LaterWhenReminded() {
    WhenDialogUp([](DialogRef d) {
      DialogItemType type = 0;
      Handle h = nullptr;
      Rect r{};
      GetDialogItem(d, 5, &type, &h, &r);
      TBUITestClick(GetDialogWindow(d), MiddleOfRect(r));
    });
  }
  static void ForgetIdleActions() {
    while (TBUITestPendingIdleActions()) TBUITestRunIdleAction();
  }
  // Negative film chosen from the material button.
  void ChooseNegativeFilm(const char* picture = nullptr) {
    LaterWhenReminded();
    ChooseFromButton(gPreviewWindow->materialButton, 3, picture);
    ForgetIdleActions();
  }
  // A click on the preview's status line, which only brings it to the front.
  void ActivatePreview() {
    Rect status{};
    WMPWGetRect(&status, kPWPartStatus);
    TBUITestClick(Preview(), MiddleOfRect(status));
    TBUITestRunQueuedEvents();
  }
  // An overview through the preview's button, waited for to its end; with
  // focusLost the application goes to the background once it has started.
  void TakeOverview(bool focusLost = false) {
    ClickOn(gPreviewWindow->overviewButton);
    if (focusLost) gHaveFocus = 0;
    for (int i = 0; i < 200000 && (gPreviewWindow->busy || IsPreviewUpdateActive()); ++i) {
      TBUITestAdvanceTicks(1);
      MThreadYieldCPU();
    }
    ASSERT_EQ(0, gPreviewWindow->busy);
  }
  // The pixels of a window rectangle, row by row.
  std::vector<UInt32> Pixels(const Rect& r) {
    SetPortWindowPort(Preview());
    std::vector<UInt32> out;
    for (SInt16 v = r.top; v < r.bottom; ++v)
      for (SInt16 h = r.left; h < r.right; ++h) {
        RGBColor c{};
        GetCPixel(h, v, &c);
        out.push_back(UInt32(c.red >> 8) << 16 | UInt32(c.green >> 8) << 8 | UInt32(c.blue >> 8));
      }
    return out;
  }
};

// The preference items' command keys typed with the preview in front open
// their dialogs (each closed with its Cancel, item 2); the same letters
// without Shift, and Command-comma with it, open none. The open menu shows
// the keys.
TEST_F(MenuChangesTest, ThePreferenceItemsCommandKeysOpenTheirDialogs) {
  ShowWindows();
  ChooseFromMenuBar(16137, 2, "preview_preferences_menu_keys");  // a separator: nothing chosen
  EXPECT_EQ(nullptr, TBAppModalWindow());
  struct Case {
    char key;
    EventModifiers modifiers;
    const char* dialog;  // the title of the dialog that opens, "" for none
  } const cases[] = {
      {'m', cmdKey | shiftKey, "Color Management"},
      {'k', cmdKey | shiftKey, "White and Black Points"},
      {'o', cmdKey | shiftKey, "Overview Options"},
      {'p', cmdKey | shiftKey, "Prescan Options"},
      {',', cmdKey, "More Preferences"},
      {'m', cmdKey, ""},
      {'k', cmdKey, ""},
      {'o', cmdKey, ""},
      {'p', cmdKey, ""},
      {',', cmdKey | shiftKey, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.key) + ((c.modifiers & shiftKey) ? " with Shift" : ""));
    std::string opened;
    WhenDialogUp([&opened](DialogRef d) {
      Str255 title{};
      GetWTitle(GetDialogWindow(d), title);
      opened.assign(reinterpret_cast<const char*>(title + 1), title[0]);
      DialogItemType type = 0;
      Handle h = nullptr;
      Rect cancel{};
      GetDialogItem(d, 2, &type, &h, &cancel);
      TBUITestClick(GetDialogWindow(d), MiddleOfRect(cancel));
    });
    TBUITestPressKey(TBUITestKeyCodeOf(c.key), UInt8(c.key), c.modifiers);
    TBUITestRunQueuedEvents();
    ForgetIdleActions();
    EXPECT_EQ(opened, c.dialog);
    EXPECT_EQ(nullptr, TBAppModalWindow()) << "the dialog closed";
  }
}

TEST_F(MenuChangesTest, TheScannerMenuListsTheSimulatedScannerChecked) {
  ShowWindows();
  MenuRef menu = GetMenuHandle(kScannerMenu);
  ASSERT_NE(nullptr, menu);
  ASSERT_EQ(8, CountMenuItems(menu)) << "one scanner before the seven commands";
  const SEM2_SCANNER& entry = SEM2_GetScannerList()[0];
  EXPECT_EQ("USB: " + std::string(entry.name), ScannerMenuText(menu, 1));
  EXPECT_TRUE(IsMenuItemEnabled(menu, 1));
  EXPECT_TRUE(IsItemChecked(menu, 1));
  EXPECT_FALSE(IsItemChecked(menu, 2));
  // The scanner in use chosen again changes nothing and asks nothing.
  const size_t alerts = TBUITestCountEffects(kTBEffectAlert);
  ChooseFromMenuBar(kScannerMenu, 1, "preview_scanner_menu_open");
  EXPECT_EQ(0, SEM2_GetCurrentScannerIndex());
  EXPECT_TRUE(IsItemChecked(menu, 1));
  EXPECT_EQ(alerts, TBUITestCountEffects(kTBEffectAlert));
  EXPECT_EQ(8, CountMenuItems(menu));
}

// A second scanner whose engine is gone: listed, and when chosen the
// alert says it is not ready and the scanner in use stays.
TEST_F(MenuChangesTest, AScannerThatIsNotReadyIsRefusedWithTheAlert) {
  SEM2_SCANNER list[2] = {SEM2_GetScannerList()[0], SEM2_GetScannerList()[0]};
  std::strcpy(list[1].setID, "GoneEngine");
  std::strcpy(list[1].name, "Gone Scanner");
  semSetGlobalgScannerList(list, 2);
  ShowWindows();
  MenuRef menu = GetMenuHandle(kScannerMenu);
  ASSERT_EQ(9, CountMenuItems(menu));
  EXPECT_EQ("USB: Gone Scanner", ScannerMenuText(menu, 2));
  const size_t alerts = TBUITestCountEffects(kTBEffectAlert);
  TBUITestAnswerAlert(1);
  ChooseFromMenuBar(kScannerMenu, 2);
  EXPECT_EQ(alerts + 1, TBUITestCountEffects(kTBEffectAlert));
  EXPECT_EQ(0, SEM2_GetCurrentScannerIndex());
  EXPECT_TRUE(IsItemChecked(menu, 1));
  EXPECT_FALSE(IsItemChecked(menu, 2));
}

// Two scanners of one model, told apart by their firmware: the second
// chosen from the scanner menu is the device that opens, and the first
// chosen again opens the first.
TEST_F(MenuChangesTest, TheSecondOfTwoScannersOfOneModelIsChosenAndTheFirstAgain) {
  SEM2_UnSetScanner();
  const std::shared_ptr<simscanner::Simulator> sim = simscanner::Install();
  std::shared_ptr<simscanner::Scanner> scanners[2];
  const char* const revisions[2] = {"1.41", "1.60"};
  for (int i = 0; i < 2; ++i) {
    simscanner::Config config;
    config.revision = revisions[i];
    config.warmUpSeconds = 0;
    scanners[i] = sim->Attach(config);
  }
  SInt16 count = 0;
  ASSERT_EQ(noErr, SEM2_RebuildScannerList(kSearchAll, &count));
  ASSERT_EQ(2, count);
  ShowWindows();
  MenuRef menu = GetMenuHandle(kScannerMenu);
  ASSERT_EQ(9, CountMenuItems(menu)) << "two scanners before the seven commands";
  ASSERT_EQ(0, SEM2_GetCurrentScannerIndex());
  // The device of each item: the one whose firmware its entry lists.
  const SEM2_SCANNER* list = SEM2_GetScannerList();
  const int deviceOf[2] = {list[0].infoWord == 0x160 ? 1 : 0, list[1].infoWord == 0x160 ? 1 : 0};
  ASSERT_NE(deviceOf[0], deviceOf[1]);
  EXPECT_TRUE(scanners[deviceOf[0]]->IsOpen());
  const char* const pictures[2] = {"preview_scanner_menu_first_again", "preview_scanner_menu_second"};
  for (MenuItemIndex item : {2, 1}) {
    SCOPED_TRACE(item);
    ChooseFromMenuBar(kScannerMenu, item, pictures[item - 1]);
    ForgetIdleActions();
    EXPECT_EQ(item - 1, SEM2_GetCurrentScannerIndex());
    EXPECT_TRUE(IsItemChecked(menu, item));
    EXPECT_FALSE(IsItemChecked(menu, MenuItemIndex(3 - item)));
    EXPECT_TRUE(scanners[deviceOf[item - 1]]->IsOpen()) << "the chosen scanner's device";
    EXPECT_FALSE(scanners[deviceOf[2 - item]]->IsOpen());
  }
}

TEST_F(MenuChangesTest, TheMaterialMenuOffersWhatTheScannerReads) {
  ShowWindows();
  MenuRef menu = GetMenuHandle(kMaterialMenu);
  ASSERT_NE(nullptr, menu);
  const SInt16 offered = GetScannerAttached();
  for (MenuItemIndex item = 1; item <= 3; ++item)
    EXPECT_EQ(bool(offered & (1 << (item - 1))), IsMenuItemEnabled(menu, item)) << item;
  EXPECT_TRUE(IsItemChecked(menu, MenuItemIndex(Pref(uipb::kMaterial) + 1)));
}

// Negative film chosen from the material button: the parameter block, the
// menu, the button, the negative scan-settings window and the preview
// follow; reflective again hides that window.
TEST_F(MenuChangesTest, NegativeFilmFromTheMaterialButtonChangesTheMaterial) {
  ShowWindows();
  ASSERT_EQ(kMaterialReflective, Pref(uipb::kMaterial));
  gPWZoomLevel = 4;
  ChooseNegativeFilm("preview_material_menu_open");
  EXPECT_EQ(kMaterialNegative, Pref(uipb::kMaterial));
  EXPECT_TRUE(IsItemChecked(GetMenuHandle(kMaterialMenu), 3));
  EXPECT_FALSE(IsItemChecked(GetMenuHandle(kMaterialMenu), 1));
  SInt16 value = 0;
  GetControlData(gPreviewWindow->materialButton, kControlMenuPart, kControlBevelButtonMenuValueTag, sizeof value, &value,
                 nullptr);
  EXPECT_EQ(3, value);
  Str255 title{};
  GetControlTitle(gPreviewWindow->materialButton, title);
  EXPECT_EQ("Negative Film", std::string(reinterpret_cast<char*>(title + 1), title[0]));
  ASSERT_NE(nullptr, gNegScanSettingWindow);
  EXPECT_TRUE(IsWindowVisible(gNegScanSettingWindow->window()));
  EXPECT_EQ(1, gPWZoomLevel) << "an accepted change starts at full size";
  EXPECT_EQ(1, PRVM_IsPreviewUpdateEnable());
  SaveScreen("preview_windows_after_negative_film");
  ActivatePreview();

  LaterWhenReminded();
  ChooseFromButton(gPreviewWindow->materialButton, 1);
  ForgetIdleActions();
  EXPECT_EQ(kMaterialReflective, Pref(uipb::kMaterial));
  EXPECT_TRUE(IsItemChecked(GetMenuHandle(kMaterialMenu), 1));
  SaveScreen("preview_windows_after_reflective");
}

TEST_F(MenuChangesTest, TheRulerUnitChosenFromTheRulerButton) {
  ShowWindows();
  TakeOverview();
  Rect ruler{};
  WMPWGetRect(&ruler, kPWPartHorizontalRuler);
  struct {
    MenuItemIndex item;
    SInt16 unit;
  } const kCases[] = {{2, 1}, {6, -1}, {1, 0}, {3, 2}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.item);
    const std::vector<UInt32> before = Pixels(ruler);
    ChooseFromButton(gPreviewWindow->rulerPopup, c.item, c.item == 2 ? "preview_ruler_menu_open" : nullptr);
    EXPECT_EQ(c.unit, Pref(uipb::kRulerUnit));
    EXPECT_NE(before, Pixels(ruler)) << "the ruler is drawn in the new unit";
  }
  SaveAround("preview_ruler_in_millimetres");
}

// Preferences > Units and Rulers opens the ruler button's menu below the
// button, where it stays for a click: the item clicked sets the rulers'
// unit, and the button shows it.
TEST_F(MenuChangesTest, UnitsAndRulersOpensTheRulersUnitMenu) {
  ShowWindows();
  MenuRef preferences = GetMenuHandle(16137), units = nullptr;
  ASSERT_NE(nullptr, preferences);
  GetControlData(gPreviewWindow->rulerPopup, kControlMenuPart, kControlBevelButtonMenuHandleTag, sizeof units, &units,
                 nullptr);
  ASSERT_NE(nullptr, units);
  Rect title{}, button{}, row{}, unitRow{};
  ASSERT_EQ(1, WMBMGetMenuTitleRect(gPreviewWindow->windowMenuBar, preferences, &title));
  const Point under = TBUITestLocalToGlobal(Preview(), Point{SInt16(title.bottom + 4), SInt16(title.left + 1)});
  TBGetPopUpMenuItemRect(preferences, under.v, under.h, 0, 1, &row);
  GetControlBounds(gPreviewWindow->rulerPopup, &button);
  const Point below = TBUITestLocalToGlobal(Preview(), Point{button.bottom, button.left});
  constexpr MenuItemIndex kMillimetres = 3;
  TBGetPopUpMenuItemRect(units, below.v, below.h, 0, kMillimetres, &unitRow);
  ASSERT_FALSE(EmptyRect(&row));
  ASSERT_FALSE(EmptyRect(&unitRow));
  const Point onItem = MiddleOfRect(row), onUnit = MiddleOfRect(unitRow);
  TBUITestMouseDownGlobal(TBUITestLocalToGlobal(Preview(), MiddleOfRect(title)));
  TBUITestAfter(kHandRest, [onItem] { TBUITestMouseMoveGlobal(onItem); });
  TBUITestAfter(kHandRest, [onItem] { TBUITestMouseUpGlobal(onItem); });
  TBUITestAfter(kHandRest, [onUnit, this] {
    SaveAround("preview_units_and_rulers_open");
    TBUITestClickGlobal(onUnit);
  });
  TBUITestRunQueuedEvents();
  EXPECT_EQ(0u, TBUITestPendingIdleActions()) << "the units menu never opened";
  EXPECT_EQ(2, Pref(uipb::kRulerUnit));
  SInt16 value = 0;
  GetControlData(gPreviewWindow->rulerPopup, kControlMenuPart, kControlBevelButtonMenuValueTag, sizeof value, &value,
                 nullptr);
  EXPECT_EQ(kMillimetres, value);
  SaveAround("preview_units_and_rulers_chosen");
}

TEST_F(MenuChangesTest, TheRulerColourIsPickedAndTheButtonKeepsTheUnit) {
  ShowWindows();
  gAIM.uipb.setS16(uipb::kRulerUnit, 1);
  const RGBColor red{0xFFFF, 0, 0};
  TBUITestAnswerColorPicker(true, red);
  ChooseFromButton(gPreviewWindow->rulerPopup, 8);
  EXPECT_EQ(0xFFFF, gAIM.uipb.u16(uipb::kRulerButtons));
  EXPECT_EQ(0, gAIM.uipb.u16(uipb::kRulerButtons + 2));
  EXPECT_EQ(0, gAIM.uipb.u16(uipb::kRulerButtons + 4));
  SInt16 value = 0;
  GetControlData(gPreviewWindow->rulerPopup, kControlMenuPart, kControlBevelButtonMenuValueTag, sizeof value, &value,
                 nullptr);
  EXPECT_EQ(2, value) << "the unit's item, not the colour command";
  EXPECT_EQ(1, Pref(uipb::kRulerUnit));
}

// The pixels of one item's row of the open menu (the overlay window in
// front) that are of the colour, to 8 bits a channel.
int PixelsOfColourInMenuRow(MenuItemIndex item, const RGBColor& colour) {
  WindowRef open = GetWindowList();
  WindowClass kind = 0;
  for (; open; open = GetNextWindow(open))
    if (GetWindowClass(open, &kind) == noErr && kind == kOverlayWindowClass) break;
  if (!open) return -1;
  CGrafPtr saved;
  GetPort(&saved);
  SetPortWindowPort(open);
  Rect bounds{};
  GetWindowBounds(open, kWindowContentRgn, &bounds);
  int count = 0;
  const SInt16 top = SInt16((item - 1) * kTBMenuItemHeight);
  for (SInt16 v = top; v < top + kTBMenuItemHeight; ++v)
    for (SInt16 h = 0; h < bounds.right - bounds.left; ++h) {
      RGBColor c{};
      GetCPixel(h, v, &c);
      if (c.red >> 8 == colour.red >> 8 && c.green >> 8 == colour.green >> 8 && c.blue >> 8 == colour.blue >> 8)
        ++count;
    }
  SetPort(saved);
  return count;
}

// The ruler menu shows the pen colour beside "Ruler Colour…" and the
// background beside "Ruler Background…", as stored when it opens, and a
// colour picked through either item shows at the next opening.
TEST_F(MenuChangesTest, TheRulerMenuShowsTheRulerColoursBesideTheirItems) {
  ShowWindows();
  const RGBColor green{0, 0x8080, 0}, yellow{0xFFFF, 0xC0C0, 0}, red{0xFFFF, 0, 0}, blue{0, 0, 0xFFFF};
  const auto store = [](std::size_t at, const RGBColor& c) {
    gAIM.uipb.set16(at, c.red);
    gAIM.uipb.set16(at + 2, c.green);
    gAIM.uipb.set16(at + 4, c.blue);
  };
  store(uipb::kRulerButtons, green);
  store(uipb::kRulerButtons + 6, yellow);
  // The swatch's inside: 14 x 10 pixels within its frame.
  constexpr int kSwatch = 14 * 10;
  struct Step {
    MenuItemIndex item;  // chosen after looking
    RGBColor picked;     // the picker's answer for items 8 and 9
    RGBColor pen, back;  // what the swatches show while the menu is open
    const char* picture;
  } const kSteps[] = {{8, red, green, yellow, "preview_ruler_menu_swatches"},
                      {9, blue, red, yellow, nullptr},
                      {2, blue, red, blue, "preview_ruler_menu_swatches_picked"}};
  for (const Step& step : kSteps) {
    SCOPED_TRACE(step.item);
    TBUITestAnswerColorPicker(true, step.picked);
    int pen[2] = {-1, -1}, back[2] = {-1, -1};
    ChooseFromButton(gPreviewWindow->rulerPopup, step.item, step.picture, [&] {
      pen[0] = PixelsOfColourInMenuRow(8, step.pen);
      pen[1] = PixelsOfColourInMenuRow(9, step.pen);
      back[0] = PixelsOfColourInMenuRow(9, step.back);
      back[1] = PixelsOfColourInMenuRow(8, step.back);
    });
    EXPECT_EQ(kSwatch, pen[0]) << "the pen colour's swatch";
    EXPECT_EQ(0, pen[1]);
    EXPECT_EQ(kSwatch, back[0]) << "the background's swatch";
    EXPECT_EQ(0, back[1]);
  }
  EXPECT_EQ(0xFFFF, gAIM.uipb.u16(uipb::kRulerButtons));
  EXPECT_EQ(0xFFFF, gAIM.uipb.u16(uipb::kRulerButtons + 10));
}

TEST_F(MenuChangesTest, TheScrollBarsAreDimmedWhileThePreviewIsInactive) {
  ShowWindows();
  SelectReferencedWindow(gSettingWindow->window);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(255, GetControlHilite(gPreviewWindow->verticalBar));
  EXPECT_EQ(255, GetControlHilite(gPreviewWindow->horizontalBar));
  SelectReferencedWindow(gPreviewWindow->window);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(0, GetControlHilite(gPreviewWindow->verticalBar));
  EXPECT_EQ(0, GetControlHilite(gPreviewWindow->horizontalBar));
}

// A menu popped up below an area of the window carries out the choice as
// the same item chosen anywhere else.
TEST_F(MenuChangesTest, AMenuPoppedUpBelowAnAreaCarriesOutTheChoice) {
  ShowWindows();
  Rect area{};
  GetControlBounds(gPreviewWindow->materialButton, &area);
  const Point corner = TBUITestLocalToGlobal(Preview(), Point{area.bottom, area.left});
  Rect row{};
  TBGetPopUpMenuItemRect(GetMenuHandle(kMaterialMenu), corner.v, corner.h, 0, 3, &row);
  ASSERT_FALSE(EmptyRect(&row));
  const Point onItem = MiddleOfRect(row);
  LaterWhenReminded();
  TBUITestWhenIdle([onItem] { TBUITestMouseMoveGlobal(onItem); });
  TBUITestAfter(kHandRest, [onItem] { TBUITestMouseUpGlobal(onItem); });
  TBUITestMouseDownGlobal(onItem);
  EXPECT_EQ((long(kMaterialMenu) << 16) | 3, HandleMenuAreaClick(area, kMaterialMenu));
  ForgetIdleActions();
  EXPECT_EQ(kMaterialNegative, Pref(uipb::kMaterial));
}

// When an overview of negative film ends, the next idle tick clears the
// pending film-type selection and fires its timer: the settings window
// offers the film-type dialog for a job that has no film type.
TEST_F(MenuChangesTest, AnOverviewOfNegativeFilmOffersTheFilmTypeOnTheNextIdleTick) {
  ShowWindows();
  ChooseNegativeFilm();
  ASSERT_EQ(kMaterialNegative, Pref(uipb::kMaterial));
  ActivatePreview();
  Handle job = nullptr;
  ASSERT_EQ(1, SJDBGetUISB(SJDBGetCur(), nullptr, &job));
  reinterpret_cast<UISB*>(*job)->setS16(uisb::kNegFilmType, -1);
  gFilmTypeSelectPopup = 0;
  // In the background the idle work leaves the selection waiting.
  TakeOverview(true);
  for (int i = 0; i < 4; ++i) {
    TBUITestAdvanceSeconds(0.5);
    TBUITestRunQueuedEvents();
  }
  EXPECT_EQ(1, gFilmTypeSelectPopup) << "the overview's end leaves the selection pending";
  gHaveFocus = 1;
  static bool offered;
  offered = false;
  WhenDialogUp([](DialogRef d) {
    offered = true;
    EXPECT_EQ(noErr, TBUITestSaveWindowPNG(GetDialogWindow(d), TBUITestPicturePath("preview_film_type_offered").c_str()));
    TBUITestPressKey(kVK_Return, 13);
  });
  for (int i = 0; i < 40 && !offered; ++i) {
    TBUITestAdvanceSeconds(0.05);
    TBUITestRunQueuedEvents();
  }
  ForgetIdleActions();
  EXPECT_EQ(0, gFilmTypeSelectPopup);
  EXPECT_TRUE(offered);
}


// With the negative scan-settings window up and active, a click on the
// preview brings the preview to the front and gives it the activation, and
// a click on the settings window takes it back.
TEST_F(MenuChangesTest, AClickOnThePreviewTakesTheActivationFromTheNegativeWindow) {
  ShowWindows();
  ChooseNegativeFilm();
  ASSERT_NE(nullptr, gNegScanSettingWindow);
  WindowRef negative = gNegScanSettingWindow->window();
  ASSERT_TRUE(IsWindowVisible(negative));
  ASSERT_TRUE(IsWindowActive(negative));
  // Moved so that its lower left corner lies beside the preview, where the
  // click below finds it once the preview is in front.
  Rect preview{};
  GetWindowBounds(Preview(), kWindowStructureRgn, &preview);
  MoveWindow(negative, SInt16(preview.left - 120), SInt16(preview.top + 420), false);
  for (int click = 1; click <= 2; ++click) {
    SCOPED_TRACE(click);
    ActivatePreview();
    EXPECT_EQ(Preview(), FrontNonFloatingWindow());
    EXPECT_TRUE(IsWindowActive(Preview()));
    EXPECT_TRUE(IsWindowHilited(Preview()));
    EXPECT_FALSE(IsWindowHilited(negative));
  }
  SaveScreen("preview_activated_over_negative_window");
  Rect content{};
  GetWindowBounds(negative, kWindowContentRgn, &content);
  TBUITestClick(negative, Point{SInt16(content.bottom - content.top - 4), 4});
  TBUITestRunQueuedEvents();
  EXPECT_TRUE(IsWindowActive(negative));
  EXPECT_FALSE(IsWindowHilited(Preview()));
}


// The settings window's type pop-up shows the job's type before and after
// a material change, which rebuilds the type menu under the same ID.
TEST_F(MenuChangesTest, TheTypePopUpKeepsShowingTheJobsTypeAfterAMaterialChange) {
  ShowWindows();
  const auto shown = [] {
    ControlRef popup = gSettingWindow->imageTypeMenu;
    MenuRef menu = nullptr;
    GetControlData(popup, 0, kControlPopupButtonMenuHandleTag, sizeof menu, &menu, nullptr);
    EXPECT_EQ(GetMenuHandle(kImageTypeMenuID), menu);
    return menu ? ScannerMenuText(menu, MenuItemIndex(GetControlValue(popup))) : std::string();
  };
  const std::string before = shown();
  ASSERT_FALSE(before.empty());
  ChooseNegativeFilm();
  EXPECT_EQ(before, shown());
  SaveScreen("preview_windows_type_after_negative_film");
}

// The engine's optical resolution (1600 dpi) takes its place among the
// resolution pop-up's fixed resolutions, which read upward.
TEST_F(MenuChangesTest, TheOpticalResolutionIsListedInOrder) {
  ShowWindows();
  ControlRef popup = gSettingWindow->resolutionMenu;
  MenuRef menu = nullptr;
  GetControlData(popup, 0, kControlPopupButtonMenuHandleTag, sizeof menu, &menu, nullptr);
  ASSERT_NE(menu, nullptr);
  std::vector<long> values;
  for (MenuItemIndex i = 1; i <= CountMenuItems(menu); ++i) values.push_back(MenuItemToInteger(menu, SInt16(i)));
  EXPECT_NE(std::find(values.begin(), values.end(), 1600), values.end()) << "the optical resolution is offered";
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_EQ(GetControl32BitMaximum(popup), SInt32(values.size()));
}

// On a scanner with an infrared pass, each reason the dust-removal controls
// cannot be used greys them with a help tag, where the pointer rests, that
// says which; a job that can use them has them active without a tag.
TEST_F(MenuChangesTest, TheGreyedDustControlsSayWhyInEachCase) {
  struct Case {
    const char* name;
    SInt16 model;
    MenuItemIndex material;  // the material button's item: 1 reflective, 3 negative film
    SInt16 type, descreen;
    const char* reason;  // null: usable
    const char* picture;
  };
  const Case cases[] = {
      {"grey on a flatbed that cleans paper", 12, 1, 2, 0, nullptr, "settings_dust_usable"},
      {"colour on a flatbed that cleans paper", 12, 1, 3, 0, nullptr, nullptr},
      {"line art", 12, 1, 0, 0, "grey and color images only", "settings_dust_line_art"},
      {"descreened", 12, 1, 2, 133, "descreened job", nullptr},
      {"film on a flatbed that cleans paper only", 12, 3, 3, 0, "no dust from originals of this material", nullptr},
      {"film without the holder the film scanner cleans in", 31, 3, 3, 0, "found no holder", "settings_dust_no_film_holder"},
      {"paper on a scanner that cleans none", 44, 1, 3, 0, "no dust from originals of this material", nullptr},
  };
  ShowWindows();
  // A scanner with an infrared pass, for paper and film (the simulated one
  // has none; a change of material asks the engine again).
  gSettingWindow->diceOffered = true;
  const auto offerDustRemoval = [] { gAIM.uipb.set32(uipb::kPrefFlags, gAIM.uipb.u32(uipb::kPrefFlags) | 0x30000); };
  gAIC_VGw67_TICE_Enable = 0;
  const SInt16 model = SEM2_GetScannerList()[0].modelCode;
  const SettingWindowRecord& w = *gSettingWindow;
  // The window's lower part opened.
  Rect expand{};
  GetControlBounds(w.expandButton, &expand);
  TBUITestClick(w.window, MiddleOfRect(expand));
  TBUITestRunQueuedEvents();
  ASSERT_EQ(0, Pref(uipb::kSettingsExpanded));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SEM2_GetScannerList()[0].modelCode = c.model;
    if (Pref(uipb::kMaterial) != c.material - 1) {
      LaterWhenReminded();
      ChooseFromButton(gPreviewWindow->materialButton, c.material);
      ForgetIdleActions();
    }
    ASSERT_EQ(c.material - 1, Pref(uipb::kMaterial));
    offerDustRemoval();
    Handle h = nullptr;
    ASSERT_EQ(1, SJDBGetUISB(SJDBGetCur(), nullptr, &h));
    reinterpret_cast<UISB*>(*h)->setS16(uisb::kImageType, c.type);
    reinterpret_cast<UISB*>(*h)->setS16(uisb::kDescreen, c.descreen);
    // The preview tells the settings window it is idle again, as after an
    // overview: its controls follow the job.
    WM_SWCommand(CIM_OverviewBusy, 0, 0, 0);
    TBUITestRunQueuedEvents();
    for (ControlRef control : {w.diceIcon, w.diceCaption, w.diceMenu}) {
      ASSERT_NE(nullptr, control);
      EXPECT_TRUE(IsControlVisible(control));
      Rect r{};
      GetControlBounds(control, &r);
      YTag** tag = FindYellowTagByPointInWindow(w.window, MiddleOfRect(r));
      const std::string text = tag ? std::string(reinterpret_cast<const char*>((*tag)->text + 1), (*tag)->text[0]) : "";
      EXPECT_EQ(c.reason == nullptr, IsControlActive(control)) << text;
      if (c.reason)
        EXPECT_NE(std::string::npos, text.find(c.reason)) << text;
      else
        EXPECT_EQ(nullptr, tag) << text;
    }
    if (c.picture) {
      DrawControls(w.window);
      EXPECT_EQ(noErr, TBUITestSaveWindowPNG(w.window, TBUITestPicturePath(c.picture).c_str()));
    }
  }
  SEM2_GetScannerList()[0].modelCode = model;
}

// A lamp just switched on, its warm-up a minute long.
class ColdLampTest : public MenuChangesTest {
 protected:
  ColdLampTest() : MenuChangesTest("60", true) {}
  // Runs the preview's thread on the test clock until `done`, for at most
  // `ticks` of it; whether `done` came.
  static bool RunUntil(const std::function<bool()>& done, UInt32 ticks) {
    const UInt32 start = TickCount();
    while (!done() && TickCount() - start < ticks) {
      TBUITestAdvanceTicks(1);
      MThreadYieldCPU();
    }
    return done();
  }
  // The seconds the status's "mm:ss" gives, -1 without one.
  static int StatusSeconds() {
    const std::string status = PreviewProgressBarStatus();
    const auto colon = status.rfind(':');
    if (colon == std::string::npos || colon < 2 || colon + 3 > status.size()) return -1;
    return std::stoi(status.substr(colon - 2, 2)) * 60 + std::stoi(status.substr(colon + 1, 2));
  }
};

// The scanner waits for its lamp as the overview starts: the status says so
// with the time the wait may still last, counting down, and Stop at its
// place ends the wait at once, without an alert.
TEST_F(ColdLampTest, ThePreviewSaysTheLampIsWarmingAndStopEndsTheWait) {
  ShowWindows();
  // The warm-up count-down comes first; Ignore goes on at once.
  WhenDialogUp([](DialogRef d) {
    Str255 title{};
    GetWTitle(GetDialogWindow(d), title);
    EXPECT_EQ("Scanner Warm-Up", std::string(reinterpret_cast<const char*>(title + 1), title[0]));
    DialogItemType type = 0;
    Handle h = nullptr;
    Rect r{};
    GetDialogItem(d, 1, &type, &h, &r);
    TBUITestClick(GetDialogWindow(d), MiddleOfRect(r));
  });
  ClickOn(gPreviewWindow->overviewButton);
  ForgetIdleActions();
  const auto warming = [] { return PreviewProgressBarStatus().find("lamp is warming up") != std::string::npos; };
  ASSERT_TRUE(RunUntil(warming, 5 * 60)) << "the status reads \"" << PreviewProgressBarStatus() << '"';
  const int first = StatusSeconds();
  EXPECT_GT(first, 60) << PreviewProgressBarStatus();
  EXPECT_EQ(noErr, TBUITestSaveWindowPNG(Preview(), TBUITestPicturePath("preview_cold_lamp_warming").c_str()));
  RunUntil([first] { return StatusSeconds() <= first - 3; }, 5 * 60);
  EXPECT_EQ(first - 3, StatusSeconds()) << "the time left counts down each second: " << PreviewProgressBarStatus();
  ASSERT_TRUE(gPreviewWindow->busy);
  const UInt32 stopped = TickCount();
  ClickOn(gPreviewWindow->overviewCancelButton);
  // The overview's thread has ended once it let go of its progress.
  EXPECT_TRUE(RunUntil([] { return gPreviewWindow->busy == 0 && *AIMGetUIProgBarRefPtr() == 0; }, 2 * 60))
      << "Stop ended the lamp's wait within two seconds";
  EXPECT_LT(TickCount() - stopped, UInt32(2 * 60));
  EXPECT_EQ(nullptr, TBAppModalWindow()) << "a stop is no failure";
  EXPECT_FALSE(TBDeviceWaitsEnded()) << "the next wait waits again";
  EXPECT_EQ(noErr, TBUITestSaveWindowPNG(Preview(), TBUITestPicturePath("preview_cold_lamp_stopped").c_str()));
}

// The bytes of a preview buffer as it lies; empty without one.
std::vector<UInt8> BufferBytes(BufferType type) {
  IMAGEBUF image{};
  if (!PRVMLockPreviewBuffer(type, &image)) return {};
  const auto* bytes = reinterpret_cast<const UInt8*>(image.planes[0]);
  std::vector<UInt8> out(bytes, bytes + std::size_t(image.rowBytes) * std::size_t(image.height));
  PRVMUnlockPreviewBuffer(type);
  return out;
}

// The picture a job keeps as its thumbnail, as bytes; empty without one.
std::string ThumbnailOf(SJDBJobID job) {
  Handle h = nullptr;
  if (!SJDBGetUISB(job, nullptr, &h) || !h) return {};
  Handle thumbnail = reinterpret_cast<UISB*>(*h)->blockHandle(kBlockThumbnail);
  return thumbnail ? std::string(*thumbnail, std::size_t(GetHandleSize(thumbnail))) : std::string();
}

// An overview taken, then another stopped while the scanner waits for its
// lamp (switched off in between): the preview keeps the first, in its
// image and its window, and the job its thumbnail made from it (the bed
// went blank, every thumbnail the placeholder).
TEST_F(ColdLampTest, AnOverviewStoppedInTheLampsWaitKeepsTheEarlierOne) {
  ShowWindows();
  const auto ignore = [](DialogRef d) {
    DialogItemType type = 0;
    Handle h = nullptr;
    Rect r{};
    GetDialogItem(d, 1, &type, &h, &r);
    TBUITestClick(GetDialogWindow(d), MiddleOfRect(r));
  };
  const auto idle = [] { return gPreviewWindow->busy == 0 && *AIMGetUIProgBarRefPtr() == 0; };
  WhenDialogUp(ignore);
  ClickOn(gPreviewWindow->overviewButton);
  ForgetIdleActions();
  ASSERT_TRUE(RunUntil(idle, 3 * 60 * 60)) << "the first overview ended";
  const SJDBJobID job = SJDBFirst();
  const std::vector<UInt8> image = BufferBytes(kPreviewImageBuffer), shown = BufferBytes(kPreviewDisplayBuffer);
  const std::string thumbnail = ThumbnailOf(job);
  ASSERT_FALSE(image.empty());
  ASSERT_FALSE(thumbnail.empty()) << "the job's thumbnail from the overview";
  EXPECT_EQ(noErr, TBUITestSaveWindowPNG(Preview(), TBUITestPicturePath("preview_overview_before_stop").c_str()));

  std::uint16_t off[2] = {0, 0};
  SInt16 status = 0;
  SESet(kSECmdLampControl, SEData(off), 0, &status);
  ASSERT_EQ(kSEStatusOK, status);
  WhenDialogUp(ignore);
  ClickOn(gPreviewWindow->overviewButton);
  ForgetIdleActions();
  const auto warming = [] { return PreviewProgressBarStatus().find("lamp is warming up") != std::string::npos; };
  ASSERT_TRUE(RunUntil(warming, 5 * 60)) << "the status reads \"" << PreviewProgressBarStatus() << '"';
  ClickOn(gPreviewWindow->overviewCancelButton);
  ASSERT_TRUE(RunUntil(idle, 2 * 60)) << "Stop ended the lamp's wait";
  EXPECT_EQ(noErr, TBUITestSaveWindowPNG(Preview(), TBUITestPicturePath("preview_overview_stopped_in_lamp_wait").c_str()));
  EXPECT_TRUE(image == BufferBytes(kPreviewImageBuffer)) << "the preview's image";
  EXPECT_TRUE(shown == BufferBytes(kPreviewDisplayBuffer)) << "what the window shows of it";
  EXPECT_EQ(thumbnail, ThumbnailOf(job)) << "the job's thumbnail";
}

// The simulated scanner attached by the test itself, so that a fault can
// be armed on it after the first overview.
class FailedPreviewTest : public MenuChangesTest {
 protected:
  FailedPreviewTest() {
    SEM2_UnSetScanner();
    sim_ = simscanner::Install();
    scanner_ = sim_->Attach(simscanner::ConfigFromEnvironment());
    SInt16 count = 0;
    EXPECT_EQ(noErr, SEM2_RebuildScannerList(kSearchAll, &count));
    EXPECT_EQ(1, count);
  }
  // The current frame's outline in the window.
  static Rect CurrentFrame() {
    Handle h = nullptr;
    EXPECT_EQ(1, SJDBGetUISB(SJDBGetCur(), nullptr, &h));
    const LONGRECT units = reinterpret_cast<UISB*>(*h)->rect(uisb::kScanFrame);
    Rect r{};
    PRVM_IURect2PWRect(&units, nullptr, &r, 0);
    Buffer2UIRect(&r);
    return r;
  }
  // The pixels of the current frame's outline that stay as they are
  // through a whole turn of the ants (eight of their steps, each on an
  // idle tick): the marching frame changes every one of them.
  int StillOutlinePixels() {
    const Rect r = CurrentFrame();
    std::vector<Point> outline;
    for (SInt16 h = r.left; h < r.right; ++h) {
      outline.push_back(Point{r.top, h});
      outline.push_back(Point{SInt16(r.bottom - 1), h});
    }
    for (SInt16 v = SInt16(r.top + 1); v < r.bottom - 1; ++v) {
      outline.push_back(Point{v, r.left});
      outline.push_back(Point{v, SInt16(r.right - 1)});
    }
    std::vector<UInt32> first;
    std::vector<bool> changed(outline.size());
    for (int step = 0; step < 8; ++step) {
      const SInt16 phase = gPWPatIndex;
      TBUITestAdvanceTicks(6);
      TBUITestRunQueuedEvents();
      EXPECT_NE(phase, gPWPatIndex) << "the ants took no step";
      for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point p = outline[i];
        const UInt32 pixel = Pixels(Rect{p.v, p.h, SInt16(p.v + 1), SInt16(p.h + 1)})[0];
        if (step == 0) first.push_back(pixel);
        else if (pixel != first[i]) changed[i] = true;
      }
    }
    return int(std::count(changed.begin(), changed.end(), false));
  }
  void SavePreview(const char* name) {
    EXPECT_EQ(noErr, TBUITestSaveWindowPNG(Preview(), TBUITestPicturePath(name).c_str()));
  }
  std::shared_ptr<simscanner::Simulator> sim_;
  std::shared_ptr<simscanner::Scanner> scanner_;
};

// The scanner lost a little way into a preview over an earlier overview:
// the alert says so, and once it is answered the current frame marches as
// it did before, no part of its outline left drawn solid.
TEST_F(FailedPreviewTest, TheCurrentFrameMarchesOnAfterTheScannerIsLostInAPreview) {
  ShowWindows();
  TakeOverview();
  Rect visible{};
  GetSrcDestRect(nullptr, &visible, nullptr, false);
  Rect area{};
  WMPWGetRect(&area, kPWPartImage);
  SectRect(&visible, &area, &visible);
  const Rect frame = CurrentFrame();
  Rect inside{};
  ASSERT_TRUE(SectRect(&frame, &visible, &inside) && EqualRect(&inside, &frame)) << "the frame " << frame.left << "," << frame.top << " to " << frame.right << "," << frame.bottom
      << " lies over the image shown " << visible.left << "," << visible.top << " to " << visible.right << ","
      << visible.bottom << " (zoom " << gPWZoomLevel << ")";
  EXPECT_EQ(0, StillOutlinePixels()) << "the ants over the overview";
  SavePreview("preview_failed_before");

  scanner_->ArmLineFault({simscanner::FaultKind::Disconnect}, 50);
  const size_t alerts = TBUITestCountEffects(kTBEffectAlert);
  WhenDialogUp([this](DialogRef d) {
    SaveScreen("preview_failed_alert");
    DialogItemType type = 0;
    Handle h = nullptr;
    Rect ok{};
    GetDialogItem(d, 1, &type, &h, &ok);
    TBUITestClick(GetDialogWindow(d), MiddleOfRect(ok));
  });
  TakeOverview();
  ForgetIdleActions();
  ASSERT_EQ(alerts + 1, TBUITestCountEffects(kTBEffectAlert));
  EXPECT_NE(std::string::npos, TBUITestEffects().back().text.find("The connection to the scanner failed"))
      << TBUITestEffects().back().text;
  EXPECT_EQ(nullptr, TBAppModalWindow());
  EXPECT_EQ(0, StillOutlinePixels()) << "a part of the frame stays drawn solid after the failure";
  SavePreview("preview_failed_after");
}

// A scanner let go (no engine answers whether it is ready) refuses an
// overview, a prescan and another material alike: each click's alert says
// the scanner is not ready, with nothing of another click's, and the
// material stays.
TEST_F(MenuChangesTest, EachClickOnAScannerNotReadySaysSo) {
  ShowWindows();
  SEM2_UnSetScanner();
  const std::function<void()> clicks[] = {
      [this] { ClickOn(gPreviewWindow->overviewButton); },
      [this] { ClickOn(gPreviewWindow->prescanButton); },
      [this] { ChooseFromButton(gPreviewWindow->materialButton, 2); },
  };
  const char* const pictures[] = {"preview_not_ready_overview", "preview_not_ready_prescan",
                                  "preview_not_ready_material"};
  for (std::size_t i = 0; i < std::size(clicks); ++i) {
    SCOPED_TRACE(pictures[i]);
    const size_t alerts = TBUITestCountEffects(kTBEffectAlert);
    const char* picture = pictures[i];
    WhenDialogUp([this, picture](DialogRef d) {
      SaveScreen(picture);
      DialogItemType type = 0;
      Handle h = nullptr;
      Rect ok{};
      GetDialogItem(d, 1, &type, &h, &ok);
      TBUITestClick(GetDialogWindow(d), MiddleOfRect(ok));
    });
    clicks[i]();
    ForgetIdleActions();
    ASSERT_EQ(alerts + 1, TBUITestCountEffects(kTBEffectAlert));
    EXPECT_EQ("The scanner is not ready.\nCheck that it is connected and switched on, wait until it has finished what "
              "it is doing, then try again.",
              TBUITestEffects().back().text);
    EXPECT_EQ(nullptr, TBAppModalWindow());
    EXPECT_EQ(0, Pref(uipb::kMaterial)) << "the material stays reflective";
  }
}

}  // namespace
}  // namespace menuchangestest

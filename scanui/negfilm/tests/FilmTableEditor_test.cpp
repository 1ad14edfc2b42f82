// SPDX-License-Identifier: GPL-3.0-or-later
// The film-table editor driven as a person uses it: opened with the negative
// scan settings window's button, curves dragged on the curve control,
// Reset, Cancel, OK, Return and the save dialog, over generated film tables.
#include <glimmerset/FilmTableEditor.h>
#include <glimmerset/FilmTableSaveDialog.h>
#include <glimmerset/MessageBus.h>
#include <glimmerset/NegScanSettings.h>
#include <glimmerset/WindowBodies.h>

#include "DialogDriving.h"
#include "Hands.h"
#include "HelpHandler.h"
#include "NegFilmFixture.h"
#include "PickerFaces.h"

#include <servicore/JobDatabase.h>
#include <servicore/JobFiles.h>
#include <servicore/SettingsDefaults.h>
#include <servicore/WorkingFiles.h>
#include <testsupport/WindowPixels.h>

#include <pixelmill/FilmTables.h>
#include <toolbox/Memory.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace {

using namespace negfilmtest;
using dialogtest::ModalDialogUp;

// A generated film table whose 14 points per channel lie evenly in input
// (the editor keeps points at least 300 apart; the generated stock's dark
// end lies closer).
std::vector<unsigned char> SpacedFilmTable(const Film& film, int stock) {
  auto bytes = FilmTable(film, stock);
  const int count = (bytes[kFTPointCount + 2] << 8) | bytes[kFTPointCount + 3];
  for (int c = 0; c < 3; ++c)
    for (int i = 0; i < count; ++i) {
      const UInt16 in = UInt16(65535L * i / (count - 1));
      unsigned char* p = &bytes[kFTCurves + std::size_t(c) * kFTCurveBytes + std::size_t(i) * 4 + 2];
      p[0] = UInt8(in >> 8);
      p[1] = UInt8(in);
    }
  return bytes;
}

// The preview window's part: it redraws on every settings change. The
// window manager's part: the tool dialog's settings edit reaches the preview
// window as a settings change.
struct Bus {
  static inline int settingsEdited = 0;
  static SInt16 Preview(SInt16 message, SInt16, long, long) {
    if (message == CIM_SettingsChanged) ++settingsEdited;
    return 1;
  }
  static SInt16 Other(SInt16, SInt16, long, long) { return 1; }
  static SInt16 ToolDialog(SInt16 message, long p1, long) {
    if (message == CIM_SettingsEdited) GetWindowCommands().preview(CIM_SettingsChanged, 0, p1, 0);
    return message == CIM_SettingsEdited ? 1 : 0;
  }
};

class FilmTableEditorTest : public NegFilmTest, public TBUITestSession {
 protected:
  void SetUp() override {
    std::vector<Film> films = {{"negfilm001.00N7", "Kestrel", "Alpha", 160},
                               {"negfilm002.00N7", "Kestrel", "Alpha", 400},
                               {"UserNFP00000.00N7", "Orrin", "Vista", 160}};
    const filmdata::FilmStock& stock = filmdata::kShippedStocks[0];
    if (shipped_) films[0] = {films[0].file, stock.filmName, stock.secondName, stock.filmValue};
    std::filesystem::create_directories(UserFilmFolder());
    for (std::size_t i = 0; i < films.size(); ++i)
      ASSERT_TRUE(filmdata::WriteBytes(PathOf(films[i].file),
                                       shipped_ ? FilmTable(films[i], 0) : SpacedFilmTable(films[i], int(i % 2))));
    ASSERT_EQ(NEGCFPM_Init(2, kFilmModel), 1);
    gWFMRef = WFMNew();
    jobstest::MakeFolder(root_.Join("work"));
    FSSpec folder{};
    PathToFSSpec(root_.Join("work").c_str(), &folder);
    SJFSetWDir(&folder);
    ASSERT_EQ(SJDBInit(), 1);
    Handle block = NewHandleClear(Size(sizeof(UISB)));
    SetDefaultUISB(reinterpret_cast<UISB*>(*block));
    reinterpret_cast<UISB*>(*block)->setS16(uisb::kImageType, 3);
    reinterpret_cast<UISB*>(*block)->setS16(uisb::kNegFilmType, SInt16(IndexOf("negfilm001.00N7")));
    Str255 name{1, 'A'};
    const SJDBJobID job = SJDBAdd(block, name, nullptr);
    DisposeHandle(block);
    SJDBSetCur(job);
    SJDBGetUISB(job, nullptr, &job_);
    GetDefaultUIPB(&parameters_);
    parameters_.setS16(uipb::kMaterial, kMaterialNegative);
    parameters_.setS16(uipb::kModelCode, kFilmModel);
    InstallWindowRoutes(WindowEvents{nullptr, nullptr, nullptr, nullptr, Bus::ToolDialog, nullptr},
                        WindowCommands{Bus::Preview, Bus::Other, Bus::Other, Bus::Other});
    Bus::settingsEdited = 0;
    ASSERT_EQ(NegScanSettingsFollowMaterial(job_, &parameters_), noErr);
  }
  void TearDown() override {
    if (gFilmTableDlgObj) FilmTableTerm();
    CFilmTable_DlgSaveFTB::sRefusalShown = nullptr;
    delete gNegScanSettingWindow;
    gNegScanSettingWindow = nullptr;
    InstallWindowRoutes(WindowEvents{}, WindowCommands{});
    SJDBTerm();
    WFMDispose(gWFMRef);
    gWFMRef = nullptr;
  }
  // Where a film table of that name lies: the user's film-table folder for
  // a user's table, the shipped one for the others.
  std::string PathOf(const std::string& file) const {
    return (file.rfind("UserNFP", 0) == 0 ? UserFilmFolder() : colourtest::ColourDataFolder(root_)) + "/" + file;
  }
  UISB* Job() const { return reinterpret_cast<UISB*>(*job_); }

  // The settings window's "Film Table..." button.
  void Open() {
    ClickControl(gNegScanSettingWindow->control(kNSSFilmTable));
    TBUITestRunQueuedEvents();
    ASSERT_NE(gFilmTableDlgObj, nullptr);
    dialog_ = gFilmTableDlgObj->GetDialogPtr();
  }
  // The window manager's part: every event to the editor first, through
  // the entry the editor installed (which ends it on kFTClosed).
  SInt16 Route() {
    SInt16 answer = 0;
    EventRecord e{};
    for (int turns = 0; turns < 200 && gFilmTableDlgObj; ++turns) {
      if (!WaitNextEvent(everyEvent, &e, 0, nullptr)) break;
      answer |= GetWindowBodies().FilmTableProcessEvent(&e);
    }
    if (!gFilmTableDlgObj) {
      dialog_ = nullptr;
      EXPECT_EQ(GetWindowBodies().FilmTableWindow, nullptr);
    }
    return answer;
  }
  short Base() const { return 8; }  // the editor's own items
  ControlRef Item(SInt16 n) const {
    ControlRef c = nullptr;
    GetDialogItemAsControl(dialog_, n, &c);
    return c;
  }
  SInt16 Click(SInt16 item) {
    ClickControl(Item(item));
    return Route();
  }
  SInt16 Key(char c) {
    TBUITestPressKey(TBUITestKeyCodeOf(c), UInt8(c));
    return Route();
  }
  QFT_CurveScreenCurveControl* Curve() const { return gFilmTableDlgObj->Screen()->CurveControl(); }
  // The window point of a curve point (handle units).
  Point At(UPOINT p) const {
    auto* c = Curve();
    const SInt16 bits = gFilmTableDlgObj->PreviewDepth();
    return c->dispC2ScrnC(UPOINT{c->LutC2DispC(CurveObject::hndlC2LutC(bits, p.output)),
                                 c->LutC2DispC(CurveObject::hndlC2LutC(bits, p.input))});
  }
  // Drags point `index` of the screen's current channel up by `rows` pixels.
  SInt16 DragPoint(int index, SInt16 rows, EventModifiers modifiers = 0) {
    const FTB_CurveData& data = gFilmTableDlgObj->Screen()->Data();
    const UPOINT* list = ChannelPoints(const_cast<FTB_CurveData&>(data), data.channel);
    const Point from = At(list[index]);
    TBUITestDrag(GetDialogWindow(dialog_), from, Point{SInt16(from.v - rows), from.h}, modifiers);
    return Route();
  }
  // The job's working table: its red lookup table.
  std::vector<UInt16> JobRedTable() const {
    Handle h = IDToHandle(Job()->u32(uisb::kNegProfileRef));
    if (!h) return {};
    const auto* r = reinterpret_cast<const FilmTableRecord*>(*h);
    return std::vector<UInt16>(r->tables[0], r->tables[0] + r->count);
  }
  // What the screen's button k shows ("up", "down", ...).
  std::string Face(SInt16 k) const { return tooltest::PickerFace(GetDialogWindow(dialog_), Item(SInt16(Base() + k))); }
  void Picture(const char* name) {
    EXPECT_EQ(TBUITestSaveWindowPNG(GetDialogWindow(dialog_), TBUITestPicturePath(name).c_str()), noErr);
  }
  // The files of the shipped and the user's film-table folders (a user's
  // table by its name alone).
  std::set<std::string> Files() const {
    std::set<std::string> all = FolderFiles(UserFilmFolder());
    for (const auto& name : FolderFiles(colourtest::ColourDataFolder(root_))) all.insert("shipped/" + name);
    return all;
  }
  static std::vector<unsigned char> Bytes(const std::string& path) { return FileBytes(path); }
  // Plays the user on the save dialog when it comes up.
  static void OnSaveDialog(std::function<void(DialogRef)> hand) {
    TBUITestWhenIdle([hand] {
      DialogRef d = ModalDialogUp();
      ASSERT_NE(d, nullptr);
      hand(d);
    });
  }
  // Puts text into a field as a paste would (a name a US keyboard cannot type).
  static void PutInto(DialogRef d, SInt16 item, const char* text) {
    ControlRef c = nullptr;
    GetDialogItemAsControl(d, item, &c);
    SetControlData(c, 0, kControlEditTextTextTag, Size(std::strlen(text)), text);
  }
  static void TypeInto(DialogRef d, SInt16 item, const char* text) {
    ControlRef c = nullptr;
    GetDialogItemAsControl(d, item, &c);
    SetKeyboardFocus(GetDialogWindow(d), c, kControlFocusNextPart);
    SetControlData(c, 0, kControlEditTextTextTag, 0, "");
    TBUITestTypeText(text);
  }

  Handle job_ = nullptr;
  UIPB parameters_{};
  DialogRef dialog_ = nullptr;
  bool shipped_ = false;  // the films' curves as the shipped colour negative's
};

// The job's film as the shipped colour negative's table under its names,
// its dense end's points closer together than the editor's spacing.
class ShippedFilmTableEditorTest : public FilmTableEditorTest {
 protected:
  ShippedFilmTableEditorTest() { shipped_ = true; }
};

// Each curve of a shipped colour negative bends under a drag of a middle
// point (the blue's lie within a few pixels of the left edge up to its
// eleventh), the job's table with it (the preview follows), and Save comes
// on.
TEST_F(ShippedFilmTableEditorTest, DraggingAShippedColourNegativesCurvesBendsThem) {
  Open();
  const struct {
    SInt16 button;
    int point;
    const char* channel;
  } channels[] = {{kFTMasterButtonItem, 7, "master"}, {kFTMasterButtonItem + 1, 7, "red"},
                  {kFTMasterButtonItem + 3, 11, "blue"}};
  for (const auto& [button, middle, channel] : channels) {
    SCOPED_TRACE(channel);
    Click(SInt16(Base() + button));
    const auto before = JobRedTable();
    const auto blueBefore = [&] {
      Handle h = IDToHandle(Job()->u32(uisb::kNegProfileRef));
      const auto* r = reinterpret_cast<const FilmTableRecord*>(*h);
      return std::vector<UInt16>(r->tables[2], r->tables[2] + r->count);
    };
    const auto blue = blueBefore();
    const FTB_CurveData& data = gFilmTableDlgObj->Screen()->Data();
    const UPOINT point = ChannelPoints(const_cast<FTB_CurveData&>(data), data.channel)[middle];
    DragPoint(middle, 20);
    EXPECT_GT(ChannelPoints(const_cast<FTB_CurveData&>(data), data.channel)[middle].output, point.output);
    EXPECT_TRUE(JobRedTable() != before || blueBefore() != blue) << "the job's table did not bend";
    EXPECT_TRUE(IsControlActive(Item(SInt16(Base() + kFTSaveItem))));
  }
  Picture("negfilm_film_table_editor_shipped_dragged");
}

// The save dialog's pop-ups show the shipped colour negative's brand, film
// type and speed whole once its brand is chosen: each face looks as it does
// with room to spare.
TEST_F(ShippedFilmTableEditorTest, TheSaveDialogShowsTheFilmsNamesWhole) {
  Open();
  Click(SInt16(Base() + 17));
  DragPoint(6, 20);
  static std::vector<std::string> cut;
  cut.clear();
  OnSaveDialog([](DialogRef d) {
    ControlRef brand = nullptr;
    GetDialogItemAsControl(d, kSFTBrandPopup, &brand);
    ChoosePopupItem(brand, ItemNamed(brand, "Generic"));
    TBUITestWhenIdle([d] {
      WindowRef window = GetDialogWindow(d);
      EXPECT_EQ(TBUITestSaveWindowPNG(window, TBUITestPicturePath("negfilm_save_film_table_shipped").c_str()),
                noErr);
      for (const SInt16 item : {kSFTBrandPopup, kSFTTypePopup, kSFTISOPopup}) {
        ControlRef popup = nullptr;
        GetDialogItemAsControl(d, item, &popup);
        Rect face{};
        GetControlBounds(popup, &face);
        Rect roomy = face;
        roomy.right = SInt16(roomy.right + 400);
        // Up to the arrow's box: the face's text on its ground.
        auto faceText = [&] {
          std::vector<UInt32> pixels;
          for (SInt16 v = face.top; v < face.bottom; ++v)
            for (SInt16 h = face.left; h < face.right - 16; ++h)
              pixels.push_back(testsupport::WindowPixel(window, h, v));
          return pixels;
        };
        const std::vector<UInt32> shown = faceText();
        SetControlBounds(popup, &roomy);
        Draw1Control(popup);
        if (faceText() != shown) {
          Str255 name{};
          GetMenuItemText(PopupMenuOf(popup), MenuItemIndex(GetControlValue(popup)), name);
          cut.emplace_back(reinterpret_cast<const char*>(name + 1), name[0]);
        }
        SetControlBounds(popup, &face);
      }
      dialogtest::ClickItem(d, kSFTCancel);
    });
  });
  Click(SInt16(Base() + kFTSaveItem));
  EXPECT_EQ(cut, std::vector<std::string>{}) << "pop-ups whose item is cut";
}

TEST_F(FilmTableEditorTest, OpensOnTheJobsFilmTableAndPointsTheJobAtItsWorkingCopy) {
  Open();
  EXPECT_TRUE(IsWindowVisible(GetDialogWindow(dialog_)));
  EXPECT_EQ(Job()->s16(uisb::kKeepNegProfile), 1);
  const FTB_CurveData* data = gFilmTableDlgObj->ScreenData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(Job()->u32(uisb::kNegProfileRef), HandleToID(data->filmTable));
  EXPECT_FALSE(IsControlActive(Item(SInt16(Base() + kFTSaveItem))));
  Picture("negfilm_film_table_editor");
  EXPECT_EQ(Click(2) & kFTClosed, kFTClosed);
  EXPECT_EQ(gFilmTableDlgObj, nullptr);
  EXPECT_EQ(Job()->s16(uisb::kKeepNegProfile), 0);
  EXPECT_EQ(Job()->u32(uisb::kNegProfileRef), 0u);
}

// The editor opens on the master curve, its button pressed and the channel
// pop-up naming it: a drag bends it at once.
TEST_F(FilmTableEditorTest, OpensOnTheMasterCurveWhichADragBends) {
  Open();
  EXPECT_EQ(gFilmTableDlgObj->Screen()->Data().channel, kFTChannelMaster);
  EXPECT_EQ(GetControl32BitValue(Item(SInt16(Base() + kFTMasterButtonItem))), 1);
  EXPECT_EQ(Face(kFTMasterButtonItem), "down");
  const auto before = JobRedTable();
  const UPOINT point = gFilmTableDlgObj->Screen()->Data().master[6];
  DragPoint(6, 20);
  EXPECT_GT(gFilmTableDlgObj->Screen()->Data().master[6].output, point.output) << "the drag moved no point";
  EXPECT_NE(JobRedTable(), before);
  EXPECT_TRUE(IsControlActive(Item(SInt16(Base() + kFTSaveItem))));
  Picture("negfilm_film_table_editor_master_dragged");
}

TEST_F(FilmTableEditorTest, DraggingARedPointBendsTheJobsTableAndEnablesSave) {
  Open();
  Click(SInt16(Base() + 17));  // red
  EXPECT_EQ(gFilmTableDlgObj->Screen()->Data().channel, kFTChannelRed);
  EXPECT_EQ(GetControl32BitValue(Item(SInt16(Base() + 17))), 1);
  const auto before = JobRedTable();
  const UPOINT point = gFilmTableDlgObj->Screen()->Data().red[6];
  const int edits = Bus::settingsEdited;
  DragPoint(6, 20);
  const FTB_CurveData& after = gFilmTableDlgObj->Screen()->Data();
  EXPECT_GT(after.red[6].output, point.output);
  EXPECT_EQ(after.red[6].input, point.input);
  EXPECT_NE(JobRedTable(), before);  // the preview runs on the bent table
  EXPECT_GT(Bus::settingsEdited, edits);
  EXPECT_TRUE(IsControlActive(Item(SInt16(Base() + kFTSaveItem))));
  Picture("negfilm_film_table_editor_red_dragged");

  // Reset: the stored curves, the master curve (its button pressed), Save
  // off.
  Click(3);
  EXPECT_EQ(gFilmTableDlgObj->Screen()->Data().red[6].output, point.output);
  EXPECT_EQ(gFilmTableDlgObj->Screen()->Data().channel, kFTChannelMaster);
  EXPECT_FALSE(IsControlActive(Item(SInt16(Base() + kFTSaveItem))));
  EXPECT_EQ(GetControl32BitValue(Item(SInt16(Base() + 17))), 0);
  EXPECT_EQ(GetControl32BitValue(Item(SInt16(Base() + kFTMasterButtonItem))), 1);
  EXPECT_EQ(JobRedTable(), before);
  Picture("negfilm_film_table_editor_reset");
}

// Ctrl held moves the dragged point alone, as Alt does where it reaches the
// program (many desktops keep Alt-drag for moving windows).
TEST_F(FilmTableEditorTest, CtrlOrAltMovesOnlyTheDraggedPoint) {
  Open();
  Click(SInt16(Base() + 17));  // red
  const struct {
    EventModifiers key;
    const char* name;
  } keys[] = {{cmdKey, "Ctrl"}, {optionKey, "Alt"}};
  for (const auto& [key, name] : keys) {
    SCOPED_TRACE(name);
    const FTB_CurveData before = gFilmTableDlgObj->Screen()->Data();
    DragPoint(6, 20, key);
    const FTB_CurveData& after = gFilmTableDlgObj->Screen()->Data();
    EXPECT_GT(after.red[6].output, before.red[6].output);
    for (int k : {5, 7}) EXPECT_EQ(after.red[k].output, before.red[k].output) << "point " << k << " moved too";
  }
}

TEST_F(FilmTableEditorTest, TheHandleToolSelectsTheMasterAndChannelsKeepTheTool) {
  Open();
  Click(SInt16(Base() + kFTToolZoom));
  Click(SInt16(Base() + kFTToolHandle));
  EXPECT_EQ(gFilmTableDlgObj->Screen()->Data().channel, kFTChannelMaster);
  EXPECT_EQ(GetControl32BitValue(Item(SInt16(Base() + kFTMasterButtonItem))), 1);
  EXPECT_EQ(GetControl32BitValue(Item(SInt16(Base() + kFTToolHandle))), 1);
  EXPECT_EQ(Curve()->getCurrentTool(), 1);
  // The buttons' icons follow: the chosen tool and channel pressed.
  for (SInt16 k : {SInt16(kFTToolHandle), SInt16(kFTMasterButtonItem)}) EXPECT_EQ(Face(k), "down") << k;
  for (SInt16 k : {SInt16(kFTToolZoom), SInt16(17), SInt16(18), SInt16(19)}) EXPECT_EQ(Face(k), "up") << k;
  // A channel chosen with the zoom tool keeps the zoom tool.
  Click(SInt16(Base() + kFTToolZoom));
  Click(SInt16(Base() + 17));
  EXPECT_EQ(Curve()->getCurrentTool(), 3);
  for (SInt16 k : {SInt16(kFTToolZoom), SInt16(17)}) EXPECT_EQ(Face(k), "down") << k;
  for (SInt16 k : {SInt16(kFTToolHandle), SInt16(kFTMasterButtonItem)}) EXPECT_EQ(Face(k), "up") << k;
  Click(SInt16(Base() + kFTToolPan));
  Click(SInt16(Base() + 18));
  EXPECT_EQ(Curve()->getCurrentTool(), 2);
}

// Cancel gives the job back as it was when the editor opened, even when
// another dialog took the job database's backup meanwhile.
TEST_F(FilmTableEditorTest, CancelRestoresTheJobFromTheEditorsOwnCopy) {
  Job()->setF64(uisb::kNegExposure, 0.25);
  Open();
  Job()->setF64(uisb::kNegExposure, 1.5);
  SJDBCopyJob2Backup(SJDBGetCur(), SInt32(0x80000000));  // another dialog's backup
  Click(SInt16(Base() + 16));
  DragPoint(6, 15);
  EXPECT_EQ(Key(0x1B) & kFTClosed, kFTClosed);  // Escape
  EXPECT_EQ(gFilmTableDlgObj, nullptr);
  EXPECT_EQ(Job()->f64(uisb::kNegExposure), 0.25);
  EXPECT_EQ(Job()->s16(uisb::kKeepNegProfile), 0);
  EXPECT_EQ(Job()->u32(uisb::kNegProfileRef), 0u);
}

// The curves are edited without the automatic colour cast; the job has its
// cast word back however the editor closes.
TEST_F(FilmTableEditorTest, TheAutomaticColourCastIsOffWhileTheEditorIsUp) {
  struct Case {
    const char* how;
    SInt16 item;
  } cases[] = {{"OK", 1}, {"Cancel", 2}};
  for (const Case& c : cases) {
    Job()->set16(uisb::kNegCastAuto, 1);
    Open();
    EXPECT_EQ(Job()->u16(uisb::kNegCastAuto), 0) << c.how;
    EXPECT_EQ(Click(c.item) & kFTClosed, kFTClosed) << c.how;
    EXPECT_EQ(Job()->u16(uisb::kNegCastAuto), 1) << c.how;
  }
}

// Return stores the curves as edited: the new user file reads back with the
// dragged point, byte for byte the working table; the job takes the film.
TEST_F(FilmTableEditorTest, ReturnSavesTheEditedCurvesAsANewUserFilm) {
  Open();
  Click(SInt16(Base() + 17));
  DragPoint(6, 20);
  const UPOINT dragged = gFilmTableDlgObj->Screen()->Data().red[6];
  const auto filesBefore = Files();
  OnSaveDialog([](DialogRef d) {
    TypeInto(d, kSFTTypeField, "Alpha Warm");
    TBUITestWhenIdle([d] { dialogtest::ClickItem(d, kSFTSave); });
  });
  const auto* work = reinterpret_cast<const FilmTableRecord*>(*gFilmTableDlgObj->ScreenData()->filmTable)->work;
  std::vector<unsigned char> expected(work, work + kFilmTableFileSize);
  const SInt16 answer = Key('\r');
  EXPECT_EQ(answer & (kFTClosed | kFTClosedOK), kFTClosed | kFTClosedOK);
  EXPECT_EQ(gFilmTableDlgObj, nullptr);
  auto filesAfter = Files();
  ASSERT_EQ(filesAfter.count("UserNFP00001.00N7"), 1u);
  filesAfter.erase("UserNFP00001.00N7");
  EXPECT_EQ(filesAfter, filesBefore);
  const auto bytes = Bytes(PathOf("UserNFP00001.00N7"));
  ASSERT_EQ(bytes.size(), kFilmTableFileSize);
  // The date and names are written on saving; the curves are the edited ones.
  const std::size_t red6 = kFTCurves + 6 * 4;
  EXPECT_EQ((bytes[red6] << 8) | bytes[red6 + 1], dragged.output);
  EXPECT_EQ(std::memcmp(bytes.data() + kFTPolynomials, expected.data() + kFTPolynomials,
                        kFTCurves - kFTPolynomials), 0);
  EXPECT_EQ(Job()->s16(uisb::kNegFilmType), IndexOf("UserNFP00001.00N7"));
  EXPECT_EQ(Job()->u32(uisb::kNegProfileRef), 0u);
}

// The editor shows the table under the job's exposure; the saved film is
// stored without it, so the job keeps its exposure and scans as before.
TEST_F(FilmTableEditorTest, SavingKeepsTheJobsExposureAndItsScan) {
  Job()->setF64(uisb::kNegExposure, 1.0);
  ASSERT_EQ(NegScanSettingsFollowMaterial(job_, &parameters_), noErr);
  Open();
  Click(SInt16(Base() + 17));
  DragPoint(6, 20);
  const std::vector<UInt16> before = JobRedTable();
  ASSERT_FALSE(before.empty());
  OnSaveDialog([](DialogRef d) {
    TypeInto(d, kSFTTypeField, "Alpha Bright");
    TBUITestWhenIdle([d] { dialogtest::ClickItem(d, kSFTSave); });
  });
  EXPECT_EQ(Key('\r') & kFTClosedOK, kFTClosedOK);
  ASSERT_EQ(Job()->s16(uisb::kNegFilmType), IndexOf("UserNFP00001.00N7"));
  EXPECT_EQ(Job()->f64(uisb::kNegExposure), 1.0);
  EXPECT_EQ(GetControl32BitValue(gNegScanSettingWindow->control(kNSSExposureSlider)), 10);

  // The scan's table: the saved film under the job's exposure.
  const intptr_t saved = NEG_Start(PathOf("UserNFP00001.00N7").c_str(), UInt16(std::countr_zero(before.size())));
  ASSERT_GT(saved, 0);
  ASSERT_EQ(NEG_ExposureCorrection(reinterpret_cast<Handle>(saved), 100), 0);
  const auto* r = reinterpret_cast<const FilmTableRecord*>(*reinterpret_cast<Handle>(saved));
  ASSERT_EQ(std::size_t(r->count), before.size());
  int worst = 0;
  for (std::size_t i = 0; i < before.size(); ++i) worst = std::max(worst, std::abs(int(r->tables[0][i]) - before[i]));
  NEG_Finish(reinterpret_cast<Handle>(saved));
  EXPECT_LE(worst, 1) << "levels of the red table";
}

TEST_F(FilmTableEditorTest, SavingUnderAFactoryFilmsNameIsRefused) {
  Open();
  Click(SInt16(Base() + 17));
  DragPoint(6, 20);
  const auto filesBefore = Files();
  static DialogRef saveDialog;
  static bool refused;
  saveDialog = nullptr;
  refused = false;
  // The refusal answered; the save dialog is then still up, and cancelled.
  CFilmTable_DlgSaveFTB::sRefusalShown = [](DialogRef refusal) {
    TBUITestWhenIdle([refusal] {
      EXPECT_EQ(TBUITestSaveWindowPNG(GetDialogWindow(refusal),
                                      TBUITestPicturePath("negfilm_film_table_refused").c_str()), noErr);
      dialogtest::ClickItem(refusal, 1);
      TBUITestWhenIdle([] {
        refused = ModalDialogUp() == saveDialog;
        dialogtest::ClickItem(saveDialog, kSFTCancel);
      });
    });
  };
  OnSaveDialog([](DialogRef d) {
    saveDialog = d;
    TypeInto(d, kSFTTypeField, "Alpha");  // Kestrel Alpha 160: a factory film
    EXPECT_EQ(TBUITestSaveWindowPNG(GetDialogWindow(d), TBUITestPicturePath("negfilm_save_film_table").c_str()),
              noErr);
    TBUITestWhenIdle([d] { dialogtest::ClickItem(d, kSFTSave); });
  });
  const SInt16 answer = Click(SInt16(Base() + kFTSaveItem));
  EXPECT_TRUE(refused);
  EXPECT_EQ(answer & kFTClosed, 0);
  EXPECT_NE(gFilmTableDlgObj, nullptr);
  EXPECT_EQ(Files(), filesBefore);
  EXPECT_EQ(gFilmTableDlgObj->SaveRecord().saved, 0);
}

// A name that cannot be stored is answered with an alert that says what is
// wrong, and nothing is written. The alert takes the person's click on its
// OK, Escape or Return (none of them reaches the save dialog behind it, where
// Return would press Save again); the save dialog is then in front again,
// takes another name, and saves the curves as they were edited.
TEST_F(FilmTableEditorTest, ANameThatCannotBeStoredIsExplainedAndItsAlertCloses) {
  struct Refusal {
    std::string type;
    const char* said;
    const char* closedBy;
    void (*hand)(DialogRef alert);
  };
  const Refusal cases[] = {
      {"   ", "Type a brand and a film type.", "a click on OK", [](DialogRef alert) { dialogtest::ClickItem(alert, 1); }},
      {std::string(40, 'x'), "A brand or a film type has at most 31 characters.", "Escape",
       [](DialogRef) { TBUITestPressKey(kVK_Escape, 0x1B); }},
      {"F\x90te", "A brand or a film type uses plain letters, digits and signs only, without accents.", "Return",
       [](DialogRef) { TBUITestPressKey(kVK_Return, '\r'); }},
  };
  int saved = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.said) + " closed by " + c.closedBy);
    Open();
    Click(SInt16(Base() + 17));
    DragPoint(6, 20);
    const UPOINT dragged = gFilmTableDlgObj->Screen()->Data().red[6];
    const auto filesBefore = Files();
    static const Refusal* now;
    static DialogRef saveDialog, alert;
    static bool backInFront;
    static std::set<std::string> filesWhileRefused;
    static std::string nextName;
    nextName = "Alpha Warm " + std::to_string(saved + 1);
    now = &c;
    saveDialog = alert = nullptr;
    backInFront = false;
    TBUITestClearEffects();
    OnSaveDialog([this](DialogRef d) {
      saveDialog = d;
      PutInto(d, kSFTTypeField, now->type.c_str());
      TBUITestWhenIdle([this] {
        dialogtest::ClickItem(saveDialog, kSFTSave);
        TBUITestWhenIdle([this] {
          alert = ModalDialogUp();
          ASSERT_NE(alert, saveDialog) << "no alert in front of the save dialog";
          filesWhileRefused = Files();
          EXPECT_EQ(TBUITestSaveWindowPNG(GetDialogWindow(alert),
                                          TBUITestPicturePath("negfilm_film_table_name_refused").c_str()), noErr);
          now->hand(alert);
          TBUITestWhenIdle([] {
            backInFront = ModalDialogUp() == saveDialog && GetDialogFromWindow(FrontWindow()) == saveDialog;
            TypeInto(saveDialog, kSFTTypeField, nextName.c_str());
            TBUITestWhenIdle([] { dialogtest::ClickItem(saveDialog, kSFTSave); });
          });
        });
      });
    });
    const SInt16 answer = Click(SInt16(Base() + kFTSaveItem));
    EXPECT_TRUE(backInFront);
    EXPECT_EQ(filesWhileRefused, filesBefore);
    const auto alerts = TBUITestEffects();
    EXPECT_EQ(std::count_if(alerts.begin(), alerts.end(), [](const TBEffect& e) { return e.kind == kTBEffectAlert; }),
              1);
    const auto said = std::find_if(alerts.begin(), alerts.end(), [&](const TBEffect& e) {
      return e.kind == kTBEffectAlert && e.text.find(c.said) != std::string::npos;
    });
    EXPECT_NE(said, alerts.end());
    // Saved under the name typed next, with the curves as edited.
    EXPECT_EQ(answer & (kFTClosed | kFTClosedOK), kFTClosed | kFTClosedOK);
    char file[32];
    std::snprintf(file, sizeof file, "UserNFP%05d.00N7", ++saved);
    auto filesAfter = Files();
    ASSERT_EQ(filesAfter.count(file), 1u);
    filesAfter.erase(file);
    EXPECT_EQ(filesAfter, filesBefore);
    const auto bytes = Bytes(PathOf(file));
    ASSERT_EQ(bytes.size(), kFilmTableFileSize);
    const std::size_t red6 = kFTCurves + 6 * 4;
    EXPECT_EQ((bytes[red6] << 8) | bytes[red6 + 1], dragged.output);
  }
}

TEST_F(FilmTableEditorTest, SaveOverwritesAUserFilmAndOKGivesItToTheJob) {
  Open();
  Click(SInt16(Base() + 16));  // master
  DragPoint(5, 12);
  const auto filesBefore = Files();
  const auto old = Bytes(PathOf("UserNFP00000.00N7"));
  OnSaveDialog([](DialogRef d) {
    ControlRef brand = nullptr;
    GetDialogItemAsControl(d, kSFTBrandPopup, &brand);
    ChoosePopupItem(brand, ItemNamed(brand, "Orrin"));
    TBUITestWhenIdle([d] {
      TypeInto(d, kSFTTypeField, "Vista");
      TBUITestWhenIdle([d] { dialogtest::ClickItem(d, kSFTSave); });
    });
  });
  const SInt16 answer = Click(SInt16(Base() + kFTSaveItem));
  EXPECT_EQ(answer & (kFTClosed | kFTClosedOK), kFTClosed | kFTClosedOK);
  EXPECT_EQ(Files(), filesBefore);
  EXPECT_NE(Bytes(PathOf("UserNFP00000.00N7")), old);
  EXPECT_EQ(Job()->s16(uisb::kNegFilmType), IndexOf("UserNFP00000.00N7"));
}

// The editor's "?" and its save dialog's each open the page on that
// window's job; neither closes its window.
TEST_F(FilmTableEditorTest, EachHelpButtonOpensItsWindowsPage) {
  dialogtest::RecordingHelpHandler handler(root_.Join(""));
  Open();
  EXPECT_TRUE(dialogtest::ItemVisible(dialog_, 8));
  EXPECT_EQ(Click(8) & kFTClosed, 0);
  Click(SInt16(Base() + 17));
  DragPoint(6, 20);  // something to save
  static bool shown, stayed;
  shown = stayed = false;
  OnSaveDialog([](DialogRef d) {
    shown = dialogtest::ItemVisible(d, kSFTHelp);
    dialogtest::ClickItem(d, kSFTHelp);
    TBUITestWhenIdle([d] {
      stayed = ModalDialogUp() == d;
      dialogtest::ClickItem(d, kSFTCancel);
    });
  });
  Click(SInt16(Base() + kFTSaveItem));
  EXPECT_TRUE(shown);
  EXPECT_TRUE(stayed);
  EXPECT_NE(gFilmTableDlgObj, nullptr);
  const std::vector<std::string> opened = handler.Opened();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_NE(opened[0].find("/Help/film-table.html"), std::string::npos) << opened[0];
  EXPECT_NE(opened[1].find("/Help/save-film-table.html"), std::string::npos) << opened[1];
}

}  // namespace

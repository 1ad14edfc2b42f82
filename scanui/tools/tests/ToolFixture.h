// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture of the tool dialog's tests: an overview of the simulated
// scanner's stripe page in the preview, a current job over part of it, the
// dialog's scenario file in the maker's folder, the LCH conversion tables,
// the bus's window commands answered here, and a simple screen registered
// for every screen number: an edit field holding the job's brightness and a
// button that raises it.
#pragma once

#include "PreviewFixture.h"

#include <glimmerset/MessageBus.h>
#include <glimmerset/ToolDialog.h>
#include <glimmerset/ToolMessages.h>

#include <servicore/ColorModules.h>
#include <servicore/JobDatabase.h>
#include <servicore/LchBuffers.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <pixelmill/Palette.h>

#include <utilkit/ControlAccess.h>
#include <utilkit/KeyFilters.h>

#include <toolbox/Dialogs.h>
#include <toolbox/Menus.h>
#include <toolbox/UITestDriver.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace tooltest {

using previewtest::kUnitsPerInch;

struct TestRecord {
  SInt32 brightness;
};

inline int gLiveScreens = 0;
inline int gDeletedButtons = 0;
inline int gScreenInitResult = 1;

class CountedButton : public QMsgButton {
 public:
  ~CountedButton() override { ++gDeletedButtons; }
};

// Items: 1 a button raising the brightness by 20, 2 an edit field (-100 to
// 100) showing it.
class TestScreen : public QScreenBase {
 public:
  TestScreen(DialogRef dialog, short placement, SInt16 screen) : QScreenBase(dialog, placement), screen_(screen) {
    ++gLiveScreens;
    mErrorNumber = kToolFieldRangeErr;
  }
  ~TestScreen() override {
    --gLiveScreens;
    QScreenBase::Term();
  }
  int Init(void* record) override {
    if (!record || gScreenInitResult != 1) return gScreenInitResult == 1 ? 0 : gScreenInitResult;
    record_ = *static_cast<TestRecord*>(record);
    mItemBase = CountDITL(mDialog);
    Handle items = ItemList();
    AppendDITL(mDialog, items, mItemPlacement);
    DisposeHandle(items);
    int failures = SetupControlObj(1, new CountedButton, 0, 0, 0, nullptr) ? 0 : 1;
    field_ = new QMsgIntEditTextCtrl;
    failures += SetupControlEditTextObj(2, field_, 100, -100, record_.brightness, LimitTo15Characters) ? 0 : 1;
    if (failures) {
      Term();
      return 0;
    }
    return 1;
  }
  int ItemHit(short item, EventRecord*) override {
    if (item == mItemBase + 2) {
      LeaveFocusedField(ItemControl(item));
      return 1;
    }
    if (item != mItemBase + 1) return 0;
    Raise();
    return 1;
  }
  void ListenToMessage(long, void*) override {}
  void Raise() {
    record_.brightness = std::min(record_.brightness + 20, SInt32(100));
    SendCommand(2, qcmd_SetValue, &record_.brightness);
    BroadcastMessage(AICRecordMessage(screen_), &record_);
  }
  void ListenToCommand(long command, void* param) override {
    if (command == qcmd_CheckEditTextItem) {
      CheckFocusedFieldForOK(param);
    } else if (command == qcmd_MoveScreen && param) {
      const Point* offset = static_cast<Point*>(param);
      OffsetScreenItems(short(mItemBase + 1), CountDITL(mDialog), offset->h, offset->v);
    } else if (command == qcmd_SetValue && param) {
      record_ = *static_cast<TestRecord*>(param);
      SendCommand(2, qcmd_SetValue, &record_.brightness);
    }
  }
  int UpdateEditTextObject(QMsgIntEditTextCtrl* object) override {
    SInt32 value = 0;
    if (!object || !object->GetControlValue(&value)) return 0;
    record_.brightness = value;
    BroadcastMessage(AICRecordMessage(screen_), &record_);
    return 1;
  }
  short ItemBaseForTest() const { return mItemBase; }
  SInt32 Brightness() const { return record_.brightness; }

 private:
  static Handle ItemList();
  SInt16 screen_;
  TestRecord record_{};
  QMsgIntEditTextCtrl* field_ = nullptr;
};

inline Handle TestScreen::ItemList() {
  // Two items relative to the anchor: a button and an edit field.
  const unsigned char bytes[] = {
      0, 1,                                                        // two items
      0, 0, 0, 0, 0, 10, 0, 0, 0, 30, 0, 100, 4, 8, 'B', 'r', 'i', 'g', 'h', 't', 'e', 'r',
      0, 0, 0, 0, 0, 10, 0, 120, 0, 30, 0, 180, 16, 0};
  Handle h = NewHandle(sizeof bytes);
  std::memcpy(*h, bytes, sizeof bytes);
  return h;
}

template <SInt16 Screen>
QScreenBase* MakeTestScreen(DialogRef dialog, short placement, AICMainDlg*) {
  return new TestScreen(dialog, placement, Screen);
}

inline SInt16 BrightnessFrom(void* record, UISB* job, UIPB*, AICMainDlg*) {
  static_cast<TestRecord*>(record)->brightness = job->s16(uisb::kBrightness);
  return 1;
}
inline SInt16 BrightnessTo(void* record, UISB* job, UIPB*, AICMainDlg*) {
  job->setS16(uisb::kBrightness, SInt16(static_cast<TestRecord*>(record)->brightness));
  return 1;
}

template <SInt16... Screens>
void RegisterTestScreens() {
  (AICRegisterScreenClass(
       AICScreenClass{Screens, 0xFF, MakeTestScreen<Screens>, sizeof(TestRecord), BrightnessFrom, BrightnessTo, 0}),
   ...);
}

// What the other windows answer on the bus: the preview window's update
// state and the settings window's settings menu of a tool; every command
// recorded.
struct BusLog {
  std::vector<std::string> lines;
  bool previewUpdating = false;
  ControlRef settingsMenu = nullptr;
  SInt16 customItem = 0;
  // The preview-buffer point the preview window finds under the mouse; none
  // while h is negative.
  LPoint previewPoint{-1, -1};
};
inline BusLog gBus;

// What the preview window does for an indexed job without a palette when
// told its settings changed: makes the uniform one into the job's settings.
inline void MakeJobPalette() {
  Handle h = nullptr;
  SJDBGetUISB(SJDBGetCur(), nullptr, &h);
  UISB* job = h ? reinterpret_cast<UISB*>(*h) : nullptr;
  if (!job || job->blockHandle(kBlockPalette)) return;
  Handle palette = NewHandleClear(768);
  ICMCreatePalette(kPaletteUniform, nullptr, palette);
  job->setBlock(kBlockPalette, palette, 768);  // the job owns it now
}

inline SInt16 PreviewCommand(SInt16 message, SInt16, long p1, long p2) {
  gBus.lines.push_back("PW " + std::to_string(message) + " " + std::to_string(p1));
  if (message == CIM_QueryPreviewUpdate && p2) *reinterpret_cast<SInt16*>(p2) = gBus.previewUpdating ? 1 : 0;
  if (message == CIM_SettingsChanged && (p1 & 0x40000)) MakeJobPalette();
  if (message == CIM_PreviewPointAt) {
    if (gBus.previewPoint.h < 0 || !p2) return 0;
    reinterpret_cast<long*>(p2)[0] = gBus.previewPoint.h;
    reinterpret_cast<long*>(p2)[1] = gBus.previewPoint.v;
  }
  return 1;
}
inline SInt16 SettingsCommand(SInt16 message, SInt16, long p1, long p2) {
  gBus.lines.push_back("SW " + std::to_string(message) + " " + std::to_string(p1) + " " + std::to_string(p2));
  if (message == CIM_GetSettingsMenuControl && p2 && gBus.settingsMenu) {
    auto* answer = reinterpret_cast<SettingsMenuAnswer*>(p2);
    answer->control = gBus.settingsMenu;
    answer->customItem = SInt32(UInt32(gBus.customItem) << 16);
  }
  return 1;
}
inline SInt16 OtherCommand(SInt16, SInt16, long, long) { return 1; }

class ToolDialogTest : public previewtest::PreviewTest, public TBUITestSession {
 protected:
  void SetUp() override {
    Open(original_.name, original_.frame);
    const std::string settings = MakerFolder() + "/Settings";
    std::filesystem::create_directories(settings);
    std::filesystem::copy_file(testsupport::BuildPath(SCENARIO_FILE), settings + "/Tool Scenarios.rsrc",
                               std::filesystem::copy_options::overwrite_existing);
    gBus = BusLog{};
    GetWindowCommands() = WindowCommands{PreviewCommand, SettingsCommand, OtherCommand, OtherCommand};
    RegisterTestScreens<10, 11, 12, 13, 14, 15, 16, 22, 23, 24, 25, 26>();
    gScreenInitResult = 1;
    // The LCH conversion tables the LCH tool set's thumbnails borrow, cached
    // as the suite does at start.
    ASSERT_EQ(1, T3_LCH2LABInit(nullptr));
    gDeletedButtons = 0;
  }
  void TearDown() override {
    if (gAICDlgObj) AIETerm();
    AICClearScreenClasses();
    ResetWindowCommands();
    T3_LCH2LABTerm();
    EXPECT_EQ(0, gLiveScreens);
    PreviewTest::TearDown();
  }
  // An overview, and the current job over the top left inch's quarter.
  SJDBJobID WithPreview(SInt16 imageType = 3) {
    Overview();
    const SJDBJobID job = AddJob({0, 0, kUnitsPerInch / 2, kUnitsPerInch / 2});
    SJDBSetCur(job);
    Job()->setS16(uisb::kImageType, imageType);
    return job;
  }
  static UISB* Job() {
    Handle h = nullptr;
    SJDBGetUISB(SJDBGetCur(), nullptr, &h);
    return h ? reinterpret_cast<UISB*>(*h) : nullptr;
  }
  SInt16 OpenDialog(SInt16 tool, SInt16 mode = 0) {
    prefs_.setS16(uipb::kAutoCorrectionMode, mode);
    return AIEInit(&dialog_, tool, &prefs_, reinterpret_cast<long>(PRVMGetPreviewBuffers()), nullptr);
  }
  WindowRef Window() const { return GetDialogWindow(dialog_); }
  ControlRef Item(SInt16 n) const {
    ControlRef c = nullptr;
    GetDialogItemAsControl(dialog_, n, &c);
    return c;
  }
  Point Centre(SInt16 n) const {
    Rect r{};
    GetControlBounds(Item(n), &r);
    return Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
  }
  // The window manager's part: every event to the dialog first; the
  // answers' bits or'ed together, and the dialog ended on bit 0x2.
  SInt16 Route() {
    SInt16 answer = 0;
    EventRecord e{};
    for (int turns = 0; turns < 100 && gAICDlgObj; ++turns) {
      if (!WaitNextEvent(everyEvent, &e, 0, nullptr)) break;
      const SInt16 r = AIEProcessEvent(dialog_, &e);
      answer |= r;
      if (r & kAICClosed) {
        AIETerm();
        dialog_ = nullptr;
      }
    }
    return answer;
  }
  SInt16 Click(SInt16 item, EventModifiers modifiers = 0) {
    TBUITestClick(Window(), Centre(item), modifiers);
    return Route();
  }
  SInt16 Key(char c, EventModifiers modifiers = 0) {
    TBUITestPressKey(TBUITestKeyCodeOf(c), UInt8(c), modifiers);
    return Route();
  }
  SInt16 Idle(EventModifiers modifiers = 0) {
    EventRecord e{};
    e.what = nullEvent;
    e.modifiers = modifiers;
    return AIEProcessEvent(dialog_, &e);
  }
  // Presses on a popup menu of `window`, drags to entry n and lets go there.
  static void PressPopupEntry(WindowRef window, ControlRef popup, SInt16 n) {
    MenuRef menu = nullptr;
    GetControlData(popup, 0, kControlPopupButtonMenuHandleTag, sizeof menu, &menu, nullptr);
    Rect bounds{};
    GetControlBounds(popup, &bounds);
    const Point topLeft = TBUITestLocalToGlobal(window, Point{bounds.top, bounds.left});
    Rect entry{};
    TBGetPopUpMenuItemRect(menu, topLeft.v, topLeft.h, GetControlValue(popup), MenuItemIndex(n), &entry);
    const Point there{SInt16((entry.top + entry.bottom) / 2), SInt16((entry.left + entry.right) / 2)};
    const Point centre{SInt16((bounds.top + bounds.bottom) / 2), SInt16((bounds.left + bounds.right) / 2)};
    TBUITestMouseDownGlobal(TBUITestLocalToGlobal(window, centre));
    TBUITestMouseMoveGlobal(there);
    TBUITestMouseUpGlobal(there);
  }
  SInt16 ChooseMenuItem(SInt16 item, SInt16 n) {
    PressPopupEntry(Window(), Item(item), n);
    return Route();
  }
  TestScreen* Screen() const { return gAICDlgObj ? static_cast<TestScreen*>(gAICDlgObj->Screen()) : nullptr; }
  // The screen's item k as a dialog item.
  SInt16 ScreenItem(SInt16 k) const { return SInt16(gAICDlgObj->Screen()->ItemBase() + k); }
  std::string ItemText(SInt16 item) const {
    Str255 text{};
    GetDialogItemText(reinterpret_cast<Handle>(Item(item)), text);
    return std::string(reinterpret_cast<char*>(text + 1), text[0]);
  }
  // A click into the field, its text selected and replaced key by key.
  void TypeIntoItem(SInt16 item, const char* text) {
    Click(item);
    SetEditTextSelection(Item(item), 0, -1);
    for (const char* p = text; *p; ++p) Key(*p);
  }
  // A dropper click over the thumbnail reading these samples.
  void PickSample(SInt16 channels, SInt16 depth, SInt16 format, std::array<UInt16, 4> values) {
    gAICDlgObj->SetPicks({}, {channels, depth, {values[0], values[1], values[2], values[3]}, format});
    gAICDlgObj->HandleDropperClick(nullptr);
  }
  void Save(const char* name) { EXPECT_EQ(noErr, TBUITestSaveWindowPNG(Window(), TBUITestPicturePath(name).c_str())); }

  // The simulated scanner's original and the preview frame over it.
  struct Original {
    const char* name;
    LONGRECT frame;
  };
  Original original_{"stripes", {0, 0, kUnitsPerInch, kUnitsPerInch}};
  DialogRef dialog_ = nullptr;
};

}  // namespace tooltest

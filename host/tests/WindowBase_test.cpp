// SPDX-License-Identifier: GPL-3.0-or-later
// The window and dialog base classes: window events to the virtual
// operations, commands, item IDs and hits, keys, and the window kind around
// Dialog Manager calls.
#include <quasset/WindowBase.h>

#include <testsupport/DialogResources.h>

#include <string>
#include <vector>

namespace {

using dlgtest::Item;

// Stands in for a real dialog and logs the virtual calls in the order they arrive, so that a test
// can compare one vector with the whole expected sequence. Resized, Moved and HandleItemHit stop
// here; only HandleKeyDown goes on to BaseDialog.
class Recorder : public BaseDialog {
 public:
  explicit Recorder(SInt16 id) : BaseDialog(id) {}
  void Resized() override { calls.push_back("resized"); }
  void Moved() override { calls.push_back("moved"); }
  Point GetIdealSize() override { return ideal; }
  SInt16 HandleItemHit(SInt16 item) override {
    calls.push_back("item " + std::to_string(item));
    return 0;
  }
  // The key is logged first and then passed on: without the base call the character would never
  // reach the edit text, whose contents the key test reads back. charCodeMask keeps just the
  // character code of the message.
  void HandleKeyDown(EventRecord& event) override {
    calls.push_back("key " + std::string(1, char(event.message & charCodeMask)));
    BaseDialog::HandleKeyDown(event);
  }
  std::vector<std::string> calls;
  Point ideal{0, 0};
};

class WindowBaseTest : public dlgtest::DialogFileTest {
 protected:
  void SetUp() override {
    // Item numbers follow the order of this list, from 1: OK is 1, Sharpen 2, the radio buttons 3
    // and 4, the edit text 5. Rects are top, left, bottom, right, so moving an item also means
    // moving the points the click test uses.
    Open({{FourCC("DLOG"), 500, "", dlgtest::Dlog(Rect{100, 100, 260, 420}, movableDBoxProc, true, 500, "Base")},
          {FourCC("DITL"), 500, "",
           dlgtest::Ditl({{kButtonDialogItem, Rect{120, 220, 140, 300}, "OK"},
                          {kCheckBoxDialogItem, Rect{10, 10, 30, 200}, "Sharpen"},
                          {kRadioButtonDialogItem, Rect{40, 20, 60, 200}, "Grey"},
                          {kRadioButtonDialogItem, Rect{64, 20, 84, 200}, "Colour"},
                          {kEditTextDialogItem, Rect{90, 20, 110, 120}, "12"}})}});
  }

  // Builds the event by hand and sends it straight to the window's target, so the attributes alone
  // decide what the handler does, and its status comes back to the test.
  OSStatus SendBoundsChanged(TWindow& w, UInt32 attributes) {
    EventRef e = nullptr;
    CreateEvent(nullptr, kEventClassWindow, kEventWindowBoundsChanged, 0, 0, &e);
    WindowRef window = w.GetWindowRef();
    SetEventParameter(e, kEventParamDirectObject, typeWindowRef, sizeof window, &window);
    SetEventParameter(e, kEventParamAttributes, typeUInt32, sizeof attributes, &attributes);
    const OSStatus status = SendEventToEventTarget(e, GetWindowEventTarget(window));
    ReleaseEvent(e);
    return status;
  }

  OSStatus AskIdealSize(TWindow& w, Point* size) {
    EventRef e = nullptr;
    CreateEvent(nullptr, kEventClassWindow, kEventWindowGetIdealSize, 0, 0, &e);
    WindowRef window = w.GetWindowRef();
    SetEventParameter(e, kEventParamDirectObject, typeWindowRef, sizeof window, &window);
    const OSStatus status = SendEventToEventTarget(e, GetWindowEventTarget(window));
    // The handler leaves its answer in the event itself, so it has to be read before the event is
    // released.
    GetEventParameter(e, kEventParamDimensions, typeQDPoint, nullptr, sizeof *size, nullptr, size);
    ReleaseEvent(e);
    return status;
  }

  ControlID IDOf(DialogRef d, SInt16 item) {
    ControlRef c = nullptr;
    GetDialogItemAsControl(d, item, &c);
    ControlID id{};
    GetControlID(c, &id);
    return id;
  }
};

TEST_F(WindowBaseTest, AWrappedWindowCarriesItsObjectAndKind) {
  Recorder dialog(500);
  ASSERT_NE(dialog.GetDialog(), nullptr);
  WindowRef w = dialog.GetWindowRef();
  // The cast to TWindow* matters: the reference constant holds the address of the base object,
  // which need not equal that of the derived one.
  EXPECT_EQ(GetWRefCon(w), reinterpret_cast<long>(static_cast<TWindow*>(&dialog)));
  EXPECT_EQ(GetWindowKind(w), kWrappedWindowKind);
  WindowAttributes attributes = 0;
  GetWindowAttributes(w, &attributes);
  EXPECT_TRUE(attributes & kWindowStandardHandlerAttribute);
  // After a Dialog Manager call the kind is 2000.
  dialog.Activated();
  EXPECT_EQ(GetWindowKind(w), kDialogCalledWindowKind);
  TBUITestSaveWindowPNG(w, "base_dialog.png");
}

TEST_F(WindowBaseTest, BoundsChangesAndTheIdealSize) {
  Recorder dialog(500);
  // With both the size and origin bits set, only "resized" is logged; "moved" comes from the
  // second event, which has the origin bit alone. A drag bit by itself is left unhandled and logs
  // nothing.
  EXPECT_EQ(SendBoundsChanged(dialog, kWindowBoundsChangeSizeChanged | kWindowBoundsChangeOriginChanged), noErr);
  EXPECT_EQ(SendBoundsChanged(dialog, kWindowBoundsChangeOriginChanged), noErr);
  EXPECT_EQ(SendBoundsChanged(dialog, kWindowBoundsChangeUserDrag), eventNotHandledErr);
  EXPECT_EQ(dialog.calls, (std::vector<std::string>{"resized", "moved"}));
  Point size{};
  // Point takes the vertical value first, so this is a height of 0 and a width of 300: one zero
  // dimension is enough for the question to go unanswered.
  dialog.ideal = Point{0, 300};
  EXPECT_EQ(AskIdealSize(dialog, &size), eventNotHandledErr);
  dialog.ideal = Point{200, 300};
  EXPECT_EQ(AskIdealSize(dialog, &size), noErr);
  EXPECT_EQ(size.h, 300);
  EXPECT_EQ(size.v, 200);
}

TEST_F(WindowBaseTest, ItemsGetTheirIDsExceptRadioButtonsOfAGroup) {
  Recorder dialog(500);
  DialogRef d = dialog.GetDialog();
  // The test has not called InitItems yet, so these IDs come from construction; each equals its
  // item number.
  for (SInt16 item = 1; item <= 5; ++item) {
    EXPECT_EQ(IDOf(d, item).signature, kItemControlSignature) << item;
    EXPECT_EQ(IDOf(d, item).id, item);
  }
  // Radio buttons 3 and 4 put into a radio group lose nothing they have,
  // but fresh IDs go only to the others.
  const Rect groupBounds{36, 10, 90, 210};
  ControlRef group = NewControl(dialog.GetWindowRef(), &groupBounds, dlgtest::PStr(""), true, 0, 0, 0,
                                kControlGroupBoxTextTitleProc, 0);
  SetControlID(group, &kRadioGroupID);
  for (SInt16 item : {3, 4}) {
    ControlRef radio = nullptr;
    GetDialogItemAsControl(d, item, &radio);
    EmbedControl(radio, group);
    // Wipes the IDs given at construction; otherwise the checks below could not tell a button that
    // InitItems skipped from one it numbered again.
    const ControlID none{0, 0};
    SetControlID(radio, &none);
  }
  dialog.InitItems(1, -1);
  EXPECT_EQ(IDOf(d, 3).signature, 0u);
  EXPECT_EQ(IDOf(d, 4).signature, 0u);
  EXPECT_EQ(IDOf(d, 2).signature, kItemControlSignature);
}

TEST_F(WindowBaseTest, ClicksBecomeItemHitsAndKeysGoToTheDialog) {
  Recorder dialog(500);
  SelectWindow(dialog.GetWindowRef());
  TBUITestRunQueuedEvents();
  // Local points, vertical first: (20, 30) lies in the check box at 10–30 by 10–200, hence "item
  // 2", and (130, 260) in the OK button at 120–140 by 220–300, hence "item 1".
  TBUITestClick(dialog.GetWindowRef(), Point{20, 30});
  TBUITestClick(dialog.GetWindowRef(), Point{130, 260});
  // Selects the existing "12" so that the typed 7 replaces it, leaving "7" instead of adding to
  // the old digits.
  SelectDialogItemText(dialog.GetDialog(), 5, 0, -1);
  TBUITestTypeText("7");
  TBUITestRunQueuedEvents();
  EXPECT_EQ(dialog.calls, (std::vector<std::string>{"item 2", "item 1", "key 7"}));
  // The key reached the edit text through the Dialog Manager.
  DialogItemType type = 0;
  Handle h = nullptr;
  Rect box{};
  GetDialogItem(dialog.GetDialog(), 5, &type, &h, &box);
  Str255 text;
  GetDialogItemText(h, text);
  EXPECT_EQ(dlgtest::FromPStr(text), "7");
}

TEST_F(WindowBaseTest, TheCloseCommandClosesAndDeletesTheWindow) {
  // Made with new because the close command deletes the object; one on the stack would be
  // destroyed twice.
  auto* window = new BaseWindow(kDocumentWindowClass, kWindowCloseBoxAttribute, Rect{100, 100, 200, 300});
  ASSERT_NE(window->GetWindowRef(), nullptr);
  WindowAttributes attributes = 0;
  GetWindowAttributes(window->GetWindowRef(), &attributes);
  EXPECT_TRUE(attributes & kWindowInWindowMenuAttribute);
  EXPECT_FALSE(window->HandleCommand(FourCC("what")));
  EXPECT_FALSE(window->UpdateCommandStatus(FourCC("what")));
  // Saved beforehand, since the object must not be touched once the close command has run.
  WindowRef ref = window->GetWindowRef();
  EXPECT_TRUE(window->HandleCommand(kHICommandClose));
  // The object is gone and its window with it.
  EXPECT_FALSE(IsValidWindowPtr(ref));
}

TEST_F(WindowBaseTest, AMissingDialogLeavesTheObjectWithoutAWindow) {
  // The resource file holds dialog 500 only, so construction finds nothing to open, yet the object
  // stays usable: both getters give null and a click returns 0.
  Recorder dialog(501);
  EXPECT_EQ(dialog.GetDialog(), nullptr);
  EXPECT_EQ(dialog.GetWindowRef(), nullptr);
  EventRecord click{};
  EXPECT_EQ(dialog.HandleClick(click), 0);
}

}  // namespace

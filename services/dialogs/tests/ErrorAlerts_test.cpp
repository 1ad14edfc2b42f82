// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/ErrorAlerts.h>
#include <servicore/WindowLayers.h>

#include "FrameworkFiles.h"

#include <testsupport/PascalStrings.h>
#include <testsupport/ResourceFiles.h>
#include <testsupport/WindowPixels.h>

#include <gtest/gtest.h>
#include <toolbox/CarbonEvents.h>
#include <toolbox/Dialogs.h>
#include <toolbox/Threads.h>
#include <toolbox/UITestDriver.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using testsupport::FromPStr;
using testsupport::PStr;

// Drives the error alerts from an error number through its text to the user's answer. An alert
// call does not return until the alert is answered, so a test first queues an idle action and then
// raises the alert; the action runs while the alert waits, reads the dialog and clicks or presses
// a key. The test checks the answer and the captured values once the call has returned. The
// recorded beeps and alerts serve as a second witness, and must stay absent where alerts are
// suppressed.
constexpr SInt16 kSplitError = -9903;  // list 9900 item 4 of the test file
// These two numbers are looked up as item (-e) % 100 + 1 of list ((-e) / 100) x 100. So -9904 is
// item 5 of list 9900, "Plain message", and -9903 is item 4, the text with the "++". Moving a text
// in the list that SetUp writes means changing its number here.
constexpr SInt16 kPlainError = -9904;

// Builds the bytes of a 'STR#' resource: a two-byte count, high byte first, then the texts, each
// behind its length byte. Only the low count byte is filled, so a list may have at most 255 items,
// and a text at most 255 characters. The list {"ab"} becomes 0, 1, 2, 'a', 'b'.
std::string StrList(const std::vector<std::string>& items) {
  std::string b(2, '\0');
  b[1] = char(items.size());
  // The cast makes the length one raw character that is put in front of the text.
  for (const std::string& s : items) b += char(s.size()) + s;
  return b;
}

// What an alert showed, read while it waits for the user.
struct Shown {
  bool first = false, second = false, heading = false;
  std::string firstTitle, secondTitle, headingText, messageText;
  SInt16 messageTop = 0, icon = 0, checkBox = -1;
};

// The call's error is dropped, so callers must ask for items that the alert's template has as
// controls.
ControlRef Item(DialogRef d, SInt16 item) {
  ControlRef c = nullptr;
  GetDialogItemAsControl(d, item, &c);
  return c;
}

// The text is reached through the item's handle; the type and rectangle are taken because
// GetDialogItem fills them along with it.
std::string ItemText(DialogRef d, SInt16 item) {
  DialogItemType type;
  Handle h;
  Rect r;
  Str255 s;
  GetDialogItem(d, item, &type, &h, &r);
  GetDialogItemText(h, s);
  return FromPStr(s);
}

// Has to run while the alert is up, since the dialog is disposed of before the raising call
// returns. Items 1 and 2 are the buttons, 4 the heading and 7 the message; everything is copied
// out, so the result outlives the dialog.
Shown Read(DialogRef d) {
  Shown s;
  s.first = IsControlVisible(Item(d, 1));
  s.second = IsControlVisible(Item(d, 2));
  s.heading = IsControlVisible(Item(d, 4));
  Str255 t;
  // One buffer serves both titles, so the first is copied into its string before the second is
  // fetched.
  GetControlTitle(Item(d, 1), t);
  s.firstTitle = FromPStr(t);
  GetControlTitle(Item(d, 2), t);
  s.secondTitle = FromPStr(t);
  s.headingText = ItemText(d, 4);
  s.messageText = ItemText(d, 7);
  Rect r;
  GetControlBounds(Item(d, 7), &r);
  // The top edge shows which layout was used: 36 below a visible heading, 12 when the message has
  // moved up into the heading's place.
  s.messageTop = r.top;
  // The alert leaves its icon number as a property on its window. The tests expect 1201 for kind
  // 0, 1203 for kind 1 and 1202 for kind 2.
  GetWindowProperty(GetDialogWindow(d), kErrorAlertPropertyCreator, kErrorAlertIconProperty, sizeof s.icon, nullptr,
                    &s.icon);
  return s;
}

class ErrorAlertsTest : public jobstest::JobServicesTest {
 protected:
  // The feature bits outlive a single test, so they are cleared here and again in TearDown; a
  // suppression bit left on would make the alerts answer without showing. A failed ASSERT here
  // skips the test body, but TearDown still runs.
  void SetUp() override {
    SetErrorMessageDlgFeature(0);
    // Success is 1 here, unlike the toolbox calls around it, where noErr is 0.
    ASSERT_EQ(InitKVSAWindows(), 1);
    const std::string path = root_.Join("messages.rsrc");
    // Three empty texts come first so that the two real ones land at items 4 and 5, where
    // kSplitError and kPlainError look for them.
    ASSERT_EQ(testsupport::WriteResourceFile(
                  path, {{FourCC("STR#"), 9900, "",
                          StrList({"", "", "", "Heading text++Body text", "Plain message"})}}),
              noErr);
    file_ = TBOpenResFilePath(path.c_str(), fsRdPerm);
    ASSERT_GT(file_, 0);
  }
  void TearDown() override {
    // Takes the test's list out of the open resource files, so that later look-ups no longer find
    // it.
    CloseResFile(file_);
    TermKVSAWindows();
    SetErrorMessageDlgFeature(0);
  }

  // Reads the alert when it waits, then clicks a button (0: the middle of
  // the alert's message).
  void ReadThenClick(SInt16 button) {
    // Only queues the action and returns at once, so it must be called before the alert is raised,
    // and once for each alert. The button is captured by value because this call is over when the
    // action runs. What shown_ holds is meaningful only after the raising call has returned.
    TBUITestWhenIdle([this, button] {
      WindowRef w = FrontWindow();
      DialogRef d = GetDialogFromWindow(w);
      ASSERT_NE(d, nullptr);
      // Comes before the click, because the click ends the alert and its items go with it.
      shown_ = Read(d);
      Rect r;
      GetControlBounds(Item(d, button ? button : 7), &r);
      // Point takes the vertical coordinate first. A button with top 10, bottom 30, left 100 and
      // right 160 is clicked at {20, 130}.
      TBUITestClick(w, Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)});
    });
  }

  TBUITestSession session_;
  SInt16 file_ = 0;
  Shown shown_;
};

// Checks the text look-up alone, with no alert shown. Items count from 1, so -108 is item 9 of
// list 100 and -2110 is item 11 of list 2100. A number without a text, positive ones included,
// falls back to "Error code = " and the number. -32768 is the SInt16 whose negation does not fit
// SInt16, and it must take that fallback too.
TEST_F(ErrorAlertsTest, MessagesFallBackThroughTheStringLists) {
  struct Case {
    SInt16 error;
    const char* text;
  } cases[] = {
      {-9321, "The preferences could not be set to their defaults."},  // the framework's own list 9301
      {-43, "The file could not be found."},                           // list 700, item 44
      {-108, "There is not enough memory."},                           // list 100, item 9
      {-1000, "The scan frame could not be read from the job."},       // list 16400, item 1
      {kNoScannerErr, "No scanner is open.++Connect the scanner and switch it on, then choose it in the Scanner Driver Manager."},
      {-5000, "The progress window could not be opened."},            // the progress window's alone
      // The scan manager's full disk and the preview's job too large to
      // scan, each said as what it is.
      {-9205, "There is not enough disk space for the scan.++Make room on the disk of the working folder chosen in More "
              "Preferences, or make the frame or the resolution smaller."},
      {-9208, "A marked scan job is larger than 30000 pixels on a side at its output resolution. Make its frame or its "
              "resolution smaller."},
      {-2110, "The path or a name in it is too long."},               // list 2100, item 11
      {-2111, "The file or a folder on its path may not be opened."},  // a refused look-up or read
      {-2112, "The path's symbolic links lead round in a loop."},     // ELOOP
      {-2113,
       "The path goes through another user's symbolic link in a shared folder (one anyone may write, such as /tmp): "
       "such a link is not followed."},
      {-2114,
       "The file or a folder on its path is another user's, in a shared folder (one anyone may write, such as /tmp): "
       "it is neither used nor changed."},
      {-120, "The folder could not be found."},                       // a preview file without its working folder
      {-54, "The file or its folder may not be written."},            // a refused write
      {kPlainError, "Plain message"},
      {-123, "Error code = -123"},
      {12, "Error code = 12"},
      {-32768, "Error code = -32768"},
  };
  for (const Case& c : cases) {
    Str255 text;
    // The answer is 1 for the fallback text as well, so it does not tell whether a list had an
    // entry.
    EXPECT_EQ(GetErrorMessageString(c.error, text), 1);
    EXPECT_EQ(FromPStr(text), c.text) << c.error;
  }
}

// The cut is made at the last "++", so "a++b++c" gives the heading "a++b" and the body "c". A pair
// at either end still counts as a split and leaves that half empty, while a single '+' does not
// split.
TEST_F(ErrorAlertsTest, DoublePlusSplitsHeadingFromBody) {
  struct Case {
    const char* name;
    std::string message;
    bool split;
    const char* heading;
    const char* body;
  } cases[] = {
      {"one pair", "Disk full++Free some space.", true, "Disk full", "Free some space."},
      {"the last pair wins", "a++b++c", true, "a++b", "c"},
      {"pair at the start", "++body", true, "", "body"},
      {"pair at the end", "head++", true, "head", ""},
      {"no pair", "plain + text", false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Str255 heading{}, body{};
    EXPECT_EQ(ErrGetStyleMessages(PStr(c.message), heading, body), c.split);
    // Without a split the cases say nothing about the two buffers, so their contents are not
    // compared.
    if (!c.split) continue;
    EXPECT_EQ(FromPStr(heading), c.heading);
    EXPECT_EQ(FromPStr(body), c.body);
  }
  // The heading may be the message's own buffer.
  Str255 message;
  // The literal is broken after \x05 because the letters a and b are hex digits and would
  // otherwise become part of the escape. Six bytes are copied: the length 5 and "ab++c", without
  // the closing zero.
  std::memcpy(message, "\x05" "ab++c", 6);
  Str255 body;
  // With heading and message in one buffer, writing the heading must not spoil the body: the "c"
  // behind the pair has to come out intact although "ab" is stored in the same bytes.
  EXPECT_TRUE(ErrGetStyleMessages(message, message, body));
  EXPECT_EQ(FromPStr(message), "ab");
  EXPECT_EQ(FromPStr(body), "c");
}

TEST_F(ErrorAlertsTest, ScanStopsAtTheEndOfTheText) {
  // A '+' ending the text and another right after it in the buffer: the
  // pair is not inside the text.
  Str255 message;
  // The length 4 covers "abc+", and the second '+' is byte 5, just outside. A scan that compares
  // the last character with the one after it would wrongly find a pair.
  std::memcpy(message, "\x04" "abc++", 6);
  Str255 heading, body;
  EXPECT_FALSE(ErrGetStyleMessages(message, heading, body));
}

// No idle action is queued here, since the calls must return without waiting for anyone. Yes is
// true from ErrorMessage and button 1 from DoErrorMessageDlg, and neither a beep nor an alert may
// be recorded.
TEST_F(ErrorAlertsTest, SuppressedAlertsAnswerYesSilently) {
  SetErrorMessageDlgFeature(kErrorAlertsSuppressed | kErrorAlertsBatchMode);
  EXPECT_TRUE(ErrorMessage(FourCC("test"), 0, 2, -43, 1));
  ErrorDlgInfo info{};
  info.buttonCount = 2;
  EXPECT_EQ(DoErrorMessageDlg(&info), 1);
  EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep), 0u);
  EXPECT_EQ(TBUITestCountEffects(kTBEffectAlert), 0u);
  EXPECT_EQ(GetErrorMessageDlgFeature(), kErrorAlertsSuppressed | kErrorAlertsBatchMode);
}

// A window that would stand behind the alert (the start-up splash) steps
// aside while the alert shows and comes back once it is answered; one that
// was not showing is not brought back.
TEST_F(ErrorAlertsTest, TheSplashStepsAsideWhileAnAlertShows) {
  // Static, so that the callbacks below can use them without capturing; a lambda with captures
  // does not convert to a plain function pointer.
  static bool showing;
  static int returns;
  for (const bool wasShowing : {true, false}) {
    showing = wasShowing;
    returns = 0;
    // The first callback hides the window and answers whether it had been showing; the second
    // brings it back and is expected only after a true answer. The unary + turns both lambdas into
    // function pointers, which gives the two arms of ?: one common type.
    SetErrorAlertStepAside(
        wasShowing ? +[]() -> Boolean {
          showing = false;
          return true;
        }
                   : +[]() -> Boolean { return false; },
        [] {
          showing = true;
          ++returns;
        });
    // Starts as true, so the test also fails when the idle action below does not run.
    bool showingWithAlert = true;
    // Queued ahead of the click, so that it looks while the alert is still up.
    TBUITestWhenIdle([&] { showingWithAlert = showing; });
    ReadThenClick(1);
    EXPECT_TRUE(ErrorMessage(FourCC("test"), 0, 1, -43, 0));
    EXPECT_FALSE(showingWithAlert) << "a window stood behind the alert";
    // One return for the window that stepped aside, none for the one that was not showing.
    EXPECT_EQ(wasShowing ? 1 : 0, returns);
  }
  // The callbacks stay registered until replaced, so they are taken out again before other tests
  // raise alerts.
  SetErrorAlertStepAside(nullptr, nullptr);
}

// The second button gives false. The recorded effects also fix the order: first the beep with
// value 3, then the alert with its dialog number 1200 and the message text.
TEST_F(ErrorAlertsTest, SecondButtonAnswersNo) {
  ReadThenClick(2);
  EXPECT_FALSE(ErrorMessage(FourCC("test"), 0, 2, -43, 0));
  EXPECT_TRUE(shown_.first);
  EXPECT_TRUE(shown_.second);
  EXPECT_EQ(shown_.icon, 1201);
  const auto effects = TBUITestEffects();
  // An ASSERT, because the entries are indexed right below.
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_EQ(effects[0].kind, kTBEffectBeep);
  EXPECT_EQ(effects[0].value, 3);
  EXPECT_EQ(effects[1].kind, kTBEffectAlert);
  EXPECT_EQ(effects[1].value, 1200);
  EXPECT_EQ(effects[1].text, "The file could not be found.");
  EXPECT_EQ(FrontWindow(), nullptr) << "the alert is disposed of";
}

// The icon item draws the sign of the alert's kind, as the toolbox's own
// alerts draw theirs: a red stop disc and a blue note disc with white
// marks, a yellow caution square with a black mark.
TEST_F(ErrorAlertsTest, EachKindShowsItsSign) {
  struct Case {
    SInt16 kind;
    const char* picture;
    UInt32 ground, mark;
  } cases[] = {{0, "error_alert_stop", 0xDD0000, 0xFFFFFF},
               {2, "error_alert_note", 0x0044CC, 0xFFFFFF},
               {1, "error_alert_caution", 0xFFDD00, 0x000000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    // Static, so that the idle action can reach them without captures; they are set afresh for
    // each case.
    static UInt32 ground, mark;
    static const char* picture;
    picture = c.picture;
    // A colour that no case expects, so an action that did not run cannot pass for a drawn sign.
    ground = mark = 0x123456;
    TBUITestWhenIdle([] {
      WindowRef w = FrontWindow();
      DialogRef d = GetDialogFromWindow(w);
      ASSERT_NE(d, nullptr);
      // The picture is saved before the click, while the alert is still on screen.
      EXPECT_EQ(TBUITestSaveWindowPNG(w, TBUITestPicturePath(picture).c_str()), noErr);
      DialogItemType type;
      Handle h;
      Rect icon;
      GetDialogItem(d, kErrorAlertIcon, &type, &h, &icon);
      // Both samples lie on one row, 16 pixels down: the ground 5 pixels in from the left, and the
      // mark 16 pixels in, at the sign's centre.
      ground = testsupport::WindowPixel(w, SInt16(icon.left + 5), SInt16(icon.top + 16));
      mark = testsupport::WindowPixel(w, SInt16(icon.left + 16), SInt16(icon.top + 16));
      Rect button;
      GetControlBounds(Item(d, 1), &button);
      TBUITestClick(w, Point{SInt16((button.top + button.bottom) / 2), SInt16((button.left + button.right) / 2)});
    });
    EXPECT_TRUE(ErrorMessage(FourCC("test"), c.kind, 1, -43, 0));
    EXPECT_EQ(ground, c.ground);
    EXPECT_EQ(mark, c.mark);
  }
}

// A count of 5 is treated as 2: both buttons show, and the first still answers true.
TEST_F(ErrorAlertsTest, ButtonCountAboveTwoShowsTwo) {
  ReadThenClick(1);
  EXPECT_TRUE(ErrorMessage(FourCC("test"), 2, 5, -43, 0));
  EXPECT_TRUE(shown_.first);
  EXPECT_TRUE(shown_.second);
  EXPECT_EQ(shown_.icon, 1202);
}

// With a count of 1 the second button is hidden. The icon numbers do not follow the order of the
// kinds: kind 1 has 1203, while kind 2 has 1202.
TEST_F(ErrorAlertsTest, OneButtonHidesTheSecond) {
  ReadThenClick(1);
  EXPECT_TRUE(ErrorMessage(FourCC("test"), 1, 1, -43, 0));
  EXPECT_TRUE(shown_.first);
  EXPECT_FALSE(shown_.second);
  EXPECT_EQ(shown_.icon, 1203);
}

// The zeroed record leaves the button count at 0, so both buttons are hidden and a click on the
// message closes the alert. The answer is then 0, for no button, although defaultButton is 1.
TEST_F(ErrorAlertsTest, WithoutButtonsAClickEndsTheAlert) {
  ReadThenClick(0);
  ErrorDlgInfo info{};
  info.errorNumber = -43;
  info.defaultButton = 1;
  EXPECT_EQ(DoErrorMessageDlg(&info), 0);
  EXPECT_FALSE(shown_.first);
  EXPECT_FALSE(shown_.second);
}

// Kind 3 ignores the caller's titles and shows "Yes" and "No"; the same record with kind 0 shows
// "Go" and "Stay". The answer is the number of the clicked button, 2 and then 1.
TEST_F(ErrorAlertsTest, QuestionAlertsTakeTheirButtonTitlesFromTheInterfaceStrings) {
  ReadThenClick(2);
  ErrorDlgInfo info{};
  info.iconKind = 3;
  info.buttonCount = 2;
  info.defaultButton = 1;
  info.errorNumber = -43;
  // Named objects rather than temporaries, so that the texts live as long as info is used.
  const PStr go("Go"), stay("Stay");
  info.buttonTitles[0] = go;
  info.buttonTitles[1] = stay;
  EXPECT_EQ(DoErrorMessageDlg(&info), 2);
  EXPECT_EQ(shown_.firstTitle, "Yes");
  EXPECT_EQ(shown_.secondTitle, "No");
  // The first action is used up by the first alert, so the second alert needs its own; shown_ is
  // then overwritten.
  ReadThenClick(1);
  info.iconKind = 0;
  EXPECT_EQ(DoErrorMessageDlg(&info), 1);
  EXPECT_EQ(shown_.firstTitle, "Go");
  EXPECT_EQ(shown_.secondTitle, "Stay");
}

// The "++" itself is shown nowhere: the heading and body go to their own items, and the recorded
// alert joins them with a line break. That record is the last effect, as the beep comes before it.
TEST_F(ErrorAlertsTest, SplitMessageFillsHeadingAndBody) {
  ReadThenClick(1);
  ErrorMessage(FourCC("test"), 0, 1, kSplitError, 0);
  EXPECT_TRUE(shown_.heading);
  EXPECT_EQ(shown_.headingText, "Heading text");
  EXPECT_EQ(shown_.messageText, "Body text");
  EXPECT_EQ(shown_.messageTop, 36);
  EXPECT_EQ(TBUITestEffects().back().text, "Heading text\nBody text");
}

// -123 is in no list, and its fallback text has no "++". So the heading is hidden and the message
// moves up from 36 to 12.
TEST_F(ErrorAlertsTest, PlainMessageTakesTheHeadingsPlace) {
  ReadThenClick(1);
  ErrorMessage(FourCC("test"), 0, 1, -123, 0);
  EXPECT_FALSE(shown_.heading);
  EXPECT_EQ(shown_.messageText, "Error code = -123");
  EXPECT_EQ(shown_.messageTop, 12) << "the heading's top edge";
}

TEST_F(ErrorAlertsTest, CheckBoxCommandTogglesItsItem) {
  // -1 tells an action that did not run from a box that stayed off, which would read 0.
  SInt16 checked = -1;
  TBUITestWhenIdle([&checked] {
    WindowRef w = FrontWindow();
    EventRef e = nullptr;
    CreateEvent(nullptr, kEventClassCommand, kEventCommandProcess, 0, 0, &e);
    HICommand command{};
    // The command number equals the item number of the check box, which is how the alert finds the
    // item to toggle.
    command.commandID = 5;
    SetEventParameter(e, kEventParamDirectObject, typeHICommand, sizeof command, &command);
    SendEventToEventTarget(e, GetWindowEventTarget(w));
    // CreateEvent hands over a reference that the caller must release; sending the event does not
    // use it up.
    ReleaseEvent(e);
    // Read before Return is pressed, since that key answers the alert and its items are then gone.
    checked = GetControlValue(Item(GetDialogFromWindow(w), 5));
    TBUITestPressKey(kVK_Return, 13);
  });
  EXPECT_TRUE(ErrorCheckMessage(FourCC("test"), 0, 2, -43, 0, 1, nullptr));
  EXPECT_EQ(checked, 1);
}

// The answer is set before each alert, so no idle action is needed: 2 gives false and 1 gives
// true. Both alerts are still recorded.
TEST_F(ErrorAlertsTest, DriverAnswerEndsTheAlertAtOnce) {
  TBUITestAnswerAlert(2);
  EXPECT_FALSE(ErrorMessage(FourCC("test"), 0, 2, -43, 0));
  TBUITestAnswerAlert(1);
  EXPECT_TRUE(ErrorMessage(FourCC("test"), 0, 2, -43, 0));
  EXPECT_EQ(TBUITestCountEffects(kTBEffectAlert), 2u);
}

TEST_F(ErrorAlertsTest, FloatersAndFirstDocumentAreDimmedDuringTheAlert) {
  WindowRef document = nullptr;
  const Rect bounds{400, 40, 500, 200};
  ASSERT_EQ(NewWindowReference(&document, &bounds, PStr("doc"), true, kKVsaDocumentLayer, kFirstWindowOfClass, 0,
                               nullptr),
            noErr);
  bool dimmed = false;
  TBUITestWhenIdle([&dimmed, document] {
    // Sampled while the alert waits, because the highlight is back by the time ErrorMessage
    // returns.
    dimmed = !IsWindowHilited(document);
    TBUITestPressKey(kVK_Return, 13);
  });
  EXPECT_TRUE(ErrorMessage(FourCC("test"), 0, 2, -43, 1));
  EXPECT_TRUE(dimmed);
  EXPECT_TRUE(IsWindowHilited(document));
  // Disposed of before TearDown releases the window list and the groups that the window belongs
  // to.
  DisposeWindowReference(document);
}

// Without the framework's resources there is no alert to show.
// An error alert raised on the application's thread or on a cooperative
// one (the preview's raise theirs there, while the application's event loop
// goes on) closes with a quick click on its first button (a press and its
// release back to back), Return or Escape; the eye finds it gone before the
// program next waits. Escape answers as the second button, or as the only one.
TEST_F(ErrorAlertsTest, AnAlertClosesWithAClickReturnOrEscapeOnAnyThread) {
  struct Closing {
    const char* name;
    // A plain function pointer, so the actions below may not capture anything.
    void (*hand)();
    Boolean answers[2];  // with one button, with two
  };
  static const Closing closings[] = {
      {"a click on the first button",
       [] {
         WindowRef w = FrontWindow();
         ASSERT_NE(GetDialogFromWindow(w), nullptr);
         Rect r;
         GetControlBounds(Item(GetDialogFromWindow(w), kErrorAlertFirstButton), &r);
         TBUITestClick(w, Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)});
       },
       {true, true}},
      {"Return", [] { TBUITestPressKey(kVK_Return, '\r'); }, {true, true}},
      {"Escape", [] { TBUITestPressKey(kVK_Escape, 0x1B); }, {true, false}},
  };
  // Carries the request to the raising function and its answer back. done is set last, so once it
  // is true the answer is valid.
  struct Raised {
    SInt16 buttons;
    Boolean answer = false;
    bool done = false;
  };
  // One body for both ways of raising: called directly, or given to NewThread as the entry
  // function.
  const ThreadEntryTPP raise = [](void* data) -> void* {
    auto* raised = static_cast<Raised*>(data);
    raised->answer = ErrorMessage(FourCC("test"), 2, raised->buttons, -43, 0);
    raised->done = true;
    return nullptr;
  };
  for (bool onThread : {false, true}) {
    for (SInt16 buttons : {1, 2}) {
      for (const Closing& closing : closings) {
        SCOPED_TRACE(std::string(closing.name) + (buttons == 1 ? ", one button" : ", two buttons") +
                     (onThread ? ", raised on a cooperative thread" : ""));
        // Static, so that the idle actions below can reach them without captures; both are set
        // again in each round.
        static const Closing* now;
        static bool goneWhenLooked;
        now = &closing;
        goneWhenLooked = false;
        // Works in two steps: the first action closes the alert and then queues the look, which
        // runs at the next wait. An alert that lingered after the click or key would still be the
        // front window then.
        TBUITestWhenIdle([] {
          now->hand();
          TBUITestWhenIdle([] { goneWhenLooked = FrontWindow() == nullptr; });
        });
        Raised raised{buttons};
        if (onThread) {
          ThreadID id = kNoThreadID;
          ASSERT_EQ(NewThread(kCooperativeThread, raise, &raised, 0, kCreateIfNeeded, nullptr, &id), noErr);
          // A cooperative thread gets its turns while this loop waits for events. The limit of
          // 1000 turns makes an alert that does not close show up as a failed check of done
          // instead of a hang.
          for (int turn = 0; turn < 1000 && !raised.done; ++turn) {
            EventRecord event{};
            WaitNextEvent(everyEvent, &event, 1, nullptr);
          }
        } else {
          raise(&raised);
        }
        TBUITestRunIdleAction();  // the look, when the alert was gone before any wait
        EXPECT_TRUE(raised.done);
        EXPECT_TRUE(goneWhenLooked);
        // The count is 1 or 2, so subtracting 1 picks the entry: Escape gives true with one button
        // and false with two.
        EXPECT_EQ(raised.answer, closing.answers[buttons - 1]);
      }
    }
  }
}

// Uses no fixture, so the framework's resources are not set up. The beep comes before the dialog
// is found missing: one beep, no alert, and the answer 0.
TEST(ErrorAlertsWithoutResources, MissingDialogShowsNothing) {
  TBUITestSession session;
  // Suppressed alerts would answer 1 without a beep, so the bits must be off for this check.
  SetErrorMessageDlgFeature(0);
  ErrorDlgInfo info{};
  info.buttonCount = 1;
  info.errorNumber = -43;
  EXPECT_EQ(DoErrorMessageDlg(&info), 0);
  EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep), 1u);
  EXPECT_EQ(TBUITestCountEffects(kTBEffectAlert), 0u);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The user-interface test driver: plays the user for tests. It queues mouse,
// key and command events as a person's hand would make them, steps the
// toolbox clock, answers the next alert or colour picker, runs scripted
// actions when the program waits for input, records what the program did
// that a person would notice (beeps, launches, alerts) and saves any window
// or the whole screen as a PNG file.
//
// Events are queued at the back of the main event queue; the program takes
// them when it next waits (WaitNextEvent, ReceiveNextEvent, a modal loop, a
// tracking loop). Points are local to a window's content port, or global
// where the name says so. Every call belongs to the main thread.
#pragma once

#include <toolbox/CarbonEvents.h>
#include <toolbox/Dialogs.h>
#include <toolbox/Events.h>
#include <toolbox/Files.h>
#include <toolbox/Windows.h>

#include <functional>
#include <string>
#include <vector>

// ---- Session ----------------------------------------------------------------

// Starts a clean session: headless (TBSetDisplay), the manual clock
// (Time.h), an empty event queue, the mouse up at (0, 0) with no keys held,
// no pending answers, no idle actions, an empty effect log, an empty scrap
// (Scrap.h), no help tag shown and the tag delay and display at their
// defaults. TBUITestEnd flushes what is left (queued events, answers, idle
// actions, a help tag) and returns to the system clock; it leaves windows and
// timers to their owners.
void TBUITestBegin();
void TBUITestEnd();

// GoogleTest fixture form: class MyTest : public TBUITestSession {...}.
class TBUITestSession {
 public:
  TBUITestSession() { TBUITestBegin(); }
  virtual ~TBUITestSession() { TBUITestEnd(); }
  TBUITestSession(const TBUITestSession&) = delete;
  TBUITestSession& operator=(const TBUITestSession&) = delete;
};

// ---- Mouse --------------------------------------------------------------------

// A press and release at one point: mouse-down then mouse-up. Two clicks
// within the double-click time and 4 pixels make a double click
// (kEventParamClickCount 2).
void TBUITestClick(WindowRef window, Point local, EventModifiers modifiers = 0);
void TBUITestClickGlobal(Point global, EventModifiers modifiers = 0);
// Press at from, move to `to` in `steps` equal steps (mouse-dragged events),
// release at `to`.
void TBUITestDrag(WindowRef window, Point fromLocal, Point toLocal, EventModifiers modifiers = 0, int steps = 4);
void TBUITestDragGlobal(Point from, Point to, EventModifiers modifiers = 0, int steps = 4);
// The single movements, for scripts of their own.
void TBUITestMouseDownGlobal(Point global, EventModifiers modifiers = 0);
void TBUITestMouseMoveGlobal(Point global, EventModifiers modifiers = 0);  // dragged while pressed
void TBUITestMouseUpGlobal(Point global, EventModifiers modifiers = 0);
// The pointer moves to the point with the button up (a mouse-moved event),
// the modifier keys held until the next event says otherwise: a hand
// resting over a control (help tags show once the tag delay passes,
// MacHelp.h) or moving over an open menu.
void TBUITestMouseHoverGlobal(Point global, EventModifiers modifiers = 0);
// One turn of the wheel with the pointer at the point: `delta` notches up
// (negative: down), or on the X axis to the left (negative: right).
void TBUITestWheelGlobal(Point global, SInt32 delta, EventMouseWheelAxis axis = kEventMouseWheelAxisY,
                         EventModifiers modifiers = 0);
// Window-local point to global (the window's content port).
Point TBUITestLocalToGlobal(WindowRef window, Point local);

// ---- Keyboard -----------------------------------------------------------------

// Key-down then key-up of one key. The message carries keyCode << 8 | charCode.
void TBUITestPressKey(UInt16 keyCode, UInt8 charCode, EventModifiers modifiers = 0);
// Each character of text (Mac Roman) as a key press on a US keyboard: its
// key code from the layout, Shift added for capitals and shifted symbols.
void TBUITestTypeText(const char* text, EventModifiers modifiers = 0);
// The key code of a character on a US keyboard (0xFF for none).
UInt16 TBUITestKeyCodeOf(char c);

// ---- Commands and the application ------------------------------------------

// A kEventCommandProcess event with this command (as if chosen from a menu),
// sent to the focused target when it is taken from the queue.
void TBUITestChooseCommand(MenuCommand command);
// The application goes to the background (false) or the front (true):
// queues kEventAppDeactivated or kEventAppActivated, which WaitNextEvent
// hands back as a suspend or resume OS event when no handler takes it.
void TBUITestSetApplicationFront(bool front);
bool TBUITestIsApplicationFront();

// ---- Clock --------------------------------------------------------------------

void TBUITestAdvanceTicks(UInt32 ticks);
void TBUITestAdvanceSeconds(double seconds);

// ---- Waiting ------------------------------------------------------------------

// Actions run, first in first out, when the program waits with nothing
// queued (WaitNextEvent, ReceiveNextEvent, modal and tracking loops); an
// action usually queues events for a window the program has just opened.
// Timers that come due in the time an action lets pass fire before the
// program takes the next event.
void TBUITestWhenIdle(std::function<void()> action);
// The hand rests for `seconds`, then does step: an action (as above) that
// first lets the time pass, so that the timers that come due meanwhile fire
// with the mouse where the steps before left it.
void TBUITestAfter(double seconds, std::function<void()> step);
size_t TBUITestPendingIdleActions();
// Called by the waits when nothing is queued: runs the next action; false
// when there was none.
bool TBUITestRunIdleAction();
// Takes and dispatches queued events (WaitNextEvent with every event) until
// none is left, handing back those no handler took; at most maxEvents.
std::vector<EventRecord> TBUITestRunQueuedEvents(int maxEvents = 1000);

// ---- Answers ------------------------------------------------------------------

// The next alert (Alert, StopAlert, NoteAlert, CautionAlert, StandardAlert,
// RunStandardAlert) returns item without waiting for a click. Answers are
// used first in first out.
void TBUITestAnswerAlert(SInt16 item);
// For the Dialog Manager: true and the item when an answer is waiting.
bool TBUITestTakeAlertAnswer(SInt16* item);
// The next colour picker (GetColor, PickColor) returns ok with color.
void TBUITestAnswerColorPicker(bool ok, const RGBColor& color);
// For the colour picker: true when an answer is waiting.
bool TBUITestTakeColorPickerAnswer(bool* ok, RGBColor* color);

// ---- File dialogs -------------------------------------------------------------

// Steps for the file dialogs (Navigation.h), each queued as an idle action
// (see Waiting) and played on the file dialog open when it runs, as a person
// would: clicks on the browser's rows, buttons and custom items, keys typed
// into the name field. A step that finds no file dialog open, or no entry of
// that name, does nothing.
enum TBFileDialogButton { kTBFileDialogDefault, kTBFileDialogCancel, kTBFileDialogUp };
// The browser shows this folder (as a location typed by the user).
void TBUITestFileDialogGoTo(const FSSpec& folder);
// A click on the entry's row (a fresh click, never the second of a double
// click).
void TBUITestFileDialogSelect(const char* name);
// A double click on the entry's row: a folder opens, a file is opened.
void TBUITestFileDialogOpen(const char* name);
// Selects the name field's text and types name over it.
void TBUITestFileDialogTypeName(const char* name);
// A click on the default button (Open, Save, Choose), Cancel, or Up.
void TBUITestFileDialogPress(TBFileDialogButton button);
// A click on the centre of custom item n (dialog item F + n).
void TBUITestFileDialogClickItem(DialogItemIndex customItem);
// Chooses item menuItem of the Show pop-up.
void TBUITestFileDialogShow(SInt16 menuItem);
// The user makes the dialog dh wider and dv higher.
void TBUITestFileDialogResize(SInt16 dh, SInt16 dv);

// ---- Effects ------------------------------------------------------------------

// What the program did that a person would see or hear: kind, a number and
// a text (the beep's duration; a sound file's name; a launch's program path
// and arguments, one per line; an alert's resource ID; a help tag's text...).
enum : OSType {
  kTBEffectBeep = FourCC("beep"),
  kTBEffectLaunch = FourCC("lnch"),
  kTBEffectOpenDocument = FourCC("odoc"),
  kTBEffectAlert = FourCC("alrt"),
  kTBEffectColorPicker = FourCC("cpkr"),
  kTBEffectAppleEvent = FourCC("aevt"),
  kTBEffectSound = FourCC("snd "),
  kTBEffectHelpTag = FourCC("help"),
};
struct TBEffect {
  OSType kind;
  long value;
  std::string text;
};
void TBUITestRecordEffect(OSType kind, long value, const std::string& text);
std::vector<TBEffect> TBUITestEffects();
size_t TBUITestCountEffects(OSType kind);
void TBUITestClearEffects();

// ---- Pictures -----------------------------------------------------------------

// The window's structure and content (TBRenderWindow) as a PNG file.
OSErr TBUITestSaveWindowPNG(WindowRef window, const char* path);
// The composed screen (TBComposeScreen) as a PNG file.
OSErr TBUITestSaveScreenPNG(const char* path);
// The part of the composed screen within global (clipped to the main
// screen) as a PNG file: a window with what opened over and beside it.
// paramErr for an area off the screen.
OSErr TBUITestSaveScreenAreaPNG(const Rect* global, const char* path);
// Where a test should write its pictures so a person can look at them:
// $SUITE_TEST_PICTURES/<name>.png, else <install prefix>/test-pictures/<name>.png (the
// stage in a build); the folder is made when missing.
std::string TBUITestPicturePath(const char* name);

// SPDX-License-Identifier: GPL-3.0-or-later
// Carbon events: event objects with typed parameters, event targets with
// handler stacks, sending and queueing, event-loop timers, the application
// event loop and application-modal loops.
//
// Targets: the application; each window (GetWindowEventTarget, Windows.h);
// each control (the Control Manager makes its targets with
// TBCreateEventTarget, parented to its window's target). An event sent to a
// target runs the target's handlers, newest first, for the event's class and
// kind. A handler answers noErr (handled; the event stops) or
// eventNotHandledErr (the next handler runs). Below a target's own handlers
// sits its standard handler, when it has one (windows with
// kWindowStandardHandlerAttribute; the application while
// RunApplicationEventLoop or an application-modal loop runs), and after that
// the event goes on to the parent target: control, window, application.
// CallNextEventHandler runs the rest of that chain from inside a handler.
//
// Dispatch of queued events (WaitNextEvent, ReceiveNextEvent with
// SendEventToEventTarget(event, GetEventDispatcherTarget()), the loops): mouse
// events go to the target of the window under the mouse (the application when
// none), keyboard events to the focused window's target (GetUserFocusEventTarget),
// window events to their window's target (kEventParamDirectObject), all others
// to the application target.
//
// Times are seconds of the toolbox clock (Time.h): GetCurrentEventTime is
// UpTime in seconds. Timers fire only inside waits: WaitNextEvent,
// ReceiveNextEvent and the loops, never in the middle of other code.
//
// All calls belong to the main thread, except PostEventToQueue on the main
// queue, which any thread may call, with CreateEvent, SetEventParameter,
// RetainEvent and ReleaseEvent on the events it posts.
#pragma once

#include <toolbox/CoreFoundation.h>
#include <toolbox/Events.h>
#include <toolbox/Windows.h>

struct OpaqueEventRef;
using EventRef = OpaqueEventRef*;
struct OpaqueEventHandlerRef;
using EventHandlerRef = OpaqueEventHandlerRef*;
struct OpaqueEventHandlerCallRef;
using EventHandlerCallRef = OpaqueEventHandlerCallRef*;
struct OpaqueEventQueueRef;
using EventQueueRef = OpaqueEventQueueRef*;
struct OpaqueEventLoopRef;
using EventLoopRef = OpaqueEventLoopRef*;
struct OpaqueEventLoopTimerRef;
using EventLoopTimerRef = OpaqueEventLoopTimerRef*;
struct OpaqueMenuRef;
using MenuRef = OpaqueMenuRef*;

using EventTime = double;  // seconds
using EventTimeout = EventTime;
using EventTimerInterval = EventTime;
using EventParamName = OSType;
using EventParamType = OSType;
using EventAttributes = UInt32;
using EventPriority = SInt16;
using MenuCommand = UInt32;
using MenuItemIndex = UInt16;
using ByteCount = unsigned long;

inline constexpr EventTime kEventDurationSecond = 1.0;
inline constexpr EventTime kEventDurationMillisecond = kEventDurationSecond / 1000;
inline constexpr EventTime kEventDurationMicrosecond = kEventDurationSecond / 1000000;
inline constexpr EventTime kEventDurationNanosecond = kEventDurationSecond / 1000000000;
inline constexpr EventTime kEventDurationMinute = kEventDurationSecond * 60;
inline constexpr EventTime kEventDurationNoWait = 0.0;
inline constexpr EventTime kEventDurationForever = -1.0;

enum : EventAttributes { kEventAttributeNone = 0, kEventAttributeUserEvent = 1 };

enum : EventPriority { kEventPriorityLow = 0, kEventPriorityStandard = 1, kEventPriorityHigh = 2 };

// Event classes.
enum : UInt32 {
  kEventClassMouse = FourCC("mous"),
  kEventClassKeyboard = FourCC("keyb"),
  kEventClassTextInput = FourCC("text"),
  kEventClassApplication = FourCC("appl"),
  kEventClassAppleEvent = FourCC("eppc"),
  kEventClassMenu = FourCC("menu"),
  kEventClassWindow = FourCC("wind"),
  kEventClassControl = FourCC("cntl"),
  kEventClassCommand = FourCC("cmds"),
};

// Kinds of each class.
enum : UInt32 {
  kEventMouseDown = 1,
  kEventMouseUp = 2,
  kEventMouseMoved = 5,
  kEventMouseDragged = 6,
  kEventMouseEntered = 8,
  kEventMouseExited = 9,
  kEventMouseWheelMoved = 10,

  kEventRawKeyDown = 1,
  kEventRawKeyRepeat = 2,
  kEventRawKeyUp = 3,
  kEventRawKeyModifiersChanged = 4,

  kEventAppActivated = 1,
  kEventAppDeactivated = 2,
  kEventAppQuit = 3,

  // A classic high-level event (kHighLevelEvent) for AEProcessAppleEvent.
  kEventAppleEvent = 1,

  kEventWindowUpdate = 1,
  kEventWindowDrawContent = 2,
  kEventWindowActivated = 5,
  kEventWindowDeactivated = 6,
  kEventWindowGetClickActivation = 7,
  kEventWindowShown = 24,
  kEventWindowHidden = 25,
  kEventWindowBoundsChanging = 26,
  kEventWindowBoundsChanged = 27,
  kEventWindowClickDragRgn = 32,
  kEventWindowClickResizeRgn = 33,
  kEventWindowClickCollapseRgn = 34,
  kEventWindowClickCloseRgn = 35,
  kEventWindowClickZoomRgn = 36,
  kEventWindowClickContentRgn = 37,
  kEventWindowClose = 72,
  kEventWindowClosed = 73,
  kEventWindowGetIdealSize = 80,
  kEventWindowHandleContentClick = 85,
  kEventWindowDrawFrame = 1000,

  kEventControlHit = 1,
  kEventControlDraw = 4,
  kEventControlHitTest = 3,
  kEventControlClick = 13,
  kEventControlTrack = 51,
  kEventControlValueFieldChanged = 151,

  kEventCommandProcess = 1,
  kEventCommandUpdateStatus = 2,
};

// Parameter names.
enum : EventParamName {
  kEventParamDirectObject = FourCC("----"),
  kEventParamWindowRef = FourCC("wind"),
  kEventParamControlRef = FourCC("ctrl"),
  kEventParamGrafPort = FourCC("graf"),
  kEventParamRgnHandle = FourCC("rgnh"),
  kEventParamMouseLocation = FourCC("mloc"),
  kEventParamWindowMouseLocation = FourCC("wmou"),
  kEventParamMouseButton = FourCC("mbtn"),
  kEventParamClickCount = FourCC("ccnt"),
  kEventParamMouseDelta = FourCC("mdta"),
  kEventParamKeyModifiers = FourCC("kmod"),
  kEventParamKeyCode = FourCC("kcod"),
  kEventParamKeyMacCharCodes = FourCC("kchr"),
  kEventParamMouseWheelAxis = FourCC("mwax"),
  kEventParamMouseWheelDelta = FourCC("mwdl"),  // typeSInt32: positive away from the user (X: to the left)
  kEventParamAttributes = FourCC("attr"),
  kEventParamDimensions = FourCC("dims"),
  kEventParamOriginalBounds = FourCC("obnd"),
  kEventParamPreviousBounds = FourCC("pbnd"),
  kEventParamCurrentBounds = FourCC("crct"),
  kEventParamWindowPartCode = FourCC("wpar"),
  kEventParamWindowDefPart = FourCC("wdpc"),
  kEventParamControlPart = FourCC("cprt"),
  kEventParamClickActivation = FourCC("clac"),
  kEventParamAEEventClass = FourCC("eccl"),
  kEventParamAEEventID = FourCC("ecid"),
  // The classic record of an event made from one (PostEvent, app events).
  kEventParamEventRecord = FourCC("erec"),
};

// Parameter types.
enum : EventParamType {
  typeWildCard = FourCC("****"),
  typeWindowRef = FourCC("wind"),
  typeControlRef = FourCC("ctrl"),
  typeGrafPtr = FourCC("graf"),
  typeQDRgnHandle = FourCC("rgnh"),
  typeQDPoint = FourCC("QDpt"),
  typeQDRectangle = FourCC("qdrt"),
  typeMouseButton = FourCC("mbtn"),
  typeUInt16 = FourCC("ushr"),
  typeUInt32 = FourCC("magn"),
  typeSInt16 = FourCC("shor"),
  typeSInt32 = FourCC("long"),
  typeBoolean = FourCC("bool"),
  typeChar = FourCC("TEXT"),
  typeType = FourCC("type"),
  typeHICommand = FourCC("hcmd"),
  typeWindowPartCode = FourCC("wpar"),
  typeControlPartCode = FourCC("cprt"),
  typeEventRecord = FourCC("evrc"),
  typeClickActivationResult = FourCC("clac"),
  typeMouseWheelAxis = FourCC("mwax"),
};

using EventMouseWheelAxis = UInt16;
enum : EventMouseWheelAxis { kEventMouseWheelAxisX = 0, kEventMouseWheelAxisY = 1 };
// The rows (or a scroll bar's arrow steps) one notch of the wheel scrolls,
// as on the desktop.
constexpr SInt32 kTBWheelScrollLines = 3;

using EventMouseButton = UInt16;
enum : EventMouseButton { kEventMouseButtonPrimary = 1, kEventMouseButtonSecondary = 2, kEventMouseButtonTertiary = 3 };

// kEventParamAttributes of kEventWindowBoundsChanged/Changing.
enum : UInt32 {
  kWindowBoundsChangeUserDrag = 1u << 0,
  kWindowBoundsChangeUserResize = 1u << 1,
  kWindowBoundsChangeSizeChanged = 1u << 2,
  kWindowBoundsChangeOriginChanged = 1u << 3,
  kWindowBoundsChangeZoom = 1u << 4,  // the window manager maximized the window or restored it
};

struct EventTypeSpec {
  UInt32 eventClass;
  UInt32 eventKind;
};

struct HICommand {
  UInt32 attributes;
  MenuCommand commandID;
  struct {
    MenuRef menuRef;
    MenuItemIndex menuItemIndex;
  } menu;
};

enum : UInt32 { kHICommandFromMenu = 1u << 0, kHICommandFromControl = 1u << 1, kHICommandFromWindow = 1u << 2 };
enum : MenuCommand {
  kHICommandOK = FourCC("ok  "),
  kHICommandCancel = FourCC("not!"),
  kHICommandQuit = FourCC("quit"),
  kHICommandPreferences = FourCC("pref"),
  kHICommandAbout = FourCC("abou"),
  kHICommandClose = FourCC("clos"),
};

// ---- Events -----------------------------------------------------------------

// A new event with one reference; when is 0 for now.
OSStatus CreateEvent(CFAllocatorRef inAllocator, UInt32 inClassID, UInt32 kind, EventTime when,
                     EventAttributes flags, EventRef* outEvent);
EventRef CopyEvent(EventRef inOther);
EventRef RetainEvent(EventRef inEvent);
void ReleaseEvent(EventRef inEvent);
UInt32 GetEventRetainCount(EventRef inEvent);
UInt32 GetEventClass(EventRef inEvent);
UInt32 GetEventKind(EventRef inEvent);
EventTime GetEventTime(EventRef inEvent);
OSStatus SetEventTime(EventRef inEvent, EventTime inTime);
EventTime GetCurrentEventTime();

// Parameters are byte copies of their data, tagged with their type. Asking
// with typeWildCard or the stored type gets the bytes; a few number types
// convert (typeSInt16, typeUInt16, typeSInt32, typeUInt32, typeBoolean);
// otherwise errAECoercionFail (-1700). eventParameterNotFoundErr when absent;
// the data are cut to inBufferSize with *outActualSize the full size.
OSStatus SetEventParameter(EventRef inEvent, EventParamName inName, EventParamType inType, ByteCount inSize,
                           const void* inDataPtr);
OSStatus GetEventParameter(EventRef inEvent, EventParamName inName, EventParamType inDesiredType,
                           EventParamType* outActualType, ByteCount inBufferSize, ByteCount* outActualSize,
                           void* outData);

// The classic record of an event (mouse, keyboard, window update and
// activation, application activation, events made from records); false
// when the event has no classic form.
Boolean ConvertEventRefToEventRecord(EventRef inEvent, EventRecord* outEvent);
// A new Carbon event for a classic record (release it); false when the
// record's kind has no Carbon form.
Boolean CreateEventWithEventRecord(const EventRecord* inEvent, EventRef* outEvent);

// ---- Handlers ---------------------------------------------------------------

using EventHandlerProcPtr = OSStatus (*)(EventHandlerCallRef inHandlerCallRef, EventRef inEvent, void* inUserData);
using EventHandlerUPP = EventHandlerProcPtr;
inline EventHandlerUPP NewEventHandlerUPP(EventHandlerProcPtr userRoutine) { return userRoutine; }
inline void DisposeEventHandlerUPP(EventHandlerUPP) {}

EventTargetRef GetApplicationEventTarget();
// The focused window's target (the front non-floating window's, else the
// application's).
EventTargetRef GetUserFocusEventTarget();
// A pseudo-target that routes an event as dispatch does (see above).
EventTargetRef GetEventDispatcherTarget();

// The handler runs for each listed (class, kind); outRef (may be null) gets
// the handler to remove. paramErr for a null target or handler.
OSStatus InstallEventHandler(EventTargetRef inTarget, EventHandlerUPP inHandler, UInt32 inNumTypes,
                             const EventTypeSpec* inList, void* inUserData, EventHandlerRef* outRef);
inline OSStatus InstallApplicationEventHandler(EventHandlerUPP handler, UInt32 numTypes, const EventTypeSpec* list,
                                               void* userData, EventHandlerRef* outRef) {
  return InstallEventHandler(GetApplicationEventTarget(), handler, numTypes, list, userData, outRef);
}
inline OSStatus InstallWindowEventHandler(WindowRef window, EventHandlerUPP handler, UInt32 numTypes,
                                          const EventTypeSpec* list, void* userData, EventHandlerRef* outRef) {
  return InstallEventHandler(GetWindowEventTarget(window), handler, numTypes, list, userData, outRef);
}
OSStatus RemoveEventHandler(EventHandlerRef inHandlerRef);
OSStatus AddEventTypesToHandler(EventHandlerRef inHandlerRef, UInt32 inNumTypes, const EventTypeSpec* inList);
OSStatus RemoveEventTypesFromHandler(EventHandlerRef inHandlerRef, UInt32 inNumTypes, const EventTypeSpec* inList);
// Runs the rest of the chain after the calling handler: eventNotHandledErr
// when nothing after it handled the event.
OSStatus CallNextEventHandler(EventHandlerCallRef inCallRef, EventRef inEvent);
// Sends the event through the target's chain and answers the result.
OSStatus SendEventToEventTarget(EventRef inEvent, EventTargetRef inTarget);
// Gives the application target its standard handler (the loops do it).
OSStatus InstallStandardEventHandler(EventTargetRef inTarget);

// Event targets of other managers (this port): a target whose unhandled
// events go on to parent (null: the application target). The Control Manager
// makes one per control. Disposing removes its handlers.
EventTargetRef TBCreateEventTarget(EventTargetRef parent);
void TBDisposeEventTarget(EventTargetRef target);
// A standard handler for a target: runs after the target's own handlers and
// before the parent's; answers like a handler.
using TBStandardHandlerProc = OSStatus (*)(EventTargetRef target, EventRef inEvent, void* refCon);
void TBSetStandardEventHandler(EventTargetRef target, TBStandardHandlerProc proc, void* refCon);

// ---- Queues -------------------------------------------------------------------

EventQueueRef GetMainEventQueue();
EventQueueRef GetCurrentEventQueue();
// Queues the event (retained); eventAlreadyPostedErr when it is queued already.
OSStatus PostEventToQueue(EventQueueRef inQueue, EventRef inEvent, EventPriority inPriority);
OSStatus RemoveEventFromQueue(EventQueueRef inQueue, EventRef inEvent);
UInt32 GetNumEventsInQueue(EventQueueRef inQueue);
OSStatus FlushEventQueue(EventQueueRef inQueue);
OSStatus FlushEventsMatchingListFromQueue(EventQueueRef inQueue, UInt32 inNumTypes, const EventTypeSpec* inList);
// Takes the first event of the listed types (all when inNumTypes is 0),
// waiting up to inTimeout (kEventDurationForever: no limit) while running
// timers and threads; the waiting advances the toolbox clock when it is the
// manual clock. inPullEvent false leaves the event queued (still retained
// for the caller). A post from any thread ends the wait at once.
// eventLoopTimedOutErr when none came; headless, a wait without limit that
// nothing (no timer, no driver action, on the system clock no running
// preemptive task that could post) could ever end also answers
// eventLoopTimedOutErr. eventLoopQuitErr when QuitEventLoop was called for
// the loop.
OSStatus ReceiveNextEvent(UInt32 inNumTypes, const EventTypeSpec* inList, EventTimeout inTimeout,
                          Boolean inPullEvent, EventRef* outEvent);

// ---- Loops ------------------------------------------------------------------

EventLoopRef GetMainEventLoop();
EventLoopRef GetCurrentEventLoop();
OSStatus QuitEventLoop(EventLoopRef inEventLoop);
// Receives and dispatches events with the application's standard handler
// installed until QuitApplicationEventLoop or a kHICommandQuit command;
// headless, it also returns once nothing could ever end the wait.
void RunApplicationEventLoop();
void QuitApplicationEventLoop();

// Application-modal state: clicks in other windows are refused (beep), keys
// go to the modal window, updates and activates still reach every window.
// windowAppModalStateAlreadyExistsErr when the window already runs one;
// windowNoAppModalStateErr when it has none to end.
OSStatus BeginAppModalStateForWindow(WindowRef inWindow);
OSStatus EndAppModalStateForWindow(WindowRef inWindow);
// Shows and selects the window, runs the loop until
// QuitAppModalLoopForWindow for it (noErr), or, headless, until nothing
// could end the wait (eventLoopTimedOutErr). Timers fire meanwhile.
OSStatus RunAppModalLoopForWindow(WindowRef inWindow);
OSStatus QuitAppModalLoopForWindow(WindowRef inWindow);
// The modal state of a window for the time of a loop that runs it
// (RunAppModalLoopForWindow's, ModalDialog's): the window is the innermost
// modal state, begun for the loop when it had none, so keys go to it and
// clicks in the windows behind it are refused; and a person's keys and
// clicks wait in the queue for the waits of the thread that runs the loop.
// A wait on another thread (the application's event loop while a
// cooperative thread runs an alert) leaves them to it, and that thread's
// tracking of a press ends as cancelled. With `readsInput` the loop reads
// the window's keys and clicks itself (ModalDialog's): they reach the
// window's own handlers only, not the application's, which would take them
// for the windows behind. The destructor ends it, also when the thread's
// stack is unwound.
class TBModalLoopScope {
 public:
  explicit TBModalLoopScope(WindowRef window, bool readsInput = false);
  ~TBModalLoopScope();
  TBModalLoopScope(const TBModalLoopScope&) = delete;
  TBModalLoopScope& operator=(const TBModalLoopScope&) = delete;

 private:
  WindowRef window_;
};
WindowRef TBAppModalWindow();  // the window of the innermost modal state, or null
// For a program told to end without a question (a signal, its display
// gone): the waits for a busy device end (TBEndDeviceWaits), the
// application gets a kHICommandQuit command, and the modal windows in
// front (a dialog, an alert, each in turn) are closed as the desktop's
// close would close them, so that no question nobody is there to answer
// holds the ending; when any was, the command comes again once they are
// gone. A window run modally that stays in front has its loop ended
// (QuitAppModalLoopForWindow), and from the call on the loops that wait for
// a person leave as with no answer: modal dialogs and alerts (their cancel
// item, 0 for none), the file dialogs (cancelled), menu and control
// tracking (cancelled, nothing chosen). Any thread may call it.
void TBQuitWithoutAsking();
// True once TBQuitWithoutAsking was called.
Boolean TBQuittingWithoutAsking();
// The modal windows in front closed in turn as TBQuitWithoutAsking closes
// them, without the Quit and without ending the loops that wait for a
// person: for a program whose own windows end (their close box, a Quit of
// theirs) while one of their dialogs waits for an answer. Any thread may
// call it.
void TBCloseModalWindows();

// ---- Timers -------------------------------------------------------------------

using EventLoopTimerProcPtr = void (*)(EventLoopTimerRef inTimer, void* inUserData);
using EventLoopTimerUPP = EventLoopTimerProcPtr;
inline EventLoopTimerUPP NewEventLoopTimerUPP(EventLoopTimerProcPtr userRoutine) { return userRoutine; }
inline void DisposeEventLoopTimerUPP(EventLoopTimerUPP) {}

// First firing inFireDelay seconds from now, then every inInterval seconds
// (0: once). A timer that fell behind fires once and keeps its rhythm.
OSStatus InstallEventLoopTimer(EventLoopRef inEventLoop, EventTimerInterval inFireDelay,
                               EventTimerInterval inInterval, EventLoopTimerUPP inTimerProc, void* inTimerData,
                               EventLoopTimerRef* outTimer);
OSStatus RemoveEventLoopTimer(EventLoopTimerRef inTimer);
// Next firing inNextFire seconds from now (kEventDurationForever: never).
OSStatus SetEventLoopTimerNextFireTime(EventLoopTimerRef inTimer, EventTimerInterval inNextFire);

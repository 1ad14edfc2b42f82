// SPDX-License-Identifier: GPL-3.0-or-later
// Window Manager: windows, their layers and groups, z-order, activation and
// highlighting, dragging and growing, part codes, update regions and the
// desktop.
//
// Headless: every window has a content port of its own that draws into
// pixels the window owns (32 bits, the content's size), so nothing a window
// draws is lost under another window's pixels. The structure (frame, title
// bar, close, zoom and grow boxes) is drawn by the Window Manager when the
// screen is composed (TBComposeScreen) or a window is saved as a picture (see
// UITestDriver.h). Coordinates of window bounds are global; the content port's
// rectangle starts at (0, 0) (local coordinates) unless SetOrigin moved it.
//
// Visible regions follow the classic rules: a content port's visible region is
// the part of its content that no window in front covers (in the port's local
// coordinates); drawing outside it is clipped. Showing or uncovering a part of
// a window adds that part to the window's update region; WaitNextEvent hands
// out an update event (and sends the window a kEventWindowUpdate Carbon event)
// while the region is not empty, and BeginUpdate/EndUpdate clear it.
//
// The window list is ordered front to back. Windows sit in window groups by
// class; the groups are layered (front to back by default: utility and
// floating windows, modal windows, document windows) and SetWindowGroup,
// SendWindowGroupBehind and SetWindowGroupParent move windows between and
// within the layers. Windows of one group stay together in the list.
//
// All calls belong to the main thread.
#pragma once

#include <toolbox/QuickDraw.h>

struct OpaqueWindowPtr;
using WindowRef = OpaqueWindowPtr*;
using WindowPtr = WindowRef;
using CWindowPtr = WindowRef;
struct OpaqueWindowGroupRef;
using WindowGroupRef = OpaqueWindowGroupRef*;
// Other managers' objects that windows refer to (declared again, identically,
// in their own headers).
struct OpaqueControlRef;
using ControlRef = OpaqueControlRef*;
struct OpaqueEventTargetRef;
using EventTargetRef = OpaqueEventTargetRef*;

using WindowClass = UInt32;
using WindowAttributes = UInt32;
using WindowPartCode = SInt16;
using WindowRegionCode = UInt16;
using WindowModality = UInt32;
using WindowGroupAttributes = UInt32;
using WindowActivationScope = UInt32;
using PropertyCreator = OSType;
using PropertyTag = OSType;
using EventModifiers = UInt16;

// The front-most position in the window list: a "behind" argument of
// kFirstWindowOfClass puts the new window in front of all others (of its group).
inline WindowRef const kFirstWindowOfClass = reinterpret_cast<WindowRef>(-1);
inline WindowRef const kLastWindowOfClass = nullptr;

enum : WindowClass {
  kAlertWindowClass = 1,
  kMovableAlertWindowClass = 2,
  kModalWindowClass = 3,
  kMovableModalWindowClass = 4,
  kFloatingWindowClass = 5,
  kDocumentWindowClass = 6,
  kUtilityWindowClass = 8,
  kHelpWindowClass = 10,
  kSheetWindowClass = 11,
  kToolbarWindowClass = 12,
  kPlainWindowClass = 13,
  kOverlayWindowClass = 14,
  kSheetAlertWindowClass = 15,
  kAltPlainWindowClass = 16,
  kDrawerWindowClass = 20,
  kAllWindowClasses = 0xFFFFFFFF,
};

enum : WindowAttributes {
  kWindowNoAttributes = 0,
  kWindowCloseBoxAttribute = 1u << 0,
  kWindowHorizontalZoomAttribute = 1u << 1,
  kWindowVerticalZoomAttribute = 1u << 2,
  kWindowFullZoomAttribute = kWindowHorizontalZoomAttribute | kWindowVerticalZoomAttribute,
  kWindowCollapseBoxAttribute = 1u << 3,
  kWindowResizableAttribute = 1u << 4,
  kWindowSideTitlebarAttribute = 1u << 5,
  kWindowToolbarButtonAttribute = 1u << 6,
  kWindowNoUpdatesAttribute = 1u << 16,
  kWindowNoActivatesAttribute = 1u << 17,
  kWindowOpaqueForEventsAttribute = 1u << 18,
  kWindowNoShadowAttribute = 1u << 21,
  kWindowHideOnSuspendAttribute = 1u << 24,
  // The window's event target gets the standard window handler (drag, grow,
  // close and zoom boxes, content clicks to controls, update drawing).
  kWindowStandardHandlerAttribute = 1u << 25,
  kWindowHideOnFullScreenAttribute = 1u << 26,
  kWindowInWindowMenuAttribute = 1u << 27,
  kWindowLiveResizeAttribute = 1u << 28,
  kWindowStandardDocumentAttributes =
      kWindowCloseBoxAttribute | kWindowFullZoomAttribute | kWindowCollapseBoxAttribute | kWindowResizableAttribute,
  kWindowStandardFloatingAttributes = kWindowCloseBoxAttribute | kWindowCollapseBoxAttribute,
};

// Window definition procedure IDs of 'WIND' resources and NewCWindow:
// resource ID * 16 + variation. Resource 0 is the classic family (variation:
// 0 document, 1 modal box, 2 plain box, 3 plain box with shadow, 4 document
// without grow box, 5 movable modal, +8 zoom box on documents). Resources 66,
// 67, 124, 128, 129 and 130 are floating windows (variation: +2 grow box,
// +4 zoom box, +8 side title bar); 64 is a document and 65 a dialog family
// with the variations of resource 0.
enum : SInt16 {
  documentProc = 0,
  dBoxProc = 1,
  plainDBox = 2,
  altDBoxProc = 3,
  noGrowDocProc = 4,
  movableDBoxProc = 5,
  zoomDocProc = 8,
  zoomNoGrow = 12,
  floatProc = 1985,  // 124 * 16 + 1
  floatGrowProc = 1987,
  floatZoomProc = 1989,
  floatZoomGrowProc = 1991,
  floatSideProc = 1993,
  kWindowDocumentProc = 1024,  // 64 * 16
  kWindowUtilityDefProcResID = 66,
  kWindowUtilitySideTitleDefProcResID = 67,
};

// Window kinds (GetWindowKind); the Dialog Manager marks its windows dialogKind.
enum : SInt16 {
  kDialogWindowKind = 2,
  kApplicationWindowKind = 8,
  dialogKind = kDialogWindowKind,
  userKind = kApplicationWindowKind,
};

// FindWindow part codes.
enum : WindowPartCode {
  inDesk = 0,
  inNoWindow = 0,
  inMenuBar = 1,
  inSysWindow = 2,
  inContent = 3,
  inDrag = 4,
  inGrow = 5,
  inGoAway = 6,
  inZoomIn = 7,
  inZoomOut = 8,
  inCollapseBox = 11,
  inProxyIcon = 12,
  inToolbarButton = 13,
  inStructure = 15,
};

// Window regions (GetWindowBounds, GetWindowRegion).
enum : WindowRegionCode {
  kWindowTitleBarRgn = 0,
  kWindowTitleTextRgn = 1,
  kWindowCloseBoxRgn = 2,
  kWindowZoomBoxRgn = 3,
  kWindowDragRgn = 5,
  kWindowGrowRgn = 6,
  kWindowCollapseBoxRgn = 7,
  kWindowTitleProxyIconRgn = 8,
  kWindowStructureRgn = 32,
  kWindowContentRgn = 33,
  kWindowUpdateRgn = 34,
  kWindowOpaqueRgn = 35,
  kWindowGlobalPortRgn = 40,
};

enum : WindowModality {
  kWindowModalityNone = 0,
  kWindowModalitySystemModal = 1,
  kWindowModalityAppModal = 2,
  kWindowModalityWindowModal = 3,
};

enum : WindowGroupAttributes {
  kWindowGroupAttrSelectAsLayer = 1u << 0,
  kWindowGroupAttrMoveTogether = 1u << 1,
  kWindowGroupAttrLayerTogether = 1u << 2,
  kWindowGroupAttrSharedActivation = 1u << 3,
  kWindowGroupAttrHideOnCollapse = 1u << 4,
};

enum : WindowActivationScope {
  kWindowActivationScopeNone = 0,
  kWindowActivationScopeIndependent = 1,
  kWindowActivationScopeAll = 2,
};

// ZoomWindow, TransitionWindow and the window position rules.
enum : SInt16 { kWindowZoomIn = inZoomIn, kWindowZoomOut = inZoomOut };

// ---- Creating and disposing ------------------------------------------------

// boundsRect is the content rectangle in global coordinates. behind is the
// window to go behind, kFirstWindowOfClass (-1) for the front of its group
// or null for the back. procID selects class and attributes (see above).
// Windows start with kind userKind. Null when memory is short.
WindowRef NewCWindow(void* wStorage, const Rect* boundsRect, ConstStr255Param title, Boolean visible,
                     SInt16 procID, WindowRef behind, Boolean goAwayFlag, long refCon);
WindowRef NewWindow(void* wStorage, const Rect* boundsRect, ConstStr255Param title, Boolean visible,
                    SInt16 procID, WindowRef behind, Boolean goAwayFlag, long refCon);
// From the 'WIND' resource windowID of the current resource chain: bounds
// (top, left, bottom, right), procID, visible byte, pad, goAway byte, pad,
// 32-bit refCon, length-prefixed title, then optionally a 16-bit
// positioning word (ignored). Null (ResError resNotFound) when it is missing;
// a resource too short for its fields is refused the same way.
WindowRef GetNewCWindow(SInt16 windowID, void* wStorage, WindowRef behind);
WindowRef GetNewWindow(SInt16 windowID, void* wStorage, WindowRef behind);
// The window is made invisible, in front of its group. paramErr for an
// unknown class, errUnsupportedWindowAttributesForClass for attributes the
// class cannot have, memFullErr.
OSStatus CreateNewWindow(WindowClass windowClass, WindowAttributes attributes, const Rect* contentBounds,
                         WindowRef* outWindow);
// Hides the window (uncovering what lay behind), sends kEventWindowClosed,
// disposes of its controls (Control Manager hook), properties, port and
// event target. Unknown windows are ignored.
void DisposeWindow(WindowRef window);
bool IsValidWindowPtr(WindowRef window);

// ---- Identity and data ------------------------------------------------------

CGrafPtr GetWindowPort(WindowRef window);
WindowRef GetWindowFromPort(CGrafPtr port);  // null for a port that is no window's
void SetPortWindowPort(WindowRef window);
Rect* GetWindowPortBounds(WindowRef window, Rect* bounds);
void SetWRefCon(WindowRef window, long data);
long GetWRefCon(WindowRef window);
void SetWindowKind(WindowRef window, SInt16 kind);
SInt16 GetWindowKind(WindowRef window);
void SetWTitle(WindowRef window, ConstStr255Param title);
void GetWTitle(WindowRef window, Str255 title);
OSStatus GetWindowClass(WindowRef window, WindowClass* outClass);
OSStatus GetWindowAttributes(WindowRef window, WindowAttributes* outAttributes);
OSStatus ChangeWindowAttributes(WindowRef window, WindowAttributes setTheseAttributes,
                                WindowAttributes clearTheseAttributes);
OSStatus SetWindowModality(WindowRef window, WindowModality modalKind, WindowRef unavailableWindow);
OSStatus GetWindowModality(WindowRef window, WindowModality* outModalKind, WindowRef* outUnavailableWindow);

// Properties: byte copies keyed by (creator, tag). errWindowPropertyNotFound
// when absent; errInvalidWindowProperty when the buffer is too small.
OSStatus SetWindowProperty(WindowRef window, PropertyCreator creator, PropertyTag tag, UInt32 size,
                           const void* buffer);
OSStatus GetWindowProperty(WindowRef window, PropertyCreator creator, PropertyTag tag, UInt32 bufferSize,
                           UInt32* actualSize, void* buffer);
OSStatus GetWindowPropertySize(WindowRef window, PropertyCreator creator, PropertyTag tag, UInt32* size);
OSStatus RemoveWindowProperty(WindowRef window, PropertyCreator creator, PropertyTag tag);

// ---- Order, visibility, activation ----------------------------------------

// The front-most visible window, the front-most visible window that is not a
// floating (floating or utility class) window, and the window behind window
// in the list (visible or not; null at the end).
WindowRef FrontWindow();
WindowRef FrontNonFloatingWindow();
WindowRef ActiveNonFloatingWindow();
WindowRef GetWindowList();
WindowRef GetNextWindow(WindowRef window);

void ShowWindow(WindowRef window);
void HideWindow(WindowRef window);
// Hides every visible floating window of the application and shows those
// again, as while another application is in front.
OSStatus HideFloatingWindows();
OSStatus ShowFloatingWindows();
void ShowHide(WindowRef window, Boolean showFlag);
bool IsWindowVisible(WindowRef window);
// Brings the window to the front of its group, highlights it and makes it
// the active window: the window that was active gets a deactivate event and
// this one an activate event (classic activateEvt and Carbon
// kEventWindowDeactivated/kEventWindowActivated). Floating windows are
// brought forward and highlighted without taking the activation.
void SelectWindow(WindowRef window);
// Brought in front of the active window of its group, a visible window of a
// non-floating class takes over the activation (with the events above).
void BringToFront(WindowRef window);
// behindWindow null: to the back of the window's group.
void SendBehind(WindowRef window, WindowRef behindWindow);
void HiliteWindow(WindowRef window, Boolean fHilite);
bool IsWindowHilited(WindowRef window);
bool IsWindowActive(WindowRef window);

// ---- Groups -----------------------------------------------------------------

OSStatus CreateWindowGroup(WindowGroupAttributes inAttributes, WindowGroupRef* outGroup);
OSStatus RetainWindowGroup(WindowGroupRef inGroup);
// Releasing the last reference moves the group's windows to their class's
// group and disposes of the group.
OSStatus ReleaseWindowGroup(WindowGroupRef inGroup);
UInt32 GetWindowGroupRetainCount(WindowGroupRef inGroup);
WindowGroupRef GetWindowGroupOfClass(WindowClass windowClass);
WindowGroupRef GetWindowGroup(WindowRef inWindow);
OSStatus SetWindowGroup(WindowRef inWindow, WindowGroupRef inNewGroup);
// Moves the group's layer right behind behindGroup's (null: to the back).
OSStatus SendWindowGroupBehind(WindowGroupRef inGroup, WindowGroupRef behindGroup);
// The group behind inGroup (inNextGroup true) or in front of it; null at the end.
WindowGroupRef GetWindowGroupSibling(WindowGroupRef inGroup, Boolean inNextGroup);
OSStatus SetWindowGroupParent(WindowGroupRef inGroup, WindowGroupRef inNewGroup);
WindowGroupRef GetWindowGroupParent(WindowGroupRef inGroup);
OSStatus SetWindowGroupLevel(WindowGroupRef inGroup, SInt32 inLevel);
OSStatus GetWindowGroupLevel(WindowGroupRef inGroup, SInt32* outLevel);
OSStatus SetWindowActivationScope(WindowRef inWindow, WindowActivationScope inScope);
OSStatus GetWindowActivationScope(WindowRef inWindow, WindowActivationScope* outScope);

// ---- Geometry ---------------------------------------------------------------

// The part of the window under a global point; *window gets the window (null
// over the desktop). The menu bar is the top 20 rows of the main screen.
WindowPartCode FindWindow(Point thePoint, WindowRef* window);
// Moves the content's top-left to (hGlobal, vGlobal); front: also select it.
void MoveWindow(WindowRef window, SInt16 hGlobal, SInt16 vGlobal, Boolean front);
// New content size; the added area joins the update region (fUpdate true).
void SizeWindow(WindowRef window, SInt16 w, SInt16 h, Boolean fUpdate);
// Bounds of a window region in global coordinates (kWindowStructureRgn,
// kWindowContentRgn, title bar, boxes...); errWindowRegionCodeInvalid for a
// region the window has not.
OSStatus GetWindowBounds(WindowRef window, WindowRegionCode regionCode, Rect* globalBounds);
// Sets the structure or content bounds (other codes: errWindowRegionCodeInvalid).
OSStatus SetWindowBounds(WindowRef window, WindowRegionCode regionCode, const Rect* globalBounds);
OSStatus GetWindowRegion(WindowRef window, WindowRegionCode inRegionCode, RgnHandle ioWinRgn);
// The desktop: the union of the screens less the menu bar. The handle
// belongs to the Window Manager.
RgnHandle GetGrayRgn();

// Tracking loops: they follow the mouse through the queued mouse events (see
// Events.h) until the button goes up.
// Drags the window's outline from startPoint (global) and moves the window
// when the button goes up; the move is limited so that the mouse stays inside
// boundsRect (null: the desktop's bounds). Selects the window unless the
// Command key is held.
void DragWindow(WindowRef window, Point startPoint, const Rect* boundsRect);
// The new size as (height << 16 | width), 0 when it did not change;
// sizeRect gives the minimum (top, left) and maximum (bottom, right) height
// and width of the content.
long GrowWindow(WindowRef window, Point startPt, const Rect* sizeRect);
// Grows and sizes the window; the limits are sizeConstraints or, when null,
// those of SetWindowResizeLimits. true when the size changed; newContentRect
// gets the content bounds.
bool ResizeWindow(WindowRef window, Point startPoint, const Rect* sizeConstraints, Rect* newContentRect);
OSStatus SetWindowResizeLimits(WindowRef inWindow, const SInt16* inMinLimitsHeightWidth,
                               const SInt16* inMaxLimitsHeightWidth);
// true when the button went up inside the box (global point).
bool TrackGoAway(WindowRef window, Point thePt);
bool TrackBox(WindowRef window, Point thePt, WindowPartCode part);
// Zooms between the user state and a standard state that fills the desktop.
void ZoomWindow(WindowRef window, WindowPartCode partCode, Boolean front);

// ---- Updating -------------------------------------------------------------

// Rectangles and regions in the window port's local coordinates.
OSStatus InvalWindowRect(WindowRef window, const Rect* bounds);
OSStatus InvalWindowRgn(WindowRef window, RgnHandle region);
OSStatus ValidWindowRect(WindowRef window, const Rect* bounds);
OSStatus ValidWindowRgn(WindowRef window, RgnHandle region);
// Limits the visible region to the update region (both local) and empties
// the update region; EndUpdate restores the visible region. They nest: an
// EndUpdate without BeginUpdate does nothing.
void BeginUpdate(WindowRef window);
void EndUpdate(WindowRef window);
bool IsWindowUpdatePending(WindowRef window);

// The window the person types to: the one last pressed in (a floating one
// too, which never becomes the active window), or that the desktop's window
// manager last gave the keyboard; null once it is gone. Keys still go to
// the active window; a floating window's own keys are its to take.
WindowRef TBKeyboardWindow();

// ---- Event targets ----------------------------------------------------------

EventTargetRef GetWindowEventTarget(WindowRef inWindow);

// ---- Screen and pictures (this port) ------------------------------------

// Draws the desktop and every visible window, back to front (structure and
// content), into the pixels of every screen (the menu bar on the main one).
void TBComposeScreen();
// The structure and content of one window (visible or not) drawn into a new
// 32-bit off-screen world whose bounds are the window's structure bounds in
// global coordinates; the caller disposes of it with DisposeGWorld.
OSErr TBRenderWindow(WindowRef window, CGrafPtr* world);

// ---- Control Manager hooks (this port) ----------------------------------
//
// The Control Manager plugs into window handling through these hooks, so
// that the two managers stay decoupled. Each window has one slot for the
// Control Manager's root control of that window (null until the Control
// Manager sets it). The Window Manager calls:
//  - drawControls when the standard window handler draws the content
//    (kEventWindowDrawContent) after erasing it;
//  - contentClick for a mouse-down in the content of the front window that
//    reaches the standard window handler (where is local, the window's port
//    current); true when a control took the click;
//  - keyDown for a key that reaches the standard window handler; true when
//    the focused control used it;
//  - activate when the window is activated or deactivated;
//  - dispose from DisposeWindow, before the window's port goes away.
// Any hook may be null.
struct TBControlManagerHooks {
  void (*drawControls)(WindowRef window);
  bool (*contentClick)(WindowRef window, Point localWhere, EventModifiers modifiers);
  bool (*keyDown)(WindowRef window, SInt16 keyCode, SInt16 charCode, EventModifiers modifiers);
  void (*activate)(WindowRef window, bool active);
  void (*dispose)(WindowRef window);
};
// The Menu Manager draws the titles of the menu bar through this hook when
// the screen is composed (the current port draws in global coordinates; bar
// is the menu bar's rectangle). Null removes it.
void TBSetMenuBarDrawProc(void (*drawTitles)(const Rect* bar));
// The menu bar's global rectangle: the top of the main screen, or with a
// desktop display the strip at the top of the window that carries the bar
// (empty while no window does).
void TBGetMenuBarRect(Rect* bar);
void TBSetControlManagerHooks(const TBControlManagerHooks* hooks);  // copied; null removes them
ControlRef TBGetWindowRootControl(WindowRef window);
void TBSetWindowRootControl(WindowRef window, ControlRef root);

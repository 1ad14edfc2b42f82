// SPDX-License-Identifier: GPL-3.0-or-later
// The window record and what the Window Manager's units, the Event Manager
// and the test driver share about windows.
#pragma once

#include <toolbox/CarbonEvents.h>
#include <toolbox/Windows.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

struct OpaqueWindowGroupRef {
  WindowGroupAttributes attributes = 0;
  SInt32 level = 0;
  UInt32 retainCount = 1;
  WindowGroupRef parent = nullptr;
  WindowClass ofClass = 0;  // a class's own group; 0 for groups made by CreateWindowGroup
  std::vector<WindowRef> windows;  // front to back
};

struct OpaqueWindowPtr {
  // The content port comes first so that a port pointer and its window share
  // one address (GetWindowFromPort still checks the window list).
  CGrafPort port{};
  WindowClass windowClass = kDocumentWindowClass;
  WindowAttributes attributes = 0;
  SInt16 kind = userKind;
  long refCon = 0;
  Str255 title{};
  bool visible = false;
  bool hilited = false;
  Rect content{};           // global
  RgnHandle updateRgn = nullptr;    // content-relative (0, 0 = content's top-left)
  RgnHandle visibleRgn = nullptr;   // content-relative: what no window in front covers
  RgnHandle updatingRgn = nullptr;  // content-relative, between BeginUpdate and EndUpdate
  int updateDepth = 0;
  Ptr pixels = nullptr;     // 32-bit content pixels
  long rowBytes = 0;
  WindowGroupRef group = nullptr;
  EventTargetRef target = nullptr;
  ControlRef rootControl = nullptr;
  std::map<std::pair<PropertyCreator, PropertyTag>, std::vector<std::uint8_t>> properties;
  WindowModality modality = kWindowModalityNone;
  WindowRef modalParent = nullptr;
  WindowActivationScope activationScope = kWindowActivationScopeAll;
  SInt16 minHeight = 32, minWidth = 32, maxHeight = 32767, maxWidth = 32767;
  Rect userState{};  // content bounds before a zoom out
  bool zoomedOut = false;
  bool hiddenWithFloaters = false;  // hidden by HideFloatingWindows, shown again by ShowFloatingWindows
  // Unique to this window among all the run makes: a window made where one
  // was freed is another window, though its address is the same.
  std::uint64_t serial = 0;
};

namespace wm {

// The menu bar: the top rows of the main screen, outside the desktop.
constexpr SInt16 kMenuBarHeight = 20;
// With a desktop display every window is a window of the desktop, whose
// window manager draws frames and title bars (windows have no frame of
// their own then), and the menu bar is the strip `bar` at the top of one of
// them (empty: no bar anywhere). Null: back to the screens.
void SetDesktopWindows(const Rect* bar);
bool DesktopWindows();
Rect MenuBarRect();  // global
// Draws the bar and its titles into the current port (global coordinates).
void DrawMenuBar(const Rect& bar);

// ---- Window list (WindowList.cpp) ----------------------------------------
bool IsWindow(WindowRef w);
// Every window, front to back.
std::vector<WindowRef> AllWindows();
void AddWindow(WindowRef w, WindowRef behind);
void RemoveWindow(WindowRef w);
bool IsFloatingClass(WindowClass c);
// A dialog or an alert that holds the application until it is answered.
bool IsModalWindow(WindowRef w);
WindowGroupRef ClassGroup(WindowClass c);
// Recomputes what every visible window shows; parts that became visible join
// their window's update region.
void RecalcVisibility();
// Sets the port's visible region from the window's (limited to the region
// being updated between BeginUpdate and EndUpdate).
void ApplyVisibleRegion(WindowRef w);
// The active window: the one that got the last activation.
WindowRef ActiveWindow();
// Notes the window the person now types to (TBKeyboardWindow).
void SetKeyboardWindow(WindowRef w);
// Makes w the active window (null: none): deactivates the old one.
void SetActive(WindowRef w);
// The first activation event waiting for WaitNextEvent: (window, active);
// pop removes it.
bool TakeActivation(WindowRef* window, bool* active, bool pop);
void DropActivations(WindowRef w);
void ResetWindows();

// ---- Geometry (WindowGeometry.cpp) ---------------------------------------
struct Frame {
  SInt16 left, top, right, bottom;  // frame widths around the content
  SInt16 titleHeight;               // 0: no title bar
  bool sideTitle;
};
Frame FrameOf(WindowRef w);
Rect StructureRect(WindowRef w);
Rect TitleBarRect(WindowRef w);  // empty without a title bar
Rect CloseBoxRect(WindowRef w);  // empty without the box
Rect ZoomBoxRect(WindowRef w);
Rect CollapseBoxRect(WindowRef w);
Rect GrowBoxRect(WindowRef w);
// Content-relative to port-local and global.
Point PortOffset(WindowRef w);  // port-local coordinate of the content's top-left
// Moves or resizes the content, keeping the pixels that stay inside.
OSErr SetContentRect(WindowRef w, const Rect& content);
OSErr AllocatePixels(WindowRef w, SInt16 width, SInt16 height);
void SendBoundsChanged(WindowRef w, UInt32 attributes, const Rect& previous);
// Classes and attributes of a definition procedure ID.
void ClassOfProcID(SInt16 procID, bool goAway, WindowClass* c, WindowAttributes* a);
WindowRef MakeWindow(WindowClass c, WindowAttributes a, const Rect& content, ConstStr255Param title,
                     WindowRef behind, long refCon);

// ---- Drawing (WindowDrawing.cpp) --------------------------------------------
// Draws the structure and content of w into the current port, whose local
// coordinates are global.
void DrawWindow(WindowRef w);

// ---- Standard handler (StandardWindowHandler.cpp) -----------------------------
void InstallStandardWindowHandler(WindowRef w);
OSStatus StandardWindowHandler(EventTargetRef target, EventRef e, void* refCon);
// Mouse-down handling of the standard handler for a window part.
OSStatus HandleWindowClick(WindowRef w, WindowPartCode part, Point where, EventModifiers modifiers);

// ---- Control Manager hooks (Windows.cpp) -----------------------------------------
const TBControlManagerHooks& Hooks();

}  // namespace wm

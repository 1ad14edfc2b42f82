// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: creating them (by call, by class, from 'WIND' resources),
// disposing of them, their data and properties, update regions, and the
// Control Manager's hooks.

#include "EventInternals.h"
#include "WindowInternals.h"

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <cstring>

namespace {

// Starts with its members zeroed and returns to that when null hooks are set, so callers test a
// hook before calling it.
TBControlManagerHooks gHooks{};

// 'WIND': bounds (8), procID (2), visible (1), pad (1), goAway (1), pad (1),
// refCon (4), then the length-prefixed title.
constexpr Size kWindHeader = 18;

// Accepts the same fifteen classes as kClassOrder in WindowList.cpp. The two must agree: a class
// accepted here without a group there would leave AddWindow with a null group.
bool ClassExists(WindowClass c) {
  return c == kAlertWindowClass || c == kMovableAlertWindowClass || c == kModalWindowClass ||
         c == kMovableModalWindowClass || c == kFloatingWindowClass || c == kDocumentWindowClass ||
         c == kUtilityWindowClass || c == kHelpWindowClass || c == kSheetWindowClass || c == kToolbarWindowClass ||
         c == kPlainWindowClass || c == kOverlayWindowClass || c == kSheetAlertWindowClass ||
         c == kAltPlainWindowClass || c == kDrawerWindowClass;
}

// Attributes each class can have.
WindowAttributes AllowedAttributes(WindowClass c) {
  // These bits concern behaviour and go with every class; the switch adds the title bar, box and
  // resizing bits that depend on the class.
  constexpr WindowAttributes kAlways = kWindowNoUpdatesAttribute | kWindowNoActivatesAttribute |
                                       kWindowOpaqueForEventsAttribute | kWindowNoShadowAttribute |
                                       kWindowHideOnSuspendAttribute | kWindowStandardHandlerAttribute |
                                       kWindowHideOnFullScreenAttribute | kWindowInWindowMenuAttribute |
                                       kWindowLiveResizeAttribute;
  switch (c) {
    case kDocumentWindowClass:
      return kAlways | kWindowStandardDocumentAttributes | kWindowToolbarButtonAttribute;
    case kFloatingWindowClass:
    case kUtilityWindowClass:
      return kAlways | kWindowStandardDocumentAttributes | kWindowSideTitlebarAttribute;
    case kMovableModalWindowClass:
    case kMovableAlertWindowClass:
      return kAlways | kWindowResizableAttribute | kWindowCollapseBoxAttribute;
    default:
      return kAlways | kWindowResizableAttribute;
  }
}

// Callers give port-local coordinates, while the window keeps its regions relative to the
// content's top-left. With a port offset of 10 across, a local left of 15 becomes 5.
Rect OffsetToRel(WindowRef w, const Rect& local) {
  Rect r = local;
  const Point o = wm::PortOffset(w);
  OffsetRect(&r, SInt16(-o.h), SInt16(-o.v));
  return r;
}

// Shifts the region in place, so callers hand in a copy of the one they were given.
void ToRel(WindowRef w, RgnHandle rgn) {
  const Point o = wm::PortOffset(w);
  OffsetRgn(rgn, SInt16(-o.h), SInt16(-o.v));
}

}  // namespace

namespace wm {

const TBControlManagerHooks& Hooks() { return gHooks; }

void ClassOfProcID(SInt16 procID, bool goAway, WindowClass* c, WindowAttributes* a) {
  // The ID is 16 times the definition's resource ID plus a variation: 1991 = 124 * 16 + 7 gives
  // resource 124, variation 7. The mask keeps the resource ID positive when procID is negative. An
  // ID matched by no branch gives a document window, with a close box if goAway is set.
  const int resID = (procID >> 4) & 0x0FFF, variation = procID & 15;
  WindowAttributes attrs = goAway ? WindowAttributes(kWindowCloseBoxAttribute) : WindowAttributes(0);
  WindowClass wc = kDocumentWindowClass;
  if (resID == 66 || resID == 67 || resID == 124 || resID == 128 || resID == 129 || resID == 130) {
    wc = kFloatingWindowClass;
    // Here a set bit adds a feature: variation 7 has bits 2 and 4, hence resizable with a full
    // zoom box.
    if (variation & 2) attrs |= kWindowResizableAttribute;
    if (variation & 4) attrs |= kWindowFullZoomAttribute;
    if ((variation & 8) || resID == 67) attrs |= kWindowSideTitlebarAttribute;
  } else if (resID == 65) {
    static constexpr WindowClass kDialogs[] = {kModalWindowClass, kMovableModalWindowClass, kAlertWindowClass,
                                               kMovableAlertWindowClass};
    wc = kDialogs[variation & 3];
    // Drops the close box that goAway may have put in.
    attrs = 0;
  } else if (resID == 0 || resID == 64) {
    switch (variation) {
      case dBoxProc: wc = kModalWindowClass; attrs = 0; break;
      case plainDBox: wc = kPlainWindowClass; attrs = 0; break;
      case altDBoxProc: wc = kAltPlainWindowClass; attrs = 0; break;
      case movableDBoxProc: wc = kMovableModalWindowClass; break;
      default:
        // For document windows bit 4 takes the grow box away instead of adding it: variation 0 is
        // resizable, 4 is not, 8 is resizable with zoom, and 12 has zoom alone.
        if (!(variation & 4)) attrs |= kWindowResizableAttribute;
        if (variation & 8) attrs |= kWindowFullZoomAttribute;
        break;
    }
  }
  *c = wc;
  *a = attrs;
}

WindowRef MakeWindow(WindowClass c, WindowAttributes a, const Rect& content, ConstStr255Param title,
                     WindowRef behind, long refCon) {
  // Reversed bounds are refused before anything is allocated; a width or height of zero passes
  // this test.
  if (content.right < content.left || content.bottom < content.top) return nullptr;
  static std::uint64_t made = 0;
  auto* w = new OpaqueWindowPtr;
  // Counts up from 1 and is not reused, so 0 stays the mark of a record that did not come through
  // here.
  w->serial = ++made;
  w->windowClass = c;
  w->attributes = a;
  w->refCon = refCon;
  // A Pascal string: the length byte and then the text, at most 256 bytes, which is what Str255
  // holds.
  if (title) std::memcpy(w->title, title, size_t(title[0]) + 1);
  // OpenCPort makes the new port current, so the caller's port is saved and put back. The error is
  // read before SetPort runs.
  CGrafPtr previous = nullptr;
  GetPort(&previous);
  OpenCPort(&w->port);
  const bool portMade = QDError() == noErr;
  SetPort(previous);
  w->updateRgn = NewRgn();
  w->visibleRgn = NewRgn();
  w->updatingRgn = NewRgn();
  // From here a failure has to undo what was made so far. Each region is tested, as some may exist
  // while others do not.
  if (!portMade || !w->updateRgn || !w->visibleRgn || !w->updatingRgn) {
    if (portMade) CloseCPort(&w->port);
    for (RgnHandle r : {w->updateRgn, w->visibleRgn, w->updatingRgn}) {
      if (r) DisposeRgn(r);
    }
    delete w;
    return nullptr;
  }
  w->port.portRect = Rect{0, 0, 0, 0};
  if (AllocatePixels(w, SInt16(content.right - content.left), SInt16(content.bottom - content.top)) != noErr) {
    CloseCPort(&w->port);
    for (RgnHandle r : {w->updateRgn, w->visibleRgn, w->updatingRgn}) DisposeRgn(r);
    delete w;
    return nullptr;
  }
  w->content = content;
  w->userState = content;
  // Point takes v before h, hence top before left.
  w->port.globalOrigin = Point{content.top, content.left};
  // Nothing can be drawn through the port until the window is shown and RecalcVisibility gives it
  // a region.
  SetEmptyRgn(w->port.visRgn);
  w->target = evt::NewWindowTarget(w);
  if (a & kWindowStandardHandlerAttribute) InstallStandardWindowHandler(w);
  // The window joins the list last, when its port, regions and target exist; from here on IsWindow
  // accepts it and the other calls work on it.
  AddWindow(w, behind);
  RecalcVisibility();
  return w;
}

}  // namespace wm

using namespace wm;

// The storage argument is ignored: the record is allocated by MakeWindow and freed by
// DisposeWindow.
WindowRef NewCWindow(void*, const Rect* boundsRect, ConstStr255Param title, Boolean visible, SInt16 procID,
                     WindowRef behind, Boolean goAwayFlag, long refCon) {
  if (!boundsRect) return nullptr;
  WindowClass c;
  WindowAttributes a;
  ClassOfProcID(procID, goAwayFlag, &c, &a);
  WindowRef w = MakeWindow(c, a, *boundsRect, title, behind, refCon);
  // MakeWindow returns an invisible window; activation, the first update region and the shown
  // event all come from ShowWindow.
  if (w && visible) ShowWindow(w);
  return w;
}

WindowRef NewWindow(void* wStorage, const Rect* boundsRect, ConstStr255Param title, Boolean visible,
                    SInt16 procID, WindowRef behind, Boolean goAwayFlag, long refCon) {
  return NewCWindow(wStorage, boundsRect, title, visible, procID, behind, goAwayFlag, refCon);
}

WindowRef GetNewCWindow(SInt16 windowID, void* wStorage, WindowRef behind) {
  Handle h = GetResource(FourCC("WIND"), windowID);
  if (!h) return nullptr;
  const Size size = GetHandleSize(h);
  const auto* p = reinterpret_cast<const UInt8*>(*h);
  // The first test makes sure the title's length byte exists before the second reads it. A title
  // of 8 characters needs 18 + 1 + 8 = 27 bytes.
  if (size < kWindHeader + 1 || size < kWindHeader + 1 + p[kWindHeader]) return nullptr;
  const Rect bounds{SInt16(be::Get16(p)), SInt16(be::Get16(p + 2)), SInt16(be::Get16(p + 4)),
                    SInt16(be::Get16(p + 6))};
  const SInt16 procID = SInt16(be::Get16(p + 8));
  const bool visible = p[10] != 0, goAway = p[12] != 0;
  // Goes through SInt32 so that a negative value keeps its sign where long has 64 bits.
  const long refCon = SInt32(be::Get32(p + 14));
  Str255 title;
  // Copied into a local buffer so that creating the window does not read the title from the
  // resource's block.
  std::memcpy(title, p + kWindHeader, size_t(p[kWindHeader]) + 1);
  return NewCWindow(wStorage, &bounds, title, visible, procID, behind, goAway, refCon);
}

WindowRef GetNewWindow(SInt16 windowID, void* wStorage, WindowRef behind) {
  return GetNewCWindow(windowID, wStorage, behind);
}

OSStatus CreateNewWindow(WindowClass windowClass, WindowAttributes attributes, const Rect* contentBounds,
                         WindowRef* outWindow) {
  if (!outWindow || !contentBounds) return paramErr;
  *outWindow = nullptr;
  if (!ClassExists(windowClass)) return errUnrecognizedWindowClass;
  // One bit outside the class's set refuses the whole request; it is not masked off.
  if (attributes & ~AllowedAttributes(windowClass)) return errUnsupportedWindowAttributesForClass;
  // The new window is untitled, invisible and at the front of its class group.
  WindowRef w = MakeWindow(windowClass, attributes, *contentBounds, nullptr, kFirstWindowOfClass, 0);
  if (!w) return memFullErr;
  *outWindow = w;
  return noErr;
}

void DisposeWindow(WindowRef window) {
  if (!IsWindow(window)) return;
  // Hiding comes first, while the window is still listed, so that activation passes to the next
  // window and the hidden event can reach this one's target.
  HideWindow(window);
  EventRef closed = evt::NewEvent(kEventClassWindow, kEventWindowClosed);
  evt::SetParam(closed, kEventParamDirectObject, typeWindowRef, window);
  // Handlers still see a valid window here, which is why the event goes out before RemoveWindow.
  SendEventToEventTarget(closed, window->target);
  ReleaseEvent(closed);
  evt::ForgetModalWindow(window);
  // Called while the window is listed and its port is open, so the hook can still use both.
  if (gHooks.dispose) gHooks.dispose(window);
  // After this IsWindow rejects the pointer and no queued activation names it; the resources can
  // then be freed.
  RemoveWindow(window);
  TBDisposeEventTarget(window->target);
  CloseCPort(&window->port);
  if (window->pixels) DisposePtr(window->pixels);
  for (RgnHandle r : {window->updateRgn, window->visibleRgn, window->updatingRgn}) DisposeRgn(r);
  delete window;
  RecalcVisibility();
}

bool IsValidWindowPtr(WindowRef window) { return IsWindow(window); }

// ---- Identity and data ------------------------------------------------------------

CGrafPtr GetWindowPort(WindowRef window) { return IsWindow(window) ? &window->port : nullptr; }

WindowRef GetWindowFromPort(CGrafPtr port) {
  // Searches the list instead of casting, so a port that belongs to no window gives null. The
  // pointer is compared and not read.
  for (WindowRef w : AllWindows()) {
    if (&w->port == port) return w;
  }
  return nullptr;
}

void SetPortWindowPort(WindowRef window) {
  if (IsWindow(window)) SetPort(&window->port);
}

// Returns the caller's own pointer, with the rectangle unchanged when the window is not valid.
Rect* GetWindowPortBounds(WindowRef window, Rect* bounds) {
  if (IsWindow(window) && bounds) *bounds = window->port.portRect;
  return bounds;
}

void SetWRefCon(WindowRef window, long data) {
  if (IsWindow(window)) window->refCon = data;
}

long GetWRefCon(WindowRef window) { return IsWindow(window) ? window->refCon : 0; }

void SetWindowKind(WindowRef window, SInt16 kind) {
  if (IsWindow(window)) window->kind = kind;
}

SInt16 GetWindowKind(WindowRef window) { return IsWindow(window) ? window->kind : 0; }

void SetWTitle(WindowRef window, ConstStr255Param title) {
  if (!IsWindow(window)) return;
  window->title[0] = 0;
  if (title) std::memcpy(window->title, title, size_t(title[0]) + 1);
}

void GetWTitle(WindowRef window, Str255 title) {
  if (!title) return;
  // An invalid window yields an empty title. The buffer must have room for a full Str255, as the
  // length is not limited here.
  title[0] = 0;
  if (IsWindow(window)) std::memcpy(title, window->title, size_t(window->title[0]) + 1);
}

OSStatus GetWindowClass(WindowRef window, WindowClass* outClass) {
  if (!IsWindow(window)) return errInvalidWindowPtr;
  if (!outClass) return paramErr;
  *outClass = window->windowClass;
  return noErr;
}

OSStatus GetWindowAttributes(WindowRef window, WindowAttributes* outAttributes) {
  if (!IsWindow(window)) return errInvalidWindowPtr;
  if (!outAttributes) return paramErr;
  *outAttributes = window->attributes;
  return noErr;
}

OSStatus ChangeWindowAttributes(WindowRef window, WindowAttributes setTheseAttributes,
                                WindowAttributes clearTheseAttributes) {
  if (!IsWindow(window)) return errInvalidWindowPtr;
  // A bit asked to be both set and cleared is refused. All the checks come before the first
  // change, so an error leaves the window as it was.
  if (setTheseAttributes & clearTheseAttributes) return windowAttributesConflictErr;
  if (setTheseAttributes & ~AllowedAttributes(window->windowClass)) return errUnsupportedWindowAttributesForClass;
  const bool hadStandard = window->attributes & kWindowStandardHandlerAttribute;
  window->attributes = (window->attributes | setTheseAttributes) & ~clearTheseAttributes;
  const bool hasStandard = window->attributes & kWindowStandardHandlerAttribute;
  // The handler is installed or removed just when its bit flips; setting a bit that is already set
  // does not install it again.
  if (hasStandard && !hadStandard) InstallStandardWindowHandler(window);
  if (!hasStandard && hadStandard) TBSetStandardEventHandler(window->target, nullptr, nullptr);
  // Attributes can change the frame, and with it how much of the windows behind is covered.
  RecalcVisibility();
  return noErr;
}

OSStatus SetWindowModality(WindowRef window, WindowModality modalKind, WindowRef unavailableWindow) {
  if (!IsWindow(window)) return errInvalidWindowPtr;
  if (modalKind > kWindowModalityWindowModal) return paramErr;
  window->modality = modalKind;
  // The unavailable window is kept for window modality alone; another kind clears one set earlier.
  window->modalParent = modalKind == kWindowModalityWindowModal ? unavailableWindow : nullptr;
  return noErr;
}

OSStatus GetWindowModality(WindowRef window, WindowModality* outModalKind, WindowRef* outUnavailableWindow) {
  if (!IsWindow(window)) return errInvalidWindowPtr;
  if (outModalKind) *outModalKind = window->modality;
  if (outUnavailableWindow) *outUnavailableWindow = window->modalParent;
  return noErr;
}

OSStatus SetWindowProperty(WindowRef window, PropertyCreator creator, PropertyTag tag, UInt32 size,
                           const void* buffer) {
  if (!IsWindow(window)) return errInvalidWindowPtr;
  if (size && !buffer) return paramErr;
  const auto* bytes = static_cast<const std::uint8_t*>(buffer);
  // The bytes are copied, so the caller may free the buffer; an earlier value under the same
  // creator and tag is replaced. Size 0 stores an empty value, which still counts as present.
  window->properties[{creator, tag}] = std::vector<std::uint8_t>(bytes, bytes + size);
  return noErr;
}

OSStatus GetWindowProperty(WindowRef window, PropertyCreator creator, PropertyTag tag, UInt32 bufferSize,
                           UInt32* actualSize, void* buffer) {
  if (!IsWindow(window)) return errInvalidWindowPtr;
  auto it = window->properties.find({creator, tag});
  if (it == window->properties.end()) return errWindowPropertyNotFound;
  const auto& data = it->second;
  // Filled in before the size check, so a caller whose buffer was too small learns how much it
  // needs. Nothing is copied in that case, not even a part.
  if (actualSize) *actualSize = UInt32(data.size());
  if (bufferSize < data.size()) return errInvalidWindowProperty;
  if (buffer && !data.empty()) std::memcpy(buffer, data.data(), data.size());
  return noErr;
}

OSStatus GetWindowPropertySize(WindowRef window, PropertyCreator creator, PropertyTag tag, UInt32* size) {
  if (!IsWindow(window)) return errInvalidWindowPtr;
  auto it = window->properties.find({creator, tag});
  if (it == window->properties.end()) return errWindowPropertyNotFound;
  if (size) *size = UInt32(it->second.size());
  return noErr;
}

OSStatus RemoveWindowProperty(WindowRef window, PropertyCreator creator, PropertyTag tag) {
  if (!IsWindow(window)) return errInvalidWindowPtr;
  // erase returns how many entries went, 0 or 1, so removing a property twice reports the second
  // time that it was not found.
  return window->properties.erase({creator, tag}) ? noErr : errWindowPropertyNotFound;
}

// ---- Updating -------------------------------------------------------------------

OSStatus InvalWindowRect(WindowRef window, const Rect* bounds) {
  if (!IsWindow(window)) return errInvalidWindowPtr;
  if (!bounds) return paramErr;
  RgnHandle r = NewRgn();
  const Rect rel = OffsetToRel(window, *bounds);
  RectRgn(r, &rel);
  // The area is added without clipping; BeginUpdate and IsWindowUpdatePending cut it to what is
  // visible.
  UnionRgn(window->updateRgn, r, window->updateRgn);
  DisposeRgn(r);
  return noErr;
}

OSStatus InvalWindowRgn(WindowRef window, RgnHandle region) {
  if (!IsWindow(window)) return errInvalidWindowPtr;
  if (!region) return paramErr;
  RgnHandle r = NewRgn();
  // Works on a copy, because ToRel shifts the region and the caller's must stay as it is.
  CopyRgn(region, r);
  ToRel(window, r);
  UnionRgn(window->updateRgn, r, window->updateRgn);
  DisposeRgn(r);
  return noErr;
}

OSStatus ValidWindowRect(WindowRef window, const Rect* bounds) {
  if (!IsWindow(window)) return errInvalidWindowPtr;
  if (!bounds) return paramErr;
  RgnHandle r = NewRgn();
  const Rect rel = OffsetToRel(window, *bounds);
  RectRgn(r, &rel);
  // The reverse of InvalWindowRect: the area no longer needs drawing, and parts that were not
  // waiting for an update are unaffected.
  DiffRgn(window->updateRgn, r, window->updateRgn);
  DisposeRgn(r);
  return noErr;
}

OSStatus ValidWindowRgn(WindowRef window, RgnHandle region) {
  if (!IsWindow(window)) return errInvalidWindowPtr;
  if (!region) return paramErr;
  RgnHandle r = NewRgn();
  CopyRgn(region, r);
  ToRel(window, r);
  DiffRgn(window->updateRgn, r, window->updateRgn);
  DisposeRgn(r);
  return noErr;
}

void BeginUpdate(WindowRef window) {
  if (!IsWindow(window)) return;
  // Calls nest, and just the outermost one sets up the update; inner ones raise the depth, which
  // EndUpdate must bring down again.
  if (window->updateDepth++ == 0) {
    // Parts that are covered now can be dropped: when uncovered, RecalcVisibility adds them to the
    // update region again.
    SectRgn(window->updateRgn, window->visibleRgn, window->updatingRgn);
    // Emptied at the start and not at the end, so that areas invalidated while drawing are kept
    // for the next update.
    SetEmptyRgn(window->updateRgn);
    // Needs the depth above zero and updatingRgn filled, since SetPortVisible limits the port to
    // updatingRgn on those terms.
    ApplyVisibleRegion(window);
  }
}

void EndUpdate(WindowRef window) {
  if (!IsWindow(window) || window->updateDepth == 0) return;
  // With the depth back at zero, SetPortVisible gives the port the full visible region again. An
  // EndUpdate without its BeginUpdate is ignored above, so the depth does not go negative.
  if (--window->updateDepth == 0) {
    SetEmptyRgn(window->updatingRgn);
    ApplyVisibleRegion(window);
  }
}

bool IsWindowUpdatePending(WindowRef window) {
  if (!IsWindow(window) || !window->visible) return false;
  RgnHandle r = NewRgn();
  // An area that is waiting but wholly covered does not count, so a window is not asked to draw
  // what cannot be seen.
  SectRgn(window->updateRgn, window->visibleRgn, r);
  const bool pending = !EmptyRgn(r);
  DisposeRgn(r);
  return pending;
}

EventTargetRef GetWindowEventTarget(WindowRef inWindow) { return IsWindow(inWindow) ? inWindow->target : nullptr; }

// ---- Control Manager hooks -------------------------------------------------------

void TBSetControlManagerHooks(const TBControlManagerHooks* hooks) { gHooks = hooks ? *hooks : TBControlManagerHooks{}; }

ControlRef TBGetWindowRootControl(WindowRef window) { return IsWindow(window) ? window->rootControl : nullptr; }

// Stores the reference alone: DisposeWindow does not release the control itself, and the dispose
// hook is called while this field is still readable.
void TBSetWindowRootControl(WindowRef window, ControlRef root) {
  if (IsWindow(window)) window->rootControl = root;
}

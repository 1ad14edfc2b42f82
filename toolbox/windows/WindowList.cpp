// SPDX-License-Identifier: GPL-3.0-or-later
// The window list: groups in layer order, windows within their groups,
// visibility and the visible regions, activation and highlighting.

#include "EventInternals.h"
#include "WindowInternals.h"

#include <toolbox/Memory.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <unordered_set>

namespace {

// Class groups from front to back; a group made later goes in front of all.
constexpr WindowClass kClassOrder[] = {
    kOverlayWindowClass, kHelpWindowClass,      kAlertWindowClass,     kMovableAlertWindowClass,
    kModalWindowClass,   kMovableModalWindowClass, kSheetAlertWindowClass, kSheetWindowClass,
    kUtilityWindowClass, kFloatingWindowClass,  kToolbarWindowClass,   kDrawerWindowClass,
    kDocumentWindowClass, kPlainWindowClass,    kAltPlainWindowClass,
};

// One instance, reached through S(), holds the state of the whole unit. A window is recorded
// twice: in this set, for the quick test of IsWindow, and in its group's vector, which gives its
// place in the order; AddWindow and RemoveWindow keep the two in step. `activations` holds
// (window, active) pairs, oldest first, until TakeActivation pops them.
struct WMState {
  std::vector<WindowGroupRef> groups;  // front to back
  std::unordered_set<WindowRef> windows;
  WindowRef active = nullptr;
  WindowRef keyboard = nullptr;
  std::deque<std::pair<WindowRef, bool>> activations;
  bool built = false;
};

void TearDown();

WMState& S() {
  static WMState s;
  // The flag is set before the groups are built, so a nested call to S() from here would not build
  // them twice.
  if (!s.built) {
    s.built = true;
    GetMainDevice();  // QuickDraw's screens exist first and go last at exit
    // Levels fall by 10 from front to back: with fifteen classes the overlay group gets 150, the
    // document group 30 and the last group 10.
    SInt32 level = SInt32(std::size(kClassOrder)) * 10;
    for (WindowClass c : kClassOrder) {
      auto* g = new OpaqueWindowGroupRef;
      g->ofClass = c;
      g->level = level;
      level -= 10;
      s.groups.push_back(g);
    }
    // Exit handlers run in reverse order with the destructors of statics, so TearDown, registered
    // after s was constructed, still finds s alive.
    std::atexit(TearDown);
  }
  return s;
}

// Windows go before groups, because disposing of a window still walks the group lists.
void TearDown() {
  wm::ResetWindows();
  WMState& s = S();
  for (WindowGroupRef g : s.groups) delete g;
  s.groups.clear();
}

// Compares pointers without reading g, so a group that has left the list can be passed in and is
// refused.
bool IsGroup(WindowGroupRef g) {
  const auto& v = S().groups;
  return g && std::find(v.begin(), v.end(), g) != v.end();
}

// Leaves w->group as it was; Link and RemoveWindow set it right afterwards.
void Unlink(WindowRef w) {
  if (!w->group) return;
  auto& v = w->group->windows;
  v.erase(std::remove(v.begin(), v.end(), w), v.end());
}

// Puts w into group g: right behind `behind` when it is in g, at the front
// for kFirstWindowOfClass or a window elsewhere, at the back for null.
void Link(WindowRef w, WindowGroupRef g, WindowRef behind) {
  // Unlinking comes first so that a move within one group does not list w twice, and so that the
  // place of `behind` is looked up after the removal.
  Unlink(w);
  w->group = g;
  auto& v = g->windows;
  if (behind == nullptr) {
    v.push_back(w);
    return;
  }
  auto it = std::find(v.begin(), v.end(), behind);
  // kFirstWindowOfClass is a marker and not a window, so the search misses it and w goes to the
  // front. With A, B, C in the group, behind = A gives A, w, B, C.
  v.insert(it == v.end() ? v.begin() : it + 1, w);
}

// The window's regions are content-relative while the port's visRgn is port-local, hence the shift
// by PortOffset. It is done on a copy so that visibleRgn keeps its own coordinates.
void SetPortVisible(WindowRef w) {
  RgnHandle vis = NewRgn();
  CopyRgn(w->visibleRgn, vis);
  if (w->updateDepth > 0) SectRgn(vis, w->updatingRgn, vis);
  const Point o = wm::PortOffset(w);
  OffsetRgn(vis, o.h, o.v);
  CopyRgn(vis, w->port.visRgn);
  DisposeRgn(vis);
}

}  // namespace

namespace wm {

bool IsWindow(WindowRef w) { return w && S().windows.count(w) != 0; }

std::vector<WindowRef> AllWindows() {
  std::vector<WindowRef> all;
  // Group order outranks order within a group: the last window of one group still precedes the
  // first of the next. The result is a copy, so callers can reorder, hide or dispose of windows
  // while walking it.
  for (WindowGroupRef g : S().groups) all.insert(all.end(), g->windows.begin(), g->windows.end());
  return all;
}

// ShowWindow and SelectWindow highlight windows of these classes without making them active, so a
// palette and a document can be highlighted together.
bool IsFloatingClass(WindowClass c) {
  return c == kFloatingWindowClass || c == kUtilityWindowClass || c == kHelpWindowClass || c == kOverlayWindowClass;
}

// Sheets count as modal here once SetWindowModality has given them a modality, not by their class.
// Reads w unchecked, so w must be a live window.
bool IsModalWindow(WindowRef w) {
  const WindowClass c = w->windowClass;
  return c == kModalWindowClass || c == kMovableModalWindowClass || c == kAlertWindowClass ||
         c == kMovableAlertWindowClass || w->modality != kWindowModalityNone;
}

// Null when no group has the class. AddWindow passes the result on to Link, which dereferences it,
// so a window's class has to be one of kClassOrder.
WindowGroupRef ClassGroup(WindowClass c) {
  for (WindowGroupRef g : S().groups) {
    if (g->ofClass == c) return g;
  }
  return nullptr;
}

void AddWindow(WindowRef w, WindowRef behind) {
  S().windows.insert(w);
  Link(w, ClassGroup(w->windowClass), behind);
}

void RemoveWindow(WindowRef w) {
  Unlink(w);
  w->group = nullptr;
  S().windows.erase(w);
  // The queue, `active` and `keyboard` must let go of w here, since DisposeWindow frees it next
  // and they would keep a dangling pointer.
  DropActivations(w);
  if (S().active == w) S().active = nullptr;
  if (S().keyboard == w) S().keyboard = nullptr;
}

// Walks front to back while `covered` gathers, in global coordinates, the structures already
// passed; a window shows its content minus that. If the front window spans 0 to 100 across and the
// next one's content 50 to 150, the second shows 100 to 150, stored as 50 to 100 relative to its
// content.
void RecalcVisibility() {
  RgnHandle covered = NewRgn();
  RgnHandle visible = NewRgn();
  RgnHandle exposed = NewRgn();
  for (WindowRef w : AllWindows()) {
    if (!w->visible) {
      // With an empty visibleRgn, everything the window shows when it becomes visible again counts
      // as exposed and gets repainted.
      SetEmptyRgn(w->visibleRgn);
      SetEmptyRgn(w->port.visRgn);
      continue;
    }
    RectRgn(visible, &w->content);
    DiffRgn(visible, covered, visible);
    // Comparing in content-relative coordinates means that a window which merely moved, with the
    // same parts uncovered, has nothing newly exposed.
    OffsetRgn(visible, SInt16(-w->content.left), SInt16(-w->content.top));
    // Must run before visibleRgn is overwritten below, as the old region is what tells new parts
    // from those already shown.
    DiffRgn(visible, w->visibleRgn, exposed);
    UnionRgn(w->updateRgn, exposed, w->updateRgn);
    CopyRgn(visible, w->visibleRgn);
    SetPortVisible(w);
    // On a desktop each window keeps its own pixels, wherever the window
    // manager stacks it: one window in front of another hides none of them.
    if (DesktopWindows()) continue;
    // The whole structure, frame included, covers the windows behind. It is added after this
    // window's own region is worked out, or the window would cover itself.
    const Rect structure = StructureRect(w);
    RectRgn(exposed, &structure);
    UnionRgn(covered, exposed, covered);
  }
  DisposeRgn(exposed);
  DisposeRgn(visible);
  DisposeRgn(covered);
}

WindowRef ActiveWindow() { return IsWindow(S().active) ? S().active : nullptr; }

void SetKeyboardWindow(WindowRef w) { S().keyboard = IsWindow(w) ? w : nullptr; }

void SetActive(WindowRef w) {
  WMState& s = S();
  if (s.active == w) return;
  WindowRef old = ActiveWindow();
  // Set before the hooks run, so a hook that asks for the active window gets the new one.
  s.active = w;
  if (old) {
    HiliteWindow(old, false);
    // Deactivation is queued ahead of activation: going from A to B queues (A, false), then (B,
    // true). Setting the window that is already active queues nothing.
    s.activations.emplace_back(old, false);
    if (Hooks().activate) Hooks().activate(old, false);
  }
  if (w) {
    HiliteWindow(w, true);
    s.activations.emplace_back(w, true);
    if (Hooks().activate) Hooks().activate(w, true);
  }
}

// With pop false the entry stays at the front, so a caller can look at it and take it later. The
// outputs are left untouched when the queue is empty.
bool TakeActivation(WindowRef* window, bool* active, bool pop) {
  auto& q = S().activations;
  if (q.empty()) return false;
  *window = q.front().first;
  *active = q.front().second;
  if (pop) q.pop_front();
  return true;
}

void DropActivations(WindowRef w) {
  auto& q = S().activations;
  q.erase(std::remove_if(q.begin(), q.end(), [w](const auto& a) { return a.first == w; }), q.end());
}

void ResetWindows() {
  // Every window goes: none is activated (and drawn) on the way, which at
  // exit would reach the drawing's statics after they have gone.
  S().active = nullptr;
  for (WindowRef w : AllWindows()) DisposeWindow(w);
  // DisposeWindow sends events, and their handlers may have changed this state during the loop, so
  // it is cleared once more.
  S().activations.clear();
  S().active = nullptr;
  S().keyboard = nullptr;
}

void ApplyVisibleRegion(WindowRef w) { SetPortVisible(w); }

}  // namespace wm

WindowRef TBKeyboardWindow() { return wm::IsWindow(S().keyboard) ? S().keyboard : nullptr; }

using namespace wm;

// ---- Order -----------------------------------------------------------------------

WindowRef GetWindowList() {
  auto all = AllWindows();
  return all.empty() ? nullptr : all.front();
}

// Counts invisible windows too, and crosses from the last window of a group to the first of the
// next. Null for the last window and for one not in the list.
WindowRef GetNextWindow(WindowRef window) {
  auto all = AllWindows();
  auto it = std::find(all.begin(), all.end(), window);
  return (it == all.end() || it + 1 == all.end()) ? nullptr : *(it + 1);
}

WindowRef FrontWindow() {
  for (WindowRef w : AllWindows()) {
    if (w->visible) return w;
  }
  return nullptr;
}

WindowRef FrontNonFloatingWindow() {
  for (WindowRef w : AllWindows()) {
    if (w->visible && !IsFloatingClass(w->windowClass)) return w;
  }
  return nullptr;
}

WindowRef ActiveNonFloatingWindow() {
  WindowRef a = ActiveWindow();
  return a && a->visible ? a : nullptr;
}

void ShowWindow(WindowRef window) {
  if (!IsWindow(window) || window->visible) return;
  // Set before the rest, because RecalcVisibility and FrontNonFloatingWindow both skip invisible
  // windows. A window that appears behind another non-floating one is shown but not activated.
  window->visible = true;
  RecalcVisibility();
  if (IsFloatingClass(window->windowClass)) {
    HiliteWindow(window, true);
  } else if (FrontNonFloatingWindow() == window) {
    SetActive(window);
  }
  EventRef e = evt::NewEvent(kEventClassWindow, kEventWindowShown);
  evt::SetParam(e, kEventParamDirectObject, typeWindowRef, window);
  SendEventToEventTarget(e, GetWindowEventTarget(window));
  ReleaseEvent(e);
}

void HideWindow(WindowRef window) {
  if (!IsWindow(window) || !window->visible) return;
  // Cleared first so that FrontNonFloatingWindow below cannot pick this same window as the next
  // active one.
  window->visible = false;
  // Nothing is left to paint while hidden; showing the window again exposes its visible part
  // afresh.
  SetEmptyRgn(window->updateRgn);
  RecalcVisibility();
  if (ActiveWindow() == window) SetActive(FrontNonFloatingWindow());
  window->hilited = false;
  EventRef e = evt::NewEvent(kEventClassWindow, kEventWindowHidden);
  evt::SetParam(e, kEventParamDirectObject, typeWindowRef, window);
  SendEventToEventTarget(e, GetWindowEventTarget(window));
  ReleaseEvent(e);
}

OSStatus HideFloatingWindows() {
  for (WindowRef w : AllWindows()) {
    if (!IsFloatingClass(w->windowClass) || !w->visible) continue;
    // Marks just the floaters that are visible now, so ShowFloatingWindows does not bring up those
    // that were hidden before.
    w->hiddenWithFloaters = true;
    HideWindow(w);
  }
  return noErr;
}

OSStatus ShowFloatingWindows() {
  for (WindowRef w : AllWindows()) {
    if (!w->hiddenWithFloaters) continue;
    w->hiddenWithFloaters = false;
    ShowWindow(w);
  }
  return noErr;
}

void ShowHide(WindowRef window, Boolean showFlag) {
  if (!IsWindow(window)) return;
  // Unlike ShowWindow and HideWindow, this leaves activation alone.
  window->visible = showFlag;
  if (!showFlag) SetEmptyRgn(window->updateRgn);
  RecalcVisibility();
}

bool IsWindowVisible(WindowRef window) { return IsWindow(window) && window->visible; }

void BringToFront(WindowRef window) {
  if (!IsWindow(window)) return;
  // Moves to the front of its own group; windows in groups further forward still cover it.
  Link(window, window->group, kFirstWindowOfClass);
  RecalcVisibility();
  // A window brought in front of the active one in its group takes over the
  // activation, as the one behind takes it when the active one is sent
  // behind or hidden. Windows of other groups (layers in front) leave it.
  WindowRef active = ActiveWindow();
  if (active && active != window && active->group == window->group && window->visible &&
      !IsFloatingClass(window->windowClass))
    SetActive(window);
}

void SelectWindow(WindowRef window) {
  if (!IsWindow(window)) return;
  BringToFront(window);
  if (IsFloatingClass(window->windowClass)) {
    HiliteWindow(window, true);
  } else if (window->visible) {
    SetActive(window);
  }
}

void SendBehind(WindowRef window, WindowRef behindWindow) {
  if (!IsWindow(window)) return;
  // The window stays in its own group: a `behindWindow` from another group puts it at the front of
  // its group, and null or an unknown one at the back.
  Link(window, window->group, behindWindow && IsWindow(behindWindow) ? behindWindow : nullptr);
  RecalcVisibility();
  if (ActiveWindow() == window && FrontNonFloatingWindow() != window) SetActive(FrontNonFloatingWindow());
}

void HiliteWindow(WindowRef window, Boolean fHilite) {
  if (IsWindow(window)) window->hilited = fHilite;
}

bool IsWindowHilited(WindowRef window) { return IsWindow(window) && window->hilited; }
bool IsWindowActive(WindowRef window) { return IsWindow(window) && ActiveWindow() == window; }

// ---- Groups -----------------------------------------------------------------------

OSStatus CreateWindowGroup(WindowGroupAttributes inAttributes, WindowGroupRef* outGroup) {
  if (!outGroup) return paramErr;
  WMState& s = S();
  auto* g = new OpaqueWindowGroupRef;
  g->attributes = inAttributes;
  // A new group lies 10 above the front one, so the first group made over the fifteen class groups
  // gets 160.
  g->level = s.groups.empty() ? 0 : s.groups.front()->level + 10;
  s.groups.insert(s.groups.begin(), g);
  *outGroup = g;
  return noErr;
}

OSStatus RetainWindowGroup(WindowGroupRef inGroup) {
  if (!IsGroup(inGroup)) return windowGroupInvalidErr;
  ++inGroup->retainCount;
  return noErr;
}

OSStatus ReleaseWindowGroup(WindowGroupRef inGroup) {
  if (!IsGroup(inGroup)) return windowGroupInvalidErr;
  if (inGroup->retainCount > 0) --inGroup->retainCount;
  // The classes' own groups live as long as the process.
  if (inGroup->retainCount > 0 || inGroup->ofClass != 0) return noErr;
  // Its windows return to their class groups, since their group pointers would otherwise dangle.
  // The loop runs over a copy because Link erases from the original vector.
  for (WindowRef w : std::vector<WindowRef>(inGroup->windows)) Link(w, ClassGroup(w->windowClass), kFirstWindowOfClass);
  auto& groups = S().groups;
  for (WindowGroupRef g : groups) {
    if (g->parent == inGroup) g->parent = nullptr;
  }
  groups.erase(std::find(groups.begin(), groups.end(), inGroup));
  delete inGroup;
  RecalcVisibility();
  return noErr;
}

UInt32 GetWindowGroupRetainCount(WindowGroupRef inGroup) { return IsGroup(inGroup) ? inGroup->retainCount : 0; }

WindowGroupRef GetWindowGroupOfClass(WindowClass windowClass) { return ClassGroup(windowClass); }

WindowGroupRef GetWindowGroup(WindowRef inWindow) { return IsWindow(inWindow) ? inWindow->group : nullptr; }

OSStatus SetWindowGroup(WindowRef inWindow, WindowGroupRef inNewGroup) {
  if (!IsWindow(inWindow)) return errInvalidWindowPtr;
  if (!IsGroup(inNewGroup)) return windowGroupInvalidErr;
  Link(inWindow, inNewGroup, kFirstWindowOfClass);
  RecalcVisibility();
  return noErr;
}

OSStatus SendWindowGroupBehind(WindowGroupRef inGroup, WindowGroupRef behindGroup) {
  if (!IsGroup(inGroup) || (behindGroup && !IsGroup(behindGroup)) || inGroup == behindGroup) {
    return windowGroupInvalidErr;
  }
  auto& groups = S().groups;
  // The group is taken out before the search for its new neighbour, as erasing shifts the
  // positions behind it.
  groups.erase(std::find(groups.begin(), groups.end(), inGroup));
  if (behindGroup) {
    groups.insert(std::find(groups.begin(), groups.end(), behindGroup) + 1, inGroup);
    inGroup->level = behindGroup->level;
  } else {
    groups.push_back(inGroup);
  }
  RecalcVisibility();
  return noErr;
}

WindowGroupRef GetWindowGroupSibling(WindowGroupRef inGroup, Boolean inNextGroup) {
  if (!IsGroup(inGroup)) return nullptr;
  auto& groups = S().groups;
  auto it = std::find(groups.begin(), groups.end(), inGroup);
  // "Next" is one step towards the back, as with GetNextWindow; either end of the list gives null.
  if (inNextGroup) return it + 1 == groups.end() ? nullptr : *(it + 1);
  return it == groups.begin() ? nullptr : *(it - 1);
}

OSStatus SetWindowGroupParent(WindowGroupRef inGroup, WindowGroupRef inNewGroup) {
  if (!IsGroup(inGroup) || !IsGroup(inNewGroup) || inGroup == inNewGroup) return windowGroupInvalidErr;
  inGroup->parent = inNewGroup;
  // A child's layer lies right in front of its parent's.
  auto& groups = S().groups;
  groups.erase(std::find(groups.begin(), groups.end(), inGroup));
  groups.insert(std::find(groups.begin(), groups.end(), inNewGroup), inGroup);
  RecalcVisibility();
  return noErr;
}

WindowGroupRef GetWindowGroupParent(WindowGroupRef inGroup) { return IsGroup(inGroup) ? inGroup->parent : nullptr; }

OSStatus SetWindowGroupLevel(WindowGroupRef inGroup, SInt32 inLevel) {
  if (!IsGroup(inGroup)) return windowGroupInvalidErr;
  inGroup->level = inLevel;
  auto& groups = S().groups;
  groups.erase(std::find(groups.begin(), groups.end(), inGroup));
  // Stops at the first group whose level is not higher, so the group lands in front of those with
  // an equal level. With levels 60, 50, 40, a group set to 50 goes between 60 and the old 50.
  auto it = std::find_if(groups.begin(), groups.end(), [inLevel](WindowGroupRef g) { return g->level <= inLevel; });
  groups.insert(it, inGroup);
  RecalcVisibility();
  return noErr;
}

OSStatus GetWindowGroupLevel(WindowGroupRef inGroup, SInt32* outLevel) {
  if (!IsGroup(inGroup) || !outLevel) return windowGroupInvalidErr;
  *outLevel = inGroup->level;
  return noErr;
}

OSStatus SetWindowActivationScope(WindowRef inWindow, WindowActivationScope inScope) {
  if (!IsWindow(inWindow)) return errInvalidWindowPtr;
  inWindow->activationScope = inScope;
  return noErr;
}

OSStatus GetWindowActivationScope(WindowRef inWindow, WindowActivationScope* outScope) {
  if (!IsWindow(inWindow) || !outScope) return errInvalidWindowPtr;
  *outScope = inWindow->activationScope;
  return noErr;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Control records: creation from calls and 'CNTL' resources, the root
// control of each window, embedding, disposal, and the hooks that tie the
// controls to their window.
#include "ControlDrawing.h"
#include "ControlRecord.h"

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <new>
#include <set>

namespace {

// Never destroyed, like the window list it serves: windows still open when
// the process exits are disposed of by the window list's exit handler,
// which may run after this unit's statics would have gone.
std::set<ControlRef>& Live() {
  // Insertion happens in NewControl and MakeRoot, removal in DeleteRecord. LiveControl looks a
  // pointer up here by its address alone, so a pointer to a deleted control can be tested without
  // being read.
  static auto* controls = new std::set<ControlRef>;
  return *controls;
}

void DisposeTree(ControlRef c);

// Going through the root takes the whole tree; a window without one is left alone. Nothing is
// hidden or erased first, unlike in DisposeControl.
void DisposeWindowControls(WindowRef window) {
  if (ControlRef root = WindowRoot(window)) DisposeTree(root);
}

// Called from MakeRoot, so the hooks are in place by the time a window has its first control. The
// table is static because its address is handed over and must outlast this call.
void InstallHooks() {
  static bool installed = false;
  if (installed) return;
  static const TBControlManagerHooks hooks{DrawControls, HandleContentClick, HandleWindowKey,
                                           HandleWindowActivation, DisposeWindowControls};
  TBSetControlManagerHooks(&hooks);
  installed = true;
}

// The new record is neither live nor in a tree until the caller puts it there. Null when memory
// runs out.
ControlRef NewRecord(WindowRef window, const Rect& bounds) {
  auto* c = new (std::nothrow) OpaqueControlRef;
  if (!c) return nullptr;
  c->window = window;
  c->bounds = bounds;
  c->target = TBCreateEventTarget(GetWindowEventTarget(window));
  return c;
}

// Also serves a record that was never made live: erasing an absent key from the set does nothing.
// The caller must already have unlinked the control from its embedder.
void DeleteRecord(ControlRef c) {
  TBDisposeEventTarget(c->target);
  Live().erase(c);
  delete c;
}

ControlRef MakeRoot(WindowRef window) {
  InstallHooks();
  // The bounds span the whole 16-bit coordinate range.
  ControlRef root = NewRecord(window, Rect{-32768, -32768, 32767, 32767});
  if (!root) return nullptr;
  root->def = MakeRootDefinition();
  root->procID = -1;
  // Must precede use through WindowRoot, which passes the window's root through LiveControl and
  // would report none.
  Live().insert(root);
  TBSetWindowRootControl(window, root);
  return root;
}

// The root is made lazily, at the first NewControl or CreateRootControl for the window.
ControlRef EnsureRoot(WindowRef window) {
  ControlRef root = WindowRoot(window);
  return root ? root : MakeRoot(window);
}

// Forgets c wherever the window's root remembers it (focus, buttons).
void ForgetInRoot(ControlRef c) {
  ControlRef root = WindowRoot(c->window);
  RootState* state = root ? RootStateOf(root) : nullptr;
  if (!state) return;
  // A remembered pointer would otherwise outlast the record DisposeTree is about to delete.
  if (state->focus == c) state->focus = nullptr;
  if (state->defaultButton == c) state->defaultButton = nullptr;
  if (state->cancelButton == c) state->cancelButton = nullptr;
}

// Works from the leaves up. Each nested call removes its control from this one's subs, which is
// what brings the loop to its end.
void DisposeTree(ControlRef c) {
  while (!c->subs.empty()) DisposeTree(c->subs.back());
  ForgetInRoot(c);
  if (c->super) {
    auto& siblings = c->super->subs;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), c), siblings.end());
  } else {
    // Without an embedder this is the root, so the window must let go of it before the record is
    // deleted.
    TBSetWindowRootControl(c->window, nullptr);
  }
  DeleteRecord(c);
}

// Shared edges count as enclosed, so a rectangle encloses itself.
bool Encloses(const Rect& outer, const Rect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// A control counts as within itself; EmbedControl and AutoEmbedControl rely on that to rule out
// the control being moved.
bool IsWithin(ControlRef c, ControlRef ancestor) {
  for (; c; c = c->super) {
    if (c == ancestor) return true;
  }
  return false;
}

}  // namespace

// ---- Shared helpers ------------------------------------------------------------

ControlRef LiveControl(ControlRef c) { return c && Live().count(c) ? c : nullptr; }

ControlRef WindowRoot(WindowRef window) {
  return IsValidWindowPtr(window) ? LiveControl(TBGetWindowRootControl(window)) : nullptr;
}

// For c holding A and B, with A1 in A, the list grows from {c} to {c, A, B} and then {c, A, A1,
// B}.
std::vector<ControlRef> Subtree(ControlRef c) {
  std::vector<ControlRef> all{c};
  for (size_t i = 0; i < all.size(); ++i) {
    // Depth first: the embedded controls follow their embedder directly.
    const auto& subs = all[i]->subs;
    all.insert(all.begin() + long(i) + 1, subs.begin(), subs.end());
  }
  return all;
}

std::vector<ControlRef> ControlsInDrawingOrder(WindowRef window) {
  ControlRef root = WindowRoot(window);
  return root ? Subtree(root) : std::vector<ControlRef>();
}

Rect ControlDefinition::DrawnArea(ControlRef c) const { return c->bounds; }

// ---- Creating and disposing ---------------------------------------------------

ControlRef NewControl(WindowRef owningWindow, const Rect* boundsRect, ConstStr255Param controlTitle,
                      Boolean initiallyVisible, SInt16 initialValue, SInt16 minimumValue, SInt16 maximumValue,
                      SInt16 procID, long controlReference) {
  if (!IsValidWindowPtr(owningWindow) || !boundsRect) return nullptr;
  ControlRef root = EnsureRoot(owningWindow);
  if (!root) return nullptr;
  ControlRef c = NewRecord(owningWindow, *boundsRect);
  if (!c) return nullptr;
  c->procID = procID;
  // A Pascal string: byte 0 holds the length, the characters follow.
  if (controlTitle) c->title.assign(reinterpret_cast<const char*>(controlTitle + 1), controlTitle[0]);
  c->visible = initiallyVisible;
  c->value = initialValue;
  c->minimum = minimumValue;
  c->maximum = maximumValue;
  c->refCon = controlReference;
  // Comes before the range is put in order, as the definition may give value, minimum and maximum
  // other meanings.
  c->def = MakeControlDefinition(c, procID);
  if (!c->def) {
    DeleteRecord(c);
    return nullptr;
  }
  // std::clamp needs its low bound not above its high one. A minimum of 5, maximum of 0 and value
  // of 3 become 5, 5 and 5.
  c->maximum = std::max(c->maximum, c->minimum);
  c->value = std::clamp(c->value, c->minimum, c->maximum);
  // Draw1Control ignores a control that is not live, so this has to come before the drawing below.
  Live().insert(c);
  c->super = root;
  root->subs.push_back(c);
  Draw1Control(c);
  return c;
}

// Decodes the big-endian 'CNTL' layout field by field and hands the result to NewControl, which
// does the checks on window and procID.
ControlRef GetNewControl(SInt16 resourceID, WindowRef owningWindow) {
  Handle h = GetResource(FourCC("CNTL"), resourceID);
  if (!h || !*h) return nullptr;
  be::Reader in(*h, size_t(GetHandleSize(h)));
  Rect bounds;
  bounds.top = in.S16();
  bounds.left = in.S16();
  bounds.bottom = in.S16();
  bounds.right = in.S16();
  SInt16 value = in.S16();
  Boolean visible = in.U8();
  in.U8();
  // The resource stores the maximum before the minimum, the reverse of NewControl's parameters.
  SInt16 maximum = in.S16();
  SInt16 minimum = in.S16();
  SInt16 procID = in.S16();
  long reference = in.S32();
  Str255 title;
  title[0] = in.U8();
  in.Bytes(title + 1, title[0]);
  // One check after the last read covers them all, so a resource cut short makes no control.
  if (!in.ok()) return nullptr;
  return NewControl(owningWindow, &bounds, title, visible, value, minimum, maximum, procID, reference);
}

// NewControl may have made the root already. This call then only marks it as explicit, and a
// second call gets errRootAlreadyExists.
OSStatus CreateRootControl(WindowRef inWindow, ControlRef* outControl) {
  if (!IsValidWindowPtr(inWindow)) return errInvalidWindowPtr;
  ControlRef root = EnsureRoot(inWindow);
  if (!root) return memFullErr;
  RootState* state = RootStateOf(root);
  if (state->explicitRoot) return errRootAlreadyExists;
  state->explicitRoot = true;
  if (outControl) *outControl = root;
  return noErr;
}

OSStatus GetRootControl(WindowRef inWindow, ControlRef* outControl) {
  if (outControl) *outControl = nullptr;
  if (!IsValidWindowPtr(inWindow)) return errInvalidWindowPtr;
  ControlRef root = WindowRoot(inWindow);
  // A root that exists just because a control was made is not reported.
  if (!root || !RootStateOf(root)->explicitRoot) return errNoRootControl;
  if (outControl) *outControl = root;
  return noErr;
}

void DisposeControl(ControlRef theControl) {
  ControlRef c = LiveControl(theControl);
  if (!c) return;
  // Hiding has to happen while the control is still live and linked. Given a root, the function
  // skips this and disposes of the window's whole tree.
  if (c->super && IsControlVisible(c)) HideControl(c);
  DisposeTree(c);
}

void KillControls(WindowRef theWindow) { DisposeWindowControls(theWindow); }

bool IsValidControlHandle(ControlRef theControl) { return LiveControl(theControl) != nullptr; }

WindowRef GetControlOwner(ControlRef control) {
  ControlRef c = LiveControl(control);
  return c ? c->window : nullptr;
}

OSStatus GetControlFeatures(ControlRef inControl, UInt32* outFeatures) {
  ControlRef c = LiveControl(inControl);
  if (!c) return errUnknownControl;
  if (!outFeatures) return paramErr;
  *outFeatures = c->def->Features(c);
  return noErr;
}

// ---- Embedding ----------------------------------------------------------------

void MoveIntoContainer(ControlRef c, ControlRef container) {
  // Bounds stay as they are and nothing is redrawn. Joining at the end makes the control draw
  // after its new siblings.
  auto& siblings = c->super->subs;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), c), siblings.end());
  c->super = container;
  container->subs.push_back(c);
}

OSStatus EmbedControl(ControlRef inControl, ControlRef inContainer) {
  ControlRef c = LiveControl(inControl), container = LiveControl(inContainer);
  if (!c || !container || c->window != container->window) return errUnknownControl;
  if (!c->super) return errCantEmbedRoot;
  if (!(container->def->Features(container) & kControlSupportsEmbedding)) return errControlIsNotEmbedder;
  // Embedding into itself or a descendant would close a loop, and walks along super or subs would
  // not end.
  if (IsWithin(container, c)) return errCantEmbedIntoSelf;
  MoveIntoContainer(c, container);
  return noErr;
}

OSStatus AutoEmbedControl(ControlRef inControl, WindowRef inWindow) {
  ControlRef c = LiveControl(inControl);
  if (!c || c->window != inWindow) return errUnknownControl;
  ControlRef container = WindowRoot(inWindow);
  // Embedders come before what they embed, so the last match wins: of two nested group boxes
  // around the control, the inner one is taken. The root stays the choice when nothing else
  // encloses it.
  for (ControlRef e : ControlsInDrawingOrder(inWindow)) {
    if (e->super && !IsWithin(e, c) && IsControlVisible(e) &&
        (e->def->Features(e) & kControlSupportsEmbedding) && Encloses(e->bounds, c->bounds)) {
      container = e;
    }
  }
  // A control already in the right container keeps its place in the drawing order.
  return container == c->super ? OSStatus(noErr) : EmbedControl(c, container);
}

OSStatus GetSuperControl(ControlRef inControl, ControlRef* outParent) {
  ControlRef c = LiveControl(inControl);
  if (!c) return errUnknownControl;
  if (!outParent) return paramErr;
  *outParent = c->super;
  return noErr;
}

OSStatus CountSubControls(ControlRef inControl, UInt16* outNumChildren) {
  ControlRef c = LiveControl(inControl);
  if (!c) return errUnknownControl;
  if (!outNumChildren) return paramErr;
  if (!(c->def->Features(c) & kControlSupportsEmbedding)) return errControlIsNotEmbedder;
  *outNumChildren = UInt16(c->subs.size());
  return noErr;
}

OSStatus GetIndexedSubControl(ControlRef inControl, UInt16 inIndex, ControlRef* outSubControl) {
  ControlRef c = LiveControl(inControl);
  if (!c) return errUnknownControl;
  // The index counts from 1: index 2 gives subs[1], and 0 is refused.
  if (!outSubControl || inIndex < 1 || inIndex > c->subs.size()) return paramErr;
  *outSubControl = c->subs[inIndex - 1];
  return noErr;
}

// ---- Drawing ------------------------------------------------------------------

void DrawControls(WindowRef theWindow) {
  if (ControlRef root = WindowRoot(theWindow)) Draw1Control(root);
}

void Draw1Control(ControlRef theControl) {
  ControlRef c = LiveControl(theControl);
  if (!c || !IsControlVisible(c)) return;
  {
    // The scope ends before the sub-controls draw, so each of them sets up its own port and
    // clipping.
    controlsdraw::ControlPortScope scope(c);
    c->def->Draw(c);
  }
  // Iterates over a copy, since drawing may run code that changes subs; Draw1Control skips those
  // no longer live. An invisible embedder returned above, so its sub-controls are not drawn
  // either.
  for (ControlRef sub : std::vector<ControlRef>(c->subs)) Draw1Control(sub);
}

void IdleControls(WindowRef inWindow) {
  for (ControlRef c : ControlsInDrawingOrder(inWindow)) {
    // An earlier control's Idle may have disposed of this one, so liveness is tested before def is
    // touched.
    if (LiveControl(c) && (c->def->Features(c) & kControlWantsIdle)) c->def->Idle(c);
  }
}

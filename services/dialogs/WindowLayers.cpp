// SPDX-License-Identifier: GPL-3.0-or-later
// Window layering: the suite's three window groups in front of the
// platform's floating windows, the list of module windows with their
// reference records, and consistent showing, hiding, selection and
// activation across the layers.

#include <servicore/ProgBar.h>
#include <servicore/WindowLayers.h>

#include <toolbox/Endian.h>
#include <toolbox/Gestalt.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>
#include <toolbox/Sound.h>

#include <algorithm>
#include <memory>
#include <new>
#include <unordered_set>
#include <vector>

namespace {

// Stored as the window's reference constant.
struct WindowRefRecord {
  // Called with true or false when the window is activated or deactivated; null when the window
  // has no hook.
  KVsaActivateProcPtr activateHook;
  // Whether the window ought to be showing. SuspendFloatingWindows hides floaters without clearing
  // it, and ResumeFloatingWindows shows those that still have it set.
  UInt8 wasVisible;
  // The caller's own reference constant, kept here because the window's real one holds the address
  // of this record.
  long reference;
};

struct Layers {
  // The first three groups are created by InitKVSAWindows, front to back as listed; the last two
  // belong to the platform and are merely retained.
  WindowGroupRef yellowTag = nullptr;
  WindowGroupRef floating = nullptr;
  WindowGroupRef document = nullptr;
  WindowGroupRef platformFloating = nullptr;
  WindowGroupRef inFrontOfFloating = nullptr;
  // Front to back in order of registration: new windows go first.
  std::unique_ptr<std::vector<WindowRef>> windows;
  // Records made here; a reference constant is read as a record only when
  // it is one of these.
  std::unordered_set<WindowRefRecord*> records;
};

Layers& L() {
  static Layers layers;
  return layers;
}

constexpr OSType kWINDType = FourCC("WIND");
constexpr OSType kRECTType = FourCC("RECT");
constexpr SInt16 kFloaterWindowID = 140;
constexpr SInt16 kFloaterRectID = 16306;
constexpr WindowAttributes kFloaterAttributes = 9;  // close box and collapse box

// The reference constant of a foreign window can be any number, so it is looked up among the known
// addresses and not dereferenced until found there. The accessors fall back to defaults when this
// returns null.
WindowRefRecord* RecordOf(WindowRef window) {
  if (!window || !IsValidWindowPtr(window)) return nullptr;
  auto* record = reinterpret_cast<WindowRefRecord*>(GetWRefCon(window));
  return L().records.count(record) ? record : nullptr;
}

WindowRefRecord* NewRecord() {
  auto* record = new (std::nothrow) WindowRefRecord{nullptr, 0, 0};
  if (record) L().records.insert(record);
  return record;
}

// Null or an unknown address is ignored, which lets DisposeWindowReference pass on whatever
// RecordOf found.
void FreeRecord(WindowRefRecord* record) {
  if (L().records.erase(record)) delete record;
}

// Both tests are needed: the window must be on the list and its group must be the floating one. A
// dialog put into that group without being registered does not count.
bool IsModuleFloater(WindowRef window) { return IsKVSAWindow(window) && IsKVSAFloatingWindow(window); }

bool IsFloatingLayer(KVsaWindowAttributes attributes) {
  return (attributes & kKVsaLayerMask) == kKVsaFloatingLayer;
}

// The window definition, close box and refusal of an attribute word.
struct WindowInfo {
  SInt16 procID;
  bool closeBox;
  OSErr result;
};

WindowInfo AttributesToWindowInfo(KVsaWindowAttributes attributes) {
  const UInt32 layer = attributes & kKVsaLayerMask;
  if (layer == kKVsaModalLayer) {
    // The first attribute that matches decides, so the movable bit wins over the alternative
    // frame, and 2 is left when neither is set.
    SInt16 proc = (attributes & kKVsaMovableModal) ? 1 : (attributes & kKVsaAltDialogFrame) ? 3 : 2;
    return {proc, false, noErr};
  }
  const bool document = layer == kKVsaDocumentLayer;
  const bool floating = layer == kKVsaFloatingLayer;
  // Variants are added to this base and must stay within the low four bits, so that the definition
  // family is unchanged: 0x801 with zoom, grow and side title is 0x801 + 4 + 2 + 8 = 0x80F, still
  // family 128.
  const SInt16 base = floating ? 0x801 : 0;
  if (!document && !floating) return {base, false, kKVsaRefusedAttributesErr};
  if (attributes & kKVsaMovableModal) return {SInt16(base + 5), false, noErr};
  SInt16 proc = base;
  if (attributes & kKVsaZoomBox) proc += document ? 8 : 4;
  // For a document the size box is the default, and leaving it out costs 4: zoom without grow
  // gives 8 + 4 = 12. For a floater it is the other way round, and grow adds 2.
  if (document && !(attributes & kKVsaGrowBox)) proc += 4;
  if (floating && (attributes & kKVsaGrowBox)) proc += 2;
  if (floating && (attributes & kKVsaSideTitleBar)) proc += 8;
  return {proc, (attributes & kKVsaCloseBox) != 0, noErr};
}

// May move *behind to the last floating window for a document.
OSErr CheckWindowOrdering(bool modal, bool floating, WindowRef* behind) {
  // Floaters go to the front or behind another floater, modal windows only to the front. A
  // document may not be put between floaters: a request for the front is turned into "behind the
  // last floater", and a floater other than the last is refused.
  if (floating) {
    if (*behind == kFirstWindowOfClass) return noErr;
    return (*behind && GetWindowKind(*behind) == kKVsaFloatingWindowKind) ? OSErr(noErr) : OSErr(kKVsaRefusedPlacementErr);
  }
  if (modal) return *behind == kFirstWindowOfClass ? OSErr(noErr) : OSErr(kKVsaRefusedPlacementErr);
  if (WindowRef last = LastFloatingWindow()) {
    if (*behind == kFirstWindowOfClass) {
      *behind = last;
    } else if (*behind && GetWindowKind(*behind) == kKVsaFloatingWindowKind && *behind != last) {
      return kKVsaRefusedPlacementErr;
    }
  }
  return noErr;
}

struct WINDStats {
  bool modal, floating, visible;
  OSErr result;
};

WINDStats GetWINDStats(SInt16 windowID) {
  Handle h = GetResource(kWINDType, windowID);
  // Twelve bytes cover the bounds (8), the definition ID (2) and the visible word (2), the parts
  // read here.
  if (!h || !*h || GetHandleSize(h) < 12) return {false, false, false, resNotFound};
  const SInt16 proc = SInt16(be::Get16(*h + 8));
  // The visible byte is the one the Window Manager reads (offset 10); the
  // byte after it is padding.
  const bool visible = (*h)[10] != 0;
  if (proc == 1 || proc == 2 || proc == 3 || proc == 5) return {true, false, visible, noErr};
  // A definition ID is the family times 16 plus a variant, so 2049 is family 128, variant 1. The
  // families tested below count as floating.
  const int family = proc / 16;
  const bool floating =
      family == 66 || family == 67 || family == 124 || family == 128 || family == 129 || family == 130;
  return {false, floating, visible, noErr};
}

// Into a layer's group at the place asked for: -1 the front of the layer,
// null its back, a window of the same group right behind it.
void PlaceInGroup(WindowRef window, WindowGroupRef group, WindowRef behind) {
  // Without a group, as before InitKVSAWindows or after the group's release, the window stays
  // where it was created.
  if (!group) return;
  SetWindowGroup(window, group);
  if (behind == kFirstWindowOfClass) return;
  // A window of another group is skipped as a neighbour. This is the case of a document whose
  // place CheckWindowOrdering changed to the last floater: it stays at the front of the document
  // group.
  if (!behind || GetWindowGroup(behind) == group) SendBehind(window, behind);
}

// The list must exist, so InitKVSAWindows has to succeed before windows are made or registered.
void AddToList(WindowRef window) {
  auto& list = *L().windows;
  list.insert(list.begin(), window);
}

void SetGroupOrBeep(WindowRef window, WindowGroupRef group) {
  if (!group) {
    SysBeep(1);
    return;
  }
  SetWindowGroup(window, group);
}

bool HasColorQuickDraw() {
  SInt32 version = 0;
  return Gestalt(gestaltQuickdrawVersion, &version) == noErr && version != 0;
}

// The leading module floaters of the window list; hidden windows of other
// layers in front of them (a progress dialog kept for reuse) are passed over.
template <typename Visit>
void ForLeadingFloaters(Visit visit) {
  // Hidden floaters are visited as well, which ResumeFloatingWindows depends on. The walk ends at
  // the first window that is visible or registered but is not a module floater.
  for (WindowRef w = GetWindowList(); w; w = GetNextWindow(w)) {
    if (!IsWindowVisible(w) && !IsKVSAWindow(w)) continue;
    if (!IsModuleFloater(w)) break;
    visit(w);
  }
}

// Every visible window from the front window down to the front
// non-floating window, inclusive.
template <typename Visit>
void ForFrontWindowsThroughFirstDocument(Visit visit) {
  // Determined before the walk, because the visits change activation. If there is no such window,
  // the walk runs to the end of the list.
  WindowRef firstDocument = KVSAFrontNonFloatingWindow();
  for (WindowRef w = FrontWindow(); w; w = GetNextWindow(w)) {
    if (IsWindowVisible(w)) visit(w);
    if (w == firstDocument) break;
  }
}

bool FrontWindowIsModal() {
  WindowRef front = FrontWindow();
  return front && WindowIsModal(front);
}

}  // namespace

// ---- Set-up -------------------------------------------------------------------

SInt16 InitKVSAWindows() {
  Layers& l = L();
  l.platformFloating = GetWindowGroupOfClass(kFloatingWindowClass);
  // False asks for the group in front of the platform's floaters; null means that they are the
  // foremost group.
  l.inFrontOfFloating = GetWindowGroupSibling(l.platformFloating, false);
  CreateWindowGroup(0, &l.document);
  CreateWindowGroup(0, &l.floating);
  CreateWindowGroup(0, &l.yellowTag);
  if (l.inFrontOfFloating) {
    // Each call puts its first group behind its second, giving yellow tag, floating, document from
    // front to back, so the order of the calls matters.
    SendWindowGroupBehind(l.yellowTag, l.inFrontOfFloating);
    SendWindowGroupBehind(l.floating, l.yellowTag);
    SendWindowGroupBehind(l.document, l.floating);
  } else {
    // The platform's floaters are the front layer: ours go before them.
    SendWindowGroupBehind(l.floating, l.yellowTag);
    SendWindowGroupBehind(l.document, l.floating);
    SendWindowGroupBehind(l.platformFloating, l.document);
  }
  // The platform's groups are not created here, so they are retained to balance the releases in
  // TermKVSAWindows.
  RetainWindowGroup(l.platformFloating);
  if (l.inFrontOfFloating) RetainWindowGroup(l.inFrontOfFloating);
  l.windows.reset(new (std::nothrow) std::vector<WindowRef>);
  // Success is 1 and failure a negative error code, so both are nonzero and callers must compare
  // the value.
  return l.windows ? 1 : memFullErr;
}

void TermKVSAWindows() {
  Layers& l = L();
  // From here on IsKVSAWindow answers false and registration is refused. The group pointers are
  // cleared after release, so a repeated call releases nothing twice.
  l.windows.reset();
  for (WindowGroupRef* g : {&l.yellowTag, &l.floating, &l.document, &l.platformFloating, &l.inFrontOfFloating}) {
    if (*g) ReleaseWindowGroup(*g);
    *g = nullptr;
  }
}

void SetKvsaYellowTagGroup(WindowRef window) { SetGroupOrBeep(window, L().yellowTag); }
void SetKvsaModalDialogGroup(WindowRef window) { SetGroupOrBeep(window, L().floating); }
void SetKvsaDocumentWindowGroup(WindowRef window) { SetGroupOrBeep(window, L().document); }

void ReleaseKvsaDocumentWindowGroup() {
  if (!L().document) return;
  ReleaseWindowGroup(L().document);
  // Cleared so that TermKVSAWindows does not release the group again. Later attempts to put a
  // window into it only beep.
  L().document = nullptr;
}

WindowGroupRef KVsaYellowTagGroup() { return L().yellowTag; }
WindowGroupRef KVsaFloatingWinGroup() { return L().floating; }
WindowGroupRef KVsaDocWinGroup() { return L().document; }

// ---- Creating and disposing ---------------------------------------------------------

OSErr NewWindowReference(WindowRef* window, const Rect* bounds, ConstStr255Param title, Boolean visible,
                         KVsaWindowAttributes attributes, WindowRef behind, long reference,
                         KVsaActivateProcPtr activateHook) {
  *window = nullptr;
  const WindowInfo info = AttributesToWindowInfo(attributes);
  if (info.result != noErr) return info.result;
  // The movable bit makes a window modal whatever its layer, so it must be asked to open in front
  // and joins no layer group below.
  const bool modal = (attributes & kKVsaLayerMask) == kKVsaModalLayer || (attributes & kKVsaMovableModal);
  const bool floating = IsFloatingLayer(attributes);
  if (CheckWindowOrdering(modal, floating, &behind) != noErr) return kKVsaRefusedPlacementErr;
  // The record is made before the window because its address is passed as the reference constant
  // at creation; if the window fails it is freed again.
  WindowRefRecord* record = NewRecord();
  if (!record) return memFullErr;
  const long refCon = reinterpret_cast<long>(record);
  // Created invisible even when asked to be visible. ShowReferencedWindow shows it once record,
  // hook and list entry are in place, so the first activation reaches the hook.
  WindowRef made = HasColorQuickDraw()
                       ? NewCWindow(nullptr, bounds, title, false, info.procID, behind, info.closeBox, refCon)
                       : NewWindow(nullptr, bounds, title, false, info.procID, behind, info.closeBox, refCon);
  if (!made) {
    FreeRecord(record);
    return kKVsaNoWindowErr;
  }
  *window = made;
  record->reference = reference;
  record->activateHook = activateHook;
  if (floating) SetWindowKind(made, kKVsaFloatingWindowKind);
  // Documents and floaters join their layer like those made from resources.
  if (!modal) PlaceInGroup(made, floating ? L().floating : L().document, behind);
  AddToList(made);
  if (visible) ShowReferencedWindow(made);
  return noErr;
}

OSErr GetNewWindowReference(WindowRef* window, SInt16 windowID, WindowRef behind, KVsaActivateProcPtr activateHook) {
  *window = nullptr;
  const WINDStats stats = GetWINDStats(windowID);
  if (stats.result != noErr) return stats.result;
  if (CheckWindowOrdering(stats.modal, stats.floating, &behind) != noErr) return kKVsaRefusedPlacementErr;
  WindowRefRecord* record = NewRecord();
  if (!record) return memFullErr;
  WindowRef made = nullptr;
  // This ID takes its bounds from a rectangle resource and its class from the platform's floating
  // windows. The stored big-endian words are top, left, bottom and right, and a missing or short
  // resource ends as kKVsaNoWindowErr.
  if (windowID == kFloaterWindowID) {
    Handle r = GetResource(kRECTType, kFloaterRectID);
    if (r && *r && GetHandleSize(r) >= 8) {
      const Rect bounds{SInt16(be::Get16(*r)), SInt16(be::Get16(*r + 2)), SInt16(be::Get16(*r + 4)),
                        SInt16(be::Get16(*r + 6))};
      if (CreateNewWindow(kFloatingWindowClass, kFloaterAttributes, &bounds, &made) != noErr) made = nullptr;
    }
  } else {
    made = HasColorQuickDraw() ? GetNewCWindow(windowID, nullptr, behind) : GetNewWindow(windowID, nullptr, behind);
  }
  if (!made) {
    FreeRecord(record);
    return kKVsaNoWindowErr;
  }
  *window = made;
  // Every window starts in the document group; floaters are moved on to their own group below.
  PlaceInGroup(made, L().document, behind);
  // The value that came with the window is saved before the record's address replaces it, so
  // GetExtWRefCon can still return it.
  record->reference = GetWRefCon(made);
  SetWRefCon(made, reinterpret_cast<long>(record));
  record->activateHook = activateHook;
  AddToList(made);
  if (stats.floating) {
    SetWindowKind(made, kKVsaFloatingWindowKind);
    PlaceInGroup(made, L().floating, behind);
    // A floater created while another process is in front is hidden, with the mark set, so that
    // ResumeFloatingWindows brings it up when the process returns.
    if (stats.visible && !IsFrontProcess()) {
      HideWindow(made);
      record->wasVisible = 1;
    }
  }
  return noErr;
}

void DisposeWindowReference(WindowRef window) {
  if (!window || !IsValidWindowPtr(window)) return;
  // Hiding comes first, while the window is still on the list and has its record, because choosing
  // the next window to raise or activate depends on the registration.
  if (IsWindowVisible(window)) HideReferencedWindow(window);
  // The record is found through the window, so it must go before DisposeWindow.
  FreeRecord(RecordOf(window));
  KVSAUnregisterNonWindowReferenceWindow(window);
  DisposeWindow(window);
}

SInt16 KVSARegisterNonWindowReferenceWindow(WindowRef window, SInt16 floating) {
  if (!window || !L().windows) return 0;
  // No record is attached: such a window has no hook or reference and its was-visible mark reads
  // false. Registering twice makes two entries, of which one unregister call removes one.
  AddToList(window);
  // Sets the kind alone. Window order treats a window as a module floater only when it is also in
  // the floating group.
  if (floating) SetWindowKind(window, kKVsaFloatingWindowKind);
  return 1;
}

SInt16 KVSAUnregisterNonWindowReferenceWindow(WindowRef window) {
  if (!L().windows) return 0;
  auto& list = *L().windows;
  auto it = std::find(list.begin(), list.end(), window);
  if (!window || it == list.end()) return 0;
  list.erase(it);
  return 1;
}

// ---- Showing and ordering ---------------------------------------------------------

void ShowReferencedWindow(WindowRef window) {
  if (!IsValidWindowPtr(window) || IsWindowVisible(window)) return;
  const bool inFront = IsFrontProcess();
  WindowClass windowClass = 0;
  GetWindowClass(window, &windowClass);
  const bool frontIsModal = FrontWindowIsModal();
  const bool modal = WindowIsModal(window);
  if (modal) BringToFront(window);
  // Puts stray floaters back in front first, so that the activation decision below sees the proper
  // order.
  ValidateWindowList();
  if (windowClass == kFloatingWindowClass) {
    SetWasVisible(window, true);
    ShowWindow(window);
    return;
  }
  bool activate = false;
  // Nothing is activated while another process is in front, and a modal front window keeps its
  // activation unless the new window is modal itself. With no other non-floating window the new
  // one becomes active.
  if (!inFront) {
    activate = false;
  } else if (modal) {
    activate = true;
  } else if (frontIsModal) {
    activate = false;
  } else if (WindowRef firstDocument = KVSAFrontNonFloatingWindow(); !firstDocument) {
    activate = true;
  } else {
    // The new window takes over only if it lies in front of the current first document. The walk
    // down from it either meets that document, which is then deactivated, or stops at a visible
    // window that is not registered.
    for (WindowRef w = GetNextVisibleWindow(window); w; w = GetNextVisibleWindow(w)) {
      if (w == firstDocument) {
        DeactivateWindow(firstDocument);
        activate = true;
        break;
      }
      if (!IsKVSAWindow(w)) break;
    }
  }
  ShowWindow(window);
  // The Window Manager activates a new front window by itself; the decision
  // above is ours.
  HiliteWindow(window, activate);
  SetWasVisible(window, true);
  // The hook is called here because HiliteWindow changes only the appearance.
  if (activate) {
    if (KVsaActivateProcPtr hook = GetActivateHandlerProc(window)) hook(window, true);
  }
}

void HideReferencedWindow(WindowRef window) {
  if (!IsWindowVisible(window)) return;
  // Both questions are asked before HideWindow, since afterwards another window would be the front
  // one.
  const bool wasFrontFloater = FrontWindow() == window && IsModuleFloater(window);
  const bool wasFirstDocument = KVSAFrontNonFloatingWindow() == window;
  HideWindow(window);
  SetWasVisible(window, false);
  if (wasFrontFloater) {
    WindowRef next = GetNextVisibleWindow(window);
    if (next && IsModuleFloater(next)) BringToFront(next);
  } else if (wasFirstDocument) {
    WindowRef next = GetNextVisibleWindow(window);
    while (next && !IsKVSAWindow(next)) next = GetNextVisibleWindow(next);
    if (next) {
      // Moves the hidden window behind its successor, which becomes the first document in the list
      // order as well as on screen.
      SendBehind(window, next);
      if (IsFrontProcess()) ActivateWindow(next);
    }
  }
}

void SelectReferencedWindow(WindowRef window) { SelectReferencedWindow2(window, 0); }

// Selecting the window that is already current does nothing unless force is set; then a document
// is deactivated and activated again, so its hook runs for both.
void SelectReferencedWindow2(WindowRef window, SInt16 force) {
  if (!IsValidWindowPtr(window)) return;
  const bool inFront = IsFrontProcess();
  const bool floater = GetWindowKind(window) == kKVsaFloatingWindowKind;
  WindowRef current = floater ? FrontWindow() : KVSAFrontNonFloatingWindow();
  WindowRef lastFloater = floater ? nullptr : LastFloatingWindow();
  if (window == current && !force) return;
  if (floater) {
    // Floaters are only raised; the active document keeps its activation.
    BringToFront(window);
    return;
  }
  if (inFront) DeactivateWindow(current);
  // A floater of another layer is in front anyway: the front of our own.
  if (lastFloater && GetWindowGroup(lastFloater) == GetWindowGroup(window)) {
    SendBehind(window, lastFloater);
  } else {
    BringToFront(window);
  }
  if (inFront) ActivateWindow(window);
}

void DragReferencedWindow(WindowRef window, Point start, const Rect* bounds) { DragWindow(window, start, bounds); }

void ValidateWindowList() {
  if (!LastFloatingWindow()) return;
  WindowRef front = FrontWindow();
  // Acts only when a non-modal window that is not a floater has come to the front; a modal window
  // is allowed to cover the floaters.
  if (!front || IsModuleFloater(front) || WindowIsModal(front)) return;
  BringFloatersToFront(front);
}

void BringFloatersToFront(WindowRef window) {
  WindowRef w = window;
  while (w && !IsModuleFloater(w)) w = GetNextWindow(w);
  if (!w) return;
  // The recursion raises the rearmost floater first and the foremost last, which keeps their
  // order: for A before B, B is raised, then A, giving A, B again.
  BringFloatersToFront(GetNextWindow(w));
  BringToFront(w);
}

// ---- Activation -----------------------------------------------------------------

long HighlightAndActivateWindow(WindowRef window, Boolean active) {
  if (!window) return 0;
  HiliteWindow(window, active);
  // The highlight applies to any window, but the hook runs only for registered ones. The hook's
  // result is passed back, and 0 stands for no window or no hook.
  if (IsKVSAWindow(window)) {
    if (KVsaActivateProcPtr hook = GetActivateHandlerProc(window)) return hook(window, active);
  }
  return 0;
}

long ActivateWindow(WindowRef window) { return HighlightAndActivateWindow(window, true); }
long DeactivateWindow(WindowRef window) { return HighlightAndActivateWindow(window, false); }

void DeactivateFloatersAndFirstDocumentWindow() {
  if (FrontWindowIsModal()) return;
  WindowRef front = FrontWindow();
  // Without a floater in front there is just one window to deactivate, and only if it is visible
  // and highlighted, so a repeated call does not run its hook again.
  if (!front || !IsModuleFloater(front)) {
    if (front && IsWindowVisible(front) && IsWindowHilited(front)) DeactivateWindow(front);
    return;
  }
  WindowRef lastFloater = LastFloatingWindow();
  bool anyActive = false;
  for (WindowRef w = front; w && !anyActive; w = GetNextWindow(w)) {
    anyActive = IsWindowVisible(w) && IsWindowHilited(w);
    if (w == lastFloater) break;
  }
  // Nothing among the floaters is active, so the deactivation has already happened and the hooks
  // are not called a second time.
  if (!anyActive) return;
  ValidateWindowList();
  ForFrontWindowsThroughFirstDocument([](WindowRef w) { DeactivateWindow(w); });
}

void ActivateFloatersAndFirstDocumentWindow() {
  if (FrontWindowIsModal()) return;
  if (!IsFrontProcess()) {
    // Another process took the front meanwhile, so the floaters are hidden instead of activated.
    SuspendFloatingWindows();
    return;
  }
  ForFrontWindowsThroughFirstDocument([](WindowRef w) { ActivateWindow(w); });
}

void SuspendFloatingWindows() {
  if (FrontWindowIsModal()) return;
  ForLeadingFloaters([](WindowRef w) {
    // HideWindow is called directly because HideReferencedWindow would clear the mark that
    // ResumeFloatingWindows reads.
    if (GetWasVisible(w)) HideWindow(w);
  });
  DeactivateWindow(KVSAFrontNonFloatingWindow());
}

void ResumeFloatingWindows() {
  if (FrontWindowIsModal()) return;
  ForLeadingFloaters([](WindowRef w) {
    // Floaters hidden on purpose have their mark cleared and stay hidden.
    if (!GetWasVisible(w)) return;
    ShowWindow(w);
    ActivateWindow(w);
  });
  ActivateWindow(KVSAFrontNonFloatingWindow());
}

// ---- Queries --------------------------------------------------------------------

Boolean IsKVSAWindow(WindowRef window) {
  if (!window || !L().windows) return false;
  const auto& list = *L().windows;
  // Compares addresses only, so a window that has been disposed of must leave the list, or a new
  // one at the same address would pass as registered.
  return std::find(list.begin(), list.end(), window) != list.end();
}

Boolean IsKVSAFloatingWindow(WindowRef window) {
  // The group decides, not the window kind, so SetKvsaModalDialogGroup makes a dialog pass this
  // test too.
  return window && L().floating && IsValidWindowPtr(window) && GetWindowGroup(window) == L().floating;
}

WindowRef KVSAFrontNonFloatingWindow() { return FrontNonFloatingWindow(); }

WindowRef LastFloatingWindow() {
  WindowRef last = nullptr;
  // Searches the whole list and counts hidden floaters, so a document is placed behind those as
  // well.
  for (WindowRef w = GetWindowList(); w; w = GetNextWindow(w)) {
    if (IsModuleFloater(w)) last = w;
  }
  return last;
}

Boolean WindowIsModal(WindowRef window) {
  WindowModality modality = kWindowModalityNone;
  if (GetWindowModality(window, &modality, nullptr) != noErr) return false;
  if (modality != kWindowModalityNone) return true;
  // Dialog and alert classes are application-modal by nature.
  WindowClass windowClass = 0;
  GetWindowClass(window, &windowClass);
  return windowClass == kModalWindowClass || windowClass == kMovableModalWindowClass ||
         windowClass == kAlertWindowClass || windowClass == kMovableAlertWindowClass;
}

WindowRef GetNextVisibleWindow(WindowRef window) {
  for (WindowRef w = GetNextWindow(window); w; w = GetNextWindow(w)) {
    if (IsWindowVisible(w)) return w;
  }
  return nullptr;
}

// ---- Record accessors -------------------------------------------------------------

KVsaActivateProcPtr GetActivateHandlerProc(WindowRef window) {
  WindowRefRecord* r = RecordOf(window);
  return r ? r->activateHook : nullptr;
}

void SetActivateHandlerProc(WindowRef window, KVsaActivateProcPtr proc) {
  if (WindowRefRecord* r = RecordOf(window)) r->activateHook = proc;
}

long GetExtWRefCon(WindowRef window) {
  WindowRefRecord* r = RecordOf(window);
  // Zero is returned both for a window without a record and for a stored zero.
  return r ? r->reference : 0;
}

void SetExtWRefCon(WindowRef window, long reference) {
  if (WindowRefRecord* r = RecordOf(window)) r->reference = reference;
}

Boolean GetWasVisible(WindowRef window) {
  WindowRefRecord* r = RecordOf(window);
  // False without a record, so suspending leaves windows registered without one as they are.
  return r ? r->wasVisible != 0 : false;
}

void SetWasVisible(WindowRef window, Boolean wasVisible) {
  if (WindowRefRecord* r = RecordOf(window)) r->wasVisible = wasVisible ? 1 : 0;
}

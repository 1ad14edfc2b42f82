// SPDX-License-Identifier: GPL-3.0-or-later
// The tag-window list: a handle-based list of nodes, each owning one tag
// window, in ascending order of tag number; its dirty flag says whether the
// set changed since it was read.
#include <glimmerset/TagWindowList.h>

#include "ReadoutDrawing.h"
#include "TagWindowFile.h"
#include "TagWindows.h"
#include "FamilyLinks.h"
#include "HookTable.h"

#include <glimmerset/MessageBus.h>
#include <glimmerset/PreferenceDialogs.h>

#include <servicore/UIPB.h>

#include <utilkit/DList.h>
#include <utilkit/DisplayUtils.h>

#include <toolbox/Memory.h>

#include <algorithm>
#include <new>
#include <vector>

namespace {

// Manages lists of tag windows, each list kept in a Handle that callers hold as a long. Calls on
// an existing list resolve that long through ListOf, which yields null for a block it does not
// recognise, and then work on one window or on all, mostly through ForOne and ForAll. New windows
// are inserted by number and set the dirty flag; reading a side file clears it, and writing does
// nothing without it. The last two functions answer requests from the tag windows by refreshing or
// resetting shared settings and sending messages.
constexpr SInt16 kValidMark = 9876;
constexpr SInt16 kTagWindowResID = 132, kTagLayoutBase = 26000, kTagIndicatorIcon = 26000;

// ListOf accepts the block only while valid holds kValidMark. The owner and reference are handed
// on to each T3_TagWindow made for the list.
struct TagWindowList {
  SInt16 valid;
  SInt16 dirty;
  DListID nodes;
  WindowRef owner;
  long reference;
};

// The link must stay the first member, because node handles are cast between KVsaNode and
// TagWindowNode. The node owns its tag, which DisposeNode deletes.
struct TagWindowNode {
  KVsaNode link;
  T3_TagWindow* tag;
};

TagWindowList* ListOf(long ref) {
  auto h = reinterpret_cast<Handle>(ref);
  // The size is compared before the contents are read, so a block of another size is turned down
  // without looking for the mark.
  if (!h || GetHandleSize(h) != Size(sizeof(TagWindowList)) || !*h) return nullptr;
  auto* list = reinterpret_cast<TagWindowList*>(*h);
  return list->valid == kValidMark ? list : nullptr;
}

T3_TagWindow* TagOf(KVsaNode** node) { return node ? reinterpret_cast<TagWindowNode*>(*node)->tag : nullptr; }

// Returns a copy of the node handles in list order, so a caller can detach and dispose nodes while
// looping over the result.
std::vector<KVsaNode**> Nodes(const TagWindowList* list) {
  std::vector<KVsaNode**> out;
  for (KVsaNode** n = DLGetFirst(list->nodes); n; n = (*n)->next) out.push_back(n);
  return out;
}

KVsaNode** FindNode(const TagWindowList* list, WindowRef window) {
  if (!window) return nullptr;
  for (KVsaNode** n : Nodes(list))
    if (TagOf(n)->window() == window) return n;
  return nullptr;
}

// One operation on the tag window of `window` (1 when found) or on all of
// them (1 for a valid non-empty list).
template <class Op>
SInt16 ForOne(long ref, WindowRef window, Op op) {
  const TagWindowList* list = ListOf(ref);
  KVsaNode** node = list ? FindNode(list, window) : nullptr;
  if (!node) return 0;
  op(*TagOf(node));
  return 1;
}
template <class Op>
SInt16 ForAll(long ref, Op op) {
  const TagWindowList* list = ListOf(ref);
  if (!list) return 0;
  const std::vector<KVsaNode**> nodes = Nodes(list);
  for (KVsaNode** n : nodes) op(*TagOf(n));
  // An empty list gives 0, just as an invalid one does.
  return nodes.empty() ? 0 : 1;
}

void DisposeNode(KVsaNode** node) {
  // The tag is reached through the node, so it is deleted first; the node is then unlinked before
  // its memory is freed, or the list would keep a link to a freed handle.
  delete TagOf(node);
  DLDeattachNode(node);
  DisposeHandle(reinterpret_cast<Handle>(node));
}

void Show(T3_TagWindow& t) {
  WindowRef w = t.window();
  // A window already on screen is left alone: neither refreshed nor brought forward.
  if (IsWindowVisible(w)) return;
  t.updateValuesTagWindow();
  ShowReferencedWindow(w);
  BringToFront(w);
  KDSPAdjustWindowOntoScreenArea(w);
}

void Hide(T3_TagWindow& t) {
  if (!IsWindowVisible(t.window())) return;
  // The position is recorded before hiding, because T3_TAGW_WriteAllTagWindowsToFile asks only
  // visible windows for a fresh one and saves the stored position of the rest.
  t.updateScreenLocation();
  HideReferencedWindow(t.window());
}

}  // namespace

// Makes no list: it zeroes the caller's reference and loads the icon shared by all tag windows,
// once. The result is 1 even if the icon did not load.
SInt16 T3_TAGW_Init(long* ref) {
  if (ref) *ref = 0;
  if (!T3_TagWindow::tagCIcon) T3_TagWindow::tagCIcon = GetCIcon(kTagIndicatorIcon);
  return 1;
}

SInt16 T3_TAGW_Term() {
  DisposeCIcon(T3_TagWindow::tagCIcon);
  // Clearing the pointer lets a later T3_TAGW_Init load the icon again.
  T3_TagWindow::tagCIcon = nullptr;
  return 0;
}

long T3_TAGW_NewTagWindowList(WindowRef owner, long ref) {
  Handle h = NewHandleClear(sizeof(TagWindowList));
  if (!h) return 0;
  DListID nodes = NewDList();
  if (!nodes) {
    // The outer block is released too, so a failure leaves nothing behind and the caller just gets
    // 0.
    DisposeHandle(h);
    return 0;
  }
  *reinterpret_cast<TagWindowList*>(*h) = TagWindowList{kValidMark, 0, nodes, owner, ref};
  return reinterpret_cast<long>(h);
}

long T3_TAGW_NewTagWindowListFromFile(WindowRef owner, long ref, const FSSpec* image) {
  const long list = T3_TAGW_NewTagWindowList(owner, ref);
  // A missing side file still gives a valid, empty list; only a window that could not be made
  // discards the whole list.
  if (list && T3_TAGW_ReadAllTagWindowsFromFile(list, image) != 0) {
    T3_TAGW_DisposeTagWindowList(list);
    return 0;
  }
  return list;
}

void T3_TAGW_DisposeTagWindowList(long ref) {
  TagWindowList* list = ListOf(ref);
  if (!list) return;
  // The windows go first, since they are found through the nodes of the list that is disposed
  // next.
  T3_TAGW_DisposeAllTagWindows(ref);
  DisposeDList(list->nodes, nullptr, 0);
  list->valid = 0;
  DisposeHandle(reinterpret_cast<Handle>(ref));
}

SInt16 T3_TAGW_ReadAllTagWindowsFromFile(long ref, const FSSpec* image) {
  TagWindowList* list = ListOf(ref);
  if (!list) return -1;
  for (const TagWRes& r : ReadTagSideFile(image)) {
    // Point holds v before h, so the vertical value comes first here, unlike the pixel below.
    const Point where{r.windowV, r.windowH};
    const LPoint pixel{r.pixelH, r.pixelV};
    // A number already in the list is not made twice.
    bool taken = false;
    for (KVsaNode** n : Nodes(list)) taken = taken || TagOf(n)->number() == r.number;
    // Stopping here keeps the windows made so far in the list; T3_TAGW_NewTagWindowListFromFile
    // disposes them with it.
    if (!taken && !T3_TAGW_NewTagWindow(ref, &where, &pixel, r.number)) return -1;
  }
  // T3_TAGW_NewTagWindow marked the list dirty for each record, so the flag is cleared only after
  // the loop.
  list->dirty = 0;
  return 0;
}

SInt16 T3_TAGW_WriteAllTagWindowsToFile(long ref, const FSSpec* image) {
  TagWindowList* list = ListOf(ref);
  if (!list) return -1;
  // An unchanged list counts as success, and the file is not touched.
  if (!list->dirty) return 0;
  std::vector<TagWRes> records;
  for (KVsaNode** n : Nodes(list)) {
    T3_TagWindow& t = *TagOf(n);
    // A visible window may have been moved since its position was last stored.
    if (IsWindowVisible(t.window())) t.updateScreenLocation();
    LPoint pixel{};
    t.getPixelLocation(&pixel);
    TagWRes r;
    r.windowV = t.windowPosition().v;
    r.windowH = t.windowPosition().h;
    r.pixelH = pixel.h;
    r.pixelV = pixel.v;
    r.number = t.number();
    records.push_back(r);
  }
  return WriteTagSideFile(image, records);
}

// An invalid list reports 0, the same as an unchanged one.
SInt16 T3_TAGW_IsTagWindowListDirty(long ref) {
  const TagWindowList* list = ListOf(ref);
  return list ? list->dirty : SInt16(0);
}

SInt16 T3_TAGW_MarkTagWindowListDirty(long ref) {
  if (TagWindowList* list = ListOf(ref)) list->dirty = 1;
  return 1;
}

// A number of 0 asks for the lowest free one; a positive number is used as given. Duplicates are
// not looked for here, which is why the file reader checks first. Null means that nothing was
// added.
WindowRef T3_TAGW_NewTagWindow(long ref, const Point* where, const LPoint* pixel, SInt16 number) {
  TagWindowList* list = ListOf(ref);
  if (!list || !where || number < 0) return nullptr;
  const std::vector<KVsaNode**> nodes = Nodes(list);
  const SInt16 count = SInt16(nodes.size());
  if (count >= kMaxTagWindows) return nullptr;
  KVsaNode** before = nullptr;  // insert before this node; null: append
  if (number == 0) {
    // With distinct ascending numbers from 1, a last number equal to the count means there are no
    // gaps: after 1, 2, 3 the new tag is 4.
    if (count == 0 || TagOf(nodes.back())->number() == count) {
      number = SInt16(count + 1);
    } else {
      // Walks the list until a number runs ahead of the candidate. With 1, 2, 4 the candidate
      // reaches 3 at the third node, so the new tag becomes 3 and goes in before 4.
      SInt16 candidate = 1;
      for (KVsaNode** n : nodes) {
        if (TagOf(n)->number() > candidate) {
          before = n;
          break;
        }
        ++candidate;
      }
      number = candidate;
    }
  } else {
    // A given number keeps the list in ascending order too.
    for (KVsaNode** n : nodes)
      if (TagOf(n)->number() > number) {
        // The first larger number marks the place: 4 given to a list of 1, 3, 5 goes in before 5.
        // If none is larger, the node is appended.
        before = n;
        break;
      }
  }
  // The node is allocated before the window, so running out of memory here leaves no window to
  // take down.
  auto node = reinterpret_cast<KVsaNode**>(NewHandleClear(sizeof(TagWindowNode)));
  if (!node) return nullptr;
  auto* tag = new (std::nothrow)
      T3_TagWindow(number, kTagWindowResID, kTagLayoutBase, list->owner, list->reference, *where, pixel);
  // A tag without a window counts as a failure as well. The node is not linked yet, so freeing its
  // handle is enough, and deleting a null tag does nothing.
  if (!tag || !tag->window()) {
    delete tag;
    DisposeHandle(reinterpret_cast<Handle>(node));
    return nullptr;
  }
  // The tag is stored before the node is linked, because the list's loops use each node's tag
  // without a null test.
  reinterpret_cast<TagWindowNode*>(*node)->tag = tag;
  if (before) DLAddNode(list->nodes, node, before, kDLInsertBefore);
  else DLAddNode(list->nodes, node, DLGetLast(list->nodes), kDLInsertAfter);
  list->dirty = 1;
  return tag->window();
}

SInt16 T3_TAGW_RenumberAllTagWindows(long ref) {
  TagWindowList* list = ListOf(ref);
  if (!list || DLGetCount(list->nodes) <= 0) return 0;
  DLSortAllNodes(
      list->nodes,
      [](KVsaNode** a, KVsaNode** b, long) { return SInt16(TagOf(b)->number() - TagOf(a)->number()); }, 0);
  SInt16 number = 1;
  // Numbers are handed out again from 1 in node order, which closes any gaps; three tags always
  // end up as 1, 2, 3.
  for (KVsaNode** n : Nodes(list)) TagOf(n)->setNumber(number++);
  list->dirty = 1;
  return 1;
}

SInt16 T3_TAGW_NumTagWindows(long ref) {
  const TagWindowList* list = ListOf(ref);
  return list ? SInt16(std::max<SInt32>(DLGetCount(list->nodes), 0)) : SInt16(0);
}

SInt16 T3_TAGW_IsTagWindow(long ref, WindowRef window) {
  const TagWindowList* list = ListOf(ref);
  return list && FindNode(list, window) ? 1 : 0;
}

// Gives 0 when the window is not in the list; tags made here have numbers from 1 up, so 0 cannot
// be mistaken for one.
SInt16 T3_TAGW_TagNumber(long ref, WindowRef window) {
  SInt16 number = 0;
  ForOne(ref, window, [&](T3_TagWindow& t) { number = t.number(); });
  return number;
}

SInt16 T3_TAGW_HandleIdle(long ref) {
  const TagWindowList* list = ListOf(ref);
  if (!list) return 0;
  Point mouse{};
  GetGlobalMouse(&mouse);
  // All tags are given the same mouse position. The first non-zero result ends the pass, so the
  // tags after it get no idle call this time.
  for (KVsaNode** n : Nodes(list))
    if (const SInt16 r = TagOf(n)->handleIdle(&mouse)) return r;
  return 0;
}

SInt16 T3_TAGW_HandleEventTagWindow(long ref, WindowRef window, EventRecord* event) {
  SInt16 handled = 0;
  ForOne(ref, window, [&](T3_TagWindow& t) { handled = t.handleEvent(event); });
  return handled;
}

SInt16 T3_TAGW_GetTagWindowPixelLocation(long ref, WindowRef window, LPoint* pixel) {
  return ForOne(ref, window, [&](T3_TagWindow& t) { t.getPixelLocation(pixel); });
}

SInt16 T3_TAGW_SetTagWindowPixelLocation(long ref, WindowRef window, const LPoint* pixel) {
  if (!pixel) return 0;
  return ForOne(ref, window, [&](T3_TagWindow& t) { t.setPixelLocation(*pixel); });
}

// The caller's array needs room for T3_TAGW_NumTagWindows entries; they are filled in list order,
// with no count passed to check against.
SInt16 T3_TAGW_GetAllTagWindowPixelLocations(long ref, LPoint* pixels) {
  if (!pixels) return 0;
  int k = 0;
  return ForAll(ref, [&](T3_TagWindow& t) { t.getPixelLocation(&pixels[k++]); });
}

// Takes the pixels in the same order as T3_TAGW_GetAllTagWindowPixelLocations fills them, so the
// array matches only while no tag is added, removed or reordered in between.
SInt16 T3_TAGW_SetAllTagWindowPixelLocations(long ref, const LPoint* pixels) {
  if (!pixels) return 0;
  int k = 0;
  return ForAll(ref, [&](T3_TagWindow& t) { t.setPixelLocation(pixels[k++]); });
}

SInt16 T3_TAGW_ShowTagWindow(long ref, WindowRef w) { return ForOne(ref, w, Show); }
SInt16 T3_TAGW_ShowAllTagWindows(long ref) { return ForAll(ref, Show); }
SInt16 T3_TAGW_HideTagWindow(long ref, WindowRef w) { return ForOne(ref, w, Hide); }
SInt16 T3_TAGW_HideAllTagWindows(long ref) { return ForAll(ref, Hide); }
SInt16 T3_TAGW_ShowTagWindowIndicator(long ref, WindowRef w) {
  return ForOne(ref, w, [](T3_TagWindow& t) { t.showIndicator(); });
}
SInt16 T3_TAGW_ShowAllTagWindowIndicators(long ref) {
  return ForAll(ref, [](T3_TagWindow& t) { t.showIndicator(); });
}
SInt16 T3_TAGW_HideTagWindowIndicator(long ref, WindowRef w) {
  return ForOne(ref, w, [](T3_TagWindow& t) { t.hideIndicator(); });
}
SInt16 T3_TAGW_HideAllTagWindowIndicators(long ref) {
  return ForAll(ref, [](T3_TagWindow& t) { t.hideIndicator(); });
}
SInt16 T3_TAGW_UpdateValuesTagWindow(long ref, WindowRef w) {
  return ForOne(ref, w, [](T3_TagWindow& t) { t.updateValuesTagWindow(); });
}
SInt16 T3_TAGW_UpdateValuesAllTagWindows(long ref) {
  return ForAll(ref, [](T3_TagWindow& t) { t.updateValuesTagWindow(); });
}
SInt16 T3_TAGW_DrawTagWindow(long ref, WindowRef w) {
  return ForOne(ref, w, [](T3_TagWindow& t) { t.drawWindow(); });
}
SInt16 T3_TAGW_DrawAllTagWindows(long ref) {
  return ForAll(ref, [](T3_TagWindow& t) { t.drawWindow(); });
}
SInt16 T3_TAGW_DrawTagWindowIndicator(long ref, WindowRef w) {
  return ForOne(ref, w, [](T3_TagWindow& t) { t.drawIndicator(); });
}
SInt16 T3_TAGW_DrawAllTagWindowIndicators(long ref) {
  return ForAll(ref, [](T3_TagWindow& t) { t.drawIndicator(); });
}
SInt16 T3_TAGW_UpdateTagWindow(long ref, WindowRef w) {
  return ForOne(ref, w, [](T3_TagWindow& t) { t.updateWindow(); });
}

SInt16 T3_TAGW_DisposeTagWindow(long ref, WindowRef window) {
  const TagWindowList* list = ListOf(ref);
  KVsaNode** node = list ? FindNode(list, window) : nullptr;
  if (!node) return 0;
  DisposeNode(node);
  return 1;
}

SInt16 T3_TAGW_DisposeAllTagWindows(long ref) {
  const TagWindowList* list = ListOf(ref);
  if (!list) return 1;
  // Works through the copy made by Nodes, as each step removes a node from the list itself.
  for (KVsaNode** n : Nodes(list)) DisposeNode(n);
  return 1;
}

// ---- Services the tag windows call -----------------------------------------------------------

void HandleChangeToColorPickerDisplay() {
  // The previews' tag windows recompute their values before the event announces the change.
  T3_TAGW_UpdateValuesAllTagWindows(CallHook(GetFamilyLinks().PreviewTagWindowList));
  CIMEvent(CIM_DisplayOptionsChanged, kCIMInfo, 0, 0);
}

void HandleResetRequest(long flags) {
  Handle h = CurrentJobSettings();
  UIPB* prefs = ReadoutPrefs();
  // Without both the job settings and the preferences nothing is reset and no message is sent.
  if (!h || !prefs) return;
  {
    // The handle is locked because a raw pointer into its block is passed on; restoring the saved
    // state, rather than just unlocking, keeps a lock the caller may already hold.
    const SInt8 state = HGetState(h);
    HLock(h);
    SetDefaultValuesToUISB(reinterpret_cast<UISB*>(*h), flags, prefs->s16(uipb::kMaterial));
    HSetState(h, state);
  }
  // Sent after the defaults are written and the handle's state is restored, so receivers find the
  // new settings; flags goes along with both messages.
  CIMCallSelf(CIM_SettingsChanged, kCIMPreview, flags, 0);
  CIMEvent(CIM_SettingsEdited, kCIMPreview, flags, 0);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Yellow tags: controls' help texts from 'ytmR' resources, and the registry
// of tags per window that the toolbox asks, through each window's help
// callback, for the tag under the resting pointer.

#include <widgetry/YellowTags.h>

#include <servicore/WindowLayers.h>
#include <toolbox/CarbonEvents.h>
#include <toolbox/Dialogs.h>
#include <toolbox/MacHelp.h>
#include <toolbox/Memory.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Resources.h>
#include <toolbox/Time.h>

#include <cstring>

namespace {

// Serves help texts in two separate ways. YTMRegisterYellowTagsByResource attaches string
// references straight to controls and leaves the registry alone. The other calls keep a list of
// windows, each entry with its own list of tags; the first tag of a window creates the entry and
// installs SupplyTag and ForgetWindow on it. SupplyTag finds the tag under the pointer, copies its
// text out and notes it as shown, and ForgetWindow drops the entry when the window closes.
constexpr Size kEntrySize = 16;

struct Registry {
  DListID windows = nullptr;
  // The tag last supplied to the toolbox, borrowed from its window's list. It has to be cleared
  // before that tag is freed, as ForgetWindow does.
  YTag** shown = nullptr;
  UInt32 lastTicks = 0;
};

Registry& R() {
  static Registry r;
  return r;
}

// Reads a signed big-endian word whatever the machine's byte order: the bytes FF FE give -2.
SInt16 Word(const UInt8* p) { return SInt16((p[0] << 8) | p[1]); }

YTag** Tag(KVsaNode** node) { return reinterpret_cast<YTag**>(node); }

// The help callback of every window with registered tags.
OSStatus SupplyTag(WindowRef window, Point global, HMContentRequest request, HMContentProvidedType* provided,
                   HMHelpContentPtr content) {
  Registry& r = R();
  // The toolbox is done with the content: the shown tag loses its flag, and no lookup or port
  // change is needed.
  if (request == kHMDisposeContent) {
    if (r.shown) (**r.shown).flags &= ~kYTShown;
    r.shown = nullptr;
    r.lastTicks = 0;
    return noErr;
  }
  *provided = kHMContentNotProvided;
  CGrafPtr saved;
  GetPort(&saved);
  SetPortWindowPort(window);
  Point local = global;
  GlobalToLocal(&local);
  YTag** tag = FindYellowTagByPointInWindow(window, local);
  // An empty text counts as no tag. The port is put back on this path as well as on the one below.
  if (!tag || (**tag).text[0] == 0) {
    SetPort(saved);
    return noErr;
  }
  Rect hot;
  YellowTagRect(&hot, tag);
  // The top and bottom fields each begin a Point inside the Rect, so the two corners are converted
  // in place while the window's port is current.
  LocalToGlobal(reinterpret_cast<Point*>(&hot.top));
  LocalToGlobal(reinterpret_cast<Point*>(&hot.bottom));
  SetPort(saved);
  *content = HMHelpContentRec{};
  content->version = kMacHelpVersion;
  content->absHotRect = hot;
  content->content[kHMMinimumContentIndex].contentType = kHMPascalStrContent;
  // The length byte is copied with the text, hence the 1 added.
  std::memcpy(content->content[kHMMinimumContentIndex].u.tagString, (**tag).text, (**tag).text[0] + 1u);
  content->content[kHMMaximumContentIndex].contentType = kHMNoContent;
  *provided = kHMContentProvided;
  (**tag).flags |= kYTShown;
  r.shown = tag;
  r.lastTicks = TickCount();
  return noErr;
}

SInt16 FreeNode(KVsaNode** node, long) {
  DisposeHandle(reinterpret_cast<Handle>(node));
  return 0;
}

// A window that goes takes its entry and tags along, so that no later
// window made at the same address inherits them.
OSStatus ForgetWindow(EventHandlerCallRef, EventRef event, void*) {
  WindowRef window = nullptr;
  GetEventParameter(event, kEventParamDirectObject, typeWindowRef, nullptr, sizeof window, nullptr, &window);
  Registry& r = R();
  YTWindow** entry = nullptr;
  if (!FindYellowTagWindowList(window, &entry)) return eventNotHandledErr;
  // Comes before the tags are freed, as the shown pointer would otherwise be left pointing at a
  // disposed handle.
  if (r.shown && (**r.shown).window == window) {
    r.shown = nullptr;
    r.lastTicks = 0;
  }
  DisposeDList((**entry).tags, FreeNode, 0);
  DLDeattachNode(reinterpret_cast<KVsaNode**>(entry));
  DisposeHandle(reinterpret_cast<Handle>(entry));
  // The empty list goes too; CreateYellowTagWindowListNode makes a new one when it is next needed.
  if (DLGetCount(r.windows) == 0) {
    DisposeDList(r.windows, nullptr, 0);
    r.windows = nullptr;
  }
  // Also returned after the work is done, so that other handlers still get the close event.
  return eventNotHandledErr;
}

}  // namespace

// Reads a four-byte big-endian count and then the entries, and stops at the first error; controls
// handled before that keep their help.
OSErr YTMRegisterYellowTagsByResource(WindowRef window, ControlRef (*lookup)(short key), short resourceID) {
  Handle resource = GetResource(kYellowTagResourceType, resourceID);
  if (!resource) {
    const OSErr err = ResError();
    // ResError can report no error for a resource that is simply absent, so that case becomes
    // resNotFound.
    return err != noErr ? err : OSErr(resNotFound);
  }
  HMHelpContentRec content{};
  content.version = kMacHelpVersion;
  content.tagSide = kHMDefaultSide;
  content.content[kHMMinimumContentIndex].contentType = kHMStringResContent;
  content.content[kHMMaximumContentIndex].contentType = kHMNoContent;
  OSErr err = noErr;
  // The entries are read through a plain pointer while toolbox calls run, so the handle must not
  // move until the loop ends.
  HLock(resource);
  const auto* bytes = reinterpret_cast<const UInt8*>(*resource);
  const Size size = GetHandleSize(resource);
  const UInt32 count = size < 4 ? 0 : (UInt32(bytes[0]) << 24) | (UInt32(bytes[1]) << 16) | (bytes[2] << 8) | bytes[3];
  // The count may not exceed the whole entries present: 36 bytes leave 32 after the count, room
  // for 2.
  if (size < 4 || Size(count) > (size - 4) / kEntrySize) err = paramErr;
  for (UInt32 i = 0; err == noErr && i < count; ++i) {
    const UInt8* entry = bytes + 4 + kEntrySize * Size(i);
    const SInt16 item = Word(entry), key = Word(entry + 2);
    ControlRef control = nullptr;
    // A nonzero key goes to the caller's lookup if there is one; otherwise the item number is
    // resolved in the window's dialog.
    if (key != 0 && lookup) {
      control = lookup(key);
      if (!control) err = paramErr;
    } else {
      err = GetDialogItemAsControl(GetDialogFromWindow(window), item, &control);
    }
    if (err != noErr) break;
    content.content[kHMMinimumContentIndex].u.tagStringRes = HMStringResType{Word(entry + 12), Word(entry + 14)};
    err = OSErr(HMSetControlHelpContent(control, &content));
  }
  HUnlock(resource);
  ReleaseResource(resource);
  return err;
}

Boolean FindTheWindow(YTWindow** entry, WindowRef window) { return entry && (**entry).window == window; }

// Returns the window's tag list, or null when it has no entry; the entry pointer is then left
// unset.
DListID FindYellowTagWindowList(WindowRef window, YTWindow*** entry) {
  if (!R().windows) return nullptr;
  for (KVsaNode** n = DLGetFirst(R().windows); n; n = (**n).next) {
    auto** e = reinterpret_cast<YTWindow**>(n);
    if (FindTheWindow(e, window)) {
      if (entry) *entry = e;
      return (**e).tags;
    }
  }
  return nullptr;
}

// Adds an entry without looking for an existing one, so callers try FindYellowTagWindowList first;
// a second entry would install the close handler twice.
DListID CreateYellowTagWindowListNode(WindowRef window, YTWindow*** entry) {
  Registry& r = R();
  if (!IsValidWindowPtr(window) || (!r.windows && !(r.windows = NewDList()))) return nullptr;
  auto** e = reinterpret_cast<YTWindow**>(NewHandleClear(sizeof(YTWindow)));
  if (!e) return nullptr;
  DListID tags = NewDList();
  if (!tags) {
    DisposeHandle(reinterpret_cast<Handle>(e));
    return nullptr;
  }
  (**e).window = window;
  (**e).tags = tags;
  (**e).flags = WindowIsModal(window) ? kYTWindowModal : 0;
  DLAddNode(r.windows, reinterpret_cast<KVsaNode**>(e), DLGetLast(r.windows), kDLInsertAfter);
  HMInstallWindowContentCallback(window, SupplyTag);
  const EventTypeSpec closed{kEventClassWindow, kEventWindowClosed};
  InstallEventHandler(GetWindowEventTarget(window), ForgetWindow, 1, &closed, nullptr, nullptr);
  if (entry) *entry = e;
  return tags;
}

long DoRegisterYellowTag(DListID list, WindowRef window, ControlRef control, long item, Rect* rect,
                         short stringListID, short index) {
  YTWindow** entry = nullptr;
  // A list passed in is used as it is; otherwise the window's own list is found or, failing that,
  // made.
  if (!list) list = FindYellowTagWindowList(window, &entry);
  if (!list) list = CreateYellowTagWindowListNode(window, &entry);
  if (!list) return 0;
  auto** tag = reinterpret_cast<YTag**>(NewHandleClear(sizeof(YTag)));
  if (!tag) return 0;
  YTag& t = **tag;
  t.window = window;
  t.control = control;
  t.item = item;
  if (rect) t.rect = *rect;
  t.stringListID = stringListID;
  t.index = index;
  // Assigned before ActivateYellowTag, which adds the active bit to these flags; the other order
  // would wipe it out.
  t.flags = WindowIsModal(window) ? kYTWindowModal : 0;
  GetIndString(t.text, stringListID, index);
  ActivateYellowTag(tag, 1);
  // Tags are appended and searched from the front, so where two active ones overlap, the one
  // registered earlier wins.
  DLAddNode(list, reinterpret_cast<KVsaNode**>(tag), DLGetLast(list), kDLInsertAfter);
  return 1;
}

long YTMRegisterYellowTag(WindowRef window, ControlRef control, long item, Rect* rect, short stringListID,
                          short index) {
  if (!window || (!control && !item && !rect)) return 0;
  return DoRegisterYellowTag(0, window, control, item, rect, stringListID, index);
}

OSErr ActivateYellowTag(YTag** tag, long on) {
  if (!tag) return noErr;
  if (on) {
    (**tag).flags |= kYTActive;
  } else {
    // Hidden first, so that an inactive tag does not stay on the screen.
    if (R().shown == tag) HideYellowTag();
    (**tag).flags &= ~kYTActive;
  }
  return noErr;
}

OSErr YTMSetControlYellowTag(WindowRef window, ControlRef control, short stringListID, short index) {
  if (!window || !control) return paramErr;
  YTag** tag = nullptr;
  if (DListID list = FindYellowTagWindowList(window, nullptr))
    for (KVsaNode** n = DLGetFirst(list); n && !tag; n = (**n).next)
      if ((**Tag(n)).control == control) tag = Tag(n);
  // Index 0 means no tag, so with none registered there is nothing to do; a failed registration is
  // reported as memFullErr.
  if (!tag) return index == 0 || YTMRegisterYellowTag(window, control, 0, nullptr, stringListID, index) ? noErr : memFullErr;
  // Takes the old text off the screen before it is replaced. With index 0 the tag stays in the
  // list, inactive, and a later call can reuse it.
  ActivateYellowTag(tag, 0);
  if (index == 0) return noErr;
  (**tag).stringListID = stringListID;
  (**tag).index = index;
  GetIndString((**tag).text, stringListID, index);
  return ActivateYellowTag(tag, 1);
}

// A control takes precedence over a dialog item, and that over the stored rectangle. The item's
// number is the low 16 bits, so 0x10005 means item 5. A window without a dialog gives an empty
// rectangle, which no point hits.
void YellowTagRect(Rect* result, YTag** tag) {
  const YTag& t = **tag;
  if (t.control) {
    GetControlBounds(t.control, result);
    return;
  }
  if (t.item != 0) {
    DialogItemType type = 0;
    Handle h = nullptr;
    *result = Rect{};
    if (DialogRef dialog = GetDialogFromWindow(t.window)) GetDialogItem(dialog, DialogItemIndex(t.item & 0xFFFF), &type, &h, result);
    return;
  }
  *result = t.rect;
}

Boolean IsPointInIsActiveTag(YTag** tag, Point* where) {
  if (!tag || !where || !((**tag).flags & kYTActive)) return false;
  Rect r;
  YellowTagRect(&r, tag);
  return PtInRect(*where, &r);
}

YTag** FindYellowTagByPointInWindow(WindowRef window, Point where) {
  DListID list = FindYellowTagWindowList(window, nullptr);
  if (!list) return nullptr;
  for (KVsaNode** n = DLGetFirst(list); n; n = (**n).next) {
    if (IsPointInIsActiveTag(Tag(n), &where)) return Tag(n);
  }
  return nullptr;
}

void HideYellowTag() {
  Registry& r = R();
  if (r.shown) HMHideTag();  // the toolbox hands the tag back through the callback
  // Tested again because the callback may already have cleared the field during HMHideTag.
  if (r.shown) (**r.shown).flags &= ~kYTShown;
  r.shown = nullptr;
  r.lastTicks = 0;
}

YTag** YTMShownYellowTag() { return R().shown; }
UInt32 YTMLastYellowTagTicks() { return R().lastTicks; }

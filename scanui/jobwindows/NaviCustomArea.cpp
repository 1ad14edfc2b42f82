// SPDX-License-Identifier: GPL-3.0-or-later
// The custom areas of the framework's file dialogs: their items, their size
// and the clicks in them.
#include "NaviLayout.h"

#include "WindowLinks.h"

#include <toolbox/Controls.h>
#include <toolbox/MoreFiles.h>
#include <toolbox/Resources.h>

namespace navi {
namespace {

// The item list while a dialog is open, and the custom-area size settled last.
Handle gDitlList = nullptr;
SInt16 gLastTryWidth = 0;
SInt16 gLastTryHeight = 0;

}  // namespace

SInt16 FirstItem(NavCBRec* p) {
  SInt16 first = 0;
  return NavCustomControl(p->context, kNavCtlGetFirstControlID, &first) == noErr ? first : 0;
}

ControlRef CustomItem(NavCBRec* p, SInt16 n) {
  ControlRef c = nullptr;
  GetDialogItemAsControl(GetDialogFromWindow(p->window), SInt16(FirstItem(p) + n), &c);
  return c;
}

// Asks for the dialog's area: a larger offer is taken; a smaller one only
// when it is what was settled the previous time.
void Customize(NavCBRec* p, SInt16 width, SInt16 height) {
  Rect& r = p->customRect;
  if (r.right - r.left < width && r.right - r.left != gLastTryWidth) r.right = SInt16(r.left + width);
  if (r.bottom - r.top < height && r.bottom - r.top != gLastTryHeight) r.bottom = SInt16(r.top + height);
  gLastTryWidth = SInt16(r.right - r.left);
  gLastTryHeight = SInt16(r.bottom - r.top);
}

// The first selected entry, when there is one.
bool FirstSelected(NavCBRec* p, FSSpec* entry) {
  AEDescList selection{typeNull, nullptr};
  if (NavCustomControl(p->context, kNavCtlGetSelection, &selection) != noErr) return false;
  long count = 0;
  const bool found = AECountItems(&selection, &count) == noErr && count > 0 &&
                     AEGetNthPtr(&selection, 1, typeFSS, nullptr, nullptr, entry, sizeof *entry, nullptr) == noErr;
  AEDisposeDesc(&selection);
  return found;
}

bool IsFolder(const FSSpec& spec) {
  SInt32 id = 0;
  Boolean folder = false;
  return GetDirectoryID(spec.vRefNum, spec.parID, spec.name, &id, &folder) == noErr && folder;
}


// The custom item a mouse-down in the dialog hit and tracked to its end
// (pop-ups choose their item meanwhile); 0 for none.
SInt16 TrackCustomClick(NavCBRec* p, const EventRecord* event) {
  Point local = event->where;
  CGrafPtr saved;
  GetPort(&saved);
  SetPortWindowPort(p->window);
  GlobalToLocal(&local);
  ControlPartCode part = kControlNoPart;
  ControlRef hit = FindControlUnderMouse(local, p->window, &part);
  SInt16 item = 0;
  if (hit && HandleControlClick(hit, local, event->modifiers, nullptr) != kControlNoPart)
    for (SInt16 n = 1; CustomItem(p, n); ++n)
      if (CustomItem(p, n) == hit) item = n;
  SetPort(saved);
  return item;
}

// Update events of the framework's windows behind a dialog go to the window
// manager, so they redraw while the dialog is up.
void ForwardUpdate(NavCBRec* p, EventRecord* event) {
  if (event->what == updateEvt && reinterpret_cast<WindowRef>(event->message) != p->window)
    if (auto process = GetWindowLinks().AcquireProcessEvent) process(event);
}

// Adds the item list to the custom area; false without it.
bool AddItems(NavCBRec* p, SInt16 id) {
  gDitlList = GetResource(FourCC("DITL"), id);
  return gDitlList && NavCustomControl(p->context, kNavCtlAddControlList, gDitlList) == noErr;
}

void ReleaseItems() {
  if (gDitlList) ReleaseResource(gDitlList);
  gDitlList = nullptr;
}

void SetItemFont(NavCBRec* p, SInt16 n, SInt16 font, SInt16 size, SInt16 just) {
  ControlRef c = CustomItem(p, n);
  if (!c) return;
  ControlFontStyleRec style{};
  style.flags = kControlUseFontMask | kControlUseSizeMask | kControlUseFaceMask | kControlUseJustMask;
  style.font = font;
  style.size = size;
  style.just = just;
  SetControlFontStyle(c, &style);
}

void SetItemActive(ControlRef c, bool on) {
  if (!c) return;
  if (on)
    ActivateControl(c);
  else
    DeactivateControl(c);
}

}  // namespace navi

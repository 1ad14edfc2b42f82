// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a colour profile that is not in a dialog's lists: the open
// dialog with a Show item that lists only profiles of the kind wanted.
#include "ProfileLoading.h"

#include <glimmerset/ColourDialogs.h>

#include <servicore/ColorProfiles.h>
#include <servicore/FolderUtils.h>
#include <servicore/UIStrings.h>

#include <toolbox/Memory.h>
#include <toolbox/Navigation.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
namespace profileload {

// Lets the user pick one colour profile in the Navigation Services open dialog and fills a
// PROFILE_INFO from it. DLG_NaviCustomLoadProfile sets gFilterSpec to its own Show item; the event
// callback overwrites it when another item is chosen, and the filter callback reads it to decide
// whether files are tested at all. The wanted kind, model and material reach the filter through a
// FilterData on the stack. The Show choice, the control list and the last size asked for are
// globals, so only one such dialog can run at a time.
constexpr SInt16 kCustomArea = 2231;
constexpr SInt16 kWantedWidth = 428, kWantedHeight = 80;
constexpr SInt16 kTitleString = 197;

struct FilterData {
  SInt16 kind;
  SInt16 model;
  SInt16 material;
};

// The Show item chosen last; a non-zero creator is the custom item.
NavMenuItemSpec gFilterSpec{};
Handle gDitlList = nullptr;
// Despite the names these hold the right and bottom edges last left in customRect, not a width and
// a height.
SInt16 gLastTryWidth = 0, gLastTryHeight = 0;

// Any kind other than 2, 3 or 4 gets string 20117.
SInt16 ShowItemString(SInt16 kind) { return kind == 2 ? 20109 : kind == 3 ? 20110 : kind == 4 ? 20111 : 20117; }

void UIText(SInt16 n, Str255 out) {
  SInt16 length = 0, found = 0;
  const unsigned char* s = UISM_GetUIString(n, 0, &length, &found, 0);
  // Copies the length byte and the text after it, so out needs room for up to 256 bytes.
  std::memcpy(out, s, std::size_t(s[0]) + 1);
}

// Centres the added controls across the custom area. Their numbers count from the value the dialog
// returns for its first custom control, so item 1 of the added list is firstItem + 1.
void HandleUIItemsLayout(NavCBRec* parms, SInt16 first, SInt16 last) {
  SInt16 firstItem = 0;
  if (NavCustomControl(parms->context, kNavCtlGetFirstControlID, &firstItem) != noErr) return;
  DialogRef dialog = GetDialogFromWindow(parms->window);
  const SInt16 areaWidth = SInt16(parms->customRect.right - parms->customRect.left);
  for (SInt16 n = first; n <= last; ++n) {
    ControlRef c = nullptr;
    if (GetDialogItemAsControl(dialog, SInt16(firstItem + n), &c) != noErr) continue;
    Rect r{};
    GetControlBounds(c, &r);
    const SInt16 width = SInt16(r.right - r.left);
    // In an area 428 wide, a control 300 wide starts 64 from the left edge; its top is unchanged.
    MoveControl(c, SInt16(parms->customRect.left + std::abs(areaWidth - width) / 2), r.top);
  }
}

void myNaviCustomEventProc(NavEventCallbackMessage message, NavCBRec* parms, void*) {
  switch (message) {
    case kNavCBCustomize: {
      Rect& r = parms->customRect;
      const SInt16 wantRight = SInt16(r.left + kWantedWidth), wantBottom = SInt16(r.top + kWantedHeight);
      // An empty rectangle is the first request: with left and top at 10 it asks for right 438 and
      // bottom 90. Later, an edge that falls short is asked for again unless it equals the one
      // remembered from the previous call.
      if (r.right == 0 && r.bottom == 0) {
        r.right = wantRight;
        r.bottom = wantBottom;
      } else {
        if (r.right < wantRight && r.right != gLastTryWidth) r.right = wantRight;
        if (r.bottom < wantBottom && r.bottom != gLastTryHeight) r.bottom = wantBottom;
      }
      gLastTryWidth = r.right;
      gLastTryHeight = r.bottom;
      break;
    }
    case kNavCBStart:
      gDitlList = GetResource(FourCC("DITL"), kCustomArea);
      if (gDitlList && NavCustomControl(parms->context, kNavCtlAddControlList, gDitlList) == noErr)
        HandleUIItemsLayout(parms, 1, 1);
      // Makes the pop-up show the same item that the filter already uses.
      NavCustomControl(parms->context, kNavCtlSelectCustomType, &gFilterSpec);
      break;
    case kNavCBTerminate:
      if (gDitlList) ReleaseResource(gDitlList);
      // Cleared so that a further terminate message cannot release the resource twice.
      gDitlList = nullptr;
      break;
    case kNavCBAdjustRect: HandleUIItemsLayout(parms, 1, 1); break;
    case kNavCBPopupMenuSelect:
      if (parms->eventData.eventDataParms.param)
        std::memcpy(&gFilterSpec, parms->eventData.eventDataParms.param, sizeof gFilterSpec);
      break;
    default: break;
  }
}

// True keeps an entry in the list. Whatever cannot be judged is kept, and only a file in the
// browser list can be hidden, while the custom Show item is chosen.
Boolean myNaviFilterProc(AEDesc* item, void* info, void* data, NavFilterModes mode) {
  if (!item || item->descriptorType != typeFSS || mode != kNavFilteringBrowserList || gFilterSpec.menuCreator == 0)
    return true;
  // Folders stay visible so that the user can still move through them.
  if (info && static_cast<NavFileOrFolderInfo*>(info)->isFolder) return true;
  FSSpec spec{};
  if (AEGetDescData(item, &spec, sizeof spec) != noErr) return true;
  const auto* f = static_cast<const FilterData*>(data);
  return CMSM_IsRightProfile(&spec, f->kind, f->model, f->material) != 0;
}

}  // namespace profileload
}  // namespace

SInt16 DLG_NaviCustomLoadProfile(SInt16 kind, PROFILE_INFO* info, SInt16 modelCode, SInt16 material) {
  using namespace profileload;
  if (!info) return 0;
  NavDialogOptions options{};
  NavGetDefaultDialogOptions(&options);
  options.dialogOptionFlags = NavProfileDialogFlags(options.dialogOptionFlags);
  NavMenuItemSpec** custom = reinterpret_cast<NavMenuItemSpec**>(NewHandleClear(sizeof(NavMenuItemSpec)));
  if (custom) {
    (*custom)->version = 0;
    (*custom)->menuCreator = FourCC("****");
    (*custom)->menuType = FourCC("prof");
    UIText(ShowItemString(kind), (*custom)->menuItemName);
    // Set before the dialog opens, so that the first listing is already filtered.
    gFilterSpec = **custom;
    options.popupExtension = custom;
  }
  SInt16 length = 0, found = 0;
  const unsigned char* title = GetUIString(kTitleString, 0, &length, &found);
  std::memcpy(options.windowTitle, title, std::size_t(title[0]) + 1);
  FilterData filter{kind, modelCode, material};
  NavReplyRecord reply{};
  const OSErr err = NavGetFile(nullptr, &reply, &options, myNaviCustomEventProc, nullptr, myNaviFilterProc, nullptr,
                               &filter);
  // The options refer to this handle while the dialog runs, so it is freed only after NavGetFile
  // returns.
  if (custom) DisposeHandle(reinterpret_cast<Handle>(custom));
  SInt16 result = 0;
  FSSpec chosen{};
  if (err == noErr && reply.validRecord &&
      AEGetNthPtr(&reply.selection, 1, typeFSS, nullptr, nullptr, &chosen, sizeof chosen, nullptr) == noErr) {
    // Read into a local record, so the caller's info stays untouched on Cancel or when the profile
    // cannot be read.
    PROFILE_INFO read{};
    read.file = chosen;
    if (CM_GetProfileInfo(&chosen, &read) == 0) {
      // Set again so that the result names the chosen file whatever the call left in that field.
      read.file = chosen;
      *info = read;
      result = 1;
    }
  }
  NavDisposeReply(&reply);
  return result;
}

NavDialogOptionFlags NavProfileDialogFlags(NavDialogOptionFlags defaults) {
  // The clearing comes last, so it wins over the defaults. Single selection matters because the
  // caller reads only the first file of the reply.
  return (defaults | kNavAllFilesInPopup | kNavDontAutoTranslate) & ~(kNavAllowPreviews | kNavAllowMultipleFiles);
}

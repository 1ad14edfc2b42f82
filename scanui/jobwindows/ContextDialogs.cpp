// The load dialog of settings contexts: an open dialog whose browser lists
// folders only, with a custom area (item list 1213) holding a Select button,
// a text naming the selected folder, a hint and its icon. Select takes the
// selected folder and ends the dialog (as a cancel the caller recognises by
// the chosen flag).
#include <glimmerset/AcquireHooks.h>
#include <glimmerset/ContextDialogs.h>

#include "NaviLayout.h"

#include <servicore/Contexts.h>

#include <toolbox/Aliases.h>
#include <toolbox/Memory.h>
#include <toolbox/MoreFiles.h>
#include <toolbox/Navigation.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr SInt16 kTitles = 9601;
constexpr SInt16 kLoadTitle = 3;
constexpr SInt16 kLoadItems = 1213;
constexpr SInt16 kLoadTexts = 1213;
constexpr SInt16 kSuffix = 1060;
constexpr SInt16 kLoadWidth = 469;
constexpr SInt16 kLoadHeight = 112;

// Custom items of the load dialog.
enum : SInt16 { kSelectButton = 1, kSelectedText = 2, kHintText = 3, kHintIcon = 4 };
constexpr SInt16 kIconGap = 8;

// What the load dialog's callback works with, for the time of the dialog.
struct LoadRecord {
  Str255 suffix;
  SInt16 kind;
  FSSpec chosen;
  SInt32 chosenFlag;
};

// The item list while a dialog is open, and the custom-area size settled last.
Handle gDitlList = nullptr;
SInt16 gLastTryWidth = 0;
SInt16 gLastTryHeight = 0;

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

void Append(Str255 text, ConstStr255Param more) {
  const UInt8 add = UInt8(std::min<int>(more[0], 255 - text[0]));
  std::memcpy(text + 1 + text[0], more + 1, add);
  text[0] = UInt8(text[0] + add);
}

// Names the selected entry in the text item and decides whether Select can
// take it: any entry for any folder, a context of the current model for a
// settings context.
void NaviUtil_SetSelectButtonTitle(NavCBRec* p, const LoadRecord* record) {
  FSSpec entry{};
  const bool selected = FirstSelected(p, &entry);
  Str255 text{};
  if (selected) {
    GetIndString(text, kLoadTexts, 1);
    Append(text, entry.name);
    Append(text, record->suffix);
  }
  if (ControlRef label = CustomItem(p, kSelectedText)) SetDialogItemText(reinterpret_cast<Handle>(label), text);
  const bool usable =
      selected && (record->kind != kCXMSettingsContext || (IsFolder(entry) && CXMValidateContext(&entry)));
  if (ControlRef button = CustomItem(p, kSelectButton)) {
    if (usable) {
      ActivateControl(button);
    } else {
      DeactivateControl(button);
    }
  }
}

// The hint's icon sits just left of the hint.
void PlaceHintIcon(NavCBRec* p) {
  ControlRef hint = CustomItem(p, kHintText), icon = CustomItem(p, kHintIcon);
  if (!hint || !icon) return;
  Rect h{}, i{};
  GetControlBounds(hint, &h);
  GetControlBounds(icon, &i);
  MoveControl(icon, SInt16(h.left - kIconGap - (i.right - i.left)), i.top);
}

void LayOut(NavCBRec* p) {
  HandleUIItemsLayout(p, kSelectButton, kHintText);
  PlaceHintIcon(p);
}

void StartLoad(NavCBRec* p, const LoadRecord* record) {
  gDitlList = GetResource(FourCC("DITL"), kLoadItems);
  if (!gDitlList || NavCustomControl(p->context, kNavCtlAddControlList, gDitlList) != noErr) return;
  if (ControlRef hint = CustomItem(p, kHintText)) {
    ControlFontStyleRec style{};
    style.flags = kControlUseFontMask | kControlUseSizeMask | kControlUseFaceMask;
    style.font = systemFont;
    style.size = 10;
    SetControlFontStyle(hint, &style);
  }
  LayOut(p);
  NaviUtil_SetSelectButtonTitle(p, record);
}

// A click on Select takes the selected entry and ends the dialog.
void ClickLoad(NavCBRec* p, EventRecord* event, LoadRecord* record) {
  ControlRef button = CustomItem(p, kSelectButton);
  if (!button) return;
  Point local = event->where;
  CGrafPtr saved;
  GetPort(&saved);
  SetPortWindowPort(p->window);
  GlobalToLocal(&local);
  ControlPartCode part = kControlNoPart;
  const bool hit = FindControlUnderMouse(local, p->window, &part) == button &&
                   HandleControlClick(button, local, event->modifiers, nullptr) != kControlNoPart;
  SetPort(saved);
  FSSpec entry{};
  if (!hit || !FirstSelected(p, &entry)) return;
  record->chosen = entry;
  record->chosenFlag = 1;
  NavCustomControl(p->context, kNavCtlCancel, nullptr);
}

void myNaviLoadCustomEventProc(NavEventCallbackMessage message, NavCBRecPtr p, void* ud) {
  auto* record = static_cast<LoadRecord*>(ud);
  switch (message) {
    case kNavCBCustomize:
      Customize(p, kLoadWidth, kLoadHeight);
      break;
    case kNavCBStart:
      StartLoad(p, record);
      break;
    case kNavCBSelectEntry:
      NaviUtil_SetSelectButtonTitle(p, record);
      break;
    case kNavCBAdjustRect:
      LayOut(p);
      break;
    case kNavCBEvent: {
      EventRecord* event = p->eventData.eventDataParms.event;
      if (event->what == mouseDown) {
        ClickLoad(p, event, record);
      } else if (event->what == updateEvt && reinterpret_cast<WindowRef>(event->message) != p->window) {
        // The framework's windows behind the dialog are redrawn.
        if (GetAcquireHooks().processEvent) GetAcquireHooks().processEvent(event);
      }
      break;
    }
    case kNavCBTerminate:
      if (gDitlList) ReleaseResource(gDitlList);
      gDitlList = nullptr;
      break;
    default:
      break;
  }
}

// Only folders are listed in the browser.
Boolean myMIIFolderFilterProc(AEDesc* item, void* info, void*, NavFilterModes mode) {
  if (item->descriptorType != typeFSS || mode != kNavFilteringBrowserList) return true;
  return static_cast<const NavFileOrFolderInfo*>(info)->isFolder;
}

}  // namespace

OSErr HandleUIItemsLayout(NavCBRec* p, short first, short last) {
  const SInt16 areaWidth = SInt16(p->customRect.right - p->customRect.left);
  for (short n = first; n <= last; ++n) {
    ControlRef c = CustomItem(p, n);
    if (!c) continue;
    Rect r{};
    GetControlBounds(c, &r);
    MoveControl(c, SInt16(p->customRect.left + std::abs(areaWidth - (r.right - r.left)) / 2), r.top);
  }
  return noErr;
}

OSErr CXMLoadContextDialog(FSSpec* folder) { return CXMLoadContextDialog(folder, kCXMSettingsContext); }

OSErr CXMLoadContextDialog(FSSpec* folder, short kind) { return Navi_CXMLoadContextDialog(folder, kind); }

OSErr Navi_CXMLoadContextDialog(FSSpec* folder, short kind) {
  LoadRecord record{};
  if (StringHandle suffix = GetString(kSuffix); suffix && *suffix) {
    std::memcpy(record.suffix, *suffix,
                std::min<size_t>(size_t((*suffix)[0]) + 1, size_t(GetHandleSize(reinterpret_cast<Handle>(suffix)))));
  }
  record.kind = kind;
  NavDialogOptions options;
  NavGetDefaultDialogOptions(&options);
  options.dialogOptionFlags &= ~(kNavAllowPreviews | kNavAllowMultipleFiles);
  options.dialogOptionFlags |= kNavDontAutoTranslate;
  GetIndString(options.windowTitle, kTitles, kLoadTitle);
  NavReplyRecord reply{};
  OSErr result = NavGetFile(nullptr, &reply, &options, myNaviLoadCustomEventProc, nullptr, myMIIFolderFilterProc,
                            nullptr, &record);
  NavDisposeReply(&reply);
  if (record.chosenFlag && result == userCanceledErr) {
    FSSpec chosen = record.chosen;
    Boolean isFolder = false, wasAliased = false;
    if (ResolveAliasFile(&chosen, true, &isFolder, &wasAliased) == noErr && isFolder) {
      if (folder) *folder = chosen;
      return noErr;
    }
  }
  // No folder is handed back without its answer saying so.
  return result == noErr ? OSErr(userCanceledErr) : result;
}

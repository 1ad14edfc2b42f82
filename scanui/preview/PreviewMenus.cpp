// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's menus and buttons kept in step with the system: items
// locked while the preview is busy, the Corrections menu for the current
// job's image type and tool mode, the Help menu from the help manager, the
// help tags of the buttons and the job-selection call.
#include <glimmerset/PreviewMenus.h>

#include <glimmerset/HelpManager.h>
#include <glimmerset/MessageBus.h>
#include <glimmerset/PreviewWindow.h>

#include "MenuOwners.h"
#include "PreviewWindowParts.h"
#include "PreviewWindowRecord.h"

#include <servicore/BaseGlobals.h>
#include <servicore/FolderUtils.h>
#include <servicore/JobDatabase.h>
#include <servicore/ScannerList.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <widgetry/TemplateManager.h>
#include <widgetry/WindowMenuBar.h>
#include <widgetry/YellowTags.h>

#include <toolbox/Menus.h>
#include <toolbox/Memory.h>

#include <vector>

namespace pw_menus {

enum : MenuID {
  kScannerMenu = 16135,
  kViewMenu = 16136,
  kPreferencesMenu = 16137,
  kContextMenu = 16139,
  kCorrectionsMenu = 16140,
  kHelpMenu = 16141,
};
constexpr SInt16 kHelpFolderString = 177;
constexpr SInt16 kHelpTags = 16110;
constexpr long kBusyView = 0x1, kBusyPrescan = 0x2;

// The last busy value, so that the idle call undoes what it locked.
SInt16 oldBusyFlag = 0;

void Enable(MenuRef menu, MenuItemIndex item, bool on) {
  if (!menu) return;
  if (on)
    EnableMenuItem(menu, item);
  else
    DisableMenuItem(menu, item);
}

// The view menu's image items: 1 to v, v + 10 and v + 11.
void EnableViewImageItems(bool on) {
  MenuRef view = GetMenuHandle(kViewMenu);
  if (!view) return;
  const SInt16 v = GetMenuOwners().T3WMPWGetVMImageItem ? GetMenuOwners().T3WMPWGetVMImageItem() : 0;
  for (SInt16 i = 1; i <= v; ++i) Enable(view, MenuItemIndex(i), on);
  Enable(view, MenuItemIndex(v + 10), on);
  Enable(view, MenuItemIndex(v + 11), on);
}

// The preview's menus live in its window's own menu bar.
void RedrawMenuBar() {
  if (gPreviewWindow && gPreviewWindow->windowMenuBar) WMBMDrawWindowMenuBar(gPreviewWindow->windowMenuBar);
}

bool TemplatesExist() {
  const UIPB* uipb = BaseGetUIPB();
  return uipb && TMPLGetInfo(GetCurrentModelCode(), uipb->s16(uipb::kMaterial), nullptr) != 0;
}

// One Corrections item: its UI string and its command key.
struct CorrectionItem {
  SInt16 string;
  char key;
};

void AppendItem(MenuRef menu, const CorrectionItem& item) {
  SInt16 length = 0, found = 0;
  const unsigned char* text = GetUIString(item.string, 0, &length, &found);
  // Appended as a placeholder first: the text is set literally, so the
  // characters of a UI string never act as menu metacharacters.
  AppendMenu(menu, reinterpret_cast<ConstStr255Param>("\x01x"));
  const MenuItemIndex at = CountMenuItems(menu);
  SetMenuItemText(menu, at, text ? text : reinterpret_cast<ConstStr255Param>("\x00"));
  SetItemCmd(menu, at, item.key);
}

// Which items the image type leaves usable (index 0 unused).
std::vector<bool> CorrectionsEnabled(bool lch, SInt16 type, std::size_t count) {
  std::vector<bool> on(count + 1, type <= 7);
  auto off = [&on](std::initializer_list<std::size_t> items) {
    for (std::size_t i : items)
      if (i < on.size()) on[i] = false;
  };
  if (type == 0 || type == 1) {
    const std::size_t only = lch ? 3 : 4;
    for (std::size_t i = 1; i < on.size(); ++i) on[i] = i == only;
  } else if (lch && type == 2) {
    off({4, 5, 6, 7});
  } else if (!lch && type == 2) {
    off({5});
  } else if (!lch && (type == 5 || type == 6)) {
    off({4, 5});
  }
  return on;
}

}  // namespace pw_menus

using namespace pw_menus;

SInt16 WMPWHandleJobSelect(short mode, unsigned long job, short p) {
  SJDB_JobSelect(mode, SJDBJobID(job));
  CIMEvent(CIM_SelectionChanged, kCIMPreview, p, 0);
  return 1;
}

SInt16 WMPWHiliteMenuBarItems(short busy) {
  MenuRef context = GetMenuHandle(kContextMenu), preferences = GetMenuHandle(kPreferencesMenu);
  if (busy != 0) {
    oldBusyFlag = busy;
    for (MenuItemIndex i : {1, 2, 3, 5, 9}) Enable(context, i, false);
    Enable(GetMenuHandle(kScannerMenu), 0, false);
    if (busy & kBusyView) EnableViewImageItems(false);
    Enable(preferences, 1, false);
    Enable(preferences, 8, false);
    if (busy & kBusyPrescan) Enable(preferences, 9, false);
    if (busy & kBusyView) Enable(GetMenuHandle(kCorrectionsMenu), 0, false);
    return 1;
  }
  for (MenuItemIndex i : {1, 2, 3, 9}) Enable(context, i, true);
  Enable(context, 5, TemplatesExist());
  Enable(GetMenuHandle(kScannerMenu), 0, true);
  if (oldBusyFlag & kBusyView) EnableViewImageItems(true);
  Enable(preferences, 1, true);
  Enable(preferences, 8, true);
  if (oldBusyFlag & kBusyPrescan) Enable(preferences, 9, true);
  if (oldBusyFlag & kBusyView) Enable(GetMenuHandle(kCorrectionsMenu), 0, true);
  oldBusyFlag = 0;
  return 1;
}

OSStatus myEnableControl(ControlRef control, short state) {
  return state == 1 ? ActivateControl(control) : DeactivateControl(control);
}

long GetPreviewWindowTagRef() { return gPreviewWindow ? gPreviewWindow->tagWindowList : 0; }

ControlRef controlID2Handle(short id) {
  PreviewWindowRecord* pw = gPreviewWindow;
  if (!pw) return nullptr;
  switch (id) {
    case 139: return pw->marqueeButton;
    case 140: return pw->zoomButton;
    case 141: return pw->moveButton;
    case 142: return pw->dropperButton;
    case 143: return pw->overviewButton;
    case 144: return pw->prescanButton;
    case 148: return pw->scanButton;
    case 18002: return pw->overviewCancelButton;
    case 201: return pw->materialButton;
    case 18009: return pw->rulerPopup;
    case 134: return pw->autoFocusButton;
    case 18012: return pw->flashButton;
    case 18013: return pw->zoomOutButton;
    case 18014: return pw->zoomInButton;
    default: return nullptr;
  }
}

OSErr InitPreviewWindowYellowTags() {
  if (!gPreviewWindow) return paramErr;
  return YTMRegisterYellowTagsByResource(gPreviewWindow->window, controlID2Handle, kHelpTags);
}

void UpdateCorrectionsMenu() {
  MenuRef menu = GetMenuHandle(kCorrectionsMenu);
  const UIPB* uipb = BaseGetUIPB();
  Handle h = nullptr;
  const SJDBJobID job = SJDBGetCur();
  if (!menu || !uipb || job == kSJDBNoJob || SJDBGetUISB(job, nullptr, &h) != 1 || !h || !*h) return;
  const SInt16 type = reinterpret_cast<UISB*>(*h)->s16(uisb::kImageType);
  const bool reflective = uipb->s16(uipb::kMaterial) == kMaterialReflective;
  const bool lch = uipb->s16(uipb::kAutoCorrectionMode) == 1;
  while (CountMenuItems(menu) > 0) DeleteMenuItem(menu, 1);

  std::vector<CorrectionItem> items;
  if (lch) {
    const CorrectionItem third = type == 0 ? CorrectionItem{168, 'T'} : type == 1 ? CorrectionItem{164, 'B'}
                                                                                  : CorrectionItem{169, 'G'};
    items = {{161, 'D'}, {162, 'W'}, third, {170, 'C'}, {171, 'S'}, {172, 'E'}, {163, 'V'}, {166, 'F'}};
  } else {
    const CorrectionItem fourth = type == 0 ? CorrectionItem{168, 'T'} : CorrectionItem{164, 'B'};
    items = {{161, 'D'}, {162, 'W'}, {163, 'V'}, fourth, {165, 'C'}, {166, 'F'}};
  }
  if (reflective) items.push_back({167, 0});
  for (const CorrectionItem& item : items) AppendItem(menu, item);
  // The table covers every place the mode has, whether shown or not.
  const std::vector<bool> on = CorrectionsEnabled(lch, type, lch ? 9 : 7);
  for (std::size_t i = 1; i <= items.size(); ++i) Enable(menu, MenuItemIndex(i), on[i]);
}

void UpdateHelpMenu() {
  MenuRef menu = GetMenuHandle(kHelpMenu);
  if (!menu) return;
  QKvsaHelpMgr help(nullptr, kHelpMenus);
  SInt16 length = 0, found = 0;
  if (help.Init(GetUIString(kHelpFolderString, 0, &length, &found)) != noErr) {
    DisableMenuItem(menu, 0);
    RedrawMenuBar();
    return;
  }
  SInt16 count = 0;
  unsigned char (*titles)[32] = nullptr;
  if (help.GetMenuHelpInfo(&count, &titles) != 1) return;
  if (count < 1) {
    DisableMenuItem(menu, 0);
    RedrawMenuBar();
  } else {
    // The menu holds exactly the help entries: whatever it showed before
    // (the resource's placeholders, or the entries of an earlier call) goes.
    while (CountMenuItems(menu) > 0) DeleteMenuItem(menu, 1);
    for (SInt16 i = 0; i < count; ++i) {
      AppendMenu(menu, reinterpret_cast<ConstStr255Param>("\x01x"));
      SetMenuItemText(menu, CountMenuItems(menu), titles[i]);
      Enable(menu, CountMenuItems(menu), help.isMenuHelpAvail(i) == 0);
    }
    EnableMenuItem(menu, 0);
  }
  if (titles) DisposePtr(reinterpret_cast<Ptr>(titles));
}

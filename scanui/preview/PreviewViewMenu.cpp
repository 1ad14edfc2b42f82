// SPDX-License-Identifier: GPL-3.0-or-later
// The View menu's image items: item 1 the overview, then one item per job
// that has a prescan, in job order. Choosing one shows that image in the
// preview and makes its job current.
#include <glimmerset/PreviewViewMenu.h>

#include <glimmerset/MessageBus.h>
#include <glimmerset/PreviewDisplay.h>
#include <glimmerset/PreviewFrames.h>
#include <glimmerset/PreviewMenus.h>
#include <glimmerset/PreviewWindow.h>
#include <glimmerset/WindowBodies.h>

#include "MenuOwners.h"
#include "PreviewWindowParts.h"

#include <servicore/FolderUtils.h>
#include <servicore/PreviewImage.h>

#include <pixelmill/PString.h>

#include <utilkit/DisplayUtils.h>

#include <toolbox/Menus.h>
#include <toolbox/Sound.h>

// Keeps a menu's run of image items in step with the jobs, and carries a choice in that menu
// through to the preview. A job's item number is stored in the top byte of its reference, so
// building the menu writes that number and handling a choice searches the jobs for it. The two
// globals bound the run: items after gViewMenuLayoutItem up to gViewMenuImageItem belong to jobs,
// and adding or deleting one moves the upper bound. checkedItem mirrors the check mark, so marks
// go through CheckViewMenuImageItem.
SInt16 gViewMenuImageItem = 1;
// Equal to gViewMenuImageItem while no job has an item.
SInt16 gViewMenuLayoutItem = 1;

namespace pw_viewmenu {

constexpr MenuID kViewMenuID = 16136;
constexpr SInt16 kPrescanItemString = 86;
// Item 3 is stored as 0x03000000; the low 24 bits are left as they were.
constexpr UInt32 kItemShift = 24;
constexpr MenuItemIndex kLastKeyedItem = 10;

// The item the menu shows checked; 0 for none.
SInt16 checkedItem = 0;

MenuRef ViewMenu() { return GetMenuHandle(kViewMenuID); }

// "<prescan string>-<job name>".
void ItemText(SJDBJobID job, Str255 text) {
  SInt16 length = 0, found = 0;
  const unsigned char* prefix = GetUIString(kPrescanItemString, 0, &length, &found);
  text[0] = 0;
  // Without a prefix the text starts at the hyphen. Adding and finding both build it here, so they
  // still match.
  if (prefix) Pstrcpy(text, prefix);
  Pstrcat(text, reinterpret_cast<ConstStringPtr>("\x01-"));
  Str255 name{};
  SJDB_GetJobNameFromJobID(job, name);
  Pstrcat(text, name);
}

// Gives 0 for a job without a reference as well as for one without an item.
SInt16 ItemOf(SJDBJobID job) {
  UInt32 reference = 0;
  return SJDBGetJobRefCon(job, &reference) ? SInt16(reference >> kItemShift) : SInt16(0);
}

void SetToggleText(MenuRef menu, SInt16 item, SInt16 string) {
  SInt16 length = 0, found = 0;
  if (const unsigned char* text = GetUIString(string, 0, &length, &found)) SetMenuItemText(menu, MenuItemIndex(item), text);
}

// 1 is the overview, 2 a prescan.
void SetViewMode(SInt32 mode) {
  if (gPreviewWindow) gPreviewWindow->viewMode = mode;
}

}  // namespace pw_viewmenu

using namespace pw_viewmenu;

SInt16 T3WMPWGetVMImageItem() { return gViewMenuImageItem; }
SInt16 T3WMPWGetVMLayoutItem() { return gViewMenuLayoutItem; }

// Returns the job's item number, or 0 when it gets no item.
SInt16 AddViewMenuItem(MenuRef menu, unsigned long id, short forget) {
  const SJDBJobID job = SJDBJobID(id);
  UInt32 reference = 0;
  if (!menu || !SJDBGetJobRefCon(job, &reference)) return 0;
  // Drops the remembered number alone: 0x03001234 becomes 0x00001234.
  if (forget) reference &= (1u << kItemShift) - 1;
  if (!SJDB_IsJobPrescaned(job)) {
    // Written back here too, so that forgetting also takes effect for a job without a prescan.
    SJDBSetJobRefCon(job, reference);
    return 0;
  }
  Str255 text{};
  ItemText(job, text);
  SInt16 item = SInt16(reference >> kItemShift);
  // With a layout item of 1 and an image item of 3, the numbers 2 and 3 are reused, while 0 or 4
  // leads to a new item.
  if (item > gViewMenuLayoutItem && item <= gViewMenuImageItem) {
    SetMenuItemText(menu, MenuItemIndex(item), text);
  } else {
    // Inserted as a placeholder first: the job's name is set literally, so
    // its characters never act as menu metacharacters.
    InsertMenuItem(menu, reinterpret_cast<ConstStr255Param>("\x01x"), MenuItemIndex(gViewMenuImageItem));
    // The insert went behind the old last item, so the raised bound is the new item's number.
    item = ++gViewMenuImageItem;
    SetMenuItemText(menu, MenuItemIndex(item), text);
    // Item 2 gives 49, the character 1, and item 10 gives 57, the character 9.
    if (item <= kLastKeyedItem) SetItemCmd(menu, MenuItemIndex(item), CharParameter(item + 47));
  }
  SJDBSetJobRefCon(job, (reference & ((1u << kItemShift) - 1)) | (UInt32(item) << kItemShift));
  return item;
}

// Finds the item by its text, not by the stored number, so of two jobs with the same name the
// first item wins. Job 0 stands for the overview.
SInt16 JobID2ViewMenuImageItem(MenuRef menu, unsigned long id) {
  if (id == 0) return gViewMenuLayoutItem;
  if (!menu) return 0;
  Str255 wanted{}, text{};
  ItemText(SJDBJobID(id), wanted);
  for (SInt16 item = SInt16(gViewMenuLayoutItem + 1); item <= gViewMenuImageItem; ++item) {
    GetMenuItemText(menu, MenuItemIndex(item), text);
    if (Pstrcmp(text, wanted) == 0) return item;
  }
  return 0;
}

SInt16 CheckViewMenuImageItem(MenuRef menu, short item) {
  if (!menu) return checkedItem;
  // Takes the mark off but keeps the number, so the caller still learns which item had it.
  if (item == -1) {
    if (checkedItem > 0) CheckMenuItem(menu, MenuItemIndex(checkedItem), false);
  } else if (item >= 0 && item <= gViewMenuImageItem) {
    // The old mark goes first, so that two items are not checked at once; item 0 ends with no
    // mark.
    if (checkedItem > 0) CheckMenuItem(menu, MenuItemIndex(checkedItem), false);
    if (item > 0) CheckMenuItem(menu, MenuItemIndex(item), true);
    checkedItem = item;
  }
  return checkedItem;
}

void BuildViewMenu(MenuRef menu, short forget) {
  if (!menu) return;
  // Deleting from the end keeps the numbers of the remaining job items valid.
  while (gViewMenuImageItem > gViewMenuLayoutItem) {
    DeleteMenuItem(menu, MenuItemIndex(gViewMenuImageItem));
    --gViewMenuImageItem;
  }
  // The marked item is gone; without this the next check would unmark whatever item has taken its
  // number.
  if (checkedItem > gViewMenuImageItem) checkedItem = 0;
  PWForEachJob([&](SJDBJobID job) { AddViewMenuItem(menu, job, forget); });
  const PREVIEWIMAGE* image = PRVMGetPreviewImage();
  const UInt32 kind = image ? (image->flags & kPVKindMask) : kPVKindNone;
  if (kind == kPVKindOverview || kind == kPVKindPrescan) {
    EnableMenuItem(menu, MenuItemIndex(gViewMenuLayoutItem));
    if (kind == kPVKindOverview) {
      CheckViewMenuImageItem(menu, gViewMenuLayoutItem);
      SetViewMode(1);
    } else {
      // A prescan whose job has no item leaves the mark where it is.
      if (const SInt16 item = JobID2ViewMenuImageItem(menu, image->job)) CheckViewMenuImageItem(menu, item);
      SetViewMode(2);
    }
  } else {
    DisableMenuItem(menu, MenuItemIndex(gViewMenuLayoutItem));
    CheckViewMenuImageItem(menu, 0);
  }
  // The toggles sit at fixed distances behind the last image item: with v at 4 they are items 12
  // to 15.
  const SInt16 v = gViewMenuImageItem;
  const SInt16 shown = PWPrefWord(uipb::kPreviewTool);
  SetToggleText(menu, SInt16(v + 8), PWPrefWord(12) == 1 ? 18 : 15);
  SetToggleText(menu, SInt16(v + 9), PWPrefWord(14) == 1 ? 19 : 16);
  SetToggleText(menu, SInt16(v + 10), (shown & 0x1) ? 115 : 114);
  SetToggleText(menu, SInt16(v + 11), (shown & 0x2) ? 117 : 116);
}

// Stored numbers are forgotten because the items they name are deleted first.
void ReBuildViewMenu() { BuildViewMenu(ViewMenu(), 1); }

void WMPWDoViewChanged(unsigned long newJob, unsigned long oldJob) {
  KDSP_SetWatchCursor();
  // The pair lives on the stack, so its address is valid only until this function returns.
  long pair[2] = {long(newJob), long(oldJob)};
  CIMEvent(CIM_ViewJobPreview, kCIMPreview, reinterpret_cast<long>(pair), long(oldJob));
  SInt16 item = gViewMenuLayoutItem;
  if (newJob != 0) {
    const SInt16 own = ItemOf(SJDBJobID(newJob));
    // A job without an item has the overview's item marked instead.
    if (own != 0) item = own;
  }
  CheckViewMenuImageItem(ViewMenu(), item);
  InitCursor();
}

namespace pw_viewmenu {

// Scroll bars, rulers and the resolution readout for the image now shown.
void RedrawAround() {
  SetScrollValue();
  DrawRuler();
  UInt16 resolution = 0;
  PRVMGetPreviewInfo(&resolution, nullptr, nullptr, nullptr, nullptr);
  DrawPreviewResolution(0, resolution);
}

}  // namespace pw_viewmenu

// Unlike HandleViewChanged, this does not itself set the current job.
void WMPWViewSwitch(unsigned long newJob, unsigned long oldJob) {
  WMPWDoViewChanged(newJob, oldJob);
  if (!PWRec()) return;
  PWPortScope port;
  RedrawAround();
  if (GetMenuOwners().T3_TAGW_UpdateValuesAllTagWindows) GetMenuOwners().T3_TAGW_UpdateValuesAllTagWindows();
  CIMCallSelf(CIM_RebuildAll, kCIMPreview, 0, 0);
}

void HandleViewChanged(MenuRef menu, SInt16 item) {
  if (CheckViewMenuImageItem(menu, -1) == item) return;
  SJDBJobID wanted = kSJDBNoJob;
  if (item != gViewMenuLayoutItem) {
    bool found = false;
    // The loop visits further jobs after a match, so found keeps the first one.
    PWForEachJob([&](SJDBJobID job) {
      if (!found && ItemOf(job) == item) {
        wanted = job;
        found = true;
      }
    });
    if (!found) {
      SysBeep(30);
      return;
    }
  }
  const SJDBJobID old = SJDBGetCur();
  // Set before the change is announced, so receivers already see the new current job. Choosing the
  // overview keeps the old one.
  if (wanted != kSJDBNoJob && wanted != old) SJDBSetCur(wanted);
  WMPWDoViewChanged(wanted, old);
  if (wanted != kSJDBNoJob && wanted != old) {
    SetNewCurrentJob(wanted, old);
    WMPWHandleJobSelect(1, wanted, 0);
  }
  if (!PWRec()) return;
  PWPortScope port;
  PrepareDisplayBuffer(nullptr, 0);
  if (PWPrefWord(uipb::kPreviewTool) & 0x1) CIMCallSelf(CIM_ShowTagWindows, kCIMPreview, 0, 0);
  RedrawAround();
}

void PreviewViewMenuOwners(MenuOwners& o) {
  o.SetViewMenuItems = [](SInt16 image, SInt16 layout) {
    gViewMenuImageItem = image;
    gViewMenuLayoutItem = layout;
  };
  o.BuildViewMenu = [](MenuRef menu, SInt16 forget) { BuildViewMenu(menu, forget); };
  o.ReBuildViewMenu = ReBuildViewMenu;
  o.T3WMPWGetVMImageItem = T3WMPWGetVMImageItem;
  o.HandleViewChanged = HandleViewChanged;
}

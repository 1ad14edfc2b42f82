// SPDX-License-Identifier: GPL-3.0-or-later
// The View menu's image items (the overview and each prescanned job) and
// the change of the image the preview shows.
#pragma once

#include <toolbox/Menus.h>

struct MenuOwners;

// The last image item (1: only the overview's item) and the overview's item.
extern SInt16 gViewMenuImageItem;
extern SInt16 gViewMenuLayoutItem;

SInt16 T3WMPWGetVMImageItem();
SInt16 T3WMPWGetVMLayoutItem();
// Rebuilds the image items from the job database; forget drops the items
// the jobs remember.
void BuildViewMenu(MenuRef menu, short forget);
void ReBuildViewMenu();
// The job's item (added when new), or 0 for a job without a prescan.
SInt16 AddViewMenuItem(MenuRef menu, unsigned long job, short forget);
// 1 for job 0, the job's item, or 0.
SInt16 JobID2ViewMenuImageItem(MenuRef menu, unsigned long job);
// Checks item (0: none; -1 only removes the check); the checked item.
SInt16 CheckViewMenuImageItem(MenuRef menu, short item);
// The View menu's choice of an image item.
void HandleViewChanged(MenuRef menu, SInt16 item);
// Shows newJob's prescan (0: the overview) and marks its item.
void WMPWDoViewChanged(unsigned long newJob, unsigned long oldJob);
// The same after a prescan, with the window's surroundings redrawn.
void WMPWViewSwitch(unsigned long newJob, unsigned long oldJob);
void PreviewViewMenuOwners(MenuOwners& owners);

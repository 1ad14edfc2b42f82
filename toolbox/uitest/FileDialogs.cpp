// SPDX-License-Identifier: GPL-3.0-or-later
// The test driver's steps for the file dialogs: each acts on the file dialog
// open when the program next waits, through the same clicks and keys a
// person would give it.
#include "NavigationInternals.h"

#include <toolbox/MoreFiles.h>
#include <toolbox/Time.h>
#include <toolbox/UITestDriver.h>

#include <string>

namespace {

Point Centre(const Rect& r) { return Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)}; }

WindowRef WindowOf(NavContext ctx) { return GetDialogWindow(ctx->dialog); }

// Runs step on the open file dialog when the program waits.
void WhenOpen(std::function<void(NavContext)> step) {
  TBUITestWhenIdle([step = std::move(step)] {
    if (NavContext ctx = nav::Running()) step(ctx);
  });
}

void ClickEntry(const std::string& name, int clicks) {
  WhenOpen([name, clicks](NavContext ctx) {
    const int index = nav::FindEntry(ctx, name);
    if (index < 0) return;
    // Apart from the last click anywhere, so this one starts afresh.
    TBUITestAdvanceTicks(GetDblTime() + 1);
    const Point at = Centre(nav::EntryRect(ctx, index));
    for (int i = 0; i < clicks; ++i) TBUITestClick(WindowOf(ctx), at);
  });
}

}  // namespace

void TBUITestFileDialogGoTo(const FSSpec& folder) {
  WhenOpen([folder](NavContext ctx) {
    SInt32 id = 0;
    Boolean isFolder = false;
    if (GetDirectoryID(folder.vRefNum, folder.parID, folder.name, &id, &isFolder) == noErr && isFolder) {
      nav::ShowFolder(ctx, id);
    }
  });
}

void TBUITestFileDialogSelect(const char* name) { ClickEntry(name, 1); }

void TBUITestFileDialogOpen(const char* name) { ClickEntry(name, 2); }

void TBUITestFileDialogTypeName(const char* name) {
  WhenOpen([text = std::string(name)](NavContext ctx) {
    SelectDialogItemText(ctx->dialog, nav::kItemName, 0, 32767);
    TBUITestTypeText(text.c_str());
  });
}

void TBUITestFileDialogPress(TBFileDialogButton button) {
  WhenOpen([button](NavContext ctx) {
    const DialogItemIndex item = button == kTBFileDialogDefault  ? nav::kItemDefault
                                 : button == kTBFileDialogCancel ? nav::kItemCancel
                                                                 : nav::kItemUp;
    TBUITestClick(WindowOf(ctx), Centre(nav::ItemBounds(ctx, item)));
  });
}

void TBUITestFileDialogClickItem(DialogItemIndex customItem) {
  WhenOpen([customItem](NavContext ctx) {
    TBUITestClick(WindowOf(ctx), Centre(nav::ItemBounds(ctx, DialogItemIndex(nav::kItemCount + customItem))));
  });
}

void TBUITestFileDialogShow(SInt16 menuItem) {
  WhenOpen([menuItem](NavContext ctx) { nav::ChooseShowItem(ctx, menuItem - 1); });
}

void TBUITestFileDialogResize(SInt16 dh, SInt16 dv) {
  WhenOpen([dh, dv](NavContext ctx) { nav::Resize(ctx, dh, dv); });
}

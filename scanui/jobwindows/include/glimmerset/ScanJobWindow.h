// SPDX-License-Identifier: GPL-3.0-or-later
// The scan-job window: the list of scan jobs (row number, scan mark, image
// type, thumbnail, name and output size), the job commands of the buttons
// under it (add, delete, duplicate, mark, select all, job manager), the
// dialogs that name jobs, the jobs' thumbnails and, in batch acquisition,
// the output file-format button. The record is gScanJobWindow (the window
// manager's WindowRecords.h); the list is gSJQWDataBrowser. Everything runs
// on the main thread, except the band-by-band thumbnail of a running
// prescan, which its progress object feeds from the prescan thread.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <pixelmill/LongRectType.h>

#include <servicore/JobDatabase.h>
#include <servicore/ProgBar.h>

#include <toolbox/Controls.h>
#include <toolbox/DataBrowser.h>
#include <toolbox/Events.h>
#include <toolbox/MacTypes.h>
#include <toolbox/QuickDraw.h>

extern ControlRef gSJQWDataBrowser;

// Properties of the list's columns, left to right: row number, scan mark,
// image type, thumbnail, name, output size.
enum : DataBrowserPropertyID {
  kSJWNumberColumn = 1,
  kSJWMarkColumn = 6,
  kSJWTypeColumn = 2,
  kSJWThumbnailColumn = 3,
  kSJWNameColumn = 4,
  kSJWSizeColumn = 5,
};

// ---- Window -------------------------------------------------------------------
// Builds the buttons, the list (filled, the current job's row selected) and
// the help tags, and installs the resize handling. Requires gScanJobWindow allocated
// cleared with its window.
void InitScanJobWindow();
// Removes the resize handler and the format button's menu, and forgets the
// list and stock pictures, which go with the window and the framework's
// resource file.
void TermScanJobWindow();
// Creates control id placed by the 'RECT' resource of that number (its top
// the distance above the window's bottom edge, its left from the left
// edge) and shows it; null when it cannot be made.
ControlRef WMSJWGetButtonControl(SInt16 id);
// The record's button for control ids 19001 to 19007, else null (the
// preview window has a function of the same name for its own controls).
namespace scanjobs {
ControlRef controlID2Handle(SInt16 id);
}
void InitScanJobWindowYellowTags();
void DrawScanJobWindow();
// 1 (and the arrow cursor) when the mouse is over the visible window, else 0.
SInt16 HandleScanJobWindowIdle();
void ScanJobWinActivateHandler(WindowRef window, Boolean activate);
// A click at a window-local point: a button's command, or the list's own
// tracking; a click outside the list commits a name being edited there.
void HandleScanJobWindowClick(EventRecord* event, Point where);
// A key typed to the list: the name being edited there takes it (every key
// but the Command keys the field has no use for); without an edit, while
// the person types to the window (TBKeyboardWindow: the window floats, so
// its keys otherwise reach the document window in front), Ctrl+A selects
// every job. 1 when taken, else 0.
SInt16 HandleScanJobWindowKey(const EventRecord* event);
// The 15-pixel grow box at the window's bottom-right corner; 1.
SInt16 WMSJWGetGrowBoxRect(Rect* out);
// The buttons' active states from the number of selected rows (nothing
// changes while that number stays the same).
void WMSJWHiliteControls();
// The active states, then message 128 to the scan-job window; 1.
SInt16 WMSJWHandleJobSelect(SInt16 value);
// Bounds of a resize in progress: at least kMinScanJobHeight high, the height
// changed in whole rows from the starting bounds, the width kept.
Rect WMSJWConstrainResize(const Rect& start, const Rect& proposed, SInt16 rowHeight);
// Installs the resize handling on the window and records its size. 0.
SInt16 WMSJWSetupCustomWindow(WindowRef* window);
// Relayout for a new port size: the buttons keep their distance from the
// bottom edge, the list ends 35 pixels above it.
void WMSJWResizeWindow(SInt16 width, SInt16 height);
// Delete and job-manager buttons while a prescan runs (mode 2) and after.
void WMSJWSetBusyButtons(SInt16 mode);
void InstallScanJobWindowBodies();

// ---- List -----------------------------------------------------------------------
void CreateList(ControlRef* out);
void ConfigureDataBrowser(ControlRef list);
OSStatus MyGetSetItemData(ControlRef list, DataBrowserItemID item, DataBrowserPropertyID property,
                          DataBrowserItemDataRef itemData, Boolean setValue);
void MyItemNotification(ControlRef list, DataBrowserItemID item, DataBrowserItemNotification notification);
void mySJQWCustomDraw(ControlRef list, DataBrowserItemID item, DataBrowserPropertyID property,
                      DataBrowserItemState state, const Rect* cell, SInt16 depth, Boolean colour);
// Where a thumbnail of the picture frame's size is drawn in a cell: centred
// at its own size when it fits, else scaled to fit keeping its proportions;
// one pixel low.
Rect SJWThumbnailPlace(const Rect& frame, const Rect& cell);
// Removes every row and adds one per job, in database order.
void SJWRebuildRows();
// Makes row `row` (1-based) the only selection without telling the other
// windows, and scrolls the list to show it; the row's job becomes the only
// selected job.
void SJWSelectRowQuietly(DataBrowserItemID row);
// Makes the row of the job at the 0-based position the selection and posts
// message 107; nothing when flag is 0.
void UpdateBulletRow(SInt16 position, SInt16 flag);
SInt16 WMSJWSelectNum(SInt16 unused = 0);
// The job of list row `row` (1-based); kSJDBNoJob when there is none.
SJDBJobID SJWJobOfRow(DataBrowserItemID row);
// Redraws one cell of a job's row (job 0: of every row).
void SJWUpdateCell(SJDBJobID job, DataBrowserPropertyID property);

// ---- Job commands ----------------------------------------------------------------
void AddNewJob();
void DeleteJob();
void DuplicateJob();
void CheckJob();
void SelectAll();
void SaveTemplate();
void MoveUpJob();
void MoveDownJob();
// Commits a name being edited in the list (see SJWRenameJob); 1.
SInt16 WMSJWAcceptJobEdit();
// The name of a duplicate of a job named `name` (without its suffix), made
// unique with the shared counter; shortened so that it stays unique once
// the material's suffix is added. 0 when no free name could be made.
SInt16 SJWDuplicateName(Str255 name, SInt16* counter);

// ---- Job names ---------------------------------------------------------------------
void WMSJWEditJobTitleDialog2(unsigned long row);
// The new-job name dialog proposing `name`: 1 with the accepted name in it,
// 0 after Cancel (name unchanged).
SInt16 GetFileName(SInt16 unused, Str255 name);
void RemoveDigitsFromName(Str255 name);
// A name typed for a job (shown without the material's suffix), checked as
// the rename dialog and the list's name cells check it. Refused with a
// beep when it is empty, longer than 21 characters or the name of another
// job (letter case aside): `typed` then becomes what the editor offers
// instead (the job's own name, the name cut to 21 characters, a free
// numbered name). A new name gets the current material's suffix and the
// job is renamed (message 174) and its name cell redrawn.
enum SJWNameCheck : SInt16 { kSJWNameUnchanged, kSJWNameRenamed, kSJWNameRefused };
SJWNameCheck SJWRenameJob(SJDBJobID job, Str255 typed);
// The rename field's key filter: a printable key is blocked once the field
// holds more than 20 characters and nothing is selected.
ControlKeyFilterResult editKeyFilter(ControlRef control, SInt16* keyCode, SInt16* charCode,
                                     EventModifiers* modifiers);

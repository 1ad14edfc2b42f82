// SPDX-License-Identifier: GPL-3.0-or-later
// Modal-dialog utilities: an own modal loop that keeps the other windows
// and the worker threads alive (it yields to the cooperative threads on
// every turn, hands update and activate events of other windows to the
// application's callbacks, lets a movable dialog be dragged, beeps at
// clicks outside the dialog, takes events forwarded from the main event
// handler and can be asked from outside to close the dialog), and small
// dialog-item and menu helpers used across the suite. Main thread (the
// loop may be asked to close, or given a pseudo event, from a worker
// thread; both take effect at its next turn).
#pragma once

#include <toolbox/Dialogs.h>
#include <toolbox/MacTypes.h>
#include <toolbox/Menus.h>

// Update and activate callbacks: the event and the parameter given to MDUInit.
using MDUEventProcPtr = void (*)(EventRecord* event, long param);

// The itemHit of a dialog closed on request.
enum : SInt16 { kMDUDialogClosed = -101 };

// Stores the callbacks and the drag area (required). 1.
SInt16 MDUInit(MDUEventProcPtr updateProc, long updateParam, MDUEventProcPtr activateProc, long activateParam,
               const Rect* dragArea);
void MDUTerm();

// The dialog of resource dialogID with a record of these utilities as its
// reference constant, in the floating window group. In front of all windows
// (behind -1) over a floater of the layered list, the floaters and the
// first document window are deactivated until the dialog is disposed of.
// Null when it cannot be made.
DialogRef MDUGetNewDialog(SInt16 dialogID, void* storage, WindowRef behind);
// Runs the dialog until an item is hit (*itemHit) or closing was requested
// (*itemHit kMDUDialogClosed; the dialog is gone then), as it is once the
// program quits without asking (TBQuitWithoutAsking).
void MDUModalDialog(SInt16 movable, DialogRef dialog, ModalFilterUPP filter, DialogItemIndex* itemHit);
// The loop's filter: true when the event is fully handled.
Boolean DialogFilter(DialogRef dialog, EventRecord* event, DialogItemIndex* itemHit);
// Asks the running loop to close the dialog. 1 (0 for no dialog).
SInt16 MDUExitModalDialog(DialogRef dialog);
// Disposes of the dialog, or, while the loop runs on it, asks the loop to.
void MDUDisposeDialog(DialogRef dialog);
long MDUGetDialogRefCon(DialogRef dialog);
void MDUSetDialogRefCon(DialogRef dialog, long reference);
DialogRef MDUGetTopDialog();
// Queues one event for the running loop, taken before any new event. 1
// when stored (a dialog runs), else 0.
SInt16 MDUSetPseudoEvent(const EventRecord* event);
void MDUClearPseudoEvent();
void DragMyModalWindow(WindowRef window, Point start, const Rect* bounds);

// ---- Dialog items -------------------------------------------------------------------

// The new value (1 - value) of a check box item.
SInt16 MDUToggleCheckBox(DialogRef dialog, SInt16 item);
// Gives the control of dialog item id the command id id.
OSStatus SetDialogControlCommandID(DialogRef dialog, UInt32 id);
// Highlights a button item for 5 ticks in the current port. 1 for a control item.
SInt16 MDUFlashButton(DialogRef dialog, SInt16 item);
// Enter and Return: item 1; Escape: item 2; other keys: false, item untouched.
Boolean MDUIsReturnESC(char key, SInt16* item);
// The item's text as a decimal number.
float MDUChangeItem(DialogRef dialog, SInt16 item);
float MDUGetDoubleValueFromTextItem(DialogRef dialog, SInt16 item);
// Titles a button prefix + name + suffix, name shortened in the middle to
// fit the item's width; enable 0 makes it inactive.
void MDUSetSelectButtonName(ConstStr255Param name, SInt16 enable, DialogRef dialog, SInt16 item,
                            ConstStr255Param prefix, ConstStr255Param suffix);
void MDUSetControlButtonName(ConstStr255Param name, SInt16 enable, DialogRef dialog, SInt16 item,
                             ConstStr255Param prefix, ConstStr255Param suffix);
// Moves items first to last by (dh, dv) without drawing.
void MDUOffsetDlgItems(DialogRef dialog, SInt16 first, SInt16 last, SInt16 dh, SInt16 dv);
// The last of items 1 to count - 2 whose text is name (searching down from
// count - 2); 0 when none, or for menus of 2 items or fewer.
SInt16 MDUSameItem(ConstStr255Param name, MenuRef menu);
// Drops trailing zeros of a decimal text, keeping one digit after the point.
void MDUSetEndZero(char* text);

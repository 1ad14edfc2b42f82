// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog Manager: dialogs and alerts from 'DLOG', 'DITL' and 'ALRT'
// resources, their items by number, the modal loop with filter procedures,
// default and cancel items, item lists appended and removed again, and
// standard alerts.
//
// A dialog is a window of kind dialogKind whose items are controls
// (Controls.h), embedded in the window's root control in item order: buttons,
// check boxes and radio buttons are the classic control kinds (check boxes
// and radio buttons ranging from 0 to 2, the mixed value), static and
// edit texts are static-text and edit-text controls, user items are user
// panes whose drawing calls the item's procedure, picture items are user
// panes that draw their picture (the 'PICT' resource of the item, or the
// one SetDialogItem gave) scaled into the item's rectangle, and icon items
// are user panes that draw nothing. Resource-control items ('CNTL') are
// placed at the item's rectangle. An item's handle (GetDialogItem) is its
// control, as a Handle; for a user item it is the item's procedure, for a
// picture item its picture.
//
// 'DITL' layout (big-endian): item count minus one (16 bits), then per item
// 4 reserved bytes, the rectangle (top, left, bottom, right), the type byte,
// a length byte and that many bytes of data (the text of buttons and texts,
// the 16-bit resource ID of control, icon and picture items), padded to an
// even length. 'DLOG': rectangle, procID, visible byte, pad, goAway byte,
// pad, 32-bit reference, 'DITL' ID, title (length-prefixed); a positioning
// word after it is ignored. 'ALRT': rectangle, 'DITL' ID, 16-bit stages
// word. Resources that end inside a field, or item lists whose count
// exceeds their data, are refused like missing ones.
//
// Headless, the modal calls run on the queued events (Events.h, and the test
// driver's idle actions in UITestDriver.h). When nothing could ever end the
// wait (no event, timer or driver action left), ModalDialog gives up as if
// the cancel item (0 when there is none) had been hit, so that a test never
// hangs. Alerts take the driver's waiting answer (TBUITestAnswerAlert)
// without showing themselves; every alert is recorded as a kTBEffectAlert
// effect (its resource ID, or the AlertType for StandardAlert, and its texts
// one per line).
//
// All calls belong to the main thread.
#pragma once

#include <toolbox/Controls.h>
#include <toolbox/Events.h>
#include <toolbox/Windows.h>

struct OpaqueDialogPtr;
using DialogRef = OpaqueDialogPtr*;
using DialogPtr = DialogRef;
using DialogItemIndex = SInt16;
using DialogItemIndexZeroBased = SInt16;
using DialogItemType = SInt16;
using DITLMethod = SInt16;

// Item types ('DITL' type byte); itemDisable marks items that report no hits.
enum : DialogItemType {
  userItem = 0,
  helpItem = 1,
  ctrlItem = 4,
  btnCtrl = 0,
  chkCtrl = 1,
  radCtrl = 2,
  resCtrl = 3,
  statText = 8,
  editText = 16,
  iconItem = 32,
  picItem = 64,
  itemDisable = 128,
  kUserDialogItem = userItem,
  kButtonDialogItem = ctrlItem + btnCtrl,
  kCheckBoxDialogItem = ctrlItem + chkCtrl,
  kRadioButtonDialogItem = ctrlItem + radCtrl,
  kResourceControlDialogItem = ctrlItem + resCtrl,
  kStaticTextDialogItem = statText,
  kEditTextDialogItem = editText,
  kIconDialogItem = iconItem,
  kPictureDialogItem = picItem,
  kItemDisableBit = itemDisable,
};

enum : DialogItemIndex { ok = 1, cancel = 2, kStdOkItemIndex = 1, kStdCancelItemIndex = 2 };

// AppendDITL: overlay keeps the items' rectangles; append right or bottom
// moves them beside or below the dialog's content and grows the window; a
// negative method -n places them relative to the top-left of item n.
enum : DITLMethod { overlayDITL = 0, appendDITLRight = 1, appendDITLBottom = 2 };

using ModalFilterProcPtr = Boolean (*)(DialogRef theDialog, EventRecord* theEvent, DialogItemIndex* itemHit);
using ModalFilterUPP = ModalFilterProcPtr;
using UserItemProcPtr = void (*)(DialogRef theDialog, DialogItemIndex itemNo);
using UserItemUPP = UserItemProcPtr;
inline ModalFilterUPP NewModalFilterUPP(ModalFilterProcPtr p) { return p; }
inline void DisposeModalFilterUPP(ModalFilterUPP) {}
inline UserItemUPP NewUserItemUPP(UserItemProcPtr p) { return p; }
inline void DisposeUserItemUPP(UserItemUPP) {}

// ---- Dialogs -------------------------------------------------------------------

// From 'DLOG' dialogID and its 'DITL' in the current resource chain: the
// window (content rectangle global, as given) is made invisible, gets its
// items, and is shown when the resource says visible. dStorage must be null.
// Null when a resource is missing or malformed or memory is short.
DialogRef GetNewDialog(SInt16 dialogID, void* dStorage, WindowRef behind);
// The same from arguments; the dialog takes over items (a 'DITL' image)
// and disposes of it.
DialogRef NewDialog(void* dStorage, const Rect* boundsRect, ConstStr255Param title, Boolean visible, SInt16 procID,
                    WindowRef behind, Boolean goAwayFlag, long refCon, Handle items);
// Disposes of the window (and its controls) and the dialog.
void DisposeDialog(DialogRef theDialog);
WindowRef GetDialogWindow(DialogRef dialog);
DialogRef GetDialogFromWindow(WindowRef window);  // null for a window that is no dialog's
CGrafPtr GetDialogPort(DialogRef dialog);
// Draws the dialog's items.
void DrawDialog(DialogRef theDialog);

// ---- Items ---------------------------------------------------------------------

DialogItemIndex CountDITL(DialogRef theDialog);
// Items that do not exist give type 0, a null handle and an empty rectangle.
void GetDialogItem(DialogRef theDialog, DialogItemIndex itemNo, DialogItemType* itemType, Handle* item, Rect* box);
// Sets type and rectangle without drawing. The handle: a picture item's
// picture (not the dialog's to dispose of); a control becomes the item's
// control; for a user item any other handle is its procedure; otherwise it
// is kept for GetDialogItem. A user item's pane takes the
// rectangle as its bounds.
void SetDialogItem(DialogRef theDialog, DialogItemIndex itemNo, DialogItemType itemType, Handle item,
                   const Rect* box);
// errItemNotControl for an item without a control (help items, items that
// do not exist).
OSErr GetDialogItemAsControl(DialogRef inDialog, SInt16 inItemNo, ControlRef* outControl);
// The text of a text item's control, the title of another control, or the
// bytes of a plain handle (at most 255).
void GetDialogItemText(Handle item, Str255 text);
// Sets it the same way and draws the control.
void SetDialogItemText(Handle item, ConstStr255Param text);
// Focuses the edit text item and selects from strtSel to endSel (negative
// or past the end: the end).
void SelectDialogItemText(DialogRef theDialog, DialogItemIndex itemNo, SInt16 strtSel, SInt16 endSel);
void HideDialogItem(DialogRef theDialog, DialogItemIndex itemNo);
void ShowDialogItem(DialogRef theDialog, DialogItemIndex itemNo);

// Adds the items of a 'DITL' image (the caller keeps the handle).
void AppendDITL(DialogRef theDialog, Handle theHandle, DITLMethod method);
// Removes (and disposes of) the last numberItems items.
void ShortenDITL(DialogRef theDialog, DialogItemIndex numberItems);
// Called with an item's control just before the Dialog Manager disposes of
// it (items removed with their data, ShortenDITL, DisposeDialog), so that
// an object the caller bound to the control (through its reference value)
// goes with it. Null: none (the default).
using DialogItemDisposeProcPtr = void (*)(DialogRef theDialog, DialogItemIndex itemNo, ControlRef control);
void SetDialogItemDisposeProc(DialogRef theDialog, DialogItemDisposeProcPtr proc);
// Inserts an item after afterItem (0: first). A control handle becomes the
// item's control (embedded in the root); otherwise a control of the type is
// made, a text type taking its text from the handle's bytes.
OSStatus InsertDialogItem(DialogRef theDialog, DialogItemIndex afterItem, DialogItemType itemType, Handle itemHandle,
                          const Rect* box);
// Removes amountToRemove items from itemNo; their controls are disposed of
// when disposeItemData is true, else left in the window for the caller.
OSStatus RemoveDialogItems(DialogRef theDialog, DialogItemIndex itemNo, DialogItemIndex amountToRemove,
                           Boolean disposeItemData);

// Replaces ^0 to ^3 in static texts (null: an empty text). Applies to every
// dialog, at once and to later ones; the texts are drawn again at the next
// drawing of their dialog.
void ParamText(ConstStr255Param param0, ConstStr255Param param1, ConstStr255Param param2, ConstStr255Param param3);

// ---- Default and cancel items -----------------------------------------------------

// The default item starts as item 1 (drawn without a ring); setting it draws
// its ring and makes its control the window's default button (Controls.h).
// 0 clears.
OSErr SetDialogDefaultItem(DialogRef theDialog, DialogItemIndex newItem);
OSErr SetDialogCancelItem(DialogRef theDialog, DialogItemIndex newItem);
DialogItemIndex GetDialogDefaultItem(DialogRef dialog);
DialogItemIndex GetDialogCancelItem(DialogRef dialog);

// ---- Events and the modal loop ---------------------------------------------------------

// True for an update or activate event of a dialog window, a mouse-down in a
// dialog window's content, and key and null events while a dialog is the
// front window.
Boolean IsDialogEvent(const EventRecord* theEvent);
// Handles the event for its dialog: updates erase the update region and
// draw the items, clicks track the control under the mouse (a hit on an
// enabled item reports it; a click in an enabled item without a control
// part reports it too), keys go to the focused edit text (Tab moves the
// focus) and null events give the controls idle time. True when an enabled
// item was hit.
Boolean DialogSelect(const EventRecord* theEvent, DialogRef* theDialog, DialogItemIndex* itemHit);
// Runs the front window's dialog until an enabled item is hit or the filter
// answers true. The filter (StdFilterProc when null) sees every event first.
// The dialog's title bar drags it; clicks in other windows beep. Once the
// program quits without asking (TBQuitWithoutAsking) it ends as if the
// cancel item (0 for none) had been hit.
void ModalDialog(ModalFilterUPP modalFilter, DialogItemIndex* itemHit);
// Return and Enter hit the default item, Escape and Command-period the
// cancel item, each after highlighting its button for 8 ticks, when that
// item's control is visible and active.
Boolean StdFilterProc(DialogRef theDialog, EventRecord* event, DialogItemIndex* itemHit);
OSErr GetStdFilterProc(ModalFilterUPP* theProc);

// ---- Alerts ------------------------------------------------------------------------------

// The alert of 'ALRT' alertID: its item list in an alert box (dBoxProc), the
// first stage's settings of the stages word (low four bits: bit 3 makes item
// 2 the default instead of item 1, bit 2 shows the alert, bits 0 and 1 beep
// that many times). The other of items 1 and 2 is the cancel item. The
// item hit, or -1 when the resource is missing or the stage does not show
// the alert. The icon forms draw a stop, note or caution sign at (20, 10).
DialogItemIndex Alert(SInt16 alertID, ModalFilterUPP modalFilter);
DialogItemIndex StopAlert(SInt16 alertID, ModalFilterUPP modalFilter);
DialogItemIndex NoteAlert(SInt16 alertID, ModalFilterUPP modalFilter);
DialogItemIndex CautionAlert(SInt16 alertID, ModalFilterUPP modalFilter);

using AlertType = SInt16;
enum : AlertType { kAlertStopAlert = 0, kAlertNoteAlert = 1, kAlertCautionAlert = 2, kAlertPlainAlert = 3 };

enum : DialogItemIndex {
  kAlertStdAlertOKButton = 1,
  kAlertStdAlertCancelButton = 2,
  kAlertStdAlertOtherButton = 3,
  kAlertStdAlertHelpButton = 4,
};

// Button texts: null for no button, kAlertDefault...Text for the usual words.
inline ConstStringPtr const kAlertDefaultOKText = reinterpret_cast<ConstStringPtr>(-1);
inline ConstStringPtr const kAlertDefaultCancelText = reinterpret_cast<ConstStringPtr>(-1);
inline ConstStringPtr const kAlertDefaultOtherText = reinterpret_cast<ConstStringPtr>(-1);

struct AlertStdAlertParamRec {
  Boolean movable;
  Boolean helpButton;
  ModalFilterUPP filterProc;
  ConstStringPtr defaultText;
  ConstStringPtr cancelText;
  ConstStringPtr otherText;
  SInt16 defaultButton;
  SInt16 cancelButton;
  UInt16 position;  // accepted; the alert opens centred on the main screen
};

// An alert built from its arguments: the error text (bold) and the
// explanation beside the sign of inAlertType, buttons OK (item 1), Cancel
// (2), Other (3) and Help (4) as the parameters ask (null parameters: OK
// alone, the default). Items 5 and 6 are the two texts. *outItemHit gets
// the button.
OSErr StandardAlert(AlertType inAlertType, ConstStr255Param inError, ConstStr255Param inExplanation,
                    const AlertStdAlertParamRec* inAlertParam, SInt16* outItemHit);

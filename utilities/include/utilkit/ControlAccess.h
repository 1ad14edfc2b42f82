// SPDX-License-Identifier: GPL-3.0-or-later
// Named getters and setters for the tagged data of the standard controls
// (edit and static text, progress bars, push buttons, list boxes, icon
// controls, clocks), and UDialogUtils for dialog items addressed by number.
//
// Every control accessor reads or writes one tag on the control as a whole
// (part 0) and returns 0 for success, paramErr (-50) when the control or a
// required pointer is null, and otherwise the status of the Control
// Manager's tagged-data call (errDataNotSupported for a control that does
// not know the tag). Strings are length-prefixed, at most 255 characters.
// Nothing here keeps state; all calls belong to the main thread.
#pragma once

#include <toolbox/Controls.h>
#include <toolbox/Dialogs.h>
#include <toolbox/Lists.h>
#include <toolbox/Time.h>

// ---- Text ---------------------------------------------------------------------

// Reads at most 255 characters; the length byte gets the size the control
// reports, 255 at most (0 when the read fails).
OSErr GetEditTextText(ControlRef control, Str255 text);
// Writes text's characters; draws the control when that succeeded and
// redraw is true.
OSErr SetEditTextText(ControlRef control, ConstStr255Param text, Boolean redraw);
OSErr GetStaticTextText(ControlRef control, Str255 text);
OSErr SetStaticTextText(ControlRef control, ConstStr255Param text, Boolean redraw);
// The clear text of a password field, as GetEditTextText.
OSErr GetEditTextPasswordText(ControlRef control, Str255 text);
// The laid-out text's height in pixels.
OSErr GetStaticTextTextHeight(ControlRef control, SInt16* height);

// ---- Key filters and selection --------------------------------------------------

// Installs the filter (KeyFilters.h); a null filter is refused with -50.
OSErr SetEditTextKeyFilter(ControlRef control, ControlKeyFilterUPP filter);
OSErr SetListBoxKeyFilter(ControlRef control, ControlKeyFilterUPP filter);
// Sets the selection (character offsets) and draws the control when that
// succeeded.
OSErr SetEditTextSelection(ControlRef control, SInt16 start, SInt16 end);
OSErr GetEditTextSelection(ControlRef control, SInt16* start, SInt16* end);

// ---- Flags and settings -----------------------------------------------------------

// The bar stores whether it is indeterminate: the negation of determinate.
OSErr SetProgressIndicatorState(ControlRef control, Boolean determinate);
// True in *determinate when the bar is not indeterminate.
OSErr GetProgressIndicatorState(ControlRef control, Boolean* determinate);
OSErr SetPushButtonDefaultState(ControlRef control, Boolean isDefault);
OSErr GetPushButtonDefaultState(ControlRef control, Boolean* isDefault);
OSErr GetListBoxListHandle(ControlRef control, ListHandle* list);
OSErr SetIconControlTransform(ControlRef control, SInt16 transform);
OSErr SetIconControlAlignment(ControlRef control, SInt16 alignment);
OSErr SetClockDateTime(ControlRef control, const LongDateRec* date);
OSErr GetClockDateTime(ControlRef control, LongDateRec* date);

// ---- Dialog items -------------------------------------------------------------------

// Static helpers on (dialog, item number); the class has no instances.
class UDialogUtils {
 public:
  UDialogUtils() = delete;

  static Handle GetDialogItemHandle(DialogRef dialog, SInt16 item);
  // Replaces the item's handle, keeping its type and rectangle.
  static void SetDialogItemHandle(DialogRef dialog, SInt16 item, Handle handle);
  static void GetDialogItemRect(DialogRef dialog, SInt16 item, Rect* rect);
  // Replaces the item's rectangle, keeping its type and handle.
  static void SetDialogItemRect(DialogRef dialog, SInt16 item, const Rect* rect);
  // Highlights the item's control (part 1) for 8 ticks; nothing for an item
  // without a control.
  static void FlashDialogItem(DialogRef dialog, SInt16 item);
  // The control's value; 0 for an item without a control.
  static SInt16 GetDialogItemValue(DialogRef dialog, SInt16 item);
  // Nothing for an item without a control.
  static void SetDialogItemValue(DialogRef dialog, SInt16 item, SInt16 value);
  // 1 when the value was 0, else 0; the new value is returned (1 for an item
  // without a control, whose value reads as 0, though nothing is set).
  static SInt16 ToggleCheckBox(DialogRef dialog, SInt16 item);
  // Through the item's control (drawn again) when the dialog's window has a
  // root control (CreateRootControl), else through the classic item handle.
  static void SetDialogItemText(DialogRef dialog, SInt16 item, ConstStr255Param text);
  // Through the classic item handle.
  static void GetDialogItemText(DialogRef dialog, SInt16 item, Str255 text);
  // Activates or deactivates the item's control: the status of finding the
  // control when that fails, else of the (de)activation.
  static OSErr EnableDialogItem(DialogRef dialog, SInt16 item, Boolean enable);
  // Sets the control's font style; the status as for EnableDialogItem.
  static OSErr SetFontStyle(DialogRef dialog, SInt16 item, const ControlFontStyleRec* style);
};

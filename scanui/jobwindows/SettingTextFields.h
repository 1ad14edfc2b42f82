// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's six numeric edit fields: the keyboard focus among
// them, the keys they accept (digits, Backspace, the left and right arrows,
// a leading minus sign, one decimal point in fields 2 to 6), cutting,
// copying and pasting (pasted text must be what could be typed), Tab and
// Shift-Tab skipping the fields a lock check box ties to others, and the
// hand-off of every keystroke and of the final value to the settings
// window's value updater, which refuses a value out of range.
//
// All calls act only on the settings window (gSettingWindow) and belong to
// the main thread.
#pragma once

#include <toolbox/Controls.h>
#include <toolbox/Events.h>

// Tick count of the last accepted keystroke; greater than 0 while an edit
// is pending (the value not yet taken over).
extern SInt32 gSWIdleStart;
// Set while Tab moves the focus: the new field's caret goes to its start.
extern SInt16 gSWhighlight;

// The key handler of the settings window (the window manager's key-down
// handler hands it the keys of that window).
void DoTEKey(EventRecord* event);
// Whether the key is one of a text field's editing commands (Command-X, C,
// V and A) that the settings window's focused field takes: the field is
// typed in, ahead of the menus' key equivalents.
bool SettingFieldTakesEditKey(const EventRecord& event);
// 1 when the character may be typed into the focused field.
SInt16 KeyIsLegal(char c);
// Takes the pending edit of the focused field over, or puts its caret after
// its text (at most after the fifth character). False when the field could
// not take its value: the person was told, and the value stays selected in
// the field for correcting.
bool AcceptSettingText();
void SwitchToNewArea(WindowRef window, ControlRef field);
void TurnOnTextArea(WindowRef window, ControlRef field);
void TurnOffTextArea(WindowRef window, ControlRef field);

// The value flag of one of the six fields (0x4, 0x20, 0x40, 0x200, 0x80,
// 0x100); 0 for any other control.
long SWEditFieldFlag(ControlRef field);

// An edit field's text, at most max characters, zero-terminated (out holds
// max + 1 bytes); answers the text's full length, which may exceed max.
SInt16 WMSWGetControlEditText(ControlRef field, char* out, SInt16 max);
// Sets an edit field's selection and redraws it.
void WMSWSetControlEditSelection(ControlRef field, SInt16 start, SInt16 end);

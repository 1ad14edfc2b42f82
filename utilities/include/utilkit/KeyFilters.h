// SPDX-License-Identifier: GPL-3.0-or-later
// Key filters for the numeric and length-limited edit fields of the settings
// screens (install them with SetEditTextKeyFilter, ControlAccess.h), and the
// text colours of a control.
//
// A filter answers kControlKeyFilterPassKey (1) to hand the key on to the
// field or kControlKeyFilterBlockKey (0) to drop it. It looks only at the
// character code and never changes it; digits are recognised on its low
// byte. Backspace (8) and the arrow keys (28 to 31) always pass. A null
// character-code pointer blocks. Nothing here keeps state.
#pragma once

#include <toolbox/Controls.h>

// Digits, backspace and arrows; every other key is blocked.
ControlKeyFilterResult BasicUnsignedNumericFilter(ControlRef control, SInt16* keyCode, SInt16* charCode,
                                                  EventModifiers* modifiers);
// Also a minus sign when the selection starts at offset 0 (an existing minus
// sign is not looked for).
ControlKeyFilterResult BasicNumericFilter(ControlRef control, SInt16* keyCode, SInt16* charCode,
                                          EventModifiers* modifiers);
// BasicUnsignedNumericFilter, and a decimal point when no other one lies
// outside the selection.
ControlKeyFilterResult BasicUnsignedDecimalNumberFilter(ControlRef control, SInt16* keyCode, SInt16* charCode,
                                                        EventModifiers* modifiers);
// BasicUnsignedDecimalNumberFilter, and a minus sign when the selection
// starts at offset 0.
ControlKeyFilterResult BasicDecimalNumberFilter(ControlRef control, SInt16* keyCode, SInt16* charCode,
                                                EventModifiers* modifiers);
// Any other key passes only when the text, with the selection replaced by
// one character, holds at most min(limit, 255) characters.
ControlKeyFilterResult LimitNumberofCharacters(ControlRef control, SInt16* keyCode, SInt16* charCode,
                                               EventModifiers* modifiers, SInt16 limit);
// LimitNumberofCharacters with the limit 15.
ControlKeyFilterResult LimitTo15Characters(ControlRef control, SInt16* keyCode, SInt16* charCode,
                                           EventModifiers* modifiers);

// 1 when the field's text holds a decimal point outside the current
// selection (the whole text when nothing is selected), else 0.
SInt16 FindUnselectedDecimalPoint(ControlRef control);

// The text colours of the control's edit-text part. With neither pointer
// given nothing is done (noErr). Get copies the colours of the font style
// read (black on black when the read failed) and returns the read's status.
// Set makes the given colours the only ones the style uses: the font, size
// and face return to the control's defaults; it returns the status of
// setting the style.
OSErr UTCGetControlColor(ControlRef control, RGBColor* foreColor, RGBColor* backColor);
OSErr UTCSetControlColor(ControlRef control, const RGBColor* foreColor, const RGBColor* backColor);

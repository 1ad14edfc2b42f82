// SPDX-License-Identifier: GPL-3.0-or-later
// The name dialog of new stored settings, and names made unique within a
// list by an index at their end: a space and a decimal number of 1 to 3
// digits (0 to 999, no leading zeros).
//
// Names are length-prefixed strings of at most 255 characters; every call
// also takes the longest name its caller allows (the settings menus: 31).
#pragma once

#include <toolbox/MacTypes.h>

// The caller's check: mode 1 may rewrite the proposal in place (its result
// is not used); mode 0 is asked about the name the user confirmed, and a
// nonzero answer refuses it.
using T3NUNameCheck = SInt16 (*)(unsigned char* name, long parameter, SInt16 mode);

// Asks for a name in dialog 2100 (1 OK, 2 Cancel, 3 the name, 4 the prompt,
// 5 help), proposing `name` (user-interface string 48 when empty) and
// showing prompt string `promptString` (0: none). A name is accepted with 1
// to maxLength - 1 characters that the check does not refuse; otherwise a
// beep and the dialog stays. 1 with the name copied into `name`; 0 after
// Cancel or when the dialog cannot be made (name unchanged).
SInt16 T3NUGetNameDialog(unsigned char* name, SInt16 maxLength, T3NUNameCheck check, long parameter,
                         SInt16 promptString);

// The number of digits of the name's index (1 to 3), or 0 when it carries
// none: the trailing run of digits must be 1 to 3 digits long, follow a
// space and not be the whole name. *index (may be null) receives the run's
// value, 0 without digits or for a run above 3 digits.
SInt16 T3NUIsIndexedName(const unsigned char* name, SInt16* index);
// Gives a name without an index the index *index (made valid; 1 without a
// pointer), shortening the name to fit maxLength. With an index: bit 0x1 of
// options (and a pointer) keeps and rewrites it, else it is counted up and
// *index follows. 1.
SInt16 T3NUIndexName(unsigned char* name, SInt16 maxLength, SInt16* index, SInt16 options);
// Counts the last three places of the name up by one with carry; a name
// ending in a non-digit gets '1'. The name grows by one character while it
// is shorter than maxLength - 1, else its base loses its last character;
// 999 wraps to 1. 1.
SInt16 T3NUIncrementIndexedName(unsigned char* name, SInt16 maxLength);
// An index outside 0..999 becomes 1. 1.
SInt16 ValidateIndex(SInt16* index);

// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of the framework's string lists addressed by one number: the
// hundreds select the list, the rest the item. Error texts sit in the list
// one above: error e is item (-e) % 100 of list ((-e) / 100) x 100 + 1.
// Results come back in one shared buffer that the next call overwrites.
#pragma once

#include <toolbox/MacTypes.h>

// Entry `index` of string list 10000 in the open resource files, through
// one shared buffer (empty when missing; found 1). For index 0 or less the
// buffer is empty and found 0. With asCString the buffer is turned into
// zero-terminated text in place.
unsigned char* GetUIString(SInt16 index, SInt16 asCString, SInt16* length, SInt16* found);

// Writes list id and item of string number n to the non-null outputs. 1.
SInt16 UISM_GetResID(SInt16 n, SInt16* list, SInt16* item);
// The text of string number n from resFile (0: the framework's own
// resource file); null for n <= 0.
unsigned char* UISM_GetUIString(SInt16 n, SInt16 asCString, SInt16* length, SInt16* found, SInt16 resFile);
// The text of error number e from the framework's own resource file.
unsigned char* UISM_GetErrorString(SInt16 e, SInt16 asCString, SInt16* length, SInt16* found);
// Item `item` of list `list`, looked up in that one file only. An empty
// text with found 0 when the file, the list or the item is missing.
unsigned char* GetUIStringFromRes(SInt16 list, SInt16 item, SInt16 asCString, SInt16* length, SInt16* found,
                                  SInt16 resFile);

// SPDX-License-Identifier: GPL-3.0-or-later
// FSSpecs of one item inside a folder, by a name that may only ever
// name that one item: an empty name or one holding the path separator is
// refused (bdNamErr).
#pragma once

#include <toolbox/Files.h>

OSErr MakeChildSpec(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name, FSSpec* spec);
// The same with the name of user-interface string `index`.
OSErr MakeUIStringChildSpec(SInt16 vRefNum, SInt32 dirID, SInt16 index, FSSpec* spec);
// The contents of the maker's sub-folder named by user-interface string
// `index` (never created): noErr, fnfErr without the maker's folder, or the
// File Manager's code.
OSErr MakerSubFolder(SInt16 index, FSSpec* contents);

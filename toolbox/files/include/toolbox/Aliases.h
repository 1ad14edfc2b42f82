// SPDX-License-Identifier: GPL-3.0-or-later
// Alias Manager: alias files are symbolic links here; alias records name
// an item so that it can be found again.
#pragma once

#include <toolbox/Files.h>

// When theSpec names a symbolic link, replaces it with the FSSpec of
// the link's target (of the last link of a chain when resolveAliasChains is
// set). wasAliased tells whether it was a link, targetIsFolder whether the
// result is a folder. fnfErr for a missing item or a link to nothing; a chain
// of more than 32 links gives fnfErr too.
OSErr ResolveAliasFile(FSSpec* theSpec, Boolean resolveAliasChains, Boolean* targetIsFolder,
                       Boolean* wasAliased);

// ---- Alias records ----------------------------------------------------------
// An alias record holds the item's absolute POSIX path. Stored form, all
// big-endian: user type (4), the record's size in bytes (2), the format
// version (2, now 1), the path's length (2), then the path's bytes (UTF-8).
// The record is opaque; reach it only through these calls. The caller owns
// the handle and disposes of it with DisposeHandle.
struct AliasRecord;
using AliasPtr = AliasRecord*;
using AliasHandle = AliasPtr*;

// A new record of target, whose folder must exist (the item itself need
// not: the errors of FSSpecToPath). fromFile (may be null) is not used: a
// record always holds the full path. memFullErr when no block is left.
OSErr NewAlias(const FSSpec* fromFile, const FSSpec* target, AliasHandle* alias);
// The item the record names. fnfErr (target still filled) when the item is
// missing but its folder exists, dirNFErr when the folder is gone; paramErr
// for a record that is not one of ours or is cut short. The record is never
// updated, so *wasChanged (may be null) is always false.
OSErr ResolveAlias(const FSSpec* fromFile, AliasHandle alias, FSSpec* target, Boolean* wasChanged);

// SPDX-License-Identifier: GPL-3.0-or-later
// Indexed file search: finds the files and folders below a folder that meet
// a catalog-search request by walking the tree item by item, for volumes
// that cannot run a catalog search themselves. The walk goes in batches and
// each call resumes where the last one stopped. Also the look-up of a
// product's folder inside the local application-support folder.
#pragma once

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

// One level of the directory stack: a folder the walk has entered and will
// come back to. The stack is a relocatable handle holding an array of these;
// the caller owns it and disposes of it when the search is over.
struct KVSASearchLevel {
  UInt32 modDate;     // the folder's modification date when the walk entered it
  SInt32 dirID;
  SInt16 nextIndex;   // catalog index of the next item to read in it
};
// The stack is made, and grows, this many levels at a time.
inline constexpr Size kKVSASearchStackLevels = 20;

// Searches directory dirID of volume request->ioVRefNum for the items that
// meet the request, down the whole tree, in the catalog's order, each
// folder's items before the next item of its parent; the start folder itself
// is the first item examined.
//
// The request's catalog position carries the walk between calls:
// ioCatPosition.initialize is 0 on the first call (then the volume's
// signature) and ioCatPosition.priv[0] the depth of the stack. *stackHandle
// may be null on the first call; a stack is then made and stored there.
// ioSearchTime, when not 0, limits a call's time as a Duration (positive
// milliseconds, negative microseconds); every call examines at least one
// item, so a search always moves on.
//
// Returns noErr when the batch ended because ioReqMatchCount items were
// found or time ran out (call again to go on), eofErr when the whole tree has
// been searched, catChangedErr when the volume, or a folder on the stack,
// changed (or went away) since the walk entered it (start again from 0),
// paramErr for a bad request or resume position, memFullErr when the stack
// cannot be made or grown, dirFulErr for a folder holding more items than a
// 16-bit index reaches, and a file-system error otherwise. In every case
// ioMatchPtr[0 .. ioActMatchCount) holds what the call found. After the walk
// has ended (any result but noErr) the position's depth is 0, so only a fresh
// start goes on.
OSErr KVSAIndexedSearch(CSParamPtr request, SInt32 dirID, Handle* stackHandle);

// The FSSpec of folderName (a single name) inside the local domain's
// application-support folder, which is not created. fnfErr when productFolder
// is null, paramErr for a null or empty name, bdNamErr for a name holding ':'.
// Otherwise the file system's error (fnfErr when the application-support
// folder or the named item does not exist), with *productFolder untouched.
OSErr GetProductFolderFromApplicationSupportFolder(FSSpec* productFolder, ConstStr255Param folderName);

// SPDX-License-Identifier: GPL-3.0-or-later
// File and directory utilities over the File Manager: directory walks,
// indexed listing, full paths, copies, folder deletion, Finder-flag setters,
// and the support routines of catalog searches done by walking directories.
//
// Every walk visits a folder's items in the catalog's order (sorted by name
// without regard to case, as PBGetCatInfoSync indexes them).
#pragma once

#include <toolbox/Files.h>

// ---- Directory walks ---------------------------------------------------
// Called once per item with its catalog information (ioNamePtr points at the
// item's name, ioVRefNum and ioFlParID/ioDrParID name its folder). Setting
// *quitFlag ends the walk.
using IterateFilterProcPtr = void (*)(const CInfoPBRec* cpbPtr, Boolean* quitFlag, void* yourDataPtr);

// Walks the folder named by (vRefNum, dirID, name) to maxLevels levels (0:
// all; 1: its own items only), each folder's items before the next item of
// its parent. Each folder is read once when the walk enters it, so items
// added or removed by the callback do not upset the walk; a folder further
// down that cannot be read is passed over. fnfErr when the start is missing,
// dirNFErr when it is not a folder.
OSErr IterateDirectory(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name, UInt16 maxLevels,
                       IterateFilterProcPtr iterateFilter, void* yourDataPtr);
OSErr FSpIterateDirectory(const FSSpec* spec, UInt16 maxLevels, IterateFilterProcPtr iterateFilter,
                          void* yourDataPtr);

// Lists the items of a folder in batches: from catalog index *itemIndex (1
// for the first), up to reqItemCount FSSpecs of files and/or folders
// go to items, *actItemCount says how many, and *itemIndex moves past the
// last item examined. fnfErr when no item was left to return.
OSErr GetDirItems(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name, Boolean getFiles,
                  Boolean getDirectories, FSSpecPtr items, SInt16 reqItemCount, SInt16* actItemCount,
                  SInt16* itemIndex);

// ---- Identifiers and names ---------------------------------------------
// A folder's own directory ID (isDirectory true), or for a file the ID of
// the folder holding it (isDirectory false).
OSErr GetDirectoryID(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name, SInt32* theDirID,
                     Boolean* isDirectory);
// The ID of the folder holding the item.
OSErr GetParentID(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name, SInt32* parID);
// The name of folder dirID (the volume's name for the root).
OSErr GetDirName(SInt16 vRefNum, SInt32 dirID, StringPtr name);
// Where the item named by a name or partial path lies: its volume, folder and
// own name; fnfErr (with the location filled) when it does not exist.
OSErr GetObjectLocation(SInt16 vRefNum, SInt32 dirID, ConstStr255Param pathname,
                        SInt16* realVRefNum, SInt32* realParID, StringPtr realName,
                        Boolean* isDirectory);

// The full path "Root:folder:...:name" (a folder's ends in ':'), without a
// length byte or NUL, in a new handle the caller disposes. fnfErr, with the
// path still made, when the item does not exist.
OSErr FSpGetFullPath(const FSSpec* spec, SInt16* fullPathLength, Handle* fullPath);

// ---- Copying and deleting ----------------------------------------------
// Copies a file into the folder dstSpec (a folder's FSSpec) under
// copyName, or the source's name when copyName is null: contents, type,
// creator, Finder flags and modification date. dupFNErr when the name is
// taken. The copy appears whole or not at all. The buffer may be null. With
// preflight, dskFulErr when the volume lacks the room, before anything is
// written.
OSErr FSpFileCopy(const FSSpec* srcSpec, const FSSpec* dstSpec, ConstStr255Param copyName,
                  void* copyBufferPtr, long copyBufferSize, Boolean preflight);
// Copies a folder and everything in it into the folder dstSpec, under
// copyName or the source's name; dupFNErr when that name is taken. The first
// error ends the copy and is returned. preflight as for FSpFileCopy, for the
// whole tree.
OSErr FSpDirectoryCopy(const FSSpec* srcSpec, const FSSpec* dstSpec, ConstStr255Param copyName,
                       void* copyBufferPtr, long copyBufferSize, Boolean preflight);
// Deletes a folder and everything in it (links are removed, not followed).
// The first error ends it (fBsyErr for a file that is open).
OSErr DeleteDirectory(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name);

// ---- Finder flags ------------------------------------------------------
OSErr FSpSetIsInvisible(const FSSpec* spec);
OSErr FSpSetHasCustomIcon(const FSSpec* spec);

// ---- Catalog search support --------------------------------------------
// What a search request asks, learnt from its criteria.
struct TBCatSearchScope {
  Boolean files;
  Boolean folders;
  Boolean names;
  Str63 upperName;  // the search name in upper case when names take part
};
// Checks a request (result array and count, criteria records, name length
// below 64) and fills scope; paramErr for a bad request.
OSErr TBCatSearchPrepare(const CSParam* pb, TBCatSearchScope* scope);
// True when the catalog information of one item meets the request's
// criteria: names (partial or full, without regard to case), attributes and
// Finder information under their masks, lengths, dates and parent within
// their ranges; fsSBNegate turns the answer round.
Boolean TBCatSearchMatches(const CInfoPBRec* item, const CSParam* pb, const TBCatSearchScope* scope);
// A nonzero 32-bit value that changes when the volume is replaced.
OSErr TBGetVolumeSignature(SInt16 vRefNum, UInt32* signature);

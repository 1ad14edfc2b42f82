// SPDX-License-Identifier: GPL-3.0-or-later
// Resource Manager: typed, numbered blocks of data kept in resource files.
//
// A resource file is an ordinary file in the classic resource-file layout
// (header, data area, resource map; all big-endian). Open files form a
// chain, most recently opened first; look-ups start at the current file and
// go down the chain, the Get1/Count1 forms look only in the current file.
//
// A resource handle is a Memory Manager handle with its resource bit set.
// The manager owns it: release it with ReleaseResource, or make it an
// ordinary handle with DetachResource (or RemoveResource) before disposing
// of it. Closing a file disposes of all its resource handles.
//
// Changes (AddResource, ChangedResource, RemoveResource, SetResInfo) live in
// memory until UpdateResFile or CloseResFile writes the whole file again: to
// a temporary beside it, then renamed over it, so a failed write leaves the
// old file as it was.
//
// Every call sets the result that ResError returns (kept per thread). The
// chain, the current file and the load flag are process-wide; calls are
// serialised, but a caller that changes the current file must not overlap
// with another that relies on it.
#pragma once

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

// Resource attributes (the attribute byte of a reference).
enum : SInt16 {
  resSysHeap = 64,
  resPurgeable = 32,  // the loaded block may be purged; GetResource reloads it
  resLocked = 16,     // the loaded block is locked
  resProtected = 8,   // refuses RemoveResource, SetResInfo and ChangedResource
  resPreload = 4,
  resChanged = 2,     // the data is written at the next update
};

// Resource-map attributes.
enum : SInt16 {
  mapReadOnly = 128,  // the file is never written, whatever its open permission
  mapCompact = 64,
  mapChanged = 32,
};

// Opening. Permissions are the File Manager's (fsCurPerm, fsRdPerm,
// fsWrPerm, fsRdWrPerm, fsRdWrShPerm); any write permission opens the file
// for reading and writing, fsCurPerm falls back to read-only when the file
// cannot be written. The opened file goes to the top of the chain and
// becomes current. Result: the file's reference number, or -1 (ResError:
// fnfErr, permErr, eofErr for an empty file, mapReadErr for a file that is
// not a well-formed resource file, ...).
// A file already open read-only is opened again as a separate path when both
// permissions are read-only; otherwise the open path is returned, made
// current, and ResError is opWrErr.
SInt16 FSpOpenResFile(const FSSpec* spec, SInt8 permission);
SInt16 HOpenResFile(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName, SInt8 permission);
// The map of a file given by reference. Files have one fork here, so the
// fork name is not looked at. The result is also left for ResError.
OSErr FSOpenResourceFile(const FSRef* ref, UInt32 forkNameLength, const UniChar* forkName, SInt8 permissions,
                         SInt16* refNum);
// Creates the file with an empty resource map, with the type and creator
// given (HCreateResFile: those derived from the name's extension). dupFNErr when a non-empty file of that name
// exists; an existing empty file is given an empty map.
void FSpCreateResFile(const FSSpec* spec, OSType creator, OSType fileType, ScriptCode scriptTag);
void HCreateResFile(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName);
// The same by POSIX path (this port).
SInt16 TBOpenResFilePath(const char* path, SInt8 permission);
OSErr TBCreateResFilePath(const char* path);

// Writes a changed file, then disposes of its resource handles and removes
// it from the chain. When the closed file was current, the top of the chain
// becomes current (0 when no file is left).
void CloseResFile(SInt16 refNum);
// Writes the file again when anything in it changed; noErr otherwise.
void UpdateResFile(SInt16 refNum);

// The current file; 0 when no file is open.
SInt16 CurResFile();
// The FSSpec of the file behind an open resource file, as the File Manager
// names it (this port; the classic platform asked the file's control
// block). rfNumErr for a number that names no open file.
OSErr TBGetResFileFSSpec(SInt16 refNum, FSSpec* spec);
// resFNotFound for a number that names no open file. 0 selects the system
// file, which this port does not have: nothing is found until another file
// is made current.
void UseResFile(SInt16 refNum);
OSErr ResError();
// When false, the Get calls return handles whose blocks are not loaded yet
// (empty master pointers); LoadResource loads them. Process-wide.
void SetResLoad(Boolean load);

// ---- Look-ups (null and resNotFound when nothing matches) ---------------
Handle GetResource(ResType theType, SInt16 theID);
Handle Get1Resource(ResType theType, SInt16 theID);
// Names compare without regard to the case of the letters A to Z.
Handle GetNamedResource(ResType theType, ConstStr255Param name);
Handle Get1NamedResource(ResType theType, ConstStr255Param name);
// index runs from 1 over the resources of the type: those of the current
// file first, then those of each file down the chain, in map order.
Handle GetIndResource(ResType theType, SInt16 index);
Handle Get1IndResource(ResType theType, SInt16 index);
SInt16 CountResources(ResType theType);
SInt16 Count1Resources(ResType theType);
// Types count once however many files hold them.
SInt16 CountTypes();
SInt16 Count1Types();
// Sets *theType to 0 (and resNotFound) for an index out of range.
void GetIndType(ResType* theType, SInt16 index);
void Get1IndType(ResType* theType, SInt16 index);
// Smallest ID from 128 up that no resource of the type uses in the current
// file (Unique1ID) or anywhere down the chain (UniqueID).
SInt16 UniqueID(ResType theType);
SInt16 Unique1ID(ResType theType);

// ---- One resource ---------------------------------------------------------
// Reads the data of a resource whose block is not loaded (or was purged).
void LoadResource(Handle theResource);
// Disposes of the handle; the resource stays in its file. A resource whose
// changes are not written yet is kept (resAttrErr).
void ReleaseResource(Handle theResource);
// The handle becomes an ordinary one that the caller owns; the next
// GetResource makes a new handle. A changed resource is kept (resAttrErr).
void DetachResource(Handle theResource);
// -1 (and resNotFound) for a handle that is not a resource.
SInt16 HomeResFile(Handle theResource);
// Any output may be null; a resource without a name gives an empty name.
void GetResInfo(Handle theResource, SInt16* theID, ResType* theType, Str255 name);
// Null name keeps the name; an empty name removes it.
void SetResInfo(Handle theResource, SInt16 theID, ConstStr255Param name);
SInt16 GetResAttrs(Handle theResource);
// Sets the attributes in memory; they are written with the map only when
// the map is written for another reason (ChangedResource, for instance).
void SetResAttrs(Handle theResource, SInt16 attrs);
// Bytes of the resource's data in its file; for data not written yet, the
// bytes of its block.
long GetResourceSizeOnDisk(Handle theResource);
// The larger of the size on disk and the size of the loaded block.
long GetMaxResourceSize(Handle theResource);

// ---- Changing the current file ------------------------------------------
// addResFailed: null handle, a handle that is already a resource, no
// current file, or a file not open for writing. The data is written at the
// next update.
void AddResource(Handle theData, ResType theType, SInt16 theID, ConstStr255Param name);
// Marks the data as changed (resAttrErr for a protected resource, wrPermErr
// for a file not open for writing).
void ChangedResource(Handle theResource);
// Takes the data of a changed resource as it is now, so releasing or
// purging the block loses nothing; the file gets it at the next update.
void WriteResource(Handle theResource);
// Removes the resource from its file; the handle becomes the caller's
// ordinary handle (rmvResFailed when it is not a resource, is protected or
// its file is not open for writing).
void RemoveResource(Handle theResource);

// ---- Strings ----------------------------------------------------------
// The 'STR ' resource of that ID (a length-prefixed string), or null.
StringHandle GetString(SInt16 stringID);
// Item `index` (from 1) of the 'STR#' list of that ID: a 16-bit count and
// that many length-prefixed strings. A missing list, an index out of range
// or a malformed list gives an empty string. The list stays loaded.
void GetIndString(Str255 theString, SInt16 strListID, SInt16 index);

// SPDX-License-Identifier: GPL-3.0-or-later
// Memory Manager: nonrelocatable pointers and relocatable handles.
//
// A Handle is a master pointer (char**) held in a slot table the manager
// owns; slots never move, so **h reaches the block while it is locked. Each
// live handle also has a nonzero 32-bit ID for records that store handles in
// 32-bit fields. Every call validates its handle or pointer: a disposed
// handle or a stale ID is refused with an error, never dereferenced. The last
// error (MemError) is kept per thread. All calls are thread-safe.
//
// The leak checker sees a handle's block only through the program's own
// records, never through the slot table: a handle still live at exit is
// reported as a leak, even one kept in a global. Process-wide state that
// holds handles needs its matching dispose call before exit.
#pragma once

#include <toolbox/MacTypes.h>

// ---- Nonrelocatable blocks --------------------------------------------
Ptr NewPtr(Size byteCount);
Ptr NewPtrClear(Size byteCount);
void DisposePtr(Ptr p);
Size GetPtrSize(Ptr p);  // 0 (and memWZErr) for a pointer not from NewPtr

// ---- Relocatable blocks ---------------------------------------------------
Handle NewHandle(Size byteCount);
Handle NewHandleClear(Size byteCount);
Handle TempNewHandle(Size byteCount, OSErr* resultCode);
void DisposeHandle(Handle h);
Size GetHandleSize(Handle h);
void SetHandleSize(Handle h, Size newSize);  // a locked block must not move: memLockedErr
void EmptyHandle(Handle h);                   // frees the block, keeps the handle (purged state)
void ReallocateHandle(Handle h, Size byteCount);

void HLock(Handle h);
void HUnlock(Handle h);
void HPurge(Handle h);
void HNoPurge(Handle h);
void HSetRBit(Handle h);
void HClrRBit(Handle h);

// Handle state byte: 0x80 locked, 0x40 purgeable, 0x20 resource.
enum : SignedByte { kHandleLockedMask = SignedByte(0x80), kHandlePurgeableMask = 0x40, kHandleIsResourceMask = 0x20 };
SignedByte HGetState(Handle h);
void HSetState(Handle h, SignedByte flags);

OSErr HandToHand(Handle* theHndl);
OSErr PtrToHand(const void* srcPtr, Handle* dstHndl, long size);

// ---- Copies and the zone ------------------------------------------------
void BlockMove(const void* src, void* dst, Size byteCount);
void BlockMoveData(const void* src, void* dst, Size byteCount);
void BlockZero(void* dst, Size byteCount);

OSErr MemError();
Size FreeMem();
Size MaxBlock();
void PurgeMem(Size cbNeeded);  // purges unlocked purgeable blocks until cbNeeded bytes are free

// ---- Validity and IDs (this port) ------------------------------------------
// A nonzero 32-bit ID for a live handle, 0 for null or a dead handle.
UInt32 HandleToID(Handle h);
// The live handle with that ID, or null (and nilHandleErr) for 0 or a stale ID.
Handle IDToHandle(UInt32 id);
// True when h is a live handle of this manager (its block may be purged).
bool IsHandleValid(Handle h);
bool IsPointerValid(Ptr p);

// ---- Pointer tokens (this port) ---------------------------------------------
// A stored-form record keeps an address in a 32-bit field as a token: a
// nonzero number registered for the address until released. A released or
// unknown token looks up as null, never as another address.
UInt32 TBNewPointerToken(void* p);  // 0 for null
void* TBPointerFromToken(UInt32 token);
void TBReleasePointerToken(UInt32 token);

// ---- Test hooks -------------------------------------------------------
// Called with each handle the manager purges, before its block is freed.
using PurgeHookProc = void (*)(Handle h);
void TBSetPurgeHook(PurgeHookProc hook);
// Caps the bytes all live blocks may hold together; 0 removes the cap.
void TBSetMemoryLimit(Size totalBytes);
// Bytes held by live blocks (pointers and handles) right now.
Size TBBytesInUse();

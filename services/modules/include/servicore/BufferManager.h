// SPDX-License-Identifier: GPL-3.0-or-later
// Buffer manager (BUFM): turns the buffer wishes of a module table into
// memory. Entries that name the same buffer type share one buffer; each
// buffer is sized from its share of a budget or from a fixed size; all of
// them are allocated or none (retried at about seven eighths of the size
// while the size stays above 32767 bytes). The manager keeps no global
// state: everything lives in the buffer list an allocation returns, which
// its caller frees with BUFMFreeBuffers.
//
// The budget is the services framework's Info.plist key KVSA_SSEQBlockSize
// in units of 2048 bytes (default 20480, 40 MB). It caps the per-share size
// of the scan sequences' allocations; explicit (exact) requests of the
// windows take the unit they ask for.
//
// Sizes are 64-bit; a buffer whose byte count does not fit one Memory
// Manager block (2 GB - 1) counts as not granted.
#pragma once

#include <servicore/ModuleTable.h>

#include <utilkit/DList.h>

#include <toolbox/MacTypes.h>

// A buffer reference: the handle of one buffer description. Lock it for the
// buffer's address.
using BufferRef = Handle;
// A buffer list (the DList of descriptions); 0 for none.
using BufferListRef = DListID;

enum : SInt16 {
  kBUFMNoListErr = -9100,     // no place for the list, or the list could not be made
  kBUFMEmptyTableErr = -9101, // the table holds no entries
  kBUFMNoDescErr = -9102,
  kBUFMTypeNotFoundErr = -9106,
  kBUFMNoRefErr = -9107,
};

// One buffer description (a cleared handle linked into the list).
struct BUFMBDNode {
  KVsaNode link;
  BufferType type;
  SInt32 share;   // largest share any entry asked for; -1 fixed size only
  Size size;      // fixed size, or after allocation the block's size
  Handle memory;  // null for 'none' and for a failed allocation
  long refCon;    // the caller's value (a BufferLayoutRec of the sequence utilities)
};

// The budget in bytes (KVSA_SSEQBlockSize x 2048, default 41943040).
Size BUFMGetBudget();

// The core allocation. unit: bytes per share, or -1 for the budget's share;
// exact 1 takes the unit as it is, 0 caps it by the budget's share; a
// positive minimum raises the first attempt's size to it. Writes every
// entry's buffer reference (handle ID) and size into the table. The list, or
// 0 when nothing was allocated (then nothing is kept).
BufferListRef BUFMAllocateBuffers(ModuleTableHdl table, long unit, long, long, SInt16 exact, long minimum);
BufferListRef BUFMAllocateBuffers(ModuleTableHdl table, long unit, long, long);
BufferListRef BUFMAllocateBuffers(ModuleTableHdl table, long unit, long, long, SInt16 exact);
BufferListRef BUFMAllocateScanBuffers(ModuleTableHdl table, long unit, long, long);
BufferListRef BUFMAllocateScanBuffers(ModuleTableHdl table, long unit, long minimum);

// Frees every buffer and description and the list. 1, or 0 for a reference
// that is no list. Table entries that named these buffers must not be used
// afterwards.
SInt32 BUFMFreeBuffers(BufferListRef list);

// Lookups by type: 0, or kBUFMTypeNotFoundErr with nothing stored.
SInt16 BUFMGetBufferInfo(BufferListRef list, BufferType type, long* share, long* size, BufferRef* bufferRef,
                         long* refCon);
// Sets share and size from the non-null arguments; with a buffer reference,
// the reference value goes to the description that reference names.
SInt16 BUFMSetBufferInfo(BufferListRef list, BufferType type, const long* share, const long* size,
                         const BufferRef* bufferRef, const long* refCon);
BufferRef BUFMGetBufferHandle(BufferListRef list, BufferType type);
Size BUFMGetBufferSize(BufferListRef list, BufferType type);

// Operations on a buffer reference. A reference that is no live
// description is refused like a null one.
SInt16 BUFMGetBufferRefCon(BufferRef bufferRef, long* refCon);
SInt16 BUFMSetBufferRefCon(BufferRef bufferRef, long refCon);
// Locks the buffer and returns its first byte. status: 1 locked, the memory
// error when locking failed, 0 when the buffer has no memory (then null).
Ptr BUFMLock(BufferRef bufferRef, SInt16* status = nullptr);
void BUFMUnlock(BufferRef bufferRef);
Handle BUFMGetRealHandle(BufferRef bufferRef);
// The description behind a reference, or null when it is none (this port).
BUFMBDNode* BUFMGetDescription(BufferRef bufferRef);

// SPDX-License-Identifier: GPL-3.0-or-later
// A thin layer over the Memory Manager through which the frameworks
// allocate their large working blocks. The policy calls do nothing; the
// blocks are plain relocatable handles and the layer keeps no state.
#pragma once

#include <toolbox/MacTypes.h>

// SMMNewHandle status values.
enum : SInt16 {
  kSMMAllocRefused = 0,         // the Memory Manager refused; the handle is null
  kSMMAllocated = 1,
  kSMMNegativeSizeErr = -7005,  // nothing was attempted
};

// No effect; each returns 1.
SInt32 SmartMemMgrInit(SInt32 budget, SInt32 reserved);
SInt32 SMMSetupLimit(SInt32 a, SInt32 b);
SInt32 SMMSetAllocReserve(SInt32 a, SInt32 b);
SInt32 SmartMemMgrTerm();

// A new relocatable block of `size` bytes, contents not cleared, or null.
// The status, when asked for, is one of the values above; callers treat a
// null handle or any status but kSMMAllocated as failure.
Handle SMMNewHandle(SInt32 size, SInt16* status);
// The same; `kind` is accepted and ignored.
Handle SMMNewHandle(SInt32 size, SInt16 kind, SInt16* status);

// Each acts on a non-null block and returns the Memory Manager's result; for
// a null block it does nothing and returns the result the previous Memory
// Manager call left.
OSErr SMMDisposeHandle(Handle h);
OSErr SMMHLock(Handle h);
OSErr SMMHUnlock(Handle h);

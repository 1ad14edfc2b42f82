// SPDX-License-Identifier: GPL-3.0-or-later
#include <utilkit/SmartMem.h>

#include <toolbox/Memory.h>

// Passes handle requests on to the Memory Manager and turns the outcome into status codes. The
// setup and shutdown calls ignore their arguments and report success; no state is kept here, so
// the handle calls do not depend on them.
SInt32 SmartMemMgrInit(SInt32, SInt32) { return 1; }
SInt32 SMMSetupLimit(SInt32, SInt32) { return 1; }
SInt32 SMMSetAllocReserve(SInt32, SInt32) { return 1; }
SInt32 SmartMemMgrTerm() { return 1; }

Handle SMMNewHandle(SInt32 size, SInt16* status) {
  // A negative size is refused before NewHandle sees it.
  if (size < 0) {
    if (status) *status = kSMMNegativeSizeErr;
    return nullptr;
  }
  Handle h = NewHandle(size);
  if (status) *status = h ? kSMMAllocated : kSMMAllocRefused;
  return h;
}

Handle SMMNewHandle(SInt32 size, SInt16, SInt16* status) { return SMMNewHandle(size, status); }

OSErr SMMDisposeHandle(Handle h) {
  if (h) DisposeHandle(h);
  return MemError();
}

OSErr SMMHLock(Handle h) {
  if (h) HLock(h);
  return MemError();
}

OSErr SMMHUnlock(Handle h) {
  if (h) HUnlock(h);
  return MemError();
}

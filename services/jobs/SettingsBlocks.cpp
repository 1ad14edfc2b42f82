// SPDX-License-Identifier: GPL-3.0-or-later
// Allocating and disposing settings blocks with their external blocks, and
// cloning a settings pair for a scan sequence.
#include <servicore/SettingsBlocks.h>

#include <toolbox/Errors.h>

#include <cstring>

UISB* NewUISBPtr() { return reinterpret_cast<UISB*>(NewPtr(kUISBSize)); }
UISB* NewUISBPtrClear() { return reinterpret_cast<UISB*>(NewPtrClear(kUISBSize)); }
Handle NewUISBHandle() { return NewHandle(kUISBSize); }
Handle NewUISBHandleClear() { return NewHandleClear(kUISBSize); }

void disposeExternalBlocks(UISB* block, UInt32 mask) {
  if (!block) return;
  for (int i = 0; i < kExternalBlockCount && (mask >> i) != 0; ++i) {
    if (!(mask & (1u << i))) continue;
    // A stale or foreign ID resolves to no handle and is left alone.
    if (Handle h = block->blockHandle(i)) DisposeHandle(h);
  }
}

void SJFDeleteExternalBlocks(UISB* block) {
  if (!block) return;
  disposeExternalBlocks(block, kAllBlocksMask);
  for (int i = 0; i < kExternalBlockCount; ++i) block->clearBlock(i);
}

void DisposeUISBPtr(UISB* block, UInt32 mask) {
  if (!block) return;
  disposeExternalBlocks(block, mask);
  DisposePtr(reinterpret_cast<Ptr>(block));
}

void DisposeUISBHandle(Handle block, UInt32 mask) {
  if (!block || !IsHandleValid(block)) return;
  if (*block && GetHandleSize(block) >= kUISBSize) {
    HLock(block);
    disposeExternalBlocks(reinterpret_cast<UISB*>(*block), mask);
  }
  DisposeHandle(block);
}

OSErr CloneSettingBlocks(const UISB* uisb, UISB** uisbCopy, const UIPB* uipb, UIPB** uipbCopy) {
  OSErr err = noErr;
  UISB* settings = nullptr;
  UIPB* parameters = nullptr;
  if (uisb) {
    settings = NewUISBPtrClear();
    if (!settings)
      err = memFullErr;
    else if (CopyUISB2UISB(uisb, settings, kWholeRecord, kBlocksButThumbnailMask) != noErr)
      err = memFullErr;
  }
  if (err == noErr && uipb) {
    parameters = reinterpret_cast<UIPB*>(NewPtrClear(kUIPBSize));
    if (parameters)
      std::memcpy(parameters->bytes, uipb->bytes, kUIPBSize);
    else
      err = memFullErr;
  }
  if (err != noErr) {
    DisposeSettingBlocks(settings, nullptr);
    settings = nullptr;
  }
  if (uisbCopy) *uisbCopy = settings;
  if (uipbCopy) *uipbCopy = parameters;
  return err;
}

void DisposeSettingBlocks(UISB* uisb, UIPB* uipb) {
  // Block 4 of a clone is the source's thumbnail; the mask leaves it alone.
  DisposeUISBPtr(uisb, kBlocksButThumbnailMask);
  if (uipb) DisposePtr(reinterpret_cast<Ptr>(uipb));
}

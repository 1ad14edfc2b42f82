// SPDX-License-Identifier: GPL-3.0-or-later
// Smart scratch storage: memory stores of image rows and the clean-up of
// old scratch files.
#include <servicore/BaseGlobals.h>
#include <servicore/FolderUtils.h>
#include <servicore/SequencePacket.h>
#include <servicore/SmartSave.h>

#include <pixelmill/ExtractBits.h>
#include <toolbox/Memory.h>

#include <limits>
#include <new>

namespace {

// Keeps image rows in memory behind the SaveBase interface and deletes leftover scratch files. The
// factories build a SaveMem whose pixels live in one image buffer; write and read copy rectangles
// into and out of it. A store has to pass init before rows are copied, and ends in
// SSM_DisposeSmartSave. newImageBuf and disposImageBuf do the allocating and freeing beneath it,
// and 1 means success throughout.
constexpr long kMaxSide = std::numeric_limits<SInt32>::max();

bool PlanarRGB(SInt16 depth, SInt16 format) { return depth == 24 && format == kIBFormatRGB; }

}  // namespace

SInt16 SaveBase::init(SInt16, SInt16, long, long, long) { return 1; }
SInt16 SaveBase::init(SInt16, SInt16, long, long, long, FSSpec*) { return 1; }
SInt16 SaveBase::term() { return 1; }
SInt16 SaveBase::write(IMAGEBUF*, LONGRECT*, LONGRECT*) { return 1; }
SInt16 SaveBase::read(IMAGEBUF*, LONGRECT*, LONGRECT*) { return 1; }

// Without any parameter block the folder stays as the caller set it, so callers clear it first to
// detect that.
void SaveBase::getScratchFolder(const UIPB* uipb, FSSpec* folder) {
  if (!folder) return;
  if (!uipb) uipb = BaseGetUIPB();
  if (uipb) *folder = uipb->fsspec(uipb::kScratchFolder);
}

SInt16 SaveBase::deleteScratchFiles() {
  FSSpec folder{};
  getScratchFolder(nullptr, &folder);
  if (folder.parID == 0 || folder.name[0] == 0) return 0;
  if (SJFMMakeDirFSSp(&folder) != noErr) return 0;
  SInt16 index = 1;
  for (;;) {
    // The search writes its find into the spec, so each turn starts from a fresh copy of the
    // folder.
    FSSpec file = folder;
    if (SJFMFindFile(&file, &index, kScratchFileCreator, kScratchFileType) != noErr) break;
    // The entries after a deleted file move up by one.
    if (FSpDelete(&file) == noErr) --index;
  }
  return 1;
}

SaveMem::~SaveMem() { disposImageBuf(&fImage); }

SInt16 SaveMem::init(SInt16 depth, SInt16 format, long width, long height, long) {
  return newImageBuf(&fImage, depth, format, kRowBytesRequest4, width, height);
}

SInt16 SaveMem::term() {
  disposImageBuf(&fImage);
  return 1;
}

SInt16 SaveMem::write(IMAGEBUF* buffer, LONGRECT* bufferRect, LONGRECT* storeRect) {
  return SInt16(IPExtractBits(buffer, &fImage, bufferRect, storeRect));
}

SInt16 SaveMem::read(IMAGEBUF* buffer, LONGRECT* bufferRect, LONGRECT* storeRect) {
  return SInt16(IPExtractBits(&fImage, buffer, storeRect, bufferRect));
}

SaveBase* NewSaveMem(SInt16 depth, SInt16 format, long width, long height, long extra) {
  auto* store = new (std::nothrow) SaveMem;
  if (!store) return nullptr;
  // Success is exactly 1, since failure may be 0 or an error code; a plain truth test would accept
  // the latter.
  if (store->init(depth, format, width, height, extra) != 1) {
    delete store;
    return nullptr;
  }
  return store;
}

SaveBase* NewSaveAuto(SInt16 depth, SInt16 format, long width, long height, long extra) {
  return NewSaveMem(depth, format, width, height, extra);
}

// Any kind other than 1 goes through NewSaveAuto, which also ends in a memory store.
SaveBase* SSM_NewSmartSave(SInt16 kind, SInt16 depth, SInt16 format, long width, long height, long extra) {
  return kind == 1 ? NewSaveMem(depth, format, width, height, extra)
                   : NewSaveAuto(depth, format, width, height, extra);
}

void SSM_DisposeSmartSave(SaveBase** store) {
  if (!store || !*store) return;
  (*store)->term();
  // The destructor disposes the image again after term, which is harmless because disposImageBuf
  // nulls each plane it frees.
  delete *store;
  *store = nullptr;
}

// Clears the record without freeing, so planes it still holds must be disposed beforehand.
SInt16 newImageBuf(IMAGEBUF* buffer, SInt16 depth, SInt16 format, long rowBytes, long width, long height) {
  if (!buffer) return 0;
  *buffer = IMAGEBUF{};
  if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide || rowBytes > kMaxSide ||
      rowBytes < std::numeric_limits<SInt32>::min())
    return kSSEQOutOfMemory;
  buffer->depth = depth;
  buffer->format = format;
  buffer->rowBytes = SInt32(rowBytes);
  buffer->width = SInt32(width);
  buffer->height = SInt32(height);
  // A negative rowBytes is a request that has to be turned into a real row size here.
  if (buffer->rowBytes < 0 && SetImageBufRowBytes(buffer, buffer->width, buffer->height) != 1)
    return kSSEQOutOfMemory;
  const Size rb = buffer->rowBytes;
  // Both factors fit 32 bits, so the 64-bit product cannot overflow; a zero height is refused
  // here.
  if (rb <= 0 || rb * Size(buffer->height) <= 0) return kSSEQOutOfMemory;
  const Size planeBytes = rb * Size(buffer->height);
  // With rowBytes 100 and height 10, 24-bit RGB gets three blocks of 1000 bytes, anything else
  // one.
  const int planes = PlanarRGB(depth, format) ? 3 : 1;
  for (int i = 0; i < planes; ++i) {
    buffer->planes[i] = NewPtr(planeBytes);
    if (!buffer->planes[i]) {
      disposImageBuf(buffer);
      return kSSEQOutOfMemory;
    }
  }
  return 1;
}

void disposImageBuf(IMAGEBUF* buffer) {
  if (!buffer) return;
  for (Ptr& plane : buffer->planes) {
    if (plane) DisposePtr(plane);
    plane = nullptr;
  }
}

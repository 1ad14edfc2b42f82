// SPDX-License-Identifier: GPL-3.0-or-later
// The preview buffers: one list from table 139 ('r8  ', 'r8r ', 'r8lb' and
// 'r8lh' three bytes a pixel, 'd2  ' four), registered as the preview
// scenario's buffer reference and as the buffers the preview files save
// from.
#include <glimmerset/PreviewBuffer.h>

#include <servicore/BaseGlobals.h>
#include <servicore/PreviewBuffers.h>
#include <servicore/ScanSequence.h>
#include <servicore/SequencePacket.h>
#include <servicore/SequenceUtils.h>
#include <servicore/UIPB.h>

#include <toolbox/Memory.h>
#include <toolbox/Time.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr SInt16 kPreviewBuffersTable = 139;
constexpr SInt64 kSmallestPreview = 16;

// Every buffer of the list, laid out alike: bytes a pixel and pixel format.
struct PreviewBufferKind {
  BufferType type;
  SInt16 bytes, format;
};
// Allocation checks, layouts and locks all take their pixel sizes or formats from these rows, so
// they have to agree with the buffers in the table.
constexpr PreviewBufferKind kPreviewBufferKinds[] = {{kPreviewImageBuffer, 3, kIBFormatcrgb},
                                                     {kPreviewRestoredBuffer, 3, kIBFormatcrgb},
                                                     {kPreviewLabBuffer, 3, kIBFormatLAB},
                                                     {kPreviewLchBuffer, 3, kIBFormatLCH},
                                                     {kPreviewDisplayBuffer, 4, kIBFormat0rgb}};

const PreviewBufferKind* KindOf(BufferType type) {
  for (const PreviewBufferKind& kind : kPreviewBufferKinds)
    if (kind.type == type) return &kind;
  return nullptr;
}

// These four are set together after a full allocation and cleared together on release; a null
// gList means there are no buffers.
BufferListRef gList = nullptr;
ModuleTableHdl gTable = nullptr;  // keeps the buffers' layout records
ScenarioHandle gScenario = nullptr;
Handle gImageBuf = nullptr;  // the image buffer's IMAGEBUF, for the preview files

// The manager's reference value is the address of the buffer's layout record, so the pointer must
// not be kept past the release of gTable.
BufferLayoutRec* LayoutOf(BufferType type) {
  long refCon = 0;
  if (!gList || BUFMGetBufferInfo(gList, type, nullptr, nullptr, nullptr, &refCon) != 0) return nullptr;
  return reinterpret_cast<BufferLayoutRec*>(refCon);
}

// What the preview files ask of the buffer manager, answered from this list.
OSErr BufferInfo(std::uintptr_t owner, BufferType type, std::uintptr_t* refCon, Size* size, Handle* data,
                 Handle* imageBuf) {
  // The owner is the list's address as stored in the scenario's bufferRef; a query about another
  // list is refused.
  if (!gList || owner != reinterpret_cast<std::uintptr_t>(gList)) return kBUFMNoBufferErr;
  long share = 0, bytes = 0, ref = 0;
  BufferRef buffer = nullptr;
  if (BUFMGetBufferInfo(gList, type, &share, &bytes, &buffer, &ref) != 0) return kBUFMNoBufferErr;
  if (refCon) *refCon = std::uintptr_t(ref);
  if (size) *size = bytes;
  if (data) *data = buffer;
  // Only the image buffer has an IMAGEBUF to hand out; the others answer null here.
  if (imageBuf) *imageBuf = type == kPreviewImageBuffer ? gImageBuf : nullptr;
  return noErr;
}

void RegisterScenario(ScenarioHandle scenario) {
  // The call takes the address of a handle, so clearing the registration passes the address of a
  // null handle.
  ScenarioHandle h = scenario;
  BaseModule_UpdateGlobals(&h, nullptr, 0, 0, nullptr);
}

}  // namespace

SInt16 PRVMAllocatePreviewBuffers(SInt64 pixels) {
  // The old buffers go first, so a failed allocation leaves none rather than the previous set.
  PRVMFreePreviewBuffers();
  pixels = std::max(pixels, kSmallestPreview);
  // The widest buffer takes four bytes a pixel, and its size has to stay within 31 bits: at most
  // 536870911 pixels.
  if (pixels > 0x7FFFFFFF / 4) return memFullErr;
  ModuleTableHdl table = SSEQ::getSequence(kPreviewBuffersTable);
  if (!table) return kSSEQNoTableErr;
  BufferListRef list = BUFMAllocateBuffers(table, long(pixels), 0, 0, 1);
  // The list counts as whole only when each buffer is large enough: 1000 pixels need 3000 bytes in
  // the three-byte buffers and 4000 in the display buffer. A null list skips the size calls.
  bool whole = list != nullptr;
  for (const PreviewBufferKind& kind : kPreviewBufferKinds)
    whole = whole && BUFMGetBufferSize(list, kind.type) >= Size(pixels) * kind.bytes;
  Handle imageBuf = whole ? NewHandleClear(sizeof(IMAGEBUF)) : nullptr;
  auto scenario = reinterpret_cast<ScenarioHandle>(imageBuf ? NewHandleClear(sizeof(ScenarioInfo)) : nullptr);
  // Each allocation above is tried only if the one before it worked, so a null scenario stands for
  // a failure in any of them. The globals are still unset here, so the clean-up works on the
  // locals.
  if (!scenario || SQUTILSetUpBuffers(table, 8) != 0) {
    if (scenario) DisposeHandle(reinterpret_cast<Handle>(scenario));
    if (imageBuf) DisposeHandle(imageBuf);
    SQUTILUnsetUpBuffers(table);
    if (list) BUFMFreeBuffers(list);
    SSEQ::disposeSequence(table);
    return memFullErr;
  }
  gList = list;
  gTable = table;
  gImageBuf = imageBuf;
  gScenario = scenario;
  (*scenario)->bufferRef = reinterpret_cast<std::uintptr_t>(list);
  (*scenario)->bufferType = kPreviewImageBuffer;
  RegisterScenario(scenario);
  // Starts from the hooks in force and replaces one entry, so the others stay as they were
  // installed.
  PreviewBufferHooks hooks = PreviewBuffers();
  hooks.BUFMGetBufferInfo = BufferInfo;
  SetPreviewBufferHooks(&hooks);
  return 1;
}

void PRVMFreePreviewBuffers() {
  if (!gList) return;
  // Must come before the handles are disposed, or the base globals would keep a dead scenario. One
  // registered by someone else since then is left alone.
  if (BaseGetHPreviewScenario() == gScenario) RegisterScenario(nullptr);
  PreviewBufferHooks hooks = PreviewBuffers();
  // The same care for the hook: it is removed only while it is still this file's function.
  if (hooks.BUFMGetBufferInfo == BufferInfo) {
    hooks.BUFMGetBufferInfo = nullptr;
    SetPreviewBufferHooks(&hooks);
  }
  // The table is needed to undo the buffer set-up, so it is disposed of only after that and after
  // the list.
  SQUTILUnsetUpBuffers(gTable);
  BUFMFreeBuffers(gList);
  SSEQ::disposeSequence(gTable);
  DisposeHandle(reinterpret_cast<Handle>(gScenario));
  DisposeHandle(gImageBuf);
  gList = nullptr;
  gTable = nullptr;
  gScenario = nullptr;
  gImageBuf = nullptr;
}

BufferListRef PRVMGetPreviewBuffers() { return gList; }

Size PRVMGetChunkSize() {
  long share = 0, size = 0;
  // A share of 0 or less is refused, as it would divide by zero or give a negative chunk. A size
  // of 30000 with a share of 100 gives 300.
  if (!gList || BUFMGetBufferInfo(gList, kPreviewImageBuffer, &share, &size, nullptr, nullptr) != 0 || share <= 0)
    return 0;
  return size / share;
}

// On 1 the buffer stays locked and the caller has to unlock it with the same type; on 0 nothing is
// left locked. A zero stamp marks a buffer that has no layout yet.
SInt16 PRVMLockPreviewBuffer(BufferType type, IMAGEBUF* image) {
  const BufferLayoutRec* layout = LayoutOf(type);
  const PreviewBufferKind* kind = KindOf(type);
  if (!image || !layout || !kind || layout->stamp == 0 || layout->width <= 0 || layout->height <= 0) return 0;
  // A layout larger than the buffer (a sequence that laid out more than it
  // holds) is refused rather than read past the buffer's end.
  const SInt64 rowBytes = layout->rowBytes, minimum = SInt64(layout->width) * kind->bytes;
  if (rowBytes < minimum || rowBytes * layout->height > BUFMGetBufferSize(gList, type)) return 0;
  BufferRef buffer = BUFMGetBufferHandle(gList, type);
  Ptr base = buffer ? BUFMLock(buffer) : nullptr;
  if (!base) return 0;
  *image = IMAGEBUF{};
  // The depth is 24 for the four-byte display buffer too; its format and row size tell it apart.
  image->depth = 24;
  image->format = kind->format;
  image->width = layout->width;
  image->height = layout->height;
  image->rowBytes = layout->rowBytes;
  image->planes[0] = base;
  return 1;
}

void PRVMUnlockPreviewBuffer(BufferType type) {
  if (BufferRef buffer = gList ? BUFMGetBufferHandle(gList, type) : nullptr) BUFMUnlock(buffer);
}

SInt32 PRVMImageRowBytes() {
  const BufferLayoutRec* layout = gList ? LayoutOf(kPreviewImageBuffer) : nullptr;
  return layout ? layout->rowBytes : 0;
}

void PRVMBlankPreviewImage(SInt16 material) {
  IMAGEBUF image{};
  if (!PRVMLockPreviewBuffer(kPreviewImageBuffer, &image)) return;
  // Fills whole rows, padding included: zeros for negative material, 0xFF for the rest.
  std::memset(image.planes[0], material == kMaterialNegative ? 0 : 0xFF, std::size_t(image.rowBytes) * image.height);
  PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
}

SInt16 PRVMSetPreviewLayout(SInt32 width, SInt32 height, SInt16 resolution, SInt32 imageRowBytes) {
  if (!gList || width <= 0 || height <= 0 || (imageRowBytes != 0 && imageRowBytes < SInt64(width) * 3)) return 0;
  // The high bit keeps the stamp from being 0 even at tick 0, because the lock takes a zero stamp
  // for a missing layout.
  const UInt32 stamp = TickCount() | 0x80000000u;
  const BufferLayoutRec* before = LayoutOf(kPreviewImageBuffer);
  // The pointer leads to the live record, which the loop below overwrites, so the old numbers are
  // copied out first.
  const SInt32 oldWidth = before ? before->width : 0, oldHeight = before ? before->height : 0,
               oldRowBytes = before ? before->rowBytes : 0;
  for (const PreviewBufferKind& kind : kPreviewBufferKinds) {
    BufferLayoutRec* layout = LayoutOf(kind.type);
    if (!layout) return 0;
    // The three-byte images share the image buffer's rows.
    const SInt64 threeBytes = imageRowBytes ? imageRowBytes : (SInt64(width) * 3 + 3) / 4 * 4;
    // With no row size given, three-byte rows are padded to a multiple of 4: a width of 101 needs
    // 303 bytes and gets 304. The display buffer needs no padding, and its rows are 404 bytes.
    const SInt64 rowBytes = kind.bytes == 4 ? SInt64(width) * 4 : threeBytes;
    if (rowBytes * height > BUFMGetBufferSize(gList, kind.type)) return 0;
    layout->bitsPerPixel = 24;
    layout->pixelFormat = kind.format;
    layout->width = width;
    layout->height = height;
    layout->rowBytes = SInt32(rowBytes);
    layout->resolution = resolution;
    layout->stamp = stamp;
  }
  // This record is what BufferInfo hands to the preview files. Its planes stay null, as the pixel
  // data is answered there as a separate handle.
  auto* image = reinterpret_cast<IMAGEBUF*>(*gImageBuf);
  *image = IMAGEBUF{};
  image->depth = 24;
  image->format = kIBFormatcrgb;
  image->width = width;
  image->height = height;
  image->rowBytes = LayoutOf(kPreviewImageBuffer)->rowBytes;
  // Bytes laid out for other rows are no image at these: the buffer starts
  // blank (a run about to fill it writes over the blank).
  if (width != oldWidth || height != oldHeight || image->rowBytes != oldRowBytes) {
    // Without a parameter block the material is taken as reflective, which blanks to 0xFF.
    const UIPB* prefs = BaseGetUIPB();
    PRVMBlankPreviewImage(prefs ? prefs->s16(uipb::kMaterial) : SInt16(kMaterialReflective));
  }
  return 1;
}

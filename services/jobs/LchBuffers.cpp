// SPDX-License-Identifier: GPL-3.0-or-later
// The Lab/LCH conversion-table cache.
#include <servicore/LchBuffers.h>

#include "ChildSpec.h"

#include <servicore/FolderUtils.h>

#include <pixelmill/LabLch.h>
#include <toolbox/Endian.h>
#include <toolbox/Files.h>
#include <toolbox/Memory.h>
#include <utilkit/DList.h>
#include <utilkit/SmartMem.h>

#include <cstring>

namespace {

// Caches conversion tables between Lab and LCH, one for each pair of direction and depth. A
// request goes through GetBuffer, which searches the node list and, on a miss, has GetNewBuffer
// allocate a table, compute it or read it from a file, and append it. T3_LCH2LABInit must come
// first, as requests fail without the list. Callers share the cached handles and must not dispose
// of them; T3_LCH2LABTerm frees them all.
struct ConvBufferNode {
  // Must stay the first member, because list nodes and table nodes are cast to each other.
  KVsaNode node;
  SInt32 mode;
  Handle table;
  UInt32 size;
  UInt16 depth;
};
using ConvBufferHandle = ConvBufferNode**;

DListID gConvBufferNodeList = nullptr;

// Tables above this depth in the Lab-to-LCH direction come from the file.
constexpr UInt16 kLargestBuiltDepth = 15;

ConvBufferNode& ConvNodeOf(KVsaNode** node) { return **reinterpret_cast<ConvBufferHandle>(node); }

// The table goes first, since the node holds the cache's reference to it. It came from
// SMMNewHandle and so goes back through SMMDisposeHandle, while the node is a plain handle.
SInt16 disposeNode(KVsaNode** node, long) {
  if (!node) return 0;
  if (Handle table = ConvNodeOf(node).table) SMMDisposeHandle(table);
  DisposeHandle(Handle(node));
  return 0;
}

// The key is the address of a ConvBufferNode with only mode and depth filled in. A nonzero answer
// stops the walk at this node. Size is not compared, because mode and depth determine it.
SInt16 findNode(KVsaNode** node, long key) {
  const auto* k = reinterpret_cast<const ConvBufferNode*>(key);
  if (!node || !k) return 0;
  const ConvBufferNode& n = ConvNodeOf(node);
  return SInt16(n.table && n.mode == k->mode && n.depth == k->depth);
}

UInt32 SizeFor(UInt16 depth, ConvMode mode) {
  return UInt32(mode == kConvLab2LCH ? LCH_GetLab2LCHBufferSize(SInt16(depth)) : LCH_GetLCH2LabBufferSize(SInt16(depth)));
}

bool Fill(UInt16 depth, UInt32 size, char* table, ConvMode mode) {
  if (mode == kConvLCH2Lab) return LCH_PrepareLCH2LabBuffer(SInt16(depth), size, table) != 0;
  // In the Lab-to-LCH direction depth 15 is still computed, while depth 16 is read from the file.
  if (depth <= kLargestBuiltDepth) return LCH_PrepareLab2LCHBuffer(SInt16(depth), size, table) != 0;
  return readLab2LchFile(depth, size, table) == 1;
}

Handle GetNewBuffer(UInt16 depth, UInt32 size, ConvMode mode) {
  // A size of 0 would pass the comparison if SizeFor also gave 0, so it is refused separately. The
  // mode is tested because SizeFor treats any mode but kConvLab2LCH as the other direction.
  if ((mode != kConvLab2LCH && mode != kConvLCH2Lab) || size == 0 || size != SizeFor(depth, mode)) return nullptr;
  auto entry = reinterpret_cast<ConvBufferHandle>(NewHandleClear(sizeof(ConvBufferNode)));
  if (!entry) return nullptr;
  SInt16 status = 0;
  Handle table = SMMNewHandle(SInt32(size), &status);
  // A handle with any other status is not accepted, but it still has to be disposed.
  if (!table || status != kSMMAllocated) {
    if (table) SMMDisposeHandle(table);
    DisposeHandle(Handle(entry));
    return nullptr;
  }
  // The table is filled through a raw pointer, so the block must stay in place until Fill returns.
  SMMHLock(table);
  const bool filled = Fill(depth, size, *table, mode);
  SMMHUnlock(table);
  (*entry)->mode = mode;
  (*entry)->table = table;
  (*entry)->size = size;
  (*entry)->depth = depth;
  // A table joins the list only once it is filled. If filling or linking fails, both blocks are
  // freed, so a later request tries again instead of finding a broken table.
  if (!filled || !DLAddNode(gConvBufferNodeList, reinterpret_cast<KVsaNode**>(entry), DLGetLast(gConvBufferNodeList),
                            kDLInsertAfter)) {
    SMMDisposeHandle(table);
    DisposeHandle(Handle(entry));
    return nullptr;
  }
  return table;
}

}  // namespace

SInt16 T3_LCH2LABInit(long*) {
  // A second call keeps the existing list and its tables.
  if (!gConvBufferNodeList) gConvBufferNodeList = NewDList();
  return SInt16(gConvBufferNodeList != nullptr);
}

SInt32 T3_LCH2LABTerm() {
  if (!gConvBufferNodeList) return 0;
  const SInt32 result = DisposeDList(gConvBufferNodeList, disposeNode, 0);
  // Resetting to null makes later requests fail cleanly and lets T3_LCH2LABInit start afresh.
  // Handles given out earlier are no longer valid.
  gConvBufferNodeList = nullptr;
  return result;
}

UInt32 T3_LCH2LAB_GetLab2LCHBufferSize(UInt16 depth) { return SizeFor(depth, kConvLab2LCH); }
UInt32 T3_LCH2LAB_GetLCH2LabBufferSize(UInt16 depth) { return SizeFor(depth, kConvLCH2Lab); }

SInt16 T3_LCH2LAB_GetLab2LCHBuffer(UInt16 depth, UInt32 size, char*** out) {
  return GetBuffer(depth, size, out, kConvLab2LCH);
}
SInt16 T3_LCH2LAB_GetLCH2LabBuffer(UInt16 depth, UInt32 size, char*** out) {
  return GetBuffer(depth, size, out, kConvLCH2Lab);
}

SInt16 GetBuffer(UInt16 depth, UInt32 size, char*** out, ConvMode mode) {
  // Every failure, whatever its cause, is reported as memFullErr; success is 1 and not noErr.
  if (!out) return memFullErr;
  *out = nullptr;
  if (!gConvBufferNodeList) return memFullErr;
  // The size is checked on a hit too: a caller asking with the wrong size
  // would read past the table.
  if (size != SizeFor(depth, mode)) return memFullErr;
  ConvBufferNode key{};
  key.mode = mode;
  key.depth = depth;
  KVsaNode** found = nullptr;
  Handle table = nullptr;
  if (DLGetCount(gConvBufferNodeList) > 0 && DLDoAllNodes(gConvBufferNodeList, findNode, long(&key), &found) == 0 && found)
    table = ConvNodeOf(found).table;
  else
    table = GetNewBuffer(depth, size, mode);
  *out = reinterpret_cast<char**>(table);
  return table ? 1 : memFullErr;
}

SInt16 readLab2LchFile(UInt16, UInt32 size, char* dst) {
  if (!dst) return 0;
  FSSpec folder, file;
  if (MakerSubFolder(kUIStrSettingsFolder, &folder) != noErr) return 0;
  // A Pascal string: the leading 0x0d is the length, 13 characters.
  static const unsigned char kName[] = "\x0dLCH Resources";
  if (FSMakeFSSpec(folder.vRefNum, folder.parID, kName, &file) != noErr) return 0;
  SInt16 ref = 0;
  if (FSpOpenDF(&file, fsRdPerm, &ref) != noErr) return 0;
  long count = long(size);
  const OSErr err = FSRead(ref, &count, dst);
  // Closed before the result is examined, so the file does not stay open when the read fails.
  FSClose(ref);
  // A short file counts as a failure, though dst may already be partly overwritten; GetNewBuffer
  // then discards the table.
  if (err != noErr || count != long(size)) return 0;
  // The file holds big-endian words; the tables are used in host order.
  for (UInt32 i = 0; i + 1 < size; i += 2) {
    const UInt16 word = be::Get16(reinterpret_cast<const UInt8*>(dst) + i);
    std::memcpy(dst + i, &word, 2);
  }
  return 1;
}

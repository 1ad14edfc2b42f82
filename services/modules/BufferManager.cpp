// SPDX-License-Identifier: GPL-3.0-or-later
// Buffer manager: buffer lists built from module tables, all-or-nothing
// allocation within the budget, lookups and locking of buffer references.
#include <servicore/BufferManager.h>
#include <servicore/SequencePacket.h>
#include <servicore/SequenceUtils.h>

#include "SizeMath.h"
#include "TableAccess.h"

#include <utilkit/SmartMem.h>

#include <toolbox/Memory.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// These units are multiplied by kBudgetUnit, so the default budget is 20480 * 2048 = 41,943,040
// bytes.
constexpr long kDefaultBlockUnits = 20480;
constexpr long kBudgetUnit = 2048;
constexpr Size kSmallestRetry = 32767;
// One Memory Manager block holds at most this many bytes.
constexpr Size kLargestBlock = std::numeric_limits<SInt32>::max();

BUFMBDNode* Desc(KVsaNode** node) { return BUFMGetDescription(reinterpret_cast<Handle>(node)); }

// isBufInBDList widens the type to long to pass it through the walk, and the cast here narrows it
// back before comparing. A node that Desc rejects counts as no match.
SInt16 FindType(KVsaNode** node, long type) {
  const BUFMBDNode* d = Desc(node);
  return d && d->type == BufferType(type) ? 1 : 0;
}

// The description of the type, or null.
KVsaNode** isBufInBDList(BufferListRef list, BufferType type) {
  KVsaNode** found = nullptr;
  return DLDoAllNodes(list, FindType, long(type), &found) == 0 ? found : nullptr;
}

SInt16 DisposeDescription(KVsaNode** node, long) {
  // The block goes first, because the description holds the handle needed to release it.
  if (BUFMBDNode* d = Desc(node)) SMMDisposeHandle(d->memory);
  DisposeHandle(reinterpret_cast<Handle>(node));
  return 0;
}

void DisposeList(BufferListRef list) { DisposeDList(list, DisposeDescription, 0); }

// The list keeps one description per buffer type, so modules naming the same type share one
// buffer. A repeated type takes the larger share, not the sum: shares 2 and 3 give one description
// with share 3.
SInt16 addBDNode(BufferListRef list, const ModuleDesc& entry) {
  if (KVsaNode** node = isBufInBDList(list, entry.bufferType)) {
    BUFMBDNode* d = Desc(node);
    d->share = std::max<SInt32>(d->share, entry.share);
    return 0;
  }
  // A zero share asks for no buffer of its own. Such an entry still gets a reference in
  // assignBufferToTable if another entry creates its type.
  if (entry.share == 0) return 0;
  auto node = reinterpret_cast<KVsaNode**>(NewHandleClear(sizeof(BUFMBDNode)));
  if (!node) return kSSEQOutOfMemory;
  BUFMBDNode* d = Desc(node);
  d->type = entry.bufferType;
  d->share = entry.share;
  // A share of -1 marks a fixed size taken from the table. Proportional descriptions stay at 0
  // until allocateBufHandle knows the unit size.
  d->size = entry.share == -1 ? entry.size : 0;
  if (!DLAddNode(list, node, DLGetLast(list), kDLInsertAfter)) {
    // The node never joined the list, so DisposeList would not reach it; it has to be released
    // here.
    DisposeHandle(reinterpret_cast<Handle>(node));
    return kSSEQOutOfMemory;
  }
  return 0;
}

SInt16 parseBufferTable(ModuleTableHdl table, BufferListRef* list) {
  const SInt32 count = pipeline::HeldEntryCount(table);
  if (count <= 0) return kBUFMEmptyTableErr;
  *list = NewDList();
  if (!*list) return kBUFMNoListErr;
  // The lock spans the loop because addBDNode holds a reference into the table while it allocates
  // handles, and allocation can move unlocked blocks.
  pipeline::TableLock lock(table);
  for (SInt32 i = 0; i < count; ++i) {
    if (SInt16 err = addBDNode(*list, (*table)->entries[i]); err) {
      DisposeList(*list);
      *list = nullptr;
      return err;
    }
  }
  return 0;
}

// Only positive shares count. Fixed-size descriptions stay out of the divisor, so shares 2, 3 and
// -1 total 5.
Size getBufTotalShare(BufferListRef list) {
  Size total = 0;
  for (KVsaNode** n = DLGetFirst(list); n; n = DLIsLast(n) ? nullptr : DLGetNextNode(n, 1))
    if (const BUFMBDNode* d = Desc(n); d && d->share > 0) total += d->share;
  return total;
}

// The bytes of one description at the unit size; -1 when the product does
// not fit one block (never granted).
Size DescriptionBytes(const BUFMBDNode& d, Size unit) {
  // A fixed size ignores the unit, so the retries in BUFMAllocateBuffers ask for the same bytes
  // here every time.
  if (d.share == -1) return d.size >= 0 && d.size <= kLargestBlock ? d.size : -1;
  if (d.share <= 0 || unit < 0) return -1;
  const Size bytes = pipeline::CheckedProduct(unit, d.share);
  return bytes <= kLargestBlock ? bytes : -1;
}

// All or nothing: every description gets its block, or every block this
// attempt got is given back.
bool allocateBufHandle(BufferListRef list, Size unit) {
  std::vector<KVsaNode**> granted;
  bool ok = true;
  for (KVsaNode** n = DLGetFirst(list); n; n = DLIsLast(n) ? nullptr : DLGetNextNode(n, 1)) {
    BUFMBDNode* d = Desc(n);
    if (d->type == kNoBufferType) continue;
    const Size bytes = DescriptionBytes(*d, unit);
    SInt16 status = 0;
    Handle h = bytes >= 0 ? SMMNewHandle(SInt32(bytes), &status) : nullptr;
    // The description lives in a relocatable block that the allocation may have moved, so the
    // pointer is fetched again before it is written through.
    d = Desc(n);
    if (!h || status != kSMMAllocated) {
      ok = false;
      break;
    }
    d->memory = h;
    d->size = bytes;
    granted.push_back(n);
  }
  if (ok) return true;
  // Clearing memory keeps a later DisposeDescription from releasing the same block twice.
  // Proportional sizes return to 0, while a fixed size is kept because the next attempt reads it
  // as its input.
  for (KVsaNode** n : granted) {
    BUFMBDNode* d = Desc(n);
    SMMDisposeHandle(d->memory);
    d->memory = nullptr;
    if (d->share != -1) d->size = 0;
  }
  return false;
}

// Each entry is matched by type, so entries sharing a type receive the same reference ID and size.
// An entry without a description gets 0 for both.
void assignBufferToTable(ModuleTableHdl table, BufferListRef list) {
  pipeline::TableLock lock(table);
  const SInt32 count = (*table)->count;
  for (SInt32 i = 0; i < count; ++i) {
    ModuleDesc& e = (*table)->entries[i];
    KVsaNode** n = isBufInBDList(list, e.bufferType);
    e.bufferRef = n ? HandleToID(reinterpret_cast<Handle>(n)) : 0;
    e.size = n ? SInt32(Desc(n)->size) : 0;
  }
}

// Rounds up to a multiple of 4, so 10 becomes 12. Within 3 of the maximum it rounds down instead,
// as the addition would overflow.
Size RoundUp4(Size n) { return n > std::numeric_limits<Size>::max() - 3 ? n & ~Size(3) : (n + 3) & ~Size(3); }

}  // namespace

Size BUFMGetBudget() {
  long units = 0;
  if (!SQUTILGetParameterFromPList(CFSTR(kSSEQBlockSizeKey), &units, nullptr, 0) || units <= 0)
    units = kDefaultBlockUnits;
  // Clamping before the multiplication keeps the product within Size.
  units = std::min<long>(units, std::numeric_limits<Size>::max() / kBudgetUnit);
  return Size(units) * kBudgetUnit;
}

// A unit of -1 means the budget divided by the total share. With the default budget and a total of
// 5 that is 8,388,608 bytes; a requested unit of 10,000,000 is cut to this unless exact is 1. The
// minimum is applied after the cap and can therefore lift the size above the budget share.
BufferListRef BUFMAllocateBuffers(ModuleTableHdl table, long unit, long, long, SInt16 exact, long minimum) {
  BufferListRef list = nullptr;
  if (parseBufferTable(table, &list) != 0) return nullptr;
  // A table whose entries all have a zero share parses without error but leaves the list empty,
  // which is reported as null.
  if (DLGetCount(list) <= 0) {
    DisposeList(list);
    return nullptr;
  }
  const Size total = getBufTotalShare(list);
  const Size shareSize = total > 0 ? BUFMGetBudget() / total : 0;
  Size size = unit == -1 ? shareSize : Size(unit);
  if (exact != 1) size = std::min(size, shareSize);
  if (minimum > 0 && size < minimum) size = minimum;
  size = RoundUp4(size);
  for (;;) {
    if (allocateBufHandle(list, size)) {
      assignBufferToTable(table, list);
      return list;
    }
    // Each retry drops about an eighth and stays a multiple of 4: 40000 gives 35000, then 30628,
    // which ends the loop untried. The table is written only after a successful attempt.
    size -= (size / 8) & ~Size(3);
    if (size <= kSmallestRetry) break;
  }
  DisposeList(list);
  return nullptr;
}

BufferListRef BUFMAllocateBuffers(ModuleTableHdl table, long unit, long a, long b) {
  return BUFMAllocateBuffers(table, unit, a, b, 1, 0);
}
BufferListRef BUFMAllocateBuffers(ModuleTableHdl table, long unit, long a, long b, SInt16 exact) {
  return BUFMAllocateBuffers(table, unit, a, b, exact, 0);
}
// Passing 0 for exact caps the unit at the budget share, unlike the four-argument
// BUFMAllocateBuffers.
BufferListRef BUFMAllocateScanBuffers(ModuleTableHdl table, long unit, long a, long b) {
  return BUFMAllocateBuffers(table, unit, a, b, 0, 0);
}
BufferListRef BUFMAllocateScanBuffers(ModuleTableHdl table, long unit, long minimum) {
  return BUFMAllocateBuffers(table, unit, 0, 0, 0, minimum);
}

SInt32 BUFMFreeBuffers(BufferListRef list) {
  if (!list || DLGetCount(list) < 0) return 0;
  DisposeList(list);
  return 1;
}

// Null output pointers are skipped. The returned bufferRef is the handle of the description, not
// of the pixel memory; BUFMGetRealHandle gives the latter.
SInt16 BUFMGetBufferInfo(BufferListRef list, BufferType type, long* share, long* size, BufferRef* bufferRef,
                         long* refCon) {
  KVsaNode** n = isBufInBDList(list, type);
  if (!n) return kBUFMTypeNotFoundErr;
  const BUFMBDNode* d = Desc(n);
  if (share) *share = d->share;
  if (size) *size = long(d->size);
  if (bufferRef) *bufferRef = reinterpret_cast<Handle>(n);
  if (refCon) *refCon = d->refCon;
  return 0;
}

SInt16 BUFMSetBufferInfo(BufferListRef list, BufferType type, const long* share, const long* size,
                         const BufferRef* bufferRef, const long* refCon) {
  KVsaNode** n = isBufInBDList(list, type);
  if (!n) return kBUFMTypeNotFoundErr;
  BUFMBDNode* d = Desc(n);
  if (share) d->share = SInt32(*share);
  // This changes the recorded size only; the allocated block is not resized.
  if (size) d->size = *size;
  // The refCon goes to the description named by bufferRef, not to the one found by type, and is
  // ignored when bufferRef is null.
  if (bufferRef && refCon) {
    if (BUFMBDNode* named = BUFMGetDescription(*bufferRef)) named->refCon = *refCon;
  }
  return 0;
}

BufferRef BUFMGetBufferHandle(BufferListRef list, BufferType type) {
  return reinterpret_cast<Handle>(isBufInBDList(list, type));
}

Size BUFMGetBufferSize(BufferListRef list, BufferType type) {
  KVsaNode** n = isBufInBDList(list, type);
  return n ? Desc(n)->size : 0;
}

// Validity is checked before the handle is dereferenced, and the exact size match rejects handles
// to other things. The result points into a relocatable block, so fetch it again after anything
// that may move memory.
BUFMBDNode* BUFMGetDescription(BufferRef bufferRef) {
  if (!bufferRef || !IsHandleValid(bufferRef) || !*bufferRef || GetHandleSize(bufferRef) != Size(sizeof(BUFMBDNode)))
    return nullptr;
  return reinterpret_cast<BUFMBDNode*>(*bufferRef);
}

SInt16 BUFMGetBufferRefCon(BufferRef bufferRef, long* refCon) {
  const BUFMBDNode* d = BUFMGetDescription(bufferRef);
  if (!d || !refCon) return kBUFMNoRefErr;
  *refCon = d->refCon;
  return 0;
}

SInt16 BUFMSetBufferRefCon(BufferRef bufferRef, long refCon) {
  BUFMBDNode* d = BUFMGetDescription(bufferRef);
  if (!d) return kBUFMNoRefErr;
  d->refCon = refCon;
  return 0;
}

// Status is 1 when locked, 0 when there is no description or memory, and otherwise the lock error.
// Each non-null result needs a matching BUFMUnlock once the pointer is no longer used.
Ptr BUFMLock(BufferRef bufferRef, SInt16* status) {
  if (status) *status = 0;
  const BUFMBDNode* d = BUFMGetDescription(bufferRef);
  if (!d || !d->memory) return nullptr;
  Handle memory = d->memory;
  if (OSErr err = SMMHLock(memory); err != noErr) {
    if (status) *status = err;
    return nullptr;
  }
  if (status) *status = 1;
  return *memory;
}

void BUFMUnlock(BufferRef bufferRef) {
  if (const BUFMBDNode* d = BUFMGetDescription(bufferRef); d && d->memory) SMMHUnlock(d->memory);
}

Handle BUFMGetRealHandle(BufferRef bufferRef) {
  const BUFMBDNode* d = BUFMGetDescription(bufferRef);
  return d ? d->memory : nullptr;
}

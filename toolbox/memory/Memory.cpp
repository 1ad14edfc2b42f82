// SPDX-License-Identifier: GPL-3.0-or-later
// Memory Manager over malloc.
//
// Master pointers live in slot chunks that are mapped with mmap and never
// move or shrink, so a Handle stays a stable char** for the life of the
// process. The chunks are deliberately outside the malloc heap: the leak
// checker does not scan them, so a handle whose owner forgot to dispose of it
// shows up as a leaked block instead of being kept alive by the table.
// For the same reason the pointer-to-block maps store their keys masked.

#include <toolbox/Memory.h>

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

constexpr Size kMaxBlockSize = 0x7FFFFFFF;  // what a 32-bit signed size can express
constexpr UInt32 kIndexBits = 24;
constexpr UInt32 kIndexMask = (1u << kIndexBits) - 1;
constexpr std::size_t kChunkSlots = 4096;
constexpr std::size_t kMaxSlots = kIndexMask;  // index + 1 must fit the ID's low bits
// Freed slots wait in a queue this long before reuse, so a stale handle is
// far more likely to be refused than to alias a newer block.
constexpr std::size_t kReuseDelay = 1024;
constexpr std::uintptr_t kKeyMask = 0x5A5A5A5A5A5A5A5Aull;

constexpr UInt8 kLocked = 0x80;
constexpr UInt8 kPurgeable = 0x40;
constexpr UInt8 kResource = 0x20;

struct Slot {
  char* block;  // the master pointer: first, so a Handle is the slot's address
  Size size;
  Size capacity;
  UInt32 id;  // 0 while the slot is free
  UInt8 flags;
  UInt8 generation;
};
static_assert(offsetof(Slot, block) == 0);

thread_local OSErr tLastError = noErr;

class Zone {
 public:
  std::mutex mutex;
  PurgeHookProc purgeHook = nullptr;
  Size limit = 0;
  Size inUse = 0;

  Slot* Find(Handle h) {
    if (!h || chunkBases_.empty()) return nullptr;
    auto addr = reinterpret_cast<std::uintptr_t>(h);
    auto it = chunkBases_.upper_bound(addr);
    if (it == chunkBases_.begin()) return nullptr;
    --it;
    std::uintptr_t base = it->first;
    if (addr >= base + kChunkSlots * sizeof(Slot) || (addr - base) % sizeof(Slot) != 0) return nullptr;
    Slot* s = reinterpret_cast<Slot*>(addr);
    return s->id ? s : nullptr;
  }

  Slot* FindID(UInt32 id) {
    UInt32 index = (id & kIndexMask);
    if (index == 0 || index > slotCount_) return nullptr;
    Slot* s = SlotAt(index - 1);
    return (s->id == id) ? s : nullptr;
  }

  Slot* NewSlot() {
    bool fresh = slotCount_ < kMaxSlots && freeSlots_.size() <= kReuseDelay;
    if (fresh && slotCount_ == chunks_.size() * kChunkSlots && !GrowChunks()) fresh = false;
    if (fresh) return Activate(slotCount_++);
    if (freeSlots_.empty()) return nullptr;
    std::size_t index = freeSlots_.front();
    freeSlots_.pop_front();
    return Activate(index);
  }

  void FreeSlot(Slot* s) {
    std::size_t index = (s->id & kIndexMask) - 1;
    s->id = 0;
    s->block = nullptr;
    s->size = s->capacity = 0;
    s->flags = 0;
    freeSlots_.push_back(index);
  }

  // Makes room for bytes more under the optional cap, purging if it must.
  // The block of `keep` (one being resized or copied) is never purged.
  bool Reserve(Size bytes, const Slot* keep = nullptr) {
    if (limit == 0 || inUse + bytes <= limit) return true;
    PurgeLocked(inUse + bytes - limit, keep);
    return inUse + bytes <= limit;
  }

  void PurgeLocked(Size needed, const Slot* keep = nullptr) {
    Size freed = 0;
    for (std::size_t i = 0; i < slotCount_ && freed < needed; ++i) {
      Slot* s = SlotAt(i);
      if (s == keep || !s->id || !s->block || !(s->flags & kPurgeable) || (s->flags & kLocked)) continue;
      if (purgeHook) {
        // The hook is a test probe that must not re-enter the manager.
        purgeHook(reinterpret_cast<Handle>(s));
      }
      freed += s->capacity;
      inUse -= s->capacity;
      std::free(s->block);
      s->block = nullptr;
      s->size = s->capacity = 0;
    }
  }

  struct PtrBlock {
    Size size;
    Size capacity;
  };
  std::unordered_map<std::uintptr_t, PtrBlock> pointers;  // keyed by masked address

 private:
  Slot* SlotAt(std::size_t index) { return chunks_[index / kChunkSlots] + index % kChunkSlots; }

  bool GrowChunks() {
    void* mem = mmap(nullptr, kChunkSlots * sizeof(Slot), PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mem == MAP_FAILED) return false;
    chunks_.push_back(static_cast<Slot*>(mem));  // zero-filled by mmap
    chunkBases_[reinterpret_cast<std::uintptr_t>(mem)] = chunks_.back();
    return true;
  }

  Slot* Activate(std::size_t index) {
    Slot* s = SlotAt(index);
    s->generation = UInt8(s->generation + 1);
    s->id = (UInt32(s->generation) << kIndexBits) | UInt32(index + 1);
    return s;
  }

  std::vector<Slot*> chunks_;
  std::map<std::uintptr_t, Slot*> chunkBases_;
  std::size_t slotCount_ = 0;
  std::deque<std::size_t> freeSlots_;
};

Zone& TheZone() {
  static Zone* zone = new Zone;  // lives for the whole process, like the heap it describes
  return *zone;
}

std::uintptr_t Key(const void* p) { return reinterpret_cast<std::uintptr_t>(p) ^ kKeyMask; }

OSErr SetErr(OSErr e) { return tLastError = e; }

OSErr CheckSize(Size n) {
  if (n < 0) return memSCErr;
  if (n > kMaxBlockSize) return memFullErr;
  return noErr;
}

// Allocates a block for a handle slot; the caller holds the zone lock.
// Making room never purges the block of `keep`.
OSErr AllocBlock(Zone& z, Slot* s, Size n, bool clear, const Slot* keep = nullptr) {
  if (OSErr e = CheckSize(n)) return e;
  Size cap = std::max<Size>(n, 1);
  if (!z.Reserve(cap, keep)) return memFullErr;
  char* b = static_cast<char*>(clear ? std::calloc(1, std::size_t(cap)) : std::malloc(std::size_t(cap)));
  if (!b) return memFullErr;
  s->block = b;
  s->size = n;
  s->capacity = cap;
  z.inUse += cap;
  return noErr;
}

void FreeBlock(Zone& z, Slot* s) {
  if (s->block) {
    std::free(s->block);
    z.inUse -= s->capacity;
  }
  s->block = nullptr;
  s->size = s->capacity = 0;
}

Handle NewHandleImpl(Size n, bool clear) {
  Zone& z = TheZone();
  std::lock_guard lock(z.mutex);
  if (OSErr e = CheckSize(n)) { SetErr(e); return nullptr; }
  Slot* s = z.NewSlot();
  if (!s) { SetErr(memFullErr); return nullptr; }
  if (OSErr e = AllocBlock(z, s, n, clear)) {
    z.FreeSlot(s);
    SetErr(e);
    return nullptr;
  }
  SetErr(noErr);
  return reinterpret_cast<Handle>(s);
}

Ptr NewPtrImpl(Size n, bool clear) {
  Zone& z = TheZone();
  std::lock_guard lock(z.mutex);
  if (OSErr e = CheckSize(n)) { SetErr(e); return nullptr; }
  Size cap = std::max<Size>(n, 1);
  if (!z.Reserve(cap)) { SetErr(memFullErr); return nullptr; }
  Ptr p = static_cast<Ptr>(clear ? std::calloc(1, std::size_t(cap)) : std::malloc(std::size_t(cap)));
  if (!p) { SetErr(memFullErr); return nullptr; }
  z.pointers[Key(p)] = {n, cap};
  z.inUse += cap;
  SetErr(noErr);
  return p;
}

// Runs f on the live slot of h under the zone lock, or records nilHandleErr.
template <typename F>
auto WithSlot(Handle h, F f, decltype(f(std::declval<Zone&>(), std::declval<Slot*>())) otherwise) {
  Zone& z = TheZone();
  std::lock_guard lock(z.mutex);
  Slot* s = z.Find(h);
  if (!s) {
    SetErr(nilHandleErr);
    return otherwise;
  }
  return f(z, s);
}

void SetFlag(Handle h, UInt8 flag, bool on) {
  WithSlot(h, [&](Zone&, Slot* s) {
    s->flags = on ? UInt8(s->flags | flag) : UInt8(s->flags & ~flag);
    return SetErr(noErr);
  }, OSErr(nilHandleErr));
}

}  // namespace

Ptr NewPtr(Size byteCount) { return NewPtrImpl(byteCount, false); }
Ptr NewPtrClear(Size byteCount) { return NewPtrImpl(byteCount, true); }

void DisposePtr(Ptr p) {
  if (!p) { SetErr(noErr); return; }
  Zone& z = TheZone();
  std::lock_guard lock(z.mutex);
  auto it = z.pointers.find(Key(p));
  if (it == z.pointers.end()) { SetErr(memWZErr); return; }
  z.inUse -= it->second.capacity;
  z.pointers.erase(it);
  std::free(p);
  SetErr(noErr);
}

Size GetPtrSize(Ptr p) {
  Zone& z = TheZone();
  std::lock_guard lock(z.mutex);
  auto it = p ? z.pointers.find(Key(p)) : z.pointers.end();
  if (it == z.pointers.end()) { SetErr(memWZErr); return 0; }
  SetErr(noErr);
  return it->second.size;
}

Handle NewHandle(Size byteCount) { return NewHandleImpl(byteCount, false); }
Handle NewHandleClear(Size byteCount) { return NewHandleImpl(byteCount, true); }

Handle TempNewHandle(Size byteCount, OSErr* resultCode) {
  Handle h = NewHandleImpl(byteCount, false);
  if (resultCode) *resultCode = MemError();
  return h;
}

void DisposeHandle(Handle h) {
  if (!h) { SetErr(nilHandleErr); return; }
  WithSlot(h, [](Zone& z, Slot* s) {
    FreeBlock(z, s);
    z.FreeSlot(s);
    return SetErr(noErr);
  }, OSErr(nilHandleErr));
}

Size GetHandleSize(Handle h) {
  return WithSlot(h, [](Zone&, Slot* s) {
    SetErr(noErr);
    return s->block ? s->size : Size(0);
  }, Size(0));
}

void SetHandleSize(Handle h, Size newSize) {
  WithSlot(h, [&](Zone& z, Slot* s) {
    if (OSErr e = CheckSize(newSize)) return SetErr(e);
    if (!s->block) return SetErr(nilHandleErr);
    if (newSize <= s->capacity) {
      s->size = newSize;
      return SetErr(noErr);
    }
    if (s->flags & kLocked) return SetErr(memLockedErr);  // the block would have to move
    Size grow = newSize - s->capacity;
    if (!z.Reserve(grow, s)) return SetErr(memFullErr);
    char* b = static_cast<char*>(std::realloc(s->block, std::size_t(newSize)));
    if (!b) return SetErr(memFullErr);
    s->block = b;
    z.inUse += grow;
    s->size = s->capacity = newSize;
    return SetErr(noErr);
  }, OSErr(nilHandleErr));
}

void EmptyHandle(Handle h) {
  WithSlot(h, [](Zone& z, Slot* s) {
    if (s->flags & kLocked) return SetErr(memPurErr);
    FreeBlock(z, s);
    return SetErr(noErr);
  }, OSErr(nilHandleErr));
}

void ReallocateHandle(Handle h, Size byteCount) {
  WithSlot(h, [&](Zone& z, Slot* s) {
    if (s->flags & kLocked) return SetErr(memLockedErr);
    if (OSErr e = CheckSize(byteCount)) return SetErr(e);  // refused before the old block goes
    FreeBlock(z, s);
    return SetErr(AllocBlock(z, s, byteCount, false));
  }, OSErr(nilHandleErr));
}

void HLock(Handle h) { SetFlag(h, kLocked, true); }
void HUnlock(Handle h) { SetFlag(h, kLocked, false); }
void HPurge(Handle h) { SetFlag(h, kPurgeable, true); }
void HNoPurge(Handle h) { SetFlag(h, kPurgeable, false); }
void HSetRBit(Handle h) { SetFlag(h, kResource, true); }
void HClrRBit(Handle h) { SetFlag(h, kResource, false); }

SignedByte HGetState(Handle h) {
  return WithSlot(h, [](Zone&, Slot* s) {
    SetErr(noErr);
    return SignedByte(s->flags);
  }, SignedByte(0));
}

void HSetState(Handle h, SignedByte flags) {
  WithSlot(h, [&](Zone&, Slot* s) {
    s->flags = UInt8(flags) & (kLocked | kPurgeable | kResource);
    return SetErr(noErr);
  }, OSErr(nilHandleErr));
}

OSErr HandToHand(Handle* theHndl) {
  if (!theHndl) return SetErr(paramErr);
  Handle src = *theHndl;
  Zone& z = TheZone();
  std::lock_guard lock(z.mutex);
  Slot* s = z.Find(src);
  if (!s || !s->block) return SetErr(nilHandleErr);
  Slot* d = z.NewSlot();
  if (!d) return SetErr(memFullErr);
  if (OSErr e = AllocBlock(z, d, s->size, false, s)) {
    z.FreeSlot(d);
    return SetErr(e);
  }
  std::memcpy(d->block, s->block, std::size_t(s->size));
  *theHndl = reinterpret_cast<Handle>(d);
  return SetErr(noErr);
}

OSErr PtrToHand(const void* srcPtr, Handle* dstHndl, long size) {
  if (!dstHndl || (!srcPtr && size > 0)) return SetErr(paramErr);
  Handle h = NewHandleImpl(size, false);
  if (!h) return MemError();
  if (size > 0) std::memcpy(*h, srcPtr, std::size_t(size));
  *dstHndl = h;
  return SetErr(noErr);
}

void BlockMove(const void* src, void* dst, Size byteCount) {
  if (byteCount > 0) std::memmove(dst, src, std::size_t(byteCount));
}
void BlockMoveData(const void* src, void* dst, Size byteCount) { BlockMove(src, dst, byteCount); }
void BlockZero(void* dst, Size byteCount) {
  if (byteCount > 0) std::memset(dst, 0, std::size_t(byteCount));
}

OSErr MemError() { return tLastError; }

Size FreeMem() {
  Zone& z = TheZone();
  std::lock_guard lock(z.mutex);
  return z.limit ? std::max<Size>(z.limit - z.inUse, 0) : kMaxBlockSize;
}

Size MaxBlock() { return std::min(FreeMem(), kMaxBlockSize); }

void PurgeMem(Size cbNeeded) {
  Zone& z = TheZone();
  std::lock_guard lock(z.mutex);
  z.PurgeLocked(cbNeeded <= 0 ? kMaxBlockSize : cbNeeded);
  SetErr(noErr);
}

UInt32 HandleToID(Handle h) {
  Zone& z = TheZone();
  std::lock_guard lock(z.mutex);
  Slot* s = z.Find(h);
  return s ? s->id : 0;
}

Handle IDToHandle(UInt32 id) {
  Zone& z = TheZone();
  std::lock_guard lock(z.mutex);
  Slot* s = id ? z.FindID(id) : nullptr;
  SetErr(s ? noErr : nilHandleErr);
  return reinterpret_cast<Handle>(s);
}

bool IsHandleValid(Handle h) {
  Zone& z = TheZone();
  std::lock_guard lock(z.mutex);
  return z.Find(h) != nullptr;
}

bool IsPointerValid(Ptr p) {
  Zone& z = TheZone();
  std::lock_guard lock(z.mutex);
  return p && z.pointers.count(Key(p)) != 0;
}

void TBSetPurgeHook(PurgeHookProc hook) {
  Zone& z = TheZone();
  std::lock_guard lock(z.mutex);
  z.purgeHook = hook;
}

void TBSetMemoryLimit(Size totalBytes) {
  Zone& z = TheZone();
  std::lock_guard lock(z.mutex);
  z.limit = std::max<Size>(totalBytes, 0);
}

Size TBBytesInUse() {
  Zone& z = TheZone();
  std::lock_guard lock(z.mutex);
  return z.inUse;
}

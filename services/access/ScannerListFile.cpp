// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner-list file: a 16-bit count and 120-byte entries, big-endian,
// in the maker's preferences folder. Entries are read on first request, held
// (locked) by their users, and written back whole when they changed: the new
// file is written beside the old one and renamed over it.
#include <servicore/FolderUtils.h>
#include <servicore/ScannerList.h>

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

// Moves scanner entries between a file and one relocatable block whose state sits in an
// SSPFileRef. NewSSPFileRef finds or creates the file; GetSSPData loads the entries and hands out
// a locked pointer, and ReleaseSSPData gives it back. Edits are made in memory, and UpdateSSPFile
// writes them out only when the changed flag is set. The hold count, the entry count and the flags
// are shared by these calls, so the editing functions first check that the holds and the pointer
// match what they need.
SSPFileRef gSSPFileRef = nullptr;

namespace {

constexpr SInt16 kUIStrScannerListFile = 138;
constexpr OSType kSSPCreator = FourCC("zrQ5");
constexpr OSType kSSPType = FourCC("kSSP");
// Offsets in the file and in memory both use this size, so the layout of SSPData is also the
// layout on disk.
constexpr long kEntrySize = sizeof(SSPData);

// Dereferences the handle afresh at every call; the address stays valid only while the block is
// locked or nothing moves memory.
SSPData* HeldEntries(SSPFileRef ref) {
  return (*ref)->entries ? reinterpret_cast<SSPData*>(*(*ref)->entries) : nullptr;
}

}  // namespace

// A refNum of 0 means closed, so calling this on an open file does nothing. On failure the record
// is left unchanged.
OSErr MakeSureSSPFileIsOpen(SSPFileRef ref) {
  if ((*ref)->refNum != 0) return noErr;
  SInt16 refNum = 0;
  const OSErr err = FSpOpenDF(&(*ref)->spec, fsCurPerm, &refNum);
  if (err != noErr) return err;
  (*ref)->refNum = refNum;
  (*ref)->flags |= kSSPFlagOpen;
  return noErr;
}

// Leaves alone a reference whose open flag is not set, even when its refNum is not 0.
void CloseSSPFileIfRequested(SSPFileRef ref) {
  if ((*ref)->refNum != 0 && ((*ref)->flags & kSSPFlagOpen)) {
    FSClose((*ref)->refNum);
    (*ref)->refNum = 0;
    (*ref)->flags &= ~UInt32(kSSPFlagOpen);
  }
}

namespace {

// Opens the file for one access when it is kept closed between accesses.
class FileAccess {
 public:
  // wasOpen_ is taken before the open, so the destructor closes only what this object opened and
  // nested accesses leave the outer one's file open.
  explicit FileAccess(SSPFileRef ref) : ref_(ref), wasOpen_((*ref)->refNum != 0) {
    err_ = MakeSureSSPFileIsOpen(ref);
  }
  ~FileAccess() {
    if (!wasOpen_) CloseSSPFileIfRequested(ref_);
  }
  // A copy would close the file a second time, under its first user.
  FileAccess(const FileAccess&) = delete;
  FileAccess& operator=(const FileAccess&) = delete;
  OSErr err() const { return err_; }
  SInt16 refNum() const { return (*ref_)->refNum; }

 private:
  SSPFileRef ref_;
  bool wasOpen_;
  OSErr err_ = noErr;
};

OSErr ReadAt(SInt16 refNum, long offset, long count, void* buffer) {
  if (OSErr err = SetFPos(refNum, fsFromStart, offset); err != noErr) return err;
  long got = count;
  return FSRead(refNum, &got, buffer);
}

}  // namespace

// The entry count at offset 0, never more than the file holds, or the
// error (an empty file gives eofErr).
SInt16 GetNumberOfEntriesFromFile(SSPFileRef ref) {
  FileAccess access(ref);
  if (access.err() != noErr) return access.err();
  UInt8 word[2];
  if (OSErr err = ReadAt(access.refNum(), 0, 2, word); err != noErr) return err;
  long size = 0;
  GetEOF(access.refNum(), &size);
  // The 2-byte count word is taken off first. A 602-byte file holds (602 - 2) / 120 = 5 entries,
  // so a stored count of 10 is answered as 5.
  const long held = (size - 2) / kEntrySize;
  const SInt16 count = be::GetS16(word);
  return count > held ? SInt16(held) : count;
}

// Reads entries first up to but not including last. For 2 and 5 that is 360 bytes from offset 242.
// An empty range succeeds, but only after the file could be opened.
OSErr ReadEntriesFromFile(SSPFileRef ref, SInt16 first, SInt16 last, void* buffer) {
  FileAccess access(ref);
  if (access.err() != noErr) return access.err();
  if (last <= first) return noErr;
  return ReadAt(access.refNum(), first * kEntrySize + 2, (last - first) * kEntrySize, buffer);
}

OSErr WriteDataToFile(SSPFileRef ref) {
  std::string path;
  if (OSErr err = FSSpecToPath(&(*ref)->spec, &path); err != noErr) return err;
  const SInt16 count = (*ref)->count;
  // Three entries make 2 + 3 * 120 = 362 bytes.
  std::vector<UInt8> bytes(2 + std::size_t(count) * kEntrySize);
  be::Put16(bytes.data(), UInt16(count));
  if (count > 0 && HeldEntries(ref)) std::memcpy(bytes.data() + 2, HeldEntries(ref), bytes.size() - 2);
  // An open reference would keep reading the replaced file.
  const bool wasOpen = (*ref)->refNum != 0;
  if (wasOpen) CloseSSPFileIfRequested(ref);
  OSErr err = TBReplaceFile(path.c_str(), bytes.data(), bytes.size());
  // Reopens whether or not the replacement succeeded, so the reference is again in the state the
  // caller had; the replacement's result is the one returned.
  if (wasOpen) MakeSureSSPFileIsOpen(ref);
  return err;
}

// A newly created file gives a valid reference together with kSSPCreatedErr, so callers must test
// the returned reference and not only the error.
SSPFileRef NewSSPFileRef(SInt16 create, SInt16* err, long options) {
  SInt16 local = 0;
  SInt16& error = err ? *err : local;
  error = noErr;
  auto ref = reinterpret_cast<SSPFileRef>(NewHandleClear(sizeof(SSPFileData)));
  if (!ref) {
    error = memFullErr;
    return nullptr;
  }
  FSSpec folder, spec;
  OSErr status = SJFMGetKorvessaPreferencesFolder(&folder, 1) == 1 ? noErr : fnfErr;
  Str255 name = {};
  if (status == noErr) {
    std::memcpy(name, GetUIString(kUIStrScannerListFile, 0, nullptr, nullptr), sizeof(name));
    status = fnfErr;
    if (name[0] && !std::memchr(name + 1, ':', name[0])) status = FSMakeFSSpec(folder.vRefNum, folder.parID, name, &spec);
  }
  bool created = false;
  // The name is still empty when the preferences folder was not found, which keeps that failure
  // from leading to a create.
  if (status == fnfErr && create && name[0]) {
    status = FSpCreate(&spec, kSSPCreator, kSSPType, smSystemScript);
    created = status == noErr;
  }
  SInt16 refNum = 0;
  if (status == noErr) status = FSpOpenDF(&spec, fsCurPerm, &refNum);
  if (status != noErr) {
    // A file made by this call is removed again if it cannot be opened; one that existed before is
    // left in place.
    if (created) FSpDelete(&spec);
    error = status;
    DisposeHandle(reinterpret_cast<Handle>(ref));
    return nullptr;
  }
  if (created) error = kSSPCreatedErr;
  (*ref)->spec = spec;
  (*ref)->flags = UInt32(options) & 0xFFFF0000u;
  if (UInt32(options) & kSSPOptionCloseBetween) {
    FSClose(refNum);
    (*ref)->flags |= kSSPFlagReread;
  } else {
    (*ref)->refNum = refNum;
    (*ref)->flags |= kSSPFlagOpen | kSSPFlagReread;
  }
  return ref;
}

SSPFileRef NewSSPFileRef(SInt16 create, SInt16* err) { return NewSSPFileRef(create, err, 0); }

void DisposeSSPFileRef(SSPFileRef ref) {
  if (!ref) return;
  if ((*ref)->refNum != 0) {
    UpdateSSPFile(ref);
    CloseSSPFileIfRequested(ref);
    if ((*ref)->refNum != 0) FSClose((*ref)->refNum);
  }
  if ((*ref)->entries) DisposeHandle((*ref)->entries);
  DisposeHandle(reinterpret_cast<Handle>(ref));
}

// With a null entries argument this only answers the count and takes no hold. Otherwise each
// successful call adds a hold that needs its own ReleaseSSPData.
SInt16 GetSSPData(SSPFileRef ref, SSPData** entries) {
  if (!ref) return kSSPHoldErr;
  if (((*ref)->flags & kSSPFlagReread) && !(*ref)->entries) {
    const SInt16 count = GetNumberOfEntriesFromFile(ref);
    (*ref)->count = count < 0 ? 0 : count;
  }
  if (!entries) return (*ref)->count;
  if (!(*ref)->entries) {
    Handle block = NewHandleClear(Size((*ref)->count) * kEntrySize);
    if (!block) {
      *entries = nullptr;
      return memFullErr;
    }
    (*ref)->entries = block;
    // The read writes through the bare address, so the block must not move meanwhile. It is
    // unlocked afterwards because the first hold does its own locking.
    HLock(block);
    const OSErr err = ReadEntriesFromFile(ref, 0, (*ref)->count, *block);
    HUnlock(block);
    // A short file is accepted: the block was cleared, so entries not reached stay zero. After
    // other errors the flag remains set.
    if (err == noErr || err == eofErr) (*ref)->flags &= ~UInt32(kSSPFlagReread);
    (*ref)->holds = 0;
  }
  if ((*ref)->holds++ == 0) HLock((*ref)->entries);
  *entries = HeldEntries(ref);
  return (*ref)->count;
}

// Answers 0 and changes nothing for a pointer that is not the current block, or when no hold is
// left.
SInt16 ReleaseSSPData(SSPFileRef ref, SSPData* entries) {
  if (!ref || !entries || entries != HeldEntries(ref) || (*ref)->holds < 1) return 0;
  if (--(*ref)->holds == 0) HUnlock((*ref)->entries);
  return 1;
}

SInt16 ChangedSSPData(SSPFileRef ref, SSPData*) {
  if (!ref || (*ref)->holds < 1) return 0;
  (*ref)->flags |= kSSPFlagChanged;
  return 1;
}

// Accepts at most one hold and gives it up before growing. Earlier entry pointers are stale
// afterwards; pass entries to get a new hold and address.
SInt16 AppendSSPData(SSPFileRef ref, SSPData* held, const SSPData* add, SInt16 n, SSPData** entries) {
  if (!ref || (*ref)->holds > 1) return kSSPHoldErr;
  if (held && held != HeldEntries(ref)) return kSSPNotHeldErr;
  // Subtracting n from the limit keeps the new count within SInt16: with 32760 entries, 7 more are
  // accepted and 8 refused.
  if (n < 0 || (add == nullptr && n > 0) || (*ref)->count > SHRT_MAX - n) return paramErr;
  // A locked block may be unable to grow, as it cannot be moved.
  if ((*ref)->holds == 1) ReleaseSSPData(ref, HeldEntries(ref));
  const Size oldSize = Size((*ref)->count) * kEntrySize;
  if (!(*ref)->entries) {
    (*ref)->entries = NewHandleClear(0);
    if (!(*ref)->entries) return memFullErr;
  }
  SetHandleSize((*ref)->entries, oldSize + Size(n) * kEntrySize);
  // SetHandleSize returns nothing, so its failure shows only here, before the count is touched.
  if (OSErr err = MemError(); err != noErr) return err;
  if (n > 0) std::memcpy(*(*ref)->entries + oldSize, add, std::size_t(n) * kEntrySize);
  (*ref)->count = SInt16((*ref)->count + n);
  (*ref)->flags |= kSSPFlagChanged;
  if (entries) {
    (*ref)->holds = 1;
    HLock((*ref)->entries);
    *entries = HeldEntries(ref);
  }
  return (*ref)->count;
}

SInt16 RemoveItemsFromSPP(SSPFileRef ref, SSPData* held, SInt16 first, SInt16 n) {
  if (!ref || (*ref)->holds != 1) return kSSPHoldErr;
  if (held != HeldEntries(ref)) return kSSPNotHeldErr;
  const SInt16 count = (*ref)->count;
  // Since first is already known to be at most count, count - first cannot be negative.
  if (first < 0 || n < 0 || first > count || n > count - first) return paramErr;
  // The ranges can overlap, hence memmove. Removing 2 entries at 1 from 5 moves entries 3 and 4
  // down to 1 and 2, 240 bytes. The block keeps its size.
  std::memmove(held + first, held + first + n, std::size_t(count - first - n) * kEntrySize);
  (*ref)->count = SInt16(count - n);
  return (*ref)->count;
}

SInt16 FlushSSPData(SSPFileRef ref, SSPData* held) {
  if (!ref || (*ref)->holds != 1 || held != HeldEntries(ref)) return 0;
  (*ref)->count = 0;
  (*ref)->flags |= kSSPFlagChanged;
  return 1;
}

// Marks entries whose engine file cannot be found and answers how many others are not on the
// virtual bus. The marks stay in memory until UpdateSSPFile is called.
SInt16 ValidateSSPEntries(SSPFileRef ref) {
  SSPData* entries = nullptr;
  const SInt16 count = GetSSPData(ref, &entries);
  if (count < 0 || !entries) return 0;
  SInt16 usable = 0;
  for (SInt16 i = 0; i < count; ++i) {
    SSPData& entry = entries[i];
    FSSpec spec;
    bool present = TBLoadFSSpec(entry.at(ssp::kEngineFile), &spec) == noErr;
    if (present) {
      FSSpec found;
      present = FSMakeFSSpec(spec.vRefNum, spec.parID, spec.name, &found) == noErr;
    }
    if (!present) {
      entry.setS16(ssp::kStatus, kSSPEngineMissing);
      ChangedSSPData(ref, entries);
    }
    // Each entry counts once, whatever the reasons it is not usable.
    if (present && entry.s16(ssp::kBusKind) != kSEBusVirtual) ++usable;
  }
  ReleaseSSPData(ref, entries);
  return usable;
}

// Answers 1 after writing and 0 when nothing had changed. After a failed write the changed flag
// stays set, so a later call tries again.
OSErr UpdateSSPFile(SSPFileRef ref) {
  if (!ref) return kSSPHoldErr;
  if (!((*ref)->flags & kSSPFlagChanged)) return 0;
  const OSErr err = WriteDataToFile(ref);
  if (err != noErr) return err;
  (*ref)->flags &= ~UInt32(kSSPFlagChanged);
  return 1;
}

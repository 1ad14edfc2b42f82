// SPDX-License-Identifier: GPL-3.0-or-later
// Density-correction table files and the cache of density-correction
// references by model and material.
#include <servicore/DensityTables.h>

#include "ChildSpec.h"

#include <toolbox/Errors.h>
#include <toolbox/Memory.h>
#include <utilkit/DList.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// One cached density reference with its lookup key, `model` and `film`. Instances live in handles
// linked into gDCTMList.
struct DCTMNode {
  // Must stay the first member: the list's node handles are cast to DCTMNodeHandle and back.
  KVsaNode node;
  DCRef ref;
  SInt32 model;
  // The converted material, 0 or 1 from DCTMGlimmerset_2_IPDCMaterialType, not the material
  // callers pass.
  SInt16 film;
  // Uses not yet released. An entry at 0 stays cached but may be evicted.
  SInt16 useCount;
  UInt8 spare[4];
};
using DCTMNodeHandle = DCTMNode**;

constexpr SInt16 kDefaultCapacity = 2;
// Bookkeeping per cached reference beyond the density library's work memory.
constexpr SInt32 kNodeOverhead = 28;

// Null until DCTMInit succeeds and again after DCTMTerm; the lookups treat null as an empty cache.
DListID gDCTMList = nullptr;
// DCTMInit lowers this to fit the memory offered, and DCTMTerm restores the default.
SInt16 gDCTMMaxNodes = kDefaultCapacity;
// The current reference, which holds one use of its cache entry until DCTMSetCurrentScannerSpec
// replaces it.
DCRef gDCRef = nullptr;

DCTMNode& NodeOf(KVsaNode** node) { return **reinterpret_cast<DCTMNodeHandle>(node); }

// A visit procedure answers nonzero on a match. The key is the address of a DCTMNode passed as a
// long, so that node must outlive the walk.
SInt16 FindModelAndMaterial(KVsaNode** node, long key) {
  const auto* k = reinterpret_cast<const DCTMNode*>(key);
  return SInt16(node && k && NodeOf(node).model == k->model && NodeOf(node).film == k->film);
}
SInt16 FindZeroAccessCount(KVsaNode** node, long) { return SInt16(node && NodeOf(node).useCount == 0); }
SInt16 FindDCRef(KVsaNode** node, long ref) { return SInt16(node && NodeOf(node).ref == reinterpret_cast<DCRef>(ref)); }
// Frees the reference before the handle that stores it. The 0 result lets a walk over the list go
// on; a caller disposing of a single node must detach it first.
SInt16 DisposeDCTMNode(KVsaNode** node, long) {
  if (!node) return 0;
  if (NodeOf(node).ref) IPDCUnsetup(NodeOf(node).ref);
  DisposeHandle(Handle(node));
  return 0;
}

KVsaNode** FindNode(DLVisitProc visit, long key) {
  KVsaNode** found = nullptr;
  if (!gDCTMList || DLGetCount(gDCTMList) == 0) return nullptr;
  return DLDoAllNodes(gDCTMList, visit, key, &found) == 0 ? found : nullptr;
}

// Reads both blocks of the model's table and makes a reference of them.
DCRef ReadReference(SInt32 model, SInt16 film) {
  FSSpec spec;
  if (DCTFConstructDCTFSSpec(SInt16(model), film, &spec, 0) != 1) return nullptr;
  DCTFileHeader* header = nullptr;
  DC_DATA* points = nullptr;
  DCRef ref = nullptr;
  if (DCTFReadDensityTable(&spec, &header, &points) == 1) ref = IPDCSetup(header, points, 0);
  // The blocks are freed whether or not setup succeeded, so a reference cannot lean on them after
  // this.
  if (header) DisposePtr(Ptr(header));
  if (points) DisposePtr(Ptr(points));
  return ref;
}

}  // namespace

SInt16 DCTFCreateFileName(SInt16 model, SInt16 film, char* name) {
  if (!name) return 0;
  // Model 47 with film 0 gives "VGDCT.RDCT002F": 14 characters plus the terminator, exactly the 15
  // allowed. The cast keeps a negative model to four digits.
  std::snprintf(name, 15, "VGDCT.%s%04X", film == 0 ? "RDCT" : "TDCT", unsigned(UInt16(model)));
  return 1;
}

// Success is 1, not noErr; a null spec gives 0 and other failures a File Manager code. The
// caller's spec is written on success only.
OSErr DCTFConstructDCTFSSpec(SInt16 model, SInt16 film, FSSpec* spec, SInt16 create) {
  if (!spec) return 0;
  char name[16];
  DCTFCreateFileName(model, film, name);
  FSSpec folder;
  OSErr err = MakerSubFolder(kUIStrColorDataFolder, &folder);
  if (err != noErr) return err;
  Str255 pname;
  pname[0] = UInt8(std::strlen(name));
  std::memcpy(pname + 1, name, pname[0]);
  FSSpec file;
  err = FSMakeFSSpec(folder.vRefNum, folder.parID, pname, &file);
  // After fnfErr the spec is already filled in, so it can be used to create the empty file.
  if (err == fnfErr && create == 1) err = FSpCreate(&file, kDCTCreator, kDCTFileType, smSystemScript);
  if (err != noErr) return err;
  *spec = file;
  return 1;
}

// Returns 1 on success, 0 when memory runs out and otherwise an error code. On success the caller
// owns both blocks and frees them with DisposePtr; on failure the outputs are not touched.
OSErr DCTFReadDensityTable(FSSpec* spec, DCTFileHeader** header, DC_DATA** points) {
  if (!spec || !header || !points) return paramErr;
  SInt16 ref = 0;
  OSErr err = FSpOpenDF(spec, fsRdPerm, &ref);
  if (err != noErr) return err;
  long length = 0;
  auto* head = reinterpret_cast<DCTFileHeader*>(NewPtr(kDCTFileHeaderSize));
  DC_DATA* data = nullptr;
  OSErr result = 1;
  long count = kDCTFileHeaderSize;
  if (!head) {
    result = 0;
  } else if ((err = GetEOF(ref, &length)) != noErr || (err = FSRead(ref, &count, head)) != noErr) {
    result = err == eofErr ? OSErr(eofErr) : err;
  } else if (head->pointCount() < 0) {
    result = paramErr;
  } else {
    // The file is outside input: its length must be what its point count says.
    const long bytes = long(head->pointCount()) * long(kDCDataSize);
    if (length != long(kDCTFileHeaderSize) + bytes) {
      result = eofErr;
    } else if (!(data = reinterpret_cast<DC_DATA*>(NewPtr(bytes)))) {
      result = 0;
    } else {
      count = bytes;
      // A table with zero points is valid: its file is just the header, and no second read is
      // made.
      if (bytes > 0 && (err = FSRead(ref, &count, data)) != noErr) result = err;
    }
  }
  FSClose(ref);
  // Failures after opening end up here, so the file is closed and partly built blocks are freed in
  // one place.
  if (result != 1) {
    if (head) DisposePtr(Ptr(head));
    if (data) DisposePtr(Ptr(data));
    return result;
  }
  *header = head;
  *points = data;
  return 1;
}

OSErr DCTFWriteDensityTable(FSSpec* spec, const DCTFileHeader* header, const DC_DATA* points) {
  if (!spec || !header || !points) return 0;
  const SInt16 n = header->pointCount();
  if (n < 0) return paramErr;
  // Header and points are joined so that the file is replaced in one go. `points` must hold as
  // many records as the header's count says.
  std::string bytes(reinterpret_cast<const char*>(header->bytes), kDCTFileHeaderSize);
  bytes.append(reinterpret_cast<const char*>(points), std::size_t(n) * kDCDataSize);
  std::string path;
  OSErr err = FSSpecToPath(spec, &path);
  if (err == noErr) err = TBReplaceFile(path.c_str(), bytes.data(), bytes.size());
  return err == noErr ? 1 : err;
}

// `memory` brings the budget and takes back the need; null or 0 sets no limit. If the library
// needs 100 bytes, an entry costs 128: a budget of 200 lowers the capacity from 2 to 1 and returns
// 128. A budget of 110 leaves no room for an entry, and the call fails with 0.
SInt32 DCTMInit(SInt32* memory) {
  const SInt32 offered = memory ? *memory : 0;
  SInt32 work = 0;
  if (IPDCInit(memory ? &work : nullptr, kDCMethodLut) != 1) return 0;
  if (memory && offered != 0 && offered < work) return 0;
  gDCTMList = NewDList();
  if (memory) {
    auto need = [&] { return SInt32(gDCTMMaxNodes) * (work + kNodeOverhead); };
    while (offered != 0 && gDCTMMaxNodes > 0 && need() > offered) --gDCTMMaxNodes;
    *memory = need();
  }
  if (!gDCTMList || gDCTMMaxNodes == 0) {
    IPDCTerm();
    if (gDCTMList) DisposeDList(gDCTMList, nullptr, 0);
    gDCTMList = nullptr;
    return 0;
  }
  return 1;
}

SInt32 T3_DCTMInit(long*) { return 1; }
void T3_DCTMTerm() {}

void DCTMTerm() {
  // Entries go whatever their use count, so references handed out earlier are invalid after this.
  if (gDCTMList) DisposeDList(gDCTMList, DisposeDCTMNode, 0);
  gDCTMList = nullptr;
  gDCTMMaxNodes = kDefaultCapacity;
  gDCRef = nullptr;
}

SInt16 DCTMGlimmerset_2_IPDCMaterialType(SInt16 material) { return SInt16(material == 1 || material == 2); }

DCRef DCTMGetDensityCorrectionRef(SInt32 model, SInt16 material) {
  if (material == 2 || !gDCTMList) return nullptr;
  const DCTMNode key{{}, nullptr, model, DCTMGlimmerset_2_IPDCMaterialType(material), 0, {}};
  if (KVsaNode** found = FindNode(FindModelAndMaterial, long(&key))) {
    // A hit adds a use and moves the entry to the front. Eviction searches from the back, so it
    // picks the unused entry that was asked for longest ago.
    ++NodeOf(found).useCount;
    if (DLGetCount(gDCTMList) > 1 && DLGetFirst(gDCTMList) != found)
      DLMoveNode(found, SInt16(-DLGetCount(gDCTMList)));
    return NodeOf(found).ref;
  }
  auto entry = reinterpret_cast<DCTMNodeHandle>(NewHandleClear(sizeof(DCTMNode)));
  if (!entry) return nullptr;
  KVsaNode** victim = nullptr;
  // A full cache whose entries are all in use refuses the request instead of growing.
  if (DLGetCount(gDCTMList) >= gDCTMMaxNodes &&
      !(DLDoAllNodesBackwards(gDCTMList, FindZeroAccessCount, 0, &victim) == 0 && victim)) {
    DisposeHandle(Handle(entry));
    return nullptr;
  }
  // The victim is chosen but still listed while the file is read, so a failed load costs the cache
  // nothing. The list briefly holds one entry above its capacity.
  const DCRef ref = ReadReference(model, key.film);
  if (!ref) {
    DisposeHandle(Handle(entry));
    return nullptr;
  }
  **entry = DCTMNode{{}, ref, model, key.film, 1, {}};
  if (!DLAddNode(gDCTMList, reinterpret_cast<KVsaNode**>(entry), DLGetFirst(gDCTMList), kDLInsertBefore)) {
    IPDCUnsetup(ref);
    DisposeHandle(Handle(entry));
    return nullptr;
  }
  if (victim) {
    DLDeattachNode(victim);
    DisposeDCTMNode(victim, 0);
  }
  return ref;
}

// Returns 0 when found, 1 for an unknown reference and -1 without a cache. The entry stays cached
// for later requests, and its count does not drop below 0.
SInt32 DCTMReleaseDensityCorrectionRef(DCRef ref) {
  if (!gDCTMList) return -1;
  KVsaNode** found = FindNode(FindDCRef, long(ref));
  if (!found) return 1;
  if (NodeOf(found).useCount > 0) --NodeOf(found).useCount;
  return 0;
}

// Removes the entry even if uses are outstanding, so other holders of the reference must be
// finished with it.
void DCTMDeleteDensityCorrectionRef(DCRef ref) {
  if (KVsaNode** found = FindNode(FindDCRef, long(ref))) {
    DLDeattachNode(found);
    DisposeDCTMNode(found, 0);
  }
}

SInt16 DCTMSetCurrentScannerSpec(SInt32 model, SInt16 material, SInt16 remove) {
  if (gDCRef) {
    // The old reference is released before the new one is requested, so that its entry can be
    // evicted; with a capacity of 1 the new one would otherwise find no room.
    DCTMReleaseDensityCorrectionRef(gDCRef);
    if (remove) DCTMDeleteDensityCorrectionRef(gDCRef);
  }
  // May be null, for instance for material 2; the result is still 1, so callers check through
  // DCTMGetCurrentDensityCorrectionRef.
  gDCRef = DCTMGetDensityCorrectionRef(model, material);
  return 1;
}

DCRef DCTMGetCurrentDensityCorrectionRef() { return gDCRef; }

SInt16 DCTMCapacity() { return gDCTMMaxNodes; }

// -1 means a null or uncached reference, which sets it apart from 0, cached but unused.
SInt32 DCTMUseCount(DCRef ref) {
  KVsaNode** found = ref ? FindNode(FindDCRef, long(ref)) : nullptr;
  return found ? NodeOf(found).useCount : -1;
}

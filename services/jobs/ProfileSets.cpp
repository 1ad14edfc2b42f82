// SPDX-License-Identifier: GPL-3.0-or-later
// The profile-set group manager: shared profile sets and their transforms.
#include <servicore/ProfileSets.h>

#include "ProfileFiles.h"

#include <toolbox/Memory.h>

#include <map>

using profilefiles::HandleRef;
using profilefiles::RefHandle;

namespace {

// Keeps one counted record per distinct set of four profiles, and hands out positive references to
// it instead of pointers. Asking for the same four files again raises the count of the existing
// record, and the last release frees it with its transforms. Transforms are made on first request
// and cached in the record. A separate registry maps small numbers to managers, which it does not
// own.
struct PSRecord {
  KVsaNode node;
  FSSpec scanner, display, rgb, cmyk;
  SInt32 useCount;
  CMXformRef xforms[kPSXformCount];
};

using PSRecordHandle = PSRecord**;

// Travels through the list walk as a long holding its address, so it must outlive that call.
struct PSKey {
  const FSSpec *scanner, *display, *rgb, *cmyk;
};

SInt16 FindPSRecord(KVsaNode** node, long key) {
  const auto* k = reinterpret_cast<const PSKey*>(key);
  if (!node || !k) return 0;
  const PSRecord& r = **reinterpret_cast<PSRecordHandle>(node);
  return SInt16(PSGroupMgr::FSSpecCompare(&r.scanner, k->scanner) && PSGroupMgr::FSSpecCompare(&r.display, k->display) &&
                PSGroupMgr::FSSpecCompare(&r.rgb, k->rgb) && PSGroupMgr::FSSpecCompare(&r.cmyk, k->cmyk));
}

SInt16 DisposeAllXforms(KVsaNode** node, long) {
  if (!node) return 0;
  PSRecord& r = **reinterpret_cast<PSRecordHandle>(node);
  // A zero slot was never filled and has nothing to dispose.
  for (CMXformRef& x : r.xforms)
    if (x != 0) CM_DisposeXform(&x);
  DisposeHandle(Handle(node));
  return 0;
}

// Arguments scanner, RGB output, CMYK output, display; stored in record order.
PSRecordHandle NewPSRecordNode(const FSSpec* scanner, const FSSpec* rgb, const FSSpec* cmyk, const FSSpec* display) {
  // The clearing matters: a zero transform slot means not made yet, both when fetching and when
  // disposing.
  auto h = reinterpret_cast<PSRecordHandle>(NewHandleClear(sizeof(PSRecord)));
  if (!h) return nullptr;
  PSRecord& r = **h;
  if (!profilefiles::Resolve(scanner, &r.scanner) || !profilefiles::Resolve(display, &r.display) ||
      !profilefiles::Resolve(rgb, &r.rgb) || !profilefiles::Resolve(cmyk, &r.cmyk)) {
    DisposeHandle(Handle(h));
    return nullptr;
  }
  r.useCount = 1;
  return h;
}

std::map<PSGroupRef, PSGroupMgr*>& Registry() {
  static std::map<PSGroupRef, PSGroupMgr*> registry;
  return registry;
}
PSGroupRef gNextGroup = 0;

}  // namespace

PSGroupMgr::~PSGroupMgr() { Term(); }

SInt16 PSGroupMgr::Init() {
  list_ = NewDList();
  return SInt16(list_ != nullptr);
}

SInt32 PSGroupMgr::Term() {
  // The list disposes its nodes through the callback, whatever their use counts. Nulling the
  // pointer afterwards lets the destructor follow an explicit call harmlessly.
  const SInt32 result = list_ ? DisposeDList(list_, DisposeAllXforms, 0) : 0;
  list_ = nullptr;
  return result;
}

SInt32 PSGroupMgr::FlushAllPSRecords() { return Term(); }

Handle PSGroupMgr::Find(PSRef set) const {
  Handle h = list_ ? RefHandle(set) : nullptr;
  // A live handle is not enough: it must also be a node of this list, so a reference from another
  // group yields null.
  return h && DLValidateNodeInList(list_, reinterpret_cast<KVsaNode**>(h)) == 1 ? h : nullptr;
}

// Returns -1 when a profile does not resolve, 0 when a list, record or node cannot be made, else a
// positive reference. Each success counts as one use and needs its own DisposePSRecord.
PSRef PSGroupMgr::NewPSRecord(FSSpec* scanner, FSSpec* display, FSSpec* rgb, FSSpec* cmyk) {
  if (!CheckProfiles(scanner) || !CheckProfiles(display) || !CheckProfiles(rgb) || !CheckProfiles(cmyk)) return -1;
  // The list is made again on demand, so records can be added after a flush.
  if (!list_ && !(list_ = NewDList())) return 0;
  const PSKey key{scanner, display, rgb, cmyk};
  KVsaNode** found = nullptr;
  if (DLGetCount(list_) > 0 && DLDoAllNodes(list_, FindPSRecord, long(&key), &found) == 0 && found) {
    ++(*reinterpret_cast<PSRecordHandle>(found))->useCount;
    return HandleRef(Handle(found));
  }
  PSRecordHandle h = NewPSRecordNode(scanner, rgb, cmyk, display);
  if (!h) return 0;
  if (!DLAddNode(list_, reinterpret_cast<KVsaNode**>(h), DLGetLast(list_), kDLInsertAfter)) {
    DisposeHandle(Handle(h));
    return 0;
  }
  return HandleRef(Handle(h));
}

SInt16 PSGroupMgr::GetPSRecordData(PSRef set, FSSpec* scanner, FSSpec* display, FSSpec* rgb, FSSpec* cmyk) {
  Handle h = Find(set);
  if (!h) return 0;
  const PSRecord& r = **reinterpret_cast<PSRecordHandle>(h);
  if (scanner) *scanner = r.scanner;
  if (display) *display = r.display;
  if (rgb) *rgb = r.rgb;
  if (cmyk) *cmyk = r.cmyk;
  return 1;
}

void PSGroupMgr::DisposePSRecord(PSRef set) {
  Handle h = Find(set);
  if (!h) return;
  PSRecord& r = **reinterpret_cast<PSRecordHandle>(h);
  // Two requests for one set give a count of 2; the first release leaves 1 and keeps the record.
  if (r.useCount > 0) --r.useCount;
  if (r.useCount > 0) return;
  // Detached before its handle is freed, since the list would otherwise still link to it.
  DLDeattachNode(reinterpret_cast<KVsaNode**>(h));
  DisposeAllXforms(reinterpret_cast<KVsaNode**>(h), 0);
}

CMXformRef PSGroupMgr::GetXformRef(PSRef set, SInt16 index) {
  Handle h = Find(set);
  if (!h || index < 0 || index >= kPSXformCount) return 0;
  auto record = reinterpret_cast<PSRecordHandle>(h);
  if ((*record)->xforms[index] != 0) return (*record)->xforms[index];
  // Local copies keep pointers into the record's relocatable block out of the transform call.
  FSSpec scanner, display, rgb, cmyk;
  if (GetPSRecordData(set, &scanner, &display, &rgb, &cmyk) != 1) return 0;
  const CMXformRef xform = CM_GetXform(&scanner, &display, &rgb, &cmyk, nullptr, index);
  // A failure is not cached, so the next request tries again.
  if (xform < 1) return 0;
  (*record)->xforms[index] = xform;
  return xform;
}

SInt32 PSGroupMgr::UseCount(PSRef set) const {
  Handle h = Find(set);
  return h ? (*reinterpret_cast<PSRecordHandle>(h))->useCount : 0;
}

SInt16 PSGroupMgr::FSSpecCompare(const FSSpec* a, const FSSpec* b) { return SInt16(profilefiles::SameFile(a, b)); }

SInt16 PSGroupMgr::CheckProfiles(const FSSpec* spec) {
  FSSpec resolved;
  return SInt16(profilefiles::Resolve(spec, &resolved));
}

PSGroupRef PSGroupRegister(PSGroupMgr* manager) {
  if (!manager) return 0;
  // Zero is the failure result, so the counter skips it when it wraps.
  if (++gNextGroup == 0) ++gNextGroup;
  Registry()[gNextGroup] = manager;
  return gNextGroup;
}

PSGroupMgr* PSGroupFind(PSGroupRef ref) {
  auto it = Registry().find(ref);
  return it == Registry().end() ? nullptr : it->second;
}

void PSGroupUnregister(PSGroupRef ref) { Registry().erase(ref); }

// SPDX-License-Identifier: GPL-3.0-or-later
// The profile-set group manager: the profile sets of a user-interface run.
// A set is the four profiles a job converts with (scanner, display, RGB
// output, CMYK output, in that order) with the transforms built from them,
// one per transform index, kept until the set goes. Jobs naming the same
// four files share a set (files compared by volume, directory and
// case-folded name after resolution), counted by use.
//
// The manager travels as a 32-bit reference (UIPB byte 824) and a set as a
// 32-bit reference (UISB byte 2036): both are IDs that are checked before
// use, so a stale or foreign reference is refused, never followed.
#pragma once

#include <pixelmill/ColorManagement.h>
#include <toolbox/Files.h>

#include <utilkit/DList.h>

using PSGroupRef = UInt32;  // 0: none
using PSRef = SInt32;       // positive: a set; 0 and -1: failure

// Transform slots of a set: indices 0 to 18 of CM_GetXform.
inline constexpr int kPSXformCount = 19;

class PSGroupMgr {
 public:
  PSGroupMgr() = default;
  virtual ~PSGroupMgr();
  PSGroupMgr(const PSGroupMgr&) = delete;
  PSGroupMgr& operator=(const PSGroupMgr&) = delete;

  // 1 when the list was made.
  virtual SInt16 Init();
  // Frees every set and its transforms: 1, 0 without a list.
  virtual SInt32 Term();
  // Arguments scanner, display, RGB output, CMYK output: an existing set of
  // the same files (one use more) or a new one; -1 when a profile is null or
  // missing, 0 when no set could be made.
  virtual PSRef NewPSRecord(FSSpec* scanner, FSSpec* display, FSSpec* rgb, FSSpec* cmyk);
  // Outputs scanner, display, RGB output, CMYK output: 1, or 0 (nothing
  // copied) for a set this manager does not hold.
  virtual SInt16 GetPSRecordData(PSRef set, FSSpec* scanner, FSSpec* display, FSSpec* rgb, FSSpec* cmyk);
  // One use fewer; the set and its transforms go with the last.
  virtual void DisposePSRecord(PSRef set);
  // The cached or newly built transform of the index, or 0 (nothing cached).
  virtual CMXformRef GetXformRef(PSRef set, SInt16 index);
  // As Term; the next NewPSRecord starts a new list.
  virtual SInt32 FlushAllPSRecords();

  // The set's use count (0 for a set not held); for inspection.
  SInt32 UseCount(PSRef set) const;

  // 1 when both resolve to existing files of the same volume, directory and
  // case-folded name.
  static SInt16 FSSpecCompare(const FSSpec* a, const FSSpec* b);
  // 1 when the FSSpec resolves to an existing file.
  static SInt16 CheckProfiles(const FSSpec* spec);

 private:
  Handle Find(PSRef set) const;
  DListID list_ = nullptr;
};

// The registry behind manager references.
PSGroupRef PSGroupRegister(PSGroupMgr* manager);
PSGroupMgr* PSGroupFind(PSGroupRef ref);  // null for a stale or unknown reference
void PSGroupUnregister(PSGroupRef ref);

// SPDX-License-Identifier: GPL-3.0-or-later
// The scan-job database: jobs as nodes of a handle list, each with its own
// settings block, plus the backup job of the tool dialog.
#include <servicore/JobDatabase.h>

#include <servicore/FolderUtils.h>
#include <servicore/PreviewImage.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsFiles.h>

#include <pixelmill/PString.h>
#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <utilkit/DList.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr OSType kNodeTag = FourCC("SJDB");

// The job record, in memory only.
struct SJDBNode {
  // Has to stay the first member, because the list's KVsaNode handles are cast straight to this
  // record and back.
  KVsaNode link;
  OSType tag;  // tells job nodes from nodes of other lists
  // The node's own copy of the settings, released together with the node.
  Handle settings;
  Str31 name;
  // An empty name in here means the job has no settings file.
  FSSpec file;
  LONGRECT previewBounds;
  // Holds the preview state and kind bits as well as the selection bit, so a change to one group
  // must keep the others.
  UInt32 refCon;
};
using NodeHandle = KVsaNode**;

// The current list, which nearly all calls below work on; SJDBSetCurList can switch it.
DListID gSJDBDList = nullptr;
Handle gSJDBBackupJob = nullptr;

// With a counter of zero or more, a space and up to three digits are appended, so 19 characters
// grow to 23 at most and stay under the 31 of a job name.
constexpr SInt16 kUniqueNameLimit = 19;
constexpr int kUniqueJobNameTries = 1000;

SJDBJobID IDOf(NodeHandle node) { return HandleToID(reinterpret_cast<Handle>(node)); }

// The live job node of an identifier, or null.
NodeHandle NodeOf(SJDBJobID job) {
  // These two values are markers, not handles, so they are turned away before the lookup.
  if (job == kSJDBNoJob || job == kSJDBBeforeFirst) return nullptr;
  Handle h = IDToHandle(job);
  // The size is compared before the tag is read, so the read stays within the block even for a
  // handle of another kind.
  if (!h || GetHandleSize(h) != Size(sizeof(SJDBNode))) return nullptr;
  auto node = reinterpret_cast<NodeHandle>(h);
  if (reinterpret_cast<SJDBNode*>(*h)->tag != kNodeTag) return nullptr;
  return DLValidateNode(node);
}

// The pointer leads into a relocatable block, so fetch it again after a call that may move memory.
SJDBNode* Rec(NodeHandle node) { return reinterpret_cast<SJDBNode*>(*node); }
SJDBNode* RecOf(SJDBJobID job) {
  NodeHandle node = NodeOf(job);
  return node ? Rec(node) : nullptr;
}
// Answers null for a missing record, an invalid handle or a block that is too small, so callers
// need only this one test.
UISB* SettingsOf(const SJDBNode* rec) {
  return rec && rec->settings && IsHandleValid(rec->settings) && GetHandleSize(rec->settings) >= Size(kUISBSize)
             ? reinterpret_cast<UISB*>(*rec->settings)
             : nullptr;
}

// Works from the inside out: the external blocks are reached through the settings block, and the
// settings through the node, so each must go before its holder. The signature is the one
// DisposeDList calls.
SInt16 DisposeSJDBNode(KVsaNode** node, long) {
  if (SJDBNode* rec = Rec(node); rec->settings) {
    if (UISB* block = SettingsOf(rec)) SJFDeleteExternalBlocks(block);
    DisposeHandle(rec->settings);
  }
  DisposeHandle(reinterpret_cast<Handle>(node));
  return 0;
}

// Walks the current list with a callable taking the job identifier;
// a true answer stops the walk and returns that job.
template <class Visit>
SJDBJobID Walk(Visit visit) {
  // The list callback cannot capture, so the callable and the result travel through its long
  // parameter as the address of this local. The result stays 0 if no visit stops the walk.
  struct Call {
    Visit* visit;
    SJDBJobID stopped;
  } call{&visit, 0};
  DLDoAllNodes(
      gSJDBDList,
      [](KVsaNode** node, long param) -> SInt16 {
        auto* c = reinterpret_cast<Call*>(param);
        if (!(*c->visit)(IDOf(node))) return 0;
        c->stopped = IDOf(node);
        return 1;
      },
      reinterpret_cast<long>(&call), nullptr);
  return call.stopped;
}

SInt16 CountSelected() {
  SInt16 n = 0;
  Walk([&](SJDBJobID job) {
    n = SInt16(n + SJDB_IsJobSelected(job));
    return false;
  });
  return n;
}

// The name cut to 31 characters and made safe as a file name.
void JobName(ConstStr255Param name, Str31 out) {
  Str255 cut;
  cut[0] = UInt8(name[0] > kJobNameMax ? kJobNameMax : name[0]);
  std::memcpy(cut + 1, name + 1, cut[0]);
  Str63 clean;
  TBSanitizeFileName(cut, clean);
  // Cut a second time because the cleaned name has room for 63 characters, while the caller's
  // buffer holds 31 and the length byte.
  if (clean[0] > kJobNameMax) clean[0] = kJobNameMax;
  std::memcpy(out, clean, std::size_t(clean[0]) + 1);
}

// Both blocks are locked so that the two pointers into them hold during the copy. The saved states
// are put back instead of simply unlocking, so a handle that came in locked stays locked.
SInt16 CopyBetween(const UISB* from, UISB* to, Handle a, Handle b, SInt32 flags) {
  const SignedByte stateA = HGetState(a), stateB = HGetState(b);
  HLock(a);
  HLock(b);
  CopyUISB2UISB(from, to, flags);
  HSetState(a, stateA);
  HSetState(b, stateB);
  return 1;
}

// The job's image file, found empty: the placeholder its settings file's
// first open made (a job without a settings file has no image file either).
bool EmptyImageFile(const SJDBNode& rec, FSSpec* image) {
  if (rec.file.name[0] == 0) return false;
  Str255 imageName;
  NSJGetImageFileFromScanJobSettingsName(rec.file.name, imageName);
  // Names only the folder of the settings file; the image is looked for beside it.
  const FSSpec folder{rec.file.vRefNum, rec.file.parID, {}};
  return NSJMakeFileSpec(&folder, imageName, image) == noErr && NSJGetImageFileSize(image) == 0;
}

}  // namespace

// ---- Opening and closing ----------------------------------------------------

SInt16 SJDBInit() {
  gSJDBDList = NewDList();
  if (!gSJDBDList) return 0;
  // Without the backup job the list is given up again, so a failed start leaves no current list.
  if (SJDBInit2() == 0) {
    DisposeDList(gSJDBDList, DisposeSJDBNode, 0);
    gSJDBDList = nullptr;
    return 0;
  }
  return 1;
}

void SJDBTerm() {
  if (!gSJDBDList) return;
  DisposeDList(gSJDBDList, DisposeSJDBNode, 0);
  gSJDBDList = nullptr;
  SJDBTerm2();
}

SInt16 SJDBInit2() {
  gSJDBBackupJob = NewUISBHandleClear();
  return gSJDBBackupJob ? 1 : 0;
}

void SJDBTerm2() {
  DisposeUISBHandle(gSJDBBackupJob, kAllBlocksMask);
  gSJDBBackupJob = nullptr;
}

DListID SJDBNewList() { return NewDList(); }

void SJDBDisposeList(DListID list) {
  DisposeDList(list, DisposeSJDBNode, 0);
  // Disposing of the current list also clears the global, which would otherwise point to a freed
  // list.
  if (list == gSJDBDList) gSJDBDList = nullptr;
}

SInt16 SJDBSetCurList(DListID list) {
  // A null list is refused and the current one kept. The list being replaced is not disposed of;
  // its owner still has to do that.
  if (!list) return 0;
  gSJDBDList = list;
  return 1;
}

DListID SJDBGetCurList() { return gSJDBDList; }

// ---- Walking and order -----------------------------------------------------

SJDBJobID SJDBFirst() { return IDOf(DLGetFirst(gSJDBDList)); }
SJDBJobID SJDBLast() { return IDOf(DLGetLast(gSJDBDList)); }
SJDBJobID SJDBGetCur() { return IDOf(DLGetCurrent(gSJDBDList)); }
SInt32 SJDBGetTotal() { return DLGetCount(gSJDBDList); }

SJDBJobID SJDBNext(SJDBJobID job, SInt16 steps) {
  NodeHandle node = NodeOf(job);
  return node ? IDOf(DLGetNextNode(node, steps)) : kSJDBNoJob;
}

SInt16 SJDBSetCur(SJDBJobID job) {
  NodeHandle node = NodeOf(job);
  return node && DLSetCurrent(node) ? 1 : 0;
}

SInt16 SJDBMove(SJDBJobID job, SInt16 steps) {
  NodeHandle node = NodeOf(job);
  return node && DLMoveNode(node, steps) == 1 ? 1 : 0;
}

// Gives -1 without a callback or a usable list, 1 when the walk reached the end, and 0 when the
// callback stopped it with a nonzero answer. The stopping job is written out only in that last
// case.
SInt16 SJDBDoAll(SJDBVisitProc fn, long param, SJDBJobID* stopped) {
  if (!fn || DLGetCount(gSJDBDList) < 0) return -1;
  const SJDBJobID at = Walk([&](SJDBJobID job) { return fn(job, param) != 0; });
  if (at == kSJDBNoJob) return 1;
  if (stopped) *stopped = at;
  return 0;
}

// Positions count from 0, and an unknown job gives 0 too, so the result alone does not tell it
// from the first job.
SInt16 SJDBGetPos(SJDBJobID job) {
  if (!NodeOf(job)) return 0;
  SInt16 position = 0;
  Walk([&](SJDBJobID each) {
    if (each == job) return true;
    ++position;
    return false;
  });
  return position;
}

SInt16 SJDBSort() {
  const SInt32 count = DLGetCount(gSJDBDList);
  if (count <= 0) return 0;
  DLSortAllNodes(
      gSJDBDList,
      [](KVsaNode** a, KVsaNode** b, long) -> SInt16 {
        // A higher job number compares as coming first: 7 against 3 gives -1. A job without usable
        // settings counts as number 0.
        const UISB* sa = SettingsOf(Rec(a));
        const UISB* sb = SettingsOf(Rec(b));
        const SInt16 na = sa ? sa->s16(uisb::kJobNumber) : 0, nb = sb ? sb->s16(uisb::kJobNumber) : 0;
        return na > nb ? -1 : na < nb ? 1 : 0;
      },
      0);
  return SInt16(count);
}

// ---- Adding and removing -----------------------------------------------------

SJDBJobID SJDBAdd(Handle settings, StringPtr name, const FSSpec* file) {
  if (!settings || !name || !gSJDBDList) return kSJDBNoJob;
  const UISB* source = GetHandleSize(settings) >= Size(kUISBSize) ? reinterpret_cast<UISB*>(*settings) : nullptr;
  if (!source) return kSJDBNoJob;
  Handle copy = NewUISBHandleClear();
  if (!copy) return kSJDBNoJob;
  const SignedByte state = HGetState(settings);
  HLock(settings);
  const OSErr err = CopyUISB2UISB(source, reinterpret_cast<UISB*>(*copy), kWholeRecord);
  HSetState(settings, state);
  auto node = reinterpret_cast<NodeHandle>(NewHandleClear(sizeof(SJDBNode)));
  // Either failure ends here, where the copy is still freed on its own because no node owns it
  // yet.
  if (err != noErr || !node) {
    DisposeUISBHandle(copy, kAllBlocksMask);
    if (node) DisposeHandle(reinterpret_cast<Handle>(node));
    return kSJDBNoJob;
  }
  // This shortens the caller's own string, not just the stored name.
  if (name[0] > kJobNameMax) name[0] = kJobNameMax;
  SJDBNode* rec = Rec(node);
  rec->tag = kNodeTag;
  JobName(name, rec->name);
  if (file) rec->file = *file;
  // From here the node owns the copy, so DisposeSJDBNode alone releases both if the insertion
  // below fails.
  rec->settings = copy;
  if (!DLAddNode2Current(gSJDBDList, node, kDLInsertAfter)) {
    DisposeSJDBNode(node, 0);
    return kSJDBNoJob;
  }
  // The identifier comes from the node's handle, so the copied settings must be given the one of
  // this new job.
  reinterpret_cast<UISB*>(*copy)->set32(uisb::kJobID, IDOf(node));
  return IDOf(node);
}

SInt16 SJDBDelete(SJDBJobID job) {
  NodeHandle node = NodeOf(job);
  // The node is detached before it is freed, so the list never links to a freed handle. If
  // detaching fails, the job is left whole.
  if (!node || !DLDeattachNode(node)) return 0;
  DisposeSJDBNode(node, 0);
  return 1;
}

void SJDBFlush() {
  while (NodeHandle node = DLGetFirst(gSJDBDList)) {
    // A job that never had a preview leaves no empty image file behind.
    FSSpec image;
    // Has to run before SJDBDelete, which frees the record that holds the file's place. An image
    // file with any data in it is kept.
    if (const SJDBNode* rec = RecOf(IDOf(node)); rec && !(rec->refCon & kPVStateMask) && EmptyImageFile(*rec, &image))
      FSpDelete(&image);
    SJDBDelete(IDOf(node));
  }
}

// ---- One job ---------------------------------------------------------------

SInt16 SJDBGetUISB(SJDBJobID job, StringPtr name, Handle* settings) {
  const SJDBNode* rec = RecOf(job);
  if (!rec) return 0;
  // Hands out the job's own handle, not a copy: the caller must not dispose of it, and changes
  // made through it change the job.
  if (settings) *settings = rec->settings;
  if (name) std::memcpy(name, rec->name, std::size_t(rec->name[0]) + 1);
  return 1;
}

SJDBJobID SJDBRename(ConstStr255Param name, SJDBJobID job) {
  SJDBNode* rec = RecOf(job);
  if (!rec) return kSJDBNoJob;
  // An empty name or one over the limit leaves the old name in place. The job is returned all the
  // same, so the result only says that it exists.
  if (name && name[0] >= 1 && name[0] <= kJobNameMax) JobName(name, rec->name);
  return job;
}

SInt16 SJDBGetJobRefCon(SJDBJobID job, UInt32* value) {
  const SJDBNode* rec = RecOf(job);
  if (!rec || !value) return 0;
  *value = rec->refCon;
  return 1;
}

SInt16 SJDBSetJobRefCon(SJDBJobID job, UInt32 value) {
  SJDBNode* rec = RecOf(job);
  if (!rec) return 0;
  rec->refCon = value;
  return 1;
}

SInt16 SJDBGetJobFSSp(SJDBJobID job, FSSpec* spec) {
  const SJDBNode* rec = RecOf(job);
  if (!rec || !spec) return 0;
  CopyFSSp(&rec->file, spec);
  return 1;
}

SInt16 SJDBSetJobFSSp(SJDBJobID job, const FSSpec* spec) {
  SJDBNode* rec = RecOf(job);
  if (!rec || !spec) return 0;
  CopyFSSp(spec, &rec->file);
  return 1;
}

SInt16 SJDBGetPvBounds(SJDBJobID job, LONGRECT* rect) {
  const SJDBNode* rec = RecOf(job);
  if (!rec || !rect) return 0;
  *rect = rec->previewBounds;
  return 1;
}

SInt16 SJDBSetPvBounds(SJDBJobID job, const LONGRECT* rect) {
  SJDBNode* rec = RecOf(job);
  if (!rec || !rect) return 0;
  rec->previewBounds = *rect;
  return 1;
}

SInt16 SJDBAdrCheck() {
  SInt16 marked = 0;
  Walk([&](SJDBJobID job) {
    if (UISB* s = SettingsOf(RecOf(job)); s && s->askAutoRangeAgain()) ++marked;
    return false;
  });
  return marked;
}

// Has the shape of a visit callback: passed to SJDBDoAll it marks the current job and unmarks the
// others, and its 0 keeps the walk going.
SInt16 CheckCurrentJobOnly(SJDBJobID job, long) {
  if (UISB* s = SettingsOf(RecOf(job))) s->setS16(uisb::kMarked, job == SJDBGetCur() ? 1 : 0);
  return 0;
}

// ---- Backup job -------------------------------------------------------------

Handle SJDBGetBackupJob() { return gSJDBBackupJob; }

SInt16 SJDBCopyJob2Backup(SJDBJobID job, SInt32 flags) {
  const SJDBNode* rec = RecOf(job);
  const UISB* s = SettingsOf(rec);
  // Usable settings imply a record, so this test also covers the use of rec in the copy call.
  if (!s || !gSJDBBackupJob) return 0;
  return CopyBetween(s, reinterpret_cast<UISB*>(*gSJDBBackupJob), rec->settings, gSJDBBackupJob, flags);
}

SInt16 SJDBCopyBackup2Job(SJDBJobID job, SInt32 flags) {
  const SJDBNode* rec = RecOf(job);
  UISB* s = SettingsOf(rec);
  if (!s || !gSJDBBackupJob) return 0;
  return CopyBetween(reinterpret_cast<UISB*>(*gSJDBBackupJob), s, gSJDBBackupJob, rec->settings, flags);
}

// ---- Selection ----------------------------------------------------------------

SInt16 SJDB_SetJobSelection(SJDBJobID job, SInt16 on) {
  SJDBNode* rec = RecOf(job);
  if (!rec) return 0;
  // Only the value 1 selects; any other clears. The remaining bits of the word are kept.
  rec->refCon = on == 1 ? rec->refCon | kJobSelected : rec->refCon & ~UInt32(kJobSelected);
  return 1;
}

SInt16 SJDB_JobSelect(SInt16 mode, SJDBJobID job) {
  // Mode 1 makes this the sole selected job: with A and B selected, choosing C leaves only C. Any
  // other mode flips this job and leaves the rest alone.
  if (mode == 1) {
    Walk([](SJDBJobID each) {
      SJDB_SetJobSelection(each, 0);
      return false;
    });
    SJDB_SetJobSelection(job, 1);
  } else {
    SJDB_SetJobSelection(job, SJDB_IsJobSelected(job) ? 0 : 1);
  }
  return 1;
}

SInt16 SJDB_IsJobSelected(SJDBJobID job) {
  const SJDBNode* rec = RecOf(job);
  return rec && (rec->refCon & kJobSelected) ? 1 : 0;
}

SInt16 SJDB_SelectedJobNum() { return CountSelected(); }

SInt16 SJDB_FindSelectJobs(SInt16 kind) { return kind == 3 ? CountSelected() : 0; }

SJDBJobID SJDB_FindNextSelectedJob(SJDBJobID after) {
  bool past = after == kSJDBBeforeFirst;
  return Walk([&](SJDBJobID job) {
    // Tested before the flag is set, so the starting job itself is never the answer. With A and C
    // selected out of A, B and C, asking after A gives C, and asking after C finds nothing.
    if (past && SJDB_IsJobSelected(job)) return true;
    if (job == after) past = true;
    return false;
  });
}

// On success the caller receives a new handle and has to dispose of it. With nothing selected the
// result is 0 and the handle null.
SInt16 SJDB_GetSelectedJobsArray(Handle* array) {
  if (!array) return 0;
  *array = nullptr;
  const SInt16 count = CountSelected();
  if (count <= 0) return 0;
  // A big-endian 16-bit count, two zero bytes, then four bytes for each job: three jobs take 16
  // bytes.
  Handle h = NewHandleClear(4 + 4 * Size(count));
  if (!h) return 0;
  SInt16 filled = 0;
  Walk([&](SJDBJobID job) {
    if (SJDB_IsJobSelected(job) && filled < count) be::Put32(*h + 4 + 4 * filled++, job);
    return false;
  });
  be::Put16(*h, UInt16(filled));
  *array = h;
  return 1;
}

SJDBJobID SJDB_FindNextJobInArray(Handle array, SJDBJobID after) {
  if (!array || !IsHandleValid(array) || GetHandleSize(array) < 4) return kSJDBNoJob;
  const SInt16 count = be::GetS16(*array);
  // The stored count is checked against the real size of the handle before an entry is read.
  if (count <= 0 || GetHandleSize(array) < 4 + 4 * Size(count)) return kSJDBNoJob;
  auto entry = [&](SInt16 i) { return SJDBJobID(be::Get32(*array + 4 + 4 * i)); };
  if (after == kSJDBBeforeFirst) return entry(0);
  // Ends one short of the count because the last entry has no successor: in A, B, C, asking after
  // B gives C and asking after C gives no job.
  for (SInt16 i = 0; i + 1 < count; ++i)
    if (entry(i) == after) return entry(SInt16(i + 1));
  return kSJDBNoJob;
}

// ---- Prescan and names ----------------------------------------------------------

SInt16 SJDB_IsJobPrescaned(SJDBJobID job) {
  SJDBNode* rec = RecOf(job);
  if (!rec) return 0;
  // This query may also write: an empty image file means there is no preview, so the state bits
  // claiming one are cleared.
  if (FSSpec image; EmptyImageFile(*rec, &image)) {
    PRVMSetPVFlag(&rec->refCon, kPVStateMask, 0);
    return 0;
  }
  const UInt32 word = rec->refCon;
  return (word & (kPVStateStored | kPVStateScanned)) && (word & kPVKindPrescan) ? 1 : 0;
}

SInt16 SJDBNameExist(ConstStr255Param name) {
  if (!name) return 0;
  return Walk([&](SJDBJobID job) {
           Str255 shown;
           // Compares with the name as displayed, without its last four characters, so the caller
           // has to pass a name in that form.
           SJDB_GetJobNameFromJobID(job, shown);
           return PstrcmpCase(shown, name, 0) == 0;
         }) != kSJDBNoJob
             ? 1
             : 0;
}

// The name is replaced only on success. The counter moves on for each name already taken: from
// "Scan" and 3, with "Scan 3" in use, the result is "Scan 4" and the counter stands at 4.
SInt16 SJDBUniqName(StringPtr name, SInt16* counter) {
  if (!name || !counter || name[0] > kUniqueNameLimit) return 0;
  for (int tries = 0; tries < kUniqueJobNameTries; ++tries) {
    char number[16];
    // The remainder keeps the number to three digits at most, so 1005 is written as 5. The length
    // n includes the leading space.
    const int n = std::snprintf(number, sizeof number, " %d", int(*counter % 1000));
    Str255 candidate;
    std::memcpy(candidate, name, std::size_t(name[0]) + 1);
    std::memcpy(candidate + 1 + candidate[0], number, std::size_t(n));
    candidate[0] = UInt8(candidate[0] + n);
    if (!SJDBNameExist(candidate)) {
      std::memcpy(name, candidate, std::size_t(candidate[0]) + 1);
      return 1;
    }
    *counter = SInt16(*counter + 1);
  }
  return 0;
}

void SJDB_GetDisplayedJobNameFromJobFileName(ConstStr255Param fileName, Str255 out) {
  if (!fileName || !out) return;
  // memmove lets the caller pass the same buffer as source and target.
  std::memmove(out, fileName, std::size_t(fileName[0]) + 1);
  // Drops a four-character ending, but only if something remains: nine characters become five,
  // while four or fewer stay as they are.
  if (out[0] >= 5) out[0] = UInt8(out[0] - 4);
}

void SJDB_GetJobNameFromJobID(SJDBJobID job, Str255 out) {
  if (!out) return;
  // Emptied first, so an unknown job yields an empty name instead of leftover bytes.
  out[0] = 0;
  if (const SJDBNode* rec = RecOf(job)) SJDB_GetDisplayedJobNameFromJobFileName(rec->name, out);
}

void SJDB_AppendSuffixToJobName(SInt16 material, Str255 name) {
  // Indexed by material, and the string numbers do not ascend: material 1 takes 185 and material 2
  // takes 184.
  static constexpr SInt16 kSuffix[] = {183, 185, 184};
  if (!name || material < 0 || material > 2) return;
  Pstrcat(name, GetUIString(kSuffix[material], 0, nullptr, nullptr));
}

// The caller's string keeps the suffix even when the rename does not take: 28 characters and a
// suffix of 5 make 33, over the limit, so the job keeps its old name.
SJDBJobID SJDB_AppendSuffixToJobNameToJobID(SJDBJobID job, SInt16 material, Str255 name) {
  SJDB_AppendSuffixToJobName(material, name);
  return SJDBRename(name, job);
}

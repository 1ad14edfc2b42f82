// SPDX-License-Identifier: GPL-3.0-or-later
// The negative colour-film profile manager: the model's colour-process
// profiles, its film tables and the film-table references of jobs.
#include <servicore/NegFilmProfiles.h>
#include <servicore/ScanPolicy.h>

#include "ChildSpec.h"

#include <servicore/DensityTables.h>
#include <servicore/FolderUtils.h>

#include <toolbox/Files.h>
#include <toolbox/Memory.h>
#include <toolbox/Sound.h>
#include <utilkit/DList.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A started film table, shared by the jobs of one film and one exposure
// correction. The path follows the fixed fields, as long as it is.
struct NEGFPRecord {
  // Must stay first, since the list's nodes are cast to records.
  KVsaNode node;
  NegFPRef filmTable;  // handle ID of NEG_Start's table; 0 when it did not start
  SInt16 exposure;   // hundredths, as applied
  // Starts at 1 and rises with each later lookup that finds the record. Disposal does not consult
  // it.
  SInt16 useCount;
  char path[1];
};
using NEGFPRecordHandle = NEGFPRecord**;

SInt16 gNegFPModelCode = 0;
// The number of entries in gFPInfoArray; the two change together, and valid indexes run from 0 to
// one less than this.
SInt16 gNegFilmProfileNumber = 0;
Handle gFPInfoArray = nullptr;
DListID gNegFPList = nullptr;
std::string gNegCPScannerPath, gNegCPReferencePath;

struct RecordKey {
  const char* path;
  SInt16 exposure;
};

// The reference points into a relocatable block, so it should not be held across calls that may
// move memory.
NEGFPRecord& RecordOf(KVsaNode** node) { return **reinterpret_cast<NEGFPRecordHandle>(node); }
Handle RecordTable(NegFPRef ref) { return ref ? IDToHandle(ref) : nullptr; }

// The engine's table is finished before the record that names it goes. A record whose table did
// not start has 0 here and only its own block to free.
SInt16 negDisposeFPRecord(KVsaNode** node, long) {
  if (!node) return 0;
  if (Handle table = RecordTable(RecordOf(node).filmTable)) NEG_Finish(table);
  DisposeHandle(Handle(node));
  return 0;
}

// Exposure is part of the match because the correction is applied to the film table itself. Two
// jobs with one film but corrections of 25 and 50 hundredths therefore need separate tables.
SInt16 negMatchFPRecord(KVsaNode** node, long key) {
  const auto* k = reinterpret_cast<const RecordKey*>(key);
  return SInt16(node && k && RecordOf(node).exposure == k->exposure && std::strcmp(RecordOf(node).path, k->path) == 0);
}

// Does no checking: callers test InTable first. The pointer leads into an unlocked handle, so it
// holds only until memory moves.
const FILM_PROFILE_INFO* Entry(SInt16 index) {
  return reinterpret_cast<const FILM_PROFILE_INFO*>(*gFPInfoArray) + index;
}
bool InTable(SInt16 index) { return gFPInfoArray && index >= 0 && index < gNegFilmProfileNumber; }

// The POSIX path of a file (or, with an empty name, a folder) that exists.
bool ExistingPath(const FSSpec& folder, const std::string& name, std::string* path) {
  Str255 pname;
  // A Pascal string has one length byte, so longer names are cut at 255.
  pname[0] = UInt8(std::min<std::size_t>(name.size(), 255));
  std::memcpy(pname + 1, name.data(), pname[0]);
  FSSpec spec;
  return FSMakeFSSpec(folder.vRefNum, folder.parID, pname, &spec) == noErr && FSSpecToPath(&spec, path) == noErr;
}

// The job's exposure correction in hundredths, held to 16 bits.
SInt16 ExposureOf(const UISB* settings) {
  // Digits beyond hundredths are cut toward zero: 1.256 gives 125 and -1.256 gives -125. A value
  // of 400 gives 40000 and is held at 32767.
  const double value = std::trunc(settings->f64(uisb::kNegExposure) * 100.0);
  // Only NaN differs from itself; it is caught here because converting it to an integer is
  // undefined.
  if (!(value == value)) return 0;
  return SInt16(std::fmax(-32768.0, std::fmin(32767.0, value)));
}

KVsaNode** FindRecordOf(NegFPRef ref) {
  struct Match {
    static SInt16 Visit(KVsaNode** node, long ref) {
      // Records that did not start all have 0 as their table, so 0 must not match any of them.
      return SInt16(node && RecordOf(node).filmTable != 0 && RecordOf(node).filmTable == NegFPRef(ref));
    }
  };
  KVsaNode** found = nullptr;
  if (ref == 0 || !gNegFPList || DLGetCount(gNegFPList) == 0) return nullptr;
  return DLDoAllNodes(gNegFPList, Match::Visit, long(ref), &found) == 0 ? found : nullptr;
}

// Appends the film tables of a folder for the model; false when the folder
// has no path.
bool AppendFilmTables(const FSSpec& folder, SInt16 model, std::vector<FILM_PROFILE_INFO>* tables) {
  std::string folderPath;
  if (FSSpecToPath(&folder, &folderPath) != noErr) return false;
  FILM_PROFILE_INFO* entries = nullptr;
  // The entries are copied to the end of the vector, so calling this for several folders builds
  // one combined list.
  const SInt32 count = NEG_EnumProfile(folderPath.c_str(), &entries, UInt16(model));
  if (count > 0 && entries) tables->insert(tables->end(), entries, entries + count);
  return true;
}

}  // namespace

// Rebuilds the film list for a model and finds its two colour-process profiles. It gives 1 on
// success, even with no films, -1 if the record list cannot be made, and 0 if the folder has no
// path. Without a colour data folder the answer is NEG_Initialize's own.
SInt16 NEGCFPM_Init(SInt16, SInt16 model) {
  gNegFPModelCode = model;
  // A restart without NEGCFPM_Term must not leak the previous table.
  if (gFPInfoArray) DisposeHandle(gFPInfoArray);
  gFPInfoArray = nullptr;
  gNegFilmProfileNumber = 0;
  gNegCPScannerPath.clear();
  gNegCPReferencePath.clear();
  FSSpec folder;
  const bool haveFolder = MakerSubFolder(kUIStrColorDataFolder, &folder) == noErr;
  if (haveFolder) {
    ExistingPath(folder, "VGREF.CP", &gNegCPReferencePath);
    char name[16];
    // The cast to 16 bits keeps the number at four digits: model 42 gives VG002AT.CP, and -1 gives
    // VGFFFFT.CP instead of eight digits that would overrun the name buffer's limit.
    std::snprintf(name, sizeof name, "VG%04XT.CP", unsigned(UInt16(model)));
    ExistingPath(folder, name, &gNegCPScannerPath);
  }
  const SInt32 started = NEG_Initialize();
  // A list left from an earlier start is kept with its records. If the engine did not start, no
  // list is made and film lookups answer 0.
  if (started == 1 && !gNegFPList && !(gNegFPList = NewDList())) return -1;
  if (!haveFolder) return SInt16(started);
  // The shipped film tables first, then those the user saved in the user's
  // folder of the same name.
  std::vector<FILM_PROFILE_INFO> tables;
  // An index is a position in the combined list, so with the shipped tables first, films the user
  // adds do not shift the shipped indexes.
  const bool listed = AppendFilmTables(folder, model, &tables);
  FSSpec userFolder;
  if (SJFMGetUserMakerSubFolder(kUIStrColorDataFolder, &userFolder, false) == noErr)
    AppendFilmTables(userFolder, model, &tables);
  if (!listed) return 0;
  // Indexes are 16-bit, so entries beyond 32767 are left out.
  gNegFilmProfileNumber = SInt16(std::min<std::size_t>(tables.size(), 32767));
  if (gNegFilmProfileNumber > 0) {
    const Size bytes = Size(gNegFilmProfileNumber) * Size(sizeof(FILM_PROFILE_INFO));
    if ((gFPInfoArray = NewHandle(bytes)))
      BlockMove(tables.data(), *gFPInfoArray, bytes);
    else
      gNegFilmProfileNumber = 0;
  }
  return 1;
}

SInt16 NEGCFPM_Term() {
  if (gFPInfoArray) DisposeHandle(gFPInfoArray);
  gFPInfoArray = nullptr;
  gNegFilmProfileNumber = 0;
  // The records go before NEG_Terminate, because disposing of each one still calls NEG_Finish on
  // its table.
  if (gNegFPList) DisposeDList(gNegFPList, negDisposeFPRecord, 0);
  gNegFPList = nullptr;
  NEG_Terminate();
  return 1;
}

SInt16 NEGCFPM_GetFilmProfileNumber() { return gNegFilmProfileNumber; }

SInt16 NEGCFPM_CopyProfileInfo(SInt16 index, FILM_PROFILE_INFO* info) {
  if (!InTable(index) || !info) return 0;
  *info = *Entry(index);
  return 1;
}

// Gives -1 when there are no films, -2 for an index out of range and 1 on success. Null outputs
// are skipped. The texts are zero-terminated, not Pascal strings, and each buffer must be able to
// hold the whole matching field of FILM_PROFILE_INFO.
SInt16 NEGCFPM_GetFilmProfileInfo(SInt16 index, unsigned char* brand, unsigned char* type, unsigned char* path,
                                  int* iso, int* temperature) {
  if (!gFPInfoArray || gNegFilmProfileNumber <= 0) return -1;
  if (!InTable(index)) return -2;
  const FILM_PROFILE_INFO& e = *Entry(index);
  auto copy = [](unsigned char* out, const char* text, std::size_t field) {
    if (!out) return;
    // Stops one short of the field size, which leaves room for the terminator even if the source
    // field is full.
    const std::size_t n = strnlen(text, field - 1);
    std::memcpy(out, text, n);
    out[n] = 0;
  };
  copy(brand, e.filmName, sizeof e.filmName);
  copy(type, e.secondName, sizeof e.secondName);
  copy(path, e.path, sizeof e.path);
  if (iso) *iso = int(e.filmValue);
  if (temperature) *temperature = int(e.colorTemperature);
  return 1;
}

SInt16 NEGCFPM_GiveFilmToJob(UISB* job, SInt16 index) {
  if (!job || !gFPInfoArray || !InTable(index)) return 0;
  const FILM_PROFILE_INFO& e = *Entry(index);
  // The field is zeroed first and at most kStr31Size - 1 bytes are copied, so the text always ends
  // in a zero and nothing of a longer old name remains.
  const auto name = [job](std::size_t field, const char* text, std::size_t size) {
    std::memset(job->at(field), 0, kStr31Size);
    std::memcpy(job->at(field), text, std::min(strnlen(text, size), kStr31Size - 1));
  };
  // The preset name is dropped only when the film changes; giving the job the same film again
  // keeps it. The comparison has to come before the new index is stored.
  if (job->s16(uisb::kNegFilmType) != index) std::memset(job->at(uisb::kNamePreset), 0, kStr31Size);
  job->setS16(uisb::kNegFilmType, index);
  name(uisb::kFilmBrand, e.filmName, sizeof e.filmName);
  name(uisb::kFilmType, e.secondName, sizeof e.secondName);
  job->set16(uisb::kFilmSpeed, UInt16(e.filmValue));
  return 1;
}

SInt16 NEGCFPM_GetExposure(SInt16 index, SInt16* exposures) {
  if (!gFPInfoArray || gNegFilmProfileNumber <= 0) return -1;
  // An index out of range falls back to the first film, as in NEGCFPM_GetNegFPHandleByUisb, so the
  // exposures belong to the film that lookup would start.
  if (!InTable(index)) index = 0;
  if (exposures)
    for (int i = 0; i < 3; ++i) exposures[i] = SInt16(Entry(index)->exposures[i]);
  return 1;
}

// Here 0 means found, -1 that there is nothing to search or no name, and -2 no match. The index is
// set to -1 beforehand, and the first match wins.
SInt16 NEGCFPM_GetProfileIndexByFileName(SInt16* index, const unsigned char* name) {
  if (index) *index = -1;
  if (!name || !gFPInfoArray || gNegFilmProfileNumber <= 0) return -1;
  const char* text = reinterpret_cast<const char*>(name);
  for (SInt16 i = 0; i < gNegFilmProfileNumber; ++i) {
    const char* path = Entry(i)->path;
    const char* slash = std::strrchr(path, '/');
    // The whole path or its file name, never a part of either.
    if (std::strcmp(path, text) == 0 || (slash && std::strcmp(slash + 1, text) == 0)) {
      if (index) *index = i;
      return 0;
    }
  }
  return -2;
}

// The pointers lead into the manager's own strings and hold only until the next NEGCFPM_Init
// changes them.
void NEGCFPM_GetCPProfilePath(const unsigned char** scanner, const unsigned char** reference) {
  if (scanner) *scanner = reinterpret_cast<const unsigned char*>(gNegCPScannerPath.c_str());
  if (reference) *reference = reinterpret_cast<const unsigned char*>(gNegCPReferencePath.c_str());
}

NegFPRef NEGCFPM_GetNegFPHandleByUisb(UISB* settings) {
  if (!settings || !gFPInfoArray || gNegFilmProfileNumber <= 0 || !gNegFPList) return 0;
  SInt16 index = settings->s16(uisb::kNegFilmType);
  if (!InTable(index)) index = 0;
  // Copied out of the table because the allocations below may move the block that Entry points
  // into. The key borrows this string, so it has to outlive the search.
  const std::string path = Entry(index)->path;
  const RecordKey key{path.c_str(), ExposureOf(settings)};
  KVsaNode** found = nullptr;
  if (DLGetCount(gNegFPList) > 0 && DLDoAllNodes(gNegFPList, negMatchFPRecord, long(&key), &found) == 0 && found) {
    ++RecordOf(found).useCount;
    return RecordOf(found).filmTable;
  }
  // The fixed part ends where the path begins; after it come the characters and a terminator, so a
  // path of 20 characters adds 21 bytes.
  auto record = reinterpret_cast<NEGFPRecordHandle>(NewHandleClear(offsetof(NEGFPRecord, path) + path.size() + 1));
  if (!record) return 0;
  const auto depth = Policy().Policy_PreviewDepth;
  // A film that fails to start still gets a record, with table 0. Later lookups find it and answer
  // 0 without trying to start the film again, until the records are flushed.
  const intptr_t started = NEG_Start(path.c_str(), UInt16(depth ? depth(nullptr, nullptr) : 8));
  (*record)->filmTable = started > 0 ? HandleToID(reinterpret_cast<Handle>(started)) : 0;
  (*record)->exposure = key.exposure;
  (*record)->useCount = 1;
  std::memcpy((*record)->path, path.c_str(), path.size() + 1);
  DLAddNode2Current(gNegFPList, reinterpret_cast<KVsaNode**>(record), kDLInsertAfter);
  return (*record)->filmTable;
}

SInt16 NEGCFPM_SetNegProfileRef2Job(UISB* settings, UIPB* parameters) {
  // Jobs of another material need no film table, so they are left as they are and this counts as
  // success.
  if (parameters && parameters->s16(uipb::kMaterial) != 2) return 1;
  if (!settings) return 0;
  // A job marked to keep its profile is passed over only if it really has one; otherwise it gets a
  // table like any other.
  if (settings->s16(uisb::kKeepNegProfile) == 1 && settings->u32(uisb::kNegProfileRef) != 0) return 1;
  const NegFPRef ref = NEGCFPM_GetNegFPHandleByUisb(settings);
  // Stored even when it is 0, so that a job does not go on naming its previous film's table.
  settings->set32(uisb::kNegProfileRef, ref);
  if (ref == 0) return 1;
  // The table may be shared, but all jobs that share it have the same correction, so applying it
  // again uses the same value.
  if (NEG_ExposureCorrection(RecordTable(ref), ExposureOf(settings)) != 0) {
    std::fprintf(stderr, "T3_NEGCFPM: the exposure correction of film table %u failed\n", unsigned(ref));
    SysBeep(30);
    return 0;
  }
  return 1;
}

SInt16 NEGCFPM_FlushNegProfileRef() {
  while (gNegFPList && DLGetCount(gNegFPList) > 0) {
    KVsaNode** first = DLGetFirst(gNegFPList);
    // Detached before it is disposed, so the list never links to a freed node. Unlike
    // NEGCFPM_Term, this keeps the list itself for new records.
    DLDeattachNode(first);
    negDisposeFPRecord(first, 0);
  }
  return 1;
}

SInt16 NEGCFPM_ExposureCorrection(bool, SInt16 value) { return value; }

SInt32 NEGCFPM_RecordCount() { return gNegFPList ? DLGetCount(gNegFPList) : 0; }

// Gives 0 for a reference that no record holds, and for 0 itself.
SInt32 NEGCFPM_UseCount(NegFPRef ref) {
  KVsaNode** found = FindRecordOf(ref);
  return found ? RecordOf(found).useCount : 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner list (up to 16 attached scanners, each with the engine that
// drives it, its bus, model and what the engine reports) and the current
// scanner; the scanner-list file that remembers every scanner found from
// one run to the next.
#pragma once

#include <servicore/EngineCalls.h>
#include <servicore/StoredRecord.h>

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

#include <cstdint>

enum { kMaxScanners = 16 };

enum : OSErr {
  kScannerGlueErr = -9207,
  kScannerDepthRefusedErr = -9313,
  kScannerReselectErr = -9323,
  kScannerIndexErr = -9402,
  kScannerOpenErr = -9500,
  kScannerInfoErr = -9507,
  kSSPCreatedErr = -1300,
  kSSPNotHeldErr = -1301,
  kSSPHoldErr = -1302,
};

// Entry status values.
enum : SInt16 {
  kScannerUsable = 1,
  kScannerUntested = 0,
  kScannerDepthRefused = -3,
  kScannerOpenFailed = -4,
};

// File-entry status values below 0 (0 and above: the list index found).
enum : SInt16 {
  kSSPNotFound = -1,
  kSSPEngineMissing = -2,
  kSSPSuperseded = -3,
  kSSPOpenFailed = -4,
};

struct SEM2_SCANNER {
  char setID[32];            // empty: a free entry
  char name[32];
  std::uintptr_t deviceRef;  // the search's (an engine may make new ones at every search); 0 for SCSI scanners
  SInt16 busKind;
  SInt16 ordinal;            // position among the listed scanners of its model
  SInt32 location;           // SCSI bus, -1 any; else the engine's location word
  SInt32 deviceID;
  SInt32 version;            // hundredths
  SInt16 infoWord;
  SInt16 modelCode;
  SInt16 status;
  UInt16 depthFlags;         // capability 65: bit n-1 for n bits per sample
};

enum SEMSearchMethod : SInt16 {
  kSearchSavedElseAll = 0,
  kSearchSavedOnly = 1,
  kSearchAll = 2,
};

using SEMInfoStringProc = SInt16 (*)(SInt16 kind, unsigned char* text, SInt16 flag);

// ---- Start, end and search -------------------------------------------------
SInt16 SEM2_Init(SEMInfoStringProc infoProc);
void SEM2_Term();
SInt16 SEM2_FindAllScanners(SInt16* count, UInt16 flags);
SInt16 SEM2_FindAllScanners(SEM2_SCANNER* list, SInt16* count, UInt16 flags);
SInt16 SEM2_FindAllScanners(SEMSearchMethod method, SEM2_SCANNER* list, SInt16* count, UInt16 flags);
SInt16 SEM2_FindAllScannersInSSP(SEM2_SCANNER* list, SInt16* count);
OSErr SEM2_RebuildScannerList(SEMSearchMethod method, SInt16* count);
SInt16 SEM2_MergeScannerListToSSPData(const SEM2_SCANNER* list);
SInt16 SEM2_DoUpdateScannerListBySSP();

// ---- Current scanner and queries -------------------------------------------
SInt16 SEM2_SetCurrentScannerByIndex(SInt16 index);
SInt16 SEM2_SetCurrentScannerByIndex(SInt16 index, FSSpec* file);
SInt16 SEM2_SetScanner();
SInt16 SEM2_UnSetScanner();
SInt16 SEM2_AllocSE();
SInt16 SEM2_FreeSE();
SInt16 SEM2_ModelCode2Index(SInt16 model);
SInt16 SEM2_FindTheFirstScanner(SInt16 model);
SInt16 SEM2_GetCurrentScannerIndex();
SInt16 SEM2_GetCurrentScannerIndexNoLoadCheck();
SInt16 SEM2_GetLowestScannerIndex();
SInt16 SEM2_GetLastScannerIndex(long index, SInt16 model);
SInt16 SEM2_GetScannerNumber();
SEM2_SCANNER* SEM2_GetScannerList();
SInt16 GetCurrentModelCode();
SInt16 SEM2_GetCurrentModelCode();
SInt16 SEM2_GetCurrentScannerDepth();
SInt16 SEM2_GetCurrentScannerInfo(unsigned char* name, SInt16* model, unsigned long* version, SInt16* bus,
                                  unsigned long* id, unsigned long* location, UInt16* info, SInt16* depth);
SInt16 SEM2_GetCurrentScannerInfo(unsigned char* name, SInt16* model, unsigned long* version, SInt16* bus,
                                  unsigned long* id, unsigned long* location, UInt16* info);
SInt16 SEM2_GetCurrentScannerInfo(unsigned char* name, SInt16* model, SInt16* version, SInt16* scsiID);
SInt16 SEM2_DoMaxDepthFromScannerChain();
SInt16 SEM2_DoMaxDepthFromScannerChain(SInt16 count, const SEM2_SCANNER* list, SInt16* depth);
SInt16 SEM2_GetMaxScannerDepth();

// Internal operations, public for the tests.
void sortScannerList();
void sortScannerList(SEM2_SCANNER* list, SInt16 count);
SInt16 scannerCompareFunction(const SEM2_SCANNER* a, const SEM2_SCANNER* b);
void semReviewScannerListStatus(SInt16 maxDepth, SInt16 count, SEM2_SCANNER* list);
// Copies `count` entries into the global list (the rest cleared) and sets
// its count, kept within the 16 entries.
void semSetGlobalgScannerList(const SEM2_SCANNER* list, SInt16 count);
// The SCSI identifiers of a bus that a search leaves out: none.
UInt16 findOccupiedSCSIBitMap(SInt16 bus, UInt16 flags);
// Sets the system's maximum depth (8 or 16; 0 before any search).
void SEM2_SetMaxScannerDepth(SInt16 depth);

// The scanner count the scan manager stores after a search.
extern SInt16 gScannerNumber;

// ---- Scanner-list file ---------------------------------------------------
// One stored entry (120 bytes, big-endian).
namespace ssp {
enum : std::size_t {
  kEngineFile = 0,   // FSSpec, 70 bytes
  kStatus = 70,      // s16
  kModelCode = 72,   // s16
  kBusKind = 74,     // s16
  kOrdinal = 76,     // s16
  kLocation = 80,    // s32
  kDeviceID = 84,    // s32; SCSI identifier in the low 16 bits
  kName = 88,        // 32 bytes, zero-terminated
};
}  // namespace ssp
struct SSPData : StoredRecord<120> {};
static_assert(sizeof(SSPData) == 120);

struct SSPFileData {
  FSSpec spec;
  SInt16 refNum;       // 0 while closed
  UInt32 flags;        // kSSPFlag..., options in the upper 16 bits
  Handle entries;      // count x 120 bytes; null until first asked for
  SInt16 count;
  SInt16 holds;
};
using SSPFileRef = SSPFileData**;

enum : UInt32 {
  kSSPFlagOpen = 1,
  kSSPFlagChanged = 4,
  kSSPFlagReread = 8,
  kSSPOptionCloseBetween = 0x80000000u,
};

extern SSPFileRef gSSPFileRef;

SSPFileRef NewSSPFileRef(SInt16 create, SInt16* err, long options);
SSPFileRef NewSSPFileRef(SInt16 create, SInt16* err);
void DisposeSSPFileRef(SSPFileRef ref);
SInt16 GetSSPData(SSPFileRef ref, SSPData** entries);
SInt16 ReleaseSSPData(SSPFileRef ref, SSPData* entries);
SInt16 ChangedSSPData(SSPFileRef ref, SSPData* entries);
SInt16 AppendSSPData(SSPFileRef ref, SSPData* held, const SSPData* add, SInt16 n, SSPData** entries);
SInt16 RemoveItemsFromSPP(SSPFileRef ref, SSPData* held, SInt16 first, SInt16 n);
SInt16 FlushSSPData(SSPFileRef ref, SSPData* held);
SInt16 ValidateSSPEntries(SSPFileRef ref);
OSErr UpdateSSPFile(SSPFileRef ref);

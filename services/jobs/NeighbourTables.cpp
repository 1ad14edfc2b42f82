// SPDX-License-Identifier: GPL-3.0-or-later
// The tables through which the job services reach the scanner engine, the
// pipeline's policies and the managers built later: the built-in answers
// and their replacement.
#include <servicore/AutoSharpen.h>
#include <servicore/ColorProfiles.h>
#include <servicore/JobDatabase.h>
#include <servicore/NegFilmProfiles.h>
#include <servicore/ScanPolicy.h>
#include <servicore/ScannerAccess.h>
#include <servicore/ServiceHooks.h>

namespace {

// Holds three replaceable tables of functions: scanner access, scan policy and service hooks. Each
// has a constant built-in table and a current copy, and callers reach the current one through an
// accessor at every call, so a replacement takes effect at once. Passing null to a setter brings
// the built-in table back. The built-in scanner table answers as if no scanner were present, while
// the built-in hooks lead to the profile, sharpening, film and job managers.
SInt16 NoScanner() { return 0; }
SInt16 NoModel() { return -1; }
// Only the name and model are written; the last two outputs keep the caller's values.
void NoScannerInfo(unsigned char* name, SInt16* model, SInt16*, SInt16*) {
  if (name) name[0] = 0;
  if (model) *model = -1;
}
SInt16 NothingOffered(SInt16, UInt32, void*, SInt16* flag) {
  // Cleared so that a caller who looks only at the flag also sees that nothing is offered.
  if (flag) *flag = 0;
  return 0;
}
UInt32 Unadjusted(SInt16, UInt32 value) { return value; }
SInt16 NoMaterial(SInt16, SInt16) { return 0; }

// The entries are matched to members by position, so their order must follow ScannerAccess.
// NothingOffered fills two places.
constexpr ScannerAccess kNoScanner{NoScanner,      NoModel,      NoScannerInfo, NothingOffered,
                                   NothingOffered, Unadjusted,   NoMaterial};
ScannerAccess gScanner = kNoScanner;

UInt32 MinScanRes() { return 10; }
UInt32 MaxResolution() { return 9600; }
UInt32 MaxScaling() { return 1600; }

// The last depth word the engine gave, used while it cannot be asked.
UInt16 gDepthWord = 0;
// Picks the highest depth whose bit is set, where bit n stands for depth n + 1: 0x0A00 has bits 11
// and 9 and gives 12. Before the engine has ever answered, the word is 0 and the result 8.
SInt16 PreviewDepth(char*, char*) {
  UInt16 word = 0;
  // The engine writes to a local word, so a failed query cannot damage the remembered one.
  if (ScannerOffers(kCapDepth, &word)) gDepthWord = word;
  if (gDepthWord & 0x8000) return 16;
  if (gDepthWord & 0x2000) return 14;
  if (gDepthWord & 0x800) return 12;
  if (gDepthWord & 0x200) return 10;
  return 8;
}
constexpr ScanPolicy kBuiltInPolicy{MinScanRes, MaxResolution, MaxResolution, MaxScaling, PreviewDepth};
ScanPolicy gPolicy = kBuiltInPolicy;

SInt16 SetSharpening(UISB* s, SInt16 model, SInt16 material, SInt16 level) {
  return UF_SetASESettings2Job(s, model, material, level);
}
// The job database's nodes are the jobs: a node's handle ID is its job ID.
SInt32 WalkJobs(DLVisitProc visit, long refCon, KVsaNode*** stopped) {
  return DLDoAllNodes(SJDBGetCurList(), visit, refCon, stopped);
}
SInt16 JobSettings(KVsaNode** job, unsigned char* name, Handle* settings) {
  // Turns the node back into its job ID, because the database looks up settings by ID and not by
  // node.
  return SJDBGetUISB(HandleToID(reinterpret_cast<Handle>(job)), name, settings);
}
// Matched by position as well. One entry is null, so users of the hooks test a pointer before
// calling it.
constexpr ServiceHooks kBuiltInHooks{CMSM_GetSystemProfilesFolder,
                                     CMSM_GetDefaultScannerFileName,
                                     CMSM_GetDefaultProfiles,
                                     UF_GetASEDefaultAutoLevel,
                                     SetSharpening,
                                     UF_GetASEAutoLevelFlag,
                                     nullptr,
                                     WalkJobs,
                                     JobSettings,
                                     NEGCFPM_GetExposure};
ServiceHooks gHooks = kBuiltInHooks;

}  // namespace

const ScannerAccess& Scanner() { return gScanner; }
// The table is copied, so the caller's need not outlive the call, but later changes to it have no
// effect here.
void SetScannerAccess(const ScannerAccess* table) { gScanner = table ? *table : kNoScanner; }

// True only if a scanner is present, the query succeeds and the capability is offered. The caller
// should use out only then.
bool ScannerOffers(SInt16 capability, void* out) {
  if (gScanner.IsScanner() != 1) return false;
  SInt16 offered = 0;
  const SInt16 status = gScanner.SECapAvail(capability, 0, out, &offered);
  return status == kEngineOK && offered == 1;
}

const ScanPolicy& Policy() { return gPolicy; }
void SetScanPolicy(const ScanPolicy* table) { gPolicy = table ? *table : kBuiltInPolicy; }

const ServiceHooks& Hooks() { return gHooks; }
void SetServiceHooks(const ServiceHooks* table) { gHooks = table ? *table : kBuiltInHooks; }
// Gives the built-in table even while another is installed, so a replacement can start as a copy
// of it.
const ServiceHooks& BuiltInServiceHooks() { return kBuiltInHooks; }

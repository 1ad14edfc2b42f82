// SPDX-License-Identifier: GPL-3.0-or-later
// The engine library manager and the engine glue: finds the scanner-engine
// bundles of the installed system, keeps one node per accepted bundle, loads
// and unloads their code and hands out `SE_main`. `GlueMain` is the glue's
// single entry; the engine call layer (EngineCalls.h) is its only caller
// outside this library's scanner list.
//
// Engine bundles ("<name>.se") are looked for only in the installed system's
// maker folder: "<maker>/Support Bundles/Scanner_Drivers" in the local
// Application Support folder. A preset list of engine files (from the
// scanner-list file) is honoured only for bundles inside that folder.
#pragma once

#include <servicore/EngineInterface.h>

#include <toolbox/CFBundle.h>
#include <toolbox/CoreFoundation.h>
#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

#include <utilkit/DList.h>

#include <cstdint>

enum : OSErr {
  kGlueNotOpenErr = -8100,
  kGlueNoEntryErr = -8101,
  kGlueUnloadErr = -8102,
  kGlueNoEnginesErr = -8103,
  kGlueSelectorErr = -8104,
  kFuncSetLoadErr = -10000,
};

enum : SInt16 {
  kGlueOpen = 0,
  kGlueClose = 1,
  kGlueNextEngine = 2,
  kGlueLoadEngine = 3,
  kGlueUnloadEngine = 4,
  kGlueCommand = 5,
  kGlueRewind = 6,
};

// Identifiers are zero-terminated in 32-byte fields (31 characters at most).
enum { kFuncSetIDSize = 32 };

inline constexpr char kDefaultEngineInterfaceID[] = "KVSA:QMB$SE_Pro_API,1.0.0";

// One accepted engine bundle (a handle; a list node).
struct FuncSetNode {
  KVsaNode links;
  char setID[kFuncSetIDSize];
  FSSpec spec;          // filled only for nodes made from a file spec
  SEMainProc entry;     // set at load, kept across an unload
  CFURLRef url;         // owned by the node
  CFBundleRef bundle;   // non-null exactly while the code is loaded
};

struct InterfaceInfo {
  char interfaceID[kFuncSetIDSize];
  DListID list;  // FuncSetNode handles in the order accepted
};

struct GlueRecord {
  char setID[kFuncSetIDSize];  // the engine loaded last
  InterfaceInfo* info;
  SEMainProc entry;
  SInt16 open;
  SInt16 loaded;
};
using GlueHandle = GlueRecord**;

// ---- Library manager ------------------------------------------------------
OSErr InitLibraryManager(unsigned long, SInt16, SInt16);
void CleanupLibraryManager();
OSErr RegisterLibraryFileFolder(const FSSpec*);
OSErr RegisterDisableLibraryFileFolder(const FSSpec*);
OSErr UnregisterLibraryFileFolder(const FSSpec*);
OSErr UnregisterDisableLibraryFileFolder(const FSSpec*);

InterfaceInfo* GetFunctionSetInfo(const char* interfaceID, SInt16* err);
InterfaceInfo* GetFunctionSetInfoFromArray(const char* interfaceID, SInt16* err);
InterfaceInfo* GetFunctionSetInfoFromFolder(const char* interfaceID, SInt16* err);
SInt16 TestForLibrary(const FSSpec* spec);
SInt16 TestForLibrary2(const FSSpec* spec);
SInt16 TestForSEBundle(CFBundleRef bundle, const char* interfaceID);
OSErr NewFuncSetNode(FuncSetNode*** out, const char* setID, const FSSpec* spec);
OSErr NewFuncSetNode(FuncSetNode*** out, const char* setID, CFURLRef url);
SInt16 DisposeFuncSetNode(FuncSetNode** node, long);
void FreeFunctionSetInfo(InterfaceInfo* info);
void FSInfoReset(InterfaceInfo* info);
const char* FSInfoNext(InterfaceInfo* info);
OSErr LoadFunctionSet(const char* setID, unsigned char flag, long);
OSErr UnloadFunctionSet(const char* setID);
SEMainProc GetIndexedFunctionPointer(const char* setID, unsigned int index, SInt16* err);
SInt16 FindFuncSetID(FuncSetNode** node, long setID);
SInt16 FindFSSpec(FuncSetNode** node, const FSSpec* spec);
int CompareInterfaceID(const char* a, const char* b);

// ---- Preset list and identifier conversion ---------------------------------
FSSpec* KILMSetScannerExpertArray(FSSpec* array);
void KILMGetScannerExpertArray(FSSpec** out);
void KILMSetScannerExpertNumber(SInt16 count);
void KILMGetScannerExpertNumber(SInt16* out);
SInt16 KILMFunctionSet2FSSpec(const char* setID, FSSpec* out);
OSErr KILMFSSpec2FunctionSetID2(const FSSpec* spec, char* setIDOut);
SInt16 KILMFSSpec2FunctionSetID(const FSSpec* spec, char* setIDOut);

// ---- Glue -----------------------------------------------------------------
// For selectors 0 and 1 `glue` is the address of the caller's GlueHandle
// variable; for the others the handle itself.
SInt16 GlueMain(std::intptr_t glue, SInt16 selector, void* data);
SInt16 LoadExpert(const char* setID, SEMainProc* entry, SInt16* err);
SInt16 UnloadExpert(const char* setID, SEMainProc* entry, SInt16* err);

// The engine folder of the installed system (a POSIX path; empty before
// InitLibraryManager succeeded).
const char* EngineFolderPath();
// True when the file lies in the running install's engine folder, the only
// place engine code is loaded from.
bool InEngineFolder(const FSSpec* spec);

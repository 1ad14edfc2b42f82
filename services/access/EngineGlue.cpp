// SPDX-License-Identifier: GPL-3.0-or-later
// The engine library manager (finding, testing, loading and unloading engine
// bundles) and the glue entry built on it.
#include <servicore/EngineGlue.h>
#include <servicore/FolderUtils.h>

#include <toolbox/Files.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>
#include <toolbox/TerminalText.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr char kEngineSubfolder[] = "Scanner_Drivers";
constexpr char kEngineBundleType[] = "se";
constexpr ResType kInterfaceIDType = FourCC("kiID");
constexpr SInt16 kInterfaceIDResource = 800;
constexpr std::size_t kPlistTextSize = 128;

// The folder pair is set by InitLibraryManager, the list by the GetFunctionSetInfo calls. There is
// a single list: building a new one frees the one before, so an InterfaceInfo pointer handed out
// earlier then shows the new content.
CFURLRef gLibFolderURL = nullptr;
std::string gLibFolderPath;
InterfaceInfo gInterfaceInfo{};
// The identifier FSInfoNext handed out last. Empty means the walk has not started and the current
// node is still to be delivered.
char gTFunctionSetID[kFuncSetIDSize];
// The pointer is stored, not the entries, so the caller's array must stay alive while lists are
// built from it.
FSSpec* gScannerExpertArray = nullptr;
SInt16 gNumScannerExperts = 0;

KVsaNode** AsListNode(FuncSetNode** node) { return reinterpret_cast<KVsaNode**>(node); }
FuncSetNode** AsFuncSetNode(KVsaNode** node) { return reinterpret_cast<FuncSetNode**>(node); }

// Copies a zero-terminated identifier into a 32-byte field; false (field
// untouched) when it does not fit.
bool CopyIdentifier(char* field, const char* text) {
  // strnlen stops at the field size, so an unterminated text is not read further. A result equal
  // to the size leaves no room for the terminator: 31 characters fit a 32-byte field, 32 are
  // refused.
  const std::size_t length = strnlen(text, kFuncSetIDSize);
  if (length >= kFuncSetIDSize) return false;
  std::memcpy(field, text, length);
  field[length] = '\0';
  return true;
}

bool SameIdentifier(const char* a, const char* b) { return std::strncmp(a, b, kFuncSetIDSize) == 0; }

// An Info.plist string as system text, at most kPlistTextSize - 2 characters.
bool InfoString(CFBundleRef bundle, const char* key, char* out) {
  CFStringRef name = CFStringCreateWithCString(nullptr, key, kCFStringEncodingMacRoman);
  CFTypeRef value = CFBundleGetValueForInfoDictionaryKey(bundle, name);
  // The key was created here and is released here. The value follows Core Foundation's Get rule
  // and still belongs to the bundle, so it must not be released.
  CFRelease(name);
  // A missing key and a value of another type, such as a number, are both reported as absent.
  if (!value || CFGetTypeID(value) != CFStringGetTypeID()) return false;
  return CFStringGetCString(static_cast<CFStringRef>(value), out, kPlistTextSize - 1, kCFStringEncodingMacRoman);
}

std::string RealPath(const std::string& path) {
  std::string real;
  return TBResolvePath(path.c_str(), false, &real) == noErr ? real : std::string();
}

std::string URLPath(CFURLRef url) {
  char path[PATH_MAX];
  if (!url || !CFURLGetFileSystemRepresentation(url, true, reinterpret_cast<UInt8*>(path), sizeof(path)))
    return std::string();
  return path;
}

CFURLRef PathURL(const std::string& path, bool isDirectory) {
  return CFURLCreateFromFileSystemRepresentation(nullptr, reinterpret_cast<const UInt8*>(path.data()),
                                                 CFIndex(path.size()), isDirectory);
}

// Code is only ever loaded from the installed engine folder: a file named by
// a stored list elsewhere is refused before it is opened as a bundle.
bool InEngineFolderPath(const std::string& path) {
  if (gLibFolderPath.empty()) return false;
  const std::string real = RealPath(path);
  const std::size_t slash = real.rfind('/');
  // Both sides are resolved before they are compared, and the bundle must sit directly in the
  // folder: Scanner_Drivers/A.se passes, Scanner_Drivers/Old/A.se does not.
  return slash != std::string::npos && real.substr(0, slash) == RealPath(gLibFolderPath);
}

void NewEmptyList(const char* interfaceID) {
  // Freeing comes first because it clears the stored identifier. It also unloads engines that the
  // old nodes still hold. TestForLibrary2 later reads the identifier back from gInterfaceInfo.
  FreeFunctionSetInfo(&gInterfaceInfo);
  CopyIdentifier(gInterfaceInfo.interfaceID, interfaceID);
  gInterfaceInfo.list = NewDList();
}

InterfaceInfo* FinishList() {
  // A list without nodes is freed and reported as null. A filled one is rewound, so the next
  // FSInfoNext delivers its first node.
  if (gInterfaceInfo.list && DLGetCount(gInterfaceInfo.list) > 0) {
    FSInfoReset(&gInterfaceInfo);
    return &gInterfaceInfo;
  }
  FreeFunctionSetInfo(&gInterfaceInfo);
  return nullptr;
}

// These adapters give the node functions the shape of a list callback. The long carries a pointer
// for the searches, so a pointer must fit into a long.
SInt16 VisitDispose(KVsaNode** node, long) { return DisposeFuncSetNode(AsFuncSetNode(node), 0); }
SInt16 VisitFindID(KVsaNode** node, long setID) { return FindFuncSetID(AsFuncSetNode(node), setID); }
SInt16 VisitFindSpec(KVsaNode** node, long spec) {
  return FindFSSpec(AsFuncSetNode(node), reinterpret_cast<const FSSpec*>(spec));
}


// The node of an identifier: the current node when it is the identifier
// handed out last, else the first node that carries it.
FuncSetNode** FindNode(const char* setID) {
  if (!gInterfaceInfo.list || !setID) return nullptr;
  // When several nodes carry the same identifier, this keeps loading, unloading and lookup on the
  // node where the walk stands. The search below would settle on the first one.
  if (gTFunctionSetID[0] && SameIdentifier(setID, gTFunctionSetID)) {
    if (KVsaNode** current = DLGetCurrent(gInterfaceInfo.list)) return AsFuncSetNode(current);
  }
  KVsaNode** found = nullptr;
  // The visitor answers 1 on a match. A 0 from the walk is taken as a hit, with the node in found.
  if (DLDoAllNodes(gInterfaceInfo.list, VisitFindID, reinterpret_cast<long>(setID), &found) == 0)
    return AsFuncSetNode(found);
  return nullptr;
}

}  // namespace

const char* EngineFolderPath() { return gLibFolderPath.c_str(); }

bool InEngineFolder(const FSSpec* spec) {
  std::string path;
  return spec && FSSpecToPath(spec, &path) == noErr && InEngineFolderPath(path);
}

// ---- Library manager ------------------------------------------------------

OSErr InitLibraryManager(unsigned long, SInt16, SInt16) {
  // Releasing an earlier folder first allows repeated initialisation without leaking its URL. If
  // the lookup below fails, the folder path stays empty and InEngineFolderPath refuses every path.
  CleanupLibraryManager();
  std::string path;
  if (OSErr err = SJFMGetSupportBundlesPath(&path); err != noErr) return err;
  gLibFolderPath = path + "/" + kEngineSubfolder;
  gLibFolderURL = PathURL(gLibFolderPath, true);
  gTFunctionSetID[0] = '\0';
  return noErr;
}

// The engine list is not touched here; CloseGlue frees it separately before it calls this.
void CleanupLibraryManager() {
  if (gLibFolderURL) CFRelease(gLibFolderURL);
  gLibFolderURL = nullptr;
  gLibFolderPath.clear();
}

OSErr RegisterLibraryFileFolder(const FSSpec*) { return noErr; }
OSErr RegisterDisableLibraryFileFolder(const FSSpec*) { return noErr; }
OSErr UnregisterLibraryFileFolder(const FSSpec*) { return noErr; }
OSErr UnregisterDisableLibraryFileFolder(const FSSpec*) { return noErr; }

InterfaceInfo* GetFunctionSetInfo(const char* interfaceID, SInt16* err) {
  // A preset array with at least one entry replaces the folder scan; the two sources are not
  // merged.
  if (gScannerExpertArray && gNumScannerExperts > 0) return GetFunctionSetInfoFromArray(interfaceID, err);
  return GetFunctionSetInfoFromFolder(interfaceID, err);
}

InterfaceInfo* GetFunctionSetInfoFromArray(const char* interfaceID, SInt16* err) {
  if (err) *err = noErr;
  NewEmptyList(interfaceID);
  for (SInt16 i = 0; i < gNumScannerExperts; ++i) TestForLibrary(&gScannerExpertArray[i]);
  return FinishList();
}

InterfaceInfo* GetFunctionSetInfoFromFolder(const char* interfaceID, SInt16* err) {
  if (err) *err = noErr;
  NewEmptyList(interfaceID);
  CFStringRef type = CFStringCreateWithCString(nullptr, kEngineBundleType, kCFStringEncodingMacRoman);
  // Without a folder URL the scan is skipped and FinishList returns null while *err stays noErr.
  // Callers must therefore test the returned pointer.
  CFArrayRef bundles = gLibFolderURL ? CFBundleCreateBundlesFromDirectory(nullptr, gLibFolderURL, type) : nullptr;
  CFRelease(type);
  if (bundles) {
    for (CFIndex i = 0; i < CFArrayGetCount(bundles); ++i) {
      auto bundle = static_cast<CFBundleRef>(const_cast<void*>(CFArrayGetValueAtIndex(bundles, i)));
      TestForSEBundle(bundle, interfaceID);
    }
    CFRelease(bundles);
  }
  return FinishList();
}

SInt16 TestForLibrary(const FSSpec* spec) { return TestForLibrary2(spec); }

// A result of 1 says that a bundle could be opened, not that it matched the interface or was added
// to the list.
SInt16 TestForLibrary2(const FSSpec* spec) {
  std::string path;
  if (!spec || FSSpecToPath(spec, &path) != noErr) return 0;
  if (!InEngineFolderPath(path)) {
    std::fprintf(stderr, "Scanner engines: %s is not in the engine folder; skipped\n", Printable(path).c_str());
    return 0;
  }
  CFURLRef url = PathURL(path, true);
  if (!url) return 0;
  CFBundleRef bundle = CFBundleCreate(nullptr, url);
  CFRelease(url);
  if (!bundle) return 0;
  TestForSEBundle(bundle, gInterfaceInfo.interfaceID);
  CFRelease(bundle);
  return 1;
}

// Adds a node when the plist names exactly the wanted interface and has a function-set identifier
// that fits. The result is 1 on every path, so a match shows in the list alone. Just the plist is
// read; engine code is loaded later by LoadFunctionSet.
SInt16 TestForSEBundle(CFBundleRef bundle, const char* interfaceID) {
  char implemented[kPlistTextSize];
  char setID[kPlistTextSize];
  if (!InfoString(bundle, "KVSA_SE_Interface_ID", implemented) || std::strcmp(implemented, interfaceID) != 0)
    return 1;
  if (!InfoString(bundle, "KVSA_SE_FunctionSet_ID", setID)) return 1;
  // A long identifier is refused, not cut, since two cut ones could become equal. NewNode does not
  // report a misfit: CopyIdentifier would copy nothing and leave the field empty.
  if (std::strlen(setID) >= kFuncSetIDSize) {
    std::fprintf(stderr, "Scanner engines: function-set identifier \"%s\" is longer than %d characters; skipped\n",
                 Printable(setID).c_str(), kFuncSetIDSize - 1);
    return 1;
  }
  CFURLRef url = CFBundleCopyBundleURL(bundle);
  FuncSetNode** node = nullptr;
  // On success the node takes over the copied URL reference. On failure no node holds it, so it is
  // released here.
  if (!url || NewFuncSetNode(&node, setID, url) != noErr) {
    if (url) CFRelease(url);
    return 1;
  }
  // Adding after the last node makes the walk follow the order in which bundles were found. If the
  // insertion fails, disposing the node releases the URL as well.
  if (!DLAddNode(gInterfaceInfo.list, AsListNode(node), DLGetLast(gInterfaceInfo.list), kDLInsertAfter))
    DisposeFuncSetNode(node, 0);
  return 1;
}

namespace {
OSErr NewNode(FuncSetNode*** out, const char* setID) {
  *out = reinterpret_cast<FuncSetNode**>(NewHandleClear(sizeof(FuncSetNode)));
  // The cleared handle starts with null url, bundle and entry, which disposal and loading rely on.
  if (!*out) return memFullErr;
  CopyIdentifier((**out)->setID, setID);
  return noErr;
}
}  // namespace

OSErr NewFuncSetNode(FuncSetNode*** out, const char* setID, const FSSpec* spec) {
  OSErr err = NewNode(out, setID);
  if (err == noErr && spec) (**out)->spec = *spec;
  return err;
}

OSErr NewFuncSetNode(FuncSetNode*** out, const char* setID, CFURLRef url) {
  OSErr err = NewNode(out, setID);
  if (err == noErr) (**out)->url = url;
  return err;
}

SInt16 DisposeFuncSetNode(FuncSetNode** node, long) {
  if (!node) return 0;
  // The unload needs the bundle reference, so the release comes second. An entry pointer taken
  // from this node is dead afterwards.
  if ((*node)->bundle) {
    CFBundleUnloadExecutable((*node)->bundle);
    CFRelease((*node)->bundle);
  }
  if ((*node)->url) CFRelease((*node)->url);
  DisposeHandle(reinterpret_cast<Handle>(node));
  return 0;
}

void FreeFunctionSetInfo(InterfaceInfo* info) {
  if (info && info->list) {
    DisposeDList(info->list, VisitDispose, 0);
    info->list = nullptr;
  }
  gInterfaceInfo.interfaceID[0] = '\0';
}

void FSInfoReset(InterfaceInfo* info) {
  if (info && info->list) DLSetCurrentFirst(info->list);
  gTFunctionSetID[0] = '\0';
}

// Delivers the current node first and advances from the second call on. For a list A, B after a
// reset, the first call returns A, the second moves to B, and the third sees the last node and
// returns null without moving. The result points to a shared buffer that the next successful call
// overwrites.
const char* FSInfoNext(InterfaceInfo* info) {
  if (!info || !info->list) return nullptr;
  KVsaNode** node = DLGetCurrent(info->list);
  if (!node) return nullptr;
  if (gTFunctionSetID[0]) {
    if (DLIsLast(node)) return nullptr;
    node = DLSetCurrent(DLGetNextNode(node, 1));
    if (!node) return nullptr;
  }
  CopyIdentifier(gTFunctionSetID, AsFuncSetNode(node)[0]->setID);
  return gTFunctionSetID;
}

OSErr LoadFunctionSet(const char* setID, unsigned char, long) {
  FuncSetNode** node = FindNode(setID);
  if (!node) return kFuncSetLoadErr;
  // Loads are not counted: loading a loaded engine changes nothing, and a single unload ends it.
  if ((*node)->bundle) return noErr;
  if (!(*node)->url) return fnfErr;
  CFBundleRef bundle = CFBundleCreate(nullptr, (*node)->url);
  if (!bundle) return kFuncSetLoadErr;
  // The node receives the bundle after its code has loaded, so a non-null bundle field means
  // loaded and owned by the node.
  if (!CFBundleLoadExecutable(bundle)) {
    CFRelease(bundle);
    return kFuncSetLoadErr;
  }
  (*node)->bundle = bundle;
  (*node)->entry = reinterpret_cast<SEMainProc>(CFBundleGetFunctionPointerForName(bundle, CFSTR("SE_main")));
  return noErr;
}

OSErr UnloadFunctionSet(const char* setID) {
  FuncSetNode** node = FindNode(setID);
  // An unknown identifier or an engine that is not loaded is no error. Clearing the field before
  // the release keeps the node from referring to a bundle that is gone.
  if (node && (*node)->bundle) {
    CFBundleRef bundle = (*node)->bundle;
    (*node)->bundle = nullptr;
    if (CFBundleIsExecutableLoaded(bundle)) CFBundleUnloadExecutable(bundle);
    CFRelease(bundle);
  }
  return noErr;
}

SEMainProc GetIndexedFunctionPointer(const char* setID, unsigned int, SInt16* err) {
  SInt16 status = kFuncSetLoadErr;
  FuncSetNode** node = FindNode(setID);
  // Loads the engine on demand. The status starts as a failure, so a noErr below implies that a
  // node was found and may be read.
  if (node) status = (*node)->bundle ? SInt16(noErr) : LoadFunctionSet(setID, 0, 0);
  if (err) *err = status;
  return status == noErr ? (*node)->entry : nullptr;
}

SInt16 FindFuncSetID(FuncSetNode** node, long setID) {
  return node && SameIdentifier((*node)->setID, reinterpret_cast<const char*>(setID)) ? 1 : 0;
}

SInt16 FindFSSpec(FuncSetNode** node, const FSSpec* spec) {
  if (!node || !spec) return 0;
  const FSSpec& own = (*node)->spec;
  // The name is a Pascal string with its length in byte 0. Lengths are compared first, so memcmp
  // covers the same number of bytes on both sides.
  return own.vRefNum == spec->vRefNum && own.parID == spec->parID && own.name[0] == spec->name[0] &&
                 std::memcmp(own.name + 1, spec->name + 1, own.name[0]) == 0
             ? 1
             : 0;
}

int CompareInterfaceID(const char* a, const char* b) {
  const char* comma = std::strchr(b, ',');
  // With a comma in b, the comparison covers the part before it: for b "AB,1" the length is 2, so
  // "AB,7" matches. Without a comma the terminator is included, so for b "AB" the length is 3 and
  // "ABC" differs.
  const std::size_t length = comma ? std::size_t(comma - b) : std::strlen(b) + 1;
  return std::strncmp(a, b, length);
}

// ---- Preset list and identifier conversion ---------------------------------

FSSpec* KILMSetScannerExpertArray(FSSpec* array) { return gScannerExpertArray = array; }
void KILMGetScannerExpertArray(FSSpec** out) {
  if (out) *out = gScannerExpertArray;
}
void KILMSetScannerExpertNumber(SInt16 count) { gNumScannerExperts = count; }
void KILMGetScannerExpertNumber(SInt16* out) {
  if (out) *out = gNumScannerExperts;
}

SInt16 KILMFunctionSet2FSSpec(const char* setID, FSSpec* out) {
  FuncSetNode** node = FindNode(setID);
  if (!node || !out) return 0;
  const std::string path = URLPath((*node)->url);
  if (path.empty()) return 0;
  OSErr err = PathToFSSpec(path.c_str(), out);
  return err == noErr ? 1 : 0;
}

OSErr KILMFSSpec2FunctionSetID2(const FSSpec* spec, char* setIDOut) {
  std::string path;
  if (!spec) return paramErr;
  if (OSErr err = FSSpecToPath(spec, &path); err != noErr) return err;
  CFURLRef url = PathURL(path, true);
  if (!url) return -1;
  // The bundle is opened for its plist alone, so this works without an engine list and loads no
  // code. A missing, empty or too long identifier gives -1.
  CFBundleRef bundle = CFBundleCreate(nullptr, url);
  CFRelease(url);
  if (!bundle) return -1;
  char setID[kPlistTextSize];
  const bool found = InfoString(bundle, "KVSA_SE_FunctionSet_ID", setID) && setID[0] && setIDOut &&
                     CopyIdentifier(setIDOut, setID);
  CFRelease(bundle);
  return found ? noErr : -1;
}

SInt16 KILMFSSpec2FunctionSetID(const FSSpec* spec, char* setIDOut) {
  if (!gInterfaceInfo.list || !spec) return 0;
  FuncSetNode** node = nullptr;
  if (KVsaNode** current = DLGetCurrent(gInterfaceInfo.list); current && FindFSSpec(AsFuncSetNode(current), spec))
    node = AsFuncSetNode(current);
  KVsaNode** found = nullptr;
  if (!node && DLDoAllNodes(gInterfaceInfo.list, VisitFindSpec, reinterpret_cast<long>(spec), &found) == 0)
    node = AsFuncSetNode(found);
  if (!node) return 0;
  // The whole field is copied, so the caller's buffer must hold kFuncSetIDSize bytes.
  if (setIDOut) std::memcpy(setIDOut, (*node)->setID, kFuncSetIDSize);
  return 1;
}

// ---- Glue -----------------------------------------------------------------

SInt16 LoadExpert(const char* setID, SEMainProc* entry, SInt16* err) {
  ECDB block{};
  SInt16 lookup = kFuncSetLoadErr;
  *entry = GetIndexedFunctionPointer(setID, 1, &lookup);
  if (err) *err = lookup;
  if (!*entry) return lookup;
  LoadFunctionSet(setID, 0, 0);
  // The engine's own answer to the open call is returned, while *err keeps the lookup status.
  // GlueMain takes a non-null *entry as the sign of a loaded engine.
  return (*entry)(kSEMainOpen, &block);
}

SInt16 UnloadExpert(const char* setID, SEMainProc* entry, SInt16* err) {
  ECDB block{};
  // The close call must come before the unload, while the engine's code is still in memory.
  if (*entry) (*entry)(kSEMainClose, &block);
  const SInt16 status = UnloadFunctionSet(setID);
  if (err) *err = status;
  *entry = nullptr;
  return status;
}

namespace {

SInt16 CloseLoadedEngine(GlueRecord& glue) {
  SInt16 err = noErr;
  // The node is found through glue.setID, so that field must keep the loaded engine's identifier
  // until this call is done.
  UnloadExpert(glue.setID, &glue.entry, &err);
  glue.loaded = 0;
  return err;
}

// The wanted interface identifier: resource FourCC("kiID") 800 when the resource
// chain holds one that fits, else the built-in one.
void WantedInterfaceID(char* out) {
  // The built-in identifier goes in first, so each early exit below leaves a usable result.
  CopyIdentifier(out, kDefaultEngineInterfaceID);
  Handle resource = GetResource(kInterfaceIDType, kInterfaceIDResource);
  if (!resource) return;
  const Size size = GetHandleSize(resource);
  // The zeroed buffer terminates a short resource that has no zero of its own. One with no zero in
  // its first kFuncSetIDSize bytes is ignored.
  char text[kFuncSetIDSize] = {};
  if (*resource && size > 0) {
    std::memcpy(text, *resource, std::size_t(size < Size(kFuncSetIDSize) ? size : Size(kFuncSetIDSize)));
    if (strnlen(text, kFuncSetIDSize) < kFuncSetIDSize) CopyIdentifier(out, text);
  }
  ReleaseResource(resource);
}

SInt16 OpenGlue(GlueHandle* variable) {
  auto glue = reinterpret_cast<GlueHandle>(NewHandle(sizeof(GlueRecord)));
  if (!glue) return memFullErr;
  **glue = GlueRecord{};
  SInt16 result = noErr;
  if (InitLibraryManager(0, 0, 0) != noErr) {
    result = kGlueNotOpenErr;
  } else {
    char wanted[kFuncSetIDSize];
    WantedInterfaceID(wanted);
    SInt16 err = noErr;
    (*glue)->info = GetFunctionSetInfo(wanted, &err);
    if (!(*glue)->info) {
      result = kGlueNoEnginesErr;
      CleanupLibraryManager();
    }
  }
  if (result != noErr) {
    DisposeHandle(reinterpret_cast<Handle>(glue));
    *variable = nullptr;
    return result;
  }
  (*glue)->loaded = 0;
  (*glue)->open = 1;
  *variable = glue;
  return noErr;
}

SInt16 CloseGlue(GlueHandle* variable) {
  GlueHandle glue = *variable;
  if (!glue) return noErr;
  SInt16 status = noErr;
  // The engine is closed while its node still exists, then the list is freed, then the folder. A
  // failing close is reported, but the glue is freed all the same.
  if ((*glue)->loaded) status = CloseLoadedEngine(**glue);
  if ((*glue)->info) {
    FreeFunctionSetInfo((*glue)->info);
    (*glue)->info = nullptr;
  }
  CleanupLibraryManager();
  DisposeHandle(reinterpret_cast<Handle>(glue));
  *variable = nullptr;
  return status;
}

}  // namespace

SInt16 GlueMain(std::intptr_t glueArg, SInt16 selector, void* data) {
  if (selector < 0) return kGlueSelectorErr;
  // Open and close receive the address of the caller's handle variable because they change it. The
  // other selectors receive the handle itself.
  if (selector == kGlueOpen || selector == kGlueClose) {
    auto variable = reinterpret_cast<GlueHandle*>(glueArg);
    if (!variable) return paramErr;
    return selector == kGlueOpen ? OpenGlue(variable) : CloseGlue(variable);
  }
  auto handle = reinterpret_cast<GlueHandle>(glueArg);
  if (!handle || !*handle || !(*handle)->open) return kGlueNotOpenErr;
  GlueRecord& glue = **handle;
  if (!glue.info) return kGlueNoEnginesErr;
  switch (selector) {
    case kGlueNextEngine: {
      // The old engine is closed before the walk moves: FSInfoNext changes the current node and
      // the last identifier, by which FindNode may pick the engine to unload.
      if (glue.loaded && CloseLoadedEngine(glue) != noErr) return kGlueUnloadErr;
      const char* next = FSInfoNext(glue.info);
      // 0 marks the end of the list; 1 below means that an engine is loaded and its identifier
      // stored in data, if given.
      if (!next) return 0;
      CopyIdentifier(glue.setID, next);
      SInt16 err = noErr;
      const SInt16 status = LoadExpert(glue.setID, &glue.entry, &err);
      if (!glue.entry) return status;
      glue.loaded = 1;
      if (data) CopyIdentifier(static_cast<char*>(data), glue.setID);
      return 1;
    }
    case kGlueLoadEngine: {
      // Closing comes before the argument checks, so a refused identifier also leaves no engine
      // loaded.
      if (glue.loaded) CloseLoadedEngine(glue);
      const char* wanted = static_cast<const char*>(data);
      if (!wanted) return kFuncSetLoadErr;
      char setID[kFuncSetIDSize];
      if (!CopyIdentifier(setID, wanted)) return kFuncSetLoadErr;
      SInt16 err = noErr;
      const SInt16 status = LoadExpert(setID, &glue.entry, &err);
      glue.loaded = glue.entry ? 1 : 0;
      if (!glue.entry) return err != noErr ? err : status;
      CopyIdentifier(glue.setID, setID);
      return noErr;
    }
    case kGlueUnloadEngine: {
      SInt16 status = noErr;
      if (glue.loaded) status = CloseLoadedEngine(glue);
      glue.loaded = 0;
      return status;
    }
    case kGlueCommand:
      return glue.entry ? glue.entry(kSEMainCommand, static_cast<ECDB*>(data)) : SInt16(kGlueNoEntryErr);
    case kGlueRewind:
      // The loaded engine stays loaded; the next kGlueNextEngine closes it before delivering the
      // first node again.
      FSInfoReset(glue.info);
      return 0;
    default:
      return 0;
  }
}

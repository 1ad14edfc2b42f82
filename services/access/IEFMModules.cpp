// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the import/export module bundles, the two module tables, loading
// and unloading a module by number, and the re-entry records that let
// several callers each keep a module of their own loaded.
//
// Modules are taken only from "Support Bundles/IEFM" of the maker's folder
// in the local domain's Application Support, where the system installs
// them; the folder a caller names is not searched.
#include "IEFMState.h"

#include <servicore/FolderUtils.h>

#include <pixelmill/PString.h>

#include <toolbox/CoreFoundation.h>
#include <toolbox/Memory.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

namespace {

// Bundles in the module folder become two tables, one per kind, and a module is addressed by its
// one-based number in its kind's table. IEFMInit builds and counts uses of the tables and hands
// out name or type lists; IEFMTerm gives the uses back. Loading resolves a number to a bundle,
// loads its code and leaves the module record and parameter block in the current state of that
// kind. The calls ending in 2 move that state into a re-entry record and empty the shared slot, so
// a record has to be retrieved before its module can be unloaded. Everything hangs on one
// process-wide HostState, which takes no locks.
constexpr OSType kExportCodeType = FourCC("8BEM");
constexpr OSType kImportCodeType = FourCC("8BAM");

// Index 0 of the paired arrays is export and index 1 is import, as Slot maps them. The tables are
// separate, but the bundle array and its URL serve both kinds and go when neither table is left.
struct HostState {
  Handle tables[2] = {};         // PlugInBlock per kind
  SInt16 users[2] = {};          // gExpInitCounter, gImpInitCounter
  CFURLRef bundleURL = nullptr;  // gIEFMbundleURL
  CFArrayRef bundles = nullptr;  // gIEFMbundles
  IEFMKindState current[2] = {};
  FSSpec moduleFile = {};        // gCFMFSSpec
  ICCProfileInfo profile = {};   // gICCProfileInfo
  // Loaded module records per bundle: the executable is unloaded with the
  // last of them, so one caller's unload never pulls code from under another.
  std::map<CFBundleRef, int> loads;
};

// The state is allocated once and has no destructor run at exit, so late callers still find it.
HostState& Host() {
  static HostState* host = new HostState;  // process-wide; handles are freed by IEFMTerm/unload
  return *host;
}

// Every value other than kIEFMImportKind lands in slot 0, so a wrong kind is taken as export and
// not refused.
int Slot(SInt16 kind) { return kind == kIEFMImportKind ? 1 : 0; }

// Null means no table has been built for the kind. The pointer leads into the handle's block and
// goes stale once DisposeTable frees it, so it is fetched anew for each use.
PlugInBlock* Table(SInt16 kind) {
  Handle h = Host().tables[Slot(kind)];
  return h ? reinterpret_cast<PlugInBlock*>(*h) : nullptr;
}

// Entries are filled from the front of a cleared block, so the first zero codeType ends the table.
// A full table has no such end mark, which is why the limit is tested first.
int ModuleCount(const PlugInBlock* table) {
  int n = 0;
  while (n < kIEFMMaxModules && table->entries[n].codeType != 0) ++n;
  return n;
}

// The value is borrowed from the bundle's dictionary: callers must not release it, and it lasts no
// longer than the bundle. CFSTR takes only literals, hence the function call for a key passed as a
// pointer.
CFTypeRef InfoValue(CFBundleRef bundle, const char* key) {
  CFDictionaryRef info = CFBundleGetInfoDictionary(bundle);
  return info ? CFDictionaryGetValue(info, __CFStringMakeConstantString(key)) : nullptr;
}

// "IEFM_PluginType": the import code in any case makes an import module,
// anything else an export module.
SInt16 KindOfBundle(CFBundleRef bundle) {
  CFTypeRef type = InfoValue(bundle, "IEFM_PluginType");
  // A property list value may be a number, a date or an array, so the type is checked before the
  // cast.
  if (type && CFGetTypeID(type) == CFStringGetTypeID() &&
      CFStringCompare(static_cast<CFStringRef>(type), CFSTR("8BAM"), kCFCompareCaseInsensitive) ==
          kCFCompareEqualTo)
    return kIEFMImportKind;
  return kIEFMExportKind;
}

// Leaves an empty name when the key is missing, is not a string, or does not convert to Mac Roman.
// The size passed counts the length byte, so 254 characters is the longest name that gets through.
void ModuleName(CFBundleRef bundle, Str255 name) {
  name[0] = 0;
  CFTypeRef value = InfoValue(bundle, "IEFM_ModuleName");
  if (!value || CFGetTypeID(value) != CFStringGetTypeID()) return;
  if (!CFStringGetPascalString(static_cast<CFStringRef>(value), name, 255, kCFStringEncodingMacRoman)) name[0] = 0;
}

}  // namespace

// The last four characters of a name, packed big-endian; a shorter name
// gives a right-aligned code.
static OSType PackFileType(const unsigned char* name) {
  OSType type = 0;
  // "Photo JPEG" has length 10, so bytes 7 to 10 give 'JPEG'. "GIF" starts at byte 1 and gives
  // 0x00474946, and an empty name skips the loop and gives 0.
  for (int i = std::max(1, name[0] - 3); i <= name[0]; ++i) type = (type << 8) | name[i];
  return type;
}

namespace iefm {

// Hands out a reference, so an assignment through it replaces the shared state without freeing the
// handles held there.
IEFMKindState& Current(SInt16 kind) { return Host().current[Slot(kind)]; }
ICCProfileInfo& KeptProfile() { return Host().profile; }
FSSpec& ModuleFile() { return Host().moduleFile; }

// The four bytes at pointerAt are a big-endian token standing for a pointer, not the pointer
// itself. A handle too short to hold them is freed without looking for one. The caller's variable
// is cleared, so a second call does nothing.
void DisposeDataHandle(Handle& data, std::size_t pointerAt) {
  if (!data) return;
  if (GetHandleSize(data) >= Size(pointerAt + 4)) {
    const UInt32 token = be::Get32(*data + pointerAt);
    if (Ptr p = static_cast<Ptr>(TBPointerFromToken(token))) {
      // The token is given up before its memory, so it does not go on naming a freed block.
      TBReleasePointerToken(token);
      DisposePtr(p);
    }
  }
  DisposeHandle(data);
  data = nullptr;
}

}  // namespace iefm

// The maker folder's "Support Bundles/IEFM"; false when no URL can be made.
// A missing maker folder leaves the URL empty: the search then finds nothing.
static bool FindBundleFolder() {
  HostState& host = Host();
  if (host.bundleURL) return true;
  std::string path;
  // A missing folder counts as success with the URL still null, so a later call looks again. Other
  // errors make IEFMInit stop early.
  if (OSErr err = SJFMGetSupportBundlesPath(&path); err != noErr) return err == fnfErr;
  path += "/IEFM";
  host.bundleURL = CFURLCreateFromFileSystemRepresentation(nullptr, reinterpret_cast<const UInt8*>(path.data()),
                                                          CFIndex(path.size()), true);
  return host.bundleURL != nullptr;
}

// LocateModules2: fills the kind's table from the bundles of the folder.
static void LocateModules2(SInt16 kind, PlugInBlock* table) {
  HostState& host = Host();
  // Each scan replaces the array shared by both kinds. Modules already loaded survive this because
  // LoadModule retains their bundle.
  if (host.bundles) CFRelease(host.bundles);
  host.bundles = host.bundleURL ? CFBundleCreateBundlesFromDirectory(nullptr, host.bundleURL, CFSTR("iefm")) : nullptr;
  for (IEFMModuleEntry& e : table->entries) e.valid = 0;
  if (!host.bundles) return;
  int n = 0;
  for (CFIndex i = 0; i < CFArrayGetCount(host.bundles) && n < kIEFMMaxModules; ++i) {
    // The array owns the bundle, so this pointer is good only while the array lives, unless it is
    // retained.
    auto bundle = static_cast<CFBundleRef>(const_cast<void*>(CFArrayGetValueAtIndex(host.bundles, i)));
    // Bundles of the other kind are skipped before n moves on, so entry n - 1 is the nth bundle of
    // this kind. BundleOfModule counts the same way, and the two must stay in step.
    if (KindOfBundle(bundle) != kind) continue;
    IEFMModuleEntry& e = table->entries[n++];
    // Clearing first leaves zero in each field the bundle gives no value for, such as file when
    // its path cannot be read or imageModes when the key is absent.
    e = IEFMModuleEntry{};
    ModuleName(bundle, e.name);
    if (CFURLRef url = CFBundleCopyBundleURL(bundle)) {
      UInt8 path[1024];
      if (CFURLGetFileSystemRepresentation(url, true, path, sizeof path))
        PathToFSSpec(reinterpret_cast<const char*>(path), &e.file);
      CFRelease(url);
    }
    e.valid = InfoValue(bundle, "IEFM_Valid") ? 1 : 0;
    e.fileType = PackFileType(e.name);
    // Besides naming the kind, a nonzero codeType is what makes ModuleCount see the entry.
    e.codeType = kind == kIEFMExportKind ? kExportCodeType : kImportCodeType;
    e.codeID = kind == kIEFMExportKind ? 16500 : 16000;
    if (CFTypeRef modes = InfoValue(bundle, "IEFM_ImageModes"); modes && CFGetTypeID(modes) == CFNumberGetTypeID())
      CFNumberGetValue(static_cast<CFNumberRef>(modes), kCFNumberSInt16Type, &e.imageModes);
  }
}

static void DisposeTable(SInt16 kind) {
  HostState& host = Host();
  Handle& h = host.tables[Slot(kind)];
  if (!h) return;
  // The extra type handles are reachable only through the table, so they go before it.
  for (IEFMModuleEntry& e : reinterpret_cast<PlugInBlock*>(*h)->entries)
    if (e.moreTypes) DisposeHandle(e.moreTypes);
  DisposeHandle(h);
  h = nullptr;
  // The other kind may still resolve its numbers through the shared array, so array and URL wait
  // until both tables are gone.
  if (!host.tables[0] && !host.tables[1]) {
    if (host.bundles) CFRelease(host.bundles);
    if (host.bundleURL) CFRelease(host.bundleURL);
    host.bundles = nullptr;
    host.bundleURL = nullptr;
  }
}

static void DisposeBothTables() {
  DisposeTable(kIEFMExportKind);
  DisposeTable(kIEFMImportKind);
  // With the counts at zero a later IEFMTerm finds nothing to give back.
  Host().users[0] = Host().users[1] = 0;
}

// A name list (32 bytes reserved per module, names packed one after
// another) or a type list (40-byte entries). Names are cut to 31
// characters so every list stays within its block.
static Ptr MakeList(const PlugInBlock* table, bool types) {
  const int n = ModuleCount(table);
  // At least one byte is asked for, so an empty table still yields a block and null can only mean
  // that memory ran out. For names this is an upper bound: three modules reserve 96 bytes however
  // short their names are.
  Ptr list = NewPtrClear(std::max<Size>(1, n * (types ? kIEFMTypeEntryBytes : kIEFMNameEntryBytes)));
  if (!list) return nullptr;
  auto* out = reinterpret_cast<UInt8*>(list);
  for (int i = 0; i < n; ++i) {
    const IEFMModuleEntry& e = table->entries[i];
    // One length byte and 31 characters fill the 32 bytes reserved for a name.
    const UInt8 length = std::min<UInt8>(e.name[0], 31);
    if (types) {
      // A type entry holds the file type in bytes 0 to 3, the name length in byte 4, the name in
      // bytes 5 to 35 and the image modes in bytes 36 to 39. A name of 31 characters therefore
      // ends right before the modes.
      UInt8* entry = out + i * kIEFMTypeEntryBytes;
      be::Put32(entry, e.fileType);
      entry[4] = length;
      std::memcpy(entry + 5, e.name + 1, length);
      // The 16-bit modes are sign-extended, so -1 is stored as 0xFFFFFFFF.
      be::Put32(entry + 36, UInt32(SInt32(e.imageModes)));
    } else {
      *out++ = length;
      std::memcpy(out, e.name + 1, length);
      out += length;
    }
  }
  return list;
}

// The two list pointers are both input and output: on entry their values are request codes, on
// success they are blocks the caller frees with DisposePtr. Two name codes ask for names of both
// kinds and two type codes for types of both. A type code on one side with a name code on the
// other asks for types of the type side alone.
SInt16 IEFMInit(FSSpec* moduleFolder, char** exportList, SInt16* exportCount, char** importList,
                SInt16* importCount) {
  HostState& host = Host();
  if (!FindBundleFolder()) return 0;
  if (!moduleFolder || !exportCount || !importCount || !exportList || !importList) return kIEFMMissingArgument;
  // The codes are read here because the pointers are set to null further down.
  const auto exp = reinterpret_cast<uintptr_t>(*exportList);
  const auto imp = reinterpret_cast<uintptr_t>(*importList);
  bool wantExport, wantImport, types;
  if (exp == kIEFMNameList && imp == kIEFMNameList) {
    wantExport = wantImport = true;
    types = false;
  } else if (exp == kIEFMTypeList && (imp == kIEFMTypeList || imp == kIEFMNameList)) {
    wantExport = true;
    wantImport = imp == kIEFMTypeList;
    types = true;
  } else if (exp == kIEFMNameList && imp == kIEFMTypeList) {
    wantExport = false;
    wantImport = true;
    types = true;
  } else {
    return kIEFMBadListRequest;
  }
  *exportCount = *importCount = 0;
  *exportList = *importList = nullptr;

  OSErr err = noErr;
  for (SInt16 kind : {kIEFMExportKind, kIEFMImportKind}) {
    if (!(kind == kIEFMExportKind ? wantExport : wantImport)) continue;
    Handle& h = host.tables[Slot(kind)];
    // An existing table is used again without a new scan, so bundles added to the folder show up
    // only after the table has been disposed of.
    if (!h) {
      h = NewHandleClear(sizeof(PlugInBlock));
      if (!h) {
        // MemError reports on the latest memory call, so it is read before another one is made.
        err = MemError();
        break;
      }
      LocateModules2(kind, reinterpret_cast<PlugInBlock*>(*h));
    }
    ++host.users[Slot(kind)];
    (kind == kIEFMExportKind ? *exportCount : *importCount) = SInt16(ModuleCount(Table(kind)));
  }
  // One module of either requested kind is enough; the error is for a request that finds none at
  // all.
  if (err == noErr && *exportCount == 0 && *importCount == 0) err = kIEFMNoModules;
  for (SInt16 kind : {kIEFMExportKind, kIEFMImportKind}) {
    if (err != noErr || !(kind == kIEFMExportKind ? wantExport : wantImport)) continue;
    Ptr list = MakeList(Table(kind), types);
    if (!list) err = MemError();
    (kind == kIEFMExportKind ? *exportList : *importList) = list;
  }
  if (err != noErr) {
    // The export list may already exist when the import list fails, so each is tested on its own.
    if (*exportList) DisposePtr(*exportList);
    if (*importList) DisposePtr(*importList);
    *exportList = *importList = nullptr;
    *exportCount = *importCount = 0;
    DisposeBothTables();
  }
  return err;
}

// Gives back one use of each kind that has one, and the table goes with the last. After two calls
// of IEFMInit for both kinds, the first IEFMTerm leaves the counts at 1 and the second frees both
// tables.
void IEFMTerm() {
  HostState& host = Host();
  for (SInt16 kind : {kIEFMExportKind, kIEFMImportKind}) {
    SInt16& users = host.users[Slot(kind)];
    if (users > 0 && --users == 0) DisposeTable(kind);
  }
}

// ---- Loading ------------------------------------------------------------------

static CFBundleRef BundleOfModule(SInt16 module, SInt16 kind) {
  // With bundles in the order export, import, export, export module 2 is the third element. Null
  // comes back for a number below 1 or past the last bundle of the kind.
  CFArrayRef bundles = Host().bundles;
  if (!bundles || module < 1) return nullptr;
  SInt16 seen = 0;
  for (CFIndex i = 0; i < CFArrayGetCount(bundles); ++i) {
    auto bundle = static_cast<CFBundleRef>(const_cast<void*>(CFArrayGetValueAtIndex(bundles, i)));
    if (KindOfBundle(bundle) == kind && ++seen == module) return bundle;
  }
  return nullptr;
}

// Declared ahead because LoadModule undoes a half-finished load through it.
static SInt16 UnloadModule(SInt16 kind);

// Fills the current state of the kind and returns noErr, or leaves no module there and returns an
// error. Handles already in that state are overwritten, not freed, so an earlier module of the
// kind must be unloaded or parked first.
static SInt16 LoadModule(SInt16 module, SInt16 kind) {
  HostState& host = Host();
  IEFMKindState& current = iefm::Current(kind);
  const PlugInBlock* table = Table(kind);
  // A number outside the table is refused like an executable that cannot load.
  if (!table || module < 1 || module > ModuleCount(table)) return kIEFMCannotLoad;
  CFBundleRef bundle = BundleOfModule(module, kind);
  if (!bundle) return kIEFMCannotLoad;

  // Made before the executable is loaded, so that a failure here has nothing to undo.
  Handle record = NewHandleClear(sizeof(IEFMModuleRecord));
  if (!record) return MemError();
  auto* r = reinterpret_cast<IEFMModuleRecord*>(*record);
  // The record keeps a copy of the entry, so it stays usable after the table is disposed of.
  r->module = table->entries[module - 1];
  r->module.moreTypes = nullptr;  // the table keeps its own
  current.params = nullptr;

  host.moduleFile = r->module.file;
  if (!CFBundleLoadExecutable(bundle)) {
    DisposeHandle(record);
    return kIEFMCannotLoad;
  }
  // The shared array may be replaced or released while the module is loaded, so the record holds a
  // reference of its own. UnloadModule releases it.
  CFRetain(bundle);
  // A first load creates the count at 0 and raises it to 1. If a second caller loads the same
  // bundle the count is 2, and the first unload takes it to 1 and leaves the code in place.
  ++host.loads[bundle];
  r->bundle = bundle;
  r->entry = reinterpret_cast<IEFMEntryProc>(CFBundleGetFunctionPointerForName(
      bundle, kind == kIEFMExportKind ? CFSTR("ExpEntryPoint") : CFSTR("ImpEntryPoint")));

  current.data = nullptr;
  const Size bytes = kind == kIEFMExportKind ? iefm_export::kBytes : iefm_import::kBytes;
  Handle params = NewHandleClear(bytes);
  if (!params) {
    // The error is saved first, since the memory calls made by the clean-up could change it. The
    // record is then put in the current state so that UnloadModule can find the bundle and free
    // both.
    const OSErr err = MemError();
    current.module = record;
    UnloadModule(kind);
    return err;
  }
  auto* block = reinterpret_cast<UInt8*>(*params);
  // The block opens with its own size as a 16-bit big-endian number.
  be::Put16(block, UInt16(bytes));
  be::Put32(block + (kind == kIEFMExportKind ? iefm_export::kConnection : iefm_import::kConnection), 0);
  current.module = record;
  current.params = params;
  return noErr;
}

// Frees whatever the current state holds, and may be called on a partly filled or empty one. The
// result does not depend on what was freed: export gives noErr and import gives kIEFMNoConnection.
static SInt16 UnloadModule(SInt16 kind) {
  HostState& host = Host();
  IEFMKindState& current = iefm::Current(kind);
  SInt16 result = noErr;
  const bool isExport = kind == kIEFMExportKind;
  if (current.module) {
    auto* r = reinterpret_cast<IEFMModuleRecord*>(*current.module);
    if (CFBundleRef bundle = r->bundle) {
      if (--host.loads[bundle] == 0) {
        host.loads.erase(bundle);
        CFBundleUnloadExecutable(bundle);
      }
      CFRelease(bundle);
    }
  }
  iefm::DisposeDataHandle(current.data, isExport ? iefm_export::kDataPointer : iefm_import::kDataPointer);
  if (current.params) {
    const std::size_t at = isExport ? iefm_export::kExtension : iefm_import::kExtension;
    // The extension is known only by an ID inside the parameter block, so it must be looked up
    // before that block is disposed of.
    if (Handle extension = IDToHandle(be::Get32(*current.params + at))) DisposeHandle(extension);
    DisposeHandle(current.params);
  }
  // Bundles have no fragment connection to close.
  if (!isExport) result = kIEFMNoConnection;
  if (current.module) DisposeHandle(current.module);
  // Emptying the state keeps a second unload from freeing the same handles again.
  current = IEFMKindState{};
  return result;
}

SInt16 IEFMLoadExport(SInt16 module) { return LoadModule(module, kIEFMExportKind); }
SInt16 IEFMLoadImport(SInt16 module) { return LoadModule(module, kIEFMImportKind); }
SInt16 IEFMUnloadExport() { return UnloadModule(kIEFMExportKind); }
SInt16 IEFMUnloadImport() { return UnloadModule(kIEFMImportKind); }

// With a record the module ends up parked there and the shared slot is left empty. With a null
// reEntry it stays in the slot, as after the plain call.
static SInt16 LoadModule2(SInt16 module, SInt16 kind, Handle* reEntry) {
  iefm::Current(kind) = IEFMKindState{};
  if (reEntry) {
    AllocReEntryGlobal2(reEntry);
    if (!*reEntry) return MemError();
  }
  const SInt16 err = LoadModule(module, kind);
  // This runs after a failed load too, so the caller then has a record with no module in it that
  // still needs freeing.
  if (reEntry) StoreReEntryGlobal2(kind, *reEntry);
  // The record now has the same handles as the shared state. Emptying the latter leaves a single
  // owner, and the next load cannot disturb this module.
  if (reEntry) iefm::Current(kind) = IEFMKindState{};
  return err;
}

// The parked state has to come back first, because UnloadModule works on the shared slot alone. A
// null record is skipped by the helpers, and the module in the slot is unloaded.
static SInt16 UnloadModule2(SInt16 kind, Handle reEntry) {
  RetrieveReEntryGlobal2(kind, reEntry);
  const SInt16 err = UnloadModule(kind);
  DeallocReEntryGlobal2(reEntry);
  return err;
}

SInt16 IEFMLoadExport2(SInt16 module, Handle* reEntry) { return LoadModule2(module, kIEFMExportKind, reEntry); }
SInt16 IEFMLoadImport2(SInt16 module, Handle* reEntry) { return LoadModule2(module, kIEFMImportKind, reEntry); }
SInt16 IEFMUnloadExport2(Handle reEntry) { return UnloadModule2(kIEFMExportKind, reEntry); }
SInt16 IEFMUnloadImport2(Handle reEntry) { return UnloadModule2(kIEFMImportKind, reEntry); }

// ---- File types ---------------------------------------------------------------

static SInt16 FileTypes(SInt16 module, SInt16 kind, SInt16* count, UInt32** types) {
  const PlugInBlock* table = Table(kind);
  if (!count || !types) return kIEFMMissingArgument;
  if (!table || module < 1 || module > ModuleCount(table)) return kIEFMMissingArgument;
  const IEFMModuleEntry& e = table->entries[module - 1];
  // The extra types are four bytes each, so a 12-byte handle adds 3 and the list has 4 entries in
  // 16 bytes. Export modules report just the one type.
  const Size more = (kind == kIEFMImportKind && e.moreTypes) ? GetHandleSize(e.moreTypes) / 4 : 0;
  Ptr list = NewPtr(4 * (1 + more));
  if (!list) return MemError();
  auto* out = reinterpret_cast<UInt32*>(list);
  out[0] = e.fileType;
  // The stored types are big-endian, while the list is returned in the machine's own order. The
  // caller owns the list and frees it with DisposePtr.
  for (Size i = 0; i < more; ++i) out[1 + i] = be::Get32(*e.moreTypes + 4 * i);
  *count = SInt16(1 + more);
  *types = out;
  return noErr;
}

SInt16 IEFMGetExportFileTypes(SInt16 module, SInt16* count, UInt32** types) {
  return FileTypes(module, kIEFMExportKind, count, types);
}
SInt16 IEFMGetImportFileTypes(SInt16 module, SInt16* count, UInt32** types) {
  return FileTypes(module, kIEFMImportKind, count, types);
}

// ---- Re-entry records ---------------------------------------------------------

void AllocReEntryGlobal2(Handle* record) {
  if (record) *record = NewHandleClear(sizeof(IEFMReEntry));
}

// Copies the handles, not what they refer to, so record and shared state name the same blocks
// until one is cleared. A handle of any other size is not a re-entry record and is ignored.
void StoreReEntryGlobal2(SInt16 kind, Handle record) {
  if (!record || GetHandleSize(record) != Size(sizeof(IEFMReEntry))) return;
  auto* r = reinterpret_cast<IEFMReEntry*>(*record);
  r->state = iefm::Current(kind);
  r->moduleFile = Host().moduleFile;
  r->profile = Host().profile;
}

// The record keeps its copy of the handles. If a call then replaces or frees one of them, the
// record is out of date until it is stored again or disposed of.
void RetrieveReEntryGlobal2(SInt16 kind, Handle record) {
  if (!record || GetHandleSize(record) != Size(sizeof(IEFMReEntry))) return;
  const auto* r = reinterpret_cast<const IEFMReEntry*>(*record);
  iefm::Current(kind) = r->state;
  Host().moduleFile = r->moduleFile;
  Host().profile = r->profile;
}

// Frees the record alone. Handles parked in it must have been unloaded before, or nothing refers
// to them any more.
void DeallocReEntryGlobal2(Handle record) {
  if (record) DisposeHandle(record);
}

// Returns the one-based number for IEFMLoadExport, or 0 when the name is not found or a step
// fails. The use taken by IEFMInit is not given back here, so the table behind the number stays in
// place. The comparison is exact in case, and since listed names are cut to 31 characters a longer
// one cannot match.
SInt16 IEFMFindExportModule(const char* name) {
  FSSpec modules{};
  Str255 part;
  C2Pcopy("IEFM", part);
  if (!name || SJFMGetSupportBundlesFolder(&modules) != noErr) return 0;
  if (FSMakeFSSpec(modules.vRefNum, modules.parID, part, &modules) != noErr || SJFMMakeDirFSSp(&modules) != noErr)
    return 0;
  char* exports = nullptr;
  char* imports = nullptr;
  SInt16 exportCount = 0, importCount = 0;
  if (IEFMInit(&modules, &exports, &exportCount, &imports, &importCount) != 0) return 0;
  SInt16 found = 0;
  std::size_t at = 0;
  const Size size = exports ? GetPtrSize(exports) : 0;
  for (SInt16 i = 1; i <= exportCount && Size(at) < size && !found; ++i) {
    const auto length = std::size_t(UInt8(exports[at]));
    if (std::string(exports + at + 1, length) == name) found = i;
    // Names lie end to end, each behind its length byte: with "TIFF" first, the next length is at
    // offset 5, and after "GIF" the one following is at 9.
    at += 1 + length;
  }
  if (exports) DisposePtr(exports);
  if (imports) DisposePtr(imports);
  return found;
}

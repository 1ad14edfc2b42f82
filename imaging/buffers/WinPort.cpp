// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/WinPort.h>

#include <pixelmill/PString.h>
#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <cstring>
#include <string>

namespace {

// Maps Windows-style library and resource calls onto the Mac Toolbox. A library is a handle to a
// record that holds a code-fragment connection and a resource file; loading makes the connection,
// while the resource file is opened by the first resource search that needs it. Symbol lookups go
// through the connection, and freeing the library closes both. Integer resource names and file
// names are returned in static buffers, so the next such call overwrites the earlier result.
unsigned char gIntResource[4];
char gFileName[64];

constexpr SInt16 kNoResFile = 0;

// A cleared library record holds 0 here, so a newly loaded library counts as not yet opened.
bool IsOpenResFile(SInt16 refNum) { return refNum != kNoResFile && refNum != -1; }

// Makes the library's resource file current, opening it on first use.
// Returns false when it cannot be opened.
bool UseLibraryResources(KVSALibRec& lib) {
  if (!IsOpenResFile(lib.resFile)) {
    std::string path;
    if (FSSpecToPath(&lib.spec, &path) != noErr) return false;
    path += ".rsrc";
    lib.resFile = TBOpenResFilePath(path.c_str(), fsRdPerm);
    if (!IsOpenResFile(lib.resFile)) {
      lib.resFile = kNoResFile;
      return false;
    }
  }
  UseResFile(lib.resFile);
  return true;
}

// Slides a four-character window along typeText until a type matches: "ABCDE" tries "ABCD", then
// "BCDE". Shorter text is padded with spaces, and empty text finds nothing.
Handle FindInCurrentFile(SInt16 id, const char* typeText) {
  std::size_t remaining = std::strlen(typeText);
  for (const char* window = typeText; remaining > 0; ++window, --remaining) {
    unsigned char type[4] = {' ', ' ', ' ', ' '};
    std::memcpy(type, window, remaining < 4 ? remaining : 4);
    ResType t = be::Get32(type);
    Handle h = Get1Resource(t, id);
    // When no resource has this ID, the number serves as a 1-based position within the type, with
    // 0 taken as 1.
    if (!h && Count1Resources(t) >= id) h = Get1IndResource(t, id == 0 ? 1 : id);
    if (h || remaining <= 4) return h;
  }
  return nullptr;
}

}  // namespace

Ptr GlobalLock(Handle h) {
  // The block stays locked after return, because it must not move while the caller uses the
  // pointer.
  HLock(h);
  return h ? *h : nullptr;
}

HINSTANCE KVSALoadLibrary(FSSpec spec) {
  auto lib = reinterpret_cast<HINSTANCE>(NewHandleClear(sizeof(KVSALibRec)));
  if (!lib) return nullptr;
  KVSALibRec& r = **lib;  // nothing below allocates from the handle's zone until it is filled
  r.spec = spec;
  r.loadFlags = kPrivateCFragCopy;
  OSErr err = GetDiskFragment(&r.spec, r.fragOffset, r.fragLength, r.fragName, r.loadFlags,
                              &r.connection, &r.mainAddress, r.errName);
  if (err != noErr) {
    DisposeHandle(reinterpret_cast<Handle>(lib));
    return nullptr;
  }
  return lib;
}

Ptr GetProcAddress(HINSTANCE library, const char* name) {
  if (!library || !name || !IsHandleValid(reinterpret_cast<Handle>(library))) return nullptr;
  KVSALibRec& r = **library;
  long count = 0;
  if (CountSymbols(r.connection, &count) != noErr) return nullptr;
  if (count == 0 || std::strcmp(name, "ENTRYPOINT") == 0) return r.mainAddress;
  Str255 symbol;
  // Longer names are refused here because C2Pcopy would cut them to 255 characters, and the cut
  // name could match another symbol.
  if (std::strlen(name) > 255 || C2Pcopy(name, symbol) == 0) return nullptr;
  Ptr address = nullptr;
  CFragSymbolClass symClass = kDataCFragSymbol;
  if (FindSymbol(r.connection, symbol, &address, &symClass) != noErr) return nullptr;
  return symClass == kTVectorCFragSymbol ? address : nullptr;
}

void FreeLibrary(HINSTANCE library) {
  if (!library || !IsHandleValid(reinterpret_cast<Handle>(library))) return;
  KVSALibRec& r = **library;
  // The record lives inside the handle's block, so both closes must come before the handle is
  // disposed.
  if (IsOpenResFile(r.resFile)) CloseResFile(r.resFile);
  CloseConnection(&r.connection);
  DisposeHandle(reinterpret_cast<Handle>(library));
}

const char* MakeIntResource(SInt16 id) {
  // The ID fills the low two bytes, big-endian: 5 is stored as 0, 0, 0, 5, and ConvertPCID reads
  // it back from offset 2.
  be::Put32(gIntResource, UInt16(id));
  return reinterpret_cast<const char*>(gIntResource);
}

SInt16 ConvertPCID(const char* name) {
  if (!name) return 0;
  // Only MakeIntResource builds integer names; a text whose first bytes are
  // zero (the empty text) is one byte long and must not be read further.
  if (name == reinterpret_cast<const char*>(gIntResource)) return SInt16(be::Get16(gIntResource + 2));
  if (name[0] != '#') return 0;
  const char* p = name + 1;
  bool minus = (*p == '-');
  if (minus) ++p;
  UInt32 value = 0;
  for (; *p; ++p) {
    if (*p < '0' || *p > '9') return 0;
    // Masking at each digit keeps the sum from overflowing and wraps it to 16 bits: 65537 becomes
    // 1.
    value = (value * 10 + UInt32(*p - '0')) & 0xFFFF;
  }
  SInt16 number = SInt16(UInt16(value));
  return minus ? number : SInt16(-number);
}

Handle FindResource(HINSTANCE library, const char* name, const char* typeText) {
  if (!typeText) return nullptr;
  SInt16 previousFile = CurResFile();
  bool useLibrary = library && IsHandleValid(reinterpret_cast<Handle>(library)) && (*library)->connection;
  SignedByte state = 0;
  if (useLibrary) {
    state = HGetState(reinterpret_cast<Handle>(library));
    // UseLibraryResources works through a reference into this block while it opens files, so the
    // block must not move. The saved state is put back afterwards, which keeps a lock the caller
    // already held.
    HLock(reinterpret_cast<Handle>(library));
  }
  Handle found = nullptr;
  if (!useLibrary || UseLibraryResources(**library)) found = FindInCurrentFile(ConvertPCID(name), typeText);
  if (useLibrary) HSetState(reinterpret_cast<Handle>(library), state);
  UseResFile(previousFile);
  return found;
}

Handle KVSALoadResource(HINSTANCE, Handle resource) {
  LoadResource(resource);
  return ResError() == noErr ? resource : nullptr;
}

SInt16 GetWindowsDirectory(char* buffer, SInt16 size) {
  if (buffer && size > 0) buffer[0] = '\0';
  return 0;
}

const char* GetKVSAFileName(FSSpec spec) {
  // At most 63 characters are kept, leaving room for the terminator.
  std::size_t n = spec.name[0] < sizeof(gFileName) ? spec.name[0] : sizeof(gFileName) - 1;
  std::memcpy(gFileName, spec.name + 1, n);
  gFileName[n] = '\0';
  return gFileName;
}

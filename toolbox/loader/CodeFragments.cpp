// SPDX-License-Identifier: GPL-3.0-or-later
// Connections to shared libraries loaded with dlopen.

#include <toolbox/CodeFragments.h>
#include <toolbox/Files.h>

#include "ElfExports.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Opens shared libraries, records what they export, and hands callers numbers that stand for the
// open connections. TBGetPathFragment has Load check the file and dlopen it, directly or as a
// private copy, then reads the exports, indexes them by name and registers the result under a new
// ID. The lookup calls turn an ID back into its connection while holding the registry's lock.
// Loading and unloading happen outside that lock, because a library's initialisers and finalisers
// may call back in here.
struct Connection {
  // Owned: one successful dlopen, matched by one dlclose in the destructor. It stays null when
  // loading fails.
  void* handle = nullptr;
  // Filled before the connection is registered and not changed afterwards, so the indices in
  // byName stay valid.
  std::vector<cfrag::ExportedSymbol> symbols;
  std::unordered_map<std::string, std::size_t> byName;  // first symbol of each name
  Ptr mainAddr = nullptr;

  ~Connection() {
    // Also covers a library that loaded but whose exports could not be read: TBGetPathFragment
    // simply drops the connection.
    if (handle) dlclose(handle);
  }
};

// The lock guards both the map and nextID; the connections found through the map may only be used
// while it is held.
struct Registry {
  std::mutex lock;
  std::unordered_map<std::uintptr_t, std::unique_ptr<Connection>> connections;
  // Starting at 1 keeps 0 unissued, so a null ID never matches a connection.
  std::uintptr_t nextID = 1;  // pointer-width: never wraps, so an ID is never reused
};

Registry& TheRegistry() {
  // Never destroyed: libraries still connected at exit stay loaded until the
  // process is gone, as libraries do.
  static auto* registry = new Registry;
  return *registry;
}

// Writes a length byte followed by the text, without a terminator. Longer text is cut: 300 bytes
// give a length byte of 255 and the first 255 bytes. A null out is skipped, so callers can pass on
// an optional buffer unchecked.
void SetPascal(Str255 out, const std::string& text) {
  if (!out) return;
  const std::size_t n = std::min<std::size_t>(text.size(), 255);
  out[0] = static_cast<unsigned char>(n);
  std::memcpy(out + 1, text.data(), n);
}

// Takes the length from the first byte, so p must not be null; FindSymbol checks that first.
std::string FromPascal(ConstStr255Param p) { return std::string(reinterpret_cast<const char*>(p + 1), p[0]); }

// Closes a descriptor when it goes out of scope.
struct FileDescriptor {
  int fd = -1;
  ~FileDescriptor() {
    if (fd >= 0) close(fd);
  }
};

// Copies length bytes starting at offset, at most 65536 at a time: 150000 bytes go as 65536, 65536
// and 18928. Reading with pread leaves the source's own file position alone.
bool CopyRange(int from, off_t offset, off_t length, int to) {
  std::vector<char> buffer(1 << 16);
  while (length > 0) {
    const ssize_t want = static_cast<ssize_t>(std::min<off_t>(length, off_t(buffer.size())));
    const ssize_t got = pread(from, buffer.data(), std::size_t(want), offset);
    // Zero means the source ended before length bytes were read, which would leave a truncated
    // library, so it counts as failure.
    if (got <= 0) return false;
    // write may take fewer bytes than offered, so the rest of the block is offered again.
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = write(to, buffer.data() + done, std::size_t(got - done));
      if (put <= 0) return false;
      done += put;
    }
    offset += got;
    length -= got;
  }
  return true;
}

// Loads a private instance: the loader keys instances by file, so a fresh
// temporary file holding the fragment's bytes gets a fresh instance. The
// file lies in a private folder made for it, where no other account can put
// anything in its place before the loader opens it by its path, and goes
// with the folder as soon as it is mapped.
OSErr LoadPrivateCopy(int source, off_t offset, off_t length, void** handle, std::string* message) {
  const char* tmp = std::getenv("TMPDIR");
  std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/cfrag-XXXXXX";
  if (TBMakeTemporaryFolder(&folder) != noErr) {
    *message = "cannot create a private copy: " + std::string(std::strerror(errno));
    return cfragNoPrivateMemErr;
  }
  const std::string path = folder + "/fragment";
  FileDescriptor copy;
  const OSErr made = TBCreateNewFile(path.c_str(), O_WRONLY, 0700, &copy.fd);
  // Saved at once, because the copying, loading and clean-up below can all change errno before the
  // message is made.
  const int why = errno;
  // Each step runs only if the one before succeeded. fchmod sets the mode outright, where a mode
  // given at creation is normally reduced by the umask.
  const bool copied = made == noErr && CopyRange(source, offset, length, copy.fd) && fchmod(copy.fd, 0700) == 0;
  // RTLD_NOW makes an unresolved function fail here and not at its first call; RTLD_LOCAL keeps
  // the copy's symbols from serving libraries loaded later.
  if (copied) *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  // Fetched before the clean-up, so that nothing done there can come between the failure and its
  // text.
  const char* error = copied && !*handle ? dlerror() : nullptr;
  // Done before the results are examined, so the error returns below leave no folder behind
  // either.
  TBRemoveTree(folder.c_str());
  if (made != noErr) {
    *message = "cannot create a private copy: " + std::string(std::strerror(why));
    return cfragNoPrivateMemErr;
  }
  if (!copied) {
    *message = "cannot write the private copy";
    return cfragNoPrivateMemErr;
  }
  if (!*handle) {
    *message = error ? error : "the library could not be loaded";
    return cfragNoLibraryErr;
  }
  return noErr;
}

// Checks the range and the ELF header through a descriptor before the loader sees the file. On
// failure it fills *message and returns an error; on success *handle belongs to the caller.
OSErr Load(const char* path, UInt32 offset, UInt32 length, CFragLoadOptions options, void** handle,
           std::string* message) {
  FileDescriptor file;
  if (const OSErr err = TBOpenRegularFile(path, O_RDONLY, 0, &file.fd); err != noErr) {
    *message = std::string(path) + ": " + (err == notAFileErr ? "not a file" : std::strerror(errno));
    return fnfErr;
  }
  struct stat info {};
  if (fstat(file.fd, &info) != 0) {
    *message = std::string(path) + ": " + std::strerror(errno);
    return fnfErr;
  }
  const off_t fileSize = info.st_size;
  // Added as off_t because in UInt32 an offset of 0xFFFFFFF0 plus a length of 0x20 would wrap
  // round to 0x10.
  const off_t end = length == kCFragGoesToEOF ? fileSize : off_t(offset) + off_t(length);
  // An offset equal to the file size is refused too, so an empty file fails here and the fragment
  // always has at least one byte.
  if (off_t(offset) >= fileSize || end > fileSize) {
    *message = "the fragment lies outside the file";
    return cfragFragmentFormatErr;
  }
  unsigned char header[sizeof(ElfW(Ehdr))] = {};
  const ssize_t got = pread(file.fd, header, sizeof header, off_t(offset));
  // The sign is tested before the cast, which would turn -1 into a huge size. A short read is
  // refused by the size check inside.
  if (got < 0 || !cfrag::IsLoadableSharedObject(header, std::size_t(got))) {
    *message = "not a shared library of this machine";
    return cfragFragmentFormatErr;
  }

  if (options == kPrivateCFragCopy) return LoadPrivateCopy(file.fd, off_t(offset), end - off_t(offset), handle, message);
  // dlopen takes a path and loads the whole file, so a part of it cannot be expressed. Giving the
  // file's exact size as the length is still accepted.
  if (offset != 0 || end != fileSize) {
    *message = "only a private copy can be loaded from part of a file";
    return cfragFragmentUsageErr;
  }
  // With RTLD_NOLOAD dlopen maps nothing new, but a handle it does return holds a reference and
  // needs its dlclose like any other.
  const int mode = RTLD_NOW | RTLD_LOCAL | (options == kFindCFrag ? RTLD_NOLOAD : 0);
  // The loader opens the library by the path it is known by, the one the
  // open above walked and checked.
  *handle = dlopen(path, mode);
  if (!*handle) {
    const char* error = dlerror();
    *message = options == kFindCFrag ? "the library is not loaded" : (error ? error : "the library could not be loaded");
    return cfragNoLibraryErr;
  }
  return noErr;
}

// The connection behind an ID, or null; the registry's lock must be held.
Connection* Find(Registry& r, CFragConnectionID id) {
  auto it = r.connections.find(reinterpret_cast<std::uintptr_t>(id));
  return it == r.connections.end() ? nullptr : it->second.get();
}

}  // namespace

OSErr TBGetPathFragment(const char* path, UInt32 offset, UInt32 length, CFragLoadOptions options,
                        CFragConnectionID* connID, Ptr* mainAddr, Str255 errMessage) {
  // The outputs are cleared before the arguments are checked, so a paramErr return leaves them
  // null as well.
  if (connID) *connID = nullptr;
  if (mainAddr) *mainAddr = nullptr;
  SetPascal(errMessage, "");
  if (!path || !connID ||
      (options != kReferenceCFrag && options != kFindCFrag && options != kPrivateCFragCopy))
    return paramErr;

  // Owned here until it is registered; each earlier return destroys it and so unloads the library.
  auto connection = std::make_unique<Connection>();
  std::string message;
  if (OSErr err = Load(path, offset, length, options, &connection->handle, &message); err != noErr) {
    SetPascal(errMessage, message);
    return err;
  }
  if (!cfrag::ReadExports(connection->handle, &connection->symbols)) {
    SetPascal(errMessage, "the library's symbol table cannot be read");
    return cfragFragmentFormatErr;
  }
  // emplace leaves an existing entry alone, so of several symbols with one name the lowest index
  // wins.
  for (std::size_t i = 0; i < connection->symbols.size(); ++i)
    connection->byName.emplace(connection->symbols[i].name, i);
  if (auto it = connection->byName.find("main"); it != connection->byName.end()) {
    const cfrag::ExportedSymbol& entry = connection->symbols[it->second];
    // A data object called "main" is not something to call, so it leaves the main address null.
    if (entry.symClass == kTVectorCFragSymbol) connection->mainAddr = entry.address;
  }

  Registry& r = TheRegistry();
  // Taken only now: the lock is not recursive, and an initialiser run by dlopen that called back
  // in would block for ever.
  std::lock_guard<std::mutex> hold(r.lock);
  const std::uintptr_t id = r.nextID++;
  // Must come before the move on the next line, which leaves connection empty.
  if (mainAddr) *mainAddr = connection->mainAddr;
  r.connections.emplace(id, std::move(connection));
  *connID = reinterpret_cast<CFragConnectionID>(id);
  return noErr;
}

OSErr CloseConnection(CFragConnectionID* connID) {
  if (!connID) return paramErr;
  std::unique_ptr<Connection> closing;  // unloaded after the lock is released: finalisers may call back
  {
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> hold(r.lock);
    auto it = r.connections.find(reinterpret_cast<std::uintptr_t>(*connID));
    // *connID is left as it was when the ID is unknown.
    if (it == r.connections.end()) return cfragConnectionIDErr;
    // Moved out before the erase, which would otherwise destroy the connection and run dlclose
    // under the lock.
    closing = std::move(it->second);
    r.connections.erase(it);
  }
  *connID = nullptr;
  return noErr;
}

// Looks up an exact name, case included. On an error neither output is written. The lock is held
// to the end, so another thread's CloseConnection cannot destroy the connection while it is being
// read.
OSErr FindSymbol(CFragConnectionID connID, ConstStr255Param symName, Ptr* symAddr,
                 CFragSymbolClass* symClass) {
  if (!symName) return paramErr;
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> hold(r.lock);
  Connection* c = Find(r, connID);
  if (!c) return cfragConnectionIDErr;
  auto it = c->byName.find(FromPascal(symName));
  if (it == c->byName.end()) return cfragNoSymbolErr;
  const cfrag::ExportedSymbol& s = c->symbols[it->second];
  if (symAddr) *symAddr = s.address;
  if (symClass) *symClass = s.symClass;
  return noErr;
}

// Counts table entries and not distinct names, so it matches the index range of GetIndSymbol.
OSErr CountSymbols(CFragConnectionID connID, long* symCount) {
  if (!symCount) return paramErr;
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> hold(r.lock);
  Connection* c = Find(r, connID);
  if (!c) return cfragConnectionIDErr;
  *symCount = long(c->symbols.size());
  return noErr;
}

OSErr GetIndSymbol(CFragConnectionID connID, long symIndex, Str255 symName, Ptr* symAddr,
                   CFragSymbolClass* symClass) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> hold(r.lock);
  Connection* c = Find(r, connID);
  if (!c) return cfragConnectionIDErr;
  // With 5 symbols, 0 to 4 pass and both 5 and -1 are refused.
  if (symIndex < 0 || std::size_t(symIndex) >= c->symbols.size()) return cfragNoSymbolErr;
  const cfrag::ExportedSymbol& s = c->symbols[std::size_t(symIndex)];
  SetPascal(symName, s.name);
  if (symAddr) *symAddr = s.address;
  if (symClass) *symClass = s.symClass;
  return noErr;
}

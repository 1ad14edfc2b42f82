// SPDX-License-Identifier: GPL-3.0-or-later
// The resource chain, the current file and the resource handles.
#include <toolbox/Files.h>
#include <toolbox/Folders.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include "ResourceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace {

struct ResFile;

// One resource of an open file. Its TypeList owns it through a pointer, so its address stays the
// same while lists grow or move; byHandle and Update rely on that when they keep plain Entry
// pointers.
struct Entry {
  ResFile* file = nullptr;
  ResType type = 0;
  SInt16 id = 0;
  std::optional<std::string> name;
  UInt8 attrs = 0;
  bool onDisk = false;  // dataOffset and dataLength describe bytes in the file
  UInt32 dataOffset = 0;
  UInt32 dataLength = 0;
  // Data taken by WriteResource and not yet in the file.
  std::optional<std::vector<unsigned char>> written;
  // The handle and its ID together: a handle the caller disposed of (its
  // slot perhaps reused) no longer matches its ID and counts as gone.
  Handle handle = nullptr;
  UInt32 handleID = 0;
};

struct TypeList {
  ResType type = 0;
  std::vector<std::unique_ptr<Entry>> entries;
};

struct ResFile {
  SInt16 refNum = 0;
  std::string path;
  int fd = -1;
  bool writable = false;
  bool changed = false;  // map changed: something to write at the next update
  // Device and inode tell whether two opens reach the same file, whatever path each used.
  dev_t dev = 0;
  ino_t ino = 0;
  resfile::MapImage layout;  // header facts and reserved bytes; its types are unused
  std::vector<TypeList> types;

  ResFile() = default;
  // The destructor closes fd, so a copy would close the same descriptor twice.
  ResFile(const ResFile&) = delete;
  ResFile& operator=(const ResFile&) = delete;
  ~ResFile() {
    if (fd >= 0) close(fd);
  }
};

// Everything here is guarded by mu. The public calls take the lock and the helpers expect it to be
// held already. The mutex is not recursive, so a helper that runs under the lock must not call a
// public function that takes it.
struct State {
  std::mutex mu;
  std::vector<std::unique_ptr<ResFile>> chain;  // [0] is the most recently opened
  SInt16 current = 0;
  bool resLoad = true;
  std::unordered_map<Handle, Entry*> byHandle;
  SInt16 lastRefNum = 0;
  // Counts changes to the chain and to the types in its maps.
  std::uint64_t mapVersion = 0;
  // The types from the current file down the chain ([0]) and of the
  // current file alone ([1]), as of mapVersion and current: indexed look-ups
  // read them instead of walking every map again.
  struct TypeIndex {
    // No real version has this value at the start, so the first look-up builds the index.
    std::uint64_t version = ~std::uint64_t(0);
    SInt16 current = 0;
    std::vector<ResType> types;
  } typeIndex[2];
};

// Never destroyed, so no exit-time destructor runs behind a late caller's back.
State& S() {
  static State* s = new State;
  return *s;
}

// Each thread sees the result of its own last call. SetResLoad and TBGetResFileFSSpec leave it as
// it was.
thread_local OSErr tResErr = noErr;

using Lock = std::lock_guard<std::mutex>;

ResFile* FindFile(SInt16 refNum) {
  for (auto& f : S().chain)
    if (f->refNum == refNum) return f.get();
  return nullptr;
}

// Index in the chain where look-ups start; chain.size() when nothing is current.
std::size_t SearchStart() {
  auto& chain = S().chain;
  for (std::size_t i = 0; i < chain.size(); ++i)
    if (chain[i]->refNum == S().current) return i;
  return chain.size();
}

ResFile* CurrentFile() {
  // Reference numbers start at 1, so 0 can stand for no current file.
  return S().current ? FindFile(S().current) : nullptr;
}

bool HandleLive(const Entry* e) {
  return e->handle && e->handleID != 0 && HandleToID(e->handle) == e->handleID;
}

// A handle the caller disposed of may since have come back as another
// resource's handle: only this entry's own registration goes.
void Unregister(Entry* e) {
  // Example: the handle of A was disposed of and its slot came back as the handle of B. The table
  // now leads to B, so clearing A must leave that record in place.
  if (auto it = S().byHandle.find(e->handle); it != S().byHandle.end() && it->second == e) S().byHandle.erase(it);
  e->handle = nullptr;
  e->handleID = 0;
}

// The resource entry of a handle, or null for a handle that is not (or no
// longer) a resource.
Entry* EntryOf(Handle h) {
  if (!h) return nullptr;
  auto it = S().byHandle.find(h);
  if (it == S().byHandle.end()) return nullptr;
  Entry* e = it->second;
  // Nothing reports a disposed handle to this table, so stale records are found and dropped here,
  // when the handle is next asked about.
  if (!HandleLive(e)) {
    Unregister(e);
    return nullptr;
  }
  return e;
}

// EntryOf for the calls that take a resource handle: sets the Resource
// Manager's result to resNotFound when there is no entry, noErr otherwise.
Entry* KnownEntry(Handle h) {
  Entry* e = EntryOf(h);
  tResErr = e ? noErr : resNotFound;
  return e;
}

// A handle points to a master pointer, which is null when the block was purged or emptied. The
// handle itself must be live, as it is read here.
bool BlockLoaded(Handle h) { return *h != nullptr; }

// Reads the entry's current data into the block of h, sizing it first.
OSErr FillHandle(Entry* e, Handle h) {
  // Data taken by WriteResource is newer than the file and goes first. An entry with neither
  // source has size 0.
  const UInt32 size = e->written ? UInt32(e->written->size()) : e->onDisk ? e->dataLength : 0;
  // An emptied handle has no block to resize and needs a new one. MemError below answers for
  // whichever of the two calls ran.
  if (BlockLoaded(h))
    SetHandleSize(h, Size(size));
  else
    ReallocateHandle(h, Size(size));
  if (OSErr err = MemError()) return err;
  if (size > 0) {
    if (e->written) {
      std::memcpy(*h, e->written->data(), size);
    } else if (OSErr err = resfile::ReadData(e->file->fd, e->file->layout, e->dataOffset, *h, size)) {
      // Without this a half-read block would pass for a loaded one at the next BlockLoaded.
      EmptyHandle(h);
      return err;
    }
  }
  if (e->attrs & resLocked) HLock(h);
  if (e->attrs & resPurgeable) HPurge(h);
  return noErr;
}

// The entry's handle, made (and loaded, when loading is on) if needed.
Handle Materialize(Entry* e, OSErr* err) {
  *err = noErr;
  // A resource keeps one handle for as long as the caller does not dispose of it, so repeated
  // look-ups give the same one. If its reload fails the caller gets null, but the handle stays
  // registered and can be tried again.
  if (HandleLive(e)) {
    if (S().resLoad && !BlockLoaded(e->handle)) *err = FillHandle(e, e->handle);
    return *err ? nullptr : e->handle;
  }
  Unregister(e);
  Handle h = NewHandle(0);
  if (!h) {
    *err = memFullErr;
    return nullptr;
  }
  // With loading off the caller gets an empty handle, which LoadResource or a later look-up with
  // loading on can fill.
  if (!S().resLoad) {
    EmptyHandle(h);
  } else if ((*err = FillHandle(e, h)) != noErr) {
    DisposeHandle(h);
    return nullptr;
  }
  // Marked and registered only after the load succeeded, so the failures above leave no record of
  // a handle already disposed of.
  HSetRBit(h);
  e->handle = h;
  e->handleID = HandleToID(h);
  S().byHandle[h] = e;
  return h;
}

Handle Answer(Entry* e) {
  if (!e) {
    tResErr = resNotFound;
    return nullptr;
  }
  OSErr err;
  Handle h = Materialize(e, &err);
  tResErr = err;
  return h;
}

// The result points into f->types and goes stale when a type is added or erased.
TypeList* FindType(ResFile* f, ResType type) {
  for (auto& t : f->types)
    if (t.type == type) return &t;
  return nullptr;
}

// Resource names compare without regard to the case of A to Z.
bool SameName(const std::optional<std::string>& have, ConstStr255Param want) {
  // want is a Pascal string: its length in byte 0, its text from byte 1. A resource without a name
  // matches nothing, not even an empty name.
  if (!have || have->size() != want[0]) return false;
  for (std::size_t i = 0; i < have->size(); ++i) {
    // 'I' (73) becomes 105, the code of 'i', so "ICON" finds "Icon". Bytes outside A to Z,
    // accented letters among them, must be equal.
    auto fold = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
    if (fold(static_cast<unsigned char>((*have)[i])) != fold(want[i + 1])) return false;
  }
  return true;
}

// Nothing stops two entries from having the same type and ID, and then the one that comes first in
// the map is found.
template <class Match>
Entry* FindIn(ResFile* f, ResType type, Match match) {
  for (auto& t : f->types)
    if (t.type == type)
      for (auto& e : t.entries)
        if (match(*e)) return e.get();
  return nullptr;
}

// First match in the current file (oneFile) or from it down the chain.
template <class Match>
Entry* Find(bool oneFile, ResType type, Match match) {
  auto& chain = S().chain;
  // Files opened after the current one are passed over: with files 5, 3, 1 in the chain and 3
  // current, the search covers 3 and then 1.
  for (std::size_t i = SearchStart(); i < chain.size(); ++i) {
    if (Entry* e = FindIn(chain[i].get(), type, match)) return e;
    if (oneFile) break;
  }
  return nullptr;
}

std::size_t CountIn(ResFile* f, ResType type) {
  std::size_t n = 0;
  for (auto& t : f->types)
    if (t.type == type) n += t.entries.size();
  return n;
}

Entry* FindByIndex(bool oneFile, ResType type, SInt16 index) {
  if (index < 1) return nullptr;
  // What is left of the index after each list is skipped. Index 5 with 3 matches in the current
  // file leaves 2, the second match in the next file down. A resource hidden by one with the same
  // ID still counts.
  std::size_t left = std::size_t(index);
  auto& chain = S().chain;
  for (std::size_t i = SearchStart(); i < chain.size(); ++i) {
    for (auto& t : chain[i]->types) {
      if (t.type != type) continue;
      if (left <= t.entries.size()) return t.entries[left - 1].get();
      left -= t.entries.size();
    }
    if (oneFile) break;
  }
  return nullptr;
}

// The callers return 16 bits, so 40000 resources are reported as 32767.
SInt16 ClampCount(std::size_t n) { return SInt16(std::min<std::size_t>(n, SHRT_MAX)); }

// Has to follow each change to the chain or to the types of a map, or TypesOf goes on answering
// from an old index. A new ID or name needs no call.
void MapChanged() { ++S().mapVersion; }

const std::vector<ResType>& TypesOf(bool oneFile) {
  State::TypeIndex& index = S().typeIndex[oneFile];
  // The current file is compared as well because UseResFile changes it without a new version. The
  // reference returned is good only under the lock and until the next rebuild.
  if (index.version == S().mapVersion && index.current == S().current) return index.types;
  index.types.clear();
  std::unordered_set<ResType> seen;
  auto& chain = S().chain;
  for (std::size_t i = SearchStart(); i < chain.size(); ++i) {
    // The set lets each type in once, in the order it is first met, so an index means the same
    // type until the map or the current file changes.
    for (auto& t : chain[i]->types)
      if (!t.entries.empty() && seen.insert(t.type).second) index.types.push_back(t.type);
    if (oneFile) break;
  }
  index.version = S().mapVersion;
  index.current = S().current;
  return index.types;
}

SInt16 UniqueIn(bool oneFile, ResType type) {
  // The counter is 32 bits wide so that it can pass 32767 and end the loop. With 128 and 129 in
  // use the answer is 130; 0 means that no ID from 128 up is free.
  for (SInt32 id = 128; id <= SHRT_MAX; ++id)
    if (!Find(oneFile, type, [id](const Entry& e) { return e.id == id; })) return SInt16(id);
  return 0;
}

bool NeedsWrite(const ResFile* f) {
  if (!f->writable) return false;
  if (f->changed) return true;
  // SetResAttrs can set resChanged without touching the file's own flag, so the entries are looked
  // at too.
  for (auto& t : f->types)
    for (auto& e : t.entries)
      if (e->attrs & resChanged) return true;
  return false;
}

// Writes the whole file again from the map in memory: changed data from the
// handles, data taken by WriteResource, the rest from the old file.
OSErr Update(ResFile* f) {
  if (!NeedsWrite(f)) return noErr;
  std::vector<resfile::OutType> out;
  // ref.data points into these buffers. When the outer vector grows it moves the inner ones, and
  // their bytes stay where they are.
  std::vector<std::vector<unsigned char>> fromDisk;
  std::vector<Entry*> order;
  for (auto& t : f->types) {
    resfile::OutType& ot = out.emplace_back();
    ot.type = t.type;
    for (auto& e : t.entries) {
      resfile::OutRef ref;
      ref.id = e->id;
      ref.name = &e->name;
      ref.attrs = UInt8(e->attrs & ~resChanged);
      // The block counts only while resChanged is set. Edits to a loaded block that were not
      // announced with ChangedResource are passed over, and the older data is written.
      if ((e->attrs & resChanged) && HandleLive(e.get()) && BlockLoaded(e->handle)) {
        ref.data = reinterpret_cast<const unsigned char*>(*e->handle);
        ref.size = std::size_t(GetHandleSize(e->handle));
      } else if (e->written) {
        ref.data = e->written->data();
        ref.size = e->written->size();
      } else if (e->onDisk) {
        auto& buf = fromDisk.emplace_back(e->dataLength);
        if (OSErr err = resfile::ReadData(f->fd, f->layout, e->dataOffset, buf.data(), e->dataLength))
          return err;
        ref.data = buf.data();
        ref.size = buf.size();
      }
      ot.refs.push_back(ref);
      // Lists the entries in the order BuildImage reports offsets. The types it leaves out have no
      // references, so the two stay in step.
      order.push_back(e.get());
    }
  }
  std::vector<unsigned char> image;
  std::vector<UInt32> offsets;
  if (OSErr err = resfile::BuildImage(f->layout.reserved, f->layout.mapAttrs, out, &image, &offsets))
    return err;
  int fd = -1;
  // Up to here nothing in memory has changed. After a failure the file keeps its old descriptor
  // and its marks, and a later update can try again.
  if (OSErr err = resfile::ReplaceFile(f->path, image, &fd)) return err;

  // The old descriptor was needed until now to read unchanged data. From here on the entries must
  // describe the new file.
  close(f->fd);
  f->fd = fd;
  struct stat st;
  // The replacement is another file with its own inode, and OpenPath compares these values to spot
  // a second open.
  if (fstat(fd, &st) == 0) {
    f->dev = st.st_dev;
    f->ino = st.st_ino;
  }
  // BuildImage puts the data area at 256, wherever the old file had it.
  f->layout.dataAreaOffset = UInt32(resfile::kDataAreaStart);
  f->layout.mapAttrs &= UInt16(~mapChanged);
  std::size_t i = 0;
  for (auto& t : out)
    for (auto& ref : t.refs) {
      Entry* e = order[i];
      e->onDisk = true;
      e->dataOffset = offsets[i++];
      e->dataLength = UInt32(ref.size);
      e->written.reset();
      e->attrs &= UInt8(~resChanged);
      // The data can be read from the file again, so the HNoPurge of AddResource or
      // ChangedResource is taken back.
      if (HandleLive(e) && (e->attrs & resPurgeable)) HPurge(e->handle);
    }
  f->changed = false;
  return noErr;
}

SInt16 NextRefNum() {
  State& s = S();
  for (int tries = 0; tries < SHRT_MAX; ++tries) {
    // Counts on from the last number given and goes from 32767 back to 1, so the number of a file
    // just closed is not handed out again at once.
    s.lastRefNum = SInt16(s.lastRefNum >= SHRT_MAX ? 1 : s.lastRefNum + 1);
    if (!FindFile(s.lastRefNum)) return s.lastRefNum;
  }
  return -1;
}

SInt16 OpenPath(const char* path, SInt8 permission, OSErr* result) {
  if (!path || !*path || permission < fsCurPerm || permission > fsRdWrShPerm) {
    *result = paramErr;
    return -1;
  }
  // Rewrites go beside the real file, not beside a link to it.
  std::string realPath;
  if (const OSErr err = TBResolvePath(path, true, &realPath); err != noErr) {
    *result = err;
    return -1;
  }

  bool writable = permission != fsRdPerm;
  // A file of the install opens as on a read-only disk.
  if (writable && TBRefuseInstallWrite(realPath) != noErr) {
    // fsCurPerm takes what it can get and falls back to reading; a caller that asked for writing
    // by name is refused.
    if (permission != fsCurPerm) {
      *result = permErr;
      return -1;
    }
    writable = false;
  }
  int fd = -1;
  OSErr opened = TBOpenRegularFile(realPath.c_str(), writable ? O_RDWR : O_RDONLY, 0, &fd);
  // This test and the error below read the errno left by the open, so no other call may come in
  // between.
  if (opened != noErr && opened != notAFileErr && permission == fsCurPerm &&
      (errno == EACCES || errno == EPERM || errno == EROFS)) {
    writable = false;
    opened = TBOpenRegularFile(realPath.c_str(), O_RDONLY, 0, &fd);
  }
  if (opened != noErr) {
    *result = opened == notAFileErr ? opened : resfile::ErrnoToOSErr(errno);
    return -1;
  }
  // The new object owns fd from here on, so each early return below closes it.
  auto f = std::make_unique<ResFile>();
  f->fd = fd;
  f->path = realPath;
  f->writable = writable;
  struct stat st;
  if (fstat(fd, &st) != 0) {
    *result = resfile::ErrnoToOSErr(errno);
    return -1;
  }
  f->dev = st.st_dev;
  f->ino = st.st_ino;

  for (auto& open : S().chain) {
    if (open->dev != f->dev || open->ino != f->ino) continue;
    // Two read-only opens of one file may stand side by side. If either can write, the caller gets
    // the open file's number together with opWrErr, that file becomes current, and the new
    // descriptor is closed.
    if (open->writable || writable) {
      S().current = open->refNum;
      *result = opWrErr;
      return open->refNum;
    }
  }

  resfile::MapImage map;
  if (OSErr err = resfile::ReadMap(fd, &map)) {
    *result = err;
    return -1;
  }
  if (map.mapAttrs & mapReadOnly) f->writable = false;
  for (auto& t : map.types) {
    // A type listed twice in the file is gathered into one list here.
    TypeList* list = FindType(f.get(), t.type);
    if (!list) {
      list = &f->types.emplace_back();
      list->type = t.type;
    }
    for (auto& r : t.refs) {
      auto e = std::make_unique<Entry>();
      // This pointer outlives the move into the chain, since only the owning pointer moves and not
      // the ResFile.
      e->file = f.get();
      e->type = t.type;
      e->id = r.id;
      e->name = std::move(r.name);
      // A changed bit stored in the file would make it look as if it needed writing right after
      // opening.
      e->attrs = UInt8(r.attrs & ~resChanged);
      e->onDisk = true;
      e->dataOffset = r.dataOffset;
      e->dataLength = r.dataLength;
      list->entries.push_back(std::move(e));
    }
  }
  map.types.clear();
  f->layout = std::move(map);
  f->refNum = NextRefNum();
  if (f->refNum < 0) {
    *result = tmfoErr;
    return -1;
  }
  // Copied first, because the insert below leaves f empty.
  const SInt16 refNum = f->refNum;
  S().chain.insert(S().chain.begin(), std::move(f));
  S().current = refNum;
  MapChanged();
  *result = noErr;
  return refNum;
}

OSErr CreatePath(const char* path) {
  if (!path || !*path) return paramErr;
  if (const OSErr err = TBRefuseInstallWrite(path); err != noErr) return err;
  std::vector<unsigned char> image;
  std::vector<UInt32> offsets;
  resfile::Reserved reserved{};
  // An image without types is 286 bytes: 256 up to the data area, no data and a map of 30.
  if (OSErr err = resfile::BuildImage(reserved, 0, {}, &image, &offsets)) return err;

  struct stat st;
  if (TBStatItem(path, true, &st) == noErr) {
    if (!S_ISREG(st.st_mode)) return notAFileErr;
    // A file that exists but is empty is given a map; one with content is left alone.
    if (st.st_size != 0) return dupFNErr;
    int fd = -1;
    OSErr err = resfile::ReplaceFile(path, image, &fd);
    if (fd >= 0) close(fd);
    return err;
  }
  return resfile::WriteNewFile(path, image);
}

OSErr SpecPath(const FSSpec* spec, std::string* path) {
  if (!spec) return paramErr;
  return FSSpecToPath(spec, path);
}

// The FSSpec of a file that may not exist yet.
OSErr SpecOf(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName, FSSpec* spec) {
  const OSErr err = FSMakeFSSpec(vRefNum, dirID, fileName, spec);
  return err == fnfErr ? OSErr(noErr) : err;
}

// Common checks of the calls that change a resource in its file: sets the
// Resource Manager's result to the error of the first that fails, or noErr.
Entry* ChangeableEntry(Handle h, OSErr notResource, OSErr protectedErr, OSErr readOnly) {
  Entry* e = EntryOf(h);
  // The first failure decides: no resource, then a protected one, then a file that cannot be
  // written. The caller chooses the code for each, and RemoveResource uses the same for all three.
  tResErr = !e ? notResource : (e->attrs & resProtected) ? protectedErr : !e->file->writable ? readOnly : OSErr(noErr);
  return tResErr ? nullptr : e;
}

// As at the end of an application, every resource file still open is
// closed at exit: its changes are written and its resources' handles go.
void CloseAllAtExit() {
  for (;;) {
    SInt16 refNum;
    {
      // The lock ends with this block because CloseResFile takes it again. The loop comes to an
      // end because closing removes the file even when its update fails.
      Lock lock(S().mu);
      if (S().chain.empty()) return;
      refNum = S().chain.back()->refNum;
    }
    CloseResFile(refNum);
  }
}

}  // namespace

// ---- Files and the chain ---------------------------------------------------

SInt16 TBOpenResFilePath(const char* path, SInt8 permission) {
  // The static runs its initializer once, so the exit handler is registered at the first open and
  // not again.
  [[maybe_unused]] static const bool closedAtExit = (std::atexit(CloseAllAtExit), true);
  Lock lock(S().mu);
  OSErr err;
  SInt16 refNum = OpenPath(path, permission, &err);
  tResErr = err;
  return refNum;
}

OSErr TBCreateResFilePath(const char* path) {
  Lock lock(S().mu);
  return tResErr = CreatePath(path);
}

SInt16 FSpOpenResFile(const FSSpec* spec, SInt8 permission) {
  std::string path;
  if (OSErr err = SpecPath(spec, &path)) {
    tResErr = err;
    return -1;
  }
  return TBOpenResFilePath(path.c_str(), permission);
}

SInt16 HOpenResFile(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName, SInt8 permission) {
  FSSpec spec;
  if (OSErr err = FSMakeFSSpec(vRefNum, dirID, fileName, &spec)) {
    tResErr = err;
    return -1;
  }
  return FSpOpenResFile(&spec, permission);
}

OSErr FSOpenResourceFile(const FSRef* ref, UInt32 forkNameLength, const UniChar* forkName, SInt8 permissions,
                         SInt16* refNum) {
  if (!ref || !refNum) return tResErr = paramErr;
  // Files have one fork here, so every fork name names the same bytes.
  UInt8 path[4096];
  if (OSErr err = FSRefMakePath(ref, path, sizeof path)) return tResErr = err;
  *refNum = TBOpenResFilePath(reinterpret_cast<const char*>(path), permissions);
  return ResError();
}

void FSpCreateResFile(const FSSpec* spec, OSType creator, OSType fileType, ScriptCode scriptTag) {
  std::string path;
  OSErr err = SpecPath(spec, &path);
  if (err == noErr) err = FSpCreate(spec, creator, fileType, scriptTag);
  // An existing empty file is given a map; TBCreateResFilePath tells the rest.
  if (err == noErr || err == dupFNErr) {
    // This call sets the result itself, so the function returns without touching tResErr.
    TBCreateResFilePath(path.c_str());
    return;
  }
  tResErr = err;
}

void HCreateResFile(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName) {
  FSSpec spec;
  std::string path;
  OSErr err = SpecOf(vRefNum, dirID, fileName, &spec);
  if (err == noErr) err = SpecPath(&spec, &path);
  if (err == noErr) {
    TBCreateResFilePath(path.c_str());
    return;
  }
  tResErr = err;
}

void CloseResFile(SInt16 refNum) {
  Lock lock(S().mu);
  auto& chain = S().chain;
  auto it = std::find_if(chain.begin(), chain.end(), [refNum](auto& f) { return f->refNum == refNum; });
  if (it == chain.end()) {
    // Closing 0 does nothing and counts as a success.
    tResErr = refNum == 0 ? OSErr(noErr) : OSErr(resFNotFound);
    return;
  }
  ResFile* f = it->get();
  // The error is kept for the end, and the close goes on regardless.
  const OSErr err = Update(f);
  for (auto& t : f->types)
    for (auto& e : t.entries)
      if (HandleLive(e.get())) {
        // Copied because Unregister clears the entry's own handle.
        Handle h = e->handle;
        Unregister(e.get());
        HClrRBit(h);
        DisposeHandle(h);
      } else {
        Unregister(e.get());
      }
  // Destroys the entries and closes the descriptor, so no record in byHandle may still lead to
  // them; the loop above saw to that.
  chain.erase(it);
  MapChanged();
  // The newest open file takes over, not the next one down: with 5, 3, 1 open, closing a current 3
  // makes 5 current.
  if (S().current == refNum) S().current = chain.empty() ? 0 : chain.front()->refNum;
  tResErr = err;
}

void UpdateResFile(SInt16 refNum) {
  Lock lock(S().mu);
  ResFile* f = FindFile(refNum);
  tResErr = f ? Update(f) : OSErr(resFNotFound);
}

SInt16 CurResFile() {
  Lock lock(S().mu);
  tResErr = noErr;
  return S().current;
}

OSErr TBGetResFileFSSpec(SInt16 refNum, FSSpec* spec) {
  if (!spec) return paramErr;
  std::string path;
  {
    Lock lock(S().mu);
    const ResFile* f = FindFile(refNum);
    if (!f) return rfNumErr;
    // Copied under the lock, since the file may be closed by another thread before the conversion
    // below is done.
    path = f->path;
  }
  return PathToFSSpec(path.c_str(), spec);
}

void UseResFile(SInt16 refNum) {
  Lock lock(S().mu);
  // 0 is accepted and leaves no file current, so look-ups find nothing until a file is chosen or
  // opened.
  if (refNum != 0 && !FindFile(refNum)) {
    tResErr = resFNotFound;
    return;
  }
  S().current = refNum;
  tResErr = noErr;
}

OSErr ResError() { return tResErr; }

void SetResLoad(Boolean load) {
  Lock lock(S().mu);
  S().resLoad = load != 0;
}

// ---- Look-ups ---------------------------------------------------------------

Handle GetResource(ResType theType, SInt16 theID) {
  Lock lock(S().mu);
  return Answer(Find(false, theType, [theID](const Entry& e) { return e.id == theID; }));
}

Handle Get1Resource(ResType theType, SInt16 theID) {
  Lock lock(S().mu);
  return Answer(Find(true, theType, [theID](const Entry& e) { return e.id == theID; }));
}

Handle GetNamedResource(ResType theType, ConstStr255Param name) {
  Lock lock(S().mu);
  if (!name) return Answer(nullptr);
  return Answer(Find(false, theType, [name](const Entry& e) { return SameName(e.name, name); }));
}

Handle Get1NamedResource(ResType theType, ConstStr255Param name) {
  Lock lock(S().mu);
  if (!name) return Answer(nullptr);
  return Answer(Find(true, theType, [name](const Entry& e) { return SameName(e.name, name); }));
}

Handle GetIndResource(ResType theType, SInt16 index) {
  Lock lock(S().mu);
  return Answer(FindByIndex(false, theType, index));
}

Handle Get1IndResource(ResType theType, SInt16 index) {
  Lock lock(S().mu);
  return Answer(FindByIndex(true, theType, index));
}

SInt16 CountResources(ResType theType) {
  Lock lock(S().mu);
  std::size_t n = 0;
  auto& chain = S().chain;
  // Walks the same files as FindByIndex, so the indexes from 1 up to this count each find a
  // resource.
  for (std::size_t i = SearchStart(); i < chain.size(); ++i) n += CountIn(chain[i].get(), theType);
  tResErr = noErr;
  return ClampCount(n);
}

SInt16 Count1Resources(ResType theType) {
  Lock lock(S().mu);
  ResFile* f = CurrentFile();
  tResErr = noErr;
  return f ? ClampCount(CountIn(f, theType)) : 0;
}

SInt16 CountTypes() {
  Lock lock(S().mu);
  tResErr = noErr;
  return ClampCount(TypesOf(false).size());
}

SInt16 Count1Types() {
  Lock lock(S().mu);
  tResErr = noErr;
  return ClampCount(TypesOf(true).size());
}

static void IndType(bool oneFile, ResType* theType, SInt16 index) {
  Lock lock(S().mu);
  const std::vector<ResType>& types = TypesOf(oneFile);
  const bool found = index >= 1 && std::size_t(index) <= types.size();
  // An index out of range stores 0 as well as setting the error.
  if (theType) *theType = found ? types[std::size_t(index) - 1] : 0;
  tResErr = found ? noErr : resNotFound;
}

void GetIndType(ResType* theType, SInt16 index) { IndType(false, theType, index); }
void Get1IndType(ResType* theType, SInt16 index) { IndType(true, theType, index); }

SInt16 UniqueID(ResType theType) {
  Lock lock(S().mu);
  tResErr = noErr;
  return UniqueIn(false, theType);
}

SInt16 Unique1ID(ResType theType) {
  Lock lock(S().mu);
  tResErr = noErr;
  return UniqueIn(true, theType);
}

// ---- One resource -----------------------------------------------------------

void LoadResource(Handle theResource) {
  Lock lock(S().mu);
  Entry* e = KnownEntry(theResource);
  // Loads even while SetResLoad has loading turned off.
  if (e && !BlockLoaded(theResource)) tResErr = FillHandle(e, theResource);
}

// Makes a resource's handle an ordinary one, no longer in its file's map.
// False when it is no resource, or when its changes are not written yet.
static bool Detach(Handle theResource) {
  Entry* e = KnownEntry(theResource);
  if (!e) return false;
  if (e->attrs & resChanged) {
    tResErr = resAttrErr;
    return false;
  }
  // The entry stays in the map, so the next look-up makes a fresh handle for it.
  Unregister(e);
  HClrRBit(theResource);
  return true;
}

void ReleaseResource(Handle theResource) {
  Lock lock(S().mu);
  if (Detach(theResource)) DisposeHandle(theResource);
}

void DetachResource(Handle theResource) {
  Lock lock(S().mu);
  Detach(theResource);
}

SInt16 HomeResFile(Handle theResource) {
  Lock lock(S().mu);
  Entry* e = KnownEntry(theResource);
  return e ? e->file->refNum : -1;
}

void GetResInfo(Handle theResource, SInt16* theID, ResType* theType, Str255 name) {
  Lock lock(S().mu);
  Entry* e = KnownEntry(theResource);
  if (!e) return;
  if (theID) *theID = e->id;
  if (theType) *theType = e->type;
  if (name) {
    const std::size_t n = e->name ? e->name->size() : 0;
    // Names come from a length byte in the file or from a Pascal string, so they have at most 255
    // bytes and fit both this byte and the buffer.
    name[0] = static_cast<unsigned char>(n);
    if (n) std::memcpy(name + 1, e->name->data(), n);
  }
}

void SetResInfo(Handle theResource, SInt16 theID, ConstStr255Param name) {
  Lock lock(S().mu);
  Entry* e = ChangeableEntry(theResource, resNotFound, resAttrErr, wrPermErr);
  if (!e) return;
  e->id = theID;
  // A null name keeps the old one, while an empty one removes it.
  if (name) {
    if (name[0] == 0)
      e->name.reset();
    else
      e->name.emplace(reinterpret_cast<const char*>(name + 1), name[0]);
  }
  e->file->changed = true;
}

SInt16 GetResAttrs(Handle theResource) {
  Lock lock(S().mu);
  Entry* e = KnownEntry(theResource);
  return e ? e->attrs : 0;
}

void SetResAttrs(Handle theResource, SInt16 attrs) {
  Lock lock(S().mu);
  // Protection is not checked, so that a protected resource can be released from it here. Only the
  // low 8 bits are kept, and the file is not marked as changed.
  if (Entry* e = KnownEntry(theResource)) e->attrs = UInt8(attrs);
}

static long DiskSize(const Entry* e) {
  if (e->written) return long(e->written->size());
  if (e->onDisk) return long(e->dataLength);
  // A resource just added has no bytes in the file yet, so its block is measured instead. Callers
  // come through KnownEntry, so the handle is live.
  return BlockLoaded(e->handle) ? long(GetHandleSize(e->handle)) : 0;
}

long GetResourceSizeOnDisk(Handle theResource) {
  Lock lock(S().mu);
  Entry* e = KnownEntry(theResource);
  return e ? DiskSize(e) : -1;
}

long GetMaxResourceSize(Handle theResource) {
  Lock lock(S().mu);
  Entry* e = KnownEntry(theResource);
  if (!e) return -1;
  const long inMemory = BlockLoaded(theResource) ? long(GetHandleSize(theResource)) : 0;
  // With 100 bytes on disk and a block cut to 40 the answer is 100.
  return std::max(DiskSize(e), inMemory);
}

// ---- Changing the current file ------------------------------------------------

void AddResource(Handle theData, ResType theType, SInt16 theID, ConstStr255Param name) {
  Lock lock(S().mu);
  ResFile* f = CurrentFile();
  // A handle that is already a resource must be detached first; two entries for one handle could
  // not both be in byHandle.
  if (!theData || !IsHandleValid(theData) || EntryOf(theData) ||
      (HGetState(theData) & kHandleIsResourceMask) || !f || !f->writable) {
    tResErr = addResFailed;
    return;
  }
  TypeList* list = FindType(f, theType);
  if (!list) {
    list = &f->types.emplace_back();
    list->type = theType;
  }
  auto e = std::make_unique<Entry>();
  e->file = f;
  e->type = theType;
  e->id = theID;
  if (name && name[0]) e->name.emplace(reinterpret_cast<const char*>(name + 1), name[0]);
  e->attrs = resChanged;
  e->handle = theData;
  e->handleID = HandleToID(theData);
  HSetRBit(theData);
  HNoPurge(theData);  // the data exists only in the block until it is written
  // Taken before the move below, which empties e but leaves the Entry at the same address.
  S().byHandle[theData] = e.get();
  list->entries.push_back(std::move(e));
  f->changed = true;
  MapChanged();
  tResErr = noErr;
}

void ChangedResource(Handle theResource) {
  Lock lock(S().mu);
  Entry* e = ChangeableEntry(theResource, resNotFound, resAttrErr, wrPermErr);
  if (!e) return;
  e->attrs |= resChanged;
  // Needed besides resChanged: WriteResource clears that bit, and this flag is then what makes the
  // next update write the file.
  e->file->changed = true;
  // Changed data exists only in the block until it is written.
  HNoPurge(theResource);
}

void WriteResource(Handle theResource) {
  Lock lock(S().mu);
  Entry* e = KnownEntry(theResource);
  if (!e || !(e->attrs & resChanged)) return;
  if (!BlockLoaded(theResource)) {
    tResErr = resNotFound;
    return;
  }
  const auto* p = reinterpret_cast<const unsigned char*>(*theResource);
  // A copy of the block as it is now; the file is written at the next update. Later edits need
  // another ChangedResource to be saved.
  e->written.emplace(p, p + GetHandleSize(theResource));
  e->attrs &= UInt8(~resChanged);
  // The copy can refill the block, so it may be purged again.
  if (e->attrs & resPurgeable) HPurge(theResource);
}

void RemoveResource(Handle theResource) {
  Lock lock(S().mu);
  Entry* e = ChangeableEntry(theResource, rmvResFailed, rmvResFailed, rmvResFailed);
  if (!e) return;
  ResFile* f = e->file;
  // Must come before the erase below, which destroys e. The block is not disposed of and stays
  // with the caller as an ordinary handle.
  Unregister(e);
  HClrRBit(theResource);
  for (auto t = f->types.begin(); t != f->types.end(); ++t) {
    auto it = std::find_if(t->entries.begin(), t->entries.end(), [e](auto& p) { return p.get() == e; });
    if (it == t->entries.end()) continue;
    t->entries.erase(it);
    // An emptied type is dropped from the map. The erase makes t unusable, so the loop has to stop
    // here.
    if (t->entries.empty()) f->types.erase(t);
    break;
  }
  f->changed = true;
  MapChanged();
}

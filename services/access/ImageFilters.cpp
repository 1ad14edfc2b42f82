// SPDX-License-Identifier: GPL-3.0-or-later
// The image-filter host: the registry of filter bundles, the small cache of
// loaded bundles, and the calls that run a filter over an image.
//
// Filters are taken only from "Support Bundles/Filters" of the maker's
// folder in the local domain's Application Support.
#include <servicore/ImageFilters.h>

#include <servicore/FolderUtils.h>
#include <servicore/UISB.h>

#include <toolbox/CFBundle.h>
#include <toolbox/CoreFoundation.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <list>
#include <string>
#include <vector>

namespace {

// Filter bundles found in one folder are registered as handles, and the handle value itself serves
// as the filter's ID. A run copies the caller's image description into a FilterRecord, borrows a
// loaded bundle from a small cache and passes the record to the filter's entry point for start,
// continue and finish. After start and each continue, the areas the filter left in the record go
// back to the caller. The registry, cache and folder path sit in one process-wide Manager, so
// FM2_Init must come first and FM2_Term last, with each started run finished in between.
struct FM2Node {
  FM2FilterInfo info;
};

// One loaded bundle in the cache. While active is set a run or a settings call is using it, and
// GetConnection will not hand it to another.
struct Connection {
  FM2FilterID filter;
  bool active;
  CFBundleRef bundle;
};

// What a run handle holds.
struct RunState {
  FilterRecord record;
  FM2FilterID filter;
  // Borrowed from the manager's list, which owns it. The run must hand it to ReleaseConnection
  // before its own handle is disposed of.
  Connection* connection;
};

// A connection given back while among this many newest stays loaded for the next use; one further
// down the list is unloaded.
constexpr std::size_t kKeptConnections = 4;

struct Manager {
  bool initialised = false;
  std::vector<Handle> filters;         // gFM2List, registration order
  std::list<Connection*> connections;  // gFM2ConnectionList, newest first
  std::string folder;                  // gfilterURL; empty without a maker folder
};

Manager& M() {
  static Manager* m = new Manager;  // process-wide; emptied by FM2_Term
  return *m;
}

// Membership in the registry is tested before the handle is touched, so an ID left over from
// before FM2_Term or a made-up one is not dereferenced unless it equals a registered handle. The
// pointer returned leads into the handle's block.
FM2Node* NodeOf(FM2FilterID id) {
  Manager& m = M();
  Handle h = reinterpret_cast<Handle>(id);
  if (!h || std::find(m.filters.begin(), m.filters.end(), h) == m.filters.end()) return nullptr;
  if (!IsHandleValid(h) || GetHandleSize(h) != Size(sizeof(FM2Node))) return nullptr;
  return reinterpret_cast<FM2Node*>(*h);
}

bool SameFile(const FSSpec& a, const FSSpec& b) {
  // The comparison starts at the length byte, so names of different lengths differ at once and
  // bytes after the name do not count. Case matters.
  return a.vRefNum == b.vRefNum && a.parID == b.parID && std::memcmp(a.name, b.name, a.name[0] + 1) == 0;
}

bool SameName(const FSSpec& a, const FSSpec& b) { return std::memcmp(a.name, b.name, a.name[0] + 1) == 0; }

void DisplayName(CFBundleRef bundle, const FSSpec& file, char name[64]) {
  Str255 pascal{};
  CFDictionaryRef info = CFBundleGetInfoDictionary(bundle);
  CFTypeRef value = info ? CFDictionaryGetValue(info, CFSTR("CFBundleName")) : nullptr;
  if (!value || CFGetTypeID(value) != CFStringGetTypeID() ||
      !CFStringGetPascalString(static_cast<CFStringRef>(value), pascal, 255, kCFStringEncodingMacRoman)) {
    // Without a bundle name, the folder's name less its extension.
    std::memcpy(pascal, file.name, file.name[0] + 1);
    const char* dot = static_cast<const char*>(std::memchr(pascal + 1, '.', pascal[0]));
    // For "Blur.imagefilter" the dot is at index 5 of the Pascal string, which sets the length to
    // 4 and leaves "Blur".
    if (dot) pascal[0] = UInt8(dot - reinterpret_cast<const char*>(pascal) - 1);
  }
  // The name is cut to 63 bytes to leave room for the final zero.
  const std::size_t n = std::min<std::size_t>(pascal[0], 63);
  std::memcpy(name, pascal + 1, n);
  name[n] = 0;
}

// Returns 1 for a new filter, 0 for one already registered and a negative error without memory.
// The bundle serves here just to read the name and is not retained; CreateConnection opens it
// again from the stored file.
SInt16 AddFilterBundle(const FSSpec& file, CFBundleRef bundle) {
  Manager& m = M();
  for (Handle h : m.filters)
    if (SameFile(reinterpret_cast<FM2Node*>(*h)->info.file, file)) return 0;
  Handle h = NewHandleClear(sizeof(FM2Node));
  if (!h) return memFullErr;
  auto* node = reinterpret_cast<FM2Node*>(*h);
  node->info.file = file;
  DisplayName(bundle, file, node->info.name);
  m.filters.push_back(h);
  return 1;
}

// The caller owns the URL and must test it for null before use. The last argument marks the path
// as a directory.
CFURLRef URLOf(const std::string& path) {
  return CFURLCreateFromFileSystemRepresentation(nullptr, reinterpret_cast<const UInt8*>(path.data()),
                                                 CFIndex(path.size()), true);
}

// Can be repeated at will, since filters already known are skipped and keep their IDs. The result
// says whether the folder holds any filter bundles, not whether new ones were added.
SInt16 AddFilterBundlesFromDir() {
  Manager& m = M();
  if (m.folder.empty()) return 0;
  CFURLRef url = URLOf(m.folder);
  if (!url) return 0;
  CFArrayRef bundles = CFBundleCreateBundlesFromDirectory(nullptr, url, CFSTR("imagefilter"));
  CFRelease(url);
  if (!bundles) return 0;
  const CFIndex count = CFArrayGetCount(bundles);
  for (CFIndex i = 0; i < count; ++i) {
    auto bundle = static_cast<CFBundleRef>(const_cast<void*>(CFArrayGetValueAtIndex(bundles, i)));
    CFURLRef bundleURL = CFBundleCopyBundleURL(bundle);
    UInt8 path[1024];
    FSSpec file{};
    const bool located = bundleURL && CFURLGetFileSystemRepresentation(bundleURL, true, path, sizeof path) &&
                         PathToFSSpec(reinterpret_cast<const char*>(path), &file) == noErr;
    if (bundleURL) CFRelease(bundleURL);
    // A bundle that cannot be located is passed over, but a negative result means memory ran out
    // and ends the scan.
    if (located && AddFilterBundle(file, bundle) < 0) break;
  }
  CFRelease(bundles);
  return count > 0 ? 1 : 0;
}

// Does not touch the cache list, so the caller must also take the pointer out of it.
void DisposeConnection(Connection* c) {
  if (c->bundle) {
    CFBundleUnloadExecutable(c->bundle);
    CFRelease(c->bundle);
  }
  delete c;
}

// The ID must already have passed NodeOf, because the node is used here without a test. The new
// connection is idle and not yet in the list.
Connection* CreateConnection(FM2FilterID id) {
  std::string path;
  if (FSSpecToPath(&NodeOf(id)->info.file, &path) != noErr) return nullptr;
  CFURLRef url = URLOf(path);
  CFBundleRef bundle = url ? CFBundleCreate(nullptr, url) : nullptr;
  if (url) CFRelease(url);
  if (!bundle) return nullptr;
  if (!CFBundleLoadExecutable(bundle)) {
    CFRelease(bundle);
    return nullptr;
  }
  return new Connection{id, false, bundle};
}

// Marks the connection it returns as active, so each success needs a matching ReleaseConnection.
// Null means an unknown filter or a bundle that would not load.
Connection* GetConnection(FM2FilterID id) {
  if (!NodeOf(id)) return nullptr;
  auto& list = M().connections;
  // Only the three newest are searched for an idle connection of this filter.
  auto end = std::next(list.begin(), std::min<std::ptrdiff_t>(3, std::ssize(list)));
  auto it = std::find_if(list.begin(), end, [id](Connection* c) { return c->filter == id && !c->active; });
  Connection* c = it != end ? *it : nullptr;
  if (!c) {
    c = CreateConnection(id);
    if (!c) return nullptr;
    list.push_front(c);
    // Say the list was D, C, B, A and E is added: the fourth newest is now B, which is unloaded if
    // idle. If B is in use it stays and the list holds five for the time being.
    if (list.size() >= 5) {
      auto fourth = std::next(list.begin(), 3);
      if (!(*fourth)->active) {
        DisposeConnection(*fourth);
        list.erase(fourth);
      }
    }
  }
  c->active = true;
  return c;
}

// Looks the pointer up in the list first, so one that is not there is ignored without being read.
void ReleaseConnection(Connection* c) {
  auto& list = M().connections;
  auto it = std::find(list.begin(), list.end(), c);
  if (it == list.end()) return;
  if (std::distance(list.begin(), it) < std::ptrdiff_t(kKeptConnections)) {
    c->active = false;
    return;
  }
  // Taken out of the list before it is deleted, so the list does not hold a dangling pointer.
  list.erase(it);
  DisposeConnection(c);
}

// KVSACallFilterProc: the entry is looked up on every call; a bundle without
// it is not called and the result word keeps what it held.
void CallFilter(Connection* c, SInt16 selector, FilterRecord* record, SInt16* result) {
  if (!c || !c->bundle) return;
  auto entry = reinterpret_cast<FilterEntryProc>(
      CFBundleGetFunctionPointerForName(c->bundle, __CFStringMakeConstantString(kFilterEntryName)));
  if (!entry) return;
  // This word starts at zero on each call, so a filter cannot carry anything from one call to the
  // next in it.
  SInt32 data = 0;
  entry(selector, record->bytes, &data, result);
}

// Overwrites the record without releasing tokens, so it is meant for a fresh record or one that
// has been through ClearFilterRecord.
void InitFilterRecord(FilterRecord& r) {
  std::memset(r.bytes, 0, sizeof r.bytes);
  using namespace filterrec;
  r.setPointer(kAbortProc, reinterpret_cast<void*>(&FM2Abort));
  r.setPointer(kProgressProc, reinterpret_cast<void*>(&FM2Progress));
  for (std::size_t i = 0; i < 3; ++i) r.set16(kBackground + 2 * i, 0xFFFF);
  r.set8(kBackgroundBytes, 255);
  r.set8(kBackgroundBytes + 1, 255);
  r.set8(kBackgroundBytes + 2, 255);
}

// Releases every token the record holds, and the wide block.
void ClearFilterRecord(FilterRecord& r) {
  using namespace filterrec;
  // The wide block is reached through its token, so it must be freed before the loop gives that
  // token up. The image data and callbacks belong to the caller: their tokens are released but the
  // memory is left alone.
  if (Ptr wide = static_cast<Ptr>(r.pointer(kWideBlock))) DisposePtr(wide);
  for (std::size_t off : {kAbortProc, kProgressProc, kInData, kOutData, kHostProc, kProcessEvent, kDisplayPixels,
                          kWideBlock})
    if (UInt32 t = r.u32(off)) TBReleasePointerToken(t);
}

// One accepted combination of depth and pixel format, with the plane count and image mode the
// filter is told.
struct ModeRow {
  SInt16 bits;
  SInt16 format;  // -1: any
  SInt16 planes;
  SInt16 mode;
};
// No pair of depth and format occurs twice, and a depth with a -1 row has no other row, so the
// order of rows does not affect the choice.
constexpr ModeRow kModes[] = {
    {8, 0, 1, 1},    {8, 1, 3, 2},    {10, -1, 1, 21}, {12, -1, 1, 22}, {14, -1, 1, 10}, {16, -1, 1, 10},
    {24, 1, 3, 3},   {24, 8, 3, 9},   {30, 1, 3, 23},  {30, 8, 3, 25},  {32, -1, 4, 4},  {36, 1, 3, 24},
    {36, 8, 3, 26},  {42, 1, 3, 11},  {42, 8, 3, 12},  {48, 1, 3, 11},  {48, 8, 3, 12},
};

// Planes and image mode; false for a depth no filter takes.
bool ChooseMode(SInt16 bits, SInt16 format, SInt16* planes, SInt16* mode) {
  *planes = *mode = 0;
  // The result depends on the depth alone. 24 bits with format 8 gives 3 planes and mode 9; 24
  // bits with a format not in the table still returns true, with both values 0.
  bool known = false;
  for (const ModeRow& row : kModes) {
    if (row.bits != bits) continue;
    known = true;
    if (row.format == -1 || row.format == format) {
      *planes = row.planes;
      *mode = row.mode;
    }
  }
  return known;
}

void ReadAreas(const FilterRecord& r, LONGRECT* in, LONGRECT* out) {
  using namespace filterrec;
  const auto* wide = static_cast<const UInt8*>(r.pointer(kWideBlock));
  // A nonzero flag in the wide block makes its rectangles the valid ones. Without the block or the
  // flag, the record's own fields are read.
  if (wide && be::Get32(wide + kWideFlag)) {
    *in = GetWideRect(wide, kWideInArea);
    *out = GetWideRect(wide, kWideOutArea);
  } else {
    *in = r.rect(kInArea);
    *out = r.rect(kOutArea);
  }
}

void WriteAreas(FilterRecord& r, const LONGRECT& in, const LONGRECT& out) {
  using namespace filterrec;
  // Both forms are written, so the filter sees the same areas whichever it reads.
  r.setRect(kInArea, in);
  r.setRect(kOutArea, out);
  if (auto* wide = static_cast<UInt8*>(r.pointer(kWideBlock))) {
    PutWideRect(wide, kWideInArea, in);
    PutWideRect(wide, kWideOutArea, out);
  }
}

// Null is returned for anything that is not a live handle of the right size, and state is then
// left unset. Otherwise the caller must restore the saved state or dispose of the run.
RunState* LockRun(FM2Run run, SInt8* state) {
  Handle h = reinterpret_cast<Handle>(run);
  if (!h || !IsHandleValid(h) || GetHandleSize(h) != Size(sizeof(RunState))) return nullptr;
  *state = HGetState(h);
  // The filter is given an address inside this block, so the block must not move during the call.
  HLock(h);
  return reinterpret_cast<RunState*>(*h);
}

// The tokens are reachable only through the record, so they are released before the handle goes.
// The connection is not given back here.
void DisposeRun(Handle h) {
  ClearFilterRecord(reinterpret_cast<RunState*>(*h)->record);
  DisposeHandle(h);
}

}  // namespace

SInt16 FM2Abort() { return 0; }
void FM2Progress(SInt32, SInt32) {}

// Notes the folder but does not scan it; filters are registered by FM2_AddFilter or by a search
// for a file. The result is 1 even when no folder is found, and the later scan then finds nothing.
SInt16 FM2_Init(long*) {
  Manager& m = M();
  m.initialised = true;
  std::string path;
  if (SJFMGetSupportBundlesPath(&path) == noErr) m.folder = path + "/Filters";
  return 1;
}

// Unloads the cached bundles and ends the life of every filter ID. A run keeps a plain pointer to
// its connection, so runs must be finished before this call.
void FM2_Term() {
  Manager& m = M();
  for (Connection* c : m.connections) DisposeConnection(c);
  m.connections.clear();
  for (Handle h : m.filters) DisposeHandle(h);
  m.filters.clear();
  m.folder.clear();
  m.initialised = false;
}

SInt16 FM2_AddFiltersInDirectory(FSSpec*, SInt16, SInt16 (*)(FSSpec*, long), long, SInt16* countChange) {
  const SInt16 before = SInt16(M().filters.size());
  const SInt16 result = FM2_AddFilter(nullptr, nullptr, 0, nullptr);
  if (countChange) *countChange = SInt16(before - SInt16(M().filters.size()));
  return result;
}

// The arguments are not used: each call scans the whole filter folder.
SInt16 FM2_AddFilter(FSSpec*, SInt16 (*)(FSSpec*, long), long, FM2FilterID*) { return AddFilterBundlesFromDir(); }

// With a file, it looks for an exact match, then for a filter of the same name if the given
// location no longer exists, and at last scans the folder and tries the exact match again. The
// name argument counts only when file is null, and that search does not scan. The result is 0 when
// nothing matches.
FM2FilterID FM2_FindFilterID(FSSpec* file, const char* name, FSSpec* corrected) {
  Manager& m = M();
  // Callers pass the same FSSpec as file and corrected, so this may be a copy onto itself.
  if (corrected && file) *corrected = *file;
  if (!file && !name) return 0;
  for (Handle h : m.filters) {
    const FM2FilterInfo& info = reinterpret_cast<FM2Node*>(*h)->info;
    if (file) {
      if (SameFile(info.file, *file)) return FM2FilterID(h);
      FSSpec probe{};
      // The failed lookup shows that nothing is left at the caller's location. If a file were
      // still there, a filter elsewhere with the same name would not be taken for it.
      if (SameName(info.file, *file) && FSMakeFSSpec(file->vRefNum, file->parID, file->name, &probe) != noErr) {
        if (corrected) {
          corrected->vRefNum = info.file.vRefNum;
          corrected->parID = info.file.parID;
        }
        return FM2FilterID(h);
      }
    } else if (std::strcmp(info.name, name) == 0) {
      return FM2FilterID(h);
    }
  }
  if (!file) return 0;
  FM2_AddFilter(file, nullptr, 0, nullptr);
  for (Handle h : m.filters)
    if (SameFile(reinterpret_cast<FM2Node*>(*h)->info.file, *file)) return FM2FilterID(h);
  return 0;
}

// Returns 1 with a copy of the details, or -1 before FM2_Init, for a null info or for an unknown
// ID.
SInt16 FM2_GetFilterInfo(FM2FilterID id, FM2FilterInfo* info) {
  const FM2Node* node = M().initialised && info ? NodeOf(id) : nullptr;
  if (!node) return -1;
  *info = node->info;
  return 1;
}

SInt16 FM2_GetNumFilters() { return M().initialised ? SInt16(M().filters.size()) : -1; }

FM2FilterID FM2_GetFirstFilter() { return M().filters.empty() ? 0 : FM2FilterID(M().filters.front()); }

FM2FilterID FM2_GetNextFilter(FM2FilterID id, SInt16 steps) {
  if (!NodeOf(id)) return 0;
  auto& f = M().filters;
  const auto at = std::find(f.begin(), f.end(), reinterpret_cast<Handle>(id)) - f.begin();
  // The target is held within the registry: with 3 filters, one step on from the last returns the
  // last again. A loop over the filters must therefore stop by count, as 0 comes back only for an
  // unknown ID.
  const auto to = std::clamp<std::ptrdiff_t>(at + steps, 0, std::ssize(f) - 1);
  return FM2FilterID(f[std::size_t(to)]);
}

// Lets the filter named in the settings block edit its stored parameters. It returns 0 when there
// is no filter to ask or no connection to be had; otherwise the filter's result, with its 0 turned
// into 1.
SInt16 FM2_SetParameters(char* settings, char* globals) {
  if (!settings) return 0;
  auto* block = reinterpret_cast<UISB*>(settings);
  FSSpec file = block->fsspec(uisb::kFilterSpec);
  FM2FilterID id = 0;
  if (file.name[0]) {
    id = FM2_FindFilterID(&file, nullptr, &file);
    // The search may have corrected the location of a moved filter, so the result is stored in the
    // settings for the next time.
    block->setFSSpec(uisb::kFilterSpec, file);
  }
  if (!NodeOf(id) || !globals) return 0;
  FilterRecord record;
  InitFilterRecord(record);
  Handle old = block->blockHandle(kBlockFilterSettings);
  record.setParameters(old);
  SInt16 result = 0;
  Connection* c = GetConnection(id);
  if (c) {
    CallFilter(c, kFilterSelectorParameters, &record, &result);
    if (result == 0) result = 1;
    Handle now = record.parameters();
    // The filter may leave a new handle in place of the one it was given. The old one is then
    // freed and the settings block takes over the new one with its size.
    if (now && now != old) {
      if (old) DisposeHandle(old);
      block->setBlock(kBlockFilterSettings, now, SInt32(GetHandleSize(now)));
    }
    ReleaseConnection(c);
  }
  // Needed on the path without a connection as well, since InitFilterRecord has already made
  // tokens for the callbacks.
  ClearFilterRecord(record);
  return result;
}

// Returns a run for FM2_Continue and FM2_Finish, or 0 with nothing left allocated. The size
// argument is not used. Once a run has been prepared, resultOut gets the filter's answer, or -1 if
// no connection could be made; on the earlier exits it is not written.
FM2Run FM2_Start(FM2FilterID id, UInt32, Handle parameters, FMImageInfo* info, SInt16* resultOut) {
  using namespace filterrec;
  if (!NodeOf(id) || !info) return 0;
  SInt16 planes = 0, mode = 0;
  if (!ChooseMode(info->bitsPerPixel, info->pixelFormat, &planes, &mode)) return 0;
  Handle h = NewHandleClear(sizeof(RunState));
  if (!h) return 0;
  // Locked before its address is taken, because the record is filled and passed to the filter
  // through that pointer.
  HLock(h);
  auto* run = reinterpret_cast<RunState*>(*h);
  FilterRecord& r = run->record;
  InitFilterRecord(r);
  run->filter = id;
  // Without memory for the wide block the run goes on with the record's ordinary fields, hence the
  // tests for null below.
  auto* wide = reinterpret_cast<UInt8*>(NewPtrClear(kWideBlockSize));
  r.setPointer(kWideBlock, wide);
  r.setS16(kPlanes, planes);
  r.setS16(kImageMode, mode);

  LONGRECT& area = info->filterArea;
  // The area is a reference into the caller's info, so an all-zero area is replaced there too by
  // the full image.
  if (area.left == 0 && area.top == 0 && area.right == 0 && area.bottom == 0) area = {0, 0, info->width, info->height};
  r.setS32(kInRowBytes, info->inRowBytes);
  r.setS32(kOutRowBytes, info->outRowBytes);
  r.setS32(kImageWidth, info->width);
  r.setS32(kImageHeight, info->height);
  r.setRect(kFilterArea, area);
  r.setS32(kFilterWidth, area.right - area.left);
  r.setS32(kFilterHeight, area.bottom - area.top);
  if (wide) {
    be::Put32(wide + kWideImageWidth, UInt32(info->width));
    be::Put32(wide + kWideImageHeight, UInt32(info->height));
    PutWideRect(wide, kWideFilterArea, area);
    be::Put32(wide + kWideFilterWidth, UInt32(area.right - area.left));
    be::Put32(wide + kWideFilterHeight, UInt32(area.bottom - area.top));
  }
  r.setPointer(kInData, info->inData);
  r.setPointer(kOutData, info->outData);
  r.setS32(kMaxMemory, info->maxMemory);
  r.setParameters(parameters);
  if (info->abortProc) r.setPointer(kAbortProc, reinterpret_cast<void*>(info->abortProc));
  if (info->progressProc) r.setPointer(kProgressProc, reinterpret_cast<void*>(info->progressProc));
  if (info->hostProc) r.setPointer(kHostProc, info->hostProc);
  if (info->processEvent) r.setPointer(kProcessEvent, info->processEvent);
  if (info->displayPixels) r.setPointer(kDisplayPixels, info->displayPixels);

  Connection* c = GetConnection(id);
  SInt16 result = c ? 1 : -1;
  if (c) {
    run->connection = c;
    CallFilter(c, kFilterSelectorStart, &r, &result);
    // Filters report success as 0, while callers of this host expect 1.
    if (result == 0) result = 1;
  }
  if (resultOut) *resultOut = result;
  // Reads the first areas the filter wants processed, and has to do so before a failed run is
  // disposed of. The caller passes them on to FM2_Continue.
  ReadAreas(r, &info->inArea, &info->outArea);
  HUnlock(h);
  // Any other value ends the run here: the connection goes back to the cache and the record is
  // freed, so the caller has nothing to finish.
  if (result == 1) return FM2Run(h);
  if (c) ReleaseConnection(c);
  DisposeRun(h);
  return 0;
}

FM2Run FM2_Start(FSSpec* file, UInt32 size, Handle parameters, FMImageInfo* info, SInt16* result) {
  // The caller's FSSpec is also the place for the correction, so it is updated if the filter has
  // moved.
  const FM2FilterID id = file ? FM2_FindFilterID(file, nullptr, file) : 0;
  return id ? FM2_Start(id, size, parameters, info, result) : 0;
}

// Runs one step on the buffers and areas given and replaces the areas with those the filter asks
// for next. A null area is passed as an empty rectangle and not written back. The result is -1 for
// an invalid run.
SInt16 FM2_Continue(FM2Run run, UInt8* inData, LONGRECT* inArea, UInt8* outData, LONGRECT* outArea) {
  using namespace filterrec;
  SInt8 state = 0;
  RunState* s = LockRun(run, &state);
  if (!s) return -1;
  FilterRecord& r = s->record;
  r.setPointer(kInData, inData);
  r.setPointer(kOutData, outData);
  WriteAreas(r, inArea ? *inArea : LONGRECT{}, outArea ? *outArea : LONGRECT{});
  SInt16 result = 0;
  if (s->connection) {
    CallFilter(s->connection, kFilterSelectorContinue, &r, &result);
    if (result == 0) result = 1;
  }
  // A filter's 0 has become 1 by now, so 0 here means the run has no connection and the caller's
  // areas stay as they were.
  if (result != 0) {
    LONGRECT in{}, out{};
    ReadAreas(r, &in, &out);
    if (inArea) *inArea = in;
    if (outArea) *outArea = out;
  }
  HSetState(reinterpret_cast<Handle>(run), state);
  return result;
}

// Ends the run whatever the filter answers, so the run value must not be used again. An invalid
// run gives 0.
SInt16 FM2_Finish(FM2Run run) {
  SInt8 state = 0;
  RunState* s = LockRun(run, &state);
  if (!s) return 0;
  SInt16 result = 0;
  if (Connection* c = s->connection) {
    CallFilter(c, kFilterSelectorFinish, &s->record, &result);
    if (result == 0) result = 1;
    // The connection goes back before the run is disposed of, since the run holds the pointer to
    // it. It may stay loaded for the next run of the same filter.
    ReleaseConnection(c);
  }
  DisposeRun(reinterpret_cast<Handle>(run));
  return result;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Bundle objects, their registry and their executables.

#include <toolbox/CFPropertyList.h>
#include <toolbox/Files.h>
#include <toolbox/Folders.h>

#include "CFBundleObject.h"

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// Keeps one registered bundle object per folder path, reads its information dictionary and loads
// its executable on demand. Creation, directory listing and look-up on disk all go through
// BundleAt, which retains the registered bundle or makes and registers a new one; the destructor
// takes the entry out again. One lock guards the map, the search folders and each bundle's
// connection. It is not recursive, so code that may destroy a bundle or run library initialisers
// has to run with the lock free.
struct Registry {
  std::mutex lock;
  std::map<std::string, __CFBundle*> byPath;  // every live bundle, not owned
  std::vector<CFBundleRef> kept;              // owned: found on disk by identifier
  std::vector<std::string> searchFolders;
};

Registry& TheRegistry() {
  static auto* registry = new Registry;  // outlives every bundle, even at exit
  return *registry;
}

bool IsFolder(const std::string& path) {
  struct stat info {};
  return TBStatItem(path.c_str(), true, &info) == noErr && S_ISDIR(info.st_mode);
}

bool IsFile(const std::string& path) {
  struct stat info {};
  return TBStatItem(path.c_str(), true, &info) == noErr && S_ISREG(info.st_mode);
}

// An empty string stands for failure, and both callers test for it.
std::string PathOf(CFURLRef url) {
  UInt8 buffer[4096];
  return CFURLGetFileSystemRepresentation(url, true, buffer, sizeof buffer) ? reinterpret_cast<char*>(buffer)
                                                                             : std::string();
}

CFURLRef URLOf(const std::string& path, bool isDirectory) {
  return CFURLCreateFromFileSystemRepresentation(kCFAllocatorDefault, reinterpret_cast<const UInt8*>(path.data()),
                                                 CFIndex(path.size()), isDirectory);
}

// The information dictionary of a bundle folder, or null.
CFDictionaryRef ReadInfo(const std::string& bundlePath) {
  CFURLRef url = URLOf(bundlePath + "/Contents/Info.plist", false);
  CFDataRef data = nullptr;
  CFPropertyListRef list = nullptr;
  if (url && CFURLCreateDataAndPropertiesFromResource(kCFAllocatorDefault, url, &data, nullptr, nullptr, nullptr))
    list = CFPropertyListCreateFromXMLData(kCFAllocatorDefault, data, kCFPropertyListImmutable, nullptr);
  // CFRelease accepts null, so these two calls also cover a URL that was not made and a file that
  // was not read.
  CFRelease(data);
  CFRelease(url);
  // The root of a property list may be something else, such as an array; dropping it here is what
  // makes the cast below valid.
  if (list && CFGetTypeID(list) != CFDictionaryGetTypeID()) {
    CFRelease(list);
    list = nullptr;
  }
  return static_cast<CFDictionaryRef>(list);
}

std::string StringValue(CFDictionaryRef info, const char* key) {
  std::string text;
  cf::ToUTF8(static_cast<CFStringRef>(CFDictionaryGetValue(info, __CFStringMakeConstantString(key))), &text);
  return text;
}

std::string ExecutableNameFor(const std::string& path, CFDictionaryRef info) {
  std::string name = StringValue(info, "CFBundleExecutable");
  // The name is appended to Contents/MacOS/, so a slash or a lone .. could lead out of that
  // folder. Such a name is passed over for one made from the folder name.
  if (!name.empty() && name.find('/') == std::string::npos && name != "..") return name;
  name = path.substr(path.rfind('/') + 1);
  const std::size_t dot = name.rfind('.');
  // /Apps/Notes.app gives Notes. A name without a dot, or with its only dot in front like .tools,
  // is kept whole.
  return dot == 0 || dot == std::string::npos ? name : name.substr(0, dot);
}

// Sorted names of the sub-folders of a folder.
std::vector<std::string> SubFolders(const std::string& folder) {
  std::vector<TBFolderItem> items;
  std::vector<std::string> names;
  // A folder that can't be listed looks the same to callers as one without sub-folders.
  if (TBListFolder(folder.c_str(), &items) != noErr) return names;
  for (const TBFolderItem& item : items)
    if (IsFolder(folder + "/" + item.name)) names.push_back(item.name);
  return names;
}

// The bundle of a normalised folder path, created or retained.
CFBundleRef BundleAt(const std::string& path) {
  Registry& r = TheRegistry();
  {
    std::lock_guard<std::mutex> hold(r.lock);
    auto it = r.byPath.find(path);
    // A bundle whose count has reached zero stays in the map until its destructor gets the lock.
    // TryRetain turns it down, and a new object is made instead.
    if (it != r.byPath.end() && it->second->TryRetain()) return it->second;
  }
  // Read outside the lock; if another thread made the same bundle meanwhile, that one wins.
  auto* made = new __CFBundle(path, ReadInfo(path));
  CFBundleRef existing = nullptr;
  {
    std::lock_guard<std::mutex> hold(r.lock);
    // emplace leaves an existing entry as it is, so added is false when another bundle already
    // holds this path.
    auto [it, added] = r.byPath.emplace(path, made);
    if (added) return made;
    if (!it->second->TryRetain()) {
      it->second = made;  // the old one is on its way out and leaves this entry alone
      return made;
    }
    existing = it->second;
  }
  made->Release();  // the spare's destructor takes the lock
  return existing;
}

std::string IdentifierOf(const __CFBundle& b) { return StringValue(b.info, "CFBundleIdentifier"); }

__CFBundle* Valid(CFBundleRef bundle) { return cf::As<__CFBundle>(bundle); }

// Loads the executable if needed. The look-up then runs under the lock, so
// CFBundleUnloadExecutable can't take the connection away in the middle of it.
Ptr FindSymbolOfClass(CFBundleRef bundle, CFStringRef name, CFragSymbolClass wanted) {
  if (!Valid(bundle) || !CFBundleLoadExecutable(bundle)) return nullptr;
  Str255 pascalName;
  // A Pascal string has one length byte, so a name over 255 bytes can't be looked up and gives
  // null.
  if (!CFStringGetPascalString(name, pascalName, sizeof pascalName, kCFStringEncodingUTF8)) return nullptr;
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> hold(r.lock);
  Ptr address = nullptr;
  CFragSymbolClass symClass = 0;
  // A symbol of another class counts as not found, so asking for a function never returns the
  // address of data.
  if (FindSymbol(bundle->connection, pascalName, &address, &symClass) != noErr || symClass != wanted) return nullptr;
  return address;
}

}  // namespace

// Takes over the caller's reference to info. The executable name is worked out from this->path
// because the parameter has been moved from by then; this relies on path being declared before
// executableName.
__CFBundle::__CFBundle(std::string path, CFDictionaryRef info)
    : Object(kType), path(std::move(path)), info(info), executableName(ExecutableNameFor(this->path, info)) {}

__CFBundle::~__CFBundle() {
  Registry& r = TheRegistry();
  {
    std::lock_guard<std::mutex> hold(r.lock);
    auto it = r.byPath.find(path);
    // The entry may belong to another bundle, either because this one is the spare from BundleAt
    // or because it has been replaced there. Erasing without this test would unregister a live
    // bundle.
    if (it != r.byPath.end() && it->second == this) r.byPath.erase(it);
  }
  CFRelease(info);
}

CFTypeID CFBundleGetTypeID() { return cf::kBundleType; }

CFBundleRef CFBundleCreate(CFAllocatorRef, CFURLRef bundleURL) {
  const std::string path = PathOf(bundleURL);
  // Only the folder has to exist. Without a readable Info.plist the bundle is still made, with
  // null info.
  return !path.empty() && IsFolder(path) ? BundleAt(path) : nullptr;
}

CFArrayRef CFBundleCreateBundlesFromDirectory(CFAllocatorRef, CFURLRef directoryURL, CFStringRef bundleType) {
  CFMutableArrayRef bundles = CFArrayCreateMutable(kCFAllocatorDefault, 0, &kCFTypeArrayCallBacks);
  const std::string folder = PathOf(directoryURL);
  std::string extension;
  // A type that can't be converted gives an empty array, not null.
  if (bundleType && !cf::ToUTF8(bundleType, &extension)) return bundles;
  for (const std::string& name : folder.empty() ? std::vector<std::string>() : SubFolders(folder)) {
    const std::size_t dot = name.rfind('.');
    // The type is given without its dot and must match the last extension exactly: for plugin,
    // A.plugin and A.b.plugin pass, while .plugin and A.Plugin don't. A null type lets every
    // sub-folder through.
    if (bundleType && (dot == std::string::npos || dot == 0 || name.substr(dot + 1) != extension)) continue;
    // Joining / and a name in the usual way would give //name, a second registry key for the same
    // folder.
    CFBundleRef b = BundleAt(folder == "/" ? "/" + name : folder + "/" + name);
    CFArrayAppendValue(bundles, b);
    // The array holds its own reference, so the one from BundleAt is given back.
    CFRelease(b);
  }
  return bundles;
}

void TBAddBundleSearchFolder(const char* path) {
  if (!path || !*path) return;
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> hold(r.lock);
  r.searchFolders.push_back(path);
}

// Searches registered bundles, the main bundle, the added search folders in order, and last the
// installed bundles folder. The caller doesn't own the result.
CFBundleRef CFBundleGetBundleWithIdentifier(CFStringRef bundleID) {
  std::string wanted;
  if (!cf::ToUTF8(bundleID, &wanted) || wanted.empty()) return nullptr;
  Registry& r = TheRegistry();
  std::vector<std::string> folders;
  {
    std::lock_guard<std::mutex> hold(r.lock);
    // The count test skips bundles that are already being destroyed and are only waiting for the
    // lock to remove themselves.
    for (const auto& [path, bundle] : r.byPath)
      if (bundle->RetainCount() > 0 && IdentifierOf(*bundle) == wanted) return bundle;
    // Copied so that the disk search runs without the lock, which BundleAt takes itself.
    folders = r.searchFolders;
  }
  // The main bundle is registered only once someone has asked for it, so the scan above may have
  // missed it.
  if (CFBundleRef main = CFBundleGetMainBundle(); main && IdentifierOf(*main) == wanted) return main;
  folders.push_back(TBInstalledPath(kTBInstallBundles));
  for (const std::string& folder : folders) {
    for (const std::string& name : SubFolders(folder)) {
      const std::string path = folder + "/" + name;
      CFDictionaryRef info = ReadInfo(path);
      const bool match = info && StringValue(info, "CFBundleIdentifier") == wanted;
      CFRelease(info);
      if (!match) continue;
      CFBundleRef found = BundleAt(path);
      std::lock_guard<std::mutex> hold(r.lock);
      // Hands the reference from BundleAt to the registry, so the bundle outlives this call
      // although the caller owns nothing.
      r.kept.push_back(found);
      return found;
    }
  }
  return nullptr;
}

CFBundleRef CFBundleGetMainBundle() {
  static CFBundleRef main = [] {
    char exe[4096];
    // readlink adds no terminating zero, so the string below is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return CFBundleRef(nullptr);
    const std::string path(exe, std::size_t(n));
    // For /Apps/Notes.app/Contents/MacOS/Notes the suffix is /Contents/MacOS/Notes, which leaves
    // /Apps/Notes.app. A program in any other layout has no main bundle.
    const std::string suffix = "/Contents/MacOS/" + path.substr(path.rfind('/') + 1);
    // The size test comes first because the subtraction after it is unsigned and would wrap for a
    // short path.
    if (path.size() <= suffix.size() || path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0)
      return CFBundleRef(nullptr);
    return BundleAt(path.substr(0, path.size() - suffix.size()));  // kept for the life of the process
  }();
  return main;
}

CFStringRef CFBundleGetIdentifier(CFBundleRef bundle) {
  const __CFBundle* b = Valid(bundle);
  CFTypeRef id = b ? CFDictionaryGetValue(b->info, CFSTR("CFBundleIdentifier")) : nullptr;
  // An identifier that is not a string gives null instead of a wrong cast. The result belongs to
  // the information dictionary.
  return CFGetTypeID(id) == CFStringGetTypeID() ? static_cast<CFStringRef>(id) : nullptr;
}

CFDictionaryRef CFBundleGetInfoDictionary(CFBundleRef bundle) {
  const __CFBundle* b = Valid(bundle);
  return b ? b->info : nullptr;
}

CFTypeRef CFBundleGetValueForInfoDictionaryKey(CFBundleRef bundle, CFStringRef key) {
  return CFDictionaryGetValue(CFBundleGetInfoDictionary(bundle), key);
}

CFURLRef CFBundleCopyBundleURL(CFBundleRef bundle) {
  const __CFBundle* b = Valid(bundle);
  return b ? URLOf(b->path, true) : nullptr;
}

CFURLRef CFBundleCopyExecutableURL(CFBundleRef bundle) {
  const __CFBundle* b = Valid(bundle);
  return b && IsFile(b->ExecutablePath()) ? URLOf(b->ExecutablePath(), false) : nullptr;
}

CFURLRef CFBundleCopyResourcesDirectoryURL(CFBundleRef bundle) {
  const __CFBundle* b = Valid(bundle);
  // The folder is not checked, unlike the files returned by the two functions around this one.
  return b ? URLOf(b->ResourcesPath(), true) : nullptr;
}

CFURLRef CFBundleCopyResourceURL(CFBundleRef bundle, CFStringRef resourceName, CFStringRef resourceType,
                                 CFStringRef subDirName) {
  const __CFBundle* b = Valid(bundle);
  std::string name, type, subDir;
  if (!b || !cf::ToUTF8(resourceName, &name) || name.empty()) return nullptr;
  if (resourceType && !cf::ToUTF8(resourceType, &type)) return nullptr;
  if (subDirName && !cf::ToUTF8(subDirName, &subDir)) return nullptr;
  // Makes .png and png mean the same type.
  if (!type.empty() && type[0] == '.') type.erase(0, 1);
  // Icon with type png in Images becomes Images/Icon.png.
  const std::string relative = (subDir.empty() ? "" : subDir + "/") + name + (type.empty() ? "" : "." + type);
  // The added slashes let one search catch .. at the start, middle or end: ../x becomes /../x/. A
  // name such as a..b still passes.
  if (("/" + relative + "/").find("/../") != std::string::npos) return nullptr;
  const std::string path = b->ResourcesPath() + "/" + relative;
  return IsFile(path) ? URLOf(path, false) : nullptr;
}

// The library is loaded and unloaded outside the registry's lock: its
// initialisers and finalisers may call the bundle functions.
Boolean CFBundleLoadExecutable(CFBundleRef bundle) {
  __CFBundle* b = Valid(bundle);
  if (!b) return false;
  if (CFBundleIsExecutableLoaded(bundle)) return true;
  CFragConnectionID connection = nullptr;
  if (TBGetPathFragment(b->ExecutablePath().c_str(), 0, kCFragGoesToEOF, kReferenceCFrag, &connection, nullptr,
                        nullptr) != noErr)
    return false;
  {
    std::lock_guard<std::mutex> hold(TheRegistry().lock);
    // Checked again because two threads can both find the bundle unloaded and open the library;
    // only the first stores its connection and adds the reference.
    if (!b->connection) {
      b->connection = connection;
      b->Retain();  // a loaded bundle stays alive: its code may be running
      return true;
    }
  }
  CloseConnection(&connection);  // another thread loaded it meanwhile; the library is shared
  return true;
}

Boolean CFBundleIsExecutableLoaded(CFBundleRef bundle) {
  const __CFBundle* b = Valid(bundle);
  if (!b) return false;
  std::lock_guard<std::mutex> hold(TheRegistry().lock);
  return b->connection != nullptr;
}

void CFBundleUnloadExecutable(CFBundleRef bundle) {
  __CFBundle* b = Valid(bundle);
  if (!b) return;
  CFragConnectionID connection = nullptr;
  {
    std::lock_guard<std::mutex> hold(TheRegistry().lock);
    // Taking the connection out under the lock means that of two simultaneous unloads only one
    // closes it and releases the bundle.
    std::swap(connection, b->connection);
  }
  if (!connection) return;
  CloseConnection(&connection);
  // Gives back the reference added by CFBundleLoadExecutable, so b must not be used after this.
  b->Release();  // it may be the last reference
}

void* CFBundleGetFunctionPointerForName(CFBundleRef bundle, CFStringRef functionName) {
  return FindSymbolOfClass(bundle, functionName, kTVectorCFragSymbol);
}

void* CFBundleGetDataPointerForName(CFBundleRef bundle, CFStringRef symbolName) {
  return FindSymbolOfClass(bundle, symbolName, kDataCFragSymbol);
}
